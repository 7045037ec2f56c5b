/*
 * Carries out the last steps of PDF, image and DXF output. For a PDF the printer is prepared first
 * and the painter begun on it afterwards, since page size, margins and orientation must be set
 * before painting starts. Failures are reported in two ways: a painter that cannot begin throws,
 * while the image and DXF writers return false and leave the decision to the caller.
 */
#include "core/model/projects/exports/exportoutput_p.h"

#include "io/dxf/dxfwriter.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <utility>

namespace exportoutput {

void preparePdfPrinter(QPrinter& printer, const QPageSize& pageSize, const QString& fileName, int colorMode,
                       bool landscape, const ExportMetadata& metadata)
{
    printer.setPageSize(pageSize);
    printer.setOutputFileName(fileName);
    // Set outright, so the output is a PDF even when fileName has another suffix.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageMargins(QMarginsF(0.0, 0.0, 0.0, 0.0), QPageLayout::Millimeter);
    // Any value other than 0 gives colour.
    printer.setColorMode(colorMode == 0 ? QPrinter::GrayScale : QPrinter::Color);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(metadata.title);
    printer.setCreator(metadata.creator);
    printer.setPrintProgram(metadata.producer);
}

void beginPdfPainter(QPainter& painter, QPrinter& printer)
{
    if (painter.begin(&printer))
        return;
    ZOK_LOG(EMessage::ERR, QStringLiteral("Error while exporting PDF file. QPainter::begin retun false"));
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0,
              QStringLiteral("Error while exporting PDF file"));
}

bool writeImage(const QString& path, QImage image, const ExportMetadata& metadata)
{
    // image is the function's own copy, so the texts do not reach the caller's image.
    image.setText(QStringLiteral("Title"), metadata.title);
    image.setText(QStringLiteral("Creator"), metadata.creator);
    image.setText(QStringLiteral("Producer"), metadata.producer);
    image.setText(QStringLiteral("Author"), metadata.author);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot write image file %1: %2").arg(path, file.errorString()));
        return false;
    }
    // The suffix is lowered first: "plan.PNG" selects the format "png".
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    if (!writer.write(image)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot write image file %1: %2").arg(path, writer.errorString()));
        // Drops what was written so far, so a file already at path stays as it was.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool writeDxf(const QString& path, std::shared_ptr<DxfInterface> dxf)
{
    DxfWriter writer(path);
    if (writer.write(std::move(dxf)))
        return true;
    ZOK_LOG(EMessage::WARN, QStringLiteral("Cannot write DXF file %1: %2").arg(path, writer.errorString()));
    return false;
}

} // namespace exportoutput
