#include "core/model/color.h"
#include "core/model/tests/modeltestsupport.h"
#include "core/model/tests/viewerfixture.h"
#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/overrunshapes.h"
#include "system/settings/settings.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <TopoDS.hxx>

#include <QMutex>

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <random>
#include <thread>
#include <utility>
#include <vector>

using namespace modeltest;

namespace {

const QString OUTLINES = QStringLiteral("Designer3D/Display outlines");

Handle(AIS_InteractiveObject) referenceOf(const Model& model)
{
    Handle(AIS_ConnectedInteractive) connected = Handle(AIS_ConnectedInteractive)::DownCast(model.getAISShape());
    return connected.IsNull() ? Handle(AIS_InteractiveObject)() : connected->ConnectedTo();
}

class ModelDisplay : public ::testing::Test
{
protected:
    void SetUp() override { silenceKernel(); }
    void TearDown() override { Settings::getInstance()->setValue(OUTLINES, true); }

    /// A model of a box in a composition of its own, handed the fixture's context and the lock.
    std::shared_ptr<Model> shownModel(ViewerFixture& f,
                                      const TopoDS_Shape& shape = BRepPrimAPI_MakeBox(10, 20, 30).Shape())
    {
        auto parent = composition();
        parents.push_back(parent);
        auto model = modelIn(parent, shape);
        model->setContext(f.context, &mutex);
        return model;
    }

    /// A share of the model, in the same composition, with a hole through it, on show.
    std::shared_ptr<Model> holedShare(ViewerFixture& f, const std::shared_ptr<Model>& own)
    {
        std::shared_ptr<Model> shared = own->makeSharedModel();
        shared->setParentComposition(own->getParentComposition());
        shared->setContext(f.context, &mutex);
        shared->updateHoleShape(BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(50, 25, -5), gp::DZ()), 5, 30).Shape());
        shared->updateContext(false);
        return shared;
    }

    static bool outlinesDrawn(const Handle(AIS_InteractiveObject) & object)
    {
        return object->Attributes()->FaceBoundaryDraw();
    }

    QMutex mutex{QMutex::Recursive};
    std::vector<std::shared_ptr<TestComposition>> parents;
};

/// Curved solids the display has to mesh, new (without any triangulation) at every call.
TopoDS_Shape curvedSolids()
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    builder.Add(compound, BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 12, 40).Shape());
    builder.Add(compound, BRepPrimAPI_MakeSphere(gp_Pnt(60, 0, 0), 15).Shape());
    builder.Add(compound, BRepPrimAPI_MakeTorus(gp_Ax2(gp_Pnt(0, 80, 0), gp::DX()), 20, 4).Shape());
    return compound;
}

/// Nodes and triangles of each face in map order; -1 for a face without a triangulation.
std::vector<std::pair<int, int>> triangulationOf(const TopoDS_Shape& shape)
{
    std::vector<std::pair<int, int>> counts;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopLoc_Location location;
        const Handle(Poly_Triangulation) mesh = BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location);
        counts.emplace_back(mesh.IsNull() ? -1 : mesh->NbNodes(), mesh.IsNull() ? -1 : mesh->NbTriangles());
    }
    return counts;
}

Material transparentMaterial(float transparency)
{
    Material m;
    m.setTransparency(transparency);
    return m;
}

} // namespace

TEST_F(ModelDisplay, withoutContextDisplayDoesNothing)
{
    auto model = modelIn(composition(), BRepPrimAPI_MakeBox(1, 1, 1).Shape());
    model->display(true, true, true);
    model->fillContext();
    model->updateMaterial();
    model->hide();
    model->show();
    EXPECT_TRUE(model->isVisible());
}

