#pragma once

// Two scheme designers beside the bench's 3D designer, for the command tests whose commands reach
// every designer of a project through a container.

#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/schemecommandsupport.h"

#include <memory>

namespace cmdtest {

/// Two schemes added to the bench's project, each shown by a SchemeDesigner registered as active with the
/// manager; the container gathers the bench's 3D designer and the two in that order.
inline void addSchemeDesigners(Bench& bench, std::shared_ptr<ElectricScheme> (&schemes)[2],
                               std::unique_ptr<SchemeDesigner> (&designers)[2], TestDesignerContainer& container)
{
    for (int i = 0; i < 2; ++i) {
        schemes[i] = std::make_shared<ElectricScheme>();
        schemes[i]->setElectricSchemeName(QStringLiteral("scheme %1").arg(i));
        bench.project->addElectricScheme(schemes[i]);
        designers[i] = std::make_unique<SchemeDesigner>(bench.project, schemes[i]);
        bench.manager.addActiveDesigner(designers[i].get());
    }
    container.designers = {&bench.designer, designers[0].get(), designers[1].get()};
}

} // namespace cmdtest
