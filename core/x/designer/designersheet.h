#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSet>

#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <functional>
#include <memory>

class Designer3D;
class DimensionGraphicsItem;
class QPrinter;
class QTimer;
class SheetZoomedArea;
class TemporaryDimnesionArrow;
class XQTSheetCore;
class ZoomedAreaContainer;
struct ExportMetadata;

using ModelviewProjectionPtr = std::shared_ptr<ModelviewProjection>;

/// The designer of one drawing sheet (type 2): the sheet in a sheet view, a 2D grid sized to the paper,
/// selection, edit mode, moving and scaling of components, picks of compositions for technical
/// descriptions, dimension picking with the magnifier, projection drops, export and printing.
class VIEWCRAFT_EXPORT DesignerSheet : public Designer
{
    Q_OBJECT

public:
    /// Selection modes of the sheet designer.
    enum SheetSelectionMode : qint32 {
        SHEET_SELECTION = 0,
        DIMENSIONING_SELECTION = 15,
        DESCRIPTION_SELECTION = 16,
        DESCRIPTION_ANONYMOUS_SELECTION = 17,
        DESCRIPTION_VIRTUAL_SELECTION = 18,
        DESCRIPTION_ANONYMOUS_VIRTUAL_SELECTION = 19,
    };

    /// Asks which compositions lie under a point of a model-view projection's model plane:
    /// (x, y, z, rotation, hideFronts, collectUserCompositions, acceptVirtual).
    using CompositionFinder =
        std::function<QList<CompositionPtr>(float, float, float, gp_Quaternion, bool, bool, bool)>;

    /// The working designer; the sheet may be null.
    DesignerSheet(ProjectPtr project, std::shared_ptr<Sheet> sheet, Designer3D* designer3D, QWidget* parent);
    /// A detached designer that only carries attributes (no project, layout or view core).
    DesignerSheet();
    ~DesignerSheet() override;

    /// Set by the add-sheet command right after it built this designer for a new sheet; the sheet
    /// template follower reads and clears it at the designer's first showing.
    bool justAdded = false;

    // ---- construction and lifecycle
    Designer3D* getDesigner3D() const { return designer3D; }
    /// Adds the widget to the layout below the view.
    void addWidget(QWidget* widget);
    void updateCurrentPage();
    /// A new detached designer carrying this one's attributes; the caller owns it.
    virtual DesignerSheet* getAttributes();
    /// Copies the sheet attributes of another sheet designer.
    virtual void setAttributes(Designer* other);
    XQTSheetCore* getSheetCore() const;

    /// Replaces how the compositions under a projection point are found (the 3D designer by default).
    void setCompositionFinder(CompositionFinder finder) { compositionFinder = std::move(finder); }

    // ---- selection and edit mode
    void selectSheetComponents(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode);
    bool canBeSelected(const SheetComponentPtr& component) const;
    SheetComponentPtr getLastClickedComponent() const { return lastClickedComponent; }
    void enableEditMode(QList<SheetComponentPtr> components);
    void disableEditMode();
    void refreshEditMode();
    bool isInEditMode() const { return !editedComponents.isEmpty(); }
    bool isInEditMode(SheetComponent::SheetComponentType type) const;
    QSet<SheetComponentPtr> getEditedComponents() const { return editedComponents; }

    // ---- editing
    void setTranslationDisabled(bool value) { translationDisabled = value; }
    bool isTranslationDisabled() const { return translationDisabled; }
    /// Drops description arrows and dimensions and lets the view place the rest.
    void setPastedComponents(QList<SheetComponentPtr> components);
    /// The global mouse position on the scene.
    QPointF getCurrentPosOnScene();
    SheetComponentPtr getScaledComponent() const { return scaledComponent; }

