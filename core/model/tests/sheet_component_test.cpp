// The sheet component base: ids, names, the common data block, selection with its handles, the edit
// frame, clone families and connected components.

#include "core/model/projects/sheetElements/sheetGraphicsItems/graphicseditingrect.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

using namespace sheettest;

namespace {

// Checks the shared behaviour of sheet components, mostly through RectComponent, and through a
// bare SheetComponent where the base itself must refuse a call. Ids come from static state common
// to all components, so the id tests either reset that state or compare only components alive
// together. Selection and the edit frame are judged by the items left in a real QGraphicsScene and
// by rendered pixels, stored bodies by writing, altering and rereading bytes. Clone families are
// first checked by hand on three components, then against a simple model under random operations.
class SheetComponents : public Calibrated
{
};

TEST_F(SheetComponents, idsAreReusedOldestFirstThenFresh)
{
    // A fresh process: no component alive, nothing handed out yet.
    SheetComponent::availableIds.clear();
    // The counter and the list of returned ids must be reset together: an id left in the list by
    // an earlier test would be handed out before the counter is asked. Resetting is valid only
    // while no component is alive, because a living one would then share its id with a new one.
    SheetComponent::nexId = 0;
    std::vector<std::unique_ptr<RectComponent>> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(std::make_unique<RectComponent>());
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(made[i]->getSheetComponentId(), i);
    // Ids go back in the order 3, 1. Taking the smallest or the latest returned id first would
    // give 1 to the next component, so expecting 3 proves first in, first out.
    made[3].reset();
    made[1].reset();
    auto a = std::make_unique<RectComponent>();
    auto b = std::make_unique<RectComponent>();
    // By now both returned ids are used up, so this one comes from the counter, which stands at 5
    // after 0 to 4.
    auto c = std::make_unique<RectComponent>();
    EXPECT_EQ(a->getSheetComponentId(), 3u);
    EXPECT_EQ(b->getSheetComponentId(), 1u);
    EXPECT_EQ(c->getSheetComponentId(), 5u) << "an id never used";
}

TEST_F(SheetComponents, idsStayUniqueWhileWorkerThreadsMakeAndDropComponents)
{
    // A model-view projection builds its components on a worker while the sheet makes and drops its own.
    constexpr int threads = 4;
    // Each worker makes 3000 components and keeps 20, so it drops 2980 on the way. Ids are
    // therefore taken and returned at the same time from four threads.
    constexpr int rounds = 3000;
    constexpr std::size_t kept = 20;
    // The outer vector gets its full size before the threads start and is not resized later. Each
    // worker touches just its own element, which leaves the id bookkeeping as the state they
    // contend for.
    std::vector<std::vector<std::unique_ptr<RectComponent>>> alive(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&alive, t] {
            auto& mine = alive[t];
            for (int i = 0; i < rounds; ++i) {
                // The erased position walks through 0 to 19, so components of different ages are
                // dropped and their ids come back out of order. The list holds exactly 20 entries
                // here, so the index is in range.
                if (mine.size() == kept)
                    mine.erase(mine.begin() + i % kept);
                mine.push_back(std::make_unique<RectComponent>());
            }
        });
    // Joining must come before the lists are read below, and a std::thread destroyed while still
    // joinable ends the process.
    for (auto& worker : workers)
        worker.join();
    // Only the 80 survivors are compared, since an id of a destroyed component may rightly be used
    // again. insert() reports false in its second value for an id already present.
    std::set<unsigned> ids;
    for (const auto& mine : alive)
        for (const auto& component : mine)
            EXPECT_TRUE(ids.insert(component->getSheetComponentId()).second)
                << "id " << component->getSheetComponentId() << " handed to two living components";
}

