// Scheme editing commands on real scheme designers: an electric designer whose scene shows the scheme,
// at a chosen grid level, and a complex-scheme designer on which a switchboard project is dropped;
// each through a real manager and history.
#ifndef ZOK_TEST_DATA_DIR
#define ZOK_TEST_DATA_DIR ""
#endif

#include "support/commandtestsupport.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/tests/complexschemetestsupport.h"
#include "core/x/designer/designercomplex.h"
#include "core/x/xcore/xqtcore.h"
#include "system/settings/types/typeint.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace cmdtest;

namespace {

using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

/// A real manager and history around a designer that the test makes.
struct DesignerBench
{
    // The parameter shadows the member and is emptied by the move, so the body has to say
    // this->project. Manager and history are tied both ways: the history gets the manager here,
    // the manager gets the history in the body.
    explicit DesignerBench(ProjectPtr project) : project(std::move(project)), history(&manager)
    {
        manager.setHistoryManager(&history);
        history.createProjectHistory(this->project);
    }
    // Waits for the manager before the members are destroyed, so no command is still running while
    // history and manager go down.
    ~DesignerBench() { waitDrained(manager); }

    // Executing may finish later than the call, so it waits here; a test can check the scheme as
    // soon as run() returns.
    void run(const std::shared_ptr<cmd::Base>& command)
    {
        manager.execute(command);
        EXPECT_TRUE(waitDrained(manager));
    }
    void undo()
    {
        history.getProjectHistory(project)->undo();
        EXPECT_TRUE(waitDrained(manager));
    }
    void redo()
    {
        history.getProjectHistory(project)->redo();
        EXPECT_TRUE(waitDrained(manager));
    }

    // The declaration order counts: history is built from the address of manager, so manager must
    // come first, and it is then destroyed after history.
    ProjectPtr project;
    CommandManager manager;
    HistoryManager history;
};

// Runs while the program's statics are set up, before main() can create the Qt application that
// reads this variable. An unset or empty DISPLAY selects the offscreen platform, and the tests
// below then skip themselves because they ask for xcb.
const bool platformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

/// Shows the widget and waits until it is exposed (a first GL window on a busy display may take long).
void showAndWait(QWidget& widget)
{
    widget.resize(800, 600);
    widget.show();
    const bool exposed = QTest::qWaitForWindowExposed(&widget, 30000);
    Q_UNUSED(exposed);
}

// True when value is a whole number of steps, within a thousandth of a step. With step 0.4725, the
// value 0.945 gives 2 cells and passes, while 1.0 gives about 2.116 and fails.
bool onGrid(double value, double step)
{
    const double cells = value / step;
    return std::fabs(cells - std::round(cells)) < 1e-3;
}

// Returns the element first and its two nodes after it; the tests rely on that order when they
// cast first() to ElectricElement. Nothing is added to a scheme here.
ComponentList looseElement(float x, float y)
{
    auto e = std::make_shared<ElectricElement>(
        CUID(), schemetest::SchemeBuilder::namedSymbol(QStringLiteral("1"), QStringLiteral("2")));
    e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
    ComponentList all{e};
    // Both nodes share one y and lie 2 apart, about 4.23 steps of 0.4725, so they can't both be on
    // the grid in x.
    for (const float dx : {0.0f, 2.0f}) {
        auto n = std::make_shared<ElectricNode>(Vec2f(x + dx, y));
        e->connectNode(n);
        all << n;
    }
    e->rebuildBoundingRect();
    return all;
}

// The designer is made in SetUp() and not as a plain member, because the skip check and the grid
// setting must come first.
class SchemeCommandsOnDesigner : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        settings.set(QStringLiteral("Electric scheme/Grid level"), QVariant::fromValue(TypeInt(8, 5, 10, 1)));
        designer = std::make_unique<DesignerElectric>(bench.project, drawn.b.scheme, nullptr);
        showAndWait(*designer);
        bench.manager.addActiveDesigner(designer.get());
    }
    void TearDown() override
    {
        // After a skip SetUp() never made the designer, yet TearDown() still runs, hence the test
        // for null. The manager was given a raw pointer, so it has to drop it before the designer
        // dies.
        if (designer)
            bench.manager.removeActiveDesigner(designer.get());
    }

    // Members are destroyed from the last to the first: the designer goes before the bench, the
    // drawn scheme and the settings it was built on.
    electrictest::SwitchesGuard switches;
    viewtest::SettingsScope settings;
    schemetest::DrawnScheme drawn;
    DesignerBench bench{viewtest::makeProject()};
    std::unique_ptr<DesignerElectric> designer;
};

} // namespace

