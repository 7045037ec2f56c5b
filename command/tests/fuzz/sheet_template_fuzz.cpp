// libFuzzer target of the sheet-template read that the sheet settings command runs
// (cmd::EditDesignerSettings::readTemplate: the template container, then the sheet body, then the
// removal of what the project cannot hold). The first input byte picks the form: below 0x80 the rest
// is a sheet body, put into a sound template container first (reaches deep into the sheet reader);
// otherwise the rest is the container file itself. Bit 6 of the byte reads for a complex project.
// Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=io/tests/fuzz/lsan.supp sheet_template_fuzz -max_total_time=300 -rss_limit_mb=1024
//   corpus/
// Seeds: template files (.ytm) with a leading 0x80, or sheet bodies with a leading 0x00.
#include "core/model/tests/fuzz/fuzzsetup.h"

#include "command/cmd/designer/editdesignersettings.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include <QFile>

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
    std::shared_ptr<Project> project;
    if (data[0] & 0x40)
        project = std::make_shared<ComplexProject>();
    else
        project = std::make_shared<SwitchboardProject>(true);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QString path = fuzzsetup::scratchFolder() + QStringLiteral("/input.ytm");
    QFile::remove(path);
    try {
        if (data[0] < 0x80) {
            auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
            if (file->write(path, bytes, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0)
                return 0;
        } else {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return 0;
            file.write(bytes);
        }
        if (auto sheet = cmd::EditDesignerSettings::readTemplate(path, project.get()))
            sheet->getPagesCount();
    } catch (const BaseException&) {
    }
    return 0;
}
