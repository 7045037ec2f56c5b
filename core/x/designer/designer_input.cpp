// Key, mouse and drop input of the designer base: keys every designer understands, the reports of a
// finished move or rotation drag and of a right click, and the drop protocol.
#include "core/x/designer/designer.h"

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/dropdata.h"
#include "core/x/designer/waitwidget.h"
#include "system/logger/emessage.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidget>

#include <cmath>

namespace {

/// Item-data role of tree items that are not announced when a drag enters.
constexpr int silentDragRole = 1300;

Designer::TranslationBlockade blockadeForKey(int key)
{
    switch (key) {
    case Qt::Key_X:
        return Designer::BLOCKADE_X;
    case Qt::Key_Y:
        return Designer::BLOCKADE_Y;
    case Qt::Key_Z:
        return Designer::BLOCKADE_Z;
    default:
        return Designer::BLOCKADE_NONE;
    }
}

} // namespace

void Designer::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Escape) {
        emit signalPressESC();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit signalPressEnter();
        finishAction();
    } else if (key == Qt::Key_Delete) {
        emit signalPressDelete();
    } else if (key == Qt::Key_Shift && modifiers == Qt::ShiftModifier) {
        emit signalPressShift();
        // Shift suspends snapping only if it was on. The flag records that the key did it, so that
        // keyReleaseEvent does not switch on snapping that was already off before the press.
        if (snappingEnabled) {
            disableSnapping();
            snappingSuspendedByShift = true;
            emit signalChangeSnappingState(false);
        }
    } else if (modifiers == Qt::NoModifier) {
        // Reached with no modifier held, so Ctrl+X or Ctrl+Z does not lock an axis. Auto-repeat is
        // skipped, so holding a key sets the lock and emits the signal once.
        const TranslationBlockade blockade = blockadeForKey(key);
        if (blockade != BLOCKADE_NONE && !event->isAutoRepeat()) {
            translationBlockade = blockade;
            if (designerType == DESIGNER_3D)
                stopBondSnapping();
            emit signalChangeTranslationBlockadeByKeybordEvent(blockade);
        }
    }
    QWidget::keyPressEvent(event);
}

void Designer::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (key == Qt::Key_Shift && modifiers == Qt::NoModifier) {
        emit signalReleaseShift();
        if (snappingSuspendedByShift) {
            snappingEnabled = true;
            if (designerType == DESIGNER_3D && project)
                project->initializeSnappingLists();
            snappingSuspendedByShift = false;
            emit signalChangeSnappingState(true);
        }
    } else if (modifiers == Qt::NoModifier && !event->isAutoRepeat() && blockadeForKey(key) != BLOCKADE_NONE) {
        // Releasing an axis key frees the movement and, in 3D, restarts the bond snapping that the
        // press stopped. Auto-repeat releases, which some platforms send while a key is held, are
        // filtered by the condition, or the lock would flicker.
        translationBlockade = BLOCKADE_NONE;
        if (designerType == DESIGNER_3D)
            startBondSnapping();
        emit signalChangeTranslationBlockadeByKeybordEvent(BLOCKADE_NONE);
    }
    QWidget::keyReleaseEvent(event);
}

void Designer::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (event->buttons() & (Qt::LeftButton | Qt::RightButton))
        finishAction();
}

void Designer::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // The base reports no cursor position: a designer that does not give one reports the origin.
    float x = 0.0f, y = 0.0f, z = 0.0f;
    getCurrentCursorPositionMM(x, y, z);
    emit signalMouseMove(x, y, z);
}

void Designer::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->buttons() & Qt::LeftButton)
        emit signalDoubleClicked(cursorToScenePosition(event->x(), event->y()));
}

// Reduces a set of buttons to one, with left before right before middle: right and middle together
// give right. An empty set gives left.
Qt::MouseButton Designer::dropButton(Qt::MouseButtons buttons)
{
    if (buttons & Qt::LeftButton)
        return Qt::LeftButton;
    if (buttons & Qt::RightButton)
        return Qt::RightButton;
    if (buttons & Qt::MiddleButton)
        return Qt::MiddleButton;
    return Qt::LeftButton;
}

void Designer::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    mouseRelese(event->pos(), event->button());
}

void Designer::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
}

