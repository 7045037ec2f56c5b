// The main window's own input: files dragged onto it, Escape, Return, Enter and Delete, mouse presses
// and its context menu, the selected items of the current project tree, the pending placement, the
// refresh block and the camera view. A real window built without libraries.

#include "mainframeactionsupport.h"

#include "support/commandtestsupport.h"

#include "command/cmd/projectchangeparameters.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <functional>
#include <random>

using namespace frametest;

namespace {

/// What a drag carries: local files, other URLs, or "FileName" data.
struct Carried
{
    // In the initializer list the name inside the parentheses is the parameter and the one outside
    // is the member. The defaults let an empty pair of braces stand for a drag that carries
    // nothing.
    Carried(QList<QUrl> urls = {}, QByteArray fileName = {}, bool hasFileName = false)
        : urls(std::move(urls)), fileName(std::move(fileName)), hasFileName(hasFileName)
    {
    }
    QList<QUrl> urls;
    QByteArray fileName;
    // This is kept apart from fileName so that a "FileName" entry with empty data can be told from
    // a drag that has no such entry.
    bool hasFileName = false;
};

// The events only borrow the returned data, so the caller has to keep the pointer alive until the
// event was delivered.
std::unique_ptr<QMimeData> mimeOf(const Carried& carried)
{
    auto data = std::make_unique<QMimeData>();
    if (!carried.urls.isEmpty())
        data->setUrls(carried.urls);
    if (carried.hasFileName)
        data->setData(QStringLiteral("FileName"), carried.fileName);
    return data;
}

QUrl local(const QString& name)
{
    // None of these files is created by the tests, so they stand for names that lead to nothing on
    // disk.
    return QUrl::fromLocalFile(QStringLiteral("/srv/boards/") + name);
}

/// Whether the window takes a drag of the data.
bool dragAccepted(FrameProbe& window, const QMimeData* data)
{
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    // The event is ignored beforehand, so a true result can only come from the window's handler
    // accepting it.
    event.ignore();
    window.deliverDragEnter(&event);
    return event.isAccepted();
}

/// Drops the data on the window; whether the drop was taken.
bool drop(FrameProbe& window, const QMimeData* data)
{
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    window.deliverDrop(&event);
    return event.isAccepted();
}

/// The texts of the INFO records that report a drop.
QStringList dropRecords(zoktest::LogRecords& log)
{
    QStringList texts;
    // The marker is searched for anywhere in the text, since a record may have something in front
    // of it.
    for (const EMessage& record : log.records())
        if (record.getType() == EMessage::INFO && record.getMessage().contains(QStringLiteral("file drop:")))
            texts << record.getMessage();
    return texts;
}

// Members are built from top to bottom and destroyed in reverse. The box answerer is therefore
// ready before the window exists, and the project manager is there when its address is passed to
// the window.
class MainFrameInput : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Queued opens of dropped files run and end before the window goes.
        QCoreApplication::processEvents();
        window.reset();
    }

    /// Sends a key press to the window; whether the window accepted it.
    bool press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A key event starts out accepted, so false means that a handler explicitly left the key
        // to others. sendEvent delivers at once, which is why the event may live on the stack.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(window.get(), &event);
        return event.isAccepted();
    }

    // A message box would otherwise block the test in its own event loop until somebody clicked
    // it.
    zoktest::ModalAnswerer boxes{zoktest::ModalAnswerer::clickButton(QMessageBox::Ok)};
    viewtest::SettingsScope settings;
    ProjectManager manager; // outlives the window
    std::unique_ptr<FrameProbe> window = std::make_unique<FrameProbe>(&manager);
};

} // namespace

