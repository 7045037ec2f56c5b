/*
 * Builds the two-tab form and maps its widgets to dimension values and back; apart from the linked
 * menu action, the widgets themselves are the state. The dimension type sits on two levels:
 * typeGroup says 2D (key 1) or 3D (key 0), and the checked menu action of that side holds the type
 * number. Edits run from the child editors into signalChange, while kind, main-dimension mode and
 * hidden lines have signals of their own. Qt emits clicked for clicks but not for setChecked(), so
 * some setters repeat what a slot does.
 */
#include "gui/toolbox/component/cdimensioning.h"

#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/cunitsetting.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

CDimensioning::CDimensioning(QWidget* parent) : CTabToolBox(parent)
{
    basicPage = new CToolList(tr("Basic settings"), this, QVariant(0));
    addCToolList(basicPage);

    // The groups must exist before typeButton() fills them. Each is exclusive on its own, so the
    // 2D and the 3D menu both keep a checked entry.
    actions3D = new QActionGroup(this);
    actions3D->setExclusive(true);
    actions2D = new QActionGroup(this);
    actions2D->setExclusive(true);
    // typeButton() uses typeGroup as the parent of its buttons, so the group is created first.
    typeGroup = new CButtonsGroup(tr("Dimension type"), this, Qt::ToolButtonTextOnly);
    basicPage->addTool(typeGroup);
    typeGroup->addButtons(typeButton(QStringLiteral("3D"), actions3D,
                                     {{tr("Auto"), 3},
                                      {tr("Euclid-auto"), 7},
                                      {QStringLiteral("3D X"), 4},
                                      {QStringLiteral("3D Y"), 5},
                                      {QStringLiteral("3D Z"), 6}},
                                     3),
                          QVariant(0));
    typeGroup->addButtons(
        typeButton(QStringLiteral("2D"), actions2D, {{tr("Auto"), 0}, {tr("2D X"), 1}, {tr("2D Y"), 2}}, 0),
        QVariant(1));
    typeGroup->setCurrent(QVariant(0), false);

    kindGroup = new CButtonsGroup(tr("Dimension kind"), this, Qt::ToolButtonTextOnly);
    basicPage->addTool(kindGroup);
    // The keys are the DimensionKind numbers that getDimensionKind() casts back, so they need not
    // follow the order on screen: Radius stands second but has key 3.
    kindGroup->addButtons(QIcon(), tr("Distance"), 0, true, true);
    kindGroup->addButtons(QIcon(), tr("Radius"), 3, true, true);
    kindGroup->addButtons(QIcon(), tr("Diameter"), 2, true, true);
    kindGroup->addButtons(QIcon(), tr("Edge length"), 1, true, true);

    mainDimensionButton =
        modeButton(QStringLiteral(":/icons/img/ico/dimension_main_dimensioning.png"), tr("Inserting main dimensions"));
    basicPage->addWidget(mainDimensionButton);
    connect(mainDimensionButton, &QToolButton::clicked, this, &CDimensioning::slotMainDimensionMode);
    hiddenLinesButton = modeButton(QStringLiteral(":/icons/img/ico/dimensioning_show_hidden_points_and_lines.png"),
                                   tr("Show hidden points and lines"));
    basicPage->addWidget(hiddenLinesButton);
    connect(hiddenLinesButton, &QToolButton::clicked, this, &CDimensioning::signalShowHiddenLines);

    // Both pages carry the key 0; they are told apart by their tabs.
    advancedPage = new CToolList(tr("Advanced settings"), this, QVariant(0));
    addCToolList(advancedPage);

    offsetEditor = new CValue(tr("Offset value for lines"), 10, 0, 100, this, 0);
    offsetEditor->turnOnGroup();
    useOffsetBox = new QCheckBox(tr("Use offset"), offsetEditor);
    useOffsetBox->setChecked(true);
    offsetEditor->addWidget(useOffsetBox);
    advancedPage->addWidget(offsetEditor);
    connect(offsetEditor, &CValue::signalChangeValue, this, &CDimensioning::signalChange);
    // stateChanged also fires when code changes the box, so setUseOffset() can lead to
    // signalChange as well.
    connect(useOffsetBox, &QCheckBox::stateChanged, this, [this](int) { emit signalChange(); });

    unitEditor = new CUnitSetting(this);
    unitEditor->turnOnGroup();
    advancedPage->addWidget(unitEditor);
    connect(unitEditor, &CUnitSetting::changeUnit, this, [this](Unit) {
        // Sent first, so listeners can take over the new unit before the general signalChange
        // reaches them.
        emit signalUnitChange();
        emit signalChange();
    });
    showUnitBox = new QCheckBox(tr("Show unit"), unitEditor);
    showUnitBox->setChecked(false);
    unitEditor->addWidget(showUnitBox);
    connect(showUnitBox, &QCheckBox::stateChanged, this, [this](int) { emit signalChange(); });

    fontEditor = new CFontSetting(this, 7);
    advancedPage->addWidget(fontEditor);
    connect(fontEditor, &CFontSetting::signalChange, this, &CDimensioning::signalChange);

    colorEditor = new CColor(tr("Color"), this, QColor(Qt::black));
    advancedPage->addWidget(colorEditor);
    connect(colorEditor, &CColor::signalChange, this, &CDimensioning::signalChange);

    // Connected last, after both groups are filled, so choices made while building stay inside the
    // form.
    connect(typeGroup, &CButtonsGroup::signalCurrChangeData, this, [this](QVariant) { emit signalChange(); });
    connect(kindGroup, &CButtonsGroup::signalCurrChangeData, this, &CDimensioning::slotDimensionKindChange);
    connect(actions2D, &QActionGroup::triggered, this, &CDimensioning::triggeredDimensionTypeButton);
    connect(actions3D, &QActionGroup::triggered, this, &CDimensioning::triggeredDimensionTypeButton);
}

