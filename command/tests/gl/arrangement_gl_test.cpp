// The arrangement commands in the real designers of one project (a 3D designer in an X window, an
// electric designer and a sheet designer), through the real manager and history: what each rule does
// to boxes of each designer, the grid snap of scheme items, undo to the recorded placements, and
// random selections of every kind of item under every kind that applies.
#include "support/designersfixture.h"

#include "command/cmd/compositionarrangement.h"
#include "command/cmd/electriccomponentsarrangement.h"
#include "command/cmd/sheetcomponentsarrangement.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/schemetestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace cmdtest;
using Kind = cmd::Arrangement::ArrangementType;

namespace {

/// An item along one axis as the commands measure it.
struct Span
{
    double low = 0.0;
    double high = 0.0;
    double centre = 0.0;
};

/// Items of one designer made as boxes from a low corner and a size in the designer's own coordinates,
/// the arrangement command over them in the order made, and their spans as the command reads them.
class Rig
{
public:
    virtual ~Rig() = default;
    virtual const char* name() const = 0;
    virtual void add(double x, double y, double width, double height) = 0;
    virtual std::shared_ptr<cmd::Arrangement> command(Kind kind) = 0;
    virtual Span span(int item, int axis) = 0;
    /// How far a rule's result may stand from the exact one (the scheme's grid snap, box tolerances).
    virtual double tolerance() const = 0;
    virtual bool yDown() const { return false; }
    virtual int count() const = 0;
};

class Rig3D : public Rig
{
public:
    Rig3D(Project& project, Designer* designer) : project(project), designer(designer) {}
    const char* name() const override { return "3D"; }
    void add(double x, double y, double width, double height) override
    {
        auto box = std::make_shared<Composition>();
        box->setCompositionName(QStringLiteral("box %1").arg(objects.size()));
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(width, height, 4.0).Shape());
        box->addModel(model);
        box->translate(gp_Vec(x, y, 3.0 * objects.size() * objects.size()), true);
        project.addComposition(box, false);
        objects << box;
    }
    std::shared_ptr<cmd::Arrangement> command(Kind kind) override
    {
        return std::make_shared<cmd::CompositionArrangement>(objects, kind, designer);
    }
    Span span(int item, int axis) override
    {
        const Bnd_Box box = objects.at(item)->getBoundingBox(true, true);
        const double low = compositiontest::extent(box, axis, false);
        const double high = compositiontest::extent(box, axis, true);
        return {low, high, (low + high) / 2.0};
    }
    double tolerance() const override { return 1e-3; }
    int count() const override { return objects.size(); }

    Project& project;
    Designer* designer;
    QList<Object3DPtr> objects;
};

class RigScheme : public Rig
{
public:
    RigScheme(std::shared_ptr<ElectricScheme> scheme, Designer* designer, bool gridWidths = true)
        : builder(scheme), designer(designer), gridWidths(gridWidths)
    {
    }
    const char* name() const override { return "scheme"; }
    /// An element of a two-node symbol about as wide as asked, its left node at (x, y); the height is the
    /// symbol's. With gridWidths the width is a whole number of grid cells, so that both nodes stand on the
    /// grid together; otherwise it is the width asked.
    void add(double x, double y, double width, double) override
    {
        const float cells = std::max(1.0f, std::round(float(width) / ElectricScheme::gridStep()));
        const float w = gridWidths ? cells * ElectricScheme::gridStep() : float(width);
        items << builder.namedElement(float(x), float(y), QStringLiteral("1"), QStringLiteral("2"), w);
    }
    std::shared_ptr<cmd::Arrangement> command(Kind kind) override
    {
        return std::make_shared<cmd::ElectricComponentsArrangement>(items, kind, designer);
    }
    Span span(int item, int axis) override
    {
        const auto& c = items.at(item);
        const gp_Pnt centre = c->getCenterOfGravity();
        if (axis == 0)
            return {c->getLeft(), c->getRight(), centre.X()};
        return {c->getBottom(), c->getTop(), centre.Y()};
    }
    double tolerance() const override { return ElectricScheme::gridStep() / 2.0 + 1e-3; }
    int count() const override { return items.size(); }

    schemetest::SchemeBuilder builder;
    Designer* designer;
    bool gridWidths;
    QList<std::shared_ptr<ElectricComponent>> items;
};

