#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class Sheet;

namespace cmd {

/// Prepares the model-view projections of a drawing sheet for dimensioning on a thread of its own: each
/// projection's dimension manager computes the projected points, lines or arcs asked for, once per
/// kind. Not undoable; changes nothing that is stored.
class EDITKIT_EXPORT InitializeDimensioning : public Base
{
    Q_OBJECT

public:
    /// Throws the designer's "Wrong designer type" exception for a designer that is not a sheet designer.
    InitializeDimensioning(Designer* designer, bool points, bool lines, bool arcs);
    ~InitializeDimensioning() override;

    // ---- virtual operations, in this order
    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    /// Always 1.
    ExecutionStatus execute() override;

    std::shared_ptr<Sheet> getSheet() const { return sheet; }
    bool isPoints() const { return points; }
    bool isLines() const { return lines; }
    bool isArcs() const { return arcs; }

private:
    std::shared_ptr<Sheet> sheet;
    bool points = false;
    bool lines = false;
    bool arcs = false;
};

} // namespace cmd
