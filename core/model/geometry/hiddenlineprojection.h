#pragma once

#include "corpus_export.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <memory>
#include <vector>

/// Hidden-line removal of placed parts, seen from +Z once a view rotation has turned them, with the
/// modelling kernel's polygonal algorithm on the triangulations the faces carry.
///
/// A part is a set of shapes that move together (the models of one composition). Parts made of the
/// same shapes in the same orientation are projected once and placed by their translation, so a board
/// of many copies of a few devices costs a few projections. A part hides the lines of another only
/// where their boxes overlap on the view plane and it lies in front, tested against its triangles.
/// Free edges (those of see-through models) are drawn whole, in straight pieces, and hide nothing.
class CORPUS_EXPORT HiddenLineProjection
{
public:
    /// The kinds of visible lines, in the order the drawing lists them.
    enum LineClass {
        Sharp,   ///< edges between faces that meet at an angle, and free boundaries
        Outline, ///< silhouettes inside faces
        Smooth,  ///< tangent junctions of faces
        Sewn,    ///< junctions of higher continuity, such as seams
        Free,    ///< edges drawn whole
        ClassCount
    };

    /// A visible piece on the view plane: view coordinates with the depth dropped.
    struct Segment
    {
        double x1, y1, x2, y2;
    };

    HiddenLineProjection();
    ~HiddenLineProjection();
    HiddenLineProjection(HiddenLineProjection&&) noexcept;
    HiddenLineProjection& operator=(HiddenLineProjection&&) noexcept;
    HiddenLineProjection(const HiddenLineProjection&) = delete;
    HiddenLineProjection& operator=(const HiddenLineProjection&) = delete;

    /// Adds a part: its faces hide, its edges and outlines are drawn where they can be seen. Edges and
    /// wires that stand on their own among the shapes are drawn whole, as free edges. The name (of the
    /// composition) is what a failure of the kernel on the part names. A part (or free edges) of shapes
    /// on which other bounded kernel work overran is left out and listed in getLeftOut.
    void addPart(const QList<TopoDS_Shape>& shapes, const gp_Trsf& placement, const QString& name = QString());
    /// Adds a part of some faces of its shapes: for each shape the indices (from 1, in the kernel's
    /// indexed map order of the shape's faces) of the faces taken; a shape of no face is left out, a
    /// shape of which at least half the faces are taken goes whole. Only the faces taken hide and are
    /// drawn; free edges of the shapes are drawn whole.
    void addPart(const QList<TopoDS_Shape>& shapes, const gp_Trsf& placement, const QList<QVector<int>>& faces);
    /// Adds edges drawn whole: every edge of the shape, curves in straight pieces.
    void addFreeEdges(const TopoDS_Shape& shape, const gp_Trsf& placement);
    bool isEmpty() const;

    /// Computes the visible segments with the view rotation applied before every placement. The work
    /// is spread over a few worker threads; a kernel failure on any of them comes out here as a
    /// Standard_Failure, and the segments are then empty. A part the kernel does not finish in time
    /// (KernelDeadline) is such a failure, naming the part.
    void compute(const gp_Trsf& view);

    /// The visible segments: the sharp lines of every part first (parts in the order they were
    /// added), then the outlines, the smooth and the sewn lines, then the free edges. A line of
    /// several kinds is listed once for each.
    const std::vector<Segment>& getSegments() const;
    /// The parts left out as they were added, each a text that names it (by its name) and says why.
    const QStringList& getLeftOut() const;
    /// How many projections the kernel ran: one per distinct set of shapes and orientation.
    int getProjectionCount() const;

    /// The most worker threads a computation uses (at least 1).
    static int maxThreads();

private:
    struct Data;
    std::unique_ptr<Data> d;
};
