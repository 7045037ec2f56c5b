// The exchange carried out on a real switchboard scene: a variant of the same identity changes the
// composition in place, another identity is loaded on the loader threads and replaces the composition
// keeping its place, parent, cut-out, symbol and electric group; the update to the latest versions;
// the records kept for technical descriptions; every change one undoable step.

#include "gui/frames/management/exchangecompositions.h"

#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/tests/breakerlibrarysupport.h"
#include "support/commandtestsupport.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>

#include <memory>

namespace {

using breakertest::BreakerLibrary;
using breakertest::BreakerScene;
using ActionPack = ExchangeCompositions::ActionPack;

const QString CURRENT = QString::fromLatin1(BreakerLibrary::CURRENT);
const QString CHARACTERISTIC = QString::fromLatin1(BreakerLibrary::CHARACTERISTIC);

/// Opens the protected steps of the exchange to the tests.
class ExecutionProbe : public ExchangeCompositions
{
public:
    using ExchangeCompositions::exchange;
    using ExchangeCompositions::ExchangeCompositions;
    using ExchangeCompositions::isAlreadyHaveCompositionData;
    using ExchangeCompositions::saveExchangeInfoForTechnicalDescriptions;
};

double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

QString valueOf(const CompositionPtr& composition, const QString& key)
{
    const auto p = composition ? composition->findParameter(key, false) : nullptr;
    return p ? p->getShortContainDesc() : QString();
}

/// The scene position of the centre of the element's symbol.
QPointF symbolCentre(const std::shared_ptr<ElectricElement>& element)
{
    return element->mapToScene(element->getElectricSymbol()->boundingRect().center());
}

/// The breaker scene with B (10 A, with the plate's cut-out, symbol turned by 90 degrees, its
/// "Characteristic" chosen as "C"), a second 10 A breaker, a technical description of B, and the
/// exchange over a real command manager, history and loading manager.
class ExchangeExecution : public ::testing::Test
{
protected:
    void SetUp() override
    {
        library = std::make_unique<BreakerLibrary>();
        ASSERT_TRUE(library->ready());
        manager.setHistoryManager(&history);
        scene = std::make_unique<BreakerScene>(&manager);
        history.createProjectHistory(scene->project);
        manager.addActiveDesigner(scene->designer3D);
        manager.addActiveDesigner(scene->schemeDesigner);

        b = library->compose(0);
        other = library->compose(0);
        ASSERT_TRUE(b && other);
        b->addOrUpdateParameter(BreakerLibrary::characteristic(QStringLiteral("C")));
        scene->addBreaker(b, 20.0, 10.0, true);
        scene->addBreaker(other, 80.0, 10.0);
        scene->plate->cutHoles();
        ASSERT_TRUE(scene->element(b));
        ASSERT_TRUE(scene->element(other));
        scene->element(b)->rotate(90.0f);
        scene->element(other)->translate(Vec2f(40.0f, 0.0f), false);

        sheet = std::make_shared<Sheet>(0);
        description = std::make_shared<TechnicalDescriptionSheet>();
        auto item = std::make_shared<DescriptionItem>();
        item->paths = {b->buildInternalPath()};
        description->getItems()->append(item);
        sheet->addComponent(description);
        scene->project->addSheet(sheet);

        loading = std::make_unique<CompositionLoadingManager>(library->manager.get(), nullptr);
        exchange =
            std::make_unique<ExecutionProbe>(loading.get(), library->manager.get(), &menu, &manager, &scene->tabs);
        // The offer of the selection names the designer the exchange works in.
        exchange->isExchange(scene->designer3D, b);
        ASSERT_EQ(exchange->getCurrentDesigner(), scene->designer3D);
        scene->project->selector()->unselectAll();
    }

    void TearDown() override
    {
        cmdtest::waitDrained(manager);
        exchange.reset();
        loading.reset();
        scene.reset();
    }

    /// Triggers an exchange-menu action carrying the pack, as a click on it does.
    void choose(const ActionPack& pack)
    {
        auto* action = new QAction(QStringLiteral("choice"), &menu);
        action->setData(QVariant::fromValue(pack));
        menu.addAction(action);
        action->trigger();
    }

