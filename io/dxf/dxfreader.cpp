#include "io/dxf/dxfreader.h"

#include "io/dxf/dxfinterface.h"
#include "io/dxf/dxflimits.h"
#include "io/dxf/entities/dxf3dface.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfblock.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxfdimaligned.h"
#include "io/dxf/entities/dxfdimangular.h"
#include "io/dxf/entities/dxfdimangular3p.h"
#include "io/dxf/entities/dxfdimdiametric.h"
#include "io/dxf/entities/dxfdimension.h"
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
#include "io/dxf/private/dxfasciisource.h"
#include "io/dxf/private/dxfbinarysource.h"
#include "io/dxf/private/dxfnumber.h"
#include "io/dxf/private/dxftextcodec.h"
#include "io/dxf/tables/dxfdimstyle.h"
#include "io/dxf/tables/dxfimagedef.h"
#include "io/dxf/tables/dxflayer.h"
#include "io/dxf/tables/dxfltype.h"

#include <QFile>

#include <algorithm>
#include <cstring>

DxfReader::DxfReader(const QString& path) : path(path), codec(std::make_unique<DxfTextCodec>()) {}

DxfReader::~DxfReader() = default;

QString DxfReader::getString() const
{
    if (!source)
        return {};
    if (!source->hasText()) {
        if (source->kind() == DxfGroupSource::Kind::Real)
            return QString::fromLatin1(DxfNumber::formatReal(source->real()));
        return QString::number(source->integer());
    }
    return codec->decode(source->textData(), source->textSize());
}

int DxfReader::getInt() const
{
    if (!source)
        return 0;
    if (source->kind() == DxfGroupSource::Kind::Text) {
        int64_t value = 0;
        return DxfNumber::parseInt(source->textData(), source->textData() + source->textSize(), value)
                   ? DxfNumber::toInt32(value)
                   : 0;
    }
    return DxfNumber::toInt32(source->integer());
}

double DxfReader::getDouble() const
{
    if (!source)
        return 0;
    if (source->kind() == DxfGroupSource::Kind::Text) {
        double value = 0;
        return DxfNumber::parseReal(source->textData(), source->textData() + source->textSize(), value) ? value : 0;
    }
    return source->real();
}

bool DxfReader::getBool() const
{
    return source && source->boolean();
}

int DxfReader::boundedCapacity(int statedCount) const
{
    if (statedCount <= 0 || !source)
        return 0;
    const int64_t byFile = source->fileSize() / DxfLimits::minBytesPerItem;
    return int(std::min<int64_t>({int64_t(statedCount), byFile, int64_t(DxfLimits::maxReservedItems)}));
}

