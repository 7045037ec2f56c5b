// The main window: saving projects and compositions, and the ends of their writes.
//
// A project save has two phases: the preparation on the user-interface thread (file, name, header,
// start of the write) and the write on the file task's thread. The preparation makes the models'
// stored shapes (a first save's costly part) in slices between turns of the event loop, then takes
// the record in one go, so the record shows the project at one moment, edits made meanwhile
// included. Everything that depends on the outcome - the change flags and the tab's "*", the new
// project identity, the thumbnail and the last-opened list - is applied when the write has ended and
// only when it succeeded. Each write is tracked by its own record, so a waiting caller gets the
// result of its own write, never the one of another write that happened to end last.

#include "gui/frames/mainframe/choicesetting.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "core/model/models/model.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/projectwriter.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designersheet.h"
#include "core/x/designer/waitwidget.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/statustip.h"
#include "io/files/basefile.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "system/userfolders.h"
#include "system/userinfo.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr const char* KEY_PROJECT_DIR = "SETTING_PROJECT_DIR";
constexpr const char* KEY_COMPOSITION_DIR = "SETTING_COMPOSITION_DIR";
constexpr const char* KEY_RENAMING = "Project/Renaming project when saving file";
constexpr const char* KEY_THUMBNAILS = "Project/Save thumbnails when saving project";
constexpr const char* KEY_THUMB_WIDTH = "Project/Thumbnail project width";
constexpr const char* KEY_THUMB_HEIGHT = "Project/Thumbnail project height";

QVariant setting(const char* key)
{
    return Settings::getInstance()->getValue(QString::fromLatin1(key));
}

int choiceSetting(const char* key)
{
    return currentChoice(QString::fromLatin1(key));
}

void setChoiceSetting(const char* key, int choice)
{
    storeChoice(QString::fromLatin1(key), choice);
}

int intSetting(const char* key)
{
    const QVariant value = setting(key);
    return value.userType() == qMetaTypeId<TypeInt>() ? value.value<TypeInt>().getValue() : value.toInt();
}

bool isFileComplete(const std::shared_ptr<BaseFile>& file)
{
    return file && (file->getStatus() & BaseFile::STATUS_COMPLETE);
}

QString errorTextOf(const std::shared_ptr<BaseFile>& file)
{
    return file ? file->getErrorString() : QString();
}

/// The thumbnail beside a project file: the file's folder, its complete base name and ".png"; empty
/// for a file of neither project extension (the image never goes over the project file).
QString thumbnailPathFor(const QString& projectPath)
{
    const QFileInfo info(projectPath);
    const QString suffix = QLatin1Char('.') + info.suffix();
    if (suffix.compare(ZOKFile::getProjectExtension(), Qt::CaseInsensitive) != 0 &&
        suffix.compare(ZOKFile::getComplexProjectExtension(), Qt::CaseInsensitive) != 0)
        return QString();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".png"));
}

} // namespace

// ------------------------------------------------------------------------------------------ queries

bool MainFrame::isSaveWaiting(const ProjectPtr& project) const
{
    for (const auto& waiting : waitingSaves) {
        ProjectPtr p = waiting.lock();
        if (!p)
            continue;
        if (!project || p == project)
            return true;
    }
    return false;
}

ProjectGUI* MainFrame::projectTabOf(const ProjectPtr& project) const
{
    if (!project)
        return nullptr;
    if (auto* own = qobject_cast<ProjectGUI*>(project->getGUI()))
        if (ui->mainTabs->indexOf(own) >= 0)
            return own;
    for (int i = 0; i < ui->mainTabs->count(); ++i) {
        auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->widget(i));
        if (tab && tab->getProject() == project)
            return tab;
    }
    return nullptr;
}

bool MainFrame::isWriteRunning() const
{
    return preparingSaves > 0 || !pendingProjectWrites.empty() || !pendingCompositionWrites.empty();
}

// ---------------------------------------------------------------------------------------- menu slots