    ActionPack pack(int entry, const QList<CompositionPtr>& compositions, float amps)
    {
        ActionPack p;
        for (int i = 0; i < compositions.size(); ++i)
            p.compositionDatas.append(library->entry(entry));
        p.compositions = compositions;
        p.parameter = BreakerLibrary::current(amps);
        return p;
    }

    CommandsHistory* projectHistory() { return history.getProjectHistory(scene->project); }
    int steps() { return projectHistory()->getCurrentIndex(); }
    QString lastStepName() { return projectHistory()->undoName(); }

    cmdtest::Snapshot shot() { return cmdtest::snapshotWithoutSelection(*scene->project); }

    /// Undo gives back before, redo after, both as stored project bytes.
    void expectUndoRedo(const cmdtest::Snapshot& before, const cmdtest::Snapshot& after)
    {
        ASSERT_TRUE(projectHistory()->isUndo());
        projectHistory()->undo();
        ASSERT_TRUE(cmdtest::waitDrained(manager));
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot())) << "after undo";
        projectHistory()->redo();
        ASSERT_TRUE(cmdtest::waitDrained(manager));
        EXPECT_TRUE(cmdtest::sameSnapshot(after, shot())) << "after redo";
    }

    /// The composition that took the place of old in the plate (the plate's child that is not one of
    /// the known ones).
    CompositionPtr replacementIn(const QList<CompositionPtr>& known) const
    {
        for (const CompositionPtr& child : scene->plate->getCompositions(false))
            if (!known.contains(child))
                return child;
        return nullptr;
    }

    std::unique_ptr<BreakerLibrary> library;
    CommandManager manager;
    HistoryManager history{&manager};
    std::unique_ptr<BreakerScene> scene;
    std::unique_ptr<CompositionLoadingManager> loading;
    QMenu menu;
    std::unique_ptr<ExecutionProbe> exchange;
    CompositionPtr b;
    CompositionPtr other;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<TechnicalDescriptionSheet> description;
};

TEST_F(ExchangeExecution, theCheckedCurrentValueStaysCheckedAndNothingRuns)
{
    const cmdtest::Snapshot before = shot();
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
    auto* current = new QAction(QStringLiteral("10 A"), &menu);
    current->setCheckable(true);
    current->setChecked(true);
    current->setData(QVariant::fromValue(pack(2, {b}, 25.0f)));
    menu.addAction(current);
    current->trigger(); // the click unchecks it first
    EXPECT_TRUE(current->isChecked());
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
    EXPECT_EQ(finished.size(), 0);
}

TEST_F(ExchangeExecution, aVariantOfTheSameIdentityChangesTheCompositionInPlaceAsOneStep)
{
    const std::shared_ptr<Model> model = b->getModels().first();
    const double volumeBefore = volumeOf(model->getCurrentTopoShape());
    const cmdtest::Snapshot before = shot();
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);

    choose(pack(1, {b}, 16.0f));
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    const cmdtest::Snapshot after = shot();

    EXPECT_EQ(finished.size(), 1) << "an exchange done wholly in place also ends";
    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(lastStepName(), QStringLiteral("Edit properties"));
    EXPECT_TRUE(scene->plate->getCompositions(false).contains(b)) << "the same composition, not a new one";
    EXPECT_EQ(valueOf(b, CURRENT), BreakerLibrary::current(16.0f)->getShortContainDesc());
    EXPECT_EQ(valueOf(b, CHARACTERISTIC), QStringLiteral("C")) << "the other exchange parameter is kept";
    EXPECT_EQ(b->getParentCompositionDataIndex(), 1);
    ASSERT_FALSE(b->getModels().isEmpty());
    EXPECT_EQ(b->getModels().first(), model) << "the shape is not touched";
    EXPECT_NEAR(volumeOf(model->getCurrentTopoShape()), volumeBefore, 1e-6);
    EXPECT_TRUE(exchange->isAlreadyHaveCompositionData(library->entry(1)));

    // The description remembers B's parameters from before the change.
    const auto* recorded = description->getRecordedParameters();
    ASSERT_TRUE(recorded->contains(b->buildInternalPath()));
    EXPECT_EQ(Parameter::findParameter(CURRENT, recorded->value(b->buildInternalPath()))->getShortContainDesc(),
              BreakerLibrary::current(10.0f)->getShortContainDesc());

    expectUndoRedo(before, after);

    // A second change before the next projection update keeps the record of the first.
    choose(pack(0, {b}, 10.0f));
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    EXPECT_EQ(valueOf(b, CURRENT), BreakerLibrary::current(10.0f)->getShortContainDesc());
    EXPECT_EQ(Parameter::findParameter(CURRENT, recorded->value(b->buildInternalPath()))->getShortContainDesc(),
              BreakerLibrary::current(10.0f)->getShortContainDesc());
    EXPECT_NE(Parameter::findParameter(CURRENT, recorded->value(b->buildInternalPath())),
              Parameter::findParameter(CURRENT, b->getParameters(false)))
        << "the record holds copies";
}

