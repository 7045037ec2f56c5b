#pragma once

#include "viewcraft_export.h"

#include "core/x/xcore/electricgrid.h"
#include "core/x/xcore/xcore.h"

#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QList>
#include <QPalette>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRectF>

#include <gp_Pnt.hxx>

#include <memory>

class Designer;
class DesignerElectric;
class ElectricComponent;
class QTimer;
class QTreeWidgetItem;
class XQTCore;
class ZOKCursor;

/// The scene of the electric-scheme view: the scheme's graphics items over a grid, with the designer's
/// snap lines, a highlight rectangle and the rubber band drawn in the foreground. No item index.
class VIEWCRAFT_EXPORT ElectricScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit ElectricScene(QObject* parent = nullptr);
    ~ElectricScene() override;

    void setGrid(ElectricGrid* value) { grid = value; }
    void setDesigner(DesignerElectric* value) { designer = value; }
    void setCursor(ZOKCursor* value) { cursor = value; }
    void setCore(XQTCore* value) { core = value; }
    ElectricGrid* getGrid() const { return grid; }
    DesignerElectric* getDesigner() const { return designer; }

    /// A copy of the rectangle (scene coordinates) replaces any previous highlight.
    void setHighlightRect(const QRectF& rectangle);
    /// Deletes the highlight rectangle.
    void clearHighlightRect();
    /// The highlight rectangle, null when there is none.
    const QRectF* getHighlightRect() const { return highlightRect; }

protected:
    void drawBackground(QPainter* painter, const QRectF& rect) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    ElectricGrid* grid = nullptr;
    DesignerElectric* designer = nullptr;
    ZOKCursor* cursor = nullptr;
    XQTCore* core = nullptr;
    QRectF* highlightRect = nullptr;
    QPen snapLinePen;
};

/// The view of the electric-scheme and complex-scheme designers: a graphics view on an OpenGL viewport
/// that realises the view-core interface. Scene coordinates have y down; what it exchanges through the
/// XCore operations is in scheme coordinates (y up), center() excepted. It pans, zooms, selects through
/// the project's selection manager, drags the selection and moves pasted components with the mouse; the
/// events then continue to the owning designer.
class VIEWCRAFT_EXPORT XQTCore : public QGraphicsView, public XCore
{
    Q_OBJECT

public:
    /// The view of a designer: initial scale, screen pixels per scene unit at scale 1 and the scene
    /// rectangle. Centred on (0, 0).
    XQTCore(Designer* designer, float scale, float unitFactor, QRectF sceneRect);
    /// A parentless view; completed like the full constructor with scale 1 and the rectangle
    /// (-100, -100, 200, 200), without a designer.
    explicit XQTCore(float unitFactor = 60.0f);
    ~XQTCore() override;

    // ---- accessors
    QGraphicsScene* getScene() const;
    ElectricScene* getElectricScene() const { return electricScene; }
    ElectricGrid* getElectricGrid() { return &grid; }
    QPointF getCenter() const { return centre; }
    float getUnitFactor() const { return unitFactor; }
    QList<std::shared_ptr<ElectricComponent>> getPastedComponents() const { return pastedComponents; }
    /// Empties the pasted list and zeroes the paste reference point.
    void clearPastedComponents();
    /// Takes the pasted components and the reference point and moves them under the last mouse position.
    void setPastedComponents(QList<std::shared_ptr<ElectricComponent>> components, gp_Pnt reference);
    gp_Pnt getPasteReferencePoint() const { return pasteReference; }
    void setZoomMax(float value) { maximumZoom = value; }
    void setZoomMin(float value) { minimumZoom = value; }
    float getZoomMax() const { return maximumZoom; }
    float getZoomMin() const { return minimumZoom; }
    void setDrawBoundings(bool value) { drawBoundings = value; }
    bool getDrawBoundings() const { return drawBoundings; }
    void setElementColor(QColor value) { elementColor = value; }
    QColor getElementColor() const { return elementColor; }
    void setBackgroundStyle(QPalette::ColorRole role);
    /// The three base snap radii (cursor, dragged components, segments), divided by the scale on rescale.
    void setFromSettings(float cursorSnap, float draggedSnap, float segmentSnap);
    bool doubleClickProcessSelection(int x, int y);
    void translatePastedComponents(QPoint offset);
    QPoint getBandStart() const { return bandStart; }
    QPoint getBandEnd() const { return bandEnd; }
    /// Whether a repaint waits for the next timer tick.
    bool isRepaintRequested() const { return repaintRequested; }
    QTimer* getRepaintTimer() const { return repaintTimer; }
    /// The drag flag shared by every electric view: the selection was not empty at the last left press.
    static bool isDragging();

    /// Matrix factor (int)(s × unit factor × 100) / 100 on both axes; shear and translation kept.
    void setScale(float s);
    /// Centres on the scene point, clamped so that the visible area stays inside the scene rectangle.
    void setCenter(QPointF p);
    /// Fits the scene rectangle keeping the aspect ratio; the centre becomes its centre.
    void fit(QRectF rectangle);
    /// The rubber band: outline in the anti-background colour, filled (alpha 64) when dragged right to left.
    void drawSelectionRect(QPainter* painter);

    // ---- XCore
    void wheelEvent(QWheelEvent* event) override;
    QPoint getZoomPos() override;
    bool processSelection(int ax, int ay, int bx, int by, SelectionMode mode, bool clearWhenEmpty) override;
    gp_Pnt screenToScenePosition(int x, int y) override;
    using XCore::screenToScenePosition;
    void sceneToScreenPosition(gp_Pnt& p, int& x, int& y) override;
    void fit(bool redraw) override;
    void refresh() override;
    void redraw() override;
    void rescaleData() override;
    void center(float& x, float& y) override;
    void overrideMousePosition(const QPoint& position) override;
    float getScale() override;

    /// The release handling of the view for the button (band selection on the left button).
    virtual void mouseRelease(Qt::MouseButton button);
    /// A drag over the view, called by the designer: the global position mapped into the widget.
    virtual void dragMove(QPoint globalPosition, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

signals:
    void itemDropped(QTreeWidgetItem* item, Qt::MouseButtons buttons);
    void dragEnterItem(QTreeWidgetItem* item);

public slots:
    void slotTimerTic();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    /// The scene rectangle seen in the widget (scene coordinates).
    QRectF getSceneRect();
    void mouseMove(QPoint position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, bool fromDrag);

private:
    void construct(float scale, QRectF sceneRect);
    DesignerElectric* electricDesigner() const;

    QPoint lastMousePosition;
    ElectricScene* electricScene = nullptr;
    QPointF centre;
    float scale = 1.0f;
    float maximumZoom = 1000.0f;
    float minimumZoom = 0.05f;
    QTimer* repaintTimer = nullptr;
    bool repaintRequested = false;
    ElectricGrid grid;
    bool drawBoundings = false;
    float unitFactor = 60.0f;
    QList<std::shared_ptr<ElectricComponent>> pastedComponents;
    gp_Pnt pasteReference;
    QColor elementColor = QColor(0, 255, 0);
    float cursorSnapRadius = 0.1f;
    float draggedSnapRadius = 0.1f;
    float segmentSnapRadius = 0.1f;
    QPoint bandStart;
    QPoint bandEnd;

    friend class ElectricScene;
};
