// The label tool of an element's symbol on a real electric designer, hosted by the dock, with the real
// command manager and history: the relay comes from a library written by our writer and stands at
// (5, 5) on the scheme, so a label lands in the element's own coordinates. Every recorded step is undone
// and redone to the bytes; Cancel and a label left without text leave the bytes as they were.
#include "symboltoolbench.h"

#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/electric/celectriclabel.h"
#include "gui/toolbox/electric/electricelementlabeldraw.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <functional>

using cmdtest::Snapshot;
using toolbench::local;
using toolbench::near;

namespace {

// Scheme points of the clicks. The element stands at (5, 5), so a label placed at A has the
// element's own position (15 - 5, 5 - 5) = (10, 0), and B would give (20, 10).
const QPointF A(15, 5), B(25, 15);

using Labels = QList<std::shared_ptr<ElectricLabel>>;

/// The relay's bench with two labels of the element's own.
struct LabelBench : toolbench::SymbolToolBench<ElectricElementLabelDraw>
{
    // The labels go in through the base's dress callback, which runs before the element is
    // measured and added to the scheme. Adding them here in the body would leave them out of that
    // first bounding rectangle.
    LabelBench()
        : SymbolToolBench([](ElectricElement& element) {
              // Positions are in the element's own coordinates: (2, 3) for "first" and (2, 8) for
              // "second". Insertion order matters, since the tests compare whole label lists by
              // index.
              for (const auto& [text, y] : {std::pair<QString, double>(QStringLiteral("first"), 3.0),
                                            std::pair<QString, double>(QStringLiteral("second"), 8.0)}) {
                  auto label = std::make_shared<ElectricLabel>(text, QFont(), gp_Pnt(2, y, 0));
                  // The expression is set besides the text because the tests read labels back
                  // through getExpression().
                  label->setExpression(text);
                  element.addElectricLabel(label);
              }
          })
    {
        // When the library was not read the base constructor returns early and element stays null,
        // so labels() would dereference a null pointer.
        if (!ready())
            return;
        // value() yields a null pointer for a missing index instead of asserting, so a short list
        // shows up as a failed comparison in a test rather than a crash here.
        first = labels().value(0);
        second = labels().value(1);
    }

    ElectricElementLabelDraw* hostTool(ElectricElementLabelDraw* made)
    {
        // Both ways of opening pass through here, and the wait for the manager comes after
        // hosting, so a test's first checks do not run ahead of work that opening has queued.
        host_(made, TBWidget::ElectricFigureType, QStringLiteral("Electric"));
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        return made;
    }
    ElectricElementLabelDraw* openNew()
    {
        return hostTool(new ElectricElementLabelDraw(designer.get(), element, &manager, &dock));
    }
    ElectricElementLabelDraw* openEdit(const std::shared_ptr<ElectricLabel>& label)
    {
        return hostTool(new ElectricElementLabelDraw(label, designer.get(), element, &manager, &dock));
    }

    /// Types into the label's in-place editor as the keyboard does.
    static void type(const std::shared_ptr<ElectricLabel>& label, const QString& text)
    {
        // A failed ASSERT leaves just this function, not the calling test; the caller goes on and
        // its own checks then fail too. The editor must already be in a scene, because the keys
        // are sent through it.
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->getEditor());
        ASSERT_TRUE(label->getEditor()->scene());
        for (const QChar c : text) {
            // The character travels as the event's text with key code 0, one event for each
            // character. The scene delivers it straight to the editor item, so keyboard focus
            // plays no part, and an empty text sends nothing.
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            label->getEditor()->scene()->sendEvent(label->getEditor(), &event);
        }
    }

    /// One step named after the panel; its undo gives the bytes from before, its redo those after.
    void checkOneStep(const Snapshot& before, const Snapshot& after)
    {
        EXPECT_EQ(steps(), 1);
        // Fatal, because the undo name below has no meaning without a step to undo.
        ASSERT_TRUE(projectHistory()->isUndo());
        EXPECT_EQ(projectHistory()->undoName(), QStringLiteral("Edit label"));
        // The step is left undone at the end: callers compare labels() with the starting list
        // right after this call.
        checkStep(before, after);
    }

    // Returns a copy of the list, so a result kept by a test does not follow later changes of the
    // element. The entries are shared pointers, and comparing two lists checks object identity and
    // order, not text.
    Labels labels() const { return *element->getElectricLabels(); }

    /// After any close as for every symbol tool, and no label left in its in-place editor.
    void expectGivenBack()
    {
        // This method hides the base one of the same name instead of overriding it, so the base
        // checks have to be called explicitly.
        SymbolToolBench::expectGivenBack();
        for (const auto& label : labels())
            EXPECT_FALSE(label->isEditModeOn());
    }

    // Held here as well as by the element, so the originals stay alive and comparable while an
    // editing panel has taken one out of the element's list.
    std::shared_ptr<ElectricLabel> first;
    std::shared_ptr<ElectricLabel> second;
};

