#pragma once

#include "datavault_export.h"

#include <QString>

/// Descriptive texts of one export, filled by the export dialogs and read by the PDF, image and
/// DXF exports.
struct DATAVAULT_EXPORT ExportMetadata
{
    ExportMetadata();
    ExportMetadata(const ExportMetadata& other);
    ExportMetadata& operator=(const ExportMetadata& other);
    ~ExportMetadata();

    QString title;    ///< document name (PDF) and image text "Title"
    QString creator;  ///< product name with its generation: PDF creator, image text "Creator"
    QString producer; ///< producing program and toolkit: PDF printer and print program, image text "Producer"
    QString author;   ///< image text "Author"
    QString keywords; ///< comma-separated keywords
    QString projectName;
};
