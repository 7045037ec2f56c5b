// The paste command on real designers: a project with a 3D designer in an X window, two electric designers
// on two schemes and a sheet designer, a second such project for pastes between projects, and the
// program's clipboard filled from a real QTreeWidget whose items carry the model objects. Every paste goes
// through the real manager and history and must give the project bytes back on undo and again on redo.
#include "support/designersfixture.h"
#include "support/devicesymbols.h"
#include "support/fixtures.h"

#include "command/clipboard.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "command/cmd/project/paste.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/designer/designercomplex.h"
#include "testsupport/modalanswerer.h"

#include <QBuffer>
#include <QDataStream>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <functional>

using namespace cmdtest;
using Code = ProjectTreeItem::Type;
using ComponentList = QList<std::shared_ptr<ElectricComponent>>;

namespace {

using cmdtest::deviceSymbol;

/// The device symbol as a file whose name list lost its second entry would give it: two node positions,
/// one name.
std::shared_ptr<ElectricSymbol> symbolNamingOneOfTwoNodes()
{
    // The refusal test expects the text "names 1 of its 2 nodes", so it depends on the device
    // symbol having two nodes and on just one name being dropped.
    return cmdtest::withoutLastNodeName(deviceSymbol());
}

/// The names of the nodes in order.
QStringList namesOf(const QList<std::shared_ptr<ElectricNode>>& nodes)
{
    QStringList names;
    for (const auto& node : nodes)
        names << (node ? node->getNodeName() : QStringLiteral("<none>"));
    return names;
}

// Gives the entries of the first list that the second lacks, in the first list's order: {x, y, z}
// against {x, z} gives {y}. Shared pointers compare by address, so a clone counts as new even when
// its content equals its source's.
template <typename T>
QList<std::shared_ptr<T>> added(const QList<std::shared_ptr<T>>& now, const QList<std::shared_ptr<T>>& before)
{
    QList<std::shared_ptr<T>> result;
    for (const auto& entry : now)
        if (!before.contains(entry))
            result << entry;
    return result;
}

std::string firstDifference(const QByteArray& a, const QByteArray& b)
{
    // The search starts at offset 20, so a difference in the bytes before it is not the one
    // reported.
    int i = 20;
    while (i < a.size() && i < b.size() && a.at(i) == b.at(i))
        ++i;
    // Both ends reached together means that no difference was found. If one array merely ends
    // earlier, the loop stops at its size: 100 bytes against 120 with the same beginning are
    // reported as differing at 100.
    if (i == a.size() && i == b.size())
        return std::string();
    // Shows up to 160 bytes of each side from 64 before the difference, two hex digits per byte.
    // For a difference at 30 the start is held at 0, since 30 - 64 would be negative.
    return " first difference at " + std::to_string(i) + ": " + a.mid(std::max(0, i - 64), 160).toHex().toStdString() +
           " vs " + b.mid(std::max(0, i - 64), 160).toHex().toStdString();
}

/// A second project with its own real designers, on the bench's manager and history.
struct OtherProject
{
    // The project is made first because the designers are built on it. Its history is created and
    // its designers are registered with the manager here, so a paste into this project can be
    // executed and recorded like one on the bench.
    OtherProject(Bench& bench) : bench(bench), project(viewtest::makeProject())
    {
        designers = std::make_unique<ProjectDesigners>(project);
        bench.history.createProjectHistory(project);
        for (Designer* d : designers->container.designers)
            bench.manager.addActiveDesigner(d);
    }
    ~OtherProject()
    {
        // The order matters. Running commands may still use the designers, so the manager is
        // drained first; then it has to forget the raw pointers before the designers are
        // destroyed. The history goes last.
        waitDrained(bench.manager);
        for (Designer* d : designers->container.designers)
            bench.manager.removeActiveDesigner(d);
        designers.reset();
        bench.history.removeProjectHistory(project);
    }

