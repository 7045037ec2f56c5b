// The clean-up passes on whole drawn schemes: the wire fixing pass over 1,000, 5,000 and 20,000
// components with its junction search looked up in buckets or as the plain loops; one drawn wire
// (the add and the pass after it) and a drag of 100 elements (the move and the pass after it) on a
// 5,000- and a 20,000-component scheme (clean: no node on a wire; the add and its pass, the wire clean-up and the
// check also on an 80,000-component one), against the add or the move alone:
// as the first edit of the scheme (its pass looks at the whole scheme) and as a later edit, after an
// earlier edit and its pass left the scheme known clean (its pass looks near the edit), and as the first
// edit after the check that the opening of a project runs (known clean as well); the pass near the edit
// alone, in both of these cases; and that check alone, at once and in the slices the opening walks it in.
// Each iteration works on a fresh copy of the scheme, made (and destroyed) outside the timing.

#include "benchdrawing.h"
#include "benchwidgetmain.h"

#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/postaddelectriccomponent.h"
#include "command/cmd/designer/designerElectric/schemeTools/fixwire.h"
#include "command/cmd/designer/designerElectric/wiringcleancheck.h"
#include "command/cmd/move.h"
#include "core/x/tests/viewtestsupport.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include <algorithm>
#include <map>
#include <string>

