// The library dock's frame: the base controller (search field link and its modes, name mode, item
// menu, preview, busy overlay, picture icons, the item index across threads) and the tree frame over
// the fixture libraries and a private folder (which entries show where, groups, hidden entries, the
// private library and its damaged files, retitling, the collapse actions).
#include "gui/frames/compositiondetail.h"
#include "gui/frames/libraries/baselibraryframe.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/tests/librarydocksupport.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "core/x/designer/lineedit.h"
#include "core/x/designer/waitwidget.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using LogRecords = zoktest::LogRecords;

// The value stored under this key is a SelectionList, so both helpers below unpack it with
// value<SelectionList>() and work with the index of its current entry.
const QString nameModeKey = QStringLiteral("Library/Display name of the composition according to");

// Reads the stored list, moves its current index and writes the whole list back, so the choices in
// it survive. The frame is not told: a test that wants the change to take effect calls
// slotSettingsChange() afterwards.
void setNameModeSetting(int mode)
{
    SelectionList list = Settings::getInstance()->getValue(nameModeKey).value<SelectionList>();
    list.setCurrent(mode);
    Settings::getInstance()->setValue(nameModeKey, QVariant::fromValue(list));
}

// Gives the index of the stored choice, which the tests compare with 0 for NAME_MODE_NAME and 1
// for NAME_MODE_CATALOG_NUMBER.
int nameModeSetting()
{
    return Settings::getInstance()->getValue(nameModeKey).value<SelectionList>().getCurrent();
}

/// A frame without trees that records what the base asks of the concrete frame.
class RecordingFrame : public BaseLibraryFrame
{
public:
    using BaseLibraryFrame::BaseLibraryFrame;
    using BaseLibraryFrame::registerItem;

    // Counts the rebuild instead of doing it, so the item index of this frame holds just what a
    // test puts there through registerItem().
    void createLibraryTree() override { ++builds; }
    QList<QTreeWidgetItem*> getLibraryItemsCopy(QString) override { return {}; }
    bool isCompositionSelected() override { return isLibraryItem(current); }
    QTreeWidgetItem* getCurrentItem() override { return current; }
    // Keeps the phrases in call order, empty ones included; the tests read from this both how many
    // searches ran and what text each was given.
    void slotSearch(QString phrase) override { searches.append(phrase); }
    void slotPrivateLibraryChange() override {}

    // Not owned: the tests point it at items on their stack, or leave it null for a dock with
    // nothing selected.
    QTreeWidgetItem* current = nullptr;
    QStringList searches;
    int builds = 0;
};

/// The base's own getCurrentItem.
class BareFrame : public RecordingFrame
{
public:
    using RecordingFrame::RecordingFrame;
    // The qualified call bypasses the override in RecordingFrame, which would answer with its own
    // current member and hide what the base does.
    QTreeWidgetItem* getCurrentItem() override { return BaseLibraryFrame::getCurrentItem(); }
};

/// The library dock as the main window builds it: a search field and the preview in one widget.
class BaseFrameTest : public ::testing::Test
{
protected:
    // The order matters: the frame is handed the dock but not the search field, and finds the
    // field inside the dock. The field therefore has to be there before the frame is constructed.
    void SetUp() override
    {
        Settings::getInstance()->restore();
        auto* layout = new QVBoxLayout(&dock);
        // All three modes are switched on here, keywords too. A test that later sees keywords off
        // knows that the frame replaced the field's modes with those of the settings.
        search = new LineEditClear(&dock, false,
                                   LineEditClear::SearchName | LineEditClear::SearchKeyWords |
                                       LineEditClear::SearchCatalogNumber);
        layout->addWidget(search);
        preview = new CompositionDetail(&manager, &dock);
        layout->addWidget(preview);
        dock.resize(300, 500);
        dock.show();
        frame = std::make_unique<RecordingFrame>(&manager, preview, &dock);
        frame->setMenu(&libraryMenu, &itemMenu);
    }

    // The frame goes first, while the dock, the preview, the menus and the manager it was given
    // still exist. Restoring the settings last keeps a mode changed by one test out of the next
    // one.
    void TearDown() override
    {
        frame.reset();
        Settings::getInstance()->restore();
    }

    // Members are destroyed in reverse order, so the manager, declared first, outlives the preview
    // and the frame that were given its address.
    LibraryManager manager{false};
    QWidget dock;
    // The field and the preview are children of the dock and are deleted with it; these are plain
    // observers.
    LineEditClear* search = nullptr;
    CompositionDetail* preview = nullptr;
    QMenu libraryMenu;
    QMenu itemMenu;
    // Declared after the dock and the menus, so that even without TearDown() the frame would be
    // destroyed before them.
    std::unique_ptr<RecordingFrame> frame;
};

TEST_F(BaseFrameTest, findsTheDocksSearchFieldAndTakesItsModesFromTheSettings)
{
    // The field was never passed to the frame, so equality here shows that the lookup through the
    // dock worked.
    EXPECT_EQ(frame->getSearchWidget(), search);
    // isHidden() tells the widget's own state and does not depend on its ancestors. The dock was
    // shown in SetUp() with the preview in its layout, yet the preview starts hidden.
    EXPECT_TRUE(preview->isHidden());
    // Defaults: name and catalogue number on, keywords off.
    EXPECT_EQ(frame->getCurrentSearchMode(), LineEditClear::SearchName | LineEditClear::SearchCatalogNumber);
    EXPECT_TRUE(search->isSearchMode(LineEditClear::SearchName));
    // The field was constructed with this mode on, so false proves that the settings were applied
    // to the field and not merely read into the frame.
    EXPECT_FALSE(search->isSearchMode(LineEditClear::SearchKeyWords));
    EXPECT_EQ(frame->getIconSize(), QSize(40, 40));
    EXPECT_EQ(frame->getNameMode(), BaseLibraryFrame::NAME_MODE_NAME);
    EXPECT_FALSE(frame->sortingSearchResults());
}

TEST_F(BaseFrameTest, everyTypedCharacterRunsOneSearchAfterItsEditWithTheTextOfThatMoment)
{
    search->setFocus();
    // Three keys make three edits, and each edit queues a search of its own instead of replacing
    // the one before.
    QTest::keyClicks(search, QStringLiteral("ter"));
    // Queued: nothing has searched while the edits were handled.
    EXPECT_TRUE(frame->searches.isEmpty());
    // The queued searches run once the event loop turns, which happens while this waits.
    ZOK_TRY_VERIFY(frame->searches.size() == 3, 30000);
    // Each search carries the text as it was at its own edit. If the text were read from the field
    // when the search runs, the list would be "ter" three times.
    EXPECT_EQ(frame->searches, (QStringList{"t", "te", "ter"}));
}

