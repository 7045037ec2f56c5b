// The main window: electric element actions.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/electricelementedits.h"
#include "command/cmd/designer/designerElectric/electricelementverticalmirror.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/ungroupelectricalelements.h"
#include "command/cmd/rotate.h"
#include "command/commandmanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricelementlabeldraw.h"
#include "gui/toolbox/electric/electricelementnodedraw.h"
#include "gui/toolbox/electric/electricelementslabeledit.h"
#include "gui/toolbox/electric/electricschemeaddlabel.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QPointer>

#include <functional>

namespace {

using ElementPtr = std::shared_ptr<ElectricElement>;

// Text for the log, not for the status messages, which is why it does not go through tr().
const QString noElementForAction = QStringLiteral("Brak elementu elektrycznego do wykonania akcji");

/// Whether the designer's scheme still holds the component, directly or as a member of one of its
/// groups. The tree and the selection may still hold components of a scheme that has been removed.
bool onScheme(Designer* designer, const std::shared_ptr<ElectricComponent>& component)
{
    // Null designers, missing schemes and null components all give false, so callers can pass
    // pointers they have not tested. A true result also proves that the designer is not null.
    std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
    if (!scheme || !component)
        return false;
    if (scheme->containsElectricComponent(component))
        return true;
    // Looks one level deep, into the members of the groups the scheme returns. Members are
    // compared by pointer, so a copy with equal contents does not count as being on the scheme.
    for (const auto& group : scheme->getElectricGroups())
        for (const ElementPtr& member : group->getElectricElements())
            if (member == component)
                return true;
    return false;
}

// Keeps the order of the input and drops null entries along with stale ones, since onScheme() is
// false for both. For example, {a, null, b} with b no longer on the scheme gives {a}. The result
// can be empty although the input was not, so callers test it again.
QList<ElementPtr> onlyOnScheme(Designer* designer, const QList<ElementPtr>& elements)
{
    QList<ElementPtr> kept;
    for (const ElementPtr& element : elements)
        if (onScheme(designer, element))
            kept.append(element);
    return kept;
}

/// An information line of the status messages.
void showInfo(StatusTip* tip, const QString& text)
{
    if (tip)
        tip->showMessageInfo(text, QString(), QString());
}

/// An information line naming the action that found nothing to work on.
void showInfo(StatusTip* tip, const QAction* action, const QString& text)
{
    // The two-argument form of arg() replaces both markers in one pass, so a percent sequence
    // inside the action's text is not taken for a marker.
    showInfo(tip, QStringLiteral("%1: %2").arg(action->text(), text));
}

/// Marks the designer's project changed for scheme edits made without a command.
} // namespace

void MainFrame::rotateElectricElements(float angle)
{
    Designer* designer = getCurrentDesigner();
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    std::shared_ptr<SelectionManager> selector = project ? project->selector() : nullptr;
    // A missing designer, project or selector all end up as a null selector, so this one test
    // covers the three cases.
    if (!selector)
        return;
    QList<std::shared_ptr<ElectricComponent>> turned;
    for (const auto& component : *selector->getSelectedElectricComponents()) {
        if (!component)
            continue;
        const qint32 type = component->getType();
        // Elements, groups and complex elements are turned; selected components of other types are
        // left out of the command. The scheme test drops components that are still selected
        // although their scheme no longer holds them.
        if ((type == ElectricComponent::ELECTRIC_ELEMENT_TYPE || type == ElectricComponent::ELECTRIC_GROUP_TYPE ||
             type == ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE) &&
            onScheme(designer, component))
            turned.append(component);
    }
    // All components go into one command, so the rotation is one step in the command manager
    // however many are selected. An empty list issues no command.
    if (!turned.isEmpty())
        commandManager->execute(std::make_shared<cmd::Rotate>(turned, angle, designer, true));
}

