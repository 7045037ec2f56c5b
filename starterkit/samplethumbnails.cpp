/*
 * Renders compositions, an electric scheme and a sheet into small images, and tells whether an
 * image shows anything. Compositions are meshed, turned into shaded triangles in view space and
 * filled in software with a depth buffer; scheme and sheet draw themselves through generateImage
 * and are then only scaled. Missing input, an empty size or nothing to show gives a null image,
 * which hasDrawing answers with false. Pictures of compositions and sheets have exactly the
 * requested size, while a scheme may be smaller on one side.
 */
#include "starterkit/samplethumbnails.h"

#include "core/model/color.h"
#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/sheetElements/sheet.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace starterkit {

namespace {

/// One triangle of the drawing: its corners in view space (x right, y up, z towards the viewer) and its
/// shaded colour.
struct ViewTriangle
{
    // Model units, not pixels; rasterize does the scaling.
    gp_Pnt corners[3];
    QRgb colour = 0;
};

/// Draws the triangles with a depth buffer into an image of the size, fitted with a margin; white where
/// nothing is drawn.
QImage rasterize(const std::vector<ViewTriangle>& triangles, const QSize& size, double x0, double y0, double x1,
                 double y1)
{
    // The bounds must enclose all corners and have a positive width and height, as both are
    // divisors below.
    const int w = size.width();
    const int h = size.height();
    const double margin = 0.06 * std::min(w, h);
    // The tighter direction sets the scale. At 1280 x 960 the margin is 57.6, leaving 1164.8 x
    // 844.8; a drawing of 400 x 600 units gets min(2.912, 1.408) = 1.408 pixels per unit and is
    // centred with ox = 358.4 and oy = 57.6.
    const double k = std::min((w - 2.0 * margin) / (x1 - x0), (h - 2.0 * margin) / (y1 - y0));
    const double ox = (w - k * (x1 - x0)) / 2.0;
    const double oy = (h - k * (y1 - y0)) / 2.0;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Each pixel starts at the lowest possible depth, so the first triangle that covers it is
    // accepted.
    std::vector<double> depth(size_t(w) * size_t(h), -std::numeric_limits<double>::max());
    for (const ViewTriangle& t : triangles) {
        double px[3], py[3], pz[3];
        for (int i = 0; i < 3; ++i) {
            px[i] = ox + k * (t.corners[i].X() - x0);
            // Image rows count downwards while view y points up, so the axis is flipped: in the
            // example above y0 lands at 902.4 and y1 at 57.6.
            py[i] = h - oy - k * (t.corners[i].Y() - y0);
            pz[i] = t.corners[i].Z();
        }
        // Twice the signed area, with the sign telling the winding. A triangle seen edge-on has
        // nearly none and is skipped, since the weights below are divided by it.
        const double area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
        if (std::abs(area) < 1e-12)
            continue;
        // The bounding box is clamped to the image, which keeps the row and depth indexes in
        // range.
        const int left = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
        const int right = std::min(w - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
        const int top = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
        const int bottom = std::min(h - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
        for (int y = top; y <= bottom; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const double cy = y + 0.5;
            for (int x = left; x <= right; ++x) {
                const double cx = x + 0.5;
                // Each weight belongs to one corner: it is 1 there and 0 on the opposite edge.
                // Dividing by the signed area makes all three positive inside for either winding.
                const double a = ((px[1] - cx) * (py[2] - cy) - (px[2] - cx) * (py[1] - cy)) / area;
                const double b = ((px[2] - cx) * (py[0] - cy) - (px[0] - cx) * (py[2] - cy)) / area;
                const double c = 1.0 - a - b;
                // The small tolerance lets a pixel centre on a shared edge count for both
                // neighbours, so rounding opens no gaps between them.
                if (a < -1e-9 || b < -1e-9 || c < -1e-9)
                    continue;
                // With a parallel projection depth is linear across the triangle, so the weighted
                // sum needs no perspective correction.
                const double z = a * pz[0] + b * pz[1] + c * pz[2];
                double& nearest = depth[size_t(y) * size_t(w) + size_t(x)];
                // A larger z is nearer to the viewer. At equal depth the triangle drawn first
                // keeps the pixel.
                if (z <= nearest)
                    continue;
                nearest = z;
                line[x] = t.colour;
            }
        }
    }
    return image;
}

QColor modelColour(const std::shared_ptr<Model>& model)
{
    const auto material = model ? model->getMaterial() : nullptr;
    // Light grey stands in for a missing model or material.
    if (!material)
        return QColor(200, 200, 200);
    const Color c = material->getColor();
    // QColor accepts only parts from 0 to 1, so a value such as 1.2 is cut to 1.0.
    return QColor::fromRgbF(qBound(0.0, double(c.getRed()), 1.0), qBound(0.0, double(c.getGreen()), 1.0),
                            qBound(0.0, double(c.getBlue()), 1.0));
}

/// Every visible model of the tree with its placement (placements are kept in project space).
void collectModels(const std::shared_ptr<Composition>& composition,
                   std::vector<std::pair<TopoDS_Shape, QColor>>& shapes)
{
    // Returning here hides the whole subtree, because the children are visited only further down.
    if (!composition || !composition->isVisible())
        return;
    const TopLoc_Location location(composition->getPlacement().getTransformation());
    for (const auto& model : composition->getModels()) {
        if (!model || !model->isVisible())
            continue;
        TopoDS_Shape shape = model->getCurrentTopoShape();
        if (shape.IsNull())
            continue;
        // The right-hand factor applies first: the shape's own location, then the composition's
        // placement. Only the local shape handle is moved, while the geometry stays shared with
        // the model.
        shape.Location(location * shape.Location());
        shapes.emplace_back(shape, modelColour(model));
    }
    for (const auto& child : composition->getCompositions())
        collectModels(child, shapes);
}

} // namespace

QImage renderCompositions(const QList<std::shared_ptr<Composition>>& compositions, const QSize& size)
{
    if (size.isEmpty())
        return QImage();
    std::vector<std::pair<TopoDS_Shape, QColor>> shapes;
    for (const auto& composition : compositions)
        collectModels(composition, shapes);

    // The view: turned 25 degrees about the vertical and tilted 20 degrees towards the viewer from
    // above; the picture plane is then x right, y up, z towards the viewer.
    gp_Trsf about;
    about.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), 25.0 * M_PI / 180.0);
    gp_Trsf tilt;
    tilt.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 20.0 * M_PI / 180.0);
    // The right-hand rotation applies first, so the turn about the vertical comes before the tilt.
    const gp_Trsf view = tilt * about;
    // The direction is given in view space, pointing to the upper left in front of the picture, so
    // it does not turn with the model.
    const gp_Vec light = gp_Vec(-0.35, 0.55, 0.75).Normalized();

    std::vector<ViewTriangle> triangles;
    // The bounds start inside out, so the first corner sets all four of them.
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const auto& [shape, colour] : shapes) {
        // The guard sits inside the loop, so a shape that fails does not stop the ones after it.
        try {
            // The mesh is stored in the faces of the shape, where the loop below picks it up. The
            // deflection of 0.5 is absolute, and the second 0.5 is an angle in radians.
            BRepMesh_IncrementalMesh mesh(shape, 0.5, false, 0.5, false);
            for (TopExp_Explorer explorer(shape, TopAbs_FACE); explorer.More(); explorer.Next()) {
                const TopoDS_Face& face = TopoDS::Face(explorer.Current());
                TopLoc_Location location;
                const Handle(Poly_Triangulation) triangulation = BRep_Tool::Triangulation(face, location);
                if (triangulation.IsNull())
                    continue;
                // Mesh nodes are in the face's own coordinates, so the face location is applied
                // before the view.
                const gp_Trsf place = view * location.Transformation();
                const bool reversed = face.Orientation() == TopAbs_REVERSED;
                // Open CASCADE numbers triangles and nodes from 1, so the end is inclusive.
                for (int i = 1; i <= triangulation->NbTriangles(); ++i) {
                    int a = 0, b = 0, c = 0;
                    triangulation->Triangle(i).Get(a, b, c);
                    // Exchanging two corners flips the winding, and with it the normal, to match
                    // the reversed face.
                    if (reversed)
                        std::swap(b, c);
                    ViewTriangle t;
                    t.corners[0] = triangulation->Node(a).Transformed(place);
                    t.corners[1] = triangulation->Node(b).Transformed(place);
                    t.corners[2] = triangulation->Node(c).Transformed(place);
                    gp_Vec normal = gp_Vec(t.corners[0], t.corners[1]).Crossed(gp_Vec(t.corners[0], t.corners[2]));
                    // A sliver has no usable normal, and normalizing one of zero length would
                    // throw. It is skipped before it can widen the bounds.
                    if (normal.Magnitude() < 1e-12)
                        continue;
                    normal.Normalize();
                    // Both sides are lit alike: open shells show their inside.
                    const double lit = 0.5 + 0.5 * std::abs(normal.Dot(light));
                    // The factor runs from 0.5 for a face edge-on to the light up to 1.0 for one
                    // facing it, so a channel of 200 ends between 100 and 200.
                    t.colour =
                        QColor::fromRgbF(std::min(1.0, colour.redF() * lit), std::min(1.0, colour.greenF() * lit),
                                         std::min(1.0, colour.blueF() * lit))
                            .rgb();
                    for (const gp_Pnt& p : t.corners) {
                        x0 = std::min(x0, p.X());
                        x1 = std::max(x1, p.X());
                        y0 = std::min(y0, p.Y());
                        y1 = std::max(y1, p.Y());
                    }
                    triangles.push_back(t);
                }
            }
        } catch (const Standard_Failure&) {
            continue; // a model the mesher refuses is left out of the picture
        }
    }
    // A drawing without width or height would make rasterize divide by zero.
    if (triangles.empty() || x1 <= x0 || y1 <= y0)
        return QImage();
    // Drawn at twice the size and reduced, for smooth edges.
    const QImage drawn = rasterize(triangles, size * 2, x0, y0, x1, y1);
    return drawn.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QImage renderScheme(const std::shared_ptr<ElectricScheme>& scheme, const QSize& size)
{
    if (!scheme || size.isEmpty())
        return QImage();
    // In the colours of the scheme's image export, drawn at twice the size and reduced, so that thin wires
    // stay visible.
    const ElectricSchemeStyler::Style shown = ElectricSchemeStyler::getCurrentStyle();
    // The style is shared by all schemes, so the previous one is put back on both ways out, with
    // or without an exception.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::EXPORT);
    QImage drawn;
    try {
        drawn = scheme->generateImage(size.width(), size.height(), true);
    } catch (...) {
        ElectricSchemeStyler::setCurrentStyle(shown);
        throw;
    }
    ElectricSchemeStyler::setCurrentStyle(shown);
    if (drawn.isNull())
        return QImage();
    return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage renderSheet(const std::shared_ptr<Sheet>& sheet, const QSize& size)
{
    if (!sheet || size.isEmpty())
        return QImage();
    const QImage page = sheet->generateImage(1);
    if (page.isNull())
        return QImage();
    // A page of 800 x 1000 fits into 640 x 480 as 384 x 480 and is centred with 128 white pixels
    // on each side.
    QImage fitted = page.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage framed(size, QImage::Format_RGB32);
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    // The painter must let go of the image before it is returned.
    painter.end();
    return framed;
}

bool hasDrawing(const QImage& image, double share)
{
    if (image.isNull())
        return false;
    // The fixed format makes each row an array of QRgb, which the cast below relies on.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // The top left pixel is taken as the background, so an image of one single colour counts as
    // empty for any positive share.
    const QRgb background = rgb.pixel(0, 0);
    qint64 differing = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if (line[x] != background)
                ++differing;
    }
    // The share is a fraction of all pixels: 0.01 of 640 x 480 asks for at least 3072 differing
    // ones.
    return double(differing) >= share * double(rgb.width()) * double(rgb.height());
}

} // namespace starterkit