TEST_F(ModelDisplay, transparentModelsDrawAtPriorityTenOpaqueOnesAtOne)
{
    ZOK_REQUIRE_VIEWER(f, false);
    auto model = shownModel(*f);
    model->setCurrentMaterial(transparentMaterial(0.3f), false);
    model->display(true, false, true);
    ASSERT_TRUE(f->context->IsDisplayed(model->getAISShape()));
    EXPECT_EQ(f->context->DisplayPriority(model->getAISShape()), 10);

    model->setLastHideTransparency(0.0f);
    model->resetTransparency();
    model->updateMaterial();
    EXPECT_EQ(f->context->DisplayPriority(model->getAISShape()), 1);
    EXPECT_TRUE(f->context->IsDisplayed(model->getAISShape()));
}

TEST_F(ModelDisplay, outlinesFollowTheSettingTheEdgesFlagAndOpacity)
{
    ZOK_REQUIRE_VIEWER(f, false);
    struct Case
    {
        bool setting;
        bool edges;
        float transparency;
        bool outlines;
    };
    const Case cases[] = {
        {false, true, 0.0f, false}, {true, true, 0.0f, true}, {true, false, 0.0f, false}, {true, true, 0.3f, false}};
    for (const Case& c : cases) {
        Settings::getInstance()->setValue(OUTLINES, c.setting);
        auto model = shownModel(*f);
        model->setCurrentMaterial(transparentMaterial(c.transparency), false);
        model->display(c.edges, false, true);
        EXPECT_EQ(outlinesDrawn(model->getAISShape()), c.outlines)
            << c.setting << " " << c.edges << " " << c.transparency;
    }
}

TEST_F(ModelDisplay, hideOfAHiddenModelAndShowOfAVisibleOneChangeNothing)
{
    ZOK_REQUIRE_VIEWER(f, false);
    auto model = shownModel(*f);
    model->fillContext();
    const Handle(AIS_InteractiveObject) object = model->getAISShape();
    ASSERT_TRUE(f->context->IsDisplayed(object));
    const int priority = f->context->DisplayPriority(object);
    model->show(); // visible already
    EXPECT_TRUE(f->context->IsDisplayed(object));
    EXPECT_EQ(f->context->DisplayPriority(object), priority);

    model->hide();
    EXPECT_FALSE(f->context->IsDisplayed(object));
    EXPECT_EQ(f->context->DisplayStatus(object), AIS_DS_Erased);
    f->context->Display(object, false); // shown behind the model's back: a second hide must not erase it
    model->hide();
    EXPECT_TRUE(f->context->IsDisplayed(object));

    model->Hideable::show();
    f->context->Erase(object, false);
    model->Hideable::hide();
    model->show();
    EXPECT_TRUE(f->context->IsDisplayed(object));
}

TEST_F(ModelDisplay, displayRegistersThePresentationWithTheComposition)
{
    ZOK_REQUIRE_VIEWER(f, false);
    auto model = shownModel(*f);
    model->fillContext();
    const auto parent = model->getParentComposition();
    QSet<Handle(AIS_InteractiveObject)>* objects = Composition::getConnected(parent);
    ASSERT_NE(objects, nullptr);
    EXPECT_TRUE(objects->contains(model->getAISShape()));

    model->clearContext(false);
    EXPECT_FALSE(f->context->IsDisplayed(model->getAISShape()));
    objects = Composition::getConnected(parent);
    EXPECT_TRUE(objects == nullptr || !objects->contains(model->getAISShape()));
}

