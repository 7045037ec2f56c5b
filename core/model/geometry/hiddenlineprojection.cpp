#include "core/model/geometry/hiddenlineprojection.h"

#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/occsignalguard.h"
#include "io/files/occ/overrunshapes.h"

#include <QByteArray>
#include <QHash>
#include <QThread>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAbs_CurveType.hxx>
#include <HLRAlgo_EdgeIterator.hxx>
#include <HLRAlgo_EdgeStatus.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace {

/// A part hides a line only when it lies this far (in millimetres) in front of it, so that a line on
/// the surface of another part stays visible.
constexpr double DEPTH_TOLERANCE = 0.01;
/// A line along the projected border of a triangle counts as inside it (within this distance): a
/// line behind the join of two triangles is hidden, and of two lines that coincide on the view plane
/// the one behind goes.
constexpr double BORDER_TOLERANCE = 1e-6;
/// Boxes that touch on the view plane (within this distance) overlap: a line on the border of one
/// may lie behind the border of the other.
constexpr double TOUCH_TOLERANCE = 1e-6;
/// Curves of free edges are drawn in straight pieces within this deflection.
constexpr double FREE_EDGE_DEFLECTION = 0.1;
/// Rotations closer than this (matrix entries) share one projection.
constexpr double ROTATION_QUANTUM = 1e-9;

struct Point3
{
    double x, y, z;
};

