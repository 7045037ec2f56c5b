// The library page: its branches and catalogue paths, one-level navigation with crumbs, the level-up
// button and the keys, the drop request on Enter, titles by name mode, pictures and the pruning of
// electric pages, the entry copies and the drag data its tree builds.
#include "librarypagetestsupport.h"

#include "librarydocksupport.h"
#include "testsupport/logrecords.h"

#include "gui/widgets/pathwidget/pathitem.h"
#include "gui/widgets/pathwidget/pathwidget.h"

#include "core/model/projects/parameters/parameter.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using pagetest::TestPage;

namespace {

// Polish for "no group name was entered". A path that begins with exactly this text must add
// nothing to the page, so the literal has to keep its exact spelling. With other wording it would
// be an ordinary branch name.
const QString NO_GROUP = QStringLiteral("Nie wprowadzono nazwy grupy");

/// A shown 3D page of library "Lib": Lib/Boxes/Small/{Box S1, Box S2}, Lib/Boxes/Big/Box B1,
/// Lib/Rails/Rail 35 and a group "Kit" (default entry "Kit") under Lib/Rails with member "Kit part".
class LibraryPageNavigationTest : public ::testing::Test
{
protected:
    // Every item is added before the tree is sorted, and the page is shown and its events
    // processed before any test runs, because the mouse helpers need laid-out rows. A failed
    // assertion here makes gtest skip the test body, so tests can use top without checking it.
    void SetUp() override
    {
        // Priority 7 differs from the helper's default of 3, so the later check of OrderRole can't
        // pass on a default value.
        lib = pagetest::library(QStringLiteral("Lib"), 7);
        page.setLibrary(lib);
        page.addItem(lib,
                     pagetest::entry(QStringLiteral("Box S1"), {QStringLiteral("Boxes"), QStringLiteral("Small")}));
        page.addItem(lib,
                     pagetest::entry(QStringLiteral("Box S2"), {QStringLiteral("Boxes"), QStringLiteral("Small")}));
        page.addItem(lib, pagetest::entry(QStringLiteral("Box B1"), {QStringLiteral("Boxes"), QStringLiteral("Big")}));
        rail = page.addItem(lib, pagetest::entry(QStringLiteral("Rail 35"), {QStringLiteral("Rails")}));
        // The group takes its title from the last argument, and its own default entry happens to
        // have the same name. It is added before its member so that the path Rails/Kit below
        // already leads to this item.
        group = page.addGroupItem(lib, pagetest::entry(QStringLiteral("Kit")), {QStringLiteral("Rails")},
                                  QStringLiteral("Kit"));
        member = page.addItem(lib, pagetest::entry(QStringLiteral("Kit part")),
                              {QStringLiteral("Rails"), QStringLiteral("Kit")});
        // Several tests depend on this order: Boxes comes before Rails in the crumb menu, and Box
        // B1 is the first low-level item although it was added third.
        page.sortItems();
        page.initCreatedLibrary();
        page.resize(400, 300);
        page.show();
        QCoreApplication::processEvents();
        tree = page.getTreeWidget();
        top = pagetest::topLevel(page, QStringLiteral("Lib"));
        ASSERT_NE(top, nullptr);
    }

