// The model-view projection component: views, the choice of compositions, hit tests and the mapping
// between sheet and model, resizing with the attached dimensions and arrows, stored bodies of every
// version, main dimensions, centres and the composition marker, on real solids of a real project
// drawn by the real hidden-line item in software mode.

#include "core/model/models/model.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheetbodies.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <QBuffer>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QLabel>
#include <QMovie>

#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <random>
#include <sys/resource.h>

namespace {

using projecttest::OpenProject;

// Sheet units per model unit at scale 1: an edge 100 long is expected on the sheet with length 100
// * K.
constexpr double K = sheettest::CALIBRATED;

// The rotation is about the origin and has no translation, so a point keeps its distance from the
// origin. Only the direction of the expected points is really under test.
gp_Pnt turnedBy(const gp_Quaternion& q, const gp_Pnt& p)
{
    gp_Trsf t;
    t.SetRotation(q);
    return p.Transformed(t);
}

// The tolerance holds for each coordinate on its own, not for the distance. A failure is reported
// at these lines, whoever called, so the text given in what has to tell which point was meant.
void expectNear(const gp_Pnt& a, const gp_Pnt& b, double tolerance, const char* what)
{
    EXPECT_NEAR(a.X(), b.X(), tolerance) << what;
    EXPECT_NEAR(a.Y(), b.Y(), tolerance) << what;
    EXPECT_NEAR(a.Z(), b.Z(), tolerance) << what;
}

void expectNear(const QPointF& a, const QPointF& b, double tolerance, const char* what)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance) << what;
    EXPECT_NEAR(a.y(), b.y(), tolerance) << what;
}

/// A user composition holding one meshed box model.
CompositionPtr boxComposition(const QString& name, double x, double y, double z, double dx, double dy, double dz)
{
    auto c = projecttest::composition(name);
    auto model = std::make_shared<Model>();
    // The first three numbers are the lowest corner and the last three the sizes: 150, 10, 5, 50,
    // 60, 20 spans x from 150 to 200, y from 10 to 70 and z from 5 to 25.
    model->setTopoShape(projectiontest::box(x, y, z, dx, dy, dz));
    c->addModel(model);
    return c;
}

// Built without a project, so the result has a view but no compositions until set is called. The
// direction and the up vector matter for the user view; for the named views the tests also pass
// zero vectors.
std::shared_ptr<ModelviewProjection> projectionOf(ModelviewProjection::ProjectionType type,
                                                  const gp_Vec& direction = gp_Vec(0, 0, 1),
                                                  const gp_Vec& up = gp_Vec(0, 1, 0))
{
    auto projection = std::make_shared<ModelviewProjection>(nullptr, type, direction, up, false, false);
    projection->init();
    return projection;
}

/// Real solids drawn in software mode with the program's calibration.
class ProjectionComponent : public sheettest::Calibrated
{
protected:
    void SetUp() override
    {
        sheettest::Calibrated::SetUp();
        projectiontest::silenceKernel();
        // Software drawing is chosen for the length of one test. TearDown puts the setting to 1
        // again, so that tests running later in the same process do not inherit the value chosen
        // here.
        projectiontest::setAcceleration(0);
        project = OpenProject::make();
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: first the setting made here, then whatever the
        // base class prepared.
        projectiontest::setAcceleration(1);
        sheettest::Calibrated::TearDown();
    }

    /// A projection of the compositions, drawn (without a scene).
    std::shared_ptr<ModelviewProjection> shown(QList<CompositionPtr> compositions,
                                               ModelviewProjection::ProjectionType type = ModelviewProjection::PT_FRONT)
    {
        // The order matters: init has run before set, and set must come before createGraphicItem,
        // since the drawing is made from the compositions bound at that moment. The list is taken
        // by value so that callers can pass a braced list.
        auto projection = projectionOf(type);
        projection->set(project.get(), compositions);
        projection->createGraphicItem();
        return projection;
    }

    std::shared_ptr<OpenProject> project;
};

// --- views ---

TEST(ProjectionViews, eachViewTurnsTheModelSoThatItIsSeenFromPlusZ)
{
    // Each row gives a model point and where the view must bring it. The right view sends +Z to -X
    // and the left view to +X. For the isometric view the corner (1, 1, 1) lands on the z axis at
    // its own length, the square root of 3, 1.7320508. A value outside the enumeration, 42, turns
    // nothing.
    const struct
    {
        ModelviewProjection::ProjectionType type;
        gp_Pnt from;
        gp_Pnt to;
    } cases[] = {
        {ModelviewProjection::PT_FRONT, gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3)},
        {ModelviewProjection::PT_RIGHT, gp_Pnt(0, 0, 1), gp_Pnt(-1, 0, 0)},
        {ModelviewProjection::PT_LEFT, gp_Pnt(0, 0, 1), gp_Pnt(1, 0, 0)},
        {ModelviewProjection::PT_TOP, gp_Pnt(0, 0, 1), gp_Pnt(0, -1, 0)},
        {ModelviewProjection::PT_BOTTOM, gp_Pnt(0, 0, 1), gp_Pnt(0, 1, 0)},
        {ModelviewProjection::PT_BACK, gp_Pnt(0, 0, 1), gp_Pnt(0, 0, -1)},
        {ModelviewProjection::PT_ISOMETRIC, gp_Pnt(1, 1, 1), gp_Pnt(0, 0, 1.7320508)},
        {ModelviewProjection::PT_ISOMETRIC_MIRROR, gp_Pnt(-1, 1, 1), gp_Pnt(0, 0, 1.7320508)},
        {ModelviewProjection::ProjectionType(42), gp_Pnt(1, 2, 3), gp_Pnt(1, 2, 3)},
    };
    for (const auto& c : cases) {
        const gp_Quaternion q = ModelviewProjection::makeRotationQuaternion(c.type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0));
        SCOPED_TRACE(int(c.type));
        expectNear(turnedBy(q, c.from), c.to, 1e-6, "turned point");
    }
    // The components are computed in float: the back view's w is the float cosine of 90 degrees.
    const gp_Quaternion back =
        ModelviewProjection::makeRotationQuaternion(ModelviewProjection::PT_BACK, gp_Vec(), gp_Vec());
    // The cosine of pi / 2 is not 0 in floating point but about 6e-17. Comparing exactly pins down
    // the precision of the components, which a tolerance would hide.
    EXPECT_EQ(back.W(), double(float(std::cos(M_PI / 2))));
    EXPECT_NE(back.W(), 0.0);

    // The dimetric views look down by asin(0.33) after a turn of 10 degrees.
    const gp_Quaternion dimetric =
        ModelviewProjection::makeRotationQuaternion(ModelviewProjection::PT_DIMETRIC, gp_Vec(), gp_Vec());
    // The unit vector along y shows the tilt alone: a turn about the vertical axis leaves it in
    // place, and the tilt lifts it to z = sin(asin(0.33)) = 0.33.
    const gp_Pnt up = turnedBy(dimetric, gp_Pnt(0, 1, 0));
    EXPECT_NEAR(up.Z(), 0.33, 1e-6);
}

TEST(ProjectionViews, userViewTakesTheDirectionOntoZAndTheUpVectorOntoY)
{
    // The direction is already +Z and the up vector +Y, so nothing may turn. The point has three
    // different coordinates and a negative one, which would show swapped or mirrored axes.
    const gp_Quaternion identity =
        ModelviewProjection::makeRotationQuaternion(ModelviewProjection::PT_USER, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0));
    expectNear(turnedBy(identity, gp_Pnt(3, -4, 5)), gp_Pnt(3, -4, 5), 1e-6, "identity");

    // A camera's up vector is square to its direction.
    const gp_Vec direction(1, 2, -0.5);
    // The dot product with the direction is 0 + 0.5 - 0.5 = 0. Only for such a pair can one
    // rotation bring both vectors exactly onto their axes.
    const gp_Vec up(0, 0.25, 1);
    const gp_Quaternion q = ModelviewProjection::makeRotationQuaternion(ModelviewProjection::PT_USER, direction, up);
    const gp_Vec d = direction.Normalized();
    expectNear(turnedBy(q, gp_Pnt(d.XYZ())), gp_Pnt(0, 0, 1), 1e-9, "direction");
    const gp_Pnt turnedUp = turnedBy(q, gp_Pnt(up.XYZ()));
    // A rotation keeps lengths, so the up vector, which is not a unit vector, must arrive at (0,
    // |up|, 0), about 1.03 along y.
    expectNear(turnedUp, gp_Pnt(0, up.Magnitude(), 0), 1e-9, "up");

    auto projection = projectionOf(ModelviewProjection::PT_TOP);
    // Giving a quaternion directly turns any named view into a user view, even when the quaternion
    // is the identity. Setting a type afterwards leaves the user view again.
    projection->setProjectionQuaternion(gp_Quaternion());
    EXPECT_EQ(projection->getProjectionType(), ModelviewProjection::PT_USER);
    projection->setProjectionType(ModelviewProjection::PT_LEFT, gp_Vec(), gp_Vec());
    EXPECT_EQ(projection->getProjectionType(), ModelviewProjection::PT_LEFT);
    EXPECT_TRUE(projection->isOrthogonal());
    // Hidden lines are for the axonometric views, and only with a drawing.
    projection->setDrawHiddenLines(true);
    // Neither condition is met here, as the left view is orthogonal and nothing has been drawn.
    // The request is dropped silently and the flag stays off.
    EXPECT_FALSE(projection->getDrawHiddenLines());
}

