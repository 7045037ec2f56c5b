// The private library panel on a real folder of containers written by our writer: reading the folder
// into the tree (order, thumbnails, damaged headers), names typed into the tree, drops, and the
// synchronisation of the folder on OK (moves, renames, removals, Cancel), which never reaches outside
// the library folder and never deletes what the tree did not remove; saving a composition and a
// composition group into the library.
#include "panetestsupport.h"
#include "privatelibrarysupport.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/toolbox/library/privatelibraryedit.h"
#include "gui/toolbox/library/privlibtreewidget.h"
#include "system/logger/emessage.h"
#include "system/task.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using privlibtest::PrivateFolder;
using privlibtest::readBytes;
using privlibtest::snapshot;

namespace {

// These three overloads let the finders below accept a panel held by reference, raw pointer or
// unique_ptr. The result is borrowed in all three cases, so the caller's owner must outlive its
// use.
QWidget* widgetOf(QWidget& panel)
{
    return &panel;
}
QWidget* widgetOf(QWidget* panel)
{
    return panel;
}
QWidget* widgetOf(const std::unique_ptr<PrivateLibraryEdit>& panel)
{
    return panel.get();
}

// The panel's children are private to it, so the finders go by Qt object name. A widget renamed in
// the panel makes findChild return null, and the tests dereference the result without a check. The
// template keyword before findChild is required because the type of widgetOf(panel) depends on P.
template <typename P> QLabel* label(P&& panel)
{
    return widgetOf(panel)->template findChild<QLabel*>(QStringLiteral("labelTitle"));
}
template <typename P> QLineEdit* nameField(P&& panel)
{
    return widgetOf(panel)->template findChild<QLineEdit*>(QStringLiteral("lineEditCompositionName"));
}
template <typename P> QToolButton* button(P&& panel, const char* name)
{
    return widgetOf(panel)->template findChild<QToolButton*>(QString::fromLatin1(name));
}

/// The texts of a level, in order.
QStringList texts(QTreeWidgetItem* level)
{
    QStringList result;
    for (int i = 0; i < level->childCount(); ++i)
        result << level->child(i)->text(0);
    return result;
}

/// The entry reached by the texts separated by "/".
QTreeWidgetItem* entry(PrivateLibraryEdit& panel, const QString& path)
{
    // The invisible root makes top-level entries look like children of a common level, so
    // "Szafy/w" is resolved by the same loop twice: first "Szafy" under the root, then "w" under
    // "Szafy".
    QTreeWidgetItem* level = panel.getTree()->invisibleRootItem();
    for (const QString& part : path.split(QLatin1Char('/'))) {
        QTreeWidgetItem* found = nullptr;
        // The search stops at the first match in tree order, so of two siblings with equal text
        // only the upper one can be reached by path.
        for (int i = 0; i < level->childCount() && !found; ++i)
            if (level->child(i)->text(0) == part)
                found = level->child(i);
        // A missing part gives null rather than a failure, which lets tests use the result itself
        // as an existence check.
        if (!found)
            return nullptr;
        level = found;
    }
    return level;
}

void moveInto(QTreeWidgetItem* item, QTreeWidgetItem* folder)
{
    // A top-level item has a null parent(), so the invisible root stands in for it. The item has
    // to be detached first, because addChild ignores an item that still belongs to a tree. The
    // folder must not lie inside the item; the seeded walk checks this before calling.
    QTreeWidgetItem* parent = item->parent() ? item->parent() : item->treeWidget()->invisibleRootItem();
    parent->removeChild(item);
    folder->addChild(item);
}

void removeEntry(PrivateLibraryEdit& panel, QTreeWidgetItem* item)
{
    // The remove button works on the selection, so anything selected earlier is cleared to keep it
    // from being removed along with the item.
    panel.getTree()->clearSelection();
    item->setSelected(true);
    button(panel, "toolButtonRemove")->click();
}

/// Text set as if typed, through the tree's own change handling.
void rename(QTreeWidgetItem* item, const QString& text)
{
    item->setText(0, text);
}

/// Text set behind the tree's back, so that only the synchronisation's own guards stand.
void renameRaw(QTreeWidgetItem* item, const QString& text)
{
    // With the tree's signals blocked, itemChanged is not emitted and the name clean-up that
    // rename() sets off does not run. The unsafe text therefore stays in the item until OK is
    // handled.
    const QSignalBlocker blocker(item->treeWidget());
    item->setText(0, text);
}

void ok(PrivateLibraryEdit& panel)
{
    panel.slotClose(false);
}

QColor centreColour(const QIcon& icon)
{
    // The centre is sampled because it lies far from borders and scaling edges. The size is read
    // back from the image instead of assuming 40, so the position also holds when the pixmap comes
    // out in another size.
    const QImage image = icon.pixmap(40, 40).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

class PrivateLibraryPanel : public ::testing::Test
{
protected:
    // The waiting list is static and shared by all panels of the process, so paths left by a test
    // that saves would otherwise show up in the next one.
    void TearDown() override { PrivateLibraryEdit::waitingToSave.clear(); }

    // Built before the test body runs, because the panels are given no path and read the library
    // folder in their constructor. Panels local to a test are destroyed before this member.
    PrivateFolder folder;
    panetest::LogRecords log;
};

// ---- reading the folder

TEST_F(PrivateLibraryPanel, MissingFolderIsCreatedAndShowsNothing)
{
    // Asserted first, so that the folder found after construction can only have been made by the
    // panel.
    ASSERT_FALSE(QFileInfo::exists(folder.path()));
    PrivateLibraryEdit panel;
    EXPECT_TRUE(QFileInfo(folder.path()).isDir());
    EXPECT_EQ(panel.getTree()->topLevelItemCount(), 0);
    EXPECT_EQ(label(panel)->text(), QStringLiteral("Edit private library contents"));
    EXPECT_EQ(panel.getTree()->headerItem()->text(0), QStringLiteral("Contens"));
    EXPECT_TRUE(nameField(panel)->isHidden());
}

TEST_F(PrivateLibraryPanel, FoldersComeFirstEachSortedWithThumbnailsAndNoForeignEntries)
{
    const QUuid identity = QUuid::createUuid();
    folder.makeFolder(QStringLiteral("Szafy"));
    folder.makeFolder(QStringLiteral("Rozdzielnice"));
    // The compositions, like the folders above, are created in reverse of the expected order, so a
    // tree that merely kept creation order would fail.
    folder.addComposition(QStringLiteral("b"), QColor(0, 0, 255));
    folder.addComposition(QStringLiteral("a"), QColor(0, 255, 0));
    const QString group = folder.addGroupFile(QStringLiteral("Grupa"), identity, QColor(255, 0, 0));
    folder.addComposition(QStringLiteral("Szafy/w"));
    // Three things the tree must skip: an unrelated extension, the composition extension in upper
    // case, and a link that leads out of the library.
    folder.addForeign(QStringLiteral("notes.txt"));
    folder.addForeign(QStringLiteral("Stara.YCF"));
    QFile::link(folder.outside(), folder.absolute(QStringLiteral("link")));

    PrivateLibraryEdit panel;
    QTreeWidgetItem* root = panel.getTree()->invisibleRootItem();
    EXPECT_EQ(texts(root), (QStringList{"Rozdzielnice", "Szafy", "Grupa", "a", "b"}));
    EXPECT_EQ(texts(entry(panel, QStringLiteral("Szafy"))), QStringList{"w"});

    QTreeWidgetItem* groupItem = entry(panel, QStringLiteral("Grupa"));
    EXPECT_EQ(groupItem->type(), int(PrivLibTreeWidget::CompositionGroupItem));
    // The item keeps its origin in three roles: the absolute path, the file name with the
    // identifier and extension, and the identifier alone. The visible text is only "Grupa", so the
    // link to the file on disk has to come from these roles.
    EXPECT_EQ(groupItem->data(0, Qt::UserRole).toString(), group);
    EXPECT_EQ(groupItem->data(0, Qt::UserRole + 1).toString(), QFileInfo(group).fileName());
    EXPECT_EQ(groupItem->data(0, Qt::UserRole + 2).toString(), identity.toString());
    EXPECT_TRUE(groupItem->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(centreColour(groupItem->icon(0)), QColor(255, 0, 0));

    QTreeWidgetItem* a = entry(panel, QStringLiteral("a"));
    EXPECT_EQ(a->type(), int(PrivLibTreeWidget::CompositionItem));
    EXPECT_EQ(centreColour(a->icon(0)), QColor(0, 255, 0));
    EXPECT_EQ(a->icon(0).pixmap(40, 40).size(), QSize(40, 40));
    EXPECT_EQ(entry(panel, QStringLiteral("Szafy"))->type(), int(PrivLibTreeWidget::FolderItem));
    EXPECT_TRUE(entry(panel, QStringLiteral("Szafy"))->icon(0).isNull());
}

TEST_F(PrivateLibraryPanel, DamagedHeadersGiveEntriesWithoutIcons)
{
    struct Case
    {
        const char* name;
        int position;
        int count;
    };
    // Truncated files, and mutations of the magic, the version and type fields, the header record
    // and the size field.
    folder.addTruncated(QStringLiteral("cut.ycf"));
    // Both truncated files show the text "cut", since the extension is not part of the text. The
    // check below therefore tells entries apart by the file name role.
    folder.addTruncated(QStringLiteral("cut.ykp"));
    const Case cases[] = {{"magic", 0, 4}, {"version", 5, 12}, {"record", 29, 40}, {"size", 17, 8}};
    QStringList expected{"cut", "cut"};
    for (const Case& c : cases) {
        folder.addMutated(QStringLiteral("m_%1.ycf").arg(c.name), c.position, c.count);
        folder.addMutated(QStringLiteral("p_%1.ykp").arg(c.name), c.position, c.count);
    }
    PrivateLibraryEdit panel;
    QTreeWidgetItem* root = panel.getTree()->invisibleRootItem();
    // Damaged files must still be listed: two truncated ones plus a .ycf and a .ykp for each of
    // the four cases, which makes 10 entries.
    EXPECT_EQ(root->childCount(), 2 + 2 * int(std::size(cases)));
    for (int i = 0; i < root->childCount(); ++i) {
        QTreeWidgetItem* item = root->child(i);
        const QByteArray name = item->data(0, Qt::UserRole + 1).toString().toUtf8();
        // A missing icon is required only for truncated files and for damage to the magic or
        // version. For the record and size cases the test asks no more than that reading survives
        // and the entry appears.
        if (name.startsWith("cut") || name.contains("magic") || name.contains("version")) {
            EXPECT_TRUE(item->icon(0).isNull()) << name.constData();
        }
    }
}

// ---- names and drops

TEST_F(PrivateLibraryPanel, TypedNamesBecomeSafeAndUniqueOnTheirLevel)
{
    folder.makeFolder(QStringLiteral("Szafy"));
    folder.makeFolder(QStringLiteral("Inne"));
    folder.makeFolder(QStringLiteral("Trzecie"));
    folder.addComposition(QStringLiteral("panel"));
    PrivateLibraryEdit panel;

    // The colon and the slash each become an underscore while the space stays, so "Szafa: A/B"
    // turns into "Szafa_ A_B".
    rename(entry(panel, QStringLiteral("panel")), QStringLiteral("Szafa: A/B"));
    EXPECT_TRUE(entry(panel, QStringLiteral("Szafa_ A_B")));
    // The name is already taken by a sibling, so a counter is appended. The next rename to the
    // same text finds both "Szafy" and "Szafy (1)" in use and gets "(2)".
    rename(entry(panel, QStringLiteral("Inne")), QStringLiteral("Szafy"));
    EXPECT_TRUE(entry(panel, QStringLiteral("Szafy (1)")));
    rename(entry(panel, QStringLiteral("Trzecie")), QStringLiteral("Szafy"));
    EXPECT_TRUE(entry(panel, QStringLiteral("Szafy (2)")));

    // Names that are no file names fall back to the name on disk.
    for (const QString& bad : {QStringLiteral(".."), QString(), QStringLiteral(".")}) {
        // The entry is looked up as "Szafy" again on each round, which works only because the
        // previous bad name was replaced by the name on disk.
        rename(entry(panel, QStringLiteral("Szafy")), bad);
        EXPECT_TRUE(entry(panel, QStringLiteral("Szafy"))) << bad.toStdString();
    }
    // Unlike a bare "..", this text is still usable once its slash is replaced: ".._x" is a single
    // file name and no longer a step to the parent folder.
    rename(entry(panel, QStringLiteral("Szafy")), QStringLiteral("../x"));
    EXPECT_TRUE(entry(panel, QStringLiteral(".._x")));
}

TEST_F(PrivateLibraryPanel, NameFieldTurnsSeparatorsIntoUnderscores)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(QStringLiteral("Szafa"));
    PrivateLibraryEdit panel(nullptr, composition);
    EXPECT_EQ(nameField(panel)->text(), QStringLiteral("Szafa"));
    // setText emits textChanged but not textEdited, so the replacement must also work for text set
    // by code, as the saving tests do.
    nameField(panel)->setText(QStringLiteral("Szafa: A/B"));
    EXPECT_EQ(nameField(panel)->text(), QStringLiteral("Szafa_ A_B"));
}

TEST_F(PrivateLibraryPanel, DropOnACompositionIsRefused)
{
    folder.makeFolder(QStringLiteral("A"));
    folder.addComposition(QStringLiteral("c"));
    PrivateLibraryEdit panel;
    panel.resize(300, 400);
    // The panel is shown at a fixed size so that both rows are laid out and have rectangles to aim
    // at; the assertion below stops the test if they do not.
    panel.show();
    PrivLibTreeWidget* tree = panel.getTree();
    const QRect folderRect = tree->visualItemRect(entry(panel, QStringLiteral("A")));
    const QRect fileRect = tree->visualItemRect(entry(panel, QStringLiteral("c")));
    ASSERT_TRUE(folderRect.isValid() && fileRect.isValid());

    // The press makes the tree remember the folder as the pressed item. The drag itself is
    // imitated by sending the enter and drop events by hand, because a real QDrag would run its
    // own event loop and wait for the mouse.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, Qt::NoModifier, folderRect.center());
    ASSERT_EQ(tree->getPressedItem(), entry(panel, QStringLiteral("A")));
    // The drop reaches the widget that accepted the drag's entry.
    QMimeData data;
    data.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray());
    QDragEnterEvent enter(folderRect.center(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &enter);
    QDropEvent drop(fileRect.center(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(tree->viewport(), &drop);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, Qt::NoModifier, folderRect.center());

    // The refusal has to show in both places: exactly one warning in the log, and a tree in which
    // "A" is still a childless top-level folder.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Item cannot be drop to Composition item")), 1);
    EXPECT_EQ(texts(tree->invisibleRootItem()), (QStringList{"A", "c"}));
    EXPECT_EQ(entry(panel, QStringLiteral("A"))->childCount(), 0);
}

TEST_F(PrivateLibraryPanel, ButtonsFollowTheSelection)
{
    folder.makeFolder(QStringLiteral("A"));
    folder.addComposition(QStringLiteral("c"));
    PrivateLibraryEdit panel;
    EXPECT_FALSE(button(panel, "toolButtonAddInto")->isEnabled());
    EXPECT_FALSE(button(panel, "toolButtonRemove")->isEnabled());
    entry(panel, QStringLiteral("A"))->setSelected(true);
    EXPECT_TRUE(button(panel, "toolButtonAddInto")->isEnabled());
    // Adding into the selected folder creates a child with the default folder name, not a sibling.
    button(panel, "toolButtonAddInto")->click();
    EXPECT_EQ(texts(entry(panel, QStringLiteral("A"))), QStringList{PrivateLibraryEdit::defaultFolderName()});
    entry(panel, QStringLiteral("c"))->setSelected(true);
    // A composition cannot hold children, so adding into it is disabled while removing stays
    // possible.
    EXPECT_FALSE(button(panel, "toolButtonAddInto")->isEnabled());
    EXPECT_TRUE(button(panel, "toolButtonRemove")->isEnabled());
}

// ---- synchronisation on OK

TEST_F(PrivateLibraryPanel, OkMovesRenamesAndRemovesOnDisk)
{
    const QUuid identity = QUuid::createUuid();
    // The bytes are taken before the panel exists. Comparing them with the file at its new place
    // shows that the same content was moved, not just that some file has the right name.
    const QByteArray c = readBytes(folder.addComposition(QStringLiteral("A/c")));
    folder.makeFolder(QStringLiteral("B"));
    const QByteArray x = readBytes(folder.addComposition(QStringLiteral("Old/Sub/x")));
    folder.addComposition(QStringLiteral("Gone/y"));
    // This foreign file lies inside a folder that the tree removes, so it goes with the folder.
    // The foreign files at the top level belong to no removed entry and must stay.
    folder.addForeign(QStringLiteral("Gone/inside.txt"));
    const QByteArray g = readBytes(folder.addGroupFile(QStringLiteral("Grupa"), identity));
    const QByteArray notes = readBytes(folder.addForeign(QStringLiteral("notes.txt")));
    const QByteArray old = readBytes(folder.addForeign(QStringLiteral("Stara.YCF")));
    const auto outside = snapshot(folder.outside());

    PrivateLibraryEdit panel;
    QSignalSpy changes(&panel, &PrivateLibraryEdit::privateLibraryChange);
    moveInto(entry(panel, QStringLiteral("A/c")), entry(panel, QStringLiteral("B")));
    // Renaming a folder has to carry its whole subtree: "Old/Sub/x.ycf" is expected as
    // "New/Sub/x.ycf" although neither Sub nor x was touched.
    rename(entry(panel, QStringLiteral("Old")), QStringLiteral("New"));
    removeEntry(panel, entry(panel, QStringLiteral("Gone")));
    rename(entry(panel, QStringLiteral("Grupa")), QStringLiteral("Zestaw"));
    ok(panel);

    // One signal covers the whole batch of moves, renames and removals, so listeners reload once.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(readBytes(folder.absolute(QStringLiteral("B/c.ycf"))), c);
    EXPECT_FALSE(QFileInfo::exists(folder.absolute(QStringLiteral("A/c.ycf"))));
    // Moving out the last composition leaves "A" empty, yet it is still in the tree and so must
    // remain on disk.
    EXPECT_TRUE(QFileInfo(folder.absolute(QStringLiteral("A"))).isDir());
    EXPECT_EQ(readBytes(folder.absolute(QStringLiteral("New/Sub/x.ycf"))), x);
    EXPECT_FALSE(QFileInfo::exists(folder.absolute(QStringLiteral("Old"))));
    EXPECT_FALSE(QFileInfo::exists(folder.absolute(QStringLiteral("Gone"))));
    // The tree text replaces only the leading part of a group's file name; the identifier between
    // name and extension is kept.
    EXPECT_EQ(readBytes(folder.absolute(QStringLiteral("Zestaw.") + identity.toString() + QStringLiteral(".ykp"))), g);
    EXPECT_EQ(readBytes(folder.absolute(QStringLiteral("notes.txt"))), notes);
    EXPECT_EQ(readBytes(folder.absolute(QStringLiteral("Stara.YCF"))), old);
    EXPECT_EQ(snapshot(folder.outside()), outside);
    EXPECT_EQ(log.count(EMessage::ERR), 0);
}

TEST_F(PrivateLibraryPanel, CancelLeavesTheFolderByteForByte)
{
    folder.addComposition(QStringLiteral("A/c"));
    folder.addComposition(QStringLiteral("Gone/y"));
    folder.addGroupFile(QStringLiteral("Grupa"));
    // Taken of the whole sandbox and not only of the library, so a stray write next to the library
    // is noticed as well.
    const auto before = snapshot(folder.sandboxPath());

    PrivateLibraryEdit panel;
    QSignalSpy changes(&panel, &PrivateLibraryEdit::privateLibraryChange);
    rename(entry(panel, QStringLiteral("A")), QStringLiteral("Z"));
    removeEntry(panel, entry(panel, QStringLiteral("Gone")));
    button(panel, "toolButtonAdd")->click();
    panel.slotCancel(false);
    // Closing after Cancel takes the same slot as OK, so the panel must remember that it was
    // cancelled and neither synchronise nor emit a change.
    panel.slotClose(false);

    EXPECT_EQ(snapshot(folder.sandboxPath()), before);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(PrivateLibraryPanel, UnsafeTextsNeverReachOutsideTheFolder)
{
    // Texts set behind the tree's back, so that the synchronisation's own guards are what stands.
    const QStringList unsafe{"..", "../x", "", ".", "a/b", "/tmp", "../../outside", "..\\x"};
    for (const QString& text : unsafe) {
        SCOPED_TRACE(text.toStdString());
        // A new folder per text keeps the rounds independent. It takes over from the fixture's
        // folder as the one the panel reads, since "F" and "d" exist only here.
        PrivateFolder local;
        const QByteArray c = readBytes(local.addComposition(QStringLiteral("F/c")));
        const QByteArray d = readBytes(local.addComposition(QStringLiteral("d")));
        local.addForeign(QStringLiteral("notes.txt"));
        local.addForeign(QStringLiteral("Stara.YCF"));
        const auto outside = snapshot(local.outside());
        // The list of names directly in the sandbox catches a file or folder that a text such as
        // "../x" would create beside the library.
        const QStringList sandboxTop = QDir(local.sandboxPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        {
            PrivateLibraryEdit panel;
            renameRaw(entry(panel, QStringLiteral("F")), text);
            // The folder and the composition receive the same text, so the guards must also cope
            // with two top-level entries that collide after correction.
            renameRaw(entry(panel, QStringLiteral("d")), text);
            ok(panel);
        }
        EXPECT_EQ(snapshot(local.outside()), outside);
        EXPECT_EQ(QDir(local.sandboxPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), sandboxTop);
        EXPECT_TRUE(QFileInfo::exists(local.absolute(QStringLiteral("notes.txt"))));
        EXPECT_TRUE(QFileInfo::exists(local.absolute(QStringLiteral("Stara.YCF"))));
        // The final names are left open here. What counts is that both contents survive somewhere
        // in the library, so the bytes are searched among the values and not under a path.
        QList<QByteArray> bodies = snapshot(local.path()).values();
        EXPECT_TRUE(bodies.contains(c));
        EXPECT_TRUE(bodies.contains(d));
    }
}

TEST_F(PrivateLibraryPanel, EqualAndEmptyNamesKeepEachOthersContents)
{
    const QByteArray a = readBytes(folder.addComposition(QStringLiteral("a")));
    const QByteArray b = readBytes(folder.addComposition(QStringLiteral("b")));
    const QByteArray c = readBytes(folder.addComposition(QStringLiteral("c")));
    PrivateLibraryEdit panel;
    // Two new folders with the default name, each receiving a composition; two compositions with
    // one text, and a folder with no text.
    button(panel, "toolButtonAdd")->click();
    button(panel, "toolButtonAdd")->click();
    QTreeWidgetItem* root = panel.getTree()->invisibleRootItem();
    QList<QTreeWidgetItem*> folders;
    // The new folders are collected by type, because looking them up by text could not reach both
    // if their names were equal.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->type() == PrivLibTreeWidget::FolderItem)
            folders << root->child(i);
    ASSERT_EQ(folders.size(), 2);
    moveInto(entry(panel, QStringLiteral("a")), folders[0]);
    moveInto(entry(panel, QStringLiteral("b")), folders[1]);
    // Done only after "b" was moved in, so that the synchronisation meets an unnamed folder that
    // has content to lose.
    renameRaw(folders[1], QString());
    renameRaw(entry(panel, QStringLiteral("c")), QStringLiteral("same"));
    button(panel, "toolButtonAdd")->click();
    ok(panel);

    QList<QByteArray> bodies = snapshot(folder.path()).values();
    EXPECT_TRUE(bodies.contains(a));
    EXPECT_TRUE(bodies.contains(b));
    EXPECT_TRUE(bodies.contains(c));
    // A second panel reads the folder afresh, so the count reflects what is on disk and not what
    // the first tree remembers.
    PrivateLibraryEdit reread;
    EXPECT_EQ(reread.getCompositionItems().size(), 3);
}

/// Seeded walks of renames (unsafe, empty and equal names), moves and removals, then OK.
TEST_F(PrivateLibraryPanel, SeededWalksKeepTheFolderSafe)
{
    const QStringList names{"..", "../x", "", ".", "a/b", "Same", "Same", "x:y", "Nowa", "..\\y", "/abs"};
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The generator is seeded with the loop counter, and the trace prints it, so a failing
        // walk can be repeated exactly.
        QRandomGenerator random(seed);
        PrivateFolder local;
        local.addComposition(QStringLiteral("A/c1"));
        local.addComposition(QStringLiteral("A/Sub/c2"));
        local.addComposition(QStringLiteral("B/c3"));
        local.addGroupFile(QStringLiteral("B/g1"));
        local.addComposition(QStringLiteral("c4"));
        local.addGroupFile(QStringLiteral("g2"));
        local.makeFolder(QStringLiteral("Empty"));
        local.addForeign(QStringLiteral("notes.txt"));
        local.addForeign(QStringLiteral("Stara.YCF"));
        const auto outside = snapshot(local.outside());

        auto panel = std::make_unique<PrivateLibraryEdit>();
        QTreeWidget* tree = panel->getTree();
        // Contents are keyed by item pointer because texts, parents and paths change during the
        // walk while a moved item stays the same object. They are read up front, while the path
        // role still points at the untouched files.
        QHash<QTreeWidgetItem*, QByteArray> bodies;
        for (QTreeWidgetItem* item : panel->getCompositionItems() + panel->getCompositionGroupItems())
            bodies.insert(item, readBytes(item->data(0, Qt::UserRole).toString()));

        for (int step = 0; step < 12; ++step) {
            QList<QTreeWidgetItem*> all;
            QList<QTreeWidgetItem*> folders;
            // Both lists are rebuilt at every step, since an earlier step may have removed an item
            // with its whole subtree or added a folder, and old pointers could no longer be used.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                all << *it;
                if ((*it)->type() == PrivLibTreeWidget::FolderItem)
                    folders << *it;
            }
            if (all.isEmpty())
                break;
            QTreeWidgetItem* item = all.at(random.bounded(all.size()));
            switch (random.bounded(5)) {
            case 0:
                rename(item, names.at(random.bounded(names.size())));
                break;
            case 1:
                renameRaw(item, names.at(random.bounded(names.size())));
                break;
            case 2: {
                QTreeWidgetItem* target = folders.isEmpty() ? nullptr : folders.at(random.bounded(folders.size()));
                bool inside = false;
                // Climbs from the target to the top and looks for the item itself. For item "A"
                // and target "A/Sub" the climb passes Sub and then meets A, so the move is
                // skipped; otherwise the branch would hang below itself, cut off from the tree.
                for (QTreeWidgetItem* p = target; p; p = p->parent())
                    inside = inside || p == item;
                if (target && !inside)
                    moveInto(item, target);
                break;
            }
            case 3:
                removeEntry(*panel, item);
                break;
            default:
                button(panel, "toolButtonAdd")->click();
                break;
            }
        }
        // Gathered before OK, so that a file entry lost during synchronisation is missed by the
        // checks below instead of silently dropping out of them.
        QList<QTreeWidgetItem*> kept;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if (PrivLibTreeWidget::isFileItem(*it))
                kept << *it;
        ok(*panel);

        EXPECT_EQ(snapshot(local.outside()), outside);
        EXPECT_EQ(QDir(local.sandboxPath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"library", "outside"}));
        EXPECT_TRUE(QFileInfo::exists(local.absolute(QStringLiteral("notes.txt"))));
        EXPECT_TRUE(QFileInfo::exists(local.absolute(QStringLiteral("Stara.YCF"))));
        // Every file the tree kept is where the tree shows it, with its bytes.
        for (QTreeWidgetItem* item : kept) {
            // The path is built from the texts as they stand after OK. Raw texts such as ".." may
            // have been set during the walk, so this holds only if corrected names are also
            // written back into the tree. The panel must still be alive here.
            const QString shown = local.absolute(PrivateLibraryEdit::getPathFromItem(item));
            EXPECT_EQ(readBytes(shown), bodies.value(item)) << shown.toStdString();
        }
        panel.reset();
        PrivateLibraryEdit reread;
        // Equal counts show that no file was lost or duplicated, and that no removed file came
        // back. Folders are left out of the count.
        EXPECT_EQ(reread.getCompositionItems().size() + reread.getCompositionGroupItems().size(), kept.size());
    }
}

// ---- saving

TEST_F(PrivateLibraryPanel, SavesACompositionIntoTheSelectedFolder)
{
    folder.makeFolder(QStringLiteral("Szafy"));
    folder.addComposition(QStringLiteral("Szafy/inna"));
    auto composition = std::make_shared<Composition>();
    PrivateLibraryEdit panel(nullptr, composition);
    EXPECT_EQ(label(panel)->text(), QStringLiteral("Save composition to private library"));
    EXPECT_EQ(nameField(panel)->text(), QStringLiteral("New composition"));
    nameField(panel)->setText(QStringLiteral("Moja"));
    // A file is selected, not a folder, so the save goes to the folder that contains it:
    // "Szafy/inna" leads to "Szafy/Moja.ycf".
    entry(panel, QStringLiteral("Szafy/inna"))->setSelected(true);

    QStringList paths;
    std::shared_ptr<Composition> saved;
    // The listener only records its arguments and never reports completion, which is why the path
    // is still on the waiting list at the end.
    QObject::connect(&panel, &PrivateLibraryEdit::sinalSaveComposition,
                     [&](QString path, std::shared_ptr<Composition> c, std::shared_ptr<Project>) {
                         paths << path;
                         saved = c;
                     });
    ok(panel);
    const QString expected = QDir(folder.path()).absoluteFilePath(QStringLiteral("Szafy/Moja.ycf"));
    EXPECT_EQ(paths, QStringList{expected});
    EXPECT_EQ(saved, composition);
    EXPECT_EQ(composition->getCompositionName(), QStringLiteral("Moja"));
    EXPECT_TRUE(composition->isFromPrivateLib());
    EXPECT_EQ(PrivateLibraryEdit::waitingToSave, QStringList{expected});
}

TEST_F(PrivateLibraryPanel, LibraryCompositionKeepsItsName)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(QStringLiteral("Wyłącznik"));
    CUID cuid;
    // The library key is what sets this composition apart from the one in the previous test: its
    // name field is locked and the file takes the composition's own name, with non-ASCII letters
    // kept.
    cuid.setLibraryKey(3);
    composition->setCUID(cuid);
    PrivateLibraryEdit panel(nullptr, composition);
    EXPECT_FALSE(nameField(panel)->isEnabled());
    QStringList paths;
    QObject::connect(&panel, &PrivateLibraryEdit::sinalSaveComposition,
                     [&](QString path, std::shared_ptr<Composition>, std::shared_ptr<Project>) { paths << path; });
    ok(panel);
    EXPECT_EQ(paths, QStringList{QDir(folder.path()).absoluteFilePath(QStringLiteral("Wyłącznik.ycf"))});
}

TEST_F(PrivateLibraryPanel, TheLastOfTwoPendingSavesReportsTheListEmpty)
{
    PrivateLibraryEdit::waitingToSave = QStringList{"/l/a.ycf", "/l/b.ycf"};
    // Starts as true so that the first call has to write false. Removing "a" leaves "b", the
    // unknown path changes nothing, and only removing "b" empties the list and gives true.
    bool done = true;
    PrivateLibraryEdit::finishedCompositionSave(QStringLiteral("/l/a.ycf"), done);
    EXPECT_FALSE(done);
    PrivateLibraryEdit::finishedCompositionSave(QStringLiteral("/l/other.ycf"), done);
    EXPECT_FALSE(done);
    PrivateLibraryEdit::finishedCompositionSave(QStringLiteral("/l/b.ycf"), done);
    EXPECT_TRUE(done);
}

TEST_F(PrivateLibraryPanel, GroupFileIsWrittenAndItsCompletionOutlivesThePanel)
{
    folder.makeFolder(QStringLiteral("Grupy"));
    auto group = std::make_shared<CompositionGroup>();
    group->setName(QStringLiteral("Zestaw"));
    auto member = std::make_shared<Composition>();
    member->setCompositionName(QStringLiteral("Member"));
    group->addObject(member);

    // The spy sits on the shared events object because the panel is deleted before the write is
    // reported. It is connected before OK so that an early signal is not missed.
    QSignalSpy changed(PrivateLibraryEvents::instance(), &PrivateLibraryEvents::privateLibraryChange);
    auto* panel = new PrivateLibraryEdit(nullptr, group);
    EXPECT_EQ(label(panel)->text(), QStringLiteral("Save composition group to private library"));
    EXPECT_EQ(nameField(panel)->text(), QStringLiteral("Zestaw"));
    QSignalSpy tasks(panel, &PrivateLibraryEdit::taskCreated);
    entry(*panel, QStringLiteral("Grupy"))->setSelected(true);
    ok(*panel);
    EXPECT_EQ(tasks.count(), 1);
    delete panel;

    const QString path =
        folder.absolute(QStringLiteral("Grupy/Zestaw.") + group->getUuid().toString() + QStringLiteral(".ykp"));
    // The path must still be pending right after the panel is gone; the list is static, so it does
    // not depend on the panel's lifetime.
    EXPECT_EQ(PrivateLibraryEdit::waitingToSave, QStringList{path});
    // The count is tested first because wait() looks for a further emission and would run into its
    // ten-second limit if the signal had already come.
    ASSERT_TRUE(changed.count() == 1 || changed.wait(10000));
    EXPECT_TRUE(PrivateLibraryEdit::waitingToSave.isEmpty());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Zapisano plik projektu z grupą kompozycji")), 1);
    EXPECT_TRUE(group->isFromPrivateLib());

    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    ASSERT_EQ(file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    auto project = std::make_shared<SwitchboardProject>(false);
    // The test takes ownership of the stream, while the file object must stay alive as the source
    // of the data and of the format version passed to deserialize.
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    project->deserialize(*in, file->getFileFormatVersion());
    ASSERT_EQ(project->getCompositionGroups().size(), 1);
    EXPECT_EQ(project->getCompositionGroups().first()->getName(), QStringLiteral("Zestaw"));
    EXPECT_EQ(project->getCompositionGroups().first()->getUuid(), group->getUuid());

    PrivateLibraryEdit reread;
    // The entry is found as plain "Zestaw" although the file name carries the identifier, which
    // the reread panel must put into its own role.
    QTreeWidgetItem* shown = entry(reread, QStringLiteral("Grupy/Zestaw"));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->data(0, Qt::UserRole + 2).toString(), group->getUuid().toString());
}

TEST_F(PrivateLibraryPanel, FailedGroupWriteLeavesTheWaitingListAndIsReported)
{
    auto group = std::make_shared<CompositionGroup>();
    group->setName(QStringLiteral("Zestaw"));
    // A folder stands where the file should go: the write cannot replace it.
    const QString path =
        folder.absolute(QStringLiteral("Zestaw.") + group->getUuid().toString() + QStringLiteral(".ykp"));
    ASSERT_TRUE(QDir().mkpath(path));
    QSignalSpy failed(PrivateLibraryEvents::instance(), &PrivateLibraryEvents::saveFailed);
    QSignalSpy changed(PrivateLibraryEvents::instance(), &PrivateLibraryEvents::privateLibraryChange);
    {
        // The panel's scope ends before the outcome is awaited, so a failure, like a success, has
        // to be reported through the shared events object.
        PrivateLibraryEdit panel(nullptr, group);
        ok(panel);
    }
    ASSERT_TRUE(failed.count() >= 1 || failed.wait(10000));
    // The wait above accepts one or more signals; this line then insists that the failure was
    // reported exactly once.
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().first().toString(), path);
    // A failed write must leave the list too, otherwise the path would stay pending and later
    // saves could never report the list as empty.
    EXPECT_TRUE(PrivateLibraryEdit::waitingToSave.isEmpty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_GE(log.count(EMessage::ERR), 1);
}

} // namespace
