#include "gui/toolbox/permanent/sheetpermament.h"

#include "ui_sheetpermament.h"

SheetPermament::SheetPermament(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::SheetPermament)
{
    ui->setupUi(this);
}

SheetPermament::~SheetPermament()
{
    delete ui;
}

QToolButton* SheetPermament::getTBProjections() const { return ui->toolButtonProjections; }
QToolButton* SheetPermament::getTBImportScheme() const { return ui->toolButtonImportScheme; }
QToolButton* SheetPermament::getTBDrawing() const { return ui->toolButtonDrawing; }
QToolButton* SheetPermament::getTBText() const { return ui->toolButtonText; }
QToolButton* SheetPermament::getTBImage() const { return ui->toolButtonImage; }
QToolButton* SheetPermament::getTBImage3DModel() const { return ui->toolButtonImage3DModel; }
QToolButton* SheetPermament::getTBDimensioning() const { return ui->toolButtonDimensioning; }
QToolButton* SheetPermament::getTBTechnicalDescriptions() const { return ui->toolButtonTechnicalDescriptions; }
QToolButton* SheetPermament::getTBSettings() const { return ui->toolButtonSettings; }
QToolButton* SheetPermament::getTBExport() const { return ui->toolButtonExport; }
QToolButton* SheetPermament::getTBPrint() const { return ui->toolButtonPrint; }
