// The wire tool on a real electric designer: drawing, path shaping, wire parameters, every close as
// one history step, and seeded sequences of moves, clicks and Shift.
#include "panetestsupport.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "system/settings/settings.h"
#include "system/settings/types/unit.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPen>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using cmdtest::Snapshot;

namespace {

// OK in the wire tool writes several of these settings (namesTypesAndTheUserStyle reads them
// back), so the bench registers each key with its SettingsScope before any tool opens. A further
// setting that the tool starts to store belongs in this list too, or one test's style can reach
// the next test.
const QStringList userKeys{"Electric scheme.User wire color",
                           "Electric scheme.User wire font",
                           "Electric scheme.User wire text",
                           "Electric scheme.User wire pen",
                           "Electric scheme.User wire size",
                           "Electric scheme.Display name",
                           "Electric scheme/Draw longer segment of wire firstly",
                           "Electric scheme.Wire length unit"};

/// A project whose scheme holds two elements of a two-node symbol, a real electric designer on it, a
/// real manager and history, and a dock that hosts the wire tool.
struct WireBench
{
    // The initialisers hand out addresses of other members: history needs manager, dock needs
    // manager and host. Members are built in the order of their declaration, not of this list, so
    // the order at the end of the struct decides whether this is valid.
    WireBench() : project(viewtest::makeProject()), history(&manager), dock(&manager, nullptr, &host)
    {
        UserInfo::initInstance(nullptr);
        // Each key is set to the value it already has. That leaves the setting as it is but makes
        // the scope know the key, so a later write by the tool itself is covered as well as one
        // made through scope.
        for (const QString& key : userKeys)
            scope.set(key, Settings::getInstance()->getValue(key));
        // The dock gave the host its layout already (host is built before the dock); a second one
        // would be refused and leak.
        left = builder.namedElement(40.0f, 0.0f);
        // The tests write the terminal positions as plain numbers: the left element has (40, 0)
        // and (42, 0), the right one starts at (60, 0). Moving either element means changing the
        // clicks in the tests too.
        right = builder.namedElement(60.0f, 0.0f);
        scheme = builder.scheme;
        project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        // The manager has to hold the designer for a tool to record a step on it. Tests that play
        // a designer being taken down remove it by hand.
        manager.addActiveDesigner(designer.get());
        dock.changeCurrentMainWidget(designer.get());
        // The tool asks this function for the keyboard state, so a test holds Shift by assigning
        // modifiers. The lambda captures this bench and is stored statically, so it would outlive
        // the bench if the destructor did not replace it.
        ElectricSchemeToolBox::setModifiersSource([this] { return modifiers; });
    }
    ~WireBench()
    {
        // The static source is cleared first because it points into this object. Then the queued
        // commands run out while the designer still exists, and only after that does the manager
        // let go of the designer; the members are destroyed after this body.
        ElectricSchemeToolBox::setModifiersSource({});
        cmdtest::waitDrained(manager);
        manager.removeActiveDesigner(designer.get());
    }

    ElectricSchemeAddWire* open()
    {
        // Each call makes a new tool and hands it to the dock as the designer's page. The QPointer
        // follows the newest one and turns null when that tool is deleted; the raw return value
        // has no such protection and must not be used after a close.
        tool = new ElectricSchemeAddWire(designer.get(), &manager, &dock);
        dock.createNewDialog(designer.get(), TBWidget::ElectricSchemeType, 0x400400, tool, QStringLiteral("Electric"));
        return tool;
    }
    void finish()
    {
        // The commands are drained before the deferred deletions are carried out, so a closing
        // tool is deleted when its commands have already run. After this call tool.isNull() tells
        // reliably whether the close removed the tool.
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        panetest::flushDeletions();
    }
    void ok()
    {
        // Here and in cancel() the tool must still exist: tool is dereferenced without a check.
        // Sequences in which a double click may have closed it ask tool.isNull() first.
        tool->callOk();
        finish();
    }
    void cancel()
    {
        tool->callCancel();
        finish();
    }
    void forced()
    {
        // Asking the dock for a new action closes the page without OK or Cancel being pressed,
        // which is the forced close that the tests compare with the two buttons.
        dock.callNewAction(DialogManager::NewAction);
        finish();
    }

    // The mouse is played by emitting the designer's signals directly, without a view or mouse
    // events. Coordinates are therefore scheme coordinates, and a tool that has disconnected
    // itself hears nothing.
    void move(double x, double y) { emit designer->signalMoveTo(gp_Pnt(x, y, 0)); }
    void release(double x, double y) { emit designer->signalClickRelease(gp_Pnt(x, y, 0)); }
    void click(double x, double y)
    {
        // The move comes first because it shapes the leg from the last fixed point to the pointer;
        // the release then fixes that leg. A release alone is enough to start a wire, since there
        // is no leg yet.
        move(x, y);
        release(x, y);
    }
    void select(const std::shared_ptr<ElectricComponent>& component)
    {
        // Tests call this before they click on an existing node that the wire should take up;
        // aStartOnANodeOfASelectedElementUsesThatNode shows the effect.
        project->selector()->selectElectricComponent(component, SelectionManager::SelectionMode(0));
    }

    Snapshot shoot() { return cmdtest::snapshot(*project); }
    CommandsHistory* projectHistory() { return history.getProjectHistory(project); }
    void undo()
    {
        projectHistory()->undo();
        EXPECT_TRUE(cmdtest::waitDrained(manager));
    }
    void redo()
    {
        projectHistory()->redo();
        EXPECT_TRUE(cmdtest::waitDrained(manager));
    }
    // This is the position in the project's history, and 0 while the project has no history. Read
    // it before checkStep, which leaves the step undone.
    int steps() { return projectHistory() ? projectHistory()->getCurrentIndex() : 0; }

    QList<std::shared_ptr<ElectricWire>> newWires(const QList<std::shared_ptr<ElectricWire>>& before) const
    {
        // Wires are compared by pointer, not by content. A wire that was only renamed or reshaped
        // is not new, while the part split off an old wire is. The list passed in must be taken
        // before the drawing starts.
        QList<std::shared_ptr<ElectricWire>> found;
        for (const auto& w : scheme->getElectricWires())
            if (!before.contains(w))
                found << w;
        return found;
    }

    /// The scheme is sound: the checker finds nothing, no wire holds a zero-length segment, and every
    /// node has a component. The one report accepted is the checker's note on a free node joining two
    /// wires when those two wires form a ring (see ringWires).
    ::testing::AssertionResult sound()
    {
        QString report;
        ElectricSchemeParser::parser()->checkTopology(scheme, report, false);
        // Two connected components that are both wires mean that nothing else hangs on the node.
        // For a free node of this kind on a ring, the exact note is cut out of the report, so
        // whatever other finding there is stays in the text and fails the check below.
        for (const auto& n : scheme->getElectricNodes()) {
            const auto wires = n->getElectricWires();
            if (n->getConnectedComponentsCount() != 2 || wires.size() != 2 || n->isElementChild() ||
                !ringWires(wires.first(), wires.last()))
                continue;
            const int at = report.indexOf(twoWireNote(n, wires.first(), wires.last()));
            if (at >= 0)
                report.remove(at, twoWireNote(n, wires.first(), wires.last()).size());
        }
        if (!report.isEmpty())
            return ::testing::AssertionFailure() << report.toStdString();
        // The limit is far below the spacing the tests draw with, whose smallest grid is 5 units,
        // so a segment this short can only be a leftover of shaping or clean-up.
        for (const auto& w : scheme->getElectricWires())
            for (const auto& s : *w->getSegments())
                if (s->length() < 1e-5f)
                    return ::testing::AssertionFailure() << "zero-length segment";
        // A node without a component is left behind when a wire goes but its end node stays in the
        // scheme, for example after an unfinished wire is dropped.
        for (const auto& n : scheme->getElectricNodes())
            if (n->getConnectedComponentsCount() == 0)
                return ::testing::AssertionFailure() << "a node without component at " << n->x() << "," << n->y();
        return ::testing::AssertionSuccess();
    }

    /// Two wires that join the same two nodes (each with distinct ends) along different paths: a ring.
    /// The clean-up keeps such a pair as it is, and so do the rules it follows: two wires meeting at a
    /// free two-way node are joined only when they share no other end (joining a ring would give one
    /// wire that starts and ends at the same node, which a scheme never holds), and of two wires
    /// between the same nodes one is removed only when both follow the same path. So the checker's
    /// note on the ring's two nodes, that the node joins two wires, is the sound end state here and not
    /// a join the clean-up missed.
    static bool ringWires(const std::shared_ptr<ElectricWire>& a, const std::shared_ptr<ElectricWire>& b)
    {
        if (!a || !b || a == b)
            return false;
        const auto a0 = a->getNodeNo(0);
        const auto a1 = a->getNodeNo(1);
        if (!a0 || !a1 || a0 == a1)
            return false;
        return a->closedLoop(b) && !a->compareSegments(b);
    }

    /// The checker's section on a free node joining exactly the two wires, as its report writes it.
    static QString twoWireNote(const std::shared_ptr<ElectricNode>& node, const std::shared_ptr<ElectricWire>& first,
                               const std::shared_ptr<ElectricWire>& last)
    {
        const auto id = [](const std::shared_ptr<ElectricComponent>& c) {
            return c->getElectricComponentID().toHtmlEscaped();
        };
        // The text has to match the checker's report character for character, spelling, dashes and
        // line breaks included, because sound() looks it up as a plain substring. If the checker's
        // wording changes, it must change here too, or every ring will be reported as unsound.
        return QStringLiteral("<B>") + id(node) + QLatin1Char(':') + QString(68, QLatin1Char('-')) +
               QStringLiteral("</B><BR>") + QStringLiteral("-Węzeł łączy ze sobą dwa przewody: ") + id(first) +
               QStringLiteral(" i ") + id(last) + QStringLiteral("<BR>") +
               QStringLiteral("+Problem zostanie samoczynnie rozwiązany po modyfikacji scheamtu<BR>");
    }