    // Scrolls first so that the row's centre lies inside the viewport, which is the widget that
    // receives an item view's mouse events. The item must not be null and must lie below the
    // current view root. A failed ASSERT_TRUE leaves only this helper: the failure is recorded,
    // but the calling test goes on.
    void click(QTreeWidgetItem* item)
    {
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        ASSERT_TRUE(rect.isValid()) << item->text(0).toStdString() << " is not on show";
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // The count includes the root crumb, so a view opened n levels deep has n + 1 crumbs: one at
    // the top, two inside Lib, three inside Lib/Boxes.
    int crumbs() { return page.getPathWidget()->getItems().size(); }
    // Gives the branch whose children are on show. At the top level the root index is invalid, so
    // tests check rootIndex().isValid() there instead of calling this.
    QTreeWidgetItem* root() { return tree->getItemFromModelIndex(tree->rootIndex()); }
    // Finds a direct child by its column 0 title and gives null when there is none. A null parent
    // also gives null, so nested lookups pass a miss through, but click() must not be handed that
    // result.
    QTreeWidgetItem* item(QTreeWidgetItem* parent, const char* text)
    {
        return pagetest::childOf(parent, QString::fromUtf8(text));
    }

    TestPage page{LibraryPage::General | LibraryPage::Model3D};
    std::shared_ptr<Library> lib;
    // The tree and the items below are borrowed pointers into the page: the test never deletes
    // them, and they are of no use once the page has been cleared.
    TreeWidgetOnLabel* tree = nullptr;
    LibraryTreeWidgetItem* top = nullptr;
    LibraryTreeWidgetItem* rail = nullptr;
    LibraryTreeWidgetItem* group = nullptr;
    LibraryTreeWidgetItem* member = nullptr;
};

TEST_F(LibraryPageNavigationTest, aClickOpensABranchAndTheLevelUpButtonAndCrumbsGoBack)
{
    EXPECT_EQ(crumbs(), 1) << "the root crumb";
    EXPECT_FALSE(page.getToolButtonUp()->isVisible());
    EXPECT_EQ(top->data(0, LibraryPage::OrderRole).toInt(), 7) << "library priority";

    click(top);
    EXPECT_EQ(root(), top);
    EXPECT_EQ(crumbs(), 2);
    EXPECT_TRUE(page.getToolButtonUp()->isVisible());
    // Opening a branch leaves no current item. That is why the key test has to set one before each
    // key that acts on an item.
    EXPECT_EQ(tree->currentItem(), nullptr);

    QTreeWidgetItem* boxes = item(top, "Boxes");
    click(boxes);
    EXPECT_EQ(root(), boxes);
    ASSERT_EQ(crumbs(), 3);
    click(item(boxes, "Small"));
    EXPECT_EQ(root(), item(boxes, "Small"));
    ASSERT_EQ(crumbs(), 4);

    // A click on an entry only makes it current.
    QTreeWidgetItem* s1 = item(item(boxes, "Small"), "Box S1");
    click(s1);
    EXPECT_EQ(tree->currentItem(), s1);
    EXPECT_EQ(root(), item(boxes, "Small"));

    // One step up from Small: the root becomes Boxes and the crumbs go from four to three.
    QTest::mouseClick(page.getToolButtonUp(), Qt::LeftButton);
    EXPECT_EQ(root(), boxes);
    EXPECT_EQ(crumbs(), 3);
    EXPECT_EQ(tree->currentItem(), nullptr);

    // The crumb of "Lib" takes the view back there and drops the crumbs after it.
    PathItem* libCrumb = page.getPathWidget()->getItems().at(1);
    ASSERT_EQ(libCrumb->getItem(), top);
    // The button is found by its Qt object name, so renaming it in the crumb widget makes this
    // lookup return null and the test stop at the assertion below.
    auto* crumbButton = libCrumb->findChild<QToolButton*>(QStringLiteral("toolButtonPath"));
    ASSERT_NE(crumbButton, nullptr);
    QTest::mouseClick(crumbButton, Qt::LeftButton);
    EXPECT_EQ(root(), top);
    EXPECT_EQ(crumbs(), 2);

    QTest::mouseClick(page.getToolButtonUp(), Qt::LeftButton);
    EXPECT_FALSE(tree->rootIndex().isValid());
    EXPECT_EQ(crumbs(), 1);
    EXPECT_FALSE(page.getToolButtonUp()->isVisible());
    // Level up at the top does nothing.
    page.on_toolButtonUp_released();
    EXPECT_EQ(crumbs(), 1);
}

TEST_F(LibraryPageNavigationTest, aCrumbMenuOpensAChildBranch)
{
    click(top);
    PathItem* libCrumb = page.getPathWidget()->getItems().last();
    ASSERT_NE(libCrumb->getMenu(), nullptr);
    QStringList offered;
    for (QAction* action : libCrumb->getMenu()->actions())
        offered << action->text();
    EXPECT_EQ(offered, (QStringList{QStringLiteral("Boxes"), QStringLiteral("Rails")})) << "branches only";
    // Index 1 is Rails in the sorted list checked above. Triggering the action must open the
    // branch just as a click on its row would, with a crumb of its own: root, Lib, Rails.
    libCrumb->getMenu()->actions().at(1)->trigger();
    EXPECT_EQ(root(), item(top, "Rails"));
    EXPECT_EQ(crumbs(), 3);
    EXPECT_EQ(page.getPathWidget()->getItems().last()->getItem(), item(top, "Rails"));
}

TEST_F(LibraryPageNavigationTest, keysOpenGoUpAndRequestTheDrop)
{
    // Each record of the spy holds one emission, and its first argument is the flag that tells a
    // drop with options from a plain one.
    QSignalSpy drops(&page, &LibraryPage::signalDropCurrentItemRequest);
    tree->setFocus();
    tree->setCurrentItem(top);
    QTest::keyClick(tree, Qt::Key_Right);
    EXPECT_EQ(root(), top) << "Right opens a branch";
    EXPECT_EQ(crumbs(), 2);

    tree->setCurrentItem(item(top, "Rails"));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_EQ(root(), item(top, "Rails")) << "Enter on a branch opens it";
    EXPECT_TRUE(drops.isEmpty());

    tree->setCurrentItem(rail);
    // Both the main Return key and the keypad's Enter must ask for a drop. The first is sent
    // without Shift and gives false, the second with Shift and gives true.
    QTest::keyClick(tree, Qt::Key_Return);
    QTest::keyClick(tree, Qt::Key_Enter, Qt::ShiftModifier);
    ASSERT_EQ(drops.size(), 2);
    EXPECT_FALSE(drops[0][0].toBool());
    EXPECT_TRUE(drops[1][0].toBool());

    // A group item is a composition: Shift+Enter asks for the drop with options.
    tree->setCurrentItem(group);
    QTest::keyClick(tree, Qt::Key_Return, Qt::ShiftModifier);
    ASSERT_EQ(drops.size(), 3);
    EXPECT_TRUE(drops[2][0].toBool());

    // The view is still inside Rails, because Shift+Enter on the group asked for a drop and did
    // not open it. The first Left goes to Lib, the second to the top level, and the third must
    // change nothing, leaving one crumb.
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_EQ(root(), top) << "Left goes one level up";
    EXPECT_EQ(crumbs(), 2);
    QTest::keyClick(tree, Qt::Key_Left);
    QTest::keyClick(tree, Qt::Key_Left);
    EXPECT_FALSE(tree->rootIndex().isValid());
    EXPECT_EQ(crumbs(), 1);
}

TEST_F(LibraryPageNavigationTest, theGroupButtonOpensTheGroupWithItsMembers)
{
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(member->parent(), group) << "members sit under the group item";
    EXPECT_EQ(group->type(), LibraryPage::EntryType);
    EXPECT_EQ(group->data(0, LibraryPage::EntryRole).value<std::shared_ptr<CompositionData>>()->getname(),
              QStringLiteral("Kit"));
    click(top);
    click(item(top, "Rails"));
    // A group row carries its own button as the item widget of column 1. Rails is opened first so
    // that the row is on show when the button is clicked.
    auto* button = qobject_cast<QToolButton*>(tree->itemWidget(group, 1));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(root(), group);
    // The crumbs are root, Lib, Rails and Kit: a group gets a crumb like a plain branch, although
    // its type is EntryType.
    EXPECT_EQ(crumbs(), 4);
}

TEST_F(LibraryPageNavigationTest, lowLevelItemsAndEntryCopiesFollowTheTree)
{
    QStringList names;
    // The walk is depth first in sorted order and leaves out plain branches. The group counts as
    // an entry itself and comes before its member, so the result is three boxes, Kit, Kit part and
    // Rail 35.
    for (LibraryTreeWidgetItem* low : page.getLowLevelItems(tree->invisibleRootItem()))
        names << low->text(0);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Box B1"), QStringLiteral("Box S1"), QStringLiteral("Box S2"),
                                  QStringLiteral("Kit"), QStringLiteral("Kit part"), QStringLiteral("Rail 35")}));

    // The copies have another layout than the page's items: they are of type 0, with the title in
    // column 1 and the entry under Qt::UserRole. They belong to no tree, so the caller owns them
    // and must delete them.
    const QList<QTreeWidgetItem*> copies = page.getLibraryItemsCopy(QStringLiteral("Lib"));
    ASSERT_EQ(copies.size(), 6);
    EXPECT_EQ(copies[0]->type(), 0);
    EXPECT_EQ(copies[0]->text(1), QStringLiteral("Box B1"));
    EXPECT_EQ(copies[0]->data(0, Qt::UserRole).value<std::shared_ptr<CompositionData>>()->getname(),
              QStringLiteral("Box B1"));
    EXPECT_EQ(copies[0]->treeWidget(), nullptr);
    qDeleteAll(copies);
    EXPECT_TRUE(page.getLibraryItemsCopy(QStringLiteral("Nope")).isEmpty());
}

