/*
 * Checks how a composition decides what is shown: visibility flags, the visibility parameter,
 * small elements, transparency, selection and the preview of holes. The first tests need no viewer
 * and read the flags straight from Probe objects. The later ones take a context from
 * ViewerFixture, hand it to the composition together with a mutex, and skip themselves where no
 * viewer can be made. Settings and the meshing stall are shared by the whole process, so a test
 * that changes them puts them back to a known state before it ends.
 */
#include "core/model/projects/compositionhole.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/compositionprobe.h"
#include "core/model/tests/viewerfixture.h"
#include "io/files/occ/kerneldeadline.h"
#include "system/settings/settings.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QMutexLocker>

#include <future>
#include <memory>

using namespace compositiontest;

namespace {

// The parameters in the case table share this key, so the cases differ in parameter type and value
// alone.
const QString KEY = QStringLiteral("internalCompositionVisibility");

/// A composition with four children numbered 1 to 4.
std::shared_ptr<Probe> withFourChildren()
{
    auto parent = Probe::make(QStringLiteral("parent"));
    for (int i = 0; i < 4; ++i)
        parent->addComposition(Probe::make(), false, true);
    return parent;
}

// Ids come in the order of the children, so the expected lists have to be ascending.
QList<int> shownIds(const std::shared_ptr<Probe>& parent)
{
    QList<int> ids;
    for (const CompositionPtr& child : parent->getCompositions())
        if (child->isInternalVisible())
            ids.append(child->getInternalID());
    return ids;
}

// Sets the selection setting for one scope. The destructor writes true whatever the value was
// before, so code after the scope runs with box selection on.
class BoxSelection
{
public:
    explicit BoxSelection(bool on)
    {
        Settings::getInstance()->setValue(QStringLiteral("Designer3D/Bounding box selection"), on);
    }
    ~BoxSelection() { Settings::getInstance()->setValue(QStringLiteral("Designer3D/Bounding box selection"), true); }
};

} // namespace

TEST(CompositionDisplay, internalVisibilityFollowsTheParameter)
{
    auto map = std::make_shared<PCompositionMap>(Parameter::Constant, Parameter::OwnerModel3d, false, KEY);
    map->addCombination(QStringLiteral("current"), QList<int>{1});
    map->addCombination(QStringLiteral("other"), QList<int>{2, 3});
    map->setCurrentCombinationName(QStringLiteral("current"));
    struct Case
    {
        const char* name;
        std::shared_ptr<Parameter> parameter;
        QList<int> shown;
    };
    // The label's text counts from the colon on: "x:2,a,4" shows 2 and 4 and skips the "a", which
    // is no number. Without a colon the list is empty and the four children are hidden. The
    // description holds the same "v:2" as the first label yet shows nothing, so the parameter's
    // type matters too. The map shows the list of its current combination, 1, and ignores 2 and 3.
    const Case cases[] = {
        {"label v:2", std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, KEY, "v:2"), {2}},
        {"label x:2,a,4",
         std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, KEY, "x:2,a,4"),
         {2, 4}},
        {"label without colon",
         std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, KEY, "2,4"),
         {}},
        {"composition map", map, {1}},
        {"description",
         std::make_shared<PDescripton>(Parameter::Constant, Parameter::OwnerModel3d, false, KEY, "v:2"),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parent for each case, so the flags set by one parameter cannot carry over into the
        // next.
        auto parent = withFourChildren();
        parent->updateInternalVisibility(ParameterList{c.parameter});
        EXPECT_EQ(shownIds(parent), c.shown);
    }
    auto untouched = withFourChildren();
    // With one child hidden beforehand, an update that reset the flags would give 1 to 4, and one
    // that cleared them an empty list; 2, 3, 4 proves it left them alone.
    untouched->getCompositions().first()->setInternalVisibility(false);
    untouched->updateInternalVisibility(ParameterList{});
    EXPECT_EQ(shownIds(untouched), (QList<int>{2, 3, 4})) << "without the parameter nothing changes";
}