TEST_F(BaseFrameTest, aChangedSearchModeSettingRepeatsThePhraseUnderTheNewModes)
{
    // Setting the whole text is one edit, so one search follows; it is awaited and cleared so that
    // the counts below start from zero.
    search->setText(QStringLiteral("din 35"));
    ZOK_TRY_VERIFY(frame->searches.size() == 1, 30000);
    frame->searches.clear();

    // No search-mode setting changed: nothing is searched again.
    Settings::getInstance()->setValue(QStringLiteral("Library/Show miniature"), false);
    // The miniature switch belongs to the same settings group but is no search mode, so the phrase
    // is left alone.
    frame->slotSettingsChange();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame->searches.isEmpty());

    Settings::getInstance()->setValue(QStringLiteral("Library/Search in keywords"), true);
    frame->slotSettingsChange();
    // No events are processed between the call and this check, so both searches ran inside
    // slotSettingsChange(): first the empty phrase, then the old one again under the new modes.
    EXPECT_EQ(frame->searches, (QStringList{QString(), "din 35"}));
    // Name, keywords and catalogue number are one bit each; with the keywords added to the two
    // defaults all three are set, which makes 7.
    EXPECT_EQ(frame->getCurrentSearchMode(), 7);
    EXPECT_TRUE(search->isSearchMode(LineEditClear::SearchKeyWords));
    EXPECT_EQ(search->text(), QStringLiteral("din 35"));
    // The text went away and came back without starting further queued searches.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->searches.size(), 2);
}

TEST_F(BaseFrameTest, aModeChosenInTheFieldsMenuSearchesAgainWithoutWritingTheSettings)
{
    search->setText(QStringLiteral("3021"));
    ZOK_TRY_VERIFY(frame->searches.size() == 1, 30000);
    // Changing the mode on the field alone does not reach the frame. updateCurrentSearchMode()
    // then takes the field's modes over, the opposite direction to slotSettingsChange(), which
    // goes from the settings to the field.
    search->setSearchMode(LineEditClear::SearchName, false);
    frame->updateCurrentSearchMode();
    EXPECT_EQ(frame->getCurrentSearchMode(), LineEditClear::SearchCatalogNumber);
    // Checks the last phrase and not the whole list, so a search with an empty phrase before it
    // would not matter.
    EXPECT_EQ(frame->searches.last(), QStringLiteral("3021"));
    // The stored setting still has the name mode on although the field has it off: a choice in the
    // menu stays with the field.
    EXPECT_TRUE(Settings::getInstance()->getValue(QStringLiteral("Library/Search in name")).toBool());
}

TEST_F(BaseFrameTest, theCurrentNameModeAgainDoesNothingAnotherRebuildsAndIsWritten)
{
    search->setText(QStringLiteral("grey"));
    // The mode equals the current one, so the call returns before it touches anything: no rebuild,
    // and the typed phrase stays in the field.
    frame->setCompositionNameMode(BaseLibraryFrame::NAME_MODE_NAME);
    EXPECT_EQ(frame->builds, 0);
    EXPECT_EQ(search->text(), QStringLiteral("grey"));

    // A different mode in the base means three things: the field is emptied, createLibraryTree()
    // is called once and the setting is written. LibraryFrame2 handles this differently and keeps
    // both its items and the phrase, as a later test shows.
    frame->setCompositionNameMode(BaseLibraryFrame::NAME_MODE_CATALOG_NUMBER);
    EXPECT_EQ(frame->builds, 1);
    EXPECT_EQ(frame->getNameMode(), BaseLibraryFrame::NAME_MODE_CATALOG_NUMBER);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_EQ(nameModeSetting(), 1);
}

// The menu needs two things at once, a designer that can take the item and an item that is a
// library entry or a project. The table varies one of them at a time.
TEST_F(BaseFrameTest, theItemMenuFollowsTheItemKindAndTheDesigner)
{
    // Type 0 stands for a branch here: neither a composition nor a project, so nothing the item
    // menu could act on. The items belong to no tree and live on the stack.
    LibraryTreeWidgetItem branch(0);
    LibraryTreeWidgetItem entry(BaseLibraryFrame::ITEM_COMPOSITION);
    LibraryTreeWidgetItem project(BaseLibraryFrame::ITEM_PRIVATE_PROJECT);

    struct Case
    {
        Designer::DesignerType designer;
        QTreeWidgetItem* current;
        bool enabled;
    };
    const Case cases[] = {
        {Designer::DESIGNER_3D, &entry, true},     {Designer::DESIGNER_ELECTRIC, &project, true},
        {Designer::DESIGNER_3D, &branch, false},   {Designer::DESIGNER_3D, nullptr, false},
        {Designer::DESIGNER_SHEET, &entry, false}, {Designer::DESIGNER_TABLE, &entry, false},
        {Designer::DESIGNER_NONE, &entry, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designer);
        // The menu starts in the opposite of the expected state. Without this a setVisible() that
        // did nothing could pass, because the previous case may have left the right state behind.
        itemMenu.setEnabled(!c.enabled);
        // Shown before each case for the same reason: the check below then proves that
        // setVisible() hides the preview, whatever the designer and the item.
        preview->show();
        frame->current = c.current;
        // The argument is a designer type, not a bool: the frame is told which designer is now in
        // front and sets the menu to suit it and the current item.
        frame->setVisible(c.designer);
        EXPECT_EQ(itemMenu.isEnabled(), c.enabled);
        EXPECT_TRUE(preview->isHidden());
    }

    // The last case left the frame with DESIGNER_NONE, yet the entry enables the menu:
    // updateMenu() goes by the item it is given and not by the designer.
    frame->updateMenu(&entry);
    EXPECT_TRUE(itemMenu.isEnabled());
    frame->updateMenu(&branch);
    EXPECT_FALSE(itemMenu.isEnabled());
}

TEST_F(BaseFrameTest, theMiniatureShowsForEntriesWithAPictureAndForFiles)
{
    // Both entries share this data, so the icon is the one difference between them and must be
    // what decides about the preview.
    auto data = std::make_shared<CompositionData>();
    QPixmap picture(8, 8);
    picture.fill(Qt::red);

    LibraryTreeWidgetItem withPicture(BaseLibraryFrame::ITEM_COMPOSITION);
    // ITEM_COMPOSITION serves twice, as the item's type and as the data role under which its
    // CompositionData is stored.
    withPicture.setData(0, BaseLibraryFrame::ITEM_COMPOSITION, QVariant::fromValue(data));
    withPicture.setIcon(0, QIcon(picture));
    LibraryTreeWidgetItem withoutPicture(BaseLibraryFrame::ITEM_COMPOSITION);
    withoutPicture.setData(0, BaseLibraryFrame::ITEM_COMPOSITION, QVariant::fromValue(data));
    LibraryTreeWidgetItem branch(0);

    // The arguments are the new current item and the previous one, and null stands for none.
    frame->slotShowMiniature(&withPicture, nullptr);
    EXPECT_FALSE(preview->isHidden());
    EXPECT_TRUE(itemMenu.isEnabled());

    // The preview and the menu are decided separately: an entry without a picture hides the
    // preview but still has its menu.
    frame->slotShowMiniature(&withoutPicture, &withPicture);
    EXPECT_TRUE(preview->isHidden());
    EXPECT_TRUE(itemMenu.isEnabled());

    frame->slotShowMiniature(&branch, &withoutPicture);
    EXPECT_TRUE(preview->isHidden());
    EXPECT_FALSE(itemMenu.isEnabled());

    // A null current item, as when the selection disappears, must be handled like a branch:
    // preview hidden, menu disabled.
    frame->slotShowMiniature(nullptr, &branch);
    EXPECT_TRUE(preview->isHidden());
    EXPECT_FALSE(itemMenu.isEnabled());
}

