// Simple value editors and list editors: what they show, and which changes they report.
#include "panetestsupport.h"

#include "core/model/color.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "gui/widgets/qtoverload/listwidget.h"
#include "testsupport/modalanswerer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace panetest;

TEST(CValueEditor, constructionRoundsAndClampsSilently)
{
    struct Case
    {
        float value, minimum, maximum;
        int decimals;
        QString shown;
    };
    // 7.256 at one decimal is shown as 7.3, 150 is pulled down to the maximum 100, and -3 is
    // raised to the minimum 0.
    const Case cases[] = {{7.256f, 0, 10, 1, "7.3"}, {150, 0, 100, 2, "100.00"}, {-3, 0, 100, 0, "0"}};
    for (const Case& c : cases) {
        QWidget host;
        // A spy can only attach after construction; a signal during it would still show as a later
        // change of the value, so the shown text is compared and a setter of the same value is silent.
        CValue editor("Step", c.value, c.minimum, c.maximum, &host, c.decimals);
        QSignalSpy spy(&editor, &CValue::signalChangeValue);
        EXPECT_EQ(editor.getSpinBox()->text(), c.shown);
        // Writing back the editor's own value must not count as a change, even where construction
        // rounded or clamped it.
        editor.setValue(editor.getValue());
        EXPECT_EQ(spy.count(), 0);
        // Half below the maximum differs from the shown value in all three cases, for example 9.5
        // against 7.3, so one report is due.
        editor.setValue(c.maximum - 0.5f);
        EXPECT_EQ(spy.count(), 1);
    }
}

TEST(CColorEditor, modelColourIsTruncatedAndLoadedSilently)
{
    CColor editor("Colour", nullptr, Qt::black);
    QSignalSpy spy(&editor, &CColor::signalChange);
    editor.setColor(Color(0.2f, 0.6f, 0.999f));
    // Channels are multiplied by 255 and cut off, not rounded: 0.999 gives 254.745 and becomes
    // 254.
    EXPECT_EQ(editor.getColor(), QColor(51, 153, 254));
    editor.setColor(Color(0.5f, 0.2f, 1.0f));
    EXPECT_EQ(editor.getColor(), QColor(127, 51, 255));
    // The way back divides by 255, so the 0.5 that was set returns as 127/255, about 0.498. A
    // model colour does not survive the editor unchanged.
    EXPECT_FLOAT_EQ(editor.getMaterialColor().getRed(), 127 / 255.0f);
    EXPECT_FLOAT_EQ(editor.getMaterialColor().getBlue(), 1.0f);
    editor.setColor(QColor(Qt::red));
    // Neither setColor overload, model colour or QColor, may emit. Loading a colour would
    // otherwise look like an edit by the user.
    EXPECT_EQ(spy.count(), 0);
}

TEST(CColorEditor, aColourChosenInTheDialogIsReported)
{
    CColor editor("Colour", nullptr, Qt::black);
    QSignalSpy spy(&editor, &CColor::signalChange);
    // The answerer has to exist before the click, because the colour dialog is answered while the
    // click is still being handled.
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::chooseColor(QColor(10, 20, 30)));
    QTest::mouseClick(editor.getColorButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(editor.getColor(), QColor(10, 20, 30));
}

TEST(CLabelEditor, setTextIsSilentTypingReportsEachKey)
{
    CLabel editor("Name", nullptr, "W1");
    QSignalSpy spy(&editor, &CLabel::signalChange);
    editor.setText("W2");
    EXPECT_EQ(editor.getText(), "W2");
    EXPECT_EQ(spy.count(), 0);
    QTest::keyClicks(editor.getLineEdit(), "abc");
    // Each of the three keys gives its own report, and the text lands behind the "W2" set by code.
    EXPECT_EQ(spy.count(), 3);
    EXPECT_EQ(editor.getText(), "W2abc");
}

