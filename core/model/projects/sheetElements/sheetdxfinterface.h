#pragma once

#include "corpus_export.h"

#include "io/dxf/dxfinterface.h"

#include <QFont>
#include <QHash>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class ElectricLabel;
class QGraphicsTextItem;
class ModelviewProjection;
class Sheet;
class SheetComponent;
struct ElectricElementGraphicsData;

/// The document side of a sheet's DXF export, in one of two modes chosen by the constructor:
/// - sheet mode: every page of a sheet, laid out side by side in a grid of ceil(sqrt(pages)) columns, in
///   scene units with y turned up;
/// - projection mode: the visible lines of one model-view projection, in millimetres.
/// Only LINE, CIRCLE, ELLIPSE and TEXT entities are written, without layers, colours or line types. One
/// interface serves one DxfWriter::write; it never reads a file and never changes the sheet.
class CORPUS_EXPORT SheetDxfInterface : public DxfInterface
{
public:
    /// Sheet mode; the sheet is not owned.
    explicit SheetDxfInterface(Sheet* sheet);
    /// Projection mode.
    explicit SheetDxfInterface(std::shared_ptr<ModelviewProjection> projection);
    ~SheetDxfInterface() override;

    void addHeader(const DxfHeader* data) override;
    void addLType(const DxfLType& data) override;
    void addLayer(const DxfLayer& data) override;
    void addDimStyle(const DxfDimstyle& data) override;
    void addBlock(const DxfBlock& data) override;
    void endBlock() override;
    void addPoint(const DxfPoint& data) override;
    void addLine(const DxfLine& data) override;
    void addRay(const DxfRay& data) override;
    void addXline(const DxfXline& data) override;
    void addArc(const DxfArc& data) override;
    void addCircle(const DxfCircle& data) override;
    void addEllipse(const DxfEllipse& data) override;
    void addLWPolyline(const DxfLWPolyline& data) override;
    void addPolyline(const DxfPolyline& data) override;
    void addSpline(const DxfSpline* data) override;
    void addKnot(const DxfEntity& data) override;
    void addInsert(const DxfInsert& data) override;
    void addTrace(const DxfTrace& data) override;
    void add3dFace(const Dxf3Dface& data) override;
    void addSolid(const DxfSolid& data) override;
    void addMText(const DxfMText& data) override;
    void addText(const DxfText& data) override;
    void addDimAlign(const DxfDimAligned* data) override;
    void addDimLinear(const DxfDimLinear* data) override;
    void addDimRadial(const DxfDimRadial* data) override;
    void addDimDiametric(const DxfDimDiametric* data) override;
    void addDimAngular(const DxfDimAngular* data) override;
    void addDimAngular3P(const DxfDimAngular3p* data) override;
    void addDimOrdinate(const DxfDimOrdinate* data) override;
    void addLeader(const DxfLeader* data) override;
    void addHatch(const DxfHatch* data) override;
    void addImage(const DxfImage* data) override;
    void linkImage(const DxfImageDef* data) override;
    void addComment(const char* comment) override;

    /// $INSBASE at the origin and $ORTHOMODE 1; $EXTMIN and $EXTMAX the first page and every entity
    /// written (sheet mode) or the extent of the projection's lines in millimetres (projection mode,
    /// (1e10, 1e10) and (-1e10, -1e10) without lines).
    void writeHeader(DxfHeader& data) override;
    void writeBlocks() override;
    void writeBlockRecords() override;
    /// Projection mode: writeModelviewProjection. Sheet mode: every page's components in list order, each
    /// cut to its page as the print cuts it: lines clipped at the page's edge, circles, ellipses and texts
    /// wholly off the page left out.
    void writeEntities(DxfWriter* writer) override;
    void writeLTypes() override;
    void writeLayers() override;
    void writeTextstyles() override;
    /// Sheet mode: one style "STYLE<FAMILY>" (spaces removed) per upper-case font family of the texts,
    /// descriptions, arrows, dimensions and scheme labels, with the family's font file. Projection
    /// mode: none (the writer's single default style).
    QList<DxfTextstyle> getTextStyles() override;
    void writeVports() override;
    void writeDimstyles() override;

