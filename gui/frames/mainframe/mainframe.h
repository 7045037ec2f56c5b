#pragma once

#include "workbench_export.h"

#include "command/cmd/arrangement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"
#include "gui/frames/mainframe/menustates.h"
#include "gui/frames/mainframe/trees/expansiontable.h"
#include "gui/toolbox/tbwidget.h"

#include <QList>
#include <QMainWindow>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gp_Vec.hxx>

#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class AssistantCompositionLoad;
class AssistantWidget;
class BaseFile;
class CheckMovrel;
class CommandManager;
class ComplexElement;
class CompositionData;
class CompositionDetail;
class CompositionGroup;
class CompositionOperation;
class ElectricComponent;
class ElectricSchemeToolBox;
class BaseSheetEdit;
class TBChildWidget;
class CompositionLoadingManager;
class DescriptionItem;
class DesignerElectric;
class DesignerSheet;
class DialogManager;
class ElectricBlock;
class ElectricElement;
class ElectricGroup;
class ElectricLabel;
class ElectricNode;
class ElectricSymbol;
class ElectricWire;
class ExchangeCompositions;
class Figure2d;
class FrameProgramStart;
class GroupSheet;
class HistoryManager;
class LibraryFrame2;
class LibraryManager;
class LoadFrame;
class Model;
class ProjectGUI;
class ProjectManager;
class ProjectTreeSelection;
class QAction;
class QColor;
class QContextMenuEvent;
class QDragEnterEvent;
class QDropEvent;
class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QDockWidget;
class QMenu;
class QMoveEvent;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class Sheet;
class StatusTip;
class Task;
class TaskManager;
class TechnicalDescriptionSheet;
class TreeWidget;
class WelcomeWidget;
class WindowStateCheck;
class ZOKFile;

using ElectricWirePtr = std::shared_ptr<ElectricWire>;

namespace Ui {
class MainFrame;
}
namespace cmd {
class Base;
class MergeCompositions;
} // namespace cmd

enum ItemType : int; // gui/frames/mainframe/itemtype.h

/// The program's one main window. The class is spread over area files below gui/frames/mainframe/:
/// operators/ (construction and teardown), menus (menus, shortcuts, tool bars and docks), wiring (the
/// current project tab and designer, and the wiring of new designers and tabs), lastopened (opening
/// compositions and the last-opened list), and the files of the action slots.
///
/// Signals and slots are connected by their signature texts: the argument types below are spelled as
/// the senders spell them (CompositionPtr, ElectricWirePtr, REAL...), so keep them so.
class WORKBENCH_EXPORT MainFrame : public QMainWindow
{
    Q_OBJECT

public:
    /// Pending scene operations (placements) that the next left-button release on the scene ends.
    enum PendingOperation : int {
        OPERATION_NONE = 0,
        OPERATION_ELECTRIC_SYMBOL = 1,
        OPERATION_PROJECT_TO_COMPLEX = 2,
    };

    /// Builds the whole window. The splash may be null; skipLibraries leaves the libraries unloaded;
    /// preview builds no library trees.
    MainFrame(FrameProgramStart* splash, CheckMovrel* updater, bool skipLibraries, bool preview,
              QWidget* parent = nullptr);
    /// Frees the managers the window owns, deletes the session's temporary files and records an orderly
    /// end of the session.
    ~MainFrame() override;

    // ---- construction and teardown
    /// Keeps the manager; with checkLastSession the welcome page offers a crashed session and starts the
    /// session writer.
    void setProjectManager(ProjectManager* manager, bool checkLastSession);
    /// For a window built with skipLibraries: leaves the libraries for ensureLibrariesLoaded, which the
    /// program calls once the window is shown, so that the window maps without waiting for them. Until
    /// then whatever needs them (a project or a composition opened, the session restored, the news view)
    /// runs that load first. The library trees, the assistant and the welcome page fill in with it.
    void loadLibrariesAfterShow();
    /// Runs the load that loadLibrariesAfterShow left pending, then signalLibrariesLoaded; nothing when
    /// none is.
    void ensureLibrariesLoaded();
    /// For a shown window whose libraries wait (loadLibrariesAfterShow): runs ensureLibrariesLoaded once the
    /// window's first paint is on the screen, so that the window shows whole before the load. A window that
    /// never shows keeps waiting; whatever needs the libraries earlier loads them itself.
    void loadLibrariesAfterFirstPaint();
    /// Whether a load that loadLibrariesAfterShow left has not run yet.
    bool areLibrariesPending() const { return librariesPending; }
    ProjectManager* getProjectManager() const { return projectManager; }
    /// The global screen position of the top-left corner of mainTabs.
    QPoint getPosMainTabs() const;

    CommandManager* getCommandManager() const { return commandManager; }
    HistoryManager* getHistoryManager() const { return historyManager; }
    TaskManager* getTaskManager() const { return taskManager; }
    LibraryManager* getLibraryManager() const { return libraryManager; }
    ExchangeCompositions* getExchangeCompositions() const { return exchangeCompositions; }
    CompositionLoadingManager* getCompositionLoadingManager() const { return compositionLoadingManager; }
    AssistantCompositionLoad* getAssistantCompositionLoad() const { return assistantCompositionLoad; }
    DialogManager* getDialogManager() const { return dialogManager; }
    StatusTip* getStatusTip() const { return statusTip; }
    LoadFrame* getLoadFrame() const { return loadFrame; }
    LibraryFrame2* getLibraryFrame() const { return libraryFrame; }
    CompositionDetail* getCompositionDetail() const { return compositionDetail; }
    AssistantWidget* getAssistantWidget() const { return assistantWidget; }
    WelcomeWidget* getWelcomeWidget() const { return welcomeWidget; }
    CheckMovrel* getUpdater() const { return checkMovrel; }
    bool isPreview() const { return previewMode; }
    /// A run beside the user's own window (the preview, the batch export): its end leaves the state of
    /// the user's session alone (the flags of an orderly end, the shared temporary files).
    void setStandAloneRun(bool on) { standAloneRun = on; }
    bool getLastProjectWriteOk() const { return lastProjectWriteOk; }

    // ---- designer and project-tab wiring
    /// The current tab of mainTabs when it is a project tab; null otherwise.
    ProjectGUI* getCurrentPGUI() const;
    /// The current designer of the current project tab; null when there is none.
    Designer* getCurrentDesigner() const;
    /// The current designer's type; DESIGNER_NONE without a project tab or designer.
    Designer::DesignerType getCurrentDesignerType() const;
    /// The project tree of the current designer type; null for the other types and without a designer.
    TreeWidget* getCurrentProjectTree() const;
    /// The first project tab whose designers hold the designer; null when none does.
    ProjectGUI* getProjectGui(Designer* designer) const;
    void initializeDesignerSignals(Designer* designer);
    void initializePguiSignals(ProjectGUI* pgui);
    /// Creates and wires a composition loading manager (each call makes a new one).
    void initTaskCompositionLoad();
    /// initTaskCompositionLoad when the window has no loading manager yet.
    void _initTaskCompositionLoad();

    // ---- menus, shortcuts, tool bars and docks
    void showMenu(QToolBar* bar, QMenu* menu, bool skipSubmenus, bool flattenSubmenus);
    void mainMenuModified();
    void setAltShortcutsForAllMenu();
    void setAltShortcuts(QList<QMenu*> menus, QList<QAction*> actions);
    void setAltShortcuts(QList<QAction*> actions);
    void loadShortcuts();
    void setToolBarsButtonStyle();
    void setDefaultWidgetsSettings();
    void updateActionsVisible();
    void updateMenuView();
    void setMenuEnable(QMenu* menu, bool enable);
    void setMenuChildrenEnable(QMenu* menu, bool enable);
    void setMenuParentEnable(QMenu* menu);
    void setActionForMenu(QMenu* menu, QAction* action);
    void setActionForMenuView(QMenu* menu, QAction* action);
    void setActiveOperationSceneMode(Designer::LeftBtnMouseState mode);
    void setCurrentDockWidget(QDockWidget* dock);
    void setVisibleDockWidgetForAction(QDockWidget* dock, QAction* action, bool visible);
    QDockWidget* getToolBoxPanel() const;
    bool isTBWidgetContain(TBWidget::EditWidgetType type);
    /// The flattened actions of menuFile, menuEdit, menuView, menuOperations, menuTools, menuHelp and
    /// menuProject.
    QList<QAction*> getActions(bool includeMenus, bool checkDuplicates);
    /// The sub-menus of the menu-bar menus, depth first.
    QList<QMenu*> getMenuList();