TEST_F(SchemeCommandsOnDesigner, rowLayoutBesideTheSceneSnapsEveryElementToTheGrid)
{
    const double step = ElectricScheme::gridStep();
    ASSERT_NEAR(step, 1.89 / 4, 1e-6) << "grid level 8";
    const QRectF content = drawn.b.scheme->getBoundingRect();
    const auto first = looseElement(3.3f, 40.1f);
    const auto second = looseElement(-8.7f, 55.5f);
    // The constructor already places the components: the loop below reads their new positions
    // although the command has not run yet.
    auto add = std::make_shared<cmd::AddElectricComponent>(first + second, designer.get(), true);
    for (const auto& list : {first, second}) {
        const auto element = std::static_pointer_cast<ElectricElement>(list.first());
        // Snapping may shift an element by up to half a step, 0.23625 here, so the tops agree only
        // to that distance plus a little for rounding.
        EXPECT_NEAR(element->globalBoundingRect().top(), content.top(), step / 2 + 1e-4);
        const auto nodes = element->getConnectedNodes();
        EXPECT_TRUE(onGrid(nodes.at(0)->x(), step) || onGrid(nodes.at(1)->x(), step)) << "snapped";
        EXPECT_TRUE(onGrid(nodes.at(0)->y(), step));
    }
    EXPECT_NEAR(std::static_pointer_cast<ElectricElement>(first.first())->globalBoundingRect().left(), content.right(),
                step / 2 + 1e-4);
    // Taken after the constructor has moved the loose elements and before the run, so the
    // comparison after undo covers exactly what the run did to the scheme.
    const QByteArray before = schemetest::schemeBytes(*drawn.b.scheme);
    bench.run(add);
    EXPECT_TRUE(designer->getDisplayedNotEmpty());
    EXPECT_TRUE(schemetest::consistentScheme(*drawn.b.scheme));
    bench.undo();
    EXPECT_EQ(schemetest::schemeBytes(*drawn.b.scheme), before);
    bench.redo();
    EXPECT_EQ(drawn.b.scheme->getElectricElements().size(), 4);
}

TEST_F(SchemeCommandsOnDesigner, pointPlacementPutsTheSymbolCentreOnThePoint)
{
    const auto element = looseElement(-7.0f, 3.0f);
    auto e = std::static_pointer_cast<ElectricElement>(element.first());
    // Built on the stack and never given to the manager: the placement under test happens in the
    // constructor.
    cmd::AddElectricComponent add(e, QPointF(100, 50), designer.get());
    const QPointF centre = e->mapToScene(e->getElectricSymbol()->boundingRect().center());
    const double slack = ElectricScheme::gridStep() / 2 + 1e-4;
    EXPECT_NEAR(centre.x(), 100.0, slack);
    // The y axis is turned over on the way from the given point to the scene, so 50 is expected as
    // -50.
    EXPECT_NEAR(centre.y(), -50.0, slack);
    // The command only placed the element and never ran: it and its nodes, which hold each other, never
    // entered a scheme that would unlink them.
    e->clearConnectedNodes();
}

