// The parameter definition dialog on its own: its boxes and pages, the checks of Save, the result it
// builds, the value list, and the refusal to save a loaded parameter the boxes cannot show.
#include "panetestsupport.h"

#include "gui/toolbox/composition/parameter/dialogeditparameter.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "testsupport/modalanswerer.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using panetest::LogRecords;
using zoktest::ModalAnswerer;

namespace {

// The texts keep the order of the box, so a comparison checks the order of the entries as well as
// their presence.
QStringList itemTexts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

/// The widgets of the dialog's form, found by their object names.
struct Form
{
    // findChild searches the whole widget tree and gives nullptr if no object has both this name
    // and this type. The failed check names the widget, and the member then stays null.
    explicit Form(QWidget* dialog)
    {
// The member's name doubles as the object name, so each member must be spelled exactly like the
// widget in the form. EXPECT lets one run report all missing names, and the ASSERT macros cannot
// be used in a constructor anyway.
#define FIND(Type, name)                                                                                               \
    name = dialog->findChild<Type*>(QStringLiteral(#name));                                                            \
    EXPECT_TRUE(name) << #name
        FIND(QComboBox, comboBox_P_Kind);
        FIND(QComboBox, comboBox_P_Type);
        FIND(QComboBox, comboBoxEditKey);
        FIND(QComboBox, comboBox_V_metricPrefixes);
        FIND(QComboBox, comboBox_V_baseUnit);
        FIND(QStackedWidget, stackedWidgetNewParameter);
        FIND(QWidget, pageDescripton);
        FIND(QWidget, pageLabel);
        FIND(QWidget, pageValue);
        FIND(QWidget, pageBolean);
        FIND(QWidget, pageNotSupported);
        FIND(QWidget, widgetList);
        FIND(QRadioButton, radioButtonOwnerModel3d);
        FIND(QRadioButton, radioButtonOwnerElectric);
        FIND(QRadioButton, radioButtonOwnerAll);
        FIND(QRadioButton, radioButtonInheritedYes);
        FIND(QRadioButton, radioButtonInheritedNo);
        FIND(QRadioButton, radioButtonBoolNo);
        FIND(QRadioButton, radioButtonBoolYes);
        FIND(QToolButton, toolButtonValueDetails);
        FIND(QToolButton, toolButtonValueEmpty);
        FIND(QToolButton, toolButtonAddToList);
        FIND(QToolButton, toolButtonRemoveFromList);
        FIND(QToolButton, toolButtonAddEmptyToList);
        FIND(QSpinBox, spinBoxDecimals);
        FIND(QDoubleSpinBox, doubleSpinBox_V_min);
        FIND(QDoubleSpinBox, doubleSpinBox_V_max);
        FIND(QDoubleSpinBox, doubleSpinBox_V_value);
        FIND(QLabel, labelSuportedInfo);
        FIND(QGroupBox, groupBoxValue);
        FIND(QDialogButtonBox, buttonBox);
        FIND(QLineEdit, lineEdit_Label_Text);
        FIND(QPlainTextEdit, plainTextEdit_Descripton);
        FIND(QTreeWidget, treeWidgetList);
#undef FIND
    }

    // These pointers are borrowed: the dialog owns the widgets, so a Form must not be used after
    // its dialog is gone.
    QComboBox *comboBox_P_Kind, *comboBox_P_Type, *comboBoxEditKey, *comboBox_V_metricPrefixes, *comboBox_V_baseUnit;
    QStackedWidget* stackedWidgetNewParameter;
    QWidget *pageDescripton, *pageLabel, *pageValue, *pageBolean, *pageNotSupported, *widgetList;
    QRadioButton *radioButtonOwnerModel3d, *radioButtonOwnerElectric, *radioButtonOwnerAll, *radioButtonInheritedYes,
        *radioButtonInheritedNo, *radioButtonBoolNo, *radioButtonBoolYes;
    QToolButton *toolButtonValueDetails, *toolButtonValueEmpty, *toolButtonAddToList, *toolButtonRemoveFromList,
        *toolButtonAddEmptyToList;
    QSpinBox* spinBoxDecimals;
    QDoubleSpinBox *doubleSpinBox_V_min, *doubleSpinBox_V_max, *doubleSpinBox_V_value;
    QLabel* labelSuportedInfo;
    QGroupBox* groupBoxValue;
    QDialogButtonBox* buttonBox;
    QLineEdit* lineEdit_Label_Text;
    QPlainTextEdit* plainTextEdit_Descripton;
    QTreeWidget* treeWidgetList;
};

// Each test gets a fresh dialog, already shown, because isVisible() is false for children of a
// hidden window. TearDown runs before the members are destroyed, so deferred deletions are flushed
// while the dialog still exists.
class EditParameterDialog : public ::testing::Test
{
protected:
    void SetUp() override { dialog.show(); }
    void TearDown() override { panetest::flushDeletions(); }

    const Form* ui() const { return &form; }
    int page() const { return ui()->stackedWidgetNewParameter->currentIndex(); }

    // Sets the kind first and then the type, so a pair passes through the new kind with the old
    // type on its way. A text the box lacks gives -1 and clears the selection; a text that is
    // already current triggers no change.
    void choose(const QString& kind, const QString& type)
    {
        ui()->comboBox_P_Kind->setCurrentIndex(ui()->comboBox_P_Kind->findText(kind));
        ui()->comboBox_P_Type->setCurrentIndex(ui()->comboBox_P_Type->findText(type));
    }

    // Goes through the real button, so the checks and the closing of the dialog run as they do for
    // a user.
    void save() { ui()->buttonBox->button(QDialogButtonBox::Save)->click(); }
    void cancel() { ui()->buttonBox->button(QDialogButtonBox::Cancel)->click(); }

    /// The rows of the value list: their texts, and the index of the row marked as default (-1: none).
    QStringList listTexts() const
    {
        QStringList texts;
        for (int i = 0; i < ui()->treeWidgetList->topLevelItemCount(); ++i)
            texts << ui()->treeWidgetList->topLevelItem(i)->text(1);
        return texts;
    }
    // Column 0 of each row holds a radio button and column 1 the text. The default is the row
    // whose button is checked; a row without a button is passed over.
    int defaultRow() const
    {
        QTreeWidget* tree = ui()->treeWidgetList;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            auto* radio = qobject_cast<QRadioButton*>(tree->itemWidget(tree->topLevelItem(i), 0));
            if (radio && radio->isChecked())
                return i;
        }
        return -1;
    }

    // Members are built in the order of their declaration, so the dialog must stay above the form,
    // which searches it for widgets.
    DialogEditParameter dialog{nullptr, nullptr};
    Form form{&dialog};
};

} // namespace

// ---- form, kinds and types -----------------------------------------------------------------------

TEST_F(EditParameterDialog, aNewDialogOffersFourKindsAndThreeTypesAndShowsAnExchangeableLabel)
{
    EXPECT_EQ(itemTexts(ui()->comboBox_P_Kind), (QStringList{"Label", "Description", "Value", "Boolean"}));
    EXPECT_EQ(itemTexts(ui()->comboBox_P_Type), (QStringList{"Exchangeable", "Unlimited", "Constant"}));
    EXPECT_EQ(ui()->comboBox_P_Kind->currentText(), "Label");
    EXPECT_EQ(ui()->comboBox_P_Type->currentText(), "Exchangeable");
    EXPECT_EQ(ui()->stackedWidgetNewParameter->currentWidget(), ui()->pageLabel);
    EXPECT_TRUE(ui()->radioButtonOwnerAll->isChecked());
    EXPECT_TRUE(ui()->radioButtonInheritedNo->isChecked());
    EXPECT_FALSE(ui()->widgetList->isVisible());
    // The value details start hidden behind a right arrow and a click shows them.
    EXPECT_EQ(ui()->toolButtonValueDetails->arrowType(), Qt::RightArrow);
    // isHidden() asks for the widget's own flag. isVisible() would be of no use here, because the
    // label page is in front and the fields of the value page are not on screen either way.
    EXPECT_TRUE(ui()->doubleSpinBox_V_min->isHidden());
    ui()->toolButtonValueDetails->click();
    EXPECT_EQ(ui()->toolButtonValueDetails->arrowType(), Qt::DownArrow);
    EXPECT_FALSE(ui()->doubleSpinBox_V_min->isHidden());
    EXPECT_TRUE(dialog.isSupported());
    EXPECT_FALSE(dialog.isEdit());
    // There is no result until a Save has built one.
    EXPECT_FALSE(dialog.getParameter());
}

TEST_F(EditParameterDialog, eachPairOfKindAndTypeShowsItsPageOrTheRefusalInRed)
{
    struct Case
    {
        const char* kind;
        const char* type;
        QWidget* page;
        bool supported;
    };
    // In these cases the kind alone decides the page, except for the last pair: an exchangeable
    // description is refused and shows the page for unsupported pairs.
    const QList<Case> cases{
        {"Value", "Constant", ui()->pageValue, true},
        {"Description", "Unlimited", ui()->pageDescripton, true},
        {"Description", "Constant", ui()->pageDescripton, true},
        {"Boolean", "Exchangeable", ui()->pageBolean, true},
        {"Boolean", "Constant", ui()->pageBolean, true},
        {"Label", "Unlimited", ui()->pageLabel, true},
        {"Description", "Exchangeable", ui()->pageNotSupported, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " / " + c.type);
        choose(c.kind, c.type);
        EXPECT_EQ(ui()->stackedWidgetNewParameter->currentWidget(), c.page);
        EXPECT_EQ(dialog.isSupported(), c.supported);
        EXPECT_FALSE(ui()->widgetList->isVisible()) << "no offered pair has a value list";
    }
    // The refused pair comes last in the list, so it is still chosen here and the message can be
    // read after the loop.
    EXPECT_EQ(ui()->labelSuportedInfo->text(), "Parameter Description does not support the type Exchangeable");
    EXPECT_TRUE(ui()->labelSuportedInfo->styleSheet().contains("color: rgb(255, 0, 0);"));
}

TEST_F(EditParameterDialog, aDisabledKeyIsEnabledAndEmptiedByTheNextTypeChange)
{
    ui()->comboBoxEditKey->setEditText("power");
    // This mode locks what defines the parameter, namely key, kind, type, owner and inheritance,
    // and leaves its value open.
    dialog.setEditable(DialogEditParameter::CONTENT_ONLY);
    for (QWidget* w : std::initializer_list<QWidget*>{ui()->comboBoxEditKey, ui()->comboBox_P_Type,
                                                      ui()->comboBox_P_Kind, ui()->radioButtonOwnerAll,
                                                      ui()->radioButtonOwnerModel3d, ui()->radioButtonInheritedYes})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(ui()->groupBoxValue->isEnabled());

    // Disabling a combo box keeps the user out but does not stop setCurrentIndex, so the type
    // still changes. That change enables the key again and drops the text "power", so a caller
    // that needs both the lock and the key has to set them after choosing the type.
    ui()->comboBox_P_Type->setCurrentIndex(ui()->comboBox_P_Type->findText("Constant"));
    EXPECT_TRUE(ui()->comboBoxEditKey->isEnabled());
    EXPECT_EQ(ui()->comboBoxEditKey->currentText(), "");
    EXPECT_FALSE(ui()->comboBox_P_Kind->isEnabled()) << "only the key comes back";

    // The opposite mode: now the value group is locked.
    dialog.setEditable(DialogEditParameter::DEFINITION_ONLY);
    EXPECT_FALSE(ui()->groupBoxValue->isEnabled());
}

TEST_F(EditParameterDialog, setEmptyDisablesTheSixValueFieldsUntilReleased)
{
    choose("Value", "Constant");
    const QList<QWidget*> fields{ui()->spinBoxDecimals,           ui()->doubleSpinBox_V_min,
                                 ui()->doubleSpinBox_V_max,       ui()->doubleSpinBox_V_value,
                                 ui()->comboBox_V_metricPrefixes, ui()->comboBox_V_baseUnit};
    // The button stays down after a click, so the first click marks the value as empty and locks
    // the fields, and the second one releases them.
    ui()->toolButtonValueEmpty->click();
    for (QWidget* w : fields)
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    ui()->toolButtonValueEmpty->click();
    for (QWidget* w : fields)
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(EditParameterDialog, unitsAreAlphabeticalFromTheUndefinedOneAndPrefixesKeepTheirOrder)
{
    QStringList units = itemTexts(ui()->comboBox_V_baseUnit);
    QStringList sorted = units;
    // QString compares character codes here and ignores the rules of a language, so the dialog has
    // to fill the box in that same order. The size check after it catches units that were dropped.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(units, sorted);
    EXPECT_EQ(units.size(), PValue::getBaseUnitsTypes().size());
    EXPECT_EQ(ui()->comboBox_V_baseUnit->currentData().toInt(), int(PValue::Undefined));

    QStringList prefixes;
    // Unlike the units, the prefixes are compared in the order in which PValue lists them, so
    // sorting that box would fail the test. The selection starts at NoPrefix, shown as "(1)".
    for (const auto& prefix : PValue::getMetricPrefixesTypes())
        prefixes << prefix.first;
    EXPECT_EQ(itemTexts(ui()->comboBox_V_metricPrefixes), prefixes);
    EXPECT_EQ(ui()->comboBox_V_metricPrefixes->currentData().toInt(), int(PValue::NoPrefix));
    EXPECT_EQ(ui()->comboBox_V_metricPrefixes->currentText(), "(1)");
}

TEST_F(EditParameterDialog, namesOfValuesTheBoxesDoNotOfferAreEmpty)
{
    LogRecords log;
    // The number is cast to an owner the dialog does not know. It yields an empty name and one log
    // record instead of a wrong label.
    EXPECT_EQ(dialog.getOwnerNameByData(Parameter::Owner(7)), "");
    EXPECT_EQ(log.count(EMessage::INFO, "Brak obsługi typu"), 1);
    EXPECT_EQ(dialog.getOwnerNameByData(Parameter::OwnerElectricScheme), "Electric scheme");
    EXPECT_EQ(dialog.getKindNameByData(Parameter::KindCompositionMap), "");
    EXPECT_EQ(dialog.getKindNameByData(Parameter::KindBool), "Boolean");
    // These types exist for parameters but are not offered in the type box, so they have no name
    // to give.
    for (auto type : {Parameter::ValueList, Parameter::CombinationList, Parameter::MaterialCombinationList})
        EXPECT_EQ(dialog.getTypeNameByData(type), "");
    EXPECT_EQ(dialog.getTypeNameByData(Parameter::Unlimited), "Unlimited");
}

// ---- save ----------------------------------------------------------------------------------------

TEST_F(EditParameterDialog, saveBuildsANewParameterOfTheChosenKindFromTheForm)
{
    // The dialog reports its end through this signal: 1 means accepted and 0 rejected.
    QSignalSpy finished(&dialog, &QDialog::finished);

    choose("Label", "Constant");
    ui()->radioButtonOwnerElectric->setChecked(true);
    ui()->radioButtonInheritedYes->setChecked(true);
    ui()->comboBoxEditKey->setEditText("maker");
    ui()->lineEdit_Label_Text->setText("KORVAN");
    save();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.first().first().toInt(), 1);
    EXPECT_FALSE(dialog.isVisible());
    // The cast fails for another kind of parameter, so it also checks that Save built the class
    // that belongs to the chosen kind.
    auto label = std::dynamic_pointer_cast<PLabel>(dialog.getParameter());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getKey(), "maker");
    EXPECT_EQ(label->getLabelText(), "KORVAN");
    EXPECT_EQ(label->getModifyType(), Parameter::Constant);
    EXPECT_EQ(label->getOwner(), Parameter::OwnerElectricScheme);
    EXPECT_TRUE(label->isInherited());
    EXPECT_FALSE(label->isEmptyValue());

