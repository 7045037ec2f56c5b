// The drawing panel on a real sheet designer and the real command manager: figures drawn by mouse events
// delivered to the sheet view (Shift squares and snaps, Shift with Ctrl does not), segment chains ended
// by a double click or by OK, OK and Cancel as one undo step or none, the line size and the tool buttons,
// editing placed figures, and the two statics that insert an image file or the project QR code as undo
// steps of their own.
#include "sheetpanelsupport.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/sheet/sheetdrawing.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest/qtestspontaneevent.h>

using namespace sheetpaneltest;

namespace {

using FigurePtr = std::shared_ptr<FigureSheet>;

/// The panel's protected parts opened for the tests.
class OpenDrawing : public SheetDrawing
{
public:
    using SheetDrawing::designerDoubleLeftClick;
    using SheetDrawing::designerLeftClick;
    using SheetDrawing::designerMoveTo;
    using SheetDrawing::SheetDrawing;
};

/// The scene rectangle a figure covers: a segment from its start to its end, other figures normalised.
QRectF sceneRect(const FigurePtr& figure)
{
    // The rectangle is stored relative to the figure's position, so both are needed. For a segment
    // topLeft() is its start and bottomRight() its end, even when it runs upwards and the height
    // is negative.
    const QPointF offset(figure->getPosition().x(), figure->getPosition().y());
    return figure->getRect().translated(offset);
}

// Absolute tolerance. The tight default suits points handed straight to the panel; checks on
// points that went through the view pass 1e-3.
bool near(double a, double b, double tolerance = 1e-6)
{
    return std::abs(a - b) <= tolerance;
}

// Fixture for the drawing panel. Tests drive it in two ways: with real mouse events through click,
// move and doubleClick, where lastMove and lastClick tell which scene points the designer
// reported, or by calling the panel's designer slots with exact points. The first way covers
// modifiers and event order, the second gives exact coordinates.
class SheetDrawingTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        SheetPanelBench::SetUp();
        if (IsSkipped())
            return;
        // Stand in for the main window's tool actions. Their order is the index used by the tests:
        // 0 segment, 1 rectangle, 2 circle. The text action is there to be left out by the panel.
        for (const char* name : {"actionSegment", "actionRectangle", "actionCircle", "actionText"}) {
            // mid(6) drops the word "action" and an ampersand goes in front: "actionSegment"
            // becomes "&Segment", a menu text with a mnemonic that the panel has to clean for its
            // buttons.
            auto* action = new QAction(QIcon(QStringLiteral(":/icons/img/ico/ok.png")),
                                       QString::fromLatin1(name).mid(6).prepend(QLatin1Char('&')), &actionOwner);
            action->setObjectName(QString::fromLatin1(name));
            action->setCheckable(true);
            actions << action;
        }
        core = sheetDesigner->getSheetCore();
        ASSERT_TRUE(core);
        // Fixed zoom and centre, so that the scene points used by the tests fall inside the
        // viewport and one scene unit is about one pixel.
        core->setZoom(1.0f);
        core->centerOn(QPointF(300, 300));
        // The scene points the designer hands to the panel (the sheet cursor may snap them).
        QObject::connect(sheetDesigner, &Designer::signalMoveTo, &actionOwner, [this](gp_Pnt p) { lastMove = p; });
        QObject::connect(sheetDesigner, &Designer::signalClicked, &actionOwner, [this](gp_Pnt p) { lastClick = p; });
        move(QPointF(10, 10)); // no modifier held, whatever an earlier test left
    }

    // Each call puts a new panel in host. The new host is built before the assignment destroys the
    // old one, so tests that open several panels close the previous one first.
    OpenDrawing* openDrawing()
    {
        auto* panel = new OpenDrawing(sheetDesigner, &bench.manager, actions);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }

    // Returns void because of the fatal assertion, which leaves this helper but not the calling
    // test.
    void choose(SheetDrawing* panel, int tool)
    {
        QToolButton* button = panel->getFigureButtons()->getButtonFromData(QVariant(tool));
        ASSERT_TRUE(button);
        button->click();
    }

    // ---- mouse events on the sheet view, spontaneous as the window system's, so that the
    // application's keyboard modifiers follow them
    QWidget* viewport() { return core->viewport(); }
    // Rounds to whole viewport pixels, so the point the designer reports can differ a little from
    // the one asked for. Expectations are therefore built from lastMove and lastClick.
    QPoint at(const QPointF& scenePoint) { return core->mapFromScene(scenePoint); }
    void send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint p = at(scenePoint);
        QMouseEvent event(type, QPointF(p), QPointF(viewport()->mapToGlobal(p)), button, buttons, modifiers);
        // Marks the event as coming from the window system; QApplication updates its keyboard
        // modifiers from spontaneous mouse events.
        QSpontaneKeyEvent::setSpontaneous(&event);
        // Calls notify directly, because QCoreApplication::sendEvent would clear the spontaneous
        // mark again.
        QApplication::instance()->notify(viewport(), &event);
    }
    void move(const QPointF& to, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::NoButton, modifiers);
    }
    // Moves to the place first, as a real pointer does, so the figure in progress is stretched to
    // it before the press. The modifiers go with all three events; dropping them on one would
    // change the constraint midway. On release the button is no longer among those held.
    void click(const QPointF& where, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        move(where, modifiers);
        send(QEvent::MouseButtonPress, where, Qt::LeftButton, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, where, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    /// What the window system delivers for a double click: press, release, double click, release.
    void doubleClick(const QPointF& where)
    {
        // The first click counts as a full click for the panel. The second press then arrives as a
        // double click event, so a chain has already grown by the time it is ended.
        click(where);
        send(QEvent::MouseButtonDblClick, where, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, where, Qt::LeftButton, Qt::NoButton);
    }
    static QPointF flat(const gp_Pnt& p) { return QPointF(p.X(), p.Y()); }

    // Keeps the order of the sheet's component list, which the chain tests compare element by
    // element with the panel's segments.
    QList<FigurePtr> figuresOnSheet()
    {
        QList<FigurePtr> found;
        for (const auto& component : *sheet->getComponents())
            if (auto figure = std::dynamic_pointer_cast<FigureSheet>(component))
                found << figure;
        return found;
    }
    QList<std::shared_ptr<ImageSheet>> imagesOnSheet()
    {
        QList<std::shared_ptr<ImageSheet>> found;
        for (const auto& component : *sheet->getComponents())
            if (auto image = std::dynamic_pointer_cast<ImageSheet>(component))
                found << image;
        return found;
    }

    // Declared before host and so destroyed after it: the actions outlive the host of the panel
    // that was given them. It is also the context of the two recording connections.
    QObject actionOwner;
    QList<QAction*> actions;
    XQTSheetCore* core = nullptr;
    std::unique_ptr<PanelHost> host;
    gp_Pnt lastMove;
    gp_Pnt lastClick;
};

TEST_F(SheetDrawingTest, PanelOffersTheThreeFigureToolsOfTheActionsAndKeepsThemInStep)
{
    SheetDrawing* panel = openDrawing();
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Inserting element"));
    CButtonsGroup* group = panel->getFigureButtons();
    ASSERT_TRUE(group);
    ASSERT_EQ(group->getCountButtons(), 3) << "the text action is not a figure tool";
    EXPECT_EQ(group->getButton(0)->text(), QStringLiteral("Segment")) << "ampersands are removed";
    EXPECT_EQ(panel->getLineSize()->getValue(), 1.0f);
    EXPECT_EQ(panel->getFillColor()->getColor(), QColor(Qt::gray));
    EXPECT_FALSE(panel->getUseBackgroundColor()->isChecked());

    // Triggers the action, not the button, to check that the choice travels from the action to the
    // button group and back to the check marks.
    actions.at(1)->trigger();
    EXPECT_EQ(group->getCurrentData(), QVariant(int(SheetDrawing::ToolRectangle)));
    EXPECT_TRUE(actions.at(1)->isChecked());
    EXPECT_FALSE(actions.at(0)->isChecked()) << "the action follows its button";

    // The rectangle button clicked again stays chosen.
    group->getButtonFromData(QVariant(int(SheetDrawing::ToolRectangle)))->click();
    EXPECT_EQ(group->getCurrentData(), QVariant(int(SheetDrawing::ToolRectangle)));
    EXPECT_TRUE(group->getButtonFromData(QVariant(int(SheetDrawing::ToolRectangle)))->isChecked());
    EXPECT_TRUE(actions.at(1)->isChecked());
}

TEST_F(SheetDrawingTest, RectangleDraggedWithShiftIsSquareWithShiftAndCtrlItIsNot)
{
    SheetDrawing* panel = openDrawing();
    choose(panel, SheetDrawing::ToolRectangle);
    const QPointF start(200, 300);
    const QPointF pointer(260, 200); // 60 wide, 100 high, to the upper right of the start

    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        bool square;
    };
    for (const Case c : {Case{Qt::ShiftModifier, true}, Case{Qt::ShiftModifier | Qt::ControlModifier, false},
                         Case{Qt::NoModifier, false}}) {
        // The first click starts the figure and its reported point is saved, since the finishing
        // click below overwrites lastClick.
        click(start);
        const gp_Pnt startSeen = lastClick;
        const FigurePtr figure = panel->getCurrentFigure();
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->getFigureType(), Figure::RECTANGLE);
        move(pointer, c.modifiers);
        const QRectF r = sceneRect(figure);
        // Built from the points the designer reported, so a snapped cursor shifts both sides
        // alike. The checks on squareness and on the fixed corner below do not depend on dragRect.
        const QRectF expected = SheetDrawing::dragRect(startSeen, lastMove, c.modifiers);
        EXPECT_TRUE(near(r.left(), expected.left(), 1e-3) && near(r.top(), expected.top(), 1e-3) &&
                    near(r.width(), expected.width(), 1e-3) && near(r.height(), expected.height(), 1e-3))
            << "modifiers " << int(c.modifiers);
        EXPECT_EQ(near(r.width(), r.height(), 1e-3), c.square) << "modifiers " << int(c.modifiers);
        if (c.square) {
            // Scene Y grows downwards, so a drag to the upper right has its start at the bottom
            // left. The square must grow from there and not from the top left corner.
            EXPECT_TRUE(near(r.bottom(), startSeen.Y(), 1e-3)) << "the square keeps its corner at the start";
            EXPECT_TRUE(near(r.left(), startSeen.X(), 1e-3));
        }
        click(pointer, c.modifiers); // finishes the figure, the tool stays chosen
        EXPECT_FALSE(panel->getCurrentFigure());
        EXPECT_EQ(panel->getFigureButtons()->getCurrentData(), QVariant(int(SheetDrawing::ToolRectangle)));
    }
    // One rectangle per case; the tool staying chosen is what lets the next round start without
    // choosing it again.
    EXPECT_EQ(figuresOnSheet().size(), 3);
}

