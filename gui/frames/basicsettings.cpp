/*
 * Shows the application settings as pages of widgets and collects edits in a map, changes, until
 * Apply writes them to the Settings store. Loading passes stored values through readSetting, which
 * falls back to the built-in default when the stored kind is wrong; a widget's slot turns its new
 * state back into the stored type and hands it to addChange. Cancel drops the map by closing, and
 * restoring defaults works on the store directly. Slots connected by name already run while the
 * pages load, those connected in connectButtonGroups do not, so the constructor's order matters.
 */
#include "gui/frames/basicsettings.h"

#include "ui_basicsettings.h"

#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/x/designer/lineedit.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/settingsdefaults.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QtMath>

#include <cmath>

namespace {

using ButtonItems = QList<QPair<QAbstractButton*, int>>;

const QString bondsKey = QStringLiteral("Library/Bonds type file path");
const QString libraryDirKey = QStringLiteral("Library/Data base dir");
const QString accelerationKey = QStringLiteral("Sheets/Hardware acceleration");
const QString fontKey = QStringLiteral("Project/Default font");
const QString unitKey = QStringLiteral("Project/Units of length");

// Tells the application's own value classes, which readSetting tests by type id or conversion,
// apart from plain bool, text, int and colour. The ids of declared types are given out at run
// time, so they are compared instead of used as case labels.
bool isTypedKind(int type)
{
    return type == qMetaTypeId<TypeInt>() || type == qMetaTypeId<TypeDouble>() ||
           type == qMetaTypeId<SelectionList>() || type == qMetaTypeId<VariantSelectionList>() ||
           type == qMetaTypeId<Unit>();
}

// The INI store gives booleans back as text; anything but a clear yes or no is another kind.
bool holdsBool(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() == 0 || value.toLongLong() == 1;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        // Case and outer spaces do not matter: " TRUE " passes, while "yes" and an empty text do
        // not. readBool has to understand the same spellings.
        const QString text = value.toString().trimmed().toLower();
        return text == QLatin1String("true") || text == QLatin1String("false") || text == QLatin1String("1") ||
               text == QLatin1String("0");
    }
    default:
        return false;
    }
}

// Numbers count as text because QVariant converts them to a string, as for a name made up of
// digits. An empty string passes too; an invalid variant, a list or a map does not.
bool holdsText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// The smallest percent a box of that many decimals can show without going below the stored minimum.
double percentMinimum(float min, float max, int decimals)
{
    if (max == 0.0f)
        return 0.0;
    const double percent = double(min / max) * 100.0;
    const double scale = std::pow(10.0, decimals);
    // Rounding goes up: a minimum of 1 out of 300 with one decimal is 0.333 percent and gives 0.4.
    // The 1e-4 absorbs single-precision noise: 0.15 of 1 comes to 15.0000006 percent and would
    // otherwise become 16 in a box without decimals.
    return std::ceil(percent * scale - 1e-4) / scale;
}

// The quotient is formed in single precision and then widened, so 0.35 of 0.5 gives about 70. A
// zero maximum gives 0 instead of a division by zero. recordPercent is the way back.
double percentOf(float value, float max)
{
    return max == 0.0f ? 0.0 : double(value / max) * 100.0;
}

// A whole-number box shows the nearest percent: 0.7 of 1 comes out of single precision as 69.99...
int wholePercentOf(float value, float max)
{
    // Truncation in place of qRound would show that value as 69 and, once recorded, lower the
    // setting by one percent.
    return qRound(percentOf(value, max));
}

} // namespace