// --- the choice of compositions ---

/// The rule of comparing every pair, as the choice was once written.
QList<CompositionPtr> pairwisePruned(QList<CompositionPtr> w)
{
    // Quadratic and plain on purpose of comparison: an entry goes when the list also holds its
    // equal or one of its ancestors. Everything is decided on the shrinking list, so {A, B, A}
    // loses its first A and becomes {B, A}.
    for (int i = 0; i < w.size(); ++i) {
        QSet<Composition*> ancestors;
        for (auto p = w[i]->getParentComposition(); p; p = p->getParentComposition())
            ancestors.insert(p.get());
        for (int j = 0; j < w.size(); ++j) {
            if (j == i)
                continue;
            // Of equal entries the last one survives, because the one being looked at is removed
            // while its equal is still in the list. The hashed version has to keep the same one,
            // or the order of the result differs.
            if (w[j] == w[i] || ancestors.contains(w[j].get())) {
                w.removeAt(i);
                // The removal moves the next entry into this place, so the index steps back to
                // look at it. The inner loop ends because the ancestors collected above belong to
                // the entry that is gone.
                --i;
                break;
            }
        }
    }
    return w;
}

TEST(ProjectionChoice, hashedPruningAgreesWithThePairwiseRuleDuplicatesIncluded)
{
    // A fixed seed gives the same trees and choices on each run, so a failing round can be
    // repeated by its number.
    std::mt19937 random(7);
    for (int round = 0; round < 30; ++round) {
        QList<CompositionPtr> all{projecttest::composition(QStringLiteral("root"))};
        for (int n = 0; n < 40; ++n) {
            auto child = projecttest::composition(QStringLiteral("c"));
            // Each new composition goes under one that is already there, so the 41 nodes always
            // form one tree without cycles, with chains of varying depth.
            all[int(random() % unsigned(all.size()))]->addComposition(child, false, true);
            all.append(child);
        }
        QList<CompositionPtr> choice;
        // Between 1 and 30 picks are drawn from 41 nodes and may repeat, so the lists contain
        // duplicates as well as ancestors together with their descendants.
        const int picks = 1 + int(random() % 30);
        for (int n = 0; n < picks; ++n)
            choice.append(all[int(random() % unsigned(all.size()))]);
        // The lists must agree in content and in order; keeping another one of two equal entries
        // would already fail for a choice such as {A, B, A}.
        ASSERT_EQ(ModelviewProjection::pruneNestedCompositions(choice), pairwisePruned(choice)) << round;
    }
}

TEST_F(ProjectionComponent, setDropsChildrenOfChosenParentsAndRepeatedEntries)
{
    auto child = boxComposition(QStringLiteral("child"), 0, 0, 0, 10, 10, 10);
    auto parent = projecttest::withChildren(projecttest::composition(QStringLiteral("parent")), {child});
    project->addComposition(parent, false);

    auto projection = projectionOf(ModelviewProjection::PT_FRONT);
    // Both reasons for dropping an entry appear together: the child lies under the chosen parent
    // and is also listed twice. Only the parent may be left.
    QList<CompositionPtr> nested{parent, child, child};
    projection->set(project.get(), nested);
    EXPECT_EQ(projection->getCompositionPaths(), QList<CompositionPath>{parent->buildInternalPath()});
    ASSERT_EQ(projection->getComposition()->getCompositions(false).size(), 1);
    // The projection holds copies of its own, so the comparison is by identity number and not by
    // pointer.
    EXPECT_EQ(projection->getComposition()->getCompositions(false).at(0)->getZOKID(), parent->getZOKID());
    EXPECT_TRUE(projection->containsComposition(parent));
    // The child is drawn as part of its parent, but this asks about the chosen entries, and it is
    // no longer one of them.
    EXPECT_FALSE(projection->containsComposition(child));
    EXPECT_EQ(nested.size(), 3) << "the caller's list stays";

    // Without the parent in the list one of the two equal entries stays, so removing duplicates
    // never removes the composition altogether.
    QList<CompositionPtr> twice{child, child};
    projection->set(project.get(), twice);
    EXPECT_EQ(projection->getCompositionPaths(), QList<CompositionPath>{child->buildInternalPath()});
    EXPECT_EQ(projection->getParentProject(), project.get());
    // The private copies are not the project's compositions.
    EXPECT_NE(projection->getComposition()->getCompositions(false).at(0), child);
}

TEST_F(ProjectionComponent, setWithTheProjectDropsLostPathsSilentlyAndCorrectsNestedOnes)
{
    auto a = boxComposition(QStringLiteral("a"), 0, 0, 0, 10, 10, 10);
    auto b = boxComposition(QStringLiteral("b"), 20, 0, 0, 10, 10, 10);
    auto parent = projecttest::withChildren(projecttest::composition(QStringLiteral("parent")), {a, b});
    auto lone = boxComposition(QStringLiteral("lone"), 50, 0, 0, 10, 10, 10);
    project->addComposition(parent, false);
    project->addComposition(lone, false);
    const QString message =
        QStringLiteral("Nieprawidłowa lista ścieżek do kompozycji. Niepotrzebne kompozycje zostaną usunięte.");

    auto projection = projectionOf(ModelviewProjection::PT_FRONT);
    QList<CompositionPtr> chosen{a, lone};
    projection->set(project.get(), chosen);
    // The identity is copied before the removal, which takes a pointer to it.
    ZOKID loneId = lone->getZOKID();
    project->removeComposition(&loneId);
    {
        sheettest::LogRecords log;
        // Called with the project alone, set resolves the stored paths again instead of taking a
        // new choice. The path of the removed composition leads nowhere and is dropped, while the
        // path of a stays.
        projection->set(project.get());
        EXPECT_EQ(projection->getCompositionPaths(), QList<CompositionPath>{a->buildInternalPath()});
        EXPECT_EQ(log.count(EMessage::INFO, QString()), 0);
        EXPECT_EQ(log.count(EMessage::WARN, QString()), 0);
        EXPECT_EQ(log.count(EMessage::ERR, QString()), 0);
    }
    // A stored parent beside only some of its children: the parent goes.
    projection->addNewCompositionPaths({parent->buildInternalPath()});
    {
        sheettest::LogRecords log;
        // The stored paths are now a and parent, and the parent has the children a and b. As b is
        // not listed, the shown part is kept as it is: the parent is removed and a stays.
        projection->set(project.get());
        EXPECT_EQ(projection->getCompositionPaths(), QList<CompositionPath>{a->buildInternalPath()});
        EXPECT_EQ(log.count(EMessage::INFO, message), 1);
    }
    // Beside all of its children: the children go.
    projection->addNewCompositionPaths({b->buildInternalPath(), parent->buildInternalPath()});
    {
        sheettest::LogRecords log;
        // Now a, b and parent are stored. The children listed are all the children there are, so
        // the parent alone stands for the same content and replaces them.
        projection->set(project.get());
        EXPECT_EQ(projection->getCompositionPaths(), QList<CompositionPath>{parent->buildInternalPath()});
        EXPECT_EQ(log.count(EMessage::INFO, message), 1);
    }
    // A repeated path is dropped without a message.
    projection->addNewCompositionPaths({parent->buildInternalPath()});
    projection->set(project.get());
    // The repeated path has been dropped, leaving the parent once.
    EXPECT_EQ(projection->getCompositionPaths().size(), 1);
    // Without a project the paths wait for the next binding.
    projection->set(nullptr);
    // Unbinding empties the private composition but keeps the path, so a later call with the
    // project can find the composition again. That is lost only through clearPaths below.
    EXPECT_EQ(projection->getCompositionPaths().size(), 1);
    EXPECT_TRUE(projection->getComposition()->getCompositions(false).isEmpty());
    projection->clearPaths();
    projection->set(project.get());
    EXPECT_TRUE(projection->getComposition()->getCompositions(false).isEmpty());
}

