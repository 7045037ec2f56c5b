// The sheet designer: construction and lifecycle, paper and grid, selection, edit mode, moving and
// scaling components, and the mouse and key handlers.
#include "core/x/designer/designersheet.h"

#include "core/model/grid.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/gridgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/temporarydimnesionarrow.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerruler.h"
#include "core/x/xcore/sheetzoomedarea.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <QCursor>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <exception>

DesignerSheet* Designer::asDesignerSheet()
{
    // The static_cast below verifies nothing at run time, so the kind has to be checked before it.
    checkDesignerKind(KIND_SHEET);
    return static_cast<DesignerSheet*>(this);
}

DesignerSheet::DesignerSheet(ProjectPtr project, std::shared_ptr<Sheet> sheet, Designer3D* designer3D, QWidget* parent)
    : Designer(std::move(project), parent, true), scaleTranslation(0.0, 0.0, 0.0)
{
    // The core comes first because the sheet, the grid and the cursor are all attached to its
    // scene further down.
    auto* core = new XQTSheetCore(this);
    xcore = core;
    if (layout())
        layout()->addWidget(core);

    if (sheet) {
        this->sheet = sheet;
        sheet->setScene(core->getScene());
        // A failure while the components update is only logged. The designer is still built and
        // keeps the sheet, so one broken component does not stop the view from opening.
        try {
            sheet->updateComponents(false);
        } catch (const std::exception& e) {
            qDebug() << "Exception: " << e.what();
        } catch (const BaseException& e) {
            qDebug() << "Exception: " << e.getMessage();
        }
        // The project parameter was given away with std::move in the initialiser list, so the
        // member has to be read here. The contains test keeps a sheet that is already in the
        // project from being added a second time.
        if (this->project && !this->project->getSheets()->contains(sheet))
            this->project->addSheet(sheet);
        if (sheet->getSheetName().isEmpty())
            sheet->setSheetName(tr("Sheet"));
    }

    designerType = DESIGNER_SHEET;
    temporaryArrow = nullptr;
    this->designer3D = designer3D;

    grid = new Grid(Grid::GRID_2D);
    grid->setGridStyle(Grid::POINTS_STYLE);
    grid->setScene(core->getScene());
    // Millimetres times k give scene units. If k were 2, a page of 210 by 297 mm would get a grid
    // of 420 by 594 units, and the 5 mm step would become 10 units.
    const float k = Sheet::calibrationMultiplier;
    if (this->sheet) {
        double w = 0.0, h = 0.0;
        this->sheet->getPaperSizeMM(w, h);
        grid->setSize(float(w * k), float(h * k));
    } else {
        grid->setSize(100.0f, 100.0f);
    }
    grid->setStep(5.0f * k);
    grid->hide();
    cursor.setGrid(grid);
    cursor.setScene(core->getScene());

    zoomedAreaHideTimer = new QTimer(this);
    // hideZoomedArea is overloaded, and QOverload<>::of picks the version without arguments, which
    // fits the timeout signal.
    connect(zoomedAreaHideTimer, &QTimer::timeout, this, QOverload<>::of(&DesignerSheet::hideZoomedArea));

    pickingEnabled = true;
    forwardingFromZoomedArea = false;
    dimensioningModeEnabled = false;
    translationDisabled = false;
    // True means that no description is waiting to be announced. descriptionSelect sets it to
    // false, and the next left press emits the signal and sets it back.
    descriptionEmitted = true;

    setSelectionMode(SelectionMode(SHEET_SELECTION));
    setSettingsValues();
}

// Builds a designer with no project, core or scene, as a holder for the paper and grid values that
// getAttributes copies. It has a Sheet of its own because setAttributes returns early when either
// side lacks one.
DesignerSheet::DesignerSheet() : Designer(), scaleTranslation(0.0, 0.0, 0.0)
{
    designerType = DESIGNER_SHEET;
    detached = true;
    sheet = std::make_shared<Sheet>();
    grid = new Grid(Grid::GRID_2D);
    dimensioningModeEnabled = false;
    pickingEnabled = true;
    translationDisabled = false;
}

