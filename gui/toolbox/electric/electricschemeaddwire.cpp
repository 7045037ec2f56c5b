/*
 * Draws wires on a scheme click by click, or edits the properties of an existing wire. Mouse moves
 * reach shape(), which rebuilds the open leg from the last click to the cursor; a release fixes
 * that leg, and one on a node completes the wire and starts the next there. Meanwhile wires and
 * nodes sit in the scheme outside the history, tracked by drawnWires, addedNodes and renamedWires.
 * closeNow() and finishDrawing() turn what stays into one step, while rollBack() reverts it by
 * hand when no command may run.
 */
#include "gui/toolbox/electric/electricschemeaddwire.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "system/settings/settings.h"
#include "tools/wireroute.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

const QString longerFirstKey = QStringLiteral("Electric scheme/Draw longer segment of wire firstly");
const QString displayNameKey = QStringLiteral("Electric scheme.Display name");
const QString colorKey = QStringLiteral("Electric scheme.User wire color");
const QString fontKey = QStringLiteral("Electric scheme.User wire font");
const QString textKey = QStringLiteral("Electric scheme.User wire text");
const QString penKey = QStringLiteral("Electric scheme.User wire pen");
const QString sizeKey = QStringLiteral("Electric scheme.User wire size");
const QString lengthUnitKey = QStringLiteral("Electric scheme.Wire length unit");

// Coordinates closer than this count as equal, and a wire shorter than this is not kept.
constexpr double tolerance = 1e-5;

/// A stored colour is a QColor or, as the built-in default, a global colour constant.
QColor colorOf(const QVariant& value)
{
    if (value.userType() == QMetaType::QColor)
        return value.value<QColor>();
    // A stored number is read as a Qt::GlobalColor: 7 gives Qt::red. A value that is neither falls
    // through to green.
    if (value.canConvert<int>())
        return QColor(Qt::GlobalColor(value.toInt()));
    return QColor(Qt::green);
}

Segment::Orientation derivedOrientation(const gp_Pnt& from, const gp_Pnt& to)
{
    // Tested first, so two equal points count as vertical.
    if (std::fabs(from.X() - to.X()) < tolerance)
        return Segment::VERTICAL;
    if (std::fabs(from.Y() - to.Y()) < tolerance)
        return Segment::HORIZONTAL;
    // The direction of travel does not matter: (0,0) to (5,5) and (5,5) to (0,0) are both rising,
    // while (0,5) to (5,0) is falling.
    if ((to.Y() > from.Y() && to.X() > from.X()) || (to.Y() <= from.Y() && to.X() <= from.X()))
        return Segment::DIAGONAL_RISING;
    return Segment::DIAGONAL_FALLING;
}

gp_Pnt flat(double x, double y)
{
    return gp_Pnt(x, y, 0.0);
}

} // namespace

ElectricSchemeAddWire::ElectricSchemeAddWire(Designer* designer, CommandManager* commandManager, QWidget* parent)
    : ElectricSchemeToolBox(designer, commandManager, parent)
{
    titleLabel->setText(tr("Add wire"));
    designerGuard = designer;
    managerGuard = commandManager;
    editMode = false;
    shiftShaping = false;
    initWidget();
    // A leg being shaped may hold a zero-length segment, for example when the cursor is level with
    // the last click, and the scheme must not remove it meanwhile. finishDrawing() and rollBack()
    // switch the removal on again.
    if (scheme)
        scheme->setAutoRemoveZeroLenghtSegments(false);
    // Paired with enableElementsTranslation() in finishDrawing(), rollBack() and deactivated().
    if (designer)
        designer->disableElementsTranslation();
    wireType = 0;
    clickCount = 0;
    ignoreNextRelease = false;
    if (scheme)
        scheme->setNodesForceDraw(true);
}

ElectricSchemeAddWire::ElectricSchemeAddWire(Designer* designer, std::shared_ptr<ElectricWire> wire,
                                             CommandManager* commandManager, QWidget* parent)
    : ElectricSchemeToolBox(designer, commandManager, parent)
{
    titleLabel->setText(tr("Edit wire"));
    designerGuard = designer;
    managerGuard = commandManager;
    currentWire = std::move(wire);
    // The saved state is the wire's attribute holder (a copy that keeps the wire's id), so that the
    // edit's undo gives the wire back exactly.
    if (currentWire)
        savedCopy = std::static_pointer_cast<ElectricWire>(currentWire->getAttributes());
    // Has to be set before initWidget(), which copies the wire's type and style into the widgets
    // in edit mode.
    editMode = true;
    clickCount = 0;
    shiftShaping = false;
    if (scheme)
        scheme->setNodesForceDraw(true);
    initWidget();
}

ElectricSchemeAddWire::~ElectricSchemeAddWire()
{
    // Deleted without a close: its page went with its designer's tab, or the dock dropped the page
    // without OK or Cancel. Nothing the tool changed may stay in the scheme outside the history.
    if (finished)
        return;
    if (canRecord()) {
        // The designer lives on and its commands are accepted: the tool closes as a forced close
        // does, so what stays becomes one step.
        clickCount = 0;
        // closeNow() and not close(), because close() ends with deleteLater() and this object is
        // already being destroyed. With the click count at 0 no closing click is simulated, so a
        // wire with just its first click is dropped.
        closeNow();
        return;
    }
    // The designer is gone or being taken down: a step would point at it. The tool takes back all it
    // changed, so that the scheme holds nothing unrecorded.
    rollBack();
}

bool ElectricSchemeAddWire::canRecord() const
{
    return designerGuard && managerGuard && managerGuard->isActive(designerGuard.data());
}

