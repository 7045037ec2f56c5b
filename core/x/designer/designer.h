#pragma once

// The viewcraft library (core/x/): how a project is shown. The view cores (the 3D view on the modelling
// kernel's viewer, the scheme and sheet graphics views), cameras and the 2D cursor, and the designers:
// 3D, electric scheme, sheet, table and valuation.

#include "viewcraft_export.h"

#include "core/model/geometry/vec2f.h"
#include "core/model/geometry/vec3f.h"
#include "core/model/mainwidget.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/waitwidget.h"
#include "core/x/xcore/xcore.h"
#include "core/x/xcore/zokcursor.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <AIS_InteractiveObject.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <memory>

class CompositionBond;
class Designer3D;
class DesignerComplex;
class DesignerElectric;
class DesignerExport;
class DesignerMenu;
class DesignerPrice;
class DesignerRuler;
class DesignerSheet;
class Dimension;
class ElectricComponent;
class ElectricScheme;
class Grid;
class Model;
class QMimeData;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class Selectable;
class Sheet;
class Task;
struct DropData;
struct SnapLine;

/// Single-precision values of the designers' signals.
using REAL = float;

/// The common base of the designer views of a project (3D, electric scheme, complex scheme, sheet,
/// table, valuation): a widget that owns the view core, a 2D cursor, a busy overlay and a tool menu,
/// keeps the modes every designer shares, turns key, mouse and drop input into signals, and declares
/// the operations through which the program drives any designer without knowing its kind. The base
/// bodies of most operations log that the designer does not provide them and answer a neutral value.
///
/// The order of the virtual operations is part of the interface and must not change.
class VIEWCRAFT_EXPORT Designer : public MainWidget
{
    Q_OBJECT

public:
    enum DesignerType : qint32 {
        DESIGNER_3D = 0,
        DESIGNER_ELECTRIC = 1,
        DESIGNER_SHEET = 2,
        DESIGNER_TABLE = 3,
        DESIGNER_NONE = 4,
        DESIGNER_PRICE = 5,
        DESIGNER_COMPLEX = 6,
    };
    /// The kind a downcast asks for; also the subcode of its "Wrong designer type" exception.
    enum DesignerKind : qint32 {
        KIND_3D = 0,
        KIND_ELECTRIC = 1,
        KIND_SHEET = 2,
        KIND_TABLE = 3,
        KIND_PRICE = 4,
        KIND_COMPLEX = 5,
    };
    /// Values belong to each designer (picking and editing modes); 0 is the plain selection of all.
    enum SelectionMode : qint32 {
        SELECTION_DEFAULT = 0,
    };
    enum DisplayMode : qint32 {
        DISPLAY_WIREFRAME = 0,
        DISPLAY_SHADED = 1,
    };
    enum LeftBtnMouseState : qint32 {
        LBMS_SELECT_AND_MOVE = 0,
        LBMS_ROTATE_SELECTION = 1,
        LBMS_PAN = 2,
        LBMS_ROTATE_SCENE = 3,
    };
    enum TranslationBlockade : qint32 {
        BLOCKADE_X = 0,
        BLOCKADE_Y = 1,
        BLOCKADE_Z = 2,
        BLOCKADE_XY = 3,
        BLOCKADE_XZ = 4,
        BLOCKADE_YZ = 5,
        BLOCKADE_NONE = 6,
    };
    enum CameraView : qint32 {
        VIEW_FRONT = 0,
        VIEW_BACK = 1,
        VIEW_LEFT = 2,
        VIEW_RIGHT = 3,
        VIEW_TOP = 4,
        VIEW_BOTTOM = 5,
        VIEW_ISOMETRIC = 6,
        VIEW_DIMETRIC = 7,
        VIEW_ISOMETRIC_MIRROR = 9,
        VIEW_DIMETRIC_MIRROR = 10,
    };
    Q_ENUM(TranslationBlockade)

    /// A designer of the project; with layout true it gets a margin-free vertical layout. Creates the
    /// busy overlay and the tool menu; reads no settings.
    Designer(ProjectPtr project, QWidget* parent, bool layout);
    /// An empty base without parent, project, layout, overlay or menu.
    Designer();
    ~Designer() override;

    /// Designers constructed in this process.
    static int getConstructedCount();
    /// Registers the value types of the signals by name (done by every constructor).
    static void registerMetaTypes();

    // ---- downcasts (each body lands with its designer)
    /// Throws BaseException "Wrong designer type" (0x80000000 | 0x6000000 | kind) unless this
    /// designer's type serves the kind asked for (electric serves types 1 and 6).
    void checkDesignerKind(DesignerKind kind) const;
    Designer3D* asDesigner3D();
    DesignerElectric* asDesignerElectric();
    DesignerSheet* asDesignerSheet();
    DesignerExport* asDesignerExport();
    DesignerPrice* asDesignerPrice();
    DesignerComplex* asDesignerComplex();