DesignerSheet::~DesignerSheet()
{
    // The timer is a child of this widget and QObject deletes it, so the pointer is only cleared
    // here.
    zoomedAreaHideTimer = nullptr;
    if (zoomedAreaContainer) {
        // zoomedMode is static and outlives this view. If the zoomed area is still showing, the
        // mode is switched off with it; otherwise the value stays as it was.
        Sheet::zoomedMode = zoomedAreaContainer->isVisible() ? false : Sheet::zoomedMode;
        delete zoomedAreaContainer;
        zoomedAreaContainer = nullptr;
        zoomedArea = nullptr;
    }
    delete temporaryArrow;
    temporaryArrow = nullptr;
    removeShownCandidate();
    // The sheet outlives this view and stays in the project: taking it out is the close command's
    // work, which can be undone. Its components take their items out of the scene themselves, so that
    // each knows its item is its own again and frees it when it goes.
    if (auto* core = getSheetCore(); sheet && core && sheet->getScene() == core->getScene()) {
        // The scene test above matters when the sheet has since been given to another view: its
        // items then lie in that view's scene and must be left there.
        sheet->clearScene();
        // The sheet can live on after the core is deleted below, so it must not keep a pointer to
        // this scene.
        sheet->setScene(nullptr);
    }
    if (auto* core = getSheetCore()) {
        // The grid's item belongs to the scene, not to the grid.
        for (QGraphicsItem* item : core->getScene()->items())
            if (dynamic_cast<GridGraphicsItem*>(item)) {
                // removeItem hands ownership of the item to the caller, which is why the delete
                // follows. The loop runs over the list that items() returned, so taking items out
                // of the scene does not disturb it.
                core->getScene()->removeItem(item);
                delete item;
            }
    }
    delete grid;
    grid = nullptr;
    // The cursor was given the raw grid pointer in the constructor, so it has to be cleared once
    // the grid is gone.
    cursor.setGrid(nullptr);
    // The steps above still use the core's scene, so the core is deleted after them.
    delete xcore;
    xcore = nullptr;
    dimensionPoints.clear();
    currentDimensionItems.clear();
}

XQTSheetCore* DesignerSheet::getSheetCore() const
{
    // The cast is unchecked and holds because the constructor stores an XQTSheetCore in xcore. A
    // null xcore stays null, so callers test the result before using it.
    return static_cast<XQTSheetCore*>(xcore);
}

void DesignerSheet::closeDesigner()
{
    // The tab closes the designer and then destroys it: the sheet leaves the project once.
    if (closed || !sheet)
        return;
    // Set before the work starts, so a second call returns at once. setSheet clears the flag
    // again, because a newly assigned sheet has not been closed yet.
    closed = true;
    // The components take their items out of this view's scene: they own them again, as a closed
    // sheet that an undo brings back shows them anew.
    if (auto* core = getSheetCore(); core && sheet->getScene() == core->getScene())
        sheet->clearScene();
    sheet->close();
    if (project)
        project->removeSheet(sheet);
}

void DesignerSheet::addWidget(QWidget* widget)
{
    if (layout())
        layout()->addWidget(widget);
}

void DesignerSheet::updateCurrentPage()
{
    emit signalUpdateCurrentPage();
}

// Returns a new detached designer carrying this one's paper and grid settings. It is created
// without a parent, so the caller has to delete it.
DesignerSheet* DesignerSheet::getAttributes()
{
    auto* copy = new DesignerSheet();
    copy->setAttributes(this);
    return copy;
}

void DesignerSheet::setAttributes(Designer* other)
{
    auto* source = dynamic_cast<DesignerSheet*>(other);
    if (!source || !source->sheet || !sheet)
        return;
    // setPaperSize already sizes the grid, but it does so before the orientation is copied. The
    // grid is therefore sized again below from the final page, and takes over the page positions
    // and the step as well.
    setPaperSize(source->sheet->getPaperSize());
    sheet->setPaperOrientation(source->sheet->getPaperOrientation());
    if (grid) {
        grid->setPositions(source->sheet->getPagesPositions());
        float w = 0.0f, h = 0.0f;
        sheet->getPaperSize(w, h);
        grid->setSize(w, h);
        if (source->grid)
            grid->setStep(source->grid->getStep());
    }
}

std::shared_ptr<Sheet> DesignerSheet::getSheet()
{
    return sheet;
}

