// The electrical symbol choice and the label-font panels on a project of two schemes that both hold the
// element of one relay composition, with real designers, a real manager and history and a dock that hosts
// the panels. Every recorded step is undone and redone to the project bytes.
#include "support/commandtestsupport.h"
#include "support/designersfixture.h"
#include "support/fixtures.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/tests/schemetestsupport.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricelementslabeledit.h"
#include "gui/toolbox/electric/electricelementsymboledit.h"
#include "gui/toolbox/tests/panetestsupport.h"
#include "gui/toolbox/tests/toolpagebench.h"
#include "gui/widgets/librarysymbolsexplorertree.h"
#include "gui/widgets/librarysymbolsexplorerwidget.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"
#include "system/logger/emessage.h"
#include "testsupport/logrecords.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

/// A lead with a terminal at each end named from the list, 2 mm apart; a label in the given font when
/// one is given.
std::shared_ptr<ElectricSymbol> leadSymbol(const QStringList& names, const QFont* labelFont = nullptr)
{
    // The lead spans all terminals: three names give 2 * (3 - 1) = 4 with terminals at 0, 2 and 4.
    // For one name, or none, the width stays 2, so the segment never shrinks to a point.
    auto symbol = std::make_shared<ElectricSymbol>();
    const qreal width = 2.0 * qMax(1, int(names.size()) - 1);
    symbol->addFigure(std::make_shared<Segment2d>(QPointF(0, 0), QPointF(width, 0)));
    for (int i = 0; i < names.size(); ++i)
        symbol->addNodePosition(Vec2f(2.0f * i, 0.0f), nullptr, names.at(i));
    if (labelFont)
        symbol->addElectricLabel(
            std::make_shared<ElectricLabel>(QStringLiteral("K"), *labelFont, gp_Pnt(0.0, 1.0, 0.0)));
    return symbol;
}

// A test opens a panel in the dock, works on its editor or explorer, and ends with press(), or
// with settle() where the panel closes by itself. The relay stands on both schemes, so a change to
// its composition must show on each of them. Wiring and custom fonts set directly on the model are
// no history steps; tests do that before they take their snapshot.
class SymbolChoiceAndFont : public DesignersOnBench
{
protected:
    void SetUp() override
    {
        DesignersOnBench::SetUp();
        // The base may have skipped the test, and the designers are needed for what follows.
        if (IsSkipped())
            return;
        library = std::make_unique<LibraryManager>(false);
        // The coil has three terminals and the relay's own symbol two, so the node count of an
        // element tells which symbol it carries.
        coilId = library->getLibrarySymbols()->addNewSymbol(
            leadSymbol({QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("14")}), QStringLiteral("Coil"),
            QStringLiteral("A coil of three terminals"));
        relay = withSymbol(QStringLiteral("Relay K1"), leadSymbol({QStringLiteral("A1"), QStringLiteral("A2")}));
        dock = std::make_unique<DialogManager>(&bench.manager, nullptr, &host);
        // The panels are opened for the first designer, so that one has to be the dock's current
        // main widget.
        dock->changeCurrentMainWidget(electric(0));
    }
    void TearDown() override
    {
        // The order matters: pending commands finish first, then pages waiting for deletion go,
        // then the dock, and only then the designers of the base. gtest also runs this after a
        // skipped SetUp, when dock is still null and the reset does nothing.
        waitDrained(bench.manager);
        panetest::flushDeletions();
        dock.reset();
        DesignersOnBench::TearDown();
    }

    DesignerElectric* electric(int i) const { return designers->electric[i].get(); }
    std::shared_ptr<ElectricScheme> scheme(int i) const { return designers->schemes[i]; }
    std::shared_ptr<ElectricElement> elementOn(int i, const CompositionPtr& composition) const
    {
        return scheme(i)->getElectricElement(composition);
    }

    /// A composition of the project's own given the symbol through the command: an element on both schemes.
    CompositionPtr withSymbol(const QString& name, const std::shared_ptr<ElectricSymbol>& symbol)
    {
        // The composition must belong to the project before the command gives it a symbol. The
        // command is run on the bench and so leaves a step in the history; tests count from a
        // number taken later.
        auto composition = boxComposition(name, 10.0);
        bench.project->addComposition(composition, false);
        bench.run(std::make_shared<cmd::AddElectricalSymbol>(symbol, composition, designer, container));
        return composition;
    }

