// The number-only decisions of the 3D view core: wheel zoom requests, the trackball, plane projections,
// bond filters and colours, arc steps, plane edges and mutable-area segments.
#include "core/x/xcore/occtwindow.h"
#include "core/x/xcore/xoc3dcorelogic.h"
#include "system/exceptions/baseexception.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

using Logic = XOC3DCoreLogic;
using Request = XOC3DCoreLogic::WheelZoomRequest;

namespace {

struct WheelCase
{
    int speed;
    int style;
    bool reverse;
    int delta;
    Request::Kind kind;
    int factor;
};

} // namespace

TEST(XOC3DWheelZoom, requestFollowsSpeedStyleAndRoll)
{
    const WheelCase cases[] = {
        {61, 2, false, 120, Request::ZoomAtCentre, 3},
        {61, 0, false, -120, Request::ZoomAtCursor, -3},
        {61, 1, true, 120, Request::ZoomAtCentre, -3},
        {61, 1, true, -120, Request::ZoomAtCursor, 3},
        {61, 1, false, 120, Request::ZoomAtCursor, 3},
        {80, 1, false, 120, Request::ZoomAtCursor, 5}, // the default settings
        {80, 1, false, -120, Request::ZoomAtCentre, -5},
        {80, 7, false, 120, Request::NoZoom, 5},      // an unknown style does not zoom
        {61, 2, false, 30, Request::ZoomAtCentre, 0}, // the integer part of 30/40
    };
    for (const WheelCase& c : cases) {
        const Request r =
            Logic::wheelZoomRequest(c.delta, c.reverse, Logic::zoomDivisorForSpeed(c.speed), c.style, 17.8, 41.2);
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " style " << c.style << " delta " << c.delta);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.factor, c.factor);
        if (r.kind == Request::ZoomAtCursor) {
            EXPECT_EQ(r.startX, 17);
            EXPECT_EQ(r.startY, 41);
        }
    }
}

TEST(XOC3DWheelZoom, heldButtonOrZeroDeltaIsIgnored)
{
    EXPECT_TRUE(Logic::ignoresWheel(true, 120));
    EXPECT_TRUE(Logic::ignoresWheel(false, 0));
    EXPECT_FALSE(Logic::ignoresWheel(false, -120));
}

TEST(XOC3DWheelZoom, divisorOfZeroOrLessThrows)
{
    for (int divisor : {0, -1}) {
        try {
            Logic::wheelZoomRequest(120, false, divisor, 0, 0, 0);
            ADD_FAILURE() << "no exception for divisor " << divisor;
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Camera zoom. Wrong settings."));
        }
    }
}

