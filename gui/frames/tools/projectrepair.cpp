#include "gui/frames/tools/projectrepair.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "gui/frames/mainframe/mainframe.h"
#include "library/libraries/librarymanager.h"
#include "system/system.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>

namespace {

const QString progressProblem = QStringLiteral("Problem z otwarciem pliku aktualnego progresu");
/// "url.txt" holds one address; anything longer is not read.
constexpr qint64 URL_FILE_LIMIT = 64 * 1024;

/// The names of the compositions that come from no library.
QStringList anonymousNames(const QList<CompositionPtr>& compositions)
{
    QStringList names;
    for (const CompositionPtr& composition : compositions)
        if (composition && !composition->isFromLibrary())
            names << composition->getCompositionName();
    return names;
}

/// The list of the project's compositions that come from no library, written beside the project when
/// there are any, in UTF-8 (its Polish headings and the names keep their letters).
void writeAnonymousList(const ProjectPtr& project, const QDir& folder)
{
    const QString text = ProjectRepair::anonymousCompositionsReport(*project);
    if (text.isEmpty())
        return;
    QSaveFile file(folder.filePath(QString::fromLatin1(ProjectRepair::ANONYMOUS_FILE)));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        qCritical().noquote() << QStringLiteral("Problem z otwarciem pliku do zapisu listy kompozycji anonimowych");
}

/// Records the subfolder as the last one processed; replaced as a whole, so that an interrupted write
/// leaves the previous name. UTF-8, as the list: a name must read back as it was written, or the next
/// run would never find where to go on.
void writeProgress(const QDir& root, const QString& name)
{
    QSaveFile file(root.filePath(QString::fromLatin1(ProjectRepair::PROGRESS_FILE)));
    if (!file.open(QIODevice::WriteOnly) || file.write(name.toUtf8()) < 0 || !file.commit()) {
        qCritical().noquote() << progressProblem;
        return;
    }
    qDebug().noquote() << QStringLiteral("Zapisano informację o ostatnio przetworzonym projekcie:") << name;
}

} // namespace

QString ProjectRepair::anonymousCompositionsReport(Project& project)
{
    const QStringList lowest = anonymousNames(project.getLowLevelCompositions());
    const QStringList top = anonymousNames(project.getCompositions(true));
    QString text;
    if (!lowest.isEmpty())
        text = QStringLiteral("Lista kompozycji anonimowych najniższego poziomu: \n%1")
                   .arg(lowest.join(QLatin1Char('\n')));
    if (!top.isEmpty())
        text += QStringLiteral("\n\nLista kompozycji anonimowych najwyższego poziomu: \n%1")
                    .arg(top.join(QLatin1Char('\n')));
    return text;
}

QString ProjectRepair::defaultRoot()
{
    return QDir(System::getUserAppDataPath()).filePath(QStringLiteral("downloaded_solutions"));
}

int ProjectRepair::run(MainFrame* mainFrame, ProjectManager* projects, const QString& root, int readyWaitMs)
{
    qDebug().noquote() << QStringLiteral("Naprawa projektów");
    if (!mainFrame || !projects) {
        qCritical().noquote() << QStringLiteral("Naprawa projektów bez okna głównego lub listy projektów");
        return -1;
    }

    // The open of a project ends when the window reports it ready, or when its read failed. Both may be
    // reported before open returns (a project read at once without compositions to load).
    QEventLoop loop;
    ProjectPtr ready;
    bool readFailed = false;
    QObject context;
    QObject::connect(mainFrame, &MainFrame::signalProjectIsReady, &context, [&](ProjectPtr project) {
        ready = project;
        loop.quit();
    });
    QObject::connect(mainFrame, &MainFrame::projectReaded, &context, [&](ProjectPtr project) {
        if (!project) {
            readFailed = true;
            loop.quit();
        }
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);

    const QDir rootDir(root);
    if (!rootDir.exists()) {
        qCritical().noquote() << QStringLiteral("Folder pobranych rozwiązań nie istnieje:") << root;
        return -1;
    }
    QString resume;
    QFile progress(rootDir.filePath(QString::fromLatin1(PROGRESS_FILE)));
    if (progress.exists()) {
        if (progress.open(QIODevice::ReadOnly))
            resume = QString::fromUtf8(progress.read(URL_FILE_LIMIT)).trimmed();
        else
            qCritical().noquote() << progressProblem;
    }

    int processed = 0;
    // Name order: the same order in every run, so that a run resumed by name goes on where the last stopped.
    const QStringList folders = rootDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : folders) {
        if (!resume.isEmpty()) {
            if (name == resume) {
                resume.clear();
                qDebug().noquote() << QStringLiteral("Restart naprawy projektów");
            }
            continue;
        }
        qDebug().noquote() << QStringLiteral("Naprawa projektu: ") + name;
        const QDir folder(rootDir.filePath(name));

        QFile urlFile(folder.filePath(QString::fromLatin1(URL_FILE)));
        if (!urlFile.open(QIODevice::ReadOnly)) {
            qCritical().noquote() << QStringLiteral("Nie można otworzyć pliku:") << urlFile.fileName();
            return -1;
        }
        const QString url = QString::fromUtf8(urlFile.read(URL_FILE_LIMIT)).trimmed();
        urlFile.close();

        ready.reset();
        readFailed = false;
        mainFrame->open(folder.filePath(QString::fromLatin1(PROJECT_FILE)), true, true, true, true, nullptr, QPoint());
        if (!ready && !readFailed) {
            limit.start(readyWaitMs);
            loop.exec();
            limit.stop();
        }

        if (readFailed) {
            qCritical().noquote() << QStringLiteral("Nie można otworzyć projektu, pominięto:") << name;
        } else if (!ready) {
            qCritical().noquote() << QStringLiteral("Projekt nie został otwarty w wyznaczonym czasie:") << name;
            return -1;
        } else {
            const ProjectPtr project = projects->getCurrent() ? projects->getCurrent() : ready;
            QList<std::shared_ptr<Sheet>>* sheets = project->getSheets();
            if (!sheets || sheets->isEmpty() || !sheets->first()) {
                qWarning().noquote() << QStringLiteral("Projekt bez arkuszy, pominięto:") << name;
            } else {
                sheets->first()->setPublished(true, url);
                mainFrame->slotUpdatePublishedProject_QA();

                project->setFilePath(folder.filePath(QString::fromLatin1(REPAIRED_FILE)));
                if (!mainFrame->saveProjectAndWaitForFinished(project)) {
                    qCritical().noquote() << QStringLiteral("Nie można zapisać projektu:") << project->getFilePath();
                    mainFrame->closeProject(true);
                    return -1;
                }
                writeAnonymousList(project, folder);
            }

            mainFrame->closeProject(true);
            if (projects->getAllProjects().contains(project)) {
                qCritical().noquote() << QStringLiteral("Nie można zamknąć projektu:") << name;
                return -1;
            }
            if (LibraryManager* libraries = mainFrame->getLibraryManager())
                libraries->clearLoadedCompositions();
        }

        writeProgress(rootDir, name);
        if (++processed >= BATCH_SIZE)
            return -1;
    }
    qDebug().noquote() << QStringLiteral("Zakończono aktualizację projektów");
    return 0;
}
