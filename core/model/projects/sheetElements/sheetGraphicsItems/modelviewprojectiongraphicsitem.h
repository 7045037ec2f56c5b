#pragma once

#include "corpus_export.h"

#include "core/model/geometry/hiddenlineprojection.h"

#include <QColor>
#include <QGraphicsItem>
#include <QImage>
#include <QLineF>
#include <QPainterPath>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <TopoDS_Shape.hxx>

#include <memory>
#include <vector>

class Composition;

/// An end point of a projected segment in sheet scene units. Two points are equal when they lie
/// closer than 0.1 (squared distance below 0.01); the hash works on tenths, so a hashed set treats a
/// point as present only when an equal point also has the same hash.
struct CORPUS_EXPORT ProjectionPoint
{
    ProjectionPoint() = default;
    ProjectionPoint(double x, double y) : x(x), y(y) {}
    explicit ProjectionPoint(const QPointF& p) : x(p.x()), y(p.y()) {}

    bool operator==(const ProjectionPoint& other) const;
    bool operator!=(const ProjectionPoint& other) const { return !(*this == other); }
    QPointF toPointF() const { return QPointF(x, y); }

    double x = 0.0;
    double y = 0.0;
};

/// (trunc(10 x) + 51) * 51 + trunc(10 y) in 32-bit integer arithmetic.
CORPUS_EXPORT uint qHash(const ProjectionPoint& point, uint seed = 0);

/// A set of projection points that holds and finds exactly what a QSet<ProjectionPoint> filled in the
/// same order would: a point is present when an equal point of the same hash was put in, and a point
/// equal to one present is not put in again. Equal points of the same hash always lie in the same
/// tenth-wide cell (trunc(10 x), trunc(10 y)), so the points are kept in the order they came and found
/// by cell through a small flat table; the rare further points of a cell are linked from its first. A
/// drawing of half a million ends fills it without one allocation per point.
class CORPUS_EXPORT ProjectionPointSet
{
public:
    /// False when an equal point of the same hash is present already.
    bool insert(const ProjectionPoint& point);
    bool contains(const ProjectionPoint& point) const;
    int size() const { return int(points.size()); }
    bool isEmpty() const { return points.empty(); }
    void clear();
    /// Makes room for that many points without growing the table.
    void reserve(int count);
    /// Asks the processor to fetch the place of the point's cell: a fill that knows the points to come
    /// hides the wait for memory of a large table this way. Changes nothing.
    void prefetch(const ProjectionPoint& point) const;
    /// Same points, as QSet compares: same size, and each point of one found in the other.
    bool operator==(const ProjectionPointSet& other) const;
    bool operator!=(const ProjectionPointSet& other) const { return !(*this == other); }

    /// Calls visit for every point, in the order they were put in.
    template <typename Visit> void forEach(Visit visit) const
    {
        for (const Entry& entry : points)
            visit(ProjectionPoint(entry.x, entry.y));
    }

private:
    struct Entry
    {
        double x, y;
        qint32 cx, cy;
        qint32 next;  // the next point of the same cell, or -1
        qint32 first; // 1 for the first point of its cell
    };
    struct Slot
    {
        quint32 tag;  // high half of the cell's mixed key
        qint32 entry; // the cell's first point, or -1 for an empty slot
    };
    static quint64 mixed(qint32 cx, qint32 cy);
    /// The slot of the cell, or the empty slot where it would go.
    size_t find(qint32 cx, qint32 cy, quint64 key) const;
    void grow(size_t capacity);

    std::vector<Entry> points;
    std::vector<Slot> table; // a power of two in size, at most three quarters full
};

/// The hidden-line drawing of a composition on a sheet: the visible and hidden segments in scene
/// units (model millimetres times Sheet::calibrationMultiplier, y downward), their paths and end
/// points, the rectangle the projection is fitted into and an optional highlighted mark. The main
/// constructor computes the projection (it may run on a worker thread); everything else runs on the
/// user-interface thread.
class CORPUS_EXPORT ModelviewProjectionGraphicsItem : public QGraphicsItem
{
public:
    enum { Type = QGraphicsItem::UserType + 1 };