TEST_F(BaseFrameTest, nestedBusyOverlaysEndWithTheOutermostHideAndAnExtraHideOwesNothing)
{
    frame->hideWaitWidget(); // no overlay yet: nothing to count
    EXPECT_EQ(frame->getWaitWidget(), nullptr);

    // The overlay is made at the first show and covers the dock, the frame's parent widget, which
    // is why getWaitWidget() was still null above. The count is now 1.
    frame->showWaitWidget(WaitWidget::COVER_PARENT, QStringLiteral("Renaming"));
    ASSERT_NE(frame->getWaitWidget(), nullptr);
    EXPECT_EQ(frame->getWaitWidget()->parentWidget(), &dock);
    EXPECT_EQ(frame->getWaitWidget()->getInfoString(), QStringLiteral("Renaming"));
    // The second show raises the count to 2. The first hide brings it to 1 and the overlay stays;
    // the second brings it to 0 and the overlay is hidden.
    frame->showWaitWidget(WaitWidget::COVER_PARENT, QStringLiteral("Renaming"));
    frame->hideWaitWidget();
    EXPECT_EQ(frame->getWaitWidget()->getState(), WaitWidget::COVER_PARENT);
    frame->hideWaitWidget();
    EXPECT_EQ(frame->getWaitWidget()->getState(), WaitWidget::HIDDEN);

    // The unmatched hide used to leave the count at -1, so the next show ended with its own first
    // nested hide.
    frame->hideWaitWidget();
    // The count stops at 0 however many hides come.
    EXPECT_EQ(frame->getWaitCount(), 0);
    // From 0, two shows give 2 and one hide leaves 1, so the overlay still covers. Starting at -1
    // the same calls would end at 0 and uncover the dock while the outer work goes on.
    frame->showWaitWidget(WaitWidget::COVER_PARENT, QString());
    frame->showWaitWidget(WaitWidget::COVER_PARENT, QString());
    frame->hideWaitWidget();
    EXPECT_EQ(frame->getWaitWidget()->getState(), WaitWidget::COVER_PARENT);
    EXPECT_EQ(frame->getWaitCount(), 1);
}

TEST_F(BaseFrameTest, theBaseCurrentItemIsNoneAndSaysSo)
{
    // Made without a preview: the base constructor has to cope with a null one.
    BareFrame bare(&manager, nullptr, &dock);
    // The recorder has to exist before the call whose warning it is to count.
    LogRecords log;
    EXPECT_EQ(bare.getCurrentItem(), nullptr);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Not implemented")), 1);
}

// The smaller of the two ratios decides. For 200x100 in a 40x40 box they are 0.2 and 0.4, so the
// result is 40x20. A small picture is enlarged as well: 10x10 in 64x32 has 6.4 and 3.2 and becomes
// 32x32.
TEST(BuildIconFromImage, scalesIntoTheBoxKeepingTheAspect)
{
    struct Case
    {
        QSize image;
        QSize box;
        QSize expected;
    };
    const Case cases[] = {
        {{200, 100}, {40, 40}, {40, 20}},
        {{100, 200}, {40, 40}, {20, 40}},
        {{10, 10}, {64, 32}, {32, 32}},
    };
    for (const Case& c : cases) {
        QImage image(c.image, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        const QIcon icon = BaseLibraryFrame::buildIconFromImage(image, c.box.width(), c.box.height());
        ASSERT_FALSE(icon.isNull());
        // value(0) gives an invalid size when the icon has no sizes, so an icon without a pixmap
        // fails the comparison instead of reading past the list.
        EXPECT_EQ(icon.availableSizes().value(0), c.expected);
    }
    // A null image gives a null icon, so callers can tell a missing picture with isNull().
    EXPECT_TRUE(BaseLibraryFrame::buildIconFromImage(QImage(), 40, 40).isNull());
}

/// Asks for an item copy from its own thread, as the composition assistant does.
class CopyAsker : public QThread
{
public:
    CopyAsker(BaseLibraryFrame* frame, std::shared_ptr<CompositionData> entry) : frame(frame), entry(std::move(entry))
    {
    }

    void run() override
    {
        // Blocks this thread until the user-interface thread has answered. That thread must keep
        // processing events meanwhile; if it just sat in wait(), neither would go on.
        copy = frame->getLibraryModel3DItemCopy(entry);
        // Set after the copy is stored. The release here pairs with loadAcquire() in the test, so
        // whoever reads 1 also sees the finished copy.
        done.storeRelease(1);
    }

    // Used from the other thread without owning it, so the frame must stay alive until wait() has
    // returned.
    BaseLibraryFrame* frame;
    std::shared_ptr<CompositionData> entry;
    // Belongs to whoever started the thread; the test deletes it.
    QTreeWidgetItem* copy = nullptr;
    QAtomicInt done{0};
};

/// Replaces the indexed item while the asker waits for the user-interface thread.
class RebuildOnCall : public QObject
{
public:
    // Runs once, at the first queued call to the application object, and is emptied afterwards.
    std::function<void()> onCall;
    bool sawCallerWaiting = false;
    CopyAsker* asker = nullptr;

protected:
    // A filter on the application object sees the events of other objects in that thread too,
    // hence the test on watched besides the one on the event type.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The request reaches the user-interface thread as a call to the application object.
        if (watched == QCoreApplication::instance() && event->type() == QEvent::MetaCall && onCall) {
            // Zero means that run() has not got past its request yet, so the asker is still
            // waiting while the item is replaced.
            sawCallerWaiting = asker->done.loadAcquire() == 0;
            onCall();
            // Emptied so that a later call does not run it again; a second run would delete the
            // first item twice.
            onCall = nullptr;
        }
        // The event is passed on rather than swallowed. The request is thus served right after the
        // rebuild, and the asker gets its answer.
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(BaseFrameTest, anItemCopyAskedFromAnotherThreadIsMadeOnTheUserInterfaceThread)
{
    auto entry = std::make_shared<CompositionData>();
    auto symbol = std::make_shared<CompositionData>();
    QTreeWidget tree;
    auto* first = new LibraryTreeWidgetItem(&tree, BaseLibraryFrame::ITEM_COMPOSITION);
    first->setText(0, QStringLiteral("old"));
    // Enters the item in the index by its entry; the request for a copy finds it there and not by
    // searching a tree.
    frame->registerItem(entry, first);

    CopyAsker asker(frame.get(), entry);
    RebuildOnCall rebuild;
    rebuild.asker = &asker;
    // The user-interface thread rebuilds the trees before it serves the waiting request: the copy is
    // of the new item, never of the deleted one.
    rebuild.onCall = [&] {
        // Deleting the item takes it out of the tree, but the index still holds its address until
        // registerItem() below puts the second item under the same entry.
        delete first;
        auto* second = new LibraryTreeWidgetItem(&tree, BaseLibraryFrame::ITEM_COMPOSITION);
        second->setText(0, QStringLiteral("new"));
        frame->registerItem(entry, second);
    };
    // Installed before the thread starts, otherwise the request could be served before the filter
    // is there to see it.
    QCoreApplication::instance()->installEventFilter(&rebuild);
    asker.start();
    // Waits with the event loop running, since the copy can be made in no other way.
    ZOK_TRY_VERIFY(asker.done.loadAcquire() == 1, 10000);
    // done is set inside run(), a little before the thread has really ended. Destroying a QThread
    // that still runs aborts the program, so it is joined first.
    asker.wait();

    EXPECT_TRUE(rebuild.sawCallerWaiting);
    ASSERT_NE(asker.copy, nullptr);
    // "old" would mean that the item was looked up when the request was made; "new" shows that the
    // lookup happens when the user-interface thread serves it.
    EXPECT_EQ(asker.copy->text(0), QStringLiteral("new"));
    EXPECT_EQ(asker.copy->type(), BaseLibraryFrame::ITEM_COMPOSITION);
    // The copy is in no tree, so nothing else would free it.
    delete asker.copy;

    // An entry without an item (an electric symbol) gives no copy, from any thread.
    EXPECT_EQ(frame->getLibraryModel3DItemCopy(symbol), nullptr);
    // The check above asks on the user-interface thread itself, where waiting for a queued call to
    // the same thread would hang. This one takes the way through the queue. The filter is still
    // installed, but its callback is spent.
    CopyAsker other(frame.get(), symbol);
    other.start();
    ZOK_TRY_VERIFY(other.done.loadAcquire() == 1, 10000);
    other.wait();
    EXPECT_EQ(other.copy, nullptr);
}

// ---- the tree frame over the fixture libraries

namespace name = docktest::name;

// The values are positions in the explorer's tab widget and are passed to widget() as they are, so
// they must follow the order of its pages. One test also loops from ACCESSORIES to FOUND and needs
// them without gaps.
enum Tab {
    ACCESSORIES = 0,
    CABINETS = 1,
    EQUIPMENT = 2,
    SYMBOLS = 3,
    BASE_SYMBOLS = 4,
    PRIVATE = 5,
    OTHER = 6,
    FOUND = 7,
};

/// Every item of the tree, depth first, whatever level the view shows.
QList<QTreeWidgetItem*> allItems(QTreeWidget* tree)
{
    QList<QTreeWidgetItem*> result;
    // A std::function because the lambda calls itself by name. It captures by reference, itself
    // included, so it must not outlive this call.
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            result.append(item->child(i));
            walk(item->child(i));
        }
    };
    // The invisible root is where the walk starts but is not added itself; the result begins with
    // the first top-level item.
    walk(tree->invisibleRootItem());
    return result;
}

