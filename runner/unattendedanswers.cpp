/*
 * Filters the events of the application and gives each top-level dialog that shows a log warning,
 * a line on standard error and an automatic answer. This happens in two steps: the Show event
 * counts and reports the dialog, and a zero timer queued there picks the answer when the event
 * loop next runs. No event is held back, so dialogs open as they would without the filter.
 */
#include "runner/unattendedanswers.h"

#include "system/logger/emessage.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

UnattendedAnswers::UnattendedAnswers(QObject* application) : application(application)
{
    if (application)
        application->installEventFilter(this);
}

UnattendedAnswers::~UnattendedAnswers()
{
    if (application)
        application->removeEventFilter(this);
}

QString UnattendedAnswers::describe(const QDialog* dialog)
{
    QStringList parts;
    if (!dialog->windowTitle().isEmpty())
        parts << dialog->windowTitle();
    if (const auto* box = qobject_cast<const QMessageBox*>(dialog)) {
        if (!box->text().isEmpty())
            parts << box->text();
        if (!box->informativeText().isEmpty())
            parts << box->informativeText();
    }
    // A title "Export:" with the text "File exists" becomes "Export: File exists", not "Export::
    // File exists".
    for (QString& part : parts) {
        part = part.trimmed();
        if (part.endsWith(QLatin1Char(':')))
            part.chop(1); // the join below puts it back
    }
    // Parts left empty by the trimming would leave stray separators; if nothing remains, the class
    // name still tells which dialog it was.
    parts.removeAll(QString());
    if (parts.isEmpty())
        parts << QString::fromLatin1(dialog->metaObject()->className());
    QString line = parts.join(QStringLiteral(": "));
    // One line per dialog, whatever its texts hold.
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.simplified();
}

bool UnattendedAnswers::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    ++answered;
    const QString line = describe(dialog);
    ZOK_LOG(EMessage::WARN, QStringLiteral("Okno bez odpowiedzi użytkownika: ") + line);
    const QByteArray text = QByteArray("ZOK2: ") + line.toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stderr);
    std::fflush(stderr);
    // Answered once the dialog's own loop runs, which a close from inside its show would not end.
    QTimer::singleShot(0, dialog, [guard = QPointer<QDialog>(dialog)] {
        // The program may have closed the dialog itself before the timer fired; then nothing is
        // left to answer.
        QDialog* shown = guard.data();
        if (!shown || !shown->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(shown)) {
            // A click, unlike reject(), makes the box report this button to the code that waits
            // for its answer.
            if (QAbstractButton* answer = box->defaultButton()) {
                answer->click();
                return;
            }
            // The answer Escape gives: the box's escape button, its only button, or the one that rejects.
            QAbstractButton* escape = box->escapeButton();
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!escape && buttons.size() == 1)
                escape = buttons.first();
            // The first match stays, and a reject role goes before a plain no: a box with Yes and
            // No and no default is answered No.
            for (QMessageBox::ButtonRole role : {QMessageBox::RejectRole, QMessageBox::NoRole})
                for (QAbstractButton* button : buttons)
                    if (!escape && box->buttonRole(button) == role)
                        escape = button;
            if (escape) {
                escape->click();
                return;
            }
        }
        shown->reject();
    });
    return false;
}
