// The main window: the connections of the window, made once at the end of construction.
//
// Every connection is one row of the table in initializeSignals, in the order in which it is made: where a
// signal has several receivers (the hide and transparency buttons, signalSettingsChange) that order is the
// order of the calls. Each row goes through connectChecked, so a signature that no longer matches is logged
// as ERR with both signatures instead of silently leaving a button or menu entry dead.

#include "gui/frames/mainframe/arrangementactions.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/commandmanager.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/mainframe/loadframe.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/toolbox/permanent/valuationpermanent.h"
#include "gui/widgets/fileexplorer/fileexplorer.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "io/checkmovrel.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

namespace {

/// One connection of the window's table.
struct Link
{
    // Read only as the emitter in the table. The rows are positional aggregates, so the member
    // order here is the order of the values in each row; swapping or inserting a member shifts the
    // meaning of each row, and two members of equal type would swap without a compile error.
    // Panels, actions, trees and the window itself all convert to this base pointer, which needs
    // their full class definitions and explains most of the includes. The link does not own the
    // object.
    const QObject* sender;
    // Text made by the SIGNAL macro: the signature with a leading code digit that tells Qt it is a
    // signal. The macros produce string literals, so keeping the bare pointer in a vector is fine.
    // A QByteArray built on the fly could not be stored here, because its bytes would be gone
    // before the connecting loop runs.
    const char* signal;
    // Either the window, a helper object, or a form action that only passes the event on. It may
    // be null when it comes from a panel getter, as with the hide button in the check mark rows,
    // and optionalSender does not cover that case.
    const QObject* receiver;
    // May hold SLOT or SIGNAL text despite its name. With SIGNAL text Qt emits the receiver's
    // signal instead of calling a function, which is how a panel button sets off a form action.
    // The leading digit decides between the two, so the macro must match what the receiver really
    // declares.
    const char* slot;
    /// The sender may be missing on purpose (the updater is not handed to every window): the row is
    /// then left out instead of being reported.
    bool optionalSender = false;
};

/// The panel's button, or null without the panel; a missing button is reported by the connection.
template <class Panel> QToolButton* button(const Panel* panel, QToolButton* (Panel::*getter)() const)
{
    // Panel is deduced from both arguments, so they have to agree exactly: a getter that a panel
    // merely inherits has the base class in its pointer type and does not compile here. The null
    // test lets the table below be written without a check per panel; a null result simply becomes
    // the sender of that row.
    return panel ? (panel->*getter)() : nullptr;
}

} // namespace

