// The writing side of the scheme's DXF seam: the scheme's drawing as plain DXF primitives.
#include "core/model/projects/electricElements/electricdxfinterface.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/ellipse2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "io/dxf/dxfwriter.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"
#include "io/dxf/entities/dxftext.h"
#include "io/dxf/tables/dxfheader.h"
#include "io/dxf/tables/dxftextstyle.h"
#include "system/system.h"

#include <QFontMetricsF>

#include <gp_Ax1.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>

// Takes the primitives of the drawing, grows a bounding rectangle by them and passes them on to
// the writer, if there is one. With a null writer it only measures, so writeHeader can run the
// same walk as writeEntities and get extents that match the entities.
class ElectricDxfInterface::EntityOutput
{
public:
    explicit EntityOutput(DxfWriter* writer) : writer(writer) {}

    void line(DxfLine& entity)
    {
        cover(entity.point.x, entity.point.y);
        cover(entity.secondPoint.x, entity.secondPoint.y);
        if (writer)
            writer->writeLine(&entity);
    }
    void circle(DxfCircle& entity)
    {
        const double r = std::abs(entity.radius);
        cover(entity.point.x - r, entity.point.y - r);
        cover(entity.point.x + r, entity.point.y + r);
        if (writer)
            writer->writeCircle(&entity);
    }
    void ellipse(DxfEllipse& entity)
    {
        // Half extents of the ellipse of major half-axis u and minor half-axis ratio * |u|.
        const double ux = entity.secondPoint.x;
        const double uy = entity.secondPoint.y;
        const double k = entity.ratio;
        // A point of the ellipse has x = ux cos t - k uy sin t, whose largest value is the root of
        // the summed squares; y goes likewise. With u = (3, 4) and k = 0.5, hx is sqrt(9 + 4),
        // about 3.61, and hy is sqrt(16 + 2.25), about 4.27.
        const double hx = std::sqrt(ux * ux + k * k * uy * uy);
        const double hy = std::sqrt(uy * uy + k * k * ux * ux);
        cover(entity.point.x - hx, entity.point.y - hy);
        cover(entity.point.x + hx, entity.point.y + hy);
        if (writer)
            writer->writeEllipse(&entity);
    }
    /// A text line of that width whose letters reach descent below the base line.
    void text(DxfText& entity, double width, double descent)
    {
        // The angle is in degrees, counterclockwise about the base point, and the four corners of
        // the unturned text box are turned by it. With angle 90, width 10 and height 2, the corner
        // (10, 2) lands at (-2, 10) from the base point.
        const double angle = entity.angle * PI_VALUE / 180.0;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        const double xs[] = {0.0, width};
        // The callers pass a difference of two heights, which may come out negative; the absolute
        // value keeps this edge on or below the base line.
        const double ys[] = {-std::abs(descent), entity.height};
        for (double x : xs)
            for (double y : ys)
                cover(entity.point.x + x * c - y * s, entity.point.y + x * s + y * c);
        if (writer)
            writer->writeText(&entity);
    }

    bool isEmpty() const { return !any; }
    QPointF lowest() const { return QPointF(x0, y0); }
    QPointF highest() const { return QPointF(x1, y1); }

private:
    static constexpr double PI_VALUE = 3.14159265358979323846;

    void cover(double x, double y)
    {
        // A point that is not finite is left out of the extents, though its entity is still
        // written. A NaN taken as the first point would stay for good, because comparisons with it
        // are false.
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (!any) {
            x0 = x1 = x;
            y0 = y1 = y;
            any = true;
            return;
        }
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }

    DxfWriter* writer;
    // Tells an empty drawing from one that covers just the point (0, 0).
    bool any = false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

using EntityOutput = ElectricDxfInterface::EntityOutput;

namespace {

constexpr double TOLERANCE = 1e-5;
constexpr double PI = 3.14159265358979323846;
constexpr double ARC_STEP = 0.09817477042468103; // pi / 32

DxfLine dxfLine(const QPointF& a, const QPointF& b)
{
    DxfLine line;
    line.point = DxfCoord(a.x(), a.y(), 0);
    line.secondPoint = DxfCoord(b.x(), b.y(), 0);
    return line;
}

void writeLine(EntityOutput& out, const QPointF& a, const QPointF& b)
{
    DxfLine line = dxfLine(a, b);
    out.line(line);
}

void writeCircle(EntityOutput& out, const QPointF& centre, double radius)
{
    DxfCircle circle;
    circle.point = DxfCoord(centre.x(), centre.y(), 0);
    circle.radius = radius;
    out.circle(circle);
}

/// A whole ellipse about centre with the major half-axis major and the minor one ratio times as long.
void writeEllipse(EntityOutput& out, const QPointF& centre, const QPointF& major, double ratio)
{
    DxfEllipse ellipse;
    ellipse.point = DxfCoord(centre.x(), centre.y(), 0);
    ellipse.secondPoint = DxfCoord(major.x(), major.y(), 0);
    ellipse.ratio = ratio;
    ellipse.startParameter = 0;
    ellipse.endParameter = 6.283185307179586;
    out.ellipse(ellipse);
}

/// Maps symbol points of one element to DXF points: through the element's scene placement, mirrored
/// in x when the element is, and with y turned up.
class SymbolMapping
{
public:
    explicit SymbolMapping(const ElectricElement& element)
        : element(element), k(element.getVerticalMirror() ? -1.0 : 1.0)
    {
    }