void ElectricSchemeAddWire::rollBack()
{
    finished = true;
    closed = true;
    if (designerGuard)
        removeConnect();
    if (editMode) {
        if (currentWire && savedCopy)
            currentWire->setWireProperties(*savedCopy);
    } else {
        // Loops over a copy because removeFromScheme() takes the wire out of drawnWires.
        for (const auto& wire : QList<std::shared_ptr<ElectricWire>>(drawnWires))
            removeFromScheme(wire);
        // Names given by the check to wires that were there before go back, last rename first.
        for (int i = renamedWires.size() - 1; i >= 0; --i)
            renamedWires.at(i).wire->copyAttributes(renamedWires.at(i).attributesBefore);
        renamedWires.clear();
        if (scheme)
            for (const auto& node : addedNodes)
                if (node->getConnectedComponentsCount() == 0 && scheme->getElectricNodes().contains(node))
                    scheme->removeElectricNode(node);
        if (currentWire)
            currentWire->unblockSerialization();
        drawnWires.clear();
        createdNodes.clear();
        if (scheme) {
            scheme->updateSegmentsList();
            scheme->setAutoRemoveZeroLenghtSegments(true);
        }
        if (designerGuard)
            designerGuard->enableElementsTranslation();
    }
    if (scheme)
        scheme->setNodesForceDraw(false);
}

// ---- Widgets

void ElectricSchemeAddWire::initWidget()
{
    toolBox->groupBoxOFF(true);
    toolBox->setTitle(tr("Type"));

    nameWidget = new CComboList(tr("Name"), this, true);
    QStringList names;
    if (scheme)
        for (const auto& wire : scheme->getElectricWires()) {
            const QString name = wire->getName();
            if (!name.isEmpty())
                names << name;
        }
    // Several wires may carry the same name; the list offers it once.
    names.removeDuplicates();
    names.sort(Qt::CaseSensitive);
    {
        // Blocked while the list is filled, as adding items could report a change the user did not
        // make.
        const QSignalBlocker blocker(nameWidget);
        for (const QString& name : names)
            nameWidget->addItem(name, QVariant(), QIcon());
    }
    layout->insertWidget(1, nameWidget);

    displayNameWidget = new CBool(tr("Display name"), this);
    layout->insertWidget(2, displayNameWidget);
    lengthWidget = new CLength(this, tr("Length"), lengthUnitKey);
    layout->insertWidget(3, lengthWidget);
    veinsWidget = new CComboList(tr("Veins count"), this, false);
    {
        const QSignalBlocker blocker(veinsWidget);
        veinsWidget->addItem(QString::number(1, 10), 1);
        veinsWidget->addItem(QString::number(3, 10), 3);
        veinsWidget->setCurrentData(1);
    }
    layout->insertWidget(4, veinsWidget);

    // The values are filled in before the connections below, so showing them does not write them
    // back to the wire.
    updateParameterValue();

    connect(nameWidget, &CComboList::signalEditTextChanged, this,
            &ElectricSchemeAddWire::slotSetParametersValueToCurrentWire);
    connect(displayNameWidget, &CBool::signalChange, this, &ElectricSchemeAddWire::slotSetParametersValueToCurrentWire);
    connect(lengthWidget, &CLength::signalChange, this, &ElectricSchemeAddWire::slotSetParametersValueToCurrentWire);
    connect(veinsWidget, &CComboList::signalCurrentDataChanged, this,
            &ElectricSchemeAddWire::slotSetParametersValueToCurrentWire);

    const auto types = ElectricWire::getElectricWireTypesList();
    for (auto it = types.cbegin(); it != types.cend(); ++it) {
        // The page carries the wire type as its data; comboToolBoxChangeCurrent() reads it back
        // from there.
        auto* page = new CToolList(it.value(), toolBox, int(it.key()));
        // The style, description and font widgets exist on this page alone. Later code uses them
        // without a null check, so the list of types has to contain USER_DEFINED.
        if (it.key() == ElectricWire::USER_DEFINED) {
            styleWidget = new CDrawSetting(page, 51, false);
            styleWidget->setTitle(tr("Style"));
            styleWidget->setSize(1);
            styleWidget->setColor(Qt::green);
            descriptionWidget = new CLabel(tr("Description"), page, QString());
            descriptionFontWidget = new CFontSetting(page, 55);
            descriptionFontWidget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            page->addTool(styleWidget);
            page->addTool(descriptionWidget);
            page->addTool(descriptionFontWidget);
            connect(styleWidget, &CDrawSetting::signalChange, this, &ElectricSchemeAddWire::slotWireSettingsUpdate);
            connect(descriptionWidget, &CLabel::signalChange, this, &ElectricSchemeAddWire::slotWireSettingsUpdate);
            connect(descriptionFontWidget, &CFontSetting::signalChange, this,
                    &ElectricSchemeAddWire::slotWireSettingsUpdate);
        }
        toolBox->addCToolList(page);
    }

    // The stored settings come first; in edit mode the block below replaces them with the values
    // of a user-defined wire.
    restoreUserDefinedWireSettings();

    if (editMode && currentWire) {
        toolBox->setCurrent(int(currentWire->getWireType()));
        const QSignalBlocker blockName(displayNameWidget);
        displayNameWidget->setChecked(currentWire->getDrawName());
        if (currentWire->getWireType() == ElectricWire::USER_DEFINED) {
            const QSignalBlocker blockStyle(styleWidget);
            const QSignalBlocker blockFont(descriptionFontWidget);
            const QSignalBlocker blockText(descriptionWidget);
            styleWidget->setColor(currentWire->getColor());
            descriptionFontWidget->setFontValue(currentWire->getDescriptionFont());
            descriptionWidget->setText(currentWire->getDescription());
            styleWidget->setPen(currentWire->getWirePen());
            styleWidget->setSize(float(int(currentWire->getLineWidth())));
        }
    }
}