TEST_F(LibraryPageNavigationTest, theDragDataOfAnEntryNamesItsIdentity)
{
    const auto entry = rail->data(0, LibraryPage::EntryRole).value<std::shared_ptr<CompositionData>>();
    // The caller owns the returned mime data, hence the unique_ptr. The branch case at the end
    // returns null and so leaves nothing to free.
    std::unique_ptr<QMimeData> data(librarytree::buildDragData(rail, true));
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(QStringLiteral("CUID")));
    QByteArray bytes = data->data(QStringLiteral("CUID"));
    QDataStream in(&bytes, QIODevice::ReadOnly);
    // The stream version must be set before reading and must suit the one the drag data was
    // written with, otherwise the bytes could be read differently.
    in.setVersion(12);
    CUID cuid;
    cuid.deserialize(in, CUID::VERSION);
    EXPECT_EQ(cuid, entry->getCUID());
    EXPECT_EQ(librarytree::buildDragData(top, true), nullptr) << "a branch starts no drag";
}

TEST_F(LibraryPageNavigationTest, clearForgetsItemsCrumbsAndLevel)
{
    click(top);
    page.clear();
    EXPECT_TRUE(page.isEmpty());
    // Clearing removes even the root crumb, so the count is zero here, whereas going up to the top
    // level leaves one.
    EXPECT_EQ(crumbs(), 0);
    EXPECT_FALSE(tree->rootIndex().isValid());
    EXPECT_FALSE(page.getToolButtonUp()->isVisible());
}