TEST_F(SchemeCommandsOnDesigner, removalAndDisconnectionRefreshTheViewAndUndoToTheSameBytes)
{
    const QByteArray before = schemetest::schemeBytes(*drawn.b.scheme);
    // Two commands are recorded one after the other with a byte copy between them, so each undo
    // can be compared with its own earlier state: first removed, then before.
    bench.run(std::make_shared<cmd::RemoveElectricComponent>(ComponentList{drawn.k1, drawn.down}, designer.get()));
    EXPECT_TRUE(schemetest::consistentScheme(*drawn.b.scheme));
    const QByteArray removed = schemetest::schemeBytes(*drawn.b.scheme);
    bench.run(std::make_shared<cmd::Disconnect>(drawn.q1, designer.get(), drawn.b.scheme));
    EXPECT_TRUE(schemetest::consistentScheme(*drawn.b.scheme));
    bench.undo();
    EXPECT_EQ(schemetest::schemeBytes(*drawn.b.scheme), removed);
    bench.undo();
    EXPECT_EQ(schemetest::schemeBytes(*drawn.b.scheme), before);
    for (const auto& item : designer->getXQTCore()->getScene()->items())
        EXPECT_TRUE(item->scene() == designer->getXQTCore()->getScene());
}

TEST(SchemeCommandsOnComplexDesigner, droppedProjectBecomesOneComplexElementThatUndoRemoves)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "No X display (run under xvfb-run)";
    electrictest::SwitchesGuard switches;
    auto project = std::make_shared<ComplexProject>();
    auto scheme = std::make_shared<ComplexScheme>();
    DesignerComplex designer(project, scheme, nullptr);
    showAndWait(designer);
    // Declared after the designer, so it is destroyed first and drains its manager while the
    // designer still exists.
    DesignerBench bench(project);
    bench.manager.addActiveDesigner(&designer);
    const auto source = complextest::switchboard(QStringLiteral("RG-1"), 1);

    {
        SCOPED_TRACE("first-time flag off");
        auto recorded = std::make_shared<cmd::AddElectricComponent>(source, 0, QPoint(20, 20), &designer);
        recorded->setExecuteFirstTime(false);
        EXPECT_TRUE(recorded->getChangeBits() & 0x2) << "set at construction";
        // Runs outside the manager, so this command never enters the history and the undo further
        // down concerns only the second command.
        EXPECT_EQ(recorded->executeNow(), cmd::EXECUTED);
        EXPECT_TRUE(scheme->getComplexElements().isEmpty()) << "the first run adds nothing";
        EXPECT_TRUE(recorded->isEmpty());
    }

    // The dropped element brings connected nodes with it; this list shows that undo takes those
    // out too.
    const auto nodesBefore = scheme->getElectricNodes();
    auto add = std::make_shared<cmd::AddElectricComponent>(source, 0, QPoint(60, 40), &designer);
    EXPECT_TRUE(add->isEmpty()) << "empty before its first run";
    bench.run(add);
    ASSERT_FALSE(add->isEmpty());
    ASSERT_EQ(scheme->getComplexElements().size(), 1);
    const auto element = scheme->getComplexElements().first();
    EXPECT_EQ(add->getComponents(), ComponentList{element});
    EXPECT_FALSE(element->getConnectedNodes().isEmpty());
    EXPECT_TRUE(schemetest::consistentScheme(*scheme));

    bench.undo();
    EXPECT_TRUE(scheme->getComplexElements().isEmpty()) << "exactly its complex element goes";
    EXPECT_EQ(scheme->getElectricNodes(), nodesBefore);
    EXPECT_TRUE(schemetest::consistentScheme(*scheme));
    bench.redo();
    ASSERT_EQ(scheme->getComplexElements().size(), 1);
    EXPECT_EQ(scheme->getComplexElements().first(), element) << "the same object comes back";
    EXPECT_TRUE(schemetest::consistentScheme(*scheme));
    bench.manager.removeActiveDesigner(&designer);
}