// Builds the form in an order that matters: the widgets, then the values, then the connections
// made by hand, and at the end restartKeys. Signals of the button groups and of the combo boxes
// connected by hand therefore reach no slot while the values are being loaded.
BasicSettings::BasicSettings(QWidget* parent) : QWidget(parent), ui(new Ui::BasicSettings)
{
    // The page slots are connected by name from here on, so loading below records what it shows.
    ui->setupUi(this);

    {
        // Narrowing the list moves its current entry; that is no choice of the user.
        const QSignalBlocker blocker(ui->fontComboBoxProDefaultFont);
        System::filterAllowedFonts(ui->fontComboBoxProDefaultFont);
    }

    // The label's text is escaped before it goes into the markup, since a less-than sign or an
    // ampersand in a translation would otherwise be read as HTML.
    ui->labelRestartInfo->setText(
        QStringLiteral(
            "<html><head/><body><p><span style=\" font-weight:600; color:#ff0202;\">%1</span></p></body></html>")
            .arg(ui->labelRestartInfo->text().toHtmlEscaped()));

    lineEditFilter = new LineEditClear(this, true);
    lineEditFilter->disableSearchModes();
    lineEditFilter->setPlaceholderText(tr("Filter"));
    ui->verticalLayout_2->insertWidget(0, lineEditFilter);
    connect(lineEditFilter, &QLineEdit::textChanged, this, &BasicSettings::onLineEditFilterTextChanged);

    // Closing deletes the form, so it has to live on the heap, and a pointer to it is no longer
    // valid after Apply, Cancel or a restore has closed it.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->splitter->setStretchFactor(1, 40);
    // The page list is as wide as its longest name; the pages take the rest.
    ui->listWidget->setMinimumWidth(ui->listWidget->sizeHintForColumn(0) + 2 * ui->listWidget->frameWidth() +
                                    style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    ui->splitter->setSizes({ui->listWidget->minimumWidth(), width()});
    // A page taller than its view scrolls: the group of search places never shrinks below its boxes.
    ui->groupBoxLibSearchIn->setMinimumHeight(
        qMax(ui->groupBoxLibSearchIn->minimumHeight(), ui->groupBoxLibSearchIn->minimumSizeHint().height()));

    // Has to run before connectButtonGroups: filling a combo box selects its first row by itself,
    // and a connected slot would take that for a choice and record it.
    loadCurrentSettings();

    // Connected before row 0 is chosen below, so that this first selection also sets the title and
    // the page.
    connect(ui->listWidget, &QListWidget::currentRowChanged, this, &BasicSettings::currentRowChanged);
    // Pages other than the first are told to ignore their size, otherwise the stack would ask for
    // the room of its largest page; currentRowChanged gives the shown page its size back.
    for (int row = 1; row < ui->stackedWidget->count(); ++row)
        ui->stackedWidget->widget(row)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->listWidget->setCurrentRow(0);

    // Never offered to the user; their keys keep the values loaded above.
    ui->checkBoxLibResoultGrouping->hide();
    ui->checkBoxLibUsePriorities->hide();
    ui->labelLibIndentationValue->hide();
    ui->spinBoxLibTreeIndentation->hide();

    connectButtonGroups();

    // Loading may have recorded restart keys with the values they already have.
    ui->labelRestartInfo->hide();
    // Filled after loading: addChange compares keys with this list, and as long as it is empty no
    // recorded value can show the restart notice. From here on an edit of one of these keys does.
    restartKeys = QStringList{QStringLiteral("Environment/Language"),
                              QStringLiteral("Designer3D/Shading"),
                              QStringLiteral("Designer3D/Display outlines"),
                              QStringLiteral("Designer3D/Quality"),
                              QStringLiteral("Sessions/Use session system"),
                              QStringLiteral("Sessions/Auto save delay"),
                              bondsKey,
                              libraryDirKey};
}

BasicSettings::~BasicSettings()
{
    delete ui;
}

bool BasicSettings::isRestoreDefault()
{
    return false;
}

// Connects the slots whose names do not fit the on_object_signal pattern that setupUi looks for; a
// new button group or combo box of this kind needs its own connect here. It has to be called once,
// as a second call would run the slots twice per signal.
void BasicSettings::connectButtonGroups()
{
    // buttonReleased comes from clicking a button and not from setChecked, so checking a button in
    // code records nothing. QOverload picks the form that passes the button, which the slots look
    // up in their item pairs.
    const auto released = QOverload<QAbstractButton*>::of(&QButtonGroup::buttonReleased);
    connect(ui->buttonGroupLibElementsByName, released, this, &BasicSettings::onbuttonGroupLibElementByNameReleased);
    connect(ui->buttonGroupLibElideMode, released, this, &BasicSettings::onbuttonGroupLibElideMode);
    connect(ui->buttonGroupLibSampleSolutionsSource, released, this,
            &BasicSettings::onbuttonGroupLibSampleSolutionsSourceReleased);
    connect(ui->buttonGroupIntLanguage, released, this, &BasicSettings::onbuttonGroupIntLanguage);
    connect(ui->buttonGroupIntZoomStyle, released, this, &BasicSettings::onbuttonGroupIntZoomStyle);
    connect(ui->buttonGroupIntCreatingNewToolboxTab, released, this,
            &BasicSettings::onbuttonGroupIntCreatingNewToolboxTab);
    connect(ui->buttonGroupIntWindowToolbarsStyle, released, this, &BasicSettings::onbuttonGroupIntWindowToolbarsStyle);
    connect(ui->buttonGroupIntWindowDesignerTabPosition, released, this,
            &BasicSettings::onbuttonGroupIntWindowDesignerTabPosition);
    connect(ui->buttonGroupProUnitsOfLength, released, this, &BasicSettings::onbuttonGroupProUnitsOfLength);
    connect(ui->buttonGroupProRenamingProjectWhenSaving, released, this,
            &BasicSettings::onbuttonGroupProRenamingProjectWhenSaving);
    connect(ui->buttonGroupProExchangeCompositionMode, released, this,
            &BasicSettings::onbuttonGroupProExchangeCompositionMode);
    connect(ui->buttonGroupSysUpdateFrequencyUpdateCheck, released, this,
            &BasicSettings::onbuttonGroupSysUpdateFrequencyUpdateCheck);
    connect(ui->buttonGroupSysErrorsSendingReports, released, this,
            &BasicSettings::onbuttonGroupSysErrorsSendingReports);
    connect(ui->buttonGroup3DShading, released, this, &BasicSettings::onbuttonGroup3DShading);

    // Unlike buttonReleased, currentIndexChanged also follows a change made in code, so these
    // connections have to come after loadDesigner3DPage has filled the boxes.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui->comboBox3DBackgroundStyle, indexChanged, this, &BasicSettings::onComboBox3DBackgroundStyleChanged);
    connect(ui->comboBox3DBackgroundGradientFillMethod, indexChanged, this,
            &BasicSettings::on3DBackgroundGradientFillMethodChanged);
    connect(ui->comboBox3DBackgroundImageFillMethod, indexChanged, this,
            &BasicSettings::on3DBackgroundImageFillMethodChanged);
    connect(ui->comboBox3DGroupElectric, indexChanged, this, &BasicSettings::onComboBox3DGroupElectric);
    connect(ui->comboBox3DSetElectricSymbol, indexChanged, this, &BasicSettings::onComboBox3DSetElectricSymbol);
    connect(ui->pushButton3DBackgroundFirstColor, &ColorButton::signalColorChange, this,
            &BasicSettings::on3DBackgroundFirstColorChanged);
    connect(ui->pushButton3DBackgroundSecColor, &ColorButton::signalColorChange, this,
            &BasicSettings::on3DBackgroundSecColorChanged);
    // textEdited reports typing but not setText, which is why loading records no path and
    // on3DBackgroundImageBtnClicked has to record its choice itself.
    connect(ui->lineEdit3DBacgroundImagePath, &QLineEdit::textEdited, this, &BasicSettings::on3DBackgroundImageChanged);
    connect(ui->toolButton3dBackgroundOpenPath, &QToolButton::clicked, this,
            &BasicSettings::on3DBackgroundImageBtnClicked);
    // The scheme colour buttons share one slot without an argument: it does not matter which of
    // them changed, as the colours are recorded together.
    for (const auto& button : schemeColorButtons())
        connect(button.first, &ColorButton::signalColorChange, this, &BasicSettings::onPushButtonEleColorChange);
}

// ---- reading and recording

QVariant BasicSettings::readSetting(const QString& key) const
{
    // The type of the built-in default decides what counts as usable for this key. A value of
    // another kind is replaced by that default for this reading, and the store itself is left as
    // it is.
    const QVariant value = Settings::getInstance()->getValue(key);
    const QVariant builtIn = SettingsDefaults::builtInValue(key);
    // Without a default there is nothing to compare with, so the value goes out as found and may
    // even be invalid.
    if (!builtIn.isValid())
        return value;
    const int kind = builtIn.userType();
    bool usable = false;
    if (isTypedKind(kind))
        usable = value.userType() == kind || value.canConvert(kind);
    else if (kind == QMetaType::Bool)
        usable = holdsBool(value);
    else if (kind == QMetaType::QString)
        usable = holdsText(value);
    else if (kind == QMetaType::Int) {
        // An INI store returns numbers as text, so the text is parsed: " 12 " passes, "12.5" and
        // "abc" fail. A value already held as an int needs no parsing.
        bool ok = false;
        value.toString().trimmed().toInt(&ok);
        usable = ok || value.userType() == QMetaType::Int;
    } else if (kind == QMetaType::QColor)
        usable = value.value<QColor>().isValid();
    else
        usable = value.userType() == kind || value.canConvert(kind);
    if (usable)
        return value;
    // The log names the key but not the value. Since nothing is written back, the message can come
    // again on later readings of the same key until a usable value is saved.
    ZOK_LOG(EMessage::WARN,
            QStringLiteral("Wartość ustawienia innego rodzaju niż oczekiwany, użyto wartości domyślnej; klucz: ") +
                key);
    return builtIn;
}

// Reads what holdsBool lets through: a real bool directly, a number or text by its spelling, so 1,
// "1" and "True" give true and 0 gives false. For a key without a built-in default no such test
// has run, and whatever is not one of these spellings reads as false.
bool BasicSettings::readBool(const QString& key) const
{
    const QVariant value = readSetting(key);
    if (value.userType() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("true") || text == QLatin1String("1");
}

// Collects edits without touching the store; a second edit of a key replaces the first, so Apply
// writes the last value of each key.
void BasicSettings::addChange(const QString& key, const QVariant& value)
{
    changes.insert(key, value);
    // Once the notice is on screen it stays: without this test the next ordinary key would hide it
    // again, although the earlier one still waits for a restart.
    if (!ui->labelRestartInfo->isVisible())
        ui->labelRestartInfo->setVisible(restartKeys.contains(key));
}

// Checks the button whose item number equals the stored current item and returns true; language
// item 42, for instance, checks the German button. With no match the group is left without a
// checked button, so the page does not claim a choice that is not stored, and false is returned.
bool BasicSettings::loadChoice(const QString& key, const ButtonItems& buttons, const QString& missing)
{
    const int current = readSetting(key).value<SelectionList>().getCurrent();
    for (const auto& button : buttons) {
        if (button.second == current) {
            button.first->setChecked(true);
            return true;
        }
    }
    // An exclusive group cannot be emptied by unchecking its checked button.
    if (QButtonGroup* group = buttons.isEmpty() ? nullptr : buttons.first().first->group()) {
        group->setExclusive(false);
        for (const auto& button : buttons)
            button.first->setChecked(false);
        // Exclusive mode has to come back, otherwise the user could check several radio buttons of
        // the group at once.
        group->setExclusive(true);
    }
    if (!missing.isEmpty())
        ZOK_LOG(EMessage::ERR, missing);
    return false;
}

// Starts from the saved list and changes its current item, so the list's other data is kept. The
// button is looked up in the same pairs that loadChoice uses, which keeps reading and writing in
// step; a button outside the pairs records the saved item again.
void BasicSettings::recordChoice(const QString& key, const ButtonItems& buttons, QAbstractButton* button)
{
    SelectionList list = readSetting(key).value<SelectionList>();
    for (const auto& item : buttons) {
        if (item.first == button) {
            list.setCurrent(item.second);
            break;
        }
    }
    addChange(key, QVariant::fromValue(list));
}

// The number is put into a copy of the saved TypeInt, so the minimum, maximum and scroll step that
// come with it are recorded along with the new value.
void BasicSettings::recordInt(const QString& key, int value)
{
    TypeInt typed = readSetting(key).value<TypeInt>();
    typed.setValue(value);
    addChange(key, QVariant::fromValue(typed));
}

void BasicSettings::recordDouble(const QString& key, double value)
{
    TypeDouble typed = readSetting(key).value<TypeDouble>();
    typed.setValue(float(value));
    addChange(key, QVariant::fromValue(typed));
}

// Undoes percentOf: the shown percent is multiplied by the maximum and divided by 100, so 40 with
// a maximum of 0.5 is stored as 0.2.
void BasicSettings::recordPercent(const QString& key, double shown, bool wideProduct)
{
    TypeDouble typed = readSetting(key).value<TypeDouble>();
    // wideProduct chooses whether the multiplication runs in double or is rounded to single
    // precision first, which can change the last digits of the stored float.
    const double product = wideProduct ? double(typed.getMax()) * shown : double(typed.getMax() * float(shown));
    typed.setValue(float(product / 100.0));
    addChange(key, QVariant::fromValue(typed));
}

// Takes the row of a combo box as the item number, so it fits boxes whose rows are added in the
// order of the item numbers, as the ask lists and the predefined styles are.
void BasicSettings::recordListItem(const QString& key, int index)
{
    SelectionList list = readSetting(key).value<SelectionList>();
    list.setCurrent(index);
    addChange(key, QVariant::fromValue(list));
}

// ---- number boxes

void BasicSettings::setSpinBoxValue(QDoubleSpinBox* box, const TypeDouble& value, bool percent)
{
    // The decimals come first because QDoubleSpinBox rounds its limits and value to them, and the
    // limits come before the value because setValue clamps to them. In another order a value with
    // three decimals could lose its last one.
    if (!percent) {
        box->setDecimals(value.getPrecision());
        box->setMinimum(value.getMin());
        box->setMaximum(value.getMax());
        box->setValue(value.getValue());
        box->setSingleStep(value.getScrollStep());
        return;
    }
    // Percent boxes show zero or one decimal: a precision of 0 or 1 is taken over, a different
    // one, such as 3, becomes 1.
    const int decimals = value.getPrecision() == 0 || value.getPrecision() == 1 ? value.getPrecision() : 1;
    box->setDecimals(decimals);
    box->setMinimum(percentMinimum(value.getMin(), value.getMax(), decimals));
    box->setMaximum(100);
    // For a maximum of 0.5, a value of 0.35 shows as 70 and a scroll step of 0.05 as 10.
    box->setValue(percentOf(value.getValue(), value.getMax()));
    box->setSingleStep(percentOf(value.getScrollStep(), value.getMax()));
}

void BasicSettings::setSpinBoxValue(QDoubleSpinBox* box, const TypeInt& value, bool percent)
{
    box->setDecimals(0);
    if (!percent) {
        box->setMinimum(value.getMin());
        box->setMaximum(value.getMax());
        box->setValue(value.getValue());
        box->setSingleStep(value.getScrollStep());
        return;
    }
    const float max = float(value.getMax());
    // The limit is rounded up to a whole percent: a minimum of 1 with a maximum of 3 gives 34,
    // since 33 percent would stand for 0.99.
    box->setMinimum(percentMinimum(float(value.getMin()), max, 0));
    box->setMaximum(100);
    box->setValue(wholePercentOf(float(value.getValue()), max));
    box->setSingleStep(wholePercentOf(float(value.getScrollStep()), max));
}

// Shows a fractional setting in a whole-number box. Without percent the casts cut off the
// fraction, 2.7 becoming 2; with percent the value and step are rounded to the nearest whole
// number instead.
void BasicSettings::setSpinBoxValue(QSpinBox* box, const TypeDouble& value, bool percent)
{
    if (!percent) {
        box->setMinimum(int(value.getMin()));
        box->setMaximum(int(value.getMax()));
        box->setValue(int(value.getValue()));
        box->setSingleStep(int(value.getScrollStep()));
        return;
    }
    box->setMinimum(int(percentMinimum(value.getMin(), value.getMax(), 0)));
    box->setMaximum(100);
    box->setValue(wholePercentOf(value.getValue(), value.getMax()));
    box->setSingleStep(wholePercentOf(value.getScrollStep(), value.getMax()));
}

// The limits come before the value, as setValue clamps to the range in force: with the default
// maximum of 99 still set, 500 would be shown as 99.
void BasicSettings::setSpinBoxValue(QSpinBox* box, const TypeInt& value, bool percent)
{
    if (!percent) {
        box->setMinimum(value.getMin());
        box->setMaximum(value.getMax());
        box->setValue(value.getValue());
        box->setSingleStep(value.getScrollStep());
        return;
    }
    const float max = float(value.getMax());
    box->setMinimum(int(percentMinimum(float(value.getMin()), max, 0)));
    box->setMaximum(100);
    box->setValue(wholePercentOf(float(value.getValue()), max));
    box->setSingleStep(wholePercentOf(float(value.getScrollStep()), max));
}

// ---- the buttons of each choice, in page order, with their item numbers

ButtonItems BasicSettings::shadingButtons() const
{
    // The pairs serve loadChoice and recordChoice alike; the second number is what is stored, so
    // it must not be renumbered when buttons are moved on the page.
    return {{ui->radioButton3DShadingFlat, 0}, {ui->radioButton3DShadingSmooth, 1}};
}

ButtonItems BasicSettings::languageButtons() const
{
    // The numbers are not positions and leave gaps; a stored language without a button here, item
    // 1 for instance, checks none and is logged by loadChoice.
    return {{ui->radioButtonIntLanguageAuto, 0},      {ui->radioButtonIntLanguageEnglish, 31},
            {ui->radioButtonIntLanguageGerman, 42},   {ui->radioButtonIntLanguagePolish, 90},
            {ui->radioButtonIntLanguageRussian, 96},  {ui->radioButtonIntLanguageCroatian, 27},
            {ui->radioButtonIntLanguageSlovakia, 108}};
}

ButtonItems BasicSettings::zoomStyleButtons() const
{
    // These are the style numbers that Zoom2D::towardsCursor tests: 0 keeps the point under the
    // mouse in both directions, 1 when zooming in, 2 in neither. The page lists them in reverse.
    return {{ui->radioButtonIntMouseZoomInToCenterZoomOutToCenter, 2},
            {ui->radioButtonIntMouseZoomInToCursorZoomOutToCenter, 1},
            {ui->radioButtonIntMouseZoomInToCursorZoomOutToCursor, 0}};
}

ButtonItems BasicSettings::toolboxTabButtons() const
{
    return {{ui->radioButtonIntToolboxNewTabShowMessage, 0},
            {ui->radioButtonIntToolboxNewTabCancelPrevious, 1},
            {ui->radioButtonIntToolboxNewTabConfirmPrevious, 2}};
}

ButtonItems BasicSettings::toolbarsStyleButtons() const
{
    // The numbers agree with Qt::ToolButtonStyle, where text only is 1 and text beside the icon is
    // 2; the page shows these two the other way round.
    return {{ui->radioButtonIntWindowToolbarsStyleIconsOnly, 0},
            {ui->radioButtonIntWindowToolbarsStyleTextBesideIcon, 2},
            {ui->radioButtonIntWindowToolbarsStyleTextOnly, 1},
            {ui->radioButtonIntWindowToolbarsStyleTextUnderIcon, 3}};
}

ButtonItems BasicSettings::tabPositionButtons() const
{
    // A stored number other than 1 or 2, such as 0, has no button here and leaves both unchecked.
    return {{ui->radioButtonIntWindowDesignersTabPositionBelow, 1},
            {ui->radioButtonIntWindowDesignersTabPositionLeft, 2}};
}

ButtonItems BasicSettings::updateFrequencyButtons() const
{
    return {{ui->radioButtonSysUpdateCheckingNever, -1},
            {ui->radioButtonSysUpdateCheckingDay, 1},
            {ui->radioButtonSysUpdateCheckingWeek, 7},
            {ui->radioButtonSysUpdateCheckingMonth, 30}};
}

ButtonItems BasicSettings::sendingReportsButtons() const
{
    return {{ui->radioButtonSysErrorReportsAskBeforeSending, 0},
            {ui->radioButtonSysErrorReportsAutomaticallySending, 1}};
}

ButtonItems BasicSettings::elementByNameButtons() const
{
    return {{ui->radioButtonLibElementByCompositionName, 0}, {ui->radioButtonLibElementByCatalogNumber, 1}};
}

ButtonItems BasicSettings::sampleSourceButtons() const
{
    return {{ui->radioButtonLibSolutionsUndefined, 0},
            {ui->radioButtonLibSolutionsNetwork, 1},
            {ui->radioButtonLibSolutionsLocal, 2}};
}

ButtonItems BasicSettings::elideModeButtons() const
{
    return {{ui->radioButtonLibElideBeginning, 0}, {ui->radioButtonLibElideEnd, 1}, {ui->radioButtonLibElideMiddle, 2}};
}

ButtonItems BasicSettings::unitButtons() const
{
    // The numbers are Unit::UnitType values and the setting is a Unit, not a SelectionList, so
    // loadChoice and recordChoice do not fit; loadCurrentSettings and
    // onbuttonGroupProUnitsOfLength walk the pairs themselves.
    return {{ui->radioButtonProUnitmm, Unit::MILIMETER}, {ui->radioButtonProUnitcm, Unit::CENTIMETER},
            {ui->radioButtonProUnitdm, Unit::DECIMETER}, {ui->radioButtonProUnitm, Unit::METER},
            {ui->radioButtonProUnitkm, Unit::KILOMETER}, {ui->radioButtonProUnitinch, Unit::INCH}};
}

ButtonItems BasicSettings::renamingButtons() const
{
    return {{ui->radioButtonProRenamingAsk, 0},
            {ui->radioButtonProRenamingDisable, 2},
            {ui->radioButtonProRenamingEnable, 1}};
}

ButtonItems BasicSettings::exchangeModeButtons() const
{
    // Item 2 belongs to a button that loadCurrentSettings hides, so the user can pick 0 or 1.
    return {{ui->radioButtonProExchangeDisable, 0},
            {ui->radioButtonProExchangeEnableSingle, 1},
            {ui->radioButtonProExchangeEnableMulti, 2}};
}

// ---- loading

void BasicSettings::registerPageTexts(int row, QWidget* page, const QList<QWidget*>& excluded)
{
    // findChildren goes down through the nested widgets too. Leaving out a group box skips its own
    // title, but boxes inside it are still registered, as they are found in their own right.
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (excluded.contains(child))
            continue;
        if (auto* label = qobject_cast<QLabel*>(child))
            pageTexts.insert(row, label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            // Push buttons and tool buttons are left out, so a search finds options and not
            // captions such as those of browse buttons.
            if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
                pageTexts.insert(row, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(child))
            pageTexts.insert(row, group->title());
    }
}

// Fills the pages from the store. The row passed to registerPageTexts has to be the page's
// position in the list, where Interface is 0 and Libraries 1, not the order of loading here. The
// method must run once per form, since combo boxes get their items by addItems and would hold them
// twice after a second run.
void BasicSettings::loadCurrentSettings()
{
    // Libraries
    ui->lineEditLibBondsFilePath->setText(readSetting(bondsKey).toString());
    ui->lineEditLibDirPath->setText(readSetting(libraryDirKey).toString());
    loadChoice(QStringLiteral("Library/Sample solutions source"), sampleSourceButtons(),
               QStringLiteral("Brak obsługi Sample solutions source"));
    ui->checkBoxLibUsePriorities->setChecked(
        readBool(QStringLiteral("Library/Use of priorities when searching the library")));
    ui->checkBoxLibResoultGrouping->setChecked(readBool(QStringLiteral("Library/Group search results")));
    ui->checkBoxLibSortSearchResult->setChecked(readBool(QStringLiteral("Library/Sort results in alphabetical order")));
    ui->checkBoxLibSearchInNames->setChecked(readBool(QStringLiteral("Library/Search in name")));
    ui->checkBoxLibSearchInKeywords->setChecked(readBool(QStringLiteral("Library/Search in keywords")));
    ui->checkBoxLibSearchInSerialNumbers->setChecked(readBool(QStringLiteral("Library/Search in serial number")));
    ui->checkBoxLibShowHiddenCompositions->setChecked(readBool(QStringLiteral("Library/Show hidden composition")));
    ui->checkBoxLibShowHiddenLibraries->setChecked(readBool(QStringLiteral("Library/Show hidden library")));
    ui->checkBoxLibShowThumbnails->setChecked(readBool(QStringLiteral("Library/Show miniature")));
    ui->checkBoxLibShowErrorsInfo->setChecked(readBool(QStringLiteral("Library/Show information about errors")));
    loadChoice(QStringLiteral("Library/Display name of the composition according to"), elementByNameButtons(),
               QStringLiteral("Brak obsługi nazwy elementów biblioteki"));
    setSpinBoxValue(ui->spinBoxLibTreeIndentation,
                    readSetting(QStringLiteral("Library/Text tree indentation")).value<TypeInt>(), false);
    loadChoice(QStringLiteral("Library/Text tree elide mode"), elideModeButtons(),
               QStringLiteral("Brak obsługi trybu ukrywania znaków"));
    ui->checkBoxLibShowLongNames->setChecked(readBool(QStringLiteral("Library/Pop up tips")));
    // The excluded group title and label do not count for the filter; the constructor hides the
    // label, and a match on it would lead to a page where the text cannot be seen.
    registerPageTexts(1, ui->Libraries, {ui->groupBoxLibSearchIn, ui->labelLibIndentationValue});

    // Interface
    loadChoice(QStringLiteral("Environment/Language"), languageButtons(), QStringLiteral("Brak obsługi języka"));
    ui->checkBoxIntMouseReverseRollDirection->setChecked(readBool(QStringLiteral("Mouse/Reverse roll direction")));
    loadChoice(QStringLiteral("Mouse/Zoom style"), zoomStyleButtons(), QStringLiteral("Brak obsługi mouse zoom style"));
    ui->checkBoxIntConfirmationQuit->setChecked(readBool(QStringLiteral("Confirmation messages showing/Quit")));
    ui->checkBoxIntConfirmationProjectClose->setChecked(
        readBool(QStringLiteral("Confirmation messages showing/Project close")));
    ui->checkBoxIntConfirmationProjectSave->setChecked(
        readBool(QStringLiteral("Confirmation messages showing/Project save")));
    ui->checkBoxIntConfirmationDesignerClose->setChecked(
        readBool(QStringLiteral("Confirmation messages showing/Designer close")));
    loadChoice(QStringLiteral("Toolbox/Open new tab before close previous"), toolboxTabButtons(),
               QStringLiteral("Brak obsługi creating new toolbox tab"));
    loadChoice(QStringLiteral("Window/Toolbars style"), toolbarsStyleButtons(),
               QStringLiteral("Brak obsługi Toollbars style"));
    ui->checkBoxIntWindowNotShowWaitingWidget->setChecked(readBool(QStringLiteral("Window/Don't show waiting widget")));
    loadChoice(QStringLiteral("Window/Designers tab position"), tabPositionButtons(),
               QStringLiteral("Brak obsługi Designers tab position"));
    // The key has a space after the slash; on_groupBoxIntGeneralShowDesignerMenu_toggled writes it
    // the same way, and the two have to stay alike.
    ui->groupBoxIntGeneralShowDesignerMenu->setChecked(readBool(QStringLiteral("General/ Show designer menu")));
    setSpinBoxValue(ui->spinBoxIntGeneralDesignerMenuOpacity,
                    readSetting(QStringLiteral("General/Designer menu opacity")).value<TypeDouble>(), true);
    registerPageTexts(0, ui->Interface);

    // Project
    ui->checkBoxProHideNewProjectDialog->setChecked(
        readBool(QStringLiteral("Project/Don't show the dialog to create a new project")));
    ui->checkBoxProWorkWith3DView->setChecked(readBool(QStringLiteral("Project/Work with 3D view")));
    {
        const QString family = readSetting(fontKey).value<VariantSelectionList>().getCurrent().toString();
        // The family has to match exactly, case included. If it is not among the offered fonts,
        // findText returns -1 and the box is left without a selection instead of showing a font
        // that is not the stored one.
        const int index = ui->fontComboBoxProDefaultFont->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ui->fontComboBoxProDefaultFont->setCurrentIndex(index);
    }
    setSpinBoxValue(ui->spinBoxProDefaultFontSize,
                    readSetting(QStringLiteral("Project/Default font size")).value<TypeInt>(), false);
    {
        const int type = readSetting(unitKey).value<Unit>().getType();
        bool found = false;
        for (const auto& button : unitButtons()) {
            if (button.second == type) {
                button.first->setChecked(true);
                found = true;
            }
        }
        if (!found)
            ZOK_LOG(EMessage::ERR, QStringLiteral("Brak obsługi typu jednostki"));
    }
    ui->groupBoxProSaveThumbnailsWithProject->setChecked(
        readBool(QStringLiteral("Project/Save thumbnails when saving project")));
    setSpinBoxValue(ui->spinBoxProThumbnailProjectHeight,
                    readSetting(QStringLiteral("Project/Thumbnail project height")).value<TypeInt>(), false);
    setSpinBoxValue(ui->spinBoxProThumbnailProjectWidth,
                    readSetting(QStringLiteral("Project/Thumbnail project width")).value<TypeInt>(), false);
    loadChoice(QStringLiteral("Project/Renaming project when saving file"), renamingButtons(),
               QStringLiteral("Brak obsługi Renaming project when saving"));
    {
        const QString exchangeKey = QStringLiteral("Project/Exchange composition mode");
        // Item 2 is treated apart: its button is checked but hidden afterwards, so the page shows
        // no choice and item 2 stays stored until the user picks another button.
        if (readSetting(exchangeKey).value<SelectionList>().getCurrent() == 2) {
            ui->radioButtonProExchangeEnableMulti->setChecked(true);
            ZOK_LOG(EMessage::INFO,
                    QStringLiteral("Obecnie nie obsługiwana wartość ustawienia - ProExchangeEnableMulti"));
        } else {
            loadChoice(exchangeKey, exchangeModeButtons(), QStringLiteral("Brak obsługi Exchange composition mode"));
        }
        ui->radioButtonProExchangeEnableMulti->hide();
    }
    registerPageTexts(2, ui->Project);

    loadDesigner3DPage();
    loadElectricSchemePage();

    // Sheet
    setSpinBoxValue(ui->doubleSpinBoxSheKeyboardMoveStep,
                    readSetting(QStringLiteral("Sheets/Keyboard move step [mm]")).value<TypeDouble>(), false);
    {
        // The slots keep exactly one box checked; a value of no box leaves "Occlusion queries".
        const int acceleration = readSetting(accelerationKey).value<TypeInt>().getValue();
        // The slots run here and settle the final state: with 2 stored, unchecking a checked
        // occlusion box is undone by its slot, then checking the bitmap box records 2 and unchecks
        // the occlusion box.
        ui->checkBoxSheHardwareAccelerationNone->setChecked(acceleration == 0);
        ui->checkBoxSheHardwareAccelerationOccQueries->setChecked(acceleration == 1);
        ui->checkBoxSheHardwareAccelerationBitmap->setChecked(acceleration == 2);
    }
    ui->checkBoxSheetExportProjectionAsBitmap->setChecked(
        readBool(QStringLiteral("Sheets/Print(or export to PDF) projection as a bitmap")));
    ui->groupBoxSheEnableDimensionigZoom->setChecked(readBool(QStringLiteral("Sheets/Enable dimensioning zoom")));
    setSpinBoxValue(ui->spinBoxSheDimensionigZoomHidingDelay,
                    readSetting(QStringLiteral("Sheets/Dimensioning zoom - hiding delay[ms]")).value<TypeInt>(), false);
    setSpinBoxValue(ui->spinBoxSheDimensionigZoomShowingDelay,
                    readSetting(QStringLiteral("Sheets/Dimensioning zoom - showing delay[ms]")).value<TypeInt>(),
                    false);
    registerPageTexts(5, ui->Sheet, {ui->groupBoxHardwareAcceleration, ui->checkBoxSheetExportProjectionAsBitmap});

    // System
    ui->checkBoxSysUpdateUsingUnstableVersion->setChecked(readBool(QStringLiteral("Update/Using unstable versions")));
    loadChoice(QStringLiteral("Update/The frequency of update check"), updateFrequencyButtons(),
               QStringLiteral("Brak obsługi Checking update interval"));
    ui->checkBoxSysSessionsUseSession->setChecked(readBool(QStringLiteral("Sessions/Use session system")));
    setSpinBoxValue(ui->spinBoxSysSessionAutoSaveDelay,
                    readSetting(QStringLiteral("Sessions/Auto save delay")).value<TypeInt>(), false);
    setSpinBoxValue(ui->spinBoxSysGeneralHistoryLength,
                    readSetting(QStringLiteral("General/History length")).value<TypeInt>(), false);
    ui->checkBoxSysErrorReportingOff->setChecked(readBool(QStringLiteral("System/Error handle/Turn off")));
    loadChoice(QStringLiteral("System/Error handle/Sending raports"), sendingReportsButtons(),
               QStringLiteral("Brak obsługi Error reports sending"));
    registerPageTexts(6, ui->System);
}

// ---- frame

void BasicSettings::on_toolButtonApply_released()
{
    // A path line commits its text when it loses the focus.
    setFocus();
    // The keys are written one by one. A failure ends the loop with the earlier keys already
    // saved, the form still open and changes still full, so another Apply writes the whole map
    // again.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        try {
            Settings::getInstance()->setValue(it.key(), it.value());
        } catch (const BaseException& e) {
            ZOK_LOG(EMessage::ERR, e.getMessage());
            if (UserInfo::isInitialized())
                UserInfo::getInstance()->showMessageError(tr("The setting %1 could not be saved.").arg(it.key()),
                                                          e.getMessage(), tr("Changing settings"));
            return;
        }
    }
    // Sent after the loop, so receivers that read the store find the new values, and not sent when
    // a write failed.
    emit signalSettingsChanged();
    // The notice at the bottom closes with the form: a change that waits for the next start is said once
    // more, where the user sees it.
    if (!ui->labelRestartInfo->isHidden())
        UserInfo::information(tr("Changing settings"), tr("Changes will be applied after program restart"), this);
    // Comes last because it lets Qt delete this form; the notice above still needs it as its
    // parent.
    close();
}

