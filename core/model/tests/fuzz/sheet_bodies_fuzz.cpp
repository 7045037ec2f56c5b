// libFuzzer target of the stored sheet-component bodies. The first input byte picks the kind (modulo
// the kinds of sheetbodies::Kind); kinds with old layouts take the version from the second byte (1 to
// 110), selector bytes from sheetbodies::DIMENSION_MANAGER_SELECTOR read a dimension manager's stream;
// the rest is the body, read as a current (110) block. Build with clang
// and -DZOK2_FUZZ=ON, run for example:
//   sheet_bodies_fuzz -max_total_time=120 -rss_limit_mb=1024 corpus/
#include "testsupport/fuzzsetup.h"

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
        // --- dimension manager ---
        if (data[0] >= sheetbodies::DIMENSION_MANAGER_SELECTOR) {
            sheetbodies::readDimensionManager(bytes);
            return 0;
        }
        // --- end dimension manager ---
        // --- model-view projection ---
        // Bodies of every version: the second byte is the version the sheet passes (100 and below:
        // no block head).
        if (data[0] % sheetbodies::KIND_COUNT == sheetbodies::MODELVIEW_PROJECTION && size >= 2) {
            const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 2), int(size - 2));
            sheetbodies::read(data[0], body, 1 + data[1] % 110);
            return 0;
        }
        // --- end model-view projection ---
        // --- first-generation dimension ---
        if (data[0] % sheetbodies::KIND_COUNT == sheetbodies::DIMENSION && size >= 2) {
            const QByteArray body = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 2), int(size - 2));
            sheetbodies::read(data[0], body, 1 + data[1] % 110);
            return 0;
        }
        // --- end first-generation dimension ---
        sheetbodies::read(data[0], bytes);
    } catch (const BaseException&) {
    }
    return 0;
}
