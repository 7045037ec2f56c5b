#include "command/cmd/designer/designerElectric/addsymboldrawing.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/x/designer/designer.h"

namespace cmd {

AddSymbolDrawing::AddSymbolDrawing(const QList<std::shared_ptr<Figure2d>>& figures,
                                   std::shared_ptr<ElectricElement> element, const gp_Pnt& centre, Designer* designer)
    : Base(designer), figures(figures), element(std::move(element)), centre(centre)
{
    this->figures.removeAll(nullptr);
    setName(tr("Import DXF"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
}

ExecutionStatus AddSymbolDrawing::execute()
{
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    if (!symbol || figures.isEmpty())
        return NOT_EXECUTED;
    centreBefore = symbol->getCenterOfGravity();
    if (isReverse()) {
        for (const auto& figure : figures)
            symbol->removeFigure(figure);
    } else {
        for (const auto& figure : figures)
            symbol->addFigure(figure);
    }
    // Taking figures out computes a centre of its own: the symbol gets the one it had.
    symbol->setCenterOfGravity(centre);
    element->rebuildBoundingRect();
    element->updateAltGridSnapPoints();
    markElectricalSchemeChanged();
    return EXECUTED;
}

std::shared_ptr<Base> AddSymbolDrawing::getReversed()
{
    auto reversed = std::make_shared<AddSymbolDrawing>(figures, element, centreBefore, designer);
    reversed->setReverse(!isReverse());
    return reversed;
}

void AddSymbolDrawing::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void AddSymbolDrawing::dispose()
{
    setDisposed(true);
    if (designer && isActive(designer))
        designer->refresh();
}

} // namespace cmd
