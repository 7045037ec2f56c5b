// Button-group editors: the group's current button, rotation steps, the collapsible section, and a
// seeded walk that must never reach a deleted button.
#include "panetestsupport.h"

#include "gui/toolbox/component/cadvanced.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/crotate.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <random>

using namespace panetest;

namespace {

// Watches five signals of one group from the moment it is built. Created before the first button
// is added, it also counts what the adding emits; created afterwards, it counts only what the test
// does next.
struct GroupSpies
{
    explicit GroupSpies(CButtonsGroup* group)
        : currIndex(group, &CButtonsGroup::signalCurrChangeIndex),
          currData(group, &CButtonsGroup::signalCurrChangeData), clickIndex(group, &CButtonsGroup::signalClickIndex),
          clickData(group, &CButtonsGroup::signalClickData), turnOff(group, &CButtonsGroup::signalTurnOffCurrent)
    {
    }
    // Zero means that none of the five signals came. signalReleasedData is not among them and
    // needs a spy of its own.
    int total() const
    {
        return currIndex.count() + currData.count() + clickIndex.count() + clickData.count() + turnOff.count();
    }
    QSignalSpy currIndex, currData, clickIndex, clickData, turnOff;
};

// Gives the column as x and the row as y, so QPoint(0, 1) is the first cell of the second row. Row
// and column start at -1, which keeps a widget that is not in the grid from looking like one in
// the first cell.
QPoint cellOf(QGridLayout* grid, QWidget* widget)
{
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    return QPoint(column, row);
}

} // namespace

TEST(CButtonsGroupCurrent, theFirstChoiceBecomesCurrentAtOnce)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    // The spies come before the first button, because adding it already makes it current and emits
    // signals.
    GroupSpies spies(&group);
    // The ampersand marks a keyboard mnemonic in Qt texts. The checks below expect it gone from
    // both the text and the tool tip.
    group.addButtons(QIcon(), QStringLiteral("&Line"), QStringLiteral("line"), true, true);
    EXPECT_EQ(group.getButton(0)->text(), QStringLiteral("Line"));
    EXPECT_EQ(group.getButton(0)->toolTip(), QStringLiteral("Line"));
    EXPECT_EQ(group.getButton(0)->iconSize(), QSize(24, 24));
    EXPECT_TRUE(group.getButton(0)->isChecked());
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("line")));
    EXPECT_EQ(spies.currIndex.count(), 1);
    EXPECT_EQ(spies.clickData.count(), 1);
    group.addButtons(QStringLiteral("Arc"), QIcon(), QStringLiteral("arc"));
    // The total covers both adds. Four signals are what making "line" current costs, so there is
    // no room for any from "arc", which is added without becoming current.
    EXPECT_EQ(spies.total(), 4);
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("line")));
}

TEST(CButtonsGroupCurrent, aCommandAddedWithoutACurrentChoiceIsNotRun)
{
    CButtonsGroup group(QStringLiteral("Actions"));
    GroupSpies spies(&group);
    // The false makes this a command and not a choice: adding it neither runs it nor makes it
    // current, and the current data stays an invalid QVariant.
    group.addButtons(QIcon(), QStringLiteral("Delete"), QStringLiteral("delete"), false);
    EXPECT_EQ(spies.total(), 0);
    EXPECT_FALSE(group.getCurrentData().isValid());
    // The first choice becomes current even though it is the second button, as the command before
    // it does not count.
    group.addButtons(QIcon(), QStringLiteral("Pick"), QStringLiteral("pick"), true);
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("pick")));
}

TEST(CButtonsGroupCurrent, clickingTheCurrentChoiceKeepsItUnlessTheGroupMayHaveNone)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    group.addButtons(QIcon(), QStringLiteral("A"), 1);
    group.addButtons(QIcon(), QStringLiteral("B"), 2);
    GroupSpies spies(&group);
    // A checkable button would uncheck itself when clicked. The group must keep it checked and
    // stay silent, since one choice has to remain.
    QTest::mouseClick(group.getButton(0), Qt::LeftButton);
    EXPECT_TRUE(group.getButton(0)->isChecked());
    EXPECT_EQ(spies.total(), 0);

    // With this set, the same click switches the choice off. The signal carries the data 1 of the
    // button that was current, not its index 0, and no click is reported.
    group.setCanBeNotCurrent(true);
    QTest::mouseClick(group.getButton(0), Qt::LeftButton);
    EXPECT_FALSE(group.getButton(0)->isChecked());
    EXPECT_FALSE(group.getCurrentData().isValid());
    ASSERT_EQ(spies.turnOff.count(), 1);
    EXPECT_EQ(spies.turnOff.at(0).at(0), QVariant(1));
    EXPECT_EQ(spies.clickIndex.count(), 0);
}

