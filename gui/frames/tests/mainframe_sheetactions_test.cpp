// The sheet actions of the main window: the tool panels they open in the dock, the edit panel of the
// selected component and its refusals, pages, clones on all pages and the recording of interactive
// scaling.

#include "mainframeactionsupport.h"
#include "mainframesheetsupport.h"

#include "command/commandmanager.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "gui/toolbox/sheet/sheetdimensioning.h"
#include "gui/toolbox/sheet/sheetdrawing.h"
#include "gui/toolbox/sheet/sheetprojection.h"
#include "gui/toolbox/sheet/sheetsettings.h"
#include "gui/toolbox/sheet/sheettechnicaldescription.h"
#include "gui/toolbox/sheet/sheettext.h"
#include "gui/toolbox/tbwidget.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include <QImage>
#include <QSet>
#include <QVector2D>

#include <gtest/gtest.h>

namespace {

using namespace compositiontest;

// Fixture shared by the tests below. Each test drives a real window through its slots and reads
// two separate records: boxTexts holds the questions put in message boxes and answered
// automatically, messages holds the warnings and notices the window reports. A check that one is
// empty therefore says nothing about the other.
class MainFrameSheetActions : public ::testing::Test
{
protected:
    // The handler notes the text before it clicks, and reads the answer member at the moment a box
    // appears, so a test can change the reply halfway through. It captures this, which ties it to
    // the fixture's lifetime.
    MainFrameSheetActions()
        : boxes([this](QMessageBox* box) {
              boxTexts << box->text();
              zoktest::ModalAnswerer::clickButton(answer)(box);
          })
    {
        // An unfinished panel makes the dock ask, so that every question shows.
        frametest::setPanelPolicy(settings, false, 0);
    }

    // Runs also when a failed ASSERT has left a test early, so a panel may still be open here; it
    // is cancelled before the window is destroyed.
    void TearDown() override
    {
        closePanel();
        ASSERT_TRUE(drained(window.get()));
    }

    DialogManager* dock() const { return window->getDialogManager(); }
    /// The panel on the dock's current page; null when none.
    QWidget* panel() const
    {
        TBWidget* frame = dock()->getCurrentTBWidget();
        return frame ? frame->getSourceWidget() : nullptr;
    }
    // Ends the current panel the way a user would, by cancel or by OK; with no panel open it only
    // drains the window. The ASSERT leaves this helper alone: a failure is recorded, but the
    // calling test carries on.
    void closePanel(bool cancel = true)
    {
        if (TBWidget* frame = dock()->getCurrentTBWidget()) {
            if (cancel)
                frame->slotCancel(true);
            else
                frame->slotOK(true);
        }
        ASSERT_TRUE(drained(window.get()));
    }
    // Replaces the whole selection; an empty list just clears it. The components are selected in
    // list order, which matters because the edit slot goes by the first one.
    void select(const ProjectPtr& project, const QList<SheetComponentPtr>& components)
    {
        project->selector()->unselectAllSheetComponents();
        for (const SheetComponentPtr& component : components)
            project->selector()->selectSheetComponent(component, SelectionModes::RectangleSelection);
    }

    // The order of the members matters. Settings are set up before the window and outlive it, and
    // answer and boxTexts must exist before boxes, whose handler uses both. Destruction runs the
    // other way round.
    viewtest::SettingsScope settings;
    placementtest::Window window;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    QStringList boxTexts;
    zoktest::ModalAnswerer boxes;
    placementtest::Messages messages;
};

// ---- the panel slots

TEST_F(MainFrameSheetActions, eachPanelActionOpensItsPanelAsAnEditPageAndARefusedPublicationOpensNone)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    window.showSheet(f.project, f.sheet);
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        // The lambdas return the pointer from qobject_cast, which converts to bool: null, and so
        // false, for a panel of another class or for no panel.
        std::function<bool(QWidget*)> isPanel;
    };
    const Case cases[] = {
        {"projections", &MainFrame::slotSheetProjections, [](QWidget* w) { return qobject_cast<SheetProjection*>(w); }},
        {"drawing", &MainFrame::slotSheetDrawing, [](QWidget* w) { return qobject_cast<SheetDrawing*>(w); }},
        {"text", &MainFrame::slotSheetText, [](QWidget* w) { return qobject_cast<SheetText*>(w); }},
        {"settings", &MainFrame::slotSheetSettings, [](QWidget* w) { return qobject_cast<SheetSettings*>(w); }},
        {"dimensioning", &MainFrame::slotSheetDimensioning,
         [](QWidget* w) { return qobject_cast<SheetDimensioning*>(w); }},
        {"technical description", &MainFrame::slotSheetTechnicalDescriptions,
         [](QWidget* w) { return qobject_cast<SheetTechnicalDescription*>(w); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken afresh for each case: opening a panel and cancelling it must leave the project
        // exactly as it was.
        const cmdtest::Snapshot before = cmdtest::snapshot(*f.project);
        (window.get()->*c.slot)();
        // An ASSERT, because the checks below dereference the current panel frame.
        ASSERT_NE(dock()->getCurrentTBWidget(), nullptr);
        EXPECT_TRUE(c.isPanel(panel()));
        EXPECT_EQ(dock()->getCurrentTBWidget()->getEditWidgetType(), TBWidget::SheetEditType);
        // Needed before the next case: with a panel still open the dock would ask its question,
        // and the check after the loop expects none.
        closePanel();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*f.project)));
    }
    EXPECT_TRUE(boxTexts.isEmpty());

    // From here the same slots meet a published project. The answer No must stop each of them
    // before a panel is created.
    publish(f.project);
    answer = QMessageBox::No;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that the count of one belongs to this slot alone.
        boxTexts.clear();
        (window.get()->*c.slot)();
        EXPECT_EQ(boxTexts.size(), 1) << "the publication question";
        EXPECT_EQ(dock()->getCurrentTBWidget(), nullptr);
    }
}

