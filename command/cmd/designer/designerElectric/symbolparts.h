#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QString>

#include <gp_Pnt.hxx>

#include <memory>
#include <optional>

class ElectricElement;
class ElectricLabel;
class ElectricNode;
class Figure2d;

namespace cmd {

// Commands that change the drawing of the symbol an element of a scheme shows: a 2D figure, a label or
// a connection node goes in or out. Each pair reverses into the other. A removal remembers where the
// part stood, so that its reversal puts it back at the same place of every list it left (the element's,
// the symbol's and the scheme's); an add made by a caller appends. The symbol's stored centre of gravity
// (a removal computes it anew, an add leaves it) is put back by each reversal as it stood before the step.

/// Appends a 2D figure to the element's symbol; "Add figure".
class EDITKIT_EXPORT AddFigureToSymbol : public Base
{
    Q_OBJECT

public:
    /// centre: the symbol's centre of gravity to leave after the add (a reversal's); none keeps the symbol's.
    AddFigureToSymbol(std::shared_ptr<Figure2d> figure, std::shared_ptr<ElectricElement> element, Designer* designer,
                      int position = -1, std::optional<gp_Pnt> centre = std::nullopt);
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

private:
    std::shared_ptr<Figure2d> figure;
    std::shared_ptr<ElectricElement> element;
    int position; ///< place among the symbol's figures; -1 appends
    std::optional<gp_Pnt> centre;
    gp_Pnt centreBefore; ///< as the last run found it
};

/// Takes a 2D figure out of the element's symbol; "Remove figure".
class EDITKIT_EXPORT RemoveFigureFromSymbol : public Base
{
    Q_OBJECT

public:
    /// centre: the symbol's centre of gravity to leave after the removal (a reversal's); none computes it
    /// from the figures left.
    RemoveFigureFromSymbol(std::shared_ptr<Figure2d> figure, std::shared_ptr<ElectricElement> element,
                           Designer* designer, std::optional<gp_Pnt> centre = std::nullopt);
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

private:
    std::shared_ptr<Figure2d> figure;
    std::shared_ptr<ElectricElement> element;
    int position = -1;
    std::optional<gp_Pnt> centre;
    gp_Pnt centreBefore; ///< as the last run found it
};

/// Gives the element a label (and its symbol the same label); "Add label to symbol".
class EDITKIT_EXPORT AddLabelToSymbol : public Base
{
    Q_OBJECT

public:
    AddLabelToSymbol(std::shared_ptr<ElectricLabel> label, std::shared_ptr<ElectricElement> element, Designer* designer,
                     int position = -1);
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

private:
    std::shared_ptr<ElectricLabel> label;
    std::shared_ptr<ElectricElement> element;
    int position; ///< place among the element's labels; -1 appends
};

/// Takes a label from the element and its symbol; "Remove label from symbol". A label the element does
/// not hold changes nothing.
class EDITKIT_EXPORT RemoveLabelFromSymbol : public Base
{
    Q_OBJECT

public:
    RemoveLabelFromSymbol(std::shared_ptr<ElectricLabel> label, std::shared_ptr<ElectricElement> element,
                          Designer* designer);
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

private:
    std::shared_ptr<ElectricLabel> label;
    std::shared_ptr<ElectricElement> element;
    int position = -1;
};

/// Where a symbol node stood before its removal.
struct SymbolNodePlace
{
    int element = -1; ///< among the element's nodes
    int symbol = -1;  ///< among the symbol's node (or complex-node) positions
    int scheme = -1;  ///< among the scheme's nodes
    QString name;     ///< the symbol's name of the position (the node's own name may differ)
    int type = 0;     ///< the symbol's node type of the position
};

/// Adds a connection node to the element's symbol and the designer's scheme; "Add node". A complex node
/// only joins the symbol's complex-node positions.
class EDITKIT_EXPORT AddNodeToSymbol : public Base
{
    Q_OBJECT

public:
    AddNodeToSymbol(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricElement> element, Designer* designer,
                    SymbolNodePlace place = SymbolNodePlace());
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

private:
    std::shared_ptr<ElectricNode> node;
    std::shared_ptr<ElectricElement> element;
    SymbolNodePlace place;
};

/// Takes a connection node out of the element's symbol and the designer's scheme; "Remove node". A node
/// with more than one connected component (a wire or another item on it) stays: not executed.
class EDITKIT_EXPORT RemoveNodeFromSymbol : public Base
{
    Q_OBJECT

public:
    RemoveNodeFromSymbol(std::shared_ptr<ElectricNode> node, std::shared_ptr<ElectricElement> element,
                         Designer* designer);
    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

private:
    std::shared_ptr<ElectricNode> node;
    std::shared_ptr<ElectricElement> element;
    SymbolNodePlace place;
};

} // namespace cmd
