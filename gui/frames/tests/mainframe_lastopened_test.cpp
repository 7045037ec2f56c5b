// The last-opened list and its menu, the question after a failed library load, opening composition
// files and composition groups into a designer, and the library ancestry of project-tree items, on a
// real window built without libraries.

#include "gui/frames/mainframe/mainframe.h"

#include "command/clipboard.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/x/tests/viewtestsupport.h"
#include "gui/frames/welcomewidget.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPoint>
#include <QSignalSpy>
#include <QSize>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <memory>
#include <vector>

namespace {

// Settings key of the recorded project paths. The stored order is oldest first, and the tests
// write this key directly to seed a list without going through the window.
const QString listKey = QStringLiteral("LAST OPENED PROJECTS");
// Settings key of the folder the composition file dialog last used. It has to stay unchanged when
// the caller gives a path or the dialog is cancelled.
const QString compositionDirKey = QStringLiteral("SETTING_COMPOSITION_DIR");

/// One finished read the window was handed.
struct FinishedRead
{
    QString path;
    // Stays -1 when the file handed over is not a ZOKFile, so a comparison with a real file type
    // then fails.
    int type = -1;
    // Not owned. The tests only compare the address with that of their own designer.
    Designer* designer = nullptr;
    QPoint dropPoint;
};

/// The window with its read-finished slots replaced by recorders: the file tasks name their end slot
/// by its signature, so the most derived class's slot of that signature receives them.
class RecordingFrame : public MainFrame
{
    Q_OBJECT

public:
    RecordingFrame() : MainFrame(nullptr, nullptr, true, true) {}

    // Reads are appended as they arrive, so the order of this list is the order in which the reads
    // finished.
    QList<FinishedRead> compositionReads;
    QList<FinishedRead> groupReads;

public slots:
    void slotProjectFinishedReadComposition(std::shared_ptr<BaseFile> file) { record(compositionReads, file); }
    void slotProjectFinishedReadCompositionGroup(std::shared_ptr<BaseFile> file) { record(groupReads, file); }

private:
    // Copies the values out and does not keep the file, so a recorded read does not prolong the
    // life of the file object.
    static void record(QList<FinishedRead>& reads, const std::shared_ptr<BaseFile>& file)
    {
        FinishedRead read;
        read.path = file->getFilename();
        if (auto* container = dynamic_cast<ZOKFile*>(file.get())) {
            read.type = container->getFileType();
            // The designer travels with the file as the pointer at index 0 and the drop point as a
            // named value beside it. Both are put there when the read is started, so they show
            // which designer and which release point that call used.
            read.designer = static_cast<Designer*>(container->getDataPtr(0));
            read.dropPoint = container->getDataValue(QStringLiteral("dropPoint")).toPoint();
        }
        reads << read;
    }
};

/// A designer whose last left-button release point the test sets.
class DropDesigner : public viewtest::RecordingDesigner
{
public:
    explicit DropDesigner(ProjectPtr project) : RecordingDesigner(std::move(project), DESIGNER_3D) {}
    void setLastRelease(const QPoint& point) { lastLeftReleasePos = point; }
};

// Fixture that gives each test a new window over emptied settings and an empty folder in the
// sandbox. The helpers read the menu, the stored list and the status tip from outside, so the
// tests compare results and not the window's inner state.
class MainFrameLastOpened : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt's own dialogs are widgets with children that can be found and filled in, which the
        // file dialog tests depend on. A native dialog would offer no such widgets.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        // Every test starts from an empty list; the scope puts the defaults back afterwards.
        settings.set(listKey, QStringList());
        settings.set(compositionDirKey, QString());
        // Built after the settings are emptied, because the window fills its menu from the stored
        // list while it starts.
        window = std::make_unique<RecordingFrame>();
        folder = zoktest::sandboxRoot() + QStringLiteral("/lastopened");
        // Several tests use this same folder, so files left from an earlier one are removed before
        // it is made again.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
    }

    void TearDown() override
    {
        // Reads still under way would deliver to the window's slots, so the window is destroyed
        // only after the list of working files has run empty, or 30 seconds have passed.
        ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        window.reset();
    }

    // Finds the menu by its object name, so renaming the menu in the window makes this return null
    // and breaks the tests that use it.
    QMenu* lastOpenedMenu() const { return window->findChild<QMenu*>(QStringLiteral("last_opened_menu")); }

    /// The paths the menu's entries open, top down. (The window's start gives the entries it finds access
    /// letters, so their texts are compared where the list was just rebuilt.)
    QStringList menuTexts() const
    {
        QStringList paths;
        for (QAction* action : lastOpenedMenu()->actions())
            paths << action->data().toString();
        return paths;
    }

    // Asks the settings and not the window, so a test sees what was really stored, oldest first.
    static QStringList stored() { return Settings::getInstance()->getValue(listKey).toStringList(); }

    // Turns the stored order into the menu order and back: {a, b, c} becomes {c, b, a}. The list
    // is taken by value, so the caller's list keeps its order.
    static QStringList reversed(QStringList list)
    {
        std::reverse(list.begin(), list.end());
        return list;
    }

    /// An existing file of that name in the test folder; the contents do not matter here.
    QString file(const QString& name) const
    {
        const QString path = folder + QLatin1Char('/') + name;
        // The destructor closes the file on return, so the text is on disk before a caller hands
        // the path to the window. Reading it as a container fails, but the read-finished slots are
        // still called for it.
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("not a container");
        return path;
    }

    /// The error messages of the status tip, oldest first.
    QStringList statusErrors() const
    {
        // Prepending turns round the order of getMessages(). With the oldest first, mid(n) gives
        // the errors added after the first n.
        QStringList texts;
        for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::ERROR)
                texts.prepend(message->getMessageLabel()->text());
        return texts;
    }

    // Declared before the window and therefore destroyed after it, so the defaults come back only
    // when no window is left to use the settings.
    viewtest::SettingsScope settings;
    std::unique_ptr<RecordingFrame> window;
    QString folder;
};

