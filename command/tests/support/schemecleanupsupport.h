#pragma once

// A bench for the scheme clean-up commands: a real command manager and history, a recording designer
// of the electric type that hands out the test's scheme, and the scheme's bytes as the state that
// execute, undo and redo are compared by.

#include "support/commandtestsupport.h"

#include "core/model/tests/schemetestsupport.h"

namespace cleanuptest {

/// A recording designer of the electric type whose scheme is the test's.
class SchemeDesigner : public viewtest::RecordingDesigner
{
public:
    SchemeDesigner(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme)
        : RecordingDesigner(std::move(project), Designer::DESIGNER_ELECTRIC), scheme(std::move(scheme))
    {
    }
    std::shared_ptr<ElectricScheme> getElectricScheme() override { return scheme; }

    std::shared_ptr<ElectricScheme> scheme;
};

/// The manager, the history, a scheme built by the test and its designer, known to the manager.
struct SchemeBench
{
    SchemeBench() { bench.manager.addActiveDesigner(&designer); }
    ~SchemeBench()
    {
        cmdtest::waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(&designer);
    }

    std::shared_ptr<ElectricScheme> scheme() const { return s.scheme; }

    /// The scheme's own bytes, as the snapshot of the bench's undo and redo checks.
    cmdtest::Snapshot shot()
    {
        cmdtest::Snapshot snapshot;
        snapshot.bytes = schemetest::schemeBytes(*s.scheme);
        return snapshot;
    }

    /// Execute, undo, redo and undo through the manager, comparing the scheme's bytes.
    void checkBytes(const std::shared_ptr<cmd::Base>& command, bool expectChange = true)
    {
        cmdtest::checkUndoRedo(bench, command, [this] { return shot(); }, expectChange);
    }

    cmdtest::Bench bench;
    schemetest::SchemeBuilder s;
    SchemeDesigner designer{bench.project, s.scheme};
};

inline QList<QPointF> pointsOf(const std::shared_ptr<ElectricWire>& wire)
{
    QList<QPointF> points;
    for (const auto& segment : *wire->getSegments()) {
        if (points.isEmpty())
            points << QPointF(segment->getPoints()[0].X(), segment->getPoints()[0].Y());
        points << QPointF(segment->getPoints()[1].X(), segment->getPoints()[1].Y());
    }
    return points;
}

} // namespace cleanuptest
