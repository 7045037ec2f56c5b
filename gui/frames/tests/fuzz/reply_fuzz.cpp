// libFuzzer target of the web service's key=value replies (publication and recipe upload). The input
// is the reply body, read once from memory and once through a device, as the network reply is.
// Run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp reply_fuzz -max_total_time=300 -rss_limit_mb=1024
#include "gui/frames/servicereply.h"
#include "testsupport/fuzzsetup.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const QHash<QString, QString> direct = ServiceReply::parseArguments(body);
    QBuffer buffer(&body);
    buffer.open(QIODevice::ReadOnly);
    const QHash<QString, QString> read = ServiceReply::parseArguments(&buffer);
    // Both ways read the same; every key came from a line holding "=".
    if (direct != read || direct.size() > body.count('='))
        std::abort();
    return 0;
}
