// The new-sheet template dialog: the entries it lists, what it returns for each way of closing it, the
// sheet names read in the background, and template files that are damaged or outlive the dialog.
#include "gui/frames/sheettemplatedialog.h"

#include "gui/toolbox/tests/sheettemplatefiles.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using templatefiles::saveTemplate;
using templatefiles::TemplateFolders;
using templatefiles::writeBytes;

namespace {

// The tests match these literals against item texts and log records, so a change to the dialog's
// placeholder or to one of its log messages has to be repeated here. A template item carries the
// first text until its read delivers a sheet name and keeps it when the read fails; the other
// three are counted among the WARN records.
const QString reading = QStringLiteral("reading...");
const QString readProblem = QStringLiteral("Problem z otwarciem pliku szablonu ");
const QString exceptionProblem = QString::fromUtf8("Przechwycono wyjątek podczas próby otwarcia pliku");
const QString noItemProblem = QStringLiteral("Nie znaleziono reprezentacji dla szablonu ");

QStringList texts(const QTreeWidget* tree)
{
    QStringList result;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result << tree->topLevelItem(i)->text(0);
    return result;
}

// The path sits in column 0 under Qt::UserRole. The empty-template item has no such data, so its
// invalid QVariant turns into an empty string at index 0.
QStringList paths(const QTreeWidget* tree)
{
    QStringList result;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result << tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return result;
}

// Items hold absolute paths, so expected paths are brought into the same form before they are
// compared.
QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

/// A named sheet with a text on it, stored as the template container hands it to its reader.
QByteArray sheetData(const QString& name)
{
    Sheet sheet(nullptr, 0);
    sheet.setSheetName(name);
    sheet.setType(1);
    sheet.addComponent(std::make_shared<TextSheet>(QStringLiteral("title block"), QFont(QStringLiteral("Arial"), 10),
                                                   QColor(Qt::black)));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream version decides how Qt types such as QFont are encoded, so it is pinned instead
    // of following the default of the Qt in use.
    out.setVersion(QDataStream::Qt_4_6);
    sheet.serialize(out);
    return bytes;
}

/// A sound template container holding the bytes as its sheet data.
void writeContainer(const QString& path, const QByteArray& data)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // A failed ASSERT leaves only this helper: the calling test records the failure and carries on
    // without a usable file.
    ASSERT_EQ(file->write(path, data, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    ASSERT_TRUE(file->getStatus() & BaseFile::STATUS_COMPLETE);
}

/// Waits until every read the dialog started has been taken.
bool readsTaken(const SheetTemplateDialog& dialog)
{
    // qWaitFor keeps the event loop running, which the reads need in order to report back. It
    // returns as soon as the count reaches 0; the 120000 ms are only an upper limit, after which
    // the result is false.
    return QTest::qWaitFor([&dialog] { return dialog.getPendingReads() == 0; }, 120000);
}

/// The dialog with its read handling open to the tests.
class OpenDialog : public SheetTemplateDialog
{
public:
    using SheetTemplateDialog::findItemData;
    using SheetTemplateDialog::slotFinishedReadTemplate;
};

class SheetTemplateDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The multiplier is static and shared by the whole process, so the former value is kept
        // here and put back in TearDown.
        formerCalibration = Sheet::calibrationMultiplier;
        Sheet::calibrationMultiplier = 3.7792895f;
    }
    void TearDown() override
    {
        // No read of one test may report into the next.
        EXPECT_TRUE(QTest::qWaitFor([] { return BaseFile::getFilesToReadInWorking().isEmpty(); }, 120000));
        // Runs what is still queued for this thread while the fixture's folders and log exist;
        // they are destroyed after TearDown.
        QCoreApplication::processEvents();
        Sheet::calibrationMultiplier = formerCalibration;
    }

    QString systemPath(const QString& fileName) const { return QDir(folders.systemFolder()).filePath(fileName); }