// Branch titles are compared with case. Entries e1 and e2 share one branch B, while "b" gets its
// own branch beside it. Both hang under the same A, and the library keeps a single top-level item.
TEST(LibraryPageTest, catalogueBranchesAreReusedByExactText)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    auto* a = page.addItem(lib, pagetest::entry(QStringLiteral("e1")), {QStringLiteral("A"), QStringLiteral("B")});
    auto* b = page.addItem(lib, pagetest::entry(QStringLiteral("e2")), {QStringLiteral("A"), QStringLiteral("B")});
    auto* c = page.addItem(lib, pagetest::entry(QStringLiteral("e3")), {QStringLiteral("A"), QStringLiteral("b")});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->parent(), b->parent());
    EXPECT_NE(a->parent(), c->parent());
    EXPECT_EQ(a->parent()->parent(), c->parent()->parent());
    EXPECT_EQ(page.getTreeWidget()->topLevelItemCount(), 1);
    EXPECT_EQ(a->parent()->type(), LibraryPage::BranchType);
    // The entry's own translated catalogue path is used without an explicit one.
    auto* d = page.addItem(lib, pagetest::entry(QStringLiteral("e4"), {QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(d->parent(), a->parent());
}

TEST(LibraryPageTest, pathOnlyAddsDropTrailingEmptiesAndTheNoGroupName)
{
    TestPage page(LibraryPage::Other);
    // Empty parts at the end are cut off, so X, Y and two empty strings give just X/Y, with no
    // untitled child below Y.
    page.addItem(QStringList{QStringLiteral("X"), QStringLiteral("Y"), QString(), QString()});
    LibraryTreeWidgetItem* x = pagetest::topLevel(page, QStringLiteral("X"));
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->childCount(), 1);
    EXPECT_EQ(x->child(0)->text(0), QStringLiteral("Y"));
    EXPECT_EQ(x->child(0)->childCount(), 0);

    // A path of empty parts only, a path starting with the no-group text, and an empty list each
    // add nothing, so X stays the only top-level item.
    page.addItem(QStringList{QString(), QString()});
    page.addItem(QStringList{NO_GROUP, QStringLiteral("Z")});
    page.addItem(QStringList());
    EXPECT_EQ(page.getTreeWidget()->topLevelItemCount(), 1);
}

TEST(LibraryPageTest, nameModeTitlesEntriesByCatalogueNumberAndRetitlesTheSameItems)
{
    const QString serial = Parameter::getSerialNumberParameterKey();
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    // The mode must be set before the entries are added, because they get their titles at that
    // point. With mode 1 the title is the catalogue number, and an empty or absent number falls
    // back to the entry's name.
    page.mode = 1;
    auto* numbered =
        page.addItem(lib, pagetest::entry(QStringLiteral("Breaker"), {}, {{serial, QStringLiteral("5SY6")}}));
    auto* blank = page.addItem(lib, pagetest::entry(QStringLiteral("Blank"), {}, {{serial, QString()}}));
    auto* none = page.addItem(lib, pagetest::entry(QStringLiteral("None")));
    // The default entry has the number G1, yet the item keeps the group's name in both modes.
    // Otherwise the member's path, which ends in that name, would no longer match the title.
    auto* group =
        page.addGroupItem(lib, pagetest::entry(QStringLiteral("Default"), {}, {{serial, QStringLiteral("G1")}}), {},
                          QStringLiteral("Group name"));
    page.addItem(lib, pagetest::entry(QStringLiteral("Member"), {}, {{serial, QStringLiteral("M1")}}),
                 {QStringLiteral("Group name")});
    EXPECT_EQ(numbered->text(0), QStringLiteral("5SY6"));
    EXPECT_EQ(blank->text(0), QStringLiteral("Blank"));
    EXPECT_EQ(none->text(0), QStringLiteral("None"));
    EXPECT_EQ(group->text(0), QStringLiteral("Group name"));
    EXPECT_EQ(group->child(0)->text(0), QStringLiteral("M1"));

    page.mode = 0;
    // Changing the mode is not enough for items that already exist; this call retitles them in
    // place, so pointers held to them stay valid.
    page.updateCompositionNameMode();
    EXPECT_EQ(numbered->text(0), QStringLiteral("Breaker")) << "the same item object is retitled";
    EXPECT_EQ(group->text(0), QStringLiteral("Group name")) << "items with children keep their titles";
    EXPECT_EQ(group->child(0)->text(0), QStringLiteral("Member"));
    // The four children are Breaker, Blank, None and the group; Member sits inside the group. A
    // rebuild that added items again would raise this count.
    EXPECT_EQ(pagetest::topLevel(page, QStringLiteral("Lib"))->childCount(), 4);
}

TEST(LibraryPageTest, hiddenEntriesAreBlueOnlyWithTheDistinctionSetting)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    auto hidden = pagetest::entry(QStringLiteral("Hidden"));
    hidden->setHide(true);
    auto* plain = page.addItem(lib, hidden);
    EXPECT_NE(plain->foreground(0).color(), QColor(Qt::blue));
    // The setting is off until now, so the same hidden entry gave an item of ordinary colour
    // above. The test adds the entry again and checks the new item, not the earlier one.
    page.setDistinctionHiddenComposition(true);
    auto* blue = page.addItem(lib, hidden);
    EXPECT_EQ(blue->foreground(0).color(), QColor(Qt::blue));
    auto* shown = page.addItem(lib, pagetest::entry(QStringLiteral("Shown")));
    EXPECT_NE(shown->foreground(0).color(), QColor(Qt::blue));
}

