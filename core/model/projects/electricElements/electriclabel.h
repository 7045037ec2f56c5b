#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

#include <QFont>

class ElectricElement;
class QTextDocument;
class TextGraphicsItem;

/// A piece of text on a scheme: free (a scheme item placed in scheme coordinates) or an element's label
/// (placed in symbol coordinates and painted by its element). The expression may hold parameter keys
/// between dollar signs; the text is what is shown. Text is laid out in points and drawn at labelScale.
class CORPUS_EXPORT ElectricLabel : public ElectricComponent
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    ElectricLabel();
    ElectricLabel(const QString& text, const QFont& font);
    ElectricLabel(const QString& text, const QFont& font, const gp_Pnt& position);
    /// Copies font, texts, offset, position, rotation and alignment; ownership and state start cleared.
    ElectricLabel(const ElectricLabel& other);
    ~ElectricLabel() override;

    /// The same object, or equal font and expression, positions and rotations within 1e-5.
    bool operator==(const ElectricLabel& other) const;
    /// Equal font and expression, rotations within 1e-5 and, with comparePositions, positions too.
    bool isEqual(const ElectricLabel* other, bool comparePositions) const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    std::shared_ptr<ElectricComponent> clone() const override;
    void translate(const Vec2f& d, bool partOfLargerMove) override;
    void rotate(float degrees) override;
    bool isElementChild() const override { return elementChild; }
    void copyAttributes(std::shared_ptr<ElectricComponent> other) override;
    void rebuildBoundingRect() override;
    void removeFromScene() override;
    gp_Pnt getCenterOfGravity() override;
    QSet<QPointF> getGridSnapPoints() const override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    QString getLabel() const { return text; }
    void setLabel(const QString& value);
    QString getExpression() const { return expression; }
    /// Sets expression and text to the same string.
    void setExpression(const QString& value);
    /// The expression holds an even, non-zero number of '$'.
    bool isExpression() const;
    QString getFirstTextLine() const;
    QFont getFont() const { return font; }
    void setFont(const QFont& value);
    Qt::Alignment getTextAlignment() const { return alignment; }
    void setTextAlignment(Qt::Alignment value);
    float getRotation() const { return rotationAngle; }
    void setRotation(float degrees);
    QPointF getOffset() const { return offset; }
    void setOffset(const QPointF& value) { offset = value; }
    QRectF unscaledBoundingRect() const { return unscaledRect; }

    QPointF getPosition() const { return position; }
    void setPosition(const QPointF& value);
    /// The position mapped by the parent element's transformation; the position itself without one.
    gp_Pnt getGlobalPosition() const;

    ElectricElement* getParentElement() const { return parentElement; }
    void setElectricElementParent(ElectricElement* element) { parentElement = element; }
    void setParentSelected(bool value) { parentSelected = value; }
    bool isParentSelected() const { return parentSelected; }

    bool isEditModeOn() const { return editMode; }
    /// Creates the editor over the label (on) or removes it (off); the two further flags are unused.
    void setEditMode(bool on, bool unused1 = false, bool unused2 = false);
    void setEditFocus();
    /// The editor while in edit mode, else null.
    TextGraphicsItem* getEditor() const { return editor; }

    /// Scale from laid-out text units (points) to scheme units.
    static float labelScale;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QFont font;
    QString text;
    QString expression;
    QPointF position;
    float rotationAngle = 0.0f;
    QRectF unscaledRect;
    QPointF offset;
    bool parentSelected = false;
    ElectricElement* parentElement = nullptr;
    Qt::Alignment alignment = Qt::AlignLeft;
    TextGraphicsItem* editor = nullptr;
    bool editMode = false;
    QGraphicsScene* editorScene = nullptr;
    /// The text laid out for painting: made on the first paint after a change of text or font and
    /// reused by every later paint. Measuring needs none.
    std::unique_ptr<QTextDocument> layout;
    QTextDocument& paintingLayout();
};

inline uint qHash(const std::shared_ptr<ElectricLabel>& label, uint seed = 0)
{
    const quintptr p = quintptr(label.get());
    return uint((p >> 31) ^ p) ^ seed;
}
