#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/xcore/xcore.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSurfaceFormat>

#include <memory>

class Designer;
class DesignerSheet;
class DimensionGraphicsItem;
class PointGraphicsItem;
class QGraphicsRectItem;
class QLabel;
class QMimeData;
class QTimer;
class ZOKCursor;

/// The scene of a sheet view: the sheet's pages and components, with the designer's 2D cursor drawn as
/// a cross of constant screen size in the foreground. No item index, no scene rectangle of its own.
class VIEWCRAFT_EXPORT SheetScene : public QGraphicsScene
{
    Q_OBJECT

public:
    SheetScene(QObject* parent, ZOKCursor* cursor);
    ~SheetScene() override;

    ZOKCursor* getCursor() const { return cursor; }

    /// Half the length of a cross arm in device pixels.
    static constexpr float CROSS_HALF_PIXELS = 25.0f;

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    ZOKCursor* cursor = nullptr;
};

/// The view of the sheet designer: a graphics view that realises the view-core interface. It pans,
/// zooms and scrolls through the pages, draws the 2D cursor, turns clicks and bands into selections of
/// sheet components, drags and scales the selected components, lets pasted components follow the mouse
/// until placed, accepts projection drops and, while dimensioning, starts the magnifier after the mouse
/// rested on a dimension point. It works in scene coordinates throughout (y pointing down).
class VIEWCRAFT_EXPORT XQTSheetCore : public QGraphicsView, public XCore
{
    Q_OBJECT

public:
    /// The surface format an OpenGL viewport is made with (multisampled).
    static QSurfaceFormat viewportFormat();

    /// Which projection a drop carries (the first present of the three formats).
    enum DropKind : qint32 {
        DROP_NONE = -1,
        DROP_MODELVIEW = 0,
        DROP_ELECTRIC_SCHEME = 1,
        DROP_TABLE = 2,
    };

    explicit XQTSheetCore(Designer* designer);
    ~XQTSheetCore() override;

    /// The kind of the first projection format the data hold, and its value: one 32-bit integer of a
    /// stream of version 12; data shorter than four bytes give 0.
    static DropKind decodeProjectionDrop(const QMimeData* data, qint32& value);

    // ---- accessors
    SheetScene* getScene() const { return sheetScene; }
    QPointF getCenter() const { return centre; }
    void center(float& x, float& y) override;
    float getZoom() const { return zoom; }
    /// zoom := z, then setScale(z).
    void setZoom(float z);
    float getMaximumZoom() const { return maximumZoom; }
    float getMinimumZoom() const { return minimumZoom; }
    float getScale() override;
    /// The view matrix gets the factor truncated to two decimals; then rescaleData.
    void setScale(float s);
    /// The pick radius of sheet dimensioning becomes 10 screen pixels.
    void rescaleData() override;

    QList<SheetComponentPtr> getPastedComponents() const { return pastedComponents; }
    /// The list follows the mouse from the reference point on until the next left press.
    void setPastedComponents(const QList<SheetComponentPtr>& list, QPointF reference);
    /// Empties the list; the paste reference point stays.
    void clearPastedComponents() { pastedComponents.clear(); }
    QPointF getPasteReferencePoint() const { return pasteReferencePoint; }

    QPoint getScreenMousePosition() const { return lastMousePosition; }
    /// The scene point of the last mouse position.
    QPointF getMousePosition() const;
    void getMousePosition(float& x, float& y, float& z) override;
    using XCore::getMousePosition;
    /// The scene rectangle the widget shows.
    QRectF getScreenRect() const;
    void setVisiblePoints(const QList<PointGraphicsItem*>& points) { visiblePoints = points; }
    /// The next hover check is skipped (a press replayed from the magnifier).
    void blockMouseOnElementOnce() { skipNextHoverCheck = true; }
    bool isMouseOnElementBlocked() const { return skipNextHoverCheck; }
    /// The dimension label is not offered; kept for the callers that hide it.
    void hideDimLabel();
    void initializeGL() {}

