/*
 * Keeps a spin box in step with the stored grid level and mirrors a menu of projects as buttons.
 * Settings flow into the box silently through loadCurrentSettings, and a user's change flows back
 * through the value slot, which then emits settingsChange. The project buttons are a snapshot of
 * the menu, so updateProjectsAction has to run again when the menu changes.
 */
#include "gui/toolbox/permanent/complexschemepermanent.h"

#include "ui_complexschemepermanent.h"

#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// ElectricPermament reads and writes the same key, so both panels share one grid level.
const QString gridLevelKey = QStringLiteral("Electric scheme/Grid level");

} // namespace

ComplexSchemePermanent::ComplexSchemePermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::ComplexSchemePermanent)
{
    ui->setupUi(this);
    loadCurrentSettings();
}

ComplexSchemePermanent::~ComplexSchemePermanent()
{
    delete ui;
}

void ComplexSchemePermanent::loadCurrentSettings()
{
    const TypeInt level = Settings::getInstance()->getValue(gridLevelKey).value<TypeInt>();
    const QSignalBlocker blocker(ui->spinBoxGridStep);
    // The bounds go in before the value, because a spin box clamps a new value to the range it has
    // at that moment.
    ui->spinBoxGridStep->setMinimum(level.getMin());
    ui->spinBoxGridStep->setMaximum(level.getMax());
    ui->spinBoxGridStep->setValue(level.getValue());
    ui->spinBoxGridStep->setSingleStep(level.getScrollStep());
}

// setupUi connects this slot by its name, so renaming the slot or the spin box breaks the link.
void ComplexSchemePermanent::on_spinBoxGridStep_valueChanged(int value)
{
    // The whole entry is read and only its value replaced, so the bounds and the step are written
    // back with it.
    TypeInt level = Settings::getInstance()->getValue(gridLevelKey).value<TypeInt>();
    level.setValue(value);
    Settings::getInstance()->setValue(gridLevelKey, QVariant::fromValue(level));
    emit settingsChange();
}

void ComplexSchemePermanent::updateProjectsAction(QMenu* menu)
{
    QLayout* layout = ui->groupBoxAddSchemeFromProject->layout();
    // deleteLater leaves a button alive until the event loop runs, so it is taken out of the
    // layout and hidden at once.
    for (QToolButton* button : qAsConst(projectButtons)) {
        layout->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    projectButtons.clear();

    // A null menu counts as an empty one: the old buttons go and the heading is hidden.
    const QList<QAction*> actions = menu ? menu->actions() : QList<QAction*>();
    // Starts at 1 to pass over the first action. A menu of that action, a separator and two
    // projects gives two buttons.
    for (int i = 1; i < actions.size(); ++i) {
        QAction* action = actions.at(i);
        if (!action || action->isSeparator())
            continue;
        auto* button = new QToolButton(ui->groupBoxAddSchemeFromProject);
        button->setText(action->text());
        button->setIcon(action->icon());
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(false);
        button->setAutoFillBackground(false);
        layout->addWidget(button);
        projectButtons.append(button);
        connect(button, &QToolButton::clicked, action, &QAction::triggered);
    }

    const bool any = !projectButtons.isEmpty();
    ui->lineOpenedProjects->setVisible(any);
    ui->labelOpenedProjects->setVisible(any);
}

QToolButton* ComplexSchemePermanent::getTBOpenProject() const { return ui->toolButtonOpenProject; }
QToolButton* ComplexSchemePermanent::getTBAddSheet() const { return ui->toolButtonAddSheet; }
QToolButton* ComplexSchemePermanent::getTBSampleSolutions() const { return ui->toolButtonSampleSolutions; }
QToolButton* ComplexSchemePermanent::getTBRotateRight() const { return ui->toolButtonRotateRight; }
QToolButton* ComplexSchemePermanent::getTBRotateLeft() const { return ui->toolButtonRotateLeft; }
