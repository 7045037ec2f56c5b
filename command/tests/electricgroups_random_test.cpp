// Seeded random edit sequences that group and ungroup elements between adds, removals, wires and
// disconnections, through the real manager and history; then undo all and redo all. The project bytes
// after every undo and redo equal those seen on the way, and the scheme's node bookkeeping holds at
// every step.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/tests/electrictestsupport.h"
#include "system/settings/types/typeint.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace cmdtest;

namespace {

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;
using ElementList = QList<std::shared_ptr<ElectricElement>>;

class GroupEdits
{
public:
    GroupEdits(SchemeBench& bench, quint32 seed) : bench(bench), random(seed) {}

    /// A device of the two-terminal symbol at (x, y) with its own ZOKID and a fresh node on each terminal;
    /// nothing of it is in the scheme yet. Returns the element followed by its nodes.
    ComponentList newDevice(float x, float y)
    {
        auto symbol = electrictest::twoTerminalSymbol();
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(1, -0.5), QPointF(1, 0.5)));
        auto element = std::make_shared<ElectricElement>(CUID(), symbol);
        element->setZOKId(ZOKID(CUID(), ++devices));
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        element->rebuildBoundingRect();
        ComponentList all = {element};
        for (const auto& node : cmd::GroupElectricalElements::nodesFromSymbol(element)) {
            element->connectNode(node);
            all << node;
        }
        return all;
    }

    /// A starting scheme: devices on a coarse grid, some joined by wires, put in without commands.
    void seedScheme()
    {
        auto& scheme = *bench.scheme;
        for (int i = 0; i < 6; ++i) {
            const ComponentList device = newDevice(float(cell(random) * 10), float(cell(random) * 10));
            for (const auto& c : device) {
                if (c->getType() == ElectricComponent::ELECTRIC_NODE_TYPE)
                    scheme.addElectricNode(std::static_pointer_cast<ElectricNode>(c));
                else
                    scheme.addElectricElement(std::static_pointer_cast<ElectricElement>(c));
            }
        }
        for (int i = 0; i < 4; ++i) {
            const auto nodes = scheme.getElectricNodes();
            const auto a = pick(nodes);
            const auto b = pick(nodes);
            if (a != b)
                scheme.addElectricWire(ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL));
        }
        scheme.updateSegmentsList();
    }

    /// One random edit (not yet run), or null when the draw found nothing to do; what names it.
    std::shared_ptr<cmd::Base> next(QString& what)
    {
        auto& scheme = *bench.scheme;
        Designer* designer = &bench.designer;
        const ElementList elements = scheme.getElectricElements();
        const auto groups = scheme.getElectricGroups();
        switch (std::uniform_int_distribution<int>(0, 7)(random)) {
        case 0: {
            what = QStringLiteral("add a device");
            return std::make_shared<cmd::AddElectricComponent>(
                newDevice(float(cell(random) * 10), float(cell(random) * 10)), designer, false);
        }
        case 1:
        case 2: {
            if (elements.size() < 2)
                return nullptr;
            ElementList chosen = elements;
            std::shuffle(chosen.begin(), chosen.end(), random);
            chosen = chosen.mid(0, std::uniform_int_distribution<int>(2, std::min(4, int(chosen.size())))(random));
            what = QStringLiteral("group %1 elements").arg(chosen.size());
            return std::make_shared<cmd::GroupElectricalElements>(chosen, designer);
        }
        case 3: {
            if (groups.isEmpty())
                return nullptr;
            what = QStringLiteral("ungroup");
            return std::make_shared<cmd::UngroupElectricalElements>(pick(groups), designer);
        }
        case 4: {
            QList<std::shared_ptr<ElectricGroup>> large;
            for (const auto& g : groups)
                if (g->getElementsCount() > 1)
                    large << g;
            if (large.isEmpty())
                return nullptr;
            const auto group = pick(large);
            what = QStringLiteral("take a member out of its group");
            return std::make_shared<cmd::RemoveElementFromElectricGroup>(pick(group->getElectricElements()), group,
                                                                         designer);
        }
        case 5: {
            // An element, a group or a wire goes, with the nodes left without connection; two wires left
            // at a node are joined.
            ComponentList candidates;
            for (const auto& e : elements)
                candidates << e;
            for (const auto& g : groups)
                candidates << g;
            for (const auto& w : scheme.getElectricWires())
                candidates << w;
            if (candidates.isEmpty())
                return nullptr;
            const auto chosen = pick(candidates);
            what = QStringLiteral("remove %1").arg(ElectricComponent::translateName(chosen->getType()));
            return std::make_shared<cmd::RemoveElectricComponent>(chosen, designer);
        }
        case 6: {
            // Not from a node between exactly two wires, nor from one with no connection: the undo, a
            // removal, would join those two wires or take the lone node along.
            QList<std::shared_ptr<ElectricNode>> nodes;
            for (const auto& n : scheme.getElectricNodes()) {
                const int count = n->getConnectedComponentsCount();
                if (count > 0 && !(count == 2 && n->getElectricWires().size() == 2))
                    nodes << n;
            }
            if (nodes.isEmpty())
                return nullptr;
            what = QStringLiteral("add a wire to a new node");
            // As the wire tool draws: the wire and its new end node go in together; the wire holds its
            // ends already.
            auto end =
                std::make_shared<ElectricNode>(Vec2f(float(cell(random) * 10 + 5), float(cell(random) * 10 + 5)));
            auto wire = ElectricWire::makeFromNodes(pick(nodes), end, Segment::VERTICAL);
            return std::make_shared<cmd::AddElectricComponent>(ComponentList{end, wire}, designer, false);
        }
        default: {
            ComponentList candidates;
            for (const auto& e : elements)
                candidates << e;
            for (const auto& g : groups)
                candidates << g;
            if (candidates.isEmpty())
                return nullptr;
            what = QStringLiteral("disconnect");
            return std::make_shared<cmd::Disconnect>(pick(candidates), designer, bench.scheme);
        }
        }
    }

