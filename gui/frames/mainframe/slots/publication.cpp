// The main window: publication and sheet templates.

#include "gui/frames/mainframe/mainframe.h"

#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetdxfinterface.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/publication.h"
#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/filesavedialog.h"
#include "gui/widgets/statustip.h"
#include "io/dxf/dxfwriter.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"

#include <QDataStream>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <exception>

namespace {

// Runs the sheet actions that send a sheet somewhere: one projection to a DXF file, a renamed copy
// to a template file, or the sheet itself to the central repository. The slots that do so share
// one shape: check the current state, ask the user, then start the work, returning early when a
// check fails or the user declines. All but the projection export take their sheet from
// currentDesignerSheet. Updating a publication needs the edition mode that
// slotSheetEditPublication sets on the sheet. Template writes and publications are registered with
// the task manager, if there is one, before they start.
const QString TEMPLATE_DIR_KEY = QStringLiteral("Sheet.Default template user directory");
/// The sheet type of a template.
constexpr Sheet::SheetType TEMPLATE_SHEET = 1;

/// The stored form of a copy of the sheet as a template of that name; empty (logged) when the copy
/// failed. The sheet itself is only read.
QByteArray templateBytes(Sheet& sheet, const QString& name)
{
    // The copy is made by writing the sheet to memory and reading it back, so its type and name
    // can change without touching the caller's object. Anything short of a complete second write
    // ends in an empty array, which slotSheetSaveAsTemplate takes as failure.
    try {
        QByteArray original;
        {
            QDataStream out(&original, QIODevice::WriteOnly);
            // The writer and the reader of these bytes must agree on the stream version, or values
            // could be read in another layout. Naming it also keeps the stored form from following
            // the default of whichever Qt the program is built with.
            out.setVersion(QDataStream::Qt_4_6);
            sheet.serialize(out);
            if (out.status() != QDataStream::Ok)
                return QByteArray();
        }
        Sheet copy(0);
        copy.setParentProject(sheet.getParentProject());
        {
            QDataStream in(original);
            in.setVersion(QDataStream::Qt_4_6);
            copy.deserialize(in, ZOKFile::typeFormatVersion(ZOKFile::TemplateFile));
            // QDataStream reports short or corrupt input through its status and does not throw by
            // itself, so this test is needed beside the catch clauses.
            if (in.status() != QDataStream::Ok)
                return QByteArray();
        }
        // Set after reading, so that nothing in the original's bytes can replace the new type and
        // name.
        copy.setType(TEMPLATE_SHEET);
        copy.setSheetName(name);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        copy.serialize(out);
        return out.status() == QDataStream::Ok ? bytes : QByteArray();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    } catch (const std::exception& e) {
        ZOK_LOG(EMessage::ERR,
                QString::fromUtf8("Kopia arkusza dla szablonu nieudana: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    return QByteArray();
}

/// The sheet of the current sheet designer; none, with the log line, in any other designer.
std::shared_ptr<Sheet> currentDesignerSheet(MainFrame* window)
{
    auto* designer = dynamic_cast<DesignerSheet*>(window->getCurrentDesigner());
    // A failed cast or a null designer both give null here, and the order of the tests keeps
    // getSheet() from being called on it. The caller gets a shared pointer, so the sheet stays
    // alive while a dialog is open.
    if (window->getCurrentDesignerType() != Designer::DESIGNER_SHEET || !designer || !designer->getSheet()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Niepoprawny designer"));
        return nullptr;
    }
    return designer->getSheet();
}

} // namespace

// Exports exactly one selected orthogonal projection to DXF, within this call. No project, an
// empty selection and a selection of two items all end in the same first warning; one item of the
// wrong kind ends in the second.
void MainFrame::slotSheetModel3DProjectionExport()
{
    newActionStart(true);
    const QString title = tr("Export 3D modelview projection");
    UserInfo* info = UserInfo::getInstance();

    // The selection is copied into a local list, so a missing project, selector or component list
    // simply leaves it empty and falls into the count check below.
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    QList<SheetComponentPtr> selected;
    if (project && project->selector())
        if (const auto* list = project->selector()->getSelectedSheetComponents())
            selected = *list;
    if (selected.size() != 1 || !selected.first()) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Brak zaznaczonego rzutu lub zbyt wiele zaznaczonych elementów"));
        info->showMessageWarn(tr("3D modelview projection is not selected or too many items is selected"), QString(),
                              title);
        return;
    }
    const auto projection = std::dynamic_pointer_cast<ModelviewProjection>(selected.first());
    // The cast result is tested first because isOrthogonal() is called through it.
    if (!projection || !selected.first()->isType(SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE) ||
        !projection->isOrthogonal()) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nie obsługiwany element arkusza wydruku"));
        info->showMessageWarn(tr("Unsupported item! Select appropriate 3D modelview projection"), QString(), title);
        return;
    }

    // As the sheet's export: beside a saved project under its name, not in whatever folder was used last.
    const QString folder =
        ExportDialog::startDirectory(project.get(), ExportDialog::directoryKey(Designer::DESIGNER_SHEET));
    // With the folder "/home/plans" and the proposed name "kitchen", the dialog opens on
    // "/home/plans/kitchen.dxf".
    const QString proposed =
        QDir(folder).filePath(ExportDialog::proposedFileName(project.get()) + QStringLiteral(".dxf"));
    const QString path = QFileDialog::getSaveFileName(this, title, proposed, QStringLiteral("DXF (*.dxf)"));
    if (path.isEmpty())
        return;

    // Null means that nothing failed. The test further down is isNull, not isEmpty, so an
    // exception whose what() is an empty string still counts as a failure: fromLocal8Bit gives an
    // empty but non-null string for it.
    QString failure;
    try {
        DxfWriter writer(path);
        if (!writer.write(std::make_shared<SheetDxfInterface>(projection)))
            failure = writer.errorString();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
        failure = e.getMessage();
    } catch (const std::exception& e) {
        failure = QString::fromLocal8Bit(e.what());
    }
    if (failure.isNull())
        return;
    // The two-argument arg() fills both places in one pass, so a path that itself contains "%2" is
    // not expanded.
    ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nie zapisano rzutu do pliku DXF: %1 (%2)").arg(path, failure));
    info->showMessageWarn(tr("3D modelview projection is not exported: %1").arg(path), failure, title);
}

// Asks for a name and path, builds the template bytes in memory and hands them to a file task. The
// bytes are made before the file object exists, so a failed copy starts no write.
void MainFrame::slotSheetSaveAsTemplate()
{
    newActionStart(true);
    const std::shared_ptr<Sheet> sheet = currentDesignerSheet(this);
    if (!sheet)
        return;

    const QString folder = Settings::getInstance()->getValue(TEMPLATE_DIR_KEY).toString();
    FileSaveDialog dialog(tr("Save sheet template"), tr("Template name"), folder, QStringLiteral("(*.ytm)"), this);
    dialog.setDefaultFileName(sheet->getSheetName());
    dialog.exec();
    const QString path = dialog.getSaveFilePath();
    // Both conditions count: a dialog that was accepted without giving a path is treated as
    // cancelled.
    if (dialog.result() != QDialog::Accepted || path.isEmpty())
        return;

    // The template is a renamed copy marked as a template: the project's own sheet keeps its type and
    // name, whether the file is written or not.
    const QByteArray bytes = templateBytes(*sheet, dialog.getFileName());
    if (bytes.isEmpty()) {
        UserInfo::warning(tr("Save sheet template ..."), tr("Template is not saved!\n%1").arg(path));
        return;
    }
    // The task is registered before write() is called, so the task manager already knows it when
    // the write begins.
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    if (taskManager)
        taskManager->addTask(file.get());
    // SLOT() turns the slot into text, so renaming slotFinishedWriteSheetTemplate or changing its
    // parameter type still compiles and breaks the connection at run time. A non-zero result is
    // logged as not started unless the status says that the file is already complete.
    if (file->write(path, bytes, this, SLOT(slotFinishedWriteSheetTemplate(std::shared_ptr<BaseFile>)), 0) != 0 &&
        !(file->getStatus() & BaseFile::STATUS_COMPLETE))
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nie rozpoczęto zapisu szablonu: %1").arg(path));
}

namespace {

/// The command group of the model-view projection updates.
constexpr qint32 PROJECTION_COMMANDS = 0x20;

/// True, with the warning titled title, while a projection update is queued or runs: a publication
/// would take the sheet half drawn.
bool refuseWhileProjectionsUpdate(MainFrame* window, const QString& title)
{
    CommandManager* commands = window->getCommandManager();
    // Without a command manager there is nothing to wait for, so the caller may go on. Otherwise
    // one match, in the queue or among the executed commands, is enough to refuse.
    if (!commands ||
        (!commands->containCommandQueue(PROJECTION_COMMANDS) && !commands->containExecuted(PROJECTION_COMMANDS)))
        return false;
    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Publikacja nie może zostać w tej chwili wykonana z powodu nie "
                                              "zakończonych poleceń aktualizacji rzutów"));
    // This is a free function without a tr() of its own; MainFrame::tr keeps the texts in the main
    // window's translation context.
    UserInfo::getInstance()->showMessageWarn(MainFrame::tr("Publication impossible now, please try again later."),
                                             MainFrame::tr("Waiting for finished modelview projection commands."),
                                             title);
    return true;
}

