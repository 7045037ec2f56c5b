/*
 * Manages the life of a panel that draws or edits one figure of an element's symbol. The
 * constructor switches the element and designer to symbol editing, and a derived tool then
 * supplies the working figure and shapes it from designer events. An edited original stays hidden
 * and unchanged behind a copy, so cancelling only has to show it again. close() turns the result
 * into a command and restores the modes; the destructor covers a panel deleted without it and
 * releases the preview.
 */
#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "command/cmd/project/editfigure.h"
#include "command/commandmanager.h"
#include "core/model/color.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/figures/temporaryfigure.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/titlestyle.h"
#include "system/logger/emessage.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

/// Below this a length or an area (in symbol millimetres) counts as none.
constexpr double extentTolerance = 1e-6;

/// The selection mode in which clicks do not change the selection of scheme components.
constexpr qint32 symbolEditingSelection = 25;

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

// Twice the signed area of the triangle o, a, b, and zero when they lie on one line. For (0,0),
// (4,0), (0,3) it is 4 * 3 - 0 * 0 = 12.
double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

/// Whether two figures of one kind have the same shape (a figure of another kind never has).
bool sameShape(const Figure2d& a, const Figure2d& b)
{
    // Must come first: the reference casts below throw std::bad_cast when b is of another class.
    if (a.getType() != b.getType())
        return false;
    if (const auto* segment = dynamic_cast<const Segment2d*>(&a))
        return *segment == dynamic_cast<const Segment2d&>(b);
    if (const auto* circle = dynamic_cast<const Circle2d*>(&a))
        return *circle == dynamic_cast<const Circle2d&>(b);
    if (const auto* arc = dynamic_cast<const Arc2d*>(&a))
        return *arc == dynamic_cast<const Arc2d&>(b);
    if (const auto* polygon = dynamic_cast<const Polygon2d*>(&a))
        return *polygon == dynamic_cast<const Polygon2d&>(b);
    // A kind not listed above never counts as unchanged, so close() would run an edit command for
    // it.
    return false;
}

} // namespace

// With editing false, the element and the designer's modes are left as they are. The guards are
// set in the initialiser list, before electricDesigner() reads one in the body.
ElectricFigureDraw::ElectricFigureDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                       CommandManager* commandManager, QWidget* parent, bool editing)
    : DesignerEvent(designer, parent), commandManager(commandManager), element(std::move(element)), editing(editing),
      designerGuard(designer), managerGuard(commandManager)
{
    if (editing && this->element) {
        this->element->setEditMode();
        this->element->disableSelection();
        if (designer)
            designer->setRectangleSelection(false);
    }
    editedFigure.reset();
    workingFigure.reset();

    layout = new QVBoxLayout(this);
    titleLabel = new QLabel(this);
    panelstyle::applyTitleStyle(titleLabel);
    layout->addWidget(titleLabel);
    toolBox = new CComboToolBox(this);
    layout->addWidget(toolBox);

    cancelled = false;
    // Owned by this panel and deleted in the destructor; the derived tool puts the figure to
    // preview into it.
    temporaryFigure = new TemporaryFigure();
    temporaryFigure->color = Color(0.0f, 0.0f, 1.0f);
    started = false;

    if (editing) {
        if (DesignerElectric* electric = electricDesigner()) {
            // Saved before it is overwritten, since restoreSnappingMode() has no other source for
            // the earlier mode.
            savedSnappingMode = electric->getCursorSnappingMode();
            electric->setCursorSnappingMode(DesignerElectric::SNAP_TO_SYMBOL_FIGURES, this->element);
        }
        if (designer) {
            designer->setSelectionMode(Designer::SelectionMode(symbolEditingSelection));
            designer->disableElementsTranslation();
        }
    }
}

