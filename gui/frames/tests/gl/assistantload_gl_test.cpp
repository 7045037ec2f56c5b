// Drops from the composition assistant in a real main window: the chosen item alone, intermediate
// items that are present or missing, mounting angles placed as a turned pair, the choice between
// candidates, a failing intermediate item, and the drop slots that start it all.

#include "gui/frames/tests/assistantlibrarysupport.h"
#include "gui/frames/tests/mainframelibaddsupport.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/selectionmanager.h"
#include "gui/frames/compositionAssistant/assistantcompositionload.h"
#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/widgets/listselector.h"
#include "gui/widgets/qtoverload/treewidget.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QSignalSpy>
#include <QTreeWidgetItemIterator>

#include <cmath>

namespace {

using assisttest::OBUDOWY;
using assisttest::PARTS;

// Each test starts from a project holding one enclosure, which is also the selection. Tests name
// library entries by their index in the folder, so a route such as {plate, breaker} and the result
// of held() can be compared as plain integers. Loading finishes through the event loop, so a test
// sets up its signal spy first, drops, waits for the expected count of loaded signals and only
// then looks at the project.
class AssistantLoadGl : public ::testing::Test
{
protected:
    // The answerer hands over widgets of other kinds too, hence the cast and the early return.
    // Title and names are copied out before reject(), so the tests can check them after the
    // selector has closed.
    AssistantLoadGl()
        : chooser([this](QWidget* widget) {
              auto* selector = qobject_cast<ListSelector*>(widget);
              if (!selector)
                  return;
              offered.title = selector->windowTitle();
              offered.names.clear();
              if (auto* list = selector->findChild<QListWidget*>())
                  for (int i = 0; i < list->count(); ++i)
                      offered.names << list->item(i)->text();
              ++offered.count;
              selector->reject(); // closed without a click
          })
    {
    }

    void SetUp() override
    {
        enclosure = folder.add(OBUDOWY, QStringLiteral("Enclosure"), {QStringLiteral("Szafy")},
                               assisttest::size(800, 2000, 300));
        plate = folder.add(PARTS, QStringLiteral("Plate"));
        breaker = folder.add(PARTS, QStringLiteral("Breaker"));
        angle = folder.add(PARTS, QString::fromUtf8("Kątownik montażowy 40"));
        rail = folder.add(PARTS, QStringLiteral("Rail"));
        otherRail = folder.add(PARTS, QStringLiteral("Rail 2"));
        broken = folder.add(PARTS, QStringLiteral("Broken"), {}, {}, false);
        // All entries must be added before this call, and the folder written before the library
        // manager loads it. The indices returned above stay the key to each entry's CUID.
        folder.write();
        folder.loadInto(window->getLibraryManager());

        // A failed ASSERT here skips the test body, but TearDown still runs.
        project = window.newProject();
        ASSERT_TRUE(project);
        designer = window->getCurrentDesigner();
        ASSERT_TRUE(designer);
        recorder = std::make_unique<libaddtest::LoadRecorder>(window.get());
        // The enclosure comes in through the ordinary drop slot with identifier -1, in contrast to
        // the 5 used by the test of recorded routes. The project is still empty when the slot is
        // called, so the wait for one composition has to come before first().
        window->slotDesignerDropCuid(folder.cuid(enclosure), -1, Qt::LeftButton);
        ZOK_TRY_VERIFY(project->getCompositions(false).size() == 1, 30000);
        base = project->getCompositions(false).first();
        select({base});
    }

    void TearDown() override
    {
        // A load still running when the test body ends would otherwise overlap the destruction of
        // the project and window.
        ZOK_TRY_VERIFY(window.loadersIdle(), 30000);
        // The hierarchy is static and outlives the fixture, so routes recorded by one test would
        // still be there for the next.
        AssistantWidget::parentHierarchy.clear();
    }

    std::shared_ptr<CompositionData> entry(int index) const
    {
        return window->getLibraryManager()->getCompositionDataByCUID(folder.cuid(index), true);
    }