    /// Undo gives the bytes from before, redo those after, undo again those from before.
    void checkStep(const Snapshot& before, const Snapshot& after)
    {
        // A failing ASSERT leaves only this helper, not the test that called it. On success the
        // step ends undone, so a test that wants to look at the drawn state afterwards has to call
        // redo() itself.
        ASSERT_TRUE(projectHistory()->isUndo());
        undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shoot())) << "after undo";
        redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, shoot())) << "after redo";
        // The second undo runs on whatever the redo rebuilt. It catches a redo that restores the
        // right bytes but leaves the step unable to find its own objects again.
        undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shoot())) << "after the second undo";
    }

    // The order of these members matters. They are destroyed from the bottom up: dock before the
    // host it sits on, history before the manager it points to, the designer after the manager,
    // and the scope last, when nothing is left that could still write a setting.
    viewtest::SettingsScope scope;
    schemetest::SchemeBuilder builder;
    ProjectPtr project;
    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricElement> left, right;
    std::unique_ptr<DesignerElectric> designer;
    CommandManager manager;
    HistoryManager history;
    QWidget host;
    DialogManager dock;
    QPointer<ElectricSchemeAddWire> tool;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

QList<QPointF> corners(const std::shared_ptr<ElectricWire>& wire)
{
    // The first point of the first segment is followed by the last point of each segment, so n
    // segments give n + 1 corners: (0,0)-(20,0) and (20,0)-(20,-15) give three. This relies on
    // segments being stored in path order, each starting where the one before ended. Without
    // segments the list is empty.
    QList<QPointF> points;
    const auto& segments = *wire->getSegments();
    for (int i = 0; i < segments.size(); ++i) {
        if (i == 0)
            points << QPointF(segments[i]->getFirstPoint().X(), segments[i]->getFirstPoint().Y());
        points << QPointF(segments[i]->getLastPoint().X(), segments[i]->getLastPoint().Y());
    }
    return points;
}

bool near(const QPointF& a, const QPointF& b)
{
    // Each axis is compared by itself. The tolerance absorbs the difference between the float
    // coordinates of nodes and the double values written in the tests.
    return std::fabs(a.x() - b.x()) < 1e-4 && std::fabs(a.y() - b.y()) < 1e-4;
}

} // namespace

// The first release sets the start, and each further one fixes a leg. The moves in between give
// the tool a pointer on the same axis as the next click, so each leg is one straight segment and
// three releases make exactly two segments. The drawing in progress after the last click has no
// length and leaves nothing behind.
TEST(WireTool, threeReleasesAndOkGiveOneWireOfTwoSegmentsAsOneStep)
{
    WireBench b;
    const auto wiresBefore = b.scheme->getElectricWires();
    const Snapshot before = b.shoot();
    b.open();
    b.click(0, 0);
    b.move(10, 0);
    b.click(20, 0);
    b.move(20, -8);
    b.click(20, -15);
    b.ok();
    const auto drawn = b.newWires(wiresBefore);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0]->getSegments()->size(), 2);
    const QList<QPointF> expected{QPointF(0, 0), QPointF(20, 0), QPointF(20, -15)};
    const QList<QPointF> got = corners(drawn[0]);
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(near(got[i], expected[i])) << i;
    ASSERT_TRUE(drawn[0]->getNodeNo(1));
    EXPECT_FLOAT_EQ(drawn[0]->getNodeNo(1)->x(), 20.0f);
    EXPECT_FLOAT_EQ(drawn[0]->getNodeNo(1)->y(), -15.0f);
    EXPECT_TRUE(b.sound());
    EXPECT_EQ(b.steps(), 1);
    EXPECT_EQ(b.projectHistory()->undoName(), QStringLiteral("Add electric wire"));
    EXPECT_TRUE(b.designer->isElementsTranslationAllowed());
    // The second snapshot is taken as the argument, before checkStep runs its first undo, so it
    // holds the state right after OK.
    b.checkStep(before, b.shoot());
}

TEST(WireTool, aStartOnANodeOfASelectedElementUsesThatNode)
{
    WireBench b;
    // Index 1 is the second terminal of the symbol. The wire must take this very node object, so
    // the check compares pointers; a new node at the same place would pass a comparison of
    // coordinates and still leave the element unconnected.
    const auto terminal = b.left->getConnectedNodes().at(1); // (42, 0)
    b.select(b.left);
    const int nodesBefore = b.scheme->getElectricNodes().size();
    b.open();
    b.click(42, 0);
    b.click(42, 10);
    b.ok();
    // The bench starts without wires, so the last wire in the list is the one just drawn.
    const auto wires = b.scheme->getElectricWires();
    ASSERT_FALSE(wires.isEmpty());
    EXPECT_EQ(wires.last()->getNodeNo(0), terminal);
    EXPECT_EQ(b.scheme->getElectricNodes().size(), nodesBefore + 1); // only the end node is new
    EXPECT_TRUE(b.sound());
}

TEST(WireTool, aReleaseOnTheOwnStartNodeClosesTheLoopWithASecondNode)
{
    WireBench b;
    const auto before = b.scheme->getElectricWires();
    b.open();
    b.click(0, 0);
    // The node exists as soon as the first click is made, before the wire has an end. The test
    // selects it so that the last click at (0, 0) meets it.
    auto start = b.tool->getCreatedNodes().value(0);
    ASSERT_TRUE(start);
    b.select(start);
    b.click(10, 0);
    b.click(10, 10);
    b.click(0, 10);
    b.click(0, 0);
    const auto drawn = b.newWires(before);
    ASSERT_FALSE(drawn.isEmpty());
    const auto loop = drawn.first();
    ASSERT_TRUE(loop->getNodeNo(1));
    // The square ends where it began, but on a second node at the same place: a wire never holds
    // one node at both ends. Only the x coordinate needs a check, as the last click was made at
    // (0, 0).
    EXPECT_NE(loop->getNodeNo(0), loop->getNodeNo(1));
    EXPECT_FLOAT_EQ(loop->getNodeNo(1)->x(), 0.0f);
    b.ok();
    EXPECT_TRUE(b.sound());
    EXPECT_EQ(b.steps(), 1);
    EXPECT_TRUE(b.scheme->getElectricWires().contains(loop));
}

TEST(WireTool, aNodeOfAWireWithAnotherStrongNameKeepsTheNewWireApart)
{
    WireBench b;
    // A wire to the right element's terminal, whose composition carries the strong name "L2".
    auto strong = std::make_shared<Composition>();
    // The strong name comes from the composition above the element, not from the wire or the node.
    // The drawn wire is named "L1" and meets a terminal under "L2", which sets off the conflict;
    // the left element gets "L1" so that both names exist in the scheme.
    strong->setStrongElectricName(QStringLiteral("L2"));
    b.right->setParentComposition(strong);
    auto other = std::make_shared<Composition>();
    other->setStrongElectricName(QStringLiteral("L1"));
    b.left->setParentComposition(other);
    const auto terminal = b.right->getConnectedNodes().at(0); // (60, 0)
    b.select(b.right);
    // The answerer has to exist before the click that opens the message box. The box is modal, and
    // without something to press OK the test would wait in it for ever.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    b.open();
    b.tool->getNameWidget()->getComboBox()->setEditText(QStringLiteral("L1"));
    b.click(50, 10);
    b.click(60, 0);
    ASSERT_FALSE(answerer.seen.isEmpty());
    EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Names conflict"));
    const auto wire = b.tool->getDrawnWires().first();
    ASSERT_TRUE(wire->getNodeNo(1));
    // After the conflict the wire still ends where the user clicked, but on a node of its own. The
    // terminal must not list the wire either, since the connection is kept on both sides.
    EXPECT_NE(wire->getNodeNo(1), terminal);
    EXPECT_FALSE(terminal->getConnectedComponents()->contains(wire));
    b.ok();
    EXPECT_TRUE(b.sound());
}

TEST(WireTool, okRightAfterANodeClickDropsTheEmptyStartedWire)
{
    WireBench b;
    b.select(b.left);
    const auto before = b.scheme->getElectricWires();
    b.open();
    b.click(30, 10);
    b.click(40, 0); // the left element's first terminal
    // A click on a terminal completes a wire and starts the next one from that terminal. The list
    // therefore holds the finished wire and a second one without any fixed leg; the latter must be
    // gone after OK.
    ASSERT_EQ(b.tool->getDrawnWires().size(), 2);
    const auto started = b.tool->getDrawnWires().last();
    b.ok();
    const auto drawn = b.newWires(before);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_FALSE(b.scheme->getElectricWires().contains(started));
    EXPECT_TRUE(b.sound());
    EXPECT_EQ(b.steps(), 1);
}

TEST(WireTool, aProjectSavedWhileDrawingHoldsNoUnfinishedWire)
{
    WireBench b;
    const int wiresBefore = b.scheme->getElectricWires().size();
    b.open();
    b.click(0, 0);
    b.click(10, 0);
    b.move(10, 10);
    bool atEnd = false;
    // The scheme goes through its own byte format and back while the drawing is still open.
    // Reaching the end of the data shows that the counts written agree with the items written: a
    // wire left out of the list but still counted would shift the reader.
    const auto read = schemetest::readScheme(schemetest::schemeBytes(*b.scheme), ElectricScheme::VERSION, &atEnd);
    EXPECT_TRUE(atEnd);
    EXPECT_EQ(read->getElectricWires().size(), wiresBefore);
    b.cancel();
}

TEST(WireTool, aForcedCloseRecordsOneStepAndAllowsElementMovesAgain)
{
    WireBench b;
    b.select(b.left);
    const auto before = b.scheme->getElectricWires();
    const Snapshot opening = b.shoot();
    b.open();
    // While the wire is drawn, elements must stay where they are, since a drag would compete with
    // the clicks of the tool. The switch belongs to the designer, so each way of closing has to
    // give it back.
    EXPECT_FALSE(b.designer->isElementsTranslationAllowed());
    b.click(30, 10);
    b.click(40, 0); // ends the first wire on the terminal; the second one starts there
    // This leg is only shown, never clicked. The forced close drops it, and with it the whole
    // second wire, so one wire is left.
    b.move(40, 20);
    b.forced();
    EXPECT_TRUE(b.tool.isNull());
    EXPECT_TRUE(b.designer->isElementsTranslationAllowed());
    ASSERT_EQ(b.newWires(before).size(), 1);
    EXPECT_EQ(b.steps(), 1);
    EXPECT_TRUE(b.sound());
    b.checkStep(opening, b.shoot());
}

