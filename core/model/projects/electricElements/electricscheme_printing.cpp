// The scheme's page outputs: a PDF file and a printout, both drawn through a scheme projection as a
// sheet would show it.
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/exportoutput_p.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

namespace {

/// Clears Sheet::drawingMode for the time of a rendering and gives it its value back however it ends.
struct OutputMode
{
    explicit OutputMode(bool active) : active(active), previous(Sheet::drawingMode)
    {
        if (active)
            Sheet::drawingMode = false;
    }
    ~OutputMode()
    {
        if (active)
            Sheet::drawingMode = previous;
    }
    bool active;
    bool previous;
};

/// The margin a PDF page keeps free of the drawing, in millimetres: the page itself has none, and a
/// printer that prints the file cannot print to the edge of the paper.
constexpr double PDF_MARGIN_MM = 10.0;

/// Renders the scheme through a projection of its own, in a scene of its own, onto the page: fitted
/// into it with marginMm free on every side (0: the whole page).
void renderProjection(const std::shared_ptr<ElectricScheme>& scheme, QPainter& painter, bool outputMode,
                      double marginMm)
{
    QRectF target;
    if (QPaintDevice* device = painter.device(); device && marginMm > 0.0) {
        const double mx = marginMm * device->logicalDpiX() / 25.4;
        const double my = marginMm * device->logicalDpiY() / 25.4;
        target = QRectF(0.0, 0.0, device->width(), device->height()).adjusted(mx, my, -mx, -my);
    }
    QGraphicsView view;
    auto* scene = new QGraphicsScene(QRectF(-10000.0, -10000.0, 20000.0, 20000.0), &view);
    view.setScene(scene);
    auto projection = std::make_shared<ElectricSchemeProjection>(scheme, false);
    projection->addToScene(scene);
    const QRectF source = scene->itemsBoundingRect().adjusted(-10.0, -10.0, 10.0, 10.0);
    {
        OutputMode mode(outputMode);
        scene->render(&painter, target, source, Qt::KeepAspectRatio);
    }
    // The projection goes before the view, whose scene still holds its item.
    projection->removeFromScene(scene);
    projection.reset();
}

} // namespace

bool ElectricScheme::exportToPDF(const QString& path, int colorMode, qint32 format, int orientation,
                                 ExportMetadata& metadata)
{
    try {
        QPrinter printer(QPrinter::HighResolution);
        exportoutput::preparePdfPrinter(printer, QPageSize(QPageSize::PageSizeId(format)), path, colorMode,
                                        orientation == 1, metadata);
        QPainter painter;
        exportoutput::beginPdfPainter(painter, printer);
        renderProjection(shared_from_this(), painter, true, PDF_MARGIN_MM);
        painter.end();
        return true;
    } catch (...) {
        return false;
    }
}

void ElectricScheme::print(QPrinter* printer)
{
    QPainter painter;
    if (!printer || !painter.begin(printer))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0, QStringLiteral("Error while printing"));
    renderProjection(shared_from_this(), painter, false, 0.0);
    painter.end();
}
