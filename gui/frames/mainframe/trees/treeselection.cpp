// The main window: project tree selection and the context menu.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/showhide.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/model.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/toolbox/composition/operation/compositionoperation.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "gui/toolbox/electric/electricschemetoolbox.h"
#include "gui/toolbox/sheet/basesheetedit.h"
#include "gui/toolbox/tbchildwidget.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QTreeWidgetItem>

namespace {

/// The object the item keeps under the role of its kind, as T.
template <typename T> std::shared_ptr<T> itemObject(const QTreeWidgetItem* item)
{
    return item ? item->data(0, item->type()).value<std::shared_ptr<T>>() : std::shared_ptr<T>();
}

/// The object of an electric kind, as the electric component it is; empty for any other kind. The
/// object is held as its own type, so it is turned into the base class only through that type.
std::shared_ptr<ElectricComponent> asElectricComponent(int kind, const std::shared_ptr<void>& object)
{
    switch (kind) {
    case ITEM_ELECTRIC_ELEMENT:
        return std::static_pointer_cast<ElectricElement>(object);
    case ITEM_ELECTRIC_LABEL:
        return std::static_pointer_cast<ElectricLabel>(object);
    case ITEM_ELECTRIC_WIRE:
        return std::static_pointer_cast<ElectricWire>(object);
    case ITEM_ELECTRIC_NODE:
        return std::static_pointer_cast<ElectricNode>(object);
    default:
        return {};
    }
}

[[noreturn]] void throwUnhandledKind()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QString::fromUtf8("Nie zdefiniowane działanie dla zmiennej: type"));
}

/// Keeps the context element set while a menu runs and clears it however the menu ends.
class ContextElementScope
{
public:
    ContextElementScope(std::shared_ptr<void>& element, int& kind) : element(element), kind(kind) {}
    ~ContextElementScope()
    {
        element.reset();
        kind = 0;
    }
    ContextElementScope(const ContextElementScope&) = delete;
    ContextElementScope& operator=(const ContextElementScope&) = delete;

    void set(std::shared_ptr<void> object, int objectKind)
    {
        element = std::move(object);
        kind = element ? objectKind : 0;
    }

private:
    std::shared_ptr<void>& element;
    int& kind;
};

} // namespace

// ---- selection

QTreeWidgetItem* MainFrame::getSelectedProjectItem(ItemType type, QTreeWidget* tree)
{
    if (!tree)
        tree = projectModelTree;
    if (!tree)
        return nullptr;
    for (QTreeWidgetItem* item : tree->selectedItems())
        if (item->type() == type)
            return item;
    return nullptr;
}

void MainFrame::getSelectedProjectItemList(QList<QTreeWidgetItem*>& items, ItemType type, QTreeWidget* tree)
{
    if (!tree)
        tree = projectModelTree;
    if (!tree)
        return;
    for (QTreeWidgetItem* item : tree->selectedItems())
        if (item->type() == type)
            items.append(item);
}

namespace {

/// One object of the kind: the context menu's element when a menu of that kind runs (nothing when the
/// menu runs for another kind), else the first selected item's object; the message when there is none.
template <typename T>
std::shared_ptr<T> selectedOne(const std::shared_ptr<void>& context, int contextKind, int kind, QTreeWidgetItem* item,
                               StatusTip* tip, const QString& message)
{
    std::shared_ptr<T> object;
    if (context)
        object = contextKind == kind ? std::static_pointer_cast<T>(context) : std::shared_ptr<T>();
    else
        object = itemObject<T>(item);
    if (!object && tip)
        tip->showMessageInfo(message, QString(), QString());
    return object;
}

} // namespace

CompositionPtr MainFrame::getSelectedComposition()
{
    return selectedOne<Composition>(contextElement, contextElementKind, ITEM_COMPOSITION,
                                    contextElement ? nullptr : getSelectedProjectItem(ITEM_COMPOSITION), statusTip,
                                    tr("Composition is not selected!"));
}

std::shared_ptr<CompositionGroup> MainFrame::getSelectedCompositionGroup()
{
    return selectedOne<CompositionGroup>(contextElement, contextElementKind, ITEM_COMPOSITION_GROUP,
                                         contextElement ? nullptr : getSelectedProjectItem(ITEM_COMPOSITION_GROUP),
                                         statusTip, tr("Composition group is not selected!"));
}