// --- hits and mapping ---

TEST_F(ProjectionComponent, hasPointLooksUpTheProjectedPointsByTenths)
{
    // An axonometric view is needed, because the cases below switch hidden lines on and an
    // orthogonal view would refuse that.
    auto projection = projectionOf(ModelviewProjection::PT_ISOMETRIC);
    QColor colour(1, 2, 3);
    int where = 7;
    // Before there is a drawing the function answers false and leaves both outputs alone, so the
    // values set above must still be there.
    EXPECT_FALSE(projection->hasPoint(QPointF(1, 1), colour, false, &where)) << "no drawing yet";
    EXPECT_EQ(colour, QColor(1, 2, 3));
    EXPECT_EQ(where, 7);

    // An empty choice gives a real item whose point sets receive nothing from a solid, so only the
    // points inserted below can be found.
    QList<CompositionPtr> nothing;
    projection->set(project.get(), nothing);
    projection->createGraphicItem();
    ModelviewProjectionGraphicsItem* item = projection->getProjectionItem();
    ASSERT_NE(item, nullptr);
    // Three situations are set up: (1, 1) is visible only, (5, 5) hidden only and (8, 8) in both
    // sets.
    item->getPointsPtr()->insert(ProjectionPoint(1.0, 1.0));
    item->getHiddenPointsPtr()->insert(ProjectionPoint(5.0, 5.0));
    item->getPointsPtr()->insert(ProjectionPoint(8.0, 8.0));
    item->getHiddenPointsPtr()->insert(ProjectionPoint(8.0, 8.0));

    // Coordinates are cut to tenths, not rounded: 1.04 becomes 1.0 and is found, 0.98 becomes 0.9
    // and is not. The output where is 1 for a visible point, 0 for a hidden one, 2 for both and -1
    // for none. The colour turns red as soon as a hidden point counts. In the fifth row drawn
    // hidden lines make hidden points count although only visible ones were asked for.
    const struct
    {
        QPointF at;
        bool visibleOnly;
        bool hidden;
        bool found;
        int where;
        QColor colour;
    } cases[] = {
        {QPointF(1.04, 1.02), true, false, true, 1, QColor(0, 0, 0)},
        {QPointF(0.98, 1.0), true, false, false, -1, QColor(0, 0, 0)},
        {QPointF(5.0, 5.0), true, false, false, -1, QColor(0, 0, 0)},
        {QPointF(5.0, 5.0), false, false, true, 0, QColor(255, 0, 0)},
        {QPointF(5.0, 5.0), true, true, true, 0, QColor(255, 0, 0)},
        {QPointF(8.0, 8.0), false, false, true, 2, QColor(255, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.at.x()).arg(c.at.y()).toStdString());
        // The flag stays on the projection from one case to the next, so each case sets it; the
        // assertion makes sure that the view accepted it.
        projection->setDrawHiddenLines(c.hidden);
        ASSERT_EQ(projection->getDrawHiddenLines(), c.hidden);
        EXPECT_EQ(projection->hasPoint(c.at, colour, c.visibleOnly, &where), c.found);
        EXPECT_EQ(where, c.where);
        EXPECT_EQ(colour, c.colour);
        // The last argument may be left out; the answer must not depend on it.
        EXPECT_EQ(projection->hasPoint(c.at, colour, c.visibleOnly), c.found) << "without where";
    }
}

TEST_F(ProjectionComponent, mapTo3DUndoesMapFrom3DOnAPlaneThroughThePoint)
{
    // Three different coordinates with mixed signs, so that a swapped axis or a lost sign cannot
    // cancel out.
    const gp_Pnt p(12, -7, 33);
    const ModelviewProjection::ProjectionType types[] = {
        ModelviewProjection::PT_FRONT,     ModelviewProjection::PT_RIGHT,           ModelviewProjection::PT_TOP,
        ModelviewProjection::PT_ISOMETRIC, ModelviewProjection::PT_DIMETRIC_MIRROR, ModelviewProjection::PT_USER};
    // A sheet point alone stands for a whole viewing line, so mapTo3D also needs a plane a, b, c,
    // d to cut that line with. The vectors given below take effect in the user view.
    for (const auto type : types) {
        SCOPED_TRACE(int(type));
        auto projection = projectionOf(type, gp_Vec(0.3, -1, 2), gp_Vec(0, 1, 0));
        projection->setPosition(30, 40);
        projection->setScale(0.5f, false);
        const QPointF q = projection->mapFrom3D(p);
        // The plane is x + 2y + 3z + d = 0 through the point itself: d = -(12 - 14 + 99) = -97.
        // The viewing line through the mapped point meets it at just that point, so the way back
        // must give it again.
        const gp_Pnt back = projection->mapTo3D(q, 1, 2, 3, -float(p.X() + 2 * p.Y() + 3 * p.Z()));
        expectNear(back, p, 1e-3, "back in 3D");
    }
    // Without a drawing the origin is the position and the scale the component's own.
    auto front = projectionOf(ModelviewProjection::PT_FRONT);
    front->setPosition(30, 40);
    // The sheet's y axis runs down and the model's runs up, hence 30 + 10 * K but 40 - 20 * K. The
    // depth of 5 has no effect in the front view.
    expectNear(front->mapFrom3D(gp_Pnt(10, 20, 5)), QPointF(30 + 10 * K, 40 - 20 * K), 1e-3, "front");
    // A viewing line parallel to the plane meets it nowhere.
    const gp_Pnt nowhere = front->mapTo3D(QPointF(50, 60), 1, 0, 0, -5);
    expectNear(nowhere, gp_Pnt(0, 0, 0), 0.0, "parallel");
    EXPECT_FLOAT_EQ(front->getTotalScale(), front->getScale()) << "no item: the scale alone";
}

// --- drawing, scene and placeholder ---

TEST_F(ProjectionComponent, drawsTheShownSolidsAndAddsThemToTheScene)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    auto projection = projectionOf(ModelviewProjection::PT_FRONT);
    QList<CompositionPtr> chosen{box};
    projection->set(project.get(), chosen);
    EXPECT_TRUE(projection->getLines().isEmpty()) << "nothing drawn before createGraphicItem";

    QGraphicsScene scene;
    projection->setPosition(200, 300);
    // No createGraphicItem has been called: adding the projection to a scene makes the drawing if
    // there is none yet.
    projection->addToScene(&scene);
    ASSERT_TRUE(projection->isGraphicsItemCreated());
    ModelviewProjectionGraphicsItem* item = projection->getProjectionItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->scene(), &scene);
    EXPECT_FALSE(projection->isEmpty());
    // The lines are in the item's own coordinates: they start at (0, 0) although the component is
    // at (200, 300). The box rises towards negative y, and its depth of 20 adds no line in this
    // view.
    const QVector<QLineF> outline{QLineF(0, 0, 100 * K, 0), QLineF(100 * K, 0, 100 * K, -50 * K),
                                  QLineF(0, -50 * K, 100 * K, -50 * K), QLineF(0, 0, 0, -50 * K)};
    // Checked in both directions, so the two sets of lines must cover each other: no edge of the
    // outline may be missing and nothing else may be drawn, within 0.1.
    EXPECT_TRUE(projectiontest::drawnWithin(outline, projection->getLines(), 0.1));
    EXPECT_TRUE(projectiontest::drawnWithin(projection->getLines(), outline, 0.1));
    EXPECT_EQ(projection->getUnserializedRect(), projection->getBoundingRect()) << "the rectangle is remembered";

    // The 3D origin lies on the sheet where mapFrom3D puts it, and a corner of the box on its drawing.
    const QPointF corner = projection->mapFrom3D(gp_Pnt(100, 50, 20));
    const QRectF global = projection->getGlobalBoundingRect();
    EXPECT_NEAR(corner.x(), global.right(), 0.5);
    EXPECT_NEAR(corner.y(), global.top(), 0.5);
    EXPECT_TRUE(projection->containsGraphicsItem(item));
    EXPECT_EQ(projection->getGraphicsItem(), item);

    // Attributes reach the item.
    projection->setColor(QColor(10, 20, 30));
    projection->setLineWidth(2.5f);
    projection->setDepth(4.0f);
    EXPECT_EQ(item->getColor(), QColor(10, 20, 30));
    EXPECT_FLOAT_EQ(item->getLineWidth(), 2.5f);
    EXPECT_DOUBLE_EQ(item->zValue(), 4.0);

    // A second createGraphicItem does nothing until the graphics are cleared.
    projection->createGraphicItem();
    EXPECT_EQ(projection->getProjectionItem(), item);
    // This marks the drawing as not created but leaves the old item alive and in its scene, so
    // that it can still be taken out below. Without this step createGraphicItem would keep the old
    // drawing.
    projection->clearGraphicsData();
    EXPECT_FALSE(projection->isGraphicsItemCreated());
    projection->removeFromScene(&scene);
    // The old item is still valid after leaving the scene, as this line reads it.
    EXPECT_EQ(item->scene(), nullptr);
    projection->addToScene(&scene);
    EXPECT_NE(projection->getProjectionItem(), nullptr);
    EXPECT_EQ(projection->getProjectionItem()->scene(), &scene);

    // fixPosition brings the drawing's top-left corner onto the scene origin.
    projection->fixPosition();
    EXPECT_EQ(projection->getPositionOffset(), projection->getPosition().toPointF());
    const QGraphicsItem* drawn = projection->getGraphicsItem();
    const QPointF topLeft = drawn->mapToScene(drawn->boundingRect().topLeft());
    expectNear(topLeft, QPointF(0, 0), 1e-3, "top-left");
}