    // A reference, so the bench has to outlive this object; the fixture's TearDown sees to that.
    Bench& bench;
    ProjectPtr project;
    std::unique_ptr<ProjectDesigners> designers;
};

// Fills the clipboard from tree items and runs pastes on the bench's designers or on those of a
// second project. The tests share pasteChecked, which runs a paste through undo and redo and
// leaves it done, so that they can then look at the result.
class PasteOnDesigners : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before going on.
        if (IsSkipped())
            return;
        // The clipboard is reached through static calls and not through the fixture, so it is
        // emptied before each test to keep one test's copies out of the next.
        Clipboard::initializeClipboard();
        Clipboard::clear();
    }

    void TearDown() override
    {
        // The second project's destructor uses the bench's manager and history, so it has to run
        // before the base class takes the bench down.
        other.reset();
        DesignersOnBench::TearDown();
    }

    // Makes a tree item whose type is the code and whose data holds the object under the role for
    // that code. The variant keeps the static pointer type, which is why sheet tests cast to
    // SheetComponent first. The tree owns the item, so nobody deletes it.
    template <typename T> QTreeWidgetItem* item(int code, const std::shared_ptr<T>& object)
    {
        auto* treeItem = new QTreeWidgetItem(&tree, code);
        treeItem->setData(0, ProjectTreeItem::role(code), QVariant::fromValue(object));
        return treeItem;
    }
    // Carries no object; the item's type alone tells the paste that the project is its target.
    QTreeWidgetItem* projectItem() { return new QTreeWidgetItem(&tree, Code::PROJECT); }

    DesignerElectric* electric(int i) const { return designers->electric[i].get(); }
    std::shared_ptr<ElectricScheme> scheme(int i) const { return designers->schemes[i]; }

    OtherProject& openOther()
    {
        // A further call replaces the previous project. A missing 3D view is recorded as a failure
        // but does not stop the test, since a function returning a reference cannot use a fatal
        // assertion.
        other = std::make_unique<OtherProject>(bench);
        if (!other->designers->ready())
            ADD_FAILURE() << "the second project has no 3D view: " << other->designers->reason.toStdString();
        return *other;
    }

    /// The project without the compositions' selection: handing clones over for placing selects them,
    /// and no undo gives a selection back.
    static Snapshot shoot(Project& project)
    {
        // Each snapshot also checks that the electric schemes are consistent, so every state that
        // a checked paste passes through, undone ones included, is covered.
        for (const auto& s : *project.getElectricSchemes())
            EXPECT_TRUE(schemetest::consistentScheme(*s));
        return snapshotWithoutSelection(project);
    }

    /// Runs the paste as execute, undo, redo, undo, redo over the history of the project it pastes into
    /// (and the project its cut came from): undo gives back the bytes from before, redo those after the
    /// first run. Leaves the paste done and returns whether it was recorded.
    bool pasteChecked(const std::shared_ptr<cmd::Paste>& paste, const QList<ProjectPtr>& alsoShot = {})
    {
        // Taken from the designer pasted into, so a paste between projects is looked up in the
        // target's history and not in the source's.
        const ProjectPtr project = paste->getDesigner()->getProject();
        // Appends the extra projects' bytes and display to those of the target, in the same order
        // on each call. Two such shots can then be compared as one, and a change in any of the
        // projects makes them differ.
        auto shootAll = [&] {
            Snapshot shot = shoot(*project);
            for (const ProjectPtr& extra : alsoShot) {
                const Snapshot more = shoot(*extra);
                shot.bytes += more.bytes;
                shot.display += more.display;
            }
            return shot;
        };
        CommandsHistory* history = bench.history.getProjectHistory(project);
        const Snapshot before = shootAll();
        // The position in the history is remembered because being recorded is judged by its moving
        // on by exactly one step.
        const int steps = history->getCurrentIndex();
        bench.manager.execute(paste);
        EXPECT_TRUE(waitDrained(bench.manager));
        const Snapshot after = shootAll();
        EXPECT_NE(before, after) << "the paste changed nothing";
        // Without a recorded step the undo below would revert some earlier command, so the check
        // ends here. The function returns a value, which rules out fatal assertions; callers wrap
        // it in ASSERT_TRUE instead.
        if (history->getCurrentIndex() != steps + 1) {
            ADD_FAILURE() << "the paste was not recorded: " << paste->getErrorString().toStdString();
            return false;
        }
        // The second round undoes what a redo produced and not what the first run did, so it
        // catches a redo that leaves a state the undo can no longer take back.
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            history->undo();
            EXPECT_TRUE(waitDrained(bench.manager));
            const Snapshot undone = shootAll();
            EXPECT_TRUE(sameSnapshot(before, undone)) << "after undo" << firstDifference(before.bytes, undone.bytes);
            history->redo();
            EXPECT_TRUE(waitDrained(bench.manager));
            EXPECT_TRUE(sameSnapshot(after, shootAll())) << "after redo";
        }
        // True means recorded, not flawless: snapshot mismatches above are non-fatal failures and
        // do not alter the result. The last step was a redo, so the paste is in effect for the
        // caller.
        return true;
    }

    std::shared_ptr<cmd::Paste> paste(Designer* into, QTreeWidgetItem* target, DesignerContainerWidget* tab = nullptr)
    {
        // A null tab falls back to the bench's container. Tests on the second project pass that
        // project's own container, and a paste that really needs a null tab has to be built
        // without this helper.
        return std::make_shared<cmd::Paste>(into, target, tab ? tab : container);
    }

    /// A box composition with the device symbol, added through the ordinary add command: it stands on
    /// both schemes as an element with two named terminal nodes.
    CompositionPtr addDevice(const QString& name, std::shared_ptr<ElectricSymbol> symbol = deviceSymbol())
    {
        auto composition = boxComposition(name, 10.0);
        composition->setElectricSymbol(symbol, 0);
        // Run through the manager and not added directly, because the command is what puts the
        // elements on the schemes. It also leaves a history step of its own beneath the paste.
        bench.run(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer, nullptr, false, true,
                                                     container, true));
        return composition;
    }

    /// The element of the composition on the scheme.
    static std::shared_ptr<ElectricElement> elementOf(const ElectricScheme& scheme, const CompositionPtr& composition)
    {
        // Returns the first match, or null when the composition has no element there. Tests use
        // the null to show that an element is gone.
        for (const auto& element : scheme.getElectricElements())
            if (element->getParentComposition() == composition)
                return element;
        return nullptr;
    }

    QTreeWidget tree;
    std::unique_ptr<OtherProject> other;
};

} // namespace

// ------------------------------------------------------------------------------------------------ 3D

TEST_F(PasteOnDesigners, threeDContentPastedTwiceGivesTwoIndependentSetsHandedToTheDesigner)
{
    const auto f = addCompositions3D(*bench.project);
    Clipboard::copy({item(Code::COMPOSITION, f.user), item(Code::COMPOSITION, f.library)}, designer);
    const auto before = bench.project->getCompositions(true);

    QList<CompositionPtr> sets[2];
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Taken again in every round, so that the second round counts only its own clones and not
        // those of the first.
        const auto known = bench.project->getCompositions(true);
        auto command = paste(designer, projectItem());
        ASSERT_TRUE(pasteChecked(command));
        sets[round] = added(bench.project->getCompositions(true), known);
        ASSERT_EQ(sets[round].size(), 2);
        EXPECT_TRUE(designer->isPasteEnable()) << "the clones follow the cursor to be placed";
        for (const auto& clone : sets[round])
            EXPECT_TRUE(clone->isSelected());
        // Ends the placing of this round's clones, so the next paste does not start while the
        // designer is still busy with them.
        designer->finishAction();
        EXPECT_TRUE(command->getChangeBits() & 0x01);
    }
    QStringList userNames;
    for (const auto& set : sets) {
        for (const auto& clone : set) {
            EXPECT_FALSE(before.contains(clone));
            // Clones are compared with the clipboard's stored objects by address. If a stored copy
            // itself went into the project, the second paste would add the same object again. The
            // cast only brings both sides to one pointer type.
            for (const auto& copy : Clipboard::getObjects3D())
                EXPECT_NE(std::static_pointer_cast<Object3D>(clone), copy) << "the stored copy itself was added";
            if (clone->isFromLibrary())
                EXPECT_EQ(clone->getCompositionName(), f.library->getCompositionName()) << "library names stay";
            else
                userNames << clone->getCompositionName();
        }
    }
    // The clones land where their copies stand: the hand-over moves them as one, so they keep the
    // copies' distances (nothing lines them up beside the scene).
    auto centre = [](const CompositionPtr& composition) {
        QList<std::shared_ptr<Object3D>> one{composition};
        return Object3D::calculateCenterOfGravity(one);
    };
    // The sources stand for their clipboard copies here, matched by the library flag: each set
    // holds exactly one clone of either kind.
    auto sourceOf = [&](const CompositionPtr& clone) { return clone->isFromLibrary() ? f.library : f.user; };
    for (const auto& set : sets) {
        // Compares the vector between the two clones with the one between their sources. A shift
        // of the whole set, say by (5, 0, 0), moves both centres alike and cancels out, so only a
        // change of their distance or direction fails.
        const gp_Vec between(centre(set.at(0)), centre(set.at(1)));
        const gp_Vec copies(centre(sourceOf(set.at(0))), centre(sourceOf(set.at(1))));
        EXPECT_LT((between - copies).Magnitude(), 1e-6);
    }
    // One user composition per set gives two names; the library clones were left out above because
    // they keep theirs.
    ASSERT_EQ(userNames.size(), 2);
    EXPECT_NE(userNames.at(0), userNames.at(1));
    for (const QString& name : userNames)
        EXPECT_NE(name, f.user->getCompositionName()) << "a user composition's copy gets a free name";
    EXPECT_NE(sets[0].at(0), sets[1].at(0));
    EXPECT_NE(sets[0].at(0)->getModels().first(), sets[1].at(0)->getModels().first()) << "models are not shared";
}

