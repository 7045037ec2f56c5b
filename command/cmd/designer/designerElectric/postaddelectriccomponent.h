#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/electricElements/electricwire.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>

class ElectricComponent;
class ElectricComponentTools;
class ElectricWire;
class ElectricScheme;

namespace cmd {

/// The clean-up after components were drawn into or moved in a scheme: splits every wire on which a
/// node now lies, joins wires at free two-way nodes of the given wires and runs FixWire. The steps
/// run at once as sub-commands; undo replays their reversals from the last to the first. Returns 1.
class EDITKIT_EXPORT PostEditElectricComponent : public Base
{
    Q_OBJECT

public:
    QList<std::shared_ptr<ElectricComponent>> getComponents() const { return components; }
    QList<std::shared_ptr<Base>> getSubCommands() const { return subCommands; }
    bool isReplay() const { return replay; }
    /// True when the first run looked only at the neighbourhood of the edit (the wiring was known clean).
    bool looksNearTheEdit() const { return nearTheEdit; }
    /// Marks the scheme's wiring clean when a pass over the whole scheme would find nothing to mend
    /// away from an edit: no node lies on a wire that it does not end at, no wire doubles another one
    /// between the same nodes, no free node joins just two wires that could become one. Reads the
    /// scheme and changes nothing else. For a scheme just read or made, so that the pass after its first
    /// edit looks near the edit; a scheme with something to mend is left unmarked, and the pass after
    /// its first edit mends it over the whole scheme. True when marked.
    static bool markCleanWhenNothingToMend(const std::shared_ptr<ElectricScheme>& scheme);
    /// For tests: the wires a pass near the edit finds through the nodes it placed, from the segment
    /// places the scheme keeps, are checked against a walk over every wire; each difference is counted.
    static std::atomic<bool> checkNeighbourhoodByWalk;
    static std::atomic<int> neighbourhoodMismatches;

    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;
    /// The first run marks the scheme's wiring clean when it ends; a replay is an edit like any other.
    bool notesItsChanges() const override { return !replay && subCommands.isEmpty(); }

protected:
    PostEditElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer);

    /// The first run of the post-move form starts with the overlap fusion and keeps only the steps
    /// that reported done; the post-add form keeps every step.
    virtual bool afterMove() const = 0;
    virtual std::shared_ptr<PostEditElectricComponent> makeSame() const = 0;
    /// A replay command of this class holding the reversals of the sub-commands, last first.
    std::shared_ptr<Base> makeReversed() const;

private:
    void firstRun();
    /// Some node of the given components lies on another node of the scheme (searched with the tools
    /// that the split step goes on with).
    bool hasOverlappingNodes(ElectricComponentTools& tools) const;
    void keep(const std::shared_ptr<Base>& command, ExecutionStatus result);
    /// The name checks of the clean-up (split and join) can rename wires that were there before; each
    /// rename since the last call becomes an EditElectricComponent step (already applied), so that undo
    /// gives the old names back and redo applies them again.
    void keepRenames();
    void rememberNames();
    /// keepRenames for the renames the name watch saw.
    void keepWatchedRenames();
    /// The wires keepRenames found renamed since the last call.
    QList<std::shared_ptr<ElectricWire>> takeRenamed();

    QHash<std::shared_ptr<ElectricWire>, QString> knownNames;
    /// Held by the first run near the edit; the wires numbered from knownBelow on are new.
    ElectricWire::NameWatch* nameWatch = nullptr;
    quint64 knownBelow = 0;
    QList<std::shared_ptr<ElectricWire>> renamed;

    bool replay = false;
    bool nearTheEdit = false;
    QList<std::shared_ptr<ElectricComponent>> components;
    QList<std::shared_ptr<Base>> subCommands;
};

/// Runs after components were added to a scheme (the wire tool's "Add electric wire").
class EDITKIT_EXPORT PostAddElectricComponent : public PostEditElectricComponent
{
    Q_OBJECT

public:
    PostAddElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer);
    std::shared_ptr<Base> getReversed() override;

protected:
    bool afterMove() const override { return false; }
    std::shared_ptr<PostEditElectricComponent> makeSame() const override;
};

/// Runs after components of a scheme were moved: fuses overlapping nodes first.
class EDITKIT_EXPORT PostMoveElectricComponent : public PostEditElectricComponent
{
    Q_OBJECT

public:
    PostMoveElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer);
    std::shared_ptr<Base> getReversed() override;

protected:
    bool afterMove() const override { return true; }
    std::shared_ptr<PostEditElectricComponent> makeSame() const override;
};

} // namespace cmd
