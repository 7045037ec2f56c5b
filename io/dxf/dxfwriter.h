#pragma once

#include "datavault_export.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <vector>

class Dxf3Dface;
class DxfArc;
class DxfBlock;
class DxfCircle;
class DxfCoord;
class DxfDimension;
class DxfDimstyle;
class DxfEllipse;
class DxfEntity;
class DxfHatch;
class DxfImage;
class DxfImageDef;
class DxfInsert;
class DxfInterface;
class DxfLayer;
class DxfLeader;
class DxfLine;
class DxfLType;
class DxfLWPolyline;
class DxfMText;
class DxfPoint;
class DxfPolyline;
class DxfRay;
class DxfSolid;
class DxfSpline;
class DxfText;
class DxfTextCodec;
class DxfTextstyle;
class DxfTrace;
class DxfXline;
class QSaveFile;

/// Writes one ASCII DXF file from a DxfInterface: the header the interface fills, a STYLE table
/// of its text styles and, in the ENTITIES section, the entities it writes through the entity
/// operations here. Text is written in code page 1250, or 1251 for a Russian interface; characters
/// the code page lacks are written as "\U+XXXX". The target is replaced only when the whole file
/// was written.
class DATAVAULT_EXPORT DxfWriter
{
public:
    /// The code page follows the program's language.
    explicit DxfWriter(const QString& path);
    /// The code page as given: "ANSI_1251", or "ANSI_1250" for anything else.
    DxfWriter(const QString& path, const QString& codePage);
    virtual ~DxfWriter();
    DxfWriter(const DxfWriter&) = delete;
    DxfWriter& operator=(const DxfWriter&) = delete;

    /// Writes the whole file. False when the file cannot be opened or a write failed (a full disk,
    /// for instance); the previous content of the target then stays. An exception thrown by the
    /// interface passes through and leaves the target as it was, too.
    bool write(std::shared_ptr<DxfInterface> interface);
    QString errorString() const { return errorText; }

    QString getdwgcodepage() const { return codePage; }

    // Value writers: one group (code line, value line). True while the output has not failed.
    bool writeString(int code, const QString& text);
    bool writeInt(int code, int value);
    bool writeDouble(int code, double value);
    bool writeBool(int code, bool value);

    // Tables and blocks.
    bool writeTables();
    bool writeTextstyle(const DxfTextstyle* style);
    bool writeLayer(const DxfLayer* layer);
    bool writeLineType(DxfLType* lineType);
    bool writeDimstyle(const DxfDimstyle* style);
    bool writeBlockRecord(const QString& name);
    bool writeBlocks();
    /// False, writing nothing, for a name that writeBlockRecord has not recorded.
    bool writeBlock(const DxfBlock* block);
    bool writeObjects();

    // Entities: each writes one complete entity and stores its new handle in the record.
    bool writeEntity(DxfEntity* entity);
    bool writePoint(DxfPoint* point);
    bool writeLine(DxfLine* line);
    bool writeRay(DxfRay* ray);
    bool writeXline(DxfXline* xline);
    bool writeCircle(DxfCircle* circle);
    bool writeArc(DxfArc* arc);
    bool writeEllipse(DxfEllipse* ellipse);
    bool writeTrace(DxfTrace* trace);
    bool writeSolid(DxfSolid* solid);
    bool write3dface(Dxf3Dface* face);
    bool writeInsert(DxfInsert* insert);
    bool writeLWPolyline(DxfLWPolyline* polyline);
    bool writePolyline(DxfPolyline* polyline);
    bool writeText(DxfText* text);
    bool writeMText(DxfMText* text);
    bool writeHatch(DxfHatch* hatch);
    bool writeSpline(DxfSpline* spline);
    bool writeDimension(DxfDimension* dimension);
    bool writeLeader(DxfLeader* leader);
    /// Writes the IMAGE and returns its definition, shared by every image of the same file name;
    /// the definition lives as long as the writer.
    DxfImageDef* writeImage(DxfImage* image, const QString& fileName);

private:
    int newHandle() { return ++handleCounter; }
    QString newHandleText() { return QString::number(newHandle()); }
    void writeCode(int code);
    /// A group of one of the writer's own names (printable ASCII), which need no encoding.
    void writeName(int code, QLatin1String name);
    void appendNumberLine(const char* begin, const char* end);
    /// Ends the value line and hands a full buffer to the file.
    void endLine();
    void flush();
    /// x, y and z under code, code + 10 and code + 20.
    void writeCoord(int code, const DxfCoord& coord);
    /// The same, but z only when it is not 0.
    void writeFlatCoord(int code, const DxfCoord& coord);
    /// A start point (10/20/30) and an end point or direction (11/21/31), both flat when both z are 0.
    void writeSegment(const DxfCoord& start, const DxfCoord& end);
    void writeDirected(const DxfLine* line);
    void writeCorners(const DxfTrace* trace);
    /// The groups that open and close a block in the BLOCKS section.
    void writeBlockBegin(const QString& handle, const QString& owner);
    void writeBlockEnd(const QString& handle, const QString& owner);

    QString path;
    QString codePage;
    std::unique_ptr<DxfTextCodec> codec;
    QSaveFile* file = nullptr;
    QByteArray buffer;
    bool failed = false;
    QString errorText;

    int handleCounter = 48;
    bool layer0Written = false;
    bool blockOpen = false;
    int openBlockNumber = 0;
    QMap<QString, int> blockNumbers;
    QList<DxfImageDef*> imageDefinitions;
    std::vector<std::unique_ptr<DxfImageDef>> ownedDefinitions;
    std::shared_ptr<DxfInterface> iface;
};