class RigSheet : public Rig
{
public:
    RigSheet(Sheet& sheet, Designer* designer) : sheet(sheet), designer(designer) {}
    const char* name() const override { return "sheet"; }
    void add(double x, double y, double width, double height) override
    {
        auto rect = std::make_shared<sheettest::RectComponent>(QRectF(0, 0, width, height));
        rect->setPosition(float(x), float(y));
        sheet.addComponent(rect);
        items << rect;
    }
    std::shared_ptr<cmd::Arrangement> command(Kind kind) override
    {
        return std::make_shared<cmd::SheetComponentsArrangement>(items, kind, designer);
    }
    Span span(int item, int axis) override
    {
        const QRectF r = items.at(item)->getGlobalBoundingRect();
        if (axis == 0)
            return {r.left(), r.right(), r.center().x()};
        return {r.top(), r.bottom(), r.center().y()};
    }
    double tolerance() const override { return 1e-3; }
    bool yDown() const override { return true; }
    int count() const override { return items.size(); }

    Sheet& sheet;
    Designer* designer;
    QList<std::shared_ptr<SheetComponent>> items;
};

bool onGrid(double value)
{
    const double cells = value / ElectricScheme::gridStep();
    return std::fabs(cells - std::round(cells)) < 1e-3;
}

class Arrangements : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        // A coarse scheme grid, so that the snap shows.
        settings.set(QStringLiteral("Electric scheme/Grid level"), QVariant::fromValue(TypeInt(8, 5, 10, 1)));
        DesignersOnBench::SetUp();
    }

    /// A fresh rig of each designer.
    enum Which { THREE_D, SCHEME, SHEET };
    std::unique_ptr<Rig> rig(Which which)
    {
        switch (which) {
        case THREE_D:
            return std::make_unique<Rig3D>(*bench.project, designers->designer3D.get());
        case SCHEME:
            return std::make_unique<RigScheme>(designers->schemes[0], designers->electric[0].get());
        default:
            return std::make_unique<RigSheet>(*designers->sheet, designers->sheetDesigner.get());
        }
    }

    std::vector<std::unique_ptr<Rig>> allRigs()
    {
        std::vector<std::unique_ptr<Rig>> rigs;
        for (Which w : {THREE_D, SCHEME, SHEET})
            rigs.push_back(rig(w));
        return rigs;
    }

    /// Spans of every item along the axis.
    static QVector<Span> spans(Rig& r, int axis)
    {
        QVector<Span> result;
        for (int i = 0; i < r.count(); ++i)
            result << r.span(i, axis);
        return result;
    }

    Snapshot shoot() { return snapshot(*bench.project); }
};

/// A scheme grid point in scheme units, for placing elements on the grid.
double grid(int cells)
{
    return double(float(cells) * ElectricScheme::gridStep());
}

} // namespace

// ------------------------------------------------------------------------------------------- the rules

TEST_F(Arrangements, twoItemsUnderASpacingOrEqualGapsKindStaySchemeItemsStillSnapped)
{
    for (const Kind kind : {Kind::Horizontal, Kind::Vertical, Kind::HorizontalEqualInterspace,
                            Kind::VerticalEqualInterspace, Kind::HorizontalLeft, Kind::VerticalTop}) {
        for (auto& r : allRigs()) {
            SCOPED_TRACE(std::string(r->name()) + " kind " + std::to_string(int(kind)));
            // Off the scheme grid by a third of a cell.
            r->add(0.3, 1.3, 4, 2);
            r->add(20.3, 9.3, 6, 3);
            auto command = r->command(kind);
            bench.run(command);
            const auto translations = command->getTranslations();
            ASSERT_EQ(translations.size(), 2);
            if (std::string(r->name()) != "scheme") {
                for (const gp_Vec& t : translations)
                    EXPECT_EQ(t.Magnitude(), 0.0);
                continue;
            }
            // Scheme items move by their grid snap alone, which puts their nodes on the grid.
            for (int i = 0; i < 2; ++i) {
                EXPECT_LE(std::fabs(translations[i].X()), r->tolerance());
                EXPECT_LE(std::fabs(translations[i].Y()), r->tolerance());
                EXPECT_GT(translations[i].Magnitude(), 0.0);
            }
            for (const auto& item : static_cast<RigScheme&>(*r).items)
                for (const auto& node : item->getConnectedNodes())
                    EXPECT_TRUE(onGrid(node->x()) && onGrid(node->y())) << node->x() << ", " << node->y();
        }
    }
}