void DesignerSheet::setSheet(std::shared_ptr<Sheet> value, bool update)
{
    if (!value || !project)
        return;
    // The sheet that takes the former one's place takes its place in the project's sheet order too.
    int place = -1;
    if (sheet) {
        // The index has to be read before removeSheet, since afterwards indexOf would no longer
        // find the sheet. Replacing B by D in the order A, B, C saves 1, and moving D to 1 gives
        // A, D, C.
        place = project->getSheets()->indexOf(sheet);
        // The former sheet's items leave the scene before the new sheet moves into it, otherwise
        // both would be drawn on top of each other.
        sheet->clearScene();
        project->removeSheet(sheet);
    }
    sheet = value;
    closed = false;
    if (auto* core = getSheetCore())
        sheet->setScene(core->getScene());
    project->addSheet(sheet);
    project->moveSheet(sheet, place);
    sheet->updateComponents(update);
}

void DesignerSheet::setPaperSize(PaperSheet::PaperFormat format)
{
    if (!sheet)
        return;
    sheet->setPaperSize(format);
    if (grid) {
        double w = 0.0, h = 0.0;
        sheet->getPaperSizeMM(w, h);
        grid->setSize(float(w * Sheet::calibrationMultiplier), float(h * Sheet::calibrationMultiplier));
    }
}

void DesignerSheet::setGridVisibility(bool visible)
{
    if (!grid)
        return;
    if (!visible) {
        grid->hide();
        return;
    }
    // The page positions are taken from the sheet each time the grid is shown, so a page layout
    // changed while the grid was hidden is picked up here.
    if (sheet)
        grid->setPositions(sheet->getPagesPositions());
    grid->show();
}

QString DesignerSheet::getDesignerName()
{
    return sheet ? sheet->getSheetName() : QString();
}

void DesignerSheet::setDesignerName(QString name)
{
    if (sheet)
        sheet->setSheetName(name);
}

// ---- settings, zoom, positions

void DesignerSheet::setSettingsValues()
{
    Designer::setSettingsValues();
}

void DesignerSheet::initialize()
{
    setSelectionMode(SelectionMode(SHEET_SELECTION));
}

// Both arguments are ignored. The result is the position held by the sheet's own cursor object,
// with z at 0, and not a conversion of the pixel passed in.
gp_Pnt DesignerSheet::cursorToScenePosition(int, int)
{
    return gp_Pnt(cursor.getPosition().x(), cursor.getPosition().y(), 0.0);
}

void DesignerSheet::getCurrentCursorPositionMM(float& x, float& y, float& z)
{
    // Reverses the scaling used for the grid: dividing scene units by k gives millimetres. With k
    // at 2, a cursor at 30 units reads as 15 mm.
    const float k = Sheet::calibrationMultiplier;
    x = float(cursor.getPosition().x()) / k;
    y = float(cursor.getPosition().y()) / k;
    z = 0.0f;
}

QPointF DesignerSheet::getCurrentPosOnScene()
{
    auto* core = getSheetCore();
    if (!core)
        return QPointF();
    // Starts from the global mouse position, so it works without a mouse event, and mapToScene
    // accounts for the current zoom and scroll. Unlike cursorToScenePosition, it does not go
    // through the cursor object.
    return core->mapToScene(core->viewport()->mapFromGlobal(QCursor::pos()));
}

void DesignerSheet::setSnapCursorToGrid(bool value)
{
    Designer::setSnapCursorToGrid(value);
    cursor.setVisible(snapCursorToGridFlag);
}

void DesignerSheet::setZoom(float zoom, bool notify)
{
    if (auto* core = getSheetCore())
        core->setZoom(zoom);
    // With notify false the zoom changes silently, which lets a caller that already knows the new
    // value avoid getting it back as a signal.
    if (notify)
        emit signalZoomChanged(zoom);
}

float DesignerSheet::getZoom()
{
    auto* core = getSheetCore();
    // A result of -1 means that there is no core, so callers must not use it as a factor.
    return core ? core->getZoom() : -1.0f;
}

void DesignerSheet::finishAction()
{
    if (auto* core = getSheetCore())
        core->clearPastedComponents();
}

