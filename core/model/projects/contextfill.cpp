#include "core/model/projects/contextfill.h"

#include "core/model/compositiongroup.h"
#include "core/model/object3d.h"
#include "core/model/occcontextmng.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"

#include <AIS_InteractiveContext.hxx>

#include <QElapsedTimer>
#include <QMutexLocker>

#include <utility>

namespace {

/// The presentations of the models an object shows, its descendants' included.
void appendPresentations(const std::shared_ptr<Object3D>& object, AIS_ListOfInteractive& presentations)
{
    QList<std::shared_ptr<Composition>> compositions;
    if (object->getObject3DType() == Object3D::COMPOSITION_TYPE)
        compositions.append(std::static_pointer_cast<Composition>(object));
    else if (object->isGroupType())
        compositions = std::static_pointer_cast<CompositionGroup>(object)->getAllCompositions();
    for (const std::shared_ptr<Composition>& composition : compositions) {
        for (const opencascade::handle<AIS_InteractiveObject>& shape : composition->getShapes(true, false))
            presentations.Append(shape);
    }
}

} // namespace

ContextFill::ContextFill(Project& project) : project(project) {}

ContextFill::~ContextFill() = default;

void ContextFill::start()
{
    waiting.clear();
    modes.reset();
    sample.Clear();
    done = false;
    opencascade::handle<AIS_InteractiveContext> context = project.getContext();
    // The kernel keeps no local selection contexts any more, so the early return for one of them
    // never applies.
    if (context.IsNull())
        return;
    QMutexLocker lock(project.getContextMutex());
    context->RemoveAll(false);
    for (const auto& object : project.getObjects3D())
        waiting.append(object);
}

const QSet<const Object3D*>& ContextFill::members()
{
    // The list kept here shares its data with the project's until the project changes its list.
    const QList<std::shared_ptr<Object3D>> current = project.getObjects3D();
    if (!current.isSharedWith(memberList) || memberSet.isEmpty()) {
        memberList = current;
        memberSet.clear();
        // Read through a const view: a non-const walk would detach the list from the project's, a copy of
        // every object in each part, and the next part would find it unshared and build the set again.
        for (const auto& object : std::as_const(memberList))
            memberSet.insert(object.get());
    }
    return memberSet;
}

bool ContextFill::displayNext(int count, int budgetMs)
{
    if (done)
        return false;
    opencascade::handle<AIS_InteractiveContext> context = project.getContext();
    if (!context.IsNull()) {
        QMutexLocker lock(project.getContextMutex());
        if (!modes)
            modes = std::make_unique<OCCContextMng>(context);
        if (!modes->pushState(sample))
            modes->pushState();
        const QSet<const Object3D*>& inProject = members();
        QElapsedTimer clock;
        clock.start();
        int shown = 0;
        AIS_ListOfInteractive presentations;
        {
            const OCCContextMng::Batch displays(context, *modes);
            while (!waiting.isEmpty() && shown < count && (budgetMs < 0 || shown == 0 || clock.elapsed() < budgetMs)) {
                const std::shared_ptr<Object3D> object = waiting.takeFirst().lock();
                if (!object || !inProject.contains(object.get()))
                    continue;
                object->setContext(context, project.getContextMutex());
                object->updateContext(false);
                appendPresentations(object, presentations);
                ++shown;
            }
        }
        const AIS_ListOfInteractive shapes = OCCContextMng::displayedShapesAmong(context, presentations);
        modes->popState(shapes);
        if (!shapes.IsEmpty())
            sample = shapes;
        if (!waiting.isEmpty())
            return true;
        context->UpdateCurrentViewer();
    }
    finish();
    return false;
}

void ContextFill::finish()
{
    waiting.clear();
    modes.reset();
    sample.Clear();
    done = true;
    project.parseBondsConnectionStatus();
    if (project.areFrontElementsHidden())
        project.hideFrontElements();
}
