#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/sheet/basesheetedit.h"

#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QVariant>

#include <gp_Vec.hxx>

#include <functional>
#include <memory>

class CButtonsTabGroup;
class CProjectionProperties;
class CTabToolBox;
class CToolList;
class CommandManager;
class Composition;
class Designer;
class DesignerSheet;
class Project;
class QEventLoop;
class QToolButton;
class TableSheet;
class ZOKID;

namespace cmd {
class Base;
}

/// The sheet panel that places projections on a drawing sheet and edits them: model-view projections
/// of the project's compositions seen from a chosen direction (page 0), projections of the electric
/// schemes, all of them as one group or the complex scheme (page 1), and tables of the project's
/// exports (page 2). Every change runs as a temporary command; OK confirms them as one undo step.
/// Model-view projections are computed on worker threads while the buttons, OK and Cancel are off.
/// A button can also be dragged onto the sheet; the drop lands under the pointer.
class WORKPANES_EXPORT SheetProjection : public BaseSheetEdit
{
    Q_OBJECT

public:
    /// Page keys of `projectionButtons`.
    enum ButtonPage : int { PageModel = 0, PageElectric = 1, PageTable = 2 };

    /// Insertion of new projections.
    SheetProjection(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent = nullptr);
    /// Editing several components (the first one fills the properties).
    SheetProjection(const QList<SheetComponentPtr>& components, DesignerSheet* designer, CommandManager* commandManager,
                    QWidget* parent = nullptr);
    /// Editing one component.
    SheetProjection(const SheetComponentPtr& component, DesignerSheet* designer, CommandManager* commandManager,
                    QWidget* parent = nullptr);
    ~SheetProjection() override;

    /// The panel's own designer connections (scale shown, the three drops) besides the base ones.
    void setConnecting(bool connect) override;

    // ---- read access for the main window and tests
    CTabToolBox* getToolBox() const { return toolBox; }
    CToolList* getInsertList() const { return insertList; }
    CButtonsTabGroup* getProjectionButtons() const { return projectionButtons; }
    CProjectionProperties* getProperties() const { return properties; }
    /// Null unless the project shows its 3D model.
    CToolList* getCompositionsList() const { return compositionsList; }
    /// Null unless the project shows its 3D model.
    QToolButton* getReloadButton() const { return reloadButton; }
    QVariant getCurrentButtonData() const { return currentButtonData; }
    QList<std::shared_ptr<Composition>> getInitialCompositions() const { return initialCompositions; }
    /// A projection is being computed (buttons, OK and Cancel are off).
    bool isBusy() const { return busyCommands > 0; }

public slots:
    void designerShowEvent() override;
    void buttonProjectionTabGroupChangePage(QVariant tabData);
    void buttonProjectionTabGroupClickData(QVariant data);
    /// Starts a drag of the released button when the pointer left it with the left button held.
    void buttonProjectionTabGroupReleasedData(QVariant data);
    void buttonProjectionTabGroupTurnOffCurrent(QVariant data);
    void buttonModelProjectionClickData(QVariant data);
    void buttonElectricProjectionClickData(QVariant data);
    void buttonExportTablesClickData(QVariant data);
    void slotChangeProjectionProperties();
    void slotChangeProjectionScale();
    void slotChangeProjectionFrontOption();
    void slotChangeProjectionTransparencyOption();
    void slotChangeProjectionElectricSchemeOptions();
    void slotChangeProjectionSelectedCompositions();
    void slotReloadProjections();
    void slotChangeProjectionColor();
    void slotMarkComposition(ZOKID id);
    /// Drops handed back by the sheet designer (scene coordinates); an out-of-range value changes nothing.
    void slotDragModelviewProjection(ModelviewProjection::ProjectionType type, QPointF position);
    void slotDragElectricSchemeProjection(int index, QPointF position);
    void slotDragTableProjection(int index, QPointF position);
    void updateCompositions();
    void updateElectricScheme();
    void updateExportTablesMenu();
    void updateSheetComponentScale(SheetComponentPtr component);
    void slotClose(bool force = false) override;
    void slotAddDesigner(Designer* designer);
    void slotRemoveDesigner(Designer* designer);
    void addModelviewProjectionFinished(std::shared_ptr<cmd::Base> command);
    void finishedUpdateCommand();

protected:
    /// Fills the properties from an edited component and makes its page and button current.
    void setProperties(SheetComponentPtr component);
    /// Every page but the current one loses its current button.
    void uncheckAllProjectionButtonsWithoutCurrent();
    /// Recomputes the model-view projections waiting for an update; with wait, one after the other
    /// in a local event loop (ends early when the designer goes away).
    void reloadModelviewProjections(bool wait);
    /// Positions for the replacements of the components just removed, for a drop at position on page.
    QList<QPointF> caluclatePositions(QPointF position, int page);
    /// Replaces the placed components by dropped ones, laid out around the drop position on its page.
    void placeDropped(const QList<SheetComponentPtr>& created, QPointF position, int page);