TEST_F(ModelDisplay, aShareOfAShareConnectsToTheFirstReference)
{
    ZOK_REQUIRE_VIEWER(f, false);
    auto first = shownModel(*f);
    first->fillContext(); // the model is on show while it is shared
    f->context->SetDisplayPriority(first->getAISShape(), 7);
    f->context->AddOrRemoveSelected(first->getAISShape(), false);
    const int priority = f->context->DisplayPriority(first->getAISShape());
    // The kernel connects only to presentations that are in no context: the first model's presentation
    // leaves it for good, and the model goes on showing itself as it was through a connection of its own.
    std::shared_ptr<Model> second = first->makeSharedModel();
    const Handle(AIS_InteractiveObject) reference = referenceOf(*second);
    ASSERT_FALSE(reference.IsNull());
    EXPECT_EQ(referenceOf(*first), reference);
    EXPECT_TRUE(Handle(AIS_Shape)::DownCast(reference)->Shape().IsSame(first->getOriginalTopoShape()));
    EXPECT_EQ(f->context->DisplayStatus(reference), AIS_DS_None);
    EXPECT_TRUE(f->context->IsDisplayed(first->getAISShape()));
    EXPECT_EQ(f->context->DisplayPriority(first->getAISShape()), priority);
    EXPECT_TRUE(f->context->IsSelected(first->getAISShape()));
    // Picks of what is on show still resolve to the composition, and nothing of it is left registered.
    const QSet<Handle(AIS_InteractiveObject)>* objects = Composition::getConnected(first->getParentComposition());
    ASSERT_NE(objects, nullptr);
    EXPECT_TRUE(objects->contains(first->getAISShape()));
    EXPECT_FALSE(objects->contains(reference));

    std::shared_ptr<Model> third = second->makeSharedModel();
    EXPECT_EQ(referenceOf(*third), reference);
    EXPECT_EQ(referenceOf(*second), reference);

    third->setParentComposition(first->getParentComposition());
    third->setContext(f->context, &mutex);
    third->updateContext(false);
    EXPECT_TRUE(f->context->IsDisplayed(third->getAISShape()));
    EXPECT_TRUE(f->context->IsDisplayed(first->getAISShape()));
    EXPECT_EQ(f->context->DisplayStatus(reference), AIS_DS_None);
}

TEST_F(ModelDisplay, sharesOnShowKeepDrawingWhileTheirModelIsSharedAgainCopiedAndRedisplayed)
{
    // A copy and a paste of a part on show share its presentation: every further share, copy or
    // redisplay of the part must leave the shares drawn before it drawing what they drew (a share
    // draws the kernel's structures of the presentation it connects to).
    ZOK_REQUIRE_VIEWER(f, true);
    f->context->SetDisplayMode(AIS_Shaded, false);
    auto own = shownModel(*f);
    own->setCurrentMaterial(Material(Graphic3d_NOM_PLASTIC, Color(0, 0, 1)), false);
    own->fillContext();
    std::vector<std::pair<std::shared_ptr<Model>, double>> shown{{own, 0.0}};
    const auto showAt = [&](const std::shared_ptr<Model>& model, double dx) {
        model->setParentComposition(own->getParentComposition());
        model->setContext(f->context, &mutex);
        model->updateContext(false);
        model->getAISShape()->SetLocalTransformation(translation(dx, 0, 0));
        f->context->Redisplay(model->getAISShape(), false);
        shown.emplace_back(model, dx);
        f->view->Redraw();
    };
    showAt(own->makeSharedModel(), -30);
    f->view->SetProj(V3d_Yneg);
    f->view->SetSize(150);
    f->view->SetAt(20, 0, 15);
    showAt(own->makeSharedModel(), 30);
    showAt(std::make_shared<Model>(*shown.back().first), 60); // the copy a paste makes
    own->updateContext(false);
    own->updateMaterial();
    f->view->Redraw();

    // What the view shows at the middle of each model's front face, at height z.
    const auto colours = [&](double z) {
        std::vector<Quantity_Color> seen;
        Image_AlienPixMap image;
        if (!f->dump(image))
            return seen;
        Standard_Integer w = 0, h = 0;
        f->window->Size(w, h);
        for (const auto& entry : shown) {
            Standard_Integer x = 0, y = 0;
            f->view->Convert(entry.second + 5, 0, z, x, y);
            if (x > 0 && x < w && y > 0 && y < h)
                seen.push_back(image.PixelColor(x, y).GetRGB());
        }
        return seen;
    };
    const auto tinted = [](const Quantity_Color& c, int channel) {
        const double v[3] = {c.Red(), c.Green(), c.Blue()};
        return v[channel] > 0.2 && v[channel] > 2 * v[(channel + 1) % 3] && v[channel] > 2 * v[(channel + 2) % 3];
    };
    const auto expectAll = [&](double z, int channel, const char* what) {
        const std::vector<Quantity_Color> seen = colours(z);
        ASSERT_EQ(seen.size(), shown.size()) << what;
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_TRUE(tinted(seen[i], channel)) << what << ": the model at " << shown[i].second << " shows "
                                                  << seen[i].Red() << " " << seen[i].Green() << " " << seen[i].Blue();
            EXPECT_TRUE(f->context->IsDisplayed(shown[i].first->getAISShape())) << shown[i].second;
        }
    };
    expectAll(15, 2, "after the shares, the copy and the redisplays");

    // The look and the shape of the part still go to every model that shows it.
    shown.back().first->setCurrentMaterial(Material(Graphic3d_NOM_PLASTIC, Color(1, 0, 0)), true);
    expectAll(15, 0, "after a material change of the copy");
    own->setTopoShape(BRepPrimAPI_MakeBox(10, 20, 45).Shape());
    f->view->Redraw();
    expectAll(40, 0, "after a new shape of the part");
}