// The suffix decides, whatever its case: "rack.Ycf" and "A.YKP" are taken, "plant.ydp" is not. Of
// several files only the first counts, so a project behind a text file does not help, while a text
// file behind a project does no harm.
TEST_F(MainFrameInput, onlyACompositionOrProjectFileNamedFirstIsTakenByADrag)
{
    struct Case
    {
        const char* name;
        Carried carried;
        bool accepted;
    };
    const Case cases[] = {
        {"composition file", {{local("rack.Ycf")}}, true},
        {"project file in capitals", {{local("A.YKP")}}, true},
        {"text file", {{local("notes.txt")}}, false},
        {"complex project file", {{local("plant.ydp")}}, false},
        {"only the first of three counts", {{local("notes.txt"), local("Cab.ykp"), local("rack.ycf")}}, false},
        {"a project first", {{local("Cab.ykp"), local("notes.txt")}}, true},
        {"file name data", {{}, "parts/rack.ycf", true}, true},
        {"file name data of another kind", {{}, "parts/rack.pdf", true}, false},
        {"a URL that is no local file", {{QUrl(QStringLiteral("https://example.invalid/Cab.ykp"))}}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = mimeOf(c.carried);
        EXPECT_EQ(dragAccepted(*window, data.get()), c.accepted);
    }
}

// A refused file is logged as well: the text file gives a record with its path although the drop
// is not taken. For several files there is still one record, and it names the first.
TEST_F(MainFrameInput, aDroppedProjectOrCompositionFileIsLoggedWithItsPathAndTaken)
{
    struct Case
    {
        const char* name;
        Carried carried;
        QString path;
        bool taken;
    };
    const Case cases[] = {
        {"project", {{local("Cab.ykp")}}, QStringLiteral("/srv/boards/Cab.ykp"), true},
        {"first of three projects",
         {{local("One.ykp"), local("Two.ykp"), local("Three.ykp")}},
         QStringLiteral("/srv/boards/One.ykp"),
         true},
        {"project by file name data", {{}, "/srv/parts/Rack.ykp", true}, QStringLiteral("/srv/parts/Rack.ykp"), true},
        {"text file", {{local("notes.txt")}}, QStringLiteral("/srv/boards/notes.txt"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh recorder for each case keeps the records of earlier drops out of the count.
        zoktest::LogRecords log;
        const auto data = mimeOf(c.carried);
        EXPECT_EQ(drop(*window, data.get()), c.taken);
        const QStringList records = dropRecords(log);
        ASSERT_EQ(records.size(), 1);
        EXPECT_TRUE(records.first().endsWith(QStringLiteral("file drop:") + c.path)) << records.first().toStdString();
        // The queued open of the missing file runs here, its warning answered, before the next drop.
        QCoreApplication::processEvents();
    }
}

TEST_F(MainFrameInput, junkDropsAreRefusedOrIgnoredAndLogNoHugeNames)
{
    // Seeded mutations of good drops: binary and 1 MB "FileName" data, URLs of other schemes, no data.
    std::mt19937 random(62);
    const QByteArray good = QByteArrayLiteral("/srv/boards/Cab.ykp");
    // The bytes are taken by value, so the good name itself stays unchanged. One to six positions
    // are overwritten and the length is kept. A position can be hit twice or get its old byte
    // back, so a mutated name may still be a good one.
    auto mutate = [&](QByteArray bytes) {
        std::uniform_int_distribution<int> pick(0, 255);
        const int changes = 1 + int(random() % 6);
        for (int i = 0; i < changes && !bytes.isEmpty(); ++i)
            bytes[int(random() % bytes.size())] = char(pick(random));
        return bytes;
    };
    const QStringList schemes = {"http", "ftp", "smb", "data", "qrc", "", "file"};
    // The remainder by 5 selects the kind of junk, so 200 rounds give 40 drops of each kind.
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        Carried carried;
        switch (round % 5) {
        case 0:
            carried = {{}, mutate(good), true};
            break;
        case 1: {
            // This is 1,048,576 bytes before the ending. Odd rounds such as 1 get a proper project
            // suffix, so the size alone must lead to the refusal; even rounds such as 6 get a
            // mutated path.
            QByteArray huge(1 << 20, 'a');
            huge.append(round % 2 ? QByteArrayLiteral(".ykp") : mutate(good));
            carried = {{}, huge, true};
            break;
        }
        case 2: {
            QUrl url;
            url.setScheme(schemes[int(random() % schemes.size())]);
            // The host is left empty when the round is divisible by 3, as in round 12, and is set
            // in the others, as in round 2.
            url.setHost(round % 3 ? QStringLiteral("example.invalid") : QString());
            // Latin-1 turns each byte into exactly one character, so no mutated byte is lost or
            // replaced on its way into the URL.
            url.setPath(QString::fromLatin1(mutate(good)));
            carried = {{url}};
            break;
        }
        case 3:
            // Round 3 carries nothing at all, while round 8 carries a "FileName" entry with empty
            // data.
            carried = {{}, QByteArray(), round % 2 == 0};
            break;
        default: {
            // The length is 64 to 575 bytes before the suffix is added. The valid ending makes
            // sure that the refusal comes from the content in front of it.
            QByteArray binary(64 + int(random() % 512), '\0');
            for (char& byte : binary)
                byte = char(random() & 0xff);
            binary[0] = char(0xff); // never part of UTF-8 text
            binary.append(".ycf");
            carried = {{}, binary, true};
            break;
        }
        }
        const auto data = mimeOf(carried);
        zoktest::LogRecords log;
        const bool dragged = dragAccepted(*window, data.get());
        const bool taken = drop(*window, data.get());
        // For mutated names no fixed answer is known, so the check is that both handlers agree.
        // Without this a drag could promise a drop that is then refused.
        EXPECT_EQ(dragged, taken) << "the drag and the drop read the same name";
        // The limit keeps a name of 1 MB from being copied into the log in full.
        for (const QString& record : dropRecords(log))
            EXPECT_LT(record.size(), 10000);
        if (round % 5 == 1 || round % 5 == 4) {
            EXPECT_FALSE(taken) << "a 1 MB or binary name is no file name";
        }
        QCoreApplication::processEvents(); // a taken drop's open ends within its round
    }
    QCoreApplication::processEvents();
}

// The window passes the key on as a signal of the tool dock and still leaves the event unaccepted.
// Return and Enter are two different key codes that end in the same signal.
TEST_F(MainFrameInput, keysReachTheToolDockAndAreLeftToTheParents)
{
    DialogManager* dock = window->getDialogManager();
    struct Case
    {
        int key;
        const char* signal;
    };
    const Case cases[] = {
        {Qt::Key_Escape, SIGNAL(sigMainframePressEsc())},
        {Qt::Key_Return, SIGNAL(sigMainframePressEnter())},
        {Qt::Key_Enter, SIGNAL(sigMainframePressEnter())},
        {Qt::Key_Delete, SIGNAL(sigMainFramePressDelete())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signal);
        // All three signals are watched for each key, so a key that sends a second signal besides
        // its own is noticed too.
        QSignalSpy esc(dock, SIGNAL(sigMainframePressEsc()));
        QSignalSpy enter(dock, SIGNAL(sigMainframePressEnter()));
        QSignalSpy del(dock, SIGNAL(sigMainFramePressDelete()));
        EXPECT_FALSE(press(c.key));
        const QList<std::pair<const char*, QSignalSpy*>> spies = {{SIGNAL(sigMainframePressEsc()), &esc},
                                                                  {SIGNAL(sigMainframePressEnter()), &enter},
                                                                  {SIGNAL(sigMainFramePressDelete()), &del}};
        // The signals are compared as text, so the spelling in the table must be the same as in
        // the list of spies.
        for (const auto& spy : spies)
            EXPECT_EQ(spy.second->count(), qstrcmp(spy.first, c.signal) == 0 ? 1 : 0) << spy.first;
    }
    // An ordinary letter is not accepted either, and it must not be reported as Escape.
    QSignalSpy esc(dock, SIGNAL(sigMainframePressEsc()));
    EXPECT_FALSE(press(Qt::Key_A));
    EXPECT_TRUE(esc.isEmpty());
}

TEST_F(MainFrameInput, escapeEndsDimensioningOnlyInThe3DDesignerAndDropsPastedItemsByUndo)
{
    QAction* dimensioning = window->child("actionSceneDimensioning");
    ASSERT_NE(dimensioning, nullptr);
    // The action needs to be checkable for its checked state to mean anything in the checks below.
    dimensioning->setCheckable(true);
    struct Case
    {
        const char* name;
        int type; // -1: no project tab
        bool pasting;
        bool dimensioningAfter;
        const char* titleAfter;
    };
    // Dimensioning ends in both 3D cases and stays on in the others. The title shows the undo: it
    // is "new" after the command below and goes back to "old" only where the designer was pasting.
    // Without a project the title is not read, so null is allowed there.
    const Case cases[] = {
        {"no project", -1, false, true, nullptr},
        {"3D designer", Designer::DESIGNER_3D, false, false, "new"},
        {"scheme designer", Designer::DESIGNER_ELECTRIC, false, true, "new"},
        {"scheme designer while pasting", Designer::DESIGNER_ELECTRIC, true, true, "old"},
        {"3D designer while pasting", Designer::DESIGNER_3D, true, false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back to the welcome tab leaves the case without a project with no current project
        // tab.
        window->mainTabs()->setCurrentIndex(0); // the welcome tab
        ProjectPtr project;
        ProjectGUI* tab = nullptr;
        KeyDesigner* designer = nullptr;
        if (c.type >= 0) {
            project = labelledProject(*window);
            tab = placeTab(*window, project);
            designer = addKeyDesigner(tab, static_cast<Designer::DesignerType>(c.type));
            // The changed title is a real undoable step. It stands in for pasted items, because an
            // undo caused by Escape becomes visible in it.
            window->executeCmd(std::make_shared<cmd::ProjectChangeParameters>(
                designer, QMap<QString, QString>{{QStringLiteral("title"), QStringLiteral("new")}}));
            // The command must have ended before Escape, or there might be no finished step to
            // undo yet.
            ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));
            designer->pasting = c.pasting;
        }
        dimensioning->setChecked(true);
        QSignalSpy esc(window->getDialogManager(), SIGNAL(sigMainframePressEsc()));

        press(Qt::Key_Escape);
        // An undo also passes through the queue, so the title can be read only after another
        // drain.
        ASSERT_TRUE(cmdtest::waitDrained(*window->getCommandManager()));

        // The dock hears about Escape exactly once in every case, also without a project and while
        // pasting.
        EXPECT_EQ(esc.count(), 1);
        EXPECT_EQ(dimensioning->isChecked(), c.dimensioningAfter);
        if (designer) {
            EXPECT_EQ(designer->calls.contains(QStringLiteral("dimensioningOff")), c.type == Designer::DESIGNER_3D);
            EXPECT_EQ(titleOf(project), QString::fromLatin1(c.titleAfter));
            closeTab(*window, tab);
        }
    }
}

TEST_F(MainFrameInput, aPendingPlacementRestoresTheCursorOnceWhateverEndsIt)
{
    QAction* symbol = window->child("actionAdd_to_project");
    // The test's own cursor underneath shows whether a placement restores more than its own.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    struct Case
    {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"Escape", [&] { press(Qt::Key_Escape); }},
        {"reset", [&] { window->resetCurrentOperation(); }},
        {"a second placement, then Escape",
         [&] {
             // The outer test has already begun one placement, so this begins a second on top of
             // it. The single Escape must still bring back the wait cursor, which means that the
             // first placement's cursor may not be left on the stack.
             window->beginPendingOperation(MainFrame::OPERATION_ELECTRIC_SYMBOL, symbol);
             press(Qt::Key_Escape);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->beginPendingOperation(MainFrame::OPERATION_PROJECT_TO_COMPLEX, symbol);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_NE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        c.end();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // A later tab change ends nothing more.
        window->resetCurrentOperation();
        // The placement is already over, so neither this Escape nor the reset before it may take
        // another cursor off the stack.
        press(Qt::Key_Escape);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    // This removes the test's own cursor. The null after it proves that nothing else was left,
    // which would carry over into later tests.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainFrameInput, afterAnActionTheWindowsContextMenuStaysAwayUntilAMousePress)
{
    window->resize(900, 700);
    window->show();
    // The popup check needs a window that is really on the screen, so the test stops here if it
    // does not get there.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    QMenuBar* bar = window->menuBar();
    const QPoint overBar = bar->mapTo(window.get(), bar->rect().center());

    // The popup is closed again after each look; one left open would be found by the next call and
    // count as shown. A missing popup gives false, since qobject_cast accepts null.
    auto popupShown = [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, overBar, window->mapToGlobal(overBar));
        QApplication::sendEvent(window.get(), &event);
        QWidget* popup = QApplication::activePopupWidget();
        const bool shown = qobject_cast<QMenu*>(popup) != nullptr;
        if (popup)
            popup->close();
        return shown;
    };

    // This first call is the control: without it a menu that never appears would satisfy the later
    // checks for its absence.
    ASSERT_TRUE(popupShown()) << "a fresh window shows its dock and tool-bar menu";
    window->newActionStart(false);
    EXPECT_FALSE(popupShown());
    EXPECT_FALSE(popupShown()) << "a context request is no mouse press";
    // The press lands near the lower left corner, away from the menu bar, and goes straight to the
    // window. It is what lifts the suppression, so the next request shows the menu again.
    QTest::mousePress(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(5, window->height() - 5));
    QTest::mouseRelease(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(5, window->height() - 5));
    EXPECT_TRUE(popupShown());
    window->slotEditUndo();
    EXPECT_FALSE(popupShown()) << "undo is an action too";
}

TEST_F(MainFrameInput, theSelectedItemsComeFromTheCurrentDesignersTreeOnly)
{
    struct Case
    {
        Designer::DesignerType type;
        const char* tree;
    };
    // Four designer types have a tree of their own. The last three have none and must give an
    // empty list together with one warning.
    const Case cases[] = {
        {Designer::DESIGNER_3D, "projectModelTree"},
        {Designer::DESIGNER_ELECTRIC, "projectElectricTree"},
        {Designer::DESIGNER_SHEET, "projectSheetTree"},
        {Designer::DESIGNER_COMPLEX, "projectComplexSchemeTree"},
        {Designer::DESIGNER_TABLE, nullptr},
        {Designer::DESIGNER_NONE, nullptr},
        {Designer::DESIGNER_PRICE, nullptr},
    };
    const char* trees[] = {"projectModelTree", "projectElectricTree", "projectSheetTree", "projectComplexSchemeTree"};
    // The tab first: making it current rebuilds the tree of its designer.
    ProjectGUI* tab = placeTab(*window, labelledProject(*window));
    // Every tree holds three items; the second and then the first of each are selected.
    for (const char* name : trees) {
        auto* tree = window->child<TreeWidget>(name);
        ASSERT_NE(tree, nullptr) << name;
        // In this mode selecting the first item does not deselect the second, so both stay
        // selected.
        tree->setSelectionMode(QAbstractItemView::MultiSelection);
        for (int i = 0; i < 3; ++i)
            tree->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("%1 %2").arg(name).arg(i)}));
        // The second item is selected before the first, so the expected list {1, 0} differs from
        // the order in the tree {0, 1}. A result sorted by position would fail.
        tree->topLevelItem(1)->setSelected(true);
        tree->topLevelItem(0)->setSelected(true);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        addKeyDesigner(tab, c.type);
        // The added designer has to be the current one, otherwise the case would read the tree of
        // the previous type. All four trees hold a selection, so reading the wrong one gives wrong
        // items and not an empty list.
        ASSERT_EQ(window->getCurrentDesignerType(), c.type);
        zoktest::LogRecords log;
        const QList<QTreeWidgetItem*> selected = window->getSelectedTreeItems();
        if (!c.tree) {
            EXPECT_TRUE(selected.isEmpty());
            EXPECT_EQ(log.count(EMessage::WARN, QString::fromUtf8("Nieobsługiwany typ projektanta")), 1);
            continue;
        }
        EXPECT_EQ(log.count(EMessage::WARN), 0);
        auto* tree = window->child<TreeWidget>(c.tree);
        // The parentheses are needed because the preprocessor would otherwise split the macro's
        // arguments at the comma inside the braces.
        EXPECT_EQ(selected, (QList<QTreeWidgetItem*>{tree->topLevelItem(1), tree->topLevelItem(0)}));
    }
    closeTab(*window, tab);
}

