// The sheet's projection refresh: its marks, the queries over the projections, the compositions the
// projections cover (and the counter that finds equal compositions without the walk), the scheme projection checks and
// re-binding, and one update run on a real task between a prepare and a finish on the user-interface thread.

#include "core/model/models/model.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/compositioncounter.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/complextestsupport.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/refreshtestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"

#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QMutex>
#include <QMutexLocker>
#include <QSignalSpy>

#include <QThread>
#include <functional>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <random>
#include <stdexcept>

using namespace sheettest;
using projecttest::composition;
using projecttest::OpenProject;
using projecttest::virtualComposition;
using projecttest::withChildren;

namespace {

/// A sheet whose protected parts the tests reach.
class OpenSheet : public Sheet
{
public:
    // The sheet gets a plain pointer to the project, so the tests declare the owning project
    // before the sheet; locals are destroyed in reverse order and the sheet goes first. Without a
    // project the sheet still serves the tests that only count projections.
    explicit OpenSheet(Project* project = nullptr) : Sheet(project, 0) {}
    using Sheet::addCompositionForProjections;
    /// Appends without the scene or depth steps of addComponent.
    void add(const SheetComponentPtr& component) { components.append(component); }
};

std::shared_ptr<ElectricSchemeProjection> schemeProjection(const std::shared_ptr<ElectricScheme>& scheme,
                                                           bool isStatic = false)
{
    // A static projection is frozen: it does not keep the scheme mark raised, is not removed when
    // its scheme leaves the project, and keeps its scheme when the others are re-bound.
    return std::make_shared<ElectricSchemeProjection>(scheme, isStatic);
}

std::shared_ptr<ElectricSchemeGroup> schemeGroup(QList<std::shared_ptr<ElectricScheme>> schemes)
{
    // The address is that of the by-value parameter and is valid only during this call, so the
    // group must not rely on it after construction.
    return std::make_shared<ElectricSchemeGroup>(&schemes, 1);
}

std::shared_ptr<Parameter> label(const QString& key, const QString& text)
{
    // The key comes before the text. Tests use the key "k" to make two compositions of one
    // identity differ by value, and "electricSymbol" to keep a composition out of the covered
    // ones.
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, key, text);
}

QStringList names(const QList<CompositionPtr>& compositions)
{
    QStringList found;
    for (const auto& c : compositions)
        found.append(c ? c->getCompositionName() : QStringLiteral("<none>"));
    return found;
}

/// A user composition holding one meshed box model.
CompositionPtr boxComposition(const QString& name, double x, double dx)
{
    auto c = composition(name);
    auto model = std::make_shared<Model>();
    // The box starts at x and is dx wide along that axis; the other two sizes are fixed at 30 and
    // 20. Callers choose x so that boxes do not touch, for example 0 to 40 and 60 to 80, which
    // gives each box lines of its own in the drawing.
    model->setTopoShape(projectiontest::box(x, 0, 0, dx, 30, 20));
    c->addModel(model);
    return c;
}

std::shared_ptr<ModelviewProjection> projectionOf(Project* project, ModelviewProjection::ProjectionType type,
                                                  QList<CompositionPtr> shown = {})
{
    // Direction and up vector are the same for every type, so what differs between two results
    // comes from the type and the shown compositions. Without a project the compositions are not
    // set and the projection stays empty, which is enough for counting and for the marks.
    auto projection =
        std::make_shared<ModelviewProjection>(project, type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
    projection->init();
    if (project)
        projection->set(project, shown);
    return projection;
}

/// A dimension that records the threads it is taken off and put back on the scene from.
class ThreadProbe : public DimensionSheet2
{
public:
    void addToScene(QGraphicsScene* target) override
    {
        // The thread is noted before the base call. The fields are atomic because a call from the
        // task's thread would write them while the test's thread may read them.
        addedOn = QThread::currentThread();
        DimensionSheet2::addToScene(target);
    }
    void removeFromScene(QGraphicsScene* target) override
    {
        removedOn = QThread::currentThread();
        DimensionSheet2::removeFromScene(target);
    }
    std::atomic<QThread*> addedOn{nullptr};
    std::atomic<QThread*> removedOn{nullptr};
};

/// Real solids drawn by the hidden-line item in software mode.
class ProjectionRefresh : public Calibrated
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the acceleration setting is
        // changed and put back while the base state is in place. TearDown sets it to 1 again,
        // otherwise later tests in the same process would run with 0.
        Calibrated::SetUp();
        projectiontest::silenceKernel();
        refreshtest::setAcceleration(0);
    }
    void TearDown() override
    {
        refreshtest::setAcceleration(1);
        Calibrated::TearDown();
    }

    // As a fixture member the scene outlives the locals of a test body, so sheets and projections
    // that were put on it are gone before it is destroyed.
    QGraphicsScene scene;
};

// --- marks ---

TEST_F(ProjectionRefresh, marksLeftWithoutProjectionsOfTheirKindAreLowered)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    const auto scheme = project->getElectricSchemes()->first();
    struct Case
    {
        const char* name;
        QList<SheetComponentPtr> components;
        bool modelviews;
        bool schemes;
        bool expected;
        bool modelviewsAfter;
        bool schemesAfter;
    };
    // The three last values of a row are the answer of needToRefreshProjections and the two marks
    // after that call. In the second row the scheme mark is raised, but the one projection is
    // static, so the answer is false and the mark is lowered. With a scheme group in its place the
    // answer is true and the mark stays.
    const Case cases[] = {
        {"model-view mark without model-view projection", {}, true, false, false, false, false},
        {"scheme mark with a static projection only",
         {schemeProjection(scheme, true)},
         false,
         true,
         false,
         false,
         false},
        {"scheme mark with a projection of the project", {schemeProjection(scheme)}, false, true, true, false, true},
        {"scheme mark with a scheme group", {schemeGroup({scheme})}, false, true, true, false, true},
        {"model-view mark kept by a model-view projection",
         {std::make_shared<ModelviewProjection>()},
         true,
         false,
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        // A new sheet for each row keeps marks and components of one case out of the next.
        OpenSheet sheet(project.get());
        for (const auto& component : c.components)
            sheet.add(component);
        if (c.modelviews)
            sheet.refreshModlviewsLater();
        if (c.schemes)
            sheet.refreshElectricSchemesLater();
        // This call has to come before the two mark checks, because asking is what lowers a mark
        // that has no projection to serve.
        EXPECT_EQ(sheet.needToRefreshProjections(), c.expected) << c.name;
        EXPECT_EQ(sheet.isModelviewsRefreshPending(), c.modelviewsAfter) << c.name;
        EXPECT_EQ(sheet.isElectricSchemesRefreshPending(), c.schemesAfter) << c.name;
        // Drops both marks at once, including those that a projection has just kept raised; the
        // question afterwards must then answer false although the projections are still there.
        sheet.disableRefreshLater();
        EXPECT_FALSE(sheet.isModelviewsRefreshPending() || sheet.isElectricSchemesRefreshPending()) << c.name;
        EXPECT_FALSE(sheet.needToRefreshProjections()) << c.name;
    }
}

