/*
 * Checks that a SelectionManager keeps three things in step: its own sets of selected objects, the
 * selected flag on those objects and the shapes highlighted in an AIS context. The tests on the
 * fixture build small trees of compositions and groups with displayed boxes, select through the
 * manager, then compare the set by name and the highlight as the context itself reports it. Shapes
 * belong to a composition through the static registry behind Composition::connect, so they must be
 * registered before a selection can highlight them and unregistered before the next test. The
 * plain tests need no viewer and cover electric components, figures, sheet components, models and
 * bonds, where the same mode can follow other rules.
 */
#include "core/model/selectionmanager.h"

#include "core/model/compositiongroup.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/models/model.h"
#include "core/model/tests/standins.h"
#include "core/model/tests/viewerfixture.h"

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

#include <QMap>
#include <QMutex>

#include <future>

#include <gtest/gtest.h>

#include <functional>

namespace {
using Mode = SelectionModes::SelectionMode;
// The effect of a mode depends on the kind of object: SINGLE adds an Object3D beside those already
// selected, but makes a 2D figure the one selected figure.
constexpr Mode SINGLE = SelectionModes::SingleSelection;
constexpr Mode CONTROL = SelectionModes::ControlSelection;
constexpr Mode RECTANGLE = SelectionModes::RectangleSelection;

using CompositionPtr = std::shared_ptr<Composition>;
using GroupPtr = std::shared_ptr<CompositionGroup>;

// The name matters to tests that compare with namesOf(), where it appears as "group:" plus the
// name; groups checked by count or by highlight can stay unnamed.
GroupPtr makeGroup(const QList<std::shared_ptr<Object3D>>& members, const QString& name = QString())
{
    auto group = std::make_shared<CompositionGroup>();
    group->setName(name);
    for (const auto& member : members)
        group->addObject(member);
    return group;
}

/// Compositions with displayed presentations in a real context. Every presentation registered here
/// is unregistered again when the test ends, so that the static registry stays clean.
class SelectionInContext : public ::testing::Test
{
protected:
    // Without a viewer the tests are skipped rather than failed. A skip here keeps the test body
    // from running, so the bodies may use context without checking it; TearDown still runs, with
    // an empty shapes list.
    void SetUp() override
    {
        fixture = ViewerFixture::make(false);
        if (!fixture)
            GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString();
        context = fixture->context;
    }

    void TearDown() override
    {
        // Goes by shapes alone, so a test that calls Composition::connect itself must also append
        // the shape there, or the registration outlives the test.
        for (const auto& shape : shapes)
            Composition::disconnect(shape);
    }

    /// A displayed box registered as a presentation of the composition.
    Handle(AIS_Shape) present(const CompositionPtr& composition, const QString& name)
    {
        Handle(AIS_Shape) shape = new AIS_Shape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
        // Selection mode 0 makes the shape selectable as a whole, and the final false leaves out a
        // redraw of the viewer.
        context->Display(shape, AIS_Shaded, 0, false);
        Composition::connect(shape, composition);
        shapes.append(shape);
        // Names must be unique within a test: a second insert under the same name replaces the
        // first shape, and highlighted() would then no longer see it.
        names.insert(name, shape);
        return shape;
    }

    /// A composition with one presentation of its own.
    std::shared_ptr<TestComposition> composition(const QString& name)
    {
        auto c = TestComposition::make(name);
        present(c, name);
        return c;
    }

    /// A sub-composition of parent with one presentation of its own (registered for its ancestors too).
    std::shared_ptr<TestComposition> child(const std::shared_ptr<TestComposition>& parent, const QString& name)
    {
        auto c = TestComposition::make(name);
        // The parent link is made before present() registers the shape, because the registration
        // for the ancestors needs a parent to follow.
        parent->addChild(c);
        present(c, name);
        return c;
    }

    /// The names of the highlighted presentations.
    QStringList highlighted() const
    {
        QStringList result;
        for (auto it = names.begin(); it != names.end(); ++it) {
            if (context->IsSelected(it.value()))
                result.append(it.key());
        }
        return result;
    }

    // Goes past the manager, whose set and selected flags stay as they are; tests use it to start
    // afresh or to disturb the context on purpose.
    void clearContextSelection() { context->ClearSelected(false); }