TEST_F(MainFrameLastOpened, RecordedProjectsAreListedNewestFirstInTheMenuAndOnTheWelcomePage)
{
    EXPECT_TRUE(lastOpenedMenu()->actions().isEmpty());
    // No files are created for these paths: recording and listing work on the text alone.
    const QStringList paths = {QStringLiteral("/work/a.ykp"), QStringLiteral("/work/b.ykp"),
                               QStringLiteral("/work/c.ykp")};
    for (const QString& path : paths)
        window->addToLastOpenedList(path);

    EXPECT_EQ(stored(), paths);
    EXPECT_EQ(menuTexts(), reversed(paths));
    for (QAction* action : lastOpenedMenu()->actions()) {
        EXPECT_EQ(action->text(), action->data().toString());
        // disconnect() returns true only if that connection existed, so this proves that the entry
        // is wired to the slot. It also removes the connection, so these entries no longer open
        // anything afterwards.
        EXPECT_TRUE(QObject::disconnect(action, SIGNAL(triggered()), window.get(), SLOT(lastOpenedProjectClicked())));
    }
    ASSERT_NE(window->getWelcomeWidget(), nullptr);
    // The welcome page gets the stored order, oldest first, and not the reversed order of the
    // menu.
    EXPECT_EQ(window->getWelcomeWidget()->getLastProjects(), paths);
}