TEST_F(Arrangements, spacingPutsTheMiddleCentreOnTheMidpointAndLeavesTheOuterItems)
{
    for (auto& r : allRigs()) {
        SCOPED_TRACE(r->name());
        // Given out of order: the middle one by x is made last.
        r->add(grid(0), grid(0), 4, 2);
        r->add(grid(60), grid(10), 4, 2);
        r->add(grid(8), grid(20), 8, 2);
        const auto before = spans(*r, 0);
        const auto otherBefore = spans(*r, 1);
        bench.run(r->command(Kind::Horizontal));
        const auto after = spans(*r, 0);
        const auto otherAfter = spans(*r, 1);
        EXPECT_NEAR(after[0].centre, before[0].centre, r->tolerance());
        EXPECT_NEAR(after[1].centre, before[1].centre, r->tolerance());
        EXPECT_NEAR(after[2].centre, (before[0].centre + before[1].centre) / 2.0, r->tolerance());
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(otherAfter[i].centre, otherBefore[i].centre, r->tolerance()) << "the other axis, item " << i;
    }
}

TEST_F(Arrangements, equalGapsWithOverlappingItemsGiveEqualNegativeGaps)
{
    for (auto& r : allRigs()) {
        SCOPED_TRACE(r->name());
        r->add(grid(0), 0, 4, 2);
        r->add(grid(2), 0, 30, 2);
        r->add(grid(5), 0, 30, 2);
        r->add(grid(40), 0, 4, 2);
        bench.run(r->command(Kind::HorizontalEqualInterspace));
        const auto after = spans(*r, 0);
        const double first = after[1].low - after[0].high;
        EXPECT_LT(first, 0.0);
        for (int j = 2; j < 4; ++j)
            EXPECT_NEAR(after[j].low - after[j - 1].high, first, 2.0 * r->tolerance()) << j;
    }
}

TEST_F(Arrangements, edgeAlignmentLeavesTheExtremeItemAndCentreAlignmentKeepsTheOtherAxis)
{
    for (auto& r : allRigs()) {
        SCOPED_TRACE(r->name());
        r->add(grid(10), grid(0), 4, 2);
        r->add(grid(-6), grid(10), 8, 3);
        r->add(grid(3), grid(-20), 2, 5);
        auto left = r->command(Kind::AlignLeft);
        bench.run(left);
        const auto aligned = spans(*r, 0);
        // The command keeps the given order; the leftmost (the second) did not move.
        EXPECT_NEAR(left->getTranslations().at(1).Magnitude(), 0.0, 1e-5);
        for (const Span& s : aligned)
            EXPECT_NEAR(s.low, aligned[1].low, r->tolerance());

        const auto xBefore = spans(*r, 0);
        const auto yBefore = spans(*r, 1);
        bench.run(r->command(Kind::AlignHorizontal));
        const double mean = (yBefore[0].centre + yBefore[1].centre + yBefore[2].centre) / 3.0;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r->span(i, 1).centre, mean, r->tolerance()) << i;
            EXPECT_NEAR(r->span(i, 0).centre, xBefore[i].centre, r->tolerance()) << i;
        }
    }
}

TEST_F(Arrangements, packingKeepsTheOrderEachTouchingTheOneBeforeFromTheAnchor)
{
    for (const Kind kind : {Kind::AlignToLeftElement, Kind::AlignToTopElement}) {
        for (auto& r : allRigs()) {
            SCOPED_TRACE(std::string(r->name()) + " kind " + std::to_string(int(kind)));
            const int axis = kind == Kind::AlignToLeftElement ? 0 : 1;
            // Items along both axes in the same order; scheme elements are as high as their symbol.
            r->add(grid(40), grid(40), 4, 2);
            r->add(grid(0), grid(0), 6, 3);
            r->add(grid(20), grid(20), 2, 4);
            const auto before = spans(*r, axis);
            bench.run(r->command(kind));
            const auto after = spans(*r, axis);
            // The anchor: the leftmost; the top-most is the largest y, on a sheet the smallest.
            const bool anchorHigh = axis == 1 && !r->yDown();
            const int anchor = anchorHigh ? 0 : 1;
            EXPECT_NEAR(after[anchor].low, before[anchor].low, r->tolerance());
            const QVector<int> ascending{1, 2, 0};
            for (int j = 1; j < 3; ++j) {
                const Span& lower = after[ascending[j - 1]];
                const Span& upper = after[ascending[j]];
                EXPECT_LT(lower.centre, upper.centre) << "the order along the axis is kept";
                EXPECT_NEAR(upper.low, lower.high, 2.0 * r->tolerance()) << "item " << j << " touches";
            }
        }
    }
}