TEST_F(ExchangeExecution, anInheritedValueChangesTheInnerCompositionInPlaceAndLeavesTheCachedValueAlone)
{
    // A module that takes its "Current" from the B breaker it holds.
    auto module = std::make_shared<Composition>();
    module->setCompositionName(QStringLiteral("module"));
    auto inheritedCurrent = BreakerLibrary::current(10.0f);
    inheritedCurrent->setInheritedFromOther(true);
    module->addOrUpdateParameter(inheritedCurrent);
    cmd::AddObject3D(QList<Object3DPtr>{module}, scene->designer3D, nullptr, false, true, scene->tab, false)
        .executeNow();
    const CompositionPtr inner = library->compose(0);
    ASSERT_TRUE(inner);
    cmd::AddObject3D(module, inner, scene->designer3D, true, scene->tab).executeNow();
    ASSERT_EQ(module->getCompositions(false), QList<CompositionPtr>{inner});

    // The value offered for 16 A: one object, shared by the variant cache and every menu action
    // that offers it.
    const std::shared_ptr<Parameter> cached = BreakerLibrary::current(16.0f);

    const cmdtest::Snapshot before = shot();
    ActionPack chosen;
    chosen.compositionDatas = {library->entry(1)};
    chosen.compositions = {module};
    chosen.parameter = cached;
    choose(chosen);
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    const cmdtest::Snapshot after = shot();

    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(lastStepName(), QStringLiteral("Edit properties"));
    EXPECT_EQ(module->getCompositions(false), QList<CompositionPtr>{inner}) << "changed in place, nothing loaded";
    EXPECT_EQ(valueOf(inner, CURRENT), BreakerLibrary::current(16.0f)->getShortContainDesc());
    EXPECT_EQ(inner->getParentCompositionDataIndex(), 1);
    const std::shared_ptr<Parameter> taken = module->findParameter(CURRENT, false);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->getShortContainDesc(), BreakerLibrary::current(16.0f)->getShortContainDesc());
    EXPECT_TRUE(taken->isInheritedFromOther()) << "the module still takes its value from the breaker";

    // The module holds a copy of its own; the value shared with the cache is not marked, so the next
    // offer does not present it as taken from another entry.
    EXPECT_NE(taken, cached);
    EXPECT_FALSE(cached->isInheritedFromOther());

    expectUndoRedo(before, after);
}

