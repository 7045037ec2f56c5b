#include "gui/toolbox/permanent/valuationpermanent.h"

#include "ui_valuationpermanent.h"

#include "core/x/designer/designer.h"
#include "core/x/designer/designerprice.h"
#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/wexportcsv.h"
#include "system/logger/emessage.h"

ValuationPermanent::ValuationPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::ValuationPermanent)
{
    ui->setupUi(this);
    ui->labelDiscount->hide();
    ui->doubleSpinBoxDiscount->hide();
    connect(ui->widgetWExportCSV, &WExportCSV::signalCheckBoxHeaderToggled, this,
            &ValuationPermanent::slotIncludeHeaderChange);
    connect(ui->widgetWExportCSV, &WExportCSV::signalSeparatorChange, this,
            &ValuationPermanent::slotSeparatorChange);
    connect(ui->widgetWExportCSV, &WExportCSV::signalExportClicked, this, &ValuationPermanent::slotExportClicked);
}

ValuationPermanent::~ValuationPermanent()
{
    delete ui;
}

void ValuationPermanent::setDesigner(Designer* value)
{
    designer = value ? value->asDesignerPrice() : nullptr;
    if (!designer)
        return;
    designer->setCsvSeparator(ui->widgetWExportCSV->getSeparator());
    designer->setIncludeHeader(true);
    ui->widgetWExportCSV->setIncludeHeaderRow(true);
}

DesignerPrice* ValuationPermanent::getDesigner() const
{
    return designer.data();
}

QToolButton* ValuationPermanent::getTBRefresh() const
{
    return ui->toolButtonRefresh;
}

WExportCSV* ValuationPermanent::getExportCSV() const
{
    return ui->widgetWExportCSV;
}

void ValuationPermanent::slotIncludeHeaderChange(bool include)
{
    if (designer)
        designer->setIncludeHeader(include);
}

void ValuationPermanent::slotSeparatorChange(QString separator)
{
    if (designer)
        designer->setCsvSeparator(separator);
}

void ValuationPermanent::slotExportClicked()
{
    if (!designer)
        return;
    ExportDialog dialog(designer.data(), this);
    dialog.exec();
}

void ValuationPermanent::on_doubleSpinBoxDiscount_valueChanged(double value)
{
    Q_UNUSED(value);
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("TODO: zmieniono rabat"));
}
