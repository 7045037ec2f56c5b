// The main window: opening a project and the ends of its reads and loads.
//
// An open runs in three stages: open checks the request and starts a read task, which also builds a
// switchboard project from the body on its own thread; slotFinishedReadProject takes the project read (a
// complex one is built there); openProject hands its compositions to the loading manager, whose
// answer reaches slotFinishedProjectCompositionLoad, which makes the tab. The stages are joined only by
// queued signals, so anything they share (the target designer, the project) may be gone when the next
// stage runs: each stage looks again before it uses it.

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/mainframe/refreshblock.h"

#include "ui_mainframe.h"

#include "command/cmd/composition/resizecomposition.h"
#include "command/cmd/composition/updatecompositionholes.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/projectreader.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer3d.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/teststall.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/information/information.h"
#include "gui/widgets/statustip.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userfolders.h"
#include "system/userinfo.h"

#include <QAction>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

namespace {

const QString PROJECT_DIR_KEY = QStringLiteral("SETTING_PROJECT_DIR");
const QString WORK_WITH_3D_KEY = QStringLiteral("Project/Work with 3D view");

// Entries of the read task's context.
constexpr int TARGET_ENTRY = 2;
const QString TARGET_FLAG = QStringLiteral("target");
const QString READ_ENDED_FLAG = QStringLiteral("readEnded");
const QString ADD_TO_LAST_OPENED_FLAG = QStringLiteral("addToLastOpened");
const QString POS_X = QStringLiteral("posx");
const QString POS_Y = QStringLiteral("posy");
constexpr int OUTCOME_ENTRY = 3;

/// The largest difference between a stored and a library dimension that is still taken as the same.
constexpr double DIMENSION_TOLERANCE = 0.05;

/// A widget kept in the read task: held weakly, so that a page or designer closed during the read is
/// seen as gone when the read ends.
template <typename T> void storeGuarded(ZOKFile& file, int key, T* widget)
{
    file.setDataSharedPtr(key, std::make_shared<QPointer<T>>(widget));
}

template <typename T> T* loadGuarded(const ZOKFile& file, int key)
{
    const auto guard = std::static_pointer_cast<QPointer<T>>(file.getDataSharedPtr(key));
    return guard ? guard->data() : nullptr;
}

/// Whether the stored dimension of an axis has to be brought back after the library load gave the
/// library one. The difference is formed in single precision, as the dimensions are stored.
bool axisDiffers(bool mutableAxis, float stored, float library)
{
    if (!mutableAxis || !(stored > 0.0f))
        return false;
    const float difference = stored - library;
    return std::fabs(double(difference)) > DIMENSION_TOLERANCE;
}

/// The project reads of a window whose tasks still run: when the window goes, its reads are asked to
/// stop and waited for, so that no build outlives the window (nor the program, whose end follows).
class ProjectReads : public QObject
{
public:
    explicit ProjectReads(QObject* window) : QObject(window) { setObjectName(QStringLiteral("projectReads")); }
    ~ProjectReads() override
    {
        for (const std::weak_ptr<BaseFile>& entry : qAsConst(reads)) {
            const std::shared_ptr<BaseFile> read = entry.lock();
            if (!read || read->isFinished())
                continue;
            QObject::disconnect(read.get(), &BaseFile::completed, parent(), nullptr);
            read->cancel();
            // Serves the parts of the build that run on the user-interface thread meanwhile.
            read->wait();
        }
    }

    static ProjectReads* of(QObject* window)
    {
        auto* reads = window->findChild<ProjectReads*>(QStringLiteral("projectReads"), Qt::FindDirectChildrenOnly);
        return reads ? reads : new ProjectReads(window);
    }

    void add(const std::shared_ptr<BaseFile>& read)
    {
        reads.erase(std::remove_if(reads.begin(), reads.end(),
                                   [](const std::weak_ptr<BaseFile>& entry) { return entry.expired(); }),
                    reads.end());
        reads.push_back(read);
    }

private:
    std::vector<std::weak_ptr<BaseFile>> reads;
};

/// Test builds only: with ZOK2_TEST_STALL_PROJECT_READ naming a file, a project read creates that file
/// and then never ends, as a read stuck in the modelling kernel does, so that the tests can show what
/// the program does about such a read. The program a user runs is built without it.
BaseFile::Callback stalledForTest(BaseFile::Callback build)
{
#ifdef ZOK2_TEST_HOOKS
    const QByteArray marker = qgetenv("ZOK2_TEST_STALL_PROJECT_READ");
    if (!marker.isEmpty())
        return [marker](std::shared_ptr<BaseFile>) { TestStall::holdForGood(marker); };
#endif
    return build;
}

} // namespace

