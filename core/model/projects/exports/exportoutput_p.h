#pragma once

// Internal to the model: the PDF and image output steps that the sheet and the electric scheme share.
// Not exported.

#include <QString>

#include <memory>

class DxfInterface;
class QImage;
class QPageSize;
class QPainter;
class QPrinter;
struct ExportMetadata;

namespace exportoutput {

/// Sets printer up for a borderless PDF page written to fileName: page size, grey or colour
/// (colorMode 0 is grey), orientation and the document texts of metadata. No printer name is set: a
/// name equal to an installed printer would send the document there.
void preparePdfPrinter(QPrinter& printer, const QPageSize& pageSize, const QString& fileName, int colorMode,
                       bool landscape, const ExportMetadata& metadata);
/// Begins painter on printer; logs and throws BaseException when the painter cannot begin.
void beginPdfPainter(QPainter& painter, QPrinter& printer);
/// Writes image to path with the texts "Title", "Creator", "Producer" and "Author" of metadata, in
/// the format the suffix names. The file is written beside the target and renamed over it only when
/// the whole image was written; false (with a warning logged) when it could not be.
bool writeImage(const QString& path, QImage image, const ExportMetadata& metadata);
/// Writes the DXF file at path from dxf; false (with a warning logged) when the writer failed.
bool writeDxf(const QString& path, std::shared_ptr<DxfInterface> dxf);

} // namespace exportoutput
