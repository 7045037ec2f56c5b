/*
 * Checks what a composition keeps, renews or drops when it is cloned, reduced to a shell, filled
 * from a library source or turned into a user composition. The tests build compositions in memory,
 * first set the state a copy is meant to keep or lose, then compare identity, content counts and
 * placement with the source. Where both are used, loadSharedData runs before pullFromLibrary,
 * because the pull is checked on content already loaded. Whether a composition belongs to a
 * library decides what clone and clearSharedData do to it.
 */
#include "core/model/projects/compositionbond.h"
#include "core/model/tests/compositionprobe.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

using namespace compositiontest;

namespace {

class CompositionCopies : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { modeltest::silenceKernel(); }
};

// The count checks below rely on the single model and single child. A receiver that must match
// this source gets its identity from libraryIdentity with the same key.
std::shared_ptr<Probe> libraryComposition(int key)
{
    auto c = Probe::make(QStringLiteral("library part"));
    c->setCUID(libraryIdentity(key));
    c->addModel(boxModel(10, 20, 30));
    c->addComposition(Probe::make(QStringLiteral("inner")), false, true);
    return c;
}

} // namespace

TEST_F(CompositionCopies, cloneOfAUserCompositionGetsANewKey)
{
    auto c = Probe::make(QStringLiteral("user"));
    c->addModel(boxModel(1, 2, 3));
    c->addComposition(Probe::make(), false, true);
    // Set so that the copy's empty ZOKID shows the id was dropped, not that there was none to
    // copy.
    c->setZOKId(ZOKID(c->getCUID(), 12));
    c->addCompositionBond(pointBond(1, 2, 3));
    const auto copy = std::dynamic_pointer_cast<Composition>(c->clone());
    ASSERT_TRUE(copy);
    const CUID a = c->getCUID();
    const CUID b = copy->getCUID();
    EXPECT_EQ(b.getLibraryKey(), a.getLibraryKey());
    EXPECT_EQ(b.getSaltKey(), a.getSaltKey());
    EXPECT_EQ(b.getCreationTime(), a.getCreationTime());
    EXPECT_EQ(b.getCompositionKey(), CUID::compositionKeyOf(1, 1, QStringLiteral("user")));
    EXPECT_TRUE(copy->getZOKID().isEmpty());
    EXPECT_EQ(copy->getModelsCount(), 1);
    // Comparing the shared pointers compares addresses: the copy needs a model object of its own,
    // or a change to one composition would show in the other.
    EXPECT_NE(copy->getModels().first(), c->getModels().first());
    EXPECT_EQ(copy->getCompositionsCount(), 1);
    EXPECT_EQ(copy->getCompositionBonds()->size(), 1);
    EXPECT_EQ(copy->getCompositionBonds()->first()->getParentComposition(), copy);
}

TEST_F(CompositionCopies, libraryCopiesKeepTheIdentity)
{
    auto c = libraryComposition(3);
    c->setZOKId(ZOKID(c->getCUID(), 9));
    const auto copy = std::dynamic_pointer_cast<Composition>(c->clone());
    EXPECT_EQ(copy->getCUID(), c->getCUID());
    // This key is the part that the clone of a user composition renews, so it is checked by
    // itself.
    EXPECT_EQ(copy->getCUID().getCompositionKey(), c->getCUID().getCompositionKey());

    const CompositionPtr shell = c->cloneToLibrary();
    EXPECT_EQ(shell->getModelsCount(), 0);
    EXPECT_EQ(shell->getCompositionsCount(), 0);
    EXPECT_EQ(shell->getCUID(), c->getCUID());
    EXPECT_EQ(shell->getZOKID(), c->getZOKID());
    EXPECT_EQ(c->getModelsCount(), 1) << "the source keeps its content";
    EXPECT_EQ(c->getCompositionsCount(), 1);
}

