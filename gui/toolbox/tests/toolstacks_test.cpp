// Tool stacks: pages, the combo and tab stacks, the tool-button page switcher, and a seeded walk.
#include "panetestsupport.h"

#include "gui/toolbox/component/ctoolbuttontabwidget.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "system/exceptions/baseexception.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <random>

using namespace panetest;

namespace {

// Reads what the chooser displays, in its order; compared with pageTitles it shows whether the
// chooser and the page list still agree.
QStringList comboTexts(CComboToolBox& stack)
{
    QStringList texts;
    for (int i = 0; i < stack.getComboBox()->count(); ++i)
        texts << stack.getComboBox()->itemText(i);
    return texts;
}

// Reads the stack's own page list. getLists() is null until a first page is added, so that case
// gives an empty result.
QStringList pageTitles(CBaseToolBoxStack& stack)
{
    QStringList titles;
    if (stack.getLists())
        for (CToolList* page : *stack.getLists())
            titles << page->getTitle();
    return titles;
}

} // namespace

// The title keeps its blanks untrimmed. changeVisible reports calls rather than changes: hiding a
// page that is already hidden is reported again, so two calls give two signals.
TEST(CToolListPage, keepsTitleKeyAndReportsVisibility)
{
    CToolList page(QStringLiteral(" General "), nullptr, 7);
    EXPECT_EQ(page.getTitle(), QStringLiteral(" General "));
    EXPECT_EQ(page.getData(), QVariant(7));
    QSignalSpy visible(&page, &CToolList::changeVisible);
    page.setVisible(false);
    page.setVisible(false);
    EXPECT_EQ(visible.count(), 2);

    QSignalSpy save(&page, &CToolList::signalSaveAsDefault);
    page.addSetDefaultButton();
    ASSERT_NE(page.getSetDefaultButton(), nullptr);
    EXPECT_EQ(page.getSetDefaultButton()->text(), QStringLiteral("Save as default"));
    QTest::mouseClick(page.getSetDefaultButton(), Qt::LeftButton);
    EXPECT_EQ(save.count(), 1);
}