TEST_F(MainFrameLastOpened, RecordingMovesAnEntryFoundWithEitherSeparatorAndKeepsTheNewestTen)
{
    // A full list, p1 as the oldest to p10 as the newest.
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten << QStringLiteral("/work/p%1.ykp").arg(i);
    struct Case
    {
        const char* name;
        QStringList before;
        QString recorded;
        QStringList after;
    };
    // Lists run oldest first, and the expected paths assume a system whose separator is the
    // forward slash. In the third case both copies of a.ykp go and one is appended: {a, b, a} plus
    // a gives {b, a}. In the last case mid(1) drops p1, so p2 to p10 and the new path make ten
    // again.
    const std::vector<Case> cases = {
        {"an older entry stored with backslashes is moved",
         {QStringLiteral("\\work\\a.ykp"), QStringLiteral("/work/b.ykp")},
         QStringLiteral("/work/a.ykp"),
         {QStringLiteral("/work/b.ykp"), QStringLiteral("/work/a.ykp")}},
        {"a path given with backslashes is stored with this system's separators",
         {QStringLiteral("/work/a.ykp")},
         QStringLiteral("\\work\\b.ykp"),
         {QStringLiteral("/work/a.ykp"), QStringLiteral("/work/b.ykp")}},
        {"the same path recorded again is moved, not doubled",
         {QStringLiteral("/work/a.ykp"), QStringLiteral("/work/b.ykp"), QStringLiteral("/work/a.ykp")},
         QStringLiteral("/work/a.ykp"),
         {QStringLiteral("/work/b.ykp"), QStringLiteral("/work/a.ykp")}},
        {"a letter in another case is another file",
         {QStringLiteral("/work/a.ykp")},
         QStringLiteral("/work/A.ykp"),
         {QStringLiteral("/work/a.ykp"), QStringLiteral("/work/A.ykp")}},
        {"an eleventh project drops the oldest", ten, QStringLiteral("/work/new.ykp"),
         ten.mid(1) << QStringLiteral("/work/new.ykp")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Seeding the settings does not touch the menu. It still shows the previous case until the
        // next call rebuilds it.
        settings.set(listKey, c.before);
        window->addToLastOpenedList(c.recorded);
        EXPECT_EQ(stored(), c.after);
        EXPECT_EQ(menuTexts(), reversed(c.after));
    }
}

TEST_F(MainFrameLastOpened, AStoredListThatIsTooLongOrNotTextKeepsOnlyTextEntriesAndTheWindowBuilds)
{
    QStringList huge;
    for (int i = 0; i < 10000; ++i)
        huge << QStringLiteral("/work/many/p%1.ykp").arg(i);
    struct Case
    {
        const char* name;
        // A QVariant and not a string list, so that a case can store a value of the wrong kind.
        QVariant value;
        QStringList shown; // newest first
        bool warned;
    };
    // Of p0 to p9999 the last ten remain, with p9999 on top. The byte array is left out although a
    // QVariant could convert it to text, so entries have to be judged by their stored type and not
    // by whether they convert. Blank texts are dropped like empty ones. A list that is merely
    // empty is normal and must not warn.
    const std::vector<Case> cases = {
        {"ten thousand entries", huge, reversed(huge.mid(huge.size() - 10)), true},
        {"a list with values of other kinds",
         QVariantList{QPoint(3, 4), QStringLiteral("/work/a.ykp"), QByteArray("\x01\x02"), QSize(2, 2),
                      QStringLiteral("/work/b.ykp")},
         {QStringLiteral("/work/b.ykp"), QStringLiteral("/work/a.ykp")},
         true},
        {"a point", QPoint(1, 2), {}, true},
        {"empty texts",
         QStringList{QString(), QStringLiteral("  "), QStringLiteral("/work/a.ykp")},
         {QStringLiteral("/work/a.ykp")},
         true},
        {"an empty list", QStringList(), {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.set(listKey, c.value);
        // Created after seeding and just before the update, so records of earlier cases are not
        // counted here.
        zoktest::LogRecords log;
        window->updateLastOpenedMenu();
        EXPECT_EQ(menuTexts(), c.shown);
        // c.shown is in menu order, so it is turned back to compare with the page, which takes the
        // oldest first.
        EXPECT_EQ(window->getWelcomeWidget()->getLastProjects(), reversed(c.shown));
        if (log.available()) {
            // Looks for a fragment of the Polish warning text, so rewording that message means
            // changing it here too. One record or several count the same.
            EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("ostatnio otwartych")) > 0, c.warned);
        }

        // Recording a project over a damaged store must leave a proper list behind: at most ten
        // entries with the new one at the end. After the stored point, for example, nothing usable
        // precedes it.
        window->addToLastOpenedList(QStringLiteral("/work/next.ykp"));
        const QStringList after = stored();
        EXPECT_LE(after.size(), 10);
        // last() must not be called on an empty list, so the test stops here in that case.
        ASSERT_FALSE(after.isEmpty());
        EXPECT_EQ(after.last(), QStringLiteral("/work/next.ykp"));
    }

    // A window built over such a store keeps its defaults and builds.
    settings.set(listKey, huge);
    // Released first, because an assignment alone would build the new window while the old one
    // still existed.
    window.reset();
    window = std::make_unique<RecordingFrame>();
    EXPECT_EQ(menuTexts().size(), 10);
    // Compares the path behind the entry and not its text, which may carry an access letter after
    // a start.
    EXPECT_EQ(menuTexts().first(), huge.last());
}

TEST_F(MainFrameLastOpened, TheLibraryQuestionShowsTheErrorDefaultsToNoAndNoReleasesTheWelcomePage)
{
    const QString question = QStringLiteral("An error occurred during loading composition from library. Do you still "
                                            "want to add this composition into project?");
    struct Case
    {
        QString error;
        QMessageBox::StandardButton answer;
        QString text;
        bool result;
    };
    // Covers both answers with and without an error text. An empty error adds nothing to the
    // question; otherwise a carriage return and the message follow it.
    const std::vector<Case> cases = {
        {QStringLiteral("E1"), QMessageBox::No, question + QStringLiteral("\rError message: E1"), false},
        {QString(), QMessageBox::Yes, question, true},
        {QStringLiteral("E2"), QMessageBox::Yes, question + QStringLiteral("\rError message: E2"), true},
        {QString(), QMessageBox::No, question, false},
    };
    // A child widget counts as visible only when its window is shown, so the wait below needs
    // this.
    window->show();
    WelcomeWidget* welcome = window->getWelcomeWidget();
    ASSERT_NE(welcome, nullptr);
    ZOK_TRY_VERIFY(welcome->isVisible(), 10000);
    QList<QToolButton*> controls = welcome->findChildren<QToolButton*>();
    ASSERT_FALSE(controls.isEmpty());
    // One tool button stands for the page's controls: its enabled state shows whether the page is
    // still busy.
    QToolButton* control = controls.first();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Set anew in each round, since a refusal in the round before has enabled the button and
        // would hide a missing change.
        control->setEnabled(false); // the page is busy while a load runs
        // Must exist before the call, which does not return until its message box has been
        // answered.
        zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(c.answer));
        EXPECT_EQ(window->canContinueLoadCompositionFromLib(c.error), c.result);
        ASSERT_EQ(boxes.seen.size(), 1);
        const zoktest::SeenMessageBox& box = boxes.seen.first();
        EXPECT_EQ(box.title, QStringLiteral("Loading composition from library"));
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton, QMessageBox::No);
        EXPECT_EQ(box.parent, window.get());
        // Only a refusal ends the page's busy state; an accepted load goes on.
        EXPECT_EQ(control->isEnabled(), !c.result);
    }
}