void BasicSettings::on_toolButtonCancel_released()
{
    // changes goes with the form, so nothing recorded in it reaches the store.
    close();
}

void BasicSettings::on_toolButtonRestoreDefault_released()
{
    const QString title = tr("Restore default settings");
    if (UserInfo::questionYES_NO(title, tr("Are you sure you want to reset all settings to the default values?"),
                                 QMessageBox::No) != UserInfo::UI_YES)
        return;
    // Works on the store directly: edits waiting in changes are not written and are lost when the
    // form closes. After a failure the form stays open and keeps them.
    try {
        Settings::getInstance()->restore();
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::ERR, e.getMessage());
        if (UserInfo::isInitialized())
            UserInfo::getInstance()->showMessageError(tr("The default settings could not be restored."), e.getMessage(),
                                                      title);
        return;
    }
    emit signalSettingsChanged();
    UserInfo::information(title, tr("Changes will be applied after program restart"), this);
    close();
}

// Shows the page for a list row; rows and stack pages have to be in the same order, as the row is
// used as the page index.
void BasicSettings::currentRowChanged(int row)
{
    if (QListWidgetItem* item = ui->listWidget->item(row))
        ui->labelTitle->setText(item->text());
    // The page that is left gives up its size before the switch and the new one claims its own
    // after it, so the stack asks for the room of the page on view.
    if (QWidget* shown = ui->stackedWidget->currentWidget())
        shown->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ui->stackedWidget->setCurrentIndex(row);
    if (QWidget* page = ui->stackedWidget->currentWidget())
        page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BasicSettings::onLineEditFilterTextChanged(const QString& arg1)
{
    // If the new text contains the old one, it can only narrow the result, and hidden rows may
    // stay hidden: "zo" to "zoom" goes on from the rows left. Shortening or replacing the text,
    // "zoom" to "zo", shows the rows again and starts afresh.
    if (!arg1.contains(lastFilter, Qt::CaseInsensitive)) {
        for (int row = 0; row < ui->listWidget->count(); ++row)
            ui->listWidget->item(row)->setHidden(false);
        ui->stackedWidget->show();
        ui->labelTitle->show();
    }
    int firstMatch = -1;
    for (int row = 0; row < ui->listWidget->count(); ++row) {
        QListWidgetItem* item = ui->listWidget->item(row);
        if (item->isHidden())
            continue;
        // An empty filter keeps every page, also one that registers no texts.
        bool match = arg1.isEmpty();
        // One matching text is enough. The page's name in the list does not count by itself, since
        // just the registered texts are searched.
        for (const QString& text : pageTexts.values(row)) {
            if (match)
                break;
            match = text.contains(arg1, Qt::CaseInsensitive);
        }
        if (match) {
            if (firstMatch < 0)
                firstMatch = row;
        } else {
            item->setHidden(true);
        }
    }
    // With no row left the title and page are hidden too. They come back through the reset at the
    // top, which runs for a text that does not contain the failed one; lengthening a failed text
    // keeps them hidden.
    if (firstMatch < 0) {
        ui->stackedWidget->hide();
        ui->labelTitle->hide();
        lineEditFilter->setFound(false);
    } else {
        lineEditFilter->setFound(true);
        // The page on view is kept as long as it still matches; otherwise the first match is
        // selected, and currentRowChanged shows its page.
        QListWidgetItem* current = ui->listWidget->currentItem();
        if (!current || current->isHidden())
            ui->listWidget->setCurrentRow(firstMatch);
    }
    lastFilter = arg1;
}

// ---- Interface

void BasicSettings::onbuttonGroupIntLanguage(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Environment/Language"), languageButtons(), button);
}

// Runs for setChecked as well as for a click, so loading may already have recorded the stored
// value; a later click replaces it in changes. The other toggled slots that just call addChange
// work the same way.
void BasicSettings::on_checkBoxIntMouseReverseRollDirection_toggled(bool checked)
{
    addChange(QStringLiteral("Mouse/Reverse roll direction"), checked);
}

void BasicSettings::onbuttonGroupIntZoomStyle(QAbstractButton* button)
{
    // Zoom2D::readWheelSettings reads this key as a SelectionList, the type recordChoice stores.
    recordChoice(QStringLiteral("Mouse/Zoom style"), zoomStyleButtons(), button);
}

void BasicSettings::on_checkBoxIntConfirmationQuit_toggled(bool checked)
{
    addChange(QStringLiteral("Confirmation messages showing/Quit"), checked);
}

void BasicSettings::on_checkBoxIntConfirmationProjectClose_toggled(bool checked)
{
    addChange(QStringLiteral("Confirmation messages showing/Project close"), checked);
}

void BasicSettings::on_checkBoxIntConfirmationProjectSave_toggled(bool checked)
{
    addChange(QStringLiteral("Confirmation messages showing/Project save"), checked);
}

void BasicSettings::on_checkBoxIntConfirmationDesignerClose_toggled(bool checked)
{
    addChange(QStringLiteral("Confirmation messages showing/Designer close"), checked);
}

void BasicSettings::onbuttonGroupIntCreatingNewToolboxTab(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Toolbox/Open new tab before close previous"), toolboxTabButtons(), button);
}

void BasicSettings::onbuttonGroupIntWindowToolbarsStyle(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Window/Toolbars style"), toolbarsStyleButtons(), button);
}

void BasicSettings::on_checkBoxIntWindowNotShowWaitingWidget_toggled(bool checked)
{
    addChange(QStringLiteral("Window/Don't show waiting widget"), checked);
}

void BasicSettings::onbuttonGroupIntWindowDesignerTabPosition(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Window/Designers tab position"), tabPositionButtons(), button);
}

void BasicSettings::on_groupBoxIntGeneralShowDesignerMenu_toggled(bool checked)
{
    addChange(QStringLiteral("General/ Show designer menu"), checked);
}

void BasicSettings::on_spinBoxIntGeneralDesignerMenuOpacity_valueChanged(int arg1)
{
    // The signal also comes when loading sets the limits or the value; the last call counts, and
    // it carries the value on show.
    recordPercent(QStringLiteral("General/Designer menu opacity"), arg1);
}

// ---- System

void BasicSettings::on_checkBoxSysUpdateUsingUnstableVersion_toggled(bool checked)
{
    addChange(QStringLiteral("Update/Using unstable versions"), checked);
}

void BasicSettings::onbuttonGroupSysUpdateFrequencyUpdateCheck(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Update/The frequency of update check"), updateFrequencyButtons(), button);
}

void BasicSettings::on_checkBoxSysSessionsUseSession_toggled(bool checked)
{
    // Using sessions and the auto save delay are both restart keys, so an edit of either shows the
    // notice.
    addChange(QStringLiteral("Sessions/Use session system"), checked);
}

void BasicSettings::on_spinBoxSysGeneralHistoryLength_valueChanged(int arg1)
{
    recordInt(QStringLiteral("General/History length"), arg1);
}

void BasicSettings::on_checkBoxSysErrorReportingOff_toggled(bool checked)
{
    addChange(QStringLiteral("System/Error handle/Turn off"), checked);
}

void BasicSettings::onbuttonGroupSysErrorsSendingReports(QAbstractButton* button)
{
    recordChoice(QStringLiteral("System/Error handle/Sending raports"), sendingReportsButtons(), button);
}

void BasicSettings::on_spinBoxSysSessionAutoSaveDelay_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Sessions/Auto save delay"), arg1);
}

