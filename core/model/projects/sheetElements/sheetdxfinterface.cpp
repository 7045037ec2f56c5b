/*
 * Writes either a sheet or a single model view projection as DXF entities. A sheet goes page by
 * page through writeComponent, which breaks its components down into segments, circles, ellipses
 * and single lines of text; these are flipped to the y-up axis of DXF and checked against the
 * current page. The same path runs twice: writeHeader sends it a null writer, which only gathers
 * the drawing's extent, and writeEntities sends the real one. The members page and extent carry
 * state between these steps. getTextStyles has to run before writeEntities, because the texts look
 * up their style names in the map it fills.
 */
#include "core/model/projects/sheetElements/sheetdxfinterface.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "io/dxf/dxfwriter.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfline.h"
#include "io/dxf/entities/dxftext.h"
#include "io/dxf/tables/dxfheader.h"
#include "system/system.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsTextItem>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>

namespace {

// One threshold serves angles in degrees, lengths in scene units and the axis ratio of an ellipse.
constexpr double TOLERANCE = 1e-5;
/// The end parameter of a whole ellipse. The writer states numbers with six significant digits, and
/// 2 pi so written ("6.28319") exceeds a full turn: LibreCAD then draws the ellipse as a dot. The
/// largest six-digit value below it leaves a gap of 5e-6 radians, which no print shows.
constexpr double FULL_TURN = 6.28318;

/// A TEXT's width factor: the sheet's letters drawn a little narrow, as the drawings made so far have them.
constexpr double TEXT_WIDTH_FACTOR = 0.95;

/// The width factor that gives a text of the font the advance it has on the sheet when a reader draws it
/// with the regular face of the style's family: a bold or italic face runs wider than the regular one.
double widthFactorOf(const QFont& font, const QString& text)
{
    // For an upright regular font the two advances below would be equal, so the measuring is
    // skipped.
    if (!font.bold() && !font.italic())
        return TEXT_WIDTH_FACTOR;
    QFont regular(font);
    regular.setBold(false);
    regular.setItalic(false);
    const double plain = QFontMetricsF(regular).horizontalAdvance(text);
    const double shown = QFontMetricsF(font).horizontalAdvance(text);
    // A bold text 110 wide whose regular face runs 100 gets 0.95 * 110 / 100 = 1.045. An empty
    // text has no advance and takes the plain factor, which also avoids a division by zero.
    return plain > 0.0 && shown > 0.0 ? TEXT_WIDTH_FACTOR * shown / plain : TEXT_WIDTH_FACTOR;
}

/// Where the print of a projection alone starts on the paper, in millimetres from its corner.
constexpr double PRINT_MARGIN = 10.0;

/// Puts the first page where a reader's default print looks for the drawing. The entities lie
/// below the x axis (y negated), in scene units: the drawing limits are the page, the paper is the
/// page's paper, and the paper's insertion base and scale put the page on the paper at full size.
/// Readers that print the limits take the first pair; LibreCAD prints its paper from the paper
/// limits, insertion base and scale.
void placeOnPaper(DxfHeader& data, double w, double h, double wMM, double hMM)
{
    // Written as a negated comparison so that NaN is turned away too. No limits or paper entries
    // are set then, and the division by w below never meets zero.
    if (!(w > 0) || !(h > 0) || !std::isfinite(w) || !std::isfinite(h))
        return;
    // With y negated the page hangs below the x axis: its top edge is at 0 and its bottom edge at
    // -h.
    data.addCoord(QStringLiteral("$LIMMIN"), DxfCoord(0, -h, 0));
    data.addCoord(QStringLiteral("$LIMMAX"), DxfCoord(w, 0, 0));
    data.addCoord(QStringLiteral("$PLIMMIN"), DxfCoord(0, 0, 0));
    data.addCoord(QStringLiteral("$PLIMMAX"), DxfCoord(wMM, hMM, 0));
    // The drawing's origin is the page's top left corner, so it has to land on the top edge of the
    // paper, hMM above the paper's own origin.
    data.addCoord(QStringLiteral("$PINSBASE"), DxfCoord(0, hMM, 0));
    // Millimetres of paper per scene unit. The caller derives w from wMM by the calibration
    // multiplier, so this is the inverse of that multiplier.
    data.addDouble(QStringLiteral("$PSVPSCALE"), wMM / w);
}

// Callers drop a piece of geometry that fails this test, so one broken coordinate costs one entity
// and not the whole drawing.
bool finite(const QPointF& p)
{
    return std::isfinite(p.x()) && std::isfinite(p.y());
}

// The key of textStyleNames, used both to fill the map and to look names up. Weight and slant are
// not part of it, so bold and regular text of a family share one style and widthFactorOf makes up
// the difference in width.
QString upperFamily(const QFont& font)
{
    return font.family().toUpper();
}

/// The part of the segment inside the rectangle (Liang and Barsky); false when none is.
bool clipped(QPointF& a, QPointF& b, const QRectF& r)
{
    // The segment is a + t * (dx, dy) for t from 0 to 1. Each rectangle edge narrows that range:
    // t0 is the latest entry, t1 the earliest exit. From (-5, 5) to (15, 5) in a rectangle from
    // (0, 0) to (10, 10), the left edge gives t0 = 0.25 and the right edge t1 = 0.75, leaving (0,
    // 5) to (10, 5).
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    double t0 = 0.0, t1 = 1.0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this edge: it is either wholly on the outer side, or the
        // edge puts no bound on t. Dividing by p would fail here.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        // A negative p means the segment crosses this edge inwards, a positive one outwards.
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // The range is empty only when entry comes after exit. Equal values are kept, so a segment
        // that just touches a corner survives as a point.
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    // Only an end that was really cut is computed anew; an end inside the rectangle keeps its
    // exact coordinates.
    if (t1 < 1.0)
        b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0.0)
        a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    return true;
}