TEST_F(MainFrameLastOpened, OnlyCompositionFilesAreReadIntoTheGivenDesignerAtItsDropPoint)
{
    // Lives until the end of the test, which waits for the accepted reads, as they carry its
    // address.
    DropDesigner designer(viewtest::makeProject());
    designer.setLastRelease(QPoint(120, 45));
    struct Case
    {
        QString name;
        bool accepted;
    };
    // Only the last suffix counts, in either case: "a.ycf.bak" ends in bak, and "ycf" has no dot
    // and so no suffix at all.
    const std::vector<Case> cases = {
        {QStringLiteral("a.ycf.bak"), false},
        {QStringLiteral("Rail.YCF"), true},
        {QStringLiteral("ycf"), false},
        {QStringLiteral("box.ycf"), true},
    };
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = file(c.name);
        // The status tip keeps the messages of earlier cases, so only those beyond this count
        // belong to the current file.
        const QStringList errorsBefore = statusErrors();
        // A refused file never reaches the read slot: whoever waits for its compositions hears of a
        // failed read at once.
        QSignalSpy finished(window.get(), SIGNAL(signalFinishedOpenCompositions(bool)));
        window->projectOpenComposition(path, &designer);
        const QStringList newErrors = statusErrors().mid(errorsBefore.size());
        if (c.accepted) {
            expected << path;
            EXPECT_TRUE(newErrors.isEmpty());
            EXPECT_TRUE(finished.isEmpty());
        } else {
            EXPECT_EQ(newErrors, QStringList{QStringLiteral("Unknown composition file extension!")});
            // No events are processed between the call and this check, so the refusal must be
            // signalled during the call itself, with false as its argument.
            ASSERT_EQ(finished.size(), 1);
            EXPECT_FALSE(finished.first().first().toBool());
        }
    }
    // The file tasks run one after another, so a refused file that had been read would show up first.
    ZOK_TRY_VERIFY(window->compositionReads.size() >= expected.size(), 30000);
    QStringList read;
    for (const FinishedRead& r : window->compositionReads) {
        read << r.path;
        // Holds although the file contains no valid container, so the type does not depend on the
        // content being readable.
        EXPECT_EQ(r.type, int(ZOKFile::CompositionFile));
        EXPECT_EQ(r.designer, &designer);
        EXPECT_EQ(r.dropPoint, QPoint(120, 45));
    }
    // Comparing whole lists checks the order, Rail.YCF before box.ycf, and would also show a read
    // too many.
    EXPECT_EQ(read, expected);
    // A path given by the caller leaves the dialog's folder alone.
    EXPECT_EQ(Settings::getInstance()->getValue(compositionDirKey).toString(), QString());
}

