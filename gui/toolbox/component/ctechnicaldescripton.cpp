/*
 * Builds the two setting pages of the technical description panel and turns what the user does
 * there into signals. The constructor loads the stored style, font, colour and naming values
 * before it connects those editors, so loading them emits nothing from here. The naming list has
 * to be ready before the items tree, which is created with its pattern. Afterwards the editors
 * themselves hold the state and the getters read it from them. A unit change takes its own path:
 * it goes to the items tree and, with a current description, leaves as a command.
 */
#include "gui/toolbox/component/ctechnicaldescripton.h"

#include "command/cmd/editsheetcomponent.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/cinvert.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <QComboBox>
#include <QIcon>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// The constructor and its helpers read these keys and saveAdditionalSettingsAsDefault writes them.
// After a change to a text, defaults stored under the former one are no longer found.
const QString startStyleKey = QStringLiteral("Sheet.Technical description.Advantage.Start arrow style");
const QString endStyleKey = QStringLiteral("Sheet.Technical description.Advantage.End arrow style");
const QString fontKey = QStringLiteral("Sheet.Technical description.Advantage.Font");
const QString fontSizeKey = QStringLiteral("Sheet.Technical description.Advantage.Font size");
const QString fontBoldKey = QStringLiteral("Sheet.Technical description.Advantage.Font bold");
const QString fontItalicKey = QStringLiteral("Sheet.Technical description.Advantage.Font italic");
const QString fontUnderlineKey = QStringLiteral("Sheet.Technical description.Advantage.Font underline");
const QString fontStrikeOutKey = QStringLiteral("Sheet.Technical description.Advantage.Font strikeout");
const QString colorKey = QStringLiteral("Sheet.Technical description.Advantage.Color");
const QString namingKey = QStringLiteral("Sheet.Technical description.Advantage.Element name according to");

/// The parameter key of a composition's translated name in label patterns.
const QString compositionNameKey = QStringLiteral("DYNcompositionTrName");

/// The rows of the font tool: family, size and the style buttons.
constexpr int fontRows = CFontSetting::FAMILY | CFontSetting::SIZE | CFontSetting::STYLE;

QVariant setting(const QString& key)
{
    return Settings::getInstance()->getValue(key);
}

/// A stored colour: a colour, or one of Qt's colour constants (the built-in default); black otherwise.
QColor storedColour(const QVariant& value)
{
    // A colour constant sits in the variant as an enum, so it is recognised by its type id and
    // turned into a QColor before the plain conversion is tried.
    if (value.userType() == qMetaTypeId<Qt::GlobalColor>())
        return QColor(value.value<Qt::GlobalColor>());
    const QColor colour = value.value<QColor>();
    return colour.isValid() ? colour : QColor(Qt::black);
}

/// Selects the entry whose data equals the value; none does: the list stays as it is.
void selectValue(CComboList* list, int value)
{
    // The value is wrapped as an int because the entries are added with int data. A negative index
    // must not reach the combo box, where -1 would clear the selection.
    const int index = list->findData(QVariant(value));
    if (index >= 0)
        list->getComboBox()->setCurrentIndex(index);
}

} // namespace

