#pragma once

// The reference of the projection tests: the kernel's polygonal hidden-line algorithm run directly on
// a solid placed in the world, and measures of how much of one drawing lies on another. Also the
// curved parts of the drawing tests and the normals that the 3D view's shaded display leaves on a
// model's triangulation.

#include <QLineF>
#include <QVector>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRep_Tool.hxx>
#include <HLRAlgo_EdgeIterator.hxx>
#include <HLRAlgo_EdgeStatus.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <Poly_Triangulation.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace projectiontest {

/// Classes of the kernel's visible lines, as the kernel's shape conversion sorts them.
enum KernelClass : unsigned { KernelSharp = 1, KernelOutline = 2, KernelSmooth = 4, KernelSewn = 8, KernelAll = 15 };

/// Calls visit(face, triangulation) for every face of the shape that carries a triangulation.
template <typename Visit> void forEachTriangulation(const TopoDS_Shape& shape, Visit visit)
{
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        TopLoc_Location location;
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        const Handle(Poly_Triangulation)& t = BRep_Tool::Triangulation(face, location);
        if (!t.IsNull())
            visit(face, t);
    }
}

/// Normals on every triangulation of the shape, as the 3D view's shaded display computes them.
inline void addDisplayNormals(const TopoDS_Shape& shape)
{
    forEachTriangulation(shape, [](const TopoDS_Face& face, const Handle(Poly_Triangulation) & t) {
        if (!t->HasNormals())
            StdPrs_ToolTriangulatedShape::ComputeNormals(face, t);
    });
}

inline bool hasNormals(const TopoDS_Shape& shape)
{
    bool found = false;
    forEachTriangulation(shape, [&found](const TopoDS_Face&, const Handle(Poly_Triangulation) & t) {
        found = found || t->HasNormals();
    });
    return found;
}

inline double distanceToSegment(const QPointF& p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((p.x() - s.p1().x()) * d.x() + (p.y() - s.p1().y()) * d.y()) / length2, 0.0, 1.0);
    const QPointF q = s.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

/// The kernel's visible (or hidden) lines of the shape placed in the world and seen from +Z, in scene
/// units (times k, y downward), of the classes asked for. The kernel runs on a copy of the solid with
/// the same triangulation and no normals, so that it reads the placed faces right.
inline QVector<QLineF> kernelLines(const TopoDS_Shape& shape, const gp_Trsf& placement, double k,
                                   unsigned classes = KernelAll, bool visible = true)
{
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, true, true).Shape();
    forEachTriangulation(copy, [](const TopoDS_Face&, const Handle(Poly_Triangulation) & t) { t->RemoveNormals(); });
    Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
    algorithm->Load(copy.Moved(TopLoc_Location(placement)));
    algorithm->Projector(HLRAlgo_Projector());
    algorithm->Update();
    QVector<QLineF> lines;
    HLRAlgo_EdgeIterator it;
    HLRAlgo_EdgeStatus status;
    TopoDS_Shape edge;
    Standard_Boolean reg1 = false, regn = false, outl = false, intl = false;
    for (algorithm->InitHide(); algorithm->MoreHide(); algorithm->NextHide()) {
        const HLRAlgo_BiPoint::PointsT& p = algorithm->Hide(status, edge, reg1, regn, outl, intl);
        unsigned kind = 0;
        if (!(intl || (reg1 && !outl)))
            kind |= KernelSharp;
        if (intl)
            kind |= KernelOutline;
        if (reg1 && !regn && !outl)
            kind |= KernelSmooth;
        if (regn && !outl)
            kind |= KernelSewn;
        if (!(kind & classes))
            continue;
        const QPointF a(k * p.Pnt1.X(), -k * p.Pnt1.Y());
        const QPointF b(k * p.Pnt2.X(), -k * p.Pnt2.Y());
        double from = 0.0, to = 0.0;
        Standard_ShortReal tf = 0.0f, tt = 0.0f;
        if (visible) {
            for (it.InitVisible(status); it.MoreVisible(); it.NextVisible()) {
                it.Visible(from, tf, to, tt);
                lines.append(QLineF(a + (b - a) * from, a + (b - a) * to));
            }
        } else {
            for (it.InitHidden(status); it.MoreHidden(); it.NextHidden()) {
                it.Hidden(from, tf, to, tt);
                lines.append(QLineF(a + (b - a) * from, a + (b - a) * to));
            }
        }
    }
    return lines;
}

