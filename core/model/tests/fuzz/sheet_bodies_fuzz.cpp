// libFuzzer target of the stored sheet-component bodies. The first input byte picks the kind (modulo
// the kinds known: paper, image, table, group, text, figure, description arrow, scheme projection, scheme
// group, sheet dimension; later kinds are appended); the rest is the body, read as a current (110) block. Build with clang
// and -DZOK2_FUZZ=ON, run for example:
//   sheet_bodies_fuzz -max_total_time=120 -rss_limit_mb=1024 corpus/
#include "fuzzsetup.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/sheetbodies.h"
#include "system/exceptions/baseexception.h"

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const int result = fuzzsetup::initialize(argc, argv, true);
    Sheet::calibrationMultiplier = 3.7792895f;
    return result;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    try {
        sheetbodies::read(data[0], bytes);
    } catch (const BaseException&) {
    }
    return 0;
}
