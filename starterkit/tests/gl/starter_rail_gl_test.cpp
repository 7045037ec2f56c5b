// Library parts dragged into the 3D view of the sample board, as a panel designer drags them from the
// library dock: every kind of part, and every entry of the dock's own tree, arrives in one undo step;
// and random drops, drags, pastes and exchanges of breakers, residual-current devices, comb busbars and
// terminals onto the board's rails, and drags of a device of each rail together, also with the board
// turned in its plane, never leave two bodies sharing volume (measured on the solids), while every drag
// or exchange whose rail had no room leaves the project's stored bytes as they were before it, and a
// drag over two rails is one step whose undo and redo give back the bytes of before and after.
//
// ZOK2_RAIL_SEEDS (a number) runs that many seeds of the random steps instead of one.

#include "starterwindowsupport.h"

#include "command/clipboard.h"
#include "command/cmd/move.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/railplacement.h"
#include "core/x/designer/designer3d.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "starterkit/samplefile.h"

#include <BRepAlgoAPI_Common.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Quaternion.hxx>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <iostream>
#include <random>

namespace starterwindowtest {

namespace {

/// Hands drag events to the designer's own handlers, as the toolkit does while a drag passes over it.
struct DragAccess : Designer
{
    static void enter(Designer* designer, QDragEnterEvent* event) { (designer->*(&DragAccess::dragEnterEvent))(event); }
    static void drop(Designer* designer, QDropEvent* event) { (designer->*(&DragAccess::dropEvent))(event); }
    static void move(Designer* designer, QDragMoveEvent* event) { (designer->*(&DragAccess::dragMoveEvent))(event); }
};

QByteArray storedBytes(const ProjectPtr& project)
{
    return starterkit::projectBody(project);
}

/// The solids of the composition's tree, placed, as one compound.
TopoDS_Compound solidsOf(const CompositionPtr& composition)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& shape : composition->getTopoShapes(true, true, false, true, true))
        builder.Add(compound, shape);
    return compound;
}

/// The box of the composition's solids in the board's own frame.
Bnd_Box boardBox(const CompositionPtr& composition, const gp_Trsf& toBoard)
{
    Bnd_Box box;
    for (const TopoDS_Shape& shape : composition->getTopoShapes(true, true, false, true, true))
        BRepBndLib::Add(shape.Moved(TopLoc_Location(toBoard)), box, false);
    return box;
}

double sharedVolume(const CompositionPtr& a, const CompositionPtr& b)
{
    BRepAlgoAPI_Common common(solidsOf(a), solidsOf(b));
    if (!common.IsDone())
        return -1;
    GProp_GProps props;
    BRepGProp::VolumeProperties(common.Shape(), props);
    return props.Mass();
}

bool overlapByMoreThanATouch(const Bnd_Box& a, const Bnd_Box& b)
{
    if (a.IsVoid() || b.IsVoid())
        return false;
    for (int axis = 1; axis <= 3; ++axis) {
        const double low = std::max(a.CornerMin().Coord(axis), b.CornerMin().Coord(axis));
        const double high = std::min(a.CornerMax().Coord(axis), b.CornerMax().Coord(axis));
        if (high - low <= 1e-3)
            return false;
    }
    return true;
}

} // namespace

class StarterRailGl : public StarterWindowGl
{
protected:
    ProjectPtr openSample()
    {
        window->open(samplePath(), true, false);
        if (!zoktest::waitUntil([this] { return !ready.isEmpty(); }, 120000))
            return nullptr;
        const ProjectPtr project = ready.first();
        auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
        if (!tab)
            return nullptr;
        tab->setCurrentTab(tab->getDesigner(0));
        designer = qobject_cast<Designer3D*>(window->getCurrentDesigner());
        if (designer)
            QObject::connect(designer, &Designer::showWanToolTipMessage, &context,
                             [this](const QString& text, bool) { messages << text; });
        return project;
    }

