/*
 * Checks the selection and visibility flags of two small classes, then the arithmetic of
 * Placement. The placement tests start from a known location, apply a quarter turn about Z, and
 * compare coordinates through a helper with a 1e-9 tolerance. The order of calls matters in them,
 * because some setters discard part of the stored transform and the rotations act about the world
 * origin.
 */
#include "core/model/hideable.h"
#include "core/model/placement.h"
#include "core/model/selectable.h"

#include <gtest/gtest.h>

#include <gp_Ax1.hxx>

namespace {
gp_Quaternion quarterTurnAboutZ()
{
    gp_Quaternion q;
    q.SetVectorAndAngle(gp_Vec(0, 0, 1), M_PI / 2);
    return q;
}

void expectVec(const gp_Vec& v, double x, double y, double z)
{
    EXPECT_NEAR(v.X(), x, 1e-9);
    EXPECT_NEAR(v.Y(), y, 1e-9);
    EXPECT_NEAR(v.Z(), z, 1e-9);
}
} // namespace

// Disabling selection does not block select(), so a caller that wants the flag respected must test
// it itself. A copy carries both flags and then changes on its own.
TEST(MixIns, newSelectableIsUnselectedEnabledInMode64AndSelectIgnoresEnabled)
{
    Selectable s;
    EXPECT_FALSE(s.isSelected());
    EXPECT_TRUE(s.isSelectionEnabled());
    EXPECT_EQ(s.getSelectionMode(), 64);
    s.disableSelection();
    s.select();
    EXPECT_TRUE(s.isSelected());
    Selectable copy(s);
    EXPECT_TRUE(copy.isSelected());
    EXPECT_FALSE(copy.isSelectionEnabled());
    copy.unselect();
    EXPECT_FALSE(copy.isSelected());
}

// hide() and show() change only visibility; the secret flag set before them must survive both
// calls.
TEST(MixIns, secretObjectStaysSecretAfterShow)
{
    Hideable h;
    EXPECT_TRUE(h.isVisible());
    EXPECT_FALSE(h.isSecret());
    h.setSecret(true);
    h.hide();
    EXPECT_FALSE(h.isVisible());
    h.show();
    EXPECT_TRUE(h.isVisible());
    EXPECT_TRUE(h.isSecret());
}

TEST(Placement, locationAndOrientation)
{
    Placement p(gp_Vec(1, 2, 3), gp_Quaternion());
    expectVec(p.getLocation(), 1, 2, 3);
    EXPECT_FALSE(p.isIdentity());

    Placement rotated(gp_Vec(1, 2, 3), quarterTurnAboutZ());
    expectVec(rotated.getLocation(), 1, 2, 3);
    // Setting the orientation replaces the whole transform, so the location (1, 2, 3) falls back
    // to zero. To keep a location, set it after the orientation, as setLocation leaves the
    // rotation alone.
    rotated.setOrientation(quarterTurnAboutZ());
    expectVec(rotated.getLocation(), 0, 0, 0);
    EXPECT_TRUE(rotated.getOrientation().IsEqual(quarterTurnAboutZ()));

    Placement keepsRotation(gp_Vec(1, 2, 3), quarterTurnAboutZ());
    keepsRotation.zeroLocation();
    expectVec(keepsRotation.getLocation(), 0, 0, 0);
    EXPECT_FALSE(keepsRotation.isIdentity());
    keepsRotation.setLocation(gp_Vec(4, 5, 6));
    expectVec(keepsRotation.getLocation(), 4, 5, 6);
    EXPECT_TRUE(keepsRotation.getOrientation().IsEqual(quarterTurnAboutZ()));

    Placement zeroed(gp_Vec(1, 2, 3), quarterTurnAboutZ());
    // Clearing the orientation drops the location as well, which is why the result is a full
    // identity.
    zeroed.zeroOrientation();
    EXPECT_TRUE(zeroed.isIdentity());
}

// The shift gives (1, 0, 1), and the turn about the world Z axis carries that to (0, 1, 1). A turn
// about the object's own origin would have left the location at (1, 0, 1).
TEST(Placement, translateThenRotateActInWorldCoordinates)
{
    Placement p(gp_Vec(1, 0, 0), gp_Quaternion());
    p.translate(gp_Vec(0, 0, 1));
    p.rotate(quarterTurnAboutZ());
    expectVec(p.getLocation(), 0, 1, 1);
}

TEST(Placement, multiplyActsFirstRevMultiplyActsAfter)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(1, 0, 0));
    gp_Trsf turn;
    turn.SetRotation(quarterTurnAboutZ());

    Placement own(turn);
    own.multiply(shift); // shift in the object's frame, then the turn
    expectVec(own.getLocation(), 0, 1, 0);

    Placement world(turn);
    world.revMultiply(shift); // the turn, then the shift in world coordinates
    expectVec(world.getLocation(), 1, 0, 0);
}

TEST(Placement, pureScaleCountsAsIdentity)
{
    gp_Trsf scale;
    scale.SetScale(gp_Pnt(0, 0, 0), 2.5);
    // isIdentity() ignores the scale factor, so a true result does not mean that sizes are
    // unchanged.
    EXPECT_TRUE(Placement(scale).isIdentity());
    // An offset of 1e-6 is within the tolerance of isIdentity(), although the location is not
    // exactly zero.
    Placement nearlyZero(gp_Vec(1e-6, 0, 0), gp_Quaternion());
    EXPECT_TRUE(nearlyZero.isIdentity());
}
