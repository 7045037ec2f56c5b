// libFuzzer target of the whole sheet reader: body, component records, references, template form and
// old versions. The first input byte picks the outer version: below 0x80 data with block heads (107,
// a project file's), otherwise data without heads of version 8 + (byte - 0x80) % 93 (8 to 100). The
// sheet belongs to a project with one scheme (bit 6 of the byte: a complex project). A sheet read whole
// is copied and written again. Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp sheet_fuzz -max_total_time=300 -rss_limit_mb=1024
//   corpus/
// Seeds: core/model/tests/data/sheet_v*.bin with a leading version byte (0x00 for 102 to 104, 0x80 + v - 8
// for the older ones).
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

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
    const int outer = data[0] < 0x80 ? 107 : 8 + (data[0] - 0x80) % 93;
    std::shared_ptr<Project> project;
    if (data[0] & 0x40)
        project = std::make_shared<ComplexProject>();
    else
        project = std::make_shared<SwitchboardProject>();
    project->addElectricScheme(std::make_shared<ElectricScheme>());

    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    try {
        auto sheet = std::make_shared<Sheet>(project.get(), 0);
        sheet->deserialize(stream, outer);
        Sheet copy(*sheet);
        copy.setParentProject(project.get());
        QByteArray again;
        QBuffer out(&again);
        out.open(QIODevice::WriteOnly);
        QDataStream written(&out);
        copy.serialize(written);
    } catch (const BaseException&) {
    }
    return 0;
}
