// The kernel's stored shape forms read from damaged bytes: counts beyond the data, indices outside
// their tables and codes outside their ranges are refused before the kernel reads them, and a read
// past the data ends the read.
#include "core/model/models/figures/shapebytes.h"

#include "core/model/models/figures/shapesetcheck.h"

#include "core/model/models/figures/figureshape.h"
#include "core/model/tests/modeltestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_Triangulation.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace modeltest;

namespace {

// Highest resident memory of the process so far, in kilobytes as Linux reports it. It never goes
// down, so the tests take it once before their work and compare the growth at the end.
long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// A meshed box fused with a cylinder: triangulations with UV nodes and polygons on them.
TopoDS_Shape meshedPart()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    // The cylinder of radius 3 starts in the middle of the box at z = 5 and ends at z = 25, so it
    // sticks out of the top face by 15 and the fused part has planar and cylindrical faces.
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5, 5, 5), gp::DZ()), 3, 20).Shape();
    TopoDS_Shape part = BRepAlgoAPI_Fuse(box, cylinder).Shape();
    // The constructor meshes at once and stores the triangulations in `part` itself. Without it
    // the written sets would hold no triangulations or polygons on them, and the tests that patch
    // the first entry of those sections would have nothing to damage.
    BRepMesh_IncrementalMesh(part, 0.5, false, 0.5, true);
    return part;
}

/// A compound of an edge with a 3D polygon and a face that has a triangulation with normals only.
TopoDS_Shape polygonAndNormals()
{
    TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    TColgp_Array1OfPnt nodes(1, 3);
    nodes(1) = gp_Pnt(0, 0, 0);
    nodes(2) = gp_Pnt(5, 0, 0);
    nodes(3) = gp_Pnt(10, 0, 0);
    // A straight edge is parametrised by length from its first point, so the parameters 0, 5 and
    // 10 are the distances of the three nodes.
    TColStd_Array1OfReal parameters(1, 3);
    parameters(1) = 0;
    parameters(2) = 5;
    parameters(3) = 10;
    BRep_Builder builder;
    builder.UpdateEdge(edge, new Poly_Polygon3D(nodes, parameters));

    // Three nodes and one triangle, without UV nodes but with normals, the opposite of what
    // meshing gives meshedPart. Kernel indices start at 1, in SetNode as well as in the triangle.
    Handle(Poly_Triangulation) mesh = new Poly_Triangulation(3, 1, false, true);
    mesh->SetNode(1, gp_Pnt(0, 0, 0));
    mesh->SetNode(2, gp_Pnt(1, 0, 0));
    mesh->SetNode(3, gp_Pnt(0, 1, 0));
    mesh->SetTriangle(1, Poly_Triangle(1, 2, 3));
    for (int i = 1; i <= 3; ++i)
        mesh->SetNormal(i, gp_Dir(0, 0, 1));
    TopoDS_Face face;
    // The face is made from the mesh alone and has no surface, so nothing but the stored
    // triangulation describes it.
    builder.MakeFace(face, mesh);

    TopoDS_Compound both;
    builder.MakeCompound(both);
    builder.Add(both, edge);
    builder.Add(both, face);
    return both;
}