    // An empty text gives a label marked empty.
    dialog.clearWidgets();
    // The Save before closed the dialog, so each round clears the form and shows the dialog again.
    dialog.show();
    save();
    label = std::dynamic_pointer_cast<PLabel>(dialog.getParameter());
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->isEmptyValue());
    EXPECT_EQ(label->getKey(), "") << "an empty key passes";

    // A value is read in its prefix; "Set empty" marks it empty and keeps the number.
    dialog.clearWidgets();
    dialog.show();
    choose("Value", "Unlimited");
    ui()->comboBoxEditKey->setEditText("current");
    // Unit and prefix are found by their item data, so the test does not depend on the texts in
    // the boxes.
    ui()->comboBox_V_baseUnit->setCurrentIndex(ui()->comboBox_V_baseUnit->findData(int(PValue::ElectricCurrent)));
    ui()->comboBox_V_metricPrefixes->setCurrentIndex(ui()->comboBox_V_metricPrefixes->findData(int(PValue::Milli)));
    ui()->doubleSpinBox_V_value->setValue(250);
    save();
    auto value = std::dynamic_pointer_cast<PValue>(dialog.getParameter());
    ASSERT_TRUE(value);
    // The number is taken in the chosen prefix: 250 milli is 250 / 1000 = 0.25 in the base unit.
    // The value is a float, so the comparison allows for rounding.
    EXPECT_FLOAT_EQ(value->getValueBase(), 0.25f);
    EXPECT_EQ(value->getBaseUnits(), PValue::ElectricCurrent);
    EXPECT_EQ(value->getMetricPrefixes(), PValue::Milli);
    EXPECT_FALSE(value->isEmptyValue());
    dialog.clearWidgets();
    dialog.show();
    // The kind is not chosen again here. clearWidgets leaves the kind box as it was, so this Save
    // still builds a PValue.
    ui()->toolButtonValueEmpty->setChecked(true);
    save();
    value = std::dynamic_pointer_cast<PValue>(dialog.getParameter());
    ASSERT_TRUE(value);
    EXPECT_TRUE(value->isEmptyValue());

    dialog.clearWidgets();
    dialog.show();
    choose("Boolean", "Exchangeable");
    // No is checked explicitly, so the result must follow the radio buttons and not a fixed
    // default.
    ui()->radioButtonBoolNo->setChecked(true);
    save();
    auto yesNo = std::dynamic_pointer_cast<PBool>(dialog.getParameter());
    ASSERT_TRUE(yesNo);
    EXPECT_FALSE(yesNo->getValue());

    dialog.clearWidgets();
    dialog.show();
    choose("Description", "Unlimited");
    ui()->plainTextEdit_Descripton->setPlainText("two\nlines");
    save();
    auto text = std::dynamic_pointer_cast<PDescripton>(dialog.getParameter());
    ASSERT_TRUE(text);
    // The line break has to survive, as a description may run over several lines.
    EXPECT_EQ(text->getDescripton(), "two\nlines");
}