// Tells whether a finished drag had anything to act on. Sheet components count only for moves:
// mouseRelese passes true for a translation and false for a rotation. Without a project or
// selector the answer is false.
bool Designer::selectionHoldsMovedObjects(bool withSheetComponents) const
{
    if (!project || !project->selector())
        return false;
    SelectionManager* selector = project->selector().get();
    if (auto* components = selector->getSelectedElectricComponents(); components && !components->isEmpty())
        return true;
    if (selector->hasSelectedObjects3D())
        return true;
    if (withSheetComponents)
        if (auto* components = selector->getSelectedSheetComponents(); components && !components->isEmpty())
            return true;
    return false;
}

void Designer::mouseRelese(QPoint pos, Qt::MouseButton button)
{
    const gp_Pnt scenePoint = cursorToScenePosition(pos.x(), pos.y());
    if (button == Qt::LeftButton) {
        lastLeftReleasePos = pos;
        emit signalClickRelease(scenePoint);
        emit signalLeftClickRelease(pos);
        if (leftBtnMouseState == LBMS_SELECT_AND_MOVE) {
            // A plain click leaves the sum near zero and is not reported as a move; a drag of
            // (0.3, 0.4, 0) has magnitude 0.5 and is.
            if (summaryTranslation.Magnitude() > 1e-5 && selectionHoldsMovedObjects(true)) {
                emit signalSelectedObjectTranslated(summaryTranslation, this, temporaryCommands);
                // Cleared only after the signal has handed it over; otherwise the next drag would
                // report this distance again on top of its own.
                resetSummaryTranslation();
            }
        } else if (leftBtnMouseState == LBMS_ROTATE_SELECTION) {
            // W is the cosine of half the angle and is 1 for no rotation. At 10 degrees it is
            // about 0.9962, off by 0.0038, and is reported; below roughly half a degree the
            // difference stays under 1e-5 and nothing is sent.
            if (std::fabs(summaryRotation.W() - 1.0) > 1e-5 && selectionHoldsMovedObjects(false)) {
                emit signalSelectedObjectRotated(summaryRotation);
                summaryRotation = gp_Quaternion(0.0, 0.0, 0.0, 1.0);
            }
        }
    } else if (button == Qt::MiddleButton) {
        // Here the angle itself, in radians, is compared, and neither mouse state nor selection is
        // checked. A turn of 0.2 degrees, about 0.0035, is reported here but would be dropped by
        // the left-button test above.
        if (std::fabs(summaryRotation.GetRotationAngle()) > 1e-5) {
            emit signalSelectedObjectRotated(summaryRotation);
            summaryRotation = gp_Quaternion(0.0, 0.0, 0.0, 1.0);
        }
    } else if (button == Qt::RightButton) {
        emit signalRightClickRelease(pos);
        // The tolerance applies to each axis separately and includes its limit: with 3, an offset
        // of (3, 3) from lastRightClickPos still counts as a click and (4, 0) as a drag.
        // signalRightClickRelease goes out in both cases.
        const int tolerance = getRightMBMoveTolerance();
        if (std::abs(pos.x() - lastRightClickPos.x()) <= tolerance &&
            std::abs(pos.y() - lastRightClickPos.y()) <= tolerance)
            emit signalRightClickReleaseWithoutDrag(pos);
    }
}

QTreeWidget* Designer::dragSourceTree(const QDropEvent* event) const
{
    // event->source() is null for a drag from another application, and qobject_cast turns null or
    // an object of another class into null, so callers read a null tree as "not a tree drag". An
    // override, when set, replaces the event's source.
    QObject* source = dragSourceOverride ? dragSourceOverride.data() : event->source();
    return qobject_cast<QTreeWidget*>(source);
}

