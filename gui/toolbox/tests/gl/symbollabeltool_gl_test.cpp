// The label tool of an element's symbol on a real electric designer, hosted by the dock, with the real
// command manager and history: the relay comes from a library written by our writer and stands at
// (5, 5) on the scheme, so a label lands in the element's own coordinates. Every recorded step is undone
// and redone to the bytes; Cancel and a label left without text leave the bytes as they were.
#include "panetestsupport.h"

#include "support/commandtestsupport.h"
#include "support/droplibrary.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/celectriclabel.h"
#include "gui/toolbox/electric/electricelementlabeldraw.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using cmdtest::Snapshot;

namespace {

const QPointF placement(5.0, 5.0);
const QPointF A(15, 5), B(25, 15);

QPointF local(const QPointF& scheme)
{
    return scheme - placement;
}

bool near(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-6;
}

using Labels = QList<std::shared_ptr<ElectricLabel>>;

/// A project whose scheme holds the library relay at (5, 5) with two labels of its own, a real electric
/// designer on it with a snapping mode of its own, a real manager and history, and a dock hosting the tool.
struct LabelBench
{
    LabelBench() : project(viewtest::makeProject()), history(&manager), dock(&manager, nullptr, &host)
    {
        if (!library.ready())
            return;
        composition = library.load(library.relayCuid);
        project->addComposition(composition, false);
        symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
        // The centre of gravity computed from the figures, as the symbol editor leaves it.
        const auto scratch = std::make_shared<Segment2d>(QPointF(0, 0), QPointF(1, 0));
        symbol->addFigure(scratch);
        symbol->removeFigure(scratch);
        scheme = std::make_shared<ElectricScheme>();
        element = ElectricElement::forComposition(composition, symbol);
        element->setPosition(placement);
        first = std::make_shared<ElectricLabel>(QStringLiteral("first"), QFont(), gp_Pnt(2, 3, 0));
        second = std::make_shared<ElectricLabel>(QStringLiteral("second"), QFont(), gp_Pnt(2, 8, 0));
        first->setExpression(QStringLiteral("first"));
        second->setExpression(QStringLiteral("second"));
        element->addElectricLabel(first);
        element->addElectricLabel(second);
        element->rebuildBoundingRect();
        scheme->addElectricElement(element);
        project->addElectricScheme(scheme);
        designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
        designer->setCursorSnappingMode(DesignerElectric::SNAP_NONE, nullptr);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
        dock.changeCurrentMainWidget(designer.get());
        project->selector()->selectElectricComponent(element, SelectionManager::SelectionMode(0));
    }
    ~LabelBench()
    {
        cmdtest::waitDrained(manager);
        if (designer)
            manager.removeActiveDesigner(designer.get());
    }
    bool ready() const { return designer != nullptr; }

