#include "gui/frames/logdialog.h"

#include "ui_logdialog.h"

#include "system/logger/filelog.h"

#include <QTextDocument>

LogDialog::LogDialog(QWidget* parent) : QDialog(parent), form(new Ui::LogDialog)
{
    form->setupUi(this);
    form->textBrowser->document()->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Log contain"));
    updateLogContain();
}

LogDialog::~LogDialog()
{
    delete form;
}

void LogDialog::updateLogContain()
{
    form->textBrowser->clear();
    form->textBrowser->setPlainText(FileLog::getFileLogContains());
    // Clearing the browser drops the document's meta information as well.
    form->textBrowser->document()->setMetaInformation(QTextDocument::DocumentTitle, QStringLiteral("Log contain"));
}
