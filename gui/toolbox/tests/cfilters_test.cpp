// Category and filter editors: the row flow of the categories, and which changes are reported.
#include "panetestsupport.h"
#include "testsupport/testenv.h"

#include "gui/toolbox/component/cfilters.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// Counts every item of a row layout, spacers included, so the expected numbers also require that a
// row holds nothing but its buttons.
QList<int> rowCounts(const CCategories& editor)
{
    QList<int> counts;
    for (QHBoxLayout* row : editor.getRows())
        counts << row->count();
    return counts;
}

} // namespace

TEST(CCategoriesFlow, rowsFollowTheWidth)
{
    // Measures a real button and the row spacing. The widths below are multiples of this step, so
    // the test holds for whatever font and style are in use.
    CCategories probe;
    probe.addCategory("AAAA", 0);
    const int w = probe.getButtons().first()->sizeHint().width();
    const int s = probe.getRows().first()->spacing();
    const int step = w + s;

    struct Case
    {
        double widths;
        int buttons;
        QList<int> rows;
    };
    // A width of 2.5 steps has room for two buttons, so five flow as 2, 2, 1. At half a step even
    // one button does not fit, yet it still gets a row.
    const Case cases[] = {{2.5, 4, {2, 2}}, {4.5, 4, {4}}, {2.5, 5, {2, 2, 1}}, {0.5, 1, {1}}};
    for (const Case& c : cases) {
        CCategories editor;
        // The width is set before the buttons are added, because the rows are checked straight
        // away, without showing the editor.
        editor.resize(int(c.widths * step), 200);
        for (int i = 0; i < c.buttons; ++i)
            editor.addCategory("AAAA", i);
        EXPECT_EQ(rowCounts(editor), c.rows) << c.widths << " x " << c.buttons;
    }

    CCategories editor;
    editor.resize(int(2.5 * step), 200);
    for (int i = 0; i < 4; ++i)
        editor.addCategory("AAAA", i);
    editor.show();
    editor.resize(int(4.5 * step), 200);
    // A shown editor flows again when its resize event arrives, so the result is waited for.
    ZOK_TRY_VERIFY(rowCounts(editor) == QList<int>{4}, 30000);
    // Buttons are held to their natural width, so one in a wide row does not stretch.
    EXPECT_EQ(editor.getButtons().first()->maximumWidth(), w);
}

TEST(CCategoriesFlow, aResizeThatLeavesEveryButtonInItsRowKeepsTheRows)
{
    CCategories probe;
    probe.addCategory("AAAA", 0);
    const int step = probe.getButtons().first()->sizeHint().width() + probe.getRows().first()->spacing();

    CCategories editor;
    editor.resize(int(2.5 * step), 200);
    for (int i = 0; i < 4; ++i)
        editor.addCategory("AAAA", i);
    ASSERT_EQ(rowCounts(editor), (QList<int>{2, 2}));
    // Keeps the layout pointers, as equal counts alone could not tell kept rows from rebuilt ones.
    // Both 2.5 and 2.8 steps have room for two buttons.
    const QList<QHBoxLayout*> rows = editor.getRows();
    editor.show();
    editor.resize(int(2.8 * step), 200);
    // Waits for the width and not for the rows: the row counts are right from the start and would
    // end the wait before the resize took effect.
    ZOK_TRY_VERIFY(editor.width() == int(2.8 * step), 30000);
    EXPECT_EQ(editor.getRows(), rows) << "the same flow keeps the same row layouts";
    EXPECT_EQ(rowCounts(editor), (QList<int>{2, 2}));

    editor.resize(int(1.5 * step), 200);
    ZOK_TRY_VERIFY(rowCounts(editor) == (QList<int>{1, 1, 1, 1}), 30000);
    editor.addCategory("AAAA", 4);
    EXPECT_EQ(rowCounts(editor), (QList<int>{1, 1, 1, 1, 1})) << "a new button is flowed at once";
}