TEST_F(SheetComponents, aCopyHasANewIdAndOnlyTheCopiedAttributes)
{
    RectComponent source;
    // Each flag the copy must not inherit is switched on here; left off, the false results below
    // would prove nothing.
    source.block();
    source.setGrouped(true);
    source.setCloned(true);
    source.setColor(QColor(1, 2, 3));
    source.setBlockEdit(true);
    source.setResizeMode(true);
    source.setEditMode(true);
    source.setDepth(2.5f);
    // clone() returns a base pointer. The cast gives null if the copy is of another type, and the
    // ASSERT then stops before it is dereferenced.
    const auto copy = std::dynamic_pointer_cast<RectComponent>(source.clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->getSheetComponentId(), source.getSheetComponentId());
    EXPECT_FALSE(copy->isBlocked());
    EXPECT_FALSE(copy->isCloned());
    EXPECT_FALSE(copy->isEditMode());
    EXPECT_FALSE(copy->isBlockEdit());
    EXPECT_FALSE(copy->isResizeModeOn());
    // Grouping, colour and depth do travel with the copy, unlike the editing state and the clone
    // flag above.
    EXPECT_TRUE(copy->isGrouped());
    EXPECT_EQ(copy->getColor(), QColor(1, 2, 3));
    EXPECT_EQ(copy->getDepth(), 2.5f);
}

TEST_F(SheetComponents, theBaseCannotBeClonedAndPrintsUnknownPastGroups)
{
    SheetComponent bare;
    EXPECT_EQ(bare.getType(), SheetComponent::SCT_UNDEFINED_TYPE);
    // A try block is used instead of EXPECT_THROW so that the code and message can be read. FAIL()
    // catches the case where the call returns normally.
    try {
        bare.clone();
        FAIL() << "clone of the base";
    } catch (const BaseException& e) {
        EXPECT_EQ(unsigned(e.getCode()), 0x80000000u | 0x4000000u | 0u);
        EXPECT_EQ(e.getMessage(), QStringLiteral("Method not implemented for this type"));
    }
    try {
        bare.cloneToSerialization();
        FAIL() << "cloneToSerialization of the base";
    } catch (const BaseException& e) {
        // The subcode tells the two unimplemented methods apart: 0 for clone, 1 for
        // cloneToSerialization.
        EXPECT_EQ(e.getSubcode(), 1);
    }
    EXPECT_EQ(SheetComponent::typeName(SheetComponent::SCT_PAPER_SHEET_TYPE), "SCT_PAPER_SHEET_TYPE");
    EXPECT_EQ(SheetComponent::typeName(SheetComponent::SCT_GROUP_SHEET_TYPE), "SCT_GROUP_SHEET_TYPE");
    EXPECT_EQ(SheetComponent::typeName(SheetComponent::SCT_UNDEFINED_TYPE), "UNKNOWN");
    EXPECT_EQ(SheetComponent::typeName(SheetComponent::SCT_DIMENSION_SHEET2_TYPE), "UNKNOWN");

    // The type can be changed on a living object, and the name follows it. This type has a name
    // prefix here although typeName gives UNKNOWN for it, so the two lookups must be maintained
    // separately.
    bare.setType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE);
    EXPECT_TRUE(bare.buildName().startsWith(QStringLiteral("Dimension_")));
    EXPECT_FALSE(bare.isMainComponent());
    bare.setType(SheetComponent::SCT_TABLE_SHEET_TYPE);
    EXPECT_TRUE(bare.isMainComponent());
    // The id completes the name: a table with id 7 is called Table_7.
    EXPECT_EQ(bare.buildName(), QStringLiteral("Table_") + QString::number(bare.getSheetComponentId()));
}