/// Every kind of curve, 2D curve and surface the binary set stores, placed with simple and composed
/// locations, so that a walk over the set meets each record the kernel writes.
TopoDS_Shape everyGeometry()
{
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    auto add = [&](const TopoDS_Shape& shape) { builder.Add(all, shape); };

    // The primitives bring in conical, spherical and toroidal surfaces together with the lines and
    // circles that bound them.
    add(BRepPrimAPI_MakeCone(3, 1, 4).Shape());
    add(BRepPrimAPI_MakeSphere(2).Shape());
    add(BRepPrimAPI_MakeTorus(5, 1).Shape());

    TColgp_Array1OfPnt poles(1, 4);
    for (int i = 1; i <= 4; ++i)
        poles(i) = gp_Pnt(i, i % 2, 0);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    // A clamped cubic: the multiplicities must add up to poles + degree + 1, here 4 + 4 = 4 + 3 +
    // 1. The kernel's constructor throws if they don't match.
    TColStd_Array1OfInteger mults(1, 2);
    mults(1) = 4;
    mults(2) = 4;
    Handle(Geom_BSplineCurve) spline = new Geom_BSplineCurve(poles, knots, mults, 3);
    Handle(Geom_BezierCurve) bezier = new Geom_BezierCurve(poles);
    const gp_Ax2 axes = gp::XOY();
    add(BRepBuilderAPI_MakeEdge(new Geom_Ellipse(axes, 4, 2)).Edge());
    // Parabolas and hyperbolas have no ends of their own, so the edge is given the parameter range
    // from -1 to 1.
    add(BRepBuilderAPI_MakeEdge(new Geom_Parabola(axes, 1), -1, 1).Edge());
    add(BRepBuilderAPI_MakeEdge(new Geom_Hyperbola(axes, 3, 1), -1, 1).Edge());
    add(BRepBuilderAPI_MakeEdge(bezier).Edge());
    add(BRepBuilderAPI_MakeEdge(spline).Edge());
    add(BRepBuilderAPI_MakeEdge(new Geom_TrimmedCurve(new Geom_Circle(axes, 2), 0, 1)).Edge());
    add(BRepBuilderAPI_MakeEdge(new Geom_OffsetCurve(spline, 0.5, gp::DZ())).Edge());

    TColgp_Array2OfPnt net(1, 2, 1, 2);
    net(1, 1) = gp_Pnt(0, 0, 0);
    net(1, 2) = gp_Pnt(0, 1, 0);
    net(2, 1) = gp_Pnt(1, 0, 0);
    net(2, 2) = gp_Pnt(1, 1, 1);
    TColStd_Array2OfReal weights(1, 2, 1, 2);
    weights.Init(1.0);
    // One weight has to differ from the others: with equal weights the kernel treats the surface
    // as not rational, and no weights would be stored.
    weights(2, 2) = 2.0;
    TColStd_Array1OfReal surfaceKnots(1, 2);
    surfaceKnots(1) = 0;
    surfaceKnots(2) = 1;
    // Degree 1 with two poles in each direction: 2 + 2 = 2 + 1 + 1. The same knots and
    // multiplicities serve for U and V.
    TColStd_Array1OfInteger surfaceMults(1, 2);
    surfaceMults(1) = 2;
    surfaceMults(2) = 2;
    Handle(Geom_Plane) plane = new Geom_Plane(gp::XOY());
    // The axis of the revolution runs along X at y = -2, while the poles of the curve lie at y = 0
    // and y = 1, so the curve never touches the axis and the surface doesn't collapse to a point.
    const Handle(Geom_Surface) surfaces[] = {
        new Geom_BezierSurface(net, weights),
        new Geom_BSplineSurface(net, surfaceKnots, surfaceKnots, surfaceMults, surfaceMults, 1, 1),
        new Geom_SurfaceOfLinearExtrusion(spline, gp::DZ()),
        new Geom_SurfaceOfRevolution(bezier, gp_Ax1(gp_Pnt(0, -2, 0), gp::DX())),
        new Geom_RectangularTrimmedSurface(plane, 0.0, 1.0, 0.0, 1.0),
        new Geom_OffsetSurface(new Geom_CylindricalSurface(gp_Ax3(gp::XOY()), 2), 1),
    };
    // The patch from 0 to 0.5 lies inside the range of each of these surfaces, including the
    // splines and the trimmed plane that end at 1, and it bounds those that are infinite in V.
    for (const Handle(Geom_Surface) & surface : surfaces)
        add(BRepBuilderAPI_MakeFace(surface, 0, 0.5, 0, 0.5, 1e-7).Face());

    TColgp_Array1OfPnt2d poles2d(1, 3);
    poles2d(1) = gp_Pnt2d(0, 0);
    poles2d(2) = gp_Pnt2d(1, 2);
    poles2d(3) = gp_Pnt2d(2, 0);
    // Three poles of degree 2 need multiplicities adding up to 6, hence 3 + 3 over the same two
    // knots as the 3D spline.
    TColStd_Array1OfInteger mults2d(1, 2);
    mults2d(1) = 3;
    mults2d(2) = 3;
    Handle(Geom2d_BSplineCurve) spline2d = new Geom2d_BSplineCurve(poles2d, knots, mults2d, 2);
    const gp_Ax22d axes2d(gp_Pnt2d(0, 0), gp_Dir2d(1, 0), gp_Dir2d(0, 1));
    const Handle(Geom2d_Curve) curves2d[] = {
        new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)), 0, 1),
        new Geom2d_TrimmedCurve(new Geom2d_Circle(axes2d, 1), 0, 2),
        new Geom2d_TrimmedCurve(new Geom2d_Ellipse(axes2d, 2, 1), 0, 2),
        new Geom2d_TrimmedCurve(new Geom2d_Parabola(axes2d, 1), -1, 1),
        new Geom2d_TrimmedCurve(new Geom2d_Hyperbola(axes2d, 2, 1), -1, 1),
        new Geom2d_BezierCurve(poles2d),
        spline2d,
        new Geom2d_OffsetCurve(spline2d, 0.25),
    };
    // These edges get a curve in the parameter space of the plane and no 3D curve, which is what
    // puts the curves into the 2D curve section.
    for (const Handle(Geom2d_Curve) & curve : curves2d)
        add(BRepBuilderAPI_MakeEdge(curve, plane).Edge());

    // Simple and composed locations.
    gp_Trsf shift;
    shift.SetTranslation(gp_Vec(10, 0, 0));
    gp_Trsf turn;
    turn.SetRotation(gp::OZ(), 0.5);
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
    // The three placed boxes share one underlying shape and differ only in location: a single
    // shift, a turn applied after a shift, and a turn raised to the power 3 (1.5 radians in all).
    // The last two make the location table hold products and powers besides plain transformations.
    add(box.Moved(TopLoc_Location(shift)));
    add(box.Moved(TopLoc_Location(shift)).Moved(TopLoc_Location(turn)));
    add(box.Moved(TopLoc_Location(turn).Powered(3)));
    return all;
}

