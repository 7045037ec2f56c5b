// The main window: composition files and new compositions.
//
// A composition file reaches the project in three stages joined by queued signals: a read task ends
// in one of the read slots, openComposition hands the read composition to a loader thread for its
// library parts, and slotFinishedCompositionCompositionsLoad adds it by one command. Whatever a stage
// was handed (the designer above all) may have gone by the time the next one runs: each stage looks
// again. A read for the project ends in signalFinishedOpenCompositions on every road, so that nobody
// waiting for it hangs.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/designer/designer3d/addmodel.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/dropdata.h"
#include "core/x/xcore/xcore.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"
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
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItem>

#include <exception>
#include <memory>

namespace {

const QString COMPOSITION_DIR_KEY = QStringLiteral("SETTING_COMPOSITION_DIR");
const QString DROP_POINT = QStringLiteral("dropPoint");

/// Data keys of a read task: the designer as a plain pointer (what the loaders and older readers
/// expect), and beside it a weak guard of the same designer for reads this file starts itself.
constexpr int DESIGNER_ENTRY = 0;
constexpr int DESIGNER_GUARD_ENTRY = 1;

/// How reading one composition out of a finished task ended.
enum class ReadOutcome { Read, Declined, Damaged };

/// Reads one composition from the task's content. A block newer than this program asks "Loading
/// file"; No gives Declined. Damaged carries the reason in why.
ReadOutcome readComposition(ZOKFile& file, CompositionPtr& composition, QString& why)
{
    std::unique_ptr<QDataStream> stream;
    QIODevice* device = nullptr;
    try {
        stream.reset(file.getDataStreamToRead());
        device = stream->device();
        Serializable::observerRegister(device);
        composition = Composition::unserialize(*stream, file.getFileFormatVersion(), true, false);
    } catch (const BaseException& e) {
        if (device)
            Serializable::observerUnregister(device);
        why = e.getMessage();
        return ReadOutcome::Damaged;
    } catch (const std::exception& e) {
        if (device)
            Serializable::observerUnregister(device);
        why = QString::fromLocal8Bit(e.what());
        return ReadOutcome::Damaged;
    }
    const auto observed = Serializable::getObserverStatus(device, true);
    if (!composition || stream->status() != QDataStream::Ok) {
        composition.reset();
        why = QObject::tr("The composition data is damaged.");
        return ReadOutcome::Damaged;
    }
    if (observed.first == Serializable::OBSERVER_NEWER_DATA &&
        UserInfo::questionYES_NO(QObject::tr("Loading file"), observed.second, QMessageBox::Yes) == UserInfo::UI_NO) {
        composition.reset();
        return ReadOutcome::Declined;
    }
    return ReadOutcome::Read;
}

} // namespace

// ------------------------------------------------------------------------------------------ starting reads

Designer* MainFrame::beginDroppedRead()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return nullptr;
    newActionStart(true);
    closeToolPanelsForAdd();
    return designer;
}

void MainFrame::slotDesignerDropCompositionFile(QString path, Qt::MouseButtons buttons)
{
    Q_UNUSED(buttons)
    Designer* designer = beginDroppedRead();
    if (!designer)
        return;
    if (designer->getDesignerType() == Designer::DESIGNER_3D && DropData::isModelFileName(path)) {
        // A STEP or IGES model is imported; its option is asked in a modal box, which waits until the
        // drop has returned to its source.
        QPointer<MainFrame> self(this);
        QTimer::singleShot(0, this, [self, path] {
            if (self)
                self->importFiles(QStringList{path});
        });
        return;
    }
    projectOpenComposition(path, designer);
}

void MainFrame::slotDesignerDropCompositionGroupFile(QString path, Qt::MouseButtons buttons)
{
    Q_UNUSED(buttons)
    if (Designer* designer = beginDroppedRead())
        projectOpenCompositionGroup(path, designer);
}

void MainFrame::slotProjectOpenComposition()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    projectOpenComposition(QString(), nullptr);
}

