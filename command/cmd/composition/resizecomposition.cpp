#include "command/cmd/composition/resizecomposition.h"

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "system/exceptions/baseexception.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <TopoDS.hxx>
#include <TopoDS_TShape.hxx>

#include <QCoreApplication>
#include <QEventLoop>

#include <cmath>

namespace cmd {

namespace {

/// The key of the composition parameter that carries its length (the X dimension).
const QString lengthKey = QStringLiteral("d\u0142ugo\u015b\u0107");

/// The parameters that keep the measured original dimensions, in axis order.
const QStringList originalKeys{QStringLiteral("modelWidth"), QStringLiteral("modelHeight"),
                               QStringLiteral("modelDepth")};

bool differs(float before, float after)
{
    return std::abs(double(before) - double(after)) > 1e-5;
}

/// Deep copies of the boxes: a boolean operation adds curves to its tool's edges, so cutters used on
/// several threads at once must not share kernel data.
QList<TopoDS_Solid> ownCopies(const QList<TopoDS_Solid>& boxes)
{
    QList<TopoDS_Solid> copies;
    for (const TopoDS_Solid& box : boxes)
        copies.append(box.IsNull() ? box : TopoDS::Solid(BRepBuilderAPI_Copy(box, true, false).Shape()));
    return copies;
}

/// Models whose stored shape some other model also holds: a library share (its shape is the library
/// element's) or a shape that appears twice in the list.
QList<std::shared_ptr<Model>> modelsSharingShapes(const QList<std::shared_ptr<Model>>& models)
{
    QHash<const TopoDS_TShape*, int> uses;
    for (const auto& model : models)
        if (model && !model->isEmpty())
            ++uses[model->getOriginalTopoShape().TShape().get()];
    QList<std::shared_ptr<Model>> sharing;
    for (const auto& model : models)
        if (model && !model->isEmpty() &&
            (model->hasSharedPresentation() || uses.value(model->getOriginalTopoShape().TShape().get()) > 1))
            sharing.append(model);
    return sharing;
}

} // namespace

ResizeOpeningState ResizeOpeningState::capture(const Composition& composition)
{
    ResizeOpeningState state;
    state.x = composition.getXdimension();
    state.y = composition.getYdimension();
    state.z = composition.getZdimension();
    for (const QString& key : originalKeys) {
        if (!composition.containsParameter(key))
            state.absentKeys << key;
        else if (const auto value = std::dynamic_pointer_cast<PValue>(composition.findParameter(key)))
            state.presentValues.insert(key, value->getValueBase());
    }
    state.pending = !state.absentKeys.isEmpty() || state.x < 0.0f || state.y < 0.0f || state.z < 0.0f;
    return state;
}

void ResizeOpeningState::putBack(Composition& composition) const
{
    if (!pending)
        return;
    // resetDimensionsToOriginal(true) gives every axis the value of its original-dimension
    // parameter: the raw values go in through those parameters, which then get their own back.
    const float raw[3] = {x, y, z};
    QList<std::shared_ptr<PValue>> kept;
    for (int axis = 0; axis < originalKeys.size(); ++axis) {
        const QString& key = originalKeys.at(axis);
        if (!composition.containsParameter(key))
            composition.addParameter(
                std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false, key));
        auto value = std::dynamic_pointer_cast<PValue>(composition.findParameter(key));
        if (!value)
            continue;
        kept.append(value);
        value->setValueWithCurrentPrefix(raw[axis]);
    }
    composition.resetDimensionsToOriginal(true);
    for (const auto& value : kept) {
        const QString key = value->getKey();
        if (absentKeys.contains(key))
            composition.removeParameter(key);
        else
            value->setValueBase(presentValues.value(key, value->getValueBase()));
    }
}

