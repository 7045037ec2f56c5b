#pragma once

// The four commands on electric groups, for callers that use several of them.
#include "command/cmd/designer/designerElectric/addelementtoelectricgroup.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/removeelementfromelectricgroup.h"
#include "command/cmd/designer/designerElectric/ungroupelectricalelements.h"
