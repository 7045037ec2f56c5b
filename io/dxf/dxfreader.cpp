/*
 * Turns the groups of a DXF file, each a code with a value, into calls on a DxfInterface. readDxf
 * picks the ASCII or binary source, and processDxf hands each section to the loop that knows it.
 * The loops pull groups through readGroup; a record takes its groups in parseCode and asks back
 * for the current value through getString, getInt, getDouble or getBool. A record ends only when
 * the next code-0 group has been read, so the name in that group is kept in nextEntity and decides
 * what is read next. A failure sets errorCode and errorText where it is found and travels up as
 * false.
 */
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

// Defined here because the header only forward-declares the source and codec types that the
// unique_ptr members must destroy.
DxfReader::~DxfReader() = default;

// Text goes through the codec in its present state, so the same bytes may decode differently
// before and after the header has named the version and code page. A value held as a number is
// printed instead. Outside readDxf there is no source and the result is empty.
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

// A text value is parsed here and one that does not parse counts as 0; a value already held as a
// number skips the parsing. Both pass through toInt32, so a wide value is brought into int range
// in one place.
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

// Works as getInt does: text that does not parse gives 0, as does a call without a source, so a
// record cannot tell a bad number from a real 0 here.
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

// The smallest of three limits wins. In a file of 1000 bytes a stated count of 5000 gives 1000 / 5
// = 200; in one of 100000000 bytes a stated 50000000 gives the ceiling of 1048576. A count that is
// zero or negative gives 0.
int DxfReader::boundedCapacity(int statedCount) const
{
    if (statedCount <= 0 || !source)
        return 0;
    // Computed in 64 bits because a fifth of a huge file may exceed int; the minimum fits again,
    // since the stated count is itself an int.
    const int64_t byFile = source->fileSize() / DxfLimits::minBytesPerItem;
    return int(std::min<int64_t>({int64_t(statedCount), byFile, int64_t(DxfLimits::maxReservedItems)}));
}

// Runs once per reader, because the codec and the header keep what the first file told them. The
// order is fixed: probe the signature, rewind, build the source, then parse while iface is set.
bool DxfReader::readDxf(DxfInterface* interface)
{
    if (used) {
        errorCode = OpenError;
        errorText = QStringLiteral("%1: this reader has read its file already").arg(path);
        return false;
    }
    // Set before the checks below, so a call that fails on a null interface or an unreadable file
    // uses up the reader as well.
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
    // A file shorter than the signature yields a shorter array, which does not compare equal and
    // is therefore read as ASCII.
    const QByteArray start = file.read(int(std::strlen(DxfBinarySource::signature)));
    binary = start == DxfBinarySource::signature;
    // The probe has moved the read position; the source has to start at the first byte of the
    // file.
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
    // Errors raised while parsing begin with a position in the file, so the path is put in front
    // here, unless the text has it already.
    if (!ok && !errorText.startsWith(path))
        errorText = path + QLatin1String(": ") + errorText;
    iface = nullptr;
    // The source was given the address of the local file object, so it must be gone before this
    // function returns. From then on the value getters return their empty results.
    source.reset();
    return ok;
}

// Moves to the next group; after Read::Group the source's code and value are those of the new
// group. Read::End is no error in itself and leaves errorCode alone, because only the caller knows
// whether the file may end here. An end in the middle of a group is Truncated and fails at once.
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

// Looks at the value alone, so callers check the group code first: the text ENDSEC ends a section
// only under code 0.
bool DxfReader::textIs(const char* literal) const
{
    return source->textEquals(literal);
}

// Returns false so that a caller can report and leave in one statement. The argument completes the
// sentence and brings its own article, as in "the file ends inside a BLOCK".
bool DxfReader::incomplete(const char* where)
{
    errorCode = IncompleteError;
    errorText = source->position() + QStringLiteral(": the file ends inside %1").arg(QLatin1String(where));
    return false;
}

// The counterpart of incomplete for a file that goes on but breaks the expected structure; it too
// returns false for the caller to pass on.
bool DxfReader::malformed(const QString& message)
{
    errorCode = FormatError;
    errorText = source->position() + QLatin1String(": ") + message;
    return false;
}

// Sees only the groups between sections, as each handler consumes its section through ENDSEC. If
// the groups run out right after an ENDSEC the file counts as read; if a stray "0 LINE" came in
// between, atBoundary is false and the same end is an IncompleteError.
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
        // Groups with other codes between sections are passed over and leave atBoundary as it was.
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
        // A SECTION without a name group has no handler. Its groups run through this loop until
        // the next SECTION or EOF, and as atBoundary stays false, a file that ends there is
        // incomplete.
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
        // Holds because every handler returns true only once it has met ENDSEC.
        atBoundary = true;
    }
}