TEST_F(ProjectionComponent, placeholderStandsForTheDrawingUntilTheNextAddToScene)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    // Drawn first and added afterwards, so there is an existing drawing for the placeholder to
    // cover.
    auto projection = shown({box});
    QGraphicsScene scene;
    projection->addToScene(&scene);
    // Selected before the placeholder appears, because the end of the update has to bring the
    // selection and its rectangle back.
    projection->select();
    ASSERT_TRUE(projection->isSelected());
    ASSERT_NE(projection->getGraphicsSelectionRect(), nullptr);

    projection->addTemporaryImageToScene(&scene, QPointF(500, 400), QRectF());
    ASSERT_TRUE(projection->isUpdating());
    QGraphicsProxyWidget* placeholder = projection->getTemporaryImage();
    // The proxy carries a label with a running animation, so the placeholder is an ordinary widget
    // shown inside the scene.
    auto* label = qobject_cast<QLabel*>(placeholder->widget());
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->movie(), nullptr);
    EXPECT_TRUE(label->movie()->isValid()) << "the animation is in the resources";
    EXPECT_GT(label->movie()->frameCount(), 1);
    EXPECT_EQ(label->movie()->state(), QMovie::Running);
    // The large z value keeps the placeholder above components with ordinary depths.
    EXPECT_DOUBLE_EQ(placeholder->zValue(), 10000.0);
    // The given point is the centre, while the position of a proxy is its top-left corner, so half
    // the size of the label is added before comparing.
    expectNear(placeholder->pos() + QPointF(label->width() / 2.0, label->height() / 2.0), QPointF(500, 400), 1e-9,
               "centred");
    // While updating, the questions about geometry are answered for the placeholder and not for
    // the drawing it covers.
    EXPECT_EQ(projection->getBoundingRect(), placeholder->boundingRect());
    EXPECT_TRUE(projection->containsGraphicsItem(placeholder));
    EXPECT_FLOAT_EQ(projection->getScale(), 1.0f) << "the item's fit is ignored while updating";

    // A move takes the placeholder along.
    const QPointF before = placeholder->pos();
    projection->translate(QVector2D(5, -3), false);
    expectNear(placeholder->pos(), before + QPointF(5, -3), 1e-9, "moved");

    // The next addToScene takes it away and selects the projection again.
    projection->clearGraphicsData();
    projection->addToScene(&scene);
    EXPECT_FALSE(projection->isUpdating());
    EXPECT_TRUE(projection->isSelected());
    EXPECT_NE(projection->getGraphicsSelectionRect(), nullptr);
    // The scene is searched as a whole, so a proxy that the projection has forgotten but left
    // behind is found too.
    for (QGraphicsItem* i : scene.items())
        EXPECT_EQ(dynamic_cast<QGraphicsProxyWidget*>(i), nullptr);

    // A projection destroyed while showing the placeholder takes it away.
    projection->addTemporaryImageToScene(&scene, QPointF(0, 0), QRectF());
    // This gives up the test's handle, and the destructor has to remove the placeholder, or the
    // scene would go on showing an animation that no component owns.
    projection.reset();
    for (QGraphicsItem* i : scene.items())
        EXPECT_EQ(dynamic_cast<QGraphicsProxyWidget*>(i), nullptr);
}

TEST_F(ProjectionComponent, copiesShareTheCompositionAndKeepTheDrawing)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    // An isometric view with a drawing meets both conditions for hidden lines, so the flag can be
    // switched on here and its absence from the copy is a real difference.
    auto projection = shown({box}, ModelviewProjection::PT_ISOMETRIC);
    projection->setHiddenFronts(true);
    projection->setTransparencyEnabled(true);
    projection->setNeedUpdate(true);
    projection->setColor(Qt::blue);
    projection->setDrawHiddenLines(true);
    EXPECT_TRUE(projection->getDrawHiddenLines());

    // The copy shares the composition by pointer but owns its item, its dimension manager and its
    // centres. The lines are there at once, without a new createGraphicItem.
    auto copy = std::dynamic_pointer_cast<ModelviewProjection>(projection->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getComposition(), projection->getComposition());
    EXPECT_TRUE(copy->isGraphicsItemCreated());
    ASSERT_NE(copy->getProjectionItem(), nullptr);
    EXPECT_NE(copy->getProjectionItem(), projection->getProjectionItem());
    EXPECT_EQ(copy->getLines(), projection->getLines());
    EXPECT_EQ(copy->getCompositionPaths(), projection->getCompositionPaths());
    EXPECT_TRUE(copy->areFrontsHidden());
    EXPECT_TRUE(copy->isTransparencyEnabled());
    EXPECT_TRUE(copy->isNeedUpdate());
    // Hidden lines are not carried over and the copy belongs to no project; both have to be set
    // again where they are wanted.
    EXPECT_FALSE(copy->getDrawHiddenLines());
    EXPECT_EQ(copy->getColor(), QColor(Qt::blue));
    EXPECT_EQ(copy->getParentProject(), nullptr);
    ASSERT_NE(copy->getDimensionManager(), nullptr);
    EXPECT_NE(copy->getDimensionManager(), projection->getDimensionManager());
    // The manager refers back to its projection, so the copy needs one of its own; with a shared
    // one, work on the copy would reach the source.
    EXPECT_EQ(copy->getDimensionManager()->getModelviewProjection(), copy);
    EXPECT_EQ(copy->getCompositionCenters()->size(), 1);

    // This kind of copy keeps what can be stored, such as the view and the paths, and has neither
    // composition nor item nor centres. The paths are enough to find the compositions again when
    // it is bound to a project.
    auto stored = std::dynamic_pointer_cast<ModelviewProjection>(projection->cloneToSerialization());
    EXPECT_EQ(stored->getComposition(), nullptr);
    EXPECT_EQ(stored->getProjectionItem(), nullptr);
    EXPECT_EQ(stored->getProjectionType(), ModelviewProjection::PT_ISOMETRIC);
    EXPECT_EQ(stored->getCompositionPaths(), projection->getCompositionPaths());
    EXPECT_TRUE(stored->getCompositionCenters()->isEmpty());

    // The record is itself a projection used as a carrier of values. Applying it replaces the
    // view, the paths and the flags of the target, which was a front view without compositions
    // before.
    auto record = std::dynamic_pointer_cast<ModelviewProjection>(projection->getAttributes());
    EXPECT_EQ(record->getProjectionType(), ModelviewProjection::PT_ISOMETRIC);
    EXPECT_TRUE(record->areFrontsHidden());
    auto target = projectionOf(ModelviewProjection::PT_FRONT);
    target->setAttributes(record);
    EXPECT_EQ(target->getProjectionType(), ModelviewProjection::PT_ISOMETRIC);
    EXPECT_EQ(target->getCompositionPaths(), projection->getCompositionPaths());
    EXPECT_TRUE(target->isTransparencyEnabled());
}

// --- resizing with attached components ---

