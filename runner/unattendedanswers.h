#pragma once

#include <QObject>

#include <atomic>

class QDialog;

/// The answers of a run without a user (the batch export): every dialog or message box that the
/// program opens is told as one line "ZOK2: <title>: <text>" on standard error and closed with its
/// default answer (a message box's default button, else its escape answer; any other dialog is
/// rejected), so that no question waits for a person who is not there. Installed on the application
/// for its lifetime.
class UnattendedAnswers : public QObject
{
public:
    explicit UnattendedAnswers(QObject* application);
    ~UnattendedAnswers() override;

    /// How many dialogs were answered so far.
    int answeredCount() const { return answered.load(); }

    /// The line that tells the dialog, without the program's prefix.
    static QString describe(const QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QObject* application;
    std::atomic<int> answered{0};
};
