/*
 * Turns the mime data of a drag into a plain DropData record and classifies the offered file by
 * its suffix. decodeDropData checks each format independently, so one drag may fill several parts
 * of the record. The has flags say that a format was present, and the read flags that its stream
 * could be decoded; a failure is noted in error instead of being thrown for a BaseException.
 */
#include "core/x/designer/dropdata.h"

#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QMimeData>
#include <QUrl>

namespace {

/// The stream version the drag formats are written with (Qt 4.6).
constexpr int dragStreamVersion = 12;
/// The data version a library identity in a drag is read with.
constexpr int dragIdentityVersion = 105;

} // namespace

bool DropData::offersCompositionFile() const
{
    return offeredFile().endsWith(QStringLiteral(".ycf"), Qt::CaseInsensitive);
}

bool DropData::offersModelFile() const
{
    return isModelFileName(offeredFile());
}

// Compares the end of the name without regard to case, so "Part.STEP" counts as a model file.
bool DropData::isModelFileName(const QString& name)
{
    for (const char* suffix : {".step", ".stp", ".iges", ".igs"})
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

DropData decodeDropData(const QMimeData* data)
{
    DropData result;
    if (!data)
        return result;

    if (data->hasFormat(QStringLiteral("uuid"))) {
        result.hasUuid = true;
        // Bytes that are not a valid UUID give a null QUuid, with hasUuid still true.
        result.uuid = QUuid(data->data(QStringLiteral("uuid")));
    }

    if (data->hasFormat(QStringLiteral("CUID"))) {
        result.hasCuid = true;
        const QByteArray bytes = data->data(QStringLiteral("CUID"));
        QDataStream stream(bytes);
        stream.setVersion(dragStreamVersion);
        // Decoding can fail by an exception or by a stream that runs out; both end with a text in
        // error.
        try {
            result.cuid.deserialize(stream, dragIdentityVersion);
            result.cuidRead = stream.status() == QDataStream::Ok;
            if (!result.cuidRead)
                result.error = QStringLiteral("the identity stream ends early");
        } catch (const BaseException& e) {
            result.error = e.getMessage();
        }
    }

    if (data->hasFormat(QStringLiteral("ASSISTANT_ID"))) {
        result.hasAssistantId = true;
        // Text that is not a decimal number gives 0.
        result.assistantId = QString::fromUtf8(data->data(QStringLiteral("ASSISTANT_ID"))).toInt(nullptr, 10);
    }

    if (data->hasFormat(QStringLiteral("CompositionFilePath"))) {
        result.hasCompositionFilePath = true;
        const QByteArray bytes = data->data(QStringLiteral("CompositionFilePath"));
        QDataStream stream(bytes);
        stream.setVersion(dragStreamVersion);
        stream >> result.compositionFilePath;
        result.compositionFilePathRead = stream.status() == QDataStream::Ok;
        if (!result.compositionFilePathRead) {
            // Clears whatever a broken stream left behind, and keeps an earlier identity error.
            result.compositionFilePath.clear();
            if (result.error.isEmpty())
                result.error = QStringLiteral("the composition path stream ends early");
        }
    }

    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty()) {
            result.hasUrls = true;
            // Only the first URL counts, and one that is not a local file gives an empty path.
            result.urlFile = urls.first().toLocalFile();
        }
    }

    result.fileName = QString::fromUtf8(data->data(QStringLiteral("FileName")));
    return result;
}
