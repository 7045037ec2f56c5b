// Every icon path the widgets of this library use loads.
#include <QIcon>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

TEST(GadgetsIcons, everyResourcePathLoads)
{
    for (const char* path : {":icons/img/ico/a_left.png", ":icons/img/ico/a_center.png", ":icons/img/ico/a_right.png",
                             ":/icons/img/ico/zoom_hundred_percent.png"}) {
        EXPECT_FALSE(QImage(QString::fromLatin1(path)).isNull()) << path;
        EXPECT_FALSE(QIcon(QString::fromLatin1(path)).pixmap(24, 24).isNull()) << path;
    }
}
