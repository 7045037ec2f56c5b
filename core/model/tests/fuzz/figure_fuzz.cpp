// libFuzzer target of the figure factory. The first input byte picks the reader: bit 0 a 3D (set) or
// 2D reader, bit 1 data from before blocks (version 100) or framed data (version 101); the rest is the
// stream. Build with clang and -DZOK2_FUZZ=ON, run for example:
//   figure_fuzz -max_total_time=300 -rss_limit_mb=1024 corpus/
#include "testsupport/fuzzsetup.h"

#include "core/model/models/figures/figure.h"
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
    const bool is3d = data[0] & 1;
    const int version = (data[0] & 2) ? 100 : 101;
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    try {
        std::shared_ptr<Figure> figure = Figure::deserialize_child(stream, version, is3d);
        if (figure) {
            figure->getBoundingBox(gp_Trsf());
            figure->countCenterOfGravity();
        }
    } catch (const BaseException&) {
    }
    return 0;
}