TEST(XOC3DTrackball, mapToSphere)
{
    const Vec3f v = Logic::mapToSphere(150, 100, 200, 200);
    EXPECT_NEAR(v.x(), 0.57735, 1e-5);
    EXPECT_NEAR(v.y(), 0.0, 1e-6);
    EXPECT_NEAR(v.z(), 0.81650, 1e-5);
    // outside the ball the vector lies in the screen plane
    const Vec3f out = Logic::mapToSphere(200, 0, 200, 200);
    EXPECT_NEAR(out.x(), std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(out.y(), std::sqrt(0.5), 1e-5);
    EXPECT_NEAR(out.z(), 0.0, 1e-6);
    // a widget without size gives no NaN
    const Vec3f none = Logic::mapToSphere(10, 10, 0, 0);
    EXPECT_FALSE(std::isnan(none.x()) || std::isnan(none.y()) || std::isnan(none.z()));
}

TEST(XOC3DProjection, lineMeetsPlaneMissesItOrLiesInIt)
{
    // plane z = 5: a line down the z axis meets it at (1, 2, 5)
    const gp_Pnt hit = Logic::planeProjection(gp_Pnt(1, 2, 20), gp_Dir(0, 0, -1), 0, 0, 1, -5);
    EXPECT_NEAR(hit.Distance(gp_Pnt(1, 2, 5)), 0.0, 1e-9);
    // parallel to the plane, beside it: the origin
    const gp_Pnt parallel = Logic::planeProjection(gp_Pnt(1, 2, 20), gp_Dir(1, 0, 0), 0, 0, 1, -5);
    EXPECT_NEAR(parallel.Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-12);
    // lying in the plane: the origin, no kernel failure escapes
    gp_Pnt inPlane(7, 7, 7);
    EXPECT_NO_THROW(inPlane = Logic::planeProjection(gp_Pnt(1, 2, 5), gp_Dir(1, 0, 0), 0, 0, 1, -5));
    EXPECT_NEAR(inPlane.Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-12);
}

TEST(XOC3DBonds, filterAndInnerColours)
{
    using L = Logic::BondLook;
    // old point, choosing (filter on), one version shown, new in use: not drawn
    L oldPoint;
    oldPoint.oldVersion = true;
    EXPECT_FALSE(Logic::drawsBond(oldPoint, true, true, false));
    // an old arc in the same display is drawn (no version filter for arcs)
    EXPECT_TRUE(Logic::drawsArcBond(oldPoint));
    // old version in use: the old point is drawn, a new one is not
    EXPECT_TRUE(Logic::drawsBond(oldPoint, true, true, true));
    EXPECT_FALSE(Logic::drawsBond(L(), true, true, true));
    // both versions shown while choosing: old point drawn with a grey inner point
    EXPECT_TRUE(Logic::drawsBond(oldPoint, true, false, false));
    EXPECT_EQ(Logic::pointInnerColour(oldPoint, true), Logic::Grey);
    // snapping display (filter off): all versions, none grey
    EXPECT_TRUE(Logic::drawsBond(oldPoint, false, true, false));
    EXPECT_EQ(Logic::pointInnerColour(oldPoint, false), Logic::White);
    EXPECT_EQ(Logic::lineInnerColour(oldPoint, false), Logic::White);
    // old selected segment in the snapping display: red, not grey
    L oldSelected = oldPoint;
    oldSelected.selected = true;
    EXPECT_EQ(Logic::lineInnerColour(oldSelected, false), Logic::Red);
    EXPECT_EQ(Logic::lineInnerColour(oldSelected, true), Logic::Red);
    // at the connection limit: marked is drawn green, not marked is not drawn
    L full;
    full.maxConnected = true;
    EXPECT_FALSE(Logic::drawsBond(full, false, true, false));
    EXPECT_FALSE(Logic::drawsArcBond(full));
    full.marked = true;
    EXPECT_TRUE(Logic::drawsBond(full, false, true, false));
    EXPECT_TRUE(Logic::drawsArcBond(full));
    EXPECT_EQ(Logic::pointInnerColour(full, false), Logic::Green);
    EXPECT_EQ(Logic::lineInnerColour(full, false), Logic::Green);
    EXPECT_EQ(Logic::arcOuterColour(full), Logic::Green);
    EXPECT_EQ(Logic::planeOuterColour(full), Logic::Green);
    // selected and marked point: second pass, red
    full.selected = true;
    EXPECT_TRUE(Logic::pointInSecondPass(full));
    EXPECT_EQ(Logic::pointInnerColour(full, false), Logic::Red);
    EXPECT_FALSE(Logic::pointInSecondPass(L()));
    // arcs: outer red when selected, inner only green or white
    EXPECT_EQ(Logic::arcOuterColour(oldSelected), Logic::Red);
    EXPECT_EQ(Logic::arcInnerColour(oldSelected), Logic::White);
    // planes: outer black when plain, inner grey for old under the filter
    EXPECT_EQ(Logic::planeOuterColour(oldPoint), Logic::Black);
    EXPECT_EQ(Logic::planeInnerColour(oldPoint, true), Logic::Grey);
    EXPECT_EQ(Logic::planeInnerColour(oldSelected, false), Logic::White);
}

TEST(XOC3DBonds, arcStepsEndAtTheLastWholeStep)
{
    EXPECT_EQ(Logic::arcStepAngles(2.0f).size(), 10);
    EXPECT_EQ(Logic::arcStepAngles(1.0f).size(), 5);
    EXPECT_EQ(Logic::arcStepAngles(0.19f).size(), 0);
    EXPECT_EQ(Logic::arcStepAngles(float(M_PI / 2.0)).size(), 8);
    EXPECT_NEAR(Logic::arcStepAngles(2.0f).last(), 10 * M_PI / 16, 1e-5);

    // a quarter circle of radius 10 about the origin in the XY plane: chained, on the circle
    const auto segments = Logic::arcSegments(gp_Pnt(0, 0, 0), float(M_PI / 2.0), Vec3f(0, 0, 1), gp_Pnt(10, 0, 0));
    ASSERT_EQ(segments.size(), 8);
    EXPECT_NEAR(segments.first().first.Distance(gp_Pnt(10, 0, 0)), 0.0, 1e-9);
    for (int i = 0; i < segments.size(); ++i) {
        EXPECT_NEAR(segments[i].second.Distance(gp_Pnt(0, 0, 0)), 10.0, 1e-3);
        if (i > 0) {
            EXPECT_NEAR(segments[i].first.Distance(segments[i - 1].second), 0.0, 1e-9);
        }
    }
    EXPECT_NEAR(segments.last().second.Distance(gp_Pnt(0, 10, 0)), 0.0, 1e-3);
}

TEST(XOC3DBonds, planeEdgesKeepOnlyStraightOnes)
{
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(0, 0, 3));
    BRepBuilderAPI_MakePolygon square(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0), gp_Pnt(1, 1, 0), gp_Pnt(0, 1, 0), true);
    const TopoDS_Shape face = BRepBuilderAPI_MakeFace(square.Wire()).Shape();
    const auto edges = Logic::straightEdges(face, shift);
    ASSERT_EQ(edges.size(), 4);
    for (const auto& e : edges) {
        EXPECT_NEAR(e.first.Z(), 3.0, 1e-9);
        EXPECT_NEAR(e.second.Z(), 3.0, 1e-9);
    }
    const gp_Circ circle(gp_Ax2(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), 5.0);
    const TopoDS_Wire ring = BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire();
    const TopoDS_Shape disc = BRepBuilderAPI_MakeFace(ring).Shape();
    EXPECT_TRUE(Logic::straightEdges(disc, gp_Trsf()).isEmpty());
    EXPECT_TRUE(Logic::straightEdges(TopoDS_Shape(), gp_Trsf()).isEmpty());
}

