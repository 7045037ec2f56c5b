/*
 * Supplies the DXF tests with input files and with a record of what the reader reports. Text input
 * is built by ascii and binary input by BinaryDxf; the bytes go to a file in the temporary
 * directory, since DxfReader is given a path. The read function runs the reader with a Recorder as
 * the receiver of its callbacks. Recorder notes each callback in one ordered list and keeps a copy
 * of the data by kind, so that tests can check both order and content after the reader is gone.
 */
#include "dxf_testsupport.h"

#include "io/dxf/dxfreader.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace dxftest {

// Each pair becomes two lines, so {0, "LINE"} gives "0\nLINE\n". A value must not contain a line
// end itself, or all later codes and values would trade places.
QByteArray ascii(const std::vector<std::pair<int, QByteArray>>& groups)
{
    QByteArray out;
    for (const auto& group : groups) {
        out += QByteArray::number(group.first);
        out += '\n';
        out += group.second;
        out += '\n';
    }
    return out;
}

// Replaces any earlier file of the same name and returns an empty string on failure. The file is
// closed when the function returns, so its buffered bytes are written before a reader opens the
// path.
QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir::temp().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

QString fixture(const QString& name)
{
    // The macro has to be a string literal, as it is joined with "/dxf/" at compile time.
    return QStringLiteral(ZOK_TEST_DATA_DIR "/dxf/") + name;
}

BinaryDxf::BinaryDxf(bool twoByteCodes) : twoByte(twoByteCodes)
{
    // The length is given because the sentinel ends in a NUL that belongs to it: 18 letters and
    // blanks, CR, LF, 0x1A and NUL make 22.
    data = QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22);
}

void BinaryDxf::code(int code)
{
    // Two-byte codes are stored low byte first: 330 is 0x014A and becomes 4A 01.
    if (twoByte) {
        data += char(code & 0xFF);
        data += char((code >> 8) & 0xFF);
    } else if (code < 255) {
        data += char(code);
    } else {
        // In the one-byte form 255 is an escape that announces a two-byte code, which is why 255
        // itself also has to take this branch. The code 1071, or 0x042F, becomes FF 2F 04.
        data += char(255);
        data += char(code & 0xFF);
        data += char((code >> 8) & 0xFF);
    }
}

// The stream holds no type marks: a reader infers the type of a value from its code. Callers must
// therefore pick the method that suits the code, or everything after it is misread. Strings end at
// the NUL, so the value may not contain one.
BinaryDxf& BinaryDxf::text(int c, const QByteArray& value)
{
    code(c);
    data += value;
    data += '\0';
    return *this;
}

BinaryDxf& BinaryDxf::real(int c, double value)
{
    code(c);
    char bytes[8];
    qToLittleEndian(value, bytes);
    // The size is passed because doubles often contain zero bytes; 1.0 starts with six of them.
    data += QByteArray(bytes, 8);
    return *this;
}

BinaryDxf& BinaryDxf::int16(int c, int value)
{
    code(c);
    char bytes[2];
    // Just the low 16 bits are kept, so the value should lie between -32768 and 32767.
    qToLittleEndian(qint16(value), bytes);
    data += QByteArray(bytes, 2);
    return *this;
}

BinaryDxf& BinaryDxf::int32(int c, int value)
{
    code(c);
    char bytes[4];
    qToLittleEndian(qint32(value), bytes);
    data += QByteArray(bytes, 4);
    return *this;
}

BinaryDxf& BinaryDxf::boolean(int c, bool value)
{
    code(c);
    data += char(value ? 1 : 0);
    return *this;
}

// Binary data is preceded by its length in a single byte instead of being closed by a NUL, so it
// may contain zeros but is limited to 255 bytes.
BinaryDxf& BinaryDxf::chunk(int c, const QByteArray& value)
{
    code(c);
    data += char(value.size());
    data += value;
    return *this;
}

namespace {

// Gives "1,2,3" for whole numbers, the form that expected call lists have to use.
QString coord(const DxfCoord& c)
{
    return QStringLiteral("%1,%2,%3").arg(c.x).arg(c.y).arg(c.z);
}

} // namespace

void Recorder::addHeader(const DxfHeader* data)
{
    calls << QStringLiteral("addHeader %1").arg(data->variables.size());
    // The values are copied out of the header's pointers, so they stay valid once the header is
    // gone. A name seen again replaces the earlier value.
    for (const auto& variable : data->variables)
        header[variable.first] = *variable.second;
}

void Recorder::addLType(const DxfLType& data)
{
    calls << "addLType " + data.name;
    lineTypes.push_back(data);
}

void Recorder::addLayer(const DxfLayer& data)
{
    calls << "addLayer " + data.name;
    layers.push_back(data);
}

void Recorder::addDimStyle(const DxfDimstyle& data)
{
    calls << "addDimStyle " + data.name;
    dimStyles.push_back(data);
}

void Recorder::addBlock(const DxfBlock& data)
{
    calls << "addBlock " + data.name;
    blocks.push_back(data);
}

void Recorder::endBlock()
{
    // Nothing but this entry marks the end of a block: the entity vectors mix block content with
    // the rest, so only the order of calls tells them apart.
    calls << "endBlock";
}

void Recorder::addPoint(const DxfPoint& data)
{
    calls << "addPoint " + coord(data.point);
    points.push_back(data);
}

