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
    if (!item)
        return {};
    const QVariant data = item->data(0, item->type());
    if (data.userType() != qMetaTypeId<std::shared_ptr<T>>())
        return {};
    return data.value<std::shared_ptr<T>>();
}

QList<QTreeWidgetItem*> selectedItemsOf(const TreeWidget* tree)
{
    return tree ? tree->selectedItems() : QList<QTreeWidgetItem*>();
}

/// Whether an ancestor item of any of the items stands for a composition group from the private library.
bool insidePrivateGroup(const QList<QTreeWidgetItem*>& items)
{
    for (const QTreeWidgetItem* item : items) {
        for (const QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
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
    const CompositionPtr composition = element ? element->getParentComposition() : CompositionPtr();
    if (composition && composition->isFromLibrary())
        return composition->getTopLibraryParent();
    return composition;
}

void appendOnce(QList<CompositionPtr>& list, const CompositionPtr& composition)
{
    if (composition && !list.contains(composition))
        list.append(composition);
}

/// The designer the data names, read without touching it: the entry of a closed designer may name a
/// freed object, and the toolkit's cast to a QObject type would read it. Only for comparing.
Designer* designerNamedBy(const QVariant& data)
{
    if (data.userType() != qMetaTypeId<Designer*>())
        return nullptr;
    return *static_cast<Designer* const*>(data.constData());
}

/// The element is hidden by the user (a grouped element is not counted as hidden).
bool isHiddenElement(const std::shared_ptr<ElectricElement>& element)
{
    return element && !element->QGraphicsItem::isVisible();
}

} // namespace

void MainFrame::updateMenu()
{
    // Sheet edit mode leaves these as they were; phase 1 would switch the view actions off.
    QList<QPair<QAction*, bool>> keptInSheetEdit;
    for (QAction* action : {ui->actionCopy, ui->actionCut, ui->actionView_Fit_view, ui->actionView_Zoom_in,
                            ui->actionView_Zoom_out, ui->actionView_Show_grid, ui->actionViewSnap_to_grid})
        keptInSheetEdit.append({action, action->isEnabled()});
    const bool viewMenuWasEnabled = ui->menuView->isEnabled();

    // Phase 1: what every call sets.
    ui->actionRemove->setEnabled(true);
    setMenuEnable(ui->menuProject, true);
    ui->actionProjectHide_fronts->setEnabled(false);
    ui->actionProjectShow_all_compositions->setEnabled(false);
    setMenuEnable(ui->menuOperations, false);
    setMenuEnable(ui->menuView, false);
    setMenuEnable(ui->menuViewToolboxes, true);
    setMenuEnable(ui->menuScene, false);
    setMenuEnable(ui->menuZoom, false);
    ui->actionPaste->setEnabled(false);

    const ProjectPtr current = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!current || ui->mainTabs->count() == 0) {
        setMenuEnable(ui->menuProject, false);
        ui->actionImport->setVisible(false);
    } else {
        setMenuEnable(ui->menuArrange, false);
        setMenuEnable(ui->menuAlign_to_element, false);
        setMenuEnable(ui->menuAlign, false);
        for (QAction* action : {ui->actionViewNext_designer, ui->actionViewPrevious_designer,
                                ui->actionViewNext_project, ui->actionViewPrevious_project})
            action->setEnabled(true);
        const bool complex = current->isComplex();
        ui->menuComplexProjectAdd_scheme_from_project->menuAction()->setVisible(complex);
        for (QAction* action : {ui->actionProject_Add_new_electric_sheme, ui->actionProject_New_composition,
                                ui->actionProject_Open_composition, ui->actionProject_Find_similar,
                                ui->actionProject_new_electric_element})
            action->setVisible(!complex);
        // File > Import reads into a switchboard's 3D view or an element's symbol: shown while one is open.
        ui->actionImport->setVisible(!complex);
        // The BRUX edition keeps these hidden: it offers no valuation, no CSV export and no wizard.
        if (!System::isBruxProvider()) {
            ui->actionProjectExportToCsv->setVisible(!complex);
            ui->actionProject_Add_new_valuation->setVisible(!complex);
            ui->actionCabinet_selection_wizard->setVisible(!complex);
        }
    }

    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!designer) {
        // The callers ask for the no-project state here; a stray call must not read a missing designer.
        updateMenuForNullProject();
        return;
    }
    setCheckedBlockAction(designer->getTranslationBlockade());
    for (QAction* action :
         {ui->actionAlign_depth, ui->actionAlign_front, ui->actionAlign_back, ui->actionArrange_along_Z_center,
          ui->actionArrange_along_Z_front, ui->actionArrange_along_Z_back, ui->actionArrange_along_Z_equal_interspace})
        action->setVisible(false);
    const ProjectPtr designerProject = designer->getProject();
    ui->actionCreate_Recipe->setEnabled(designerProject && designerProject->hasPublishedSheet(nullptr));
    ui->actionCabinet_selection_wizard->setEnabled(false);

    // Phase 2: by the type of the current designer.
    switch (tab->getCurrentTab()) {
    case Designer::DESIGNER_3D:
        updateMenuFor3D(designer, tab);
        break;
    case Designer::DESIGNER_ELECTRIC:
        updateMenuForElectric(designer);
        break;
    case Designer::DESIGNER_SHEET:
        if (!updateMenuForSheet(designer)) {
            for (const auto& kept : qAsConst(keptInSheetEdit))
                kept.first->setEnabled(kept.second);
            ui->menuView->setEnabled(viewMenuWasEnabled);
        }
        break;
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
        updateMenuForTableOrValuation(Designer::DesignerType(tab->getCurrentTab()));
        break;
    case Designer::DESIGNER_COMPLEX:
        updateMenuForComplex();
        break;
    default:
        break;
    }

    // Phase 3: every designer type.
    const bool severalTabs = ui->mainTabs->count() >= 2;
    ui->actionViewNext_project->setEnabled(severalTabs);
    ui->actionViewPrevious_project->setEnabled(severalTabs);

    if (ModelPermanent* panel = dialogManager ? dialogManager->getModelPermanent() : nullptr) {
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
                button.first->setEnabled(button.second->isEnabled());
    }

    const ProjectPtr tabProject = tab->getProject();
    const auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(tabProject);
    if (!switchboard || switchboard->isEmpty() || !switchboard->isSwitchboard()) {
        ui->actionWork_with_modelview_3D->setEnabled(false);
    } else {
        ui->actionWork_with_modelview_3D->setEnabled(true);
        ui->actionWork_with_modelview_3D->setChecked(switchboard->isModelview3dVisible());
    }
}