TEST_F(ModelDisplay, randomSharesCopiesAndRedisplaysNeverLeaveAShareDrawingWhatIsGone)
{
    // Seeded runs of what compositions do to their models between redraws: shares and copies of models
    // on show, redisplays, removals, hiding, new looks, own presentations and models going away. After
    // every step the view is drawn; at the end every model on show draws its box where it stands.
    ZOK_REQUIRE_VIEWER(f, true);
    f->context->SetDisplayMode(AIS_Shaded, false);
    f->view->SetProj(V3d_Yneg);
    const Color colours[] = {Color(1, 0, 0), Color(0, 0.8, 0), Color(0, 0, 1)};
    constexpr int places = 10;
    f->view->SetSize(15.0 * (places + 1));
    f->view->SetAt(7.5 * places, 0, 15);
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        const auto pick = [&](size_t n) { return size_t(random() % n); };
        std::vector<std::shared_ptr<Model>> models(places); // one place in the row each
        const auto placeAll = [&] {
            for (int at = 0; at < places; ++at)
                if (models[size_t(at)])
                    models[size_t(at)]->getAISShape()->SetLocalTransformation(translation(15.0 * at, 0, 0));
        };
        const auto shown = [&](int at, const std::shared_ptr<Model>& model) {
            model->setParentComposition(parents.back());
            model->setContext(f->context, &mutex);
            model->updateContext(false);
            models[size_t(at)] = model;
        };
        auto first = shownModel(*f);
        first->setCurrentMaterial(Material(Graphic3d_NOM_PLASTIC, colours[pick(3)]), false);
        shown(0, first);
        for (int step = 0; step < 40; ++step) {
            SCOPED_TRACE(step);
            std::vector<int> taken;
            for (int at = 0; at < places; ++at)
                if (models[size_t(at)])
                    taken.push_back(at);
            const std::shared_ptr<Model> model = models[size_t(taken[pick(taken.size())])];
            int free = -1;
            for (int at = 0; at < places && free < 0; ++at)
                if (!models[size_t(at)])
                    free = at;
            switch (pick(8)) {
            case 0:
                if (free >= 0)
                    shown(free, model->makeSharedModel());
                break;
            case 1:
                if (free >= 0)
                    shown(free, std::make_shared<Model>(*model));
                break;
            case 2:
                model->updateContext(false);
                break;
            case 3:
                model->clearContext(false);
                break;
            case 4:
                model->isVisible() ? model->hide() : model->show();
                break;
            case 5:
                model->setCurrentMaterial(Material(Graphic3d_NOM_PLASTIC, colours[pick(3)]), true);
                break;
            case 6:
                model->makeCopyFromShared();
                break;
            default:
                if (taken.size() > 1) {
                    model->clearContext(false);
                    std::replace(models.begin(), models.end(), model, std::shared_ptr<Model>());
                }
                break;
            }
            placeAll();
            QMutexLocker lock(&mutex);
            f->view->Redraw();
        }
        for (const auto& model : models)
            if (model)
                model->updateContext(false); // on show again, with the look it has now
        placeAll();
        Image_AlienPixMap image;
        ASSERT_TRUE(f->dump(image));
        for (int at = 0; at < places; ++at) {
            const std::shared_ptr<Model>& model = models[size_t(at)];
            if (!model || !model->isVisible())
                continue;
            EXPECT_TRUE(f->context->IsDisplayed(model->getAISShape())) << at;
            Standard_Integer x = 0, y = 0;
            f->view->Convert(15.0 * at + 5, 0, 15, x, y);
            const Quantity_Color c = image.PixelColor(x, y).GetRGB();
            const double high = std::max({c.Red(), c.Green(), c.Blue()});
            const double low = std::min({c.Red(), c.Green(), c.Blue()});
            EXPECT_GT(high - low, 0.3) << "nothing of the model at place " << at << " drawn: " << c.Red() << " "
                                       << c.Green() << " " << c.Blue();
        }
        f->context->RemoveAll(false);
    }
}