TEST(XOC3DBonds, mutableAreaSegmentsPairEntries)
{
    const gp_Pnt centre(1, 2, 3);
    gp_Trsf placement;
    placement.SetTranslation(gp_Vec(100, 0, 0));
    EXPECT_EQ(Logic::mutableAreaSegments({1, 2, 3}, 0, centre, placement).size(), 1);
    EXPECT_EQ(Logic::mutableAreaSegments({1, 2, 3, 4}, 1, centre, placement).size(), 2);
    EXPECT_EQ(Logic::mutableAreaSegments({1, 2, 3, 4, 5}, 2, centre, placement).size(), 2);
    EXPECT_TRUE(Logic::mutableAreaSegments({1}, 0, centre, placement).isEmpty());
    const auto y = Logic::mutableAreaSegments({10, 20}, 1, centre, placement);
    ASSERT_EQ(y.size(), 1);
    EXPECT_NEAR(y[0].first.Distance(gp_Pnt(101, 10, 3)), 0.0, 1e-9);
    EXPECT_NEAR(y[0].second.Distance(gp_Pnt(101, 20, 3)), 0.0, 1e-9);
}

TEST(OcctWindowResize, movedSidesGiveTheKernelCode)
{
    struct Case
    {
        int l, t, r, b;
        Aspect_TypeOfResize code;
    };
    const Case cases[] = {
        {0, 0, 99, 99, Aspect_TOR_NO_BORDER},
        {0, 0, 101, 99, Aspect_TOR_NO_BORDER}, // 2 px is no move
        {0, 0, 109, 99, Aspect_TOR_RIGHT_BORDER},
        {5, 0, 99, 99, Aspect_TOR_LEFT_BORDER},
        {0, 5, 99, 99, Aspect_TOR_TOP_BORDER},
        {0, 0, 99, 109, Aspect_TOR_BOTTOM_BORDER},
        {5, 5, 99, 99, Aspect_TOR_LEFT_AND_TOP_BORDER},
        {0, 5, 109, 99, Aspect_TOR_TOP_AND_RIGHT_BORDER},
        {5, 0, 99, 109, Aspect_TOR_BOTTOM_AND_LEFT_BORDER},
        {0, 0, 109, 109, Aspect_TOR_RIGHT_AND_BOTTOM_BORDER},
        {5, 0, 109, 99, Aspect_TOR_UNKNOWN},
        {5, 5, 109, 109, Aspect_TOR_UNKNOWN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OcctWindow::resizeCode(OcctWindow::movedSides(0, 0, 99, 99, c.l, c.t, c.r, c.b)), c.code)
            << c.l << " " << c.t << " " << c.r << " " << c.b;
}
