/*
 * Supplies the translated wording of a title block and the values a sheet can work out without
 * parameters. ownValue answers by key from the sheet's date or from its project, and a null string
 * means that it has no answer.
 */
#include "core/model/projects/sheetElements/titleblock.h"

#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "system/system.h"

QString TitleBlock::caption(Caption which)
{
    switch (which) {
    case CaptionTitle:
        return tr("Title");
    case CaptionDrawingNumber:
        return tr("Drawing No.");
    case CaptionProject:
        return tr("Project");
    case CaptionScale:
        return tr("Scale");
    case CaptionSheet:
        return tr("Sheet");
    case CaptionDesigner:
        return tr("Designed by");
    case CaptionDate:
        return tr("Date");
    }
    return QString();
}

QString TitleBlock::a4PortraitTemplateName()
{
    return tr("A4 portrait - frame and title block");
}

QString TitleBlock::a3LandscapeTemplateName()
{
    return tr("A3 landscape - frame and title block");
}

QString TitleBlock::ownValue(const Sheet& sheet, const QString& key)
{
    // The date is handled before the project is looked up, so a sheet without a project can still
    // give it.
    if (key == QLatin1String(DATE)) {
        const QDate made = sheet.getMadeDate();
        return made.isValid() ? System::getInstance()->getLocale().toString(made, QLocale::ShortFormat) : QString();
    }
    Project* const project = sheet.getParentProject();
    if (!project)
        return QString();
    if (key == QLatin1String(PROJECT_NAME))
        return project->getProjectName();
    if (key != QLatin1String(SHEET_NUMBER) && key != QLatin1String(SHEET_COUNT))
        return QString();
    const QList<std::shared_ptr<Sheet>>& sheets = *project->getSheets();
    // The sheet is found by address, and its position counts from 1: the second of five sheets
    // gives "2" as number and "5" as count.
    for (int i = 0; i < sheets.size(); ++i)
        if (sheets.at(i).get() == &sheet)
            return QString::number(key == QLatin1String(SHEET_NUMBER) ? i + 1 : sheets.size());
    return QString();
}
