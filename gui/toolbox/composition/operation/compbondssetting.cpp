/*
 * Runs the form that edits the bonds of one composition: new bonds come from picks in the
 * designer, existing ones are changed or removed through two lists. While the form is open, bonds
 * are added, removed and replaced by temporary commands, which closing either merges into one step
 * or rejects. A picked bond is first added by newBondCreated(); a click release then lets
 * updateBond() see that the bond list has outgrown knownBondCount and give the bond the form's
 * settings. Code that removes bonds already counted must lower that count too. The last used
 * settings live in static fields shared by all instances.
 */
#include "gui/toolbox/composition/operation/compbondssetting.h"

#include "command/cmd/composition/compositionbond.h"
#include "command/commandmanager.h"
#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/bondcomplextype.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/ctoolwidgetpackage.h"
#include "gui/toolbox/component/element/bondtypewidget.h"
#include "gui/toolbox/component/element/cbonddepth.h"
#include "gui/toolbox/component/element/ccompbondfigures.h"
#include "gui/toolbox/component/element/identityplacementscope.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "io/files/basecompositionbonds.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSpacerItem>
#include <QToolBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Designer selection mode set while bond types are taken from a bond in the scene; callCancel()
// compares with it to tell that state from normal selecting.
constexpr int pickBondMode = 21;

/// Holds the wait cursor while it lives, whatever way the scope is left.
class WaitCursor
{
public:
    // With false the object does nothing in either direction, so the caller can decide by a
    // condition without a second code path.
    explicit WaitCursor(bool on) : on(on)
    {
        if (on)
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor()
    {
        if (on)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time and take away an override set by someone else.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool on = false;
};

// False for an empty pointer and for a bond whose figure is missing or of another kind, so it can
// be asked about any pick.
bool isPointBond(const CompositionBondPtr& bond)
{
    return bond && std::dynamic_pointer_cast<Point3>(bond->getFigure()) != nullptr;
}

// The cast is unchecked: call it only for bonds that passed isPointBond() or were built on a
// Point3, as the segment ends in updateBond() are.
gp_Pnt pointOf(const CompositionBondPtr& bond)
{
    return std::static_pointer_cast<Point3>(bond->getFigure())->getPoint();
}

/// Above this many bonds the copy at opening runs behind the wait cursor.
constexpr int manyBonds = 50;

} // namespace

// These values outlive the form: saveRememberedSettings() writes them at closing and the next
// constructor fills its widgets from them. The initial values are repeated in
// resetRememberedSettings() and the two must be kept equal.
QSet<QString> CompBondsSetting::bondTypeSave;
QList<QSet<QString>> CompBondsSetting::groupBondTypeSave;
int CompBondsSetting::depthSimplyIndexSave = 2;
bool CompBondsSetting::depthAdvancedSettings = false;
int CompBondsSetting::dephValueSave = 1;
BondDepth::DepthLevel CompBondsSetting::depthLevelSave = BondDepth::GreaterOrEqual;
int CompBondsSetting::maximumConnectionCountSave = 1;
float CompBondsSetting::connectionRadiusValueSave = 0.005f;
int CompBondsSetting::mainTabIndexSave = 0;
// 5 is the data of the "Points" button in the constructor's table, so the first form opens with
// that button chosen in both groups.
QVariant CompBondsSetting::currentTabGroupButtonSave = QVariant(5);
QVariant CompBondsSetting::currentButtonGroupForSegmentPointsSave = QVariant(5);
bool CompBondsSetting::checkBoxPointBetweenPointsStateSave = false;
bool CompBondsSetting::checkBoxSegmenttBetweenPointsStateSave = false;

void CompBondsSetting::resetRememberedSettings()
{
    bondTypeSave.clear();
    groupBondTypeSave.clear();
    depthSimplyIndexSave = 2;
    depthAdvancedSettings = false;
    dephValueSave = 1;
    depthLevelSave = BondDepth::GreaterOrEqual;
    maximumConnectionCountSave = 1;
    connectionRadiusValueSave = 0.005f;
    mainTabIndexSave = 0;
    currentTabGroupButtonSave = QVariant(5);
    currentButtonGroupForSegmentPointsSave = QVariant(5);
    checkBoxPointBetweenPointsStateSave = false;
    checkBoxSegmenttBetweenPointsStateSave = false;
}

CompBondsSetting::CompBondsSetting(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                                   CommandManager* commandManager, QWidget* parent)
    : CompositionOperation(actions, designer, composition, commandManager, parent, true)
{
    registerBondMetaTypes();

    oldBonds = Settings::getInstance()->getValue(QStringLiteral("Composition/Use old version bonds")).toBool();
    this->composition = composition;
    // Taken before the bonds are swapped for copies. The swap puts in as many as it takes out, so
    // the count still holds afterwards and no copy is mistaken for a new pick.
    knownBondCount = composition->getCompositionBonds()->size();
    titleLabel->setText(tr("Composition bonds"));
    toolBox->groupBoxOFF(true);

    // All editing works on copies; the initial objects stay untouched for Cancel.
    {
        // Copied by value, because the commands run by changeBond() alter the composition's own
        // list while these bonds are still needed.
        const QList<CompositionBondPtr> bonds = *composition->getCompositionBonds();
        // The limit itself does not count: 50 bonds are copied without the wait cursor, 51 with
        // it.
        WaitCursor wait(bonds.size() > manyBonds);
        initialBonds = bonds;
        const QList<CompositionBondPtr> copies = copiesAtIdentity(bonds);
        if (!bonds.isEmpty())
            changeBond(initialBonds, copies);
    }

    pageBox = new QToolBox(toolBox);
    static_cast<QWidget*>(toolBox)->layout()->addWidget(pageBox);
    // The tool box stays hidden until it gets a page; the page box lives in it.
    toolBox->show();

    getTypesButton = new QToolButton(this);
    getTypesButton->setObjectName(QStringLiteral("toolbuttonGetAllBondTypes"));
    getTypesButton->setText(tr("Get all types from other bond"));
    getTypesButton->setIcon(QIcon(QStringLiteral(":/icons/img/ico/select_bond_types_from_scene.png")));
    getTypesButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    getTypesButton->setCheckable(true);
    getTypesButton->setPopupMode(QToolButton::DelayedPopup);
    getTypesButton->setAutoRaise(false);
    connect(getTypesButton, &QToolButton::clicked, this, &CompBondsSetting::gettingBondTypeFromSceneMode);

    const QStringList newTypes = BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::NewType);
    bondTypeWidget = new BondTypeWidget(newTypes, false, this);
    bondTypeWidget->setBondsType(bondTypeSave);
    connectedWithWidget = new BondTypeWidget(newTypes, true, this);
    connectedWithWidget->setBondsTypeGroups(groupBondTypeSave);
    for (BondTypeWidget* widget : {bondTypeWidget, connectedWithWidget})
        connect(widget, &BondTypeWidget::sigChangeGettingBondTypeFromSceneMode, this,
                &CompBondsSetting::gettingBondTypeFromSceneMode);
    auto* bondTypePackage = new CToolWidgetPackage(tr("Bond type"), bondTypeWidget, this);
    auto* connectedWithPackage = new CToolWidgetPackage(tr("Connected with"), connectedWithWidget, this);
    addNewToolBoxPage({getTypesButton, bondTypePackage, connectedWithPackage}, tr("Bond type settings"));

