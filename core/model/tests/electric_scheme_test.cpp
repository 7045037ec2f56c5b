// The scheme: adding components, the scene and its stacking order, the grid, copies, look-ups and the
// schemes registered with the styler.

#include "core/model/models/figures/segment.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricidmanager.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"

#include <QDataStream>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <algorithm>
#include <optional>
#include <random>

using electrictest::SwitchesGuard;

namespace {

/// Sets a setting for one test and puts the stored value back afterwards.
class SettingGuard
{
public:
    // The parameter hides the member of the same name, and the initialiser list runs before the
    // body, so the old value is read before the new one is written.
    SettingGuard(const QString& key, const QVariant& value) : key(key), before(Settings::getInstance()->getValue(key))
    {
        Settings::getInstance()->setValue(key, value);
    }
    // Guards that overlap must end in the reverse order of their making, as local variables do;
    // otherwise an older value would be written back last.
    ~SettingGuard() { Settings::getInstance()->setValue(key, before); }

private:
    QString key;
    QVariant before;
};

// The setting holds a TypeInt inside a QVariant, not a bare int, so a plain number would have the
// wrong type for its readers.
QVariant gridLevel(int level)
{
    return QVariant::fromValue(TypeInt(level, 5, 10, 1));
}

// Number 0 keeps the ZOKID the constructor gave. For other numbers the static library id is shared
// by the calls, so element(7) called twice gives two objects with equal ZOKIDs, which the
// duplicate tests rely on.
std::shared_ptr<ElectricElement> element(quint64 number = 0)
{
    static const CUID library;
    auto e = std::make_shared<ElectricElement>(library, electrictest::twoTerminalSymbol());
    if (number)
        e->setZOKId(ZOKID(library, number));
    e->rebuildBoundingRect();
    return e;
}

std::shared_ptr<ElectricNode> node(float x, float y)
{
    return std::make_shared<ElectricNode>(Vec2f(x, y));
}

// Neither the wire nor its nodes are put into a scheme here. A test that needs an end node in the
// scheme's list has to add it itself.
std::shared_ptr<ElectricWire> wire(const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& b)
{
    return ElectricWire::makeFromNodes(a, b, Segment::HORIZONTAL);
}

void expectPoint(const QPointF& actual, double x, double y)
{
    EXPECT_NEAR(actual.x(), x, 1e-6);
    EXPECT_NEAR(actual.y(), y, 1e-6);
}

} // namespace

TEST(ElectricScheme, addOperationsIgnoreDuplicatesByZokidAndByObject)
{
    // The scene is declared before the scheme and the components so that it is destroyed after
    // them. A QGraphicsScene deletes the items still in it, and these items are owned by shared
    // pointers.
    QGraphicsScene scene;
    auto scheme = std::make_shared<ElectricScheme>();
    scheme->setScene(&scene);
    // The scene is set already, so the add itself has to hand out the id and put the item into the
    // scene.
    auto first = element(7);
    scheme->addElectricElement(first);
    EXPECT_EQ(first->getElectricComponentID(), QStringLiteral("e_1"));
    EXPECT_EQ(first->QGraphicsItem::scene(), &scene);

    // A different object with an equal ZOKID. The refusal must leave no trace on it: no component
    // id and no scene.
    auto twin = element(7);
    scheme->addElectricElement(twin);
    EXPECT_EQ(scheme->getElectricElements().size(), 1) << "an element with that ZOKID is there";
    EXPECT_EQ(twin->getElectricComponentID(), ElectricComponent::UNDEFINED_ID) << "no id handed out";
    EXPECT_EQ(twin->QGraphicsItem::scene(), nullptr);

    // Nodes are told apart by object and not by position: n counts once however often it is added,
    // while a second node at (1, 1) is a new entry, which makes two.
    auto n = node(1, 1);
    scheme->addElectricNode(n);
    scheme->addElectricNode(n);
    scheme->addElectricNode(node(1, 1));
    EXPECT_EQ(scheme->getElectricNodes().size(), 2) << "the same object once, another at that place again";
    auto w = wire(n, node(3, 1));
    scheme->addElectricWire(w);
    scheme->addElectricWire(w);
    EXPECT_EQ(scheme->getElectricWires().size(), 1);
    EXPECT_EQ(w->zValue(), 99.0);

    // A list changed behind the add operations is still seen.
    auto listed = node(5, 5);
    // The insert does not go through the add operation, yet the add after it must find the node
    // listed. Two nodes from before and this one make three.
    scheme->insertElectricNode(0, listed);
    scheme->addElectricNode(listed);
    EXPECT_EQ(scheme->getElectricNodes().size(), 3);
}