TEST_F(ModelDisplay, aMaterialChangeOnOneSharingModelShowsOnAll)
{
    ZOK_REQUIRE_VIEWER(f, true);
    auto own = shownModel(*f);
    std::shared_ptr<Model> left = own->makeSharedModel();
    std::shared_ptr<Model> right = own->makeSharedModel();
    for (const auto& [model, dx] : {std::make_pair(left, -20.0), std::make_pair(right, 20.0)}) {
        model->setParentComposition(own->getParentComposition());
        model->setContext(f->context, &mutex);
        model->updateContext(false);
        model->getAISShape()->SetLocalTransformation(translation(dx, 0, 0));
    }
    f->context->SetDisplayMode(AIS_Shaded, false);
    f->view->SetProj(V3d_Yneg);
    f->view->FitAll(0.1);

    Material red(Graphic3d_NOM_PLASTIC, Color(1, 0, 0));
    left->setCurrentMaterial(red, true);
    EXPECT_TRUE(own->getAISShape()->Attributes()->ShadingAspect()->Color().IsEqual(red.getMaterialAspect().Color()));

    Image_AlienPixMap image;
    ASSERT_TRUE(f->dump(image));
    // Both boxes are reddish in the middle of their faces.
    f->view->Redraw();
    Standard_Integer w = 0, h = 0;
    f->window->Size(w, h);
    int reddish = 0;
    for (int x = 0; x < w; x += 4) {
        const Quantity_Color c = image.PixelColor(x, h / 2).GetRGB();
        if (c.Red() > 0.3 && c.Red() > 2 * c.Green() && c.Red() > 2 * c.Blue())
            ++reddish;
    }
    // Two boxes of 10 of the 50 units fitted into the width, at least half of each face lit red.
    EXPECT_GT(reddish, w / 4 / 10) << reddish;
    int leftHalf = 0, rightHalf = 0;
    for (int x = 0; x < w; x += 2) {
        const Quantity_Color c = image.PixelColor(x, h / 2).GetRGB();
        if (c.Red() > 0.3 && c.Red() > 2 * c.Green())
            (x < w / 2 ? leftHalf : rightHalf)++;
    }
    EXPECT_GT(leftHalf, 0);
    EXPECT_GT(rightHalf, 0);
}

