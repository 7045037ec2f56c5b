// Off-screen images of a project through a real kernel view (Xvfb with Mesa in the suite).

#include "core/model/projects/project.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"

#include "compositionshapes.h"
#include "viewerfixture.h"

#include <gtest/gtest.h>

#include <Graphic3d_Camera.hxx>

#include <QMutex>

namespace {

using compositiontest::ShapedComposition;
using compositiontest::ShapedPtr;

// The match is exact: qRgb sets alpha to 255, so a transparent pixel or one a single shade off
// counts as not white. The point must lie inside the image.
bool isWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The square icon takes the image's height, 40, so its left edge is (100 - 40) / 2 = 30 and it
// covers columns 30 to 69.
TEST(ProjectImages, withoutAViewTheIconIsCentredOnWhite)
{
    SwitchboardProject project(true);
    const QImage image = project.generateImage(100, 40, {});
    ASSERT_EQ(image.size(), QSize(100, 40));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    // The 128-pixel icon scaled to 40 x 40 stands at x 30.
    EXPECT_TRUE(isWhite(image, 29, 20));
    // Column 70 is the first one past the icon, as 29 is the last one before it, so the two checks
    // fix its place and width.
    EXPECT_TRUE(isWhite(image, 70, 20));
    EXPECT_FALSE(isWhite(image, 36, 20)) << "the icon's tile";
    EXPECT_FALSE(isWhite(image, 63, 20));

    // A value of -1 cannot come from a measured rectangle, so it shows whether the call without a
    // view wrote to its output arguments.
    int x = -1, y = -1, w = -1, h = -1;
    const QImage fallback = project.generateImageEx(30, 20, {}, x, y, w, h, Qt::white, gp_Quaternion());
    EXPECT_EQ(fallback.size(), QSize(30, 20));
    EXPECT_EQ(x, -1) << "the rectangle is left as it was";
}

class ProjectViewImages : public ::testing::Test
{
protected:
    // A skip here leaves SetUp at once and the test body does not run, so the tests may use viewer
    // and project without checking them.
    void SetUp() override
    {
        viewer = ViewerFixture::make(true, 400, 200);
        if (!viewer)
            GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString();
        project = std::make_shared<SwitchboardProject>(true);
        project->setContext(viewer->context, &mutex);
        project->setView(viewer->view);
        // The boxes are 10 wide and start at x 0, 20 and 40, so they stand apart with gaps of 10.
        for (int i = 0; i < 3; ++i) {
            auto c = ShapedComposition::withBox(gp_Pnt(i * 20, 0, 0), 10, 10, 10);
            project->addComposition(c, false);
            compositions.append(c);
            const auto shown = c->getAllModels().first()->getAISShape();
            if (!shown.IsNull())
                viewer->context->Display(shown, false);
        }
    }

    struct ViewSnapshot
    {
        gp_Pnt eye, centre;
        gp_Dir up;
        Quantity_Color background;
        bool immediate;
    };
    // The view's immediate update mode is read by setting it: the setter returns the former value,
    // which the second call puts back. Taking a snapshot therefore leaves the view as it was.
    ViewSnapshot snapshot()
    {
        const auto& camera = viewer->view->Camera();
        const Standard_Boolean immediate = viewer->view->SetImmediateUpdate(Standard_True);
        viewer->view->SetImmediateUpdate(immediate);
        return {camera->Eye(), camera->Center(), camera->Up(), viewer->view->BackgroundColor(), bool(immediate)};
    }
    // Compares the view now with an earlier snapshot: points within 1e-6, the up direction within
    // 1e-9 radians.
    void expectSame(const ViewSnapshot& before)
    {
        const ViewSnapshot after = snapshot();
        EXPECT_LT(after.eye.Distance(before.eye), 1e-6);
        EXPECT_LT(after.centre.Distance(before.centre), 1e-6);
        EXPECT_TRUE(after.up.IsEqual(before.up, 1e-9));
        EXPECT_TRUE(after.background.IsEqual(before.background));
        EXPECT_EQ(after.immediate, before.immediate);
    }

