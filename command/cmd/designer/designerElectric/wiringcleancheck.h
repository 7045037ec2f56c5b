#pragma once

#include "editkit_export.h"

#include <QList>
#include <QtGlobal>

#include <memory>

class ElectricComponentTools;
class ElectricNode;
class ElectricScheme;
class ElectricWire;

namespace cmd {

/// The check that marks a scheme's wiring clean when a pass over the whole scheme would find nothing to
/// mend away from an edit (see PostEditElectricComponent::markCleanWhenNothingToMend), walked in slices
/// so that a large scheme does not hold the interface thread in one step. The check reads the scheme and
/// changes nothing but the mark. An edit between two slices (a command run anywhere, or a change the
/// scheme's own operations made or were told of) ends the check without a mark: the pass after the
/// scheme's first edit then looks at the whole scheme, as for a scheme never checked.
class EDITKIT_EXPORT WiringCleanCheck
{
public:
    enum Outcome {
        /// Slices are left to walk.
        RUNNING,
        /// Nothing to mend: the scheme is marked clean.
        MARKED,
        /// Something to mend: the scheme stays unmarked.
        NOT_CLEAN,
        /// The scheme changed while the check walked it: no mark, no answer.
        DROPPED
    };

    explicit WiringCleanCheck(std::shared_ptr<ElectricScheme> scheme);
    ~WiringCleanCheck();
    WiringCleanCheck(const WiringCleanCheck&) = delete;
    WiringCleanCheck& operator=(const WiringCleanCheck&) = delete;

    /// Walks on for about budgetMs milliseconds (a negative budget: to the end, in this call); at least
    /// one item is looked at per call. The outcome so far.
    Outcome step(qint64 budgetMs);
    Outcome outcome() const { return result; }
    bool isFinished() const { return result != RUNNING; }
    std::shared_ptr<ElectricScheme> getScheme() const { return scheme; }

private:
    enum Phase { NODES_ON_WIRES, DOUBLED_WIRES, JOINABLE_NODES, DONE };

    /// Looks at the next item of the current phase; false when it found something to mend.
    bool lookAtNext();
    void finish(Outcome outcome);

    std::shared_ptr<ElectricScheme> scheme;
    Outcome result = RUNNING;
    Phase phase = NODES_ON_WIRES;
    int next = 0;
    quint64 runsBefore = 0;
    quint64 changesBefore = 0;
    /// The lists as the check started: they stand for the scheme's while nothing changed.
    QList<std::shared_ptr<ElectricWire>> wires;
    QList<std::shared_ptr<ElectricNode>> nodes;
    std::unique_ptr<ElectricComponentTools> tools;
};

} // namespace cmd