TEST_F(ProjectionRefresh, aCopyStartsWithoutMarksAndNotUpdating)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    OpenSheet sheet(project.get());
    sheet.add(std::make_shared<ModelviewProjection>());
    sheet.refreshModlviewsLater();
    sheet.refreshElectricSchemesLater();
    // The copy is taken in the middle of an update, with marks raised and the updating state set,
    // so that each of these would show if it were carried over.
    ASSERT_TRUE(sheet.prepareToUpdateModelviewProjections(false));
    Sheet copy(sheet);
    EXPECT_FALSE(copy.isModelviewsRefreshPending());
    EXPECT_FALSE(copy.isElectricSchemesRefreshPending());
    EXPECT_FALSE(copy.isUpdatingProjectionsState());
    EXPECT_FALSE(copy.areHiddenLineVisible());
    EXPECT_TRUE(copy.getCompositionPathsForProjections()->isEmpty());
    // Ends the update that the prepare began, so the source sheet is not destroyed while it still
    // counts as updating.
    sheet.finishUpdatingModelviewProjections();
}

TEST_F(ProjectionRefresh, prepareWithNothingPendingTouchesNothing)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    OpenSheet sheet(project.get());
    sheet.setScene(&scene);
    auto projection = schemeProjection(project->getElectricSchemes()->first());
    auto dimension = std::make_shared<DimensionSheet2>();
    sheet.addComponent(projection);
    sheet.addComponent(dimension);
    // Confirms the starting state: without it, the later check that the dimension is still on the
    // scene would say nothing about the prepare.
    ASSERT_EQ(dimension->getScene(), &scene);
    EXPECT_FALSE(sheet.prepareToUpdateModelviewProjections(false));
    EXPECT_FALSE(sheet.isUpdatingProjectionsState());
    EXPECT_EQ(dimension->getScene(), &scene) << "no dimension is taken off the scene";
    EXPECT_EQ(projection->getSchemeItem()->scene(), &scene);

    // With a pending refresh the dimensions leave the scene until the finish puts them back; the
    // argument removes nothing.
    sheet.refreshModlviewsLater();
    // The sheet holds no model-view projection, yet the raised mark is enough for the prepare to
    // run. This differs from needToRefreshProjections, which would lower the mark here and answer
    // false. Both components must still be in the list afterwards.
    EXPECT_TRUE(sheet.prepareToUpdateModelviewProjections(true));
    EXPECT_TRUE(sheet.isUpdatingProjectionsState());
    EXPECT_EQ(dimension->getScene(), nullptr);
    EXPECT_EQ(sheet.getComponents()->size(), 2) << "prepare with true removes nothing";
    sheet.finishUpdatingModelviewProjections();
    EXPECT_FALSE(sheet.isUpdatingProjectionsState());
    EXPECT_FALSE(sheet.isModelviewsRefreshPending());
    EXPECT_FALSE(sheet.isCheckDimensionLengths()) << "the first finish ends the length check";
    EXPECT_EQ(dimension->getScene(), &scene);
    sheet.close();
}

// --- queries ---

TEST_F(ProjectionRefresh, schemesOfProjectionsAndGroupsInComponentOrder)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 2);
    const auto first = project->getElectricSchemes()->at(0);
    const auto second = project->getElectricSchemes()->at(1);
    const auto outside = complextest::terminalScheme(QStringLiteral("outside"));
    OpenSheet sheet(project.get());
    sheet.add(schemeProjection(first));
    sheet.add(schemeGroup({second, first}));
    sheet.add(std::make_shared<RectComponent>());

    // The order is that of the components, and inside a group that of its own list: first from the
    // projection, then second and first from the group. The rectangle contributes nothing.
    EXPECT_EQ(sheet.getElectricSchemesFromProjections(), (QList<std::shared_ptr<ElectricScheme>>{first, second, first}))
        << "a scheme shown twice is listed twice";
    EXPECT_TRUE(sheet.hasElectricSchemeProjection(first));
    EXPECT_TRUE(sheet.hasElectricSchemeProjection(second)) << "found in the group's own list";
    EXPECT_FALSE(sheet.hasElectricSchemeProjection(outside));
    // The new scheme has the same name as the first one, so a comparison by name would find it;
    // the query compares the objects.
    EXPECT_FALSE(sheet.hasElectricSchemeProjection(complextest::terminalScheme(first->getElectricShemeName())))
        << "an equal scheme is another object";
    EXPECT_TRUE(sheet.hasElectricSchemeProjections(false));
    EXPECT_FALSE(sheet.hasModelviewProjections());
}

TEST_F(ProjectionRefresh, progressCountsOneForAnAxisViewAndTwoForAnyOther)
{
    OpenSheet sheet;
    sheet.add(projectionOf(nullptr, ModelviewProjection::PT_FRONT));
    sheet.add(std::make_shared<RectComponent>());
    sheet.add(projectionOf(nullptr, ModelviewProjection::PT_ISOMETRIC));
    sheet.add(projectionOf(nullptr, ModelviewProjection::PT_TOP));
    // The length has to be set before the call because the count is added to it. Front and top
    // count one each and the isometric view two, which gives 4; the rectangle is neither found nor
    // counted. Starting from 10 the result is 14.
    int length = 0;
    const auto found = sheet.getModelviewProjections(&length);
    EXPECT_EQ(found.size(), 3);
    EXPECT_EQ(length, 4);
    length = 10;
    sheet.getModelviewProjections(&length);
    EXPECT_EQ(length, 14) << "the count is added to what the int holds";
    EXPECT_EQ(sheet.getModelviewProjections().size(), 3) << "the counter may be left out";
    EXPECT_TRUE(sheet.hasModelviewProjections());
}

TEST_F(ProjectionRefresh, hiddenLinesFollowTheSheetOnViewsThatAreNotAlongAnAxis)
{
    auto project = OpenProject::make();
    auto box = boxComposition(QStringLiteral("box"), 0, 40);
    project->addComposition(box, false);
    OpenSheet sheet(project.get());
    auto front = projectionOf(project.get(), ModelviewProjection::PT_FRONT, {box});
    auto iso = projectionOf(project.get(), ModelviewProjection::PT_ISOMETRIC, {box});
    sheet.add(front);
    sheet.add(iso);
    // Both projections need a drawing before the switch is tried. The two assertions keep the
    // later false answer of the front view from being explained by an empty projection.
    sheet.updateModelviewProjections();
    ASSERT_FALSE(iso->isEmpty());
    ASSERT_FALSE(front->isEmpty());

    sheet.showHiddenLines();
    EXPECT_TRUE(sheet.areHiddenLineVisible());
    EXPECT_TRUE(iso->getDrawHiddenLines());
    EXPECT_FALSE(front->getDrawHiddenLines()) << "a view along an axis never draws hidden lines";
    sheet.hideHiddenLines();
    EXPECT_FALSE(sheet.areHiddenLineVisible());
    EXPECT_FALSE(iso->getDrawHiddenLines());
}

// --- compositions covered by the projections ---