// The refusal by project type must come before the publication question and before the dock is
// touched, so the log entry is the only trace the slots leave.
TEST_F(MainFrameSheetActions, dimensioningAndTechnicalDescriptionOnAComplexProjectOnlyLog)
{
    auto complex = std::make_shared<ComplexProject>();
    auto sheet = std::make_shared<Sheet>(complex.get(), 4);
    complex->addSheet(sheet);
    publish(complex); // a question would show if the slots asked it
    window.showSheet(complex, sheet);
    // Created after the set-up, right before the calls whose entries are counted.
    zoktest::LogRecords log;

    window->slotSheetDimensioning();
    window->slotSheetTechnicalDescriptions();

    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak możliwości wymiarowania dla projektu kompleksowego")), 1);
    EXPECT_EQ(log.count(EMessage::INFO,
                        QStringLiteral("Brak możliwości wstawiania opisu technicznego dla projektu kompleksowego")),
              1);
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_EQ(dock()->getCurrentTBWidget(), nullptr);
}

// ---- the edit panel of the selection

TEST_F(MainFrameSheetActions, editOpensThePanelOfTheFirstSelectedTypeWithEachCloneFamilyOnce)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    DesignerSheet* designer = window.showSheet(f.project, f.sheet);
    // text2 gets a clone on the same sheet: selecting text, text2 and its clone edits two families.
    auto text2Clone = std::static_pointer_cast<TextSheet>(f.text2->clone());
    // The family is built by hand: both members carry the cloned flag, they are connected to each
    // other, and the copy is added to the sheet so that it can be selected like any other
    // component.
    f.text2->setCloned(true);
    text2Clone->setCloned(true);
    f.text2->connectClone(text2Clone);
    f.sheet->addComponent(text2Clone);

    struct Case
    {
        const char* name;
        QList<SheetComponentPtr> selected;
        bool textPanel;
        // Can be larger than the selection, since a clone brings its family along: selecting text
        // and cloneA must also put cloneB in the panel, two selected and three edited.
        QSet<SheetComponentPtr> edited; // the panel's components
    };
    // The first selected component decides. In the last case the image comes first, so nothing
    // opens although a text is selected as well.
    const Case cases[] = {
        {"a text and a figure", {f.text, f.cloneA}, true, {f.text, f.cloneA, f.cloneB}},
        {"a text, a cloned text and its clone", {f.text, f.text2, text2Clone}, true, {f.text, f.text2, text2Clone}},
        {"an image opens nothing", {f.image1, f.text}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        select(f.project, c.selected);
        window->slotSheetElementEdit();
        if (!c.textPanel) {
            // Nothing was opened, so there is no panel to close before the next case.
            EXPECT_EQ(panel(), nullptr);
            continue;
        }
        auto* text = qobject_cast<SheetText*>(panel());
        ASSERT_NE(text, nullptr);
        const QList<SheetComponentPtr> edited = text->getComponents();
        EXPECT_EQ(QSet<SheetComponentPtr>(edited.begin(), edited.end()), c.edited);
        // The set comparison above hides duplicates. If text2 and its clone each brought in the
        // whole family, the list would hold five entries and still give the same set of three;
        // only the size shows it.
        EXPECT_EQ(edited.size(), c.edited.size()) << "each component once";
        EXPECT_TRUE(designer->isInEditMode());
        closePanel();
    }
    EXPECT_TRUE(boxTexts.isEmpty());
}

