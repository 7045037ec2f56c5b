// Duplicating project-tree items on the real designers of one project (a 3D designer in an X window, two
// electric designers on two schemes and a sheet designer, gathered as the project tab gathers them): what
// a selection gathers, where the copies go and what they are named, the elements whose copies could not
// be made whole, and execute, undo and redo of every kind compared as project bytes.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/devicesymbols.h"
#include "support/fixtures.h"

#include "command/clipboard.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/project/duplicate.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/xcore/xoc3dcore.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "testsupport/logrecords.h"

#include <QBuffer>
#include <QDataStream>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

using namespace cmdtest;

namespace {

using Items = QList<QTreeWidgetItem*>;
using Code = ProjectTreeItem::Type;
using NodeList = QList<std::shared_ptr<ElectricNode>>;

// The file name that the command's log records carry, path without extension. The tests filter log
// records by it, so a warning from another source does not enter their counts.
const QString sourceFile = QStringLiteral("command/cmd/project/duplicate");

/// The two-terminal symbol as read from stored bytes whose name list lost its second entry: two node
/// positions, one name (what an older library file can hold).
std::shared_ptr<ElectricSymbol> symbolNamingOneOfTwoNodes()
{
    return cmdtest::withoutLastNodeName(electrictest::twoTerminalSymbol());
}

/// A device symbol whose terminals are named "A1" and "A2".
std::shared_ptr<ElectricSymbol> namedSymbol()
{
    auto symbol = std::make_shared<ElectricSymbol>();
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(2, 0)));
    // The order of the two calls is part of the fixture: positions and names are parallel lists,
    // place() pairs them by index, and the element test later expects exactly "A1", then "A2".
    symbol->addNodePosition(Vec2f(0, 0), nullptr, QStringLiteral("A1"));
    symbol->addNodePosition(Vec2f(2, 0), nullptr, QStringLiteral("A2"));
    return symbol;
}

// Keeps the order of the nodes, so a comparison with an expected list also checks that the
// terminals come in the symbol's order.
QStringList nodeNames(const NodeList& nodes)
{
    QStringList names;
    for (const auto& node : nodes)
        names << node->getNodeName();
    return names;
}

// Tells by pointer identity what a run put into a list: now {a, b, c} against before {a, b} gives
// {c}, in the order of now. An object replaced by an equal one counts as new, and an object that
// disappeared is not reported.
template <typename T>
QList<std::shared_ptr<T>> added(const QList<std::shared_ptr<T>>& now, const QList<std::shared_ptr<T>>& before)
{
    QList<std::shared_ptr<T>> extra;
    for (const auto& x : now)
        if (!before.contains(x))
            extra.append(x);
    return extra;
}

class Duplicating : public DesignersOnBench
{
protected:
    /// A device composition in the project with its symbol, and an element of it on both schemes at (x, 0)
    /// whose terminals are scheme nodes named like the symbol's nodes.
    struct Device
    {
        CompositionPtr composition;
        // Indexed by scheme: on[i] stands on schemeOf(i). Both elements share the one composition.
        std::shared_ptr<ElectricElement> on[2];
    };

    // The project must hold the composition, because an element alone does not keep it alive; the
    // test with the orphaned element relies on exactly that. Both schemes get the element at the
    // same x, and callers space their devices (0, 10, 30, 40) so that their terminals do not fall
    // on one another.
    Device device(const QString& name, float x, const std::shared_ptr<ElectricSymbol>& symbol = namedSymbol())
    {
        Device d;
        d.composition = boxComposition(name, 10.0);
        d.composition->setElectricSymbol(symbol, 0);
        bench.project->addComposition(d.composition, false);
        for (int i = 0; i < 2; ++i)
            d.on[i] = place(*designers->schemes[i], d.composition, symbol, x, 0.0f);
        return d;
    }

