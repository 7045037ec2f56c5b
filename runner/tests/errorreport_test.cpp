// The error-report program's flow, run in-process against a stand-in of the reporting service: the
// report it prepares for each way of being started, the sending setting, the dialog's buttons and
// what becomes of the report files.
#include "runner/errorreport/errorreportflow.h"

#include "gui/frames/errorraportdialog.h"
#include "gui/frames/mainframe/choicesetting.h"
#include "runner/tests/errorreportsupport.h"
#include "system/errraportmanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/httpstandin.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace {

using zoktest::formField;
using zoktest::lockableByOthers;

// Tests store a choice here before the flow runs: 0 shows the dialog, 1 sends without it and then
// asks about the restart, 2 skips sending and only asks.
const QString SENDING = QStringLiteral("System/Error handle/Sending raports");
// A run started with a dump turns this on, a run started with a saved report file leaves it off.
// Tests that check it first set it to false, so a value from an earlier session cannot decide the
// result.
const QString ENDED_WITH_REPORT = QStringLiteral("System.Last session ended with error report");
const QString PREVIOUS_SESSION_MESSAGE = QStringLiteral("Previous application process was unexpectedly terminated");
const QString CANNOT_SEND = QStringLiteral("Your error report cannot be sent at this moment.");
const QString THANKS =
    QStringLiteral("We have received your error report and will correct the error as soon as possible.");

// The body holds "name=value" lines, for example "status=ok\nreport_id=9". The tests treat a
// status other than ok as a refusal that keeps the report file.
QByteArray answer(const QByteArray& body)
{
    return zoktest::HttpStandIn::page(body, "text/plain");
}

/// The report files and dumps of the private temporary folder, by name.
QStringList reportFiles()
{
    QStringList names;
    for (const QString& name : QDir(System::getTempPath()).entryList(QDir::Files)) {
        // The suffix comparison is case-sensitive, so a file such as "X.DMP" is listed only if its
        // name also begins with the report prefix.
        if (name.endsWith(QLatin1String(".dmp")) || name.startsWith(QLatin1String(ErrRaportManager::FILE_PREFIX)))
            names << name;
    }
    return names;
}

/// A report file "ZOK2_er_*" in the temporary folder with one record of the message.
QString savedReport(const QString& message)
{
    ErrRaportManager manager;
    // The function name "saved" is looked up again in the exceptionFuncName field of a request,
    // which shows that the record came from this file and was not newly made by the flow.
    BaseException exception(BaseException::LEVEL_ERROR, BaseException::TYPE_REPORT, 0, message, 1,
                            QStringLiteral("saved.cpp"), QStringLiteral("saved"));
    manager.addMessage(EMessage(&exception));
    return manager.forceSave();
}

// The flow creates its own dialog and hands out no pointer, so tests look for it among the
// application's windows. The result is null before the dialog appears and after it is hidden or
// destroyed, so each step has to check it on each tick.
ErrorRaportDialog* shownDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<ErrorRaportDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

template <typename T> T* part(QWidget* dialog, const char* name)
{
    // The search goes by object name and type and gives null if either differs. Callers use the
    // result directly, so a renamed widget in the dialog needs the same change in these tests.
    return dialog->findChild<T*>(QLatin1String(name));
}

/// What a test saw of the dialog when its sending ended (the flow may destroy it right after).
struct SeenEnd
{
    // The starting values are the opposite of what a finished sending should show. If the end is
    // never seen, the expectations fail instead of passing by accident.
    bool ended = false;
    QString info;
    bool thanksPage = false;
    bool closeVisible = false;
    bool sendVisible = true;
    bool cancelVisible = true;
};

class ErrorReportFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(standIn.start());
        // A variable that is not set gives a null array, while one set to nothing gives an empty
        // array that is not null. TearDown relies on that difference to choose between removing
        // and restoring it.
        savedService = qgetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, standIn.address(QString()).toUtf8());
        // This flag belongs to the whole application and outlives the fixture, so the old value is
        // kept for TearDown.
        quitOnLastWindowClosed = QApplication::quitOnLastWindowClosed();
        QApplication::setQuitOnLastWindowClosed(false); // as the program sets it
        // Both keys are registered before a test writes to them, so the values from before the
        // test are the ones put back.
        settings.restoreLater(SENDING);
        settings.restoreLater(ENDED_WITH_REPORT);
        // Files left by an interrupted run would upset the tests that count report files, such as
        // the one expecting exactly two.
        clearFolder();
    }

    void TearDown() override
    {
        if (savedService.isNull())
            qunsetenv(ServiceAddress::ENVIRONMENT_VARIABLE);
        else
            qputenv(ServiceAddress::ENVIRONMENT_VARIABLE, savedService);
        QApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed);
        clearFolder();
    }

    static void clearFolder()
    {
        QDir folder(System::getTempPath());
        // Only names given by reportFiles() are removed, so other content of the temporary folder
        // stays. The list is complete before the first removal.
        for (const QString& name : reportFiles())
            folder.remove(name);
    }

    /// Runs the flow while `step` is called every few milliseconds from its event loops. A flow that
    /// has not ended after the bound is ended by force and fails the test.
    int runFlow(const QStringList& arguments, const std::function<void()>& step = {})
    {
        // The flow blocks until it ends, so a test can act on it only through timers, which fire
        // in the event loops the flow runs. Both timers are local and stop on return, so the
        // captured references stay valid for every call.
        QTimer driver;
        driver.setInterval(5);
        // The step is called again and again, even while an earlier click is still being handled
        // in a nested loop. Steps therefore keep flags for what they have already done.
        QObject::connect(&driver, &QTimer::timeout, [&] {
            if (step)
                step();
        });
        driver.start();
        bool overdue = false;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, [&] {
            overdue = true;
            // A message box still waiting is answered with No first, so an overdue run does not go
            // on to start the main program. The exit code 99 differs from the 0 that tests expect.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->done(QMessageBox::No);
            QCoreApplication::exit(99);
        });
        // The bound is one minute, longer than the 30 seconds the answer tests allow for a
        // sending.
        bound.start(60000);
        const int result = runErrorReportFlow(arguments);
        EXPECT_FALSE(overdue) << "the flow did not end by itself";
        return result;
    }

    /// Watches the dialog's end of sending, reading it as the dialog left it.
    void watchEnd(ErrorRaportDialog* dialog)
    {
        // Steps call this on every tick, and without this check each call would add another
        // connection. The pointer becomes null when the dialog is destroyed, so a later dialog is
        // connected even if it gets the same address.
        if (watched == dialog)
            return;
        watched = dialog;
        // The dialog is also the context object of the connection, so Qt drops the connection with
        // the dialog and the lambda cannot run on a destroyed one.
        QObject::connect(dialog->getErrReportManager(), &ErrRaportManager::signalFinishedSending, dialog,
                         [this, dialog] {
                             // Everything is copied inside the signal, because the widgets may be
                             // gone by the time runFlow() returns. Qt calls slots in the order
                             // they were connected, so the dialog's own handling must have been
                             // connected earlier to be seen here.
                             end.ended = true;
                             end.info = part<QLabel>(dialog, "labelSendedInfo")->text();
                             // Page 1 of the stack is the thanks page, which is also used for the
                             // message that a report could not be sent.
                             end.thanksPage = part<QStackedWidget>(dialog, "stackedWidget")->currentIndex() == 1;
                             end.closeVisible = part<QPushButton>(dialog, "pushButtonClose")->isVisible();
                             end.sendVisible = part<QPushButton>(dialog, "pushButtonSend")->isVisible();
                             end.cancelVisible = part<QPushButton>(dialog, "pushButtonCancel")->isVisible();
                         });
    }

    /// A text dump "<uuid>.dmp" as the crash handler leaves it.
    static QString writtenDump()
    {
        // A new identifier for each call avoids name clashes, and the ".dmp" ending lets
        // reportFiles() and clearFolder() find the file.
        const QString path =
            QDir(System::getTempPath()).absoluteFilePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".dmp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The frame line is searched for in the request, to prove that the dump's content was
        // sent. The file is closed when the function returns, so the text is on disk before the
        // flow opens it.
        file.write("ZOK2 crash dump\nreason: SIGSEGV: Segmentation violation\n#0 frame-of-the-crash\n");
        return path;
    }

    zoktest::HttpStandIn standIn;
    zoktest::SettingsScope settings;
    // Null if the variable was not set before the test.
    QByteArray savedService;
    bool quitOnLastWindowClosed = true;
    QPointer<ErrorRaportDialog> watched;
    SeenEnd end;
};

