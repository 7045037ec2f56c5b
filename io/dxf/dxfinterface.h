#pragma once

#include "datavault_export.h"
#include "io/dxf/entities/dxfline.h"
#include "io/dxf/tables/dxftextstyle.h"

#include <QList>
#include <QPointF>
#include <QString>

class Dxf3Dface;
class DxfArc;
class DxfBlock;
class DxfCircle;
class DxfDimAligned;
class DxfDimAngular;
class DxfDimAngular3p;
class DxfDimDiametric;
class DxfDimLinear;
class DxfDimOrdinate;
class DxfDimRadial;
class DxfDimstyle;
class DxfEllipse;
class DxfHatch;
class DxfHeader;
class DxfImage;
class DxfImageDef;
class DxfInsert;
class DxfLayer;
class DxfLeader;
class DxfLType;
class DxfLWPolyline;
class DxfMText;
class DxfPoint;
class DxfPolyline;
class DxfRay;
class DxfSolid;
class DxfSpline;
class DxfText;
class DxfTrace;
class DxfWriter;
class DxfXline;

/// The seam between DXF files and the document. DxfReader calls the add operations for the
/// header, the LTYPE, LAYER and DIMSTYLE entries, each block (addBlock, its entities, endBlock)
/// and each entity, in file order; DxfWriter asks for the header variables, the text styles and
/// the entities. Records passed to an add operation belong to the reader and are destroyed when the
/// call returns: an implementation copies what it keeps.
class DATAVAULT_EXPORT DxfInterface
{
public:
    DxfInterface() = default;
    DxfInterface(const DxfInterface&) {}
    DxfInterface& operator=(const DxfInterface&) { return *this; }
    virtual ~DxfInterface();

    virtual void addHeader(const DxfHeader* header) = 0;
    virtual void addLType(const DxfLType& data) = 0;
    virtual void addLayer(const DxfLayer& data) = 0;
    virtual void addDimStyle(const DxfDimstyle& data) = 0;
    virtual void addBlock(const DxfBlock& data) = 0;
    /// After the last entity of the block opened by addBlock (also for an empty block).
    virtual void endBlock() = 0;
    virtual void addPoint(const DxfPoint& data) = 0;
    virtual void addLine(const DxfLine& data) = 0;
    virtual void addRay(const DxfRay& data) = 0;
    virtual void addXline(const DxfXline& data) = 0;
    virtual void addArc(const DxfArc& data) = 0;
    virtual void addCircle(const DxfCircle& data) = 0;
    virtual void addEllipse(const DxfEllipse& data) = 0;
    virtual void addLWPolyline(const DxfLWPolyline& data) = 0;
    /// With its VERTEX records gathered into it.
    virtual void addPolyline(const DxfPolyline& data) = 0;
    virtual void addSpline(const DxfSpline* data) = 0;
    /// Not called by the reader: knots stay inside the spline record.
    virtual void addKnot(const DxfEntity& data) = 0;
    virtual void addInsert(const DxfInsert& data) = 0;
    virtual void addTrace(const DxfTrace& data) = 0;
    virtual void add3dFace(const Dxf3Dface& data) = 0;
    virtual void addSolid(const DxfSolid& data) = 0;
    virtual void addMText(const DxfMText& data) = 0;
    virtual void addText(const DxfText& data) = 0;
    virtual void addDimAlign(const DxfDimAligned* data) = 0;
    virtual void addDimLinear(const DxfDimLinear* data) = 0;
    virtual void addDimRadial(const DxfDimRadial* data) = 0;
    virtual void addDimDiametric(const DxfDimDiametric* data) = 0;
    virtual void addDimAngular(const DxfDimAngular* data) = 0;
    virtual void addDimAngular3P(const DxfDimAngular3p* data) = 0;
    virtual void addDimOrdinate(const DxfDimOrdinate* data) = 0;
    virtual void addLeader(const DxfLeader* data) = 0;
    virtual void addHatch(const DxfHatch* data) = 0;
    virtual void addImage(const DxfImage* data) = 0;
    /// Each IMAGEDEF object of the OBJECTS section; the interface pairs it with the IMAGE entities
    /// that name its handle.
    virtual void linkImage(const DxfImageDef* data) = 0;
    /// Not called by the reader: comments are dropped.
    virtual void addComment(const char* comment) = 0;
    /// An entity of a kind the reader does not read (MESH, MULTILEADER, ARC_DIMENSION, ...), by its name in
    /// the file, or a DIMENSION of a type it does not know; the reader skips the entity's groups.
    virtual void addOtherEntity(const QString& kind) { Q_UNUSED(kind) }

    /// Fills the header variables to write into the given empty header.
    virtual void writeHeader(DxfHeader& data) = 0;
    virtual void writeBlocks() = 0;
    virtual void writeBlockRecords() = 0;
    /// Writes every entity through the writer's entity operations.
    virtual void writeEntities(DxfWriter* writer) = 0;
    virtual void writeLTypes() = 0;
    virtual void writeLayers() = 0;
    virtual void writeTextstyles() = 0;
    /// The text styles of the STYLE table; empty means the single default style "Standard".
    virtual QList<DxfTextstyle> getTextStyles() { return {}; }
    virtual void writeVports() = 0;
    virtual void writeDimstyles() = 0;

    /// A line from p1 to p2 at z 0, with both y values negated when flipY is set.
    DxfLine lineToDxfLine(const QPointF& p1, const QPointF& p2, bool flipY) const;
    /// The four edges of the axis-parallel rectangle with corners p1 and p2; the flag changes nothing.
    QList<DxfLine> rectangleToLines(const QPointF& p1, const QPointF& p2, bool flipY) const;
    /// The closed outline p1, p2, p3, p4; the flag changes nothing.
    QList<DxfLine> rectangleToLines(const QPointF& p1, const QPointF& p2, const QPointF& p3, const QPointF& p4,
                                    bool flipY) const;
    /// Turns the point about the centre by the angle in degrees (counter-clockwise with y up); the
    /// angle passes through single precision.
    void rotatePoint(QPointF& point, float angle, const QPointF& center) const;
    void scalePoint(QPointF& point, float factor) const;
};
