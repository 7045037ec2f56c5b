#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QThread>

#include <TopoDS_Solid.hxx>
#include <gp_Vec.hxx>

#include <memory>

class Composition;
class Model;

namespace cmd {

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

signals:
    void stopEventLoop();

public slots:
    /// One worker has finished; the last one ends the local event loop of execute.
    void bop_task_finished();

private:
    std::shared_ptr<Composition> composition;
    float oldX = 0.0f;
    float oldY = 0.0f;
    float oldZ = 0.0f;
    float newX = 0.0f;
    float newY = 0.0f;
    float newZ = 0.0f;
    int runningWorkers = 0;
    QList<std::shared_ptr<Model>> models;
};

/// Reshapes a share of a composition's models for the resize regions (boxes) and their moves.
class EDITKIT_EXPORT BOP_Model_resize : public QThread
{
    Q_OBJECT

public:
    BOP_Model_resize(QList<std::shared_ptr<Model>> models, QList<TopoDS_Solid> boxes, QList<gp_Vec> moves);

    void run() override;

signals:
    void bop_task_finished();

private:
    QList<std::shared_ptr<Model>> models;
    QList<TopoDS_Solid> boxes;
    QList<gp_Vec> moves;
};

} // namespace cmd
