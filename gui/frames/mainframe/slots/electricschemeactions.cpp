// The main window: electric scheme actions.
//
// The electric scheme and electric wire menus (drawing pages for blocks, labels and wires, wire edit and
// wire names, grid alignment, the scheme arrangement, disconnecting, merging and unmerging nodes), a new
// scheme designer for the project, the 3D designer's block, and the handlers of the scheme designers'
// signals: pasted components that have landed, a PE/PEN bus crossing another wire, a closed designer.

#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/centrecrossingsymbol.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"
#include "command/cmd/designer/designerElectric/mergenodes.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/commandmanager.h"
#include "core/model/geometry/geometry.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/powermanagementframe.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddblock.h"
#include "gui/toolbox/electric/electricschemeaddlabel.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QTreeWidgetItem>

#include <cmath>
#include <iterator>
#include <map>

namespace {

/// The electric symbol name of the connection symbol placed at PE/PEN crossings.
const QString nodeSymbolName = QStringLiteral("node");

/// A crossing point on a grid of 0.01 scene units: the same crossing found again lands on the same
/// cell or a neighbouring one.
using CrossingCell = QPair<qint64, qint64>;

CrossingCell crossingCell(const QPointF& point)
{
    return qMakePair(qint64(std::llround(point.x() * 100.0)), qint64(std::llround(point.y() * 100.0)));
}

/// The scheme components of the selection, in the order of the selection set.
QList<std::shared_ptr<ElectricComponent>> selectedSchemeComponents(const ProjectPtr& project)
{
    if (!project || !project->selector())
        return {};
    const QSet<std::shared_ptr<ElectricComponent>>* selected = project->selector()->getSelectedElectricComponents();
    QList<std::shared_ptr<ElectricComponent>> components;
    if (selected)
        for (const auto& component : *selected)
            components.append(component);
    return components;
}

QList<std::shared_ptr<ElectricNode>> selectedSchemeNodes(const ProjectPtr& project)
{
    return project && project->selector() ? project->selector()->getSelectedElectricNodes()
                                          : QList<std::shared_ptr<ElectricNode>>();
}

/// The electric-scheme or complex-scheme designer behind the designer; null for any other kind.
DesignerElectric* asSchemeDesigner(Designer* designer)
{
    if (!designer)
        return nullptr;
    const int type = designer->getDesignerType();
    return type == Designer::DESIGNER_ELECTRIC || type == Designer::DESIGNER_COMPLEX ? designer->asDesignerElectric()
                                                                                     : nullptr;
}

} // namespace

// ------------------------------------------------------------------------------------------ PE/PEN crossings

/// A scheme designer reports every crossing of a PE/PEN bus with a wire it is not connected to on every
/// parse of its wires, so the handler must recognise a crossing that already has its connection symbol.
/// Two sources say so: the crossings this window placed a "node" composition at, as long as that
/// composition is still in the project, and the "node" elements of the scheme standing where the
/// handler puts them. Both are looked up in hashes; the project's compositions and the scheme's node
/// elements are gathered once per parse (the crossings of one parse arrive before control returns to
/// the event loop), so a parse with many crossings costs time linear in its crossings and components.
struct MainFrame::PenCrossingNodes
{
    using Placed = QHash<CrossingCell, std::weak_ptr<Composition>>;
    std::map<std::weak_ptr<ElectricScheme>, Placed, std::owner_less<std::weak_ptr<ElectricScheme>>> placed;

    // What one parse sees; dropped when control returns to the event loop.
    bool gathered = false;
    std::weak_ptr<ElectricScheme> gatheredScheme;
    std::weak_ptr<Project> gatheredProject;
    QSet<const Composition*> projectCompositions;
    QSet<CrossingCell> nodeElements;