    // Builds the element directly on the scheme, without a command, so nothing enters the history.
    // The element gets its own copy of the symbol. The composition is only referred to, so a
    // caller may pass one that is in no project and let it die afterwards.
    static std::shared_ptr<ElectricElement> place(ElectricScheme& scheme, const CompositionPtr& composition,
                                                  const std::shared_ptr<ElectricSymbol>& symbol, float x, float y)
    {
        auto element = std::make_shared<ElectricElement>(CUID(), std::make_shared<ElectricSymbol>(*symbol));
        element->setParentComposition(composition);
        // Must come before the loop: mapToGlobal works from the placement. With namedSymbol() at x
        // = 10, the symbol's nodes (0, 0) and (2, 0) become scheme nodes at (10, 0) and (12, 0).
        element->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
        const QList<Vec2f> positions = symbol->getNodePositions();
        for (int i = 0; i < positions.size(); ++i) {
            const QPointF p = element->mapToGlobal(QPointF(positions.at(i).x(), positions.at(i).y()));
            auto node = std::make_shared<ElectricNode>(Vec2f(float(p.x()), float(p.y())));
            // value(i) gives an empty string past the end of the names, where at(i) would not be
            // allowed. A symbol with two positions and one name thus still yields two connected
            // terminals, the second without a name.
            node->setNodeName(symbol->getNodeNames().value(i));
            element->connectNode(node);
            scheme.addElectricNode(node);
        }
        element->rebuildBoundingRect();
        scheme.addElectricElement(element);
        return element;
    }

    /// Two devices grouped on the first scheme by the grouping command (its run stays in the history).
    std::shared_ptr<ElectricGroup> groupOfTwo()
    {
        // Only the elements on the first scheme are grouped; those of Q1 and Q2 on the second
        // scheme stay free. The positions 30 and 40 keep clear of the devices that the tests put
        // at 0 and 10.
        const Device a = device(QStringLiteral("Q1"), 30.0f);
        const Device b = device(QStringLiteral("Q2"), 40.0f);
        auto grouping = std::make_shared<cmd::GroupElectricalElements>(
            QList<std::shared_ptr<ElectricElement>>{a.on[0], b.on[0]}, scheme(0));
        // Goes through the manager, so a test that calls this starts with something to undo. A
        // later check for "nothing recorded" has to compare with the earlier state, not with an
        // empty history.
        bench.run(grouping);
        // An EXPECT, since the ASSERT macros return without a value and can only stand in
        // functions returning void.
        EXPECT_EQ(schemeOf(0).getElectricGroups().size(), 1);
        return grouping->getGroup();
    }

    // schemeOf(i) is the model and scheme(i) the designer that shows it, under the same index. The
    // designer pointers are borrowed from the fixture and must not be deleted or kept beyond the
    // test.
    ElectricScheme& schemeOf(int i) { return *designers->schemes[i]; }
    DesignerElectric* scheme(int i) { return designers->electric[i].get(); }
    DesignerSheet* sheetDesigner() { return designers->sheetDesigner.get(); }

    /// A tree item of the code holding the object under the code's role, as the project trees make them.
    template <typename T> QTreeWidgetItem* item(int code, const std::shared_ptr<T>& object)
    {
        // The tree given to the constructor owns the item, so callers never delete it. Each call
        // makes a new item, even for the same object, which is how the tests select one object
        // twice.
        auto* treeItem = new QTreeWidgetItem(&tree, code);
        // The variant stores precisely std::shared_ptr<T>, and reading it back asks for that same
        // type. Callers therefore cast a sheet object to SheetComponent first; a pointer to the
        // derived class would be a different variant type.
        treeItem->setData(0, ProjectTreeItem::role(code), QVariant::fromValue(object));
        return treeItem;
    }

    // Building the command already gathers the objects: the tests read elementsToDuplicateCount()
    // and the log before anything is run. Whatever the selection depends on must therefore be in
    // place before this call.
    std::shared_ptr<cmd::Duplicate> duplicate(const Items& items, Designer* target)
    {
        return std::make_shared<cmd::Duplicate>(items, target, container);
    }

    /// The project's bytes with every scheme checked for consistency and the lists' sizes.
    Snapshot shoot()
    {
        // The counts go into the display part beside the bytes, to show in numbers what a run
        // changed. The consistency check runs with every shot, so a test that takes shots before
        // and after a step checks the schemes' node bookkeeping at both points.
        Snapshot shot = snapshot(*bench.project);
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(schemetest::consistentScheme(schemeOf(i)));
            shot.display << QStringLiteral("scheme %1: elements %2 nodes %3 wires %4 groups %5 labels %6 blocks %7")
                                .arg(i)
                                .arg(schemeOf(i).getElectricElements().size())
                                .arg(schemeOf(i).getElectricNodes().size())
                                .arg(schemeOf(i).getElectricWires().size())
                                .arg(schemeOf(i).getElectricGroups().size())
                                .arg(schemeOf(i).getElectricLabels().size())
                                .arg(schemeOf(i).getElectricBlocks().size());
        }
        shot.display << QStringLiteral("compositions %1 sheet %2")
                            .arg(bench.project->getAllCompositions().size())
                            .arg(designers->sheet->getComponents()->size());
        return shot;
    }

    // Owns the items made by item(). As a member of the derived class it is destroyed before the
    // base fixture, so the shared pointers in the items are released while the designers and the
    // project still exist.
    QTreeWidget tree;
};

