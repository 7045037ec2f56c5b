// The entity, table, header and object records as filled from a file's groups.
#include "dxf_testsupport.h"

#include "io/dxf/dxfreader.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dxftest;

namespace {

using Groups = std::vector<std::pair<int, QByteArray>>;

// Wraps the body in an ENTITIES section with its ENDSEC and EOF, so a test lists just the entity
// groups. The outcome is checked with EXPECT because the function returns a value, which an ASSERT
// would not allow; after a failed read the recorder is therefore still handed back, holding
// whatever arrived.
std::shared_ptr<Recorder> readEntities(const Groups& body, bool applyExtrusion = false)
{
    Groups all{{0, "SECTION"}, {2, "ENTITIES"}};
    all.insert(all.end(), body.begin(), body.end());
    all.push_back({0, "ENDSEC"});
    all.push_back({0, "EOF"});
    const ReadResult result = readBytes(ascii(all), applyExtrusion);
    EXPECT_TRUE(result.ok) << result.error.toStdString();
    return result.recorder;
}

// Seventeen significant digits let a double survive the trip through text unchanged. The 1/64 test
// depends on this, as its two inputs differ in the last bit.
QByteArray number(double value)
{
    return QByteArray::number(value, 'g', 17);
}

} // namespace

TEST(DxfRecords, lineTakesItsGroupsAndKeepsDefinedDefaults)
{
    // The second digit of the code picks the point and the first digit the axis: 10, 20, 30 give
    // the start and 11, 21, 31 the end. The distinct values 1 to 6 would expose any swap.
    const auto r =
        readEntities({{0, "LINE"}, {8, "Frame"}, {10, "1"}, {20, "2"}, {30, "3"}, {11, "4"}, {21, "5"}, {31, "6"}});
    const DxfLine& line = r->lines.at(0);
    EXPECT_EQ(line.layer, "Frame");
    EXPECT_EQ(line.point, DxfCoord(1, 2, 3));
    EXPECT_EQ(line.secondPoint, DxfCoord(4, 5, 6));
    // No group in the input sets the values from here down, so they must come from the record's
    // own defaults.
    EXPECT_EQ(line.lineType, "BYLAYER");
    EXPECT_EQ(line.color, 256);
    EXPECT_EQ(line.lineWeight, -1);
    EXPECT_EQ(line.lineTypeScale, 1.0);
    EXPECT_TRUE(line.visible);
    EXPECT_EQ(line.space, 0);
    EXPECT_EQ(line.color24, -1);
    EXPECT_FALSE(line.hasExtrusion);

    // Fields a file leaves out start from fixed values, not from whatever memory held.
    const auto bare = readEntities({{0, "CIRCLE"}, {0, "ARC"}, {0, "ELLIPSE"}, {0, "TEXT"}});
    // Each of these entities is its 0 group alone, and the next 0 group closes it. A record still
    // has to be delivered for every one, including the last, which ENDSEC closes.
    EXPECT_EQ(bare->circles.at(0).radius, 0);
    EXPECT_EQ(bare->circles.at(0).point, DxfCoord(0, 0, 0));
    EXPECT_EQ(bare->arcs.at(0).startAngle, 0);
    EXPECT_EQ(bare->ellipses.at(0).ratio, 0);
    EXPECT_EQ(bare->texts.at(0).height, 0);
}

TEST(DxfRecords, visibilityAndFaceFlags)
{
    const auto r =
        readEntities({{0, "POINT"}, {60, "1"}, {0, "POINT"}, {60, "0"}, {0, "3DFACE"}, {10, "1.5"}, {70, "5"}});
    // Group 60 has the opposite sense to the field: 1 hides the entity, 0 shows it.
    EXPECT_FALSE(r->points.at(0).visible);
    EXPECT_TRUE(r->points.at(1).visible);
    // The edge flags are kept as the raw bit mask: 5 is 1 + 4, the first and third edges.
    EXPECT_EQ(r->faces.at(0).edgeFlags, 5);
    EXPECT_EQ(r->faces.at(0).entityType, DxfEntity::E3DFACE);
}

