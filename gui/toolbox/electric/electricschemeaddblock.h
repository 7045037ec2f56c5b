#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/electric/electricschemetoolbox.h"

#include <QPointF>
#include <QPointer>

#include <memory>

class CPenStyle;
class ElectricBlock;

/// The block tool ("Electric block"): a rectangular frame of a chosen line style drawn on the scheme by
/// two clicks. The first click fixes one corner and the frame follows the mouse; the second fixes the
/// opposite corner and finishes the tool. The frame lives as a temporary command while it is drawn and
/// becomes one undo step on OK. A frame without width or height is withdrawn: it is never recorded.
class WORKPANES_EXPORT ElectricSchemeAddBlock : public ElectricSchemeToolBox
{
    Q_OBJECT

public:
    ElectricSchemeAddBlock(Designer* designer, CommandManager* commandManager, QWidget* parent);
    ~ElectricSchemeAddBlock() override;

    std::shared_ptr<ElectricBlock> getBlock() const { return block; }
    /// The first corner in item coordinates (x, -y).
    QPointF getFirstCorner() const { return firstCorner; }
    CPenStyle* getLineStyleWidget() const { return lineStyleWidget; }

public slots:
    void slotLineStyleChange();

protected:
    void close() override;
    void cancel() override;
    void designerLeftClick(gp_Pnt point) override;
    void designerMoveTo(gp_Pnt point) override;

private:
    /// The block has no area: a zero width or height.
    bool isDegenerate() const;
    /// Takes the block's temporary command back, so nothing of it stays in the scheme.
    void withdraw();

    std::shared_ptr<ElectricBlock> block;
    QPointF firstCorner;
    CPenStyle* lineStyleWidget = nullptr;
    /// The tool is past its second click or its close: the designer's events no longer reach the block.
    bool finished = false;
    QPointer<Designer> designerGuard;
    QPointer<CommandManager> managerGuard;
};
