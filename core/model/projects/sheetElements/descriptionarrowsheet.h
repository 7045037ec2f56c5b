#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/zokid.h"

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

class ModelviewProjection;
class QGraphicsTextItem;

/// A numbered arrow of a technical description (component type 4): a short text centred on the text
/// point, marked by an underline, a circle, a square or nothing, and an arrow from that mark to the
/// arrow point on a composition shown in a model-view projection. Whichever of text and arrow was
/// picked last is what a drag moves.
class CORPUS_EXPORT DescriptionArrowSheet : public SheetComponent
{
public:
    /// A head code (0 arrow, 100 square, 1000 none) plus a frame code (0 underline, 1 circle,
    /// 2 square, 3 none); 10000 is drawn like 1003.
    enum DescriptionArrowStyle : qint32 {
        DAS_HEAD_ARROW = 0,
        DAS_HEAD_RECTANGLE = 100,
        DAS_HEAD_NONE = 1000,
        DAS_FRAME_UNDERLINE = 0,
        DAS_FRAME_CIRCLE = 1,
        DAS_FRAME_RECTANGLE = 2,
        DAS_FRAME_NONE = 3,
        DAS_NONE = 10000
    };

    DescriptionArrowSheet(std::shared_ptr<ModelviewProjection> projection, const CompositionPath& path,
                          const QString& description, QPointF textPoint, QPointF arrowPoint, const QFont& font,
                          DescriptionArrowStyle style);
    DescriptionArrowSheet();
    DescriptionArrowSheet(const DescriptionArrowSheet& other);
    ~DescriptionArrowSheet() override;

    /// Selected; a selection rectangle around the text only while the text was picked last.
    void select() override;
    /// Moves both points, or the one picked last, and rebuilds the drawing.
    void translate(const QVector2D& v, bool both) override;
    QList<QPointF> getTranslatedPoints() const override { return {arrowPoint, textPoint}; }
    void setTranslatedPoints(const QList<QPointF>& points) override;
    void setAngle(float value) override;
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    void addToScene(QGraphicsScene* scene) override;
    /// Destroys text, arrow and frame and forgets the scene.
    void removeFromScene(QGraphicsScene* scene) override;
    /// No coordinate of the two points is NaN.
    bool isValid() override;
    /// The text or the arrow; remembers which of the two was picked.
    bool containsGraphicsItem(QGraphicsItem* item) override;
    void updateSelections() override;
    void updateEditions() override;
    /// A model-view projection becomes the arrow's projection; anything else is ignored.
    void connectComponent(SheetComponentPtr component) override;
    /// The text item's rectangle.
    QRectF getBoundingRect() override;
    QRectF getGlobalBoundingRect() override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;
    SheetComponentPtr getAttributes() override;
    /// Font, description and style (not the points, path or projection).
    void setAttributes(SheetComponentPtr other) override;
    void setEditMode(bool on) override;
    void show() override;
    /// Takes the drawing away but keeps the scene for show.
    void hide() override;

    /// A cut or damaged body is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    QPointF getArrowPoint() const { return arrowPoint; }
    void setArrowPoint(QPointF value) { arrowPoint = value; }
    QPointF getTextPoint() const { return textPoint; }
    void setTextPoint(QPointF value) { textPoint = value; }
    QString getDescription() const { return description; }
    void setDescription(const QString& value) { description = value; }
    std::shared_ptr<ModelviewProjection> getModelviewProjection() const { return modelviewProjection; }
    void setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value) { modelviewProjection = value; }
    CompositionPath getPath() const { return path; }
    ZOKID getZOKID() const { return zokid; }
    bool isTextTranslation() const { return textTranslation; }
    ArrowGraphicsItem* getArrowGraphicsItem() const { return arrowItem; }
    QGraphicsTextItem* getTextGraphicsItem() const { return textItem; }
    QFont getFont() const { return font; }
    void setFont(const QFont& value);
    DescriptionArrowStyle getArrowStyle() const { return arrowStyle; }
    void setArrowStyle(DescriptionArrowStyle value);
    void updateDescriptionArrow(const QString& description, QPointF textPoint, QPointF arrowPoint);
    void updateDescriptionArrow();
    /// Black when correct, red when not: arrow, text and frame; the component colour stays.
    void setCorrect(bool value);
    bool isCorrect() const { return correct; }

    /// True without a drawing or after the text was picked; after the arrow was picked only inside
    /// the bounding rectangle of its head (never without a head).
    bool canBeSelectedByArrowHead(QPointF scenePoint);
    /// Shaft, head outline and the frame's lines (underline, or the square's four sides), in the scene.
    QList<QLineF> getArrows();

    /// Head style of the arrow item: 0 below 100, 1 below 1000, else 2.
    static ArrowGraphicsItem::ArrowStyle headStyle(qint32 style);
    /// Frame code of a style: 0 underline, 1 circle, 2 square, 3 none.
    static int frameCode(qint32 style);

private:
    void rebuild();
    void destroyDrawing();
    void applyDrawingColor(const QColor& value);

    ArrowGraphicsItem* arrowItem = nullptr;
    QGraphicsTextItem* textItem = nullptr;
    QPointF arrowPoint;
    QPointF textPoint;
    QFont font;
    QString description;
    DescriptionArrowStyle arrowStyle = DescriptionArrowStyle(DAS_HEAD_ARROW + DAS_FRAME_UNDERLINE);
    std::shared_ptr<ModelviewProjection> modelviewProjection;
    bool textTranslation = true;
    CompositionPath path;
    bool correct = true;
    ZOKID zokid;
};