// ------------------------------------------------------------------------------------ previous session

TEST_F(ErrorReportFlowTest, previousSessionReportIsShownAndSentThenTheProgramQuits)
{
    // Choice 0 makes the flow show its dialog, and the empty argument list below stands for a
    // previous session that ended badly.
    storeChoice(SENDING, 0);
    standIn.setResponse(answer("status=ok\nreport_id=9"));
    // Starts as true because the test expects false, so the test fails if no dialog is ever shown.
    bool restartVisible = true;
    QString explanation;
    QString contents;
    bool contentsHiddenAtFirst = false;
    bool contentsShownByTick = false;
    bool sent = false;
    const int result = runFlow({}, [&] {
        ErrorRaportDialog* dialog = shownDialog();
        if (!dialog || sent)
            return;
        // The end has to be watched before Send is clicked, since the flow may quit and destroy
        // the dialog once the answer arrives.
        watchEnd(dialog);
        restartVisible = part<QPushButton>(dialog, "pushButtonRestart")->isVisible();
        explanation = part<QLabel>(dialog, "label")->text();
        auto* browser = part<QTextBrowser>(dialog, "textBrowserRaportContents");
        contentsHiddenAtFirst = !browser->isVisible();
        // The click changes the visibility at once, so the state before and after it can be
        // compared within one tick.
        part<QCheckBox>(dialog, "checkBoxShowRaports")->click();
        contentsShownByTick = browser->isVisible();
        contents = browser->toPlainText();
        // The letters outside ASCII and the line break check that the comment reaches the service
        // unchanged as UTF-8.
        part<QTextEdit>(dialog, "textEditUserComment")->setPlainText(QStringLiteral("Zażółć: it crashed\non start"));
        // Set before the click, so a tick that arrives while the click is being handled does not
        // send a second time.
        sent = true;
        part<QPushButton>(dialog, "pushButtonSend")->click();
    });

    EXPECT_EQ(result, 0);
    EXPECT_FALSE(restartVisible);
    EXPECT_TRUE(explanation.startsWith("Previous session finished with an error.")) << explanation.toStdString();
    EXPECT_TRUE(contentsHiddenAtFirst);
    EXPECT_TRUE(contentsShownByTick);
    // One "name=value" line per field; the report program's own stack is not in the report.
    EXPECT_TRUE(contents.contains("\nexceptionMsg=" + PREVIOUS_SESSION_MESSAGE + "\n")) << contents.toStdString();
    EXPECT_TRUE(contents.startsWith("backTrace=\n")) << contents.toStdString();
    EXPECT_TRUE(contents.contains("\nexceptionType=" + QString::number(BaseException::TYPE_REPORT) + "\n"));
    // The end of the sending quit the program on the thanks page, which keeps its text for this answer.
    ASSERT_TRUE(end.ended);
    EXPECT_TRUE(end.thanksPage);
    EXPECT_EQ(end.info, THANKS);
    ASSERT_EQ(standIn.requests.size(), 1);
    EXPECT_TRUE(formField(standIn.requests.first(), "exceptionMsg").startsWith(PREVIOUS_SESSION_MESSAGE.toUtf8()));
    EXPECT_EQ(formField(standIn.requests.first(), "backTrace"), QByteArray());
    EXPECT_EQ(formField(standIn.requests.first(), "userMSG"), QStringLiteral("Zażółć: it crashed\non start").toUtf8());
    EXPECT_TRUE(reportFiles().isEmpty()) << "no dump of the report program, and the delivered report is gone: "
                                         << reportFiles().join(", ").toStdString();
}