namespace {

/// Random drawings (not yet cleaned) for the whole-scheme pass, clean ones (negative count) for the
/// passes after one edit.
const benchdrawing::Drawing& drawing(int count)
{
    static std::map<int, benchdrawing::Drawing> made;
    auto it = made.find(count);
    if (it == made.end())
        it = made.emplace(count,
                          count < 0 ? benchdrawing::cleanDrawing(-count) : benchdrawing::randomDrawing(4711u, count))
                 .first;
    return it->second;
}

/// A designer of the electric type showing a copy of the drawing.
struct Copy
{
    explicit Copy(int count)
        : scheme(std::make_shared<ElectricScheme>(*drawing(count).scheme)), project(viewtest::makeProject()),
          designer(project, Designer::DESIGNER_ELECTRIC)
    {
        scheme->updateSegmentsList();
        // The scheme's position and membership indexes as an editing session has them: made already.
        if (!scheme->getElectricNodes().isEmpty()) {
            scheme->indexOfElectricNode(scheme->getElectricNodes().first());
            scheme->addElectricNode(scheme->getElectricNodes().first());
        }
        QVector<int> none;
        scheme->indexesOfElectricNodesIn(QRectF(), none);
        QList<std::shared_ptr<ElectricWire>> missing;
        scheme->electricWiresMissingAnEnd(missing);
        std::vector<const ElectricWire*> through;
        scheme->electricWiresThrough({QPointF()}, through);
        if (!scheme->getElectricWires().isEmpty()) {
            scheme->indexOfElectricWire(scheme->getElectricWires().first());
            scheme->addElectricWire(scheme->getElectricWires().first());
        }
    }
    std::shared_ptr<ElectricScheme> scheme;
    ProjectPtr project;
    struct SchemeDesigner : viewtest::RecordingDesigner
    {
        using RecordingDesigner::RecordingDesigner;
        std::shared_ptr<ElectricScheme> getElectricScheme() override { return shown; }
        std::shared_ptr<ElectricScheme> shown;
    } designer;
};

void BM_FixWireWholeScheme(benchmark::State& state)
{
    const int count = int(state.range(0));
    cmd::FixWire::plainJunctionSearch = state.range(1) != 0;
    drawing(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<Copy>(count);
        copy->designer.shown = copy->scheme;
        auto fix = std::make_shared<cmd::FixWire>(&copy->designer);
        state.ResumeTiming();
        fix->executeNow();
        state.PauseTiming();
        state.counters["sub-commands"] = double(fix->getSubCommands().size());
        fix.reset();
        copy.reset();
        state.ResumeTiming();
    }
    cmd::FixWire::plainJunctionSearch = false;
    state.SetLabel(state.range(1) ? "plain loops" : "buckets");
}

/// A wire from near the middle of the given standing wire, ending on the middle of its bridge: the
/// drawn wire and its two nodes.
QList<std::shared_ptr<ElectricComponent>> wireOnto(const std::shared_ptr<ElectricWire>& target)
{
    const auto* s = target->getSegments()->at(target->getSegments()->size() / 2)->getPoints();
    const QPointF middle((s[0].X() + s[1].X()) / 2, (s[0].Y() + s[1].Y()) / 2);
    auto wire = std::make_shared<ElectricWire>();
    auto seg = std::make_shared<Segment>(gp_Pnt(middle.x() + 3, middle.y() + 3, 0),
                                         gp_Pnt(middle.x() + 3, middle.y(), 0), false);
    seg->setOrientation(Segment::VERTICAL);
    auto seg2 =
        std::make_shared<Segment>(gp_Pnt(middle.x() + 3, middle.y(), 0), gp_Pnt(middle.x(), middle.y(), 0), false);
    seg2->setOrientation(s[0].Y() == s[1].Y() ? Segment::HORIZONTAL : Segment::VERTICAL);
    wire->addSegment(seg);
    wire->addSegment(seg2);
    auto a = std::make_shared<ElectricNode>(Vec2f(float(middle.x() + 3), float(middle.y() + 3)));
    auto b = std::make_shared<ElectricNode>(Vec2f(float(middle.x()), float(middle.y())));
    wire->connectNode(a, 0);
    wire->connectNode(b, 1);
    return {wire, a, b};
}

/// How an edit is timed: alone; with its pass as the first edit of a scheme (not known clean, so the
/// pass looks at the whole scheme); with its pass after an earlier edit and its pass (the scheme is known
/// clean, the pass looks near the edit); with its pass as the first edit of a scheme checked as the
/// opening of a project checks it (outside the timing: known clean, the pass looks near the edit); the
/// pass alone after a later edit and after the first edit that follows the check (the edit itself outside
/// the timing).
enum EditTiming {
    EDIT_ALONE = 0,
    FIRST_EDIT = 1,
    LATER_EDIT = 2,
    FIRST_EDIT_CHECKED = 3,
    PASS_OF_LATER_EDIT = 4,
    PASS_OF_FIRST_EDIT_CHECKED = 5
};

bool looksNear(int timing)
{
    return timing != EDIT_ALONE && timing != FIRST_EDIT;
}

bool earlierEdit(int timing)
{
    return timing == LATER_EDIT || timing == PASS_OF_LATER_EDIT;
}

bool checkedAtOpening(int timing)
{
    return timing == FIRST_EDIT_CHECKED || timing == PASS_OF_FIRST_EDIT_CHECKED;
}

/// Only the pass is timed.
bool passAlone(int timing)
{
    return timing == PASS_OF_LATER_EDIT || timing == PASS_OF_FIRST_EDIT_CHECKED;
}

const char* labelOf(int timing, const char* edit)
{
    static std::map<std::pair<int, std::string>, std::string> labels;
    const char* const what[] = {" alone",
                                " + pass, first edit",
                                " + pass, later edit",
                                " + pass, first edit after the check at opening",
                                ": its pass alone, later edit",
                                ": its pass alone, first edit after the check at opening"};
    auto& label = labels[{timing, edit}];
    label = passAlone(timing) ? std::string("pass of ") + edit + what[timing] : std::string(edit) + what[timing];
    return label.c_str();
}

void BM_DrawOneWire(benchmark::State& state)
{
    const int count = -int(state.range(0));
    const int timing = int(state.range(1));
    drawing(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<Copy>(count);
        copy->designer.shown = copy->scheme;
        // The two standing wires drawn onto, without a copy of the scheme's list: a copy held over the
        // earlier edit would make the scheme's list its own on the first insertion, and the release of
        // that copy's entries just before the timing would be paid by the allocator within the add.
        std::shared_ptr<ElectricWire> earlierTarget, target;
        {
            const QList<std::shared_ptr<ElectricWire>> wires = copy->scheme->getElectricWires();
            earlierTarget = wires.at(wires.size() / 3);
            target = wires.at(wires.size() / 2);
        }
        if (earlierEdit(timing)) {
            // An earlier wire elsewhere, with its pass, which leaves the scheme known clean.
            const auto earlier = wireOnto(earlierTarget);
            std::make_shared<cmd::AddElectricComponent>(earlier, &copy->designer, false)->executeNow();
            std::make_shared<cmd::PostAddElectricComponent>(QList<std::shared_ptr<ElectricComponent>>{earlier.first()},
                                                            &copy->designer)
                ->executeNow();
        }
        if (checkedAtOpening(timing) && !cmd::PostEditElectricComponent::markCleanWhenNothingToMend(copy->scheme))
            state.SkipWithError("the clean drawing was not found clean");
        QList<std::shared_ptr<ElectricComponent>> added = wireOnto(target);
        earlierTarget.reset();
        target.reset();
        auto add = std::make_shared<cmd::AddElectricComponent>(added, &copy->designer, false);
        auto post = std::make_shared<cmd::PostAddElectricComponent>(
            QList<std::shared_ptr<ElectricComponent>>{added.first()}, &copy->designer);
        if (!passAlone(timing))
            state.ResumeTiming();
        add->executeNow();
        if (passAlone(timing))
            state.ResumeTiming();
        if (timing != EDIT_ALONE)
            post->executeNow();
        state.PauseTiming();
        if (timing != EDIT_ALONE && post->looksNearTheEdit() != looksNear(timing))
            state.SkipWithError("the pass did not look where it should");
        // The commands hold the scheme: they go with it, outside the timing.
        added.clear();
        add.reset();
        post.reset();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetLabel(labelOf(timing, "add"));
}

void BM_DragHundredElements(benchmark::State& state)
{
    const int count = -int(state.range(0));
    const int timing = int(state.range(1));
    drawing(count);
    auto hundred = [](const std::shared_ptr<ElectricScheme>& scheme, int first) {
        QList<std::shared_ptr<ElectricComponent>> moved;
        const auto elements = scheme->getElectricElements();
        for (int i = 0; i < 100 && i < elements.size(); ++i)
            moved << elements.at((first + i * 37) % elements.size());
        return moved;
    };
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<Copy>(count);
        copy->designer.shown = copy->scheme;
        if (earlierEdit(timing)) {
            // An earlier drag of other elements, with its pass, which leaves the scheme known clean.
            auto earlier = hundred(copy->scheme, 11);
            std::make_shared<cmd::Move>(earlier, gp_Vec(-2, 1, 0), &copy->designer, true, false)->executeNow();
            std::make_shared<cmd::PostMoveElectricComponent>(earlier, &copy->designer)->executeNow();
            earlier.clear();
        }
        if (checkedAtOpening(timing) && !cmd::PostEditElectricComponent::markCleanWhenNothingToMend(copy->scheme))
            state.SkipWithError("the clean drawing was not found clean");
        QList<std::shared_ptr<ElectricComponent>> moved = hundred(copy->scheme, 0);
        auto move = std::make_shared<cmd::Move>(moved, gp_Vec(2, 1, 0), &copy->designer, true, false);
        auto post = std::make_shared<cmd::PostMoveElectricComponent>(moved, &copy->designer);
        if (!passAlone(timing))
            state.ResumeTiming();
        move->executeNow();
        if (passAlone(timing))
            state.ResumeTiming();
        if (timing != EDIT_ALONE)
            post->executeNow();
        state.PauseTiming();
        if (timing != EDIT_ALONE && post->looksNearTheEdit() != looksNear(timing))
            state.SkipWithError("the pass did not look where it should");
        move.reset();
        post.reset();
        moved.clear();
        copy.reset();
        state.ResumeTiming();
    }
    state.SetLabel(labelOf(timing, "move"));
}

/// The check that the opening of a project runs on each scheme read (a clean drawing: it is marked).
void BM_CheckAtOpening(benchmark::State& state)
{
    const int count = -int(state.range(0));
    drawing(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<Copy>(count);
        state.ResumeTiming();
        const bool marked = cmd::PostEditElectricComponent::markCleanWhenNothingToMend(copy->scheme);
        state.PauseTiming();
        if (!marked)
            state.SkipWithError("the clean drawing was not found clean");
        copy.reset();
        state.ResumeTiming();
    }
}

/// The same check walked in slices of 20 ms, as the opening of a project walks it over later turns: the
/// whole walk is timed, and the longest slice is the longest step the interface thread takes for it.
void BM_CheckAtOpeningInSlices(benchmark::State& state)
{
    const int count = -int(state.range(0));
    drawing(count);
    double longest = 0.0;
    int slices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto copy = std::make_unique<Copy>(count);
        state.ResumeTiming();
        // The check holds the scheme: it goes with the copy, outside the timing.
        auto check = std::make_unique<cmd::WiringCleanCheck>(copy->scheme);
        slices = 0;
        for (;;) {
            QElapsedTimer slice;
            slice.start();
            const auto outcome = check->step(20);
            longest = std::max(longest, double(slice.nsecsElapsed()) / 1e6);
            ++slices;
            if (outcome != cmd::WiringCleanCheck::RUNNING)
                break;
        }
        state.PauseTiming();
        if (check->outcome() != cmd::WiringCleanCheck::MARKED)
            state.SkipWithError("the clean drawing was not found clean");
        check.reset();
        copy.reset();
        state.ResumeTiming();
    }
    state.counters["longest slice ms"] = longest;
    state.counters["slices"] = slices;
}

BENCHMARK(BM_FixWireWholeScheme)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({80000, 0})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawOneWire)
    ->Args({5000, 0})
    ->Args({20000, 0})
    ->Args({5000, 1})
    ->Args({20000, 1})
    ->Args({5000, 2})
    ->Args({20000, 2})
    ->Args({5000, 3})
    ->Args({20000, 3})
    ->Args({5000, 4})
    ->Args({20000, 4})
    ->Args({5000, 5})
    ->Args({20000, 5})
    ->Args({80000, 0})
    ->Args({80000, 2})
    ->Args({80000, 4})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragHundredElements)
    ->Args({5000, 0})
    ->Args({20000, 0})
    ->Args({5000, 1})
    ->Args({20000, 1})
    ->Args({5000, 2})
    ->Args({20000, 2})
    ->Args({5000, 3})
    ->Args({20000, 3})
    ->Args({5000, 4})
    ->Args({20000, 4})
    ->Args({5000, 5})
    ->Args({20000, 5})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAtOpening)->Arg(5000)->Arg(20000)->Arg(80000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAtOpeningInSlices)->Arg(20000)->Arg(80000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