TEST(WireTool, closesAfterAtMostOneClickRecordTheWiresThatStay)
{
    // Cancel keeps the wires completed at a node: they are recorded too, and every close gives the
    // designer back its switches.
    struct Case
    {
        const char* what;
        int ends; // 0 OK, 1 Cancel, 2 forced close
        int clicks;
        int wires;
        int steps;
    };
    // Two clicks here mean a free start at (30, 10) and an end on the terminal at (40, 0). That
    // wire is complete and survives Cancel and the forced close alike, which is why both expect
    // one wire and one step.
    const Case cases[] = {
        {"OK without click", 0, 0, 0, 0},          {"OK after one click", 0, 1, 1, 1},
        {"forced after one click", 2, 1, 0, 0},    {"cancel after one click", 1, 1, 0, 0},
        {"cancel after a node click", 1, 2, 1, 1}, {"forced after a node click", 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        WireBench b;
        b.select(b.left);
        const auto before = b.scheme->getElectricWires();
        const Snapshot opening = b.shoot();
        b.open();
        if (c.clicks >= 1)
            b.click(30, 10);
        if (c.clicks >= 2)
            b.click(40, 0);
        // This move gives the current leg a length after the last click. OK after one click turns
        // that leg into a wire, while Cancel and the forced close drop it, so the same input ends
        // with one wire or with none.
        b.move(35, 30);
        if (c.ends == 0)
            b.ok();
        else if (c.ends == 1)
            b.cancel();
        else
            b.forced();
        EXPECT_EQ(b.newWires(before).size(), c.wires) << c.what;
        EXPECT_EQ(b.steps(), c.steps) << c.what;
        EXPECT_TRUE(b.designer->isElementsTranslationAllowed()) << c.what;
        EXPECT_TRUE(b.sound()) << c.what;
        // With no step recorded there is nothing that undo could take back, so the scheme must be
        // byte for byte what it was before the tool opened.
        if (c.steps)
            b.checkStep(opening, b.shoot());
        else
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot())) << c.what;
    }
}

// ---- Shaping

TEST(WireShaping, shiftGivesOneAxisOrDiagonalSegment)
{
    struct Case
    {
        double x, y;
        QPointF end;
    };
    // The longer side keeps its value, and the shorter one either falls to zero or is raised to
    // match it. For (10, 4) the ratio is 0.4 and the end goes to the axis at (10, 0); for (10, 9)
    // it is 0.9 and the end goes to the diagonal at (10, 10). The negative cases check that the
    // sign survives.
    const Case cases[] = {
        {-2, 7, QPointF(0, 7)}, {-7.5, 7, QPointF(-7.5, 7.5)}, {10, 9, QPointF(10, 10)}, {10, 4, QPointF(10, 0)}};
    for (const Case& c : cases) {
        WireBench b;
        b.open();
        b.release(0, 0);
        // Shift is set before the move because the tool looks at the modifiers while it shapes the
        // leg.
        b.modifiers = Qt::ShiftModifier;
        b.move(c.x, c.y);
        const auto leg = b.tool->getCurrentLeg();
        ASSERT_EQ(leg.size(), 1) << c.x << "," << c.y;
        const gp_Pnt end = leg[0]->getLastPoint();
        EXPECT_TRUE(near(QPointF(end.X(), end.Y()), c.end)) << end.X() << "," << end.Y();
        // Releasing Shift turns the leg into an L at once.
        b.modifiers = Qt::NoModifier;
        // Changing the variable tells the tool nothing. The signal makes it shape the leg anew for
        // the pointer position it already knows, without another move.
        emit b.designer->signalReleaseShift();
        EXPECT_EQ(b.tool->getCurrentLeg().size(), 2);
        b.cancel();
    }
}

TEST(WireShaping, longerSideFirstWhenTheSettingIsOn)
{
    WireBench b;
    // The setting goes through the scope before the tool opens, so the new tool works with it and
    // the value does not stay for other tests.
    b.scope.set(QStringLiteral("Electric scheme/Draw longer segment of wire firstly"), true);
    b.open();
    b.release(0, 0);
    // The vertical side is 9 and the horizontal one 4, so the leg runs down to (0, -9) first and
    // then left to (-4, -9). The negative values show that the lengths are compared, not the
    // signed differences.
    b.move(-4, -9);
    auto leg = b.tool->getCurrentLeg();
    ASSERT_EQ(leg.size(), 2);
    EXPECT_TRUE(near(QPointF(leg[0]->getLastPoint().X(), leg[0]->getLastPoint().Y()), QPointF(0, -9)));
    EXPECT_TRUE(near(QPointF(leg[1]->getLastPoint().X(), leg[1]->getLastPoint().Y()), QPointF(-4, -9)));
    b.move(0, -12); // straight below: one segment only
    EXPECT_EQ(b.tool->getCurrentLeg().size(), 1);
    b.cancel();
}

TEST(WireShaping, theFirstMoveChoosesTheOrderUntilTheLastSegmentWouldTurnBack)
{
    WireBench b;
    b.open();
    b.release(0, 0);
    // The pointer is 5 up and 1 to the right, so the vertical segment comes first, and this order
    // is kept for later moves. At (20, 6) the corner is therefore at (0, 6), although the
    // horizontal side is now much longer.
    b.move(1, 5);
    auto leg = b.tool->getCurrentLeg();
    ASSERT_EQ(leg.size(), 2);
    EXPECT_EQ(leg[0]->getOrientation(), Segment::VERTICAL);
    b.move(20, 6); // further right than up: the order stays
    leg = b.tool->getCurrentLeg();
    ASSERT_EQ(leg.size(), 2);
    EXPECT_EQ(leg[0]->getOrientation(), Segment::VERTICAL);
    EXPECT_TRUE(near(QPointF(leg[1]->getLastPoint().X(), leg[1]->getLastPoint().Y()), QPointF(20, 6)));
    // The last segment pointed right and would now point left. That ends the kept order, and the L
    // is built from the new position: 20 across against 6 up puts the horizontal segment first.
    b.move(-20, 6); // the horizontal segment would point back: the L is built again
    leg = b.tool->getCurrentLeg();
    ASSERT_EQ(leg.size(), 2);
    EXPECT_EQ(leg[0]->getOrientation(), Segment::HORIZONTAL);
    b.cancel();
}

// ---- Parameters