TEST_F(MainFrameLastOpened, ThreeFilesChosenInTheDialogStartThreeReadsIntoOneDesignerAtOneDropPoint)
{
    DropDesigner designer(viewtest::makeProject());
    designer.setLastRelease(QPoint(7, 300));
    const QStringList names = {QStringLiteral("one.ycf"), QStringLiteral("two.YCF"), QStringLiteral("three.ycf")};
    QStringList paths;
    for (const QString& name : names)
        paths << file(name);
    settings.set(compositionDirKey, folder);

    QString dialogTitle;
    // Called for widgets of any kind that the answerer meets, hence the cast and the early return
    // for whatever is not a file dialog.
    zoktest::WidgetAnswerer dialogs([&](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog)
            return;
        dialogTitle = dialog->windowTitle();
        // The names typed below carry no folder, so they are looked up in this directory.
        dialog->setDirectory(folder);
        // This is the object name Qt gives the name field of its own file dialog. Several names
        // can be entered there at once, each in quotes with blanks between them.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name)
            name->setText(QStringLiteral("\"one.ycf\" \"two.YCF\" \"three.ycf\""));
        // QFileDialog declares accept() protected while QDialog has it public. The function is
        // virtual, so the file dialog's own version still runs and takes over the typed names.
        static_cast<QDialog*>(dialog)->accept();
    });
    // The empty path is what makes the window ask with a dialog.
    window->projectOpenComposition(QString(), &designer);
    EXPECT_EQ(dialogTitle, QStringLiteral("Open composition ..."));

    ZOK_TRY_VERIFY(window->compositionReads.size() >= 3, 30000);
    QStringList read;
    for (const FinishedRead& r : window->compositionReads) {
        read << r.path;
        EXPECT_EQ(r.designer, &designer);
        EXPECT_EQ(r.dropPoint, QPoint(7, 300));
    }
    // The order in which the dialog returns the chosen files is not part of this test, so both
    // lists are sorted before they are compared.
    read.sort();
    paths.sort();
    EXPECT_EQ(read, paths);
    // Cleaned on both sides, so a trailing or doubled separator makes no difference.
    EXPECT_EQ(QDir::cleanPath(Settings::getInstance()->getValue(compositionDirKey).toString()),
              QDir::cleanPath(folder));
}