TEST(CompositionDisplay, visibilityLayers)
{
    auto parent = Probe::make();
    auto child = Probe::make();
    parent->addComposition(child, false, true);
    child->internalVisibility = false;
    EXPECT_FALSE(child->isVisible());
    child->userHide();
    EXPECT_TRUE(child->getUserVisibility()) << "a child the parent hides ignores the user";

    parent->hide();
    parent->userHide();
    EXPECT_FALSE(parent->getUserVisibility());
    // The user's hide is still set here: show(false) does not get past it, show(true) does.
    parent->show(false);
    EXPECT_FALSE(parent->isVisible());
    parent->show(true);
    EXPECT_TRUE(parent->isVisible());

    parent->frontElementsHidden = true;
    parent->hide();
    // The user's flag turns true again, but frontElementsHidden outranks it in isVisible.
    parent->userShow();
    EXPECT_TRUE(parent->getUserVisibility());
    EXPECT_FALSE(parent->isVisible()) << "a hidden front element shows nothing";
}

TEST(CompositionDisplay, smallElementsAreBelow240)
{
    auto c = Probe::make();
    const auto small = boxModel(239, 1, 1);
    const auto edge = boxModel(240, 1, 1);
    c->addModel(small);
    c->addModel(edge);
    c->hideSmallElements(0.0f, true);
    EXPECT_TRUE(small->isVisible()) << "a limit of 0 hides nothing";
    // Even a huge limit hides just the 239 box: a model whose longest side reaches 240 does not
    // count as small.
    c->hideSmallElements(1e9f, true);
    EXPECT_FALSE(small->isVisible());
    EXPECT_TRUE(edge->isVisible());
    c->showHiddenSmallElements(false);
    EXPECT_TRUE(small->isVisible());
}

TEST(CompositionDisplay, transparencyTwiceChangesTheModelsOnce)
{
    auto c = Probe::make();
    const auto model = boxModel(1, 1, 1);
    c->addModel(model);
    const float own = model->getCurrentMaterial()->getTransparency();
    // The first call wins: 0.6 is ignored while transparency is on, so the models stay at 0.3.
    // This also keeps the material's own value intact for resetTransparency to bring back.
    c->setTransparency(0.3f);
    c->setTransparency(0.6f);
    EXPECT_FLOAT_EQ(model->getCurrentMaterial()->getTransparency(), 0.3f);
    c->resetTransparency();
    EXPECT_FLOAT_EQ(model->getCurrentMaterial()->getTransparency(), own);
    EXPECT_FALSE(c->isTransparencyOn());
}

TEST(CompositionDisplay, selectionQueueEmptiesWithoutWork)
{
    Composition::updateSelectionOfAIS();
    Composition::updateSelectionOfAIS();
    auto c = Probe::make();
    c->select();
    EXPECT_TRUE(c->isSelected()) << "without a context select only records the flag";
    c->unselect();
    EXPECT_FALSE(c->isSelected());
}

TEST(CompositionDisplay, otherProvidersCompositionStaysDetached)
{
    auto f = ViewerFixture::make();
    if (!f)
        GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString();
    auto c = Probe::make();
    c->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                            QStringLiteral("providerHandle"), true));
    c->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                            QStringLiteral("libraryProviderNOTKORVAN"), true));
    // Makes sure that the two parameters above do mark the composition as another provider's;
    // otherwise the null context below would prove nothing.
    ASSERT_FALSE(c->isCurrentProvider());
    QMutex mutex(QMutex::Recursive);
    c->setContext(f->context, &mutex);
    EXPECT_TRUE(c->isSecret());
    EXPECT_TRUE(c->getContext().IsNull());
}

