// The main window: which actions and menus the user may trigger for the current project, designer and
// project-tree selection; the axis-block actions; menu buttons; and the switch of a project's 3D view.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/clipboard.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMutexLocker>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <AIS_InteractiveContext.hxx>

namespace {

/// The 3D designer's selection mode while it dimensions.
constexpr int dimensioningSelectionMode = 15;

/// The object the item keeps; empty for an item of another kind or without one.
template <typename T> std::shared_ptr<T> objectOf(const QTreeWidgetItem* item)
{
    // A null item gives the same empty pointer as an item of the wrong kind, so a caller needs a
    // single check on the result.
    if (!item)
        return {};
    // The item's type number doubles as the data role: an item of type ITEM_COMPOSITION is
    // expected to keep its pointer in column 0 under role ITEM_COMPOSITION. Code that fills the
    // trees must keep to this pairing, or the lookup comes back empty.
    const QVariant data = item->data(0, item->type());
    // The comparison is exact. A pointer stored as a shared_ptr to a base or derived class has
    // another metatype id and counts as missing, so the tree must hold the pointer under the very
    // type asked for here.
    if (data.userType() != qMetaTypeId<std::shared_ptr<T>>())
        return {};
    return data.value<std::shared_ptr<T>>();
}

// A tree that does not exist yields an empty list, so the update methods treat it like a tree with
// nothing selected.
QList<QTreeWidgetItem*> selectedItemsOf(const TreeWidget* tree)
{
    return tree ? tree->selectedItems() : QList<QTreeWidgetItem*>();
}

/// Whether an ancestor item of any of the items stands for a composition group from the private library.
bool insidePrivateGroup(const QList<QTreeWidgetItem*>& items)
{
    // One hit among the items is enough for the whole list. The walk starts at the parent, so a
    // private group does not count as being inside itself: with composition C below private group
    // G, selecting G gives false and selecting C gives true.
    for (const QTreeWidgetItem* item : items) {
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
            // Ancestors of other kinds are stepped over, not taken as the end of the walk, so a
            // composition nested in another composition still finds the group further up.
            if (up->type() != ITEM_COMPOSITION_GROUP)
                continue;
            const CompositionGroupPtr group = objectOf<CompositionGroup>(up);
            if (group && group->isFromPrivateLib())
                return true;
        }
    }
    return false;
}

/// The composition an electric element stands for as the exchange and the panels count it: the top
/// library parent of a library composition, the composition itself otherwise; empty without one.
CompositionPtr relatedComposition(const std::shared_ptr<ElectricElement>& element)
{
    // A null element and an element without a composition end in the same empty result, so callers
    // may pass on group members unchecked.
    const CompositionPtr composition = element ? element->getParentComposition() : CompositionPtr();
    if (composition && composition->isFromLibrary())
        return composition->getTopLibraryParent();
    return composition;
}

// Skips null and keeps the order of first insertion. Equality is that of the shared pointers, so
// two distinct compositions with the same content both stay in the list.
void appendOnce(QList<CompositionPtr>& list, const CompositionPtr& composition)
{
    if (composition && !list.contains(composition))
        list.append(composition);
}

/// The designer the data names, read without touching it: the entry of a closed designer may name a
/// freed object, and the toolkit's cast to a QObject type would read it. Only for comparing.
Designer* designerNamedBy(const QVariant& data)
{
    // This test must come before the cast below: the raw storage of the variant may be read as a
    // Designer pointer only when the variant holds exactly that type.
    if (data.userType() != qMetaTypeId<Designer*>())
        return nullptr;
    // Copies the stored address out of the variant without following it. The result may be
    // dangling, so it must not be dereferenced before it has been matched against a list of living
    // designers.
    return *static_cast<Designer* const*>(data.constData());
}

/// The element is hidden by the user (a grouped element is not counted as hidden).
bool isHiddenElement(const std::shared_ptr<ElectricElement>& element)
{
    // The qualified call picks QGraphicsItem's own visibility, whatever ElectricElement itself
    // declares under that name. A null element counts as not hidden.
    return element && !element->QGraphicsItem::isVisible();
}

} // namespace