bool DxfReader::readDxf(DxfInterface* interface)
{
    if (used) {
        errorCode = OpenError;
        errorText = QStringLiteral("%1: this reader has read its file already").arg(path);
        return false;
    }
    used = true;
    if (!interface) {
        errorCode = OpenError;
        errorText = QStringLiteral("%1: no interface to read into").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        errorCode = OpenError;
        errorText = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray start = file.read(int(std::strlen(DxfBinarySource::signature)));
    binary = start == DxfBinarySource::signature;
    if (!file.seek(0)) {
        errorCode = OpenError;
        errorText = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    if (binary)
        source = std::make_unique<DxfBinarySource>(&file, file.size());
    else
        source = std::make_unique<DxfAsciiSource>(&file, file.size());
    iface = interface;
    const bool ok = processDxf();
    if (!ok && !errorText.startsWith(path))
        errorText = path + QLatin1String(": ") + errorText;
    iface = nullptr;
    source.reset();
    return ok;
}

DxfReader::Read DxfReader::readGroup()
{
    switch (source->next()) {
    case DxfGroupSource::Status::Ok:
        return Read::Group;
    case DxfGroupSource::Status::End:
        return Read::End;
    case DxfGroupSource::Status::Truncated:
        errorCode = IncompleteError;
        errorText = source->error();
        return Read::Failed;
    case DxfGroupSource::Status::Error:
        errorCode = FormatError;
        errorText = source->error();
        return Read::Failed;
    }
    return Read::Failed;
}

bool DxfReader::textIs(const char* literal) const
{
    return source->textEquals(literal);
}

bool DxfReader::incomplete(const char* where)
{
    errorCode = IncompleteError;
    errorText = source->position() + QStringLiteral(": the file ends inside %1").arg(QLatin1String(where));
    return false;
}

bool DxfReader::malformed(const QString& message)
{
    errorCode = FormatError;
    errorText = source->position() + QLatin1String(": ") + message;
    return false;
}

bool DxfReader::processDxf()
{
    // A file may end without "EOF" right after a section; any other entity-like record between
    // sections is either junk or the start of a cut-off section.
    bool atBoundary = true;
    for (;;) {
        Read read = readGroup();
        if (read == Read::End)
            return atBoundary || incomplete("a record between sections");
        if (read == Read::Failed)
            return false;
        if (source->code() != 0)
            continue;
        if (textIs("EOF"))
            return true;
        atBoundary = false;
        if (!textIs("SECTION"))
            continue;
        read = readGroup();
        if (read == Read::End)
            return incomplete("a SECTION");
        if (read == Read::Failed)
            return false;
        if (source->code() != 2)
            continue;
        bool ok;
        if (textIs("HEADER"))
            ok = processHeader();
        else if (textIs("TABLES"))
            ok = processTables();
        else if (textIs("BLOCKS"))
            ok = processBlocks();
        else if (textIs("ENTITIES"))
            ok = processEntities(false);
        else if (textIs("OBJECTS"))
            ok = processObjects();
        else
            ok = skipSection("a section");
        if (!ok)
            return false;
        atBoundary = true;
    }
}

bool DxfReader::skipSection(const char* name)
{
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete(name);
        if (read == Read::Failed)
            return false;
        if (source->code() == 0 && textIs("ENDSEC"))
            return true;
    }
}

bool DxfReader::processHeader()
{
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete("the HEADER section");
        if (read == Read::Failed)
            return false;
        const int code = source->code();
        if (code == 0) {
            if (textIs("ENDSEC")) {
                iface->addHeader(&header);
                return true;
            }
            continue;
        }
        header.parseCode(code, this);
        // Text after these two variables is decoded by what they say.
        if (code == 1 && header.currentName == QLatin1String("$ACADVER"))
            codec->setVersion(getString());
        else if (code == 3 && header.currentName == QLatin1String("$DWGCODEPAGE"))
            codec->setCodePage(getString());
    }
}

bool DxfReader::processTables()
{
    for (;;) {
        Read read = readGroup();
        if (read == Read::End)
            return incomplete("the TABLES section");
        if (read == Read::Failed)
            return false;
        if (source->code() != 0)
            continue;
        if (textIs("ENDSEC"))
            return true;
        if (!textIs("TABLE"))
            continue;
        read = readGroup();
        if (read == Read::End)
            return incomplete("a TABLE");
        if (read == Read::Failed)
            return false;
        if (source->code() != 2)
            continue;
        bool ok = true;
        if (textIs("LTYPE")) {
            ok = processTable<DxfLType>("LTYPE", [this](DxfLType& entry) {
                entry.update();
                iface->addLType(entry);
            });
        } else if (textIs("LAYER")) {
            ok = processTable<DxfLayer>("LAYER", [this](DxfLayer& entry) { iface->addLayer(entry); });
        } else if (textIs("DIMSTYLE")) {
            ok = processTable<DxfDimstyle>("DIMSTYLE", [this](DxfDimstyle& entry) { iface->addDimStyle(entry); });
        }
        if (!ok)
            return false;
    }
}

template <typename Record, typename Deliver> bool DxfReader::processTable(const char* entryName, Deliver deliver)
{
    // Each entry starts from a fresh record, so no value of one entry leaks into the next.
    std::unique_ptr<Record> entry;
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete("a TABLE");
        if (read == Read::Failed)
            return false;
        const int code = source->code();
        if (code != 0) {
            if (entry)
                entry->parseCode(code, this);
            continue;
        }
        if (entry) {
            deliver(*entry);
            entry.reset();
        }
        if (textIs(entryName))
            entry = std::make_unique<Record>();
        else if (textIs("ENDTAB"))
            return true;
        else if (textIs("ENDSEC"))
            return malformed(QStringLiteral("a TABLE ends without ENDTAB"));
    }
}