TEST(CButtonsGroupCurrent, aCommandClickUnchecksTheChoiceAndEmitsOnlyTheClicks)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    group.addButtons(QIcon(), QStringLiteral("A"), QStringLiteral("a"));
    group.addButtons(QIcon(), QStringLiteral("Run"), QStringLiteral("run"), false);
    GroupSpies spies(&group);
    // Spied on separately, as GroupSpies does not cover this signal.
    QSignalSpy released(&group, &CButtonsGroup::signalReleasedData);
    QTest::mouseClick(group.getButton(1), Qt::LeftButton);
    // A command leaves the group without a current button even though setCanBeNotCurrent() was not
    // called. This does not count as switching off, so signalTurnOffCurrent stays silent.
    EXPECT_FALSE(group.getButton(0)->isChecked());
    EXPECT_EQ(group.getCurrentButton(), nullptr);
    EXPECT_EQ(spies.turnOff.count(), 0);
    EXPECT_EQ(spies.currIndex.count(), 0);
    ASSERT_EQ(spies.clickIndex.count(), 1);
    EXPECT_EQ(spies.clickIndex.at(0).at(0).toInt(), 1);
    ASSERT_EQ(spies.clickData.count(), 1);
    EXPECT_EQ(spies.clickData.at(0).at(0), QVariant(QStringLiteral("run")));
    ASSERT_EQ(released.count(), 1);
    EXPECT_EQ(released.at(0).at(0), QVariant(QStringLiteral("run")));
}

TEST(CButtonsGroupCurrent, aSilentSwitchLeavesTheOldChoiceChecked)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    group.addButtons(QIcon(), QStringLiteral("A"), QStringLiteral("a"));
    group.addButtons(QIcon(), QStringLiteral("B"), QStringLiteral("b"));
    GroupSpies spies(&group);
    // The second argument makes the switch silent. The current button moves to B, but the step
    // that would uncheck A is not run, so both buttons look checked.
    group.setCurrent(QStringLiteral("b"), true);
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("b")));
    EXPECT_TRUE(group.getButton(1)->isChecked());
    EXPECT_TRUE(group.getButton(0)->isChecked());
    EXPECT_EQ(spies.total(), 0);
    group.setCurrent(QStringLiteral("b"), true); // toggles the current one off, it stays current
    EXPECT_FALSE(group.getButton(1)->isChecked());
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("b")));

    // "a" is still checked, so a click unchecks it and the group ignores that; a second click chooses it.
    group.setCurrent(QStringLiteral("a"));
    EXPECT_FALSE(group.getButton(0)->isChecked());
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("b")));
    EXPECT_EQ(spies.total(), 0);
    // The button for "a" is unchecked by now, so this call checks it, and the group takes the
    // switch and reports it once.
    group.setCurrent(QStringLiteral("a"));
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("a")));
    EXPECT_EQ(spies.currIndex.count(), 1);
    // Data that no button carries leaves the current choice as it was.
    group.setCurrent(QStringLiteral("missing"));
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("a")));
}

TEST(CButtonsGroupCurrent, disableCurrentActsOnlyWhenTheGroupMayHaveNone)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    group.addButtons(QIcon(), QStringLiteral("A"), QStringLiteral("a"));
    GroupSpies spies(&group);
    // Without permission to have no current button, the call is ignored and A stays checked.
    group.disableCurrent();
    EXPECT_TRUE(group.getButton(0)->isChecked());
    group.setCanBeNotCurrent(true);
    // The argument true switches the choice off without signals, hence the total of zero below.
    group.disableCurrent(true);
    EXPECT_FALSE(group.getButton(0)->isChecked());
    EXPECT_FALSE(group.getCurrentData().isValid());
    EXPECT_EQ(spies.total(), 0);
    // This non-silent call emits signals of its own, so after it only the turn-off count is
    // checked and no longer the total.
    group.setCurrent(QStringLiteral("a"));
    group.disableCurrent();
    EXPECT_EQ(spies.turnOff.count(), 1);
    EXPECT_FALSE(group.getCurrentData().isValid());
}

