#include "gui/widgets/qtoverload/label.h"

#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "library/libraries/compositiondata.h"

#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeWidgetItem>

Label::Label(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The tree sets the label's size; a long text must not widen it beyond that.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    iconPart = new QLabel(this);
    textPart = new QLabel(this);
    layout->addWidget(iconPart);
    layout->addWidget(textPart);
}

void Label::setItem(QTreeWidgetItem* newItem)
{
    item = newItem;
    compositionData.reset();
    compositionFilePath.clear();
    groupFilePath.clear();
    if (!item) {
        clearIcon();
        setText(QString());
        return;
    }
    const QIcon icon = item->icon(0);
    if (icon.isNull())
        clearIcon();
    else
        setIcon(icon.pixmap(item->data(0, librarytree::ICON_SIZE).toSize()));

    switch (item->type()) {
    case librarytree::ENTRY:
        setCompositionData(item->data(0, librarytree::ENTRY).value<std::shared_ptr<CompositionData>>());
        break;
    case librarytree::COMPOSITION_FILE:
        setCompositionDataFilePath(item->data(0, librarytree::COMPOSITION_FILE).toString());
        break;
    case librarytree::GROUP_FILE:
        setCompositionGroupFilePath(item->data(0, librarytree::GROUP_FILE).toString());
        break;
    default:
        break;
    }

    setText(item->text(0));
    textPart->setToolTip(item->toolTip(0));
    QPalette palette = textPart->palette();
    const QBrush brush(item->foreground(0).color(), Qt::SolidPattern);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, QPalette::WindowText, brush);
    textPart->setPalette(palette);
    textPart->setFont(item->font(0));
}

void Label::setCompositionData(std::shared_ptr<CompositionData> data)
{
    compositionData = std::move(data);
}

void Label::setCompositionDataFilePath(QString path)
{
    compositionFilePath = std::move(path);
}

void Label::setCompositionGroupFilePath(QString path)
{
    groupFilePath = std::move(path);
}

void Label::setIcon(QPixmap pixmap)
{
    iconPart->setPixmap(pixmap);
}

void Label::clearIcon()
{
    iconPart->clear();
}

void Label::setText(QString text)
{
    textPart->setText(text);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    QTreeWidgetItem* pressed = item;
    emit signalPress(pressed);
    QWidget::mousePressEvent(event);
    if (!compositionData && compositionFilePath.isEmpty())
        return;

    auto* data = new QMimeData();
    librarytree::writeUuid(data);
    if (compositionData) {
        librarytree::writeCuid(data, compositionData->getCUID());
        if (pressed) {
            const QVariant assistant = pressed->data(0, librarytree::ASSISTANT_ID);
            if (assistant.isValid())
                librarytree::writeAssistantId(data, assistant.toInt());
        }
    } else {
        librarytree::writeCompositionFilePath(data, compositionFilePath);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const QPixmap picture = iconPart->pixmap(Qt::ReturnByValue);
    if (!picture.isNull())
        drag->setPixmap(picture);
    execDrag(drag);
}

std::function<Qt::DropAction(QDrag*)> Label::dragRunner;

Qt::DropAction Label::execDrag(QDrag* drag)
{
    if (dragRunner)
        return dragRunner(drag);
    return drag->exec(Qt::MoveAction);
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit signalDoubleClick(item);
    QWidget::mouseDoubleClickEvent(event);
}

void Label::wheelEvent(QWheelEvent* event)
{
    QWidget::wheelEvent(event);
    hide();
    emit signalWheelEvent(event);
}

void Label::leaveEvent(QEvent* event)
{
    emit signalLeave();
    QWidget::leaveEvent(event);
}
