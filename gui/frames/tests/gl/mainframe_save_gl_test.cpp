// Saving a switchboard project from its real 3D tab: the thumbnail beside the file.

#include "gui/frames/tests/mainframesavesupport.h"

#include <QFileInfo>
#include <QImage>

namespace {

class MainFrameSaveGl : public savetest::SaveFixture
{
};

TEST_F(MainFrameSaveGl, ThumbnailOfTheSetSizeBesideTheProjectFile)
{
    settings.set("Project/Save thumbnails when saving project", true);
    setThumbnailSize(200, 150);
    window->realSwitchboardTabs = true;
    projecttest::ModelProject fixture = projecttest::makeModelProject();
    fixture.project->setProjectName(QStringLiteral("Panel"));
    fixture.project->setFilePath(path(QStringLiteral("Panel.ykp")));
    window->showReal3D(fixture.project);
    // Done after the tab is shown and before the save, so the save finds the 3D view marked as
    // changed.
    fixture.project->updateChangedFlag(Project::CHANGED_3D_VIEW);

    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(fixture.project));

    const QImage image(path(QStringLiteral("Panel.png")));
    // An image loaded from a missing or unreadable file is null, so this check separates no
    // thumbnail from one of the wrong size.
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(200, 150));
    const savetest::ReadBack back = savetest::readProject(path(QStringLiteral("Panel.ykp")));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.project->getProjectName(), QStringLiteral("Panel"));
}

// The test does not write the thumbnail setting itself; it relies on the value in force after the
// fixture's set-up being off.
TEST_F(MainFrameSaveGl, NoThumbnailWhenTheSettingIsOff)
{
    window->realSwitchboardTabs = true;
    projecttest::ModelProject fixture = projecttest::makeModelProject();
    fixture.project->setFilePath(path(QStringLiteral("Plain.ykp")));
    window->showReal3D(fixture.project);

    ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(fixture.project));

    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Plain.png"))));
    // The project file must still read back, otherwise the absent picture could simply come from a
    // save that wrote nothing.
    EXPECT_TRUE(savetest::readProject(path(QStringLiteral("Plain.ykp"))).ok);
}

} // namespace