TEST_F(EditParameterDialog, cancelAndAnUnsupportedPairEndWithoutResult)
{
    QSignalSpy finished(&dialog, &QDialog::finished);
    ui()->lineEdit_Label_Text->setText("text");
    cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.last().first().toInt(), 0);
    EXPECT_FALSE(dialog.getParameter());

    dialog.show();
    save();
    ASSERT_TRUE(dialog.getParameter());
    // The result of the Save is still held when the dialog opens again. Cancel has to clear it, or
    // the caller would take the old parameter for a new one.
    dialog.show();
    cancel();
    EXPECT_FALSE(dialog.getParameter()) << "Cancel empties an earlier result";

    dialog.show();
    choose("Description", "Exchangeable");
    save();
    // The four ends are Cancel, Save, Cancel and Save. The last one reports 1 although nothing was
    // built, so a caller must check getParameter() for null even after an accepted dialog.
    ASSERT_EQ(finished.size(), 4);
    EXPECT_EQ(finished.last().first().toInt(), 1);
    EXPECT_FALSE(dialog.getParameter());
}

TEST_F(EditParameterDialog, aKeyUsedByAnotherParameterKeepsTheDialogOpenWhileEditingItPasses)
{
    auto power = std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, "power", "5 kW");
    // The manager tells the dialog which keys are taken. Without one, as in the other tests, there
    // is nothing to compare with.
    auto manager = std::make_shared<ParameterModifyListManager>(ParameterList{power});
    dialog.setModifyListManager(manager);
    QSignalSpy finished(&dialog, &QDialog::finished);

    // The error box is modal and blocks save() until someone presses Ok, so the answerer must be
    // in place before the call.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));
    ui()->comboBoxEditKey->setEditText("power");
    save();
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, "Error");
    EXPECT_EQ(answerer.seen.first().text, "Key parameter: power already exists");
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.getParameter());

    // Keys compare case-sensitively.
    ui()->comboBoxEditKey->setEditText("Power");
    save();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_TRUE(dialog.getParameter());

    // The manager still holds "power", but as the parameter being edited, so its own key does not
    // count as a duplicate. The original stays available through getEditedParameter, which lets
    // the caller replace it by the new object.
    dialog.editParameter(power);
    dialog.show();
    save();
    EXPECT_EQ(finished.size(), 2);
    auto again = std::dynamic_pointer_cast<PLabel>(dialog.getParameter());
    ASSERT_TRUE(again);
    EXPECT_NE(again, power) << "the result is always a new parameter";
    EXPECT_EQ(again->getKey(), "power");
    EXPECT_EQ(again->getLabelText(), "5 kW");
    EXPECT_EQ(dialog.getEditedParameter(), power);
    EXPECT_EQ(answerer.seen.size(), 1);
}