    // ---- dimension picking
    void enableDimensionMode(DimensionSheet2::DimensionType type, DimensionSheet2::DimensionKind kind);
    void disableDimensioningMode();
    void setDimensioningModeEnabled(bool value) { dimensioningModeEnabled = value; }
    bool isDimensioningModeEnabled() const { return dimensioningModeEnabled; }
    void setEnablePicking(bool value) { pickingEnabled = value; }
    bool isPickingEnabled() const { return pickingEnabled; }
    /// One hover search; the number of candidates found.
    int dimensionPick();
    QList<std::shared_ptr<DimensionGraphicsItem>> getCurrentDimensionGraphItems() const
    {
        return currentDimensionItems;
    }
    QList<std::shared_ptr<DimensionGraphicsItem>> getDimensionPoints() const { return dimensionPoints; }
    QList<ModelviewProjectionPtr> getCurrentProjections() const { return currentProjections; }
    void dimensionSetCurrentMProj(ModelviewProjectionPtr projection) { currentProjections.append(projection); }
    bool isStartDrawingDimension() const { return !dimensionPoints.isEmpty(); }
    TemporaryDimnesionArrow* getTemporaryArrow() const { return temporaryArrow; }
    void setZoomOnClick(bool value) { zoomOnClick = value; }
    bool isZoomOnClick() const { return zoomOnClick; }

    // ---- magnifier
    /// Opens the magnifier about the shown point candidate; q in widget coordinates.
    bool showZoomedArea(QPoint q);
    void hideZoomedArea(bool clearDimElement);
    bool isZoomedAreaVisible() const;
    SheetZoomedArea* getZoomedArea() const { return zoomedArea; }
    ZoomedAreaContainer* getZoomedAreaContainer() const { return zoomedAreaContainer; }
    QTimer* getZoomedAreaHideTimer() const { return zoomedAreaHideTimer; }

    // ---- drops
    void modelviewProjectionDrop(ModelviewProjection::ProjectionType type, QPointF position);
    void electricSchemeProjectionDrop(int index, QPointF position);
    void tableProjectionDrop(int index, QPointF position);

    // ---- output
    bool exportSheetToDxf(QString fileName, ExportMetadata& metadata);
    bool exportSheetToImage(QString fileName, ExportMetadata& metadata);
    bool exportSheetToPDF(QString fileName, int colorMode, ExportMetadata& metadata);
    void printSheet(QPrinter* printer);
    /// A 3D picture of the project in the projection's orientation, background replaced by colour.
    QImage printScreen3D(ModelviewProjection::ProjectionType type, QColor color);
    /// The part of the picture from (left, top), width + 1 by height + 1, with every pixel of the
    /// background colour replaced by colour.
    static QImage cropAndRecolour(const QImage& image, int left, int top, int width, int height,
                                  const QColor& background, const QColor& colour);
    /// As above, for every colour in which the background may reach the picture.
    static QImage cropAndRecolour(const QImage& image, int left, int top, int width, int height,
                                  const QList<QColor>& backgrounds, const QColor& colour);
    /// The colour a background colour given to the 3D view shows in its pictures: the view takes it as
    /// linear RGB and writes the sRGB encoding.
    static QColor renderedBackground(const QColor& background);