    /// Runs getTemplate while the answer closes the dialog once it is shown; gives the returned path.
    static QString choose(SheetTemplateDialog& dialog, const std::function<void(SheetTemplateDialog*)>& answer)
    {
        // The answerer has to exist before getTemplate, which blocks until the dialog closes. The
        // cast passes only a template dialog on to the answer and ignores other widgets.
        zoktest::WidgetAnswerer answerer([&answer](QWidget* widget) {
            if (auto* shown = qobject_cast<SheetTemplateDialog*>(widget))
                answer(shown);
        });
        // An answer that fails to close the dialog must fail the test, not hang it.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] {
            ADD_FAILURE() << "the answer left the dialog open";
            // -1 is neither Accepted (1) nor Rejected (0), so a forced close cannot pass for a
            // real answer in a check of result().
            dialog.done(-1);
        });
        // Started before the blocking call. The timer is a local, so when the dialog closes in
        // time it is destroyed on return and never fires.
        guard.start(60000);
        return dialog.getTemplate();
    }

    float formerCalibration = 1.0f;
    // gtest builds a new fixture object for each test, so folders and log start anew. Dialogs are
    // created inside the test bodies and are gone before these members are.
    TemplateFolders folders;
    zoktest::LogRecords log;
};

} // namespace

TEST_F(SheetTemplateDialogTest, WithoutTemplatesEveryWayOfClosingReturnsNothingAndResultTellsThemApart)
{
    // The returned path is empty in all three cases, so result() alone separates OK from the other
    // two; Cancel and closing the window both give Rejected.
    struct Case
    {
        const char* name;
        std::function<void(SheetTemplateDialog*)> close;
        int result;
    };
    const Case cases[] = {
        {"OK", [](SheetTemplateDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); },
         QDialog::Accepted},
        {"Cancel",
         [](SheetTemplateDialog* d) { d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click(); },
         QDialog::Rejected},
        {"window closed", [](SheetTemplateDialog* d) { d->close(); }, QDialog::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SheetTemplateDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("New sheet"));
        EXPECT_EQ(texts(dialog.getTree()), QStringList{QStringLiteral("Empty template")});
        EXPECT_EQ(dialog.getTree()->currentItem(), dialog.getTree()->topLevelItem(0));
        // isValid tells a path that was never stored from a stored empty one; paths() would show
        // both as an empty string.
        EXPECT_FALSE(dialog.getTree()->topLevelItem(0)->data(0, Qt::UserRole).isValid());
        EXPECT_EQ(dialog.getPendingReads(), 0);

        EXPECT_EQ(choose(dialog, c.close), QString());
        EXPECT_EQ(dialog.result(), c.result);
    }
}

TEST_F(SheetTemplateDialogTest, ItemsShowReadingUntilTheStoredSheetNamesArriveInFolderOrder)
{
    saveTemplate(systemPath(QStringLiteral("B frame.ytm")), QStringLiteral("System B"));
    saveTemplate(systemPath(QStringLiteral("Frame.ytm")), QStringLiteral("System frame"));
    saveTemplate(folders.userPath(QStringLiteral("Frame.ytm")), QStringLiteral("User frame"));
    saveTemplate(folders.userPath(QStringLiteral("nameless.ytm")), QString());

    SheetTemplateDialog dialog;
    QTreeWidget* tree = dialog.getTree();
    ASSERT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(texts(tree), (QStringList{QStringLiteral("Empty template"), reading, reading, reading, reading}))
        << "nothing is named before the reads come back to the event loop";
    // System templates come first, then the user's, each group by file name. The same list is
    // compared again after the reads, because arriving names must not move rows.
    const QStringList expectedPaths{QString(), absolute(systemPath(QStringLiteral("B frame.ytm"))),
                                    absolute(systemPath(QStringLiteral("Frame.ytm"))),
                                    absolute(folders.userPath(QStringLiteral("Frame.ytm"))),
                                    absolute(folders.userPath(QStringLiteral("nameless.ytm")))};
    EXPECT_EQ(paths(tree), expectedPaths) << "the same file name in both folders is listed twice";
    // Row 3 is the user's Frame.ytm. Its tooltip already gives the file's name while the text
    // still says that it is being read.
    EXPECT_EQ(tree->topLevelItem(3)->toolTip(0), QStringLiteral("Frame"));
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));

    ASSERT_TRUE(readsTaken(dialog));
    EXPECT_EQ(texts(tree),
              (QStringList{QStringLiteral("Empty template"), QStringLiteral("System B"), QStringLiteral("System frame"),
                           QStringLiteral("User frame"), QStringLiteral("nameless")}))
        << "a sheet stored without a name shows its file's name, never a blank entry";
    EXPECT_EQ(paths(tree), expectedPaths) << "the tree is not sorted by the names";
    EXPECT_EQ(log.count(EMessage::WARN), 0);
}

