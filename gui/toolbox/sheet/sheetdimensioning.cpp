/*
 * Runs the dimension panel of a sheet in two roles: placing new dimensions picked in the designer,
 * and editing dimensions that already exist. While placing, newDimension turns a pick into
 * currentDimension and pauses the picking, designerMoveTo lets it follow the pointer, and
 * designerLeftClick leaves it where it stands and resumes the picking. currentDimension is set
 * only during such a placement, and the change, removal and close handlers test it to know whether
 * one is under way. In main dimension mode a click on a model-view projection adds that
 * projection's main dimensions instead.
 */
#include "gui/toolbox/sheet/sheetdimensioning.h"

#include "command/cmd/editsheetcomponent.h"
#include "command/cmd/initializedimensioning.h"
#include "command/commandmanager.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/cdimensioning.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
/// The older dimension class, met only in stored projects.
constexpr int olderDimensionType = SheetComponent::SCT_DIMENSION_SHEET_TYPE;
} // namespace

SheetDimensioning::SheetDimensioning(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent)
{
    labelTitle->setText(tr("Dimensioning"));
    initialize();
    createActionButtons();
    // Comes last, because it reads type and kind from the editor that initialize creates and puts
    // the designer into dimensioning mode at once.
    setConnecting(true);
}

SheetDimensioning::SheetDimensioning(const QList<SheetComponentPtr>& edited, DesignerSheet* designer,
                                     CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Editing dimensions"));
    initialize();
    createActionButtons();
    // The editor holds one set of values, so the first dimension supplies them for the whole list.
    if (!edited.isEmpty())
        setProperties(edited.first());
    setConnecting(true);
}

SheetDimensioning::SheetDimensioning(const SheetComponentPtr& edited, DesignerSheet* designer,
                                     CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent)
{
    labelTitle->setText(tr("Editing dimension"));
    initialize();
    createActionButtons();
    setProperties(edited);
    setConnecting(true);
}

SheetDimensioning::~SheetDimensioning() = default;

void SheetDimensioning::initialize()
{
    dimensionEditor = new CDimensioning(this);
    mainLayout->addWidget(dimensionEditor);
    // Done before the signals are connected, so taking over the sheet's state cannot call
    // showProjectionsHiddenLines back.
    if (sheetDesigner)
        if (auto sheet = sheetDesigner->getSheet())
            dimensionEditor->setHiddenLinesVisible(sheet->areHiddenLineVisible());
    connect(dimensionEditor, &CDimensioning::signalMainDimensionMode, this,
            &SheetDimensioning::changeMainDimensionMode);
    connect(dimensionEditor, &CDimensioning::signalShowHiddenLines, this,
            &SheetDimensioning::showProjectionsHiddenLines);
    connect(dimensionEditor, &CDimensioning::signalChange, this, &SheetDimensioning::dimensionChange);
    connect(dimensionEditor, &CDimensioning::signalDimensionKindChange, this, &SheetDimensioning::dimensionKindChange);
    currentDimension.reset();
    mainDimensionMode = false;
}

void SheetDimensioning::createActionButtons() {}

// An editing panel stops after the base call: it never puts the designer into dimensioning mode or
// listens for picks. A placing panel sets up buttons, mode and targets first and takes picks only
// then.
void SheetDimensioning::setConnecting(bool connecting)
{
    DesignerEvent::setConnecting(connecting);
    if (editing || !sheetDesigner)
        return;
    if (!connecting) {
        sheetDesigner->disableDimensioningMode();
        disconnect(sheetDesigner, &DesignerSheet::signalNewDimensionPoints, this, &SheetDimensioning::newDimension);
        return;
    }
    updateDimensionTypeButtons();
    sheetDesigner->enableDimensionMode(dimensionEditor->getDimensionType(), dimensionEditor->getDimensionKind());
    prepareTargets();
    // Connecting twice in a row must not deliver a pick twice, or one pick would build two
    // dimensions.
    connect(sheetDesigner, &DesignerSheet::signalNewDimensionPoints, this, &SheetDimensioning::newDimension,
            Qt::UniqueConnection);
}