// Compares the whole title in column 0, case included, and takes branches, groups and entries
// alike. Tests that need one kind check type() as well.
QList<QTreeWidgetItem*> itemsTitled(QTreeWidget* tree, const QString& title)
{
    QList<QTreeWidgetItem*> result;
    for (QTreeWidgetItem* item : allItems(tree))
        if (item->text(0) == title)
            result.append(item);
    return result;
}

/// The dock of the main window over the fixture libraries and a private folder of the test.
class FrameDock : public ::testing::Test
{
protected:
    // The private folder is prepared before a library or frame exists, so that a test can fill it
    // first and then build over it. The fatal assertion at the end keeps the test body from
    // running without the tabs.
    void SetUp() override
    {
        Settings::getInstance()->restore();
        privateFolder = std::make_unique<docktest::PrivateFolder>();
        tabs = explorer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
    }

    // Takes things down in the reverse order of their making: the frame uses the library's
    // manager, so it goes first. Deleting a null frame is harmless, which covers a test that
    // stopped before makeFrame().
    void TearDown() override
    {
        delete frame;
        frame = nullptr;
        library.reset();
        privateFolder.reset();
        Settings::getInstance()->restore();
    }

    /// Loads the fixture libraries, makes the frame as the main window does and builds the trees.
    void build(const docktest::DockLayout& layout = docktest::DockLayout())
    {
        // Loading and building are separate steps so that a test can put its LogRecords between
        // them and count just what the building of the trees logs.
        load(layout);
        makeFrame();
    }
    void load(const docktest::DockLayout& layout = docktest::DockLayout())
    {
        library = std::make_unique<docktest::DockLibrary>(layout);
        ASSERT_TRUE(library->ready());
    }
    void makeFrame()
    {
        // A fatal assertion leaves just the function it stands in, so a failed load() does not
        // stop build(). The library is therefore checked again before its manager is used.
        ASSERT_TRUE(library && library->ready());
        preview = new CompositionDetail(library->libraryManager(), &dock);
        frame = new LibraryFrame2(explorer, preview, library->libraryManager(), &dock);
        frame->setMenu(&libraryMenu, &itemMenu);
        // The trees come from this call and not from the constructor; a test that looks at a page
        // needs it to have run.
        frame->createLibraryTree();
    }

