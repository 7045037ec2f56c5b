// The library tree: drag data, drags from the tree and the pop-up label, the label itself, natural sorting
// and clones of library items.
#include "widgettestsupport.h"

#include "core/model/projects/cuid.h"
#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/qtoverload/label.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "library/libraries/compositiondata.h"
#include "system/settings/settings.h"
#include "testsupport/testenv.h"

#include <QDataStream>
#include <QDrag>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace widgettest;

// Lets a QVariant carry a bare item pointer. QTreeWidgetItem is no QObject, so Qt does not declare
// this pointer type by itself, and value<QTreeWidgetItem*>() in the label press test would not
// compile.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

namespace {

// Runs the registration while the program loads, ahead of any test body. QSignalSpy can record an
// argument only when its type is registered at run time. Nothing reads the constant; it exists to
// make the call happen.
const int itemPointerType = qRegisterMetaType<QTreeWidgetItem*>();

/// The formats and bytes of one drag.
using DragBytes = QMap<QString, QByteArray>;

// Copies the bytes out, so the result stays usable after the mime data is deleted. Null gives an
// empty map. QMap orders its keys, so keys() lists "CUID" before "uuid" whatever order the formats
// were set in.
DragBytes bytesOf(const QMimeData* data)
{
    DragBytes bytes;
    if (data)
        for (const QString& format : data->formats())
            bytes.insert(format, data->data(format));
    return bytes;
}

/// A library tree whose drags are recorded instead of run.
class RecordingTree : public TreeWidgetOnLabel
{
public:
    QList<DragBytes> drags;

protected:
    // Takes the place of the blocking drag loop. The bytes are read first because the drag owns
    // its mime data. deleteLater keeps the drag alive until control is back in the event loop, so
    // the code that called this never returns to a deleted object.
    Qt::DropAction execDrag(QDrag* drag) override
    {
        drags << bytesOf(drag->mimeData());
        drag->deleteLater();
        return Qt::MoveAction;
    }
};

// Callers keep the shared pointer and compute the expected bytes from the same CUID that the
// item's drag data is built from.
std::shared_ptr<CompositionData> entryData()
{
    auto data = std::make_shared<CompositionData>();
    CUID cuid;
    cuid.setLibraryKey(4);
    data->setCUID(cuid);
    return data;
}

// Computes the expected payload of the "CUID" format. The stream version is fixed because
// QDataStream otherwise uses the default of the Qt it is built with; it has to agree with the
// version used for the drag data, or the byte comparisons fail.
QByteArray cuidBytes(const CUID& cuid)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(12);
    // The parameter is const, so serialize gets a copy of its own to work on.
    CUID copy(cuid);
    copy.serialize(stream);
    return bytes;
}

// One constant serves twice here: ENTRY is the item's type and also the data role that holds the
// shared pointer. The tree owns the returned item.
QTreeWidgetItem* entryItem(QTreeWidget* tree, const std::shared_ptr<CompositionData>& data, const QString& text)
{
    auto* item = new LibraryTreeWidgetItem(tree, librarytree::ENTRY);
    item->setText(0, text);
    item->setData(0, librarytree::ENTRY, QVariant::fromValue(data));
    return item;
}

// Follows the same pattern as entryItem: the path is stored under the role equal to the type, so a
// COMPOSITION_FILE item has its path in role COMPOSITION_FILE.
QTreeWidgetItem* pathItem(QTreeWidget* tree, int type, const QString& path, const QString& text)
{
    auto* item = new LibraryTreeWidgetItem(tree, type);
    item->setText(0, text);
    item->setData(0, type, path);
    return item;
}

// Gives a point in viewport coordinates. The x is fixed at 20 because some tests make items far
// wider than the viewport; the middle of a 1000 pixel item would lie outside a 300 pixel tree and
// the mouse event would miss it.
QPoint centreOf(QTreeWidget& tree, QTreeWidgetItem* item)
{
    return QPoint(20, tree.visualItemRect(item).center().y());
}

} // namespace

