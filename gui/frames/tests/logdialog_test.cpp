// The log viewer: what it shows of the log file (this run only, a snapshot), and what it shows when
// the file cannot be read.
#include "gui/frames/logdialog.h"

#include "system/logger/filelog.h"
#include "system/logger/logger.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// Compared whole, both line breaks included, so a change to the wording or the breaks of the line
// that opens a run's part fails the tests that build on it.
const QString runHeader = QStringLiteral("\nLog file open for program run ID = \n");

// The path is worked out afresh at each call. The tests use it both for the log file and for a
// folder of the same name that blocks it.
QString logPath()
{
    return QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
}

// The process logger keeps its log file open: it must let go of it before the file is replaced, or it
// goes on writing into the removed file and later readers of the log see nothing of it. It opens the
// file again at its next record.
void closeProcessLogFiles()
{
    // static_cast checks nothing at run time, so the output's own type is tested first; deinit()
    // is reached only on a FileLog.
    if (auto logger = System::getInstance()->getLogger(0))
        for (const auto& output : logger->getOutputs())
            if (output->getLogType() == LogOutput::FILE_LOG)
                static_cast<FileLog*>(output.get())->deinit();
}

// The browser is found by its object name, which must stay as it is in the dialog. Plain text
// comes back with one '\n' for each paragraph break, so it can be compared with the file's text
// directly.
QString shownText(LogDialog& dialog)
{
    return dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->toPlainText();
}

/// Puts a log of an earlier run in place and opens this run's file output after it.
class LogDialogTest : public ::testing::Test
{
protected:
    // The order matters: writers let go, whatever stands at the path goes, the earlier run is
    // written, and only then does this run's output open behind it. A test that stopped early may
    // have left a folder at the path, which QFile::remove() cannot take away; removeRecursively()
    // in turn does nothing when the path holds a plain file or nothing.
    void SetUp() override
    {
        closeProcessLogFiles();
        QDir(logPath()).removeRecursively();
        QFile::remove(logPath());
        QFile earlier(logPath());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("[earlier] INFO an earlier run\n");
        earlier.close();
        // Opened last, so that this run's header lands after the earlier record. Opened first, it
        // would leave the viewer no earlier part to hide.
        ASSERT_TRUE(output.init());
    }

    void TearDown() override
    {
        // Both writers close before the file goes, the fixture's own output and that of the
        // process logger.
        output.deinit();
        closeProcessLogFiles();
        QDir(logPath()).removeRecursively();
        QFile::remove(logPath());
    }

    // Tests write records straight to this output instead of through the process logger, and may
    // close and reopen it to replace the log in mid-test.
    FileLog output;
};

} // namespace

TEST_F(LogDialogTest, showsOnlyThisRunAndNothingMoreBeforeAnythingIsLogged)
{
    // No update is asked for here: the constructor alone has to fill the browser.
    LogDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Log"));
    auto* browser = dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->document()->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Log contain"));
    EXPECT_EQ(shownText(dialog), runHeader) << "a run that logged nothing shows no record";
    EXPECT_FALSE(shownText(dialog).contains(QStringLiteral("earlier run")));
}

TEST_F(LogDialogTest, isASnapshotUntilUpdatedAndKeepsTheTextAsWritten)
{
    LogDialog dialog;
    const QString polish = QStringLiteral("[now] WARN Zażółć gęślą jaźń <b>not bold</b>");
    // The record carries tags and letters outside Latin-1, so both reading it as rich text and
    // decoding it wrongly would change what is shown.
    output.write(polish);
    EXPECT_FALSE(shownText(dialog).contains(polish));

    dialog.updateLogContain();
    // write() ends the record with the line break itself, which is why one is added to the
    // expected text.
    EXPECT_EQ(shownText(dialog), runHeader + polish + QLatin1Char('\n'));
    EXPECT_FALSE(shownText(dialog).contains(QStringLiteral("earlier run")));
    EXPECT_EQ(dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))
                  ->document()
                  ->metaInformation(QTextDocument::DocumentTitle),
              QStringLiteral("Log contain"));
    EXPECT_TRUE(dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->isReadOnly());
}

