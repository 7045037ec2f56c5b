/*
 * Writes an ASCII DXF file from what a DxfInterface supplies. write() opens a save file, asks for
 * the header variables and emits the sections in order; for ENTITIES the interface calls back into
 * the entity methods here. They build their groups from a few value functions that append to one
 * shared buffer, which goes to the file whenever it is full. A failed write is only remembered in
 * failed, and write() turns it into its result at the end. State links some methods: writeBlock
 * needs the number that writeBlockRecord stored, and writeObjects lists the definitions that
 * writeImage collected.
 */
#include "io/dxf/dxfwriter.h"

#include "io/dxf/dxfinterface.h"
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
#include "io/dxf/private/dxfnumber.h"
#include "io/dxf/private/dxftextcodec.h"
#include "io/dxf/tables/dxfdimstyle.h"
#include "io/dxf/tables/dxfheader.h"
#include "io/dxf/tables/dxfimagedef.h"
#include "io/dxf/tables/dxflayer.h"
#include "io/dxf/tables/dxfltype.h"
#include "io/dxf/tables/dxftextstyle.h"
#include "system/system.h"

#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// Fill level at which endLine passes the buffer on to the file.
constexpr int flushBytes = 64 * 1024;
// Counted in UTF-16 units before encoding, and kept below the 255 characters that a DXF text chunk
// may have.
constexpr int mtextChunk = 250;

/// Readers refuse an ellipse whose minor axis is less than 1e-6 of its major axis: a flat one (ratio
/// 0, the record's default) is written with the thinnest ratio they accept.
double acceptedRatio(double ratio)
{
    // The magnitude is compared, so -0.5 stays as it is, while -1e-9 becomes the positive 1e-6.
    constexpr double thinnest = 1e-6;
    return std::fabs(ratio) < thinnest ? thinnest : ratio;
}

// Used when the caller names no code page: Russian as the program's language gives 1251, any other
// language 1250.
QString codePageOfProgram()
{
    return System::getInstance()->getLocale().language() == QLocale::Russian ? QStringLiteral("ANSI_1251")
                                                                             : QStringLiteral("ANSI_1250");
}

} // namespace

DxfWriter::DxfWriter(const QString& path) : DxfWriter(path, codePageOfProgram()) {}

// Only two code pages can result. Anything but the exact text ANSI_1251, be it ANSI_1252 or an
// empty string, becomes ANSI_1250.
DxfWriter::DxfWriter(const QString& path, const QString& codePage)
    : path(path), codePage(codePage == QLatin1String("ANSI_1251") ? codePage : QStringLiteral("ANSI_1250")),
      codec(std::make_unique<DxfTextCodec>())
{
    // The bare name would be the constructor's parameter, which has not been narrowed to the two
    // supported pages; the member has.
    codec->setWriteCodePage(this->codePage);
}

DxfWriter::~DxfWriter() = default;

// ---------------------------------------------------------------------------------------------
// Values

void DxfWriter::appendNumberLine(const char* begin, const char* end)
{
    // Ends a group code line without the size check of endLine, so a code and its value go into
    // the buffer together.
    buffer.append(begin, int(end - begin));
    buffer.append('\n');
}

// Ends a value line. As the buffer is flushed for size only here, such a flush falls between two
// groups.
void DxfWriter::endLine()
{
    buffer.append('\n');
    if (buffer.size() >= flushBytes)
        flush();
}

void DxfWriter::writeCode(int code)
{
    char digits[DxfNumber::maxPrinted];
    appendNumberLine(digits, DxfNumber::printInt(digits, code));
}

// Empties the buffer in every case. After a failure, or without an open file, the data is dropped,
// so memory does not grow while the interface goes on writing.
void DxfWriter::flush()
{
    if (buffer.isEmpty())
        return;
    // A short write counts as a failure. The test of failed comes first, so the text of the first
    // error is kept.
    if (!failed && file && file->write(buffer) != buffer.size()) {
        failed = true;
        errorText = QStringLiteral("%1: %2").arg(path, file->errorString());
    }
    buffer.resize(0); // keeps the capacity
}

// False means that some write has failed by now, not necessarily this one: the data may still be
// in the buffer, and its own failure shows only at a later flush.
bool DxfWriter::writeString(int code, const QString& text)
{
    writeCode(code);
    codec->appendEncoded(text, buffer);
    endLine();
    return !failed;
}

void DxfWriter::writeName(int code, QLatin1String name)
{
    // Only the writer's own names come here: printable ASCII, which the codec leaves as it is.
    writeCode(code);
    buffer.append(name.data(), name.size());
    endLine();
}

bool DxfWriter::writeInt(int code, int value)
{
    writeCode(code);
    char digits[DxfNumber::maxPrinted];
    buffer.append(digits, int(DxfNumber::printInt(digits, value) - digits));
    endLine();
    return !failed;
}

bool DxfWriter::writeDouble(int code, double value)
{
    writeCode(code);
    char digits[DxfNumber::maxPrinted];
    buffer.append(digits, int(DxfNumber::printReal(digits, value) - digits));
    endLine();
    return !failed;
}

bool DxfWriter::writeBool(int code, bool value)
{
    writeCode(code);
    buffer.append(value ? '1' : '0');
    endLine();
    return !failed;
}

// Writes the three axes under code, code + 10 and code + 20: 11 gives 11, 21 and 31, and 210 gives
// 210, 220 and 230.
void DxfWriter::writeCoord(int code, const DxfCoord& coord)
{
    writeDouble(code, coord.x);
    writeDouble(code + 10, coord.y);
    writeDouble(code + 20, coord.z);
}

// Leaves out z when it is 0, which readers assume for a missing group: (1, 2, 0) under 10 gives
// just 10 and 20.
void DxfWriter::writeFlatCoord(int code, const DxfCoord& coord)
{
    writeDouble(code, coord.x);
    writeDouble(code + 10, coord.y);
    if (coord.z != 0)
        writeDouble(code + 20, coord.z);
}

