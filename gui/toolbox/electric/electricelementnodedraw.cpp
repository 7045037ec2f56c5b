/*
 * Places, moves and renames a single node of an element's symbol through temporary commands, which
 * close() merges into one history step or rejects. Each press replaces the held node with a new
 * one at the pressed point, while the name field and the switch edit the held node in place. The
 * nodes list holds at most one node, and it is what the slots and the ending work on. A held node
 * must be released before it leaves that list, or it would stay secret and out of storage.
 */
#include "gui/toolbox/electric/electricelementnodedraw.h"

#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "system/logger/emessage.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Tolerates a missing designer, project or selector, so callers need no checks of their own.
void unselectEverything(Designer* designer)
{
    if (!designer)
        return;
    if (ProjectPtr project = designer->getProject())
        if (auto selector = project->selector())
            selector->unselectAll();
}

} // namespace

ElectricElementNodeDraw::ElectricElementNodeDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                                 CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    titleLabel->setText(tr("Adding node to electric element"));
    ZOK_LOG(EMessage::INFO, QStringLiteral("ElectricElementNodeDraw"));
    initWidget();
}

// Opens with the given node already held, so that changes to the name or the switch reach it
// without a click. A null node leaves the panel working as in adding: the next press places a new
// node.
ElectricElementNodeDraw::ElectricElementNodeDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                                                 CommandManager* commandManager, std::shared_ptr<ElectricNode> node,
                                                 QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, true)
{
    titleLabel->setText(tr("Editing electric element node"));
    ZOK_LOG(EMessage::INFO, QStringLiteral("ElectricElementNodeDraw - edit"));
    initWidget();
    unselectEverything(designer);
    if (!node)
        return;
    // Loaded while the panel holds no node: the switch's report edits nothing.
    nameEditor->setText(node->getNodeName());
    complexSwitch->setChecked(node->getComplexNode());
    hold(node, true);
    nodes = {node};
}

// After close() the finished flag is set and only the list is cleared, as the nodes and the
// drawing mode were already given back there.
ElectricElementNodeDraw::~ElectricElementNodeDraw()
{
    // Deleted without a close: the base withdraws the pending commands; the node is given back.
    if (!finished) {
        for (const auto& node : nodes)
            hold(node, false);
        if (element)
            element->setDrawAllNodesMode(false);
    }
    nodes.clear();
}

void ElectricElementNodeDraw::hold(const std::shared_ptr<ElectricNode>& node, bool held)
{
    if (!node)
        return;
    node->setSecret(held);
    if (held)
        node->blockSerialization();
    else
        node->unblockSerialization();
}

void ElectricElementNodeDraw::executeTemporary(const std::shared_ptr<cmd::Base>& command)
{
    if (!commandManager)
        return;
    // The mark must be set before execution, because close() later confirms or rejects the
    // commands as the manager's temporary ones.
    command->setTemporary(true);
    commandManager->execute(command);
}

void ElectricElementNodeDraw::initWidget()
{
    liveDesigner = sourceDesigner;
    if (sourceDesigner)
        scheme = sourceDesigner->getElectricScheme();
    // Changes a mode on the shared element, so each way out of the panel has to switch it off
    // again: close() or, without one, the destructor.
    if (element)
        element->setDrawAllNodesMode(true);
    nameEditor = new CLabel(tr("Node name"), this, QString());
    layout->insertWidget(1, nameEditor);
    complexSwitch = new CBool(tr("Complex scheme node"), this);
    layout->insertWidget(2, complexSwitch);
    // The initial value is set before the signals are connected, so it does not run slotChange.
    complexSwitch->setChecked(false);
    connect(nameEditor, &CLabel::signalChange, this, &ElectricElementNodeDraw::slotChange);
    connect(complexSwitch, &CBool::signalChange, this, [this](bool) { slotChange(); });
}

void ElectricElementNodeDraw::removeNode()
{
    for (const auto& node : nodes) {
        // Released before the removal, because Cancel brings this node back into the symbol, where
        // it must be visible and stored again.
        hold(node, false);
        executeTemporary(std::make_shared<cmd::RemoveNodeFromSymbol>(node, element, liveDesigner.data()));
    }
    nodes.clear();
}

