#pragma once

#include "viewcraft_export.h"

#include "core/model/geometry/vec2f.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/snapline.h"

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>

#include <gp_Pnt.hxx>

#include <memory>
#include <optional>

class Composition;
class ElectricBlock;
class ElectricComponent;
class ElectricElement;
class ElectricNode;
class ElectricScheme;
class ElectricWire;
class QPrinter;
class Segment;
class XQTCore;
struct ExportMetadata;

/// The wires of the PE/PEN crossing signal.
using ElectricWirePtr = std::shared_ptr<ElectricWire>;
Q_DECLARE_METATYPE(ElectricWirePtr)

/// The designer of one electrical scheme of a project (designer type 1): an XQTCore view of the scheme
/// with snapping of the cursor and of dragged components, pasting with the mouse, selection, alignment
/// to the grid, scheme checks, images, DXF, PDF and printing.
///
/// The order of the virtual operations is part of the interface and must not change.
class VIEWCRAFT_EXPORT DesignerElectric : public Designer
{
    Q_OBJECT

public:
    /// 0: snap the cursor to the scheme's objects; 1: to the figure points of one element's symbol;
    /// 2: no snapping to objects.
    enum CursorSnappingMode : qint32 {
        SNAP_TO_OBJECTS = 0,
        SNAP_TO_SYMBOL_FIGURES = 1,
        SNAP_NONE = 2,
    };
    /// What holds the dragged components.
    enum SnapState : int {
        SNAP_NODE = 0,
        SNAP_SEGMENT = 1,
        SNAP_LINE = 2,
        SNAP_FREE = 3,
        SNAP_GRID = 4,
    };

    /// The designer of the scheme: adds it to the project, puts it on the view's scene and registers it
    /// with the styler (a null scheme does none of that).
    DesignerElectric(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme, QWidget* parent);
    /// The base part of the complex-scheme designer: a layout, fields at their initial values, no view,
    /// no scheme, designer type 4, no settings read.
    DesignerElectric(ProjectPtr project, QWidget* parent);
    ~DesignerElectric() override;

    // ---- construction and settings
    /// Unpublishes every sheet, removes the scheme from the project without marking it changed and
    /// emits designerClosed; acts only once.
    void closeDesigner() override;
    /// Takes the scheme back into the project after a close that is undone; a later close acts again.
    void reopenDesigner();
    void setSettingsValues() override;
    XQTCore* getXQTCore() const { return xqtCore; }

    // ---- queries and outputs
    std::shared_ptr<ElectricScheme> getElectricScheme() override;
    QString getDesignerName() override;
    void setDesignerName(QString name) override;
    float getZoom() override;
    /// Changes nothing; logs "Not implmeneted".
    void setZoom(float zoom, bool flag) override;
    bool isGridVisible() override;
    void setGridVisibility(bool visible) override;
    void setSnapCursorToGrid(bool value) override;
    void fitViewToScene() override;
    void centerView();
    void getCurrentCursorPositionMM(float& x, float& y, float& z) override;
    gp_Pnt cursorToScenePosition(int x, int y) override;
    gp_Pnt getLastLeftClicked_point() override;
    /// The scheme in the export style, at least 320 × 240 pixels; the style is restored.
    QImage generateImage(int width, int height) override;
    /// Asks for a file and writes the scheme as DXF; the chosen folder is remembered.
    void exportToDxf();
    bool exportSchemeToDxf(QString path, ExportMetadata& metadata);
    bool exportSchemeToImage(QString path, ExportMetadata& metadata);
    /// Unselects every scheme component first, so that no selection colour reaches the file.
    bool exportSchemeToPDF(QString path, int colorMode, PaperSheet::PaperFormat format, int orientation,
                           ExportMetadata& metadata);
    void printElectricScheme(QPrinter* printer);

    // ---- snapping
    void setCursorSnappingMode(CursorSnappingMode mode, std::shared_ptr<ElectricElement> element);
    CursorSnappingMode getCursorSnappingMode() const { return cursorSnappingMode; }
    void initializeCursorSnappingData(std::shared_ptr<ElectricElement> element);
    /// Prepares a drag: dragged and standing nodes, candidate segments; also frees the drag state.
    void initializeSnappingData();
    /// Empties the candidate segments, dragged and standing nodes (not guides nor snap points).
    void clearSnappingData();
    /// Replaces the guide of the same orientation, else appends.
    void addSnapLine(SnapLine& line);
    QList<SnapLine>* getSnapLines() { return &snapLines; }
    void snapCursorToSnapElements(int x, int y) override;
    void translateSelectedElectricComponents(Vec2f vector, bool withSnapping) override;

