#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

#include <memory>

class CommandManager;
class Model;
class QLabel;
class QVBoxLayout;

/// The common frame of the panels that edit one model of a composition: the model, the designer that
/// shows it, the command manager and the bold title line. The title text is the subclass's.
class WORKPANES_EXPORT BaseModelEdit : public TBChildWidget
{
    Q_OBJECT

public:
    BaseModelEdit(Designer* designer, std::shared_ptr<Model> model, QWidget* parent = nullptr);
    ~BaseModelEdit() override;

    void setCommandManager(CommandManager* manager) { commandManager = manager; }
    CommandManager* getCommandManager() const { return commandManager; }
    std::shared_ptr<Model> getModel() const { return model; }
    Designer* getDesigner() const { return designer; }
    QLabel* getTitleLabel() const { return labelTitle; }
    bool isCanceled() const { return canceled; }

public slots:
    void slotCancel(bool force = false) override;
    /// Schedules the panel's deletion; a panel that was never given a command manager is a misuse and
    /// throws.
    void slotClose(bool force = false) override;
    /// Presses the frame's OK.
    void forceCloseAfterAction() override;

protected:
    QVBoxLayout* mainLayout = nullptr;
    QLabel* labelTitle = nullptr;
    bool canceled = false;
    Designer* designer = nullptr;
    std::shared_ptr<Model> model;
    CommandManager* commandManager = nullptr;
};
