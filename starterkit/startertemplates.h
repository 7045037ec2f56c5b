#pragma once

// The sheet templates of the starter kit: a drawing frame with a title block in the manner of ISO 7200
// (title, drawing number, project, designer, date, scale, sheet n of m), on A4 portrait and A3
// landscape. The title block's values are texts with parameter tokens ("$drawing_number$"), which the
// sheet fills from the project's parameters of those keys, so that a sheet made from a template shows
// the project it belongs to.

#include "core/model/projects/sheetElements/papersheet.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>

class Sheet;

namespace starterkit {

/// The project parameters the title block shows.
namespace titleblock {
constexpr const char* TITLE = "drawing_title";
constexpr const char* DRAWING_NUMBER = "drawing_number";
constexpr const char* PROJECT_NAME = "project_name";
constexpr const char* DESIGNER = "designer_name"; ///< the designer key of a new project's attributes
constexpr const char* DATE = "drawing_date";
constexpr const char* SCALE = "drawing_scale";
constexpr const char* SHEET_NUMBER = "sheet_no";
constexpr const char* SHEET_COUNT = "sheet_count";
} // namespace titleblock

struct SheetTemplateKind
{
    const char* fileName; ///< the template file's name in the template folder
    const char* name;     ///< the template's name, which the new-sheet dialog lists
    PaperSheet::PaperFormat format;
    PaperSheet::PaperOrientation orientation;
};

/// The templates the starter kit ships: A4 portrait and A3 landscape.
QList<SheetTemplateKind> sheetTemplateKinds();

/// A template sheet of the kind, with no project: its frame, the title block's lines, captions and
/// parameter tokens.
std::shared_ptr<Sheet> makeTemplateSheet(const SheetTemplateKind& kind);

/// The body of the kind's template file: the template sheet as a template file stores it.
QByteArray templateBody(const SheetTemplateKind& kind);

/// Writes every template file into the folder (made when missing), each through a sibling temporary
/// file. False with the reason when one could not be written.
bool writeSheetTemplates(const QString& folder, QString* error);

} // namespace starterkit