    /// Wires the element's first terminal on the scheme to a free node.
    void wire(int i, const CompositionPtr& composition)
    {
        // The node has to be on the scheme before it is connected, and the segment list is
        // refreshed afterwards so that it matches the new connection. All of this bypasses the
        // history.
        auto free = std::make_shared<ElectricNode>(Vec2f(-40.0f, -40.0f));
        scheme(i)->addElectricNode(free);
        schemetest::connect(*scheme(i), elementOn(i, composition)->getConnectedNodes().first(), free);
        scheme(i)->updateSegmentsList();
    }

    // Each snapshot also checks both schemes for consistency. The checks are EXPECTs, so a broken
    // scheme is reported and the bytes are still returned for comparison.
    Snapshot shoot()
    {
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(schemetest::consistentScheme(*scheme(i))) << "scheme " << i;
        return snapshot(*bench.project);
    }
    int steps() { return bench.projectHistory()->getCurrentIndex(); }
    // The current index stands one past the last applied command, hence the -1. Call this only
    // when at least one step is recorded.
    std::shared_ptr<cmd::Base> lastStep() { return bench.projectHistory()->commandAt(steps() - 1); }

    void checkStep(const Snapshot& before, const Snapshot& after)
    {
        // Hands over shoot() and not the bare snapshot, so that states reached by undo and redo
        // get the consistency check as well.
        toolbench::checkLastStep(bench, before, after, [this] { return shoot(); });
    }

    /// Hosts the panel in the dock as the main window does: an edit panel of type 2 with OK and Cancel.
    template <typename Panel> Panel* host_(Panel* panel)
    {
        // The guard becomes null by itself when the page is deleted, which is how settle() learns
        // that the panel was closed. The raw pointer returned to the test dangles from then on, so
        // values needed later are read before OK or Cancel.
        panelGuard = panel;
        dock->createNewDialog(electric(0), TBWidget::ElectricFigureType, TBWidget::ButtonOk | TBWidget::ButtonCancel,
                              panel, QStringLiteral("Electric"));
        return panel;
    }
    ElectricElementSymbolEdit* openSymbolChoice(const std::shared_ptr<ElectricElement>& element)
    {
        return host_(new ElectricElementSymbolEdit(electric(0), library.get(), element, &bench.manager, dock.get()));
    }
    ElectricElementsLabelEdit* openFont(const QList<std::shared_ptr<ElectricElement>>& elements)
    {
        return host_(new ElectricElementsLabelEdit(electric(0), elements, &bench.manager, dock.get(), false));
    }
    /// OK or Cancel of the dock, then the page's deletion.
    void press(bool ok)
    {
        ASSERT_FALSE(panelGuard.isNull());
        // The guard holds a plain QWidget, so the button interface is reached by a cast across the
        // panel's base classes; a panel that does not implement it gives null and stops here.
        auto* manager = dynamic_cast<ToolBoxButtonManager*>(panelGuard.data());
        ASSERT_NE(manager, nullptr);
        if (ok)
            manager->callOk();
        else
            manager->callCancel();
        settle();
    }
    void settle()
    {
        // Commands started by the button must finish before the deferred deletion of the page is
        // carried out. Whichever way the panel closed, no temporary command may remain.
        EXPECT_TRUE(waitDrained(bench.manager));
        panetest::flushDeletions();
        EXPECT_TRUE(panelGuard.isNull()) << "the page was not closed";
        EXPECT_EQ(bench.manager.temporaryCount(), 0);
    }

    /// Changes the size field to each of the next sizes in turn, as the user picks them.
    static void pickSizes(CFontSetting* editor, int count)
    {
        QComboBox* sizes = editor->getSizeField();
        // The start is read once, because the index changes in the loop. The sum wraps at the end
        // of the list: from index 10 of 12, three picks give 11, 0 and 1. As long as count is
        // below the number of sizes, each pick is a real change.
        const int start = sizes->currentIndex();
        for (int i = 1; i <= count; ++i)
            sizes->setCurrentIndex((start + i) % sizes->count());
    }

