/*
 * Keeps a sheet text in two forms, the typed expression and the displayed text, and mirrors them
 * into a text item that exists only after addToScene has built it. Setters store the value first
 * and then pass it to the item if there is one, so a text outside a scene can be changed and later
 * shown as it stands. Expression changes run through setExpression, which also carries them to the
 * clones; setText changes this text alone. Reading a stored body branches on its version to fill
 * in or convert what older bodies lack.
 */
#include "core/model/projects/sheetElements/textsheet.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "system/system.h"

#include <QDataStream>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>
#include <QTextBlockFormat>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace {

/// Old bodies were shifted by this many scene units in x and in y.
constexpr float OLD_POSITION_SHIFT = 4.0f;

} // namespace

TextSheet::TextSheet(const QString& text, const QFont& font, const QColor& textColor, const QColor& backgroundColor)
    : SheetComponent(SCT_TEXT_SHEET_TYPE), text(text), expression(text), font(font), backgroundColor(backgroundColor)
{
    color = textColor;
}

TextSheet::TextSheet(const TextSheet& other)
    : SheetComponent(other), text(other.text), expression(other.expression), font(other.font),
      backgroundColor(other.backgroundColor), textAlignment(other.textAlignment)
{
}

TextSheet::~TextSheet()
{
    // The item may still be deleted from a scene's event handling: it must not call back.
    if (TextGraphicsItem* item = getTextItem())
        item->forgetTextSheet();
}

TextGraphicsItem* TextSheet::getTextItem() const
{
    // The cast is unchecked: it relies on addToScene installing nothing but a TextGraphicsItem.
    // The result is null while no item exists, so callers test it.
    return static_cast<TextGraphicsItem*>(graphicsItem);
}

SheetComponentPtr TextSheet::clone()
{
    return std::make_shared<TextSheet>(*this);
}

SheetComponentPtr TextSheet::getAttributes()
{
    auto record = std::make_shared<TextSheet>(text, font, getColor(), backgroundColor);
    // The constructor sets the expression equal to the text, so the remaining attributes are
    // copied here. shared_from_this needs this text to be owned by a shared pointer already.
    record->setAttributes(shared_from_this());
    return record;
}

void TextSheet::setAttributes(SheetComponentPtr other)
{
    SheetComponent::setAttributes(other);
    auto source = std::dynamic_pointer_cast<TextSheet>(other);
    if (!source)
        return;
    text = source->text;
    if (getTextItem()) {
        showTextInItem();
        updateSelections();
        updateEditions();
    }
    setExpression(source->expression, false);
    setFont(source->font);
    setAngle(source->getAngle());
    setBackgroundColor(source->backgroundColor);
    setTextAlignment(source->getTextAlignment());
}

// --- text and expression ---

void TextSheet::showTextInItem()
{
    TextGraphicsItem* item = getTextItem();
    if (!item)
        return;
    // A width of -1 turns wrapping off, so the new text is laid out at its natural width before
    // the alignment is applied.
    item->setTextWidth(-1);
    item->setPlainText(text);
    item->setAlignment(getTextAlignment(), true);
}

void TextSheet::setText(const QString& value, bool keepItem)
{
    text = value;
    // With keepItem the item is not rewritten, since replacing its plain text would reset the
    // cursor and undo history of the user typing in it.
    if (!keepItem && getTextItem()) {
        showTextInItem();
        updateSelections();
    }
    updateEditions();
}

void TextSheet::setExpression(const QString& value, bool keepItem)
{
    // The flag stops a nested call on a member that is being set. It also marks visited members
    // below: if A, B and C are all linked to each other, starting at A collects B and C once and
    // the walk ends.
    if (settingExpression)
        return;
    expression = value;
    setText(value, keepItem);
    // The whole family is collected first, however its members are linked, and every member is set
    // once while all of them are guarded.
    QList<TextSheet*> family;
    QList<TextSheet*> waiting{this};
    settingExpression = true;
    while (!waiting.isEmpty()) {
        TextSheet* member = waiting.takeFirst();
        for (const SheetComponentPtr& clone : member->getConnectedClones()) {
            if (!clone || !clone->isType(SCT_TEXT_SHEET_TYPE))
                continue;
            // The type test above makes this unchecked cast valid.
            auto* text = static_cast<TextSheet*>(clone.get());
            if (text->settingExpression)
                continue;
            text->settingExpression = true;
            family.append(text);
            waiting.append(text);
        }
    }
    for (TextSheet* member : qAsConst(family)) {
        member->expression = value;
        // Clones have items of their own, which did not produce the text, so they are rewritten
        // even when this text's item is kept.
        member->setText(value, false);
    }
    for (TextSheet* member : qAsConst(family))
        member->settingExpression = false;
    settingExpression = false;
}

bool TextSheet::isExpression() const
{
    // Dollar signs are only counted, not matched to keys: "$a$ x $b$" has four and passes, "$5"
    // has one and fails, and a text without any fails too.
    const int dollars = expression.count(QLatin1Char('$'));
    return dollars > 0 && dollars % 2 == 0;
}

int TextSheet::countLinesNum() const
{
    return text.count(QLatin1Char('\n')) + 1;
}