TEST_F(PasteOnDesigners, pastedOntoACompositionClonesBecomeItsChildrenAndModelsGoIntoIt)
{
    const auto f = addCompositions3D(*bench.project);
    const auto model = f.user->getModels().first();
    const auto topLevel = bench.project->getCompositions(true);
    // The children and the model count are recorded before either paste, so the later figures add
    // up over both: one new child after the first paste, two after the second.
    const auto children = f.parent->getCompositions();
    const int models = f.parent->getModels().size();

    Clipboard::copy({item(Code::COMPOSITION, f.library)}, designer);
    ASSERT_TRUE(pasteChecked(paste(designer, item(Code::COMPOSITION, f.parent))));
    EXPECT_EQ(bench.project->getCompositions(true), topLevel) << "nothing at top level";
    const auto newChildren = added(f.parent->getCompositions(), children);
    ASSERT_EQ(newChildren.size(), 1);
    EXPECT_EQ(newChildren.first()->getCompositionName(), f.library->getCompositionName());
    EXPECT_FALSE(designer->isPasteEnable()) << "nothing is handed over for placing";

    // Models go into the composition; undo takes them out again.
    Clipboard::copy({item(Code::COMPOSITION, f.library), item(Code::MODEL, model)}, designer);
    // A mixed paste: the library composition must become a child and the model must join the
    // parent's own models, both within one command.
    auto both = paste(designer, item(Code::COMPOSITION, f.parent));
    bench.run(both);
    EXPECT_EQ(f.parent->getCompositions().size(), children.size() + 2);
    ASSERT_EQ(f.parent->getModels().size(), models + 1);
    EXPECT_NE(f.parent->getModels().last(), model);
    EXPECT_EQ(f.user->getModels().size(), 1) << "a copy leaves its source";
    EXPECT_FALSE(designer->isPasteEnable());
    // A single undo takes back the child and the model of the second paste. The child from the
    // first paste stays, hence one more than at the start.
    bench.undo();
    EXPECT_EQ(f.parent->getCompositions().size(), children.size() + 1);
    EXPECT_EQ(f.parent->getModels().size(), models);
}

TEST_F(PasteOnDesigners, aModelPastedIntoACompositionGivesTheBytesBackOnUndo)
{
    const auto f = addCompositions3D(*bench.project);
    // The dimensions as every model edit leaves them (the removal of the undo recalculates them).
    f.parent->recalculateOriginalDimensions();
    Clipboard::copy({item(Code::MODEL, f.user->getModels().first())}, designer);
    ASSERT_TRUE(pasteChecked(paste(designer, item(Code::COMPOSITION, f.parent))));
}

TEST_F(PasteOnDesigners, modelsPastedOntoTheProjectAreLeftOutAndOtherTargetsPasteNothing)
{
    const auto f = addCompositions3D(*bench.project);
    const auto model = f.user->getModels().first();
    Clipboard::copy({item(Code::COMPOSITION, f.user), item(Code::MODEL, model)}, designer);
    // Counts over all compositions, nested ones included, so a model that landed anywhere in the
    // project would be noticed.
    auto countModels = [this] {
        int n = 0;
        for (const auto& c : bench.project->getAllCompositions())
            n += c->getModels().size();
        return n;
    };
    const int modelsBefore = countModels();
    const auto known = bench.project->getCompositions(true);
    ASSERT_TRUE(pasteChecked(paste(designer, projectItem())));
    designer->finishAction();
    const auto clones = added(bench.project->getCompositions(true), known);
    ASSERT_EQ(clones.size(), 1);
    // The growth must equal the clone's own models. If the clone brings 1, the total rises by 1; a
    // total 2 higher would mean that the separately copied model was pasted too.
    EXPECT_EQ(countModels(), modelsBefore + clones.first()->getModels().size()) << "the copied model is not pasted";

    // A model item (or no item) as the target: nothing, and nothing to record.
    for (QTreeWidgetItem* target : {item(Code::MODEL, model), static_cast<QTreeWidgetItem*>(nullptr)}) {
        // The null is cast because the elements of a braced list must share one type for the loop
        // to deduce.
        const Snapshot before = shoot(*bench.project);
        const int steps = bench.projectHistory()->getCommandsCount();
        auto command = paste(designer, target);
        bench.run(command);
        EXPECT_EQ(command->getStatus() & 0x08, 0x08);
        // No sub-commands means that the paste prepared no work at all, as opposed to doing
        // something that happens to leave the same bytes.
        EXPECT_TRUE(command->getSubCommands().isEmpty());
        EXPECT_TRUE(sameSnapshot(before, shoot(*bench.project)));
        EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps) << "nothing recorded";
    }
}

