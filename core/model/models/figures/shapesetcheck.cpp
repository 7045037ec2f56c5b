#include "core/model/models/figures/shapesetcheck.h"

#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_IndexedMapOfLocation.hxx>
#include <TopLoc_Location.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// What a stored set may hold beyond the checks against the data itself: the kernel reads nested
// geometry and applies nested locations recursively, and the algorithms that walk a shape recurse
// once per sub-shape level, so each is kept far below what a thread's stack survives.
constexpr int MAX_GEOMETRY_NESTING = 16;          // trimmed, offset, extruded ... of a basis
constexpr int MAX_SHAPE_NESTING = 1000;           // sub-shape levels below a shape
constexpr std::int64_t MAX_LOCATION_ITEMS = 1024; // elementary transformations in one location
constexpr std::size_t MAX_WORD = 254;             // the kernel reads section names into char[255]
constexpr std::size_t MAX_LINE = 99;              // and the lines before the version into char[100]
constexpr int MAX_CONTINUITY = 6;                 // GeomAbs_CN
constexpr int MAX_ORIENTATION = 3;                // TopAbs_EXTERNAL

// The walks over a shape (its box, the maps of its faces and edges, meshing, drawing, projection) visit
// every occurrence of a sub-shape, not every stored one: a set in which each level refers twice to the
// level below doubles the walk with every level, 2^60 occurrences from a file of a thousand bytes.
// Shapes of real parts repeat a sub-shape a bounded number of times (an edge in two faces, a vertex in a
// few edges, one part placed some hundred times in an assembly), so their walks stay within a small
// multiple of the bytes that describe them; the bound is far above that multiple and keeps the walk of
// any set within a time in proportion to its size.
constexpr std::int64_t OCCURRENCES_PER_BYTE = 256;
constexpr std::int64_t MIN_OCCURRENCES = 1000000;

enum ShapeType { COMPOUND, COMPSOLID, SOLID, SHELL, FACE, WIRE, EDGE, VERTEX };

// The parent types each type of sub-shape may be added to (those TopoDS_Builder::Add accepts).
constexpr unsigned ALLOWED_PARENTS[8] = {
    1u << COMPOUND,
    1u << COMPOUND,
    1u << COMPOUND | 1u << COMPSOLID,
    1u << COMPOUND | 1u << SOLID,
    1u << COMPOUND | 1u << SHELL,
    1u << COMPOUND | 1u << FACE,
    1u << COMPOUND | 1u << SOLID | 1u << WIRE,
    1u << COMPOUND | 1u << SOLID | 1u << FACE | 1u << EDGE,
};

const char* const VERSIONS[] = {"Open CASCADE Topology V1 (c)", "Open CASCADE Topology V2 (c)",
                                "Open CASCADE Topology V3 (c)", "Open CASCADE Topology V4, (c) Open Cascade"};

