// Fading compositions in and out, and blinking selectable objects.
#include "viewtestsupport.h"

#include "core/model/material.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/animations/blinkinganimation.h"
#include "core/x/animations/transparencyanimation.h"
#include "system/settings/types/typedouble.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using compositiontest::ShapedComposition;
using compositiontest::ShapedPtr;

namespace {

// Runs the pending deleteLater() requests. Qt handles those only from an event loop, and the fade
// tests never enter one after the animation call, so without this step the animation objects would
// outlive the test.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// A red box composition holding a child with a green box; both models carry their own materials.
struct FadeScene
{
    FadeScene()
    {
        parent = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
        child = ShapedComposition::withBox(gp_Pnt(20, 0, 0), 5, 5, 5);
        // The tests pass only the parent to the animation, so the child's model can be reached
        // only through this link.
        parent->attachChild(child);
        parentModel = parent->getAllModels().at(0);
        childModel = child->getAllModels().at(0);
        // The two start values differ from each other and from the 0.4 used as a target below, so
        // a swapped or shared value shows up in the checks.
        parentModel->setMaterial(Material(Graphic3d_NOM_PLASTIC, Color(1.0f, 0.0f, 0.0f), 0.1f));
        childModel->setMaterial(Material(Graphic3d_NOM_PLASTIC, Color(0.0f, 1.0f, 0.0f), 0.25f));
    }

    ShapedPtr parent;
    ShapedPtr child;
    std::shared_ptr<Model> parentModel;
    std::shared_ptr<Model> childModel;
};

} // namespace

TEST(TransparencyAnimationFade, visibleCompositionFadesAndRemembersFormerValues)
{
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("Designer3D/Transparency value"),
                 QVariant::fromValue(TypeDouble(0.4f, 0, 1, 2, 0.01f)));
    FadeScene scene;
    scene.child->setTransparencyFlag(true); // a stale flag below must be cleared
    // Read before the fade, because the fade overwrites both materials. The values are 0.1 for the
    // parent and 0.25 for the child.
    const float before[2] = {scene.parentModel->getCurrentMaterial()->getTransparency(),
                             scene.childModel->getCurrentMaterial()->getTransparency()};

    // QPointer turns null when the object is destroyed, which lets the test observe a deletion
    // that it does not perform itself.
    QPointer<TransparencyAnimation> fade = new TransparencyAnimation(5, 25, true);
    fade->animateTransparency({scene.parent}, Handle(V3d_View)());
    EXPECT_FLOAT_EQ(fade->getTargetTransparency(), 0.4f);
    EXPECT_EQ(fade->getAnimatedModelsCount(), 2);

    // Checked straight after the call with no event processing in between, so the fade has to
    // reach its end value before animateTransparency() returns.
    EXPECT_FLOAT_EQ(scene.parentModel->getCurrentMaterial()->getTransparency(), 0.4f);
    EXPECT_FLOAT_EQ(scene.childModel->getCurrentMaterial()->getTransparency(), 0.4f);
    EXPECT_FLOAT_EQ(scene.parentModel->getLastHideTransparency(), before[0]);
    EXPECT_FLOAT_EQ(scene.childModel->getLastHideTransparency(), before[1]);
    // Only the composition handed to the animation carries the flag afterwards. The child fades
    // along with it but ends with its flag off.
    EXPECT_TRUE(scene.parent->isTransparencyOn());
    EXPECT_FALSE(scene.child->isTransparencyOn());

    // The animation does not outlive its call.
    flushDeletions();
    EXPECT_TRUE(fade.isNull());
}

TEST(TransparencyAnimationFade, hiddenCompositionAddsNoModelButClearsDescendantFlags)
{
    FadeScene scene;
    // The qualified call runs Hideable's own version directly and bypasses any override further
    // down the hierarchy.
    scene.parent->Hideable::hide();
    scene.child->setTransparencyFlag(true);
    const float former = scene.parentModel->getCurrentMaterial()->getTransparency();

    auto* fade = new TransparencyAnimation(5, 25, false);
    fade->animateTransparency({scene.parent}, Handle(V3d_View)());
    // The object is still readable here because its deletion is deferred. After flushDeletions()
    // the raw pointer must not be used.
    EXPECT_EQ(fade->getAnimatedModelsCount(), 0);
    EXPECT_FLOAT_EQ(scene.parentModel->getCurrentMaterial()->getTransparency(), former);
    EXPECT_FALSE(scene.parent->isTransparencyOn());
    EXPECT_FALSE(scene.child->isTransparencyOn());
    flushDeletions();
}

TEST(TransparencyAnimationFade, resetGivesEveryModelItsOwnMaterialValue)
{
    FadeScene scene;
    // A baseline is compared instead of zero, so animations left over from elsewhere in the
    // process do not affect the result.
    const int liveBefore = TransparencyAnimation::getLiveCount();
    (new TransparencyAnimation(5, 25, true))->animateTransparency({scene.parent}, Handle(V3d_View)());
    // Stops the test early if the first fade had no effect; otherwise the final check that the
    // flag is off would pass without proving anything.
    ASSERT_TRUE(scene.parent->isTransparencyOn());

    (new TransparencyAnimation(5, 25, true))->animateResetTransparency({scene.parent}, Handle(V3d_View)());
    EXPECT_FLOAT_EQ(scene.parentModel->getCurrentMaterial()->getTransparency(), 0.1f);
    EXPECT_FLOAT_EQ(scene.childModel->getCurrentMaterial()->getTransparency(), 0.25f);
    EXPECT_FLOAT_EQ(scene.parentModel->getLastHideTransparency(), 0.1f);
    EXPECT_FLOAT_EQ(scene.childModel->getLastHideTransparency(), 0.25f);
    EXPECT_FALSE(scene.parent->isTransparencyOn());

    // Both animations of this test are destroyed here, so the live count can return to the
    // baseline only after this call.
    flushDeletions();
    EXPECT_EQ(TransparencyAnimation::getLiveCount(), liveBefore);
}

