/*
 * Shows the CSV options as a form and passes the user's actions on to the owner as signals. The
 * radio buttons and the free text field are the only record of the separator: setCurrentSeparator
 * writes them and getSeparator reads them back. The slots named on_object_signal are connected by
 * name inside setupUi, so renaming an object or a slot cuts the link without a compile error.
 */
#include "wexportcsv.h"

#include "ui_wexportcsv.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

WExportCSV::WExportCSV(QWidget* parent) : QWidget(parent), ui(new Ui::WExportCSV)
{
    ui->setupUi(this);
    hideAdvancedCSVSettings(true);
    // Typing is limited to one non-word character, such as "|"; letters, digits and "_" are
    // refused.
    ui->lineEditOtherSeparator->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\W")), ui->lineEditOtherSeparator));
    connect(ui->buttonGroupSeparator, SIGNAL(buttonClicked(int)), this, SLOT(onSeparateButtonsClicked(int)));
    connect(ui->checkBoxHeader, &QCheckBox::toggled, this, &WExportCSV::signalCheckBoxHeaderToggled);
    connect(ui->toolButtonExport, &QToolButton::clicked, this, &WExportCSV::signalExportClicked);
}

WExportCSV::~WExportCSV()
{
    delete ui;
}

QString WExportCSV::getSeparator() const
{
    if (ui->radioButtonSepComa->isChecked())
        return QStringLiteral(",");
    if (ui->radioButtonSemicolon->isChecked())
        return QStringLiteral(";");
    if (ui->radioButtonTab->isChecked())
        return QStringLiteral("\t");
    if (ui->radioButtonOther->isChecked())
        return ui->lineEditOtherSeparator->text();
    return QString();
}

// Checking a button from code does not raise buttonClicked, so ",", ";" and a tab are set without
// a signalSeparatorChange.
void WExportCSV::setCurrentSeparator(QString separator)
{
    if (separator == QLatin1String(","))
        ui->radioButtonSepComa->setChecked(true);
    else if (separator == QLatin1String(";"))
        ui->radioButtonSemicolon->setChecked(true);
    else if (separator == QLatin1String("\t"))
        ui->radioButtonTab->setChecked(true);
    else {
        // Any other text, an empty one included, lands here. The button is checked before the text
        // is set because setText can raise signalSeparatorChange, and a receiver that calls
        // getSeparator must already get the new text.
        ui->radioButtonOther->setChecked(true);
        ui->lineEditOtherSeparator->setText(separator);
    }
}

void WExportCSV::setIncludeHeaderRow(bool include)
{
    ui->checkBoxHeader->setChecked(include);
}

void WExportCSV::hideAdvancedCSVSettings(bool hide)
{
    ui->checkBoxHeader->setVisible(!hide);
    ui->groupBoxSeparator->setVisible(!hide);
    ui->toolButtonAdvanced->setArrowType(hide ? Qt::RightArrow : Qt::DownArrow);
}

void WExportCSV::on_toolButtonAdvanced_clicked(bool checked)
{
    ui->toolButtonAdvanced->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
}

void WExportCSV::onSeparateButtonsClicked(int index)
{
    Q_UNUSED(index)
    emit signalSeparatorChange(getSeparator());
}

void WExportCSV::on_lineEditOtherSeparator_textChanged(QString text)
{
    emit signalSeparatorChange(text);
}
