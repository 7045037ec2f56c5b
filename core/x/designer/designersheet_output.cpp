// The sheet designer: dimension picking, the magnifier, projection drops, export, printing and images.
#include "core/x/designer/designersheet.h"

#include "core/model/grid.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/temporarydimnesionarrow.h"
#include "core/model/selectionmanager.h"
#include "core/x/xcore/sheetzoomedarea.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "io/exportmetadata.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QApplication>
#include <QCursor>
#include <QVector>

#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QTimer>
#include <Quantity_Color.hxx>

// ---- dimension picking

void DesignerSheet::enableDimensionMode(DimensionSheet2::DimensionType type, DimensionSheet2::DimensionKind kind)
{
    // Picking is switched on together with the mode, because dimensionPick returns 0 at once while
    // pickingEnabled is false, whatever the mode.
    dimensioningModeEnabled = true;
    pickingEnabled = true;
    dimensionKind = kind;
    if (auto* core = getSheetCore()) {
        core->setDimensionType(type);
        core->setDimensionKind(kind);
    }
    // dimensionPick searches this list instead of asking the sheet, so a hover works from the
    // projections that were present when the list was filled.
    dimensionProjections = sheet ? sheet->getModelviewProjections() : QList<ModelviewProjectionPtr>();
}

// Leaves dimensionPoints and the temporary arrow alone; resetDimensioning is what discards a
// half-drawn dimension.
void DesignerSheet::disableDimensioningMode()
{
    dimensioningModeEnabled = false;
    dimensionProjections.clear();
    currentProjections.clear();
    if (!currentDimensionItems.isEmpty())
        removeShownCandidate();
}

// dimensionPick puts just the last candidate on the scene, so that one alone has to be taken off.
// The list is cleared last because shown is a reference into it, and because the shared pointers
// in it keep the item alive while the scene lets go of it.
void DesignerSheet::removeShownCandidate()
{
    if (!currentDimensionItems.isEmpty()) {
        const std::shared_ptr<DimensionGraphicsItem>& shown = currentDimensionItems.last();
        if (shown && shown->scene())
            shown->scene()->removeItem(shown.get());
    }
    currentDimensionItems.clear();
}

// Turns a point in the item's own coordinates into a scene point by scaling it and adding the
// item's position: with pos (100, 50), scale 2 and the point (3, 4) the anchor is (106, 58). A
// null target gives (0, 0), and a point item without coordinates gives its own position.
QPointF DesignerSheet::targetAnchor(const std::shared_ptr<DimensionGraphicsItem>& target)
{
    if (!target)
        return QPointF();
    QPointF p;
    switch (target->getType()) {
    case DimensionGraphicsItem::Point: {
        const QList<QPointF> coords = target->getCoords2d();
        p = coords.isEmpty() ? QPointF() : coords.first();
        break;
    }
    case DimensionGraphicsItem::Line:
        p = target->getMiddle2d();
        break;
    // Types other than point and line are anchored at their centre.
    default:
        p = target->getCenter2d();
        break;
    }
    return target->pos() + target->scale() * p;
}

// Finds the projections near the cursor, asks their dimension managers for targets of the current
// kind and shows the last target found. Clicks read the result from currentDimensionItems, so a
// search has to run before dimensioningSelect can take a point.
int DesignerSheet::dimensionPick()
{
    if (!pickingEnabled)
        return 0;
    QPointF pick;
    // An open magnifier supplies the position itself, since the sheet view below it does not
    // receive the real mouse moves.
    if (isZoomedAreaVisible())
        pick = zoomedArea->getMousePosition();
    else if (auto* core = getSheetCore())
        pick = core->getMousePosition();

    // Rebuilt on each search, so it ends up empty when the mode is off or the cursor is away from
    // the projections.
    currentProjections.clear();
    if (dimensioningModeEnabled)
        for (const ModelviewProjectionPtr& projection : qAsConst(dimensionProjections))
            if (projection && projection->getGlobalOriginalBoundingRect().adjusted(-5.0, -5.0, 5.0, 5.0).contains(pick))
                currentProjections.append(projection);

    QList<std::shared_ptr<DimensionGraphicsItem>> candidates;
    if (dimensioningModeEnabled) {
        // The first projection that yields a candidate ends the search, so where projections
        // overlap the earlier one in the list wins and candidates of two projections are never
        // mixed.
        for (const ModelviewProjectionPtr& projection : qAsConst(currentProjections)) {
            std::shared_ptr<ProjectionDimManager> manager = projection->getDimensionManager();
            if (!manager)
                continue;
            switch (dimensionKind) {
            case DimensionSheet2::Distance:
                candidates = manager->pickPoints(pick);
                break;
            case DimensionSheet2::EdgeLength:
                candidates = manager->pickLines(pick);
                break;
            case DimensionSheet2::Diameter:
            case DimensionSheet2::Radius:
                candidates = manager->pickArcs(pick);
                break;
            default:
                candidates.clear();
                break;
            }
            if (!candidates.isEmpty())
                break;
        }
    }

    // Must come before the list is replaced, as the old item can be found only through it. It also
    // runs when nothing was found, which makes the highlight vanish once the cursor leaves a
    // target.
    removeShownCandidate();
    if (!candidates.isEmpty()) {
        currentDimensionItems = candidates;
        auto* core = getSheetCore();
        // The last candidate is the one shown, and dimensioningSelect and showZoomedArea also read
        // last(), so a click takes what the user sees.
        if (core && currentDimensionItems.last())
            core->getScene()->addItem(currentDimensionItems.last().get());
    }
    return candidates.size();
}