TEST_F(SheetComponents, commonDataStoresMillimetresAndOldBodiesConvertTheScale)
{
    RectComponent source;
    source.setPosition(37.792895f, 0.0f);
    source.setColor(QColor(10, 20, 30, 40));
    source.setCloned(true);
    const QByteArray body = written(source);
    // The first 16 bytes are the header, two 32-bit integers and a 64-bit payload size, so the
    // payload starts with the position.
    QDataStream peek(body.mid(16));
    // With this stream version QDataStream stores float and double alike in 64 bits by default,
    // which is why the coordinates can be read as doubles. Another version could change the width
    // and shift every later field.
    peek.setVersion(QDataStream::Qt_4_6);
    // y starts at -1 so that the expected 0 can only come from the stream.
    double x = 0, y = -1;
    peek >> x >> y;
    EXPECT_NEAR(x, 10.0, 1e-6);
    EXPECT_EQ(y, 0.0);

    RectComponent back;
    readInto(back, body);
    // The position goes to millimetres and back, 37.792895 to 10 to 37.792895, so it is compared
    // with a tolerance.
    EXPECT_NEAR(back.getPosition().x(), 37.792895, 1e-5);
    EXPECT_EQ(back.getScale(), 1.0f);
    EXPECT_EQ(back.getColor(), QColor(10, 20, 30, 40));
    EXPECT_TRUE(back.isCloned());

    // The same payload is read under different version numbers. At 104 and below the stored scale
    // 1 becomes CALIBRATED, and from 105 it stays 1. Version 12 skips the colour, and 12 to 14
    // skip the clone flag: version 14, for instance, converts the scale, takes the colour and
    // leaves the flag off.
    const struct
    {
        int version;
        float scale;
        bool colourRead;
        bool clonedRead;
    } versions[] = {
        {104, CALIBRATED, true, true}, {105, 1.0f, true, true},       {106, 1.0f, true, true},
        {14, CALIBRATED, true, false}, {13, CALIBRATED, true, false}, {12, CALIBRATED, false, false},
    };
    for (const auto& c : versions) {
        SCOPED_TRACE(c.version);
        // A new component for each version makes a skipped field show its default, not a value
        // from the previous round.
        RectComponent old;
        readInto(old, withVersion(body, c.version));
        EXPECT_FLOAT_EQ(old.getScale(), c.scale);
        EXPECT_EQ(old.getColor(), c.colourRead ? QColor(10, 20, 30, 40) : QColor(0, 0, 0));
        EXPECT_EQ(old.isCloned(), c.clonedRead);
    }
}

TEST_F(SheetComponents, notANumberReadsAsTheDefaults)
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_4_6);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The payload is built in its own array first because the header in front of it needs its
        // size.
        QByteArray payload;
        QDataStream p(&payload, QIODevice::WriteOnly);
        p.setVersion(QDataStream::Qt_4_6);
        // The six NaN values fill the numbers checked below: two coordinates, angle, scale, depth
        // and line width.
        p << nan << nan << nan << nan << nan << nan << false << QColor(Qt::red) << false;
        out << qint32(110) << qint32(107) << qint64(payload.size());
        // writeRawData adds no length of its own, whereas streaming the QByteArray with << would
        // put four extra bytes before the payload.
        out.writeRawData(payload.constData(), payload.size());
    }
    RectComponent back;
    readInto(back, body);
    // NaN compares unequal even to itself, so these checks fail if one slips through. The
    // replacements differ by field: 0 for position, angle and depth, 0.1 for scale, 1 for line
    // width.
    EXPECT_EQ(back.getPosition(), QVector2D(0, 0));
    EXPECT_EQ(back.getAngle(), 0.0f);
    EXPECT_FLOAT_EQ(back.getScale(), 0.1f);
    EXPECT_EQ(back.getDepth(), 0.0f);
    EXPECT_EQ(back.getLineWidth(), 1.0f);
}

/// Bounding boxes of the groups of handle-outline pixels (pure black) of a rendered view.
QList<QRect> blackBoxes(const QImage& image)
{
    // One bit per pixel marks what already belongs to a group. It is cleared at once because a new
    // QImage holds uninitialised memory.
    QImage seen(image.size(), QImage::Format_Mono);
    seen.fill(0);
    QList<QRect> boxes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (seen.pixelIndex(x, y) || image.pixel(x, y) != qRgb(0, 0, 0))
                continue;
            QRect box(x, y, 1, 1);
            QList<QPoint> stack{QPoint(x, y)};
            // Pixels are marked when pushed, not when popped, so none enters the stack twice
            // through two neighbours.
            seen.setPixel(x, y, 1);
            while (!stack.isEmpty()) {
                const QPoint p = stack.takeLast();
                box = box.united(QRect(p, QSize(1, 1)));
                // Only the four direct neighbours count, so shapes that touch just at a corner
                // stay separate boxes.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds test must come first, since the pixel reads after it are valid
                    // only inside the image.
                    if (image.rect().contains(q) && !seen.pixelIndex(q.x(), q.y()) && image.pixel(q) == qRgb(0, 0, 0)) {
                        seen.setPixel(q.x(), q.y(), 1);
                        stack.append(q);
                    }
                }
            }
            boxes.append(box);
        }
    return boxes;
}