void MainFrame::save()
{
    newActionStart(true);
    saveProject(false);
}

void MainFrame::saveAs()
{
    newActionStart(true);
    saveProject(true);
}

void MainFrame::saveAll()
{
    newActionStart(true);
    if (!projectManager)
        return;
    for (const ProjectPtr& project : projectManager->getAllProjects())
        saveProject(project, false);
}

void MainFrame::slotCompositionSave()
{
    newActionStart(true);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
    saveComposition(false);
}

void MainFrame::slotCompositionSaveAs()
{
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
    saveComposition(true);
}

void MainFrame::saveAfterException()
{
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("Zapis stanu po przechwyceniu wyjatku: MainFrame::saveAfterException() TODO..."));
}

// ------------------------------------------------------------------------------------- project saves

void MainFrame::saveProject(bool saveAs)
{
    ProjectPtr project = projectManager ? projectManager->getCurrent() : nullptr;
    if (!project) {
        QMessageBox::information(this, tr("Save project"), tr("No project is selected!"), QMessageBox::Ok);
        return;
    }
    saveProject(project, saveAs);
}

bool MainFrame::saveProject(ProjectPtr project, bool saveAs)
{
    std::shared_ptr<PendingWrite> pending = startProjectSave(std::move(project), saveAs);
    // A write whose file could not even be opened has already ended (and reported) here.
    return pending && !(pending->ended && !pending->ok);
}

QString MainFrame::askProjectSavePath(ProjectPtr project)
{
    if (ProjectGUI* page = projectTabOf(project)) {
        if (ui->mainTabs->currentWidget() != page)
            ui->mainTabs->setCurrentWidget(page);
    }
    const QString filter =
        tr("ZOK Project files ") + (project->isComplex() ? QStringLiteral("(*.ydp)") : QStringLiteral("(*.ykp)"));
    const QString safeName = ZOKFile::correctFileName(project->getProjectName());
    // Without a remembered folder the empty text would make the proposal "/name": the root.
    const QString projectFolder =
        project->getFilePath().isEmpty() ? QString() : QFileInfo(project->getFilePath()).absolutePath();
    const QString proposed =
        UserFolders::startFolder(setting(KEY_PROJECT_DIR).toString(), projectFolder) + QDir::separator() + safeName;
    QString path = QFileDialog::getSaveFileName(this, tr("Save project"), proposed, filter);
    if (path.isEmpty())
        return QString();
    // A name typed without the extension of the kind gets it, so that the file opens as a project.
    const QString extension =
        project->isComplex() ? ZOKFile::getComplexProjectExtension() : ZOKFile::getProjectExtension();
    if (!path.endsWith(extension, Qt::CaseInsensitive))
        path += extension;

    project->setFilePath(path);
    ZOK_LOG(EMessage::INFO, QStringLiteral("Przypisano ścieżkę pliku do projektu"));
    const QFileInfo info(path);
    Settings::getInstance()->setValue(QString::fromLatin1(KEY_PROJECT_DIR), info.absolutePath());
    ZOK_LOG(EMessage::INFO, QStringLiteral("Zapamiętano ścieżkę katalogu z projektami"));

    const QString baseName = info.completeBaseName();
    if (safeName != baseName) {
        bool rename = false;
        switch (choiceSetting(KEY_RENAMING)) {
        case 1:
            rename = true;
            break;
        case 2:
            break;
        default: {
            QMessageBox box(QMessageBox::Question, tr("Renaming project"),
                            tr("Current project name is \"%1\". Do you want set name \"%2\"?").arg(safeName, baseName) +
                                QStringLiteral("\n"),
                            QMessageBox::Yes | QMessageBox::No, this);
            box.setDefaultButton(QMessageBox::No);
            auto* dontAsk = new QCheckBox(tr("Do not ask again"), &box);
            box.setCheckBox(dontAsk);
            rename = box.exec() == QMessageBox::Yes;
            if (dontAsk->isChecked())
                setChoiceSetting(KEY_RENAMING, rename ? 1 : 2);
            break;
        }
        }
        if (rename) {
            project->setProjectName(baseName);
            ZOK_LOG(EMessage::INFO, QStringLiteral("Przypisano nową nazwę dla projektu"));
            refreshProjectTree();
            ZOK_LOG(EMessage::INFO, QStringLiteral("Odświeżono drzewko projektu"));
        }
    }
    return path;
}

