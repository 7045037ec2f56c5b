// The value editors of single parameters: what each shows, what an edit stores, when they signal,
// read-only forms, in place against on a copy, and the faults of the choice editor.
#include "panetestsupport.h"

#include "gui/toolbox/composition/parameter/kind/wpbool.h"
#include "gui/toolbox/composition/parameter/kind/wpcombo.h"
#include "gui/toolbox/composition/parameter/kind/wpdescription.h"
#include "gui/toolbox/composition/parameter/kind/wplabel.h"
#include "gui/toolbox/composition/parameter/kind/wpvalue.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "system/exceptions/baseexception.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using panetest::LogRecords;

namespace {

// Checks the editors of single parameters by building each on a parameter, changing its inner
// widget as a user would, and comparing the parameter, the sigChange count and the log. An editor
// built with true works on the parameter itself; with false it works on a copy that close writes
// back and cancel drops. The local helpers make parameters with fixed owner and key, so a test
// varies just the modify type, the value or the list. Spies and log records count from the moment
// they are created, so their place before or after the editor's construction is part of each
// check. This style text is compared whole, so any change to the editors' read-only colour must be
// repeated here.
const QString grey = QStringLiteral("background-color: rgb(230, 230, 230);");

/// A label of the old list format: the value classes keep no list of values any more, so the
/// list-type editors are shown with a label that does.
class ListedLabel : public PLabel
{
public:
    // The ValueList modify type is what leads WPCombo to offer the list and not refuse the
    // parameter.
    ListedLabel(const QString& key, const QString& text)
        : PLabel(Parameter::ValueList, Parameter::OwnerAll, false, key, text)
    {
    }
    void setValuesForCListType(const ParameterList& list) override { values = list; }
    ParameterList getValuesForCListType() const override { return values; }
    // Copies the list but not its entries: the clone holds the same shared parameters, so changing
    // an entry through one shows in the other.
    std::shared_ptr<Parameter> clone() const override { return std::make_shared<ListedLabel>(*this); }

    // Public so that a test can append an entry of a foreign kind or compare the list before and
    // after an edit.
    ParameterList values;
};

// Does not check that the current text is among the texts. A test can thus ask for "XL" with a
// list of "S" and "M" to reach the error path.
std::shared_ptr<ListedLabel> listedLabel(const QString& key, const QString& current, const QStringList& texts)
{
    auto p = std::make_shared<ListedLabel>(key, current);
    for (const QString& text : texts)
        p->values.append(std::make_shared<PLabel>(Parameter::ValueList, Parameter::OwnerAll, false, key, text));
    return p;
}

// The number is given in the prefix, so 2.5 with Kilo means 2500 in the base unit. The limits of
// -1000 to 1000 are the ones the spin box is expected to show.
std::shared_ptr<PValue> value(float number, int decimals, Parameter::ModifyType modify = Parameter::Unlimited,
                              PValue::MetricPrefixes prefix = PValue::NoPrefix)
{
    auto p = std::make_shared<PValue>(modify, Parameter::OwnerAll, false, QStringLiteral("power"), number,
                                      PValue::Power, prefix, true);
    p->setDecimals(decimals);
    p->setMin(-1000);
    p->setMax(1000);
    return p;
}

// Gives a plain PLabel without a list, for the text editor and for feeding an editor of the wrong
// kind.
std::shared_ptr<PLabel> label(Parameter::ModifyType modify, const QString& text = QStringLiteral("A1"))
{
    return std::make_shared<PLabel>(modify, Parameter::OwnerAll, false, QStringLiteral("name"), text);
}

} // namespace

// ---- the frame common to every editor