inline Point3 lerp(const Point3& a, const Point3& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

inline Point3 shifted(const Point3& p, const gp_XYZ& v)
{
    return {p.x + v.X(), p.y + v.Y(), p.z + v.Z()};
}

struct Box
{
    double x0 = 1e300, y0 = 1e300, z0 = 1e300;
    double x1 = -1e300, y1 = -1e300, z1 = -1e300;

    bool isVoid() const { return x0 > x1; }
    void add(const Point3& p)
    {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        z0 = std::min(z0, p.z);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
        z1 = std::max(z1, p.z);
    }
    Box moved(const gp_XYZ& v) const
    {
        Box b = *this;
        if (isVoid())
            return b;
        b.x0 += v.X();
        b.x1 += v.X();
        b.y0 += v.Y();
        b.y1 += v.Y();
        b.z0 += v.Z();
        b.z1 += v.Z();
        return b;
    }
};

inline bool overlapOnPlane(const Box& a, const Box& b)
{
    return a.x0 <= b.x1 + TOUCH_TOLERANCE && b.x0 <= a.x1 + TOUCH_TOLERANCE && a.y0 <= b.y1 + TOUCH_TOLERANCE &&
           b.y0 <= a.y1 + TOUCH_TOLERANCE;
}

/// Items with rectangles on the view plane, bucketed in a uniform grid: a query visits each item
/// whose rectangle shares a cell with the query once.
class PlaneGrid
{
public:
    struct Rect
    {
        double x0, y0, x1, y1;
    };

    void build(const std::vector<Rect>& rects)
    {
        items.clear();
        start.clear();
        firstX.clear();
        firstY.clear();
        nx = ny = 0;
        // Rectangles turned over (x0 > x1) stand for items without one: they are left out.
        ox = oy = 1e300;
        double ex = -1e300;
        double ey = -1e300;
        size_t placed = 0;
        for (const Rect& r : rects) {
            if (r.x0 > r.x1 || r.y0 > r.y1)
                continue;
            ++placed;
            ox = std::min(ox, r.x0);
            oy = std::min(oy, r.y0);
            ex = std::max(ex, r.x1);
            ey = std::max(ey, r.y1);
        }
        if (placed == 0)
            return;
        const double w = std::max(ex - ox, 1e-9);
        const double h = std::max(ey - oy, 1e-9);
        // About one cell per item: a query then looks at few items, and an item that covers the
        // whole plane (the front of an enclosure) is listed in at most that many cells.
        const double target = double(std::min<size_t>(placed, 1u << 18));
        const double side = std::sqrt(w * h / target);
        nx = std::clamp(int(std::ceil(w / side)), 1, 1024);
        ny = std::clamp(int(std::ceil(h / side)), 1, 1024);
        cw = w / nx;
        ch = h / ny;
        std::vector<int> counts(size_t(nx) * ny + 1, 0);
        const int n = int(rects.size());
        firstX.resize(n);
        firstY.resize(n);
        std::vector<std::array<int, 4>> ranges(n);
        for (int i = 0; i < n; ++i) {
            const Rect& r = rects[i];
            if (r.x0 > r.x1 || r.y0 > r.y1) {
                ranges[i] = {0, 0, -1, -1};
                firstX[i] = firstY[i] = -1;
                continue;
            }
            ranges[i] = {cellX(r.x0), cellY(r.y0), cellX(r.x1), cellY(r.y1)};
            firstX[i] = ranges[i][0];
            firstY[i] = ranges[i][1];
            for (int y = ranges[i][1]; y <= ranges[i][3]; ++y)
                for (int x = ranges[i][0]; x <= ranges[i][2]; ++x)
                    ++counts[size_t(y) * nx + x + 1];
        }
        for (size_t c = 1; c < counts.size(); ++c)
            counts[c] += counts[c - 1];
        start = counts;
        items.resize(size_t(counts.back()));
        for (int i = 0; i < n; ++i)
            for (int y = ranges[i][1]; y <= ranges[i][3]; ++y)
                for (int x = ranges[i][0]; x <= ranges[i][2]; ++x)
                    items[size_t(counts[size_t(y) * nx + x]++)] = i;
    }

    template <typename Visit> void query(double x0, double y0, double x1, double y1, Visit visit) const
    {
        if (nx == 0 || x1 < ox || y1 < oy || x0 > ox + cw * nx || y0 > oy + ch * ny)
            return;
        const int qx0 = cellX(x0);
        const int qy0 = cellY(y0);
        const int qx1 = cellX(x1);
        const int qy1 = cellY(y1);
        for (int y = qy0; y <= qy1; ++y)
            for (int x = qx0; x <= qx1; ++x) {
                const size_t c = size_t(y) * nx + x;
                for (int k = start[c]; k < start[c + 1]; ++k) {
                    const int i = items[size_t(k)];
                    // Visited in the first cell that it shares with the query only.
                    if (x == std::max(firstX[i], qx0) && y == std::max(firstY[i], qy0))
                        visit(i);
                }
            }
    }

private:
    int cellX(double x) const { return std::clamp(int((x - ox) / cw), 0, nx - 1); }
    int cellY(double y) const { return std::clamp(int((y - oy) / ch), 0, ny - 1); }

    double ox = 0.0, oy = 0.0, cw = 1.0, ch = 1.0;
    int nx = 0, ny = 0;
    std::vector<int> start;
    std::vector<int> items;
    std::vector<int> firstX, firstY;
};

/// One visible piece of the kernel's lines, with its depth, and the classes it belongs to.
struct Line
{
    Point3 a, b;
    unsigned char classes;
};

/// The projection of one set of shapes in one orientation, shared by the parts that place it.
struct Prototype
{
    QList<TopoDS_Shape> shapes;
    QList<QVector<int>> faces; // per shape: the faces taken (indices of its face map), empty for all
    gp_Trsf rotation;          // view turn and placement turn, no translation
    QString name;              // of the first part placing it, for a failure's message
    std::vector<Line> lines;
    std::vector<Point3> triangles; // three corners each, in the frame of the projection
    Box box;
    PlaneGrid grid; // of the triangles, built only when the prototype hides something
    bool needsGrid = false;
};

struct Instance
{
    int prototype = -1;
    gp_XYZ offset;
    Box box;
};

bool turns(const gp_Trsf& t)
{
    const gp_Mat m = t.VectorialPart();
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            if (std::abs(m(r, c) - (r == c ? 1.0 : 0.0)) > 1e-12)
                return true;
    return false;
}

/// The shape as the kernel's polygonal algorithm reads it right. The algorithm takes the normals that
/// a triangulation may carry (the shaded display of the 3D view adds them) in the triangulation's own
/// frame and does not turn them with the face's location: a face turned by its location would get
/// wrong silhouettes. Such a shape is copied with its triangulations and the copies lose their
/// normals, so that the algorithm computes them from the surfaces; the stored shape is not touched.
TopoDS_Shape readableByKernel(const TopoDS_Shape& shape)
{
    bool misread = false;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More() && !misread; e.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation)& t = BRep_Tool::Triangulation(TopoDS::Face(e.Current()), location);
        misread = !t.IsNull() && t->HasNormals() && turns(location.Transformation());
    }
    if (!misread)
        return shape;
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, true, true).Shape();
    for (TopExp_Explorer e(copy, TopAbs_FACE); e.More(); e.Next()) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation)& t = BRep_Tool::Triangulation(TopoDS::Face(e.Current()), location);
        if (!t.IsNull())
            t->RemoveNormals();
    }
    return copy;
}