// Recomputes the menu state from scratch in three phases, where a later write overrides an earlier
// one: defaults, then the branch for the current designer type, then what depends on the tabs and
// on the results of that branch. Moving a block across phases therefore changes the outcome even
// if its own code stays the same.
void MainFrame::updateMenu()
{
    // The phases below switch whole menus off and on again; only what differs at the end is set.
    const MenuStates::Batch batch(menuStates);

    // Sheet edit mode leaves these as they were; phase 1 would switch the view actions off.
    QList<QPair<QAction*, bool>> keptInSheetEdit;
    // These values must be read before the first write below, because they stand for what the
    // previous update left behind.
    for (QAction* action : {ui->actionCopy, ui->actionCut, ui->actionView_Fit_view, ui->actionView_Zoom_in,
                            ui->actionView_Zoom_out, ui->actionView_Show_grid, ui->actionViewSnap_to_grid})
        keptInSheetEdit.append({action, menuStates.isEnabled(action)});
    // The View menu is saved apart from its actions, since phase 1 writes both and both have to be
    // put back.
    const bool viewMenuWasEnabled = menuStates.isEnabled(ui->menuView);

    // Phase 1: what every call sets.
    menuStates.setEnabled(ui->actionRemove, true);
    setMenuEnable(ui->menuProject, true);
    // Off by default for these two; updateMenuFor3D turns them on again.
    menuStates.setEnabled(ui->actionProjectHide_fronts, false);
    menuStates.setEnabled(ui->actionProjectShow_all_compositions, false);
    setMenuEnable(ui->menuOperations, false);
    setMenuEnable(ui->menuView, false);
    // This comes after the View menu was switched off, and the parent walk of setMenuEnable
    // switches that menu's entry back on. The toolbox panels thus stay reachable while the view
    // actions wait for phase 2.
    setMenuEnable(ui->menuViewToolboxes, true);
    setMenuEnable(ui->menuScene, false);
    setMenuEnable(ui->menuZoom, false);
    // The electric, complex and sheet branches rely on this default: with nothing selected they do
    // not write the paste action at all.
    menuStates.setEnabled(ui->actionPaste, false);

    // A missing project manager is treated like a manager without a current project.
    const ProjectPtr current = projectManager ? projectManager->getCurrent() : ProjectPtr();
    // A current project with no open tab is handled like no project: there is nothing the project
    // menu could act on.
    if (!current || ui->mainTabs->count() == 0) {
        setMenuEnable(ui->menuProject, false);
        menuStates.setVisible(ui->actionImport, false);
    } else {
        setMenuEnable(ui->menuArrange, false);
        setMenuEnable(ui->menuAlign_to_element, false);
        setMenuEnable(ui->menuAlign, false);
        // The two project actions are provisional here. Phase 3 sets them again from the number of
        // tabs, so a single open tab ends with both off.
        for (QAction* action : {ui->actionViewNext_designer, ui->actionViewPrevious_designer,
                                ui->actionViewNext_project, ui->actionViewPrevious_project})
            menuStates.setEnabled(action, true);
        // Visibility, not enabling, follows the kind of project: a complex project shows the menu
        // for adding schemes from projects and hides the entries for compositions and electric
        // elements, and an ordinary project does the reverse.
        const bool complex = current->isComplex();
        menuStates.setVisible(ui->menuComplexProjectAdd_scheme_from_project->menuAction(), complex);
        for (QAction* action : {ui->actionProject_Add_new_electric_sheme, ui->actionProject_New_composition,
                                ui->actionProject_Open_composition, ui->actionProject_Find_similar,
                                ui->actionProject_new_electric_element})
            menuStates.setVisible(action, !complex);
        // File > Import reads into a switchboard's 3D view or an element's symbol: shown while one is open.
        menuStates.setVisible(ui->actionImport, !complex);
        // The BRUX edition keeps these hidden: it offers no valuation, no CSV export and no wizard.
        if (!System::isBruxProvider()) {
            menuStates.setVisible(ui->actionProjectExportToCsv, !complex);
            menuStates.setVisible(ui->actionProject_Add_new_valuation, !complex);
            menuStates.setVisible(ui->actionCabinet_selection_wizard, !complex);
        }
    }

    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!designer) {
        // The callers ask for the no-project state here; a stray call must not read a missing designer.
        updateMenuForNullProject();
        return;
    }
    // Must run before phase 2: updateMenuFor3D reads the check marks set here to decide whether
    // bond snapping may be toggled.
    setCheckedBlockAction(designer->getTranslationBlockade());
    // The depth actions make sense in the 3D designer alone, so they are hidden here for whatever
    // type comes next and shown again by updateMenuFor3D.
    for (QAction* action :
         {ui->actionAlign_depth, ui->actionAlign_front, ui->actionAlign_back, ui->actionArrange_along_Z_center,
          ui->actionArrange_along_Z_front, ui->actionArrange_along_Z_back, ui->actionArrange_along_Z_equal_interspace})
        menuStates.setVisible(action, false);
    const ProjectPtr designerProject = designer->getProject();
    // Needs a published sheet in the designer's own project; a designer without a project leaves
    // the action off.
    menuStates.setEnabled(ui->actionCreate_Recipe, designerProject && designerProject->hasPublishedSheet(nullptr));
    menuStates.setEnabled(ui->actionCabinet_selection_wizard, false);

    // Phase 2: by the type of the current designer.
    switch (tab->getCurrentTab()) {
    case Designer::DESIGNER_3D:
        updateMenuFor3D(designer, tab);
        break;
    case Designer::DESIGNER_ELECTRIC:
        updateMenuForElectric(designer);
        break;
    case Designer::DESIGNER_SHEET:
        // False means the sheet is in edit mode and the helper stopped early, before it set the
        // view, copy and cut actions. They still hold the values of phase 1, so the saved ones are
        // written back.
        if (!updateMenuForSheet(designer)) {
            for (const auto& kept : qAsConst(keptInSheetEdit))
                menuStates.setEnabled(kept.first, kept.second);
            // The plain setEnabled is deliberate: setMenuEnable would reach into the menu and
            // overwrite the actions restored just above.
            menuStates.setEnabled(ui->menuView, viewMenuWasEnabled);
        }
        break;
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
        updateMenuForTableOrValuation(Designer::DesignerType(tab->getCurrentTab()));
        break;
    case Designer::DESIGNER_COMPLEX:
        updateMenuForComplex();
        break;
    // An unknown designer type keeps the defaults of phase 1 and still goes through phase 3.
    default:
        break;
    }

    // Phase 3: every designer type.
    const bool severalTabs = ui->mainTabs->count() >= 2;
    // Overrides the provisional values of phase 1: stepping between projects needs at least two
    // tabs, so a count of 1 gives false and a count of 2 gives true.
    menuStates.setEnabled(ui->actionViewNext_project, severalTabs);
    menuStates.setEnabled(ui->actionViewPrevious_project, severalTabs);

    if (ModelPermanent* panel = dialogManager ? dialogManager->getModelPermanent() : nullptr) {
        // The tool buttons copy the final state of their actions, so this must stay behind phase
        // 2. For example, updateMenuFor3D switches Merge off while a tool widget is open, and the
        // Merge button follows here. Both rotate buttons share one action.
        const QPair<QToolButton*, QAction*> buttons[] = {
            {panel->getTBRotate(), ui->actionCompositionRotate},
            {panel->getTBRotateSecond(), ui->actionCompositionRotate},
            {panel->getTBResize(), ui->actionCompositionResizing},
            {panel->getTBCutHoles(), ui->actionCompositionHoleCut},
            {panel->getTBMerge(), ui->actionComposition_Merge},
            {panel->getTBUnmerge(), ui->actionComposition_Unmerge},
            {panel->getTBHide(), ui->actionCompositionHide},
            {panel->getTBTransparent(), ui->actionCompositionTransparency},
        };
        for (const auto& button : buttons)
            if (button.first)
                button.first->setEnabled(menuStates.isEnabled(button.second));
    }

    const ProjectPtr tabProject = tab->getProject();
    const auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(tabProject);
    // The cast leaves an empty pointer for other kinds of project, so the 3D view switch is
    // offered for a switchboard that has content and is off for the rest.
    if (!switchboard || switchboard->isEmpty() || !switchboard->isSwitchboard()) {
        menuStates.setEnabled(ui->actionWork_with_modelview_3D, false);
    } else {
        menuStates.setEnabled(ui->actionWork_with_modelview_3D, true);
        // Takes the check mark from the project, so it is right again after a change of tab.
        // workWith3dViewChanged ignores a value that the project already has.
        menuStates.setChecked(ui->actionWork_with_modelview_3D, switchboard->isModelview3dVisible());
    }
}

