#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/object3d.h"

#include <QList>

#include <memory>

class ElectricComponent;
class QTreeWidgetItem;
class SheetComponent;

namespace cmd {

/// Copies the items selected in a project tree into the designer as pasted items, which the user then
/// places like a paste: compositions and groups in the 3D designer, scheme items in the electric and
/// complex-scheme designers, sheet components in the sheet designer. An electric element brings a copy
/// of its composition and is repeated on every electric-scheme designer of the project. Every change is
/// made by a part run at once and kept; undo takes the parts back as one step.
class EDITKIT_EXPORT Duplicate : public Base
{
    Q_OBJECT

public:
    /// Gathers the items by the designer's type; the container gives the project tab's designers.
    Duplicate(const QList<QTreeWidgetItem*>& items, Designer* designer, DesignerContainerWidget* designerContainer);
    /// Duplicates these 3D objects.
    Duplicate(const QList<Object3DPtr>& objects, Designer* designer, DesignerContainerWidget* designerContainer);

    /// How many gathered 3D, electric and sheet items there are (0: nothing to run).
    int elementsToDuplicateCount() const;

    /// 1 when a path applied, 8 when none did.
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;

private:
    void parseObjects3DItems(const QList<QTreeWidgetItem*>& items);
    void parseElectricItems(const QList<QTreeWidgetItem*>& items);
    void parseSheetItems(const QList<QTreeWidgetItem*>& items);
    bool duplicateToDesigner3D();
    bool duplicateToDesignerElectric();
    bool duplicateToDesignerSheet();
    void runPart(const std::shared_ptr<Base>& command);

    QList<Object3DPtr> objects3D;
    QList<Object3DPtr> copies3D;
    QList<std::shared_ptr<ElectricComponent>> electricItems;
    QList<std::shared_ptr<ElectricComponent>> electricCopies;
    QList<std::shared_ptr<SheetComponent>> sheetItems;
    QList<std::shared_ptr<SheetComponent>> sheetCopies;
    QList<std::shared_ptr<Base>> subCommands;
    DesignerContainerWidget* designerContainer = nullptr;
};

} // namespace cmd
