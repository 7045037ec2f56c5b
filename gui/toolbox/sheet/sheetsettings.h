#pragma once

#include "workpanes_export.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/sheet/basesheetedit.h"

#include <QVariant>

#include <memory>

class CSheetSettings;
class CTabToolBox;
class CommandManager;
class DesignerSheet;
class Sheet;

/// The sheet panel that changes the page set-up of the shown sheet: its template, paper format,
/// orientation and grid interval. Every change shows at once as a temporary command; OK confirms them
/// as one undo step named "Settings", Cancel restores what the panel found. A template choice also
/// refreshes the new sheet's projections, as a step of its own. Opening the panel issues nothing.
class WORKPANES_EXPORT SheetSettings : public BaseSheetEdit
{
    Q_OBJECT

public:
    SheetSettings(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent = nullptr);
    ~SheetSettings() override;

    /// Builds the tab box and the editor, shows the sheet's paper and orientation, then connects.
    void initialize();

    CTabToolBox* getToolBox() const { return toolBox; }
    CSheetSettings* getEditor() const { return editor; }
    /// The sheet shown when the panel opened; "<current>" puts it back.
    std::shared_ptr<Sheet> getSheetAtOpening() const { return sheetAtOpening; }

public slots:
    void paperFormatChange(QVariant value);
    void orientationChange(QVariant value);
    void templateChange(QVariant value);
    void gridStepChange(REAL step);

protected:
    /// Shows the designer sheet's paper format and orientation again and refreshes the panel.
    void update();

private:
    /// Selects the designer sheet's paper format and orientation in the editor.
    void showSheetValues();

    CTabToolBox* toolBox = nullptr;
    CSheetSettings* editor = nullptr;
    std::shared_ptr<Sheet> sheetAtOpening;
};
