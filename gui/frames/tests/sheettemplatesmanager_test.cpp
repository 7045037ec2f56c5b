// The sheet template manager page: its two trees, the buttons that follow the user tree's selection,
// and import, export, removal and renaming of user templates with their questions and messages.
#include "gui/frames/sheettemplatesmanager.h"

#include "gui/toolbox/tests/sheettemplatefiles.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using templatefiles::TemplateFolders;
using templatefiles::writeBytes;

namespace {

// Removal and export both log this at DEBUG level when no user template is selected, which lets a
// test see that the request reached its handler although nothing else happened.
const QString noSelection = QStringLiteral("Brak zaznaczonego szablonu!");

// Rows come in the order shown, so comparing this list checks the sorting as well as the names.
QStringList texts(const QTreeWidget* tree)
{
    QStringList result;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result << tree->topLevelItem(i)->text(0);
    return result;
}

// A file that is missing or cannot be opened gives the same empty array as an empty file, so the
// tests compare with bytes that are not empty.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SheetTemplatesManagerTest : public ::testing::Test
{
protected:
    // The answerers work on Qt widgets, and a native file dialog is not one. The attribute belongs
    // to the application and stays set after the test.
    SheetTemplatesManagerTest() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    /// The message instance the page reports to. The spies below are members, built before the
    /// constructor's body runs, so the instance is made here: in a process of its own no earlier
    /// test has made it, and a spy on a null object hears nothing.
    static UserInfo* messages()
    {
        UserInfo::initInstance(nullptr);
        return UserInfo::getInstance();
    }

    /// A template file with the given bytes in the folder.
    static QString put(const QString& folder, const QString& fileName, const QByteArray& bytes)
    {
        const QString path = QDir(folder).filePath(fileName);
        writeBytes(path, bytes);
        // The absolute form is what the items store under Qt::UserRole, so callers can compare the
        // result with item data directly.
        return QFileInfo(path).absoluteFilePath();
    }
    QString user(const QString& fileName, const QByteArray& bytes = "user")
    {
        return put(folders.userFolder(), fileName, bytes);
    }
    QString system(const QString& fileName) { return put(folders.systemFolder(), fileName, "system"); }

    // Finds the button by its object name; a renamed button gives null here, and the callers use
    // the result without a check.
    QToolButton* button(SheetTemplatesManager& page, const char* name)
    {
        return page.findChild<QToolButton*>(QString::fromLatin1(name));
    }

    // Matches the whole text of column 0 and returns null when no row has it, for instance when a
    // refused name was not put back.
    QTreeWidgetItem* userItem(SheetTemplatesManager& page, const QString& text)
    {
        const auto found = page.getUserTree()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }

    TemplateFolders folders;
    // Stands for any place apart from the two template folders: the source of imports and the
    // target of exports.
    QTemporaryDir outside;
    zoktest::LogRecords log;
    // A spy records from its construction on, so each test starts with empty lists. Every entry is
    // the argument list of one signal: at(0) is the message, and for warnings at(1) is the file's
    // path.
    QSignalSpy infos{messages(), &UserInfo::sigShowMessageInfo};
    QSignalSpy warnings{messages(), &UserInfo::sigShowMessageWarn};
};

} // namespace

