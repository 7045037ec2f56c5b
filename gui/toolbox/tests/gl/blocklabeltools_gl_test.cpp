// The block and free label tools on a real electric designer hosted by the dock, with the real command
// manager and history: frames drawn by two clicks, labels placed and edited in place, every OK one
// step whose undo gives back the project bytes from before the tool and whose redo gives those after
// OK, Cancel leaving the bytes as they were, and nothing without area or text ever recorded.
#include "gui/toolbox/tests/toolpagebench.h"

#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/component/cdrawsetting.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/crotate.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/celectriclabel.h"
#include "gui/toolbox/electric/electricschemeaddblock.h"
#include "gui/toolbox/electric/electricschemeaddlabel.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>

using cmdtest::Snapshot;

namespace {

/// A scheme with two free labels and a block, a real electric designer on it, a real manager and
/// history, and a dock that hosts the tools as the main window does.
struct ToolBench : toolbench::ToolPageBench<ElectricSchemeToolBox>
{
    // A plain project is the default; the font size test passes a complex one instead.
    explicit ToolBench(ProjectPtr chosen = viewtest::makeProject())
        : ToolPageBench(std::move(chosen)), scheme(std::make_shared<ElectricScheme>())
    {
        // These two labels and the block are there before any tool opens, so the tests can see
        // whether a tool disturbs its neighbours or their order.
        first = std::make_shared<ElectricLabel>(QStringLiteral("first"), QFont(), gp_Pnt(10, 20, 0));
        second = std::make_shared<ElectricLabel>(QStringLiteral("second"), QFont(), gp_Pnt(30, 20, 0));
        // What the in-place editor opens with and what a typed label holds.
        first->setExpression(QStringLiteral("first"));
        second->setExpression(QStringLiteral("second"));
        scheme->addElectricLabel(first);
        scheme->addElectricLabel(second);
        scheme->addElectricBlock(std::make_shared<ElectricBlock>(QRectF(0, -50, 40, 20)));
        // Attached last, when the scheme already has its contents, so the bytes taken at the start
        // of a test include the labels and the block.
        attach(scheme);
    }

    // The concrete type is handed back so that tests can reach the tool's own methods. The pointer
    // is good only until the tool is deleted; after that, tests ask the guarded pointer of the
    // bench, which turns null.
    template <class Tool> Tool* hostTool(Tool* made)
    {
        host_(made, TBWidget::ElectricSchemeType, QStringLiteral("Electric"));
        return made;
    }
    ElectricSchemeAddBlock* openBlock()
    {
        return hostTool(new ElectricSchemeAddBlock(designer.get(), &manager, &dock));
    }
    ElectricSchemeAddLabel* openLabel()
    {
        return hostTool(new ElectricSchemeAddLabel(designer.get(), &manager, &dock));
    }
    // Giving a label selects editing: the tool then works on a copy of it, while openLabel starts
    // without a label until the first click.
    ElectricSchemeAddLabel* editLabel(const std::shared_ptr<ElectricLabel>& label)
    {
        return hostTool(new ElectricSchemeAddLabel(label, designer.get(), &manager, &dock));
    }

    /// As for every page, and a hidden page hears no designer events.
    void hiddenPageDropped()
    {
        // The page is hidden before its dialog is removed, because the check in between is about a
        // page that still exists but is no longer shown. The tool may also be gone by then, which
        // is accepted.
        dock.changeCurrentMainWidget(nullptr);
        EXPECT_TRUE(tool.isNull() || !tool->isActive()) << "a hidden page hears no designer events";
        dock.removeDesignerDialog(designer.get());
        finish();
    }

    // The designer's reports sent as they come, without running the deletions they scheduled.
    void move(double x, double y) { reportMove(QPointF(x, y)); }
    // After a click that ends the tool, the tool object still exists until finish() or flush() is
    // called. Tests use that gap to send late events.
    void click(double x, double y) { reportClick(QPointF(x, y)); }
    void doubleClick(double x, double y) { reportDoubleClick(QPointF(x, y)); }

    /// Types into the label's in-place editor as the keyboard does.
    static void type(const std::shared_ptr<ElectricLabel>& label, const QString& text)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
        // function returning void.
        ASSERT_TRUE(label->getEditor());
        ASSERT_TRUE(label->getEditor()->scene());
        for (const QChar c : text) {
            // Each character is one key press that carries its text and no key code, so an empty
            // string sends nothing. Sending through the scene straight to the editor makes the
            // typing independent of window focus.
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            label->getEditor()->scene()->sendEvent(label->getEditor(), &event);
        }
    }

