/*
 * Passes the CSV choices made in the export widget to the bound designer and opens the export
 * dialog for it. The slots look the designer up anew through getDesignerPrice at each call, so a
 * null result covers an unbound panel, a closed designer and one of another class alike.
 * setDesigner brings panel and designer into agreement once, and from then on the widget's signals
 * carry the changes.
 */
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
    // A designer bound before is simply let go: it keeps the separator and header setting it last
    // received.
    designer = value;
    DesignerPrice* price = getDesignerPrice();
    if (!price)
        return;
    price->setCsvSeparator(ui->widgetWExportCSV->getSeparator());
    // Set on the designer directly as well as on the widget, so the result doesn't depend on the
    // widget reporting a change when its box is already ticked.
    price->setIncludeHeader(true);
    ui->widgetWExportCSV->setIncludeHeaderRow(true);
}

Designer* ValuationPermanent::getDesigner() const
{
    return designer.data();
}

DesignerPrice* ValuationPermanent::getDesignerPrice() const
{
    // Checked by its class: a designer that only claims the valuation kind is not taken for one.
    return qobject_cast<DesignerPrice*>(designer.data());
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
    if (DesignerPrice* price = getDesignerPrice())
        price->setIncludeHeader(include);
}

void ValuationPermanent::slotSeparatorChange(QString separator)
{
    if (DesignerPrice* price = getDesignerPrice())
        price->setCsvSeparator(separator);
}

void ValuationPermanent::slotExportClicked()
{
    DesignerPrice* price = getDesignerPrice();
    if (!price)
        return;
    // The dialog lives on the stack, and exec returns only when it has been closed.
    ExportDialog dialog(price, this);
    dialog.exec();
}

void ValuationPermanent::on_doubleSpinBoxDiscount_valueChanged(double value)
{
    Q_UNUSED(value);
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("TODO: zmieniono rabat"));
}