void MainFrame::updateMenuFor3D(Designer* designer, ProjectGUI* tab)
{
    setMenuEnable(ui->menuScene_element, false);
    setMenuEnable(ui->menuScene, true);
    ui->actionCabinet_selection_wizard->setEnabled(true);
    const bool anyAxisBlocked =
        ui->actionSceneBlockX->isChecked() || ui->actionSceneBlockY->isChecked() || ui->actionSceneBlockZ->isChecked();
    ui->actionSceneDisable_bonds_snapping->setChecked(!designer->isSnappingEnabled());
    ui->actionSceneDisable_bonds_snapping->setEnabled(!anyAxisBlocked);
    ui->actionSceneDimensioning->setChecked(designer->getSelectionMode() == dimensioningSelectionMode);
    setMenuEnable(ui->menuArrange, true);
    setMenuEnable(ui->menuAlign_to_element, true);
    setMenuEnable(ui->menuAlign, true);
    for (QAction* entry : ui->menuCompositionFind_in_electric_scheme->actions()) {
        Designer* scheme = designerNamedBy(entry->data());
        entry->setVisible(scheme && tab->hasDesigner(scheme));
    }
    for (QAction* action :
         {ui->actionAlign_depth, ui->actionAlign_front, ui->actionAlign_back, ui->actionArrange_along_Z_center,
          ui->actionArrange_along_Z_front, ui->actionArrange_along_Z_back, ui->actionArrange_along_Z_equal_interspace})
        action->setVisible(true);
    ui->actionProjectHide_fronts->setEnabled(true);
    // Undo and redo turn the fronts too: the check shows the project's state.
    if (const ProjectPtr shown = designer->getProject())
        ui->actionProjectHide_fronts->setChecked(shown->isFrontElementsHide());
    ui->actionProjectShow_all_compositions->setEnabled(true);
    for (QAction* action : {ui->actionArrangeBring_to_front, ui->actionArrangeSend_to_back, ui->actionArrangeLock,
                            ui->actionArrangeUnlock, ui->actionArrangeGroup, ui->actionArrangeUngroup})
        action->setEnabled(false);
    setMenuEnable(ui->menuView, true);
    ui->actionViewSnap_to_grid->setEnabled(false);
    setMenuEnable(ui->menuModel, false);
    setMenuEnable(ui->menuDraw, true);
    setMenuEnable(ui->menuOperation, false);
    for (QAction* action : {ui->actionRectangle, ui->actionCircle, ui->actionSegment, ui->actionArc, ui->actionEllipse,
                            ui->actionCurve}) {
        action->setEnabled(false);
        action->setCheckable(true);
    }
    ui->actionView_Show_grid->setChecked(designer->isGridVisible());

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectModelTree);
    ui->actionPaste->setEnabled(!selected.isEmpty() && Clipboard::canPaste(selected.first(), Designer::DESIGNER_3D));
    const bool copyAndCut = Clipboard::canCopyAndCut(selected);
    ui->actionCopy->setEnabled(copyAndCut);
    ui->actionCut->setEnabled(copyAndCut);

    QList<QTreeWidgetItem*> compositionItems;
    QList<CompositionPtr> compositions;
    QList<CompositionGroupPtr> groups;
    int figures = 0;
    bool anyGroupFromPrivateLib = false;
    for (QTreeWidgetItem* item : selected) {
        switch (item->type()) {
        case ITEM_COMPOSITION: {
            const CompositionPtr composition = objectOf<Composition>(item);
            if (!composition || composition->isGrouped())
                break;
            compositionItems.append(item);
            compositions.append(composition);
            setMenuEnable(ui->menuComposition, true);
            ui->actionCompositionTransparency->setEnabled(true);
            ui->actionCompositionHide->setEnabled(true);
            ui->actionCompositionTransparency->setChecked(composition->isTransparencyOn());
            ui->actionCompositionHide->setChecked(!composition->isVisible());
            break;
        }
        case ITEM_MODEL:
            setMenuEnable(ui->menuOperation, true);
            ui->actionModelApply_operations->setEnabled(true);
            ui->actionModelProperties->setEnabled(true);
            break;
        case ITEM_FIGURE:
            ++figures;
            setMenuEnable(ui->menuOperation, true);
            break;
        case ITEM_COMPOSITION_GROUP: {
            const CompositionGroupPtr group = objectOf<CompositionGroup>(item);
            if (!group)
                break;
            ui->menuScene_element->setEnabled(true);
            groups.append(group);
            ui->actionCompositionTransparency->setEnabled(true);
            ui->actionCompositionHide->setEnabled(true);
            ui->actionCompositionTransparency->setChecked(group->isTransparencyOn());
            ui->actionCompositionHide->setChecked(!group->isVisible());
            anyGroupFromPrivateLib = anyGroupFromPrivateLib || group->isFromPrivateLib();
            break;
        }
        default:
            break;
        }
    }
    const bool inPrivateGroup = insidePrivateGroup(selected);
    if (assistantWidget)
        assistantWidget->setCurrent(compositions, false);

    if (compositions.size() < 2 || inPrivateGroup) {
        const bool single = compositions.size() == 1 && !inPrivateGroup;
        if (!single)
            ui->menuCompositionExchange->setEnabled(
                exchangeCompositions && exchangeCompositions->isExchange(designer, QList<CompositionPtr>()));
        if (single) {
            const CompositionPtr c = compositions.first();
            QTreeWidgetItem* item = compositionItems.first();
            QToolButton* unmergeButton = dialogManager && dialogManager->getModelPermanent()
                                             ? dialogManager->getModelPermanent()->getTBUnmerge()
                                             : nullptr;
            if (c->isFromZokOrPrivLibrary()) {
                setMenuEnable(ui->menuCompositionAdvanced, false);
                setMenuEnable(ui->menuCreate, false);
                ui->menuCompositionAdvanced->setEnabled(true);
                ui->actionCompositionPull_out_from_the_library->setEnabled(true);
                if (c->isFromLibrary())
                    ui->actionCompositionUpdate_to_latest_version->setEnabled(true);
                ui->actionCompositionPaste_into_composition->setEnabled(false);
                if (unmergeButton)
                    unmergeButton->hide();
            } else {
                setMenuEnable(ui->menuCompositionAdvanced, true);
                setMenuEnable(ui->menuCreate, true);
                ui->actionCompositionPull_out_from_the_library->setEnabled(false);
                if (c->isFromLibrary())
                    ui->actionCompositionUpdate_to_latest_version->setEnabled(false);
                ui->actionCompositionPaste_into_composition->setEnabled(ui->actionPaste->isEnabled());
                if (unmergeButton)
                    unmergeButton->show();
            }
            ui->actionComposition_Merge->setEnabled(false);
            ui->actionComposition_Unmerge->setEnabled(c->getCompositionsCount() > 0 && item->parent() &&
                                                      item->parent()->type() == ITEM_PROJECT);
            const bool resizable =
                c->isXmutable() || c->isYmutable() || c->isZmutable() || c->getType() == Composition::CT_BOX;
            ui->actionCompositionResizing->setEnabled(resizable);
            ui->actionCompositionSet_resizing_zones->setEnabled(resizable);
            ui->actionComposition_Electric_representation->setEnabled(!c->hasElectricSymbol(true) &&
                                                                      !c->hasElectricSymbol(false));
            ui->actionComposition_New_model->setEnabled(c->getType() != Composition::CT_BOX);

            const CompositionPtr parent = c->getParentComposition();
            if (parent && !parent->isFromZokOrPrivLibrary()) {
                ui->menuCompositionExchange->setEnabled(exchangeCompositions &&
                                                        exchangeCompositions->isExchange(designer, compositions));
                ui->actionComposition_Set_as_base->setEnabled(true);
                ui->actionComposition_Set_as_base->setChecked(c->isBase());
                setMenuEnable(ui->menuCompositionOperations, false);
            } else if (parent) {
                ui->actionRemove->setEnabled(false);
                ui->actionCompositionPull_out_from_the_library->setEnabled(false);
                ui->menuCompositionExchange->setEnabled(false);
                setMenuEnable(ui->menuCompositionOperations, false);
                ui->actionComposition_Set_as_base->setEnabled(false);
            } else {
                ui->menuCompositionExchange->setEnabled(exchangeCompositions &&
                                                        exchangeCompositions->isExchange(designer, compositions));
                ui->actionComposition_Set_as_base->setEnabled(false);
            }
        }
    } else {
        setMenuEnable(ui->menuCompositionAdvanced, false);
        ui->menuCompositionAdvanced->setEnabled(true);
        ui->actionCompositionUpdate_to_latest_version->setEnabled(true);
        ui->actionCompositionShow_composition->setEnabled(false);

        QTreeWidgetItem* parentItem = compositionItems.first()->parent();
        bool sameParent = true;
        for (const QTreeWidgetItem* item : qAsConst(compositionItems))
            sameParent = sameParent && item->parent() == parentItem;
        if (sameParent) {
            ui->actionComposition_Merge->setEnabled(true);
            const CompositionPtr parentComposition =
                parentItem && parentItem->type() == ITEM_COMPOSITION ? objectOf<Composition>(parentItem) : nullptr;
            if (parentComposition && parentComposition->isFromZokOrPrivLibrary()) {
                ui->menuCompositionExchange->setEnabled(
                    exchangeCompositions && exchangeCompositions->isExchange(designer, QList<CompositionPtr>()));
                ui->actionComposition_Unmerge->setEnabled(false);
                ui->actionComposition_Merge->setEnabled(false);
                ui->actionRemove->setEnabled(false);
            } else if (parentComposition) {
                ui->menuCompositionExchange->setEnabled(exchangeCompositions &&
                                                        exchangeCompositions->isExchange(designer, compositions));
            } else {
                ui->menuCompositionExchange->setEnabled(exchangeCompositions &&
                                                        exchangeCompositions->isExchange(designer, compositions));
                ui->actionComposition_Unmerge->setEnabled(false);
                setMenuEnable(ui->menuCompositionOperations, false);
            }
        } else {
            ui->menuCompositionExchange->setEnabled(
                exchangeCompositions && exchangeCompositions->isExchange(designer, QList<CompositionPtr>()));
            ui->actionRemove->setEnabled(false);
            ui->actionComposition_Unmerge->setEnabled(false);
            setMenuEnable(ui->menuCompositionOperations, false);
        }
        ui->actionCompositionPaste_into_composition->setEnabled(false);
        setMenuEnable(ui->menuCreate, false);
        setMenuEnable(ui->menuCompositionOperations, false);
        ui->actionCompositionResizing->setEnabled(false);
        ui->actionCompositionSet_resizing_zones->setEnabled(false);
    }

    if (compositions.size() + groups.size() > 1) {
        ui->menuScene_element->setEnabled(true);
        ui->actionArrangeGroup->setEnabled(true);
    }
    if (groups.isEmpty()) {
        ui->actionCompositionGroupAdd_to_private_library->setEnabled(false);
        ui->actionCompositionGroupPull_out_from_library->setEnabled(false);
    } else {
        setMenuEnable(ui->menuCompositionGroup, true);
        ui->actionArrangeUngroup->setEnabled(!anyGroupFromPrivateLib && !inPrivateGroup);
        if (groups.size() == 1) {
            const bool fromPrivate = groups.first()->isFromPrivateLib();
            ui->actionCompositionGroupAdd_to_private_library->setEnabled(!fromPrivate);
            ui->actionCompositionGroupPull_out_from_library->setEnabled(fromPrivate && !inPrivateGroup);
        } else {
            ui->actionCompositionGroupAdd_to_private_library->setEnabled(false);
            ui->actionCompositionGroupPull_out_from_library->setEnabled(false);
        }
    }

    QList<CompositionPtr> shown;
    for (const CompositionPtr& composition : qAsConst(compositions))
        appendOnce(shown, composition);
    if (groups.size() == 1 && !groups.first()->isFromPrivateLib() && inPrivateGroup && compositions.isEmpty()) {
        const CompositionGroupPtr group = groups.first();
        bool privateSubGroup = false;
        for (const CompositionGroupPtr& sub : group->getAllGroups())
            privateSubGroup = privateSubGroup || (sub && sub->isFromPrivateLib());
        const QList<CompositionPtr> members = group->getAllCompositions();
        bool oneIdentity = !members.isEmpty();
        for (const CompositionPtr& member : members)
            oneIdentity = oneIdentity && member && member->getCUID() == members.first()->getCUID();
        if (!privateSubGroup && oneIdentity) {
            const bool exchangeEnabled = ui->menuCompositionExchange->isEnabled();
            if (exchangeCompositions)
                exchangeCompositions->isExchange(designer, members);
            ui->menuCompositionExchange->setEnabled(exchangeEnabled);
            shown.clear();
            for (const CompositionPtr& member : members)
                appendOnce(shown, member);
        }
    }
    if (!compositions.isEmpty() && !inPrivateGroup) {
        bool allBlocked = true;
        bool anyFromLibrary = false;
        for (const CompositionPtr& composition : qAsConst(compositions)) {
            allBlocked = allBlocked && composition->getTransformationsBlocked();
            anyFromLibrary = anyFromLibrary || composition->isFromLibrary();
        }
        ui->actionReset_and_block_transformations->setEnabled(true);
        ui->actionReset_and_block_transformations->setChecked(allBlocked);
        ui->actionApply_current_transformations_permanently->setEnabled(!anyFromLibrary);
    }
    if (figures > 2) {
        ui->actionIntersect->setEnabled(false);
        ui->actionSubtract->setEnabled(false);
        ui->actionUnion->setEnabled(false);
    }
    if (dialogManager && dialogManager->getCurrentTBWidget()) {
        setMenuEnable(ui->menuScene, false);
        ui->actionComposition_Unmerge->setEnabled(false);
        ui->actionComposition_Merge->setEnabled(false);
    }
    ui->menuDraw->setEnabled(true);
    ui->menuOperation->setEnabled(true);
    ui->actionModelApply_operations->setEnabled(true);

    // The model panel shows the selection together with the rest of every electric group it touches.
    const ProjectPtr project = designer->getProject();
    const ElectricSchemePtr scheme =
        project && !project->getElectricSchemes()->isEmpty() ? project->getElectricSchemes()->first() : nullptr;
    if (scheme) {
        const QList<CompositionPtr> selectedShown = shown;
        for (const CompositionPtr& composition : selectedShown) {
            const std::shared_ptr<ElectricElement> element = scheme->getElectricElement(composition);
            if (!element || !element->isGrouped())
                continue;
            const std::shared_ptr<ElectricGroup> group = scheme->findElectricGroup(element);
            if (!group)
                continue;
            for (const std::shared_ptr<ElectricElement>& member : group->getElectricElements())
                appendOnce(shown, relatedComposition(member));
        }
    }
    if (ModelPermanent* panel = dialogManager ? dialogManager->getModelPermanent() : nullptr) {
        panel->setCompositionSelectionCount(shown.size());
        panel->updateProperties(ui->menuCompositionExchange, designer, shown);
    }

    if (inPrivateGroup) {
        ui->actionPaste->setEnabled(false);
        ui->actionCut->setEnabled(false);
        ui->actionRemove->setEnabled(false);
        setMenuEnable(ui->menuArrange, false);
        setMenuEnable(ui->menuAlign_to_element, false);
        setMenuEnable(ui->menuAlign, false);
    }
}

