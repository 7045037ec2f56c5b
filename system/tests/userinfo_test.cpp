/*
 * Checks the message boxes and the messages between threads that UserInfo offers, with a
 * ModalAnswerer acting as the user: it answers the boxes and records how they looked, so that the
 * blocking calls return. The answerer has to exist before a box opens. Each test first sets the
 * parent window through UserInfo::initInstance, because the instance is shared and would otherwise
 * keep the parent of an earlier test. The last two tests work from a second thread, where messages
 * travel as signals but opening a box is refused.
 */
#include "system/exceptions/baseexception.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QWidget>

#include <thread>

using zoktest::ModalAnswerer;

namespace {

// Names the question to open, so that a test case can be a row in a table; ask turns it into the
// actual call.
enum class Question { OkCancel, YesNo, YesNoCancel };

// Opens the chosen question and blocks until it is answered. Only the OK/Cancel form is given a
// detailed text, which is why the cases expect "details" for it and an empty text for the other
// two.
UserInfo::UI_Status ask(Question question, QMessageBox::StandardButton defaultButton)
{
    switch (question) {
    case Question::OkCancel:
        return UserInfo::questionOK_CANCEL(QStringLiteral("Save"), QStringLiteral("Save now?"),
                                           QStringLiteral("details"), defaultButton);
    case Question::YesNo:
        return UserInfo::questionYES_NO(QStringLiteral("Save"), QStringLiteral("Save now?"), defaultButton);
    case Question::YesNoCancel:
        return UserInfo::questionYES_NO_CANCEL(QStringLiteral("Save"), QStringLiteral("Save now?"), defaultButton);
    }
    // Reached only with a value outside the enumeration, since the three cases above all return.
    return UserInfo::UI_OK;
}

} // namespace

TEST(UserInfo, questionsMapEveryResult)
{
    QWidget window;
    UserInfo::initInstance(&window);

    struct Case
    {
        Question question;
        ModalAnswerer::Answer answer;
        UserInfo::UI_Status expected;
        const char* what;
    };
    // A box dismissed with the result 0 names no button, so each question has its own fallback:
    // Cancel where there is a Cancel button, and Yes for the yes/no box, which has none. A caller
    // of questionYES_NO therefore cannot tell a dismissal from a Yes.
    const Case cases[] = {
        {Question::OkCancel, ModalAnswerer::clickButton(QMessageBox::Ok), UserInfo::UI_OK, "ok"},
        {Question::OkCancel, ModalAnswerer::clickButton(QMessageBox::Cancel), UserInfo::UI_CANCEL, "cancel"},
        {Question::OkCancel, ModalAnswerer::dismissWith(0), UserInfo::UI_CANCEL, "ok/cancel dismissed"},
        {Question::YesNo, ModalAnswerer::clickButton(QMessageBox::Yes), UserInfo::UI_YES, "yes"},
        {Question::YesNo, ModalAnswerer::clickButton(QMessageBox::No), UserInfo::UI_NO, "no"},
        {Question::YesNo, ModalAnswerer::dismissWith(0), UserInfo::UI_YES, "yes/no dismissed"},
        {Question::YesNoCancel, ModalAnswerer::clickButton(QMessageBox::Yes), UserInfo::UI_YES, "yes of three"},
        {Question::YesNoCancel, ModalAnswerer::clickButton(QMessageBox::No), UserInfo::UI_NO, "no of three"},
        {Question::YesNoCancel, ModalAnswerer::clickButton(QMessageBox::Cancel), UserInfo::UI_CANCEL,
         "cancel of three"},
        {Question::YesNoCancel, ModalAnswerer::dismissWith(0), UserInfo::UI_CANCEL, "three dismissed"},
    };
    for (const Case& c : cases) {
        // A new answerer for each case starts with an empty record, so a size of 1 below means
        // that this question opened exactly one box.
        ModalAnswerer answerer(c.answer);
        EXPECT_EQ(ask(c.question, QMessageBox::NoButton), c.expected) << c.what;
        // The lines below index into seen, so the test must stop here if no box was recorded.
        ASSERT_EQ(answerer.seen.size(), 1) << c.what;
        EXPECT_TRUE(answerer.seen[0].modal) << c.what;
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Question) << c.what;
        EXPECT_EQ(answerer.seen[0].parent, &window) << c.what;
    }
}

