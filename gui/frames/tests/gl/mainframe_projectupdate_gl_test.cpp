// The complete project update of a real main window: the texts of schemes and sheets, the lines of
// projections, the emptied history, the changed mark and the report of anonymous compositions; the
// publication question; and the wait for the composition exchange before the rest runs.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "gui/frames/tests/rcdlibrarysupport.h"
#include "realtabsupport.h"

#include "command/cmd/rename.h"
#include "command/commandmanager.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/tests/electrictestsupport.h"
#include "gui/frames/management/exchangecompositions.h"
#include "library/libraries/librarymanager.h"

#include <QAction>
#include <QFont>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

// Compared as a whole with the message label, so it has to match the window's text letter for
// letter, Polish characters included.
const QString REPORT =
    QStringLiteral("Kompleksowa aktualizacja projektu (kompozycje, symbole, czcionki) została zakończona");

// Family, size, weight and slant are all set explicitly, so a font that was replaced outright can
// be told from one whose family alone changed: Courier New 14 bold italic has to become Arial 14
// bold italic.
QFont oldFont()
{
    QFont font(QStringLiteral("Courier New"), 14);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

/// The font kept everything but the family, which became "Arial".
void expectArial(const QFont& font, const char* what)
{
    // The trace adds the checked text's description to each failure, as many fonts pass through
    // these same four checks.
    SCOPED_TRACE(what);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
}

/// The detail text of the newest information message with that text; "<none>" when there is none.
QString reportDetail(MainFrame* window)
{
    for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
        if (message->getLevel() == MessageTip::INFORMATION && message->getMessageLabel()->text() == REPORT)
            return message->getDetailLabel()->text();
    return QStringLiteral("<none>");
}

std::shared_ptr<ElectricLabel> label(const QString& text)
{
    return std::make_shared<ElectricLabel>(text, oldFont());
}

/// The scheme project with old fonts everywhere, labels on the user and the library symbols, and a
/// sheet holding one component of each kind the update looks at (projections stand in as plain
/// components of their kind).
struct UpdateProject
{
    SchemeProject s;
    std::shared_ptr<ElectricLabel> userSymbolLabel, librarySymbolLabel, librarySymbolOwnLabel;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<TextSheet> text;
    std::shared_ptr<DescriptionArrowSheet> arrow;
    std::shared_ptr<TechnicalDescriptionSheet> description;
    // Kept apart because the update treats them differently: line widths change in the first list
    // and must stay in the second.
    QList<std::shared_ptr<sheettest::RectComponent>> projections, others;
};

/// withStandIns false leaves the plain components of other kinds out (they cannot be stored).
UpdateProject makeUpdateProject(bool withStandIns = true)
{
    UpdateProject u;
    u.s = makeSchemeProject();
    // The fonts are set back one by one here because these labels come ready-made from the scheme
    // project; the labels added below are created with the old font.
    for (const auto& l : u.s.scheme->getElectricLabels())
        l->setFont(oldFont());
    u.s.ownLabel->setFont(oldFont());
    u.userSymbolLabel = label(QStringLiteral("A1"));
    u.s.userElement->getElectricSymbol()->getLabels()->append(u.userSymbolLabel);
    u.librarySymbolLabel = label(QStringLiteral("B1"));
    // A symbol from the library must keep its font, and so must the own label of the element that
    // uses it. These two labels are the counterexamples to the user symbol's pair above.
    u.s.librarySymbolElement->getElectricSymbol()->getLabels()->append(u.librarySymbolLabel);
    u.librarySymbolOwnLabel = label(QStringLiteral("Q2"));
    u.s.librarySymbolElement->addElectricLabel(u.librarySymbolOwnLabel);
    // The group may have no label, so both this builder and the test that reads the font check for
    // null.
    if (u.s.group->getGroupLabel())
        u.s.group->getGroupLabel()->setFont(oldFont());

    u.sheet = std::make_shared<Sheet>(u.s.project.get(), 4);
    u.text = std::make_shared<TextSheet>(QStringLiteral("Title"), oldFont(), QColor(Qt::black));
    u.arrow = std::make_shared<DescriptionArrowSheet>();
    u.arrow->setFont(oldFont());
    u.description = std::make_shared<TechnicalDescriptionSheet>(oldFont());
    for (const SheetComponentPtr& c : QList<SheetComponentPtr>{u.text, u.arrow, u.description})
        u.sheet->addComponent(c);
    const SheetComponent::SheetComponentType projections[] = {SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE,
                                                              SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE};
    const SheetComponent::SheetComponentType others[] = {
        SheetComponent::SCT_PAPER_SHEET_TYPE,  SheetComponent::SCT_ELECTRIC_SCHEME_GROUP_TYPE,
        SheetComponent::SCT_FIGURE_SHEET_TYPE, SheetComponent::SCT_IMAGE_SHEET_TYPE,
        SheetComponent::SCT_TABLE_SHEET_TYPE,  SheetComponent::SCT_GROUP_SHEET_TYPE};
    auto add = [&u](SheetComponent::SheetComponentType type, QList<std::shared_ptr<sheettest::RectComponent>>& into) {
        auto c = std::make_shared<sheettest::RectComponent>();
        // One class stands in for all the kinds, so the type is the only thing that sets a
        // projection apart from the others.
        c->setType(type);
        // The starting width differs from the 0.1 the update gives to projections, so both
        // outcomes show: a model view projection goes from 1.5 to 0.1, an image stays at 1.5.
        c->setLineWidth(1.5f);
        u.sheet->addComponent(c);
        into << c;
    };
    for (auto type : projections)
        if (withStandIns)
            add(type, u.projections);
    for (auto type : others)
        if (withStandIns)
            add(type, u.others);
    u.s.project->addSheet(u.sheet);
    return u;
}

// The tests start from a project with one undoable step and a cleared changed mark, which
// showWithAStep prepares. An emptied history and a set mark can then only come from what the test
// does next.
class MainFrameProjectUpdateGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings.set(QStringLiteral("Project/Visible composition"), true);
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a fatal failure in SetUp. The exchange fixture
        // below can fail before the window is made, and then there is nothing to drain.
        if (w) {
            EXPECT_TRUE(drained(w->get()));
        }
        w.reset();
    }

    /// Shows the project in a real tab and leaves one step in its history.
    void showWithAStep(const std::shared_ptr<SwitchboardProject>& project, const CompositionPtr& renamed)
    {
        Designer* designer = nullptr;
        // The assertions in this helper leave only the helper, so its callers wrap it in
        // ASSERT_NO_FATAL_FAILURE as well.
        ASSERT_NO_FATAL_FAILURE(showOwn3D(*w, project, designer));
        (*w)->getCommandManager()->execute(std::make_shared<cmd::Rename>(renamed, renamed->getCompositionName(),
                                                                         QStringLiteral("Renamed"), designer, nullptr));
        ASSERT_TRUE(drained(w->get()));
        ASSERT_TRUE(historyOf(w->get(), project)->isUndo());
        // The mark is cleared only after the rename has drained, since a command still running
        // could set it again.
        project->resetChangedFlag();
    }

    QAction* updateAction() const { return (*w)->action("actionProjectComplex_project_updating"); }

    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

