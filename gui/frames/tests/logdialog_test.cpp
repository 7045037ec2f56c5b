// The log viewer: what it shows of the log file (this run only, a snapshot), and what it shows when
// the file cannot be read.
#include "gui/frames/logdialog.h"

#include "system/logger/filelog.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

const QString runHeader = QStringLiteral("\nLog file open for program run ID = \n");

QString logPath()
{
    return QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log"));
}

// The process logger keeps its log file open: it must let go of it before the file is replaced, or it
// goes on writing into the removed file and later readers of the log see nothing of it. It opens the
// file again at its next record.
void closeProcessLogFiles()
{
    if (auto logger = System::getInstance()->getLogger(0))
        for (const auto& output : logger->getOutputs())
            if (output->getLogType() == LogOutput::FILE_LOG)
                static_cast<FileLog*>(output.get())->deinit();
}

QString shownText(LogDialog& dialog)
{
    return dialog.findChild<QTextBrowser*>(QStringLiteral("textBrowser"))->toPlainText();
}

/// Puts a log of an earlier run in place and opens this run's file output after it.
class LogDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        closeProcessLogFiles();
        QDir(logPath()).removeRecursively();
        QFile::remove(logPath());
        QFile earlier(logPath());
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("[earlier] INFO an earlier run\n");
        earlier.close();
        ASSERT_TRUE(output.init());
    }

    void TearDown() override
    {
        output.deinit();
        closeProcessLogFiles();
        QDir(logPath()).removeRecursively();
        QFile::remove(logPath());
    }

    FileLog output;
};

} // namespace

TEST_F(LogDialogTest, showsOnlyThisRunAndNothingMoreBeforeAnythingIsLogged)
{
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
    output.write(polish);
    EXPECT_FALSE(shownText(dialog).contains(polish));

    dialog.updateLogContain();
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
        const char* name;
        bool folder;
    };
    const Case cases[] = {{"missing", false}, {"a folder in its place", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        output.deinit();
        QFile::remove(logPath());
        if (c.folder) {
            ASSERT_TRUE(QDir().mkpath(logPath()));
        }
        LogDialog dialog;
        EXPECT_EQ(shownText(dialog), QStringLiteral("Log open error"));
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
    box->button(QDialogButtonBox::Close)->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}