/// A DXF rectangle from two corners in any order.
QRectF spanned(const QPointF& a, const QPointF& b)
{
    // Negating y swaps top and bottom, so flipped corners taken as they come would give a negative
    // height. Sorted this way, top() is the smallest y, which is the lower edge in DXF terms.
    return QRectF(QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                  QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

} // namespace

// Leaves modelviewProjection empty, which sends the writing methods down their sheet branch.
SheetDxfInterface::SheetDxfInterface(Sheet* sheet) : sheet(sheet) {}

// The write methods test modelviewProjection before the sheet. In this form coordinates come out
// in millimetres, there are no pages to clip against and no text styles.
SheetDxfInterface::SheetDxfInterface(std::shared_ptr<ModelviewProjection> projection)
    : modelviewProjection(std::move(projection))
{
}

SheetDxfInterface::~SheetDxfInterface() = default;

// --- reading: this interface never reads a file ---

void SheetDxfInterface::addHeader(const DxfHeader*) {}
void SheetDxfInterface::addLType(const DxfLType&) {}
void SheetDxfInterface::addLayer(const DxfLayer&) {}
void SheetDxfInterface::addDimStyle(const DxfDimstyle&) {}
void SheetDxfInterface::addBlock(const DxfBlock&) {}
void SheetDxfInterface::endBlock() {}
void SheetDxfInterface::addPoint(const DxfPoint&) {}
void SheetDxfInterface::addLine(const DxfLine&) {}
void SheetDxfInterface::addRay(const DxfRay&) {}
void SheetDxfInterface::addXline(const DxfXline&) {}
void SheetDxfInterface::addArc(const DxfArc&) {}
void SheetDxfInterface::addCircle(const DxfCircle&) {}
void SheetDxfInterface::addEllipse(const DxfEllipse&) {}
void SheetDxfInterface::addLWPolyline(const DxfLWPolyline&) {}
void SheetDxfInterface::addPolyline(const DxfPolyline&) {}
void SheetDxfInterface::addSpline(const DxfSpline*) {}
void SheetDxfInterface::addKnot(const DxfEntity&) {}
void SheetDxfInterface::addInsert(const DxfInsert&) {}
void SheetDxfInterface::addTrace(const DxfTrace&) {}
void SheetDxfInterface::add3dFace(const Dxf3Dface&) {}
void SheetDxfInterface::addSolid(const DxfSolid&) {}
void SheetDxfInterface::addMText(const DxfMText&) {}
void SheetDxfInterface::addText(const DxfText&) {}
void SheetDxfInterface::addDimAlign(const DxfDimAligned*) {}
void SheetDxfInterface::addDimLinear(const DxfDimLinear*) {}
void SheetDxfInterface::addDimRadial(const DxfDimRadial*) {}
void SheetDxfInterface::addDimDiametric(const DxfDimDiametric*) {}
void SheetDxfInterface::addDimAngular(const DxfDimAngular*) {}
void SheetDxfInterface::addDimAngular3P(const DxfDimAngular3p*) {}
void SheetDxfInterface::addDimOrdinate(const DxfDimOrdinate*) {}
void SheetDxfInterface::addLeader(const DxfLeader*) {}
void SheetDxfInterface::addHatch(const DxfHatch*) {}
void SheetDxfInterface::addImage(const DxfImage*) {}
void SheetDxfInterface::linkImage(const DxfImageDef*) {}
void SheetDxfInterface::addComment(const char*) {}

// --- writing ---

void SheetDxfInterface::writeBlocks() {}
void SheetDxfInterface::writeBlockRecords() {}
void SheetDxfInterface::writeLTypes() {}
void SheetDxfInterface::writeLayers() {}
// Styles are not written here; getTextStyles returns them as a list.
void SheetDxfInterface::writeTextstyles() {}
void SheetDxfInterface::writeVports() {}
void SheetDxfInterface::writeDimstyles() {}

// Sets the extents, limits and paper placement. A lone projection is measured straight from its
// lines; a sheet is measured by a dry run over its pages, which replaces the contents of extent.
void SheetDxfInterface::writeHeader(DxfHeader& data)
{
    data.addCoord(QStringLiteral("$INSBASE"), DxfCoord(0, 0, 0));
    if (modelviewProjection) {
        // Scene units per millimetre, so dividing by it gives millimetres.
        // writeModelviewProjection divides and negates in the same way, and the two must stay
        // alike for the extents to fit the entities.
        const double c = double(Sheet::calibrationMultiplier);
        // The bounds start inverted so that the first finite point sets all four. Without such a
        // point the minimum stays above the maximum, and the test further down leaves out the
        // limits and the paper placement.
        double minX = 1e10, minY = 1e10, maxX = -1e10, maxY = -1e10;
        for (const QLineF& line : modelviewProjection->getLines()) {
            for (const QPointF& p : {line.p1(), line.p2()}) {
                const double x = p.x() / c;
                const double y = -p.y() / c;
                if (!std::isfinite(x) || !std::isfinite(y))
                    continue;
                minX = std::min(minX, x);
                minY = std::min(minY, y);
                maxX = std::max(maxX, x);
                maxY = std::max(maxY, y);
            }
        }
        data.addCoord(QStringLiteral("$EXTMIN"), DxfCoord(minX, minY, 0));
        data.addCoord(QStringLiteral("$EXTMAX"), DxfCoord(maxX, maxY, 0));
        if (minX <= maxX && minY <= maxY) {
            // Millimetres at full size; the drawing's lower left corner a margin in from the paper's.
            data.addCoord(QStringLiteral("$LIMMIN"), DxfCoord(minX, minY, 0));
            data.addCoord(QStringLiteral("$LIMMAX"), DxfCoord(maxX, maxY, 0));
            // With minX = -40 the base is 50, which puts the left edge of the drawing at -40 + 50
            // = 10 mm on the paper.
            data.addCoord(QStringLiteral("$PINSBASE"), DxfCoord(PRINT_MARGIN - minX, PRINT_MARGIN - minY, 0));
            // The coordinates are millimetres already, unlike those of a sheet, so the paper scale
            // is one.
            data.addDouble(QStringLiteral("$PSVPSCALE"), 1.0);
        }
    } else if (sheet) {
        double wMM = 0, hMM = 0;
        sheet->getPaperSizeMM(wMM, hMM);
        const double w = wMM * double(Sheet::calibrationMultiplier);
        const double h = hMM * double(Sheet::calibrationMultiplier);
        // The first page, and whatever the other pages and texts standing out of their page add: a
        // reader that zooms to the extents shows every entity.
        extent = QRectF();
        // The null writer turns this into a measuring pass: shapes are placed and clipped as in
        // the real output, but only widen extent. The count is tested first because
        // writeSheetPages reads page 0 without asking.
        if (sheet->getPagesCount() > 0)
            writeSheetPages(nullptr);
        // Starting from the first page's box keeps an empty sheet, or one with little on it, from
        // having extents smaller than its page.
        double minX = 0, minY = -h, maxX = w, maxY = 0;
        if (!extent.isNull()) {
            minX = std::min(minX, extent.left());
            minY = std::min(minY, extent.top());
            maxX = std::max(maxX, extent.right());
            maxY = std::max(maxY, extent.bottom());
        }
        data.addCoord(QStringLiteral("$EXTMIN"), DxfCoord(minX, minY, 0));
        data.addCoord(QStringLiteral("$EXTMAX"), DxfCoord(maxX, maxY, 0));
        placeOnPaper(data, w, h, wMM, hMM);
    }
    data.addInt(QStringLiteral("$ORTHOMODE"), 1);
}

// Collects the font families in use, gives each a style name and remembers the pairs for styleOf.
// The map is rebuilt on each call; a text whose family is not in it falls back to the STANDARD
// style.
QList<DxfTextstyle> SheetDxfInterface::getTextStyles()
{
    textStyleNames.clear();
    QList<DxfTextstyle> styles;
    if (modelviewProjection || !sheet)
        return styles;
    const auto meet = [this](const QFont& font) {
        // "Times New Roman" is stored under "TIMES NEW ROMAN" and named "STYLETIMESNEWROMAN".
        // remove() edits in place, so it works on a copy and the key keeps its spaces.
        const QString family = upperFamily(font);
        if (!textStyleNames.contains(family))
            textStyleNames.insert(family, QStringLiteral("STYLE") + QString(family).remove(QLatin1Char(' ')));
    };
    for (const SheetComponentPtr& component : *sheet->getComponents()) {
        if (!component)
            continue;
        // The cases match the component types for which writeComponent writes text. A new type
        // with text needs an entry in both places, or its texts end up in the STANDARD style.
        switch (component->getType()) {
        case SheetComponent::SCT_TEXT_SHEET_TYPE:
            if (const auto text = std::dynamic_pointer_cast<TextSheet>(component))
                meet(text->getFont());
            break;
        case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
            if (const auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
                meet(description->getFont());
            break;
        case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
            if (const auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component))
                meet(arrow->getFont());
            break;
        case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
            if (const auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component))
                meet(dimension->getFont());
            break;
        case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
            if (const auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component))
                meet(dimension->getFont());
            break;
        case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE: {
            const auto projection = std::dynamic_pointer_cast<ElectricSchemeProjection>(component);
            // The same guard as in writeSchemeProjection: without its scheme item a projection
            // writes nothing, so it needs no styles either.
            if (!projection || !projection->getSchemeItem())
                break;
            if (const auto* labels = projection->getElectricLabels())
                for (const auto& label : *labels)
                    if (label)
                        meet(label->getFont());
            // Labels come from two places, the scheme itself and its elements, and
            // writeSchemeProjection writes both.
            if (const auto* records = projection->getElectricElements())
                for (const ElectricElementGraphicsData& record : *records)
                    for (const auto& label : record.labels)
                        if (label)
                            meet(label->getFont());
            break;
        }
        default:
            break;
        }
    }
    for (auto it = textStyleNames.constBegin(); it != textStyleNames.constEnd(); ++it) {
        DxfTextstyle style;
        style.tableType = DxfTableEntry::STYLE;
        style.name = it.value();
        style.flags = 0;
        // A height of zero means in DXF that the style fixes none, so each TEXT brings its own.
        // The width is neutral for the same reason: the narrowing is set per entity through
        // widthScale.
        style.height = 0.0;
        style.width = 1.0;
        style.oblique = 0.0;
        style.generationFlags = 0;
        style.lastHeight = 1.0;
        // The font file is looked up by the upper-case family, since that is what the map holds as
        // its key.
        style.font = System::fontFileName(it.key());
        style.bigFont.clear();
        style.fontFamily = 0;
        styles.append(style);
    }
    return styles;
}