    /// One step more than at opening, named so; undo gives the bytes from before, redo those after.
    void checkOneStep(const Snapshot& before, int stepsBefore, const QString& name)
    {
        // Has to be taken before checkStep starts to undo and redo. The tool must be finished by
        // now, or its step would not be in the history yet.
        const Snapshot after = shoot();
        ASSERT_EQ(steps(), stepsBefore + 1);
        EXPECT_EQ(projectHistory()->undoName(), name);
        // Afterwards the project is left in the undone state, which the test of an edited label
        // relies on when it looks for the old label.
        checkStep(before, after);
    }

    QList<std::shared_ptr<ElectricBlock>> newBlocks() const
    {
        // Works on a copy of the list, so the scheme keeps its blocks. The block from the
        // constructor is the first one, and everything behind it was added by a tool.
        auto blocks = scheme->getElectricBlocks();
        blocks.removeFirst();
        return blocks;
    }
    QList<std::shared_ptr<ElectricLabel>> otherLabels() const
    {
        auto labels = scheme->getElectricLabels();
        // Removal is by pointer. While a label is edited it is absent from the scheme, so nothing
        // is removed for it, and its copy counts as another label.
        labels.removeAll(first);
        labels.removeAll(second);
        return labels;
    }

    /// Nothing without area or text is in the scheme.
    ::testing::AssertionResult nothingDegenerate() const
    {
        for (const auto& block : scheme->getElectricBlocks()) {
            // A frame drawn from right to left may have a negative width. Normalising turns a
            // width of -8 into 8, so only frames that are really flat fall under the limit.
            const QRectF r = block->getRect().normalized();
            if (r.width() < 1e-6 || r.height() < 1e-6)
                return ::testing::AssertionFailure() << "a block without area at " << r.x() << "," << r.y();
        }
        // A label holding just spaces counts as one without text, the same as an empty one.
        for (const auto& label : scheme->getElectricLabels())
            if (label->getExpression().trimmed().isEmpty())
                return ::testing::AssertionFailure() << "a label without text";
        return ::testing::AssertionSuccess();
    }

    // Shared pointers let a test compare identity and still read a label after a tool has taken it
    // out of the scheme.
    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricLabel> first, second;
};

void chooseStyle(ElectricSchemeAddBlock* tool, Qt::PenStyle style)
{
    QComboBox* list = tool->getLineStyleWidget()->getList();
    // The entry is found by the style stored with it, not by its place in the list. Choosing the
    // entry that is already current changes no index, so the tool would get no notice.
    list->setCurrentIndex(list->findData(int(style)));
}

} // namespace

// ---- Block

TEST(BlockTool, twoClicksGiveOneNormalisedDashedFrameAsOneStep)
{
    // Two frames, each clicked in both directions, must give the same rectangle. Heights change
    // sign between designer and item: clicks at (-3, 4) and (5, -2) become y -4 and 2, which gives
    // a frame 8 wide and 6 high.
    const struct
    {
        QPointF a, b;
        QRectF item;
    } cases[] = {
        {{-3, 4}, {5, -2}, QRectF(QPointF(-3, -4), QPointF(5, 2))},
        {{5, -2}, {-3, 4}, QRectF(QPointF(-3, -4), QPointF(5, 2))},
        {{0, 0}, {10, 5}, QRectF(QPointF(0, -5), QPointF(10, 0))},
        {{10, 5}, {0, 0}, QRectF(QPointF(0, -5), QPointF(10, 0))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.x() << "," << c.a.y() << " to " << c.b.x() << "," << c.b.y());
        ToolBench b;
        const Snapshot before = b.shoot();
        const int steps = b.steps();
        auto* tool = b.openBlock();
        EXPECT_EQ(tool->getTitle(), QStringLiteral("Electric block"));
        EXPECT_EQ(tool->getLineStyleWidget()->getPenStyle(), Qt::DashLine);
        b.click(c.a.x(), c.a.y());
        ASSERT_TRUE(tool->getBlock());
        // Far away from the second corner on purpose, so the final frame is right only if the
        // second click sets the corner itself and does not keep the last mouse position.
        b.move(100, 100);
        // From the corner (-3, 4) the raw height would be -100 + 4 = -96, so the expected
        // rectangle is normalised to a top of -100 and a height of 96.
        EXPECT_EQ(tool->getBlock()->getRect(), QRectF(QPointF(c.a.x(), -c.a.y()), QPointF(100, -100)).normalized())
            << "the frame follows the mouse";
        b.click(c.b.x(), c.b.y());
        // Runs the deletion that the second click scheduled; before this the guarded pointer would
        // not be null yet.
        b.finish();
        EXPECT_TRUE(b.tool.isNull()) << "the second click finishes the tool";
        const auto added = b.newBlocks();
        ASSERT_EQ(added.size(), 1);
        // Compared without normalising here, so the recorded rectangle itself must already be in
        // normal form, whichever corner was clicked first.
        EXPECT_EQ(added[0]->getRect(), c.item);
        EXPECT_EQ(added[0]->getLineStyle(), Qt::DashLine);
        b.checkOneStep(before, steps, QStringLiteral("Electric block"));
    }
}

