#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "core/model/projects/cuid.h"
#include "gui/widgets/qtoverload/label.h"
#include "library/libraries/compositiondata.h"
#include "system/settings/settings.h"

#include <QApplication>
#include <QCursor>
#include <QDataStream>
#include <QDesktopWidget>
#include <QDrag>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QUuid>

namespace librarytree {

namespace {

QByteArray streamedPath(const QString& path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << path;
    return bytes;
}

} // namespace

void writeUuid(QMimeData* data)
{
    data->setData(QStringLiteral("uuid"), QUuid::createUuid().toByteArray());
}

void writeCuid(QMimeData* data, const CUID& cuid)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    CUID copy(cuid);
    copy.serialize(stream);
    data->setData(QStringLiteral("CUID"), bytes);
}

void writeAssistantId(QMimeData* data, int id)
{
    data->setData(QStringLiteral("ASSISTANT_ID"), QString::number(id).toUtf8());
}

void writeCompositionFilePath(QMimeData* data, const QString& path)
{
    data->setData(QStringLiteral("CompositionFilePath"), streamedPath(path));
}

void writeCompositionGroupFilePath(QMimeData* data, const QString& path)
{
    data->setData(QStringLiteral("CompositionGroupFilePath"), streamedPath(path));
}

QMimeData* buildDragData(const QTreeWidgetItem* item, bool withGroupFiles)
{
    if (!item)
        return nullptr;
    std::shared_ptr<CompositionData> entry;
    QString filePath;
    QString groupPath;
    switch (item->type()) {
    case ENTRY:
        entry = item->data(0, ENTRY).value<std::shared_ptr<CompositionData>>();
        break;
    case COMPOSITION_FILE:
        filePath = item->data(0, COMPOSITION_FILE).toString();
        break;
    case GROUP_FILE:
        if (withGroupFiles)
            groupPath = item->data(0, GROUP_FILE).toString();
        break;
    default:
        break;
    }
    if (!entry && filePath.isEmpty() && groupPath.isEmpty())
        return nullptr;

    auto* data = new QMimeData();
    writeUuid(data);
    if (entry) {
        writeCuid(data, entry->getCUID());
        const QVariant assistant = item->data(0, ASSISTANT_ID);
        if (assistant.isValid())
            writeAssistantId(data, assistant.toInt());
    } else if (!filePath.isEmpty()) {
        writeCompositionFilePath(data, filePath);
    } else {
        writeCompositionGroupFilePath(data, groupPath);
    }
    return data;
}

} // namespace librarytree

TreeWidgetOnLabel::TreeWidgetOnLabel(QWidget* parent) : QTreeWidget(parent)
{
    setMouseTracking(true);
    settingsChange();
    label = new Label(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    label->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    label->hide();
    connect(label, &Label::signalLeave, this, &TreeWidgetOnLabel::hideLabelForce);
    connect(label, &Label::signalPress, this, &TreeWidgetOnLabel::labelPressEvent);
    connect(label, &Label::signalDoubleClick, this, &TreeWidgetOnLabel::labelDoubleClick);
    connect(label, &Label::signalWheelEvent, this, &TreeWidgetOnLabel::labelWheelEvent);
    // The label points at a tree item: let it go before any item can be deleted.
    auto forget = [this]() {
        hideLabelForce();
        label->setItem(nullptr);
    };
    forgetOnRemoval = connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this, forget);
    forgetOnReset = connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, forget);
    dragEnabled = false;
    QTreeWidget::setDragEnabled(false);
}

TreeWidgetOnLabel::~TreeWidgetOnLabel()
{
    // The base class clears the items after this body: their removal must no longer reach this
    // half-destroyed tree.
    disconnect(forgetOnRemoval);
    disconnect(forgetOnReset);
    if (label) {
        label->setItem(nullptr);
        label->hide();
        label->deleteLater();
    }
}

void TreeWidgetOnLabel::setDragEnabled(bool enable)
{
    dragEnabled = enable;
}