// Tells the command which kind of target the editor's current kind needs. Radius gives the flags
// false, false, true, and so does Diameter, since both are measured on arcs. It has to run again
// whenever the kind changes.
void SheetDimensioning::prepareTargets()
{
    if (!sheetDesigner || !commandManager)
        return;
    const DimensionSheet2::DimensionKind kind = dimensionEditor->getDimensionKind();
    commandManager->execute(std::make_shared<cmd::InitializeDimensioning>(
        sheetDesigner, kind == DimensionSheet2::Distance, kind == DimensionSheet2::EdgeLength,
        kind == DimensionSheet2::Diameter || kind == DimensionSheet2::Radius));
}

// Offers the dimension types that the sheet's model-view projections allow. Two orthogonal
// projections leave only the 2D types and a single spatial one only the 3D types; as soon as both
// sorts have been seen, everything is enabled and the scan ends. A sheet without such projections
// has nothing to measure, so all types are disabled.
void SheetDimensioning::updateDimensionTypeButtons()
{
    auto sheet = sheetDesigner ? sheetDesigner->getSheet() : nullptr;
    if (!sheet)
        return;
    enum { None, Flat, Spatial } seen = None;
    for (const SheetComponentPtr& component : *sheet->getComponents()) {
        if (!component || component->getType() != SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE)
            continue;
        auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
        if (!projection)
            continue;
        const auto kind = projection->isOrthogonal() ? Flat : Spatial;
        if (seen != None && seen != kind) {
            dimensionEditor->setEnableAll(true);
            return;
        }
        seen = kind;
    }
    if (seen == None)
        dimensionEditor->setEnableAll(false);
    else if (seen == Flat)
        dimensionEditor->setEnabledOnly2D();
    else
        dimensionEditor->setEnabledOnly3D();
}

// With addDimension set, the picked items go into the dimension as they are. Without it, the first
// item must be enough on its own, and the second is dropped.
void SheetDimensioning::newDimension(std::shared_ptr<DimensionGraphicsItem> first,
                                     std::shared_ptr<DimensionGraphicsItem> second, bool addDimension)
{
    if (!first || !sheetDesigner)
        return;
    const DimensionSheet2::DimensionKind kind = dimensionEditor->getDimensionKind();
    if (!addDimension) {
        // Narrows the types to those of the projection just picked, even when the pick is refused
        // below; updateDimensionTypeButtons widens them again once the placement ends.
        if (auto projection = first->getProjection()) {
            if (projection->isOrthogonal())
                dimensionEditor->setEnabledOnly2D();
            else
                dimensionEditor->setEnabledOnly3D();
        }
        const bool arcKind = kind == DimensionSheet2::Diameter || kind == DimensionSheet2::Radius;
        // A line picked for Radius is refused, and so is any single item for Distance, because
        // neither half of the test holds for that kind.
        const bool fits = (arcKind && first->getType() == DimensionGraphicsItem::Arc) ||
                          (kind == DimensionSheet2::EdgeLength && first->getType() == DimensionGraphicsItem::Line);
        if (!fits)
            return;
        second.reset();
    }
    currentDimension = std::make_shared<DimensionSheet2>(
        first, second, sheetDesigner->getCurrentPosOnScene(), dimensionEditor->getFont(), dimensionEditor->getColor(),
        dimensionEditor->showUnit(), dimensionEditor->getDimensionType(), kind);
    if (!addDimension)
        sheetDesigner->resetDimensioning();
    // Picking pauses until the dimension is placed or dropped; otherwise the click that places it
    // could count as a new pick.
    sheetDesigner->setDimensioningModeEnabled(false);
    currentDimension->setUseOffset(dimensionEditor->useOffset());
    currentDimension->setLineOffset(dimensionEditor->getLineOffset());
    currentDimension->setUnit(dimensionEditor->getUnit());
    // The dimension joins the sheet's components before it has its final place, so giving up the
    // placement means removing it again, as dropCurrentDimension does.
    addComponent(currentDimension, false);
}

void SheetDimensioning::designerMoveTo(gp_Pnt point)
{
    if (currentDimension)
        currentDimension->updateDimension(QPointF(point.X(), point.Y()));
}