void Recorder::addLine(const DxfLine& data)
{
    calls << "addLine " + coord(data.point) + " " + coord(data.secondPoint);
    lines.push_back(data);
}

void Recorder::addRay(const DxfRay& data)
{
    calls << "addRay";
    rays.push_back(data);
}

void Recorder::addXline(const DxfXline& data)
{
    calls << "addXline";
    xlines.push_back(data);
}

void Recorder::addArc(const DxfArc& data)
{
    calls << "addArc";
    arcs.push_back(data);
}

void Recorder::addCircle(const DxfCircle& data)
{
    calls << "addCircle " + coord(data.point);
    circles.push_back(data);
}

void Recorder::addEllipse(const DxfEllipse& data)
{
    calls << "addEllipse";
    ellipses.push_back(data);
}

void Recorder::addLWPolyline(const DxfLWPolyline& data)
{
    calls << QStringLiteral("addLWPolyline %1").arg(data.vertices.size());
    lwPolylines.push_back(data);
}

void Recorder::addPolyline(const DxfPolyline& data)
{
    calls << QStringLiteral("addPolyline %1").arg(data.vertices.size());
    // The vertices are held by pointer, so this relies on the deep copy made by DxfPolyline.
    polylines.push_back(data);
}

void Recorder::addSpline(const DxfSpline* data)
{
    calls << "addSpline";
    // Callbacks that pass a pointer are recorded by value too; the pointer must not be null.
    splines.push_back(*data);
}

void Recorder::addInsert(const DxfInsert& data)
{
    calls << "addInsert " + data.name;
    inserts.push_back(data);
}

void Recorder::addTrace(const DxfTrace& data)
{
    calls << "addTrace";
    traces.push_back(data);
}

void Recorder::add3dFace(const Dxf3Dface& data)
{
    calls << "add3dFace";
    faces.push_back(data);
}

void Recorder::addSolid(const DxfSolid& data)
{
    calls << "addSolid";
    solids.push_back(data);
}

void Recorder::addMText(const DxfMText& data)
{
    calls << "addMText " + data.text;
    mtexts.push_back(data);
}

void Recorder::addText(const DxfText& data)
{
    calls << "addText " + data.text;
    texts.push_back(data);
}

void Recorder::addDimAlign(const DxfDimAligned* data)
{
    calls << "addDimAlign";
    // All kinds share one list of base pointers. Each object is created in its own class, so a
    // test can cast it back and its entityType survives; a copy made as plain DxfDimension would
    // lose both.
    dimensions.push_back(std::make_shared<DxfDimAligned>(*data));
}

void Recorder::addDimLinear(const DxfDimLinear* data)
{
    calls << "addDimLinear";
    dimensions.push_back(std::make_shared<DxfDimLinear>(*data));
}

void Recorder::addDimRadial(const DxfDimRadial* data)
{
    calls << "addDimRadial";
    dimensions.push_back(std::make_shared<DxfDimRadial>(*data));
}

void Recorder::addDimDiametric(const DxfDimDiametric* data)
{
    calls << "addDimDiametric";
    dimensions.push_back(std::make_shared<DxfDimDiametric>(*data));
}

void Recorder::addDimAngular(const DxfDimAngular* data)
{
    calls << "addDimAngular";
    dimensions.push_back(std::make_shared<DxfDimAngular>(*data));
}

void Recorder::addDimAngular3P(const DxfDimAngular3p* data)
{
    calls << "addDimAngular3P";
    dimensions.push_back(std::make_shared<DxfDimAngular3p>(*data));
}

void Recorder::addDimOrdinate(const DxfDimOrdinate* data)
{
    calls << "addDimOrdinate";
    dimensions.push_back(std::make_shared<DxfDimOrdinate>(*data));
}

void Recorder::addLeader(const DxfLeader* data)
{
    calls << "addLeader";
    leaders.push_back(*data);
}

void Recorder::addHatch(const DxfHatch* data)
{
    calls << QStringLiteral("addHatch %1").arg(data->loops.size());
    hatches.push_back(*data);
}

void Recorder::addImage(const DxfImage* data)
{
    calls << "addImage";
    images.push_back(*data);
}

void Recorder::linkImage(const DxfImageDef* data)
{
    calls << "linkImage " + data->fileName;
    imageDefs.push_back(*data);
}

// The extrusion switch is set before reading, and the error is fetched afterwards while the reader
// still exists. The recorder is returned after a failure as well, with the callbacks made up to
// then.
ReadResult read(const QString& path, bool applyExtrusion)
{
    ReadResult result;
    result.recorder = std::make_shared<Recorder>();
    DxfReader reader(path);
    reader.setApplyExtrusion(applyExtrusion);
    result.ok = reader.readDxf(result.recorder.get());
    result.error = reader.errorString();
    result.errorCode = reader.error();
    return result;
}

ReadResult readBytes(const QByteArray& bytes, bool applyExtrusion)
{
    return read(writeFile(QStringLiteral("input.dxf"), bytes), applyExtrusion);
}

// Only the one empty entry caused by a final line end is removed: "a\nb\n" gives two lines, while
// "a\n\n" keeps its blank second line. Empty input gives an empty list.
QStringList lines(const QByteArray& bytes)
{
    QStringList out = QString::fromLatin1(bytes).split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace dxftest