TEST(LibraryDragData, eachKindOfItemCarriesItsFormats)
{
    QTreeWidget tree;
    auto data = entryData();
    QTreeWidgetItem* entry = entryItem(&tree, data, QStringLiteral("entry"));

    // The same item is built twice to tell the stable part from the fresh part: the CUID bytes
    // must repeat while the uuid must differ.
    std::unique_ptr<QMimeData> first(librarytree::buildDragData(entry, true));
    std::unique_ptr<QMimeData> second(librarytree::buildDragData(entry, true));
    const DragBytes a = bytesOf(first.get());
    const DragBytes b = bytesOf(second.get());
    EXPECT_EQ(a.keys(), (QStringList{QStringLiteral("CUID"), QStringLiteral("uuid")}));
    // 38 characters are the 36 of a UUID in text form plus its two braces.
    EXPECT_EQ(a.value(QStringLiteral("uuid")).size(), 38);
    EXPECT_TRUE(a.value(QStringLiteral("uuid")).startsWith('{'));
    EXPECT_NE(a.value(QStringLiteral("uuid")), b.value(QStringLiteral("uuid")));
    EXPECT_EQ(a.value(QStringLiteral("CUID")), cuidBytes(data->getCUID()));
    EXPECT_EQ(a.value(QStringLiteral("CUID")), b.value(QStringLiteral("CUID")));

    // The id travels as decimal text, so 7 becomes the single character "7" and not a binary
    // integer.
    entry->setData(0, librarytree::ASSISTANT_ID, 7);
    std::unique_ptr<QMimeData> assistant(librarytree::buildDragData(entry, true));
    EXPECT_EQ(bytesOf(assistant.get()).value(QStringLiteral("ASSISTANT_ID")), QByteArray("7"));

    QTreeWidgetItem* project = pathItem(&tree, librarytree::GROUP_FILE, QStringLiteral("/x/p.ykp"), "p");
    std::unique_ptr<QMimeData> group(librarytree::buildDragData(project, true));
    // A QString in a QDataStream starts with its length in bytes as a big-endian 32-bit number.
    // "/x/p.ykp" has 8 characters of 2 bytes, which gives 16, or hex 10.
    QByteArray expected = QByteArray::fromHex("00000010");
    // The characters follow as UTF-16 with the high byte first, so '/' adds 00 2F.
    for (QChar c : QStringLiteral("/x/p.ykp"))
        expected.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_EQ(bytesOf(group.get()).value(QStringLiteral("CompositionGroupFilePath")), expected);
    EXPECT_FALSE(bytesOf(group.get()).contains(QStringLiteral("CUID")));
    // For a project file the second argument decides: with false there is no drag data at all, and
    // the result is null, not an empty object. Code that starts a drag has to check for that.
    EXPECT_EQ(librarytree::buildDragData(project, false), nullptr);

    QTreeWidgetItem* file = pathItem(&tree, librarytree::COMPOSITION_FILE, QStringLiteral("/y/c.ycf"), "c");
    std::unique_ptr<QMimeData> fileData(librarytree::buildDragData(file, true));
    QByteArray filePath = QByteArray::fromHex("00000010");
    for (QChar c : QStringLiteral("/y/c.ycf"))
        filePath.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_EQ(bytesOf(fileData.get()).value(QStringLiteral("CompositionFilePath")), filePath);

    // The right type is not enough. Without a path there is nothing to drag, and the answer is
    // null.
    QTreeWidgetItem* emptyFile = pathItem(&tree, librarytree::COMPOSITION_FILE, QString(), "none");
    EXPECT_EQ(librarytree::buildDragData(emptyFile, true), nullptr);
    // The reverse case: the path sits in the COMPOSITION_FILE role, but the item's type is 0. The
    // type decides, so the filled role is ignored.
    auto* folder = new LibraryTreeWidgetItem(&tree, 0);
    folder->setData(0, librarytree::COMPOSITION_FILE, QStringLiteral("/z.ycf"));
    EXPECT_EQ(librarytree::buildDragData(folder, true), nullptr);
    // An ENTRY item without its shared data must also give null instead of failing on the missing
    // pointer.
    auto* emptyEntry = new LibraryTreeWidgetItem(&tree, librarytree::ENTRY);
    EXPECT_EQ(librarytree::buildDragData(emptyEntry, true), nullptr);
}

