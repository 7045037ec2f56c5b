/*
 * Browses the file system in a tree and turns activated files into signals to open projects or
 * compositions or to import models. The file-system model is created late, by prepare, which the
 * first show inside the window or the first use through an accessor triggers. Navigation ends in
 * showIndex or in a new root index, after which slotPathChanged refreshes the path field. The
 * default folders and the icon size live in the settings, shared by the buttons and the context
 * menu.
 */
#include "fileexplorer.h"

#include "ui_fileexplorer.h"

#include "io/files/zokfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>
#include <QStandardPaths>
#include <QToolButton>

namespace {

const QString PROJECT_DIR_KEY = QStringLiteral("SETTING_PROJECT_DIR");
const QString COMPOSITION_DIR_KEY = QStringLiteral("SETTING_COMPOSITION_DIR");
const QString ICON_SIZE_KEY = QStringLiteral("File explorer.Icon size");

// The model's my-computer node lists drives on Windows only; here the file-system root stands for it.
const QString MY_COMPUTER = QStringLiteral("/");

QString desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

bool endsWithExtension(const QString& path, const QString& extension)
{
    return path.endsWith(extension, Qt::CaseInsensitive);
}

} // namespace

FileExplorer::FileExplorer(QWidget* parent) : QWidget(parent), ui(new Ui::FileExplorer)
{
    // setupUi also connects slots named after a widget and its signal, such as
    // on_treeView_activated, so renaming a widget or such a slot on one side alone cuts the
    // connection.
    ui->setupUi(this);
    // The model and the buttons' icons come when the panel first shows within its window or is used: the
    // first icons of folders and of the style's buttons read the desktop's icon theme, which the main
    // window's start need not wait for while the panel lies behind another dock's tab. Until then the three
    // buttons hold a blank icon, so that they lay out as with the style's (without one they show their texts
    // and widen the dock).
    QPixmap blank(ui->toolButtonToParentDir->iconSize());
    blank.fill(Qt::transparent);
    for (QToolButton* button : {ui->toolButtonToParentDir, ui->toolButtonToMyComputer, ui->toolButtonToDesktop})
        button->setIcon(QIcon(blank));
}

FileExplorer::~FileExplorer()
{
    // The model asks the provider for icons until it is gone: delete it before the provider.
    delete model;
    model = nullptr;
    delete ui;
}

// Creates the model once and brings the panel to its working state; later calls return at once.
// Methods that may run before the first show call it first.
void FileExplorer::prepare()
{
    if (model)
        return;
    // The filters that showEvent installed have done their work. Removing one that was never
    // installed has no effect.
    for (QWidget* ancestor = parentWidget(); ancestor && !ancestor->isWindow(); ancestor = ancestor->parentWidget())
        ancestor->removeEventFilter(this);
    model = new QFileSystemModel(ui->treeView);
    ZOK_LOG(EMessage::INFO, model->myComputer().toString());
    model->setRootPath(MY_COMPUTER);
    model->setIconProvider(&iconProvider);
    ui->treeView->setModel(model);

    // This leads through showFolder back into prepare, so model must already be set for the nested
    // call to return at once.
    setCurrentProjectDir();

    // An unset or non-numeric setting converts to 0 and falls back to 16.
    int edge = Settings::getInstance()->getValue(ICON_SIZE_KEY).toInt();
    if (edge <= 0)
        edge = 16;
    ui->treeView->setIconSize(QSize(edge, edge));

    ui->treeView->sortByColumn(0, Qt::AscendingOrder);
    ui->treeView->setColumnWidth(0, 200);

    QProxyStyle style;
    ui->toolButtonToParentDir->setIcon(style.standardIcon(QStyle::SP_FileDialogToParent));
    ui->toolButtonToMyComputer->setIcon(style.standardIcon(QStyle::SP_ComputerIcon));
    ui->toolButtonToDesktop->setIcon(style.standardIcon(QStyle::SP_DesktopIcon));
}

QFileSystemModel* FileExplorer::getModel()
{
    prepare();
    return model;
}

Ui::FileExplorer* FileExplorer::getUi()
{
    prepare();
    return ui;
}

void FileExplorer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (model)
        return;
    if (withinWindow()) {
        prepare();
        return;
    }
    // A dock behind another dock's tab is shown outside its window's area, and brought in when its tab is
    // chosen: the panel waits for one of its ancestors to move or resize it into the window.
    for (QWidget* ancestor = parentWidget(); ancestor && !ancestor->isWindow(); ancestor = ancestor->parentWidget())
        ancestor->installEventFilter(this);
}