TEST(ParameterWidgetFrame, titledGroupBoxHoldsTheEditorAndASecondEditorReplacesItWithOneInfo)
{
    auto p = label(Parameter::Unlimited);
    // The true makes the editor work on p directly; the last argument is the parent widget, so
    // this one stands alone and belongs to the test.
    WPLabel editor(p, true, nullptr);
    EXPECT_EQ(editor.objectName(), "ParameterWidget");
    EXPECT_EQ(editor.getTitle(), p->getTitle());
    auto* box = editor.findChild<QGroupBox*>(QStringLiteral("groupBox"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->isFlat());
    auto* inner = box->findChild<QVBoxLayout*>(QStringLiteral("verticalLayout"));
    ASSERT_TRUE(inner);
    ASSERT_EQ(inner->count(), 1);
    EXPECT_EQ(inner->itemAt(0)->widget(), editor.getModifyWidget());

    // Started after the editor is built, so the message about a removed widget is counted for the
    // replacement alone.
    LogRecords log;
    auto* replacement = new QLineEdit(&editor);
    // Must be read before the replacement, since getModifyWidget returns the new widget
    // afterwards.
    QWidget* old = editor.getModifyWidget();
    editor.setModifyWidget(replacement);
    EXPECT_EQ(inner->count(), 1);
    EXPECT_EQ(inner->itemAt(0)->widget(), replacement);
    EXPECT_EQ(editor.getModifyWidget(), replacement);
    // A widget taken out of a layout keeps its parent, so the old one is still deleted with the
    // editor and pointers to it stay valid until then.
    EXPECT_TRUE(old->parent()) << "taken out of the layout, not deleted";
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Poprzedni widget został usunięty")), 1);
}

TEST(ParameterWidgetFrame, updateCurrentValueOfAnEditorWithoutItOnlyWarns)
{
    auto p = std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("d"),
                                           QStringLiteral("long"));
    WPDescription editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    LogRecords log;
    // WPDescription does not refresh itself, so the call ends in a logged warning that the method
    // has no implementation. The text and the signal count must be untouched.
    editor.updateCurrentValue();
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Brak implementacji metody")), 1);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(p->getDescripton(), "long");
}

TEST(ParameterWidgetFrame, anEditorOfAnotherKindIsRefusedWithAnError)
{
    // The parameter's kind is checked in the constructor, so no half-built editor remains. A null
    // parameter is refused in the same way as a label given to the number editor.
    EXPECT_THROW(WPValue(label(Parameter::Unlimited), true, nullptr), BaseException);
    EXPECT_THROW(WPBool(nullptr, false, nullptr), BaseException);
}

// ---- numbers

TEST(WPValueEditor, decimalsComeBeforeTheValueSoThreeDecimalsShowTheWholeNumber)
{
    // 0.125 is exact in binary, so it goes from float to double without error and can be compared
    // as a double. A QDoubleSpinBox rounds to its decimals, two by default; setting the value
    // before the decimals would lose the third place.
    auto p = value(0.125f, 3);
    WPValue editor(p, true, nullptr);
    QDoubleSpinBox* spin = editor.getSpinBox();
    ASSERT_EQ(editor.getModifyWidget(), spin);
    EXPECT_EQ(spin->decimals(), 3);
    EXPECT_DOUBLE_EQ(spin->value(), 0.125);
    // Only the beginning is compared because the unit suffix follows the number in the text.
    EXPECT_TRUE(spin->text().startsWith(QStringLiteral("0.125"))) << spin->text().toStdString();
    EXPECT_DOUBLE_EQ(spin->minimum(), -1000);
    EXPECT_DOUBLE_EQ(spin->maximum(), 1000);
    EXPECT_EQ(spin->suffix(), p->getUnitShorcut());
    EXPECT_FALSE(spin->isReadOnly());

    // An edit of something else leaves the number as it was shown, not rounded to two places.
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    // The detour through 0.126 is needed: a spin box does not signal when it is given the value it
    // already has. Two real changes give the two signals, and the parameter must end on 0.125
    // again.
    spin->setValue(0.126);
    spin->setValue(0.125);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FLOAT_EQ(p->getValueWithCurrentPrefix(), 0.125f);
}

TEST(WPValueEditor, aTypedNumberIsStoredInTheParametersOwnPrefix)
{
    // The parameter holds 2.5 in kilo units, and the spin box shows 2.5 and not 2500, with the
    // prefix as part of the suffix.
    auto p = value(2.5f, 2, Parameter::Unlimited, PValue::Kilo);
    WPValue editor(p, true, nullptr);
    QDoubleSpinBox* spin = editor.getSpinBox();
    EXPECT_DOUBLE_EQ(spin->value(), 2.5);
    EXPECT_TRUE(spin->suffix().contains(QStringLiteral("k"))) << spin->suffix().toStdString();

    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    spin->clear();
    QTest::keyClicks(spin, QStringLiteral("7.25"));
    // At least one, not exactly one: typing arrives key by key, and the spin box may report the
    // numbers on the way to 7.25 as changes too.
    ASSERT_GE(changes.count(), 1);
    EXPECT_FLOAT_EQ(p->getValueWithCurrentPrefix(), 7.25f);
    // The typed number is taken in the parameter's own prefix: 7.25 times 1000 gives 7250 in the
    // base unit.
    EXPECT_FLOAT_EQ(p->getValueBase(), 7250.0f);

    // A second editor on the same parameter shows that the number was really stored and survives
    // the way back to the screen.
    WPValue again(p, true, nullptr);
    EXPECT_DOUBLE_EQ(again.getSpinBox()->value(), 7.25);
}