    // ---- opening compositions and the last-opened list
    void addToLastOpenedList(QString path);
    /// Takes the path out of the list of last opened projects (a file that could not be opened).
    void removeFromLastOpenedList(const QString& path);
    void updateLastOpenedMenu();
    bool canOpenFile(QString path);
    bool canContinueLoadCompositionFromLib(QString errorText);
    void projectOpenComposition(QString path, Designer* designer);
    void projectOpenCompositionGroup(QString path, Designer* designer);
    /// True when an ancestor of the item (not the item itself) stands for library content.
    bool parentFromAnyLibraryItem(QTreeWidgetItem* item);
    void showFileOpenInformation(QString title, std::shared_ptr<ZOKFile> file);

    // ---- operations of the action slots
    /// Ends a pending scene operation (override cursor, pending kind and action).
    void resetCurrentOperation();
    /// Raises (true) or lowers (false) the refresh-block counter.
    void setBlockRefresh(bool block);
    void removeProject(std::shared_ptr<Project> project);
    void setProjectTabText(ProjectPtr project);
    void setVisibleLibraryMiniatureWidget(bool visible);
    void importDXF(std::shared_ptr<ElectricElement> element, QString path);
    /// Whether the DXF file reads and gives a symbol something; tells the user when it does not.
    bool dxfCanBeTaken(const QString& path);
    /// The file filter of the import dialog: DXF alone for a symbol, else the STEP, IGES and DXF files.
    static QString importFilter(bool symbolTarget);
    /// Saves the project without asking for a file when it has one, waits for the write and returns
    /// its result.
    bool saveProjectAndWaitForFinished(ProjectPtr project);
    void updateMenu();
    void updateMenuForNullProject();

public slots:
    // ---- designer and project-tab wiring
    void slotSetCurrentDesigner(Designer* designer);

    // ---- menus
    void updateHistory();

    // ---- last-opened list
    void lastOpenedProjectClicked();

    // ---- managers, welcome page, docks and tool dock
    void settingsChange();
    void slotProjectChangedFlagChanged(ProjectPtr project);
    void refreshProjectNames();
    void refreshProjectTree();
    void setExpanded(QTreeWidgetItem* item);
    void mainTabs_tabChanged(int index);
    void mainTabs_tabClosed(int index);
    void closeToolboxEditionPage();
    void slotToolBoxCurrentPageChange();
    void slotToolBoxVisibilityChanged(bool visible);
    void slotCloseLoadFrame();
    void slotDockLibrariesShowLibrariesContextMenu(QPoint point);
    void slotLibraryChangeMiniatureVisibleButtonClick();
    void slotMenuClick();

    // ---- project files
    void newProject();
    void newSwitchboardProject();
    void newComplexProject();
    void open();
    void open(QString path, bool readAtOnce = false, bool rememberFolder = true, bool checkAlreadyOpen = true,
              bool addToLastOpened = true, Designer* designer = nullptr, QPoint dropPoint = QPoint());
    void openProjects(QStringList paths);
    void openCompositionsToNewProject(QStringList paths);
    void save();
    void saveAs();
    void saveAll();
    void print();
    void import();
    /// Imports the files as the import action does once they are chosen: STEP and IGES files into the
    /// current tab's 3D view (each asks for its option), the first DXF file into the element's symbol
    /// (the selected or a new element when none is given); the files left out are named.
    void importFiles(const QStringList& paths, std::shared_ptr<ElectricElement> element = nullptr);
    /// STEP or IGES files opened from the files panel: imported into the current switchboard project (a
    /// new one when none is open); a complex project has no 3D view, and the files are named as not imported.
    void importModelFiles(QStringList paths);
    void slotExport();
    void closeProject();
    void slotFinishedWriteComposition(std::shared_ptr<BaseFile> file);
    void slotFinishedWriteProject(std::shared_ptr<BaseFile> file);
    void slotProjectFinishedReadComposition(std::shared_ptr<BaseFile> file);
    void slotProjectFinishedReadCompositionGroup(std::shared_ptr<BaseFile> file);

