// libFuzzer target of the stored scheme: the whole record with its sections, node indices and the
// repair of the connections after reading. The first input byte picks the outer version the record
// is read with (a current project, an old project with the scheme's own version, and two headless
// versions); the rest is the record.
// Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp electric_scheme_fuzz -max_total_time=120
//   -rss_limit_mb=1024 corpus/
#include "core/model/projects/electricElements/electricscheme.h"
#include "testsupport/fuzzsetup.h"

#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdint>

namespace {

const int versions[] = {107, 50, 18, 13};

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
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    try {
        auto scheme = std::make_shared<ElectricScheme>();
        scheme->deserialize(in, versions[data[0] % 4]);
        scheme->updateSegmentsList();
        (void)scheme->getBoundingRect();
    } catch (const BaseException&) {
    }
    return 0;
}