TEST_F(ModelDisplay, makeCopyFromSharedOfAHoledModelOwnsThePresentationOfTheHoledShape)
{
    ZOK_REQUIRE_VIEWER(f, false);
    auto own = shownModel(*f, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    std::shared_ptr<Model> shared = holedShare(*f, own);
    ASSERT_TRUE(shared->hasModifiedShape());

    shared->makeCopyFromShared();
    EXPECT_TRUE(referenceOf(*shared).IsNull());
    EXPECT_TRUE(f->context->IsDisplayed(shared->getAISShape()));
    // Without the modified shape, the own presentation still shows the hole.
    shared->removeAllHoles();
    EXPECT_NEAR(volumeOf(shared->getCurrentTopoShape()), 100000 - M_PI * 25 * 20, 1e-3);
    EXPECT_TRUE(f->context->IsDisplayed(shared->getAISShape()));
}

TEST_F(ModelDisplay, applyTransformationPermanentKeepsAHoledSharedModelOnShow)
{
    ZOK_REQUIRE_VIEWER(f, false);
    auto own = shownModel(*f, BRepPrimAPI_MakeBox(100, 50, 20).Shape());
    std::shared_ptr<Model> shared = holedShare(*f, own);
    ASSERT_TRUE(shared->hasModifiedShape());
    const Handle(AIS_InteractiveObject) modified = shared->getAISShape();

    ASSERT_NO_THROW(shared->applyTransformationPermanent(translation(0, 0, 5)));
    EXPECT_FALSE(shared->hasModifiedShape());
    EXPECT_FALSE(f->context->IsDisplayed(modified)); // the old-coordinates presentation is gone
    EXPECT_TRUE(f->context->IsDisplayed(shared->getAISShape()));
    EXPECT_NEAR(volumeOf(shared->getCurrentTopoShape()), 100000 - M_PI * 25 * 20, 1e-3);
}

TEST_F(ModelDisplay, resizeWorkersReplacePresentationsWhileTheViewRedraws)
{
    ZOK_REQUIRE_VIEWER(f, true);
    std::vector<std::shared_ptr<Model>> models;
    for (int i = 0; i < 4; ++i) {
        auto model = shownModel(*f, threeBoxes());
        ASSERT_TRUE(
            model->updateMutableShape(TopoDS::Solid(BRepPrimAPI_MakeBox(gp_Pnt(-1, -1, -1), 100, 20, 20).Shape())));
        model->updateContext(false);
        models.push_back(model);
    }
    std::atomic<int> failures{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i) {
        workers.emplace_back([&, i] {
            for (int round = 0; round < 5; ++round) {
                QList<gp_Vec> moves{gp_Vec(0, 0, 0), gp_Vec(round, 0, 0)};
                QList<TopoDS_Solid> areas{TopoDS::Solid(BRepPrimAPI_MakeBox(gp_Pnt(-1, -1, -1), 16, 20, 20).Shape()),
                                          TopoDS::Solid(BRepPrimAPI_MakeBox(gp_Pnt(15, -1, -1), 100, 20, 20).Shape())};
                if (!models[i]->updateMutableShape(areas, moves))
                    ++failures;
            }
        });
    }
    for (int i = 0; i < 20; ++i) {
        QMutexLocker lock(&mutex);
        f->view->Redraw();
    }
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(failures.load(), 0);
    for (const auto& model : models)
        EXPECT_NEAR(volumeOf(model->getCurrentTopoShape()), 3000.0, 1e-3);
}

TEST_F(ModelDisplay, copiesMadeOnALoaderThreadOfModelsOnShowLeaveTheContextToTheViewThread)
{
    // A loader clones library compositions whose models share a presentation that is on show in a
    // view. The view thread keeps displaying and erasing meanwhile, without any lock: a copy made
    // on the loader must not connect to the shown presentation (the kernel's connection reads and
    // changes the context), it gets a presentation of its own.
    ZOK_REQUIRE_VIEWER(f, false);
    auto first = shownModel(*f);
    first->fillContext();
    const Handle(AIS_InteractiveObject) reference = first->getAISShape();
    f->context->SetDisplayPriority(reference, 7);
    const std::shared_ptr<Model> share = first->makeSharedModel();
    ASSERT_EQ(referenceOf(*share), reference);

    auto other = shownModel(*f, BRepPrimAPI_MakeBox(5, 5, 5).Shape());
    std::vector<std::shared_ptr<Model>> copies;
    std::atomic<bool> done{false};
    std::thread loader([&] {
        for (int i = 0; i < 40; ++i) {
            copies.push_back(std::make_shared<Model>(*share)); // the clone of a library composition
            copies.push_back(share->makeSharedModel());        // the share of one
        }
        done = true;
    });
    while (!done.load()) {
        other->fillContext();
        other->clearContext(false);
    }
    loader.join();

    // The model shows itself through a connection of its own to the presentation its shares connect to.
    EXPECT_TRUE(f->context->IsDisplayed(first->getAISShape()));
    EXPECT_EQ(f->context->DisplayPriority(first->getAISShape()), 7);
    for (const auto& copy : copies) {
        EXPECT_TRUE(referenceOf(*copy).IsNull()) << "connected on the loader thread";
        EXPECT_TRUE(copy->getCurrentTopoShape().IsPartner(first->getCurrentTopoShape()));
        copy->setParentComposition(first->getParentComposition());
        copy->setContext(f->context, &mutex);
        copy->updateContext(false);
        EXPECT_TRUE(f->context->IsDisplayed(copy->getAISShape()));
    }
    // On the view's own thread a share still shares the presentation.
    EXPECT_EQ(referenceOf(*share->makeSharedModel()), reference);
}

TEST_F(ModelDisplay, aShapeMeshedBeforeItsDisplayIsDrawnWithTheMeshTheDisplayMakesItself)
{
    ZOK_REQUIRE_VIEWER(f, false);
    f->context->SetDisplayMode(AIS_Shaded, false);
    struct Case
    {
        double coefficient;
        double angle;
    };
    // The kernel's own defaults, and a coarser deflection set on the context as the designer does.
    const Case cases[] = {{0.001, 20.0 * M_PI / 180.0}, {0.004, 0.3}};
    for (const Case& c : cases) {
        f->context->SetDeviationCoefficient(c.coefficient);
        f->context->SetDeviationAngle(c.angle);
        auto meshed = std::make_shared<std::atomic<int>>(0);
        KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, KernelDeadline::READ_LIMIT_MS,
                                     [meshed] { ++*meshed; });
        auto model = shownModel(*f, curvedSolids());
        model->fillContext();
        EXPECT_EQ(meshed->load(), 1) << "meshed under the bound, " << c.coefficient;
        ASSERT_TRUE(f->context->IsDisplayed(model->getAISShape()));

        // Today's drawing: the display meshes the shape itself.
        Handle(AIS_Shape) plain = new AIS_Shape(curvedSolids());
        f->context->Display(plain, false);
        const auto expected = triangulationOf(plain->Shape());
        ASSERT_FALSE(expected.empty());
        EXPECT_NE(expected.front().first, -1);
        EXPECT_EQ(triangulationOf(model->getCurrentTopoShape()), expected) << c.coefficient;

        // A shape meshed for the display starts no thread again: a redisplay, a share, a model of it.
        model->updateContext(false);
        const std::shared_ptr<Model> share = model->makeSharedModel();
        share->setParentComposition(model->getParentComposition());
        share->setContext(f->context, &mutex);
        share->fillContext();
        auto again = shownModel(*f, model->getCurrentTopoShape());
        again->fillContext();
        KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 0, nullptr);
        EXPECT_EQ(meshed->load(), 1) << c.coefficient;
        EXPECT_TRUE(f->context->IsDisplayed(again->getAISShape()));
        EXPECT_EQ(triangulationOf(model->getCurrentTopoShape()), expected) << c.coefficient;
        f->context->Remove(plain, false);
    }
}