    // ---- library loads
    void slotFinishedCompositionLoad(Designer* designer, QList<CompositionPtr> compositions, bool loadOk, QPoint point,
                                     bool atPointer);
    void slotFinishedProjectCompositionLoad(QList<CompositionPtr> compositions, ProjectPtr project, bool status);
    void slotFinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr> compositions, ProjectPtr project,
                                                              Designer* designer, QPoint point, bool status);
    void slotFinishedElectricalCompositionLoad(QList<CompositionPtr> compositions, ProjectPtr project,
                                               Designer* designer, QPoint point, bool status);
    void slotFinishedCompositionCompositionsLoad(Designer* designer, CompositionPtr parentComposition,
                                                 CompositionPtr composition, QPoint point, bool status);
    void slotFinishedCompositionToElectricWireLoad(Designer* designer, ElectricSchemePtr scheme,
                                                   CompositionPtr composition, ElectricWirePtr wire, bool status);
    void slotModelsLoadingFinished(ProjectPtr project, Designer* designer);

    // ---- designer events
    void slotProjectSceneRightButtonClicked(QPoint point);
    void slotProjectSceneClicked();
    void slotProjectSceneDoubleClicked();
    void slotProjectSceneLBReleased(QPoint point);
    void slotDesignerDragEnterItem(QTreeWidgetItem* item);
    void slotDesignerDragEnterCuid(CUID cuid);
    void slotDesignerDropItem(QTreeWidgetItem* item, Qt::MouseButtons buttons, bool withoutPoint = false);
    void slotDesignerDropCompositionFile(QString path, Qt::MouseButtons buttons);
    void slotDesignerDropCuid(CUID cuid, int fromAssistant, Qt::MouseButtons buttons);
    void slotDesignerChangeView();
    void slotDesignerTurnOffDimensioning();
    void slotDesignerElectricPastedComponentsCleared(DesignerElectric* designer);
    void slotConnectWires(ElectricWirePtr first, ElectricWirePtr second, QPointF point);
    void slotDesignerElectricRemoved();
    void slotDesignerRenamed(Designer* designer);
    void slotCompositionFindInElectricScheme();
    void slotSheetComponentScaled(SheetComponentPtr component, REAL scaleX, REAL scaleY, gp_Vec translation,
                                  bool temporary);
    void slotSheetComponentScaled(SheetComponentPtr component, QPointF from, QPointF to,
                                  SheetComponent::RectPosition position, bool temporary);
    void slotDesignerChangeBlockMode(Designer::TranslationBlockade blockade);
    void slotDesignerChangeSnappingState(bool snapping);
    void slotDesignerSelectedComponentsTranslated(gp_Vec translation, Designer* designer, bool temporary);
    void slotSheetAddNewPage();
    void slotSheetRemoveCurrentPage();
    void slotAddProjectToComplex();
    void addElectricSymbol();

    // ---- project trees
    void slotProjectTree_itemClicked(QTreeWidgetItem* item, int column);
    void slotProjectTree_itemDoubleClicked(QTreeWidgetItem* item, int column);
    /// Acts as a click on the new current item (arrow keys), unless only Ctrl or only Shift is held or
    /// clickCurrent is false.
    void slotProjectTree_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous,
                                            bool clickCurrent = true);
    void slotProjectModelTree_customContextMenuRequested(QTreeWidgetItem* item, int column);
    void slotProjectElectricTree_customContextMenuRequested(QTreeWidgetItem* item, int column);
    void slotProjectComplexSchemeTree_customContextMenuRequested(QTreeWidgetItem* item, int column);
    void slotProjectSheetTree_customContextMenuRequested(QTreeWidgetItem* item, int column);
    void slotProjectTreeRenameItem(QTreeWidgetItem* item);

    // ---- edit
    void slotEditUndo();
    void slotEditRedo();
    void slotEditCut();
    void slotEditCopy();
    void slotEditPaste();
    void slotEditDuplicate();
    void slotEditRemove();
    void slotEditSelectAll();
    void slotEditFind();
    void slotEditPasteCompositionToComposition();

    // ---- view, zoom, scene modes and docks
    void slotViewZoomIn();
    void slotViewZoomOut();
    void slotViewFitView();
    void slotViewShowGrid();
    void slotViewSnapToGrid();
    void slotProjectShowAllCompositions();
    void slotProjectHideFronts(bool hide);
    void slotShowNextProject();
    void slotShowPrevProject();
    void slotShowNextDesigner();
    void slotShowPrevDesigner();
    void slotShowFiles(bool visible);
    void slotShowLibraries(bool visible);
    void slotShowProjectTree(bool visible);
    void slotShowInformation(bool visible);
    void slotShowToolbox(bool visible);
    void slotViewFront();
    void slotViewBack();
    void slotViewLeft();
    void slotViewRight();
    void slotViewTop();
    void slotViewBottom();
    void slotViewIsometric();
    void slotViewIsometricMirror();
    void slotViewDimetric();
    void slotViewDimetricMirror();
    void slotZoom50Percent();
    void slotZoom75Percent();
    void slotZoom100Percent();
    void slotZoom200Percent();
    void slotSceneObjectTranslate(bool checked);
    void slotSceneRotation(bool checked);
    void slotSceneTranslate(bool checked);
    void slotSceneBlockX(bool checked);
    void slotSceneBlockY(bool checked);
    void slotSceneBlockZ(bool checked);
    void slotSceneDimensioning(bool checked);
    void slotSceneDisableSnapping(bool checked);

    // ---- library
    void slotLibraryEditLibraryPrivate();
    void slotLibraryCollapseCurrentTree();
    void slotLibraryCollapseAllTrees();
    void slotLibraryUpdateCompositionNameMode();
    void slotLibraryAddCompositionToCurrentProject();
    void slotLibraryAddCompositionToCurrentProject(bool withOptions);
    void slotLibraryAddCompositionToCurrentProjectWithOptions();

    // ---- project
    void slotProjectNewComposition();
    void slotProjectOpenComposition();
    void slotProjectUpdateCompositionsToLatestVersion();
    void slotProjectUpdateSymbolsToLatestVersions();
    void slotUpdatePublishedProject_QA();
    void slotProjectAddNewElectricScheme();
    void slotProjectAddNewSheet();
    void onActionProjectExportToCsvTriggered();
    void slotProjectAddNewValuation();
    void slotProjectRename();
    void slotProjectRefresh();
    void exportToXML();
    /// Kept for the recipe upload's end; nothing is connected to it and it does nothing.
    void finishedExportToXML(std::shared_ptr<BaseFile> file);
    void slotProjectEditParameters();
    void showCabinetSelectionWizard();
    void workWith3dViewChanged(bool checked);

    // ---- models and drawing
    void modelProperties();
    void drawRectangle();
    void drawCircle();
    void drawSegment();
    void drawArc();
    void drawBlock();
    void drawCylinder();

    // ---- compositions
    void slotCompositionShow();
    void addComposition();
    void slotCompositionOpenComposition();
    void addModel();
    void slotCompositionElectricRepresentation();
    void compositionRotate();
    void compositionResizing();
    void compositionHoleCut();
    void slotCompositionPullFromLibrary();
    void slotCompositionUpdateToLatestVersion();
    void slotCompositionSetAsBase();
    void slotCompositionAddToPrivateLibrary();
    void slotCompositionMerge();
    void slotCompostiionUnmerge();
    void slotCompositionSave();
    void slotAdvancedRename();
    void slotCompositionSetResizingZones();
    void slotCompositionBond();
    void slotCompositionSetProperties();
    void slotCompositionReset_and_block_transformations();
    void slotCompositionApply_current_transformations_permanently();
    void slotCompositionGroupPullFromLibrary();
    void slotCompositionGroupAddToPrivateLibrary();
    void slotCompositionHide(bool hide);
    void slotCompositionTransparency(bool transparent);

    // ---- electric elements and schemes
    void slotEditElectricLabel();
    void slotElectricWireDisplayName(bool display);
    void slotElectricWireEdit();
    void slotElectricElementGroup();
    void slotElectricElementHideElectricElement(bool hide);
    void slotElectricElementUseInNewDesigner();
    void slotElectricElementFindIn3DView();
    void slotElectricElementMirror();
    void slotElectricElementSetCustomFont();
    void slotElectricElementRotateRight();
    void slotElectricElementRotateLeft();
    void slotElectricElementApplyRotationPermanent();
    void slotElectricElementAddNode();
    void slotElectricElementAddElectricLabel();
    void slotElectricElement_Remove_electric_representation();
    void slotElectricElementPullSymbolFromLibrary();
    void slotElectricElementAssignSymbolFromLibrary();
    void slotElectricElementNodeEdit();
    void slotElectricGroupUngroup();
    void slotProjectNewElectricElement();
    void slotElectricSchemeAddWire();
    void slotElectricSchemeAddBlock();
    void slotElectricSchemeAddElectricLabel();
    void slotElectricSchemeMergeNodes();
    void slotElectricSchemeUnmergeNodes();
    void slotElectricSchemeDisconnect();
    void slotElectricSchemeAlignToGrid();
    void slotElectricSchemeArrangement();
    void slotOpenSwitchgearProject();

    // ---- sheets
    void slotSheetElementEdit();
    void slotSheetElementClone(bool enable);
    void slotSheetModel3DProjectionExport();
    void slotSheetProjections();
    void slotSheetImportElectricalScheme();
    void slotSheetDrawing();
    void slotSheetText();
    void slotSheetImage();
    void slotSheetImage3DModel();
    void slotSheetDimensioning();
    void slotSheetTechnicalDescriptions();
    void slotSheetAddProjectQrCode();
    void slotSheetSaveAsTemplate();
    void slotSheetSettings();
    void slotSheetPublishTemplate();
    void slotSheetUpdatePublication();
    void slotSheetEditPublication();

    // ---- arrange and align
    void arrangeHorizontal();
    void arrangeHorizontalEqualInterspace();
    void arrangeHorizontaLleft();
    void arrangeHorizontalRight();
    void arrangeVertical();
    void arrangeVerticalEqualInterspace();
    void arrangeVerticalTop();
    void arrangeVerticalBottom();
    void arrangeAlongZ();
    void arrangeAlongZEqualInterspace();
    void arrangeAlongZFront();
    void arrangeAlongZBack();
    void arrangeBringToFront();
    void arrangeSendToBack();
    void arrangeGroup();
    void arrangeUngroup();
    /// Locks (true) or unlocks the selected sheet components; the lock action locks.
    void arrangeLock(bool lock = true);
    void arrangeUnlock();
    void alignHorizontal();
    void alignVertical();
    void alignDepth();
    void alignTop();
    void alignBottom();
    void alignLeft();
    void alignRight();
    void alignFront();
    void alignBack();
    void alignToLeftElement();
    void alignToRightElement();
    void alignToTopElement();
    void alignToBottomElement();
    void alignToFrontElement();
    void alignToBackElement();

    // ---- tools, help and the updater
    void checkUpdate();
    void slotToolBasicSettings();
    void showLogFile();
    void showSampleSolutions();
    void showSheetTemplatesManager();
    void showHelp();
    void showAbout();
    void showWelcomeScreen();
    void updateError(QString text);
    void movrelAvailable();
    void movrelCloseZok2Request();

signals:
    /// The window moved; designers, the status tip, the viewers and the load frame follow it.
    void signalMoveEvent();
    void signalSettingsChange();
    void signalFinishedWriteProject();
    /// The libraries that loadLibrariesAfterShow left for later are loaded and shown.
    void signalLibrariesLoaded();

protected:
    void moveEvent(QMoveEvent* event) override;
    /// Makes the connections of the window, then initMenuSignals.
    void initializeSignals();
    /// Connects every sub-menu's own action to slotMenuClick.
    void initMenuSignals();
    /// Settles everything before the window closes; true when the program may close. noFinalQuestion
    /// leaves out "Do you want to quit now?".
    bool quit(bool noFinalQuestion);

public:
    /// The end that SIGTERM or SIGHUP asks for (a log-out, a shut-down): without a question, running
    /// tasks are stopped and writes under way end (bounded), the crash-recovery session is written
    /// once more and the event loop ends with code 0. With unsaved work the session stays open for the
    /// restore question of the next start, and that start shows no error report.
    void endOnTerminationSignal(int signal);
    /// The longest wait of quit for stopped commands to end, in ms (30,000 by default).
    void setQuitTaskWaitLimit(int ms) { quitTaskWaitLimitMs = ms; }

