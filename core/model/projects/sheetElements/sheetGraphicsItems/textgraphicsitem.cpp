/*
 * Connects Qt's text editor item with the sheet component or label whose expression it edits.
 * Typing, pasting and dropping change the document first, mostly through insertPlainText, and
 * handTextToOwner then passes the whole plain text on. A text sheet takes precedence over a label
 * when both are set. Changes of content run without a wrapping width, and focus is taken away
 * while the text cursor or the text is altered and returned afterwards. A left press on the handle
 * starts a drag that moves the item and the label together.
 */
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "system/system.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGraphicsEllipseItem>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

constexpr qreal HANDLE_SIZE = 15.0;

} // namespace

TextGraphicsItem::TextGraphicsItem(const QString& text, ElectricLabel* label) : QGraphicsTextItem(text), label(label)
{
    initialize();
}

TextGraphicsItem::TextGraphicsItem(const QString& text, TextSheet* textSheet, ElectricLabel* label)
    : QGraphicsTextItem(text), label(label), textSheet(textSheet)
{
    initialize();
}

void TextGraphicsItem::initialize()
{
    setFlags(QGraphicsItem::ItemIsFocusable);
    setTextInteractionFlags(Qt::NoTextInteraction);
    // Events on the handle are delivered to this item, which is how mousePressEvent gets to see a
    // press on it.
    setHandlesChildEvents(true);
    if (label && label->getParentElement()) {
        handle = new QGraphicsEllipseItem(-HANDLE_SIZE, -HANDLE_SIZE, HANDLE_SIZE, HANDLE_SIZE, this);
        QPen pen(Qt::white);
        pen.setWidth(0);
        handle->setPen(pen);
        handle->setBrush(Qt::NoBrush);
        handle->setCursor(Qt::SizeAllCursor);
        // Keeps the handle's size on screen at every zoom; pressHitsHandle has to allow for this
        // when it tests a press.
        handle->setFlag(QGraphicsItem::ItemIgnoresTransformations);
    }
    document()->setDocumentMargin(0);
}

TextGraphicsItem::~TextGraphicsItem() = default;

template <class Change> void TextGraphicsItem::withNaturalWidth(Change change)
{
    // A width of -1 turns wrapping off, so the bounding rectangle measured after the change is the
    // text's natural width. Setting that width explicitly gives centred and right-aligned blocks
    // something to align within.
    setTextWidth(-1);
    change();
    setTextWidth(boundingRect().width());
}

void TextGraphicsItem::setTextInteraction(bool on, bool selectAll)
{
    // Only a real switch does anything: a repeated call with the same value leaves cursor,
    // selection and focus alone.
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
        // Focus is given up while the item is still an editor, before the interaction flags are
        // withdrawn.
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
    // The empty change merely measures the present text again, so the alignment works on an
    // up-to-date width.
    withNaturalWidth([] {});
    QTextBlockFormat format;
    format.setAlignment(alignment);
    if (fixedLineHeight) {
        format.setLineHeight(System::calculateTextLineHeightPx(font().pointSize()), QTextBlockFormat::FixedHeight);
    }
    const bool hadFocus = hasFocus();
    clearFocus();
    QTextCursor cursor = textCursor();
    // Selecting the document moves the cursor, so its position is saved first. The caret returns
    // there, but a selection the user had is lost.
    const int position = cursor.position();
    cursor.select(QTextCursor::Document);
    // Merging changes only the properties set in format: without fixedLineHeight, a line height
    // set earlier stays.
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    cursor.setPosition(position);
    setTextCursor(cursor);
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void TextGraphicsItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The fill goes first because the base class draws the text on top of it; with the default
    // alpha of 0 it is invisible.
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(backgroundColor, Qt::SolidPattern));
    painter->drawRect(boundingRect());
    QGraphicsTextItem::paint(painter, option, widget);
}