// ------------------------------------------------------------------------------------------ stage 1

void MainFrame::lastOpenedProjectClicked()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    open(action->data().toString(), false, true, true, true);
}

void MainFrame::open()
{
    open(QString());
}

void MainFrame::open(QString path, bool readAtOnce, bool rememberFolder, bool checkAlreadyOpen, bool addToLastOpened,
                     Designer* designer, QPoint dropPoint)
{
    // A project reads the libraries from its first step on.
    ensureLibrariesLoaded();
    newActionStart(false);
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening project (%1)").arg(path));

    if (path.isEmpty()) {
        const QString filter = designer
                                   ? tr("ZOK Project files (*%1)").arg(ZOKFile::getProjectExtension())
                                   : tr("ZOK Project files (*%1 *%2)")
                                         .arg(ZOKFile::getProjectExtension(), ZOKFile::getComplexProjectExtension());
        path = QFileDialog::getOpenFileName(
            this, tr("Open project ..."),
            UserFolders::startFolder(Settings::getInstance()->getValue(PROJECT_DIR_KEY).toString()), filter);
        if (path.isEmpty())
            return;
    }

    const int fileType = ZOKFile::getProjectType(path);
    if (fileType != ZOKFile::ProjectFile && fileType != ZOKFile::ComplexProjectFile) {
        if (statusTip)
            statusTip->showMessageError(tr("Unknown project file extension!"), QString(), QString());
        if (welcomeWidget)
            welcomeWidget->openingDone();
        return;
    }

    if (!canOpenFile(path)) {
        if (welcomeWidget)
            welcomeWidget->openingDone();
        return;
    }

    if (rememberFolder)
        Settings::getInstance()->setValue(PROJECT_DIR_KEY, QFileInfo(path).absolutePath());

    if (checkAlreadyOpen && projectManager) {
        if (const ProjectPtr openProject = projectManager->getProject(path)) {
            const int index = ui->mainTabs->indexOf(openProject->getGUI());
            auto showOpen = [this, index] {
                if (index >= 0)
                    ui->mainTabs->setCurrentIndex(index);
                setCurrentDockWidget(ui->projectPanel);
            };
            if (!openProject->isChangedAny()) {
                showOpen();
                addToLastOpenedList(path);
                if (welcomeWidget)
                    welcomeWidget->openingDone();
                return;
            }
            const auto answer = QMessageBox::question(
                this, tr("Open project ..."),
                tr("Project is already opened. Do you want to reload it (it will cause data loss on unsaved changes)"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes) {
                showOpen();
                if (welcomeWidget)
                    welcomeWidget->openingDone();
                return;
            }
            // The question ran an event loop: look for the tab again.
            const int current = ui->mainTabs->indexOf(openProject->getGUI());
            if (current >= 0)
                mainTabs_tabClosed(current, false);
        }
    }

    auto file = std::make_shared<ZOKFile>(static_cast<ZOKFile::Type>(fileType));
    // The list of last projects takes the file once it has been read: a file that fails stays out of it,
    // or it would be offered (and read) again at every start.
    file->setDataFlag(ADD_TO_LAST_OPENED_FLAG, addToLastOpened);
    if (designer) {
        storeGuarded(*file, TARGET_ENTRY, designer);
        file->setDataFlag(TARGET_FLAG, true);
        file->setDataInt(POS_X, dropPoint.x());
        file->setDataInt(POS_Y, dropPoint.y());
    }
    // A switchboard project is built from the body by the read task itself, as its last step (in the
    // task's thread, or here for a read at once): the same build either way.
    BaseFile::Callback build;
    if (fileType == ZOKFile::ProjectFile) {
        auto outcome = std::make_shared<ProjectReader::Outcome>();
        outcome->project =
            ProjectReader::blankProject(fileType, Settings::getInstance()->getValue(WORK_WITH_3D_KEY).toBool());
        file->setDataSharedPtr(OUTCOME_ENTRY, outcome);
        build = stalledForTest(ProjectReader::buildStep(outcome));
    }
    if (taskManager)
        taskManager->addTask(file.get());

    if (readAtOnce) {
        file->read(path, build, BaseFile::OPTION_SYNCHRONOUS);
        slotFinishedReadProject(file);
        return;
    }
    // While the project reads, the kernel's font database for its view is made off this thread.
    Designer3D::prepareFontDatabase();
    connect(file.get(), &BaseFile::completed, this, &MainFrame::slotFinishedReadProject);
    ProjectReads::of(this)->add(file);
    if (file->read(path, build, 0) != 0 && !file->getDataFlag(READ_ENDED_FLAG, false)) {
        // A task whose set-up failed before it could report back: its end is taken here.
        file->setFilename(path);
        slotFinishedReadProject(file);
    }
}

void MainFrame::openProjects(QStringList paths)
{
    if (paths.isEmpty())
        return;
    restoreAndActivate();
    for (const QString& path : qAsConst(paths))
        open(path, false, true, true, true);
}

void MainFrame::openCompositionsToNewProject(QStringList paths)
{
    if (paths.isEmpty())
        return;
    ensureLibrariesLoaded();
    restoreAndActivate();
    createNewProject(Project::SWITCHBOARD_PROJECT);
    for (const QString& path : qAsConst(paths))
        projectOpenComposition(path, nullptr);
}

void MainFrame::restoreAndActivate()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (!isVisible())
        show();
}