// First checks gathering alone, by building commands that are never run, then runs one mixed
// selection. The rules are that a grouped element and a connected node are passed over, an object
// reached through several items counts once, and an element brings its composition along.
TEST_F(Duplicating, theSelectionGathersEachObjectOnceWithoutGroupedElementsOrConnectedNodes)
{
    const Device a = device(QStringLiteral("K1"), 0.0f);
    const auto group = groupOfTwo();
    // A member of the group, so it can be copied only as part of the group, not through an item of
    // its own.
    const auto member = group->getElectricElements().first();
    auto free = std::make_shared<ElectricNode>(Vec2f(0.0f, -8.0f));
    schemeOf(0).addElectricNode(free);
    // A terminal of the free element K1. It is connected, unlike the node at (0, -8), which
    // nothing holds; that difference alone decides whether a node is gathered.
    const auto connected = a.on[0]->getConnectedNodes().first();
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("title"), QFont());
    schemeOf(0).addElectricLabel(label);

    struct Case
    {
        const char* name;
        // A function, so the items are made when the case runs. The lambdas capture by reference
        // and must not outlive the objects declared above.
        std::function<Items()> select;
        int count; // gathered objects, the compositions that come with elements included
    };
    // The group case counts 1 group + 2 member compositions = 3. The element selected twice counts
    // 1 element + 1 composition = 2. A label has no composition to bring, so two items of it give
    // 1, and the grouped member beside it adds nothing.
    const Case cases[] = {
        {"a grouped element alone", [&] { return Items{item(Code::ELECTRIC_ELEMENT, member)}; }, 0},
        {"its group: the group and both members' compositions",
         [&] { return Items{item(Code::ELECTRIC_GROUP, group)}; }, 3},
        {"a connected node", [&] { return Items{item(Code::ELECTRIC_NODE, connected)}; }, 0},
        {"a free node", [&] { return Items{item(Code::ELECTRIC_NODE, free)}; }, 1},
        {"one element through two items: it and its composition",
         [&] {
             return Items{item(Code::ELECTRIC_ELEMENT, a.on[0]), item(Code::ELECTRIC_ELEMENT, a.on[0])};
         },
         2},
        {"a label through two items and a grouped element",
         [&] {
             return Items{item(Code::ELECTRIC_LABEL, label), item(Code::ELECTRIC_ELEMENT, member),
                          item(Code::ELECTRIC_LABEL, label)};
         },
         1},
        {"an item without object", [&] { return Items{new QTreeWidgetItem(&tree, Code::ELECTRIC_ELEMENT)}; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(duplicate(c.select(), scheme(0))->elementsToDuplicateCount(), c.count);
    }

    // Run: the group is copied once with both members, the doubly reached element once.
    const int elementsBefore = schemeOf(0).getElectricElements().size();
    // The member is selected beside its own group and K1's element twice, so a selection copied
    // item by item would give too many elements.
    auto command = duplicate({item(Code::ELECTRIC_GROUP, group), item(Code::ELECTRIC_ELEMENT, member),
                              item(Code::ELECTRIC_ELEMENT, a.on[0]), item(Code::ELECTRIC_ELEMENT, a.on[0])},
                             scheme(0));
    bench.run(command);
    EXPECT_EQ(command->getStatus() & cmd::STATUS_FAILED, 0) << command->getErrorString().toStdString();
    ASSERT_EQ(schemeOf(0).getElectricGroups().size(), 2);
    const auto groupCopy = schemeOf(0).getElectricGroups().last();
    EXPECT_EQ(groupCopy->getElectricElements().size(), 2);
    // Grows by one, for K1's copy. Members of a group are not in the scheme's element list, so the
    // two members of the group copy do not show up here.
    EXPECT_EQ(schemeOf(0).getElectricElements().size(), elementsBefore + 1);
    EXPECT_EQ(scheme(0)->getPastedComponents().size(), 2) << "the group copy and the element copy";
    EXPECT_TRUE(scheme(0)->getPastedComponents().contains(groupCopy));
}

// Only the element on the first scheme is selected, yet its composition is copied and the copy
// gets an element on each scheme, since the source composition has one on each. The lists are
// stored beforehand and the additions found by difference.
TEST_F(Duplicating, anElementOnTwoSchemesGivesOneCompositionAndTwoCopiesWithFreshNamedTerminals)
{
    const Device k = device(QStringLiteral("K1"), 0.0f);
    const auto compositionsBefore = bench.project->getAllCompositions();
    QList<std::shared_ptr<ElectricElement>> elementsBefore[2];
    NodeList nodesBefore[2];
    for (int i = 0; i < 2; ++i) {
        elementsBefore[i] = schemeOf(i).getElectricElements();
        nodesBefore[i] = schemeOf(i).getElectricNodes();
    }

    auto command = duplicate({item(Code::ELECTRIC_ELEMENT, k.on[0])}, scheme(0));
    // The element and its composition. The element that will appear on the second scheme is a
    // result of the run and is not in this count.
    ASSERT_EQ(command->elementsToDuplicateCount(), 2);
    bench.run(command);
    EXPECT_EQ(command->getStatus() & cmd::STATUS_DONE, cmd::STATUS_DONE);
    // The tests of this file expect a different bit for each kind of change: 0x2 after this scheme
    // change, 0x1 after copying a composition on the 3D designer and 0x4 after copying a sheet
    // component.
    EXPECT_TRUE(command->getChangeBits() & 0x2);

    const auto newCompositions = added(bench.project->getAllCompositions(), compositionsBefore);
    ASSERT_EQ(newCompositions.size(), 1);
    const CompositionPtr copy = newCompositions.first();
    EXPECT_EQ(copy->getCompositionName(), QStringLiteral("K1 (1)")) << "the add command gives the copy a free name";

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto elements = added(schemeOf(i).getElectricElements(), elementsBefore[i]);
        ASSERT_EQ(elements.size(), 1);
        const auto element = elements.first();
        EXPECT_EQ(element->getParentComposition(), copy);
        EXPECT_NE(element, k.on[i]);
        const NodeList nodes = added(schemeOf(i).getElectricNodes(), nodesBefore[i]);
        EXPECT_EQ(nodeNames(nodes), QStringList({QStringLiteral("A1"), QStringLiteral("A2")}));
        // Equality in both directions: the copy is connected to both new nodes and to no other, so
        // it has not stayed attached to a terminal of its source.
        EXPECT_EQ(element->getConnectedNodes(), nodes);
        // One component per new node, the copy itself. A count of 2 would mean that something else
        // had been joined to it.
        for (const auto& node : nodes)
            EXPECT_EQ(node->getConnectedComponentsCount(), 1);
        for (const auto& node : k.on[i]->getConnectedNodes())
            EXPECT_EQ(node->getConnectedComponentsCount(), 1) << "the source's terminals hold only the source";
    }
    // Only the current designer's copy is handed over for placing.
    const auto pasted = scheme(0)->getPastedComponents();
    ASSERT_EQ(pasted.size(), 1);
    // value(0) gives a null pointer if nothing was added, so the comparison fails with a message
    // instead of reading past the end of a list.
    EXPECT_EQ(pasted.first(), added(schemeOf(0).getElectricElements(), elementsBefore[0]).value(0));
    EXPECT_TRUE(scheme(1)->getPastedComponents().isEmpty());
}