// Works in layers: defaults for the 3D designer, one pass over the selection that sorts it into
// compositions, groups and figures, decisions by their number and origin, and finally vetoes for
// an open tool widget and for private groups. The vetoes count on being written last. On the way
// the method also hands the selection to the assistant and to the model panel.
void MainFrame::updateMenuFor3D(Designer* designer, ProjectGUI* tab)
{
    // Starts off and is switched on again below when a group or at least two objects are selected.
    setMenuEnable(ui->menuScene_element, false);
    setMenuEnable(ui->menuScene, true);
    menuStates.setEnabled(ui->actionCabinet_selection_wizard, true);
    // Reads the marks that setCheckedBlockAction has just set from this designer, not something
    // the user left behind in another tab.
    const bool anyAxisBlocked = menuStates.isChecked(ui->actionSceneBlockX) ||
                                menuStates.isChecked(ui->actionSceneBlockY) ||
                                menuStates.isChecked(ui->actionSceneBlockZ);
    // The sense is inverted: the action disables snapping, so it is checked when snapping is off.
    // While an axis is blocked it shows its state but cannot be changed.
    menuStates.setChecked(ui->actionSceneDisable_bonds_snapping, !designer->isSnappingEnabled());
    menuStates.setEnabled(ui->actionSceneDisable_bonds_snapping, !anyAxisBlocked);
    menuStates.setChecked(ui->actionSceneDimensioning, designer->getSelectionMode() == dimensioningSelectionMode);
    setMenuEnable(ui->menuArrange, true);
    setMenuEnable(ui->menuAlign_to_element, true);
    setMenuEnable(ui->menuAlign, true);
    // The entries live in one menu for the whole window, so those that name no designer of this
    // tab are hidden, not deleted. The pointer may be dangling and serves just for the lookup.
    for (QAction* entry : ui->menuCompositionFind_in_electric_scheme->actions()) {
        Designer* scheme = designerNamedBy(entry->data());
        menuStates.setVisible(entry, scheme && tab->hasDesigner(scheme));
    }
    for (QAction* action :
         {ui->actionAlign_depth, ui->actionAlign_front, ui->actionAlign_back, ui->actionArrange_along_Z_center,
          ui->actionArrange_along_Z_front, ui->actionArrange_along_Z_back, ui->actionArrange_along_Z_equal_interspace})
        menuStates.setVisible(action, true);
    // Undoes the default of phase 1, which had switched this action off for every designer type.
    menuStates.setEnabled(ui->actionProjectHide_fronts, true);
    // Undo and redo turn the fronts too: the check shows the project's state.
    if (const ProjectPtr shown = designer->getProject())
        menuStates.setChecked(ui->actionProjectHide_fronts, shown->isFrontElementsHide());
    menuStates.setEnabled(ui->actionProjectShow_all_compositions, true);
    // Group and Ungroup come back on further down when the selection fits; the other four get no
    // such second chance in this method.
    for (QAction* action : {ui->actionArrangeBring_to_front, ui->actionArrangeSend_to_back, ui->actionArrangeLock,
                            ui->actionArrangeUnlock, ui->actionArrangeGroup, ui->actionArrangeUngroup})
        menuStates.setEnabled(action, false);
    setMenuEnable(ui->menuView, true);
    // Must follow the line above: switching on the View menu as a whole also switches on its
    // actions, this one included.
    menuStates.setEnabled(ui->actionViewSnap_to_grid, false);
    setMenuEnable(ui->menuModel, false);
    setMenuEnable(ui->menuDraw, true);
    setMenuEnable(ui->menuOperation, false);
    // The Draw menu was switched on as a whole a few lines above, so its shapes have to be
    // switched off after it. They are made checkable again because updateMenuForElectric takes
    // that property away from four of them when a single element is selected.
    for (QAction* action : {ui->actionRectangle, ui->actionCircle, ui->actionSegment, ui->actionArc, ui->actionEllipse,
                            ui->actionCurve}) {
        menuStates.setEnabled(action, false);
        menuStates.setCheckable(action, true);
    }
    menuStates.setChecked(ui->actionView_Show_grid, designer->isGridVisible());

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectModelTree);
    // The first selected item stands for the paste target, so the order of the selection matters.
    // An empty selection must be tested first, since first() needs at least one entry.
    menuStates.setEnabled(ui->actionPaste,
                          !selected.isEmpty() && Clipboard::canPaste(selected.first(), Designer::DESIGNER_3D));
    // Copy and Cut share one answer for the whole selection.
    const bool copyAndCut = Clipboard::canCopyAndCut(selected);
    menuStates.setEnabled(ui->actionCopy, copyAndCut);
    menuStates.setEnabled(ui->actionCut, copyAndCut);

    // This list and the next grow in step, so the same index names an item and its composition.
    // The single-selection branch depends on that when it takes the first entry of both.
    QList<QTreeWidgetItem*> compositionItems;
    QList<CompositionPtr> compositions;
    QList<CompositionGroupPtr> groups;
    int figures = 0;
    bool anyGroupFromPrivateLib = false;
    for (QTreeWidgetItem* item : selected) {
        switch (item->type()) {
        case ITEM_COMPOSITION: {
            const CompositionPtr composition = objectOf<Composition>(item);
            // A composition that belongs to a group is left out of both lists, so selecting it
            // does not count as selecting a composition in the decisions below.
            if (!composition || composition->isGrouped())
                break;
            compositionItems.append(item);
            compositions.append(composition);
            setMenuEnable(ui->menuComposition, true);
            menuStates.setEnabled(ui->actionCompositionTransparency, true);
            menuStates.setEnabled(ui->actionCompositionHide, true);
            // The mark is rewritten for each counted item, so a mixed selection shows the state of
            // the item handled last: transparent A followed by opaque B leaves the action
            // unchecked.
            menuStates.setChecked(ui->actionCompositionTransparency, composition->isTransparencyOn());
            menuStates.setChecked(ui->actionCompositionHide, !composition->isVisible());
            break;
        }
        case ITEM_MODEL:
            setMenuEnable(ui->menuOperation, true);
            menuStates.setEnabled(ui->actionModelApply_operations, true);
            menuStates.setEnabled(ui->actionModelProperties, true);
            break;
        case ITEM_FIGURE:
            // Figures are counted instead of collected, because the check near the end of the
            // method needs nothing but their number.
            ++figures;
            setMenuEnable(ui->menuOperation, true);
            break;
        case ITEM_COMPOSITION_GROUP: {
            const CompositionGroupPtr group = objectOf<CompositionGroup>(item);
            if (!group)
                break;
            // Switches on the menu alone. setMenuEnable would also enable the actions in it, and
            // those depend on the rest of the selection.
            menuStates.setEnabled(ui->menuScene_element, true);
            groups.append(group);
            menuStates.setEnabled(ui->actionCompositionTransparency, true);
            menuStates.setEnabled(ui->actionCompositionHide, true);
            menuStates.setChecked(ui->actionCompositionTransparency, group->isTransparencyOn());
            menuStates.setChecked(ui->actionCompositionHide, !group->isVisible());
            // One private group among the selected ones is enough to keep Ungroup off for all of
            // them.
            anyGroupFromPrivateLib = anyGroupFromPrivateLib || group->isFromPrivateLib();
            break;
        }
        default:
            break;
        }
    }
    // Looks at the whole selection, including grouped compositions, models and figures that the
    // lists above left out.
    const bool inPrivateGroup = insidePrivateGroup(selected);
    if (assistantWidget)
        assistantWidget->setCurrent(compositions, false);

    // Covers no composition, exactly one, and any number below a private group. The full set of
    // rules runs for exactly one outside a private group. Three compositions inside a private
    // group, for example, get no more than the exchange query with an empty list.
    if (compositions.size() < 2 || inPrivateGroup) {
        const bool single = compositions.size() == 1 && !inPrivateGroup;
        if (!single)
            menuStates.setEnabled(ui->menuCompositionExchange,
                                  exchangeCompositions &&
                                      exchangeCompositions->isExchange(designer, QList<CompositionPtr>()));
        if (single) {
            const CompositionPtr c = compositions.first();
            QTreeWidgetItem* item = compositionItems.first();
            // Stays null without a dialog manager or a model panel, hence the checks before the
            // button is shown or hidden.
            QToolButton* unmergeButton = dialogManager && dialogManager->getModelPermanent()
                                             ? dialogManager->getModelPermanent()->getTBUnmerge()
                                             : nullptr;
            if (c->isFromZokOrPrivLibrary()) {
                setMenuEnable(ui->menuCompositionAdvanced, false);
                setMenuEnable(ui->menuCreate, false);
                // Must follow the two lines above: they switch the menu off together with its
                // actions, and this brings back the menu alone. What a library composition does
                // allow is then enabled action by action.
                menuStates.setEnabled(ui->menuCompositionAdvanced, true);
                menuStates.setEnabled(ui->actionCompositionPull_out_from_the_library, true);
                // The outer test takes in more origins than this one, so a composition may be
                // pulled out of its library without being offered an update.
                if (c->isFromLibrary())
                    menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, true);
                menuStates.setEnabled(ui->actionCompositionPaste_into_composition, false);
                if (unmergeButton)
                    unmergeButton->hide();
            } else {
                // A composition of the project's own has the whole submenu at its disposal; the
                // actions that need a library origin are then taken out again, so the order
                // counts.
                setMenuEnable(ui->menuCompositionAdvanced, true);
                setMenuEnable(ui->menuCreate, true);
                menuStates.setEnabled(ui->actionCompositionPull_out_from_the_library, false);
                if (c->isFromLibrary())
                    menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, false);
                // Reuses the paste answer worked out above for the first selected item, so that
                // line has to stay ahead of this one.
                menuStates.setEnabled(ui->actionCompositionPaste_into_composition,
                                      menuStates.isEnabled(ui->actionPaste));
                if (unmergeButton)
                    unmergeButton->show();
            }
            // Merging needs at least two compositions.
            menuStates.setEnabled(ui->actionComposition_Merge, false);
            // Unmerge needs something to split and a place at the top level: a composition without
            // inner compositions, or one whose tree parent is a group or another composition,
            // leaves it off.
            menuStates.setEnabled(ui->actionComposition_Unmerge, c->getCompositionsCount() > 0 && item->parent() &&
                                                                     item->parent()->type() == ITEM_PROJECT);
            // One changeable axis is enough, and a box counts as resizable whatever its axes say.
            const bool resizable =
                c->isXmutable() || c->isYmutable() || c->isZmutable() || c->getType() == Composition::CT_BOX;
            menuStates.setEnabled(ui->actionCompositionResizing, resizable);
            menuStates.setEnabled(ui->actionCompositionSet_resizing_zones, resizable);
            // Offered only while the composition has neither of the two kinds of electric symbol.
            menuStates.setEnabled(ui->actionComposition_Electric_representation,
                                  !c->hasElectricSymbol(true) && !c->hasElectricSymbol(false));
            menuStates.setEnabled(ui->actionComposition_New_model, c->getType() != Composition::CT_BOX);

            const CompositionPtr parent = c->getParentComposition();
            // Three cases by the composition around this one: an editable parent allows exchange
            // and use as base, a library parent locks the part in place, and without a parent the
            // composition can be exchanged but there is nothing it could be the base of.
            if (parent && !parent->isFromZokOrPrivLibrary()) {
                menuStates.setEnabled(ui->menuCompositionExchange,
                                      exchangeCompositions && exchangeCompositions->isExchange(designer, compositions));
                menuStates.setEnabled(ui->actionComposition_Set_as_base, true);
                menuStates.setChecked(ui->actionComposition_Set_as_base, c->isBase());
                setMenuEnable(ui->menuCompositionOperations, false);
            } else if (parent) {
                // The inside of a library composition must stay as the library delivered it. These
                // writes take back what was granted earlier: Remove from phase 1, and pulling out
                // from the branch above if the part itself comes from a library.
                menuStates.setEnabled(ui->actionRemove, false);
                menuStates.setEnabled(ui->actionCompositionPull_out_from_the_library, false);
                menuStates.setEnabled(ui->menuCompositionExchange, false);
                setMenuEnable(ui->menuCompositionOperations, false);
                menuStates.setEnabled(ui->actionComposition_Set_as_base, false);
            } else {
                menuStates.setEnabled(ui->menuCompositionExchange,
                                      exchangeCompositions && exchangeCompositions->isExchange(designer, compositions));
                menuStates.setEnabled(ui->actionComposition_Set_as_base, false);
            }
        }
    } else {
        setMenuEnable(ui->menuCompositionAdvanced, false);
        // The same pattern as for a single library composition: the menu comes back on while its
        // actions stay off, and then those that suit several compositions are enabled.
        menuStates.setEnabled(ui->menuCompositionAdvanced, true);
        menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, true);
        menuStates.setEnabled(ui->actionCompositionShow_composition, false);

        // The list has at least two entries here, so first() is valid. Top-level items have a null
        // parent and compare as siblings of one another.
        QTreeWidgetItem* parentItem = compositionItems.first()->parent();
        bool sameParent = true;
        for (const QTreeWidgetItem* item : qAsConst(compositionItems))
            sameParent = sameParent && item->parent() == parentItem;
        // Merge is granted to siblings alone; the library case below takes it back.
        if (sameParent) {
            menuStates.setEnabled(ui->actionComposition_Merge, true);
            // A parent item that is no composition, such as the project or a group, gives an empty
            // pointer and ends in the last of the three cases.
            const CompositionPtr parentComposition =
                parentItem && parentItem->type() == ITEM_COMPOSITION ? objectOf<Composition>(parentItem) : nullptr;
            // Parts of a library composition may not be merged, split or removed, which revokes
            // the Merge granted just above and the Remove of phase 1. The exchange query gets an
            // empty list, so the selected parts are not put up for exchange.
            if (parentComposition && parentComposition->isFromZokOrPrivLibrary()) {
                menuStates.setEnabled(ui->menuCompositionExchange,
                                      exchangeCompositions &&
                                          exchangeCompositions->isExchange(designer, QList<CompositionPtr>()));
                menuStates.setEnabled(ui->actionComposition_Unmerge, false);
                menuStates.setEnabled(ui->actionComposition_Merge, false);
                menuStates.setEnabled(ui->actionRemove, false);
            } else if (parentComposition) {
                menuStates.setEnabled(ui->menuCompositionExchange,
                                      exchangeCompositions && exchangeCompositions->isExchange(designer, compositions));
            } else {
                menuStates.setEnabled(ui->menuCompositionExchange,
                                      exchangeCompositions && exchangeCompositions->isExchange(designer, compositions));
                menuStates.setEnabled(ui->actionComposition_Unmerge, false);
                setMenuEnable(ui->menuCompositionOperations, false);
            }
        } else {
            menuStates.setEnabled(ui->menuCompositionExchange,
                                  exchangeCompositions &&
                                      exchangeCompositions->isExchange(designer, QList<CompositionPtr>()));
            // Compositions with different parents cannot be removed in one go, although phase 1
            // had switched Remove on.
            menuStates.setEnabled(ui->actionRemove, false);
            menuStates.setEnabled(ui->actionComposition_Unmerge, false);
            setMenuEnable(ui->menuCompositionOperations, false);
        }
        // From here on the rules hold for several compositions whether or not they share a parent,
        // so they come after both cases.
        menuStates.setEnabled(ui->actionCompositionPaste_into_composition, false);
        setMenuEnable(ui->menuCreate, false);
        setMenuEnable(ui->menuCompositionOperations, false);
        menuStates.setEnabled(ui->actionCompositionResizing, false);
        menuStates.setEnabled(ui->actionCompositionSet_resizing_zones, false);
    }

    // Compositions and groups count alike: one composition and one group make 1 + 1 = 2 and can be
    // grouped, while a lone group gives 0 + 1 and cannot.
    if (compositions.size() + groups.size() > 1) {
        menuStates.setEnabled(ui->menuScene_element, true);
        menuStates.setEnabled(ui->actionArrangeGroup, true);
    }
    if (groups.isEmpty()) {
        menuStates.setEnabled(ui->actionCompositionGroupAdd_to_private_library, false);
        menuStates.setEnabled(ui->actionCompositionGroupPull_out_from_library, false);
    } else {
        setMenuEnable(ui->menuCompositionGroup, true);
        // Comes after the menu was switched on as a whole. A group from the private library, or
        // one below such a group, has to keep its structure, so a single case of either blocks
        // Ungroup.
        menuStates.setEnabled(ui->actionArrangeUngroup, !anyGroupFromPrivateLib && !inPrivateGroup);
        if (groups.size() == 1) {
            const bool fromPrivate = groups.first()->isFromPrivateLib();
            menuStates.setEnabled(ui->actionCompositionGroupAdd_to_private_library, !fromPrivate);
            // A private group nested in another private group cannot be pulled out alone, because
            // that would change the outer one.
            menuStates.setEnabled(ui->actionCompositionGroupPull_out_from_library, fromPrivate && !inPrivateGroup);
        } else {
            menuStates.setEnabled(ui->actionCompositionGroupAdd_to_private_library, false);
            menuStates.setEnabled(ui->actionCompositionGroupPull_out_from_library, false);
        }
    }

    // What the model panel will show. It begins as the selected compositions without repeats, may
    // be replaced by the members of a group, and may grow by electric groups before it is handed
    // over.
    QList<CompositionPtr> shown;
    for (const CompositionPtr& composition : qAsConst(compositions))
        appendOnce(shown, composition);
    // The special case of one ordinary group inside a private group, selected without
    // compositions: if its members are one and the same composition repeated, the panel shows them
    // as if they had been selected directly.
    if (groups.size() == 1 && !groups.first()->isFromPrivateLib() && inPrivateGroup && compositions.isEmpty()) {
        const CompositionGroupPtr group = groups.first();
        bool privateSubGroup = false;
        for (const CompositionGroupPtr& sub : group->getAllGroups())
            privateSubGroup = privateSubGroup || (sub && sub->isFromPrivateLib());
        const QList<CompositionPtr> members = group->getAllCompositions();
        // An empty group fails here at once. In the loop the first member is compared with itself,
        // so a null first member clears the flag before a later one could read its id. Members
        // with ids 7, 7, 7 pass, and 7, 7, 9 do not.
        bool oneIdentity = !members.isEmpty();
        for (const CompositionPtr& member : members)
            oneIdentity = oneIdentity && member && member->getCUID() == members.first()->getCUID();
        if (!privateSubGroup && oneIdentity) {
            // isExchange is called here for its effect, as its answer is dropped. The state of the
            // menu decided earlier is remembered and written back, so the call does not change
            // whether the user may open it.
            const bool exchangeEnabled = menuStates.isEnabled(ui->menuCompositionExchange);
            if (exchangeCompositions)
                exchangeCompositions->isExchange(designer, members);
            menuStates.setEnabled(ui->menuCompositionExchange, exchangeEnabled);
            shown.clear();
            for (const CompositionPtr& member : members)
                appendOnce(shown, member);
        }
    }
    // The check mark is a verdict on all selected compositions: blocked and blocked gives checked,
    // blocked and free gives unchecked. One library composition is enough to rule out making the
    // transformations permanent.
    if (!compositions.isEmpty() && !inPrivateGroup) {
        bool allBlocked = true;
        bool anyFromLibrary = false;
        for (const CompositionPtr& composition : qAsConst(compositions)) {
            allBlocked = allBlocked && composition->getTransformationsBlocked();
            anyFromLibrary = anyFromLibrary || composition->isFromLibrary();
        }
        menuStates.setEnabled(ui->actionReset_and_block_transformations, true);
        menuStates.setChecked(ui->actionReset_and_block_transformations, allBlocked);
        menuStates.setEnabled(ui->actionApply_current_transformations_permanently, !anyFromLibrary);
    }
    // The Boolean operations are ruled out from three figures on. With one or two they keep the
    // state given by the pass over the selection.
    if (figures > 2) {
        menuStates.setEnabled(ui->actionIntersect, false);
        menuStates.setEnabled(ui->actionSubtract, false);
        menuStates.setEnabled(ui->actionUnion, false);
    }
    // An open tool widget takes priority over the selection, so this must come after the code that
    // may enable Merge and Unmerge.
    if (dialogManager && dialogManager->getCurrentTBWidget()) {
        setMenuEnable(ui->menuScene, false);
        menuStates.setEnabled(ui->actionComposition_Unmerge, false);
        menuStates.setEnabled(ui->actionComposition_Merge, false);
    }
    // On whatever is selected. These two calls concern the menus themselves, so the actions inside
    // keep the states set above.
    menuStates.setEnabled(ui->menuDraw, true);
    menuStates.setEnabled(ui->menuOperation, true);
    menuStates.setEnabled(ui->actionModelApply_operations, true);

    // The model panel shows the selection together with the rest of every electric group it touches.
    const ProjectPtr project = designer->getProject();
    // The groups are looked up in the first electric scheme of the project; without a project or a
    // scheme the selection goes to the panel unchanged.
    const ElectricSchemePtr scheme =
        project && !project->getElectricSchemes()->isEmpty() ? project->getElectricSchemes()->first() : nullptr;
    if (scheme) {
        // The loop appends to the original list, so it has to run over a copy: appending may move
        // the elements under a running iterator, and the added compositions would be followed in
        // turn.
        const QList<CompositionPtr> selectedShown = shown;
        for (const CompositionPtr& composition : selectedShown) {
            const std::shared_ptr<ElectricElement> element = scheme->getElectricElement(composition);
            if (!element || !element->isGrouped())
                continue;
            const std::shared_ptr<ElectricGroup> group = scheme->findElectricGroup(element);
            if (!group)
                continue;
            // If A and B are ordinary compositions whose elements form one electric group,
            // selecting A turns the list [A] into [A, B], and the panel is told a count of 2.
            for (const std::shared_ptr<ElectricElement>& member : group->getElectricElements())
                appendOnce(shown, relatedComposition(member));
        }
    }
    // The panel reads the exchange menu's entries and states.
    menuStates.flush(ui->menuCompositionExchange);
    if (ModelPermanent* panel = dialogManager ? dialogManager->getModelPermanent() : nullptr) {
        panel->setCompositionSelectionCount(shown.size());
        panel->updateProperties(ui->menuCompositionExchange, designer, shown);
    }

    // Must stay the last block, because it takes back rights granted above. Copy is left alone,
    // since copying does not alter the private group.
    if (inPrivateGroup) {
        menuStates.setEnabled(ui->actionPaste, false);
        menuStates.setEnabled(ui->actionCut, false);
        menuStates.setEnabled(ui->actionRemove, false);
        setMenuEnable(ui->menuArrange, false);
        setMenuEnable(ui->menuAlign_to_element, false);
        setMenuEnable(ui->menuAlign, false);
    }
}