TEST(WireParameters, namesTypesAndTheUserStyle)
{
    WireBench b;
    for (const QString& name : {QStringLiteral("K2"), QStringLiteral("k1"), QStringLiteral("K2")}) {
        // The number of wires already there sets the height, so the three wires lie at y = 20, 25
        // and 30 and do not meet.
        const float y = 20.0f + 5.0f * float(b.scheme->getElectricWires().size());
        b.builder.path({QPointF(0, y), QPointF(10, y)})->setName(name);
    }
    auto* tool = b.open();
    QStringList offered;
    for (int i = 0; i < tool->getNameWidget()->getComboBox()->count(); ++i)
        offered << tool->getNameWidget()->getComboBox()->itemText(i);
    // Three wires give two entries: a repeated name is offered once, and names are told apart by
    // case as written.
    EXPECT_EQ(offered, (QStringList{"K2", "k1"}));

    b.click(0, -20);
    tool->getNameWidget()->getComboBox()->setEditText(QStringLiteral("X9"));
    EXPECT_EQ(tool->getDrawnWires().first()->getName(), QStringLiteral("X9"));

    tool->getToolBox()->getComboBox()->setCurrentIndex(1); // PE/PEN bus
    // The shared pointer keeps the wire alive past the close, which deletes the tool. The style
    // comparison after OK reads the wire through it.
    const auto wire = tool->getDrawnWires().first();
    EXPECT_EQ(wire->getWireType(), ElectricWire::PE_PEN_BUS);
    EXPECT_EQ(wire->getDescription(), QStringLiteral("PE/PEN"));
    EXPECT_EQ(wire->getLineStyle(), Qt::DashLine);

    // The user-defined type is chosen before its description, width and name display are edited,
    // because those values are the ones that OK stores as the user's style. Each edit reaches the
    // started wire at once, before any further click.
    tool->getToolBox()->getComboBox()->setCurrentIndex(2); // User defined
    tool->getDescriptionWidget()->getLineEdit()->setText(QStringLiteral("mine"));
    EXPECT_EQ(wire->getDescription(), QStringLiteral("mine"));
    tool->getStyleWidget()->getSizeField()->setValue(3.0);
    EXPECT_FLOAT_EQ(wire->getLineWidth(), 3.0f);
    tool->getDisplayNameWidget()->setChecked(true);
    EXPECT_TRUE(wire->getDrawName());
    b.click(10, -20);
    b.ok();
    Settings* settings = Settings::getInstance();
    EXPECT_EQ(settings->getValue(QStringLiteral("Electric scheme.User wire text")).toString(), QStringLiteral("mine"));
    EXPECT_DOUBLE_EQ(settings->getValue(QStringLiteral("Electric scheme.User wire size")).toDouble(), 3.0);
    EXPECT_TRUE(settings->getValue(QStringLiteral("Electric scheme.Display name")).toBool());
    EXPECT_EQ(settings->getValue(QStringLiteral("Electric scheme.User wire color")).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(settings->getValue(QStringLiteral("Electric scheme.User wire pen")).value<QPen>().style(),
              wire->getLineStyle());
    // A second tool has to start from what the first one stored. Together with the reads above,
    // this covers both directions between the editors and the settings.
    auto* next = b.open();
    EXPECT_EQ(next->getDescriptionWidget()->getText(), QStringLiteral("mine"));
    EXPECT_FLOAT_EQ(next->getStyleWidget()->getSize(), 3.0f);
    EXPECT_TRUE(next->getDisplayNameWidget()->isChecked());

    // A unit change reaches the length editor.
    b.scope.set(QStringLiteral("Electric scheme.Wire length unit"), QVariant::fromValue(Unit(Unit::CENTIMETER)));
    // The setting was changed behind the tool's back, so the test calls the slot itself.
    next->slotSettingsChange();
    EXPECT_EQ(next->getLengthWidget()->getUnit().getType(), Unit::CENTIMETER);
    b.cancel();
}

// ---- Seeded sequences

TEST(WireToolRobustness, seededSequencesLeaveASoundSchemeAndUndoExactly)
{
    int recorded = 0;
    for (quint32 seed = 1; seed <= 60; ++seed) {
        // The seed fixes the whole sequence, so the number in a failure message is enough to
        // repeat it. Each draw depends on those before it: adding, removing or moving a call to
        // random changes what the seeds stand for.
        QRandomGenerator random(seed);
        WireBench b;
        // A wire across the drawing area, so that new ends on it split it in the recorded step.
        b.builder.path({QPointF(15, -10), QPointF(65, -10)});
        if (random.bounded(2))
            b.select(b.left);
        const Snapshot opening = b.shoot();
        b.open();
        const int actions = 4 + int(random.bounded(14));
        // The values lie on a grid of 5 from 10 to 70 for x, and from -30 to 30 for y after the 40
        // is taken off. The coarse grid makes the points meet the terminals, the wire at y = -10
        // and each other often, which is where the difficult cases are.
        auto coordinate = [&random] { return double(int(random.bounded(13)) - 6) * 5.0 + 40.0; };
        // A double click can close the tool in the middle of a sequence, so each pass first asks
        // whether it still exists. The end of the sequence makes the same distinction.
        for (int i = 0; i < actions && !b.tool.isNull(); ++i) {
            const double x = coordinate(), y = coordinate() - 40.0;
            // Seven values are drawn: 0 and 1 both move the pointer, so moves come twice as often
            // as any other action, and 5 reaches the default branch with the double click.
            switch (random.bounded(7)) {
            case 6:
                b.tool->deactivated(true);
                b.click(x, y); // not heard while deactivated
                b.tool->deactivated(false);
                break;
            case 0:
            case 1:
                b.move(x, y);
                break;
            case 2:
                b.click(x, y);
                break;
            case 3:
                // The state and its signal are changed together, as a real key press would do, so
                // the tool never sees a signal that disagrees with the modifiers.
                b.modifiers = b.modifiers == Qt::ShiftModifier ? Qt::NoModifier : Qt::ShiftModifier;
                emit(b.modifiers == Qt::ShiftModifier ? b.designer->signalPressShift()
                                                      : b.designer->signalReleaseShift());
                break;
            case 4:
                b.click(40, 0); // the left element's terminal
                break;
            default:
                // This is the order in which Qt reports a double click: the first release, the
                // double click in place of the second press, and the second release. The last
                // release may reach a tool that has already closed.
                b.release(x, y);
                emit b.designer->signalDoubleClicked(gp_Pnt(x, y, 0));
                b.release(x, y);
                break;
            }
        }
        if (!b.tool.isNull()) {
            switch (random.bounded(3)) {
            case 0:
                b.ok();
                break;
            case 1:
                b.cancel();
                break;
            default:
                b.forced();
                break;
            }
        } else {
            b.finish();
        }
        // The segment table kept from update to update is the one made afresh from the wires.
        const auto tableAfterUpdate = [&b] {
            b.scheme->updateSegmentsList();
            return schemetest::segmentTableDifference(*b.scheme);
        };
        EXPECT_TRUE(b.sound()) << "seed " << seed;
        EXPECT_EQ(tableAfterUpdate(), "") << "seed " << seed;
        EXPECT_TRUE(b.designer->isElementsTranslationAllowed()) << "seed " << seed;
        // However many wires were drawn, undone or split, the use of the tool is one step at most.
        EXPECT_LE(b.steps(), 1) << "seed " << seed;
        if (b.steps() == 1) {
            ++recorded;
            const Snapshot closing = b.shoot();
            b.undo();
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot())) << "seed " << seed;
            EXPECT_EQ(tableAfterUpdate(), "") << "seed " << seed << ", after undo";
            b.redo();
            EXPECT_TRUE(cmdtest::sameSnapshot(closing, b.shoot())) << "seed " << seed;
            EXPECT_TRUE(b.sound()) << "seed " << seed;
            EXPECT_EQ(tableAfterUpdate(), "") << "seed " << seed << ", after redo";
        } else {
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot())) << "seed " << seed;
        }
    }
    // Without this the test could pass while proving nothing, since sequences without a step skip
    // the undo and redo checks.
    EXPECT_GT(recorded, 20); // most sequences leave wires behind
}

// ---- The scheme tool base

namespace {

/// A scheme tool that counts its hooks.
class CountingTool : public ElectricSchemeToolBox
{
public:
    CountingTool(Designer* designer, CommandManager* manager, QWidget* parent)
        : ElectricSchemeToolBox(designer, manager, parent)
    {
        // The title is also the name of the recorded step: the tests below expect undoName() to be
        // "Counting".
        titleLabel->setText(QStringLiteral("Counting"));
        // Two entries are needed for the page counter: the box starts on the first one, and
        // choosing the second is the change to be counted.
        toolBox->addCToolList(new CToolList(QStringLiteral("one"), toolBox, 0));
        toolBox->addCToolList(new CToolList(QStringLiteral("two"), toolBox, 1));
    }
    int moves = 0;
    int pages = 0;

protected:
    void designerMoveTo(gp_Pnt) override { ++moves; }
    void comboToolBoxChangeCurrent(int) override { ++pages; }
};

} // namespace

TEST(SchemeToolBase, repeatedAttentionNoticesConnectOnce)
{
    WireBench b;
    auto* tool = new CountingTool(b.designer.get(), &b.manager, &b.dock);
    b.dock.createNewDialog(b.designer.get(), TBWidget::ElectricSchemeType, 0x400400, tool, QStringLiteral("Electric"));
    EXPECT_FALSE(b.designer->isRectangleSelectionEnable());
    // Each notice comes twice in a row at least once, and the list ends with false, so the tool is
    // listening again afterwards. If a repeated notice connected the signals a second time, the
    // single move below would be counted more than once.
    for (bool state : {true, true, false, false, true, false}) {
        tool->deactivated(state);
        EXPECT_EQ(b.designer->isRectangleSelectionEnable(), state);
    }
    b.move(1, 1);
    EXPECT_EQ(tool->moves, 1);
    tool->getToolBox()->getComboBox()->setCurrentIndex(1);
    EXPECT_EQ(tool->pages, 1);
    tool->deactivated(true);
    b.move(2, 2);
    EXPECT_EQ(tool->moves, 1);
    tool->deactivated(false);
}

TEST(SchemeToolBase, okConfirmsTheTemporaryCommandsAsOneStepAndCancelLeavesThem)
{
    for (const bool cancelling : {false, true}) {
        WireBench b;
        // The stub commands work on this shared ledger instead of the scheme, so the test looks at
        // how the tool treats temporary commands and nothing else.
        auto ledger = std::make_shared<cmdtest::Ledger>();
        QPointer<CountingTool> tool = new CountingTool(b.designer.get(), &b.manager, &b.dock);
        b.dock.createNewDialog(b.designer.get(), TBWidget::ElectricSchemeType, 0x400400, tool,
                               QStringLiteral("Electric"));
        for (int delta : {1, 2}) {
            auto command = cmdtest::stub(ledger, delta, b.designer.get());
            // A temporary command is carried out at once but becomes a step in the history only
            // when it is confirmed.
            command->setTemporary(true);
            b.manager.execute(command);
        }
        EXPECT_TRUE(cmdtest::waitDrained(b.manager));
        if (cancelling) {
            tool->callCancel();
            // Cancel in the tool base does not touch the temporary commands, so the test rejects
            // them itself and leaves the manager empty for the end of the bench.
            b.manager.rejectAllTemporary();
        } else {
            // A double click in a tool without its own handling presses OK.
            emit b.designer->signalDoubleClicked(gp_Pnt(0, 0, 0));
        }
        b.finish();
        EXPECT_TRUE(tool.isNull());
        EXPECT_EQ(b.steps(), cancelling ? 0 : 1) << cancelling;
        if (!cancelling) {
            EXPECT_EQ(b.projectHistory()->undoName(), QStringLiteral("Counting"));
        }
    }
}