TEST_F(SheetComponents, selectingTwiceGivesOneRectangleAndFourHandlesOfTenPixelsAtEveryZoom)
{
    for (const double zoom : {0.5, 1.0, 4.0}) {
        SCOPED_TRACE(zoom);
        QGraphicsScene scene;
        QGraphicsView view(&scene);
        view.resize(900, 900);
        // Without a frame or scroll bars the viewport keeps the full 900 pixels the geometry below
        // relies on.
        view.setFrameStyle(0);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // 60 x 60 scene units once scaled: 240 pixels at the largest zoom, inside the viewport.
        auto component = std::make_shared<RectComponent>(QRectF(0, 0, 20, 20));
        component->setPosition(10, 20);
        component->addToScene(&scene);
        component->setScale(3.0f, false);
        view.setTransform(QTransform::fromScale(zoom, zoom));
        // The scene rectangle is as large as the viewport at each zoom, 1800 units at 0.5 and 225
        // at 4, so the view has nothing to scroll. It begins left of and above the component to
        // leave room for handles that reach past the corner.
        view.setSceneRect(QRectF(-20, -10, 900 / zoom, 900 / zoom));

        component->select();
        component->select();
        int rectangles = 0;
        int handles = 0;
        // Whatever is neither a handle nor the component's own item is counted as a selection
        // rectangle, so a second one left by the repeated select() would show.
        for (QGraphicsItem* item : scene.items()) {
            if (dynamic_cast<GraphicsEditingRect*>(item))
                ++handles;
            else if (item != component->getGraphicsItem())
                ++rectangles;
        }
        EXPECT_EQ(rectangles, 1);
        EXPECT_EQ(handles, 4);
        EXPECT_EQ(component->getGraphicsEditingRects()->size(), 4);

        // The view is rendered, not the scene, because the handle size has to hold under the
        // view's zoom. Image and viewport are equally large, so their pixel coordinates agree.
        QImage image(view.viewport()->size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            view.render(&painter, QRectF(image.rect()), view.viewport()->rect());
        }
        const QList<QRect> boxes = blackBoxes(image);
        ASSERT_EQ(boxes.size(), 4);
        for (const QRect& box : boxes) {
            // A one-pixel outline around ten pixels can cover 10 or 11, depending on rounding.
            EXPECT_GE(box.width(), 10);
            EXPECT_LE(box.width(), 11);
            EXPECT_EQ(box.width(), box.height());
        }
        // Each handle sits on its corner of the drawn component.
        const QRectF drawn = component->getGlobalBoundingRect();
        EXPECT_NEAR(drawn.width(), 60.0, 1e-9);
        const QPoint topLeft = view.mapFromScene(drawn.topLeft());
        bool found = false;
        for (const QRect& box : boxes)
            found = found || (qAbs(box.center().x() - topLeft.x()) <= 1 && qAbs(box.center().y() - topLeft.y()) <= 1);
        EXPECT_TRUE(found);

        // The scene goes from six items, the component, one rectangle and four handles, back to
        // the component alone.
        component->unselect();
        EXPECT_EQ(scene.items().size(), 1);
        EXPECT_TRUE(component->getGraphicsEditingRects()->isEmpty());
    }
}

