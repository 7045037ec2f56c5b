// Escape on a real main window whose current designer is a switchboard project's real 3D designer or
// its electric-scheme designer (the 3D view needs an X display and OpenGL).

#include "core/x/tests/gl/glsupport.h"

#include "mainframeactionsupport.h"

#include "support/commandtestsupport.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>

#include <Standard_Failure.hxx>

using namespace frametest;

namespace {

// The fixture shows a real FrameProbe window over a project manager and skips the test where there
// is no X display. The test places a project tab with a 3D and a scheme designer, switches
// dimensioning on and sends Escape to the window with each designer current in turn. TearDown
// drains the commands before it destroys the window.
class MainFrameInputGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        window = std::make_unique<FrameProbe>(&manager);
        window->resize(1000, 750);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), gltest::exposeTimeoutMs));
    }

    void TearDown() override
    {
        // TearDown also runs after SetUp has skipped, and then there is no window yet.
        if (window)
            cmdtest::waitDrained(*window->getCommandManager());
        window.reset();
    }

    zoktest::ModalAnswerer boxes{zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)};
    ProjectManager manager; // outlives the window
    std::unique_ptr<FrameProbe> window;
};

} // namespace

TEST_F(MainFrameInputGl, escapeEndsDimensioningInThe3DDesignerButNotInTheSchemeDesigner)
{
    auto project = std::make_shared<SwitchboardProject>(true);
    project->addElectricScheme(std::make_shared<ElectricScheme>());
    window->getHistoryManager()->createProjectHistory(project);
    ProjectGUI* tab = nullptr;
    try {
        tab = placeTab(*window, project);
    } catch (const Standard_Failure& e) {
        // A 3D view that cannot be created here throws out of placeTab; the test is then skipped
        // instead of failing.
        GTEST_SKIP() << "No 3D view here: " << e.GetMessageString();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(tab, gltest::exposeTimeoutMs));
    auto* designer3d = dynamic_cast<Designer3D*>(tab->getDesigner(0));
    ASSERT_NE(designer3d, nullptr);
    DesignerElectric* scheme = tab->addElectricDesigner(false);
    ASSERT_NE(scheme, nullptr);
    QAction* dimensioning = window->child("actionSceneDimensioning");
    ASSERT_NE(dimensioning, nullptr);
    // Only a checkable action can hold the checked state that is set on it below.
    dimensioning->setCheckable(true);

    struct Case
    {
        const char* name;
        Designer* current;
        bool checkedAfter;
    };
    const Case cases[] = {{"scheme designer", scheme, true}, {"3D designer", designer3d, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tab->setCurrentTab(c.current);
        ASSERT_EQ(window->getCurrentDesigner(), c.current);
        // Switched on afresh in each round, and in the scheme round too, so that Escape has
        // something to end even when the 3D designer is not in front.
        designer3d->setDimensioning3DOn();
        // The selection mode is 15 while dimensioning is on; the check after Escape reads the same
        // value.
        ASSERT_EQ(int(designer3d->getSelectionMode()), 15);
        dimensioning->setChecked(true);

        // The key goes to the window, not to a designer, so the outcome depends on which designer
        // the window holds as current.
        QTest::keyClick(window.get(), Qt::Key_Escape);

        EXPECT_EQ(dimensioning->isChecked(), c.checkedAfter);
        EXPECT_EQ(int(designer3d->getSelectionMode()) == 15, c.checkedAfter)
            << "only Escape in the 3D designer ends its dimensioning";
    }
    tab->deactivateAllDesigners();
    closeTab(*window, tab);
}
