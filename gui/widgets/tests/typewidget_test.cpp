// Typed setting editors: labels, choice sorting, typed numbers, upper-case text and shortcuts.
#include "gui/widgets/boolwidget.h"
#include "gui/widgets/comboboxwidget.h"
#include "gui/widgets/floatwidget.h"
#include "gui/widgets/intwidget.h"
#include "gui/widgets/qtoverload/lineeditshortcut.h"
#include "gui/widgets/shortcutwidget.h"
#include "gui/widgets/stringwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

TEST(TypeWidgetLabels, labelIsTheLastPartOfTheKey)
{
    // Only slashes split a key, and the text after the last one is the label: "a/b/c" gives "c".
    // Dots do not split, so the key with dots is shown whole.
    const QPair<QString, QString> cases[] = {
        {QStringLiteral("Sessions/Auto save delay"), QStringLiteral("Auto save delay")},
        {QStringLiteral("Library/Data base dir"), QStringLiteral("Data base dir")},
        {QStringLiteral("Window.StatusTip.Use pop-up frame"), QStringLiteral("Window.StatusTip.Use pop-up frame")},
        {QStringLiteral("a/b/c"), QStringLiteral("c")},
    };
    for (const auto& c : cases) {
        // TypeInt takes the value, the minimum, the maximum and the step, in that order.
        IntWidget editor(c.first, TypeInt(30, 0, 1000, 1));
        EXPECT_EQ(editor.getWidget()->findChild<QLabel*>()->text(), c.second) << c.first.toStdString();
        BoolWidget check(c.first, true);
        // A check box carries its own text, so here the editor's widget is the box itself and
        // there is no separate label to look for.
        EXPECT_EQ(static_cast<QCheckBox*>(check.getWidget())->text(), c.second);
    }
}

TEST(TypeWidgetLabels, theEditorDestroysItsWidgetOnceEvenWhenReparented)
{
    // The page is declared outside the block so that it outlives the editor.
    QWidget page;
    QPointer<QWidget> shown;
    {
        StringWidget editor(QStringLiteral("Project/Name"), QStringLiteral("x"), false);
        shown = editor.getWidget();
        // The page is now the Qt parent and would delete the widget as well. The editor still has
        // to destroy it first, which also takes it off the page, so that the page does not free it
        // a second time.
        shown->setParent(&page);
    }
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(page.findChildren<QLineEdit*>().isEmpty());
}