void ElectricSchemeAddWire::updateParameterValue()
{
    // All four are blocked together. The slot behind them writes every field to the wire, so
    // setting the name alone would push the previous wire's length and veins into this one.
    const QSignalBlocker blockName(nameWidget);
    const QSignalBlocker blockLength(lengthWidget);
    const QSignalBlocker blockVeins(veinsWidget);
    const QSignalBlocker blockDisplay(displayNameWidget);
    QString name;
    double length = 0.0;
    int veins = 1;
    // Without a wire the stored setting decides whether the name is shown.
    bool display = Settings::getInstance()->getValue(displayNameKey).toBool();
    if (currentWire) {
        name = currentWire->getName();
        length = currentWire->getLenght();
        veins = currentWire->getVeinsCount();
        display = currentWire->getDrawName();
    }
    nameWidget->setCurrentText(name);
    nameWidget->getComboBox()->setEditText(name);
    lengthWidget->setValue(length);
    veinsWidget->setCurrentData(veins);
    displayNameWidget->setChecked(display);
}

void ElectricSchemeAddWire::slotSetParametersValueToCurrentWire()
{
    if (!currentWire)
        return;
    const QString name = nameWidget->getCurrentText();
    if (name != currentWire->getName())
        currentWire->setName(name);
    if (displayNameWidget->isChecked() != currentWire->getDrawName())
        currentWire->setDrawName(displayNameWidget->isChecked());
    const float length = float(lengthWidget->getValue());
    if (length != currentWire->getLenght())
        currentWire->setLength(length);
    const int veins = veinsWidget->getCurrentData().toInt();
    // toInt() gives 0 when the combo holds no usable number, and 0 must not become a vein count.
    if (veins > 0 && veins != currentWire->getVeinsCount())
        currentWire->setVeinsCount(veins);
    if (designer)
        designer->refresh();
}

void ElectricSchemeAddWire::slotWireSettingsUpdate()
{
    if (!currentWire)
        return;
    currentWire->setColor(styleWidget->getColor());
    currentWire->setDescriptionFont(descriptionFontWidget->getFont());
    currentWire->setDescription(descriptionWidget->getText());
    currentWire->setWirePen(styleWidget->getPen());
    currentWire->setLineWidth(styleWidget->getSize());
    currentWire->setDrawName(displayNameWidget->isChecked());
    if (designer)
        designer->refresh();
}

void ElectricSchemeAddWire::comboToolBoxChangeCurrent(int current)
{
    Q_UNUSED(current)
    wireType = toolBox->getCurrentData().toInt();
    // Without a wire the choice is kept in wireType, and createNewElectricWire() gives it to the
    // next one.
    if (!currentWire)
        return;
    currentWire->setWireType(ElectricWire::ElectricWireType(wireType));
    if (wireType == ElectricWire::USER_DEFINED)
        slotWireSettingsUpdate();
    else if (designer)
        designer->refresh();
}

void ElectricSchemeAddWire::slotSettingsChange()
{
    lengthWidget->reloadUnit();
}

void ElectricSchemeAddWire::restoreUserDefinedWireSettings()
{
    Settings* settings = Settings::getInstance();
    // Blocked so that loading the defaults does not pass through slotWireSettingsUpdate() and
    // overwrite the style of a wire being edited.
    const QSignalBlocker blockStyle(styleWidget);
    const QSignalBlocker blockFont(descriptionFontWidget);
    const QSignalBlocker blockText(descriptionWidget);
    // Colour and size are set after the pen, so the separately stored values have the last word.
    styleWidget->setPen(settings->getValue(penKey).value<QPen>());
    styleWidget->setColor(colorOf(settings->getValue(colorKey)));
    descriptionFontWidget->setFontValue(settings->getValue(fontKey).value<QFont>());
    descriptionWidget->setText(settings->getValue(textKey).toString());
    styleWidget->setSize(float(settings->getValue(sizeKey).toDouble()));
}

void ElectricSchemeAddWire::saveUserDefinedWireSettings()
{
    // Reached from finishDrawing() when the tool was not cancelled. Editing a wire ends earlier in
    // closeNow() and leaves these defaults alone.
    Settings* settings = Settings::getInstance();
    settings->setValue(colorKey, styleWidget->getColor());
    settings->setValue(fontKey, descriptionFontWidget->getFont());
    settings->setValue(textKey, descriptionWidget->getText());
    settings->setValue(penKey, styleWidget->getPen());
    settings->setValue(sizeKey, double(styleWidget->getSize()));
    settings->setValue(displayNameKey, displayNameWidget->isChecked());
}

// ---- Drawing

std::shared_ptr<ElectricWire> ElectricSchemeAddWire::getCurrentElectricWire() const
{
    // Equal counts mean that no click has fixed a part of this wire yet, so the newest wire with
    // nodes at both ends is returned if there is one. With 2 segments in the wire and 2 in the leg
    // the search runs; with 4 and 2 the current wire is returned.
    if (currentWire && currentWire->getSegments()->size() == currentLeg.size()) {
        for (int i = drawnWires.size() - 1; i >= 0; --i) {
            const auto& wire = drawnWires.at(i);
            if (wire->getNodeNo(0) && wire->getNodeNo(1))
                return wire;
        }
    }
    return currentWire;
}

