// Stored shapes that would make the kernel run away: a compound holding the level below twice (a
// walk of 2^levels occurrences from a few bytes a level) and numbers that are not finite where the
// kernel computes with them (a trimmed curve's NaN parameter sends its constructor on for ever). The
// check refuses them before the kernel reads them, alone, as a stored model and inside a project.
#include "core/model/models/figures/shapebytes.h"
#include "core/model/models/figures/shapesetcheck.h"
#include "core/model/models/model.h"
#include "core/model/tests/damagedprojectsupport.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/projecttestsupport.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <sys/resource.h>
#include <sys/time.h>
#include <vector>

using namespace modeltest;
using namespace damagedprojects;

namespace {

/// An edge on a B-spline, rational or not.
TopoDS_Shape splineEdge(bool rational)
{
    TColgp_Array1OfPnt poles(1, 4);
    for (int i = 1; i <= 4; ++i)
        poles(i) = gp_Pnt(i, i % 2, 0);
    TColStd_Array1OfReal weights(1, 4);
    weights.Init(1.0);
    weights(2) = 2.0;
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0;
    knots(2) = 1;
    TColStd_Array1OfInteger mults(1, 2);
    mults.Init(4);
    Handle(Geom_BSplineCurve) curve = rational ? new Geom_BSplineCurve(poles, weights, knots, mults, 3)
                                               : new Geom_BSplineCurve(poles, knots, mults, 3);
    return BRepBuilderAPI_MakeEdge(curve).Edge();
}

struct Hostile
{
    std::string name;
    std::string data;
    int index;
};

/// Every kind of runaway data, each made from a sound set by the kernel's own writer.
std::vector<Hostile> hostileSets()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Hostile> sets;
    const StoredSet doubling = setOf(doublingCompound(60));
    sets.push_back({"a compound doubling the level below, 60 levels", doubling.data, doubling.index});
    const StoredSet nanTrimmed = nanTrimmedCurve();
    sets.push_back({"a NaN first parameter of a trimmed curve", nanTrimmed.data, nanTrimmed.index});
    const StoredSet trimmed = setOf(trimmedEdge());
    // A trimmed curve: its type, then its first and last parameters.
    const std::size_t trimmedAt = firstSectionEntry(trimmed.data, "Curves ");
    sets.push_back(
        {"an infinite last parameter of a trimmed curve", withReal(trimmed.data, trimmedAt + 9, inf), trimmed.index});

    // A B-spline: type, rational, periodic, degree (2 bytes), pole and knot counts, the poles (a point
    // and, for a rational one, a weight), then each knot and its multiplicity.
    const StoredSet spline = setOf(splineEdge(false));
    const std::size_t splineAt = firstSectionEntry(spline.data, "Curves ");
    sets.push_back({"a NaN pole coordinate", withReal(spline.data, splineAt + 13 + 8, nan), spline.index});
    sets.push_back({"a NaN knot", withReal(spline.data, splineAt + 13 + 4 * 24, nan), spline.index});
    const StoredSet rational = setOf(splineEdge(true));
    sets.push_back({"a NaN weight", withReal(rational.data, firstSectionEntry(rational.data, "Curves ") + 13 + 24, nan),
                    rational.index});
    return sets;
}

class RunawayShapes : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
};

/// The stored form of a project of a sound composition and one whose model holds the set.
QByteArray storedProjectWith(const Hostile& set)
{
    auto source = projecttest::OpenProject::make();
    auto plate = projecttest::composition(QStringLiteral("plate"));
    auto sound = std::make_shared<Model>();
    sound->setTopoShape(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    plate->addModel(sound);
    source->addComposition(plate, false);
    auto enclosure = projecttest::composition(QStringLiteral("enclosure"));
    const QByteArray bytes(set.data.data(), int(set.data.size()));
    // A model read from damaged bytes keeps them and writes them back: the project stores the set.
    enclosure->addModel(modelHolding(StoredSet{set.data, set.index}));
    source->addComposition(enclosure, false);
    const QByteArray stored = projecttest::written(*source);
    EXPECT_GT(stored.indexOf(bytes), 0) << set.name;
    return stored;
}

} // namespace

TEST_F(RunawayShapes, soundSetsOfTheSameFormsPassTheCheck)
{
    for (const TopoDS_Shape& shape : {doublingCompound(8), trimmedEdge(), splineEdge(false), splineEdge(true)}) {
        const StoredSet set = setOf(shape);
        EXPECT_EQ(ShapeSetCheck::fault(set.data.data(), set.data.size()), std::string());
        const ShapeBytes::Contents read = ShapeBytes::readBinarySet(set.data.data(), set.data.size(), set.index);
        EXPECT_TRUE(read.readable) << read.failure;
        EXPECT_FALSE(read.shape.IsNull());
    }
}

namespace {

/// The reads of every hostile set, alone, as a model and in a project, with the address space capped
/// and one second of processor time; the number of reads that went wrong (3 and 4: no cap could be set).
int hostileReadsUnderCaps()
{
    const std::vector<Hostile> sets = hostileSets();
    std::vector<QByteArray> projects;
    for (const Hostile& set : sets)
        projects.push_back(storedProjectWith(set));
    if (!capAddressSpace(512 * 1024))
        return 3;
    // One second of processor time, of all threads, for every refusal together: the profiling
    // timer's signal ends the child when it is spent.
    itimerval second{};
    second.it_value.tv_sec = 1;
    if (setitimer(ITIMER_PROF, &second, nullptr) != 0)
        return 4;
    int wrong = 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const Hostile& set = sets[i];
        const auto say = [&set, &wrong](const char* what) {
            std::fprintf(stderr, "%s: %s\n", set.name.c_str(), what);
            ++wrong;
        };
        if (ShapeSetCheck::fault(set.data.data(), set.data.size()).empty())
            say("passes the check");
        if (ShapeBytes::readBinarySet(set.data.data(), set.data.size(), set.index).readable)
            say("is read");
        const QByteArray bytes(set.data.data(), int(set.data.size()));
        if (!deserialized(modelBlock(set.index, bytes.size(), bytes))->isDamaged())
            say("is read as a model");
        auto project = projecttest::OpenProject::make();
        projecttest::readInto(*project, projects[i], 105);
        const ReadDamageList& damage = project->getReadDamage();
        if (project->getCompositions(false).size() != 2)
            say("costs the project a composition");
        if (damage.size() != 1 || damage.first().part != QStringLiteral("enclosure"))
            say("is not named as the enclosure's damage");
    }
    return wrong == 0 ? 0 : 1;
}

} // namespace

// In a child whose address space and processor time are capped: a walk of 2^60 occurrences or a
// constructor that never returns would be killed there, a read that allocated for them would fail.
TEST_F(RunawayShapes, refusedAloneAsAModelAndInAProjectInBoundedTimeAndMemory)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(std::_Exit(hostileReadsUnderCaps()), ::testing::ExitedWithCode(0), "");
}