class SymbolLabelTool : public toolbench::FreshBenchTest<LabelBench>
{
};

TEST_F(SymbolLabelTool, aPlacedLabelStandsInTheElementsCoordinatesAndOkRecordsOneStep)
{
    // Taken before the panel opens, because opening already puts the element into its editing
    // state; the undo is later compared with these bytes.
    const Snapshot before = b->shoot();
    const QByteArray symbolBefore = b->symbol->getStoredBlock();
    auto* tool = b->openNew();
    EXPECT_EQ(tool->getTitleLabel()->text(), QStringLiteral("Edit label"));
    EXPECT_EQ(tool->getDescriptionTip(), QStringLiteral("Use $ signs to insert parameter value ($parameter key$)"));
    EXPECT_FALSE(tool->getToolBox()->isVisibleTo(tool)) << "no page before the label exists";
    EXPECT_TRUE(b->element->isEdited());
    EXPECT_EQ(int(b->designer->getSelectionMode()), 25);

    b->click(A);
    const auto label = tool->getLabel();
    ASSERT_TRUE(label);
    // The click at (15, 5) must be stored as (10, 0); a label that kept the scheme point would be
    // off by the placement.
    EXPECT_TRUE(near(label->getPosition(), local(A)));
    // A new label goes to the end, behind the two existing ones, and is in the element's and the
    // symbol's lists as soon as it is placed, before OK.
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second, label}));
    EXPECT_TRUE(b->symbol->getLabels()->contains(label));
    EXPECT_TRUE(label->isEditModeOn());
    EXPECT_TRUE(tool->getToolBox()->isVisibleTo(tool));
    EXPECT_EQ(b->steps(), 0) << "nothing recorded while the panel is open";

    b->type(label, QStringLiteral("K"));
    // A second click, or a double click, elsewhere only gives the typing back.
    b->click(B);
    b->doubleClick(B);
    EXPECT_EQ(tool->getLabel(), label);
    EXPECT_EQ(b->labels().size(), 3);
    EXPECT_TRUE(near(label->getPosition(), local(A)));
    // Typing again after the clicks at B shows that the editor still holds the first character:
    // "K" and "1" must come out as "K1" after OK.
    b->type(label, QStringLiteral("1"));
    EXPECT_EQ(b->symbol->getStoredBlock(), symbolBefore) << "the symbol does not store a label being typed";

    b->ok();
    EXPECT_EQ(label->getExpression(), QStringLiteral("K1"));
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second, label}));
    b->expectGivenBack();
    // The second snapshot is evaluated as an argument, after OK and before the check undoes the
    // step.
    b->checkOneStep(before, b->shoot());
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
}

TEST_F(SymbolLabelTool, nothingIsRecordedWithoutATypedLabel)
{
    struct Case
    {
        const char* name;
        // May be empty, meaning that the panel is closed untouched; the loop tests it first, since
        // calling an empty std::function throws.
        std::function<void(LabelBench&)> work;
        bool cancel;
    };
    const Case cases[] = {
        {"OK before any click", nullptr, false},
        {"Cancel before any click", nullptr, true},
        {"Cancel after placing and typing",
         [](LabelBench& f) {
             f.click(A);
             f.type(f.tool->getLabel(), QStringLiteral("X1"));
         },
         true},
        {"OK on a label left blank",
         [](LabelBench& f) {
             // A double click on the empty scheme places a label just as a click does, otherwise
             // type() would fail on a null label. Two spaces count as no text, so OK drops the
             // label.
             f.doubleClick(A);
             f.type(f.tool->getLabel(), QStringLiteral("  "));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case, so that step counts start at 0 and nothing placed by the
        // previous case is left.
        renew();
        const Snapshot before = b->shoot();
        b->openNew();
        if (c.work)
            c.work(*b);
        c.cancel ? b->cancel() : b->ok();
        EXPECT_EQ(b->steps(), 0);
        EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        b->expectGivenBack();
    }
}

TEST_F(SymbolLabelTool, editingOkIsOneStepWhoseUndoBringsTheOriginalBack)
{
    const Snapshot before = b->shoot();
    auto* tool = b->openEdit(b->first);
    const auto copy = tool->getLabel();
    ASSERT_TRUE(copy);
    // The panel works on a copy, so typing cannot touch the original, which the undo later puts
    // back as the same object.
    EXPECT_NE(copy, b->first);
    EXPECT_EQ(tool->getReplacedLabel(), b->first);
    EXPECT_EQ(b->labels(), (Labels{copy, b->second})) << "the copy stands in the original's place";
    EXPECT_TRUE(copy->isEditModeOn());
    EXPECT_TRUE(tool->getToolBox()->isVisibleTo(tool));
    EXPECT_EQ(b->steps(), 0);

    b->type(copy, QStringLiteral("changed"));
    b->ok();
    EXPECT_EQ(b->labels(), (Labels{copy, b->second}));
    // The result is "changed" and not "firstchanged": the typing replaces the text the editor
    // opened with.
    EXPECT_EQ(copy->getExpression(), QStringLiteral("changed"));
    EXPECT_TRUE(near(copy->getPosition(), b->first->getPosition()));
    b->expectGivenBack();
    b->checkOneStep(before, b->shoot());
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
    EXPECT_EQ(b->first->getExpression(), QStringLiteral("first"));
}

TEST_F(SymbolLabelTool, editingEndedWithoutARecordPutsTheOriginalBackInItsPlace)
{
    struct Case
    {
        const char* name;
        // An empty string sends no key at all, while a single space replaces the old text and
        // leaves the label blank, which OK treats like a cancelled edit.
        const char* typed;
        bool cancel;
    };
    const Case cases[] = {
        {"Cancel after typing", "changed", true},
        {"Cancel without typing", "", true},
        {"OK on a text typed away", " ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renew();
        const Snapshot before = b->shoot();
        auto* tool = b->openEdit(b->first);
        b->type(tool->getLabel(), QString::fromLatin1(c.typed));
        c.cancel ? b->cancel() : b->ok();
        EXPECT_EQ(b->steps(), 0);
        // Order counts here: the original has to return to index 0, not to the end behind
        // "second".
        EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
        EXPECT_EQ(b->first->getExpression(), QStringLiteral("first"));
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        b->expectGivenBack();
    }
}

TEST_F(SymbolLabelTool, aHiddenPageShowsTheElementAndIgnoresItsClicks)
{
    auto* tool = b->openNew();
    // Stands for the dock hiding the page while the panel stays open. The element leaves its
    // editing state and enters it again when the page is shown.
    tool->deactivated(true);
    EXPECT_FALSE(b->element->isEdited());
    b->click(A);
    EXPECT_FALSE(tool->getLabel()) << "a click on the scheme behind a hidden page places nothing";
    tool->deactivated(false);
    EXPECT_TRUE(b->element->isEdited());
    b->click(A);
    // Fatal, since type() and the checks below need a label.
    ASSERT_TRUE(tool->getLabel());
    b->type(tool->getLabel(), QStringLiteral("Q"));
    // Fetched before OK closes the panel, so the comparison below does not go through the tool.
    const auto label = tool->getLabel();
    b->ok();
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second, label}));
    EXPECT_EQ(b->steps(), 1);
    b->expectGivenBack();
}