QString TextSheet::getFirstTextLine() const
{
    const QString trimmed = text.trimmed();
    const int space = trimmed.indexOf(QLatin1Char(' '));
    return space < 0 ? trimmed : trimmed.left(space);
}

// --- font, colours, alignment ---

void TextSheet::setFont(const QFont& value)
{
    font = value;
    if (TextGraphicsItem* item = getTextItem()) {
        item->setFont(value);
        item->setAlignment(getTextAlignment(), true);
    }
    updateSelections();
    updateEditions();
}

void TextSheet::setBackgroundColor(const QColor& value)
{
    backgroundColor = value;
    if (TextGraphicsItem* item = getTextItem()) {
        item->setBackgroundColor(value);
        item->update();
    }
}

void TextSheet::setTextAlignment(Qt::Alignment value)
{
    // Held as a 32-bit integer because that is the form in which serialize writes it.
    textAlignment = qint32(value);
    if (TextGraphicsItem* item = getTextItem())
        item->setAlignment(value, true);
}

void TextSheet::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    if (TextGraphicsItem* item = getTextItem())
        item->setDefaultTextColor(value);
}

void TextSheet::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void TextSheet::setAngle(float value)
{
    // The item, the selection rectangle and the edit frame turn together; a text has no handles.
    SheetComponent::setAngle(value);
}

void TextSheet::setScale(float value, bool withClones)
{
    SheetComponent::setScale(value, withClones);
}

// --- editing in place ---

void TextSheet::setEditMode(bool on, bool selectAll, bool takeEdited)
{
    editModeOn = on;
    // Puts the raw expression in place of the filled text, so that the user edits the keys and not
    // their values.
    if (on)
        setText(expression, false);
    TextGraphicsItem* item = getTextItem();
    if (!item)
        return;
    item->setTextInteraction(on, selectAll);
    // Rewrites the item and the clones in both cases; without takeEdited the kept expression
    // replaces whatever was typed.
    if (!on)
        setExpression(takeEdited ? item->toPlainText() : expression, false);
}

void TextSheet::setEditFocus()
{
    if (editModeOn && graphicsItem)
        graphicsItem->setFocus(Qt::OtherFocusReason);
}

// --- scene ---

void TextSheet::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    auto* item = new TextGraphicsItem(QString(), this, nullptr);
    item->setDefaultTextColor(color);
    item->setFont(font);
    item->setPlainText(text);
    item->setBackgroundColor(backgroundColor);
    item->setAlignment(getTextAlignment(), true);
    QTextCursor cursor = item->textCursor();
    // Line height belongs to each text block, so the whole document is selected. This must follow
    // setPlainText, which replaces the blocks.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format = cursor.blockFormat();
    format.setLineHeight(System::calculateTextLineHeightPx(font.pointSize()), QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    // The cursor is handed back to the item, which would otherwise show all its text as selected.
    cursor.clearSelection();
    item->setTextCursor(cursor);
    setOwnedGraphicsItem(item);
    item->setPos(position.x(), position.y());
    setAngle(angle);
}

void TextSheet::select()
{
    Selectable::select();
    // A repeated select keeps the frame that is already there.
    if (!scene || selectionRect)
        return;
    addSelectionFrame(getBoundingRect());
}

// --- storage ---

void TextSheet::serialize(QDataStream& stream)
{
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    // The order is the stored format: deserialize must read the fields in the same sequence.
    stream << text << font << color << expression << backgroundColor << textAlignment;
    write_end(stream);
}

void TextSheet::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    streamlimits::requireOk(stream);
    if (v < 109)
        position += QVector2D(OLD_POSITION_SHIFT, OLD_POSITION_SHIFT);

    stream >> text >> font;
    color = readColor(stream);
    streamlimits::requireOk(stream);
    // A size that is not a number would reach the layout as one.
    if (!std::isfinite(font.pointSizeF()))
        font.setPointSizeF(QFont().pointSizeF());

    if (v < 105) {
        // Old bodies carried a text's size in its scale; it moves into the font.
        float s = scale;
        if (std::fabs(s - 1.0f) > 1e-5f) {
            s /= Sheet::calibrationMultiplier;
            // The product is taken in 64 bits because a large stored point size times 96 could
            // overflow an int. With size 10 and s equal to 1, 960 / 25.4016 gives about 37.8, cut
            // to 37. Results that are not finite or are below 1 leave the font as it was.
            const float product = float(qint64(font.pointSize()) * 96) * s;
            const float converted = float(double(product) / 25.4016);
            if (std::isfinite(converted) && converted >= 1.0f)
                font.setPointSize(int(std::min(converted, float(MAX_CONVERTED_POINT_SIZE))));
        }
        // The size now lives in the font; keeping the scale would apply it twice.
        scale = 1.0f;
    }

    expression.clear();
    if (v >= 10)
        stream >> expression;
    // Bodies without an expression take the text, otherwise entering edit mode would show an empty
    // item.
    if (expression.isEmpty())
        expression = text;
    if (v >= 28)
        backgroundColor = readColor(stream);
    if (v >= 29) {
        stream >> textAlignment;
        if (TextGraphicsItem* item = getTextItem())
            item->setAlignment(getTextAlignment(), true);
    }
    read_end(stream);
}