TEST_F(ProjectionRefresh, coveredCompositionsListLibraryItemsWholeAndUserCompositionsWithTheirParts)
{
    auto project = OpenProject::make();
    // A number passed to composition() makes a library item and its absence a user composition.
    // Cabinet is therefore listed without door and hinge, while panel is listed together with rail
    // and bar.
    auto library = withChildren(composition("cabinet", 3), {composition("door", 3), composition("hinge", 3)});
    auto user = withChildren(composition("panel"), {composition("rail", 1), composition("bar")});
    auto secret = composition("secret", 1);
    secret->setSecret(true);
    auto symbol = composition("symbol");
    symbol->addParameter(label(QStringLiteral("electricSymbol"), QStringLiteral("x")));
    auto hiddenInside = composition("hidden inside", 1);
    auto box = withChildren(composition("box"), {hiddenInside});
    // The box stays in the expected list, but its part does not, since its internal visibility is
    // off.
    hiddenInside->setInternalVisibility(false);
    for (const auto& c : {library, user, secret, symbol, box})
        project->addComposition(c, false);

    OpenSheet sheet(project.get());
    sheet.updateCompositionsForProjections(project->getCompositions(true));
    // Of the five compositions added, secret is left out by its flag and symbol by its
    // electricSymbol parameter. The rest keep the project's order, with the parts of panel
    // directly after it.
    EXPECT_EQ(names(sheet.getCompositionsForProjections()), (QStringList{"cabinet", "panel", "rail", "bar", "box"}));

    // Descending into user compositions lists their parts instead.
    sheet.getCompositionPathsForProjections()->clear();
    // The list is cleared first because this call appends to it. With the last argument true the
    // panel itself is not listed: rail is a library item and is added, and bar has no parts to
    // offer.
    sheet.addCompositionForProjections(user, false, true);
    EXPECT_EQ(names(sheet.getCompositionsForProjections()), (QStringList{"rail"}))
        << "bar, a user composition without parts, is descended into too";

    // A composition that left the project answers with an empty pointer at its place.
    sheet.updateCompositionsForProjections({library, user});
    project->removeComposition(library, false);
    EXPECT_EQ(names(sheet.getCompositionsForProjections()), (QStringList{"<none>", "panel", "rail", "bar"}));
    // Covered compositions are kept as paths and looked up in the project. With the project gone
    // there is nothing to look them up in, and the answer is an empty list, not a list of empty
    // pointers.
    sheet.setParentProject(nullptr);
    EXPECT_TRUE(sheet.getCompositionsForProjections().isEmpty());
}

/// Compositions of one library identity in every kind of place: a device, one nested in another of its
/// kind, two with other parameter values (one holding another), and one each inside a foreign library
/// item, a virtual holder and a user holder. Not yet in a project.
struct SameCuidFamily
{
    SameCuidFamily()
    {
        // The lambda reads the identity of target, which is safe to use here since default member
        // initialisers run before the constructor body. Each call creates a new object with that
        // shared identity and a name of its own, by which the tests tell the matches apart.
        const auto same = [this](const char* name) {
            auto c = composition(QString::fromLatin1(name), 5);
            c->setCUID(target->getCUID());
            return c;
        };
        outer = withChildren(same("outer"), {same("inner")});
        other = same("other value");
        other->addParameter(label(QStringLiteral("k"), QStringLiteral("v")));
        otherWithInner = withChildren(same("other value with inner"), {same("inner of other")});
        otherWithInner->addParameter(label(QStringLiteral("k"), QStringLiteral("w")));
        foreignLibrary = withChildren(composition("foreign", 7), {same("in foreign")});
        virtualHolder = withChildren(virtualComposition("virtual"), {same("in virtual")});
        // The virtual holder gets the identity of the foreign library item, so the two differ in
        // being virtual and not in their CUID. The count must search the virtual one and pass over
        // the other.
        virtualHolder->setCUID(foreignLibrary->getCUID());
        user = withChildren(composition("user"), {same("in user")});
    }
    /// Adds the tops to the project, then gives the device its parameter value.
    void addTo(Project& project, const QList<CompositionPtr>& tops)
    {
        for (const auto& c : tops)
            project.addComposition(c, false);
        // From here on target and "other value" both carry k = v and are equal with parameters
        // compared. Outer and the parts inside the holders have no parameter, and "other value
        // with inner" has k = w, so none of those match.
        target->addParameter(label(QStringLiteral("k"), QStringLiteral("v")));
    }
    QList<CompositionPtr> tops() const
    {
        // The order of this list is the order in which the expected names appear. Nested
        // compositions are absent here because they enter the project with their holders.
        return {target, outer, other, otherWithInner, foreignLibrary, virtualHolder, user};
    }

    // Has an initialiser of its own because the constructor body needs its identity to build the
    // rest of the family.
    CompositionPtr target = composition("device", 5);
    CompositionPtr outer, other, otherWithInner, foreignLibrary, virtualHolder, user;
};

TEST_F(ProjectionRefresh, countCompositionsCountsOuterMatchesOnly)
{
    auto project = OpenProject::make();
    SameCuidFamily family;
    family.addTo(*project, family.tops());

    const QList<CompositionPtr> list = project->getCompositions(false);
    OpenSheet sheet(project.get());
    // The count returns paths, so each is resolved through the project to get a readable name; the
    // compositions must therefore already be in the project.
    const auto countedNames = [&](bool compare) {
        QStringList found;
        for (const CompositionPath& path : sheet.countCompositions(family.target, &list, compare))
            found.append(project->getCompositionByCompositionPath(path)->getCompositionName());
        return found;
    };
    // "Inner" and "inner of other" are missing because the composition around them already matched
    // and a match is not searched further. "In foreign" is missing because a library item of
    // another identity is not opened, while virtual and user holders are.
    EXPECT_EQ(countedNames(false),
              (QStringList{"device", "outer", "other value", "other value with inner", "in virtual", "in user"}));
    // Outer has the right identity but no parameter, so it does not count, and its part is not
    // looked at either. That leaves device and "other value", the two with k = v.
    EXPECT_EQ(countedNames(true), (QStringList{"device", "other value"}))
        << "with parameters, another value is not counted and its parts are not searched";
}

// --- the counter that groups candidates by library identity once ---

/// Every target of the list and below it, counted by the counter and by the sheet, both ways.
void expectSameCounts(const QList<CompositionPtr>& list, const QList<CompositionPtr>& targets)
{
    // The sheet's own walk supplies the expected result. The counter is built once from the list
    // and then asked for each target in both modes, so an answer that depended on earlier
    // questions would show. The lists are compared as a whole, which makes the order of the paths
    // part of the check.
    Sheet sheet;
    CompositionCounter counter(list);
    for (bool compare : {false, true}) {
        for (const CompositionPtr& target : targets) {
            const QList<CompositionPath> expected = sheet.countCompositions(target, &list, compare);
            EXPECT_EQ(counter.count(target, compare), expected)
                << target->getCompositionName().toStdString() << " compare " << compare;
        }
    }
}

TEST(CompositionCounting, matchesTheSheetWalkOnNestedMatchesVirtualAndUserHolders)
{
    auto project = OpenProject::make();
    SameCuidFamily family;
    // Gives the nested user holder a second library part with an identity outside the family, so
    // that the holder is searched for more than one identity.
    family.user->addComposition(composition("p", 9), false, true);
    // A user holder inside a match of another CUID's walk: reached for its own CUID only.
    auto userInUser = withChildren(composition("outer user"), {family.user});
    QList<CompositionPtr> tops = family.tops();
    // The outer user composition takes the place of family.user in the list. Adding family.user as
    // a top as well would place the same object in the project twice.
    tops.replace(tops.indexOf(family.user), userInUser);
    family.addTo(*project, tops);

    const QList<CompositionPtr> list = project->getCompositions(false);
    QList<CompositionPtr> targets = list;
    // The loop reads list and appends to targets, a separate copy, so the container being walked
    // does not change. The targets then include parts from below the tops, such as "inner" and "in
    // foreign".
    for (const auto& c : list)
        targets.append(c->getAllLevelsCompositions(false));
    expectSameCounts(list, targets);
    // Two walks that both returned nothing would also agree, so one result is fixed by number:
    // device and "other value".
    EXPECT_EQ(CompositionCounter(list).count(family.target, true).size(), 2);
    // Taking over the identity of a library item must not turn the virtual holder into an ordinary
    // one, otherwise the case it stands for would be lost.
    EXPECT_TRUE(family.virtualHolder->isVirtual());
}