std::shared_ptr<ElectricElement> MainFrame::getSelectedElectricElement()
{
    return selectedOne<ElectricElement>(
        contextElement, contextElementKind, ITEM_ELECTRIC_ELEMENT,
        contextElement ? nullptr : getSelectedProjectItem(ITEM_ELECTRIC_ELEMENT, projectElectricTree), statusTip,
        tr("Electric element is not selected!"));
}

QList<CompositionPtr> MainFrame::getSelectedCompositions()
{
    QList<QTreeWidgetItem*> items;
    getSelectedProjectItemList(items, ITEM_COMPOSITION);
    QList<CompositionPtr> compositions;
    for (QTreeWidgetItem* item : items)
        if (auto composition = itemObject<Composition>(item))
            compositions.append(composition);
    if (compositions.isEmpty() && statusTip)
        statusTip->showMessageInfo(tr("Compositions are not selected!"), QString(), QString());
    return compositions;
}

QList<std::shared_ptr<CompositionGroup>> MainFrame::getSelectedCompositionGroups()
{
    QList<QTreeWidgetItem*> items;
    getSelectedProjectItemList(items, ITEM_COMPOSITION_GROUP);
    QList<std::shared_ptr<CompositionGroup>> groups;
    for (QTreeWidgetItem* item : items)
        if (auto group = itemObject<CompositionGroup>(item))
            groups.append(group);
    if (groups.isEmpty() && statusTip)
        statusTip->showMessageInfo(tr("Composition groups are not selected!"), QString(), QString());
    return groups;
}

QList<std::shared_ptr<ElectricElement>> MainFrame::getSelectedElectricElements()
{
    QList<std::shared_ptr<ElectricElement>> elements;
    if (!getCurrentPGUI() || getCurrentDesignerType() != Designer::DESIGNER_ELECTRIC)
        return elements;
    QList<QTreeWidgetItem*> items;
    getSelectedProjectItemList(items, ITEM_ELECTRIC_ELEMENT, projectElectricTree);
    for (QTreeWidgetItem* item : items)
        if (auto element = itemObject<ElectricElement>(item))
            elements.append(element);
    return elements;
}

// ---- focus

namespace {

/// The tree of the designer type's project: 0 model, 1 electric, 6 complex scheme, 2 sheet.
QTreeWidget* focusTree(Designer::DesignerType type, QTreeWidget* model, QTreeWidget* electric, QTreeWidget* complex,
                       QTreeWidget* sheet)
{
    switch (type) {
    case Designer::DESIGNER_3D:
        return model;
    case Designer::DESIGNER_ELECTRIC:
        return electric;
    case Designer::DESIGNER_COMPLEX:
        return complex;
    case Designer::DESIGNER_SHEET:
        return sheet;
    default:
        return nullptr;
    }
}

} // namespace

QTreeWidgetItem* MainFrame::getFocusedProjectItem(ItemType type)
{
    QTreeWidget* tree = focusTree(getCurrentDesignerType(), projectModelTree, projectElectricTree,
                                  projectComplexSchemeTree, projectSheetTree);
    return tree ? getSelectedProjectItem(type, tree) : nullptr;
}

std::shared_ptr<void> MainFrame::getProjectElementFromFocus(ItemType type)
{
    if (contextElement)
        return contextElementKind == type ? contextElement : std::shared_ptr<void>();
    QTreeWidgetItem* item = getFocusedProjectItem(type);
    if (!item)
        return {};
    switch (type) {
    case ITEM_COMPOSITION:
        return itemObject<Composition>(item);
    case ITEM_MODEL:
        return itemObject<Model>(item);
    case ITEM_ELECTRIC_ELEMENT:
        return itemObject<ElectricElement>(item);
    case ITEM_ELECTRIC_LABEL:
        return itemObject<ElectricLabel>(item);
    case ITEM_ELECTRIC_WIRE:
        return itemObject<ElectricWire>(item);
    case ITEM_ELECTRIC_NODE:
        return itemObject<ElectricNode>(item);
    case ITEM_FIGURE_PATH:
        ZOK_LOG(EMessage::INFO, QStringLiteral("todo figure path"));
        return {};
    default:
        throwUnhandledKind();
    }
}

