// Show and hide commands on real designers: the transparency commands fade compositions through a
// real 3D designer (kernel viewer in an X window, xcb on the test command's display), the sheet
// commands refresh a real sheet designer's edit mode; each through the manager and history as
// execute, undo and redo.
#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "command/cmd/showhide.h"
#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/animations/transparencyanimation.h"
#include "core/x/designer/designer3d.h"
#include "core/x/tests/sheetviewsupport.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/settings/types/typedouble.h"

#include <Standard_Failure.hxx>

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

using namespace cmdtest;

namespace {

// Runs during static initialisation, before main, because Qt reads QT_QPA_PLATFORM when the
// QGuiApplication is constructed. With DISPLAY unset or empty the process starts on the offscreen
// platform, where the 3D fixture skips its tests and the sheet fixture can still run.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

using CompositionList = QList<CompositionPtr>;
using SheetList = QList<std::shared_ptr<SheetComponent>>;

/// A real 3D designer on the bench's project, shown in an X window and known to the manager as active.
class Designer3DCommandsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp returns from SetUp and keeps the test body from running, but
        // TearDown is still called. At this point designer is null, which is the case the check in
        // TearDown is there for.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        // The fade target of every test here: the 0.4 expected in the assertions is this value. It
        // is set before the designer is built, so it holds whether it is read at construction or
        // later.
        settings.set(QStringLiteral("Designer3D/Transparency value"),
                     QVariant::fromValue(TypeDouble(0.4f, 0, 1, 2, 0.01f)));
        try {
            // If the constructor throws, reset is never entered and designer stays null, so the
            // skip below leaves nothing to take down.
            designer.reset(new Designer3D(bench.project, nullptr));
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "No 3D viewer here: " << e.GetMessageString();
        }
        designer->resize(400, 300);
        designer->show();
        // The first GL window on a busy shared display can take longer than QTest's default five seconds.
        if (!QTest::qWaitForWindowExposed(designer.get(), 30000))
            GTEST_SKIP() << "The window was never exposed";
        XOC3DCore* core = designer->getXOC3DCore();
        if (!core || core->getView().IsNull())
            GTEST_SKIP() << "No OpenGL view can be made on this display";
        bench.manager.addActiveDesigner(designer.get());
        // A baseline rather than an assumed zero: TearDown waits for the count to return to this
        // number, so animations alive before the test are not blamed on it.
        liveAnimations = TransparencyAnimation::getLiveCount();
    }

    void TearDown() override
    {
        if (designer) {
            // The commands were given a raw designer pointer, so they must have finished before
            // the designer is deregistered and destroyed.
            waitDrained(bench.manager);
            bench.manager.removeActiveDesigner(designer.get());
            // qWaitFor keeps processing events for up to five seconds, which lets a fade that ends
            // through the event loop go away. The check comes before designer.reset(), so a fade
            // cannot pass merely because its designer was destroyed.
            EXPECT_TRUE(QTest::qWaitFor([&] { return TransparencyAnimation::getLiveCount() == liveAnimations; }, 5000))
                << "a fade was left behind";
        }
        designer.reset();
    }

    /// Gives every model of the composition an opaque material of its own.
    static std::shared_ptr<Model> opaque(const CompositionPtr& composition)
    {
        std::shared_ptr<Model> first;
        for (const auto& model : composition->getAllModels()) {
            // Transparency 0.0 gives each fade a known start, and separate materials keep a change
            // to one model from showing up on another.
            model->setMaterial(Material(Graphic3d_NOM_PLASTIC, Color(1.0f, 0.0f, 0.0f), 0.0f));
            if (!first)
                first = model;
        }
        // Null for a composition without models. Callers read the transparency through this one
        // model as a sample of the whole composition.
        return first;
    }

    // Members are destroyed in reverse order, so the settings outlast the bench and the designer
    // that may read them.
    viewtest::SettingsScope settings;
    Bench bench;
    std::unique_ptr<Designer3D> designer;
    int liveAnimations = 0;
};

/// A real sheet designer on the bench's project showing the three-page sheet.
class DesignerSheetCommands : public ::testing::Test
{
protected:
    // There is no platform check here, unlike in the 3D fixture: these tests need neither an X
    // display nor an OpenGL view.
    void SetUp() override
    {
        Sheet::calibrationMultiplier = sheetview::CALIBRATED;
        // The tests read component state straight after a command, so animations are switched off
        // before the designer exists.
        settings.set(QStringLiteral("General/Enable animations"), false);
        fixture = addThreePageSheet(*bench.project);
        designer = std::make_unique<DesignerSheet>(bench.project, fixture.sheet, nullptr, nullptr);
        bench.manager.addActiveDesigner(designer.get());
    }