TEST_F(Duplicating, aWireCopySitsOnTwoFreshNodesAtItsEnds)
{
    const Device a = device(QStringLiteral("K1"), 0.0f);
    const Device b = device(QStringLiteral("K2"), 10.0f);
    // Joins K1's second terminal at (2, 0) to K2's first at (10, 0), so each end of the wire lies
    // on a node that already carries an element.
    const auto wire =
        schemetest::connect(schemeOf(0), a.on[0]->getConnectedNodes().at(1), b.on[0]->getConnectedNodes().at(0));
    // Taken after the wire is in place, so that nodes belonging to the set-up cannot be mistaken
    // for nodes of the copy.
    const NodeList nodesBefore = schemeOf(0).getElectricNodes();

    bench.run(duplicate({item(Code::ELECTRIC_WIRE, wire)}, scheme(0)));
    ASSERT_EQ(schemeOf(0).getElectricWires().size(), 2);
    const auto copy = schemeOf(0).getElectricWires().last();
    const NodeList fresh = added(schemeOf(0).getElectricNodes(), nodesBefore);
    ASSERT_EQ(fresh.size(), 2);
    ASSERT_TRUE(copy->getNodeNo(0) && copy->getNodeNo(1));
    // Fixes the order too: the first new node is the wire's start and the second its end. Swapped
    // ends would leave the positions below matching the wrong nodes.
    EXPECT_EQ(copy->getNodeNo(0), fresh.at(0));
    EXPECT_EQ(copy->getNodeNo(1), fresh.at(1));
    EXPECT_NEAR(fresh.at(0)->getPosition().x(), copy->getFirstPosition().x(), 1e-5);
    EXPECT_NEAR(fresh.at(0)->getPosition().y(), copy->getFirstPosition().y(), 1e-5);
    EXPECT_NEAR(fresh.at(1)->getPosition().x(), copy->getLastPosition().x(), 1e-5);
    EXPECT_NEAR(fresh.at(1)->getPosition().y(), copy->getLastPosition().y(), 1e-5);
    // Two are the device element and the source wire. If the copy had been hung on the old nodes,
    // the count would be 3.
    for (const auto& node : wire->getConnectedNodes())
        EXPECT_EQ(node->getConnectedComponentsCount(), 2) << "the duplicated wire's nodes gain nothing";
    EXPECT_EQ(scheme(0)->getPastedComponents(), QList<std::shared_ptr<ElectricComponent>>{copy});
}

