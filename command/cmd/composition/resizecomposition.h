#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QThread>

#include <TopoDS_Solid.hxx>
#include <gp_Vec.hxx>

#include <atomic>
#include <memory>

class Composition;
class Model;

namespace cmd {

/// A composition's dimensions as they were before a resizing panel measured them: the raw values
/// (-1 for an axis never set) and the original-dimension parameters ("modelWidth", "modelHeight",
/// "modelDepth") it did not have yet. Measuring fills both in, and they are stored with the project.
struct EDITKIT_EXPORT ResizeOpeningState
{
    /// False when there is nothing to put back (every axis set, every parameter present).
    bool pending = false;
    float x = -1.0f;
    float y = -1.0f;
    float z = -1.0f;
    QStringList absentKeys;
    /// The stored values of those present (measuring the absent ones rewrites all three).
    QHash<QString, float> presentValues;

    static ResizeOpeningState capture(const Composition& composition);
    /// Gives the composition its raw dimensions back and drops the parameters it did not have.
    void putBack(Composition& composition) const;
};

/// Changes the mutable dimensions of a composition and reshapes its models ("Resize composition").
/// Runs on its own thread under the command manager; the models of an ordinary composition are
/// reshaped by parallel workers. Its reversal is the same command with the two triples exchanged.
class EDITKIT_EXPORT ResizeComposition : public Base
{
    Q_OBJECT

public:
    ResizeComposition(std::shared_ptr<Composition> composition, float oldX, float oldY, float oldZ, float newX,
                      float newY, float newZ, Designer* designer);
    ~ResizeComposition() override;

    void prepare() override;
    ExecutionStatus execute() override;
    void dispose() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<Composition> getComposition() const { return composition; }
    float getOldX() const { return oldX; }
    float getOldY() const { return oldY; }
    float getOldZ() const { return oldZ; }
    float getNewX() const { return newX; }
    float getNewY() const { return newY; }
    float getNewZ() const { return newZ; }

    /// The state the composition had before the panel measured it. With putBack the command
    /// restores it after its run (Cancel, the undo of OK); without it the command first gives the
    /// axes never set their original dimension (the redo of OK). Its reversal swaps the two roles.
    void setOpeningState(const ResizeOpeningState& state, bool putBack);
    const ResizeOpeningState& getOpeningState() const { return opening; }
    bool putsBackOpeningState() const { return putsBackOpening; }

signals:
    void stopEventLoop();

public slots:
    /// One worker has finished; the last one ends the local event loop of execute. Called on the
    /// worker's thread, so that the end never waits for the user-interface thread.
    void bop_task_finished();

private:
    /// Reshapes the models for the composition's current dimensions (bonds follow); false when the kernel
    /// refused a model.
    bool reshapeModels();
    /// Spreads the models over worker threads and returns when every worker's thread has ended; false
    /// when one of them failed.
    bool reshapeInParallel(const QList<TopoDS_Solid>& boxes, const QList<gp_Vec>& moves);

    std::shared_ptr<Composition> composition;
    float oldX = 0.0f;
    float oldY = 0.0f;
    float oldZ = 0.0f;
    float newX = 0.0f;
    float newY = 0.0f;
    float newZ = 0.0f;
    std::atomic<int> runningWorkers{0};
    /// Workers started by the run, for the task position.
    int startedWorkers = 0;
    QList<std::shared_ptr<Model>> models;
    ResizeOpeningState opening;
    bool putsBackOpening = false;
};

/// Reshapes a share of a composition's models for the resize regions (boxes) and their moves. The
/// worker cuts with its own copies of the boxes: a boolean operation writes into its tool's edges.
class EDITKIT_EXPORT BOP_Model_resize : public QThread
{
    Q_OBJECT

public:
    BOP_Model_resize(QList<std::shared_ptr<Model>> models, QList<TopoDS_Solid> boxes, QList<gp_Vec> moves);
    /// Waits for the thread: a worker is never destroyed while it runs.
    ~BOP_Model_resize() override;

    void run() override;
    /// After run: whether every model was reshaped (the kernel refused none of them).
    bool succeeded() const { return done; }

signals:
    void bop_task_finished();

private:
    bool done = false;
    QList<std::shared_ptr<Model>> models;
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> moves;
};

} // namespace cmd