// ------------------------------------------------------------------------------------ sending setting

TEST_F(ErrorReportFlowTest, automaticSendingOfADumpWaitsForTheServiceBeforeTheRestartQuestion)
{
    storeChoice(SENDING, 1);
    // Starting from false shows that the true value expected at the end was written by this run.
    settings.set(ENDED_WITH_REPORT, false);
    const QString dump = writtenDump();
    standIn.setHolding(true);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));
    // The value -1 means that nothing was looked at yet. It cannot be 0, because 0 boxes is the
    // expected finding.
    int boxesWhilePosting = -1;
    bool dumpHeld = false;
    bool reportHeld = false;
    const int result = runFlow({dump}, [&] {
        // The look happens once, on the first tick after the request has arrived.
        if (boxesWhilePosting >= 0 || standIn.requests.isEmpty())
            return;
        boxesWhilePosting = answerer.seen.size();
        // The helper opens the file anew, and flock() locks of separate opens conflict even within
        // one process. That is why a lock held by the flow can be seen from the same program.
        dumpHeld = !lockableByOthers(dump);
        const QStringList reports = reportFiles().filter(ErrRaportManager::FILE_PREFIX);
        // The size is checked first, so first() is not called on an empty list.
        reportHeld =
            reports.size() == 1 && !lockableByOthers(QDir(System::getTempPath()).absoluteFilePath(reports.first()));
        // Not accepted: the report stays for a later attempt.
        standIn.answerRequest(0, answer("status=error"));
    });

    EXPECT_EQ(result, 0);
    EXPECT_EQ(boxesWhilePosting, 0) << "the restart question came before the service answered";
    EXPECT_TRUE(dumpHeld);
    EXPECT_TRUE(reportHeld);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, "Restart program?");
    EXPECT_EQ(answerer.seen.first().text, "Do you want to restart application now?");
    ASSERT_EQ(standIn.requests.size(), 1);
    const QByteArray request = standIn.requests.first();
    EXPECT_TRUE(formField(request, "exceptionMsg").startsWith("Application crashed\n"));
    EXPECT_TRUE(request.contains("#0 frame-of-the-crash")) << "the dump travels with the report";
    EXPECT_TRUE(Settings::getInstance()->getValue(ENDED_WITH_REPORT).toBool());
    EXPECT_TRUE(reportFiles().contains(QFileInfo(dump).fileName()));
    // The service refused the report, so both files stay: the dump written above and the report
    // the flow made from it.
    EXPECT_EQ(reportFiles().size(), 2) << "the dump and the report stay: " << reportFiles().join(", ").toStdString();
    EXPECT_TRUE(lockableByOthers(dump)) << "the lock ends with the flow";
}

TEST_F(ErrorReportFlowTest, automaticSendingOfAPreviousSessionStillAsksAboutTheRestart)
{
    // The end of a previous-session sending quits a shown dialog's program; unshown, it must not end the
    // question that follows before it is asked.
    storeChoice(SENDING, 1);
    standIn.setResponse(answer("status=ok\nreport_id=9"));
    // No step is passed to the run below. The answerer deals with the message box, and there is no
    // dialog to click.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    EXPECT_EQ(runFlow({}), 0);

    ASSERT_EQ(standIn.requests.size(), 1);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, "Restart program?");
}

TEST_F(ErrorReportFlowTest, skippedSendingOnlyAsksAboutTheRestart)
{
    storeChoice(SENDING, 2);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    EXPECT_EQ(runFlow({}), 0);

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, "Restart program?");
    // The question offers exactly these two buttons.
    EXPECT_EQ(answerer.seen.first().buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(standIn.requests.isEmpty());
    // This is stricter than the check for requests: not even a connection without a request may be
    // opened.
    EXPECT_EQ(standIn.connections.size(), 0);
}