TEST_F(Arrangements, oneObjectIn3DMovesNothingAndOneSchemeItemIsNotArranged)
{
    Rig3D three(*bench.project, designers->designer3D.get());
    three.add(5, 5, 3, 3);
    const Snapshot before = shoot();
    for (const Kind kind :
         {Kind::Horizontal, Kind::AlongZEqualInterspace, Kind::AlignLeft, Kind::AlignDepth, Kind::AlignToBackElement}) {
        auto command = three.command(kind);
        // Nothing moves: nothing changed, so nothing is recorded or marked.
        EXPECT_EQ(command->executeNow(), cmd::NOT_EXECUTED);
        EXPECT_EQ(command->getChangeBits(), 0);
        ASSERT_EQ(command->getTranslations().size(), 1);
        EXPECT_EQ(command->getTranslations().first().Magnitude(), 0.0);
    }
    EXPECT_TRUE(sameSnapshot(before, shoot()));

    RigScheme scheme(designers->schemes[0], designers->electric[0].get());
    scheme.add(0.3, 0.3, 2, 1);
    const Snapshot withElement = shoot();
    // The element's terminals belong to it and are left out with it: one item.
    auto single = std::make_shared<cmd::ElectricComponentsArrangement>(
        scheme.items + QList<std::shared_ptr<ElectricComponent>>{scheme.items.first()->getConnectedNodes().first()},
        Kind::Horizontal, designers->electric[0].get());
    EXPECT_EQ(single->getElectricComponents().size(), 1);
    EXPECT_EQ(single->executeNow(), cmd::NOT_EXECUTED);
    EXPECT_TRUE(sameSnapshot(withElement, shoot()));
    EXPECT_FALSE(bench.projectHistory()->isUndo());
}

TEST_F(Arrangements, a3DArrangementDuringShutDownMovesButIsNotRecorded)
{
    Rig3D r(*bench.project, designers->designer3D.get());
    r.add(0, 0, 4, 4);
    r.add(10, 0, 4, 4);
    r.add(40, 0, 4, 4);
    auto command = r.command(Kind::AlignLeft);
    System::setProgramRunning(false);
    const cmd::ExecutionStatus result = command->executeNow();
    System::setProgramRunning(true);
    EXPECT_EQ(result, cmd::NOT_EXECUTED);
    EXPECT_NEAR(r.span(2, 0).low, 0.0, r.tolerance()) << "the moves were made";
}

TEST_F(Arrangements, undoAndRedoIn3DGiveBackTheExactPlacementsAndAMoveBelowTheStoredPrecisionIsNoStep)
{
    // Places whose moves there and back do not add up exactly in double precision.
    const auto places = [](const QList<CompositionPtr>& boxes) {
        QList<double> found;
        for (const auto& box : boxes) {
            const gp_Vec at = box->getPlacement().getLocation();
            found << at.X() << at.Y() << at.Z();
        }
        return found;
    };
    const auto compositions = [](const Rig3D& r) {
        QList<CompositionPtr> boxes;
        for (const auto& object : r.objects)
            boxes << std::static_pointer_cast<Composition>(object);
        return boxes;
    };
    for (const Kind kind : {Kind::AlignLeft, Kind::HorizontalEqualInterspace, Kind::AlignToTopElement}) {
        SCOPED_TRACE(int(kind));
        bench.projectHistory()->clearCommandList();
        for (const auto& composition : bench.project->getCompositions(false))
            bench.project->removeComposition(composition, true);
        Rig3D r(*bench.project, designers->designer3D.get());
        r.add(0.1, 0.3, 4, 2);
        r.add(1000.7, -0.2, 6, 3);
        r.add(-77.3, 10.1, 2, 5);
        r.add(3.3, 0.7, 2, 1);
        const QList<CompositionPtr> boxes = compositions(r);
        const QList<double> before = places(boxes);
        bench.run(r.command(kind));
        const QList<double> after = places(boxes);
        ASSERT_NE(before, after);
        for (int round = 0; round < 2; ++round) {
            bench.undo();
            EXPECT_EQ(places(boxes), before) << "undo";
            bench.redo();
            EXPECT_EQ(places(boxes), after) << "redo";
        }
    }

    // Aligned tops a billionth apart stand at one stored height already: nothing to record or mark.
    bench.projectHistory()->clearCommandList();
    Rig3D r(*bench.project, designers->designer3D.get());
    r.add(0, 100, 4, 2);
    r.add(10, 130, 4, 2);
    const QList<CompositionPtr> boxes = compositions(r);
    bench.run(r.command(Kind::AlignToTopElement));
    bench.projectHistory()->clearCommandList();
    boxes.first()->translate(gp_Vec(0, 1e-9, 0), true);
    const QList<double> before = places(boxes);
    auto command = r.command(Kind::AlignToTopElement);
    EXPECT_EQ(command->executeNow(), cmd::NOT_EXECUTED);
    EXPECT_EQ(places(boxes), before);
    EXPECT_FALSE(bench.projectHistory()->isUndo());
}