TEST(CCategoriesChoice, clicksReportOldThenNewSettersAreSilent)
{
    CCategories editor("Categories");
    editor.resize(600, 100);
    editor.addCategory("A", "a");
    editor.addCategory("B", "b");
    editor.addCategory("C", "c");
    editor.addCategory("Free", QVariant());
    editor.show();
    QSignalSpy spy(&editor, &CCategories::signalChangeCurrentButton);
    const QList<QAbstractButton*> buttons = editor.getButtons();

    editor.setCurrentCategory("a");
    EXPECT_TRUE(buttons[0]->isChecked());
    EXPECT_EQ(spy.count(), 0);
    // Moving from a to b gives two signals, first the key being left and then the new one. A
    // second click on the checked button gives none.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(0).at(0), QVariant("a"));
    EXPECT_EQ(spy.at(1).at(0), QVariant("b"));
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
    editor.setCurrentCategory("c");
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(spy.count(), 2);
    // An unknown key leaves the current choice alone instead of clearing it.
    editor.setCurrentCategory("none");
    EXPECT_TRUE(buttons[2]->isChecked());

    // The category without a key takes the check (the old one reports going) but never reports.
    QTest::mouseClick(buttons[3], Qt::LeftButton);
    EXPECT_TRUE(buttons[3]->isChecked());
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.last().at(0), QVariant("c"));

    // The new button must start unchecked and in a single row, so neither the old choice nor the
    // old rows survive the clearing.
    editor.clearCategories();
    editor.addCategory("D", "d");
    EXPECT_EQ(editor.getRows().size(), 1);
    EXPECT_FALSE(editor.getButtons().first()->isChecked());
}

TEST(CFilterOptions, addingAndSettingAreSilentTogglesReport)
{
    CFilter filter("Colour");
    QSignalSpy spy(&filter, &CFilter::signalChangeOption);
    filter.addOption("Red", "red", true);
    filter.addOption("Blue", "blue", false);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(filter.getCurrentOptions(), QList<QVariant>{QVariant("red")});

    QCheckBox* red = nullptr;
    // Finds the box by its caption, since the click has to go to the real widget.
    for (QCheckBox* box : filter.findChildren<QCheckBox*>())
        if (box->text() == "Red")
            red = box;
    ASSERT_NE(red, nullptr);
    QTest::mouseClick(red, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0), QVariant("red"));
    // The signal carries the key and the new state; red was added ticked, so the click reports
    // false.
    EXPECT_FALSE(spy.at(0).at(1).toBool());

    // The given list replaces the whole choice, so an empty one unticks everything. The order of
    // the keys is left open, hence the check on the size alone.
    filter.setCurrentOptions({"blue", "red"});
    EXPECT_EQ(filter.getCurrentOptions().size(), 2);
    filter.setCurrentOptions({});
    EXPECT_TRUE(filter.getCurrentOptions().isEmpty());
    EXPECT_EQ(spy.count(), 1);
}

TEST(CRadioFilterOptions, releasesReportTheKeyboardDoesNot)
{
    CRadioFilter filter("Category");
    EXPECT_FALSE(filter.getCurrentOption().isValid());
    filter.addOption("One", 1);
    filter.addOption("Two", 2);
    filter.show();
    QSignalSpy spy(&filter, &CRadioFilter::signalChangeOption);
    // Adding options selects none of them, so the current option is still an invalid variant, as
    // in an empty filter.
    EXPECT_FALSE(filter.getCurrentOption().isValid());

    filter.setCurrentOption(2);
    EXPECT_EQ(filter.getCurrentOption().toInt(), 2);
    EXPECT_EQ(spy.count(), 0);
    filter.setCurrentOption(9);
    EXPECT_EQ(filter.getCurrentOption().toInt(), 2);

    QAbstractButton* two = filter.getOptionButton(2);
    // Option 2 is already chosen, and the click still reports it: the signal follows the release
    // of the button, not a change of the choice.
    QTest::mouseClick(two, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.last().at(0).toInt(), 2);

    two->setFocus();
    // Arrow keys can move the choice within a group of radio buttons, here up and back down, but
    // they must not report anything.
    QTest::keyClick(two, Qt::Key_Up);
    QTest::keyClick(two, Qt::Key_Down);
    EXPECT_EQ(spy.count(), 1);

    filter.clearOptions();
    flushDeletions();
    // Option 2 was current until the clearing; its key must not be handed out afterwards.
    EXPECT_FALSE(filter.getCurrentOption().isValid());
}
