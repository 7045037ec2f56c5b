#pragma once

#include <QEvent>
#include <QObject>

namespace zoktest {

/// Swallows every pointer event of the objects it filters. The X display of the display tests is shared
/// with other tests, whose mouse moves warp its pointer: a view that must hear no pointer while a case
/// runs installs this on itself and its viewport.
class PointerBlind : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

} // namespace zoktest