TEST_F(ErrorReportFlowTest, anArgumentEndingInCapitalDmpIsAReportFile)
{
    storeChoice(SENDING, 1);
    settings.set(ENDED_WITH_REPORT, false);
    const QString saved = savedReport(QStringLiteral("saved before the end"));
    QTemporaryDir folder; // not the temporary folder: no other test is to take it for a dump
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("X.DMP"));
    // The move takes the report out of the temporary folder and gives it the capital ending. Were
    // it treated as a dump, the message and function name saved above would not appear in the
    // request's fields.
    ASSERT_TRUE(QFile::rename(saved, path));
    standIn.setResponse(answer("status=ok\nreport_id=9"));
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    // The second argument names no existing file. One request with the content of the first shows
    // that the second is left aside.
    EXPECT_EQ(runFlow({path, QStringLiteral("ignored.dmp")}), 0);

    ASSERT_EQ(standIn.requests.size(), 1);
    const QByteArray request = standIn.requests.first();
    EXPECT_TRUE(formField(request, "exceptionMsg").startsWith("saved before the end\n"));
    EXPECT_EQ(formField(request, "exceptionFuncName"), "saved");
    // A report file does not turn this setting on, unlike the dump in the automatic sending test.
    EXPECT_FALSE(Settings::getInstance()->getValue(ENDED_WITH_REPORT).toBool());
}

// ------------------------------------------------------------------------------------ dialog buttons

TEST_F(ErrorReportFlowTest, aDroppedConnectionKeepsTheReportAndCloseLeavesItThere)
{
    storeChoice(SENDING, 0);
    const QString report = savedReport(QStringLiteral("kept for later"));
    // The request must stay open until the test cuts it, otherwise an answer could end the sending
    // first.
    standIn.setHolding(true);
    bool sent = false;
    bool closed = false;
    const int result = runFlow({report}, [&] {
        ErrorRaportDialog* dialog = shownDialog();
        if (!dialog)
            return;
        watchEnd(dialog);
        // The branches follow one another over several ticks: click Send, drop the connection once
        // the request is there, then click Close after the end was seen.
        if (!sent) {
            sent = true;
            part<QPushButton>(dialog, "pushButtonSend")->click();
        } else if (!standIn.requests.isEmpty() && !end.ended) {
            // This may be repeated on later ticks until the end of sending has been signalled.
            standIn.dropConnections();
        } else if (end.ended && !closed) {
            closed = true;
            part<QPushButton>(dialog, "pushButtonClose")->click();
        }
    });

    EXPECT_EQ(result, 0);
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.info, CANNOT_SEND);
    EXPECT_TRUE(end.thanksPage);
    EXPECT_TRUE(end.closeVisible);
    EXPECT_FALSE(end.sendVisible);
    EXPECT_FALSE(end.cancelVisible);
    // Closing after a failed sending keeps the file, while Cancel in the next test deletes it.
    EXPECT_TRUE(QFileInfo::exists(report));
}

