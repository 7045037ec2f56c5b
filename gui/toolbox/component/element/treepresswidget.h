#pragma once

#include "workpanes_export.h"

#include <QTreeWidget>

/// A tree that reports every key press after handling it.
class WORKPANES_EXPORT TreePressWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreePressWidget(QWidget* parent = nullptr);

signals:
    void signalKeyPress(Qt::Key key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