struct Damaged
{
    std::string what;
};

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view asCString(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

class Walk
{
public:
    explicit Walk(std::string_view data) : data(data) {}

    void run()
    {
        version();
        locations();
        const std::int64_t curves2d = section("Curve2ds", true, 1);
        for (std::int64_t i = 0; i < curves2d; ++i)
            curve2d(0);
        curves2dCount = curves2d;
        const std::int64_t curves = section("Curves", true, 1);
        for (std::int64_t i = 0; i < curves; ++i)
            curve(0);
        curvesCount = curves;
        polygons3D();
        polygonsOnTriangulations();
        const std::int64_t surfaces = section("Surfaces", true, 1);
        for (std::int64_t i = 0; i < surfaces; ++i)
            surface(0);
        surfacesCount = surfaces;
        triangulations();
        shapes();
    }

private:
    [[noreturn]] static void fail(const std::string& what) { throw Damaged{what}; }

    std::size_t left() const { return data.size() - pos; }

    void need(std::int64_t bytes)
    {
        if (bytes < 0 || std::uint64_t(bytes) > left())
            fail("the data ends inside an entry");
    }

    void skip(std::int64_t bytes)
    {
        need(bytes);
        pos += std::size_t(bytes);
    }

    /// `count` entries of `each` bytes (at least) must fit into what is left.
    void fits(std::int64_t count, std::int64_t each, const char* what)
    {
        if (count < 0)
            fail(std::string("a negative count of ") + what);
        if (each > 0 && count > std::int64_t(left()) / each)
            fail(std::string("a count of ") + std::to_string(count) + " " + what + " beyond the data");
    }

    int byte()
    {
        need(1);
        return static_cast<unsigned char>(data[pos++]);
    }

    int extChar()
    {
        need(2);
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
        pos += 2;
        return int(p[0]) | int(p[1]) << 8;
    }

    std::int64_t int32()
    {
        // The binary set stores its numbers little-endian.
        need(4);
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + pos);
        pos += 4;
        return std::int32_t(std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                            std::uint32_t(p[3]) << 24);
    }

    /// A number the kernel computes with (a coordinate, parameter, knot, weight, radius, tolerance): one
    /// that is not finite passes every range check of the kernel and sends some of its loops on for ever.
    double finiteReal()
    {
        const double value = real();
        if (!std::isfinite(value))
            fail("a number that is not finite");
        return value;
    }

    /// `count` such numbers in a row.
    void finiteReals(std::int64_t count)
    {
        fits(count, 8, "numbers");
        for (std::int64_t i = 0; i < count; ++i)
            finiteReal();
    }

    double real()
    {
        need(8);
        unsigned char bytes[8];
        std::memcpy(bytes, data.data() + pos, 8);
        pos += 8;
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = bits << 8 | bytes[i];
        double value = 0;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    }

    /// As `>>` skips white space: a read that meets the end of the data fails there.
    void skipSpace()
    {
        while (pos < data.size() && isSpace(data[pos]))
            ++pos;
        if (pos >= data.size())
            fail("the data ends before a section");
    }

    /// `>> char[255]`: a word up to the next white space, which must be there.
    std::string_view word()
    {
        skipSpace();
        const std::size_t start = pos;
        while (pos < data.size() && !isSpace(data[pos]))
            ++pos;
        if (pos >= data.size())
            fail("the data ends inside a section name");
        if (pos - start > MAX_WORD)
            fail("a section name longer than the reader's buffer");
        return data.substr(start, pos - start);
    }

    /// `>> int`: a sign and digits, ended by any other character.
    std::int64_t number()
    {
        skipSpace();
        const bool negative = data[pos] == '-';
        if (data[pos] == '-' || data[pos] == '+')
            ++pos;
        std::int64_t value = 0;
        std::size_t digits = 0;
        while (pos < data.size() && data[pos] >= '0' && data[pos] <= '9') {
            value = value * 10 + (data[pos] - '0');
            if (value > std::int64_t(INT32_MAX) + 1)
                fail("a section count beyond the reader's numbers");
            ++pos;
            ++digits;
        }
        if (digits == 0)
            fail("a section without a count");
        if (pos >= data.size())
            fail("the data ends inside a section count");
        value = negative ? -value : value;
        if (value > INT32_MAX || value < INT32_MIN)
            fail("a section count beyond the reader's numbers");
        return value;
    }

    /// A section head: its name (the whole word, or contained in it), the count, one character.
    std::int64_t section(const char* name, bool whole, std::int64_t entryBytes)
    {
        const std::string_view read = asCString(word());
        if (whole ? read != name : read.find(name) == std::string_view::npos)
            fail(std::string("no ") + name + " section where the reader expects it");
        const std::int64_t count = number();
        skip(1);
        fits(count, entryBytes, name);
        return count;
    }

    void version()
    {
        for (;;) {
            const std::size_t end = data.find('\n', pos);
            if (end == std::string_view::npos || end - pos > MAX_LINE)
                fail("no version line of a shape set");
            std::string_view line = asCString(data.substr(pos, end - pos));
            pos = end + 1;
            std::size_t length = line.size();
            while (length > 1 && (line[length - 1] == '\r' || line[length - 1] == '\n'))
                --length;
            line = line.substr(0, length);
            for (int i = 0; i < 4; ++i) {
                if (line == VERSIONS[i]) {
                    format = i + 1;
                    return;
                }
            }
        }
    }

    void locations()
    {
        const std::int64_t count = section("Locations", true, 5);
        locationItems.push_back(0);
        for (std::int64_t i = 0; i < count; ++i) {
            TopLoc_Location location;
            std::int64_t items = 0;
            const int kind = byte();
            if (kind == 1) {
                double v[12];
                for (double& value : v)
                    value = finiteReal();
                gp_Trsf transformation;
                try {
                    OCC_CATCH_SIGNALS
                    transformation.SetValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]);
                } catch (const Standard_Failure&) {
                    fail("a location that is no rigid transformation");
                }
                location = TopLoc_Location(transformation);
                items = 1;
            } else if (kind == 2) {
                for (std::int64_t index = int32(); index != 0; index = int32()) {
                    const std::int64_t power = int32();
                    if (index < 1 || index > locationMap.Extent())
                        fail("a location made of one that is not read before it");
                    const std::int64_t made = locationItems[std::size_t(index)];
                    const std::int64_t times = power < 0 ? -power : power;
                    // A location of several items is raised item by item, recursively.
                    items += made == 1 ? 1 : made * times;
                    if ((made > 1 && times > MAX_LOCATION_ITEMS) || items > MAX_LOCATION_ITEMS)
                        fail("a location of too many transformations");
                    location = locationMap.FindKey(int(index)).Powered(int(power)) * location;
                }
            } else {
                fail("a location of an unknown kind");
            }
            if (!location.IsIdentity()) {
                const int before = locationMap.Extent();
                if (locationMap.Add(location) > before)
                    locationItems.push_back(items < 1 ? 1 : items);
            }
        }
    }

    void location(std::int64_t index)
    {
        if (index < 0 || index > locationMap.Extent())
            fail("a location index outside the location table");
    }

    static void inTable(std::int64_t index, std::int64_t first, std::int64_t count, const char* what)
    {
        if (index < first || index > count)
            fail(std::string("an index outside the table of ") + what);
    }

    void nested(int depth)
    {
        if (depth > MAX_GEOMETRY_NESTING)
            fail("geometry nested too deep");
    }

    // How a stored curve of the plane or of space lays out its numbers: the kinds and their order are the
    // same, only the sizes of points and directions (two or three coordinates) and the words of a refusal differ.
    struct CurveLayout
    {
        int line;
        int circle;
        int ellipse;
        int pole;
        int rationalPole;
        int offset;
        const char* poles;
        const char* knots;
        const char* emptySpline;
        const char* unknownKind;
    };

    static constexpr CurveLayout PLANE_CURVE{32,
                                             56,
                                             64,
                                             16,
                                             24,
                                             8,
                                             "2D curve poles",
                                             "2D curve knots",
                                             "a 2D B-spline without poles or knots",
                                             "a 2D curve of an unknown kind"};
    static constexpr CurveLayout SPACE_CURVE{48,
                                             104,
                                             112,
                                             24,
                                             32,
                                             8 + 24,
                                             "curve poles",
                                             "curve knots",
                                             "a B-spline curve without poles or knots",
                                             "a curve of an unknown kind"};

    /// The knots of a spline: each a number and its multiplicity.
    void knotsWithMultiplicities(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count; ++i) {
            finiteReal();
            skip(4);
        }
    }

    void curve2d(int depth) { curveOf(PLANE_CURVE, depth); }

    void curve(int depth) { curveOf(SPACE_CURVE, depth); }

    void curveOf(const CurveLayout& layout, int depth)
    {
        nested(depth);
        switch (byte()) {
        case 1: // line
            finiteReals(layout.line / 8);
            break;
        case 2: // circle
        case 4: // parabola
            finiteReals(layout.circle / 8);
            break;
        case 3: // ellipse
        case 5: // hyperbola
            finiteReals(layout.ellipse / 8);
            break;
        case 6: { // Bezier
            const int pole = byte() != 0 ? layout.rationalPole : layout.pole;
            const std::int64_t poles = extChar() + 1;
            fits(poles, pole, layout.poles);
            finiteReals(poles * pole / 8);
            break;
        }
        case 7: { // B-spline
            const int pole = byte() != 0 ? layout.rationalPole : layout.pole;
            skip(1 + 2); // periodic, degree
            const std::int64_t poles = int32();
            const std::int64_t knots = int32();
            if (poles < 1 || knots < 1)
                fail(layout.emptySpline);
            fits(poles, pole, layout.poles);
            finiteReals(poles * pole / 8);
            fits(knots, 12, layout.knots);
            knotsWithMultiplicities(knots);
            break;
        }
        case 8: // trimmed
            finiteReals(2);
            curveOf(layout, depth + 1);
            break;
        case 9: // offset
            finiteReals(layout.offset / 8);
            curveOf(layout, depth + 1);
            break;
        default:
            fail(layout.unknownKind);
        }
    }

    void surface(int depth)
    {
        nested(depth);
        switch (byte()) {
        case 1: // plane
            finiteReals(12);
            break;
        case 2: // cylinder
        case 4: // sphere
            finiteReals(13);
            break;
        case 3: // cone
        case 5: // torus
            finiteReals(14);
            break;
        case 6: // linear extrusion
            finiteReals(3);
            curve(depth + 1);
            break;
        case 7: // revolution
            finiteReals(6);
            curve(depth + 1);
            break;
        case 8: { // Bezier
            const bool rational = (byte() | byte()) != 0;
            const std::int64_t uPoles = extChar() + 1;
            const std::int64_t vPoles = extChar() + 1;
            fits(uPoles * vPoles, rational ? 32 : 24, "surface poles");
            finiteReals(uPoles * vPoles * (rational ? 4 : 3));
            break;
        }
        case 9: { // B-spline
            const bool rational = (byte() | byte()) != 0;
            skip(2 + 4); // periodic flags, degrees
            const std::int64_t uPoles = int32();
            const std::int64_t vPoles = int32();
            const std::int64_t uKnots = int32();
            const std::int64_t vKnots = int32();
            if (uPoles < 1 || vPoles < 1 || uKnots < 1 || vKnots < 1)
                fail("a B-spline surface without poles or knots");
            fits(uPoles * vPoles, rational ? 32 : 24, "surface poles");
            finiteReals(uPoles * vPoles * (rational ? 4 : 3));
            fits(uKnots + vKnots, 12, "surface knots");
            knotsWithMultiplicities(uKnots + vKnots);
            break;
        }
        case 10: // rectangular trimmed
            finiteReals(4);
            surface(depth + 1);
            break;
        case 11: // offset
            finiteReals(1);
            surface(depth + 1);
            break;
        default:
            fail("a surface of an unknown kind");
        }
    }

    void polygons3D()
    {
        const std::int64_t count = section("Polygon3D", false, 13);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t nodes = int32();
            const bool parameters = byte() != 0;
            finiteReals(1); // deflection
            if (nodes < 1)
                fail("a 3D polygon without nodes");
            fits(nodes, parameters ? 32 : 24, "3D polygon nodes");
            finiteReals(nodes * (parameters ? 4 : 3));
        }
        polygons3DCount = count;
    }

    void polygonsOnTriangulations()
    {
        const std::int64_t count = section("PolygonOnTriangulations", false, 17);
        polygonLastNode.push_back(0);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t nodes = int32();
            if (nodes < 1)
                fail("a polygon on a triangulation without nodes");
            fits(nodes, 4, "polygon nodes");
            std::int64_t last = 0;
            for (std::int64_t n = 0; n < nodes; ++n) {
                const std::int64_t node = int32();
                if (node < 1)
                    fail("a polygon node outside its triangulation");
                last = node > last ? node : last;
            }
            finiteReals(1); // deflection
            if (byte() != 0) {
                fits(nodes, 8, "polygon parameters");
                finiteReals(nodes);
            }
            polygonLastNode.push_back(last);
        }
    }

    void triangulations()
    {
        const std::int64_t count = section("Triangulations", false, 17);
        triangulationNodes.push_back(0);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t nodes = int32();
            const std::int64_t triangles = int32();
            const bool uv = byte() != 0;
            const bool normals = format >= 4 && byte() != 0;
            finiteReals(1); // deflection
            if (nodes < 1 || triangles < 0)
                fail("a triangulation without nodes");
            const std::int64_t perNode = 24 + (uv ? 16 : 0) + (normals ? 12 : 0);
            fits(nodes, perNode, "triangulation nodes");
            fits(triangles, 12, "triangles");
            if (nodes * perNode + triangles * 12 > std::int64_t(left()))
                fail("a triangulation beyond the data");
            finiteReals(nodes * (uv ? 5 : 3));
            for (std::int64_t t = 0; t < triangles * 3; ++t) {
                const std::int64_t node = int32();
                if (node < 1 || node > nodes)
                    fail("a triangle node outside its triangulation");
            }
            skip(normals ? nodes * 12 : 0);
            triangulationNodes.push_back(nodes);
        }
    }

    void triangulation(std::int64_t index) const
    {
        inTable(index, 1, std::int64_t(triangulationNodes.size()) - 1, "triangulations");
    }

    void polygonOn(std::int64_t polygon, std::int64_t triangulationIndex) const
    {
        inTable(polygon, 1, std::int64_t(polygonLastNode.size()) - 1, "polygons on triangulations");
        if (polygonLastNode[std::size_t(polygon)] > triangulationNodes[std::size_t(triangulationIndex)])
            fail("a polygon node outside its triangulation");
    }

    void continuity()
    {
        if (byte() > MAX_CONTINUITY)
            fail("a continuity of an unknown kind");
    }

    void vertex()
    {
        finiteReals(4); // tolerance, point
        int kind = 0;
        do {
            if (format == 3) {
                kind = byte();
                if (kind > 0 && kind <= 3)
                    finiteReals(1);
            } else {
                // The reader of the other formats tries the parameter first and the kind after it.
                need(9);
                kind = static_cast<unsigned char>(data[pos + 8]);
                if (kind >= 1 && kind <= 3) {
                    finiteReals(1);
                    pos += 1;
                } else {
                    kind = byte();
                    if (kind > 0 && kind <= 3)
                        finiteReals(1);
                }
            }
            switch (kind) {
            case 0:
                break;
            case 1:
                inTable(int32(), 0, curvesCount, "curves");
                break;
            case 2:
                inTable(int32(), 1, curves2dCount, "2D curves");
                inTable(int32(), 1, surfacesCount, "surfaces");
                break;
            case 3:
                finiteReals(1);
                inTable(int32(), 1, surfacesCount, "surfaces");
                break;
            default:
                fail("a point representation of an unknown kind");
            }
            if (kind > 0)
                location(int32());
        } while (kind > 0);
    }

    void edge()
    {
        finiteReals(1); // tolerance
        skip(3);        // same parameter, same range, degenerated
        int kind = 0;
        do {
            kind = byte();
            switch (kind) {
            case 0:
                break;
            case 1: // 3D curve
                inTable(int32(), 0, curvesCount, "curves");
                location(int32());
                finiteReals(2); // parameter range
                break;
            case 2: // curve on a surface
            case 3: // curve on a closed surface
                inTable(int32(), 1, curves2dCount, "2D curves");
                if (kind == 3) {
                    inTable(int32(), 1, curves2dCount, "2D curves");
                    continuity();
                }
                inTable(int32(), 1, surfacesCount, "surfaces");
                location(int32());
                finiteReals(2); // parameter range
                if (format == 2 || format == 3)
                    finiteReals(4); // end points in UV
                break;
            case 4: // regularity
                continuity();
                inTable(int32(), 1, surfacesCount, "surfaces");
                location(int32());
                inTable(int32(), 1, surfacesCount, "surfaces");
                location(int32());
                break;
            case 5: // 3D polygon
                inTable(int32(), 1, polygons3DCount, "3D polygons");
                location(int32());
                break;
            case 6:   // polygon on a triangulation
            case 7: { // polygon on a closed triangulation
                const std::int64_t first = int32();
                const std::int64_t second = kind == 7 ? int32() : first;
                const std::int64_t on = int32();
                triangulation(on);
                polygonOn(first, on);
                polygonOn(second, on);
                location(int32());
                break;
            }
            default:
                fail("an edge representation of an unknown kind");
            }
        } while (kind > 0);
    }

    void face()
    {
        skip(1);        // natural restriction
        finiteReals(1); // tolerance
        const std::int64_t surfaceIndex = int32();
        if (surfaceIndex > 0)
            inTable(surfaceIndex, 1, surfacesCount, "surfaces");
        location(int32());
        if (byte() == 2)
            triangulation(int32());
    }

    void shapes()
    {
        const std::int64_t count = section("TShapes", true, 9);
        std::vector<unsigned char> types(1, 0);
        std::vector<int> depths(1, 0);
        std::vector<std::int64_t> occurrences(1, 0);
        types.reserve(std::size_t(count) + 1);
        depths.reserve(std::size_t(count) + 1);
        occurrences.reserve(std::size_t(count) + 1);
        const std::int64_t maxOccurrences = std::max(MIN_OCCURRENCES, OCCURRENCES_PER_BYTE * std::int64_t(data.size()));
        for (std::int64_t i = 1; i <= count; ++i) {
            const int type = byte();
            switch (type) {
            case VERTEX:
                vertex();
                break;
            case EDGE:
                edge();
                break;
            case FACE:
                face();
                break;
            case COMPOUND:
            case COMPSOLID:
            case SOLID:
            case SHELL:
            case WIRE:
                break;
            default:
                fail("a shape of an unknown type");
            }
            skip(7); // flags
            int depth = 0;
            std::int64_t walked = 1;
            for (;;) {
                skipSpace();
                const int orientation = byte();
                if (orientation == '*')
                    break;
                if (orientation > MAX_ORIENTATION)
                    fail("a sub-shape orientation outside 0..3");
                const std::int64_t sub = count - int32() + 1;
                if (sub < 1 || sub >= i)
                    fail("a sub-shape that is not read before its shape");
                location(int32());
                if ((ALLOWED_PARENTS[types[std::size_t(sub)]] & (1u << type)) == 0)
                    fail("a sub-shape of a type its shape cannot hold");
                depth = std::max(depth, depths[std::size_t(sub)] + 1);
                if (depth > MAX_SHAPE_NESTING)
                    fail("shapes nested too deep");
                // Each term is at most the bound, so the sum cannot overflow before it is refused.
                walked += occurrences[std::size_t(sub)];
                if (walked > maxOccurrences)
                    fail("a shape whose walk meets its sub-shapes too many times");
            }
            types.push_back(static_cast<unsigned char>(type));
            depths.push_back(depth);
            occurrences.push_back(walked);
        }
    }

    std::string_view data;
    std::size_t pos = 0;
    int format = 0;
    TopLoc_IndexedMapOfLocation locationMap;
    std::vector<std::int64_t> locationItems; // by location index
    std::int64_t curves2dCount = 0;
    std::int64_t curvesCount = 0;
    std::int64_t surfacesCount = 0;
    std::int64_t polygons3DCount = 0;
    std::vector<std::int64_t> polygonLastNode;    // by polygon index
    std::vector<std::int64_t> triangulationNodes; // by triangulation index
};

} // namespace

std::string ShapeSetCheck::fault(const char* data, std::size_t size)
{
    try {
        Walk(std::string_view(data, size)).run();
        return std::string();
    } catch (const Damaged& damaged) {
        return damaged.what;
    } catch (const Standard_Failure& failure) {
        return failure.GetMessageString() ? failure.GetMessageString() : "kernel failure";
    }
}