    // The cast gives null for a tab that is no LibraryPage, and tree() uses the result unchecked,
    // so pass a value of Tab.
    LibraryPage* page(int index) const { return qobject_cast<LibraryPage*>(tabs->widget(index)); }
    QTreeWidget* tree(int index) const { return page(index)->getTreeWidget(); }
    QList<QTreeWidgetItem*> titled(int index, const char* title) const
    {
        return itemsTitled(tree(index), QString::fromUtf8(title));
    }
    /// The titles of the entries on the results page.
    QStringList resultTitles() const
    {
        // Results are copies arranged under groups; the type check leaves the group items out.
        QStringList titles;
        for (QTreeWidgetItem* item : allItems(tree(FOUND)))
            if (item->type() == LibraryPage::EntryType)
                titles.append(item->text(0));
        return titles;
    }
    /// Types the phrase as a user does; the frame's search is queued behind the edit.
    void type(const QString& phrase)
    {
        field->setText(phrase);
        // Delivers the queued calls at once, for all receivers, and leaves other kinds of posted
        // events waiting. When type() returns, the search has run and the results page can be
        // read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }

    std::unique_ptr<docktest::PrivateFolder> privateFolder;
    std::unique_ptr<docktest::DockLibrary> library;
    // Declared before dock, field and explorer, which are taken from it in their initialisers.
    docktest::DockForm form;
    QWidget& dock = form.widget;
    LineEditClear* field = form.field;
    LibrariesExplorer* explorer = form.explorer;
    QTabWidget* tabs = nullptr;
    CompositionDetail* preview = nullptr;
    QMenu libraryMenu;
    QMenu itemMenu;
    // Deleted in TearDown(), before the library whose manager it holds.
    LibraryFrame2* frame = nullptr;
};

TEST_F(FrameDock, showsTheFirstEntryOfACuidOnlyVisibleEntriesOfThisProviderAndGroupMembersUnderTheirGroup)
{
    load();
    // Placed after load(), so the counts below are about building the trees.
    LogRecords log;
    makeFrame();

    // TERMINAL and TWIN have the same CUID. The first one met gets the item and the second is
    // passed over, which is why one title is found once and the other not at all.
    EXPECT_EQ(titled(ACCESSORIES, name::TERMINAL).size(), 1);
    EXPECT_TRUE(titled(ACCESSORIES, name::TWIN).isEmpty());
    EXPECT_TRUE(titled(ACCESSORIES, name::END_PLATE).isEmpty()); // hidden
    EXPECT_TRUE(titled(ACCESSORIES, name::CLAMP).isEmpty());     // removed
    EXPECT_TRUE(titled(ACCESSORIES, name::FOREIGN).isEmpty());   // another provider's
    EXPECT_EQ(titled(ACCESSORIES, name::DIN_RAIL).size(), 1);
    EXPECT_EQ(titled(ACCESSORIES, name::CABLE_DUCT).size(), 1);

    // Members show only under their group item, which stands for its default entry.
    const QList<QTreeWidgetItem*> groups = titled(ACCESSORIES, name::FUSE_GROUP);
    ASSERT_EQ(groups.size(), 1);
    // A group item has the type of an entry, not of a branch, so it can be used like the entry it
    // stands for.
    EXPECT_EQ(groups.first()->type(), LibraryPage::EntryType);
    for (const char* member : {name::FUSE_10, name::FUSE_16}) {
        SCOPED_TRACE(member);
        const QList<QTreeWidgetItem*> items = titled(ACCESSORIES, member);
        // One hit in the whole tree, with the group as its parent: the member is not listed a
        // second time beside the group.
        ASSERT_EQ(items.size(), 1);
        EXPECT_EQ(items.first()->parent(), groups.first());
    }

    // The group left without a member to show is not built and says why.
    EXPECT_TRUE(titled(ACCESSORIES, name::EMPTY_GROUP).isEmpty());
    // The message says that a group was skipped because its content has no compositions, and names
    // first the library and then the group.
    EXPECT_EQ(
        log.count(EMessage::WARN, QStringLiteral("%1: Pominięto grupę %2 z powodu braku kompozycji w zawartości")
                                      .arg(QString::fromUtf8(name::ACCESSORIES), QString::fromUtf8(name::EMPTY_GROUP))),
        1);
    // Counts by the common beginning of the message: one in total means that no other group was
    // skipped.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Pominięto grupę")), 1);
}

TEST_F(FrameDock, theIndexHoldsTheItemsOfShownEntriesAndGroupMembersButNoSymbol)
{
    build();

    const auto terminal = library->entry(name::TERMINAL);
    const auto member = library->entry(name::FUSE_16);
    const auto breaker = library->entry(name::BREAKER);
    const auto symbol = library->entry(name::SYMBOL);

    struct Row
    {
        std::shared_ptr<CompositionData> entry;
        int tab;
    };
    for (const Row& row : {Row{terminal, ACCESSORIES}, Row{member, ACCESSORIES}, Row{breaker, EQUIPMENT}}) {
        SCOPED_TRACE(row.entry->getname().toStdString());
        // The index is keyed by the entry itself, and this gives the live item in the tree, not a
        // copy.
        LibraryTreeWidgetItem* item = frame->itemForComposition(row.entry);
        ASSERT_NE(item, nullptr);
        // The item of the page that shows 3D pictures, not the electric page of the same key.
        EXPECT_EQ(item->treeWidget(), tree(row.tab));
        // The caller owns the copy, hence the unique_ptr.
        std::unique_ptr<QTreeWidgetItem> copy(frame->getLibraryModel3DItemCopy(row.entry));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy.get(), item);
        EXPECT_EQ(copy->text(0), item->text(0));
        // Compares pointers: the copy refers to the very same CompositionData and does not
        // duplicate it.
        EXPECT_EQ(copy->data(0, LibraryPage::EntryRole).value<std::shared_ptr<CompositionData>>(), row.entry);
    }
    EXPECT_EQ(frame->getLibraryModel3DItemCopy(symbol), nullptr);
    // The twin has no item because its CUID was already taken. The index does not answer with the
    // terminal's item in its place.
    EXPECT_EQ(frame->getLibraryModel3DItemCopy(library->entry(name::TWIN)), nullptr);
}

TEST_F(FrameDock, anElectricSymbolEntryGoesToTheBaseSymbolsPageAndTheManagersSymbolListOnce)
{
    build();
    const auto symbol = library->entry(name::SYMBOL);

    const QList<QTreeWidgetItem*> items = titled(BASE_SYMBOLS, name::SYMBOL);
    ASSERT_EQ(items.size(), 1);
    // No parent means that the symbol stands at the top level of its page, without the library and
    // category branches above it.
    EXPECT_EQ(items.first()->parent(), nullptr);
    for (int tab : {ACCESSORIES, CABINETS, EQUIPMENT, SYMBOLS, OTHER})
        EXPECT_TRUE(titled(tab, name::SYMBOL).isEmpty()) << tab;
    // The list is filled while the trees are built, which is why a second build could add the same
    // symbol again.
    EXPECT_EQ(library->libraryManager()->getElectricSymbolCompositionDataList(),
              (QList<std::shared_ptr<CompositionData>>{symbol}));

    // A rebuild walks the same entries: the symbol stays recorded once.
    frame->createLibraryTree();
    EXPECT_EQ(library->libraryManager()->getElectricSymbolCompositionDataList().size(), 1);
    EXPECT_EQ(titled(BASE_SYMBOLS, name::SYMBOL).size(), 1);
}