TEST(LibraryPagePictureTest, threeDEntriesTakeTheirResourceOrTheIndexZeroOne)
{
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    auto withOwn = pagetest::entry(QStringLiteral("Own"));
    auto withNone = pagetest::entry(QStringLiteral("None"));
    const int provider = System::getCurrentProviderListIndex();
    // The resource name is built from the entry's CUID and the current provider's index, read at
    // run time so that the test does not depend on which provider is set. The bundle must stay
    // alive while pictures are looked up, since its destructor unregisters them.
    pagetest::PictureBundle bundle({QStringLiteral("lib/3D%1%2.png").arg(withOwn->getCUID().asString()).arg(provider)});

    EXPECT_TRUE(page.hasIcon(withOwn));
    EXPECT_FALSE(page.hasIcon(withNone));
    auto* own = page.addItem(lib, withOwn);
    auto* none = page.addItem(lib, withNone);
    EXPECT_FALSE(own->icon(0).isNull());
    // The registered image is only 8 by 8 pixels, so 40 by 40 is the page's picture size and not
    // the size of the source.
    EXPECT_EQ(own->data(0, LibraryPage::PictureSizeRole).toSize(), QSize(40, 40));
    // The page's manager is null here, so there is no library to fall back on for a thumbnail.
    EXPECT_TRUE(none->icon(0).isNull()) << "no resource and no library thumbnail";
    EXPECT_EQ(none->parent()->text(0), QStringLiteral("Lib")) << "3D pages keep entries without picture";
    EXPECT_GE(own->sizeHint(0).height(), 40);
}