// The limit is inclusive. With a start distance of 10, a move of 9 pixels does nothing and a move
// of 10 starts the drag.
TEST(LibraryTreeDrag, aDragStartsOnceThePointerTravelledTheStartDistance)
{
    RecordingTree tree;
    tree.resize(300, 200);
    tree.setDragEnabled(true);
    auto data = entryData();
    QTreeWidgetItem* entry = entryItem(&tree, data, QStringLiteral("entry"));
    ASSERT_TRUE(showActive(&tree));
    const QPoint start = centreOf(tree, entry);
    const int distance = QApplication::startDragDistance();

    // Item views receive mouse events on their viewport, so press and moves go there. The press
    // sets the point from which the travelled distance is measured.
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    moveMouse(tree.viewport(), start + QPoint(distance - 1, 0), Qt::LeftButton);
    EXPECT_TRUE(tree.drags.isEmpty()); // a trembling click is no drag
    moveMouse(tree.viewport(), start + QPoint(distance, 0), Qt::LeftButton);
    ASSERT_EQ(tree.drags.size(), 1);
    EXPECT_EQ(tree.drags.first().value(QStringLiteral("CUID")), cuidBytes(data->getCUID()));
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start);

    // Without the switch, nothing drags.
    tree.setDragEnabled(false);
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, start);
    // Three times the distance is well past the limit, so the count can stay at 1 only because
    // dragging is switched off.
    moveMouse(tree.viewport(), start + QPoint(3 * distance, 0), Qt::LeftButton);
    EXPECT_EQ(tree.drags.size(), 1);
}

TEST(LibraryTreeLabel, anItemAsWideAsTheViewportGetsALabelThatStaysOnTheScreen)
{
    RecordingTree tree;
    tree.resize(300, 200);
    QTreeWidgetItem* narrow = entryItem(&tree, entryData(), QStringLiteral("narrow"));
    QTreeWidgetItem* exact = entryItem(&tree, entryData(), QStringLiteral("exact"));
    QTreeWidgetItem* wide = entryItem(&tree, entryData(), QStringLiteral("wide"));
    ASSERT_TRUE(showActive(&tree));
    const int width = tree.viewport()->width();
    // Sets up both sides of the limit. In a viewport 298 pixels wide, a hint of 297 must show no
    // label and a hint of 298 must show one.
    narrow->setSizeHint(0, QSize(width - 1, 20));
    exact->setSizeHint(0, QSize(width, 20));
    // Lets pending events run, so that the layout has taken in the new size hints before item
    // rectangles are read.
    QTest::qWait(0);

    moveMouse(tree.viewport(), centreOf(tree, narrow), Qt::NoButton);
    EXPECT_EQ(tree.getLabelItem(), nullptr);
    EXPECT_FALSE(tree.getLabel()->isVisible());

    moveMouse(tree.viewport(), centreOf(tree, exact), Qt::NoButton);
    EXPECT_EQ(tree.getLabelItem(), exact);
    EXPECT_TRUE(tree.getLabel()->isVisible());
    EXPECT_EQ(tree.getLabel()->getTextPart()->text(), QStringLiteral("exact"));
    EXPECT_EQ(tree.getLabel()->width(), width - 21);

    // A label that would pass the screen's right edge ends at it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Wider than the whole screen, so the label would cross the right edge wherever the window
    // manager put the window.
    wide->setSizeHint(0, QSize(screen.width() + 200, 20));
    moveMouse(tree.viewport(), centreOf(tree, wide), Qt::NoButton);
    ASSERT_EQ(tree.getLabelItem(), wide);
    // Uses x plus width because QRect::right() is one less than that sum.
    EXPECT_EQ(tree.getLabel()->geometry().x() + tree.getLabel()->geometry().width(), screen.x() + screen.width());

    // Off every item the label goes.
    moveMouse(tree.viewport(), QPoint(5, tree.viewport()->height() - 2), Qt::NoButton);
    EXPECT_EQ(tree.getLabelItem(), nullptr);
    EXPECT_FALSE(tree.getLabel()->isVisible());
}

