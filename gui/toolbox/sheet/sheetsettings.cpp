/*
 * Lets the user change a drawing sheet's paper format, orientation, grid step and template from
 * one settings panel. A signal from the editor widget reaches a handler here, which wraps the new
 * value in a command, runs it as a temporary one and then refreshes. The sheet held at opening is
 * kept so that a template choice can be taken back to it. Format and orientation also flow the
 * other way, from the sheet into the editor, when the panel is built and after a template change.
 */
#include "gui/toolbox/sheet/sheetsettings.h"

#include "command/cmd/cupdate.h"
#include "command/cmd/designer/editdesignersettings.h"
#include "command/commandmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/csheetsettings.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"

#include <QLabel>
#include <QVBoxLayout>

SheetSettings::SheetSettings(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent)
{
    labelTitle->setText(tr("Settings"));
    initialize();
    // Shared ownership keeps this sheet alive even after a template has put another one in the
    // designer; without a designer it stays null.
    sheetAtOpening = sheetDesigner ? sheetDesigner->getSheet() : std::shared_ptr<Sheet>();
}

SheetSettings::~SheetSettings() = default;

void SheetSettings::initialize()
{
    toolBox = new CTabToolBox(this);
    mainLayout->addWidget(toolBox);
    editor = new CSheetSettings(sheetDesigner, toolBox);
    toolBox->addCToolList(editor);

    showSheetValues();

    // Connected only now: showing the sheet's own values above issues no command.
    connect(editor, &CSheetSettings::signalChangePaperFormat, this, &SheetSettings::paperFormatChange);
    connect(editor, &CSheetSettings::sigChangeOrientation, this, &SheetSettings::orientationChange);
    connect(editor, &CSheetSettings::signalChangeTemplate, this, &SheetSettings::templateChange);
    connect(editor, &CSheetSettings::signalChangeGridStep, this, &SheetSettings::gridStepChange);
}

void SheetSettings::paperFormatChange(QVariant value)
{
    executeTemporary(std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, value.toInt(),
                                                                 cmd::EditDesignerSettings::PAPER_FORMAT));
    refresh();
}

void SheetSettings::orientationChange(QVariant value)
{
    executeTemporary(std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, value.toInt(),
                                                                 cmd::EditDesignerSettings::PAPER_ORIENTATION));
    refresh();
}

void SheetSettings::gridStepChange(REAL step)
{
    executeTemporary(std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, float(step)));
    refresh();
}

void SheetSettings::templateChange(QVariant value)
{
    std::shared_ptr<cmd::EditDesignerSettings> command;
    bool refreshProjections = false;
    // Picking the editor's current mark brings back the sheet from opening rather than loading
    // anything, so no projection refresh follows.
    if (value == editor->getCurrentMark()) {
        command = std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, sheetAtOpening);
    } else {
        // A null path (the empty item) gives a new empty sheet, which has nothing to refresh.
        const QString path = value.toString();
        command = std::make_shared<cmd::EditDesignerSettings>(sheetDesigner, path);
        // Tests null, not empty: an empty string that is not null still counts as a path and gets
        // the refresh.
        refreshProjections = !path.isNull();
    }
    executeTemporary(command);

    // Must come after the temporary command, because getSheet() is read here to get the sheet that
    // command has put in place.
    if (refreshProjections && sheetDesigner && commandManager) {
        // An ordinary step: the projections of the template's sheet are not part of what Cancel rejects.
        commandManager->execute(
            std::make_shared<cmd::CUpdate>(sheetDesigner->getSheet(), sheetDesigner, QList<CompositionPath>(), true));
    }
    // The new sheet may have another format and orientation, so the editor is filled again.
    update();
}

void SheetSettings::update()
{
    showSheetValues();
    refresh();
}

void SheetSettings::showSheetValues()
{
    // With no designer or no sheet the editor keeps the values it already shows.
    if (!sheetDesigner)
        return;
    if (const std::shared_ptr<Sheet> sheet = sheetDesigner->getSheet()) {
        // Enums travel as plain ints in the QVariant, the same form the change handlers read back
        // with toInt().
        editor->setCurrentPaperFormat(QVariant(int(sheet->getPaperSize())));
        editor->setCurrentOrientationFormat(QVariant(int(sheet->getPaperOrientation())));
    }
}