// The common ground of the electric, sheet and complex designers. The menus are switched on as a
// whole and then stripped of what needs a third dimension or the 3D scene, so the order of the two
// steps matters. Callers adjust single actions afterwards.
void MainFrame::enableFlatArrangingAndScene()
{
    setMenuEnable(ui->menuArrange, true);
    setMenuEnable(ui->menuAlign, true);
    setMenuEnable(ui->menuAlign_to_element, true);
    menuStates.setEnabled(ui->actionAlign_to_back_element, false);
    menuStates.setEnabled(ui->actionAlign_to_front_element, false);
    setMenuEnable(ui->menuScene, true);
    for (QAction* action : {ui->actionSceneBlockZ, ui->actionSceneDimensioning, ui->actionSceneDisable_bonds_snapping,
                            ui->actionSceneObjectTranslate, ui->actionSceneRotation, ui->actionSceneTranslate})
        menuStates.setEnabled(action, false);
}

// Reduces the selection to lists of elements, wires, nodes and groups, then sets the actions by
// the length of those lists. A selected group is unfolded into its elements, so the rules for one
// or several elements apply to it too.
void MainFrame::updateMenuForElectric(Designer* designer)
{
    enableFlatArrangingAndScene();
    for (QAction* action :
         {ui->actionArrangeBring_to_front, ui->actionArrangeSend_to_back, ui->actionArrangeLock,
          ui->actionArrangeUnlock, ui->actionArrangeGroup, ui->actionArrangeUngroup,
          ui->actionElectricElementGroup_electric_elements, ui->actionElectricGroupUngroup_electric_elements})
        menuStates.setEnabled(action, false);
    // Phase 1 switched the View menu off with its actions; here the menu and the actions that suit
    // a flat designer come back one by one.
    menuStates.setEnabled(ui->menuView, true);
    for (QAction* action : {ui->actionView_Fit_view, ui->actionView_Zoom_in, ui->actionView_Zoom_out,
                            ui->actionView_Show_grid, ui->actionViewSnap_to_grid})
        menuStates.setEnabled(action, true);
    setMenuEnable(ui->menuElectric_scheme, true);
    // The Draw menu goes off first and returns for a single element whose symbol the user may
    // change.
    setMenuEnable(ui->menuDraw, false);

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectElectricTree);
    // Without a selection nothing is written, and the action keeps the off state of phase 1.
    if (!selected.isEmpty())
        menuStates.setEnabled(ui->actionPaste, Clipboard::canPaste(selected.first(), Designer::DESIGNER_ELECTRIC));
    const bool copyAndCut = Clipboard::canCopyAndCut(selected);
    menuStates.setEnabled(ui->actionCopy, copyAndCut);
    menuStates.setEnabled(ui->actionCut, copyAndCut);

    // Elements and related compositions are appended in pairs during the pass, with an empty entry
    // where there is no composition. The clean-up after the loop breaks that pairing, so the two
    // must not be matched by index later on.
    QList<std::shared_ptr<ElectricElement>> elements;
    QList<CompositionPtr> related;
    QList<std::shared_ptr<ElectricWire>> wires;
    QList<std::shared_ptr<ElectricNode>> nodes;
    QList<std::shared_ptr<ElectricGroup>> groups;
    bool grouped = false;
    for (QTreeWidgetItem* item : selected) {
        switch (item->type()) {
        case ITEM_COMPOSITION:
            setMenuEnable(ui->menuComposition, true);
            menuStates.setEnabled(ui->actionComposition_New_model, false);
            menuStates.setEnabled(ui->actionCompositionTransparency, true);
            menuStates.setEnabled(ui->actionCompositionHide, true);
            break;
        case ITEM_ELECTRIC_ELEMENT: {
            const auto element = objectOf<ElectricElement>(item);
            if (!element)
                break;
            elements.append(element);
            const CompositionPtr composition = element->getParentComposition();
            // An element whose composition is gone still counts; its entry is dropped below.
            related.append(composition ? composition->getTopLibraryParent() : CompositionPtr());
            // Only an element selected by itself can set this flag. Members reached through their
            // group item do not, so selecting a whole group keeps its compositions for the
            // exchange, while selecting one grouped element leaves none.
            grouped = grouped || element->isGrouped();
            break;
        }
        case ITEM_ELECTRIC_LABEL:
            setMenuEnable(ui->menuLabel, true);
            break;
        case ITEM_ELECTRIC_WIRE:
            if (const auto wire = objectOf<ElectricWire>(item))
                wires.append(wire);
            break;
        case ITEM_ELECTRIC_NODE:
            if (const auto node = objectOf<ElectricNode>(item))
                nodes.append(node);
            break;
        case ITEM_ELECTRIC_GROUP: {
            const auto group = objectOf<ElectricGroup>(item);
            if (!group)
                break;
            setMenuEnable(ui->menuElectric_group, true);
            groups.append(group);
            // Members count as if selected one by one: a group of three elements leads to the
            // branch for two or more elements below.
            for (const std::shared_ptr<ElectricElement>& member : group->getElectricElements()) {
                if (!member)
                    continue;
                elements.append(member);
                related.append(relatedComposition(member));
            }
            break;
        }
        default:
            break;
        }
    }

    if (!wires.isEmpty()) {
        setMenuEnable(ui->menuElectric_wire, true);
        // Editing works on a single wire. The name mark follows the first wire of the selection,
        // whatever the others show.
        if (wires.size() >= 2)
            menuStates.setEnabled(ui->actionElectricWireEdit, false);
        menuStates.setChecked(ui->actionElectricWireDisplay_name, wires.first()->getDrawName());
    }
    // The menu is for exactly one node, and that node must belong to an element; two selected
    // nodes, or a node that is no element's child, leave it as it was.
    if (nodes.size() == 1 && nodes.first()->isElementChild())
        setMenuEnable(ui->menuElectric_element_node, true);
    // With a grouped element in the selection the exchange and the panel get an empty list.
    // Otherwise just the empty entries go, so the list can be shorter than the number of elements.
    if (grouped)
        related.clear();
    else
        related.removeAll(CompositionPtr());

    // Applies to one element or many. Only the menu and two actions come on here, and the hidden
    // mark follows the first element.
    if (!elements.isEmpty()) {
        menuStates.setEnabled(ui->menuElectricElement, true);
        menuStates.setEnabled(ui->actionElectricElementHide_electric_element, true);
        menuStates.setChecked(ui->actionElectricElementHide_electric_element, isHiddenElement(elements.first()));
        menuStates.setEnabled(ui->actionElectricElementUse_in_new_electrical_designer, true);
    }
    // Also valid for a group with a single element, because it looks at the number of groups and
    // not of elements.
    if (groups.size() == 1)
        menuStates.setEnabled(ui->actionElectricElementMirror, true);
    // Grants a single element everything first; the three cases below then take away what the
    // origin of its composition forbids.
    if (elements.size() == 1) {
        const std::shared_ptr<ElectricElement> element = elements.first();
        setMenuEnable(ui->menuElectricElement, true);
        menuStates.setEnabled(ui->menuDraw, true);
        for (QAction* action : {ui->actionSegment, ui->actionCircle, ui->actionRectangle, ui->actionArc}) {
            menuStates.setEnabled(action, true);
            // In this designer the shapes do not stay checked. updateMenuFor3D sets the property
            // back, so both methods have to agree on these four actions.
            menuStates.setCheckable(action, false);
        }
        menuStates.setEnabled(ui->actionRemove, true);
        const CompositionPtr composition = element->getParentComposition();
        if (!composition) {
            // Its composition is gone: not user-made, so nothing to edit, and nothing left to pull out
            // of the library or update either (the project tree shows it the same way).
            setMenuEnable(ui->menuElectricElementAdvanced, false);
            setMenuEnable(ui->menuDraw, false);
            menuStates.setEnabled(ui->actionCompositionPull_out_from_the_library, false);
            menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, false);
            menuStates.setEnabled(ui->actionElectricElement_Apply_rotation_permanent, false);
        } else if (composition->isFromZokOrPrivLibrary()) {
            setMenuEnable(ui->menuElectricElementAdvanced, false);
            menuStates.setEnabled(ui->actionCompositionPull_out_from_the_library, true);
            if (composition->isFromLibrary())
                menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, true);
            // The menu alone returns after it was switched off with its contents, so that pulling
            // out and updating can be reached. Drawing granted above is withdrawn, because a
            // library symbol is not edited in place.
            menuStates.setEnabled(ui->menuElectricElementAdvanced, true);
            setMenuEnable(ui->menuDraw, false);
            menuStates.setEnabled(ui->actionElectricElement_Apply_rotation_permanent, false);
        } else {
            setMenuEnable(ui->menuElectricElementAdvanced, true);
            menuStates.setEnabled(ui->actionCompositionPull_out_from_the_library, false);
            menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, false);
            menuStates.setEnabled(ui->actionElectricElement_Apply_rotation_permanent, false);
            menuStates.setEnabled(ui->actionElectricElementAssign_the_symbol_from_the_library, true);
            const auto symbol = element->getElectricSymbol();
            // The composition is the user's own, yet its symbol may still come from a library.
            // Drawing, nodes and labels then stay locked, and pulling the symbol out of the
            // library is the action on offer.
            if (symbol && symbol->isFromLibrary()) {
                setMenuEnable(ui->menuDraw, false);
                menuStates.setEnabled(ui->actionElectricElementPull_symbol_from_library, true);
                menuStates.setEnabled(ui->actionElectricElementNodeEdit, false);
                menuStates.setEnabled(ui->actionElectricElement_Add_label, false);
                menuStates.setEnabled(ui->actionElectricElement_Add_node, false);
            } else {
                menuStates.setEnabled(ui->actionElectricElementPull_symbol_from_library, false);
            }
        }
        setMenuEnable(ui->menuCompositionExchange,
                      exchangeCompositions && exchangeCompositions->isExchange(designer, related));
        // A group needs at least two elements; the next branch decides for those.
        menuStates.setEnabled(ui->actionElectricElementGroup_electric_elements, false);
    } else if (elements.size() >= 2) {
        setMenuEnable(ui->menuCompositionExchange,
                      exchangeCompositions && exchangeCompositions->isExchange(designer, related));
        menuStates.setEnabled(ui->menuElectricElementAdvanced, true);
        menuStates.setEnabled(ui->actionCompositionUpdate_to_latest_version, true);
        menuStates.setEnabled(ui->actionElectricElementSet_custom_font, true);
        // Elements can be grouped when the library manager finds them to be of one category.
        // Without a library manager the action stays off.
        menuStates.setEnabled(ui->actionElectricElementGroup_electric_elements,
                              libraryManager && libraryManager->hasSameCategory(elements));
        menuStates.setEnabled(ui->menuElectricElementOperations, true);
        menuStates.setEnabled(ui->actionElectricElement_Rotate_left, true);
        menuStates.setEnabled(ui->actionElectricElement_Rotate_right, true);
        menuStates.setEnabled(ui->actionRemove, true);
    }

    menuStates.flush(ui->menuCompositionExchange);
    if (ElectricPermament* panel = dialogManager ? dialogManager->getElectricPermanent() : nullptr) {
        // The count is that of the elements, not of the compositions: three elements, one of which
        // has lost its composition, are reported as 3 together with a list of 2 entries.
        panel->setElectricElementCount(elements.size());
        panel->updateProperties(ui->menuCompositionExchange, designer, related);
        // Rotation in the panel follows the action, so this has to come after the branches that
        // set it.
        panel->setEnabledRotate(menuStates.isEnabled(ui->actionElectricElement_Rotate_left));
    }
}