TEST(CButtonsGroupLayout, breaksStartRowsAndActionsMirrorTheButtons)
{
    CButtonsGroup group(QStringLiteral("Grid"));
    for (int i = 0; i < 3; ++i)
        group.addButtons(QIcon(), QStringLiteral("r0-%1").arg(i), i);
    // The break moves the next button to the start of a new row: 3 lands in column 0 of row 1 and
    // 4 beside it, while 0 to 2 fill row 0.
    group.addBreak();
    for (int i = 3; i < 5; ++i)
        group.addButtons(QIcon(), QStringLiteral("r1-%1").arg(i), i);
    auto* grid = qobject_cast<QGridLayout*>(group.layout());
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(cellOf(grid, group.getButton(2)), QPoint(2, 0));
    EXPECT_EQ(cellOf(grid, group.getButton(3)), QPoint(0, 1));
    EXPECT_EQ(cellOf(grid, group.getButton(4)), QPoint(1, 1));

    const QList<QAction*> actions = group.getActions();
    ASSERT_EQ(actions.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(actions[i]->text(), group.getButton(i)->text());
        EXPECT_EQ(actions[i]->isChecked(), group.getButton(i)->isChecked());
        // With the button as parent, an action is destroyed along with it, so a kept list of
        // actions must not outlive the buttons.
        EXPECT_EQ(actions[i]->parent(), group.getButton(i));
    }
    // Triggering an action has to work like clicking its button, so the button with data 3 becomes
    // current.
    actions[3]->trigger();
    EXPECT_EQ(group.getCurrentData(), QVariant(3));

    auto* label = new QLabel(QStringLiteral("below"));
    // A plain widget takes a row to itself. The buttons end in row 1, so the label goes to row 2
    // and the next button starts row 3, not the cell beside the label.
    group.addWidget(label);
    group.addButtons(QIcon(), QStringLiteral("after"), 5);
    EXPECT_EQ(cellOf(grid, label), QPoint(0, 2));
    EXPECT_EQ(cellOf(grid, group.getButton(5)), QPoint(0, 3));
}

TEST(CButtonsGroupRemoval, aRemovedCurrentButtonIsForgotten)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    group.addButtons(QIcon(), QStringLiteral("A"), QStringLiteral("a"));
    group.addButtons(QIcon(), QStringLiteral("B"), QStringLiteral("b"));
    // A QPointer turns null once its object is destroyed, so it can be tested after the deletion
    // where a raw pointer would dangle.
    QPointer<QToolButton> removed = group.getButton(0);
    group.removeButton(0);
    // Called before the check so that a deletion put off to the event loop is carried out as well.
    flushDeletions();
    EXPECT_TRUE(removed.isNull());
    // The former button 1 has moved up to index 0, and it does not become current by itself
    // although it is now the only choice.
    EXPECT_EQ(group.getCountButtons(), 1);
    EXPECT_FALSE(group.getCurrentData().isValid());
    EXPECT_EQ(group.getCurrentButton(), nullptr);
    // The next choice becomes current without touching the removed one.
    QTest::mouseClick(group.getButton(0), Qt::LeftButton);
    EXPECT_EQ(group.getCurrentData(), QVariant(QStringLiteral("b")));

    group.removeAllButtons();
    flushDeletions();
    EXPECT_EQ(group.getCountButtons(), 0);
    EXPECT_FALSE(group.getCurrentData().isValid());
}

TEST(CButtonsGroupRemoval, anIndexOutsideTheButtonsIsLoggedAndChangesNothing)
{
    LogRecords log;
    CButtonsGroup group(QStringLiteral("Mode"));
    for (int i = 0; i < 3; ++i)
        group.addButtons(QIcon(), QString::number(i), i);
    // Three buttons make 0 to 2 the valid indexes. One call goes past the end and one below zero,
    // and each must log its own index.
    group.removeButton(5);
    group.removeButton(-1);
    EXPECT_EQ(group.getCountButtons(), 3);
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Index out of range: 5")), 1);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Index out of range: -1")), 1);
}

