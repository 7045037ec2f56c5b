#pragma once

#include "workpanes_export.h"

#include <QString>

class BaseFile;
class QDataStream;

/// The sheet name stored at the start of a sheet template's data, read without reading the sheet: only
/// the head of the stored sheet and its name, with every length checked against the data before anything
/// is allocated. The sheet settings page names its template items with it; it needs nothing of the
/// widgets, so the fuzz target builds this source alone.
class WORKPANES_EXPORT SheetTemplateName
{
public:
    /// Longest stored sheet name taken (in characters); a longer one counts as damage.
    static constexpr int MAX_NAME_LENGTH = 4096;

    /// The name of the sheet stored at the start of a template's data; formatVersion is the file's
    /// format version. Reads only the sheet's head and name. An absent name gives a null string.
    /// Throws the corrupt-data BaseException when the data is cut short or a length does not fit, and
    /// the incompatible-version one when the sheet needs a newer reader.
    static QString readSheetName(QDataStream& stream, int formatVersion);
    /// The sheet name of a finished template read (a ZOKFile of the template type). False when the read
    /// itself failed; throws like readSheetName when the data read is damaged.
    static bool takeTemplateName(BaseFile& file, QString& name);
    /// The version of the stored sheets that this program writes and reads.
    static int sheetVersion();
};