// Passes over sections with no handler, such as CLASSES, without looking at their content.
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

// Gathers all variables in the one header member and delivers it at ENDSEC, so a header that is
// cut off never reaches the interface. Code-0 groups other than ENDSEC are ignored.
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
        // The name of a variable comes in a group before its value, so currentName tells below
        // which variable this value belongs to.
        header.parseCode(code, this);
        // Text after these two variables is decoded by what they say.
        if (code == 1 && header.currentName == QLatin1String("$ACADVER"))
            codec->setVersion(getString());
        else if (code == 3 && header.currentName == QLatin1String("$DWGCODEPAGE"))
            codec->setCodePage(getString());
    }
}

// Looks for TABLE followed by its name. The entries of a table not handled here, such as STYLE,
// fall back into this loop, which ignores them until the next TABLE or ENDSEC.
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
            // update() runs when the entry has received its last group, just before delivery.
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

// An entry is delivered when the code-0 group after it arrives. For a LAYER table with entries A
// and B, the groups ahead of A meet a null entry and are dropped, A is delivered when B starts,
// and B at ENDTAB.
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
        // Comes before the new name is examined, so the last entry is delivered whatever ends it,
        // even an ENDSEC that then makes the table malformed.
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

// Each processBlock consumes one block up to ENDBLK or ENDSEC. The groups that ENDBLK itself
// carries have non-zero codes and are passed over here.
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

// The groups ahead of the first code 0 describe the block itself. A file that ends among them
// fails before addBlock, so no endBlock is owed for it.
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