TEST(DxfRecords, mtextJoinsItsPiecesInFileOrder)
{
    // Long text is split over 3 groups and finished by a 1 group. The pieces are joined with
    // nothing between them, so the blanks seen in the result are those at the ends of "first " and
    // "second ".
    const auto r = readEntities({{0, "MTEXT"}, {3, "first "}, {3, "second "}, {1, "last"}, {50, "30"}});
    EXPECT_EQ(r->mtexts.at(0).text, "first second last");
    EXPECT_EQ(r->mtexts.at(0).angle, 30); // no x-axis direction: the angle of group 50 stays
    EXPECT_EQ(r->mtexts.at(0).verticalAlignment, 2);
}

TEST(DxfRecords, mtextAngleFollowsTheXAxisDirection)
{
    // Each case is the x and y of the direction, then the expected angle in degrees. The results
    // follow atan(y / x): (1, 1) gives 45 and (-1, 1) gives -45. With x at zero the sign of y
    // decides instead: 90 for a positive y, otherwise 270, which is also where (0, 0) ends. An x
    // of 1e-13 must count as zero too, since dividing by it would miss 90 by about 5.7e-12, more
    // than the tolerance allows.
    const std::vector<std::tuple<double, double, double>> cases = {{0, 2, 90}, {0, -2, 270}, {0, 0, 270},
                                                                   {1, 1, 45}, {-1, 1, -45}, {1e-13, 1, 90}};
    for (const auto& c : cases) {
        const auto r =
            readEntities({{0, "MTEXT"}, {11, number(std::get<0>(c))}, {21, number(std::get<1>(c))}, {1, "x"}});
        EXPECT_NEAR(r->mtexts.at(0).angle, std::get<2>(c), 1e-12) << std::get<0>(c) << "," << std::get<1>(c);
    }
}

TEST(DxfRecords, lightWeightPolylineVertices)
{
    // The 20 and 42 ahead of the first 10 belong to no vertex and must be dropped. After that each
    // 10 starts a vertex, and a 20 or 42 goes to the latest one.
    const auto r = readEntities({{0, "LWPOLYLINE"},
                                 {20, "9"},
                                 {42, "9"},
                                 {90, "3"},
                                 {70, "1"},
                                 {43, "0.5"},
                                 {10, "0"},
                                 {20, "0"},
                                 {10, "1"},
                                 {20, "0"},
                                 {42, "1"},
                                 {10, "1"},
                                 {20, "1"}});
    const DxfLWPolyline& polyline = r->lwPolylines.at(0);
    // This is the count announced by group 90; the size check below covers the vertices really
    // collected.
    EXPECT_EQ(polyline.vertexCount, 3);
    EXPECT_EQ(polyline.flags, 1);
    EXPECT_EQ(polyline.width, 0.5);
    ASSERT_EQ(polyline.vertices.size(), 3u);
    EXPECT_EQ(polyline.vertices[0].y, 0);
    // Neither the early 9 nor a neighbour's bulge may leak in: the only bulge, 1, follows the
    // second 10 and so belongs to vertex 1 alone.
    EXPECT_EQ(polyline.vertices[0].bulge, 0);
    EXPECT_EQ(polyline.vertices[1].bulge, 1);
    EXPECT_EQ(polyline.vertices[2].bulge, 0);
    EXPECT_EQ(polyline.vertices[2].y, 1);
}