/// True, with the warning, while any publication is being sent: only one may run at a time.
bool refuseWhilePublicationSends()
{
    // The question goes to the class and not to one object, so the caller needs no publication of
    // its own to ask it.
    if (!Publication::isAnyPublicationSending())
        return false;
    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Publikacja nie może zostać w tej chwili wykonana z powodu pracy innych "
                                              "obiektów publikujących"));
    UserInfo::getInstance()->showMessageWarn(MainFrame::tr("Publication impossible now, please try again later."),
                                             MainFrame::tr("Waiting for finished previous publication."),
                                             MainFrame::tr("Project publication"));
    return true;
}

/// Publishes the sheet (or updates its publication) on a task of the current project tab, its warnings
/// shown in the status messages; a task that does not start is freed at once.
void startPublication(MainFrame* window, const std::shared_ptr<Sheet>& sheet, bool update)
{
    auto* publication = new Publication(window->getCurrentPGUI(), window);
    // The status tip is the context object of the connection: Qt drops the connection when the tip
    // is destroyed, so the lambda cannot run with a dangling pointer.
    if (StatusTip* tip = window->getStatusTip())
        QObject::connect(publication, &Publication::showWarnMessage, tip,
                         [tip](QString message) { tip->showMessageWarn(message); });
    if (TaskManager* tasks = window->getTaskManager())
        tasks->addTask(publication);
    // The flag picks the call: true updates the existing publication, false publishes. After a
    // true result this function no longer touches the object; after false it is deleted here,
    // since no running work will finish it.
    if (!(update ? publication->updatePublication(sheet) : publication->publish(sheet)))
        delete publication;
}

} // namespace