CTechnicalDescripton::CTechnicalDescripton(DesignerSheet* designer, QWidget* parent)
    : CTabToolBox(parent), designer(designer)
{
    // Basic settings: the action buttons and the switches.
    basicPage = new CToolList(tr("Basic settings"), this, QVariant(0));
    addCToolList(basicPage);

    actionButtons = new CButtonsGroup(tr("Technical description"), basicPage, Qt::ToolButtonTextOnly);
    actionButtons->setCanBeNotCurrent(true);
    actionButtons->addButtons(QIcon(), tr("Add new"), QVariant(int(AddNew)), false, true);
    actionButtons->addButtons(QIcon(), tr("Auto generate"), QVariant(int(AutoGenerate)), false, true);
    basicPage->addTool(actionButtons);
    connect(actionButtons, &CButtonsGroup::signalClickData, this, &CTechnicalDescripton::actionButtonClicked);

    drawArrowsSwitch = new CInvert(tr("Draw arrows"), basicPage);
    drawArrowsSwitch->setIcon(QIcon(QStringLiteral(":/icons/img/ico/sheet_technical_description_draw_arrows.png")));
    drawArrowsSwitch->setChecked(true);
    anonymousSwitch = new CInvert(tr("Use of anonymous composition"), basicPage);
    anonymousSwitch->setIcon(QIcon(QStringLiteral(":/icons/img/ico/use_anonymous_composition.png")));
    anonymousSwitch->setChecked(false);
    virtualSwitch = new CInvert(tr("Use virtual compositions"), basicPage);
    virtualSwitch->setIcon(QIcon(QStringLiteral(":/icons/img/ico/use_anonymous_composition.png")));
    virtualSwitch->setChecked(true);
    compareSwitch = new CInvert(tr("Compare parameters"), basicPage);
    compareSwitch->setIcon(QIcon(QStringLiteral(":/icons/img/ico/composition_properties.png")));
    compareSwitch->setChecked(true);
    // The initial states are set before this loop connects the switches, so they cause no
    // signalChange. The signal carries no value; a receiver asks the getters for the states.
    for (CInvert* option : {drawArrowsSwitch, anonymousSwitch, virtualSwitch, compareSwitch}) {
        basicPage->addWidget(option);
        connect(option, &CInvert::signalChange, this, [this](int) { emit signalChange(); });
    }
    // Equal compositions are always told apart by their parameters; the switch stays for the stored
    // panel layout only.
    compareSwitch->hide();
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Do usuniecia przycisk compareparameters"));

    // Advanced settings: the look of descriptions and arrows.
    advancedPage = new CToolList(tr("Advanced settings"), this, QVariant(0));
    addCToolList(advancedPage);

    startStyleList = new CComboList(tr("Beginning of a line style"), advancedPage);
    // Each entry carries its enum value as data, and getArrowStyle adds one value from each list.
    // For setArrowStyle to split the sum again, start values have to be multiples of ten and end
    // values below ten.
    startStyleList->addItem(tr("Arrow"), QVariant(int(DescriptionArrowSheet::DAS_HEAD_ARROW)));
    startStyleList->addItem(tr("Rectangle"), QVariant(int(DescriptionArrowSheet::DAS_HEAD_RECTANGLE)));
    startStyleList->addItem(tr("None"), QVariant(int(DescriptionArrowSheet::DAS_HEAD_NONE)));
    endStyleList = new CComboList(tr("End of line style"), advancedPage);
    endStyleList->addItem(tr("Underline"), QVariant(int(DescriptionArrowSheet::DAS_FRAME_UNDERLINE)));
    endStyleList->addItem(tr("Circle"), QVariant(int(DescriptionArrowSheet::DAS_FRAME_CIRCLE)));
    endStyleList->addItem(tr("Rectangle"), QVariant(int(DescriptionArrowSheet::DAS_FRAME_RECTANGLE)));
    endStyleList->addItem(tr("None"), QVariant(int(DescriptionArrowSheet::DAS_FRAME_NONE)));
    // Selection goes by entry data, so the entries have to be there first. A setting that does not
    // convert to a number counts as 0.
    selectValue(startStyleList, setting(startStyleKey).toInt());
    selectValue(endStyleList, setting(endStyleKey).toInt());
    advancedPage->addTool(startStyleList);
    advancedPage->addTool(endStyleList);

    fontEditor = new CFontSetting(advancedPage, fontRows);
    fontEditor->setFontValue(storedFont());
    advancedPage->addTool(fontEditor);

    colorEditor = new CColor(tr("Color"), advancedPage, QColor(Qt::black));
    colorEditor->setColor(storedColour(setting(colorKey)));
    advancedPage->addTool(colorEditor);

    connect(fontEditor, &CFontSetting::signalChange, this, &CTechnicalDescripton::signalChange);
    connect(colorEditor, &CColor::signalChange, this, &CTechnicalDescripton::signalChange);
    connect(startStyleList, &CComboList::signalCurrentDataChanged, this, [this](QVariant) { emit signalChange(); });
    connect(endStyleList, &CComboList::signalCurrentDataChanged, this, [this](QVariant) { emit signalChange(); });

    namingList = new CComboList(tr("Element name according to"), advancedPage);
    // Titles and patterns are paired by position: setNamePattern uses a pattern's place in
    // namingPatterns as the combo box index, so the entries must be added in that same order.
    const QStringList patterns = namingPatterns();
    namingList->addItem(tr("Composition name"), patterns.at(0));
    namingList->addItem(tr("Code number"), patterns.at(1));
    namingList->addItem(tr("Code number Composition name"), patterns.at(2));
    namingList->addItem(tr("Composition name Code number"), patterns.at(3));
    setNamePattern(storedNamePattern());
    advancedPage->addTool(namingList);
    connect(namingList, &CComboList::signalCurrentDataChanged, this, [this](QVariant) { emit signalChangeNameType(); });

    unitEditor = new CLabel(tr("Units"), advancedPage);
    advancedPage->addTool(unitEditor);
    advancedPage->addSetDefaultButton();
    connect(advancedPage, &CToolList::signalSaveAsDefault, this,
            &CTechnicalDescripton::saveAdditionalSettingsAsDefault);

    // The items tree names its rows by the pattern chosen above.
    itemsManager = new CSheetTechnicalDescItems(designer, getNamePattern(), true, nullptr);
    // The unit shown at the start comes from the items tree. It is set before the connection
    // below, so loading it cannot run slotChangeUnitText and issue a command.
    unitEditor->setText(itemsManager->getUnitText());
    connect(unitEditor, &CLabel::signalChange, this, &CTechnicalDescripton::slotChangeUnitText);
    basicPage->addTool(itemsManager);
}