bool DxfReader::processBlocks()
{
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete("the BLOCKS section");
        if (read == Read::Failed)
            return false;
        if (source->code() != 0)
            continue;
        if (textIs("ENDSEC"))
            return true;
        if (!textIs("BLOCK"))
            continue;
        if (!processBlock())
            return false;
        if (nextEntity == "ENDSEC") // a block without ENDBLK at the end of the section
            return true;
    }
}

bool DxfReader::processBlock()
{
    DxfBlock block;
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete("a BLOCK");
        if (read == Read::Failed)
            return false;
        const int code = source->code();
        if (code != 0) {
            block.parseCode(code, this);
            continue;
        }
        nextEntity.assign(source->textData(), size_t(source->textSize()));
        iface->addBlock(block);
        // The code-0 group just read names the block's first entity: its groups follow directly.
        const bool ok = nextEntity == "ENDBLK" || processEntities(true);
        // Every addBlock gets its endBlock, also when the block is cut off.
        iface->endBlock();
        return ok;
    }
}

bool DxfReader::processEntities(bool insideBlock)
{
    if (!insideBlock) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete("the ENTITIES section");
        if (read == Read::Failed)
            return false;
        if (source->code() != 0)
            return malformed(QStringLiteral("an entity was expected, found group %1").arg(source->code()));
        nextEntity.assign(source->textData(), size_t(source->textSize()));
    }
    while (nextEntity != "ENDSEC" && !(insideBlock && nextEntity == "ENDBLK")) {
        if (!processEntity())
            return false;
    }
    return true;
}

template <typename Record> bool DxfReader::readRecord(Record& record, const char* name)
{
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete(name);
        if (read == Read::Failed)
            return false;
        const int code = source->code();
        if (code == 0) {
            nextEntity.assign(source->textData(), size_t(source->textSize()));
            return true;
        }
        record.parseCode(code, this);
    }
}

bool DxfReader::skipRecord(const char* name)
{
    for (;;) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete(name);
        if (read == Read::Failed)
            return false;
        if (source->code() == 0) {
            nextEntity.assign(source->textData(), size_t(source->textSize()));
            return true;
        }
    }
}

bool DxfReader::processEntity()
{
    const std::string& name = nextEntity;
    const auto extrude = [this](DxfEntity& entity) {
        if (extrusionSwitch)
            entity.applyExtrusion();
    };
    if (name == "LINE") {
        DxfLine line;
        if (!readRecord(line, "a LINE"))
            return false;
        iface->addLine(line);
    } else if (name == "CIRCLE") {
        DxfCircle circle;
        if (!readRecord(circle, "a CIRCLE"))
            return false;
        extrude(circle);
        iface->addCircle(circle);
    } else if (name == "ARC") {
        DxfArc arc;
        if (!readRecord(arc, "an ARC"))
            return false;
        extrude(arc);
        iface->addArc(arc);
    } else if (name == "LWPOLYLINE") {
        DxfLWPolyline polyline;
        if (!readRecord(polyline, "an LWPOLYLINE"))
            return false;
        extrude(polyline);
        iface->addLWPolyline(polyline);
    } else if (name == "TEXT") {
        DxfText text;
        if (!readRecord(text, "a TEXT"))
            return false;
        iface->addText(text);
    } else if (name == "MTEXT") {
        DxfMText text;
        if (!readRecord(text, "an MTEXT"))
            return false;
        text.updateAngle();
        iface->addMText(text);
    } else if (name == "POINT") {
        DxfPoint point;
        if (!readRecord(point, "a POINT"))
            return false;
        iface->addPoint(point);
    } else if (name == "ELLIPSE") {
        DxfEllipse ellipse;
        if (!readRecord(ellipse, "an ELLIPSE"))
            return false;
        iface->addEllipse(ellipse);
    } else if (name == "INSERT") {
        DxfInsert insert;
        if (!readRecord(insert, "an INSERT"))
            return false;
        iface->addInsert(insert);
    } else if (name == "POLYLINE") {
        return processPolyline();
    } else if (name == "DIMENSION") {
        return processDimension();
    } else if (name == "HATCH") {
        DxfHatch hatch;
        if (!readRecord(hatch, "a HATCH"))
            return false;
        iface->addHatch(&hatch);
    } else if (name == "SPLINE") {
        DxfSpline spline;
        if (!readRecord(spline, "a SPLINE"))
            return false;
        iface->addSpline(&spline);
    } else if (name == "TRACE") {
        DxfTrace trace;
        if (!readRecord(trace, "a TRACE"))
            return false;
        extrude(trace);
        iface->addTrace(trace);
    } else if (name == "SOLID") {
        DxfSolid solid;
        if (!readRecord(solid, "a SOLID"))
            return false;
        extrude(solid);
        iface->addSolid(solid);
    } else if (name == "3DFACE") {
        Dxf3Dface face;
        if (!readRecord(face, "a 3DFACE"))
            return false;
        iface->add3dFace(face);
    } else if (name == "IMAGE") {
        DxfImage image;
        if (!readRecord(image, "an IMAGE"))
            return false;
        iface->addImage(&image);
    } else if (name == "LEADER") {
        DxfLeader leader;
        if (!readRecord(leader, "a LEADER"))
            return false;
        iface->addLeader(&leader);
    } else if (name == "RAY") {
        DxfRay ray;
        if (!readRecord(ray, "a RAY"))
            return false;
        iface->addRay(ray);
    } else if (name == "XLINE") {
        DxfXline xline;
        if (!readRecord(xline, "an XLINE"))
            return false;
        iface->addXline(xline);
    } else {
        return skipRecord("an entity");
    }
    return true;
}