protected:
    /// Asks every running task but the file writes (and the updater when it waits for the end) to stop;
    /// the commands among them, which may change their projects until they have ended.
    QList<QPointer<Task>> stopRunningTasks(bool updaterWaits);
    /// Waits, bounded, through the event loop (which serves the hand-overs of commands on their way out)
    /// until none of the tasks runs; false on timeout.
    bool waitForStoppedTasks(const QList<QPointer<Task>>& tasks, int limitMs);

    /// The states the menu update gives the actions and menus, set once per update (or per click in
    /// the project tree) for those that changed.
    MenuStates menuStates;

private slots:
    /// Connected by the form's set-up through the naming rule.
    void on_actionSettings_triggered();

private:
    QList<QAction*> getActions(QList<QAction*> actions, bool includeMenus);
    QList<QMenu*> getMenuLst(QList<QAction*> actions);
    /// The splash's task line (no-op without a splash).
    void showSplashText(const QString& text);
    /// Restores "MainFrame.geometry", "MainFrame.state" and "MainFrame.Library.Splitter.State"; a value
    /// that throws or that Qt refuses keeps the form's layout.
    void restoreLayout();
    /// The check a stored window state passes before restoreState: the window's own docks and tool bars.
    WindowStateCheck stateCheck() const;
    void createProjectTrees();

    Ui::MainFrame* ui = nullptr;

    // Owned: deleted by the destructor.
    CommandManager* commandManager = nullptr;
    HistoryManager* historyManager = nullptr;
    LibraryManager* libraryManager = nullptr;
    ExchangeCompositions* exchangeCompositions = nullptr;

    // Children of the window or of its widgets.
    TaskManager* taskManager = nullptr;
    CompositionLoadingManager* compositionLoadingManager = nullptr;
    AssistantCompositionLoad* assistantCompositionLoad = nullptr;
    DialogManager* dialogManager = nullptr;
    StatusTip* statusTip = nullptr;
    LibraryFrame2* libraryFrame = nullptr;
    CompositionDetail* compositionDetail = nullptr;
    AssistantWidget* assistantWidget = nullptr;
    WelcomeWidget* welcomeWidget = nullptr;
    TreeWidget* projectModelTree = nullptr;
    TreeWidget* projectElectricTree = nullptr;
    TreeWidget* projectSheetTree = nullptr;
    TreeWidget* projectComplexSchemeTree = nullptr;

    /// A top-level tool window without parent; deleted with the window.
    LoadFrame* loadFrame = nullptr;

    // Not owned.
    FrameProgramStart* splash = nullptr; // only during construction
    ProjectManager* projectManager = nullptr;
    CheckMovrel* checkMovrel = nullptr;

    bool previewMode = false;
    bool standAloneRun = false;
    /// What the library load met, kept for the batch export where nobody reads the box; empty when
    /// every library loaded.
    QString libraryLoadProblems;
    /// The libraries are left for ensureLibrariesLoaded.
    bool librariesPending = false;
    /// The box about libraries that did not load, when the settings ask for it.
    void reportLibraryErrors();
    /// The project tree's selection taken from the objects; made with the first selection of several items.
    ProjectTreeSelection* treeSelection = nullptr;
    bool visibleComposition = true;       // "Project/Visible composition"
    bool refreshDesignerWithTree = true;  // "Efficiency/Refresh designer with project tree"
    QAction* currentViewAction = nullptr; // the view action shown on the view menu's button
    QAction* currentSceneModeAction = nullptr;
    int pendingOperation = OPERATION_NONE;
    QAction* pendingOperationAction = nullptr;
    int blockRefreshCount = 0;
    /// Result of the last project write; false until a write succeeds, so a wait that never saw a
    /// write does not report success.
    bool lastProjectWriteOk = false;
    /// The object of the project-tree item a context menu runs for; empty otherwise.
    std::shared_ptr<void> contextElement;

    // Pages made on demand by the action slots.
    QPointer<QWidget> newProjectForm;
    QPointer<QWidget> solutionsViewerWeb;
    QPointer<QWidget> solutionsViewerLocal;
    QPointer<QWidget> sheetTemplatesManager;
    QPointer<QWidget> cabinetSelectionWizard;
    QPointer<QWidget> settingsEditor;
    QPointer<QWidget> basicSettingsForm;
    QPointer<QWidget> userGuideViewer;

    // Which project-tree items are expanded, per kind of object (found by the object's address, held
    // weakly: see ExpansionTable).
    ExpansionTable<Project> projectExpanded;
    ExpansionTable<Composition> compositionExpanded;
    ExpansionTable<CompositionGroup> compositionGroupExpanded;
    ExpansionTable<Model> modelExpanded;
    ExpansionTable<ComplexElement> complexElementExpanded;
    ExpansionTable<ElectricElement> electricElementExpanded;
    ExpansionTable<ElectricGroup> electricGroupExpanded;
    ExpansionTable<ElectricSymbol> electricSymbolExpanded;
    ExpansionTable<DescriptionItem> descriptionItemExpanded;
    ExpansionTable<SheetComponent> sheetComponentExpanded;

    // ---- menus61
    /// Constructor step: toolBarElectricElement from menuElectricElement, before mainMenuModified.
    void fillElectricElementToolBar();
    /// Constructor step: the other tool bars from their menus, after mainMenuModified.
    void fillToolBars();
    /// The electric-symbol actions of the loaded libraries in menuAdd_electrical_symbol.
    void fillElectricSymbolMenu();
    /// The eight menus of the menu bar in the order the form creates them.
    QList<QMenu*> menuBarMenus() const;
    // ---- end menus61

    // ---- tabs63
public slots:
    /// Closes the tab at the index. A project tab asks first (by the "Confirmation messages showing"
    /// settings) unless ask is false; a tab whose close or save is still running is not closed again.
    void mainTabs_tabClosed(int index, bool ask);
    /// Closes the current tab; force closes it without any question.
    void closeProject(bool force);

protected slots:
    /// The current designer of a project tab changed (connected to the tab's signalCurrentTabChange).
    void slotCurrentPguiTabChange(Designer* previous, Designer* current);

private slots:
    void slotProjectChange();
    /// Takes the tab of the page that sent destroyed() out of mainTabs.
    void slotCloseMainPage();

private:
    /// The index in mainTabs of the project's tab; -1 when it has none.
    int projectTabIndex(const ProjectPtr& project) const;
    /// The close question of a project tab; true when the tab may close (a Yes to saving closes only
    /// when the save succeeded).
    bool confirmProjectClose(const ProjectPtr& project);
    /// Closes a project tab without asking: designers, menu entry, tool-dock pages, the tab and the
    /// project's place in the window.
    void closeProjectTab(ProjectGUI* tab);
    /// Carries the selection of the previous designer over to the current one (same project).
    void carrySelectionOver(Designer* previous, Designer* current);
    /// Pages whose close is running (a question or a save wait is open): a second close is refused.
    QList<QPointer<QWidget>> closingPages;
    // ---- end tabs63

    // ---- wiring61
    /// Connects by signature texts; a connection the toolkit refuses is logged as ERR with both
    /// signatures (the toolkit itself only warns on the console) and gives false.
    bool connectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                        Qt::ConnectionType type = Qt::AutoConnection);
    /// The entry of an electric-scheme designer in menuCompositionFind_in_electric_scheme.
    void addFindInSchemeEntry(Designer* designer);
    /// Starts a background read of a container (ZOKFile type) for the designer at its last left-button
    /// release point; the file task ends in the slot.
    void startContainerRead(int fileType, const QString& path, Designer* designer, const char* slot);
    // ---- end wiring61

    // ---- menustate62
public:
    /// Checks the axis-block actions that match the blockade; a value outside 0 to 6 throws.
    void setCheckedBlockAction(Designer::TranslationBlockade blockade);

private:
    /// The designer-dependent steps of updateMenu, one per designer type.
    void updateMenuFor3D(Designer* designer, ProjectGUI* tab);
    void updateMenuForElectric(Designer* designer);
    /// False when the sheet designer is in edit mode (the rest of the menu state is left alone).
    bool updateMenuForSheet(Designer* designer);
    void updateMenuForTableOrValuation(Designer::DesignerType type);
    void updateMenuForComplex();
    /// The arranging, aligning and scene menus of the flat designers (scheme, sheet, complex scheme):
    /// on, without the 3D-only scene modes and the align-to-element entries.
    void enableFlatArrangingAndScene();
    // ---- end menustate62

    // ---- trees62