TEST(DxfRecords, extrusionMovesCirclesToWorldCoordinatesWhenSwitchedOn)
{
    // For the normal (0, 0, -1) the arbitrary axis rule gives X = (0, 1, 0) x N = (-1, 0, 0) and Y
    // = N x X = (0, 1, 0). The centre (2, 3, 0) thus becomes (-2, 3, 0): x is mirrored and y
    // stays.
    const Groups mirrored = {{0, "CIRCLE"}, {10, "2"},  {20, "3"},  {30, "0"},
                             {40, "1"},     {210, "0"}, {220, "0"}, {230, "-1"}};
    EXPECT_EQ(readEntities(mirrored, true)->circles.at(0).point, DxfCoord(-2, 3, 0));
    EXPECT_EQ(readEntities(mirrored, false)->circles.at(0).point, DxfCoord(2, 3, 0));
    // A normal of +Z yields the world axes themselves, so switching the transform on changes
    // nothing.
    EXPECT_EQ(readEntities({{0, "CIRCLE"}, {10, "2"}, {20, "3"}, {210, "0"}, {220, "0"}, {230, "1"}}, true)
                  ->circles.at(0)
                  .point,
              DxfCoord(2, 3, 0));
    // Without any 210 groups the normal must act as +Z; a zero normal would have no direction to
    // build axes from.
    EXPECT_EQ(readEntities({{0, "ARC"}, {10, "2"}, {20, "3"}}, true)->arcs.at(0).point, DxfCoord(2, 3, 0));

    // Light-weight polyline vertices move too; the elevation goes along the normal.
    const auto polyline =
        readEntities({{0, "LWPOLYLINE"}, {38, "5"}, {10, "1"}, {20, "2"}, {210, "0"}, {220, "0"}, {230, "-1"}}, true);
    EXPECT_EQ(polyline->lwPolylines.at(0).vertices.at(0).x, -1);
    EXPECT_EQ(polyline->lwPolylines.at(0).vertices.at(0).y, 2);
    // The elevation is a distance along the normal, not a world z, so it stays 5 although the
    // normal points down.
    EXPECT_EQ(polyline->lwPolylines.at(0).elevation, 5);
    const auto solid = readEntities(
        {{0, "SOLID"}, {10, "1"}, {11, "2"}, {12, "3"}, {13, "4"}, {210, "0"}, {220, "0"}, {230, "-1"}}, true);
    // The last of the four corners is checked, which shows that the transform does not stop at the
    // first points. The y and z groups are left out and count as 0.
    EXPECT_EQ(solid->solids.at(0).fourthPoint, DxfCoord(-4, 0, 0));
}

