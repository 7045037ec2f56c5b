// Tab editors: keyed pages, taking a page out and putting it back, button pages and a seeded walk.
#include "panetestsupport.h"

#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <random>

using namespace panetest;

namespace {

// The pixmap has real pixels, so the icon is not null. That lets a test tell a restored icon from
// a default QIcon(), which is null.
QIcon redIcon()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

} // namespace

TEST(CTabWidgetPages, keysTitlesAndLookups)
{
    CTabWidget editor("Tabs");
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    auto* c = new QLabel("c");
    // An invalid key is treated differently by the two overloads. With an icon and a tip the title
    // takes its place, so this page is found under "Alpha"; the short form on the next line keeps
    // it invalid, and that page is found under QVariant().
    editor.addTabWidget(QIcon(), "Alpha", a, "tip a", QVariant());
    editor.addTabWidget("Beta", b, QVariant());
    // The title Alpha now occurs twice, with the keys "Alpha" and 7. A lookup by title stops at
    // the first match, index 0, while key 7 still reaches this page at index 2.
    editor.addTabWidget(QIcon(), "Alpha", c, "tip c", 7);

    EXPECT_EQ(editor.getWidgetFromData(QVariant(QStringLiteral("Alpha"))), a);
    EXPECT_EQ(editor.getWidgetFromData(QVariant()), b);
    EXPECT_EQ(editor.getWidgetFromData(7), c);
    EXPECT_EQ(editor.getTabTitleIndex("Alpha"), 0);
    EXPECT_EQ(editor.getTabTitleIndex("Gamma"), -1);
    EXPECT_EQ(editor.getWidgetFromTitle("Beta"), b);
    EXPECT_EQ(editor.getTabTitle(7), QStringLiteral("Alpha"));
    EXPECT_TRUE(editor.getTabTitle(99).isEmpty());

    // True means disable. Key 7 belongs to tab 2, so that tab alone goes off; key 99 belongs to no
    // page and changes nothing.
    editor.disablePage(true, 7);
    EXPECT_FALSE(editor.getTabWidget()->isTabEnabled(2));
    EXPECT_TRUE(editor.getTabWidget()->isTabEnabled(0));
    editor.disablePage(true, 99);
    EXPECT_TRUE(editor.getTabWidget()->isTabEnabled(1));

    // The signal is overloaded on QString and QVariant, so qOverload has to pick each form. One
    // page change sends both, first argument the title in one and the key in the other.
    QSignalSpy titles(&editor, qOverload<QString>(&CTabWidget::signalCurrentTabChanged));
    QSignalSpy keys(&editor, qOverload<QVariant>(&CTabWidget::signalCurrentTabChanged));
    editor.setCurrentPage(QVariant(7));
    EXPECT_EQ(editor.getCurretTabIndex(), 2);
    ASSERT_EQ(keys.count(), 1);
    EXPECT_EQ(titles.last().at(0).toString(), QStringLiteral("Alpha"));
    EXPECT_EQ(keys.last().at(0).toInt(), 7);
    EXPECT_EQ(editor.getCurrentTabData().toInt(), 7);
    editor.setCurrentPage(QVariant(99));
    EXPECT_EQ(editor.getCurretTabIndex(), 2);
}