bool DesignerSheet::dimensioningSelect(XCore::SelectionMode mode)
{
    if (mode != XCore::SingleSelection)
        return true;
    // A click with the magnifier open closes it in either case. Outside the magnifier that is all
    // it does; inside, the click goes on and takes the candidate.
    if (isZoomedAreaVisible()) {
        const bool inside = zoomedArea->isCursorInside();
        hideZoomedArea(true);
        if (!inside)
            return true;
    }
    auto* core = getSheetCore();
    // The request is used up by one click, and is cleared before the attempt so that the next
    // click picks normally. If showZoomedArea refuses, this same click carries on as a pick.
    // Clicks forwarded from the magnifier skip the step, otherwise they could open it again.
    if (zoomOnClick && !forwardingFromZoomedArea) {
        zoomOnClick = false;
        if (!isZoomedAreaVisible() && core && showZoomedArea(core->getScreenMousePosition()))
            return true;
    }
    if (currentDimensionItems.isEmpty()) {
        QList<std::shared_ptr<Selectable>> none;
        selectSheetComponents(none, XCore::SingleSelection);
        return false;
    }
    if (project)
        project->selector()->unselectAllSheetComponents();
    // A copy of the shared pointer, so the target stays alive even if the candidate list changes
    // below.
    const std::shared_ptr<DimensionGraphicsItem> shown = currentDimensionItems.last();
    if (!shown)
        return false;
    // The second point counts only if it lies in the projection of the first; otherwise it is
    // ignored and the first stays waiting for a partner. With two points already stored neither
    // branch applies and the click adds nothing.
    if (dimensionPoints.size() == 1) {
        if (shown->getProjection() == dimensionPoints.first()->getProjection())
            dimensionPoints.append(shown);
    } else if (dimensionPoints.isEmpty()) {
        dimensionPoints.append(shown);
        // The rubber-band arrow starts at the anchor of the first point and ends at the cursor. An
        // arrow left from before is deleted first, since this pointer is the only one kept to it
        // here.
        delete temporaryArrow;
        temporaryArrow = new TemporaryDimnesionArrow(QLineF(targetAnchor(shown), getCurrentPosOnScene()));
        temporaryArrow->setZValue(10000);
        if (sheet && sheet->getScene())
            sheet->getScene()->addItem(temporaryArrow);
    }
    return false;
}

// Drops the points, the arrow and the highlight but keeps the mode and its projections, so the
// next dimension can be started straight away.
void DesignerSheet::resetDimensioning()
{
    dimensionPoints.clear();
    delete temporaryArrow; // leaves its scene
    temporaryArrow = nullptr;
    removeShownCandidate();
    if (auto* core = getSheetCore())
        core->hideDimLabel();
}

// ---- magnifier

bool DesignerSheet::isZoomedAreaVisible() const
{
    // Also covers the time before the first use, when both pointers are null; callers rely on this
    // and use zoomedArea without a check of their own after a true result.
    return zoomedArea && zoomedAreaContainer && zoomedAreaContainer->isVisible() && zoomedArea->isVisible();
}

