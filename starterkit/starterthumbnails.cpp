/*
 * Paints a part by meshing its shapes, projecting the triangles that face the viewer and filling
 * them from far to near, then drawing the visible edges on top. Meshing has to come first, because
 * both the triangle collection and the edge search read the triangulation stored in the faces.
 * Triangles and edges share the coordinates of one View, so a single transform places both on the
 * image.
 */
#include "starterkit/starterthumbnails.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax2.hxx>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace starterkit {

namespace {

/// The viewing frame: the viewer looks from the front, right and above.
struct View
{
    View()
    {
        toViewer = gp_Dir(0.55, 0.45, 1.0);
        // Crossing the y axis with the view direction gives a right vector without a y part, so
        // edges of the part along y stay vertical in the picture.
        right = gp_Dir(gp_Vec(0.0, 1.0, 0.0).Crossed(gp_Vec(toViewer)));
        up = gp_Dir(gp_Vec(toViewer).Crossed(gp_Vec(right)));
    }
    // A parallel projection: distance from the viewer does not change the size.
    QPointF project(const gp_Pnt& p) const
    {
        const gp_Vec v(p.XYZ());
        return QPointF(v.Dot(gp_Vec(right)), v.Dot(gp_Vec(up)));
    }
    // Grows towards the viewer, so sorting upwards puts the farthest first.
    double depth(const gp_Pnt& p) const { return gp_Vec(p.XYZ()).Dot(gp_Vec(toViewer)); }

    gp_Dir toViewer;
    gp_Dir right;
    gp_Dir up;
};

struct Triangle
{
    QPolygonF points;
    double depth;
    QColor colour;
};

// Channels are capped at 255, so 250 at light 1.2 gives 255 and not 300. The result is opaque
// whatever the input's alpha.
QColor shaded(const QColor& colour, double light)
{
    const double l = std::clamp(light, 0.0, 1.2);
    return QColor(std::min(255, int(colour.red() * l)), std::min(255, int(colour.green() * l)),
                  std::min(255, int(colour.blue() * l)));
}

void collectTriangles(const ShapePiece& piece, const View& view, std::vector<Triangle>& out)
{
    const gp_Vec light1 = gp_Vec(0.3, 0.6, 1.0).Normalized();
    const gp_Vec light2 = gp_Vec(-0.6, 0.2, 0.4).Normalized();
    for (TopExp_Explorer faces(piece.shape, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current());
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(face, location);
        if (mesh.IsNull())
            continue;
        // Mesh nodes are stored in the face's own coordinates; without the location a moved part
        // would be drawn in the wrong place.
        const gp_Trsf trsf = location.Transformation();
        const bool reversed = face.Orientation() == TopAbs_REVERSED;
        for (int i = 1; i <= mesh->NbTriangles(); ++i) {
            int a = 0, b = 0, c = 0;
            mesh->Triangle(i).Get(a, b, c);
            // The mesh follows the surface, not the face. Swapping two corners of a reversed face
            // makes the normal point out of the solid, which the facing test and the light depend
            // on.
            if (reversed)
                std::swap(b, c);
            const gp_Pnt pa = mesh->Node(a).Transformed(trsf);
            const gp_Pnt pb = mesh->Node(b).Transformed(trsf);
            const gp_Pnt pc = mesh->Node(c).Transformed(trsf);
            gp_Vec normal = gp_Vec(pa, pb).Crossed(gp_Vec(pa, pc));
            // A triangle without area has no direction to normalize.
            if (normal.Magnitude() < 1e-12)
                continue;
            normal.Normalize();
            if (normal.Dot(gp_Vec(view.toViewer)) <= 0.0)
                continue;
            // The light lies between 0.45 and 1.15. On a box the front (z) gets about 0.97, the
            // top (y) 0.75 and the right side (x) 0.57, so its three visible faces differ.
            const double light =
                0.45 + 0.5 * std::max(0.0, normal.Dot(light1)) + 0.2 * std::max(0.0, normal.Dot(light2));
            Triangle t;
            t.points << view.project(pa) << view.project(pb) << view.project(pc);
            t.depth = (view.depth(pa) + view.depth(pb) + view.depth(pc)) / 3.0;
            t.colour = shaded(piece.colour, light);
            out.push_back(t);
        }
    }
}

/// The visible sharp and outline edges of the shapes, as seen from the view, in view coordinates.
QList<QPolygonF> visibleEdges(const TopoDS_Shape& shape, const View& view)
{
    QList<QPolygonF> lines;
    Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
    algorithm->Load(shape);
    // The same axes as View::project: the result's X runs along right and its Y along up, so the
    // lines fit the triangles unchanged.
    algorithm->Projector(HLRAlgo_Projector(gp_Ax2(gp::Origin(), view.toViewer, view.right)));
    algorithm->Update();
    HLRBRep_PolyHLRToShape result;
    result.Update(algorithm);
    for (const TopoDS_Shape& edges : {result.VCompound(), result.OutLineVCompound()}) {
        if (edges.IsNull())
            continue;
        for (TopExp_Explorer it(edges, TopAbs_EDGE); it.More(); it.Next()) {
            // The polygonal algorithm yields straight pieces, so the two ends describe each edge
            // fully.
            const BRepAdaptor_Curve curve(TopoDS::Edge(it.Current()));
            QPolygonF line;
            line << QPointF(curve.Value(curve.FirstParameter()).X(), curve.Value(curve.FirstParameter()).Y())
                 << QPointF(curve.Value(curve.LastParameter()).X(), curve.Value(curve.LastParameter()).Y());
            lines << line;
        }
    }
    return lines;
}

} // namespace