// Returns false when the sheet is in edit mode, which tells updateMenu to put back the view, copy
// and cut states it had saved. A new early exit has to respect that meaning.
bool MainFrame::updateMenuForSheet(Designer* designer)
{
    setMenuEnable(ui->menuSheetElement, false);
    setMenuEnable(ui->menuSheetModel_3D_projection, false);
    setMenuEnable(ui->menuZoom, true);
    enableFlatArrangingAndScene();
    setMenuEnable(ui->menuScene_element, false);

    const auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(designer->getProject());
    // The menu action and the tool button for the 3D image are shown under the same condition, so
    // the two entry points cannot drift apart.
    const bool image3D = switchboard && switchboard->isSwitchboard() && switchboard->isModelview3dVisible();
    menuStates.setVisible(ui->actionSheetImage3DModel, image3D);
    if (SheetPermament* panel = dialogManager ? dialogManager->getSheetPermanent() : nullptr)
        if (QToolButton* button = panel->getTBImage3DModel())
            button->setVisible(image3D);

    QAction* const arrangeActions[] = {ui->actionArrangeLock, ui->actionArrangeUnlock, ui->actionArrangeBring_to_front,
                                       ui->actionArrangeSend_to_back};
    auto* sheetDesigner = qobject_cast<DesignerSheet*>(designer);
    // The early return leaves the actions further down untouched, among them those for publishing.
    // Paste stays off, as phase 1 set it.
    if (sheetDesigner && sheetDesigner->isInEditMode()) {
        for (QAction* action : arrangeActions)
            menuStates.setEnabled(action, false);
        return false;
    }
    // A provisional value: a single component replaces the lock pair by its own state, and a
    // selection without a component switches all four off again after the branches.
    for (QAction* action : arrangeActions)
        menuStates.setEnabled(action, true);

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectSheetTree);
    bool anyComponent = false;
    if (selected.size() == 1) {
        QTreeWidgetItem* item = selected.first();
        menuStates.setEnabled(ui->actionPaste, Clipboard::canPaste(item, Designer::DESIGNER_SHEET));
        const SheetComponentPtr component =
            item->type() == ITEM_SHEET_COMPONENT ? objectOf<SheetComponent>(item) : SheetComponentPtr();
        if (component) {
            anyComponent = true;
            // Lock and Unlock exclude each other: a blocked component can only be unlocked and a
            // free one only be locked.
            menuStates.setEnabled(ui->actionArrangeLock, !component->isBlocked());
            menuStates.setEnabled(ui->actionArrangeUnlock, component->isBlocked());
            setMenuEnable(ui->menuSheetElement, true);
            // Only a main component can be cloned to new pages, but the mark shows the cloned
            // state even where the action is off.
            menuStates.setEnabled(ui->actionSheetClone_to_new_page_enable, component->isMainComponent());
            menuStates.setChecked(ui->actionSheetClone_to_new_page_enable, component->isCloned());
            if (!menuStates.isVisible(ui->actionSheetImage3DModel))
                menuStates.setEnabled(ui->actionSheetElementEdit, false);
            switch (component->getType()) {
            case SheetComponent::SCT_GROUP_SHEET_TYPE:
                menuStates.setEnabled(ui->actionArrangeUngroup, true);
                menuStates.setEnabled(ui->menuScene_element, true);
                break;
            // Images and description arrows have no editing; the branch for several components
            // leaves out the same two types.
            case SheetComponent::SCT_IMAGE_SHEET_TYPE:
            case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
                menuStates.setEnabled(ui->actionSheetElementEdit, false);
                break;
            case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE: {
                // The projection menu is for orthogonal projections. Should the cast fail, it
                // stays off as set at the start.
                const auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
                if (projection && projection->isOrthogonal())
                    setMenuEnable(ui->menuSheetModel_3D_projection, true);
                break;
            }
            default:
                break;
            }
        }
    } else if (selected.size() >= 2) {
        menuStates.setEnabled(ui->menuScene_element, true);
        menuStates.setEnabled(ui->actionPaste, false);
        // The first real component in the selection is the yardstick for the common type. It stays
        // empty when the selection holds nothing but other items.
        SheetComponentPtr first;
        bool allComponents = true;
        bool oneType = true;
        bool anyGroup = false;
        for (QTreeWidgetItem* item : selected) {
            const SheetComponentPtr component =
                item->type() == ITEM_SHEET_COMPONENT ? objectOf<SheetComponent>(item) : SheetComponentPtr();
            // An item of another kind is skipped but remembered, so it rules out editing without
            // affecting the comparison of the types.
            if (!component) {
                allComponents = false;
                continue;
            }
            if (!first)
                first = component;
            oneType = oneType && component->getType() == first->getType();
            anyGroup = anyGroup || component->getType() == SheetComponent::SCT_GROUP_SHEET_TYPE;
            menuStates.setEnabled(ui->actionArrangeLock, !component->isBlocked());
            menuStates.setEnabled(ui->actionArrangeUnlock, component->isBlocked());
            menuStates.setEnabled(ui->menuSheetElement, true);
            menuStates.setEnabled(ui->actionSheetClone_to_new_page_enable, first->isMainComponent());
            menuStates.setChecked(ui->actionSheetClone_to_new_page_enable, component->isCloned());
        }
        anyComponent = bool(first);
        const int type = first ? first->getType() : SheetComponent::UNDEFINED_TYPE;
        // Several components can be edited together when they share one type and that type
        // supports it. Two orthogonal projections pass this test; a projection with an image fails
        // on the type, and two images fail on the exclusion.
        menuStates.setEnabled(ui->actionSheetElementEdit,
                              allComponents && oneType &&
                                  type != SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE &&
                                  type != SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE &&
                                  type != SheetComponent::SCT_IMAGE_SHEET_TYPE);
        menuStates.setEnabled(ui->actionArrangeGroup, true);
        menuStates.setEnabled(ui->actionArrangeUngroup, anyGroup);
    }
    // Covers the empty selection as well as one made up of other items, and withdraws the
    // provisional value given to these actions above.
    if (!anyComponent)
        for (QAction* action : arrangeActions)
            menuStates.setEnabled(action, false);

    const bool copyAndCut = Clipboard::canCopyAndCut(selected);
    menuStates.setEnabled(ui->actionCopy, copyAndCut);
    menuStates.setEnabled(ui->actionCut, copyAndCut);
    menuStates.setEnabled(ui->actionView_Show_grid, true);
    menuStates.setChecked(ui->actionView_Show_grid, designer->isGridVisible());
    for (QAction* action :
         {ui->actionView_Fit_view, ui->actionView_Zoom_in, ui->actionView_Zoom_out, ui->actionViewSnap_to_grid})
        menuStates.setEnabled(action, true);
    setMenuEnable(ui->menuSheet, true);
    menuStates.setEnabled(ui->actionSceneRotation, false);
    menuStates.setEnabled(ui->actionSceneDimensioning, false);

    // A sheet is unpublished, published or having its publication edited, and the last is looked
    // at only if it is not published. That leaves exactly one of the three actions on: Publish,
    // Edit or Update.
    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    const bool published = sheet && sheet->isPublished();
    const bool editingPublication = sheet && !published && sheet->isEditionPublicationMode();
    menuStates.setEnabled(ui->actionSheetPublish, !published && !editingPublication);
    menuStates.setEnabled(ui->actionSheetEditPublication, published);
    menuStates.setEnabled(ui->actionSheetUpdatePublication, editingPublication);
    return true;
}

