/*
 * Builds a model-view projection on a worker thread and puts it, with a clone for each further
 * point, onto a sheet. The steps that touch the project or the scene are handed to the
 * user-interface thread through synchronize, and a stop request is checked between the stages. The
 * run first shows a temporary image, then builds the drawing, then adds the finished projection.
 * What reached the sheet is listed in createdProjections, from which the reversal is made.
 */
#include "command/cmd/createmodelviewprojection.h"

#include "command/cmd/removesheetcomponent.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designer.h"

#include <QCoreApplication>

namespace cmd {

CreateModelviewProjection::CreateModelviewProjection(const CompositionList& shown,
                                                     ModelviewProjection::ProjectionType type,
                                                     const gp_Vec& viewDirection, const gp_Vec& viewUp, bool fronts,
                                                     float width, float factor, const QColor& colour, Designer* owner,
                                                     const QList<QPointF>& points, bool transparent)
    : compositions(shown), projectionType(type), direction(viewDirection), up(viewUp), hideFronts(fronts),
      transparency(transparent), lineWidth(width), scale(factor), color(colour)
{
    designer = owner;
    // Sheet and project are taken once, here; without a designer both stay empty and the later
    // steps test for that.
    if (designer) {
        sheet = designer->getSheet();
        designerProject = designer->getProject();
    }
    // hasPositions is true only for a non-empty list, which is what makes the positions.first()
    // calls valid.
    if (!points.isEmpty()) {
        positions = points;
        hasPositions = true;
    }
    setGroup(0x20);
    setExecTime(EXEC_OWN_THREAD);
    setName(tr("Creating projection"));
}

CreateModelviewProjection::~CreateModelviewProjection()
{
    // The thread uses the members of this object, so it must end before they are destroyed. A
    // thread waiting for itself would never return, hence the second test.
    if (isRunning() && QThread::currentThread() != this) {
        terminateCommand();
        wait();
    }
}

void CreateModelviewProjection::slotProgressChanged(double change)
{
    // The changes add up and are mapped to 5 through 60 as the total goes from 0 to 1: a total of
    // 0.5 gives 32.5, cut to 32. The execute step adds the next 35, and addProjection sets 100.
    progressTotal += change;
    setPos(qint64(progressTotal * 55.0 + 5.0));
    setEnd(100);
}

std::shared_ptr<Base> CreateModelviewProjection::getReversed()
{
    if (!projection)
        return {};
    return makeRemoval();
}

void CreateModelviewProjection::dispose()
{
    Base::dispose();
    if (designer && isActive(designer))
        designer->hideWaitWidget();
}

void CreateModelviewProjection::prepare()
{
    Base::prepare();
    // A command without a designer has no overlay to show.
    if (designer && isActive(designer))
        designer->showWaitWidget(WaitWidget::INFO_WINDOW, tr("Creating projection"));
    // Reset for each run, otherwise a repeated command would go on counting from the old total.
    progressTotal = 0.0;
    setPos(0);
    setEnd(100);
}

ExecutionStatus CreateModelviewProjection::execute()
{
    // The lock holds the project for the whole run, as made receives only a raw pointer. It may be
    // null when the project is gone.
    std::shared_ptr<Project> project = designerProject.lock();
    auto made =
        std::make_shared<ModelviewProjection>(project.get(), projectionType, direction, up, hideFronts, transparency);
    made->init();
    // The copy of the shown compositions is taken on the user-interface thread, where the edits of the
    // project run; this thread draws from the copy alone.
    synchronize([&]() {
        CompositionList shown = compositions;
        made->set(project.get(), shown);
    });
    if (shouldStop())
        return NOT_EXECUTED;
    projection = made;
    setPos(5);

    // The cast turns the pointer to a member of this class into the base-class form that
    // synchronize takes.
    synchronize(static_cast<BasePtr>(&CreateModelviewProjection::addTemporaryImage));
    if (shouldStop()) {
        removeTemporaryImageAfterStop();
        return NOT_EXECUTED;
    }
    // The drawing is built here on the worker thread, outside synchronize, so the user interface
    // is not held up by it.
    projection->createGraphicItem();
    setPos(getPos() + 35);
    setEnd(100);
    synchronize(static_cast<BasePtr>(&CreateModelviewProjection::addProjection));
    if (shouldStop()) {
        removeTemporaryImageAfterStop();
        return NOT_EXECUTED;
    }
    markSheetChanged();
    return EXECUTED;
}

void CreateModelviewProjection::addTemporaryImage()
{
    if (!sheet)
        return;
    QGraphicsScene* scene = sheet->getScene();
    projection->removeFromScene(scene);
    // The image goes to the first given point, else to the centre of the visible sheet, or to the
    // origin when there is no scene.
    const QPointF at = hasPositions ? positions.first() : (scene ? sheet->getScreenCenter() : QPointF());
    projection->addTemporaryImageToScene(scene, at, QRectF());
}

void CreateModelviewProjection::addProjection()
{
    // Emptied first, so a repeated run does not list projections of an earlier one.
    createdProjections.clear();
    if (!projection)
        return;
    // Width, scale and colour are set before any clone is taken and before the translation to the
    // target is worked out.
    projection->setLineWidth(lineWidth);
    projection->setScale(scale, false);
    projection->setColor(color);
    if (sheet) {
        if (hasPositions) {
            sheet->addComponent(projection);
            projection->translate(Sheet::translationToPosition(projection, positions.first()), false);
            createdProjections.append(projection);
            // One point leaves a plain projection; with three points the original takes the first
            // and two connected clones take the others.
            if (positions.size() > 1) {
                projection->setCloned(true);
                for (int i = 1; i < positions.size(); ++i) {
                    auto copy = std::dynamic_pointer_cast<ModelviewProjection>(projection->clone());
                    // A failed clone skips its point, so createdProjections can be shorter than
                    // positions.
                    if (!copy)
                        continue;
                    projection->connectClone(copy);
                    copy->setCloned(true);
                    copy->translate(Sheet::translationToPosition(copy, positions.at(i)), false);
                    sheet->addComponent(copy);
                    createdProjections.append(copy);
                }
            }
        } else {
            sheet->addComponent(projection);
            projection->translate(sheet->translationToCenterOfScreen(projection), false);
            createdProjections.append(projection);
        }
    }
    setPos(100);
    setEnd(100);
}

void CreateModelviewProjection::removeTemporaryImageAfterStop()
{
    // A stopped run adds nothing to the sheet: its temporary image goes too.
    if (!projection || !projection->isUpdating())
        return;
    try {
        ProjectionUpdateGuard::runOnSheetThread(sheet.get(), [this]() {
            // Asked again because the state may have changed between the first test on the worker
            // and this call on the sheet's thread.
            if (projection->isUpdating())
                projection->addTemporaryImageToScene(nullptr, QPointF(), QRectF());
        });
    } catch (...) {
    }
}

std::shared_ptr<Base> CreateModelviewProjection::makeRemoval()
{
    // Removing a projection also takes the dimensions and arrows bound to it later; the removal's own
    // reversal puts the same projection objects back without projecting them again.
    RemoveSheetComponent::ComponentList components;
    for (const ProjectionPtr& made : createdProjections)
        components.append(made);
    return std::make_shared<RemoveSheetComponent>(components, designer);
}

} // namespace cmd
