/*
 * Checks the length dimension drawn between two vertices: whether it is worth drawing, which
 * number it shows, where it lies and how it is styled. Each vertex is passed with the composition
 * it belongs to, and that composition's placement takes it from local to world coordinates. The
 * tests build a dimension, take its shape as an Open CASCADE length dimension and read points,
 * value and colours from there. The number also depends on the length unit held in the global
 * settings, so the rounding test sets the unit before it builds a dimension.
 */
#include "core/model/projects/dimension.h"
#include "core/model/tests/modeltestsupport.h"
#include "system/settings/settings.h"
#include "system/settings/types/unit.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <PrsDim_LengthDimension.hxx>
#include <TopoDS.hxx>

using namespace modeltest;

namespace {

TopoDS_Vertex vertex(double x, double y, double z)
{
    return BRepBuilderAPI_MakeVertex(gp_Pnt(x, y, z)).Vertex();
}

// Inherits the constructors and republishes swapData and updateShape, so that a test can call them
// directly on an object it built.
class TestDimension : public Dimension
{
public:
    using Dimension::Dimension;
    using Dimension::swapData;
    using Dimension::updateShape;
};

// DownCast yields a null handle when the shape is of another class, so a null result means that no
// length dimension was built.
Handle(PrsDim_LengthDimension) lengthOf(const Dimension& d)
{
    return Handle(PrsDim_LengthDimension)::DownCast(d.shape());
}

class DimensionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
    // The settings object is a singleton and outlives each test, so a unit chosen in one test
    // would change the lengths read in the next. Millimetres are put back even after a failed
    // assertion.
    void TearDown() override
    {
        Settings::getInstance()->setValue(QStringLiteral("Project/Units of length"),
                                          QVariant::fromValue(Unit(Unit::MILIMETER)));
    }

    // GoogleTest builds a new fixture object for each test, so boxes and placements set on these
    // two do not carry over.
    std::shared_ptr<TestComposition> a = composition();
    std::shared_ptr<TestComposition> b = composition();
};

} // namespace

TEST_F(DimensionTest, checkTellsWhichTypesAreWorthDrawing)
{
    struct Case
    {
        gp_Pnt p1, p2;
        // Indexed by the numeric DimensionType: x, y, z, then straight distance. 1 means worth
        // drawing, 0 means there is no length to show, and -1 means the axis length only repeats
        // the straight distance. For (0,0,0) to (10,5,0), x and y both differ from the distance
        // and give 1, while z gives 0.
        int expected[4];
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {-1, 0, 0, 1}},      // only x differs
        {{0, 0, 0}, {10, 5, 0}, {1, 1, 0, 1}},       // x and y differ
        {{1, 2, 3}, {1, 2, 3.000001}, {0, 0, 0, 0}}, // coincident
        {{0, 0, 0}, {-10, 0, 0}, {-1, 0, 0, 1}},     // opposite direction along the axis
        {{0, 0, 0}, {0, 0, 7}, {0, 0, -1, 1}},       // only z differs
    };
    for (const Case& c : cases) {
        for (int type = 0; type < 4; ++type) {
            EXPECT_EQ(Dimension::checkDimensionData(vertex(c.p1.X(), c.p1.Y(), c.p1.Z()),
                                                    vertex(c.p2.X(), c.p2.Y(), c.p2.Z()), a, b,
                                                    Dimension::DimensionType(type)),
                      c.expected[type])
                << "type " << type << " to " << c.p2.X() << "," << c.p2.Y() << "," << c.p2.Z();
        }
    }
}

