/*
 * Builds small trees of TestComposition objects in memory and checks how Composition keeps them
 * consistent: parent links, internal ids, the registry that counts owners of a CUID, ZOKIDs,
 * paths, lookups and flattening. Tests assemble a tree with addChild or libraryComposition, call
 * one operation, then compare ids, pointers or the call counters kept by TestComposition. The
 * registry is shared by all living compositions, so tests compare counts of particular CUIDs or
 * differences from an earlier count. Checks on log text run only when LogCapture reports itself
 * available.
 */
#include "core/model/projects/composition.h"

#include "core/model/models/model.h"
#include "core/model/projects/parameters/pbool.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/modalanswerer.h"

#include "figuretestutil.h"
#include "identitytestsupport.h"
#include "standins.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QMetaType>

using identitytest::libraryCuid;

namespace {

using TestPtr = std::shared_ptr<TestComposition>;

/// A child with the internal id, added without a context.
TestPtr addChild(const CompositionPtr& parent, int internalId, const QString& name = QStringLiteral("child"))
{
    // The id is set before the add, and the last argument false keeps addComposition from
    // replacing it. Tests can therefore create duplicate, zero or negative ids on purpose.
    TestPtr child = TestComposition::make(name);
    child->setInternalID(internalId);
    parent->addComposition(child, false, false);
    return child;
}

// Ids come back in child order, so comparing the lists also checks that an operation did not
// reorder the children.
QList<int> childIds(const CompositionPtr& parent)
{
    QList<int> ids;
    for (const CompositionPtr& child : parent->getCompositions())
        ids.append(child->getInternalID());
    return ids;
}

// The CUID alone makes the composition count as a library one; a plain TestComposition reports
// isFromLibrary() as false. The same key may be used for several compositions, as in the nested
// tree of buildInternalPath.
TestPtr libraryComposition(qint32 libraryKey, const QString& name = QStringLiteral("library"))
{
    TestPtr composition = TestComposition::make(name);
    composition->setCUID(libraryCuid(libraryKey));
    return composition;
}

} // namespace

TEST(CompositionTree, newCompositionDefaults)
{
    const TestPtr composition = std::make_shared<TestComposition>();
    EXPECT_EQ(composition->getCompositionName(), QStringLiteral("New composition"));
    EXPECT_EQ(composition->getInternalID(), -1);
    EXPECT_EQ(composition->getType(), Composition::CT_COMPOSITION);
    EXPECT_EQ(composition->getCUID().getCompositionKey(), 511);
    // Construction already registers the composition's own CUID, so the count is 1 before any
    // setCUID call.
    EXPECT_EQ(Composition::refcount(composition->getCUID()), 1);
    EXPECT_TRUE(composition->getZOKID().isEmpty());
    EXPECT_FALSE(composition->isFromLibrary());
    EXPECT_TRUE(composition->isLibraryLoadOk());
    EXPECT_EQ(composition->getParentCompositionDataIndex(), -1);
    EXPECT_TRUE(composition->isEmpty());
    EXPECT_NE(composition->getParameterModifyListManager(), nullptr);
    // Lookup by name gives UnknownType unless the type has been registered with Qt at run time, so
    // both checks fail if that registration is dropped.
    EXPECT_NE(QMetaType::type("CompositionPtr"), QMetaType::UnknownType);
    EXPECT_NE(QMetaType::type("QList<CompositionPtr >"), QMetaType::UnknownType);
}

TEST(CompositionTree, dimensionsStartUnset)
{
    // The local subclass reads the dimension members directly, so the check sees the stored -1
    // values and not what a getter might make of them.
    struct Probe : TestComposition
    {
        QList<float> dimensions() const { return {xDimension, yDimension, zDimension}; }
    };
    const auto probe = std::make_shared<Probe>();
    EXPECT_EQ(probe->dimensions(), (QList<float>{-1.0f, -1.0f, -1.0f}));
}

