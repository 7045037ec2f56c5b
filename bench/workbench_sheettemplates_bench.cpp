// The new-sheet template dialog over 100 templates, each a sheet with a title block of 40 texts: the
// dialog built and every name shown, and the naming step alone on the same data, once with the whole
// stored sheet read (what the dialog does) and once with only the head and the name read.

#include "gui/frames/sheettemplatedialog.h"

#include "benchwidgetmain.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/toolbox/component/sheettemplatename.h"
#include "io/files/basefile.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFont>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int TEMPLATES = 100;
constexpr int TEXTS = 40;

/// The template folders with TEMPLATES templates in the user folder, and the data each one hands to
/// its reader.
struct Folders
{
    // Builds everything in one pass: folders, settings, then each template written to disk and
    // read back through ZOKFile, so the naming benchmarks get bytes that have gone through the
    // real file format. The system folder stays empty; all templates go into the user folder.
    Folders()
    {
        QDir(root.path()).mkpath(QStringLiteral("system"));
        QDir(root.path()).mkpath(QStringLiteral("user"));
        Settings::getInstance()->setValue(QStringLiteral("Sheet.Default template directory"),
                                          root.filePath(QStringLiteral("system")));
        Settings::getInstance()->setValue(QStringLiteral("Sheet.Default template user directory"),
                                          root.filePath(QStringLiteral("user")));
        for (int i = 0; i < TEMPLATES; ++i) {
            auto sheet = std::make_shared<Sheet>(nullptr, i % 5);
            sheet->setSheetName(QStringLiteral("Template %1").arg(i));
            sheet->setType(1);
            for (int t = 0; t < TEXTS; ++t)
                sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Title block field %1").arg(t),
                                                                QFont(QStringLiteral("Arial"), 10), QColor(Qt::black)));
            // The number is padded to three digits, so i = 7 gives user/t007.ytm.
            const QString path = root.filePath(QStringLiteral("user/t%1.ytm").arg(i, 3, 10, QLatin1Char('0')));
            auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
            // Synchronous because the same path is read back right below, which needs the finished
            // file.
            file->write(path, std::shared_ptr<Serializable>(sheet), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);

            auto read = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
            read->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
            // The stream is owned here and may be null. A null one adds an empty array, which
            // keeps data at one entry per template, with entry i belonging to template i.
            std::unique_ptr<QDataStream> stream(read->getDataStreamToRead());
            data.append(stream ? stream->device()->readAll() : QByteArray());
            // Overwritten on each pass; one value serves all entries because the same code writes
            // every file in this run.
            version = read->getFileFormatVersion();
        }
    }

    // Deletes the folder when destroyed, so it has to live as long as a dialog may read from it.
    QTemporaryDir root;
    QList<QByteArray> data;
    int version = 0;
};

Folders& folders()
{
    // Built on the first call and kept until the program exits, so the benchmarks share one set of
    // files.
    static Folders made;
    return made;
}

void BM_DialogShowsEveryName(benchmark::State& state)
{
    // Called for its side effects: the settings and files must be in place before the first
    // dialog, and their cost stays outside the timed loop.
    folders();
    for (auto _ : state) {
        SheetTemplateDialog dialog;
        // The count is polled while events are processed, for at most 10 ms a call, so the time
        // covers the reads as well as the dialog's construction and destruction.
        while (dialog.getPendingReads() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    state.counters["templates"] = TEMPLATES;
}
BENCHMARK(BM_DialogShowsEveryName)->Unit(benchmark::kMillisecond);

void BM_NamesFromWholeSheets(benchmark::State& state)
{
    const Folders& made = folders();
    for (auto _ : state) {
        for (const QByteArray& bytes : made.data) {
            QDataStream in(bytes);
            in.setVersion(QDataStream::Qt_4_6);
            // Declared before the sheet, which gets only a raw pointer to it, so that the project
            // is destroyed after the sheet.
            auto project = std::make_shared<SwitchboardProject>(true);
            Sheet sheet;
            sheet.setParentProject(project.get());
            // Registration is keyed by the stream's device, which dies with the stream at the end
            // of each pass, so it must be undone before then.
            Serializable::observerRegister(in.device());
            sheet.deserialize(in, made.version);
            Serializable::observerUnregister(in.device());
            benchmark::DoNotOptimize(sheet.getSheetName());
        }
    }
    // Size of the first template only; value(0) gives an empty array, hence 0, if the list is
    // empty.
    state.counters["bytes per template"] = made.data.value(0).size();
}
BENCHMARK(BM_NamesFromWholeSheets)->Unit(benchmark::kMillisecond);

void BM_NamesFromHeadsOnly(benchmark::State& state)
{
    const Folders& made = folders();
    for (auto _ : state) {
        for (const QByteArray& bytes : made.data) {
            QDataStream in(bytes);
            in.setVersion(QDataStream::Qt_4_6);
            // Takes the same bytes, stream version and file version as the whole-sheet run, but
            // needs no project, sheet or observer registration here.
            benchmark::DoNotOptimize(SheetTemplateName::readSheetName(in, made.version));
        }
    }
}
BENCHMARK(BM_NamesFromHeadsOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
