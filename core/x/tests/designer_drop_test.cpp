/*
 * Feeds a designer widget hand-made drag enter and drop events and checks the signals, log lines
 * and state that follow. The fixture builds a fresh project and a shown table designer for each of
 * its tests, and its helpers send the events through QApplication, which is why a test calls enter
 * before drop. Signal spies record what the designer reports, so most checks compare a spy's count
 * and its arguments. The last test does without the fixture and hands events to the designer
 * directly, with cut and altered bytes in each format.
 */
#include "viewtestsupport.h"

#include "core/model/projects/cuid.h"
#include "core/x/designer/dropdata.h"

#include <QApplication>
#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUrl>
#include <QUuid>

#include <gtest/gtest.h>

// Lets a QVariant hold the raw item pointer, which the value<QTreeWidgetItem*>() calls on the
// recorded signal arguments need.
Q_DECLARE_METATYPE(QTreeWidgetItem*)

using namespace viewtest;

namespace {

/// A library identity as the library trees put it into a drag: the identity writer over a stream of
/// version 12.
QByteArray cuidBytes(const CUID& cuid)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // The version is fixed on the stream, so the bytes do not follow the default of the Qt version
    // the tests are built with.
    stream.setVersion(12);
    // The identity comes in by const reference, so serialize works on a local copy and cannot
    // change the caller's object.
    CUID copy(cuid);
    copy.serialize(stream);
    return bytes;
}

// Builds the payload of the CompositionFilePath format. QDataStream writes a QString as a 4-byte
// length in bytes followed by two bytes for each UTF-16 unit, so the 11 characters of
// "/p/Rail.ycf" give 4 + 22 = 26 bytes.
QByteArray pathBytes(const QString& path)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(12);
    stream << path;
    return bytes;
}

class DesignerDrops : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project = makeProject();
        designer = std::make_unique<RecordingDesigner>(project, Designer::DESIGNER_TABLE);
        designer->resize(300, 200);
        designer->show();
        // Set before a test serializes the identity; the tests compare what a signal carries with
        // this object.
        library.setLibraryKey(3);
    }

    /// Sends a drag enter through the application; true when the designer accepted it.
    bool enter(QMimeData* data, Qt::MouseButtons buttons = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, data, buttons, modifiers);
        // Starts the event as ignored, so that a true result comes from its delivery and not from
        // its initial state.
        event.ignore();
        QApplication::sendEvent(designer.get(), &event);
        return event.isAccepted();
    }

    /// Sends a drop through the application; it reaches the designer after an accepted enter only.
    void drop(QMimeData* data, QPoint at = QPoint(20, 30), Qt::MouseButtons buttons = Qt::LeftButton)
    {
        QDropEvent event(at, Qt::CopyAction, data, buttons, Qt::NoModifier);
        QApplication::sendEvent(designer.get(), &event);
    }

    // Declared before the designer and so destroyed after it. The test over several designer types
    // also reuses it for every designer it builds.
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<RecordingDesigner> designer;
    CUID library;
};

} // namespace

TEST_F(DesignerDrops, libraryIdentityIsAnnouncedOnceAndDropped)
{
    LogRecords log;
    QSignalSpy entered(designer.get(), &Designer::signalDragEnterCuid);
    QSignalSpy dropped(designer.get(), &Designer::signalDropCuid);
    QMimeData data;
    // The id names the drag. The designer holds it after the first enter, and a second enter with
    // the same data raises no second signal.
    const QUuid drag = QUuid::createUuid();
    data.setData(QStringLiteral("uuid"), drag.toByteArray());
    data.setData(QStringLiteral("CUID"), cuidBytes(library));

    EXPECT_TRUE(enter(&data));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).value<CUID>(), library);
    EXPECT_TRUE(designer->isDragAnnounced());
    EXPECT_EQ(designer->getCurrentDragIdentity(), drag);

    // The same drag again (left and re-entered): accepted, not announced.
    EXPECT_TRUE(enter(&data));
    EXPECT_EQ(entered.count(), 1);
    // Asking consumes the flag: the first call answers true and the next one false, so a caller
    // can act once for a drag.
    EXPECT_TRUE(designer->finishedActiveDragging());
    EXPECT_FALSE(designer->finishedActiveDragging());

    // The pair of buttons must come through unchanged as the third signal argument. The second
    // argument is -1 because these data hold no ASSISTANT_ID entry. The drop position also becomes
    // the last left release point, although no mouse release was sent.
    drop(&data, QPoint(20, 30), Qt::LeftButton | Qt::RightButton);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).value<CUID>(), library);
    EXPECT_EQ(dropped.at(0).at(1).toInt(), -1);
    EXPECT_EQ(dropped.at(0).at(2).value<Qt::MouseButtons>(), Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(designer->getLastLeftRelease_QPoint(), QPoint(20, 30));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("cuid drop")), 1);
}

