// The main window's menu and action state with a switchboard project, whose tab needs a 3D view (an X
// display and OpenGL): compositions and groups selected in the model tree, the axis blocks of the 3D
// designer, the recipe action in every designer of a project, an electric element whose composition is
// gone, and the switch of the project's 3D view.

#include "core/x/tests/gl/glsupport.h"

#include "menustatesupport.h"
#include "support/fixtures.h"

#include "command/clipboard.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "gui/frames/compositionloadingmanager.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <Standard_Failure.hxx>

#include <memory>

using namespace menustatetest;

namespace {

// Runs a real main window over a switchboard project, puts the model tree, the current designer or
// the project into a known state, calls updateMenu() and compares the actions and menus with what
// that state should allow. SetUp() makes the window, and open() puts a project into a tab and
// fills the fixture's project, tab and reason. Each test reaches open() through OPEN_OR_SKIP, so a
// machine that can't make the 3D view skips the test. The designer helper reads the tab, so it may
// be used only after a successful open().
class MenuState3D : public ::testing::Test
{
protected:
    // The platform check comes before the window is made. GTEST_SKIP returns from here and the
    // test body doesn't run, but TearDown() still does, with w null, which reset() accepts.
    void SetUp() override
    {
        compositiontest::silenceKernel();
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        w = std::make_unique<MenuWindow>();
        Clipboard::initializeClipboard();
    }

    // Destroys the window while the fixture still holds the project. Left to the destructor,
    // members would go in reverse order of declaration, the project's pointer before the window.
    void TearDown() override { w.reset(); }

    /// Opens the project's tab in the shown window; false (with the reason) when no 3D view can be made.
    bool open(const std::shared_ptr<SwitchboardProject>& opened)
    {
        // Kept before the tab is made, so a project passed as a temporary lives on in the fixture
        // for the rest of the test.
        project = opened;
        try {
            // Only the modelling kernel's exception counts as "no 3D view" and ends in a skip; any
            // other exception leaves open() and fails the test.
            tab = w->open(project);
        } catch (const Standard_Failure& e) {
            reason = QString::fromLatin1(e.GetMessageString());
            return false;
        }
        w->get()->resize(1000, 700);
        w->get()->show();
        // show() returns before the window is on the screen. The wait processes events until it is
        // exposed, and a timeout becomes a reason to skip, not a failure.
        if (!QTest::qWaitForWindowExposed(w->get(), gltest::exposeTimeoutMs)) {
            reason = QStringLiteral("The window was never exposed");
            return false;
        }
        return true;
    }

    // Index 0 is the 3D designer, as the type list in the recipe test asserts; index 1 is the
    // electric one.
    Designer* designer3D() const { return tab->getDesigner(0); }

    QAction* action(const char* name) const { return w->action(name); }
    QMenu* menu(const char* name) const { return w->menu(name); }