    static bool near(const QSet<CrossingCell>& cells, const CrossingCell& cell)
    {
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy)
                if (cells.contains(qMakePair(cell.first + dx, cell.second + dy)))
                    return true;
        return false;
    }

    void gather(QObject* owner, const std::shared_ptr<ElectricScheme>& scheme, const ProjectPtr& project)
    {
        if (gathered && gatheredScheme.lock() == scheme && gatheredProject.lock() == project)
            return;
        if (!gathered) {
            // Forget this parse's view once control is back in the event loop: by then components may
            // have been moved or removed.
            QTimer::singleShot(0, owner, [this] {
                gathered = false;
                projectCompositions.clear();
                nodeElements.clear();
            });
        }
        gathered = true;
        gatheredScheme = scheme;
        gatheredProject = project;
        projectCompositions.clear();
        nodeElements.clear();
        for (const auto& composition : project->getCompositions(true))
            projectCompositions.insert(composition.get());
        // Schemes and compositions that are gone need no memory.
        for (auto it = placed.begin(); it != placed.end();) {
            if (it->first.expired()) {
                it = placed.erase(it);
                continue;
            }
            for (auto cell = it->second.begin(); cell != it->second.end();)
                cell = cell->expired() ? it->second.erase(cell) : std::next(cell);
            ++it;
        }
        for (const auto& element : scheme->getElectricElements()) {
            if (!element || element->getSpecialElectricSymbolName() != nodeSymbolName)
                continue;
            const QList<std::shared_ptr<ElectricNode>> nodes = element->getConnectedNodes();
            if (nodes.size() != 2 || !nodes.at(0) || !nodes.at(1))
                continue;
            // Back from where the handler puts the connection midpoint to the crossing it stands at.
            const Vec2f a = nodes.at(0)->getPosition();
            const Vec2f b = nodes.at(1)->getPosition();
            const double g = cmd::CentreCrossingSymbol::crossingOffset(
                Geometry::pointPointDistance(QPointF(a.x(), a.y()), QPointF(b.x(), b.y())));
            const QPointF crossing((double(a.x()) + b.x()) / 2.0 - g, (double(a.y()) + b.y()) / 2.0 + g);
            nodeElements.insert(crossingCell(crossing));
        }
    }

    /// Whether a connection symbol already stands at the crossing of the scheme.
    bool standsAt(const std::shared_ptr<ElectricScheme>& scheme, const QPointF& point)
    {
        const CrossingCell cell = crossingCell(point);
        if (near(nodeElements, cell))
            return true;
        auto it = placed.find(scheme);
        if (it == placed.end())
            return false;
        for (qint64 dx = -1; dx <= 1; ++dx)
            for (qint64 dy = -1; dy <= 1; ++dy) {
                const auto found = it->second.constFind(qMakePair(cell.first + dx, cell.second + dy));
                if (found == it->second.constEnd())
                    continue;
                const std::shared_ptr<Composition> composition = found->lock();
                if (composition && projectCompositions.contains(composition.get()))
                    return true;
            }
        return false;
    }

    void remember(const std::shared_ptr<ElectricScheme>& scheme, const QPointF& point,
                  const std::shared_ptr<Composition>& composition)
    {
        placed[scheme].insert(crossingCell(point), composition);
        projectCompositions.insert(composition.get());
    }
};

void MainFrame::slotConnectWires(ElectricWirePtr first, ElectricWirePtr second, QPointF point)
{
    // Where the symbol goes depends on the crossing alone; the wires may even be gone by now.
    Q_UNUSED(first)
    Q_UNUSED(second)
    auto* designer = qobject_cast<DesignerElectric*>(sender());
    if (!designer || !libraryManager)
        return;
    const std::shared_ptr<ElectricScheme> scheme = designer->getElectricScheme();
    const ProjectPtr project = designer->getProject();
    if (!scheme || !project)
        return;
    if (!penCrossingNodes)
        penCrossingNodes = std::make_shared<PenCrossingNodes>();
    penCrossingNodes->gather(this, scheme, project);
    if (penCrossingNodes->standsAt(scheme, point))
        return;

    const CompositionPtr composition = libraryManager->getElectricSymbolByName(nodeSymbolName);
    if (!composition)
        return; // the libraries have no connection symbol
    penCrossingNodes->remember(scheme, point, composition);

    // One step: the symbol's composition with its element on this scheme (a special symbol stands on
    // that designer only), then the element moved to the crossing.
    auto place = std::make_shared<cmd::CommandContainer>(designer, true);
    place->append(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer, libraryManager, false,
                                                     true, getProjectGui(designer), false));
    place->append(std::make_shared<cmd::CentreCrossingSymbol>(composition, point, designer));
    commandManager->execute(place);
}