// The entry point for real output. A null writer is refused here because further down it would
// mean measuring instead of writing.
void SheetDxfInterface::writeEntities(DxfWriter* writer)
{
    if (!writer)
        return;
    if (modelviewProjection) {
        writeModelviewProjection(writer);
        return;
    }
    if (!sheet || sheet->getPagesCount() < 1)
        return;
    writeSheetPages(writer);
}

// Moves each page into its grid cell and writes its components clipped to that cell, or only
// measures them when writer is null. Expects at least one page; both callers check this.
void SheetDxfInterface::writeSheetPages(DxfWriter* writer)
{
    // Pages stand side by side in a grid rather than one below the other as on the sheet.
    const int n = sheet->getPagesCount();
    // Five pages give ceil(sqrt(5)) = 3 columns, so the page with index 4 stands in column 1 of
    // row 1.
    const int columns = std::max(1, int(std::ceil(std::sqrt(float(n)))));
    const SheetPage first = sheet->getSiteNo(0);
    // The spacing comes from the first page alone, plus a gap of a twentieth: a first page 1000
    // wide puts the columns 1050 apart, whatever size the other pages have.
    const float columnPitch = float(double(first.getWidth()) + 0.05 * double(first.getWidth()));
    const float rowPitch = float(double(first.getHeight()) + 0.05 * double(first.getHeight()));
    const QPointF origin = first.getPosition();
    for (int i = 0; i < n; ++i) {
        // The grid starts at the first page's own position, so that page does not move and its
        // place agrees with the limits set in the header.
        const QPointF corner(origin.x() + double((i % columns) * columnPitch),
                             origin.y() + double((i / columns) * rowPitch));
        const SheetPage site = sheet->getSiteNo(i);
        // What must be added to a scene coordinate on this page to reach the grid. It is passed
        // down to each component, as components hold their positions on the sheet and not on the
        // page.
        const QPointF offset = corner - site.getPosition();
        // The print shows the page's paper only: what lies beyond it is cut away there, and here.
        const QRectF cell(corner, QSizeF(double(site.getWidth()), double(site.getHeight())));
        // Kept in flipped coordinates, the ones in which segments and boxes are compared with it.
        // A page without a valid size gives a null rectangle, which switches clipping off.
        page = cell.isValid() ? spanned(flip(cell.topLeft()), flip(cell.bottomRight())) : QRectF();
        // Pages are counted from 1 in this call but from 0 in getSiteNo.
        for (const SheetComponentPtr& component : sheet->getComponentsFromPageNo(i + 1))
            if (component)
                writeComponent(writer, component, offset);
    }
    // Nothing may stay limited to the last page once the loop is done.
    page = QRectF();
}