    // ---- overrides of the designer base
    void setSettingsValues() override;
    void initialize() override;
    QImage generateImage(int width, int height) override;
    void select(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode,
                XCore::ButtonState state) override;
    using Designer::select;
    void translateSelectedSheetComponents(Vec2f vector) override;
    void scaleSelectedSheetComponents(float factor, QPointF& from, QPointF& to,
                                      std::shared_ptr<SheetComponent> component,
                                      SheetComponent::RectPosition position) override;
    void fitViewToScene() override;
    gp_Pnt cursorToScenePosition(int x, int y) override;
    void setSnapCursorToGrid(bool value) override;
    void setZoom(float zoom, bool notify) override;
    void resetDimensioning() override;
    void finishAction() override;
    bool isPasteEnable() override;
    void closeDesigner() override;
    void setSelectionMode(SelectionMode mode) override;
    float getZoom() override;
    std::shared_ptr<Sheet> getSheet() override;
    void setSheet(std::shared_ptr<Sheet> sheet, bool update) override;
    void setPaperSize(PaperSheet::PaperFormat format) override;
    void getCurrentCursorPositionMM(float& x, float& y, float& z) override;
    void setGridVisibility(bool visible) override;
    QString getDesignerName() override;
    void setDesignerName(QString name) override;

signals:
    void signalSheetComponentScaleChange(SheetComponentPtr sc);
    void signalScaleSheetComponent(SheetComponentPtr sc, REAL oldScale, REAL newScale, gp_Vec scaleTranslation,
                                   bool temporaryCommands);
    void signalScaleSheetComponent(SheetComponentPtr sc, QPointF from, QPointF to, SheetComponent::RectPosition rpos,
                                   bool temporaryCommands);
    void signalUpdateCurrentPage();
    void signalNewDimensionPoints(std::shared_ptr<DimensionGraphicsItem> p1, std::shared_ptr<DimensionGraphicsItem> p2,
                                  bool addDimension);
    void signalNewDescriptionItem(QPointF clickPos, QList<CompositionPtr> compositions,
                                  ModelviewProjectionPtr modelviewProjection);

public slots:
    void zoomedAreaMouseMoved(QPointF pos, Qt::MouseButtons buttons);
    void zoomedAreaMousePressed(QPointF pos);
    void zoomedAreaLeave();
    void zoomedAreaEnter();
    void hideZoomedArea();
    void zoomedAreaFocusOut();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The dimensioning step of select; true when the call ends there.
    bool dimensioningSelect(XCore::SelectionMode mode);
    /// The description pick of modes 16 to 19.
    void descriptionSelect(QList<std::shared_ptr<Selectable>>& items, XCore::SelectionMode mode, bool anonymous,
                           bool acceptVirtual);
    /// The scene anchor of a dimension target.
    static QPointF targetAnchor(const std::shared_ptr<DimensionGraphicsItem>& target);
    void removeShownCandidate();
    QList<CompositionPtr> findCompositionsAt(float x, float y, gp_Quaternion rotation, bool hideFronts,
                                             bool collectUser, bool acceptVirtual);
    void testMovedArrow();
    /// Hides grid and cursor, runs the output and restores both on every path.
    template <typename Output> auto withoutEditingAids(Output output) -> decltype(output());

    QList<std::shared_ptr<DimensionGraphicsItem>> dimensionPoints;
    TemporaryDimnesionArrow* temporaryArrow = nullptr;
    QPointF descriptionClickPos;
    QList<CompositionPtr> descriptionCompositions;
    ModelviewProjectionPtr descriptionProjection;
    bool descriptionEmitted = true;
    Designer3D* designer3D = nullptr;
    std::shared_ptr<Sheet> sheet;
    bool translationDisabled = false;
    std::shared_ptr<DescriptionArrowSheet> movedArrow;
    SheetZoomedArea* zoomedArea = nullptr;
    ZoomedAreaContainer* zoomedAreaContainer = nullptr;
    QTimer* zoomedAreaHideTimer = nullptr;
    bool forwardingFromZoomedArea = false;
    bool resizedByRect = false;
    gp_Vec scaleTranslation;
    SheetComponentPtr scaledComponent;
    REAL oldScale = 1.0f;
    REAL newScale = 1.0f;
    QPointF scaleFrom;
    QPointF scaleTo;
    SheetComponent::RectPosition scaleRectPosition = SheetComponent::RP_NONE;
    QSet<SheetComponentPtr> editedComponents;
    SheetComponentPtr lastClickedComponent;
    bool dimensioningModeEnabled = false;
    DimensionSheet2::DimensionKind dimensionKind = DimensionSheet2::Distance;
    QList<ModelviewProjectionPtr> currentProjections;
    QList<ModelviewProjectionPtr> dimensionProjections;
    QList<std::shared_ptr<DimensionGraphicsItem>> currentDimensionItems;
    bool pickingEnabled = true;
    bool zoomOnClick = false;

    bool closed = false;
    bool detached = false;
    CompositionFinder compositionFinder;
};