TEST_F(SheetDrawingTest, SegmentMovedWithShiftSnapsAndTheNextClickStartsAtTheSnappedEnd)
{
    SheetDrawing* panel = openDrawing();
    choose(panel, SheetDrawing::ToolSegment);
    const QPointF a(200, 300);
    click(a);
    const QPointF start = flat(lastClick);
    const FigurePtr first = panel->getCurrentFigure();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getFigureType(), Figure::SEGMENT);
    // 100 units across and 10 down, about 6 degrees off the horizontal. The snapped end keeps the
    // pointer's X and takes the start's Y.
    move(QPointF(300, 310), Qt::ShiftModifier); // nearly horizontal
    EXPECT_TRUE(near(sceneRect(first).bottomRight().y(), start.y(), 1e-3)) << "snapped to the horizontal";
    EXPECT_TRUE(near(sceneRect(first).bottomRight().x(), lastMove.X(), 1e-3));
    // Guards the test itself: had the sheet cursor already put the pointer on the horizontal, the
    // check above would pass without any snapping by the panel.
    EXPECT_FALSE(near(lastMove.Y(), start.y(), 1e-3)) << "the pointer itself was off the horizontal";
    // Read before the click, which completes this segment and begins another.
    const QPointF snapped = panel->getSegmentEnd();

    click(QPointF(300, 310), Qt::ShiftModifier);
    ASSERT_EQ(panel->getSegments().size(), 2);
    const FigurePtr second = panel->getCurrentFigure();
    // Ctrl lifts the constraint, so the second segment's end must match the reported pointer in
    // both coordinates while its start stays at the snapped point.
    move(QPointF(380, 230), Qt::ShiftModifier | Qt::ControlModifier); // not constrained
    EXPECT_TRUE(near(sceneRect(second).topLeft().x(), snapped.x(), 1e-3) &&
                near(sceneRect(second).topLeft().y(), snapped.y(), 1e-3))
        << "the next segment runs from the snapped end, not from the click";
    EXPECT_TRUE(near(sceneRect(second).bottomRight().x(), lastMove.X(), 1e-3));
    EXPECT_TRUE(near(sceneRect(second).bottomRight().y(), lastMove.Y(), 1e-3));
}

