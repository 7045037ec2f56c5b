// Seeded random edit sequences on random schemes: adds, removals, disconnections, joins, splits and
// attribute edits through the real manager and history, then undo all and redo all. The bytes after
// every undo and redo equal those seen on the way, and the scheme's bookkeeping holds at every step.
#include "support/schemecommandsupport.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/cmd/designer/designerElectric/editelectriccomponent.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"
#include "command/cmd/designer/designerElectric/schemeTools/splitelectricwire.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "system/settings/types/typeint.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace cmdtest;

namespace {

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

/// A random scheme: elements on a coarse grid, free nodes, and wires between random nodes.
void randomScheme(schemetest::SchemeBuilder& b, std::mt19937& random)
{
    // Ten cells, so elements land at multiples of 10 from 0 to 90 and free nodes at 5, 15 and so
    // on up to 95. The offset keeps free nodes off the grid points of the elements. Two elements
    // may still draw the same cell, which makes overlapping terminals possible.
    std::uniform_int_distribution<int> cell(0, 9);
    for (int i = 0; i < 6; ++i)
        b.namedElement(float(cell(random) * 10), float(cell(random) * 10));
    for (int i = 0; i < 4; ++i)
        b.nodeAt(float(cell(random) * 10 + 5), float(cell(random) * 10 + 5));
    for (int i = 0; i < 8; ++i) {
        const auto nodes = b.scheme->getElectricNodes();
        // The upper bound must not be negative, so the scheme needs at least one node by now; the
        // elements and free nodes added above see to that.
        std::uniform_int_distribution<int> pick(0, nodes.size() - 1);
        const auto a = nodes.at(pick(random));
        const auto c = nodes.at(pick(random));
        // The pair is dropped and not drawn again, so a scheme may start with fewer than eight
        // wires.
        if (a == c)
            continue;
        b.scheme->addElectricWire(ElectricWire::makeFromNodes(a, c, Segment::HORIZONTAL));
    }
    b.scheme->updateSegmentsList();
}

/// One random edit; returns the command (not yet run) or null when the draw found nothing to do.
std::shared_ptr<cmd::Base> randomEdit(SchemeBench& bench, std::mt19937& random, QString& what)
{
    auto& scheme = *bench.scheme;
    Designer* designer = &bench.designer;
    // The list must not be empty: its size minus one is the upper bound, and a range from 0 to -1
    // is undefined for this distribution. For that reason the cases below return null before they
    // call it with nothing to pick from.
    const auto pickOne = [&random](const auto& list) {
        std::uniform_int_distribution<int> pick(0, list.size() - 1);
        return list.at(pick(random));
    };
    // Nine equally likely values. Removal answers to both 3 and 4 and so comes up twice as often
    // as the others, while 8 falls to the default branch.
    std::uniform_int_distribution<int> kind(0, 8);
    std::uniform_int_distribution<int> cell(0, 12);
    switch (kind(random)) {
    case 0: {
        what = QStringLiteral("add an element");
        auto e = std::make_shared<ElectricElement>(
            CUID(), schemetest::SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2")));
        const float x = float(cell(random) * 10), y = float(cell(random) * 10);
        e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        ComponentList list{e};
        // The two terminals lie at x and x + 2. Each is hooked to the element and also put in the
        // list, so that the command adds the element and its nodes as one step.
        for (const float dx : {0.0f, 2.0f}) {
            auto n = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
            e->connectNode(n);
            list << n;
        }
        e->rebuildBoundingRect();
        // The flag is drawn at random so that the sequences cover both ways of adding.
        return std::make_shared<cmd::AddElectricComponent>(list, designer, random() % 2 == 0);
    }
    case 1: {
        const auto nodes = scheme.getElectricNodes();
        if (nodes.size() < 2)
            return nullptr;
        what = QStringLiteral("add a wire");
        const auto a = pickOne(nodes);
        auto c = pickOne(nodes);
        ComponentList list;
        // A wire needs two different ends. When both draws hit the same node, and otherwise one
        // time in three, the far end is a new node, which must then be added along with the wire.
        // Its offset of 3 keeps it off the places used by elements and free nodes of the starting
        // scheme.
        if (a == c || random() % 3 == 0) {
            c = std::make_shared<ElectricNode>(Vec2f(float(cell(random) * 10 + 3), float(cell(random) * 10 + 3)));
            list << c;
        }
        auto wire = ElectricWire::makeFromNodes(a, c, random() % 2 ? Segment::HORIZONTAL : Segment::VERTICAL);
        // The wire goes in front of its new end node, if there is one.
        list.prepend(wire);
        // Drawn by a tool: the wire already hangs on its nodes, the command records it.
        auto add = std::make_shared<cmd::AddElectricComponent>(list, designer, false);
        return add;
    }
    case 2:
        what = QStringLiteral("add a label");
        return std::make_shared<cmd::AddElectricComponent>(
            std::make_shared<ElectricLabel>(QStringLiteral("label"), QFont()), designer, false);
    case 3:
    case 4: {
        ComponentList all;
        // Elements that belong to a group are left out of the draw, so they are never removed on
        // their own.
        for (const auto& c : scheme.getAllComponentsList())
            if (!(c->getType() == ElectricComponent::ELECTRIC_ELEMENT_TYPE &&
                  std::static_pointer_cast<ElectricElement>(c)->isGrouped()))
                all << c;
        if (all.isEmpty())
            return nullptr;
        ComponentList picked;
        // Between one and three draws, each from the full list, so the same component can be
        // picked twice. The command has to cope with such repeats, and the count in the step's
        // name includes them.
        const int count = 1 + int(random() % 3);
        for (int i = 0; i < count; ++i)
            picked << pickOne(all);
        what = QStringLiteral("remove %1 components").arg(picked.size());
        return std::make_shared<cmd::RemoveElectricComponent>(picked, designer);
    }
    case 5: {
        ComponentList candidates;
        for (const auto& e : scheme.getElectricElements())
            candidates << e;
        for (const auto& w : scheme.getElectricWires())
            candidates << w;
        if (candidates.isEmpty())
            return nullptr;
        what = QStringLiteral("disconnect");
        return std::make_shared<cmd::Disconnect>(pickOne(candidates), designer, bench.scheme);
    }
    case 6: {
        QList<std::shared_ptr<ElectricNode>> twoWay;
        // A join needs a free node with exactly two connections. A terminal is ruled out even with
        // two, since one of those is its element.
        for (const auto& n : scheme.getElectricNodes())
            if (n->getConnectedComponentsCount() == 2 && !n->isElementChild())
                twoWay << n;
        if (twoWay.isEmpty())
            return nullptr;
        what = QStringLiteral("join two wires");
        return std::make_shared<cmd::MergeWires>(pickOne(twoWay), designer, bench.scheme);
    }
    case 7: {
        const auto wires = scheme.getElectricWires();
        if (wires.isEmpty())
            return nullptr;
        const auto wire = pickOne(wires);
        if (wire->getSegments()->isEmpty())
            return nullptr;
        const auto segment = pickOne(*wire->getSegments());
        // A segment this short has no useful middle: the cut would fall practically on its ends.
        if (segment->length() < 1e-3)
            return nullptr;
        // The start point moved by half the vector to the end: from (0, 0) to (10, 0) the cut
        // falls at (5, 0).
        const gp_Pnt p = segment->getFirstPoint().Translated(gp_Vec(segment->getFirstPoint(), segment->getLastPoint()) * 0.5);
        // The cut point is a node of the scheme first (its own recorded step), then the cut.
        auto node = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
        // The one place where this function runs a command itself. It adds a history step before
        // the split is even returned, and the caller has to notice that step by comparing counts.
        bench.run(std::make_shared<cmd::AddElectricComponent>(node, designer, false));
        what = QStringLiteral("split a wire");
        return std::make_shared<cmd::SplitElectricWire>(wire, node, designer);
    }
    default: {
        const auto wires = scheme.getElectricWires();
        if (wires.isEmpty())
            return nullptr;
        const auto wire = pickOne(wires);
        // Two separate copies, one left as the old state for undo and the other changed below.
        auto before = wire->getAttributes();
        auto after = wire->getAttributes();
        std::static_pointer_cast<ElectricWire>(after)->setDrawName(!wire->getDrawName());
        what = QStringLiteral("edit a wire");
        return std::make_shared<cmd::EditElectricComponent>(wire, before, after, designer);
    }
    }
}

/// The scheme's nodes and wires with ids, places and connections, for a failure message.
QString dumpScheme(ElectricScheme& s)
{
    QStringList out;
    // Each node reads as id(x,y)#connections, which makes a link lost on one side visible beside
    // the wire ends listed after it.
    for (const auto& n : s.getElectricNodes())
        out << QStringLiteral("%1(%2,%3)#%4")
                   .arg(n->getElectricComponentID())
                   .arg(n->x())
                   .arg(n->y())
                   .arg(n->getConnectedComponentsCount());
    // A wire end may be null in a broken scheme, and the dump is wanted just then, so it prints a
    // dash.
    const auto id = [](const std::shared_ptr<ElectricNode>& n) {
        return n ? n->getElectricComponentID() : QStringLiteral("-");
    };
    for (const auto& w : s.getElectricWires())
    {
        QStringList points;
        for (const auto& g : *w->getSegments())
            points << QStringLiteral("%1,%2>%3,%4")
                          .arg(g->getFirstPoint().X())
                          .arg(g->getFirstPoint().Y())
                          .arg(g->getLastPoint().X())
                          .arg(g->getLastPoint().Y());
        // The trailing N marks a wire that shows its name, the one attribute that the random edits
        // change.
        out << QStringLiteral("%1[%2-%3]%4%5")
                   .arg(w->getElectricComponentID(), id(w->getNodeNo(0)), id(w->getNodeNo(1)),
                        points.join(QLatin1Char(' ')), w->getDrawName() ? QStringLiteral("N") : QString());
    }
    for (const auto& e : s.getElectricElements()) {
        QStringList ends;
        for (const auto& n : e->getConnectedNodes())
            ends << id(n);
        out << QStringLiteral("%1{%2}").arg(e->getElectricComponentID(), ends.join(QLatin1Char(',')));
    }
    return out.join(QStringLiteral(" | "));
}

/// Where two byte arrays first differ, with the bytes around it, for a failure message.
std::string firstDifference(const QByteArray& a, const QByteArray& b)
{
    // Stops at the first unequal byte, or at the end of the shorter array when one is the
    // beginning of the other.
    int i = 0;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    // Shows up to 64 bytes in hex, starting 24 before the difference: at position 30 that is bytes
    // 6 to 69, and at position 10 it starts from byte 0.
    return QStringLiteral("first difference at %1: %2 / %3")
        .arg(i)
        .arg(QString::fromLatin1(a.mid(qMax(0, i - 24), 64).toHex()))
        .arg(QString::fromLatin1(b.mid(qMax(0, i - 24), 64).toHex()))
        .toStdString();
}

} // namespace

TEST(SchemeEditRobustness, randomSequencesUndoAndRedoToTheSameBytes)
{
    // The history keeps at most 20 steps (the setting's ceiling); each sequence stays within it.
    viewtest::SettingsScope settings;
    // The limit matters because the test undoes everything: a step pushed out of the history could
    // never be undone, and the first state would be out of reach.
    settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(20, 0, 20, 1)));
    // Counts states, including the starting one. An attempt begins with at most 19 states, which
    // is 18 steps, and a split can add two, so a sequence ends with 20 steps at most.
    constexpr int maxSteps = 20;
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE(seed);
        // The generator depends on the seed alone, so a failing sequence can be repeated from the
        // number in the trace.
        std::mt19937 random(seed * 7919u);
        schemetest::SchemeBuilder b;
        randomScheme(b, random);
        SchemeBench bench(b.scheme);
        ASSERT_TRUE(schemetest::consistentScheme(*b.scheme));
        // The rule for the rest of the test: states.at(i) is the scheme after i steps, dumps runs
        // parallel to it, and steps.at(i - 1) names the step that leads there. So there is always
        // one more state than there are recorded steps.
        QList<Snapshot> states{bench.shoot()};
        QStringList dumps{dumpScheme(*b.scheme)};
        QStringList steps;
        const auto recorded = [&bench] { return bench.projectHistory()->getCommandsCount(); };
        // The number of attempts is bounded as well, because a draw may find nothing to do or give
        // a command that is not recorded.
        for (int attempt = 0; attempt < 80 && states.size() < maxSteps; ++attempt) {
            QString what;
            auto command = randomEdit(bench, random, what);
            // Recorded steps are normally one fewer than states, so equal numbers mean that
            // randomEdit already ran a step. Its state has to be stored now, before the split
            // runs, or the undo of the split would have nothing to be compared with.
            if (recorded() == states.size()) { // a split adds its node as a step of its own
                states << bench.shoot();
                dumps << dumpScheme(*b.scheme);
                steps << QStringLiteral("add a node");
            }
            if (!command)
                continue;
            bench.run(command);
            EXPECT_TRUE(schemetest::consistentScheme(*b.scheme)) << "after " << what.toStdString();
            if (recorded() == states.size()) {
                states << bench.shoot();
                dumps << dumpScheme(*b.scheme);
                steps << what;
            } else {
                // Not recorded: it must not have changed anything either.
                EXPECT_TRUE(sameSnapshot(states.last(), bench.shoot())) << what.toStdString() << " was not recorded";
            }
        }
        // A lower count would mean that the history dropped or merged steps, and the indexes used
        // below would no longer match.
        ASSERT_EQ(recorded(), states.size() - 1) << "every step was kept";
        // Undoing step i must lead to state i - 1, so the loop ends at state 0, the scheme before
        // the first edit.
        for (int i = states.size() - 1; i > 0; --i) {
            bench.undo();
            ASSERT_TRUE(sameSnapshot(states.at(i - 1), bench.shoot()))
                << "undo of " << steps.at(i - 1).toStdString() << ", step " << i << ": "
                << dumpScheme(*b.scheme).toStdString() << "\nexpected " << dumps.at(i - 1).toStdString() << "\n"
                << firstDifference(states.at(i - 1).bytes, bench.shoot().bytes);
        }
        // The same walk forwards: redoing step i must give state i again, byte for byte, although
        // all the steps were undone in between.
        for (int i = 1; i < states.size(); ++i) {
            bench.redo();
            ASSERT_TRUE(sameSnapshot(states.at(i), bench.shoot()))
                << "redo of " << steps.at(i - 1).toStdString() << ", step " << i << ": "
                << dumpScheme(*b.scheme).toStdString() << "\nexpected " << dumps.at(i).toStdString();
        }
    }
}