// Tells whether a box overlaps or touches the current page; without a page everything passes. The
// edges are compared by hand because QRectF::intersects says no to a box without width or height,
// which a line along an axis has.
bool SheetDxfInterface::onPage(const QRectF& box) const
{
    if (page.isNull())
        return true;
    return box.left() <= page.right() && box.right() >= page.left() && box.top() <= page.bottom() &&
           box.bottom() >= page.top();
}

// The one place where measuring and writing part. True means the caller must go on and write its
// entity; false means it is off the page, or that there is no writer and the box has been added to
// extent instead.
bool SheetDxfInterface::written(DxfWriter* writer, const QRectF& box)
{
    if (!onPage(box))
        return false;
    if (!writer)
        measure(box);
    return writer != nullptr;
}

void SheetDxfInterface::measure(const QRectF& box)
{
    // A null extent stands for nothing measured yet, so the first box is taken as it is rather
    // than joined with the point (0, 0).
    extent = extent.isNull() ? box : extent.united(box);
    // A box without width or height (a line along an axis) still counts: united() skips null boxes.
    extent.setLeft(std::min(extent.left(), box.left()));
    // These setters move one edge and leave the opposite one alone, so the four steps do not
    // disturb each other.
    extent.setTop(std::min(extent.top(), box.top()));
    extent.setRight(std::max(extent.right(), box.right()));
    extent.setBottom(std::max(extent.bottom(), box.bottom()));
}