ResizeComposition::ResizeComposition(std::shared_ptr<Composition> composition, float oldX, float oldY, float oldZ,
                                     float newX, float newY, float newZ, Designer* designer)
    : composition(std::move(composition)), oldX(oldX), oldY(oldY), oldZ(oldZ), newX(newX), newY(newY), newZ(newZ)
{
    this->designer = designer;
    setName(tr("Resize composition"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_OWN_THREAD);
}

ResizeComposition::~ResizeComposition()
{
    // The run uses this object: let it reach its end first (see ~Task).
    if (isRunning() && QThread::currentThread() != this)
        wait();
}

void ResizeComposition::prepare()
{
    setPrepared(true);
    setDisposed(false);
    if (designer)
        designer->showWaitWidget(WaitWidget::INFO_WINDOW,
                                 QCoreApplication::translate("QCoreApplication", "Composition resizing"));
    models.clear();
    if (composition) {
        composition->setBlocked(true);
        models = composition->getAllModels();
        // Workers reshape models side by side: none may share its stored shape with another model.
        // Done here, on the user-interface thread, where the models are otherwise read.
        if (models.size() > 1 && (differs(oldX, newX) || differs(oldY, newY) || differs(oldZ, newZ)))
            for (const auto& model : modelsSharingShapes(models))
                model->takeOwnShapeCopy();
    }
}

void ResizeComposition::setOpeningState(const ResizeOpeningState& state, bool putBack)
{
    opening = state;
    putsBackOpening = putBack;
}

ExecutionStatus ResizeComposition::execute()
{
    setEnd(100);
    setPos(5);
    if (composition) {
        // A composition put back to its opening state has axes never set (-1): the resize needs all three.
        if (opening.pending && !putsBackOpening)
            composition->resetDimensionsToOriginal(false);
        bool changed = false;
        if (differs(oldX, newX) && composition->isXmutable()) {
            composition->setXdimension(newX, false);
            changed = true;
        }
        if (differs(oldY, newY) && composition->isYmutable()) {
            composition->setYdimension(newY, false);
            changed = true;
        }
        if (differs(oldZ, newZ) && composition->isZmutable()) {
            composition->setZdimension(newZ, false);
            changed = true;
        }
        if (changed && composition->getType() == Composition::CT_BOX) {
            composition->updateMutableDimensions();
        } else if (changed && !reshapeModels()) {
            // The kernel refused a piece: the composition goes back to the dimensions and shape it had, and
            // the command fails instead of reporting a resize that did not happen.
            const QString name = composition->getCompositionName();
            if (composition->isXmutable())
                composition->setXdimension(oldX, false);
            if (composition->isYmutable())
                composition->setYdimension(oldY, false);
            if (composition->isZmutable())
                composition->setZdimension(oldZ, false);
            reshapeModels();
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0,
                      QStringLiteral("Resizing failed: the modelling kernel could not reshape %1").arg(name));
        }
        auto length = std::dynamic_pointer_cast<PValue>(composition->findParameter(lengthKey, false));
        if (length)
            length->setValueWithCurrentPrefix(composition->getXdimension());
        if (putsBackOpening)
            opening.putBack(*composition);
    }
    markProjectChanged(0x09);
    setExecuteFirstTime(true);
    setPos(100);
    return EXECUTED;
}

bool ResizeComposition::reshapeModels()
{
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> moves;
    composition->calculateBoxesForResizing(boxes, moves);
    composition->updateCompositionBondAfterDimensionChange(boxes, moves);
    if (boxes.isEmpty() || models.isEmpty())
        return true;
    if (models.size() < 2) {
        BOP_Model_resize worker(models, boxes, moves);
        worker.run();
        return worker.succeeded();
    }
    return reshapeInParallel(boxes, moves);
}