void ElectricElementNodeDraw::slotChange()
{
    // With no node held the loop does nothing; the values typed so far are picked up by the next
    // press, which reads both controls.
    for (const auto& node : nodes) {
        // The attributes are fetched twice: one set keeps the values to return to on undo, the
        // other takes the new name and flag. The node itself is changed only by the command.
        const auto oldAttributes = node->getAttributes();
        const auto newAttributes = node->getAttributes();
        if (auto attributes = std::dynamic_pointer_cast<ElectricNode>(newAttributes)) {
            attributes->setNodeName(nameEditor->getText());
            attributes->setComplexNode(complexSwitch->isChecked());
        }
        executeTemporary(
            std::make_shared<cmd::EditElectricComponent>(node, oldAttributes, newAttributes, liveDesigner.data()));
    }
}

void ElectricElementNodeDraw::designerLeftClick(gp_Pnt point)
{
    if (finished)
        return;
    // On the first press nothing is held and only an add command runs. A second press removes that
    // node and adds another, so two presses leave three temporary commands (add, remove, add),
    // which OK merges into one step.
    removeNode();
    // Scheme coordinates, as the node stands in the scheme; the command records the symbol's position
    // relative to the element.
    auto node = std::make_shared<ElectricNode>(Vec2f(float(point.X()), float(point.Y())));
    // The new node gets the same two marks that hold() sets, and gets them before the add command
    // puts it into the symbol.
    node->setSecret(true);
    node->setNodeName(nameEditor->getText());
    node->setComplexNode(complexSwitch->isChecked());
    node->blockSerialization();
    nodes = {node};
    executeTemporary(std::make_shared<cmd::AddNodeToSymbol>(node, element, liveDesigner.data()));
}

void ElectricElementNodeDraw::designerDoubleLeftClick(gp_Pnt point)
{
    Q_UNUSED(point)
    // The double click's first press has placed the node already.
    callOk();
}

// Pointer movement is ignored: the node stays where the last press put it.
void ElectricElementNodeDraw::designerMoveTo(gp_Pnt point)
{
    Q_UNUSED(point)
}

void ElectricElementNodeDraw::cancel()
{
    // Only sets the flag; the commands are withdrawn later, when close() reads it.
    cancelled = true;
}

void ElectricElementNodeDraw::deactivated(bool deactivate)
{
    if (finished)
        return;
    if (Designer* designer = liveDesigner.data())
        designer->setRectangleSelection(deactivate);
    setConnecting(!deactivate);
    // The node is hidden but still held, and its temporary commands stay pending, so work
    // continues where it stopped when the page is shown again.
    for (const auto& node : nodes) {
        if (deactivate)
            node->hide();
        else
            node->show();
    }
}

void ElectricElementNodeDraw::close()
{
    if (finished)
        return;
    finished = true;
    Designer* designer = liveDesigner.data();
    // The node is released before the commands are confirmed or rejected, so that it is an
    // ordinary node again whichever way the panel ends.
    for (const auto& node : nodes)
        hold(node, false);
    if (element) {
        element->clearTemporaryFigures();
        element->setViewMode();
        element->enableSelection();
    }
    unselectEverything(designer);
    // Cancel withdraws every temporary command, which also brings back a node that a press had
    // replaced. OK turns them into one step named after the panel's title.
    if (commandManager) {
        if (cancelled)
            commandManager->rejectAllTemporary();
        else
            commandManager->confirmTemporaryAsOne(titleLabel->text(), true, designer);
    }
    // The element is selected only after the commands are settled and the earlier selection is
    // cleared, so it stays selected once the panel is gone.
    if (designer && element)
        if (ProjectPtr project = designer->getProject())
            if (auto selector = project->selector())
                selector->selectElectricComponent(element, SelectionManager::SelectionMode(0));
    nodes.clear();
    closeAllowed = true;
    deleteLater();
    restoreSnappingMode();
    // Returns the designer to its normal state: default selection mode, elements movable and
    // rectangle selection on.
    if (designer) {
        designer->setSelectionMode(Designer::SelectionMode(0));
        designer->enableElementsTranslation();
        designer->setRectangleSelection(true);
    }
    if (element)
        element->setDrawAllNodesMode(false);
}
