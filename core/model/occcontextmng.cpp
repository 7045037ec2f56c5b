/*
 * Carries active selection modes across changes to what a context displays. pushState collects the
 * modes into one list for the whole guard, not per shape, and popState activates that list on the
 * shapes displayed by then. A Batch marks its context in a thread-local pointer, which turns
 * pushState and popState of other guards for that context on the same thread into no-ops. Batches
 * must therefore end in the reverse order of their creation, on the thread that made them.
 */
#include "core/model/occcontextmng.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <SelectMgr_SelectionManager.hxx>
#include <TColStd_ListOfInteger.hxx>

#include <utility>

namespace {

AIS_ListOfInteractive displayedShapes(const Handle(AIS_InteractiveContext) & context)
{
    AIS_ListOfInteractive displayed;
    context->DisplayedObjects(displayed);
    AIS_ListOfInteractive shapes;
    for (AIS_ListOfInteractive::Iterator it(displayed); it.More(); it.Next()) {
        // IsKind also accepts classes derived from AIS_Shape, such as coloured shapes.
        if (it.Value()->IsKind(STANDARD_TYPE(AIS_Shape)))
            shapes.Append(it.Value());
    }
    return shapes;
}

bool contains(const NCollection_List<Standard_Integer>& list, Standard_Integer value)
{
    for (NCollection_List<Standard_Integer>::Iterator it(list); it.More(); it.Next()) {
        if (it.Value() == value)
            return true;
    }
    return false;
}

/// The context whose guards a batch on this thread stands for.
thread_local const AIS_InteractiveContext* batched = nullptr;

} // namespace

OCCContextMng::Batch::Batch(const opencascade::handle<AIS_InteractiveContext>& context) : previous(batched)
{
    // A nested batch for the same context gets no guard, so its destructor only puts the pointer
    // back and the outer batch does the restoring.
    if (context.IsNull() || batched == context.get())
        return;
    guard = new OCCContextMng(context);
    // This must come before batched is set, or pushState would take itself for a guard inside the
    // batch and record nothing.
    guard->pushState();
    batched = context.get();
}

OCCContextMng::Batch::Batch(const opencascade::handle<AIS_InteractiveContext>& context, const OCCContextMng&)
    : previous(batched)
{
    // With a null context the batch already in force on this thread stays in force.
    if (!context.IsNull())
        batched = context.get();
}

OCCContextMng::Batch::~Batch()
{
    // The pointer is put back first, because popState returns at once while batched still names
    // this context.
    batched = previous;
    if (!guard)
        return;
    guard->popState();
    delete guard;
}

void OCCContextMng::activate(const opencascade::handle<AIS_InteractiveContext>& context,
                             const opencascade::handle<AIS_InteractiveObject>& object, Standard_Integer mode)
{
    if (context.IsNull() || object.IsNull())
        return;
    const opencascade::handle<SelectMgr_SelectionManager>& manager = context->SelectionManager();
    if (!manager->Contains(object))
        manager->Load(object);
    context->Activate(object, mode);
}

AIS_ListOfInteractive OCCContextMng::displayedShapesAmong(const opencascade::handle<AIS_InteractiveContext>& context,
                                                          const AIS_ListOfInteractive& presentations)
{
    AIS_ListOfInteractive shapes;
    if (context.IsNull())
        return shapes;
    // The work grows with the list passed in, not with the number of objects displayed; null
    // entries are skipped.
    for (AIS_ListOfInteractive::Iterator it(presentations); it.More(); it.Next()) {
        if (!it.Value().IsNull() && it.Value()->IsKind(STANDARD_TYPE(AIS_Shape)) && context->IsDisplayed(it.Value()))
            shapes.Append(it.Value());
    }
    return shapes;
}

OCCContextMng::OCCContextMng(opencascade::handle<AIS_InteractiveContext> context) : context(std::move(context)) {}

OCCContextMng::~OCCContextMng() = default;

void OCCContextMng::pushState()
{
    if (context.IsNull() || batched == context.get())
        return;
    // With no shape displayed this empties the record, whereas the overload taking a list keeps
    // the earlier one.
    record(displayedShapes(context));
}

bool OCCContextMng::pushState(const AIS_ListOfInteractive& presentations)
{
    if (context.IsNull() || batched == context.get())
        return false;
    const AIS_ListOfInteractive shapes = displayedShapesAmong(context, presentations);
    if (shapes.IsEmpty())
        return false;
    record(shapes);
    return true;
}

void OCCContextMng::popState()
{
    if (context.IsNull() || nothingSaved || batched == context.get())
        return;
    // The displayed shapes are looked up anew, which is how presentations added since pushState
    // receive the modes.
    restore(displayedShapes(context));
}

void OCCContextMng::popState(const AIS_ListOfInteractive& presentations)
{
    if (context.IsNull() || nothingSaved || batched == context.get())
        return;
    restore(displayedShapesAmong(context, presentations));
}

void OCCContextMng::record(const AIS_ListOfInteractive& shapes)
{
    // Raised first, the flag makes popState ignore a record that an exception left half filled.
    nothingSaved = true;
    savedModes.Clear();
    for (AIS_ListOfInteractive::Iterator it(shapes); it.More(); it.Next()) {
        TColStd_ListOfInteger modes;
        context->ActivatedModes(it.Value(), modes);
        for (TColStd_ListOfInteger::Iterator mode(modes); mode.More(); mode.Next()) {
            // The list is a union without duplicates: shapes with modes {0, 4} and {2, 4} leave 4
            // and 2, and restore then activates both on both shapes.
            if (mode.Value() != 0 && !contains(savedModes, mode.Value()))
                savedModes.Append(mode.Value());
        }
    }
    nothingSaved = savedModes.IsEmpty();
}

void OCCContextMng::restore(const AIS_ListOfInteractive& shapes)
{
    for (AIS_ListOfInteractive::Iterator it(shapes); it.More(); it.Next()) {
        for (NCollection_List<Standard_Integer>::Iterator mode(savedModes); mode.More(); mode.Next())
            activate(context, it.Value(), mode.Value());
    }
}