TEST_F(Arrangements, schemeItemsEndOnTheGridAndUndoTakesBackTheWholeTranslation)
{
    RigScheme r(designers->schemes[0], designers->electric[0].get(), false);
    // Off the grid, on binary fractions, within one binary order of magnitude (see the byte helper test).
    r.add(1100.25, 1100.75, 2, 1);
    r.add(1107.125, 1103.375, 4, 1);
    r.add(1125.875, 1097.75, 2, 1);
    schemetest::SchemeBuilder more(designers->schemes[0]);
    auto block = more.block(QRectF(1103.25, -1109.5, 5, 2));
    r.items << block;
    const Snapshot before = shoot();
    QList<QPointF> places;
    for (const auto& node : designers->schemes[0]->getElectricNodes())
        places << QPointF(node->x(), node->y());

    auto command = r.command(Kind::VerticalBottom);
    bench.run(command);
    // The element widths are no whole number of cells: one node of each stands on the grid.
    for (const auto& item : r.items) {
        const auto nodes = item->getConnectedNodes();
        if (nodes.isEmpty())
            continue;
        EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const std::shared_ptr<ElectricNode>& node) {
            return onGrid(node->x()) && onGrid(node->y());
        }));
    }
    const auto corners = block->getGridSnapPoints();
    EXPECT_TRUE(std::any_of(corners.begin(), corners.end(), [](const QPointF& p) {
        return onGrid(p.x()) && onGrid(p.y());
    })) << "one of the block's snap points lies on the grid";
    EXPECT_GT(command->getTranslations().at(0).Magnitude(), 0.0);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    int i = 0;
    for (const auto& node : designers->schemes[0]->getElectricNodes())
        EXPECT_EQ(QPointF(node->x(), node->y()), places.at(i++));
}

TEST_F(Arrangements, wiresStayOnTheNodesThatTheGridSnapMoves)
{
    // Two elements off the grid, each wired to a free node: the rule moves nothing, the snap moves the
    // elements with their terminals, and the wires' ends go along.
    RigScheme r(designers->schemes[0], designers->electric[0].get(), false);
    r.add(0.25, 0.75, 2, 1);
    r.add(10.125, 5.375, 2, 1);
    r.builder.path({QPointF(2.25, 0.75), QPointF(2.25, -6), QPointF(6, -6)});
    r.builder.path({QPointF(10.125, 5.375), QPointF(10.125, 12)});
    ASSERT_TRUE(schemetest::consistentScheme(*designers->schemes[0], true));
    const float left = r.items.first()->getLeft();
    auto command = r.command(Kind::Horizontal);
    bench.run(command);
    EXPECT_GT(command->getTranslations().at(0).Magnitude(), 0.0);
    EXPECT_TRUE(schemetest::consistentScheme(*designers->schemes[0], true));
    bench.undo();
    EXPECT_TRUE(schemetest::consistentScheme(*designers->schemes[0], true));
    EXPECT_EQ(r.items.first()->getLeft(), left);
}

TEST_F(Arrangements, everyCommandPassesTheByteHelper)
{
    for (const Kind kind :
         {Kind::Horizontal, Kind::VerticalEqualInterspace, Kind::HorizontalRight, Kind::VerticalTop, Kind::AlignRight,
          Kind::AlignBottom, Kind::AlignVertical, Kind::AlignToRightElement, Kind::AlignToBottomElement}) {
        for (auto& r : allRigs()) {
            SCOPED_TRACE(std::string(r->name()) + " kind " + std::to_string(int(kind)));
            // Scheme positions are single precision on a grid of no binary step: a node that crosses a
            // power of two on its way to the grid rounds, and no move gives back its bits. The scheme's
            // items therefore stay within one binary order of magnitude, as a drawing mostly does.
            const bool scheme = std::string(r->name()) == "scheme";
            if (scheme)
                r = std::make_unique<RigScheme>(designers->schemes[0], designers->electric[0].get(), false);
            const double base = scheme ? 1200.0 : 0.0;
            r->add(base + 0.5, base + 1.25, 4, 2);
            r->add(base + 12.75, base - 7.5, 6, 3);
            r->add(base + 33, base + 4, 2, 5);
            auto command = r->command(kind);
            checkUndoRedo(bench, command, [this] { return shoot(); });
            EXPECT_EQ(command->getName(), cmd::Arrangement::caption(kind));
        }
    }
    for (const Kind kind : {Kind::AlongZ, Kind::AlignFront, Kind::AlignToFrontElement}) {
        Rig3D r(*bench.project, designers->designer3D.get());
        r.add(0, 0, 4, 2);
        r.add(12, 3, 6, 3);
        r.add(31, 4, 2, 5);
        checkUndoRedo(bench, r.command(kind), [this] { return shoot(); });
    }
}