TEST_F(MainFrameInput, theCameraViewGoesToTheCurrentDesignerAndNowhereWithoutOne)
{
    window->setProjectionView(Designer::VIEW_TOP); // the welcome tab: nothing to show
    ProjectGUI* tab = placeTab(*window, labelledProject(*window));
    // Two designers of the same type share the tab, so the type alone cannot tell which one is
    // meant. The one added last is current.
    KeyDesigner* other = addKeyDesigner(tab, Designer::DESIGNER_3D);
    KeyDesigner* current = addKeyDesigner(tab, Designer::DESIGNER_3D);
    window->setProjectionView(Designer::VIEW_DIMETRIC_MIRROR);
    EXPECT_EQ(current->calls.filter(QStringLiteral("camera")), QStringList{QStringLiteral("camera 10")});
    EXPECT_EQ(current->calls.filter(QStringLiteral("refresh")), QStringList{QStringLiteral("refresh")});
    // The camera has to be set before the refresh, otherwise the refresh would still draw the old
    // view.
    EXPECT_TRUE(current->calls.indexOf(QStringLiteral("camera 10")) <
                current->calls.indexOf(QStringLiteral("refresh")));
    EXPECT_TRUE(other->calls.filter(QStringLiteral("camera")).isEmpty());
    closeTab(*window, tab);
}