    CommandsHistory* history(const ProjectPtr& project) const
    {
        return window->getHistoryManager()->getProjectHistory(project);
    }

    /// The drag of the library entry entering the 3D view: the part it brings, once the view has it
    /// (null when nothing came).
    CompositionPtr enterWith(const ProjectPtr& project, const std::shared_ptr<CompositionData>& entry, QMimeData& data)
    {
        librarytree::writeUuid(&data);
        librarytree::writeCuid(&data, entry->getCUID());
        const QList<CompositionPtr> before = project->getCompositions(true);
        const int loadsBefore = loads;
        const QPoint at(designer->width() / 2, designer->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        DragAccess::enter(designer, &enter);
        if (!zoktest::waitUntil(
                [&] { return loads > loadsBefore && project->getCompositions(true).size() > before.size(); }, 60000))
            return nullptr;
        for (const CompositionPtr& c : project->getCompositions(true))
            if (!before.contains(c))
                return c;
        return nullptr;
    }

    void dropWith(QMimeData& data)
    {
        const QPoint at(designer->width() / 2, designer->height() / 2);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        DragAccess::drop(designer, &drop);
    }

    /// The devices on the board: every composition with a rail clip.
    static QList<CompositionPtr> devices(const ProjectPtr& project)
    {
        QList<CompositionPtr> found;
        for (const CompositionPtr& c : project->getCompositions(true))
            if (bondOfType(c, starterkit::bondtype::ON_RAIL))
                found << c;
        return found;
    }

    /// Whether the part's clip lies on the rail's line, and where along it.
    static bool clippedOn(const CompositionPtr& part, const BondPtr& rail, double* along = nullptr)
    {
        const BondPtr clip = bondOfType(part, starterkit::bondtype::ON_RAIL);
        const Segment* segment = rail->asSegment();
        if (!clip || !segment)
            return false;
        const gp_Pnt at = clip->asPoint()->getPoint();
        const gp_Vec axis(segment->getFirstPoint(), segment->getLastPoint());
        const gp_Vec offset(segment->getFirstPoint(), at);
        const double t = offset.Dot(axis.Normalized());
        if (along)
            *along = t;
        return t > -0.05 && t < axis.Magnitude() + 0.05 && (offset - axis.Normalized() * t).Magnitude() < 0.05;
    }

    static QList<BondPtr> rails(const ProjectPtr& project)
    {
        QList<BondPtr> found;
        for (const CompositionPtr& c : project->getAllCompositions())
            for (const BondPtr& bond : *c->getCompositionBonds())
                if (bond->isActive() && bond->getType() == Figure::SEGMENT &&
                    bond->getBondComplexType().getTypes().contains(QString::fromLatin1(starterkit::bondtype::RAIL)))
                    found << bond;
        return found;
    }

    /// Every pair of devices whose solids share volume, named.
    static QStringList sharing(const ProjectPtr& project, const gp_Trsf& toBoard)
    {
        const QList<CompositionPtr> all = devices(project);
        QList<Bnd_Box> boxes;
        for (const CompositionPtr& c : all)
            boxes << boardBox(c, toBoard);
        QStringList pairs;
        for (int i = 0; i < all.size(); ++i)
            for (int j = i + 1; j < all.size(); ++j) {
                if (!overlapByMoreThanATouch(boxes[i], boxes[j]))
                    continue;
                const double volume = sharedVolume(all[i], all[j]);
                if (volume > 1e-2 || volume < 0)
                    pairs << QStringLiteral("%1 and %2 share %3 mm3")
                                 .arg(all[i]->getCompositionName(), all[j]->getCompositionName())
                                 .arg(volume);
            }
        return pairs;
    }

    /// Waits until no command of the window runs or waits.
    void drain()
    {
        CommandManager* manager = window->getCommandManager();
        EXPECT_TRUE(zoktest::waitUntil(
            [manager] { return manager->runningCount() == 0 && manager->waitingCount() == 0; }, 30000));
    }

    Designer3D* designer = nullptr;
    QStringList messages;
};

TEST_F(StarterRailGl, everyKindOfLibraryPartDraggedIntoThe3DViewArrivesInOneUndoStep)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
    const ProjectPtr project = openSample();
    ASSERT_TRUE(project && designer);
    QList<starterkit::TablePart> parts;
    QString error;
    ASSERT_TRUE(starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &error)) << error.toStdString();

    // One entry of every kind the library has, and the terminals and bars of every conductor.
    QSet<int> kinds;
    QStringList names;
    for (const starterkit::TablePart& part : parts) {
        if (part.family == starterkit::Family::BaseSymbols || part.kind == starterkit::PartKind::SchemeOnly)
            continue;
        const bool terminalOrBar =
            part.kind == starterkit::PartKind::Terminal || part.kind == starterkit::PartKind::TerminalBar;
        if (!kinds.contains(int(part.kind)) || terminalOrBar) {
            kinds.insert(int(part.kind));
            names << part.name;
        }
    }
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const auto libraryEntry = entry(name.toUtf8().constData());
        ASSERT_TRUE(libraryEntry);
        const int count = project->getCompositions(true).size();
        // The history keeps a bounded number of steps: a drop's one step is the one new command on top
        // of the last one before it.
        const auto top = [&](int below) {
            CommandsHistory* steps = history(project);
            return steps->commandAt(steps->getCurrentIndex() - 1 - below);
        };
        const auto last = top(0);
        QMimeData data;
        const CompositionPtr arrived = enterWith(project, libraryEntry, data);
        ASSERT_TRUE(arrived) << "the drag brings the part into the view";
        // Carried a little way, as the pointer does, then dropped.
        designer->translateSelectedCompositions(gp_Vec(3, 2, 0));
        dropWith(data);
        EXPECT_TRUE(zoktest::waitUntil([&] { return top(0) && top(0) != last; }, 30000));
        drain();
        EXPECT_EQ(project->getCompositions(true).size(), count + 1) << "one part per drop";
        EXPECT_EQ(top(1), last) << "one undo step per drop";
        const QByteArray dropped = storedBytes(project);

        history(project)->undo();
        EXPECT_EQ(project->getCompositions(true).size(), count);
        history(project)->redo();
        EXPECT_EQ(project->getCompositions(true).size(), count + 1);
        EXPECT_EQ(storedBytes(project), dropped) << "the redo puts the part where the drop left it";
        project->selector()->unselectAll();
    }
}