bool DesignerSheet::showZoomedArea(QPoint q)
{
    if (isZoomedAreaVisible())
        return true;
    if (!Settings::getInstance()->getValue(QStringLiteral("Sheets/Enable dimensioning zoom")).toBool())
        return false;
    // Only point targets are magnified; lines and other types are picked in the normal view.
    if (currentDimensionItems.isEmpty() || !currentDimensionItems.last() ||
        currentDimensionItems.last()->getType() != DimensionGraphicsItem::Point)
        return false;
    auto* core = getSheetCore();
    if (!core || !sheet)
        return false;
    const std::shared_ptr<DimensionGraphicsItem> shown = currentDimensionItems.last();
    const QList<QPointF> coords = shown->getCoords2d();
    if (coords.isEmpty())
        return false;
    const QPointF p = shown->mapToScene(coords.first());

    // Built at the first use and then kept hidden between uses, so later openings only move and
    // refit it.
    if (!zoomedArea) {
        zoomedArea = new SheetZoomedArea(this);
        zoomedAreaContainer = new ZoomedAreaContainer(zoomedArea, this);
        zoomedAreaContainer->hide();
    }
    const float c = core->getScale();
    const std::shared_ptr<ModelviewProjection> projection = shown->getProjection();
    const float s = projection ? projection->getScale() : 1.0f;
    // The region grows with the projection's scale, so it covers the same extent of the drawn
    // model at any scale. At scale 0.5 the side is 25, and around the point (100, 100) the region
    // runs from 87.5 to 112.5 both ways.
    const float e = s * 50.0f;
    const QRectF region(p.x() - e / 2.0f, p.y() - e / 2.0f, e, e);

    // A frame of 300 by 300 pixels centred on q.
    zoomedAreaContainer->setGeometry(q.x() - 150, q.y() - 150, 300, 300);
    if (!zoomedAreaContainer->isVisible()) {
        // A hidden frame lays out nothing by itself: place the magnifier and its viewport now, so that the
        // fit below measures the size it will be shown at.
        zoomedAreaContainer->layout()->activate();
        QResizeEvent resize(zoomedArea->size(), QSize());
        QApplication::sendEvent(zoomedArea, &resize);
    }
    zoomedArea->zoom(sheet->getScene(), region, core->sceneRect());
    zoomedArea->fit(region);
    // A magnifier that would show the region smaller than the sheet view already does is not
    // opened: a fit of 12 against a view scale of 15 ends here. The shared state below is still
    // untouched at this point.
    if (zoomedArea->getScale() < c)
        return false;

    Sheet::zoomedMode = true;
    zoomedAreaContainer->show();
    zoomedAreaContainer->raise();
    zoomedArea->fit(region);
    // Unique connections keep a signal from calling its slot twice; hideZoomedArea undoes the same
    // five.
    connect(zoomedArea, &SheetZoomedArea::signalMouseMove, this, &DesignerSheet::zoomedAreaMouseMoved,
            Qt::UniqueConnection);
    connect(zoomedArea, &SheetZoomedArea::signalMousePress, this, &DesignerSheet::zoomedAreaMousePressed,
            Qt::UniqueConnection);
    connect(zoomedArea, &SheetZoomedArea::signalEnter, this, &DesignerSheet::zoomedAreaEnter, Qt::UniqueConnection);
    connect(zoomedArea, &SheetZoomedArea::signalLeave, this, &DesignerSheet::zoomedAreaLeave, Qt::UniqueConnection);
    connect(zoomedArea, &SheetZoomedArea::signalFocusOut, this, &DesignerSheet::zoomedAreaFocusOut,
            Qt::UniqueConnection);
    if (project)
        project->selector()->unselectAllSheetComponents();
    if (temporaryArrow)
        temporaryArrow->hide();
    zoomedArea->setFocus(Qt::OtherFocusReason);
    const float magnified = zoomedArea->getScale();
    // Converts 10 pixels into scene units for the magnified view: at scale 20 the radius is 0.5.
    // The value is static and so shared by all sheets, which is why hideZoomedArea sets it again
    // from the view's own scale.
    if (magnified != 0.0f)
        ProjectionDimManager::pickRadius = 10.0f / magnified;
    return true;
}

void DesignerSheet::hideZoomedArea()
{
    hideZoomedArea(true);
}