// The kernel's binary set of the shape in the given format. The options are set before Add and
// Write because they decide what is collected and written. The index that Add returns is dropped
// here; a caller that needs it has to build the set itself, as the fuzz input test does.
std::string binarySet(const TopoDS_Shape& shape, int format)
{
    BinTools_ShapeSet set;
    set.SetWithTriangles(true);
    set.SetWithNormals(true);
    set.SetFormatNb(format);
    set.Add(shape);
    std::ostringstream out;
    set.Write(out);
    return out.str();
}

// The kernel's text form of the shape, with triangles and normals requested as in binarySet.
std::string textForm(const TopoDS_Shape& shape, TopTools_FormatVersion version)
{
    std::ostringstream out;
    BRepTools::Write(shape, out, true, true, version);
    return out.str();
}

/// Position of the first entry of a section: the byte after "<key> <count>\n".
std::size_t firstEntry(const std::string& data, const std::string& key)
{
    // "Triangulations " is also the tail of "PolygonOnTriangulations ", so a hit with "PolygonOn"
    // in the nine characters before it is passed over. The test for at >= 9 comes first because
    // the position is unsigned and at - 9 would wrap.
    std::size_t at = data.find(key);
    while (at != std::string::npos && at >= 9 && data.compare(at - 9, 9, "PolygonOn") == 0)
        at = data.find(key, at + 1);
    EXPECT_NE(at, std::string::npos) << key;
    return data.find('\n', at) + 1;
}