// A double click takes up to two segments off the end of the chain but leaves at least one: 5
// becomes 3, 3 becomes 1, and both 2 and 1 leave 1. The two are those begun by the presses of the
// double click itself.
TEST_F(SheetDrawingTest, DoubleClickDropsTheTrailingSegmentsOfTheChain)
{
    struct Case
    {
        int segments; // in the chain when the double click arrives
        int kept;
    };
    for (const Case c : {Case{5, 3}, Case{4, 2}, Case{3, 1}, Case{2, 1}, Case{1, 1}}) {
        OpenDrawing* panel = openDrawing();
        choose(panel, SheetDrawing::ToolSegment);
        // The first click begins a segment and each later one ends it and begins the next, so n
        // clicks leave n segments, the last without length. With 5 clicks the points run from
        // (100, 100) to (180, 128).
        for (int i = 0; i < c.segments; ++i) {
            panel->designerMoveTo(gp_Pnt(100 + 20 * i, 100 + 7 * i, 0));
            panel->designerLeftClick(gp_Pnt(100 + 20 * i, 100 + 7 * i, 0));
        }
        // A copy, since the panel empties its own list when the chain ends.
        const QList<FigurePtr> chain = panel->getSegments();
        ASSERT_EQ(chain.size(), c.segments);
        panel->designerDoubleLeftClick(gp_Pnt(100, 100, 0));
        ASSERT_TRUE(drained());
        EXPECT_FALSE(panel->getCurrentFigure());
        EXPECT_TRUE(panel->getSegments().isEmpty());
        EXPECT_EQ(figuresOnSheet(), chain.mid(0, c.kept)) << c.segments << " segments";
        EXPECT_FALSE(host->removed()) << "a double click on a chain keeps the panel";
        // Takes back the kept segments too, so the next case starts on a sheet without figures.
        host->cancel();
        ASSERT_TRUE(drained());
        EXPECT_TRUE(figuresOnSheet().isEmpty());
    }
}