// ------------------------------------------------------------------------------------------ stage 2

void MainFrame::slotFinishedReadProject(std::shared_ptr<BaseFile> baseFile)
{
    const auto file = std::dynamic_pointer_cast<ZOKFile>(baseFile);
    if (!file) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Odczyt projektu bez pliku ZOK"));
        return;
    }

    // Each read ends once, however its end arrives (a refused set-up reports at once, before read returns).
    if (file->getDataFlag(READ_ENDED_FLAG, false))
        return;
    file->setDataFlag(READ_ENDED_FLAG, true);
    // However the read ends below, an opening the welcome page waits for is over.
    const auto readEnded = qScopeGuard([this] {
        ++projectReadsEnded;
        if (welcomeWidget)
            welcomeWidget->openingDone();
    });
    const bool addToLastOpened = file->getDataFlag(ADD_TO_LAST_OPENED_FLAG, false);

    const bool forTarget = file->getDataFlag(TARGET_FLAG, false);
    Designer* target = forTarget ? loadGuarded<Designer>(*file, TARGET_ENTRY) : nullptr;
    if (forTarget && !target) {
        // The designer the project was read for has closed with its tab: nobody waits for it.
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Projektant docelowy zamknięty, odczyt pominięty (%1)").arg(file->getFilename()));
        return;
    }

    if (!(file->getStatus() & BaseFile::STATUS_COMPLETE)) {
        if (addToLastOpened)
            removeFromLastOpenedList(file->getFilename());
        showFileOpenInformation(tr("Open project ..."), file);
        emit projectReaded(ProjectPtr());
        return;
    }
    const auto outcome = std::static_pointer_cast<ProjectReader::Outcome>(file->getDataSharedPtr(OUTCOME_ENTRY));
    if (outcome && outcome->built.load(std::memory_order_acquire) && outcome->cancelled) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Odczyt projektu przerwany (%1)").arg(file->getFilename()));
        emit projectReaded(ProjectPtr());
        return;
    }

    const ProjectPtr project = buildReadProject(file);
    if (!project) {
        if (addToLastOpened)
            removeFromLastOpenedList(file->getFilename());
        abandonOpen();
        return;
    }
    project->setFilePath(file->getFilename());
    if (addToLastOpened)
        addToLastOpenedList(file->getFilename());
    // The batch export reports the damage itself, line by line.
    if (!project->getReadDamage().isEmpty() && !batchMode)
        tellReadDamage(file->getFilename(), project->getReadDamage());

    if (forTarget) {
        // The boxes of the read ran an event loop: the designer may have gone meanwhile.
        target = loadGuarded<Designer>(*file, TARGET_ENTRY);
        if (!target) {
            ZOK_LOG(EMessage::INFO,
                    QStringLiteral("Projektant docelowy zamknięty, odczyt pominięty (%1)").arg(file->getFilename()));
            return;
        }
        const QPoint point(file->getDataInt(POS_X, -1), file->getDataInt(POS_Y, -1));
        if (target->getDesignerType() == Designer::DESIGNER_COMPLEX)
            openProjectToComplex(project, point, target);
        else if (target->getDesignerType() == Designer::DESIGNER_SHEET)
            openProjectToSheet(project, point, target);
    } else if (projectManager) {
        projectManager->addProject(project);
        try {
            openProject(project);
        } catch (const BaseException& e) {
            zokLog(EMessage(&e));
            removeProject(project);
            return;
        }
    }
    emit projectReaded(project);
}