TEST_F(MainFrameInput, theRefreshBlockHoldsUntilEveryRaiseIsLowered)
{
    placeTab(*window, labelledProject(*window));
    // The new tab has this designer type, which is why the complex scheme tree is the one to watch
    // for a rebuild.
    ASSERT_EQ(window->getCurrentDesignerType(), Designer::DESIGNER_COMPLEX);
    auto* tree = window->child<TreeWidget>("projectComplexSchemeTree");
    ASSERT_NE(tree, nullptr);
    const QString marker = QStringLiteral("left by the test");
    // Whether a rebuild now replaces the tree's content; the marker is put back for the next step.
    auto rebuilds = [&] {
        // If the refresh is blocked, the marker remains the only item and the result is false. A
        // rebuild replaces it, even when the rebuilt tree is empty. The marker is put back on
        // every call, so the steps can be checked one after another.
        tree->clear();
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{marker}));
        window->refreshProjectTree();
        return !(tree->topLevelItemCount() == 1 && tree->topLevelItem(0)->text(0) == marker);
    };
    ASSERT_TRUE(rebuilds()) << "the unblocked window rebuilds its tree";

    struct Step
    {
        std::function<void()> run;
        bool rebuilds;
    };
    // The steps build on each other, so their order matters. The number of open raises goes 1, 2,
    // 1, stays 1 over the action, then 0; the surplus lowering leaves it at 0, and then it goes 1,
    // 0 and stays 0. The tree is rebuilt exactly when it is 0.
    const Step steps[] = {
        {[&] { window->setBlockRefresh(true); }, false},
        {[&] { window->setBlockRefresh(true); }, false},
        {[&] { window->setBlockRefresh(false); }, false}, // true, true, false: still blocked
        {[&] { window->newActionStart(true); }, false},   // an action gives back the block it took
        {[&] { window->setBlockRefresh(false); }, true},
        // A lowering without its raise does not eat the next raise.
        {[&] { window->setBlockRefresh(false); }, true},
        {[&] { window->setBlockRefresh(true); }, false},
        {[&] { window->setBlockRefresh(false); }, true},
        {[&] { window->newActionStart(false); }, true},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(index++);
        step.run();
        EXPECT_EQ(rebuilds(), step.rebuilds);
    }
}
