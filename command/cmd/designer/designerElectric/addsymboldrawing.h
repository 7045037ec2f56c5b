#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <gp_Pnt.hxx>

#include <memory>

class ElectricElement;
class Figure2d;

namespace cmd {

/// Appends a drawing (the figures read from a DXF file) to the symbol of an element and leaves the
/// symbol's centre of gravity where the drawing puts it ("Import DXF"). Undo takes the figures out
/// again and gives the centre back; redo appends the very same figures.
class EDITKIT_EXPORT AddSymbolDrawing : public Base
{
    Q_OBJECT

public:
    AddSymbolDrawing(const QList<std::shared_ptr<Figure2d>>& figures, std::shared_ptr<ElectricElement> element,
                     const gp_Pnt& centre, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;
    /// 1 done; 8 without figures or when the element has no symbol.
    ExecutionStatus execute() override;

private:
    QList<std::shared_ptr<Figure2d>> figures;
    std::shared_ptr<ElectricElement> element;
    gp_Pnt centre;       ///< the centre the run leaves
    gp_Pnt centreBefore; ///< as the last run found it
};

} // namespace cmd
