#include "command/cmd/designer/designerElectric/wiringcleancheck.h"

#include "command/cmd/base.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "tools/electriccomponenttools.h"

#include <QElapsedTimer>

namespace cmd {

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;
using WirePtr = std::shared_ptr<ElectricWire>;

/// Items looked at between two readings of the clock.
constexpr int ITEMS_PER_CLOCK_READING = 64;

} // namespace

WiringCleanCheck::WiringCleanCheck(std::shared_ptr<ElectricScheme> checked) : scheme(std::move(checked))
{
    if (!scheme) {
        result = NOT_CLEAN;
        return;
    }
    runsBefore = Base::editRuns();
    changesBefore = scheme->wiringChanges();
    wires = scheme->getElectricWires();
    nodes = scheme->getElectricNodes();
    tools = std::make_unique<ElectricComponentTools>(scheme);
}

WiringCleanCheck::~WiringCleanCheck() = default;

WiringCleanCheck::Outcome WiringCleanCheck::step(qint64 budgetMs)
{
    if (result != RUNNING)
        return result;
    // A command of any thread, or a change the scheme saw, since the check began: what was looked at
    // may not be what the scheme holds now.
    if (Base::editRuns() != runsBefore || scheme->wiringChanges() != changesBefore) {
        finish(DROPPED);
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    for (int looked = 1;; ++looked) {
        if (!lookAtNext()) {
            finish(NOT_CLEAN);
            return result;
        }
        if (phase == DONE)
            break;
        if (budgetMs >= 0 && looked % ITEMS_PER_CLOCK_READING == 0 && clock.elapsed() >= budgetMs)
            return result;
    }
    // The check's own reading must not have been counted as an edit either.
    if (Base::editRuns() != runsBefore || scheme->wiringChanges() != changesBefore) {
        finish(DROPPED);
        return result;
    }
    scheme->markWiringClean(runsBefore);
    finish(MARKED);
    return result;
}

bool WiringCleanCheck::lookAtNext()
{
    switch (phase) {
    case NODES_ON_WIRES:
        // What the split step over every wire would find (a node the names refuse counts too).
        if (next < wires.size()) {
            const auto& wire = wires.at(next++);
            QList<NodePtr> found;
            return !wire || !tools->findNodesOnWire(wire, found);
        }
        if (tools->getNameRefusals() != 0)
            return false;
        phase = DOUBLED_WIRES;
        next = 0;
        return true;
    case DOUBLED_WIRES:
        // What the closed-loop removal over the whole scheme would take out.
        if (next < wires.size()) {
            const auto& wire = wires.at(next++);
            if (!wire)
                return true;
            for (int end = 0; end < 2; ++end)
                if (const auto node = wire->getNodeNo(end))
                    for (const auto& other : node->getElectricWires())
                        if (other && other != wire && wire->closedLoop(other) && wire->compareSegments(other))
                            return false;
            return true;
        }
        phase = JOINABLE_NODES;
        next = 0;
        return true;
    case JOINABLE_NODES:
        // A free node between two wires that may join: the joins over the whole scheme would take it.
        if (next < nodes.size()) {
            const auto& node = nodes.at(next++);
            if (!node || node->getConnectedComponentsCount() != 2 || node->isElementChild())
                return true;
            QList<WirePtr> pair;
            for (const auto& component : *node->getConnectedComponents())
                if (component && component->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
                    pair.append(std::static_pointer_cast<ElectricWire>(component));
            return !(pair.size() == 2 && MergeWires::canMerge(pair.at(0), pair.at(1), node));
        }
        phase = DONE;
        return true;
    case DONE:
        break;
    }
    return true;
}

void WiringCleanCheck::finish(Outcome outcome)
{
    result = outcome;
    phase = DONE;
    // Let go of the lists at once: held copies would make the scheme's next change copy them whole.
    wires.clear();
    nodes.clear();
    tools.reset();
}

} // namespace cmd