void TreeWidgetOnLabel::setItemParameter(QTreeWidgetItem* item, QSize size)
{
    if (!item)
        return;
    // One hidden label measures every title: building a widget per item made filling a big library
    // tree several times slower than the tree itself.
    static QPointer<QLabel> measure;
    if (!measure)
        measure = new QLabel;
    measure->setText(item->text(0));
    measure->setFont(item->font(0));
    QSize hint = measure->sizeHint() + QSize(25, 4);
    item->setData(0, librarytree::ICON_SIZE, size);
    if (!size.isEmpty()) {
        hint.setHeight(qMax(hint.height(), size.height()));
        hint.setWidth(hint.width() + size.width() + 4);
    }
    item->setSizeHint(0, hint);
}

int TreeWidgetOnLabel::getParentLevel(QTreeWidgetItem* item)
{
    int level = 0;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        ++level;
    return level;
}

QModelIndex TreeWidgetOnLabel::getCurrentModelIndex()
{
    return currentIndex();
}

QModelIndex TreeWidgetOnLabel::getItemModelIndex(QTreeWidgetItem* item)
{
    return indexFromItem(item, 0);
}

QTreeWidgetItem* TreeWidgetOnLabel::getItemFromModelIndex(QModelIndex index)
{
    return itemFromIndex(index);
}

namespace {

// Iterative walk over every descendant of start, so deep trees cannot exhaust the stack.
template <typename Action> void forEachDescendant(QTreeWidgetItem* start, Action action)
{
    if (!start)
        return;
    QList<QTreeWidgetItem*> pending;
    for (int i = start->childCount() - 1; i >= 0; --i)
        pending.append(start->child(i));
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeLast();
        action(item);
        for (int i = item->childCount() - 1; i >= 0; --i)
            pending.append(item->child(i));
    }
}

void expandThroughTree(QTreeWidgetItem* item)
{
    if (QTreeWidget* tree = item->treeWidget())
        tree->expandItem(item);
    else
        item->setExpanded(true);
}

} // namespace

void TreeWidgetOnLabel::setAllChildItemsExpanded(QTreeWidgetItem* item)
{
    forEachDescendant(item, [](QTreeWidgetItem* i) { expandThroughTree(i); });
}

void TreeWidgetOnLabel::setAllChildItemsExpanded(QTreeWidgetItem* item, QList<int> types)
{
    forEachDescendant(item, [&types](QTreeWidgetItem* i) {
        if (types.contains(i->type()))
            expandThroughTree(i);
    });
}

void TreeWidgetOnLabel::setAllChildItemsExpandedWithoutItemTypes(QTreeWidgetItem* item, QList<int> types)
{
    forEachDescendant(item, [&types](QTreeWidgetItem* i) {
        if (!types.contains(i->type()))
            expandThroughTree(i);
    });
}

void TreeWidgetOnLabel::setAllItemSExpanded()
{
    setAllChildItemsExpanded(invisibleRootItem());
}

void TreeWidgetOnLabel::setAllItemTypesExpanded(QList<int> types)
{
    setAllChildItemsExpanded(invisibleRootItem(), std::move(types));
}

void TreeWidgetOnLabel::setAllItemsExpandedWithoutItemTypes(QList<int> types)
{
    setAllChildItemsExpandedWithoutItemTypes(invisibleRootItem(), std::move(types));
}

void TreeWidgetOnLabel::setVisibleAllItems()
{
    setVisibleAllChilds(invisibleRootItem());
}

void TreeWidgetOnLabel::setVisibleAllChilds(QTreeWidgetItem* item)
{
    forEachDescendant(item, [](QTreeWidgetItem* i) { i->setHidden(false); });
}

void TreeWidgetOnLabel::unselectAll()
{
    const bool blocked = blockSignals(true);
    const bool modelBlocked = selectionModel() ? selectionModel()->blockSignals(true) : false;
    for (QTreeWidgetItem* item : selectedItems())
        item->setSelected(false);
    if (selectionModel())
        selectionModel()->blockSignals(modelBlocked);
    blockSignals(blocked);
}