    /// The merged routes, each given as entry indices from the first level down to the chosen item.
    AssistantTree routes(const QList<QList<int>>& chains) const
    {
        // Each chain is built from its end upwards: {plate, breaker} starts as a breaker tree,
        // then i = 0 wraps it in a plate tree. A chain of one item skips the loop. An empty list
        // of chains is allowed and merges nothing, but an empty chain inside the list is not, as
        // last() needs an element.
        QList<AssistantTree> trees;
        for (const QList<int>& chain : chains) {
            AssistantTree tree(entry(chain.last()));
            for (int i = chain.size() - 2; i >= 0; --i) {
                AssistantTree parent(entry(chain.at(i)));
                parent.children.append(tree);
                tree = parent;
            }
            trees << tree;
        }
        return AssistantTree::mergeTrees(trees, nullptr);
    }

    // Replaces the selection instead of adding to it, since everything is unselected first.
    void select(const QList<CompositionPtr>& compositions)
    {
        project->selector()->unselectAllObjects3D();
        for (const CompositionPtr& composition : compositions)
            project->selector()->selectObject3D(composition, SelectionModes::ControlSelection);
    }

    // Passes on whatever is selected at that moment, not `base` itself, so a test that may have
    // changed the selection calls select() before dropping again.
    void drop(int chosen, const AssistantTree& tree)
    {
        window->getAssistantCompositionLoad()->loadComposition(project->selector()->getSelectedCompositions(),
                                                               entry(chosen), tree, designer);
    }

    /// The project's compositions as entry indices, in project order.
    QList<int> held() const
    {
        // An entry loaded twice appears twice. A composition whose CUID belongs to no entry of the
        // folder is left out, so it would not show up in a comparison.
        QList<int> indices;
        for (const CompositionPtr& composition : project->getCompositions(false))
            for (int i = 0; i < folder.count(); ++i)
                if (folder.cuid(i) == composition->getCUID())
                    indices << i;
        return indices;
    }

    QList<CompositionPtr> compositionsOf(int index) const
    {
        QList<CompositionPtr> found;
        for (const CompositionPtr& composition : project->getCompositions(false))
            if (composition->getCUID() == folder.cuid(index))
                found << composition;
        return found;
    }

    /// Undoing the steps since `before` gives its bytes back, redoing them the bytes of `after`.
    void expectUndoRedo(const cmdtest::Snapshot& before, int steps)
    {
        // Must be taken before the first undo. `steps` has to match the undo steps made since
        // `before`: one for a single item, two for an intermediate item plus the chosen one. The
        // project ends in its `after` state, so a test can carry on from there.
        const cmdtest::Snapshot after = cmdtest::snapshot(*project);
        for (int i = 0; i < steps; ++i)
            window.history()->undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*project)));
        for (int i = 0; i < steps; ++i)
            window.history()->redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*project)));
    }

    // Title and names describe the last selector shown, while the count adds up over the whole
    // test; a count of 0 proves that no question was asked.
    struct Offer
    {
        QString title;
        QStringList names;
        int count = 0;
    };

    // Declaration order matters, as members are destroyed in reverse: the project and recorder go
    // before the window they depend on, and the answerer goes before `offered`, which its callback
    // writes to.
    assisttest::Folder folder;
    libaddtest::Window window;
    Offer offered;
    zoktest::WidgetAnswerer chooser;
    std::unique_ptr<libaddtest::LoadRecorder> recorder;
    ProjectPtr project;
    Designer* designer = nullptr;
    CompositionPtr base;
    int enclosure = -1, plate = -1, breaker = -1, angle = -1, rail = -1, otherRail = -1, broken = -1;
};

TEST_F(AssistantLoadGl, DirectItemLoadsOnceWithoutQuestionAndKeepsTheSelection)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    // Taken after SetUp has loaded the enclosure, so the single undo removes the breaker and
    // leaves the enclosure.
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);
    drop(breaker, routes({}));
    ZOK_TRY_VERIFY(loaded.size() == 1, 30000);

    EXPECT_EQ(held(), (QList<int>{enclosure, breaker}));
    EXPECT_EQ(offered.count, 0);
    EXPECT_EQ(project->selector()->getSelectedCompositions(), (QSet<CompositionPtr>{base}));
    expectUndoRedo(before, 1);
}