/// Segments bucketed on a grid, for the distance from a point to the nearest of them.
class SegmentIndex
{
public:
    SegmentIndex(const QVector<QLineF>& segments, double cell) : segments(segments), cell(cell)
    {
        for (int i = 0; i < segments.size(); ++i) {
            const QLineF& s = segments.at(i);
            const int x0 = key(std::min(s.x1(), s.x2()));
            const int x1 = key(std::max(s.x1(), s.x2()));
            const int y0 = key(std::min(s.y1(), s.y2()));
            const int y1 = key(std::max(s.y1(), s.y2()));
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y)
                    cells[pack(x, y)].push_back(i);
        }
    }

    /// True when a segment passes within the tolerance (at most one cell) of the point.
    bool near(const QPointF& p, double tolerance) const
    {
        const int cx = key(p.x());
        const int cy = key(p.y());
        for (int x = cx - 1; x <= cx + 1; ++x)
            for (int y = cy - 1; y <= cy + 1; ++y) {
                const auto found = cells.find(pack(x, y));
                if (found == cells.end())
                    continue;
                for (int i : found->second)
                    if (distanceToSegment(p, segments.at(i)) <= tolerance)
                        return true;
            }
        return false;
    }

private:
    int key(double v) const { return int(std::floor(v / cell)); }
    static long long pack(int x, int y) { return (long long)(x)*4000037LL + y; }

    QVector<QLineF> segments;
    double cell;
    std::unordered_map<long long, std::vector<int>> cells;
};

inline double totalLength(const QVector<QLineF>& lines)
{
    double length = 0.0;
    for (const QLineF& line : lines)
        length += line.length();
    return length;
}

/// The share of the length of a that lies within the tolerance of b (sampled every step).
inline double coveredShare(const QVector<QLineF>& a, const QVector<QLineF>& b, double tolerance, double step)
{
    const SegmentIndex index(b, std::max(tolerance, step) * 2.0);
    double covered = 0.0;
    double total = 0.0;
    for (const QLineF& s : a) {
        const double length = s.length();
        const int n = std::max(1, int(std::ceil(length / step)));
        for (int i = 0; i < n; ++i) {
            const QPointF p = s.pointAt((i + 0.5) / n);
            if (index.near(p, tolerance))
                covered += length / n;
        }
        total += length;
    }
    return total > 0.0 ? covered / total : 1.0;
}

/// The longest run (in scene units) of a segment of ours that lies on the kernel's hidden lines and
/// on none of its visible ones: a line we draw that the kernel hides.
inline double longestHiddenRun(const QVector<QLineF>& ours, const QVector<QLineF>& visible,
                               const QVector<QLineF>& hidden, double tolerance, double step)
{
    const SegmentIndex seen(visible, std::max(tolerance, step) * 2.0);
    const SegmentIndex unseen(hidden, std::max(tolerance, step) * 2.0);
    double longest = 0.0;
    for (const QLineF& s : ours) {
        const double length = s.length();
        const int n = std::max(1, int(std::ceil(length / step)));
        double run = 0.0;
        for (int i = 0; i < n; ++i) {
            const QPointF p = s.pointAt((i + 0.5) / n);
            if (!seen.near(p, tolerance) && unseen.near(p, tolerance)) {
                run += length / n;
                longest = std::max(longest, run);
            } else {
                run = 0.0;
            }
        }
    }
    return longest;
}

} // namespace projectiontest