// ------------------------------------------------------------------------------------------ designer signals

void MainFrame::slotDesignerElectricPastedComponentsCleared(DesignerElectric* designer)
{
    if (!designer || !commandManager)
        return;
    commandManager->execute(
        std::make_shared<cmd::PostMoveElectricComponent>(designer->getPastedComponents(), designer));
}

void MainFrame::slotDesignerElectricRemoved()
{
    auto* designer = qobject_cast<Designer*>(sender());
    if (!designer)
        return;
    for (QAction* action : ui->menuCompositionFind_in_electric_scheme->actions()) {
        if (action->data().value<Designer*>() != designer)
            continue;
        ui->menuCompositionFind_in_electric_scheme->removeAction(action);
        action->deleteLater();
    }
}

// ------------------------------------------------------------------------------------------ the frame

DesignerElectric* MainFrame::beginElectricSchemeAction()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return nullptr;
    QPointer<DesignerElectric> designer = asSchemeDesigner(current);
    if (!designer)
        return nullptr;
    newActionStart(true);
    // Finishing the open pages runs their commands, which may close the designer.
    return designer.data();
}

// ------------------------------------------------------------------------------------------ drawing pages

void MainFrame::slotElectricSchemeAddBlock()
{
    DesignerElectric* designer = beginElectricSchemeAction();
    if (!designer)
        return;
    initEditElectricScheme(new ElectricSchemeAddBlock(designer, commandManager, dialogManager));
}

void MainFrame::slotElectricSchemeAddElectricLabel()
{
    DesignerElectric* designer = beginElectricSchemeAction();
    if (!designer)
        return;
    initEditElectricScheme(new ElectricSchemeAddLabel(designer, commandManager, dialogManager));
}

void MainFrame::slotElectricSchemeAddWire()
{
    DesignerElectric* designer = beginElectricSchemeAction();
    if (!designer)
        return;
    initEditElectricScheme(new ElectricSchemeAddWire(designer, commandManager, dialogManager));
}

void MainFrame::slotElectricWireEdit()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer) || !asSchemeDesigner(designer))
        return;
    const auto wire = std::static_pointer_cast<ElectricWire>(getProjectElementFromFocus(ITEM_ELECTRIC_WIRE));
    if (!wire) {
        if (statusTip)
            statusTip->showMessageInfo(tr("Electric wire is not selected"));
        return;
    }
    initEditElectricScheme(new ElectricSchemeAddWire(designer, wire, commandManager, dialogManager));
}

// ------------------------------------------------------------------------------------------ commands

void MainFrame::slotElectricWireDisplayName(bool display)
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    QList<QTreeWidgetItem*> items;
    getSelectedProjectItemList(items, ITEM_ELECTRIC_WIRE, projectElectricTree);
    QList<std::shared_ptr<ElectricWire>> wires;
    for (QTreeWidgetItem* item : items)
        if (auto wire = item->data(0, item->type()).value<std::shared_ptr<ElectricWire>>())
            wires.append(wire);
    if (wires.isEmpty()) {
        if (statusTip)
            statusTip->showMessageInfo(tr("Electric wire is not selected"));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    Designer* tabDesigner = tab ? tab->getCurrentDesigner() : designer;
    auto container = std::make_shared<cmd::CommandContainer>(tabDesigner, true);
    container->setName(display ? tr("Display electric wire name enable") : tr("Display electric wire name disable"));
    for (const auto& wire : wires) {
        const std::shared_ptr<ElectricComponent> before = wire->getAttributes();
        const std::shared_ptr<ElectricComponent> after = wire->getAttributes();
        if (!before || !after || after->getType() != ElectricComponent::ELECTRIC_WIRE_TYPE)
            continue;
        std::static_pointer_cast<ElectricWire>(after)->setDrawName(display);
        container->append(std::make_shared<cmd::EditElectricComponent>(wire, before, after, tabDesigner));
    }
    commandManager->execute(container);
}