TEST_F(ExchangeExecution, anotherIdentityReplacesTheCompositionKeepingPlaceCutOutAndSymbol)
{
    // B passes through the plate's cut-out: the cut takes the plate's thickness (and a millimetre
    // under it) out of B and leaves the rest, so B's centre can be measured.
    const double cutAway = BreakerLibrary::WIDTH * BreakerLibrary::HEIGHT * 3.0;
    const double whole = BreakerLibrary::WIDTH * BreakerLibrary::HEIGHT * BreakerLibrary::DEPTH;
    ASSERT_TRUE(b->containsModifiedShape());
    ASSERT_NEAR(volumeOf(b->getModels().first()->getCurrentTopoShape()), whole - cutAway, 1e-3);
    const gp_Pnt centre = b->getCenterOfGravity(true);
    const gp_XYZ place = b->getPlacement().getTransformation().TranslationPart();
    const CompositionPath path = b->buildInternalPath();
    const QPointF symbol = symbolCentre(scene->element(b));
    const float angle = scene->element(b)->getPlacement().getRotationAngle();
    const cmdtest::Snapshot before = shot();
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);

    choose(pack(2, {b}, 25.0f));
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor is given back";
    const cmdtest::Snapshot after = shot();

    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(lastStepName(), QStringLiteral("Edit properties"));
    const CompositionPtr fresh = replacementIn({other});
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(scene->plate->getCompositions(false).contains(b));
    EXPECT_EQ(fresh->getParentComposition(), scene->plate);
    EXPECT_TRUE(fresh->getCUID() == library->entry(2)->getCUID());
    // The new breaker is 10 mm deeper: keeping the centre puts it 5 mm lower than B's placement would.
    EXPECT_LT(fresh->getCenterOfGravity(true).Distance(centre), 1e-6);
    const gp_XYZ lower = place - gp_XYZ(0.0, 0.0, (BreakerLibrary::DEPTH_25 - BreakerLibrary::DEPTH) / 2);
    EXPECT_LT((fresh->getPlacement().getTransformation().TranslationPart() - lower).Modulus(), 1e-6);
    EXPECT_EQ(valueOf(fresh, CURRENT), BreakerLibrary::current(25.0f)->getShortContainDesc());
    EXPECT_EQ(valueOf(fresh, CHARACTERISTIC), QStringLiteral("C")) << "the value chosen earlier is kept";

    // The plate's cut-out is cut again with the new breaker in place: the new breaker in the cut-out is
    // cut as B was, and the plate equals the plate box cut by the new breaker's box.
    EXPECT_TRUE(b->containsModifiedShape());
    EXPECT_TRUE(fresh->containsModifiedShape());
    const TopoDS_Shape expected =
        BRepAlgoAPI_Cut(breakertest::plateBox(), BRepPrimAPI_MakeBox(gp_Pnt(20.0, 10.0, 0.0), 18.0, 85.0, 70.0))
            .Shape();
    // The plate stands at the origin of the project: its own shape is in project space.
    const TopoDS_Shape plateNow = scene->plate->getModels().first()->getCurrentTopoShape();
    EXPECT_NEAR(volumeOf(plateNow), volumeOf(expected), 1e-3);
    EXPECT_NEAR(volumeOf(BRepAlgoAPI_Common(plateNow, expected).Shape()), volumeOf(expected), 1e-3);

    // The symbol keeps its centre and its quarter turn.
    const auto element = scene->element(fresh);
    ASSERT_TRUE(element);
    EXPECT_FLOAT_EQ(element->getPlacement().getRotationAngle(), angle);
    EXPECT_NEAR(symbolCentre(element).x(), symbol.x(), 1e-3);
    EXPECT_NEAR(symbolCentre(element).y(), symbol.y(), 1e-3);
    EXPECT_FALSE(scene->element(b));

    // The description now points from B to the new breaker; the new one is selected.
    ASSERT_EQ(description->getExchangedFromPaths()->size(), 1);
    EXPECT_TRUE(description->getExchangedFromPaths()->first() == path);
    EXPECT_TRUE(description->getExchangedToPaths()->first() == fresh->buildInternalPath());
    EXPECT_TRUE(scene->project->selector()->getSelectedObjects3D().contains(fresh));

    expectUndoRedo(before, after);
}

TEST_F(ExchangeExecution, aCompositionWithNothingToMeasureIsReplacedAtItsPlacement)
{
    // B's only model is hidden, so B has no box and no centre: the new breaker takes B's placement
    // instead of being moved towards the origin.
    b->getModels().first()->hide();
    ASSERT_TRUE(b->getBoundingBox(true, true).IsVoid());
    const gp_XYZ place = b->getPlacement().getTransformation().TranslationPart();
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);

    choose(pack(2, {b}, 25.0f));
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(cmdtest::waitDrained(manager));

    const CompositionPtr fresh = replacementIn({other});
    ASSERT_TRUE(fresh);
    EXPECT_LT((fresh->getPlacement().getTransformation().TranslationPart() - place).Modulus(), 1e-6);
    EXPECT_TRUE(fresh->containsModifiedShape()) << "the plate's cut-out cuts the new breaker";
}