/// Sorts the shapes for the polygonal algorithm, which works on faces only: solids, shells and faces
/// go to faces; edges, wires and vertices that stand on their own in compounds go to free.
void splitFreeEdges(const TopoDS_Shape& shape, QList<TopoDS_Shape>& faces, QList<TopoDS_Shape>& free)
{
    switch (shape.ShapeType()) {
    case TopAbs_COMPOUND: {
        // A compound of faces only stays whole; a mixed one is taken apart.
        bool mixed = false;
        for (TopExp_Explorer e(shape, TopAbs_EDGE, TopAbs_FACE); e.More() && !mixed; e.Next())
            mixed = true;
        for (TopExp_Explorer e(shape, TopAbs_VERTEX, TopAbs_EDGE); e.More() && !mixed; e.Next())
            mixed = true;
        if (!mixed) {
            faces.append(shape);
            break;
        }
        for (TopoDS_Iterator child(shape); child.More(); child.Next())
            splitFreeEdges(child.Value(), faces, free);
        break;
    }
    case TopAbs_EDGE:
    case TopAbs_WIRE:
    case TopAbs_VERTEX:
        free.append(shape);
        break;
    default:
        faces.append(shape);
        break;
    }
}

/// The shape, or the faces taken of it in one shell: faces of one shape keep their locations, so that
/// they share their edges and the polygonal algorithm treats them as one body.
TopoDS_Shape takenFaces(const TopoDS_Shape& shape, const QVector<int>& taken)
{
    if (taken.isEmpty())
        return shape;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    BRep_Builder builder;
    TopoDS_Shell shell;
    builder.MakeShell(shell);
    for (int index : taken)
        if (index >= 1 && index <= faces.Extent())
            builder.Add(shell, faces(index));
    return shell;
}

void appendRounded(QByteArray& key, double value)
{
    const qint64 q = qint64(std::llround(value / ROTATION_QUANTUM));
    key.append(reinterpret_cast<const char*>(&q), sizeof(q));
}

/// What makes two parts share a projection: the same shapes (the same kernel shapes with the same
/// locations and orientations, the same faces of them) in the same orientation.
QByteArray prototypeKey(const QList<TopoDS_Shape>& shapes, const QList<QVector<int>>& faces, const gp_Trsf& rotation)
{
    QByteArray key;
    key.reserve(shapes.size() * (sizeof(void*) + 1 + 12 * 8) + 9 * 8);
    for (int i = 0; i < shapes.size(); ++i) {
        const TopoDS_Shape& shape = shapes.at(i);
        const void* tshape = shape.TShape().get();
        key.append(reinterpret_cast<const char*>(&tshape), sizeof(tshape));
        key.append(char(shape.Orientation()));
        const gp_Trsf own = shape.Location().Transformation();
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                appendRounded(key, own.Value(r, c));
        const QVector<int>& taken = faces.at(i);
        const int count = taken.size();
        key.append(reinterpret_cast<const char*>(&count), sizeof(count));
        key.append(reinterpret_cast<const char*>(taken.constData()), int(sizeof(int)) * count);
    }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            appendRounded(key, rotation.Value(r, c));
    return key;
}