TEST_F(ModelDisplay, aMeshTheKernelDoesNotFinishInTimeShowsNothingOfTheShapeAndNamesItsComposition)
{
    ZOK_REQUIRE_VIEWER(f, false);
    f->context->SetDisplayMode(AIS_Shaded, false);
    auto model = shownModel(*f, curvedSolids());
    model->getParentComposition()->setCompositionName(QStringLiteral("cable duct"));
    auto release = std::make_shared<std::promise<void>>();
    const std::shared_future<void> released = release->get_future().share();
    KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 200, [released] { released.wait(); });
    LogWatch log;
    model->fillContext();
    KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 0, nullptr);
    const QString told = QStringLiteral("did not finish meshing the shape of cable duct in time");
    EXPECT_FALSE(f->context->IsDisplayed(model->getAISShape()));
    EXPECT_EQ(log.text().count(told), 1) << log.text().toStdString();
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1);

    // The abandoned thread may still write into the shape: later displays of it are refused at once.
    model->updateContext(false);
    model->updateMaterial();
    const std::shared_ptr<Model> share = model->makeSharedModel();
    share->setParentComposition(model->getParentComposition());
    share->setContext(f->context, &mutex);
    share->fillContext();
    EXPECT_FALSE(f->context->IsDisplayed(model->getAISShape()));
    EXPECT_FALSE(f->context->IsDisplayed(share->getAISShape()));
    EXPECT_EQ(log.text().count(told), 4) << log.text().toStdString();
    EXPECT_EQ(KernelDeadline::overrunThreads(), 1) << "no thread more";

    auto other = shownModel(*f, curvedSolids());
    other->fillContext();
    EXPECT_TRUE(f->context->IsDisplayed(other->getAISShape()));

    release->set_value();
    EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
}