TEST_F(MainFrameProjectUpdateGl, anUpToDateProjectIsUpdatedAtOnceTextsLinesHistoryAndMark)
{
    UpdateProject u = makeUpdateProject();
    ASSERT_NO_FATAL_FAILURE(showWithAStep(u.s.project, u.s.userComposition));
    // Should a question come up after all, it is cancelled and recorded, so the test fails on the
    // check below and does not hang on a modal dialog.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Cancel));

    updateAction()->trigger();

    // Nothing was outdated: no question, and the run has ended when the trigger returns.
    EXPECT_TRUE(answerer.seen.isEmpty());
    // Read without draining first, which is what shows that the update ended inside the trigger.
    EXPECT_NE(reportDetail(w->get()), QStringLiteral("<none>"));

    for (const auto& l : u.s.scheme->getElectricLabels())
        expectArial(l->getFont(), "free label");
    expectArial(u.userSymbolLabel->getFont(), "label of the project's own symbol");
    expectArial(u.s.ownLabel->getFont(), "own label of an element with the project's symbol");
    if (u.s.group->getGroupLabel())
        expectArial(u.s.group->getGroupLabel()->getFont(), "group label");
    // Compared with the old family, so the update has to pass over library symbols and not just
    // give them some other font.
    EXPECT_EQ(u.librarySymbolLabel->getFont().family(), oldFont().family()) << "a library symbol's label";
    EXPECT_EQ(u.librarySymbolOwnLabel->getFont().family(), oldFont().family()) << "its element's own label";

    expectArial(u.text->getFont(), "text");
    expectArial(u.arrow->getFont(), "arrow");
    expectArial(u.description->getFont(), "technical description");
    for (const auto& c : u.projections)
        EXPECT_FLOAT_EQ(c->getLineWidth(), 0.1f) << "type " << c->getType();
    for (const auto& c : u.others)
        EXPECT_FLOAT_EQ(c->getLineWidth(), 1.5f) << "type " << c->getType();

    // The rename left one step, so zero means the update emptied the history.
    EXPECT_EQ(historyOf(w->get(), u.s.project)->getCommandsCount(), 0);
    EXPECT_TRUE(u.s.project->isChangedAny()) << "the texts and lines changed without a command";
}

