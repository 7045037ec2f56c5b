#pragma once

#include "workbench_export.h"

#include "command/cmd/base.h"
#include "core/x/designer/designer.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <memory>

class CommandManager;
class QTimer;
class DesignerElectric;
class DesignerExport;
class DesignerPrice;
struct ValuationEdit;
class DesignerSheet;
class DesignerSheetTool;
class ElectricElement;
class ElectricScheme;
class Project;
class QGridLayout;
class QMenu;
class QMouseEvent;
class Sheet;

namespace cmd {
class WiringCleanCheck;
}

/// The tab bar of a project's designer tabs: right clicks and double clicks on a tab become signals
/// carrying the tab's index; clicks beside every tab emit nothing.
class WORKBENCH_EXPORT PGTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit PGTabBar(QWidget* parent = nullptr);

signals:
    void signalTabIndexContextMenuRequest(int index);
    void signalTabIndexDoubleClick(int index);

protected slots:
    void slotCustomContextMenuRequest(const QPoint& point);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// The inner tab widget of a project tab, with a PGTabBar as its bar.
class WORKBENCH_EXPORT PGTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit PGTabWidget(QWidget* parent = nullptr);

    PGTabBar* getTabBar() const;
};

/// One open project in the main window: a tab widget with one tab per designer of the project. Builds
/// the designers of the project, keeps them in the order they were added (position 0 is the 3D designer
/// of a switchboard project or the complex-scheme designer of a complex one, also while its tab is
/// hidden), and adds, removes and renames designers through undoable commands of the shared command
/// manager; the commands call back into addDesigner and removeDesigner.
class WORKBENCH_EXPORT ProjectGUI : public QWidget, public DesignerContainerWidget
{
    Q_OBJECT

public:
    /// With `sceneInParts` the 3D designer of a switchboard project shows a small scene whole and leaves
    /// a big one, and the set-up of its view, to fillScene (see Designer3D); the project's other
    /// designers then wait for addPendingDesigner.
    ProjectGUI(QWidget* parent, std::shared_ptr<Project> project, CommandManager* manager, bool sceneInParts = false);
    /// Sets up the 3D designer's view or shows further objects of its scene, for about `budgetMs`
    /// milliseconds; whether some of either still wait.
    bool fillScene(int budgetMs);
    /// Whether the 3D designer's view still waits to be set up or objects of its scene to be shown.
    bool isFillingScene() const;
    /// Builds the next of the designers of the project's schemes, sheets, exports and valuations that a
    /// tab built with its scene in parts left for later, in the order the constructor builds them
    /// otherwise; whether one was waiting.
    bool addPendingDesigner();
    /// Whether some of the project's other designers wait for addPendingDesigner.
    bool hasPendingDesigners() const { return pendingDesigners != nullptr; }
    /// Whether the wiring check of a scheme opened with the project still walks it, in slices of later
    /// turns (checkOpenedSchemeWiring).
    bool isCheckingSchemeWiring() const { return !wiringChecks.isEmpty(); }
    ~ProjectGUI() override;

    /// Every living project tab in order of construction.
    static QList<ProjectGUI*> projectGuiList;
    static QList<ProjectGUI*> getProjectGuiList();

    std::shared_ptr<Project> getProject() const;
    QList<Designer*> getDesigners() const;
    QList<Designer*> getDesignersList() const override;
    /// The designer at that position of the designer list, null outside it.
    Designer* getDesigner(int index) const;
    QList<Designer*> getDesignersType(Designer::DesignerType type) const;
    bool hasDesigner(Designer* designer) const;
    Designer* getCurrentDesigner() const;
    /// The type of the current tab's designer; DESIGNER_NONE (with a warning) when there is none.
    int getCurrentTab() const;
    /// Makes current the tab of the designer at that list position.
    void setCurrentTab(int index);
    void showNextTab();
    void showPrevTab();

    /// The add operations run cmd::AddDesigner through the command manager; the result is the designer
    /// the command placed, null when none was placed (the manager declined it).
    DesignerElectric* addElectricDesigner(bool onlySelected);
    DesignerSheet* addSheetDesigner(std::shared_ptr<Sheet> sheet);
    DesignerExport* addExportDesigner();
    DesignerPrice* addPriceDesigner();

    void deactivateAllDesigners();
    /// Shows (appended last and made current when it had no tab) or hides the tab of the designer at
    /// list position 0.
    void setDesigner3DVisible(bool visible);
    /// Binds the sheet-pages menu actions, by object name, to the page signals.
    void parseSheetPagesMenu(QMenu* menu);