    createBondsType();
    // The pages of the old types are created in both modes. The setting only decides what is
    // shown: the old choice in the tool box, or the two widgets for the new types.
    if (oldBonds) {
        bondTypeWidget->hide();
        connectedWithWidget->hide();
    } else {
        toolBox->hideChoiceWidget(true);
    }

    pointBetweenPointsBox = new QCheckBox(tr("Point between points"), this);
    connect(pointBetweenPointsBox, &QCheckBox::toggled, this, &CompBondsSetting::slotChangeStatePointBetweenPoints);
    secondPointBetweenPointsBox = new QCheckBox(tr("Point between points"), this);
    // The link goes one way, from the box of the segment group to the one on the points tab. That
    // is why getSelectionMode() and updateBond() only need to ask pointBetweenPointsBox.
    connect(secondPointBetweenPointsBox, &QCheckBox::toggled, pointBetweenPointsBox, &QCheckBox::setChecked);

    segmentPointsGroup = new CButtonsGroup(tr("Segment points"), this, Qt::ToolButtonIconOnly);
    selectionTypeGroup = new CButtonsTabGroup(tr("Selection type"), this);
    selectionTabTitles = QStringList{tr("Points"), tr("Segments"), tr("Planes")};
    for (const QString& title : qAsConst(selectionTabTitles))
        selectionTypeGroup->createTabGroup(title, title, QIcon(), QString());
    // One selection button: the tab it belongs to, and as data the selection mode it stands for.
    // Rows with segmentPoint set are also offered in segmentPointsGroup, as the kinds of point a
    // segment can be built from.
    struct ButtonRow
    {
        int tab;
        QString text;
        const char* icon;
        int data;
        bool segmentPoint;
    };
    // The data -1 is no selection mode; buttonsGroupChange() turns it into segmentMode, and the
    // mode then comes from segmentPointsGroup. The segmentPoint rows carry 5, 7 and 8, the same
    // values getSelectionMode() maps to their "between points" modes, so a new point kind has to
    // be added in both places.
    const ButtonRow rows[] = {
        {0, tr("Points"), ":/icons/img/ico/composition_bond_type_point.png", 5, true},
        {0, tr("Controls point"), ":/icons/img/ico/composition_bond_type_control_point.png", 7, true},
        {0, tr("Center plane point"), ":/icons/img/ico/composition_bond_type_center_plane.png", 8, true},
        {1, tr("Segments"), ":/icons/img/ico/composition_bond_type_segment.png", 6, false},
        {1, tr("Segment between control points"),
         ":/icons/img/ico/composition_bond_type_segment_between_control_points.png", -1, false},
        {2, tr("Planes"), ":/icons/img/ico/composition_bond_type_plane.png", 4, false},
    };
    for (const ButtonRow& row : rows) {
        const QIcon icon(QString::fromLatin1(row.icon));
        selectionTypeGroup->addButton(selectionTabTitles.at(row.tab), icon, row.text, row.data);
        if (row.segmentPoint)
            segmentPointsGroup->addButtons(icon, row.text, row.data);
    }
    selectionTypeGroup->addWidget(selectionTabTitles.at(1), segmentPointsGroup);
    segmentPointsGroup->addWidget(secondPointBetweenPointsBox);
    if (!selectionTypeGroup->addWidget(selectionTabTitles.at(0), pointBetweenPointsBox))
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z dodaniem widgetu"));
    segmentPointsGroup->hide();
    // Connected only after the groups are filled, so that adding buttons cannot call slots that
    // work on a half-built form.
    connect(segmentPointsGroup, &CButtonsGroup::signalCurrChangeData, this,
            &CompBondsSetting::specialSegmentButtonsGroupChange);
    connect(selectionTypeGroup, &CButtonsTabGroup::signalCurrChangeData, this, &CompBondsSetting::buttonsGroupChange);
    connect(selectionTypeGroup, QOverload<QString>::of(&CTabWidget::signalCurrentTabChanged), this,
            &CompBondsSetting::slotCurrentTabChange);
    addNewToolBoxPage({selectionTypeGroup}, tr("Selection"));
    // Called by hand to set the starting state: invalid data means no segment mode, a hidden
    // segment group and a selection mode that fits the current button.
    buttonsGroupChange(QVariant());