TEST_F(MainFrameProjectUpdateGl, theReportListsTheAnonymousCompositionsLowestAndTopLevel)
{
    struct Case
    {
        const char* name;
        bool withAnonymous;
        const char* detail;
    };
    // The housing holds two doors, and none of the three has a library identifier. The doors are
    // listed as the lowest level, one line for each even though the names are equal, and the
    // housing as the top level. The terminal has a library identifier and is on neither list.
    // Without the housing the detail is empty, but the report still appears.
    const Case cases[] = {
        {"anonymous parts", true,
         "Lista kompozycji anonimowych najniższego poziomu: \nDoor\nDoor\n\n"
         "Lista kompozycji anonimowych najwyższego poziomu: \nHousing"},
        {"library parts only", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = manyCompositionsProject(0, true);
        auto terminal = namedComposition(QStringLiteral("Terminal"), fixtureLibraryCuid());
        addModel(terminal);
        project->addComposition(terminal, false);
        if (c.withAnonymous) {
            auto housing = namedComposition(QStringLiteral("Housing"));
            for (int i = 0; i < 2; ++i) {
                auto door = namedComposition(QStringLiteral("Door"));
                addModel(door);
                housing->addComposition(door, false, true);
            }
            project->addComposition(housing, false);
        }
        // The rename goes to the terminal, whose name is in neither list, so the expected texts
        // are not affected by it.
        ASSERT_NO_FATAL_FAILURE(showWithAStep(project, terminal));

        updateAction()->trigger();

        EXPECT_EQ(reportDetail(w->get()), QString::fromUtf8(c.detail));
        // Both cases run in one window, so the project is closed before the next one is shown. The
        // earlier report may still be listed, and reportDetail then has to pick the newer one.
        w->close(project);
    }
}

TEST_F(MainFrameProjectUpdateGl, aPublishedProjectAnsweredNoIsLeftUnchanged)
{
    UpdateProject u = makeUpdateProject(false);
    ASSERT_NO_FATAL_FAILURE(showWithAStep(u.s.project, u.s.userComposition));
    publish(u.s.project);
    // Cleared again after publishing, so that a mark found at the end could only come from the
    // refused update.
    u.s.project->resetChangedFlag();
    const cmdtest::Snapshot before = cmdtest::snapshot(*u.s.project);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    updateAction()->trigger();

    // A size of one also shows that the refusal ended the run: no further question followed.
    ASSERT_EQ(answerer.seen.size(), 1) << "only the publication question";
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*u.s.project)));
    EXPECT_EQ(u.text->getFont().family(), oldFont().family());
    EXPECT_TRUE(historyOf(w->get(), u.s.project)->isUndo()) << "the history stays";
    EXPECT_FALSE(u.s.project->isChangedAny());
    // No report at all, unlike an update that ran and found nothing to list, which gives an empty
    // detail.
    EXPECT_EQ(reportDetail(w->get()), QStringLiteral("<none>"));
}