// Chooses among three editors, in this order: the label of a group selected in the electric tree,
// a label standing below an element, and a free label of the scheme. The first case that matches
// ends the slot.
void MainFrame::slotEditElectricLabel()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    // The dialog manager is dereferenced in each branch below, so the slot cannot go on without
    // it.
    if (!designer || !dialogManager)
        return;

    // A selected group takes precedence over a focused label. The branch returns even when the
    // group has no label or a new action is refused, so the focused label is not opened in its
    // place.
    if (QTreeWidgetItem* groupItem = getSelectedProjectItem(ITEM_ELECTRIC_GROUP, projectElectricTree)) {
        auto group = groupItem->data(0, ITEM_ELECTRIC_GROUP).value<std::shared_ptr<ElectricGroup>>();
        std::shared_ptr<ElectricLabel> label = group ? group->getGroupLabel() : nullptr;
        if (label && onScheme(designer, group) && dialogManager->canBeCreateNewAction(designer, QString(), false))
            initEditElectricElement(
                new ElectricElementLabelDraw(label, designer, group, commandManager, dialogManager));
        return;
    }

    auto label = std::dynamic_pointer_cast<ElectricLabel>(getProjectElectricElementFromFocus(ITEM_ELECTRIC_LABEL));
    if (!label || !onScheme(designer, label)) {
        showInfo(statusTip, tr("Electric label is not selected"));
        return;
    }
    ProjectPtr project = designer->getProject();
    // Complex projects show their schemes in a tree of their own, so the label's item has to be
    // searched for there.
    TreeWidget* tree = project && project->isComplex() ? projectComplexSchemeTree : projectElectricTree;
    // The item is needed just to learn what the label stands under. An empty tree is not searched
    // and counts as not found.
    QTreeWidgetItem* item =
        tree && tree->topLevelItem(0) ? findProjectTreeItem(ITEM_ELECTRIC_LABEL, label, tree) : nullptr;
    if (!item) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono itemu dla etykiety elektrycznej"));
        return;
    }

    QTreeWidgetItem* parent = item->parent();
    if (parent && parent->type() == ITEM_ELECTRIC_ELEMENT) {
        // An element's label is edited with its element only: as a free scheme label it would be
        // taken out of the element on OK.
        auto element = parent->data(0, ITEM_ELECTRIC_ELEMENT).value<ElementPtr>();
        if (element && dialogManager->canBeCreateNewAction(designer, QString(), false))
            initEditElectricElement(
                new ElectricElementLabelDraw(label, designer, element, commandManager, dialogManager));
        return;
    }
    // Reached when the item has no parent or a parent that is not an element item; the label is
    // then edited as part of the scheme.
    if (dialogManager->canBeCreateNewAction(designer, QString(), false))
        initEditElectricScheme(new ElectricSchemeAddLabel(label, designer, commandManager, dialogManager));
}

void MainFrame::slotElectricElementGroup()
{
    // Tested before the edit check and newActionStart(), so triggering the action outside an
    // electric designer does not disturb the open work.
    if (getCurrentDesignerType() != Designer::DESIGNER_ELECTRIC)
        return;
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    // Filtered before the emptiness test, so a selection made up entirely of stale elements is
    // reported just like no selection.
    const QList<ElementPtr> elements = onlyOnScheme(designer, getSelectedElectricElements());
    if (elements.isEmpty()) {
        showInfo(statusTip, ui->actionElectricElementGroup_electric_elements, tr("Electric elements are not selected"));
        return;
    }
    // A refused grouping ends here, before a command is built.
    if (!cmd::GroupElectricalElements::canBeGroup(elements, true, nullptr))
        return;

    auto group = std::make_shared<cmd::GroupElectricalElements>(elements, designer);
    // The new group stands in the scheme only once the command has run.
    executeThen(group, [this](bool ended) {
        if (ended)
            refreshProjectTree();
    });
}

// The flag goes to the command unchanged, so this one slot serves both hiding and showing again.
void MainFrame::slotElectricElementHideElectricElement(bool hide)
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    const QList<ElementPtr> elements = getSelectedElectricElements();
    if (elements.isEmpty()) {
        showInfo(statusTip, ui->actionElectricElementHide_electric_element, tr("Electric elements are not selected"));
        ZOK_LOG(EMessage::ERR, noElementForAction);
        return;
    }
    Designer* designer = getCurrentDesigner();
    if (!designer || designer->getDesignerType() != Designer::DESIGNER_ELECTRIC)
        return;
    std::shared_ptr<ElectricScheme> scheme = designer->getElectricScheme();
    // Two different kinds of empty: nothing selected was reported above, while selected elements
    // that are no longer on the scheme end the slot without a message.
    const QList<ElementPtr> shown = onlyOnScheme(designer, elements);
    if (!scheme || shown.isEmpty())
        return;
    // The tree shows the new visibility once the step has run.
    executeThen(std::make_shared<cmd::HideElectricElements>(shown, hide, designer), [this](bool ended) {
        if (ended)
            refreshProjectTree();
    });
}