// Unlike the text panel, which takes in the other selected components, this one must hold the
// description alone even though a text and a figure are selected with it.
TEST_F(MainFrameSheetActions, editingADescriptionOpensItsPanelForTheFirstSelectedOneOnly)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    DesignerSheet* designer = window.showSheet(f.project, f.sheet);
    auto description = std::make_shared<TechnicalDescriptionSheet>();
    f.sheet->addComponent(description);
    // Taken after the description was added, so the comparison at the end covers only the opening
    // and cancelling of the panel.
    const cmdtest::Snapshot before = cmdtest::snapshot(*f.project);

    select(f.project, {description, f.text, f.cloneA});
    window->slotSheetElementEdit();

    auto* panelOpened = qobject_cast<SheetTechnicalDescription*>(panel());
    ASSERT_NE(panelOpened, nullptr);
    EXPECT_EQ(panelOpened->getComponents(), QList<SheetComponentPtr>{description});
    EXPECT_TRUE(designer->isInEditMode());
    closePanel();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*f.project)));
}

// OK goes through the accepting path, unlike cancel, so it is the panel itself that has to notice
// that nothing differs and record no command.
TEST_F(MainFrameSheetActions, okOnAnEditPanelThatChangedNothingRecordsNoStepAndLeavesTheProjectUnmarked)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    window.showSheet(f.project, f.sheet);
    // Clears any mark left by the set-up. It is not reset between the cases, so a mark set by one
    // case would fail the later ones too.
    f.project->resetChangedFlag();
    struct Case
    {
        const char* name;
        QList<SheetComponentPtr> selected;
    };
    const Case cases[] = {
        {"a text", {f.text}},
        {"two texts", {f.text, f.text2}},
        {"a figure", {f.cloneA}},
    };
    CommandsHistory* history = historyOf(window.get(), f.project);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const cmdtest::Snapshot before = cmdtest::snapshot(*f.project);
        const int index = history->getCurrentIndex();
        select(f.project, c.selected);
        window->slotSheetElementEdit();
        // Without this check a slot that opened nothing would pass, because closePanel does
        // nothing to a missing panel and the project would stay unchanged anyway.
        ASSERT_NE(panel(), nullptr);
        closePanel(false);
        EXPECT_EQ(history->getCurrentIndex(), index) << "no step";
        EXPECT_FALSE(f.project->isChangedAny());
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*f.project)));
    }
}

// Three refusals in a row in one window, each reported through a different channel: a warning, an
// information message and a log entry. The records carry over from part to part, so the order of
// the parts matters.
TEST_F(MainFrameSheetActions, editRefusalsTellWhyAndOpenNothing)
{
    // A model-view projection of a complex project, with a panel open: the dock asks first.
    auto complex = std::make_shared<ComplexProject>();
    auto sheet = std::make_shared<Sheet>(complex.get(), 4);
    auto projection = std::make_shared<ModelviewProjection>();
    sheet->addComponent(projection);
    complex->addSheet(sheet);
    DesignerSheet* designer = window.showSheet(complex, sheet);
    // The open panel makes the dock ask; the default answer Yes lets it go, and the slot then
    // reaches its own refusal.
    frametest::openPanel(*window.get(), designer);
    select(complex, {projection});

    window->slotSheetElementEdit();

    EXPECT_EQ(boxTexts, QStringList{QStringLiteral("Previous edition was not completed.")});
    ASSERT_EQ(messages.warnings.size(), 1);
    EXPECT_EQ(messages.warnings.first().text,
              QStringLiteral("Editing modelview projection is not allowed at current mode"));
    EXPECT_EQ(messages.warnings.first().title, QStringLiteral("Sheet element edit"));
    // Both effects at once: the earlier panel was given up, and the refused edit put none in its
    // place.
    EXPECT_EQ(panel(), nullptr);

    // A second edit while the first one runs: a message, and no question of the dock.
    projecttest::SheetProject f = projecttest::makeSheetProject();
    DesignerSheet* sheetDesigner = window.showSheet(f.project, f.sheet);
    select(f.project, {f.text});
    window->slotSheetElementEdit();
    QWidget* first = panel();
    ASSERT_NE(qobject_cast<SheetText*>(first), nullptr);
    ASSERT_TRUE(sheetDesigner->isInEditMode());
    // Drops the dock's question from the first part, so that the empty check below speaks of the
    // second edit only.
    boxTexts.clear();
    select(f.project, {f.text2});

    window->slotSheetElementEdit();

    EXPECT_TRUE(boxTexts.isEmpty());
    ASSERT_EQ(messages.infos.size(), 1);
    EXPECT_EQ(messages.infos.first().text, QStringLiteral("Previous edition was not completed!"));
    EXPECT_EQ(messages.infos.first().title, QStringLiteral("Sheet element edit"));
    // The same widget as before: the running edit survives the refused one, even though the
    // selection has moved to text2.
    EXPECT_EQ(panel(), first);
    closePanel();

    // Nothing selected.
    zoktest::LogRecords log;
    // An empty list leaves nothing selected, so text2 from the previous part does not count.
    select(f.project, {});
    window->slotSheetElementEdit();
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak zaznaczonego elementu wydruku do edycji")), 1);
    EXPECT_EQ(panel(), nullptr);
}