TEST_F(DesignerDrops, assistantEntriesAreAcceptedQuietlyAndCarryTheirNumber)
{
    QSignalSpy entered(designer.get(), &Designer::signalDragEnterCuid);
    QSignalSpy dropped(designer.get(), &Designer::signalDropCuid);
    QMimeData data;
    data.setData(QStringLiteral("CUID"), cuidBytes(library));
    data.setData(QStringLiteral("ASSISTANT_ID"), "7");
    EXPECT_TRUE(enter(&data));
    EXPECT_EQ(entered.count(), 0);
    drop(&data);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(1).toInt(), 7);

    // setData replaces the earlier "7" in the same object. The text does not convert to a number
    // and is reported as 0, which stays distinct from the -1 of a drag without this entry.
    data.setData(QStringLiteral("ASSISTANT_ID"), "abc");
    EXPECT_TRUE(enter(&data));
    drop(&data);
    EXPECT_EQ(dropped.at(1).at(1).toInt(), 0) << "a non-numeric number reads as 0";
}

// Quiet concerns the announcement only: both enters are still accepted. One spy counts over both
// calls, so a signal from either would show.
TEST_F(DesignerDrops, rightButtonOrControlKeepsTheDragQuiet)
{
    QSignalSpy entered(designer.get(), &Designer::signalDragEnterCuid);
    QMimeData data;
    data.setData(QStringLiteral("CUID"), cuidBytes(library));
    EXPECT_TRUE(enter(&data, Qt::RightButton));
    EXPECT_TRUE(enter(&data, Qt::LeftButton, Qt::ControlModifier));
    EXPECT_EQ(entered.count(), 0);
}

// Three ways of naming a file end in the same signal: plain bytes under FileName, a list of URLs,
// and a serialized string under CompositionFilePath. One spy runs through the whole test, so its
// count grows from 1 to 3 and the index read is the count minus one.
TEST_F(DesignerDrops, compositionFilesByNameAndByPath)
{
    QSignalSpy dropped(designer.get(), &Designer::signalDropComposition);
    QMimeData named;
    // The upper-case extension must match too, and the path must come back with its letters
    // unchanged.
    named.setData(QStringLiteral("FileName"), QStringLiteral("/tmp/Plate.YCF").toUtf8());
    EXPECT_TRUE(enter(&named));
    drop(&named);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).toString(), QStringLiteral("/tmp/Plate.YCF"));

    QMimeData text;
    text.setData(QStringLiteral("FileName"), QByteArrayLiteral("notes.txt"));
    EXPECT_FALSE(enter(&text));
    EXPECT_TRUE(designer->getCurrentDragIdentity().isNull());

    QMimeData urls;
    // The data carry a file URL, while the signal must give the plain local path without the
    // scheme.
    urls.setUrls({QUrl::fromLocalFile(QStringLiteral("/data/Box.ycf"))});
    EXPECT_TRUE(enter(&urls));
    drop(&urls);
    ASSERT_EQ(dropped.count(), 2);
    EXPECT_EQ(dropped.at(1).at(0).toString(), QStringLiteral("/data/Box.ycf"));

    LogRecords log;
    QMimeData path;
    path.setData(QStringLiteral("CompositionFilePath"), pathBytes(QStringLiteral("/p/Rail.ycf")));
    EXPECT_TRUE(enter(&path));
    drop(&path);
    ASSERT_EQ(dropped.count(), 3);
    EXPECT_EQ(dropped.at(2).at(0).toString(), QStringLiteral("/p/Rail.ycf"));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("composition file drop")), 1);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("file drop:/p/Rail.ycf")), 1);
}