void SheetDimensioning::designerLeftClick(gp_Pnt)
{
    if (!sheetDesigner)
        return;
    if (mainDimensionMode) {
        const SheetComponentPtr clicked = sheetDesigner->getLastClickedComponent();
        auto projection = clicked && clicked->getType() == SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE
                              ? std::dynamic_pointer_cast<ModelviewProjection>(clicked)
                              : nullptr;
        // A click beside a projection leaves the mode on, so the next click can still hit one.
        if (!projection)
            return;
        // These dimensions come from the projection and not from the editor, so they get the
        // editor's settings here, before they are added.
        for (const auto& dimension : projection->buildMainDimensions()) {
            if (!dimension)
                continue;
            dimension->setFont(dimensionEditor->getFont());
            dimension->setDrawUnit(dimensionEditor->showUnit());
            dimension->setColor(dimensionEditor->getColor());
            dimension->setUseOffset(dimensionEditor->useOffset());
            dimension->setLineOffset(dimensionEditor->getLineOffset());
            dimension->setUnit(dimensionEditor->getUnit());
            addComponent(dimension, false);
        }
        // The editor's signal leaves the panel's mode as well.
        if (dimensionEditor->isMainDimensionMode())
            dimensionEditor->setMainDimensionMode(false);
        return;
    }
    if (!currentDimension)
        return;
    // Placed where it stands: the designer is ready for the next pick.
    currentDimension.reset();
    // Only the panel's pointer was let go; the dimension stays on the sheet. The type buttons,
    // narrowed by the pick, are then worked out afresh from all projections.
    sheetDesigner->resetDimensioning();
    updateDimensionTypeButtons();
    sheetDesigner->setDimensioningModeEnabled(true);
}

void SheetDimensioning::changeMainDimensionMode(bool enable)
{
    mainDimensionMode = enable;
    if (!sheetDesigner)
        return;
    sheetDesigner->resetDimensioning();
    // Main dimensions start from a whole projection, so the click has to select a sheet component,
    // which designerLeftClick then reads as the last clicked one. Picking is off for as long as
    // the mode lasts.
    sheetDesigner->setSelectionMode(
        Designer::SelectionMode(enable ? DesignerSheet::SHEET_SELECTION : DesignerSheet::DIMENSIONING_SELECTION));
    sheetDesigner->setEnablePicking(!enable);
}

void SheetDimensioning::dimensionChange()
{
    // The loop walks its own copy of the list, so a command that alters the member list cannot
    // disturb it.
    const QList<SheetComponentPtr> edited = components;
    for (const SheetComponentPtr& component : edited) {
        if (!component)
            continue;
        // The new settings go into the attributes object, and the command receives it together
        // with the component. Anything that is not a DimensionSheet2 is skipped.
        const SheetComponentPtr copy = component->getAttributes();
        auto attributes = std::dynamic_pointer_cast<DimensionSheet2>(copy);
        if (!attributes)
            continue;
        attributes->setUnit(dimensionEditor->getUnit());
        attributes->setFont(dimensionEditor->getFont());
        attributes->setColor(dimensionEditor->getColor());
        attributes->setDrawUnit(dimensionEditor->showUnit());
        attributes->setLineOffset(dimensionEditor->getLineOffset());
        attributes->setUseOffset(dimensionEditor->useOffset());
        executeTemporary(std::make_shared<cmd::EditSheetComponent>(component, copy, sheetDesigner, false));
    }
    // A dimension still being placed takes a new type at once, without a command.
    if (!mainDimensionMode && currentDimension)
        currentDimension->setDimensionType(dimensionEditor->getDimensionType());
    // An editing panel never picks; a dimension in placement keeps the picking paused.
    if (editing || !sheetDesigner)
        return;
    sheetDesigner->enableDimensionMode(dimensionEditor->getDimensionType(), dimensionEditor->getDimensionKind());
    if (currentDimension)
        sheetDesigner->setDimensioningModeEnabled(false);
}

void SheetDimensioning::dropCurrentDimension()
{
    if (!currentDimension)
        return;
    // Takes the unfinished dimension off the sheet while the pointer still names it; the pointer
    // is cleared last.
    removeComponent(currentDimension);
    if (sheetDesigner)
        sheetDesigner->setDimensioningModeEnabled(true);
    currentDimension.reset();
}

void SheetDimensioning::dimensionKindChange()
{
    if (sheetDesigner)
        sheetDesigner->resetDimensioning();
    // Must come before dimensionChange, which would otherwise find a placement under way and pause
    // the picking again. The targets are prepared last, for the new kind.
    dropCurrentDimension();
    dimensionChange();
    if (!editing)
        prepareTargets();
}

