#pragma once

#include "corpus_export.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

class Project;
class Sheet;

/// The title block of a drawing sheet: the parameter keys its values are filled from, the values a sheet
/// knows by itself when its project gives none, and its captions in the interface language.
class CORPUS_EXPORT TitleBlock
{
    Q_DECLARE_TR_FUNCTIONS(TitleBlock)

public:
    static constexpr const char* TITLE = "drawing_title";
    static constexpr const char* DRAWING_NUMBER = "drawing_number";
    static constexpr const char* PROJECT_NAME = "project_name";
    static constexpr const char* DESIGNER = "designer_name"; ///< the designer key of a new project's attributes
    static constexpr const char* DATE = "drawing_date";
    static constexpr const char* SCALE = "drawing_scale";
    static constexpr const char* SHEET_NUMBER = "sheet_no";
    static constexpr const char* SHEET_COUNT = "sheet_count";
    /// The sheet parameter that keeps the day the sheet was made (ISO 8601), which "drawing_date" shows
    /// when the project gives no date of its own.
    static constexpr const char* MADE_DATE = "sheet_made_date";

    enum Caption {
        CaptionTitle,
        CaptionDrawingNumber,
        CaptionProject,
        CaptionScale,
        CaptionSheet,
        CaptionDesigner,
        CaptionDate
    };

    /// The caption of a title block field, through the interface's translation.
    static QString caption(Caption which);
    /// The names of the shipped templates, through the interface's translation.
    static QString a4PortraitTemplateName();
    static QString a3LandscapeTemplateName();

    /// The value the sheet itself gives for the key: its place in its project's sheet order and the number
    /// of sheets, the project's name, the day it was made in the interface language's short form. Null
    /// when the key is none of these or the sheet cannot tell (no project, not among its sheets, no day).
    static QString ownValue(const Sheet& sheet, const QString& key);
};