bool DxfReader::processPolyline()
{
    DxfPolyline polyline;
    if (!readRecord(polyline, "a POLYLINE"))
        return false;
    if (nextEntity == "VERTEX") {
        if (!processVertices(polyline))
            return false;
        // SEQEND closes the list; its own groups (handle, owner, layer) belong to it, not to the
        // polyline. A list that ends with any other entity lacks its SEQEND: that entity is next.
        if (nextEntity == "SEQEND" && !skipRecord("a SEQEND"))
            return false;
    }
    iface->addPolyline(polyline);
    return true;
}

bool DxfReader::processVertices(DxfPolyline& polyline)
{
    while (nextEntity == "VERTEX") {
        auto vertex = std::make_unique<DxfVertex>();
        if (!readRecord(*vertex, "a VERTEX"))
            return false;
        polyline.appendVertex(vertex.release());
    }
    return true;
}

bool DxfReader::processDimension()
{
    DxfDimension dimension;
    if (!readRecord(dimension, "a DIMENSION"))
        return false;
    switch (dimension.dimensionType & 0x0F) {
    case 0: {
        const DxfDimLinear kind(dimension);
        iface->addDimLinear(&kind);
        break;
    }
    case 1: {
        const DxfDimAligned kind(dimension);
        iface->addDimAlign(&kind);
        break;
    }
    case 2: {
        const DxfDimAngular kind(dimension);
        iface->addDimAngular(&kind);
        break;
    }
    case 3: {
        const DxfDimDiametric kind(dimension);
        iface->addDimDiametric(&kind);
        break;
    }
    case 4: {
        const DxfDimRadial kind(dimension);
        iface->addDimRadial(&kind);
        break;
    }
    case 5: {
        const DxfDimAngular3p kind(dimension);
        iface->addDimAngular3P(&kind);
        break;
    }
    case 6: {
        const DxfDimOrdinate kind(dimension);
        iface->addDimOrdinate(&kind);
        break;
    }
    default:
        break;
    }
    return true;
}

bool DxfReader::processObjects()
{
    const Read read = readGroup();
    if (read == Read::End)
        return incomplete("the OBJECTS section");
    if (read == Read::Failed)
        return false;
    if (source->code() != 0)
        return malformed(QStringLiteral("an object was expected, found group %1").arg(source->code()));
    nextEntity.assign(source->textData(), size_t(source->textSize()));
    while (nextEntity != "ENDSEC") {
        if (nextEntity == "IMAGEDEF") {
            DxfImageDef definition;
            if (!readRecord(definition, "an IMAGEDEF"))
                return false;
            iface->linkImage(&definition);
        } else if (!skipRecord("an object")) {
            return false;
        }
    }
    return true;
}