ProjectPtr MainFrame::buildReadProject(const std::shared_ptr<ZOKFile>& file)
{
    const QString path = file->getFilename();
    const QString title = tr("Open project %1").arg(path);
    const QString text = tr("Project can not be opened, try to update the program.");
    try {
        // The read task has built a switchboard project already; a complex one is built here.
        auto outcome = std::static_pointer_cast<ProjectReader::Outcome>(file->getDataSharedPtr(OUTCOME_ENTRY));
        if (!outcome || !outcome->built.load(std::memory_order_acquire)) {
            outcome = std::make_shared<ProjectReader::Outcome>();
            outcome->project = ProjectReader::blankProject(
                file->getFileType(), Settings::getInstance()->getValue(WORK_WITH_3D_KEY).toBool());
            ProjectReader::build(*file, file->getFileFormatVersion(), *outcome, nullptr);
        }
        if (outcome->error)
            throw BaseException(*outcome->error);
        if (outcome->foreignError || !outcome->complete)
            throw std::runtime_error("project build failed");
        const ProjectPtr project = outcome->project;
        const auto& observed = outcome->observed;
        // The batch export takes the question's default answer: nobody is there to give another.
        if (observed.first == Serializable::OBSERVER_NEWER_DATA && !batchMode &&
            UserInfo::questionYES_NO(tr("Loading file"), observed.second, QMessageBox::Yes) == UserInfo::UI_NO)
            return ProjectPtr();
        return project;
    } catch (const BaseException& e) {
        // Only data that a newer program wrote calls for an update; damaged data is told as such.
        const bool damaged =
            e.getType() == BaseException::TYPE_UNREADABLE_DATA && e.getSubcode() == Serializable::SUBCODE_CORRUPT;
        const QString told = damaged ? tr("The file is damaged and the project can not be opened.") : text;
        if (batchMode)
            ZOK_LOG(EMessage::ERR, title + QStringLiteral(": ") + told + QStringLiteral(" ") + e.getMessage());
        else
            QMessageBox::information(this, title, told + QStringLiteral("\n") + e.getMessage(), QMessageBox::Ok);
    } catch (const std::exception&) {
        if (batchMode)
            ZOK_LOG(EMessage::ERR, title + QStringLiteral(": ") + text);
        else
            QMessageBox::information(this, title, text, QMessageBox::Ok);
    }
    return ProjectPtr();
}

void MainFrame::tellReadDamage(const QString& path, const ReadDamageList& damage)
{
    QStringList lines;
    for (const ReadDamage& part : damage)
        lines << tr("%1: %2").arg(part.part, part.reason);
    QMessageBox box(QMessageBox::Warning, tr("Open project %1").arg(path),
                    tr("The file is damaged.") + QStringLiteral("\n") +
                        tr("These parts of the project were left out or could not be read whole; the rest is "
                           "opened:") +
                        QStringLiteral("\n") + lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                        tr("The project counts as changed. Before it is saved over the damaged file, you are "
                           "asked."),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("readDamageBox"));
    box.exec();
}

void MainFrame::abandonOpen()
{
    newActionStart(false);
}