TEST(DxfRecords, arbitraryAxisSwitchesRuleAtOneSixtyFourth)
{
    // A unit point (1, 0, 0) in the object system lands on the computed x axis.
    const auto axisOf = [](double nx, double ny, double nz) {
        // The point (1, 0, 0) maps to 1 * X + 0 * Y + 0 * Z, so the circle's centre is the x axis
        // itself and can be compared directly.
        const auto r = readEntities(
            {{0, "CIRCLE"}, {10, "1"}, {20, "0"}, {30, "0"}, {210, number(nx)}, {220, number(ny)}, {230, number(nz)}},
            true);
        return r->circles.at(0).point;
    };
    // 1/64 is a power of two and exact in binary, so the input can sit precisely on the limit. The
    // normal is not of unit length here: the limit has to be tested on the components as read,
    // because scaling (1/64, 1/64, 1) to length 1 first would push both just under it and select
    // the other rule.
    const double edge = 1.0 / 64.0;
    // Exactly 1/64: the world Z axis rule, X = (-Ny, Nx, 0) normalised.
    const DxfCoord atEdge = axisOf(edge, edge, 1);
    // Z x N = (-1/64, 1/64, 0), and dividing by its length leaves -sqrt(1/2) and sqrt(1/2).
    EXPECT_NEAR(atEdge.x, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(atEdge.y, std::sqrt(0.5), 1e-12);
    EXPECT_EQ(atEdge.z, 0);
    // Just below: the world Y axis rule, X = (Nz, 0, -Nx) normalised.
    const double below = std::nextafter(edge, 0.0);
    const DxfCoord under = axisOf(below, below, 1);
    const double length = std::sqrt(1 + below * below);
    EXPECT_NEAR(under.x, 1 / length, 1e-12);
    EXPECT_EQ(under.y, 0);
    EXPECT_NEAR(under.z, -below / length, 1e-12);
}

TEST(DxfRecords, hatchLoopsAndEdges)
{
    // The meaning of a code depends on where it stands. In the polyline loop (92 = 2) group 72 is
    // the bulge flag, 73 the closed flag and 93 the vertex count; in the other loops 93 counts
    // edges and 72 names the edge type: 1 line, 2 arc, 4 spline. Likewise 10 and 20 are first the
    // elevation point, then loop geometry, and after 98 the seed points.
    const auto r =
        readEntities({{0, "HATCH"}, {10, "7"}, {20, "8"}, {30, "2"},   {2, "SOLID"}, {70, "1"}, {91, "3"}, {92, "2"},
                      {72, "0"},    {73, "1"}, {93, "4"}, {10, "0"},   {20, "0"},    {10, "1"}, {20, "0"}, {10, "1"},
                      {20, "1"},    {10, "0"}, {20, "1"}, {97, "0"},   {92, "1"},    {93, "2"}, {72, "1"}, {10, "0"},
                      {20, "0"},    {11, "1"}, {21, "0"}, {72, "2"},   {10, "1"},    {20, "1"}, {40, "1"}, {50, "0"},
                      {51, "90"},   {73, "0"}, {97, "1"}, {330, "9F"}, {92, "1"},    {93, "1"}, {72, "4"}, {94, "3"},
                      {40, "0"},    {10, "5"}, {20, "5"}, {75, "1"},   {76, "1"},    {98, "1"}, {10, "3"}, {20, "3"}});
    const DxfHatch& hatch = r->hatches.at(0);
    // Only the z of the elevation point is kept: 7 and 8 are dropped. Neither the loop coordinates
    // nor the seed point (3, 3) may overwrite it later.
    EXPECT_EQ(hatch.point, DxfCoord(0, 0, 2));
    EXPECT_EQ(hatch.patternName, "SOLID");
    EXPECT_EQ(hatch.loopCount, 3);
    EXPECT_EQ(hatch.parentHandle, ""); // 330 after a loop names a source object, not the owner
    ASSERT_EQ(hatch.loops.size(), 3u);
    const auto& polylineLoop = *hatch.loops[0];
    // A polyline boundary is stored as a single edge that holds all its vertices, so users of a
    // loop have to check the edge's real type.
    ASSERT_EQ(polylineLoop.edges.size(), 1u);
    const auto polyline = dynamic_cast<const DxfLWPolyline*>(polylineLoop.edges[0].get());
    ASSERT_TRUE(polyline);
    EXPECT_EQ(polyline->vertices.size(), 4u);
    EXPECT_EQ(polyline->vertexCount, 4);
    // Taken from the closed flag in group 73 of the loop, not from group 70 of the hatch, which is
    // also 1 here.
    EXPECT_EQ(polyline->flags, 1);
    const auto& edgeLoop = *hatch.loops[1];
    EXPECT_EQ(edgeLoop.edgeCount, 2);
    ASSERT_EQ(edgeLoop.edges.size(), 2u);
    const auto line = dynamic_cast<const DxfLine*>(edgeLoop.edges[0].get());
    ASSERT_TRUE(line);
    EXPECT_EQ(line->secondPoint, DxfCoord(1, 0, 0));
    const auto arc = dynamic_cast<const DxfArc*>(edgeLoop.edges[1].get());
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->endAngle, 90);
    // Group 73 inside an arc edge is its direction, and 0 means clockwise.
    EXPECT_EQ(arc->counterClockwise, 0.0);
    // A spline edge takes its place in the loop, but the 40, 10 and 20 groups after it do not fill
    // it. The seed point must not end up in it either.
    const auto spline = dynamic_cast<const DxfSpline*>(hatch.loops[2]->edges.at(0).get());
    ASSERT_TRUE(spline);
    EXPECT_TRUE(spline->knots.empty());
    EXPECT_TRUE(spline->controlPoints.empty());
}

TEST(DxfRecords, splineAndLeaderPoints)
{
    // The 20 before the first 10 has no control point to go to and is ignored. Groups 72, 73 and
    // 74 announce 4 knots, 3 control points and 1 fit point, matching what follows; fit points use
    // 11, 21, 31 and so stay apart from control points.
    const auto r = readEntities({{0, "SPLINE"}, {20, "9"},     {71, "3"}, {72, "4"}, {73, "3"}, {74, "1"}, {40, "0"},
                                 {40, "0"},     {40, "1"},     {40, "1"}, {10, "0"}, {20, "0"}, {30, "0"}, {10, "1"},
                                 {20, "2"},     {30, "0"},     {10, "2"}, {20, "0"}, {30, "1"}, {11, "5"}, {21, "6"},
                                 {31, "7"},     {0, "LEADER"}, {76, "2"}, {10, "1"}, {20, "2"}, {10, "3"}, {20, "4"}});
    const DxfSpline& spline = r->splines.at(0);
    EXPECT_EQ(spline.knots, std::vector<double>({0, 0, 1, 1}));
    ASSERT_EQ(spline.controlPoints.size(), 3u);
    EXPECT_EQ(spline.controlPoints[0], DxfCoord(0, 0, 0));
    EXPECT_EQ(spline.controlPoints[2], DxfCoord(2, 0, 1));
    ASSERT_EQ(spline.fitPoints.size(), 1u);
    EXPECT_EQ(spline.fitPoints[0], DxfCoord(5, 6, 7));
    EXPECT_EQ(spline.degree, 3);
    const DxfLeader& leader = r->leaders.at(0);
    ASSERT_EQ(leader.vertices.size(), 2u);
    // The leader's vertices have no 30 group, so z is 0.
    EXPECT_EQ(leader.vertices[1], DxfCoord(3, 4, 0));
    // No group sets this, so 3 is the default.
    EXPECT_EQ(leader.creationFlag, 3);
}