// ---- Libraries

void BasicSettings::checkPath(QLineEdit* line, const QString& key, bool needsFolder)
{
    // Focus loss after a restored or loaded text finishes no edit of the user.
    if (!line->isModified())
        return;
    // editingFinished comes on Return and again when the focus goes, and the message below can
    // take the focus itself. Clearing the flag first makes such a second call return at once
    // instead of warning twice.
    line->setModified(false);
    const QString text = line->text();
    const QFileInfo info(text);
    // An empty line is refused like a missing path. The kind matters too: a file does not pass
    // where a folder is needed, nor the reverse.
    const bool accepted = !text.isEmpty() && (needsFolder ? info.isDir() : info.isFile());
    if (accepted) {
        // The path is stored in full with the platform's separators, so a relative entry keeps its
        // meaning when the working directory changes.
        addChange(key, QDir::toNativeSeparators(info.absoluteFilePath()));
        return;
    }
    const QString message = needsFolder ? tr("Directory %1 does not exist") : tr("File %1 does not exist");
    if (UserInfo::isInitialized())
        UserInfo::getInstance()->showMessageWarn(message.arg(text), QString(), tr("Changing settings"));
    else
        ZOK_LOG(EMessage::WARN, message.arg(text));
    // Goes back to the last accepted path: one recorded since the form opened, otherwise the saved
    // one. setText resets the modified flag, so the restored text is not tested again.
    line->setText(changes.contains(key) ? changes.value(key).toString() : readSetting(key).toString());
}