void MainFrame::enableFlatArrangingAndScene()
{
    setMenuEnable(ui->menuArrange, true);
    setMenuEnable(ui->menuAlign, true);
    setMenuEnable(ui->menuAlign_to_element, true);
    ui->actionAlign_to_back_element->setEnabled(false);
    ui->actionAlign_to_front_element->setEnabled(false);
    setMenuEnable(ui->menuScene, true);
    for (QAction* action : {ui->actionSceneBlockZ, ui->actionSceneDimensioning, ui->actionSceneDisable_bonds_snapping,
                            ui->actionSceneObjectTranslate, ui->actionSceneRotation, ui->actionSceneTranslate})
        action->setEnabled(false);
}

void MainFrame::updateMenuForElectric(Designer* designer)
{
    enableFlatArrangingAndScene();
    for (QAction* action :
         {ui->actionArrangeBring_to_front, ui->actionArrangeSend_to_back, ui->actionArrangeLock,
          ui->actionArrangeUnlock, ui->actionArrangeGroup, ui->actionArrangeUngroup,
          ui->actionElectricElementGroup_electric_elements, ui->actionElectricGroupUngroup_electric_elements})
        action->setEnabled(false);
    ui->menuView->setEnabled(true);
    for (QAction* action : {ui->actionView_Fit_view, ui->actionView_Zoom_in, ui->actionView_Zoom_out,
                            ui->actionView_Show_grid, ui->actionViewSnap_to_grid})
        action->setEnabled(true);
    setMenuEnable(ui->menuElectric_scheme, true);
    setMenuEnable(ui->menuDraw, false);

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectElectricTree);
    if (!selected.isEmpty())
        ui->actionPaste->setEnabled(Clipboard::canPaste(selected.first(), Designer::DESIGNER_ELECTRIC));
    const bool copyAndCut = Clipboard::canCopyAndCut(selected);
    ui->actionCopy->setEnabled(copyAndCut);
    ui->actionCut->setEnabled(copyAndCut);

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
            ui->actionComposition_New_model->setEnabled(false);
            ui->actionCompositionTransparency->setEnabled(true);
            ui->actionCompositionHide->setEnabled(true);
            break;
        case ITEM_ELECTRIC_ELEMENT: {
            const auto element = objectOf<ElectricElement>(item);
            if (!element)
                break;
            elements.append(element);
            const CompositionPtr composition = element->getParentComposition();
            // An element whose composition is gone still counts; its entry is dropped below.
            related.append(composition ? composition->getTopLibraryParent() : CompositionPtr());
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
        if (wires.size() >= 2)
            ui->actionElectricWireEdit->setEnabled(false);
        ui->actionElectricWireDisplay_name->setChecked(wires.first()->getDrawName());
    }
    if (nodes.size() == 1 && nodes.first()->isElementChild())
        setMenuEnable(ui->menuElectric_element_node, true);
    if (grouped)
        related.clear();
    else
        related.removeAll(CompositionPtr());

    if (!elements.isEmpty()) {
        ui->menuElectricElement->setEnabled(true);
        ui->actionElectricElementHide_electric_element->setEnabled(true);
        ui->actionElectricElementHide_electric_element->setChecked(isHiddenElement(elements.first()));
        ui->actionElectricElementUse_in_new_electrical_designer->setEnabled(true);
    }
    if (groups.size() == 1)
        ui->actionElectricElementMirror->setEnabled(true);
    if (elements.size() == 1) {
        const std::shared_ptr<ElectricElement> element = elements.first();
        setMenuEnable(ui->menuElectricElement, true);
        ui->menuDraw->setEnabled(true);
        for (QAction* action : {ui->actionSegment, ui->actionCircle, ui->actionRectangle, ui->actionArc}) {
            action->setEnabled(true);
            action->setCheckable(false);
        }
        ui->actionRemove->setEnabled(true);
        const CompositionPtr composition = element->getParentComposition();
        if (!composition) {
            // Its composition is gone: not user-made, so nothing to edit, and nothing left to pull out
            // of the library or update either (the project tree shows it the same way).
            setMenuEnable(ui->menuElectricElementAdvanced, false);
            setMenuEnable(ui->menuDraw, false);
            ui->actionCompositionPull_out_from_the_library->setEnabled(false);
            ui->actionCompositionUpdate_to_latest_version->setEnabled(false);
            ui->actionElectricElement_Apply_rotation_permanent->setEnabled(false);
        } else if (composition->isFromZokOrPrivLibrary()) {
            setMenuEnable(ui->menuElectricElementAdvanced, false);
            ui->actionCompositionPull_out_from_the_library->setEnabled(true);
            if (composition->isFromLibrary())
                ui->actionCompositionUpdate_to_latest_version->setEnabled(true);
            ui->menuElectricElementAdvanced->setEnabled(true);
            setMenuEnable(ui->menuDraw, false);
            ui->actionElectricElement_Apply_rotation_permanent->setEnabled(false);
        } else {
            setMenuEnable(ui->menuElectricElementAdvanced, true);
            ui->actionCompositionPull_out_from_the_library->setEnabled(false);
            ui->actionCompositionUpdate_to_latest_version->setEnabled(false);
            ui->actionElectricElement_Apply_rotation_permanent->setEnabled(false);
            ui->actionElectricElementAssign_the_symbol_from_the_library->setEnabled(true);
            const auto symbol = element->getElectricSymbol();
            if (symbol && symbol->isFromLibrary()) {
                setMenuEnable(ui->menuDraw, false);
                ui->actionElectricElementPull_symbol_from_library->setEnabled(true);
                ui->actionElectricElementNodeEdit->setEnabled(false);
                ui->actionElectricElement_Add_label->setEnabled(false);
                ui->actionElectricElement_Add_node->setEnabled(false);
            } else {
                ui->actionElectricElementPull_symbol_from_library->setEnabled(false);
            }
        }
        setMenuEnable(ui->menuCompositionExchange,
                      exchangeCompositions && exchangeCompositions->isExchange(designer, related));
        ui->actionElectricElementGroup_electric_elements->setEnabled(false);
    } else if (elements.size() >= 2) {
        setMenuEnable(ui->menuCompositionExchange,
                      exchangeCompositions && exchangeCompositions->isExchange(designer, related));
        ui->menuElectricElementAdvanced->setEnabled(true);
        ui->actionCompositionUpdate_to_latest_version->setEnabled(true);
        ui->actionElectricElementSet_custom_font->setEnabled(true);
        ui->actionElectricElementGroup_electric_elements->setEnabled(libraryManager &&
                                                                     libraryManager->hasSameCategory(elements));
        ui->menuElectricElementOperations->setEnabled(true);
        ui->actionElectricElement_Rotate_left->setEnabled(true);
        ui->actionElectricElement_Rotate_right->setEnabled(true);
        ui->actionRemove->setEnabled(true);
    }

    if (ElectricPermament* panel = dialogManager ? dialogManager->getElectricPermanent() : nullptr) {
        panel->setElectricElementCount(elements.size());
        panel->updateProperties(ui->menuCompositionExchange, designer, related);
        panel->setEnabledRotate(ui->actionElectricElement_Rotate_left->isEnabled());
    }
}