// Writes one TEXT if its box reaches the page. Text is not cut at the page edge: a line that is
// partly on the page is written whole. The advance must be in the same units as the entity's point
// and height.
void SheetDxfInterface::writeTextLine(DxfWriter* writer, DxfText& entity, double advance)
{
    // The text's box: along its direction by the advance, up by the cap height.
    const double a = entity.angle * M_PI / 180.0;
    // Point and angle are already in the y-up system, so plain cosine and sine apply. At 90
    // degrees, with an advance of 50 and a height of 7, along is (0, 50) and up is (-7, 0).
    const QPointF at(entity.point.x, entity.point.y);
    const QPointF along(std::cos(a) * advance, std::sin(a) * advance);
    const QPointF up(-std::sin(a) * entity.height, std::cos(a) * entity.height);
    QRectF box = spanned(at, at + along + up);
    // For turned text a box over one diagonal can miss the other two corners, so both diagonals
    // are joined.
    box = box.united(spanned(at + along, at + up));
    if (!written(writer, box))
        return;
    writer->writeText(&entity);
}

// Used for a projection without a sheet. It writes straight to the writer, past clipping and
// measuring, so the writer must not be null; writeEntities has checked that.
void SheetDxfInterface::writeModelviewProjection(DxfWriter* writer)
{
    if (!modelviewProjection)
        return;
    const double c = double(Sheet::calibrationMultiplier);
    for (const QLineF& line : modelviewProjection->getLines()) {
        const QPointF a(line.x1() / c, -line.y1() / c);
        const QPointF b(line.x2() / c, -line.y2() / c);
        if (!finite(a) || !finite(b))
            continue;
        DxfLine entity = lineToDxfLine(a, b, false);
        writer->writeLine(&entity);
    }
}

// Takes a point from the component's own coordinates to the sheet. Turning and scaling work about
// the component's zero point, so the move to the origin has to come last.
QPointF SheetDxfInterface::place(QPointF point, const Placement& placement) const
{
    if (std::abs(placement.angle) > TOLERANCE)
        rotatePoint(point, placement.angle, QPointF(0, 0));
    scalePoint(point, placement.scale);
    return point + placement.origin;
}

// Picks the writing method by component type. The component must not be null, which
// writeSheetPages checks; one whose class does not match its type is passed over without output.
void SheetDxfInterface::writeComponent(DxfWriter* writer, const SheetComponentPtr& component, const QPointF& offset)
{
    switch (component->getType()) {
    case SheetComponent::SCT_FIGURE_SHEET_TYPE:
        writeFigure(writer, component, offset);
        break;
    case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
        writeModelviewProjection(writer, component, offset);
        break;
    case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
        writeSchemeProjection(writer, component, offset);
        break;
    case SheetComponent::SCT_TEXT_SHEET_TYPE:
        if (const auto text = std::dynamic_pointer_cast<TextSheet>(component))
            writeGraphicsTextItem(writer, text->getText(), text->getPosition().toPointF() + offset - QPointF(4, 4),
                                  text->getFont(), text->getAngle());
        break;
    case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
        if (const auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component)) {
            // The printed description is a table with a bold title and its own leaders: written as laid
            // out, its lines are the printed ones; without its item, the plain text.
            if (const QGraphicsTextItem* item = description->getTextItem())
                writeTextItemLayout(writer, *item, offset);
            else
                writeGraphicsTextItem(writer, description->createText(), description->getPosition().toPointF() + offset,
                                      description->getFont(), 0.0f);
        }
        break;
    case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        if (const auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component))
            writeMeasure(writer, arrow->getArrows(), arrow->getDescription(), arrow->getTextPoint(),
                         arrow->getBoundingRect(), arrow->getFont(), offset);
        break;
    case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        // Dimension lines and arrow strokes are plain segments alike, so they are joined into one
        // list.
        if (const auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component))
            writeMeasure(writer, dimension->getLines() + dimension->getArrows(), dimension->getText(),
                         dimension->getThirdPoint(), dimension->getBoundingRect(), dimension->getFont(), offset);
        break;
    case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        if (const auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component))
            writeMeasure(writer, dimension->getLines() + dimension->getArrows(), dimension->getText(),
                         dimension->getThirdPoint(), dimension->getBoundingRect(), dimension->getFont(), offset);
        break;
    default:
        // Paper, scheme groups, images, tables and groups have no DXF form.
        break;
    }
}