TEST(SchemeToolBase, aToolDeletedWithoutACloseSettlesItsTemporaryCommands)
{
    struct Case
    {
        const char* what;
        bool cancelled;
        bool designerLeaving;
        int steps;
        int value;
    };
    // The ledger adds up the deltas of the commands in force: 1 + 2 = 3 when they are confirmed, 0
    // when they are rejected. The step count and the value together tell a confirmed pair from one
    // that was merely forgotten.
    const Case cases[] = {
        {"designer stays: one step, as on OK", false, false, 1, 3},
        {"after Cancel: rejected", true, false, 0, 0},
        {"designer leaving the manager: rejected", false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WireBench b;
        auto ledger = std::make_shared<cmdtest::Ledger>();
        // Without a dock there is no page and nobody to close the tool, so deleting it is the only
        // way it ends and its destructor has to settle the commands.
        QPointer<CountingTool> tool = new CountingTool(b.designer.get(), &b.manager, nullptr);
        for (int delta : {1, 2}) {
            auto command = cmdtest::stub(ledger, delta, b.designer.get());
            command->setTemporary(true);
            b.manager.execute(command);
        }
        EXPECT_TRUE(cmdtest::waitDrained(b.manager));
        ASSERT_EQ(ledger->value.load(), 3);
        if (c.cancelled)
            tool->slotCancel();
        if (c.designerLeaving)
            b.manager.removeActiveDesigner(b.designer.get());
        delete tool.data();
        EXPECT_TRUE(cmdtest::waitDrained(b.manager));
        // Whichever way the commands are settled, none may stay temporary, because the tool that
        // would have confirmed or rejected them is gone.
        EXPECT_EQ(b.manager.temporaryCount(), 0);
        EXPECT_EQ(b.steps(), c.steps);
        EXPECT_EQ(ledger->value.load(), c.value);
        // The designer goes back so that the bench's destructor finds the manager as it expects
        // it.
        if (c.designerLeaving)
            b.manager.addActiveDesigner(b.designer.get());
        if (c.steps == 0)
            continue;
        EXPECT_EQ(b.projectHistory()->undoName(), QStringLiteral("Counting"));
        // One undo takes the value from 3 to 0 and one redo brings it back, so both commands sit
        // in a single step.
        b.undo();
        EXPECT_EQ(ledger->value.load(), 0);
        b.redo();
        EXPECT_EQ(ledger->value.load(), 3);
    }
}

// ---- Editing and attention

TEST(WireTool, editModeAppliesAtOnceCancelRestoresAndOkRecordsOneEdit)
{
    for (const bool cancelling : {true, false}) {
        WireBench b;
        auto wire = b.builder.path({QPointF(0, 0), QPointF(10, 0)});
        wire->setName(QStringLiteral("A1"));
        const Snapshot opening = b.shoot();
        // The constructor that takes a wire opens the tool in edit mode. open() makes a drawing
        // tool only, so the test adds the page and sets b.tool itself; ok() and cancel() work
        // through that pointer.
        auto* tool = new ElectricSchemeAddWire(b.designer.get(), wire, &b.manager, &b.dock);
        b.tool = tool;
        b.dock.createNewDialog(b.designer.get(), TBWidget::ElectricSchemeType, 0x400400, tool,
                               QStringLiteral("Electric"));
        EXPECT_EQ(tool->getTitle(), QStringLiteral("Edit wire"));
        EXPECT_EQ(tool->getNameWidget()->getCurrentText(), QStringLiteral("A1"));
        tool->getToolBox()->getComboBox()->setCurrentIndex(1);
        // The new type is on the wire before OK is pressed. Cancel therefore has to restore it,
        // and OK has to record a change that has already been made.
        EXPECT_EQ(wire->getWireType(), ElectricWire::PE_PEN_BUS);
        b.click(5, 5); // clicks do nothing while editing
        EXPECT_EQ(b.scheme->getElectricWires().size(), 1);
        if (cancelling) {
            b.cancel();
            EXPECT_EQ(wire->getWireType(), ElectricWire::DEFAULT);
            EXPECT_EQ(b.steps(), 0);
        } else {
            b.ok();
            EXPECT_EQ(b.steps(), 1);
            b.checkStep(opening, b.shoot());
        }
    }
}

TEST(WireTool, deactivationHidesTheDrawingAndAllowsElementMoves)
{
    WireBench b;
    b.open();
    b.click(0, 0);
    b.click(10, 0);
    const auto wire = b.tool->getDrawnWires().first();
    b.tool->deactivated(true);
    EXPECT_FALSE(wire->isVisible());
    EXPECT_TRUE(b.designer->isElementsTranslationAllowed());
    b.click(30, 30); // the designer's clicks no longer reach the tool
    // Two clicks were counted before the tool was deactivated; the one at (30, 30) must not add a
    // third, nor a corner to the wire.
    EXPECT_EQ(b.tool->getClickCount(), 2);
    b.tool->deactivated(false);
    EXPECT_TRUE(wire->isVisible());
    EXPECT_FALSE(b.designer->isElementsTranslationAllowed());
    b.ok();
    EXPECT_EQ(b.steps(), 1);
}

TEST(WireTool, aDoubleClickAfterSeveralClicksEndsTheWireAtTheClickBefore)
{
    WireBench b;
    const auto before = b.scheme->getElectricWires();
    b.open();
    b.click(0, 0);
    b.click(10, 0);
    // This click comes with the double click, at the same place. The double click takes its leg
    // back, so the wire ends at the click before, (10, 0), and not at (10, 10).
    b.click(10, 10);
    emit b.designer->signalDoubleClicked(gp_Pnt(10, 10, 0));
    // The release that follows a double click arrives when the tool is already closing. It must
    // not start another wire.
    b.release(10, 10);
    b.finish();
    EXPECT_TRUE(b.tool.isNull());
    const auto drawn = b.newWires(before);
    ASSERT_EQ(drawn.size(), 1);
    ASSERT_TRUE(drawn[0]->getNodeNo(1));
    EXPECT_FLOAT_EQ(drawn[0]->getNodeNo(1)->x(), 10.0f);
    EXPECT_FLOAT_EQ(drawn[0]->getNodeNo(1)->y(), 0.0f);
    EXPECT_TRUE(b.sound());
}

TEST(WireTool, theWireForASymbolIsTheLastCompletedOneWhileNothingNewIsFixed)
{
    WireBench b;
    b.select(b.left);
    b.open();
    EXPECT_FALSE(b.tool->getCurrentElectricWire());
    b.click(30, 10);
    b.click(40, 0);
    const auto completed = b.tool->getDrawnWires().first();
    // The second wire has been started at the terminal but has no fixed leg, so the completed one
    // is still the answer, even when the pointer moves on. The click at (40, 20) fixes a leg, and
    // from then on the second wire is returned.
    EXPECT_EQ(b.tool->getCurrentElectricWire(), completed);
    b.move(40, 20);
    EXPECT_EQ(b.tool->getCurrentElectricWire(), completed);
    b.click(40, 20);
    EXPECT_EQ(b.tool->getCurrentElectricWire(), b.tool->getDrawnWires().last());
    b.cancel();
}

TEST(WireTool, okSplitsAWireOnWhichTheNewEndLiesWithinTheSameStep)
{
    WireBench b;
    b.builder.path({QPointF(0, 20), QPointF(20, 20)});
    const int wiresBefore = b.scheme->getElectricWires().size();
    const Snapshot opening = b.shoot();
    b.open();
    b.click(10, 30);
    // The end falls in the middle of the old wire, where there is no node. OK puts one there, so
    // the old wire becomes two parts, and with the new wire three components meet at (10, 20).
    b.click(10, 20);
    b.ok();
    EXPECT_EQ(b.scheme->getElectricWires().size(), wiresBefore + 2); // the new wire and the split part
    std::shared_ptr<ElectricNode> joint;
    for (const auto& n : b.scheme->getElectricNodes())
        if (std::fabs(n->x() - 10.0f) < 1e-4f && std::fabs(n->y() - 20.0f) < 1e-4f)
            joint = n;
    ASSERT_TRUE(joint);
    EXPECT_EQ(joint->getConnectedComponentsCount(), 3);
    EXPECT_TRUE(b.sound());
    EXPECT_EQ(b.steps(), 1);
    // The split of the old wire belongs to the same step as the drawing: one undo has to give the
    // old wire back in one piece.
    b.checkStep(opening, b.shoot());
}

TEST(WireTool, aToolDeletedWithoutCloseGivesTheDesignerBackItsSwitches)
{
    WireBench b;
    // The tool takes the designer's switches in its constructor, before any page or click, so its
    // destructor has to return them even if nothing was drawn.
    auto* tool = new ElectricSchemeAddWire(b.designer.get(), &b.manager, nullptr);
    EXPECT_FALSE(b.designer->isElementsTranslationAllowed());
    const int wires = b.scheme->getElectricWires().size();
    b.click(0, 0);
    b.move(10, 10);
    delete tool;
    EXPECT_TRUE(b.designer->isElementsTranslationAllowed());
    EXPECT_EQ(b.scheme->getElectricWires().size(), wires); // the unfinished wire went with it
    EXPECT_TRUE(b.sound());
}

// ---- A tool deleted without a close (its page went with the designer's tab, or it was deleted directly)

TEST(WireToolTeardown, aToolDeletedWhileItsDesignerLivesRecordsWhatStaysAsOneStep)
{
    // Whichever way it goes, what the tool drew becomes one step, as a forced close makes it: the leg
    // after the last click is dropped and the wire ends at that click.
    for (const bool byDock : {false, true}) {
        // With the dock the tool is deleted later, so finish() has to carry out the deletion;
        // deleted directly, it is gone at once and only the commands need draining.
        SCOPED_TRACE(byDock ? "page dropped with the designer's tab" : "deleted directly");
        WireBench b;
        const auto before = b.scheme->getElectricWires();
        const Snapshot opening = b.shoot();
        if (byDock) {
            b.open();
        } else {
            b.tool = new ElectricSchemeAddWire(b.designer.get(), &b.manager, nullptr);
        }
        b.click(0, 0);
        b.click(20, 0);
        b.click(20, -15);
        b.move(30, -15);
        if (byDock) {
            b.dock.removeDesignerDialog(b.designer.get());
            b.finish();
        } else {
            delete b.tool.data();
            EXPECT_TRUE(cmdtest::waitDrained(b.manager));
        }
        EXPECT_TRUE(b.tool.isNull());
        ASSERT_EQ(b.steps(), 1);
        EXPECT_EQ(b.projectHistory()->undoName(), QStringLiteral("Add electric wire"));
        const auto drawn = b.newWires(before);
        ASSERT_EQ(drawn.size(), 1);
        // The three clicks give the three corners. The pointer was at (30, -15) when the tool
        // went, and that point must not appear.
        EXPECT_EQ(corners(drawn[0]), (QList<QPointF>{QPointF(0, 0), QPointF(20, 0), QPointF(20, -15)}));
        EXPECT_TRUE(b.designer->isElementsTranslationAllowed());
        EXPECT_TRUE(b.sound());
        b.checkStep(opening, b.shoot());
        // checkStep ended with an undo, so the drawing is brought back to test the soundness of
        // the redone scheme too.
        b.redo();
        EXPECT_TRUE(b.sound());
    }
}

TEST(WireToolTeardown, aToolDeletedAfterItsDesignerLeftTheManagerTakesBackAllItChanged)
{
    // The designer is being taken down (the manager holds it no more): a step would point at it, so
    // the tool takes back its wires, its nodes and the name it gave a wire that was there.
    WireBench b;
    auto existing = b.builder.path({QPointF(0, 20), QPointF(20, 20)});
    // Selecting the old wire lets the click at (20, 20) meet its end node, which brings the name
    // check into play.
    b.select(existing);
    const auto wiresBefore = b.scheme->getElectricWires();
    const auto nodesBefore = b.scheme->getElectricNodes();
    const Snapshot opening = b.shoot();
    b.tool = new ElectricSchemeAddWire(b.designer.get(), &b.manager, nullptr);
    b.tool->getNameWidget()->getComboBox()->setEditText(QStringLiteral("N5"));
    b.click(10, 30);
    b.click(20, 20); // ends on the node of the wire that was there, which takes the name; the next wire starts
    b.click(30, 20);
    b.move(30, 0);
    // These two checks make sure that the tool really has something to take back: the name given
    // to the old wire and two wires of its own.
    ASSERT_EQ(existing->getName(), QStringLiteral("N5"));
    ASSERT_EQ(b.tool->getDrawnWires().size(), 2);
    b.manager.removeActiveDesigner(b.designer.get());
    delete b.tool.data();
    EXPECT_TRUE(cmdtest::waitDrained(b.manager));
    EXPECT_EQ(b.steps(), 0);
    EXPECT_EQ(existing->getName(), QString());
    // Wires and nodes are compared as lists of pointers, so the same objects must be there in the
    // same order, not just equal copies.
    EXPECT_EQ(b.scheme->getElectricWires(), wiresBefore);
    EXPECT_EQ(b.scheme->getElectricNodes(), nodesBefore);
    EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot()));
    EXPECT_TRUE(b.designer->isElementsTranslationAllowed());
    EXPECT_TRUE(b.sound());
    b.manager.addActiveDesigner(b.designer.get());
}

