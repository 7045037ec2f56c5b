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
    if (context.IsNull() || batched == context.get())
        return;
    guard = new OCCContextMng(context);
    guard->pushState();
    batched = context.get();
}

OCCContextMng::Batch::~Batch()
{
    if (!guard)
        return;
    batched = previous;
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

OCCContextMng::OCCContextMng(opencascade::handle<AIS_InteractiveContext> context) : context(std::move(context)) {}

OCCContextMng::~OCCContextMng() = default;

void OCCContextMng::pushState()
{
    if (context.IsNull() || batched == context.get())
        return;
    nothingSaved = true;
    savedModes.Clear();
    const AIS_ListOfInteractive shapes = displayedShapes(context);
    for (AIS_ListOfInteractive::Iterator it(shapes); it.More(); it.Next()) {
        TColStd_ListOfInteger modes;
        context->ActivatedModes(it.Value(), modes);
        for (TColStd_ListOfInteger::Iterator mode(modes); mode.More(); mode.Next()) {
            if (mode.Value() != 0 && !contains(savedModes, mode.Value()))
                savedModes.Append(mode.Value());
        }
    }
    nothingSaved = savedModes.IsEmpty();
}

void OCCContextMng::popState()
{
    if (context.IsNull() || nothingSaved || batched == context.get())
        return;
    const AIS_ListOfInteractive shapes = displayedShapes(context);
    for (AIS_ListOfInteractive::Iterator it(shapes); it.More(); it.Next()) {
        for (NCollection_List<Standard_Integer>::Iterator mode(savedModes); mode.More(); mode.Next())
            activate(context, it.Value(), mode.Value());
    }
}