TEST_F(SheetTemplateDialogTest, DoubleClickOnATemplateAcceptsWithItsPath)
{
    saveTemplate(folders.userPath(QStringLiteral("a.ytm")), QStringLiteral("First"));
    saveTemplate(folders.userPath(QStringLiteral("b.ytm")), QStringLiteral("Second"));
    SheetTemplateDialog dialog;
    ASSERT_TRUE(readsTaken(dialog));

    const QString path = choose(dialog, [](SheetTemplateDialog* shown) {
        QTreeWidget* tree = shown->getTree();
        // Item views put off their layout; without this the rectangle asked for next could be
        // empty and the click would miss.
        tree->doItemsLayout();
        // Row 0 is the empty template and row 1 is a.ytm, so row 2 is b.ytm. The rectangle is in
        // viewport coordinates, which is why the clicks go to the viewport.
        const QRect rect = tree->visualItemRect(tree->topLevelItem(2));
        // A double click as a person makes it: a click, then the second press that the toolkit
        // reports as the double click.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    });
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(path, absolute(folders.userPath(QStringLiteral("b.ytm"))));
}

TEST_F(SheetTemplateDialogTest, CutAndMutatedTemplatesKeepReadingAndCanStillBeChosen)
{
    const QByteArray good = saveTemplate(folders.userPath(QStringLiteral("good.ytm")), QStringLiteral("Good sheet"));
    QStringList cut;
    // Lengths run from an empty file to one lacking just its last byte. They have to differ, since
    // each makes a file name (4 gives cut0004) and the item count below expects one row per entry
    // in cut.
    for (int n : {0, 4, 12, 28, 29, 40, good.size() / 2, good.size() - 1}) {
        const QString name = QStringLiteral("cut%1").arg(n, 4, 10, QLatin1Char('0'));
        writeBytes(folders.userPath(name + QStringLiteral(".ytm")), good.left(n));
        cut << absolute(folders.userPath(name + QStringLiteral(".ytm")));
    }
    QStringList mutated;
    // The fixed seed gives the same damage on every run. Both mutation loops draw from this
    // generator, so an extra draw in the first changes the files of the second.
    QRandomGenerator random(7611);
    for (int i = 0; i < 24; ++i) {
        QByteArray bytes = good;
        // One to three changes per file: i = 2 makes three, by XOR, 0xFF and XOR. The XOR operand
        // is 1 to 255 and never 0, so the first change always alters its byte.
        for (int f = 0; f < 1 + i % 3; ++f) {
            const int at = int(random.bounded(quint32(bytes.size())));
            bytes[at] = (f % 2) ? char(0xFF) : char(bytes[at] ^ char(1 + random.bounded(255u)));
        }
        const QString name = QStringLiteral("mutated%1").arg(i, 2, 10, QLatin1Char('0'));
        writeBytes(folders.userPath(name + QStringLiteral(".ytm")), bytes);
        mutated << absolute(folders.userPath(name + QStringLiteral(".ytm")));
    }

    // Sound containers around damaged sheets: the sheet reader itself meets the damage.
    const QByteArray body = sheetData(QStringLiteral("Good sheet"));
    for (int n : {0, 3, 10, body.size() / 3, body.size() / 2, body.size() - 4, body.size() - 1}) {
        const QString path = folders.userPath(QStringLiteral("body-cut%1.ytm").arg(n, 4, 10, QLatin1Char('0')));
        writeContainer(path, body.left(n));
        cut << absolute(path);
    }
    for (int i = 0; i < 24; ++i) {
        QByteArray bytes = body;
        for (int f = 0; f < 1 + i % 3; ++f) {
            const int at = int(random.bounded(quint32(bytes.size())));
            bytes[at] = (f % 2) ? char(0xFF) : char(bytes[at] ^ char(1 + random.bounded(255u)));
        }
        const QString path = folders.userPath(QStringLiteral("body-mutated%1.ytm").arg(i, 2, 10, QLatin1Char('0')));
        writeContainer(path, bytes);
        mutated << absolute(path);
    }

    SheetTemplateDialog dialog;
    ASSERT_TRUE(readsTaken(dialog));
    QTreeWidget* tree = dialog.getTree();
    // The empty template, good.ytm, 8 + 7 cut files and 24 + 24 mutated ones make 65 rows.
    ASSERT_EQ(tree->topLevelItemCount(), 1 + 1 + cut.size() + mutated.size());
    int keptReading = 0;
    // Mutated files get no check of their own text, because a changed byte may still leave a
    // readable sheet; they count only through keptReading.
    for (int i = 1; i < tree->topLevelItemCount(); ++i) {
        const QString path = tree->topLevelItem(i)->data(0, Qt::UserRole).toString();
        const QString text = tree->topLevelItem(i)->text(0);
        SCOPED_TRACE(path.toStdString());
        if (cut.contains(path)) {
            EXPECT_EQ(text, reading) << "a file cut short is never named";
        }
        if (path == absolute(folders.userPath(QStringLiteral("good.ytm")))) {
            EXPECT_EQ(text, QStringLiteral("Good sheet"));
        }
        if (text == reading)
            ++keptReading;
    }
    // At least 15 + 16 = 31: every cut file and 16 of the 48 mutated ones.
    EXPECT_GE(keptReading, cut.size() + 16) << "most changed bytes break the stored sheet";
    // A damaged file may end in either warning, so the two counts are added.
    EXPECT_EQ(log.count(EMessage::WARN, readProblem) + log.count(EMessage::WARN, exceptionProblem), keptReading)
        << "one warning for each file that stays unnamed";
    EXPECT_EQ(log.count(EMessage::WARN, noItemProblem), 0);

    // A damaged template is still offered: choosing it returns its path.
    const int row = 1 + paths(tree).mid(1).indexOf(cut.first());
    const QString chosen = choose(dialog, [row](SheetTemplateDialog* shown) {
        shown->getTree()->setCurrentItem(shown->getTree()->topLevelItem(row));
        shown->accept();
    });
    EXPECT_EQ(chosen, cut.first());
}

TEST_F(SheetTemplateDialogTest, AReadOfAFileWithoutItsItemChangesNothing)
{
    const QString file = folders.userPath(QStringLiteral("t.ytm"));
    saveTemplate(file, QStringLiteral("Sheet"));
    OpenDialog dialog;
    ASSERT_TRUE(readsTaken(dialog));
    EXPECT_EQ(dialog.findItemData(absolute(file)), dialog.getTree()->topLevelItem(1));
    EXPECT_EQ(dialog.findItemData(QString()), nullptr) << "the empty-template item is never found";

    const QString other = absolute(folders.userPath(QStringLiteral("elsewhere.ytm")));
    // The copy is made after the dialog has listed the folder, so it is a readable template for
    // which no item exists.
    QFile::copy(file, other);
    auto read = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    ASSERT_EQ(read->read(other, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    // The test does the read itself and hands it straight to the slot, in place of a read the
    // dialog started.
    dialog.slotFinishedReadTemplate(read);

    EXPECT_EQ(texts(dialog.getTree()), (QStringList{QStringLiteral("Empty template"), QStringLiteral("Sheet")}));
    EXPECT_EQ(log.count(EMessage::WARN, noItemProblem + other), 1);
}

TEST_F(SheetTemplateDialogTest, ReadsThatEndAfterTheDialogIsGoneReachNobody)
{
    for (int i = 0; i < 8; ++i)
        saveTemplate(folders.userPath(QStringLiteral("t%1.ytm").arg(i)), QStringLiteral("Sheet %1").arg(i));
    // No event loop runs between construction and delete, so all eight reads still count as
    // pending each time a dialog goes.
    for (int round = 0; round < 3; ++round) {
        auto* dialog = new SheetTemplateDialog;
        EXPECT_EQ(dialog->getPendingReads(), 8);
        delete dialog;
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return BaseFile::getFilesToReadInWorking().isEmpty(); }, 120000));
    QCoreApplication::processEvents();
    // The second pass runs what the first one may have queued.
    QCoreApplication::processEvents();
    EXPECT_EQ(log.count(EMessage::WARN), 0) << "nothing reports into a dialog that is gone";
}