void SheetDimensioning::showProjectionsHiddenLines(bool show)
{
    if (!sheetDesigner || !sheetDesigner->isVisible())
        return;
    auto sheet = sheetDesigner->getSheet();
    if (!sheet)
        return;
    if (show)
        sheet->showHiddenLines();
    else
        sheet->hideHiddenLines();
}

void SheetDimensioning::showEvent(QShowEvent* event)
{
    BaseSheetEdit::showEvent(event);
    dimensionEditor->updateMenuActionShowHiddenLinesAndPoints();
    // The menu actions are connected on showing and disconnected on hiding, so a hidden panel does
    // not answer them.
    dimensionEditor->connectMenuActions(true);
}

void SheetDimensioning::hideEvent(QHideEvent* event)
{
    BaseSheetEdit::hideEvent(event);
    dimensionEditor->connectMenuActions(false);
}

void SheetDimensioning::setProperties(SheetComponentPtr component)
{
    // For any other component the cast gives null, and the editor keeps its values and its basic
    // settings.
    auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component);
    if (!dimension)
        return;
    {
        // The editor's signals are already connected here. Unblocked, a setter that reports a
        // change would run dimensionChange and write a half-filled editor back to the edited
        // dimensions.
        const QSignalBlocker blocker(dimensionEditor);
        dimensionEditor->setUnit(dimension->getUnit());
        dimensionEditor->setFont(dimension->getFont());
        dimensionEditor->setColor(dimension->getColor());
        dimensionEditor->setShowUnit(dimension->getDrawUnit());
        dimensionEditor->setUseOffset(dimension->getUseOffset());
        dimensionEditor->setLineOffset(dimension->getLineOffset());
        dimensionEditor->setDimensionType(dimension->getDimensionType());
        dimensionEditor->setDimensionKind(dimension->getDimensionKind());
    }
    dimensionEditor->hideBasicSettings(true);
}

void SheetDimensioning::removeSelectedElements()
{
    if (!sheetDesigner)
        return;
    ProjectPtr project = sheetDesigner->getProject();
    QList<SheetComponentPtr>* selected = project ? project->selector()->getSelectedSheetComponents() : nullptr;
    if (!selected)
        return;
    // Removing components may change the selection, so the walk uses a copy.
    const QList<SheetComponentPtr> walked = *selected;
    for (const SheetComponentPtr& component : walked) {
        if (!component)
            continue;
        const int type = component->getType();
        // Only dimensions of the two classes are removed; other selected components stay.
        if (type != olderDimensionType && type != SheetComponent::SCT_DIMENSION_SHEET2_TYPE)
            continue;
        // Cleared before the removal, or later pointer moves would go on updating a dimension that
        // has left the sheet.
        if (component == currentDimension)
            currentDimension.reset();
        removeComponent(component);
        if (!editing)
            sheetDesigner->setDimensioningModeEnabled(true);
    }
}

void SheetDimensioning::slotCancel(bool force)
{
    // A close that only abandoned a dimension in placement left the flag clear; a Cancel that follows
    // must still reject the panel's work.
    if (keptOpen) {
        keptOpen = false;
        closeAllowed = true;
    }
    BaseSheetEdit::slotCancel(force);
}

// While a dimension is being placed or its drawing has started, an unforced close only abandons it
// and keeps the panel open; closing again then goes through. A forced close does both in one call.
// keptOpen records the first case for slotCancel.
void SheetDimensioning::slotClose(bool force)
{
    if (!sheetDesigner)
        return;
    if (currentDimension || sheetDesigner->isStartDrawingDimension()) {
        sheetDesigner->resetDimensioning();
        // Undoes the narrowing that the abandoned pick left on the type buttons.
        updateDimensionTypeButtons();
        dropCurrentDimension();
        refresh();
        canceled = false;
        if (!force) {
            closeAllowed = false;
            keptOpen = true;
            return;
        }
    }
    // Gives the designer its ordinary sheet selection back before the panel goes.
    sheetDesigner->setSelectionMode(Designer::SelectionMode(DesignerSheet::SHEET_SELECTION));
    closeAllowed = true;
    keptOpen = false;
    // A closed panel leaves no picking behind.
    setConnecting(false);
    BaseSheetEdit::slotClose(force);
    // Hidden lines do not outlast the panel, even if they were visible when it opened.
    if (auto sheet = sheetDesigner->getSheet())
        sheet->hideHiddenLines();
}