TEST_F(PasteOnDesigners, aCutPastedOntoTheProjectTakesTheSourcesAndTheirElementsAndOneUndoBringsAllBack)
{
    const auto device = addDevice(QStringLiteral("Q1"));
    ASSERT_TRUE(elementOf(*scheme(0), device));
    ASSERT_TRUE(elementOf(*scheme(1), device));
    // The cut goes through the clipboard only; the device is expected to leave the project as part
    // of the paste. Source and clone therefore change places in one history step.
    Clipboard::cut({item(Code::COMPOSITION, device)}, designer);
    const auto known = bench.project->getCompositions(true);

    auto command = paste(designer, projectItem());
    ASSERT_TRUE(pasteChecked(command));
    designer->finishAction();
    EXPECT_FALSE(bench.project->getCompositions(true).contains(device));
    const auto clones = added(bench.project->getCompositions(true), known);
    ASSERT_EQ(clones.size(), 1);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(elementOf(*scheme(i), device)) << "the source's element leaves the scheme";
        const auto element = elementOf(*scheme(i), clones.first());
        ASSERT_TRUE(element) << "the clone's symbol stands on every scheme";
        EXPECT_EQ(namesOf(element->getConnectedNodes()), QStringList({"1", "2"}));
    }

    // pasteChecked left the paste done, so this one undo has to return the device with its
    // elements and take the clone with its own away.
    bench.undo();
    EXPECT_TRUE(bench.project->getCompositions(true).contains(device));
    EXPECT_FALSE(bench.project->getCompositions(true).contains(clones.first()));
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(elementOf(*scheme(i), device));
        EXPECT_FALSE(elementOf(*scheme(i), clones.first()));
    }
}

// ------------------------------------------------------------------------------------------- schemes

TEST_F(PasteOnDesigners, anElementGivesOneCompositionAndOneElementWithNamedNodesPerSchemeDesigner)
{
    const auto device = addDevice(QStringLiteral("Q1"));
    const auto source = elementOf(*scheme(0), device);
    ASSERT_TRUE(source);
    Clipboard::copy({item(Code::ELECTRIC_ELEMENT, source)}, electric(0));
    const auto known = bench.project->getCompositions(true);
    // Measured before the paste, because the new element widens the scheme's bounds and the check
    // below needs the old right edge.
    const QRectF secondContent = scheme(1)->getBoundingRect();
    const auto elements0 = scheme(0)->getElectricElements();
    const auto elements1 = scheme(1)->getElectricElements();

    auto command = paste(electric(0), projectItem());
    ASSERT_TRUE(pasteChecked(command));
    // Both low bits have to be set: compositions and schemes change together. A value with only
    // one of them fails, as the mask then gives 1 or 2 and not 3.
    EXPECT_EQ(command->getChangeBits() & 0x03, 0x03);
    const auto compositions = added(bench.project->getCompositions(true), known);
    ASSERT_EQ(compositions.size(), 1) << "one new composition beside the 3D objects";
    EXPECT_NE(compositions.first(), device);

    const auto new0 = added(scheme(0)->getElectricElements(), elements0);
    const auto new1 = added(scheme(1)->getElectricElements(), elements1);
    ASSERT_EQ(new0.size(), 1);
    ASSERT_EQ(new1.size(), 1);
    for (const auto& element : {new0.first(), new1.first()}) {
        EXPECT_EQ(element->getParentComposition(), compositions.first());
        EXPECT_EQ(namesOf(element->getConnectedNodes()), QStringList({"1", "2"})) << "named like the terminals";
    }
    EXPECT_NE(new0.first(), new1.first());
    // Only the designer that received the paste lets the user place its element; the other
    // scheme's element is positioned by the paste itself.
    EXPECT_EQ(electric(0)->getPastedComponents(), ComponentList{new0.first()}) << "placed with the cursor";
    EXPECT_TRUE(electric(1)->getPastedComponents().isEmpty());
    // Put against the right edge, then snapped to the grid.
    EXPECT_GT(new1.first()->globalBoundingRect().left(), secondContent.right() - ElectricScheme::gridStep() - 1e-4)
        << "the other scheme's copy lies right of its content";
    EXPECT_EQ(source->getConnectedNodes().size(), 2) << "a copy leaves its source";
}

TEST_F(PasteOnDesigners, aGroupGivesOneCompositionPerMemberAndTheGroupOnEverySchemeDesigner)
{
    const auto q1 = addDevice(QStringLiteral("Q1"));
    const auto q2 = addDevice(QStringLiteral("Q2"));
    // The group is made on the first scheme only. That the second scheme ends up with a new group
    // as well is therefore the work of the paste.
    bench.run(std::make_shared<cmd::GroupElectricalElements>(
        QList<std::shared_ptr<ElectricElement>>{elementOf(*scheme(0), q1), elementOf(*scheme(0), q2)}, electric(0)));
    ASSERT_EQ(scheme(0)->getElectricGroups().size(), 1);
    const auto group = scheme(0)->getElectricGroups().first();
    Clipboard::copy({item(Code::ELECTRIC_GROUP, group)}, electric(0));
    const auto known = bench.project->getCompositions(true);
    const auto groups0 = scheme(0)->getElectricGroups();
    const auto groups1 = scheme(1)->getElectricGroups();

    ASSERT_TRUE(pasteChecked(paste(electric(0), projectItem())));
    const auto compositions = added(bench.project->getCompositions(true), known);
    ASSERT_EQ(compositions.size(), 2) << "one per member";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto fresh = added(scheme(i)->getElectricGroups(), i == 0 ? groups0 : groups1);
        ASSERT_EQ(fresh.size(), 1);
        const auto members = fresh.first()->getElectricElements();
        ASSERT_EQ(members.size(), 2);
        // The members are compared by position, so the order of the new compositions must match
        // the order of the group's members on both schemes.
        EXPECT_EQ(members.at(0)->getParentComposition(), compositions.at(0));
        EXPECT_EQ(members.at(1)->getParentComposition(), compositions.at(1));
        // The group answers with one pair of names although it has two members with two nodes
        // each.
        EXPECT_EQ(namesOf(fresh.first()->getConnectedNodes()), QStringList({"1", "2"}));
    }
}

