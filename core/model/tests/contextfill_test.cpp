// Filling a project's context a part at a time: the selection modes its shapes end with.

#include "core/model/occcontextmng.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/contextfill.h"
#include "core/model/projects/switchboardproject.h"

#include "compositionshapes.h"
#include "viewerfixture.h"

#include <gtest/gtest.h>

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <TopAbs_ShapeEnum.hxx>

#include <QMutex>

#include <random>
#include <set>

namespace contextfilltest {

const int VERTEX_MODE = AIS_Shape::SelectionMode(TopAbs_VERTEX);
const int EDGE_MODE = AIS_Shape::SelectionMode(TopAbs_EDGE);

/// The pick modes active on a presentation, the whole object's (0) left out: the kernel switches that
/// one off and on as other modes come and go.
std::set<int> pickModesOf(const Handle(AIS_InteractiveContext) & context, const Handle(AIS_InteractiveObject) & object)
{
    TColStd_ListOfInteger list;
    context->ActivatedModes(object, list);
    std::set<int> result;
    for (TColStd_ListOfInteger::Iterator it(list); it.More(); it.Next())
        if (it.Value() != 0)
            result.insert(it.Value());
    return result;
}

/// Switches a mode on or off for every displayed shape presentation, as the 3D designer's pick levels do.
void switchForAll(const Handle(AIS_InteractiveContext) & context, int mode, bool on)
{
    AIS_ListOfInteractive displayed;
    context->DisplayedObjects(displayed);
    for (AIS_ListOfInteractive::Iterator it(displayed); it.More(); it.Next()) {
        if (!it.Value()->IsKind(STANDARD_TYPE(AIS_Shape)))
            continue;
        if (on)
            OCCContextMng::activate(context, it.Value(), mode);
        else
            context->Deactivate(it.Value(), mode);
    }
}

} // namespace contextfilltest

// Whatever the sizes of the parts and whatever is switched for all shown shapes between them, every shape
// ends with the modes that are on for all: those of a shape shown before the first part, and the ones
// switched on since, less the ones switched off since; as after a fill at once with the same switches.
TEST(ContextFillTest, shownShapesEndWithTheModesOnForAllWhateverTheParts)
{
    ZOK_REQUIRE_VIEWER(viewer, false);
    compositiontest::silenceKernel();
    QMutex mutex(QMutex::Recursive);
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        viewer->context->RemoveAll(false);
        auto project = std::make_shared<SwitchboardProject>(true);
        const int count = 5 + int(random() % 40);
        QList<CompositionPtr> compositions;
        for (int i = 0; i < count; ++i) {
            auto composition = compositiontest::boxComposition(QStringLiteral("Box %1").arg(i), 5);
            composition->translate(gp_Vec(20.0 * i, 0, 0), false);
            project->addComposition(composition, false);
            if (random() % 5 == 0)
                composition->hide();
            compositions.append(composition);
        }
        project->setContext(viewer->context, &mutex);

        ContextFill fill(*project);
        fill.start();
        std::set<int> onForAll;
        // A shape of the view's own, shown before the first part with a pick mode on.
        if (random() % 2 == 0) {
            const Handle(AIS_Shape) tool = new AIS_Shape(BRepPrimAPI_MakeBox(gp_Pnt(0, 50, 0), 3, 3, 3).Shape());
            viewer->context->Display(tool, false);
            OCCContextMng::activate(viewer->context, tool, contextfilltest::VERTEX_MODE);
            onForAll.insert(contextfilltest::VERTEX_MODE);
        }
        // Each part's size at random; a fill at once now and then.
        const bool atOnce = random() % 6 == 0;
        while (fill.displayNext(atOnce ? count : 1 + int(random() % 6), -1)) {
            const unsigned event = random() % 6;
            if (event >= 4)
                continue;
            const int mode = event % 2 == 0 ? contextfilltest::VERTEX_MODE : contextfilltest::EDGE_MODE;
            const bool on = event < 2;
            contextfilltest::switchForAll(viewer->context, mode, on);
            if (on)
                onForAll.insert(mode);
            else
                onForAll.erase(mode);
        }
        ASSERT_TRUE(fill.isDone());

        int shown = 0;
        for (const CompositionPtr& composition : compositions) {
            for (const Handle(AIS_InteractiveObject) & shape : composition->getShapes(true, false)) {
                if (!viewer->context->IsDisplayed(shape))
                    continue;
                ++shown;
                EXPECT_EQ(contextfilltest::pickModesOf(viewer->context, shape), onForAll)
                    << composition->getCompositionName().toStdString();
            }
            EXPECT_EQ(viewer->context->IsDisplayed(composition->getShapes(true, false).first()),
                      composition->isVisible());
        }
        EXPECT_GT(shown, 0);
        project->clearContext();
        project->setContext(nullptr, nullptr);
    }
}
