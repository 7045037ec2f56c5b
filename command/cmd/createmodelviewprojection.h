#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"

#include <QColor>
#include <QList>
#include <QPointF>

#include <gp_Vec.hxx>

#include <atomic>
#include <memory>

class Composition;
class Project;
class Sheet;

namespace cmd {

/// Puts a new model-view projection of chosen compositions onto the sheet of a sheet designer: at the
/// centre of the visible part of the sheet, at one point, or at several points as one group of clones.
/// The drawing is built on the command's own thread; an animated temporary image holds the place and
/// the designer shows its busy overlay meanwhile. Its reversal removes what it added.
class EDITKIT_EXPORT CreateModelviewProjection : public Base
{
    Q_OBJECT

public:
    using ProjectionPtr = std::shared_ptr<ModelviewProjection>;
    using CompositionList = QList<std::shared_ptr<Composition>>;

    CreateModelviewProjection(const CompositionList& compositions, ModelviewProjection::ProjectionType projectionType,
                              const gp_Vec& direction, const gp_Vec& up, bool hideFronts, float lineWidth, float scale,
                              const QColor& color, Designer* designer, const QList<QPointF>& positions,
                              bool transparency);
    ~CreateModelviewProjection() override;

    // ---- virtual operations, in this order
    void slotProgressChanged(double change) override;
    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// 1 done (sheet marked 0x04); 8 when the program shuts down or a stop was requested.
    ExecutionStatus execute() override;

    /// The projection and its clones as put onto the sheet, in point order.
    QList<ProjectionPtr> getModelviewProjections() const { return createdProjections; }
    std::shared_ptr<Sheet> getSheet() const { return sheet; }
    double getProgressTotal() const { return progressTotal; }

protected:
    // ---- steps on the user-interface thread (through synchronize)
    void addTemporaryImage();
    void addProjection();

private:
    /// The removal of every projection this run put onto the sheet.
    std::shared_ptr<Base> makeRemoval();
    /// A stopped run takes its temporary image away again (on the user-interface thread).
    void removeTemporaryImageAfterStop();

    std::shared_ptr<Sheet> sheet;
    ProjectionPtr projection;
    CompositionList compositions;
    ModelviewProjection::ProjectionType projectionType = ModelviewProjection::PT_FRONT;
    gp_Vec direction;
    gp_Vec up;
    bool hideFronts = false;
    bool transparency = false;
    float lineWidth = 1.0f;
    float scale = 1.0f;
    QColor color;
    QList<QPointF> positions;
    bool hasPositions = false;
    QList<ProjectionPtr> createdProjections;
    double progressTotal = 0.0;

    /// The designer's project taken at construction (the worker never reads the designer).
    std::weak_ptr<Project> designerProject;
};

} // namespace cmd
