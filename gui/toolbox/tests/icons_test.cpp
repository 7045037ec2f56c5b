// Every icon path the editors of this library use loads.
#include "gui/toolbox/component/crotate.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

TEST(WorkpanesIcons, everyResourcePathLoads)
{
    // Ties the test to the library, whose load registers the resources.
    CRotate rotate(nullptr, 0, 1);
    for (const char* path : {":/icons/img/ico/rotate_right.png", ":/icons/img/ico/rotate_left.png",
                             ":/icons/img/ico/zoom_hundred_percent.png", ":icons/img/ico/a_left.png",
                             // the buttons of the tool-panel frame
                             ":/icons/img/ico/save.png", ":/icons/img/ico/close.png", ":/icons/img/ico/ok.png",
                             ":/icons/img/ico/cancel.png"}) {
        EXPECT_FALSE(QImage(QString::fromLatin1(path)).isNull()) << path;
        EXPECT_FALSE(QIcon(QString::fromLatin1(path)).pixmap(24, 24).isNull()) << path;
    }
}