// The picture is also null when no shape has any extent or no triangle faces the viewer.
QImage paintThumbnail(const QList<ShapePiece>& pieces, int size)
{
    if (pieces.isEmpty())
        return QImage();
    Bnd_Box bounds;
    BRep_Builder builder;
    TopoDS_Compound all;
    builder.MakeCompound(all);
    for (const ShapePiece& piece : pieces) {
        if (piece.shape.IsNull())
            continue;
        BRepBndLib::Add(piece.shape, bounds);
        // The compound shares the faces of the pieces, so meshing it below also gives
        // collectTriangles its triangles.
        builder.Add(all, piece.shape);
    }
    if (bounds.IsVoid())
        return QImage();
    const double diagonal = std::sqrt(bounds.SquareExtent());
    // The allowed deviation follows the part's size, with a floor: a diagonal of 400 gives 2,
    // while one of 5 gives 0.05 and not 0.025.
    BRepMesh_IncrementalMesh(all, std::max(0.05, diagonal / 200.0), false, 0.5, false);

    const View view;
    std::vector<Triangle> triangles;
    for (const ShapePiece& piece : pieces)
        collectTriangles(piece, view, triangles);
    std::sort(triangles.begin(), triangles.end(),
              [](const Triangle& a, const Triangle& b) { return a.depth < b.depth; });
    const QList<QPolygonF> edges = visibleEdges(all, view);

    QRectF extent;
    for (const Triangle& t : triangles)
        extent = extent.united(t.points.boundingRect());
    // An extent without width or height would make the scale below divide by zero.
    if (extent.isEmpty())
        return QImage();

    // Drawn at twice the size and scaled down, so that edges are smooth.
    const int canvas = 2 * size;
    QImage image(canvas, canvas, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // For size 128 the canvas is 256 and the margin 15.36, leaving 225.28. An extent of 100 x 50
    // is then scaled by about 2.25, its longer side deciding.
    const double margin = canvas * 0.06;
    const double scale = std::min((canvas - 2 * margin) / extent.width(), (canvas - 2 * margin) / extent.height());
    // Screen y runs down; the view's up runs up.
    QTransform transform;
    // A point passes these steps from last to first: centred on the origin, scaled and flipped,
    // then moved to the canvas centre.
    transform.translate(canvas / 2.0, canvas / 2.0);
    transform.scale(scale, -scale);
    transform.translate(-extent.center().x(), -extent.center().y());
    painter.setTransform(transform);
    for (const Triangle& t : triangles) {
        // Widths are divided by the scale because the transform enlarges them again; this gives
        // 1.2 canvas pixels. An outline in the fill's own colour closes the fine gaps between
        // neighbouring triangles.
        painter.setPen(QPen(t.colour, 1.2 / scale));
        painter.setBrush(t.colour);
        painter.drawPolygon(t.points);
    }
    painter.setPen(QPen(QColor(30, 30, 30), 1.6 / scale, Qt::SolidLine, Qt::RoundCap));
    for (const QPolygonF& line : edges)
        painter.drawPolyline(line);
    // Painting must be finished before the image is read for scaling.
    painter.end();
    return image.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace starterkit