// ---- pages and clones

TEST_F(MainFrameSheetActions, aNewPageGoesAfterTheLastWhereverTheCurrentPageIsAndRemovalTakesTheCurrentPage)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    f.sheet->addNewPage(false);
    f.sheet->addNewPage(false);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    f.image1->setImage(picture);
    window.showSheet(f.project, f.sheet); // the components' places are those of their scene items
    const QList<QPointF> pages = f.sheet->getPagesPositions();
    // Guards the indexes 1 and 2 used below; the two added pages join the one the sheet started
    // with.
    ASSERT_EQ(pages.size(), 3);
    // text2 stands on the second page, the image on the third (well inside them).
    auto moveToPage = [&](const SheetComponentPtr& component, int page) {
        // The shift runs from the component's centre to a point 100 units right of and below the
        // page's position. With a page at (0, 300) and a centre at (50, 50) the target is (100,
        // 400) and the shift (50, 350).
        const QPointF centre = component->getCenterOfGravity();
        component->translate(
            QVector2D(float(pages.at(page).x() + 100.0 - centre.x()), float(pages.at(page).y() + 100.0 - centre.y())),
            false);
    };
    moveToPage(f.text2, 1);
    moveToPage(f.image1, 2);
    // Page indexes from findPageByComponent count from 0, whereas setCurrentPage counts from 1.
    ASSERT_EQ(f.sheet->findPageByComponent(f.text2), 1);
    ASSERT_EQ(f.sheet->findPageByComponent(f.image1), 2);

    // The first page is made current on purpose: a page inserted right after it would push text2
    // to index 2 and the image to index 3.
    f.sheet->setCurrentPage(1); // pages count from 1 here
    cmdtest::Snapshot before = cmdtest::snapshot(*f.project);
    window->slotSheetAddNewPage();
    ASSERT_TRUE(drained(window.get()));
    EXPECT_EQ(f.sheet->getPagesCount(), 4);
    EXPECT_EQ(f.sheet->findPageByComponent(f.text2), 1) << "nothing moved down";
    EXPECT_EQ(f.sheet->findPageByComponent(f.image1), 2);
    // The helper must end in the redone state, since the removal below counts down from four pages
    // to three.
    expectUndoRedo(window.get(), f.project, before, cmdtest::snapshot(*f.project));

    // Page 2 here is index 1, the page that holds text2.
    f.sheet->setCurrentPage(2);
    before = cmdtest::snapshot(*f.project);
    window->slotSheetRemoveCurrentPage();
    ASSERT_TRUE(drained(window.get()));
    EXPECT_EQ(f.sheet->getPagesCount(), 3);
    EXPECT_FALSE(f.sheet->getComponents()->contains(f.text2)) << "the current page went with its text";
    EXPECT_EQ(f.sheet->findPageByComponent(f.image1), 1) << "the page below moved up";
    expectUndoRedo(window.get(), f.project, before, cmdtest::snapshot(*f.project));
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(MainFrameSheetActions, cloningOnAllPagesIsSwitchedOnAndOffForTheSelection)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    // A second page is needed for a copy to land on; with two pages exactly one copy is expected.
    f.sheet->addNewPage(false);
    window.showSheet(f.project, f.sheet);
    select(f.project, {f.text});
    // Counted before cloning and used for both directions: one more after switching on, and still
    // one more after switching off.
    const int components = f.sheet->getComponents()->size();

    cmdtest::Snapshot before = cmdtest::snapshot(*f.project);
    window->slotSheetElementClone(true);
    ASSERT_TRUE(drained(window.get()));
    EXPECT_TRUE(f.text->isCloned());
    ASSERT_EQ(f.text->getConnectedClones().size(), 1);
    // Dereferencing begin() relies on the ASSERT that there is exactly one clone.
    const SheetComponentPtr copy = *f.text->getConnectedClones().begin();
    EXPECT_EQ(f.sheet->findPageByComponent(copy), 1);
    EXPECT_EQ(f.sheet->getComponents()->size(), components + 1);
    expectUndoRedo(window.get(), f.project, before, cmdtest::snapshot(*f.project));

    before = cmdtest::snapshot(*f.project);
    window->slotSheetElementClone(false);
    ASSERT_TRUE(drained(window.get()));
    EXPECT_FALSE(f.text->isCloned());
    // Switching off only breaks the tie between the two components; it does not delete the copy.
    EXPECT_TRUE(f.text->getConnectedClones().isEmpty());
    EXPECT_EQ(f.sheet->getComponents()->size(), components + 1) << "the copy stays as a component of its own";
    expectUndoRedo(window.get(), f.project, before, cmdtest::snapshot(*f.project));
}