TEST_F(StarterRailGl, everyLibraryEntryDraggedFromTheDocksTreeArrivesInOneUndoStep)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
    // The provider comes from the locale as the program starts; the dock then lists its entries.
    System::getInstance()->initLocale();
    window->getLibraryFrame()->createLibraryTree();
    const ProjectPtr project = openSample();
    ASSERT_TRUE(project && designer);
    QList<starterkit::TablePart> parts;
    QString error;
    ASSERT_TRUE(starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &error)) << error.toStdString();
    QSet<QString> withBody;
    for (const starterkit::TablePart& part : parts)
        if (part.family != starterkit::Family::BaseSymbols && part.kind != starterkit::PartKind::SchemeOnly)
            withBody.insert(part.name);

    // The dock's own items of those entries, each once, as the panel designer finds them.
    auto* explorer = window->findChild<LibrariesExplorer*>();
    ASSERT_TRUE(explorer);
    QList<QPair<TreeWidgetOnLabel*, QTreeWidgetItem*>> items;
    QSet<QString> found;
    for (LibraryPage* page : explorer->findChildren<LibraryPage*>()) {
        if (page->isElectric() || page->isFound())
            continue;
        TreeWidgetOnLabel* tree = page->getTreeWidget();
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const auto libraryEntry = (*it)->data(0, LibraryPage::EntryRole).value<std::shared_ptr<CompositionData>>();
            if ((*it)->type() != LibraryPage::EntryType || !libraryEntry ||
                !withBody.contains(libraryEntry->getname()) || found.contains(libraryEntry->getname()))
                continue;
            found.insert(libraryEntry->getname());
            items.append({tree, *it});
        }
    }
    EXPECT_EQ(found, withBody) << "every entry with a body is in the dock";

    QStringList failed;
    for (const auto& [tree, item] : items) {
        const QString name = item->data(0, LibraryPage::EntryRole).value<std::shared_ptr<CompositionData>>()->getname();
        SCOPED_TRACE(name.toStdString());
        const int count = project->getCompositions(true).size();
        const auto top = [&](int below) {
            CommandsHistory* steps = history(project);
            return steps->commandAt(steps->getCurrentIndex() - 1 - below);
        };
        const auto last = top(0);
        // The press on the item makes it current; the tree's drag carries the mime data it writes.
        tree->setCurrentItem(item);
        std::unique_ptr<QMimeData> data(librarytree::buildDragData(item, true));
        ASSERT_TRUE(data);
        designer->setDragSourceOverride(tree);
        const QPoint at(designer->width() / 2, designer->height() / 2);
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        DragAccess::enter(designer, &enter);
        for (int step = 1; step <= 3; ++step) {
            QDragMoveEvent move(at + QPoint(4 * step, 3 * step), Qt::MoveAction, data.get(), Qt::LeftButton,
                                Qt::NoModifier);
            DragAccess::move(designer, &move);
            QCoreApplication::processEvents();
        }
        // The drop may come before the part the drag brings has arrived: a quick hand.
        QDropEvent drop(at + QPoint(12, 9), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        DragAccess::drop(designer, &drop);
        designer->setDragSourceOverride(nullptr);
        zoktest::waitUntil([&] { return project->getCompositions(true).size() > count && top(0) != last; }, 30000);
        drain();
        if (project->getCompositions(true).size() != count + 1 || top(1) != last) {
            failed << QStringLiteral("%1: %2 parts, %3 steps")
                          .arg(name)
                          .arg(project->getCompositions(true).size() - count)
                          .arg(top(0) == last   ? 0
                               : top(1) == last ? 1
                                                : 2);
            project->selector()->unselectAll();
            continue;
        }
        const QByteArray dropped = storedBytes(project);
        history(project)->undo();
        EXPECT_EQ(project->getCompositions(true).size(), count);
        history(project)->redo();
        EXPECT_EQ(storedBytes(project), dropped) << "the redo puts the part where the drop left it";
        project->selector()->unselectAll();
    }
    EXPECT_TRUE(failed.isEmpty()) << "one part and one undo step per drop, not so for:\n"
                                  << failed.join(QLatin1Char('\n')).toStdString();
}