TEST_F(DimensionTest, checkUsesTheCompositionPlacements)
{
    auto moved = composition(10, 0, 0);
    // The same local point, 10 apart in the world along x only.
    EXPECT_EQ(Dimension::checkDimensionData(vertex(1, 1, 1), vertex(1, 1, 1), a, moved, Dimension::DIMENSION_X), -1);
    EXPECT_EQ(Dimension::checkDimensionData(vertex(1, 1, 1), vertex(1, 1, 1), a, moved, Dimension::DIMENSION_DISTANCE),
              1);
    // Local (11,1,1) in the unmoved composition and local (1,1,1) in the one shifted by 10 are the
    // same world point, so even the distance is not worth drawing.
    EXPECT_EQ(Dimension::checkDimensionData(vertex(11, 1, 1), vertex(1, 1, 1), a, moved, Dimension::DIMENSION_DISTANCE),
              0);
}

TEST_F(DimensionTest, lengthIsRoundedToMillimetresThenShownInTheProjectUnit)
{
    Settings::getInstance()->setValue(QStringLiteral("Project/Units of length"),
                                      QVariant::fromValue(Unit(Unit::CENTIMETER)));
    // Rounding happens in millimetres, before the conversion: 1234.5 becomes 1235 mm and then
    // 123.5 cm, where converting first would give 123.45. 1234.4 goes down to 1234 mm and shows as
    // 123.4.
    const std::pair<double, float> cases[] = {{1234.4, 123.4f}, {1234.5, 123.5f}};
    for (const auto& c : cases) {
        Dimension d(vertex(0, 0, 0), vertex(c.first, 0, 0), a, b, gp_Vec(0, 0, 1), Dimension::DIMENSION_DISTANCE);
        ASSERT_FALSE(lengthOf(d).IsNull());
        EXPECT_FLOAT_EQ(float(lengthOf(d)->GetValue()), c.second) << c.first;
    }
    Settings::getInstance()->setValue(QStringLiteral("Project/Units of length"), QVariant::fromValue(Unit()));
    Dimension mm(vertex(0, 0, 0), vertex(0, 1234.5, 0), a, b, gp_Vec(0, 0, 1), Dimension::DIMENSION_Y);
    EXPECT_FLOAT_EQ(float(lengthOf(mm)->GetValue()), 1235.0f);
}

TEST_F(DimensionTest, axisDimensionsLieAtTheSideOfTheCommonBox)
{
    // Together with the moved box of b, the common world box runs from (0,0,0) to (210,110,60).
    // The x dimension lies at its top, z = 60, the y dimension at its low x side, 0, and the z
    // dimension at its high x side, 210.
    setBox(*a, gp_Pnt(0, 0, 0), gp_Pnt(100, 50, 20));
    setBox(*b, gp_Pnt(0, 0, 0), gp_Pnt(10, 10, 10));
    b->setPlacement(Placement(translation(200, 100, 50))); // world box of b: (200,100,50)-(210,110,60)
    const TopoDS_Vertex v1 = vertex(10, 20, 5);
    const TopoDS_Vertex v2 = vertex(5, 5, 5); // world (205, 105, 55)

    Dimension x(v1, v2, a, b, gp_Vec(0, 0, 1), Dimension::DIMENSION_X);
    Handle(PrsDim_LengthDimension) dx = lengthOf(x);
    EXPECT_NEAR(dx->FirstPoint().Z(), 60, 1e-9);
    EXPECT_NEAR(dx->SecondPoint().Z(), 60, 1e-9);
    EXPECT_NEAR(dx->FirstPoint().X(), 205, 1e-9); // the larger x first
    EXPECT_NEAR(dx->SecondPoint().Y(), dx->FirstPoint().Y(), 1e-9);
    EXPECT_FLOAT_EQ(float(dx->GetValue()), 195.0f);
    EXPECT_TRUE(dx->DimensionAspect()->LineAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_RED)));

    Dimension y(v1, v2, a, b, gp_Vec(0, 0, 1), Dimension::DIMENSION_Y);
    Handle(PrsDim_LengthDimension) dy = lengthOf(y);
    EXPECT_NEAR(dy->FirstPoint().X(), 0, 1e-9);
    EXPECT_NEAR(dy->SecondPoint().X(), 0, 1e-9);
    EXPECT_LT(dy->FirstPoint().Y(), dy->SecondPoint().Y());
    EXPECT_TRUE(dy->DimensionAspect()->LineAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_GREEN)));

    // The higher vertex is passed first here, world z 55 against 5, yet the lower one must come
    // out as the first point: the order follows the coordinates and not the arguments.
    Dimension z(v2, v1, b, a, gp_Vec(0, 0, 1), Dimension::DIMENSION_Z);
    Handle(PrsDim_LengthDimension) dz = lengthOf(z);
    EXPECT_NEAR(dz->FirstPoint().X(), 210, 1e-9);
    EXPECT_NEAR(dz->SecondPoint().X(), 210, 1e-9);
    EXPECT_LT(dz->FirstPoint().Z(), dz->SecondPoint().Z());
    EXPECT_TRUE(dz->DimensionAspect()->LineAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLUE)));
    EXPECT_NE(dz->ZLayer(), Graphic3d_ZLayerId_TopOSD);

    // The direction is given with length 3 and must come back as a unit plane normal. Only the
    // straight dimension is expected in the topmost layer.
    Dimension straight(v1, v2, a, b, gp_Vec(0, 0, 3), Dimension::DIMENSION_DISTANCE);
    Handle(PrsDim_LengthDimension) ds = lengthOf(straight);
    EXPECT_EQ(ds->ZLayer(), Graphic3d_ZLayerId_TopOSD);
    EXPECT_TRUE(ds->GetPlane().Axis().Direction().IsEqual(gp::DZ(), 1e-9));
    EXPECT_TRUE(ds->DimensionAspect()->LineAspect()->Aspect()->Color().IsEqual(Quantity_Color(Quantity_NOC_BLACK)));
    EXPECT_EQ(ds->DimensionAspect()->TextAspect()->Aspect()->GetTextFontAspect(), Font_FontAspect_Bold);
}

