// The action states kept while a batch is open: what they read and what they finally set is what the same
// calls made straight on the actions and menus give, hidden wishes and sub-menus that follow their menu
// included; an action switched off and on again within a batch sends no change.

#include "gui/frames/mainframe/menustates.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QSignalSpy>

#include <map>

#include <random>
#include <vector>

namespace {

/// A menu with six actions and a sub-menu of four and a sub-sub-menu of two, the sub-menus' entries
/// among the actions.
struct Menus
{
    QMenu top;
    QMenu* sub = new QMenu(&top);
    QMenu* deep = new QMenu(sub);
    std::vector<QAction*> actions;
    std::vector<QMenu*> menus{&top, sub, deep};

    Menus()
    {
        top.setObjectName(QStringLiteral("top"));
        sub->setObjectName(QStringLiteral("sub"));
        for (int i = 0; i < 6; ++i)
            actions.push_back(top.addAction(QStringLiteral("a%1").arg(i)));
        top.addMenu(sub);
        for (int i = 0; i < 4; ++i)
            actions.push_back(sub->addAction(QStringLiteral("b%1").arg(i)));
        actions.push_back(sub->menuAction());
        sub->addMenu(deep);
        for (int i = 0; i < 2; ++i)
            actions.push_back(deep->addAction(QStringLiteral("c%1").arg(i)));
        actions.push_back(deep->menuAction());
        // Some start hidden, disabled, hidden after being disabled, checkable or checked.
        actions[1]->setEnabled(false);
        actions[2]->setVisible(false);
        actions[3]->setEnabled(false);
        actions[3]->setVisible(false);
        actions[4]->setCheckable(true);
        actions[4]->setChecked(true);
        actions[7]->setCheckable(true);
        sub->setEnabled(false);
    }

    /// Every state the objects show; shown again first, the hidden ones tell the enabled wish they keep.
    std::vector<int> states(bool showAll)
    {
        std::vector<int> out;
        for (QMenu* menu : menus)
            out.push_back(menu->isEnabled());
        for (QAction* action : actions) {
            if (showAll)
                action->setVisible(true);
            out.push_back(action->isEnabled());
            out.push_back(action->isVisible());
            out.push_back(action->isCheckable());
            out.push_back(action->isChecked());
        }
        return out;
    }
};

TEST(MenuStates, aBatchSetsAndReadsWhatTheSameCallsMadeStraightOnTheObjectsGive)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Menus straight;
        Menus batched;
        MenuStates states;
        std::mt19937 random(seed);
        const auto pick = [&](size_t n) { return size_t(random() % n); };
        {
            const MenuStates::Batch batch(states);
            for (int step = 0; step < 400; ++step) {
                SCOPED_TRACE(step);
                const bool on = random() % 2;
                const size_t a = pick(straight.actions.size());
                const size_t m = pick(straight.menus.size());
                QAction* direct = straight.actions[a];
                QAction* held = batched.actions[a];
                switch (pick(12)) {
                case 0:
                case 1:
                    direct->setEnabled(on);
                    states.setEnabled(held, on);
                    break;
                case 2:
                    direct->setVisible(on);
                    states.setVisible(held, on);
                    break;
                case 3:
                    direct->setCheckable(on);
                    states.setCheckable(held, on);
                    break;
                case 4:
                    direct->setChecked(on);
                    states.setChecked(held, on);
                    break;
                case 5:
                case 6:
                    straight.menus[m]->setEnabled(on);
                    states.setEnabled(batched.menus[m], on);
                    break;
                case 7:
                    EXPECT_EQ(states.isEnabled(held), direct->isEnabled());
                    EXPECT_EQ(states.isVisible(held), direct->isVisible());
                    EXPECT_EQ(states.isChecked(held), direct->isChecked());
                    break;
                case 8:
                    EXPECT_EQ(states.isEnabled(batched.menus[m]), straight.menus[m]->isEnabled());
                    break;
                case 9:
                    // Code of its own switches an action that shows another state than it is told, once
                    // between two uses of the batch (two changes that undo each other are none).
                    states.isEnabled(held);
                    if (held->isEnabled() != on && held->isVisible()) {
                        direct->setEnabled(on);
                        held->setEnabled(on);
                    }
                    break;
                case 10:
                    states.isChecked(held);
                    if (held->isChecked() != on && held->isCheckable()) {
                        direct->setChecked(on);
                        held->setChecked(on);
                    }
                    break;
                default:
                    if (pick(8) == 0)
                        states.flush();
                    break;
                }
            }
        }
        EXPECT_EQ(batched.states(false), straight.states(false));
        EXPECT_EQ(batched.states(true), straight.states(true));
    }
}

TEST(MenuStates, anActionSwitchedOffAndOnWithinABatchSendsNoChangeAndARealChangeOne)
{
    Menus menus;
    MenuStates states;
    QAction* action = menus.actions[0];
    QSignalSpy changes(action, &QAction::changed);
    {
        const MenuStates::Batch batch(states);
        states.setEnabled(&menus.top, false);
        states.setEnabled(action, false);
        EXPECT_FALSE(states.isEnabled(action));
        EXPECT_TRUE(action->isEnabled()) << "the action waits for the batch's end";
        {
            const MenuStates::Batch inner(states);
            states.setEnabled(&menus.top, true);
            states.setEnabled(action, true);
        }
        EXPECT_TRUE(action->isEnabled());
    }
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(menus.top.isEnabled());

    {
        const MenuStates::Batch batch(states);
        states.setEnabled(action, false);
        states.setEnabled(action, true);
        states.setEnabled(action, false);
    }
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(changes.count(), 1);

    // Outside a batch, or with the batch's deferral off, each call goes to the action at once.
    states.setEnabled(action, true);
    EXPECT_TRUE(action->isEnabled());
    states.setDeferred(false);
    {
        const MenuStates::Batch batch(states);
        states.setEnabled(action, false);
        EXPECT_FALSE(action->isEnabled());
    }
}