    std::unique_ptr<MenuWindow> w;
    std::shared_ptr<SwitchboardProject> project;
    ProjectGUI* tab = nullptr;
    QString reason;
};

// A macro and not a function, because GTEST_SKIP returns from the function it stands in and has to
// leave the test body itself. The do/while makes it one statement that takes a semicolon.
#define OPEN_OR_SKIP(p)                                                                                                \
    do {                                                                                                               \
        if (!open(p))                                                                                                  \
            GTEST_SKIP() << reason.toStdString();                                                                      \
    } while (0)

// The default key -1 makes a user composition; the tests pass 3 for one that comes from a library.
// Merge, remove and pull-out expectations hang on this difference.
CompositionPtr box(const QString& name, int libraryKey = -1)
{
    return cmdtest::boxComposition(name, 10.0, libraryKey);
}

TEST_F(MenuState3D, MergeAndRemoveFollowTheParentsOfTheSelectedCompositions)
{
    // A and B are user compositions, L comes from a library; each has children.
    auto sb = std::make_shared<SwitchboardProject>(true);
    const CompositionPtr a = box(QStringLiteral("A")), a1 = box(QStringLiteral("a1")), a2 = box(QStringLiteral("a2"));
    const CompositionPtr b = box(QStringLiteral("B")), b1 = box(QStringLiteral("b1"));
    const CompositionPtr l = box(QStringLiteral("L"), 3), l1 = box(QStringLiteral("l1"), 3),
                         l2 = box(QStringLiteral("l2"), 3);
    a->addComposition(a1, false, true);
    a->addComposition(a2, false, true);
    b->addComposition(b1, false, true);
    l->addComposition(l1, false, true);
    l->addComposition(l2, false, true);
    for (const CompositionPtr& top : {a, b, l})
        sb->addComposition(top, false);
    OPEN_OR_SKIP(sb);
    ASSERT_EQ(w->get()->getCurrentDesigner(), designer3D());

    struct Case
    {
        const char* what;
        QList<CompositionPtr> selected;
        bool merge;
        bool remove;
    };
    // Merge needs two compositions with one common parent, which is the project itself for
    // top-level ones and must not be a library composition. Remove follows the same parent rule
    // but also takes a single item: {a1} gives merge false, remove true. {l1, l2} share a parent
    // yet give false twice, and {a1, b1} can't be removed together although a1 alone can.
    const Case cases[] = {
        {"two top-level compositions", {a, b}, true, true},
        {"two children of a user composition", {a1, a2}, true, true},
        {"two children of a library composition", {l1, l2}, false, false},
        {"children of different parents", {a1, b1}, false, false},
        {"a top-level composition and another's child", {a, b1}, false, false},
        {"one child of a user composition", {a1}, false, true},
        {"one child of a library composition", {l1}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTreeWidgetItem* root = w->freshTree(project);
        // Finds the tree item of a composition, so that a case can name model objects. Each top
        // goes in before its children, whose items hang under items[top].
        QHash<CompositionPtr, QTreeWidgetItem*> items;
        for (const CompositionPtr& top : {a, b, l}) {
            items[top] = addItem(root, itemComposition, top, top->getCompositionName());
            for (const CompositionPtr& child : top->getCompositions())
                items[child] = addItem(items[top], itemComposition, child, child->getCompositionName());
        }
        QList<QTreeWidgetItem*> selected;
        for (const CompositionPtr& composition : c.selected)
            selected << items.value(composition);
        w->select(selected);
        // Starts from the opposite of the expected state, so the check passes only if updateMenu()
        // really sets the action. For {a, b} it is disabled here and must come back enabled.
        action("actionComposition_Merge")->setEnabled(!c.merge);
        w->get()->updateMenu();
        EXPECT_EQ(action("actionComposition_Merge")->isEnabled(), c.merge);
        EXPECT_EQ(action("actionRemove")->isEnabled(), c.remove);
    }
}

TEST_F(MenuState3D, AChildOfAPrivateLibraryGroupCannotBePastedOnCutRemovedOrArranged)
{
    auto sb = std::make_shared<SwitchboardProject>(true);
    const CompositionPtr inPrivate = box(QStringLiteral("in private")), privateTwo = box(QStringLiteral("p2"));
    const CompositionPtr inPlain = box(QStringLiteral("in plain")), plainTwo = box(QStringLiteral("q2"));
    for (const CompositionPtr& c : {inPrivate, privateTwo, inPlain, plainTwo})
        sb->addComposition(c, false);
    const auto privateGroup = sb->addCompositionGroup({inPrivate, privateTwo}, nullptr);
    // The flag sits on the group alone. The compositions of both groups are made alike, without a
    // library key, so a difference between the two cases comes from the group.
    privateGroup->setFromPrivateLib(true);
    const auto plainGroup = sb->addCompositionGroup({inPlain, plainTwo}, nullptr);
    OPEN_OR_SKIP(sb);

    QTreeWidgetItem* root = w->freshTree(project);
    QTreeWidgetItem* privateItem = addItem(root, itemCompositionGroup, privateGroup, QStringLiteral("private"));
    QTreeWidgetItem* privateChild = addItem(privateItem, itemComposition, inPrivate, QStringLiteral("in private"));
    QTreeWidgetItem* plainItem = addItem(root, itemCompositionGroup, plainGroup, QStringLiteral("plain"));
    QTreeWidgetItem* plainChild = addItem(plainItem, itemComposition, inPlain, QStringLiteral("in plain"));
    QList<QTreeWidgetItem*> copied{plainChild};
    // Gives the clipboard content before the cases run, so that a disabled paste in the private
    // group can't be put down to an empty clipboard.
    Clipboard::copy(copied, designer3D());

    struct Case
    {
        const char* what;
        QTreeWidgetItem* selected;
        bool allowed;
    };
    // The plain group goes first: its actions are seen enabled, and the private case must then
    // turn the same ones off.
    for (const Case& c :
         {Case{"in a plain group", plainChild, true}, Case{"in a private group", privateChild, false}}) {
        SCOPED_TRACE(c.what);
        w->select({c.selected});
        w->get()->updateMenu();
        for (const char* name : {"actionPaste", "actionCut", "actionRemove"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(action(name)->isEnabled(), c.allowed);
        }
        for (const char* name : {"menuArrange", "menuAlign", "menuAlign_to_element"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(menu(name)->isEnabled(), c.allowed);
            // A menu and its first action are checked separately; first() needs a menu that isn't
            // empty.
            EXPECT_EQ(menu(name)->actions().first()->isEnabled(), c.allowed);
        }
    }
}

TEST_F(MenuState3D, TheDesignersBlockadeChecksTheAxesAndLocksBondSnapping)
{
    OPEN_OR_SKIP(std::make_shared<SwitchboardProject>(true));
    struct Case
    {
        Designer::TranslationBlockade blockade;
        bool x, y, z;
    };
    // BLOCKADE_NONE comes last on purpose of coverage: after BLOCKADE_YZ the Y and Z checks have
    // to be cleared and bond snapping has to be enabled again.
    const Case cases[] = {
        {Designer::BLOCKADE_X, true, false, false},     {Designer::BLOCKADE_XY, true, true, false},
        {Designer::BLOCKADE_XZ, true, false, true},     {Designer::BLOCKADE_YZ, false, true, true},
        {Designer::BLOCKADE_NONE, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.blockade));
        // The blockade is set on the designer, not through the actions, so the check marks can
        // follow only from updateMenu() reading the designer.
        designer3D()->setTranslationBlockade(c.blockade);
        w->get()->updateMenu();
        EXPECT_EQ(action("actionSceneBlockX")->isChecked(), c.x);
        EXPECT_EQ(action("actionSceneBlockY")->isChecked(), c.y);
        EXPECT_EQ(action("actionSceneBlockZ")->isChecked(), c.z);
        // Bond snapping may be switched only while no axis is blocked.
        EXPECT_EQ(action("actionSceneDisable_bonds_snapping")->isEnabled(), c.blockade == Designer::BLOCKADE_NONE);
    }
}

TEST_F(MenuState3D, APublishedSheetOffersTheRecipeInEveryDesignerOfItsProject)
{
    auto sb = std::make_shared<SwitchboardProject>(true);
    // Added before the project opens, the sheet gets its designer with the tab; the export and
    // price designers are added by hand below.
    auto sheet = std::make_shared<Sheet>(sb.get(), 4);
    sb->addSheet(sheet);
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p"));
    OPEN_OR_SKIP(sb);
    tab->addDesigner(new DesignerExport(project));
    tab->addDesigner(new DesignerPrice(project));
    QList<int> types;
    for (Designer* designer : tab->getDesigners())
        types << designer->getDesignerType();
    // Guards the loop below, which would otherwise pass while silently leaving out a kind of
    // designer.
    ASSERT_EQ(types, (QList<int>{Designer::DESIGNER_3D, Designer::DESIGNER_ELECTRIC, Designer::DESIGNER_SHEET,
                                 Designer::DESIGNER_TABLE, Designer::DESIGNER_PRICE}));

    for (bool published : {true, false}) {
        // The address stays the same in both rounds, so only the published flag changes: two
        // rounds over five designers make ten checks.
        sheet->setPublished(published, QStringLiteral("https://example.invalid/p"));
        for (Designer* designer : tab->getDesigners()) {
            SCOPED_TRACE(testing::Message()
                         << "published " << published << ", designer " << designer->getDesignerType());
            tab->setCurrentTab(designer);
            // The menu state depends on the current designer; if the switch failed, the loop would
            // check one designer repeatedly.
            ASSERT_EQ(w->get()->getCurrentDesigner(), designer);
            w->get()->updateMenu();
            // The form hides the recipe action; its state is read as it will show.
            EXPECT_EQ(w->enabledOnceShown("actionCreate_Recipe"), published);
        }
    }
}

TEST_F(MenuState3D, AnElectricElementWhoseCompositionIsGoneIsNeitherEditableNorPulledOut)
{
    OPEN_OR_SKIP(std::make_shared<SwitchboardProject>(true));
    Designer* scheme = tab->getDesigner(1);
    ASSERT_EQ(scheme->getDesignerType(), Designer::DESIGNER_ELECTRIC);
    tab->setCurrentTab(scheme);

    // These two pointers must outlive the loop. An element doesn't keep its parent composition
    // alive, as the orphan below shows.
    const CompositionPtr library = box(QStringLiteral("library"), 3);
    const CompositionPtr userMade = box(QStringLiteral("user"));
    auto living = std::make_shared<ElectricElement>();
    living->setParentComposition(library);
    auto own = std::make_shared<ElectricElement>();
    own->setParentComposition(userMade);
    auto orphan = std::make_shared<ElectricElement>();
    {
        // The block's end releases the last pointer to this composition, after which the element's
        // parent reads as null.
        const CompositionPtr gone = box(QStringLiteral("gone"), 3);
        orphan->setParentComposition(gone);
    }
    ASSERT_EQ(orphan->getParentComposition(), nullptr);

    struct Case
    {
        const char* what;
        std::shared_ptr<ElectricElement> element;
        bool pullOut;
        bool editable;
    };
    // The orphan shows that the two flags aren't opposites: a library parent allows pulling out, a
    // user parent allows editing, and no parent allows neither. Removing stays possible in all
    // three cases.
    for (const Case& c : {Case{"its library composition lives", living, true, false},
                          Case{"its composition is the user's", own, false, true},
                          Case{"its composition is gone", orphan, false, false}}) {
        SCOPED_TRACE(c.what);
        QTreeWidgetItem* root = w->freshTree(project);
        w->select({addItem(root, itemElectricElement, c.element, QStringLiteral("element"))});
        w->get()->updateMenu();
        EXPECT_EQ(action("actionCompositionPull_out_from_the_library")->isEnabled(), c.pullOut);
        EXPECT_EQ(action("actionElectricElementAssign_the_symbol_from_the_library")->isEnabled(), c.editable);
        EXPECT_EQ(action("actionSegment")->isEnabled(), c.editable);
        EXPECT_TRUE(action("actionRemove")->isEnabled());
    }
}

TEST_F(MenuState3D, TurningThe3DViewOffDropsLibraryModelsAndTheTabAndOnAsksForThemAgain)
{
    auto sb = std::make_shared<SwitchboardProject>(true);
    const CompositionPtr library = box(QStringLiteral("library"), 3);
    const CompositionPtr libraryChild = box(QStringLiteral("library child"), 3);
    // A nested library composition, to see that its models are dropped too and not just those of
    // the top level.
    library->addComposition(libraryChild, false, true);
    const CompositionPtr user = box(QStringLiteral("user"));
    sb->addComposition(library, false);
    sb->addComposition(user, false);
    OPEN_OR_SKIP(sb);
    // Kept to compare later: the designer loses its tab when the view goes off, but the same
    // object is expected in the loading signal after it comes back.
    Designer* first = designer3D();
    ASSERT_NE(tab->getTabWidget()->indexOf(first), -1);
    QAction* work3D = action("actionWork_with_modelview_3D");
    auto* loads = w->get()->getCompositionLoadingManager();
    ASSERT_NE(loads, nullptr);
    // The spy can record an argument only if its type is known to Qt's meta-type system, so this
    // comes before the spy is made.
    qRegisterMetaType<ProjectPtr>("ProjectPtr");
    // Listens from before the first switch, so a loading signal caused by either call that turns
    // the view off would also raise the count expected to be 1.
    QSignalSpy loaded(loads, &CompositionLoadingManager::signalModelsLoadingFinished);

    w->get()->workWith3dViewChanged(false);
    EXPECT_FALSE(sb->isModelview3dVisible());
    EXPECT_EQ(library->getModelsCount(), 0);
    EXPECT_EQ(libraryChild->getModelsCount(), 0);
    EXPECT_EQ(user->getModelsCount(), 1) << "a user composition keeps its models";
    EXPECT_EQ(tab->getTabWidget()->indexOf(first), -1);
    EXPECT_TRUE(sb->getContext().IsNull());
    w->get()->updateMenu();
    EXPECT_TRUE(work3D->isEnabled());
    EXPECT_FALSE(work3D->isChecked());

    // Asking for the state the project already has changes nothing.
    const CompositionPtr spare = box(QStringLiteral("spare"));
    // A borrowed model serves as a marker: the count goes from 0 to 1, and a repeated switch-off
    // that did its work again would bring it back to 0.
    library->addModel(spare->getModels().first());
    w->get()->workWith3dViewChanged(false);
    EXPECT_EQ(library->getModelsCount(), 1);
    // Takes the marker away, so that switching on starts with the library composition empty, as
    // the first switch-off left it.
    library->removeModel(library->getModels().first(), false);

    w->get()->workWith3dViewChanged(true);
    EXPECT_TRUE(sb->isModelview3dVisible());
    // The models arrive later, through the event loop, so the signal is waited for, up to 30000
    // ms.
    ZOK_TRY_VERIFY(loaded.count() == 1, 30000);
    EXPECT_EQ(loaded.first().at(0).value<ProjectPtr>(), project);
    EXPECT_EQ(loaded.first().at(1).value<Designer*>(), first);
    w->get()->updateMenu();
    EXPECT_TRUE(work3D->isChecked());
}

} // namespace
