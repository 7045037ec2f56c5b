#pragma once

#include "core/model/projects/electricElements/electriccomponent.h"

#include <QLineF>
#include <QRectF>

/// A rectangular frame drawn behind the other components to mark a group of devices. The rectangle and
/// its edge lines are in item coordinates (y down); scheme vectors and points given to the block are
/// converted by negating y. Edges: 0 left, 1 bottom, 2 right, 3 top (as seen on the scheme).
class CORPUS_EXPORT ElectricBlock : public ElectricComponent
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    ElectricBlock();
    explicit ElectricBlock(const QRectF& rect);
    /// A fresh component with the rectangle, lines and line style; no edge picked.
    ElectricBlock(const ElectricBlock& other);
    ~ElectricBlock() override;

    // QGraphicsItem
    /// The normalised rectangle, widened by 0.001 on each side along a degenerate direction.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ElectricComponent
    std::shared_ptr<ElectricComponent> clone() const override;
    void translate(const Vec2f& d, bool partOfLargerMove) override;
    /// Base attributes and the other block's rectangle; the line style stays.
    void copyAttributes(std::shared_ptr<ElectricComponent> other) override;
    void select() override;
    void unselect() override;
    /// Switching off also clears the hilighted edge.
    void setHilight(bool value) override;
    bool preSelection(const QPointF& scenePoint) override;
    /// The selected edge's midpoint, else the four corners; scheme coordinates.
    QSet<QPointF> getGridSnapPoints() const override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    QRectF getRect() const { return rect; }
    /// Stores the rectangle unchanged and rebuilds the edge lines.
    void setRect(const QRectF& value);
    const QLineF* getLines() const { return lines; }
    QLineF* getLines() { return lines; }
    /// The normalised rectangle with p and q as opposite corners.
    void set(const QPointF& p, const QPointF& q);
    Qt::PenStyle getLineStyle() const { return lineStyle; }
    void setLineStyle(Qt::PenStyle value) { lineStyle = value; }

    /// Moves one edge by d (scheme vector); an edge dragged across its opposite swaps roles with it.
    void moveEge(const Vec2f& d, int edge);
    void selectLine(int edge);
    void hilightLine(int edge);
    /// First selected edge, -1 when none.
    int currentSelectedEdgeIndex() const;
    bool hasEdgeSelected() const;
    bool isEdgeSelected(int edge) const { return edge >= 0 && edge < 4 && selectedEdges[edge]; }
    bool isEdgeHilighted(int edge) const { return edge >= 0 && edge < 4 && hilightedEdges[edge]; }
    /// Selects the edges whose midpoint handle holds p (item coordinates); the 1-based number of the last
    /// edge hit, -1 for none.
    int updateMoveableSegment(const QPointF& p);
    /// Squared distance from p (item coordinates) to the edge; 1e20 when p does not project onto it.
    float distance_squared(int edge, const QPointF& p) const;
    /// The point of the edge's line nearest to p, both in scheme coordinates.
    QPointF nearestPoint(int edge, const QPointF& p) const;

private:
    QRectF rect;
    QLineF lines[4];
    bool selectedEdges[4] = {false, false, false, false};
    bool hilightedEdges[4] = {false, false, false, false};
    Qt::PenStyle lineStyle = Qt::DashLine;
};

inline uint qHash(const std::shared_ptr<ElectricBlock>& block, uint seed = 0)
{
    const quintptr p = quintptr(block.get());
    return uint((p >> 31) ^ p) ^ seed;
}