TEST(WireToolTeardown, aToolOutlivingItsDesignerLeavesTheSchemeAsItWas)
{
    // The project tab's order: the designer leaves the manager, the dock drops its pages (deleted
    // later), the designer goes; the tool is deleted after it.
    WireBench b;
    auto existing = b.builder.path({QPointF(0, 20), QPointF(20, 20)});
    b.select(existing);
    const auto wiresBefore = b.scheme->getElectricWires();
    const auto nodesBefore = b.scheme->getElectricNodes();
    // A separate shared pointer keeps the scheme at hand for the checks after the designer has
    // been destroyed.
    const auto scheme = b.scheme;
    b.open();
    b.tool->getNameWidget()->getComboBox()->setEditText(QStringLiteral("N5"));
    b.click(0, 0);
    b.click(20, 0);
    b.click(20, 20);
    b.click(30, 20);
    b.move(30, 0);
    ASSERT_EQ(existing->getName(), QStringLiteral("N5"));
    b.manager.removeActiveDesigner(b.designer.get());
    b.dock.removeDesignerDialog(b.designer.get());
    b.designer.reset();
    // The tool has to be alive here, or the test would not cover the case in its name. finish()
    // then deletes it with the designer already gone, so its clean-up must work on the scheme
    // alone.
    ASSERT_FALSE(b.tool.isNull());
    b.finish();
    EXPECT_TRUE(b.tool.isNull());
    EXPECT_EQ(b.steps(), 0);
    EXPECT_EQ(existing->getName(), QString());
    EXPECT_EQ(scheme->getElectricWires(), wiresBefore);
    EXPECT_EQ(scheme->getElectricNodes(), nodesBefore);
    EXPECT_TRUE(schemetest::consistentScheme(*scheme));
}

TEST(WireToolTeardown, anEditToolDeletedWithoutACloseRecordsTheEditOrGivesTheWireBack)
{
    for (const bool designerLeaving : {false, true}) {
        SCOPED_TRACE(designerLeaving ? "designer leaving" : "designer stays");
        WireBench b;
        auto wire = b.builder.path({QPointF(0, 0), QPointF(10, 0)});
        wire->setName(QStringLiteral("A1"));
        const Snapshot opening = b.shoot();
        b.tool = new ElectricSchemeAddWire(b.designer.get(), wire, &b.manager, nullptr);
        // The edit is made on the wire at once. When the tool is deleted, it becomes a step if the
        // designer is still held by the manager; otherwise the old type is put back.
        b.tool->getToolBox()->getComboBox()->setCurrentIndex(1);
        ASSERT_EQ(wire->getWireType(), ElectricWire::PE_PEN_BUS);
        if (designerLeaving)
            b.manager.removeActiveDesigner(b.designer.get());
        delete b.tool.data();
        EXPECT_TRUE(cmdtest::waitDrained(b.manager));
        if (designerLeaving) {
            EXPECT_EQ(b.steps(), 0);
            EXPECT_EQ(wire->getWireType(), ElectricWire::DEFAULT);
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot()));
            b.manager.addActiveDesigner(b.designer.get());
            continue;
        }
        EXPECT_EQ(b.steps(), 1);
        EXPECT_EQ(wire->getWireType(), ElectricWire::PE_PEN_BUS);
        b.checkStep(opening, b.shoot());
    }
}

// ---- Names given to wires that were there before

TEST(WireTool, aRenameOfAWireThatWasThereIsPartOfTheStep)
{
    // A drawn wire named "N5" meets a node of a wire that was in the scheme: the name check gives that
    // wire the new name (an empty name takes it at once, another one after the question).
    struct Case
    {
        const char* label;
        QString existingName;
        bool startAtNode; // else the drawn wire ends at the node
        bool cancel;
        bool recorded;
    };
    // What counts is whether a drawn wire stays. A wire completed at the node stays even after
    // Cancel and keeps the new name in the step; one that only started there is dropped by Cancel,
    // and the old wire must get its former name back.
    const Case cases[] = {
        {"unnamed, end at the node, OK", QString(), false, false, true},
        {"named, answered Yes, end at the node, OK", QStringLiteral("K7"), false, false, true},
        {"unnamed, start at the node, OK", QString(), true, false, true},
        {"unnamed, end at the node, Cancel keeps the completed wire", QString(), false, true, true},
        {"unnamed, start at the node, Cancel drops the wire", QString(), true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        WireBench b;
        auto existing = b.builder.path({QPointF(0, 20), QPointF(20, 20)});
        existing->setName(c.existingName);
        b.select(existing);
        const Snapshot opening = b.shoot();
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
        b.open();
        b.tool->getNameWidget()->getComboBox()->setEditText(QStringLiteral("N5"));
        if (c.startAtNode) {
            b.click(20, 20);
            b.move(20, 30);
        } else {
            b.click(10, 30);
            b.click(20, 20);
        }
        EXPECT_EQ(existing->getName(), QStringLiteral("N5"));
        // An empty name is replaced without asking, so no message box is seen. "K7" differs from
        // "N5" and brings exactly one question, which the answerer confirms with Yes.
        EXPECT_EQ(answerer.seen.size(), c.existingName.isEmpty() ? 0 : 1);
        // A wire that starts at the node still needs an end, so this click gives it one at (20,
        // 35). In the Cancel case it is left out on purpose.
        if (c.startAtNode && !c.cancel)
            b.click(20, 35);
        c.cancel ? b.cancel() : b.ok();
        EXPECT_TRUE(b.sound());
        if (!c.recorded) {
            EXPECT_EQ(b.steps(), 0);
            EXPECT_EQ(existing->getName(), c.existingName);
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot()));
            continue;
        }
        EXPECT_EQ(b.steps(), 1);
        EXPECT_EQ(b.projectHistory()->undoName(), QStringLiteral("Add electric wire"));
        b.checkStep(opening, b.shoot());
    }
}

// Some sequences over the ends of the wire that was there (seeds 2, 14, 21, 37) end with the old wire
// and a drawn path between the same two nodes: a ring of two wires, which the clean-up keeps (see
// WireBench::ringWires) and the soundness check accepts.
TEST(WireToolRobustness, seededSequencesThatRenameAnExistingWireUndoExactly)
{
    // Sequences that start and end on the nodes of a selected wire that was there before, named or
    // not: whatever the name check gave that wire, undo gives the bytes from before and redo those after.
    int renamed = 0;
    for (quint32 seed = 1; seed <= 40; ++seed) {
        // The name and the answer to the question are drawn before the actions, from the same
        // generator. A change in the number or order of these draws changes every sequence,
        // including the seeds named above.
        QRandomGenerator random(seed);
        WireBench b;
        auto existing = b.builder.path({QPointF(15, -10), QPointF(65, -10)});
        existing->setName(random.bounded(2) ? QStringLiteral("K7") : QString());
        b.select(existing);
        const QString nameBefore = existing->getName();
        const Snapshot opening = b.shoot();
        zoktest::ModalAnswerer answerer(
            zoktest::ModalAnswerer::clickButton(random.bounded(2) ? QMessageBox::Yes : QMessageBox::No));
        b.open();
        b.tool->getNameWidget()->getComboBox()->setEditText(QStringLiteral("N5"));
        const int actions = 3 + int(random.bounded(8));
        for (int i = 0; i < actions && !b.tool.isNull(); ++i) {
            // x runs from 15 to 65, just the span of the old wire, and y from -25 to 5 around its
            // height of -10. Together with the two fixed clicks on its ends, this brings most
            // drawings into contact with it.
            const double x = double(int(random.bounded(11)) - 5) * 5.0 + 40.0;
            const double y = double(int(random.bounded(7)) - 3) * 5.0 - 10.0;
            switch (random.bounded(4)) {
            case 0:
                b.click(15, -10);
                break;
            case 1:
                b.click(65, -10);
                break;
            case 2:
                b.move(x, y);
                break;
            default:
                b.click(x, y);
                break;
            }
        }
        if (!b.tool.isNull())
            random.bounded(2) ? b.ok() : b.cancel();

        else
            b.finish();
        EXPECT_TRUE(b.sound()) << "seed " << seed;
        EXPECT_LE(b.steps(), 1) << "seed " << seed;
        if (b.steps() == 0) {
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot())) << "seed " << seed;
            continue;
        }
        // The rename is found by the old name being gone from the scheme: drawn wires are called
        // "N5", so none of them carries "K7" or an empty name. Only these sequences count towards
        // the minimum at the end.
        bool nameGone = true;
        for (const auto& w : b.scheme->getElectricWires())
            if (w->getName() == nameBefore)
                nameGone = false;
        if (nameGone)
            ++renamed;
        const Snapshot closing = b.shoot();
        b.undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot())) << "seed " << seed;
        b.redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(closing, b.shoot())) << "seed " << seed;
        EXPECT_TRUE(b.sound()) << "seed " << seed;
    }
    EXPECT_GT(renamed, 5); // many sequences rename the wire that was there
}

