#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/compositionhole.h"
#include "core/model/projects/zokid.h"

#include <QList>
#include <QPointer>

#include <memory>

class Composition;
class Standard_Failure;

namespace cmd {

/// A clone of the composition to be cut on another thread: its models own their shapes (nothing is
/// shared with the displayed composition), without the holes cut before when withoutHoles is set.
/// Made on the user-interface thread.
std::shared_ptr<Composition> holesWorkCopy(const std::shared_ptr<Composition>& source, bool withoutHoles);
/// Throws the kernel failure of a cut on as a BaseException with a readable text.
[[noreturn]] void throwCutFailure(const Standard_Failure& failure);
/// Cuts the composition's holes and throws when the kernel refused one of the cuts: the cut copy then
/// lacks a hole and must not take the place of the composition.
void cutHolesOrThrow(Composition& composition);

/// Gives a composition exactly the listed holes plus one hole per cutting composition ("Cut holes").
/// The cut never touches the composition the project holds: the constructor makes a work copy (and
/// copies of the cutting compositions) on the user-interface thread, the command's own thread adds
/// the new holes to the copy and cuts them, and the copy then takes the place of whatever composition
/// stands under the same identity in the project. Undo swaps the old composition back in, redo the
/// same cut copy; neither recuts.
class EDITKIT_EXPORT CutHoles : public Base
{
    Q_OBJECT

public:
    CutHoles(std::shared_ptr<Composition> composition, QList<std::shared_ptr<Composition>> cuttingCompositions,
             QList<CompositionHole> holes, CompositionHole::HoleType holeType, CompositionHole::HoleDir holeDir,
             float margin, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    /// The work copy that will carry the holes; a tool panel goes on working on it. Empty once the
    /// copy stands in the project (see getCutComposition).
    std::shared_ptr<Composition> getNewCompositionPointer() const { return newComposition; }
    /// After the replacement, the copy standing in the project; empty before.
    std::shared_ptr<Composition> getCutComposition() const { return cutComposition; }
    /// The composition taken out of the project (before the run: the one given).
    std::shared_ptr<Composition> getReplacedComposition() const { return replacedComposition; }
    std::shared_ptr<Composition> getComposition() const { return composition; }
    QList<std::shared_ptr<Composition>> getCutters() const { return cuttingCompositions; }
    QList<CompositionHole> getHoles() const { return holes; }
    QList<CompositionHole> getOldHoles() const { return oldHoles; }
    CompositionHole::HoleType getHoleType() const { return holeType; }
    CompositionHole::HoleDir getHoleDir() const { return holeDir; }
    float getMargin() const { return margin; }

private:
    /// The work copy with the remaining holes listed, and the copies of the cutting compositions.
    void createCopies();
    /// Shows the holes of the work copy on the displayed composition while the cut runs.
    void setHolesVisualisation();
    /// Puts the cut copy into the project in place of the composition under its identity.
    void replaceComposition();
    /// Takes the preview off the displayed composition (user-interface thread).
    void hidePreview();

    /// The designer widget while it lives: the overlay and the preview are taken off it even after
    /// the manager stopped listing it.
    QPointer<Designer> view;
    std::shared_ptr<Composition> composition;
    QList<std::shared_ptr<Composition>> cuttingCompositions;
    QList<CompositionHole> holes;
    CompositionHole::HoleType holeType = CompositionHole::Box;
    CompositionHole::HoleDir holeDir = CompositionHole::Automatic;
    float margin = 0.0f;
    ZOKID zokId;
    QList<CompositionHole> oldHoles;
    QList<std::shared_ptr<Composition>> cuttingCopies;
    std::shared_ptr<Composition> newComposition;
    std::shared_ptr<Composition> replacedComposition;
    std::shared_ptr<Composition> cutComposition;
    /// Set on the user-interface thread by the steps run through synchronize.
    bool previewShown = false;
    bool waitShown = false;
    bool replaced = false;
};

} // namespace cmd