class ProjectionResize : public ProjectionComponent
{
protected:
    void SetUp() override
    {
        ProjectionComponent::SetUp();
        box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
        project->addComposition(box, false);
        projection = shown({box});
        projection->setPosition(100, 200);
        projection->addToScene(&scene);

        // The tip points at the middle of the upper face of the box and the text stands well away
        // from it, so both points show whether the arrow really follows a change of scale.
        arrow = std::make_shared<DescriptionArrowSheet>(projection, box->buildInternalPath(), QStringLiteral("1"),
                                                        QPointF(700, 150), projection->mapFrom3D(gp_Pnt(50, 25, 20)),
                                                        QFont(), DescriptionArrowSheet::DescriptionArrowStyle(0));
        arrow->addToScene(&scene);
        const gp_Trsf placement = box->getPlacement().getTransformation();
        // The two ends are given in model coordinates, at both ends of the top edge, so their
        // places on the sheet can be worked out again after a resize.
        auto first = std::make_shared<DimensionGraphicsItem>(gp_Pnt(0, 50, 20), box->buildInternalPath(), placement,
                                                             projection, QColor(Qt::black));
        auto second = std::make_shared<DimensionGraphicsItem>(gp_Pnt(100, 50, 20), box->buildInternalPath(), placement,
                                                              projection, QColor(Qt::black));
        // The third point fixes where the dimension line runs, here 20 model units above the edge.
        // It is a point on the sheet, so a resize has to move it explicitly.
        dimension = std::make_shared<DimensionSheet2>(first, second, projection->mapFrom3D(gp_Pnt(50, 70, 20)), QFont(),
                                                      QColor(), false, DimensionSheet2::DimensionType(1),
                                                      DimensionSheet2::DimensionKind(0));
        dimension->addToScene(&scene);
        // No sheet takes part in this fixture, so the links that adding a component to a sheet
        // would make are made by hand. Without them the resize would leave the arrow and the
        // dimension behind.
        projection->connectComponent(arrow);
        projection->connectComponent(dimension);
    }
    void TearDown() override
    {
        // The dimension's ends hold the projection that holds the dimension: a sheet breaks that cycle
        // when it goes, and here there is none.
        projection->clearConnectedComponents();
        ProjectionComponent::TearDown();
    }

    // Declared first and so destroyed last: the dimension, the arrow and the projection release
    // their items while the scene still exists.
    QGraphicsScene scene;
    CompositionPtr box;
    std::shared_ptr<ModelviewProjection> projection;
    std::shared_ptr<DescriptionArrowSheet> arrow;
    std::shared_ptr<DimensionSheet2> dimension;
};

TEST_F(ProjectionResize, bottomLeftHandleNarrowsTheDrawingAndAttachedComponentsFollow)
{
    const QRectF before = projection->getGlobalBoundingRect();
    const QVector2D position = projection->getPosition();
    const QPointF o1 = projection->getOrigin();
    const float s1 = projection->getScale();
    const QPointF arrowPoint = arrow->getArrowPoint();
    const QPointF textPoint = arrow->getTextPoint();
    const QPointF third = dimension->getThirdPoint();

    const QPointF handle = before.bottomLeft();
    // The handle moves 10 to the right and not vertically. The opposite side is the fixed one, so
    // the width shrinks by 10. One scale serves both directions, so the height shrinks as well,
    // from the top, because the bottom edge stays.
    projection->resizeBoundingRect(handle, handle + QPointF(10, 0), SheetComponent::RP_BOTTOM_LEFT, true);

    const QRectF after = projection->getGlobalBoundingRect();
    EXPECT_NEAR(after.width(), before.width() - 10, 1e-3);
    EXPECT_NEAR(after.right(), before.right(), 1e-3) << "the right edge stays";
    EXPECT_NEAR(after.bottom(), before.bottom(), 1e-3);
    // In the front view the origin of the box is its lower left corner, so the position moves
    // along with the dragged corner.
    EXPECT_FLOAT_EQ(projection->getPosition().x(), position.x() + 10);
    EXPECT_FLOAT_EQ(projection->getPosition().y(), position.y());
    EXPECT_EQ(projection->getUnserializedRect(), projection->getBoundingRect());

    const QPointF o2 = projection->getOrigin();
    const double r = projection->getScale() / s1;
    EXPECT_LT(r, 1.0);
    // A point keeps its place relative to the drawing: its distance from the old origin is scaled
    // by r and added to the new origin. With r = 0.9, a point 50 to the right of the old origin
    // ends 45 to the right of the new one.
    const auto follow = [&](QPointF p) { return (p - o1) * r + o2; };
    expectNear(arrow->getArrowPoint(), follow(arrowPoint), 1e-3, "arrow point");
    expectNear(arrow->getTextPoint(), follow(textPoint), 1e-3, "text point");
    expectNear(dimension->getThirdPoint(), follow(third), 1e-3, "dimension line");
    // The measured points sit on the drawing again.
    const QList<QPointF> ends = dimension->getDimensionItems()[0]->getGlobalCoords2d();
    ASSERT_EQ(ends.size(), 1);
    // This compares with a fresh mapping of the model point, independent of the follow formula
    // above.
    expectNear(ends[0], projection->mapFrom3D(gp_Pnt(0, 50, 20)), 1e-2, "first end");
}

TEST_F(ProjectionResize, dragBelowTheSmallestScaleIsUndone)
{
    const QRectF before = projection->getGlobalBoundingRect();
    const QVector2D position = projection->getPosition();
    const float scale = projection->getScale();
    const QPointF arrowPoint = arrow->getArrowPoint();
    const QPointF third = dimension->getThirdPoint();

    // The corner is dragged until half a unit would be left in each direction, which is below what
    // the projection accepts.
    projection->resizeBoundingRect(before.bottomRight(), before.topLeft() + QPointF(0.5, 0.5),
                                   SheetComponent::RP_BOTTOM_RIGHT, true);
    // Exact comparisons are used: the state before the drag is restored as a whole, the attached
    // components included, and not approached by scaling back.
    EXPECT_EQ(projection->getGlobalBoundingRect(), before);
    EXPECT_EQ(projection->getPosition(), position);
    EXPECT_FLOAT_EQ(projection->getScale(), scale);
    EXPECT_EQ(arrow->getArrowPoint(), arrowPoint);
    EXPECT_EQ(dimension->getThirdPoint(), third);

    // A drag that would turn the rectangle over changes nothing either.
    projection->resizeBoundingRect(before.bottomRight(), before.topLeft() - QPointF(20, 20),
                                   SheetComponent::RP_BOTTOM_RIGHT, true);
    // The corner would have passed the opposite one by 20, giving a negative width and height.
    EXPECT_EQ(projection->getGlobalBoundingRect(), before);
    EXPECT_EQ(arrow->getArrowPoint(), arrowPoint);
}

TEST_F(ProjectionResize, scalingMovesTheAttachedComponentsAboutTheOrigin)
{
    const QPointF o1 = projection->getOrigin();
    const float s1 = projection->getScale();
    const QPointF arrowPoint = arrow->getArrowPoint();
    projection->setScale(s1 * 2, false);
    EXPECT_FLOAT_EQ(projection->getScale(), s1 * 2) << "the wanted effective scale";
    const QPointF o2 = projection->getOrigin();
    // Distances from the origin double. The origin is read again after the scaling, so the check
    // holds wherever the scaling leaves it.
    expectNear(arrow->getArrowPoint(), (arrowPoint - o1) * 2.0 + o2, 1e-3, "arrow point");
    // The tip must not only follow the formula but still meet the middle of the upper face, as it
    // did when the arrow was made.
    expectNear(arrow->getArrowPoint(), projection->mapFrom3D(gp_Pnt(50, 25, 20)), 1e-2, "still on the box");

    // The clones of a projection are resized with it.
    auto clone = std::dynamic_pointer_cast<ModelviewProjection>(projection->clone());
    clone->addToScene(&scene);
    // Connecting makes the clone follow later resizes; cloning alone does not enter it in the
    // projection.
    projection->connectClone(clone);
    const QRectF cloneBefore = clone->getGlobalBoundingRect();
    const QRectF mine = projection->getGlobalBoundingRect();
    projection->resizeBoundingRect(mine.bottomRight(), mine.bottomRight() - QPointF(10, 0),
                                   SheetComponent::RP_BOTTOM_RIGHT, true);
    // The clone takes over the drag distance: its own width also shrinks by 10.
    EXPECT_NEAR(clone->getGlobalBoundingRect().width(), cloneBefore.width() - 10, 1e-3);
}

