// The tab titles of a narrow tool panel: whole or an icon alone, never cut.

#include "widgettestsupport.h"

#include "gui/widgets/tabtextfit.h"

#include <QPixmap>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// The one-part panel of the 3D designer as the Polish window shows it: three tabs with icons.
struct Panel
{
    // The fit is installed after the three tabs are in and before any test resizes the panel.
    Panel()
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::darkBlue);
        for (const QString& title : titles)
            tabs.addTab(new QWidget(), QIcon(pixmap), title);
        fit = TabTextFit::install(&tabs);
    }

    // The reference for all comparisons. It is kept apart from the tabs because the text of a tab
    // may be emptied when the panel gets narrow.
    const QStringList titles{QStringLiteral("Operacje"), QStringLiteral("Właściwości"),
                             QStringLiteral("Asystent kompozycji")};
    QTabWidget tabs;
    TabTextFit* fit = nullptr;
};

} // namespace

TEST(TabTextFit, atEveryWidthEachTabShowsItsWholeTitleOrItsIconAloneAndTheBarStaysInSight)
{
    Panel panel;
    panel.tabs.resize(700, 200);
    panel.tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.tabs));
    QTabBar* bar = panel.tabs.tabBar();
    // Each of the three tabs is made current in turn and tried at 59 widths, from 700 down to 120
    // in steps of 10.
    for (int current = 0; current < panel.tabs.count(); ++current) {
        panel.tabs.setCurrentIndex(current);
        for (int width = 700; width >= 120; width -= 10) {
            SCOPED_TRACE(testing::Message() << "width " << width << ", current tab " << current);
            panel.tabs.resize(width, 200);
            // Delivers the pending layout requests at once, so the checks below read the geometry
            // that belongs to the new width.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_LE(bar->geometry().right(), panel.tabs.width()) << "tabs beyond the panel's edge";
            for (int i = 0; i < bar->count(); ++i) {
                const QString shown = bar->tabText(i);
                EXPECT_TRUE(shown.isEmpty() || shown == panel.titles.at(i)) << shown.toStdString();
                // The full title must stay available from the fit and in the tool tip even while
                // the tab shows its icon alone.
                EXPECT_EQ(panel.fit->title(i), panel.titles.at(i));
                EXPECT_EQ(panel.tabs.tabToolTip(i), panel.titles.at(i));
                // An empty title has an advance of 0, so a tab without text needs room for its
                // icon only. Padding is left out, which makes this the least width that can do.
                const int needed = bar->fontMetrics().horizontalAdvance(shown) + bar->iconSize().width();
                EXPECT_LE(needed, bar->tabRect(i).width()) << "the title is cut";
            }
            // Room for them all: every title shows; the current tab's title shows while its own fits.
            if (width == 700)
                for (int i = 0; i < bar->count(); ++i)
                    EXPECT_EQ(bar->tabText(i), panel.titles.at(i));
            // From 400 to 690 only the current tab must keep its title; below 400 an icon alone is
            // accepted for it too.
            if (width >= 400)
                EXPECT_EQ(bar->tabText(current), panel.titles.at(current));
        }
    }
}

// Removing tab 1 moves "Asystent kompozycji" from index 2 to 1. The title kept by the fit has to
// move with it, or the tab would get the text of the removed one.
TEST(TabTextFit, aTabRemovedAfterwardsTakesItsTitleAlong)
{
    Panel panel;
    panel.tabs.removeTab(1);
    panel.tabs.resize(700, 200);
    panel.tabs.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel.tabs));
    EXPECT_EQ(panel.tabs.tabBar()->tabText(1), panel.titles.at(2));
    EXPECT_EQ(panel.fit->title(1), panel.titles.at(2));
}