TEST(WPValueEditor, readOnlyByModifyType)
{
    struct Case
    {
        Parameter::ModifyType modify;
        bool readOnly;
    };
    // For numbers Constant alone locks the field. The two combination types stay editable here,
    // although the label editor locks them.
    for (const Case& c : {Case{Parameter::Constant, true}, Case{Parameter::Unlimited, false},
                          Case{Parameter::CombinationList, false}, Case{Parameter::MaterialCombinationList, false}}) {
        WPValue editor(value(1.5f, 1, c.modify), true, nullptr);
        EXPECT_EQ(editor.getSpinBox()->isReadOnly(), c.readOnly) << c.modify;
        // Compared in both directions: a locked field must be grey and an editable one must not
        // be.
        EXPECT_EQ(editor.getSpinBox()->styleSheet() == grey, c.readOnly) << c.modify;
    }
}

// ---- short and long texts

TEST(WPLabelEditor, readOnlyForConstantAndCombinationListsWhileTypeFourDescriptionsStayEditable)
{
    struct Case
    {
        Parameter::ModifyType modify;
        bool labelReadOnly;
        bool descriptionReadOnly;
    };
    // Label and description differ for the two combination types: the label is locked and the
    // description is not. Constant locks both and Unlimited neither.
    for (const Case& c :
         {Case{Parameter::Constant, true, true}, Case{Parameter::Unlimited, false, false},
          Case{Parameter::CombinationList, true, false}, Case{Parameter::MaterialCombinationList, true, false}}) {
        WPLabel labelEditor(label(c.modify), true, nullptr);
        EXPECT_EQ(labelEditor.getLineEdit()->isReadOnly(), c.labelReadOnly) << c.modify;
        EXPECT_EQ(labelEditor.getLineEdit()->styleSheet() == grey, c.labelReadOnly) << c.modify;

        auto d = std::make_shared<PDescripton>(c.modify, Parameter::OwnerAll, false, QStringLiteral("d"),
                                               QStringLiteral("text"));
        WPDescription descriptionEditor(d, true, nullptr);
        EXPECT_EQ(descriptionEditor.getTextEdit()->isReadOnly(), c.descriptionReadOnly) << c.modify;
        EXPECT_EQ(descriptionEditor.getTextEdit()->styleSheet() == grey, c.descriptionReadOnly) << c.modify;
    }
}

TEST(WPLabelEditor, everyTypedCharacterIsStoredAndSignalledOnce)
{
    // Starts empty so that the final text consists of the typed characters alone.
    auto p = label(Parameter::Unlimited, QString());
    WPLabel editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    QTest::keyClicks(editor.getLineEdit(), QStringLiteral("Q12"));
    // Each key press is stored and signalled by itself, so "Q12" gives three signals.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(p->getLabelText(), "Q12");
}

TEST(WPLabelEditor, updateCurrentValueShowsTheShortTextWithoutSignalling)
{
    auto p = label(Parameter::CombinationList, QStringLiteral("old"));
    WPLabel editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    // Changing the parameter from outside does not reach the field by itself; updateCurrentValue
    // has to be called. It works on this CombinationList label although the user cannot edit it.
    p->setLabelText(QStringLiteral("new"));
    editor.updateCurrentValue();
    EXPECT_EQ(editor.getLineEdit()->text(), p->getShortContainDesc());
    EXPECT_EQ(editor.getLineEdit()->text(), "new");
    // A refresh must not look like an edit, or whoever listens to sigChange would treat its own
    // change as a new one.
    EXPECT_EQ(changes.count(), 0);
}

