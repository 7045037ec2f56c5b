// libFuzzer target of the library data readers. The first input byte picks the reader and the
// version: its low two bits the reader (a library data base body of the current format, a content
// table, exchange information or the electric symbols), the other six the version (0 to 59 as
// such, 60 to 63 the block versions 101, 102, 103 and 105), which covers the layouts written
// before blocks existed. The library body is always read in the current format, so no box shows;
// there the other six bits choose among further readers instead: 1 a whole library data base
// file through LibraryFile::loadLibrary, 2 a thumbnail block of a part file, 3 a thumbnail block
// of the entries section; any other value the body.
// Run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp library_data_fuzz -max_total_time=300 -rss_limit_mb=1024
#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"
#include "library/libraries/metadata.h"
#include "testsupport/fuzzsetup.h"

#include "io/files/libraryfile.h"

#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QResource>
#include <QTemporaryDir>

#include <cstdint>

namespace {

int versionOf(uint8_t selector)
{
    static const int blockVersions[4] = {101, 102, 103, 105};
    const int v = selector >> 2;
    return v < 60 ? v : blockVersions[v - 60];
}

void touchPictures();

/// Opens the protected block readers.
class PictureLibrary : public Library
{
public:
    using Library::getImages;
};

QString scratchFile(const QString& name)
{
    static QTemporaryDir dir;
    return QDir(dir.path()).filePath(name);
}

bool writeScratch(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

/// A whole library file: header, signature check, copy of old formats and body.
void readLibraryFile(const QByteArray& bytes)
{
    const QString path = scratchFile(QStringLiteral("fuzz.ydb"));
    const QString copy = scratchFile(QStringLiteral("copy.tdb"));
    if (!writeScratch(path, bytes))
        return;
    LibraryFile file;
    auto library = std::make_shared<Library>();
    if (file.loadLibrary(library, path, copy) == 1 && library->isResourceRegistered())
        touchPictures();
    QFile::remove(copy);
}

/// A thumbnail block after a few bytes of a file, read by either reader.
void readThumbnailBlock(const QByteArray& bytes, bool partFile)
{
    PictureLibrary library;
    const QString path = scratchFile(QStringLiteral("part.ydbp"));
    if (!writeScratch(path, QByteArray(3, 'x') + bytes))
        return;
    library.setOrgFilepath(QDir(scratchFile(QString())), QStringLiteral("part.ydbp"));
    library.setTempFilepath(path);
    const QList<QImage> pictures =
        partFile ? library.getImages(path, 3, bytes.size()) : library.getImages(3, bytes.size());
    for (const QImage& picture : pictures)
        (void)picture.sizeInBytes();
}

void touchPictures()
{
    QDirIterator it(QStringLiteral(":/symbols"), QDirIterator::Subdirectories);
    while (it.hasNext())
        (void)QResource(it.next()).uncompressedData();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    const uint8_t selector = data[0];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    try {
        switch (selector & 3) {
        case 0: {
            const int reader = selector >> 2;
            if (reader == 1) {
                readLibraryFile(bytes);
            } else if (reader == 2 || reader == 3) {
                readThumbnailBlock(bytes, reader == 2);
            } else {
                Library library;
                library.deserialize(stream, Library::VERSION);
                if (library.isResourceRegistered())
                    touchPictures();
            }
            break;
        }
        case 1: {
            Metadata table(stream, versionOf(selector), QStringLiteral("fuzz"));
            for (Metadata::GroupItem* group : *table.getGroups())
                (void)group->getAllCuids();
            break;
        }
        case 2: {
            LibraryInfo info;
            info.deserialize(stream, versionOf(selector));
            break;
        }
        default: {
            LibrarySymbols symbols;
            symbols.deserialize(stream, versionOf(selector));
            touchPictures();
            break;
        }
        }
    } catch (const BaseException&) {
    }
    return 0;
}