TEST(ComboBoxWidgetChoice, entriesAreSortedOrdinallyAndTheCurrentValueSelected)
{
    // A QHash has no fixed order, so the editor must sort. Comparing character codes puts "B" (66)
    // before "a" (97) and "b" (98); an order that ignores case would start with "a".
    QHash<QString, int> items{{QStringLiteral("b"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("a"), 3}};
    // The last argument is the value to select, not an index: 1 belongs to "b", which is at index
    // 2 after sorting.
    ComboBoxWidget editor(QStringLiteral("Group/Choice"), items, 1);
    QComboBox* combo = editor.getComboBox();
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("B"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("b"));

    QSignalSpy pairs(&editor, qOverload<QString, QVariant>(&ComboBoxWidget::signalValueChange));
    QSignalSpy ints(&editor, qOverload<int>(&ComboBoxWidget::signalValueChange));
    // Each spy records only its own signal, so the order between the two is noted in a shared
    // list.
    QStringList order;
    QObject::connect(&editor, qOverload<QString, QVariant>(&ComboBoxWidget::signalValueChange),
                     [&](QString, QVariant) { order << QStringLiteral("pair"); });
    QObject::connect(&editor, qOverload<int>(&ComboBoxWidget::signalValueChange),
                     [&](int) { order << QStringLiteral("int"); });
    // Looks for the entry that holds 3, which is "a", and reports the change through both signals,
    // the one with the key first.
    editor.setValue(3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("a"));
    ASSERT_EQ(pairs.count(), 1);
    EXPECT_EQ(pairs.at(0).at(0).toString(), QStringLiteral("Group/Choice"));
    EXPECT_EQ(pairs.at(0).at(1), QVariant(3));
    EXPECT_EQ(ints.at(0).at(0).toInt(), 3);
    EXPECT_EQ(order, (QStringList{QStringLiteral("pair"), QStringLiteral("int")}));

    // Clearing also reports through both signals: an invalid variant with the key, and 0 as the
    // number. A receiver of the number alone cannot tell this from an entry whose value is 0.
    editor.slotCurrentValueClear();
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_FALSE(pairs.last().at(1).isValid());
    EXPECT_EQ(ints.last().at(0).toInt(), 0);
}

TEST(ComboBoxWidgetChoice, aValueThatNoEntryHoldsSelectsNothingAndReportsNothing)
{
    QHash<QString, QVariant> items{{QStringLiteral("One"), QStringLiteral("x")},
                                   {QStringLiteral("Two"), QStringLiteral("y")}};
    ComboBoxWidget editor(QStringLiteral("Choice"), items, QStringLiteral("X")); // case differs
    EXPECT_EQ(editor.getComboBox()->currentIndex(), -1);
    QSignalSpy pairs(&editor, qOverload<QString, QVariant>(&ComboBoxWidget::signalValueChange));
    // "Y" differs from "y" in case, so nothing matches. The index stays at -1, and without a
    // change there is no signal.
    editor.setValue(QStringLiteral("Y"));
    EXPECT_EQ(editor.getComboBox()->currentIndex(), -1);
    EXPECT_EQ(pairs.count(), 0);
    // "One" sorts before "Two", so index 1 is "Two" and its value "y" is reported, not its text.
    editor.getComboBox()->setCurrentIndex(1);
    ASSERT_EQ(pairs.count(), 1);
    EXPECT_EQ(pairs.at(0).at(1), QVariant(QStringLiteral("y")));
}

TEST(FloatWidgetReports, aChangeCarriesTheWholeTypedValue)
{
    // 1.5, 0.5 and 2.25 have exact binary forms, so they pass from float to double without a
    // rounding error and can be compared closely.
    FloatWidget editor(QStringLiteral("View/Factor"), TypeDouble(1.5f, 0.0f, 10.0f, 2, 0.5f));
    QDoubleSpinBox* spin = editor.getSpinBox();
    EXPECT_DOUBLE_EQ(spin->value(), 1.5);
    EXPECT_EQ(spin->decimals(), 2);
    EXPECT_DOUBLE_EQ(spin->singleStep(), 0.5);
    QSignalSpy spy(&editor, &FloatWidget::signalValueChange);
    spin->setValue(2.25);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("View/Factor"));
    const QVariant carried = spy.at(0).at(1);
    // The type is checked first, because value<TypeDouble>() would quietly give a default object
    // if the variant held a plain number.
    ASSERT_EQ(carried.userType(), qMetaTypeId<TypeDouble>());
    const TypeDouble value = carried.value<TypeDouble>();
    EXPECT_FLOAT_EQ(value.getValue(), 2.25f);
    EXPECT_FLOAT_EQ(value.getMin(), 0.0f);
    EXPECT_FLOAT_EQ(value.getMax(), 10.0f);
    EXPECT_EQ(value.getPrecision(), 2);
    EXPECT_FLOAT_EQ(value.getScrollStep(), 0.5f);
}

TEST(FloatWidgetReports, anInitialValueOutsideTheRangeIsStoredClamped)
{
    // 50 lies above the range 0 to 10 and is stored as 10; below, -5 in the range 0 to 100 becomes
    // 0. The stored value therefore agrees with what the spin box can show.
    FloatWidget real(QStringLiteral("A/b"), TypeDouble(50.0f, 0.0f, 10.0f, 1, 1.0f));
    EXPECT_FLOAT_EQ(real.getValue().getValue(), 10.0f);
    IntWidget whole(QStringLiteral("A/c"), TypeInt(-5, 0, 100, 5));
    EXPECT_EQ(whole.getValue().getValue(), 0);
    QSignalSpy spy(&whole, &IntWidget::signalValueChange);
    whole.getSpinBox()->setValue(35);
    ASSERT_EQ(spy.count(), 1);
    const TypeInt carried = spy.at(0).at(1).value<TypeInt>();
    EXPECT_EQ(carried.getValue(), 35);
    // The limits and the step travel with each reported value, so a receiver can store the whole
    // setting without asking the editor again.
    EXPECT_EQ(carried.getMax(), 100);
    EXPECT_EQ(carried.getScrollStep(), 5);
}