bool MainFrame::confirmSaveOverDamagedFile(const ProjectPtr& project, QString& path)
{
    if (project->getReadDamage().isEmpty() || QFileInfo(path) != QFileInfo(project->getFilePath()))
        return true;
    QMessageBox box(QMessageBox::Warning, tr("Save project"),
                    tr("The file %1 was damaged when the project was opened, and parts of it were left out. "
                       "Saving over it replaces the damaged data for good.")
                        .arg(path),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("saveOverDamagedBox"));
    QPushButton* saveAs = box.addButton(tr("Save as..."), QMessageBox::AcceptRole);
    QPushButton* over = box.addButton(tr("Save over the damaged file"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(saveAs);
    box.exec();
    if (box.clickedButton() == over) {
        project->clearReadDamage();
        return true;
    }
    if (box.clickedButton() != saveAs)
        return false;
    const QString chosen = askProjectSavePath(project);
    if (chosen.isEmpty())
        return false;
    // The damaged file stays as it was; the project now belongs to the file it is saved as.
    path = chosen;
    project->clearReadDamage();
    return true;
}

/// The models whose stored shapes a save makes before it takes the record, and how far it got.
struct MainFrame::SavePreparation
{
    std::shared_ptr<PendingWrite> pending;
    ProjectPtr project;
    QList<std::shared_ptr<Model>> models;
    int prepared = 0;
    /// Set once a slice has handed the rest to a later turn: the caller of the save has returned.
    bool deferred = false;
};

std::shared_ptr<MainFrame::PendingWrite> MainFrame::startProjectSave(ProjectPtr project, bool saveAs)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Saving project"));
    if (!project) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Project is NULL"));
        return nullptr;
    }

    QString path = project->getFilePath();
    if (path.isEmpty() || saveAs) {
        path = askProjectSavePath(project);
        if (path.isEmpty())
            return nullptr;
    } else if (!confirmSaveOverDamagedFile(project, path)) {
        return nullptr;
    }
    if (!ZOKFile::canSaveFile(path, this)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie można otworzyć pliku do zapisu!"));
        return nullptr;
    }

    auto pending = std::make_shared<PendingWrite>();
    pending->project = project;
    pending->path = path;
    auto preparation = std::make_shared<SavePreparation>();
    preparation->pending = pending;
    preparation->project = project;
    // A project of another kind has nothing to prepare: its write refuses it at once.
    if (project->isSwitchboard() || project->isComplex())
        preparation->models = project->getStoredModels();
    ++preparingSaves;
    continueSavePreparation(preparation);
    return pending;
}

void MainFrame::continueSavePreparation(const std::shared_ptr<SavePreparation>& preparation)
{
    SavePreparation& step = *preparation;
    QElapsedTimer slice;
    slice.start();
    // The stored shapes are the costly part of a first save's record. A shape edited after it was made
    // here is made again when the record is taken, so the record shows the project at that one moment.
    while (step.prepared < step.models.size()) {
        try {
            step.models.at(step.prepared)->prepareStoredShape();
        } catch (...) {
            // The record meets the same fault when it is taken, and the write reports it.
            break;
        }
        ++step.prepared;
        if (step.prepared < step.models.size() && slice.elapsed() >= saveSliceMs) {
            step.deferred = true;
            QTimer::singleShot(0, this, [this, preparation] { continueSavePreparation(preparation); });
            return;
        }
    }
    --preparingSaves;
    step.models.clear();
    if (!step.deferred) {
        beginProjectWrite(step.pending, step.project);
        return;
    }
    // No caller is left to take an exception: the save ends as a failed write.
    QString error;
    try {
        beginProjectWrite(step.pending, step.project);
        return;
    } catch (const BaseException& e) {
        error = e.getMessage();
    } catch (const std::exception& e) {
        error = QString::fromLocal8Bit(e.what());
    }
    const std::shared_ptr<PendingWrite>& pending = step.pending;
    for (auto it = pendingProjectWrites.begin(); it != pendingProjectWrites.end();) {
        if (it->second == pending)
            it = pendingProjectWrites.erase(it);
        else
            ++it;
    }
    if (pending->previousGuid)
        *step.project->getPGUID() = *pending->previousGuid;
    endUnstartedProjectWrite(pending, error);
}

