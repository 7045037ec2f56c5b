// The single-precision geometry against the modelling kernel's double answers, over seeded random
// tables: distances of segments, line-plane intersections, circumcircles and rotations.
#include "core/model/geometry/geometry.h"
#include "core/model/models/figures/segment.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <GeomAPI_IntCS.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <gce_MakeCirc.hxx>
#include <gp_Ax1.hxx>
#include <gp_Circ.hxx>
#include <gp_Trsf.hxx>

#include <random>

namespace {

// GoogleTest builds a new fixture for each test, so each one starts again from the same seed and
// sees the same numbers whichever other tests run. An extra draw inside a loop shifts every later
// case of that test, and with it the meaning of a reported case number.
class KernelTable : public ::testing::Test
{
protected:
    static constexpr int CASES = 300;
    std::mt19937 random{20261214};

    // The engine's sequence is fixed by the C++ standard, but the distribution's algorithm is not.
    // A failing case number therefore names the same input only under the same standard library.
    double coordinate(double range = 10.0) { return std::uniform_real_distribution<double>(-range, range)(random); }
    // Coordinates on a float grid, so that both sides start from the same numbers.
    gp_Pnt point() { return gp_Pnt(float(coordinate()), float(coordinate()), float(coordinate())); }
};

} // namespace

TEST_F(KernelTable, segmentSegmentDistanceMatchesTheKernel)
{
    for (int i = 0; i < CASES; ++i) {
        const gp_Pnt a = point(), b = point(), c = point(), d = point();
        const Segment s1(a, b, false), s2(c, d, false);
        gp_Pnt c1, c2;
        const float ours = Geometry::segmentSegmentDistance(s1, s2, c1, c2);
        BRepExtrema_DistShapeShape kernel(BRepBuilderAPI_MakeEdge(a, b).Edge(), BRepBuilderAPI_MakeEdge(c, d).Edge());
        ASSERT_TRUE(kernel.IsDone());
        EXPECT_NEAR(ours, kernel.Value(), 1e-3) << "case " << i;
        // The closest points lie on their segments and are as far apart as reported.
        EXPECT_NEAR(c1.Distance(c2), ours, 1e-3) << "case " << i;
        EXPECT_NEAR(Geometry::pointSegmentDistance3D(a, b, c1), 0.0, 1e-3) << "case " << i;
        EXPECT_NEAR(Geometry::pointSegmentDistance3D(c, d, c2), 0.0, 1e-3) << "case " << i;
    }
}

TEST_F(KernelTable, linePlaneIntersectionMatchesTheKernel)
{
    int compared = 0;
    for (int i = 0; i < CASES; ++i) {
        const gp_Pnt p1 = point(), p2 = point();
        // The plane is Ax + By + Cz + D = 0 with a normal that is not normalised. A short normal
        // with a large D, or a line almost parallel to the plane, puts the intersection far from
        // the origin.
        const float A = float(coordinate(1)), B = float(coordinate(1)), C = float(coordinate(1)),
                    D = float(coordinate());
        gp_Pnt ours;
        const bool found = Geometry::linePlaneIntersectionPoint(p1, p2, A, B, C, D, ours);
        Handle(Geom_Line) line = new Geom_Line(p1, gp_Dir(gp_Vec(p1, p2)));
        Handle(Geom_Plane) plane = new Geom_Plane(A, B, C, D);
        GeomAPI_IntCS kernel(line, plane);
        ASSERT_TRUE(kernel.IsDone());
        // Both sides must agree on whether there is a point at all, before any point is compared.
        ASSERT_EQ(found, kernel.NbPoints() == 1) << "case " << i;
        if (!found)
            continue;
        ++compared;
        // The tolerance grows with the distance from the origin: a point 1000 units away may
        // differ by about 0.001, one near the origin by about 0.000001.
        EXPECT_LT(ours.Distance(kernel.Point(1)), 1e-6 * (1 + ours.Distance(gp_Pnt(0, 0, 0)))) << "case " << i;
    }
    // More than 270 of the 300 cases must reach the comparison, so the test cannot pass on a table
    // of misses.
    EXPECT_GT(compared, CASES * 9 / 10);
}

TEST_F(KernelTable, circumcircleMatchesTheKernel)
{
    for (int i = 0; i < CASES; ++i) {
        const gp_Pnt a = point(), b = point(), c = point();
        // Three points on a line have no circumcircle, so there is nothing to compare.
        if (Geometry::collinear3points(a, b, c))
            continue;
        gce_MakeCirc kernel(a, b, c);
        ASSERT_TRUE(kernel.IsDone()) << "case " << i;
        const gp_Circ circle = kernel.Value();
        gp_Pnt centre;
        float radius = 0;
        Vec3f normal;
        Geometry::getCircumcircleFrom3Points(a, b, c, centre, radius, normal);
        // Nearly collinear triangles have huge circles: compare relative to the radius.
        const double scale = 1 + circle.Radius();
        EXPECT_LT(centre.Distance(circle.Location()), 1e-3 * scale) << "case " << i;
        EXPECT_NEAR(radius, circle.Radius(), 1e-3 * scale) << "case " << i;
        const gp_Dir axis = circle.Axis().Direction();
        // The normals n and -n describe the same circle, so only the size of the dot product
        // counts. As the kernel's axis has unit length, a value near 1 also rules out a normal
        // that is not normalised.
        EXPECT_NEAR(std::fabs(normal.x() * axis.X() + normal.y() * axis.Y() + normal.z() * axis.Z()), 1.0, 1e-4)
            << "case " << i;
    }
}

TEST_F(KernelTable, rotatePointMatchesTheKernelTransformation)
{
    for (int i = 0; i < CASES; ++i) {
        const gp_Pnt p = point();
        Vec3f axis(float(coordinate(1)), float(coordinate(1)), float(coordinate(1)));
        // An axis shorter than about 0.032 is skipped: rotatePoint leaves a point alone when the
        // axis is too short, while gp_Dir would normalise it and rotate.
        if (axis.lengthSquared() < 1e-3f)
            continue;
        const float angle = float(coordinate(M_PI));
        gp_Pnt ours = p;
        Geometry::rotatePoint(ours, angle, axis);
        gp_Trsf t;
        t.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(axis.x(), axis.y(), axis.z())), angle);
        EXPECT_LT(ours.Distance(p.Transformed(t)), 1e-5 * (1 + p.Distance(gp_Pnt(0, 0, 0)))) << "case " << i;

        // The quaternion form: the angle is the one its float w stands for (2·acos(w) loses small angles).
        const Vec3f unit = axis.normalized();
        const float s = std::sin(angle / 2);
        // The scalar part comes first, and both parts use half the angle.
        const Quatf q(std::cos(angle / 2), unit.x() * s, unit.y() * s, unit.z() * s);
        gp_Pnt byQuaternion = p;
        Geometry::rotatePoint(byQuaternion, q);
        if (q.axis().lengthSquared() < 1e-5f) {
            EXPECT_EQ(byQuaternion.Distance(p), 0.0) << "case " << i;
            continue;
        }
        gp_Trsf tq;
        // A negative angle needs no special case. For -1 radian, s is negative and flips the
        // vector part, while w stays positive and stands for +1 radian; turning by +1 about the
        // flipped axis is the same rotation.
        tq.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(q.x(), q.y(), q.z())), Geometry::getAngleInRadians(q));
        EXPECT_LT(byQuaternion.Distance(p.Transformed(tq)), 1e-5 * (1 + p.Distance(gp_Pnt(0, 0, 0)))) << "case " << i;
    }
}
