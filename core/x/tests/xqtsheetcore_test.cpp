// The first part of the sheet view: centre, zoom and fitting a scene rectangle; the sheet fit animation.
#include "testsupport/testenv.h"
#include "viewtestsupport.h"

#include "core/x/animations/viewanimation.h"
#include "core/x/xcore/xqtsheetcore.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewtest;

TEST(XQTSheetCoreFit, rectangleGivesCentreAndZoom)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_SHEET);
    XQTSheetCore* core = new XQTSheetCore(&designer);
    core->resize(400, 300);
    designer.resize(400, 300);
    designer.show();
    EXPECT_FLOAT_EQ(core->getZoom(), 1.0f);
    core->fit(QRectF(0, 0, 800, 600));
    EXPECT_EQ(core->getCenter(), QPointF(400, 300));
    float x = 0, y = 0;
    core->center(x, y);
    EXPECT_FLOAT_EQ(x, 400.0f);
    EXPECT_FLOAT_EQ(y, 300.0f);
    EXPECT_GT(core->getZoom(), 0.4f);
    EXPECT_LE(core->getZoom(), 0.5f);
    // Elsewhere the scale is the zoom cut to two decimals; after a fit both are the same number,
    // so the fit stores a zoom that is already cut.
    EXPECT_FLOAT_EQ(core->getZoom(), core->getScale());

    // The signal comes from within the destruction of the core, while the captured flag is still
    // alive.
    bool removed = false;
    QObject::connect(core, &XQTSheetCore::signalRemoved, [&removed] { removed = true; });
    delete core;
    EXPECT_TRUE(removed);
}

TEST(XQTSheetCoreFit, sheetFitAnimationEndsAtOnce)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_SHEET);
    XQTSheetCore core(&designer);
    // Nothing here deletes the animation. The QPointer turns null when the object is destroyed,
    // and the last check waits for that.
    QPointer<ViewAnimation> animation = new ViewAnimation(5, 25, true);
    animation->animateFit(&core);
    EXPECT_FALSE(animation.isNull() ? animation->isRunning() : false);
    ZOK_TRY_VERIFY(animation.isNull(), 30000);
}

// ---- the completed sheet view on a real sheet designer

#include "sheetviewsupport.h"

#include "core/model/projects/sheetElements/papersheet.h"
#include "system/settings/types/typeint.h"

#include <QDrag>
#include <QGraphicsRectItem>
#include <QMimeData>
#include <QSignalSpy>

#include <random>

using sheetview::SheetViewTest;

namespace {

// QDataStream writes big endian unless told otherwise, so 7 becomes the four bytes 00 00 00 07,
// the layout the drop tests also spell out in hex.
QByteArray bigEndian(qint32 v)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << v;
    return bytes;
}