TEST(StringWidgetText, upperCaseShowsAndReportsCapitalsOnce)
{
    StringWidget editor(QStringLiteral("Project/Code"), QStringLiteral("abc"), true);
    QLineEdit* line = editor.getLineEdit();
    // The initial text is converted as well, not just what is typed later.
    EXPECT_EQ(line->text(), QStringLiteral("ABC"));
    QSignalSpy changes(&editor, &StringWidget::signalValueChange);
    line->setFocus();
    // The key is sent without Shift and so types a small "d". Turning it into a capital changes
    // the text again, but this must not lead to a second report.
    QTest::keyClick(line, Qt::Key_D);
    EXPECT_EQ(line->text(), QStringLiteral("ABCD"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(1).toString(), QStringLiteral("ABCD"));

    StringWidget plain(QStringLiteral("Project/Name"), QStringLiteral("abc"), false);
    QSignalSpy plainChanges(&plain, &StringWidget::signalValueChange);
    QSignalSpy finished(&plain, &StringWidget::signalEditFinished);
    // Text set by code is reported like typed text, and without the upper-case option it keeps its
    // case.
    plain.getLineEdit()->setText(QStringLiteral("aBc"));
    ASSERT_EQ(plainChanges.count(), 1);
    EXPECT_EQ(plainChanges.at(0).at(1).toString(), QStringLiteral("aBc"));
    // Return ends the editing and sends the final text through a signal of its own.
    QTest::keyClick(plain.getLineEdit(), Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(1).toString(), QStringLiteral("aBc"));
}

TEST(ShortcutWidgetNames, mnemonicsAreDroppedAndTheLastPartLabelled)
{
    ShortcutWidget editor(QStringLiteral("Shortcuts/Save as"), QStringLiteral("&File/Save &as"),
                          QStringLiteral("Ctrl+Shift+S"), QStringLiteral("Saves under a new name"));
    // Both ampersands are removed from the name, while the slash stays. The label then shows only
    // the part after the slash.
    EXPECT_EQ(editor.getName(), QStringLiteral("File/Save as"));
    auto* label = editor.getWidget()->findChild<QLabel*>();
    EXPECT_EQ(label->text(), QStringLiteral("Save as"));
    EXPECT_EQ(label->toolTip(), QStringLiteral("Saves under a new name"));
    EXPECT_EQ(editor.getLineEdit()->text(), QStringLiteral("Ctrl+Shift+S"));

    QStringList order;
    QObject::connect(&editor, &ShortcutWidget::signalValueChange,
                     [&](QString key, QVariant v) { order << QStringLiteral("value ") + key + ' ' + v.toString(); });
    QObject::connect(&editor, &ShortcutWidget::signalEditFinished,
                     [&](QString key, QVariant v) { order << QStringLiteral("finished ") + key + ' ' + v.toString(); });
    // Setting the shortcut from code counts as a finished edit: the value signal comes first, then
    // the finishing one, both with the full key.
    editor.setEdit(QStringLiteral("Ctrl+E"));
    EXPECT_EQ(order, (QStringList{QStringLiteral("value Shortcuts/Save as Ctrl+E"),
                                  QStringLiteral("finished Shortcuts/Save as Ctrl+E")}));
}

TEST(ShortcutWidgetNames, focusSignalsArePassedOn)
{
    ShortcutWidget editor(QStringLiteral("Shortcuts/Open"), QStringLiteral("Open"), QString(), QString());
    QSignalSpy in(&editor, &ShortcutWidget::signalIn);
    QSignalSpy out(&editor, &ShortcutWidget::signalOut);
    // The signals are sent by hand from the line edit, so the test needs neither a visible window
    // nor a real change of focus.
    emit editor.getLineEdit()->signalIn();
    emit editor.getLineEdit()->signalOut();
    EXPECT_EQ(in.count(), 1);
    EXPECT_EQ(out.count(), 1);
}

TEST(BoolWidgetReports, anyStateButUncheckedIsTrue)
{
    BoolWidget editor(QStringLiteral("Window.StatusTip.Use pop-up frame"), false);
    auto* box = static_cast<QCheckBox*>(editor.getWidget());
    // Without the third state on, a user could not reach the partly checked state that this test
    // covers.
    box->setTristate(true);
    QSignalSpy spy(&editor, &BoolWidget::signalValueChange);
    // The box starts unchecked and each of these three steps changes its state. Setting the same
    // state twice would send nothing, and the count of three would not be reached.
    box->setCheckState(Qt::PartiallyChecked);
    box->setCheckState(Qt::Unchecked);
    box->setCheckState(Qt::Checked);
    ASSERT_EQ(spy.count(), 3);
    EXPECT_EQ(spy.at(0).at(1), QVariant(true));
    EXPECT_EQ(spy.at(1).at(1), QVariant(false));
    EXPECT_EQ(spy.at(2).at(1), QVariant(true));
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("Window.StatusTip.Use pop-up frame"));
}