    /// The model-view projections among `components`, in order.
    QList<std::shared_ptr<ModelviewProjection>> modelviewProjections() const;
    /// Creates the scheme components (n of them) for a scheme button or drop; empty when refused
    /// (the log record is written here).
    QList<SheetComponentPtr> createElectricComponents(int index, int count);
    /// Creates n tables of an export; empty for an index outside the exports.
    QList<SheetComponentPtr> createTableComponents(int index, int count);
    /// Runs a new model-view projection command (worker thread) for the selected compositions.
    void startCreateModelviewProjection(ModelviewProjection::ProjectionType type,
                                        const QList<std::shared_ptr<Composition>>& compositions,
                                        const QList<QPointF>& positions);
    /// Busy bookkeeping: the first start disables, the last end enables again.
    void beginBusy(QWidget* disabledWidget);
    void endBusy();

    CTabToolBox* toolBox = nullptr;
    CToolList* insertList = nullptr;
    CButtonsTabGroup* projectionButtons = nullptr;
    CProjectionProperties* properties = nullptr;
    CToolList* compositionsList = nullptr;
    QToolButton* reloadButton = nullptr;
    QVariant currentButtonData;
    QList<std::shared_ptr<Composition>> initialCompositions;

private:
    void initializeProjectionPanel();
    void createButtons();
    bool isModelviewProject() const;
    bool isComplexProject() const;
    /// The designer while it exists; once it has gone, `sheetDesigner` is cleared and nothing of it is touched.
    DesignerSheet* liveDesigner();
    /// The project of the designer while it exists; null once it has gone.
    std::shared_ptr<Project> currentProject() const;
    /// The view direction and up vector of the 3D designer (front view when there is none).
    void viewDirection(gp_Vec& direction, gp_Vec& up) const;
    /// Changes every placed model-view projection by a temporary edit; an edit that recomputes the
    /// projection keeps the panel busy (busyWidget disabled) until it ends.
    void editModelviewProjections(const std::function<void(ModelviewProjection&)>& change, QWidget* busyWidget);
    /// Copies the table settings of the properties onto a table.
    void applyTableProperties(TableSheet& table) const;
    /// Takes the placed components off the sheet and places the new ones where they stood.
    void replaceComponents(const QList<SheetComponentPtr>& created);
    /// Brings the tables among the components just placed inside their pages, scaled down to the page
    /// width when wider (the user may scale them again).
    void fitTablesIntoPages(const QList<SheetComponentPtr>& placed);
    /// Calls done once when the command ends, whether it finished or was stopped.
    void onCommandEnd(const std::shared_ptr<cmd::Base>& command, std::function<void(std::shared_ptr<cmd::Base>)> done);

    int busyCommands = 0;
    QPointer<DesignerSheet> designerGuard;
    /// The local loop of a waited reload, so that the designer's end can stop it.
    QPointer<QEventLoop> reloadLoop;
};
