#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/sheet/basesheetedit.h"

#include <QColor>
#include <QVariant>

class CButtonsGroup;
class CColor;
class CToolList;
class CommandManager;
class DesignerSheet;

/// The sheet panel that puts a picture of the project's 3D assembly on a sheet: one of eleven views
/// rendered by the sheet designer on the chosen background, placed in the middle of the visible part of
/// the sheet. Another view or background replaces the picture; OK confirms as one undo step.
class WORKPANES_EXPORT SheetImage : public BaseSheetEdit
{
    Q_OBJECT

public:
    SheetImage(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent = nullptr);
    ~SheetImage() override;

    /// The render background of every image panel for the run of the program; transparent at start,
    /// written by each background change.
    static QColor defaultBackGroundColor;

    // ---- read access for the main window and tests
    CToolList* getInsertList() const { return insertList; }
    CButtonsGroup* getViewButtons() const { return viewButtons; }
    CColor* getBackgroundEditor() const { return backgroundEditor; }
    QVariant getCurrentChoice() const { return currentChoice; }

protected slots:
    /// Replaces the picture by the view of that projection type; an invalid choice only clears it.
    void buttonProjectionClickData(QVariant data);
    /// The pressed view was clicked again: it stays pressed and the picture stays.
    void buttonProjectionTurnOff(QVariant data);
    void settingsChange();

protected:
    void initialize();

    CToolList* insertList = nullptr;
    CButtonsGroup* viewButtons = nullptr;
    CColor* backgroundEditor = nullptr;
    QVariant currentChoice;
};