TEST_F(EditParameterDialog, aLoadedYesNoOfFalseChecksNo)
{
    // Yes is checked beforehand, so loading false has to switch the buttons actively; leaving them
    // alone would fail.
    ui()->radioButtonBoolYes->setChecked(true);
    dialog.editParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, true, "fused", false));
    EXPECT_TRUE(dialog.isEdit());
    EXPECT_TRUE(ui()->radioButtonBoolNo->isChecked());
    EXPECT_FALSE(ui()->radioButtonBoolYes->isChecked());
    EXPECT_EQ(ui()->stackedWidgetNewParameter->currentWidget(), ui()->pageBolean);
    EXPECT_EQ(ui()->comboBox_P_Type->currentText(), "Constant");
    EXPECT_TRUE(ui()->radioButtonOwnerModel3d->isChecked());
    EXPECT_TRUE(ui()->radioButtonInheritedYes->isChecked());
    EXPECT_EQ(ui()->comboBoxEditKey->currentText(), "fused");
}

TEST_F(EditParameterDialog, aLoadedValueFillsTheFieldsInItsOwnPrefix)
{
    // The field has to show 2.5, the number in kilo, and not 2500, the number in the base unit.
    auto value = std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, "power", 2.5f,
                                          PValue::Power, PValue::Kilo, true);
    value->setDecimals(3);
    value->setMin(-4);
    value->setMax(40);
    // The empty mark does not remove the number: the field still shows 2.5 while the button is
    // down. Saving must bring back both, so the result equals the loaded value.
    value->setEmptyValue(true);
    dialog.editParameter(value);
    EXPECT_EQ(ui()->spinBoxDecimals->value(), 3);
    EXPECT_DOUBLE_EQ(ui()->doubleSpinBox_V_value->value(), 2.5);
    EXPECT_DOUBLE_EQ(ui()->doubleSpinBox_V_min->value(), -4);
    EXPECT_DOUBLE_EQ(ui()->doubleSpinBox_V_max->value(), 40);
    EXPECT_EQ(ui()->comboBox_V_baseUnit->currentData().toInt(), int(PValue::Power));
    EXPECT_EQ(ui()->comboBox_V_metricPrefixes->currentData().toInt(), int(PValue::Kilo));
    EXPECT_TRUE(ui()->toolButtonValueEmpty->isChecked());
    dialog.show();
    save();
    auto saved = std::dynamic_pointer_cast<PValue>(dialog.getParameter());
    ASSERT_TRUE(saved);
    EXPECT_TRUE(*saved == *value);
    EXPECT_EQ(saved->getDecimals(), 3);
}

