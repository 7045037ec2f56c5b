#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/designerevent.h"

class CommandManager;
class QLabel;
class QVBoxLayout;

/// The common frame of the panels that edit the project itself: a designer tool with the command
/// manager and the bold title line. OK confirms the temporary commands as one step named by the
/// title; Cancel withdraws them.
class WORKPANES_EXPORT BaseProjectEdit : public DesignerEvent
{
    Q_OBJECT

public:
    BaseProjectEdit(Designer* designer, CommandManager* manager, QWidget* parent = nullptr);
    ~BaseProjectEdit() override;

    CommandManager* getCommandManager() const { return commandManager; }
    QLabel* getTitleLabel() const { return labelTitle; }
    bool isCanceled() const { return canceled; }

public slots:
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

protected:
    QVBoxLayout* mainLayout = nullptr;
    QLabel* labelTitle = nullptr;
    CommandManager* commandManager = nullptr;
    bool canceled = false;
};