    // Declared before the handles so that it is destroyed after them: members are destroyed in
    // reverse order, and the shapes let go of their references while the fixture still exists.
    std::unique_ptr<ViewerFixture> fixture;
    Handle(AIS_InteractiveContext) context;
    QList<Handle(AIS_Shape)> shapes;
    QMap<QString, Handle(AIS_Shape)> names;
    // Keeps the compositions of the current case reachable by name, so that the disturb functions
    // of the table can be written before the compositions exist.
    QMap<QString, std::shared_ptr<TestComposition>> held;
};

// Turns a set into a list that can be compared. QSet has no defined order, hence the sort; the
// prefix keeps a group apart from a composition of the same name, so {loose, group g} gives
// "group:g", "loose". Objects of other kinds are left out, so they would show up in a size check
// but not here.
QStringList namesOf(const QSet<std::shared_ptr<Object3D>>& objects)
{
    QStringList result;
    for (const auto& object : objects) {
        if (auto c = std::dynamic_pointer_cast<Composition>(object))
            result.append(c->getCompositionName());
        else if (auto g = std::dynamic_pointer_cast<CompositionGroup>(object))
            result.append(QStringLiteral("group:") + g->getName());
    }
    result.sort();
    return result;
}
} // namespace

TEST_F(SelectionInContext, singleModeOnSelectedCompositionChangesOnlyTheFlag)
{
    auto a = composition("a");
    SelectionManager manager;
    manager.setContext(context);
    manager.selectObject3D(a, SINGLE);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(highlighted(), QStringList{"a"});
    manager.resetChangedFlag();

    // The flag was reset just before, so a true value can come from this call alone, although
    // neither the set nor the highlight differs afterwards.
    manager.selectObject3D(a, SINGLE);
    EXPECT_TRUE(manager.selectionChanged());
    EXPECT_EQ(manager.getSelectedObjects3D().size(), 1);
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(highlighted(), QStringList{"a"});
    manager.unselectAllObjects3D();
    EXPECT_TRUE(highlighted().isEmpty());
    EXPECT_FALSE(a->isSelected());
}

TEST_F(SelectionInContext, controlOnChildOfSelectedParentUnselectsTheParentAndRehighlightsTheOthers)
{
    auto parent = composition("parent");
    auto sub = child(parent, "child"); // registered for the child and its parent
    auto other = composition("other");

    SelectionManager manager;
    manager.setContext(context);
    manager.selectObject3D(parent, SINGLE);
    manager.selectObject3D(other, SINGLE);
    // Two objects are selected but three shapes are highlighted: the child's shape is registered
    // for the parent as well and comes in with it. SINGLE on other has left the parent selected.
    EXPECT_EQ(highlighted(), (QStringList{"child", "other", "parent"}));

    // A composition and its ancestor are not kept selected together in this mode. Unselecting the
    // parent also concerns the shape it shares with the child, so the end result depends on the
    // child being highlighted after the parent has gone.
    manager.selectObject3D(sub, CONTROL);
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), (QStringList{"child", "other"}));
    EXPECT_FALSE(parent->isSelected());
    EXPECT_TRUE(sub->isSelected());
    // The parent's own shape went out; the others are highlighted again.
    EXPECT_EQ(highlighted(), (QStringList{"child", "other"}));

    // Control on the parent now takes the child out again and highlights the whole parent.
    manager.selectObject3D(parent, CONTROL);
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), (QStringList{"other", "parent"}));
    EXPECT_EQ(highlighted(), (QStringList{"child", "other", "parent"}));
}

TEST_F(SelectionInContext, controlOnGroupUnselectsMembersAndTheirSelectedSubCompositions)
{
    auto a = composition("a");
    auto a1 = child(a, "a1");
    auto b = composition("b");
    auto loose = composition("loose");
    auto group = makeGroup({a, b}, "g");

    SelectionManager manager;
    manager.setContext(context);
    // Three different relations to the group: a1 sits below member a, b is a direct member and
    // loose is outside. The Control click must drop the first two and leave the third alone.
    manager.selectObject3D(a1, SINGLE);
    manager.selectObject3D(b, SINGLE);
    manager.selectObject3D(loose, SINGLE);
    manager.selectObject3D(group, CONTROL);

    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), (QStringList{"group:g", "loose"}));
    EXPECT_FALSE(a1->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(group->isSelected());
    // The shape of a was not highlighted before the click; it arrives through the group, together
    // with that of a1, which is registered for a.
    EXPECT_EQ(highlighted(), (QStringList{"a", "a1", "b", "loose"}));

    // Its members come back through the group once each.
    EXPECT_EQ(manager.getSelectedCompositions().size(), 3);
    // Now a is selected both directly and through the group. The compositions are still a, b and
    // loose, while the object set grows to group, loose and a.
    manager.selectObject3D(a, SINGLE);
    EXPECT_EQ(manager.getSelectedCompositions().size(), 3);
    EXPECT_EQ(manager.getSelectedObjects3D().size(), 3);

    manager.unselectObject3D(group);
    EXPECT_FALSE(group->isSelected());
    EXPECT_EQ(highlighted(), (QStringList{"loose"})); // a's shapes left with the group
}