// Builds the full list of links first and connects afterwards, in one pass. The pointers are
// copied out of the members and the form while the list is built, so the form, the dialog manager,
// the trees and the helper widgets must exist before the call. An object created or replaced later
// is not connected by this pass. The method keeps no record of having run, so it must be called
// once: Qt's plain connect adds a second connection for the same pair, and each slot would then
// run twice.
void MainFrame::initializeSignals()
{
    // Used as the receiver of most rows and as the sender of signalSettingsChange. Slots are
    // looked up by their text in the window's meta-object, so a renamed slot still compiles here
    // and has to be changed in the table by hand.
    const QObject* self = this;
    // Without a dialog manager all five panel pointers are null, the button helper then yields
    // null for each of their buttons, and the rows still enter the table. They are not marked
    // optional, so they reach connectChecked rather than being dropped. This panel is used only
    // for its buttons.
    const ModelPermanent* model = dialogManager ? dialogManager->getModelPermanent() : nullptr;
    // Used in two ways: its buttons relay to form actions, and the panel itself is the sender of
    // settingsChange. Its add-sheet and sample-solutions buttons fire the same actions as those of
    // the model panel, so the slots behind them are not told which panel was clicked.
    const ComplexSchemePermanent* complex = dialogManager ? dialogManager->getComplexSchemePermanent() : nullptr;
    // Also both a sender of settingsChange and a source of buttons. Its two rotate buttons share
    // their actions with the complex scheme panel, so a change to one of these actions affects
    // both panels.
    const ElectricPermament* electric = dialogManager ? dialogManager->getElectricPermanent() : nullptr;
    // Its clicks take two hops: button to action, then action to a window slot. The second hop
    // stands in the first table for the tools and settings, but in the last table for export and
    // print. Removing either hop leaves the button without effect.
    const SheetPermament* sheet = dialogManager ? dialogManager->getSheetPermanent() : nullptr;
    // Needed for one row only, the refresh button. It relays to the project refresh action, whose
    // own slot is connected in the last table.
    const ValuationPermanent* valuation = dialogManager ? dialogManager->getValuationPermanet() : nullptr;
    // Kept in a variable because three rows need it: as sender of the click to the action's
    // signal, as sender of the click to the action's check mark, and as receiver of the action's
    // toggled signal. The first two share one signal, so their order in the table matters. They
    // use the bool form of the signals, which carries the new check state on to
    // slotCompositionHide(bool); the form without arguments would lose it.
    QToolButton* hideButton = button(model, &ModelPermanent::getTBHide);
    // The same three rows as for the hide button. Trace for checkable widgets, both off: a click
    // turns the button on and emits clicked(true); the action's signal runs the slot with true;
    // then setChecked(true) turns the action on, its toggled(true) calls setChecked(true) on the
    // button, which is already on, so nothing more is emitted and the circle ends. From the menu,
    // QAction changes its mark first, so the button follows before the slot runs.
    QToolButton* transparentButton = button(model, &ModelPermanent::getTBTransparent);

    // Not const, because the tree rows and the last table are appended to it. A row with four
    // values leaves optionalSender false. Relaying a click into an action's triggered signal does
    // not go through QAction::trigger(), so the action's check mark is not flipped and its enabled
    // state is not consulted; whether the click happens is up to the button. That is why the two
    // checkable pairs need setChecked rows of their own, while plain buttons do with one row.
    std::vector<Link> links = {
        // Managers.
        {commandManager, SIGNAL(commandAdded(std::shared_ptr<cmd::Base>)), taskManager,
         SLOT(addTask(std::shared_ptr<cmd::Base>))},
        {commandManager, SIGNAL(showWarning(QString)), statusTip, SLOT(showMessageWarn(QString))},
        {commandManager, SIGNAL(refreshProjectTree()), self, SLOT(refreshProjectTree())},
        {commandManager, SIGNAL(changeHistory()), self, SLOT(updateHistory())},
        {commandManager, SIGNAL(startExecuteUndoRedoCommand(Designer*)), self, SLOT(slotSetCurrentDesigner(Designer*))},
        {commandManager, SIGNAL(projectChangedFlagChanged(ProjectPtr)), self,
         SLOT(slotProjectChangedFlagChanged(ProjectPtr))},

        // Tool-dock buttons fire the form's actions, so a button and its menu entry run the same slot.
        {button(model, &ModelPermanent::getTBRotate), SIGNAL(clicked()), ui->actionCompositionRotate,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBResize), SIGNAL(clicked()), ui->actionCompositionResizing,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBCutHoles), SIGNAL(clicked()), ui->actionCompositionHoleCut,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBMerge), SIGNAL(clicked()), ui->actionComposition_Merge,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBUnmerge), SIGNAL(clicked()), ui->actionComposition_Unmerge,
         SIGNAL(triggered())},
        {hideButton, SIGNAL(clicked(bool)), ui->actionCompositionHide, SIGNAL(triggered(bool))},
        {transparentButton, SIGNAL(clicked(bool)), ui->actionCompositionTransparency, SIGNAL(triggered(bool))},
        {button(model, &ModelPermanent::getTBFindComposition), SIGNAL(clicked()), ui->actionCompositionShow_composition,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBAddElectricScheme), SIGNAL(clicked()),
         ui->actionProject_Add_new_electric_sheme, SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBAddSheet), SIGNAL(clicked()), ui->actionProject_Add_new_sheet,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBAddTable), SIGNAL(clicked()), ui->actionProjectExportToCsv,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBAddValuation), SIGNAL(clicked()), ui->actionProject_Add_new_valuation,
         SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBCabinetSelectionWizard), SIGNAL(clicked()),
         ui->actionCabinet_selection_wizard, SIGNAL(triggered())},
        {button(model, &ModelPermanent::getTBSampleSolutions), SIGNAL(clicked()), ui->actionSample_solutions,
         SIGNAL(triggered())},
        {complex, SIGNAL(settingsChange()), self, SLOT(settingsChange())},
        {button(complex, &ComplexSchemePermanent::getTBAddSheet), SIGNAL(clicked()), ui->actionProject_Add_new_sheet,
         SIGNAL(triggered())},
        {button(complex, &ComplexSchemePermanent::getTBSampleSolutions), SIGNAL(clicked()), ui->actionSample_solutions,
         SIGNAL(triggered())},
        {button(complex, &ComplexSchemePermanent::getTBOpenProject), SIGNAL(clicked()),
         ui->actionComplexProjectOpen_project, SIGNAL(triggered())},
        {button(complex, &ComplexSchemePermanent::getTBRotateRight), SIGNAL(clicked()),
         ui->actionElectricElement_Rotate_right, SIGNAL(triggered())},
        {button(complex, &ComplexSchemePermanent::getTBRotateLeft), SIGNAL(clicked()),
         ui->actionElectricElement_Rotate_left, SIGNAL(triggered())},
        {electric, SIGNAL(settingsChange()), self, SLOT(settingsChange())},
        {button(electric, &ElectricPermament::getTBRotateRight), SIGNAL(clicked()),
         ui->actionElectricElement_Rotate_right, SIGNAL(triggered())},
        {button(electric, &ElectricPermament::getTBRotateLeft), SIGNAL(clicked()),
         ui->actionElectricElement_Rotate_left, SIGNAL(triggered())},
        {button(electric, &ElectricPermament::getTElectricMirror), SIGNAL(clicked()), ui->actionElectricElementMirror,
         SIGNAL(triggered())},
        {button(electric, &ElectricPermament::getTArrangement), SIGNAL(clicked()), ui->actionElectricSchemeArrangement,
         SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBProjections), SIGNAL(clicked()), ui->actionSheetProjections,
         SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBImportScheme), SIGNAL(clicked()), ui->actionSheetImportScheme,
         SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBDrawing), SIGNAL(clicked()), ui->actionSheetDrawing, SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBText), SIGNAL(clicked()), ui->actionSheetText, SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBImage), SIGNAL(clicked()), ui->actionSheetImage, SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBImage3DModel), SIGNAL(clicked()), ui->actionSheetImage3DModel,
         SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBDimensioning), SIGNAL(clicked()), ui->actionSheetDimensioning,
         SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBTechnicalDescriptions), SIGNAL(clicked()),
         ui->actionSheetTechnical_description, SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBSettings), SIGNAL(clicked()), ui->actionSheetSettings,
         SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBExport), SIGNAL(clicked()), ui->actionExport, SIGNAL(triggered())},
        {button(sheet, &SheetPermament::getTBPrint), SIGNAL(clicked()), ui->actionPrint, SIGNAL(triggered())},
        {button(valuation, &ValuationPermanent::getTBRefresh), SIGNAL(clicked()), ui->actionProject_Refresh,
         SIGNAL(triggered())},

        // The sheet actions the sheet panel's buttons fire.
        {ui->actionSheetProjections, SIGNAL(triggered()), self, SLOT(slotSheetProjections())},
        {ui->actionSheetImportScheme, SIGNAL(triggered()), self, SLOT(slotSheetImportElectricalScheme())},
        {ui->actionSheetDrawing, SIGNAL(triggered()), self, SLOT(slotSheetDrawing())},
        {ui->actionSheetText, SIGNAL(triggered()), self, SLOT(slotSheetText())},
        {ui->actionSheetImage, SIGNAL(triggered()), self, SLOT(slotSheetImage())},
        {ui->actionSheetImage3DModel, SIGNAL(triggered()), self, SLOT(slotSheetImage3DModel())},
        {ui->actionSheetAdd_project_QR_code, SIGNAL(triggered()), self, SLOT(slotSheetAddProjectQrCode())},
        {ui->actionSheetDimensioning, SIGNAL(triggered()), self, SLOT(slotSheetDimensioning())},
        {ui->actionSheetTechnical_description, SIGNAL(triggered()), self, SLOT(slotSheetTechnicalDescriptions())},
        {ui->actionSheetSettings, SIGNAL(triggered()), self, SLOT(slotSheetSettings())},

        // The check marks of the hide and transparency buttons and their actions follow each other. The
        // button's click has already fired the action above, so its slot runs before the mark is set; a
        // programmatic setChecked on the button emits no click, so the action is not fired twice.
        {hideButton, SIGNAL(clicked(bool)), ui->actionCompositionHide, SLOT(setChecked(bool))},
        {ui->actionCompositionHide, SIGNAL(toggled(bool)), hideButton, SLOT(setChecked(bool))},
        {transparentButton, SIGNAL(clicked(bool)), ui->actionCompositionTransparency, SLOT(setChecked(bool))},
        {ui->actionCompositionTransparency, SIGNAL(toggled(bool)), transparentButton, SLOT(setChecked(bool))},

        // Widgets.
        {welcomeWidget, SIGNAL(signalNewProject()), self, SLOT(newProject())},
        {welcomeWidget, SIGNAL(signalOpenProject()), self, SLOT(open())},
        {welcomeWidget, SIGNAL(signalOpenProject(QString)), self, SLOT(open(QString))},
        {welcomeWidget, SIGNAL(signalViewSampleSolutions()), self, SLOT(showSampleSolutions())},
        {ui->toolButtonShowHideLibraryMiniature, SIGNAL(released()), self,
         SLOT(slotLibraryChangeMiniatureVisibleButtonClick())},
        {ui->mainTabs, SIGNAL(currentChanged(int)), self, SLOT(mainTabs_tabChanged(int))},
        {ui->mainTabs, SIGNAL(tabCloseRequested(int)), self, SLOT(mainTabs_tabClosed(int))},
        {ui->dockWidgetContents_6, SIGNAL(customContextMenuRequested(QPoint)), self,
         SLOT(slotProjectSceneRightButtonClicked(QPoint))},
    };

    // The project trees, each with the same rows; a double click in the model tree does nothing.
    struct TreeRows
    {
        // Sender of every row made for this tree. The mouse release and finished-edit signals are
        // not part of QTreeWidget, so a tree listed here must be of a class that declares them.
        TreeWidget* tree;
        // The finished SLOT text, not a bare function name. The slot has to accept the item and
        // the column, or fewer arguments, because it is attached to a signal carrying both.
        const char* contextMenuSlot;
        // Decides whether the tree gets six rows or seven.
        bool doubleClick;
    };
    // The context menu slot and the double click flag are all that differs between the trees, so
    // another project tree needs just one more entry here. The other slots are shared by the four
    // trees and receive only the item and sometimes a column, so which tree the event came from is
    // not passed to them.
    const TreeRows trees[] = {
        {projectModelTree, SLOT(slotProjectModelTree_customContextMenuRequested(QTreeWidgetItem*, int)), false},
        {projectElectricTree, SLOT(slotProjectElectricTree_customContextMenuRequested(QTreeWidgetItem*, int)), true},
        {projectComplexSchemeTree, SLOT(slotProjectComplexSchemeTree_customContextMenuRequested(QTreeWidgetItem*, int)),
         true},
        {projectSheetTree, SLOT(slotProjectSheetTree_customContextMenuRequested(QTreeWidgetItem*, int)), true},
    };
    // With one tree at six rows and three at seven, the loop adds 6 + 3 * 7 = 27 rows. Order
    // matters only among rows with the same sender and signal, and each row made here for a tree
    // uses a different signal, so these rows may be rearranged freely.
    for (const TreeRows& t : trees) {
        // Opening and closing a branch lead to the same slot. The signal hands over the item but
        // not what happened, so the direction has to be read from the item's state.
        links.push_back({t.tree, SIGNAL(itemExpanded(QTreeWidgetItem*)), self, SLOT(setExpanded(QTreeWidgetItem*))});
        // Qt emits this, like the expand signal, also when code changes the item's state and not
        // only when the user clicks the arrow. Code that rebuilds or restores a tree therefore
        // reaches the slot too, unless the tree's signals are blocked meanwhile.
        links.push_back({t.tree, SIGNAL(itemCollapsed(QTreeWidgetItem*)), self, SLOT(setExpanded(QTreeWidgetItem*))});
        // Selection by keyboard or by code does not count as a mouse release; such changes are
        // reported through the currentItemChanged row below. A click on another item can therefore
        // reach the window through both slots, and neither should be taken as a replacement for
        // the other.
        links.push_back({t.tree, SIGNAL(signalMouseLeftButtonRelease(QTreeWidgetItem*, int)), self,
                         SLOT(slotProjectTree_itemClicked(QTreeWidgetItem*, int))});
        // The condition has no braces and guards just the one push_back after it. The rows that
        // follow are added for all four trees, so a further row that depends on the flag needs
        // braces.
        if (t.doubleClick)
            links.push_back({t.tree, SIGNAL(itemDoubleClicked(QTreeWidgetItem*, int)), self,
                             SLOT(slotProjectTree_itemDoubleClicked(QTreeWidgetItem*, int))});
        // The text is passed as it stands because the entry already went through SLOT. Wrapping it
        // again would turn the expression itself into text, giving "1t.contextMenuSlot", which
        // names no slot.
        links.push_back(
            {t.tree, SIGNAL(signalMouseRightButtonRelease(QTreeWidgetItem*, int)), self, t.contextMenuSlot});
        // The signal carries the item and the column, the slot takes the item alone. Qt allows a
        // slot with fewer arguments and drops the trailing ones, so the rename is not told which
        // column was edited. The reverse, a slot wanting more than the signal offers, would fail
        // to connect.
        links.push_back({t.tree, SIGNAL(signalFinishedEditItem(QTreeWidgetItem*, int)), self,
                         SLOT(slotProjectTreeRenameItem(QTreeWidgetItem*))});
        // The first item is the new current one, the second the previous one. Qt passes null for
        // the previous item when there was none, and null for the new one when the tree loses its
        // current item, for instance when it is emptied.
        links.push_back({t.tree, SIGNAL(currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*)), self,
                         SLOT(slotProjectTree_currentItemChanged(QTreeWidgetItem*, QTreeWidgetItem*))});
    }

    // Kept apart from the first table so that the tree rows land between the two. Before adding a
    // row, look for the same sender and signal in both tables. Most menu entries use triggered,
    // which Qt emits when the entry is activated but not when code calls setChecked; the 3D view
    // entry uses toggled, so its slot also runs when the mark is changed by code. The argument
    // list in the text picks the slot variant: the library drop passes its bool, while the menu
    // entry for the same task calls the form without arguments.
    const std::vector<Link> rest = {
        {dialogManager, SIGNAL(signalFinishedEdition()), self, SLOT(closeToolboxEditionPage())},
        {dialogManager, SIGNAL(signalCurrentPageChange()), self, SLOT(slotToolBoxCurrentPageChange())},
        {ui->toolboxPanel, SIGNAL(visibilityChanged(bool)), self, SLOT(slotToolBoxVisibilityChanged(bool))},
        {loadFrame, SIGNAL(signalClose()), self, SLOT(slotCloseLoadFrame())},
        {exchangeCompositions, SIGNAL(signalRefreshProjectTree()), self, SLOT(refreshProjectTree())},
        {self, SIGNAL(signalSettingsChange()), exchangeCompositions, SLOT(updateUserSettings())},
        {ui->librariesPanel, SIGNAL(customContextMenuRequested(QPoint)), self,
         SLOT(slotDockLibrariesShowLibrariesContextMenu(QPoint))},
        {ui->widgetFileExplorer, SIGNAL(sigOpenProjects(QStringList)), self, SLOT(openProjects(QStringList))},
        {ui->widgetFileExplorer, SIGNAL(sigOpenCompositions(QStringList)), self,
         SLOT(openCompositionsToNewProject(QStringList))},
        {ui->widgetFileExplorer, SIGNAL(sigImportFiles(QStringList)), self, SLOT(importModelFiles(QStringList))},
        {libraryFrame, SIGNAL(signalDropCurrentItemRequest(bool)), self,
         SLOT(slotLibraryAddCompositionToCurrentProject(bool))},
        {self, SIGNAL(signalSettingsChange()), libraryFrame, SLOT(slotSettingsChange())},
        {checkMovrel, SIGNAL(signalUpdateError(QString)), self, SLOT(updateError(QString)), true},
        {checkMovrel, SIGNAL(signalStatusBarInfo(QString)), statusTip, SLOT(showMessageInfo(QString)), true},
        {checkMovrel, SIGNAL(signalNewVersionAvailable()), self, SLOT(movrelAvailable()), true},
        {checkMovrel, SIGNAL(signalCloseZok2Request()), self, SLOT(movrelCloseZok2Request()), true},

        // Actions, by the menu the form places them in. The sheet actions connected above are not
        // repeated: a second connection would run their slot twice.
        {ui->actionNew_project, SIGNAL(triggered()), self, SLOT(newProject())},
        {ui->actionOpen, SIGNAL(triggered()), self, SLOT(open())},
        {ui->actionSave, SIGNAL(triggered()), self, SLOT(save())},
        {ui->actionSave_as, SIGNAL(triggered()), self, SLOT(saveAs())},
        {ui->actionSave_all, SIGNAL(triggered()), self, SLOT(saveAll())},
        {ui->actionPrint, SIGNAL(triggered()), self, SLOT(print())},
        {ui->actionImport, SIGNAL(triggered()), self, SLOT(import())},
        {ui->actionExport, SIGNAL(triggered()), self, SLOT(slotExport())},
        {ui->actionClose_project, SIGNAL(triggered()), self, SLOT(closeProject())},
        {ui->actionQuit, SIGNAL(triggered()), self, SLOT(close())},
        {ui->actionNew_switchboard_project, SIGNAL(triggered()), self, SLOT(newSwitchboardProject())},
        {ui->actionNew_complex_scheme_project, SIGNAL(triggered()), self, SLOT(newComplexProject())},

        {ui->actionUndo, SIGNAL(triggered()), self, SLOT(slotEditUndo())},
        {ui->actionRedo, SIGNAL(triggered()), self, SLOT(slotEditRedo())},
        {ui->actionCut, SIGNAL(triggered()), self, SLOT(slotEditCut())},
        {ui->actionCopy, SIGNAL(triggered()), self, SLOT(slotEditCopy())},
        {ui->actionPaste, SIGNAL(triggered()), self, SLOT(slotEditPaste())},
        {ui->actionDuplicate, SIGNAL(triggered()), self, SLOT(slotEditDuplicate())},
        {ui->actionRemove, SIGNAL(triggered()), self, SLOT(slotEditRemove())},
        {ui->actionSelect_all, SIGNAL(triggered()), self, SLOT(slotEditSelectAll())},
        {ui->actionFind, SIGNAL(triggered()), self, SLOT(slotEditFind())},

        {ui->actionView_Zoom_in, SIGNAL(triggered()), self, SLOT(slotViewZoomIn())},
        {ui->actionView_Zoom_out, SIGNAL(triggered()), self, SLOT(slotViewZoomOut())},
        {ui->actionView_Fit_view, SIGNAL(triggered()), self, SLOT(slotViewFitView())},
        {ui->actionView_Show_grid, SIGNAL(triggered()), self, SLOT(slotViewShowGrid())},
        {ui->actionViewSnap_to_grid, SIGNAL(triggered()), self, SLOT(slotViewSnapToGrid())},
        {ui->actionProjectShow_all_compositions, SIGNAL(triggered()), self, SLOT(slotProjectShowAllCompositions())},
        {ui->actionProjectHide_fronts, SIGNAL(triggered(bool)), self, SLOT(slotProjectHideFronts(bool))},
        {ui->actionViewNext_project, SIGNAL(triggered()), self, SLOT(slotShowNextProject())},
        {ui->actionViewPrevious_project, SIGNAL(triggered()), self, SLOT(slotShowPrevProject())},
        {ui->actionViewNext_designer, SIGNAL(triggered()), self, SLOT(slotShowNextDesigner())},
        {ui->actionViewPrevious_designer, SIGNAL(triggered()), self, SLOT(slotShowPrevDesigner())},
        {ui->actionShow_files, SIGNAL(triggered(bool)), self, SLOT(slotShowFiles(bool))},
        {ui->actionShow_libraries, SIGNAL(triggered(bool)), self, SLOT(slotShowLibraries(bool))},
        {ui->actionShow_project_tree, SIGNAL(triggered(bool)), self, SLOT(slotShowProjectTree(bool))},
        {ui->actionShow_information, SIGNAL(triggered(bool)), self, SLOT(slotShowInformation(bool))},
        {ui->actionShow_toolbox, SIGNAL(triggered(bool)), self, SLOT(slotShowToolbox(bool))},
        {ui->actionView_Front, SIGNAL(triggered()), self, SLOT(slotViewFront())},
        {ui->actionView_Back, SIGNAL(triggered()), self, SLOT(slotViewBack())},
        {ui->actionView_Left, SIGNAL(triggered()), self, SLOT(slotViewLeft())},
        {ui->actionView_Right, SIGNAL(triggered()), self, SLOT(slotViewRight())},
        {ui->actionView_Top, SIGNAL(triggered()), self, SLOT(slotViewTop())},
        {ui->actionView_Bottom, SIGNAL(triggered()), self, SLOT(slotViewBottom())},
        {ui->actionView_Isometric, SIGNAL(triggered()), self, SLOT(slotViewIsometric())},
        {ui->actionView_IsometricMirror, SIGNAL(triggered()), self, SLOT(slotViewIsometricMirror())},
        {ui->actionView_Dimetric, SIGNAL(triggered()), self, SLOT(slotViewDimetric())},
        {ui->actionView_DimetricMirror, SIGNAL(triggered()), self, SLOT(slotViewDimetricMirror())},

        {ui->actionLibraryEdit_private_library, SIGNAL(triggered()), self, SLOT(slotLibraryEditLibraryPrivate())},
        {ui->actionLibraryCollapse_current_tree, SIGNAL(triggered()), self, SLOT(slotLibraryCollapseCurrentTree())},
        {ui->actionLibraryCollapse_all_trees, SIGNAL(triggered()), self, SLOT(slotLibraryCollapseAllTrees())},
        // The name mode is read from the checked entry of the group, not from the signal.
        {ui->actionLibrariesShowCompositionName, SIGNAL(triggered(bool)), self,
         SLOT(slotLibraryUpdateCompositionNameMode())},
        {ui->actionLibrariesShowCompositionCatalog_number, SIGNAL(triggered(bool)), self,
         SLOT(slotLibraryUpdateCompositionNameMode())},
        {ui->actionLibraryCompositionAdd_to_project, SIGNAL(triggered()), self,
         SLOT(slotLibraryAddCompositionToCurrentProject())},
        {ui->actionLibraryCompositionAdd_to_projectOptions, SIGNAL(triggered()), self,
         SLOT(slotLibraryAddCompositionToCurrentProjectWithOptions())},

        {ui->actionProject_New_composition, SIGNAL(triggered()), self, SLOT(slotProjectNewComposition())},
        {ui->actionProject_Open_composition, SIGNAL(triggered()), self, SLOT(slotProjectOpenComposition())},
        {ui->actionProjectUpdate_all_compositions_to_latest_version, SIGNAL(triggered()), self,
         SLOT(slotProjectUpdateCompositionsToLatestVersion())},
        {ui->actionProjectUpdate_symbols_to_latest_versions, SIGNAL(triggered()), self,
         SLOT(slotProjectUpdateSymbolsToLatestVersions())},
        {ui->actionProjectComplex_project_updating, SIGNAL(triggered()), self, SLOT(slotUpdatePublishedProject_QA())},
        {ui->actionProject_Add_new_electric_sheme, SIGNAL(triggered()), self, SLOT(slotProjectAddNewElectricScheme())},
        {ui->actionProject_Add_new_sheet, SIGNAL(triggered()), self, SLOT(slotProjectAddNewSheet())},
        {ui->actionProjectExportToCsv, SIGNAL(triggered()), self, SLOT(onActionProjectExportToCsvTriggered())},
        {ui->actionProject_Add_new_valuation, SIGNAL(triggered()), self, SLOT(slotProjectAddNewValuation())},
        {ui->actionProject_Rename, SIGNAL(triggered()), self, SLOT(slotProjectRename())},
        {ui->actionProject_Refresh, SIGNAL(triggered()), self, SLOT(slotProjectRefresh())},
        {ui->actionCreate_Recipe, SIGNAL(triggered()), self, SLOT(exportToXML())},
        {ui->actionProjectEdit_parameters, SIGNAL(triggered()), self, SLOT(slotProjectEditParameters())},
        {ui->actionCabinet_selection_wizard, SIGNAL(triggered()), self, SLOT(showCabinetSelectionWizard())},
        {ui->actionWork_with_modelview_3D, SIGNAL(toggled(bool)), self, SLOT(workWith3dViewChanged(bool))},
        {ui->actionComplexProjectOpen_project, SIGNAL(triggered()), self, SLOT(slotAddProjectToComplex())},

        {ui->actionModelProperties, SIGNAL(triggered()), self, SLOT(modelProperties())},
        {ui->actionRectangle, SIGNAL(triggered()), self, SLOT(drawRectangle())},
        {ui->actionCircle, SIGNAL(triggered()), self, SLOT(drawCircle())},
        {ui->actionSegment, SIGNAL(triggered()), self, SLOT(drawSegment())},
        {ui->actionArc, SIGNAL(triggered()), self, SLOT(drawArc())},
        {ui->actionBlock, SIGNAL(triggered()), self, SLOT(drawBlock())},
        {ui->actionCylinder, SIGNAL(triggered()), self, SLOT(drawCylinder())},

        {ui->actionCompositionPaste_into_composition, SIGNAL(triggered()), self,
         SLOT(slotEditPasteCompositionToComposition())},
        {ui->actionCompositionShow_composition, SIGNAL(triggered()), self, SLOT(slotCompositionShow())},
        {ui->actionComposition_New_composition, SIGNAL(triggered()), self, SLOT(addComposition())},
        {ui->actionComposition_Open_composition, SIGNAL(triggered()), self, SLOT(slotCompositionOpenComposition())},
        {ui->actionComposition_New_model, SIGNAL(triggered()), self, SLOT(addModel())},
        {ui->actionComposition_Electric_representation, SIGNAL(triggered()), self,
         SLOT(slotCompositionElectricRepresentation())},
        {ui->actionCompositionRotate, SIGNAL(triggered()), self, SLOT(compositionRotate())},
        {ui->actionCompositionResizing, SIGNAL(triggered()), self, SLOT(compositionResizing())},
        {ui->actionCompositionHoleCut, SIGNAL(triggered()), self, SLOT(compositionHoleCut())},
        {ui->actionCompositionPull_out_from_the_library, SIGNAL(triggered()), self,
         SLOT(slotCompositionPullFromLibrary())},
        {ui->actionCompositionUpdate_to_latest_version, SIGNAL(triggered()), self,
         SLOT(slotCompositionUpdateToLatestVersion())},
        {ui->actionComposition_Set_as_base, SIGNAL(triggered()), self, SLOT(slotCompositionSetAsBase())},
        {ui->actionCompositionAdd_to_private_library, SIGNAL(triggered()), self,
         SLOT(slotCompositionAddToPrivateLibrary())},
        {ui->actionComposition_Merge, SIGNAL(triggered()), self, SLOT(slotCompositionMerge())},
        {ui->actionComposition_Unmerge, SIGNAL(triggered()), self, SLOT(slotCompostiionUnmerge())},
        {ui->actionComposition_Save_composition, SIGNAL(triggered()), self, SLOT(slotCompositionSave())},
        {ui->actionRename, SIGNAL(triggered()), self, SLOT(slotAdvancedRename())},
        {ui->actionCompositionSet_resizing_zones, SIGNAL(triggered()), self, SLOT(slotCompositionSetResizingZones())},
        {ui->actionComposition_Bonds, SIGNAL(triggered()), self, SLOT(slotCompositionBond())},
        {ui->actionCompositionSet_properties, SIGNAL(triggered()), self, SLOT(slotCompositionSetProperties())},
        {ui->actionReset_and_block_transformations, SIGNAL(triggered()), self,
         SLOT(slotCompositionReset_and_block_transformations())},
        {ui->actionApply_current_transformations_permanently, SIGNAL(triggered()), self,
         SLOT(slotCompositionApply_current_transformations_permanently())},
        {ui->actionCompositionGroupPull_out_from_library, SIGNAL(triggered()), self,
         SLOT(slotCompositionGroupPullFromLibrary())},
        {ui->actionCompositionGroupAdd_to_private_library, SIGNAL(triggered()), self,
         SLOT(slotCompositionGroupAddToPrivateLibrary())},

        {ui->actionEditLabel, SIGNAL(triggered()), self, SLOT(slotEditElectricLabel())},
        {ui->actionElectricWireDisplay_name, SIGNAL(triggered(bool)), self, SLOT(slotElectricWireDisplayName(bool))},
        {ui->actionElectricWireEdit, SIGNAL(triggered()), self, SLOT(slotElectricWireEdit())},
        {ui->actionElectricElementGroup_electric_elements, SIGNAL(triggered()), self, SLOT(slotElectricElementGroup())},
        {ui->actionElectricElementHide_electric_element, SIGNAL(triggered(bool)), self,
         SLOT(slotElectricElementHideElectricElement(bool))},
        {ui->actionElectricElementUse_in_new_electrical_designer, SIGNAL(triggered()), self,
         SLOT(slotElectricElementUseInNewDesigner())},
        {ui->actionElectricElementFind_in_3D_view, SIGNAL(triggered()), self, SLOT(slotElectricElementFindIn3DView())},
        {ui->actionElectricElementMirror, SIGNAL(triggered()), self, SLOT(slotElectricElementMirror())},
        {ui->actionElectricElementSet_custom_font, SIGNAL(triggered()), self, SLOT(slotElectricElementSetCustomFont())},
        {ui->actionElectricElement_Rotate_right, SIGNAL(triggered()), self, SLOT(slotElectricElementRotateRight())},
        {ui->actionElectricElement_Rotate_left, SIGNAL(triggered()), self, SLOT(slotElectricElementRotateLeft())},
        {ui->actionElectricElement_Apply_rotation_permanent, SIGNAL(triggered()), self,
         SLOT(slotElectricElementApplyRotationPermanent())},
        {ui->actionElectricElement_Add_node, SIGNAL(triggered()), self, SLOT(slotElectricElementAddNode())},
        {ui->actionElectricElement_Add_label, SIGNAL(triggered()), self, SLOT(slotElectricElementAddElectricLabel())},
        {ui->actionElectricElement_Remove_electric_representation, SIGNAL(triggered()), self,
         SLOT(slotElectricElement_Remove_electric_representation())},
        {ui->actionElectricElementPull_symbol_from_library, SIGNAL(triggered()), self,
         SLOT(slotElectricElementPullSymbolFromLibrary())},
        {ui->actionElectricElementAssign_the_symbol_from_the_library, SIGNAL(triggered()), self,
         SLOT(slotElectricElementAssignSymbolFromLibrary())},
        {ui->actionElectricElementNodeEdit, SIGNAL(triggered()), self, SLOT(slotElectricElementNodeEdit())},
        {ui->actionElectricGroupUngroup_electric_elements, SIGNAL(triggered()), self, SLOT(slotElectricGroupUngroup())},
        {ui->actionProject_new_electric_element, SIGNAL(triggered()), self, SLOT(slotProjectNewElectricElement())},
        {ui->actionElectricScheme_Add_wire, SIGNAL(triggered()), self, SLOT(slotElectricSchemeAddWire())},
        {ui->actionElectricScheme_Add_block, SIGNAL(triggered()), self, SLOT(slotElectricSchemeAddBlock())},
        {ui->actionElectricScheme_Add_label, SIGNAL(triggered()), self, SLOT(slotElectricSchemeAddElectricLabel())},
        {ui->actionElectricScheme_Merge_nodes, SIGNAL(triggered()), self, SLOT(slotElectricSchemeMergeNodes())},
        {ui->actionElectricScheme_Unmerge_nodes, SIGNAL(triggered()), self, SLOT(slotElectricSchemeUnmergeNodes())},
        {ui->actionDisconnect, SIGNAL(triggered()), self, SLOT(slotElectricSchemeDisconnect())},
        {ui->actionElectricScheme_Align_to_grid, SIGNAL(triggered()), self, SLOT(slotElectricSchemeAlignToGrid())},
        {ui->actionElectricSchemeArrangement, SIGNAL(triggered()), self, SLOT(slotElectricSchemeArrangement())},
        {ui->actionOpen_switchgear_project, SIGNAL(triggered()), self, SLOT(slotOpenSwitchgearProject())},

        {ui->actionSheetElementEdit, SIGNAL(triggered()), self, SLOT(slotSheetElementEdit())},
        {ui->actionSheetClone_to_new_page_enable, SIGNAL(triggered(bool)), self, SLOT(slotSheetElementClone(bool))},
        {ui->actionSheetModel3DProjectionExport_1_1, SIGNAL(triggered()), self,
         SLOT(slotSheetModel3DProjectionExport())},
        {ui->actionSheetSaveAsTemplate, SIGNAL(triggered()), self, SLOT(slotSheetSaveAsTemplate())},
        {ui->actionSheetPublish, SIGNAL(triggered()), self, SLOT(slotSheetPublishTemplate())},
        {ui->actionSheetUpdatePublication, SIGNAL(triggered()), self, SLOT(slotSheetUpdatePublication())},
        {ui->actionSheetEditPublication, SIGNAL(triggered()), self, SLOT(slotSheetEditPublication())},

        {ui->actionSceneObjectTranslate, SIGNAL(triggered(bool)), self, SLOT(slotSceneObjectTranslate(bool))},
        {ui->actionSceneRotation, SIGNAL(triggered(bool)), self, SLOT(slotSceneRotation(bool))},
        {ui->actionSceneTranslate, SIGNAL(triggered(bool)), self, SLOT(slotSceneTranslate(bool))},
        {ui->actionSceneBlockX, SIGNAL(triggered(bool)), self, SLOT(slotSceneBlockX(bool))},
        {ui->actionSceneBlockY, SIGNAL(triggered(bool)), self, SLOT(slotSceneBlockY(bool))},
        {ui->actionSceneBlockZ, SIGNAL(triggered(bool)), self, SLOT(slotSceneBlockZ(bool))},
        {ui->actionSceneDimensioning, SIGNAL(triggered(bool)), self, SLOT(slotSceneDimensioning(bool))},
        {ui->actionSceneDisable_bonds_snapping, SIGNAL(triggered(bool)), self, SLOT(slotSceneDisableSnapping(bool))},

        {ui->actionZoom50percent, SIGNAL(triggered()), self, SLOT(slotZoom50Percent())},
        {ui->actionZoom75percent, SIGNAL(triggered()), self, SLOT(slotZoom75Percent())},
        {ui->actionZoom100percent, SIGNAL(triggered()), self, SLOT(slotZoom100Percent())},
        {ui->actionZoom200Percent, SIGNAL(triggered()), self, SLOT(slotZoom200Percent())},

        {ui->actionArrangeBring_to_front, SIGNAL(triggered()), self, SLOT(arrangeBringToFront())},
        {ui->actionArrangeSend_to_back, SIGNAL(triggered()), self, SLOT(arrangeSendToBack())},
        {ui->actionArrangeGroup, SIGNAL(triggered()), self, SLOT(arrangeGroup())},
        {ui->actionArrangeUngroup, SIGNAL(triggered()), self, SLOT(arrangeUngroup())},
        {ui->actionCompositionHide, SIGNAL(triggered(bool)), self, SLOT(slotCompositionHide(bool))},
        {ui->actionCompositionTransparency, SIGNAL(triggered(bool)), self, SLOT(slotCompositionTransparency(bool))},
        {ui->actionArrangeLock, SIGNAL(triggered()), self, SLOT(arrangeLock())},
        {ui->actionArrangeUnlock, SIGNAL(triggered()), self, SLOT(arrangeUnlock())},

        {ui->actionCheck_Update, SIGNAL(triggered()), self, SLOT(checkUpdate())},
        {ui->actionBasicSettings, SIGNAL(triggered()), self, SLOT(slotToolBasicSettings())},
        {ui->actionShowLogFile, SIGNAL(triggered()), self, SLOT(showLogFile())},
        {ui->actionSample_solutions, SIGNAL(triggered()), self, SLOT(showSampleSolutions())},
        {ui->actionSheet_templates_manager, SIGNAL(triggered()), self, SLOT(showSheetTemplatesManager())},
        {ui->actionHelp, SIGNAL(triggered()), self, SLOT(showHelp())},
        {ui->actionAbout, SIGNAL(triggered()), self, SLOT(showAbout())},
        {ui->actionWelcome_screen, SIGNAL(triggered()), self, SLOT(showWelcomeScreen())},
    };
    // Has to come before the connecting loop, since rows left in the second vector would never be
    // connected. The final order is first table, tree rows, last table. For signalSettingsChange
    // this puts exchangeCompositions ahead of libraryFrame, as their rows are listed.
    links.insert(links.end(), rest.begin(), rest.end());

    // Qt calls directly connected receivers of one signal in the order of connection, so the loop
    // must run front to back. For the hide button, the row that fires the action comes before the
    // one that sets its mark. The row from the action to slotCompositionHide stands much further
    // down, which does no harm: it has another sender, and no click is handled while the loop is
    // running.
    for (const Link& link : links) {
        // Both conditions are needed. An optional row whose sender exists is connected and checked
        // like any other, and a null sender without the flag goes on to connectChecked so that a
        // missing panel or button shows up. Only the four checkMovrel rows carry the flag. A null
        // receiver is not skipped even in an optional row.
        if (link.optionalSender && !link.sender)
            continue;
        // No result is used here, so one row that cannot be connected does not keep the later rows
        // from being tried.
        connectChecked(link.sender, link.signal, link.receiver, link.slot);
    }

    // The arrange and align actions come from their table, which their slots read as well.
    for (const ArrangementAction& row : arrangementActions) {
        // Does by hand what the SLOT macro does, because the macro can only turn source text into
        // a string, not a name held in a table. QSLOT_CODE is the digit 1, so a row with the slot
        // name "doIt" gives "1doIt()". The table must therefore hold the name without digit or
        // parentheses, and the slot must be callable without arguments. The named variable keeps
        // the bytes alive until the connection below is made.
        const QByteArray slot = QByteArray::number(QSLOT_CODE) + row.slot + "()";
        // The action is searched by object name through all descendants of the window; for form
        // actions that name is the one given in the form. Renaming an action there still compiles,
        // but the search then returns null, as it does when the object is not a QAction, and null
        // is passed on as the sender. The form must already be set up for the search to find
        // anything.
        connectChecked(findChild<QAction*>(QLatin1String(row.action)), SIGNAL(triggered()), self, slot.constData());
    }

    // The menus are wired separately because they are taken from getMenuList and not from fixed
    // rows. This is part of the same single pass, so the method needs no further call from
    // elsewhere.
    initMenuSignals();
}

