#pragma once

#include "editkit_export.h"

#include "command/cmd/arrangement.h"

#include <QList>

#include <memory>

class SheetComponent;

namespace cmd {

/// Arranges sheet components in a sheet designer, on two axes in the sheet scene's coordinates (y
/// downwards: the top edge is the one with the smaller y).
class EDITKIT_EXPORT SheetComponentsArrangement : public Arrangement
{
    Q_OBJECT

public:
    SheetComponentsArrangement(const QList<std::shared_ptr<SheetComponent>>& components, ArrangementType type,
                               Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    /// 8 for a kind along z, which has no rule on a sheet.
    ExecutionStatus execute() override;

    QList<std::shared_ptr<SheetComponent>> getSheetComponents() const { return sheetComponents; }

private:
    QList<std::shared_ptr<SheetComponent>> sheetComponents;
};

} // namespace cmd