TEST(DxfRecords, everyDimensionKindReachesItsCallback)
{
    // The low bits of group 70 choose the kind and the higher ones are flags: 160 is 128 + 32 with
    // low bits 0, hence linear again.
    const std::vector<std::pair<int, const char*>> kinds = {
        {0, "addDimLinear"}, {1, "addDimAlign"},     {2, "addDimAngular"},  {3, "addDimDiametric"},
        {4, "addDimRadial"}, {5, "addDimAngular3P"}, {6, "addDimOrdinate"}, {160, "addDimLinear"}};
    for (const auto& kind : kinds) {
        const auto r =
            readEntities({{0, "DIMENSION"}, {70, QByteArray::number(kind.first)}, {10, "1"}, {15, "2"}, {40, "3"}});
        // Comparing the whole list also proves that no second callback was made for the same
        // entity.
        EXPECT_EQ(r->calls, QStringList({kind.second})) << kind.first;
        // The entity types of the dimensions run upwards from 20 in the order of this list, which
        // is not the order of group 70. Kind 0, for example, is addDimLinear at index 1, so its
        // type must be 21.
        EXPECT_EQ(r->dimensions.at(0)->entityType,
                  20 + QStringList({"addDimAlign", "addDimLinear", "addDimRadial", "addDimDiametric", "addDimAngular",
                                    "addDimAngular3P", "addDimOrdinate"})
                           .indexOf(kind.second));
    }
    // A kind that is not known is skipped without a callback, and the read as a whole still
    // succeeds.
    EXPECT_TRUE(readEntities({{0, "DIMENSION"}, {70, "7"}})->calls.isEmpty());

    const auto radial = readEntities({{0, "DIMENSION"},
                                      {70, "4"},
                                      {10, "1"},
                                      {20, "1"},
                                      {15, "2"},
                                      {25, "2"},
                                      {40, "3"},
                                      {210, "0"},
                                      {220, "0"},
                                      {230, "-1"}});
    const auto dimension = std::dynamic_pointer_cast<DxfDimRadial>(radial->dimensions.at(0));
    ASSERT_TRUE(dimension);
    EXPECT_EQ(dimension->getCenterPoint(), DxfCoord(1, 1, 0));
    EXPECT_EQ(dimension->getDiameterPoint(), DxfCoord(2, 2, 0));
    EXPECT_EQ(dimension->getLeaderLength(), 3);
    // The stored normal stays at (0, 0, 1) although the input gives 230 as -1.
    EXPECT_EQ(dimension->getExtrusion(), DxfCoord(0, 0, 1));

    // A plain copy is a general dimension; the conversion names the kind.
    const DxfDimension general(*dimension);
    // The type is set by the constructor that runs and is not copied from the source, which is a
    // radial dimension here.
    EXPECT_EQ(general.entityType, DxfEntity::DIMENSION);
    EXPECT_EQ(DxfDimAngular3p(general).entityType, DxfEntity::DIMANGULAR3P);
    DxfDimLinear linear;
    linear.setAngle(30);
    // Copying within one kind has to keep both the type and the kind's own fields, because
    // Recorder stores each dimension through such a copy.
    const DxfDimLinear copy(linear);
    EXPECT_EQ(copy.entityType, DxfEntity::DIMLINEAR);
    EXPECT_EQ(copy.getAngle(), 30);
}