public:
    /// The item of that kind whose object (as the kind's own type) is the given one, searched depth
    /// first from the root of the tree (the model tree when null); null when none. Throws a
    /// BaseException "RootItem == NULL" when the tree has no item.
    QTreeWidgetItem* findProjectTreeItem(ItemType type, std::shared_ptr<void> object, TreeWidget* tree = nullptr);
    /// The object the item keeps under the role of its kind; empty (with a warning) for a kind
    /// without an object.
    std::shared_ptr<void> getDataFromProjectItem(QTreeWidgetItem* item);
    /// The nearest ancestor of the item (not the item) of that kind; null when none.
    QTreeWidgetItem* getParentItem(ItemType type, QTreeWidgetItem* item);
    /// Selects each item below the item exactly when its object is selected (roles 1500 and 1501).
    void updateSelectionInProjectTree(QTreeWidgetItem* item);
    /// Gives the current project tree the selection a rebuild would give it, without building it again:
    /// every item is selected exactly when its object is (the project root when the project is, items
    /// without an object never), the selected items are revealed, the designer refreshed and the menus
    /// updated. A tree without items is built.
    void refreshProjectTreeSelection();

protected:
    // Branch builders: each appends items below the parent; a null list adds nothing.
    void addModelTreeBranch(QList<CompositionPtr>* compositions, QTreeWidgetItem* parent);
    void addModelTreeBranch(QList<std::shared_ptr<CompositionGroup>>* groups, QTreeWidgetItem* parent);
    void addModelTreeBranch(QList<std::shared_ptr<Model>>* models, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<ComplexElement>>* elements, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<ElectricBlock>>* blocks, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<ElectricGroup>>* groups, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<ElectricLabel>>* labels, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<ElectricNode>>* nodes, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<ElectricWire>>* wires, QTreeWidgetItem* parent);
    void addElectricTreeBranch(QList<std::shared_ptr<Figure2d>>* figures, QTreeWidgetItem* parent);
    /// withGrouped false leaves out the elements of electric groups (they stand under their group).
    void addElectricTreeBranch(QList<std::shared_ptr<ElectricElement>>* elements, QTreeWidgetItem* parent,
                               bool withGrouped);
    void addElectricTreeBranch(std::shared_ptr<ElectricSymbol> symbol, QTreeWidgetItem* parent);
    void addSheetTreeBranch(std::shared_ptr<Sheet> sheet, QTreeWidgetItem* parent);
    void addSheetTreeBranch(std::shared_ptr<GroupSheet> group, QTreeWidgetItem* parent);
    void addSheetTreeBranch(std::shared_ptr<TechnicalDescriptionSheet> description, QTreeWidgetItem* parent);
    void addSheetTreeBranch(std::shared_ptr<DescriptionItem> item, QTreeWidgetItem* parent);

private:
    QTreeWidgetItem* _getProjectTreeItem(QTreeWidgetItem* item, ItemType type, const void* object);
    /// The item shown below the items (above them when none is below); null when that item is one of
    /// them or a child of the last.
    QTreeWidgetItem* getNextItem(QTreeWidget* tree, QList<QTreeWidgetItem*> items);
    /// Expands the item and each of its ancestors.
    void setItemsExpanded(QTreeWidgetItem* item);
    /// The column-0 text colour of the item and all below it.
    void setItemColor(QTreeWidgetItem* item, const QColor& color);
    /// Expands or selects the item now when it stands in a tree, otherwise once the rebuild has put
    /// its branch into the tree.
    void setItemState(QTreeWidgetItem* item, bool expanded, bool selected);
    void applyPendingItemStates();

    /// Items built apart from their tree whose expanded and selected states wait for the tree.
    std::vector<std::pair<QTreeWidgetItem*, bool>> pendingExpanded;
    std::vector<QTreeWidgetItem*> pendingSelected;
    // ---- end trees62

    // ---- frame62
public slots:
    /// Hands the command to the command manager and nothing else (no new action, no refresh).
    void executeCmd(std::shared_ptr<cmd::Base> command);

protected:
    /// Ends the pending work of every designer of every project tab before an action; with
    /// finishToolPanels the open tool panels are finished too (the question offers no Cancel). Blocks
    /// the window's own context menu until the next mouse press.
    void newActionStart(bool finishToolPanels);
    /// Before a background load's result is put into a project: the wire tool, which keeps its pending
    /// wire across actions, is finished (with the tree refreshes held back meanwhile).
    void finishWireToolForLoadResult();
    /// True when the designer's project may be changed now. A project with a published sheet asks once;
    /// Yes clears the publication.
    bool checkProjectCanBeEdited(Designer* designer);
    /// The selected items of the current designer's project tree, in the tree's selection order; empty
    /// (with a warning) for designer types without a tree.
    QList<QTreeWidgetItem*> getSelectedTreeItems();
    /// Shows the current designer from the camera view and refreshes it.
    void setProjectionView(Designer::CameraView view);
    /// Starts a placement that the next left-button release on the scene ends: the override cursor
    /// shows the action's icon until the placement ends. A pending placement is ended first.
    void beginPendingOperation(PendingOperation kind, QAction* action);

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// The file a drag or drop names: its first URL as a local path, else its "FileName" data as text.
    static QString droppedFileName(const QMimeData* data);

    /// Raised by newActionStart, lowered by a mouse press on the window.
    bool contextMenuBlocked = false;
    // ---- end frame62

    // ---- save63
public:
    // saveProjectAndWaitForFinished(project): saves the project (without a dialog when it has a file;
    // with the save-as dialog otherwise) and waits, through the event loop with the busy overlay
    // "Saving project file: %1", for the end of THIS write (at most saveWaitLimitMs). Returns true
    // only when this write completed (bit 0 of its status); false when the dialog was cancelled, the
    // write failed, the wait ran out (a message is shown) or another save of the same project already
    // waits. The change flags, the tab's "*" and the new project GUID are taken only on success.

    /// True while a save of that project waits for its write (with a null project: while any save of
    /// the window waits). A tab close or a quit asked meanwhile is refused.
    bool isSaveWaiting(const ProjectPtr& project = nullptr) const;
    /// True while a project or composition write started by the window has not ended.
    bool isWriteRunning() const;
    /// The longest wait of saveProjectAndWaitForFinished for its write, in ms (180,000 by default).
    void setSaveWaitLimit(int ms) { saveWaitLimitMs = ms; }
    int getSaveWaitLimit() const { return saveWaitLimitMs; }
    /// How long one slice of a save's preparation may run, in ms (10 by default; 0: one model a turn).
    void setSaveSliceLimit(int ms) { saveSliceMs = ms; }
    /// The longest wait of quit for running writes, in ms (30,000 by default).
    void setQuitWriteWaitLimit(int ms) { quitWriteWaitLimitMs = ms; }

    /// Saves one project: asks for the file when it has none or for save-as, then starts the write.
    /// True when the write has been started (not finished).
    bool saveProject(ProjectPtr project, bool saveAs);
    /// saveProject for the current project; "No project is selected!" without one.
    void saveProject(bool saveAs);
    /// Saves the composition the user works on into its own file.
    void saveComposition(bool saveAs);
    /// Only logs: nothing is saved after a caught exception.
    void saveAfterException();
    /// The end of a sheet-template read, for callers outside the class.
    void _slotFinishedReadTemplate(std::shared_ptr<BaseFile> file);

public slots:
    /// Writes the composition to the path (a switchboard project only) with a new identity.
    void saveComposition(QString path, CompositionPtr composition, ProjectPtr project);
    void saveCompositionToPrivLibrary(QString path, CompositionPtr composition, ProjectPtr project);
    void slotCompositionSaveAs();

protected:
    /// Runs quit(false): the window closes (and the crash-recovery session ends) only when it agrees.
    void closeEvent(class QCloseEvent* event) override;

private slots:
    void slotFinishedWriteSheetTemplate(std::shared_ptr<BaseFile> file);
    void slotFinishedReadTemplate(std::shared_ptr<BaseFile> file);