    static void choose(LibrarySymbolsExplorerWidget* explorer, int id)
    {
        // Walks the top-level items only and compares the symbol id stored in each. An id that is
        // not listed leaves the selection as it was, so the test checks the chosen id afterwards.
        QTreeWidget* tree = explorer->getExplorerTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->data(0, Qt::UserRole + 1).toInt() == id)
                tree->setCurrentItem(tree->topLevelItem(i));
    }

    std::unique_ptr<LibraryManager> library;
    int coilId = -1;
    CompositionPtr relay;
    // Declared before dock, so it is destroyed after it: the dock is built on this widget.
    QWidget host;
    std::unique_ptr<DialogManager> dock;
    QPointer<QWidget> panelGuard;
};

// ---- symbol choice

TEST_F(SymbolChoiceAndFont, aChosenSymbolDisconnectsTheElementOnEverySchemeAndIsAssignedInOneStep)
{
    // The wire is on scheme 1 while the panel opens for the element on scheme 0, so the command
    // has to look beyond the scheme the user works in.
    wire(1, relay); // a wired element refuses a new symbol unless it is disconnected first
    const auto element = elementOn(0, relay);
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    ElectricElementSymbolEdit* panel = openSymbolChoice(element);
    choose(panel->getSymbolExplorer(), coilId);
    ASSERT_EQ(panel->getSymbolExplorer()->getChoosenId(), coilId);
    press(true);

    ASSERT_EQ(steps(), stepsBefore + 1);
    auto step = std::dynamic_pointer_cast<cmd::CommandContainer>(lastStep());
    ASSERT_TRUE(step);
    const auto parts = step->getCommands();
    // Two disconnects, one for each scheme even though only one element is wired, and then the
    // assignment. The assignment must come last, since it would be refused while a wire is
    // attached.
    ASSERT_EQ(parts.size(), 3);
    for (int i = 0; i < 2; ++i) {
        auto disconnect = std::dynamic_pointer_cast<cmd::Disconnect>(parts.at(i));
        ASSERT_TRUE(disconnect) << "part " << i;
        EXPECT_EQ(disconnect->getComponent(), elementOn(i, relay)) << "in scheme order";
    }
    ASSERT_TRUE(std::dynamic_pointer_cast<cmd::AssignElectricSymbol>(parts.at(2)));
    // The container takes the name of the assignment, so the undo entry names what the user did
    // and not the disconnecting.
    EXPECT_EQ(step->getName(), parts.at(2)->getName());
    EXPECT_EQ(bench.projectHistory()->undoName(), parts.at(2)->getName());

    const auto symbol = relay->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->getSymbolId(), coilId);
    // Three nodes in place of the relay's two show that the elements on both schemes were rebuilt
    // from the coil.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(elementOn(i, relay)->getConnectedNodes().size(), 3) << "scheme " << i;
    checkStep(before, shoot());
}

TEST_F(SymbolChoiceAndFont, withNothingChosenOrCancelledTheElementKeepsItsSymbolAndNothingIsRecorded)
{
    wire(0, relay);
    const auto element = elementOn(0, relay);
    const auto symbol = relay->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
    // One snapshot serves all three cases, since none of them may leave a trace for the next.
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    struct Case
    {
        const char* name;
        bool choice;
        bool ok;
    };
    const Case cases[] = {{"OK with nothing chosen", false, true},
                          {"Cancel after a choice", true, false},
                          {"Cancel with nothing chosen", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElectricElementSymbolEdit* panel = openSymbolChoice(element);
        // The id -1 stands for no choice. The relay's symbol was made in the project and never
        // added to the library, so there is no entry to preselect.
        EXPECT_EQ(panel->getSymbolExplorer()->getChoosenId(), -1) << "the element's own symbol is not listed";
        if (c.choice)
            choose(panel->getSymbolExplorer(), coilId);
        press(c.ok);
        EXPECT_EQ(steps(), stepsBefore);
        // Compares pointers: the composition must still hold the very same symbol object, not an
        // equal copy.
        EXPECT_EQ(relay->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL), symbol);
        EXPECT_TRUE(sameSnapshot(before, shoot()));
    }
}

