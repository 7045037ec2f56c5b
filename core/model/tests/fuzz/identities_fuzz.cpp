// libFuzzer target of the readers of stored identities, paths, bonds, bond type sets and snap
// primitives. The first input byte picks the reader and the outer version handed to it; the rest is
// the stored record. Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp identities_fuzz -max_total_time=300 -rss_limit_mb=1024
//   dir/
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/compositionbond.h"
#include "core/model/projects/compositiongeomprimitive.h"
#include "core/model/projects/compositionpath.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>
#include <QHash>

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
    static const int versions[] = {5, 20, 50, 101};
    const int version = versions[(data[0] >> 3) % 4];
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    try {
        switch (data[0] & 7) {
        case 0: {
            CUID cuid;
            cuid.deserialize(in, version);
            (void)qHash(cuid);
            (void)cuid.getFileId();
            break;
        }
        case 1: {
            ZOKID zokid;
            zokid.deserialize(in, version);
            break;
        }
        case 2: {
            CompositionPath path;
            path.deserialize(in, version);
            (void)qHash(path);
            break;
        }
        case 3: {
            CompositionPath path;
            in >> path;
            break;
        }
        case 4: {
            CompositionBond bond;
            bond.deserialize(in, version);
            (void)bond.getCompositionBondType();
            break;
        }
        case 5:
            (void)BondComplexType::unserialize(in);
            break;
        default:
            if (auto primitive = CompositionGeomPrimitive::deserialize_child(in, version))
                (void)primitive->getMainPoint();
            break;
        }
    } catch (const BaseException&) {
    } catch (const Standard_Failure&) {
    }
    return 0;
}
