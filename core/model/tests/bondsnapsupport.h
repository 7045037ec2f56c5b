#pragma once

// Bonds of every figure kind on real compositions for the snapping and constraint tests, and a probe
// that opens the class-wide snapping state and the pair operations.

#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/compositionbond.h"

#include "compositionshapes.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <gp_Pln.hxx>

namespace bondsnaptest {

using compositiontest::ShapedComposition;

/// A bond whose protected state and pair operations the tests may reach.
struct Probe : CompositionBond
{
    using CompositionBond::CompositionBond;

    using CompositionBond::internalCursorTranslation;
    using CompositionBond::internalSnappedBond;
    using CompositionBond::internalSnappedToBond;
    using CompositionBond::internalSummaryTranslation;
    using CompositionBond::internalTranslationOccured;
    using CompositionBond::planeSegmentEnd;
    using CompositionBond::planeSegmentStart;
    using CompositionBond::projectionPlane;
    using CompositionBond::projectionVec;
    using CompositionBond::shapeShapeDistance;
    using CompositionBond::snappedBond;
    using CompositionBond::snappedToBond;
    using CompositionBond::snapType;
    using CompositionBond::summaryTranslation;
    using CompositionBond::temporaryBondRelations;
    using CompositionBond::temporarySnappedPoints;
    using CompositionBond::temporarySnappedToPoints;
};

using ProbePtr = std::shared_ptr<Probe>;
using BondPtr = std::shared_ptr<CompositionBond>;

/// The snapping state as a fresh drag finds it: view along z, radius 2, nothing snapped or marked.
inline void resetSnapping(const gp_Vec& view = gp_Vec(0, 0, 1), float radius = 2.0f)
{
    CompositionBond::setProjectionVector(view);
    CompositionBond::setSnappingRadius(radius);
    CompositionBond::unmarkAllSnapped();
    Probe::snappedBond.reset();
    Probe::snappedToBond.reset();
    Probe::internalSnappedBond.reset();
    Probe::internalSnappedToBond.reset();
    Probe::internalCursorTranslation = gp_Vec(0, 0, 0);
    Probe::temporarySnappedPoints.clear();
    Probe::temporarySnappedToPoints.clear();
    Probe::temporaryBondRelations.clear();
}

/// Compositions made by the helpers below live until the test ends (bonds hold them weakly).
inline QList<std::shared_ptr<Composition>>& owners()
{
    static QList<std::shared_ptr<Composition>> list;
    return list;
}

/// A bond of the type "rail" that joins other "rail" bonds, on a composition of its own.
inline ProbePtr railBond(const std::shared_ptr<Figure>& figure, int maximum = 0)
{
    auto bond = std::make_shared<Probe>(figure);
    BondComplexType rail;
    rail.addType(QStringLiteral("rail"));
    bond->setBondComplexType(rail);
    bond->setConnectsWith({rail});
    bond->setMaxConnectionNumber(maximum);
    auto owner = ShapedComposition::make();
    owner->addCompositionBond(bond);
    owners().append(owner);
    return bond;
}

inline ProbePtr pointBond(const gp_Pnt& p)
{
    return railBond(std::make_shared<Point3>(p));
}

inline ProbePtr segmentBond(const gp_Pnt& a, const gp_Pnt& b)
{
    return railBond(std::make_shared<Segment>(a, b));
}

inline ProbePtr arcBond(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c)
{
    return railBond(std::make_shared<CircleArc>(a, b, c));
}

/// A plane bond: the square [x0, x0 + size] x [y0, y0 + size] in z = z0.
inline ProbePtr squareBond(double size = 10, double z0 = 0, double x0 = 0, double y0 = 0)
{
    BRepBuilderAPI_MakePolygon outline(gp_Pnt(x0, y0, z0), gp_Pnt(x0 + size, y0, z0), gp_Pnt(x0 + size, y0 + size, z0),
                                       gp_Pnt(x0, y0 + size, z0), true);
    return railBond(std::make_shared<FigureShape>(BRepBuilderAPI_MakeFace(outline.Wire()).Face()));
}

/// Silences the kernel, starts each test with a fresh snapping state and lets its compositions go.
class SnapTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        resetSnapping();
    }
    void TearDown() override
    {
        resetSnapping();
        owners().clear();
    }
};

inline std::shared_ptr<Composition> ownerOf(const BondPtr& bond)
{
    return bond->getParentComposition();
}

inline void expectNear(const gp_Pnt& actual, const gp_Pnt& expected, double tolerance = 1e-4)
{
    EXPECT_NEAR(actual.X(), expected.X(), tolerance);
    EXPECT_NEAR(actual.Y(), expected.Y(), tolerance);
    EXPECT_NEAR(actual.Z(), expected.Z(), tolerance);
}

inline void expectNear(const gp_Vec& actual, const gp_Vec& expected, double tolerance = 1e-4)
{
    expectNear(gp_Pnt(actual.XYZ()), gp_Pnt(expected.XYZ()), tolerance);
}

} // namespace bondsnaptest
