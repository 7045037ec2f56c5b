// The main window: the batch DXF export of the program entry, and the bounded waits it shares with the
// preview.
//
// The export runs inside the hidden window: each file is read and its library compositions loaded as
// the user's open does, but the project gets no tab (whose 3D view would need a display), so that the
// export runs on a machine without one. The export waits for the loads, then writes every sheet beside
// the project file. A file is matched to the project it opened by its path, never taken as "the newest
// project", so that a file that opened nothing cannot have another project exported under its name.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/cupdate.h"
#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/projectgui.h"
#include "io/exportmetadata.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

#include <iterator>

namespace {

const QString REPORT_NAME = QStringLiteral("dxfExportReport.txt");

/// The causes the report lists its lines under, in the report's order, with their headings.
enum ReportCause { MISSING_LIBRARY_COMPOSITIONS, DAMAGED_FILE, SHEET_NOT_REFRESHED, NOT_EXPORTED };
const char* const REPORT_HEADINGS[] = {
    "Wykryto problemy w projektach (brak kompozycji bibliotecznej):",
    "Wykryto uszkodzone dane w projektach (pominięte lub niepełne kompozycje):",
    "Arkusze, których nie udało się odświeżyć (zapisane bez odświeżenia):",
    "Projekty i arkusze, których nie wyeksportowano:",
};
/// How long the export lets the work queued by a load run before it writes the sheets.
constexpr int SETTLE_LIMIT_MS = 2000;
/// The interval at which the bounded waits look at their condition besides the signals that end them.
constexpr int POLL_MS = 50;

/// The open project whose file is the path, among the projects not in before.
ProjectPtr projectOfPath(const QList<ProjectPtr>& open, const QList<ProjectPtr>& before, const QString& path)
{
    const QFileInfo wanted(path);
    for (const ProjectPtr& project : open)
        if (project && !before.contains(project) && QFileInfo(project->getFilePath()) == wanted)
            return project;
    return ProjectPtr();
}

} // namespace

QString MainFrame::batchDxfPath(const QString& projectPath, int index)
{
    const QFileInfo project(projectPath);
    const QString number = index > 0 ? QString::number(index) : QString();
    return project.absoluteDir().filePath(project.completeBaseName() + number + QStringLiteral(".dxf"));
}

bool MainFrame::waitForProjectTab(const ProjectPtr& project, int limitMs)
{
    return waitForProject(
        project, limitMs, [project] { return project->getGUI() != nullptr; }, true);
}

bool MainFrame::waitForProject(const ProjectPtr& project, int limitMs, const std::function<bool()>& ready,
                               bool onLoadEnds)
{
    const auto done = [this, project, &ready] {
        return !project || ready() || !projectManager || !projectManager->getAllProjects().contains(project);
    };
    if (!done()) {
        QEventLoop loop;
        const auto check = [&loop, &done] {
            if (done())
                loop.quit();
        };
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, check);
        connect(this, &MainFrame::signalProjectIsReady, &loop, check);
        // The window's own handler of the load's end runs first (it was connected earlier); a load whose
        // end made no tab (the project was dropped) ends the wait as well.
        if (onLoadEnds && compositionLoadingManager)
            connect(compositionLoadingManager, &CompositionLoadingManager::signalfinishedProjectCompositionLoad, &loop,
                    [&loop, check](QList<CompositionPtr>, ProjectPtr, bool) { QTimer::singleShot(0, &loop, check); });
        deadline.start(qMax(0, limitMs));
        poll.start(POLL_MS);
        loop.exec();
        if (!done())
            ZOK_LOG(EMessage::WARN, QString::fromUtf8("Przekroczono czas oczekiwania na wczytanie projektu (%1 ms): %2")
                                        .arg(limitMs)
                                        .arg(project->getFilePath()));
    }
    return project && ready();
}

bool MainFrame::waitUntil(const std::function<bool()>& done, int limitMs)
{
    if (!done()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [&loop, &done] {
            if (done())
                loop.quit();
        });
        deadline.start(qMax(0, limitMs));
        poll.start(POLL_MS);
        loop.exec();
    }
    return done();
}

void MainFrame::waitForCommandsToSettle(int limitMs)
{
    QCoreApplication::processEvents();
    waitUntil(
        [this] {
            return !commandManager || (commandManager->queueEmpty() && commandManager->runningCount() == 0 &&
                                       commandManager->waitingCount() == 0);
        },
        limitMs);
    QCoreApplication::processEvents();
}

bool MainFrame::waitForBatchProject(const ProjectPtr& project, int limitMs)
{
    return waitForProject(
        project, limitMs, [this, project] { return batchLoadedProjects.contains(project.get()); }, false);
}

