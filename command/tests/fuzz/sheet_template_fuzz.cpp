// libFuzzer target of the sheet-template read that the sheet settings command runs
// (cmd::EditDesignerSettings::readTemplate: the template container, then the sheet body, then the
// removal of what the project cannot hold). The first input byte picks the form: below 0x80 the rest
// is a sheet body, put into a sound template container first (reaches deep into the sheet reader);
// otherwise the rest is the container file itself. Bit 6 of the byte reads for a complex project.
// Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp sheet_template_fuzz -max_total_time=300
//   -rss_limit_mb=1024 corpus/
// Seeds: template files (.ytm) with a leading 0x80, or sheet bodies with a leading 0x00. With
// SHEET_TEMPLATE_FUZZ_SEEDS naming a folder, the target first writes two such seeds there (a sheet of two
// pages with texts, as a body and as a real template container), so that folder can be the corpus:
//   SHEET_TEMPLATE_FUZZ_SEEDS=corpus sheet_template_fuzz -max_total_time=300 corpus/
#include "testsupport/fuzzsetup.h"

#include "command/cmd/designer/editdesignersettings.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QVector2D>

#include <cstdint>

namespace {

bool writeSeed(const QString& path, char form, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(QByteArray(1, form) + bytes) == bytes.size() + 1;
}

/// The two seeds of the corpus: a sheet of two pages with texts, as a body and as a template file.
void writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    SwitchboardProject project(true);
    Sheet model(&project, 3);
    model.addNewPage(true);
    for (int i = 0; i < 6; ++i) {
        auto words = std::make_shared<TextSheet>(QStringLiteral("label %1").arg(i), QFont(QStringLiteral("Arial"), 10),
                                                 QColor(Qt::blue));
        words->translate(QVector2D(30.0f * i, 50.0f * i), false);
        model.addComponent(words);
    }
    model.setType(1);
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        model.serialize(out);
    }
    const QString templatePath = fuzzsetup::scratchFolder() + QStringLiteral("/seed.ytm");
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    QFile container(templatePath);
    const bool written = file->write(templatePath, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) == 0 &&
                         container.open(QIODevice::ReadOnly);
    if (!writeSeed(folder + QStringLiteral("/body-seed"), char(0x00), body) || !written ||
        !writeSeed(folder + QStringLiteral("/template-seed"), char(0x80), container.readAll()))
        qFatal("sheet_template_fuzz: cannot write the seeds into %s", qPrintable(folder));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const int result = fuzzsetup::initialize(argc, argv, true);
    Sheet::calibrationMultiplier = 3.7792895f;
    const QString seeds = qEnvironmentVariable("SHEET_TEMPLATE_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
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