TEST_F(SheetDrawingTest, DoubleClickOfTheMouseEndsAChainOfThreeClicksAtItsThirdPoint)
{
    SheetDrawing* panel = openDrawing();
    choose(panel, SheetDrawing::ToolSegment);
    const QList<QPointF> points{{150, 150}, {250, 150}, {250, 250}, {350, 250}};
    for (int i = 0; i < 3; ++i)
        click(points.at(i));
    move(points.at(3));
    // Three clicks began three segments and the double click begins two more, five in all.
    // Dropping two leaves the three that join the four points.
    doubleClick(points.at(3));
    // The point reported for the double click; the last kept segment must end there, at the fourth
    // point.
    const gp_Pnt end = lastClick;
    ASSERT_TRUE(drained());
    const QList<FigurePtr> kept = figuresOnSheet();
    ASSERT_EQ(kept.size(), 3) << "the double click's two presses begin two segments; both go";
    EXPECT_FALSE(panel->getCurrentFigure());
    EXPECT_TRUE(near(sceneRect(kept.last()).bottomRight().x(), end.X(), 1e-3));
    EXPECT_FALSE(host->removed());
}

// OK during a chain ends the chain and leaves the panel open. A finished rectangle is drawn first,
// so that the later Cancel has to remove a figure completed before the OK as well as the segment
// it kept.
TEST_F(SheetDrawingTest, OkAfterTheFirstClickKeepsTheSegmentAndThePanelAndCancelThenRemovesEverything)
{
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    OpenDrawing* panel = openDrawing();
    choose(panel, SheetDrawing::ToolRectangle);
    panel->designerLeftClick(gp_Pnt(50, 50, 0));
    panel->designerMoveTo(gp_Pnt(90, 80, 0));
    panel->designerLeftClick(gp_Pnt(90, 80, 0));
    choose(panel, SheetDrawing::ToolSegment);
    panel->designerLeftClick(gp_Pnt(100, 100, 0));
    // After one click and a move, the only segment runs from (100, 100) to (160, 130). There is no
    // earlier segment to fall back on, so OK keeps it as it is.
    panel->designerMoveTo(gp_Pnt(160, 130, 0));
    const FigurePtr segment = panel->getCurrentFigure();

    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_FALSE(host->removed()) << "OK ended the chain and kept the panel";
    // Distinguishes this OK from a closing one: the panel refused to close because it had a figure
    // to finish.
    EXPECT_FALSE(panel->canClose());
    EXPECT_FALSE(panel->getCurrentFigure());
    EXPECT_EQ(figuresOnSheet().size(), 2);
    EXPECT_TRUE(figuresOnSheet().contains(segment)) << "the single segment stays as stretched";
    EXPECT_TRUE(near(sceneRect(segment).bottomRight().x(), 160) && near(sceneRect(segment).bottomRight().y(), 130));
    EXPECT_EQ(steps(), stepsBefore);

    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    EXPECT_TRUE(figuresOnSheet().isEmpty()) << "Cancel rejects what the panel added, also after OK kept it open";
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(steps(), stepsBefore);
    // No temporary commands may remain with the manager once the panel has gone.
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
}