bool MainFrame::openProject(ProjectPtr project)
{
    ensureLibrariesLoaded();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening project"));
    if (!project)
        return false;

    if (project->isSwitchboard()) {
        if (libraryManager) {
            libraryManager->updateCuids(project->getAllCompositions());
            for (const std::shared_ptr<CompositionGroup>& group : project->getCompositionGroups()) {
                group->setFromPrivateLib(libraryManager->isPrivateLibraryUuid(group->getUuid()));
                for (const std::shared_ptr<CompositionGroup>& inner : group->getAllGroups())
                    inner->setFromPrivateLib(libraryManager->isPrivateLibraryUuid(inner->getUuid()));
            }
        }
        _initTaskCompositionLoad();
        auto* switchboard = static_cast<SwitchboardProject*>(project.get());
        compositionLoadingManager->loadComposition(project->getCompositions(true), project, nullptr, LOAD_PROJECT,
                                                   switchboard->isModelview3dVisible(), QPoint(0, 0));
    } else if (project->isComplex()) {
        slotFinishedProjectCompositionLoad(QList<CompositionPtr>(), project, true);
    } else {
        ZOK_THROW(0x80000000, 0x2000000, 0, QStringLiteral("Unknown project type"));
    }
    return true;
}

// ------------------------------------------------------------------------------------------ stage 3

namespace {

/// The time one part of an opened project's scene may take on the user-interface thread.
constexpr int SCENE_PART_MS = 20;
/// The wait before the next part. A part called for at once can run in the same pass of the event loop
/// as the one before it; a timer's wait lets the window's own timers and input in between.
constexpr int SCENE_PART_GAP_MS = 1;

bool hasTabBeingFilled(const ProjectPtr& project)
{
    for (ProjectGUI* tab : ProjectGUI::getProjectGuiList()) {
        if (tab->getProject() == project)
            return true;
    }
    return false;
}

} // namespace

void MainFrame::slotFinishedProjectCompositionLoad(QList<CompositionPtr> compositions, ProjectPtr project, bool status)
{
    Q_UNUSED(compositions)
    // A project closed during its loads (or one that already has its tab, shown or still filling) takes
    // no answer.
    if (!project || !projectManager || !projectManager->getAllProjects().contains(project) || project->getGUI() ||
        hasTabBeingFilled(project) || batchLoadedProjects.contains(project.get()))
        return;

    ProjectGUI* tab = nullptr;
    try {
        finishWireToolForLoadResult();
        projectExpanded.set(project, true);

        if (!status) {
            if (batchMode) {
                batchReport += QStringLiteral("%1\n").arg(project->getFilePath());
            } else {
                const bool goOn =
                    canContinueLoadCompositionFromLib(libraryManager ? libraryManager->getErrorInfo() : QString());
                // The question ran an event loop: the project may have been dropped meanwhile.
                if (!projectManager->getAllProjects().contains(project) || project->getGUI() ||
                    hasTabBeingFilled(project))
                    return;
                if (!goOn) {
                    removeProject(project);
                    return;
                }
            }
        }

        project->updateZOKIDforAll();
        for (const std::shared_ptr<Sheet>& sheet : *project->getSheets()) {
            sheet->updateTechnicalDescriptionPaths(project);
            sheet->refreshModlviewsLater();
        }
        project->setElectricSymbolsForAllElectricSchemes();

        if (batchMode) {
            // The batch export works on the model alone: no tab, whose 3D view would need a display.
            project->updateLanguage();
            batchLoadedProjects.insert(project.get());
            emit signalProjectIsReady(project);
            return;
        }

        // A big scene is filled over the next turns of the event loop before the tab shows, so that the
        // window keeps answering; a small one is whole at once. Either view draws first on those turns (a
        // big scene's view is made there too), and the project's other designers come on them.
        tab = new ProjectGUI(ui->mainTabs, project, commandManager, true);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        dropUnshownProjectTab(project, tab);
        return;
    }
    // A switchboard's stored dimensions come back over the next turns even when its scene is whole
    // already: a resize reshapes the composition's models, and a few of them take long.
    if (tab->isFillingScene() || project->isSwitchboard())
        QTimer::singleShot(SCENE_PART_GAP_MS, tab, [this, project, guard = QPointer<ProjectGUI>(tab)] {
            fillOpenedProjectScene(project, guard);
        });
    else
        showOpenedProjectTab(project, tab);
}