    /// The dimension type and kind of the dimensioning in progress.
    void setDimensionType(DimensionSheet2::DimensionType type) { labelDimensionType = type; }
    DimensionSheet2::DimensionType getDimensionType() const { return labelDimensionType; }
    void setDimensionKind(DimensionSheet2::DimensionKind kind) { dimensionKind = kind; }
    /// The first target of the dimension being drawn (value preview); null forgets it.
    void setFirstDimensionTarget(std::shared_ptr<DimensionGraphicsItem> target) { labelReferencePoint = target; }
    std::shared_ptr<DimensionGraphicsItem> getFirstDimensionTarget() const { return labelReferencePoint; }
    /// The dimension point under the mouse when the magnifier timer started (null when none).
    std::shared_ptr<DimensionGraphicsItem> getMagnifierPoint() const { return magnifierPoint; }
    QTimer* getMagnifierTimer() const { return magnifierTimer; }
    QGraphicsRectItem* getBandItem() const { return bandItem; }

    /// The centre clamped to the scene (100 units of margin); with apply the view is centred on it.
    void setCenter(QPointF p, bool apply);
    /// Where a view showing the visible scene area may be centred for p: p itself inside the allowed
    /// area (up to 100 scene units beyond the scene, measured from the scene origin), the scene's centre
    /// when the whole scene is visible, else p clamped to the allowed area.
    static QPointF clampedCentre(const QPointF& p, const QRectF& visible, const QRectF& sceneRect);

    // ---- view-core interface
    QPoint getZoomPos() override;
    bool processSelection(int ax, int ay, int bx, int by, SelectionMode mode, bool flag) override;
    gp_Pnt screenToScenePosition(int x, int y) override;
    using XCore::screenToScenePosition;
    void sceneToScreenPosition(gp_Pnt& p, int& x, int& y) override;
    /// Fits the paper of the sheet's current page; nothing without one.
    void fit(bool redraw) override;
    /// Fits the rectangle keeping the aspect ratio; the centre becomes its centre, the zoom the view scale.
    void fit(QRectF rectangle);
    void refresh() override;
    void redraw() override;
    float recalculatePhysicalMMLength(float length) override;

    // ---- process-wide drag state (one mouse sequence at a time)
    static bool isDragging();
    static bool isScaling();
    static bool isOverHandle();
    static SheetComponent::RectPosition getHandlePosition();
    static SheetComponentPtr getHoveredComponent();
    static QPointF getScalingAnchor();

public slots:
    /// Opens the magnifier at the last mouse position; the timer stops.
    void slotShowZoomedArea();

signals:
    void signalRemoved();
    void signalUpdateCurrentPage();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

public:
    /// Feed mouse input from the designer (or the magnifier) into the view.
    virtual void mouseMoveDesignerEvent(QMouseEvent* event);
    virtual void mousePressDesignerEvent(QMouseEvent* event);

private:
    /// The hover check: dimension candidates while dimensioning, editing handles otherwise.
    void mouseOnElement(QMouseEvent* event);
    void scaleDrag();
    void movePastedComponents(const QPoint& position);
    DesignerSheet* sheetDesigner() const;

    QPoint lastMousePosition;
    QPointF centre;
    SheetScene* sheetScene = nullptr;
    float zoom = 1.0f;
    float maximumZoom = 50.0f;
    float minimumZoom = 0.1f;
    DesignerSheet* designerSheet = nullptr;
    QTimer* magnifierTimer = nullptr;
    std::shared_ptr<DimensionGraphicsItem> magnifierPoint;
    QLabel* dimensionLabel = nullptr;
    bool skipNextHoverCheck = false;
    std::shared_ptr<DimensionGraphicsItem> labelReferencePoint;
    DimensionSheet2::DimensionType labelDimensionType = DimensionSheet2::Auto3D;
    DimensionSheet2::DimensionKind dimensionKind = DimensionSheet2::Distance;
    QPoint bandStart;
    QPoint bandEnd;
    QGraphicsRectItem* bandItem = nullptr;
    QList<SheetComponentPtr> pastedComponents;
    QPointF pasteReferencePoint;
    QList<PointGraphicsItem*> visiblePoints;
};