/// The kernel's visible lines of the prototype, with their depth, and its triangles.
void project(Prototype& p)
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    QList<TopoDS_Shape> loaded;
    for (int i = 0; i < p.shapes.size(); ++i) {
        loaded.append(readableByKernel(takenFaces(p.shapes.at(i), p.faces.at(i))));
        builder.Add(compound, loaded.last());
    }

    Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
    algorithm->Load(compound);
    algorithm->Projector(HLRAlgo_Projector(p.rotation, Standard_False, 0.0));
    algorithm->Update();
    // The algorithm gives its lines in the shapes' space: its projector's transformation takes them
    // to the view, depth included (larger Z is nearer).
    const gp_Trsf& toView = algorithm->Projector().Transformation();
    HLRAlgo_EdgeIterator it;
    HLRAlgo_EdgeStatus status;
    TopoDS_Shape edge;
    Standard_Boolean reg1 = false, regn = false, outl = false, intl = false;
    for (algorithm->InitHide(); algorithm->MoreHide(); algorithm->NextHide()) {
        HLRAlgo_BiPoint::PointsT& points = algorithm->Hide(status, edge, reg1, regn, outl, intl);
        gp_XYZ a = points.Pnt1;
        gp_XYZ b = points.Pnt2;
        toView.Transforms(a);
        toView.Transforms(b);
        const Point3 pa{a.X(), a.Y(), a.Z()};
        const Point3 pb{b.X(), b.Y(), b.Z()};
        if (std::hypot(pb.x - pa.x, pb.y - pa.y) <= 1e-10)
            continue;
        // The classes of the kernel's shape conversion (sharp, outline, smooth, sewn).
        unsigned char classes = 0;
        if (!(intl || (reg1 && !outl)))
            classes |= 1u << HiddenLineProjection::Sharp;
        if (intl)
            classes |= 1u << HiddenLineProjection::Outline;
        if (reg1 && !regn && !outl)
            classes |= 1u << HiddenLineProjection::Smooth;
        if (regn && !outl)
            classes |= 1u << HiddenLineProjection::Sewn;
        for (it.InitVisible(status); it.MoreVisible(); it.NextVisible()) {
            double from = 0.0, to = 0.0;
            Standard_ShortReal fromTolerance = 0.0f, toTolerance = 0.0f;
            it.Visible(from, fromTolerance, to, toTolerance);
            const Point3 s = lerp(pa, pb, from);
            const Point3 e = lerp(pa, pb, to);
            const double dx = e.x - s.x;
            const double dy = e.y - s.y;
            if (dx * dx + dy * dy <= 1e-20)
                continue;
            p.lines.push_back({s, e, classes});
            p.box.add(s);
            p.box.add(e);
        }
    }

    for (const TopoDS_Shape& shape : qAsConst(loaded))
        for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
            TopLoc_Location location;
            const Handle(Poly_Triangulation)& t = BRep_Tool::Triangulation(TopoDS::Face(e.Current()), location);
            if (t.IsNull())
                continue;
            const gp_Trsf place = p.rotation * location.Transformation();
            const int nodes = t->NbNodes();
            std::vector<Point3> placed(size_t(nodes) + 1);
            for (int n = 1; n <= nodes; ++n) {
                const gp_Pnt q = t->Node(n).Transformed(place);
                placed[size_t(n)] = {q.X(), q.Y(), q.Z()};
                p.box.add(placed[size_t(n)]);
            }
            for (int n = 1; n <= t->NbTriangles(); ++n) {
                int i = 0, j = 0, k = 0;
                t->Triangle(n).Get(i, j, k);
                if (i < 1 || j < 1 || k < 1 || i > nodes || j > nodes || k > nodes)
                    continue; // a damaged triangulation hides with what is sound
                p.triangles.push_back(placed[size_t(i)]);
                p.triangles.push_back(placed[size_t(j)]);
                p.triangles.push_back(placed[size_t(k)]);
            }
        }
}

void buildGrid(Prototype& p)
{
    std::vector<PlaneGrid::Rect> rects(p.triangles.size() / 3);
    for (size_t t = 0; t < rects.size(); ++t) {
        const Point3& a = p.triangles[3 * t];
        const Point3& b = p.triangles[3 * t + 1];
        const Point3& c = p.triangles[3 * t + 2];
        rects[t] = {std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}), std::max({a.x, b.x, c.x}),
                    std::max({a.y, b.y, c.y})};
    }
    p.grid.build(rects);
}