// Writes z for both ends or for neither. From (0, 0, 0) to (1, 1, 5) the start gets a 30 with
// value 0, because the end needs its 31.
void DxfWriter::writeSegment(const DxfCoord& start, const DxfCoord& end)
{
    writeDouble(10, start.x);
    writeDouble(20, start.y);
    if (start.z == 0 && end.z == 0) {
        writeDouble(11, end.x);
        writeDouble(21, end.y);
    } else {
        writeDouble(30, start.z);
        writeCoord(11, end);
    }
}

// ---------------------------------------------------------------------------------------------
// The file

bool DxfWriter::write(std::shared_ptr<DxfInterface> interface)
{
    // Data goes to a temporary file that replaces the target only in commit(), so a failed export
    // does not destroy an earlier file.
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly)) {
        errorText = QStringLiteral("%1: %2").arg(path, target.errorString());
        return false;
    }
    // The save file lives on this stack frame: an exception from the interface discards it and
    // leaves the previous target untouched.
    struct FileScope
    {
        DxfWriter* writer;
        ~FileScope()
        {
            // Runs on the ordinary returns too. The scope object is declared after target and so
            // destroyed before it, which means the member never points to a dead file.
            writer->file = nullptr;
            writer->buffer.clear();
        }
    } scope{this};
    file = &target;
    failed = false;
    errorText.clear();
    buffer.clear();
    // The extra room takes the group that crosses the flush limit, normally without a
    // reallocation.
    buffer.reserve(flushBytes + 4096);
    iface = std::move(interface);

    DxfHeader header;
    // The variables are collected before the first group is written; the record is output later by
    // header.write.
    iface->writeHeader(header);

    // A section: its markers around the body; the header's body names its section itself.
    const auto section = [this](const char* name, const auto& body) {
        // Every section gets its ENDSEC here, so a body must write only its content, with nothing
        // left half finished.
        writeName(0, QLatin1String("SECTION"));
        if (name)
            writeName(2, QLatin1String(name));
        body();
        writeName(0, QLatin1String("ENDSEC"));
    };
    section(nullptr, [&] {
        // All handles drawn later continue from this counter, so it is set before any record is
        // written. Handles given as literals, such as 3, 10 or 1F, do not come from it.
        handleCounter = 48;
        header.write(this);
    });
    section("CLASSES", [] {});
    section("TABLES", [this] { writeTables(); });
    section("BLOCKS", [] {});
    // The interface decides which entities come and in what order; each one is written completely
    // by one of the entity methods below.
    section("ENTITIES", [this] { iface->writeEntities(this); });

    writeName(0, QLatin1String("EOF"));
    // The tail of the file may still be in the buffer, so failed is meaningful only after this
    // flush.
    flush();
    header.clearVariables();

    if (failed) {
        target.cancelWriting();
        return false;
    }
    // Data that was accepted earlier can still fail to reach its final place here, so this has its
    // own error text.
    if (!target.commit()) {
        errorText = QStringLiteral("%1: %2").arg(path, target.errorString());
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Tables and blocks

bool DxfWriter::writeTables()
{
    writeName(0, QLatin1String("TABLE"));
    writeName(2, QLatin1String("STYLE"));
    writeName(5, QLatin1String("3"));
    writeName(100, QLatin1String("AcDbSymbolTable"));
    // The list is held in a local because both the stated count and the loop below use it.
    const QList<DxfTextstyle> styles = iface ? iface->getTextStyles() : QList<DxfTextstyle>();
    // For an empty list this is 1, which matches the single Standard style written in that case.
    writeInt(70, styles.size() + 1);
    if (styles.isEmpty()) {
        DxfTextstyle standard;
        standard.name = QStringLiteral("Standard");
        writeTextstyle(&standard);
    } else {
        for (const DxfTextstyle& style : styles)
            writeTextstyle(&style);
    }
    writeName(0, QLatin1String("ENDTAB"));
    return true;
}

bool DxfWriter::writeTextstyle(const DxfTextstyle* style)
{
    writeName(0, QLatin1String("STYLE"));
    writeName(100, QLatin1String("AcDbSymbolTableRecord"));
    writeName(100, QLatin1String("AcDbTextStyleTableRecord"));
    writeString(2, style->name);
    writeInt(70, style->flags);
    writeDouble(40, style->height);
    writeDouble(41, style->width);
    writeDouble(50, style->oblique);
    writeInt(71, style->generationFlags);
    writeDouble(42, style->lastHeight);
    writeString(3, style->font);
    writeString(4, style->bigFont);
    // A family of 0 is left out of the record.
    if (style->fontFamily != 0)
        writeInt(1071, style->fontFamily);
    return true;
}

// Writes one table entry; the TABLE head and its ENDTAB are the caller's business.
bool DxfWriter::writeLayer(const DxfLayer* layer)
{
    writeName(0, QLatin1String("LAYER"));
    // The first layer named 0 gets the fixed handle 10. If that name comes again it takes a
    // running handle, so that the fixed one is used just once.
    if (!layer0Written && layer->name == QLatin1String("0")) {
        layer0Written = true;
        writeName(5, QLatin1String("10"));
    } else {
        writeString(5, newHandleText());
    }
    writeName(330, QLatin1String("2"));
    writeName(100, QLatin1String("AcDbSymbolTableRecord"));
    writeName(100, QLatin1String("AcDbLayerTableRecord"));
    writeString(2, layer->name);
    writeInt(70, layer->flags);
    writeInt(62, layer->color);
    writeString(6, layer->lineType);
    // Group 290 appears only for a layer that is not plotted, since readers take a missing one as
    // plotted.
    if (!layer->plotFlag)
        writeBool(290, false);
    writeInt(370, layer->lineWeight);
    writeName(390, QLatin1String("F"));
    return true;
}

// The three names that DXF predefines are passed over, in any letter case: "ByLayer" becomes
// BYLAYER and matches. That counts as success, not as an error.
bool DxfWriter::writeLineType(DxfLType* lineType)
{
    const QString upper = lineType->name.toUpper();
    if (upper == QLatin1String("BYLAYER") || upper == QLatin1String("BYBLOCK") || upper == QLatin1String("CONTINUOUS"))
        return true;
    writeName(0, QLatin1String("LTYPE"));
    writeString(5, newHandleText());
    writeName(330, QLatin1String("5"));
    writeName(100, QLatin1String("AcDbSymbolTableRecord"));
    writeName(100, QLatin1String("AcDbLinetypeTableRecord"));
    writeString(2, lineType->name);
    writeInt(70, lineType->flags);
    writeString(3, lineType->description);
    // Brings the element count and pattern length up to date before they are written. It changes
    // the caller's record, which is why the parameter is not const.
    lineType->update();
    writeInt(72, 65);
    writeInt(73, lineType->elementCount);
    writeDouble(40, lineType->patternLength);
    // Group 73 has announced elementCount, while this loop writes one 49 for each item in dashes,
    // so the two have to agree once update() has run.
    for (double dash : qAsConst(lineType->dashes)) {
        writeDouble(49, dash);
        writeInt(74, 0);
    }
    return true;
}

bool DxfWriter::writeDimstyle(const DxfDimstyle* style)
{
    writeName(0, QLatin1String("DIMSTYLE"));
    // A DIMSTYLE entry carries its handle under 105 where other table entries use 5, because 5 had
    // another meaning in this record.
    writeString(105, newHandleText());
    writeName(330, QLatin1String("A"));
    writeName(100, QLatin1String("AcDbSymbolTableRecord"));
    writeName(100, QLatin1String("AcDbDimStyleTableRecord"));
    writeString(2, style->name);
    writeInt(70, style->flags);
    writeDouble(41, style->dimasz);
    writeDouble(42, style->dimexo);
    writeDouble(44, style->dimexe);
    writeDouble(140, style->dimtxt);
    writeDouble(147, style->dimgap);
    return true;
}

// Leaves the BLOCK record unfinished: the caller has to follow with the name, flags and base point
// before writing any entity.
void DxfWriter::writeBlockBegin(const QString& handle, const QString& owner)
{
    writeName(0, QLatin1String("BLOCK"));
    writeString(5, handle);
    writeString(330, owner);
    writeName(100, QLatin1String("AcDbEntity"));
    writeName(8, QLatin1String("0"));
    writeName(100, QLatin1String("AcDbBlockBegin"));
}

// Writes the complete ENDBLK, with the same owner as the BLOCK it closes.
void DxfWriter::writeBlockEnd(const QString& handle, const QString& owner)
{
    writeName(0, QLatin1String("ENDBLK"));
    writeString(5, handle);
    writeString(330, owner);
    writeName(100, QLatin1String("AcDbEntity"));
    writeName(8, QLatin1String("0"));
    writeName(100, QLatin1String("AcDbBlockEnd"));
}

// Reserves three consecutive numbers and remembers the first under the block's name. If the record
// gets 50, its BLOCK will be 51 and its ENDBLK 52. writeBlock derives the latter two by adding 1
// and 2, so this must run before it, and nothing else may take those numbers.
bool DxfWriter::writeBlockRecord(const QString& name)
{
    const int number = newHandle();
    blockNumbers[name] = number;
    // The block's BLOCK and ENDBLK take the next two numbers.
    handleCounter += 2;
    writeName(0, QLatin1String("BLOCK_RECORD"));
    writeString(5, QString::number(number));
    writeName(330, QLatin1String("1"));
    writeName(100, QLatin1String("AcDbSymbolTableRecord"));
    writeName(100, QLatin1String("AcDbBlockTableRecord"));
    writeString(2, name);
    writeInt(70, 0);
    writeInt(280, 1);
    writeInt(281, 0);
    return true;
}

// Writes the model and paper space blocks, then the blocks of the interface. Each writeBlock
// closes the block before it, which leaves the last one to be closed here.
bool DxfWriter::writeBlocks()
{
    // Both space blocks are empty and use fixed handles for their BLOCK, ENDBLK and owner.
    const auto spaceBlock = [this](const char* name, const char* begin, const char* end, const char* owner) {
        writeBlockBegin(QLatin1String(begin), QLatin1String(owner));
        writeName(2, QLatin1String(name));
        writeInt(70, 0);
        writeCoord(10, DxfCoord());
        writeName(3, QLatin1String(name));
        writeString(1, QString());
        writeBlockEnd(QLatin1String(end), QLatin1String(owner));
    };
    spaceBlock("*Model_Space", "20", "21", "1F");
    spaceBlock("*Paper_Space", "1C", "1D", "1B");
    // Cleared so that the first writeBlock does not write an ENDBLK for a block that was never
    // begun here.
    blockOpen = false;
    if (iface)
        iface->writeBlocks();
    if (blockOpen) {
        writeBlockEnd(QString::number(openBlockNumber + 2), QString::number(openBlockNumber));
        blockOpen = false;
    }
    return true;
}

// Starts a block and returns with it open, so that the interface can write the block's entities
// next. The ENDBLK comes with the following writeBlock or at the end of writeBlocks.
bool DxfWriter::writeBlock(const DxfBlock* block)
{
    const auto found = blockNumbers.constFind(block->name);
    // A name without a block record has no handles to use. Nothing is written then, and a block
    // that is open stays open.
    if (found == blockNumbers.constEnd())
        return false;
    if (blockOpen) {
        // Uses the previous block's number, so it must come before openBlockNumber is replaced
        // below.
        writeBlockEnd(QString::number(openBlockNumber + 2), QString::number(openBlockNumber));
    }
    blockOpen = true;
    openBlockNumber = found.value();
    writeBlockBegin(QString::number(openBlockNumber + 1), QString::number(openBlockNumber));
    writeString(2, block->name);
    writeInt(70, block->flags);
    writeFlatCoord(10, block->point);
    writeString(3, block->name);
    writeString(1, QString());
    return true;
}

// Writes the root dictionary C, the empty group dictionary D and, if writeImage collected any
// definitions, the reactors, the image dictionary and the IMAGEDEF records. These refer to one
// another by handle, so each reference has to repeat exactly the handle under which its object is
// written.
bool DxfWriter::writeObjects()
{
    writeName(0, QLatin1String("DICTIONARY"));
    writeName(5, QLatin1String("C"));
    writeName(330, QLatin1String("0"));
    writeName(100, QLatin1String("AcDbDictionary"));
    writeInt(281, 1);
    writeName(3, QLatin1String("ACAD_GROUP"));
    writeName(350, QLatin1String("D"));
    QString imageDictionary;
    if (!imageDefinitions.isEmpty()) {
        // Drawn now because the root dictionary names the image dictionary well before that one is
        // written.
        imageDictionary = newHandleText();
        writeName(3, QLatin1String("ACAD_IMAGE_DICT"));
        writeString(350, imageDictionary);
    }
    writeName(0, QLatin1String("DICTIONARY"));
    writeName(5, QLatin1String("D"));
    writeName(330, QLatin1String("C"));
    writeName(100, QLatin1String("AcDbDictionary"));
    writeInt(281, 1);
    for (const DxfImageDef* definition : qAsConst(imageDefinitions)) {
        // The map goes from the reactor's handle to the handle of its IMAGE entity, one entry for
        // each image that shows this file.
        for (auto it = definition->reactors.constBegin(); it != definition->reactors.constEnd(); ++it) {
            writeName(0, QLatin1String("IMAGEDEF_REACTOR"));
            writeString(5, it.key());
            writeString(330, it.value());
            writeName(100, QLatin1String("AcDbRasterImageDefReactor"));
            writeInt(90, 2);
            writeString(330, it.value());
        }
    }
    if (!imageDefinitions.isEmpty()) {
        writeName(0, QLatin1String("DICTIONARY"));
        writeString(5, imageDictionary);
        writeName(330, QLatin1String("C"));
        writeName(100, QLatin1String("AcDbDictionary"));
        writeInt(281, 1);
        for (const DxfImageDef* definition : qAsConst(imageDefinitions)) {
            const QString& fileName = definition->fileName;
            // Accepts both kinds of separator and takes the later one. Without any, both searches
            // give -1, and mid(0) keeps the whole name.
            const int slash = std::max(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\')));
            QString base = fileName.mid(slash + 1);
            const int dot = base.lastIndexOf(QLatin1Char('.'));
            // Only the last extension goes: "pics/plan.v2.png" is listed as "plan.v2", and a name
            // without a dot stays whole.
            if (dot >= 0)
                base = base.left(dot);
            writeString(3, base);
            writeString(350, definition->handle);
        }
    }
    for (const DxfImageDef* definition : qAsConst(imageDefinitions)) {
        writeName(0, QLatin1String("IMAGEDEF"));
        writeString(5, definition->handle);
        writeName(102, QLatin1String("{ACAD_REACTORS"));
        // Names the reactors written above, which closes the chain from definition to reactor to
        // image.
        for (auto it = definition->reactors.constBegin(); it != definition->reactors.constEnd(); ++it)
            writeString(330, it.key());
        writeName(102, QLatin1String("}"));
        writeName(100, QLatin1String("AcDbRasterImageDef"));
        writeInt(90, 0);
        writeString(1, definition->fileName);
        writeDouble(10, definition->sizeU);
        writeDouble(20, definition->sizeV);
        writeDouble(11, definition->pixelSizeU);
        writeDouble(21, definition->pixelSizeV);
        writeInt(280, definition->loaded);
        writeInt(281, definition->resolutionUnits);
    }
    // Empties only the list of pointers; the records stay in ownedDefinitions. A later writeImage
    // of the same file therefore starts a new definition.
    imageDefinitions.clear();
    return true;
}

// ---------------------------------------------------------------------------------------------
// Entities

bool DxfWriter::writeEntity(DxfEntity* entity)
{
    // Writes the part common to all entities, right after the caller's code-0 name. The handle is
    // printed once and used twice, in the record and in the file.
    char digits[DxfNumber::maxPrinted];
    const int length = int(DxfNumber::printInt(digits, newHandle()) - digits);
    // Replaces any handle the record held before. writeImage depends on this to link the reactor
    // to the image.
    entity->handle = QString::fromLatin1(digits, length);
    writeCode(5);
    buffer.append(digits, length);
    endLine();
    writeName(100, QLatin1String("AcDbEntity"));
    // Group 67 marks paper space; without it readers place the entity in model space.
    if (entity->space == 1)
        writeInt(67, 1);
    writeString(8, entity->layer);
    writeString(6, entity->lineType);
    writeInt(62, entity->color);
    return true;
}

// Shows the pattern of the entity methods: name, common part, subclass marker, own groups. The
// order matters, because readers interpret group codes by the marker before them. The result is
// true even if the file can no longer be written; write() reports that from failed.
bool DxfWriter::writePoint(DxfPoint* point)
{
    writeName(0, QLatin1String("POINT"));
    writeEntity(point);
    writeName(100, QLatin1String("AcDbPoint"));
    writeFlatCoord(10, point->point);
    return true;
}

bool DxfWriter::writeLine(DxfLine* line)
{
    writeName(0, QLatin1String("LINE"));
    writeEntity(line);
    writeName(100, QLatin1String("AcDbLine"));
    writeSegment(line->point, line->secondPoint);
    return true;
}

// For rays and construction lines group 11 is a direction, not a point, and secondPoint is taken
// as such without subtracting the start. A copy is scaled to length 1, so (3, 4, 0) goes out as
// (0.6, 0.8, 0) and the record is unchanged.
void DxfWriter::writeDirected(const DxfLine* line)
{
    DxfCoord direction = line->secondPoint;
    direction.unitize();
    writeSegment(line->point, direction);
}

bool DxfWriter::writeRay(DxfRay* ray)
{
    writeName(0, QLatin1String("RAY"));
    writeEntity(ray);
    writeName(100, QLatin1String("AcDbRay"));
    writeDirected(ray);
    return true;
}

bool DxfWriter::writeXline(DxfXline* xline)
{
    writeName(0, QLatin1String("XLINE"));
    writeEntity(xline);
    writeName(100, QLatin1String("AcDbXline"));
    writeDirected(xline);
    return true;
}

bool DxfWriter::writeCircle(DxfCircle* circle)
{
    writeName(0, QLatin1String("CIRCLE"));
    writeEntity(circle);
    writeName(100, QLatin1String("AcDbCircle"));
    writeFlatCoord(10, circle->point);
    writeDouble(40, circle->radius);
    return true;
}

bool DxfWriter::writeArc(DxfArc* arc)
{
    writeName(0, QLatin1String("ARC"));
    writeEntity(arc);
    writeName(100, QLatin1String("AcDbCircle"));
    writeFlatCoord(10, arc->point);
    writeDouble(40, arc->radius);
    // The centre and radius belong to the circle part of an arc; the angles have to follow this
    // second marker.
    writeName(100, QLatin1String("AcDbArc"));
    writeDouble(50, arc->startAngle);
    writeDouble(51, arc->endAngle);
    return true;
}

bool DxfWriter::writeEllipse(DxfEllipse* ellipse)
{
    // Equal parameters describe no curve and are taken as a full ellipse: 0 and 0 become 0 and
    // 6.28318530718. The change stays in the caller's record.
    if (ellipse->startParameter == ellipse->endParameter)
        ellipse->endParameter = 6.28318530718;
    writeName(0, QLatin1String("ELLIPSE"));
    writeEntity(ellipse);
    writeName(100, QLatin1String("AcDbEllipse"));
    writeCoord(10, ellipse->point);
    // The end of the major axis, relative to the centre rather than as a point in the drawing.
    writeCoord(11, ellipse->secondPoint);
    writeDouble(40, acceptedRatio(ellipse->ratio));
    writeDouble(41, ellipse->startParameter);
    writeDouble(42, ellipse->endParameter);
    return true;
}

// Shared by TRACE, SOLID and 3DFACE. Corner i is written under 10 + i, so the fourth one takes the
// codes 13, 23 and 33.
void DxfWriter::writeCorners(const DxfTrace* trace)
{
    const DxfCoord* corners[] = {&trace->point, &trace->secondPoint, &trace->thirdPoint, &trace->fourthPoint};
    for (int i = 0; i < 4; ++i)
        writeCoord(10 + i, *corners[i]);
}

bool DxfWriter::writeTrace(DxfTrace* trace)
{
    writeName(0, QLatin1String("TRACE"));
    writeEntity(trace);
    writeName(100, QLatin1String("AcDbTrace"));
    writeCorners(trace);
    return true;
}

bool DxfWriter::writeSolid(DxfSolid* solid)
{
    writeName(0, QLatin1String("SOLID"));
    writeEntity(solid);
    // In DXF a SOLID carries the same subclass marker as a TRACE; only the entity name differs.
    writeName(100, QLatin1String("AcDbTrace"));
    writeCorners(solid);
    return true;
}

bool DxfWriter::write3dface(Dxf3Dface* face)
{
    writeName(0, QLatin1String("3DFACE"));
    writeEntity(face);
    writeName(100, QLatin1String("AcDbFace"));
    writeCorners(face);
    writeInt(70, face->edgeFlags);
    return true;
}

bool DxfWriter::writeInsert(DxfInsert* insert)
{
    writeName(0, QLatin1String("INSERT"));
    writeEntity(insert);
    writeName(100, QLatin1String("AcDbBlockReference"));
    writeString(2, insert->name);
    writeCoord(10, insert->point);
    writeDouble(41, insert->xScale);
    writeDouble(42, insert->yScale);
    writeDouble(43, insert->zScale);
    writeDouble(50, insert->angle);
    writeInt(70, insert->columnCount);
    writeInt(71, insert->rowCount);
    writeDouble(44, insert->columnSpacing);
    writeDouble(45, insert->rowSpacing);
    return true;
}

bool DxfWriter::writeLWPolyline(DxfLWPolyline* polyline)
{
    writeName(0, QLatin1String("LWPOLYLINE"));
    writeEntity(polyline);
    writeName(100, QLatin1String("AcDbPolyline"));
    // Taken from the list, so the announced number matches the vertices that follow, whatever the
    // record said before.
    polyline->vertexCount = int(polyline->vertices.size());
    writeInt(90, polyline->vertexCount);
    writeInt(70, polyline->flags);
    writeDouble(43, polyline->width);
    // Group 10 opens a vertex, and the optional groups after it belong to that vertex. Widths and
    // bulge of 0 are left out, as readers assume them.
    for (const DxfVertex2D& vertex : polyline->vertices) {
        writeDouble(10, vertex.x);
        writeDouble(20, vertex.y);
        if (vertex.startWidth != 0)
            writeDouble(40, vertex.startWidth);
        if (vertex.endWidth != 0)
            writeDouble(41, vertex.endWidth);
        if (vertex.bulge != 0)
            writeDouble(42, vertex.bulge);
    }
    return true;
}

bool DxfWriter::writePolyline(DxfPolyline* polyline)
{
    writeName(0, QLatin1String("POLYLINE"));
    writeEntity(polyline);
    // Either bit is enough: flags 9 (8 + 1) gives the 3D marker, flags 1 the 2D one.
    const bool is3d = (polyline->flags & (8 | 16)) != 0;
    writeName(100, is3d ? QLatin1String("AcDb3dPolyline") : QLatin1String("AcDb2dPolyline"));
    // The x and y of this point are placeholders in a POLYLINE; only z counts, as the elevation.
    writeDouble(10, 0);
    writeDouble(20, 0);
    writeDouble(30, polyline->point.z);
    if (polyline->thickness != 0)
        writeDouble(39, polyline->thickness);
    writeInt(70, polyline->flags);
    if (polyline->defaultStartWidth != 0)
        writeDouble(40, polyline->defaultStartWidth);
    if (polyline->defaultEndWidth != 0)
        writeDouble(41, polyline->defaultEndWidth);
    if (polyline->flags & (16 | 32)) {
        writeInt(71, polyline->vertexCount);
        writeInt(72, polyline->faceCount);
    }
    if (polyline->smoothM != 0)
        writeInt(73, polyline->smoothM);
    if (polyline->smoothN != 0)
        writeInt(74, polyline->smoothN);
    if (polyline->curveType != 0)
        writeInt(75, polyline->curveType);
    // The z axis is the default direction and is not written.
    if (polyline->extrusion != DxfCoord(0, 0, 1)) {
        writeCoord(210, polyline->extrusion);
    }
    for (const auto& vertex : polyline->vertices) {
        writeName(0, QLatin1String("VERTEX"));
        // Vertices take the layer, line type and colour of the polyline. Each call also stores a
        // new handle in the polyline's record, so after the loop that field no longer holds the
        // handle of the POLYLINE itself.
        writeEntity(polyline);
        writeName(100, QLatin1String("AcDbVertex"));
        // Bit 128 without 64 marks a face record of a polyface mesh, which has no position of its
        // own and gets zeros. With both bits, 192, the vertex is a real point of the mesh.
        if ((vertex->flags & 128) && !(vertex->flags & 64)) {
            writeCoord(10, DxfCoord());
        } else {
            writeCoord(10, vertex->point);
        }
        if (vertex->startWidth != 0)
            writeDouble(40, vertex->startWidth);
        if (vertex->endWidth != 0)
            writeDouble(41, vertex->endWidth);
        if (vertex->bulge != 0)
            writeDouble(42, vertex->bulge);
        if (vertex->flags != 0)
            writeInt(70, vertex->flags);
        // The tangent is written only when bit 2 says that it is present.
        if (vertex->flags & 2)
            writeDouble(50, vertex->tangentDirection);
        if (vertex->flags & 128) {
            // An index of 0 means that the face has no such corner, so a triangle gets just 71, 72
            // and 73.
            if (vertex->vertexIndex1 != 0)
                writeInt(71, vertex->vertexIndex1);
            if (vertex->vertexIndex2 != 0)
                writeInt(72, vertex->vertexIndex2);
            if (vertex->vertexIndex3 != 0)
                writeInt(73, vertex->vertexIndex3);
            if (vertex->vertexIndex4 != 0)
                writeInt(74, vertex->vertexIndex4);
            if (!(vertex->flags & 64))
                writeInt(91, vertex->identifier);
        }
    }
    // Closes the vertex list. It is written even without vertices, and like them it gets a handle
    // of its own.
    writeName(0, QLatin1String("SEQEND"));
    writeEntity(polyline);
    return true;
}

bool DxfWriter::writeText(DxfText* text)
{
    writeName(0, QLatin1String("TEXT"));
    writeEntity(text);
    writeName(100, QLatin1String("AcDbText"));
    writeCoord(10, text->point);
    writeDouble(40, text->height);
    writeString(1, text->text);
    writeDouble(50, text->angle);
    writeDouble(41, text->widthScale);
    writeDouble(51, text->oblique);
    writeString(7, text->style);
    writeInt(71, text->generationFlags);
    if (text->horizontalAlignment != 0)
        writeInt(72, text->horizontalAlignment);
    // Text with default alignment is placed by group 10 alone. As soon as either alignment differs
    // from 0, readers place it by this second point.
    if (text->horizontalAlignment != 0 || text->verticalAlignment != 0) {
        writeCoord(11, text->secondPoint);
    }
    writeCoord(210, text->extrusion);
    // DXF has the marker twice in a TEXT: the vertical alignment belongs to the second part.
    writeName(100, QLatin1String("AcDbText"));
    if (text->verticalAlignment != 0)
        writeInt(73, text->verticalAlignment);
    return true;
}

bool DxfWriter::writeMText(DxfMText* text)
{
    writeName(0, QLatin1String("MTEXT"));
    writeEntity(text);
    writeName(100, QLatin1String("AcDbMText"));
    writeCoord(10, text->point);
    writeDouble(40, text->height);
    writeDouble(41, text->widthScale);
    // Readers accept attachment points 1 to 9 and drawing directions 1, 3 and 5 only; a record that
    // holds none of them (0 by default) is written top left, left to right.
    const int attachment = text->generationFlags;
    writeInt(71, attachment >= 1 && attachment <= 9 ? attachment : 1);
    const int direction = text->horizontalAlignment;
    writeInt(72, direction == 1 || direction == 3 || direction == 5 ? direction : 1);
    const QString& content = text->text;
    int at = 0;
    // Full chunks go out under group 3 and the rest under 1. 600 units give 250, 250 and 100;
    // exactly 250 go out under 1 alone, and an empty text still gets its group 1.
    while (content.size() - at > mtextChunk) {
        int length = mtextChunk;
        // A surrogate pair stays in one chunk.
        if (content.at(at + length - 1).isHighSurrogate())
            --length;
        writeString(3, content.mid(at, length));
        // Advances by the length really written: after a chunk shortened to 249 the surrogate pair
        // opens the next one.
        at += length;
    }
    writeString(1, content.mid(at));
    writeString(7, text->style);
    writeCoord(210, text->extrusion);
    writeDouble(50, text->angle);
    // In an MTEXT group 73 is the line spacing style, which the record keeps in verticalAlignment.
    writeInt(73, text->verticalAlignment);
    writeDouble(44, text->lineSpacingFactor);
    return true;
}

bool DxfWriter::writeHatch(DxfHatch* hatch)
{
    writeName(0, QLatin1String("HATCH"));
    writeEntity(hatch);
    writeName(100, QLatin1String("AcDbHatch"));
    // As in a POLYLINE, x and y are placeholders and z is the elevation.
    writeDouble(10, 0);
    writeDouble(20, 0);
    writeDouble(30, hatch->point.z);
    writeCoord(210, hatch->extrusion);
    writeString(2, hatch->patternName);
    writeInt(70, hatch->solid);
    writeInt(71, hatch->associative);
    // Taken from the list so that group 91 agrees with the loops written below; the record is
    // updated with it.
    hatch->loopCount = int(hatch->loops.size());
    writeInt(91, hatch->loopCount);
    for (const auto& loop : hatch->loops) {
        writeInt(92, loop->loopType);
        if (loop->loopType & 2) {
            // A polyline boundary carries its vertices in the loop itself.
            const DxfLWPolyline* polyline = nullptr;
            // The first polyline among the edges is the boundary, and any further edges of this
            // loop are not written.
            for (const auto& edge : loop->edges) {
                if ((polyline = dynamic_cast<const DxfLWPolyline*>(edge.get())))
                    break;
            }
            // Group 72 speaks for the whole loop. If one vertex has a bulge, every vertex must
            // write its 42, even a 0, or readers would lose step.
            bool hasBulge = false;
            if (polyline) {
                for (const DxfVertex2D& vertex : polyline->vertices)
                    hasBulge = hasBulge || vertex.bulge != 0;
            }
            writeInt(72, hasBulge ? 1 : 0);
            writeInt(73, polyline ? (polyline->flags & 1) : 1);
            // A loop without a polyline is written as a closed boundary with 0 vertices, so the
            // announced number still fits what follows.
            writeInt(93, polyline ? int(polyline->vertices.size()) : 0);
            if (polyline) {
                for (const DxfVertex2D& vertex : polyline->vertices) {
                    writeDouble(10, vertex.x);
                    writeDouble(20, vertex.y);
                    if (hasBulge)
                        writeDouble(42, vertex.bulge);
                }
            }
            // No source boundary objects are listed for the loop.
            writeInt(97, 0);
            continue;
        }
        // Only edges this writer can express are written, and counted.
        std::vector<const DxfEntity*> edges;
        // Lines are recognised by entityType instead of a cast, because rays and construction
        // lines derive from DxfLine and a cast would let them through.
        for (const auto& edge : loop->edges) {
            if (dynamic_cast<const DxfArc*>(edge.get()) || dynamic_cast<const DxfEllipse*>(edge.get()) ||
                edge->entityType == DxfEntity::LINE)
                edges.push_back(edge.get());
        }
        loop->edgeCount = int(edges.size());
        writeInt(93, loop->edgeCount);
        // The filter above has left arcs, ellipses and lines, so each entry writes exactly one
        // edge and group 93 holds. Group 72 gives the kind: 1 line, 2 arc, 3 ellipse.
        for (const DxfEntity* edge : edges) {
            if (const auto arc = dynamic_cast<const DxfArc*>(edge)) {
                writeInt(72, 2);
                writeDouble(10, arc->point.x);
                writeDouble(20, arc->point.y);
                writeDouble(40, arc->radius);
                writeDouble(50, arc->startAngle);
                writeDouble(51, arc->endAngle);
                writeInt(73, DxfNumber::toInt32(DxfNumber::truncate(arc->counterClockwise)));
            } else if (const auto ellipse = dynamic_cast<const DxfEllipse*>(edge)) {
                writeInt(72, 3);
                writeDouble(10, ellipse->point.x);
                writeDouble(20, ellipse->point.y);
                writeDouble(11, ellipse->secondPoint.x);
                writeDouble(21, ellipse->secondPoint.y);
                writeDouble(40, acceptedRatio(ellipse->ratio));
                writeDouble(50, ellipse->startParameter);
                writeDouble(51, ellipse->endParameter);
                writeInt(73, 1);
            } else if (const auto line = dynamic_cast<const DxfLine*>(edge)) {
                writeInt(72, 1);
                writeDouble(10, line->point.x);
                writeDouble(20, line->point.y);
                writeDouble(11, line->secondPoint.x);
                writeDouble(21, line->secondPoint.y);
            }
        }
        writeInt(97, 0);
    }
    writeInt(75, hatch->hatchStyle);
    writeInt(76, hatch->patternType);
    writeDouble(52, hatch->angle);
    writeDouble(41, hatch->scale);
    writeInt(77, hatch->doubleFlag);
    // Pattern definition lines are not held by the record, so none are announced.
    writeInt(78, 0);
    // No seed points follow.
    writeInt(98, 0);
    return true;
}

bool DxfWriter::writeSpline(DxfSpline* spline)
{
    writeName(0, QLatin1String("SPLINE"));
    writeEntity(spline);
    writeName(100, QLatin1String("AcDbSpline"));
    writeCoord(210, spline->normal);
    // Stated counts never run past the lists: the file holds what it announces.
    const int knots = std::clamp(spline->knotCount, 0, int(spline->knots.size()));
    const int controls = std::clamp(spline->controlCount, 0, int(spline->controlPoints.size()));
    writeInt(70, spline->flags);
    writeInt(71, spline->degree);
    writeInt(72, knots);
    writeInt(73, controls);
    writeInt(74, 0); // fit points are not written
    writeDouble(42, spline->knotTolerance);
    writeDouble(43, spline->controlTolerance);
    for (int i = 0; i < knots; ++i)
        writeDouble(40, spline->knots[size_t(i)]);
    for (int i = 0; i < controls; ++i) {
        const DxfCoord& point = spline->controlPoints[size_t(i)];
        writeCoord(10, point);
    }
    return true;
}

// Writes the groups common to all dimensions, then those of the kind. The record's entityType must
// name its real class, because the casts below rely on it unchecked.
bool DxfWriter::writeDimension(DxfDimension* dimension)
{
    writeName(0, QLatin1String("DIMENSION"));
    writeEntity(dimension);
    writeName(100, QLatin1String("AcDbDimension"));
    const DxfCoord def = dimension->getDefPoint();
    writeCoord(10, def);
    const DxfCoord textPoint = dimension->getTextPoint();
    writeCoord(11, textPoint);
    // Bit 32 is forced on, in the caller's record too: type 1 becomes 33. The low bits that give
    // the kind are untouched, so the value still reads back as the same kind.
    if (!(dimension->dimensionType & 32))
        dimension->dimensionType |= 32;
    writeInt(70, dimension->dimensionType);
    // An absent text lets readers show the measured value.
    if (!dimension->getText().isEmpty())
        writeString(1, dimension->getText());
    writeInt(71, dimension->getAlign());
    // A line style of 1, like a line factor of 1 below, is the default and is left out.
    if (dimension->getTextLineStyle() != 1)
        writeInt(72, dimension->getTextLineStyle());
    if (dimension->getTextLineFactor() != 1)
        writeDouble(41, dimension->getTextLineFactor());
    writeString(3, dimension->getStyle());
    if (dimension->getDir() != 0)
        writeDouble(53, dimension->getDir());
    const DxfCoord extrusion = dimension->getExtrusion();
    writeCoord(210, extrusion);
    switch (dimension->entityType) {
    case DxfEntity::DIMALIGNED:
    case DxfEntity::DIMLINEAR: {
        // A linear dimension is written as an aligned one first; a second marker then introduces
        // its own angle and oblique groups.
        const auto aligned = static_cast<DxfDimAligned*>(dimension);
        writeName(100, QLatin1String("AcDbAlignedDimension"));
        // A point at the origin counts as not set and is not written.
        if (aligned->getClonepoint() != DxfCoord(0, 0, 0))
            writeCoord(12, aligned->getClonepoint());
        writeCoord(13, aligned->getDef1Point());
        writeCoord(14, aligned->getDef2Point());
        if (dimension->entityType == DxfEntity::DIMLINEAR) {
            const auto linear = static_cast<DxfDimLinear*>(dimension);
            writeName(100, QLatin1String("AcDbRotatedDimension"));
            if (linear->getAngle() != 0)
                writeDouble(50, linear->getAngle());
            if (linear->getOblique() != 0)
                writeDouble(52, linear->getOblique());
        }
        break;
    }
    case DxfEntity::DIMRADIAL: {
        const auto radial = static_cast<DxfDimRadial*>(dimension);
        writeName(100, QLatin1String("AcDbRadialDimension"));
        writeCoord(15, radial->getDiameterPoint());
        writeDouble(40, radial->getLeaderLength());
        break;
    }
    case DxfEntity::DIMDIAMETRIC: {
        const auto diametric = static_cast<DxfDimDiametric*>(dimension);
        writeName(100, QLatin1String("AcDbDiametricDimension"));
        writeCoord(15, diametric->getDiameter1Point());
        writeDouble(40, diametric->getLeaderLength());
        break;
    }
    case DxfEntity::DIMANGULAR: {
        const auto angular = static_cast<DxfDimAngular*>(dimension);
        writeName(100, QLatin1String("AcDb2LineAngularDimension"));
        writeCoord(13, angular->getFirstLine1());
        writeCoord(14, angular->getFirstLine2());
        // Readers form the second line from this point and the definition point already written
        // under group 10.
        writeCoord(15, angular->getSecondLine1());
        writeCoord(16, angular->getDimPoint());
        break;
    }
    case DxfEntity::DIMANGULAR3P: {
        const auto angular = static_cast<DxfDimAngular3p*>(dimension);
        writeCoord(13, angular->getFirstLine());
        writeCoord(14, angular->getSecondLine());
        writeCoord(15, angular->getVertexPoint());
        break;
    }
    case DxfEntity::DIMORDINATE: {
        const auto ordinate = static_cast<DxfDimOrdinate*>(dimension);
        writeName(100, QLatin1String("AcDbOrdinateDimension"));
        writeCoord(13, ordinate->getFirstLine());
        writeCoord(14, ordinate->getSecondLine());
        break;
    }
    default:
        break;
    }
    return true;
}

bool DxfWriter::writeLeader(DxfLeader* leader)
{
    writeName(0, QLatin1String("LEADER"));
    writeEntity(leader);
    writeName(100, QLatin1String("AcDbLeader"));
    writeString(3, leader->style);
    writeInt(71, leader->arrowFlag);
    writeInt(72, leader->pathType);
    writeInt(73, leader->creationFlag);
    writeInt(74, leader->hookDirection);
    writeInt(75, leader->hookFlag);
    writeDouble(40, leader->textHeight);
    writeDouble(41, leader->textWidth);
    // One vertex count, the number of vertices that follow.
    writeInt(76, int(leader->vertices.size()));
    // Group 10 repeats once for each vertex, in list order, since the order gives the path of the
    // leader.
    for (const DxfCoord& vertex : leader->vertices) {
        writeCoord(10, vertex);
    }
    return true;
}

// Writes the IMAGE entity and returns the definition it refers to, which the writer owns. Images
// of the same file share one definition. Only its handle, file name and reactors are set here; the
// sizes and other values that writeObjects outputs are left to the caller.
DxfImageDef* DxfWriter::writeImage(DxfImage* image, const QString& fileName)
{
    DxfImageDef* definition = nullptr;
    for (DxfImageDef* candidate : qAsConst(imageDefinitions)) {
        if (candidate->fileName == fileName)
            definition = candidate;
    }
    // The new record is owned by ownedDefinitions, while imageDefinitions lists plain pointers for
    // the search above and for writeObjects.
    if (!definition) {
        ownedDefinitions.push_back(std::make_unique<DxfImageDef>());
        definition = ownedDefinitions.back().get();
        definition->handle = newHandleText();
        imageDefinitions.append(definition);
    }
    definition->fileName = fileName;
    // Drawn ahead of the entity because group 360 below has to name the reactor, which itself is
    // written only in writeObjects.
    const QString reactor = newHandleText();

    writeName(0, QLatin1String("IMAGE"));
    writeEntity(image);
    writeName(100, QLatin1String("AcDbRasterImage"));
    writeCoord(10, image->point);
    writeCoord(11, image->secondPoint);
    writeCoord(12, image->vVector);
    writeDouble(13, image->sizeU);
    writeDouble(23, image->sizeV);
    writeString(340, definition->handle);
    writeInt(70, 1);
    writeInt(280, image->clipping);
    writeInt(281, image->brightness);
    writeInt(282, image->contrast);
    writeInt(283, image->fade);
    writeString(360, reactor);
    // Must come after writeEntity, which gives the image its handle. Two images of one file end up
    // as one definition with two reactors.
    definition->reactors.insert(reactor, image->handle);
    return definition;
}