// Tables and valuations have no objects to select, so no tree is read; the method removes what
// phase 1 had offered. Refresh is for the valuation alone.
void MainFrame::updateMenuForTableOrValuation(Designer::DesignerType type)
{
    for (QAction* action :
         {ui->actionProject_Rename, ui->actionProject_Open_composition, ui->actionProject_new_electric_element,
          ui->actionProject_New_composition, ui->actionProjectShow_all_compositions, ui->actionProjectHide_fronts})
        menuStates.setEnabled(action, false);
    menuStates.setEnabled(ui->actionProject_Refresh, type == Designer::DESIGNER_PRICE);
}

// Follows the electric designer for the arranging and view actions, but the selection comes from
// the tree of the complex scheme and serves a single menu.
void MainFrame::updateMenuForComplex()
{
    enableFlatArrangingAndScene();
    menuStates.setEnabled(ui->menuView, true);
    for (QAction* action : {ui->actionView_Fit_view, ui->actionView_Zoom_in, ui->actionView_Zoom_out,
                            ui->actionView_Show_grid, ui->actionViewSnap_to_grid})
        menuStates.setEnabled(action, true);
    setMenuEnable(ui->menuElectric_scheme, true);

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectComplexSchemeTree);
    if (!selected.isEmpty())
        menuStates.setEnabled(ui->actionPaste, Clipboard::canPaste(selected.first(), Designer::DESIGNER_COMPLEX));
    // Starts false for an empty selection, so that having nothing selected does not count as
    // having nothing but complex elements. One item of another kind is enough to keep the menu
    // off.
    bool allComplexElements = !selected.isEmpty();
    for (const QTreeWidgetItem* item : selected)
        allComplexElements = allComplexElements && item->type() == ITEM_COMPLEX_ELEMENT;
    if (allComplexElements)
        setMenuEnable(ui->menuSwitchgearScheme, true);
}

