#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class QTreeWidgetItem;

namespace cmd {

/// Turns the content of the clipboard into changes of the designer it is made for. It never adds the
/// clipboard's stored copies themselves: it clones them, so that the same content can be pasted again,
/// and hands the clones to the ordinary add commands, run at once and kept as its parts. After a cut it
/// also runs the removals of the cut objects. Undone as one step: its reversal is a container of the
/// parts' reversals.
class EDITKIT_EXPORT Paste : public Base
{
    Q_OBJECT

public:
    /// The target is the project-tree item pasted onto (not owned); the container gives the designers
    /// of the project tab (not owned).
    Paste(Designer* designer, QTreeWidgetItem* target, DesignerContainerWidget* designerContainer);
    ~Paste() override;

    /// 1 when at least one part ran, 8 when none did (nothing to record), 0x80 when the designer does
    /// not take the clipboard's kind of content.
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;

    QList<std::shared_ptr<Base>> getSubCommands() const { return subCommands; }

protected:
    /// Chooses the paste by the designer's type.
    void paste();
    bool pasteToDesigner3D();
    bool pasteToDesignerElectric();
    bool pasteToDesignerSheet();

private:
    /// True when the target is an element and the clipboard holds labels: they go into its symbol and
    /// nothing else is pasted.
    bool labelsGoIntoSymbol() const;
    /// Runs the part at once and keeps it.
    void runPart(const std::shared_ptr<Base>& command);
    class SourceDesigners;
    /// Where the removal of a 3D cut seeks the cut's scheme elements: the pasting tab, or the designers
    /// of the project the cut came from when that is another one.
    DesignerContainerWidget* sourceDesigners(Designer* source);

    QTreeWidgetItem* targetItem = nullptr;
    bool cutMode = false;
    QList<std::shared_ptr<Base>> subCommands;
    DesignerContainerWidget* designerContainer = nullptr;
    std::unique_ptr<SourceDesigners> otherTab;
};

} // namespace cmd