void ElectricSchemeAddWire::createNewElectricWire()
{
    // The previous wire is done and may be serialized again; the new one is blocked until it is
    // followed by another or the tool closes.
    if (currentWire)
        currentWire->unblockSerialization();
    currentWire = std::make_shared<ElectricWire>();
    currentWire->blockSerialization();
    // The slots write into currentWire, so it must already point at the new wire here.
    slotSetParametersValueToCurrentWire();
    currentWire->setWireType(ElectricWire::ElectricWireType(wireType));
    if (wireType == ElectricWire::USER_DEFINED)
        slotWireSettingsUpdate();
}

void ElectricSchemeAddWire::addWire(std::shared_ptr<ElectricWire> wire)
{
    auto command =
        std::make_shared<cmd::AddElectricComponent>(std::static_pointer_cast<ElectricComponent>(wire), designer, false);
    // Shown at once but kept out of the undo list; finishDrawing() records the wires that remain.
    command->setUndoable(false);
    if (commandManager)
        commandManager->execute(command);
    else
        command->executeNow();
    drawnWires.append(wire);
}

std::shared_ptr<ElectricNode> ElectricSchemeAddWire::createNode(const gp_Pnt& point)
{
    auto node = std::make_shared<ElectricNode>(Vec2f(float(point.X()), float(point.Y())));
    // Two lists with different lives: createdNodes serves hiding and showing while the tool is
    // open and is cleared on closing, while addedNodes lasts until finishDrawing() has recorded or
    // removed its nodes.
    createdNodes.append(node);
    addedNodes.append(node);
    if (scheme)
        scheme->addElectricNode(node);
    return node;
}

std::shared_ptr<ElectricNode> ElectricSchemeAddWire::getElectricNode(gp_Pnt point, bool create)
{
    // Item coordinates have Y turned round: a scheme point (3, 5) is looked up at (3, -5).
    const QPointF at(point.X(), -point.Y());
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (project && project->selector()) {
        // The search covers the selected components and their connected nodes, not the whole
        // scheme. A node outside the selection is not found, even when the point lies on it.
        const auto* selected = project->selector()->getSelectedElectricComponents();
        if (selected) {
            for (const auto& component : *selected) {
                if (!component)
                    continue;
                if (component->getType() == ElectricComponent::ELECTRIC_NODE_TYPE) {
                    if (component->globalBoundingRect().contains(at))
                        return std::static_pointer_cast<ElectricNode>(component);
                    // A selected node is judged by its own rectangle; its neighbours are not
                    // searched.
                    continue;
                }
                for (const auto& node : component->getConnectedNodes())
                    if (node && node->globalBoundingRect().contains(at))
                        return node;
            }
        }
    }
    if (!create)
        return nullptr;
    return createNode(point);
}

std::shared_ptr<ElectricNode> ElectricSchemeAddWire::checkedNode(const std::shared_ptr<ElectricNode>& node,
                                                                 const std::shared_ptr<ElectricWire>& wire)
{
    if (!node || !wire)
        return node;
    // The check may rename a wire that was in the scheme before: its attributes from before go into
    // the recorded step, so that undo gives its name back.
    QList<RenamedWire> others;
    // The attributes are copied before the check, since afterwards the old name would be lost.
    // Wires drawn by this tool are left out because their adds are recorded as they end up.
    for (const auto& other : node->getElectricWires())
        if (other && other != wire && !drawnWires.contains(other))
            others.append(RenamedWire{other, other->getAttributes(), other->getName(), {wire}});
    const auto status = ElectricSchemeParser::parser()->checkNameConflicts(wire, node, scheme);
    for (const auto& other : others) {
        if (!other.attributesBefore || other.wire->getName() == other.nameBefore)
            continue;
        auto known = std::find_if(renamedWires.begin(), renamedWires.end(),
                                  [&other](const RenamedWire& r) { return r.wire == other.wire; });
        // For a wire already renamed earlier, the first entry holds the true original attributes
        // and is kept; the new wire is merely noted as a further cause. finishDrawing() keeps the
        // rename as long as one cause stays.
        if (known == renamedWires.end())
            renamedWires.append(other);
        else if (!known->causes.contains(wire))
            known->causes.append(wire);
    }
    if (status != ElectricSchemeParser::PARSER_NAME_CONFLICT)
        return node;
    // Two strong names meet: the wire keeps apart on a node of its own at the same place. The node is
    // put into the scheme like every other node the tool makes, so that the scheme stays consistent.
    return createNode(flat(node->x(), node->y()));
}

