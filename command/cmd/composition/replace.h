#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <memory>

class Composition;

namespace cmd {

/// Puts one composition in the place of another ("Replace composition"). Not undoable on its own;
/// the hole-cutting command uses it as its reversal. With keep centre the new composition takes the
/// old one's placement and centre and becomes a top-level composition; otherwise it takes the old
/// one's place, index, id, placement and selection.
class EDITKIT_EXPORT Replace : public Base
{
    Q_OBJECT

public:
    Replace(std::shared_ptr<Composition> oldComposition, std::shared_ptr<Composition> newComposition,
            Designer* designer, bool keepCenter);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;

    std::shared_ptr<Composition> getOldComposition() const { return oldComposition; }
    std::shared_ptr<Composition> getNewComposition() const { return newComposition; }
    bool isKeepCenter() const { return keepCenter; }

private:
    std::shared_ptr<Composition> oldComposition;
    std::shared_ptr<Composition> newComposition;
    bool keepCenter = false;
};

} // namespace cmd