// The extension decides, in upper or lower case, and only at the very end of the name:
// "/m/Relay.step.txt" and "/m/notastep" are refused even by the 3D designer. The same
// "/m/Relay.step" is taken or refused depending on the designer type alone.
TEST_F(DesignerDrops, stepAndIgesModelsAreTakenOnlyByThe3DView)
{
    struct Case
    {
        const char* file;
        Designer::DesignerType type;
        bool taken;
    };
    const Case cases[] = {
        {"/m/Relay.step", Designer::DESIGNER_3D, true},        {"/m/LED.STP", Designer::DESIGNER_3D, true},
        {"/m/Holder.iges", Designer::DESIGNER_3D, true},       {"/m/Holder.IGS", Designer::DESIGNER_3D, true},
        {"/m/Relay.step", Designer::DESIGNER_ELECTRIC, false}, {"/m/Relay.step", Designer::DESIGNER_TABLE, false},
        {"/m/Relay.step.txt", Designer::DESIGNER_3D, false},   {"/m/notastep", Designer::DESIGNER_3D, false},
    };
    for (const Case& c : cases) {
        // Both traces are needed to tell a failing case, since the same file appears with several
        // types.
        SCOPED_TRACE(c.file);
        SCOPED_TRACE(int(c.type));
        // The type is given at construction, so each case needs its own designer. The new one is
        // built before the assignment destroys the old one, so both exist for a moment.
        designer = std::make_unique<RecordingDesigner>(project, c.type);
        designer->resize(300, 200);
        designer->show();
        // Attached after the designer was replaced; a spy on the previous one would record
        // nothing.
        QSignalSpy dropped(designer.get(), &Designer::signalDropComposition);
        QMimeData urls;
        urls.setUrls({QUrl::fromLocalFile(QString::fromLatin1(c.file))});
        EXPECT_EQ(enter(&urls), c.taken);
        if (!c.taken)
            continue;
        drop(&urls);
        ASSERT_EQ(dropped.count(), 1) << "the window imports what is dropped";
        EXPECT_EQ(dropped.at(0).at(0).toString(), QString::fromLatin1(c.file));
    }
}

TEST_F(DesignerDrops, cutIdentityIsLoggedOnceAndNeitherAnnouncedNorDropped)
{
    // Mended: the identity reader threw through the event handlers on a cut stream.
    LogRecords log;
    QSignalSpy entered(designer.get(), &Designer::signalDragEnterCuid);
    QSignalSpy dropped(designer.get(), &Designer::signalDropCuid);
    QMimeData data;
    // The format name is enough for the enter to be accepted, but five bytes do not hold a whole
    // identity, so there is nothing to announce or to drop.
    data.setData(QStringLiteral("CUID"), cuidBytes(library).left(5));
    EXPECT_TRUE(enter(&data));
    EXPECT_EQ(entered.count(), 0);
    EXPECT_FALSE(designer->isDragAnnounced());
    // Counts every INFO record whatever its text: one after the enter, and two once the drop has
    // tried to read the same bytes again.
    EXPECT_EQ(log.count(EMessage::INFO), 1);
    drop(&data);
    EXPECT_EQ(dropped.count(), 0);
    EXPECT_EQ(log.count(EMessage::INFO), 2) << "one line for the drop";

    QSignalSpy compositions(designer.get(), &Designer::signalDropComposition);
    QMimeData path;
    // Six bytes keep the length field, which promises 22 bytes, and just one UTF-16 unit, so
    // reading the string fails and no composition may be reported.
    path.setData(QStringLiteral("CompositionFilePath"), pathBytes(QStringLiteral("/p/Rail.ycf")).left(6));
    EXPECT_TRUE(enter(&path)) << "the format is enough to accept";
    drop(&path);
    EXPECT_EQ(compositions.count(), 0);
}

