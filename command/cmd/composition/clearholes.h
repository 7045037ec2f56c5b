#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/compositionhole.h"

#include <QList>

#include <memory>

class Composition;

namespace cmd {

/// Removes every hole cut into a composition and restores its shape without holes ("Clear holes");
/// its reversal (the reverse flag set) adds the same holes again in their order and cuts them once.
/// A composition without holes gives nothing to do (8, not recorded).
class EDITKIT_EXPORT ClearHoles : public Base
{
    Q_OBJECT

public:
    ClearHoles(std::shared_ptr<Composition> composition, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<Composition> getComposition() const { return composition; }
    QList<CompositionHole> getHoles() const { return holes; }
    void setHoles(const QList<CompositionHole>& value) { holes = value; }

private:
    std::shared_ptr<Composition> composition;
    QList<CompositionHole> holes;
};

} // namespace cmd