TEST_F(FrameDock, turningHiddenEntriesOnRebuildsTheTreesAndRepeatsThePhrase)
{
    build();
    type(QStringLiteral("plate"));
    EXPECT_FALSE(resultTitles().contains(QString::fromUtf8(name::END_PLATE)));
    // Kept for comparison: the same address after slotSettingsChange() means that the tree was not
    // rebuilt. It must not be used after the real rebuild further down.
    LibraryTreeWidgetItem* before = frame->itemForComposition(library->entry(name::TERMINAL));

    // A setting that is not one of the frame's switches rebuilds nothing.
    Settings::getInstance()->setValue(QStringLiteral("Library/Show distinction hidden composition"), true);
    frame->slotSettingsChange();
    EXPECT_EQ(frame->itemForComposition(library->entry(name::TERMINAL)), before);

    Settings::getInstance()->setValue(QStringLiteral("Library/Show hidden composition"), true);
    frame->slotSettingsChange();
    EXPECT_TRUE(frame->showHiddenCompositions());
    EXPECT_EQ(titled(ACCESSORIES, name::END_PLATE).size(), 1);
    EXPECT_EQ(field->text(), QStringLiteral("plate"));
    // Read before any queued call is delivered, so the search was repeated inside
    // slotSettingsChange() itself.
    EXPECT_TRUE(resultTitles().contains(QString::fromUtf8(name::END_PLATE)));
    // The phrase came back without a queued search of its own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    EXPECT_TRUE(resultTitles().contains(QString::fromUtf8(name::END_PLATE)));
}

TEST_F(FrameDock, hiddenLibrariesAreBuiltOnlyWhenAskedFor)
{
    docktest::DockLayout layout;
    layout.withHiddenLibrary = true;
    // Set before build(), so the first build already reads the switch.
    Settings::getInstance()->setValue(QStringLiteral("Library/Show hidden library"), true);
    build(layout);
    EXPECT_EQ(titled(ACCESSORIES, name::HIDDEN_LIBRARY_ENTRY).size(), 1);

    Settings::getInstance()->setValue(QStringLiteral("Library/Show hidden library"), false);
    // This switch is one of those that rebuild: the hidden library disappears without a reload of
    // the libraries.
    frame->slotSettingsChange();
    EXPECT_TRUE(titled(ACCESSORIES, name::HIDDEN_LIBRARY_ENTRY).isEmpty());
    // Still exactly one: the rebuild cleared the page before filling it again.
    EXPECT_EQ(titled(ACCESSORIES, name::TERMINAL).size(), 1);
}

TEST_F(FrameDock, aLibraryWhoseKeyNoPageTakesShowsNowhereAndLogsNothing)
{
    docktest::DockLayout layout;
    layout.withUnpagedLibrary = true;
    load(layout);
    LogRecords log;
    makeFrame();
    // The results page is included, so the loop covers every tab.
    for (int tab = ACCESSORIES; tab <= FOUND; ++tab)
        EXPECT_TRUE(titled(tab, name::UNPAGED).isEmpty()) << tab;
    // No page means no item in the index either, and the frame answers with null.
    EXPECT_EQ(frame->itemForComposition(library->entry(name::UNPAGED)), nullptr);
    EXPECT_EQ(log.count(EMessage::ERR), 0);
    // Only the empty group of the accessories speaks.
    EXPECT_EQ(log.count(EMessage::WARN), 1);
}

TEST_F(FrameDock, thePrivateFolderGivesOneBranchPerFolderWithFilesAndRegistersTheirIdentities)
{
    // Filled in by addComposition() with the CUID of the file it writes; the folder of the path is
    // created along with it.
    CUID doorIdentity;
    const QString door =
        privateFolder->addComposition(QStringLiteral("Doors/d.ycf"), QColor(0, 120, 200), &doorIdentity);
    // A folder without files, to show further down that it gets no branch.
    ASSERT_TRUE(privateFolder->makeFolder(QStringLiteral("Spare")));
    const QUuid panelUuid = QUuid::createUuid();
    const QString panel = privateFolder->addProject(docktest::PrivateFolder::projectFileName("Panel", panelUuid));
    // A project named without its UUID part: shown, but registers no (null) UUID.
    const QString box = privateFolder->addProject(QStringLiteral("Box.ykp"));
    build();

    QTreeWidget* privateTree = tree(PRIVATE);
    const QList<QTreeWidgetItem*> doors = itemsTitled(privateTree, QStringLiteral("Doors"));
    ASSERT_EQ(doors.size(), 1);
    EXPECT_EQ(doors.first()->type(), LibraryPage::BranchType);
    EXPECT_EQ(doors.first()->parent(), nullptr);
    ASSERT_EQ(doors.first()->childCount(), 1);
    QTreeWidgetItem* d = doors.first()->child(0);
    // The title is the file name without its suffix, while the full path is kept in the item's
    // data for opening the file.
    EXPECT_EQ(d->text(0), QStringLiteral("d"));
    EXPECT_EQ(d->type(), LibraryPage::CompositionFileType);
    EXPECT_EQ(d->data(0, LibraryPage::CompositionFileRole).toString(), QFileInfo(door).absoluteFilePath());
    // The register of private identities is static and so shared by the whole program, not held by
    // the frame.
    EXPECT_TRUE(LibraryManager::getPrivateCuids().contains(doorIdentity));
    EXPECT_TRUE(itemsTitled(privateTree, QStringLiteral("Spare")).isEmpty());

    const QList<QTreeWidgetItem*> panels = itemsTitled(privateTree, QStringLiteral("Panel"));
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels.first()->type(), LibraryPage::ProjectFileType);
    EXPECT_EQ(panels.first()->data(0, LibraryPage::ProjectFileRole).toString(), QFileInfo(panel).absoluteFilePath());
    EXPECT_TRUE(LibraryManager::isPrivateUuid(panelUuid));
    EXPECT_EQ(itemsTitled(privateTree, QStringLiteral("Box")).size(), 1);
    // Were the null UUID registered for Box.ykp, everything without a UUID would pass for a
    // private project.
    EXPECT_FALSE(LibraryManager::isPrivateUuid(QUuid()));
    // A tab can be chosen as long as its page has something to show; nothing has been searched
    // yet, so the results tab is off.
    EXPECT_FALSE(tabs->isTabEnabled(FOUND));
    EXPECT_TRUE(tabs->isTabEnabled(PRIVATE));

    // A file removed from the folder is gone after the private library change; the identities of
    // the rebuilt page are those of its files.
    ASSERT_TRUE(QFile::remove(door));
    frame->slotPrivateLibraryChange();
    EXPECT_TRUE(itemsTitled(tree(PRIVATE), QStringLiteral("d")).isEmpty());
    // The register is renewed together with the page. If identities were just added, that of the
    // deleted file would stay known as private.
    EXPECT_FALSE(LibraryManager::getPrivateCuids().contains(doorIdentity));
    EXPECT_EQ(itemsTitled(tree(PRIVATE), QStringLiteral("Panel")).size(), 1);
}