// Publishes the current sheet after one confirmation. The check for projection updates comes
// before newActionStart, so a refused request does not begin a new action.
void MainFrame::slotSheetPublishTemplate()
{
    if (refuseWhileProjectionsUpdate(this, tr("Project publication")))
        return;
    newActionStart(true);
    const std::shared_ptr<Sheet> sheet = currentDesignerSheet(this);
    if (!sheet)
        return;
    // A sheet with a catalogue number that is also published gets the question about a new number.
    // If either is missing, the general question is asked instead, with No as its default button.
    if (!sheet->getCatalogNumber().isEmpty() && sheet->isPublished()) {
        if (UserInfo::questionYES_NO(
                tr("Sheet already published"),
                tr("Sheet already published. Do you want to continue publication with new number?"),
                QMessageBox::Yes) == UserInfo::UI_NO)
            return;
    } else if (QMessageBox::question(this, tr("Project publishing"),
                                     tr("Project publishing will cause that it'll be saved in current state on central "
                                        "repository.\nAre you sure you want to publish the project?"),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    // Checked after the question because the dialog runs its own event loop: a publication that
    // began while it was open is still noticed before a second one starts.
    if (refuseWhilePublicationSends())
        return;
    startPublication(this, sheet, false);
}

void MainFrame::slotSheetUpdatePublication()
{
    if (refuseWhileProjectionsUpdate(this, tr("Project publication update")))
        return;
    newActionStart(true);
    const std::shared_ptr<Sheet> sheet = currentDesignerSheet(this);
    if (!sheet)
        return;
    // The mode is switched on by slotSheetEditPublication, so that slot has to succeed for this
    // sheet before an update can pass.
    if (!sheet->isEditionPublicationMode()) {
        UserInfo::getInstance()->showMessageWarn(
            tr("Publication can not be updated! Sheet doesn't have publication edition mode on."), QString(),
            tr("Project publication update"));
        return;
    }
    // Anything but Yes, including closing the box, leaves the publication as it is.
    if (QMessageBox::question(this, tr("Project publishing update"),
                              tr("Project publishing will cause that it'll be saved in current state on central "
                                 "repository.\nAre you sure you want to publish the project updated?"),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (refuseWhilePublicationSends())
        return;
    startPublication(this, sheet, true);
}

// Sends nothing itself: it sets the mode that slotSheetUpdatePublication requires, and does so
// only for a sheet that is published and has a catalogue number.
void MainFrame::slotSheetEditPublication()
{
    newActionStart(true);
    const std::shared_ptr<Sheet> sheet = currentDesignerSheet(this);
    if (!sheet)
        return;
    if (!sheet->getCatalogNumber().isEmpty() && sheet->isPublished())
        sheet->setEditionPublicationMode(true);
    else
        UserInfo::getInstance()->showMessageError(tr("Sheet is not publicated!"), QString(), tr("Edit publication"));
}