TEST(CTabWidgetPages, aTakenPageComesBackWhereItWas)
{
    CTabWidget editor("Tabs");
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    auto* c = new QLabel("c");
    editor.addTabWidget(QIcon(), "A", a, "tip a", 1);
    editor.addTabWidget(redIcon(), "B", b, "tip b", 2);
    editor.addTabWidget(QIcon(), "C", c, "tip c", 3);

    // Taking a page out removes its tab without deleting the widget: the caller gets b itself, and
    // the editor remembers the tab for a later restore.
    QWidget* out = editor.takeWidgetFromData(2);
    EXPECT_EQ(out, b);
    EXPECT_EQ(editor.getTabWidget()->count(), 2);
    // While b is out, a second take is refused with nullptr and key 3 keeps its tab. Otherwise the
    // remembered place of b would be overwritten.
    EXPECT_EQ(editor.takeWidgetFromData(3), nullptr);
    EXPECT_EQ(editor.getTabWidget()->count(), 2);

    // The page returns to index 1, between A and C, rather than to the end. Text, tip and icon
    // come back with it, and it becomes the current tab.
    editor.restoreLastTabWidget();
    QTabWidget* tabs = editor.getTabWidget();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->widget(1), b);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("B"));
    EXPECT_EQ(tabs->tabToolTip(1), QStringLiteral("tip b"));
    EXPECT_FALSE(tabs->tabIcon(1).isNull());
    EXPECT_EQ(tabs->currentIndex(), 1);
    // The first restore used up the remembered page, so another call adds nothing.
    editor.restoreLastTabWidget();
    EXPECT_EQ(tabs->count(), 3);
}

TEST(CButtonsTabGroupPages, unknownPageThrowsAndOneKeyMakesOnePage)
{
    CButtonsTabGroup editor("Kinds");
    editor.createTabGroup("sel", "Selection");
    editor.createTabGroup("sel", "Selection again", QIcon(), QString(), true);
    EXPECT_EQ(editor.getTabWidget()->count(), 1);
    try {
        // An unknown page makes addButton throw, while addWidget answers the same case with false,
        // so callers have to handle the two differently. FAIL is reached only if nothing was
        // thrown.
        editor.addButton("none", QIcon(), "X", 1);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Tab page not exist!"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), 0x9000000);
        EXPECT_EQ(e.getSubcode(), 1);
    }
    // No page accepts this label, so it gets the editor as parent and is freed together with it.
    EXPECT_FALSE(editor.addWidget("none", new QLabel("x", &editor)));
    EXPECT_TRUE(editor.addWidget("sel", new QLabel("y")));
}

TEST(CButtonsTabGroupPages, aClickOnAnotherPageBringsItToTheFront)
{
    CButtonsTabGroup editor("Kinds");
    editor.createTabGroup("A", "Page A");
    editor.createTabGroup("B", "Page B");
    editor.addButton("A", QIcon(), "a1", "a1");
    editor.addButton("B", QIcon(), "b1", "b1");
    editor.addButton("B", QIcon(), "b2", "b2");
    // Adding the first checkable button of a page clicks it, which brings that page forward.
    EXPECT_EQ(editor.getCurretTabIndex(), 1);
    // Page A goes to the front so that the later click on b2 has to change the page as well as the
    // button.
    editor.setCurrentPage(QVariant("A"));
    EXPECT_EQ(editor.getCurrentData(), QVariant("a1"));

    // The receivers append to one list, so the test checks the order of the four signals against
    // each other and not just how often each came.
    QStringList order;
    QObject::connect(&editor, qOverload<QString>(&CTabWidget::signalCurrentTabChanged),
                     [&](QString) { order << "title"; });
    QObject::connect(&editor, qOverload<QVariant>(&CTabWidget::signalCurrentTabChanged),
                     [&](QVariant) { order << "key"; });
    QObject::connect(&editor, &CButtonsTabGroup::signalCurrChangeData,
                     [&](QVariant d) { order << "curr:" + d.toString(); });
    QObject::connect(&editor, &CButtonsTabGroup::signalClickData,
                     [&](QVariant d) { order << "click:" + d.toString(); });

    CButtonsGroup* pageB = editor.getButtonGroup(QVariant("B"));
    ASSERT_NE(pageB, nullptr);
    // The button lies on the page in the background. The first "curr" entry already names b2, so
    // the button is checked before the page is switched; b1 there would mean that the page came
    // first. The second "curr" and the "click" follow once the switch has been reported.
    QTest::mouseClick(pageB->getButtonFromData("b2"), Qt::LeftButton);
    EXPECT_EQ(editor.getCurretTabIndex(), 1);
    // The editor's own slot hears the key first (connected in its constructor) and reports the page
    // group's current key before later receivers of the key notice.
    EXPECT_EQ(order, (QStringList{"title", "curr:b2", "key", "curr:b2", "click:b2"}));
    EXPECT_EQ(editor.getCurrentData(), QVariant("b2"));

    // setCurrent searches the buttons of the pages by their data and brings the owning page
    // forward. The second call with a1 matters because a1 was still the checked button of page A:
    // the page must change even when the button does not.
    editor.setCurrent("a1");
    EXPECT_EQ(editor.getCurretTabIndex(), 0);
    editor.setCurrent("b1");
    EXPECT_EQ(editor.getCurretTabIndex(), 1);
    EXPECT_EQ(editor.getCurrentData(), QVariant("b1"));
    editor.setCurrent("a1");
    EXPECT_EQ(editor.getCurretTabIndex(), 0);
    EXPECT_EQ(editor.getCurrentData(), QVariant("a1"));
}