// Undoes what showZoomedArea switched on. It returns early when the magnifier is not visible, so
// several triggers, such as a click and the loss of focus, may ask for the same closing.
void DesignerSheet::hideZoomedArea(bool clearDimElement)
{
    if (!isZoomedAreaVisible())
        return;
    Sheet::zoomedMode = false;
    zoomedAreaContainer->hide();
    disconnect(zoomedArea, &SheetZoomedArea::signalMouseMove, this, &DesignerSheet::zoomedAreaMouseMoved);
    disconnect(zoomedArea, &SheetZoomedArea::signalMousePress, this, &DesignerSheet::zoomedAreaMousePressed);
    disconnect(zoomedArea, &SheetZoomedArea::signalEnter, this, &DesignerSheet::zoomedAreaEnter);
    disconnect(zoomedArea, &SheetZoomedArea::signalLeave, this, &DesignerSheet::zoomedAreaLeave);
    disconnect(zoomedArea, &SheetZoomedArea::signalFocusOut, this, &DesignerSheet::zoomedAreaFocusOut);
    if (temporaryArrow)
        temporaryArrow->show();
    // A countdown still running from zoomedAreaLeave would otherwise fire later and could close a
    // newly opened magnifier.
    if (zoomedAreaHideTimer)
        zoomedAreaHideTimer->stop();
    if (clearDimElement && sheet)
        sheet->unsetVisibleDimElem();
    setFocus(Qt::OtherFocusReason);
    // Back to 10 pixels in the normal view, for example 5 scene units at scale 2.
    if (auto* core = getSheetCore()) {
        const double scale = core->getScale();
        if (scale != 0.0)
            ProjectionDimManager::pickRadius = float(10.0 / scale);
    }
    refresh();
}