void BasicSettings::on_toolButtonLibBondsFilePathBrowse_released()
{
    const QString current = QDir::fromNativeSeparators(ui->lineEditLibBondsFilePath->text());
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Choose a bond type file path"),
                                                        QFileInfo(current).absolutePath(), QStringLiteral("(*.ycb)"));
    if (chosen.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(chosen);
    ui->lineEditLibBondsFilePath->setText(path);
    // Recorded here because setText marks the line as unmodified, and checkPath would pass over
    // it.
    addChange(bondsKey, path);
}

void BasicSettings::on_toolButtonLibLibrariesDirBrowse_released()
{
    const QString current = QDir::fromNativeSeparators(ui->lineEditLibDirPath->text());
    // A path ending in a slash is opened itself; without the slash QFileInfo::path gives the
    // parent, so /data/lib starts in /data, where the current folder can be seen among its
    // neighbours.
    const QString start = current.endsWith(QLatin1Char('/')) ? current : QFileInfo(current).path();
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Choose a libraries directory path"), start,
                                                             QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(chosen);
    ui->lineEditLibDirPath->setText(path);
    addChange(libraryDirKey, path);
}

void BasicSettings::on_lineEditLibBondsFilePath_editingFinished()
{
    checkPath(ui->lineEditLibBondsFilePath, bondsKey, false);
}