TEST_F(SelectionInContext, controlOnGroupedCompositionUnselectsItsSelectedGroups)
{
    auto a = composition("a");
    auto b = composition("b");
    auto inner = makeGroup({a}, "inner");
    // The groups are nested: outer holds b directly and a through inner, so a click on a has to
    // look beyond the group that holds it directly.
    auto outer = makeGroup({inner, b}, "outer");

    SelectionManager manager;
    manager.setContext(context);
    // SINGLE does not resolve the overlap, so both groups stay selected although outer contains
    // inner. That gives the Control click on a two groups to take out at once.
    manager.selectObject3D(outer, SINGLE);
    manager.selectObject3D(inner, SINGLE);
    EXPECT_EQ(highlighted(), (QStringList{"a", "b"}));
    manager.selectObject3D(a, CONTROL);
    // With both groups gone nothing selected covers b any longer, so its shape leaves the
    // highlight while that of a stays.
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), QStringList{"a"});
    EXPECT_EQ(highlighted(), QStringList{"a"});

    // Control on the inner group takes out the outer group that holds it.
    manager.selectObject3D(outer, SINGLE);
    // Two objects overlap with inner here: outer, which contains it, and a, selected by the
    // earlier click and contained in it. Both leave the set, and a's shape stays highlighted
    // through inner.
    manager.selectObject3D(inner, CONTROL);
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), QStringList{"group:inner"});
    EXPECT_EQ(highlighted(), QStringList{"a"});
}

TEST_F(SelectionInContext, withoutContextTheSetFillsAndNothingIsHighlighted)
{
    auto a = composition("a");
    auto b = composition("b");
    auto project = std::make_shared<TestProject>();
    project->addObject(a);
    project->addObject(b);
    // No setContext() call follows, so the manager works on its set alone. The boxes are displayed
    // in the fixture's context all the same, which lets highlighted() show that nothing reached
    // it.
    SelectionManager manager;
    manager.selectAllCompositions(project);
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), (QStringList{"a", "b"}));
    EXPECT_TRUE(highlighted().isEmpty());
    manager.unselectAllObjects3D();
    EXPECT_FALSE(manager.hasSelectedObjects3D());
}

namespace {
// A presentation that, while the context highlights it, asks another thread whether the designer's
// mutex is free.
class MutexProbe : public AIS_Shape
{
public:
    // With automatic highlighting off, the context leaves the drawing of the selection to the
    // object and calls HilightSelected(); otherwise the override below would not be reached.
    MutexProbe(const TopoDS_Shape& shape, QMutex* m) : AIS_Shape(shape), mutex(m) { SetAutoHilight(false); }

    void HilightSelected(const Handle(PrsMgr_PresentationManager) &, const SelectMgr_SequenceOfOwner&) override
    {
        ++highlights;
        // The question has to come from another thread: the mutex is recursive, so tryLock() on
        // the thread that already holds it would succeed. The async policy forces a new thread,
        // since a deferred task would run inside get() on the caller's own. Waiting with get()
        // keeps the caller inside the highlight call until the answer is in.
        heldByCaller = std::async(std::launch::async, [this] {
                           const bool free = mutex->tryLock();
                           // A successful tryLock() must be undone by the same thread, or the
                           // mutex would stay locked after the probe.
                           if (free)
                               mutex->unlock();
                           return !free;
                       }).get();
    }

    // Not owned; it has to outlive any highlighting of the shape.
    QMutex* mutex;
    int highlights = 0;
    // Holds the answer of the latest highlight call, so it says something about a single selection
    // only together with highlights.
    bool heldByCaller = false;
};
} // namespace