bool DesignerSheet::isPasteEnable()
{
    auto* core = getSheetCore();
    return core && !core->getPastedComponents().isEmpty();
}

void DesignerSheet::setPastedComponents(QList<SheetComponentPtr> components)
{
    // Null entries, description arrows and components of SCT_DIMENSION_SHEET_TYPE are left out.
    // The centre is computed from the remaining ones only, so that what was dropped does not pull
    // the pasted group off its middle.
    QList<SheetComponentPtr> placed;
    for (const SheetComponentPtr& component : components)
        if (component && !component->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) &&
            !component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE))
            placed.append(component);
    const QPointF centre = SheetComponent::countCenterOfGravity(placed);
    if (auto* core = getSheetCore())
        core->setPastedComponents(placed, centre);
}

// ---- selection

void DesignerSheet::setSelectionMode(SelectionMode mode)
{
    selectionMode = mode;
    if (sheet)
        sheet->unsetVisibleDimElem();
    auto* core = getSheetCore();
    if (core)
        core->getScene()->update(core->getScene()->sceneRect());
    setRectangleSelection(!(int(mode) == DESCRIPTION_SELECTION || int(mode) == DESCRIPTION_ANONYMOUS_SELECTION));
    zoomOnClick = false;
    if (core) {
        // Drops the first dimension target and the label, so that a dimension begun in the former
        // mode leaves no traces in the new one.
        core->setFirstDimensionTarget(nullptr);
        core->hideDimLabel();
    }
}

void DesignerSheet::select(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode, XCore::ButtonState)
{
    // Dimensioning gets the click first. When dimensioningSelect returns true the click is used up
    // and the ordinary selection stays unchanged.
    if (dimensioningModeEnabled && dimensioningSelect(mode))
        return;
    switch (int(selectionMode)) {
    case SHEET_SELECTION:
        selectSheetComponents(items, mode);
        break;
    case DIMENSIONING_SELECTION:
        break;
    case DESCRIPTION_SELECTION:
    case DESCRIPTION_ANONYMOUS_SELECTION:
    case DESCRIPTION_VIRTUAL_SELECTION:
    case DESCRIPTION_ANONYMOUS_VIRTUAL_SELECTION: {
        // The four modes are the combinations of two flags. DESCRIPTION_SELECTION gives false and
        // false, while DESCRIPTION_ANONYMOUS_VIRTUAL_SELECTION gives true for both anonymous and
        // acceptVirtual.
        const int current = int(selectionMode);
        const bool anonymous =
            current == DESCRIPTION_ANONYMOUS_SELECTION || current == DESCRIPTION_ANONYMOUS_VIRTUAL_SELECTION;
        const bool acceptVirtual =
            current == DESCRIPTION_VIRTUAL_SELECTION || current == DESCRIPTION_ANONYMOUS_VIRTUAL_SELECTION;
        descriptionSelect(items, mode, anonymous, acceptVirtual);
        break;
    }
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this type of selection"));
        break;
    }
}

