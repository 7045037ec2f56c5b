// Compositions of a real library folder dropped on a real 3D designer (the drop point projected
// through its view) with their symbols on two real electric designers, then deleted with their
// elements: undo and redo give back the project's bytes at every step.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/droplibrary.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "core/model/projects/electricElements/electricscheme.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace cmdtest;

namespace {

// Adds a library folder to the bench and designers of DesignersOnBench. The folder lives as long
// as the fixture object, so the manager pointer passed to the commands stays valid through each
// undo and redo.
class LibraryDropsOnDesigners : public DesignersOnBench
{
protected:
    DropLibrary library;
};

} // namespace

TEST_F(LibraryDropsOnDesigners, dropsLandWithTheirSymbolsAndDeletionsAreUndoneByteForByte)
{
    // A fatal check, because the lookups by CUID and the drops below all rely on the folder having
    // been read.
    ASSERT_TRUE(library.ready()) << "the library folder was not read";
    const Snapshot empty = snapshot(*bench.project);
    const auto relay = DropLibrary::stored(library.relayCuid);
    const auto cabinet = DropLibrary::stored(library.cabinetCuid);
    // Both objects go into one command, so this drop is a single history step; the group's drop is
    // the second.
    bench.run(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{relay, cabinet}, designer, library.manager.get(),
                                                 QPoint(150, 120), true, true, container));
    EXPECT_EQ(relay->getCompositionName(), QStringLiteral("relay")) << "loaded from the library file";
    ASSERT_EQ(cabinet->getCompositions().size(), 1);
    const auto group = library.privateGroup();
    bench.run(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{group}, designer, library.manager.get(),
                                                 QPoint(200, 80), false, true, container));
    EXPECT_TRUE(group->isFromPrivateLib());
    const Snapshot dropped = snapshot(*bench.project);
    for (const auto& scheme : designers->schemes) {
        EXPECT_EQ(scheme->getElectricElements().size(), 3) << "the relay and the group's two relays";
        // Two nodes per element: one relay plus two from the group makes 3 elements, hence 3 × 2 =
        // 6 nodes on each scheme. The cabinet adds no element.
        EXPECT_EQ(scheme->getElectricNodes().size(), 6);
    }

    // The selection mixes two top-level compositions with a child of the cabinet. The cabinet
    // itself is not listed, so it must be the one object left.
    bench.run(std::make_shared<cmd::RemoveObject3D>(
        QList<Object3DPtr>{group, relay, cabinet->getCompositions().first()}, designer, true, container));
    const Snapshot deleted = snapshot(*bench.project);
    EXPECT_EQ(bench.project->getObjects3D(), QList<Object3DPtr>{cabinet});
    for (const auto& scheme : designers->schemes) {
        EXPECT_TRUE(scheme->getElectricElements().isEmpty());
        EXPECT_TRUE(scheme->getElectricNodes().isEmpty());
    }

    // History now holds drop, drop, deletion. The first undo reverts the deletion alone, and the
    // next two take back the drops, last one first.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(dropped, snapshot(*bench.project))) << "undo of the deletion";
    bench.undo();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(empty, snapshot(*bench.project))) << "undo of both drops";
    bench.redo();
    bench.redo();
    EXPECT_TRUE(sameSnapshot(dropped, snapshot(*bench.project))) << "redo of both drops";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(deleted, snapshot(*bench.project))) << "redo of the deletion";
}