void MainFrame::slotElectricElementUseInNewDesigner()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    if (getCurrentDesignerType() != Designer::DESIGNER_ELECTRIC)
        return;
    // The selection is only tested for being present; the elements themselves are not passed to
    // addElectricDesigner().
    if (getSelectedElectricElements().isEmpty()) {
        showInfo(statusTip, ui->actionElectricElementUse_in_new_electrical_designer,
                 tr("Electric elements are not selected"));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    if (!tab || !tab->getProject())
        return;
    if (DesignerElectric* designer = tab->addElectricDesigner(true)) {
        // The signals are connected before the designer is brought to the front, so nothing it
        // emits during the switch goes unheard.
        initializeDesignerSignals(designer);
        tab->setCurrentTab(designer);
    }
}

void MainFrame::slotElectricElementFindIn3DView()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    const QList<ElementPtr> elements = getSelectedElectricElements();
    if (elements.isEmpty()) {
        showInfo(statusTip, ui->actionElectricElementFind_in_3D_view, tr("Electric elements are not selected"));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return;
    // With several elements selected, the first one is looked up and the others are ignored.
    const ElementPtr& element = elements.first();
    CompositionPtr composition = project->getCompositionByZOKIDfromAll(element->getZOKID());
    // Special symbols are refused even when a composition is found for their identifier; the user
    // gets the same message as for a missing composition.
    if (!composition || element->isSpecialElectricSymbol()) {
        showInfo(statusTip, tr("Cannot find 3d representation of selected electric element"));
        return;
    }
    tab->setCurrentTab(0);
    // The current designer is read again after the switch, because the local pointer still refers
    // to the one that was in front before. Both the cast and the type have to match before the
    // composition is shown.
    if (auto* shown = dynamic_cast<Designer3D*>(tab->getCurrentDesigner()))
        if (shown->getDesignerType() == Designer::DESIGNER_3D)
            shown->showComposition(composition);
}

void MainFrame::slotElectricElementMirror()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    std::shared_ptr<SelectionManager> selector = project ? project->selector() : nullptr;
    if (!selector)
        return;
    // Starts from a copy of the selected elements and adds the selected groups, which can stand in
    // the same list because an ElectricGroup converts to an ElectricElement pointer. Each group is
    // mirrored as one entry, not member by member.
    QList<ElementPtr> mirrored = selector->getSelectedElectricElements();
    for (const auto& component : *selector->getSelectedElectricComponents())
        if (component->getType() == ElectricComponent::ELECTRIC_GROUP_TYPE)
            if (auto group = std::dynamic_pointer_cast<ElectricGroup>(component))
                mirrored.append(group);
    // Filtered after merging, so that one pass covers elements and groups alike.
    mirrored = onlyOnScheme(designer, mirrored);
    if (!mirrored.isEmpty())
        commandManager->execute(std::make_shared<cmd::ElectricElementVerticalMirror>(mirrored, designer));
}

void MainFrame::slotElectricElementSetCustomFont()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    std::shared_ptr<SelectionManager> selector = project ? project->selector() : nullptr;
    // Without a selector the list is simply empty, so a missing designer, a missing project and an
    // empty selection all lead to the same message.
    const QList<ElementPtr> elements =
        selector ? onlyOnScheme(designer, selector->getSelectedElectricElements()) : QList<ElementPtr>();
    if (elements.isEmpty()) {
        showInfo(statusTip, ui->actionElectricElementSet_custom_font, tr("Electric element is not selected"));
        return;
    }
    initEditElectricElement(new ElectricElementsLabelEdit(designer, elements, commandManager, dialogManager, true));
}

void MainFrame::slotElectricElementRotateRight()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    // Right is the positive direction. The left slot uses the same step with the sign reversed, so
    // one turn each way adds up to 45 - 45 = 0.
    rotateElectricElements(45.0f);
}