// Looks for the compositions under the mouse on a clicked projection and stores them with the
// click position. It emits nothing itself: clearing descriptionEmitted tells mousePressEvent to
// send signalNewDescriptionItem. Clicks that do not hit a projection end up as ordinary selection.
void DesignerSheet::descriptionSelect(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode,
                                      bool anonymous, bool acceptVirtual)
{
    if (!project)
        return;
    project->selector()->unselectAllSheetComponents();
    if (mode != XCore::SingleSelection || items.isEmpty() || (items.size() == 1 && !items.first())) {
        selectSheetComponents(items, mode);
        return;
    }
    auto first = std::dynamic_pointer_cast<SheetComponent>(items.first());
    auto projection = std::dynamic_pointer_cast<ModelviewProjection>(first);
    if (!first || !projection || !first->isType(SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE)) {
        selectSheetComponents(items, XCore::SingleSelection);
        return;
    }
    auto* core = getSheetCore();
    const QPointF m = core ? core->getMousePosition() : QPointF();
    const gp_Quaternion rotation = projection->getProjectionQuaternion();
    const float s = projection->getScale();
    const QPointF o = projection->getOrigin();
    const float k = Sheet::calibrationMultiplier;
    // Converts the scene point to the projection's own units, relative to its origin. Scene y
    // grows downwards, so y changes sign. With the origin at (100, 200), s = 0.5 and k = 2, a
    // mouse at (110, 190) gives (10, 10).
    const float x = float(m.x() - o.x()) / (s * k);
    const float y = -float(m.y() - o.y()) / (s * k);
    QList<CompositionPtr> found =
        findCompositionsAt(x, y, rotation, projection->areFrontsHidden(), anonymous, acceptVirtual);

    QList<CompositionPtr> stored;
    if (anonymous) {
        // A single hit from the library is accepted without comparing paths. Otherwise a hit
        // counts only if its own path, or one it contains, is among the projection's paths.
        if (found.size() == 1 && found.first() && found.first()->isFromLibrary()) {
            stored = found;
        } else {
            const QList<CompositionPath> paths = projection->getCompositionPaths();
            for (const CompositionPtr& composition : qAsConst(found)) {
                if (!composition)
                    continue;
                const CompositionPath own = composition->buildInternalPath();
                for (const CompositionPath& path : paths)
                    if (own == path || composition->containsCompositionPath(path)) {
                        stored.append(composition);
                        // One matching path is enough; going on could append the same composition
                        // again.
                        break;
                    }
            }
        }
    } else if (found.size() == 1) {
        // Here exactly one hit is required. The projection may list only an ancestor of it, so the
        // parents are searched upwards, but it is the hit itself that is stored and not the
        // ancestor.
        for (CompositionPtr c = found.first(); c; c = c->getParentComposition())
            if (projection->containsComposition(c)) {
                stored = found;
                break;
            }
    }
    if (stored.isEmpty())
        return;
    descriptionClickPos = m;
    descriptionCompositions = stored;
    descriptionProjection = projection;
    descriptionEmitted = false;
}

bool DesignerSheet::canBeSelected(const SheetComponentPtr& component) const
{
    if (!component || component->isBlocked() || component->isGrouped())
        return false;
    // An empty set means that edit mode is off and places no limit. Otherwise only members of the
    // set can be selected. Blocked and grouped components are refused in either case.
    return editedComponents.isEmpty() || editedComponents.contains(component);
}

void DesignerSheet::selectSheetComponents(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode)
{
    // Reset first, so a click that hits no component leaves it empty. The loop runs from the end
    // and therefore keeps the last component in the list.
    lastClickedComponent.reset();
    for (int i = items.size() - 1; i >= 0; --i)
        if (auto component = std::dynamic_pointer_cast<SheetComponent>(items.at(i))) {
            lastClickedComponent = component;
            break;
        }
    if (!project)
        return;
    SelectionManager* selector = project->selector().get();
    const bool oneNull = items.size() == 1 && !items.first();
    auto single = items.size() == 1 ? std::dynamic_pointer_cast<SheetComponent>(items.first()) : nullptr;
    // Clicking on nothing or on a blocked component clears the selection, and a rectangle starts a
    // fresh one. In other cases the former selection is left to the selector, which receives the
    // mode.
    if (items.isEmpty() || oneNull || mode == XCore::RectangleSelection || (single && single->isBlocked()))
        selector->unselectAllSheetComponents();
    for (const std::shared_ptr<Selectable>& item : items) {
        auto component = std::dynamic_pointer_cast<SheetComponent>(item);
        if (!component)
            continue;
        if (canBeSelected(component)) {
            selector->selectSheetComponent(component, mode);
            // A single click takes the first selectable component and ignores whatever follows it
            // in the list.
            if (mode == XCore::SingleSelection)
                break;
        } else if (component->isSelected()) {
            selector->unselectSheetComponent(component);
        } else if (mode == XCore::SingleSelection) {
            // A single click on a component that may not be selected, and is not selected now,
            // acts like a click on empty paper.
            selector->unselectAllSheetComponents();
        }
    }
    auto* selected = selector->getSelectedSheetComponents();
    if (selected && selected->size() == 1 && selected->first() &&
        selected->first()->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE)) {
        auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(selected->first());
        // Remembered for mouseReleaseEvent, which then checks through testMovedArrow whether the
        // tip still points at its composition. An arrow whose text is being moved is not noted.
        if (arrow && !arrow->isTextTranslation())
            movedArrow = arrow;
    }
}

