// libFuzzer target of the model reader. The first input byte picks the outer version handed to it:
// bit 0 and 1 choose 102 (framed block of the current form), 101 (framed block of the older form) or
// 99 (data from before blocks); the rest is the stream. Build with clang and -DZOK2_FUZZ=ON, run e.g.
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp model_fuzz -max_total_time=300 -rss_limit_mb=1024 dir/
#include "testsupport/fuzzsetup.h"

#include "core/model/models/model.h"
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
    static const int versions[] = {102, 101, 99, 102};
    const int version = versions[data[0] & 3];
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    try {
        Model model;
        model.deserialize(stream, version);
        model.getBoundingBox(gp_Trsf());
        QList<gp_Pnt> points;
        QList<QList<int>> segments, arcs;
        model.getPrimitives(points, segments, arcs, true);
    } catch (const BaseException&) {
    }
    return 0;
}