    void TearDown() override
    {
        // The order matters: running commands finish first, then the manager forgets the raw
        // pointer, and only then is the designer destroyed.
        waitDrained(bench.manager);
        bench.manager.removeActiveDesigner(designer.get());
        designer.reset();
    }

    std::shared_ptr<SheetComponent> component(int index) const { return fixture.components.at(index); }

    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    Bench bench;
    ThreePageSheet fixture;
    std::unique_ptr<DesignerSheet> designer;
};

} // namespace

// ------------------------------------------------------------------------------------- transparency

TEST_F(Designer3DCommandsOnX, setTransparencyFadesThroughTheDesignerAndUndoJumpsBack)
{
    auto f = addCompositions3D(*bench.project);
    auto model = opaque(f.user);
    ASSERT_TRUE(model);
    // Switched on explicitly, because the checks after undo and redo are about this flag being
    // given back.
    designer->setAnimationsEnabled(true);

    // The last argument selects the direction: true makes the compositions transparent, false
    // takes the transparency away again, as the reset case further down does.
    bench.run(std::make_shared<cmd::ShowHide>(designer.get(), CompositionList{f.user}, true));
    EXPECT_TRUE(f.user->isTransparencyOn());
    // Read directly after the run with no extra wait, so the command may not count as finished
    // before the fade has reached its end value of 0.4.
    EXPECT_NEAR(model->getCurrentMaterial()->getTransparency(), 0.4f, 1e-6f) << "the designer's fade ran";
    // The model remembers the transparency it had before the fade, here the 0.0 set by opaque().
    // The undo below has to arrive at the same value.
    EXPECT_NEAR(model->getLastHideTransparency(), 0.0f, 1e-6f);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Set transparency"));

    bench.undo();
    EXPECT_FALSE(f.user->isTransparencyOn());
    EXPECT_NEAR(model->getCurrentMaterial()->getTransparency(), 0.0f, 1e-6f);
    EXPECT_TRUE(designer->isAnimationEnabled()) << "animations are off for the undo only";

    bench.redo();
    EXPECT_TRUE(f.user->isTransparencyOn());
    EXPECT_NEAR(model->getCurrentMaterial()->getTransparency(), 0.4f, 1e-6f);
    EXPECT_TRUE(designer->isAnimationEnabled());

    // A designer with animations switched off keeps them off through undo and redo.
    designer->setAnimationsEnabled(false);
    // The redo left the model at 0.4, so this undo has real work to do. It must restore the flag
    // it found, false this time; switching animations on unconditionally afterwards would pass the
    // first half of the test and fail here.
    bench.undo();
    EXPECT_FALSE(designer->isAnimationEnabled());
    EXPECT_NEAR(model->getCurrentMaterial()->getTransparency(), 0.0f, 1e-6f);
}

TEST_F(Designer3DCommandsOnX, groupTransparencyFadesEveryMemberOfTheGroup)
{
    auto f = addCompositions3D(*bench.project);
    auto one = opaque(f.grouped1);
    auto two = opaque(f.grouped2);
    // Given the same opaque start as the members, so a fade that reached beyond the group would
    // read 0.4 here instead of 0.0.
    auto outside = opaque(f.user);
    bench.run(std::make_shared<cmd::ShowHide>(designer.get(), f.group, true));
    EXPECT_NEAR(one->getCurrentMaterial()->getTransparency(), 0.4f, 1e-6f);
    EXPECT_NEAR(two->getCurrentMaterial()->getTransparency(), 0.4f, 1e-6f);
    EXPECT_NEAR(outside->getCurrentMaterial()->getTransparency(), 0.0f, 1e-6f) << "outside the group";
    bench.undo();
    EXPECT_NEAR(one->getCurrentMaterial()->getTransparency(), 0.0f, 1e-6f);
    EXPECT_NEAR(two->getCurrentMaterial()->getTransparency(), 0.0f, 1e-6f);
    bench.redo();
    EXPECT_NEAR(one->getCurrentMaterial()->getTransparency(), 0.4f, 1e-6f);
}

