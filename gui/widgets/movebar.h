#pragma once

#include "gadgets_export.h"

#include <QPoint>
#include <QWidget>

/// The drag bar on top of a floating `TextEditWidget`: dragging it with the left button moves its
/// parent by the pointer's offset on the screen. No meta-object of its own (a plain widget to the
/// toolkit).
class GADGETS_EXPORT MoveBar : public QWidget
{
public:
    explicit MoveBar(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint lastPosition;
};