void ElectricSchemeAddWire::designerLeftClickRelease(gp_Pnt point)
{
    if (editMode || finished)
        return;
    // The second release of a double click must not fix another leg.
    if (ignoreNextRelease) {
        ignoreNextRelease = false;
        return;
    }
    ++clickCount;
    // Remembered so that designerDoubleClick() can step back by one click.
    previousClick = lastClick;
    point.SetZ(0.0);
    if (drawnWires.isEmpty()) {
        createNewElectricWire();
        // The first click needs a node, so one is created when none lies under the point. The
        // check may answer with another node, which is why the wire is attached to its result.
        auto node = checkedNode(getElectricNode(point, true), currentWire);
        currentWire->setNodeNo(node, 0);
        // The wire starts at the node itself, not at the spot clicked inside the node's rectangle.
        point = flat(node->x(), node->y());
        addWire(currentWire);
    } else {
        // With Shift the leg may end away from the cursor, and its end is what counts as clicked.
        // From (0,0) with the cursor at (10,1) the leg ends at (10,0), so the click is taken
        // there.
        if (onlyShiftHeld() && !currentLeg.isEmpty())
            point = currentLeg.last()->getLastPoint();
        // A click between the ends creates no node: without one under the point the wire simply
        // bends here.
        auto node = getElectricNode(point, false);
        if (node) {
            // Ending on the wire's own start node would give both ends the same node, so a
            // separate one is made at the click point.
            if (node == currentWire->getNodeNo(0))
                node = createNode(point);
            node = checkedNode(node, currentWire);
            point = flat(node->x(), node->y());
        }
        // The leg must reach the point before it is routed, and be routed before the end node is
        // attached.
        reachPoint(point);
        routeCurrentLeg();
        if (node) {
            currentWire->setNodeNo(node, 1);
            currentWire->fixWire();
            // The next wire starts at the node just reached. If nothing more is drawn it has no
            // segments, and closeNow() takes it out again.
            createNewElectricWire();
            currentWire->setNodeNo(node, 0);
            addWire(currentWire);
        }
        // The fixed leg is kept for a double click, and the emptied list protects its segments
        // from the next shape().
        previousLeg = currentLeg;
        currentLeg.clear();
    }
    lastClick = point;
    emit change();
}

void ElectricSchemeAddWire::reachPoint(const gp_Pnt& point)
{
    // The leg follows the last mouse point; a release elsewhere (or a leg held by Shift that cannot
    // reach a node) is joined to the click point by an axis-parallel L, so the wire never jumps.
    designerMoveTo(point);
    if (!currentWire)
        return;
    // Read after the move above, which may have changed the end. A wire without segments ends at
    // the last click.
    const auto& segments = *currentWire->getSegments();
    const gp_Pnt end = segments.isEmpty() ? lastClick : segments.last()->getLastPoint();
    if (std::fabs(end.X() - point.X()) < tolerance && std::fabs(end.Y() - point.Y()) < tolerance)
        return;
    const gp_Pnt corner = flat(point.X(), end.Y());
    // If the end is already on one axis with the point, one of these two has no length and
    // addSegment() drops it: from (10,0) to (10,3) just the vertical part is added.
    addSegment(flat(end.X(), end.Y()), corner);
    addSegment(corner, flat(point.X(), point.Y()));
}

void ElectricSchemeAddWire::routeCurrentLeg()
{
    if (!scheme || !currentWire || currentLeg.isEmpty())
        return;
    const QPointF from(lastClick.X(), lastClick.Y());
    // The corner points of the leg in scheme coordinates, with Y not turned round: the start, then
    // the end of each segment.
    QList<QPointF> given{QPointF(currentLeg.first()->getFirstPoint().X(), currentLeg.first()->getFirstPoint().Y())};
    bool slanted = false;
    for (const auto& segment : currentLeg) {
        const gp_Pnt a = segment->getFirstPoint(), b = segment->getLastPoint();
        slanted = slanted || (std::fabs(a.X() - b.X()) >= tolerance && std::fabs(a.Y() - b.Y()) >= tolerance);
        given << QPointF(b.X(), b.Y());
    }
    const auto near = [](const QPointF& a, const QPointF& b) {
        return std::fabs(a.x() - b.x()) < tolerance && std::fabs(a.y() - b.y()) < tolerance;
    };
    // A slanted leg was drawn so on purpose with Shift; it stays as it is.
    if (slanted || !near(given.first(), from))
        return;
    const QPointF to = given.last();
    if (near(from, to))
        return; // nothing to route: a leg back to its own start is dropped by the clean-up
    const double step = double(ElectricScheme::gridStep());
    const WireRoute::Obstacles obstacles =
        WireRoute::obstaclesOn(*scheme, WireRoute::searchArea(from, to, step), from, to, currentWire, currentLeg, step);
    // A leg that already avoids the obstacles keeps the shape the user gave it.
    if (WireRoute::keepsOff(given, obstacles))
        return;
    // The first part with a length tells which way the user set off, and the route is asked to
    // start likewise. For (0,0), (0,0), (0,5) the first pair is skipped and the second makes it
    // vertical.
    bool horizontalFirst = true;
    for (int i = 0; i + 1 < given.size(); ++i)
        if (!near(given[i], given[i + 1])) {
            horizontalFirst = std::fabs(given[i].y() - given[i + 1].y()) < tolerance;
            break;
        }
    const QList<QPointF> route = WireRoute::shortest(from, to, obstacles, step, horizontalFirst);
    if (route.size() < 2)
        return; // no free route near the leg: it stays as the user shaped it
    // Dropped after a route has been found, so a failed search leaves the leg untouched. The new
    // segments enter currentLeg and so can be taken back like the old ones.
    dropCurrentLeg();
    for (int i = 0; i + 1 < route.size(); ++i)
        addSegment(flat(route[i].x(), route[i].y()), flat(route[i + 1].x(), route[i + 1].y()));
}

void ElectricSchemeAddWire::designerDragTo(gp_Pnt point)
{
    if (editMode)
        return;
    designerMoveTo(point);
}

void ElectricSchemeAddWire::designerMoveTo(gp_Pnt point)
{
    shape(point, false);
}

void ElectricSchemeAddWire::designerPressShift()
{
    // Pressing the key does not move the mouse, so the last point is used again and the flag
    // carries shape() past its test for movement.
    shape(lastMousePoint, true);
}

void ElectricSchemeAddWire::designerReleaseShift()
{
    // With Shift no longer held, shape() drops the straight or diagonal leg and builds an L to the
    // same point.
    shape(lastMousePoint, true);
}