    ElectricElementLabelDraw* hostTool(ElectricElementLabelDraw* made)
    {
        tool = made;
        dock.createNewDialog(designer.get(), TBWidget::ElectricFigureType, 0x400400, made, QStringLiteral("Electric"));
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

    void finish()
    {
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        panetest::flushDeletions();
        EXPECT_TRUE(tool.isNull()) << "the panel was not deleted";
    }
    /// Another tab hides the page, then the dock drops it with the designer's tab: the tool goes
    /// without a close.
    void hiddenPageDropped()
    {
        dock.changeCurrentMainWidget(nullptr);
        dock.removeDesignerDialog(designer.get());
        finish();
    }
    void ok()
    {
        tool->callOk();
        finish();
    }
    void cancel()
    {
        tool->callCancel();
        finish();
    }

    void settle(const std::function<void()>& emitting)
    {
        emitting();
        EXPECT_TRUE(cmdtest::waitDrained(manager));
        panetest::flushDeletions();
    }
    void click(const QPointF& p)
    {
        const gp_Pnt at(p.x(), p.y(), 0);
        settle([&] {
            emit designer->signalMoveTo(at);
            emit designer->signalClicked(at);
            emit designer->signalClickRelease(at);
        });
    }
    void doubleClick(const QPointF& p)
    {
        click(p);
        const gp_Pnt at(p.x(), p.y(), 0);
        settle([&] {
            emit designer->signalDoubleClicked(at);
            emit designer->signalClickRelease(at);
        });
    }
    /// Types into the label's in-place editor as the keyboard does.
    static void type(const std::shared_ptr<ElectricLabel>& label, const QString& text)
    {
        ASSERT_TRUE(label);
        ASSERT_TRUE(label->getEditor());
        ASSERT_TRUE(label->getEditor()->scene());
        for (const QChar c : text) {
            QKeyEvent event(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            label->getEditor()->scene()->sendEvent(label->getEditor(), &event);
        }
    }

    /// The project's bytes with the symbol's own record.
    Snapshot shoot()
    {
        Snapshot shot = cmdtest::snapshot(*project);
        shot.bytes += symbol->getStoredBlock();
        return shot;
    }
    CommandsHistory* projectHistory() { return history.getProjectHistory(project); }
    int steps() { return projectHistory() ? projectHistory()->getCurrentIndex() : 0; }
    void undo()
    {
        projectHistory()->undo();
        EXPECT_TRUE(cmdtest::waitDrained(manager));
    }
    void redo()
    {
        projectHistory()->redo();
        EXPECT_TRUE(cmdtest::waitDrained(manager));
    }
    /// One step named after the panel; its undo gives the bytes from before, its redo those after.
    void checkOneStep(const Snapshot& before, const Snapshot& after)
    {
        EXPECT_EQ(steps(), 1);
        ASSERT_TRUE(projectHistory()->isUndo());
        EXPECT_EQ(projectHistory()->undoName(), QStringLiteral("Edit label"));
        undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shoot())) << "after undo";
        redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, shoot())) << "after redo";
        undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, shoot())) << "after the second undo";
    }

    Labels labels() const { return *element->getElectricLabels(); }

    /// After any close: the designer back in plain selection with its own snapping mode, the element
    /// selected and out of its editing state, no label left in its in-place editor.
    void expectGivenBack()
    {
        EXPECT_EQ(int(designer->getSelectionMode()), 0);
        EXPECT_EQ(designer->getCursorSnappingMode(), DesignerElectric::SNAP_NONE);
        EXPECT_TRUE(designer->isElementsTranslationAllowed());
        EXPECT_TRUE(project->selector()->getSelectedElectricComponents()->contains(element));
        EXPECT_TRUE(project->selector()->getSelectedFigures2d()->isEmpty());
        EXPECT_FALSE(element->isEdited());
        for (const auto& label : labels())
            EXPECT_FALSE(label->isEditModeOn());
        EXPECT_EQ(manager.temporaryCount(), 0);
    }

    cmdtest::DropLibrary library;
    ProjectPtr project;
    CompositionPtr composition;
    std::shared_ptr<ElectricSymbol> symbol;
    std::shared_ptr<ElectricScheme> scheme;
    std::shared_ptr<ElectricElement> element;
    std::shared_ptr<ElectricLabel> first;
    std::shared_ptr<ElectricLabel> second;
    std::unique_ptr<DesignerElectric> designer;
    CommandManager manager;
    HistoryManager history;
    QWidget host;
    DialogManager dock;
    QPointer<ElectricElementLabelDraw> tool;
};

class SymbolLabelTool : public ::testing::Test
{
protected:
    void SetUp() override
    {
        b = std::make_unique<LabelBench>();
        if (!b->ready())
            GTEST_SKIP() << "the library was not read";
    }
    void TearDown() override { b.reset(); }
    std::unique_ptr<LabelBench> b;
};

