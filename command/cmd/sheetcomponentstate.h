#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/recordedstates.h"

#include <QList>

#include <memory>

class SheetComponent;

namespace cmd {

/// Brings sheet components in front of all others or sends them behind all others ("Bring to front",
/// "Send to back"), or locks and unlocks them ("Lock", "Unlock"). The first run asks the sheet for the
/// new depths; undo and redo put back the exact depths and lock marks of before and after, so that the
/// stored sheet is byte for byte what it was.
class EDITKIT_EXPORT SheetComponentState : public Base
{
    Q_OBJECT

public:
    enum Kind : qint32 {
        BRING_TO_FRONT = 0,
        SEND_TO_BACK = 1,
        LOCK = 2,
        UNLOCK = 3,
    };

    SheetComponentState(const QList<std::shared_ptr<SheetComponent>>& components, Kind kind, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    /// 1 done; 8 without components, or when a restacking designer has no sheet.
    ExecutionStatus execute() override;

    Kind getKind() const { return kind; }

private:
    struct State
    {
        float depth = 0.0f;
        bool blocked = false;
    };
    QList<State> takeStates() const;
    void putStates(const QList<State>& states);

    Kind kind;
    QList<std::shared_ptr<SheetComponent>> components;
    RecordedStates<QList<State>> states;
};

} // namespace cmd