    depthEditor = new CBondDepth(toolBox);
    depthEditor->setSimplyIndex(depthSimplyIndexSave);
    depthEditor->setAdvancedExpanded(depthAdvancedSettings);
    depthEditor->setDepthValue(dephValueSave);
    depthEditor->setDepthLevel(depthLevelSave);
    connect(depthEditor, &CBondDepth::changeDepth, this, &CompBondsSetting::changeDepth);
    maxConnectionEditor = new CValue(tr("Maximum connection count"), float(maximumConnectionCountSave), 0, 99, this, 0);
    maxConnectionEditor->setToolTip(tr("0 = unlimited"));
    connectionRadiusEditor = new CValue(tr("Connection radius"), connectionRadiusValueSave, 0.001f, 99, this, 3);
    connectionRadiusEditor->setStep(0.001f);
    addNewToolBoxPage({depthEditor, maxConnectionEditor, connectionRadiusEditor}, tr("Settings"));

    newBondList = new CCompBondFigures(designer, composition, true, this);
    connect(newBondList, SIGNAL(signalListRightClick()), this, SLOT(showContextforComplexListBonds()));
    connect(newBondList, &CCompBondFigures::signalGettingBondTypeFromSceneMode, this,
            &CompBondsSetting::gettingBondTypeFromSceneMode);
    // changeBond() exists for single bonds and for lists, so the overload has to be named.
    connect(newBondList, &CCompBondFigures::signalChangeBond, this,
            QOverload<CompositionBondPtr, CompositionBondPtr>::of(&CompBondsSetting::changeBond));
    connect(this, &CompBondsSetting::sigSetBondTypeFromScene, newBondList, &CCompBondFigures::setBondTypeFromScene);
    connect(this, &CompBondsSetting::sigFinishedGettingBondTypes, newBondList,
            &CCompBondFigures::finishedGettingBondTypes);
    oldBondList = new CCompBondFigures(designer, composition, false, this);
    connect(oldBondList, SIGNAL(signalListRightClick()), this, SLOT(showContextforListBonds()));
    connect(oldBondList, &CCompBondFigures::signalChangeBond, this,
            QOverload<CompositionBondPtr, CompositionBondPtr>::of(&CompBondsSetting::changeBond));
    addNewToolBoxPage({newBondList, oldBondList}, tr("View and edit"));

    updateBond();
    if (hasDesigner()) {
        designer->setChoosingBondsModeOn(composition);
        initialConnects(true);
    }

    // The order matters: a change of tab unchecks both "between points" boxes, so the boxes are
    // restored after the groups. The second box comes last, because toggling it also sets the
    // first. Saved as on and off, the first is checked, the second is already off and emits
    // nothing, and the first stays checked.
    pageBox->setCurrentIndex(mainTabIndexSave);
    selectionTypeGroup->setCurrent(currentTabGroupButtonSave);
    segmentPointsGroup->setCurrent(currentButtonGroupForSegmentPointsSave);
    pointBetweenPointsBox->setChecked(checkBoxPointBetweenPointsStateSave);
    secondPointBetweenPointsBox->setChecked(checkBoxSegmenttBetweenPointsStateSave);
    updateBondFigures();
    // Connected after the remembered page is restored, so that restoring it does not count as a
    // page change by the user.
    connect(pageBox, &QToolBox::currentChanged, this, &CompBondsSetting::toolboxCurrentPageChange);
    if (hasDesigner())
        connect(designer, SIGNAL(signalNewBondCreated(CompositionBondPtr)), this,
                SLOT(newBondCreated(CompositionBondPtr)));
}

// Gives back the cross cursor if it is still held, since an override cursor belongs to the whole
// application and would outlast the form. Bonds still selected are released as well.
CompBondsSetting::~CompBondsSetting()
{
    setCrossCursor(false);
    if (composition)
        for (const CompositionBondPtr& bond : *composition->getCompositionBonds())
            if (bond)
                bond->unselect();
}

// ---------------------------------------------------------------------------------------------- form

