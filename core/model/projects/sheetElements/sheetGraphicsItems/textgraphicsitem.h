#pragma once

#include "corpus_export.h"

#include <QColor>
#include <QGraphicsTextItem>
#include <QHash>

class ElectricLabel;
class QGraphicsEllipseItem;
class TextSheet;

/// An editable rich text with a background fill. A label being edited shows one over itself; the edited
/// plain text goes back to the label as its expression.
///
/// Owned by a text component (TextSheet) or a label, it hands every edit back to its owner: the whole
/// plain text as the owner's expression. While it is being edited its context menu copies, pastes and
/// inserts the special keys of parameter patterns; a label of a scheme element gets a small handle by
/// which it is dragged. Whatever is pasted or dropped arrives as plain text: markup from the clipboard
/// is never interpreted, so it cannot name resources to load.
class CORPUS_EXPORT TextGraphicsItem : public QGraphicsTextItem
{
    Q_OBJECT

public:
    /// Shows the text, transparent background, focusable, no text interaction, document margin 0.
    explicit TextGraphicsItem(const QString& text, ElectricLabel* label = nullptr);
    /// The same, for a text component (either owner may be null). A label of an element gets the drag
    /// handle: a circle of 15 screen pixels above and left of the item's origin.
    TextGraphicsItem(const QString& text, TextSheet* textSheet, ElectricLabel* label);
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

    TextSheet* getTextSheet() const { return textSheet; }
    /// The owning component is going away: no further call-backs.
    void forgetTextSheet() { textSheet = nullptr; }
    /// The drag handle of a label of an element; null otherwise.
    QGraphicsEllipseItem* getHandle() const { return handle; }
    /// A left-button press started on the handle.
    bool isDragging() const { return dragging; }
    /// Entry texts of the last "Special keys" submenu and the keys they insert.
    QHash<QString, QString> getSpecialKeyEntries() const { return specialKeyEntries; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void textChanged(QString text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    void initialize();
    /// Text changes happen without wrapping; afterwards the width follows the text.
    template <class Change> void withNaturalWidth(Change change);
    /// Changes the text cursor with the focus taken away meanwhile and given back afterwards.
    template <class Change> void keepingFocus(Change change);
    /// Hands the plain text to the owner when it differs from the last one handed (always with force).
    void handTextToOwner(bool force = false);
    /// Inserts the text as plain text at the cursor (or at position when it is not negative).
    void insertPlainText(const QString& text, int position = -1);
    /// The press at the event's place hits the handle (in device pixels when shown in a view).
    bool pressHitsHandle(QGraphicsSceneMouseEvent* event) const;

    QColor backgroundColor = QColor(255, 255, 255, 0);
    ElectricLabel* label = nullptr;
    QString expression;
    TextSheet* textSheet = nullptr;
    QGraphicsEllipseItem* handle = nullptr;
    bool dragging = false;
    QHash<QString, QString> specialKeyEntries;
};