bool MainFrame::focusedComposition(CompositionPtr& composition)
{
    composition.reset();
    if (contextElement) {
        // Only a composition's own menu stands for a composition.
        if (contextElementKind != ITEM_COMPOSITION)
            return false;
        composition = std::static_pointer_cast<Composition>(contextElement);
        return true;
    }
    QTreeWidgetItem* item = getSelectedProjectItem(ITEM_COMPOSITION, projectModelTree);
    if (!item)
        return false;
    composition = item->data(0, item->type()).value<CompositionPtr>();
    return true;
}

void MainFrame::slotCompositionOpenComposition()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    const QString path = QFileDialog::getOpenFileName(
        this, tr("Open composition ..."),
        UserFolders::startFolder(Settings::getInstance()->getValue(COMPOSITION_DIR_KEY).toString()),
        tr("ZOK Composition files ") + QStringLiteral("(*.ycf)"));
    if (!canOpenFile(path))
        return;
    const int separator = path.lastIndexOf(QDir::separator());
    Settings::getInstance()->setValue(COMPOSITION_DIR_KEY, separator >= 0 ? path.left(separator) : path);

    CompositionPtr parent;
    if (!focusedComposition(parent) || !parent) {
        if (statusTip)
            statusTip->showMessageInfo(ui->actionComposition_New_composition->text() + QStringLiteral(": ") +
                                           tr("No composition is selected."),
                                       QString(), QString());
        return;
    }
    refreshProjectTree();

    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getDesigner(0) : nullptr;
    auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
    file->setDataPtr(DESIGNER_ENTRY, designer);
    file->setDataSharedPtr(DESIGNER_GUARD_ENTRY, std::make_shared<QPointer<Designer>>(designer));
    if (file->read(path, parent, this, SLOT(slotCompositionFinishedReadComposition(std::shared_ptr<BaseFile>)), 0) != 0)
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Odczyt pliku %1 zakończony błędem: %2").arg(path, file->getErrorString()));
}

// ------------------------------------------------------------------------------------------ finished reads

void MainFrame::slotProjectFinishedReadComposition(std::shared_ptr<BaseFile> baseFile)
{
    const auto file = std::dynamic_pointer_cast<ZOKFile>(baseFile);
    if (!file) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Odczyt kompozycji bez pliku ZOK"));
        emit signalFinishedOpenCompositions(false);
        return;
    }
    // Nothing of a failed read is parsed.
    if (!(file->getStatus() & BaseFile::STATUS_COMPLETE)) {
        showFileOpenInformation(tr("Open composition ..."), file);
        emit signalFinishedOpenCompositions(false);
        return;
    }

    CompositionPtr composition;
    QString why;
    switch (readComposition(*file, composition, why)) {
    case ReadOutcome::Declined:
        emit signalFinishedOpenCompositions(false);
        return;
    case ReadOutcome::Damaged:
        QMessageBox::information(this, tr("Open composition ..."), why, QMessageBox::Ok);
        emit signalFinishedOpenCompositions(false);
        return;
    case ReadOutcome::Read:
        break;
    }
    compositionExpanded.set(composition, true);

    // The designer travelled as a plain pointer: it is used only while an open tab still holds it (the
    // question above ran an event loop too).
    auto* designer = static_cast<Designer*>(file->getDataPtr(DESIGNER_ENTRY));
    if (!getProjectGui(designer)) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Projektant docelowy zamknięty, odczyt pominięty (%1)").arg(file->getFilename()));
        emit signalFinishedOpenCompositions(false);
        return;
    }
    const QPoint point = file->getDataValue(DROP_POINT).toPoint();

    if (!libraryManager || !libraryManager->isPrivateLibraryCuid(composition->getCUID())) {
        CUID identity;
        identity.calculateCompositionKey(composition);
        composition->setCUID(identity);
    }
    openComposition(CompositionPtr(), composition, designer, point);
}