void ElectricSchemeAddWire::designerDoubleClick(gp_Pnt point)
{
    if (editMode)
        return;
    // A double click away from the last click is ignored. Shift is the exception, as the leg's
    // end, and with it the last click, may lie away from the cursor.
    if (!shiftShaping &&
        (std::fabs(point.X() - lastClick.X()) >= tolerance || std::fabs(point.Y() - lastClick.Y()) >= tolerance))
        return;
    // After clicks at A, B and C, with C opening the double click on free ground, leg B to C
    // becomes the open leg again and B the last click; closeNow() then drops that leg and the wire
    // ends at B. With two clicks the leg A to B stays.
    if (clickCount > 2) {
        // What followed the last release goes with the leg that the release fixed.
        dropCurrentLeg();
        currentLeg = previousLeg;
        lastClick = previousClick;
    }
    // Set before the base class handles the double click, because the release that belongs to it
    // is still to come.
    ignoreNextRelease = true;
    ElectricSchemeToolBox::designerDoubleClick(point);
}

void ElectricSchemeAddWire::dropCurrentLeg()
{
    // Removes the open leg's segments alone; those fixed by earlier clicks are no longer in the
    // list and stay.
    if (currentWire)
        for (const auto& segment : currentLeg)
            currentWire->removeSegment(segment);
    currentLeg.clear();
}

std::shared_ptr<Segment> ElectricSchemeAddWire::addSegment(gp_Pnt from, gp_Pnt to)
{
    auto segment = std::make_shared<Segment>(from, to, true);
    // Written as a negation so that a length that is not a number is refused too. Callers may thus
    // pass a corner that falls on one of the ends.
    if (!(segment->length() > 0.0f))
        return nullptr;
    segment->setOrientation(derivedOrientation(from, to));
    currentWire->addSegment(segment);
    currentLeg.append(segment);
    return segment;
}

std::shared_ptr<Segment> ElectricSchemeAddWire::addSegment(gp_Pnt from, gp_Pnt to, Segment::Orientation orientation)
{
    // Unlike the other overload this one keeps a segment without length, so an L has two segments
    // even when the cursor is level with the last click. The orientation must be given, as it
    // could not be derived from two equal points.
    auto segment = std::make_shared<Segment>(from, to, true);
    segment->setOrientation(orientation);
    currentWire->addSegment(segment);
    currentLeg.append(segment);
    return segment;
}

void ElectricSchemeAddWire::shape(const gp_Pnt& target, bool forShift)
{
    if (editMode || finished)
        return;
    const gp_Pnt P = flat(target.X(), target.Y());
    // The movement since the last mouse point, not the distance from the last click; the reshaping
    // below shifts the wire's end by it.
    const float dx = float(P.X() - lastMousePoint.X());
    const float dy = float(P.Y() - lastMousePoint.Y());
    if (std::sqrt(double(dx) * dx + double(dy) * dy) < tolerance && !forShift)
        return;
    // Stored even when no wire exists, so the point is current for the Shift handlers and the
    // closing click.
    lastMousePoint = P;
    if (!currentWire)
        return;
    const gp_Pnt L = flat(lastClick.X(), lastClick.Y());
    const bool shift = onlyShiftHeld();
    // The single segment drawn under Shift cannot be reshaped as an L, so it goes first.
    if (shiftShaping && !shift)
        dropCurrentLeg();
    if (shift) {
        shiftShaping = true;
        dropCurrentLeg();
        const double ax = std::fabs(P.X() - L.X());
        const double ay = std::fabs(P.Y() - L.Y());
        const gp_Pnt A = flat(P.X(), L.Y());
        const gp_Pnt B = flat(L.X(), P.Y());
        // The segment runs along an axis or at 45 degrees. From (0,0), cursor (10,8) gives C =
        // (10,10), which is 2 away and not more than ay = 8, so the diagonal is taken. Cursor
        // (10,1) is 9 away from C, more than ay = 1, so the leg goes flat to (10,0).
        if (ax > ay) {
            const double s = L.Y() > P.Y() ? -1.0 : 1.0;
            const gp_Pnt C = flat(P.X(), L.Y() + double(float(s * ax)));
            addSegment(L, std::fabs(P.Y() - C.Y()) > ay ? A : C);
        } else {
            // The same with the axes swapped: from (0,0), cursor (1,10) gives the vertical to
            // (0,10), and cursor (8,10) the diagonal to (10,10).
            const double s = L.X() > P.X() ? -1.0 : 1.0;
            const gp_Pnt D = flat(L.X() + double(float(s * ay)), P.Y());
            addSegment(L, std::fabs(P.X() - D.X()) > ax ? B : D);
        }
        return;
    }
    shiftShaping = false;
    const bool longerFirst = Settings::getInstance()->getValue(longerFirstKey).toBool();
    if (longerFirst) {
        dropCurrentLeg();
        // The longer side leads: from (0,0) to (3,10) the corner is (0,10), so the vertical part
        // comes first. The leg is rebuilt on each move, and the order flips when the other side
        // becomes longer.
        if (std::fabs(L.Y() - P.Y()) > std::fabs(L.X() - P.X())) {
            const gp_Pnt corner = flat(L.X(), P.Y());
            addSegment(L, corner);
            addSegment(corner, P);
        } else {
            const gp_Pnt corner = flat(P.X(), L.Y());
            addSegment(L, corner);
            addSegment(corner, P);
        }
        return;
    }
    auto buildL = [this, &L, &P](bool horizontalFirst) {
        if (horizontalFirst) {
            const gp_Pnt corner = flat(P.X(), L.Y());
            addSegment(L, corner, Segment::HORIZONTAL);
            addSegment(corner, P, Segment::VERTICAL);
        } else {
            const gp_Pnt corner = flat(L.X(), P.Y());
            addSegment(L, corner, Segment::VERTICAL);
            addSegment(corner, P, Segment::HORIZONTAL);
        }
    };
    if (currentLeg.isEmpty()) {
        // A new leg sets off in the direction the mouse has just moved; the rebuild further down
        // goes by the longer distance from the last click.
        buildL(std::fabs(dx) > std::fabs(dy));
        return;
    }
    // The end of the wire moves with the mouse while the leg keeps its shape; a leg that is not the L of
    // two segments (the setting changed while drawing) is built again rather than reshaped, so that the
    // move never reaches a fixed segment.
    bool keep = false;
    if (currentLeg.size() >= 2 && currentWire->getSegments()->size() >= 2) {
        const auto S = currentLeg.last();
        const gp_Vec before = S->asVector();
        currentWire->nodeTranslation(1, Vec2f(dx, dy));
        currentWire->getAddedSegments(true);
        const gp_Vec after = S->asVector();
        // The shape is kept while the last segment has a length and has not turned round: a change
        // from (0,5) to (0,-2) is an angle of pi and forces a rebuild. The lengths are tested
        // first because gp_Vec::Angle() raises an exception for a vector without length.
        keep =
            before.Magnitude() >= tolerance && after.Magnitude() >= tolerance && before.Angle(after) < M_PI - tolerance;
    }
    if (!keep) {
        dropCurrentLeg();
        buildL(std::fabs(P.X() - L.X()) > std::fabs(P.Y() - L.Y()));
    }
}