TEST_F(SheetDrawingTest, OkAfterThreeClicksKeepsTwoSegmentsAndTheNextOkIsOneStepWithExactUndoAndRedo)
{
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    OpenDrawing* panel = openDrawing();
    choose(panel, SheetDrawing::ToolSegment);
    // The third click begins a segment at (200, 200) that has no length yet. OK drops just that
    // one and keeps two, where a double click on a chain of three would keep one.
    for (const QPointF& p : {QPointF(100, 100), QPointF(200, 100), QPointF(200, 200)}) {
        panel->designerMoveTo(gp_Pnt(p.x(), p.y(), 0));
        panel->designerLeftClick(gp_Pnt(p.x(), p.y(), 0));
    }
    const QList<FigurePtr> chain = panel->getSegments();
    ASSERT_EQ(chain.size(), 3);

    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_FALSE(host->removed());
    EXPECT_EQ(figuresOnSheet(), chain.mid(0, 2));

    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Inserting element"));
    const Snapshot after = shoot();
    // Without this difference, the undo and redo checks below would pass on a panel that recorded
    // nothing.
    EXPECT_NE(before, after);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after undo";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
}

TEST_F(SheetDrawingTest, LineSizeZeroDrawsWithoutOutlineAndTwoDrawsASolidLine)
{
    OpenDrawing* panel = openDrawing();
    choose(panel, SheetDrawing::ToolEllipse);
    panel->designerLeftClick(gp_Pnt(100, 100, 0));
    panel->designerMoveTo(gp_Pnt(160, 140, 0));
    panel->designerLeftClick(gp_Pnt(160, 140, 0));
    ASSERT_EQ(figuresOnSheet().size(), 1);
    // The ellipse is finished, yet the changes below must still reach it: the panel goes on
    // styling the figure it drew last.
    const FigurePtr ellipse = figuresOnSheet().first();
    EXPECT_EQ(ellipse->getFigureType(), Figure::ELLIPSE);

    struct Case
    {
        float size;
        Qt::PenStyle style;
    };
    // Zero comes twice, so the style must also return from solid to none and not just start out
    // that way. The draw setting has to agree with the figure each time.
    for (const Case c : {Case{0.0f, Qt::NoPen}, Case{2.0f, Qt::SolidLine}, Case{0.0f, Qt::NoPen}}) {
        panel->getLineSize()->setValue(c.size);
        ASSERT_TRUE(drained());
        EXPECT_EQ(ellipse->getPen().style(), c.style) << "line size " << c.size;
        EXPECT_EQ(panel->getDrawSetting()->getPen().style(), c.style);
    }
    EXPECT_EQ(panel->getLineSize()->getValue(), 0.0f);

    // The background switch fills the figure with the fill colour.
    panel->getUseBackgroundColor()->setChecked(true);
    ASSERT_TRUE(drained());
    EXPECT_EQ(ellipse->getBrush().style(), Qt::SolidPattern);
    panel->getFillColor()->setColor(QColor(Qt::blue));
    // The slot is called by hand, so the check does not depend on setColor reporting the change.
    panel->slotBaseColorChanged();
    ASSERT_TRUE(drained());
    EXPECT_EQ(ellipse->getBrush().color(), QColor(Qt::blue));
    panel->getUseBackgroundColor()->setChecked(false);
    ASSERT_TRUE(drained());
    EXPECT_EQ(ellipse->getBrush().style(), Qt::NoBrush);
}