void MainFrame::slotElectricSchemeAlignToGrid()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    newActionStart(true);
    current = getCurrentDesigner();
    if (!current)
        return;
    // Any other kind of designer ends here with "Wrong designer type".
    DesignerElectric* designer = current->asDesignerElectric();
    designer->correctPositionsToGrid();
    const std::shared_ptr<ElectricScheme> scheme = designer->getElectricScheme();
    QList<std::shared_ptr<ElectricComponent>> components;
    if (scheme)
        for (const auto& element : scheme->getElectricElements())
            components.append(element);
    commandManager->execute(std::make_shared<cmd::PostMoveElectricComponent>(components, designer));
}

void MainFrame::slotElectricSchemeArrangement()
{
    PowerManagementFrame dialog(this);
    QPointer<DesignerElectric> designer = qobject_cast<DesignerElectric*>(getCurrentDesigner());
    if (!designer || !checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);
    if (!designer)
        return; // finishing the tools closed it

    // The dialog covers the designer.
    dialog.setGeometry(QRect(designer->mapToGlobal(QPoint(0, 0)), designer->size()));
    dialog.setElectricScheme(designer->getElectricScheme());
    if (dialog.exec() != QDialog::Accepted || !designer)
        return;
    ProjectGUI* tab = getProjectGui(designer);
    if (!tab)
        return;
    commandManager->execute(std::make_shared<cmd::GenerateElectricalScheme>(
        dialog.getPowerConnectionTree(), libraryManager, dialog.getAccessPosition(), tab, designer));
}

void MainFrame::slotElectricSchemeDisconnect()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    newActionStart(true);
    QPointer<Designer> designer = getCurrentDesigner();
    if (!designer)
        return;
    const std::shared_ptr<ElectricScheme> scheme = designer->getElectricScheme();
    if (!scheme)
        return; // no scheme (any more) to disconnect in
    for (const auto& component : selectedSchemeComponents(designer->getProject())) {
        if (!designer)
            return;
        if (!component ||
            !(component->isFromElementFamilyType() || component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE))
            continue;
        commandManager->execute(std::make_shared<cmd::Disconnect>(component, designer, scheme));
    }
}

void MainFrame::slotElectricSchemeMergeNodes()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    if (!designer)
        return;
    try {
        const QList<std::shared_ptr<ElectricNode>> nodes = selectedSchemeNodes(designer->getProject());
        if (nodes.size() < 2) {
            if (statusTip)
                statusTip->showMessageWarn(tr("No node is selected!"));
            return;
        }
        commandManager->execute(std::make_shared<cmd::MergeNodes>(nodes, designer, false));
    } catch (const BaseException& exception) {
        if (statusTip)
            statusTip->showMessageWarn(exception.getMessage());
    } catch (...) {
        if (statusTip)
            statusTip->showMessageWarn(tr("Nodes can not be merged!"));
    }
}

void MainFrame::slotElectricSchemeUnmergeNodes()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    newActionStart(true);
    Designer* designer = getCurrentDesigner();
    if (!designer)
        return;
    const QList<std::shared_ptr<ElectricNode>> nodes = selectedSchemeNodes(designer->getProject());
    if (nodes.isEmpty())
        return;
    commandManager->execute(std::make_shared<cmd::UnmergeNodes>(nodes.first(), designer, false));
}

// ------------------------------------------------------------------------------------------ designers

void MainFrame::slotProjectAddNewElectricScheme()
{
    Designer* current = getCurrentDesigner();
    if (!checkProjectCanBeEdited(current))
        return;
    newActionStart(true);
    ProjectGUI* tab = getCurrentPGUI();
    if (!tab || !tab->getProject())
        return; // a tab without its project has nothing to add a scheme to
    if (DesignerElectric* designer = tab->addElectricDesigner(false)) {
        initializeDesignerSignals(designer);
        tab->setCurrentTab(designer);
    }
}

void MainFrame::drawBlock()
{
    addBoxForResizing(CompositionBox::Box, tr("New block"));
}