private:
    /// One write started by the window: what to do when it ends and its result once it has ended.
    struct PendingWrite
    {
        std::weak_ptr<Project> project;
        QString path;
        std::shared_ptr<PGUID> previousGuid; // the identity before the save (kept on failure)
        std::shared_ptr<PGUID> newGuid;      // the identity this write stores (taken on success)
        Project::SavePoint written;          // the project as its bytes were taken
        bool ended = false;
        bool ok = false;
    };
    /// The preparation of a project save and the start of its write; null when nothing was started.
    /// The models' stored shapes are made first, in slices of about saveSliceMs between which the
    /// window goes on with its events; the record is then taken in one go and the write started. A
    /// preparation that fits into one slice starts the write before this returns.
    std::shared_ptr<PendingWrite> startProjectSave(ProjectPtr project, bool saveAs);
    /// A save whose models' stored shapes are still being made.
    struct SavePreparation;
    /// One slice of the preparation; when it has made every shape, the write starts.
    void continueSavePreparation(const std::shared_ptr<SavePreparation>& preparation);
    /// Takes the project's record and starts its write (the last step of the preparation).
    void beginProjectWrite(const std::shared_ptr<PendingWrite>& pending, const ProjectPtr& project);
    /// Ends a save whose write never started as a failed write: the warning and the end signal.
    void endUnstartedProjectWrite(const std::shared_ptr<PendingWrite>& pending, const QString& error);
    /// Asks for the file of a project save (the save-as road) and applies the renaming rule; empty
    /// when cancelled.
    QString askProjectSavePath(ProjectPtr project);
    /// Before a save over the damaged file a project was read from: asks whether to write over it, to save
    /// the project as another file (path becomes that file) or not to save. False when nothing is to be
    /// saved.
    bool confirmSaveOverDamagedFile(const ProjectPtr& project, QString& path);
    /// The project's tab: its own page when it stands in mainTabs, else the project tab holding it.
    ProjectGUI* projectTabOf(const ProjectPtr& project) const;
    /// Writes the thumbnail of the project beside the file when the settings ask for one.
    void writeProjectThumbnail(ProjectPtr project, const QString& path);
    /// Waits, bounded, through the event loop until every running write has ended; false on timeout.
    bool waitForRunningWrites(int limitMs);

    std::unordered_map<const BaseFile*, std::shared_ptr<PendingWrite>> pendingProjectWrites;
    /// Saves still preparing (their writes have not started yet).
    int preparingSaves = 0;
    /// A slice of a save's preparation ends once it has run this long (one model's shape at least).
    int saveSliceMs = 10;
    std::unordered_map<const BaseFile*, QString> pendingCompositionWrites;
    std::vector<std::weak_ptr<Project>> waitingSaves;
    int saveWaitLimitMs = 180000;
    int quitWriteWaitLimitMs = 30000;
    int quitTaskWaitLimitMs = 30000;
    bool quitRunning = false; // quit waits in nested event loops: a second quit meanwhile is refused
    /// Set by an end on a termination signal that left unsaved work: the next start offers the restore.
    bool endedWithUnsavedWork = false;
    // ---- end save63

    // ---- selection63
protected:
    // What the user chose in the project trees. While a context menu runs, the single-object accessors
    // answer with the item the menu was opened for, as long as the kind asked for is that item's kind.

    /// The first selected item of the kind in the tree (the model tree when null); null when none.
    QTreeWidgetItem* getSelectedProjectItem(ItemType type, QTreeWidget* tree = nullptr);
    /// Appends every selected item of the kind, in the tree's selection order (model tree when null).
    void getSelectedProjectItemList(QList<QTreeWidgetItem*>& items, ItemType type, QTreeWidget* tree = nullptr);
    /// Empty, with a message in the status tip, when none is selected.
    CompositionPtr getSelectedComposition();
    std::shared_ptr<CompositionGroup> getSelectedCompositionGroup();
    std::shared_ptr<ElectricElement> getSelectedElectricElement();
    /// The selection of the model tree (the context menu's item does not count); a message when empty.
    QList<CompositionPtr> getSelectedCompositions();
    QList<std::shared_ptr<CompositionGroup>> getSelectedCompositionGroups();
    /// The selected elements of the electric tree; empty unless an electric-scheme designer is current.
    QList<std::shared_ptr<ElectricElement>> getSelectedElectricElements();

    /// The selected item of that kind in the tree of the current designer; null when none.
    QTreeWidgetItem* getFocusedProjectItem(ItemType type);
    /// The object of the kind in focus (context menu's item, else the first selected one in the current
    /// designer's tree), as the kind's own type. Kinds 1001, 1002, 1100, 1104, 1105 and 1106; 1011 logs and
    /// gives nothing; another kind throws a BaseException.
    std::shared_ptr<void> getProjectElementFromFocus(ItemType type);
    /// The same for the electric kinds 1100, 1104, 1105 and 1106; another kind throws.
    std::shared_ptr<ElectricComponent> getProjectElectricElementFromFocus(ItemType type);

    /// Clears every kind of selection of the current project except the one given (see ItemType).
    void unselectProjectAll(int keep);
    /// Runs the item's context menu at the cursor (modal); nothing for a null item or a kind without one.
    void showContextMenuProjectItem(QTreeWidgetItem* item);
    /// Hides every composition of the current project, then shows the item's object.
    void setEnableOneProjectElement(QTreeWidgetItem* item);
    /// Compositions and groups through an undoable command; models at once.
    void setProjectElementHide(QTreeWidgetItem* item, bool hide);

    // Tool panels the action slots made, opened in the tool dock (a null panel is ignored).
    void initEditComposition(CompositionOperation* panel);
    void initEditElectricElement(TBChildWidget* panel);
    void initEditElectricFigure(TBChildWidget* panel);
    void initEditElectricScheme(ElectricSchemeToolBox* panel);
    /// The sheet slots add the page themselves; this only wires the settings.
    void initEditSheet(BaseSheetEdit* panel);

private:
    /// Adds the panel as a page of the current designer's tool dock, with OK and Cancel.
    void addToolPage(TBWidget::EditWidgetType type, TBChildWidget* panel, const QString& title);
    /// The four right-button slots: kinds the tree serves, and the tree the item is found again in.
    void requestProjectItemMenu(QTreeWidgetItem* item, int column, std::initializer_list<int> kinds,
                                TreeWidget* lookupTree, bool updateBeforeLookup);

    /// The kind of the item contextElement came from; 0 while no menu runs.
    int contextElementKind = 0;
    // ---- end selection63

    // ---- toolpages74
private:
    /// The compositions of the selected composition items of the model tree, in selection order.
    QList<CompositionPtr> selectedModelTreeCompositions();
    /// The one candidate of a one-composition page; none or several: the status-bar reason and empty.
    CompositionPtr singleSelectedCompositionForPage(const QList<CompositionPtr>& candidates);
    /// Registers a private-library page, wires its saving and shows it for editing the name. The buttons
    /// are TBWidget button flags: Save and Cancel for a page that saves, OK and Cancel for editing the folder.
    void openPrivateLibraryPage(class PrivateLibraryEdit* page,
                                int buttons = TBWidget::ButtonSave | TBWidget::ButtonCancel);
    // ---- end toolpages74

    // ---- drawing74
private:
    /// What a figure slot asks of the window before it draws: no panel of kind 1 open, or the
    /// electric-scheme designer current.
    enum class FigureGate { NoKeepingPanelOpen, SchemeDesigner };
    /// The edit guard, the end of pending actions and the slot's gate; false ends the slot silently.
    bool startFigureDrawing(FigureGate gate);
    /// The electric element in focus; none: the status-bar message named after the action.
    std::shared_ptr<ElectricElement> electricElementToDrawInto(QAction* action);
    /// Opens the figure panel for the element and keeps the element's tree item expanded.
    void openFigurePanel(TBChildWidget* panel, const std::shared_ptr<ElectricElement>& element);
    // ---- end drawing74

    // ---- clipview64
public slots:
    /// No axis blocked: the three block actions unchecked, the current designer's blockade none.
    void slotSceneUnblockAll();
    /// Rotating the selection by the left button is withdrawn: does nothing.
    void slotSceneObjectRotation();

private:
    /// The camera looks along the view direction; its action stands for the projection menu.
    void lookAlong(QAction* action, Designer::CameraView view);
    /// The left-button scene mode of the action, unless the click was one on the checked mode (a mode
    /// is replaced, never switched off).
    void chooseSceneMode(QAction* action, bool checked, Designer::LeftBtnMouseState state);
    /// Toggles the block of one axis (0 X, 1 Y, 2 Z) in the current designer.
    void toggleAxisBlock(int axis, QAction* action, bool checked);
    // ---- end clipview64

    // ---- open63