TEST_F(Designer3DCommandsOnX, transparencyCommandsGiveBackTheBytes)
{
    struct Case
    {
        const char* name;
        // A factory instead of a finished command, because each pass of the loop first adds its
        // own compositions and the command has to be built on those.
        std::function<std::shared_ptr<cmd::Base>(const Compositions3D&)> make;
    };
    const QList<Case> cases = {
        {"set transparency",
         [&](const Compositions3D& f) {
             return std::make_shared<cmd::ShowHide>(designer.get(), CompositionList{f.user, f.library}, true);
         }},
        {"group transparency",
         [&](const Compositions3D& f) { return std::make_shared<cmd::ShowHide>(designer.get(), f.group, true); }},
        {"reset transparency",
         [&](const Compositions3D& f) {
             // A reset needs something to reset, so the composition is made transparent directly
             // through the designer, outside the history. This happens while the command is being
             // made, so the transparent state is the one that undo has to give back byte for byte.
             designer->setTransparency({f.parent});
             return std::make_shared<cmd::ShowHide>(designer.get(), CompositionList{f.parent}, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = addCompositions3D(*bench.project);
        checkUndoRedo(bench, c.make(f), [&] { return snapshot(*bench.project); });
    }
}

TEST_F(Designer3DCommandsOnX, sheetFormOnThe3DDesignerThrowsBeforeChanging)
{
    auto sheet = addThreePageSheet(*bench.project);
    // Construction lies outside the try block: building the command with an unsuitable designer is
    // accepted, and the refusal is expected from execute.
    auto command = std::make_shared<cmd::ShowHide>(designer.get(), SheetList{sheet.components.first()}, true);
    try {
        bench.manager.execute(command);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong designer type"));
    }
    // The exception must leave no trace: the component is still visible and the manager no longer
    // counts the command as running.
    EXPECT_TRUE(sheet.components.first()->isVisible());
    EXPECT_EQ(bench.manager.runningCount(), 0);
}

// ------------------------------------------------------------------------------------ sheet designer

TEST_F(DesignerSheetCommands, hidingAnEditedComponentRefreshesTheEditMode)
{
    // Components 0 and 2 are edited and 1 is not, so the test can tell the hidden member, an
    // untouched member and an outsider apart.
    designer->enableEditMode({component(0), component(2)});
    // Without this precondition the later check that the handles are gone would pass even if edit
    // mode had never started.
    ASSERT_TRUE(component(0)->isEditMode());

    bench.run(std::make_shared<cmd::ShowHide>(designer.get(), SheetList{component(0)}, true));
    EXPECT_FALSE(component(0)->isVisible());
    EXPECT_FALSE(component(0)->isEditMode()) << "a hidden component shows no edit handles";
    EXPECT_TRUE(component(2)->isEditMode());
    // Two separate things are tracked: isEditMode on the component says whether it shows handles
    // now, while the designer's list says who belongs to the edit mode. Keeping the membership is
    // what lets undo bring the handles back.
    EXPECT_EQ(designer->getEditedComponents().size(), 2) << "it stays a member of the edit mode";
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Hide sheet component"));

    bench.undo();
    EXPECT_TRUE(component(0)->isVisible());
    EXPECT_TRUE(component(0)->isEditMode()) << "shown again, it gets its handles back";
    EXPECT_TRUE(component(2)->isEditMode());

    bench.redo();
    EXPECT_FALSE(component(0)->isVisible());
    EXPECT_FALSE(component(0)->isEditMode());
    EXPECT_FALSE(component(1)->isEditMode()) << "never edited";
}

TEST_F(DesignerSheetCommands, sheetHideGivesBackTheBytes)
{
    // The reverse of the test above: the edited component is the one that stays visible, and the
    // two being hidden are outside the edit mode.
    designer->enableEditMode({component(1)});
    checkUndoRedo(bench, std::make_shared<cmd::ShowHide>(designer.get(), SheetList{component(0), component(2)}, true),
                  [&] { return snapshot(*bench.project); });
}

TEST_F(DesignerSheetCommands, transparencyOnTheSheetDesignerThrowsBeforeChanging)
{
    auto f = addCompositions3D(*bench.project);
    // Counterpart of the 3D test above: the composition form is given a sheet designer, is built
    // without complaint and is refused on execute, before the transparency flag changes.
    auto command = std::make_shared<cmd::ShowHide>(designer.get(), CompositionList{f.user}, true);
    try {
        bench.manager.execute(command);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong designer type"));
    }
    EXPECT_FALSE(f.user->isTransparencyOn());
    EXPECT_EQ(bench.manager.runningCount(), 0);
}