TEST_F(SelectionInContext, highlightingHoldsTheDesignerMutex)
{
    // Command threads change the context under the designer's mutex; the manager used to call the
    // context without it.
    QMutex mutex(QMutex::Recursive);
    auto a = TestComposition::make("a");
    Handle(MutexProbe) probe = new MutexProbe(BRepPrimAPI_MakeBox(1, 1, 1).Shape(), &mutex);
    context->Display(probe, AIS_Shaded, 0, false);
    Composition::connect(probe, a);
    // Appended by hand because the probe does not go through present(); it is not in names either,
    // so this test asks IsSelected() directly.
    shapes.append(probe);

    SelectionManager manager;
    manager.setContext(context, &mutex);
    // One selection of one presentation should give exactly one highlight call, made while the
    // manager holds the mutex.
    manager.selectObject3D(a, SINGLE);
    ASSERT_TRUE(context->IsSelected(probe));
    EXPECT_EQ(probe->highlights, 1);
    EXPECT_TRUE(probe->heldByCaller);
    EXPECT_TRUE(mutex.tryLock()); // released afterwards
    mutex.unlock();

    // The mutex is recursive: a caller that holds it may call in.
    mutex.lock();
    manager.unselectObject3D(a);
    mutex.unlock();
    EXPECT_FALSE(context->IsSelected(probe));
}

namespace {
// The whole-project selection as a Control click on each composition does it, one after the other:
// after each one every selected composition is highlighted again.
void selectAllOneByOne(SelectionManager& manager, const QList<CompositionPtr>& compositions)
{
    for (const auto& c : compositions) {
        // Ancestors and descendants are dropped first, so that a composition is not selected
        // together with a part of itself.
        for (auto parent = c->getParentComposition(); parent; parent = parent->getParentComposition())
            manager.unselectObject3D(parent);
        for (const auto& child : c->getAllLevelsCompositions(false))
            manager.unselectObject3D(child);
        // Unselecting a relative may have taken shapes out that another selected composition
        // shares, so the remaining ones are highlighted again. This must follow the two loops
        // above.
        for (const auto& selected : manager.getSelectedCompositions())
            manager.selectCompositionShapes(selected);
        if (c->isGrouped()) {
            // A group that leaves here can take along shapes of members selected in earlier
            // rounds. The next round's highlighting brings them back, but no round follows the
            // last composition.
            for (const auto& object : manager.getSelectedObjects3D()) {
                auto group = std::dynamic_pointer_cast<CompositionGroup>(object);
                if (group && group->getAllCompositions().contains(c))
                    manager.unselectObject3D(group);
            }
        }
        manager.selectObject3D(c, SINGLE); // adds and highlights when not selected yet
    }
}
} // namespace

TEST_F(SelectionInContext, selectAllHighlightsOnceWithTheOneByOneResult)
{
    // t1 > t1a > t1aa, t2, group g of (g1 > g1a, nested group n of (n1), g2).
    auto t1 = composition("t1");
    auto t1a = child(t1, "t1a");
    auto t1aa = child(t1a, "t1aa");
    auto t2 = composition("t2");
    auto g1 = composition("g1");
    auto g1a = child(g1, "g1a");
    auto n1 = composition("n1");
    auto g2 = composition("g2");
    auto n = makeGroup({n1}, "n");
    auto g = makeGroup({g1, n, g2}, "g");
    auto stray = composition("stray"); // highlighted, not in the project
    auto project = std::make_shared<TestProject>();
    project->addObject(t1);
    project->addObject(g);
    project->addObject(t2);

    // Puts both managers in the same starting state. The context is shared and keeps stray
    // highlighted after the first run, so it is cleared first. The four objects are a grandchild,
    // a child, a nested group and its outer group, all of which a select-all must replace.
    const auto start = [&](SelectionManager& manager) {
        clearContextSelection();
        manager.setContext(context);
        for (const auto& object : QList<std::shared_ptr<Object3D>>{t1aa, g1a, n, g})
            manager.selectObject3D(object, SINGLE);
        // Highlights without selecting: stray gets into the context but not into the manager's
        // set, so it must survive in the highlight and be absent from the set.
        manager.selectCompositionShapes(stray);
    };

    SelectionManager oneByOne;
    start(oneByOne);
    selectAllOneByOne(oneByOne, project->getCompositions(true));
    const QStringList expectedSet = namesOf(oneByOne.getSelectedObjects3D());
    const QStringList expectedHighlight = highlighted();
    // The selected flags live on the shared compositions and groups, so the first manager has to
    // release them before the second starts. The expected values are read before this, as it also
    // empties the highlight.
    oneByOne.unselectAllObjects3D();

    SelectionManager onePass;
    start(onePass);
    onePass.resetChangedFlag();
    onePass.selectAllCompositions(project);
    EXPECT_TRUE(onePass.selectionChanged());
    EXPECT_EQ(namesOf(onePass.getSelectedObjects3D()), expectedSet);
    EXPECT_EQ(highlighted(), expectedHighlight);
    // The literal lists guard against both ways giving the same wrong result. The set has the five
    // compositions without a parent, grouped or not; t1a, t1aa and g1a appear in the highlight
    // through their ancestors, and stray on its own.
    EXPECT_EQ(expectedSet, (QStringList{"g1", "g2", "n1", "t1", "t2"}));
    EXPECT_EQ(expectedHighlight, (QStringList{"g1", "g1a", "g2", "n1", "stray", "t1", "t1a", "t1aa", "t2"}));
    EXPECT_FALSE(g->isSelected());
    EXPECT_FALSE(t1aa->isSelected());
}

