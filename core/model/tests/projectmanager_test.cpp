// The list of open projects: adding, closing, the current project, lookups by path and the
// private-library marks.

#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "system/exceptions/baseexception.h"

#include "figuretestutil.h"
#include "projecttestsupport.h"

#include <gtest/gtest.h>

namespace {

ProjectPtr switchboard()
{
    return std::make_shared<SwitchboardProject>(true);
}

ProjectPtr complex()
{
    return std::make_shared<ComplexProject>();
}

TEST(ProjectManager, sameProjectAddedTwiceIsListedTwiceAndClosedOnceAtATime)
{
    ProjectManager manager;
    const auto p = switchboard();
    // The list does not filter duplicates, and each close takes out one entry, so two adds need
    // two closes.
    manager.addProject(p);
    manager.addProject(p);
    EXPECT_EQ(manager.getAllProjects().size(), 2);
    manager.close(p);
    EXPECT_EQ(manager.getAllProjects(), QList<ProjectPtr>{p});
    manager.close(p);
    EXPECT_TRUE(manager.getAllProjects().isEmpty());
}

TEST(ProjectManager, closingAProjectNotOpenIsLoggedAndChangesNothing)
{
    // The capture has to exist before the close that logs. The message is checked only where
    // capturing is available, while the check on the list runs in either case.
    figuretest::LogCapture log;
    ProjectManager manager;
    const auto open = switchboard();
    manager.addProject(open);
    // The project passed here is of the same kind as the open one but a different object, so
    // closing has to match by pointer and leave the open one listed.
    manager.close(switchboard());
    EXPECT_EQ(manager.getAllProjects(), QList<ProjectPtr>{open});
    if (log.available()) {
        EXPECT_TRUE(log.messages().contains(QStringLiteral("Close project is not exist!!!")));
    }
}

TEST(ProjectManager, currentProjectFollowsTheList)
{
    ProjectManager manager;
    const auto a = switchboard();
    const auto b = switchboard();
    manager.addProject(a);
    manager.setCurrent(a, false);
    EXPECT_EQ(manager.getCurrent(), a);

    const auto made = manager.createNew(Project::SWITCHBOARD_PROJECT);
    ASSERT_TRUE(made);
    EXPECT_EQ(manager.getCurrent(), a) << "a new project is not made current";

    // With true, a project not yet listed is added as well as made current, which is why b comes
    // last, after a and made. With false it has to be in the list already.
    manager.setCurrent(b, true);
    EXPECT_EQ(manager.getCurrent(), b);
    EXPECT_EQ(manager.getAllProjects(), (QList<ProjectPtr>{a, made, b}));

    manager.close(b);
    // Two projects are still open at this point, but neither takes over; the current project stays
    // empty until someone sets it.
    EXPECT_FALSE(manager.getCurrent()) << "closing the current project empties it";

    manager.setCurrent(a, false);
    manager.setCurrent(nullptr, false);
    EXPECT_FALSE(manager.getCurrent()) << "an empty pointer clears it without a complaint";

    // A current project is set first so that the final check means something. The failing call
    // clears it before throwing, so a caller that catches the exception finds no current project,
    // not the previous one.
    manager.setCurrent(a, false);
    try {
        manager.setCurrent(switchboard(), false);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Given project doesn't exists in project manager."));
    }
    EXPECT_FALSE(manager.getCurrent()) << "cleared before the complaint";
}

TEST(ProjectManager, createNewMakesBothKindsAndNothingElse)
{
    ProjectManager manager;
    const auto board = manager.createNew(Project::SWITCHBOARD_PROJECT);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isSwitchboard());
    EXPECT_FALSE(manager.containComplexProject());
    const auto combined = manager.createNew(Project::COMPLEX_PROJECT);
    ASSERT_TRUE(combined);
    EXPECT_TRUE(combined->isComplex());
    EXPECT_TRUE(std::dynamic_pointer_cast<ComplexProject>(combined));
    EXPECT_TRUE(manager.containComplexProject());
    // The value 5 matches neither kind, so the result is an empty pointer and nothing joins the
    // list, which stays at two.
    EXPECT_FALSE(manager.createNew(static_cast<Project::ProjectType>(5)));
    EXPECT_EQ(manager.getAllProjects().size(), 2);
}

TEST(ProjectManager, complexMarkIsRecomputedOnClose)
{
    ProjectManager manager;
    const auto board = switchboard();
    const auto combined = complex();
    manager.addProject(board);
    manager.addProject(combined);
    EXPECT_TRUE(manager.containComplexProject());
    // Closing a project of the other kind must not clear the mark. It depends on what remains in
    // the list, not on which project was closed last.
    manager.close(board);
    EXPECT_TRUE(manager.containComplexProject()) << "the complex project stays open";
    manager.close(combined);
    EXPECT_FALSE(manager.containComplexProject());
}

TEST(ProjectManager, pathsMatchWithEitherSeparatorButCaseCounts)
{
    ProjectManager manager;
    const auto p = switchboard();
    p->setFilePath(QStringLiteral("D:/w/a.ykp"));
    // A project without a path stands first in the list, so the lookup has to pass over it to
    // reach the match.
    manager.addProject(switchboard());
    manager.addProject(p);
    // The path was set with forward slashes and is asked for with backslashes, so separators must
    // be brought to one form before comparing. Letter case is not evened out: "d:" does not find
    // "D:".
    EXPECT_EQ(manager.getProject(QStringLiteral("D:\\w\\a.ykp")), p);
    EXPECT_EQ(manager.getProject(QStringLiteral("D:/w/a.ykp")), p);
    EXPECT_FALSE(manager.getProject(QStringLiteral("d:/w/a.ykp")));
    EXPECT_FALSE(manager.getProject(QStringLiteral("D:/w/b.ykp")));
}

TEST(ProjectManager, privateLibraryMarksGoToUserCompositionsOnly)
{
    ProjectManager manager;
    auto project = projecttest::OpenProject::make();
    const auto listed = projecttest::composition(QStringLiteral("listed"));
    const auto unlisted = projecttest::composition(QStringLiteral("unlisted"));
    const auto library = projecttest::composition(QStringLiteral("library"), 3);
    for (const auto& c : {listed, unlisted, library})
        project->addComposition(c, false);
    // The unlisted composition starts marked, so finding it unmarked later proves that the update
    // clears marks as well as setting them.
    unlisted->setFromPrivateLib(true);
    library->setFromPrivateLib(false);
    manager.addProject(project);

    // The library composition's id is put in the set on purpose. If membership alone decided, it
    // would become marked; it has to stay false because the update skips compositions that are not
    // the user's.
    manager.updatePrivateCompositions({listed->getCUID(), library->getCUID()});
    EXPECT_TRUE(listed->isFromPrivateLib());
    EXPECT_FALSE(unlisted->isFromPrivateLib()) << "a user composition not in the set is unmarked";
    EXPECT_FALSE(library->isFromPrivateLib()) << "a library composition is left alone";
}

} // namespace