// ---- Drawn wires join only what the user drew them to

namespace {

constexpr float POLE_PITCH = 2.0f;
constexpr float POLE_HEIGHT = 6.0f;

/// A device of the number of poles with its first pole's upper terminal at (x, y): pole k runs from
/// (x + 2k, y) down to (x + 2k, y - 6), terminals "2k+1" above and "2k+2" below.
std::shared_ptr<ElectricElement> poleElement(schemetest::SchemeBuilder& builder, float x, float y, int poles)
{
    auto symbol = std::make_shared<ElectricSymbol>();
    for (int k = 0; k < poles; ++k) {
        const float px = k * POLE_PITCH;
        // Each pole is a line in the symbol's own coordinates, with a terminal at either end.
        // Terminals are added pole by pole, the upper one first; the loop that connects the nodes
        // must keep this order so that node and terminal agree.
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(px, 0), QPointF(px, -POLE_HEIGHT)));
        symbol->addNodePosition(Vec2f(px, 0), nullptr, QString::number(2 * k + 1));
        symbol->addNodePosition(Vec2f(px, -POLE_HEIGHT), nullptr, QString::number(2 * k + 2));
    }
    auto e = std::make_shared<ElectricElement>(CUID(), symbol);
    e->setZOKId(ZOKID(CUID(), ++builder.elementNumber));
    e->setPlacement(ElectricPlacement(Vec2f(x, y), 0));
    for (int k = 0; k < poles; ++k)
        for (int end = 0; end < 2; ++end) {
            auto n = builder.nodeAt(x + k * POLE_PITCH, y - end * POLE_HEIGHT);
            e->connectNode(n);
            // For the third pole k is 2, so the upper node gets the name 2 * 2 + 1 + 0 = "5" and
            // the lower one "6", as in the symbol above.
            n->setNodeName(QString::number(2 * k + 1 + end));
        }
    e->rebuildBoundingRect();
    builder.scheme->addElectricElement(e);
    return e;
}

/// The terminals that wires join, as groups reached through wires and free nodes alone.
QHash<const ElectricNode*, int> wireNets(const ElectricScheme& scheme)
{
    QHash<const ElectricNode*, int> net;
    int next = 0;
    for (const auto& start : scheme.getElectricNodes()) {
        // A node that is already in a net was reached from an earlier start. Each node gets a
        // number, also one without wires, which forms a net of its own. The search never steps
        // through a device: the two ends of one pole are in the same net only if wires connect
        // them.
        if (!start || net.contains(start.get()))
            continue;
        QList<std::shared_ptr<ElectricNode>> work{start};
        net.insert(start.get(), next);
        while (!work.isEmpty()) {
            const auto node = work.takeLast();
            for (const auto& wire : node->getElectricWires())
                for (int end = 0; end < 2; ++end) {
                    const auto other = wire->getNodeNo(end);
                    if (other && !net.contains(other.get())) {
                        // The number is entered when the node is queued, not when it is taken out,
                        // so rings of wires do not bring it into the list twice and the search
                        // ends.
                        net.insert(other.get(), next);
                        work << other;
                    }
                }
        }
        ++next;
    }
    return net;
}

/// Draws one wire with the tool from terminal a to terminal b, the first move horizontal or vertical.
void drawBetween(WireBench& b, const std::shared_ptr<ElectricNode>& a, const std::shared_ptr<ElectricNode>& to,
                 bool horizontalFirst)
{
    b.open();
    b.click(a->x(), a->y());
    // The half-unit move decides which way the leg leaves the terminal, since the first move
    // chooses the order of the segments. From (4, -6) to (10, 0) with the horizontal side first
    // the pointer goes to (4.5, -6). The long move that follows keeps this order unless the
    // routing needs another.
    if (horizontalFirst)
        b.move(a->x() + (to->x() > a->x() ? 0.5 : -0.5), a->y());
    else
        b.move(a->x(), a->y() + (to->y() > a->y() ? 0.5 : -0.5));
    b.move(to->x(), to->y());
    b.click(to->x(), to->y());
    b.ok();
}

/// Every terminal pair is joined through wires exactly when the drawn pairs join it, and every drawn
/// wire runs between its two chosen terminals.
::testing::AssertionResult onlyDrawnJoins(const ElectricScheme& scheme,
                                          const QList<std::shared_ptr<ElectricElement>>& elements,
                                          const QList<QPair<ElectricNode*, ElectricNode*>>& drawn)
{
    // The drawn pairs are merged into groups by following each node to its root; a node without an
    // entry is its own root. Pairs a-b and b-c therefore also allow a and c to be joined.
    QHash<const ElectricNode*, const ElectricNode*> parent;
    std::function<const ElectricNode*(const ElectricNode*)> root = [&](const ElectricNode* n) {
        const ElectricNode* p = parent.value(n, n);
        return p == n ? n : root(p);
    };
    // If both ends already have the same root, that root is entered as its own parent, which
    // root() takes as the end of the search.
    for (const auto& pair : drawn)
        parent.insert(root(pair.first), root(pair.second));
    const QHash<const ElectricNode*, int> nets = wireNets(scheme);
    QList<ElectricNode*> terminals;
    for (const auto& e : elements)
        for (const auto& n : e->getConnectedNodes())
            terminals << n.get();
    for (int i = 0; i < terminals.size(); ++i)
        for (int j = i + 1; j < terminals.size(); ++j) {
            // The two default values differ, so a terminal that is missing from the nets is never
            // taken as joined to another. The comparison works both ways: a join too many fails
            // the check, and so does one too few.
            const bool joined = nets.value(terminals[i], -1) == nets.value(terminals[j], -2);
            const bool wanted = root(terminals[i]) == root(terminals[j]);
            if (joined != wanted)
                return ::testing::AssertionFailure()
                       << "terminals at " << terminals[i]->x() << "," << terminals[i]->y() << " and "
                       << terminals[j]->x() << "," << terminals[j]->y() << (joined ? " joined" : " apart");
        }
    return ::testing::AssertionSuccess();
}

/// The rectangle of an element's figures on the scheme, from the figures' own points.
QRectF figuresBox(const ElectricElement& element)
{
    QRectF box;
    bool seen = false;
    // The figures are stored in the symbol's coordinates, so each point is moved and turned with
    // the element before it enters the box. The first point sets the box, so that it does not
    // reach to the origin by mistake.
    const gp_Trsf t = element.getTransformation();
    for (const auto& figure : element.getElectricSymbol()->getFigures())
        for (QPointF* p : figure->as_points()) {
            const gp_Pnt q = gp_Pnt(p->x(), p->y(), 0).Transformed(t);
            // Points one by one: QRectF::united passes over rectangles of no size.
            const QPointF at(q.X(), q.Y());
            box = seen ? QRectF(QPointF(std::min(box.left(), at.x()), std::min(box.top(), at.y())),
                                QPointF(std::max(box.right(), at.x()), std::max(box.bottom(), at.y())))
                       : QRectF(at, at);
            seen = true;
        }
    return box;
}