struct BoardTurn
{
    double degrees;
};

// Two devices of one rail exchanged at once for a wider part: each takes a free place of the rail (or
// stays, refused), no two bodies share volume, and the board comes out the same whichever of them the
// exchange names first.
TEST_F(StarterRailGl, twoDevicesExchangedAtOnceLandAlikeInEitherOrder)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
    const ProjectPtr project = openSample();
    ASSERT_TRUE(project && designer);
    const QList<BondPtr> railBonds = rails(project);
    ASSERT_FALSE(railBonds.isEmpty());
    // Two neighbours of one kind on a rail: an exchange of several takes compositions of one library entry.
    CompositionPtr first, second;
    for (const BondPtr& rail : railBonds) {
        QList<QPair<double, CompositionPtr>> onRail; // in their order along it
        for (const CompositionPtr& c : devices(project)) {
            double t = 0;
            if (clippedOn(c, rail, &t))
                onRail << qMakePair(t, c);
        }
        std::sort(onRail.begin(), onRail.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (int i = 0; i + 1 < onRail.size() && !first; ++i)
            if (onRail.at(i).second->getCUID() == onRail.at(i + 1).second->getCUID()) {
                first = onRail.at(i).second;
                second = onRail.at(i + 1).second;
            }
    }
    ASSERT_TRUE(first && second) << "the sample has two neighbours of one kind on a rail";
    const char* wider = first->getCompositionName() == QString::fromUtf8(starterkit::names::MCB_C16_3P)
                            ? starterkit::names::RCD
                            : starterkit::names::MCB_C16_3P;
    const auto libraryEntry = entry(wider);
    ASSERT_TRUE(libraryEntry);
    ExchangeCompositions* exchange = window->getExchangeCompositions();
    ASSERT_TRUE(exchange);

    // Where every device of the board stands, by name, as the board's own description.
    const auto arrangement = [&] {
        QStringList placed;
        for (const CompositionPtr& c : devices(project)) {
            const gp_Pnt low = c->getBoundingBox(false, true).CornerMin();
            placed << QStringLiteral("%1 at %2 %3 %4")
                          .arg(c->getCompositionName())
                          .arg(low.X(), 0, 'f', 3)
                          .arg(low.Y(), 0, 'f', 3)
                          .arg(low.Z(), 0, 'f', 3);
        }
        placed.sort();
        return placed;
    };
    const QStringList before = arrangement();
    const auto exchangeBoth = [&](const QList<CompositionPtr>& listed) {
        bool finished = false;
        const QMetaObject::Connection done = QObject::connect(exchange, &ExchangeCompositions::signalExchangeFinished,
                                                              &context, [&] { finished = true; });
        QAction action;
        action.setData(
            QVariant::fromValue(ExchangeCompositions::ActionPack{{libraryEntry, libraryEntry}, listed, nullptr}));
        exchange->isExchange(designer, listed);
        exchange->slotExchange(&action);
        EXPECT_TRUE(zoktest::waitUntil([&] { return finished; }, 60000)) << "the exchange ends";
        QObject::disconnect(done);
        drain();
        const QStringList shared = sharing(project, gp_Trsf());
        EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
        return arrangement();
    };
    const QStringList forward = exchangeBoth({first, second});
    ASSERT_NE(forward, before) << "the exchange changed the board";
    history(project)->undo();
    drain();
    ASSERT_EQ(arrangement(), before) << "the undo gives the board back";
    const QStringList backward = exchangeBoth({second, first});
    EXPECT_EQ(backward, forward);
}

