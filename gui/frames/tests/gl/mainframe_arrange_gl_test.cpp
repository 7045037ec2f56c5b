// Arrange and group actions in a real project tab: its own 3D designer in an X window and the scheme
// designers the tab makes for the project's schemes.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "realtabsupport.h"

#include "command/cmd/compositionarrangement.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/groupelements.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/modalanswerer.h"

#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>

#include <QAction>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Reading and writing the choice go through this one key, so both reach the same setting.
const QString groupSymbolsKey = QStringLiteral("Designer3D/Group electric symbols together with compositions");

/// A project of three box compositions in a row of uneven gaps, each drawn by an element on the scheme
/// "Power".
struct BoxProject
{
    // The shared pointers keep the project, scheme and boxes alive for the checks even after a
    // test has closed the project in the window.
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<ElectricScheme> scheme;
    QList<CompositionPtr> boxes;
};

// Builds the model and the scheme together: box i has the element with number i + 1, so the
// numbers start at 1 and boxes[0] belongs to element 1.
BoxProject makeBoxProject()
{
    BoxProject b;
    b.project = manyCompositionsProject(0, false);
    b.scheme = std::make_shared<ElectricScheme>();
    b.scheme->setElectricSchemeName(QStringLiteral("Power"));
    // Each box is 10 wide, so they span 0 to 10, 17 to 27 and 60 to 70, with gaps of 7 and 33. All
    // left edges differ, so an alignment that does nothing cannot pass.
    const double xs[] = {0.0, 17.0, 60.0};
    for (int i = 0; i < 3; ++i) {
        auto c = namedComposition(QStringLiteral("Relay K%1").arg(i + 1));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(10.0, 6.0 + 2.0 * i, 4.0).Shape());
        c->addModel(model);
        c->translate(gp_Vec(xs[i], 3.0 * i, 0.0), true);
        c->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        b.project->addComposition(c, false);
        b.boxes << c;
        placeElementOf(*b.scheme, quint64(i + 1), 20.0f * i, 0.0f, c);
    }
    // The segments are updated once all three elements are placed, before the scheme joins the
    // project.
    b.scheme->updateSegmentsList();
    b.project->addElectricScheme(b.scheme);
    return b;
}

// Get throws for a void box, so the composition must already hold a shape. It also widens the
// bounds by the box's gap, one reason to compare results with a tolerance.
double leftOf(const CompositionPtr& composition)
{
    const Bnd_Box box = composition->getBoundingBox(true, true);
    double xmin = 0, ymin = 0, zmin = 0, xmax = 0, ymax = 0, zmax = 0;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    return xmin;
}

// The settings are declared before the window, so they are set first and outlive it. A test shows
// its project itself, because the designer it needs belongs to that project's tab.
class MainFrameArrangeGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<selectiontest::SelectionWindow>();
        // Has to be set before a project is shown, since the tab is made at that moment.
        w->realSwitchboardTabs = true;
    }

    // The stored value is a whole selection list. It is read, given another current index and
    // written back, because storing the bare index would replace the list with an int.
    void setGroupSymbolsChoice(int choice)
    {
        SelectionList list = Settings::getInstance()->getValue(groupSymbolsKey).value<SelectionList>();
        list.setCurrent(choice);
        settings.set(groupSymbolsKey, QVariant::fromValue(list));
    }

    // The old selection is cleared first; control selection then adds box after box instead of
    // replacing the one before.
    static void select(const BoxProject& b, const QList<CompositionPtr>& boxes)
    {
        b.project->selector()->unselectAll();
        for (const CompositionPtr& c : boxes)
            b.project->selector()->selectObject3D(c, SelectionModes::ControlSelection);
    }

    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

TEST_F(MainFrameArrangeGl, alignLeftInTheOwn3DDesignerIsOneUndoableStep)
{
    BoxProject b = makeBoxProject();
    Designer* designer = nullptr;
    // A fatal failure inside the helper leaves just the helper. The macro ends the test as well,
    // before it goes on without a designer.
    ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, b.project, designer));
    (*w)->refreshProjectTree();
    select(b, b.boxes);
    // Taken before the action is triggered, as the state that undo must bring back.
    const cmdtest::Snapshot before = cmdtest::snapshot(*b.project);

    (*w)->action("actionAlign_left")->trigger();
    ASSERT_TRUE(drained(w->get()));

    // The edges are compared with each other and not with a fixed x, so the test does not depend
    // on which box the others are aligned to.
    EXPECT_NEAR(leftOf(b.boxes[1]), leftOf(b.boxes[0]), 1e-3);
    EXPECT_NEAR(leftOf(b.boxes[2]), leftOf(b.boxes[0]), 1e-3);
    // Several boxes move, yet the history holds one command, so a single undo reverts them all.
    EXPECT_EQ(historyOf(w->get(), b.project)->getCommandsCount(), 1);
    EXPECT_EQ((*w)->menu("menuAlign")->title(), (*w)->action("actionAlign_left")->text());
    expectUndoRedo(w->get(), b.project, before, cmdtest::snapshot(*b.project));
}

TEST_F(MainFrameArrangeGl, groupingAlsoGroupsTheSymbolsOnTheTabsSchemeWhenTheUserSaysYes)
{
    // With choice 2 the grouping asks the user, which the single box seen by the answerer
    // confirms.
    setGroupSymbolsChoice(2);
    BoxProject b = makeBoxProject();
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, b.project, designer));
    (*w)->refreshProjectTree();
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));

    select(b, {b.boxes[0], b.boxes[1]});
    (*w)->action("actionArrangeGroup")->trigger();
    // The symbols are grouped after the question is answered, possibly after trigger has returned,
    // so the test waits for the group before it drains the window.
    ZOK_TRY_VERIFY(b.scheme->getElectricGroups().size() == 1, 10000);
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_TRUE(b.boxes[0]->isGrouped());
    EXPECT_EQ(b.scheme->getElectricGroups().first()->getElectricElements().size(), 2);
    EXPECT_EQ(historyOf(w->get(), b.project)->getCommandsCount(), 2) << "the grouping and one per scheme";
}

TEST_F(MainFrameArrangeGl, aProjectClosedWhileTheGroupingQuestionIsOpenEndsCleanly)
{
    setGroupSymbolsChoice(2);
    BoxProject b = makeBoxProject();
    Designer* designer = nullptr;
    ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, b.project, designer));
    (*w)->refreshProjectTree();
    auto project = b.project;
    // A QPointer turns null when its object is deleted, so it can show later that the tab is gone
    // without keeping it alive.
    QPointer<ProjectGUI> tab(w->tab(project));
    // The project is closed while the box is still open and Yes is clicked afterwards, so the
    // grouping gets its consent for a project the window no longer has. The lambda holds its own
    // shared pointer, so the object outlives the close.
    zoktest::ModalAnswerer answerer([this, project](QMessageBox* box) {
        w->close(project);
        zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
    });

    select(b, {b.boxes[0], b.boxes[1]});
    (*w)->action("actionArrangeGroup")->trigger();
    ZOK_TRY_VERIFY(answerer.seen.size() == 1, 10000);
    ASSERT_TRUE(drained(w->get()));
    // Delivers events still queued after the drain, so that late work has had its chance before
    // the checks.
    QCoreApplication::processEvents();

    // Yes was answered, yet no group may appear on the scheme of a closed project.
    EXPECT_TRUE(b.scheme->getElectricGroups().isEmpty());
    EXPECT_TRUE(tab.isNull()) << "the tab went with the project";
}

} // namespace