    // ---- accessors
    DesignerType getDesignerType() const { return designerType; }
    ProjectPtr getProject() const { return project; }
    XCore* getXCore() const { return xcore; }
    ZOKCursor* getCursor() { return &cursor; }
    Grid* getGrid() const { return grid; }
    DesignerMenu* getDesignerMenu() const { return designerMenu; }
    WaitWidget* getWaitWidget() const { return waitWidget; }
    DesignerRuler* getHorizontalRuler() const { return horizontalRuler; }
    DesignerRuler* getVerticalRuler() const { return verticalRuler; }

    TranslationBlockade getTranslationBlockade() const { return translationBlockade; }
    /// Stores the blockade; the 3D designer also switches bond snapping (6 on, anything else off).
    void setTranslationBlockade(TranslationBlockade value);
    LeftBtnMouseState getLeftBtnMouseState() const { return leftBtnMouseState; }

    bool isSnappingEnabled() const { return snappingEnabled; }
    /// Sets the flag; the 3D designer also prepares the project's snapping lists.
    void enableSnapping();
    /// Clears the flag; the 3D designer also clears the snapping lists and frees the bond state.
    void disableSnapping();
    bool snapCursorToGrid() const { return snapCursorToGridFlag; }
    void enableElementsTranslation() { elementsTranslationAllowed = true; }
    void disableElementsTranslation() { elementsTranslationAllowed = false; }
    bool isElementsTranslationAllowed() const { return elementsTranslationAllowed; }
    void setRectangleSelection(bool value) { rectangleSelectionEnabled = value; }
    bool isRectangleSelectionEnable() const { return rectangleSelectionEnabled; }
    void setResizingStep(float value) { resizingStep = value; }
    float getResizingStep() const { return resizingStep; }
    void setEnableTemporaryCommands(bool value) { temporaryCommands = value; }
    bool isTemporaryCommandsEnabled() const { return temporaryCommands; }
    void setAnimationsEnabled(bool value) { animationsEnabled = value; }
    bool isAnimationEnabled() const { return animationsEnabled; }
    int getFramesPerSecond() const { return framesPerSecond; }
    int getFramesPerAnimation() const { return framesPerAnimation; }
    bool isDesignerMenuEnabled() const { return designerMenuEnabled; }
    void setDisplayedNotEmpty(bool value) { displayedNotEmpty = value; }
    bool getDisplayedNotEmpty() const { return displayedNotEmpty; }
    bool isMouseOnFigure() const { return mouseOnFigure; }
    bool isActiveDragging() const { return activeDragging; }
    /// True once after a drag became active (the flag is consumed).
    bool finishedActiveDragging();
    bool isDragAnnounced() const { return dragAnnounced; }
    QUuid getCurrentDragIdentity() const { return currentDragIdentity; }
    QPoint getLastLeftRelease_QPoint() const { return lastLeftReleasePos; }
    void setLastLeftReleasePoint(const QPoint& value) { lastLeftReleasePos = value; }
    QPoint getLastRightClickedPos() const { return lastRightClickPos; }
    void clearLastRightClickedPos() { lastRightClickPos = QPoint(0, 0); }
    gp_Vec getSummaryTranslation() const { return summaryTranslation; }
    void resetSummaryTranslation() { summaryTranslation = gp_Vec(0.0, 0.0, 0.0); }
    gp_Quaternion getSummaryRotation() const { return summaryRotation; }
    CompositionPtr getCompositionInChoosingBondsMode() const { return compositionInChoosingBondsMode; }
    /// Pixels a right-button click may move and still count as a click (from the desktop's size).
    int getRightMBMoveTolerance() const;
    /// The tolerance for a desktop of w x h pixels.
    static int rightMBMoveToleranceFor(int w, int h);

    // ---- busy overlay
    /// One more request: the overlay shows the text in the state.
    void showWaitWidget(WaitWidget::WaitWidgetState state, const QString& text);
    /// As showWaitWidget, the overlay covering the designer's parent (the whole tab).
    void showWaitWidgetInParet(WaitWidget::WaitWidgetState state, const QString& text);
    /// One request less; the last one hides the overlay and puts it back under the designer. The count
    /// never goes below 0, and a hide without a request still hides.
    void hideWaitWidget();
    bool isWaitWidgetVisible() const;
    int getWaitWidgetRequests() const { return waitWidgetRequests; }

    // ---- tool menu
    /// Shows copies of the buttons when the menu is enabled and the list not empty.
    void showDesignerMenu(QList<QToolButton*> buttons);
    void hideDesignerMenu();

