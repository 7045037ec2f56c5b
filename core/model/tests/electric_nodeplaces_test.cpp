// The node places of a scheme: the nodes in a rectangle, looked up without a walk over the node list,
// answer what that walk answers while nodes come, leave, move, are listed twice or are taken into
// another scheme's list.

#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using NodePtr = std::shared_ptr<ElectricNode>;

/// What a walk over the list finds: the indexes of the nodes in the closed rectangle, ascending.
QVector<int> walked(const ElectricScheme& scheme, const QRectF& rect)
{
    const QRectF r = rect.normalized();
    QVector<int> found;
    const auto nodes = scheme.getElectricNodes();
    for (int i = 0; i < nodes.size(); ++i) {
        const double x = nodes.at(i)->x(), y = nodes.at(i)->y();
        if (x <= r.right() && r.left() <= x && y <= r.bottom() && r.top() <= y)
            found.append(i);
    }
    return found;
}

/// Rectangles around each node (a point, a little square) and some wide ones, compared with the walk.
void expectSameAsWalk(const ElectricScheme& scheme, const char* when)
{
    QList<QRectF> rects = {QRectF(-1e12, -1e12, 2e12, 2e12), QRectF(3.5, -2.0, 9.0, 5.0), QRectF(40, 40, -41, -41),
                           QRectF(0, 0, 0, 0)};
    for (const auto& node : scheme.getElectricNodes()) {
        rects << QRectF(node->x(), node->y(), 0.0, 0.0);
        rects << QRectF(node->x() - 0.004, node->y() - 0.004, 0.008, 0.008);
        rects << QRectF(node->x() - 4.0001, node->y(), 8.0002, 0.0);
    }
    for (const auto& rect : rects) {
        QVector<int> found;
        ASSERT_TRUE(scheme.indexesOfElectricNodesIn(rect, found)) << when;
        ASSERT_EQ(found, walked(scheme, rect))
            << when << " in " << rect.x() << ' ' << rect.y() << ' ' << rect.width() << ' ' << rect.height();
    }
}

TEST(ElectricNodePlaces, answerAsTheWalkWhileNodesComeLeaveAndMove)
{
    std::mt19937 random(29u);
    auto scheme = std::make_shared<ElectricScheme>();
    QList<NodePtr> made;
    auto place = [&]() { return float(int(random() % 400u) - 200) / 8.0f; };
    for (int i = 0; i < 60; ++i) {
        made.append(std::make_shared<ElectricNode>(Vec2f(place(), place())));
        scheme->addElectricNode(made.last());
    }
    expectSameAsWalk(*scheme, "made");
    for (int step = 0; step < 300; ++step) {
        const auto listed = scheme->getElectricNodes();
        const NodePtr some = made.at(int(random() % unsigned(made.size())));
        switch (random() % 6u) {
        case 0: // moved as a drag moves it
            some->translateTotal(Vec2f(place() / 4.0f, place() / 4.0f));
            break;
        case 1: // put on a cell border, or at no finite place
            some->setPosition(random() % 4u == 0u ? Vec2f(std::numeric_limits<float>::quiet_NaN(), 1.0f)
                                                  : Vec2f(float(NodePlaces::cellSide) * float(int(random() % 5u)),
                                                          -float(NodePlaces::cellSide)));
            break;
        case 2:
            if (scheme->indexOfElectricNode(some) >= 0)
                scheme->removeElectricNode(some);
            else
                scheme->addElectricNode(some);
            break;
        case 3: { // a few leave together
            QList<std::shared_ptr<ElectricComponent>> request;
            for (int k = 0; k < 2 && !listed.isEmpty(); ++k) {
                const auto n = listed.at(int(random() % unsigned(listed.size())));
                if (!request.contains(n))
                    request << n;
            }
            scheme->removeElectricComponents(&request);
            break;
        }
        case 4: { // a node that left moves: the places no longer follow it
            if (scheme->indexOfElectricNode(some) < 0)
                some->setPosition(Vec2f(place(), place()));
            break;
        }
        default:
            made.append(std::make_shared<ElectricNode>(Vec2f(place(), place())));
            scheme->insertElectricNode(int(random() % unsigned(listed.size() + 1)), made.last());
        }
        expectSameAsWalk(*scheme, "after a step");
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(ElectricNodePlaces, aNodeTakenIntoAnotherSchemeIsFollowedByBoth)
{
    // A node in two lists tells only the places that took it last; the other scheme must not answer
    // from where the node stood when it lost it.
    auto first = std::make_shared<ElectricScheme>();
    auto second = std::make_shared<ElectricScheme>();
    const auto shared = std::make_shared<ElectricNode>(Vec2f(1.0f, 1.0f));
    first->addElectricNode(std::make_shared<ElectricNode>(Vec2f(9.0f, 9.0f)));
    first->addElectricNode(shared);
    expectSameAsWalk(*first, "first alone");
    second->addElectricNode(shared);
    expectSameAsWalk(*second, "second took it");
    shared->setPosition(Vec2f(30.0f, -7.0f));
    expectSameAsWalk(*first, "moved while the second follows it");
    expectSameAsWalk(*second, "moved, the second");
    shared->setPosition(Vec2f(-3.0f, 2.0f));
    expectSameAsWalk(*second, "moved again, the second");
    expectSameAsWalk(*first, "moved again, the first");
}

TEST(ElectricNodePlaces, aCopyOfTheSchemeHasPlacesOfItsOwn)
{
    auto scheme = std::make_shared<ElectricScheme>();
    for (int i = 0; i < 5; ++i)
        scheme->addElectricNode(std::make_shared<ElectricNode>(Vec2f(float(i) * 3.0f, 0.0f)));
    expectSameAsWalk(*scheme, "original");
    auto copy = std::make_shared<ElectricScheme>(*scheme);
    expectSameAsWalk(*copy, "copy");
    copy->getElectricNodes().first()->setPosition(Vec2f(50.0f, 50.0f));
    scheme->getElectricNodes().last()->setPosition(Vec2f(-50.0f, 50.0f));
    expectSameAsWalk(*copy, "copy after moves");
    expectSameAsWalk(*scheme, "original after moves");
}

TEST(ElectricNodePlaces, aNodeListedTwiceLeavesTheAnswerToTheWalk)
{
    auto scheme = std::make_shared<ElectricScheme>();
    const auto twice = std::make_shared<ElectricNode>(Vec2f(2.0f, 2.0f));
    scheme->addElectricNode(std::make_shared<ElectricNode>(Vec2f(0.0f, 0.0f)));
    scheme->addElectricNode(twice);
    scheme->insertElectricNode(0, twice);
    QVector<int> found{7};
    EXPECT_FALSE(scheme->indexesOfElectricNodesIn(QRectF(0, 0, 5, 5), found));
    EXPECT_TRUE(found.isEmpty());
    scheme->removeElectricNode(twice); // the first entry goes: listed once again
    expectSameAsWalk(*scheme, "listed once again");
}

} // namespace
