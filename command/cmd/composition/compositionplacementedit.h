#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/recordedstates.h"
#include "core/model/placement.h"
#include "core/model/projects/compositionhole.h"

#include <QList>

#include <gp_Dir.hxx>

#include <memory>

class Arrow;
class Composition;
class CompositionBond;
class Figure;
class Model;

namespace cmd {

/// What a placement edit may change in one composition of a tree: its placement, base mark and
/// blocking, its holes, which model objects and bond figures it holds, and its resize arrows.
struct CompositionPlacementState
{
    struct ArrowPlace
    {
        std::shared_ptr<Arrow> arrow;
        Placement placement;
        gp_Dir direction;
    };
    struct BondFigure
    {
        std::shared_ptr<CompositionBond> bond;
        std::shared_ptr<Figure> figure;
    };

    std::shared_ptr<Composition> composition;
    Placement placement;
    bool base = false;
    bool blocked = false;
    QList<CompositionHole> holes;
    QList<std::shared_ptr<Model>> models;
    QList<BondFigure> bondFigures;
    QList<ArrowPlace> arrows;
};

/// The states of a composition and of every composition below it, outermost first.
EDITKIT_EXPORT QList<CompositionPlacementState> takePlacementStates(const std::shared_ptr<Composition>& root);
/// Gives every composition of the list the state it had, then brings its display up to date.
EDITKIT_EXPORT void restorePlacementStates(const QList<CompositionPlacementState>& states);

/// The composition edits of the main window that change placements in place: making a sub-composition
/// the base of its parent, moving a composition back to the origin and blocking its moves, and baking a user
/// composition's placement into its models and bonds. The first run makes the model's own change; undo and redo give
/// back the exact states before and after it, so that the stored project is byte for byte what it was. A bake works on
/// copies of the models and bond figures, which keeps the originals for the undo.
class EDITKIT_EXPORT CompositionPlacementEdit : public Base
{
    Q_OBJECT

public:
    enum Kind : qint32 {
        SET_AS_BASE = 0,       ///< "Set as base"
        RESET_AND_BLOCK = 1,   ///< "Reset and block transformations"
        APPLY_PERMANENTLY = 2, ///< "Apply current transformations permanently"
    };

    CompositionPlacementEdit(const QList<std::shared_ptr<Composition>>& compositions, Kind kind, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    /// 1 done; 8 when nothing would change (no composition, set as base of a top-level composition,
    /// a bake of library compositions only).
    ExecutionStatus execute() override;

    Kind getKind() const { return kind; }

private:
    /// The compositions whose trees the edit touches (set as base: the parent's).
    QList<std::shared_ptr<Composition>> roots() const;
    QList<CompositionPlacementState> takeStates() const;
    /// A bake changes the models and bond figures it holds: copies take their places first.
    static void detachForBake(const std::shared_ptr<Composition>& composition);
    void firstRun();

    Kind kind;
    QList<std::shared_ptr<Composition>> compositions;
    RecordedStates<QList<CompositionPlacementState>> states;
};

} // namespace cmd