    /// Snap lines are held by the electric designer; the base only logs.
    void addSnapLine(SnapLine& line);

    /// Names the object a drag comes from instead of the drag's own source (a seam for drags that no
    /// real drag gesture started); null gives the source back.
    void setDragSourceOverride(QObject* source) { dragSourceOverride = source; }

    // ---- virtual operations, in this order
    /// Release handling: move and rotation reports, left and right release signals.
    virtual void mouseRelese(QPoint pos, Qt::MouseButton button);
    virtual void setSettingsValues();
    virtual void initialize();
    virtual QImage generateImage(int width, int height);
    virtual void setActive(bool value);
    virtual void select(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode, XCore::ButtonState state);
    virtual void select(XCore::SelectionMode mode, XCore::ButtonState state, int x1, int y1, int x2, int y2);
    virtual void selectCompositions(XCore::SelectionMode mode, XCore::ButtonState state);
    virtual void selectElectricComponents(QList<std::shared_ptr<ElectricComponent>> components,
                                          XCore::SelectionMode mode);
    virtual bool translateSelectedCompositions(gp_Vec vector);
    virtual bool rotateSelectedCompositions(gp_Quaternion rotation);
    virtual void translateSelectedFigures(Vec3f vector);
    virtual void translateSelectedElectricComponents(Vec2f vector, bool flag);
    virtual void rotateSelectedElectricComponents(float angle);
    virtual void translateSelectedSheetComponents(Vec2f vector);
    virtual void scaleSelectedSheetComponents(float factor, QPointF& from, QPointF& to,
                                              std::shared_ptr<SheetComponent> component,
                                              SheetComponent::RectPosition position);
    /// The view core's refresh.
    virtual void refresh();
    /// The view core's redraw.
    virtual void repaint();
    virtual void fitViewToScene() = 0;
    virtual void fitDepth();
    virtual void setMouseOnFigure(bool value);
    virtual gp_Pnt getLastLeftClicked_point();
    virtual QPoint getLastLeftClicked_QPoint();
    /// Widget pixel to scene point.
    virtual gp_Pnt cursorToScenePosition(int x, int y) = 0;
    virtual void setSnapCursorToGrid(bool value);
    virtual void snapCursorToSnapElements(int x, int y);
    virtual void snapDraggedComponents(int x, int y);
    virtual void mergeSnappedComponents();
    virtual void modelChanged(std::shared_ptr<Model> model);
    virtual void setZoom(float zoom, bool flag);
    virtual void resetDimensioning();
    virtual void setDimensioning3DOn();
    virtual void setDimensioning3DOff();
    virtual bool isGridVisible();
    virtual void setChoosingBondsModeOn(CompositionPtr composition);
    virtual void setChoosingBondsModeOff();
    virtual void updateBondsToDisplay();
    virtual void finishAction();
    virtual bool isPasteEnable();
    virtual void closeDesigner();
    virtual void setCameraView(CameraView view);
    virtual void setSelectionMode(SelectionMode mode);
    virtual SelectionMode getSelectionMode();
    virtual void setDisplayMode(DisplayMode mode);
    virtual void setLeftBtnMouseState(LeftBtnMouseState state);
    virtual void setActivePlane(float a, float b, float c, float d);
    virtual void getActivePlane(float& a, float& b, float& c, float& d);
    virtual float getZoom();
    virtual std::shared_ptr<Sheet> getSheet();
    virtual void setSheet(std::shared_ptr<Sheet> sheet, bool flag);
    virtual void setPaperSize(PaperSheet::PaperFormat format);
    virtual std::shared_ptr<ElectricScheme> getElectricScheme();
    /// The cursor position in millimetres; the base leaves the outputs as they are.
    virtual void getCurrentCursorPositionMM(float& x, float& y, float& z);
    virtual void setGridVisibility(bool visible);
    virtual QList<std::shared_ptr<CompositionBond>>* getBondsToDisplay();
    virtual QString getDesignerName();
    virtual void setDesignerName(QString name);
    virtual QList<Dimension>* getDimensions();

signals:
    void signalDuplicate();
    void signalClicked(gp_Pnt p);
    void signalDoubleClicked(gp_Pnt p);
    void signalDragTo(gp_Pnt p);
    void signalMoveTo(gp_Pnt p);
    void signalClickRelease(gp_Pnt p);
    void signalLeftClickRelease(QPoint p);
    void signalGetPlane(REAL A, REAL B, REAL C, REAL D);
    void signalRightClicked(QPoint p);
    void signalRightClickRelease(QPoint p);
    void signalRightClickReleaseWithoutDrag(QPoint p);
    void signalMouseMove(REAL x, REAL y, REAL z);
    void signalDropCuid(CUID cuid, int fromAssistant, Qt::MouseButtons button);
    void signalDragEnterCuid(CUID cuid);
    void signalDropItem(QTreeWidgetItem* item, Qt::MouseButtons button);
    void signalDragEnterItem(QTreeWidgetItem* item);
    void signalDropComposition(QString filename, Qt::MouseButtons button);
    void signalDropModelviewProjection(ModelviewProjection::ProjectionType pt, QPointF position);
    void signalDropElectricSchemeProjection(int index, QPointF position);
    void signalDropTableProjection(int index, QPointF position);
    void signalPressESC();
    void signalPressEnter();
    void signalPressDelete();
    void signalPressShift();
    void signalReleaseShift();
    void signalChange();
    void signalChangeView();
    void signalNewTask(Task* task);
    void signalCuttingAreaFace(TopoDS_Face face);
    void signalCuttingAreaPoint(gp_Pnt point);
    void signalCuttingAreaSegment(gp_Pnt pnt1, gp_Pnt pnt2);
    void signalCuttingAreaCircle(gp_Pnt p1, gp_Pnt p2, gp_Pnt p3);
    void signalSelectedObjectTranslated(gp_Vec trans, Designer* des, bool temporary);
    void signalSelectedObjectRotated(gp_Quaternion rot);
    void signalZoomChanged(REAL zoom);
    void showToolTipMessage(QString text, bool inFrame = false);
    void showWanToolTipMessage(QString text, bool inFrame = false);
    void designerMoveEvent();
    void designerShowEvent();
    void designerHideEvent();
    void designerResizeEvent();
    void signalChangeTranslationBlockadeByKeybordEvent(Designer::TranslationBlockade tb);
    void signalChangeSnappingState(bool enable);
    void signalDesignerShowEvent();

public slots:
    /// Reads the settings again (the designer's own setSettingsValues).
    void slotSettingsChanged();
    /// Re-places a shown busy overlay, then reports the move.
    void slotMainframeMoved();

protected:
    /// The button a drop counts as released: left before right before middle, left when none is held.
    static Qt::MouseButton dropButton(Qt::MouseButtons buttons);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    /// How many of shapes refer to an object that is also in selected.
    int countCompositionSelectedShapes(QList<opencascade::handle<AIS_InteractiveObject>>& shapes,
                                       QList<opencascade::handle<AIS_InteractiveObject>>& selected);
    /// The tree widget a drag comes from, or null.
    QTreeWidget* dragSourceTree(const QDropEvent* event) const;