void TreeWidgetOnLabel::hideLabelForce()
{
    label->hide();
    labelItem = nullptr;
}

void TreeWidgetOnLabel::settingsChange()
{
    popUpTips = Settings::getInstance()->getValue(QStringLiteral("Library/Pop up tips")).toBool();
}

void TreeWidgetOnLabel::hideLabel()
{
    if (label->isVisible() && label->geometry().contains(QCursor::pos()))
        return;
    hideLabelForce();
}

void TreeWidgetOnLabel::showLabel()
{
    label->show();
    QTimer::singleShot(1000, this, &TreeWidgetOnLabel::hideLabel);
}

void TreeWidgetOnLabel::labelPressEvent(QTreeWidgetItem* item)
{
    if (item && item->childCount() == 0)
        setCurrentItem(item);
    emit signalLabelPress(item, 0);
    hideLabelForce();
}

void TreeWidgetOnLabel::labelDoubleClick(QTreeWidgetItem* item)
{
    emit itemDoubleClicked(item, 0);
}

void TreeWidgetOnLabel::labelWheelEvent(QWheelEvent* event)
{
    if (event)
        wheelEvent(event);
}

QTreeWidgetItem* TreeWidgetOnLabel::itemAtGlobal(const QPoint& global)
{
    return itemAt(viewport()->mapFromGlobal(global));
}

void TreeWidgetOnLabel::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        pressPosition = event->pos();
}

void TreeWidgetOnLabel::mouseMoveEvent(QMouseEvent* event)
{
    // A drag starts once the pointer has travelled the start-drag distance with a button held.
    if (dragEnabled && (event->buttons() & (Qt::LeftButton | Qt::RightButton)) &&
        (event->pos() - pressPosition).manhattanLength() >= QApplication::startDragDistance()) {
        QTreeWidgetItem* item = itemAtGlobal(event->globalPos());
        if (QMimeData* data = librarytree::buildDragData(item, true)) {
            auto* drag = new QDrag(this);
            drag->setMimeData(data);
            const QIcon icon = item->icon(0);
            if (!icon.isNull())
                drag->setPixmap(icon.pixmap(item->data(0, librarytree::ICON_SIZE).toSize()));
            execDrag(drag);
            return;
        }
    }

    if (popUpTips) {
        QTreeWidgetItem* item = itemAtGlobal(event->globalPos());
        if (!item) {
            hideLabelForce();
        } else if (item != labelItem) {
            label->hide();
            const QSize hint = item->sizeHint(0);
            if (hint.width() < viewport()->width()) {
                labelItem = nullptr;
            } else {
                label->setItem(item);
                labelPosition = viewport()->mapToGlobal(visualItemRect(item).topLeft()) + QPoint(2, 0);
                const int width = hint.width() - 21;
                if (QScreen* screen = QGuiApplication::primaryScreen()) {
                    const int right = screen->geometry().x() + screen->geometry().width();
                    if (labelPosition.x() + width > right)
                        labelPosition.setX(labelPosition.x() - (labelPosition.x() + width - right));
                }
                labelItem = item;
                showLabel();
                label->setGeometry(labelPosition.x(), labelPosition.y(), width, hint.height());
            }
        }
    }
    QTreeWidget::mouseMoveEvent(event);
}

Qt::DropAction TreeWidgetOnLabel::execDrag(QDrag* drag)
{
    return drag->exec(Qt::MoveAction);
}

void TreeWidgetOnLabel::keyPressEvent(QKeyEvent* event)
{
    emit signalKeyPress(event->key());
    QTreeWidget::keyPressEvent(event);
}

void TreeWidgetOnLabel::leaveEvent(QEvent* event)
{
    if (label->isVisible() && !viewport()->rect().contains(viewport()->mapFromGlobal(QCursor::pos())))
        QTimer::singleShot(1000, this, &TreeWidgetOnLabel::hideLabel);
    QTreeWidget::leaveEvent(event);
}