TEST(LibraryPagePictureTest, electricEntriesWithoutPictureLeaveWithTheBranchesTheyEmpty)
{
    TestPage page(LibraryPage::General | LibraryPage::Electric);
    auto lib = pagetest::library(QStringLiteral("Lib"));
    auto pictured = pagetest::entry(QStringLiteral("Pictured"));
    pictured->setContainElectricSymbol(true);
    pagetest::PictureBundle bundle(
        {QStringLiteral("lib/electric") + pictured->getCUID().asString() + QStringLiteral("0.png")});
    // Off 3D pages an entry has a picture when it holds an electric symbol.
    EXPECT_TRUE(page.hasIcon(pictured));
    auto bare = pagetest::entry(QStringLiteral("Bare"));
    bare->setContainElectricSymbol(false);
    EXPECT_FALSE(page.hasIcon(bare));

    // A null result means that the item was taken out again, so callers must check it before use.
    // Pruning climbs from the entry through B and A up to Lib, since each of them is left empty.
    EXPECT_EQ(page.addItem(lib, pagetest::entry(QStringLiteral("Bare")), {QStringLiteral("A"), QStringLiteral("B")}),
              nullptr);
    EXPECT_TRUE(page.isEmpty()) << "the entry took A, B and the library branch with it";

    auto* kept = page.addItem(lib, pictured, {QStringLiteral("A")});
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->icon(0).isNull());
    // Pruning stops at the first branch that still has a child: C becomes empty and goes, while A
    // holds Pictured and stays, and so does Lib above it.
    EXPECT_EQ(page.addItem(lib, pagetest::entry(QStringLiteral("Bare 2")), {QStringLiteral("A"), QStringLiteral("C")}),
              nullptr);
    LibraryTreeWidgetItem* top = pagetest::topLevel(page, QStringLiteral("Lib"));
    ASSERT_NE(top, nullptr);
    QTreeWidgetItem* a = pagetest::childOf(top, QStringLiteral("A"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->childCount(), 1) << "C went, A stays for its pictured entry";

    // An entry at the top level stays without picture.
    auto* symbol = page.addItem(pagetest::entry(QStringLiteral("Top symbol")));
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->treeWidget(), page.getTreeWidget());
    EXPECT_TRUE(symbol->icon(0).isNull());
}