void Designer::dragEnterEvent(QDragEnterEvent* event)
{
    QWidget::dragEnterEvent(event);
    const DropData data = decodeDropData(event->mimeData());
    // The same drag returning after it left is accepted without a second announcement. The null
    // test is needed because currentDragIdentity is itself null once a drag has been forgotten,
    // and two null ids would compare equal.
    if (data.hasUuid && !data.uuid.isNull() && data.uuid == currentDragIdentity) {
        event->acceptProposedAction();
        activeDragging = true;
        return;
    }
    currentDragIdentity = data.uuid;
    dragAnnounced = false;

    // A STEP or IGES model dropped on the 3D view is imported into the project.
    if (data.offersCompositionFile() || (getDesignerType() == DESIGNER_3D && data.offersModelFile())) {
        event->acceptProposedAction();
        return;
    }

    // A right-button or Ctrl drag is accepted like any other but not announced, and so leaves the
    // selection untouched.
    const bool quiet = (event->mouseButtons() & Qt::RightButton) || (event->keyboardModifiers() & Qt::ControlModifier);
    if (QTreeWidget* tree = dragSourceTree(event)) {
        event->acceptProposedAction();
        activeDragging = true;
        QTreeWidgetItem* item = tree->currentItem();
        if (!quiet && item && !item->data(0, silentDragRole).isValid()) {
            if (project && project->selector())
                project->selector()->unselectAll();
            dragAnnounced = true;
            emit signalDragEnterItem(item);
        }
        return;
    }

    if (data.hasCuid || data.hasCompositionFilePath) {
        event->acceptProposedAction();
        if (!quiet && data.hasCuid && !data.hasAssistantId) {
            // A cut identity is accepted but not announced: there is nothing to preview.
            if (!data.cuidRead) {
                ZOK_LOG(EMessage::INFO, QStringLiteral("Unreadable library identity in a drag: ") + data.error);
                return;
            }
            if (project && project->selector())
                project->selector()->unselectAll();
            dragAnnounced = true;
            emit signalDragEnterCuid(data.cuid);
        }
        return;
    }
    // No branch took the data, so the event is not accepted here and the identity is forgotten;
    // the same drag is then examined afresh when it enters again.
    currentDragIdentity = QUuid();
}

void Designer::dragLeaveEvent(QDragLeaveEvent* event)
{
    QWidget::dragLeaveEvent(event);
    // currentDragIdentity stays, which is how dragEnterEvent recognises the drag if it comes back.
    activeDragging = false;
}

void Designer::dropEvent(QDropEvent* event)
{
    QWidget::dropEvent(event);
    lastLeftReleasePos = event->pos();
    activeDragging = false;
    // The formats are tried in a fixed order and the first one present decides: library identity,
    // composition path, URLs, source tree, then the bare file name. A drag that carries both an
    // identity and a tree item is thus dropped as an identity, although dragEnterEvent asks the
    // tree first.
    const DropData data = decodeDropData(event->mimeData());
    const Qt::MouseButtons buttons = event->mouseButtons();

    // A cut stream is reported in one line and nothing is dropped.
    if (data.hasCuid) {
        if (!data.cuidRead) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Unreadable library identity in a drop: ") + data.error);
            return;
        }
        ZOK_LOG(EMessage::INFO, QStringLiteral("cuid drop"));
        emit signalDropCuid(data.cuid, data.assistantId, buttons);
        return;
    }
    if (data.hasCompositionFilePath) {
        if (!data.compositionFilePathRead) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Unreadable composition path in a drop: ") + data.error);
            return;
        }
        ZOK_LOG(EMessage::INFO, QStringLiteral("composition file drop"));
        ZOK_LOG(EMessage::INFO, QStringLiteral("file drop:") + data.compositionFilePath);
        emit signalDropComposition(data.compositionFilePath, buttons);
        return;
    }
    if (data.hasUrls) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("composition file2 drop"));
        ZOK_LOG(EMessage::INFO, QStringLiteral("file drop:") + data.urlFile);
        emit signalDropComposition(data.urlFile, buttons);
        return;
    }
    if (QTreeWidget* tree = dragSourceTree(event)) {
        QTreeWidgetItem* item = tree->currentItem();
        ZOK_LOG(EMessage::INFO, QStringLiteral("item drop:") + (item ? item->text(0) : QString()));
        emit signalDropItem(item, buttons);
        return;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("file drop:") + data.fileName);
    emit signalDropComposition(data.fileName, buttons);
}

// ---- widget state events

void Designer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // hideEvent hides the wait widget with the designer; one whose state is not HIDDEN is placed
    // anew before it is shown, since the designer may have moved or changed size meanwhile.
    if (waitWidget && waitWidget->getState() != WaitWidget::HIDDEN) {
        waitWidget->updateGeometry();
        waitWidget->show();
    }
    emit designerShowEvent();
}

void Designer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    finishAction();
    if (waitWidget && waitWidget->getState() != WaitWidget::HIDDEN)
        waitWidget->hide();
    emit designerHideEvent();
}

void Designer::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (waitWidget && waitWidget->getState() != WaitWidget::HIDDEN)
        waitWidget->updateGeometry();
    emit designerMoveEvent();
}

void Designer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (waitWidget && waitWidget->getState() != WaitWidget::HIDDEN)
        waitWidget->updateGeometry();
    emit designerResizeEvent();
}
