#pragma once

// The sheet templates of the starter kit: a drawing frame with a title block in the manner of ISO 7200
// (title, drawing number, project, designer, date, scale, sheet n of m), on A4 portrait and A3
// landscape, in each interface language. The title block's values are texts with parameter tokens
// ("$drawing_number$", TitleBlock's keys), which the sheet fills from the project's parameters of those
// keys or from what it knows itself, so that a sheet made from a template shows the project it belongs to.

#include "core/model/projects/sheetElements/papersheet.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>

#include <memory>

class Sheet;

namespace starterkit {

struct SheetTemplateKind
{
    QString name; ///< the template's name, which the new-sheet dialog lists, in the interface language
    PaperSheet::PaperFormat format;
    PaperSheet::PaperOrientation orientation;

    /// The template file's name in its folder: the name is the file's base name.
    QString fileName() const { return name + QStringLiteral(".ytm"); }
};

/// The templates the starter kit ships, A4 portrait and A3 landscape, named through the translators
/// installed now.
QList<SheetTemplateKind> sheetTemplateKinds();

/// A template sheet of the kind, with no project: its frame, the title block's lines, captions (through
/// the translators installed now) and parameter tokens.
std::shared_ptr<Sheet> makeTemplateSheet(const SheetTemplateKind& kind);

/// The languages the templates are written in, each with the program's compiled interface translation
/// (none for English, the program's own language).
struct TemplateLanguage
{
    QLocale::Language language;
    QString translation; ///< the .qm file; empty for English
};

/// The program's interface languages with their translations in the folder (the program's "lang").
QList<TemplateLanguage> templateLanguages(const QString& translationFolder);

/// The body of the kind's template file: the template sheet as a template file stores it.
QByteArray templateBody(const SheetTemplateKind& kind);

/// Writes every template file of every language into the folder (made when missing), each language's into
/// the subfolder the program lists for it (SheetTemplates::languageSubfolder), each file through a sibling
/// temporary file; a file of this kit that another language's folder should hold is removed. False with
/// the reason when a translation cannot be read or a file cannot be written.
bool writeSheetTemplates(const QString& folder, const QList<TemplateLanguage>& languages, QString* error);

} // namespace starterkit
