#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class ElectricComponent;
class ElectricElement;
class ElectricGroup;
class ElectricNode;
class QWidget;

namespace cmd {

/// Members of a group, each with a holder of an identity (id text): the one it had before an ungrouping
/// put it into the scheme again (its undo gives it back), or the one that first ungrouping gave it (its
/// redo gives it again, whatever ids the scheme has free by then).
using MemberIdentities = QList<QPair<std::shared_ptr<ElectricElement>, std::shared_ptr<ElectricComponent>>>;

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
    /// The error text of a refusal for an element whose symbol names fewer nodes than it has.
    static QString unnamedNodesError(const std::shared_ptr<ElectricElement>& element, const QString& caption);
    /// Throws BaseException "Wrong designer type" unless the designer shows a scheme (type 1 or 6): the
    /// removal inside a grouping or ungrouping would throw only after the elements were marked.
    static void requireSchemeDesigner(Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;

    std::shared_ptr<ElectricGroup> getGroup() const { return group; }
    QList<std::shared_ptr<ElectricElement>> getElements() const { return elements; }
    /// Identities the members get back once they have left the scheme (set on the undo of an ungrouping).
    void setMemberIdentities(const MemberIdentities& identities) { memberIdentities = identities; }
    /// Identities the first ungrouping gave the members, handed on along the undo chain.
    void setGivenIdentities(const MemberIdentities& identities) { givenIdentities = identities; }

protected:
    /// Made once, while the list of removals before is empty: the group, centred on the elements and
    /// snapped, its nodes and the relation commands.
    void prepareToGroup();

private:
    std::shared_ptr<ElectricGroup> group;
    QList<std::shared_ptr<ElectricElement>> elements;
    MemberIdentities memberIdentities;
    MemberIdentities givenIdentities;
};

} // namespace cmd