TEST(CBoolAndDescription, changesAreReportedOnlyWhenTheValueMoves)
{
    CBool flag("Visible");
    QSignalSpy flagSpy(&flag, &CBool::signalChange);
    EXPECT_TRUE(flag.isChecked());
    // The box starts checked, so this sets the value it already has and must stay silent.
    flag.setChecked(true);
    EXPECT_EQ(flagSpy.count(), 0);
    flag.setChecked(false);
    ASSERT_EQ(flagSpy.count(), 1);
    EXPECT_FALSE(flagSpy.at(0).at(0).toBool());

    CDescription text(nullptr, "Notes", "old");
    QSignalSpy textSpy(&text, &CDescription::signalChangeDesc);
    text.setDescription("new text");
    // The number of reports for one replacement is left open. What counts is that the last one
    // carries the complete new text.
    ASSERT_GE(textSpy.count(), 1);
    EXPECT_EQ(textSpy.last().at(0).toString(), "new text");
}

TEST(CPrintExportSettingsEditor, colourIsTheFirstMode)
{
    CPrintExportSettings editor;
    // The mode is the index of the chosen button: 1 at the start, and 0 once the first button is
    // made current.
    EXPECT_EQ(editor.getColorMode(), 1);
    editor.getModeGroup()->setCurrent(0);
    EXPECT_EQ(editor.getColorMode(), 0);
}

// ---- list editors

TEST(CComboListEditor, currentItemFollowsDataAndText)
{
    CComboList editor("Type");
    QSignalSpy spy(&editor, &CComboList::signalCurrentDataChanged);
    editor.addItem("one", 1);
    // The first item added to an empty combo box becomes the current one, and that is reported.
    // The three later additions leave the selection alone, so the count stays at 1.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.last().at(0).toInt(), 1);
    editor.addItem("two", 2);
    editor.addItem("three", 3);
    // The data value 1 is used a second time, to show which of two equal entries setCurrentData
    // picks.
    editor.addItem("four", 1);
    EXPECT_EQ(spy.count(), 1);

    editor.setCurrentData(1);
    // Row 0 also holds 1 and was already current, yet the selection moves to row 3: with
    // duplicates the last match wins.
    EXPECT_EQ(editor.getComboBox()->currentIndex(), 3);
    const int before = spy.count();
    // Unknown data leaves the selection as it is and reports nothing.
    editor.setCurrentData(99);
    EXPECT_EQ(editor.getComboBox()->currentIndex(), 3);
    EXPECT_EQ(spy.count(), before);

    editor.setCurrentText("missing");
    // An unknown text behaves differently from unknown data: it clears the selection and reports
    // an invalid QVariant, so receivers have to cope with a value that holds nothing.
    EXPECT_EQ(editor.getComboBox()->currentIndex(), -1);
    ASSERT_EQ(spy.count(), before + 1);
    EXPECT_FALSE(spy.last().at(0).isValid());
    EXPECT_FALSE(editor.getCurrentData().isValid());

    editor.setCurrentText("two");
    EXPECT_EQ(editor.getCurrentData().toInt(), 2);
}

TEST(CComboListEditor, findDataIsCaseSensitive)
{
    CComboList editor("Type");
    editor.addItem("upper", QString("ABC"));
    // A plain QComboBox search with other match flags could accept "abc" for "ABC". Here the keys
    // must match exactly.
    EXPECT_EQ(editor.findData(QString("abc")), -1);
    EXPECT_EQ(editor.findData(QString("ABC")), 0);
}

namespace {

// A shown list with three items and a spy on each overload of signalRemoveItems, one carrying
// texts and the other data.
struct ListFixture
{
    ListFixture()
        : editor("Holes"), texts(&editor, qOverload<QStringList>(&CList::signalRemoveItems)),
          datas(&editor, qOverload<QList<QVariant>>(&CList::signalRemoveItems))
    {
        // The size and the show() call give the rows real rectangles for the mouse tests and leave
        // free space below the three rows.
        editor.resize(200, 300);
        editor.addItem("b", 2);
        editor.addItem("a", 1);
        editor.addItem("c", 3);
        editor.show();
    }
    QListWidgetItem* item(const QString& text)
    {
        // value(0) returns a null pointer when no item has that text, so callers must ask for an
        // existing one.
        return editor.getListWidget()->findItems(text, Qt::MatchExactly).value(0);
    }
    void rightClick(QListWidgetItem* on)
    {
        ListWidget* list = editor.getListWidget();
        const QPoint at = list->visualItemRect(on).center();
        // The cursor is moved to the point of the event, so code that asks for the cursor position
        // and code that reads the event find the same row.
        QCursor::setPos(list->viewport()->mapToGlobal(at));
        QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    }
    // Members are initialised in the order of declaration. The editor must stay above the spies,
    // which attach to it in their constructors.
    CList editor;
    QSignalSpy texts, datas;
};

} // namespace