TEST_F(FrameDock, aLinkBackToAnAncestorFolderIsWalkedOnceAndALinkElsewhereIsFollowed)
{
    // A link to the private folder itself inside one of its subfolders would walk without end; a link to a
    // folder outside the private folder is an ordinary branch.
    privateFolder->addComposition(QStringLiteral("A/x.ycf"));
    // The first argument is the target and the second the name of the link, so A/Loop leads back
    // to the folder that contains A.
    ASSERT_TRUE(QFile::link(privateFolder->path(), privateFolder->absolute(QStringLiteral("A/Loop"))));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // The helper writes inside the private folder, so the file is made there first and its folder
    // is then moved out under the name Shared.
    privateFolder->addComposition(QStringLiteral("S/s.ycf"));
    ASSERT_TRUE(
        QDir().rename(privateFolder->absolute(QStringLiteral("S")), elsewhere.filePath(QStringLiteral("Shared"))));
    ASSERT_TRUE(
        QFile::link(elsewhere.filePath(QStringLiteral("Shared")), privateFolder->absolute(QStringLiteral("Outside"))));
    build();

    const QList<QTreeWidgetItem*> a = itemsTitled(tree(PRIVATE), QStringLiteral("A"));
    ASSERT_EQ(a.size(), 1);
    EXPECT_EQ(itemsTitled(tree(PRIVATE), QStringLiteral("x")).size(), 1);
    // Loop leads to a folder already being walked. It therefore has nothing of its own to show,
    // and like an empty folder it gets no branch.
    EXPECT_TRUE(itemsTitled(tree(PRIVATE), QStringLiteral("Loop")).isEmpty());
    const QList<QTreeWidgetItem*> outside = itemsTitled(tree(PRIVATE), QStringLiteral("Outside"));
    // The branch carries the name of the link, Outside, and not that of its target, Shared.
    ASSERT_EQ(outside.size(), 1);
    ASSERT_EQ(outside.first()->childCount(), 1);
    EXPECT_EQ(outside.first()->child(0)->text(0), QStringLiteral("s"));

    // The page is built again from scratch on a private library change.
    frame->slotPrivateLibraryChange();
    // The memory of visited folders must start empty for each walk. If it were kept, the second
    // walk would skip everything and the page would stay empty.
    EXPECT_EQ(itemsTitled(tree(PRIVATE), QStringLiteral("x")).size(), 1);
    EXPECT_EQ(itemsTitled(tree(PRIVATE), QStringLiteral("s")).size(), 1);
}

TEST_F(FrameDock, aSubfolderIsBuiltBeforeTheFilesOfItsFolder)
{
    const QString x = privateFolder->addComposition(QStringLiteral("A/B/x.ycf"));
    privateFolder->addComposition(QStringLiteral("A/y.ycf"));
    build();

    const QList<QTreeWidgetItem*> a = itemsTitled(tree(PRIVATE), QStringLiteral("A"));
    ASSERT_EQ(a.size(), 1);
    // Two children in a fixed order, the branch B and then the file y. Code that takes children by
    // position relies on folders coming before files.
    ASSERT_EQ(a.first()->childCount(), 2);
    QTreeWidgetItem* b = a.first()->child(0);
    EXPECT_EQ(b->text(0), QStringLiteral("B"));
    EXPECT_EQ(b->type(), LibraryPage::BranchType);
    ASSERT_EQ(b->childCount(), 1);
    EXPECT_EQ(b->child(0)->data(0, LibraryPage::CompositionFileRole).toString(), QFileInfo(x).absoluteFilePath());
    EXPECT_EQ(a.first()->child(1)->text(0), QStringLiteral("y"));
    EXPECT_EQ(a.first()->child(1)->type(), LibraryPage::CompositionFileType);
}

TEST_F(FrameDock, damagedPrivateFilesGiveOneLogLineEachAndNoItemWhileTheWalkGoesOn)
{
    // The names begin with a to g, so in name order the good file of this folder follows all six
    // bad ones; it appears only if none of them ends the walk.
    const QString truncatedComposition = privateFolder->addTruncated(QStringLiteral("Bad/a truncated.ycf"));
    const QString truncatedProject = privateFolder->addTruncated(QStringLiteral("Bad/b truncated.ykp"));
    const QString mutatedComposition = privateFolder->addMutated(QStringLiteral("Bad/c mutated.ycf"));
    const QString mutatedProject = privateFolder->addMutated(QStringLiteral("Bad/d mutated.ykp"));
    const QString foreign = privateFolder->addForeign(QStringLiteral("Bad/e notes.txt"));
    const QString unreadable = privateFolder->addUnreadable(QStringLiteral("Bad/f locked.ycf"));
    privateFolder->addComposition(QStringLiteral("Bad/g good.ycf"));
    // A second folder, to show that the walk also goes on beyond the folder with the damage.
    privateFolder->addComposition(QStringLiteral("Later/h good.ycf"));
    load();
    LogRecords log;
    makeFrame();

    const QList<QTreeWidgetItem*> bad = itemsTitled(tree(PRIVATE), QStringLiteral("Bad"));
    ASSERT_EQ(bad.size(), 1);
    // One child for seven files: the bad ones leave no empty or untitled item behind.
    ASSERT_EQ(bad.first()->childCount(), 1);
    EXPECT_EQ(bad.first()->child(0)->text(0), QStringLiteral("g good"));
    EXPECT_EQ(itemsTitled(tree(PRIVATE), QStringLiteral("h good")).size(), 1);

    for (const QString& path :
         {truncatedComposition, truncatedProject, mutatedComposition, mutatedProject, foreign, unreadable}) {
        SCOPED_TRACE(path.toStdString());
        // Each line names the file by its absolute path, so the user can find it; exactly one per
        // file means that it is not reported again on another level.
        EXPECT_EQ(log.count(EMessage::ERR, QFileInfo(path).absoluteFilePath()), 1);
    }
    // The total equals the number of bad files, so nothing was logged for the good ones or for the
    // folder.
    EXPECT_EQ(log.count(EMessage::ERR), 6);
}

TEST_F(FrameDock, theBruxEditionBuildsNoPrivateLibraryAndSaysSo)
{
    privateFolder->addComposition(QStringLiteral("Doors/d.ycf"));
    build();
    // Makes sure that there is something to lose; without it the empty page below would prove
    // nothing.
    ASSERT_FALSE(page(PRIVATE)->isEmpty());

    // Changes the provider after the page was built, so the next rebuild is what meets the block.
    docktest::ProviderScope brux(QStringLiteral("BRUX"));
    LogRecords log;
    frame->slotPrivateLibraryChange();
    // The old content is cleared even though nothing new is built, and the tab is switched off
    // with it.
    EXPECT_TRUE(page(PRIVATE)->isEmpty());
    EXPECT_FALSE(tabs->isTabEnabled(PRIVATE));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Private library is blocked for BRUX provider")), 1);
}