TEST_F(ExchangeExecution, aPartOfAnElectricGroupAsksFirstAndAWholeGroupIsFormedAgain)
{
    const auto group = std::make_shared<cmd::GroupElectricalElements>(
        QList<std::shared_ptr<ElectricElement>>{scene->element(b), scene->element(other)}, scene->schemeDesigner);
    ASSERT_EQ(group->executeNow(), cmd::EXECUTED);
    const auto formed = scene->scheme->findElectricGroup(scene->element(b));
    ASSERT_TRUE(formed);
    formed->rotate(90.0f);
    const float groupAngle = formed->getPlacement().getRotationAngle();
    const QPointF groupCentre = symbolCentre(formed);

    // B alone: the question; No changes nothing and still ends the exchange.
    {
        const cmdtest::Snapshot before = shot();
        QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
        QSignalSpy refresh(exchange.get(), &ExchangeCompositions::signalRefreshProjectTree);
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        choose(pack(2, {b}, 25.0f));
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Parameter value change"));
        EXPECT_EQ(answerer.seen.first().text,
                  QStringLiteral("This action may remove an item from electric group.\nDo you want to continue?"));
        EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Yes);
        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(refresh.size(), 1);
        ASSERT_TRUE(cmdtest::waitDrained(manager));
        EXPECT_EQ(steps(), 0);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
    }

    // Both members: no question; the group comes back from the new elements where it stood.
    const cmdtest::Snapshot before = shot();
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    choose(pack(2, {b, other}, 25.0f));
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    EXPECT_TRUE(answerer.seen.isEmpty());
    const cmdtest::Snapshot after = shot();
    ASSERT_EQ(steps(), 1);

    const QList<CompositionPtr> fresh = scene->plate->getCompositions(false);
    ASSERT_EQ(fresh.size(), 2);
    const auto first = scene->element(fresh.at(0));
    const auto second = scene->element(fresh.at(1));
    ASSERT_TRUE(first && second);
    const auto regrouped = scene->scheme->findElectricGroup(first);
    ASSERT_TRUE(regrouped);
    EXPECT_EQ(scene->scheme->findElectricGroup(second), regrouped);
    EXPECT_EQ(regrouped->getElementsCount(), 2);
    EXPECT_NEAR(regrouped->getPlacement().getRotationAngle(), groupAngle, 1e-4);
    EXPECT_NEAR(symbolCentre(regrouped).x(), groupCentre.x(), 1e-3);
    EXPECT_NEAR(symbolCentre(regrouped).y(), groupCentre.y(), 1e-3);

    expectUndoRedo(before, after);
}

TEST_F(ExchangeExecution, anUpdateToTheLatestVersionsIsOneStep)
{
    const cmdtest::Snapshot before = shot();
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
    exchange->updateToLatestVersion(scene->designer3D, {b, other});
    ASSERT_TRUE(finished.wait(30000));
    ASSERT_TRUE(cmdtest::waitDrained(manager));
    const cmdtest::Snapshot after = shot();

    ASSERT_EQ(steps(), 1);
    EXPECT_EQ(lastStepName(), QStringLiteral("Update to latest versions"));
    const QList<CompositionPtr> children = scene->plate->getCompositions(false);
    ASSERT_EQ(children.size(), 2);
    for (const CompositionPtr& child : children) {
        EXPECT_NE(child, b);
        EXPECT_NE(child, other);
        EXPECT_EQ(child->getCUID().getCompositionVersion(), 2u);
        EXPECT_TRUE(child->getCUID() == b->getCUID());
    }
    // With no exchanged key every earlier choice stays, "Current" too.
    EXPECT_EQ(valueOf(children.first(), CHARACTERISTIC), QStringLiteral("C"));
    EXPECT_EQ(valueOf(children.first(), CURRENT), BreakerLibrary::current(10.0f)->getShortContainDesc());

    expectUndoRedo(before, after);
}