TEST_F(PasteOnDesigners, aWireGetsTwoFreshNodesOnItsEnds)
{
    auto a = std::make_shared<ElectricNode>(Vec2f(0.0f, -10.0f));
    auto b = std::make_shared<ElectricNode>(Vec2f(8.0f, -10.0f));
    scheme(0)->addElectricNode(a);
    scheme(0)->addElectricNode(b);
    const auto wire = schemetest::connect(*scheme(0), a, b);
    Clipboard::copy({item(Code::ELECTRIC_WIRE, wire)}, electric(0));
    // Wires and nodes are recorded once the source stands, so the differences below hold nothing
    // but what the paste made.
    const auto wires = scheme(0)->getElectricWires();
    const auto nodes = scheme(0)->getElectricNodes();

    ASSERT_TRUE(pasteChecked(paste(electric(0), projectItem())));
    const auto fresh = added(scheme(0)->getElectricWires(), wires);
    ASSERT_EQ(fresh.size(), 1);
    const auto clone = fresh.first();
    const auto newNodes = added(scheme(0)->getElectricNodes(), nodes);
    ASSERT_EQ(newNodes.size(), 2);
    // Two new nodes, both ends among them and the ends distinct: together this proves that the
    // clone uses exactly the two fresh nodes and is not tied to the source's ends.
    EXPECT_TRUE(newNodes.contains(clone->getNodeNo(0)));
    EXPECT_TRUE(newNodes.contains(clone->getNodeNo(1)));
    EXPECT_NE(clone->getNodeNo(0), clone->getNodeNo(1));
    EXPECT_TRUE(scheme(1)->getElectricWires().isEmpty()) << "wires are not repeated on other schemes";
}

TEST_F(PasteOnDesigners, labelsPastedOntoAnElementGoIntoItsSymbolAndNothingElseIsPasted)
{
    const auto device = addDevice(QStringLiteral("Q1"));
    const auto target = elementOf(*scheme(0), device);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("-Q%1"), QFont());
    scheme(0)->addElectricLabel(label);
    auto a = std::make_shared<ElectricNode>(Vec2f(0.0f, -10.0f));
    auto b = std::make_shared<ElectricNode>(Vec2f(8.0f, -10.0f));
    scheme(0)->addElectricNode(a);
    scheme(0)->addElectricNode(b);
    const auto wire = schemetest::connect(*scheme(0), a, b);
    // A cut: its removal is skipped too.
    Clipboard::cut({item(Code::ELECTRIC_LABEL, label), item(Code::ELECTRIC_WIRE, wire)}, electric(0));
    // The lists are copied through the pointer. Holding the pointer itself would follow the paste
    // and make the sizes before and after the same.
    const auto symbolLabels = *target->getElectricSymbol()->getLabels();
    const auto elementLabels = *target->getElectricLabels();
    const auto wires = scheme(0)->getElectricWires();
    const auto known = bench.project->getCompositions(true);

    ASSERT_TRUE(pasteChecked(paste(electric(0), item(Code::ELECTRIC_ELEMENT, target))));
    // The label has to appear twice: in the symbol's own list and among the labels of the element
    // that shows the symbol.
    EXPECT_EQ(target->getElectricSymbol()->getLabels()->size(), symbolLabels.size() + 1);
    EXPECT_EQ(target->getElectricLabels()->size(), elementLabels.size() + 1);
    EXPECT_EQ(scheme(0)->getElectricWires(), wires) << "the wire is neither pasted nor removed";
    EXPECT_TRUE(scheme(0)->getElectricLabels().contains(label)) << "the cut label stays";
    EXPECT_EQ(bench.project->getCompositions(true), known);
}

TEST_F(PasteOnDesigners, figuresGoIntoAnElementsSymbolEachTimeAndNowhereElse)
{
    const auto device = addDevice(QStringLiteral("Q1"));
    const auto target = elementOf(*scheme(0), device);
    // The copied figure comes from the very symbol it is pasted into, so the original and its
    // copies end up side by side and must remain different objects.
    const auto figure = target->getElectricSymbol()->getFigures().first();
    Clipboard::copy({item(Code::SYMBOL_FIGURE, figure)}, electric(0));
    const int figures = target->getElectricSymbol()->getFigures().size();

    // Rounds count from 1, so the expected size is the starting number plus the round: one more
    // figure after the first paste, two more after the second, from a clipboard filled once.
    for (int round = 1; round <= 2; ++round) {
        auto command = paste(electric(0), item(Code::ELECTRIC_ELEMENT, target));
        bench.run(command);
        EXPECT_EQ(command->getStatus() & 0x01, 0x01);
        const auto now = target->getElectricSymbol()->getFigures();
        ASSERT_EQ(now.size(), figures + round) << "a fresh copy each time";
        EXPECT_NE(now.last(), figure);
        EXPECT_TRUE(electric(0)->getPastedComponents().isEmpty()) << "nothing is handed to the designer";
    }
    // One undo per paste. The original figure must still be the first, which shows that the copies
    // were the ones taken out.
    bench.undo();
    bench.undo();
    EXPECT_EQ(target->getElectricSymbol()->getFigures().size(), figures);
    EXPECT_EQ(target->getElectricSymbol()->getFigures().first(), figure);

    // With the project as target a figure has nowhere to go, so the snapshot must stay the same
    // and the status carries the same bit as a paste without a target.
    const Snapshot before = shoot(*bench.project);
    auto elsewhere = paste(electric(0), projectItem());
    bench.run(elsewhere);
    EXPECT_EQ(elsewhere->getStatus() & 0x08, 0x08);
    EXPECT_TRUE(sameSnapshot(before, shoot(*bench.project)));
}

TEST_F(PasteOnDesigners, aFigurePastedIntoASymbolGivesTheBytesBackOnUndo)
{
    const auto device = addDevice(QStringLiteral("Q1"));
    const auto target = elementOf(*scheme(0), device);
    // A symbol as the symbol editor leaves it: taking a figure out brings its centre and bounds up to
    // date (adding one does not), which the undo of the paste does.
    const auto symbol = target->getElectricSymbol();
    // The scratch segment is taken out again at once, so the list of figures ends as it began;
    // only the recalculation done by the removal is wanted.
    const auto scratch = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0));
    symbol->addFigure(scratch);
    symbol->removeFigure(scratch);
    Clipboard::copy({item(Code::SYMBOL_FIGURE, target->getElectricSymbol()->getFigures().first())}, electric(0));
    ASSERT_TRUE(pasteChecked(paste(electric(0), item(Code::ELECTRIC_ELEMENT, target))));
}