// ------------------------------------------------------------------------------------------ robustness

namespace {

/// Every item a selection may hold in the scheme: elements, a group of two, free labels, blocks (one
/// of them empty), free nodes and wires between free nodes; all on a coarse lattice and within one binary
/// order of magnitude (see everyCommandPassesTheByteHelper).
QList<std::shared_ptr<ElectricComponent>> randomScheme(ElectricScheme& scheme, QRandomGenerator& random)
{
    QList<std::shared_ptr<ElectricComponent>> pool;
    schemetest::SchemeBuilder b(std::shared_ptr<ElectricScheme>(&scheme, [](ElectricScheme*) {}));
    auto at = [&random] { return 1200.0f + float(random.bounded(-80, 80)) / 2.0f; };
    const int elements = random.bounded(2, 30);
    for (int i = 0; i < elements; ++i)
        pool << b.namedElement(at(), at(), QStringLiteral("1"), QStringLiteral("2"), float(random.bounded(1, 5)));
    auto c = b.namedElement(at(), at());
    auto d = b.namedElement(at(), at());
    auto group = std::make_shared<ElectricGroup>();
    group->groupElements({std::static_pointer_cast<ElectricElement>(c), std::static_pointer_cast<ElectricElement>(d)});
    scheme.addElectricGroup(group);
    pool << group << c;
    for (int i = 0; i < 3; ++i) {
        auto label =
            std::make_shared<ElectricLabel>(QStringLiteral("label %1").arg(i), QFont(), gp_Pnt(at(), at(), 0.0));
        scheme.addElectricLabel(label);
        pool << label;
    }
    pool << b.block(QRectF(at(), at(), 6, 4)) << b.block(QRectF(at(), at(), 0, 0));
    pool << b.node(at(), at()) << b.node(at(), at());
    const float y = at();
    pool << b.path({QPointF(1300, y), QPointF(1310, y)});
    scheme.updateSegmentsList();
    return pool;
}

/// The places of the scheme's items to full precision, to name the item that did not come back.
QStringList schemePlaces(ElectricScheme& scheme)
{
    QStringList places;
    const auto number = [](double v) { return QString::number(v, 'g', 17); };
    for (const auto& e : scheme.getElectricElements())
        places << QStringLiteral("element %1 %2").arg(number(e->getLeft()), number(e->getBottom()));
    for (const auto& g : scheme.getElectricGroups())
        places << QStringLiteral("group %1 %2").arg(number(g->getLeft()), number(g->getBottom()));
    for (const auto& n : scheme.getElectricNodes())
        places << QStringLiteral("node %1 %2").arg(number(n->x()), number(n->y()));
    for (const auto& l : scheme.getElectricLabels())
        places << QStringLiteral("label %1 %2").arg(number(l->getLeft()), number(l->getBottom()));
    for (const auto& b : scheme.getElectricBlocks())
        places << QStringLiteral("block %1 %2").arg(number(b->getLeft()), number(b->getBottom()));
    return places;
}

/// The places of the project's compositions and groups to full precision.
QStringList objectPlaces(Project& project)
{
    QStringList places;
    const auto number = [](double v) { return QString::number(v, 'g', 17); };
    for (const auto& c : project.getCompositions(true)) {
        const gp_XYZ t = c->getPlacement().getTransformation().TranslationPart();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        c->serialize(out);
        places << QStringLiteral("%1 %2 %3 %4 %5")
                      .arg(c->getCompositionName(), number(t.X()), number(t.Y()), number(t.Z()),
                           QString::number(qHash(bytes)));
    }
    for (const auto& g : project.getCompositionGroups()) {
        const gp_XYZ t = g->getPlacement().getTransformation().TranslationPart();
        places << QStringLiteral("group %1 %2 %3").arg(number(t.X()), number(t.Y()), number(t.Z()));
    }
    return places;
}

QString differences(const QStringList& before, const QStringList& after)
{
    QStringList lines;
    for (int i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            lines << before[i] + QStringLiteral(" -> ") + after[i];
    return lines.join(QStringLiteral("; "));
}

template <typename T> QList<T> pick(const QList<T>& pool, QRandomGenerator& random)
{
    QList<T> chosen;
    const int n = random.bounded(2, std::min(50, pool.size()) + 1);
    while (chosen.size() < n)
        chosen << pool.at(random.bounded(pool.size()));
    // Duplicates stand for the same item selected through a parent and itself; keep one of each.
    QList<T> unique;
    for (const auto& item : chosen)
        if (!unique.contains(item))
            unique << item;
    return unique;
}

} // namespace

TEST_F(Arrangements, randomSelectionsOfEveryKindUndoToTheSameBytes)
{
    for (const quint32 seed : {1u, 2u, 3u}) {
        QRandomGenerator random(seed);
        // 3D: boxes (one empty composition), a group of two of them.
        QList<Object3DPtr> objects;
        for (int i = 0; i < 12; ++i) {
            auto box = compositiontest::boxComposition(QStringLiteral("r%1 %2").arg(seed).arg(i),
                                                       double(random.bounded(0, 20)) / 2.0);
            box->translate(gp_Vec(random.bounded(-50, 50), random.bounded(-50, 50), random.bounded(-50, 50)), true);
            bench.project->addComposition(box, false);
            objects << box;
        }
        auto empty = std::make_shared<Composition>();
        empty->setCompositionName(QStringLiteral("empty"));
        // Placed, as every composition of a project is: an untouched placement is of the identity form,
        // which a move there and back turns into a zero translation.
        empty->translate(gp_Vec(1, 2, 3), true);
        bench.project->addComposition(empty, false);
        objects << empty;
        auto group = bench.project->addCompositionGroup({objects.at(0), objects.at(1)}, nullptr);
        QList<Object3DPtr> pool3D = objects.mid(2);
        pool3D << group;

        const auto poolScheme = randomScheme(*designers->schemes[0], random);

        QList<std::shared_ptr<SheetComponent>> poolSheet;
        for (int i = 0; i < 20; ++i) {
            const int w = random.bounded(0, 3) == 0 ? 0 : random.bounded(1, 40);
            auto rect = std::make_shared<sheettest::RectComponent>(QRectF(0, 0, w, w == 0 ? 0 : random.bounded(1, 30)));
            rect->setPosition(float(random.bounded(0, 400)), float(random.bounded(0, 300)));
            designers->sheet->addComponent(rect);
            poolSheet << rect;
        }

        for (int k = 0; k < cmd::Arrangement::TYPE_COUNT; ++k) {
            const Kind kind = Kind(k);
            std::vector<std::shared_ptr<cmd::Arrangement>> commands;
            commands.push_back(
                std::make_shared<cmd::CompositionArrangement>(pick(pool3D, random), kind, designers->designer3D.get()));
            if (!cmd::Arrangement::isDepthKind(kind)) {
                commands.push_back(std::make_shared<cmd::ElectricComponentsArrangement>(pick(poolScheme, random), kind,
                                                                                        designers->electric[0].get()));
                commands.push_back(std::make_shared<cmd::SheetComponentsArrangement>(pick(poolSheet, random), kind,
                                                                                     designers->sheetDesigner.get()));
            }
            for (const auto& command : commands) {
                SCOPED_TRACE("seed " + std::to_string(seed) + " kind " + std::to_string(k) + " " +
                             command->metaObject()->className());
                const Snapshot before = shoot();
                const QStringList places = schemePlaces(*designers->schemes[0]) + objectPlaces(*bench.project);
                bench.run(command);
                if (!bench.projectHistory()->isUndo()) {
                    EXPECT_TRUE(sameSnapshot(before, shoot())) << "refused yet changed";
                    continue;
                }
                bench.undo();
                EXPECT_TRUE(sameSnapshot(before, shoot()))
                    << differences(places, schemePlaces(*designers->schemes[0]) + objectPlaces(*bench.project))
                           .toStdString();
                bench.redo();
                bench.undo();
                EXPECT_TRUE(sameSnapshot(before, shoot())) << "after redo and undo";
                while (bench.projectHistory()->isUndo())
                    bench.undo();
            }
        }
    }
}

/// Sheet components that stand off the 1/1024 lattice (as drawn by hand or read from a file): the
/// arrangement's undo puts back their very positions, and its redo those of the first run.
TEST_F(Arrangements, theOwnPointsOfSheetComponentsGoBackToTheirVeryPlacesToo)
{
    // A description arrow keeps its arrow and text points besides its position: moved across a power
    // of two and back by the same shift, they would land an ulp off.
    QRandomGenerator random(105);
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        bench.projectHistory()->clearCommandList();
        QList<std::shared_ptr<SheetComponent>> arranged;
        const double rows[] = {3.1 + random.bounded(20.0), 1000.3 + random.bounded(40.0), 1030.7 + random.bounded(40.0),
                               4100.9 + random.bounded(20.0)};
        for (const double y : rows) {
            auto arrow = std::make_shared<DescriptionArrowSheet>();
            const double x = 10.0 + random.bounded(900.0);
            arrow->setPosition(float(x), float(y));
            arrow->setArrowPoint(QPointF(x + 1.0 / 3.0, y + 1.0 / 7.0 + random.bounded(3.0)));
            arrow->setTextPoint(QPointF(x - 1.0 / 9.0, y - 1.0 / 11.0 - random.bounded(3.0)));
            designers->sheet->addComponent(arrow);
            arranged << arrow;
        }
        const auto arrangement = std::make_shared<cmd::SheetComponentsArrangement>(
            arranged, Kind::VerticalEqualInterspace, designers->sheetDesigner.get());
        checkUndoRedo(bench, arrangement, [this] { return shoot(); });
        for (const auto& arrow : arranged)
            designers->sheet->removeComponent(arrow);
    }
}