TEST_F(SelectionInContext, selectAllTopLevelTakesUngroupedCompositionsAndOuterGroups)
{
    auto t1 = composition("t1");
    auto t1a = child(t1, "t1a");
    auto g1 = composition("g1");
    auto n1 = composition("n1");
    auto n = makeGroup({n1}, "n");
    auto g = makeGroup({g1, n}, "g");
    auto project = std::make_shared<TestProject>();
    project->addObject(t1);
    project->addObject(g);

    SelectionManager manager;
    manager.setContext(context);
    // Everything selected here lies below something that will be taken: t1a below t1, n1 and n
    // below g. All three must give way, which leaves t1 and g.
    manager.selectObject3D(t1a, SINGLE);
    manager.selectObject3D(n1, SINGLE);
    manager.selectObject3D(n, SINGLE);
    manager.selectAllTopLevelCompositionsAndGroups(project);
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), (QStringList{"group:g", "t1"}));
    EXPECT_EQ(highlighted(), (QStringList{"g1", "n1", "t1", "t1a"}));
}

TEST_F(SelectionInContext, selectAllLeavesNoSelectedCompositionUnhighlighted)
{
    // Selected together with its group, the last composition of the project used to lose its
    // highlight when its group was taken out after the others had been highlighted again.
    auto a = composition("a");
    auto group = makeGroup({a});
    auto project = std::make_shared<TestProject>();
    project->addObject(group);

    SelectionManager manager;
    manager.setContext(context);
    manager.selectObject3D(group, SINGLE);
    manager.selectObject3D(a, SINGLE);
    manager.selectAllCompositions(project);
    EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), QStringList{"a"});
    EXPECT_EQ(highlighted(), QStringList{"a"});

    // The same for a group that was selected together with one of its members.
    auto b = composition("b");
    auto pair = makeGroup({b});
    // A project of its own keeps the first group out of the second half, so the expected size of 1
    // stands for pair alone.
    auto top = std::make_shared<TestProject>();
    top->addObject(pair);
    manager.unselectAllObjects3D();
    manager.selectObject3D(pair, SINGLE);
    manager.selectObject3D(b, SINGLE);
    manager.selectAllTopLevelCompositionsAndGroups(top);
    // The member b leaves the set in favour of its group, and its shape must still be highlighted
    // through that group.
    EXPECT_EQ(manager.getSelectedObjects3D().size(), 1);
    EXPECT_TRUE(highlighted().contains("b"));
}

TEST_F(SelectionInContext, aShapeHandedToAnotherCompositionLeavesTheHighlightWithItsNewOwner)
{
    // The shapes of a composition are read again after the registry changed: the composition that
    // gave a shape away no longer takes it out of the highlight, and the one that took it does.
    auto a = composition("a");
    auto b = composition("b");
    Handle(AIS_Shape) moved = present(a, "moved");

    SelectionManager manager;
    manager.setContext(context);
    manager.selectObject3D(a, CONTROL);
    manager.selectObject3D(b, CONTROL);
    ASSERT_EQ(highlighted(), (QStringList{"a", "b", "moved"}));

    // Handing over takes two steps, as connect() alone is not relied on to end the old
    // registration. Both compositions are selected and the shape highlighted while this happens.
    Composition::disconnect(moved);
    Composition::connect(moved, b);
    // At the time of selection "moved" came in with a. Unselecting a now removes the shape "a"
    // alone, and the later call for b removes "moved" too, although b did not have it when it was
    // selected.
    manager.unselectObject3D(a);
    EXPECT_EQ(highlighted(), (QStringList{"b", "moved"}));
    manager.unselectObject3D(b);
    EXPECT_EQ(highlighted(), QStringList());
}