TEST_F(DesignerDrops, treeItemsAreAnnouncedUnlessMarked)
{
    QTreeWidget tree;
    auto* plain = new QTreeWidgetItem(&tree, {QStringLiteral("Plate")});
    auto* marked = new QTreeWidgetItem(&tree, {QStringLiteral("Group")});
    // This role and value on column 0 mark the item. A marked item is accepted without an
    // announcement, yet its drop is still reported.
    marked->setData(0, 1300, 1);
    // An event built by hand has no drag source, so the tree is passed in as one. The item being
    // dragged is then the tree's current item, which is why setCurrentItem comes before each
    // enter.
    designer->setDragSourceOverride(&tree);
    // Has to run before the spies are made, because QSignalSpy looks up the argument types of its
    // signal when it is constructed.
    qRegisterMetaType<QTreeWidgetItem*>("QTreeWidgetItem*");
    QSignalSpy entered(designer.get(), &Designer::signalDragEnterItem);
    QSignalSpy dropped(designer.get(), &Designer::signalDropItem);
    LogRecords log;

    // Stays without any format, so the item can come from the source tree only.
    QMimeData data;
    tree.setCurrentItem(plain);
    EXPECT_TRUE(enter(&data));
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).value<QTreeWidgetItem*>(), plain);
    EXPECT_TRUE(designer->isActiveDragging());

    tree.setCurrentItem(marked);
    EXPECT_TRUE(enter(&data));
    EXPECT_EQ(entered.count(), 1);

    drop(&data);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).value<QTreeWidgetItem*>(), marked);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("item drop:Group")), 1);
    EXPECT_FALSE(designer->isActiveDragging());
}

TEST(DropDecoding, everyPrefixAndMutationGivesOneSignalOrNone)
{
    // One decode function reads every format; fed with every prefix and seeded mutations of each drag
    // format, a designer reports one drop signal or none, and never crashes.
    auto project = makeProject();
    RecordingDesigner designer(project, Designer::DESIGNER_TABLE);
    // One counter serves all the connected signals. It is set to 0 before each delivery, so every
    // check covers a single event.
    int reported = 0;
    QObject::connect(&designer, &Designer::signalDropCuid, [&] { ++reported; });
    QObject::connect(&designer, &Designer::signalDropComposition, [&] { ++reported; });
    QObject::connect(&designer, &Designer::signalDropItem, [&] { ++reported; });
    QObject::connect(&designer, &Designer::signalDragEnterCuid, [&] { ++reported; });

    CUID library;
    const QList<QPair<QString, QByteArray>> formats = {
        {QStringLiteral("CUID"), cuidBytes(library)},
        {QStringLiteral("CompositionFilePath"), pathBytes(QStringLiteral("/lib/Plate.ycf"))},
        {QStringLiteral("uuid"), QUuid::createUuid().toByteArray()},
        {QStringLiteral("ASSISTANT_ID"), QByteArrayLiteral("12")},
        {QStringLiteral("FileName"), QByteArrayLiteral("/x/Rail.ycf")},
    };
    // The fixed seed repeats the same choice of edits in every run; the uuid payload, however, is
    // created anew each time.
    QRandomGenerator random(39);
    int cases = 0;
    for (const auto& format : formats) {
        QList<QByteArray> inputs;
        // Runs from the empty input up to and including the full length, so the unaltered bytes
        // are among the inputs.
        for (int n = 0; n <= format.second.size(); ++n)
            inputs << format.second.left(n);
        for (int m = 0; m < 200; ++m) {
            QByteArray bytes = format.second;
            // Gives one to four edits. Two edits may hit the same position or write the byte
            // already there, so an altered input can equal the original.
            const int edits = 1 + int(random.bounded(4));
            for (int e = 0; e < edits && !bytes.isEmpty(); ++e)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
            inputs << bytes;
        }
        for (const QByteArray& bytes : inputs) {
            QMimeData data;
            data.setData(format.first, bytes);
            (void)decodeDropData(&data);
            reported = 0;
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            // Handed over without QApplication, so the drop below does not depend on this enter
            // having been accepted.
            designer.deliverDragEnter(&enter);
            EXPECT_LE(reported, 1);
            reported = 0;
            QDropEvent dropEvent(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            designer.deliverDrop(&dropEvent);
            EXPECT_LE(reported, 1);
            ++cases;
        }
    }
    // Guards against loops that run empty. Five formats with 200 altered inputs each make 1000,
    // and the prefixes come on top: "12" alone adds three, of length 0, 1 and 2.
    EXPECT_GT(cases, 1000);
}