void MainFrame::slotCompositionFinishedReadComposition(std::shared_ptr<BaseFile> baseFile)
{
    const auto file = std::dynamic_pointer_cast<ZOKFile>(baseFile);
    if (!file) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Odczyt kompozycji bez pliku ZOK"));
        return;
    }
    if (!(file->getStatus() & BaseFile::STATUS_COMPLETE)) {
        showFileOpenInformation(tr("Open composition ..."), file);
        refreshProjectTree();
        return;
    }

    CompositionPtr composition;
    QString why;
    switch (readComposition(*file, composition, why)) {
    case ReadOutcome::Declined:
        return;
    case ReadOutcome::Damaged:
        QMessageBox::information(this, tr("Open composition ..."), why, QMessageBox::Ok);
        refreshProjectTree();
        return;
    case ReadOutcome::Read:
        break;
    }
    compositionExpanded.set(composition, true);

    const auto guard = std::static_pointer_cast<QPointer<Designer>>(file->getDataSharedPtr(DESIGNER_GUARD_ENTRY));
    Designer* designer = guard ? guard->data() : static_cast<Designer*>(file->getDataPtr(DESIGNER_ENTRY));
    const auto parent = std::dynamic_pointer_cast<Composition>(file->getSerializable());
    if (!parent || !getProjectGui(designer)) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Projektant docelowy zamknięty, odczyt pominięty (%1)").arg(file->getFilename()));
        return;
    }
    // The composition keeps the identity stored in the file.
    openComposition(parent, composition, designer, QPoint(0, 0));
}

void MainFrame::slotProjectFinishedReadCompositionGroup(std::shared_ptr<BaseFile> baseFile)
{
    const auto file = std::dynamic_pointer_cast<ZOKFile>(baseFile);
    if (!file || !(file->getStatus() & BaseFile::STATUS_COMPLETE)) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Nie można załadować projektu z grupą kompozycji - nieprawidłowy status!"));
        return;
    }

    const QString exceptionText =
        QStringLiteral("Nie można załadować projektu z grupą kompozycji z powodu napotkania wyjątku!");
    ProjectPtr project;
    try {
        auto switchboard = std::make_shared<SwitchboardProject>(true);
        switchboard->initProject();
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        QIODevice* device = stream->device();
        Serializable::observerRegister(device);
        try {
            switchboard->deserialize(*stream, file->getFileFormatVersion());
        } catch (...) {
            Serializable::observerUnregister(device);
            throw;
        }
        const auto observed = Serializable::getObserverStatus(device, true);
        if (observed.first == Serializable::OBSERVER_NEWER_DATA) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można załadować projektu z grupą kompozycji!"));
            return;
        }
        // A stream that ran dry or met nonsense gives no project, even when the reader did not throw.
        if (stream->status() != QDataStream::Ok) {
            ZOK_LOG(EMessage::ERR, exceptionText);
            return;
        }
        project = switchboard;
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        ZOK_LOG(EMessage::ERR, exceptionText);
        return;
    } catch (const std::exception&) {
        ZOK_LOG(EMessage::ERR, exceptionText);
        return;
    }

    const QList<std::shared_ptr<CompositionGroup>> groups = project->getCompositionGroups();
    if (groups.isEmpty() || !groups.first()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak grupy kompozycji w projekcie!"));
        return;
    }
    compositionGroupExpanded.set(groups.first(), true);

    auto* designer = static_cast<Designer*>(file->getDataPtr(DESIGNER_ENTRY));
    if (!getProjectGui(designer)) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Projektant docelowy zamknięty, odczyt pominięty (%1)").arg(file->getFilename()));
        return;
    }
    const QPoint point = file->getDataValue(DROP_POINT).toPoint();
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Załadowanie/dodanie grupy kompozycji z projektu"));
    try {
        openProjectFromPrivateLibrary(project, designer, point);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
}

// ------------------------------------------------------------------------------------------ the loaded composition