TEST(MenuStates, anActionDeletedWhileTheBatchHoldsItsStateIsLeftOut)
{
    Menus menus;
    MenuStates states;
    QAction* next = nullptr;
    {
        const MenuStates::Batch batch(states);
        auto* gone = new QAction(QStringLiteral("gone"), &menus.top);
        states.setEnabled(gone, false);
        delete gone;
        // Another action may take the freed address; it starts from its own state.
        next = new QAction(QStringLiteral("next"), &menus.top);
        EXPECT_TRUE(states.isEnabled(next));
        states.setVisible(next, false);
        EXPECT_TRUE(next->isVisible());
    }
    EXPECT_FALSE(next->isVisible());
    EXPECT_FALSE(next->isEnabled());
}

/// Counts the enabled changes that reach each watched menu.
struct MenuSwitches : QObject
{
    std::map<const QObject*, int> count;
    explicit MenuSwitches(const std::vector<QMenu*>& menus)
    {
        for (QMenu* menu : menus)
            menu->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            ++count[watched];
        return false;
    }
};

/// The enabled state and the forced-off mark of every menu.
std::vector<int> menuMarks(const std::vector<QMenu*>& menus)
{
    std::vector<int> out;
    for (const QMenu* menu : menus) {
        out.push_back(menu->isEnabled());
        out.push_back(menu->testAttribute(Qt::WA_ForceDisabled));
    }
    return out;
}

TEST(MenuStates, menusEndAsTheStraightCallsLeaveThemAndAreSwitchedOnlyWhereTheyOrAMenuAboveEndOtherwise)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        Menus straight;
        Menus batched;
        MenuStates states;
        std::mt19937 random(seed);
        const auto pick = [&](size_t n) { return size_t(random() % n); };
        const std::vector<int> before = menuMarks(batched.menus);
        MenuSwitches switches(batched.menus);
        {
            const MenuStates::Batch batch(states);
            for (int step = 0; step < 60; ++step) {
                const bool on = random() % 2;
                const size_t m = pick(straight.menus.size());
                straight.menus[m]->setEnabled(on);
                states.setEnabled(batched.menus[m], on);
                const size_t a = pick(straight.actions.size());
                EXPECT_EQ(states.isEnabled(batched.actions[a]), straight.actions[a]->isEnabled()) << step;
                EXPECT_EQ(states.isEnabled(batched.menus[m]), straight.menus[m]->isEnabled()) << step;
            }
            EXPECT_EQ(menuMarks(batched.menus), before) << "the menus wait for the batch's end";
        }
        const std::vector<int> after = menuMarks(batched.menus);
        EXPECT_EQ(after, menuMarks(straight.menus));
        EXPECT_EQ(batched.states(false), straight.states(false));
        // The menus are a chain, each the sub-menu of the one before: a switch of a menu passes on.
        bool chainKept = true;
        for (size_t m = 0; m < batched.menus.size(); ++m) {
            chainKept = chainKept && batched.menus[m]->isEnabled() == bool(before[2 * m]);
            if (chainKept)
                EXPECT_EQ(switches.count[batched.menus[m]], 0) << m;
        }
    }
}

TEST(MenuStates, aSettledMenuGivesANewSubMenuItsStateAndAFlushedMenuItsEntriesTheirs)
{
    struct Case
    {
        const char* name;
        bool topOn; // the top menu's last call in the batch
    };
    const Case cases[] = {{"switched off", false}, {"switched off and on", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Menus straight;
        Menus batched;
        MenuStates states;
        QMenu* straightNew = nullptr;
        QMenu* batchedNew = nullptr;
        {
            const MenuStates::Batch batch(states);
            straight.top.setEnabled(false);
            states.setEnabled(&batched.top, false);
            straight.top.setEnabled(c.topOn);
            states.setEnabled(&batched.top, c.topOn);
            states.settle(&batched.top);
            // A sub-menu made now starts with the state its menu shows.
            straightNew = new QMenu(&straight.top);
            batchedNew = new QMenu(&batched.top);
            EXPECT_EQ(batchedNew->isEnabled(), straightNew->isEnabled());

            straight.actions[6]->setEnabled(false);
            states.setEnabled(batched.actions[6], false);
            straight.actions[0]->setEnabled(false);
            states.setEnabled(batched.actions[0], false);
            states.flush(batched.sub);
            // The sub-menu's entries are set; the top menu's wait.
            EXPECT_FALSE(batched.actions[6]->isEnabled());
            EXPECT_TRUE(batched.actions[0]->isEnabled());
        }
        EXPECT_EQ(batchedNew->isEnabled(), straightNew->isEnabled());
        EXPECT_EQ(menuMarks(batched.menus), menuMarks(straight.menus));
        EXPECT_EQ(batched.states(false), straight.states(false));
    }
}

} // namespace
