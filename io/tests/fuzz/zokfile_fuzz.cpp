// libFuzzer target of the container and library data readers. The first input byte picks the
// container type (or the library loader); the rest is the file. Build with clang and -DZOK2_FUZZ=ON,
// run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp zokfile_fuzz -max_total_time=300 -rss_limit_mb=1024
//   corpus/
#include "io/files/libraryfile.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"

#include "testsupport/fuzzsetup.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

// A stored object of the usual shape, read defensively like the program's own classes.
class Sample : public Serializable
{
public:
    void deserialize(QDataStream& stream, int version) override
    {
        read_begin(stream, version, 101);
        qint32 count = 0;
        stream >> count;
        checkedCount(stream, count, 4);
        for (qint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
            QString text;
            stream >> text;
        }
        QByteArray blob;
        stream >> blob;
        read_end(stream);
    }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A block from a "newer program" asks the user: the shared set-up answers every question with No.
    return fuzzsetup::initialize(argc, argv, true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    static const QString path = fuzzsetup::scratchFile(QStringLiteral("input"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    const int selector = data[0] % 11;
    if (selector < 10 && selector != ZOKFile::UnsupportedFile) {
        auto reader = std::make_shared<ZOKFile>(ZOKFile::Type(selector));
        reader->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        ZOKFile header{ZOKFile::Type(selector)};
        header.readProjectHeaderData(path);
    } else {
        LibraryFile library;
        library.loadLibrary(std::make_shared<Sample>(), path, path + QStringLiteral(".copy"));
        QFile::remove(path + QStringLiteral(".copy"));
    }
    return 0;
}