// Sees the ancestors' events before they do. The result of the base class is passed on, so the
// ancestors still handle their own moves and resizes.
bool FileExplorer::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!model && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show) && withinWindow())
        prepare();
    return QWidget::eventFilter(watched, event);
}

// Compares the panel's rectangle, in window coordinates, with the window's own area; any overlap
// is enough. A panel of 200 by 300 at (-500, -400) lies outside, at (0, 50) inside.
bool FileExplorer::withinWindow() const
{
    const QWidget* top = window();
    return isVisible() && top->rect().intersects(QRect(mapTo(top, QPoint(0, 0)), size()));
}

// The root has to be set first: the invalid index passed on makes slotPathChanged read the path
// from the tree's new root.
void FileExplorer::showIndex(const QModelIndex& index)
{
    ui->treeView->setRootIndex(index);
    slotPathChanged(QModelIndex());
}

// A path the model cannot resolve, such as a deleted folder, gives an invalid index: the tree then
// shows its top level and the path field "/".
void FileExplorer::showFolder(const QString& path)
{
    prepare();
    showIndex(model->index(path));
}

QString FileExplorer::currentFolder()
{
    prepare();
    const QModelIndex root = ui->treeView->rootIndex();
    return root.isValid() ? model->filePath(root) : MY_COMPUTER;
}

void FileExplorer::showSettingFolder(const QString& key)
{
    const QString stored = Settings::getInstance()->getValue(key).toString();
    showFolder(stored.isEmpty() ? desktopFolder() : stored);
}

void FileExplorer::setCurrentProjectDir()
{
    showSettingFolder(PROJECT_DIR_KEY);
}

void FileExplorer::setCurrentCompositionsDir()
{
    showSettingFolder(COMPOSITION_DIR_KEY);
}

// Writes the folder that belongs to an index: /a/b for the folder /a/b, but /a for the file
// /a/b.txt. An invalid index stands for the current root, and if that is invalid too, for "/".
void FileExplorer::slotPathChanged(QModelIndex index)
{
    if (!index.isValid())
        index = ui->treeView->rootIndex();
    const QFileInfo info = model->fileInfo(index);
    QString path;
    if (!index.isValid())
        path = MY_COMPUTER;
    else if (info.isDir())
        path = info.absoluteFilePath();
    else
        path = info.absolutePath();
    ui->lineEditPath->setText(path);
}

void FileExplorer::on_treeView_activated(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QFileInfo info = model->fileInfo(index);
    // Real folders are entered in place. A link to a folder goes on to openFile, which ignores it
    // because it is not a file.
    if (info.isDir() && !info.isSymLink()) {
        ui->treeView->setRootIndex(index);
        slotPathChanged(index);
        return;
    }
    openFile(index);
}

// Picks the signal by file extension, ignoring case: PART.STEP is sent for import. Projects are
// tested first, then compositions; other files and folders are passed over silently. The index
// must come from this panel's model.
void FileExplorer::openFile(const QModelIndex& index)
{
    prepare();
    const QFileInfo info = model->fileInfo(index);
    if (!index.isValid() || !info.isFile())
        return;
    const QString path = info.absoluteFilePath();
    if (endsWithExtension(path, ZOKFile::getProjectExtension()))
        emit sigOpenProjects(QStringList{path});
    else if (endsWithExtension(path, ZOKFile::getCompositionExtension()))
        emit sigOpenCompositions(QStringList{path});
    else if (QStringList{QStringLiteral("step"), QStringLiteral("stp"), QStringLiteral("iges"), QStringLiteral("igs")}
                 .contains(info.suffix(), Qt::CaseInsensitive))
        emit sigImportFiles(QStringList{path});
}

void FileExplorer::on_toolButtonToMyComputer_released()
{
    showFolder(MY_COMPUTER);
}

void FileExplorer::on_toolButtonToParentDir_released()
{
    // An invalid root means the top level is already on show. At "/" the parent is "/" again, so
    // the tree stays where it is.
    const QModelIndex root = ui->treeView->rootIndex();
    if (!root.isValid())
        return;
    showFolder(model->fileInfo(root).absolutePath());
}

void FileExplorer::on_toolButtonToProjects_released()
{
    setCurrentProjectDir();
}

