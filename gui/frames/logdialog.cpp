#include "gui/frames/logdialog.h"

#include "ui_logdialog.h"

#include "system/logger/filelog.h"

#include <QFile>
#include <QScrollBar>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

/// The position just after the first line end at or after from (within the bytes read from there), or
/// -1 when the bytes hold no line end.
qint64 nextLineStart(const QByteArray& bytes, qint64 from)
{
    const int end = bytes.indexOf('\n');
    return end < 0 ? -1 : from + end + 1;
}

} // namespace

LogDialog::LogDialog(QWidget* parent) : QDialog(parent), form(new Ui::LogDialog)
{
    form->setupUi(this);
    setTitle();
    connect(form->textBrowser->verticalScrollBar(), &QScrollBar::valueChanged, this, &LogDialog::scrolledTo);
    readAnew();
}

LogDialog::~LogDialog()
{
    delete form;
}

void LogDialog::setTitle()
{
    // Clearing the browser drops the document's meta information as well.
    form->textBrowser->document()->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Log contain"));
}

void LogDialog::updateLogContain()
{
    QFile log(FileLog::logFilePath());
    // A log that another run's output opened anew, or that is shorter than what is shown, is not the one
    // shown: it is read again from its end.
    if (shownFrom < 0 || FileLog::runStartPosition() != runStart || !log.open(QIODevice::ReadOnly) ||
        log.size() < shownTo) {
        readAnew();
        return;
    }
    appendNew();
}

void LogDialog::readAnew()
{
    form->textBrowser->clear();
    setTitle();
    shownFrom = -1;
    shownTo = 0;
    QFile log(FileLog::logFilePath());
    if (!log.open(QIODevice::ReadOnly)) {
        form->textBrowser->setPlainText(FileLog::openErrorText());
        setTitle();
        return;
    }
    runStart = FileLog::runStartPosition();
    const qint64 size = log.size();
    qint64 from = runStart;
    if (size - runStart > TAIL_BYTES) {
        // From the first whole line of the tail: a line cut in two would also cut its characters.
        const qint64 tail = size - TAIL_BYTES;
        log.seek(tail);
        const qint64 line = nextLineStart(log.read(TAIL_BYTES), tail);
        if (line > 0 && line < size)
            from = line;
    }
    shownFrom = from;
    shownTo = from;
    decoder.reset(QTextCodec::codecForName("UTF-8")->makeDecoder());
    appendNew();
}

void LogDialog::appendNew()
{
    QFile log(FileLog::logFilePath());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(shownTo))
        return;
    const QByteArray bytes = log.readAll();
    if (bytes.isEmpty())
        return;
    shownTo += bytes.size();
    const QString text = decoder->toUnicode(bytes);
    QTextCursor end(form->textBrowser->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

bool LogDialog::hasEarlierRecords() const
{
    return shownFrom > runStart;
}

void LogDialog::showEarlierRecords()
{
    if (!hasEarlierRecords())
        return;
    QFile log(FileLog::logFilePath());
    if (!log.open(QIODevice::ReadOnly) || log.size() < shownTo || FileLog::runStartPosition() != runStart) {
        readAnew();
        return;
    }
    qint64 from = qMax(runStart, shownFrom - EARLIER_BYTES);
    if (from > runStart) {
        log.seek(from);
        const qint64 line = nextLineStart(log.read(shownFrom - from), from);
        // A slice without a line end is part of one long line: the rest of it is read whole.
        from = line > 0 && line < shownFrom ? line : runStart;
    }
    log.seek(from);
    const QByteArray bytes = log.read(shownFrom - from);
    shownFrom = from;

    // The view keeps what it shows: the scroll position moves by what was put above it.
    QScrollBar* bar = form->textBrowser->verticalScrollBar();
    const int before = bar->maximum() - bar->value();
    QTextCursor start(form->textBrowser->document());
    start.movePosition(QTextCursor::Start);
    start.insertText(QString::fromUtf8(bytes));
    bar->setValue(bar->maximum() - before);
}

void LogDialog::scrolledTo(int value)
{
    // At the top of what is shown the earlier records follow, after this scroll has been handled.
    if (value == form->textBrowser->verticalScrollBar()->minimum() && hasEarlierRecords())
        QTimer::singleShot(0, this, [this] {
            if (form->textBrowser->verticalScrollBar()->value() == form->textBrowser->verticalScrollBar()->minimum())
                showEarlierRecords();
        });
}