// ---- edit mode

void DesignerSheet::enableEditMode(QList<SheetComponentPtr> components)
{
    if (project)
        project->selector()->unselectAllSheetComponents();
    // The former members must leave edit mode before the set is refilled, because disableEditMode
    // finds them through that same set.
    disableEditMode();
    for (const SheetComponentPtr& component : components)
        if (component)
            editedComponents.insert(component);
    // Invisible components stay in the set without edit mode. A later refreshEditMode turns it on
    // for those that have become visible.
    for (const SheetComponentPtr& component : qAsConst(editedComponents))
        if (component->isVisible())
            component->setEditMode(true);
}

void DesignerSheet::disableEditMode()
{
    for (const SheetComponentPtr& component : qAsConst(editedComponents))
        component->setEditMode(false);
    editedComponents.clear();
}

void DesignerSheet::refreshEditMode()
{
    // Works on a copy, because enableEditMode empties editedComponents before filling it again.
    const QSet<SheetComponentPtr> members = editedComponents;
    enableEditMode(members.values());
}

bool DesignerSheet::isInEditMode(SheetComponent::SheetComponentType type) const
{
    for (const SheetComponentPtr& component : editedComponents)
        if (component->getType() == type)
            return true;
    return false;
}

// ---- moving and scaling

void DesignerSheet::translateSelectedSheetComponents(Vec2f v)
{
    if (translationDisabled || !project)
        return;
    if (std::sqrt(v.x() * v.x() + v.y() * v.y()) < 1e-5f)
        return;
    auto* selectedList = project->selector()->getSelectedSheetComponents();
    if (!selectedList || selectedList->isEmpty())
        return;
    QList<SheetComponentPtr> moved;
    // Keeps each component to one move per call. If a component and its clone are both selected,
    // the clone is already in the set and is not appended again.
    QSet<SheetComponentPtr> seen;
    for (const SheetComponentPtr& component : qAsConst(*selectedList)) {
        if (!component || seen.contains(component))
            continue;
        seen.insert(component);
        moved.append(component);
    }
    // n is fixed before the loop, so clones appended on the way are moved but their own clones are
    // not looked up.
    for (int i = 0, n = moved.size(); i < n; ++i) {
        if (!moved.at(i)->isCloned())
            continue;
        for (const SheetComponentPtr& clone : moved.at(i)->getConnectedClones())
            if (clone && !seen.contains(clone)) {
                seen.insert(clone);
                moved.append(clone);
            }
    }
    // The blockade names the axis that stays free: with BLOCKADE_X, a v of (3, 4) becomes (3, 0).
    if (translationBlockade == BLOCKADE_X)
        v = Vec2f(v.x(), 0.0f);
    else if (translationBlockade == BLOCKADE_Y)
        v = Vec2f(0.0f, v.y());

    for (const SheetComponentPtr& component : qAsConst(moved)) {
        // Dimensions and description arrows can belong to a projection. If that projection is
        // selected too, moving them here as well would shift them twice.
        std::shared_ptr<ModelviewProjection> owner;
        if (component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE)) {
            if (auto d = std::dynamic_pointer_cast<DimensionSheet>(component))
                owner = d->getModelviewProjection();
        } else if (component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE)) {
            if (auto d = std::dynamic_pointer_cast<DimensionSheet2>(component))
                owner = d->getModelviewProjection();
        } else if (component->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE)) {
            if (auto a = std::dynamic_pointer_cast<DescriptionArrowSheet>(component))
                owner = a->getModelviewProjection();
        }
        // It moves with its projection.
        if (owner && owner->isSelected())
            continue;
        // A text that is being edited stays where it is.
        if (component->isType(SheetComponent::SCT_TEXT_SHEET_TYPE))
            if (auto text = std::dynamic_pointer_cast<TextSheet>(component); text && text->isEditModeOn())
                continue;
        component->translate(QVector2D(v.x(), v.y()), false);
    }
    // Adds v as it is after the blockade, once per call and not once per component.
    summaryTranslation += gp_Vec(v.x(), v.y(), 0.0);
}

