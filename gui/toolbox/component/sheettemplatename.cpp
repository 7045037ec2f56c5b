#include "gui/toolbox/component/sheettemplatename.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QDataStream>

#include <memory>

namespace {

/// Registers the device for version observation while a name is read and forgets it afterwards,
/// also when the read throws: the registry is program-wide and must not keep stale devices.
struct ObservedDevice
{
    explicit ObservedDevice(QIODevice* device) : device(device) { Serializable::observerRegister(device); }
    ~ObservedDevice() { Serializable::getObserverStatus(device, true); }
    ObservedDevice(const ObservedDevice&) = delete;
    ObservedDevice& operator=(const ObservedDevice&) = delete;
    QIODevice* device;
};

} // namespace

bool SheetTemplateName::takeTemplateName(BaseFile& file, QString& name)
{
    const int status = file.getStatus();
    if (!(status & BaseFile::STATUS_COMPLETE) || (status & BaseFile::STATUS_ERROR))
        return false;
    const auto* container = dynamic_cast<const ZOKFile*>(&file);
    const int version = container ? container->getFileFormatVersion() : 0;
    std::unique_ptr<QDataStream> stream(file.getDataStreamToRead());
    const ObservedDevice observed(stream->device());
    name = readSheetName(*stream, version);
    return true;
}

int SheetTemplateName::sheetVersion()
{
    // The head of an empty sheet carries the version this program writes, which its reader reads.
    static const int version = [] {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            Sheet empty(0);
            empty.serialize(out);
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_6);
        qint32 written = 0;
        in >> written;
        return int(written);
    }();
    return version;
}

QString SheetTemplateName::readSheetName(QDataStream& stream, int formatVersion)
{
    stream.setVersion(QDataStream::Qt_4_6);
    QIODevice* device = stream.device();
    if (!device)
        streamlimits::throwCorrupt(stream);

    int version = 0;
    if (formatVersion <= Serializable::LAST_VERSION_WITHOUT_HEAD) {
        // Data written before blocks existed starts with a bare version.
        version = streamlimits::readInt32(stream);
        if (version < 0 || version > Serializable::LAST_VERSION_WITHOUT_HEAD)
            streamlimits::throwCorrupt(stream);
    } else {
        qint32 written = 0;
        qint32 compatible = 0;
        qint64 length = 0;
        stream >> written >> compatible >> length;
        streamlimits::requireOk(stream);
        if (length < -1 || (!device->isSequential() && length > device->size() - device->pos()))
            streamlimits::throwCorrupt(stream);
        if (compatible > sheetVersion())
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA,
                      Serializable::SUBCODE_INCOMPATIBLE,
                      QCoreApplication::translate("QApplication", "Versions are not compatible."));
        version = written;
    }
    // Sheets of version 8 and older stored no name.
    if (version <= 8)
        return QString();

    quint32 bytes = 0;
    stream >> bytes;
    streamlimits::requireOk(stream);
    if (bytes == 0xFFFFFFFFu)
        return QString();
    // The length is checked before anything is allocated: UTF-16 (even), short, and present.
    if ((bytes & 1u) || bytes > quint32(2 * MAX_NAME_LENGTH) ||
        (!device->isSequential() && qint64(bytes) > device->bytesAvailable()))
        streamlimits::throwCorrupt(stream);
    QByteArray raw(int(bytes), Qt::Uninitialized);
    if (stream.readRawData(raw.data(), int(bytes)) != int(bytes))
        streamlimits::throwCorrupt(stream);
    QString name(int(bytes / 2), Qt::Uninitialized);
    for (int i = 0; i < name.size(); ++i)
        name[i] = QChar(ushort((uchar(raw.at(2 * i)) << 8) | uchar(raw.at(2 * i + 1))));
    return name;
}