TEST_F(PasteOnDesigners, symbolsNamingFewerNodesThanTheyHaveAreRefusedBeforeAnythingChanges)
{
    const auto device = addDevice(QStringLiteral("Q1"), symbolNamingOneOfTwoNodes());
    const auto source = elementOf(*scheme(0), device);
    ASSERT_TRUE(source);
    const auto plain = addDevice(QStringLiteral("Q2"));
    // The well-named element first: the refusal comes before it is pasted.
    Clipboard::copy({item(Code::ELECTRIC_ELEMENT, elementOf(*scheme(0), plain)), item(Code::ELECTRIC_ELEMENT, source)},
                    electric(0));
    // Taken after both devices were added, so their own changes and history steps do not count
    // against the refused paste.
    const Snapshot before = shoot(*bench.project);
    const int steps = bench.projectHistory()->getCommandsCount();

    auto command = paste(electric(0), projectItem());
    bench.run(command);
    EXPECT_EQ(command->getStatus() & 0x80, 0x80);
    EXPECT_TRUE(command->getErrorString().contains(QStringLiteral("names 1 of its 2 nodes")))
        << command->getErrorString().toStdString();
    // The well-named element comes first on the clipboard, so an empty list shows that all symbols
    // are checked before the first sub-command is made.
    EXPECT_TRUE(command->getSubCommands().isEmpty());
    EXPECT_TRUE(sameSnapshot(before, shoot(*bench.project)));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps) << "nothing recorded";
}

TEST_F(PasteOnDesigners, theComplexDesignerReceivesItsItemsAndThePasteMarksTheScheme)
{
    // Declared first and so destroyed last, after the project and the designer that are created
    // while it is in force.
    electrictest::SwitchesGuard switches;
    auto project = std::make_shared<ComplexProject>();
    auto complexScheme = project->getComplexScheme();
    ASSERT_TRUE(complexScheme);
    // The designer lives on the stack, so the manager must be told to drop its pointer before the
    // test ends, which the last lines do.
    DesignerComplex complexDesigner(project, complexScheme, nullptr);
    complexDesigner.resize(800, 600);
    complexDesigner.show();
    // The window has to be on screen before the designer is used; the wait gives up after 30
    // seconds.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&complexDesigner, 30000));
    // This project is not part of the bench, so it needs a history of its own: pasteChecked looks
    // one up by the project and reads its position.
    bench.history.createProjectHistory(project);
    bench.manager.addActiveDesigner(&complexDesigner);

    auto label = std::make_shared<ElectricLabel>(QStringLiteral("overall"), QFont());
    complexScheme->addElectricLabel(label);
    auto free = std::make_shared<ElectricNode>(Vec2f(20.0f, 20.0f));
    complexScheme->addElectricNode(free);
    auto a = std::make_shared<ElectricNode>(Vec2f(0.0f, -10.0f));
    auto b = std::make_shared<ElectricNode>(Vec2f(8.0f, -10.0f));
    complexScheme->addElectricNode(a);
    complexScheme->addElectricNode(b);
    const auto wire = schemetest::connect(*complexScheme, a, b);
    // The node a is on the clipboard twice over: as an item of its own and as an end of the wire.
    // The free node belongs to no wire, so the two cases can be told apart.
    Clipboard::copy({item(Code::ELECTRIC_LABEL, label), item(Code::ELECTRIC_NODE, free),
                     item(Code::ELECTRIC_WIRE, wire), item(Code::ELECTRIC_NODE, a)},
                    &complexDesigner);
    ASSERT_EQ(Clipboard::getCurrentClipboardDataType(), Clipboard::CDT_DESIGNER_COMPLEX);
    const auto labels = complexScheme->getElectricLabels();
    const auto nodes = complexScheme->getElectricNodes();
    const auto wires = complexScheme->getElectricWires();

    {
        SCOPED_TRACE("a scheme designer of another kind refuses it");
        auto refused = paste(electric(0), projectItem());
        bench.run(refused);
        EXPECT_EQ(refused->getStatus() & 0x80, 0x80);
        EXPECT_EQ(refused->getErrorString(), QStringLiteral("Paste into complex scheme designer is not possible!"));
    }

    // Built directly, because the paste helper would put the bench's container in place of the
    // null tab.
    auto command = std::make_shared<cmd::Paste>(&complexDesigner, projectItem(), nullptr);
    ASSERT_TRUE(pasteChecked(command));
    EXPECT_TRUE(command->getChangeBits() & 0x02) << "a complex scheme paste marks the scheme";
    EXPECT_EQ(added(complexScheme->getElectricLabels(), labels).size(), 1);
    EXPECT_EQ(added(complexScheme->getElectricWires(), wires).size(), 1);
    // One free node plus two wire ends makes 3. Had the node a been copied as an item too, there
    // would be 4.
    EXPECT_EQ(added(complexScheme->getElectricNodes(), nodes).size(), 3)
        << "the free node and two fresh wire ends; the wire's own end node is not copied";
    // The label, the free node and the wire make three; the fresh ends of the wire are not handed
    // over as components of their own.
    EXPECT_EQ(complexDesigner.getPastedComponents().size(), 3);

    // Drain first, then unregister the designer while it still exists, then drop the history, in
    // the order OtherProject follows as well.
    waitDrained(bench.manager);
    bench.manager.removeActiveDesigner(&complexDesigner);
    bench.history.removeProjectHistory(project);
}

// --------------------------------------------------------------------------------------------- sheets

namespace {

std::shared_ptr<DescriptionItem> descriptionItem(const QString& index, const QList<CompositionPath>& paths)
{
    auto made = std::make_shared<DescriptionItem>();
    made->index = index;
    made->name = QStringLiteral("item ") + index;
    made->paths = paths;
    // The amount always follows the number of paths, so an item with one path has the amount 1 and
    // one without paths has 0.
    made->amount = paths.size();
    return made;
}

} // namespace