TEST(UserInfo, questionBoxesCarryTheirButtonsDefaultAndDetails)
{
    // Without a parent window the boxes still have to open and carry the same content.
    UserInfo::initInstance(nullptr);
    struct Case
    {
        Question question;
        QMessageBox::StandardButton defaultButton;
        QMessageBox::StandardButtons buttons;
        QString detailed;
    };
    // Each row asks for a default other than the first button, Ok or Yes, so a box that ignored
    // the argument and used that one would be noticed.
    const Case cases[] = {
        {Question::OkCancel, QMessageBox::Cancel, QMessageBox::Ok | QMessageBox::Cancel, QStringLiteral("details")},
        {Question::YesNo, QMessageBox::No, QMessageBox::Yes | QMessageBox::No, QString()},
        {Question::YesNoCancel, QMessageBox::Cancel, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         QString()},
    };
    for (const Case& c : cases) {
        ModalAnswerer answerer(ModalAnswerer::dismissWith(0));
        // The answer is not needed here, as the test above covers the results; only the recorded
        // look of the box counts.
        ask(c.question, c.defaultButton);
        ASSERT_EQ(answerer.seen.size(), 1);
        const auto& box = answerer.seen[0];
        EXPECT_EQ(box.title, QStringLiteral("Save"));
        EXPECT_EQ(box.text, QStringLiteral("Save now?"));
        EXPECT_EQ(box.buttons, c.buttons);
        EXPECT_EQ(box.defaultButton, c.defaultButton);
        EXPECT_EQ(box.detailedText, c.detailed);
    }
}

TEST(UserInfo, informationAndWarningAnswerOkWhateverTheUserDid)
{
    UserInfo::initInstance(nullptr);
    for (const auto& answer : {ModalAnswerer::clickButton(QMessageBox::Ok), ModalAnswerer::dismissWith(0)}) {
        ModalAnswerer answerer(answer);
        // Both calls return UI_OK even for a dismissed box with the result 0, so their result says
        // nothing about what the user did.
        EXPECT_EQ(UserInfo::information(QStringLiteral("Info"), QStringLiteral("Done.")), UserInfo::UI_OK);
        EXPECT_EQ(UserInfo::warning(QStringLiteral("Warn"), QStringLiteral("Careful.")), UserInfo::UI_OK);
        // One answerer serves both calls, so seen holds the boxes in the order they were opened:
        // first the information, then the warning.
        ASSERT_EQ(answerer.seen.size(), 2);
        EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
        EXPECT_EQ(answerer.seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(answerer.seen[1].icon, QMessageBox::Warning);
        EXPECT_EQ(answerer.seen[1].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(answerer.seen[1].text, QStringLiteral("Careful."));
    }
}

TEST(UserInfo, namesFromFilesAreShownAsPlainText)
{
    // A text that looks like markup must reach the user as typed in the plain forms, while the
    // ordinary boxes keep reading markup.
    UserInfo::initInstance(nullptr);
    // The tags would make a box that detects the format by itself treat this as rich text and show
    // a bold X and a link instead of the typed characters.
    const QString typed = QStringLiteral("<b>X</b> & <a href='x'>y</a>");
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::No));
    // The answerer is set to No for all three boxes, yet the information form still reports UI_OK;
    // only the questions pass the choice on.
    EXPECT_EQ(UserInfo::informationPlain(QStringLiteral("Names"), typed), UserInfo::UI_OK);
    EXPECT_EQ(UserInfo::questionYES_NOPlain(QStringLiteral("Names"), typed), UserInfo::UI_NO);
    EXPECT_EQ(UserInfo::questionYES_NO(QStringLiteral("Names"), typed), UserInfo::UI_NO);
    ASSERT_EQ(answerer.seen.size(), 3);
    // The first two boxes come from the plain forms. The third, from the ordinary question, is
    // checked separately below for automatic detection.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(answerer.seen[i].textFormat, Qt::PlainText) << i;
        EXPECT_EQ(answerer.seen[i].text, typed) << i;
    }
    EXPECT_EQ(answerer.seen[0].icon, QMessageBox::Information);
    // No default button was passed, so this is the one the plain question chooses itself.
    EXPECT_EQ(answerer.seen[1].defaultButton, QMessageBox::Yes);
    EXPECT_EQ(answerer.seen[2].textFormat, Qt::AutoText);
}

TEST(UserInfo, boxesAreShownOverTheRightParent)
{
    // Three separate widgets, so that the recorded parent shows which source was used: the stored
    // window, the argument of the call or the window stored later.
    QWidget first;
    QWidget second;
    QWidget explicitParent;
    UserInfo::initInstance(&first);
    UserInfo* const instance = UserInfo::getInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(UserInfo::isInitialized());

    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));
    UserInfo::information(QStringLiteral("t"), QStringLiteral("m"));
    UserInfo::information(QStringLiteral("t"), QStringLiteral("m"), &explicitParent);
    // A second call replaces the parent but keeps the object, as checked below. Pointers to the
    // instance and signal connections made earlier therefore stay valid.
    UserInfo::initInstance(&second);
    UserInfo::warning(QStringLiteral("t"), QStringLiteral("m"));

    EXPECT_EQ(UserInfo::getInstance(), instance);
    EXPECT_EQ(UserInfo::getParentWidget(), &second);
    ASSERT_EQ(answerer.seen.size(), 3);
    EXPECT_EQ(answerer.seen[0].parent, &first);
    EXPECT_EQ(answerer.seen[1].parent, &explicitParent);
    EXPECT_EQ(answerer.seen[2].parent, &second);
}