TEST(CompositionCounting, matchesTheSheetWalkOnRandomProjects)
{
    // The seed is fixed and the generator's sequence is defined by the C++ standard, so a failing
    // round can be repeated.
    std::mt19937 random(73);
    for (int round = 0; round < 20; ++round) {
        auto project = OpenProject::make();
        QList<CompositionPtr> all;
        // Three library items, parameters from two values, holders of every kind, up to three levels.
        const auto make = [&](int depth, const auto& self) -> CompositionPtr {
            // Of the six values, 0 to 2 make a library item, 3 a virtual holder, and 4 and 5 a
            // user composition.
            const int kind = int(random() % 6);
            CompositionPtr c;
            if (kind < 3) {
                c = composition(QStringLiteral("lib%1").arg(kind), 3);
                // The identity is the item's own or one borrowed from any composition made so far,
                // which produces equal identities at different places and depths. The check for an
                // empty list comes first because the remainder by a size of zero is undefined.
                c->setCUID(all.isEmpty() || random() % 2 ? c->getCUID()
                                                         : all.at(int(random() % all.size()))->getCUID());
                // About half of the library items get the value a, with or without blanks around
                // it, a quarter get b and a quarter have no parameter. However the comparison
                // treats the blanks, counter and sheet have to treat them alike.
                if (random() % 2)
                    c->addParameter(
                        label(QStringLiteral("k"), random() % 2 ? QStringLiteral("a") : QStringLiteral(" a ")));
                else if (random() % 2)
                    c->addParameter(label(QStringLiteral("k"), QStringLiteral("b")));
            } else if (kind == 3) {
                c = virtualComposition(QStringLiteral("virtual"));
            } else {
                c = composition(QStringLiteral("user"));
            }
            // The composition is recorded before its children are made, so a descendant can borrow
            // its identity. That is how a match nested inside a match arises.
            all.append(c);
            // Tops have depth 0 and compositions of depth 3 get no children, so there are at most
            // three levels below a top, with up to two children per holder. The lambda receives
            // itself as self because it cannot refer to make inside its own initialiser.
            if (depth < 3) {
                const int children = int(random() % 3);
                for (int i = 0; i < children; ++i)
                    c->addComposition(self(depth + 1, self), false, true);
            }
            return c;
        };
        for (int i = 0; i < 8; ++i)
            project->addComposition(make(0, make), false);
        const QList<CompositionPtr> list = project->getCompositions(false);
        // The targets are all compositions made in this round, at whatever depth, while the list
        // searched is the one the project returns.
        expectSameCounts(list, all);
    }
}

TEST(CompositionCounting, nullTargetsAndUnknownIdentitiesCountNothing)
{
    // The null entry in the list is passed over: the candidate count at the end is 1, not 2.
    CompositionCounter counter({composition(QStringLiteral("a"), 1), nullptr});
    EXPECT_TRUE(counter.count(nullptr, true).isEmpty());
    EXPECT_TRUE(counter.count(composition(QStringLiteral("b"), 2), false).isEmpty());
    EXPECT_EQ(counter.getCandidateCount(), 1);
}

// --- scheme projections ---

TEST_F(ProjectionRefresh, schemeCheckRemovesProjectionsOfSchemesThatLeftTheProject)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 2);
    const auto kept = project->getElectricSchemes()->at(0);
    const auto removed = project->getElectricSchemes()->at(1);
    OpenSheet sheet(project.get());
    sheet.setScene(&scene);
    auto keptProjection = schemeProjection(kept);
    auto goneProjection = schemeProjection(removed);
    auto staticProjection = schemeProjection(removed, true);
    auto group = schemeGroup({removed});
    // These go through addComponent, not add, because the test also checks the scene and the depth
    // of the projection that remains.
    for (const auto& c : QList<SheetComponentPtr>{keptProjection, goneProjection, staticProjection, group})
        sheet.addComponent(c);
    const float depth = keptProjection->getDepth();
    // Removing the scheme from the project does not raise the sheet's mark by itself, which the
    // next call without force shows: all four components stay.
    project->removeElectricScheme(removed);

    sheet.updateElectricSchemeProjections(false);
    EXPECT_EQ(sheet.getComponents()->size(), 4) << "without the mark and without force nothing happens";

    sheet.refreshElectricSchemesLater();
    sheet.updateElectricSchemeProjections(false);
    // The list is compared in full, so the order of the remaining components is checked together
    // with their presence. The static projection and the group both show the removed scheme and
    // still stay.
    EXPECT_EQ(*sheet.getComponents(), (QList<SheetComponentPtr>{keptProjection, staticProjection, group}))
        << "static projections and groups are not tested";
    EXPECT_FALSE(sheet.isElectricSchemesRefreshPending());
    ASSERT_NE(keptProjection->getSchemeItem(), nullptr);
    EXPECT_EQ(keptProjection->getSchemeItem()->scene(), &scene) << "the kept projection is shown again";
    EXPECT_FLOAT_EQ(keptProjection->getSchemeItem()->zValue(), depth);
    // The removed projection may have dropped its item or kept one that is on no scene; either way
    // nothing of it is drawn.
    EXPECT_TRUE(!goneProjection->getSchemeItem() || !goneProjection->getSchemeItem()->scene());

    auto orphan = schemeProjection(removed);
    sheet.addComponent(orphan);
    sheet.setParentProject(nullptr);
    sheet.updateElectricSchemeProjections(true);
    EXPECT_TRUE(sheet.containsSheetComponent(orphan)) << "without a project nothing is removed";
    // Taken out by hand before the project returns, since the forced check further down would
    // otherwise find two projections of the removed scheme instead of the one under test.
    sheet.removeComponent(orphan);
    sheet.setParentProject(project.get());

    auto again = schemeProjection(removed);
    sheet.addComponent(again);
    // The mark was lowered by the earlier run and has not been raised since, so the removal here
    // can come only from the force argument.
    sheet.updateElectricSchemeProjections(true);
    EXPECT_FALSE(sheet.containsSheetComponent(again)) << "force runs without the mark";
    sheet.close();
}

TEST_F(ProjectionRefresh, onAComplexProjectOnlyTheComplexSchemeCounts)
{
    auto complex = std::make_shared<ComplexProject>();
    auto scheme = std::make_shared<ComplexScheme>();
    complex->setComplexScheme(scheme);
    OpenSheet sheet(complex.get());
    auto ofComplex = schemeProjection(scheme);
    auto ofOther = schemeProjection(complextest::terminalScheme(QStringLiteral("other")));
    sheet.add(ofComplex);
    sheet.add(ofOther);
    // The other scheme was never part of the project, and the complex scheme is the single one
    // accepted here, so its projection alone remains.
    sheet.updateElectricSchemeProjections(true);
    EXPECT_EQ(*sheet.getComponents(), (QList<SheetComponentPtr>{ofComplex}));
}

