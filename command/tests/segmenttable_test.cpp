// The scheme's segment table kept from update to update while wires are edited through the commands:
// drawings with the pass after them, drags of elements and of wire segments, joins, splits, the
// segment tidying (which makes a held-back table and then changes the wire), fixing, removals, undo
// and redo. After every step an update must give the table that a whole rebuild from the wires in list
// order gives; a change of a wire's segments that the wire does not see leaves a stale table and fails.
#include "support/randomdrawing.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/movewiresegment.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "command/cmd/designer/designerElectric/schemeTools/wiresegmentsedit.h"
#include "command/cmd/move.h"
#include "core/model/models/figures/segment.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using cmdtest::SchemeBench;
using Components = QList<std::shared_ptr<ElectricComponent>>;

namespace {

class WireEdits
{
public:
    WireEdits(SchemeBench& bench, quint32 seed) : bench(bench), builder(bench.scheme), random(seed)
    {
        builder.elementNumber = 100000;
    }

    /// Runs one random edit, or nothing when the draw finds nothing to edit; what names it.
    void step(QString& what)
    {
        auto& scheme = *bench.scheme;
        Designer* designer = &bench.designer;
        const auto wires = scheme.getElectricWires();
        // A random wire and then one of its segments; none when there is no wire or it has no segment.
        const auto pickSegment = [&](std::shared_ptr<ElectricWire>& wire) -> std::shared_ptr<Segment> {
            if (wires.isEmpty())
                return nullptr;
            wire = wires.at(random.bounded(wires.size()));
            const auto segments = *wire->getSegments();
            return segments.isEmpty() ? nullptr : segments.at(random.bounded(segments.size()));
        };
        switch (random.bounded(12)) {
        case 0:
        case 1: {
            // As the wire tool draws: straight into the scheme, then the pass after the drawing.
            what = QStringLiteral("draw");
            Components given;
            for (const auto& c : schemetest::drawRandomly(builder, random, span))
                if (c->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
                    given << c;
            scheme.updateSegmentsList();
            bench.run(std::make_shared<cmd::PostAddElectricComponent>(given, designer));
            return;
        }
        case 2: {
            const auto elements = scheme.getElectricElements();
            if (elements.isEmpty())
                return;
            what = QStringLiteral("drag elements");
            Components given;
            for (int i = 1 + random.bounded(3); i > 0; --i)
                given << elements.at(random.bounded(elements.size()));
            const gp_Vec by(double(random.bounded(5) - 2), double(random.bounded(5) - 2), 0.0);
            bench.run(std::make_shared<cmd::Move>(given, by, designer, true, false));
            bench.run(std::make_shared<cmd::PostMoveElectricComponent>(given, designer));
            return;
        }
        case 3: {
            // As the segment drag does: the wire is reshaped (an end segment drag adds segments of
            // no length), then the move is recorded.
            std::shared_ptr<ElectricWire> wire;
            const auto segment = pickSegment(wire);
            if (!segment)
                return;
            const Vec2f by(float(random.bounded(5) - 2), float(random.bounded(5) - 2));
            what = QStringLiteral("drag a segment");
            wire->translateSegmentByPointer(by, segment);
            bench.run(std::make_shared<cmd::MoveWireSegment>(wire, segment, by, designer, false));
            return;
        }
        case 4: {
            if (wires.isEmpty())
                return;
            // The tidying steps of the pass, inside a held-back run as the pass has them: the owed
            // table is made just before the wire changes.
            const auto wire = wires.at(random.bounded(wires.size()));
            what = QStringLiteral("tidy a wire's segments");
            const ElectricScheme::SegmentsTableDeferral held(bench.scheme);
            scheme.updateSegmentsList();
            if (random.bounded(2))
                bench.run(std::make_shared<cmd::RemoveZeroLenSegments>(wire, designer));
            else
                bench.run(std::make_shared<cmd::MergeSegmentsWithSameOrientation>(wire, designer));
            return;
        }
        case 5: {
            QList<std::shared_ptr<ElectricNode>> twoWay;
            for (const auto& n : scheme.getElectricNodes())
                if (n->getConnectedComponentsCount() == 2 && !n->isElementChild() && n->getElectricWires().size() == 2)
                    twoWay << n;
            if (twoWay.isEmpty())
                return;
            what = QStringLiteral("join two wires");
            bench.run(
                std::make_shared<cmd::MergeWires>(twoWay.at(random.bounded(twoWay.size())), designer, bench.scheme));
            return;
        }
        case 6: {
            std::shared_ptr<ElectricWire> wire;
            const auto segment = pickSegment(wire);
            if (!segment || segment->length() < 1e-3)
                return;
            const gp_Pnt p =
                segment->getFirstPoint().Translated(gp_Vec(segment->getFirstPoint(), segment->getLastPoint()) * 0.5);
            auto node = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
            what = QStringLiteral("split a wire");
            bench.run(std::make_shared<cmd::AddElectricComponent>(node, designer, false));
            bench.run(std::make_shared<cmd::SplitElectricWire>(wire, node, designer));
            return;
        }
        case 7: {
            if (wires.isEmpty())
                return;
            Components given;
            for (int i = 1 + random.bounded(3); i > 0; --i)
                given << wires.at(random.bounded(wires.size()));
            what = QStringLiteral("fix wires");
            bench.run(std::make_shared<cmd::FixWire>(given, designer));
            return;
        }
        case 8: {
            if (wires.isEmpty())
                return;
            what = QStringLiteral("remove a wire");
            bench.run(std::make_shared<cmd::RemoveElectricComponent>(wires.at(random.bounded(wires.size())), designer));
            return;
        }
        case 9:
        case 10:
            if (!bench.projectHistory()->isUndo())
                return;
            what = QStringLiteral("undo");
            bench.undo();
            return;
        default:
            if (!bench.projectHistory()->isRedo())
                return;
            what = QStringLiteral("redo");
            bench.redo();
            return;
        }
    }

private:
    SchemeBench& bench;
    schemetest::SchemeBuilder builder;
    QRandomGenerator random;
    const int span = 20;
};

} // namespace

TEST(SchemeSegmentTable, everyUpdateAfterWireEditsGivesTheWholeTable)
{
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SchemeBench bench(schemetest::randomDrawing(seed, 40));
        WireEdits edits(bench, seed);
        ASSERT_EQ(schemetest::segmentTableDifference(*bench.scheme), "") << "seed " << seed;
        int done = 0;
        for (int draw = 0; draw < 120; ++draw) {
            QString what;
            edits.step(what);
            if (what.isEmpty())
                continue;
            ++done;
            bench.scheme->updateSegmentsList();
            ASSERT_EQ(schemetest::segmentTableDifference(*bench.scheme), "")
                << "seed " << seed << ", step " << draw << ": " << what.toStdString();
        }
        EXPECT_GT(done, 60) << "seed " << seed;
    }
}
