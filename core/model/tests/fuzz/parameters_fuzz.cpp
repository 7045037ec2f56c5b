// libFuzzer target of the stored parameter forms: parameter lists at every format version, the
// combination map of the modification lists, the project identity and the composition version
// record. The first input byte picks the form and the version it is read with; the rest is the data.
// Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp parameters_fuzz -max_total_time=300 -rss_limit_mb=1024
//   corpus/
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/pguid.h"
#include "core/model/versionpack.h"

#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdint>

namespace {

const int listVersions[] = {102, 101, 100, 99, 50, 4, 3, 2, 1, 0};
constexpr int LIST_FORMS = int(sizeof(listVersions) / sizeof(listVersions[0]));

void readForm(int selector, QDataStream& in)
{
    if (selector < LIST_FORMS) {
        Parameter::unserializeParametersList(in, listVersions[selector]);
        return;
    }
    switch (selector - LIST_FORMS) {
    case 0:
        ParameterModifyListManager().deserialize(in, 101);
        break;
    case 1:
        ParameterModifyListManager().deserialize(in, 50);
        break;
    case 2:
        PGUID().deserialize(in, 102);
        break;
    case 3:
        PGUID().deserialize(in, 100);
        break;
    default:
        VersionPack().deserialize(in, 101);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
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
        readForm(data[0] % (LIST_FORMS + 5), in);
    } catch (const BaseException&) {
    }
    return 0;
}