TEST_F(MainFrameLastOpened, ACancelledDialogChangesNothing)
{
    DropDesigner designer(viewtest::makeProject());
    settings.set(compositionDirKey, folder);
    zoktest::WidgetAnswerer dialogs(zoktest::WidgetAnswerer::rejectDialog());
    window->projectOpenComposition(QString(), &designer);
    // Exactly one dialog was opened, and the refusal was not followed by a second one.
    EXPECT_EQ(dialogs.seen, QStringList{QStringLiteral("QFileDialog")});
    EXPECT_EQ(Settings::getInstance()->getValue(compositionDirKey).toString(), folder);
    EXPECT_TRUE(statusErrors().isEmpty());
}

TEST_F(MainFrameLastOpened, ACompositionGroupIsReadFromAProjectFileOnly)
{
    DropDesigner designer(viewtest::makeProject());
    designer.setLastRelease(QPoint(11, 12));
    // Stays in force to the end of the test, so its count covers the boxes of every call below.
    zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));

    // This file exists, so the refusal comes from its extension alone. It opens no message box, as
    // the count of one after the next call shows.
    window->projectOpenCompositionGroup(file(QStringLiteral("group.ycf")), &designer);
    EXPECT_EQ(statusErrors(), QStringList{QStringLiteral("Unknown composition group file extension!")});

    // The extension is right but no such file was created, so this call gets past the extension
    // check and fails on opening.
    window->projectOpenCompositionGroup(folder + QStringLiteral("/missing.ykp"), &designer);
    EXPECT_EQ(statusErrors().mid(1), QStringList{QStringLiteral("Can not open composition group file!")});
    EXPECT_EQ(boxes.seen.size(), 1); // the open check's own warning

    // The upper-case extension must be accepted as well.
    const QString path = file(QStringLiteral("Group.YKP"));
    window->projectOpenCompositionGroup(path, &designer);
    ZOK_TRY_VERIFY(!window->groupReads.isEmpty(), 30000);
    // Exactly one read, so neither of the refused calls started one.
    ASSERT_EQ(window->groupReads.size(), 1);
    EXPECT_EQ(window->groupReads.first().path, path);
    EXPECT_EQ(window->groupReads.first().type, int(ZOKFile::ProjectFile));
    EXPECT_EQ(window->groupReads.first().designer, &designer);
    EXPECT_EQ(window->groupReads.first().dropPoint, QPoint(11, 12));
    // Still the two errors from the refused calls: the accepted file added none.
    EXPECT_EQ(statusErrors().size(), 2);
}