// A loaded parameter of a kind or modify type the boxes do not offer would be saved as a label or a
// constant and lose its combinations or its value list.
TEST_F(EditParameterDialog, saveOfALoadedKindOrTypeTheBoxesLackIsRefusedUntilBothArePicked)
{
    auto map = std::make_shared<PCompositionMap>(Parameter::Constant, Parameter::OwnerAll, false,
                                                 "internalCompositionVisibility");
    map->addCombination("door", QList<int>{1, 2});
    map->addCombination("no door", QList<int>{3});
    map->setCurrentCombinationName("no door");
    // The two parameters fail in different boxes. The map has an offered type, Constant, but a
    // kind that is not in the box; the label has an offered kind but the type ValueList, which is
    // missing.
    auto listed = std::make_shared<PLabel>(Parameter::ValueList, Parameter::OwnerAll, false, "colour", "red");

    // The list type is written out because the two pointers have different types, and each has to
    // be converted to a pointer to Parameter.
    for (const std::shared_ptr<Parameter>& loaded : std::initializer_list<std::shared_ptr<Parameter>>{map, listed}) {
        SCOPED_TRACE(loaded->getKey().toStdString());
        QSignalSpy finished(&dialog, &QDialog::finished);
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));
        dialog.editParameter(loaded);
        // Loading already warns once. The box that has no match is left at -1 rather than at some
        // other entry, and that is what Save can recognise later.
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().title, "Warning");
        EXPECT_EQ(answerer.seen.first().text, "Unknown parameter kind or modify type");
        const bool kindMissing = loaded == map;
        EXPECT_EQ(ui()->comboBox_P_Kind->currentIndex() < 0, kindMissing);
        EXPECT_EQ(ui()->comboBox_P_Type->currentIndex() < 0, !kindMissing);

        dialog.show();
        // Save warns a second time, keeps the dialog open and leaves no result, so a caller cannot
        // replace the loaded parameter by a poorer one.
        save();
        ASSERT_EQ(answerer.seen.size(), 2);
        EXPECT_EQ(answerer.seen.last().text, "Unknown parameter kind or modify type");
        EXPECT_TRUE(finished.isEmpty());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.getParameter());

        // Picked explicitly, both boxes let Save build the chosen parameter.
        choose("Label", "Unlimited");
        save();
        // The spy was made inside the loop, so it counts this round alone: the refused Save added
        // nothing and this one is the first end.
        ASSERT_EQ(finished.size(), 1);
        ASSERT_TRUE(dialog.getParameter());
        EXPECT_EQ(dialog.getParameter()->getParameterKind(), Parameter::KindLabel);
        EXPECT_EQ(dialog.getParameter()->getModifyType(), Parameter::Unlimited);
        EXPECT_EQ(answerer.seen.size(), 2);
    }
    // The loaded combinations were listed with the current one as default.
    EXPECT_EQ(map->getCurrentCombination(), "no door") << "the loaded parameter is never changed";
}