TEST_F(SheetTemplatesManagerTest, TreesListBothFoldersSortedWithOnlyUserTemplatesEditable)
{
    // Written in reverse order, so that the order of creation cannot pass for sorting.
    system(QStringLiteral("zeta.ytm"));
    system(QStringLiteral("alpha.ytm"));
    // Only the last suffix is dropped for display: b.v2.ytm is listed as b.v2. The notes.txt below
    // must not be listed at all.
    const QString b = user(QStringLiteral("b.v2.ytm"));
    user(QStringLiteral("A.ytm"));
    user(QStringLiteral("notes.txt"));

    SheetTemplatesManager page;
    EXPECT_EQ(page.objectName(), QStringLiteral("SheetTemplatesManager"));
    EXPECT_EQ(page.getSystemTree()->headerItem()->text(0), QStringLiteral("System templates"));
    EXPECT_EQ(page.getUserTree()->headerItem()->text(0), QStringLiteral("User templates"));
    EXPECT_EQ(texts(page.getSystemTree()), (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta")}))
        << "sorted by name, ascending";
    EXPECT_EQ(texts(page.getUserTree()), (QStringList{QStringLiteral("A"), QStringLiteral("b.v2")}));
    EXPECT_EQ(page.getUserTree()->topLevelItem(1)->data(0, Qt::UserRole).toString(), b);
    EXPECT_TRUE(page.getUserTree()->topLevelItem(0)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(page.getSystemTree()->topLevelItem(0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(page.getUserTree()->header()->sortIndicatorOrder(), Qt::AscendingOrder);

    // One file comes and one goes, so refresh has to add a row as well as drop one. The digit puts
    // "0 first" ahead of "A".
    user(QStringLiteral("0 first.ytm"));
    QFile::remove(b);
    page.refresh();
    EXPECT_EQ(texts(page.getUserTree()), (QStringList{QStringLiteral("0 first"), QStringLiteral("A")}))
        << "refresh reads the folder anew";
    EXPECT_FALSE(button(page, "toolButtonExport")->isEnabled());
}

TEST_F(SheetTemplatesManagerTest, WithoutAUserSelectionExportAndRemoveOnlyLog)
{
    system(QStringLiteral("frame.ytm"));
    SheetTemplatesManager page;
    EXPECT_TRUE(button(page, "toolButtonImport")->isEnabled());
    EXPECT_FALSE(button(page, "toolButtonExport")->isEnabled());
    EXPECT_FALSE(button(page, "toolButtonRemove")->isEnabled());

    // No question is expected. Should one appear, it is recorded in seen and answered, so the test
    // fails at the check below and does not hang in a modal box.
    zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    // Only a release is sent, and that is the event on which the page starts a removal.
    QTest::keyRelease(&page, Qt::Key_Delete);
    EXPECT_EQ(log.count(EMessage::DEBUG, noSelection), 1);
    // A disabled button ignores clicks, so it is enabled by hand to reach the handler's own check
    // for a selection.
    button(page, "toolButtonExport")->setEnabled(true);
    QTest::mouseClick(button(page, "toolButtonExport"), Qt::LeftButton);
    // The count is cumulative: one record from the Delete key and one from the export click.
    EXPECT_EQ(log.count(EMessage::DEBUG, noSelection), 2);
    EXPECT_TRUE(boxes.seen.isEmpty());
    EXPECT_EQ(page.getSystemTree()->topLevelItemCount(), 1);
}

TEST_F(SheetTemplatesManagerTest, SelectionStaysInOneTreeAndDrivesExportAndRemove)
{
    system(QStringLiteral("frame.ytm"));
    user(QStringLiteral("mine.ytm"));
    SheetTemplatesManager page;
    page.show();
    QTreeWidget* systemTree = page.getSystemTree();
    QTreeWidget* userTree = page.getUserTree();
    const auto click = [](QTreeWidget* tree) {
        // Brings the layout up to date before the row's rectangle is read, as the click is aimed
        // at its centre.
        tree->doItemsLayout();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree->visualItemRect(tree->topLevelItem(0)).center());
    };

    // The clicks go user, system, user, so that each tree is seen to clear the other's selection,
    // and the buttons are seen to go on, off and on again.
    click(userTree);
    ASSERT_EQ(userTree->selectedItems().size(), 1);
    EXPECT_TRUE(button(page, "toolButtonExport")->isEnabled());
    EXPECT_TRUE(button(page, "toolButtonRemove")->isEnabled());

    click(systemTree);
    EXPECT_EQ(systemTree->selectedItems().size(), 1);
    EXPECT_TRUE(userTree->selectedItems().isEmpty());
    EXPECT_FALSE(button(page, "toolButtonExport")->isEnabled()) << "a system template cannot be exported here";
    EXPECT_FALSE(button(page, "toolButtonRemove")->isEnabled());

    click(userTree);
    EXPECT_TRUE(systemTree->selectedItems().isEmpty());
    EXPECT_TRUE(button(page, "toolButtonRemove")->isEnabled());
}

TEST_F(SheetTemplatesManagerTest, ImportOverAnExistingNameAsksFirstAndKeepsOneItem)
{
    // The three contents differ, so the bytes found in the user folder show which file ended up
    // there.
    const QString existing = user(QStringLiteral("Frame.ytm"), "old");
    const QString source = put(outside.path(), QStringLiteral("Frame.ytm"), "new");
    const QString fresh = put(outside.path(), QStringLiteral("Bright.ytm"), "fresh");
    SheetTemplatesManager page;

    // No has to come first: it must leave "old" in place, which the Yes round then overwrites. The
    // other way round, the No round would find "new" and fail.
    for (QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        zoktest::FileDialogAnswerer files(source);
        zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(answer));
        // Cleared in each round so that the size counts that round only; the single message
        // checked after the loop is the one from Yes.
        infos.clear();
        QTest::mouseClick(button(page, "toolButtonImport"), Qt::LeftButton);
        ASSERT_EQ(files.seen, 1);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first().title, QStringLiteral("Importing template sheet file..."));
        EXPECT_EQ(
            boxes.seen.first().text,
            QStringLiteral("Template name Frame already exists. Are you sure you want to overwrite its contest?"));
        EXPECT_EQ(boxes.seen.first().defaultButton, QMessageBox::No);
        EXPECT_EQ(contents(existing), answer == QMessageBox::Yes ? QByteArray("new") : QByteArray("old"));
        // Overwriting keeps the existing item; a second row with the same name would show up here.
        EXPECT_EQ(texts(page.getUserTree()), QStringList{QStringLiteral("Frame")});
        EXPECT_EQ(infos.size(), answer == QMessageBox::Yes ? 1 : 0);
    }
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Sheet template Frame was imported successfully"));
    EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("Zaimportowano szablon: ") + existing), 1);

    {
        zoktest::FileDialogAnswerer files(fresh);
        // Answering No makes an unwanted question visible twice: it is recorded in seen, and
        // Bright would not be imported.
        zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        QTest::mouseClick(button(page, "toolButtonImport"), Qt::LeftButton);
        EXPECT_TRUE(boxes.seen.isEmpty()) << "a new name is not asked about";
    }
    EXPECT_EQ(texts(page.getUserTree()), (QStringList{QStringLiteral("Bright"), QStringLiteral("Frame")}))
        << "an imported template takes its place in the sorted tree";
    QTreeWidgetItem* added = userItem(page, QStringLiteral("Bright"));
    // The new item points at the copy in the user folder, not at the source file that was chosen.
    EXPECT_EQ(added->data(0, Qt::UserRole).toString(), QFileInfo(folders.userPath("Bright.ytm")).absoluteFilePath());
    EXPECT_TRUE(added->flags() & Qt::ItemIsEditable);

    {
        // An empty path is what a cancelled file dialog returns. The braces matter: with
        // parentheses, files(QString()) would declare a function and no answerer would exist.
        zoktest::FileDialogAnswerer files{QString()};
        QTest::mouseClick(button(page, "toolButtonImport"), Qt::LeftButton);
        EXPECT_EQ(files.seen, 1);
    }
    EXPECT_EQ(page.getUserTree()->topLevelItemCount(), 2) << "a cancelled file dialog changes nothing";
}

