// libFuzzer target of the project reader. The first input byte picks the outer version handed to it:
// 105 (the format version of project files, whose streams carry heads), 17, 8 or 2 (data from before
// blocks); bit 2 reads into a complex project, which reads its own block after the common one. The
// rest is the stream; a project read whole is written again. Build with clang and -DZOK2_FUZZ=ON, run
// e.g.
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp project_fuzz -max_total_time=300 -rss_limit_mb=1024 dir/
// Seeds: core/model/tests/data/project_*.bin with a leading version byte.
#include "core/model/projects/complexproject.h"
#include "core/model/projects/switchboardproject.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/logger.h"
#include "system/system.h"
#include "testsupport/fuzzsetup.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>

#include <Message.hxx>
#include <Message_Messenger.hxx>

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
    static const int versions[] = {105, 17, 8, 2};
    const int version = versions[data[0] & 3];
    ProjectPtr project;
    if (data[0] & 4)
        project = std::make_shared<ComplexProject>();
    else
        project = std::make_shared<SwitchboardProject>();
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    try {
        project->deserialize(stream, version);
        QByteArray again;
        QBuffer out(&again);
        out.open(QIODevice::WriteOnly);
        QDataStream written(&out);
        project->serialize(written);
    } catch (const BaseException&) {
    }
    return 0;
}
