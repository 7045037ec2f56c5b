#pragma once

#include "corpus_export.h"

#include "core/model/projects/electricElements/dxfimporttally.h"
#include "io/dxf/dxfinterface.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class ComplexElement;
class ElectricScheme;
class Figure2d;
class QFontMetricsF;

/// The scheme's side of the DXF seam. Reading turns LINE, ARC, CIRCLE and ELLIPSE entities into 2D
/// figures of a symbol (lines, arcs and circles inside block definitions are skipped); every other
/// record is ignored. Writing exports the scheme's drawing as LINE, CIRCLE and TEXT entities in scheme
/// units (y up), with one text style per label font family.
class CORPUS_EXPORT ElectricDxfInterface : public DxfInterface
{
public:
    /// Every coordinate and radius read is multiplied by scale; the scheme is the one to export.
    ElectricDxfInterface(float scale, std::shared_ptr<ElectricScheme> scheme);
    ~ElectricDxfInterface() override;

    /// The figures read so far, in file order; the interface's own list is emptied.
    QList<std::shared_ptr<Figure2d>> takeFigures();
    /// What the readings so far took and left out.
    const DxfImportTally& getTally() const { return tally; }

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
    /// A plain ellipse keeps its half-axes; a rotated one becomes the axis-parallel ellipse of the same
    /// extent. Ellipses inside block definitions are imported too.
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
    void addOtherEntity(const QString& kind) override;

    /// $INSBASE at the origin, $EXTMIN and $EXTMAX around every entity that writeEntities writes (texts
    /// by their lines' boxes), $ORTHOMODE 1. A scheme that writes nothing gets the size of its
    /// bounding rectangle, from the origin.
    void writeHeader(DxfHeader& data) override;
    void writeBlocks() override;
    void writeBlockRecords() override;
    void writeEntities(DxfWriter* writer) override;
    void writeLTypes() override;
    void writeLayers() override;
    void writeTextstyles() override;
    /// One style "STYLE<FAMILY>" per upper-case font family of the free, element and group labels; fills
    /// the map that writeEntities takes the text styles from.
    QList<DxfTextstyle> getTextStyles() override;
    void writeVports() override;
    void writeDimstyles() override;

    /// Writes the text as one TEXT entity per line (empty lines too), the block of lines centred in rect,
    /// every line starting at the same x, turned by rotation degrees about base (DXF coordinates).
    void writeMultilineText(DxfWriter* writer, const QString& text, const QPointF& base, const QFont& font,
                            const QRectF& rect, float rotation, float scale);

    /// Where the entities go: to a writer, or (without one) only into the rectangle they cover, which
    /// the header's extents are made of.
    class EntityOutput;

private:
    /// Every entity of the scheme, in the order of the file.
    void writeAll(EntityOutput& out);
    void writeMultilineText(EntityOutput& out, const QString& text, const QPointF& base, const QFont& font,
                            const QRectF& rect, float rotation, float scale);
    void leaveOut(DxfImportTally::Kind kind);

    /// Writes the prepared drawing of a complex element (its model's graphics item): wires, node
    /// circles, block frames, element records and labels, each point mapped through the element.
    void writeComplexElementEntities(const ComplexElement& element, EntityOutput& out);

    /// What the text placement needs of a font, measured once per font for the whole export.
    struct FontMeasures
    {
        std::shared_ptr<QFontMetricsF> metrics;
        double capital = 0;    ///< height of the bounding rectangle of "A"
        double descending = 0; ///< height of the bounding rectangle of "j"
        double lineHeight = 0;
    };
    const FontMeasures& measuresOf(const QFont& font);

    QList<std::shared_ptr<Figure2d>> figures;
    std::shared_ptr<ElectricScheme> scheme;
    float scale;
    qint32 blockDepth = 0;
    DxfImportTally tally;
    QHash<QString, QString> textStyles;
    QHash<QString, FontMeasures> fontMeasures;
};