TEST_F(SheetTemplatesManagerTest, AFailedImportWarnsWithTheChosenPathAndKeepsTheTree)
{
    user(QStringLiteral("Kept.ytm"));
    const QString source = put(outside.path(), QStringLiteral("New.ytm"), "new");
    // The page has to read the folder before it is destroyed below, or the tree would have no Kept
    // row to preserve.
    SheetTemplatesManager page;
    // The user folder turns into a file: nothing can be copied into it.
    ASSERT_TRUE(QDir(folders.userFolder()).removeRecursively());
    writeBytes(folders.userFolder(), "not a folder");

    zoktest::FileDialogAnswerer files(source);
    QTest::mouseClick(button(page, "toolButtonImport"), Qt::LeftButton);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings.first().at(0).toString(), QStringLiteral("Can not import sheet template file!"));
    EXPECT_EQ(warnings.first().at(1).toString(), source);
    // The row stays although its file went with the folder: a failed import does not read the
    // folder again.
    EXPECT_EQ(texts(page.getUserTree()), QStringList{QStringLiteral("Kept")});
    EXPECT_TRUE(infos.isEmpty());
}

TEST_F(SheetTemplatesManagerTest, AFileThatIsNoTemplateIsRefusedAndNothingIsCopied)
{
    user(QStringLiteral("Kept.ytm"));
    SheetTemplatesManager page;
    // A foreign suffix, no suffix at all, and .ytm in the middle of the name: only the last suffix
    // decides, so Frame.ytm.dxf is refused too.
    for (const char* name : {"Plan.dxf", "Plan", "Frame.ytm.dxf"}) {
        SCOPED_TRACE(name);
        // The spy would otherwise add up over the three names, and the size of 1 would hold for
        // the first only.
        warnings.clear();
        const QString source = put(outside.path(), QString::fromLatin1(name), "0\nSECTION\n2\nHEADER\n");
        zoktest::FileDialogAnswerer files(source);
        // Yes is the answer that would let an import go ahead, so a file that got as far as a
        // question would leave traces for the checks below.
        zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
        QTest::mouseClick(button(page, "toolButtonImport"), Qt::LeftButton);
        ASSERT_EQ(files.seen, 1);
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings.first().at(0).toString(),
                  QStringLiteral("Only sheet template files (*.ytm) can be imported as sheet templates!"));
        EXPECT_EQ(warnings.first().at(1).toString(), source);
        EXPECT_TRUE(infos.isEmpty()) << "nothing is reported as imported";
        EXPECT_FALSE(QFileInfo::exists(QDir(folders.userFolder()).filePath(QString::fromLatin1(name))));
        EXPECT_EQ(texts(page.getUserTree()), QStringList{QStringLiteral("Kept")});
    }
}