// Overwrites four bytes with the value, lowest byte first: 0x08000000 becomes 00 00 00 08 and -5
// becomes FB FF FF FF. The length stays the same, so other offsets into the data remain valid. The
// shifts work on the unsigned value to be well defined for negative numbers.
void patchInt32(std::string& data, std::size_t at, qint32 value)
{
    const quint32 v = quint32(value);
    const char bytes[4] = {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
    data.replace(at, 4, bytes, 4);
}

/// Replaces the token that starts `skip` tokens after `at` by `value`.
void patchToken(std::string& data, std::size_t at, int skip, const std::string& value)
{
    auto space = [](char c) { return c == ' ' || c == '\n'; };
    // Each round moves to the start of a token, and each but the last also steps over it. With "2
    // 50 96" and a skip of 1, it passes "2" and stops at "50". The loops don't look for the end of
    // the string, so the token must exist and be followed by a space or line feed.
    for (int i = 0; i <= skip; ++i) {
        while (space(data[at]))
            ++at;
        if (i < skip)
            while (!space(data[at]))
                ++at;
    }
    std::size_t end = at;
    while (!space(data[end]))
        ++end;
    // The new value may be longer or shorter than the old one, so positions behind it that were
    // found earlier no longer hold.
    data.replace(at, end - at, value);
}

class ShapeBytesTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, and again in the child of the death test,
    // which starts the program anew.
    static void SetUpTestSuite() { silenceKernel(); }
};

} // namespace

TEST_F(ShapeBytesTest, everyStoredFormReadsWhole)
{
    const TopoDS_Shape part = meshedPart();
    const TopoDS_Shape extras = polygonAndNormals();
    const TopoDS_Shape geometry = everyGeometry();
    // Four formats of three shapes make twelve sets. The check has to find no fault in them, or it
    // would refuse sound files before the kernel ever saw them.
    for (int format = 1; format <= 4; ++format) {
        for (const TopoDS_Shape& shape : {part, extras, geometry}) {
            const std::string data = binarySet(shape, format);
            EXPECT_EQ(ShapeSetCheck::fault(data.data(), data.size()), std::string()) << format;
            const ShapeBytes::Contents read = ShapeBytes::readBinarySet(data.data(), data.size(), -1);
            ASSERT_TRUE(read.readable) << format << " " << read.failure;
            EXPECT_EQ(countOf(read.shape, TopAbs_FACE), countOf(shape, TopAbs_FACE)) << format;
            EXPECT_EQ(countOf(read.shape, TopAbs_EDGE), countOf(shape, TopAbs_EDGE)) << format;
        }
    }
    // Counts of faces and edges wouldn't notice geometry that moved or changed size, so the volume
    // is compared too: 1000 for the box plus π · 9 · 15 for the free part of the cylinder, about
    // 1424.1.
    EXPECT_NEAR(volumeOf(ShapeBytes::readBinarySet(binarySet(part, 4).data(), binarySet(part, 4).size(), -1).shape),
                volumeOf(part), 1e-6);

    for (TopTools_FormatVersion version :
         {TopTools_FormatVersion_VERSION_1, TopTools_FormatVersion_VERSION_2, TopTools_FormatVersion_VERSION_3}) {
        for (const TopoDS_Shape& shape : {part, extras}) {
            const std::string text = textForm(shape, version);
            // The mesh count check for text must accept sound data in each version, as the check
            // for binary sets does above.
            EXPECT_TRUE(ShapeBytes::textMeshCountsFit(text.data(), text.size())) << version;
            const ShapeBytes::Contents read = ShapeBytes::readText(text.data(), text.size());
            ASSERT_TRUE(read.readable) << version << " " << read.failure;
            EXPECT_EQ(countOf(read.shape, TopAbs_FACE), countOf(shape, TopAbs_FACE)) << version;
        }
    }
}