public:
    /// Whether the window runs the batch export: a project whose library compositions fail to load
    /// is then recorded in the batch report instead of being asked about, and a loaded project gets no
    /// tab (the export works on the model; a tab's 3D view would need a display).
    void setBatchMode(bool on) { batchMode = on; }
    bool isBatchMode() const { return batchMode; }
    /// The file paths of projects whose loads failed during the batch export, one per line.
    QString getBatchReport() const { return batchReport; }
    void clearBatchReport() { batchReport.clear(); }
    /// Prepares a read project and hands its compositions to the loading manager; the tab follows in
    /// slotFinishedProjectCompositionLoad. Throws a BaseException for a project of unknown type.
    bool openProject(ProjectPtr project);
    /// Loads the compositions of the first composition group of a private-library project into the
    /// target designer. Throws a BaseException for a project that is no switchboard project; false
    /// (logged) when the project has no composition group.
    bool openProjectFromPrivateLibrary(ProjectPtr project, Designer* target, QPoint point);
    /// Loads a composition read from a file into the designer (below parent, or at the top level when
    /// parent is empty).
    bool openComposition(CompositionPtr parent, CompositionPtr composition, Designer* target, QPoint point);
    /// Hand-over of a project read for a complex-scheme designer: starts the loads of its compositions
    /// (none when the complex project already refers to it). False, with a warning, for a project that
    /// is no switchboard project.
    bool openProjectToComplex(ProjectPtr project, QPoint point, Designer* designer);
    /// The same for a sheet designer: the compositions are always loaded.
    bool openProjectToSheet(ProjectPtr project, QPoint point, Designer* designer);
    /// The new-project form (null until first needed).
    QWidget* getNewProjectForm() const { return newProjectForm; }

public slots:
    void createNewProject(Project::ProjectType type);
    void cancelNewProject();

signals:
    /// The read of a project file has ended: the project, or an empty pointer when the read failed.
    void projectReaded(ProjectPtr project);
    /// The project stands ready in its tab.
    void signalProjectIsReady(ProjectPtr project);

private slots:
    void slotFinishedReadProject(std::shared_ptr<BaseFile> file);

private:
    /// Creates the new-project form and connects it when it does not exist yet.
    void ensureNewProjectForm();
    /// Restores a minimised or hidden window and makes it active (openProjects and friends).
    void restoreAndActivate();
    /// Ends a read that is abandoned after it finished: the tabs stay, nothing is kept.
    void abandonOpen();
    /// Builds the project from a finished read; empty when the read is abandoned (the user was told).
    ProjectPtr buildReadProject(const std::shared_ptr<ZOKFile>& file);
    /// One warning box that lists what the read of a damaged project file left out, and why.
    void tellReadDamage(const QString& path, const ReadDamageList& damage);
    /// Builds the other designers of an opened project's tab a designer per turn of the event loop, then
    /// fills its 3D scene a part per turn, brings the stored dimensions back after the last part (from
    /// the composition numbered `restored` on, as many a turn as fit a part's time) and shows the tab
    /// (showOpenedProjectTab) on the turn after them; a project closed meanwhile takes its tab along.
    void fillOpenedProjectScene(const ProjectPtr& project, const QPointer<ProjectGUI>& tab, int restored = 0);
    /// The end of an open: the stored dimensions back (unless already), the tab shown and fitted, the
    /// project ready.
    void showOpenedProjectTab(const ProjectPtr& project, ProjectGUI* tab, bool restoreDimensions = true);
    /// Takes a project whose tab failed before it showed out of the window, with that tab.
    void dropUnshownProjectTab(const ProjectPtr& project, ProjectGUI* tab);
    /// Brings the stored mutable dimensions of the project's compositions back after the library load.
    void restoreStoredDimensions(const ProjectPtr& project, Designer* designer);
    /// Brings the stored mutable dimensions of the composition and its inner compositions back,
    /// innermost first (the resizes run at once and are dropped), then hands the recut of its holes
    /// to the command manager.
    void restoreCompositionDimensions(const CompositionPtr& composition, Designer* designer);
    /// The current designer readied for a file dropped on it (a new action, the dialogs told of it);
    /// nullptr when its project may not be edited.
    Designer* beginDroppedRead();
    /// Starts an action on the compositions selected in the model tree and clears the selection; false,
    /// logged with the slot's name when nothing is selected, or when the project may not be edited.
    bool takeSelectedCompositionItems(QList<QTreeWidgetItem*>& items, const QString& slotName);

    bool batchMode = false;
    QString batchReport;
    /// The projects whose loads the batch mode has finished (they have no tab to show it).
    QSet<const Project*> batchLoadedProjects;
    /// Puts a new project's tab up: its history, its wiring, current in the window, the welcome page gone.
    void showNewProjectTab(const ProjectPtr& project, ProjectGUI* tab);
    // ---- end open63

    // ---- files64
public slots:
    /// A composition group file (a switchboard project) dropped on the current designer: its first
    /// composition group is read and added.
    void slotDesignerDropCompositionGroupFile(QString path, Qt::MouseButtons buttons);
    /// The end of the read of a composition file opened into a composition.
    void slotCompositionFinishedReadComposition(std::shared_ptr<BaseFile> file);

signals:
    /// A composition read from a file stands in the project (true), or reading the file failed or was
    /// abandoned (false).
    void signalFinishedOpenCompositions(bool added);

private:
    /// The composition the composition actions work on: the remembered context element when a
    /// composition's menu runs, else the selected composition item of the model tree. False when there
    /// is neither; true with an empty composition when the selected item holds none.
    bool focusedComposition(CompositionPtr& composition);
    // ---- end files64
    // ---- clicks64
private slots:
    /// The context menu of the current item of the current designer's project tree (the keyboard's
    /// route to it); nothing for the designers without a tree.
    void slotshowContextMenuCurrentProjectItem();
    // ---- end clicks64
    // ---- compos64
public slots:
    /// In-place rename of the selected composition (group) in the model tree; the edited name is taken
    /// when the tree reports the end of the edit.
    void slotCompositionRename();
    void slotCompositionGroupRename();
    /// Does nothing; nothing connects it.
    void slotCompositionProperties();

private:
    /// Runs the symbol step of a merge once the merge command has ended (the manager may only have
    /// queued it).
    void afterMergeFinished(const std::shared_ptr<cmd::MergeCompositions>& merge, ProjectGUI* tab);
    /// The electric symbol of a merged composition: asks by the settings, lets the user choose a symbol
    /// and gives it to the new composition on every electric scheme of the tab. Nothing when the merge
    /// made no new composition.
    void setSymbolForMergedComposition(const std::shared_ptr<cmd::MergeCompositions>& merge, QPointer<ProjectGUI> tab);
    // ---- end compos64

    // ---- libadd64
private:
    /// The tool-dock step of the library and file adds: ends the current tool panel (an open wire tool
    /// closes) with the project-tree refresh held back.
    void closeToolPanelsForAdd();
    /// Starts the drag pre-load of the entry in the current designer (none over a published project).
    void startDragPreload(const std::shared_ptr<CompositionData>& entry);
    /// The number of copies a drop of the entry adds: asked (right button or Control alone) unless the
    /// drop ends a drag whose pre-load serves it; 0 when the dialog was closed (nothing is added).
    int askDropCopies(const CUID& cuid, Qt::MouseButtons buttons);
    /// A drop of an assistant item: loads the entry with the intermediate items of the assistant's
    /// routes for the identifier, keeping the project's selection.
    void loadByAssistant(const std::shared_ptr<CompositionData>& entry, int assistantId, Designer* designer);

    /// Entries whose drag pre-load the loading manager still holds for the drop that ends the drag.
    QSet<CUID> dragPreloads;
    // ---- end libadd64

    // ---- entry65
public:
    /// The command-line preview: opens the file (a project or a composition; empty asks for a project)
    /// and shows the designers of the given type (Designer::DesignerType, 4 all) in a modal dialog;
    /// returns the dialog's result, -1 when no project could be opened. Closes the splash (may be null).
    int preview(QString path, int designerType, FrameProgramStart* splash);
    /// The command-line export of every sheet of the project files to DXF files beside them: sheet n of
    /// "Board.ykp" goes to "Board<n>.dxf" (sheet 0 without a number) in the project's folder. The
    /// projects are opened without a tab or a window. Files that open no project and sheets that could
    /// not be written are listed in "dxfExportReport.txt" in the folder of the first file, with the
    /// projects whose library compositions did not load; the report stays empty when there is nothing to
    /// list. Returns one line for the user about each file or sheet that could not be exported (empty
    /// when everything was written).
    QStringList exportToDxf(QStringList paths);
    /// The longest wait of the preview and the batch export for one file's loads, in ms (300,000).
    void setEntryWaitLimit(int ms) { entryWaitLimitMs = ms; }
    int getEntryWaitLimit() const { return entryWaitLimitMs; }
    /// The longest wait of the batch export for one file's read, in ms (120,000).
    void setReadWaitLimit(int ms) { readWaitLimitMs = ms; }
    int getReadWaitLimit() const { return readWaitLimitMs; }
    /// The DXF file the batch export writes for sheet number index of the project file.
    static QString batchDxfPath(const QString& projectPath, int index);