TEST(SchemeEditRobustness, commandsOnAClosedOrEmptyDesignerDoNotCrash)
{
    schemetest::DrawnScheme f;
    // A designer that has a project but no scheme, which is how these commands see one that is
    // closed.
    SchemeDesigner closed(viewtest::makeProject(), nullptr);
    auto node = std::make_shared<ElectricNode>(Vec2f(1, 1));
    EXPECT_EQ(cmd::AddElectricComponent(node, &closed, true).executeNow(), cmd::EXECUTED) << "no scheme: nothing to do";
    // The answers differ by command: with no scheme to work on, adding counts as done, while a
    // split fails because it has nothing to cut in.
    EXPECT_EQ(cmd::SplitElectricWire(f.along, f.corner, &closed).executeNow(), cmd::FAILED);
    // Null for both designer and scheme gives NOT_EXECUTED for the join and the disconnect,
    // although the node and the element they get are real ones.
    EXPECT_EQ(cmd::MergeWires(f.corner, nullptr, nullptr).executeNow(), cmd::NOT_EXECUTED);
    EXPECT_EQ(cmd::Disconnect(f.q1, nullptr, nullptr).executeNow(), cmd::NOT_EXECUTED);
    EXPECT_EQ(cmd::AddElectricComponent(QList<std::shared_ptr<ElectricComponent>>{}, nullptr, true).executeNow(),
              cmd::EXECUTED);
    // The wire, corner and element passed in belong to this scheme, so a command that stopped
    // halfway would show up as broken links here.
    EXPECT_TRUE(schemetest::consistentScheme(*f.b.scheme));
}