TEST(TabEditorsWalk, seededTakesRestoresAndLookupsNeverBreak)
{
    // The fixed seed makes a failing walk repeatable with the same standard library; the numbers a
    // distribution draws may differ between libraries.
    std::mt19937 random(530);
    CButtonsTabGroup editor("Walk");
    std::uniform_int_distribution<int> action(0, 6), key(0, 5);
    for (int step = 0; step < 400; ++step) {
        const int k = key(random);
        try {
            switch (action(random)) {
            case 0:
                editor.createTabGroup(k, QString("P%1").arg(k));
                break;
            case 1:
                // The step number serves as the button's data, which keeps it unique and lets case
                // 5 look for it later. If page k was never made or is taken out, the call throws
                // and the catch below accepts that.
                editor.addButton(k, QIcon(), QString("b%1").arg(step), step);
                break;
            case 2:
                editor.takeWidgetFromData(k);
                break;
            case 3:
                editor.restoreLastTabWidget();
                break;
            case 4:
                // Even keys disable their page and odd keys enable it, so pages 0, 2 and 4 can be
                // disabled during the walk.
                editor.disablePage(k % 2 == 0, k);
                break;
            case 5:
                // This looks for data from zero to five steps back, for example 5 to 10 at step
                // 10. Often no button has that value, and near the start it can be negative, so
                // unknown data is part of the walk.
                editor.setCurrent(step - key(random));
                break;
            default:
                editor.setCurrentPage(QVariant(k));
                break;
            }
        } catch (const BaseException& e) {
            // A missing page is the one error the walk accepts; another message fails the test.
            EXPECT_EQ(e.getMessage(), QStringLiteral("Tab page not exist!"));
        }
        // Without pages the index is -1 and the count 0, so only the upper bound is checked. The
        // two getters after it are called for their own sake: they have to cope with an editor
        // that has no page or no button.
        const int index = editor.getCurretTabIndex();
        EXPECT_LT(index, editor.getTabWidget()->count());
        editor.getCurrentData();
        editor.getCurrentTabData();
    }
}

TEST(CTabWidgetPages, aTakenPageDeletedByItsOwnerIsNotPutBack)
{
    LogRecords log;
    CTabWidget editor("Tabs");
    editor.addTabWidget(QIcon(), "A", new QLabel("a"), "tip a", 1);
    editor.addTabWidget(QIcon(), "B", new QLabel("b"), "tip b", 2);
    // The caller deletes the page while the editor still remembers it. The restore has to notice
    // that the widget is gone, log one warning and add no tab.
    delete editor.takeWidgetFromData(2);
    editor.restoreLastTabWidget();
    EXPECT_EQ(editor.getTabWidget()->count(), 1);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie znaleziono widżetu lib indeksu zakłdaki do przywrócenia")),
              1);
    // The failed restore must also forget the dead page. If it did not, this take would be refused
    // with nullptr, as a second take is while a page is out.
    EXPECT_EQ(editor.takeWidgetFromData(1) != nullptr, true);
}