TEST_F(MainFrameLastOpened, OnlyAnAncestorFromALibraryMakesAnItemLibraryContent)
{
    // The item type also serves as the data role under which the shared pointer is kept in column
    // 0. The lookup depends on both matching. The new item belongs to its parent.
    auto compositionItem = [](QTreeWidgetItem* parent, bool fromLibrary) {
        auto composition = std::make_shared<Composition>();
        composition->setFromPrivateLib(fromLibrary);
        auto* item = new QTreeWidgetItem(parent, ProjectTreeItem::COMPOSITION);
        item->setData(0, ProjectTreeItem::COMPOSITION, QVariant::fromValue(composition));
        return item;
    };
    auto groupItem = [](QTreeWidgetItem* parent, bool fromPrivateLibrary) {
        auto group = std::make_shared<CompositionGroup>();
        group->setFromPrivateLib(fromPrivateLibrary);
        auto* item = new QTreeWidgetItem(parent, ProjectTreeItem::COMPOSITION_GROUP);
        item->setData(0, ProjectTreeItem::COMPOSITION_GROUP, QVariant::fromValue(group));
        return item;
    };

    struct Case
    {
        const char* name;
        // The returned item hangs below root, which deletes its whole subtree when it goes out of
        // scope at the end of the round.
        std::function<QTreeWidgetItem*(QTreeWidgetItem* root)> build; // returns the item asked about
        bool expected;
    };
    // The item's own origin never counts: in the first and fourth cases it comes from a library
    // itself, yet the answer is false. The search does not stop at the direct parent either: in
    // the third case that parent is not from a library, but the group above it is, which gives
    // true.
    const std::vector<Case> cases = {
        {"the item's own composition is from a library",
         [&](QTreeWidgetItem* root) { return compositionItem(compositionItem(root, false), true); }, false},
        {"its parent composition is",
         [&](QTreeWidgetItem* root) {
             return new QTreeWidgetItem(compositionItem(root, true), ProjectTreeItem::MODEL);
         },
         true},
        {"a group further up is from the private library",
         [&](QTreeWidgetItem* root) { return compositionItem(compositionItem(groupItem(root, true), false), false); },
         true},
        {"no ancestor is",
         [&](QTreeWidgetItem* root) { return compositionItem(compositionItem(groupItem(root, false), false), true); },
         false},
        {"an ancestor of another kind carries no answer",
         [&](QTreeWidgetItem* root) {
             // Holds text where a composition or group would be, so the search has to pass over it
             // and find nothing further up.
             auto* other = new QTreeWidgetItem(root, ProjectTreeItem::MODEL);
             other->setData(0, ProjectTreeItem::MODEL, QStringLiteral("not a composition"));
             return new QTreeWidgetItem(other, ProjectTreeItem::COMPOSITION);
         },
         false},
        {"a composition item holding nothing",
         [&](QTreeWidgetItem* root) {
             // The parent has the type of a composition but no data, so reading it gives a null
             // pointer that must not be followed.
             return new QTreeWidgetItem(new QTreeWidgetItem(root, ProjectTreeItem::COMPOSITION), 0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem root(ProjectTreeItem::PROJECT);
        EXPECT_EQ(window->parentFromAnyLibraryItem(c.build(&root)), c.expected);
    }
    // An item without a parent has no ancestors to ask, and a null item is answered with false
    // too.
    QTreeWidgetItem alone(ProjectTreeItem::COMPOSITION);
    EXPECT_FALSE(window->parentFromAnyLibraryItem(&alone));
    EXPECT_FALSE(window->parentFromAnyLibraryItem(nullptr));
}

TEST_F(MainFrameLastOpened, AFailedReadIsExplainedInAnInformationBox)
{
    auto failed = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
    // Read synchronously, so the error text is already there on the next line without waiting for
    // a file task.
    failed->read(file(QStringLiteral("broken.ycf")), nullptr, nullptr, BaseFile::OPTION_SYNCHRONOUS);
    // Needed for the check of the box text below: every string ends with an empty string, so
    // without an error text that check would prove nothing.
    ASSERT_FALSE(failed->getErrorString().isEmpty());

    zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    window->showFileOpenInformation(QStringLiteral("Open composition ..."), failed);
    ASSERT_EQ(boxes.seen.size(), 1);
    const zoktest::SeenMessageBox& box = boxes.seen.first();
    EXPECT_EQ(box.title, QStringLiteral("Open composition ..."));
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_TRUE(box.text.endsWith(failed->getErrorString()));
    // The exception is optional. When there is one, its message opens the text, followed by a
    // carriage return, while the error string stays at the end.
    if (failed->getException()) {
        EXPECT_TRUE(box.text.startsWith(failed->getException()->getMessage() + QStringLiteral("\r")));
    }
}

} // namespace

#include "mainframe_lastopened_test.moc"