    /// Projects the composition, which is already turned so that it is seen from +Z. With backPass the
    /// hidden-line set is computed by a second pass from the other side; with separateSeeThrough the
    /// models of transparent material neither hide nor are hidden. The float is not used.
    ModelviewProjectionGraphicsItem(std::shared_ptr<Composition> composition, bool backPass, float unused,
                                    bool separateSeeThrough);
    /// An item of computed lines; both paths are built from them, the point sets stay empty.
    ModelviewProjectionGraphicsItem(const QRectF& projectionRect, const QRectF& originalRect,
                                    const QVector<QLineF>& lines, const QVector<QLineF>& hiddenLines);
    /// Everything but the mark.
    ModelviewProjectionGraphicsItem(const ModelviewProjectionGraphicsItem& other);
    ~ModelviewProjectionGraphicsItem() override;
    ModelviewProjectionGraphicsItem& operator=(const ModelviewProjectionGraphicsItem&) = delete;

    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    /// The visible path at five times the sheet resolution, for printing and export; null when the
    /// image cannot be made.
    QImage buildImage();
    /// Fits the rectangles to the visible path when either is empty or invalid.
    void calculateRect();
    /// The fit factor; 1 for a degenerate original rectangle.
    float getRectScale();
    /// Where the projection's own origin is drawn inside the item.
    QPointF getInternalTranslation() const;
    /// m11 of the first view of the scene; 1 without a scene or a view.
    float getSceneScale() const;
    /// Moves the projection rectangle's bottom-right corner by the drag between two scene points;
    /// false (nothing changes) when the corner would not stay right of and below the top-left one.
    bool resizeRect(const QPointF& from, const QPointF& to);

    void setRect(const QRectF& rect) { projectionRect = rect; }
    QRectF getProjectionRect() const { return projectionRect; }
    QRectF getOriginalRect() const { return originalRect; }
    QVector<QLineF> getLines() const { return lines; }
    QVector<QLineF> getHiddenLines() const { return hiddenLines; }
    QPainterPath getPainterPath() const { return path; }
    QPainterPath getHiddenPainterPath() const { return hiddenPath; }
    ProjectionPointSet* getPointsPtr() { return &points; }
    ProjectionPointSet* getHiddenPointsPtr() { return &hiddenPoints; }
    bool isEmpty() const { return path.isEmpty(); }
    /// Why the kernel gave no drawing of the composition (a failure, or work it did not finish in
    /// time); empty when the drawing was computed.
    QString getFailure() const { return failure; }
    /// The parts the drawing lacks (shapes that earlier kernel work did not finish in time on), each
    /// named; the rest is drawn.
    QStringList getLeftOut() const { return leftOut; }

    /// Highlights the rectangle (in the coordinates of the visible path) with the label beside it.
    void mark(const QRectF& rect, const QString& text);
    void unmark();
    bool isMarked() const { return markRect != nullptr; }
    QString getMarkText() const { return markText; }

    void setColor(const QColor& value) { color = value; }
    QColor getColor() const { return color; }
    void setLineWidth(float value) { lineWidth = value; }
    float getLineWidth() const { return lineWidth; }
    void setDrawHiddenLines(bool value) { drawHiddenLines = value; }
    bool getDrawHiddenLines() const { return drawHiddenLines; }

    /// The visible edges of the shape by the kernel's polygonal hidden-line removal, seen from +Z: a
    /// compound of the sharp, outline, smooth and sewn classes; null for a null shape. Works on the
    /// triangulations the faces carry.
    static TopoDS_Shape computePolygonalHiddenLines(const TopoDS_Shape& shape);

    /// Turns the results of the passes into segments, point sets and paths: straight edges of the
    /// front result become visible segments (smaller x first), those of the back result (already
    /// mapped back onto the front view) hidden segments when backPass is set. Replaces whatever the
    /// item held.
    void convertResults(const TopoDS_Shape& front, const TopoDS_Shape& back, bool backPass);
    /// The same for results given as segments on the view plane (model millimetres, y upward).
    void convertResults(const std::vector<HiddenLineProjection::Segment>& front,
                        const std::vector<HiddenLineProjection::Segment>& back, bool backPass);

private:
    float fitFactor() const;
    void buildPaths();
    void clearResults();
    /// A visible segment in scene units, unless its ends are one point.
    void addVisible(QPointF a, QPointF b);
    void addHidden(const QPointF& a, const QPointF& b);
    void drawVector(QPainter* painter, const QPen& pen, bool withHidden, bool withMark, float fit, float zoom);

    QRectF projectionRect;
    QRectF originalRect;
    QRectF* markRect = nullptr;
    QString markText;
    QVector<QLineF> lines;
    QVector<QLineF> hiddenLines;
    ProjectionPointSet points;
    ProjectionPointSet hiddenPoints;
    QPainterPath path;
    QPainterPath hiddenPath;
    bool drawHiddenLines = false;
    float lineWidth = 1.0f;
    // The last segment end put into each point set while results are converted.
    QPointF lastVisibleEnd;
    QPointF lastHiddenEnd;
    bool anyVisibleEnd = false;
    bool anyHiddenEnd = false;
    QColor color = QColor(0, 0, 0, 255);
    QString failure;
    QStringList leftOut;
};