void CompBondsSetting::addNewToolBoxPage(QList<QWidget*> widgets, QString title)
{
    // Adding the widgets to the layout makes them children of the page, whatever parent they had.
    // The expanding spacer at the end takes the spare height and keeps them at the top.
    auto* page = new QWidget(pageBox);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        pageLayout->addWidget(widget);
    pageLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding));
    pageBox->addItem(page, QIcon(), title);
}

// Makes one page for each old type, with the type's id as its data. updateBond() later reads that
// data from the current page as the type of a new bond.
void CompBondsSetting::createBondsType()
{
    const QStringList ids = BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType);
    for (const QString& id : ids) {
        auto* page = new CToolList(id, toolBox, QVariant(id));
        connect(page, &CToolList::changeVisible, this, &CompBondsSetting::changeCurrentBondType);
        toolBox->addCToolList(page);
    }
    toolBox->sort();
}

// Finds the mode for the designer from the buttons and the box. In segment mode the segment group
// decides, since the main group only holds -1 then. A checked box turns a point kind into its
// "between points" mode: "Controls point" gives 7, with the box 10. Other values, such as 6 for
// segments, pass unchanged. segmentMode must be up to date before the call.
int CompBondsSetting::getSelectionMode()
{
    const int data =
        segmentMode ? segmentPointsGroup->getCurrentData().toInt() : selectionTypeGroup->getCurrentData().toInt();
    if (pointBetweenPointsBox && pointBetweenPointsBox->isChecked()) {
        switch (data) {
        case 5:
            return 9;
        case 7:
            return 10;
        case 8:
            return 11;
        default:
            break;
        }
    }
    return data;
}

void CompBondsSetting::initialConnects(bool connect)
{
    if (!hasDesigner())
        return;
    if (connect) {
        // The unique connection lets deactivated(false) run on a form that is already connected; a
        // doubled one would run updateBond() twice for each click. Uniqueness needs the string
        // form or member pointers, not lambdas.
        QObject::connect(designer, SIGNAL(signalClickRelease(gp_Pnt)), this, SLOT(updateBond()), Qt::UniqueConnection);
        QObject::connect(designer, SIGNAL(signalSelectedCompositionBond(CompositionBondPtr)), this,
                         SLOT(designerSelectedCompositionBond(CompositionBondPtr)), Qt::UniqueConnection);
    } else {
        QObject::disconnect(designer, SIGNAL(signalClickRelease(gp_Pnt)), this, SLOT(updateBond()));
        QObject::disconnect(designer, SIGNAL(signalSelectedCompositionBond(CompositionBondPtr)), this,
                            SLOT(designerSelectedCompositionBond(CompositionBondPtr)));
    }
}

// ------------------------------------------------------------------------------------ selection kinds

void CompBondsSetting::buttonsGroupChange(QVariant data)
{
    // Picking ends first because endPicking() puts the saved selection mode back; done later, it
    // would overwrite the mode set below.
    if (picking)
        endPicking();
    if (data.isValid() && data.toInt() == -1) {
        segmentPointsGroup->show();
        segmentMode = true;
    } else {
        segmentMode = false;
        segmentPointsGroup->hide();
    }
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(getSelectionMode()));
    // Off the first tab, unfinished point picks can no longer be completed, so they and any
    // waiting segment end are taken out of the composition.
    if (selectionTypeGroup->getCurretTabIndex() != 0)
        removeTempBonds(true);
}

void CompBondsSetting::specialSegmentButtonsGroupChange(QVariant data)
{
    Q_UNUSED(data)
    if (picking)
        endPicking();
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(getSelectionMode()));
}

void CompBondsSetting::slotChangeStatePointBetweenPoints(bool checked)
{
    Q_UNUSED(checked)
    if (picking)
        endPicking();
    if (hasDesigner())
        designer->setSelectionMode(Designer::SelectionMode(getSelectionMode()));
    // Picks made under the other state of the box must not be paired with the ones that follow.
    removeTempBonds(true);
}

void CompBondsSetting::slotCurrentTabChange(QString title)
{
    // Unchecking the second box unchecks the first only if the second was on, because an unchanged
    // box emits no signal. The first is therefore cleared on its own as well.
    Q_UNUSED(title)
    secondPointBetweenPointsBox->setChecked(false);
    pointBetweenPointsBox->setChecked(false);
    removeTempBonds(true);
}

// ------------------------------------------------------------------------------ types from the scene

void CompBondsSetting::setCrossCursor(bool on)
{
    // Override cursors form a stack in the application. This check keeps to one push and one pop,
    // so repeated calls neither pile up cursors nor remove someone else's.
    if (on == crossCursorHeld)
        return;
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    else
        QApplication::restoreOverrideCursor();
    crossCursorHeld = on;
}

void CompBondsSetting::gettingBondTypeFromSceneMode(bool mode)
{
    if (mode) {
        // A second start ends the first, so that the saved mode and the cursor are never stacked.
        if (picking)
            endPicking(sender());
        // Null when the request comes from getTypesButton or from the bond list. The button is
        // recognised later by its checked state, and the list receives its types through signals.
        pickingWidget = qobject_cast<BondTypeWidget*>(sender());
        if (hasDesigner()) {
            savedSelectionMode = designer->getSelectionMode();
            // If the designer is already in picking mode, saving that mode would make endPicking()
            // return to picking; the default is kept instead.
            if (int(savedSelectionMode) == pickBondMode)
                savedSelectionMode = Designer::SELECTION_DEFAULT;
            designer->setSelectionMode(Designer::SelectionMode(pickBondMode));
        }
        setCrossCursor(true);
        picking = true;
    } else if (picking) {
        endPicking();
    }
}