    // Snapping state (read by tests and tools)
    int getSnapState() const { return snapState; }
    bool isSnapped() const { return snapped; }
    Vec2f getSnapPull() const { return snapPull; }
    gp_Pnt getCurrentSnapPoint() const { return currentSnapPoint; }
    std::shared_ptr<ElectricNode> getStaticSnapNode() const { return staticSnapNode; }
    std::shared_ptr<ElectricNode> getDraggedSnapNode() const { return draggedSnapNode; }
    std::shared_ptr<Segment> getSnapSegment() const { return snapSegment; }
    QList<std::shared_ptr<ElectricNode>> getDraggedNodes() const { return draggedNodes; }
    QList<std::shared_ptr<ElectricNode>> getStaticNodes() const { return staticNodes; }
    QList<std::shared_ptr<Segment>> getSnapSegments() const { return snapSegments; }
    QList<gp_Pnt> getSnapPoints() const { return snapPoints; }
    bool getHasLastSnapPoint() const { return hasLastSnapPoint; }
    Vec2f getLastSnapPoint() const { return lastSnapPoint; }

    // ---- pasting, selection, grid alignment
    void setPastedComponents(QList<std::shared_ptr<ElectricComponent>> components);
    QList<std::shared_ptr<ElectricComponent>> getPastedComponents();
    bool isPasteEnable() override;
    void finishAction() override;
    /// Emits signalPastedComponentsCleared(this) while the view still holds the list.
    void pastedComponentsCleared();
    void selectElectricComponents(QList<std::shared_ptr<ElectricComponent>> components,
                                  XCore::SelectionMode mode) override;
    void setSelectionMode(SelectionMode mode) override;
    SelectionMode getSelectionMode() override { return selectionMode; }
    /// The selected components a move translates: element nodes replaced by their elements, wires marked
    /// to move whole when both end nodes are selected.
    QSet<std::shared_ptr<ElectricComponent>> getSelectedToTranslation();
    void rotateSelectedElectricComponents(float angle) override;
    std::shared_ptr<ElectricBlock> getCurrentBlock() const { return currentBlock; }
    int getCurrentBlockEdgeIndex() const { return currentBlockEdgeIndex; }
    /// The rectangle the current block had when the drag of its edge started (since the last left-button
    /// release); empty when no edge of the current block is being dragged.
    std::optional<QRectF> getCurrentBlockRectBeforeDrag() const;
    /// Rounds nodes, horizontal and vertical wire segments and block corners to the grid.
    void correctPositionsToGrid();
    /// Moves nodes lying on unconnected wires onto them and splits the wires there.
    void parseElectricScheme();
    /// Emits wirePENcollision for each crossing of a PE/PEN bus with a wire it is not connected to.
    void parseElectricWires();
    /// Marks the component (its group for a grouped element) and fits the view around it.
    QRectF showComponent(std::shared_ptr<ElectricComponent> component);
    std::shared_ptr<ElectricElement> getElectricElementByComposition(std::shared_ptr<Composition> composition);

    // ---- added virtual operations, in this order
    virtual void mouseRelease(QPoint pos, Qt::MouseButton button);
    virtual void snapDraggedComponents(QSet<std::shared_ptr<ElectricComponent>>* components);
    using Designer::snapDraggedComponents;

signals:
    void wirePENcollision(ElectricWirePtr horizontal, ElectricWirePtr vertical, QPointF point);
    void designerClosed();
    void signalPastedComponentsCleared(DesignerElectric* designer);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

    /// Creates the view core, adds its widget to the layout and makes it the designer's view.
    void createView(float scale, QRectF sceneRect);
    /// The snapping fields at their initial values: free, nothing held, mode 0, no block edge.
    void resetSnappingFields();
    /// Moves the selection by w: a block's edge or every component; adds w to the summary translation.
    void moveSelection(const QSet<std::shared_ptr<ElectricComponent>>& components, const Vec2f& w);
    float cursorSnapRadius() const;
    float draggedSnapRadius() const;

    int snapState = SNAP_FREE;
    bool snapNodesToNodesAndWires = true;
    bool snapped = false;
    std::shared_ptr<Segment> snapSegment;
    SnapLine currentSnapLine;
    std::shared_ptr<ElectricNode> staticSnapNode;
    std::shared_ptr<ElectricNode> draggedSnapNode;
    Vec2f snapPull;
    gp_Pnt previousSnapPoint;
    gp_Pnt currentSnapPoint;
    QList<std::shared_ptr<Segment>> snapSegments;
    QList<std::shared_ptr<ElectricNode>> draggedNodes;
    QList<std::shared_ptr<ElectricNode>> staticNodes;
    QList<SnapLine> snapLines;
    QList<gp_Pnt> snapPoints;
    CursorSnappingMode cursorSnappingMode = SNAP_TO_OBJECTS;
    Vec2f lastSnapPoint;
    bool hasLastSnapPoint = false;
    std::shared_ptr<ElectricBlock> currentBlock;
    int currentBlockEdgeIndex = -1;
    /// The block whose edge the running drag moves and its rectangle at the drag's first step.
    std::weak_ptr<ElectricBlock> draggedBlock;
    QRectF draggedBlockRectBefore;
    std::shared_ptr<ElectricScheme> electricScheme;
    XQTCore* xqtCore = nullptr;
    /// Set once closeDesigner has run: the destructor then does not close again.
    bool closed = false;
};
