#pragma once

#include "gadgets_export.h"

#include <QPushButton>

/// A push button that reports any mouse press as `signalClicked(this)` instead of the toolkit's
/// press handling (it neither looks pressed nor emits pressed, released or clicked for the mouse);
/// keyboard activation keeps the toolkit's clicked signal.
class GADGETS_EXPORT PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);

signals:
    void signalClicked(PushButton* button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