// Follows one stack from no page to two. The lone page lends its title to the group and the
// chooser stays hidden; the second page brings the chooser, empties the group title and starts
// hidden, since the first one remains current. After that, a choice in the chooser is reported,
// while setCurrent() switches silently.
TEST(CComboToolBoxPages, oneUntitledPageTitlesTheGroupAndASecondBringsTheChooser)
{
    QWidget window;
    auto* stack = new CComboToolBox(&window);
    // isHidden() tells the widget's own state. isVisible() would be false here in any case, as the
    // window is not shown yet.
    EXPECT_TRUE(stack->isHidden());
    auto* a = new CToolList(QStringLiteral("A"), nullptr, QStringLiteral("a"));
    stack->addCToolList(a);
    window.show();
    EXPECT_FALSE(stack->isHidden());
    EXPECT_TRUE(stack->getComboBox()->isHidden());
    EXPECT_EQ(stack->getTitle(), QStringLiteral("A"));

    auto* b = new CToolList(QStringLiteral("B"), nullptr, QStringLiteral("b"));
    stack->addCToolList(b);
    EXPECT_FALSE(stack->getComboBox()->isHidden());
    EXPECT_EQ(comboTexts(*stack), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(stack->getTitle().isEmpty());
    EXPECT_TRUE(b->isHidden());

    QSignalSpy changed(stack, &CBaseToolBoxStack::signalCurrentIndexChange);
    // Moving the chooser counts as a choice by the user: the page changes and the signal carries
    // the new index.
    stack->getComboBox()->setCurrentIndex(1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(a->isHidden());
    EXPECT_FALSE(b->isHidden());
    EXPECT_EQ(stack->getCurrent(), b);

    // An int selects by position and a QVariant by the page's key. Both leave the signal count at
    // 1, so code that switches pages itself gets no report back.
    stack->setCurrent(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stack->getCurrent(), a);
    EXPECT_FALSE(a->isHidden());
    stack->setCurrent(QVariant(QStringLiteral("b")));
    EXPECT_EQ(stack->getCurrentData(), QVariant(QStringLiteral("b")));
    EXPECT_EQ(changed.count(), 1);
}

// The reverse of the lone page above: a title already set is not replaced by the page's, and the
// chooser is shown even with a single entry.
TEST(CComboToolBoxPages, aTitleSetBeforeTheOnlyPageStays)
{
    CComboToolBox stack;
    stack.setTitle(QStringLiteral("Options"));
    stack.addCToolList(new CToolList(QStringLiteral("A")));
    stack.show();
    EXPECT_EQ(stack.getTitle(), QStringLiteral("Options"));
    EXPECT_FALSE(stack.getComboBox()->isHidden());
    EXPECT_EQ(stack.getComboBox()->count(), 1);
}

// Covers calls with nothing to act on. Before the first page getLists() is null, not an empty
// list, so callers must test it. With two pages, the positions 5 and -1 and a null page leave the
// first page current.
TEST(CComboToolBoxPages, withoutPagesOrOutsideThemNothingHappens)
{
    CComboToolBox stack;
    EXPECT_EQ(stack.getCurrent(), nullptr);
    EXPECT_FALSE(stack.getCurrentData().isValid());
    EXPECT_EQ(stack.getLists(), nullptr);
    EXPECT_TRUE(stack.getActions().isEmpty());
    stack.setCurrent(0);
    stack.setCurrent(QVariant(1));
    stack.hideChoiceWidget(true);

    auto* a = new CToolList(QStringLiteral("A"));
    stack.addCToolList(a);
    stack.addCToolList(new CToolList(QStringLiteral("B")));
    stack.setCurrent(5);
    stack.setCurrent(-1);
    // The cast picks the overload that takes a page; a bare nullptr would not say which one is
    // meant.
    stack.setCurrent(static_cast<CToolList*>(nullptr));
    EXPECT_EQ(stack.getCurrent(), a);
    EXPECT_EQ(stack.getComboBox()->currentIndex(), 0);
}

// "Alpha" and "alpha" differ only in case and both must survive, which a sort collecting pages
// under a lower-cased title would not manage. The current page is kept as a page, not as a
// position: lower moves from index 2 to 1, the chooser follows, and no change is reported.
TEST(CComboToolBoxSort, keepsEveryPageAndTheCurrentOne)
{
    CComboToolBox stack;
    auto* beta = new CToolList(QStringLiteral("beta"), nullptr, 1);
    auto* upper = new CToolList(QStringLiteral("Alpha"), nullptr, 2);
    auto* lower = new CToolList(QStringLiteral("alpha"), nullptr, 3);
    stack.addCToolList(beta);
    stack.addCToolList(upper);
    stack.addCToolList(lower);
    // The 2 is a position and so means lower; the page whose key is 2 is upper.
    stack.setCurrent(2);
    QSignalSpy changed(&stack, &CBaseToolBoxStack::signalCurrentIndexChange);
    stack.sort();
    EXPECT_EQ(pageTitles(stack),
              (QStringList{QStringLiteral("Alpha"), QStringLiteral("alpha"), QStringLiteral("beta")}));
    EXPECT_EQ(comboTexts(stack), pageTitles(stack));
    EXPECT_EQ(stack.getCurrent(), lower);
    EXPECT_EQ(stack.getComboBox()->currentIndex(), 1);
    EXPECT_EQ(changed.count(), 0);

    // Choosing after the sort shows the page listed there.
    stack.getComboBox()->setCurrentIndex(2);
    EXPECT_EQ(stack.getCurrent(), beta);
}

TEST(CComboToolBoxSort, singleLettersSortIgnoringCase)
{
    CComboToolBox stack;
    for (const char* title : {"b", "A", "c"})
        stack.addCToolList(new CToolList(QString::fromLatin1(title)));
    stack.sort();
    EXPECT_EQ(comboTexts(stack), (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    // "b" was added first and is therefore current. It stays so although "A" now stands before it.
    EXPECT_EQ(stack.getCurrent()->getTitle(), QStringLiteral("b"));
}

TEST(CComboToolBoxOther, actionsChoiceWidgetAndTodo)
{
    LogRecords log;
    CComboToolBox stack;
    for (int i = 0; i < 3; ++i)
        stack.addCToolList(new CToolList(QStringLiteral("P%1").arg(i), nullptr, i * 10));
    // The keys are ten times the positions (0, 10, 20), so a mix-up of key and position in data()
    // would show. The stack is the parent of the actions and deletes them with itself.
    const QList<QAction*> actions = stack.getActions();
    ASSERT_EQ(actions.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(actions[i]->text(), QStringLiteral("P%1").arg(i));
        EXPECT_EQ(actions[i]->data(), QVariant(i * 10));
        EXPECT_EQ(actions[i]->parent(), &stack);
    }
    stack.hideChoiceWidget(true);
    EXPECT_TRUE(stack.getComboBox()->isHidden());
    stack.disableToolList(stack.getCurrent(), true);
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("todo")), 1);
    auto* top = new QLabel(QStringLiteral("top"));
    stack.prependWidget(top);
    // The widget is made without a parent; once prepended it belongs to the group box, which then
    // deletes it.
    EXPECT_EQ(top->parentWidget(), stack.getGroupBox());
    stack.groupBoxOFF(true);
    EXPECT_TRUE(stack.getGroupBox()->isFlat());
}

// One page sits directly in the stack and there is no tab widget. The second page creates the
// tabs, moves both pages in and gives one report with index 0, although the current page is the
// same as before. Code that listens must therefore bear a report without a real change.
TEST(CTabToolBoxPages, aSecondPageMakesTabsAndReportsOnce)
{
    CTabToolBox stack;
    EXPECT_TRUE(stack.isHidden());
    auto* a = new CToolList(QStringLiteral("A"), nullptr, 1);
    // Set while there is no tab yet; the icon has to be carried over when the tabs are made.
    a->setIcon(QIcon(QStringLiteral(":/icons/img/ico/rotate_left.png")));
    QSignalSpy changed(&stack, &CBaseToolBoxStack::signalCurrentIndexChange);
    stack.addCToolList(a);
    EXPECT_EQ(stack.getTabWidget(), nullptr);
    EXPECT_EQ(stack.getCurrent(), a);
    EXPECT_EQ(a->parentWidget(), &stack);

    auto* b = new CToolList(QStringLiteral("B"), nullptr, 2);
    stack.addCToolList(b);
    ASSERT_NE(stack.getTabWidget(), nullptr);
    EXPECT_EQ(stack.getTabWidget()->count(), 2);
    EXPECT_EQ(stack.getTabWidget()->tabText(0), QStringLiteral("A"));
    EXPECT_FALSE(stack.getTabWidget()->tabIcon(0).isNull());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
    // A stacked container takes its size from the largest page, except where a page's policy is
    // Ignored. Pages not shown get that policy, so a wide hidden page does not widen the stack.
    EXPECT_EQ(b->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);

    stack.setCurrent(1);
    // Still 1: setCurrent() is silent here too, while the change made on the tab widget further
    // down raises the count to 2.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(stack.getCurrent(), b);
    EXPECT_EQ(b->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    // The policies must be swapped together: the page now shown expands, and the one left behind
    // stops counting.
    EXPECT_EQ(a->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);

    stack.getTabWidget()->setCurrentIndex(0);
    EXPECT_EQ(changed.count(), 2);
    stack.disableToolList(b, true);
    EXPECT_FALSE(stack.getTabWidget()->isTabEnabled(1));
}

// A null title hides the label, so that an empty line takes no room. The stack is never shown,
// hence isHidden() and not isVisible().
TEST(CTabToolBoxPages, theTitleLineShowsOnlyWithText)
{
    CTabToolBox stack;
    EXPECT_EQ(stack.getTitleLabel()->objectName(), QStringLiteral("labelTitle"));
    stack.setTitle(QStringLiteral("Dimensions"));
    EXPECT_FALSE(stack.getTitleLabel()->isHidden());
    EXPECT_EQ(stack.getTitle(), QStringLiteral("Dimensions"));
    stack.setTitle(QString());
    EXPECT_TRUE(stack.getTitleLabel()->isHidden());
}

// Sorting and hiding the chooser belong to the combo stack. The tab stack throws for both, so code
// holding a base pointer must know which stack it has. One loop runs both calls through the same
// checks: round 0 sorts, round 1 hides.
TEST(CTabToolBoxPages, sortAndTheChoiceWidgetAreNotImplemented)
{
    CTabToolBox stack;
    stack.addCToolList(new CToolList(QStringLiteral("A")));
    for (int operation = 0; operation < 2; ++operation) {
        try {
            if (operation == 0)
                stack.sort();
            else
                stack.hideChoiceWidget(true);
            // Reached only when the call returned normally, so a missing exception cannot pass
            // unnoticed.
            ADD_FAILURE() << "no exception for operation " << operation;
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Not implemented for this type"));
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
            EXPECT_EQ(e.getType(), BaseException::TYPE_NOT_IMPLEMENTED);
            EXPECT_EQ(e.getSubcode(), 0);
        }
    }
}

// The switcher starts on a main page that has no key, so getCurrentData() is invalid until a page
// is opened. A click opens the page, reports its key once and lets the page expand; going back to
// the main page makes the key invalid again and sets the page's policy to Ignored.
TEST(CToolbuttonTabWidgetPages, aButtonOpensItsPageAndTheKeyIsReported)
{
    LogRecords log;
    CToolbuttonTabWidget switcher;
    auto* first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    switcher.addTabWidget(QIcon(), QStringLiteral("First"), first, QStringLiteral("tip 1"), QStringLiteral("K1"));
    switcher.addTabWidget(QIcon(), QStringLiteral("Second"), second, QStringLiteral("tip 2"), QStringLiteral("K2"));
    EXPECT_FALSE(switcher.getCurrentData().isValid());
    QSignalSpy changed(&switcher, &CToolbuttonTabWidget::signalCurrentWidgetChanged);

    QToolButton* button = nullptr;
    // The test holds no pointer to the button, so it is picked out by its caption.
    for (QToolButton* b : switcher.findChildren<QToolButton*>())
        if (b->text() == QStringLiteral("Second"))
            button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("tip 2"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(switcher.getCurrentData(), QVariant(QStringLiteral("K2")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0), QVariant(QStringLiteral("K2")));
    EXPECT_EQ(switcher.getStackedWidget()->currentWidget(), second);
    EXPECT_EQ(second->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);

    switcher.setCurrentMainPage();
    EXPECT_FALSE(switcher.getCurrentData().isValid());
    EXPECT_EQ(second->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    switcher.setCurrentPage(QVariant(QStringLiteral("K1")));
    EXPECT_EQ(switcher.getCurrentData(), QVariant(QStringLiteral("K1")));

    // Two calls with an unknown key give one warning each, the 2 counted below. The call with "K2"
    // finds its page, disables the button and adds no warning.
    switcher.setCurrentPage(QVariant(QStringLiteral("none")));
    switcher.disableWidget(true, QStringLiteral("none"));
    switcher.disableWidget(true, QStringLiteral("K2"));
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(log.available());
    EXPECT_EQ(
        log.count(EMessage::WARN, QStringLiteral("Nie znaleziono widżetu reprezentującego wskazaną wartość data")), 2);
}

// The main page holds index 0 of the stacked widget, so the pages added here are at 1 to 3 and all
// four are counted at the end. Only one page can be out at a time: taking a further one gives null
// and a warning until the first is restored.
TEST(CToolbuttonTabWidgetPages, aTakenPageComesBackAtItsIndex)
{
    LogRecords log;
    CToolbuttonTabWidget switcher;
    auto* first = new QLabel(QStringLiteral("first"));
    auto* second = new QLabel(QStringLiteral("second"));
    auto* third = new QLabel(QStringLiteral("third"));
    switcher.addTabWidget(QIcon(), QStringLiteral("1"), first, QString(), 1);
    switcher.addTabWidget(QIcon(), QStringLiteral("2"), second, QString(), 2);
    switcher.addTabWidget(QIcon(), QStringLiteral("3"), third, QString(), 3);

    QWidget elsewhere;
    QWidget* taken = switcher.takeWidgetFromData(2);
    ASSERT_EQ(taken, second);
    EXPECT_EQ(switcher.takeWidgetFromData(3), nullptr);
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("lub widżet zostął już pobrany")), 1);
    // Changing the parent is what really removes the page from the stacked widget; taking it alone
    // leaves it listed.
    taken->setParent(&elsewhere);
    EXPECT_EQ(switcher.getStackedWidget()->indexOf(second), -1);

    // The page returns to its old index 2, not to the end, and the main page stays the one shown.
    // A second restore finds nothing to bring back and just logs that.
    switcher.restoreLastTabWidget();
    EXPECT_EQ(switcher.getStackedWidget()->indexOf(second), 2);
    EXPECT_EQ(switcher.getStackedWidget()->currentIndex(), 0);
    switcher.restoreLastTabWidget();
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak widgetu do przywrócenia")), 1);

    // A page taken but never moved out is not listed twice when it comes back.
    ASSERT_EQ(switcher.takeWidgetFromData(3), third);
    switcher.restoreLastTabWidget();
    EXPECT_EQ(switcher.getStackedWidget()->count(), 4);
    EXPECT_EQ(switcher.getStackedWidget()->indexOf(third), 3);
}

// Additions, switches and sorts in a seeded order on both stacks: the current page is always one of
// the stack's pages, and for the combo stack the chooser agrees with it.
TEST(ToolStacksWalk, aSeededWalkKeepsTheCurrentPageConsistent)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // The generator gives the same numbers for the same seed in each run, so the seed and step
        // in a failure message lead back to the walk that failed.
        std::mt19937 random(seed);
        CComboToolBox combo;
        CTabToolBox tabs;
        // One counter serves both stacks, so no key occurs twice, and a key of one stack is
        // unknown to the other.
        int nextKey = 0;
        for (int step = 0; step < 120; ++step) {
            CBaseToolBoxStack* stack = random() % 2 ? static_cast<CBaseToolBoxStack*>(&combo) : &tabs;
            const int count = stack->getLists() ? stack->getLists()->size() : 0;
            // Two of the six cases add a page, so about a third of the 120 steps do and both
            // stacks keep growing.
            switch (random() % 6) {
            case 0:
            case 1: {
                // Five letters with "x" or "X" make ten titles at most, so equal titles and titles
                // differing only in case soon turn up for the sort.
                const QString title = QString(QChar('a' + int(random() % 5))) + (random() % 2 ? "x" : "X");
                stack->addCToolList(new CToolList(title, nullptr, nextKey++));
                break;
            }
            case 2:
                // Gives positions from -1 to count + 1, so both ends are overstepped at times.
                // With two pages that is -1 to 3, where 0 and 1 are valid.
                stack->setCurrent(int(random() % unsigned(count + 3)) - 1);
                break;
            case 3:
                // Draws from all keys given out so far and the next two. With nextKey at 3 that is
                // 0 to 4, where 3 and 4 belong to no page and others may belong to the other
                // stack.
                stack->setCurrent(QVariant(int(random() % unsigned(nextKey + 2))));
                break;
            case 4:
                // An empty combo stack is left out because a remainder by zero is undefined. The
                // tab branch needs no such test: its tab widget exists only from the second page
                // on.
                if (stack == &combo && combo.getComboBox() && count)
                    combo.getComboBox()->setCurrentIndex(int(random() % unsigned(count)));
                else if (stack == &tabs && tabs.getTabWidget())
                    tabs.getTabWidget()->setCurrentIndex(int(random() % unsigned(count)));
                break;
            case 5:
                // The refused sort must also leave the tab stack as it was, which the checks after
                // the switch confirm.
                if (stack == &combo)
                    combo.sort();
                else
                    EXPECT_THROW(tabs.sort(), BaseException);
                break;
            }
            // Both stacks are checked after each step, not just the one acted on, so an effect of
            // one on the other would show.
            for (CBaseToolBoxStack* s :
                 {static_cast<CBaseToolBoxStack*>(&combo), static_cast<CBaseToolBoxStack*>(&tabs)}) {
                CToolList* current = s->getCurrent();
                // A stack that never got a page must have no current page either; the remaining
                // checks need one and are skipped.
                if (!s->getLists()) {
                    ASSERT_EQ(current, nullptr);
                    continue;
                }
                ASSERT_NE(current, nullptr) << "seed " << seed << " step " << step;
                ASSERT_TRUE(s->getLists()->contains(current));
                ASSERT_EQ(s->getCurrentData(), current->getData());
            }
            if (combo.getLists()) {
                // The chooser has no pages of its own, just entries that must match the list by
                // position. Its index and its number of entries are therefore compared with the
                // list after each step, sorts included.
                ASSERT_EQ(combo.getComboBox()->currentIndex(), combo.getLists()->indexOf(combo.getCurrent()));
                ASSERT_EQ(combo.getComboBox()->count(), combo.getLists()->size());
                // Exactly the current page may be unhidden. A switch that forgot to hide the
                // former page, or a sort that showed the wrong one, fails here.
                for (CToolList* page : *combo.getLists())
                    ASSERT_EQ(page->isHidden(), page != combo.getCurrent()) << "seed " << seed << " step " << step;
            }
        }
    }
}