ElectricFigureDraw::~ElectricFigureDraw()
{
    // Gone without a close: the edited figure keeps its shape and is seen again.
    if (!closed && editedFigure)
        editedFigure->show();
    // Deleted without a close (the page went with its designer): no segment drawn so far may stay
    // pending outside the history. Only this panel's: another panel's previews stay as they are.
    if (!closed && managerGuard && managerGuard->temporaryCount() > 0)
        managerGuard->rejectTemporaryOf(this);
    if (element) {
        // The element was given this raw pointer, so it must let go of it before the delete below.
        element->removeTemporaryFigure(temporaryFigure);
        element->setViewMode();
        element->enableSelection();
    }
    delete temporaryFigure;
    temporaryFigure = nullptr;
    editedFigure.reset();
    workingFigure.reset();
    element.reset();
}

DesignerElectric* ElectricFigureDraw::electricDesigner() const
{
    // Null both when the designer has been destroyed and when it is of another type, so callers
    // test the result.
    return qobject_cast<DesignerElectric*>(designerGuard.data());
}

// Tells whether a figure is too small or too flat to keep; close() then creates no command for it.
bool ElectricFigureDraw::isDegenerate(const Figure2d& figure)
{
    if (const auto* segment = dynamic_cast<const Segment2d*>(&figure))
        return distance(segment->getFirstPoint(), segment->getSecondPoint()) < extentTolerance;
    // The negated comparison also catches a NaN radius, for which a plain "less than" would be
    // false.
    if (const auto* circle = dynamic_cast<const Circle2d*>(&figure))
        return !(double(circle->getRadius()) >= extentTolerance);
    if (const auto* arc = dynamic_cast<const Arc2d*>(&figure)) {
        // The cross product is an area, hence the squared tolerance. Points (0,0), (5,0), (10,0)
        // are well apart but give 0, so the arc is degenerate.
        const QPointF a = arc->getFirstPoint(), b = arc->getSecondPoint(), c = arc->getThirdPoint();
        // Three points on one line (two of them equal included) have no circle through them.
        return distance(a, b) < extentTolerance || distance(b, c) < extentTolerance ||
               distance(a, c) < extentTolerance || std::fabs(cross(a, b, c)) < extentTolerance * extentTolerance;
    }
    if (const auto* polygon = dynamic_cast<const Polygon2d*>(&figure)) {
        const QList<QPointF> points = polygon->getPoints();
        double length = 0.0;
        double area = 0.0;
        for (int i = 0; i + 1 < points.size(); ++i)
            length += distance(points.at(i), points.at(i + 1));
        // Shoelace sum, twice the signed area; the modulo adds the edge from the last point to the
        // first. The square (0,0), (2,0), (2,2), (0,2) sums to 8, halved below to 4. With no
        // points the loop does not run, so there is no modulo by zero.
        for (int i = 0; i < points.size(); ++i) {
            const QPointF& p = points.at(i);
            const QPointF& q = points.at((i + 1) % points.size());
            area += p.x() * q.y() - q.x() * p.y();
        }
        // Tested before the area, because an open line encloses nothing and is still valid: (0,0),
        // (3,0) passes when open and fails only when closed.
        if (points.size() < 2 || length < extentTolerance)
            return true;
        // A closed outline that encloses nothing is a line drawn twice.
        return polygon->isClosed() && std::fabs(area) / 2.0 < extentTolerance * extentTolerance;
    }
    return false;
}

// The point is taken by value, so the inverse placement changes a local copy. Without an element
// the coordinates pass through unchanged; Z is dropped either way.
QPointF ElectricFigureDraw::toElement(gp_Pnt point) const
{
    if (element)
        element->reversePlacementTransformation(point);
    return QPointF(point.X(), point.Y());
}

void ElectricFigureDraw::slotClose(bool force)
{
    Q_UNUSED(force)
    close();
}

void ElectricFigureDraw::slotCancel(bool force)
{
    Q_UNUSED(force)
    cancel();
}

void ElectricFigureDraw::blockSerialization() {}

void ElectricFigureDraw::restoreSnappingMode()
{
    // The mode was saved only for an editing panel; otherwise there is nothing to put back.
    if (!editing)
        return;
    if (DesignerElectric* electric = electricDesigner())
        electric->setCursorSnappingMode(savedSnappingMode, nullptr);
}

