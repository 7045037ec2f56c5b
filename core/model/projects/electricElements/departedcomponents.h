#pragma once

// Components that left a scheme stay linked to their nodes (and nodes to them), so that a command
// can put them back exactly as they were. Those links are shared pointers both ways: once nothing
// else holds such a component (its commands are gone), the node <-> component cycle would keep
// it, its nodes, segments and labels alive for good. The scheme therefore remembers, weakly,
// every component it gave out and, when it is destroyed itself, unlinks those still alive: no
// command can put them back into a scheme that no longer exists.
// Only the scheme's own source files use this; it is not part of the scheme's interface.

#include "corpus_export.h"

#include <memory>

class ElectricComponent;
class ElectricScheme;

namespace departedcomponents {

/// Notes that the component left the scheme (it is held weakly, never kept alive by this).
CORPUS_EXPORT void noteDeparted(const ElectricScheme* scheme, const std::shared_ptr<ElectricComponent>& component);
/// Forgets the component: it entered a scheme (the same one again or another one).
CORPUS_EXPORT void noteEntered(const ElectricComponent* component);
/// Unlinks every component that left the scheme and is still alive, and forgets them all. Called by
/// the scheme's destructor.
CORPUS_EXPORT void releaseDeparted(const ElectricScheme* scheme);
/// Components noted for the scheme that are still alive (tests and diagnostics).
CORPUS_EXPORT int aliveDepartedCount(const ElectricScheme* scheme);

} // namespace departedcomponents
