/*
 * Supplies DXF tests with input and with two ends of the interface that reading and writing go
 * through. On the reading side, bytes from ascii or BinaryDxf go through a file, and the resulting
 * ReadResult carries a Recorder with what came in through the callbacks. On the writing side, a
 * test fills in an Exporter and hands it to a DxfWriter, which calls back for header variables,
 * text styles and entities. The written file is then cut into lines, where group codes and values
 * alternate. Exporter derives from Recorder only to inherit a body for each callback it does not
 * need.
 */
#pragma once

#include "io/dxf/dxfinterface.h"
#include "io/dxf/entities/dxf3dface.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfblock.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfdimaligned.h"
#include "io/dxf/entities/dxfdimangular.h"
#include "io/dxf/entities/dxfdimangular3p.h"
#include "io/dxf/entities/dxfdimdiametric.h"
#include "io/dxf/entities/dxfdimlinear.h"
#include "io/dxf/entities/dxfdimordinate.h"
#include "io/dxf/entities/dxfdimradial.h"
#include "io/dxf/entities/dxfellipse.h"
#include "io/dxf/entities/dxfhatch.h"
#include "io/dxf/entities/dxfimage.h"
#include "io/dxf/entities/dxfinsert.h"
#include "io/dxf/entities/dxfleader.h"
#include "io/dxf/entities/dxflwpolyline.h"
#include "io/dxf/entities/dxfmtext.h"
#include "io/dxf/entities/dxfpoint.h"
#include "io/dxf/entities/dxfpolyline.h"
#include "io/dxf/entities/dxfray.h"
#include "io/dxf/entities/dxfsolid.h"
#include "io/dxf/entities/dxfspline.h"
#include "io/dxf/entities/dxftext.h"
#include "io/dxf/entities/dxftrace.h"
#include "io/dxf/entities/dxfxline.h"
#include "io/dxf/tables/dxfdimstyle.h"
#include "io/dxf/tables/dxfheader.h"
#include "io/dxf/tables/dxfimagedef.h"
#include "io/dxf/tables/dxflayer.h"
#include "io/dxf/tables/dxfltype.h"
#include "testsupport/testenv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <ostream>

/// Readable texts in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace dxftest {

/// ASCII DXF text from (code, value) pairs, one line each, LF line ends.
QByteArray ascii(const std::vector<std::pair<int, QByteArray>>& groups);

/// A file in this test's private temporary folder holding the bytes; returns its path.
QString writeFile(const QString& name, const QByteArray& bytes);
using zoktest::readFile;

/// Path of a fixture under io/tests/data/dxf.
QString fixture(const QString& name);

/// Binary DXF built group by group in the published layout.
class BinaryDxf
{
public:
    explicit BinaryDxf(bool twoByteCodes = true);
    // Each adding method returns the builder itself, so that groups can be chained in one
    // expression in the order they are to stand in the file.
    BinaryDxf& text(int code, const QByteArray& value);
    BinaryDxf& real(int code, double value);
    BinaryDxf& int16(int code, int value);
    BinaryDxf& int32(int code, int value);
    BinaryDxf& boolean(int code, bool value);
    /// A binary chunk: one length byte, then the bytes.
    BinaryDxf& chunk(int code, const QByteArray& value);
    // Returns a copy of what has been built so far, so a test can take the bytes, add more groups
    // and take them again.
    QByteArray bytes() const { return data; }

private:
    void code(int code);
    // Chosen once in the constructor and not changeable afterwards through the public methods, so
    // one builder does not mix code widths by request.
    bool twoByte;
    QByteArray data;
};