// The end state when there is no designer to ask. It needs neither a project nor a tab, which is
// why updateMenu can fall back on it before it reads the designer.
void MainFrame::updateMenuForNullProject()
{
    setMenuEnable(ui->menuProject, false);
    setMenuEnable(ui->menuOperations, false);
    setMenuEnable(ui->menuView, false);
    // The panels stay on without the parent walk of setMenuEnable: enabling a menu enables its entry in
    // the View menu, and the walk would then switch the View menu back on.
    setMenuChildrenEnable(ui->menuViewToolboxes, true);
    // Other tabs may still be open, and with more than one of them the user can step to a project
    // that has a designer.
    if (ui->mainTabs->count() > 1) {
        menuStates.setEnabled(ui->actionViewNext_project, true);
        menuStates.setEnabled(ui->actionViewPrevious_project, true);
    }
    menuStates.setEnabled(ui->actionSample_solutions, true);
}

// Turns the one blockade value into three independent check marks. updateMenuFor3D reads them
// back, so they have to be set for the current designer first.
void MainFrame::setCheckedBlockAction(Designer::TranslationBlockade blockade)
{
    const int value = blockade;
    // The range test relies on BLOCKADE_X being the lowest value of the enumeration and
    // BLOCKADE_NONE the highest. It stands before the first mark is written, so a bad value does
    // not leave the three half updated. A new value has to lie between the two and be added to the
    // tests below.
    if (value < Designer::BLOCKADE_X || value > Designer::BLOCKADE_NONE)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Not immplemented for TranslationBlockade type: %1").arg(value));
    // An axis is marked if its letter occurs in the value: BLOCKADE_XZ gives x and z but not y,
    // and BLOCKADE_NONE matches none of the three tests and clears them all.
    const bool x =
        blockade == Designer::BLOCKADE_X || blockade == Designer::BLOCKADE_XY || blockade == Designer::BLOCKADE_XZ;
    const bool y =
        blockade == Designer::BLOCKADE_Y || blockade == Designer::BLOCKADE_XY || blockade == Designer::BLOCKADE_YZ;
    const bool z =
        blockade == Designer::BLOCKADE_Z || blockade == Designer::BLOCKADE_XZ || blockade == Designer::BLOCKADE_YZ;
    menuStates.setChecked(ui->actionSceneBlockX, x);
    menuStates.setChecked(ui->actionSceneBlockY, y);
    menuStates.setChecked(ui->actionSceneBlockZ, z);
}