bool ResizeComposition::reshapeInParallel(const QList<TopoDS_Solid>& boxes, const QList<gp_Vec>& moves)
{
    const int ideal = qMax(1, QThread::idealThreadCount());
    const int threads = qMin(2 * ideal, models.size());
    const int chunk = int(ceilf(float(models.size()) / float(threads)));
    // Each worker waits for its thread when it is destroyed, so no path out of here (an exception
    // included) leaves a thread running on released data.
    QList<std::shared_ptr<BOP_Model_resize>> workers;
    for (int start = 0; start < models.size(); start += chunk) {
        auto worker = std::make_shared<BOP_Model_resize>(models.mid(start, chunk), boxes, moves);
        // Counted on the worker's thread: the loop must end even while the user-interface thread
        // waits for this command (a designer closing, the program shutting down).
        connect(worker.get(), &BOP_Model_resize::bop_task_finished, this, &ResizeComposition::bop_task_finished,
                Qt::DirectConnection);
        workers.append(worker);
    }
    startedWorkers = workers.size();
    runningWorkers.store(workers.size());
    QEventLoop loop;
    // Queued into this thread's loop from the last worker's thread; a quit posted before exec starts
    // still ends it.
    connect(this, &ResizeComposition::stopEventLoop, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    for (const auto& worker : workers)
        worker->start(QThread::InheritPriority);
    loop.exec();
    bool reshaped = true;
    for (const auto& worker : workers) {
        worker->wait();
        reshaped = worker->succeeded() && reshaped;
    }
    return reshaped;
}

void ResizeComposition::bop_task_finished()
{
    const int left = runningWorkers.fetch_sub(1) - 1;
    // The task moves from 5 to 95 as the workers finish.
    if (startedWorkers > 0)
        setPos(5 + 90 * qMax(0, startedWorkers - left) / startedWorkers);
    if (left <= 0)
        emit stopEventLoop();
}

void ResizeComposition::dispose()
{
    Base::dispose();
    const bool active = designer && isActive(designer);
    if (active) {
        designer->refresh();
        try {
            designer->asDesigner3D()->setMutableCompositionModeOff();
        } catch (const BaseException&) {
            // Another designer type has no resize arrows.
        }
        designer->hideWaitWidget();
    }
    if (composition) {
        composition->setBlocked(false);
        // The workers left the boxes of the reshaped models' compositions (nested ones too) alone.
        for (const auto& model : models)
            if (const CompositionPtr parent = model ? model->getParentComposition() : CompositionPtr())
                parent->setRecalculateBoundingBoxLater();
        composition->setRecalculateBoundingBoxLater();
        composition->updateContext(true);
        composition->updateSelectionBox(true);
        composition->updateTransformations(true);
        for (const CompositionPtr& child : composition->getAllLevelsCompositions(false))
            child->updateTransformations(true);
    }
    if (active) {
        designer->refresh();
        refreshProjectTree();
    }
}

std::shared_ptr<Base> ResizeComposition::getReversed()
{
    auto reversed = std::make_shared<ResizeComposition>(composition, newX, newY, newZ, oldX, oldY, oldZ, designer);
    reversed->setExecTime(getCommandExecTime());
    reversed->setOpeningState(opening, !putsBackOpening);
    return reversed;
}

BOP_Model_resize::BOP_Model_resize(QList<std::shared_ptr<Model>> models, QList<TopoDS_Solid> boxes, QList<gp_Vec> moves)
    : models(std::move(models)), boxes(ownCopies(boxes)), moves(std::move(moves))
{
}

BOP_Model_resize::~BOP_Model_resize()
{
    if (QThread::currentThread() != this)
        wait();
}

void BOP_Model_resize::run()
{
    // The models' compositions are brought up to date by the command's dispose, on the user-interface
    // thread: workers running side by side must not touch a common parent.
    bool reshaped = true;
    if (boxes.size() == 1) {
        for (const auto& model : models)
            reshaped = model->updateMutableShape(boxes.first(), false) && reshaped;
    } else if (boxes.size() > 1) {
        for (const auto& model : models)
            reshaped = model->updateMutableShape(boxes, moves, false) && reshaped;
    }
    done = reshaped;
    emit bop_task_finished();
}

} // namespace cmd