inline double cross(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

/// The part of the segment (parameters in [0, 1]) that the triangle hides: inside its projection on
/// the view plane and behind it by more than the tolerance. False when it hides nothing.
bool hiddenByTriangle(const Point3& p, const Point3& q, const Point3* corner, double& from, double& to)
{
    Point3 a = corner[0];
    Point3 b = corner[1];
    Point3 c = corner[2];
    double area = cross(b.x - a.x, b.y - a.y, c.x - a.x, c.y - a.y);
    if (std::abs(area) < 1e-12)
        return false; // seen edge-on
    if (area < 0) {
        std::swap(b, c);
        area = -area;
    }
    double t0 = 0.0;
    double t1 = 1.0;
    const Point3* edges[3][2] = {{&a, &b}, {&b, &c}, {&c, &a}};
    for (const auto& edge : edges) {
        const Point3& u = *edge[0];
        const Point3& v = *edge[1];
        const double ex = v.x - u.x;
        const double ey = v.y - u.y;
        const double margin = BORDER_TOLERANCE * std::hypot(ex, ey);
        // Inside when on the left of every edge, or on it within the margin.
        const double f0 = cross(ex, ey, p.x - u.x, p.y - u.y) + margin;
        const double f1 = cross(ex, ey, q.x - u.x, q.y - u.y) + margin;
        if (f0 <= 0 && f1 <= 0)
            return false;
        if (f0 <= 0)
            t0 = std::max(t0, f0 / (f0 - f1));
        else if (f1 <= 0)
            t1 = std::min(t1, f0 / (f0 - f1));
        if (t0 >= t1)
            return false;
    }
    // Depth of the triangle's plane over a point of the view plane.
    const double nx = (b.y - a.y) * (c.z - a.z) - (b.z - a.z) * (c.y - a.y);
    const double ny = (b.z - a.z) * (c.x - a.x) - (b.x - a.x) * (c.z - a.z);
    auto planeDepth = [&](const Point3& s) { return a.z - (nx * (s.x - a.x) + ny * (s.y - a.y)) / area; };
    const Point3 s0 = lerp(p, q, t0);
    const Point3 s1 = lerp(p, q, t1);
    const double d0 = planeDepth(s0) - s0.z - DEPTH_TOLERANCE;
    const double d1 = planeDepth(s1) - s1.z - DEPTH_TOLERANCE;
    if (d0 <= 0 && d1 <= 0)
        return false;
    if (d0 > 0 && d1 > 0) {
        from = t0;
        to = t1;
        return true;
    }
    const double tc = t0 + (t1 - t0) * d0 / (d0 - d1);
    from = d0 > 0 ? t0 : tc;
    to = d0 > 0 ? tc : t1;
    return to > from;
}

/// The projection under the kernel's time bound: the polygonal algorithm can loop on the triangles of a
/// damaged stored shape. The work holds the shapes it reads and writes results of its own, which an
/// overrun leaves to the stray thread; they are taken only when it ended in time.
void projectInTime(Prototype& p)
{
    const auto overrun = [&p] {
        const QString what = p.name.isEmpty() ? QStringLiteral("a part") : QStringLiteral("\"%1\"").arg(p.name);
        return Standard_Failure(
            QStringLiteral("the kernel did not finish the projection of %1 in time").arg(what).toStdString().c_str());
    };
    if (OverrunShapes::of(KernelDeadline::PROJECTION).holdsAnyOf(p.shapes))
        throw overrun();
    auto own = std::make_shared<Prototype>();
    own->shapes = p.shapes;
    own->faces = p.faces;
    own->rotation = p.rotation;
    const KernelDeadline::Outcome outcome =
        KernelDeadline::runKernel(KernelDeadline::PROJECTION, KernelDeadline::READ_LIMIT_MS, [own] { project(*own); });
    if (!outcome.inTime) {
        OverrunShapes::of(KernelDeadline::PROJECTION).add(p.shapes);
        throw overrun();
    }
    if (!outcome.failure.empty())
        throw Standard_Failure(outcome.failure.c_str());
    p.lines = std::move(own->lines);
    p.triangles = std::move(own->triangles);
    p.box = own->box;
}

/// Runs work(i) for every i in [0, count) on up to threads threads, the caller's among them. A kernel
/// failure (a signal included) on any of them stops the rest and is thrown again on the caller's.
template <typename Work> void parallelFor(int count, int threads, Work work)
{
    threads = std::min(threads, count);
    std::atomic<int> next{0};
    std::mutex failureLock;
    bool failed = false;
    std::string failure;
    // The first failure is kept; the others stop where they are.
    auto fail = [&](const std::string& why) {
        std::lock_guard<std::mutex> lock(failureLock);
        if (!failed)
            failure = why;
        failed = true;
        next = count;
    };
    auto run = [&] {
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            for (int i = next++; i < count; i = next++)
                work(i);
        } catch (const Standard_Failure& error) {
            fail(error.GetMessageString() ? error.GetMessageString() : "");
        } catch (const std::exception& error) {
            fail(error.what());
        } catch (...) {
            fail("unknown failure");
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(run);
    run();
    for (std::thread& thread : pool)
        thread.join();
    if (failed)
        throw Standard_Failure(failure.c_str());
}

/// The edges of the shape placed in the view, curves split into straight pieces, depth dropped.
void flattenEdges(const TopoDS_Shape& shape, const gp_Trsf& place, std::vector<HiddenLineProjection::Segment>& out)
{
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape.Moved(TopLoc_Location(place)), TopAbs_EDGE, edges);
    std::vector<gp_Pnt> points;
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
            continue;
        const BRepAdaptor_Curve curve(edge);
        points.clear();
        if (curve.GetType() == GeomAbs_Line) {
            points.push_back(curve.Value(curve.FirstParameter()));
            points.push_back(curve.Value(curve.LastParameter()));
        } else {
            GCPnts_QuasiUniformDeflection sampling(curve, FREE_EDGE_DEFLECTION);
            if (!sampling.IsDone())
                continue;
            for (int n = 1; n <= sampling.NbPoints(); ++n)
                points.push_back(sampling.Value(n));
        }
        for (size_t n = 1; n < points.size(); ++n) {
            const gp_Pnt& a = points[n - 1];
            const gp_Pnt& b = points[n];
            if (std::hypot(b.X() - a.X(), b.Y() - a.Y()) < Precision::Confusion())
                continue;
            out.push_back({a.X(), a.Y(), b.X(), b.Y()});
        }
    }
}

} // namespace