TEST_F(SheetTemplatesManagerTest, ExportCopiesTheSelectedUserTemplate)
{
    user(QStringLiteral("Frame.ytm"), "frame bytes");
    const QString target = QDir(outside.path()).filePath(QStringLiteral("copy.ytm"));
    SheetTemplatesManager page;
    // Making the item current also selects it, which enables the export button; without that the
    // click would do nothing.
    page.getUserTree()->setCurrentItem(page.getUserTree()->topLevelItem(0));

    // The click returns only after the file dialog has been answered, so the answerer must be in
    // place before it.
    zoktest::FileDialogAnswerer files(target);
    QTest::mouseClick(button(page, "toolButtonExport"), Qt::LeftButton);
    EXPECT_EQ(files.seen, 1);
    EXPECT_EQ(contents(target), QByteArray("frame bytes"));
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Sheet template Frame was exported successfully"));
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromUtf8("Eksport zakończony sukcesem")), 1);
}

TEST_F(SheetTemplatesManagerTest, RemoveAsksAndTakesTheItemAlsoWhenTheFileVanished)
{
    const QString kept = user(QStringLiteral("Kept.ytm"));
    const QString gone = user(QStringLiteral("Gone.ytm"));
    SheetTemplatesManager page;
    QTreeWidget* tree = page.getUserTree();

    // First round: No must leave both the file and the row.
    tree->setCurrentItem(userItem(page, QStringLiteral("Kept")));
    {
        zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
        QTest::mouseClick(button(page, "toolButtonRemove"), Qt::LeftButton);
        ASSERT_EQ(boxes.seen.size(), 1);
        EXPECT_EQ(boxes.seen.first().title, QStringLiteral("User sheet template removing..."));
        EXPECT_EQ(boxes.seen.first().text, QStringLiteral("Are you sure you want to remove sheet template: Kept?"));
        EXPECT_EQ(boxes.seen.first().defaultButton, QMessageBox::No);
    }
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(tree->topLevelItemCount(), 2);

    // The file goes behind the page's back. Its row is still there, so it can be selected and
    // removed like any other.
    ASSERT_TRUE(QFile::remove(gone));
    tree->setCurrentItem(userItem(page, QStringLiteral("Gone")));
    {
        zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
        // The Delete key leads to the same question as the button, asked once.
        QTest::keyRelease(&page, Qt::Key_Delete);
        EXPECT_EQ(boxes.seen.size(), 1);
    }
    EXPECT_EQ(texts(tree), QStringList{QStringLiteral("Kept")});
    // Only the confirmed removal reports, so the round answered with No has added nothing here.
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("User template Gone was removed"));
    // The log names the full path even though the file was no longer on disk, and the missing file
    // raises no warning.
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromUtf8("Usunięto szablon użytkownika: ") + gone), 1);
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(SheetTemplatesManagerTest, RefusedNamesBringTheOldTextBackAndTouchNoFile)
{
    const QString frame = user(QStringLiteral("Frame.ytm"), "frame");
    user(QStringLiteral("Other.ytm"), "other");
    SheetTemplatesManager page;
    const QDir folder(folders.userFolder());
    // A sorted snapshot of the folder; comparing it after each refusal catches a file that was
    // renamed, added or lost.
    const QStringList before = folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);

    // A name already taken, names with either kind of slash, the parent folder, an empty name and
    // control characters. "../Frame" would otherwise move the file out of the user folder.
    const QString refused[] = {QStringLiteral("Other"),    QStringLiteral("a/b"), QStringLiteral("..\\b"),
                               QStringLiteral(".."),       QStringLiteral(""),    QStringLiteral("x\ty"),
                               QStringLiteral("../Frame"), QStringLiteral("\x01")};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        // Looked up by its old text in each round, so a name that was not restored stops the test
        // at the ASSERT below.
        QTreeWidgetItem* item = userItem(page, QStringLiteral("Frame"));
        ASSERT_NE(item, nullptr);
        // Setting the text is the rename itself: the page reacts to the item's change within this
        // call, so the next line already sees the old name back.
        item->setText(0, name);
        EXPECT_EQ(item->text(0), QStringLiteral("Frame"));
        EXPECT_EQ(item->data(0, Qt::UserRole).toString(), frame);
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name), before);
        EXPECT_EQ(contents(frame), QByteArray("frame"));
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(outside.path()).filePath(QStringLiteral("Frame.ytm"))));
    EXPECT_TRUE(infos.isEmpty());

    QTreeWidgetItem* item = userItem(page, QStringLiteral("Frame"));
    // The counterpart: an allowed name, with a space in it, moves the file and updates the stored
    // path. The one message expected below also shows that the refusals reported none.
    item->setText(0, QStringLiteral("Title block"));
    const QString renamed = QFileInfo(folder.filePath(QStringLiteral("Title block.ytm"))).absoluteFilePath();
    EXPECT_EQ(item->data(0, Qt::UserRole).toString(), renamed);
    EXPECT_EQ(contents(renamed), QByteArray("frame"));
    EXPECT_FALSE(QFileInfo::exists(frame));
    ASSERT_EQ(infos.size(), 1);
    EXPECT_EQ(infos.first().at(0).toString(), QStringLiteral("Successful rename user sheet template"));
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromUtf8("Nazwa została zmieniona")), 1);

    // With the file gone the rename cannot succeed, so the text has to return to the last name
    // that did, Title block and not Frame.
    ASSERT_TRUE(QFile::remove(renamed));
    item->setText(0, QStringLiteral("Vanished"));
    EXPECT_EQ(item->text(0), QStringLiteral("Title block")) << "a file gone from disk keeps its old name";
}