std::shared_ptr<ElectricComponent> MainFrame::getProjectElectricElementFromFocus(ItemType type)
{
    switch (type) {
    case ITEM_ELECTRIC_ELEMENT:
    case ITEM_ELECTRIC_LABEL:
    case ITEM_ELECTRIC_WIRE:
    case ITEM_ELECTRIC_NODE:
        return asElectricComponent(type, getProjectElementFromFocus(type));
    default:
        // No electric component: empty for the context element or nothing selected, an error otherwise.
        if (contextElement || !getFocusedProjectItem(type))
            return {};
        throwUnhandledKind();
    }
}

// ---- clearing the selection

void MainFrame::unselectProjectAll(int keep)
{
    ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project)
        return;
    std::shared_ptr<SelectionManager> selector = project->selector();
    if (keep != ITEM_PROJECT)
        project->setSelected(false);
    if (!selector)
        return;
    if (keep != ITEM_COMPOSITION) {
        // The manager drops the models with the 3D objects they belong to; kept models come back.
        const QList<std::shared_ptr<Model>> models = keep == ITEM_MODEL && selector->getSelectedModels()
                                                         ? *selector->getSelectedModels()
                                                         : QList<std::shared_ptr<Model>>();
        selector->unselectAllObjects3D();
        for (const auto& model : models)
            selector->selectModel(model);
    }
    if (keep != ITEM_FIGURE) {
        selector->unselectAllFigures();
        selector->unselectAllFigures2d();
    }
    if (keep != ITEM_MODEL)
        selector->unselectAllModels();
    if (keep != ROLE_ELECTRIC_COMPONENT)
        selector->unselectAllElectricComponents();
    if (keep != ITEM_SHEET_COMPONENT)
        selector->unselectAllSheetComponents();
}

// ---- the current item

void MainFrame::slotProjectTree_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous,
                                                   bool clickCurrent)
{
    if (!current || !clickCurrent || !current->treeWidget() || previous == current)
        return;
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    if (modifiers == Qt::ControlModifier || modifiers == Qt::ShiftModifier)
        return;
    slotProjectTree_itemClicked(current, 0);
}

// ---- the context menu