TEST_F(ExchangeExecution, decliningThePublishedProjectQuestionRecordsNothing)
{
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
    const CompositionPath path = b->buildInternalPath();

    struct Case
    {
        const char* name;
        int entry;
        float amps;
        bool loads;
    };
    for (const Case& c : {Case{"in place", 1, 16.0f, false}, Case{"replacement", 2, 25.0f, true}}) {
        SCOPED_TRACE(c.name);
        const cmdtest::Snapshot before = shot();
        QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        choose(pack(c.entry, {b}, c.amps));
        if (c.loads) {
            ASSERT_TRUE(finished.wait(30000));
        }
        ASSERT_TRUE(cmdtest::waitDrained(manager));
        EXPECT_EQ(finished.size(), 1);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Project is published"));

        EXPECT_EQ(steps(), 0);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        EXPECT_TRUE(scene->plate->getCompositions(false).contains(b));
        EXPECT_EQ(valueOf(b, CURRENT), BreakerLibrary::current(10.0f)->getShortContainDesc());
        EXPECT_TRUE(description->getRecordedParameters()->isEmpty());
        EXPECT_TRUE(description->getExchangedFromPaths()->isEmpty());
        EXPECT_TRUE(description->getExchangedToPaths()->isEmpty());
        if (!c.loads) {
            EXPECT_FALSE(exchange->isAlreadyHaveCompositionData(library->entry(1)));
        }
        // Nothing taken back out of the project stays selected.
        for (const auto& object : scene->project->selector()->getSelectedObjects3D())
            EXPECT_TRUE(object == b || object == other || object == scene->plate);
        EXPECT_TRUE(b->buildInternalPath() == path);
    }
}

// ---------------------------------------------------------------------------------------------
// Technical-description records

TEST_F(ExchangeExecution, aReplacementOfAReplacementRenewsItsPairAndUndescribedPathsAreNotRecorded)
{
    CompositionPath first = other->buildInternalPath();
    CompositionPath second = scene->plate->buildInternalPath();
    exchange->saveExchangeInfoForTechnicalDescriptions(b->buildInternalPath(), first);
    exchange->saveExchangeInfoForTechnicalDescriptions(first, second);
    ASSERT_EQ(description->getExchangedFromPaths()->size(), 1);
    EXPECT_TRUE(description->getExchangedFromPaths()->first() == b->buildInternalPath());
    EXPECT_TRUE(description->getExchangedToPaths()->first() == second);

    // The described path replaced again: the same pair is renewed.
    exchange->saveExchangeInfoForTechnicalDescriptions(b->buildInternalPath(), first);
    ASSERT_EQ(description->getExchangedFromPaths()->size(), 1);
    EXPECT_TRUE(description->getExchangedToPaths()->first() == first);

    // A path that no description refers to and that replaced nothing is not recorded.
    exchange->saveExchangeInfoForTechnicalDescriptions(second, other->buildInternalPath());
    EXPECT_EQ(description->getExchangedFromPaths()->size(), 1);
    EXPECT_TRUE(description->getExchangedToPaths()->first() == first);
}

// ---------------------------------------------------------------------------------------------
// Loads that end without a replacement

TEST_F(ExchangeExecution, aProjectTabClosedDuringTheLoadEndsTheExchangeWithoutTouchingItsDesigner)
{
    QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
    choose(pack(2, {b}, 25.0f));
    // The loaders hand their compositions back through the event loop: the tab goes first.
    manager.removeActiveDesigner(scene->designer3D);
    manager.removeActiveDesigner(scene->schemeDesigner);
    delete scene->tab;
    scene->tab = nullptr;
    scene->designer3D = nullptr;
    scene->schemeDesigner = nullptr;

    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(steps(), 0);
    EXPECT_TRUE(scene->plate->getCompositions(false).contains(b)) << "nothing was exchanged";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ExchangeExecution, aFailedLoadOrAMissingDesignerEndsTheExchangeWithoutChanges)
{
    struct Case
    {
        const char* name;
        Designer* designer;
        bool status;
    };
    for (const Case& c : {Case{"failed load", scene->designer3D, false}, Case{"no designer", nullptr, true}}) {
        SCOPED_TRACE(c.name);
        const cmdtest::Snapshot before = shot();
        QSignalSpy finished(exchange.get(), &ExchangeCompositions::signalExchangeFinished);
        emit loading->signalFinishedExchangeLoad(c.designer, {b}, {library->compose(2)}, c.status, CURRENT);
        EXPECT_EQ(finished.size(), 1);
        EXPECT_EQ(steps(), 0);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shot()));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

} // namespace