TEST(BlockTool, aLineStyleChosenAtAnyTimeIsTheFramesAtOnce)
{
    ToolBench b;
    const Snapshot before = b.shoot();
    const int steps = b.steps();
    auto* tool = b.openBlock();
    chooseStyle(tool, Qt::DotLine); // before the first click: the frame starts with it
    b.click(0, 0);
    EXPECT_EQ(tool->getBlock()->getLineStyle(), Qt::DotLine);
    b.move(8, 6);
    chooseStyle(tool, Qt::DashDotLine);
    EXPECT_EQ(tool->getBlock()->getLineStyle(), Qt::DashDotLine) << "shown while the frame follows the mouse";
    // A further move after the change shows that following the mouse does not put the earlier
    // style back.
    b.move(9, 7);
    b.click(12, 9);
    b.finish();
    ASSERT_EQ(b.newBlocks().size(), 1);
    EXPECT_EQ(b.newBlocks()[0]->getLineStyle(), Qt::DashDotLine);
    b.checkOneStep(before, steps, QStringLiteral("Electric block"));
}

TEST(BlockTool, cancelLeavesNoBlockAndNoStep)
{
    // No click covers a tool closed untouched; one click covers a frame in the middle of being
    // drawn.
    for (int clicks = 0; clicks <= 1; ++clicks) {
        SCOPED_TRACE(clicks);
        ToolBench b;
        const Snapshot before = b.shoot();
        const int steps = b.steps();
        auto* tool = b.openBlock();
        if (clicks) {
            b.click(1, 1);
            b.move(6, -4);
            // The unfinished frame is a real member of the scheme, so Cancel has to remove it and
            // not merely stop drawing.
            ASSERT_EQ(b.newBlocks().size(), 1) << "the frame is on the scheme while drawn";
        }
        Q_UNUSED(tool)
        b.cancel();
        EXPECT_TRUE(b.tool.isNull());
        EXPECT_TRUE(b.newBlocks().isEmpty());
        EXPECT_EQ(b.steps(), steps);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    }
}

TEST(BlockTool, aFrameWithoutAreaIsWithdrawnAndNothingIsRecorded)
{
    // Five ways to end the tool with a flat frame. They share the checks after the switch, because
    // none may leave a block, a step or a changed byte.
    enum Ending {
        DoubleClickAfterFirstPress,
        SecondClickLevel,
        SecondClickAbove,
        OkAtTheFirstCorner,
        DroppedAtTheFirstCorner
    };
    for (Ending ending : {DoubleClickAfterFirstPress, SecondClickLevel, SecondClickAbove, OkAtTheFirstCorner,
                          DroppedAtTheFirstCorner}) {
        SCOPED_TRACE(int(ending));
        ToolBench b;
        const Snapshot before = b.shoot();
        const int steps = b.steps();
        b.openBlock();
        switch (ending) {
        case DoubleClickAfterFirstPress:
            // The whole gesture stays at (4, 4), so the frame has neither width nor height.
            b.doubleClick(4, 4);
            b.finish();
            break;
        case SecondClickLevel:
            // Both clicks have y = 4, so the frame is 5 wide and has no height; a test for an
            // empty width alone would miss it.
            b.click(4, 4);
            b.move(9, 4);
            b.click(9, 4);
            b.finish();
            break;
        case SecondClickAbove:
            // Both clicks have x = 4, so the frame is 11 high and has no width, the counterpart of
            // the level case.
            b.click(4, 4);
            b.click(4, -7);
            b.finish();
            break;
        case OkAtTheFirstCorner:
            b.click(4, 4);
            // A move onto the corner itself updates the frame but gives it no area, so OK has to
            // withdraw it as well.
            b.move(4, 4);
            b.ok();
            break;
        case DroppedAtTheFirstCorner:
            // Neither OK nor Cancel is pressed here; the frame must also be withdrawn when its
            // page is hidden and removed.
            b.click(4, 4);
            b.hiddenPageDropped();
            break;
        }
        EXPECT_TRUE(b.tool.isNull());
        EXPECT_TRUE(b.newBlocks().isEmpty());
        EXPECT_EQ(b.steps(), steps);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    }
}

