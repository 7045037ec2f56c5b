#include "gui/toolbox/electric/electricschemeaddblock.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/cdrawsetting.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

/// Below this a side of the frame counts as zero (scheme units).
constexpr double degenerateSide = 1e-6;

QPointF itemPoint(const gp_Pnt& point)
{
    return QPointF(point.X(), -point.Y());
}

} // namespace

ElectricSchemeAddBlock::ElectricSchemeAddBlock(Designer* designer, CommandManager* commandManager, QWidget* parent)
    : ElectricSchemeToolBox(designer, commandManager, parent), designerGuard(designer), managerGuard(commandManager)
{
    titleLabel->setText(tr("Electric block"));
    lineStyleWidget = new CPenStyle(tr("Line style"), CPenStyle::LINE_STYLE, this);
    lineStyleWidget->setPenStyle(Qt::DashLine);
    layout->insertWidget(1, lineStyleWidget);
    connect(lineStyleWidget, &CPenStyle::signalChange, this, &ElectricSchemeAddBlock::slotLineStyleChange);
}

ElectricSchemeAddBlock::~ElectricSchemeAddBlock()
{
    // Deleted without a close (the dock dropped a hidden page, or the designer's tab went): the base
    // settles the temporary command, but a frame without area must not become a step.
    if (!closed && isDegenerate() && managerGuard && designerGuard)
        withdraw();
}

bool ElectricSchemeAddBlock::isDegenerate() const
{
    if (!block)
        return false;
    const QRectF rect = block->getRect().normalized();
    return std::fabs(rect.width()) < degenerateSide || std::fabs(rect.height()) < degenerateSide;
}

void ElectricSchemeAddBlock::withdraw()
{
    if (commandManager)
        commandManager->rejectAllTemporary();
    block.reset();
    if (designer)
        designer->refresh();
}

void ElectricSchemeAddBlock::designerLeftClick(gp_Pnt point)
{
    if (finished)
        return;
    const QPointF q = itemPoint(point);
    if (!block) {
        firstCorner = q;
        block = std::make_shared<ElectricBlock>(QRectF(q, q));
        block->setLineStyle(lineStyleWidget->getPenStyle());
        auto command = std::make_shared<cmd::AddElectricComponent>(QList<std::shared_ptr<ElectricComponent>>{block},
                                                                   designer, false);
        command->setTemporary(true);
        if (commandManager)
            commandManager->execute(command);
        return;
    }
    block->set(firstCorner, q);
    finished = true;
    callOk();
}

void ElectricSchemeAddBlock::designerMoveTo(gp_Pnt point)
{
    if (!block || finished)
        return;
    block->set(firstCorner, itemPoint(point));
    if (designer)
        designer->refresh();
}

void ElectricSchemeAddBlock::slotLineStyleChange()
{
    if (!block)
        return;
    block->setLineStyle(lineStyleWidget->getPenStyle());
    if (designer)
        designer->refresh();
}

void ElectricSchemeAddBlock::cancel()
{
    ElectricSchemeToolBox::cancel();
    finished = true;
    if (commandManager)
        commandManager->rejectAllTemporary();
    block.reset();
}

void ElectricSchemeAddBlock::close()
{
    finished = true;
    // A double click right after the first press, or a second click level with the first, leaves a
    // frame without area: nothing a user can see or pick, so it is taken back instead of recorded.
    if (!cancelled && isDegenerate())
        withdraw();
    ElectricSchemeToolBox::close();
}
