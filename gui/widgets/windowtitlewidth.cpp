#include "gui/widgets/windowtitlewidth.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace {

/// Close, and on most desktops minimise and maximise, with the margins of the title bar.
constexpr int TITLE_BAR_BUTTONS = 110;

} // namespace

int widthForWindowTitle(const QWidget* window)
{
    if (!window || window->windowTitle().isEmpty())
        return 0;
    return window->fontMetrics().horizontalAdvance(window->windowTitle()) + TITLE_BAR_BUTTONS;
}

void fitWindowTitle(QWidget* window)
{
    if (!window)
        return;
    window->setMinimumWidth(std::max(window->minimumWidth(), widthForWindowTitle(window)));
}