TEST(BlockTool, eventsAfterTheSecondClickNoLongerChangeTheRecordedFrame)
{
    ToolBench b;
    b.openBlock();
    b.click(0, 0);
    // This click completes the frame, but finish() is left for later, so the tool object is still
    // there for the two events that follow.
    b.click(6, 3);
    // Still heard before the deferred deletion runs.
    b.move(40, 40);
    b.click(50, 50);
    b.finish();
    ASSERT_EQ(b.newBlocks().size(), 1);
    // The clicks (0, 0) and (6, 3) give y from -3 to 0. Had the late move or click been taken, the
    // corner would lie elsewhere or a second block would be found above.
    EXPECT_EQ(b.newBlocks()[0]->getRect(), QRectF(QPointF(0, -3), QPointF(6, 0)));
}

// ---- Label

TEST(LabelTool, aPlacedLabelIsTypedInPlaceAndOkRecordsOneStep)
{
    ToolBench b;
    const Snapshot before = b.shoot();
    const int steps = b.steps();
    auto* tool = b.openLabel();
    EXPECT_EQ(tool->getTitle(), QStringLiteral("Electric scheme label"));
    EXPECT_TRUE(tool->getToolBox()->isHidden()) << "no page before a label is placed";
    b.click(7, 3);
    // There is no label before the first click, so it can be fetched only now.
    const auto label = tool->getLabel();
    ASSERT_TRUE(label);
    EXPECT_FALSE(tool->getToolBox()->isHidden());
    EXPECT_TRUE(label->isEditModeOn());
    // Unlike the rectangle of a block, the position of a label is given in designer coordinates,
    // so y keeps its sign.
    EXPECT_EQ(label->getPosition(), QPointF(7, 3));
    b.type(label, QStringLiteral("Hel"));
    // Further clicks and a double click only give the typing back.
    b.click(60, 60);
    b.doubleClick(-20, 5);
    // Lets pending deletions run, so the check that follows would notice a tool that had scheduled
    // its own end.
    b.flush();
    ASSERT_FALSE(b.tool.isNull()) << "a double click does not finish this tool";
    EXPECT_EQ(b.otherLabels(), QList<std::shared_ptr<ElectricLabel>>{label});
    // The text comes out as Hello only if the clicks in between kept the editor open with its text
    // and its cursor after the third letter.
    b.type(label, QStringLiteral("lo"));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot())) << "a label being typed is not saved";
    b.ok();
    EXPECT_TRUE(b.tool.isNull());
    EXPECT_EQ(label->getExpression(), QStringLiteral("Hello"));
    EXPECT_FALSE(label->isEditModeOn());
    EXPECT_EQ(b.otherLabels(), QList<std::shared_ptr<ElectricLabel>>{label});
    b.checkOneStep(before, steps, QStringLiteral("Electric scheme label"));
}