struct HiddenLineProjection::Data
{
    struct Part
    {
        QList<TopoDS_Shape> shapes;
        QList<QVector<int>> faces; // per shape, empty for all of its faces
        gp_Trsf placement;
        QString name;
    };
    struct FreeShape
    {
        TopoDS_Shape shape;
        gp_Trsf placement;
    };
    QList<Part> parts;
    QList<FreeShape> free;
    QStringList leftOut;
    std::vector<Segment> segments;
    int projections = 0;
};

HiddenLineProjection::HiddenLineProjection() : d(std::make_unique<Data>()) {}

HiddenLineProjection::~HiddenLineProjection() = default;
HiddenLineProjection::HiddenLineProjection(HiddenLineProjection&&) noexcept = default;
HiddenLineProjection& HiddenLineProjection::operator=(HiddenLineProjection&&) noexcept = default;

namespace {

/// True when other bounded work (a display's mesh, a hole cut, a read) overran on one of the shapes: its
/// thread may still write into them (meshes, curves of edges), so that the projection reads nothing of
/// them. A projection's own overrun fails the computation instead (projectInTime).
bool damagedByOtherWork(const QList<TopoDS_Shape>& shapes)
{
    return !OverrunShapes::of(KernelDeadline::PROJECTION).holdsAnyOf(shapes) &&
           OverrunShapes::anyKindHoldsAnyOf(shapes);
}

QString leftOutText(const QString& name)
{
    const QString what = name.isEmpty() ? QStringLiteral("a part") : QStringLiteral("\"%1\"").arg(name);
    return QStringLiteral("%1 is left out: the kernel did not finish earlier work on its shapes in time").arg(what);
}

} // namespace

void HiddenLineProjection::addPart(const QList<TopoDS_Shape>& shapes, const gp_Trsf& placement, const QString& name)
{
    if (damagedByOtherWork(shapes)) {
        d->leftOut.append(leftOutText(name));
        return;
    }
    Data::Part part;
    part.placement = placement;
    part.name = name;
    QList<TopoDS_Shape> free;
    for (const TopoDS_Shape& shape : shapes)
        if (!shape.IsNull())
            splitFreeEdges(shape, part.shapes, free);
    for (const TopoDS_Shape& shape : qAsConst(free))
        d->free.append({shape, placement});
    for (int i = 0; i < part.shapes.size(); ++i)
        part.faces.append(QVector<int>());
    if (!part.shapes.isEmpty())
        d->parts.append(part);
}

void HiddenLineProjection::addPart(const QList<TopoDS_Shape>& shapes, const gp_Trsf& placement,
                                   const QList<QVector<int>>& faces)
{
    if (damagedByOtherWork(shapes)) {
        d->leftOut.append(leftOutText(QString()));
        return;
    }
    Data::Part part;
    part.placement = placement;
    for (int i = 0; i < shapes.size() && i < faces.size(); ++i) {
        const TopoDS_Shape& shape = shapes.at(i);
        if (shape.IsNull())
            continue;
        QList<TopoDS_Shape> faceBearing;
        QList<TopoDS_Shape> free;
        splitFreeEdges(shape, faceBearing, free);
        for (const TopoDS_Shape& edges : qAsConst(free))
            d->free.append({edges, placement});
        QVector<int> taken = faces.at(i);
        if (taken.isEmpty())
            continue;
        std::sort(taken.begin(), taken.end());
        taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
        TopTools_IndexedMapOfShape all;
        TopExp::MapShapes(shape, TopAbs_FACE, all);
        // A shape mostly taken goes whole: the algorithm is exact on a closed solid (an open shell of
        // faces can leave lines of its rim to be hidden by the faces alone), and leaving a few faces out
        // saves little. Faces are left out where they are many and hidden (the inside of a cabinet).
        if (2 * taken.size() >= all.Extent())
            taken.clear();
        part.shapes.append(shape);
        part.faces.append(taken);
    }
    if (!part.shapes.isEmpty())
        d->parts.append(part);
}