// Leaves the picking state: resets the widget or button that asked for it, restores the selection
// mode and cursor, and tells the bond list. starter is the sender of a new request that replaces a
// running one; it has just been switched on and must stay so. If the button is pressed while a
// widget is picking, the widget is reset and the button stays checked. Without a starter both are
// reset.
void CompBondsSetting::endPicking(QObject* starter)
{
    if (pickingWidget && pickingWidget != starter)
        pickingWidget->finishedGettingBondTypesMode();
    if (getTypesButton->isChecked() && getTypesButton != starter)
        getTypesButton->setChecked(false);
    if (hasDesigner())
        designer->setSelectionMode(savedSelectionMode);
    pickingWidget = nullptr;
    setCrossCursor(false);
    picking = false;
    emit sigFinishedGettingBondTypes();
}

// Hands the types of the chosen bond to whoever asked: the bond list by signal, a type widget
// directly, and both type widgets when the button is checked. Only bonds of the new version carry
// such types; for others the type widget gets an empty pointer and the button changes nothing. One
// choice ends the picking, even when it gave no types.
void CompBondsSetting::designerSelectedCompositionBond(CompositionBondPtr bond)
{
    if (bond && bond->isNewCompositionBondVersion())
        emit sigSetBondTypeFromScene(bond->getBondComplexType().getTypes());
    if (pickingWidget) {
        pickingWidget->setBondsTypeFromOtherBond(bond && bond->isNewCompositionBondVersion() ? bond
                                                                                             : CompositionBondPtr());
        if (bond)
            bond->unselect();
    }
    if (getTypesButton->isChecked() && bond && bond->isNewCompositionBondVersion()) {
        bondTypeWidget->setBondsType(bond->getBondComplexType().getTypes());
        QList<QSet<QString>> groups;
        for (const BondComplexType& group : bond->getConnectsWith())
            groups.append(group.getTypes());
        connectedWithWidget->setBondsTypeGroups(groups);
    }
    if (picking)
        endPicking();
}

void CompBondsSetting::toolboxCurrentPageChange(int index)
{
    Q_UNUSED(index)
    if (picking)
        endPicking();
}

void CompBondsSetting::callCancel()
{
    // During picking, cancel only ends the picking and the form stays open.
    if (hasDesigner() && int(designer->getSelectionMode()) == pickBondMode) {
        if (picking)
            endPicking();
        return;
    }
    // A list with keyboard focus keeps the cancel from closing the form.
    if (oldBondList->hasKeyboardFocus() || newBondList->hasKeyboardFocus())
        return;
    CompositionOperation::callCancel();
}

void CompBondsSetting::deactivated(bool deactivated)
{
    CompositionOperation::deactivated(deactivated);
    // Picking is ended before the designer's signals are disconnected, so an inactive form holds
    // neither the cross cursor nor the picking mode. Unfinished picks are dropped in both
    // directions, and returning starts a new pair.
    if (deactivated && picking)
        endPicking();
    removeTempBonds(true);
    initialConnects(!deactivated);
}

// ------------------------------------------------------------------------------------------- commands

void CompBondsSetting::executeTemporary(const std::shared_ptr<cmd::Base>& command)
{
    // The flag has to be set before the command runs, as slotClose() later confirms or rejects the
    // temporary commands together. Without a command manager the command is not run at all.
    command->setTemporary(true);
    if (commandManager)
        commandManager->execute(command);
}

void CompBondsSetting::addBondTemporarily(const CompositionBondPtr& bond)
{
    executeTemporary(std::make_shared<cmd::AddCompositionBond>(bond, composition, designer));
}

// Undoes the composition's placement for a point read from a placed bond. With a placement that
// shifts by 10 along X, a point at X = 12 becomes X = 2. Only the local copy is inverted, not the
// placement itself.
gp_Trsf CompBondsSetting::inversePlacement() const
{
    gp_Trsf inverse = composition->getPlacement().getTransformation();
    inverse.Invert();
    return inverse;
}

QList<CompositionBondPtr> CompBondsSetting::copiesAtIdentity(const QList<CompositionBondPtr>& bonds)
{
    QList<CompositionBondPtr> copies;
    if (bonds.isEmpty())
        return copies;
    // The scope object has to live until the last copy is made, so it stands outside the loop and
    // ends with the function.
    const IdentityPlacementScope identity(composition);
    for (const CompositionBondPtr& bond : bonds)
        copies.append(std::make_shared<CompositionBond>(*bond));
    return copies;
}

// Only adds the bond. Its settings come from updateBond(), which finds it by the grown list, so
// knownBondCount must not be raised here.
void CompBondsSetting::newBondCreated(CompositionBondPtr bond)
{
    if (bond)
        addBondTemporarily(bond);
}

