#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/sheet/basesheetedit.h"

#include <memory>

class CDimensioning;
class DimensionGraphicsItem;
class DimensionSheet2;
class QHideEvent;
class QShowEvent;

/// The sheet panel that places dimensions on the model-view projections of a drawing sheet and edits
/// the style of placed ones. It drives the sheet designer's dimensioning mode: the designer offers the
/// points, edges and arcs of the projections and reports the picks; the panel creates the dimension,
/// lets it follow the mouse and places it at the next click. In main-dimension mode a click on a
/// projection inserts its main dimensions. Every dimension and every style change is a temporary
/// command; OK confirms them as one undo step, Cancel rejects them.
class WORKPANES_EXPORT SheetDimensioning : public BaseSheetEdit
{
    Q_OBJECT

public:
    /// Placing new dimensions.
    SheetDimensioning(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent = nullptr);
    /// Editing several dimensions (the first one fills the editor).
    SheetDimensioning(const QList<SheetComponentPtr>& edited, DesignerSheet* designer, CommandManager* commandManager,
                      QWidget* parent = nullptr);
    /// Editing one dimension.
    SheetDimensioning(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* commandManager,
                      QWidget* parent = nullptr);
    ~SheetDimensioning() override;

    /// Designer events on or off; a placing panel also enters or leaves the dimensioning mode.
    void setConnecting(bool connecting) override;
    /// Deletes the selected dimensions of both the older kind and this panel's kind.
    void removeSelectedElements() override;

    // read access for the hosting code and the tests
    CDimensioning* getDimensionEditor() const { return dimensionEditor; }
    std::shared_ptr<DimensionSheet2> getCurrentDimension() const { return currentDimension; }
    bool isMainDimensionMode() const { return mainDimensionMode; }

public slots:
    /// A pick reported by the designer: two targets (addDimension) or one.
    void newDimension(std::shared_ptr<DimensionGraphicsItem> first, std::shared_ptr<DimensionGraphicsItem> second,
                      bool addDimension);
    void dimensionKindChange();
    /// Applies the editor's style to the panel's dimensions and its type to the designer.
    void dimensionChange();
    void showProjectionsHiddenLines(bool show);
    void changeMainDimensionMode(bool enable);
    void slotCancel(bool force = false) override;
    void slotClose(bool force = false) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

    void initialize();
    /// The panel offers no action buttons.
    void createActionButtons();
    /// Loads an edited dimension into the editor and locks kind, type and the two switches.
    void setProperties(SheetComponentPtr component);
    /// Enables the type buttons the sheet's projections allow: 2D for flat ones, 3D for spatial ones.
    void updateDimensionTypeButtons();

private:
    /// Lets the projections prepare the targets of the editor's kind (not a temporary command).
    void prepareTargets();
    /// Removes a dimension in placement and lets the designer pick again.
    void dropCurrentDimension();

    CDimensioning* dimensionEditor = nullptr;
    std::shared_ptr<DimensionSheet2> currentDimension;
    bool mainDimensionMode = false;
    /// The last close only abandoned a dimension in placement and cleared the can-close flag.
    bool keptOpen = false;
};