// ---- interactive scaling

TEST_F(MainFrameSheetActions, aScalingIsRecordedWithoutRunningAgainAndATemporaryOneWaitsForItsPanel)
{
    projecttest::SheetProject f = projecttest::makeSheetProject();
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    f.image1->setImage(picture);
    window.showSheet(f.project, f.sheet);
    CommandManager* manager = window->getCommandManager();
    struct Case
    {
        const char* name;
        bool corner;
        // A temporary scaling is held by the command manager and stays out of the history; a
        // lasting one becomes an undoable step at once.
        bool temporary;
    };
    const Case cases[] = {
        {"factors", false, false},
        {"factors, temporary", false, true},
        {"corner", true, false},
        {"corner, temporary", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A text scales by factors; an image (a text has no handles) is resized by a corner.
        const SheetComponentPtr component = c.corner ? SheetComponentPtr(f.image1) : SheetComponentPtr(f.text);
        // Read anew in each round, as is the old scale, because a recorded case leaves its
        // component scaled for the next one.
        const cmdtest::Snapshot before = cmdtest::snapshot(*f.project);
        const float oldScale = component->getScale();
        // The corner is dragged by the rectangle's own size: the scale doubles, and undo halves it
        // exactly.
        const QRectF rect = component->getGlobalBoundingRect();
        // For a rectangle of 40 by 30 at the origin the drag goes from (40, 30) to (80, 60), twice
        // the size in both directions.
        const QPointF from = rect.bottomRight();
        const QPointF to = from + QPointF(rect.width(), rect.height());
        // What the designer has shown already.
        if (c.corner) {
            component->resizeBoundingRect(from, to, SheetComponent::RP_BOTTOM_RIGHT, true);
        } else {
            // The same factor and shift are passed to the slot below. They have to agree, since
            // undo works from the recorded values while the project holds the applied ones.
            component->setScale(oldScale * 2.0f, false);
            component->translate(QVector2D(5.0f, -3.0f), false);
        }
        const cmdtest::Snapshot after = cmdtest::snapshot(*f.project);
        // If the change did not show, the later comparison with this state could not tell a
        // recorded scaling from one that was run again.
        ASSERT_FALSE(cmdtest::sameSnapshot(before, after)) << "the designer's change shows in the project";
        const bool undoBefore = historyOf(window.get(), f.project)->isUndo();

        if (c.corner)
            window->slotSheetComponentScaled(component, from, to, SheetComponent::RP_BOTTOM_RIGHT, c.temporary);
        else
            window->slotSheetComponentScaled(component, oldScale, oldScale * 2.0f, gp_Vec(5.0, -3.0, 0.0), c.temporary);
        ASSERT_TRUE(drained(window.get()));

        // Running the command on top of the shown change would double the scale twice, to four
        // times the old one, and shift the text by (10, -6) instead of (5, -3).
        EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*f.project))) << "not run a second time";
        EXPECT_EQ(manager->temporaryCount(), c.temporary ? 1 : 0);
        if (c.temporary) {
            EXPECT_EQ(historyOf(window.get(), f.project)->isUndo(), undoBefore) << "no step of its own";
            // Stands in for cancelling the panel: rejecting has to undo a change that the command
            // itself never carried out, and it leaves the manager empty for the next case.
            manager->rejectAllTemporary();
            ASSERT_TRUE(drained(window.get()));
            EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*f.project))) << "rejected: undone";
            continue;
        }
        // Uses the state taken before the slot was called, so redo must reproduce what the
        // designer had shown.
        expectUndoRedo(window.get(), f.project, before, after);
    }
}

} // namespace
