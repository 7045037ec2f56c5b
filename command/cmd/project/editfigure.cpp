#include "command/cmd/project/editfigure.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/figures/polygon2d.h"

namespace cmd {

namespace {

/// Gives the target the source's whole shape; the target keeps its visibility and selection. The
/// defining points alone miss a circle's radius, an arc's centre and a polygon's count of points.
void copyShape(Figure2d& target, Figure2d& source)
{
    if (auto* circle = dynamic_cast<Circle2d*>(&target)) {
        const auto& from = dynamic_cast<const Circle2d&>(source);
        circle->setCenter(from.getCenter());
        circle->setRadius(from.getRadius());
        return;
    }
    if (auto* arc = dynamic_cast<Arc2d*>(&target)) {
        *arc = dynamic_cast<const Arc2d&>(source);
        return;
    }
    if (auto* polygon = dynamic_cast<Polygon2d*>(&target)) {
        const auto& from = dynamic_cast<const Polygon2d&>(source);
        polygon->setPoints(from.getPoints());
        polygon->setClosed(from.isClosed());
        return;
    }
    const QList<QPointF*> points = target.as_points();
    const QList<QPointF*> from = source.as_points();
    for (int i = 0; i < points.size() && i < from.size(); ++i)
        *points.at(i) = *from.at(i);
}

} // namespace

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
        copyShape(*figure, *newFigure);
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
