#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/project/baseprojectedit.h"

#include <QMap>
#include <QString>

/// Edits the project's own text parameters, one field each. The changed texts are collected and OK
/// applies all of them as one command; nothing reaches the project before.
class WORKPANES_EXPORT ProjectParameters : public BaseProjectEdit
{
    Q_OBJECT

public:
    /// Throws when a project parameter is of a kind the panel cannot edit (only texts are).
    ProjectParameters(Designer* designer, CommandManager* manager, QWidget* parent = nullptr);
    ~ProjectParameters() override;

    /// Key to the last text typed, one entry per changed field.
    const QMap<QString, QString>& getChanges() const { return changes; }

public slots:
    /// OK with changes runs one command holding all of them; Cancel or no change does nothing.
    void slotClose(bool force = false) override;

private slots:
    /// Takes the text of the field that sent the change; any other sender is ignored.
    void slotParameterChange();

private:
    QMap<QString, QString> changes;
};