// --- centres, marker and main dimensions ---

TEST_F(ProjectionComponent, centresAreFoundByIdentityAfterTheDrawing)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    auto projection = projectionOf(ModelviewProjection::PT_FRONT);
    QList<CompositionPtr> chosen{box};
    projection->set(project.get(), chosen);
    CUID id = box->getCUID();
    {
        sheettest::LogRecords log;
        // Without a drawing there are no centres, and the answer is (0, 0) with a log entry. The
        // value alone does not tell a caller whether the centre was found.
        EXPECT_EQ(projection->getCompositionCenterByCUID(&id), QPointF(0, 0)) << "no centres before the drawing";
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Center not found")), 1);
    }
    projection->createGraphicItem();
    ASSERT_EQ(projection->getCompositionCenters()->size(), 1);
    // The stored centre is in the item's coordinates, with y turned over: the middle (50, 25) of
    // the box gives (50 * K, -25 * K).
    expectNear(projection->getCompositionCenters()->at(0).first, QPointF(50 * K, -25 * K), 1e-3, "centre");
    // The lookup by identity answers in sheet coordinates, so it is compared with the mapped
    // middle of the solid, (50, 25, 10).
    expectNear(projection->getCompositionCenterByCUID(&id), projection->mapFrom3D(gp_Pnt(50, 25, 10)), 1e-3,
               "scene centre");
    // A new identity differs from that of the box. The log is a new one as well, since the first
    // ended with its block, so the count starts from zero.
    CUID other;
    sheettest::LogRecords log;
    EXPECT_EQ(projection->getCompositionCenterByCUID(&other), QPointF(0, 0));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Center not found")), 1);
}

TEST_F(ProjectionComponent, markerOutlinesAKnownCompositionAndAnUnknownIdClearsIt)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    auto projection = shown({box});
    ModelviewProjectionGraphicsItem* item = projection->getProjectionItem();
    projection->markComposition(box->getZOKID());
    ASSERT_TRUE(item->isMarked());
    EXPECT_EQ(item->getMarkText(), box->getCompositionTranslateName());

    // An identity that cannot be found removes the present marker instead of leaving it on the
    // composition marked before.
    projection->markComposition(ZOKID(CUID(), 987654));
    EXPECT_FALSE(item->isMarked());

    // Marked again first, so that the change of edit mode has a marker to remove.
    projection->markComposition(box->getZOKID());
    projection->setEditMode(true);
    projection->setEditMode(false);
    EXPECT_FALSE(item->isMarked()) << "leaving edit mode removes the marker";
}

/// End points and line positions of the built main dimensions.
struct Built
{
    QList<int> types;
    QList<QPair<gp_Pnt, gp_Pnt>> ends;
    QList<QPointF> lines;
    // Two entries for each dimension, the path of its first end and then that of its second.
    QList<CompositionPath> paths;
};

Built built(ModelviewProjection& projection)
{
    Built result;
    // The results are copied out as plain values, so the dimensions themselves need not be kept.
    // Kind and colour are the same for each main dimension and are checked here once for all
    // callers.
    for (const auto& dimension : projection.buildMainDimensions()) {
        result.types << int(dimension->getDimensionType());
        EXPECT_EQ(dimension->getDimensionKind(), DimensionSheet2::DimensionKind(0));
        const auto* items = dimension->getDimensionItems();
        // Reading through value(0) gives a default point for an end without coordinates, so a
        // missing end shows up as a failed comparison and not as an invalid access.
        result.ends << qMakePair(items[0]->getCoords3d().value(0), items[1]->getCoords3d().value(0));
        result.lines << dimension->getThirdPoint();
        result.paths << items[0]->getPath() << items[1]->getPath();
        EXPECT_EQ(items[0]->getColor(), QColor(0, 0, 0, 255));
    }
    return result;
}

TEST_F(ProjectionComponent, frontViewOfABoxGetsItsWidthAndHeight)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    // A user view with the identity turn looks the same as the front view, so it has to be
    // dimensioned the same way although its type differs.
    for (const bool user : {false, true}) {
        SCOPED_TRACE(user ? "user view of the identity" : "front view");
        auto projection = shown({box});
        if (user)
            projection->setProjectionQuaternion(gp_Quaternion(0, 0, 0, 1));
        // Moved after the drawing was made: the lines of the dimensions have to follow the
        // position at the moment they are built.
        projection->setPosition(40, 60);
        const Built b = built(*projection);
        // Type 1 is the width and type 2 the height, in this order.
        ASSERT_EQ(b.types, (QList<int>{1, 2}));
        // The ends lie on the face turned to the viewer, z = 20, at its top edge; the height
        // starts at the same corner and goes down to y = 0.
        expectNear(b.ends[0].first, gp_Pnt(0, 50, 20), 1e-4, "width from");
        expectNear(b.ends[0].second, gp_Pnt(100, 50, 20), 1e-4, "width to");
        expectNear(b.ends[1].first, gp_Pnt(0, 50, 20), 1e-4, "height from");
        expectNear(b.ends[1].second, gp_Pnt(0, 0, 20), 1e-4, "height to");
        const QPointF topMiddle = projection->mapFrom3D(gp_Pnt(50, 50, 20));
        const QPointF leftMiddle = projection->mapFrom3D(gp_Pnt(0, 25, 20));
        // The distance of 20 is in sheet units and is not multiplied by K. Above means a smaller
        // y, left a smaller x.
        expectNear(b.lines[0], topMiddle + QPointF(0, -20), 1e-3, "width line 20 above the top edge");
        expectNear(b.lines[1], leftMiddle + QPointF(-20, 0), 1e-3, "height line 20 left of the left edge");
        for (const CompositionPath& path : b.paths)
            EXPECT_EQ(path, box->buildInternalPath());
    }
}

TEST_F(ProjectionComponent, axonometricViewsGetThreeDimensions)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    auto iso = shown({box}, ModelviewProjection::PT_ISOMETRIC);
    const Built b = built(*iso);
    // Axonometric views use three types of their own, one for each direction of the box.
    ASSERT_EQ(b.types, (QList<int>{4, 5, 6}));
    expectNear(b.ends[1].first, gp_Pnt(100, 0, 0), 1e-4, "second from");
    // The second dimension runs along y on the lower edge at x = 100, so its middle is (100, 25,
    // 0). The line is put 40 sheet units to the right of it.
    expectNear(b.lines[1], iso->mapFrom3D(gp_Pnt(100, 25, 0)) + QPointF(40, 0), 1e-3, "second line right");

    auto mirror = shown({box}, ModelviewProjection::PT_ISOMETRIC_MIRROR);
    const Built m = built(*mirror);
    ASSERT_EQ(m.types, (QList<int>{4, 5, 6}));
    // The mirrored view sees the box from the other side: the second dimension moves to the edge
    // at x = 0 and its line to the left, while the third, on the upright edge at (100, 50), goes
    // to the right.
    expectNear(m.lines[1], mirror->mapFrom3D(gp_Pnt(0, 25, 0)) + QPointF(-40, 0), 1e-3, "second line left");
    expectNear(m.lines[2], mirror->mapFrom3D(gp_Pnt(100, 50, 10)) + QPointF(40, 0), 1e-3, "third line right");

    // A user view looking like the isometric one is dimensioned like it; one with a zero component of
    // its turned z axis off the axes gets nothing.
    auto user = shown({box});
    // Only the turn is taken over, so the decision has to come from the quaternion and not from
    // the type, which is now the user view.
    user->setProjectionQuaternion(iso->getProjectionQuaternion());
    EXPECT_EQ(built(*user).types, (QList<int>{4, 5, 6}));
    gp_Quaternion tilted;
    // Turning by 0.5 about x sends the z axis to about (0, -0.48, 0.88). One component is zero but
    // the vector lies on no axis, so it counts neither as a straight view nor as an axonometric
    // one.
    tilted.SetVectorAndAngle(gp_Vec(1, 0, 0), 0.5);
    user->setProjectionQuaternion(tilted);
    EXPECT_TRUE(user->buildMainDimensions().isEmpty());
    // A user view is told by where it turns the z axis: the right view's turn sends it along -X, which
    // is dimensioned as the left view is.
    user->setProjectionQuaternion(
        ModelviewProjection::makeRotationQuaternion(ModelviewProjection::PT_RIGHT, gp_Vec(), gp_Vec()));
    const Built right = built(*user);
    // The projection is a temporary that lasts until the end of this statement. Built keeps plain
    // values, so they can be read afterwards.
    const Built left = built(*shown({box}, ModelviewProjection::PT_LEFT));
    ASSERT_EQ(right.types, (QList<int>{1, 2}));
    for (int i = 0; i < 2; ++i) {
        expectNear(right.ends[i].first, left.ends[i].first, 1e-4, "as the left view: from");
        expectNear(right.ends[i].second, left.ends[i].second, 1e-4, "as the left view: to");
    }
    expectNear(left.ends[1].first, gp_Pnt(100, 50, 0), 1e-4, "left view's height from");
}