    QPointF operator()(const QPointF& p) const
    {
        // y is turned twice: symbol y points up, scene y points down, DXF y points up again. For
        // an unturned element at scene (100, 50), the symbol point (10, 5) becomes scene (110, 45)
        // and DXF (110, -45); mirrored, it becomes DXF (90, -45).
        const QPointF q = element.mapToScene(k * p.x(), -p.y());
        return QPointF(q.x(), -q.y());
    }

private:
    // A reference, so the mapping must not outlive the element.
    const ElectricElement& element;
    double k;
};

/// An arc figure as a chain of lines of at most pi/32 each; arcs shorter than that write nothing.
void writeArc(EntityOutput& writer, const Arc2d& arc, const SymbolMapping& map)
{
    const QPointF p0 = arc.getFirstPoint();
    const QPointF p1 = arc.getSecondPoint();
    const QPointF p2 = arc.getThirdPoint();
    const QPointF c = arc.getCenter();
    const gp_Vec u(p1.x() - p0.x(), p1.y() - p0.y(), 0);
    const gp_Vec w(p2.x() - p1.x(), p2.y() - p1.y(), 0);
    // gp_Vec::Angle raises an exception for a vector of no length, so coinciding points are caught
    // first and drawn as one straight line. The negated comparison also sends a NaN length this
    // way.
    if (!(float(u.Magnitude()) > TOLERANCE) || w.Magnitude() == 0.0) {
        writeLine(writer, map(p0), map(p2));
        return;
    }
    // The angle between the two chords. Near 0 the points lie on one straight line, near pi the
    // path doubles back; in both cases the cross product below would give no usable axis.
    const double turn = u.Angle(w);
    if (turn <= TOLERANCE || std::fabs(turn - PI) <= TOLERANCE) {
        writeLine(writer, map(p0), map(p2));
        return;
    }
    const gp_Vec a(p0.x() - c.x(), p0.y() - c.y(), 0);
    const gp_Vec b(p2.x() - c.x(), p2.y() - c.y(), 0);
    if (a.Magnitude() < gp::Resolution() || b.Magnitude() < gp::Resolution()) {
        // A centre on an end point: no circle to follow.
        writeLine(writer, map(p0), map(p2));
        return;
    }
    float theta = float(a.Angle(b));
    // This also keeps n at 1 or more below, where the sweep is divided by it.
    if (theta < ARC_STEP)
        return;
    // t gives the sense of travel through the three points, r that of the short way from the first
    // to the third. If they are opposed, the arc runs the long way round. About centre (0, 0), the
    // points (1, 0), (-1, 0), (0, -1) give t along +z and r along -z, so the quarter turn found
    // becomes three quarters.
    const gp_Vec t = u.Crossed(w);
    const gp_Vec r = a.Crossed(b);
    // With end points opposite each other r has no length and no angle can be taken with it, but
    // theta is pi either way round.
    if (r.Magnitude() > TOLERANCE && std::fabs(t.Angle(r) - PI) <= TOLERANCE)
        theta = float(2 * PI - theta);
    // Rounding down and sharing the sweep evenly puts the last point on the end of the arc. A step
    // is therefore ARC_STEP or somewhat longer: a sweep of 0.25 gives n = 2 and steps of 0.125.
    const int n = int(theta / ARC_STEP);
    const float step = theta / float(n);
    const gp_Pnt centre(c.x(), c.y(), 0);
    const gp_Ax1 axis(centre, gp_Dir(t));
    QPointF previous = p0;
    for (int i = 1; i <= n; ++i) {
        // The start vector is turned afresh for each point, so rounding errors do not add up. The
        // mapping comes afterwards, which is why a mirrored element needs no other axis.
        const gp_Pnt q = centre.Translated(a.Rotated(axis, double(step) * i));
        const QPointF next(q.X(), q.Y());
        writeLine(writer, map(previous), map(next));
        previous = next;
    }
}

void writeFigure(EntityOutput& writer, const Figure2d& figure, const SymbolMapping& map)
{
    switch (figure.getType()) {
    case Figure2d::SEGMENT2D_TYPE: {
        const auto& segment = static_cast<const Segment2d&>(figure);
        writeLine(writer, map(segment.getFirstPoint()), map(segment.getSecondPoint()));
        break;
    }
    case Figure2d::CIRCLE2D_TYPE: {
        const auto& circle = static_cast<const Circle2d&>(figure);
        // The radius bypasses the mapping, which holds while the element is moved, turned or
        // mirrored but not scaled.
        if (circle.getRadius() > TOLERANCE)
            writeCircle(writer, map(circle.getCenter()), circle.getRadius());
        break;
    }
    case Figure2d::RECTANGLE2D_TYPE: {
        const auto& rectangle = static_cast<const Rectangle2d&>(figure);
        const QPointF a = rectangle.getFirstPoint();
        const QPointF b = rectangle.getSecondPoint();
        const QPointF chain[] = {a, QPointF(a.x(), b.y()), b, QPointF(b.x(), a.y()), a};
        for (int i = 1; i < 5; ++i)
            writeLine(writer, map(chain[i - 1]), map(chain[i]));
        break;
    }
    case Figure2d::POLYGON2D_TYPE: {
        const auto& polygon = static_cast<const Polygon2d&>(figure);
        QList<QPointF> chain = polygon.getPoints();
        if (polygon.isClosed() && !chain.isEmpty())
            chain.append(chain.first());
        for (int i = 1; i < chain.size(); ++i)
            writeLine(writer, map(chain.at(i - 1)), map(chain.at(i)));
        break;
    }
    case Figure2d::ARC2D_TYPE:
        writeArc(writer, static_cast<const Arc2d&>(figure), map);
        break;
    case Figure2d::ELLIPSE2D_TYPE: {
        // The symbol draws it axis-parallel about its third point; the element may turn or mirror it, so
        // its two half-axes are taken through the element's mapping.
        const auto& ellipse = static_cast<const Ellipse2d&>(figure);
        const QPointF c = ellipse.getThirdPoint();
        // The first point supplies only the horizontal half-axis and the second only the vertical
        // one. With the third point at (0, 0), first x = -4 and second y = 2, dx is 4 and dy is 2;
        // on an element turned by 90 degrees u then runs along y, still 4 long, and the ratio is
        // 0.5.
        const double dx = std::abs(c.x() - ellipse.getFirstPoint().x());
        const double dy = std::abs(c.y() - ellipse.getSecondPoint().y());
        const QPointF centre = map(c);
        const QPointF u = map(c + QPointF(dx, 0)) - centre;
        const QPointF v = map(c + QPointF(0, dy)) - centre;
        const double lu = std::hypot(u.x(), u.y());
        const double lv = std::hypot(v.x(), v.y());
        const double longer = std::max(lu, lv);
        // The ratio below divides by the longer half-axis, so a figure with no extent must stop
        // here. One that is flat in a single direction passes and gets ratio 0.
        if (!(longer > TOLERANCE) || !std::isfinite(longer))
            break;
        // Half-axes equal within a relative tolerance are written as a circle. Otherwise DXF wants
        // the major axis with a ratio of at most 1, hence the longer vector and shorter over
        // longer.
        if (std::abs(lu - lv) <= TOLERANCE * longer)
            writeCircle(writer, centre, longer);
        else
            writeEllipse(writer, centre, lu >= lv ? u : v, std::min(lu, lv) / longer);
        break;
    }
    default:
        break;
    }
}

} // namespace

// Style names do not enter the extents, so the header may be written before getTextStyles has run.
void ElectricDxfInterface::writeHeader(DxfHeader& data)
{
    // The extents are those of what the entities section will hold: the scheme's bounding rectangle
    // leaves out the parts of the drawing left of and above its origin, and the labels' letters.
    EntityOutput measured(nullptr);
    writeAll(measured);
    data.addCoord(QStringLiteral("$INSBASE"), DxfCoord(0, 0, 0));
    // With nothing measured, the scheme's rectangle is used with y turned up: 200 by 100 gives (0,
    // -100) to (200, 0). Without a scheme both corners are the origin.
    if (measured.isEmpty()) {
        const QRectF bounds = scheme ? scheme->getBoundingRect() : QRectF();
        data.addCoord(QStringLiteral("$EXTMIN"), DxfCoord(0, -bounds.height(), 0));
        data.addCoord(QStringLiteral("$EXTMAX"), DxfCoord(bounds.width(), 0, 0));
    } else {
        data.addCoord(QStringLiteral("$EXTMIN"), DxfCoord(measured.lowest().x(), measured.lowest().y(), 0));
        data.addCoord(QStringLiteral("$EXTMAX"), DxfCoord(measured.highest().x(), measured.highest().y(), 0));
    }
    data.addInt(QStringLiteral("$ORTHOMODE"), 1);
}

// Besides returning the styles this fills textStyles, where the text routines look up the style
// name for a font family. It has to run before writeEntities; a family not found there is written
// with the style STANDARD.
QList<DxfTextstyle> ElectricDxfInterface::getTextStyles()
{
    textStyles.clear();
    QList<DxfTextstyle> styles;
    if (!scheme)
        return styles;
    const auto meet = [this](const QFont& font) {
        const QString family = font.family().toUpper();
        // Families are compared in upper case, and size and weight do not make a new style. The
        // family "My Font" is stored as MY FONT with the style name STYLEMYFONT.
        if (!textStyles.contains(family))
            textStyles.insert(family, QStringLiteral("STYLE") + QString(family).remove(QLatin1Char(' ')));
    };
    for (const auto& label : scheme->getElectricLabels())
        if (label)
            meet(label->getFont());
    // The custom font of an element takes the place of its labels' fonts. writeAll makes the same
    // choice, and both must agree or a text would look up a family that was not gathered.
    const auto meetElement = [&meet](ElectricElement& element, const QList<std::shared_ptr<ElectricLabel>>& labels) {
        for (const auto& label : labels)
            if (label)
                meet(element.getCustomFont() ? *element.getCustomFont() : label->getFont());
    };
    for (const auto& element : scheme->getElectricElements())
        if (element)
            meetElement(*element, *element->getElectricLabels());
    for (const auto& group : scheme->getElectricGroups()) {
        if (!group)
            continue;
        QList<std::shared_ptr<ElectricLabel>> labels = *group->getElectricLabels();
        labels.append(group->getGroupLabel());
        meetElement(*group, labels);
    }
    for (auto it = textStyles.constBegin(); it != textStyles.constEnd(); ++it) {
        DxfTextstyle style;
        style.name = it.value();
        style.font = System::fontFileName(it.key());
        styles.append(style);
    }
    return styles;
}

void ElectricDxfInterface::writeEntities(DxfWriter* writer)
{
    // A null writer must stop here, because EntityOutput would take it as a request to measure and
    // walk the scheme for nothing.
    if (!writer)
        return;
    EntityOutput out(writer);
    writeAll(out);
}

// The single walk over the scheme for both measuring and writing, so a new kind of entity added
// here enters the header extents as well.
void ElectricDxfInterface::writeAll(EntityOutput& writer)
{
    if (!scheme)
        return;
    // 1. Elements and groups: the symbol's figures, then the labels.
    QList<std::shared_ptr<ElectricElement>> items = scheme->getElectricElements();
    for (const auto& group : scheme->getElectricGroups())
        items.append(group);
    for (const auto& element : items) {
        // Elements marked as grouped are left out together with their labels. Groups pass through
        // the same loop and need a symbol of their own to be written, labels included.
        if (!element || !element->getElectricSymbol() || element->isGrouped())
            continue;
        const SymbolMapping map(*element);
        for (const auto& figure : element->getElectricSymbol()->getFigures())
            if (figure)
                writeFigure(writer, *figure, map);
        QList<std::shared_ptr<ElectricLabel>> labels = *element->getElectricLabels();
        if (element->getType() == ElectricComponent::ELECTRIC_GROUP_TYPE)
            labels.append(std::static_pointer_cast<ElectricGroup>(element)->getGroupLabel());
        const float rotation = element->getPlacement().getRotationAngle();
        for (const auto& label : labels) {
            if (!label)
                continue;
            const QFont font = element->getCustomFont() ? *element->getCustomFont() : label->getFont();
            QPointF p = label->getPosition() + label->getOffset();
            // A mirrored element mirrors the place of a label but not its letters, so the left
            // edge has to move by the width. A label at x = 10 that is 30 wide covers 10 to 40;
            // mirrored it covers -40 to -10 and starts at -10 - 30 = -40.
            if (element->getVerticalMirror())
                p.setX(-p.x() - label->boundingRect().width());
            const QPointF q = element->mapToScene(p.x(), -p.y());
            writeMultilineText(writer, label->getLabel(), QPointF(q.x(), -q.y()), font, label->boundingRect(),
                               rotation + label->getRotation(), ElectricLabel::labelScale);
        }
    }
    // 2. Nodes.
    for (const auto& node : scheme->getElectricNodes()) {
        if (!node || !node->isDrawable())
            continue;
        const QPointF p = node->pos();
        writeCircle(writer, QPointF(p.x(), -p.y()), ElectricNode::nodeSize * 0.5);
    }
    // 3. Wires; their descriptions join the free labels.
    QList<std::shared_ptr<ElectricLabel>> freeLabels = scheme->getElectricLabels();
    for (const auto& wire : scheme->getElectricWires()) {
        if (!wire)
            continue;
        // Wire points go out with their y unchanged, unlike the node positions above and the block
        // frames below, whose y is negated.
        for (const auto& segment : *wire->getSegments()) {
            const gp_Pnt& a = segment->getFirstPoint();
            const gp_Pnt& b = segment->getLastPoint();
            writeLine(writer, QPointF(a.X(), a.Y()), QPointF(b.X(), b.Y()));
        }
        if (wire->canDrawDescription()) {
            // A temporary label lets the description go through the same text routine as the free
            // labels. freeLabels is a copy of the scheme's list, so the scheme does not keep it.
            auto description = std::make_shared<ElectricLabel>(wire->getDescription(), wire->getDescriptionFont());
            description->setPosition(wire->getLastPosition());
            freeLabels.append(description);
        }
    }
    // 4. Block frames.
    for (const auto& block : scheme->getElectricBlocks()) {
        if (!block)
            continue;
        const QLineF* lines = static_cast<const ElectricBlock&>(*block).getLines();
        for (int i = 0; i < 4; ++i)
            writeLine(writer, QPointF(lines[i].x1(), -lines[i].y1()), QPointF(lines[i].x2(), -lines[i].y2()));
    }
    // 5. Free labels.
    for (const auto& label : freeLabels)
        if (label)
            writeMultilineText(writer, label->getLabel(), label->getPosition(), label->getFont(), label->boundingRect(),
                               label->getRotation(), ElectricLabel::labelScale);
    // 6. Complex elements of a complex scheme.
    if (scheme->getSchemeType() == ElectricScheme::COMPLEX_SCHEME) {
        if (const auto complex = std::dynamic_pointer_cast<ComplexScheme>(scheme))
            for (const auto& element : complex->getComplexElements())
                if (element)
                    writeComplexElementEntities(*element, writer);
    }
}

// Draws a complex element from the ready-made shapes of its model's graphics item. Without a model
// or an item nothing is written.
void ElectricDxfInterface::writeComplexElementEntities(const ComplexElement& element, EntityOutput& writer)
{
    const auto model = element.getComplexModel();
    const auto item = model ? model->getSchemeGraphicsItem() : nullptr;
    if (!item)
        return;
    // Drawing points through the element into the scene, y turned up.
    const auto S = [&element](const QPointF& p) {
        // y is turned once here and not twice as in SymbolMapping, because the item's shapes
        // already have y pointing down.
        const QPointF q = element.mapToScene(p);
        return QPointF(q.x(), -q.y());
    };
    const auto writeRectangle = [&](const QRectF& r) {
        // Two opposite corners are mapped and the sides drawn parallel to the axes, which fits an
        // element that is moved or turned by quarter turns.
        const QPointF a = S(r.topLeft());
        const QPointF b = S(r.bottomRight());
        writeLine(writer, QPointF(a.x(), a.y()), QPointF(b.x(), a.y()));
        writeLine(writer, QPointF(b.x(), a.y()), QPointF(b.x(), b.y()));
        writeLine(writer, QPointF(b.x(), b.y()), QPointF(a.x(), b.y()));
        writeLine(writer, QPointF(a.x(), b.y()), QPointF(a.x(), a.y()));
    };
    const auto writeLabels = [&](const QList<std::shared_ptr<ElectricLabel>>& labels) {
        for (const auto& label : labels) {
            if (!label)
                continue;
            const QFont font = label->getFont();
            const double lineHeight = measuresOf(font).lineHeight;
            const double s = ElectricLabel::labelScale;
            const float rho = label->getRotation();
            const QString style = textStyles.value(font.family().toUpper(), QStringLiteral("STANDARD"));
            const float radians = float(double(rho) * PI / 180.0);
            const QStringList lines = label->getLabel().split(QLatin1Char('\n'));
            double ox = 0, oy = 0;
            for (int i = 0; i < lines.size(); ++i) {
                // The first base line lies one line height below the label position, and later
                // ones follow at the line height plus 10. With a line height of 20 and a scale of
                // 0.5 the offsets are 10, 25 and 40.
                const double d = (i == 0 ? lineHeight : lineHeight + 10.0) * s;
                double dx = 0, dy = d;
                // The step down the lines turns with the label, clockwise with y pointing down: at
                // 90 degrees dx is -d and dy about 0, so the next line lies to the left.
                if (std::abs(rho) > TOLERANCE) {
                    dx = -d * std::sin(radians);
                    dy = d * std::cos(radians);
                }
                ox += dx;
                oy += dy;
                QString text = lines.at(i);
                // A blank line is written as a single space, so that the entity's text is not
                // empty; its step has already been counted.
                if (text.trimmed().isEmpty())
                    text = QStringLiteral(" ");
                DxfText entity;
                const QPointF at = S(label->getPosition() + QPointF(ox, oy));
                entity.point = DxfCoord(at.x(), at.y(), 0);
                entity.height = lineHeight * s;
                entity.angle = -rho;
                entity.style = style;
                entity.text = text;
                const FontMeasures& m = measuresOf(font);
                writer.text(entity, m.metrics->horizontalAdvance(text) * s, (m.descending - m.capital) * s);
            }
        }
    };

    // 1. Wires.
    for (const QLineF& line : *item->getWires())
        writeLine(writer, S(line.p1()), S(line.p2()));
    // 2. Nodes.
    for (const QRectF& r : *item->getNodes())
        writeCircle(writer, S(r.center()), double(float(r.width() * 0.5)));
    // 3. Blocks.
    for (const QRectF& r : *item->getBlocks())
        writeRectangle(r);
    // 4. Element records.
    for (const ElectricElementGraphicsData& record : *item->getElectricElements()) {
        for (const QLineF& line : record.lines)
            writeLine(writer, S(line.p1()), S(line.p2()));
        for (const QRectF& r : record.rectangles)
            writeRectangle(r);
        for (const QRectF& r : record.ellipses) {
            const double w = r.width();
            const double h = r.height();
            const QPointF centre = S(r.center());
            // A rectangle without extent draws nothing (and would write no finite ratio).
            if (!(std::max(w, h) > 0.0))
                continue;
            // A height of 0 makes the quotient infinite, which fails this test and goes on to an
            // ellipse of ratio 0.
            if (std::abs(float(w / h) - 1.0f) < TOLERANCE) {
                writeCircle(writer, centre, w * 0.5);
                continue;
            }
            const float mx = float(std::max(w, h));
            // The major half-axis lies along x when the width is the larger side, otherwise along
            // y. A 6 by 4 rectangle gives (3, 0), a 4 by 6 one gives (0, -3), both with ratio 4 /
            // 6.
            const QPointF major =
                std::abs(double(mx) - w) < TOLERANCE ? QPointF(double(mx) * 0.5, 0) : QPointF(0, -double(mx) * 0.5);
            writeEllipse(writer, centre, major, double(float(std::min(w, h)) / mx));
        }
        writeLabels(record.labels);
    }
    // 5. Labels.
    writeLabels(*item->getElectricLabels());
}

// Measures a font once and finds it again by its key. The caller should not hold the reference
// over another call, which may insert a new entry.
const ElectricDxfInterface::FontMeasures& ElectricDxfInterface::measuresOf(const QFont& font)
{
    const QString key = font.key();
    auto it = fontMeasures.find(key);
    if (it == fontMeasures.end()) {
        FontMeasures m;
        m.metrics = std::make_shared<QFontMetricsF>(font);
        // The boxes of "A" and "j" stand for a letter without and with a descender; the callers
        // take the difference of their heights as the depth below the base line.
        m.capital = m.metrics->boundingRect(QStringLiteral("A")).height();
        m.descending = m.metrics->boundingRect(QStringLiteral("j")).height();
        m.lineHeight = m.metrics->height();
        it = fontMeasures.insert(key, m);
    }
    return it.value();
}

void ElectricDxfInterface::writeMultilineText(DxfWriter* writer, const QString& text, const QPointF& base,
                                              const QFont& font, const QRectF& rect, float rotation, float scale)
{
    if (!writer)
        return;
    EntityOutput out(writer);
    writeMultilineText(out, text, base, font, rect, rotation, scale);
}

void ElectricDxfInterface::writeMultilineText(EntityOutput& writer, const QString& text, const QPointF& base,
                                              const QFont& font, const QRectF& rect, float rotation, float scale)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int n = lines.size();
    const FontMeasures& m = measuresOf(font);
    // e is the letter height, f the depth below the base line and g the gap between lines, so that
    // e + f + g is one line height. Capital 10, descending 13, line height 20, scale 1 and two
    // lines give e = 10, f = 3, g = 7 and a block of 7 + 2 * 13 = 33.
    const float e = float(m.capital * scale);
    const float f = float(m.descending * scale) - e;
    const float g = float(m.lineHeight * scale) - e - f;
    const float blockHeight = float(n - 1) * g + float(n) * (f + e);
    int longest = 0;
    // The longest line is the one with the most characters, not the widest; ties keep the first.
    // split returns at least one line even for an empty text, so index 0 exists.
    for (int i = 1; i < n; ++i)
        if (lines.at(i).size() > lines.at(longest).size())
            longest = i;
    const double longestWidth = m.metrics->horizontalAdvance(lines.at(longest));
    const QString style = textStyles.value(font.family().toUpper(), QStringLiteral("STANDARD"));
    // Centres the block in the rectangle and steps down to the first base line: a block of 33 in a
    // height of 53 with e = 10 starts at 10 + 10 = 20. The lines share one x, so the line found
    // above is centred and the others start at its left edge.
    float y = float(rect.height() - blockHeight) * 0.5f + e;
    const float x = float((rect.width() - longestWidth * scale) * 0.5);
    const float radians = float(double(rotation) * PI / 180.0);
    const double cosR = std::cos(radians);
    const double sinR = std::sin(radians);
    for (const QString& line : lines) {
        // The offset is turned clockwise about the base with y pointing down, then subtracted in y
        // because DXF y points up. With rotation 90, x = 5 and y = 20, rx is -20 and ry is 5, so
        // the text starts at base + (-20, -5).
        const double rx = x * cosR - y * sinR;
        const double ry = x * sinR + y * cosR;
        DxfText entity;
        entity.point = DxfCoord(base.x() + rx, base.y() - ry, 0);
        entity.height = e;
        entity.angle = -rotation;
        entity.style = style;
        entity.text = line;
        writer.text(entity, m.metrics->horizontalAdvance(line) * scale, double(f));
        // One full line height, so the base lines keep the spacing that blockHeight assumed.
        y += float(m.lineHeight * scale);
    }
}