// Connects the action that stands for each distinct menu to slotMenuClick. The set of menus
// already done lives only for one call: it removes repeats within the list, but a second call of
// the method would start with an empty set and connect every menu again.
void MainFrame::initMenuSignals()
{
    // A menu placed in two parents (the drawing menu also stands in the electric element's menu) is listed
    // twice; a second connection would pop it up again after the first pop-up closes.
    QSet<const QMenu*> wired;
    // The list may hold null entries and repeats, both of which are dealt with inside the loop, so
    // whoever extends the list need not filter it. A menu that is not in the list when this runs
    // gets no connection here.
    for (const QMenu* menu : getMenuList()) {
        // Null is tested first, so it never enters the set. For a list of A, null, B, A the loop
        // connects A and B once each and passes over the other two entries.
        if (!menu || wired.contains(menu))
            continue;
        // Menus are told apart by address, not by title or name, so two separate menus with the
        // same title are both connected.
        wired.insert(menu);
        // The sender is the menu's own action, the entry that represents it in a parent menu or
        // menu bar. Connecting the menu's triggered signal instead would report clicks on the
        // entries inside it. The slot takes no argument, so the connection does not hand it the
        // menu that was chosen.
        connectChecked(menu->menuAction(), SIGNAL(triggered()), this, SLOT(slotMenuClick()));
    }
}
