#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QColor>
#include <QFont>
#include <QString>

class TextGraphicsItem;

/// A block of text on a sheet page (component type 7). The expression is what the user typed and may
/// hold parameter keys between dollar signs; the text is what the sheet shows, the expression with
/// the keys filled from the parameters (while the text is edited in place, the raw expression). A text
/// and its clones on other pages share one expression. The text colour is the component colour.
class CORPUS_EXPORT TextSheet : public SheetComponent
{
public:
    /// Largest point size that an old body's size conversion may give; larger results are cut to it.
    static constexpr int MAX_CONVERTED_POINT_SIZE = 10000;

    TextSheet(const QString& text, const QFont& font, const QColor& textColor,
              const QColor& backgroundColor = QColor(255, 255, 255, 0));
    /// Texts, font, colours and alignment; not in edit mode, no item.
    TextSheet(const TextSheet& other);
    ~TextSheet() override;

    /// A selection rectangle of the text's bounds; a text has no handles.
    void select() override;
    void setAngle(float value) override;
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    void addToScene(QGraphicsScene* scene) override;
    void setDepth(float value) override;
    /// The text colour: also the item's default text colour.
    void setColor(const QColor& value) override;
    SheetComponentPtr getAttributes() override;
    /// The base attributes, then text, expression, font, angle, background and alignment of the other
    /// text; afterwards the displayed text is the other's expression.
    void setAttributes(SheetComponentPtr other) override;

    void serialize(QDataStream& stream) override;
    /// Reads every stored version; a body that is cut short or damaged throws a BaseException.
    void deserialize(QDataStream& stream, int version) override;

    QString getText() const { return text; }
    QString getExpression() const { return expression; }
    /// The displayed text. keepItem: the text came from the item itself, which is left alone.
    void setText(const QString& value, bool keepItem);
    /// Sets expression and displayed text, and passes the expression to every text clone once.
    void setExpression(const QString& value, bool keepItem);
    /// The expression holds a positive, even number of dollar signs.
    bool isExpression() const;
    /// Line feeds in the text, plus one.
    int countLinesNum() const;
    /// The trimmed text up to its first space.
    QString getFirstTextLine() const;

    QFont getFont() const { return font; }
    void setFont(const QFont& value);
    QColor getBackgroundColor() const { return backgroundColor; }
    void setBackgroundColor(const QColor& value);
    Qt::Alignment getTextAlignment() const { return Qt::Alignment(textAlignment); }
    void setTextAlignment(Qt::Alignment value);

    using SheetComponent::setEditMode;
    bool isEditModeOn() const { return editModeOn; }
    /// on: shows the raw expression and starts editing in the item (all selected with selectAll).
    /// off: ends editing and applies the item's text (takeEdited) or the kept expression.
    void setEditMode(bool on, bool selectAll, bool takeEdited);
    /// In edit mode, gives the item the keyboard focus.
    void setEditFocus();

    TextGraphicsItem* getTextItem() const;

private:
    /// Plain text into the item, alignment and fixed line height re-applied.
    void showTextInItem();

    QString text;
    QString expression;
    QFont font;
    QColor backgroundColor = QColor(255, 255, 255, 0);
    qint32 textAlignment = Qt::AlignLeft;
    bool editModeOn = false;
    bool settingExpression = false;
};