// Replays a move in the magnifier as a move in the sheet view, so hovering runs through the same
// handler in both. The view position is rounded to whole pixels, which is coarser than the
// magnifier; dimensionPick therefore reads the magnifier's own position.
void DesignerSheet::zoomedAreaMouseMoved(QPointF pos, Qt::MouseButtons)
{
    auto* core = getSheetCore();
    if (!core)
        return;
    forwardingFromZoomedArea = true;
    const QPoint w = core->mapFromScene(pos);
    QMouseEvent event(QEvent::MouseMove, QPointF(w), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    core->mouseMoveDesignerEvent(&event);
    Sheet::zoomCursorPosition = pos;
    forwardingFromZoomedArea = false;
}

void DesignerSheet::zoomedAreaMousePressed(QPointF pos)
{
    auto* core = getSheetCore();
    if (!core)
        return;
    // The flag has to be set for the whole forwarded press, as dimensioningSelect reads it to tell
    // such a click from one made in the sheet view.
    forwardingFromZoomedArea = true;
    const QPoint w = core->mapFromScene(pos);
    core->blockMouseOnElementOnce();
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(w), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    core->mousePressDesignerEvent(&event);
    forwardingFromZoomedArea = false;
}

// Coming back in time cancels the closing that zoomedAreaLeave has scheduled.
void DesignerSheet::zoomedAreaEnter()
{
    if (zoomedAreaHideTimer)
        zoomedAreaHideTimer->stop();
}

void DesignerSheet::zoomedAreaLeave()
{
    if (!zoomedAreaHideTimer)
        return;
    // The delay is read from the settings at each leave, so a changed value applies from the next
    // one.
    zoomedAreaHideTimer->stop();
    zoomedAreaHideTimer->start(Settings::getInstance()
                                   ->getValue(QStringLiteral("Sheets/Dimensioning zoom - hiding delay[ms]"))
                                   .value<TypeInt>()
                                   .getValue());
    if (sheet)
        sheet->unsetVisibleDimElem();
}

void DesignerSheet::zoomedAreaFocusOut()
{
    hideZoomedArea(true);
}

// ---- drops

void DesignerSheet::modelviewProjectionDrop(ModelviewProjection::ProjectionType type, QPointF position)
{
    // The drop is only announced; creating the projection is left to whoever receives the signal,
    // and the same holds for the two drops below.
    emit signalDropModelviewProjection(type, position);
}

void DesignerSheet::electricSchemeProjectionDrop(int index, QPointF position)
{
    emit signalDropElectricSchemeProjection(index, position);
}

void DesignerSheet::tableProjectionDrop(int index, QPointF position)
{
    emit signalDropTableProjection(index, position);
}

// ---- output

template <typename Output> auto DesignerSheet::withoutEditingAids(Output output) -> decltype(output())
{
    // Grid and cursor come back on every path, also when the output throws.
    struct Restore
    {
        // Remembers what was visible before, so a grid or cursor that was already hidden stays
        // hidden afterwards.
        DesignerSheet* designer;
        bool gridShown;
        bool cursorShown;
        ~Restore()
        {
            if (cursorShown)
                designer->cursor.setVisible(true);
            if (gridShown)
                designer->setGridVisibility(true);
        }
    } restore{this, isGridVisible(), cursor.isVisible()};
    // The state must be read into restore before this call; the other way round both would be
    // recorded as hidden and never come back.
    setGridVisibility(false);
    cursor.setVisible(false);
    // The output finishes before restore is destroyed, so the aids cannot reappear in it.
    // Returning the call directly also works for an output without a result, as in printSheet.
    return output();
}

bool DesignerSheet::exportSheetToDxf(QString fileName, ExportMetadata& metadata)
{
    if (!sheet)
        return false;
    return withoutEditingAids([&] { return sheet->exportToDxf(fileName, metadata); });
}

bool DesignerSheet::exportSheetToImage(QString fileName, ExportMetadata& metadata)
{
    if (!sheet)
        return false;
    return withoutEditingAids([&] { return sheet->exportToImage(fileName, metadata); });
}

bool DesignerSheet::exportSheetToPDF(QString fileName, int colorMode, ExportMetadata& metadata)
{
    if (!sheet)
        return false;
    return withoutEditingAids([&] { return sheet->exportToPDF(fileName, colorMode, metadata); });
}

void DesignerSheet::printSheet(QPrinter* printer)
{
    if (!sheet)
        return;
    withoutEditingAids([&] { sheet->print(printer); });
}

QImage DesignerSheet::generateImage(int width, int height)
{
    if (!sheet)
        return QImage();
    const QImage page = sheet->generateImage(1);
    if (page.isNull())
        return page;
    // The page keeps its proportions, so the result can be smaller than asked in one direction: a
    // 400 by 200 page fitted to 100 by 100 becomes 100 by 50.
    return page.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void DesignerSheet::fitViewToScene()
{
    if (auto* core = getSheetCore())
        core->fit(true);
    // Sent after the fit so that listeners receive the new zoom.
    emit signalZoomChanged(getZoom());
}

QImage DesignerSheet::cropAndRecolour(const QImage& image, int left, int top, int width, int height,
                                      const QColor& background, const QColor& colour)
{
    return cropAndRecolour(image, left, top, width, height, QList<QColor>{background}, colour);
}

QImage DesignerSheet::cropAndRecolour(const QImage& image, int left, int top, int width, int height,
                                      const QList<QColor>& backgrounds, const QColor& colour)
{
    // The conversion gives every pixel the QRgb layout that the loop below reads and writes
    // directly, and leaves the caller's image unchanged.
    QImage recoloured = image.convertToFormat(QImage::Format_ARGB32);
    QVector<QRgb> from;
    for (const QColor& background : backgrounds)
        from.append(background.rgba());
    const QRgb to = colour.rgba();
    for (int y = 0; y < recoloured.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(recoloured.scanLine(y));
        // Matching is exact and includes alpha, so pixels blended with the background along edges
        // keep their colour.
        for (int x = 0; x < recoloured.width(); ++x)
            if (from.contains(line[x]))
                line[x] = to;
    }
    // The extra 1 makes width and height distances between the first and last pixel: left 10 and
    // width 99 give columns 10 to 109, which are 100 pixels.
    return recoloured.copy(left, top, width + 1, height + 1);
}

QColor DesignerSheet::renderedBackground(const QColor& background)
{
    // Quantity_TOC_RGB marks the components as linear, and reading them back as Quantity_TOC_sRGB
    // applies the encoding. A component of 128 becomes 188, while 0 and 255 stay as they are.
    const Quantity_Color linear(background.redF(), background.greenF(), background.blueF(), Quantity_TOC_RGB);
    double r = 0.0, g = 0.0, b = 0.0;
    linear.Values(r, g, b, Quantity_TOC_sRGB);
    return QColor(qBound(0, qRound(r * 255.0), 255), qBound(0, qRound(g * 255.0), 255),
                  qBound(0, qRound(b * 255.0), 255), background.alpha());
}
