/*
 * Has the dimension managers of a sheet's model-view projections compute their points, lines and
 * arcs on the command's own thread. The constructor fixes the sheet and the kinds wanted, and
 * execute() makes one pass over the components for each kind. Each pass fetches the component list
 * anew through synchronize() and then works on its own copy of shared pointers, so the list may
 * change meanwhile.
 */
#include "command/cmd/initializedimensioning.h"

#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"

namespace cmd {

InitializeDimensioning::InitializeDimensioning(Designer* owner, bool withPoints, bool withLines, bool withArcs)
    : Base(owner), points(withPoints), lines(withLines), arcs(withArcs)
{
    setGroup(0x04);
    setName(tr("Init dimensioning"));
    setUndoable(false);
    setAsksOnPublishedProject(false); // follows the model
    setExecTime(EXEC_OWN_THREAD);
    if (!owner)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Init dimensioning needs a sheet designer"));
    // Throws "Wrong designer type" for any other designer.
    sheet = owner->asDesignerSheet()->getSheet();
}

InitializeDimensioning::~InitializeDimensioning()
{
    // A thread cannot wait for itself, hence the second test. Otherwise the thread must have ended
    // before the members are released, since execute() still reads the sheet.
    if (isRunning() && QThread::currentThread() != this) {
        terminateCommand();
        wait();
    }
}

std::shared_ptr<Base> InitializeDimensioning::getReversed()
{
    return {};
}

void InitializeDimensioning::dispose()
{
    setDisposed(true);
}

void InitializeDimensioning::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

ExecutionStatus InitializeDimensioning::execute()
{
    if (!sheet)
        return EXECUTED;
    // The member-function pointer lets one loop serve the three kinds. A stop request leaves the
    // current pass between two components; while it stands, a following pass ends at its first
    // component.
    auto pass = [this](void (ProjectionDimManager::*step)()) {
        // A copy of the list, taken on the user-interface thread that changes it.
        QList<SheetComponentPtr> list;
        synchronize([this, &list]() { list = *sheet->getComponents(); });
        for (const SheetComponentPtr& component : list) {
            if (shouldStop())
                return;
            if (!component || !component->isType(SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE))
                continue;
            auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
            if (!projection)
                continue;
            if (std::shared_ptr<ProjectionDimManager> manager = projection->getDimensionManager())
                (manager.get()->*step)();
        }
    };
    if (points)
        pass(&ProjectionDimManager::initializePoints);
    if (lines)
        pass(&ProjectionDimManager::initializeLines);
    if (arcs)
        pass(&ProjectionDimManager::initializeArcs);
    return EXECUTED;
}

} // namespace cmd
