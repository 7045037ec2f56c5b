#pragma once

// Helpers of the scheme editing command tests: a designer of the electric type that shows a given
// scheme without a view, a bench of a real CommandManager and HistoryManager around it, and the
// project snapshot with the scheme's consistency checked at every step.

#include "support/commandtestsupport.h"

#include "core/model/tests/schemetestsupport.h"

#include <functional>
#include <memory>

namespace cmdtest {

/// A designer of the electric-scheme type (or another type chosen by the test) that shows the scheme;
/// it has no view, so refresh does nothing.
class SchemeDesigner : public viewtest::RecordingDesigner
{
public:
    SchemeDesigner(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme,
                   DesignerType type = Designer::DESIGNER_ELECTRIC)
        : RecordingDesigner(std::move(project), type), scheme(std::move(scheme))
    {
    }

    std::shared_ptr<ElectricScheme> getElectricScheme() override { return scheme; }

    std::shared_ptr<ElectricScheme> scheme;
};

/// A real manager and history around a project holding the scheme, with a SchemeDesigner registered as
/// active. The scheme is the builder's; the project lists it, so the project's bytes carry it.
struct SchemeBench : BenchSteps<SchemeBench>
{
    explicit SchemeBench(std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>(),
                         Designer::DesignerType type = Designer::DESIGNER_ELECTRIC)
        : project(viewtest::makeProject()), scheme(scheme), history(&manager), designer(project, scheme, type)
    {
        project->addElectricScheme(scheme);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(&designer);
    }
    ~SchemeBench() { waitDrained(manager); }

    /// The project's bytes and display state; the scheme must be consistent whenever it is taken.
    Snapshot shoot()
    {
        EXPECT_TRUE(schemetest::consistentScheme(*scheme));
        return snapshot(*project);
    }

    /// Runs the command as execute, undo, redo, undo: undo gives back the bytes from before (list
    /// positions included), redo those after the first run; the scheme is consistent at every step.
    void checkUndoRedo(const std::shared_ptr<cmd::Base>& command, bool expectChange = true)
    {
        const Snapshot before = shoot();
        run(command);
        const Snapshot after = shoot();
        if (expectChange) {
            EXPECT_NE(before, after) << "the command changed nothing: " << command->getName().toStdString();
        }
        ASSERT_TRUE(projectHistory()->isUndo()) << "not recorded: " << command->getName().toStdString();
        undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the first undo";
        redo();
        EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
        undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the second undo";
    }

    ProjectPtr project;
    std::shared_ptr<ElectricScheme> scheme;
    CommandManager manager;
    HistoryManager history;
    SchemeDesigner designer;
};

} // namespace cmdtest