void MainFrame::fillOpenedProjectScene(const ProjectPtr& project, const QPointer<ProjectGUI>& tab, int restored)
{
    if (!tab)
        return;
    if (!projectManager || !projectManager->getAllProjects().contains(project)) {
        delete tab.data();
        return;
    }
    try {
        // The tab's other designers come a turn each after its construction, the parts of the scene after
        // them; the stored dimensions come back after the last part, in the compositions' order, as many
        // compositions a turn as fit a part's time, and the tab shows on the turn after the last of them.
        if (tab->hasPendingDesigners()) {
            tab->addPendingDesigner();
        } else if (tab->isFillingScene()) {
            tab->fillScene(SCENE_PART_MS);
        } else {
            const QList<CompositionPtr> compositions = project->getCompositions(true);
            if (restored >= compositions.size()) {
                showOpenedProjectTab(project, tab, false);
                return;
            }
            QElapsedTimer clock;
            clock.start();
            do {
                restoreCompositionDimensions(compositions.at(restored++), tab->getDesigner(0));
            } while (restored < compositions.size() && clock.elapsed() < SCENE_PART_MS);
        }
        QTimer::singleShot(SCENE_PART_GAP_MS, tab,
                           [this, project, tab, restored] { fillOpenedProjectScene(project, tab, restored); });
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        dropUnshownProjectTab(project, tab);
    }
}

void MainFrame::showOpenedProjectTab(const ProjectPtr& project, ProjectGUI* tab, bool restoreDimensions)
{
    // Putting the tab up shows, lays out, resizes and fits its 3D view, and each of those would draw it
    // whole: it is drawn once, on the paint after this turn.
    const Designer3D::RedrawHold hold;
    try {
        if (restoreDimensions)
            restoreStoredDimensions(project, tab->getDesigner(0));

        projectManager->setCurrent(project, false);
        {
            // Putting the tab up makes it current, and current again when the welcome page leaves, each
            // time with a new project tree of every composition: the tree is built once, afterwards.
            RefreshBlock block(this);
            showNewProjectTab(project, tab);
        }
        refreshProjectTree();
        if (Designer* designer = tab->getCurrentDesigner())
            designer->fitViewToScene();

        project->updateLanguage();
        emit signalProjectIsReady(project);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        dropUnshownProjectTab(project, tab);
    }
}

void MainFrame::dropUnshownProjectTab(const ProjectPtr& project, ProjectGUI* tab)
{
    // A project that did not reach its tab leaves nothing behind.
    if (project && ui->mainTabs->indexOf(tab) < 0) {
        if (project->getGUI() == tab)
            project->setGUI(nullptr);
        delete tab;
        removeProject(project);
    }
}

void MainFrame::restoreStoredDimensions(const ProjectPtr& project, Designer* designer)
{
    for (const CompositionPtr& composition : project->getCompositions(true))
        restoreCompositionDimensions(composition, designer);
}

void MainFrame::restoreCompositionDimensions(const CompositionPtr& composition, Designer* designer)
{
    if (!composition)
        return;
    QList<CompositionPtr> levels = composition->getAllLevelsCompositions(false);
    levels.removeAll(composition);
    levels.prepend(composition);
    for (int i = levels.size() - 1; i >= 0; --i) {
        const CompositionPtr& element = levels.at(i);
        if (!element)
            continue;
        const float x = element->getXdimension();
        const float y = element->getYdimension();
        const float z = element->getZdimension();
        const float libraryX = element->getOriginalXdimension();
        const float libraryY = element->getOriginalYdimension();
        const float libraryZ = element->getOriginalZdimension();
        if (!axisDiffers(element->isXmutable(), x, libraryX) && !axisDiffers(element->isYmutable(), y, libraryY) &&
            !axisDiffers(element->isZmutable(), z, libraryZ))
            continue;
        // Run at once and dropped: bringing back what the file held is no edit the user could undo.
        auto resize =
            std::make_shared<cmd::ResizeComposition>(element, libraryX, libraryY, libraryZ, x, y, z, designer);
        resize->executeNow();
    }

    // The holes are cut into the shapes the library load has just given, after the resizes (the
    // command copies the composition when it starts) and on a thread of its own.
    if (composition->hasHoles() && commandManager)
        commandManager->execute(std::make_shared<cmd::UpdateCompositionHoles>(composition, designer));
}

// ------------------------------------------------------------------------------------------ other roads