TEST(LibraryTreeLabel, pressingTheLabelSelectsLeavesAndDragsOnlyEntriesAndFiles)
{
    RecordingTree tree;
    tree.resize(300, 200);
    auto data = entryData();
    QTreeWidgetItem* entry = entryItem(&tree, data, QStringLiteral("entry"));
    QTreeWidgetItem* project = pathItem(&tree, librarytree::GROUP_FILE, QStringLiteral("/x/p.ykp"), "p");
    auto* branch = new LibraryTreeWidgetItem(&tree, 0);
    branch->setText(0, QStringLiteral("branch"));
    // The child turns the branch into an item with children, which is the case that must not
    // become current.
    new LibraryTreeWidgetItem(branch, 0);
    // 1000 pixels exceed the 300 pixel tree, so hovering any of these items brings up the label
    // that the test presses.
    for (QTreeWidgetItem* item : {entry, project, static_cast<QTreeWidgetItem*>(branch)})
        item->setSizeHint(0, QSize(1000, 20));
    ASSERT_TRUE(showActive(&tree));
    QList<DragBytes> labelDrags;
    // The runner is a static member and so applies to labels in general, not to one tree. It
    // records into a list separate from tree.drags, which lets the test tell who started a drag.
    Label::dragRunner = [&labelDrags](QDrag* drag) {
        labelDrags << bytesOf(drag->mimeData());
        drag->deleteLater();
        return Qt::MoveAction;
    };
    QSignalSpy pressed(&tree, &TreeWidgetOnLabel::signalLabelPress);

    // The move must come first: the label belongs to the item under the pointer, so a press
    // without it would reach the label of an earlier item or a hidden one.
    auto pressLabelOf = [&](QTreeWidgetItem* item) {
        moveMouse(tree.viewport(), centreOf(tree, item), Qt::NoButton);
        EXPECT_EQ(tree.getLabelItem(), item);
        QTest::mousePress(tree.getLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };

    pressLabelOf(project);
    EXPECT_TRUE(labelDrags.isEmpty());
    EXPECT_EQ(tree.currentItem(), project);

    // Makes the starting point explicit, so the next check proves that pressing the branch left
    // the current item alone.
    tree.setCurrentItem(project);
    pressLabelOf(branch);
    EXPECT_EQ(tree.currentItem(), project); // an item with children is not made current
    // Two presses gave two signals, so the report also comes for an item that is not made current.
    // Its arguments are the item and then the column.
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.last().first().value<QTreeWidgetItem*>(), branch);
    EXPECT_EQ(pressed.last().last().toInt(), 0);
    EXPECT_EQ(tree.getLabelItem(), nullptr);
    EXPECT_FALSE(tree.getLabel()->isVisible());

    entry->setData(0, librarytree::ASSISTANT_ID, 7);
    pressLabelOf(entry);
    ASSERT_EQ(labelDrags.size(), 1);
    EXPECT_EQ(labelDrags.first().value(QStringLiteral("CUID")), cuidBytes(data->getCUID()));
    EXPECT_EQ(labelDrags.first().value(QStringLiteral("ASSISTANT_ID")), QByteArray("7"));
    EXPECT_TRUE(tree.drags.isEmpty()); // the tree's switch is off: only the label dragged
    Label::dragRunner = nullptr;
}