void MainFrame::slotFinishedCompositionCompositionsLoad(Designer* designer, CompositionPtr parentComposition,
                                                        CompositionPtr composition, QPoint point, bool status)
{
    // Only a composition for the project has someone waiting for its end.
    const bool forProject = !parentComposition;
    auto dropped = [&] {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty, wynik ładowania pominięty"));
        if (forProject)
            emit signalFinishedOpenCompositions(false);
    };
    // The designer came back from the loader as a plain pointer: an answer for a tab closed meanwhile
    // is dropped without touching it.
    ProjectGUI* tab = getProjectGui(designer);
    const ProjectPtr project = tab ? designer->getProject() : ProjectPtr();
    if (!tab || !project || !composition || (projectManager && !projectManager->getAllProjects().contains(project))) {
        dropped();
        return;
    }
    // The composition the file was opened into may have left the project while the parts loaded.
    if (parentComposition && !project->getAllCompositions().contains(parentComposition)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Kompozycja docelowa usunięta z projektu, wynik ładowania pominięty"));
        return;
    }

    bool ended = false;
    try {
        closeToolPanelsForAdd();
        const bool sceneWasEmpty = project->isScene3DEmpty();

        if (!status) {
            const bool goOn =
                canContinueLoadCompositionFromLib(libraryManager ? libraryManager->getErrorInfo() : QString());
            // The question ran an event loop: the tab may have closed meanwhile.
            if (getProjectGui(designer) != tab) {
                dropped();
                return;
            }
            if (!goOn) {
                auto remove = std::make_shared<cmd::RemoveObject3D>(composition, designer, false, nullptr);
                remove->setUndoable(false);
                commandManager->execute(remove);
                if (forProject)
                    emit signalFinishedOpenCompositions(false);
                return;
            }
        }

        std::shared_ptr<cmd::AddObject3D> add;
        if (parentComposition) {
            add = std::make_shared<cmd::AddObject3D>(parentComposition, composition, designer, false, nullptr);
            compositionExpanded.set(parentComposition, true);
        } else if (point != QPoint(0, 0)) {
            add = std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer, nullptr, point, false,
                                                     true, tab);
        } else {
            add = std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer, nullptr, false, true,
                                                     tab, true);
        }
        commandManager->execute(add);

        // The holes are cut again and resizable compositions get their stored dimensions back.
        restoreCompositionDimensions(composition, designer);

        if (sceneWasEmpty) {
            if (XCore* core = designer->getXCore())
                core->fit(true);
        } else {
            designer->fitDepth();
        }

        projectExpanded.set(project, true);
        refreshProjectTree();
        ended = true;
        emit signalFinishedOpenCompositions(true);
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        if (!ended && forProject)
            emit signalFinishedOpenCompositions(false);
    }
}

// ------------------------------------------------------------------------------------------ new compositions

void MainFrame::slotProjectNewComposition()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    if (designer->getDesignerType() == Designer::DESIGNER_ELECTRIC) {
        slotProjectNewElectricElement();
        return;
    }
    auto composition = std::make_shared<Composition>();
    commandManager->execute(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer,
                                                               libraryManager, false, false, nullptr, false));
    projectExpanded.set(designer->getProject(), true);
    refreshProjectTree();
}

void MainFrame::addComposition()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    CompositionPtr parent;
    if (!focusedComposition(parent)) {
        if (statusTip)
            statusTip->showMessageInfo(ui->actionComposition_New_composition->text() + QStringLiteral(": ") +
                                           tr("No composition is selected"),
                                       QString(), QString());
        return;
    }
    auto composition = std::make_shared<Composition>();
    if (parent)
        commandManager->execute(std::make_shared<cmd::AddObject3D>(parent, composition, designer, false, nullptr));
    else
        // The selected item holds no composition: the new one goes to the top level.
        commandManager->execute(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer,
                                                                   libraryManager, false, false, nullptr, false));

    compositionExpanded.set(parent, true);
    refreshProjectTree();
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

void MainFrame::addModel()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    CompositionPtr parent;
    if (!focusedComposition(parent) || !parent) {
        // A model needs a composition to live in: an item without one is no place for it.
        if (statusTip)
            statusTip->showMessageInfo(ui->actionComposition_New_model->text() + QStringLiteral(": ") +
                                           tr("No model is selected"),
                                       QString(), QString());
        return;
    }
    auto model = std::make_shared<Model>();
    commandManager->execute(std::make_shared<cmd::AddModel>(model, parent, designer));

    compositionExpanded.set(parent, true);
    modelExpanded.set(model, true);
    refreshProjectTree();
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}
