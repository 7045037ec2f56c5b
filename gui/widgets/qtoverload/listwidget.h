#pragma once

#include "gadgets_export.h"

#include <QListWidget>

/// A list widget that reports the Delete key, Escape (after giving up the focus), a right press
/// (after adding the item under the pointer to the selection) and a left press.
class GADGETS_EXPORT ListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ListWidget(QWidget* parent = nullptr);

signals:
    void signalDelete();
    void signalIn();
    void signalOut();
    void signalMouseRightClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};