QStringList MainFrame::exportToDxf(QStringList paths)
{
    QStringList problems;
    if (paths.isEmpty())
        return problems;
    batchMode = true;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Export to dxf files: %1").arg(paths.join(QStringLiteral(", "))));

    ExportMetadata metadata;
    metadata.creator = QStringLiteral("Korvan Panel Studio 2");
    metadata.producer = QStringLiteral("ZOK2 + QT4");
    metadata.keywords = QStringLiteral("Korvan, Korvan Panel Studio, Rozdzielnice, Obudowy, ZOK2");

    // Every path is made absolute against the folder the program started in, and the report gets the
    // absolute path of the first file's folder: the process's current folder is never changed.
    for (QString& path : paths)
        path = QFileInfo(path).absoluteFilePath();

    // The report lists problems only, each under the heading of its cause: a heading goes in with the
    // first problem of its cause, and a run without any leaves the report empty. It is written whole
    // after each project, so that a run cut short leaves what it found.
    QFile report(QFileInfo(paths.first()).absoluteDir().filePath(REPORT_NAME));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nie można utworzyć raportu eksportu: %1 (%2)")
                                    .arg(report.fileName(), report.errorString()));
    QStringList reported[std::size(REPORT_HEADINGS)];
    const auto writeReport = [&report, &reported] {
        if (!report.isOpen() || !report.resize(0) || !report.seek(0))
            return;
        QTextStream out(&report);
        out.setCodec("UTF-8");
        for (std::size_t cause = 0; cause < std::size(REPORT_HEADINGS); ++cause) {
            if (reported[cause].isEmpty())
                continue;
            out << QString::fromUtf8(REPORT_HEADINGS[cause]) << '\n';
            for (const QString& line : qAsConst(reported[cause]))
                out << line << '\n';
        }
        out.flush();
    };
    const auto note = [&reported, &problems](ReportCause cause, const QString& line, const QString& told) {
        ZOK_LOG(EMessage::WARN, line);
        reported[cause] << line;
        problems << told;
    };
    const auto fail = [&note](const QString& line, const QString& told) { note(NOT_EXPORTED, line, told); };
    // A library that did not load costs the parts it holds: the export goes on with the others, and
    // says so, since its drawings lack those parts.
    if (!libraryLoadProblems.isEmpty())
        problems
            << QStringLiteral("the libraries did not load: %1")
                   .arg(libraryLoadProblems.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral("; ")));

    // The project of the previous file stays open until the next file's project stands, so that the
    // libraries it loaded are still at hand.
    ProjectPtr previous;
    const auto closeProjectOf = [this](const ProjectPtr& project) {
        if (!project)
            return;
        if (auto* tab = qobject_cast<ProjectGUI*>(project->getGUI())) {
            const int index = ui->mainTabs->indexOf(tab);
            if (index >= 0) {
                mainTabs_tabClosed(index, false);
                return;
            }
        }
        if (projectManager && projectManager->getAllProjects().contains(project))
            removeProject(project);
    };

    for (const QString& path : qAsConst(paths)) {
        // A file that cannot be a project is listed before the open would ask about it.
        const QFileInfo info(path);
        const int type = ZOKFile::getProjectType(path);
        if (!info.isFile() || !info.isReadable() ||
            (type != ZOKFile::ProjectFile && type != ZOKFile::ComplexProjectFile)) {
            fail(QString::fromUtf8("Nie wczytano projektu: %1").arg(path),
                 QStringLiteral("%1: not a readable project file").arg(path));
            continue;
        }
        const QList<ProjectPtr> before = projectManager ? projectManager->getAllProjects() : QList<ProjectPtr>();
        // No check for an open copy: its question would stop a run that nobody watches; a second copy
        // is matched as a project of its own. The user's list of last projects is left alone. The read
        // runs on a task of its own, so that one that never ends costs this file only.
        const int readsBefore = projectReadsEnded;
        open(path, false, false, false, false);
        if (!waitUntil([this, readsBefore] { return projectReadsEnded > readsBefore; }, readWaitLimitMs)) {
            fail(QString::fromUtf8("Odczyt projektu nie zakończył się w czasie: %1").arg(path),
                 QStringLiteral("%1: the read did not end within %2 s").arg(path).arg(readWaitLimitMs / 1000));
            continue;
        }
        ProjectPtr project =
            projectManager ? projectOfPath(projectManager->getAllProjects(), before, path) : ProjectPtr();
        if (!project) {
            fail(QString::fromUtf8("Nie wczytano projektu: %1").arg(path),
                 QStringLiteral("%1: the project cannot be read").arg(path));
            continue;
        }

        const bool loaded = waitForBatchProject(project, entryWaitLimitMs);
        waitForCommandsToSettle(SETTLE_LIMIT_MS);

        for (const QString& line : batchReport.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            reported[MISSING_LIBRARY_COMPOSITIONS] << line;
        batchReport.clear();
        // What the read of a damaged file left out: the rest of the project is exported.
        for (const ReadDamage& damage : project->getReadDamage())
            note(DAMAGED_FILE, QStringLiteral("%1: %2: %3").arg(path, damage.part, damage.reason),
                 QStringLiteral("%1: composition \"%2\": %3").arg(path, damage.part, damage.reason));

        if (previous && previous != project)
            closeProjectOf(previous);
        previous.reset();

        if (!projectManager || !projectManager->getAllProjects().contains(project)) {
            // The load ended without the project: nothing of it is exported.
            fail(QString::fromUtf8("Nie wczytano projektu: %1").arg(path),
                 QStringLiteral("%1: the project could not be loaded").arg(path));
            continue;
        }
        if (!loaded)
            fail(QString::fromUtf8("Projekt wczytany niecałkowicie (przekroczony czas): %1").arg(path),
                 QStringLiteral("%1: the project's loads did not end in time; exported as far as loaded").arg(path));

        const QList<std::shared_ptr<Sheet>> sheets = *project->getSheets();
        if (sheets.isEmpty()) {
            ZOK_LOG(EMessage::INFO, QString::fromUtf8("Projekt nie zawiera arkusza wydruku: ") + path);
            closeProjectOf(project);
            continue;
        }

        metadata.projectName = project->getProjectName();
        for (int index = 0; index < sheets.size(); ++index) {
            const std::shared_ptr<Sheet>& sheet = sheets.at(index);
            if (!sheet)
                continue;
            // Without a tab the sheet has no scene: a view of it of its own, never shown, places the
            // components on their pages as the sheet's tab would, for the time of the update and the export.
            DesignerSheet view(project, sheet, nullptr, nullptr);
            try {
                auto update = std::make_shared<cmd::CUpdate>(sheet, &view, QList<CompositionPath>(), true);
                update->executeNow();
            } catch (const BaseException& e) {
                // The sheet is written as it was stored; the report and the exit code say so.
                zokLog(EMessage(&e));
                note(SHEET_NOT_REFRESHED, QStringLiteral("%1: %2: %3").arg(path, sheet->getSheetName(), e.getMessage()),
                     QStringLiteral("%1: sheet \"%2\" could not be refreshed and is written as stored: %3")
                         .arg(path, sheet->getSheetName(), e.getMessage()));
            }
            // A view the kernel gave no drawing of (a damaged stored shape, or work it did not finish in
            // time) leaves the sheet without that view's lines: the sheet is written, and said to lack them,
            // once for each cause (views of one composition fail alike).
            // A part on whose shapes earlier bounded kernel work overran is left out of the views that show
            // it: the sheet is written without it, and said to lack it, once per part.
            QStringList failures;
            QStringList leftOut;
            for (const std::shared_ptr<ModelviewProjection>& projection : sheet->getModelviewProjections()) {
                const ModelviewProjectionGraphicsItem* item = projection ? projection->getProjectionItem() : nullptr;
                if (!item)
                    continue;
                if (!item->getFailure().isEmpty() && !failures.contains(item->getFailure()))
                    failures << item->getFailure();
                for (const QString& part : item->getLeftOut())
                    if (!leftOut.contains(part))
                        leftOut << part;
            }
            for (const QString& failure : qAsConst(failures))
                note(SHEET_NOT_REFRESHED, QStringLiteral("%1: %2: %3").arg(path, sheet->getSheetName(), failure),
                     QStringLiteral("%1: sheet \"%2\" lacks a view the kernel did not draw: %3")
                         .arg(path, sheet->getSheetName(), failure));
            for (const QString& part : qAsConst(leftOut))
                note(SHEET_NOT_REFRESHED, QStringLiteral("%1: %2: %3").arg(path, sheet->getSheetName(), part),
                     QStringLiteral("%1: sheet \"%2\" lacks a part: %3").arg(path, sheet->getSheetName(), part));
            metadata.title = sheet->getSheetName();
            const QString output = batchDxfPath(path, index);
            if (QFileInfo(output) == QFileInfo(path)) {
                fail(QString::fromUtf8("Nie zapisano pliku DXF: %1").arg(output),
                     QStringLiteral("%1: the DXF file would replace the project file").arg(output));
                continue;
            }
            if (!sheet->exportToDxf(output, metadata))
                fail(QString::fromUtf8("Nie zapisano pliku DXF: %1").arg(output),
                     QStringLiteral("%1: the DXF file cannot be written").arg(output));
        }
        previous = project;
        writeReport();
    }

    writeReport();
    if (report.isOpen())
        report.close();
    return problems;
}