CTechnicalDescripton::~CTechnicalDescripton() = default;

QStringList CTechnicalDescripton::namingPatterns()
{
    const QString code = Parameter::getSerialNumberParameterKey();
    // With K as the serial number key, the entries after the null first one are
    // $K|DYNcompositionTrName$, $K$ $DYNcompositionTrName$ and $DYNcompositionTrName$ $K$. The
    // two-argument form of arg fills both places in one pass, so a percent sign inside the key is
    // not taken for a place marker.
    return {QString(), QStringLiteral("$%1|%2$").arg(code, compositionNameKey),
            QStringLiteral("$%1$ $%2$").arg(code, compositionNameKey),
            QStringLiteral("$%1$ $%2$").arg(compositionNameKey, code)};
}

QFont CTechnicalDescripton::storedFont()
{
    QFont font;
    font.setFamily(setting(fontKey).value<VariantSelectionList>().getCurrent().toString());
    // QFont reports a point size of -1 when its size was set in pixels, and saving stores that
    // number; the test keeps it away from setPointSize.
    if (const int size = setting(fontSizeKey).toInt(); size > 0)
        font.setPointSize(size);
    // The key holds a weight number, not a flag. It is capped at 99, the top of the QFont weight
    // scale used here: a stored 120 becomes 99, while 75 stays 75.
    if (const int weight = setting(fontBoldKey).toInt(); weight > 0)
        font.setWeight(qMin(weight, 99));
    font.setItalic(setting(fontItalicKey).toBool());
    font.setUnderline(setting(fontUnderlineKey).toBool());
    font.setStrikeOut(setting(fontStrikeOutKey).toBool());
    return font;
}

QString CTechnicalDescripton::storedNamePattern()
{
    const QString stored = setting(namingKey).toString();
    // The settings file keeps no difference between the built-in empty default and a saved
    // "Composition name": in the BRUX edition both mean its own default.
    if (stored.isEmpty() && System::isBruxProvider())
        return namingPatterns().at(2);
    return stored;
}

bool CTechnicalDescripton::drawArrow() const
{
    return drawArrowsSwitch->isChecked();
}

bool CTechnicalDescripton::useAnonimComposition() const
{
    return anonymousSwitch->isChecked();
}

bool CTechnicalDescripton::useVirtualCompositions() const
{
    return virtualSwitch->isChecked();
}

bool CTechnicalDescripton::compareParameters() const
{
    return compareSwitch->isChecked();
}

DescriptionArrowSheet::DescriptionArrowStyle CTechnicalDescripton::getArrowStyle() const
{
    // The style is a plain sum: a start value of 20 and an end value of 3 would give 23.
    return DescriptionArrowSheet::DescriptionArrowStyle(startStyleList->getCurrentData().toInt() +
                                                        endStyleList->getCurrentData().toInt());
}

void CTechnicalDescripton::setArrowStyle(int style)
{
    // Integer division drops the last digit: 23 / 10 * 10 is 20 for the start list, and 23 % 10 is
    // 3 for the end list. Each half is looked up by itself, so one list can change while the
    // other, lacking a matching entry, stays. Signals are not blocked here, in contrast to
    // setNamePattern.
    selectValue(startStyleList, style / 10 * 10);
    selectValue(endStyleList, style % 10);
}