TEST_F(SelectionInContext, controlClickHighlightsTheWholeSelectionAfterAnythingChangedTheContext)
{
    // A Control click that takes nothing out of the selection highlights only what it adds while the
    // context is as the manager left it; after anything else changed the context's selection or the
    // compositions' presentations, every selected composition is highlighted again, as before.
    const struct
    {
        const char* what;
        // Runs after a and b have been selected and before the click on c. It must go past the
        // manager, since the point is that the manager notices a change it did not make.
        std::function<void()> disturb;
        // The expected shapes after the click on c, in sorted order to match highlighted().
        QStringList highlighted;
    } cases[] = {
        {"nothing", [] {}, {"a", "b", "c"}},
        {"the selection cleared", [this] { clearContextSelection(); }, {"a", "b", "c"}},
        {"one shape taken out", [this] { context->AddOrRemoveSelected(names.value("a"), false); }, {"a", "b", "c"}},
        {"one shape taken out and another put in",
         [this] {
             context->AddOrRemoveSelected(names.value("a"), false);
             context->AddOrRemoveSelected(names.value("stray"), false);
         },
         {"a", "b", "c", "stray"}},
        {"a shape registered later",
         [this] { present(std::static_pointer_cast<Composition>(held.value("a")), "a2"); },
         {"a", "a2", "b", "c"}},
        {"a shape displayed later",
         [this] { context->Display(names.value("b2"), AIS_Shaded, 0, false); },
         {"a", "b", "b2", "c"}},
        {"a shape erased and shown again",
         [this] {
             context->Erase(names.value("b"), false);
             context->Display(names.value("b"), AIS_Shaded, 0, false);
         },
         {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clearContextSelection();
        held.clear();
        for (const char* name : {"a", "b", "c", "stray"})
            held.insert(name, composition(name));
        // The expected list doubles as the switch: a case that names b2 gets a second shape for b,
        // registered but not displayed. It is added to shapes for the clean-up and to names so
        // that the case can find it.
        if (c.highlighted.contains("b2")) { // a shape of b not shown when b is selected
            Handle(AIS_Shape) hidden = new AIS_Shape(BRepPrimAPI_MakeBox(1, 1, 1).Shape());
            Composition::connect(hidden, held.value("b"));
            shapes.append(hidden);
            names.insert("b2", hidden);
        }

        SelectionManager manager;
        manager.setContext(context);
        manager.selectObject3D(held.value("a"), CONTROL);
        manager.selectObject3D(held.value("b"), CONTROL);
        c.disturb();
        // Nothing is taken out by this click, as c is unselected and has neither relatives nor a
        // group. Any repair of a and b must therefore come from noticing the disturbance.
        manager.selectObject3D(held.value("c"), CONTROL);
        EXPECT_EQ(namesOf(manager.getSelectedObjects3D()), (QStringList{"a", "b", "c"}));
        EXPECT_EQ(highlighted(), c.highlighted);

        manager.unselectAllObjects3D();
        // The cases share names and one context, so the shapes are unregistered and removed after
        // each; otherwise old boxes would stay displayed into the next case. Emptying the lists
        // also leaves TearDown nothing to undo twice.
        for (const auto& shape : shapes) {
            Composition::disconnect(shape);
            context->Remove(shape, false);
        }
        shapes.clear();
        names.clear();
    }
}

TEST(Selection, electricComponentsToggleInControlModeAndElementsAreFoundByType)
{
    SelectionManager manager;
    auto element = std::make_shared<TestElectricElement>();
    auto node = std::make_shared<TestElectricNode>();
    manager.selectElectricComponent(element, CONTROL);
    EXPECT_TRUE(element->isSelected());
    // Selection lifts a component by 0.1 in the drawing order, from 98.0 to 98.1, and unselecting
    // puts it back, so repeated toggling must not add up.
    EXPECT_DOUBLE_EQ(element->zValue(), 98.1);
    manager.selectElectricComponent(element, CONTROL);
    EXPECT_FALSE(element->isSelected());
    EXPECT_DOUBLE_EQ(element->zValue(), 98.0);
    EXPECT_FALSE(manager.hasSelectedElectricComponents());

    manager.selectElectricComponent(element, SINGLE);
    manager.selectElectricComponent(element, SINGLE); // selected again, listed once
    // One call from the first Control click and one from each SINGLE click make three: select() is
    // called again on a selected element, while the list does not grow.
    EXPECT_EQ(element->calls.selects, 3);
    manager.selectElectricComponent(node, RECTANGLE);
    EXPECT_EQ(manager.getSelectedElectricComponents()->size(), 2);
    const auto elements = manager.getSelectedElectricElements();
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements.first().get(), element.get());
    ASSERT_EQ(manager.getSelectedElectricNodes().size(), 1);
    EXPECT_DOUBLE_EQ(node->zValue(), 100.1);

    // Null in SINGLE mode acts as a click on empty space and clears the selection.
    manager.selectElectricComponent(nullptr, SINGLE);
    EXPECT_FALSE(manager.hasSelectedElectricComponents());
    EXPECT_FALSE(element->isSelected());
    EXPECT_FALSE(node->isSelected());
}

TEST(Selection, selectAllElectricComponentsReachesGroupedElementsThroughTheirGroup)
{
    auto scheme = std::make_shared<TestElectricScheme>();
    auto free = std::make_shared<TestElectricElement>();
    auto grouped = std::make_shared<TestElectricElement>();
    // The flag alone marks the element as grouped; it is not put into the group object below, so
    // the test shows that the flag is enough to have it passed over.
    grouped->setGrouped(true);
    auto group = std::make_shared<TestElectricGroup>();
    auto block = std::make_shared<TestElectricBlock>();
    scheme->add(std::make_shared<TestElectricNode>());
    scheme->add(std::make_shared<TestElectricWire>());
    scheme->add(free);
    scheme->add(grouped);
    scheme->add(std::make_shared<TestElectricLabel>());
    scheme->add(block);
    scheme->add(std::shared_ptr<ElectricGroup>(group));

    SelectionManager manager;
    manager.selectAllElectricComponets(scheme);
    // Seven components are in the scheme and six are selected, the grouped element being the one
    // left out.
    EXPECT_EQ(manager.getSelectedElectricComponents()->size(), 6);
    EXPECT_EQ(grouped->calls.selects, 0);
    EXPECT_TRUE(group->isSelected());
    EXPECT_DOUBLE_EQ(block->zValue(), -99.9);
    // Control on everything again takes it all out.
    manager.selectAllElectricComponets(scheme);
    EXPECT_FALSE(manager.hasSelectedElectricComponents());
    EXPECT_DOUBLE_EQ(block->zValue(), -100.0);
}

TEST(Selection, figures2dSingleModeLeavesExactlyOneSelected)
{
    SelectionManager manager;
    auto a = std::make_shared<Segment2d>();
    auto b = std::make_shared<Polygon2d>();
    manager.selectFigure2d(a, CONTROL);
    manager.selectFigure2d(b, CONTROL);
    EXPECT_EQ(manager.getSelectedFigures2d()->size(), 2);
    auto c = std::make_shared<Segment2d>();
    manager.selectFigure2d(c, SINGLE);
    ASSERT_EQ(manager.getSelectedFigures2d()->size(), 1);
    EXPECT_EQ(manager.getSelectedFigures2d()->first().get(), c.get());
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    manager.selectFigure2d(c, SINGLE); // unselects all, then selects it again
    EXPECT_EQ(manager.getSelectedFigures2d()->size(), 1);
    EXPECT_TRUE(c->isSelected());
    manager.selectFigure2d(c, CONTROL);
    EXPECT_TRUE(manager.getSelectedFigures2d()->isEmpty());
    manager.selectFigure2d(c, RECTANGLE);
    manager.selectFigure2d(c, RECTANGLE);
    // The list may hold the same figure twice in this mode, so its size is not a count of distinct
    // figures.
    EXPECT_EQ(manager.getSelectedFigures2d()->size(), 2); // other modes append again
    manager.selectFigure2d(nullptr, SINGLE);
    EXPECT_TRUE(manager.getSelectedFigures2d()->isEmpty());
}

TEST(Selection, sheetComponentsKeepOthersAndBringTheirCloneFamily)
{
    SelectionManager manager;
    auto a = std::make_shared<TestSheetComponent>();
    auto b = std::make_shared<TestSheetComponent>();
    manager.selectSheetComponent(a, SINGLE);
    manager.selectSheetComponent(b, CONTROL);
    // A repeated SINGLE click on a selected component returns before the others are cleared, which
    // is why b stays. The click on c1 further down, not yet selected, does clear them.
    manager.selectSheetComponent(a, SINGLE); // already selected: nothing
    EXPECT_EQ(manager.getSelectedSheetComponents()->size(), 2);
    EXPECT_TRUE(b->isSelected());

    auto c1 = std::make_shared<TestSheetComponent>();
    auto c2 = std::make_shared<TestSheetComponent>();
    auto c3 = std::make_shared<TestSheetComponent>();
    TestSheetComponent::makeFamily({c1, c2, c3});
    manager.selectSheetComponent(c1, SINGLE); // unselects a and b first
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(b->isSelected());
    EXPECT_EQ(manager.getSelectedSheetComponents()->size(), 3);
    EXPECT_TRUE(c2->isSelected());
    EXPECT_TRUE(c3->isSelected());

    // The family leaves as a whole whichever clone is clicked: c2 is toggled here although c1
    // brought them in.
    manager.selectSheetComponent(c2, CONTROL);
    EXPECT_FALSE(manager.hasSelectedSheetComponents());
    EXPECT_FALSE(c1->isSelected());
    EXPECT_FALSE(c3->isSelected());

    auto sheet = std::make_shared<TestSheet>();
    sheet->add(a);
    sheet->add(b);
    manager.selectAllSheetComponents(sheet);
    EXPECT_EQ(manager.getSelectedSheetComponents()->size(), 2);
    manager.unselectAllSheetComponents();
    EXPECT_FALSE(manager.hasSelectedSheetComponents());
    EXPECT_FALSE(a->isSelected());
    // The family holds itself together; outside a sheet nothing else breaks that cycle.
    for (const auto& member : {c1, c2, c3})
        member->clearConnectedComponents();
}

TEST(Selection, figuresModelsAndBonds)
{
    SelectionManager manager;
    auto figure = std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(1, 0, 0));
    manager.selectFigure(figure, SINGLE);
    manager.selectFigure(figure, SINGLE); // stays selected, listed once
    EXPECT_EQ(manager.getSelectedFigures()->size(), 1);
    manager.selectFigure(figure, CONTROL);
    EXPECT_FALSE(figure->isSelected());
    EXPECT_TRUE(manager.getSelectedFigures()->isEmpty());
    manager.selectFigure(figure, RECTANGLE);
    manager.selectFigure(figure, RECTANGLE);
    EXPECT_EQ(manager.getSelectedFigures()->size(), 2);
    manager.selectFigure(nullptr, SINGLE);
    EXPECT_TRUE(manager.getSelectedFigures()->isEmpty());
    EXPECT_FALSE(figure->isSelected());

    auto model = std::make_shared<Model>();
    auto other = std::make_shared<Model>();
    manager.selectModel(model);
    EXPECT_TRUE(model->isSelected());
    EXPECT_TRUE(manager.hasSelectedModels());
    // Clears the change left by selectModel(), so the next check shows that unselecting a model
    // that is not selected reports no change.
    manager.resetChangedFlag();
    manager.unselectModel(other);
    EXPECT_FALSE(manager.selectionChanged());
    manager.unselectModel(model);
    EXPECT_TRUE(manager.selectionChanged());
    EXPECT_FALSE(model->isSelected());
    EXPECT_FALSE(manager.hasSelectedModels());

    auto bond = std::make_shared<TestCompositionBond>();
    manager.selectCompositionBond(bond);
    EXPECT_TRUE(bond->isSelected());
    manager.unselectCompositionBond(bond);
    EXPECT_FALSE(bond->isSelected());
    EXPECT_TRUE(manager.getSelectedCompositionBonds()->isEmpty());
}