TEST(LibraryPageDockTest, picturesComeFromResourcesOrTheLibraryAndElectricPagesDropEntriesWithout)
{
    docktest::DockLibrary dock;
    ASSERT_TRUE(dock.ready());
    TestPage model(LibraryPage::General | LibraryPage::Model3D);
    // The manager is set before the first entry is added, as it is the source of thumbnails for
    // entries without a picture resource.
    model.manager = dock.libraryManager();
    auto* terminal = model.addItem(dock.accessories(), dock.entry(docktest::name::TERMINAL));
    auto* din = model.addItem(dock.accessories(), dock.entry(docktest::name::DIN_RAIL));
    ASSERT_TRUE(terminal && din);
    EXPECT_TRUE(docktest::nearColour(terminal->icon(0).pixmap(40, 40).toImage(),
                                     docktest::colourOf(QString::fromLatin1(docktest::name::TERMINAL))))
        << "the library thumbnail";
    EXPECT_TRUE(docktest::nearColour(din->icon(0).pixmap(40, 40).toImage(), docktest::din3DResourceColour()))
        << "the index-0 resource";
    EXPECT_TRUE(model.hasIcon(dock.entry(docktest::name::DIN_RAIL)));
    // On a 3D page hasIcon() answers for resources only. The terminal shows a thumbnail from the
    // library and still gives false here.
    EXPECT_FALSE(model.hasIcon(dock.entry(docktest::name::TERMINAL)));

    TestPage electric(LibraryPage::General | LibraryPage::Electric);
    electric.manager = dock.libraryManager();
    auto* breaker = electric.addItem(dock.equipment(), dock.entry(docktest::name::BREAKER));
    ASSERT_NE(breaker, nullptr);
    EXPECT_FALSE(breaker->icon(0).isNull());
    // The contactor has no electric picture, so it is dropped together with its Switching branch.
    // The breaker keeps both Protection and the library's own branch in place.
    EXPECT_EQ(electric.addItem(dock.equipment(), dock.entry(docktest::name::CONTACTOR)), nullptr);
    LibraryTreeWidgetItem* top = pagetest::topLevel(electric, dock.equipment()->getTranslateName());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(pagetest::childOf(top, QStringLiteral("Switching")), nullptr) << "the emptied branch went too";
    EXPECT_NE(pagetest::childOf(top, QStringLiteral("Protection")), nullptr);
}

TEST(LibraryPageDockTest, libraryThumbnailsAreReadWhenFirstNeededAndSurviveTheirCopies)
{
    // Held by pointer so that the library can be destroyed halfway through the test while the page
    // lives on.
    auto dock = std::make_unique<docktest::DockLibrary>();
    ASSERT_TRUE(dock->ready());
    TestPage page(LibraryPage::General | LibraryPage::Model3D);
    page.manager = dock->libraryManager();
    auto* terminal = page.addItem(dock->accessories(), dock->entry(docktest::name::TERMINAL));
    auto* duct = page.addItem(dock->accessories(), dock->entry(docktest::name::CABLE_DUCT));
    ASSERT_TRUE(terminal && duct);
    EXPECT_EQ(terminal->data(0, LibraryPage::PictureSizeRole).toSize(), QSize(40, 40));

    // A search copy shares the picture; using it once reads the thumbnail for both.
    QList<LibraryTreeWidgetItem*> groups = page.cloneMatched(QStringLiteral("terminal block"), 0, false);
    ASSERT_EQ(groups.size(), 1);
    ASSERT_EQ(groups[0]->childCount(), 1);
    const QColor terminalColour = docktest::colourOf(QString::fromLatin1(docktest::name::TERMINAL));
    EXPECT_FALSE(groups[0]->child(0)->icon(0).isNull());
    EXPECT_TRUE(docktest::nearColour(groups[0]->child(0)->icon(0).pixmap(40, 40).toImage(), terminalColour));

    // The library manager goes before the duct's picture was ever needed: it stays empty, no crash;
    // the terminal's picture was read already and stays.
    page.manager = nullptr;
    dock.reset();
    EXPECT_TRUE(duct->icon(0).pixmap(40, 40).isNull());
    EXPECT_TRUE(docktest::nearColour(terminal->icon(0).pixmap(40, 40).toImage(), terminalColour));
    qDeleteAll(groups);
}

/// Adds every file below the folder the way the library frame walks it: sub-folders first.
void walk(LibraryPage& page, const QString& folder, const QStringList& path = {})
{
    const QDir dir(folder);
    // Each level adds its folder name to the path, so Doors/d.ycf is added under the path Doors,
    // while a file directly in the starting folder gets an empty path and lands at the top level.
    // NoDotAndDotDot keeps the recursion from entering the folder itself or its parent.
    for (const QFileInfo& sub : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        walk(page, sub.absoluteFilePath(), path + QStringList{sub.fileName()});
    // QDir::System also lists entries that QDir::Files leaves out by itself, such as broken
    // symbolic links on Unix.
    for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::System, QDir::Name | QDir::IgnoreCase))
        page.addItem(path, file);
}