TEST(LabelTool, rotationAndFontFromThePageReachThePlacedLabel)
{
    ToolBench b;
    auto* tool = b.openLabel();
    b.click(0, 0);
    const auto label = tool->getLabel();
    b.type(label, QStringLiteral("X1"));
    CElectricLabel* page = tool->getEditor();
    // The signal is sent in place of a user turning the control. The label must follow at once,
    // before OK.
    emit page->getRotateWidget()->sigRotateChange(45);
    EXPECT_FLOAT_EQ(label->getRotation(), 45.0f);
    page->getFontWidget()->setSize(20);
    // The test sends the change notice itself after setting the size, and the tool reacts by
    // giving the label the new font.
    emit page->getFontWidget()->signalChange();
    EXPECT_EQ(label->getFont().pointSize(), 20);
    b.ok();
    // Checked again because closing the in-place editor on OK must not reset the font or the
    // rotation.
    EXPECT_EQ(label->getFont().pointSize(), 20);
    EXPECT_FLOAT_EQ(label->getRotation(), 45.0f);
}

TEST(LabelTool, cancelOrNoTextLeavesNoLabelAndNoStep)
{
    // Cancel discards even real text, and OK with nothing or only spaces typed must end the same
    // way. Text with OK is the one combination that records a label, and another test covers it.
    const struct
    {
        const char* typed;
        bool cancel;
    } cases[] = {{"text", true}, {"", false}, {"   ", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "'" << c.typed << "' cancel " << c.cancel);
        ToolBench b;
        const Snapshot before = b.shoot();
        const int steps = b.steps();
        auto* tool = b.openLabel();
        b.click(5, 5);
        // For an empty string no key is sent, but the helper still checks that the editor is open.
        b.type(tool->getLabel(), QString::fromLatin1(c.typed));
        c.cancel ? b.cancel() : b.ok();
        EXPECT_TRUE(b.tool.isNull());
        EXPECT_TRUE(b.otherLabels().isEmpty());
        EXPECT_EQ(b.steps(), steps);
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
    }
}

TEST(LabelTool, editModeCancelPutsTheOriginalBackInItsPlaceWithoutAStep)
{
    ToolBench b;
    const Snapshot before = b.shoot();
    const int steps = b.steps();
    auto* tool = b.editLabel(b.first);
    EXPECT_EQ(tool->getTitle(), QStringLiteral("Edit electric scheme label"));
    const auto copy = tool->getLabel();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, b.first);
    EXPECT_FALSE(b.scheme->getElectricLabels().contains(b.first)) << "the copy stands in for the label";
    EXPECT_TRUE(b.scheme->getElectricLabels().contains(copy));
    EXPECT_TRUE(copy->isEditModeOn());
    // The old text is not deleted first. The result below holds only if the first letter replaces
    // it; otherwise the new letters would be mixed with the old ones.
    b.type(copy, QStringLiteral("changed"));
    EXPECT_EQ(copy->getExpression(), QStringLiteral("changed")) << "typing replaces the whole text";
    b.cancel();
    // The order counts: the original must return to the front and not be appended behind the
    // second label, or the saved bytes would differ.
    EXPECT_EQ(b.scheme->getElectricLabels(), (QList<std::shared_ptr<ElectricLabel>>{b.first, b.second}));
    // The typing went into the copy, so the original never lost its text and nothing has to be
    // restored in it.
    EXPECT_EQ(b.first->getExpression(), QStringLiteral("first"));
    EXPECT_EQ(b.steps(), steps);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, b.shoot()));
}

TEST(LabelTool, editModeOkThenUndoBringsTheOldTextBackInItsPlace)
{
    ToolBench b;
    const Snapshot before = b.shoot();
    const int steps = b.steps();
    auto* tool = b.editLabel(b.first);
    const auto copy = tool->getLabel();
    EXPECT_EQ(tool->getEditor()->getFontWidget()->getSize(), b.first->getFont().pointSize())
        << "the page shows the edited label's font";
    b.type(copy, QStringLiteral("changed"));
    b.ok();
    // After OK the edited copy stands at the end of the list, no longer at the place of the
    // original. Undo must therefore restore the order as well as the label.
    EXPECT_EQ(b.scheme->getElectricLabels(), (QList<std::shared_ptr<ElectricLabel>>{b.second, copy}));
    EXPECT_EQ(copy->getExpression(), QStringLiteral("changed"));
    EXPECT_EQ(copy->getPosition(), b.first->getPosition());
    b.checkOneStep(before, steps, QStringLiteral("Edit electric scheme label"));
    // This reads the state that checkOneStep leaves behind, with the step undone and the original
    // back in front.
    EXPECT_EQ(b.scheme->getElectricLabels(), (QList<std::shared_ptr<ElectricLabel>>{b.first, b.second}));
    EXPECT_EQ(b.first->getExpression(), QStringLiteral("first"));
}

