// The sample's builder: the multi-line scheme of the board, laid out and wired from the supply
// terminals through the main switch, the residual current device and the breakers to the outgoing
// terminals.

#include "starterkit/samplebuilder.h"

#include "starterkit/samplebuilder_p.h"
#include "starterkit/startersymbols.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/move.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerelectric.h"

#include <QHash>
#include <QPointF>
#include <QTextDocument>

#include <cmath>

namespace starterkit {

namespace {

using ElementPtr = std::shared_ptr<ElectricElement>;
using NodePtr = std::shared_ptr<ElectricNode>;

/// The scheme is laid out on a grid of this step (the symbols' own grid).
double schemeStep()
{
    return GRID;
}

NodePtr nodeNamed(const ElementPtr& element, const QString& name)
{
    if (!element)
        return nullptr;
    for (const NodePtr& node : element->getConnectedNodes())
        if (node && node->getNodeName() == name)
            return node;
    return nullptr;
}

/// The rows of the scheme, in grid steps from the top (y up, so every row lies below 0).
namespace row {
constexpr double SUPPLY = 0.0;  ///< supply terminals, 2 steps tall
constexpr double SWITCH = -5.0; ///< main switch, 3 steps
constexpr double RCD = -11.0;   ///< residual current device, 3 steps
constexpr double BUS = -16.0;   ///< L1, L2, L3 at -16, -17, -18; N at -19
constexpr double BREAKERS = -21.0;
constexpr double PE_BUS = -26.0;
constexpr double OUTGOING = -28.0;
} // namespace row

/// Columns, in grid steps: the supply and main devices at the left, one column set per circuit after.
constexpr double SUPPLY_N = 6.0;
constexpr double SUPPLY_PE = 8.0;
constexpr double FIRST_CIRCUIT = 10.0;
constexpr double CIRCUIT_PITCH = 6.0;

} // namespace

void SampleBuilder::wireScheme()
{
    const auto scheme = schemeDesigner->getElectricScheme();
    for (const auto& device : devices) {
        if (device->part.role == sample::Role::EndBracket)
            continue;
        device->element = scheme->getElectricElement(device->composition);
        if (!device->element)
            fail(QStringLiteral("\"%1\" has no symbol on the scheme").arg(device->composition->getCompositionName()));
    }
    placeSymbols();
    drawWires();
    checkScheme();
    summary.elements = scheme->getElectricElements().size();
    summary.wires = scheme->getElectricWires().size();
}

void SampleBuilder::placeSymbols()
{
    const auto scheme = schemeDesigner->getElectricScheme();
    const double g = schemeStep();
    // The layout is drawn below what the additions put on the scheme, so that no symbol is ever
    // moved onto a node of another that has not moved yet.
    const QRectF laid = scheme->getBoundingRect();
    const QPointF origin = scheme->correctPointToGrid(QPointF(laid.left(), -laid.bottom() - 10.0 * g));

    // Where node "1" (the top left terminal) of each symbol goes.
    QHash<const Device*, QPointF> target;
    int supplyPhase = 0;
    QHash<int, int> outgoingIndex;
    for (const auto& device : devices) {
        if (!device->element)
            continue;
        const sample::Part& part = device->part;
        QPointF at;
        switch (part.role) {
        case sample::Role::SupplyTerminal:
            if (part.conductor == QLatin1String("N"))
                at = QPointF(SUPPLY_N, row::SUPPLY);
            else if (part.conductor == QLatin1String("PE"))
                at = QPointF(SUPPLY_PE, row::SUPPLY);
            else
                at = QPointF(2.0 * supplyPhase++, row::SUPPLY);
            break;
        case sample::Role::MainSwitch:
            at = QPointF(0.0, row::SWITCH);
            break;
        case sample::Role::Rcd:
            at = QPointF(0.0, row::RCD);
            break;
        case sample::Role::Breaker:
            at = QPointF(FIRST_CIRCUIT + CIRCUIT_PITCH * part.circuit, row::BREAKERS);
            break;
        case sample::Role::OutgoingTerminal: {
            // Under its breaker's poles: the phases first, then N and PE.
            const int index = outgoingIndex[part.circuit]++;
            at = QPointF(FIRST_CIRCUIT + CIRCUIT_PITCH * part.circuit + 2.0 * index, row::OUTGOING);
            break;
        }
        case sample::Role::EndBracket:
            continue;
        }
        target.insert(device.get(), origin + at * g);
    }

    // Each symbol is dragged to its place as the scheme designer moves it: the move, then the clean-up
    // of a move.
    for (const auto& device : devices) {
        if (!device->element)
            continue;
        const NodePtr reference = nodeNamed(device->element, QStringLiteral("1"));
        if (!reference)
            fail(QStringLiteral("the symbol of \"%1\" has no terminal 1")
                     .arg(device->composition->getCompositionName()));
        const QPointF to = target.value(device.get());
        const gp_Vec shift(to.x() - double(reference->x()), to.y() - double(reference->y()), 0.0);
        if (shift.Magnitude() < 1e-6)
            continue;
        const QList<std::shared_ptr<ElectricComponent>> moved{device->element};
        auto move = std::make_shared<cmd::Move>(moved, shift, schemeDesigner, true, false);
        auto step = std::make_shared<cmd::CommandContainer>(schemeDesigner, true);
        step->append(move);
        step->setName(move->getName());
        step->append(std::make_shared<cmd::PostMoveElectricComponent>(move->getElectricComponents(), schemeDesigner));
        run(step);
        if (std::hypot(double(reference->x()) - to.x(), double(reference->y()) - to.y()) > 1e-3)
            fail(QStringLiteral("the symbol of \"%1\" did not reach its place")
                     .arg(device->composition->getCompositionName()));
    }
}

void SampleBuilder::addWire(const NodePtr& a, const NodePtr& b, const QList<QPointF>& bends)
{
    if (!a || !b)
        fail(QStringLiteral("a wire lacks one of its terminals"));
    // The route: from a through the bends to b, every stretch horizontal or vertical.
    QList<QPointF> points{QPointF(a->x(), a->y())};
    points << bends << QPointF(b->x(), b->y());
    auto wire = std::make_shared<ElectricWire>();
    wire->setNodeNo(a, 0);
    wire->setNodeNo(b, 1);
    for (int i = 1; i < points.size(); ++i) {
        const QPointF& p = points.at(i - 1);
        const QPointF& q = points.at(i);
        const bool vertical = std::abs(p.x() - q.x()) < 1e-6;
        if (!vertical && std::abs(p.y() - q.y()) > 1e-6)
            fail(QStringLiteral("a stretch of a wire is neither horizontal nor vertical"));
        auto segment = std::make_shared<Segment>(gp_Pnt(p.x(), p.y(), 0.0), gp_Pnt(q.x(), q.y(), 0.0), false);
        segment->setOrientation(vertical ? Segment::VERTICAL : Segment::HORIZONTAL);
        wire->addSegment(segment);
    }
    // One step of the wire tool: the wire added, then the clean-up after an addition.
    const QList<std::shared_ptr<ElectricComponent>> added{wire};
    auto step = std::make_shared<cmd::CommandContainer>(
        QList<std::shared_ptr<cmd::Base>>{std::make_shared<cmd::AddElectricComponent>(added, schemeDesigner, false),
                                          std::make_shared<cmd::PostAddElectricComponent>(added, schemeDesigner)},
        schemeDesigner, true);
    step->setName(QStringLiteral("Add electric wire"));
    run(step);
}

void SampleBuilder::drawWires()
{
    const double g = schemeStep();
    std::shared_ptr<Device> mainSwitch;
    std::shared_ptr<Device> rcd;
    QHash<QString, std::shared_ptr<Device>> supply;
    QList<std::shared_ptr<Device>> breakers;
    QHash<int, QList<std::shared_ptr<Device>>> outgoing;
    for (const auto& device : devices) {
        switch (device->part.role) {
        case sample::Role::MainSwitch:
            mainSwitch = device;
            break;
        case sample::Role::Rcd:
            rcd = device;
            break;
        case sample::Role::SupplyTerminal:
            supply.insert(device->part.conductor, device);
            break;
        case sample::Role::Breaker:
            breakers << device;
            break;
        case sample::Role::OutgoingTerminal:
            outgoing[device->part.circuit] << device;
            break;
        case sample::Role::EndBracket:
            break;
        }
    }
    if (!mainSwitch || !rcd || supply.size() != 5 || breakers.isEmpty())
        fail(QStringLiteral("the board lacks a part of its supply"));

    // The rows are counted from the supply terminals' top.
    const NodePtr origin = nodeNamed(supply.value(QStringLiteral("L1"))->element, QStringLiteral("1"));
    const double y0 = origin->y() - row::SUPPLY * g;
    auto y = [&](double steps) { return y0 + steps * g; };
    auto node = [&](const std::shared_ptr<Device>& device, int terminal) {
        const NodePtr found = nodeNamed(device->element, QString::number(terminal));
        if (!found)
            fail(QStringLiteral("the symbol of \"%1\" has no terminal %2")
                     .arg(device->composition->getCompositionName())
                     .arg(terminal));
        return found;
    };
    const QStringList phases{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3")};

    // Supply terminals to the main switch, the main switch to the residual current device, the
    // supply's N to the device's N pole: straight down.
    for (int i = 0; i < 3; ++i) {
        addWire(node(supply.value(phases.at(i)), 2), node(mainSwitch, 2 * i + 1), {});
        addWire(node(mainSwitch, 2 * i + 2), node(rcd, 2 * i + 1), {});
    }
    addWire(node(supply.value(QStringLiteral("N")), 2), node(rcd, 7), {});

    // The residual current device's outputs to the breakers: each phase runs along its own bus line.
    const QList<sample::Circuit> all = sample::circuits();
    for (const auto& breaker : breakers) {
        const sample::Circuit& circuit = all.at(breaker->part.circuit);
        for (int pole = 0; pole < circuit.phases.size(); ++pole) {
            const int phase = phases.indexOf(circuit.phases.at(pole));
            const NodePtr from = node(rcd, 2 * phase + 2);
            const NodePtr to = node(breaker, 2 * pole + 1);
            const double bus = y(row::BUS - phase);
            addWire(from, to, {QPointF(from->x(), bus), QPointF(to->x(), bus)});
        }
    }

    // The breakers to their outgoing terminals, N from the device's N output along the N bus, PE from
    // the supply's PE terminal along the PE bus.
    const NodePtr neutral = node(rcd, 8);
    const NodePtr earth = node(supply.value(QStringLiteral("PE")), 2);
    for (const auto& breaker : breakers) {
        int pole = 0;
        for (const auto& terminal : outgoing.value(breaker->part.circuit)) {
            const NodePtr in = node(terminal, 1);
            if (terminal->part.conductor == QLatin1String("N")) {
                const double bus = y(row::BUS - 3.0);
                addWire(neutral, in, {QPointF(neutral->x(), bus), QPointF(in->x(), bus)});
            } else if (terminal->part.conductor == QLatin1String("PE")) {
                const double bus = y(row::PE_BUS);
                addWire(earth, in, {QPointF(earth->x(), bus), QPointF(in->x(), bus)});
            } else {
                addWire(node(breaker, 2 * pole + 2), in, {});
                ++pole;
            }
        }
    }
}

void SampleBuilder::checkScheme()
{
    QString report;
    ElectricSchemeParser::parser()->checkTopology(schemeDesigner->getElectricScheme(), report, false);
    if (!report.isEmpty()) {
        QTextDocument text;
        text.setHtml(report);
        fail(QStringLiteral("the scheme check found problems: %1").arg(text.toPlainText().simplified()));
    }
}

} // namespace starterkit