// Every way a shown model's shape changes reaches the view through the display's bounded meshing: a new
// base shape, a further hole in a holed model, a placement baked into the shape. A change whose meshing
// does not end in time takes the model out of the view (it would show the shape it had before), names
// its composition once and marks the new shape damaged.
TEST_F(ModelDisplay, aChangedShapeWhoseMeshDoesNotFinishInTimeShowsNothingAndNamesItsComposition)
{
    ZOK_REQUIRE_VIEWER(f, false);
    f->context->SetDisplayMode(AIS_Shaded, false);
    const auto drill = [](double x, double y) {
        return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -5), gp::DZ()), 2, 40).Shape();
    };
    using Step = std::function<void(Model&, TestComposition&)>;
    const struct
    {
        const char* path;
        Step before; ///< shown in time, before the stall
        Step change;
    } cases[] = {
        {"a new base shape", nullptr, [](Model& m, TestComposition&) { m.setTopoShape(curvedSolids()); }},
        {"a further hole",
         [&](Model& m, TestComposition&) {
             ASSERT_TRUE(m.updateHoleShape(drill(5, 5)));
             m.updateContext(false);
         },
         [&](Model& m, TestComposition&) { ASSERT_TRUE(m.updateHoleShape(drill(5, 15))); }},
        {"a baked placement", nullptr,
         [](Model&, TestComposition& c) {
             c.translate(gp_Vec(100, 0, 0), true);
             c.applyTransformationsPermamently();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto parent = composition();
        parents.push_back(parent);
        parent->setCompositionName(QStringLiteral("terminal strip"));
        parent->setContext(f->context, &mutex);
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
        parent->addModel(model);
        if (c.before)
            c.before(*model, *parent);
        ASSERT_TRUE(f->context->IsDisplayed(model->getAISShape()));

        auto release = std::make_shared<std::promise<void>>();
        const std::shared_future<void> released = release->get_future().share();
        KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 200, [released] { released.wait(); });
        LogWatch log;
        c.change(*model, *parent);
        KernelDeadline::stallForTest(KernelDeadline::DISPLAY_MESH, 0, nullptr);

        EXPECT_EQ(KernelDeadline::overrunThreads(), 1);
        EXPECT_TRUE(OverrunShapes::of(KernelDeadline::DISPLAY_MESH).holdsAnyOf({model->getCurrentTopoShape()}));
        EXPECT_EQ(f->context->DisplayStatus(model->getAISShape()), AIS_DS_None) << "not kept erased either";
        const QString told = QStringLiteral("did not finish meshing the shape of terminal strip in time");
        EXPECT_EQ(log.text().count(told), 1) << log.text().toStdString();

        release->set_value();
        EXPECT_TRUE(zoktest::waitUntil([] { return KernelDeadline::overrunThreads() == 0; }));
    }
}