TEST(WPLabelEditor, aValueWiderThanItsFieldShowsItsBeginningAndTellsTheWholeInATip)
{
    // A long catalogue number in a narrow properties column: the field scrolled to its end would show
    // "-RCD-4P-40-30" with the maker's prefix cut away.
    const QString number = QStringLiteral("KV-ST-RCD-4P-40-30-AC-TYPE-A");
    // Run for a read-only and an editable field, since both must start at the first character.
    for (const Parameter::ModifyType modify : {Parameter::Constant, Parameter::Unlimited}) {
        SCOPED_TRACE(modify);
        auto p = label(modify, QStringLiteral("A1"));
        WPLabel editor(p, true, nullptr);
        QLineEdit* field = editor.getLineEdit();
        field->setFixedWidth(90);
        editor.show();
        // The visible part of the text depends on the real width of the field, so the window has
        // to be on screen before it is measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        p->setLabelText(number);
        editor.updateCurrentValue();
        // Guards the test itself: if the number fitted into 90 pixels, nothing would scroll and
        // the check below would pass without showing anything.
        ASSERT_GT(field->fontMetrics().horizontalAdvance(number), field->width());
        field->grab(); // the field scrolls its text when it is drawn
        // The character at the field's left edge is the first one.
        EXPECT_EQ(field->cursorPositionAt(QPoint(field->contentsRect().left() + 4, field->height() / 2)), 0);
        EXPECT_EQ(field->toolTip(), number);
    }
}

TEST(WPDescriptionEditor, editsAreStoredAsPlainText)
{
    // A CombinationList description is used because it stays editable, unlike a label of that
    // type.
    auto p = std::make_shared<PDescripton>(Parameter::CombinationList, Parameter::OwnerAll, false, QStringLiteral("d"),
                                           QStringLiteral("first"));
    WPDescription editor(p, true, nullptr);
    EXPECT_EQ(editor.getTextEdit()->toPlainText(), "first");
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    // Replacing the whole text counts as one change, and the line break must reach the parameter
    // unaltered.
    editor.getTextEdit()->setPlainText(QStringLiteral("two\nlines"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(p->getDescripton(), "two\nlines");
}

// ---- in place and on a copy

TEST(ParameterWidgetCopy, aCopyReachesTheParameterOnlyOnCloseAndNeverAfterCancel)
{
    auto p = label(Parameter::Unlimited, QStringLiteral("start"));
    {
        WPLabel editor(p, false, nullptr);
        // Different pointers prove that the editor holds a copy, so the edit below cannot reach p
        // before close.
        EXPECT_NE(editor.getTempParameter(), p);
        editor.getLineEdit()->setText(QStringLiteral("edited"));
        EXPECT_EQ(p->getLabelText(), "start");
        editor.close();
        EXPECT_EQ(p->getLabelText(), "edited");
    }
    {
        WPLabel editor(p, false, nullptr);
        editor.getLineEdit()->setText(QStringLiteral("dropped"));
        // Cancel lets go of the copy, so the close after it has nothing to write and the text
        // stays "edited" from the first block.
        editor.cancel();
        EXPECT_FALSE(editor.getTempParameter());
        editor.close();
        EXPECT_EQ(p->getLabelText(), "edited");
    }
    {
        WPLabel editor(p, true, nullptr);
        // In place there is no copy: the working parameter is p itself, and close has to leave the
        // edit as it is.
        EXPECT_EQ(editor.getTempParameter(), p);
        editor.getLineEdit()->setText(QStringLiteral("in place"));
        editor.close();
        EXPECT_EQ(p->getLabelText(), "in place");
    }
}

TEST(ParameterWidgetCopy, everyKindWritesItsCopyBackOnClose)
{
    // Each kind follows the same three steps: edit, see the old value still in the parameter,
    // close and see the new one. Here 1.0 stays until close and then becomes 3.5.
    auto v = value(1.0f, 2);
    WPValue valueEditor(v, false, nullptr);
    valueEditor.getSpinBox()->setValue(3.5);
    EXPECT_FLOAT_EQ(v->getValueWithCurrentPrefix(), 1.0f);
    valueEditor.close();
    EXPECT_FLOAT_EQ(v->getValueWithCurrentPrefix(), 3.5f);

    auto b = std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("b"), true);
    WPBool boolEditor(b, false, nullptr);
    // The parameter starts as true, so the No button is the one that makes a difference.
    boolEditor.getNoButton()->click();
    EXPECT_TRUE(b->getValue());
    boolEditor.close();
    EXPECT_FALSE(b->getValue());

    auto d = std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("d"),
                                           QStringLiteral("a"));
    WPDescription descriptionEditor(d, false, nullptr);
    descriptionEditor.getTextEdit()->setPlainText(QStringLiteral("b"));
    EXPECT_EQ(d->getDescripton(), "a");
    descriptionEditor.close();
    EXPECT_EQ(d->getDescripton(), "b");

    auto map = std::make_shared<PCompositionMap>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("m"));
    map->addCombination(QStringLiteral("one"), QList<int>{1});
    map->addCombination(QStringLiteral("two"), QList<int>{2});
    map->setCurrentCombinationName(QStringLiteral("one"));
    WPCombo comboEditor(map, false, nullptr);
    // Index 1 is "two", the second combination added, while the map still says "one" until close.
    comboEditor.getComboBox()->setCurrentIndex(1);
    EXPECT_EQ(map->getCurrentCombination(), "one");
    comboEditor.close();
    EXPECT_EQ(map->getCurrentCombination(), "two");
}