// The duplicate refusal follows every change of the held elements' ids: adds, removals, ids set on
// held elements (also on an element two schemes hold), ids read into a held element, scheme copies. After each seeded
// step, an element is refused exactly when some element of the scheme carries its id, as a scan of the list says.
TEST(ElectricScheme, duplicateRefusalFollowsTheIdsOfTheHeldElements)
{
    // Builds a throwaway element just for its id; the shared library id makes it equal to the id
    // of each other element with that number.
    const auto idOf = [](quint64 number) { return element(number)->getZOKID(); };
    for (unsigned seed = 1; seed <= 6; ++seed) {
        std::mt19937 random(seed);
        // Gives 0 to n - 1. n must not be 0, since the remainder would then be undefined, so the
        // callers check for an empty list first.
        auto pick = [&](int n) { return int(random() % unsigned(n)); };
        auto scheme = std::make_shared<ElectricScheme>();
        auto other = std::make_shared<ElectricScheme>(); // holds some elements of the scheme as well
        for (int step = 0; step < 300; ++step) {
            // A copy of the list as it was before the step, so picking from it stays valid while
            // the step changes the scheme.
            const auto held = scheme->getElectricElements();
            // With just twelve numbers, collisions come often. Renumbering can also give two held
            // elements the same id, and then removing one of them must not free the id.
            const quint64 number = quint64(1 + pick(12));
            // An empty scheme can only take an add. Otherwise 0 and 1 add, 2 removes, 3 renumbers,
            // 4 renumbers through the other scheme, 5 reads stored data into an element and 6
            // replaces the scheme by its copy.
            switch (held.isEmpty() ? 0 : pick(7)) {
            case 0:
            case 1:
                scheme->addElectricElement(element(number));
                break;
            case 2:
                scheme->removeElectricElement(held.at(pick(held.size())));
                break;
            case 3:
                held.at(pick(held.size()))->setZOKId(idOf(number));
                break;
            case 4: {
                // Shared with the other scheme, then renumbered there.
                const auto shared = held.at(pick(held.size()));
                // The other scheme may refuse the element because it holds that id already. The
                // renumbered element is picked from what the other scheme really holds, so it need
                // not be the one just shared, nor still be in the first scheme.
                other->addElectricElement(shared);
                const auto there = other->getElectricElements();
                if (!there.isEmpty())
                    there.at(pick(there.size()))->setZOKId(idOf(number));
                break;
            }
            case 5: {
                // The stored form of another element read into a held one.
                QByteArray bytes;
                {
                    // The stream lives in its own block, so writing has ended before the bytes are
                    // read back.
                    QDataStream out(&bytes, QIODevice::WriteOnly);
                    element(number)->serialize(out);
                }
                QDataStream in(bytes);
                held.at(pick(held.size()))->deserialize(in, ElectricElement::VERSION);
                break;
            }
            default:
                // The copy is complete before the assignment lets go of the old scheme. The copy
                // holds new elements, while the other scheme keeps the old ones, so later
                // renumbering there must not affect the ids known here.
                scheme = std::make_shared<ElectricScheme>(*scheme);
                break;
            }
            // Each possible number is tried. An accepted candidate is removed again at once, so
            // the probes leave the list as the step made it, and they exercise one more add and
            // remove as well.
            for (quint64 probe = 1; probe <= 12; ++probe) {
                const ZOKID id = idOf(probe);
                const auto list = scheme->getElectricElements();
                const bool carried =
                    std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->getZOKID() == id; });
                const auto candidate = element(probe);
                scheme->addElectricElement(candidate);
                // Acceptance is read from the length of the list, since that shows what the add
                // did without asking the duplicate check itself.
                const bool taken = scheme->getElectricElements().size() == list.size() + 1;
                // Stops at the first difference. The seed and step in the message are enough to
                // replay it, because the draws depend on nothing else.
                ASSERT_EQ(taken, !carried) << "seed " << seed << " step " << step << " id " << probe;
                if (taken)
                    scheme->removeElectricElement(candidate);
            }
        }
    }
}

// Everything is added while the scheme has no scene, so setScene alone has to bring the items in
// and the stacking values have to be right afterwards.
TEST(ElectricScheme, setSceneStacksEachKindAndLeavesGroupedElementsOut)
{
    QGraphicsScene scene;
    auto scheme = std::make_shared<ElectricScheme>();
    auto a = node(0, 0);
    auto b = node(4, 0);
    scheme->addElectricNode(a);
    scheme->addElectricNode(b);
    auto shown = element(1);
    auto grouped = element(2);
    scheme->addElectricElement(shown);
    scheme->addElectricElement(grouped);
    auto group = std::make_shared<ElectricGroup>();
    // The element stays in the scheme's own list as well as in the group. The table below expects
    // the group in the scene and this element not directly in it.
    group->groupElements({grouped});
    scheme->addElectricGroup(group, true);
    auto w = wire(a, b);
    scheme->addElectricWire(w);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("free"), QFont());
    scheme->addElectricLabel(label);
    auto block = std::make_shared<ElectricBlock>(QRectF(0, 0, 10, 5));
    scheme->addElectricBlock(block);

    scheme->setScene(&scene);
    EXPECT_EQ(scheme->getScene(), &scene);
    // Nodes lie above wires, and wires above elements, groups and labels, so a node stays on top
    // where wires meet. Blocks lie far behind the rest. The grouped element has the usual value of
    // 98 although it is in no scene.
    const struct
    {
        const char* what;
        QGraphicsItem* item;
        qreal z;
        bool inScene;
    } expected[] = {
        {"node", a.get(), 100, true},          {"wire", w.get(), 99, true},      {"element", shown.get(), 98, true},
        {"grouped", grouped.get(), 98, false}, {"group", group.get(), 98, true}, {"label", label.get(), 98, true},
        {"block", block.get(), -100, true},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.what);
        EXPECT_EQ(e.item->zValue(), e.z);
        EXPECT_EQ(e.item->scene() == &scene, e.inScene);
    }
}

// The scheme does not own its scene, so the scene can go first. The scheme must then report no
// scene instead of a dangling pointer.
TEST(ElectricScheme, destroyedSceneReadsAsNone)
{
    SwitchesGuard guard;
    auto scheme = std::make_shared<ElectricScheme>();
    auto scene = std::make_unique<QGraphicsScene>();
    scheme->setScene(scene.get());
    // Registered while the scene still lives, so that the styler knows a scheme whose scene
    // disappears later.
    ElectricSchemeStyler::registerScheme(scheme);
    scene.reset();
    EXPECT_EQ(scheme->getScene(), nullptr);
    // The styler would otherwise paint the dead scene.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    // Without a scene the rectangle comes from the components, and this scheme has none.
    EXPECT_EQ(scheme->getBoundingRect(), QRectF());
    // The styler is used through static calls, so a scheme left registered would still be there
    // for later tests.
    ElectricSchemeStyler::unregisterScheme(scheme);
}