// Relies on sender(), which names the triggering action only while the slot runs through a signal.
// A direct call has no sender and ends in the log message.
void MainFrame::slotMenuClick()
{
    auto* entry = qobject_cast<QAction*>(sender());
    if (!entry) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Sender is NULL"));
        return;
    }
    // Opens the submenu of the action at the mouse pointer and waits there until it is closed. An
    // action without a submenu does nothing.
    if (QMenu* menu = entry->menu())
        menu->exec(QCursor::pos());
}

// Switching off hides the 3D designer, drops the library models and empties the 3D context;
// switching on has the compositions loaded again. Both ways end by storing the new state and
// rebuilding the project tree.
void MainFrame::workWith3dViewChanged(bool checked)
{
    ProjectGUI* tab = getCurrentPGUI();
    const auto project = std::dynamic_pointer_cast<SwitchboardProject>(tab ? tab->getProject() : ProjectPtr());
    // Without a tab the project is empty, so the tab needs no further check below this line. A
    // value equal to the project's state is ignored, so setting the check mark from the project in
    // updateMenu cannot start a switch.
    if (!project || !project->isSwitchboard() || project->isModelview3dVisible() == checked)
        return;

    if (!checked) {
        tab->setDesigner3DVisible(false);
        for (const CompositionPtr& composition : project->getAllCompositions()) {
            // Compositions that are not from a library keep their models; only those of library
            // compositions are dropped.
            if (!composition || !composition->isFromLibrary())
                continue;
            // A copy: removing a model changes the composition's own list.
            const QList<std::shared_ptr<Model>> models = composition->getModels();
            for (const std::shared_ptr<Model>& model : models)
                composition->removeModel(model, false);
        }
        // Context and mutex have to be fetched before the project is detached, as the next call
        // replaces both. The handle shares ownership, so the context lives at least until the end
        // of this block.
        const opencascade::handle<AIS_InteractiveContext> context = project->getContext();
        QMutex* contextMutex = project->getContextMutex();
        // The project lets go of the context before it is emptied, so it no longer refers to a
        // context whose objects are being removed.
        project->setContext(opencascade::handle<AIS_InteractiveContext>(), nullptr);
        if (!context.IsNull()) {
            // No local contexts here: what is displayed goes, without a redraw.
            QMutexLocker lock(contextMutex);
            context->RemoveAll(false);
        }
    } else if (compositionLoadingManager) {
        // Loading goes through the manager with the tab's first designer as the target. Without a
        // manager nothing is loaded, yet the new state is still stored below.
        compositionLoadingManager->loadComposition(project->getCompositions(true), project, tab->getDesigner(0),
                                                   LOAD_MODELS_3D, true, QPoint(0, 0));
    }
    // Stored after the work above, so the project reports the old state while the switch is under
    // way. The tree is refreshed last and thus sees the new one.
    project->setModelview3dVisible(checked);
    refreshProjectTree();
}