void MainFrame::slotElectricElementRotateLeft()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    rotateElectricElements(-45.0f);
}

void MainFrame::slotElectricElementApplyRotationPermanent()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ElementPtr element = getSelectedElectricElement();
    if (!element || !onScheme(getCurrentDesigner(), element)) {
        ZOK_LOG(EMessage::ERR, noElementForAction);
        return;
    }
    // The command takes a list, so the single element is wrapped in one. The current designer is
    // not null here, since onScheme() has already accepted it.
    commandManager->execute(
        std::make_shared<cmd::ApplyElectricRotation>(QList<ElementPtr>{element}, getCurrentDesigner()));
}

// Shared start of the pages that work on the focused element. The factory is called last, after
// the checks have passed, so it receives a designer that is not null and an element on its scheme,
// and no page is built for a refused action.
void MainFrame::openFocusedElementPage(
    const QAction* action, const std::function<TBChildWidget*(Designer*, std::shared_ptr<ElectricElement>)>& makePage)
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    // The static cast makes no check at run time. It relies on the ITEM_ELECTRIC_ELEMENT argument
    // limiting the result to electric elements, so the item type and the cast must be changed
    // together.
    auto element = std::static_pointer_cast<ElectricElement>(getProjectElementFromFocus(ITEM_ELECTRIC_ELEMENT));
    if (!element || !onScheme(designer, element)) {
        showInfo(statusTip, action, tr("Electric element is not selected"));
        return;
    }
    initEditElectricElement(makePage(designer, element));
}

// The lambda is called before openFocusedElementPage() returns, so capturing this needs no guard,
// unlike the callbacks given to executeThen().
void MainFrame::slotElectricElementAddNode()
{
    openFocusedElementPage(ui->actionElectricElement_Add_node, [this](Designer* designer, ElementPtr element) {
        return new ElectricElementNodeDraw(designer, element, commandManager, dialogManager);
    });
}

void MainFrame::slotElectricElementAddElectricLabel()
{
    openFocusedElementPage(ui->actionElectricElement_Add_label, [this](Designer* designer, ElementPtr element) {
        // No label is passed, so this page starts from the element alone; slotEditElectricLabel()
        // uses the constructors that take an existing label first.
        return new ElectricElementLabelDraw(designer, element, commandManager, dialogManager);
    });
}

void MainFrame::slotElectricElement_Remove_electric_representation()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ElementPtr element = getSelectedElectricElement();
    if (!element) {
        ZOK_LOG(EMessage::ERR, noElementForAction);
        return;
    }
    // The menu is disabled as soon as an element is found, before the symbol is looked up, so it
    // is disabled even when the slot then ends without a command.
    setMenuEnable(ui->menuElectricElement, false);
    // The symbol is held by the composition and not by the element, so the path goes from element
    // to parent composition to its first symbol. A gap anywhere on it leaves the symbol null and
    // ends the slot.
    CompositionPtr composition = element->getParentComposition();
    std::shared_ptr<ElectricSymbol> symbol =
        composition ? composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL) : nullptr;
    if (!symbol)
        return;
    commandManager->execute(
        std::make_shared<cmd::RemoveElectricalSymbol>(symbol, composition, getCurrentDesigner(), getCurrentPGUI()));
}

void MainFrame::slotElectricElementNodeEdit()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    auto node = std::static_pointer_cast<ElectricNode>(getProjectElementFromFocus(ITEM_ELECTRIC_NODE));
    // A node that does not belong to an element gives a null element here, so it gets the same
    // message as having no node in focus.
    ElementPtr element = node && node->isElementChild() ? node->getParentElectricElement() : nullptr;
    if (!element || !onScheme(designer, element)) {
        showInfo(statusTip, ui->actionElectricElementNodeEdit, tr("Electric element node is not selected!"));
        return;
    }
    // The existing node is passed along with its element; slotElectricElementAddNode() uses the
    // constructor without one.
    initEditElectricElement(new ElectricElementNodeDraw(designer, element, commandManager, node, dialogManager));
}