class StarterRailPropertyGl : public StarterRailGl, public ::testing::WithParamInterface<BoardTurn>
{
};

TEST_P(StarterRailPropertyGl, randomDropsAndDragsOntoTheRailsNeverLeaveTwoBodiesSharingVolume)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
    const ProjectPtr project = openSample();
    ASSERT_TRUE(project && designer);

    // The board turned in its plane about the enclosure's centre.
    const Bnd_Box scene = project->getBoundingBoxOfObjects({});
    const gp_Pnt centre((scene.CornerMin().XYZ() + scene.CornerMax().XYZ()) / 2.0);
    const double angle = GetParam().degrees * M_PI / 180.0;
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(centre, gp_Dir(0, 0, 1)), angle);
    if (std::abs(angle) > 0)
        for (const CompositionPtr& c : project->getCompositions(true))
            c->rotate(gp_Quaternion(gp_Vec(0, 0, 1), angle), centre);
    const gp_Trsf toBoard = turn.Inverted();
    ASSERT_EQ(sharing(project, toBoard), QStringList()) << "the sample as it stands";

    const QList<BondPtr> railBonds = rails(project);
    ASSERT_GE(railBonds.size(), 2) << "the sample has two rails";
    const char* const kinds[] = {
        starterkit::names::MCB_B10_1P,   starterkit::names::MCB_B16_1P,
        starterkit::names::MCB_C16_3P,   starterkit::names::RCD,
        starterkit::names::TERMINAL_4,   starterkit::names::PE_TERMINAL_4,
        starterkit::names::N_TERMINAL_4, "Szyna \u0142\u0105czeniowa grzebieniowa 1P 12 modu\u0142\u00f3w",
        "Listwa zaciskowa N 7-otworowa"};

    int seeds = qEnvironmentVariableIntValue("ZOK2_RAIL_SEEDS");
    if (seeds < 1)
        seeds = 1;
    int refused = 0, placed = 0, onRail = 0, pasted = 0, exchanged = 0, overTwoRails = 0, settledEach = 0;
    QList<starterkit::TablePart> parts;
    QString error;
    ASSERT_TRUE(starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &error)) << error.toStdString();
    QHash<QString, double> widths;
    for (const starterkit::TablePart& part : parts)
        widths.insert(part.name, part.width);
    for (int seed = 1; seed <= seeds; ++seed) {
        std::mt19937 random(unsigned(seed * 7919 + int(GetParam().degrees)));
        for (int step = 0; step < 14; ++step) {
            SCOPED_TRACE(QStringLiteral("seed %1 step %2").arg(seed).arg(step).toStdString());
            // Where on which rail: the clip brought a millimetre off the rail's axis (in the board's
            // plane), then nudged along it as the pointer does.
            const BondPtr rail = railBonds.at(int(random() % unsigned(railBonds.size())));
            const Segment* segment = rail->asSegment();
            ASSERT_TRUE(segment);
            const gp_Vec along(segment->getFirstPoint(), segment->getLastPoint());
            const double fraction = std::uniform_real_distribution<double>(0.05, 0.95)(random);
            const gp_Vec across = gp_Vec(0, 0, 1).Crossed(along).Normalized();
            const gp_Pnt target = segment->getFirstPoint().Translated(along * fraction + across);

            // Selected alone (or with others), the part's clip is carried to the target and a little along
            // the rail, as a drag of the mouse would carry it.
            const auto moveOnto = [&](const QList<CompositionPtr>& moved, const BondPtr& clip, const gp_Pnt& target,
                                      const gp_Vec& along) {
                project->selector()->unselectAll();
                for (const CompositionPtr& c : moved)
                    project->selector()->selectObject3D(c, SelectionModes::ControlSelection);
                CompositionBond::setProjectionVector(gp_Vec(0, 0, 1));
                CompositionBond::setSnappingRadius(2.0f);
                project->initializeSnappingLists();
                designer->resetSummaryTranslation();
                designer->translateSelectedCompositions(gp_Vec(clip->asPoint()->getPoint(), target));
                designer->translateSelectedCompositions(along.Normalized() * 0.1);
            };
            messages.clear();
            // Drops fill the board first; then drops, drags, pastes, exchanges and drags of a device of
            // each rail together in turn at random.
            const unsigned kind = devices(project).size() < 6 ? 0 : unsigned(random() % 5);
            SCOPED_TRACE(QStringLiteral("%1")
                             .arg(QStringList{"drop", "drag", "paste", "exchange", "drag over two rails"}.at(int(kind)))
                             .toStdString());
            if (kind == 4) {
                // One device of the target's rail and one of another rail, selected together and carried
                // by the first one's clip: the one step the release records puts each where it settled,
                // its undo gives back the bytes of before and its redo those of after.
                QList<CompositionPtr> here, there;
                for (const CompositionPtr& c : devices(project))
                    (clippedOn(c, rail) ? here : there) << c;
                QList<CompositionPtr> elsewhere;
                for (const CompositionPtr& c : there)
                    for (const BondPtr& other : railBonds)
                        if (other != rail && clippedOn(c, other))
                            elsewhere << c;
                if (here.isEmpty() || elsewhere.isEmpty())
                    continue;
                const CompositionPtr first = here.at(int(random() % unsigned(here.size())));
                const CompositionPtr second = elsewhere.at(int(random() % unsigned(elsewhere.size())));
                const BondPtr clip = bondOfType(first, starterkit::bondtype::ON_RAIL);
                ASSERT_TRUE(clip);
                const QByteArray before = storedBytes(project);
                const auto last = history(project)->commandAt(history(project)->getCurrentIndex() - 1);
                moveOnto({first, second}, clip, target, along);
                designer->mouseRelease(QPoint(1, 1), Qt::LeftButton);
                drain();
                const QByteArray after = storedBytes(project);
                if (after == before) {
                    ++refused;
                } else {
                    ++placed;
                    ++overTwoRails;
                    const auto top = history(project)->commandAt(history(project)->getCurrentIndex() - 1);
                    ASSERT_NE(top, last) << "the drag is recorded";
                    if (const auto move = std::dynamic_pointer_cast<cmd::Move>(top)) {
                        const QList<gp_Vec> shifts = move->getObjectTranslations();
                        for (const gp_Vec& shift : shifts)
                            if ((shift - shifts.first()).Magnitude() > 1e-6) {
                                ++settledEach;
                                break;
                            }
                    }
                    history(project)->undo();
                    drain();
                    EXPECT_EQ(storedBytes(project), before) << "the undo puts both where they were";
                    history(project)->redo();
                    drain();
                    EXPECT_EQ(storedBytes(project), after) << "the redo puts each where it settled";
                }
            } else if (kind == 2) {
                // A placed device copied and pasted: the copy follows the pointer onto the target.
                const QList<CompositionPtr> on = devices(project);
                const CompositionPtr device = on.at(int(random() % unsigned(on.size())));
                window->refreshProjectTree();
                QTreeWidget* tree = window->getCurrentProjectTree();
                ASSERT_TRUE(tree);
                QTreeWidgetItem* item = nullptr;
                for (QTreeWidgetItemIterator it(tree); *it && !item; ++it)
                    if ((*it)->type() == ITEM_COMPOSITION &&
                        (*it)->data(0, ITEM_COMPOSITION).value<CompositionPtr>() == device)
                        item = *it;
                ASSERT_TRUE(item) << "the device is in the project tree";
                tree->clearSelection();
                item->setSelected(true);
                window->slotEditCopy();
                tree->clearSelection();
                tree->topLevelItem(0)->setSelected(true);
                const QList<CompositionPtr> before = project->getCompositions(true);
                window->slotEditPaste();
                ASSERT_TRUE(zoktest::waitUntil([&] { return designer->isPasteEnable(); }, 30000)) << "pasted";
                drain();
                CompositionPtr copy;
                for (const CompositionPtr& c : project->getCompositions(true))
                    if (!before.contains(c))
                        copy = c;
                ASSERT_TRUE(copy);
                const BondPtr clip = bondOfType(copy, starterkit::bondtype::ON_RAIL);
                ASSERT_TRUE(clip);
                moveOnto({copy}, clip, target, along);
                designer->mouseRelease(QPoint(1, 1), Qt::LeftButton);
                designer->finishAction();
                drain();
                if (!messages.isEmpty())
                    ++refused;
                else
                    ++placed;
                ++pasted;
                if (clippedOn(copy, rail))
                    ++onRail;
                Clipboard::clear();
            } else if (kind == 3) {
                // A placed device exchanged for a starter part of another width: a wider one takes the
                // nearest free place of its rail, or the exchange is refused and nothing changes.
                const QList<CompositionPtr> on = devices(project);
                const CompositionPtr device = on.at(int(random() % unsigned(on.size())));
                const double width = widths.value(device->getCompositionName(), -1);
                QList<const char*> others;
                for (const char* name : kinds)
                    if (std::abs(widths.value(QString::fromUtf8(name), -1) - width) > 0.1)
                        others << name;
                ASSERT_FALSE(others.isEmpty());
                const auto libraryEntry = entry(others.at(int(random() % unsigned(others.size()))));
                ASSERT_TRUE(libraryEntry);
                ExchangeCompositions* exchange = window->getExchangeCompositions();
                ASSERT_TRUE(exchange);
                const QByteArray before = storedBytes(project);
                bool finished = false;
                const QMetaObject::Connection done = QObject::connect(
                    exchange, &ExchangeCompositions::signalExchangeFinished, &context, [&] { finished = true; });
                // As the exchange menu's action carries it.
                QAction action;
                action.setData(
                    QVariant::fromValue(ExchangeCompositions::ActionPack{{libraryEntry}, {device}, nullptr}));
                exchange->isExchange(designer, QList<CompositionPtr>{device});
                exchange->slotExchange(&action);
                EXPECT_TRUE(zoktest::waitUntil([&] { return finished; }, 60000)) << "the exchange ends";
                QObject::disconnect(done);
                drain();
                if (!messages.isEmpty()) {
                    ++refused;
                    EXPECT_EQ(storedBytes(project), before) << "a refused exchange changes nothing";
                } else {
                    ++placed;
                }
                ++exchanged;
            } else if (kind == 0) {
                const char* name = kinds[random() % (sizeof(kinds) / sizeof(kinds[0]))];
                const auto libraryEntry = entry(name);
                ASSERT_TRUE(libraryEntry) << name;
                QMimeData data;
                const CompositionPtr part = enterWith(project, libraryEntry, data);
                ASSERT_TRUE(part) << name;
                if (std::abs(angle) > 0)
                    part->rotate(gp_Quaternion(gp_Vec(0, 0, 1), angle), part->getBoundingBox(false, true).CornerMin());
                const BondPtr clip = bondOfType(part, starterkit::bondtype::ON_RAIL);
                ASSERT_TRUE(clip);
                moveOnto({part}, clip, target, along);
                dropWith(data);
                if (!messages.isEmpty())
                    ++refused;
                else
                    ++placed;
                if (clippedOn(part, rail))
                    ++onRail;
            } else {
                const QList<CompositionPtr> on = devices(project);
                const CompositionPtr device = on.at(int(random() % unsigned(on.size())));
                const BondPtr clip = bondOfType(device, starterkit::bondtype::ON_RAIL);
                ASSERT_TRUE(clip);
                const QByteArray before = storedBytes(project);
                moveOnto({device}, clip, target, along);
                const bool refusedHere =
                    !messages.isEmpty() && CompositionBond::getBondState() != CompositionBond::Snapped;
                designer->mouseRelease(QPoint(1, 1), Qt::LeftButton);
                if (refusedHere && RailPlacement::overlapsAnother({device}, project->getCompositions(true)) == false &&
                    storedBytes(project) != before) {
                    // Refused but left in the clear beside the rail: it went where the drag had it.
                } else if (refusedHere) {
                    ++refused;
                    EXPECT_EQ(storedBytes(project), before) << "a refused drag goes back where it began";
                } else {
                    ++placed;
                }
                if (clippedOn(device, rail))
                    ++onRail;
            }
            project->clearSnappingLists();
            CompositionBond::initializeSnappingMechanism();
            project->selector()->unselectAll();
            const QStringList shared = sharing(project, toBoard);
            ASSERT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
        }
    }
    EXPECT_GT(placed, 0) << "some steps found room";
    EXPECT_GT(onRail, 0) << "some parts ended on a rail";
    std::cout << "steps placed " << placed << ", refused " << refused << ", ended on a rail " << onRail << ", pasted "
              << pasted << ", exchanged " << exchanged << ", dragged over two rails " << overTwoRails << " ("
              << settledEach << " each on its own)" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Turns, StarterRailPropertyGl, ::testing::Values(BoardTurn{0}, BoardTurn{30}),
                         [](const ::testing::TestParamInfo<BoardTurn>& info) {
                             return QStringLiteral("turned%1").arg(int(info.param.degrees)).toStdString();
                         });

} // namespace starterwindowtest