TEST(CompositionTree, copyAndAssignmentThrow)
{
    const TestPtr a = TestComposition::make();
    const TestPtr b = TestComposition::make();
    // Taken while a and b are alive. A constructor that throws never gets its own destructor run,
    // so a counter raised before the throw would stay one too high; the comparison at the end
    // catches that.
    const int living = Composition::dbg_instanceCounter;
    try {
        TestComposition copy(*a);
        FAIL() << "copied";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Composition copy constructor not implemented"));
    }
    try {
        *b = *a;
        FAIL() << "assigned";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("operator= not implemented"));
    }
    EXPECT_EQ(Composition::dbg_instanceCounter, living);
    EXPECT_EQ(Composition::refcount(a->getCUID()), 1);
}

TEST(CompositionTree, registryCountsSharedIdentities)
{
    // Not attached to any composition yet, so its count starts at 0. The two setCUID calls raise
    // it to 2, and each call also releases the identity the composition had before, which is why
    // own drops from 1 to 0. Leaving the inner scope destroys both owners and must bring the count
    // back to 0.
    const CUID shared;
    {
        const TestPtr a = TestComposition::make();
        const TestPtr b = TestComposition::make();
        const CUID own = a->getCUID();
        a->setCUID(shared);
        b->setCUID(shared);
        EXPECT_EQ(Composition::refcount(shared), 2);
        EXPECT_EQ(Composition::refcount(own), 0);
    }
    EXPECT_EQ(Composition::refcount(shared), 0);
}

// Identities that differ only in library data are one identity: the registry keeps one entry.
TEST(CompositionTree, registryCountsLibraryVariantsUnderOneEntry)
{
    const TestPtr a = TestComposition::make();
    const TestPtr b = TestComposition::make();
    CUID variant = a->getCUID();
    variant.setLibraryKey(0);
    variant.setLibraryVersion(3);
    // At this point a and b hold one entry each. Moving b to the variant raises a's entry to two
    // owners and removes b's old entry, so the number of entries falls by one.
    const int before = Composition::registeredCount();
    b->setCUID(variant);
    EXPECT_EQ(Composition::refcount(a->getCUID()), 2);
    EXPECT_EQ(Composition::registeredCount(), before - 1);
}

TEST(CompositionTree, unregisteringAnUnknownIdentityOnlyLogs)
{
    figuretest::LogCapture log;
    const CUID stranger;
    // No composition owns this CUID. The call must neither throw nor leave an entry behind, so the
    // count still reads 0 afterwards.
    Composition::unregister_cuid(stranger);
    EXPECT_EQ(Composition::refcount(stranger), 0);
    if (log.available()) {
        EXPECT_EQ(log.messages().filter(QStringLiteral("Próba derejestracji niezarejestrowanego CUID")).size(), 1);
    }
}

TEST(CompositionTree, addCompositionAssignsTheNextInternalId)
{
    const TestPtr parent = TestComposition::make();
    addChild(parent, 1);
    // The ids 1 and 3 leave a gap on purpose: the next id is the highest plus one, 4, and neither
    // the free 2 nor the child count plus one.
    addChild(parent, 3);
    const TestPtr child = TestComposition::make();
    parent->addComposition(child, false, true);
    EXPECT_EQ(child->getInternalID(), 4);
    EXPECT_EQ(child->getParentComposition(), parent);
    EXPECT_EQ(parent->getCompositionsCount(), 3);
    EXPECT_EQ(child->updateContextCalls, 0);

    const TestPtr first = TestComposition::make();
    const TestPtr empty = TestComposition::make();
    // A parent without children has a highest id of 0, so the first child gets 1. The second
    // argument asks for the context update, which the counter shows ran once; with false above it
    // did not run.
    empty->addComposition(first, true, true);
    EXPECT_EQ(first->getInternalID(), 1);
    EXPECT_EQ(first->updateContextCalls, 1);
}