// The event goes to the viewport, where a scroll area receives its mouse input. The pixel delta
// stays empty, so the view can act only on the angle delta, whose x part is the horizontal scroll.
void wheel(QWidget* viewport, QPoint p, int delta, int horizontal = 0)
{
    QWheelEvent event(QPointF(p), QPointF(viewport->mapToGlobal(p)), QPoint(), QPoint(horizontal, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

/// The rectangle of a figure on the scene as the view's outline test sees it.
QRectF shownRect(FigureSheet& f)
{
    // Scaling is about the figure's own origin and the position is added afterwards: a left edge
    // of 10 at scale 2 and position 5 lands at 25. Normalizing keeps width and height positive
    // when the edges come out swapped.
    const QRectF r = f.getFigureRect();
    const float s = f.getScale();
    const QVector2D p = f.getPosition();
    return QRectF(QPointF(s * r.left() + p.x(), s * r.top() + p.y()),
                  QPointF(s * r.right() + p.x(), s * r.bottom() + p.y()))
        .normalized();
}

} // namespace

using SheetViewZoom = SheetViewTest;

// The factor is cut, not rounded: 0.257 gives 0.25 where rounding would give 0.26. The pick radius
// is 10 divided by the cut factor, so at 0.25 it is 40 scene units, which is still 10 pixels on
// the screen. It is a static value, shared by whatever else reads it.
TEST_F(SheetViewZoom, scaleIsTruncatedToTwoDecimalsAndSetsThePickRadius)
{
    struct Case
    {
        float asked;
        float factor;
    };
    for (const Case c : {Case{0.257f, 0.25f}, Case{0.3333f, 0.33f}, Case{2.999f, 2.99f}, Case{1.0f, 1.0f}}) {
        core->setScale(c.asked);
        EXPECT_FLOAT_EQ(core->getScale(), c.factor) << c.asked;
        EXPECT_FLOAT_EQ(ProjectionDimManager::pickRadius, 10.0f / c.factor) << c.asked;
    }
}

// One notch multiplies the zoom by 1 + speed / 300. At speed 80 that is about 1.267, so 45 would
// become 57 and is held at 50, while a step down from 0.105 would pass below 0.1 and is held
// there. A delta of 3 does the same as one of 120.
TEST_F(SheetViewZoom, oneNotchFollowsSpeedAndStopsAtTheLimits)
{
    struct Case
    {
        int speed;
        float start;
        int delta;
        float expected;
    };
    const Case cases[] = {
        {30, 40.0f, 120, 44.0f},                       // 1 + 30 / 300
        {80, 0.105f, -120, 0.1f},                      // floored at the minimum
        {80, 45.0f, 120, 50.0f},                       // capped at the maximum, not 57
        {80, 1.0f, 0, 1.0f},                           // no delta is no step
        {80, 2.0f, 3, 2.0f * (1.0f + 80.0f / 300.0f)}, // only the sign counts
    };
    for (const Case& c : cases) {
        settings.set(QStringLiteral("Camera/Zoom speed"), QVariant::fromValue(TypeInt(c.speed, 1, 100, 1)));
        // Each case sets its own starting zoom, so the steps of earlier cases do not add up.
        core->setZoom(c.start);
        wheel(viewport(), QPoint(200, 150), c.delta);
        EXPECT_NEAR(core->getZoom(), c.expected, 1e-4) << "speed " << c.speed << " from " << c.start;
        // The zoom keeps its full value while the scale is cut: 2 x 1.2667 = 2.5333 is the zoom
        // and 2.53 the scale. The pick radius follows the cut number.
        EXPECT_NEAR(core->getScale(), int(c.expected * 100) / 100.0, 1e-6);
        EXPECT_NEAR(ProjectionDimManager::pickRadius, 10.0 / core->getScale(), 1e-4);
    }
}

// Both events have a vertical delta of zero. Their positions lie away from the middle of the view,
// so a zoom about the cursor would also show as a moved centre.
TEST_F(SheetViewZoom, aHorizontalScrollNeitherZoomsNorMoves)
{
    core->setZoom(1.0f);
    const QPointF centre = core->getCenter();
    wheel(viewport(), QPoint(200, 150), 0, 120);
    wheel(viewport(), QPoint(20, 15), 0, -120);
    EXPECT_FLOAT_EQ(core->getZoom(), 1.0f);
    EXPECT_EQ(core->getCenter(), centre);
}

TEST_F(SheetViewZoom, seededWheelStepsAndResizesKeepTheCentreNearTheScene)
{
    // The fixed seed repeats the same run, so a step number in a failure message can be reached
    // again.
    std::mt19937 random(43);
    std::uniform_int_distribution<int> size(150, 1000);
    std::uniform_int_distribution<int> delta(-1, 1);
    for (int step = 0; step < 150; ++step) {
        // Resizing starts at step 0, so no step runs at the fixture's own size. The events are
        // processed at once because the viewport size is used for the next position.
        if (step % 10 == 0) {
            designer->resize(size(random), size(random));
            QApplication::processEvents();
        }
        // The remainder keeps the position inside the viewport, and the minimum of 1 avoids a
        // division by zero if a side has no length.
        const QPoint p(size(random) % std::max(1, viewport()->width()),
                       size(random) % std::max(1, viewport()->height()));
        // The factor is -1, 0 or 1, so some events carry no step at all and must leave the centre
        // valid too.
        wheel(viewport(), p, 120 * delta(random));
        // The centre may leave the scene by up to 100 units on each side, since a view larger than
        // its scene cannot always keep it inside.
        const QRectF allowed = core->sceneRect().adjusted(-100, -100, 100, 100);
        const QPointF c = core->getCenter();
        ASSERT_TRUE(allowed.contains(c)) << "step " << step << ": (" << c.x() << ", " << c.y() << ") zoom "
                                         << core->getZoom() << " scene " << core->sceneRect().x() << ","
                                         << core->sceneRect().y() << " " << core->sceneRect().width() << "x"
                                         << core->sceneRect().height() << " view " << viewport()->width() << "x"
                                         << viewport()->height();
    }
}

// The arms are measured in the rendered picture at zoom 2, where arms of 25 scene units would come
// out 50 pixels long. Only arms drawn in screen pixels pass.
TEST_F(SheetViewZoom, cursorCrossKeepsArmsOfTwentyFivePixels)
{
    const QPointF p(300, 300);
    designer->getCursor()->setPosition(p, false, false);
    designer->getCursor()->setVisible(true);
    core->setZoom(2.0f);
    core->centerOn(p);
    QApplication::processEvents();
    const QImage shot = viewport()->grab().toImage();
    const QPoint c = core->mapFromScene(p);
    // Darkness is judged by grey value, so the scan does not depend on the exact colour of the
    // cross.
    auto dark = [&](int x, int y) { return qGray(shot.pixel(x, y)) < 100; };
    // Each scan walks outwards from the centre while the next pixel is dark. The stop at 40 pixels
    // bounds the walk, and an arm that reaches it still fails the check for 25.
    int left = c.x(), right = c.x();
    while (left > c.x() - 40 && (dark(left - 1, c.y())))
        --left;
    while (right < c.x() + 40 && (dark(right + 1, c.y())))
        ++right;
    EXPECT_NEAR(c.x() - left, 25, 1);
    EXPECT_NEAR(right - c.x(), 25, 1);
    int top = c.y(), bottom = c.y();
    while (top > c.y() - 40 && dark(c.x(), top - 1))
        --top;
    while (bottom < c.y() + 40 && dark(c.x(), bottom + 1))
        ++bottom;
    EXPECT_NEAR(c.y() - top, 25, 1);
    EXPECT_NEAR(bottom - c.y(), 25, 1);

    designer->getCursor()->setVisible(false);
    // A null rectangle stands for the whole scene. The foreground layer is invalidated by hand so
    // that the next grab shows the view without the cross.
    core->getScene()->invalidate(QRectF(), QGraphicsScene::ForegroundLayer);
    QApplication::processEvents();
    const QImage hidden = viewport()->grab().toImage();
    // The pixel 20 to the right of the centre lay inside the 25 pixel arm before, so a bright
    // value there means that the arm is gone.
    EXPECT_GT(qGray(hidden.pixel(c.x() + 20, c.y())), 200) << "no cross while the cursor is hidden";
}

TEST_F(SheetViewZoom, sheetFitAnimationFitsThePageAtOnce)
{
    // Starting far from the fitted zoom makes sure that the result comes from the fit. No events
    // are processed between the call and the checks, so the fit must be complete when animateFit()
    // returns.
    core->setZoom(7.0f);
    ViewAnimation animation(5, 25, true);
    animation.animateFit(core);
    const QRectF paper = sheet->getSiteNo(0).getPaperSheet()->getGlobalBoundingRect();
    EXPECT_EQ(core->getCenter(), paper.center());
    const QRectF shown = core->mapToScene(viewport()->rect()).boundingRect();
    EXPECT_TRUE(shown.adjusted(-2, -2, 2, 2).contains(paper)) << "the whole page is shown";
    // The page and the view rarely have the same proportions, so only one direction has to match,
    // within 2 percent.
    EXPECT_TRUE(std::abs(shown.width() / paper.width() - 1.0) < 0.02 ||
                std::abs(shown.height() / paper.height() - 1.0) < 0.02)
        << "and it fills the view in one direction: shown " << shown.width() << " x " << shown.height() << " paper "
        << paper.width() << " x " << paper.height() << " scene " << core->sceneRect().width();
    EXPECT_FLOAT_EQ(core->getZoom(), core->getScale());
}

using SheetViewSelection = SheetViewTest;

// A click inside a figure without fill selects nothing, while its outline does. The null pointers
// in the table stand for an empty selection.
TEST_F(SheetViewSelection, figuresArePickedByTheirOutlineUnlessFilled)
{
    auto open = figure(Figure::RECTANGLE, QRectF(100, 100, 200, 150), false);
    auto filled = figure(Figure::RECTANGLE, QRectF(400, 100, 150, 150), true);
    auto ellipse = figure(Figure::ELLIPSE, QRectF(100, 400, 200, 150), false);
    struct Case
    {
        const char* what;
        QPointF point;
        SheetComponentPtr expected;
    };
    const Case cases[] = {
        {"inside an unfilled rectangle", shownRect(*open).center(), nullptr},
        {"on its outline", QPointF(shownRect(*open).left(), shownRect(*open).center().y()), open},
        {"inside a filled rectangle", shownRect(*filled).center(), filled},
        {"inside an unfilled ellipse", shownRect(*ellipse).center(), nullptr},
    };
    for (const Case& c : cases) {
        // Clearing first ties the result to this click and not to the one before.
        selector()->unselectAllSheetComponents();
        click(at(c.point));
        const QList<SheetComponentPtr> now = selected();
        if (c.expected) {
            ASSERT_EQ(now.size(), 1) << c.what;
            EXPECT_EQ(now.first(), c.expected) << c.what;
        } else {
            EXPECT_TRUE(now.isEmpty()) << c.what;
        }
    }
}

// Both figures lie within the height of the band. In width the first, from 100 to 150, is wholly
// inside the span from 80 to 200, while the second, from 180 to 280, is cut by the edge at 200.
TEST_F(SheetViewSelection, bandDirectionChoosesTouchingOrContainedItems)
{
    auto inside = figure(Figure::RECTANGLE, QRectF(100, 100, 50, 50), true);
    auto crossing = figure(Figure::RECTANGLE, QRectF(180, 100, 100, 50), true);
    const QPoint a = at(QPointF(80, 80));
    const QPoint b = at(QPointF(200, 180));

    // Right to left: blue band, touching items.
    move(b);
    press(b);
    move(a, Qt::LeftButton);
    EXPECT_EQ(core->getBandItem()->brush().color(), QColor(0, 0, 255, 64));
    EXPECT_EQ(core->getBandItem()->brush().style(), Qt::SolidPattern);
    release(a);
    QList<SheetComponentPtr> now = selected();
    EXPECT_EQ(now.size(), 2);
    EXPECT_TRUE(now.contains(inside));
    EXPECT_TRUE(now.contains(crossing));
    EXPECT_EQ(core->getBandItem()->rect(), QRectF(0, 0, 0, 0)) << "the band closes on release";

    // Left to right: no fill, only what lies wholly inside; the old selection is cleared first.
    const QPoint start = at(QPointF(80, 60));
    move(start);
    press(start);
    move(b, Qt::LeftButton);
    EXPECT_EQ(core->getBandItem()->brush().style(), Qt::NoBrush);
    release(b);
    // The second figure was selected by the first band, so its absence shows both that touching is
    // not enough here and that the old selection was dropped.
    now = selected();
    ASSERT_EQ(now.size(), 1);
    EXPECT_EQ(now.first(), inside);
}

// Hover state is static in the core, so each check reads what the latest mouse move left there.
// The move must come before any question about a handle.
TEST_F(SheetViewSelection, hoveringHandlesSetsTheResizeCursors)
{
    auto box = figure(Figure::RECTANGLE, QRectF(100, 100, 200, 150), true);
    auto segment = figure(Figure::SEGMENT, QRectF(100, 400, 200, 0), true);
    selector()->selectSheetComponent(box, XCore::SingleSelection);
    // Control selection adds to the box instead of replacing it, so both components offer handles
    // during the loop.
    selector()->selectSheetComponent(segment, XCore::ControlSelection);
    ASSERT_EQ(box->getGraphicsEditingRects()->size(), 4);
    ASSERT_GE(segment->getGraphicsEditingRects()->size(), 1);
    struct Case
    {
        SheetComponentPtr owner;
        int handle;
        Qt::CursorShape shape;
    };
    // Handles 0 and 2 share one diagonal cursor, 1 and 3 the other. The order 0, 3, 2, 1 makes the
    // shape change at every step, so a cursor left over from the previous case is noticed. The
    // segment's handle keeps the plain arrow.
    for (const Case c :
         {Case{box, 0, Qt::SizeFDiagCursor}, Case{box, 3, Qt::SizeBDiagCursor}, Case{box, 2, Qt::SizeFDiagCursor},
          Case{box, 1, Qt::SizeBDiagCursor}, Case{segment, 0, Qt::ArrowCursor}}) {
        move(at(c.owner->getGraphicsEditingRects()->at(c.handle)->sceneBoundingRect().center()));
        EXPECT_TRUE(XQTSheetCore::isOverHandle()) << c.handle;
        EXPECT_EQ(XQTSheetCore::getHoveredComponent(), c.owner) << c.handle;
        EXPECT_EQ(int(XQTSheetCore::getHandlePosition()), c.handle);
        EXPECT_EQ(core->cursor().shape(), c.shape) << "handle " << c.handle;
    }
    move(at(QPointF(700, 900)));
    EXPECT_FALSE(XQTSheetCore::isOverHandle());
    EXPECT_EQ(core->cursor().shape(), Qt::ArrowCursor);

    box->block();
    move(at(box->getGraphicsEditingRects()->at(0)->sceneBoundingRect().center()));
    EXPECT_FALSE(XQTSheetCore::isOverHandle()) << "a blocked component offers no handle";
}

// A press on a handle starts scaling the component under the cursor and leaves the selection as it
// was.
TEST_F(SheetViewSelection, pressOnAHandleScalesWithoutChangingTheSelection)
{
    auto box = figure(Figure::RECTANGLE, QRectF(100, 100, 200, 150), true);
    auto other = figure(Figure::RECTANGLE, QRectF(400, 400, 50, 50), true);
    selector()->selectSheetComponent(box, XCore::SingleSelection);
    const QPoint handle = at(box->getGraphicsEditingRects()->at(2)->sceneBoundingRect().center());
    // The handle has to be hovered before the press, because the hover sets the component and the
    // anchor that the scaling uses.
    move(handle);
    ASSERT_TRUE(XQTSheetCore::isOverHandle());
    const QPointF anchor = XQTSheetCore::getScalingAnchor();
    const QPointF from = designer->getCursor()->getPosition();
    press(handle);
    EXPECT_TRUE(XQTSheetCore::isScaling());
    EXPECT_EQ(selected(), QList<SheetComponentPtr>{box}) << "the press does not select";
    // The factor is the distance from the anchor relative to that at the press: with the anchor at
    // 100 and the press at 300, moving to 500 gives 400 / 200 = 2. The tolerance covers the
    // rounding to whole pixels.
    const QPointF to = anchor + 2.0 * (from - anchor);
    move(at(to), Qt::LeftButton);
    ASSERT_FALSE(designer->factors.isEmpty());
    EXPECT_NEAR(designer->factors.last(), 2.0f, 0.02f);
    EXPECT_EQ(designer->getScaledComponent(), box);
    release(at(to));
    EXPECT_FALSE(XQTSheetCore::isScaling());
    EXPECT_EQ(selected(), QList<SheetComponentPtr>{box});
    Q_UNUSED(other);
}

using SheetViewDrops = SheetViewTest;

TEST_F(SheetViewDrops, projectionFormatsReachTheDesignerInOrder)
{
    viewtest::LogRecords log;
    QSignalSpy modelviews(designer.get(), &Designer::signalDropModelviewProjection);
    QSignalSpy schemes(designer.get(), &Designer::signalDropElectricSchemeProjection);
    QSignalSpy tables(designer.get(), &Designer::signalDropTableProjection);
    const QPoint p(120, 90);
    // The drop is sent whether or not the enter was accepted, and the result reports only the
    // enter. The lambda deletes the data, so a caller must not use its pointer afterwards.
    auto drop = [&](QMimeData* data) {
        QDragEnterEvent enter(p, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent event(QPointF(p), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
        delete data;
        return accepted;
    };

    auto* table = new QMimeData;
    table->setData(QStringLiteral("TableProjection"), QByteArray::fromHex("00000007"));
    EXPECT_TRUE(drop(table));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables.at(0).at(0).toInt(), 7);
    EXPECT_EQ(tables.at(0).at(1).toPointF(), core->mapToScene(p));
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Dropping table projection")), 1);

    auto* modelview = new QMimeData;
    modelview->setData(QStringLiteral("ModelviewProjection"), bigEndian(ModelviewProjection::PT_TOP));
    drop(modelview);
    ASSERT_EQ(modelviews.size(), 1);
    // The argument's storage is read directly as the enum, which holds only while the signal's
    // first parameter has exactly this type.
    EXPECT_EQ(*static_cast<const ModelviewProjection::ProjectionType*>(modelviews.at(0).at(0).constData()),
              ModelviewProjection::PT_TOP);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Dropping modelview projection")), 1);

    // With both formats present the scheme wins over the table, although the table was set first,
    // and a single signal is emitted.
    auto* both = new QMimeData;
    both->setData(QStringLiteral("TableProjection"), bigEndian(3));
    both->setData(QStringLiteral("ElectricSchemeProjection"), bigEndian(2));
    drop(both);
    ASSERT_EQ(schemes.size(), 1);
    EXPECT_EQ(schemes.at(0).at(0).toInt(), 2);
    EXPECT_EQ(tables.size(), 1) << "the scheme only";

    auto* other = new QMimeData;
    other->setText(QStringLiteral("nothing for a sheet"));
    EXPECT_FALSE(drop(other));
    EXPECT_EQ(modelviews.size() + schemes.size() + tables.size(), 3);

    // Data too short for an integer still count as a drop: the table signal is emitted with the
    // value 0.
    auto* shortData = new QMimeData;
    shortData->setData(QStringLiteral("TableProjection"), QByteArray::fromHex("0007"));
    drop(shortData);
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables.at(1).at(0).toInt(), 0) << "fewer than four bytes give 0";
}

// The spies are never cleared, so the running total must match the expected count after every
// delivery. A drop that emits two signals, or none when one is due, breaks it at once.
TEST_F(SheetViewDrops, everyPrefixAndSeededMutationGivesOneDropOrNone)
{
    QSignalSpy modelviews(designer.get(), &Designer::signalDropModelviewProjection);
    QSignalSpy schemes(designer.get(), &Designer::signalDropElectricSchemeProjection);
    QSignalSpy tables(designer.get(), &Designer::signalDropTableProjection);
    const QStringList formats{QStringLiteral("ModelviewProjection"), QStringLiteral("ElectricSchemeProjection"),
                              QStringLiteral("TableProjection")};
    const QByteArray full = QByteArray::fromHex("0000000701020304");
    // The generator is used directly with remainders, and the standard fixes its output, so the
    // rounds are the same on every platform.
    std::mt19937 random(4343);
    int expected = 0;
    auto deliver = [&](QMimeData& data) {
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &enter);
        QDropEvent event(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
        const int total = modelviews.size() + schemes.size() + tables.size();
        return total;
    };
    // The prefixes run from 0 to 8 bytes. Below four bytes the value is 0, from four on it is 7,
    // and the bytes after the fourth have no effect.
    for (const QString& format : formats)
        for (int n = 0; n <= full.size(); ++n) {
            QMimeData data;
            data.setData(format, full.left(n));
            // Starting at -1 shows that the decoder writes the value even when it finds nothing to
            // decode.
            qint32 value = -1;
            const XQTSheetCore::DropKind kind = XQTSheetCore::decodeProjectionDrop(&data, value);
            EXPECT_EQ(value, n >= 4 ? 7 : 0) << format.toStdString() << " prefix " << n;
            // The count follows the decoder's own answer, so the signals sent by the view have to
            // agree with the static function.
            if (kind != XQTSheetCore::DROP_NONE)
                ++expected;
            else
                EXPECT_EQ(n, 0) << "only empty data count as absent";
            ASSERT_EQ(deliver(data), expected);
        }
    for (int round = 0; round < 300; ++round) {
        QMimeData data;
        bool any = false;
        for (const QString& format : formats)
            if (random() % 2) {
                // The length is drawn from 0 to 8 and about a third of the bytes are then
                // replaced, so short and altered data both occur.
                QByteArray bytes = full.left(int(random() % (full.size() + 1)));
                for (char& b : bytes)
                    if (random() % 3 == 0)
                        b = char(random() % 256);
                data.setData(format, bytes);
                any = any || data.hasFormat(format);
            }
        if (random() % 4 == 0)
            data.setText(QStringLiteral("noise"));
        // A round adds at most one drop, however many formats it sets, and plain text alone adds
        // none.
        if (any)
            ++expected;
        ASSERT_EQ(deliver(data), expected) << "round " << round;
    }
}
