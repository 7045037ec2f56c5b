// The main window: window input events and the small state the action slots share.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCodec>
#include <QUrl>

namespace {

const QString compositionSuffix = QStringLiteral(".ycf");
const QString projectSuffix = QStringLiteral(".ykp");

/// Longer "FileName" data than any path this system allows names no file.
constexpr int longestPath = 4096;

} // namespace

QString MainFrame::droppedFileName(const QMimeData* data)
{
    if (!data)
        return QString();
    if (data->hasUrls()) {
        const QList<QUrl> urls = data->urls();
        if (!urls.isEmpty())
            return urls.first().toLocalFile();
    }
    // Any program may put any bytes under this format: what cannot be a path is no file name (too long,
    // not UTF-8 text, or holding control characters).
    const QByteArray raw = data->data(QStringLiteral("FileName"));
    if (raw.size() > longestPath)
        return QString();
    QTextCodec::ConverterState state;
    const QString name = QTextCodec::codecForName("UTF-8")->toUnicode(raw.constData(), raw.size(), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return QString();
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return QString();
    return name;
}

void MainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QString name = droppedFileName(event->mimeData());
    if (name.endsWith(compositionSuffix, Qt::CaseInsensitive) || name.endsWith(projectSuffix, Qt::CaseInsensitive))
        event->acceptProposedAction();
}

void MainFrame::dropEvent(QDropEvent* event)
{
    const QString name = droppedFileName(event->mimeData());
    ZOK_LOG(EMessage::INFO, QStringLiteral("file drop:") + name);

    const char* opener = nullptr;
    if (name.endsWith(compositionSuffix, Qt::CaseInsensitive))
        opener = "openCompositionsToNewProject";
    else if (name.endsWith(projectSuffix, Qt::CaseInsensitive))
        opener = "openProjects";
    if (!opener)
        return;
    event->acceptProposedAction();
    // Opening may ask questions in modal boxes; the drag source waits for the drop to end, so the
    // file opens once the drop has returned.
    QMetaObject::invokeMethod(this, opener, Qt::QueuedConnection, Q_ARG(QStringList, QStringList{name}));
}

void MainFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: {
        Designer* designer = getCurrentDesigner();
        if (designer && designer->isPasteEnable())
            slotEditUndo();
        if (dialogManager)
            dialogManager->mainFramePressEsc();
        // Undo may have closed the designer that was current: look again.
        designer = getCurrentDesigner();
        if (designer && designer->getDesignerType() == Designer::DESIGNER_3D) {
            designer->setDimensioning3DOff();
            ui->actionSceneDimensioning->setChecked(false);
        }
        if (pendingOperation != OPERATION_NONE)
            resetCurrentOperation();
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (dialogManager)
            dialogManager->mainFramePressEnter();
        break;
    case Qt::Key_Delete:
        slotEditRemove();
        if (dialogManager)
            dialogManager->mainFramePressDelete();
        break;
    default:
        break;
    }
    // The plain widget's handling, which leaves the key unaccepted for the parents.
    QWidget::keyPressEvent(event);
}

void MainFrame::mousePressEvent(QMouseEvent* event)
{
    contextMenuBlocked = false;
    QMainWindow::mousePressEvent(event);
}

void MainFrame::mouseReleaseEvent(QMouseEvent* event)
{
    QMainWindow::mouseReleaseEvent(event);
}

void MainFrame::contextMenuEvent(QContextMenuEvent* event)
{
    if (contextMenuBlocked)
        return;
    QMainWindow::contextMenuEvent(event);
}

QList<QTreeWidgetItem*> MainFrame::getSelectedTreeItems()
{
    TreeWidget* tree = getCurrentProjectTree();
    if (!tree) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nieobsługiwany typ projektanta"));
        return {};
    }
    return tree->selectedItems();
}

void MainFrame::beginPendingOperation(PendingOperation kind, QAction* action)
{
    // A placement started over another one replaces it: the older cursor goes first, so that each
    // placement's cursor is restored exactly once.
    resetCurrentOperation();
    if (kind == OPERATION_NONE)
        return;
    const QIcon icon = action ? action->icon() : QIcon();
    if (icon.isNull())
        QApplication::setOverrideCursor(QCursor(Qt::CrossCursor));
    else
        QApplication::setOverrideCursor(QCursor(icon.pixmap(32, 32)));
    pendingOperation = kind;
    pendingOperationAction = action;
}

void MainFrame::resetCurrentOperation()
{
    if (pendingOperation != OPERATION_NONE)
        QApplication::restoreOverrideCursor();
    pendingOperation = OPERATION_NONE;
    pendingOperationAction = nullptr;
}

void MainFrame::setBlockRefresh(bool block)
{
    if (block) {
        ++blockRefreshCount;
        return;
    }
    // A lowering without its raise must not eat a later raise.
    if (blockRefreshCount > 0)
        --blockRefreshCount;
}

void MainFrame::setProjectionView(Designer::CameraView view)
{
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!designer)
        return;
    designer->setCameraView(view);
    designer->refresh();
}