/// Every wire of the scheme keeps clear: it touches a symbol's figures only at its own two end nodes,
/// and no stretch of it lies along a stretch of a wire of another net.
::testing::AssertionResult wiresKeepClear(const ElectricScheme& scheme)
{
    const double tol = 1e-4;
    const QHash<const ElectricNode*, int> nets = wireNets(scheme);
    // The segments are turned into plain lines once, since both checks below need only their end
    // points.
    auto lines = [](const ElectricWire& w) {
        QList<QLineF> found;
        for (const auto& s : *w.getSegments())
            found << QLineF(s->getFirstPoint().X(), s->getFirstPoint().Y(), s->getLastPoint().X(),
                            s->getLastPoint().Y());
        return found;
    };
    const auto wires = scheme.getElectricWires();
    for (const auto& wire : wires) {
        QList<QPointF> ends;
        for (int end = 0; end < 2; ++end)
            if (const auto n = wire->getNodeNo(end))
                ends << QPointF(n->x(), n->y());
        for (const QLineF& s : lines(*wire))
            for (const auto& e : scheme.getElectricElements()) {
                // A device with one pole has a box without width, which QRectF::contains() would
                // never report as containing a point; the small margin gives it one. The box
                // covers the whole device, so a wire between two of its poles counts as running
                // through the symbol.
                const QRectF body = figuresBox(*e).adjusted(-tol, -tol, tol, tol);
                const int samples = 200;
                for (int k = 0; k <= samples; ++k) {
                    const QPointF p = s.pointAt(double(k) / samples);
                    if (!body.contains(p))
                        continue;
                    // A wire has to touch the symbol at its own terminal, so points within one
                    // sampling step of its end are accepted. On a segment 20 long the step is 20 /
                    // 200 = 0.1. A wire that goes on inside the box fails at the next sample.
                    const bool atEnd = std::any_of(ends.begin(), ends.end(), [&](const QPointF& q) {
                        return QLineF(p, q).length() <= s.length() / samples + tol;
                    });
                    if (!atEnd)
                        return ::testing::AssertionFailure()
                               << "a wire runs through a symbol at " << p.x() << "," << p.y();
                }
            }
    }
    for (int i = 0; i < wires.size(); ++i)
        for (int j = i + 1; j < wires.size(); ++j) {
            // One end of each wire is enough, because both ends of a wire are in the same net.
            // Wires of one net may share a stretch and are passed over here.
            const auto a = wires[i]->getNodeNo(0), b = wires[j]->getNodeNo(0);
            if (!a || !b || nets.value(a.get(), -1) == nets.value(b.get(), -2))
                continue;
            for (const QLineF& s : lines(*wires[i]))
                for (const QLineF& t : lines(*wires[j])) {
                    // Only parallel segments on the same line can share a stretch. Wires of two
                    // nets that cross at a right angle are allowed and drop out here.
                    const bool horizontal =
                        std::abs(s.dy()) < tol && std::abs(t.dy()) < tol && std::abs(s.y1() - t.y1()) < tol;
                    const bool vertical =
                        std::abs(s.dx()) < tol && std::abs(t.dx()) < tol && std::abs(s.x1() - t.x1()) < tol;
                    if (!horizontal && !vertical)
                        continue;
                    const auto lo = [&](const QLineF& l) {
                        return horizontal ? std::min(l.x1(), l.x2()) : std::min(l.y1(), l.y2());
                    };
                    const auto hi = [&](const QLineF& l) {
                        return horizontal ? std::max(l.x1(), l.x2()) : std::max(l.y1(), l.y2());
                    };
                    // The overlap is the smaller upper end less the larger lower end. Stretches
                    // from 0 to 10 and from 8 to 20 give 10 - 8 = 2 and fail; segments that only
                    // touch give 0 and pass.
                    if (std::min(hi(s), hi(t)) - std::max(lo(s), lo(t)) > tol)
                        return ::testing::AssertionFailure()
                               << "wires of two nets share the stretch at " << s.x1() << "," << s.y1();
                }
        }
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(WireRouting, aWireFromTheMainSwitchToTheRcdLeavesTheRcdPoleUnbridged)
{
    WireBench b;
    // A 3P main switch and a 4P RCD side by side at one height.
    const auto mainSwitch = poleElement(b.builder, 0, 0, 3);
    const auto rcd = poleElement(b.builder, 10, 0, 4);
    b.select(mainSwitch);
    b.select(rcd);
    // nodeAt() gives back the terminal that poleElement put at these coordinates. The third pole
    // stands at x = 2 * 2 = 4 and its lower end at y = -6.
    const auto from = b.builder.nodeAt(4, -POLE_HEIGHT); // the main switch's third pole, lower end
    const auto to = b.builder.nodeAt(10, 0);             // the RCD's first pole, upper end
    // This terminal lies at (10, -6), exactly at the corner of the plain L from (4, -6) to (10,
    // 0). Taking it up would bridge the RCD's first pole, so the route has to avoid this point
    // altogether.
    const auto output = b.builder.nodeAt(10, -POLE_HEIGHT);
    const auto before = b.scheme->getElectricWires();

    // The first move goes along the row: the L would run through the RCD's pole-1 output to its input.
    drawBetween(b, from, to, true);
    const auto drawn = b.newWires(before);
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(drawn[0]->getNodeNo(0), from);
    EXPECT_EQ(drawn[0]->getNodeNo(1), to);
    EXPECT_TRUE(output->getElectricWires().isEmpty()) << "the RCD's output gained a wire";
    EXPECT_TRUE(onlyDrawnJoins(*b.scheme, {mainSwitch, rcd}, {{from.get(), to.get()}}));
    for (const QPointF& corner : corners(drawn[0]))
        EXPECT_FALSE(near(corner, QPointF(10, -POLE_HEIGHT)));
    EXPECT_TRUE(b.sound());
    EXPECT_TRUE(wiresKeepClear(*b.scheme));
}

TEST(WireRouting, seededRowsOfDevicesGainOnlyTheWiresDrawnBetweenTheirTerminals)
{
    for (quint32 seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        WireBench b;
        // The bench's own two elements come first and are checked like the others, but wires are
        // drawn only between the devices added below, which is why the choice starts at index 2.
        QList<std::shared_ptr<ElectricElement>> elements{b.left, b.right};
        for (int row = 0; row < 2; ++row) {
            float x = 0;
            for (int i = 0; i < 3; ++i) {
                const int poles = 1 + int(random.bounded(4));
                elements << poleElement(b.builder, x, -20.0f - 20.0f * row, poles);
                // The next device starts after the width of this one plus a gap of 2, 4 or 6. With
                // three poles and the smallest gap x grows by 6 + 2 = 8, so the last pole at x + 4
                // and the next device's first pole are 4 apart.
                x += poles * POLE_PITCH + 2.0f * float(1 + random.bounded(3));
            }
        }
        for (const auto& e : elements)
            b.select(e);
        QList<QPair<ElectricNode*, ElectricNode*>> drawn;
        for (int w = 0; w < 3; ++w) {
            const auto& ea = elements.at(2 + int(random.bounded(elements.size() - 2)));
            auto eb = elements.at(2 + int(random.bounded(elements.size() - 2)));
            // When the same device is drawn twice, the wire is skipped, so a seed may give fewer
            // than three wires.
            if (eb == ea)
                continue;
            const auto a = ea->getConnectedNodes().at(int(random.bounded(ea->getConnectedNodes().size())));
            const auto c = eb->getConnectedNodes().at(int(random.bounded(eb->getConnectedNodes().size())));
            const auto before = b.scheme->getElectricWires();
            drawBetween(b, a, c, random.bounded(2) == 0);
            // The drawn wire runs from a to c; where its route shares a stretch with a wire of the same
            // net, the clean-up makes one trunk of the two with a free junction, and joins nothing else.
            const auto made = b.newWires(before);
            ASSERT_FALSE(made.isEmpty());
            // When a new route joins an old wire of the same net, the old wire is split, and the
            // split-off part counts as new although it ends at an older terminal. The ends from
            // before the drawing are therefore accepted, besides a, c and free junctions.
            QSet<const ElectricNode*> oldEnds;
            for (const auto& old : before)
                for (int end = 0; end < 2; ++end)
                    oldEnds.insert(old->getNodeNo(end).get());
            for (const auto& m : made)
                for (int end = 0; end < 2; ++end) {
                    const auto n = m->getNodeNo(end);
                    ASSERT_TRUE(n);
                    EXPECT_TRUE(!n->isElementChild() || n == a || n == c || oldEnds.contains(n.get()))
                        << "a new wire ends at " << n->x() << "," << n->y();
                }
            // If nothing was split, the one new wire has to run from terminal to terminal. The
            // order of its ends is left open.
            if (made.size() == 1) {
                EXPECT_TRUE((made[0]->getNodeNo(0) == a && made[0]->getNodeNo(1) == c) ||
                            (made[0]->getNodeNo(0) == c && made[0]->getNodeNo(1) == a));
            }
            drawn << qMakePair(a.get(), c.get());
            // The whole scheme is checked after each wire against all pairs drawn so far, so a
            // later wire that disturbs an earlier one is noticed at once.
            EXPECT_TRUE(onlyDrawnJoins(*b.scheme, elements, drawn));
            EXPECT_TRUE(wiresKeepClear(*b.scheme));
        }
    }
}

TEST(WireRouting, theCleanUpAfterDrawingKeepsTheRoutedPath)
{
    struct Case
    {
        const char* what;
        QPointF from, to; ///< terminals of the devices below
        bool horizontalFirst;
    };
    // Two 4-pole devices side by side and a 2-pole one in a row below them.
    const QList<Case> cases{
        {"along the row through the neighbour's poles", QPointF(0, -POLE_HEIGHT), QPointF(10, 0), true},
        {"up its own pole line", QPointF(2, -POLE_HEIGHT), QPointF(12, 0), false},
        {"down into the row below", QPointF(16, -POLE_HEIGHT), QPointF(2, -20), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WireBench b;
        const QList<std::shared_ptr<ElectricElement>> elements{
            poleElement(b.builder, 0, 0, 4), poleElement(b.builder, 10, 0, 4), poleElement(b.builder, 0, -20, 2)};
        for (const auto& e : elements)
            b.select(e);
        const auto a = b.builder.nodeAt(float(c.from.x()), float(c.from.y()));
        const auto z = b.builder.nodeAt(float(c.to.x()), float(c.to.y()));
        const auto before = b.scheme->getElectricWires();
        // The steps of drawBetween() are repeated here because the routed path has to be read
        // between the last click and OK, and that function closes the tool itself.
        b.open();
        b.click(a->x(), a->y());
        if (c.horizontalFirst)
            b.move(a->x() + (z->x() > a->x() ? 0.5 : -0.5), a->y());
        else
            b.move(a->x(), a->y() + (z->y() > a->y() ? 0.5 : -0.5));
        b.move(z->x(), z->y());
        b.click(z->x(), z->y());
        // The click on the terminal completed the wire, and nothing is fixed on the next one, so
        // the tool returns the wire just routed.
        const auto routed = b.tool->getCurrentElectricWire();
        ASSERT_TRUE(routed);
        // The corners are copied before OK, because the clean-up may change this same wire object
        // and the comparison needs the path as it was drawn.
        const QList<QPointF> drawn = corners(routed);
        ASSERT_GE(drawn.size(), 3) << "the leg was routed around the symbols";
        b.ok();
        const auto made = b.newWires(before);
        ASSERT_EQ(made.size(), 1);
        QList<QPointF> kept = corners(made[0]);
        // The clean-up may leave the wire with its ends exchanged. The path is the same then, so
        // the corners are put in the drawn order before they are compared one by one.
        if (!near(kept.first(), drawn.first()))
            std::reverse(kept.begin(), kept.end());
        // An equal number of corners is required before the loop, both because a lost or added
        // bend is a changed path and because the loop uses one index for both lists.
        ASSERT_EQ(kept.size(), drawn.size());
        for (int i = 0; i < kept.size(); ++i)
            EXPECT_TRUE(near(kept[i], drawn[i])) << "corner " << i;
        EXPECT_TRUE(wiresKeepClear(*b.scheme));
        EXPECT_TRUE(onlyDrawnJoins(*b.scheme, elements, {{a.get(), z.get()}}));
        EXPECT_TRUE(b.sound());
    }
}