// Before each round nextEntity names a record whose groups are still unread, and processEntity
// leaves the following name there. In a block, processBlock has already stored the first name; in
// the ENTITIES section it is fetched here. ENDSEC stops both cases, ENDBLK only the one inside a
// block.
bool DxfReader::processEntities(bool insideBlock)
{
    if (!insideBlock) {
        const Read read = readGroup();
        if (read == Read::End)
            return incomplete("the ENTITIES section");
        if (read == Read::Failed)
            return false;
        // Even an empty section opens with code 0, its ENDSEC, and then the loop below does not
        // run.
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

// Feeds the record until the next code-0 group and stores that group's name in nextEntity. A file
// that ends after the record's last group still fails, because nothing has marked the record as
// finished.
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

// Delivers only a record that was read to its end. It lives on this stack frame, so the references
// and pointers given to the interface are valid just for the call.
template <typename Record, typename Deliver> bool DxfReader::readEntity(const char* name, Deliver deliver)
{
    Record record;
    if (!readRecord(record, name))
        return false;
    deliver(record);
    return true;
}

// Moves on like readRecord, leaving the next name in nextEntity, but no value is interpreted.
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
    // An alias, not a copy: once a record has been read it holds the name of the next entity. That
    // is why each branch returns at once instead of falling through to further comparisons.
    const std::string& name = nextEntity;
    // Applied after the whole record is in, since the extrusion groups may follow the coordinates
    // they affect.
    const auto extrude = [this](DxfEntity& entity) {
        if (extrusionSwitch)
            entity.applyExtrusion();
    };
    if (name == "LINE")
        return readEntity<DxfLine>("a LINE", [this](DxfLine& line) { iface->addLine(line); });
    if (name == "CIRCLE")
        return readEntity<DxfCircle>("a CIRCLE", [&](DxfCircle& circle) {
            extrude(circle);
            iface->addCircle(circle);
        });
    if (name == "ARC")
        return readEntity<DxfArc>("an ARC", [&](DxfArc& arc) {
            extrude(arc);
            iface->addArc(arc);
        });
    if (name == "LWPOLYLINE")
        return readEntity<DxfLWPolyline>("an LWPOLYLINE", [&](DxfLWPolyline& polyline) {
            extrude(polyline);
            iface->addLWPolyline(polyline);
        });
    if (name == "TEXT")
        return readEntity<DxfText>("a TEXT", [this](DxfText& text) { iface->addText(text); });
    if (name == "MTEXT")
        return readEntity<DxfMText>("an MTEXT", [this](DxfMText& text) {
            text.updateAngle();
            iface->addMText(text);
        });
    if (name == "POINT")
        return readEntity<DxfPoint>("a POINT", [this](DxfPoint& point) { iface->addPoint(point); });
    if (name == "ELLIPSE")
        return readEntity<DxfEllipse>("an ELLIPSE", [this](DxfEllipse& ellipse) { iface->addEllipse(ellipse); });
    if (name == "INSERT")
        return readEntity<DxfInsert>("an INSERT", [this](DxfInsert& insert) { iface->addInsert(insert); });
    if (name == "POLYLINE")
        return processPolyline();
    if (name == "DIMENSION")
        return processDimension();
    if (name == "HATCH")
        return readEntity<DxfHatch>("a HATCH", [this](DxfHatch& hatch) { iface->addHatch(&hatch); });
    if (name == "SPLINE")
        return readEntity<DxfSpline>("a SPLINE", [this](DxfSpline& spline) { iface->addSpline(&spline); });
    if (name == "TRACE")
        return readEntity<DxfTrace>("a TRACE", [&](DxfTrace& trace) {
            extrude(trace);
            iface->addTrace(trace);
        });
    if (name == "SOLID")
        return readEntity<DxfSolid>("a SOLID", [&](DxfSolid& solid) {
            extrude(solid);
            iface->addSolid(solid);
        });
    if (name == "3DFACE")
        return readEntity<Dxf3Dface>("a 3DFACE", [this](Dxf3Dface& face) { iface->add3dFace(face); });
    if (name == "IMAGE")
        return readEntity<DxfImage>("an IMAGE", [this](DxfImage& image) { iface->addImage(&image); });
    if (name == "LEADER")
        return readEntity<DxfLeader>("a LEADER", [this](DxfLeader& leader) { iface->addLeader(&leader); });
    if (name == "RAY")
        return readEntity<DxfRay>("a RAY", [this](DxfRay& ray) { iface->addRay(ray); });
    if (name == "XLINE")
        return readEntity<DxfXline>("an XLINE", [this](DxfXline& xline) { iface->addXline(xline); });
    // The name is taken before the skip reads the next entity's name into the same string. A SEQEND only
    // closes the attribute list of an insert.
    if (name != "SEQEND")
        iface->addOtherEntity(QString::fromLatin1(name.data(), int(std::min<size_t>(name.size(), 64))));
    // Unknown names were reported above, cut to 64 bytes. An ATTRIB after an INSERT takes this
    // path too, as does a SEQEND, though unreported.
    return skipRecord("an entity");
}

// Collects the head, the vertices and the closing SEQEND before delivering, so the interface gets
// the polyline whole or not at all. Without any VERTEX it is delivered empty, and a SEQEND that
// follows is left to processEntity, which skips it.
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

// Stops at the first record that is not a VERTEX and leaves its name in nextEntity for
// processPolyline.
bool DxfReader::processVertices(DxfPolyline& polyline)
{
    while (nextEntity == "VERTEX") {
        auto vertex = std::make_unique<DxfVertex>();
        if (!readRecord(*vertex, "a VERTEX"))
            return false;
        // The raw pointer passes to the polyline here; until then the unique_ptr frees the vertex
        // if reading it fails.
        polyline.appendVertex(vertex.release());
    }
    return true;
}

namespace {

// Hands the dimension over as the kind its type names.
template <typename Kind>
void deliverAs(DxfInterface* iface, void (DxfInterface::*add)(const Kind*), const DxfDimension& dimension)
{
    // The kind is deduced from the parameter of the add operation. The converted copy ends with
    // this call, as the interface's contract allows.
    const Kind kind(dimension);
    (iface->*add)(&kind);
}

} // namespace

bool DxfReader::processDimension()
{
    // The type group may come anywhere in the record, so all groups are gathered in the general
    // record and the kind is chosen afterwards.
    DxfDimension dimension;
    if (!readRecord(dimension, "a DIMENSION"))
        return false;
    // The low four bits hold the kind, the higher ones are flags: 160 is 128 + 32 and leaves 0,
    // linear; 37 is 32 + 5 and leaves 5, angular by three points.
    switch (dimension.dimensionType & 0x0F) {
    case 0:
        deliverAs(iface, &DxfInterface::addDimLinear, dimension);
        break;
    case 1:
        deliverAs(iface, &DxfInterface::addDimAlign, dimension);
        break;
    case 2:
        deliverAs(iface, &DxfInterface::addDimAngular, dimension);
        break;
    case 3:
        deliverAs(iface, &DxfInterface::addDimDiametric, dimension);
        break;
    case 4:
        deliverAs(iface, &DxfInterface::addDimRadial, dimension);
        break;
    case 5:
        deliverAs(iface, &DxfInterface::addDimAngular3P, dimension);
        break;
    case 6:
        deliverAs(iface, &DxfInterface::addDimOrdinate, dimension);
        break;
    default:
        iface->addOtherEntity(QStringLiteral("DIMENSION"));
        break;
    }
    return true;
}

// Walks the records as processEntities does, but reads only IMAGEDEF and skips the rest. OBJECTS
// normally follows ENTITIES, so the interface has usually seen the IMAGE entities by the time
// linkImage is called.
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