TEST_F(AssistantLoadGl, IntermediateItemsAreReusedOrLoadedFirst)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    const cmdtest::Snapshot before = cmdtest::snapshot(*project);

    // Missing: the plate arrives (and is waited for) before the breaker is asked for.
    drop(breaker, routes({{plate, breaker}}));
    EXPECT_EQ(held(), (QList<int>{enclosure, plate})) << "the walk returns once the plate is in";
    ZOK_TRY_VERIFY(loaded.size() == 2, 30000);
    EXPECT_EQ(held(), (QList<int>{enclosure, plate, breaker}));
    EXPECT_EQ(offered.count, 0);
    EXPECT_EQ(project->selector()->getSelectedCompositions(), (QSet<CompositionPtr>{base}));
    expectUndoRedo(before, 2);

    // Present: only the breaker is loaded.
    drop(breaker, routes({{plate, breaker}}));
    // The spy keeps counting from the first drop: two signals from there plus one for this
    // breaker. A second plate would show up in the list below.
    ZOK_TRY_VERIFY(loaded.size() == 3, 30000);
    EXPECT_EQ(held(), (QList<int>{enclosure, plate, breaker, breaker}));
}

TEST_F(AssistantLoadGl, MountingAngleIsLoadedAsAPairTheSecondTurnedHalfWayAboutZ)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    drop(breaker, routes({{angle, breaker}}));
    // Three signals although the route names two items: the angle is loaded twice, then the
    // breaker once.
    ZOK_TRY_VERIFY(loaded.size() == 3, 30000);

    EXPECT_EQ(held(), (QList<int>{enclosure, angle, angle, breaker}));
    const QList<CompositionPtr> angles = compositionsOf(angle);
    ASSERT_EQ(angles.size(), 2);
    const gp_Quaternion first = angles[0]->getPlacement().getOrientation();
    const gp_Quaternion second = angles[1]->getPlacement().getOrientation();
    gp_Quaternion half;
    half.SetVectorAndAngle(gp_Vec(0, 0, 1), M_PI);
    // The half turn is applied after the first copy's own orientation. With no turn at first, (0,
    // 0, 0, 1), the expected value is (0, 0, 1, 0). A second copy left unturned would give a dot
    // product of 0, a correct one 1 or -1.
    const gp_Quaternion expected = half * first;
    // A quaternion and its negation are the same turn.
    const double dot =
        expected.X() * second.X() + expected.Y() * second.Y() + expected.Z() * second.Z() + expected.W() * second.W();
    EXPECT_NEAR(std::abs(dot), 1.0, 1e-6);
    EXPECT_NEAR(std::abs(first.W()), 1.0, 1e-6) << "the first copy is not turned";
    // Only the completing copy was turned: the breaker after it is not.
    EXPECT_NEAR(std::abs(compositionsOf(breaker).first()->getPlacement().getOrientation().W()), 1.0, 1e-6);
}

TEST_F(AssistantLoadGl, TwoMissingCandidatesAreOfferedAndClosingTakesTheFirst)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    drop(breaker, routes({{rail, breaker}, {otherRail, breaker}}));
    ZOK_TRY_VERIFY(loaded.size() == 2, 30000);

    EXPECT_EQ(offered.count, 1);
    EXPECT_EQ(offered.title, QStringLiteral("Select appropriate item for ") + base->getCompositionTranslateName());
    // Sorted for the comparison only, so the test does not depend on the order in which the merged
    // routes offer the candidates.
    QStringList names = offered.names;
    names.sort();
    EXPECT_EQ(names, (QStringList{entry(rail)->getTranslateName(), entry(otherRail)->getTranslateName()}));
    ASSERT_FALSE(offered.names.isEmpty());
    // Uses the unsorted names, because closing the selector takes the candidate shown first,
    // whichever rail that is.
    const int first = offered.names.first() == entry(rail)->getTranslateName() ? rail : otherRail;
    EXPECT_EQ(held(), (QList<int>{enclosure, first, breaker}));
}

TEST_F(AssistantLoadGl, OneCandidatePresentIsTakenWithoutAQuestion)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    // The rail of the second route is the one put in place, so the result below comes from its
    // presence and not from its position among the routes.
    drop(otherRail, routes({}));
    ZOK_TRY_VERIFY(loaded.size() == 1, 30000);
    select({base});

    drop(breaker, routes({{rail, breaker}, {otherRail, breaker}}));
    ZOK_TRY_VERIFY(loaded.size() == 2, 30000);
    EXPECT_EQ(offered.count, 0);
    EXPECT_EQ(held(), (QList<int>{enclosure, otherRail, breaker}));
}