// The step is 1.89 at level 10 and halves with each level below: 1.89 / 16 = 0.118125 at level 6
// and 1.89 / 32 = 0.0590625 at level 5. At level 6, 0.2 is 1.69 steps and goes to 2 steps,
// 0.23625, while 0.05 is 0.42 steps and goes to 0. Negative values round the same way: at level
// 10, -2.9 is -1.53 steps and becomes -3.78.
TEST(ElectricScheme, pointsSnapToTheNearestGridStep)
{
    const struct
    {
        int level;
        QPointF in;
        QPointF out;
    } cases[] = {
        {6, {0.2, -0.2}, {0.23625, -0.23625}}, {6, {0.1, -0.1}, {0.118125, -0.118125}},
        {6, {0.05, 0.3}, {0.0, 0.354375}},     {10, {1.0, -2.9}, {1.89, -3.78}},
        {5, {0.06, -0.02}, {0.0590625, 0.0}},  {5, {0.06, -0.03}, {0.0590625, -0.0590625}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // Made before the scheme and dropped at the end of each round, so each case starts from
        // the stored setting and not from the level of the case before.
        SettingGuard level(QStringLiteral("Electric scheme/Grid level"), gridLevel(c.level));
        ElectricScheme scheme;
        const QPointF snapped = scheme.correctPointToGrid(c.in);
        EXPECT_NEAR(snapped.x(), c.out.x(), 1e-6);
        EXPECT_NEAR(snapped.y(), c.out.y(), 1e-6);
    }
    SettingGuard level(QStringLiteral("Electric scheme/Grid level"), gridLevel(10));
    // The step is a static function, so it follows the setting without a scheme.
    EXPECT_FLOAT_EQ(ElectricScheme::gridStep(), 1.89f);
}

// The call moves the components and returns the shift it applied, which lets the test compare each
// node with its old place plus that shift.
TEST(ElectricScheme, correcPositionToGridMovesEachNodeOnce)
{
    SettingGuard level(QStringLiteral("Electric scheme/Grid level"), gridLevel(10));
    ElectricScheme scheme;
    // With nothing to move, or nothing that has a point to snap, the shift is zero.
    EXPECT_EQ(scheme.correcPositionToGrid({}), Vec2f(0, 0));
    EXPECT_EQ(scheme.correcPositionToGrid({std::make_shared<ElectricLabel>()}), Vec2f(0, 0)) << "no snap points";

    // Two wires whose free ends meet in one node, and that node listed as well.
    auto shared = node(1.0f, 0.5f);
    auto left = node(-2.0f, 0.5f);
    auto right = node(4.0f, 0.5f);
    auto w1 = wire(left, shared);
    auto w2 = wire(shared, right);
    // The middle node is reached three times: as the end of w1, as the start of w2 and by itself.
    // It must still move by d once; a move per mention would put it further off than its
    // neighbours.
    const Vec2f d = scheme.correcPositionToGrid({w1, w2, shared});
    // The checks below would also hold for a shift of zero, so the test first makes sure that
    // something moved. The nodes start off the grid: 0.5 is no multiple of the 1.89 step.
    EXPECT_GT(std::abs(d[0]) + std::abs(d[1]), 0.01f);
    EXPECT_NEAR(shared->x(), 1.0f + d[0], 1e-5);
    EXPECT_NEAR(shared->y(), 0.5f + d[1], 1e-5);
    EXPECT_NEAR(left->x(), -2.0f + d[0], 1e-5);
    EXPECT_NEAR(right->x(), 4.0f + d[0], 1e-5);
    // The wire ends stay on their nodes.
    expectPoint(w1->getLastPosition(), shared->x(), shared->y());
    expectPoint(w2->getFirstPosition(), shared->x(), shared->y());
    w1->clearConnectedNodes();
    w2->clearConnectedNodes();
}

// Visibility matters for elements and nodes, while labels, blocks, wires and groups count by being
// listed, even when they are built with no content.
TEST(ElectricScheme, isEmptyCountsVisibleElementsAndNodesAndAnyOtherComponent)
{
    ElectricScheme hidden;
    auto e = element(1);
    e->hide();
    auto n = node(0, 0);
    n->hide();
    hidden.addElectricElement(e);
    hidden.addElectricNode(n);
    EXPECT_TRUE(hidden.isEmpty()) << "hidden elements and nodes do not count";
    n->show();
    EXPECT_FALSE(hidden.isEmpty());

    // Each kind is put alone into a fresh scheme, so one kind that is not counted cannot hide
    // behind another.
    const std::function<void(ElectricScheme&)> fillers[] = {
        [](ElectricScheme& s) { s.addElectricLabel(std::make_shared<ElectricLabel>()); },
        [](ElectricScheme& s) { s.addElectricBlock(std::make_shared<ElectricBlock>()); },
        [](ElectricScheme& s) { s.addElectricWire(std::make_shared<ElectricWire>()); },
        [](ElectricScheme& s) { s.addElectricGroup(std::make_shared<ElectricGroup>()); },
    };
    for (const auto& fill : fillers) {
        ElectricScheme scheme;
        EXPECT_TRUE(scheme.isEmpty());
        fill(scheme);
        EXPECT_FALSE(scheme.isEmpty());
    }
}

// The copy has to be self-contained: new component objects, with wires, elements and groups
// pointing at the copied partners and not at those of the source.
TEST(ElectricScheme, copyLeavesOutBlockedComponentsAndWiresEndingOnThem)
{
    auto source = std::make_shared<ElectricScheme>();
    source->setElectricSchemeName(QStringLiteral("main"));
    source->setLineType(ElectricScheme::MULTI_LINE);
    auto n1 = node(0, 0);
    auto n2 = node(2, 0);
    auto n3 = node(6, 0);
    // Blocking serialization keeps a component out of copies as well. The node is third in the
    // list, so the nodes after it move up by one place in the copy.
    n3->blockSerialization();
    for (const auto& n : {n1, n2, n3})
        source->addElectricNode(n);
    auto e = element(3);
    e->addElectricNode(n1);
    e->addElectricNode(n2);
    source->addElectricElement(e);
    auto kept = wire(n2, node(4, 0));
    // Making a wire does not list its nodes, so the far end is added by hand. It is the fourth
    // node of the source and becomes the third of the copy.
    source->addElectricNode(kept->getNodeNo(1));
    source->addElectricWire(kept);
    // This wire is not blocked itself. It is dropped because its end n3 has no counterpart in the
    // copy.
    source->addElectricWire(wire(n2, n3));
    auto blockedLabel = std::make_shared<ElectricLabel>(QStringLiteral("tool"), QFont());
    blockedLabel->blockSerialization();
    source->addElectricLabel(blockedLabel);
    source->addElectricLabel(std::make_shared<ElectricLabel>(QStringLiteral("free"), QFont()));
    source->addElectricBlock(std::make_shared<ElectricBlock>(QRectF(0, 0, 3, 3)));
    auto member = element(4);
    // The second element in the list, which is why the copied group is expected to hold the
    // element at index 1.
    source->addElectricElement(member);
    auto group = std::make_shared<ElectricGroup>();
    group->groupElements({member});
    source->addElectricGroup(group);

    // The line type goes over to the copy, but the name and the scene do not.
    const ElectricScheme copy(*source);
    EXPECT_TRUE(copy.getElectricShemeName().isEmpty());
    EXPECT_EQ(copy.getLineType(), ElectricScheme::MULTI_LINE);
    EXPECT_EQ(copy.getScene(), nullptr);
    EXPECT_TRUE(copy.getSegments().isEmpty()) << "until updateSegmentsList";
    // Four nodes were listed and one is blocked, so three remain.
    ASSERT_EQ(copy.getElectricNodes().size(), 3);
    ASSERT_EQ(copy.getElectricWires().size(), 1) << "the wire ending on the blocked node is left out";
    ASSERT_EQ(copy.getElectricElements().size(), 2);
    EXPECT_EQ(copy.getElectricLabels().size(), 1);
    EXPECT_EQ(copy.getElectricBlocks().size(), 1);
    ASSERT_EQ(copy.getElectricGroups().size(), 1);

    const auto nodes = copy.getElectricNodes();
    for (int i = 0; i < nodes.size(); ++i)
        EXPECT_NE(nodes.at(i), source->getElectricNodes().at(i));
    // The kept wire ran from n2 to the node at x = 4. These sit at 1 and 3 in the source and at 1
    // and 2 in the copy, since n3 is missing between them.
    const auto copiedWire = copy.getElectricWires().first();
    EXPECT_EQ(copiedWire->getNodeNo(0), nodes.at(1));
    EXPECT_EQ(copiedWire->getNodeNo(1), nodes.at(2));
    const auto copiedElement = copy.getElectricElements().first();
    EXPECT_EQ(copiedElement->getConnectedNodes(), (QList<std::shared_ptr<ElectricNode>>{nodes.at(0), nodes.at(1)}));
    EXPECT_EQ(copy.getElectricGroups().first()->getElectricElements(),
              QList<std::shared_ptr<ElectricElement>>{copy.getElectricElements().at(1)});
    // Checks the two rules for the whole list: no component is shared with the source, and each
    // one has been given an id.
    for (const auto& c : copy.getAllComponentsList()) {
        EXPECT_FALSE(source->containsElectricComponent(c));
        EXPECT_NE(c->getElectricComponentID(), ElectricComponent::UNDEFINED_ID);
    }
}

// The look-up has three stages: a composition without a first symbol finds nothing, then its own
// element is tried, and after that the elements of its children.
TEST(ElectricSchemeLookups, elementOfACompositionNeedsItsSymbolAndFallsBackToChildren)
{
    auto parent = projecttest::composition(QStringLiteral("parent"));
    auto child = projecttest::composition(QStringLiteral("child"));
    projecttest::withChildren(parent, {child});
    ElectricScheme scheme;
    auto onParent = element(1);
    onParent->setParentComposition(parent);
    scheme.addElectricElement(onParent);
    EXPECT_EQ(scheme.getElectricElement(parent), nullptr) << "no first symbol";

    // A separate scheme that holds just the child's element, so a hit for the parent can only come
    // from the search through the children.
    ElectricScheme childOnly;
    auto onChild = element(2);
    onChild->setParentComposition(child);
    childOnly.addElectricElement(onChild);
    // Fills the parent's first symbol place, index 0. The same look-up that gave nothing above now
    // succeeds. The child's element is found although the test gives a symbol to the parent alone.
    parent->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
    EXPECT_EQ(childOnly.getElectricElement(parent), onChild);
    EXPECT_EQ(scheme.getElectricElement(parent), onParent) << "its own element first";
}

// Two wires with the same parameters must give each key once, not once per wire.
TEST(ElectricSchemeLookups, wireKeysOnceAndMembership)
{
    ElectricScheme scheme;
    scheme.addElectricWire(std::make_shared<ElectricWire>());
    scheme.addElectricWire(std::make_shared<ElectricWire>());
    EXPECT_EQ(scheme.getAllExistWiresParameterKeys(),
              (QStringList{QStringLiteral("electricWireLength"), QStringLiteral("electricWireName"),
                           QStringLiteral("electricWireVeinsCount")}));

    auto member = element(1);
    scheme.addElectricElement(member);
    auto group = std::make_shared<ElectricGroup>();
    group->groupElements({member});
    scheme.addElectricGroup(group);
    auto carried = std::make_shared<ElectricLabel>(QStringLiteral("carried"), QFont());
    // Added to the element and not to the scheme. Membership reaches such labels through their
    // element, and a group's label through its group, but the search by graphics item does not
    // descend to carried labels.
    member->addElectricLabel(carried);
    EXPECT_TRUE(scheme.containsElectricComponent(group->getGroupLabel()));
    EXPECT_TRUE(scheme.containsElectricComponent(carried));
    EXPECT_EQ(scheme.getComponentByGraphicsItem(carried.get()), nullptr) << "carried labels are not searched";
    EXPECT_EQ(scheme.getComponentByGraphicsItem(group.get()), std::shared_ptr<ElectricComponent>(group));

    ElectricScheme other;
    auto foreign = node(0, 0);
    other.addElectricNode(foreign);
    EXPECT_FALSE(scheme.containsElectricComponent(foreign));
    // Null is allowed as a question and is a member of no scheme.
    EXPECT_FALSE(scheme.containsElectricComponent(nullptr));
}

// Two ways to get the rectangle: without a scene from the scheme's own visible components, with a
// scene from the visible items in it, whether they belong to the scheme or not.
TEST(ElectricSchemeLookups, boundingRectCountsVisibleComponentsOrSceneItems)
{
    QGraphicsScene scene;
    ElectricScheme scheme;
    EXPECT_TRUE(scheme.getBoundingRect().isNull());
    auto block = std::make_shared<ElectricBlock>(QRectF(0, 0, 10, 5));
    auto hiddenBlock = std::make_shared<ElectricBlock>(QRectF(100, 0, 10, 5));
    hiddenBlock->hide();
    // The hidden block near x = 100 would widen the result to the right, and this element at x =
    // -50 to the left. Equality with the single visible block therefore shows that both are left
    // out.
    auto grouped = element(1);
    grouped->setPosition(QPointF(-50, 0));
    scheme.addElectricBlock(block);
    scheme.addElectricBlock(hiddenBlock);
    scheme.addElectricElement(grouped);
    auto group = std::make_shared<ElectricGroup>();
    group->groupElements({grouped});
    group->hide();
    scheme.addElectricGroup(group);
    const QRectF alone = scheme.getBoundingRect();
    EXPECT_EQ(alone, block->globalBoundingRect()) << "hidden and grouped components are left out";

    scheme.setScene(&scene);
    auto* text = scene.addSimpleText(QStringLiteral("not a component"));
    text->setPos(200, 200);
    const QRectF withScene = scheme.getBoundingRect();
    EXPECT_TRUE(withScene.contains(block->globalBoundingRect()));
    EXPECT_GT(withScene.right(), 200) << "every visible scene item counts";
    // Deleting an item takes it out of its scene, so the scene will not delete it a second time.
    delete text;
}

TEST(ElectricSchemeLookups, boundingRectOverTheSceneIsTheStackingOrderUnionToTheLastBit)
{
    // The covered rectangle as the scene's items sorted by stacking order gave it: moved, turned,
    // scaled, nested and hidden items at coordinates that do not add up exactly in binary.
    QGraphicsScene scene;
    ElectricScheme scheme;
    scheme.setScene(&scene);
    std::mt19937 random(130);
    std::uniform_real_distribution<double> at(-700.3, 900.7), size(0.01, 40.3), angle(0, 360);
    for (int i = 0; i < 400; ++i) {
        // The order in which the arguments draw their numbers is up to the compiler, so the layout
        // may differ between builds. That does no harm, because the expected rectangle is worked
        // out from the items actually in the scene.
        auto* item = scene.addRect(QRectF(at(random) / 7, at(random) / 3, size(random), size(random)));
        item->setPos(at(random) / 11, at(random) / 13);
        // Seven values from -3 to 3 for 400 items, so many items share a value and the order among
        // equals matters too.
        item->setZValue(double(random() % 7) - 3);
        // The remainders used here and below overlap in places, so the cases also occur together:
        // item 16 is turned, scaled and has a child, and item 36 is hidden and has a child that
        // must not count either.
        if (i % 5 == 1)
            item->setRotation(angle(random));
        if (i % 7 == 2)
            item->setScale(1.0 / 3.0);
        if (i % 11 == 3)
            item->hide();
        if (i % 4 == 0) {
            // The parent item owns the child. Its small offsets are carried through the parent's
            // turning and scaling, which gives further coordinates with rounding in them.
            auto* child = new QGraphicsRectItem(QRectF(0.1, 0.2, size(random), 0.3), item);
            child->setPos(at(random) / 17, 0.7);
        }
    }
    QRectF expected;
    // QRectF keeps a corner and a size, so each union works out the size again and rounds it. A
    // different order of the same rectangles can end in different last bits, hence the walk in the
    // scene's own order.
    for (QGraphicsItem* item : scene.items()) {
        if (!item->isVisible())
            continue;
        const QRectF r = item->mapToScene(item->boundingRect()).boundingRect();
        // An empty rectangle covers no area and is left out, so that its position cannot stretch
        // the union.
        if (!r.isEmpty())
            expected = expected.united(r);
    }
    const QRectF got = scheme.getBoundingRect();
    // Compared number by number, because the == of QRectF allows small differences and would hide
    // a change in the last bits.
    EXPECT_EQ(got.x(), expected.x());
    EXPECT_EQ(got.y(), expected.y());
    EXPECT_EQ(got.width(), expected.width());
    EXPECT_EQ(got.height(), expected.height());
    scheme.setScene(nullptr);
}

// Four schemes are registered: two with live scenes, one that never had a scene and one whose
// scene is gone. The last two must be passed over without harm, and an unregistered scheme's scene
// must keep its background.
TEST(ElectricSchemeRegistration, newStyleReachesRegisteredScenesOnly)
{
    SwitchesGuard guard;
    QGraphicsScene first;
    QGraphicsScene second;
    auto a = std::make_shared<ElectricScheme>();
    auto b = std::make_shared<ElectricScheme>();
    auto sceneless = std::make_shared<ElectricScheme>();
    auto unregistered = std::make_shared<ElectricScheme>();
    auto dying = std::make_shared<ElectricScheme>();
    QGraphicsScene third;
    a->setScene(&first);
    b->setScene(&second);
    unregistered->setScene(&third);
    {
        // This scene dies at the end of the block, while its scheme lives on and is registered
        // afterwards.
        QGraphicsScene gone;
        dying->setScene(&gone);
    }
    for (const auto& s : {a, b, sceneless, dying})
        ElectricSchemeStyler::registerScheme(s);
    const QBrush before = third.backgroundBrush();

    // Two styles are set in turn, so at least one of them differs from the style that was in force
    // before.
    for (const auto style : {ElectricSchemeStyler::LIGHT, ElectricSchemeStyler::DARK}) {
        ElectricSchemeStyler::setCurrentStyle(style);
        for (QGraphicsScene* scene : {&first, &second}) {
            EXPECT_EQ(scene->backgroundBrush().style(), Qt::SolidPattern);
            EXPECT_EQ(scene->backgroundBrush().color(), ElectricSchemeStyler::getBackgroundColor());
        }
    }
    EXPECT_EQ(third.backgroundBrush(), before);
    for (const auto& s : {a, b, sceneless, dying})
        ElectricSchemeStyler::unregisterScheme(s);

    // Registered twice, unregistered once: the styler holds it no more.
    auto twice = std::make_shared<ElectricScheme>();
    // Watches the scheme without keeping it alive. After the local pointer is reset, a
    // registration left in the styler would be the owner that keeps this from expiring.
    std::weak_ptr<ElectricScheme> watch = twice;
    ElectricSchemeStyler::registerScheme(twice);
    ElectricSchemeStyler::registerScheme(twice);
    ElectricSchemeStyler::unregisterScheme(twice);
    twice.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(ElectricScheme, registeredAsAMetaTypeAndLineTypeFollowsTheSetting)
{
    // Built before the setting is changed. It shows further down that a scheme takes its line type
    // when it is made and does not follow later changes.
    ElectricScheme scheme;
    EXPECT_NE(QMetaType::type("ElectricSchemePtr"), int(QMetaType::UnknownType));
    // Starts from the stored list so that its entries are kept, and changes just the current
    // choice; index 1 is the multi-line one.
    SelectionList multi = Settings::getInstance()
                              ->getValue(QStringLiteral("Electric scheme/Electric scheme type"))
                              .value<SelectionList>();
    multi.setCurrent(1);
    SettingGuard type(QStringLiteral("Electric scheme/Electric scheme type"), QVariant::fromValue(multi));
    EXPECT_EQ(ElectricScheme().getLineType(), ElectricScheme::MULTI_LINE);
    // Holds as long as the stored setting was single-line when the test began.
    EXPECT_EQ(scheme.getLineType(), ElectricScheme::SINGLE_LINE);
}

// Holding the table back may save work but must not change the answer. Removals and inserts
// between the updates make the intermediate tables differ, while the final ones have to name the
// same wires.
TEST(ElectricScheme, aDeferredSegmentTableIsTheOneTheLastUpdateWouldHaveMade)
{
    // The same edits on two equal schemes: one makes its table at every update, the other holds the
    // tables back and flushes before the last change that is not followed by an update.
    auto build = [](ElectricScheme& scheme, QList<std::shared_ptr<ElectricWire>>& made) {
        for (int i = 0; i < 40; ++i) {
            auto w = wire(node(float(i), 0), node(float(i), 5));
            made.append(w);
            scheme.addElectricWire(w);
        }
    };
    auto edit = [](ElectricScheme& scheme, const QList<std::shared_ptr<ElectricWire>>& made, bool deferred) {
        // Ten rounds, with i = 0, 3, up to 27. Each takes out one wire, adds one that is still
        // listed and puts a new one in front, so the list stays at 40 wires.
        for (int i = 0; i < 30; i += 3) {
            scheme.removeElectricWire(made.at(i));
            scheme.addElectricWire(made.at(i + 1)); // already there: ignored
            scheme.insertElectricWire(0, wire(node(100, float(i)), node(105, float(i))));
            scheme.updateSegmentsList();
        }
        // Without the flush the owed table would be made when the deferral ends, from a list that
        // has already lost wire 31. The eager scheme made its last table before that removal, so
        // the two would differ.
        if (deferred)
            scheme.flushSegmentsTable();
        // 31 is not among the wires removed in the loop, so it is still listed up to here.
        scheme.removeElectricWire(made.at(31)); // no update follows: the table keeps the wire
    };
    auto eager = std::make_shared<ElectricScheme>();
    auto held = std::make_shared<ElectricScheme>();
    QList<std::shared_ptr<ElectricWire>> eagerWires, heldWires;
    build(*eager, eagerWires);
    build(*held, heldWires);
    edit(*eager, eagerWires, false);
    {
        // Deferrals on one scheme may nest. Both end with this block, before the tables are
        // compared.
        const ElectricScheme::SegmentsTableDeferral outer(held);
        const ElectricScheme::SegmentsTableDeferral inner(held);
        edit(*held, heldWires, true);
    }
    const auto eagerSegments = eager->getSegments();
    const auto heldSegments = held->getSegments();
    ASSERT_EQ(heldSegments.size(), eagerSegments.size());
    // The schemes hold different wire objects, so owners are compared by number: the place in the
    // list of built wires, or 1000 plus the place in the scheme for wires inserted by the edits.
    // With 40 built wires the two ranges cannot meet. Wire 31 still gets its number after it has
    // left the scheme.
    auto wireIndex = [](const ElectricScheme& scheme, const QList<std::shared_ptr<ElectricWire>>& made,
                        const std::shared_ptr<Segment>& segment) {
        const auto owner = scheme.getWireWithSegment(segment);
        const int at = made.indexOf(owner);
        return at >= 0 ? at : 1000 + scheme.getElectricWires().indexOf(owner);
    };
    // Segments are hashed by address, so the two tables are compared by the wires they name.
    QList<int> eagerOwners, heldOwners;
    for (int i = 0; i < eagerSegments.size(); ++i) {
        eagerOwners.append(wireIndex(*eager, eagerWires, eagerSegments.at(i)));
        heldOwners.append(wireIndex(*held, heldWires, heldSegments.at(i)));
    }
    // The order of the table depends on addresses and differs between the schemes, so just the
    // sorted numbers can be compared.
    std::sort(eagerOwners.begin(), eagerOwners.end());
    std::sort(heldOwners.begin(), heldOwners.end());
    EXPECT_EQ(heldOwners, eagerOwners);
    EXPECT_EQ(held->getWireWithSegment(heldWires.at(31)->getSegments()->first()), heldWires.at(31))
        << "removed after the last update: still in the table, as before";

    // A read while a deferral is held answers with the table owed.
    const ElectricScheme::SegmentsTableDeferral deferral(held);
    auto late = wire(node(200, 0), node(205, 0));
    held->addElectricWire(late);
    // The update only leaves a table owed while the deferral is alive; the look-up on the next
    // line has to make it first, or the late wire would not be found.
    held->updateSegmentsList();
    EXPECT_EQ(held->getWireWithSegment(late->getSegments()->first()), late);
}

TEST(ElectricScheme, segmentTableKeptFromUpdateToUpdateNamesWhatAWholeTableNames)
{
    // Random edits between updates: wires come, leave, come back or are listed twice; segment lists are
    // reshaped in place, now and then a segment is handed to a second wire (the table in list order
    // then decides who holds it), or a second scheme takes a wire into its list too (the wire tells that
    // scheme's ends of its changes from then on). After each update, and at the end of a held-back run,
    // every segment ever made is looked up against a table made from the lists in order.
    std::mt19937 random(57u);
    auto scheme = std::make_shared<ElectricScheme>();
    const auto second = std::make_shared<ElectricScheme>();
    // These two lists keep each wire and segment alive to the end. Without them a freed address
    // could be used again, and a look-up by address would mistake a new segment for an old one.
    QList<std::shared_ptr<ElectricWire>> made;
    QList<std::shared_ptr<Segment>> seen;
    // Each new wire gets its own row, since y is the number of wires made so far, and its segments
    // are recorded for the look-ups in check.
    auto fresh = [&]() {
        const float y = float(made.size());
        auto w = wire(node(0, y), node(4, y));
        made.append(w);
        seen += *w->getSegments();
        return w;
    };
    auto segment = [&]() {
        auto s = std::make_shared<Segment>(gp_Pnt(4, 0, 0), gp_Pnt(5, 0, 0), false);
        seen.append(s);
        return s;
    };
    auto edit = [&]() {
        const auto listed = scheme->getElectricWires();
        // If the scheme has run empty, a new wire that is not listed yet takes the place of the
        // pick, which keeps the remainder below from dividing by zero.
        const auto some = listed.isEmpty() ? fresh() : listed.at(int(random() % unsigned(listed.size())));
        const auto other = made.at(int(random() % unsigned(made.size())));
        // The edit stays open for the whole step, so the wire may be added, removed or listed
        // elsewhere while its segment list is still being written to.
        const ElectricWire::SegmentsEdit edited = some->editSegments();
        QList<std::shared_ptr<Segment>>& segments = *edited;
        // 0 to 5 add a new wire, 6 to 13 remove one, 14 to 19 bring one back or insert it, 20 to
        // 37 reshape the segment list, 38 and 39 share a segment, and 40 to 42 involve the second
        // scheme. For an empty segment list, 27 to 36 fall through to the clear, which then
        // changes nothing.
        const unsigned what = random() % 43;
        if (what >= 40) {
            if (what == 42) {
                if (second->indexOfElectricWire(other) >= 0)
                    second->removeElectricWire(other);
                return;
            }
            second->addElectricWire(some);
            QList<std::shared_ptr<ElectricWire>> missing;
            // Called for its effect on the second scheme; the collected list is not used. With 41
            // a segment is appended afterwards, so the change comes when both schemes are
            // concerned with the wire.
            second->electricWiresMissingAnEnd(missing); // its ends take the wire
            if (what == 41)
                segments.append(segment());
        } else if (what < 6)
            scheme->addElectricWire(fresh());
        else if (what < 14)
            scheme->removeElectricWire(some);
        else if (what < 18)
            scheme->addElectricWire(other); // back again, or ignored
        else if (what < 20)
            scheme->insertElectricWire(int(random() % unsigned(listed.size() + 1)), other); // maybe twice
        else if (what < 27)
            segments.append(segment());
        else if (what < 32 && !segments.isEmpty())
            segments.removeAt(int(random() % unsigned(segments.size())));
        else if (what < 37 && !segments.isEmpty())
            segments[int(random() % unsigned(segments.size()))] = segment();
        else if (what < 38)
            segments.clear();
        else if (!other->getSegments()->isEmpty())
            segments.append(other->getSegments()->first()); // held by two wires
    };
    auto check = [&](int round) {
        // The reference table. A later insert replaces an earlier one, so a segment held by
        // several wires belongs to the last of them in list order, and the table under test has to
        // decide the same way.
        QHash<const Segment*, const ElectricWire*> whole;
        for (const auto& w : scheme->getElectricWires())
            for (const auto& s : *w->getSegments())
                whole.insert(s.get(), w.get());
        // Covers segments that have left their wires too. They are not in the reference, which
        // then gives null, so a stale entry in the scheme's table is caught.
        for (const auto& s : seen)
            ASSERT_EQ(scheme->getWireWithSegment(s).get(), whole.value(s.get())) << "round " << round;
        ASSERT_EQ(scheme->getSegments().size(), whole.size()) << "round " << round;
        ASSERT_EQ(scheme->getSegments(), schemetest::freshSegmentOrder(*scheme))
            << "round " << round << ": in the order of a table made afresh";
    };
    for (int i = 0; i < 60; ++i)
        scheme->addElectricWire(fresh());
    scheme->updateSegmentsList();
    for (int round = 0; round < 400; ++round) {
        // Each fifth round holds the table back and asks for an update after each edit. The others
        // make one to four edits and update once. The deferral ends with its block, so the table
        // is settled before the check.
        if (round % 5 == 4) {
            const ElectricScheme::SegmentsTableDeferral held(scheme);
            for (int step = int(random() % 4u); step >= 0; --step) {
                edit();
                scheme->updateSegmentsList();
            }
        } else {
            for (int step = int(random() % 4u); step >= 0; --step)
                edit();
            scheme->updateSegmentsList();
        }
        check(round);
        // A failed ASSERT inside the lambda leaves just the lambda, so the test has to stop here
        // by itself.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST(ElectricScheme, segmentTableSeesAListChangedThroughAnEditKeptOpenOverAnUpdate)
{
    // A writer may hold the list of an open edit while a table is made (the tidying steps make an owed
    // table first) and change it afterwards: the next update must see the change, whether the edit is
    // still open or closed by then, and even when no other wire of any scheme changed in between.
    struct Case
    {
        const char* what;
        bool deferred;
        bool closedFirst;
    };
    const Case cases[] = {
        {"the edit still open at the next update", false, false},
        {"the edit closed before the next update", false, true},
        {"an owed table made inside the edit", true, false},
        {"an owed table made inside the edit, closed first", true, true},
    };
    for (const Case& c : cases) {
        auto scheme = std::make_shared<ElectricScheme>();
        QList<std::shared_ptr<ElectricWire>> made;
        for (int i = 0; i < 5; ++i) {
            made.append(wire(node(float(i), 0), node(float(i), 5)));
            scheme->addElectricWire(made.last());
        }
        scheme->updateSegmentsList();
        const auto kept = made.at(2);
        // Starts where wire 2 ends, at (2, 5). The wire does not hold it yet, so a look-up must
        // give null until the change below has been followed by an update.
        const auto extra = std::make_shared<Segment>(gp_Pnt(2, 5, 0), gp_Pnt(3, 5, 0), false);
        const auto first = kept->getSegments()->first();
        {
            // Both are optional so that each case can choose whether there is a deferral and when
            // the edit closes.
            std::optional<ElectricScheme::SegmentsTableDeferral> held;
            if (c.deferred)
                held.emplace(scheme);
            std::optional<ElectricWire::SegmentsEdit> edit;
            edit.emplace(*kept);
            // The first star opens the optional, the second gives the list behind the edit. The
            // reference must not be used once the edit has been closed.
            QList<std::shared_ptr<Segment>>& segments = **edit;
            // Without a deferral the update makes the table right here. With one it is merely
            // owed, and the flush makes it. Either way a table exists before the list is changed
            // through the open edit.
            scheme->updateSegmentsList();
            scheme->flushSegmentsTable();
            segments.append(extra);
            segments.removeOne(first);
            // Closing the edit here comes after the change but before the next update; in the
            // other cases it stays open across that update.
            if (c.closedFirst)
                edit.reset();
            held.reset();
            // The table still shows the state of the last update, even though the wire's list
            // already holds the segment.
            EXPECT_EQ(scheme->getWireWithSegment(extra), nullptr) << c.what << ": no update since the change";
            scheme->updateSegmentsList();
            EXPECT_EQ(scheme->getWireWithSegment(extra), kept) << c.what;
            EXPECT_EQ(scheme->getWireWithSegment(first), nullptr) << c.what;
            // A second, short edit on the same wire, which ends with this statement. In the cases
            // where the first edit is still open, the change is made inside it.
            kept->editSegments()->removeOne(extra);
        }
        scheme->updateSegmentsList();
        EXPECT_EQ(scheme->getWireWithSegment(extra), nullptr) << c.what << ": taken out before the edit closed";
        // Counts the segments the wires really hold. Together with the look-ups, an equal size
        // shows that the table has no entry left over.
        int total = 0;
        for (const auto& w : made)
            for (const auto& segment : *w->getSegments()) {
                EXPECT_EQ(scheme->getWireWithSegment(segment), w) << c.what;
                ++total;
            }
        EXPECT_EQ(scheme->getSegments().size(), total) << c.what;
    }
}

// Look-ups give the first place in the list, and a removal takes the first entry, so a node listed
// twice stays a member until its second entry goes as well.
TEST(ElectricScheme, positionsAndMembershipFollowInsertionsRemovalsAndDoubles)
{
    auto scheme = std::make_shared<ElectricScheme>();
    QList<std::shared_ptr<ElectricNode>> made;
    for (int i = 0; i < 6; ++i) {
        made.append(node(float(i), 0));
        scheme->addElectricNode(made.last());
    }
    scheme->insertElectricNode(2, made.at(4)); // listed twice: 0 1 4 2 3 4 5
    EXPECT_EQ(scheme->indexOfElectricNode(made.at(4)), 2);
    // The extra entry at 2 moves the later ones up by one, so node 5 goes from 5 to 6.
    EXPECT_EQ(scheme->indexOfElectricNode(made.at(5)), 6);
    scheme->removeElectricNode(made.at(4)); // the first entry goes: 0 1 2 3 4 5
    EXPECT_EQ(scheme->indexOfElectricNode(made.at(4)), 4);
    scheme->addElectricNode(made.at(4));
    EXPECT_EQ(scheme->getElectricNodes().size(), 6) << "still listed once: the add ignores it";
    scheme->removeElectricNode(made.at(4));
    // This removal took the last entry, so the node counts as absent and the next add puts it at
    // the end, after the five that remain.
    EXPECT_EQ(scheme->indexOfElectricNode(made.at(4)), -1);
    scheme->addElectricNode(made.at(4));
    EXPECT_EQ(scheme->indexOfElectricNode(made.at(4)), 5);
    EXPECT_EQ(scheme->indexOfElectricNode(nullptr), -1);
    auto w = wire(made.at(0), made.at(1));
    EXPECT_EQ(scheme->indexOfElectricWire(w), -1);
    scheme->addElectricWire(w);
    EXPECT_EQ(scheme->indexOfElectricWire(w), 0);
}

TEST(ElectricScheme, removingFewOrManyComponentsTakesTheFirstEntriesAndKeepsTheIndexesRight)
{
    // Removals of one to three components (taken out one by one) and of many (one walk of the lists),
    // against plain lists, with the answers of the position lookups checked after each.
    std::mt19937 random(31u);
    auto scheme = std::make_shared<ElectricScheme>();
    QList<std::shared_ptr<ElectricNode>> nodes;
    QList<std::shared_ptr<ElectricWire>> wires;
    for (int i = 0; i < 1500; ++i) {
        nodes.append(node(float(i), 0));
        scheme->addElectricNode(nodes.last());
    }
    // Nodes are paired as 0 and 1, 2 and 3 and so on, which gives 750 wires that share no node.
    for (int i = 0; i + 1 < nodes.size(); i += 2) {
        wires.append(wire(nodes.at(i), nodes.at(i + 1)));
        scheme->addElectricWire(wires.last());
    }
    QList<std::shared_ptr<ElectricNode>> expectedNodes = nodes;
    QList<std::shared_ptr<ElectricWire>> expectedWires = wires;
    for (int step = 0; step < 300; ++step) {
        QList<std::shared_ptr<ElectricComponent>> request;
        // Each 25th step asks for 120 components and the others for one to three, so both ways of
        // removing are used on the same scheme in turn.
        const int count = step % 25 == 0 ? 120 : 1 + int(random() % 3);
        // The picks come from everything ever made, so a request may repeat a component or name
        // one that has already left. The latter must change nothing, just as removeOne does on the
        // plain list.
        for (int k = 0; k < count; ++k) {
            if (random() % 2 && !wires.isEmpty())
                request << wires.at(int(random() % unsigned(wires.size())));
            else
                request << nodes.at(int(random() % unsigned(nodes.size())));
        }
        // The plain lists lose one entry per distinct component. Repeats are skipped here and
        // dropped from the request below, so both sides remove the same things.
        QSet<const ElectricComponent*> once;
        for (const auto& c : request) {
            if (once.contains(c.get()))
                continue;
            once.insert(c.get());
            // A removed node takes no wire with it, nor a wire its nodes: each kind changes just
            // its own expected list.
            if (c->getType() == ElectricComponent::ELECTRIC_WIRE_TYPE)
                expectedWires.removeOne(std::static_pointer_cast<ElectricWire>(c));
            else
                expectedNodes.removeOne(std::static_pointer_cast<ElectricNode>(c));
        }
        QList<std::shared_ptr<ElectricComponent>> unique;
        for (const auto& c : request)
            if (!unique.contains(c))
                unique << c;
        scheme->removeElectricComponents(&unique);
        ASSERT_EQ(scheme->getElectricNodes(), expectedNodes) << "step " << step;
        ASSERT_EQ(scheme->getElectricWires(), expectedWires) << "step " << step;
        // Random probes include components that are gone, for which both sides must give -1. Nodes
        // are never listed twice here, so the first and the last place are the same.
        for (int probe = 0; probe < 5; ++probe) {
            const auto n = nodes.at(int(random() % unsigned(nodes.size())));
            ASSERT_EQ(scheme->indexOfElectricNode(n), expectedNodes.indexOf(n)) << "step " << step;
            ASSERT_EQ(scheme->lastIndexOfElectricComponent(n), expectedNodes.lastIndexOf(n));
            const auto w = wires.at(int(random() % unsigned(wires.size())));
            ASSERT_EQ(scheme->indexOfElectricWire(w), expectedWires.indexOf(w)) << "step " << step;
        }
        // What left can come back, once.
        if (step % 7 == 0) {
            // The wire may still be listed, in which case the add is ignored; otherwise it goes to
            // the end. Nodes are not brought back, so their list can only shrink.
            const auto w = wires.at(int(random() % unsigned(wires.size())));
            scheme->addElectricWire(w);
            if (!expectedWires.contains(w))
                expectedWires.append(w);
            ASSERT_EQ(scheme->getElectricWires(), expectedWires) << "step " << step;
        }
    }
}