TEST_F(PasteOnDesigners, aDescriptionPastedWithinItsDesignerKeepsItsPaths)
{
    const auto f = addCompositions3D(*bench.project);
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    description->addItem(descriptionItem(QStringLiteral("1"), {f.user->buildInternalPath()}));
    designers->sheet->addComponent(description);
    DesignerSheet* sheetDesigner = designers->sheetDesigner.get();
    // The cast to the base pointer decides the type kept in the tree item's variant; a variant
    // holding the derived pointer type would not be read back as a SheetComponent pointer.
    Clipboard::copy({item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(description))},
                    sheetDesigner);
    // A copy of the list, since the sheet hands out a pointer to its components and the original
    // list grows with the paste.
    const auto components = *designers->sheet->getComponents();

    auto command = paste(sheetDesigner, projectItem());
    ASSERT_TRUE(pasteChecked(command));
    EXPECT_EQ(command->getChangeBits() & 0x04, 0x04);
    const auto fresh = added(*designers->sheet->getComponents(), components);
    ASSERT_EQ(fresh.size(), 1);
    const auto clone = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(fresh.first());
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->getItems()->size(), 1);
    // Within the same project the path still leads to the composition, so it must stay the only
    // one and not be doubled.
    EXPECT_EQ(clone->getItems()->first()->paths, QList<CompositionPath>{f.user->buildInternalPath()});
}

TEST_F(PasteOnDesigners, intoAnotherProjectDescriptionsNeedTheirCompositionsAndProjectionsFollowTheProject)
{
    const auto f = addCompositions3D(*bench.project);
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    description->addItem(descriptionItem(QStringLiteral("1"), {f.user->buildInternalPath()}));
    // Shows the source's second scheme on purpose. When the clone then shows the target's first
    // scheme, that cannot come from carrying over the position.
    auto projection = std::make_shared<ElectricSchemeProjection>(scheme(1), false);
    designers->sheet->addComponent(description);
    designers->sheet->addComponent(projection);
    Clipboard::copy({item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(description)),
                     item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(projection))},
                    designers->sheetDesigner.get());

    OtherProject& target = openOther();
    DesignerSheet* targetDesigner = target.designers->sheetDesigner.get();
    const auto sheet = target.designers->sheet;

    {
        SCOPED_TRACE("the described composition is missing: the description alone is left out");
        const auto components = *sheet->getComponents();
        // Has to exist before the paste runs, because the paste opens a modal message box that
        // would otherwise wait for a click. It also records title and text for the checks below.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
        auto command = paste(targetDesigner, projectItem(), &target.designers->container);
        ASSERT_TRUE(pasteChecked(command));
        ASSERT_FALSE(answerer.seen.isEmpty());
        EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Pasting - Technical Description"));
        EXPECT_EQ(answerer.seen.first().text,
                  QStringLiteral("The project does not contain all of the required elements. Technical "
                                 "Description cannot be pasted"));
        const auto fresh = added(*sheet->getComponents(), components);
        // Two components were copied and one arrives: the projection does not suffer from the
        // description being left out.
        ASSERT_EQ(fresh.size(), 1);
        const auto shown = std::dynamic_pointer_cast<ElectricSchemeProjection>(fresh.first());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getElectricScheme(), target.project->getElectricSchemes()->first())
            << "a live scheme projection shows the target's first scheme";
        EXPECT_FALSE(shown->isStatic());
    }
    {
        SCOPED_TRACE("the composition is there: the item gains its path in the target project");
        // The clone is given the CUID of its source, which makes it the counterpart that the
        // description looks for in the target project.
        auto present = std::dynamic_pointer_cast<Composition>(f.user->clone());
        present->setCUID(f.user->getCUID());
        // Put in ahead of the counterpart, so that the counterpart is not the first composition of
        // the target and its path has to be found, not assumed.
        target.project->addComposition(boxComposition(QStringLiteral("first"), 3.0), false);
        target.project->addComposition(present, false);
        const auto components = *sheet->getComponents();
        // Pastes the same clipboard content again; only the target project has changed since the
        // refusal.
        auto command = paste(targetDesigner, projectItem(), &target.designers->container);
        ASSERT_TRUE(pasteChecked(command));
        std::shared_ptr<TechnicalDescriptionSheet> clone;
        // The projection is pasted again along with the description, so the description has to be
        // picked out by its type.
        for (const auto& component : added(*sheet->getComponents(), components))
            if (auto d = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
                clone = d;
        ASSERT_TRUE(clone);
        const auto paths = clone->getItems()->first()->paths;
        // The path from the source project stays in front and the one found in the target is
        // appended.
        EXPECT_EQ(paths, (QList<CompositionPath>{f.user->buildInternalPath(), present->buildInternalPath()}));
    }
}

TEST_F(PasteOnDesigners, aDescriptionItemWhoseCompositionsWereGoneWhenCopiedNeedsNoneInTheTarget)
{
    const auto f = addCompositions3D(*bench.project);
    const auto gone = boxComposition(QStringLiteral("gone"), 4.0);
    bench.project->addComposition(gone, false);
    // The path can only be built while the composition is in the project, so it is taken before
    // the removal. From then on it points to nothing, and that is the state in which the
    // description is copied.
    const CompositionPath gonePath = gone->buildInternalPath();
    bench.project->removeComposition(gone, false);
    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200);
    description->addItem(descriptionItem(QStringLiteral("1"), {gonePath}));
    description->addItem(descriptionItem(QStringLiteral("2"), {f.user->buildInternalPath()}));
    designers->sheet->addComponent(description);
    Clipboard::copy({item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(description))},
                    designers->sheetDesigner.get());

    OtherProject& target = openOther();
    // Only the composition of the second item gets a counterpart in the target; the first item's
    // composition exists in neither project.
    auto present = std::dynamic_pointer_cast<Composition>(f.user->clone());
    present->setCUID(f.user->getCUID());
    target.project->addComposition(present, false);
    const auto sheet = target.designers->sheet;
    const auto components = *sheet->getComponents();
    // No message is expected. The answerer is there so that an unwanted box gets clicked away and
    // shows up in the check below, and does not hold up the test.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    ASSERT_TRUE(
        pasteChecked(paste(target.designers->sheetDesigner.get(), projectItem(), &target.designers->container)));
    EXPECT_TRUE(answerer.seen.isEmpty()) << "nothing is missing";
    const auto fresh = added(*sheet->getComponents(), components);
    ASSERT_EQ(fresh.size(), 1);
    const auto clone = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(fresh.first());
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->getItems()->size(), 2);
    EXPECT_EQ(clone->getItems()->at(0)->paths, QList<CompositionPath>{gonePath}) << "keeps what it had";
    // The second item gains a path and the first does not, so the two items of one description are
    // treated separately.
    EXPECT_EQ(clone->getItems()->at(1)->paths,
              (QList<CompositionPath>{f.user->buildInternalPath(), present->buildInternalPath()}));
}