namespace {

// Counts refresh requests and does not forward them to the base class, so the count is the only
// effect of a refresh.
class RefreshCountingDesigner : public viewtest::RecordingDesigner
{
public:
    explicit RefreshCountingDesigner(DesignerType type) : RecordingDesigner(viewtest::makeProject(), type) {}
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

/// Records the selected state of the item at every toggle.
class WatchedItem : public Selectable
{
public:
    void select() override
    {
        // The base call comes first, so whoever sees the new count also sees the new selection
        // state.
        Selectable::select();
        ++toggles;
    }
    void unselect() override
    {
        Selectable::unselect();
        ++toggles;
    }
    int toggles = 0;
};

// One item starts selected and the other unselected, so an animation that forced a common state on
// both would be noticed.
struct BlinkPair
{
    BlinkPair()
    {
        // The qualified call bypasses the counting override, so the item starts selected with
        // toggles still at 0.
        selected->Selectable::select();
        items = {selected, unselected};
    }
    std::shared_ptr<WatchedItem> selected = std::make_shared<WatchedItem>();
    std::shared_ptr<WatchedItem> unselected = std::make_shared<WatchedItem>();
    QList<std::shared_ptr<Selectable>> items;
};

} // namespace

TEST(BlinkingAnimationToggles, sixTogglesEndInTheInitialStatesAndRefreshOnlyElectric)
{
    struct Case
    {
        Designer::DesignerType type;
        int refreshes;
    };
    // Six toggles plus the end for the electric designer; nothing for the others.
    const Case cases[] = {{Designer::DESIGNER_ELECTRIC, 7}, {Designer::DESIGNER_3D, 0}, {Designer::DESIGNER_SHEET, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        RefreshCountingDesigner designer(c.type);
        BlinkPair pair;
        QPointer<BlinkingAnimation> blink = new BlinkingAnimation(pair.items, &designer);
        EXPECT_EQ(blink->refreshesDesigner(), c.type == Designer::DESIGNER_ELECTRIC);
        EXPECT_EQ(blink->getInterval(), 250);

        QElapsedTimer clock;
        clock.start();
        blink->start();
        // Each tick turns both items over together.
        ASSERT_TRUE(QTest::qWaitFor([&] { return pair.selected->toggles >= 1; }, 5000));
        // Parity is tested because more than one tick may have passed when the wait returns. The
        // selected item is off after 1 toggle and on after 2; the other item is the reverse.
        EXPECT_EQ(pair.selected->isSelected(), pair.selected->toggles % 2 == 0);
        EXPECT_EQ(pair.unselected->isSelected(), pair.unselected->toggles % 2 == 1);
        // The wait processes events, which drives the timer and also carries out the deferred
        // deletion, so no flushDeletions() is needed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return blink.isNull(); }, 10000));
        // Six toggles have five gaps between them: 5 * 250 = 1250 ms, less 50 ms of tolerance for
        // early timer ticks, gives a lower bound of 1200 ms.
        EXPECT_GE(clock.elapsed(), 5 * 250 - 50);

        EXPECT_EQ(pair.selected->toggles, 6);
        EXPECT_EQ(pair.unselected->toggles, 6);
        EXPECT_TRUE(pair.selected->isSelected());
        EXPECT_FALSE(pair.unselected->isSelected());
        EXPECT_EQ(designer.refreshes, c.refreshes);
    }
}

TEST(BlinkingAnimationToggles, designerGoneMidwayStillEndsInTheInitialStates)
{
    BlinkPair pair;
    // Allocated on the heap so that the test can destroy it while the animation is still running.
    auto* designer = new RefreshCountingDesigner(Designer::DESIGNER_ELECTRIC);
    QPointer<BlinkingAnimation> blink = new BlinkingAnimation(pair.items, designer);
    blink->start();
    // Waiting for two of the six toggles places the deletion in the middle of the run, with ticks
    // still to come that must cope without the designer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pair.selected->toggles >= 2; }, 5000));
    delete designer;
    ASSERT_TRUE(QTest::qWaitFor([&] { return blink.isNull(); }, 10000));
    EXPECT_TRUE(pair.selected->isSelected());
    EXPECT_FALSE(pair.unselected->isSelected());
}

TEST(BlinkingAnimationToggles, singleItemEndsAsItBegan)
{
    auto item = std::make_shared<WatchedItem>();
    // The cast shares ownership with item, so the toggles can still be read after the animation is
    // gone. No designer is given, hence no refresh.
    QPointer<BlinkingAnimation> blink = new BlinkingAnimation(std::static_pointer_cast<Selectable>(item), nullptr);
    EXPECT_FALSE(blink->refreshesDesigner());
    blink->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return blink.isNull(); }, 10000));
    // An even number of toggles restores the start state: off, then on after 1, off after 2, and
    // off again after 6.
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(item->toggles, 6);
}