// ---- Closing

void ElectricSchemeAddWire::forceCloseAfterAction()
{
    // At 0 closeNow() simulates no closing click, so a wire with just its first click is not
    // stretched to the cursor.
    clickCount = 0;
    callOk();
}

void ElectricSchemeAddWire::deactivated(bool deactivated)
{
    // A closed tool waiting for its deletion has given the designer back; a late notice changes nothing.
    if (finished)
        return;
    ElectricSchemeToolBox::deactivated(deactivated);
    if (editMode)
        return;
    if (scheme)
        scheme->setAutoRemoveZeroLenghtSegments(deactivated);
    // What the tool has drawn is outside the history, so it disappears and returns together with
    // the page.
    for (const auto& node : createdNodes)
        deactivated ? node->hide() : node->show();
    for (const auto& wire : drawnWires)
        deactivated ? wire->hide() : wire->show();
    if (designer) {
        if (deactivated)
            designer->enableElementsTranslation();
        else
            designer->disableElementsTranslation();
    }
}

void ElectricSchemeAddWire::removeFromScheme(const std::shared_ptr<ElectricWire>& wire)
{
    // Taken out directly, not by the removal command: that command joins the two wires left at a node,
    // which would change wires drawn before the tool opened.
    if (!wire)
        return;
    // Both ends are released first; the nodes' component counts must fall before the loop below
    // can tell which of the tool's nodes are unused.
    for (int i = 0; i < 2; ++i)
        wire->disconnectNode(i);
    if (scheme && scheme->getElectricWires().contains(wire))
        scheme->removeElectricWire(wire);
    drawnWires.removeAll(wire);
    if (scheme)
        for (const auto& node : addedNodes)
            if (node->getConnectedComponentsCount() == 0 && scheme->getElectricNodes().contains(node))
                scheme->removeElectricNode(node);
}

void ElectricSchemeAddWire::cancel()
{
    if (editMode) {
        if (currentWire && savedCopy)
            currentWire->setWireProperties(*savedCopy);
    } else if (!drawnWires.isEmpty() && currentWire) {
        // The wire being drawn goes; the wires completed at a node stay and are recorded on close.
        removeFromScheme(currentWire);
    }
    // currentWire still points at the wire taken out above, which is why closeNow() asks
    // drawnWires whether it is there.
    ElectricSchemeToolBox::cancel();
}

void ElectricSchemeAddWire::close()
{
    if (finished)
        return;
    closeNow();
    // Deferred, because close() may be running inside one of this object's own event handlers.
    deleteLater();
}