void BasicSettings::on_lineEditLibDirPath_editingFinished()
{
    checkPath(ui->lineEditLibDirPath, libraryDirKey, true);
}

// The constructor hides this box, so it is setChecked during loading that can toggle it.
void BasicSettings::on_checkBoxLibResoultGrouping_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Group search results"), checked);
}

void BasicSettings::on_checkBoxLibUsePriorities_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Use of priorities when searching the library"), checked);
}

void BasicSettings::on_checkBoxLibSearchInNames_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Search in name"), checked);
}

void BasicSettings::on_checkBoxLibSearchInKeywords_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Search in keywords"), checked);
}

void BasicSettings::on_checkBoxLibSearchInSerialNumbers_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Search in serial number"), checked);
}

// The box for long names is stored under the pop-up tips key, the one loadCurrentSettings reads
// for it.
void BasicSettings::on_checkBoxLibShowLongNames_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Pop up tips"), checked);
}

void BasicSettings::on_checkBoxLibShowHiddenCompositions_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Show hidden composition"), checked);
}

void BasicSettings::on_checkBoxLibShowHiddenLibraries_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Show hidden library"), checked);
}

void BasicSettings::on_checkBoxLibShowErrorsInfo_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Show information about errors"), checked);
}

void BasicSettings::on_checkBoxLibShowThumbnails_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Show miniature"), checked);
}

void BasicSettings::onbuttonGroupLibElementByNameReleased(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Library/Display name of the composition according to"), elementByNameButtons(),
                 button);
}

void BasicSettings::onbuttonGroupLibSampleSolutionsSourceReleased(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Library/Sample solutions source"), sampleSourceButtons(), button);
}

void BasicSettings::on_spinBoxLibTreeIndentation_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Library/Text tree indentation"), arg1);
}

void BasicSettings::onbuttonGroupLibElideMode(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Library/Text tree elide mode"), elideModeButtons(), button);
}

void BasicSettings::on_checkBoxLibSortSearchResult_toggled(bool checked)
{
    addChange(QStringLiteral("Library/Sort results in alphabetical order"), checked);
}

// ---- Project

void BasicSettings::on_checkBoxProHideNewProjectDialog_toggled(bool checked)
{
    addChange(QStringLiteral("Project/Don't show the dialog to create a new project"), checked);
}

void BasicSettings::on_checkBoxProWorkWith3DView_toggled(bool checked)
{
    addChange(QStringLiteral("Project/Work with 3D view"), checked);
}

void BasicSettings::on_fontComboBoxProDefaultFont_currentFontChanged(const QFont& font)
{
    // An emptied selection reports a font of no offered family; that is no choice.
    const QString family = font.family();
    // The exact, case-sensitive search is the one used for loading, so a family recorded here can
    // be found again among the same fonts.
    if (family.isEmpty() ||
        ui->fontComboBoxProDefaultFont->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        return;
    VariantSelectionList list = readSetting(fontKey).value<VariantSelectionList>();
    // The list holds its current entry as a QVariant, here the family name itself and not a row
    // number.
    list.setCurrent(QVariant(family));
    addChange(fontKey, QVariant::fromValue(list));
}

void BasicSettings::on_spinBoxProDefaultFontSize_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Project/Default font size"), arg1);
}

void BasicSettings::onbuttonGroupProUnitsOfLength(QAbstractButton* button)
{
    Unit unit = readSetting(unitKey).value<Unit>();
    for (const auto& item : unitButtons()) {
        if (item.first == button) {
            // The number was taken from the same enum in unitButtons, so the cast gives back a
            // unit that exists there.
            unit = Unit(static_cast<Unit::UnitType>(item.second));
            break;
        }
    }
    addChange(unitKey, QVariant::fromValue(unit));
}

void BasicSettings::on_groupBoxProSaveThumbnailsWithProject_toggled(bool checked)
{
    addChange(QStringLiteral("Project/Save thumbnails when saving project"), checked);
}

void BasicSettings::on_spinBoxProThumbnailProjectHeight_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Project/Thumbnail project height"), arg1);
}

void BasicSettings::on_spinBoxProThumbnailProjectWidth_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Project/Thumbnail project width"), arg1);
}

void BasicSettings::onbuttonGroupProRenamingProjectWhenSaving(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Project/Renaming project when saving file"), renamingButtons(), button);
}

void BasicSettings::onbuttonGroupProExchangeCompositionMode(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Project/Exchange composition mode"), exchangeModeButtons(), button);
}

// ---- Sheet

void BasicSettings::on_doubleSpinBoxSheKeyboardMoveStep_valueChanged(double arg1)
{
    recordDouble(QStringLiteral("Sheets/Keyboard move step [mm]"), arg1);
}

// Makes three check boxes act like one exclusive choice stored as a number. box is the one that
// changed and value the number it stands for.
void BasicSettings::recordHardwareAcceleration(QCheckBox* box, int value, bool checked)
{
    QCheckBox* boxes[] = {ui->checkBoxSheHardwareAccelerationNone, ui->checkBoxSheHardwareAccelerationOccQueries,
                          ui->checkBoxSheHardwareAccelerationBitmap};
    // Without the block, unchecking another box would run its slot with false, and that slot would
    // check it again.
    for (QCheckBox* each : boxes)
        each->blockSignals(true);
    if (checked) {
        // Checking the bitmap box while the first is on records 2 and then unchecks the first, so
        // one box is left.
        recordInt(accelerationKey, value);
        for (QCheckBox* each : boxes)
            if (each != box)
                each->setChecked(false);
    } else {
        // The checked box stays checked: one of the three is always the choice.
        box->setChecked(true);
    }
    for (QCheckBox* each : boxes)
        each->blockSignals(false);
}

void BasicSettings::on_checkBoxSheHardwareAccelerationNone_toggled(bool checked)
{
    recordHardwareAcceleration(ui->checkBoxSheHardwareAccelerationNone, 0, checked);
}

void BasicSettings::on_checkBoxSheHardwareAccelerationOccQueries_toggled(bool checked)
{
    recordHardwareAcceleration(ui->checkBoxSheHardwareAccelerationOccQueries, 1, checked);
}

void BasicSettings::on_checkBoxSheHardwareAccelerationBitmap_toggled(bool checked)
{
    recordHardwareAcceleration(ui->checkBoxSheHardwareAccelerationBitmap, 2, checked);
}

void BasicSettings::on_checkBoxSheetExportProjectionAsBitmap_toggled(bool checked)
{
    addChange(QStringLiteral("Sheets/Print(or export to PDF) projection as a bitmap"), checked);
}

void BasicSettings::on_groupBoxSheEnableDimensionigZoom_toggled(bool checked)
{
    addChange(QStringLiteral("Sheets/Enable dimensioning zoom"), checked);
}

void BasicSettings::on_spinBoxSheDimensionigZoomHidingDelay_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Sheets/Dimensioning zoom - hiding delay[ms]"), arg1);
}

void BasicSettings::on_spinBoxSheDimensionigZoomShowingDelay_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Sheets/Dimensioning zoom - showing delay[ms]"), arg1);
}

// ---- Designer 3D

