#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "system/system.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

TextGraphicsItem::TextGraphicsItem(const QString& text, ElectricLabel* label) : QGraphicsTextItem(text), label(label)
{
    setFlags(QGraphicsItem::ItemIsFocusable);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setHandlesChildEvents(true);
    document()->setDocumentMargin(0);
}

TextGraphicsItem::~TextGraphicsItem() = default;

template<class Change> void TextGraphicsItem::withNaturalWidth(Change change)
{
    setTextWidth(-1);
    change();
    setTextWidth(boundingRect().width());
}

void TextGraphicsItem::setTextInteraction(bool on, bool selectAll)
{
    if (on && textInteractionFlags() == Qt::NoTextInteraction) {
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setSelected(true);
        if (selectAll) {
            QTextCursor cursor = textCursor();
            cursor.select(QTextCursor::Document);
            setTextCursor(cursor);
        }
        setFocus(Qt::OtherFocusReason);
    } else if (!on && textInteractionFlags() == Qt::TextEditorInteraction) {
        clearFocus();
        setTextInteractionFlags(Qt::NoTextInteraction);
        QTextCursor cursor = textCursor();
        cursor.clearSelection();
        setTextCursor(cursor);
        setSelected(false);
    }
}

void TextGraphicsItem::setAlignment(Qt::Alignment alignment, bool fixedLineHeight)
{
    withNaturalWidth([] {});
    QTextBlockFormat format;
    format.setAlignment(alignment);
    if (fixedLineHeight) {
        format.setLineHeight(System::calculateTextLineHeightPx(font().pointSize()), QTextBlockFormat::FixedHeight);
    }
    const bool hadFocus = hasFocus();
    clearFocus();
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    cursor.setPosition(position);
    setTextCursor(cursor);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void TextGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(backgroundColor, Qt::SolidPattern));
    painter->drawRect(boundingRect());
    QGraphicsTextItem::paint(painter, option, widget);
}

void TextGraphicsItem::handTextToOwner()
{
    const QString plain = toPlainText();
    if (plain == expression)
        return;
    expression = plain;
    if (label)
        label->setExpression(plain);
}

void TextGraphicsItem::keyPressEvent(QKeyEvent* event)
{
    const bool hadFocus = hasFocus();
    clearFocus();
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_V) {
        const QString pasted = QApplication::clipboard()->text();
        if (!pasted.isEmpty())
            withNaturalWidth([&] { textCursor().insertText(pasted); });
    } else {
        withNaturalWidth([&] { QGraphicsTextItem::keyPressEvent(event); });
    }
    handTextToOwner();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}