TEST(CButtonsGroupRemoval, removalRecomputesTheNextCell)
{
    CButtonsGroup group(QStringLiteral("Grid"));
    for (int i = 0; i < 3; ++i)
        group.addButtons(QIcon(), QString::number(i), i);
    // Frees the cell in column 2. The button added next must take it again, giving (2, 0); a
    // counter that only ever grew would give (3, 0).
    group.removeButton(2);
    group.addButtons(QIcon(), QStringLiteral("again"), 9);
    auto* grid = qobject_cast<QGridLayout*>(group.layout());
    EXPECT_EQ(cellOf(grid, group.getButton(2)), QPoint(2, 0));
}

TEST(CButtonsGroupEnable, keysEnableAndDisableButtons)
{
    CButtonsGroup group(QStringLiteral("Mode"));
    group.addButtons(QIcon(), QStringLiteral("A"), 1);
    group.addButtons(QIcon(), QStringLiteral("B"), 2);
    // The number is the button's data and not its index: 2 names the button at index 1.
    group.setActive(false, 2);
    EXPECT_FALSE(group.getButton(1)->isEnabled());
    // No button has the data 7, so nothing changes; looking it up below gives null.
    group.setActive(false, 7);
    EXPECT_TRUE(group.getButton(0)->isEnabled());
    group.setActiveAll(false);
    EXPECT_FALSE(group.getButton(0)->isEnabled());
    EXPECT_EQ(group.getButtonFromData(7), nullptr);
    EXPECT_EQ(group.getButtonFromData(2), group.getButton(1));
}

// Adds, breaks, removals, clicks and silent sets in a seeded order: the group must never reach a
// deleted button (AddressSanitizer in the sanitizer run) and its current key is a living button's.
TEST(CButtonsGroupWalk, aSeededWalkKeepsTheCurrentButtonAlive)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // A fixed seed makes the walk repeatable, so the seed and step printed on a failure are
        // enough to find it again.
        std::mt19937 random(seed);
        CButtonsGroup group(QStringLiteral("Walk"));
        // Keys are never used twice, even after removals, so finding the current key later cannot
        // hit another button that happens to share it.
        int nextKey = 0;
        for (int step = 0; step < 200; ++step) {
            const int count = group.getCountButtons();
            // Returns 0 for an empty group, which avoids a modulo by zero.
            const auto pick = [&] { return count ? int(random() % unsigned(count)) : 0; };
            switch (random() % 9) {
            // Two of the nine cases add a button against one that removes a single one, so the
            // group tends to grow. About one in three added buttons is a command.
            case 0:
            case 1:
                group.addButtons(QIcon(), QString::number(nextKey), nextKey, random() % 3 != 0);
                ++nextKey;
                break;
            case 2:
                group.addBreak();
                break;
            case 3:
                // The index runs from -1 to count, so both ends lie just outside the range. With
                // three buttons it is one of -1 to 3; with none it is -1 or 0, both invalid.
                group.removeButton(int(random() % unsigned(count + 2)) - 1);
                break;
            case 4:
                if (count)
                    group.getButton(pick())->click();
                break;
            case 5:
                // Uses the current key again in about half the draws when there is one, which
                // covers toggling the current button. Otherwise a small number serves as the key,
                // and its button may already be gone.
                if (count)
                    group.setCurrent(group.getCurrentData().isValid() && random() % 2 ? group.getCurrentData()
                                                                                      : QVariant(pick()),
                                     random() % 2 == 0);
                break;
            case 6:
                group.setCanBeNotCurrent(random() % 2 == 0);
                group.disableCurrent(random() % 2 == 0);
                break;
            case 7:
                // Clearing the whole group happens in about one of 90 steps, so longer stretches
                // of a filled group remain in between.
                if (random() % 10 == 0)
                    group.removeAllButtons();
                break;
            case 8:
                // Deletions are flushed only now and then, so that steps also run while removed
                // buttons may still be waiting for deletion.
                flushDeletions();
                break;
            }
            // Checked after each step: either the current data belongs to a button the group still
            // has, and that is the current button, or there is no data and no current button.
            const QVariant current = group.getCurrentData();
            if (current.isValid()) {
                QToolButton* button = group.getButtonFromData(current);
                ASSERT_NE(button, nullptr) << "seed " << seed << " step " << step;
                ASSERT_EQ(button, group.getCurrentButton());
            } else {
                ASSERT_EQ(group.getCurrentButton(), nullptr) << "seed " << seed << " step " << step;
            }
        }
        flushDeletions();
    }
}

