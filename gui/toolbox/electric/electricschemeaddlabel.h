#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/electric/electricschemetoolbox.h"

#include <QPointer>

#include <memory>

class CElectricLabel;
class ElectricLabel;

namespace cmd {
class Base;
}

/// The free label tool. Placing ("Electric scheme label"): a click puts an empty label on the scheme and
/// opens it for typing in place; further clicks only give the typing back. Editing ("Edit electric
/// scheme label"): a working copy takes the given label's place and opens for typing. The page
/// `CElectricLabel` sets rotation, font and alignment. The changes are shown at once by commands kept
/// out of the history; OK records the placement or the edit as one step, Cancel takes it back. A label
/// left without text is taken back as on Cancel: it could be neither seen nor picked.
class WORKPANES_EXPORT ElectricSchemeAddLabel : public ElectricSchemeToolBox
{
    Q_OBJECT

public:
    /// Placing a new label.
    ElectricSchemeAddLabel(Designer* designer, CommandManager* commandManager, QWidget* parent);
    /// Editing the label: a working copy stands in for it until OK or Cancel.
    ElectricSchemeAddLabel(std::shared_ptr<ElectricLabel> label, Designer* designer, CommandManager* commandManager,
                           QWidget* parent);
    ~ElectricSchemeAddLabel() override;

    /// The label being placed, or in edit mode the working copy; empty before the first click.
    std::shared_ptr<ElectricLabel> getLabel() const { return label; }
    /// The label given to the edit mode; empty when placing.
    std::shared_ptr<ElectricLabel> getEditedLabel() const { return editedLabel; }
    CElectricLabel* getEditor() const { return editor; }
    bool isEditMode() const { return editedLabel != nullptr; }

public slots:
    void slotCallOk();
    void slotCallCancel();

protected:
    void close() override;
    void designerLeftClick(gp_Pnt point) override;
    void designerDoubleClick(gp_Pnt point) override;

private:
    void createEditor();
    /// Runs the command out of the history (the scheme shows its change at once).
    void executeOutOfHistory(const std::shared_ptr<cmd::Base>& command);
    /// The label shows nothing: its expression is empty or blank.
    bool isBlank() const;
    /// OK or Cancel work without the deletion: records the step, or takes the label back.
    void finish();
    /// Takes the label back directly, without commands: for a deletion when no command may run.
    void rollBack();
    /// Commands may still run: the designer exists and the manager holds it as active.
    bool canRecord() const;

    std::shared_ptr<ElectricLabel> label;
    std::shared_ptr<ElectricLabel> editedLabel;
    CElectricLabel* editor = nullptr;
    /// The removal that made room for the working copy: it knows the edited label's place in the
    /// scheme, so that both Cancel and the undo of the recorded edit put the label back where it was.
    std::shared_ptr<cmd::Base> editRemoval;
    int editedIndex = -1;
    QPointer<Designer> designerGuard;
    QPointer<CommandManager> managerGuard;
};