void CompBondsSetting::updateBond()
{
    // This is the live list, not a copy: the commands below change it, and last() and size() are
    // read again after them.
    QList<CompositionBondPtr>* bonds = composition->getCompositionBonds();
    if (knownBondCount >= bonds->size())
        return;

    // Each path that settles the new bonds ends here. Bringing knownBondCount up to the list's
    // size marks them as handled; the early returns for a half-made pair leave it alone, so that
    // the pair remains open.
    const auto finish = [this, bonds] {
        updateBondFigures();
        knownBondCount = bonds->size();
        if (hasDesigner())
            designer->updateBondsToDisplay();
    };

    if (pointBetweenPointsBox->isChecked() || segmentMode) {
        // Pending picks are in the list but not yet in knownBondCount. With 3 known bonds and one
        // pending pick, a size of 4 means that this click added nothing, while 5 means a second
        // pick.
        if (pendingPicks.size() + knownBondCount >= bonds->size())
            return;
        pendingPicks.append(bonds->last());
        // Only point picks can be combined; a pick of another kind (a segment picked while the box
        // stayed checked) drops the pending picks and makes no bond.
        for (const CompositionBondPtr& pick : qAsConst(pendingPicks)) {
            if (!isPointBond(pick)) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Wskazane wiązanie nie jest punktem - pominięto wskazania!"));
                // This clears the list the loop is walking over, so the function has to return
                // without another pass.
                removeTempBonds(false);
                finish();
                return;
            }
        }
        // The first pick waits here for the second. Starting from 3 known bonds, two picks make 5;
        // the middle point makes 6, and removing both picks leaves 4, so the pair ends as one new
        // bond.
        if (pendingPicks.size() != 2)
            return;

        // The picked points include the composition's placement, but the new bonds are built
        // without it; updateTransformations() applies it to them afterwards.
        const gp_Trsf inverse = inversePlacement();
        const gp_Pnt first = pointOf(pendingPicks.at(0)).Transformed(inverse);
        const gp_Pnt second = pointOf(pendingPicks.at(1)).Transformed(inverse);
        // The combined bonds go in by temporary commands too, so that OK's step holds all of them.
        if (pointBetweenPointsBox->isChecked()) {
            addBondTemporarily(std::make_shared<CompositionBond>(
                std::make_shared<Point3>(Geometry::middlePoint(first, second), true)));
        } else {
            addBondTemporarily(std::make_shared<CompositionBond>(std::make_shared<Point3>(first, true)));
            // The first end must be noted before the second is added, because last() changes with
            // it. The second is noted further down, after the picks are removed.
            pendingSegmentEnds.append(bonds->last());
            addBondTemporarily(std::make_shared<CompositionBond>(std::make_shared<Point3>(second, true)));
        }
        // Removes the two picks but keeps the segment ends, which are still needed below.
        removeTempBonds(false);
        composition->updateTransformations(true);
        refresh();

        if (segmentMode) {
            // The last bond is now either the second end or, with the box checked, a middle point.
            // In the second case one pair gives only one end, so a segment takes four picks and
            // the first two stop at the check below.
            pendingSegmentEnds.append(bonds->last());
            if (pendingSegmentEnds.size() != 2)
                return;
            // The ends have been through updateTransformations() since they were built, so the
            // placement has to be undone again before the segment is made from them.
            const gp_Trsf again = inversePlacement();
            const gp_Pnt start = pointOf(pendingSegmentEnds.at(0)).Transformed(again);
            const gp_Pnt end = pointOf(pendingSegmentEnds.at(1)).Transformed(again);
            addBondTemporarily(std::make_shared<CompositionBond>(std::make_shared<Segment>(start, end, true)));
            // The ends only served to build the segment. Both are removed, so the segment alone is
            // left as the new bond and as the last one in the list.
            removeTempBonds(true);
            composition->updateTransformations(true);
            refresh();
        }
    }

    const CompositionBondPtr last = bonds->isEmpty() ? CompositionBondPtr() : bonds->last();
    if (!last) {
        finish();
        return;
    }
    // From here the form's settings go straight into the bond, which a temporary command has
    // already added, so no further command is needed. For a combined pick this is the middle point
    // or the segment, not the picks.
    last->setDepth(BondDepth(depthEditor->getDepthValue(), depthEditor->getDepthLevel()));
    if (oldBonds) {
        const QVariant type = toolBox->getCurrentData();
        if (!type.isValid()) {
            // No type of the old connection table to give: the bond is not kept.
            ZOK_LOG(EMessage::WARN, QStringLiteral("Brak typów wiązań starej wersji - wiązanie usunięto!"));
            executeTemporary(std::make_shared<cmd::RemoveCompositionBond>(last, composition, designer));
            // Takes the count again after the removal; otherwise it would not match the shortened
            // list.
            finish();
            return;
        }
        last->setCompositionBondType(type.toString());
        last->setOldCompositionVersion();
    } else {
        last->setBondComplexType(BondComplexType(bondTypeWidget->getBondsType()));
        last->setConnectionRadius(connectionRadiusEditor->getValue());
        QSet<BondComplexType> groups;
        for (const QSet<QString>& group : connectedWithWidget->getBondsTypeGroups())
            groups.insert(BondComplexType(group));
        last->setConnectsWith(groups);
    }
    // The editor works with float and no decimals, hence the conversion; 0 stands for unlimited,
    // as its tooltip says.
    last->setMaxConnectionNumber(int(maxConnectionEditor->getValue()));
    finish();
}

