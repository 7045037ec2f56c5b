// libFuzzer target of the template-name reading of the sheet settings page: the template container read,
// then the head and the name of the stored sheet (SheetTemplateName::takeTemplateName). The first input
// byte picks the form: below 0x80 the rest is a sheet body, put into a sound template container first
// (reaches the name reading itself); otherwise the rest is the container file. Build with clang and
// -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp sheet_template_name_fuzz -max_total_time=300 corpus/
// With SHEET_TEMPLATE_NAME_FUZZ_SEEDS naming a folder, the target first writes two seeds there (a named
// sheet as a body and as a real template container), so that folder can be the corpus.
#include "testsupport/fuzzsetup.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/toolbox/component/sheettemplatename.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <cstdint>

namespace {

bool writeSeed(const QString& path, char form, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(QByteArray(1, form) + bytes) == bytes.size() + 1;
}

void writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    Sheet model(nullptr, 8);
    model.setSheetName(QStringLiteral("Frame A3"));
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
        qFatal("sheet_template_name_fuzz: cannot write the seeds into %s", qPrintable(folder));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const int result = fuzzsetup::initialize(argc, argv, true);
    Sheet::calibrationMultiplier = 3.7792895f;
    const QString seeds = qEnvironmentVariable("SHEET_TEMPLATE_NAME_FUZZ_SEEDS");
    if (!seeds.isEmpty())
        writeSeeds(seeds);
    return result;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QString path = fuzzsetup::scratchFolder() + QStringLiteral("/input.ytm");
    QFile::remove(path);
    if (data[0] < 0x80) {
        auto writer = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        if (writer->write(path, bytes, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0)
            return 0;
    } else {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(bytes);
    }
    auto reader = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    reader->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    try {
        QString name;
        if (SheetTemplateName::takeTemplateName(*reader, name) && name.size() > SheetTemplateName::MAX_NAME_LENGTH)
            __builtin_trap(); // a name past the ceiling must have been refused
    } catch (const BaseException&) {
    }
    reader->close();
    return 0;
}