void MainFrame::endUnstartedProjectWrite(const std::shared_ptr<PendingWrite>& pending, const QString& error)
{
    pending->ended = true;
    pending->ok = false;
    lastProjectWriteOk = false;
    UserInfo::warning(tr("Save project"), tr("Project is not saved!\n%1").arg(error));
    emit signalFinishedWriteProject();
}

void MainFrame::beginProjectWrite(const std::shared_ptr<PendingWrite>& pending, const ProjectPtr& project)
{
    ProjectWriter writer(project);
    const std::shared_ptr<ZOKFile> file = writer.getFile();
    ZOK_LOG(EMessage::INFO, project->isComplex() ? QStringLiteral("Utworzono obiekt Complex ZOKFile")
                                                 : QStringLiteral("Utworzono obiekt ZOKFile"));
    ZOK_LOG(EMessage::INFO, QStringLiteral("Utworzono obiekt ProjectHeaderData"));
    ZOK_LOG(EMessage::INFO, QStringLiteral("Zapisano meta dane projektu"));
    ZOK_LOG(EMessage::INFO, QStringLiteral("Zapisano dane nagłówka"));

    ZOK_LOG(EMessage::INFO, QStringLiteral("Utworzono obiekt BaseFile"));
    taskManager->addTask(file.get());
    connect(file.get(), SIGNAL(userInfo(QString, bool)), statusTip, SLOT(showMessageInfo(QString, bool)));

    pending->previousGuid = std::make_shared<PGUID>(*project->getPGUID());
    // A changed project is written with a new identity; the project takes it when the write succeeded.
    if (project->isChangedAny())
        pending->newGuid = std::make_shared<PGUID>();
    if (pending->newGuid)
        *project->getPGUID() = *pending->newGuid;
    pendingProjectWrites[file.get()] = pending;

    // The bytes are taken here, by write; what is edited while the task writes them is not in the file.
    pending->written = project->savePoint();
    const int started = writer.start(pending->path, this, SLOT(slotFinishedWriteProject(std::shared_ptr<BaseFile>)));
    // The project stream is complete once write returns: until the write has succeeded the project
    // keeps its previous identity.
    if (!pending->ended)
        *project->getPGUID() = *pending->previousGuid;
    if (started != 0 && !pending->ended) {
        // Refused before the task could report: nothing will end it, so it ends here.
        pendingProjectWrites.erase(file.get());
        endUnstartedProjectWrite(pending, errorTextOf(file));
        return;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Rozpoczęto operacją zapisu"));
}

bool MainFrame::saveProjectAndWaitForFinished(ProjectPtr project)
{
    if (!project)
        return false;
    if (isSaveWaiting(project)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zapis projektu już oczekuje na zakończenie"));
        return false;
    }

    QPointer<Designer> overlay;
    if (auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->currentWidget())) {
        overlay = tab->getCurrentDesigner();
        if (overlay)
            overlay->showWaitWidget(WaitWidget::COVER_PARENT,
                                    tr("Saving project file: %1").arg(project->getProjectName()));
    }
    auto hideOverlay = [&overlay] {
        if (overlay)
            overlay->hideWaitWidget();
    };

    std::weak_ptr<Project> weak = project;
    waitingSaves.push_back(weak);
    auto leaveWaiting = [this, &weak] {
        for (auto it = waitingSaves.begin(); it != waitingSaves.end(); ++it) {
            if (!it->owner_before(weak) && !weak.owner_before(*it)) {
                waitingSaves.erase(it);
                return;
            }
        }
    };

    std::shared_ptr<PendingWrite> pending;
    try {
        pending = startProjectSave(project, false);
    } catch (...) {
        leaveWaiting();
        hideOverlay();
        throw;
    }
    if (!pending) {
        leaveWaiting();
        hideOverlay();
        return false;
    }

    if (!pending->ended) {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        const QMetaObject::Connection ended =
            connect(this, &MainFrame::signalFinishedWriteProject, &loop, [&loop, pending] {
                if (pending->ended)
                    loop.quit();
            });
        limit.start(saveWaitLimitMs);
        loop.exec();
        disconnect(ended);
    }
    leaveWaiting();
    hideOverlay();

    if (!pending->ended) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Zapis projektu nie zakończył się w wyznaczonym czasie"));
        UserInfo::warning(tr("Save project"), tr("Project is not saved!\n%1")
                                                  .arg(tr("Writing the file \"%1\" did not end within %2 s.")
                                                           .arg(pending->path)
                                                           .arg(saveWaitLimitMs / 1000.0)));
        return false;
    }
    return pending->ok;
}