/// Records every callback as one line of text, and keeps copies of the records it received.
class Recorder : public DxfInterface
{
public:
    // Keeps the order across all kinds of records, which the separate vectors below cannot show:
    // they tell only the order within one kind.
    QStringList calls;
    // Keyed by variable name, so a test can look up one variable without knowing where it stood in
    // the file.
    std::map<QString, DxfHeaderValue> header;
    std::vector<DxfLayer> layers;
    std::vector<DxfLType> lineTypes;
    std::vector<DxfDimstyle> dimStyles;
    std::vector<DxfBlock> blocks;
    std::vector<DxfPoint> points;
    std::vector<DxfLine> lines;
    std::vector<DxfRay> rays;
    std::vector<DxfXline> xlines;
    std::vector<DxfArc> arcs;
    std::vector<DxfCircle> circles;
    std::vector<DxfEllipse> ellipses;
    std::vector<DxfLWPolyline> lwPolylines;
    std::vector<DxfPolyline> polylines;
    std::vector<DxfSpline> splines;
    std::vector<DxfInsert> inserts;
    std::vector<DxfTrace> traces;
    std::vector<Dxf3Dface> faces;
    std::vector<DxfSolid> solids;
    std::vector<DxfMText> mtexts;
    std::vector<DxfText> texts;
    // Dimensions come in several derived types, so they are held by pointer to their common base.
    // A vector of DxfDimension values would cut each one down to its base part.
    std::vector<std::shared_ptr<DxfDimension>> dimensions;
    std::vector<DxfLeader> leaders;
    std::vector<DxfHatch> hatches;
    std::vector<DxfImage> images;
    std::vector<DxfImageDef> imageDefs;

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
    // Leaves only its name in calls; the entity passed in is not kept. Knots are to be checked
    // through the stored splines.
    void addKnot(const DxfEntity&) override { calls << "addKnot"; }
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
    // The comment's text is not recorded, so a test can count comments and see their place in the
    // order but cannot compare their wording.
    void addComment(const char*) override { calls << "addComment"; }

    // The writing callbacks do nothing here, so a Recorder given to a writer adds no content of
    // its own. Exporter replaces just the two that its tests steer.
    void writeHeader(DxfHeader&) override {}
    void writeBlocks() override {}
    void writeBlockRecords() override {}
    void writeEntities(DxfWriter*) override {}
    void writeLTypes() override {}
    void writeLayers() override {}
    void writeTextstyles() override {}
    void writeVports() override {}
    void writeDimstyles() override {}
};

/// Reads the file into a fresh recorder; ok tells readDxf's result, error its text.
struct ReadResult
{
    // Starts as a failure, so a result that is never filled in cannot pass for a successful read.
    bool ok = false;
    QString error;
    int errorCode = 0;
    // Shared ownership lets the records outlive the reading call and lets copies of the result
    // refer to the same recorder.
    std::shared_ptr<Recorder> recorder;
};
ReadResult read(const QString& path, bool applyExtrusion = false);
ReadResult readBytes(const QByteArray& bytes, bool applyExtrusion = false);

/// An interface for the writer: header variables, text styles and an entity-writing function.
class Exporter : public Recorder
{
public:
    // Hides the map of the same name in Recorder: on an Exporter, header means this function, and
    // the map is reachable only as Recorder::header.
    std::function<void(DxfHeader&)> header;
    std::function<void(DxfWriter*)> entities;
    // While this list is empty the writer puts in one entry named Standard by itself; with entries
    // present it writes just those.
    QList<DxfTextstyle> styles;

    void writeHeader(DxfHeader& data) override
    {
        // Calling an empty std::function throws std::bad_function_call, so a test that sets no
        // header function needs this check to get the plain defaults.
        if (header)
            header(data);
    }
    void writeEntities(DxfWriter* writer) override
    {
        // An unset function gives an ENTITIES section with nothing in it. Whatever the function
        // throws passes on to the writer, which one test depends on.
        if (entities)
            entities(writer);
    }
    QList<DxfTextstyle> getTextStyles() override { return styles; }
};

/// The lines of a written file (LF split; the last empty piece dropped).
QStringList lines(const QByteArray& bytes);

} // namespace dxftest
