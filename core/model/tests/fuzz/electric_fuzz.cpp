// libFuzzer target of the stored forms of scheme components and symbols: node, wire (with its segments
// and parameters), element, label, symbol, group (members as ZOKIDs, paths or elements) and block records. The first
// input byte picks the reader and the outer version it is given; the rest is the data. Build with clang and
// -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp electric_fuzz -max_total_time=300 -rss_limit_mb=1024
//   corpus/
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "testsupport/fuzzsetup.h"

#include "system/exceptions/baseexception.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>

#include <cstdint>
#include <unistd.h>

namespace {

const int versions[] = {110, 100};
// Groups read members as ZOKIDs up to 20, as paths up to 107 and as elements from 108 on.
const int groupVersions[] = {110, 50, 20};

template <class T> void readAs(QDataStream& in, int version)
{
    T object;
    object.deserialize(in, version);
}

void readForm(int selector, QDataStream& in)
{
    const int version = versions[(selector / 7) % 2];
    switch (selector % 7) {
    case 0:
        readAs<ElectricNode>(in, version);
        break;
    case 1: {
        auto wire = std::make_shared<ElectricWire>();
        wire->deserialize(in, version);
        break;
    }
    case 2: {
        auto element = std::make_shared<ElectricElement>();
        element->deserialize(in, version);
        break;
    }
    case 3:
        readAs<ElectricLabel>(in, version);
        break;
    case 4:
        readAs<ElectricSymbol>(in, version);
        break;
    case 5: {
        auto group = std::make_shared<ElectricGroup>();
        group->deserialize(in, groupVersions[(selector / 7) % 3]);
        break;
    }
    default:
        readAs<ElectricBlock>(in, version);
        break;
    }
}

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
        readForm(data[0] % 42, in);
    } catch (const BaseException&) {
    }
    return 0;
}
