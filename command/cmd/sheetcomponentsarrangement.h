#pragma once

#include "editkit_export.h"

#include "command/cmd/arrangement.h"
#include "command/cmd/recordedstates.h"

#include <QList>
#include <QVector2D>

#include <memory>

class SheetComponent;

namespace cmd {

/// Arranges sheet components in a sheet designer, on two axes in the sheet scene's coordinates (y
/// downwards: the top edge is the one with the smaller y). Undo and redo put back the positions the
/// components and what moves with them (the dimensions on a projection, a group's members) had before
/// and after the first run.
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
    /// Moves every arranged component to its recorded place, then evens out what its move carried.
    void putPositions(const QList<QVector2D>& positions);
    QList<QVector2D> takePositions() const;
    QList<QList<QPointF>> takePoints() const;

    QList<std::shared_ptr<SheetComponent>> sheetComponents;
    /// The arranged components first, then what moving them carries along.
    QList<std::shared_ptr<SheetComponent>> carried;
    /// How each carried component moves with its carrier (translate's second argument).
    QList<bool> carriedWhole;
    RecordedStates<QList<QVector2D>> positions;
    /// The carried components' own points (getTranslatedPoints), put back after the positions.
    RecordedStates<QList<QList<QPointF>>> points;
};

} // namespace cmd
