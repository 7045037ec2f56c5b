/*
 * Runs a dialog that turns a typed name into one absolute path in a folder and with a suffix set
 * by the caller. The setters supply folder, suffix and label; closing goes through done, which
 * checks the name and stores the path before the dialog ends. Set the folder and suffix before the
 * user accepts, since done reads both at that moment.
 */
#include "filesavedialog.h"

#include "ui_filesavedialog.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

FileSaveDialog::FileSaveDialog(QWidget* parent) : QDialog(parent), ui(new Ui::FileSaveDialog)
{
    ui->setupUi(this);
}

// Delegating first matters: setupUi must have created the label before setFileDescription writes
// to it.
FileSaveDialog::FileSaveDialog(QString title, QString description, QString destinationDir, QString suffix,
                               QWidget* parent)
    : FileSaveDialog(parent)
{
    setWindowTitle(title);
    setFileDescription(description);
    setDestinationDir(destinationDir);
    setSuffix(suffix);
}

FileSaveDialog::~FileSaveDialog()
{
    delete ui;
}

void FileSaveDialog::setDefaultFileName(QString name)
{
    ui->lineEdit->setText(name);
}

void FileSaveDialog::setDestinationDir(QString dir)
{
    destinationDir = dir;
}

void FileSaveDialog::setFileDescription(QString description)
{
    ui->labelName->setText(description);
}

void FileSaveDialog::setSuffix(QString value)
{
    // Strips the filter form, so "(*.ytm)" loses its brackets and star and becomes ".ytm", while
    // "ytm" only gains the dot.
    value.remove(QLatin1Char('('));
    value.remove(QLatin1Char(')'));
    value.remove(QLatin1Char('*'));
    if (!value.isEmpty() && !value.startsWith(QLatin1Char('.')))
        value.prepend(QLatin1Char('.'));
    suffix = value;
}

QString FileSaveDialog::getFileName() const
{
    return ui->lineEdit->text();
}

QString FileSaveDialog::getSaveFilePath(QString title, QString description, QString destinationDir, QString suffix,
                                        QWidget* parent)
{
    // The dialog lives on the stack; the path is read after exec returns and is empty unless done
    // accepted a name.
    FileSaveDialog dialog(title, description, destinationDir, suffix, parent);
    dialog.exec();
    return dialog.getSaveFilePath();
}

// QDialog's accept and reject both end here, so returning without calling QDialog::done is what
// keeps the dialog open.
void FileSaveDialog::done(int result)
{
    if (result == QDialog::Accepted) {
        // Only the file name counts: a folder part typed by the user never moves the file out of the
        // destination folder, and the fixed suffix always ends it. Dots belong to the name ("Board v1.2");
        // the suffix typed along is not doubled. An empty name is no name: the dialog stays open.
        QString base = QFileInfo(ui->lineEdit->text()).fileName();
        if (!suffix.isEmpty() && base.endsWith(suffix, Qt::CaseInsensitive))
            base.chop(suffix.size());
        // Typing just ".ytm" leaves nothing after the chop and counts as empty. Trimming is for
        // this test only; spaces around a real name are kept.
        if (base.trimmed().isEmpty()) {
            ui->lineEdit->setFocus(Qt::OtherFocusReason);
            ui->lineEdit->selectAll();
            return;
        }
        const QString name = base + suffix;
        const QFileInfo target(QDir(destinationDir), name);
        if (target.exists()) {
            const auto answer = QMessageBox::warning(this, windowTitle(),
                                                     tr("%1 already exists. \nDo you want to replace it?").arg(base),
                                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes) {
                ui->lineEdit->setFocus(Qt::OtherFocusReason);
                ui->lineEdit->selectAll();
                return;
            }
        }
        // Stored before QDialog::done, so that receivers of its signals already find the path.
        saveFilePath = target.absoluteFilePath();
    } else {
        saveFilePath.clear();
    }
    QDialog::done(result);
}