TEST_F(ProjectionRefresh, aComplexProjectKeepsOnlyTheKindsItCanHold)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    const auto scheme = project->getElectricSchemes()->first();
    // A lambda is used so that each call builds new objects; the ordinary and the complex sheet
    // then share no component.
    const auto allKinds = [&]() {
        return QList<SheetComponentPtr>{schemeProjection(scheme),
                                        std::make_shared<ModelviewProjection>(),
                                        std::make_shared<TechnicalDescriptionSheet>(),
                                        std::make_shared<DescriptionArrowSheet>(),
                                        std::make_shared<DimensionSheet>(),
                                        schemeGroup({scheme}),
                                        std::make_shared<TextSheet>(QStringLiteral("t"), QFont(), QColor(Qt::black)),
                                        std::make_shared<FigureSheet>(),
                                        std::make_shared<ImageSheet>(),
                                        std::make_shared<TableSheet>(),
                                        std::make_shared<GroupSheet>(),
                                        std::make_shared<DimensionSheet2>()};
    };
    const auto kinds = [](Sheet& sheet) {
        QList<int> found;
        for (const auto& c : *sheet.getComponents())
            found.append(c->getType());
        return found;
    };

    OpenSheet ordinary(project.get());
    for (const auto& c : allKinds())
        ordinary.add(c);
    ordinary.removeIncompatibleProjectComponents();
    // The numbers are the component types in the order in which allKinds lists them: 1 is the
    // scheme projection, 2 the model-view projection, and 13, the last, the new dimension. An
    // ordinary project loses none.
    EXPECT_EQ(kinds(ordinary), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}));

    auto complex = std::make_shared<ComplexProject>();
    OpenSheet sheet(complex.get());
    for (const auto& c : allKinds())
        sheet.add(c);
    sheet.removeIncompatibleProjectComponents();
    // Types 2 to 6 are gone: the model-view projection, the technical description, the description
    // arrow, the old dimension and the scheme group. The new dimension, type 13, stays although
    // the old one, type 5, does not.
    EXPECT_EQ(kinds(sheet), (QList<int>{1, 7, 8, 9, 10, 11, 13}));
}

TEST_F(ProjectionRefresh, copiedSchemeProjectionsAreReboundByPosition)
{
    auto source = complextest::switchboard(QStringLiteral("source"), 3);
    auto copy = complextest::switchboard(QStringLiteral("copy"), 3);
    const auto& from = *source->getElectricSchemes();
    const auto& to = *copy->getElectricSchemes();
    const auto outside = complextest::terminalScheme(QStringLiteral("outside"));

    OpenSheet sheet(copy.get());
    auto projection = schemeProjection(from.at(2));
    auto frozen = schemeProjection(from.at(1), true);
    // The group lists its schemes in the reverse order of the project. The result to.at(1),
    // to.at(0) shows that the position in the source project decides, not the position in the
    // group.
    auto group = schemeGroup({from.at(1), from.at(0)});
    auto stray = schemeProjection(outside);
    for (const auto& c : QList<SheetComponentPtr>{projection, frozen, group, stray})
        sheet.add(c);
    // The argument is the project the schemes come from; the target is the sheet's own project. A
    // scheme at index 2 of the source is replaced by the one at index 2 of the copy.
    sheet.updateElectricSchemePointers(source);
    EXPECT_EQ(projection->getElectricScheme(), to.at(2));
    EXPECT_FALSE(projection->isStatic());
    EXPECT_EQ(frozen->getElectricScheme(), from.at(1)) << "a static projection keeps its scheme";
    EXPECT_EQ(*group->getElectricSchemes(), (QList<std::shared_ptr<ElectricScheme>>{to.at(1), to.at(0)}));
    EXPECT_EQ(stray->getElectricScheme(), outside) << "a scheme the source does not hold stays as it was";
}

TEST_F(ProjectionRefresh, reboundAcrossProjectTypesThrowsAndChangesNothing)
{
    auto source = complextest::switchboard(QStringLiteral("source"), 1);
    auto complex = std::make_shared<ComplexProject>();
    complex->setComplexScheme(std::make_shared<ComplexScheme>());
    OpenSheet sheet(complex.get());
    auto projection = schemeProjection(source->getElectricSchemes()->first());
    sheet.add(projection);
    try {
        sheet.updateElectricSchemePointers(source);
        // Reached only when the call returns normally; FAIL then leaves the test, so the checks
        // below do not run on a sheet in an unexpected state.
        FAIL() << "no exception";
    } catch (const BaseException& exception) {
        EXPECT_EQ(exception.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(exception.getType(), 0x06000000);
        // The mask keeps the low 24 bits of the code, below the bits that the type value
        // 0x06000000 occupies.
        EXPECT_EQ(exception.getCode() & 0xFFFFFF, 0);
        EXPECT_EQ(exception.getMessage(), QStringLiteral("Nie można wykonać operacji dla różnych typów projektów"));
    }
    // The exception must come before any re-binding, so the projection still has the scheme it was
    // created with.
    EXPECT_EQ(projection->getElectricScheme(), source->getElectricSchemes()->first());

    // Between complex projects every projection takes the copy's complex scheme; groups stay.
    auto otherComplex = std::make_shared<ComplexProject>();
    otherComplex->setComplexScheme(std::make_shared<ComplexScheme>());
    auto group = schemeGroup({complex->getComplexScheme()});
    sheet.add(group);
    // The projection still shows an ordinary scheme that the other complex project does not hold,
    // and it is re-bound all the same: between complex projects no position is looked up. The
    // group has the same scheme before and after.
    sheet.updateElectricSchemePointers(otherComplex);
    EXPECT_EQ(projection->getElectricScheme(), complex->getComplexScheme());
    EXPECT_EQ(group->getElectricSchemes()->first(), complex->getComplexScheme());
}

// --- one update on a real task ---

/// Runs the task to its end, serving the sheet's rendezvous meanwhile, then delivers what the task
/// queued for its owner; a failure the task hands back is caught into raised. Returns the number of
/// finished signals of the sheet.
int runUpdate(refreshtest::ProjectionRefreshTask& task, Sheet& sheet, std::optional<BaseException>* raised = nullptr,
              const std::function<void()>& afterTurn = {})
{
    // The spy is attached before the task starts, so a signal sent early in the run is counted
    // too.
    QSignalSpy finished(&sheet, &Sheet::signalUpdatingProjectionsFinished);
    task.start();
    QElapsedTimer clock;
    clock.start();
    // Waits at most one millisecond at a time, because the prepare and the finish need this
    // thread; one long wait would leave both threads waiting for each other. The limit of 120000
    // ms keeps a stuck task from hanging the test run.
    while (!task.wait(1) && clock.elapsed() < 120000) {
        // Delivers events to the sheet alone; type 0 stands for every event type. Events for the
        // task are held back until it has ended.
        QCoreApplication::sendPostedEvents(&sheet, 0);
        if (afterTurn)
            afterTurn();
    }
    EXPECT_TRUE(task.isFinished()) << "the task did not end";
    // Serves what was posted to the sheet between the last turn of the loop and the end of the
    // task.
    QCoreApplication::sendPostedEvents(&sheet, 0);
    // An exception that leaves a delivery ends that call early, so the delivery is repeated with a
    // catch of its own in each round. A failure is stored for a caller that passed raised and
    // otherwise fails the test.
    for (int round = 0; round < 8; ++round) {
        try {
            QCoreApplication::sendPostedEvents(&task, 0);
        } catch (const BaseException& exception) {
            if (raised)
                *raised = exception;
            else
                ADD_FAILURE() << "the task failed: " << exception.getMessage().toStdString();
        }
    }
    return finished.count();
}

TEST_F(ProjectionRefresh, theGuardFinishesAndSignalsOnEveryWayOut)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    struct Case
    {
        const char* name;
        bool pending;
        bool fails;
        bool withProject;
    };
    const Case cases[] = {
        {"nothing pending", false, false, true},
        {"a normal update", true, false, true},
        {"an update that stops while computing", true, true, true},
        {"a sheet without project", true, false, false},
    };
    for (const Case& c : cases) {
        auto sheet = std::make_shared<Sheet>(c.withProject ? project.get() : nullptr, 0);
        sheet->setScene(&scene);
        auto dimension = std::make_shared<DimensionSheet2>();
        sheet->addComponent(projectionOf(nullptr, ModelviewProjection::PT_FRONT));
        sheet->addComponent(dimension);
        if (c.pending)
            sheet->refreshModlviewsLater();
        // Attached after the components were added, so the count covers the life of the guard and
        // nothing before it.
        QSignalSpy finished(sheet.get(), &Sheet::signalUpdatingProjectionsFinished);
        try {
            // The guard lives in the try block, so it is destroyed before the handler runs and
            // before the checks below. While it is alive no finished signal may have been sent.
            ProjectionUpdateGuard guard(sheet);
            EXPECT_EQ(guard.isPrepared(), c.pending) << c.name;
            EXPECT_EQ(sheet->isUpdatingProjectionsState(), c.pending) << c.name;
            EXPECT_EQ(finished.count(), 0) << c.name;
            // Leaves the block without calling done(), which is how the guard learns that the
            // computing did not get to its end.
            if (c.fails)
                throw std::runtime_error("stopped");
            guard.done();
        } catch (const std::runtime_error&) {
        }
        // One signal also in the case with nothing pending, where the guard prepared nothing.
        EXPECT_EQ(finished.count(), 1) << c.name;
        EXPECT_FALSE(sheet->isUpdatingProjectionsState()) << c.name;
        // In row order the expected values are false, false, true, true. The mark survives an
        // update that stopped and an update of a sheet without a project, so the refresh can still
        // be made up for.
        EXPECT_EQ(sheet->isModelviewsRefreshPending(), c.fails || (c.pending && !c.withProject)) << c.name;
        // In row order: true, true, true, false. With nothing pending the dimension never left the
        // scene, and after a normal or a stopped update it was put back. Without a project it
        // stays off.
        EXPECT_EQ(dimension->getScene() != nullptr, !c.pending || c.withProject) << c.name;
        sheet->close();
    }
}