void MainFrame::slotOpenSwitchgearProject()
{
    if (getCurrentDesignerType() != Designer::DESIGNER_COMPLEX) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ projektanta"));
        return;
    }
    QList<QTreeWidgetItem*> selected;
    for (QTreeWidgetItem* item : getSelectedTreeItems())
        if (item && item->type() == ITEM_COMPLEX_ELEMENT)
            selected << item;
    if (selected.isEmpty()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie zaznaczono elementów projektu kompleksowego"));
        return;
    }
    Designer* designer = getCurrentDesigner();
    const auto complex = std::dynamic_pointer_cast<ComplexProject>(designer ? designer->getProject() : ProjectPtr());
    if (!complex || !projectManager)
        return;

    for (QTreeWidgetItem* item : qAsConst(selected)) {
        const auto element = std::static_pointer_cast<ComplexElement>(getDataFromProjectItem(item));
        if (!element || !element->getPGUID())
            continue;
        for (const ProjectPtr& kept : complex->getProjects()) {
            if (!kept || !kept->getPGUID() || !(*kept->getPGUID() == *element->getPGUID()))
                continue;
            ZOK_LOG(EMessage::INFO, QStringLiteral("Otwarcie projektu rozdzielnicy z projektu kompleksowego"));
            const ProjectPtr copy = kept->clone();
            if (auto* switchboard = dynamic_cast<SwitchboardProject*>(copy.get()))
                switchboard->setModelview3dVisible(Settings::getInstance()->getValue(WORK_WITH_3D_KEY).toBool());
            projectManager->addProject(copy);
            try {
                openProject(copy);
            } catch (const BaseException& e) {
                zokLog(EMessage(&e));
                removeProject(copy);
            }
            break;
        }
    }
}

bool MainFrame::openProjectFromPrivateLibrary(ProjectPtr project, Designer* target, QPoint point)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening project"));
    if (!project)
        return false;
    if (!project->isSwitchboard()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie obsługiwany typ projektu biblioteki prywatnej"));
        ZOK_THROW(0x80000000, 0x2000000, 0, QStringLiteral("Unsupported project type"));
    }
    const QList<std::shared_ptr<CompositionGroup>> groups = project->getCompositionGroups();
    if (groups.isEmpty() || !groups.first()) {
        // A private-library project holds its content in its first group; without one there is nothing
        // to load, and no other group may stand in for it.
        ZOK_LOG(EMessage::ERR, QStringLiteral("Projekt biblioteki prywatnej nie ma grupy złożeń"));
        return false;
    }
    if (libraryManager)
        libraryManager->updateCuids(project->getAllCompositions());
    _initTaskCompositionLoad();
    auto* switchboard = static_cast<SwitchboardProject*>(project.get());
    compositionLoadingManager->loadComposition(groups.first()->getAllCompositions(), project, target,
                                               LOAD_PRIVATE_LIBRARY_PROJECT, switchboard->isModelview3dVisible(),
                                               point);
    return true;
}

void MainFrame::slotFinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr> compositions,
                                                                     ProjectPtr project, Designer* designer,
                                                                     QPoint point, bool status)
{
    Q_UNUSED(compositions)
    // The designer travelled as a plain pointer through the loaders: it is used only when one of the
    // open tabs still holds it.
    ProjectGUI* tab = getProjectGui(designer);
    if (!project || !tab) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty, wynik ładowania pominięty"));
        return;
    }
    try {
        finishWireToolForLoadResult();
        for (const CompositionPtr& composition : project->getCompositions(true)) {
            if (!composition)
                continue;
            composition->setZOKId(ZOKID());
            for (const CompositionPtr& inner : composition->getAllLevelsCompositions(false))
                if (inner)
                    inner->setZOKId(ZOKID());
        }
        if (!status) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd ładowania kompozycji z biblioteki prywatnej!"));
            return;
        }
        commandManager->execute(std::make_shared<cmd::AddObject3D>(project->getObjects3D(), designer, libraryManager,
                                                                   point, false, true, tab));
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
}

bool MainFrame::openComposition(CompositionPtr parent, CompositionPtr composition, Designer* target, QPoint point)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening composition"));
    if (!composition)
        return false;
    if (libraryManager)
        libraryManager->updateCuids(composition->getAllLevelsCompositions(false));
    _initTaskCompositionLoad();
    bool withModels = false;
    if (target)
        if (auto* switchboard = dynamic_cast<SwitchboardProject*>(target->getProject().get()))
            withModels = switchboard->isModelview3dVisible();
    compositionLoadingManager->loadComposition(parent, composition, target, point, LOAD_COMPOSITION_INTERNALS,
                                               withModels);
    return true;
}