TEST_F(EditParameterDialog, aLoadedCombinationMapListsItsCombinationsWithTheCurrentAsDefault)
{
    auto map = std::make_shared<PCompositionMap>(Parameter::Constant, Parameter::OwnerAll, false, "visibility");
    map->addCombination("door", QList<int>{1, 2});
    map->addCombination("no door", QList<int>{3});
    map->setCurrentCombinationName("no door");
    // Loading this kind brings up the warning box, so someone has to answer it or the test would
    // hang in editParameter.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));
    dialog.editParameter(map);
    // Each row shows the name and the numbers of a combination. "no door" is the current one and
    // stands second, so row 1 carries the mark.
    EXPECT_EQ(listTexts(), (QStringList{"door: 1, 2", "no door: 3"}));
    EXPECT_EQ(defaultRow(), 1);
}

// ---- value list ----------------------------------------------------------------------------------

TEST_F(EditParameterDialog, theValueListKeepsOneRowPerTextAndMovesTheDefaultOnRemoval)
{
    LogRecords log;
    // None of the pairs the boxes offer opens the list, so the test opens it directly.
    dialog.setEnableList(true);
    EXPECT_TRUE(ui()->widgetList->isVisible());

    ui()->lineEdit_Label_Text->setText("red");
    ui()->toolButtonAddToList->click();
    // The same text again is refused and logged, so the list still has one row.
    ui()->toolButtonAddToList->click();
    EXPECT_EQ(listTexts(), QStringList{"red"});
    EXPECT_EQ(log.count(EMessage::INFO, "Próba dodania tej samej wartości"), 1);
    EXPECT_EQ(defaultRow(), 0) << "the first row of an empty list is the default";

    ui()->lineEdit_Label_Text->setText("green");
    ui()->toolButtonAddToList->click();
    // The line edit still says "green", but the empty button ignores it and adds a row without
    // text.
    ui()->toolButtonAddEmptyToList->click();
    ui()->lineEdit_Label_Text->setText("blue");
    ui()->toolButtonAddToList->click();
    EXPECT_EQ(listTexts(), (QStringList{"red", "green", "", "blue"}));
    EXPECT_EQ(defaultRow(), 0);
    // Each row carries its parameter as user data in column 1. The blank text alone would not show
    // that the entry is marked empty.
    auto entry = ui()->treeWidgetList->topLevelItem(2)->data(1, Qt::UserRole).value<std::shared_ptr<Parameter>>();
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->isEmptyValue());

    // Removing the default: the first empty entry takes over.
    ui()->treeWidgetList->topLevelItem(0)->setSelected(true);
    // With red gone, the rows are green, the empty one and blue. The default goes to row 1, the
    // empty entry, and not to row 0.
    ui()->toolButtonRemoveFromList->click();
    EXPECT_EQ(listTexts(), (QStringList{"green", "", "blue"}));
    EXPECT_EQ(defaultRow(), 1);

    // Without an empty entry, the first row; even when the default was not removed.
    ui()->treeWidgetList->clearSelection();
    // Removal works on the selected rows, so the selection is cleared first and then holds just
    // the empty row.
    ui()->treeWidgetList->topLevelItem(1)->setSelected(true);
    ui()->toolButtonRemoveFromList->click();
    EXPECT_EQ(listTexts(), (QStringList{"green", "blue"}));
    EXPECT_EQ(defaultRow(), 0);
    auto* blue =
        qobject_cast<QRadioButton*>(ui()->treeWidgetList->itemWidget(ui()->treeWidgetList->topLevelItem(1), 0));
    ASSERT_TRUE(blue);
    blue->setChecked(true);
    ui()->treeWidgetList->clearSelection();
    // Nothing is selected, so no row goes. The default is still worked out again and moves from
    // blue back to row 0.
    ui()->toolButtonRemoveFromList->click();
    EXPECT_EQ(defaultRow(), 0);
    // The button group must hold one button per row; a button left behind by a removed row would
    // raise this number above 2.
    EXPECT_EQ(dialog.getDefaultValueGroup()->buttons().size(), 2);

    for (int left = 2; left > 0; --left) {
        // The rows below move up after each removal, so row 0 is the right one each time. With the
        // last row gone there is no default, and the group has to be empty too.
        ui()->treeWidgetList->topLevelItem(0)->setSelected(true);
        ui()->toolButtonRemoveFromList->click();
    }
    EXPECT_TRUE(listTexts().isEmpty());
    EXPECT_EQ(defaultRow(), -1);
    EXPECT_TRUE(dialog.getDefaultValueGroup()->buttons().isEmpty());
}

