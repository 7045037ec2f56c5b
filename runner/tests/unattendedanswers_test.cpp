// The answers of a run without a user: every dialog that opens is told on standard error and closed with
// the answer it gives by default, so that the batch export never waits for a person who is not there.

#include "runner/unattendedanswers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace {

TEST(UnattendedAnswersTest, everyDialogTakesItsDefaultAnswerAndIsCounted)
{
    UnattendedAnswers answers(qApp);
    struct Case
    {
        const char* what;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton;
        int expected;
    };
    const Case cases[] = {
        {"a question whose default is No", QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No},
        {"a question whose default is Yes", QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::Yes},
        {"a single OK", QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::Ok},
        {"no default: the escape answer", QMessageBox::Save | QMessageBox::Cancel, QMessageBox::NoButton,
         QMessageBox::Cancel},
    };
    int count = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QMessageBox box(QMessageBox::Question, QStringLiteral("Loading of libraries"), QStringLiteral("Encountered"),
                        c.buttons);
        if (c.defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(c.defaultButton);
        EXPECT_EQ(box.exec(), c.expected);
        EXPECT_EQ(answers.answeredCount(), ++count);
    }
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Settings"));
    EXPECT_EQ(dialog.exec(), QDialog::Rejected);
    EXPECT_EQ(answers.answeredCount(), ++count);
}

TEST(UnattendedAnswersTest, theLineNamesTheDialogOnOneLine)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Loading of libraries"),
                    QStringLiteral("Encountered issues: "), QMessageBox::Ok);
    box.setInformativeText(QStringLiteral("a.ydb: damaged\nb.ydb: cut short\n"));
    EXPECT_EQ(UnattendedAnswers::describe(&box),
              QStringLiteral("Loading of libraries: Encountered issues: a.ydb: damaged b.ydb: cut short"));
    QDialog plain;
    EXPECT_EQ(UnattendedAnswers::describe(&plain), QStringLiteral("QDialog"));
}

} // namespace