    // Members are destroyed in reverse order, so the compositions and the project go before the
    // mutex and the viewer they were given. Keep the viewer and the mutex declared above the
    // project.
    std::unique_ptr<ViewerFixture> viewer;
    QMutex mutex{QMutex::Recursive};
    std::shared_ptr<SwitchboardProject> project;
    QList<ShapedPtr> compositions;
};

// The three boxes cover the cases: the first is listed and selected, the second is visible but not
// listed, the third is listed but hidden.
TEST_F(ProjectViewImages, headerThumbnailLeavesViewSelectionAndHiddenCompositionsAsBefore)
{
    project->selector()->selectObject3D(compositions[0], SelectionModes::ControlSelection);
    compositions[2]->hide();
    // Taken after the selection and the hiding, so the comparison covers what generateImage alone
    // does to the view.
    const ViewSnapshot before = snapshot();

    const QImage image = project->generateImage(64, 64, {compositions[0], compositions[2]});
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_TRUE(isWhite(image, 0, 0) && isWhite(image, 63, 63)) << "a wide window is centred on white";
    // One pixel that is not exactly white is enough; where the box lands in the picture is not
    // checked.
    int drawn = 0;
    for (int yy = 0; yy < 64; ++yy)
        for (int xx = 0; xx < 64; ++xx)
            drawn += isWhite(image, xx, yy) ? 0 : 1;
    EXPECT_GT(drawn, 0) << "the shown box is drawn";

    expectSame(before);
    EXPECT_TRUE(project->selector()->getSelectedObjects3D().contains(compositions[0]));
    EXPECT_TRUE(compositions[1]->isVisible()) << "hidden for the picture, shown again";
    EXPECT_FALSE(compositions[2]->isVisible()) << "a hidden listed composition stays hidden";
    EXPECT_TRUE(mutex.tryLock());
    mutex.unlock();
}

TEST_F(ProjectViewImages, viewWithoutWidthGivesThePlainImageAndRestoresTheView)
{
    // A second view on the same viewer, without any window: nothing to measure, nothing to divide by.
    auto bare = viewer->viewer->CreateView();
    project->setView(bare);
    project->selector()->selectObject3D(compositions[1], SelectionModes::ControlSelection);
    // snapshot() reads the fixture's own view, not this one, so the eye is compared by hand.
    const gp_Pnt eye = bare->Camera()->Eye();
    const QImage image = project->generateImage(64, 64, {compositions[0]});
    ASSERT_EQ(image.size(), QSize(64, 64));
    EXPECT_TRUE(isWhite(image, 32, 32));
    EXPECT_LT(bare->Camera()->Eye().Distance(eye), 1e-6);
    EXPECT_TRUE(compositions[1]->isVisible());
    EXPECT_TRUE(project->selector()->getSelectedObjects3D().contains(compositions[1]));
}

// A composition without a model has no extent to crop to, so the rectangle reported is the full
// 400 x 200 window.
TEST_F(ProjectViewImages, compositionsWithoutModelsCoverTheWholeWindow)
{
    auto empty = ShapedComposition::make();
    project->addComposition(empty, false);
    const ViewSnapshot before = snapshot();
    int x = -1, y = -1, w = -1, h = -1;
    const QImage image = project->generateImageEx({empty}, x, y, w, h, Qt::white, gp_Quaternion());
    EXPECT_EQ(QRect(x, y, w, h), QRect(0, 0, 400, 200));
    EXPECT_EQ(image.size(), QSize(400, 200));
    expectSame(before);

    // The requested 500 x 500 differs from the window, so the result shows which size wins. The
    // rectangle, still 400 wide from the call above, must now shrink to the part that holds the
    // box.
    const QImage boxed = project->generateImageEx(500, 500, {compositions[0]}, x, y, w, h, Qt::white, gp_Quaternion());
    EXPECT_EQ(boxed.size(), QSize(400, 200)) << "with a view the window's size counts";
    EXPECT_GT(w, 0);
    EXPECT_LT(w, 400);
}

} // namespace