void MainFrame::slotElectricGroupUngroup()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    if (getCurrentDesignerType() != Designer::DESIGNER_ELECTRIC)
        return;
    Designer* designer = getCurrentDesigner();
    QList<QTreeWidgetItem*> items;
    // Groups are taken from the electric tree, not from the selection manager, so stale items are
    // possible and each group is checked against the scheme below.
    getSelectedProjectItemList(items, ITEM_ELECTRIC_GROUP, projectElectricTree);
    QList<std::shared_ptr<ElectricGroup>> groups;
    for (QTreeWidgetItem* item : items) {
        auto group = item->data(0, ITEM_ELECTRIC_GROUP).value<std::shared_ptr<ElectricGroup>>();
        if (group && onScheme(designer, group))
            groups.append(group);
    }
    if (groups.isEmpty()) {
        showInfo(statusTip, ui->actionElectricGroupUngroup_electric_elements, tr("Electric elements are not selected"));
        return;
    }
    // Each group is dissolved by its own command. With three groups, the first two go through
    // execute() and the third through executeThen(), which carries the refresh.
    std::shared_ptr<cmd::Base> last;
    for (const auto& group : groups) {
        last = std::make_shared<cmd::UngroupElectricalElements>(group, designer);
        // The commands run in order: the tree is refreshed once, after the last has run.
        if (group == groups.last())
            executeThen(last, [this](bool ended) {
                if (ended)
                    refreshProjectTree();
            });
        else
            commandManager->execute(last);
    }
}

void MainFrame::slotProjectNewElectricElement()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (!project)
        return;
    // The old selection is cleared first, so that the new element is not added to components
    // selected earlier.
    if (project->selector())
        project->selector()->unselectAllElectricComponents();

    // A scheme element is not created directly. A composition carrying nothing but an electric
    // symbol is added to the project, and the callback then asks the scheme for the element that
    // represents it.
    auto composition = std::make_shared<Composition>();
    composition->setElectricSymbol(std::make_shared<ElectricSymbol>(), ElectricSymbol::FIRST_SYMBOL);
    auto add =
        std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer, nullptr, false, true, tab, false);
    // The element appears on the schemes only when the command has run; the tab may be gone by then.
    QPointer<ProjectGUI> guardedTab(tab);
    // A weak pointer, so that a waiting callback does not keep a closed project alive.
    std::weak_ptr<Project> weakProject(project);
    executeThen(add, [this, guardedTab, weakProject, composition](bool ended) {
        ProjectPtr owner = weakProject.lock();
        if (!ended)
            return;
        Designer* scheme = guardedTab ? guardedTab->getCurrentDesigner() : nullptr;
        // By the time the callback runs, the tab may be gone, or its current designer may belong
        // to another project or have no scheme. In those cases there is nowhere to select the
        // element.
        if (!owner || !scheme || scheme->getProject() != owner || !scheme->getElectricScheme())
            return;
        if (ElementPtr element = scheme->getElectricScheme()->getElectricElement(composition))
            if (owner->selector())
                owner->selector()->selectElectricComponent(element, SelectionModes::SingleSelection);
        refreshProjectTree();
    });

    projectExpanded.set(project, true);
    // An electric designer already in front stays there, whatever its index; from another designer
    // the tab goes to index 1.
    if (designer->getDesignerType() != Designer::DESIGNER_ELECTRIC)
        tab->setCurrentTab(1);
}

void MainFrame::slotElectricElementRename()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);
    // Renaming happens in place: the slot opens the editor on the element's tree item and issues
    // no command itself. If the item is not in the tree, no editor opens and nothing is logged.
    if (ElementPtr element = getSelectedElectricElement()) {
        setMenuEnable(ui->menuElectricElement, false);
        Designer* designer = getCurrentDesigner();
        ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
        TreeWidget* tree = project && project->isComplex() ? projectComplexSchemeTree : projectElectricTree;
        if (tree && tree->topLevelItem(0))
            if (QTreeWidgetItem* item = findProjectTreeItem(ITEM_ELECTRIC_ELEMENT, element, tree))
                tree->editItem(item, 0);
    } else {
        ZOK_LOG(EMessage::ERR, noElementForAction);
    }
    // Runs on both paths, so the project panel is brought up even when no element was selected. It
    // stands after editItem(), and false is passed because the editor may already be open.
    newActionStart(false);
    setVisibleDockWidgetForAction(ui->projectPanel, ui->actionShow_project_tree, true);
}

void MainFrame::slotElectricElementProperties() {}
