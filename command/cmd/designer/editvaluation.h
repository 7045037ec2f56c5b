#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/valuation.h"

#include <QList>

#include <memory>

namespace cmd {

/// A user's edit of a valuation in its designer (the ticked compositions, a typed price or its
/// removal), as one undoable step. Its reversal puts the valuation's items and ticked compositions
/// back as the run found them.
class EDITKIT_EXPORT EditValuation : public Base
{
    Q_OBJECT

public:
    /// The designer must be a valuation designer (DesignerPrice).
    EditValuation(Designer* designer, const ValuationEdit& edit);

    std::shared_ptr<Base> getReversed() override;
    /// 1 done; 8 without a valuation designer or when the valuation already is as asked.
    ExecutionStatus execute() override;

private:
    ValuationEdit edit;
    /// The reversal: puts items and paths back instead of making the edit.
    bool restore = false;
    QList<ValuationItem> items;
    QList<CompositionPath> paths;
    /// What the last run found, for its reversal.
    QList<ValuationItem> itemsBefore;
    QList<CompositionPath> pathsBefore;
};

} // namespace cmd