TEST_F(FrameDock, theCatalogueNumberModeRetitlesTheSameItemsUnderTheBusyOverlayAndKeepsThePhrase)
{
    build();
    // Found by its catalogue number whatever the titles are.
    type(QString::fromLatin1(docktest::TERMINAL_SERIAL));
    ASSERT_TRUE(resultTitles().contains(QString::fromUtf8(name::TERMINAL)));

    // The current mode again: nothing, not even the overlay.
    frame->setCompositionNameMode(BaseLibraryFrame::NAME_MODE_NAME);
    // The overlay is made at its first show, so null proves that the call returned before any
    // work.
    EXPECT_EQ(frame->getWaitWidget(), nullptr);

    // The addresses are kept to show afterwards that the items survived the change of mode.
    QTreeWidgetItem* terminal = frame->itemForComposition(library->entry(name::TERMINAL));
    QTreeWidgetItem* rail = frame->itemForComposition(library->entry(name::DIN_RAIL));
    QTreeWidgetItem* duct = frame->itemForComposition(library->entry(name::CABLE_DUCT));
    ASSERT_TRUE(terminal && rail && duct);

    frame->setCompositionNameMode(BaseLibraryFrame::NAME_MODE_CATALOG_NUMBER);
    EXPECT_EQ(nameModeSetting(), 1);
    // The same item objects, retitled: no rebuild.
    EXPECT_EQ(frame->itemForComposition(library->entry(name::TERMINAL)), terminal);
    EXPECT_EQ(terminal->text(0), QString::fromLatin1(docktest::TERMINAL_SERIAL));
    // An entry with an empty or absent catalogue number falls back to its name, so no item is left
    // without a title.
    EXPECT_EQ(rail->text(0), QString::fromUtf8(name::DIN_RAIL));   // empty catalogue number
    EXPECT_EQ(duct->text(0), QString::fromUtf8(name::CABLE_DUCT)); // none at all
    // The overlay was shown for the retitling and is gone again.
    ASSERT_NE(frame->getWaitWidget(), nullptr);
    // Hidden and not deleted: the overlay stays for the next use, and the count of 0 shows that
    // its show and hide were balanced.
    EXPECT_EQ(frame->getWaitWidget()->getState(), WaitWidget::HIDDEN);
    EXPECT_EQ(frame->getWaitCount(), 0);
    // The phrase is kept and searched again: the result copies carry the new titles.
    EXPECT_EQ(field->text(), QString::fromLatin1(docktest::TERMINAL_SERIAL));
    // Results are copies and do not change along with their originals. They have to be made again
    // by a new search, or the results page would keep the old titles.
    EXPECT_TRUE(resultTitles().contains(QString::fromLatin1(docktest::TERMINAL_SERIAL)));
    EXPECT_FALSE(resultTitles().contains(QString::fromUtf8(name::TERMINAL)));

    frame->setCompositionNameMode(BaseLibraryFrame::NAME_MODE_NAME);
    EXPECT_EQ(terminal->text(0), QString::fromUtf8(name::TERMINAL));
    EXPECT_EQ(nameModeSetting(), 0);

    // The mode changed in the settings dialog retitles too, without writing the setting back.
    setNameModeSetting(1);
    // Here the setting is the source and the frame follows, while setCompositionNameMode() above
    // goes the other way and writes it.
    frame->slotSettingsChange();
    EXPECT_EQ(frame->getNameMode(), BaseLibraryFrame::NAME_MODE_CATALOG_NUMBER);
    EXPECT_EQ(terminal->text(0), QString::fromLatin1(docktest::TERMINAL_SERIAL));
}

TEST_F(FrameDock, collapseCurrentTreeTakesOnlyTheCurrentPageBackToItsTopLevel)
{
    build();
    // Opens a path of titles level by level, as a user would by clicking down. Each round looks
    // among the children of the item opened before, starting at the invisible root.
    auto openPath = [&](int tab, const QStringList& path) {
        QTreeWidgetItem* item = nullptr;
        for (const QString& title : path) {
            QTreeWidgetItem* parent = item ? item : tree(tab)->invisibleRootItem();
            item = nullptr;
            for (int i = 0; i < parent->childCount() && !item; ++i)
                if (parent->child(i)->text(0) == title)
                    item = parent->child(i);
            // Leaves just the lambda when a title is missing; the test itself goes on and is
            // stopped by the assertions after the calls.
            ASSERT_NE(item, nullptr) << title.toStdString();
            page(tab)->openTreeWidgetItem(item);
        }
    };
    openPath(ACCESSORIES, {QString::fromUtf8(name::ACCESSORIES), QStringLiteral("Terminals")});
    openPath(EQUIPMENT, {QString::fromUtf8(name::EQUIPMENT)});
    // An open branch becomes the root index of the view. An invalid root index means that the view
    // shows the top level.
    ASSERT_TRUE(tree(ACCESSORIES)->rootIndex().isValid());
    // The button for going up is visible while the page is inside a branch and hidden at the top
    // level, so it has to change together with the root index.
    ASSERT_FALSE(page(ACCESSORIES)->getToolButtonUp()->isHidden());

    tabs->setCurrentIndex(ACCESSORIES);
    frame->collapseCurrentTree();
    EXPECT_FALSE(tree(ACCESSORIES)->rootIndex().isValid());
    EXPECT_TRUE(page(ACCESSORIES)->getToolButtonUp()->isHidden());
    // The other page keeps its open branch, which also gives collapseAllTrees() something to do
    // below.
    EXPECT_TRUE(tree(EQUIPMENT)->rootIndex().isValid());

    frame->collapseAllTrees();
    EXPECT_FALSE(tree(EQUIPMENT)->rootIndex().isValid());
    EXPECT_TRUE(page(EQUIPMENT)->getToolButtonUp()->isHidden());
}

TEST_F(FrameDock, collapseAllTreesAlsoClosesTheResultGroups)
{
    build();
    type(QStringLiteral("terminal"));
    QList<QTreeWidgetItem*> groups;
    // The groups are the top-level items of the results page. They are opened by hand, so that a
    // collapsed state afterwards is the work of the frame.
    for (int i = 0; i < tree(FOUND)->topLevelItemCount(); ++i)
        groups.append(tree(FOUND)->topLevelItem(i));
    ASSERT_FALSE(groups.isEmpty());
    for (QTreeWidgetItem* group : groups)
        group->setExpanded(true);

    frame->collapseAllTrees();
    // The same item objects are read again, so this relies on collapseAllTrees() closing the
    // groups without running a new search that would replace them.
    for (QTreeWidgetItem* group : groups)
        EXPECT_FALSE(group->isExpanded()) << group->text(0).toStdString();
    EXPECT_EQ(field->text(), QStringLiteral("terminal"));
}

TEST_F(FrameDock, theExplorersDropRequestIsTheFramesSignal)
{
    build();
    QList<bool> requests;
    QObject::connect(frame, &BaseLibraryFrame::signalDropCurrentItemRequest,
                     [&](bool showOptions) { requests.append(showOptions); });
    // Emitted on the explorer, received from the frame: the frame passes the request on directly,
    // with no event loop in between.
    emit explorer->signalDropCurrentItemRequest(true);
    emit explorer->signalDropCurrentItemRequest(false);
    // One signal for each request, in order and with the flag unchanged.
    EXPECT_EQ(requests, (QList<bool>{true, false}));
}

} // namespace