TEST_F(SymbolLabelTool, seededGesturesRecordAtMostOneStepThatUndoesToTheBytes)
{
    // In the element's coordinates these are (10, 0), (20, 10), its origin (0, 0) and (25, -5), so
    // a negative coordinate is covered as well.
    const QPointF grid[] = {A, B, QPointF(5, 5), QPointF(30, 0)};
    for (quint32 seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        renew();
        // The seed fixes the whole sequence, so the seed shown in a failure's trace replays the
        // same gestures.
        QRandomGenerator random(seed);
        const Snapshot before = b->shoot();
        // Editing takes the second label, so the first one has to survive whatever the gestures
        // do; that is checked after the panel closes.
        auto* tool = random.bounded(2) ? b->openEdit(b->second) : b->openNew();
        // bounded(6) gives 0 to 5, hence one to six gestures.
        const int gestures = 1 + random.bounded(6);
        for (int i = 0; i < gestures; ++i) {
            const QPointF p = grid[random.bounded(int(std::size(grid)))];
            switch (random.bounded(4)) {
            case 0:
                b->click(p);
                break;
            case 1:
                b->doubleClick(p);
                break;
            case 2:
                // A new panel has no label until a click has placed one, and type() would report a
                // failure for null.
                if (tool->getLabel())
                    b->type(tool->getLabel(), random.bounded(2) ? QStringLiteral("ab") : QStringLiteral(" "));
                break;
            default:
                // The page is shown again within the same gesture, so the click in between must be
                // ignored and the next gesture meets an active panel.
                tool->deactivated(true);
                b->click(p);
                tool->deactivated(false);
                break;
            }
        }
        switch (random.bounded(3)) {
        case 0:
            b->ok();
            break;
        case 1:
            b->cancel();
            break;
        default:
            b->hiddenPageDropped();
            break;
        }
        // Holds for each way of closing: a blank label has either been dropped or replaced by its
        // original.
        for (const auto& label : b->labels())
            EXPECT_FALSE(label->getExpression().trimmed().isEmpty()) << "a label without text stays";
        EXPECT_TRUE(b->labels().contains(b->first));
        EXPECT_EQ(b->symbol->getLabels()->size(), b->labels().size());
        EXPECT_LE(b->steps(), 1);
        // Undo is called only if a step exists; with no step the bytes must already match, so the
        // comparison below serves both outcomes.
        if (b->steps() == 1) {
            b->undo();
            EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
        }
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        EXPECT_EQ(int(b->designer->getSelectionMode()), 0);
        EXPECT_EQ(b->designer->getCursorSnappingMode(), DesignerElectric::SNAP_NONE);
    }
}

} // namespace