TEST_F(CompositionCopies, minimalCloneIsVisibleAndLight)
{
    auto c = Probe::make();
    c->setZOKId(ZOKID(c->getCUID(), 5));
    // The hole and the two hidden states are what the minimal copy must not take over; without
    // them the checks in the loop would pass trivially.
    c->addHole(CompositionHole());
    c->hide();
    c->userHide();
    for (bool copyZokid : {false, true}) {
        const CompositionPtr copy = c->minimalClone(copyZokid);
        EXPECT_TRUE(copy->isVisible());
        EXPECT_TRUE(copy->getUserVisibility());
        EXPECT_FALSE(copy->hasHoles());
        EXPECT_EQ(copy->getZOKID().isEmpty(), !copyZokid);
        EXPECT_EQ(copy->getCUID(), c->getCUID());
    }
}

TEST_F(CompositionCopies, loadSharedDataKeepsThePlacementWithEqualOrigins)
{
    auto source = libraryComposition(4);
    source->storedVersion = 110;
    source->rotationOrigin = gp_Quaternion(gp_Vec(0, 0, 1), 0.5);
    auto c = Probe::make(QStringLiteral("from project"));
    c->setCUID(libraryIdentity(4));
    c->storedVersion = 110;
    c->rotationOrigin = source->rotationOrigin;
    c->setPlacement(Placement(gp_Vec(100, 0, 0), gp_Quaternion()));
    c->loadSharedData(source, false);
    EXPECT_NEAR(c->getPlacement().getLocation().X(), 100, 1e-9);
    // Both sides are turned by the same 0.5 rad about z, so no correction is due: the angle stays
    // 0 and the shift stays 100.
    EXPECT_NEAR(c->getPlacement().getOrientation().GetRotationAngle(), 0, 1e-9);
    EXPECT_EQ(c->getCUID(), source->getCUID());
    EXPECT_EQ(c->getCompositionName(), QStringLiteral("library part"));
    EXPECT_EQ(c->getModelsCount(), 1);
    EXPECT_EQ(c->getCompositionsCount(), 1);
}

TEST_F(CompositionCopies, loadSharedDataRefusesATurnedSourceBeforeTakingAnything)
{
    auto source = libraryComposition(4);
    source->storedVersion = 110;
    source->rotationOrigin = gp_Quaternion(gp_Vec(0, 0, 1), 0.5);
    auto c = Probe::make(QStringLiteral("made in memory"));
    const CUID before = c->getCUID();
    // A plain try block gives access to the message. FAIL returns from the test, so the checks
    // after the block run only when the exception came.
    try {
        c->loadSharedData(source, false);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(),
                  QStringLiteral("Nieprawidłowa wersja deserializacji przy ładowaniu danych współdzielonych"));
    }
    // Name, identity and counts are unchanged, so the refusal has to come before the first
    // assignment in loadSharedData.
    EXPECT_EQ(c->getCompositionName(), QStringLiteral("made in memory"));
    EXPECT_EQ(c->getCUID(), before);
    EXPECT_EQ(c->getModelsCount(), 0);
    EXPECT_EQ(c->getCompositionsCount(), 0);
}

TEST_F(CompositionCopies, pullFromLibraryMakesAUserComposition)
{
    auto source = libraryComposition(6);
    auto c = Probe::make();
    c->setCUID(libraryIdentity(6));
    c->storedVersion = 110;
    source->storedVersion = 110;
    c->loadSharedData(source, false);
    c->setFromPrivateLib(true);
    c->pullFromLibrary();
    EXPECT_EQ(c->getCUID().getLibraryKey(), -1);
    EXPECT_FALSE(c->isFromPrivateLib());
    // A default TopoDS_Shape has a null TShape, so this asks that the model still has real
    // geometry after the pull.
    EXPECT_NE(c->getModels().first()->getOriginalTopoShape().TShape(), TopoDS_Shape().TShape());

    auto user = Probe::make();
    user->setFromPrivateLib(true);
    user->pullFromLibrary();
    EXPECT_FALSE(user->isFromPrivateLib());
    EXPECT_FALSE(user->isFromLibrary());

    // Has to follow the pull: c is now a user composition and keeps its model, while source still
    // has its library identity and is emptied.
    c->clearSharedData();
    EXPECT_EQ(c->getModelsCount(), 1) << "a user composition keeps its content";
    source->clearSharedData();
    EXPECT_EQ(source->getModelsCount(), 0);
    EXPECT_EQ(source->getCompositionsCount(), 0);
}
