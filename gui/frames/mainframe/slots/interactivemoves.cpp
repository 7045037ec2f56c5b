// The main window: recording interactive moves.

#include "gui/frames/mainframe/mainframe.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/moveblockedge.h"
#include "command/cmd/designer/designerElectric/movewiresegment.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/move.h"
#include "command/commandmanager.h"
#include "core/model/object3d.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"

#include <QPointer>

#include <algorithm>

namespace {

// A missing project or selector counts as an empty selection. recordMove skips empty lists, so
// nothing is recorded in that case.
QList<std::shared_ptr<Object3D>> selectedObjects3D(const ProjectPtr& project)
{
    if (!project || !project->selector())
        return {};
    return project->selector()->getSelectedObjects3D().values();
}

// The selector hands out a pointer to its list, and that pointer may be null too, so it is checked
// before it is dereferenced. The caller gets a list of its own, which later changes of the
// selection do not alter.
QList<std::shared_ptr<SheetComponent>> selectedSheetComponents(const ProjectPtr& project)
{
    if (!project || !project->selector() || !project->selector()->getSelectedSheetComponents())
        return {};
    return *project->selector()->getSelectedSheetComponents();
}

} // namespace

// Turns a move that was made by hand into a command. 3D and sheet designers record the selection
// directly. The electric designers first ask whether the project may be edited and, if not, put
// the items back. Any other designer type is ignored.
void MainFrame::slotDesignerSelectedComponentsTranslated(gp_Vec translation, Designer* designer, bool temporary)
{
    if (!designer)
        return;
    // The publication question below runs an event loop, in which the designer may close.
    QPointer<Designer> reporter(designer);
    const ProjectPtr project = designer->getProject();

    // The designer has already moved the items: the command only records the move.
    const auto record = [&](const std::shared_ptr<cmd::Move>& move) {
        if (temporary)
            move->setTemporary(true);
        commandManager->execute(move);
    };
    // Generic, because the 3D branch passes Object3D pointers and the sheet branch passes
    // SheetComponent pointers. An empty list leaves no command behind.
    const auto recordMove = [&](const auto& items) {
        if (!items.isEmpty())
            record(std::make_shared<cmd::Move>(items, translation, designer, false));
    };
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D: {
        // A drag over several rails may have settled devices each on its own rail beyond the move.
        QList<QPair<std::shared_ptr<Composition>, gp_Vec>> settled;
        if (project)
            settled = project->takeRailSettling();
        // Without settled devices one translation fits the whole selection, so the plain form of
        // the command is enough. Otherwise each object needs a vector of its own.
        if (settled.isEmpty()) {
            recordMove(selectedObjects3D(project));
            return;
        }
        QList<QPair<std::shared_ptr<Object3D>, gp_Vec>> moves;
        for (const auto& object : selectedObjects3D(project))
            moves.append(qMakePair(object, translation));
        // A settled device that is also selected gets the sum of both vectors: a drag by (100, 0,
        // 0) and a settling of (0, 5, 0) are recorded as (100, 5, 0). A device outside the
        // selection is added with its settling alone, here (0, 5, 0).
        for (const auto& own : settled) {
            auto listed = std::find_if(moves.begin(), moves.end(),
                                       [&](const auto& move) { return move.first.get() == own.first.get(); });
            if (listed != moves.end())
                listed->second += own.second;
            else
                moves.append(qMakePair(std::shared_ptr<Object3D>(own.first), own.second));
        }
        record(std::make_shared<cmd::Move>(moves, designer, false));
        return;
    }
    case Designer::DESIGNER_SHEET:
        recordMove(selectedSheetComponents(project));
        return;
    case Designer::DESIGNER_ELECTRIC:
    case Designer::DESIGNER_COMPLEX:
        break;
    default:
        return;
    }

    auto* scheme = qobject_cast<DesignerElectric*>(designer);
    if (!scheme)
        return;
    // Schemes are flat, so the Z part of the translation is dropped.
    const Vec2f shift(float(translation.X()), float(translation.Y()));

    if (std::shared_ptr<ElectricBlock> block = scheme->getCurrentBlock()) {
        const int edge = scheme->getCurrentBlockEdgeIndex();
        // A negative index means that no edge of the current block is being dragged. The code then
        // goes on to the selected components.
        if (edge >= 0) {
            // Taken before the question below, whose event loop may end the designer's drag state.
            auto move = std::make_shared<cmd::MoveBlockEdge>(block, edge, shift, designer, false,
                                                             scheme->getCurrentBlockRectBeforeDrag());
            const bool editable = checkProjectCanBeEdited(getCurrentDesigner());
            if (!reporter)
                return; // closed while the question was open: its scheme is gone with it
            if (editable)
                commandManager->execute(move);
            else
                move->getReversed()->executeNow(); // sets the rectangle from before the drag
            return;
        }
    }

    // The shared pointers are copied before the question, so the list stays the same whatever
    // happens to the selection in its event loop.
    const QList<std::shared_ptr<ElectricComponent>> components = scheme->getSelectedToTranslation().values();
    if (components.isEmpty())
        return;
    const bool editable = checkProjectCanBeEdited(getCurrentDesigner());
    if (!reporter)
        return;
    if (!editable) {
        // The items already stand at the new place, so a drag by (10, 0) is undone by running a
        // move of (-10, 0). It runs through executeNow and not through the command manager, as a
        // refused drag is not a command of the user.
        std::make_shared<cmd::Move>(components, translation.Reversed(), designer, true, false)->executeNow();
        return;
    }

    std::shared_ptr<cmd::Base> move;
    // A single wire with a moveable segment is recorded as a move of that segment. Several
    // components, or a wire without such a segment, leave the pointer null and get the general
    // move below.
    if (components.size() == 1 && components.first()->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE) {
        auto wire = std::static_pointer_cast<ElectricWire>(components.first());
        if (std::shared_ptr<Segment> segment = wire->getMoveableSegment())
            move = std::make_shared<cmd::MoveWireSegment>(wire, segment, shift, designer, false);
    }
    if (!move)
        move = std::make_shared<cmd::Move>(components, translation, designer, false, false);
    if (temporary)
        move->setTemporary(true);

    auto container = std::make_shared<cmd::CommandContainer>(designer, true);
    // The move goes in ahead of PostMoveElectricComponent, which deals with the same components
    // once they have been moved. The container takes the name of the move.
    container->append(move);
    container->setName(move->getName());
    container->append(std::make_shared<cmd::PostMoveElectricComponent>(components, designer));
    commandManager->execute(container);
}
