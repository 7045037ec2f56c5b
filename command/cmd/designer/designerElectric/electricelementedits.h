#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "command/cmd/recordedstates.h"
#include "core/model/projects/electricElements/electricplacement.h"

#include <QList>
#include <QPointF>

#include <memory>

class ElectricElement;
class ElectricNode;
class ElectricScheme;

namespace cmd {

/// Bakes the rotation of scheme elements into the figures of their symbols ("Apply rotation
/// permanently"): the element's angle becomes 0. Undo and redo put back the exact angles and figure
/// points of before and after.
class EDITKIT_EXPORT ApplyElectricRotation : public Base
{
    Q_OBJECT

public:
    ApplyElectricRotation(const QList<std::shared_ptr<ElectricElement>>& elements, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    /// 1 done; 8 when no element has a symbol.
    ExecutionStatus execute() override;

private:
    struct State
    {
        ElectricPlacement placement;
        QList<QList<QPointF>> figurePoints; ///< the symbol's figures, in order
    };
    QList<State> takeStates() const;
    void putStates(const QList<State>& states);

    QList<std::shared_ptr<ElectricElement>> elements;
    RecordedStates<QList<State>> states;
};

/// Hides or shows elements on the designer's scheme ("Hide electric element", "Show electric element").
/// Hiding separates an element from the nodes it shares with other components: each such node is
/// replaced, for the element only, by a copy at the same place. Undo and redo reuse those very copies
/// and give back the element's node list and the visibility of the element and its nodes as they were.
class EDITKIT_EXPORT HideElectricElements : public Base
{
    Q_OBJECT

public:
    HideElectricElements(const QList<std::shared_ptr<ElectricElement>>& elements, bool hide, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    /// 1 done; 8 without a scheme or when no element of the list is on it.
    ExecutionStatus execute() override;

    bool isHide() const { return hide; }

private:
    struct State
    {
        std::shared_ptr<ElectricElement> element;
        bool visible = true;
        QList<std::shared_ptr<ElectricNode>> nodes;
        QList<bool> nodesVisible;
    };
    QList<State> takeStates() const;
    /// Gives every element its node list and visibilities; the copies are put into the scheme (with)
    /// or taken out of it (without).
    void putStates(const QList<State>& states, bool withCopies);

    QList<std::shared_ptr<ElectricElement>> elements;
    bool hide = true;
    std::shared_ptr<ElectricScheme> scheme;
    QList<State> before;
    QList<State> after;
    /// The nodes the first hide made for the elements.
    QList<std::shared_ptr<ElectricNode>> copies;
    bool replay = false;
    bool toAfter = false; ///< on a replay: after (a redo) or before (an undo)
};

} // namespace cmd