    PGTabWidget* getTabWidget() const { return tabWidget; }
    Designer* getLastAddedDesigner() const { return lastAddedDesigner; }
    Designer* getLastRemovedDesigner() const { return lastRemovedDesigner; }
    /// The sheet-pages follower of a sheet designer ever placed in a tab, null when it has none.
    DesignerSheetTool* getDesignerSheetTool(DesignerSheet* designer) const;
    int designerSheetToolCount() const { return sheetTools.size(); }

public slots:
    void setCurrentTab(Designer* designer);
    /// Places a designer a command created (or re-adds one a removal kept), with a unique name.
    void addDesigner(Designer* designer);
    void removeDesigner(Designer* designer);
    void refreshNames();
    /// Applies the setting "Window/Designers tab position" to the tabs.
    void settingsChage();

signals:
    void signalCurrentTabChange(Designer* previous, Designer* current);
    void signalDesignerToRemove(Designer* designer);
    void signalStatement(QString text);
    void sigAddElectricScheme();
    void sigRemoveElectricScheme();
    void sigAddExportDesigner();
    void sigRemoveExportDesigner();
    void sigDesignerRename(Designer* designer);
    void sigRefreshProjectNames();
    void sigAddNewPage();
    void sigRemoveCurrentPage();
    void sigNextPage();
    void sigPreviousPage();
    void sigLastPage();
    void sigFirstPage();
    void addNewPageRequest();
    void removeCurrentPageRequest();

protected slots:
    void currentTabChange(int index);
    void tabCloseRequested(int index);
    void tabRenameRequest(int index);
    void designerRenameRequest(Designer* d);

protected:
    /// Makes the designer active in the command manager and appends a tab for it.
    void addDesigner(Designer* designer, const QIcon& icon, const QString& name);

private slots:
    void slotPGTabBarContextMenuRequested(int index);
    void slotPGTabBarDoubleClick(int index);
    /// Runs a valuation designer's edit (its sigValuationEdit) as an undoable command.
    void runValuationEdit(const ValuationEdit& edit);

private:
    struct ProjectLists;
    struct PendingDesigners;

    void applyTabPosition();
    /// Moves pendingDesigners to the next scheme, sheet, export or valuation whose designer is still to
    /// be built; false, with pendingDesigners gone, when none is left.
    bool findPendingDesigner();
    /// Builds and adds the designer pendingDesigners points at, and steps past it.
    void addNextPendingDesigner();
    /// Marks a scheme just opened or made clean when nothing is to mend in its wiring, so that the pass
    /// after its first edit looks near the edit. A first slice of the check runs now; a scheme too large
    /// for it is walked on in slices of later turns of the event loop.
    void checkOpenedSchemeWiring(const std::shared_ptr<ElectricScheme>& scheme);
    void continueWiringChecks();
    Designer* designerOfTab(int index) const;
    int tabOf(Designer* designer) const;
    void recordCurrentDesigner();
    /// Runs an add command; the designer it placed, or null (logged) when it placed none. A designer the
    /// command built but nobody placed is destroyed and the project is given back what it took; an add
    /// that waits behind a running command keeps its designer and places it when it runs.
    Designer* runAddCommand(const std::shared_ptr<cmd::Base>& command);
    /// Deletes a designer built for an add that never placed it; with before, the project lists go back too.
    void discardBuiltDesigner(Designer* built, const ProjectLists* before);
    void fillElectricScheme(DesignerElectric* designer, bool onlySelected,
                            const QList<std::shared_ptr<ElectricElement>>& selected);
    /// Follows the designer's destruction: out of the list, the recorded pointers and the sheet-tool table.
    void track(Designer* designer);
    void designerDestroyed(QObject* designer);

    QGridLayout* gridLayout = nullptr;
    PGTabWidget* tabWidget = nullptr;
    QList<Designer*> designers;
    std::shared_ptr<Project> project;
    CommandManager* commandManager = nullptr;
    Designer* lastAddedDesigner = nullptr;
    Designer* lastRemovedDesigner = nullptr;
    /// The designers of the project's schemes, sheets, exports and valuations still to be built; null
    /// when none is.
    std::unique_ptr<PendingDesigners> pendingDesigners;
    /// The wiring checks of opened schemes still to walk, the first one walking; and the timer of their turns.
    QList<std::shared_ptr<cmd::WiringCleanCheck>> wiringChecks;
    QTimer* wiringCheckTurn = nullptr;
    Designer* currentDesigner = nullptr;
    QHash<DesignerSheet*, DesignerSheetTool*> sheetTools;
    /// The designers whose destruction is followed, by their object; the sheet designers among them
    /// also by their sheet type. Both are filled while the designer lives, so that its end is handled
    /// without converting the dying object's pointer.
    QHash<QObject*, Designer*> tracked;
    QHash<QObject*, DesignerSheet*> trackedSheets;
    /// The designer each added one was opened over: taking the added one away (its undo) shows that one
    /// again, not whichever neighbour the tabs would pick, whose first show may refresh what it stores.
    QHash<Designer*, QPointer<Designer>> openedOver;
};
