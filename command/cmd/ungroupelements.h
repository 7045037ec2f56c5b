#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class CompositionGroup;
class GroupSheet;
class Object3D;
class Project;
class SheetComponent;

namespace cmd {

/// Dissolves a composition group (its members return to the project's top level) or a sheet group
/// (its members stay on the sheet). When the compositions of a composition group are all drawn, on
/// an electric scheme, by the symbols of one electric group, the first run offers to dissolve those
/// electric groups too and keeps the electric ungroupings among its pre-relation commands, so that
/// undo and redo replay them without asking. Reversed by GroupElements.
class EDITKIT_EXPORT UngroupElements : public Base
{
    Q_OBJECT

public:
    /// "Ungroup".
    UngroupElements(std::shared_ptr<CompositionGroup> group, DesignerContainerWidget* containerWidget,
                    Designer* designer);
    /// "Ungroup sheet components".
    UngroupElements(std::shared_ptr<GroupSheet> group, Designer* designer);
    ~UngroupElements() override;

    std::shared_ptr<Base> getReversed() override;
    /// 1; a form without a group does nothing.
    ExecutionStatus execute() override;

    std::shared_ptr<CompositionGroup> getCompositionGroup() const { return compositionGroup; }
    std::shared_ptr<GroupSheet> getSheetGroup() const { return sheetGroup; }
    QList<std::shared_ptr<Object3D>> getObjects3D() const { return objects3D; }
    QList<std::shared_ptr<SheetComponent>> getSheetComponents() const { return sheetComponents; }

    /// The top-level indexes at which the members stood before they were grouped, in member order
    /// (set by the grouping whose reversal this is); empty leaves them at the end of the list.
    void setFormerMemberIndexes(const QList<int>& indexes) { formerMemberIndexes = indexes; }

private:
    ExecutionStatus execute3D();
    ExecutionStatus executeSheet();
    /// Asks once and dissolves, on every scheme designer, the one electric group that draws all the
    /// group's compositions.
    void ungroupElectricGroups();
    /// After a reversed grouping: the members return to the places they had before it.
    void putMembersBack(Project& project);

    std::shared_ptr<CompositionGroup> compositionGroup;
    std::shared_ptr<GroupSheet> sheetGroup;
    QList<std::shared_ptr<Object3D>> objects3D;
    QList<std::shared_ptr<SheetComponent>> sheetComponents;
    DesignerContainerWidget* containerWidget = nullptr;
    QList<int> formerMemberIndexes;
    /// Where the group stood among the top-level objects, or in the sheet's list, before the last run.
    int groupIndex = -1;
    /// The sheet group that held the dissolved group before the last run, and its members of then.
    std::shared_ptr<GroupSheet> outerGroup;
    QList<std::shared_ptr<SheetComponent>> outerMembers;
};

} // namespace cmd
