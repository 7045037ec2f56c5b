#pragma once

#include "corpus_export.h"

#include <QColor>
#include <QGraphicsTextItem>

class ElectricLabel;

/// An editable rich text with a background fill. A label being edited shows one over itself; the edited
/// plain text goes back to the label as its expression.
class CORPUS_EXPORT TextGraphicsItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    /// Shows the text, transparent background, focusable, no text interaction, document margin 0.
    explicit TextGraphicsItem(const QString& text, ElectricLabel* label = nullptr);
    ~TextGraphicsItem() override;

    /// on: text-editor interaction, selected, optionally everything selected, focus taken; off: the
    /// reverse, only when the item has exactly the text-editor interaction.
    void setTextInteraction(bool on, bool selectAll = false);
    /// Aligns every block; with fixedLineHeight the lines get the fixed height of the font's size.
    void setAlignment(Qt::Alignment alignment, bool fixedLineHeight = false);
    void setBackgroundColor(const QColor& color) { backgroundColor = color; }
    QColor getBackgroundColor() const { return backgroundColor; }
    ElectricLabel* getLabel() const { return label; }
    /// The last text handed to the owner.
    QString getExpression() const { return expression; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void textChanged(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Text changes happen without wrapping; afterwards the width follows the text.
    template<class Change> void withNaturalWidth(Change change);
    void handTextToOwner();

    QColor backgroundColor = QColor(255, 255, 255, 0);
    ElectricLabel* label = nullptr;
    QString expression;
};