TEST_F(SheetTemplatesManagerTest, DeleteTypedWhileRenamingEditsTheNameOnly)
{
    const QString frame = user(QStringLiteral("Frame.ytm"));
    SheetTemplatesManager page;
    page.show();
    // A line edit gets keyboard focus only in an active window, and the wait for hasFocus below
    // depends on it.
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTreeWidget* tree = page.getUserTree();
    tree->setCurrentItem(tree->topLevelItem(0));
    tree->editItem(tree->topLevelItem(0));
    QLineEdit* editor = nullptr;
    // The view creates the editor as a child of its viewport. The lambda stores it by reference,
    // so the pointer found here is the one that receives the key below.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        editor = tree->viewport()->findChild<QLineEdit*>();
        return editor && editor->hasFocus();
    }));

    // Yes would carry out a removal, so a question that slipped through would also cost the file
    // and the row checked below.
    zoktest::ModalAnswerer boxes(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));
    // keyClick sends a press and a release. The release is the event that starts a removal when it
    // reaches the page, so it must not have that effect from inside the editor.
    QTest::keyClick(editor, Qt::Key_Delete);
    EXPECT_TRUE(boxes.seen.isEmpty()) << "no removal question while the name is edited";
    EXPECT_TRUE(QFileInfo::exists(frame));
    EXPECT_EQ(tree->topLevelItemCount(), 1);
}