TEST_F(ShapeBytesTest, meshCountsBeyondTheDataAreRefusedBeforeAllocating)
{
    // Taken before the sets are built, so the limit at the end covers building them as well as the
    // damaged reads.
    const long before = peakKilobytes();
    const std::string part = binarySet(meshedPart(), 4);
    const std::string extras = binarySet(polygonAndNormals(), 4);
    struct Case
    {
        const char* name;
        const std::string* data;
        const char* key;
        // A triangulation entry starts with its node count, and the triangle count follows at byte
        // 4. A polygon on a triangulation also starts with its node count, but there byte 4 is the
        // first node index.
        int offset; // of the count inside the first entry
        qint32 value;
    };
    // The values cover different reasons to refuse. 0x08000000 nodes of three doubles would need 3
    // GiB, although the count is a valid positive number. A node count of 3 fits the data easily,
    // so the refusal has to come from what is read after it. 0x10000 is a node index far above
    // what this coarse mesh has.
    const Case cases[] = {
        {"triangulation nodes", &part, "Triangulations ", 0, 0x7FFFFFFF},
        {"triangulation nodes, 3 GB", &part, "Triangulations ", 0, 0x08000000},
        {"triangulation triangles", &part, "Triangulations ", 4, 0x7FFFFFFF},
        {"negative triangles", &part, "Triangulations ", 4, -1},
        {"a triangle node beyond the nodes", &part, "Triangulations ", 0, 3},
        {"polygon on triangulation nodes", &part, "PolygonOnTriangulations ", 0, 0x40000000},
        {"negative polygon nodes", &part, "PolygonOnTriangulations ", 0, -5},
        {"a polygon node of no triangulation", &part, "PolygonOnTriangulations ", 4, 0x10000},
        {"3D polygon nodes", &extras, "Polygon3D ", 0, 0x10000000},
        {"triangulation with normals", &extras, "Triangulations ", 0, 0x01000000},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that one damage doesn't hide behind another.
        std::string data = *c.data;
        patchInt32(data, firstEntry(data, c.key) + std::size_t(c.offset), c.value);
        EXPECT_NE(ShapeSetCheck::fault(data.data(), data.size()), std::string()) << c.name;
        const ShapeBytes::Contents read = ShapeBytes::readBinarySet(data.data(), data.size(), 1);
        EXPECT_FALSE(read.readable) << c.name;
        EXPECT_TRUE(read.shape.IsNull()) << c.name;
    }
    // A section count beyond the data.
    std::string data = part;
    const std::size_t at = data.find("Triangulations ") + std::strlen("Triangulations ");
    // Section counts are decimal text, unlike the counts inside the entries, so the digits up to
    // the line feed are replaced and the data may change length.
    data.replace(at, data.find('\n', at) - at, "2000000000");
    EXPECT_FALSE(ShapeBytes::readBinarySet(data.data(), data.size(), 1).readable);
    // The base figure is 256 MiB, a small part of the 3 GiB that the second case would take if its
    // nodes were allocated.
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

namespace {

/// A damaged set made from a sound one, and what the check must say about it.
struct Fault
{
    std::string name;
    std::string data;
};

/// Replaces the head line of a section ("<key> <count>" and its end) by `head`.
std::string withHead(std::string data, const std::string& key, const std::string& head)
{
    std::size_t at = data.find(key);
    while (at != std::string::npos && at >= 9 && data.compare(at - 9, 9, "PolygonOn") == 0)
        at = data.find(key, at + 1);
    // The line feed is removed along with the count, so `head` has to bring its own ending. That
    // lets a caller leave it out or put another character in its place.
    const std::size_t end = data.find('\n', at) + 1;
    return data.replace(at, end - at, head);
}

/// The faults that fuzzing the model reader found, each made again from a sound set.
std::vector<Fault> fuzzedFaults()
{
    std::vector<Fault> faults;
    const std::string part = binarySet(meshedPart(), 4);

    // The count is read as a number and any one character after it is dropped: "6=" then "====" as
    // the first polygon's node count (1027423549 nodes).
    faults.push_back(
        {"a count followed by '='", withHead(part, "PolygonOnTriangulations ", "PolygonOnTriangulations 6=====")});
    // The same with a NUL after the count and a first polygon of 2^30 nodes.
    {
        std::string data = part;
        const std::size_t at = data.find("PolygonOnTriangulations ");
        data[data.find('\n', at)] = '\0';
        // The head line is text, so the first NUL after its start is the one just written, and the
        // entry begins right behind it. firstEntry can't find this place, since it looks for a
        // line feed.
        patchInt32(data, data.find('\0', at) + 1, 0x40000000);
        faults.push_back({"a count followed by NUL", data});
    }
    // A curve set that claims 10^9 curves, and a B-spline curve of 10^9 poles.
    faults.push_back({"10^9 curves", withHead(part, "Curves ", "Curves 1000000000\n")});
    {
        TColgp_Array1OfPnt poles(1, 4);
        for (int i = 1; i <= 4; ++i)
            poles(i) = gp_Pnt(i, i % 2, 0);
        TColStd_Array1OfReal knots(1, 2);
        knots(1) = 0;
        knots(2) = 1;
        TColStd_Array1OfInteger mults(1, 2);
        mults(1) = 4;
        mults(2) = 4;
        // The set holds a single edge, so its B-spline is the first entry of the curve section.
        // The pole count stands at offset 5: one byte each for type, rational and periodic, and
        // two for the degree.
        std::string data = binarySet(BRepBuilderAPI_MakeEdge(new Geom_BSplineCurve(poles, knots, mults, 3)).Edge(), 4);
        // type, rational, periodic, degree, then the pole count
        patchInt32(data, firstEntry(data, "Curves ") + 5, 1000000000);
        faults.push_back({"a B-spline of 10^9 poles", data});
    }
    // The solid's one sub-shape (the set ends with orientation, index, location, '*') turned by 7.
    const std::string box = binarySet(BRepPrimAPI_MakeBox(10, 20, 30).Shape(), 4);
    {
        std::string data = box;
        // The last ten bytes are one for the orientation, four for the index, four for the
        // location and one for '*', which gives the offsets 10, 9 and 5 from the end used here and
        // below. The kernel has four orientations, numbered 0 to 3.
        data[data.size() - 10] = 7;
        faults.push_back({"an orientation of 7", data});
    }
    {
        std::string data = box;
        patchInt32(data, data.size() - 9, 0);
        faults.push_back({"a sub-shape read after its shape", data});
    }
    {
        std::string data = box;
        // The box was never moved, so a location index of 99 is far outside its table.
        patchInt32(data, data.size() - 5, 99);
        faults.push_back({"a location index beyond the table", data});
    }
    {
        std::string data = box;
        // The section name becomes "XShapes ", so the reader finds no head where the shapes should
        // begin.
        data[data.find("TShapes ")] = 'X';
        faults.push_back({"no shape table", data});
    }
    faults.push_back({"a section name beyond the kernel's buffer",
                      withHead(box, "Surfaces ", "Surfaces" + std::string(300, 'x') + " 1\n")});
    return faults;
}

} // namespace

// Each fault is refused by the check, before the kernel reads anything, in a child whose address
// space is capped: a read that allocated for the damaged counts would fail there.
TEST_F(ShapeBytesTest, faultsFoundByFuzzingAreRefusedInBoundedMemory)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The statement runs in a child process, so the cap on the address space doesn't touch the
    // other tests. The child exits with 0 if all faults were refused, 1 if one was not, and 3 if
    // the cap could not be set, so a missing cap can't pass as success.
    EXPECT_EXIT(
        {
            if (!capAddressSpace(512 * 1024))
                std::_Exit(3);
            int unrefused = 0;
            for (const Fault& fault : fuzzedFaults()) {
                const std::string why = ShapeSetCheck::fault(fault.data.data(), fault.data.size());
                const ShapeBytes::Contents read = ShapeBytes::readBinarySet(fault.data.data(), fault.data.size(), -1);
                // The failure given by the reader must be the very text of the check. A different
                // text would mean that the set got past the check and failed later.
                if (why.empty() || read.readable || !read.shape.IsNull() || read.failure != why) {
                    std::fprintf(stderr, "not refused: %s\n", fault.name.c_str());
                    // The loop goes on after a miss, so one run names each fault that got through.
                    ++unrefused;
                }
            }
            std::_Exit(unrefused == 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// With MODEL_FUZZ_SEEDS naming a folder, the faults and sound sets of every kind of geometry are
// written there as inputs of model_fuzz (a first byte choosing the current model form, then a model
// block holding the set), so that the fuzz build starts from them.
TEST_F(ShapeBytesTest, faultsFoundByFuzzingAsModelFuzzInputs)
{
    const QString folder = qEnvironmentVariable("MODEL_FUZZ_SEEDS");
    if (folder.isEmpty())
        GTEST_SKIP() << "MODEL_FUZZ_SEEDS is not set";
    // ASSERT_TRUE returns from the lambda only: a file that can't be opened is recorded as a
    // failure and the remaining files are still written.
    auto write = [&folder](const QString& name, const std::string& data, int index) {
        const QByteArray set(data.data(), int(data.size()));
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1, '\0') + modelBlock(index, set.size(), set));
    };
    // Numbering starts at 1 in each group, giving fault-1 to fault-9 and sound-1 to sound-12
    // (three shapes in four formats). The numbers follow the order of fuzzedFaults, so inserting a
    // fault there renames those after it.
    int n = 0;
    for (const Fault& fault : fuzzedFaults())
        write(QStringLiteral("fault-%1").arg(++n), fault.data, 1);
    n = 0;
    for (const TopoDS_Shape& shape : {meshedPart(), polygonAndNormals(), everyGeometry()}) {
        for (int format = 1; format <= 4; ++format) {
            BinTools_ShapeSet set;
            set.SetWithTriangles(true);
            set.SetFormatNb(format);
            // The index of the shape in the set goes into the model block, which is why binarySet
            // isn't used here.
            const int index = set.Add(shape);
            std::ostringstream out;
            set.Write(out);
            write(QStringLiteral("sound-%1").arg(++n), out.str(), index);
        }
    }
}

// The kernel takes any one character after a section count, so a sound set whose head lines end
// with NUL in place of the line feed is read whole.
TEST_F(ShapeBytesTest, anyCharacterMayEndASectionCount)
{
    std::string data = binarySet(meshedPart(), 4);
    for (const char* key : {"Locations ", "Curve2ds ", "Curves ", "Polygon3D ", "PolygonOnTriangulations ", "Surfaces ",
                            "Triangulations ", "TShapes "}) {
        // The loop has no test for a missing key, so it relies on each of the eight heads being
        // written, even for a section with no entries.
        std::size_t at = data.find(key);
        while (at >= 9 && data.compare(at - 9, 9, "PolygonOn") == 0)
            at = data.find(key, at + 1);
        data[data.find('\n', at)] = '\0';
    }
    EXPECT_EQ(ShapeSetCheck::fault(data.data(), data.size()), std::string());
    const ShapeBytes::Contents read = ShapeBytes::readBinarySet(data.data(), data.size(), -1);
    ASSERT_TRUE(read.readable) << read.failure;
    EXPECT_EQ(countOf(read.shape, TopAbs_FACE), countOf(meshedPart(), TopAbs_FACE));
}

TEST_F(ShapeBytesTest, damagedTextEndsTheReadWithoutLooping)
{
    // The peak is taken first here too, so the final limit covers the damaged reads and the cut
    // ones.
    const long before = peakKilobytes();
    const std::string text = textForm(meshedPart(), TopTools_FormatVersion_VERSION_3);
    struct Case
    {
        const char* name;
        const char* key; // line whose tokens are patched
        // 0 is the count of the section itself; 1 and 2 are the first two numbers of its first
        // entry, which for a triangulation are its nodes and its triangles.
        int skip;        // tokens after the key
        const char* value;
    };
    // The keys begin with a line feed, so "\nTriangulations " can't match inside
    // "PolygonOnTriangulations " and a plain search is enough.
    const Case cases[] = {
        {"triangulation count", "\nTriangulations ", 0, "2000000000"},
        {"triangulation nodes", "\nTriangulations ", 1, "1500000000"},
        {"triangulation triangles", "\nTriangulations ", 2, "1500000000"},
        {"polygon nodes", "\nPolygonOnTriangulations ", 1, "900000000"},
        {"curve count", "\nCurves ", 0, "2000000000"},
        {"2D curve count", "\nCurve2ds ", 0, "2000000000"},
        {"surface count", "\nSurfaces ", 0, "2000000000"},
        {"shape count", "\nTShapes ", 0, "2000000000"},
        {"location count", "\nLocations ", 0, "2000000000"},
        {"a letter for a count", "\nTShapes ", 0, "x"},
    };
    for (const Case& c : cases) {
        std::string data = text;
        const std::size_t at = data.find(c.key);
        ASSERT_NE(at, std::string::npos) << c.name;
        patchToken(data, at + std::strlen(c.key), c.skip, c.value);
        const ShapeBytes::Contents read = ShapeBytes::readText(data.data(), data.size());
        // Looser than for binary sets: the text may still count as readable with some of its
        // content gone, but it must not produce a shape with faces.
        EXPECT_FALSE(read.readable && !read.shape.IsNull() && countOf(read.shape, TopAbs_FACE) > 0) << c.name;
    }
    // Cut anywhere: the reader stops at the end of the data.
    for (std::size_t length : {text.size() / 8, text.size() / 3, text.size() / 2, text.size() - 20}) {
        // The whole text stays in memory behind the cut, so the read fails only if the reader
        // keeps to the length it was given.
        const ShapeBytes::Contents read = ShapeBytes::readText(text.data(), length);
        EXPECT_FALSE(read.readable) << length;
    }
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(ShapeBytesTest, damagedSetsTakeTheReadersFailurePaths)
{
    WarningCatcher warnings;
    const TopoDS_Shape part = meshedPart();
    int index = 0;
    QByteArray set = shapeSetBytes(part, 0, &index);
    // Built with an explicit size because the set is binary and contains NUL bytes, at which a
    // plain conversion would stop.
    std::string patched(set.constData(), std::size_t(set.size()));
    // Only the count changes and not the size, so the byte counts written around the set below
    // remain true and the damage lies within the set alone.
    patchInt32(patched, firstEntry(patched, "Triangulations "), 0x7FFFFFFF);
    const QByteArray damaged(patched.data(), int(patched.size()));

    // A model: the invalid-model path (warning, no shape).
    auto model = deserialized(modelBlock(index, damaged.size(), damaged), 102);
    EXPECT_TRUE(model->getOriginalTopoShape().IsNull());
    // A damaged model is reported with exactly one warning and no exception, whereas the shape
    // figures below throw.
    EXPECT_EQ(warnings.titles.size(), 1);

    // A shape figure: a read error.
    auto figureBlock = [](int id, const QByteArray& bytes) {
        QByteArray body;
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(12);
        // The stored byte count is written by hand because writeRawData adds no length of its own.
        out << qint32(id) << qint32(1) << qint32(bytes.size());
        out.writeRawData(bytes.constData(), bytes.size());
        // This call takes a byte array and two numbers, so it is not the function above that
        // replaces the head of a section.
        return withHead(body, 101, 101);
    };
    QByteArray block = figureBlock(7, damaged);
    QDataStream in(&block, QIODevice::ReadOnly);
    FigureShape figure;
    EXPECT_THROW(figure.deserialize(in, 101), BaseException);

    // A shape figure of data from before blocks with damaged text.
    std::string text = textForm(part, TopTools_FormatVersion_VERSION_1);
    // "\nTShapes " is nine characters long, so the search for the token starts right behind it, at
    // the shape count.
    patchToken(text, text.find("\nTShapes ") + 9, 0, "2000000000");
    QByteArray legacy;
    {
        QDataStream out(&legacy, QIODevice::WriteOnly);
        out.setVersion(12);
        // The old form has no head and no shape index, just the id, the length and the text. The
        // length is taken after the patch, so it matches the longer text.
        out << qint32(7) << qint32(text.size());
        out.writeRawData(text.data(), int(text.size()));
    }
    QDataStream legacyIn(&legacy, QIODevice::ReadOnly);
    FigureShape old;
    // Version 99 makes the figure read the old form, and damaged text has to end in the same
    // exception type as a damaged set.
    EXPECT_THROW(old.deserialize(legacyIn, 99), BaseException);
}
