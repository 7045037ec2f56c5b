#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <QPointer>
#include <QString>

#include <memory>

class CElectricLabel;
class ElectricLabel;

namespace cmd {
class Base;
}

/// The label tool of an element's symbol ("Edit label"). Placing: the first click puts an empty label
/// into the symbol at the clicked point (in the element's own coordinates) and opens it for typing in
/// place; further clicks only give the typing back. Editing: a working copy takes the given label's
/// place at once and opens for typing. The page `CElectricLabel` sets rotation, font and alignment.
/// While the panel is open the changes are shown by commands kept out of the history; OK records the
/// placement, or the edit (the given label out, the copy in), as one step; Cancel takes everything
/// back. A label left without text is taken back as on Cancel: it could be neither seen nor picked.
class WORKPANES_EXPORT ElectricElementLabelDraw : public ElectricFigureDraw
{
    Q_OBJECT

public:
    /// Placing a new label in the element's symbol.
    ElectricElementLabelDraw(Designer* designer, std::shared_ptr<ElectricElement> element,
                             CommandManager* commandManager, QWidget* parent);
    /// Editing one of the element's labels: a working copy stands in for it until OK or Cancel.
    ElectricElementLabelDraw(std::shared_ptr<ElectricLabel> label, Designer* designer,
                             std::shared_ptr<ElectricElement> element, CommandManager* commandManager, QWidget* parent);
    ~ElectricElementLabelDraw() override;

    void deactivated(bool deactivate) override;

    /// The label being placed, or the working copy of the edited one; empty before the first click.
    std::shared_ptr<ElectricLabel> getLabel() const { return label; }
    /// The label given for editing; empty when placing.
    std::shared_ptr<ElectricLabel> getReplacedLabel() const { return replacedLabel; }
    CElectricLabel* getEditor() const { return editor; }
    /// The hint on parameter values the page was given.
    QString getDescriptionTip() const { return descriptionTip; }

public slots:
    void slotCallOk();
    void slotCallCancel();

protected:
    void designerLeftClick(gp_Pnt point) override;
    void designerDoubleLeftClick(gp_Pnt point) override;
    /// A double click only gives the typing back to the label.
    virtual void designerDoubleClick(gp_Pnt point);
    void close() override;

private:
    void createEditor();
    /// Runs the command out of the history (the symbol shows its change at once).
    void executeOutOfHistory(const std::shared_ptr<cmd::Base>& command);
    /// The label shows nothing: its expression is empty or blank.
    bool isBlank() const;
    /// OK or Cancel work on the symbol: records the step, or takes the label back.
    void finish();
    /// Takes the label back directly, without commands: for a deletion when no command may run.
    void rollBack();
    /// Commands may still run: the designer exists and the manager holds it as active.
    bool canRecord() const;
    /// The designer and the element given back as the panel found them.
    void giveBack();

    std::shared_ptr<ElectricLabel> label;
    std::shared_ptr<ElectricLabel> replacedLabel;
    CElectricLabel* editor = nullptr;
    /// The removal that made room for the working copy: it knows the replaced label's place among the
    /// element's labels, so that both Cancel and the undo of the recorded edit put it back there.
    std::shared_ptr<cmd::Base> replacedRemoval;
    int replacedIndex = -1;
    QString descriptionTip;
    bool finished = false;
    QPointer<Designer> designerGuard;
    QPointer<CommandManager> managerGuard;
};
