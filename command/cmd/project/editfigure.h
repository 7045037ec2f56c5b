#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class ElectricSymbol;
class Figure2d;

namespace cmd {

/// Changes the shape of one 2D figure of a symbol by copying the defining points of an edited copy
/// into it.
class EDITKIT_EXPORT EditFigure : public Base
{
    Q_OBJECT

public:
    /// Throws "Wrong figure type" when the two figures are of different types (or one is missing).
    EditFigure(std::shared_ptr<Figure2d> figure, std::shared_ptr<Figure2d> newFigure,
               std::shared_ptr<ElectricSymbol> symbol, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    std::shared_ptr<Figure2d> getSavedFigure() const { return savedFigure; }

private:
    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<Figure2d> figure;
    std::shared_ptr<Figure2d> newFigure;
    std::shared_ptr<Figure2d> savedFigure;
};

} // namespace cmd