TEST(CompositionTree, removeCompositionOfAStrangerLogsAndClearsItsParent)
{
    figuretest::LogCapture log;
    const TestPtr parent = TestComposition::make();
    const TestPtr child = addChild(parent, 1);
    const TestPtr stranger = TestComposition::make();
    const TestPtr strangersParent = TestComposition::make();
    strangersParent->addComposition(stranger, false, false);

    // The parent does not hold this child, so its own list stays as it was. The stranger is still
    // detached: its context is cleared once and its parent pointer becomes null, even though that
    // parent was another composition.
    parent->removeComposition(stranger, true, true);
    EXPECT_EQ(parent->getCompositionsCount(), 1);
    EXPECT_EQ(stranger->clearContextCalls, 1);
    EXPECT_EQ(stranger->getParentComposition(), nullptr);
    if (log.available()) {
        EXPECT_EQ(log.messages().filter(QStringLiteral("Nie znaleziono kompozycji do usuniecia!!!")).size(), 1);
    }

    // With the second argument false the child leaves the list but its context is not cleared, so
    // the counter stays at 0.
    parent->removeComposition(child, false, true);
    EXPECT_EQ(parent->getCompositionsCount(), 0);
    EXPECT_EQ(child->clearContextCalls, 0);
}

TEST(CompositionTree, removeByZokidSearchesDepthFirst)
{
    const TestPtr root = TestComposition::make();
    const TestPtr a = addChild(root, 1);
    const TestPtr deep = addChild(a, 1);
    const TestPtr b = addChild(root, 2);
    deep->getZOKID().setNumId(9);
    // A copy is passed, so the match has to be made by value and not by the address of the ZOKID.
    // The target sits two levels down: a loses its child while root keeps both of its own.
    ZOKID wanted = deep->getZOKID();
    root->removeComposition(&wanted);
    EXPECT_EQ(a->getCompositionsCount(), 0);
    EXPECT_EQ(root->getCompositionsCount(), 2);
    EXPECT_EQ(deep->getParentComposition(), nullptr);
}

TEST(CompositionTree, fixInternalIDs)
{
    struct Case
    {
        QList<int> ids;
        QList<int> fixed;
        // True where the ids are already valid; only then is the "no errors" message expected in
        // the log.
        bool reportsNoErrors;
    };
    // The first holder of a valid id keeps it; duplicates and ids below 1 get the highest id plus
    // one. In {3, 3, 4} the second 3 becomes 5, because 4 belongs to a later sibling. In {0, 2}
    // the 0 becomes 3. Ids that are merely out of order, as in {4, 1}, are left alone.
    const Case cases[] = {
        {{2, 2, 2}, {2, 3, 4}, false}, {{-1, -1}, {1, 2}, false}, {{4, 1}, {4, 1}, true},
        {{3, 3, 4}, {3, 5, 4}, false}, {{0, 2}, {3, 2}, false},   {{1, 2}, {1, 2}, true},
    };
    for (const Case& c : cases) {
        // A fresh capture for each case keeps messages of earlier cases out of the count.
        figuretest::LogCapture log;
        const TestPtr parent = TestComposition::make();
        for (int id : c.ids)
            addChild(parent, id);
        parent->fixInternalIDs();
        EXPECT_EQ(childIds(parent), c.fixed);
        if (log.available()) {
            EXPECT_EQ(log.messages().filter(QStringLiteral("Nie znaleziono błędów w liście internalID")).size(),
                      c.reportsNoErrors ? 1 : 0);
        }
    }
}

TEST(CompositionTree, generateAndLookUpInternalIds)
{
    const TestPtr parent = TestComposition::make();
    addChild(parent, 7);
    const TestPtr second = addChild(parent, 7);
    EXPECT_EQ(parent->getMaxInternalID(), 7);
    // Unlike fixInternalIDs, this discards the existing ids and numbers the children from 1 in
    // list order, so the two 7s become 1 and 2.
    parent->generateInternalIDForAll();
    EXPECT_EQ(childIds(parent), (QList<int>{1, 2}));
    EXPECT_EQ(parent->getCompositionByInternalID(2), second);
    EXPECT_EQ(parent->getCompositionByInternalID(3), nullptr);
    EXPECT_EQ(TestComposition::make()->getMaxInternalID(), 0);
}