void DesignerSheet::scaleSelectedSheetComponents(float factor, QPointF& from, QPointF& to,
                                                 std::shared_ptr<SheetComponent> component,
                                                 SheetComponent::RectPosition position)
{
    if (!component)
        return;
    if (!scaledComponent) {
        // The first call of a drag records the starting state: component, scale, start point and
        // handle. Later calls leave it alone, so mouseReleaseEvent can report the whole change.
        // The next left press clears scaledComponent and allows a new record.
        scaledComponent = component;
        oldScale = component->getScale();
        scaleFrom = from;
        scaleRectPosition = position;
    }
    const QVector2D before = component->getPosition();
    switch (component->getType()) {
    case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
    case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
    case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
    case SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE:
    case SheetComponent::SCT_FIGURE_SHEET_TYPE:
    case SheetComponent::SCT_IMAGE_SHEET_TYPE:
        // These types are resized by their rectangle from the two points and ignore factor.
        // resizedByRect tells mouseReleaseEvent which form of signalScaleSheetComponent to send.
        component->resizeBoundingRect(from, to, position, true);
        resizedByRect = true;
        break;
    default:
        // factor applies to the current scale, so calls build on one another: from 1, two calls
        // with 1.1 give 1.21.
        component->setScale(component->getScale() * factor, false);
        resizedByRect = false;
        break;
    }
    const QVector2D after = component->getPosition();
    // Scaling can also move the component. The shifts of the single calls are added up, so the
    // release signal can report the full displacement.
    scaleTranslation += gp_Vec(after.x() - before.x(), after.y() - before.y(), 0.0);
    scaleTo = to;
    emit signalSheetComponentScaleChange(component);
}

// ---- mouse and keys

void DesignerSheet::mousePressEvent(QMouseEvent* event)
{
    Designer::mousePressEvent(event);
    if (event->buttons() & Qt::LeftButton) {
        lastLeftClickPos = event->pos();
        emit signalClicked(cursorToScenePosition(event->x(), event->y()));
        if (dimensioningModeEnabled) {
            auto* core = getSheetCore();
            // With one point chosen, the signal carries false and no second point. With two it
            // carries true, and the dimensioning starts over. Clones are sent, so receivers do not
            // share the points held here.
            if (dimensionPoints.size() == 1) {
                if (core)
                    core->setFirstDimensionTarget(dimensionPoints.first());
                emit signalNewDimensionPoints(dimensionPoints.first()->clone(), nullptr, false);
            } else if (dimensionPoints.size() == 2) {
                emit signalNewDimensionPoints(dimensionPoints.at(0)->clone(), dimensionPoints.at(1)->clone(), true);
                // Comes after the signal, because the two points are still needed there for
                // cloning.
                resetDimensioning();
                if (core)
                    core->setFirstDimensionTarget(nullptr);
            }
        }
        // Sends what descriptionSelect stored and sets the flag, so that later clicks do not
        // announce the same description again.
        if (!descriptionEmitted) {
            emit signalNewDescriptionItem(descriptionClickPos, descriptionCompositions, descriptionProjection);
            descriptionEmitted = true;
        }
        // A left press begins a new gesture. Without this reset, the next scaling would keep the
        // start state of the former one and add to its translation.
        scaleTranslation = gp_Vec(0.0, 0.0, 0.0);
        scaledComponent.reset();
        oldScale = 1.0f;
        newScale = 1.0f;
    } else if (event->buttons() & Qt::RightButton) {
        lastRightClickPos = event->pos();
        emit signalRightClicked(event->pos());
    }
    emit signalChange();
}

void DesignerSheet::mouseMoveEvent(QMouseEvent* event)
{
    Designer::mouseMoveEvent(event);
    // Compared with the last left press, whether or not a button is down. After a press at (50,
    // 50), an event at the same pixel emits neither signal, so a click without movement is not
    // taken for a drag.
    const bool moved = event->pos() != lastLeftClickPos;
    if ((event->buttons() & Qt::LeftButton) && moved)
        emit signalDragTo(cursorToScenePosition(event->x(), event->y()));
    if (moved)
        emit signalMoveTo(cursorToScenePosition(event->x(), event->y()));
    // While the second point is still to be chosen, the temporary arrow runs from the first
    // target's anchor to the mouse.
    if (dimensionPoints.size() == 1 && temporaryArrow)
        temporaryArrow->setLine(QLineF(targetAnchor(dimensionPoints.first()), getCurrentPosOnScene()));
    if (horizontalRuler)
        horizontalRuler->mouseMove(event->pos());
    if (verticalRuler)
        verticalRuler->mouseMove(event->pos());
}

