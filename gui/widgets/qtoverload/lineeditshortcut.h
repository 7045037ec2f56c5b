#pragma once

#include "gadgets_export.h"

#include <QLineEdit>

/// The field of the shortcut editor: it records one key combination in the toolkit's native text
/// form and replaces the line edit's own key handling. Backspace and Delete empty it, Return only
/// finishes the edit, a modifier alone is ignored.
class GADGETS_EXPORT LineEditShortcut : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEditShortcut(QWidget* parent = nullptr);
    LineEditShortcut(const QString& text, QWidget* parent = nullptr);

signals:
    void signalIn();
    void signalOut();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