template <class Change> void TextGraphicsItem::keepingFocus(Change change)
{
    const bool hadFocus = hasFocus();
    clearFocus();
    change();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void TextGraphicsItem::handTextToOwner(bool force)
{
    const QString plain = toPlainText();
    // Compared with what the owner holds now: the owner may have put another text into the item since
    // the last hand-over, and an edit back to that earlier text must still reach it.
    const QString known = textSheet ? textSheet->getExpression() : label ? label->getExpression() : expression;
    if (force || plain != known) {
        // Stored before the owner is called, so getExpression already returns the new text if the
        // owner asks during the call.
        expression = plain;
        if (textSheet)
            textSheet->setExpression(plain, true);
        else if (label)
            label->setExpression(plain);
    }
    // Runs even when the text is unchanged, since a key press may have moved only the cursor or
    // the selection.
    if (textSheet)
        textSheet->updateSelections();
}

void TextGraphicsItem::insertPlainText(const QString& text, int position)
{
    withNaturalWidth([&] {
        QTextCursor cursor = textCursor();
        if (position >= 0) {
            // With a given position the text is added there and replaces nothing; without one,
            // insertText replaces the current selection.
            cursor.clearSelection();
            // characterCount includes the closing paragraph separator: "abc" counts 4, so the last
            // valid position is 3, behind the c.
            cursor.setPosition(qBound(0, position, document()->characterCount() - 1));
        }
        cursor.insertText(text);
        setTextCursor(cursor);
    });
}

void TextGraphicsItem::keyPressEvent(QKeyEvent* event)
{
    const bool hadFocus = hasFocus();
    clearFocus();
    const bool controlV = event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_V;
    // Every other paste shortcut of the platform (Shift+Insert, ...) would insert rich text: it is
    // served the same way, as plain text.
    if (controlV || event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        if (!pasted.isEmpty())
            insertPlainText(pasted);
    } else {
        withNaturalWidth([&] { QGraphicsTextItem::keyPressEvent(event); });
    }
    // Called for every key, arrows included; the comparison inside keeps an unchanged text from
    // being set again. Focus returns only after the owner has been served.
    handTextToOwner();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
}

void TextGraphicsItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    if (textInteractionFlags() == Qt::NoTextInteraction) {
        QGraphicsTextItem::contextMenuEvent(event);
        return;
    }
    QStringList keys;
    QStringList titles;
    if (textSheet)
        Parameter::getSheetSpecialKeys(keys, titles);
    else if (label)
        Parameter::getElectricSchemeSpecialKeys(keys, titles);

    QMenu menu;
    auto* keysMenu = new QMenu(tr("Special keys"), &menu);
    // Rebuilt for each menu and kept after it closes, whereas keyOf maps this menu's own actions
    // and ends with it.
    specialKeyEntries.clear();
    QHash<QAction*, QString> keyOf;
    for (int i = 0; i < keys.size() && i < titles.size(); ++i) {
        // A key X with the title Y is listed as "$X$ - Y" and inserted as "$X$".
        const QString entry = QLatin1Char('$') + keys[i] + QStringLiteral("$ - ") + titles[i];
        keyOf.insert(keysMenu->addAction(entry), keys[i]);
        specialKeyEntries.insert(entry, keys[i]);
    }
    QAction* copy = menu.addAction(tr("Copy"));
    QAction* paste = menu.addAction(tr("Paste"));
    menu.addMenu(keysMenu);
    copy->setEnabled(textCursor().hasSelection());
    paste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    event->accept();

    // The menu runs its own event loop: the item or its owner may be gone when it returns.
    QPointer<TextGraphicsItem> alive(this);
    QAction* chosen = menu.exec(QCursor::pos());
    if (!alive || !chosen)
        return;
    if (keyOf.contains(chosen)) {
        insertPlainText(QLatin1Char('$') + keyOf.value(chosen) + QLatin1Char('$'));
        if (textSheet)
            textSheet->updateSelections();
    } else if (chosen == copy) {
        // Going through the fragment's plain text yields ordinary line breaks; selectedText would
        // put Unicode paragraph separators in their place.
        const QString selected = textCursor().selection().toPlainText();
        if (!selected.isEmpty())
            QApplication::clipboard()->setText(selected);
    } else if (chosen == paste && paste->isEnabled()) {
        // Read again because the clipboard may have changed while the menu was open.
        const QString pasted = QApplication::clipboard()->text();
        insertPlainText(pasted);
        handTextToOwner(true);
    }
}