// The cases share one project and nothing is removed between them, so names pile up from case to
// case. Each case therefore needs a base name of its own; a second one using "Box" would find "Box
// (2)" already taken.
TEST_F(Duplicating, userCompositionCopiesTakeTheFirstFreeNameAndLibraryOnesKeepTheirs)
{
    struct Case
    {
        const char* name;
        QStringList present; // compositions added to the project; the first is duplicated
        int libraryKey;      // >= 0: the duplicated one comes from that library
        QString expected;
    };
    // With "Box" and "Box (1)" taken, the next free name is "Box (2)". For "Crate (3)" the number
    // is dropped before the search and plain "Crate" is free, so the copy gets that. The library
    // composition keeps "Cabinet" although two others already bear it.
    const Case cases[] = {
        {"Box beside Box (1)", {"Box", "Box (1)"}, -1, "Box (2)"},
        {"Crate (3) where no Crate is", {"Crate (3)"}, -1, "Crate"},
        {"a library composition beside a user one of its name", {"Cabinet", "Cabinet"}, 7, "Cabinet"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<CompositionPtr> present;
        for (int i = 0; i < c.present.size(); ++i) {
            // Only the first composition gets the library key; those beside it are passed -1 and
            // so are user compositions. In the last case this puts a user "Cabinet" next to the
            // library one.
            present << boxComposition(c.present.at(i), 10.0, i == 0 ? c.libraryKey : -1);
            bench.project->addComposition(present.last(), false);
        }
        // Read after the set-up loop, so that the difference below holds the copy alone.
        const auto before = bench.project->getAllCompositions();
        auto command = duplicate({item(Code::COMPOSITION, present.first())}, designer);
        ASSERT_EQ(command->elementsToDuplicateCount(), 1);
        bench.run(command);
        EXPECT_TRUE(command->getChangeBits() & 0x1);
        const auto copies = added(bench.project->getAllCompositions(), before);
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(copies.first()->getCompositionName(), c.expected);
        // Compares with a list of exactly one object, so the copies handed over by the earlier
        // cases must no longer be there when the next run has finished.
        EXPECT_EQ(designer->getXOC3DCore()->getPastedObjects(), QList<Object3DPtr>{copies.first()})
            << "the copy is handed over for placing";
    }
}

TEST_F(Duplicating, sheetCopiesLeaveOutDescriptionsArrowsAndDimensions)
{
    auto rectangle = sheettest::placed(*designers->sheet, 20.0f, 30.0f);
    // These three are declared as SheetComponent pointers because item() stores the static type.
    // They are never put on the sheet; an item in the tree is enough to select them.
    std::shared_ptr<SheetComponent> description = std::make_shared<TechnicalDescriptionSheet>();
    std::shared_ptr<SheetComponent> arrow = std::make_shared<DescriptionArrowSheet>();
    std::shared_ptr<SheetComponent> dimension = std::make_shared<DimensionSheet>();
    // Has to exist before the command is built: the description item is noted while the selection
    // is gathered, and the records are read below before the run.
    zoktest::LogRecords log;
    ASSERT_TRUE(log.available());

    auto command =
        duplicate({item(Code::SHEET_COMPONENT, description), item(Code::SHEET_COMPONENT, arrow),
                   item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(rectangle)),
                   item(Code::SHEET_COMPONENT, dimension), new QTreeWidgetItem(&tree, Code::DESCRIPTION_ITEM)},
                  sheetDesigner());
    // Four components and one description item are selected, and the rectangle alone remains.
    EXPECT_EQ(command->elementsToDuplicateCount(), 1);
    int noted = 0;
    // Type and message end pick out the one note. The text must match the command's literally, so
    // a change of its wording there has to be repeated here.
    for (const EMessage& m : log.records())
        if (m.getType() == EMessage::INFO &&
            m.getMessage().endsWith(QStringLiteral("TODO: duplikacja itemow. Czy potrzebna???"))) {
            ++noted;
            EXPECT_EQ(m.getFileName(), sourceFile);
        }
    EXPECT_EQ(noted, 1) << "a description item is only noted";

    // A copy of the list, not a reference. getComponents() points to the sheet's live list, and
    // with a reference the new component would be in both lists and added() would find nothing.
    const auto before = *designers->sheet->getComponents();
    bench.run(command);
    EXPECT_TRUE(command->getChangeBits() & 0x4);
    const auto copies = added(*designers->sheet->getComponents(), before);
    ASSERT_EQ(copies.size(), 1);
    // The copy must have the concrete type of its source, while the next check makes sure it is
    // not the source itself.
    EXPECT_TRUE(std::dynamic_pointer_cast<sheettest::RectComponent>(copies.first()));
    EXPECT_NE(copies.first(), std::static_pointer_cast<SheetComponent>(rectangle));
    EXPECT_EQ(sheetDesigner()->getSheetCore()->getPastedComponents(), copies);
}