// Takes unfinished picks out of the composition, and with all also the segment ends waiting for
// their partner. knownBondCount stays as it is, because these bonds were never counted: 3 known
// bonds and one pending pick make 4, and the removal brings the list back to 3. With nothing
// pending it only refreshes.
void CompBondsSetting::removeTempBonds(bool all)
{
    if (all) {
        for (const CompositionBondPtr& end : qAsConst(pendingSegmentEnds))
            executeTemporary(std::make_shared<cmd::RemoveCompositionBond>(end, composition, designer));
        pendingSegmentEnds.clear();
    }
    for (const CompositionBondPtr& pick : qAsConst(pendingPicks))
        executeTemporary(std::make_shared<cmd::RemoveCompositionBond>(pick, composition, designer));
    refresh();
    pendingPicks.clear();
}

// Replaces bonds by their edited copies, removing first and adding after. Callers pass lists of
// equal length, so the number of bonds, and with it knownBondCount, stays right. The
// transformations are updated last, when the new bonds are in the composition.
void CompBondsSetting::changeBond(QList<CompositionBondPtr> before, QList<CompositionBondPtr> after)
{
    executeTemporary(std::make_shared<cmd::RemoveCompositionBond>(before, composition, designer));
    executeTemporary(std::make_shared<cmd::AddCompositionBond>(after, composition, designer));
    composition->updateTransformations(true);
}

void CompBondsSetting::changeBond(CompositionBondPtr before, CompositionBondPtr after)
{
    changeBond(QList<CompositionBondPtr>{before}, QList<CompositionBondPtr>{after});
}

void CompBondsSetting::changeDepth() {}

void CompBondsSetting::changeCurrentBondType() {}

void CompBondsSetting::deleteBond(bool ifHasFocus)
{
    const QList<CompositionBondPtr> selected = oldBondList->getSelectedBonds(ifHasFocus);
    for (const CompositionBondPtr& bond : selected) {
        oldBondList->removeBond(bond);
        // Without this the next pick would go unnoticed: with 5 known bonds and 2 removed, a new
        // one makes 4, and updateBond() returns at once because 5 is not below 4.
        --knownBondCount;
    }
    // All selected bonds go in one command, and an empty selection makes none.
    if (!selected.isEmpty())
        executeTemporary(std::make_shared<cmd::RemoveCompositionBond>(selected, composition, designer));
    if (hasDesigner())
        designer->updateBondsToDisplay();
}

void CompBondsSetting::deleteComplexBond(bool ifHasFocus)
{
    const QList<CompositionBondPtr> selected = newBondList->getSelectedBonds(ifHasFocus);
    for (const CompositionBondPtr& bond : selected) {
        // Here each bond gets its own command, unlike in deleteBond(); closing with OK joins them
        // into one step all the same.
        executeTemporary(std::make_shared<cmd::RemoveCompositionBond>(bond, composition, designer));
        newBondList->removeBond(bond);
        --knownBondCount;
    }
    if (hasDesigner())
        designer->updateBondsToDisplay();
}

void CompBondsSetting::actionDelete()
{
    deleteBond(false);
    deleteComplexBond(false);
}

// -------------------------------------------------------------------------------------- context menus

void CompBondsSetting::showContextforListBonds()
{
    runListContextMenu(oldBondList, true);
}

void CompBondsSetting::showContextforComplexListBonds()
{
    runListContextMenu(newBondList, false);
}

