// Opening the sheet settings page with 50 templates of 1 MB in the user template folder: the time until
// the page stands (it shows while the names are still being read) and until every template name has
// arrived from the file manager's worker, against reading the same files with the container reader alone
// in the calling thread.
#include "bench/benchwidgetmain.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csheetsettings.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"

#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int TEMPLATES = 50;
constexpr int PAYLOAD = 1024 * 1024;

/// The user template folder with the templates: each a named sheet whose body runs on for 1 MB of
/// incompressible bytes, so that every file is 1 MB on disk.
class BenchTemplates
{
public:
    static BenchTemplates& instance()
    {
        static BenchTemplates templates;
        return templates;
    }

    QStringList paths;

private:
    BenchTemplates()
    {
        Sheet::calibrationMultiplier = 3.7792895f;
        QDir().mkpath(dir.filePath(QStringLiteral("system")));
        QDir().mkpath(dir.filePath(QStringLiteral("user")));
        Settings::getInstance()->setValue(QStringLiteral("Sheet.Default template directory"),
                                          dir.filePath(QStringLiteral("system")));
        Settings::getInstance()->setValue(QStringLiteral("Sheet.Default template user directory"),
                                          dir.filePath(QStringLiteral("user")));
        QRandomGenerator random(50);
        for (int i = 0; i < TEMPLATES; ++i) {
            Sheet sheet(nullptr, 0);
            sheet.setSheetName(QStringLiteral("Template sheet %1").arg(i));
            sheet.setType(1);
            QByteArray body;
            {
                QDataStream out(&body, QIODevice::WriteOnly);
                out.setVersion(QDataStream::Qt_4_6);
                sheet.serialize(out);
            }
            QByteArray payload(PAYLOAD, Qt::Uninitialized);
            random.fillRange(reinterpret_cast<quint32*>(payload.data()), PAYLOAD / 4);
            const QString path = dir.filePath(QStringLiteral("user/template %1.ytm").arg(i, 2, 10, QLatin1Char('0')));
            auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
            file->write(path, body + payload, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
            paths << path;
        }
    }

    QTemporaryDir dir;
};

/// Waits for the page's last template name.
void waitForNames(CSheetSettings& page)
{
    if (page.getPendingTemplateReads() == 0)
        return;
    QEventLoop loop;
    QObject::connect(&page, &CSheetSettings::signalTemplateNamesRead, &loop, &QEventLoop::quit);
    loop.exec();
}

void BM_SheetSettingsPageStands(benchmark::State& state)
{
    BenchTemplates::instance();
    int pending = 0;
    for (auto _ : state) {
        auto page = std::make_unique<CSheetSettings>(nullptr);
        benchmark::DoNotOptimize(page->getTemplateList()->getComboBox()->count());
        state.PauseTiming();
        // Reads still out when the page stands: the page did not wait for them.
        pending += page->getPendingTemplateReads();
        waitForNames(*page);
        page.reset();
        state.ResumeTiming();
    }
    state.counters["templates"] = TEMPLATES;
    state.counters["reads_out_at_stand"] = benchmark::Counter(pending, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SheetSettingsPageStands)->Unit(benchmark::kMillisecond);

void BM_SheetSettingsAllNamesArrived(benchmark::State& state)
{
    BenchTemplates::instance();
    for (auto _ : state) {
        CSheetSettings page(nullptr);
        waitForNames(page);
        state.PauseTiming();
        // Items 0 and 1 are "<current>" and "<empty>"; the templates follow in file order.
        if (page.getTemplateList()->getComboBox()->itemText(2 + TEMPLATES - 1) !=
            QStringLiteral("Template sheet %1").arg(TEMPLATES - 1))
            state.SkipWithError("the last template name has not arrived");
        state.ResumeTiming();
    }
    state.counters["templates"] = TEMPLATES;
}
BENCHMARK(BM_SheetSettingsAllNamesArrived)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ContainerReaderAlone(benchmark::State& state)
{
    const QStringList& paths = BenchTemplates::instance().paths;
    for (auto _ : state) {
        for (const QString& path : paths) {
            auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
            file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
            benchmark::DoNotOptimize(file->getStatus());
            file->close();
        }
    }
    state.counters["templates"] = TEMPLATES;
}
BENCHMARK(BM_ContainerReaderAlone)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