TEST_F(PasteOnDesigners, aModelViewClonePastedIntoAnotherProjectBelongsToIt)
{
    // The projection is built with a plain pointer to its project. A clone that kept this pointer
    // would go on referring to the source project from a sheet of the target.
    auto view = std::make_shared<ModelviewProjection>(bench.project.get(), ModelviewProjection::PT_FRONT,
                                                      gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
    view->init();
    designers->sheet->addComponent(view);
    Clipboard::copy({item(Code::SHEET_COMPONENT, std::static_pointer_cast<SheetComponent>(view))},
                    designers->sheetDesigner.get());
    OtherProject& target = openOther();
    const auto components = *target.designers->sheet->getComponents();
    ASSERT_TRUE(
        pasteChecked(paste(target.designers->sheetDesigner.get(), projectItem(), &target.designers->container)));
    const auto fresh = added(*target.designers->sheet->getComponents(), components);
    ASSERT_EQ(fresh.size(), 1);
    const auto clone = std::dynamic_pointer_cast<ModelviewProjection>(fresh.first());
    ASSERT_TRUE(clone);
    // Compares the raw pointers, as the projection names its project that way.
    EXPECT_EQ(clone->getParentProject(), target.project.get());
}

// ------------------------------------------------------------------------------------ designer checks

TEST_F(PasteOnDesigners, aDesignerOfTheWrongKindFailsWithTheKindsMessageAndChangesNothing)
{
    const auto f = addCompositions3D(*bench.project);
    struct Case
    {
        Designer* from;
        Designer* into;
        const char* message;
    };
    // Only needed as a source: the clipboard takes the kind of its content from the designer it is
    // given, so no real complex designer has to be opened for this case.
    viewtest::RecordingDesigner complexSource(bench.project, Designer::DESIGNER_COMPLEX);
    // The message follows the designer copied from, not the one pasted into: content of the 3D
    // designer pasted into a scheme is answered with the text about the model 3D designer.
    const Case cases[] = {
        {designer, electric(0), "Paste into model 3D designer is not possible!"},
        {electric(0), designer, "Paste into electric scheme designer is not possible!"},
        {designers->sheetDesigner.get(), electric(1), "Paste into sheet designer is not possible!"},
        {&complexSource, electric(0), "Paste into complex scheme designer is not possible!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The same composition is copied in all four cases, so the outcome depends on the source
        // designer alone and not on the kind of item.
        Clipboard::copy({item(Code::COMPOSITION, f.user)}, c.from);
        const Snapshot before = shoot(*bench.project);
        auto command = paste(c.into, projectItem());
        bench.run(command);
        EXPECT_EQ(command->getStatus() & 0x80, 0x80);
        EXPECT_EQ(command->getErrorString(), QString::fromLatin1(c.message));
        // Neither sub-commands nor changed bytes: the kind of designer is checked before any work
        // is prepared.
        EXPECT_TRUE(command->getSubCommands().isEmpty());
        EXPECT_TRUE(sameSnapshot(before, shoot(*bench.project)));
    }
}

TEST_F(PasteOnDesigners, aCutPastedIntoAnotherProjectMarksTheSourceProjectChanged)
{
    const auto f = addCompositions3D(*bench.project);
    OtherProject& target = openOther();
    // Adding the compositions may have marked the project already. Clearing the flag here ties the
    // mark found later to the paste.
    bench.project->resetChangedFlag();
    // The spy stores the signal's arguments as variants, so the pointer type has to be known to
    // the meta-type system before the spy is created.
    qRegisterMetaType<ProjectPtr>("ProjectPtr");
    QSignalSpy told(&bench.manager, &CommandManager::projectChangedFlagChanged);
    Clipboard::cut({item(Code::COMPOSITION, f.user)}, designer);

    auto command = paste(target.designers->designer3D.get(), projectItem(), &target.designers->container);
    // The source project is shot along with the target, because the cut changes both: undo has to
    // restore the bytes of either one.
    ASSERT_TRUE(pasteChecked(command, {bench.project}));
    target.designers->designer3D->finishAction();
    EXPECT_FALSE(bench.project->getCompositions(true).contains(f.user)) << "the cut source left its project";
    EXPECT_EQ(target.project->getCompositions(true).size(), 1);
    EXPECT_TRUE(bench.project->getChangedFlag() & 0x01) << "the source project is marked changed";
    EXPECT_TRUE(target.project->getChangedFlag() & 0x01);
    bool toldSource = false;
    // The signal may come several times and for both projects, so one call naming the source
    // project is enough.
    for (const auto& call : told)
        toldSource = toldSource || call.at(0).value<ProjectPtr>() == bench.project;
    EXPECT_TRUE(toldSource) << "the manager passes the source project's change on";

    // Undo and redo mark it too: after a save in between, the source project changes again.
    bench.project->resetChangedFlag();
    // The paste was recorded in the target's history, so it is undone there; the bench's own undo
    // works on the source project. The flag was cleared just before, so the mark checked below can
    // only come from this undo.
    bench.history.getProjectHistory(target.project)->undo();
    EXPECT_TRUE(waitDrained(bench.manager));
    EXPECT_TRUE(bench.project->getCompositions(true).contains(f.user));
    EXPECT_TRUE(bench.project->getChangedFlag() & 0x01);
}