void DesignerSheet::mouseReleaseEvent(QMouseEvent* event)
{
    Designer::mouseReleaseEvent(event);
    if (movedArrow)
        testMovedArrow();
    if (scaledComponent) {
        // A resize by rectangle is reported by its start point, last point and handle; any other
        // scaling by the old and new scale and the summed translation.
        if (resizedByRect) {
            emit signalScaleSheetComponent(scaledComponent, scaleFrom, scaleTo, scaleRectPosition, temporaryCommands);
        } else {
            newScale = scaledComponent->getScale();
            emit signalScaleSheetComponent(scaledComponent, oldScale, newScale, scaleTranslation, temporaryCommands);
        }
    }
}

void DesignerSheet::testMovedArrow()
{
    std::shared_ptr<DescriptionArrowSheet> arrow = movedArrow;
    // Cleared before the checks, so the early return below does not leave an arrow behind for the
    // next release.
    movedArrow.reset();
    std::shared_ptr<ModelviewProjection> projection = arrow->getModelviewProjection();
    ArrowGraphicsItem* item = arrow->getArrowGraphicsItem();
    if (!projection || !item || !project)
        return;
    // Point 1 of the item is used as the tip. It is in item coordinates and must be mapped to the
    // scene before the projection's origin can be subtracted.
    const QPointF tip = item->mapToScene(item->getPoints()[1]);
    const gp_Quaternion rotation = projection->getProjectionQuaternion();
    const float s = projection->getScale();
    const QPointF o = projection->getOrigin();
    const float k = Sheet::calibrationMultiplier;
    const CompositionPtr target = project->getCompositionByCompositionPath(arrow->getPath());
    // Uses the same conversion as descriptionSelect, with the tip in place of the mouse. The
    // search is anonymous when the target exists and is not from the library, and it always
    // accepts virtual compositions.
    const QList<CompositionPtr> found =
        findCompositionsAt(float(tip.x() - o.x()) / (s * k), -float(tip.y() - o.y()) / (s * k), rotation,
                           projection->areFrontsHidden(), target && !target->isFromLibrary(), true);
    // An arrow whose path no longer leads to a composition counts as incorrect, as does one whose
    // tip lies off its target.
    arrow->setCorrect(target && found.contains(target));
}

void DesignerSheet::wheelEvent(QWheelEvent* event)
{
    Designer::wheelEvent(event);
    // The zoom is read after the base handler has run, so the signal carries the value the wheel
    // event left behind.
    emit signalZoomChanged(getZoom());
    hideZoomedArea(true);
}

void DesignerSheet::keyPressEvent(QKeyEvent* event)
{
    Designer::keyPressEvent(event);
    if ((event->key() == Qt::Key_Escape || event->key() == Qt::Key_Delete) && isZoomedAreaVisible())
        hideZoomedArea(true);
    // The setting is in millimetres and is turned into scene units. With a step of 5 mm and a
    // multiplier of 2, one key press moves the selection by 10 units.
    const float step = Settings::getInstance()
                           ->getValue(QStringLiteral("Sheets/Keyboard move step [mm]"))
                           .value<TypeDouble>()
                           .getValue() *
                       Sheet::calibrationMultiplier;
    Vec2f v;
    switch (event->key()) {
    case Qt::Key_Left:
        v = Vec2f(-step, 0.0f);
        break;
    case Qt::Key_Up:
        // Scene y grows downwards, so moving up needs a negative step.
        v = Vec2f(0.0f, -step);
        break;
    case Qt::Key_Right:
        v = Vec2f(step, 0.0f);
        break;
    case Qt::Key_Down:
        v = Vec2f(0.0f, step);
        break;
    default:
        break;
    }
    // Arrow keys take the same path as other moves, so the blockade, the clones and the disabled
    // state apply to them too.
    translateSelectedSheetComponents(v);
}

void DesignerSheet::showEvent(QShowEvent* event)
{
    Designer::showEvent(event);
    emit signalDesignerShowEvent();
}
