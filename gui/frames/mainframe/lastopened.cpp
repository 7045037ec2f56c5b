// The list of recently opened projects and its menu, and opening composition files and composition
// groups into the open project.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/welcomewidget.h"
#include "gui/widgets/statustip.h"

#include "command/clipboard.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/dropdata.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userfolders.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QVariant>

namespace {

const QString LAST_OPENED_KEY = QStringLiteral("LAST OPENED PROJECTS");
const QString COMPOSITION_DIR_KEY = QStringLiteral("SETTING_COMPOSITION_DIR");
/// Entries the list keeps; older ones drop out.
constexpr int LAST_OPENED_LIMIT = 10;

/// A path of the list with this system's separators. Older versions stored every separator as "\",
/// which names no folder here; "\" counts as "/" so that those entries are found again.
QString withSystemSeparators(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::toNativeSeparators(path);
}

/// The stored list, oldest first, with this system's separators. A value that is no list of texts
/// (a damaged or hand-edited store) keeps only its text entries and is logged.
QStringList readLastOpened()
{
    const QVariant value = Settings::getInstance()->getValue(LAST_OPENED_KEY);
    QStringList texts;
    bool dropped = false;
    switch (value.userType()) {
    case QMetaType::QStringList:
        texts = value.toStringList();
        break;
    case QMetaType::QString:
        // The store writes a list of one entry as a plain text.
        texts << value.toString();
        break;
    case QMetaType::QVariantList:
        for (const QVariant& entry : value.toList()) {
            if (entry.userType() == QMetaType::QString)
                texts << entry.toString();
            else
                dropped = true;
        }
        break;
    default:
        dropped = value.isValid();
        break;
    }
    QStringList list;
    for (const QString& text : qAsConst(texts)) {
        if (text.trimmed().isEmpty())
            dropped = true;
        else
            list << withSystemSeparators(text);
    }
    if (dropped)
        ZOK_LOG(EMessage::WARN, QStringLiteral("Pominięto nieprawidłowe pozycje listy ostatnio otwartych projektów"));
    return list;
}

} // namespace

void MainFrame::addToLastOpenedList(QString path)
{
    if (path.trimmed().isEmpty())
        return;
    QStringList list = readLastOpened();
    const QString entry = withSystemSeparators(path);
    list.removeAll(entry);
    list.append(entry);
    while (list.size() > LAST_OPENED_LIMIT)
        list.removeFirst();
    try {
        Settings::getInstance()->setValue(LAST_OPENED_KEY, list);
    } catch (const BaseException&) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie zapisano listy ostatnio otwartych projektów"));
    }
    updateLastOpenedMenu();
}

void MainFrame::removeFromLastOpenedList(const QString& path)
{
    QStringList list = readLastOpened();
    if (list.removeAll(withSystemSeparators(path)) == 0)
        return;
    try {
        Settings::getInstance()->setValue(LAST_OPENED_KEY, list);
    } catch (const BaseException&) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie zapisano listy ostatnio otwartych projektów"));
    }
    updateLastOpenedMenu();
}

void MainFrame::updateLastOpenedMenu()
{
    QStringList list = readLastOpened();
    if (list.size() > LAST_OPENED_LIMIT) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Lista ostatnio otwartych projektów ma %1 pozycji, pokazano %2 ostatnich")
                    .arg(list.size())
                    .arg(LAST_OPENED_LIMIT));
        list = list.mid(list.size() - LAST_OPENED_LIMIT);
    }

    QMenu* menu = ui->last_opened_menu;
    menu->clear(); // also deletes the entries the menu owns

    QAction* previous = nullptr;
    for (const QString& path : qAsConst(list)) {
        auto* action = new QAction(path, menu);
        action->setData(path);
        // The newest entry comes first.
        if (previous)
            menu->insertAction(previous, action);
        else
            menu->addAction(action);
        previous = action;
        connectChecked(action, SIGNAL(triggered()), this, SLOT(lastOpenedProjectClicked()));
    }

    if (welcomeWidget)
        welcomeWidget->setLastProjects(list);
}

bool MainFrame::canOpenFile(QString path)
{
    return ZOKFile::canOpenFile(path, this);
}

bool MainFrame::canContinueLoadCompositionFromLib(QString errorText)
{
    QString text = tr("An error occurred during loading composition from library. Do you still want to add this "
                      "composition into project?");
    if (!errorText.isEmpty())
        text += QStringLiteral("\r") + tr("Error message: %1").arg(errorText);
    QMessageBox box(QMessageBox::Warning, tr("Loading composition from library"), text,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::No)
        return true;
    if (welcomeWidget && welcomeWidget->isVisible())
        welcomeWidget->resetWaiting();
    return false;
}