// Two ways lead to a run that does nothing. With tree items, the objects that do not fit the
// designer are dropped while gathering, so the count is 0. With objects handed over directly, they
// are gathered and the run itself declines.
TEST_F(Duplicating, itemsThatDoNotMatchTheDesignerGatherNothingAndABuiltCommandDoesNothing)
{
    const auto f = addCompositions3D(*bench.project);
    const Device k = device(QStringLiteral("K1"), 0.0f);
    auto rectangle = std::static_pointer_cast<SheetComponent>(sheettest::placed(*designers->sheet, 20.0f, 30.0f));

    struct Case
    {
        const char* name;
        // Builds the command inside the loop, because each case also chooses its own target
        // designer, not only its items.
        std::function<std::shared_ptr<cmd::Duplicate>()> make;
    };
    const Case cases[] = {
        {"sheet items on the 3D designer",
         [&] { return duplicate({item(Code::SHEET_COMPONENT, rectangle)}, designer); }},
        {"compositions on a scheme designer", [&] { return duplicate({item(Code::COMPOSITION, f.user)}, scheme(0)); }},
        {"scheme items on the sheet designer",
         [&] { return duplicate({item(Code::ELECTRIC_ELEMENT, k.on[0])}, sheetDesigner()); }},
        {"nothing selected", [&] { return duplicate({}, designer); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto command = c.make();
        EXPECT_EQ(command->elementsToDuplicateCount(), 0);
        const Snapshot before = shoot();
        // Compared with the state after the run instead of with false, so the check does not
        // depend on what the history held before.
        const bool hadUndo = bench.projectHistory()->isUndo();
        bench.run(command);
        EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
        EXPECT_TRUE(sameSnapshot(before, shoot()));
        EXPECT_EQ(bench.projectHistory()->isUndo(), hadUndo) << "nothing recorded";
    }

    // Objects given directly, but for a designer of another kind.
    auto command = std::make_shared<cmd::Duplicate>(QList<Object3DPtr>{f.user}, scheme(1), container);
    EXPECT_EQ(command->elementsToDuplicateCount(), 1);
    const Snapshot before = shoot();
    bench.run(command);
    EXPECT_EQ(command->getStatus() & cmd::STATUS_NOT_EXECUTED, cmd::STATUS_NOT_EXECUTED);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(Duplicating, anElementWhoseCompositionIsGoneIsLeftOutWithAWarning)
{
    auto free = std::make_shared<ElectricNode>(Vec2f(0.0f, -8.0f));
    schemeOf(0).addElectricNode(free);
    // Declared outside the block below so that it outlives its composition.
    std::shared_ptr<ElectricElement> orphan;
    {
        // Never added to the project, so this local pointer is what keeps the composition alive.
        // At the closing brace it is destroyed, while the element stays on the scheme with a
        // parent that no longer exists.
        auto gone = boxComposition(QStringLiteral("gone"), 10.0);
        orphan = place(schemeOf(0), gone, namedSymbol(), 0.0f, 0.0f);
    }
    // The precondition of the whole test: if something still held the composition, the element
    // would be duplicated normally and the checks below would mean nothing.
    ASSERT_FALSE(orphan->getParentComposition());
    // Placed before the command is built, since the warning comes while gathering, not during the
    // run.
    zoktest::LogRecords log;

    auto command = duplicate({item(Code::ELECTRIC_ELEMENT, orphan), item(Code::ELECTRIC_NODE, free)}, scheme(0));
    EXPECT_EQ(command->elementsToDuplicateCount(), 1) << "only the free node";
    int warned = 0;
    for (const EMessage& m : log.records())
        if (m.getType() == EMessage::WARN && m.getFileName() == sourceFile)
            ++warned;
    EXPECT_EQ(warned, 1);

    const int elements = schemeOf(0).getElectricElements().size();
    const int compositions = bench.project->getAllCompositions().size();
    bench.run(command);
    EXPECT_EQ(schemeOf(0).getElectricElements().size(), elements);
    EXPECT_EQ(bench.project->getAllCompositions().size(), compositions);
    // The rest of the selection is still duplicated: leaving out the orphan neither fails the
    // command nor stops the free node from being copied.
    EXPECT_EQ(scheme(0)->getPastedComponents().size(), 1);
    EXPECT_EQ(scheme(0)->getPastedComponents().value(0)->getType(), ElectricComponent::ELECTRIC_NODE_TYPE);

    // With the orphan as the only item nothing is left to duplicate, so the count drops to 0.
    EXPECT_EQ(duplicate({item(Code::ELECTRIC_ELEMENT, orphan)}, scheme(0))->elementsToDuplicateCount(), 0);
}

// The check has to cover the whole selection before the first object is added. Each case puts a
// valid free node in front of the refused object, and the project bytes, the objects for placing
// and the history must all stay as they were.
TEST_F(Duplicating, symbolsNamingFewerTerminalsThanTheyHaveAreRefusedBeforeAnythingChanges)
{
    auto free = std::make_shared<ElectricNode>(Vec2f(0.0f, -8.0f));
    schemeOf(0).addElectricNode(free);
    const Device shortNamed = device(QStringLiteral("S1"), 0.0f, symbolNamingOneOfTwoNodes());
    ASSERT_EQ(shortNamed.on[0]->getElectricSymbol()->getNodeNames().size(), 1);
    // Groups as a file may hold them: of short-named members, and one whose own symbol names both nodes
    // while its copy would take the symbol of its first member.
    auto groupOf = [&](const std::shared_ptr<ElectricSymbol>& own) {
        auto group = std::make_shared<ElectricGroup>();
        QList<std::shared_ptr<ElectricElement>> members;
        for (int i = 0; i < 2; ++i) {
            members << std::make_shared<ElectricElement>(CUID(), symbolNamingOneOfTwoNodes());
            // Both members refer to the composition of S1, which the project keeps alive. Without
            // it they would count as orphans and be left out before their symbols are looked at.
            members.last()->setParentComposition(shortNamed.composition);
        }
        group->groupElements(members);
        // Done after the members are grouped, so that the given symbol is the one the group ends
        // up with. With null the group keeps what groupElements() left it with.
        if (own)
            group->setElectricSymbol(own);
        schemeOf(0).addElectricGroup(group);
        return group;
    };
    const auto shortGroup = groupOf(nullptr);
    // The group's own symbol looks complete here, so checking only that would let it pass; the
    // members' symbols have to be checked as well.
    const auto namedGroupOfShortMembers = groupOf(namedSymbol());

    struct Case
    {
        const char* name;
        std::function<Items()> select;
    };
    const Case cases[] = {
        // The free node comes first: without the check it would be added before the element is met.
        {"an element",
         [&] {
             return Items{item(Code::ELECTRIC_NODE, free), item(Code::ELECTRIC_ELEMENT, shortNamed.on[0])};
         }},
        {"a group",
         [&] {
             return Items{item(Code::ELECTRIC_NODE, free), item(Code::ELECTRIC_GROUP, shortGroup)};
         }},
        {"a group of short-named members",
         [&] {
             return Items{item(Code::ELECTRIC_NODE, free), item(Code::ELECTRIC_GROUP, namedGroupOfShortMembers)};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = shoot();
        const bool hadUndo = bench.projectHistory()->isUndo();
        auto command = duplicate(c.select(), scheme(0));
        bench.run(command);
        EXPECT_EQ(command->getStatus() & cmd::STATUS_FAILED, cmd::STATUS_FAILED);
        // The counts come from the symbol: one name left of two for two node positions. The same
        // text is expected in all three cases, also where the group's own symbol is complete.
        EXPECT_TRUE(command->getErrorString().contains(QStringLiteral("names 1 of its 2 nodes")))
            << command->getErrorString().toStdString();
        EXPECT_TRUE(sameSnapshot(before, shoot()));
        // The free node was valid, yet it is not handed over either: the refusal holds for the
        // selection as a whole.
        EXPECT_TRUE(scheme(0)->getPastedComponents().isEmpty());
        EXPECT_EQ(bench.projectHistory()->isUndo(), hadUndo) << "nothing recorded";
    }
}

// Goes through the kinds of objects on all three kinds of designer. The counts and names are the
// subject of the other tests; here only the bytes count, which must return after undo and come
// again after redo.
TEST_F(Duplicating, everyDuplicateGivesBackTheBytes)
{
    const auto f = addCompositions3D(*bench.project);
    const Device a = device(QStringLiteral("K1"), 0.0f);
    const Device b = device(QStringLiteral("K2"), 10.0f);
    const auto wire =
        schemetest::connect(schemeOf(0), a.on[0]->getConnectedNodes().at(1), b.on[0]->getConnectedNodes().at(0));
    auto free = std::make_shared<ElectricNode>(Vec2f(0.0f, -8.0f));
    schemeOf(0).addElectricNode(free);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("title"), QFont());
    schemeOf(0).addElectricLabel(label);
    // Covers x from -1 to 15 and y from -6 to 2, so K1, K2 and the wire between them lie inside,
    // while the free node at y = -8 and the group from x = 30 on lie outside.
    auto block = std::make_shared<ElectricBlock>(QRectF(-1.0, -6.0, 16.0, 8.0));
    schemeOf(0).addElectricBlock(block);
    const auto group = groupOfTwo();
    auto rectangle = std::static_pointer_cast<SheetComponent>(sheettest::placed(*designers->sheet, 20.0f, 30.0f));

    struct Case
    {
        const char* name;
        // Deferred on purpose of order: a command gathers when it is built, so each one must be
        // built in its own turn, from the project as the earlier cases left it.
        std::function<std::shared_ptr<cmd::Duplicate>()> make;
    };
    const Case cases[] = {
        {"compositions and a group",
         [&] {
             return duplicate({item(Code::COMPOSITION, f.user), item(Code::COMPOSITION, f.library),
                               item(Code::COMPOSITION, f.parent), item(Code::COMPOSITION_GROUP, f.group)},
                              designer);
         }},
        {"a device composition whose symbol goes on both schemes",
         [&] { return duplicate({item(Code::COMPOSITION, a.composition)}, designer); }},
        {"objects given directly",
         [&] { return std::make_shared<cmd::Duplicate>(QList<Object3DPtr>{f.user}, designer, container); }},
        {"an element", [&] { return duplicate({item(Code::ELECTRIC_ELEMENT, a.on[0])}, scheme(0)); }},
        {"an element from the second scheme",
         [&] { return duplicate({item(Code::ELECTRIC_ELEMENT, b.on[1])}, scheme(1)); }},
        {"a wire", [&] { return duplicate({item(Code::ELECTRIC_WIRE, wire)}, scheme(0)); }},
        {"a group", [&] { return duplicate({item(Code::ELECTRIC_GROUP, group)}, scheme(0)); }},
        {"a free node, a label and a block",
         [&] {
             return duplicate({item(Code::ELECTRIC_NODE, free), item(Code::ELECTRIC_LABEL, label),
                               item(Code::ELECTRIC_BLOCK, block)},
                              scheme(0));
         }},
        {"everything on a scheme",
         [&] {
             return duplicate({item(Code::ELECTRIC_ELEMENT, a.on[0]), item(Code::ELECTRIC_WIRE, wire),
                               item(Code::ELECTRIC_GROUP, group), item(Code::ELECTRIC_NODE, free),
                               item(Code::ELECTRIC_LABEL, label), item(Code::ELECTRIC_BLOCK, block),
                               item(Code::ELECTRIC_ELEMENT, b.on[0])},
                              scheme(0));
         }},
        {"a sheet component", [&] { return duplicate({item(Code::SHEET_COMPONENT, rectangle)}, sheetDesigner()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Passes the function instead of a finished shot, so that the helper can take one at each
        // stage. shoot() also checks both schemes each time, so a step that restores the bytes but
        // breaks the node bookkeeping fails too.
        checkUndoRedo(bench, c.make(), [&] { return shoot(); });
    }
}

} // namespace
