#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ElectricElement;
class ElectricGroup;
class ElectricNode;
class QWidget;

namespace cmd {

/// Replaces elements of a scheme by one new group drawn with the first member's symbol, a count
/// label and nodes of its own. The elements leave the scheme (a removal run before) and the group
/// with its nodes enters it (adds run after); both are relation commands made on the first run, so
/// undo and redo replay the same group and nodes. The reversal is an ungrouping of the group.
class EDITKIT_EXPORT GroupElectricalElements : public Base
{
    Q_OBJECT

public:
    /// Groups the elements (a copy of the list is kept); the group is made by the first run.
    GroupElectricalElements(const QList<std::shared_ptr<ElectricElement>>& elements, Designer* designer);
    /// Groups an existing group's members again (the reversal of an ungrouping).
    GroupElectricalElements(std::shared_ptr<ElectricGroup> group, Designer* designer);

    /// Whether the elements may stand as one group: fewer than two always may; otherwise the
    /// parameters of every further element's composition (its outermost library parent when it comes
    /// from a library) must all be found in those of the first. When they may not and showMessage is
    /// set, an information box over parent lists every difference.
    static bool canBeGroup(QList<std::shared_ptr<ElectricElement>> elements, bool showMessage, QWidget* parent);
    /// The lines canBeGroup would show, empty when the elements may be grouped (same rules).
    static QStringList groupingErrors(const QList<std::shared_ptr<ElectricElement>>& elements);

    /// Fresh nodes at the element's symbol node positions under its placement, named like the
    /// symbol's nodes, connected to nothing. Empty for an element without a symbol.
    static QList<std::shared_ptr<ElectricNode>> nodesFromSymbol(const std::shared_ptr<ElectricElement>& element);
    /// True when the element's symbol names every node position (or there is no symbol).
    static bool hasNodeNames(const std::shared_ptr<ElectricElement>& element);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricGroup> getGroup() const { return group; }
    QList<std::shared_ptr<ElectricElement>> getElements() const { return elements; }

protected:
    /// Made once, while the list of removals before is empty: the group, centred on the elements and
    /// snapped, its nodes and the relation commands.
    void prepareToGroup();

private:
    std::shared_ptr<ElectricGroup> group;
    QList<std::shared_ptr<ElectricElement>> elements;
};

/// Replaces a group by its members again, each with fresh nodes of its own made from its symbol.
/// The reversal groups the same group again.
class EDITKIT_EXPORT UngroupElectricalElements : public Base
{
    Q_OBJECT

public:
    UngroupElectricalElements(std::shared_ptr<ElectricGroup> group, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricGroup> getGroup() const { return group; }

protected:
    /// Made once, while the list of relation commands after is empty: the members' fresh nodes, their
    /// connections, the add of members and nodes and the removal of the group.
    void prepareToUngroup();

private:
    std::shared_ptr<ElectricGroup> group;
};

/// Makes an element a member of an existing group (arises as the reversal of the removal below).
class EDITKIT_EXPORT AddElementToElectricGroup : public Base
{
    Q_OBJECT

public:
    AddElementToElectricGroup(std::shared_ptr<ElectricElement> element, std::shared_ptr<ElectricGroup> group,
                              Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricElement> getElement() const { return element; }
    std::shared_ptr<ElectricGroup> getGroup() const { return group; }

private:
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricGroup> group;
};

/// Takes an element out of an existing group; the group stays in the scheme with one member less.
class EDITKIT_EXPORT RemoveElementFromElectricGroup : public Base
{
    Q_OBJECT

public:
    RemoveElementFromElectricGroup(std::shared_ptr<ElectricElement> element, std::shared_ptr<ElectricGroup> group,
                                   Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricElement> getElement() const { return element; }
    std::shared_ptr<ElectricGroup> getGroup() const { return group; }

private:
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricGroup> group;
};

} // namespace cmd