TEST(CompositionTree, buildInternalPath)
{
    const TestPtr user = TestComposition::make();
    user->getZOKID().setNumId(1);
    // The tree is user -> library -> child (2) -> grandchild (9). A path starts at the topmost
    // library composition, named by its ZOKID, and then lists internal ids downwards. The top's
    // own internal id is not part of it, so the grandchild gives {2, 9}.
    const TestPtr library = libraryComposition(5);
    library->getZOKID().setNumId(2);
    user->addComposition(library, false, false);
    const TestPtr child = libraryComposition(5);
    child->setInternalID(2);
    library->addComposition(child, false, false);
    const TestPtr grandchild = libraryComposition(5);
    grandchild->setInternalID(9);
    child->addComposition(grandchild, false, false);

    const CompositionPath path = grandchild->buildInternalPath();
    EXPECT_TRUE(path.zokid == library->getZOKID());
    EXPECT_EQ(path.internalIds, (QList<int>{2, 9}));
    EXPECT_EQ(child->buildInternalPath().internalIds, QList<int>{2});

    // Below a user composition the path is the composition's own identity.
    const CompositionPath own = library->buildInternalPath();
    EXPECT_TRUE(own.zokid == library->getZOKID());
    EXPECT_TRUE(own.internalIds.isEmpty());

    // A path is resolved downwards from the composition asked: user has the library below it,
    // while the grandchild has nothing below it that could match.
    EXPECT_TRUE(user->containsCompositionPath(path));
    EXPECT_FALSE(grandchild->containsCompositionPath(path));
    EXPECT_EQ(grandchild->getTopLibraryParent(), library);
    EXPECT_EQ(user->getTopLibraryParent(), nullptr);
}

TEST(CompositionTree, copyInternalIDForAllAsksOnceAndStopsOnNo)
{
    const TestPtr older = TestComposition::make();
    const TestPtr newer = TestComposition::make();
    QList<TestPtr> newChildren;
    for (int i = 0; i < 3; ++i) {
        const TestPtr o = addChild(older, i + 1);
        const TestPtr n = addChild(newer, 10 + i);
        // Equal CUIDs let each new child be matched with its older counterpart, so that only the
        // internal ids differ: 1, 2, 3 against 10, 11, 12.
        n->setCUID(o->getCUID());
        newChildren.append(n);
    }
    {
        // The answerer presses the button in the modal box, which would otherwise wait for a user.
        // Three children differ but only one question may appear, and No leaves every id
        // untouched.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        newer->copyInternalIDForAll(older);
        EXPECT_EQ(answerer.seen.size(), 1);
        if (!answerer.seen.isEmpty()) {
            EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Problem with the internalID of a composition"));
        }
    }
    EXPECT_EQ(childIds(newer), (QList<int>{10, 11, 12}));

    {
        // One Yes covers all three children, so again a single question is expected.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
        newer->copyInternalIDForAll(older);
        EXPECT_EQ(answerer.seen.size(), 1);
    }
    EXPECT_EQ(childIds(newer), (QList<int>{1, 2, 3}));

    // Identical trees: no question, no change.
    {
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        newer->copyInternalIDForAll(older);
        EXPECT_TRUE(answerer.seen.isEmpty());
    }
    EXPECT_EQ(childIds(newer), (QList<int>{1, 2, 3}));
}