// ---- yes and no

TEST(WPBoolEditor, constantShowsTheAnswerDisabledAndUnlimitedStoresAReleasedButton)
{
    auto constant = std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("b"), true);
    WPBool shown(constant, true, nullptr);
    EXPECT_TRUE(shown.getYesButton()->isChecked());
    EXPECT_FALSE(shown.getNoButton()->isChecked());
    // Both buttons are disabled, as a radio button has no read-only state like that of a text
    // field.
    EXPECT_FALSE(shown.getYesButton()->isEnabled());
    EXPECT_FALSE(shown.getNoButton()->isEnabled());

    auto p = std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("b"), true);
    WPBool editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(editor.getYesButton()->isEnabled());
    editor.getNoButton()->click();
    // Pressing No changes two buttons, No on and Yes off, but it is one answer and must give one
    // signal.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(p->getValue());
    // Compared with a fresh parameter holding false, so the test does not depend on the wording of
    // the answer.
    EXPECT_EQ(p->getShortContainDesc(),
              PBool(Parameter::Constant, Parameter::OwnerAll, false, "x", false).getShortContainDesc());
}

TEST(WPBoolEditor, otherModifyTypesShowTheAnswerAndStoreNothing)
{
    // Neither Constant nor Unlimited: the answer is shown, but a click on the other button must
    // not reach the parameter or signal.
    auto p =
        std::make_shared<PBool>(Parameter::CombinationList, Parameter::OwnerAll, false, QStringLiteral("b"), false);
    WPBool editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    EXPECT_TRUE(editor.getNoButton()->isChecked());
    editor.getYesButton()->click();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(p->getValue());
}

// ---- choices

TEST(WPComboEditor, aListChoiceKeepsTheWholeListOfValues)
{
    auto p = listedLabel(QStringLiteral("size"), QStringLiteral("M"), {"S", "M", "L"});
    // Copies the list of shared pointers, so the comparison at the end finds a replaced, lost or
    // reordered entry and not just a changed length.
    const ParameterList before = p->values;
    WPCombo editor(p, true, nullptr);
    QComboBox* combo = editor.getComboBox();
    EXPECT_EQ(editor.getMode(), WPCombo::ListValues);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), "M");
    // Each item carries the very parameter from the list, not a copy, since comparing shared
    // pointers compares addresses.
    EXPECT_EQ(combo->itemData(2).value<std::shared_ptr<Parameter>>(), before.at(2));

    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    // Choosing index 2 moves the text "L" into the parameter. The list must stay whole, or the
    // next editor would have fewer values to offer.
    combo->setCurrentIndex(2);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(p->getLabelText(), "L");
    EXPECT_EQ(p->values, before);
}

TEST(WPComboEditor, anUnknownCurrentTextShowsTheFirstItemAndLogsTheError)
{
    auto p = listedLabel(QStringLiteral("size"), QStringLiteral("XL"), {"S", "M"});
    // Has to exist before the editor, because the error is logged while the combo box is being
    // filled.
    LogRecords log;
    WPCombo editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    EXPECT_EQ(editor.getComboBox()->currentIndex(), 0);
    EXPECT_EQ(editor.getComboBox()->currentText(), "S");
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie znaleziono ustawionej wartości: XL")), 1);
    EXPECT_EQ(changes.count(), 0);
    // The box shows "S" but the parameter keeps "XL": an unknown value is reported and not
    // silently replaced by the first item.
    EXPECT_EQ(p->getLabelText(), "XL");
}

TEST(WPComboEditor, combinationNamesOfACompositionMap)
{
    auto map = std::make_shared<PCompositionMap>(Parameter::CombinationList, Parameter::OwnerAll, false,
                                                 QStringLiteral("internalCompositionVisibility"));
    map->addCombination(QStringLiteral("door"), QList<int>{1});
    // A combination with an empty list of numbers is a valid choice and appears under its name
    // like any other.
    map->addCombination(QStringLiteral("no door"), QList<int>{});
    // The second name is made current, so an editor that just stayed on its first item would fail
    // the check.
    map->setCurrentCombinationName(QStringLiteral("no door"));
    WPCombo editor(map, true, nullptr);
    EXPECT_EQ(editor.getMode(), WPCombo::CombinationNames);
    EXPECT_EQ(editor.getComboBox()->currentText(), "no door");
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    // findText looks for the whole text by default, so "door" does not match "no door".
    editor.getComboBox()->setCurrentIndex(editor.getComboBox()->findText(QStringLiteral("door")));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(map->getCurrentCombination(), "door");
}