TEST_F(Arrangements, aSheetComponentArrangedWithTheGroupsAroundItGoesBackToItsPlace)
{
    // A member of a group inside a group, arranged together with the outer group: the undo and the redo
    // put it in its place after the groups that carry it, whichever comes first in the selection.
    QRandomGenerator random(7);
    auto place = [this, &random](double width) {
        auto rect = std::make_shared<sheettest::RectComponent>(QRectF(0, 0, width, 10));
        rect->setPosition(float(random.bounded(400.0)), float(random.bounded(600.0)));
        designers->sheet->addComponent(rect);
        return std::shared_ptr<SheetComponent>(rect);
    };
    for (int round = 0; round < 6; ++round)
        for (const bool memberFirst : {true, false}) {
            SCOPED_TRACE(testing::Message() << round << (memberFirst ? " member first" : " group first"));
            bench.projectHistory()->clearCommandList();
            for (const auto& component : QList<std::shared_ptr<SheetComponent>>(*designers->sheet->getComponents()))
                designers->sheet->removeComponent(component);
            const auto member = place(20.0);
            const auto other = place(30.0);
            const auto aside = place(40.0);
            const auto loose = place(50.0);
            const auto last = place(60.0);
            const auto inner = designers->sheet->groupComponents({member, other});
            const auto outer = designers->sheet->groupComponents({inner, aside});
            ASSERT_TRUE(member->isGrouped() && inner->isGrouped());
            const QList<std::shared_ptr<SheetComponent>> arranged =
                memberFirst ? QList<std::shared_ptr<SheetComponent>>{member, loose, outer, last}
                            : QList<std::shared_ptr<SheetComponent>>{outer, loose, last, member};
            const QVector2D before = member->getPosition();
            const auto arrangement = std::make_shared<cmd::SheetComponentsArrangement>(
                arranged, Kind::VerticalEqualInterspace, designers->sheetDesigner.get());
            checkUndoRedo(bench, arrangement, [this] { return shoot(); });
            bench.undo();
            EXPECT_EQ(member->getPosition(), before);
        }
}

TEST_F(Arrangements, sheetComponentsOffTheLatticeGoBackToTheirVeryPositions)
{
    RigSheet sheet(*designers->sheet, designers->sheetDesigner.get());
    // The middle ones cross 1024 on their way, where a float has one bit less below the point: moved
    // there and back by the same shift, they would land an ulp off.
    const double places[][2] = {{10.3, 10.3},     {1020.3, 1020.3}, {1021.7, 1021.7},
                                {1019.1, 1019.1}, {1022.9, 1022.9}, {4000.7, 4000.7}};
    for (const auto& place : places)
        sheet.add(place[0], place[1], 13.3, 7.9);
    for (const Kind kind : {Kind::VerticalEqualInterspace, Kind::HorizontalEqualInterspace}) {
        SCOPED_TRACE(int(kind));
        checkUndoRedo(bench, sheet.command(kind), [this] { return shoot(); });
    }
}