TEST_F(EditParameterDialog, valueEntriesAreListedWithTheirUnitAndKindsWithoutEntriesThrow)
{
    dialog.setEnableList(true);
    choose("Value", "Unlimited");
    // Changing kind or type closes the list again, so it has to be opened a second time.
    dialog.setEnableList(true);
    ui()->comboBox_V_baseUnit->setCurrentIndex(ui()->comboBox_V_baseUnit->findData(int(PValue::Voltage)));
    ui()->doubleSpinBox_V_value->setValue(230);
    ui()->toolButtonAddToList->click();
    ASSERT_EQ(listTexts().size(), 1);
    // The expected text comes from an equal parameter and not from a fixed string, so the test
    // requires the list to use getShortContainDesc and stays valid if its format changes.
    EXPECT_EQ(listTexts().first(),
              PValue(Parameter::Unlimited, Parameter::OwnerAll, false, "", 230, PValue::Voltage, PValue::NoPrefix, true)
                  .getShortContainDesc());

    struct Case
    {
        const char* kind;
        const char* text;
    };
    for (const Case& c :
         {Case{"Description", "Not implemented for description"}, Case{"Boolean", "Not implemented for bool"}}) {
        SCOPED_TRACE(c.kind);
        choose(c.kind, "Constant");
        dialog.setEnableList(true);
        for (QToolButton* button : {ui()->toolButtonAddToList, ui()->toolButtonAddEmptyToList}) {
            try {
                // The slots are called directly by name so that the exception comes straight back
                // to this try block. A click would send it through Qt's signal and event handling,
                // which does not support exceptions.
                QMetaObject::invokeMethod(&dialog,
                                          button == ui()->toolButtonAddToList ? "on_toolButtonAddToList_clicked"
                                                                              : "on_toolButtonAddEmptyToList_clicked",
                                          Qt::DirectConnection);
                // ADD_FAILURE lets the loop go on to the other button and kind, where FAIL would
                // leave the test.
                ADD_FAILURE() << "no exception";
            } catch (const BaseException& e) {
                EXPECT_EQ(e.getMessage(), c.text);
                EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
                EXPECT_EQ(e.getType(), 0x4000000);
                EXPECT_EQ(e.getSubcode(), 0);
            }
            // The exception must come before a row is added. The 230 volt entry is gone as well,
            // so the list starts empty after a change of kind.
            EXPECT_TRUE(listTexts().isEmpty());
        }
    }
}