TEST_F(LogDialogTest, unreadableLogShowsTheOpenError)
{
    struct Case
    {
        // Used only to label a failure; folder decides whether a directory takes the place of the
        // removed file.
        const char* name;
        bool folder;
    };
    const Case cases[] = {{"missing", false}, {"a folder in its place", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        output.deinit();
        QFile::remove(logPath());
        if (c.folder) {
            // A directory at the log's own path exists under the right name but cannot be opened
            // as a file, which is a different failure from a missing one.
            ASSERT_TRUE(QDir().mkpath(logPath()));
        }
        LogDialog dialog;
        EXPECT_EQ(shownText(dialog), QStringLiteral("Log open error"));
        // The comparison is for equality, so a second failed read must replace the message and not
        // add another copy of it.
        dialog.updateLogContain();
        EXPECT_EQ(shownText(dialog), QStringLiteral("Log open error"));
        QDir(logPath()).removeRecursively();
    }
}

TEST_F(LogDialogTest, closeButtonRejects)
{
    LogDialog dialog;
    dialog.show();
    auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->standardButtons(), QDialogButtonBox::Close);
    // click() runs the connected slots before it returns, so the result can be checked at once
    // without an event loop.
    box->button(QDialogButtonBox::Close)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

namespace {

/// Appends raw bytes to the log file, as another writer of the run would.
void appendRaw(const QByteArray& bytes)
{
    // The file object closes at the end of the function, so the bytes are flushed and a viewer can
    // read them as soon as the call returns. A failed assertion leaves only this helper, not the
    // test that called it.
    QFile file(logPath());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

QTextDocument* documentOf(LogDialog& dialog)
{
    return dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->document();
}

} // namespace

TEST_F(LogDialogTest, aLongLogOpensOnItsEndAndTheEarlierRecordsComeSliceBySlice)
{
    // Records of several lengths, some with characters of more than one byte, well beyond the tail.
    QByteArray records;
    // The filler runs from 0 to 36 letters and starts again: record 36 has 36 of them, record 37
    // none. Cuts at fixed byte counts therefore fall at varying places in a record, at times
    // inside a two-byte letter.
    for (int i = 0; records.size() < 3 * LogDialog::TAIL_BYTES; ++i)
        records += QStringLiteral("[r%1] INFO żółw %2\n").arg(i).arg(QString(i % 37, QLatin1Char('x'))).toUtf8();
    appendRaw(records);
    const QString whole = FileLog::getFileLogContains();

    LogDialog dialog;
    const QString tail = shownText(dialog);
    EXPECT_TRUE(dialog.hasEarlierRecords());
    // The limit counts bytes, not characters, hence the conversion back to UTF-8. The tail may be
    // shorter than the limit because it begins at a record's start.
    EXPECT_LE(tail.toUtf8().size(), LogDialog::TAIL_BYTES);
    EXPECT_TRUE(whole.endsWith(tail));
    EXPECT_TRUE(tail.startsWith(QStringLiteral("[r"))) << "the tail starts with a whole record";

    int slices = 0;
    // The bound of 1000 turns a viewer that keeps claiming earlier records into a failure instead
    // of an endless loop.
    while (dialog.hasEarlierRecords() && slices < 1000) {
        dialog.showEarlierRecords();
        ++slices;
        // Checked after each slice, so a lost, doubled or half-decoded character at a seam shows
        // up at the step that caused it.
        EXPECT_TRUE(whole.endsWith(shownText(dialog)));
    }
    // Three tails were logged and at most one is shown at first, so at least two remain. Were a
    // tail as long as four slices, eight calls would be the least that could bring them in.
    EXPECT_GE(slices, int(2 * LogDialog::TAIL_BYTES / LogDialog::EARLIER_BYTES));
    EXPECT_FALSE(dialog.hasEarlierRecords());
    EXPECT_EQ(shownText(dialog), whole) << "all slices together are what one read gives";
    EXPECT_FALSE(shownText(dialog).contains(QStringLiteral("earlier run")));
}

TEST_F(LogDialogTest, scrollingToTheTopBringsTheEarlierRecords)
{
    QByteArray records;
    for (int i = 0; records.size() < 2 * LogDialog::TAIL_BYTES; ++i)
        records += QStringLiteral("[r%1] INFO a record of the run\n").arg(i).toUtf8();
    appendRaw(records);
    LogDialog dialog;
    const QString whole = FileLog::getFileLogContains();
    // A small view keeps the text much taller than the window, so the scroll bar has a range to
    // move in.
    dialog.resize(400, 300);
    dialog.show();
    auto* browser = dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    const int before = shownText(dialog).size();
    ASSERT_TRUE(dialog.hasEarlierRecords());
    // Going to the bottom first makes the next move a real change: a scroll bar reports a new
    // value only when it differs from the old one.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->minimum());
    // The slice arrives in a later turn of the event loop, so the test has to let events run until
    // the text has grown.
    ASSERT_TRUE(zoktest::waitUntil([&] { return shownText(dialog).size() > before; }, 10000));
    EXPECT_TRUE(whole.endsWith(shownText(dialog)));
    // Text put in above pushes the old records down. Had the bar stayed at its minimum, the reader
    // would be looking at other records than before.
    EXPECT_GT(browser->verticalScrollBar()->value(), browser->verticalScrollBar()->minimum())
        << "the view stays on the records it showed";
}

TEST_F(LogDialogTest, aRefreshAppendsWhatIsNewAndReadsAReplacedLogAnew)
{
    output.write(QStringLiteral("[one] INFO first"));
    LogDialog dialog;
    QTextDocument* document = documentOf(dialog);
    QSignalSpy changes(document, &QTextDocument::contentsChange);

    // characterCount() includes the closing paragraph separator, so one less is the position at
    // the end of the text: 10 characters count as 11, and appending happens at 10.
    const int length = document->characterCount() - 1;
    output.write(QStringLiteral("[two] INFO second"));
    dialog.updateLogContain();
    ASSERT_EQ(changes.count(), 1);
    // contentsChange carries position, characters removed and characters added, in that order.
    EXPECT_EQ(changes.first().at(0).toInt(), length) << "only appended";
    EXPECT_EQ(changes.first().at(1).toInt(), 0) << "nothing removed";
    EXPECT_EQ(shownText(dialog), FileLog::getFileLogContains());

    // A character whose bytes come in two writes is shown once it is whole.
    const QByteArray letter = QStringLiteral("ą").toUtf8();
    ASSERT_EQ(letter.size(), 2);
    appendRaw("[three] INFO " + letter.left(1));
    // Refreshes while only the first byte of the letter is in the file. Decoding that byte now
    // would leave a replacement character behind, and the comparison after the next refresh would
    // fail.
    dialog.updateLogContain();
    appendRaw(letter.mid(1) + "\n");
    dialog.updateLogContain();
    EXPECT_EQ(shownText(dialog), FileLog::getFileLogContains());
    EXPECT_TRUE(shownText(dialog).endsWith(QStringLiteral("[three] INFO ą\n")));

    // Another output opens the log anew: the viewer shows that run's part, not the old one.
    output.deinit();
    closeProcessLogFiles();
    QFile::remove(logPath());
    ASSERT_TRUE(output.init());
    output.write(QStringLiteral("[new] INFO after"));
    // The same dialog goes on, so what it remembers about the old file must not be applied to the
    // new one.
    dialog.updateLogContain();
    EXPECT_EQ(shownText(dialog), FileLog::getFileLogContains());
    EXPECT_FALSE(shownText(dialog).contains(QStringLiteral("[one]")));
    // Read through the pointer taken at the start: the viewer is expected to refill its document,
    // not to set another.
    EXPECT_EQ(document->metaInformation(QTextDocument::DocumentTitle), QStringLiteral("Log contain"));
}

TEST_F(LogDialogTest, refreshesBetweenEarlierSlicesStillAddUpToTheWholeLog)
{
    QByteArray records;
    for (int i = 0; records.size() < 2 * LogDialog::TAIL_BYTES; ++i)
        records += QStringLiteral("[r%1] INFO ćma %2\n").arg(i).arg(QString(i % 29, QLatin1Char('y'))).toUtf8();
    appendRaw(records);

    LogDialog dialog;
    ASSERT_TRUE(dialog.hasEarlierRecords());
    // The shown text grows at both ends in each round: the late record is appended below, then a
    // slice is put in above. Either step would go wrong if the other upset the viewer's idea of
    // where its text begins or ends in the file.
    for (int round = 0; dialog.hasEarlierRecords() && round < 1000; ++round) {
        appendRaw(QStringLiteral("[late%1] INFO logged while the viewer was open\n").arg(round).toUtf8());
        dialog.updateLogContain();
        dialog.showEarlierRecords();
        // The log is read again each round because it has just grown by one record.
        ASSERT_TRUE(FileLog::getFileLogContains().endsWith(shownText(dialog))) << round;
    }
    EXPECT_FALSE(dialog.hasEarlierRecords());
    EXPECT_EQ(shownText(dialog), FileLog::getFileLogContains()) << "what one read of the log gives";
}

TEST_F(LogDialogTest, aViewerClosedWhileAnEarlierSliceIsDueGoesWithoutHarm)
{
    QByteArray records;
    for (int i = 0; records.size() < 2 * LogDialog::TAIL_BYTES; ++i)
        records += QStringLiteral("[r%1] INFO a record of the run\n").arg(i).toUtf8();
    appendRaw(records);

    // Created on the heap so that the test decides the moment of deletion, between the scroll and
    // the next turn of events.
    auto* dialog = new LogDialog;
    dialog->resize(400, 300);
    dialog->show();
    auto* browser = dialog->findChild<QTextBrowser*>(QStringLiteral("textBrowser"));
    ASSERT_TRUE(dialog->hasEarlierRecords());
    // Scrolling to the top leaves the slice for the next turn; the viewer is closed before it comes.
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->minimum());
    dialog->close();
    delete dialog;
    // The turn the slice was waiting for: a call still bound to the deleted dialog would run here.
    QCoreApplication::processEvents();
    // processEvents() does not by itself deliver deferred deletions posted outside a running loop,
    // so they are sent explicitly, for every receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The log is untouched and a new viewer shows it as before.
    LogDialog again;
    EXPECT_TRUE(FileLog::getFileLogContains().endsWith(shownText(again)));
    EXPECT_TRUE(FileLog::getFileLogContains().endsWith(QString::fromUtf8(records)));
}
