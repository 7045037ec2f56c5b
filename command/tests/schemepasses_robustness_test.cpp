// Seeded random drawings and drags, each recorded as the tools record it and followed by its pass:
// then every step is undone and redone. The scheme's bytes match the state of each step, the
// scheme stays consistent, every wire keeps segments, and no free node of two wires that could be
// joined is left behind.
#include "support/randomdrawing.h"
#include "support/schemecommandsupport.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/mergewires.h"

#include <gtest/gtest.h>

using cmdtest::SchemeBench;
using Components = QList<std::shared_ptr<ElectricComponent>>;

namespace {

::testing::AssertionResult tidy(ElectricScheme& scheme)
{
    for (const auto& wire : scheme.getElectricWires())
        if (wire->getSegments()->isEmpty())
            return ::testing::AssertionFailure() << "a wire without segments";
    for (const auto& node : scheme.getElectricNodes()) {
        if (node->getConnectedComponentsCount() != 2 || node->isElementChild())
            continue;
        const auto wires = node->getElectricWires();
        if (wires.size() == 2 && cmd::MergeWires::canMerge(wires.at(0), wires.at(1), node) &&
            cmd::MergeWires::canMerge(wires.at(1), wires.at(0), node))
            return ::testing::AssertionFailure()
                   << "free two-way node left at (" << node->x() << ", " << node->y() << ")";
    }
    return ::testing::AssertionSuccess();
}

/// A drawing step as the wire tool records it: the components are already in the scheme.
std::shared_ptr<cmd::Base> recordDrawing(const Components& added, Designer* designer)
{
    auto add = std::make_shared<cmd::AddElectricComponent>(added, designer, false);
    add->setExecuteFirstTime(false);
    Components wires;
    for (const auto& c : added)
        if (c && c->getType() != ElectricComponent::ELECTRIC_NODE_TYPE)
            wires << c;
    auto container = std::make_shared<cmd::CommandContainer>(designer, true);
    container->setName(QStringLiteral("Add electric wire"));
    container->append(add);
    container->append(std::make_shared<cmd::PostAddElectricComponent>(wires, designer));
    return container;
}

/// A drag already made in the view, recorded so that undo gives back the wires' very shapes. (Moving the
/// elements back, as cmd::Move's undo does, reshapes the wires at their ends anew and need not give back
/// the same segments; this test is about the pass that follows the drag.)
class RecordedDrag : public cmd::Base
{
public:
    RecordedDrag(const Components& moved, const Vec2f& by, Designer* designer) : Base(designer), moved(moved), by(by)
    {
        setName(QStringLiteral("drag"));
        setGroup(cmd::GROUP_EDIT);
    }
    std::shared_ptr<cmd::Base> getReversed() override
    {
        auto reversed = std::make_shared<RecordedDrag>(moved, by, designer);
        reversed->shapes = shapes;
        reversed->setReverse(!isReverse());
        return reversed;
    }
    void prepare() override
    {
        setPrepared(true);
        setDisposed(false);
    }
    /// Keeps the shapes of the wires at the moved elements, as they are before the drag.
    void rememberShapes()
    {
        for (const auto& c : moved)
            for (const auto& node : c->getConnectedNodes())
                for (const auto& wire : node->getElectricWires()) {
                    QList<QPair<gp_Pnt, gp_Pnt>> points;
                    for (const auto& segment : *wire->getSegments())
                        points << qMakePair(segment->getPoints()[0], segment->getPoints()[1]);
                    shapes.append({wire, *wire->getSegments(), points});
                }
    }
    cmd::ExecutionStatus execute() override
    {
        for (const auto& c : moved)
            c->translate(isReverse() ? -by : by, false);
        if (isReverse())
            for (const auto& shape : shapes) {
                shape.wire->setSegments(shape.segments);
                for (int i = 0; i < shape.segments.size(); ++i) {
                    shape.segments.at(i)->getPoints()[0] = shape.points.at(i).first;
                    shape.segments.at(i)->getPoints()[1] = shape.points.at(i).second;
                }
                shape.wire->rebuildBoundingRect();
            }
        return cmd::EXECUTED;
    }

private:
    struct Shape
    {
        std::shared_ptr<ElectricWire> wire;
        QList<std::shared_ptr<Segment>> segments;
        QList<QPair<gp_Pnt, gp_Pnt>> points;
    };
    Components moved;
    Vec2f by;
    QList<Shape> shapes;
};

/// A drag of elements as the scheme view records it: already moved, then the pass after moving.
std::shared_ptr<cmd::Base> recordDrag(const Components& moved, const Vec2f& by, Designer* designer)
{
    auto move = std::make_shared<RecordedDrag>(moved, by, designer);
    move->rememberShapes();
    move->setExecuteFirstTime(false);
    for (const auto& c : moved)
        c->translate(by, false);
    auto container = std::make_shared<cmd::CommandContainer>(designer, true);
    container->setName(QStringLiteral("Move"));
    container->append(move);
    container->append(std::make_shared<cmd::PostMoveElectricComponent>(moved, designer));
    return container;
}

} // namespace

TEST(SchemePassesRobustness, randomDrawingsAndDragsUndoAndRedoByteForByte)
{
    // Ten steps a run: the history keeps ten ("General/History length").
    for (quint32 seed = 11; seed < 23; ++seed) {
        SchemeBench b;
        schemetest::SchemeBuilder s(b.scheme);
        QRandomGenerator random(seed);
        const int span = 14;
        QList<cmdtest::Snapshot> states{b.shoot()};
        const int steps = 10;
        // A drawing to start from, made before the history begins.
        for (int i = 0; i < 12; ++i)
            schemetest::drawRandomly(s, random, span);
        states = {b.shoot()};
        for (int step = 0; step < steps; ++step) {
            const auto elements = b.scheme->getElectricElements();
            if (!elements.isEmpty() && random.bounded(4) == 0) {
                Components moved{elements.at(random.bounded(elements.size()))};
                const Vec2f by(float(random.bounded(5) - 2) * 2.0f, float(random.bounded(5) - 2));
                b.run(recordDrag(moved, by, &b.designer));
            } else {
                b.run(recordDrawing(schemetest::drawRandomly(s, random, span), &b.designer));
            }
            states << b.shoot();
            ASSERT_TRUE(tidy(*b.scheme)) << "seed " << seed << " step " << step;
            ASSERT_TRUE(schemetest::consistentScheme(*b.scheme)) << "seed " << seed << " step " << step;
        }
        for (int step = steps; step > 0; --step) {
            b.undo();
            ASSERT_TRUE(cmdtest::sameSnapshot(states.at(step - 1), b.shoot()))
                << "seed " << seed << " undo of step " << step - 1;
        }
        for (int step = 1; step <= steps; ++step) {
            b.redo();
            ASSERT_TRUE(cmdtest::sameSnapshot(states.at(step), b.shoot()))
                << "seed " << seed << " redo of step " << step - 1;
        }
    }
}
