// The scheme's segment table kept from update to update while wires are edited through the commands:
// drawings with the pass after them, drags of elements and of wire segments, joins, splits, the
// segment tidying (which makes a held-back table and then changes the wire), fixing, removals, undo
// and redo, a wire held by a second scheme for a while, a segment list changed while its edit is open.
// After every step an update must give the table that a whole rebuild from the wires in list order
// gives; a change of a wire's segments that the wire does not see leaves a stale table and fails, and so
// does a change the record of the scheme's wire ends misses (a wire that told another scheme's ends).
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
#include <QSet>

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
        switch (random.bounded(14)) {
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
        case 12: {
            // A second scheme takes the wire into its list too: the wire tells that scheme's ends of its
            // changes then, and this scheme's ends no longer follow its list, so their record cannot be
            // trusted afterwards.
            std::shared_ptr<ElectricWire> wire;
            if (!pickSegment(wire))
                return;
            what = QStringLiteral("change a wire held by a second scheme");
            spare->addElectricWire(wire);
            spare->updateSegmentsList();
            QList<std::shared_ptr<ElectricWire>> missing;
            spare->electricWiresMissingAnEnd(missing);
            replaceByCopy(*wire->editSegments());
            // A wire that leaves while this scheme's ends do not follow the list: only a whole walk
            // sees it go.
            if (random.bounded(2))
                bench.run(
                    std::make_shared<cmd::RemoveElectricComponent>(wires.at(random.bounded(wires.size())), designer));
            return;
        }
        case 13: {
            // A table made while a segments edit is open, then a change through the edit: the next table
            // (the edit still open) must see it.
            std::shared_ptr<ElectricWire> wire;
            if (!pickSegment(wire))
                return;
            what = QStringLiteral("change a wire's segments while the edit is open");
            const auto edit = wire->editSegments();
            scheme.updateSegmentsList();
            replaceByCopy(*edit);
            scheme.updateSegmentsList();
            EXPECT_EQ(schemetest::segmentTableDifference(scheme), "") << "inside the open edit";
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
    /// One segment of the list replaced by an equal copy: the same wire shape, another segment.
    void replaceByCopy(QList<std::shared_ptr<Segment>>& segments)
    {
        const int at = random.bounded(segments.size());
        segments[at] = std::make_shared<Segment>(*segments.at(at));
    }

    SchemeBench& bench;
    /// The second scheme; the wires it takes stay in its list.
    const std::shared_ptr<ElectricScheme> spare = std::make_shared<ElectricScheme>();
    schemetest::SchemeBuilder builder;
    QRandomGenerator random;
    const int span = 20;
};

/// The segments seen in the scheme before that no listed wire holds now but the table still gives to a
/// wire, as text; empty when none. Holding them keeps their addresses from being reused.
std::string departedSegmentsTabled(const ElectricScheme& scheme, QSet<std::shared_ptr<Segment>>& seen)
{
    QSet<const Segment*> held;
    for (const auto& wire : scheme.getElectricWires())
        for (const auto& segment : *wire->getSegments()) {
            held.insert(segment.get());
            seen.insert(segment);
        }
    int stale = 0;
    for (const auto& segment : std::as_const(seen))
        if (!held.contains(segment.get()) && scheme.getWireWithSegment(segment))
            ++stale;
    return stale == 0 ? std::string() : std::to_string(stale) + " segments of no listed wire still tabled";
}

} // namespace

TEST(SchemeSegmentTable, everyUpdateAfterWireEditsGivesTheWholeTable)
{
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SchemeBench bench(schemetest::randomDrawing(seed, 40));
        WireEdits edits(bench, seed);
        ASSERT_EQ(schemetest::segmentTableDifference(*bench.scheme), "") << "seed " << seed;
        QSet<std::shared_ptr<Segment>> seen;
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
            ASSERT_EQ(departedSegmentsTabled(*bench.scheme, seen), "")
                << "seed " << seed << ", step " << draw << ": " << what.toStdString();
        }
        EXPECT_GT(done, 60) << "seed " << seed;
    }
}