void MainFrame::startContainerRead(int fileType, const QString& path, Designer* designer, const char* slot)
{
    auto file = std::make_shared<ZOKFile>(static_cast<ZOKFile::Type>(fileType));
    file->setDataPtr(0, designer);
    file->setDataValue(QStringLiteral("dropPoint"), designer->getLastLeftRelease_QPoint());
    taskManager->addTask(file.get());
    // A read that fails while it is set up still ends in the slot, with its failure in the status.
    if (file->read(path, this, slot, 0) != 0)
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Odczyt pliku %1 zakończony błędem: %2").arg(path, file->getErrorString()));
}

void MainFrame::projectOpenComposition(QString path, Designer* designer)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening composition (%1)").arg(path));

    QStringList files;
    const bool chosen = path.isEmpty();
    if (chosen) {
        files = QFileDialog::getOpenFileNames(
            this, tr("Open composition ..."),
            UserFolders::startFolder(Settings::getInstance()->getValue(COMPOSITION_DIR_KEY).toString()),
            tr("ZOK Composition files ") + QStringLiteral("(*.ycf);;") + tr("STEP and IGES models") +
                QStringLiteral(" (*.step *.stp *.iges *.igs)"));
    } else {
        files << path;
    }

    // Whoever waits for the compositions of these files (the preview) hears of every file that never
    // reaches its read slot as of a failed read.
    QStringList accepted;
    QStringList models;
    for (const QString& file : qAsConst(files)) {
        if (file.endsWith(ZOKFile::getCompositionExtension(), Qt::CaseInsensitive)) {
            accepted << file;
        } else if (DropData::isModelFileName(file)) {
            // A maker's STEP or IGES model is no composition file: it goes to the import, as from the
            // files panel.
            models << file;
            emit signalFinishedOpenCompositions(false);
        } else {
            if (statusTip)
                statusTip->showMessageError(tr("Unknown composition file extension!"));
            emit signalFinishedOpenCompositions(false);
        }
    }
    if (!models.isEmpty()) {
        // The import asks its option in a modal box: not inside a drop that may have brought the files.
        QPointer<MainFrame> self(this);
        QTimer::singleShot(0, this, [self, models] {
            if (self)
                self->importModelFiles(models);
        });
    }
    if (accepted.isEmpty())
        return;

    if (!designer)
        designer = getCurrentDesigner();
    if (!designer) {
        // Reached only when no project tab with a designer is open: nothing can take the files.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak designera dla otwieranego złożenia"));
        for (int i = 0; i < accepted.size(); ++i)
            emit signalFinishedOpenCompositions(false);
        return;
    }

    for (const QString& file : qAsConst(accepted)) {
        if (!ZOKFile::canOpenFile(file, this)) {
            emit signalFinishedOpenCompositions(false);
            continue;
        }
        if (chosen) {
            const int separator = file.lastIndexOf(QDir::separator());
            Settings::getInstance()->setValue(COMPOSITION_DIR_KEY, separator >= 0 ? file.left(separator) : file);
        }
        startContainerRead(ZOKFile::CompositionFile, file, designer,
                           SLOT(slotProjectFinishedReadComposition(std::shared_ptr<BaseFile>)));
    }
}

void MainFrame::projectOpenCompositionGroup(QString path, Designer* designer)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening composition group (%1)").arg(path));
    if (!path.endsWith(ZOKFile::getProjectExtension(), Qt::CaseInsensitive)) {
        if (statusTip)
            statusTip->showMessageError(tr("Unknown composition group file extension!"));
        return;
    }
    if (!designer)
        designer = getCurrentDesigner();
    if (!ZOKFile::canOpenFile(path, this)) {
        if (statusTip)
            statusTip->showMessageError(tr("Can not open composition group file!"));
        return;
    }
    if (!designer) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak designera dla otwieranej grupy złożeń"));
        return;
    }
    startContainerRead(ZOKFile::ProjectFile, path, designer,
                       SLOT(slotProjectFinishedReadCompositionGroup(std::shared_ptr<BaseFile>)));
}

bool MainFrame::parentFromAnyLibraryItem(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* ancestor = item ? item->parent() : nullptr; ancestor; ancestor = ancestor->parent()) {
        const QVariant data = ancestor->data(0, ancestor->type());
        if (ancestor->type() == ProjectTreeItem::COMPOSITION) {
            const auto composition = data.value<CompositionPtr>();
            if (composition && composition->isFromZokOrPrivLibrary())
                return true;
        } else if (ancestor->type() == ProjectTreeItem::COMPOSITION_GROUP) {
            const auto group = data.value<std::shared_ptr<CompositionGroup>>();
            if (group && group->isFromPrivateLib())
                return true;
        }
    }
    return false;
}

void MainFrame::showFileOpenInformation(QString title, std::shared_ptr<ZOKFile> file)
{
    QString text;
    if (file) {
        if (const auto exception = file->getException())
            text = exception->getMessage() + QStringLiteral("\r");
        text += file->getErrorString();
    }
    if (batchMode) {
        // Nobody answers a box in the batch export: the reason goes to the log, the export's report
        // lists the file.
        ZOK_LOG(EMessage::WARN, title + QStringLiteral(": ") + text);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    box.exec();
}
