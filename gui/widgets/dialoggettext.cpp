/*
 * Prompts for one line of text: the constructor ties Return to accept, and the setters and the
 * getter pass the prompt and text straight to the form's widgets.
 */
#include "dialoggettext.h"

#include "ui_dialoggettext.h"

DialogGetText::DialogGetText(QWidget* parent) : QDialog(parent), ui(new Ui::DialogGetText)
{
    ui->setupUi(this);
    connect(ui->lineEditText, &QLineEdit::returnPressed, this, &QDialog::accept);
}

DialogGetText::~DialogGetText()
{
    delete ui;
}

void DialogGetText::setTextInfo(QString prompt)
{
    ui->labelInfo->setText(prompt);
}

void DialogGetText::setUserText(QString text)
{
    ui->lineEditText->setText(text);
}

QString DialogGetText::getUserText() const
{
    return ui->lineEditText->text();
}