TEST(CompositionDisplay, selectionBoxFollowsTheSettingAndClearContextUnderTheMutex)
{
    auto f = ViewerFixture::make();
    if (!f)
        GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString();
    // Recursive, because clearContext is called below with the mutex already held by this thread.
    // Declared before c, so it outlives the composition that was given its address.
    QMutex mutex(QMutex::Recursive);
    auto c = Probe::make();
    c->addModel(boxModel(10, 10, 10));
    auto child = Probe::make();
    child->addModel(boxModel(5, 5, 5));
    c->addComposition(child, false, true);
    c->setContext(f->context, &mutex);
    c->updateContext(false);
    {
        BoxSelection off(false);
        c->select();
        EXPECT_TRUE(c->isSelected());
        // Both outcomes are accepted: the box was not created, or it exists but is not displayed.
        EXPECT_TRUE(c->selectionBox.IsNull() || !f->context->IsDisplayed(c->selectionBox));
        c->unselect();
    }
    c->select();
    ASSERT_FALSE(c->selectionBox.IsNull());
    EXPECT_TRUE(f->context->IsDisplayed(c->selectionBox));
    c->unselect();
    EXPECT_FALSE(f->context->IsDisplayed(c->selectionBox));

    // Selected again so that clearContext has a displayed box to remove.
    c->select();
    {
        QMutexLocker held(&mutex);
        c->clearContext(false);
    }
    EXPECT_FALSE(f->context->IsDisplayed(c->selectionBox));
    EXPECT_FALSE(c->getContext().IsNull()) << "the context stays stored";
}

// The preview of a composition's holes shows shapes read from its file: its display's meshing runs under
// the kernel's bound as a model's does. A preview whose meshing does not end in time is not shown and
// names its composition; a later preview of the same holes is refused at once, while other holes show.
TEST(CompositionDisplay, aHolesPreviewWhoseMeshDoesNotFinishInTimeIsNotShownAndNamesItsComposition)
{
    auto f = ViewerFixture::make();
    if (!f)
        GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString();
    // Shaded display needs a triangulation, so showing the preview has to go through the meshing
    // that is stalled below.
    f->context->SetDisplayMode(AIS_Shaded, false);
    QMutex mutex(QMutex::Recursive);
    auto c = Probe::make(QStringLiteral("door"));
    c->setContext(f->context, &mutex);
    // Builds a new shape at each call. The repeated preview therefore uses the stored list, while
    // holesAt(50) counts as other holes.
    const auto holesAt = [](double x) {
        return QList<CompositionHole>{
            CompositionHole(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, 0, 0), gp::DZ()), 5, 30).Shape(),
                            CompositionHole::Cylinder, 0.0f, CompositionHole::AlongZ)};
    };
    const QList<CompositionHole> damaged = holesAt(0);
    // If an assertion ends the test early, destroying the promise also makes the future ready, so
    // the stalled thread does not wait forever.
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 200, [released] { released.wait(); });
    modeltest::LogWatch log;
    c->showHolesVisualisation(damaged, false);
    // Removes the stall for later meshing; the thread already caught in it goes on waiting for the
    // promise.
    KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 0, nullptr);
    const QString told = QStringLiteral("did not finish meshing the holes of door in time");
    ASSERT_FALSE(c->holesVisualisation.IsNull());
    EXPECT_FALSE(f->context->IsDisplayed(c->holesVisualisation));
    EXPECT_EQ(log.text().count(told), 1) << log.text().toStdString();
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1);

    c->showHolesVisualisation(damaged, false);
    EXPECT_FALSE(f->context->IsDisplayed(c->holesVisualisation));
    // The count covers the whole log: one message from the first preview and one from the refusal.
    // The thread count stays at 1 because the refusal starts no meshing.
    EXPECT_EQ(log.text().count(told), 2) << log.text().toStdString();
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1) << "no thread more";
    c->showHolesVisualisation(holesAt(50), false);
    EXPECT_TRUE(f->context->IsDisplayed(c->holesVisualisation));

    release->set_value();
    // The thread ends some time after the release, so the count is polled; leaving earlier would
    // carry the overrun into later tests.
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
}
