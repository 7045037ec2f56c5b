#pragma once

#include "datavault_export.h"
#include "io/dxf/tables/dxfheader.h"

#include <QString>

#include <memory>
#include <string>

class DxfGroupSource;
class DxfInterface;
class DxfTextCodec;
class DxfPolyline;

/// Reads one DXF file, ASCII or binary, and reports what it understands to a DxfInterface: the
/// header, the LTYPE, LAYER and DIMSTYLE entries, the blocks with their entities, the entities and
/// the image definitions, in file order. Text is decoded by the file's "$DWGCODEPAGE" (UTF-8 for
/// R2007 and later).
class DATAVAULT_EXPORT DxfReader
{
public:
    enum Error {
        NoError,
        OpenError,      ///< the file is missing, unreadable, or this reader was used already
        FormatError,    ///< a group is malformed (a code or number that does not parse, ...)
        IncompleteError ///< the file ends inside a section, entity or group
    };

    explicit DxfReader(const QString& path);
    virtual ~DxfReader();
    DxfReader(const DxfReader&) = delete;
    DxfReader& operator=(const DxfReader&) = delete;

    /// Reads the whole file into the interface, which the caller keeps alive for the call. True when
    /// the file was read to its end; otherwise error() and errorString() say why, and the interface
    /// may have received the part before the fault. A file that ends after a complete section
    /// without its "EOF" marker counts as read. One reader reads one file once.
    bool readDxf(DxfInterface* interface);

    /// When on, circles, arcs, traces, solids and light-weight polylines are moved from their
    /// object coordinate system into world coordinates before delivery. Off by default.
    void setApplyExtrusion(bool on) { extrusionSwitch = on; }
    bool applyExtrusion() const { return extrusionSwitch; }

    Error error() const { return errorCode; }
    QString errorString() const { return errorText; }
    bool isBinary() const { return binary; }

    // The value of the group being parsed; the records call these from their parseCode.
    QString getString() const;
    int getInt() const;
    double getDouble() const;
    bool getBool() const;

    /// How many items a count stated in the file may reserve: never more than the rest of the file
    /// could hold, nor than DxfLimits::maxReservedItems; 0 for a negative count.
    int boundedCapacity(int statedCount) const;

private:
    enum class Read { Group, End, Failed };

    Read readGroup();
    bool textIs(const char* literal) const;
    bool incomplete(const char* where);
    bool malformed(const QString& message);

    bool processDxf();
    bool processHeader();
    bool processTables();
    template <typename Record, typename Deliver> bool processTable(const char* entryName, Deliver deliver);
    bool processBlocks();
    bool processBlock();
    bool processEntities(bool insideBlock);
    bool processEntity();
    template <typename Record> bool readRecord(Record& record, const char* name);
    /// Reads one entity record and hands it to deliver.
    template <typename Record, typename Deliver> bool readEntity(const char* name, Deliver deliver);
    bool skipRecord(const char* name);
    bool skipSection(const char* name);
    bool processPolyline();
    bool processVertices(DxfPolyline& polyline);
    bool processDimension();
    bool processObjects();

    QString path;
    std::unique_ptr<DxfGroupSource> source;
    std::unique_ptr<DxfTextCodec> codec;
    std::string nextEntity;
    DxfInterface* iface = nullptr;
    DxfHeader header;
    bool extrusionSwitch = false;
    bool binary = false;
    bool used = false;
    Error errorCode = NoError;
    QString errorText;
};
