#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class ElectricElement;

namespace cmd {

/// Mirrors scheme elements left to right (toggles each one's mirror flag) and puts each back on the grid.
/// Mirroring again is the undo.
class EDITKIT_EXPORT ElectricElementVerticalMirror : public Base
{
    Q_OBJECT

public:
    ElectricElementVerticalMirror(const QList<std::shared_ptr<ElectricElement>>& elements, Designer* designer);
    ElectricElementVerticalMirror(std::shared_ptr<ElectricElement> element, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    QList<std::shared_ptr<ElectricElement>> getElements() const { return elements; }

private:
    QList<std::shared_ptr<ElectricElement>> elements;
};

} // namespace cmd
