#include "dialogdropoptions.h"

#include "ui_dialogdropoptions.h"

#include "gui/widgets/windowtitlewidth.h"

#include <QLineEdit>

DialogDropOptions::DialogDropOptions(QWidget* parent) : QDialog(parent), ui(new Ui::DialogDropOptions)
{
    ui->setupUi(this);
    // A small dialog: its title would otherwise be cut to an ellipsis in the title bar.
    fitWindowTitle(this);
    // Losing the focus while the dialog closes (Escape) must not turn the rejection into acceptance.
    connect(ui->spinBox, &QSpinBox::editingFinished, this, [this] {
        if (isVisible() && !closing)
            accept();
    });
    connect(ui->toolButton, &QToolButton::released, this, &QDialog::accept);
    ui->spinBox->selectAll();
}

DialogDropOptions::~DialogDropOptions()
{
    delete ui;
}

int DialogDropOptions::getCompositionsCount() const
{
    return ui->spinBox->value();
}

void DialogDropOptions::done(int result)
{
    closing = true;
    QDialog::done(result);
    closing = false;
}