bool MainFrame::updateMenuForSheet(Designer* designer)
{
    setMenuEnable(ui->menuSheetElement, false);
    setMenuEnable(ui->menuSheetModel_3D_projection, false);
    setMenuEnable(ui->menuZoom, true);
    enableFlatArrangingAndScene();
    setMenuEnable(ui->menuScene_element, false);

    const auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(designer->getProject());
    const bool image3D = switchboard && switchboard->isSwitchboard() && switchboard->isModelview3dVisible();
    ui->actionSheetImage3DModel->setVisible(image3D);
    if (SheetPermament* panel = dialogManager ? dialogManager->getSheetPermanent() : nullptr)
        if (QToolButton* button = panel->getTBImage3DModel())
            button->setVisible(image3D);

    QAction* const arrangeActions[] = {ui->actionArrangeLock, ui->actionArrangeUnlock, ui->actionArrangeBring_to_front,
                                       ui->actionArrangeSend_to_back};
    auto* sheetDesigner = qobject_cast<DesignerSheet*>(designer);
    if (sheetDesigner && sheetDesigner->isInEditMode()) {
        for (QAction* action : arrangeActions)
            action->setEnabled(false);
        return false;
    }
    for (QAction* action : arrangeActions)
        action->setEnabled(true);

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectSheetTree);
    bool anyComponent = false;
    if (selected.size() == 1) {
        QTreeWidgetItem* item = selected.first();
        ui->actionPaste->setEnabled(Clipboard::canPaste(item, Designer::DESIGNER_SHEET));
        const SheetComponentPtr component =
            item->type() == ITEM_SHEET_COMPONENT ? objectOf<SheetComponent>(item) : SheetComponentPtr();
        if (component) {
            anyComponent = true;
            ui->actionArrangeLock->setEnabled(!component->isBlocked());
            ui->actionArrangeUnlock->setEnabled(component->isBlocked());
            setMenuEnable(ui->menuSheetElement, true);
            ui->actionSheetClone_to_new_page_enable->setEnabled(component->isMainComponent());
            ui->actionSheetClone_to_new_page_enable->setChecked(component->isCloned());
            if (!ui->actionSheetImage3DModel->isVisible())
                ui->actionSheetElementEdit->setEnabled(false);
            switch (component->getType()) {
            case SheetComponent::SCT_GROUP_SHEET_TYPE:
                ui->actionArrangeUngroup->setEnabled(true);
                ui->menuScene_element->setEnabled(true);
                break;
            case SheetComponent::SCT_IMAGE_SHEET_TYPE:
            case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
                ui->actionSheetElementEdit->setEnabled(false);
                break;
            case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE: {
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
        ui->menuScene_element->setEnabled(true);
        ui->actionPaste->setEnabled(false);
        SheetComponentPtr first;
        bool allComponents = true;
        bool oneType = true;
        bool anyGroup = false;
        for (QTreeWidgetItem* item : selected) {
            const SheetComponentPtr component =
                item->type() == ITEM_SHEET_COMPONENT ? objectOf<SheetComponent>(item) : SheetComponentPtr();
            if (!component) {
                allComponents = false;
                continue;
            }
            if (!first)
                first = component;
            oneType = oneType && component->getType() == first->getType();
            anyGroup = anyGroup || component->getType() == SheetComponent::SCT_GROUP_SHEET_TYPE;
            ui->actionArrangeLock->setEnabled(!component->isBlocked());
            ui->actionArrangeUnlock->setEnabled(component->isBlocked());
            ui->menuSheetElement->setEnabled(true);
            ui->actionSheetClone_to_new_page_enable->setEnabled(first->isMainComponent());
            ui->actionSheetClone_to_new_page_enable->setChecked(component->isCloned());
        }
        anyComponent = bool(first);
        const int type = first ? first->getType() : SheetComponent::UNDEFINED_TYPE;
        ui->actionSheetElementEdit->setEnabled(
            allComponents && oneType && type != SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE &&
            type != SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE && type != SheetComponent::SCT_IMAGE_SHEET_TYPE);
        ui->actionArrangeGroup->setEnabled(true);
        ui->actionArrangeUngroup->setEnabled(anyGroup);
    }
    if (!anyComponent)
        for (QAction* action : arrangeActions)
            action->setEnabled(false);

    const bool copyAndCut = Clipboard::canCopyAndCut(selected);
    ui->actionCopy->setEnabled(copyAndCut);
    ui->actionCut->setEnabled(copyAndCut);
    ui->actionView_Show_grid->setEnabled(true);
    ui->actionView_Show_grid->setChecked(designer->isGridVisible());
    for (QAction* action :
         {ui->actionView_Fit_view, ui->actionView_Zoom_in, ui->actionView_Zoom_out, ui->actionViewSnap_to_grid})
        action->setEnabled(true);
    setMenuEnable(ui->menuSheet, true);
    ui->actionSceneRotation->setEnabled(false);
    ui->actionSceneDimensioning->setEnabled(false);

    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    const bool published = sheet && sheet->isPublished();
    const bool editingPublication = sheet && !published && sheet->isEditionPublicationMode();
    ui->actionSheetPublish->setEnabled(!published && !editingPublication);
    ui->actionSheetEditPublication->setEnabled(published);
    ui->actionSheetUpdatePublication->setEnabled(editingPublication);
    return true;
}

void MainFrame::updateMenuForTableOrValuation(Designer::DesignerType type)
{
    for (QAction* action :
         {ui->actionProject_Rename, ui->actionProject_Open_composition, ui->actionProject_new_electric_element,
          ui->actionProject_New_composition, ui->actionProjectShow_all_compositions, ui->actionProjectHide_fronts})
        action->setEnabled(false);
    ui->actionProject_Refresh->setEnabled(type == Designer::DESIGNER_PRICE);
}

void MainFrame::updateMenuForComplex()
{
    enableFlatArrangingAndScene();
    ui->menuView->setEnabled(true);
    for (QAction* action : {ui->actionView_Fit_view, ui->actionView_Zoom_in, ui->actionView_Zoom_out,
                            ui->actionView_Show_grid, ui->actionViewSnap_to_grid})
        action->setEnabled(true);
    setMenuEnable(ui->menuElectric_scheme, true);

    const QList<QTreeWidgetItem*> selected = selectedItemsOf(projectComplexSchemeTree);
    if (!selected.isEmpty())
        ui->actionPaste->setEnabled(Clipboard::canPaste(selected.first(), Designer::DESIGNER_COMPLEX));
    bool allComplexElements = !selected.isEmpty();
    for (const QTreeWidgetItem* item : selected)
        allComplexElements = allComplexElements && item->type() == ITEM_COMPLEX_ELEMENT;
    if (allComplexElements)
        setMenuEnable(ui->menuSwitchgearScheme, true);
}

void MainFrame::updateMenuForNullProject()
{
    setMenuEnable(ui->menuProject, false);
    setMenuEnable(ui->menuOperations, false);
    setMenuEnable(ui->menuView, false);
    // The panels stay on without the parent walk of setMenuEnable: enabling a menu enables its entry in
    // the View menu, and the walk would then switch the View menu back on.
    setMenuChildrenEnable(ui->menuViewToolboxes, true);
    if (ui->mainTabs->count() > 1) {
        ui->actionViewNext_project->setEnabled(true);
        ui->actionViewPrevious_project->setEnabled(true);
    }
    ui->actionSample_solutions->setEnabled(true);
}

void MainFrame::setCheckedBlockAction(Designer::TranslationBlockade blockade)
{
    const int value = blockade;
    if (value < Designer::BLOCKADE_X || value > Designer::BLOCKADE_NONE)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Not immplemented for TranslationBlockade type: %1").arg(value));
    const bool x =
        blockade == Designer::BLOCKADE_X || blockade == Designer::BLOCKADE_XY || blockade == Designer::BLOCKADE_XZ;
    const bool y =
        blockade == Designer::BLOCKADE_Y || blockade == Designer::BLOCKADE_XY || blockade == Designer::BLOCKADE_YZ;
    const bool z =
        blockade == Designer::BLOCKADE_Z || blockade == Designer::BLOCKADE_XZ || blockade == Designer::BLOCKADE_YZ;
    ui->actionSceneBlockX->setChecked(x);
    ui->actionSceneBlockY->setChecked(y);
    ui->actionSceneBlockZ->setChecked(z);
}

void MainFrame::slotMenuClick()
{
    auto* entry = qobject_cast<QAction*>(sender());
    if (!entry) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Sender is NULL"));
        return;
    }
    if (QMenu* menu = entry->menu())
        menu->exec(QCursor::pos());
}

void MainFrame::workWith3dViewChanged(bool checked)
{
    ProjectGUI* tab = getCurrentPGUI();
    const auto project = std::dynamic_pointer_cast<SwitchboardProject>(tab ? tab->getProject() : ProjectPtr());
    if (!project || !project->isSwitchboard() || project->isModelview3dVisible() == checked)
        return;

    if (!checked) {
        tab->setDesigner3DVisible(false);
        for (const CompositionPtr& composition : project->getAllCompositions()) {
            if (!composition || !composition->isFromLibrary())
                continue;
            // A copy: removing a model changes the composition's own list.
            const QList<std::shared_ptr<Model>> models = composition->getModels();
            for (const std::shared_ptr<Model>& model : models)
                composition->removeModel(model, false);
        }
        const opencascade::handle<AIS_InteractiveContext> context = project->getContext();
        QMutex* contextMutex = project->getContextMutex();
        project->setContext(opencascade::handle<AIS_InteractiveContext>(), nullptr);
        if (!context.IsNull()) {
            // No local contexts here: what is displayed goes, without a redraw.
            QMutexLocker lock(contextMutex);
            context->RemoveAll(false);
        }
    } else if (compositionLoadingManager) {
        compositionLoadingManager->loadComposition(project->getCompositions(true), project, tab->getDesigner(0),
                                                   LOAD_MODELS_3D, true, QPoint(0, 0));
    }
    project->setModelview3dVisible(checked);
    refreshProjectTree();
}
