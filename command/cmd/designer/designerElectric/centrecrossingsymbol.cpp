#include "command/cmd/designer/designerElectric/centrecrossingsymbol.h"

#include "core/model/geometry/geometry.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/designer.h"

namespace cmd {

CentreCrossingSymbol::CentreCrossingSymbol(std::shared_ptr<Composition> composition, const QPointF& crossing,
                                           Designer* designer)
    : Base(designer), composition(std::move(composition)), crossing(crossing)
{
    setName(tr("Move electric components"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

double CentreCrossingSymbol::crossingOffset(double distance)
{
    return distance * 1.41421356 * 0.25;
}

ExecutionStatus CentreCrossingSymbol::execute()
{
    const auto scheme = designer ? designer->getElectricScheme() : nullptr;
    const auto element = scheme && composition ? scheme->getElectricElement(composition) : nullptr;
    if (!element)
        return NOT_EXECUTED;
    const QList<std::shared_ptr<ElectricNode>> nodes = element->getConnectedNodes();
    if (nodes.size() != 2 || !nodes.at(0) || !nodes.at(1))
        return NOT_EXECUTED;
    const auto place = [&element, &nodes] {
        Place p;
        p.placement = element->getPlacement();
        for (const auto& node : nodes)
            p.nodes.append(node->getPosition());
        return p;
    };
    if (places.replay) {
        element->setPlacement(places.after.placement);
        for (int i = 0; i < nodes.size() && i < places.after.nodes.size(); ++i)
            nodes.at(i)->setPosition(places.after.nodes.at(i));
    } else {
        places.before = place();
        const Vec2f a = nodes.at(0)->getPosition();
        const Vec2f b = nodes.at(1)->getPosition();
        const double g = crossingOffset(Geometry::pointPointDistance(QPointF(a.x(), a.y()), QPointF(b.x(), b.y())));
        const double dx = crossing.x() + g - (double(a.x()) + b.x()) / 2.0;
        const double dy = crossing.y() - g - (double(a.y()) + b.y()) / 2.0;
        element->translate(Vec2f(float(dx), float(dy)), false);
        places.after = place();
    }
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> CentreCrossingSymbol::getReversed()
{
    auto reversed = std::make_shared<CentreCrossingSymbol>(composition, crossing, designer);
    reversed->places = places.reversed();
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