void MainFrame::writeProjectThumbnail(ProjectPtr project, const QString& path)
{
    if (!setting(KEY_THUMBNAILS).toBool() || !project)
        return;
    const QString imagePath = thumbnailPathFor(path);
    if (imagePath.isEmpty())
        return;
    ProjectGUI* tab = projectTabOf(project);
    Designer* designer = tab ? tab->getDesigner(0) : nullptr;
    const int width = intSetting(KEY_THUMB_WIDTH);
    const int height = intSetting(KEY_THUMB_HEIGHT);
    QImage image = designer ? designer->generateImage(width, height) : QImage();
    if (image.isNull() && project->isComplex()) {
        // The complex-scheme designer draws no image of its own: the thumbnail shows its scheme.
        if (auto scheme = static_cast<ComplexProject*>(project.get())->getComplexScheme()) {
            try {
                image = scheme->generateImage(width, height, false);
            } catch (const BaseException&) {
                image = QImage();
            }
        }
    }
    // Some designers draw no smaller than their own minimum: the thumbnail keeps the size set.
    if (!image.isNull() && width > 0 && height > 0 && image.size() != QSize(width, height))
        image = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.isNull() || !image.save(imagePath)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Błąd podczas zapisu pliku z miniaturą projektu png"));
        statusTip->showMessageWarn(tr("Writing 3D image error"), QString(), QString());
    }
}

void MainFrame::slotFinishedWriteProject(std::shared_ptr<BaseFile> file)
{
    std::shared_ptr<PendingWrite> pending;
    auto found = pendingProjectWrites.find(file.get());
    if (found != pendingProjectWrites.end()) {
        pending = found->second;
        pendingProjectWrites.erase(found);
    }
    ProjectPtr project = pending ? pending->project.lock() : nullptr;
    if (!project && file)
        project = std::dynamic_pointer_cast<Project>(file->getSerializable());
    const QString path = pending ? pending->path : (file ? file->getFilename() : QString());

    if (isFileComplete(file)) {
        lastProjectWriteOk = true;
        if (pending) {
            pending->ended = true;
            pending->ok = true;
        }
        if (project) {
            if (pending && pending->newGuid)
                *project->getPGUID() = *pending->newGuid;
            // Saved is what the bytes held when they were taken: an edit made while the task wrote them
            // keeps the project changed. The written step is also the undo history's saved one.
            if (pending)
                project->markSaved(pending->written);
            setProjectTabText(project);
        }
        writeProjectThumbnail(project, path);
        addToLastOpenedList(path);
        ZOK_LOG(EMessage::INFO, QStringLiteral("Dodano do listy ostatnio otwartych"));
    } else {
        lastProjectWriteOk = false;
        if (pending) {
            pending->ended = true;
            pending->ok = false;
            if (project && pending->previousGuid)
                *project->getPGUID() = *pending->previousGuid;
        }
        UserInfo::warning(tr("Save project"), tr("Project is not saved!\n%1").arg(errorTextOf(file)));
    }
    emit signalFinishedWriteProject();
}

