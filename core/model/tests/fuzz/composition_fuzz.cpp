// libFuzzer target of the composition reader. The first input byte picks the outer version handed to
// it: 110 (framed stream of the current form), 105 (framed older form), 18 or 5 (data from before
// blocks); bit 2 reads with library content. The rest is the stream. Build with clang and
// -DZOK2_FUZZ=ON, run e.g.
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp composition_fuzz -max_total_time=300 -rss_limit_mb=1024
//   dir/
// Seeds: core/model/tests/data/composition_*.bin with a leading version byte.
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/composition.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, true);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    static const int versions[] = {110, 105, 18, 5};
    const int version = versions[data[0] & 3];
    const bool withLibraryContent = (data[0] & 4) != 0;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    try {
        const CompositionPtr composition = Composition::unserialize(stream, version, true, withLibraryContent);
        if (composition) {
            QByteArray again;
            QBuffer out(&again);
            out.open(QIODevice::WriteOnly);
            QDataStream written(&out);
            composition->serialize(written);
        }
    } catch (const BaseException&) {
    }
    return 0;
}
