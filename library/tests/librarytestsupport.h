#pragma once

// Helpers of the library tests: identities, entries and bodies written in old layouts, picture
// bundles compiled by the toolkit's resource compiler, and the records of the program log.

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/metadata.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/figuretestutil.h"
#include "core/model/tests/objectstreams.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPair>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace librarytest {

using figuretest::LogCapture;
using objectstest::feedDamaged;
using objectstest::readBytes;
using objectstest::storedBytes;

inline CUID makeCuid(int libraryKey, quint32 compositionVersion = 1)
{
    CUID cuid;
    cuid.setLibraryKey(libraryKey);
    cuid.setCompositionVersion(compositionVersion);
    return cuid;
}

/// Bytes written through a data stream of version 12.
inline QByteArray written(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    write(out);
    return bytes;
}

/// A stream over the bytes, version 12, for reading.
struct Reading
{
    explicit Reading(const QByteArray& bytes)
    {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        stream.setDevice(&buffer);
        stream.setVersion(QDataStream::Qt_4_6);
    }
    bool atEnd() const { return buffer.atEnd(); }
    QBuffer buffer;
    QDataStream stream;
};

/// An identity as stored before blocks existed: an inner version 0 from version 23 on, then the
/// unframed fields.
inline void writeOldCuid(QDataStream& out, int version, const CUID& cuid)
{
    if (version > Serializable::LAST_VERSION_WITHOUT_HEAD) {
        CUID copy(cuid);
        copy.serialize(out);
        return;
    }
    if (version >= 23)
        out << qint32(0);
    out << cuid;
}

/// One label parameter in the stored form of a parameter format (1, 2, 3 or 101).
inline void writeLabelParameter(QDataStream& out, int format, const QString& key, const QString& text)
{
    if (format > Serializable::LAST_VERSION_WITHOUT_HEAD) {
        ParametersContainer container;
        container.addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, text));
        container.serializeParameters(out);
        return;
    }
    out << qint32(1) << qint32(Parameter::KindLabel);
    if (format >= 3)
        out << qint32(format);
    out << qint32(Parameter::Constant) << qint32(Parameter::OwnerAll) << false << key << text;
    if (format >= 2)
        out << qint32(0); // sub-parameters
}

/// What an old entry record holds.
struct OldEntry
{
    CUID cuid;
    qint64 electricThumbnailSize = 0;
    bool containSymbol = false;
    QString parameterText = QStringLiteral("value");
    int parameterFormat = 0; ///< 0: the one the entry version implies
    QList<CUID> children;
    CompositionData::ChangePackIndexes changePacks;
};

/// An entry record in the layout of a version of 100 or less (no block head).
inline void writeOldEntry(QDataStream& out, int v, const OldEntry& e)
{
    writeOldCuid(out, v, e.cuid);
    out << qint64(11) << qint64(22) << QStringLiteral("old entry") << QStringList{QStringLiteral("Level")};
    out << qint64(1) << qint64(2) << qint64(3) << e.electricThumbnailSize;
    if (v >= 12)
        out << e.containSymbol;
    const int format = e.parameterFormat ? e.parameterFormat : CompositionData::parameterFormatVersion(v);
    writeLabelParameter(out, format, QStringLiteral("label"), e.parameterText);
    if (v >= 5) {
        out << qint32(e.children.size());
        for (const CUID& child : e.children)
            writeOldCuid(out, v, child);
    }
    if (v >= 7 && v <= 19)
        out << e.changePacks;
    if (v >= 13)
        out << qint32(0); // modification lists: inner version 0, no map
    if (v >= 15)
        out << false;
    if (v >= 19)
        out << false;
}

/// A picture that differs for every id.
inline QImage symbolPicture(int id)
{
    QImage image(16, 12, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((id * 37) % 360, 200, 220));
    for (int x = 0; x < 16; ++x)
        image.setPixel(x, (x + id) % 12, qRgb(0, 0, 0));
    return image;
}

/// A picture bundle compiled by the resource compiler: every picture under its resource path (without the
/// leading ":/"), stored as PNG without compression, so that the compiler compresses them. A format version
/// of 0 leaves the compiler's own; extra arguments go to the compiler. Empty when the compiler failed (the
/// test fails then too).
inline QByteArray compileResources(const QList<QPair<QString, QImage>>& files, int formatVersion = 0,
                                   const QStringList& extra = {})
{
    QTemporaryDir folder;
    EXPECT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">");
    for (int i = 0; i < files.size(); ++i) {
        const QString local = QStringLiteral("p%1.png").arg(i);
        EXPECT_TRUE(files.at(i).second.save(dir.filePath(local), "PNG", 100));
        qrc += QStringLiteral("<file alias=\"%1\">%2</file>").arg(files.at(i).first.toHtmlEscaped(), local);
    }
    qrc += QStringLiteral("</qresource></RCC>");
    QFile qrcFile(dir.filePath(QStringLiteral("pictures.qrc")));
    EXPECT_TRUE(qrcFile.open(QIODevice::WriteOnly));
    qrcFile.write(qrc.toUtf8());
    qrcFile.close();

    QProcess rcc;
    rcc.setWorkingDirectory(dir.path());
    QStringList arguments{QStringLiteral("-binary")};
    if (formatVersion > 0)
        arguments << QStringLiteral("--format-version") << QString::number(formatVersion);
    arguments << extra << QStringLiteral("-o") << QStringLiteral("pictures.rcc") << QStringLiteral("pictures.qrc");
    rcc.start(QStringLiteral(ZOK_RCC_EXECUTABLE), arguments);
    EXPECT_TRUE(rcc.waitForFinished(60000)) << "resource compiler did not finish";
    EXPECT_EQ(rcc.exitCode(), 0) << rcc.readAllStandardError().constData();
    QFile output(dir.filePath(QStringLiteral("pictures.rcc")));
    if (!output.open(QIODevice::ReadOnly))
        return QByteArray();
    return output.readAll();
}

/// A bundle with ":/symbols/<id>.png" for every id, compiled by the resource compiler with the
/// given format version; extra arguments go to the compiler. Fails the test when it cannot run.
inline QByteArray compileBundle(const QList<int>& ids, int formatVersion = 3, const QStringList& extra = {})
{
    QList<QPair<QString, QImage>> files;
    for (int id : ids)
        files.append({QStringLiteral("symbols/%1.png").arg(id), symbolPicture(id)});
    return compileResources(files, formatVersion, extra);
}

/// The bytes of a written library body.
inline QByteArray bodyBytes(Library& library)
{
    std::unique_ptr<QIODevice> device(library.serializeWithoutLibraryEntries());
    device->seek(0);
    return device->readAll();
}

/// Reads a body into the library with the format version given.
inline void readBody(Library& library, const QByteArray& bytes, int formatVersion = Library::VERSION)
{
    Reading in(bytes);
    library.deserialize(in.stream, formatVersion);
}

} // namespace librarytest