// --------------------------------------------------------------------------------- composition saves

void MainFrame::saveComposition(bool saveAs)
{
    ProjectPtr project = projectManager ? projectManager->getCurrent() : nullptr;
    if (!project)
        return;
    // The composition: the one selected in the project (3D designer) or the parent of the selected
    // electric element (electric-scheme designer), taken before the 3D selection is cleared.
    std::shared_ptr<SelectionManager> selector = project->selector();
    CompositionPtr selectedComposition;
    for (const CompositionPtr& candidate : selector->getSelectedCompositions()) {
        selectedComposition = candidate;
        break;
    }
    std::shared_ptr<ElectricElement> selectedElement;
    if (auto* components = selector->getSelectedElectricComponents()) {
        for (const auto& component : *components) {
            if ((selectedElement = std::dynamic_pointer_cast<ElectricElement>(component)))
                break;
        }
    }
    selector->unselectAllObjects3D();

    CompositionPtr composition;
    auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->currentWidget());
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    const Designer::DesignerType type = designer ? designer->getDesignerType() : Designer::DESIGNER_NONE;
    if (type == Designer::DESIGNER_3D) {
        composition = selectedComposition;
    } else if (type == Designer::DESIGNER_ELECTRIC) {
        std::shared_ptr<ElectricElement> element = selectedElement;
        if (!element) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Electric element is NULL"));
            return;
        }
        composition = element->getParentComposition();
    } else {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obsługi zapisu kompozycji dla typu designera"));
        return;
    }

    if (!composition) {
        QMessageBox::information(this, tr("Save composition"), tr("No composition is selected!"), QMessageBox::Ok);
        refreshProjectTree();
        return;
    }

    QString path = composition->getFilePath();
    if (path.isEmpty() || saveAs) {
        const QString proposed = UserFolders::startFolder(setting(KEY_COMPOSITION_DIR).toString()) + QDir::separator() +
                                 ZOKFile::correctFileName(composition->getCompositionName());
        path = QFileDialog::getSaveFileName(this, tr("Save composition"), proposed,
                                            tr("ZOK Composition files ") + QStringLiteral("(*.ycf)"));
        if (path.isEmpty())
            return;
        Settings::getInstance()->setValue(QString::fromLatin1(KEY_COMPOSITION_DIR), QFileInfo(path).absolutePath());
    }
    saveComposition(path, composition, project);
    refreshProjectTree();
}

void MainFrame::saveComposition(QString path, CompositionPtr composition, ProjectPtr project)
{
    if (!composition || !project)
        return;
    // Throws for any project but a switchboard project, before anything is started.
    SwitchboardProject* board = project->asSwitchBoardProject();

    auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
    taskManager->addTask(file.get());
    connect(file.get(), SIGNAL(userInfo(QString, bool)), statusTip, SLOT(showMessageInfo(QString, bool)));

    CUID cuid;
    cuid.calculateCompositionKey(composition);
    composition->setCUID(cuid);

    auto header = std::make_shared<CompositionHeaderData>();
    board->fillCompositionMetadataStructure(header, composition);
    file->setCompositionHeaderData(header);
    composition->createVersionPack();

    pendingCompositionWrites[file.get()] = path;
    const int started = file->write(path, std::static_pointer_cast<Serializable>(composition), this,
                                    SLOT(slotFinishedWriteComposition(std::shared_ptr<BaseFile>)), 0);
    if (started != 0 && pendingCompositionWrites.count(file.get())) {
        pendingCompositionWrites.erase(file.get());
        UserInfo::warning(tr("Save composition"), tr("Composition is not saved!\n%1").arg(errorTextOf(file)));
    }
    project->selector()->selectObject3D(composition, static_cast<SelectionManager::SelectionMode>(0));
}