TEST_F(ProjectionRefresh, anUpdateWithNothingPendingOnlySignals)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    auto sheet = std::make_shared<Sheet>(project.get(), 0);
    refreshtest::ProjectionRefreshTask task(sheet);
    // The signal arrives although nothing was prepared, so a listener that waits for the end of
    // the update is not left waiting.
    EXPECT_EQ(runUpdate(task, *sheet), 1);
    EXPECT_FALSE(task.prepared);
    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
}

TEST_F(ProjectionRefresh, anExceptionWhileComputingEndsTheUpdateWithOneSignal)
{
    auto project = complextest::switchboard(QStringLiteral("P"), 1);
    auto sheet = std::make_shared<Sheet>(project.get(), 0);
    sheet->setScene(&scene);
    auto dimension = std::make_shared<DimensionSheet2>();
    sheet->addComponent(std::make_shared<ModelviewProjection>());
    sheet->addComponent(dimension);
    sheet->refreshModlviewsLater();

    refreshtest::ProjectionRefreshTask task(sheet);
    // The hook runs on the task ahead of the first projection, which is why the number of computed
    // projections stays 0 while prepared is true.
    task.beforeCompute = [](int) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_CANNOT_BUILD, 0, QStringLiteral("kernel failed"));
    };
    std::optional<BaseException> failure;
    // Created before the run so that it can see the messages written during it. The count is
    // checked only when records are available.
    LogRecords log;
    // Passing failure tells runUpdate that the exception is expected; without it the helper would
    // report a test failure.
    EXPECT_EQ(runUpdate(task, *sheet, &failure), 1) << "exactly one finished signal";
    EXPECT_TRUE(task.prepared);
    EXPECT_EQ(task.computed, 0);
    EXPECT_FALSE(sheet->isUpdatingProjectionsState()) << "the sheet no longer counts as updating";
    EXPECT_TRUE(sheet->isModelviewsRefreshPending()) << "the unfinished refresh is asked for again";
    EXPECT_EQ(dimension->getScene(), &scene) << "the finish put the dimension back";
    ASSERT_TRUE(failure.has_value()) << "the failure still reaches the task's owner";
    EXPECT_EQ(failure->getMessage(), QStringLiteral("kernel failed"));
    if (log.available()) {
        EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("stopped before every projection")), 1);
    }
    sheet->close();
}

TEST_F(ProjectionRefresh, anUpdateComputesOnTheTaskBetweenPhasesOnTheUserInterfaceThread)
{
    auto project = OpenProject::make();
    auto left = boxComposition(QStringLiteral("left"), 0, 40);
    auto right = boxComposition(QStringLiteral("right"), 60, 20);
    project->addComposition(left, false);
    project->addComposition(right, false);
    auto sheet = std::make_shared<Sheet>(project.get(), 0);
    sheet->setScene(&scene);
    // The front view shows both boxes and the isometric view the left one only, so the removal of
    // the right box changes the content of one projection and not of the other.
    auto front = projectionOf(project.get(), ModelviewProjection::PT_FRONT, {left, right});
    auto iso = projectionOf(project.get(), ModelviewProjection::PT_ISOMETRIC, {left});
    auto probe = std::make_shared<ThreadProbe>();
    sheet->addComponent(front);
    sheet->addComponent(iso);
    sheet->addComponent(probe);
    // Kept by value before the refresh, as the old drawing is needed at the end to show that the
    // lines really changed.
    const QVector<QLineF> bothBoxes = front->getLines();
    ASSERT_FALSE(bothBoxes.isEmpty());

    // The right box leaves the project; the projections are refreshed later.
    project->removeComposition(right, false);
    sheet->refreshModlviewsLater();
    ASSERT_TRUE(sheet->needToRefreshProjections());

    refreshtest::ProjectionRefreshTask task(sheet);
    // The hook writes these flags on the task's thread and the test reads them on its own, hence
    // the atomics.
    std::atomic<bool> placeholderShown{false};
    std::atomic<bool> updatingWhileComputing{false};
    task.beforeCompute = [&](int index) {
        // Just before the first projection is computed both must still show their placeholder; at
        // a later index the first one could already be done.
        if (index == 0) {
            placeholderShown = front->isUpdating() && iso->isUpdating();
            updatingWhileComputing = sheet->isUpdatingProjectionsState();
        }
    };
    EXPECT_EQ(runUpdate(task, *sheet), 1);
    EXPECT_TRUE(task.prepared);
    EXPECT_EQ(task.computed, 2);
    // One for the front view and two for the isometric one. The number of computed projections is
    // 2, so progress is not measured in projections.
    EXPECT_EQ(task.progressLength, 3);
    EXPECT_TRUE(placeholderShown) << "prepare puts placeholders in place of the projections";
    EXPECT_TRUE(updatingWhileComputing);
    ASSERT_NE(task.computeThread.load(), nullptr);
    EXPECT_NE(task.computeThread.load(), QThread::currentThread()) << "the drawings are computed on the task";
    // The probe is an ordinary dimension of the sheet: it leaves the scene in the prepare and
    // returns in the finish, so its two recorded threads tell where these phases ran.
    EXPECT_EQ(probe->removedOn.load(), QThread::currentThread()) << "prepare runs on the user-interface thread";
    EXPECT_EQ(probe->addedOn.load(), QThread::currentThread()) << "finish runs on the user-interface thread";
    EXPECT_EQ(probe->getScene(), &scene);

    EXPECT_FALSE(sheet->isUpdatingProjectionsState());
    EXPECT_FALSE(sheet->isModelviewsRefreshPending());
    EXPECT_FALSE(sheet->isCheckDimensionLengths());
    for (const auto& projection : {front, iso}) {
        EXPECT_FALSE(projection->isUpdating());
        ASSERT_NE(projection->getProjectionItem(), nullptr);
        EXPECT_EQ(projection->getProjectionItem()->scene(), &scene);
    }
    EXPECT_EQ(front->getCompositionPaths().size(), 1) << "the removed box's path is dropped";
    // A projection made after the removal serves as the reference. It belongs to no sheet, so its
    // graphics item is built by hand before its lines are read.
    const auto alone = projectionOf(project.get(), ModelviewProjection::PT_FRONT, {left});
    alone->createGraphicItem();
    EXPECT_EQ(front->getLines(), alone->getLines()) << "the drawing shows the project as it is now";
    EXPECT_NE(front->getLines(), bothBoxes);
    sheet->close();
}