TEST_F(SheetComponents, editModeMakesOneFrameAndSelectionWithoutSceneOnlyMarks)
{
    QGraphicsScene scene;
    auto component = std::make_shared<RectComponent>();
    component->addToScene(&scene);
    component->setEditMode(true);
    component->setEditMode(true);
    // The component and one frame: switching the mode on again adds nothing, and switching it off
    // twice below is harmless too.
    EXPECT_EQ(scene.items().size(), 2);
    ASSERT_NE(component->getEditFrame(), nullptr);
    EXPECT_EQ(component->getEditFrame()->zValue(), 10000.0);
    component->setEditMode(false);
    component->setEditMode(false);
    EXPECT_EQ(scene.items().size(), 1);

    // A component without a scene has nowhere to put a rectangle, so selecting it sets the flag
    // alone, and unselecting must cope with the missing rectangle.
    RectComponent detached;
    detached.select();
    EXPECT_TRUE(detached.isSelected());
    EXPECT_EQ(detached.getGraphicsSelectionRect(), nullptr);
    detached.unselect();
    EXPECT_FALSE(detached.isSelected());
}

TEST_F(SheetComponents, cloneFamiliesJoinAndPart)
{
    auto a = std::make_shared<RectComponent>();
    auto b = std::make_shared<RectComponent>();
    auto c = std::make_shared<RectComponent>();
    using Set = QSet<SheetComponentPtr>;
    // Linking a component to itself is ignored, and a member's own set leaves it out.
    a->connectClone(a);
    EXPECT_TRUE(a->getConnectedClones().isEmpty());
    a->connectClone(b);
    // Linking is transitive: a was joined to b only, yet c now belongs to a as well.
    b->connectClone(c);
    EXPECT_EQ(a->getConnectedClones(), (Set{b, c}));
    EXPECT_EQ(b->getConnectedClones(), (Set{a, c}));
    EXPECT_EQ(c->getConnectedClones(), (Set{a, b}));

    // Only b leaves. a and c stay together although b was what linked them.
    a->disconnectClone(b);
    EXPECT_EQ(a->getConnectedClones(), (Set{c}));
    EXPECT_EQ(c->getConnectedClones(), (Set{a}));
    EXPECT_TRUE(b->getConnectedClones().isEmpty());

    a->connectClone(b);
    c->setCloned(true);
    // One call on any member dissolves the whole family, so a and b lose each other too.
    c->disconnectAllClones();
    for (const auto& member : {a, b, c})
        EXPECT_TRUE(member->getConnectedClones().isEmpty());

    a->connectClone(b);
    b->setCloned(false);
    EXPECT_TRUE(a->getConnectedClones().isEmpty()) << "clearing the flag leaves the family";
}

TEST_F(SheetComponents, cloneFamiliesAreThoseOfLinksHeldByEachMember)
{
    // Each member holding the set of the others, changed pair by pair, against the shared families.
    QRandomGenerator random(1234u);
    std::vector<std::shared_ptr<RectComponent>> made;
    for (int i = 0; i < 12; ++i)
        made.push_back(std::make_shared<RectComponent>());
    // links[i] holds the indices of the other members of i's family, without i itself, and
    // familyOf adds i back. It returns a copy, so the loops below can change links while walking a
    // family.
    std::vector<QSet<int>> links(made.size());
    auto familyOf = [&](int i) {
        QSet<int> family = links[size_t(i)];
        family.insert(i);
        return family;
    };
    for (int step = 0; step < 3000; ++step) {
        const int i = random.bounded(int(made.size()));
        const int j = random.bounded(int(made.size()));
        // Half of the steps link, a quarter part one member and a quarter dissolve, so families
        // keep growing and breaking up.
        switch (random.bounded(4)) {
        case 0:
        case 1:
            made[size_t(i)]->connectClone(made[size_t(j)]);
            if (i != j) {
                // Both families are taken before either changes. Joining {0, 1} with {2} adds the
                // pairs 0-2 and 1-2 in both directions; the a != b test matters when i and j are
                // already related.
                const QSet<int> mine = familyOf(i), theirs = familyOf(j);
                for (int a : mine)
                    for (int b : theirs)
                        if (a != b) {
                            links[size_t(a)].insert(b);
                            links[size_t(b)].insert(a);
                        }
            }
            break;
        case 2:
            // If j is not in i's family nothing may change, and the model agrees because removing
            // an absent index has no effect.
            made[size_t(i)]->disconnectClone(made[size_t(j)]);
            if (i != j)
                for (int m : familyOf(i)) {
                    links[size_t(m)].remove(j);
                    links[size_t(j)].remove(m);
                }
            break;
        default:
            made[size_t(i)]->disconnectAllClones();
            // The copy is needed because the body removes entries from links[i] itself.
            for (int other : QSet<int>(links[size_t(i)]))
                for (int m : familyOf(i)) {
                    links[size_t(m)].remove(other);
                    links[size_t(other)].remove(m);
                }
            break;
        }
        // All twelve are compared after each step, as one call also changes members it does not
        // name.
        for (size_t k = 0; k < made.size(); ++k) {
            QSet<int> seen;
            for (const auto& clone : made[k]->getConnectedClones())
                for (size_t n = 0; n < made.size(); ++n)
                    if (made[n] == clone)
                        seen.insert(int(n));
            ASSERT_EQ(seen, links[k]) << "step " << step << ", component " << k;
            QSet<SheetComponentPtr> visited;
            made[k]->forEachConnectedClone([&](const SheetComponentPtr& clone) {
                EXPECT_FALSE(visited.contains(clone)) << "each member once";
                visited.insert(clone);
            });
            ASSERT_EQ(visited, made[k]->getConnectedClones()) << "step " << step << ", component " << k;
            // Two components share a family key exactly when they are related, so two loners must
            // have different keys.
            for (size_t n = 0; n < made.size(); ++n)
                ASSERT_EQ(made[k]->cloneFamilyKey() == made[n]->cloneFamilyKey(), k == n || links[k].contains(int(n)))
                    << "step " << step;
        }
    }
    for (const auto& member : made)
        member->clearConnectedComponents();
}

