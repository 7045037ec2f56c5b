// The preset camera views of the 3D designer's view menu: direction towards the eye and up vector.
#include "core/x/designer/designer3d.h"

#include <gtest/gtest.h>

namespace {

// One row of expected output: p is compared with the direction and u with the up vector.
struct PresetView
{
    int view;
    double p[3];
    double u[3];
};

// Views 4 and 5 look along Y, so their up vector has to be Z or -Z. Rows 9 and 10 mirror rows 6
// and 7 in X.
const PresetView presets[] = {
    {0, {0, 0, 1}, {0, 1, 0}},
    {1, {0, 0, -1}, {0, 1, 0}},
    {2, {-1, 0, 0}, {0, 1, 0}},
    {3, {1, 0, 0}, {0, 1, 0}},
    {4, {0, 1, 0}, {0, 0, -1}},
    {5, {0, -1, 0}, {0, 0, 1}},
    {6, {0.57735, 0.57735, 0.57735}, {-0.408248, 0.816497, -0.408248}},
    {7, {0.163921, 0.33, 0.92964}, {-0.057304, 0.943981, -0.324987}},
    {9, {-0.57735, 0.57735, 0.57735}, {0.408248, 0.816497, -0.408248}},
    {10, {-0.163921, 0.33, 0.92964}, {0.057304, 0.943981, -0.324987}},
};

} // namespace

TEST(Designer3DViews, everyMenuEntryHasItsExactVectors)
{
    for (const PresetView& row : presets) {
        gp_Vec p, u;
        ASSERT_TRUE(Designer3D::cameraViewVectors(row.view, p, u)) << row.view;
        // exact decimals, not normalised
        EXPECT_EQ(p.X(), row.p[0]) << row.view;
        EXPECT_EQ(p.Y(), row.p[1]) << row.view;
        EXPECT_EQ(p.Z(), row.p[2]) << row.view;
        EXPECT_EQ(u.X(), row.u[0]) << row.view;
        EXPECT_EQ(u.Y(), row.u[1]) << row.view;
        EXPECT_EQ(u.Z(), row.u[2]) << row.view;
        // The six-decimal values are only nearly perpendicular: for view 6 the product is 0.57735
        // * 0.000001, about 6e-7.
        EXPECT_NEAR(p.Dot(u), 0.0, 1e-5) << "up across the direction, view " << row.view;
    }
}

TEST(Designer3DViews, otherValuesTurnNothing)
{
    // 8 is the gap inside the table, and -1 and 11 lie just outside its ends.
    for (int view : {8, -1, -2, 11, 100}) {
        // Filled with a value that no preset uses, so a write to the checked components would
        // show.
        gp_Vec p(7, 7, 7), u(7, 7, 7);
        EXPECT_FALSE(Designer3D::cameraViewVectors(view, p, u)) << view;
        EXPECT_EQ(p.X(), 7.0) << "outputs untouched";
        EXPECT_EQ(u.Z(), 7.0);
    }
}