TEST_F(SymbolChoiceAndFont, anElementWithoutSymbolBrowsesTheFirstKind)
{
    // Has to exist before the panel is opened, because the message is logged while it is being set
    // up.
    zoktest::LogRecords log;
    // This element has neither a composition nor a scheme, so the panel has no symbol to take a
    // kind from and falls back to type 0.
    auto bare = std::make_shared<ElectricElement>();
    ElectricElementSymbolEdit* panel = openSymbolChoice(bare);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Electrical element not contains electrical symbol!")), 1);
    EXPECT_EQ(panel->getSymbolExplorer()->getSymbolType(), ElectricSymbol::SymbolType(0));
    // The one entry is the coil, the only symbol the fixture put into the library.
    EXPECT_EQ(panel->getSymbolExplorer()->getExplorerTree()->topLevelItemCount(), 1);
    press(false);
}

// ---- label font

TEST_F(SymbolChoiceAndFont, theEditorStartsFromTheFirstCustomFontElseTheFirstLabelElseTheDefault)
{
    // Sizes 13 and 17 differ, so the size alone tells whether the label's or the custom font was
    // taken, even where a family is missing.
    const QFont labelFont(QStringLiteral("Liberation Mono"), 13);
    const CompositionPtr labelled = withSymbol(QStringLiteral("Lamp H1"), leadSymbol({"X1", "X2"}, &labelFont));
    const CompositionPtr plain = withSymbol(QStringLiteral("Relay K2"), leadSymbol({"A1", "A2"}));
    const QFont custom(QStringLiteral("DejaVu Serif"), 17);
    elementOn(0, plain)->setCustomFont(custom);

    struct Case
    {
        const char* name;
        QList<std::shared_ptr<ElectricElement>> elements;
        QFont expected;
    };
    // The last case separates two possible rules. Going element by element would find the label of
    // the first and give 13; looking for a custom font among all elements first gives 17.
    const Case cases[] = {
        {"neither custom font nor labels", {elementOn(0, relay)}, Project::getDefaultFont()},
        {"a label after one without", {elementOn(0, relay), elementOn(0, labelled)}, labelFont},
        {"a custom font wins over a label before it", {elementOn(0, labelled), elementOn(0, plain)}, custom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElectricElementsLabelEdit* panel = openFont(c.elements);
        CFontSetting* editor = panel->getFontEditor();
        EXPECT_EQ(editor->getSize(), c.expected.pointSize());
        // The family is compared only if this machine lists it; the point size is checked in
        // either case.
        if (editor->getFamilyField()->findText(c.expected.family(), Qt::MatchExactly) >= 0) {
            EXPECT_EQ(editor->getFontName(), c.expected.family());
        }
        press(false);
    }
}

TEST_F(SymbolChoiceAndFont, previewsThenOkMakeOneStepWithTheShownFont)
{
    const QList<std::shared_ptr<ElectricElement>> elements{elementOn(0, relay), elementOn(1, relay)};
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    ElectricElementsLabelEdit* panel = openFont(elements);
    CFontSetting* editor = panel->getFontEditor();
    // Makes sure a family is set, since a font without one is not applied and the size changes
    // would then give no previews.
    editor->getFamilyField()->setCurrentIndex(0);
    ASSERT_FALSE(editor->getFontName().isEmpty());
    pickSizes(editor, 3);
    ASSERT_TRUE(waitDrained(bench.manager));
    // Three size changes give at least three previews. The count may be higher, because choosing
    // the family can add one of its own.
    EXPECT_GE(bench.manager.temporaryCount(), 3) << "each change is previewed";
    // Copied before OK, as the editor is gone once the page is closed.
    const QFont shown = editor->getFont();
    press(true);

    // The previews must not reach the history one by one: the whole session is one step, for the
    // elements of both schemes.
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Electric elements font edit"));
    for (const auto& element : elements) {
        ASSERT_TRUE(element->getCustomFont());
        EXPECT_EQ(element->getCustomFont()->family(), shown.family());
        EXPECT_EQ(element->getCustomFont()->pointSize(), shown.pointSize());
    }
    checkStep(before, shoot());
}

TEST_F(SymbolChoiceAndFont, okWithoutChangeAppliesTheShownFontAsOneStep)
{
    const auto element = elementOn(0, relay);
    ElectricElementsLabelEdit* panel = openFont({element});
    CFontSetting* editor = panel->getFontEditor();
    // The default family may be missing from this machine's list: pick a listed one without a preview.
    if (editor->getFontName().isEmpty()) {
        // Blocks only the signals of the editor itself. The combo box still tells the editor of
        // the new family, but the panel hears nothing and makes no preview. The block ends with
        // this scope, before OK is pressed.
        const QSignalBlocker blocker(editor);
        editor->getFamilyField()->setCurrentIndex(0);
    }
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    const QString family = editor->getFontName();
    press(true);
    // OK applies the shown font even when the user changed nothing: the relay had no custom font
    // before and has one afterwards.
    ASSERT_EQ(steps(), stepsBefore + 1);
    ASSERT_TRUE(element->getCustomFont());
    EXPECT_EQ(element->getCustomFont()->family(), family);
    checkStep(before, shoot());
}

TEST_F(SymbolChoiceAndFont, restoreDefaultAfterPreviewsLeavesOnlyTheResetStep)
{
    const QList<std::shared_ptr<ElectricElement>> elements{elementOn(0, relay), elementOn(1, relay)};
    // Only the first element has a custom font. It is set before the snapshot, so the reset has
    // something to remove and undoing it has to bring this font back.
    elements.first()->setCustomFont(QFont(QStringLiteral("DejaVu Serif"), 17));
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    ElectricElementsLabelEdit* panel = openFont(elements);
    CFontSetting* editor = panel->getFontEditor();
    editor->getFamilyField()->setCurrentIndex(0);
    pickSizes(editor, 2);
    ASSERT_TRUE(waitDrained(bench.manager));
    ASSERT_GE(bench.manager.temporaryCount(), 2);
    // The reset button closes the page by itself, so the test goes straight to settle() and
    // presses neither OK nor Cancel.
    panel->getResetButton()->click();
    settle();

    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Electric elements font edit"));
    auto step = lastStep();
    // A container here would mean that previews were packed into the step together with the reset.
    EXPECT_FALSE(std::dynamic_pointer_cast<cmd::CommandContainer>(step)) << "the previews are gone";
    for (const auto& element : elements)
        EXPECT_FALSE(element->getCustomFont());
    checkStep(before, shoot());
}

TEST_F(SymbolChoiceAndFont, cancelWithdrawsEveryPreviewAndAnEmptyFamilyIsOnlyLogged)
{
    const QList<std::shared_ptr<ElectricElement>> elements{elementOn(0, relay)};
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    zoktest::LogRecords log;

    ElectricElementsLabelEdit* panel = openFont(elements);
    CFontSetting* editor = panel->getFontEditor();
    editor->getFamilyField()->setCurrentIndex(0);
    pickSizes(editor, 1);
    ASSERT_TRUE(waitDrained(bench.manager));
    // Remembered so that the check after clearing the family can show that no further preview was
    // added.
    const int previews = bench.manager.temporaryCount();
    EXPECT_GE(previews, 1);
    // Clears only the edit text, as a user can in an editable combo box. The editor then reports
    // an empty font name, which must end in a warning and not in a preview.
    editor->getFamilyField()->setEditText(QString());
    ASSERT_TRUE(editor->getFontName().isEmpty());
    EXPECT_GE(log.count(EMessage::WARN, QStringLiteral("Nie wybrano czcionki")), 1);
    EXPECT_EQ(bench.manager.temporaryCount(), previews) << "an empty family is not applied";
    press(false);

    EXPECT_EQ(steps(), stepsBefore);
    // The element had no custom font at the start, so Cancel must return it to none and not to the
    // default font set explicitly.
    EXPECT_FALSE(elements.first()->getCustomFont());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

} // namespace