void MainFrame::showContextMenuProjectItem(QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int kind = item->type();
    const bool inSheetTree = item->treeWidget() && item->treeWidget() == projectSheetTree;
    const std::shared_ptr<void> object = getDataFromProjectItem(item);

    QPointer<QMenu> menu = new QMenu(this);
    QMenu editGroup;
    editGroup.addSeparator();
    editGroup.addActions({ui->actionCopy, ui->actionCut, ui->actionPaste, ui->actionRemove});
    editGroup.addSeparator();
    const QList<QAction*> editEntries = editGroup.actions();
    const auto addArrange = [&] {
        menu->addMenu(ui->menuArrange);
        menu->addMenu(ui->menuAlign);
        menu->addMenu(ui->menuAlign_to_element);
    };

    // The tool panel's buttons come first; they are made for this menu and go with it.
    QList<QPointer<QAction>> buttonActions;
    if (TBWidget* panel = dialogManager ? dialogManager->getCurrentTBWidget() : nullptr) {
        for (QAction* action : panel->getButtonsAction()) {
            buttonActions << action;
            menu->addAction(action);
        }
        menu->addSeparator();
        if (qobject_cast<ElectricSchemeAddWire*>(panel->getSourceWidget())) {
            QMenu* symbols = menu->addMenu(tr("Use electrical symbol for end"));
            symbols->addActions(ui->menuAdd_electrical_symbol->actions());
            menu->addSeparator();
        }
    }

    ContextElementScope context(contextElement, contextElementKind);
    bool run = true;
    switch (kind) {
    case ITEM_PROJECT:
        if (inSheetTree) {
            menu->addActions(ui->menuSheet->actions());
            menu->addSeparator();
            menu->addActions({ui->actionExport, ui->actionPrint});
        } else {
            menu->addActions(ui->menuProject->actions());
        }
        menu->addSeparator();
        menu->addActions({ui->actionPaste, ui->actionUndo, ui->actionRedo});
        menu->addSeparator();
        menu->addActions({ui->actionView_Show_grid, ui->actionView_Fit_view, ui->actionProject_Refresh});
        break;
    case ITEM_COMPOSITION:
    case ITEM_COMPOSITION_GROUP:
        if (!visibleComposition) {
            ZOK_LOG(EMessage::INFO, QString::fromUtf8("Niezdefiniowana obsługa typu"));
            run = false;
            break;
        }
        context.set(object, kind);
        menu->addActions(kind == ITEM_COMPOSITION ? ui->menuComposition->actions()
                                                  : ui->menuCompositionGroup->actions());
        menu->addSeparator();
        menu->addActions(ui->menuScene_element->actions());
        menu->addSeparator();
        addArrange();
        menu->addActions(editEntries);
        break;
    case ITEM_MODEL:
        if (!visibleComposition) {
            ZOK_LOG(EMessage::INFO, QString::fromUtf8("Niezdefiniowana obsługa typu"));
            run = false;
            break;
        }
        context.set(object, kind);
        menu->addActions(ui->menuModel->actions());
        menu->addActions(editEntries);
        menu->addAction(ui->actionModelProperties);
        break;
    case ITEM_ELECTRIC_ELEMENT:
        context.set(object, kind);
        menu->addActions(ui->menuElectricElement->actions());
        menu->addSeparator();
        addArrange();
        menu->addActions(editEntries);
        break;
    case ITEM_FIGURE2D:
        context.set(object, kind);
        menu->addActions(editEntries);
        break;
    case ITEM_ELECTRIC_BLOCK:
        context.set(object, kind);
        menu->addSeparator();
        addArrange();
        menu->addActions(editEntries);
        break;
    case ITEM_ELECTRIC_LABEL:
        context.set(object, kind);
        menu->addActions(ui->menuLabel->actions());
        menu->addSeparator();
        addArrange();
        menu->addActions(editEntries);
        break;
    case ITEM_ELECTRIC_WIRE:
        menu->addActions(ui->menuElectric_wire->actions());
        menu->addSeparator();
        menu->addActions(editEntries);
        break;
    case ITEM_ELECTRIC_NODE: {
        menu->addSeparator();
        const auto node = std::static_pointer_cast<ElectricNode>(object);
        if (node && node->isElementChild()) {
            menu->addActions(ui->menuElectric_element_node->actions());
            menu->addSeparator();
        } else {
            addArrange();
        }
        menu->addActions(editEntries);
        break;
    }
    case ITEM_ELECTRIC_GROUP:
        context.set(object, kind);
        menu->addActions(ui->menuElectric_group->actions());
        menu->addSeparator();
        addArrange();
        menu->addActions(editEntries);
        break;
    case ITEM_SHEET_COMPONENT: {
        Designer* designer = getCurrentDesigner();
        DesignerSheet* sheetDesigner =
            designer && designer->getDesignerType() == Designer::DESIGNER_SHEET ? designer->asDesignerSheet() : nullptr;
        context.set(object, kind);
        if (sheetDesigner && sheetDesigner->isInEditMode()) {
            // While a text is edited its own editor owns the right button; any other edit offers only
            // the tool panel's buttons.
            run = !sheetDesigner->isInEditMode(SheetComponent::SCT_TEXT_SHEET_TYPE);
            break;
        }
        menu->addActions(ui->menuSheetElement->actions());
        const auto component = std::static_pointer_cast<SheetComponent>(object);
        if (component && component->getType() == SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE)
            menu->addActions(ui->menuSheetModel_3D_projection->actions());
        menu->addSeparator();
        menu->addActions({ui->actionArrangeBring_to_front, ui->actionArrangeSend_to_back});
        menu->addSeparator();
        menu->addActions({ui->actionArrangeGroup, ui->actionArrangeUngroup});
        menu->addSeparator();
        menu->addActions({ui->actionArrangeLock, ui->actionArrangeUnlock});
        menu->addSeparator();
        addArrange();
        menu->addMenu(ui->menuZoom);
        menu->addSeparator();
        menu->addActions(editEntries);
        break;
    }
    case ITEM_COMPLEX_ELEMENT:
        menu->addActions(ui->menuSwitchgearScheme->actions());
        menu->addSeparator();
        addArrange();
        menu->addActions(editEntries);
        break;
    default:
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Niezdefiniowana obsługa typu"));
        run = false;
        break;
    }

    // The item may be gone once an action of the menu has run (a rebuild of the tree): not used below.
    if (run && menu)
        menu->exec(QCursor::pos());
    delete menu.data();
    for (const QPointer<QAction>& action : buttonActions)
        delete action.data();
}