TEST(Selection, unselectAllKeeps2dFiguresAndBonds)
{
    SelectionManager manager;
    auto figure2d = std::make_shared<Segment2d>();
    auto bond = std::make_shared<TestCompositionBond>();
    auto model = std::make_shared<Model>();
    auto sheetComponent = std::make_shared<TestSheetComponent>();
    auto node = std::make_shared<TestElectricNode>();
    auto composition = TestComposition::make("c");
    manager.selectFigure2d(figure2d, SINGLE);
    manager.selectCompositionBond(bond);
    manager.selectModel(model);
    manager.selectSheetComponent(sheetComponent, SINGLE);
    manager.selectElectricComponent(node, SINGLE);
    // The manager has no context and the composition no presentation, so only the set and the flag
    // take part.
    manager.selectObject3D(composition, SINGLE);
    manager.resetChangedFlag();

    manager.unselectAll();
    EXPECT_TRUE(manager.selectionChanged());
    EXPECT_EQ(manager.getSelectedFigures2d()->size(), 1);
    EXPECT_EQ(manager.getSelectedCompositionBonds()->size(), 1);
    EXPECT_TRUE(figure2d->isSelected());
    EXPECT_TRUE(bond->isSelected());
    EXPECT_FALSE(model->isSelected());
    EXPECT_FALSE(sheetComponent->isSelected());
    EXPECT_FALSE(node->isSelected());
    EXPECT_FALSE(composition->isSelected());
    EXPECT_FALSE(manager.hasSelectedObjects3D());

    manager.unselectAllCompositionBonds();
    EXPECT_FALSE(bond->isSelected());
    // The count of one confirms that unselectAll() did not call the bond, as a call there would
    // have made it two.
    EXPECT_EQ(bond->calls.unselects, 1);
}
