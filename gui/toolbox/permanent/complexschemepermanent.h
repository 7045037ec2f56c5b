#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QList>
#include <QWidget>

class CommandManager;
class QMenu;
class QToolButton;

namespace Ui {
class ComplexSchemePermanent;
}

/// The permanent panel of the complex-scheme designer: the grid level of electric schemes, buttons that
/// the main window wires to its actions, and one button per open project that adds it to the scheme.
class WORKPANES_EXPORT ComplexSchemePermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ComplexSchemePermanent(CommandManager* commandManager, QWidget* parent);
    ~ComplexSchemePermanent() override;

    /// Reads the grid level (value, bounds and step) into the spin box, silently.
    void loadCurrentSettings() override;

    /// Rebuilds the opened-project buttons from every action of the menu but the first.
    void updateProjectsAction(QMenu* menu);

    QToolButton* getTBOpenProject() const;
    QToolButton* getTBAddSheet() const;
    QToolButton* getTBSampleSolutions() const;
    QToolButton* getTBRotateRight() const;
    QToolButton* getTBRotateLeft() const;
    QList<QToolButton*> getProjectButtons() const { return projectButtons; }
    Ui::ComplexSchemePermanent* getUi() const { return ui; }

signals:
    /// A new grid level was stored.
    void settingsChange();

private slots:
    void on_spinBoxGridStep_valueChanged(int value);

private:
    Ui::ComplexSchemePermanent* ui;
    QList<QToolButton*> projectButtons;
};