// The figure must not be null; the derived tools test it before calling. The returned copy takes
// the user's changes while the original keeps its shape.
std::shared_ptr<Figure2d> ElectricFigureDraw::beginEditing(const std::shared_ptr<Figure2d>& figure)
{
    // The copy is taken while the figure is still shown (some kinds copy the visibility too).
    std::shared_ptr<Figure2d> copy = figure->clone();
    copy->show();
    editedFigure = figure;
    editedFigure->hide();
    return copy;
}

// Deletes nothing and leaves the selection mode alone; a later close() sees the flag, runs no
// command and resets the designer.
void ElectricFigureDraw::cancel()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("void ElectricFigureDraw::cancel()"));
    cancelled = true;
    if (editedFigure)
        editedFigure->show();
    restoreSnappingMode();
}

void ElectricFigureDraw::deactivated(bool deactivate)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("void ElectricFigureDraw::deactivated(bool deactivate)"));
    // After close() the modes are already restored; a late notice would put the element back into
    // edit mode.
    if (closed)
        return;
    if (Designer* designer = designerGuard.data())
        designer->setRectangleSelection(deactivate);
    setConnecting(!deactivate);
    if (!element)
        return;
    if (deactivate) {
        element->setViewMode();
        element->enableSelection();
    } else {
        element->setEditMode();
        element->disableSelection();
    }
}

void ElectricFigureDraw::close()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("void ElectricFigureDraw::close()"));
    // A second call must not execute the command again.
    if (closed)
        return;
    closed = true;
    // Designer events are cut off before finishing, so none can reshape the figure while its
    // command is built.
    setConnecting(false);
    // May be null when the designer is gone; the steps below that use it directly are therefore
    // guarded.
    Designer* designer = designerGuard.data();

    if (editedFigure) {
        // The edited figure takes the working figure's shape. The command runs as an ordinary one: its
        // first run applies the shape, so the figure never stays hidden or unchanged after OK.
        if (!cancelled && element && commandManager && workingFigure && !isDegenerate(*workingFigure) &&
            !sameShape(*editedFigure, *workingFigure)) {
            // Reached only for a real change, so OK on an untouched or collapsed figure leaves no
            // step in the history.
            auto command =
                std::make_shared<cmd::EditFigure>(editedFigure, workingFigure, element->getElectricSymbol(), designer);
            command->setName(titleLabel->text());
            commandManager->execute(command);
        }
        // Runs on each path through this branch, cancelled ones included, because beginEditing()
        // hid the figure.
        editedFigure->show();
    } else if (!cancelled && temporaryFigure->figure && !isDegenerate(*temporaryFigure->figure) && element &&
               commandManager) {
        auto command = std::make_shared<cmd::AddFigureToSymbol>(temporaryFigure->figure, element, designer);
        command->setName(titleLabel->text());
        commandManager->execute(command);
    }

    if (element) {
        // Previews go after the command has run, as the command takes its figure from the
        // temporary one.
        element->clearTemporaryFigures();
        element->setViewMode();
        element->enableSelection();
    }
    if (designer) {
        designer->setSelectionMode(Designer::SelectionMode(0));
        designer->enableElementsTranslation();
        designer->setRectangleSelection(true);
        if (ProjectPtr project = designer->getProject()) {
            if (auto selector = project->selector()) {
                // Selections made among the symbol's figures are dropped first, then the element
                // itself is selected.
                selector->unselectAllFigures();
                selector->unselectAllFigures2d();
                if (element)
                    selector->selectElectricComponent(element, SelectionManager::SelectionMode(0));
            }
        }
    }
    restoreSnappingMode();
    if (designer) {
        designer->setSelectionMode(Designer::SelectionMode(0));
        designer->enableElementsTranslation();
    }
    closeAllowed = true;
    // Deferred, because a click handler that asked for OK may still be running in this object.
    deleteLater();
}