TEST(CRotateSteps, rightAddsTheStepAndReportsTheChange)
{
    QWidget parent;
    CRotate rotate(&parent, 10, 5);
    EXPECT_EQ(rotate.title(), QStringLiteral("Rotation"));
    // The spy below connects through the SIGNAL macro, so Qt looks the argument type up by the
    // name REAL. Unregistered, the spy could not record the angle.
    qRegisterMetaType<REAL>("REAL");
    QSignalSpy changes(&rotate, SIGNAL(sigRotateChange(REAL)));
    ASSERT_EQ(rotate.getCountButtons(), 2);
    EXPECT_EQ(rotate.getButton(0)->toolTip(), QStringLiteral("right"));
    EXPECT_FALSE(rotate.getButton(0)->icon().isNull());
    QTest::mouseClick(rotate.getButtonFromData(QStringLiteral("r")), Qt::LeftButton);
    // The start angle 10 plus one step of 5 gives 15. The signal carries the step and not the new
    // angle, so a receiver has to add it up.
    EXPECT_FLOAT_EQ(rotate.getCurrentAngle(), 15);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_FLOAT_EQ(changes.at(0).at(0).toFloat(), 5);

    // Setting the angle from code is not reported, so the count stays at 1.
    rotate.setCurrentAngle(0);
    EXPECT_EQ(changes.count(), 1);
    QTest::mouseClick(rotate.getButtonFromData(QStringLiteral("l")), Qt::LeftButton);
    QTest::mouseClick(rotate.getButtonFromData(QStringLiteral("l")), Qt::LeftButton);
    // Two steps left from 0 give -10: the angle goes below zero and is not wrapped to 350.
    EXPECT_FLOAT_EQ(rotate.getCurrentAngle(), -10);
    ASSERT_EQ(changes.count(), 3);
    EXPECT_FLOAT_EQ(changes.at(2).at(0).toFloat(), -5);
}

TEST(CAdvancedSection, checkingShowsTheWidgetsAndReportsIt)
{
    QWidget window;
    // The window owns the section, and the spaces around the title are trimmed.
    auto* section = new CAdvanced(QStringLiteral(" More "), &window);
    auto* a = new QLabel(QStringLiteral("a"));
    auto* b = new QLabel(QStringLiteral("b"));
    section->addWidget(a);
    section->addWidget(b);
    // The window must be shown and active: isVisible() is false for children of a hidden window,
    // and the key press below has to reach the section.
    ASSERT_TRUE(showActive(&window));
    EXPECT_EQ(section->title(), QStringLiteral("More"));
    EXPECT_FALSE(a->isVisible());
    QSignalSpy expanded(section, &CAdvanced::signalExpanded);

    section->restoreStateExpanded(); // nothing saved yet
    EXPECT_EQ(expanded.count(), 0);

    QTest::keyClick(section, Qt::Key_Space); // the user ticks the group's check box
    EXPECT_TRUE(section->isChecked());
    EXPECT_TRUE(section->isAdvancedExpanded());
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    ASSERT_EQ(expanded.count(), 1);
    EXPECT_TRUE(expanded.at(0).at(0).toBool());

    // Already expanded, so nothing is emitted. Only real changes count.
    section->setExpanded(true);
    EXPECT_EQ(expanded.count(), 1);
    section->saveStateExpanded();
    // Collapsing is the second signal, and restoring the saved expanded state below is the third.
    section->setExpanded(false);
    EXPECT_FALSE(a->isVisible());
    section->restoreStateExpanded();
    EXPECT_TRUE(a->isVisible());
    EXPECT_EQ(expanded.count(), 3);
}