bool TextGraphicsItem::pressHitsHandle(QGraphicsSceneMouseEvent* event) const
{
    if (!handle)
        return false;
    // The handle keeps its size on screen: in a view it is hit where it is drawn.
    QWidget* viewport = event->widget();
    if (auto* view = viewport ? qobject_cast<QGraphicsView*>(viewport->parentWidget()) : nullptr) {
        const QPoint device = view->mapFromScene(event->scenePos());
        // deviceTransform takes ItemIgnoresTransformations into account, which plain mapping to
        // the parent does not. At zoom 2 a press at (-10,-10) lies 20 pixels out and misses the
        // 15-pixel handle, though it is inside the handle's unscaled rectangle.
        const QTransform toDevice = handle->deviceTransform(view->viewportTransform());
        return toDevice.map(handle->shape()).boundingRect().contains(device);
    }
    return handle->mapRectToParent(handle->boundingRect()).contains(event->pos());
}

void TextGraphicsItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Drops the selection before the base class sees the press, so that it finds no selected
        // text to drag.
        keepingFocus([this] {
            QTextCursor cursor = textCursor();
            cursor.clearSelection();
            setTextCursor(cursor);
        });
    }
    QGraphicsTextItem::mousePressEvent(event);
    // Decided anew at each press and not reset on release, which is why mouseMoveEvent also checks
    // that the left button is held.
    dragging = event->button() == Qt::LeftButton && pressHitsHandle(event);
    // The item takes the moves that follow, also when the text itself is not interactive.
    if (dragging)
        event->accept();
}

void TextGraphicsItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsTextItem::mouseMoveEvent(event);
    if (!dragging || !(event->buttons() & Qt::LeftButton) || !label || !label->getParentElement())
        return;
    QPointF current = event->scenePos();
    QPointF last = event->lastScenePos();
    // moveBy works in the parent's coordinates, so both scene points are converted before they are
    // subtracted.
    if (QGraphicsItem* parent = parentItem()) {
        current = parent->mapFromScene(current);
        last = parent->mapFromScene(last);
    }
    const QPointF d = current - last;
    moveBy(d.x(), d.y());
    // The label's y axis points the opposite way: a drag by (5, 3) moves the item by (5, 3) and
    // the label's position by (5, -3).
    label->setPosition(label->getPosition() + QPointF(d.x(), -d.y()));
}

void TextGraphicsItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The middle button pastes the selection clipboard where the platform has one: as plain text too.
    if (event->button() == Qt::MiddleButton && (textInteractionFlags() & Qt::TextEditable) &&
        QApplication::clipboard()->supportsSelection()) {
        const QString pasted = QApplication::clipboard()->text(QClipboard::Selection);
        if (!pasted.isEmpty()) {
            insertPlainText(pasted, document()->documentLayout()->hitTest(event->pos(), Qt::FuzzyHit));
            handTextToOwner();
        }
        // Returning here keeps the base class from pasting the same selection a second time, as
        // rich text.
        event->accept();
        return;
    }
    QGraphicsTextItem::mouseReleaseEvent(event);
}

void TextGraphicsItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    const Qt::TextInteractionFlags selecting =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if (!(textInteractionFlags() & selecting)) {
        QGraphicsTextItem::mouseDoubleClickEvent(event);
        return;
    }
    keepingFocus([this] {
        QTextCursor cursor = textCursor();
        // Relies on the first press of the double click having placed the text cursor at the
        // clicked word.
        cursor.select(QTextCursor::WordUnderCursor);
        setTextCursor(cursor);
    });
}

void TextGraphicsItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (!(textInteractionFlags() & Qt::TextEditable) || !data || !data->hasText()) {
        event->ignore();
        return;
    }
    const QString dropped = data->text();
    // A fuzzy hit gives the nearest text position, so a drop beside the text still lands in it.
    const int at = document()->documentLayout()->hitTest(event->pos(), Qt::FuzzyHit);
    keepingFocus([&] { insertPlainText(dropped, at); });
    // Always a copy: the source never deletes what was dragged out of it.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    handTextToOwner();
}