TEST(CListEditor, itemsAreSortedAndDeleteReportsTheSelection)
{
    ListFixture f;
    // The items were added as b, a, c. The data comes back in the order of the sorted texts.
    EXPECT_EQ(f.editor.getAllDatas(), (QList<QVariant>{1, 2, 3}));

    // Delete without a selection still emits both signals, each with an empty list, so receivers
    // must accept that.
    QTest::keyClick(f.editor.getListWidget(), Qt::Key_Delete);
    ASSERT_EQ(f.texts.count(), 1);
    ASSERT_EQ(f.datas.count(), 1);
    EXPECT_TRUE(f.texts.at(0).at(0).toStringList().isEmpty());
    EXPECT_TRUE(f.datas.at(0).at(0).value<QList<QVariant>>().isEmpty());

    f.item("c")->setSelected(true);
    QTest::keyClick(f.editor.getListWidget(), Qt::Key_Delete);
    EXPECT_EQ(f.texts.last().at(0).toStringList(), QStringList{"c"});
    EXPECT_EQ(f.editor.getAllDatas(), (QList<QVariant>{1, 2}));

    // The argument type picks the overload: a QVariant removes by data, a QString by text. Both
    // work silently, so the spy still holds just the two reports of the Delete key.
    f.editor.removeAll(QVariant(1));
    f.editor.removeAll(QString("b"));
    EXPECT_TRUE(f.editor.getAllDatas().isEmpty());
    EXPECT_EQ(f.texts.count(), 2);
}

TEST(CListEditor, rightClickOnASelectedItemKeepsTheSelectionForRemove)
{
    ListFixture f;
    // Extended selection is needed for two items to be selected together.
    f.editor.getListWidget()->setSelectionMode(QAbstractItemView::ExtendedSelection);
    f.item("a")->setSelected(true);
    f.item("c")->setSelected(true);
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::triggerMenuAction("Remove"));
    // Clicking one of the selected items must not reduce the selection to that item, or Remove
    // would take away "a" alone.
    f.rightClick(f.item("a"));
    ASSERT_EQ(f.datas.count(), 1);
    QList<QVariant> gone = f.datas.at(0).at(0).value<QList<QVariant>>();
    // The order in which selected items are reported is not part of the check, so the values are
    // sorted before comparing.
    std::sort(gone.begin(), gone.end(), [](const QVariant& x, const QVariant& y) { return x.toInt() < y.toInt(); });
    EXPECT_EQ(gone, (QList<QVariant>{1, 3}));
    EXPECT_EQ(f.editor.getAllDatas(), (QList<QVariant>{2}));
}

TEST(CListEditor, removeAllFromTheMenuReportsEveryItem)
{
    ListFixture f;
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::triggerMenuAction("Remove all"));
    f.rightClick(f.item("b"));
    EXPECT_TRUE(f.editor.getAllDatas().isEmpty());
    ASSERT_EQ(f.texts.count(), 1);
    // The report lists the items that were removed, in list order, although the list is already
    // empty when it is checked.
    EXPECT_EQ(f.texts.at(0).at(0).toStringList(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(f.datas.at(0).at(0).value<QList<QVariant>>(), (QList<QVariant>{1, 2, 3}));

    ListFixture quiet;
    // Clearing from code is silent, unlike the menu command, even though this list holds three
    // items.
    quiet.editor.removeAll();
    EXPECT_EQ(quiet.texts.count(), 0);
}

TEST(CListEditor, rightClickOnEmptySpaceShowsNoMenu)
{
    ListFixture f;
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::triggerMenuAction("Remove all"));
    ListWidget* list = f.editor.getListWidget();
    // A point 3 pixels above the lower edge lies below the last of the three rows.
    const QPoint at(5, list->viewport()->height() - 3);
    QCursor::setPos(list->viewport()->mapToGlobal(at));
    QTest::mouseClick(list->viewport(), Qt::RightButton, Qt::NoModifier, at);
    // Nothing was seen by the answerer, so no menu opened and "Remove all" could not be triggered.
    EXPECT_EQ(answerer.seen.size(), 0);
    EXPECT_EQ(f.editor.getAllDatas().size(), 3);
}
