#pragma once

// Steps the paste, duplicate and add commands share: cloning scheme components onto the designers of a
// tab, the terminal nodes of a new element, and the reversal of part commands run in sequence.

#include "command/cmd/base.h"

#include <QList>

#include <functional>
#include <memory>

class ElectricComponent;
class ElectricElement;
class ElectricNode;

namespace cmd {

/// Runs a part command at once and keeps it (the owning command's runner).
using PartRunner = std::function<void(const std::shared_ptr<Base>&)>;

/// Adds a clone of one scheme component to the designer through the ordinary add commands, handed to
/// `run`. An element or a group gets new compositions (clones of its members' compositions) and is
/// cloned onto the designer itself and onto every other electric designer of the tab, each clone with
/// its terminals; a wire gets two new end nodes related to it; anything else is cloned as it is. The
/// clones made for the designer itself are appended to `copies`.
void addElectricClone(const std::shared_ptr<ElectricComponent>& component, Designer* designer,
                      const QList<Designer*>& designers, DesignerContainerWidget* designerContainer,
                      const PartRunner& run, QList<std::shared_ptr<ElectricComponent>>& copies);

/// The designers of the tab when there is a container, else the designer alone.
QList<Designer*> tabDesigners(Designer* designer, DesignerContainerWidget* designerContainer);

/// Hands the clones to an electric designer to be placed with the cursor and refreshes it; nothing
/// when there are none.
void handOverElectricClones(Designer* designer, const QList<std::shared_ptr<ElectricComponent>>& copies);

/// The terminal nodes of a new element, group or complex element: one per node position of its symbol,
/// placed by the element's transformation, named as the symbol names its nodes and connected to it.
/// Nothing for an element without symbol.
QList<std::shared_ptr<ElectricNode>> makeTerminalNodes(const std::shared_ptr<ElectricElement>& element);

/// The first element or group among the components whose symbol names fewer terminals than it has
/// (their nodes could not all be named), a group's members included since a group copy takes its
/// symbol from them; none when every symbol names all of its nodes.
std::shared_ptr<ElectricElement> firstWithUnnamedNodes(const QList<std::shared_ptr<ElectricComponent>>& components);

/// The reversals of commands run one after another, in the order the commands ran, each with the
/// reverse flag opposite to its command's.
QList<std::shared_ptr<Base>> reversedParts(const QList<std::shared_ptr<Base>>& commands);

/// The reversal of commands run one after another: a container (execute first time on) of their
/// reversals in the order the commands ran; empty when there is nothing to take back.
std::shared_ptr<Base> reverseSequence(const QList<std::shared_ptr<Base>>& commands, Designer* designer,
                                      const QString& name);

} // namespace cmd