TEST(CompositionTree, zokidsOfATree)
{
    const TestPtr a = TestComposition::make();
    const TestPtr b = TestComposition::make();
    // Both trees get the same shape, root -> child -> grandchild, because copyAllZOKIDs needs
    // matching trees to pair the nodes.
    for (const TestPtr& root : {a, b}) {
        const TestPtr child = addChild(root, 1);
        addChild(child, 1);
    }
    quint64 n = 1;
    for (const CompositionPtr& c : b->getAllLevelsCompositions(false))
        c->getZOKID().setNumId(n++);
    b->getZOKID().setNumId(100);

    a->copyAllZOKIDs(b);
    EXPECT_TRUE(a->getZOKID() == b->getZOKID());
    EXPECT_TRUE(a->getAllLevelsCompositions(false)[1]->getZOKID() == b->getAllLevelsCompositions(false)[1]->getZOKID());

    // An extra child makes the shapes differ. The copy must then change nothing: the root of a
    // keeps 100 although the root of b now has 200.
    addChild(b, 2);
    const ZOKID before = a->getZOKID();
    b->getZOKID().setNumId(200);
    a->copyAllZOKIDs(b);
    EXPECT_TRUE(a->getZOKID() == before);

    a->clearAllZOKIDs();
    EXPECT_TRUE(a->getZOKID().isEmpty());
    for (const CompositionPtr& c : a->getAllLevelsCompositions(false))
        EXPECT_TRUE(c->getZOKID().isEmpty());
    // Clearing empties the ZOKIDs but does not make them equal: the root and its child still carry
    // different CUIDs inside them.
    EXPECT_FALSE(a->getZOKID().getCUID() == a->getAllLevelsCompositions(false)[0]->getZOKID().getCUID());
}

TEST(CompositionTree, lookupsAndWalks)
{
    // root (user) -> [lib5 -> [lib2, user2], user1 -> [lib7]]
    const TestPtr root = TestComposition::make(QStringLiteral("root"));
    const TestPtr lib5 = libraryComposition(5, QStringLiteral("lib5"));
    const TestPtr user1 = TestComposition::make(QStringLiteral("user1"));
    root->addComposition(lib5, false, true);
    root->addComposition(user1, false, true);
    const TestPtr lib2 = libraryComposition(2, QStringLiteral("lib2"));
    const TestPtr user2 = TestComposition::make(QStringLiteral("user2"));
    lib5->addComposition(lib2, false, true);
    lib5->addComposition(user2, false, true);
    const TestPtr lib7 = libraryComposition(7, QStringLiteral("lib7"));
    user1->addComposition(lib7, false, true);

    // The count includes the composition itself: five descendants plus root give 6, and a leaf
    // gives 1.
    EXPECT_EQ(root->getCountWithAllChildrens(), 6);
    EXPECT_EQ(lib2->getCountWithAllChildrens(), 1);
    // The walk goes level by level and leaves out root itself, so both children come before any
    // grandchild. Passing true filters the result to library compositions without changing that
    // order.
    EXPECT_EQ(root->getAllLevelsCompositions(false), (QList<CompositionPtr>{lib5, user1, lib2, user2, lib7}));
    EXPECT_EQ(root->getAllLevelsCompositions(true), (QList<CompositionPtr>{lib5, lib2, lib7}));
    EXPECT_EQ(root->getLowLevelCompositions(), (QList<CompositionPtr>{lib2, user2, lib7}));
    EXPECT_EQ(root->getLibraryCompositions(), QList<CompositionPtr>{lib5});
    EXPECT_EQ(root->getCompositions(true), QList<CompositionPtr>{user1});
    // The search stops at the first library composition on each branch: lib2 is hidden below lib5,
    // while lib7 is found through the user composition above it.
    EXPECT_EQ(root->getTopLevelLibraryComps(), (QList<CompositionPtr>{lib5, lib7}));
    EXPECT_EQ(user1->getFirstLibraryChild(), lib7);
    EXPECT_EQ(root->getFirstLibraryChild(), lib5);
    EXPECT_EQ(user2->getFirstLibraryChild(), nullptr);
    EXPECT_TRUE(root->contains(CompositionPtr(lib7)));
    EXPECT_FALSE(lib5->contains(CompositionPtr(lib7)));
    EXPECT_EQ(root->getCompositionByCUID(lib2->getCUID()), lib2);
    EXPECT_EQ(lib7->getTopParent(), root);

    lib7->getZOKID().setNumId(3);
    ZOKID wanted = lib7->getZOKID();
    // The second argument decides whether the search goes below the direct children; lib7 is a
    // grandchild of root, so it is found only with true.
    EXPECT_EQ(root->getCompositionByZOKID(&wanted, true), lib7);
    EXPECT_EQ(root->getCompositionByZOKID(&wanted, false), nullptr);

    EXPECT_EQ(root->getCompositionCount(CUID()), 1);
    EXPECT_EQ(root->getCompositionCount(lib2->getCUID()), 1);
    EXPECT_EQ(root->getCompositionCount(lib7->getCUID()), 0); // below a user child: not counted
    EXPECT_EQ(lib5->getCompositionCount(lib2->getCUID()), 1);
    EXPECT_EQ(lib5->getCompositionCount(lib5->getCUID()), 1);

    QStringList names = root->getAllCompositionNames();
    // Names are collected depth first and start with root itself, so lib2 and user2 come before
    // user1, unlike in getAllLevelsCompositions.
    EXPECT_EQ(names, (QStringList{"root", "lib5", "lib2", "user2", "user1", "lib7"}));
}

