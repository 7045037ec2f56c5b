#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/compositionpath.h"

#include <QList>
#include <QMutex>

#include <atomic>
#include <functional>
#include <memory>

class Composition;
class ModelviewProjection;
class Project;
class Sheet;

namespace cmd {

/// Computes the model-view projections of a drawing sheet again after the 3D assembly changed, on a
/// thread of its own; every change of the sheet's scene is made on the user-interface thread through
/// synchronize, while the designer shows its busy overlay and the task its progress.
///
/// Projection form (mode 1, "Modelview projection update"): one projection is bound again to its
/// compositions (or to the whole project) and redrawn; the reversible variant swaps two composition
/// sets on undo and redo. Sheet form (mode 0, "Designer sheet update"): when the sheet marked its
/// projections for refresh they are redrawn, and its dimensions and technical descriptions follow the
/// changed assembly. The sheet form holds the sheet's ProjectionUpdateGuard from the prepare to the
/// end, so that a terminated or failing run still leaves the updating state, emits the finished signal
/// once and takes its temporary images away.
class EDITKIT_EXPORT CUpdate : public Base
{
    Q_OBJECT

public:
    using ProjectionPtr = std::shared_ptr<ModelviewProjection>;
    using CompositionList = QList<std::shared_ptr<Composition>>;

    /// Projection form bound to the whole project; not undoable.
    CUpdate(ProjectionPtr projection, Designer* designer);
    /// Reversible projection form: shows compositions, its reversal shows otherCompositions.
    CUpdate(ProjectionPtr projection, const CompositionList& compositions, Designer* designer,
            const CompositionList& otherCompositions);
    /// Projection form bound to the compositions; not undoable.
    CUpdate(ProjectionPtr projection, const CompositionList& compositions, Designer* designer);
    /// Sheet form; the designer may be null (the batch export): the sheet's parent project is used then.
    CUpdate(std::shared_ptr<Sheet> sheet, Designer* designer, const QList<CompositionPath>& compositionPaths,
            bool clearAll);
    ~CUpdate() override;

    // ---- virtual operations, in this order
    /// The increment of a projector of this command's thread.
    void slotProgressChanged(double change) override;
    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// 1 done; 8 when the program shuts down or a stop was requested.
    ExecutionStatus execute() override;

    /// Adds the increment under the progress lock and moves the task position (5 to about 85).
    void progressChanged(double change);

    int getMode() const { return mode; }
    bool isReversible() const { return reversible; }
    bool isWholeProject() const { return wholeProject; }
    bool isClearAll() const { return clearAll; }
    std::shared_ptr<Sheet> getSheet() const { return sheet; }
    ProjectionPtr getProjection() const { return projection; }
    CompositionList getCompositions() const { return compositions; }
    CompositionList getOtherCompositions() const { return otherCompositions; }
    /// Sheet form: whether the sheet reported projections marked for refresh.
    bool hasProjectionsToUpdate() const { return projectionsToUpdate.load(); }
    double getProgressTotal() const;
    int getProgressWeight() const { return progressWeight.load(); }
    /// Longest single rendezvous of this run on the user-interface thread, in nanoseconds.
    qint64 getLongestRendezvousNanos() const { return longestRendezvous.load(); }
    /// Number of drawings this run built (projections whose drawing was missing or cleared).
    int getBuiltCount() const { return built.load(); }

private:
    // ---- steps on the user-interface thread (through synchronize)
    void prepareToUpdateModelviewProjections();
    void finishUpdatingCurrentProjection();
    void updatingModelviewProjections();
    void removeModelViewProjectionFromScene();
    void addModelViewProjectionToScene();

    ExecutionStatus executeSheet();
    ExecutionStatus executeProjection();
    /// The project whose compositions are drawn: the designer's, else the sheet's parent project.
    Project* workingProject() const;
    /// Builds the drawing of the projection from its own copy of the compositions, empty when 3D in
    /// model views is off (visible3d, read on the user-interface thread).
    void buildDrawing(const ProjectionPtr& target, bool visible3d);
    /// Whether the working project shows 3D in model views; on the user-interface thread.
    bool modelviewVisible() const;
    /// synchronize, timed for getLongestRendezvousNanos; an exception of the work is thrown on here.
    void timedSynchronize(void (CUpdate::*method)());
    void timedSynchronize(const std::function<void()>& work);
    /// Runs work (a blocking rendezvous of its own) and counts its time like a synchronize.
    void timedRendezvous(const std::function<void()>& work);
    void initProjectionForm(ProjectionPtr target, Designer* target3d);

    int mode = 1;
    std::shared_ptr<Sheet> sheet;
    ProjectionPtr projection;
    mutable QMutex progressMutex; // guards progressTotal
    ProjectionPtr currentProjection;
    CompositionList compositions;
    bool reversible = false;
    CompositionList otherCompositions;
    QList<CompositionPath> compositionPaths;
    std::atomic<bool> projectionsToUpdate{false};
    std::atomic<int> progressWeight{0};
    bool clearAll = true;
    bool wholeProject = false;
    double progressTotal = 0.0;

    /// The designer's project taken on the user-interface thread, so that the worker never reads a
    /// designer that may close meanwhile.
    std::weak_ptr<Project> designerProject;
    std::atomic<qint64> longestRendezvous{0};
    std::atomic<int> built{0};
};

} // namespace cmd