TEST_F(SheetComponents, aCloneFamilyNobodyHoldsIsFreedAndADestroyedMemberLeavesIt)
{
    auto a = std::make_shared<RectComponent>();
    auto b = std::make_shared<RectComponent>();
    auto c = std::make_shared<RectComponent>();
    a->connectClone(b);
    a->connectClone(c);
    const std::weak_ptr<SheetComponent> watchA = a, watchB = b;

    // The family does not keep its members alive: with the last outside pointer gone, c is
    // destroyed and drops out of the others' sets.
    c.reset();
    EXPECT_EQ(a->getConnectedClones(), (QSet<SheetComponentPtr>{b}));
    {
        // This list holds a strong pointer to b, so its scope must end before the expiry checks.
        QList<SheetComponentPtr> visited;
        a->forEachConnectedClone([&](const SheetComponentPtr& clone) { visited.append(clone); });
        EXPECT_EQ(visited, QList<SheetComponentPtr>{b}) << "the destroyed member is skipped";
    }
    EXPECT_EQ(b->getConnectedClones(), (QSet<SheetComponentPtr>{a}));

    // Off the sheet the family is held by whoever removed it: once that lets go, the members go too.
    a.reset();
    b.reset();
    // Members owning one another would form a cycle and keep both alive after the last outside
    // pointer is gone.
    EXPECT_TRUE(watchA.expired());
    EXPECT_TRUE(watchB.expired());
}

TEST_F(SheetComponents, connectedComponentsHaveNoDuplicatesAndLeaveWhole)
{
    auto a = std::make_shared<RectComponent>();
    auto b = std::make_shared<RectComponent>();
    a->connectComponent(b);
    a->connectComponent(b);
    EXPECT_EQ(a->getConnectedComponents()->size(), 1);
    a->getConnectedComponents()->append(b); // a duplicate made behind its back
    // Every occurrence goes, so the list with b twice becomes empty.
    a->unconnectComponent(b);
    EXPECT_TRUE(a->getConnectedComponents()->isEmpty());

    QList<SheetComponentPtr> none;
    // An empty list is valid input and gives the origin and a null rectangle.
    EXPECT_EQ(SheetComponent::countCenterOfGravity(none), QPointF(0, 0));
    EXPECT_TRUE(SheetComponent::countBoundingRect(&none).isNull());
}

} // namespace