TEST_F(SheetDrawingTest, EditingPlacedFiguresChangesThemAsOneStepOrNotAtAll)
{
    // A segment comes first and a filled rectangle second. The order matters, because the first
    // figure decides whether the fill rows are shown.
    auto segment =
        std::make_shared<FigureSheet>(Figure::SEGMENT, QRectF(10, 10, 50, 0), QPen(Qt::black, 0.5), QBrush());
    auto box = std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(100, 100, 40, 30), QPen(Qt::black, 0.5),
                                             QBrush(Qt::red));
    sheet->addComponent(segment);
    sheet->addComponent(box);
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    // Cancel goes first: it must restore the sheet exactly, so that the confirming round starts
    // from the same snapshot and the step count at the end is one for both rounds.
    for (const bool confirm : {false, true}) {
        auto* panel = new OpenDrawing(QList<SheetComponentPtr>{segment, box}, sheetDesigner, &bench.manager, actions);
        host = std::make_unique<PanelHost>(panel);
        EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Editing elements"));
        EXPECT_FALSE(panel->getFigureButtons()) << "no tools when editing";
        EXPECT_FALSE(panel->getLineSize());
        EXPECT_FALSE(panel->getDrawSetting()->getFillStyleList()->isVisibleTo(panel))
            << "the first figure, a segment, has no fill rows";
        panel->designerLeftClick(gp_Pnt(300, 300, 0));
        EXPECT_FALSE(panel->getCurrentFigure()) << "clicks are ignored while editing";

        QPen pen = panel->getDrawSetting()->getPen();
        pen.setColor(Qt::green);
        panel->getDrawSetting()->setPen(pen); // a loaded colour is not reported: the editor's report follows
        // One report has to apply the pen to every edited figure, although the editor was loaded
        // from the first.
        panel->drawSettingsChange();
        ASSERT_TRUE(drained());
        EXPECT_EQ(segment->getPen().color(), QColor(Qt::green));
        EXPECT_EQ(box->getPen().color(), QColor(Qt::green));
        if (confirm)
            panel->designerDoubleLeftClick(gp_Pnt(300, 300, 0)); // with nothing in progress: OK
        else
            host->cancel();
        ASSERT_TRUE(drained());
        EXPECT_TRUE(host->removed());
        if (!confirm) {
            EXPECT_TRUE(sameSnapshot(before, shoot()));
            EXPECT_EQ(steps(), stepsBefore);
        }
    }
    // The step comes from the confirmed round; the cancelled one added none.
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Editing elements"));
    const Snapshot after = shoot();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot()));
}

// ---- the statics

class SheetDrawingImageTest : public SheetDrawingTest
{
protected:
    // Writes a 40 by 30 picture into the temporary folder and returns its path. A failed save is
    // reported but the path is returned all the same.
    QString writeImage(const QString& name, const char* format)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(QColor(20, 120, 220));
        const QString path = QDir(folder.path()).filePath(name);
        EXPECT_TRUE(picture.save(path, format)) << name.toStdString();
        return path;
    }
    /// Runs the file insertion with its dialog answered by the path (empty: cancelled).
    void insertFile(const QString& path)
    {
        // Must exist before the call below, which shows the dialog and waits for its answer.
        zoktest::FileDialogAnswerer answerer(path);
        SheetDrawing::loadImage(sheetDesigner, &bench.manager);
        EXPECT_EQ(answerer.seen, 1) << "Qt's own dialog was shown and answered";
        drained();
    }

    // Removed with its files when the fixture goes.
    QTemporaryDir folder;
};