TEST_F(ProjectionComponent, twoBoxesAreDimensionedOverTheirCommonBoxOnTheFirstPath)
{
    auto left = boxComposition(QStringLiteral("left"), 0, 0, 0, 100, 50, 20);
    // Higher in y and z than the first box, so the common box takes its limits from both: x from 0
    // to 200, y from 0 to 70, z from 0 to 25.
    auto right = boxComposition(QStringLiteral("right"), 150, 10, 5, 50, 60, 20);
    project->addComposition(left, false);
    project->addComposition(right, false);
    // The first composition is placed: the targets are stored in its own frame.
    left->translate(gp_Vec(0, 0, 0), false);
    auto projection = shown({left, right});
    const Built b = built(*projection);
    ASSERT_EQ(b.types, (QList<int>{1, 2}));
    // The point (0, 70, 25) lies on neither box; it is a corner of the common one. Its path still
    // names the first composition, which serves as the frame for both ends.
    expectNear(b.ends[0].first, gp_Pnt(0, 70, 25), 1e-3, "common width from");
    expectNear(b.ends[0].second, gp_Pnt(200, 70, 25), 1e-3, "common width to");
    expectNear(b.ends[1].second, gp_Pnt(0, 0, 25), 1e-3, "common height to");
    for (const CompositionPath& path : b.paths)
        EXPECT_EQ(path, left->buildInternalPath());
}

TEST_F(ProjectionComponent, nothingShownGivesAnEmptyDrawingAndNoDimensions)
{
    auto lost = boxComposition(QStringLiteral("lost"), 0, 0, 0, 10, 10, 10);
    // A composition without models exists in the project and has a path, but its bounding box is
    // void. This differs from an empty choice and from a path that is lost.
    auto hollow = projecttest::composition(QStringLiteral("no models"));
    project->addComposition(lost, false);
    project->addComposition(hollow, false);

    QList<CompositionPtr> none;
    auto empty = projectionOf(ModelviewProjection::PT_FRONT);
    empty->set(project.get(), none);
    empty->createGraphicItem();
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_TRUE(empty->buildMainDimensions().isEmpty());

    // The axonometric view takes the void box through the other way of building dimensions than
    // the front view above.
    auto voidBox = shown({hollow}, ModelviewProjection::PT_ISOMETRIC);
    EXPECT_TRUE(voidBox->isEmpty());
    EXPECT_TRUE(voidBox->buildMainDimensions().isEmpty());
    voidBox->markComposition(hollow->getZOKID());
    EXPECT_FALSE(voidBox->getProjectionItem()->isMarked()) << "a void box leaves the marker as it was";

    auto deleted = shown({lost});
    ZOKID id = lost->getZOKID();
    project->removeComposition(&id);
    // The binding is renewed after the removal, which drops the path that no longer leads
    // anywhere.
    deleted->set(project.get());
    // The drawing of the removed box still exists; without clearing it the next call would do
    // nothing and the old lines would stay.
    deleted->clearGraphicsData();
    deleted->createGraphicItem();
    EXPECT_TRUE(deleted->getCompositionPaths().isEmpty());
    EXPECT_TRUE(deleted->isEmpty());
    EXPECT_TRUE(deleted->buildMainDimensions().isEmpty());

    // The empty frame shown while the real drawing is not ready: no lines, no centres.
    auto waiting = projectionOf(ModelviewProjection::PT_FRONT);
    auto kept = boxComposition(QStringLiteral("kept"), 0, 0, 0, 10, 10, 10);
    project->addComposition(kept, false);
    QList<CompositionPtr> one{kept};
    waiting->set(project.get(), one);
    // The empty frame counts as a created drawing. The next createGraphicItem therefore does
    // nothing, and only clearing leads to the real drawing with its lines and its centre.
    waiting->createEmptyGraphicItem();
    ASSERT_NE(waiting->getProjectionItem(), nullptr);
    EXPECT_TRUE(waiting->isGraphicsItemCreated());
    EXPECT_TRUE(waiting->isEmpty());
    EXPECT_TRUE(waiting->getCompositionCenters()->isEmpty());
    waiting->createGraphicItem();
    EXPECT_TRUE(waiting->isEmpty()) << "created already";
    waiting->clearGraphicsData();
    waiting->createGraphicItem();
    EXPECT_FALSE(waiting->isEmpty());
    EXPECT_EQ(waiting->getCompositionCenters()->size(), 1);

    auto orphan = projectionOf(ModelviewProjection::PT_FRONT);
    // The paths are there but no project to resolve them with; the questions below must give empty
    // answers instead of reaching for one.
    orphan->addNewCompositionPaths({lost->buildInternalPath()});
    EXPECT_TRUE(orphan->buildMainDimensions().isEmpty()) << "no project";
    EXPECT_TRUE(orphan->isEmpty());
    EXPECT_TRUE(orphan->getLines().isEmpty());
}

// --- stored bodies ---

/// A body as a writer of the given version laid it out (no block head at 100 and below).
QByteArray storedBody(int version, const QRectF& rect, const QList<CompositionPath>& paths, bool transparency)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        // From this stream version on a float is written in the stream's precision, which is
        // double by default. Each float below therefore takes eight bytes, which the offsets in
        // the test of damaged bodies rely on.
        out.setVersion(QDataStream::Qt_4_6);
        out << float(10) << float(20) << float(0) << float(0.5) << float(1) << float(1) << false;
        // The fields came in step by step: the colour from version 13, one more flag from 15, the
        // transparency at the end from 16. A body of version 12 so goes straight from the first
        // flag to the view type.
        if (version > 12)
            out << QColor(Qt::black);
        if (version > 14)
            out << false;
        out << qint32(ModelviewProjection::PT_TOP);
        // Four halves make a unit quaternion, as 4 * 0.25 = 1, and a half is exact in float, so
        // the value can be compared without loss after reading.
        out << float(0.5) << float(0.5) << float(0.5) << float(0.5);
        out << true << rect;
        // Version 6 lists bare identities, later versions whole paths, and earlier ones nothing at
        // all, not even a count.
        if (version == 6) {
            out << qint32(paths.size());
            for (const CompositionPath& path : paths)
                out << path.zokid;
        } else if (version > 6) {
            out << qint32(paths.size());
            // Taken by value, so serialising works on a copy and not on the caller's list.
            for (CompositionPath path : paths) {
                if (version > 100) {
                    path.serialize(out);
                    continue;
                }
                // Identities of these versions carry an inner version (0: nothing after the fields).
                const CUID& cuid = path.zokid.getCUID();
                out << path.zokid.getNumId();
                // From version 23 on an inner version precedes the fields of the identity;
                // versions from 101 on write the path through its own serialize above.
                if (version >= 23)
                    out << qint32(0);
                out << cuid.getLibraryKey() << cuid.getLibraryVersion() << cuid.getCompositionKey() << cuid.getSaltKey()
                    << cuid.getCreationTime();
                out << qint32(path.internalIds.size());
                for (const int id : path.internalIds)
                    out << qint32(id);
            }
        }
        if (version > 15)
            out << transparency;
    }
    // Up to version 100 the fields stand alone. Later bodies are wrapped in a block with a head,
    // which moves each field by the size of that head.
    if (version <= 100)
        return payload;
    return projecttest::opaqueBlock(version, payload);
}

