// libFuzzer target of the material and composition-group readers. The first input byte picks the
// reader and the outer version handed to it; the rest is the stored block. Build with clang and
// -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp objects_fuzz -max_total_time=300 -rss_limit_mb=1024 dir/
#include "testsupport/fuzzsetup.h"

#include "core/model/compositiongroup.h"
#include "core/model/material.h"

#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    static const int versions[] = {100, 101, 102, 103};
    const int version = versions[(data[0] >> 1) % 4];
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    try {
        if (data[0] & 1) {
            CompositionGroup group;
            group.deserialize(in, version);
            group.getAllGroups();
            group.getBoundingBox(false, true);
        } else {
            Material material;
            material.deserialize(in, version);
            const Material copy(material);
            copy.getMaterialAspect();
        }
    } catch (const BaseException&) {
    }
    return 0;
}