// Shows the menu for one of the two lists and applies the chosen entry to its selected bonds.
// Edits are made on copies that then replace the originals through changeBond(), so they can be
// rejected like other temporary commands. withTypes adds the submenu of old types, which only the
// old list uses.
void CompBondsSetting::runListContextMenu(CCompBondFigures* list, bool withTypes)
{
    QMenu menu(this);
    QList<QAction*> typeActions;
    if (withTypes) {
        QMenu* types = menu.addMenu(tr("Bonds type"));
        typeActions = toolBox->getActions();
        types->addActions(typeActions);
    }
    QMenu* levels = menu.addMenu(tr("Bonds level"));
    const QList<QAction*> depthActions = depthEditor->getDepthActions();
    levels->addActions(depthActions);
    QMenu* counts = menu.addMenu(tr("Maximum connection count"));
    // These actions belong to their submenu and go with it, so they are not among those deleted by
    // hand below.
    QList<QAction*> countActions;
    for (int count = 0; count <= 4; ++count)
        countActions.append(counts->addAction(QString::number(count)));
    QAction* removeAction = menu.addAction(QIcon(QStringLiteral(":/icons/img/ico/remove.png")), tr("Remove"));

    // The menu takes the focus while it is open and the window system decides where it goes back
    // to: the list's focus counts as it was when the menu opened.
    const bool listFocused = list->hasKeyboardFocus();
    // The action may be triggered from outside the menu's own loop: the signal is the sure answer.
    QPointer<QAction> chosen;
    connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
    QAction* returned = menu.exec(QCursor::pos());
    // The result of exec() is only the fallback for when the signal did not come; if both are
    // empty, the menu was closed without a choice.
    if (!chosen)
        chosen = returned;

    // The type and depth actions are deleted here by hand, since adding them to a menu does not
    // pass on ownership. This has to run on each way out, and only after the last use of chosen,
    // which may be one of them.
    const auto dropActions = [&] {
        qDeleteAll(typeActions);
        qDeleteAll(depthActions);
    };
    if (!chosen) {
        dropActions();
        return;
    }

    QList<CompositionBondPtr> selected;
    QList<CompositionBondPtr> copies;
    {
        // The scope covers both reading the selection and copying, and closes before changeBond()
        // updates the transformations.
        const IdentityPlacementScope identity(composition);
        // If the list had no focus when the menu opened, the selection stays empty, and the edits
        // below then change nothing.
        if (listFocused)
            selected = list->getSelectedBonds(false);
        for (const CompositionBondPtr& bond : qAsConst(selected))
            copies.append(std::make_shared<CompositionBond>(*bond));
    }

    bool change = false;
    // Removing works on the bonds themselves and leaves change false, so the unused copies are
    // simply dropped.
    if (chosen == removeAction) {
        if (list == oldBondList)
            deleteBond(!listFocused);
        else
            deleteComplexBond(!listFocused);
    } else if (typeActions.contains(chosen)) {
        for (const CompositionBondPtr& copy : qAsConst(copies))
            copy->setCompositionBondType(chosen->data().toString());
        change = true;
    } else if (depthActions.contains(chosen)) {
        // The action stores the level first and the value second, while BondDepth takes the value
        // first, hence the swapped indexes. Data of another length leaves the bonds as they are.
        const QVariantList data = chosen->data().toList();
        if (data.size() == 2) {
            for (const CompositionBondPtr& copy : qAsConst(copies))
                copy->setDepth(BondDepth(data.at(1).toInt(), data.at(0).toInt()));
            change = true;
        }
    } else if (countActions.contains(chosen)) {
        const int count = chosen->text().toInt();
        for (const CompositionBondPtr& copy : qAsConst(copies))
            copy->setMaxConnectionNumber(count);
        change = true;
    }
    dropActions();
    if (change && !selected.isEmpty())
        changeBond(selected, copies);
    // Run after each choice, because changeBond() has put other objects in place of the ones the
    // list was showing.
    list->updateBond(*composition->getCompositionBonds());
}

void CompBondsSetting::updateBondFigures()
{
    // Both lists receive all bonds, and a list that ends up without items is hidden.
    const QList<CompositionBondPtr> bonds = *composition->getCompositionBonds();
    newBondList->updateBond(bonds);
    oldBondList->updateBond(bonds);
    newBondList->setVisible(newBondList->getItemsCount() > 0);
    oldBondList->setVisible(oldBondList->getItemsCount() > 0);
}

// -------------------------------------------------------------------------------------------- closing

void CompBondsSetting::saveRememberedSettings()
{
    bondTypeSave = bondTypeWidget->getBondsType();
    groupBondTypeSave = connectedWithWidget->getBondsTypeGroups();
    depthSimplyIndexSave = depthEditor->getSimplyIndex();
    depthAdvancedSettings = depthEditor->isAdvancedMode();
    dephValueSave = depthEditor->getDepthValue();
    depthLevelSave = depthEditor->getDepthLevel();
    maximumConnectionCountSave = int(maxConnectionEditor->getValue());
    connectionRadiusValueSave = connectionRadiusEditor->getValue();
    mainTabIndexSave = pageBox->currentIndex();
    currentTabGroupButtonSave = selectionTypeGroup->getCurrentData();
    currentButtonGroupForSegmentPointsSave = segmentPointsGroup->getCurrentData();
    checkBoxPointBetweenPointsStateSave = pointBetweenPointsBox->isChecked();
    checkBoxSegmenttBetweenPointsStateSave = secondPointBetweenPointsBox->isChecked();
}

void CompBondsSetting::slotClose(bool force)
{
    if (picking)
        endPicking();
    setCrossCursor(false);
    saveRememberedSettings();
    if (hasDesigner()) {
        // Follows endPicking(), which has just restored the mode saved before picking; the form
        // leaves the designer in the default mode whatever was active.
        designer->setSelectionMode(Designer::SELECTION_DEFAULT);
        designer->setChoosingBondsModeOff();
    }
    // Read before the base class runs its own closing, so that the choice below rests on the state
    // in which closing began.
    const bool wasCancelled = cancelled;
    CompositionOperation::slotClose(force);
    if (wasCancelled) {
        // Rejecting the commands comes first; after that the bonds are exchanged directly, outside
        // the command manager, so cancelling adds no step. It also works without a command
        // manager.
        if (commandManager)
            commandManager->rejectAllTemporary();
        // A copy is needed here, since each removal changes the composition's own list.
        const QList<CompositionBondPtr> now = *composition->getCompositionBonds();
        for (const CompositionBondPtr& bond : now)
            composition->removeCompositionBond(bond);
        // Puts back the very objects held since opening, not the copies that were edited.
        for (const CompositionBondPtr& bond : qAsConst(initialBonds))
            composition->addCompositionBond(bond);
    } else if (commandManager) {
        // Joins all temporary commands since opening into one named step, including the initial
        // swap of the bonds for copies.
        commandManager->confirmTemporaryAsOne(tr("Edit composition bonds"), true, hasDesigner() ? designer : nullptr);
    }
}