// Makes a checkable button whose arrow opens a menu of entries, each a text with its type number.
// The number becomes the action's data, where getDimensionType() finds it: with "2D Y" checked it
// reads 2.
QToolButton* CDimensioning::typeButton(const QString& text, QActionGroup* group,
                                       const QList<QPair<QString, int>>& entries, int checkedType)
{
    auto* button = new QToolButton(typeGroup);
    button->setText(text);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setPopupMode(QToolButton::MenuButtonPopup);
    // setMenu() takes no ownership, so the menu needs the button as its parent to be deleted with
    // it.
    auto* menu = new QMenu(button);
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(entry.first);
        action->setCheckable(true);
        action->setData(entry.second);
        group->addAction(action);
        if (entry.second == checkedType)
            action->setChecked(true);
    }
    button->setMenu(menu);
    return button;
}

QToolButton* CDimensioning::modeButton(const QString& icon, const QString& text)
{
    auto* button = new QToolButton(this);
    button->setCheckable(true);
    button->setIcon(QIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setText(text);
    return button;
}

// Checks the entry with that number; the exclusive group unchecks the former one. A number the
// menu does not hold changes nothing. setChecked() does not trigger the action, so no signalChange
// follows.
void CDimensioning::checkAction(QActionGroup* group, int type)
{
    for (QAction* action : group->actions())
        if (action->data().toInt() == type)
            action->setChecked(true);
}

// Goes from the current button to its action group and takes the checked entry there. Each group
// remembers its own entry, so going from 3D to 2D and back returns to the former 3D type. No
// current button counts as 3D, because an invalid key converts to 0.
DimensionSheet2::DimensionType CDimensioning::getDimensionType() const
{
    QActionGroup* group = typeGroup->getCurrentData().toInt() == 1 ? actions2D : actions3D;
    QAction* checked = group->checkedAction();
    return static_cast<DimensionSheet2::DimensionType>(checked ? checked->data().toInt() : 0);
}

// Numbers below 3 belong to the 2D menu, the others to the 3D menu: type 5 makes the 3D button
// current and checks "3D Y". The limit must match the entries given to typeButton() in the
// constructor.
void CDimensioning::setDimensionType(DimensionSheet2::DimensionType type)
{
    if (type < 3) {
        typeGroup->setCurrent(QVariant(1), false);
        checkAction(actions2D, type);
    } else {
        typeGroup->setCurrent(QVariant(0), false);
        checkAction(actions3D, type);
    }
}

DimensionSheet2::DimensionKind CDimensioning::getDimensionKind() const
{
    return static_cast<DimensionSheet2::DimensionKind>(kindGroup->getCurrentData().toInt());
}

void CDimensioning::setDimensionKind(DimensionSheet2::DimensionKind kind)
{
    // Silent, so slotDimensionKindChange() does not run and typeGroup has to be updated here.
    kindGroup->setCurrent(QVariant(static_cast<int>(kind)), true);
    typeGroup->setEnabled(kind == DimensionSheet2::Distance);
}

bool CDimensioning::isMainDimensionMode() const
{
    return mainDimensionButton->isChecked();
}

// setChecked() emits no clicked, so slotMainDimensionMode() is not reached and its two steps are
// done here. The signal goes out even when the mode was already set.
void CDimensioning::setMainDimensionMode(bool on)
{
    mainDimensionButton->setChecked(on);
    kindGroup->setEnabled(!on);
    emit signalMainDimensionMode(on);
}

bool CDimensioning::showHiddenLines() const
{
    return hiddenLinesButton->isChecked();
}

// The linked action listens to clicked, which setChecked() does not emit; call
// updateMenuActionShowHiddenLinesAndPoints() afterwards if the menu is to follow.
void CDimensioning::setHiddenLinesVisible(bool visible)
{
    hiddenLinesButton->setChecked(visible);
}

void CDimensioning::setMenuActionShowHiddenLinesAndPoints(QAction* action)
{
    if (linkedAction || !action)
        return;
    linkedAction = action;
    // Both must start equal: a triggered action clicks the button, which flips its own state
    // instead of copying the action's.
    linkedAction->setChecked(hiddenLinesButton->isChecked());
    connectMenuActions(true);
}

// Couples action and button in both directions, or parts them. Triggering the action clicks the
// button, and that click sets the action's check mark; setChecked() does not trigger again, so the
// circle ends there.
void CDimensioning::connectMenuActions(bool on)
{
    if (!linkedAction)
        return;
    if (on) {
        // UniqueConnection keeps a repeated call from doubling the link; otherwise one trigger
        // would click the button twice and leave it unchanged.
        connect(linkedAction, &QAction::triggered, hiddenLinesButton, &QToolButton::click, Qt::UniqueConnection);
        connect(hiddenLinesButton, &QToolButton::clicked, linkedAction, &QAction::setChecked, Qt::UniqueConnection);
    } else {
        disconnect(linkedAction, &QAction::triggered, hiddenLinesButton, &QToolButton::click);
        disconnect(hiddenLinesButton, &QToolButton::clicked, linkedAction, &QAction::setChecked);
    }
}

void CDimensioning::updateMenuActionShowHiddenLinesAndPoints()
{
    if (linkedAction)
        linkedAction->setChecked(hiddenLinesButton->isChecked());
}

float CDimensioning::getLineOffset() const
{
    return offsetEditor->getValue();
}

// The fraction is cut, not rounded: 7.9 becomes 7.
void CDimensioning::setLineOffset(float offset)
{
    offsetEditor->setValue(static_cast<float>(static_cast<int>(offset)));
}

bool CDimensioning::useOffset() const
{
    return useOffsetBox->isChecked();
}

void CDimensioning::setUseOffset(bool use)
{
    useOffsetBox->setChecked(use);
}

bool CDimensioning::showUnit() const
{
    return showUnitBox->isChecked();
}

void CDimensioning::setShowUnit(bool show)
{
    showUnitBox->setChecked(show);
}

Unit CDimensioning::getUnit() const
{
    return unitEditor->getUnit();
}

void CDimensioning::setUnit(Unit unit)
{
    unitEditor->setUnitType(unit.getType());
}

QFont CDimensioning::getFont() const
{
    return fontEditor->getFont();
}

void CDimensioning::setFont(QFont font)
{
    fontEditor->setFontValue(font);
}

// The text colour belongs to the font editor; getColor() reads the separate colour editor.
QColor CDimensioning::getFontColor() const
{
    return fontEditor->getColor();
}

void CDimensioning::setFontColot(QColor color)
{
    fontEditor->setColorValue(color);
}

QColor CDimensioning::getColor() const
{
    return colorEditor->getColor();
}

void CDimensioning::setColor(QColor color)
{
    colorEditor->setColor(color);
}

void CDimensioning::hideBasicSettings(bool disable)
{
    disableToolList(basicPage, disable);
}

void CDimensioning::setEnableAll(bool enabled)
{
    typeGroup->setActive(enabled, QVariant(1));
    typeGroup->setActive(enabled, QVariant(0));
}

// The 2D button is enabled before setCurrent() clicks it, because Qt ignores click() on a disabled
// button. The choice is not silent, so a change of side reaches signalChange.
void CDimensioning::setEnabledOnly2D()
{
    typeGroup->setActive(false, QVariant(0));
    typeGroup->setActive(true, QVariant(1));
    typeGroup->setCurrent(QVariant(1), false);
}

void CDimensioning::setEnabledOnly3D()
{
    typeGroup->setActive(false, QVariant(1));
    typeGroup->setActive(true, QVariant(0));
    typeGroup->setCurrent(QVariant(0), false);
}

// Serves both menus. The action is not needed: it is already checked when triggered arrives, and
// getDimensionType() finds it there.
void CDimensioning::triggeredDimensionTypeButton(QAction* action)
{
    Q_UNUSED(action)
    emit signalChange();
}

void CDimensioning::slotDimensionKindChange()
{
    typeGroup->setEnabled(kindGroup->getCurrentData().toInt() <= 100);
    emit signalDimensionKindChange();
}

// Reached by clicks only; setMainDimensionMode() does the same for calls from code, so keep the
// two alike.
void CDimensioning::slotMainDimensionMode(bool on)
{
    kindGroup->setEnabled(!on);
    emit signalMainDimensionMode(on);
}