// ---- the wait for the exchange

class MainFrameProjectUpdateExchangeGl : public MainFrameProjectUpdateGl
{
protected:
    void SetUp() override
    {
        rcd = std::make_unique<rcdtest::RcdLibrary>();
        // A failure here ends SetUp before the window exists, a case the base TearDown allows for.
        ASSERT_TRUE(rcd->ready());
        MainFrameProjectUpdateGl::SetUp();
        (*w)->getLibraryManager()->loadAll();
        // Checked by key after loading, because without this library there would be no newer
        // version to exchange the part for.
        ASSERT_NE((*w)->getLibraryManager()->getLibraryByLibraryKey(rcdtest::RcdLibrary::KEY), nullptr);
    }
    void TearDown() override
    {
        // The window is drained and destroyed before the library it loaded is taken away.
        MainFrameProjectUpdateGl::TearDown();
        rcd.reset();
    }

    std::unique_ptr<rcdtest::RcdLibrary> rcd;
};

TEST_F(MainFrameProjectUpdateExchangeGl, theRunGoesOnOnlyOnceTheExchangeHasEnded)
{
    auto project = manyCompositionsProject(0, true);
    CUID behind = rcd->cuid(2);
    // Version 0 has no predecessor, so the library's part needs at least version 1. With version 1
    // in the library, the project's part gets 0 and counts as outdated.
    ASSERT_GE(behind.getCompositionVersion(), 1u);
    behind.setCompositionVersion(behind.getCompositionVersion() - 1);
    auto outdated = namedComposition(QStringLiteral("RCD R2"), behind);
    addModel(outdated);
    project->addComposition(outdated, false);
    ASSERT_NO_FATAL_FAILURE(showWithAStep(project, outdated));
    // The exchange ends on the loader threads' queued report: when the slot returns it has been seen.
    bool endedBeforeReturn = false;
    // Connected before the trigger, so an exchange that ends while the slot is still running is
    // not missed.
    QObject::connect((*w)->getExchangeCompositions(), &ExchangeCompositions::signalExchangeFinished, w->get(),
                     [&endedBeforeReturn] { endedBeforeReturn = true; });
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));

    updateAction()->trigger();

    // Checked straight after the trigger without draining, so true means the slot itself waited
    // for the exchange.
    EXPECT_TRUE(endedBeforeReturn);
    // Further dialogs may follow and are answered with OK too; only the first one has to be the
    // question about updating.
    ASSERT_GE(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Compositions updating"));
    const QList<CompositionPtr> now = project->getCompositions(true);
    ASSERT_EQ(now.size(), 1);
    EXPECT_NE(now.first(), outdated) << "the outdated part was exchanged before the run went on";
    // The version has to be the library's again, one above the version the part was made with.
    EXPECT_EQ(now.first()->getCUID().getCompositionVersion(), rcd->cuid(2).getCompositionVersion());
    EXPECT_EQ(historyOf(w->get(), project)->getCommandsCount(), 0) << "the exchange's step went with the history";
    EXPECT_NE(reportDetail(w->get()), QStringLiteral("<none>"));
}

} // namespace