TEST_F(DimensionTest, verticesOfOneTopLevelCompositionUseItsBoxAlone)
{
    auto top = composition();
    setBox(*top, gp_Pnt(-5, -5, -5), gp_Pnt(40, 40, 40));
    auto child = composition(10, 0, 0);
    child->setParentComposition(top);
    setBox(*child, gp_Pnt(0, 0, 0), gp_Pnt(1000, 1000, 1000)); // would widen the box if it were used
    Dimension z(vertex(0, 0, 0), vertex(0, 0, 30), top, child, gp_Vec(0, 0, 1), Dimension::DIMENSION_Z);
    EXPECT_NEAR(lengthOf(z)->FirstPoint().X(), 40, 1e-9);
    // With the arguments exchanged, the parent's box must still be the one used: its low x side is
    // -5, while the child's own box starts at 10 in the world.
    Dimension y(vertex(0, 0, 0), vertex(0, 30, 0), child, top, gp_Vec(0, 0, 1), Dimension::DIMENSION_Y);
    EXPECT_NEAR(lengthOf(y)->FirstPoint().X(), -5, 1e-9);
}

TEST_F(DimensionTest, verticesCarryThePlacementsAndCompareBySameVertices)
{
    auto moved = composition(10, 0, 0);
    const TopoDS_Vertex v1 = vertex(0, 0, 0);
    const TopoDS_Vertex v2 = vertex(0, 0, 5);
    TestDimension d(v1, v2, a, moved, gp_Vec(0, 0, 1), Dimension::DIMENSION_DISTANCE);
    EXPECT_NEAR(lengthOf(d)->SecondPoint().X(), 10, 1e-9);
    const Dimension copy(d);
    EXPECT_TRUE(d == copy);
    // The copy shares the drawn shape through the same handle, so no second shape is built.
    EXPECT_EQ(copy.shape(), d.shape());
    const Handle(AIS_InteractiveObject) before = d.shape();
    // Swapping changes what the dimension compares equal to, but leaves the drawn shape as the
    // same object.
    d.swapData();
    EXPECT_FALSE(d == copy);
    EXPECT_EQ(d.shape(), before);
    EXPECT_TRUE(d.getArrows().first.IsNull());
}
