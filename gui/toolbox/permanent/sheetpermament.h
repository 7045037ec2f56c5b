#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QWidget>

class CommandManager;
class QToolButton;

namespace Ui {
class SheetPermament;
}

/// The permanent panel of the sheet designer: a column of buttons that the main window wires to the
/// sheet tools and to export and print. Shown by the tool dock while no tool panel is open.
class WORKPANES_EXPORT SheetPermament : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    SheetPermament(CommandManager* commandManager, QWidget* parent);
    ~SheetPermament() override;

    QToolButton* getTBProjections() const;
    QToolButton* getTBImportScheme() const;
    QToolButton* getTBDrawing() const;
    QToolButton* getTBText() const;
    QToolButton* getTBImage() const;
    QToolButton* getTBImage3DModel() const;
    QToolButton* getTBDimensioning() const;
    QToolButton* getTBTechnicalDescriptions() const;
    QToolButton* getTBSettings() const;
    QToolButton* getTBExport() const;
    QToolButton* getTBPrint() const;

    Ui::SheetPermament* getUi() const { return ui; }

private:
    Ui::SheetPermament* ui;
};