// The figure's rectangle is in its own coordinates and is turned about their zero point, not about
// the middle of the rectangle.
void SheetDxfInterface::writeFigure(DxfWriter* writer, const SheetComponentPtr& component, const QPointF& offset)
{
    const auto figure = std::dynamic_pointer_cast<FigureSheet>(component);
    if (!figure)
        return;
    const Placement placement{figure->getPosition().toPointF() + offset, figure->getScale(), figure->getAngle()};
    const QRectF r = figure->getRect();
    const double s = double(placement.scale);
    switch (figure->getFigureType()) {
    // The segment is the diagonal of the rectangle. The size is not checked as it is for round
    // shapes, since a horizontal or vertical segment has a rectangle without height or width.
    case Figure::SEGMENT:
        writeSegment(writer, place(r.topLeft(), placement), place(r.bottomRight(), placement));
        break;
    case Figure::CIRCLE:
        // The width alone sets the diameter: a width of 40 at scale 0.5 gives a radius of 10.
        if (r.width() > TOLERANCE && r.height() > TOLERANCE)
            writeCircle(writer, place(r.center(), placement), r.width() * 0.5 * s);
        break;
    case Figure::ELLIPSE:
        if (r.width() > TOLERANCE && r.height() > TOLERANCE)
            writeEllipse(writer, place(r.center(), placement), r.width() * s, r.height() * s, placement.angle);
        break;
    case Figure::RECTANGLE: {
        // Each corner is placed by itself because a turned rectangle no longer runs along the
        // axes. As four segments it can also be cut at the page edge, with i = 3 joining back to
        // corner 0.
        const QPointF corners[] = {place(r.topLeft(), placement), place(r.topRight(), placement),
                                   place(r.bottomRight(), placement), place(r.bottomLeft(), placement)};
        for (int i = 0; i < 4; ++i)
            writeSegment(writer, corners[i], corners[(i + 1) % 4]);
        break;
    }
    default:
        break;
    }
}

// Unlike the method of the same name without a component, this keeps scene units, applies the
// projection's own scale and angle, and sends the lines through writeSegment so that they are
// clipped and measured.
void SheetDxfInterface::writeModelviewProjection(DxfWriter* writer, const SheetComponentPtr& component,
                                                 const QPointF& offset)
{
    const auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
    if (!projection)
        return;
    const Placement placement{projection->getOrigin() + offset, projection->getScale(), projection->getAngle()};
    for (const QLineF& line : projection->getLines())
        writeSegment(writer, place(line.p1(), placement), place(line.p2(), placement));
}

// Writes the wires, nodes, blocks, elements and free labels of a scheme, all with one placement.
// The lists reached through pointers may be absent and are then skipped.
void SheetDxfInterface::writeSchemeProjection(DxfWriter* writer, const SheetComponentPtr& component,
                                              const QPointF& offset)
{
    const auto projection = std::dynamic_pointer_cast<ElectricSchemeProjection>(component);
    if (!projection || !projection->getSchemeItem())
        return;
    const Placement placement{projection->getOrigin() + offset, projection->getScale(), projection->getAngle()};
    const double s = double(placement.scale);
    const auto writeRect = [&](const QRectF& r) {
        const QPointF corners[] = {place(r.topLeft(), placement), place(r.topRight(), placement),
                                   place(r.bottomRight(), placement), place(r.bottomLeft(), placement)};
        for (int i = 0; i < 4; ++i)
            writeSegment(writer, corners[i], corners[(i + 1) % 4]);
    };

    for (const QLineF& wire : projection->getWires())
        writeSegment(writer, place(wire.p1(), placement), place(wire.p2(), placement));
    // A node is a circle as wide as its rectangle, drawn round the rectangle's centre.
    if (const auto* nodes = projection->getNodes())
        for (const QRectF& node : *nodes)
            writeCircle(writer, place(node.center(), placement), double(float(node.width() * s * 0.5)));
    if (const auto* blocks = projection->getBlocks())
        for (const QRectF& block : *blocks)
            writeRect(block);
    if (auto* records = projection->getElectricElements()) {
        for (const ElectricElementGraphicsData& record : *records) {
            for (const QLineF& line : record.lines)
                writeSegment(writer, place(line.p1(), placement), place(line.p2(), placement));
            for (const QRectF& r : record.rectangles)
                writeRect(r);
            for (const QRectF& r : record.ellipses)
                if (r.width() > TOLERANCE && r.height() > TOLERANCE)
                    writeEllipse(writer, place(r.center(), placement), r.width() * s, r.height() * s, placement.angle);
            for (const auto& label : record.labels)
                if (label)
                    writeSchemeLabel(writer, *label, placement);
        }
    }
    if (const auto* labels = projection->getElectricLabels())
        for (const auto& label : *labels)
            if (label)
                writeSchemeLabel(writer, *label, placement);
}

// Writes a label as one TEXT per line. The label's position is turned and scaled with the scheme,
// while the step from line to line follows the label's full rotation.
void SheetDxfInterface::writeSchemeLabel(DxfWriter* writer, const ElectricLabel& label, const Placement& placement)
{
    const QFont font = label.getFont();
    const QFontMetrics metrics(font);
    // A reader sizes a TEXT by its capitals: the height the label's capitals have on the sheet.
    const double capHeight = QFontMetricsF(font).capHeight();
    const QString style = styleOf(font);
    const float s = placement.scale;
    const float rotation = label.getRotation() + placement.angle;
    QPointF at = label.getPosition();
    rotatePoint(at, placement.angle, QPointF(0, 0));
    scalePoint(at, s);
    // Sums the origin and the line steps; the label's own position is added only when a line is
    // written.
    QPointF running = placement.origin;
    const QStringList lines = label.getLabel().split(QLatin1Char('\n'));
    for (int j = 0; j < lines.size(); ++j) {
        // The first base line lies one font height down, later ones 10 more apart. With a height
        // of 20 and a scale of 0.5 they fall 10, 25 and 40 below the label's position.
        const float step = float(j == 0 ? metrics.height() : metrics.height() + 10) * s;
        QPointF v(0, step);
        // The step is turned with the text, so the lines of a slanted label stay stacked at right
        // angles to their direction.
        if (std::abs(rotation) > TOLERANCE)
            rotatePoint(v, rotation, QPointF(0, 0));
        running += v;
        QString text = plainTextValue(lines.at(j));
        // A blank line still gets a TEXT, holding a single space.
        if (text.trimmed().isEmpty())
            text = QStringLiteral(" ");
        const QPointF p = at + running;
        if (!finite(p))
            continue;
        DxfText entity;
        entity.point = DxfCoord(p.x(), -p.y(), 0);
        entity.height = capHeight * double(s);
        // Negating y mirrors the sense of rotation, so the angle changes sign as well.
        entity.angle = -double(rotation);
        entity.text = text;
        entity.style = style;
        // No width factor is set on the entity here, so the box takes the full advance and leaves
        // TEXT_WIDTH_FACTOR out.
        writeTextLine(writer, entity, QFontMetricsF(font).horizontalAdvance(text) * double(s));
    }
}

