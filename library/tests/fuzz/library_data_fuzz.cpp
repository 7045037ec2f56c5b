// libFuzzer target of the library data readers. The first input byte picks the reader and the
// version: its low two bits the reader (a library data base body of the current format, a content
// table, exchange information or the electric symbols), the other six the version (0 to 59 as
// such, 60 to 63 the block versions 101, 102, 103 and 105), which covers the layouts written
// before blocks existed. The library body is always read in the current format, so no box shows.
// Run for example:
//   LSAN_OPTIONS=suppressions=io/tests/fuzz/lsan.supp library_data_fuzz -max_total_time=300 -rss_limit_mb=1024
#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"
#include "library/libraries/metadata.h"

#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QResource>

#include <cstdint>

namespace {

int versionOf(uint8_t selector)
{
    static const int blockVersions[4] = {101, 102, 103, 105};
    const int v = selector >> 2;
    return v < 60 ? v : blockVersions[v - 60];
}

void touchPictures()
{
    QDirIterator it(QStringLiteral(":/symbols"), QDirIterator::Subdirectories);
    while (it.hasNext())
        (void)QResource(it.next()).uncompressedData();
}

void sweepDumps()
{
    static int calls = 0;
    if (++calls % 512 != 0)
        return;
    QDir temp(System::getTempPath());
    for (const QString& name : temp.entryList({QStringLiteral("*.dmp")}, QDir::Files))
        temp.remove(name);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    sweepDumps();
    const uint8_t selector = data[0];
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    try {
        switch (selector & 3) {
        case 0: {
            Library library;
            library.deserialize(stream, Library::VERSION);
            if (library.isResourceRegistered())
                touchPictures();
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
