#include "command/cmd/project/editfigure.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"

namespace cmd {

EditFigure::EditFigure(std::shared_ptr<Figure2d> figure, std::shared_ptr<Figure2d> newFigure,
                       std::shared_ptr<ElectricSymbol> symbol, Designer* designer)
    : Base(designer), symbol(std::move(symbol)), figure(std::move(figure)), newFigure(std::move(newFigure))
{
    setName(tr("Edit electric figure"));
    setGroup(GROUP_EDIT);
    if (this->figure)
        savedFigure = this->figure->clone();
    if (!this->figure || !this->newFigure || this->figure->getType() != this->newFigure->getType())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Wrong figure type"));
    // A figure edit is usually recorded after the figure tool applied it (execute-first-time off):
    // the scheme bit must be known without a run.
    if (this->symbol)
        markElectricalSchemeChanged();
}

ExecutionStatus EditFigure::execute()
{
    if (canExecuteFirstTime()) {
        const QList<QPointF*> target = figure->as_points();
        const QList<QPointF*> source = newFigure->as_points();
        for (int i = 0; i < target.size() && i < source.size(); ++i)
            *target.at(i) = *source.at(i);
        if (symbol)
            markElectricalSchemeChanged();
    }
    setExecuteFirstTime(true);
    return EXECUTED;
}

std::shared_ptr<Base> EditFigure::getReversed()
{
    return std::make_shared<EditFigure>(figure, savedFigure, symbol, designer);
}

void EditFigure::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void EditFigure::dispose()
{
    setDisposed(true);
}

} // namespace cmd
