#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class CompositionGroup;
class DesignerElectric;
class ElectricElement;
class GroupSheet;
class Object3D;
class SheetComponent;

namespace cmd {

/// Joins top-level 3D objects of a project (compositions and composition groups) into a
/// CompositionGroup, or sheet components of a sheet into a GroupSheet. The forms with a group refill
/// that very group (the reversal of an ungrouping). Reversed by UngroupElements.
class EDITKIT_EXPORT GroupElements : public Base
{
    Q_OBJECT

public:
    enum Kind : qint32 {
        KIND_3D = 0,
        KIND_SHEET = 1,
    };

    /// "Group": a new composition group of the objects.
    GroupElements(const QList<std::shared_ptr<Object3D>>& objects, DesignerContainerWidget* containerWidget,
                  Designer* designer);
    /// "Group": the objects go back into the given group.
    GroupElements(const QList<std::shared_ptr<Object3D>>& objects, std::shared_ptr<CompositionGroup> group,
                  DesignerContainerWidget* containerWidget, Designer* designer);
    /// "Group sheet components": a new sheet group of the components.
    GroupElements(const QList<std::shared_ptr<SheetComponent>>& components, Designer* designer);
    /// "Group sheet components": the components go back into the given sheet group.
    GroupElements(const QList<std::shared_ptr<SheetComponent>>& components, std::shared_ptr<GroupSheet> group,
                  Designer* designer);
    ~GroupElements() override;

    std::shared_ptr<Base> getReversed() override;
    /// 1 done; 8 when a new 3D group finds fewer than two groupable objects or a sheet grouping
    /// fewer than two components (nothing recorded).
    ExecutionStatus execute() override;

    /// The electric-scheme designers of the project on which the grouped compositions' symbols
    /// could be grouped as well; empty when an object is not a composition or there is no container.
    QList<DesignerElectric*> getElectricSchemesToGroupSymbols();
    /// The elements of the grouped compositions on the designer's scheme, one per composition in
    /// order (an empty pointer where a composition has none).
    QList<std::shared_ptr<ElectricElement>> getElectricElementsToGroup(DesignerElectric* designer);

    Kind getKind() const { return kind; }
    QList<std::shared_ptr<Object3D>> getObjects3D() const { return objects3D; }
    QList<std::shared_ptr<SheetComponent>> getSheetComponents() const { return sheetComponents; }
    /// After a run, the group that was made or filled.
    std::shared_ptr<CompositionGroup> getCompositionGroup() const { return compositionGroup; }
    std::shared_ptr<GroupSheet> getSheetGroup() const { return sheetGroup; }

    /// The index at which the refilled group stood, among the project's top-level objects or in the
    /// sheet's list, before it was dissolved (set by the ungrouping whose reversal this is); -1 leaves the
    /// group at the end of the list.
    void setFormerGroupIndex(int index) { formerGroupIndex = index; }
    /// The sheet group that held the refilled group before it was dissolved, with its members of then in
    /// their order (set by the ungrouping whose reversal this is): the refill takes the members back from
    /// it and gives it back that very list.
    void setFormerOuterGroup(std::shared_ptr<GroupSheet> outer, const QList<std::shared_ptr<SheetComponent>>& members)
    {
        formerOuterGroup = std::move(outer);
        formerOuterMembers = members;
    }

private:
    ExecutionStatus execute3D();
    ExecutionStatus executeSheet();

    Kind kind = KIND_3D;
    QList<std::shared_ptr<Object3D>> objects3D;
    QList<std::shared_ptr<SheetComponent>> sheetComponents;
    DesignerContainerWidget* containerWidget = nullptr;
    std::shared_ptr<CompositionGroup> compositionGroup;
    std::shared_ptr<GroupSheet> sheetGroup;
    /// Where the grouped objects stood among the top-level objects before the last run, in the
    /// order of objects3D; the reversal puts them back there.
    QList<int> memberIndexes;
    int formerGroupIndex = -1;
    std::shared_ptr<GroupSheet> formerOuterGroup;
    QList<std::shared_ptr<SheetComponent>> formerOuterMembers;
};

} // namespace cmd