void MainFrame::saveCompositionToPrivLibrary(QString path, CompositionPtr composition, ProjectPtr project)
{
    saveComposition(path, composition, project);
}

void MainFrame::slotFinishedWriteComposition(std::shared_ptr<BaseFile> file)
{
    QString path = file ? file->getFilename() : QString();
    auto found = pendingCompositionWrites.find(file.get());
    if (found != pendingCompositionWrites.end()) {
        path = found->second;
        pendingCompositionWrites.erase(found);
    }
    if (isFileComplete(file)) {
        statusTip->showMessageInfo(tr("Composition saved: %1").arg(path), QString(), QString());
        if (libraryFrame)
            libraryFrame->slotPrivateLibraryChange();
    } else {
        UserInfo::warning(tr("Save composition"), tr("Composition is not saved!\n%1").arg(errorTextOf(file)));
    }
}

// ----------------------------------------------------------------------------------- sheet templates

void MainFrame::slotFinishedWriteSheetTemplate(std::shared_ptr<BaseFile> file)
{
    if (!isFileComplete(file))
        UserInfo::warning(tr("Save sheet template ..."), tr("Template is not saved!\n%1").arg(errorTextOf(file)));
}

void MainFrame::slotFinishedReadTemplate(std::shared_ptr<BaseFile> file)
{
    _slotFinishedReadTemplate(std::move(file));
}

void MainFrame::_slotFinishedReadTemplate(std::shared_ptr<BaseFile> file)
{
    auto zokFile = std::dynamic_pointer_cast<ZOKFile>(file);
    if (!isFileComplete(file) || !zokFile) {
        showFileOpenInformation(tr("Open template ..."), zokFile);
        return;
    }
    ProjectPtr project = projectManager ? projectManager->getCurrent() : nullptr;
    ProjectGUI* tab = projectTabOf(project);
    if (!project || !tab) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Project is NULL"));
        return;
    }

    auto sheet = std::make_shared<Sheet>(0);
    sheet->setParentProject(project.get());
    QIODevice* device = nullptr;
    try {
        std::unique_ptr<QDataStream> stream(zokFile->getDataStreamToRead());
        device = stream->device();
        Serializable::observerRegister(device);
        sheet->deserialize(*stream, zokFile->getFileFormatVersion());
        sheet->removeIncompatibleProjectComponents();
        const auto observed = Serializable::getObserverStatus(device, true);
        device = nullptr;
        if (observed.first == Serializable::OBSERVER_NEWER_DATA &&
            UserInfo::questionYES_NO(tr("Loading file"), observed.second, QMessageBox::Yes) == UserInfo::UI_NO)
            return;
    } catch (const BaseException& caught) {
        if (device)
            Serializable::observerUnregister(device);
        QMessageBox::information(this, tr("Open template %1").arg(file->getFilename()),
                                 tr("Template can not be opened, try to update the program.") + QStringLiteral("\n") +
                                     caught.getMessage(),
                                 QMessageBox::Ok);
        return;
    } catch (...) {
        if (device)
            Serializable::observerUnregister(device);
        QMessageBox::information(this, tr("Open template %1").arg(file->getFilename()),
                                 tr("Template can not be opened, try to update the program."), QMessageBox::Ok);
        return;
    }

    DesignerSheet* designer = tab->addSheetDesigner(sheet);
    if (!designer)
        return;
    initializeDesignerSignals(designer);
    tab->setCurrentTab(designer);
}