    /// Turns the point about the record's centre by angle degrees.
    void applyRotation(QPointF& point, ElectricElementGraphicsData& record, float angle);
    /// The same with the record's own rotation.
    void applyRotation(QPointF& point, ElectricElementGraphicsData& record);

    /// A text value as it may stand in a TEXT entity: every control character (below U+0020, and
    /// U+007F) removed.
    static QString plainTextValue(const QString& text);

protected:
    /// The projection's visible lines in millimetres, y turned up.
    void writeModelviewProjection(DxfWriter* writer);
    /// One TEXT per line of the text (empty lines too), the first one line pitch below position, each
    /// further one a pitch lower, all turned by angle degrees; height the font's cap height (as a reader
    /// sizes a TEXT, so that it prints as large as the sheet shows it), width factor 0.95.
    void writeGraphicsTextItem(DxfWriter* writer, QString text, QPointF position, QFont font, float angle);

private:
    /// Where a drawing point of a component goes: turned by its angle, scaled and moved to origin.
    struct Placement
    {
        QPointF origin;
        float scale = 1.0f;
        float angle = 0.0f;
    };
    QPointF place(QPointF point, const Placement& placement) const;
    /// A DXF point (y turned up) of a scene point.
    static QPointF flip(const QPointF& point) { return QPointF(point.x(), -point.y()); }

    void writeComponent(DxfWriter* writer, const std::shared_ptr<SheetComponent>& component, const QPointF& offset);
    void writeFigure(DxfWriter* writer, const std::shared_ptr<SheetComponent>& component, const QPointF& offset);
    void writeModelviewProjection(DxfWriter* writer, const std::shared_ptr<SheetComponent>& component,
                                  const QPointF& offset);
    void writeSchemeProjection(DxfWriter* writer, const std::shared_ptr<SheetComponent>& component,
                               const QPointF& offset);
    void writeSchemeLabel(DxfWriter* writer, const ElectricLabel& label, const Placement& placement);
    /// Lines and arrow lines at their sheet coordinates moved by the offset, then the text centred on
    /// textCentre (moved too) as writeGraphicsTextItem writes it.
    void writeMeasure(DxfWriter* writer, const QList<QLineF>& lines, const QString& text, const QPointF& textCentre,
                      const QRectF& textBounds, const QFont& font, const QPointF& offset);
    void writeSegment(DxfWriter* writer, const QPointF& a, const QPointF& b);
    void writeCircle(DxfWriter* writer, const QPointF& centre, double radius);
    /// A circle when the extent is square, else an ellipse whose major axis lies along the longer side,
    /// turned by angle degrees; nothing for an extent thinner than 1e-5.
    void writeEllipse(DxfWriter* writer, const QPointF& centre, double width, double height, float angle);
    QString styleOf(const QFont& font) const;
    /// The lines of a text item as its layout prints them: each at its own base line and with its own
    /// font (a bold title, the cells of a table), moved by the offset.
    void writeTextItemLayout(DxfWriter* writer, const QGraphicsTextItem& item, const QPointF& offset);
    /// Every page's components, in the pages' grid; a null writer only measures.
    void writeSheetPages(DxfWriter* writer);
    /// A TEXT at the DXF point with its cap height, rotation (degrees) and advance: written, or measured.
    void writeTextLine(DxfWriter* writer, DxfText& entity, double advance);
    /// Whether a box (DXF coordinates) lies at least partly on the page being written.
    bool onPage(const QRectF& box) const;
    /// Takes the box (DXF coordinates) into the measured extent.
    void measure(const QRectF& box);
    /// Whether an entity of the box (DXF coordinates) is to be written: it lies on the page and there is a
    /// writer. Without a writer the box is measured instead.
    bool written(DxfWriter* writer, const QRectF& box);

    Sheet* sheet = nullptr;
    std::shared_ptr<ModelviewProjection> modelviewProjection;
    /// Upper-case font family -> text style name; filled by getTextStyles.
    QHash<QString, QString> textStyleNames;
    /// The page being written, in DXF coordinates; null: nothing is cut.
    QRectF page;
    /// What a measuring pass (null writer) met, in DXF coordinates.
    QRectF extent;
};