TEST_F(SheetDrawingImageTest, CancelledDialogAddsAndLogsNothing)
{
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    // Starts recording before the insertion, so the total covers everything logged during it.
    viewtest::LogRecords log;
    insertFile(QString());
    EXPECT_TRUE(imagesOnSheet().isEmpty());
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(log.total(), 0);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

// The insertion works without a panel and pushes a finished command straight into the history, so
// each file can be undone and redone by itself.
TEST_F(SheetDrawingImageTest, EveryImageFormatIsAnUndoStepOfItsOwn)
{
    const struct
    {
        const char* name;
        const char* format;
    } files[] = {{"a.png", "PNG"}, {"b.bmp", "BMP"}, {"c.jpg", "JPG"}, {"d.ppm", "PPM"}, {"e.gif", "GIF"}};
    int count = 0;
    for (const auto& file : files) {
        // Qt lists its formats in lower case, hence toLower(). What can be written depends on the
        // installed plugins, GIF above all; an absent format is passed over and the count at the
        // end keeps the test from passing on nothing.
        if (!QImageWriter::supportedImageFormats().contains(QByteArray(file.format).toLower()))
            continue;
        const Snapshot before = shoot();
        insertFile(writeImage(QString::fromLatin1(file.name), file.format));
        ++count;
        ASSERT_EQ(imagesOnSheet().size(), 1) << file.name;
        const auto image = imagesOnSheet().first();
        // Compares the size and not the pixels, which a lossy format such as JPG does not
        // preserve.
        EXPECT_EQ(image->getPixmap().size(), QSize(40, 30)) << file.name;
        EXPECT_FALSE(image->isQrCode());
        EXPECT_EQ(bench.manager.temporaryCount(), 0) << "not a temporary command";
        const Snapshot after = shoot();
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << file.name;
        EXPECT_TRUE(imagesOnSheet().isEmpty());
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shoot())) << file.name;
        // Leaves the sheet without images again after the redo, since the next round expects
        // exactly one.
        bench.undo();
    }
    EXPECT_GE(count, 4);
}

TEST_F(SheetDrawingImageTest, TruncatedFilesAreLoggedAndAddNothing)
{
    // A noisy picture, so that a cut falls inside the pixel data of every format.
    QImage noise(120, 90, QImage::Format_RGB32);
    // A fixed seed gives the same picture on every run. The unsigned arithmetic wraps at 32 bits
    // by definition.
    quint32 seed = 7;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Shifting by 8 keeps the upper 24 bits as the colour, since the low bits of such a
            // generator repeat in short cycles. The alpha byte is set to opaque.
            noise.setPixel(x, y, 0xff000000u | (seed >> 8));
        }
    const struct
    {
        const char* name;
        const char* format;
        // The cuts range from an empty file, through one with little more than its start, to files
        // that lack just the last 3 percent, where a decoder may already have most of the picture.
        double kept; // the part of the file that is left
    } cuts[] = {{"half.png", "PNG", 0.5},  {"head.png", "PNG", 0.1}, {"half.bmp", "BMP", 0.5},
                {"most.bmp", "BMP", 0.97}, {"half.jpg", "JPG", 0.5}, {"most.jpg", "JPG", 0.97},
                {"half.ppm", "PPM", 0.5},  {"empty.png", "PNG", 0.0}};
    const int stepsBefore = steps();
    for (const auto& cut : cuts) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // Encodes into memory so that the length is known before cutting. The format is named
        // because a buffer has no file suffix to take it from.
        ASSERT_TRUE(noise.save(&buffer, cut.format)) << cut.name;
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(cut.name));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // The cast rounds down: half of 1001 bytes leaves 500, and a share of 0.0 leaves none.
        out.write(bytes.left(int(bytes.size() * cut.kept)));
        // Closing flushes the data, so the loader reads the file at its intended length.
        out.close();
        // A new recorder for each file, so exactly one message must come from each, not eight from
        // the whole run.
        viewtest::LogRecords log;
        insertFile(path);
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Error while loading file")), 1) << cut.name;
        EXPECT_TRUE(imagesOnSheet().isEmpty()) << cut.name;
    }
    EXPECT_EQ(steps(), stepsBefore);
}

TEST_F(SheetDrawingImageTest, QrCodeActionAddsAnImageMarkedAsQrCodeAsAStepOfItsOwn)
{
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    // Like the file insertion, this needs no panel and no OK: the image is one step in the history
    // as soon as the call is done.
    SheetDrawing::insetProjectQrCode(sheetDesigner, &bench.manager);
    ASSERT_TRUE(drained());
    ASSERT_EQ(imagesOnSheet().size(), 1);
    EXPECT_TRUE(imagesOnSheet().first()->isQrCode());
    EXPECT_FALSE(imagesOnSheet().first()->getPixmap().isNull());
    ASSERT_EQ(steps(), stepsBefore + 1);
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

} // namespace