TEST(LibraryTreeItems, naturalSortClonesAndLevels)
{
    TreeWidgetOnLabel tree;
    // Plain text order would be "Item 2", "item 1", "item 10", since a capital sorts before small
    // letters. The expected order needs numbers compared by value and case ignored.
    for (const char* text : {"item 10", "Item 2", "item 1"}) {
        auto* item = new LibraryTreeWidgetItem(&tree, 0);
        item->setText(0, QString::fromLatin1(text));
    }
    tree.sortItems(0, Qt::AscendingOrder);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("item 1"));
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("Item 2"));
    EXPECT_EQ(tree.topLevelItem(2)->text(0), QStringLiteral("item 10"));

    // A clone leaves hidden library items and everything below them out.
    auto* root = new LibraryTreeWidgetItem(&tree, 0);
    root->setText(0, QStringLiteral("root"));
    root->setData(0, librarytree::ASSISTANT_ID, 3);
    root->setData(0, librarytree::ICON_SIZE, QSize(16, 16));
    auto* shown = new LibraryTreeWidgetItem(root, librarytree::COMPOSITION_FILE);
    shown->setText(0, QStringLiteral("shown"));
    shown->setData(0, librarytree::COMPOSITION_FILE, QStringLiteral("/a.ycf"));
    auto* hidden = new LibraryTreeWidgetItem(root, 0);
    hidden->setText(0, QStringLiteral("hidden"));
    new LibraryTreeWidgetItem(hidden, 0);
    hidden->setHidden(true);
    // The clone belongs to no tree, so the unique_ptr has to delete it together with its copied
    // children.
    std::unique_ptr<QTreeWidgetItem> copy(root->clone());
    ASSERT_EQ(copy->childCount(), 1);
    EXPECT_EQ(copy->child(0)->text(0), QStringLiteral("shown"));
    EXPECT_EQ(copy->child(0)->type(), librarytree::COMPOSITION_FILE);
    EXPECT_EQ(copy->child(0)->data(0, librarytree::COMPOSITION_FILE).toString(), QStringLiteral("/a.ycf"));
    EXPECT_EQ(copy->data(0, librarytree::ICON_SIZE).toSize(), QSize(16, 16));
    // Not all data is copied: the icon size above survives the clone, the assistant id does not.
    EXPECT_FALSE(copy->data(0, librarytree::ASSISTANT_ID).isValid());
    // A hidden item clones to null, so code that clones a single item must be ready for that.
    EXPECT_EQ(hidden->clone(), nullptr);

    // Levels count from 1: a top-level item is 1 and its child is 2.
    EXPECT_EQ(TreeWidgetOnLabel::getParentLevel(root), 1);
    EXPECT_EQ(TreeWidgetOnLabel::getParentLevel(shown), 2);

    root->setSelected(true);
    shown->setSelected(true);
    // The spies are attached after the two selections, so they count signals from unselectAll
    // alone.
    QSignalSpy selection(&tree, &QTreeWidget::itemSelectionChanged);
    QSignalSpy modelSelection(tree.selectionModel(), &QItemSelectionModel::selectionChanged);
    tree.unselectAll();
    EXPECT_TRUE(tree.selectedItems().isEmpty());
    // The selection is cleared silently, for the widget and for its model. Code that follows the
    // selection through signals is not told and has to be updated separately.
    EXPECT_EQ(selection.count(), 0);
    EXPECT_EQ(modelSelection.count(), 0);

    // The size used by the pop-up decision: text plus the picture.
    TreeWidgetOnLabel::setItemParameter(shown, QSize(40, 30));
    QLabel measure(shown->text(0));
    // A text 35 pixels wide with a picture 40 wide gives 35 + 25 + 40 + 4 = 104. The height is the
    // larger of the two parts: a text 16 high counts as 20, so the 30 pixel picture wins.
    EXPECT_EQ(shown->sizeHint(0).width(), measure.sizeHint().width() + 25 + 40 + 4);
    EXPECT_EQ(shown->sizeHint(0).height(), qMax(measure.sizeHint().height() + 4, 30));
    EXPECT_EQ(shown->data(0, librarytree::ICON_SIZE).toSize(), QSize(40, 30));
}

TEST(LibraryTreeItems, expandingByItemTypes)
{
    TreeWidgetOnLabel tree;
    // Plain items are enough here because the expanding helpers are tested on the item type, not
    // on the library item class.
    auto* root = new QTreeWidgetItem(&tree, 0);
    auto* branch = new QTreeWidgetItem(root, 0);
    auto* entry = new QTreeWidgetItem(branch, librarytree::ENTRY);
    new QTreeWidgetItem(entry, 0);
    // The list names exceptions: everything opens except items of these types. The later call with
    // the same list does the opposite and opens exactly the type left closed here.
    tree.setAllItemsExpandedWithoutItemTypes({librarytree::ENTRY});
    EXPECT_TRUE(root->isExpanded());
    EXPECT_TRUE(branch->isExpanded());
    EXPECT_FALSE(entry->isExpanded());
    tree.setAllItemTypesExpanded({librarytree::ENTRY});
    EXPECT_TRUE(entry->isExpanded());
    // The branch is one level down, so showing it again proves that the call reaches below the top
    // level.
    branch->setHidden(true);
    tree.setVisibleAllItems();
    EXPECT_FALSE(branch->isHidden());
}