void BasicSettings::loadDesigner3DPage()
{
    // The constructor reaches this before connectButtonGroups, so the combo boxes can be filled
    // without recording. The number and check boxes are connected by name and do record what they
    // show.
    setSpinBoxValue(ui->doubleSpinBox3DKeyboardMoveStep,
                    readSetting(QStringLiteral("Designer3D/Keyboard move step [mm]")).value<TypeDouble>(), false);
    setSpinBoxValue(ui->doubleSpinBox3DQuality, readSetting(QStringLiteral("Designer3D/Quality")).value<TypeDouble>(),
                    true);
    ui->checkBox3DEnableAntialiasing->setChecked(readBool(QStringLiteral("Designer3D/Enable antialising")));
    setSpinBoxValue(ui->doubleSpinBox3DTransparencyPercent,
                    readSetting(QStringLiteral("Designer3D/Transparency value")).value<TypeDouble>(), true);
    ui->checkBox3DDisplayOutlines->setChecked(readBool(QStringLiteral("Designer3D/Display outlines")));
    ui->groupBox3DGeneralEnableAnimations->setChecked(readBool(QStringLiteral("General/Enable animations")));
    setSpinBoxValue(ui->doubleSpinBox3DGeneralAnimationFramesPerSecond,
                    readSetting(QStringLiteral("General/Frames per second")).value<TypeInt>(), false);
    setSpinBoxValue(ui->doubleSpinBox3DGeneralAnimationFramesPerAnimation,
                    readSetting(QStringLiteral("General/Frames per animation")).value<TypeInt>(), false);
    ui->checkBox3DBoundingBoxSelection->setChecked(readBool(QStringLiteral("Designer3D/Bounding box selection")));
    loadChoice(QStringLiteral("Designer3D/Shading"), shadingButtons(),
               QStringLiteral("Brak obsługi Designer 3D shading"));

    // The rows stand for the stored numbers 0, 1 and 2, so their order must not change;
    // onComboBox3DBackgroundStyleChanged tests the same numbers.
    ui->comboBox3DBackgroundStyle->addItems({tr("Single color"), tr("Gradient"), tr("Image")});
    const int style = readSetting(QStringLiteral("Designer3D/Background style")).toInt();
    ui->comboBox3DBackgroundStyle->setCurrentIndex(style);
    ui->comboBox3DBackgroundGradientFillMethod->addItems({tr("Horizontal"), tr("Vertical"), tr("Diagonal 1"),
                                                          tr("Diagonal 2"), tr("Corner 1"), tr("Corner 2"),
                                                          tr("Corner 3"), tr("Corner 4")});
    ui->comboBox3DBackgroundGradientFillMethod->setCurrentIndex(
        readSetting(QStringLiteral("Designer3D/Background gradient fill method")).toInt());
    ui->comboBox3DBackgroundImageFillMethod->addItems({tr("Centered"), tr("Tiled"), tr("Stretch")});
    ui->comboBox3DBackgroundImageFillMethod->setCurrentIndex(
        readSetting(QStringLiteral("Designer3D/Background image fill method")).toInt());
    ui->lineEdit3DBacgroundImagePath->setText(readSetting(QStringLiteral("Designer3D/Background image")).toString());
    ui->pushButton3DBackgroundFirstColor->setColor(
        readSetting(QStringLiteral("Designer3D/Background first color")).value<QColor>());
    ui->pushButton3DBackgroundSecColor->setColor(
        readSetting(QStringLiteral("Designer3D/Background second color")).value<QColor>());
    // Called by hand because the box is not connected yet: it enables the widgets that fit the
    // loaded style. It also records that style, the same number that was read.
    onComboBox3DBackgroundStyleChanged(style);

    setSpinBoxValue(ui->doubleSpinBox3DDisableOptimalizationDelay,
                    readSetting(QStringLiteral("Designer3D/Disable optimalization delay[ms]")).value<TypeInt>(), false);
    setSpinBoxValue(
        ui->doubleSpinBox3DPercentCompositionsDifiningSmallElement,
        readSetting(QStringLiteral("Designer3D/Percent of compositions volume defining the small element [%]"))
            .value<TypeDouble>(),
        true);
    setSpinBoxValue(
        ui->doubleSpinBox3DMaximalDimensionSmallElements,
        readSetting(QStringLiteral("Designer3D/Maximal dimension of small elements [mm]")).value<TypeDouble>(), false);
    ui->checkBox3DEnableFrontFrameBuffer->setChecked(readBool(QStringLiteral("Designer3D/Enable front frame buffer")));

    // Rows 0, 1 and 2 are used directly as item numbers, for showing as well as in recordListItem.
    const QStringList askItems = {tr("Never"), tr("Always"), tr("Ask")};
    const QPair<QComboBox*, QString> askLists[] = {
        {ui->comboBox3DGroupElectric, QStringLiteral("Designer3D/Group electric symbols together with compositions")},
        {ui->comboBox3DSetElectricSymbol, QStringLiteral("Designer3D/Set electric symbols after merge compositions")}};
    for (const auto& list : askLists) {
        // addItems selects the first row of an empty box by itself; with the signals blocked, this
        // step and the real selection after it stay silent.
        const QSignalBlocker blocker(list.first);
        list.first->addItems(askItems);
        list.first->setCurrentIndex(readSetting(list.second).value<SelectionList>().getCurrent());
    }
    registerPageTexts(3, ui->Designer_3D, {ui->groupBox});
}

void BasicSettings::on_doubleSpinBox3DKeyboardMoveStep_valueChanged(double arg1)
{
    recordDouble(QStringLiteral("Designer3D/Keyboard move step [mm]"), arg1);
}

void BasicSettings::on_doubleSpinBox3DQuality_valueChanged(double arg1)
{
    recordPercent(QStringLiteral("Designer3D/Quality"), arg1, true);
}

void BasicSettings::on_doubleSpinBox3DTransparencyPercent_valueChanged(double arg1)
{
    recordPercent(QStringLiteral("Designer3D/Transparency value"), arg1, true);
}

void BasicSettings::on_groupBox3DGeneralEnableAnimations_toggled(bool checked)
{
    addChange(QStringLiteral("General/Enable animations"), checked);
}

void BasicSettings::on_doubleSpinBox3DGeneralAnimationFramesPerSecond_valueChanged(double arg1)
{
    // Whole numbers are stored: a fraction is cut off, never rounded.
    recordInt(QStringLiteral("General/Frames per second"), int(arg1));
}

void BasicSettings::on_doubleSpinBox3DGeneralAnimationFramesPerAnimation_valueChanged(double arg1)
{
    recordInt(QStringLiteral("General/Frames per animation"), int(arg1));
}

void BasicSettings::on_checkBox3DEnableAntialiasing_toggled(bool checked)
{
    // The key is spelled as in loadDesigner3DPage; changed in one place alone, the box would load
    // from one key and save to another.
    addChange(QStringLiteral("Designer3D/Enable antialising"), checked);
}

void BasicSettings::on_checkBox3DDisplayOutlines_toggled(bool checked)
{
    addChange(QStringLiteral("Designer3D/Display outlines"), checked);
}

void BasicSettings::on_checkBox3DBoundingBoxSelection_toggled(bool checked)
{
    addChange(QStringLiteral("Designer3D/Bounding box selection"), checked);
}

void BasicSettings::onbuttonGroup3DShading(QAbstractButton* button)
{
    recordChoice(QStringLiteral("Designer3D/Shading"), shadingButtons(), button);
}

void BasicSettings::on_doubleSpinBox3DDisableOptimalizationDelay_valueChanged(double arg1)
{
    recordInt(QStringLiteral("Designer3D/Disable optimalization delay[ms]"), int(arg1));
}

void BasicSettings::on_doubleSpinBox3DPercentCompositionsDifiningSmallElement_valueChanged(double arg1)
{
    // Turns the percentage back into the setting's own scale: with a maximum of 20, 50 percent is
    // stored as 10.
    recordPercent(QStringLiteral("Designer3D/Percent of compositions volume defining the small element [%]"), arg1,
                  true);
}

void BasicSettings::on_doubleSpinBox3DMaximalDimensionSmallElements_valueChanged(double arg1)
{
    recordDouble(QStringLiteral("Designer3D/Maximal dimension of small elements [mm]"), arg1);
}

void BasicSettings::on_checkBox3DEnableFrontFrameBuffer_toggled(bool checked)
{
    addChange(QStringLiteral("Designer3D/Enable front frame buffer"), checked);
}

// Lets the user reach the widgets that matter for the chosen background. It is called from loading
// and, once connected, on a new choice, and records the style in both cases.
void BasicSettings::onComboBox3DBackgroundStyleChanged(int index)
{
    const bool single = index == 0;
    const bool gradient = index == 1;
    // A number other than 0 and 1 counts as an image, not just row 2.
    const bool image = !single && !gradient;
    // The first colour serves both the single colour and the gradient, the second the gradient
    // alone. Disabled widgets keep their contents and recorded values.
    ui->pushButton3DBackgroundFirstColor->setEnabled(single || gradient);
    ui->pushButton3DBackgroundSecColor->setEnabled(gradient);
    ui->comboBox3DBackgroundGradientFillMethod->setEnabled(gradient);
    ui->lineEdit3DBacgroundImagePath->setEnabled(image);
    ui->toolButton3dBackgroundOpenPath->setEnabled(image);
    ui->comboBox3DBackgroundImageFillMethod->setEnabled(image);
    addChange(QStringLiteral("Designer3D/Background style"), index);
}