TEST_F(AssistantLoadGl, FailingIntermediateEndsTheWaitAndLoadsNothingFurther)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    QSignalSpy failed(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoadFailed);
    QElapsedTimer clock;
    clock.start();
    // This call blocks while it waits for the intermediate item, which is why the elapsed time can
    // be compared with the limit straight afterwards.
    drop(breaker, routes({{broken, breaker}}));

    EXPECT_LT(clock.elapsed(), AssistantCompositionLoad::INTERMEDIATE_WAIT_MS) << "ended by the failure report";
    EXPECT_EQ(failed.size(), 1);
    // Waiting for idle loaders first gives a wrongly started breaker load the time to be counted
    // by the checks that follow.
    ZOK_TRY_VERIFY(window.loadersIdle(), 30000);
    EXPECT_EQ(loaded.size(), 0);
    EXPECT_EQ(held(), QList<int>{enclosure});
    EXPECT_TRUE(window.lastStatusWarning().contains(QStringLiteral("nothing further was loaded")))
        << window.lastStatusWarning().toStdString();
}

TEST_F(AssistantLoadGl, IntermediateThatNeverArrivesEndsTheWaitAfterTheLimit)
{
    // The loader's reports are cut off: no arrival and no failure is ever reported.
    auto* load = window->getAssistantCompositionLoad();
    // Shortened because the wait runs to its end here.
    load->setIntermediateWait(200);
    QSignalSpy loaded(load, &AssistantCompositionLoad::signalLoaded);
    QObject::disconnect(window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedAssistantLoad,
                        load, &AssistantCompositionLoad::slotFinishedCompositionLoad);
    drop(breaker, routes({{plate, breaker}}));
    EXPECT_EQ(loaded.size(), 0);
    EXPECT_TRUE(window.lastStatusWarning().contains(QStringLiteral("nothing further was loaded")));
    load->setIntermediateWait(AssistantCompositionLoad::INTERMEDIATE_WAIT_MS);
}

TEST_F(AssistantLoadGl, DropsWithAnAssistantIdentifierGoThroughTheRecordedRoutes)
{
    QSignalSpy loaded(window->getAssistantCompositionLoad(), &AssistantCompositionLoad::signalLoaded);
    AssistantWidget::parentHierarchy.clear();
    // The list runs from the first level down to the chosen item, like the chains given to
    // routes(). The identifier 5 is arbitrary, but must match the one passed with the drop.
    AssistantWidget::parentHierarchy.insert(5, {entry(plate), entry(breaker)});

    window->slotDesignerDropCuid(folder.cuid(breaker), 5, Qt::LeftButton);
    ZOK_TRY_VERIFY(loaded.size() == 2, 30000);
    EXPECT_EQ(held(), (QList<int>{enclosure, plate, breaker}));

    // A tree item of the assistant: the entry of role 1100, the identifier of role 1300.
    select({base});
    // Lives on the stack and belongs to no tree. It stays valid until the end of the test, past
    // the wait for the load it starts.
    QTreeWidgetItem item(librarytree::ENTRY);
    item.setData(0, librarytree::ENTRY, QVariant::fromValue(entry(breaker)));
    item.setData(0, librarytree::ASSISTANT_ID, 5);
    window->slotDesignerDropItem(&item, Qt::LeftButton, false);
    ZOK_TRY_VERIFY(loaded.size() == 3, 30000);
    EXPECT_EQ(held(), (QList<int>{enclosure, plate, breaker, breaker})) << "the plate is there already";
}

TEST_F(AssistantLoadGl, AThreeDSelectionInTheProjectTreeReachesTheAssistant)
{
    // Builds the tree items before they are searched. The loop keeps the last composition item it
    // meets, which is the one for `base` because the project holds no other composition.
    window->refreshProjectTree();
    TreeWidget* projectTree = window->getCurrentProjectTree();
    ASSERT_TRUE(projectTree);
    QTreeWidgetItem* baseItem = nullptr;
    for (QTreeWidgetItemIterator it(projectTree); *it; ++it)
        if ((*it)->type() == ITEM_COMPOSITION)
            baseItem = *it;
    ASSERT_TRUE(baseItem);
    projectTree->clearSelection();
    baseItem->setSelected(true);
    // The assistant's selection is read right after this call, with no wait. Repeating it after
    // clearing the tree shows that an empty selection is passed on too, instead of the old one
    // being kept.
    window->updateMenu();
    EXPECT_EQ(window->getAssistantWidget()->getSelection(), QList<CompositionPtr>{base});

    projectTree->clearSelection();
    window->updateMenu();
    EXPECT_TRUE(window->getAssistantWidget()->getSelection().isEmpty());
}

} // namespace
