#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class SheetComponent;

namespace cmd {

using SheetComponentList = QList<std::shared_ptr<SheetComponent>>;

/// Gives each component a copy on every other page of the sheet (same place relative to its page)
/// and links each component with its copies into a clone group.
class EDITKIT_EXPORT CloneToAllPages : public Base
{
public:
    CloneToAllPages(SheetComponentList sources, Designer* designer);
    /// With the copies made before (the redo form).
    CloneToAllPages(SheetComponentList sources, QList<SheetComponentList> clones, Designer* designer);
    CloneToAllPages(std::shared_ptr<SheetComponent> source, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    SheetComponentList getSources() const { return sources; }
    QList<SheetComponentList> getClones() const { return clones; }

private:
    SheetComponentList sources;
    QList<SheetComponentList> clones;
};

/// Takes the copies of CloneToAllPages away again (its reversal) and leaves the sources not cloned.
class EDITKIT_EXPORT RemoveClonesFromAllPages : public Base
{
public:
    RemoveClonesFromAllPages(SheetComponentList sources, Designer* designer);
    RemoveClonesFromAllPages(SheetComponentList sources, QList<SheetComponentList> clones, Designer* designer);
    RemoveClonesFromAllPages(std::shared_ptr<SheetComponent> source, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    SheetComponentList sources;
    QList<SheetComponentList> clones;
};

/// Dissolves the clone groups of the components; every copy stays on its page as an independent
/// component. The reversal links and marks them again.
class EDITKIT_EXPORT DisableCloneToAllPages : public Base
{
public:
    DisableCloneToAllPages(SheetComponentList components, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    QList<SheetComponentList> getClones() const { return clones; }

private:
    SheetComponentList components;
    QList<SheetComponentList> clones;
};

} // namespace cmd