// Shared by description arrows and both kinds of dimension. Their lines are sheet coordinates
// already, so they only need the page offset.
void SheetDxfInterface::writeMeasure(DxfWriter* writer, const QList<QLineF>& lines, const QString& text,
                                     const QPointF& textCentre, const QRectF& textBounds, const QFont& font,
                                     const QPointF& offset)
{
    for (const QLineF& line : lines)
        writeSegment(writer, line.p1() + offset, line.p2() + offset);
    // Only the size of the bounds is used, to get from the middle of the text to its corner: a
    // centre of (100, 50) with bounds of 40 by 20 gives (80, 40).
    const QPointF corner = textCentre - QPointF(textBounds.width() / 2.0, textBounds.height() / 2.0) + offset;
    writeGraphicsTextItem(writer, text, corner, font, 0.0f);
}

// Writes plain text line by line, with position as the top left corner and the lines turned about
// it.
void SheetDxfInterface::writeGraphicsTextItem(DxfWriter* writer, QString text, QPointF position, QFont font,
                                              float angle)
{
    // A reader sizes a TEXT by its capitals: the cap height, not the font's line box, prints the text as
    // large as the sheet shows it.
    const QFontMetricsF metrics(font);
    const double height = metrics.capHeight();
    // The font must have its size in points: QFont::pointSize returns -1 for one set in pixels.
    const float pitch = float(System::calculateTextLineHeightPx(font.pointSize()));
    const QString style = styleOf(font);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int j = 0; j < lines.size(); ++j) {
        // Each base line is counted from the corner, not from the line before: a pitch of 20 gives
        // 20, 40 and 60. A line that is skipped therefore does not shift the rest.
        QPointF v(0, double(float(j + 1) * pitch));
        if (std::abs(angle) > TOLERANCE)
            rotatePoint(v, angle, QPointF(0, 0));
        const QPointF p = position + v;
        if (!finite(p))
            continue;
        DxfText entity;
        entity.point = DxfCoord(p.x(), -p.y(), 0);
        entity.height = height;
        entity.angle = -double(angle);
        entity.text = plainTextValue(lines.at(j));
        entity.style = style;
        // Has to follow the assignment of the text, since the factor depends on the characters
        // drawn.
        entity.widthScale = widthFactorOf(font, entity.text);
        writeTextLine(writer, entity, metrics.horizontalAdvance(entity.text) * TEXT_WIDTH_FACTOR);
    }
}

// Writes a text item as Qt has laid it out, one TEXT per laid-out line, so wrapping and table
// cells keep their places. Of the item's transform, the position and scale reach the text; the
// angle is written as zero.
void SheetDxfInterface::writeTextItemLayout(DxfWriter* writer, const QGraphicsTextItem& item, const QPointF& offset)
{
    const QTextDocument* document = item.document();
    if (!document || !document->documentLayout())
        return;
    const QTransform toScene = item.sceneTransform();
    // The determinant is the factor for areas, so its root is the factor for lengths: an item
    // drawn at twice its size has a determinant of 4 and a scale of 2.
    const double scale = std::sqrt(std::abs(toScene.determinant()));
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QPointF corner = document->documentLayout()->blockBoundingRect(block).topLeft();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString text = plainTextValue(block.text().mid(line.textStart(), line.textLength())).trimmed();
            // Skipping an empty line moves nothing, because each line takes its position from the
            // layout.
            if (text.isEmpty())
                continue;
            QFont font = document->defaultFont();
            // Finds the fragment holding the line's first character; its font then stands for the
            // whole line. Fragment positions count from the start of the document and line
            // positions from the block, hence the subtraction. In a block at 100, a fragment at
            // 105 of length 10 covers line starts 5 to 14.
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.isValid() && fragment.position() - block.position() <= line.textStart() &&
                    line.textStart() < fragment.position() - block.position() + fragment.length()) {
                    // A fragment's format may state only what differs, such as bold, so the rest
                    // is filled in from the document's default font.
                    font = fragment.charFormat().font().resolve(document->defaultFont());
                    break;
                }
            }
            // The first glyph's pen position on the line's base line.
            const QPointF base = corner + QPointF(line.cursorToX(line.textStart()), line.y() + line.ascent());
            // The page offset is in scene units, so it is added after the transform and not scaled
            // by it.
            const QPointF p = toScene.map(base) + offset;
            if (!finite(p))
                continue;
            DxfText entity;
            entity.point = DxfCoord(p.x(), -p.y(), 0);
            entity.height = QFontMetricsF(font).capHeight() * scale;
            entity.angle = 0.0;
            entity.text = text;
            entity.style = styleOf(font);
            entity.widthScale = widthFactorOf(font, text);
            // A reader draws the regular face at the width factor: the box is the printed advance's share.
            writeTextLine(writer, entity, QFontMetricsF(font).horizontalAdvance(text) * scale * TEXT_WIDTH_FACTOR);
        }
    }
}