private:
    template <typename List> typename List::value_type pick(const List& list)
    {
        return list.at(std::uniform_int_distribution<int>(0, list.size() - 1)(random));
    }

    SchemeBench& bench;
    std::mt19937 random;
    std::uniform_int_distribution<int> cell{0, 9};
    quint64 devices = 0;
};

bool recorded(const std::shared_ptr<cmd::Base>& command)
{
    const qint32 status = command->getStatus();
    return !(status & cmd::STATUS_NOT_EXECUTED) && !(status & cmd::STATUS_FAILED);
}

} // namespace

TEST(ElectricGroupRandom, groupingBetweenOtherEditsUndoesAndRedoesToTheSameBytes)
{
    // The longest history there is, so that every step of a sequence can be undone.
    constexpr int kSteps = 20;
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(kSteps, 0, kSteps, 1)));
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        SchemeBench bench;
        GroupEdits edits(bench, seed);
        edits.seedScheme();

        QList<Snapshot> shots = {bench.shoot()};
        QStringList done;
        int groupings = 0;
        for (int draw = 0; draw < 60 && done.size() < kSteps; ++draw) {
            QString what;
            const auto command = edits.next(what);
            if (!command)
                continue;
            SCOPED_TRACE(what.toStdString());
            const int recordedBefore = bench.projectHistory()->getCommandsCount();
            bench.run(command);
            EXPECT_EQ(bench.projectHistory()->getCommandsCount(), recordedBefore + (recorded(command) ? 1 : 0))
                << "status " << command->getStatus();
            if (!recorded(command)) {
                EXPECT_TRUE(sameSnapshot(shots.last(), bench.shoot())) << "a run that was not recorded changed nothing";
                continue;
            }
            if (std::dynamic_pointer_cast<cmd::GroupElectricalElements>(command))
                ++groupings;
            shots << bench.shoot();
            done << what;
        }
        EXPECT_GT(groupings, 0) << "the sequence grouped something";

        for (int i = shots.size() - 1; i > 0; --i) {
            SCOPED_TRACE(("undo of " + done.at(i - 1)).toStdString());
            ASSERT_TRUE(bench.projectHistory()->isUndo());
            bench.undo();
            EXPECT_TRUE(sameSnapshot(shots.at(i - 1), bench.shoot()));
        }
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        for (int i = 1; i < shots.size(); ++i) {
            SCOPED_TRACE(("redo of " + done.at(i - 1)).toStdString());
            ASSERT_TRUE(bench.projectHistory()->isRedo());
            bench.redo();
            EXPECT_TRUE(sameSnapshot(shots.at(i), bench.shoot()));
        }
    }
}