/// A sheet that records the threads its dimension pass computes primitive tables on.
class TableThreadSheet : public Sheet
{
public:
    explicit TableThreadSheet(Project* project) : Sheet(project, 0) {}
    QList<QThread*> threads() const
    {
        // Returns a copy made under the lock, since the task may append to the list while the test
        // asks for it.
        QMutexLocker lock(&mutex);
        return computedOn;
    }

protected:
    void computePrimitiveTables(const PrimitiveSource& source, QHash<int, CompositionPoint>* points,
                                QHash<int, int>* aliases, QHash<int, CompositionArc>* arcs,
                                QHash<int, CompositionEdge>* edges) override
    {
        {
            // The lock covers the append alone and is released before the base class computes, so
            // a reader does not wait for a whole table.
            QMutexLocker lock(&mutex);
            computedOn.append(QThread::currentThread());
        }
        Sheet::computePrimitiveTables(source, points, aliases, arcs, edges);
    }

private:
    // Mutable because threads() is const and still has to lock it.
    mutable QMutex mutex;
    QList<QThread*> computedOn;
};

/// A board of three boxes on a sheet: a front and an isometric projection of all of them and an old
/// dimension between two vertices of each of the first two, on the front projection. The third box
/// leaves the project afterwards: the sheet is marked for a refresh.
struct RefreshBoard
{
    /// With dimensions old dimensions, each on one of the first two boxes in turn.
    explicit RefreshBoard(const std::shared_ptr<OpenProject>& owner, QGraphicsScene* scene, int dimensions = 2)
        : project(owner), sheet(std::make_shared<TableThreadSheet>(owner.get()))
    {
        // The scene is set before the components are added, as addComponent is the step that puts
        // them on it.
        sheet->setScene(scene);
        const QList<CompositionPtr> boxes = project->getCompositions(false);
        front = projectionOf(project.get(), ModelviewProjection::PT_FRONT, boxes);
        iso = projectionOf(project.get(), ModelviewProjection::PT_ISOMETRIC, boxes);
        sheet->addComponent(front);
        sheet->addComponent(iso);
        for (int d = 0; d < dimensions; ++d) {
            // Dimensions alternate between box 0 and box 1: 150 of them give 75 on each. The third
            // box is never measured, so its removal takes no dimension's primitives away.
            const int i = d % 2;
            QHash<int, CompositionPoint> points;
            QHash<int, int> aliases;
            QHash<int, CompositionArc> arcs;
            QHash<int, CompositionEdge> edges;
            boxes.at(i)->calculateCompositionPointsAndArcs(&points, &aliases, &arcs, &edges);
            QList<int> numbers = points.keys();
            // The keys of a hash come in no defined order. Sorting them makes the two lowest
            // numbers the chosen vertices, so two boards built on the same project measure the
            // same points and their stored bytes can be compared.
            std::sort(numbers.begin(), numbers.end());
            const CompositionPath path = boxes.at(i)->buildInternalPath();
            auto a = std::make_shared<CompositionPoint>(points.value(numbers.at(0)));
            auto b = std::make_shared<CompositionPoint>(points.value(numbers.at(1)));
            // The points were calculated from the box alone; the path says which composition of
            // the project they belong to, and the refresh needs it to find the box again.
            a->setPath(path);
            b->setPath(path);
            auto dimension = std::make_shared<DimensionSheet>();
            dimension->setModelviewProjection(front);
            dimension->setFirstPrimitive(a);
            dimension->setSecondPrimitive(b);
            sheet->addComponent(dimension);
        }
        // Marked last, when the projections and old dimensions are in place, so a board leaves its
        // constructor ready for a prepare.
        sheet->refreshModlviewsLater();
    }

    std::shared_ptr<OpenProject> project;
    std::shared_ptr<TableThreadSheet> sheet;
    std::shared_ptr<ModelviewProjection> front;
    std::shared_ptr<ModelviewProjection> iso;
};

std::shared_ptr<OpenProject> threeBoxes()
{
    auto project = OpenProject::make();
    // The boxes span 0 to 20, 40 to 65 and 80 to 110 along x. They do not touch, and their
    // different widths make a mix-up of two boxes visible in the lines.
    for (int i = 0; i < 3; ++i)
        project->addComposition(boxComposition(QStringLiteral("box %1").arg(i), i * 40.0, 20.0 + i * 5.0), false);
    return project;
}

/// Every component's stored bytes, in component order, with its kind.
QList<QPair<int, QByteArray>> storedComponents(Sheet& sheet)
{
    QList<QPair<int, QByteArray>> found;
    for (const SheetComponentPtr& component : *sheet.getComponents())
        found.append(qMakePair(int(component->getType()), written(*component)));
    return found;
}

/// Checks that the sheet's components are of the kinds, and store the bytes, of the other sheet's, in
/// the same order; the number of new-kind dimensions among them.
int storedAsIn(Sheet& actual, Sheet& expected)
{
    const auto want = storedComponents(expected);
    const auto stored = storedComponents(actual);
    EXPECT_EQ(stored.size(), want.size());
    int converted = 0;
    // The loop is bounded by both sizes because a failed size check does not end the function. The
    // comparison adds 1 for each component that is now a dimension of the new kind, so the sum
    // tells how many old ones were converted.
    for (int i = 0; i < stored.size() && i < want.size(); ++i) {
        EXPECT_EQ(stored.at(i).first, want.at(i).first) << "component " << i;
        EXPECT_EQ(stored.at(i).second, want.at(i).second) << "stored bytes of component " << i;
        converted += stored.at(i).first == SheetComponent::SCT_DIMENSION_SHEET2_TYPE;
    }
    return converted;
}

/// The refresh as one call after another on this thread; false when nothing was pending.
bool refreshOnThisThread(Sheet& sheet, QGraphicsScene* scene)
{
    sheet.updateElectricSchemeProjections(true);
    // The early return skips the finish, which belongs to a prepare that did something.
    if (!sheet.prepareToUpdateModelviewProjections(false))
        return false;
    for (const auto& projection : sheet.getModelviewProjections()) {
        // The old graphics data is cleared first, then the drawing is made and put on the scene.
        // The finish follows after the loop, when every projection has its new drawing and the
        // dimensions can be attached to it.
        projection->clearGraphicsData();
        projection->createGraphicItem();
        projection->addToScene(scene);
    }
    sheet.finishUpdatingModelviewProjections();
    return true;
}