// Recorder keeps polylines and hatches as copies that outlive the reader, so a copy may not share
// vertices or loops with its source. The sources are destroyed before the copies are looked at, to
// make any sharing show.
TEST(DxfRecords, copiesOwnTheirItems)
{
    auto polyline = std::make_unique<DxfPolyline>();
    polyline->addVertex(DxfVertex(1, 2, 3, 0.5));
    const DxfPolyline polylineCopy(*polyline);
    polyline.reset();
    ASSERT_EQ(polylineCopy.vertices.size(), 1u);
    EXPECT_EQ(polylineCopy.vertices[0]->point, DxfCoord(1, 2, 3));
    EXPECT_EQ(polylineCopy.vertices[0]->bulge, 0.5);
    EXPECT_EQ(polylineCopy.vertices[0]->entityType, DxfEntity::VERTEX);

    auto hatch = std::make_unique<DxfHatch>();
    auto loop = new DxfHatchLoop(1);
    loop->edges.push_back(std::make_unique<DxfArc>());
    loop->edges.push_back(std::make_unique<DxfEllipse>());
    hatch->appendLoop(loop);
    DxfHatch hatchCopy;
    // Assignment to an existing hatch is used here, whereas the polyline above went through the
    // copy constructor.
    hatchCopy = *hatch;
    hatch.reset();
    ASSERT_EQ(hatchCopy.loops.size(), 1u);
    // Edges are held through a base pointer, so the copy must recreate each one in its concrete
    // type; copying just the base part would lose the arc and the ellipse.
    EXPECT_TRUE(dynamic_cast<const DxfArc*>(hatchCopy.loops[0]->edges.at(0).get()));
    EXPECT_TRUE(dynamic_cast<const DxfEllipse*>(hatchCopy.loops[0]->edges.at(1).get()));
    // The edges were pushed straight into the vector, so the count is only compared after update()
    // has brought it in line with them.
    hatchCopy.loops[0]->update();
    EXPECT_EQ(hatchCopy.loops[0]->edgeCount, 2);
}

TEST(DxfRecords, headerAndObjectGroups)
{
    // The opening 70 comes before any variable name and must not create an entry. $EXTMIN appears
    // twice, and the 20 under $LTSCALE precedes the 40 that carries its value.
    const QByteArray bytes =
        ascii({{0, "SECTION"}, {2, "HEADER"},   {70, "9"},        {9, "$INSBASE"},  {10, "1"},     {20, "2"},
               {30, "3"},      {9, "$LUNITS"},  {70, "4"},        {9, "$HANDSEED"}, {5, "FFFF"},   {9, "$EXTMIN"},
               {10, "1"},      {20, "1"},       {9, "$EXTMIN"},   {10, "5"},        {20, "6"},     {9, "$LTSCALE"},
               {20, "7"},      {40, "2.5"},     {9, "$PLINEGEN"}, {290, "1"},       {0, "ENDSEC"}, {0, "SECTION"},
               {2, "OBJECTS"}, {0, "IMAGEDEF"}, {5, "E1"},        {1, "a.png"},     {12, "0.5"},   {21, "0.25"},
               {0, "ENDSEC"},  {0, "EOF"}});
    const ReadResult result = readBytes(bytes);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const auto& header = result.recorder->header;
    // Seven names are read but $EXTMIN counts once, which leaves six.
    EXPECT_EQ(header.size(), 6u);
    EXPECT_EQ(*header.at("$INSBASE").getCoord(), DxfCoord(1, 2, 3));
    EXPECT_EQ(header.at("$LUNITS").kind, DxfHeaderValue::INT);
    EXPECT_EQ(header.at("$LUNITS").getInt(), 4);
    // A variable whose value comes in group 5 is still listed, but without a value of a known
    // kind.
    EXPECT_EQ(header.at("$HANDSEED").kind, DxfHeaderValue::NONE);
    // The later $EXTMIN wins. Its missing z is 0 and not the 3 left from $INSBASE.
    EXPECT_EQ(*header.at("$EXTMIN").getCoord(), DxfCoord(5, 6, 0));
    EXPECT_EQ(header.at("$LTSCALE").getDouble(), 2.5);
    EXPECT_EQ(header.at("$PLINEGEN").getInt(), 1);
    // The vertical pixel size comes from group 21, not from the 12 before it.
    EXPECT_EQ(result.recorder->imageDefs.at(0).pixelSizeV, 0.25);
}