TEST(CompositionTree, modelsJoinAndLeaveTheTree)
{
    const TestPtr root = TestComposition::make();
    const TestPtr child = addChild(root, 1);
    const auto model = std::make_shared<Model>();
    child->addModel(model);
    EXPECT_EQ(model->getParentComposition(), child);
    EXPECT_EQ(child->updateTransformationsCalls, 1);
    EXPECT_TRUE(child->contains(model));
    // contains() for a model looks at the composition's own models only, whereas getAllModels and
    // isEmpty take the whole subtree into account.
    EXPECT_FALSE(root->contains(model));
    EXPECT_EQ(root->getAllModels(), QList<std::shared_ptr<Model>>{model});
    EXPECT_FALSE(root->isEmpty());
    // Owning a model ends the user status of a composition; removing the model below restores it.
    EXPECT_FALSE(child->isUser());

    child->removeModel(model, true);
    EXPECT_EQ(model->getParentComposition(), nullptr);
    EXPECT_EQ(child->getModelsCount(), 0);
    EXPECT_TRUE(root->isEmpty());
    EXPECT_TRUE(child->isUser());
}

TEST(CompositionTree, flatteningForExports)
{
    const TestPtr user = TestComposition::make();
    const TestPtr virtualLib = libraryComposition(3);
    virtualLib->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false,
                                                     QStringLiteral("virtualComposition"), true));
    // Same library key as virtualLib but without the parameter, which shows that being virtual
    // depends on the parameter of the instance and not on the library identity.
    const TestPtr plainLib = libraryComposition(3);
    user->addComposition(virtualLib, false, true);
    user->addComposition(plainLib, false, true);
    const TestPtr inner = libraryComposition(4);
    virtualLib->addComposition(inner, false, true);

    // The first flag replaces virtual compositions by their children, the second does the same for
    // user ones. With both set, user dissolves into its two children and virtualLib into inner,
    // which takes its place ahead of plainLib. With the matching flag off, the composition passed
    // in is returned whole.
    EXPECT_EQ(Composition::getCompositionsExcludingVirtualAndUser(user, true, true),
              (QList<CompositionPtr>{inner, plainLib}));
    EXPECT_EQ(Composition::getCompositionsExcludingVirtualAndUser(user, true, false), QList<CompositionPtr>{user});
    EXPECT_EQ(Composition::getCompositionsExcludingVirtualAndUser(virtualLib, false, true),
              QList<CompositionPtr>{virtualLib});
    EXPECT_TRUE(virtualLib->isVirtual());
    EXPECT_FALSE(virtualLib->isUser());
}