TEST(WPComboEditor, aParameterThatIsNoListAndNoMapIsAnUnknownType)
{
    auto d = std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("d"),
                                           QStringLiteral("text"));
    // Caught by hand and not with EXPECT_THROW, because the message, level, type and subcode of
    // the exception are checked as well.
    try {
        WPCombo editor(d, true, nullptr);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), "Unknown type");
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), 0x6000000);
        EXPECT_EQ(e.getSubcode(), 0);
    }
}

TEST(WPComboEditor, aListValueOfAnotherKindIsRefusedWithoutSignal)
{
    auto p = listedLabel(QStringLiteral("size"), QStringLiteral("S"), {"S"});
    // The list now mixes a label with a number. The number gets an item at index 1, and the
    // refusal comes when it is chosen, not when the editor is built.
    p->values.append(value(1.0f, 0, Parameter::ValueList));
    WPCombo editor(p, true, nullptr);
    QSignalSpy changes(&editor, &ParameterWidget::sigChange);
    LogRecords log;
    editor.getComboBox()->setCurrentIndex(1);
    EXPECT_EQ(changes.count(), 0);
    // The box can stand on the refused item while the parameter still holds "S", so the shown
    // choice and the stored one may differ after such an error.
    EXPECT_EQ(p->getLabelText(), "S");
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie obsługiwany typ parametru")), 1);
}

// ---- building signals nothing

TEST(ParameterWidgetBuild, buildingAnEditorWritesNothingIntoItsParameter)
{
    // An editor that signalled while being built would have stored its widget's state first: a
    // number of more places than its decimals, or a choice list that shows another first item.
    auto map =
        std::make_shared<PCompositionMap>(Parameter::CombinationList, Parameter::OwnerAll, false, QStringLiteral("m"));
    map->addCombination(QStringLiteral("a"), QList<int>{1});
    map->addCombination(QStringLiteral("b"), QList<int>{2});
    // The current name is the second one. A combo box stands on its first item while being filled,
    // so a signal at that moment would store "a".
    map->setCurrentCombinationName(QStringLiteral("b"));
    // Each entry would show an early write: 4.756 with two decimals would become 4.76, and the
    // label with the text "unknown" would become "S".
    const ParameterList parameters{
        value(4.756f, 2),
        label(Parameter::Unlimited),
        std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("d"),
                                      QStringLiteral("x")),
        std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("b"), true),
        map,
        listedLabel(QStringLiteral("l"), QStringLiteral("unknown"), {"S", "M"}),
    };
    for (const auto& p : parameters) {
        // The clone is taken before the editor exists and serves as the reference. The editors
        // work in place, so anything they write shows in p at once.
        const auto before = p->clone();
        std::unique_ptr<ParameterWidget> editor;
        // The list check has to come first: a ListedLabel is also a label and would otherwise get
        // the plain text editor.
        if (p->getModifyType() == Parameter::ValueList || p->getParameterKind() == Parameter::KindCompositionMap)
            editor = std::make_unique<WPCombo>(p, true, nullptr);
        else if (p->getParameterKind() == Parameter::KindValue)
            editor = std::make_unique<WPValue>(p, true, nullptr);
        else if (p->getParameterKind() == Parameter::KindLabel)
            editor = std::make_unique<WPLabel>(p, true, nullptr);
        else if (p->getParameterKind() == Parameter::KindDescription)
            editor = std::make_unique<WPDescription>(p, true, nullptr);
        else
            editor = std::make_unique<WPBool>(p, true, nullptr);
        // The spy can be attached only after construction, so it sees late signals. Writes made by
        // the constructor are caught by the comparison with the clone.
        QSignalSpy changes(editor.get(), &ParameterWidget::sigChange);
        // Lets queued events run, so that a change postponed to the event loop is noticed too.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Parameter::isEqual(before, p)) << editor->metaObject()->className();
        EXPECT_EQ(before->getShortContainDesc(), p->getShortContainDesc());
        EXPECT_EQ(changes.count(), 0);
    }
}
