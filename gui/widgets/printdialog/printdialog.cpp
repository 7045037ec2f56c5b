#include "printdialog.h"

#include "gui/widgets/busyscope.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designersheet.h"
#include "core/x/designer/waitwidget.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPrinter>

namespace {

QString unsupported(Designer* designer)
{
    return QStringLiteral("Brak obsługi wydruku dla projektanta: %1")
        .arg(designer ? int(designer->getDesignerType()) : -1);
}

} // namespace

PrintDialog::PrintDialog(Designer* designer, QWidget* parent) : QPrintDialog(parent), designer(designer)
{
    initialize();
}

PrintDialog::PrintDialog(Designer* designer, QPrinter* printer, QWidget* parent)
    : QPrintDialog(printer, parent), designer(designer)
{
    initialize();
}

void PrintDialog::initialize()
{
    const int type = designer ? int(designer->getDesignerType()) : -1;
    if (type == Designer::DESIGNER_ELECTRIC)
        return;
    if (type == Designer::DESIGNER_SHEET) {
        QPrinter* target = printer();
        std::shared_ptr<Sheet> sheet = designer->getSheet();
        target->setFullPage(true);
        const int pages = sheet ? sheet->getPagesCount() : 1;
        setMinMax(1, qMax(1, pages));
        target->setFromTo(1, qMax(1, pages));
        setOption(QAbstractPrintDialog::PrintPageRange, true);
        if (sheet)
            target->setPageOrientation(sheet->getQTPaperOrientation() == 1 ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
        target->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        return;
    }
    ZOK_LOG(EMessage::ERR, unsupported(designer));
}

void PrintDialog::print()
{
    const int type = designer ? int(designer->getDesignerType()) : -1;
    if (type == Designer::DESIGNER_ELECTRIC) {
        BusyScope busy(designer);
        designer->asDesignerElectric()->printElectricScheme(printer());
    } else if (type == Designer::DESIGNER_SHEET) {
        BusyScope busy(designer);
        designer->asDesignerSheet()->printSheet(printer());
    } else {
        ZOK_LOG(EMessage::ERR, unsupported(designer));
    }
}

void PrintDialog::done(int result)
{
    QPrintDialog::done(result);
    if (result != QDialog::Accepted)
        return;
    try {
        print();
    } catch (BaseException& e) {
        zokLog(EMessage(&e));
        UserInfo::warning(tr("Printing"), tr("Error: %1").arg(e.getMessage()));
    } catch (...) {
        UserInfo::warning(tr("Printing"), tr("Error: %1").arg(QStringLiteral("unknown")));
    }
}