private:
    /// Waits through the event loop until the project stands in its tab, has left the open projects,
    /// or limitMs has passed; true when it has its tab.
    bool waitForProjectTab(const ProjectPtr& project, int limitMs);
    /// The same for a project opened in batch mode, which gets no tab: true when its loads have ended.
    bool waitForBatchProject(const ProjectPtr& project, int limitMs);
    /// Serves the events until ready() holds, the project has left the open projects or limitMs has passed,
    /// looking again on each poll, each project made ready and, with onLoadEnds, after each load's end;
    /// logs when the time ran out. True when the project is ready.
    bool waitForProject(const ProjectPtr& project, int limitMs, const std::function<bool()>& ready, bool onLoadEnds);
    /// Lets the work that a load queued (commands, their rendezvous) run: waits until the command
    /// manager holds no command, at most limitMs.
    void waitForCommandsToSettle(int limitMs);
    /// Serves the events until done() holds or limitMs has passed, looking again on each poll; true when
    /// done() holds.
    bool waitUntil(const std::function<bool()>& done, int limitMs);
    int entryWaitLimitMs = 300000;
    /// The longest wait of the batch export for one file's read, in ms: a read that does not end (a
    /// file that keeps the modelling kernel busy) costs that file, not the run.
    int readWaitLimitMs = 120000;
    /// Project reads whose end has been taken (each ends once), for the batch export's bounded wait.
    int projectReadsEnded = 0;
    // ---- end entry65

    // ---- complexplacement
public slots:
    /// A project file for a complex project: the one open complex project, the one the user picks
    /// among several, or a new one when none is open. The project goes to the point (0, 0).
    void openProjectToComplex(QString path);

protected:
    /// Places the project on the complex scheme of the target (the current designer when null); an
    /// empty project asks for a project file first.
    void addProjectToComplex(ProjectPtr project, QPoint point, Designer* target);
    /// Places a projection of one of the project's electric schemes on the target sheet designer (the
    /// current designer when null).
    void addProjectToSheet(ProjectPtr project, QPoint point, Designer* target);
    /// The index of the electric scheme of the project to place: 0 for a single scheme, the user's
    /// choice among several. -1 places nothing: no project, a project without schemes (the user is
    /// told) or a chooser closed without a choice.
    int getSchemeIndexToComplexProjectFromUser(ProjectPtr project);

private:
    /// The project tab holding the target designer becomes the current tab of mainTabs.
    void showTargetTab(Designer* target);
    // ---- end complexplacement

    // ---- sheetactions
private:
    /// The guard of the sheet slots: the current designer is a sheet designer whose project may be
    /// changed; then the pending work ends (tool panels too). Null when the slot has to end.
    DesignerSheet* beginSheetAction();
    /// Registers a sheet panel in the tool dock (OK and Cancel, "Edit") and prepares it.
    void openSheetPanel(DesignerSheet* designer, BaseSheetEdit* panel);
    // ---- end sheetactions

    // ---- libraryupdates
public:
    /// Exchanges the outdated library parts of the compositions, through their outermost library
    /// ancestors, for the libraries' current versions once the user agrees. The number of ancestors
    /// handed to the exchange; 0 when nothing was outdated or the user declined.
    int updateCompositionsToLatestVersion(QList<CompositionPtr> compositions);
    /// Gives the elements of the project's first scheme whose symbols the library has replaced the
    /// current symbols, once the user agrees, as one undo step.
    void updateElectricSymbolsToLatestVersion(Designer* designer);

protected:
    /// Runs the command through the command manager and calls then once the command has ended: at once
    /// when execute ran it, later when the manager queued it behind another command (ended true).
    /// ended is false when the manager never took the command (the publication question answered No)
    /// or dropped it unrun.
    void executeThen(const std::shared_ptr<cmd::Base>& command, std::function<void(bool ended)> then);
    /// Adds a new box or cylinder (CompositionBox::BoxType) to the current 3D designer; once it is in the
    /// project it is selected, handed to the resizing action and put on the cursor.
    void addBoxForResizing(int boxType, const QString& name);
    // ---- end libraryupdates

    // ---- importtargets
public:
    /// The electric element a DXF import goes into: the selected one, or one made for the selected,
    /// the only or a new composition. Waits for the commands that make it.
    /// Waits at most importTargetWaitMs, and not past the closing of the project's tab.
    std::shared_ptr<ElectricElement> getElectricElementForImportDXF();
    /// How long getElectricElementForImportDXF waits for the commands that make its element.
    int importTargetWaitMs = 60000;
    /// A new secret model in a new secret composition, the target of a model import.
    std::shared_ptr<Model> getModelForImport(QString name);
    /// Starts (shows only the model) or ends the edition of a model.
    void setEdition(std::shared_ptr<Model> model, bool start, bool refresh);
    /// Rotates the selected scheme elements, groups and complex elements (not wires, nodes, labels or
    /// blocks) that the current designer's scheme still holds by the angle in degrees, as one command.
    void rotateElectricElements(float angle);

public slots:
    /// End of a STEP or IGES import task (the sender): adds what was read as one step.
    void finishedImport();

protected:
    /// The target of getElectricElementForImportDXF, handed to ready once the commands that make it
    /// have ended (empty when none could be found or made).
    void findElectricElementForImportDXF(std::function<void(std::shared_ptr<ElectricElement>)> ready);
    // ---- end importtargets
    // ---- electricelements
public slots:
    /// In-place rename of the selected electric element in the electric (or complex-scheme) tree; the
    /// edited name is taken when the tree reports the end of the edit.
    void slotElectricElementRename();
    /// Does nothing; nothing connects it.
    void slotElectricElementProperties();

private:
    /// Opens the page that makePage builds for the electric element in focus on the current scheme;
    /// without one, says so in the status messages with the action's text.
    void
    openFocusedElementPage(const QAction* action,
                           const std::function<TBChildWidget*(Designer*, std::shared_ptr<ElectricElement>)>& makePage);
    // ---- end electricelements
    // ---- electricscheme
public:
    /// What the PE/PEN crossing handler remembers of the "node" compositions it placed.
    struct PenCrossingNodes;

private:
    /// The electric-scheme designer of the current tab after the edit check and the end of the pending
    /// work; null when the slot has to end.
    DesignerElectric* beginElectricSchemeAction();
    std::shared_ptr<PenCrossingNodes> penCrossingNodes;
    // ---- end electricscheme
    // ---- arrange
protected:
    /// Arranges the selection of the current designer by the kind: one 3D object or more, two scheme or
    /// sheet components or more; any other designer only has its project tree refreshed.
    void arrangeComponents(cmd::Arrangement::ArrangementType type);

private:
    /// An arrange or align slot: the edit check, the end of pending work, the kind's action as the face
    /// of its menu (the row of arrangementactions.h), then the arrangement.
    void runArrangementAction(cmd::Arrangement::ArrangementType type);
    /// Bring to front (true) or send to back of the selected sheet components.
    void restackSelectedSheetComponents(bool front);
    /// Groups, on every scheme of the tab that shows all grouped compositions, their symbols as well
    /// (as the setting says, or as the user answers), then refreshes the project tree.
    void groupSymbolsOfGrouping(const std::shared_ptr<cmd::Base>& grouping, QPointer<ProjectGUI> tab);
    // ---- end arrange
    // ---- settingsupdater
private slots:
    /// Takes the generic settings editor's tab out of mainTabs (its destroyed() and rejected()).
    void slotSettingsClose();

private:
    /// Stops the updater's watching thread at its next safe point and waits for it (bounded); used only
    /// once the program is certain to close.
    void stopUpdaterTask();
    /// True while the updater's restart question is open: a second request asks nothing.
    bool restartQuestionOpen = false;
    // ---- end settingsupdater
};
