#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/compositionhole.h"

#include <QList>

#include <memory>

class Composition;

namespace cmd {

/// Gives a composition exactly the listed holes plus one hole per cutting composition ("Cut holes"),
/// then cuts its shape again. Runs on its own thread; the model is changed on the user-interface
/// thread through synchronize. The holes the cutters make are kept after the first run, so redo
/// gives the same holes even when the cutters have moved since; the reversal gives back the holes
/// the composition had before the run.
class EDITKIT_EXPORT CutHoles : public Base
{
    Q_OBJECT

public:
    CutHoles(std::shared_ptr<Composition> target, QList<std::shared_ptr<Composition>> cutters,
             QList<CompositionHole> holes, CompositionHole::HoleType holeType, CompositionHole::HoleDir holeDir,
             float margin, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    /// The composition that carries the holes after the run (the target itself: it is changed in place).
    std::shared_ptr<Composition> getNewCompositionPointer() const { return target; }
    QList<std::shared_ptr<Composition>> getCutters() const { return cutters; }
    QList<CompositionHole> getHoles() const { return holes; }
    CompositionHole::HoleType getHoleType() const { return holeType; }
    CompositionHole::HoleDir getHoleDir() const { return holeDir; }
    float getMargin() const { return margin; }

private:
    /// The change itself, on the user-interface thread.
    void apply();

    std::shared_ptr<Composition> target;
    QList<std::shared_ptr<Composition>> cutters;
    QList<CompositionHole> holes;
    CompositionHole::HoleType holeType = CompositionHole::Box;
    CompositionHole::HoleDir holeDir = CompositionHole::Automatic;
    float margin = 0.0f;
    /// The target's holes before and after the last run.
    QList<CompositionHole> before;
    QList<CompositionHole> after;
    bool applied = false;
};

} // namespace cmd