TEST(LabelTool, aComplexProjectGivesFiveTimesTheFontSize)
{
    ToolBench plain;
    ToolBench complex(std::make_shared<ComplexProject>());
    ASSERT_TRUE(complex.project->isComplex());
    auto* plainTool = plain.openLabel();
    auto* complexTool = complex.openLabel();
    const int plainSize = plainTool->getEditor()->getFontWidget()->getSize();
    // With a size of zero the factor of five would prove nothing, since five times zero is also
    // zero.
    ASSERT_GT(plainSize, 0);
    EXPECT_EQ(complexTool->getEditor()->getFontWidget()->getSize(), 5 * plainSize);
    plain.click(0, 0);
    complex.click(0, 0);
    // The page's size must also arrive at the label placed by the click, not only be shown on the
    // page.
    EXPECT_EQ(plainTool->getLabel()->getFont().pointSize(), plainSize);
    EXPECT_EQ(complexTool->getLabel()->getFont().pointSize(), 5 * plainSize);
    plain.cancel();
    complex.cancel();
}

// ---- Seeded sequences

TEST(BlockLabelToolsRobustness, seededSequencesAddNothingDegenerateAndUndoExactly)
{
    // The seeds are fixed, so a failing sequence can be run again from the seed in the trace.
    for (quint32 seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        QRandomGenerator random(seed);
        ToolBench b;
        const Snapshot opening = b.shoot();
        const int steps = b.steps();
        const int kind = int(random.bounded(3)); // block, new label, edited label
        if (kind == 0)
            b.openBlock();
        else if (kind == 1)
            b.openLabel();
        else
            b.editLabel(random.bounded(2) ? b.first : b.second);
        // Gives only -8, -4, 0, 4 and 8. On such a coarse grid, repeated points and level or
        // upright pairs come up often, and these are the frames without area.
        auto coordinate = [&random] { return double(int(random.bounded(5)) - 2) * 4.0; };
        const int actions = 1 + int(random.bounded(8));
        // One to eight actions, fewer if the tool ends by itself, as the block tool does on its
        // second click.
        for (int i = 0; i < actions && !b.tool.isNull(); ++i) {
            const double x = coordinate(), y = coordinate();
            switch (random.bounded(5)) {
            case 0:
                b.move(x, y);
                break;
            case 1:
                b.click(x, y);
                break;
            case 2:
                b.doubleClick(x, y);
                break;
            case 3:
                b.tool->deactivated(true);
                b.click(x, y); // not heard while deactivated
                b.tool->deactivated(false);
                break;
            default:
                // A label tool without a placed label falls through both branches and does nothing
                // in this round. Half of the typing is a single space, which often leaves a label
                // without visible text.
                if (auto* label = qobject_cast<ElectricSchemeAddLabel*>(b.tool.data()); label && label->getLabel())
                    b.type(label->getLabel(), random.bounded(2) ? QStringLiteral("ab") : QStringLiteral(" "));
                else if (auto* block = qobject_cast<ElectricSchemeAddBlock*>(b.tool.data()))
                    chooseStyle(block, random.bounded(2) ? Qt::DotLine : Qt::SolidLine);
                break;
            }
            // Runs a scheduled deletion now, so the loop condition sees that the tool is gone
            // before another event is sent to it.
            b.flush();
        }
        // A tool still open is ended in one of three ways, so each sequence reaches the checks
        // with no tool left.
        if (!b.tool.isNull()) {
            switch (random.bounded(3)) {
            case 0:
                b.ok();
                break;
            case 1:
                b.cancel();
                break;
            default:
                b.hiddenPageDropped();
                break;
            }
        }
        EXPECT_TRUE(b.tool.isNull());
        EXPECT_TRUE(b.nothingDegenerate());
        // Without a step the bytes must equal the opening ones; otherwise exactly one step is
        // allowed. Its name depends on the tool drawn, so the name found in the history is passed
        // in and is not itself tested here.
        if (b.steps() == steps)
            EXPECT_TRUE(cmdtest::sameSnapshot(opening, b.shoot())) << "nothing recorded, nothing changed";
        else
            b.checkOneStep(opening, steps, b.projectHistory()->undoName());
    }
}