// ---- showing and hiding one element

void MainFrame::setEnableOneProjectElement(QTreeWidgetItem* item)
{
    ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project)
        return;
    project->hideAllCompositions();
    setProjectElementHide(item, false);
}

void MainFrame::setProjectElementHide(QTreeWidgetItem* item, bool hide)
{
    if (!item)
        return;
    switch (item->type()) {
    case ITEM_COMPOSITION:
        if (auto composition = itemObject<Composition>(item))
            commandManager->execute(
                std::make_shared<cmd::ShowHide>(composition, hide, false, false, getCurrentDesigner()));
        break;
    case ITEM_COMPOSITION_GROUP:
        if (auto group = itemObject<CompositionGroup>(item))
            commandManager->execute(std::make_shared<cmd::ShowHide>(group, hide, false, false, getCurrentDesigner()));
        break;
    case ITEM_MODEL:
        if (auto model = itemObject<Model>(item)) {
            if (hide)
                model->hide();
            else
                model->show();
        }
        break;
    case ITEM_FIGURE_PATH:
        ZOK_LOG(EMessage::INFO, QStringLiteral("todo figure path"));
        break;
    default:
        break;
    }
}

// ---- tool panels

void MainFrame::addToolPage(TBWidget::EditWidgetType type, TBChildWidget* panel, const QString& title)
{
    if (dialogManager)
        dialogManager->createNewDialog(getCurrentPGUI() ? getCurrentDesigner() : nullptr, type,
                                       TBWidget::ButtonOk | TBWidget::ButtonCancel, panel, title);
}

void MainFrame::initEditComposition(CompositionOperation* panel)
{
    if (!panel)
        return;
    addToolPage(TBWidget::CompositionOperationType, panel, tr("Edit"));
    connectChecked(panel, SIGNAL(signalAddTask(Task*)), taskManager, SLOT(addTask(Task*)));
    refreshProjectTree();
    setCurrentDockWidget(ui->toolboxPanel);
}

void MainFrame::initEditElectricElement(TBChildWidget* panel)
{
    if (!panel)
        return;
    connectChecked(panel, SIGNAL(change()), this, SLOT(refreshProjectTree()), Qt::QueuedConnection);
    addToolPage(TBWidget::ElectricFigureType, panel, tr("Electric"));
    refreshProjectTree();
    setCurrentDockWidget(ui->toolboxPanel);
}

void MainFrame::initEditElectricFigure(TBChildWidget* panel)
{
    if (!panel)
        return;
    addToolPage(TBWidget::ElectricFigureType, panel, tr("Electric figure"));
    connectChecked(panel, SIGNAL(change()), this, SLOT(refreshProjectTree()), Qt::QueuedConnection);
    refreshProjectTree();
    setCurrentDockWidget(ui->toolboxPanel);
}

void MainFrame::initEditElectricScheme(ElectricSchemeToolBox* panel)
{
    if (!panel)
        return;
    connectChecked(panel, SIGNAL(change()), this, SLOT(refreshProjectTree()), Qt::QueuedConnection);
    connectChecked(this, SIGNAL(signalSettingsChange()), panel, SLOT(slotSettingsChange()));
    addToolPage(TBWidget::ElectricSchemeType, panel, tr("Electric"));
    refreshProjectTree();
    setCurrentDockWidget(ui->toolboxPanel);
}

void MainFrame::initEditSheet(BaseSheetEdit* panel)
{
    if (!panel)
        return;
    connectChecked(this, SIGNAL(signalSettingsChange()), panel, SLOT(slotSettingsChange()));
    refreshProjectTree();
    setCurrentDockWidget(ui->toolboxPanel);
}