void ElectricSchemeAddWire::closeNow()
{
    // Set before anything else, so that events and a second close() meanwhile return at once.
    finished = true;
    closed = true;
    // A closed tool hears the designer no more (a double click is followed by its second release).
    removeConnect();
    if (scheme)
        scheme->setNodesForceDraw(false);
    if (!cancelled && currentWire) {
        const QString name = nameWidget->getCurrentText();
        // An empty field leaves the wire's present name here, whereas
        // slotSetParametersValueToCurrentWire() would clear it.
        if (!name.isEmpty() && name != currentWire->getName())
            currentWire->setName(name);
        const float length = float(lengthWidget->getValue());
        if (length != currentWire->getLenght())
            currentWire->setLength(length);
        const int veins = veinsWidget->getCurrentData().toInt();
        if (veins > 0 && veins != currentWire->getVeinsCount())
            currentWire->setVeinsCount(veins);
        // Recorded by the step made below (the edit of the wire, or the drawing of it).
        if (designer && designer->getProject())
            designer->getProject()->updateChangedFlag(Project::CHANGED_ELECTRIC_SCHEME, Project::BY_HISTORY);
    }
    if (editMode) {
        if (!cancelled && currentWire && savedCopy) {
            auto command = std::make_shared<cmd::EditElectricComponent>(currentWire, savedCopy,
                                                                        currentWire->getAttributes(), designer);
            // The wire already has its new properties, so the command just stores the states
            // before and after.
            command->setExecuteFirstTime(false);
            if (commandManager)
                commandManager->execute(command);
        }
        closeAllowed = true;
        return;
    }
    // A wire started but never clicked again reaches the cursor (not after Cancel, which took it away).
    if (!cancelled && clickCount == 1) {
        // Lowered for this one call, since designerLeftClickRelease() ignores clicks on a finished
        // tool.
        finished = false;
        designerLeftClickRelease(lastMousePoint);
        finished = true;
    }
    if (currentWire)
        currentWire->unblockSerialization();
    if (!cancelled && !drawnWires.isEmpty() && currentWire && drawnWires.contains(currentWire)) {
        // The part after the last click was following the cursor and was never confirmed.
        dropCurrentLeg();
        if (currentWire->getSegments()->isEmpty()) {
            removeFromScheme(currentWire);
        } else if (!currentWire->getNodeNo(1)) {
            // A wire left open gets an end node at its last click, so it has one at both ends. The
            // node goes to addedNodes alone, as createdNodes is about to be cleared.
            auto node = std::make_shared<ElectricNode>(Vec2f(float(lastClick.X()), float(lastClick.Y())));
            addedNodes.append(node);
            if (scheme)
                scheme->addElectricNode(node);
            currentWire->setNodeNo(node, 1);
            currentWire->fixWire();
        }
    }
    createdNodes.clear();
    if (scheme)
        scheme->updateSegmentsList();
    finishDrawing();
}

void ElectricSchemeAddWire::finishDrawing()
{
    // Every close records what stays, whatever the number of clicks: a close after a single click or a
    // forced close must not leave wires in the scheme outside the history, nor the designer with
    // element moves and zero-length removal switched off.
    QList<std::shared_ptr<ElectricWire>> kept;
    // A copy, because removeFromScheme() shortens drawnWires during the loop.
    for (const auto& wire : QList<std::shared_ptr<ElectricWire>>(drawnWires)) {
        if (!scheme || !scheme->getElectricWires().contains(wire))
            continue;
        wire->fixWire();
        // Measured after fixWire(), so wires are judged by what is left of them.
        if (wire->getSegments()->isEmpty() || wire->calculateSummarySegmentsLen() < tolerance) {
            removeFromScheme(wire);
            continue;
        }
        // On an inactive page the wires were hidden by deactivated(); those that stay must be
        // visible again.
        if (!active)
            wire->show();
        kept << wire;
    }
    QList<std::shared_ptr<ElectricComponent>> nodes;
    if (scheme)
        for (const auto& node : addedNodes) {
            if (!scheme->getElectricNodes().contains(node))
                continue;
            // Checked after the wires above were sorted out, since removing one may leave a node
            // with nothing connected.
            if (node->getConnectedComponentsCount() == 0) {
                scheme->removeElectricNode(node);
                continue;
            }
            if (!active)
                node->show();
            if (!nodes.contains(node))
                nodes << node;
        }
    if (scheme)
        scheme->updateSegmentsList();
    // Names given to wires that were there before: a rename whose drawn wires all went is taken back at
    // once; the others go into the step, ahead of the adds, so that undo gives the old names back.
    QList<std::shared_ptr<cmd::Base>> renames;
    for (const auto& renamed : renamedWires) {
        // One kept cause is enough: if wires X and Y both led to the rename and X was dropped, Y
        // still holds it.
        const bool caused = std::any_of(renamed.causes.begin(), renamed.causes.end(),
                                        [&kept](const auto& cause) { return kept.contains(cause); });
        if (!caused) {
            renamed.wire->copyAttributes(renamed.attributesBefore);
            continue;
        }
        if (renamed.wire->getName() == renamed.nameBefore)
            continue;
        auto edit = std::make_shared<cmd::EditElectricComponent>(renamed.wire, renamed.attributesBefore,
                                                                 renamed.wire->getAttributes(), designer);
        // The new name is already in place, so the first execution is skipped.
        edit->setExecuteFirstTime(false);
        renames << edit;
    }
    renamedWires.clear();
    // With no wire left no step is made. The list of renames is empty then as well, since each
    // lost its cause.
    if (!kept.isEmpty()) {
        QList<std::shared_ptr<cmd::Base>> parts = renames;
        QList<std::shared_ptr<ElectricComponent>> components;
        for (int i = 0; i < kept.size(); ++i) {
            // The nodes the tool made go with the first add, so that undo takes them out as well.
            QList<std::shared_ptr<ElectricComponent>> added =
                i == 0 ? nodes : QList<std::shared_ptr<ElectricComponent>>();
            added << kept.at(i);
            auto add = std::make_shared<cmd::AddElectricComponent>(added, designer, false);
            // The wire is in the scheme already; redo will run the add, the first execution must
            // not.
            add->setExecuteFirstTime(false);
            parts << add;
            components << kept.at(i);
        }
        // Comes after all the adds and takes the kept wires together. Unlike the other parts it is
        // not marked to skip its first execution.
        parts << std::make_shared<cmd::PostAddElectricComponent>(components, designer);
        auto container = std::make_shared<cmd::CommandContainer>(parts, designer, true);
        container->setName(tr("Add electric wire"));
        if (commandManager)
            commandManager->execute(container);
    }
    drawnWires.clear();
    closeAllowed = true;
    // These two calls end what the drawing constructor switched off, and run even when no wire was
    // kept.
    if (scheme)
        scheme->setAutoRemoveZeroLenghtSegments(true);
    if (designer)
        designer->enableElementsTranslation();
    if (!cancelled)
        saveUserDefinedWireSettings();
}