TEST_F(ProjectionRefresh, anUpdateOnATaskEndsAsTheSynchronousRefreshAndLeavesTheSheetsThreadOnlyLookUps)
{
    auto project = threeBoxes();
    RefreshBoard synchronous(project, &scene);
    QGraphicsScene otherScene;
    // Both boards use one project but have a scene each, so their items do not mix. They are built
    // before the third box is removed, so both start with three paths and both have to drop one.
    RefreshBoard onTask(project, &otherScene);
    project->removeComposition(project->getCompositions(false).at(2), false);

    ASSERT_TRUE(refreshOnThisThread(*synchronous.sheet, &scene));

    refreshtest::ProjectionRefreshTask task(onTask.sheet);
    EXPECT_EQ(runUpdate(task, *onTask.sheet), 1);
    EXPECT_EQ(task.computed, 2);

    EXPECT_EQ(onTask.front->getCompositionPaths(), synchronous.front->getCompositionPaths());
    EXPECT_EQ(onTask.front->getCompositionPaths().size(), 2) << "the removed box's path is dropped";
    EXPECT_EQ(onTask.front->getLines(), synchronous.front->getLines());
    EXPECT_EQ(onTask.iso->getLines(), synchronous.iso->getLines());
    // The bytes of each component are compared with those of the synchronous sheet, and the
    // returned 2 says that both old dimensions became the new kind.
    EXPECT_EQ(storedAsIn(*onTask.sheet, *synchronous.sheet), 2) << "both old dimensions were re-attached";

    // There is one entry per call of the table computation. Two boxes are measured, so two are
    // expected, and none may carry the thread of this test, which is also the sheet's.
    const QList<QThread*> tables = onTask.sheet->threads();
    EXPECT_EQ(tables.size(), 2) << "one table per measured composition";
    for (QThread* thread : tables)
        EXPECT_NE(thread, QThread::currentThread()) << "the tables are computed on the task";
    // The synchronous refresh computes the same number of tables, so moving the work to the task
    // neither repeats nor skips one.
    EXPECT_EQ(synchronous.sheet->threads().size(), 2);
    synchronous.sheet->close();
    onTask.sheet->close();
}

TEST_F(ProjectionRefresh, manyReattachedDimensionsEnterTheSceneOverSeveralTurnsAndEndAsTheSynchronousRefresh)
{
    // Large enough that the dimensions do not all enter the scene in one turn of the sheet's
    // thread; with a handful the partial states below might not appear.
    constexpr int dimensions = 150;
    auto project = threeBoxes();
    RefreshBoard synchronous(project, &scene, dimensions);
    QGraphicsScene otherScene;
    RefreshBoard onTask(project, &otherScene, dimensions);

    ASSERT_TRUE(refreshOnThisThread(*synchronous.sheet, &scene));

    const auto shownDimensions = [](Sheet& sheet, QGraphicsScene& in) {
        int shown = 0;
        // A dimension counts when it is of the new kind, has an item, and that item is on the
        // given scene. Dimensions still waiting fail one of these conditions and are left out.
        for (const SheetComponentPtr& component : *sheet.getComponents())
            if (component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE) && component->getGraphicsItem() &&
                component->getGraphicsItem()->scene() == &in)
                ++shown;
        return shown;
    };
    EXPECT_EQ(shownDimensions(*synchronous.sheet, scene), dimensions);

    // Between the turns of the sheet's thread some of the dimensions are in, the rest still wait,
    // and the sheet still says it is updating.
    refreshtest::ProjectionRefreshTask task(onTask.sheet);
    int partial = 0;
    bool updatingMeanwhile = true;
    EXPECT_EQ(runUpdate(task, *onTask.sheet, nullptr,
                        [&]() {
                            const int shown = shownDimensions(*onTask.sheet, otherScene);
                            // Turns with no dimension shown or with all 150 shown say nothing
                            // about slicing, so only the states in between are counted, and the
                            // updating state is checked exactly there.
                            if (shown > 0 && shown < dimensions) {
                                ++partial;
                                updatingMeanwhile = updatingMeanwhile && onTask.sheet->isUpdatingProjectionsState();
                            }
                        }),
              1);
    // Two partial states are the least that shows more than a single cut; the exact number of
    // slices is left open.
    EXPECT_GE(partial, 2) << "the dimensions entered the scene in slices";
    EXPECT_TRUE(updatingMeanwhile);
    EXPECT_FALSE(onTask.sheet->isUpdatingProjectionsState());
    EXPECT_EQ(shownDimensions(*onTask.sheet, otherScene), dimensions);

    EXPECT_EQ(storedAsIn(*onTask.sheet, *synchronous.sheet), dimensions);
    // Each dimension stands where the synchronous refresh put it, with its depth.
    const QList<SheetComponentPtr> mine = *onTask.sheet->getComponents();
    const QList<SheetComponentPtr> theirs = *synchronous.sheet->getComponents();
    for (int i = 0; i < mine.size(); ++i) {
        // The projections are skipped; for the dimensions the same index is used in both lists,
        // which relies on the equal order checked just above.
        if (!mine.at(i)->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE))
            continue;
        EXPECT_EQ(mine.at(i)->getGraphicsItem()->zValue(), theirs.at(i)->getGraphicsItem()->zValue()) << i;
        EXPECT_EQ(mine.at(i)->getGraphicsItem()->sceneBoundingRect(),
                  theirs.at(i)->getGraphicsItem()->sceneBoundingRect())
            << i;
    }
    synchronous.sheet->close();
    onTask.sheet->close();
}

TEST_F(ProjectionRefresh, closingTheSheetOrDroppingTheProjectWhileComputingLosesNothing)
{
    struct Case
    {
        const char* name;
        bool closeSheet;
        bool dropProject;
    };
    const Case cases[] = {
        {"the sheet designer closes", true, false},
        {"the project closes", false, true},
        {"both close", true, true},
    };
    for (const Case& c : cases) {
        auto project = threeBoxes();
        QGraphicsScene own;
        RefreshBoard board(project, &own);
        std::shared_ptr<TableThreadSheet> sheet = board.sheet;
        // Taken before the update, since no composition is removed in this test and the paths must
        // come out unchanged.
        const QList<CompositionPath> paths = board.front->getCompositionPaths();
        std::weak_ptr<OpenProject> watched = project;
        // The board gives up its share, so the local pointer is the test's last one and resetting
        // it really lets go of the project. The weak pointer watches the project without keeping
        // it alive.
        board.project.reset();

        refreshtest::ProjectionRefreshTask task(sheet);
        task.beforeCompute = [&](int index) {
            // The closing happens once, before the first projection is computed, when the prepare
            // is over and the whole computing still lies ahead.
            if (index != 0)
                return;
            // What the user-interface thread does while the drawings are computed.
            ProjectionUpdateGuard::runOnSheetThread(sheet.get(), [&]() {
                if (c.closeSheet)
                    sheet->close();
                if (c.dropProject)
                    project.reset();
            });
        };
        // Both projections are still computed and one signal is sent, even though the sheet was
        // closed or the project released before the first drawing.
        EXPECT_EQ(runUpdate(task, *sheet), 1) << c.name;
        EXPECT_EQ(task.computed, 2) << c.name;
        EXPECT_FALSE(sheet->isUpdatingProjectionsState()) << c.name;
        EXPECT_FALSE(sheet->isModelviewsRefreshPending()) << c.name;
        // Where the project was dropped it must be gone by now, so the update may hold it until
        // its finish but not longer. In the case that closes just the sheet the local pointer
        // still keeps it.
        EXPECT_EQ(watched.expired(), c.dropProject) << c.name << ": the project lived until the finish was over";
        const QList<SheetComponentPtr> components = *sheet->getComponents();
        // Two projections and two dimensions: closing the sheet during the update does not empty
        // its component list.
        ASSERT_EQ(components.size(), 4) << c.name;
        int dimensions = 0;
        for (const SheetComponentPtr& component : components)
            dimensions += component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE);
        EXPECT_EQ(dimensions, 2) << c.name << ": the dimensions were re-attached, not dropped";
        EXPECT_EQ(board.front->getCompositionPaths(), paths) << c.name;
        EXPECT_FALSE(board.front->getLines().isEmpty()) << c.name;
        sheet->close();
    }
}

} // namespace