// Flips a segment, cuts it to the page and writes or measures what is left.
void SheetDxfInterface::writeSegment(DxfWriter* writer, const QPointF& a, const QPointF& b)
{
    if (!finite(a) || !finite(b))
        return;
    QPointF p = flip(a);
    QPointF q = flip(b);
    // The order matters: clipped() shortens p and q in place, and the box is then taken from the
    // shortened segment, so parts beyond the page do not widen the extent.
    if ((!page.isNull() && !clipped(p, q, page)) || !written(writer, spanned(p, q)))
        return;
    DxfLine line = lineToDxfLine(p, q, false);
    writer->writeLine(&line);
}

// A circle is not cut at the page edge: if its box reaches the page, it is written whole.
void SheetDxfInterface::writeCircle(DxfWriter* writer, const QPointF& centre, double radius)
{
    if (!finite(centre) || !std::isfinite(radius))
        return;
    const QPointF c = flip(centre);
    const QRectF box(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius);
    if (!written(writer, box))
        return;
    DxfCircle circle;
    circle.point = DxfCoord(centre.x(), -centre.y(), 0);
    circle.radius = radius;
    writer->writeCircle(&circle);
}

void SheetDxfInterface::writeEllipse(DxfWriter* writer, const QPointF& centre, double width, double height, float angle)
{
    // The sizes are compared in a form that NaN fails, and this comes before the division below.
    if (!(width > TOLERANCE && height > TOLERANCE) || !std::isfinite(width) || !std::isfinite(height))
        return;
    // Nearly equal axes are written as a true CIRCLE. At 100 by 100.0005 the ratio is off by
    // 0.000005, which is within the tolerance.
    if (std::abs(float(width / height) - 1.0f) < TOLERANCE) {
        writeCircle(writer, centre, width * 0.5);
        return;
    }
    if (!finite(centre))
        return;
    const double major = std::max(width, height);
    // The major axis in scene coordinates (y down), turned with the component.
    QPointF axis = std::abs(major - width) < TOLERANCE ? QPointF(major / 2.0, 0) : QPointF(0, major / 2.0);
    if (std::abs(angle) > TOLERANCE)
        rotatePoint(axis, angle, QPointF(0, 0));
    DxfEllipse ellipse;
    ellipse.point = DxfCoord(centre.x(), -centre.y(), 0);
    // DXF takes the end of the major axis relative to the centre, so only the direction is flipped
    // here. The test for zero keeps a negative zero out of the output.
    ellipse.secondPoint = DxfCoord(axis.x(), axis.y() == 0.0 ? 0.0 : -axis.y(), 0);
    // The ratio is minor to major and so never above one. A size of 30 by 60 gives an axis of (0,
    // 30), flipped to (0, -30), and a ratio of 0.5.
    ellipse.ratio = double(float(std::min(width, height)) / float(major));
    ellipse.startParameter = 0;
    ellipse.endParameter = FULL_TURN;
    // Whatever the turn, the ellipse lies within the circle of its major axis.
    const QPointF c = flip(centre);
    const QRectF box(c.x() - major / 2.0, c.y() - major / 2.0, major, major);
    if (!written(writer, box))
        return;
    writer->writeEllipse(&ellipse);
}

// Relies on the map filled by getTextStyles. The fallback also serves the measuring pass, where
// the style name does not matter.
QString SheetDxfInterface::styleOf(const QFont& font) const
{
    return textStyleNames.value(upperFamily(font), QStringLiteral("STANDARD"));
}

// Turns the point in place about the centre of the record, by the angle the caller gives.
void SheetDxfInterface::applyRotation(QPointF& point, ElectricElementGraphicsData& record, float angle)
{
    rotatePoint(point, angle, record.center);
}

// The same turn, by the rotation the record itself holds.
void SheetDxfInterface::applyRotation(QPointF& point, ElectricElementGraphicsData& record)
{
    rotatePoint(point, record.rotation, record.center);
}

// Drops control characters, because a DXF value takes up exactly one line and a line break inside
// it would shift the pairs that follow. They are removed rather than replaced, so a tab between
// two letters leaves them side by side.
QString SheetDxfInterface::plainTextValue(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Everything else from the space upwards passes, letters beyond ASCII included; both
        // halves of a surrogate pair lie above the limit and stay together.
        if (u >= 0x20 && u != 0x7F)
            out.append(c);
    }
    return out;
}