TEST_F(SymbolLabelTool, aPlacedLabelStandsInTheElementsCoordinatesAndOkRecordsOneStep)
{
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
    EXPECT_TRUE(near(label->getPosition(), local(A)));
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
    b->type(label, QStringLiteral("1"));
    EXPECT_EQ(b->symbol->getStoredBlock(), symbolBefore) << "the symbol does not store a label being typed";

    b->ok();
    EXPECT_EQ(label->getExpression(), QStringLiteral("K1"));
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second, label}));
    b->expectGivenBack();
    b->checkOneStep(before, b->shoot());
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
}

TEST_F(SymbolLabelTool, nothingIsRecordedWithoutATypedLabel)
{
    struct Case
    {
        const char* name;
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
             f.doubleClick(A);
             f.type(f.tool->getLabel(), QStringLiteral("  "));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.reset();
        b = std::make_unique<LabelBench>();
        ASSERT_TRUE(b->ready());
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
    EXPECT_NE(copy, b->first);
    EXPECT_EQ(tool->getReplacedLabel(), b->first);
    EXPECT_EQ(b->labels(), (Labels{copy, b->second})) << "the copy stands in the original's place";
    EXPECT_TRUE(copy->isEditModeOn());
    EXPECT_TRUE(tool->getToolBox()->isVisibleTo(tool));
    EXPECT_EQ(b->steps(), 0);

    b->type(copy, QStringLiteral("changed"));
    b->ok();
    EXPECT_EQ(b->labels(), (Labels{copy, b->second}));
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
        b.reset();
        b = std::make_unique<LabelBench>();
        ASSERT_TRUE(b->ready());
        const Snapshot before = b->shoot();
        auto* tool = b->openEdit(b->first);
        b->type(tool->getLabel(), QString::fromLatin1(c.typed));
        c.cancel ? b->cancel() : b->ok();
        EXPECT_EQ(b->steps(), 0);
        EXPECT_EQ(b->labels(), (Labels{b->first, b->second}));
        EXPECT_EQ(b->first->getExpression(), QStringLiteral("first"));
        EXPECT_TRUE(cmdtest::sameSnapshot(before, b->shoot()));
        b->expectGivenBack();
    }
}

TEST_F(SymbolLabelTool, aHiddenPageShowsTheElementAndIgnoresItsClicks)
{
    auto* tool = b->openNew();
    tool->deactivated(true);
    EXPECT_FALSE(b->element->isEdited());
    b->click(A);
    EXPECT_FALSE(tool->getLabel()) << "a click on the scheme behind a hidden page places nothing";
    tool->deactivated(false);
    EXPECT_TRUE(b->element->isEdited());
    b->click(A);
    ASSERT_TRUE(tool->getLabel());
    b->type(tool->getLabel(), QStringLiteral("Q"));
    const auto label = tool->getLabel();
    b->ok();
    EXPECT_EQ(b->labels(), (Labels{b->first, b->second, label}));
    EXPECT_EQ(b->steps(), 1);
    b->expectGivenBack();
}

TEST_F(SymbolLabelTool, seededGesturesRecordAtMostOneStepThatUndoesToTheBytes)
{
    const QPointF grid[] = {A, B, QPointF(5, 5), QPointF(30, 0)};
    for (quint32 seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        b.reset();
        b = std::make_unique<LabelBench>();
        ASSERT_TRUE(b->ready());
        QRandomGenerator random(seed);
        const Snapshot before = b->shoot();
        auto* tool = random.bounded(2) ? b->openEdit(b->second) : b->openNew();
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
                if (tool->getLabel())
                    b->type(tool->getLabel(), random.bounded(2) ? QStringLiteral("ab") : QStringLiteral(" "));
                break;
            default:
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
        for (const auto& label : b->labels())
            EXPECT_FALSE(label->getExpression().trimmed().isEmpty()) << "a label without text stays";
        EXPECT_TRUE(b->labels().contains(b->first));
        EXPECT_EQ(b->symbol->getLabels()->size(), b->labels().size());
        EXPECT_LE(b->steps(), 1);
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