void BasicSettings::on3DBackgroundFirstColorChanged()
{
    addChange(QStringLiteral("Designer3D/Background first color"), ui->pushButton3DBackgroundFirstColor->getColor());
}

void BasicSettings::on3DBackgroundSecColorChanged()
{
    addChange(QStringLiteral("Designer3D/Background second color"), ui->pushButton3DBackgroundSecColor->getColor());
}

void BasicSettings::on3DBackgroundGradientFillMethodChanged(int index)
{
    // Stored as a plain row number, which loading reads back with toInt; the ask lists use a
    // SelectionList instead.
    addChange(QStringLiteral("Designer3D/Background gradient fill method"), index);
}

void BasicSettings::on3DBackgroundImageFillMethodChanged(int index)
{
    addChange(QStringLiteral("Designer3D/Background image fill method"), index);
}

void BasicSettings::on3DBackgroundImageChanged(const QString& path)
{
    // Recorded with each change of the text and without looking for the file, unlike the library
    // paths, which go through checkPath.
    addChange(QStringLiteral("Designer3D/Background image"), path);
}

void BasicSettings::on3DBackgroundImageBtnClicked()
{
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Choose image"), QString(), tr("Images (*.png *.jpg)"));
    // A closed chooser keeps the image there is.
    if (chosen.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(chosen);
    ui->lineEdit3DBacgroundImagePath->setText(path);
    addChange(QStringLiteral("Designer3D/Background image"), path);
}

void BasicSettings::onComboBox3DGroupElectric(int index)
{
    recordListItem(QStringLiteral("Designer3D/Group electric symbols together with compositions"), index);
}

void BasicSettings::onComboBox3DSetElectricSymbol(int index)
{
    recordListItem(QStringLiteral("Designer3D/Set electric symbols after merge compositions"), index);
}

// ---- Electric scheme

QList<QPair<ColorButton*, QString>> BasicSettings::schemeColorButtons() const
{
    // The order in which the colours are recorded.
    return {{ui->pushButtonEleBgColor, QStringLiteral("Electric scheme.Background color")},
            {ui->pushButtonEleGrid, QStringLiteral("Electric scheme.Grid color")},
            {ui->pushButtonEleElements, QStringLiteral("Electric scheme.Elements color")},
            {ui->pushButtonEleWires, QStringLiteral("Electric scheme.Wires color")},
            {ui->pushButtonEleText, QStringLiteral("Electric scheme.Text color")},
            {ui->pushButtonEleNodes, QStringLiteral("Electric scheme.Nodes color")},
            {ui->pushButtonEleBlocks, QStringLiteral("Electric scheme.Blocks color")},
            {ui->pushButtonEleHilightColor, QStringLiteral("Electric scheme.Hilight color")},
            {ui->pushButtonEleSelectionColor, QStringLiteral("Electric scheme.SelectionColor")}};
}

// Records the whole set, changed or not, so that the colours saved belong to the style recorded
// with them.
void BasicSettings::recordSchemeColors()
{
    for (const auto& button : schemeColorButtons())
        addChange(button.second, button.first->getColor());
}

void BasicSettings::loadElectricSchemePage()
{
    setSpinBoxValue(ui->doubleSpinBoxEleKeyboardMoveStep,
                    readSetting(QStringLiteral("Electric scheme/Keyboard move step")).value<TypeDouble>(), false);
    ui->checkBoxEleWireDrawLongerSegmentFirst->setChecked(
        readBool(QStringLiteral("Electric scheme/Draw longer segment of wire firstly")));
    setSpinBoxValue(ui->spinBoxEleGridStep, readSetting(QStringLiteral("Electric scheme/Grid level")).value<TypeInt>(),
                    false);
    ui->checkBoxEleShowBoundingRects->setChecked(readBool(QStringLiteral("Electric scheme/Show bounding rects")));
    ui->checkBoxEleDrawElectricID->setChecked(readBool(QStringLiteral("Electric scheme/Draw electric ID")));
    {
        // The box's slot is connected by name and active already. Unblocked, filling and selecting
        // would run it, and for light or dark it would replace the loaded colours by those of the
        // style.
        const QSignalBlocker blocker(ui->comboBoxElePredefinedStyles);
        ui->comboBoxElePredefinedStyles->addItems({tr("user-defined"), tr("light"), tr("dark")});
        ui->comboBoxElePredefinedStyles->setCurrentIndex(
            readSetting(QStringLiteral("Electric scheme.Predefined style")).value<SelectionList>().getCurrent());
        // The colours are read from their own keys and not derived from the style, so a style
        // shows the colours that were saved with it.
        for (const auto& button : schemeColorButtons())
            button.first->setColor(readSetting(button.second).value<QColor>());
    }
    registerPageTexts(4, ui->Electric_scheme);
}

void BasicSettings::on_doubleSpinBoxEleKeyboardMoveStep_valueChanged(double arg1)
{
    recordDouble(QStringLiteral("Electric scheme/Keyboard move step"), arg1);
}

void BasicSettings::on_checkBoxEleWireDrawLongerSegmentFirst_toggled(bool checked)
{
    addChange(QStringLiteral("Electric scheme/Draw longer segment of wire firstly"), checked);
}

void BasicSettings::on_spinBoxEleGridStep_valueChanged(int arg1)
{
    recordInt(QStringLiteral("Electric scheme/Grid level"), arg1);
}

void BasicSettings::on_checkBoxEleShowBoundingRects_toggled(bool checked)
{
    addChange(QStringLiteral("Electric scheme/Show bounding rects"), checked);
}

void BasicSettings::on_checkBoxEleDrawElectricID_toggled(bool checked)
{
    addChange(QStringLiteral("Electric scheme/Draw electric ID"), checked);
}

void BasicSettings::on_comboBoxElePredefinedStyles_currentIndexChanged(int index)
{
    recordListItem(QStringLiteral("Electric scheme.Predefined style"), index);
    ElectricSchemeStyler::getInstance();
    // User-defined has no colours of its own, so the buttons keep what they show and those colours
    // are recorded below.
    if (index > 0) {
        using Type = ElectricSchemeStyler::ComponentType;
        // The styler answers for its current style only: ask it in the chosen one and put its own back.
        const ElectricSchemeStyler::Style kept = ElectricSchemeStyler::getCurrentStyle();
        // The current style is shared static state. From here to setCurrentStyle(kept) the styler
        // is in the chosen style, so a return between the two would leave it there.
        ElectricSchemeStyler::setCurrentStyle(index == 1 ? ElectricSchemeStyler::LIGHT : ElectricSchemeStyler::DARK);
        // Elements, wires, labels, nodes and blocks go through this test: an invalid QColor from
        // the styler is replaced by a fixed fallback, so these buttons do not get an invalid
        // colour.
        auto normal = [](Type type, const QColor& fallback) {
            const QColor color = ElectricSchemeStyler::getNormalColor(type);
            return color.isValid() ? color : fallback;
        };
        // The colours for highlighting and selection are asked for the element type and stand for
        // the whole scheme, as there is one button for each.
        const QColor hilight = ElectricSchemeStyler::getHilightedColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE);
        const QColor selection = ElectricSchemeStyler::getSelectedColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE);
        // The order has to be that of schemeColorButtons: background, grid, elements, wires, text,
        // nodes, blocks, highlight, selection. The loop below pairs the two lists by position, so
        // a new colour needs an entry in both.
        const QColor colors[] = {ElectricSchemeStyler::getBackgroundColor(),
                                 ElectricSchemeStyler::getGridColor(),
                                 normal(ElectricComponent::ELECTRIC_ELEMENT_TYPE, Qt::white),
                                 normal(ElectricComponent::ELECTRIC_WIRE_TYPE, QColor(0, 255, 0)),
                                 normal(ElectricComponent::ELECTRIC_LABEL_TYPE, Qt::white),
                                 normal(ElectricComponent::ELECTRIC_NODE_TYPE, QColor(0, 255, 0)),
                                 normal(ElectricComponent::ELECTRIC_BLOCK_TYPE, Qt::white),
                                 hilight.isValid() ? hilight : QColor(255, 255, 0),
                                 selection.isValid() ? selection : QColor(255, 0, 0)};
        // Put back as soon as the colours are copied: choosing a style on the page is not yet
        // applying it.
        ElectricSchemeStyler::setCurrentStyle(kept);
        const auto buttons = schemeColorButtons();
        for (int i = 0; i < buttons.size(); ++i) {
            // A colour signal would reach onPushButtonEleColorChange, which sets the style back to
            // user-defined.
            const QSignalBlocker blocker(buttons.at(i).first);
            buttons.at(i).first->setColor(colors[i]);
        }
    }
    recordSchemeColors();
}

// A colour changed by hand no longer fits a predefined style, so the style goes to user-defined,
// row 0, and the colours are recorded together.
void BasicSettings::onPushButtonEleColorChange()
{
    // With the box silent its slot does not run, which is why the style is recorded here by hand.
    const QSignalBlocker blocker(ui->comboBoxElePredefinedStyles);
    ui->comboBoxElePredefinedStyles->setCurrentIndex(0);
    recordListItem(QStringLiteral("Electric scheme.Predefined style"), 0);
    recordSchemeColors();
}