TEST(UserInfo, parentDestroyedWhileTheBoxRunsIsNoDoubleFree)
{
    // Created with new because the answerer deletes it while the box is open; a widget on the
    // stack would be destroyed a second time at the end of the test.
    auto* window = new QWidget;
    UserInfo::initInstance(window);
    // The main window going away under a running box deletes the box with it.
    ModalAnswerer answerer([window](QMessageBox*) { delete window; });
    // The box is gone when the call resumes, so no button can be read from it. The result is
    // Cancel, the same as for a dismissed box.
    EXPECT_EQ(UserInfo::questionYES_NO_CANCEL(QStringLiteral("t"), QStringLiteral("m")), UserInfo::UI_CANCEL);
    // The stored parent has to become null along with the window, or the next box would be given a
    // dangling pointer.
    EXPECT_EQ(UserInfo::getParentWidget(), nullptr);
}

TEST(UserInfo, messagesFromAWorkerThreadArriveOnTheUserInterfaceThread)
{
    UserInfo::initInstance(nullptr);
    UserInfo* info = UserInfo::getInstance();
    ASSERT_NE(info, nullptr);

    struct Received
    {
        QString kind, message, detailed, title;
        // The thread that ran the receiving lambda, noted by the lambda itself; this is what
        // proves where the message arrived.
        QThread* thread = nullptr;
    };
    // Needs no lock: the queued connections run the lambdas on this thread, so the worker does not
    // touch the list.
    QList<Received> received;
    QObject receiver; // lives on this thread, so the default connection queues to it
    // The inner lambda copies kind, because the parameter of record is gone by the time a message
    // arrives, while received is held by reference and outlives the connections' use here.
    auto record = [&](const char* kind) {
        return [&received, kind](const QString& m, const QString& d, const QString& t) {
            received.append({QString::fromLatin1(kind), m, d, t, QThread::currentThread()});
        };
    };
    QObject::connect(info, &UserInfo::sigShowMessageInfo, &receiver, record("info"));
    QObject::connect(info, &UserInfo::sigShowMessageWarn, &receiver, record("warn"));
    QObject::connect(info, &UserInfo::sigShowMessageError, &receiver, record("error"));

    std::thread worker([info] {
        info->showMessageInfo(QStringLiteral("loaded"));
        info->showMessageWarn(QStringLiteral("cannot read model"));
        info->showMessageError(QStringLiteral("failed"), QStringLiteral("why"), QStringLiteral("Import"));
    });
    // This thread handles no events while it waits, so the worker can finish only if sending does
    // not wait for delivery. A blocking connection would hang here.
    worker.join();
    // Queued calls are delivered by the event loop of this thread, so the messages can arrive only
    // during this wait.
    zoktest::waitUntil([&] { return received.size() == 3; });

    ASSERT_EQ(received.size(), 3);
    // Queued calls from one thread to one receiver keep their order, so the index follows the
    // order of sending.
    EXPECT_EQ(received[0].kind, QStringLiteral("info"));
    EXPECT_EQ(received[1].kind, QStringLiteral("warn"));
    EXPECT_EQ(received[1].message, QStringLiteral("cannot read model"));
    EXPECT_TRUE(received[1].detailed.isEmpty());
    EXPECT_TRUE(received[1].title.isEmpty());
    EXPECT_EQ(received[2].kind, QStringLiteral("error"));
    EXPECT_EQ(received[2].detailed, QStringLiteral("why"));
    EXPECT_EQ(received[2].title, QStringLiteral("Import"));
    for (const Received& r : received)
        EXPECT_EQ(r.thread, QThread::currentThread());
}

TEST(UserInfo, boxOffTheUserInterfaceThreadIsAClearError)
{
    UserInfo::initInstance(nullptr);
    // A plain bool is enough, because it is read only after join, which orders the worker's write
    // before the read.
    bool refused = false;
    std::thread worker([&refused] {
        // The exception has to be caught inside the thread function; one that leaves it would end
        // the whole program. No answerer is set up, so the call must refuse before it opens a box
        // that nobody would close.
        try {
            UserInfo::questionYES_NO(QStringLiteral("t"), QStringLiteral("m"));
        } catch (const BaseException& e) {
            refused = e.getType() == BaseException::TYPE_INVALID_STATE;
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}