TEST(LibraryPageDockTest, privateFilesBecomeItemsAndBadFilesOneLogLineEach)
{
    docktest::PrivateFolder folder;
    CUID door;
    // The last argument receives the CUID of the new composition, which is later looked up among
    // the registered private ones.
    folder.addComposition(QStringLiteral("Doors/d.ycf"), QColor(0, 120, 200), &door);
    folder.makeFolder(QStringLiteral("Spare"));
    folder.addProject(QStringLiteral("Box.ykp"));
    const QUuid uuid = QUuid::createUuid();
    folder.addProject(docktest::PrivateFolder::projectFileName(QStringLiteral("Panel"), uuid));
    folder.addTruncated(QStringLiteral("Bad/t.ycf"));
    folder.addMutated(QStringLiteral("Bad/m.ykp"));
    folder.addForeign(QStringLiteral("Bad/notes.txt"));
    folder.addUnreadable(QStringLiteral("Bad/u.ycf"));

    // The private CUIDs are kept by the class and not by a page, so they are cleared before the
    // walk; otherwise entries from earlier tests could satisfy the check.
    LibraryManager::clearPrivateCuids();
    // Created before the walk, so that the lines written during it are there to be counted.
    zoktest::LogRecords log;
    TestPage page(LibraryPage::Private);
    walk(page, folder.path());

    LibraryTreeWidgetItem* doors = pagetest::topLevel(page, QStringLiteral("Doors"));
    ASSERT_NE(doors, nullptr);
    ASSERT_EQ(doors->childCount(), 1);
    QTreeWidgetItem* d = doors->child(0);
    EXPECT_EQ(d->text(0), QStringLiteral("d"));
    EXPECT_EQ(d->type(), LibraryPage::CompositionFileType);
    EXPECT_EQ(d->data(0, LibraryPage::CompositionFileRole).toString(), folder.absolute(QStringLiteral("Doors/d.ycf")));
    EXPECT_FALSE(d->icon(0).isNull()) << "the header thumbnail";
    EXPECT_TRUE(LibraryManager::getPrivateCuids().contains(door));

    EXPECT_EQ(pagetest::topLevel(page, QStringLiteral("Spare")), nullptr) << "an empty folder gives no branch";
    EXPECT_EQ(pagetest::topLevel(page, QStringLiteral("Bad")), nullptr) << "bad files leave no branch behind";

    LibraryTreeWidgetItem* panel = pagetest::topLevel(page, QStringLiteral("Panel"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->type(), LibraryPage::ProjectFileType);
    EXPECT_TRUE(LibraryManager::isPrivateUuid(uuid));
    LibraryTreeWidgetItem* box = pagetest::topLevel(page, QStringLiteral("Box"));
    ASSERT_NE(box, nullptr) << "a project named without UUID is still shown";
    EXPECT_EQ(box->data(0, LibraryPage::ProjectFileRole).toString(), folder.absolute(QStringLiteral("Box.ykp")));
    EXPECT_FALSE(LibraryManager::isPrivateUuid(QUuid())) << "no null UUID is registered";
    // The three items are Doors, Panel and Box. Spare has no files, and all four files in Bad were
    // refused.
    EXPECT_EQ(page.getTreeWidget()->topLevelItemCount(), 3);

    if (log.available()) {
        // The three read errors belong to t.ycf, m.ykp and u.ycf, and the single format error to
        // notes.txt. The total of four below then shows that no file is reported twice and that
        // Box.ykp, which has no UUID in its name, logs no error.
        EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Problem z odczytem danych z pliku kompozycji: ")), 3);
        EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie wspierany format pliku biblioteki: ")), 1);
        EXPECT_EQ(log.count(EMessage::ERR, folder.absolute(QStringLiteral("Bad/t.ycf"))), 1);
        EXPECT_EQ(log.count(EMessage::ERR, folder.absolute(QStringLiteral("Bad/notes.txt"))), 1);
        EXPECT_EQ(log.count(EMessage::ERR), 4);
    }
}

} // namespace