QFont CTechnicalDescripton::getFont() const
{
    return fontEditor->getFont();
}

void CTechnicalDescripton::setFontValue(const QFont& font)
{
    fontEditor->setFontValue(font);
}

QColor CTechnicalDescripton::getColor() const
{
    return colorEditor->getColor();
}

void CTechnicalDescripton::setColor(const QColor& color)
{
    colorEditor->setColor(color);
}

QString CTechnicalDescripton::getNamePattern() const
{
    // A null entry and an empty one both stand for the composition's own name.
    const QString pattern = namingList->getCurrentData().toString();
    return pattern.isNull() ? QStringLiteral("") : pattern;
}

void CTechnicalDescripton::setNamePattern(const QString& pattern)
{
    const QStringList patterns = namingPatterns();
    // An empty stored pattern selects the first entry, whose data is a null text.
    const int index = pattern.isEmpty() ? 0 : int(patterns.indexOf(pattern));
    if (index < 0)
        return;
    // The blocker silences the tool, not the combo box inside it: signalCurrentDataChanged is held
    // back, so signalChangeNameType does not go out, while the box still updates.
    const QSignalBlocker blocker(namingList);
    namingList->getComboBox()->setCurrentIndex(index);
}

QString CTechnicalDescripton::getUnitText() const
{
    return unitEditor->getText();
}

void CTechnicalDescripton::setUnitText(const QString& text)
{
    // A differing text is shown first, because slotChangeUnitText reads it back from the editor.
    // With an equal text only the items tree receives the unit and this method starts no command.
    if (unitEditor->getText() != text) {
        unitEditor->setText(text);
        slotChangeUnitText();
        return;
    }
    itemsManager->setUnitText(text);
}

void CTechnicalDescripton::hideAddNewTechnicalDescButton(bool hide)
{
    if (QToolButton* button = actionButtons->getButtonFromData(QVariant(int(AddNew))))
        button->setVisible(!hide);
}

void CTechnicalDescripton::actionButtonClicked(QVariant data)
{
    emit signalActionButtonClicked(ActionButtonType(data.toInt()));
}

void CTechnicalDescripton::saveAdditionalSettingsAsDefault()
{
    Settings* settings = Settings::getInstance();
    // The two values are stored separately, not as the sum from getArrowStyle, because the
    // constructor selects each list from its own key.
    settings->setValue(startStyleKey, startStyleList->getCurrentData().toInt());
    settings->setValue(endStyleKey, endStyleList->getCurrentData().toInt());
    const QFont font = fontEditor->getFont();
    // The family is stored as a selection list with the chosen font as its current entry, not as a
    // bare name; storedFont reads back just that entry.
    VariantSelectionList fonts = VariantSelectionList::getFontVariantSelectionList();
    fonts.setCurrent(QVariant(font.family()));
    settings->setValue(fontKey, QVariant::fromValue(fonts));
    settings->setValue(fontSizeKey, font.pointSize());
    settings->setValue(fontBoldKey, font.weight());
    // An oblique font is saved as italic too: the setting is a flag, and storedFont can only
    // restore italic from it.
    settings->setValue(fontItalicKey, font.style() != QFont::StyleNormal);
    settings->setValue(fontUnderlineKey, font.underline());
    settings->setValue(fontStrikeOutKey, font.strikeOut());
    settings->setValue(colorKey, colorEditor->getColor());
    settings->setValue(namingKey, getNamePattern());
}

void CTechnicalDescripton::slotChangeUnitText()
{
    const QString text = unitEditor->getText();
    itemsManager->setUnitText(text);
    // From here on a current description is needed. Without one the items tree already has the new
    // unit and no command is issued.
    const std::shared_ptr<TechnicalDescriptionSheet> description = itemsManager->getTechcnicalDescSheet();
    if (!description)
        return;
    auto attributes = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description->getAttributes());
    if (!attributes)
        return;
    attributes->setUnit(text);
    // The command is only handed out; running it is up to the receiver of the signal. It gets the
    // description together with the attributes that carry the new unit.
    emit signalExecuteCommand(std::make_shared<cmd::EditSheetComponent>(description, attributes, designer, false));
    // Comes after the emit, so directly connected slots have handled the command before the rows
    // are refreshed.
    itemsManager->updateItemsUnitText();
}