TEST_F(ErrorReportFlowTest, cancelDeletesTheReportAndTheDump)
{
    storeChoice(SENDING, 0);
    const QString dump = writtenDump();
    bool cancelled = false;
    const int result = runFlow({dump}, [&] {
        ErrorRaportDialog* dialog = shownDialog();
        if (!dialog || cancelled)
            return;
        cancelled = true;
        // The flow has already made a report from the dump, so there are two files for Cancel to
        // delete.
        EXPECT_EQ(reportFiles().size(), 2);
        part<QPushButton>(dialog, "pushButtonCancel")->click();
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(reportFiles().isEmpty()) << reportFiles().join(", ").toStdString();
    EXPECT_TRUE(standIn.requests.isEmpty());
}

// ------------------------------------------------------------------------------------ outside input

struct BadReportCase
{
    // It becomes the last part of the test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::function<QString(const QString& folder)> make; ///< makes the argument inside the folder
};

class ErrorReportBadFileTest : public ErrorReportFlowTest, public ::testing::WithParamInterface<BadReportCase>
{
};

TEST_P(ErrorReportBadFileTest, aBadReportFileShowsWhatThereIsAndEndsCleanly)
{
    storeChoice(SENDING, 0);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The argument is made here and not when the cases are listed, because the folder exists only
    // now. The truncated case also saves a report in the temporary folder, which TearDown clears.
    const QString argument = GetParam().make(folder.path());
    QString contents;
    bool cancelled = false;
    const int result = runFlow({argument}, [&] {
        ErrorRaportDialog* dialog = shownDialog();
        if (!dialog || cancelled)
            return;
        // Set before the click, so the contents are read once and Cancel is clicked once.
        cancelled = true;
        contents = part<QTextBrowser>(dialog, "textBrowserRaportContents")->toPlainText();
        part<QPushButton>(dialog, "pushButtonCancel")->click();
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(cancelled);
    // Nothing of the file, only the note of the program log.
    EXPECT_TRUE(contents.startsWith("exceptionMsg=\n")) << contents.toStdString();
}

// GoogleTest finds this function through the type's namespace and prints the case by name. Without
// it, a failure would show the raw bytes of the structure.
void PrintTo(const BadReportCase& badCase, std::ostream* out)
{
    *out << badCase.name;
}

// Returning the path lets a case write its file and hand over the argument in one expression. An
// empty array gives a file of length zero.
QString writtenFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ErrorReportBadFileTest,
    ::testing::Values(BadReportCase{"missing", [](const QString& folder) { return folder + "/missing"; }},
                      BadReportCase{"empty",
                                    [](const QString& folder) { return writtenFile(folder + "/empty", QByteArray()); }},
                      BadReportCase{"truncated",
                                    [](const QString& folder) {
                                        // Half of a real report begins correctly and then breaks
                                        // off, so reading fails partway and not at the first byte.
                                        const QByteArray whole =
                                            zoktest::readFile(savedReport(QStringLiteral("cut short")));
                                        return writtenFile(folder + "/truncated", whole.left(whole.size() / 2));
                                    }},
                      BadReportCase{"binary",
                                    [](const QString& folder) {
                                        QByteArray noise;
                                        // The fixed start value gives the same 4096 bytes in every
                                        // run, so a failure can be repeated.
                                        quint32 seed = 65;
                                        for (int i = 0; i < 4096; ++i) {
                                            // Unsigned arithmetic wraps at 32 bits, which is well
                                            // defined. The next line takes the top byte, because
                                            // the low bits of such a generator repeat after few
                                            // steps.
                                            seed = seed * 1664525u + 1013904223u;
                                            noise.append(char(seed >> 24));
                                        }
                                        return writtenFile(folder + "/binary", noise);
                                    }},
                      BadReportCase{"hugeFieldCount",
                                    [](const QString& folder) {
                                        // Read with the high byte first, the four bytes give
                                        // 2147483647, the largest signed 32-bit number, and no
                                        // data follows them.
                                        return writtenFile(folder + "/count", QByteArray("\x7f\xff\xff\xff"));
                                    }},
                      BadReportCase{"folder", [](const QString& folder) { return folder; }},
                      BadReportCase{"pipe",
                                    [](const QString& folder) {
                                        const QString path = folder + "/pipe";
                                        // An ordinary open for reading would wait on this pipe for
                                        // a writer that never comes. The case demands that the
                                        // flow ends all the same.
                                        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
                                        return path;
                                    }}),
    [](const ::testing::TestParamInfo<BadReportCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------ restart

/// A program folder whose name holds blanks and quotes, with a stand-in main program that records its
/// start; the process's program folder points at it while the object lives.
class StandInProgramFolder
{
public:
    StandInProgramFolder()
    {
        const QString folder = root.filePath(QStringLiteral("Program \"files\" 2"));
        // The marker lies beside the program folder and not in it, so its path has none of that
        // folder's quotes to upset the script.
        marker = root.filePath(QStringLiteral("started"));
        QFile stub(folder + "/ZOK2");
        // The order matters: the folder must be created before the script in it can be opened. The
        // first failure stops the rest.
        ready = root.isValid() && QDir().mkpath(folder) && stub.open(QIODevice::WriteOnly);
        if (!ready)
            return;
        const QByteArray target = QFile::encodeName(marker);
        // The count goes to a temporary name and is then moved, so a waiting test never finds a
        // marker that is only half written. The single quotes keep blanks in the path together.
        stub.write("#!/bin/sh\necho \"$#\" > '" + target + ".tmp' && mv '" + target + ".tmp' '" + target + "'\n");
        // Closing writes the script out, and Linux refuses to execute a file that is still open
        // for writing.
        stub.close();
        // A newly written file is not executable, so the right is added to those it already has.
        ready = stub.setPermissions(stub.permissions() | QFileDevice::ExeOwner);
        // The current path has to be read before the next line replaces it.
        savedProgram = QFile::encodeName(System::getInstance()->getExecuteFilePath());
        // The path names the report program, while the script is called ZOK2. The flow has to find
        // the main program beside it in the same folder.
        System::getInstance()->initialize(QFile::encodeName(folder + "/ZOK2_er").constData());
    }
    ~StandInProgramFolder() { System::getInstance()->initialize(savedProgram.constData()); }

    // A constructor cannot return a result, so tests check this before they run the flow.
    bool ready = false;
    /// Written by the stand-in with the number of its arguments.
    QString marker;

private:
    QTemporaryDir root;
    QByteArray savedProgram;
};

TEST_F(ErrorReportFlowTest, restartStartsTheMainProgramOfAFolderWithBlanksAndQuotes)
{
    storeChoice(SENDING, 2);
    StandInProgramFolder programs;
    ASSERT_TRUE(programs.ready);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));

    EXPECT_EQ(runFlow({}), 0);

    // The started program is a process of its own and may still be running when the flow has
    // returned, so the marker is waited for.
    ASSERT_TRUE(zoktest::waitUntil([&] { return QFileInfo::exists(programs.marker); }))
        << "the main program of the folder was not started";
    EXPECT_EQ(zoktest::readFile(programs.marker).trimmed(), "0") << "started without arguments";
}

TEST_F(ErrorReportFlowTest, theRestartButtonOnTheThanksPageStartsTheProgramAndQuits)
{
    storeChoice(SENDING, 0);
    StandInProgramFolder programs;
    ASSERT_TRUE(programs.ready);
    // The refusal still leads to the thanks page. The run gets a saved report as its argument,
    // because the dialog for a previous session hides the restart button and quits when sending
    // ends.
    standIn.setResponse(answer("status=busy"));
    bool sent = false;
    bool restarted = false;
    const int result = runFlow({savedReport(QStringLiteral("restart after"))}, [&] {
        ErrorRaportDialog* dialog = shownDialog();
        if (!dialog)
            return;
        watchEnd(dialog);
        if (!sent) {
            sent = true;
            part<QPushButton>(dialog, "pushButtonSend")->click();
        } else if (end.ended && !restarted) {
            // Set before the click, so a further tick does not start the program twice.
            restarted = true;
            part<QPushButton>(dialog, "pushButtonRestart")->click();
        }
    });

    EXPECT_EQ(result, 0);
    EXPECT_TRUE(restarted);
    ASSERT_TRUE(zoktest::waitUntil([&] { return QFileInfo::exists(programs.marker); }));
}

// ------------------------------------------------------------------------------------ service answers

struct AnswerCase
{
    const char* name;
    // Sent to the dialog as the whole answer of the service.
    QByteArray body;
    QString info;
    // True only for the refused answer; an accepted report is deleted even if its error was fixed
    // or rejected earlier.
    bool filesStay;
};

class ErrorReportAnswerTest : public ErrorReportFlowTest, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(ErrorReportAnswerTest, theThanksPageTellsWhatTheServiceSaid)
{
    const AnswerCase& answerCase = GetParam();
    const QString report = savedReport(QStringLiteral("answered"));
    standIn.setResponse(answer(answerCase.body));
    // The dialog is used here without the flow. The test owns it, so its widgets can be read after
    // sending ends and watchEnd() is not needed.
    ErrorRaportDialog dialog;
    ASSERT_TRUE(dialog.getErrReportManager()->loadRaportFile(report));
    // The dialog was built before the report was loaded, so its contents are brought up to date
    // before it is shown.
    dialog.updateReportContents();
    dialog.show();
    part<QPushButton>(&dialog, "pushButtonSend")->click();
    ZOK_TRY_VERIFY(dialog.isSendingFinished(), 30000);

    EXPECT_EQ(part<QLabel>(&dialog, "labelSendedInfo")->text(), answerCase.info);
    EXPECT_TRUE(part<QPushButton>(&dialog, "pushButtonRestart")->isVisible());
    EXPECT_EQ(QFileInfo::exists(report), answerCase.filesStay);
}

void PrintTo(const AnswerCase& answerCase, std::ostream* out)
{
    *out << answerCase.name;
}

// Only the fixed error gets a text of its own, with the value 5400 of fixed_in_rev placed in the
// sentence. A rejected one is thanked like a new one.
INSTANTIATE_TEST_SUITE_P(
    Answers, ErrorReportAnswerTest,
    ::testing::Values(
        AnswerCase{"newReport", "status=ok\nreport_id=9", THANKS, false},
        AnswerCase{"alreadyFixed", "status=ok\nreport_id=9\nalready_fixed=true\nfixed_in_rev=5400",
                   QStringLiteral("We have received your error report. This error has been already fixed in version "
                                  "5400."),
                   false},
        AnswerCase{"alreadyRejected", "status=ok\nalready_rejected=true", THANKS, false},
        AnswerCase{"refused", "status=busy", CANNOT_SEND, true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------------------------ translation

QStringList debugMessages;

// Qt takes a plain function here, which cannot capture anything, so the texts go to the list
// above. Messages of other types are dropped while it is installed.
void keepDebugMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg)
        debugMessages << text;
}

TEST(ErrorReportTranslationTest, theInterfaceTranslationComesFromTheLangFolderBesideTheProgram)
{
    const QByteArray savedProgram = QFile::encodeName(System::getInstance()->getExecuteFilePath());
    // The macro is a string literal joined to the file name at compile time. The translations are
    // looked up from the folder of this path.
    System::getInstance()->initialize(ZOK2_PROGRAM_DIR "/ZOK2_er");
    struct Case
    {
        QLocale::Language language;
        const char* message; ///< null: English loads nothing and says nothing
    };
    for (const Case& languageCase :
         {Case{QLocale::Polish, "interface language load: OK"}, Case{QLocale::German, "interface language load: OK"},
          Case{QLocale::Slovak, "interface language load: FAIL"}, Case{QLocale::English, nullptr}}) {
        SCOPED_TRACE(QLocale::languageToString(languageCase.language).toStdString());
        // Declared inside the loop, so the language setting is put back after each case and before
        // the locale is set again at the end.
        zoktest::SettingsScope settings;
        settings.restoreLater(QStringLiteral("Environment/Language"));
        storeChoice(QStringLiteral("Environment/Language"), int(languageCase.language));
        debugMessages.clear();
        QTranslator translator;
        // The handler is replaced only around the one call, so other output still reaches the
        // usual handler.
        const QtMessageHandler previous = qInstallMessageHandler(keepDebugMessage);
        installErrorReportTranslator(&translator);
        qInstallMessageHandler(previous);
        // An installed translator would go on translating texts for the tests that follow.
        QCoreApplication::removeTranslator(&translator);
        const QStringList said = debugMessages.filter(QStringLiteral("interface language load"));
        // The comparison is with a whole list, so the message must appear exactly once. Slovak
        // stands for a language whose translation cannot be loaded.
        if (languageCase.message)
            EXPECT_EQ(said, QStringList{QLatin1String(languageCase.message)});
        else
            EXPECT_TRUE(said.isEmpty()) << said.join(", ").toStdString();
    }
    // The program path is put back first, then the locale is set up again from the restored
    // setting.
    System::getInstance()->initialize(savedProgram.constData());
    System::getInstance()->initLocale(); // back to the restored setting
}

} // namespace