void HiddenLineProjection::addFreeEdges(const TopoDS_Shape& shape, const gp_Trsf& placement)
{
    if (damagedByOtherWork({shape}))
        d->leftOut.append(leftOutText(QString()));
    else if (!shape.IsNull())
        d->free.append({shape, placement});
}

bool HiddenLineProjection::isEmpty() const
{
    return d->parts.isEmpty() && d->free.isEmpty();
}

const std::vector<HiddenLineProjection::Segment>& HiddenLineProjection::getSegments() const
{
    return d->segments;
}

const QStringList& HiddenLineProjection::getLeftOut() const
{
    return d->leftOut;
}

int HiddenLineProjection::getProjectionCount() const
{
    return d->projections;
}

int HiddenLineProjection::maxThreads()
{
    // One processor stays with the user-interface thread, which keeps drawing while a worker projects.
    return std::clamp(QThread::idealThreadCount() - 1, 1, 8);
}

void HiddenLineProjection::compute(const gp_Trsf& view)
{
    d->segments.clear();
    d->projections = 0;

    // Parts to prototypes: the turn decides the projection, the translation only places it.
    std::vector<Prototype> prototypes;
    std::vector<Instance> instances;
    QHash<QByteArray, int> byKey;
    instances.reserve(size_t(d->parts.size()));
    for (const Data::Part& part : qAsConst(d->parts)) {
        const gp_Trsf place = view * part.placement;
        gp_Trsf rotation = place;
        rotation.SetTranslationPart(gp_Vec(0.0, 0.0, 0.0));
        const QByteArray key = prototypeKey(part.shapes, part.faces, rotation);
        auto found = byKey.constFind(key);
        int index = 0;
        if (found == byKey.constEnd()) {
            index = int(prototypes.size());
            byKey.insert(key, index);
            prototypes.emplace_back();
            prototypes.back().shapes = part.shapes;
            prototypes.back().faces = part.faces;
            prototypes.back().rotation = rotation;
            prototypes.back().name = part.name;
        } else {
            index = found.value();
        }
        Instance instance;
        instance.prototype = index;
        instance.offset = place.TranslationPart();
        instances.push_back(instance);
    }
    d->projections = int(prototypes.size());

    const int threads = maxThreads();
    parallelFor(int(prototypes.size()), threads, [&](int i) { projectInTime(prototypes[size_t(i)]); });

    // Which parts can hide lines of which: boxes overlapping on the view plane, the hider in front
    // somewhere.
    std::vector<PlaneGrid::Rect> rects(instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        Instance& instance = instances[i];
        instance.box = prototypes[size_t(instance.prototype)].box.moved(instance.offset);
        rects[i] = instance.box.isVoid()
                       ? PlaneGrid::Rect{0, 0, -1, -1}
                       : PlaneGrid::Rect{instance.box.x0, instance.box.y0, instance.box.x1, instance.box.y1};
    }
    PlaneGrid scene;
    scene.build(rects);
    std::vector<std::vector<int>> hiders(instances.size());
    for (size_t i = 0; i < instances.size(); ++i) {
        const Instance& a = instances[i];
        if (a.box.isVoid() || prototypes[size_t(a.prototype)].lines.empty())
            continue;
        scene.query(a.box.x0, a.box.y0, a.box.x1, a.box.y1, [&](int j) {
            const Instance& b = instances[size_t(j)];
            if (size_t(j) == i || b.box.isVoid() || prototypes[size_t(b.prototype)].triangles.empty())
                return;
            if (overlapOnPlane(a.box, b.box) && b.box.z1 > a.box.z0 + DEPTH_TOLERANCE) {
                hiders[i].push_back(j);
                prototypes[size_t(b.prototype)].needsGrid = true;
            }
        });
    }
    std::vector<int> gridded;
    for (size_t p = 0; p < prototypes.size(); ++p)
        if (prototypes[p].needsGrid)
            gridded.push_back(int(p));
    parallelFor(int(gridded.size()), threads, [&](int i) { buildGrid(prototypes[size_t(gridded[size_t(i)])]); });

    // The lines of parts with hiders in front, cut where those hide them.
    std::vector<std::vector<Line>> cut(instances.size());
    std::vector<int> hidden;
    for (size_t i = 0; i < instances.size(); ++i)
        if (!hiders[i].empty())
            hidden.push_back(int(i));
    parallelFor(int(hidden.size()), threads, [&](int h) {
        const size_t i = size_t(hidden[size_t(h)]);
        const Instance& a = instances[i];
        std::vector<std::pair<double, double>> spans;
        for (const Line& line : prototypes[size_t(a.prototype)].lines) {
            const Point3 p = shifted(line.a, a.offset);
            const Point3 q = shifted(line.b, a.offset);
            Box own;
            own.add(p);
            own.add(q);
            spans.clear();
            for (int j : hiders[i]) {
                const Instance& b = instances[size_t(j)];
                if (own.z0 >= b.box.z1 - DEPTH_TOLERANCE || !overlapOnPlane(own, b.box))
                    continue;
                const Prototype& hider = prototypes[size_t(b.prototype)];
                const gp_XYZ back = b.offset.Reversed();
                const Point3 lp = shifted(p, back);
                const Point3 lq = shifted(q, back);
                hider.grid.query(std::min(lp.x, lq.x), std::min(lp.y, lq.y), std::max(lp.x, lq.x), std::max(lp.y, lq.y),
                                 [&](int t) {
                                     double from = 0.0, to = 0.0;
                                     if (hiddenByTriangle(lp, lq, &hider.triangles[size_t(t) * 3], from, to))
                                         spans.emplace_back(from, to);
                                 });
            }
            if (spans.empty()) {
                cut[i].push_back({p, q, line.classes});
                continue;
            }
            std::sort(spans.begin(), spans.end());
            double visibleFrom = 0.0;
            auto keep = [&](double from, double to) {
                const Point3 s = lerp(p, q, from);
                const Point3 e = lerp(p, q, to);
                const double dx = e.x - s.x;
                const double dy = e.y - s.y;
                if (dx * dx + dy * dy > 1e-20)
                    cut[i].push_back({s, e, line.classes});
            };
            for (const auto& span : spans) {
                if (span.first > visibleFrom)
                    keep(visibleFrom, span.first);
                visibleFrom = std::max(visibleFrom, span.second);
            }
            if (visibleFrom < 1.0)
                keep(visibleFrom, 1.0);
        }
    });

    std::vector<std::vector<Segment>> freeSegments(size_t(d->free.size()));
    parallelFor(d->free.size(), threads, [&](int i) {
        const Data::FreeShape& free = d->free.at(i);
        flattenEdges(free.shape, view * free.placement, freeSegments[size_t(i)]);
    });

    size_t total = 0;
    for (size_t i = 0; i < instances.size(); ++i) {
        const std::vector<Line>& lines = hiders[i].empty() ? prototypes[size_t(instances[i].prototype)].lines : cut[i];
        for (const Line& line : lines)
            for (int c = Sharp; c < Free; ++c)
                total += (line.classes >> c) & 1u;
    }
    for (const auto& segments : freeSegments)
        total += segments.size();
    d->segments.reserve(total);
    for (int c = Sharp; c < Free; ++c) {
        const unsigned char bit = 1u << c;
        for (size_t i = 0; i < instances.size(); ++i) {
            if (hiders[i].empty()) {
                const gp_XYZ& o = instances[i].offset;
                for (const Line& line : prototypes[size_t(instances[i].prototype)].lines)
                    if (line.classes & bit)
                        d->segments.push_back({line.a.x + o.X(), line.a.y + o.Y(), line.b.x + o.X(), line.b.y + o.Y()});
            } else {
                for (const Line& line : cut[i])
                    if (line.classes & bit)
                        d->segments.push_back({line.a.x, line.a.y, line.b.x, line.b.y});
            }
        }
    }
    for (const auto& segments : freeSegments)
        d->segments.insert(d->segments.end(), segments.begin(), segments.end());
}