void FileExplorer::on_toolButtonToDesktop_released()
{
    showFolder(desktopFolder());
}

// Applies the size and stores it at once, so prepare finds it again at the next start.
void FileExplorer::setIconEdge(int edge)
{
    ui->treeView->setIconSize(QSize(edge, edge));
    Settings::getInstance()->setValue(ICON_SIZE_KEY, edge);
}

void FileExplorer::on_toolButtonIncreaseIconSize_released()
{
    const QSize size = ui->treeView->iconSize();
    // The limit tests the current size, not the new one: 16 goes to 32 and 64 and stops there,
    // while a stored 48 still goes to 96.
    if (size.width() < 64)
        setIconEdge(size.width() * 2);
}

void FileExplorer::on_toolButtonDecreaseIconSize_released()
{
    const QSize size = ui->treeView->iconSize();
    // Here too the current size is tested: 32 goes to 16 and stops, while 24 still goes to 12.
    if (size.width() > 16)
        setIconEdge(qRound(size.width() / 2.0));
}

// Builds the menu for a position in the tree's viewport: entries for the clicked item first, then
// the general ones. The caller shows the menu and disposes of it; the parent is just a backstop.
QMenu* FileExplorer::createContextMenu(const QPoint& pos)
{
    prepare();
    auto* menu = new QMenu(this);
    const QModelIndex index = ui->treeView->indexAt(pos);
    if (index.isValid()) {
        const QFileInfo info = model->fileInfo(index);
        const QString path = info.absoluteFilePath();
        auto activate = [this, index] { on_treeView_activated(index); };
        if (info.isDir()) {
            connect(menu->addAction(tr("Open")), &QAction::triggered, this, activate);
            // The clicked folder itself becomes the default, not the folder on show.
            connect(menu->addAction(tr("Set as default projects folder")), &QAction::triggered, this,
                    [path] { Settings::getInstance()->setValue(PROJECT_DIR_KEY, path); });
            connect(menu->addAction(tr("Set as default compositions folder")), &QAction::triggered, this,
                    [path] { Settings::getInstance()->setValue(COMPOSITION_DIR_KEY, path); });
        } else if (endsWithExtension(path, ZOKFile::getProjectExtension())) {
            connect(menu->addAction(QIcon(QStringLiteral(":/icons/img/ico/open.png")), tr("Open project")),
                    &QAction::triggered, this, activate);
        } else if (endsWithExtension(path, ZOKFile::getCompositionExtension())) {
            connect(menu->addAction(QIcon(QStringLiteral(":/icons/img/ico/project_open_composition.png")),
                                    tr("Open composition")),
                    &QAction::triggered, this, activate);
        }
    }
    // Empty space and files of other kinds add no entries, so the menu then starts without a
    // separator.
    if (!menu->actions().isEmpty())
        menu->addSeparator();

    QMenu* open = menu->addMenu(tr("Open"));
    // Copies icon and tooltip from the button as they are now. That works because prepare, called
    // above, has already replaced the blank icons.
    auto like = [this](QMenu* target, QToolButton* button, void (FileExplorer::*slot)()) {
        QAction* action = target->addAction(button->icon(), button->toolTip());
        connect(action, &QAction::triggered, this, slot);
    };
    like(open, ui->toolButtonToParentDir, &FileExplorer::on_toolButtonToParentDir_released);
    like(open, ui->toolButtonToMyComputer, &FileExplorer::on_toolButtonToMyComputer_released);
    like(open, ui->toolButtonToDesktop, &FileExplorer::on_toolButtonToDesktop_released);
    like(open, ui->toolButtonToProjects, &FileExplorer::on_toolButtonToProjects_released);
    connect(open->addAction(tr("Compositions folder")), &QAction::triggered, this,
            &FileExplorer::setCurrentCompositionsDir);
    like(menu, ui->toolButtonIncreaseIconSize, &FileExplorer::on_toolButtonIncreaseIconSize_released);
    like(menu, ui->toolButtonDecreaseIconSize, &FileExplorer::on_toolButtonDecreaseIconSize_released);
    return menu;
}

void FileExplorer::on_treeView_customContextMenuRequested(const QPoint& pos)
{
    QMenu* menu = createContextMenu(pos);
    // exec needs a global position, whereas pos is relative to the viewport. It returns once the
    // menu has closed, so the menu can be scheduled for deletion right after.
    menu->exec(QCursor::pos());
    menu->deleteLater();
}