    DesignerType designerType = DESIGNER_NONE;
    SelectionMode selectionMode = SELECTION_DEFAULT;
    DisplayMode displayMode = DISPLAY_SHADED;
    LeftBtnMouseState leftBtnMouseState = LBMS_SELECT_AND_MOVE;
    ProjectPtr project;
    bool active = false;
    QPoint lastLeftClickPos;
    QPoint lastLeftReleasePos;
    QPoint lastRightClickPos;
    XCore* xcore = nullptr;
    bool dragAnnounced = false;
    QUuid currentDragIdentity;
    ZOKCursor cursor;
    DesignerRuler* horizontalRuler = nullptr;
    DesignerRuler* verticalRuler = nullptr;
    TranslationBlockade translationBlockade = BLOCKADE_NONE;
    Grid* grid = nullptr;
    bool rectangleSelectionEnabled = true;
    bool snapCursorToGridFlag = false;
    bool activeDragging = false;
    gp_Vec summaryTranslation;
    gp_Quaternion summaryRotation;
    CompositionPtr compositionInChoosingBondsMode;
    bool elementsTranslationAllowed = true;
    float resizingStep = 1.0f;
    bool snappingEnabled = true;
    bool snappingSuspendedByShift = false;
    WaitWidget* waitWidget = nullptr;
    int waitWidgetRequests = 0;
    int framesPerSecond = 25;
    int framesPerAnimation = 5;
    bool animationsEnabled = false;
    DesignerMenu* designerMenu = nullptr;
    bool designerMenuEnabled = true;
    bool temporaryCommands = false;
    bool displayedNotEmpty = false;
    bool mouseOnFigure = false;

private:
    /// The 3D designer's part of the X, Y and Z keys and of a blockade on one axis.
    void stopBondSnapping();
    void startBondSnapping();
    bool selectionHoldsMovedObjects(bool withSheetComponents) const;

    QPointer<QObject> dragSourceOverride;
};

// Kernel values that travel in the designers' signals (also through queued connections and spies).
Q_DECLARE_METATYPE(gp_Pnt)
Q_DECLARE_METATYPE(gp_Vec)
Q_DECLARE_METATYPE(gp_Quaternion)
Q_DECLARE_METATYPE(TopoDS_Face)
