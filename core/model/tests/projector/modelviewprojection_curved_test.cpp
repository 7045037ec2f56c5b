// Model-view projections of curved parts, made, reshaped and placed as the program's commands leave
// them and carrying the normals of the 3D view's display, in all eleven views and with every kind of
// visible-face search: the drawing holds every line that the kernel's polygonal algorithm draws on the
// same solid placed in the world, and nothing that the kernel would not draw.

#include "core/model/geometry/bitmapshapeprojector.h"
#include "core/model/geometry/occlusionqueriesshapeprojector.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/projector/curvedparts.h"
#include "core/model/tests/projector/kernelreference.h"
#include "core/model/tests/projector/projectiontestsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace projectiontest;

namespace {

const bool curvedPlatformChosen = [] {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

class CurvedProject : public SwitchboardProject
{
public:
    using Project::addComposition;
};

/// Projections in the three modes of "Sheets/Hardware acceleration"; the OpenGL ones skip where no
/// projector of their kind can run.
class CurvedPartsProjection : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override
    {
        silenceKernel();
        if (GetParam() != 0) {
            if (!contextAvailable())
                GTEST_SKIP() << "No OpenGL context can be made on this display";
            std::unique_ptr<ShapeProjector> probe(ShapeProjector::create(GetParam()));
            if (!probe->isValid())
                GTEST_SKIP() << "this kind of projector cannot run on this display";
        }
        Sheet::calibrationMultiplier = 3.7792895f;
        setAcceleration(GetParam());
    }
    void TearDown() override { setAcceleration(1); }

    QVector<QLineF> drawn(const std::shared_ptr<CurvedProject>& project, const CompositionPtr& c,
                          ModelviewProjection::ProjectionType type)
    {
        auto projection = std::make_shared<ModelviewProjection>(nullptr, type, userDirection, userUp, false, false);
        projection->init();
        QList<CompositionPtr> shown{c};
        projection->set(project.get(), shown);
        projection->createGraphicItem();
        return projection->getLines();
    }

    const gp_Vec userDirection{1, 2, 3};
    const gp_Vec userUp{0, 0, 1};
    SheetModes modes;
};

std::string modeName(const ::testing::TestParamInfo<int>& info)
{
    return info.param == 0 ? "software" : info.param == 1 ? "occlusion" : "bitmap";
}

} // namespace

TEST_P(CurvedPartsProjection, drawsTheKernelsLinesOfThePlacedSolidInEveryView)
{
    const double k = Sheet::calibrationMultiplier;
    const double tolerance = 0.2 * k;
    const double step = 0.05 * k;
    for (const CurvedPart& part : curvedParts()) {
        SCOPED_TRACE(part.name);
        auto project = std::make_shared<CurvedProject>();
        const CompositionPtr c = part.make();
        project->addComposition(c, false);
        const TopoDS_Shape solid = placedSolid(c);
        ASSERT_TRUE(hasNormals(solid)) << "the models carry the normals of the display";
        for (int type = ModelviewProjection::PT_FRONT; type <= ModelviewProjection::PT_USER; ++type) {
            SCOPED_TRACE(type);
            const auto view = ModelviewProjection::ProjectionType(type);
            gp_Trsf turn;
            turn.SetRotation(ModelviewProjection::makeRotationQuaternion(view, userDirection, userUp));
            const QVector<QLineF> ours = drawn(project, c, view);
            const QVector<QLineF> kernel = kernelLines(solid, turn, k, KernelSharp | KernelOutline);
            const QVector<QLineF> anyKernel = kernelLines(solid, turn, k, KernelAll);
            ASSERT_FALSE(kernel.isEmpty());
            EXPECT_GE(coveredShare(kernel, ours, tolerance, step), 0.98) << "a line of the kernel is missing";
            EXPECT_GE(coveredShare(ours, anyKernel, tolerance, step), 0.98) << "a line the kernel does not draw";
        }
        EXPECT_TRUE(hasNormals(solid)) << "the projection leaves the model's triangulation as it is";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, CurvedPartsProjection, ::testing::Values(0, 1, 2), modeName);