TEST_F(ProjectionComponent, storedBodiesOfEveryVersionRead)
{
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 17);
    path.internalIds = {2, 5};
    const QRectF rect(1, 2, 30, 40);
    // What a reader must find for each layout. Versions 4 and 6 give no paths, although version 6
    // does hold a list of identities that has to be read past. The transparency appears from 16,
    // and from 105 on the rectangle comes back multiplied by K.
    const struct
    {
        int version;
        int paths;
        bool transparency;
        double rectFactor;
    } cases[] = {
        {4, 0, false, 1.0}, {6, 0, false, 1.0},  {7, 1, false, 1.0}, {15, 1, false, 1.0},
        {16, 1, true, 1.0}, {104, 1, true, 1.0}, {105, 1, true, K},  {110, 1, true, K},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ModelviewProjection back;
        qint64 position = 0;
        // Transparency is always asked for, but bodies below version 16 do not contain it. The
        // false expected for them is the default of the component.
        const QByteArray bytes = storedBody(c.version, rect, {path}, true);
        ASSERT_NO_THROW(sheettest::readInto(back, bytes, c.version, &position));
        // Bytes left over, or read beyond the body, would put the reader at the wrong place for
        // whatever follows in a stream.
        EXPECT_EQ(position, bytes.size()) << "everything was read";
        EXPECT_EQ(back.getProjectionType(), ModelviewProjection::PT_TOP);
        EXPECT_TRUE(back.areFrontsHidden());
        EXPECT_EQ(back.getCompositionPaths().size(), c.paths);
        if (c.paths) {
            EXPECT_EQ(back.getCompositionPaths().at(0), path);
        }
        EXPECT_EQ(back.isTransparencyEnabled(), c.transparency);
        const QRectF stored = back.getUnserializedRect();
        EXPECT_NEAR(stored.x(), rect.x() * c.rectFactor, 1e-4);
        EXPECT_NEAR(stored.width(), rect.width() * c.rectFactor, 1e-4);
        EXPECT_NEAR(stored.height(), rect.height() * c.rectFactor, 1e-4);
        EXPECT_DOUBLE_EQ(back.getProjectionQuaternion().W(), 0.5);
    }
}

TEST_F(ProjectionComponent, currentBodyRoundTrips)
{
    auto box = boxComposition(QStringLiteral("box"), 0, 0, 0, 100, 50, 20);
    project->addComposition(box, false);
    auto projection = shown({box}, ModelviewProjection::PT_DIMETRIC_MIRROR);
    QGraphicsScene scene;
    // Adding to a scene makes the projection remember its rectangle, which is then written and
    // compared below.
    projection->addToScene(&scene);
    projection->setHiddenFronts(true);
    projection->setTransparencyEnabled(true);
    projection->setPosition(12, 34);

    const QByteArray bytes = sheettest::written(*projection);
    auto back = std::make_shared<ModelviewProjection>();
    back->init();
    sheettest::readInto(*back, bytes);
    EXPECT_EQ(back->getProjectionType(), ModelviewProjection::PT_DIMETRIC_MIRROR);
    const gp_Quaternion q = projection->getProjectionQuaternion();
    // The turn is written as float, so the value to expect is the one narrowed to float and
    // widened again, not the original double.
    EXPECT_DOUBLE_EQ(back->getProjectionQuaternion().X(), double(float(q.X())));
    EXPECT_DOUBLE_EQ(back->getProjectionQuaternion().W(), double(float(q.W())));
    EXPECT_EQ(back->getCompositionPaths(), projection->getCompositionPaths());
    EXPECT_TRUE(back->areFrontsHidden());
    EXPECT_TRUE(back->isTransparencyEnabled());
    EXPECT_NEAR(back->getUnserializedRect().width(), projection->getUnserializedRect().width(), 1e-3);
    EXPECT_NEAR(back->getPosition().x(), 12, 1e-4);

    // Bound again to the project it draws the same.
    back->set(project.get());
    back->createGraphicItem();
    EXPECT_EQ(back->getLines(), projection->getLines());
}

TEST_F(ProjectionComponent, damagedBodiesAreReadErrors)
{
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 17);
    const QByteArray good = storedBody(110, QRectF(0, 0, 10, 10), {path}, false);
    // The view type follows the block head of 16 bytes, six floats of 8, a flag, a colour of 11
    // and another flag: 16 + 48 + 1 + 11 + 1 = 77. The quaternion is then at 81, the rectangle
    // after four doubles and a flag at 114, and the path count after four more doubles at 146.
    const int typeAt = 16 + 6 * 8 + 1 + 11 + 1;
    const int quaternionAt = typeAt + 4;
    const int rectAt = quaternionAt + 4 * 8 + 1;
    const int countAt = rectAt + 4 * 8;
    // Bytes are replaced by as many others, so the length of the body and the places of the later
    // fields stay the same and each case has one damaged field.
    const auto patched = [&](int at, const QByteArray& with) {
        QByteArray bytes = good;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    const auto doubleBytes = [](double value) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << value;
        return bytes;
    };
    // Each row breaks one rule. The views tried are 11 and -1. An offset of 24 into the quaternion
    // is its fourth component, one of 16 into the rectangle its width. Four zeros are finite
    // numbers but describe no rotation. A count of 0x7fffffff cannot fit into the bytes that are
    // left, and 0xfffffffe is -2.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"unknown view", patched(typeAt, QByteArray::fromHex("0000000b"))},
        {"negative view", patched(typeAt, QByteArray::fromHex("ffffffff"))},
        {"not-a-number turn", patched(quaternionAt, doubleBytes(std::nan("")))},
        {"infinite turn", patched(quaternionAt + 24, doubleBytes(HUGE_VAL))},
        {"no turn at all", patched(quaternionAt, doubleBytes(0) + doubleBytes(0) + doubleBytes(0) + doubleBytes(0))},
        {"infinite rectangle", patched(rectAt + 16, doubleBytes(HUGE_VAL))},
        {"paths past the end", patched(countAt, QByteArray::fromHex("7fffffff"))},
        {"negative path count", patched(countAt, QByteArray::fromHex("fffffffe"))},
    };
    // The undamaged body must read first. If an offset were wrong, a case could throw for another
    // reason than the one it names.
    ModelviewProjection intact;
    ASSERT_NO_THROW(sheettest::readInto(intact, good));
    ASSERT_EQ(intact.getCompositionPaths().size(), 1) << "the offsets above are right";
    for (const auto& c : cases) {
        // A new object for each case, so nothing read before the error carries over to the next.
        ModelviewProjection back;
        EXPECT_THROW(sheettest::readInto(back, c.bytes), BaseException) << c.what;
    }
}

using sheetdamage::maxResidentKiB;

TEST_F(ProjectionComponent, everyPrefixAndMutationOfEveryVersionIsAProjectionOrAReadError)
{
    CompositionPath path;
    path.zokid = ZOKID(CUID(), 3);
    path.internalIds = {1, 4};
    std::mt19937 random(34);
    // Read before the loop, so that only the growth during this test is counted.
    const long before = maxResidentKiB();
    int read = 0;
    int refused = 0;
    // Only BaseException counts as a refusal. Any other exception leaves the lambda and fails the
    // test, and a null result counts as not read.
    const auto survives = [](const QByteArray& bytes, int version) {
        try {
            return sheetbodies::read(sheetbodies::MODELVIEW_PROJECTION, bytes, version) != nullptr;
        } catch (const BaseException&) {
            return false;
        }
    };
    // The versions lie on both sides of the changes in layout: 6 and 7 for the paths, 12 and 13
    // for the colour, 14 to 16 for the flags, 100 and 101 for the block head, 104 and 105 for the
    // rectangle.
    for (const int version : {2, 4, 6, 7, 12, 13, 14, 15, 16, 17, 27, 100, 101, 104, 105, 106, 107, 110}) {
        SCOPED_TRACE(version);
        const QByteArray body = storedBody(version, QRectF(1, 2, 3, 4), {path, path}, true);
        // The whole body must read, otherwise the refusals of the cut bodies below would prove
        // nothing.
        ASSERT_TRUE(survives(body, version));
        // Each proper beginning is tried, from no bytes up to all but the last one. None may pass
        // for a shorter but complete projection.
        for (int n = 0; n < body.size(); ++n)
            EXPECT_FALSE(survives(body.left(n), version)) << "a cut body reads: " << n;
        for (int round = 0; round < 60; ++round) {
            QByteArray mutated = body;
            sheetdamage::mutate(mutated, random);
            // The choice between the two counters yields a variable, and that one is incremented.
            // Either outcome is allowed, as a change may hit a field where the new value is still
            // valid.
            ++(survives(mutated, version) ? read : refused);
        }
    }
    // 18 versions with 60 rounds each give 1080 damaged bodies. Both counters must move, which
    // shows that the damage is neither always harmless nor always fatal.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    // A damaged count must not lead to a huge allocation before the missing bytes are noticed. The
    // allowance starts from 256 * 1024 KiB, that is 256 MiB, for the whole run.
    EXPECT_LT(maxResidentKiB() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

} // namespace
