// The composition tool pages and the figure drawing actions of the main window, where no 3D view is
// needed: the choice of the target, the reasons shown when there is none, and the pages that open
// in the tool dock for the scheme designer.

#include "mainframecompositionsupport.h"

#include "core/model/projects/compositionhole.h"
#include "core/model/projects/parameters/plabel.h"
#include "gui/toolbox/composition/parameter/compositioneditproperties.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/figure/electric/electricarcdraw.h"
#include "gui/toolbox/figure/electric/electriclinedraw.h"
#include "gui/toolbox/library/privatelibraryedit.h"
#include "gui/toolbox/tbwidget.h"
#include "system/logger/emessage.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>

#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

const QString holesTitle = QStringLiteral("Holes detected");

// The hole has an empty TopoDS_Shape. That is enough here because the tests ask only hasHoles and
// do not touch the geometry.
void giveHole(const CompositionPtr& composition)
{
    composition->addHole(CompositionHole(TopoDS_Shape(), CompositionHole::Box, 0.0f, CompositionHole::Automatic));
}

// A test shows a project, selects items in its tree, calls a slot of the window and then looks at
// the message boxes, the info messages, the command history and the tool dock. Selecting works on
// existing tree items, so a project must be shown and the tree rebuilt first.
class MainFrameToolPages : public ::testing::Test
{
protected:
    void SetUp() override { fresh(); }

    /// A new window; the previous one goes first (two windows never live at once).
    void fresh()
    {
        // Assigning alone would not do: make_unique builds the new window before the assignment
        // destroys the old one, so both would exist for a moment.
        w.reset();
        w = std::make_unique<selectiontest::SelectionWindow>();
    }

    // The tree is rebuilt after show3D so that it describes the designer just shown;
    // selectCompositions looks for its items there.
    ModelProject showModelProject()
    {
        ModelProject p = makeModelProject();
        w->show3D(p.project);
        (*w)->refreshProjectTree();
        return p;
    }

    // The same order as for the model project, but for the electric tree, which selectElement
    // searches.
    SchemeProject showSchemeProject()
    {
        SchemeProject p = makeSchemeProject();
        w->showScheme(p.project, p.scheme);
        (*w)->refreshProjectTree();
        return p;
    }

    // Items are looked up by kind and object address, so call this after the last rebuild. An
    // empty list hands selectOnly no items, which is how the cases without a selection are made.
    void selectCompositions(const QList<CompositionPtr>& compositions)
    {
        QList<QTreeWidgetItem*> items;
        for (const auto& c : compositions)
            items << itemFor(w->modelTree(), ITEM_COMPOSITION, c.get());
        selectOnly(w->modelTree(), items);
    }

    void selectElement(const std::shared_ptr<ElectricElement>& element)
    {
        selectOnly(w->electricTree(), {itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, element.get())});
    }

    /// The frame on the current page of the tool dock, or null.
    TBWidget* currentFrame() const { return (*w)->getDialogManager()->getCurrentTBWidget(); }
    // Without a tab widget the title is an empty string, so a comparison with an expected title
    // fails normally instead of following a null pointer.
    QString currentPageTitle() const
    {
        QTabWidget* tabs = (*w)->getDialogManager()->getCurrentTabWidget();
        return tabs ? tabs->tabText(tabs->currentIndex()) : QString();
    }

    std::unique_ptr<selectiontest::SelectionWindow> w;
};

// ---- one-composition pages

TEST_F(MainFrameToolPages, holeCutAndResizingNeedExactlyOneCompositionAndAskNothingOtherwise)
{
    // Each row names a slot by member pointer, so both commands go through the same steps and
    // differ only in the selection and the expected message.
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        int selected; // how many compositions are selected
        const char* message;
    };
    const Case cases[] = {
        {"hole cut, two", &MainFrame::compositionHoleCut, 2, "Select one composition"},
        {"resizing, two", &MainFrame::compositionResizing, 2, "Select one composition"},
        {"hole cut, none", &MainFrame::compositionHoleCut, 0, "Suitable composition is not selected"},
        {"resizing, none", &MainFrame::compositionResizing, 0, "Suitable composition is not selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets its own window; otherwise a message, a command or a dock page from an
        // earlier row could decide the checks of a later one.
        fresh();
        ModelProject p = showModelProject();
        // Both carry holes: resizing would ask about them if it asked before counting.
        giveHole(p.user);
        giveHole(p.library);
        // Only the value 2 selects anything. A row with 1 would also get an empty selection, so
        // adding one means changing this expression.
        selectCompositions(c.selected == 2 ? QList<CompositionPtr>{p.user, p.library} : QList<CompositionPtr>{});
        // Yes is the answer that agrees to removing the holes, so a question asked too early would
        // show both in the list of seen boxes and in the hasHoles checks.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Yes));

        ((*w).get()->*c.slot)();
        // This is an ASSERT because the checks below are mostly about things that did not happen,
        // and they would prove little on a window that failed to drain.
        ASSERT_TRUE(drained(w->get()));

        EXPECT_TRUE(answerer.seen.isEmpty()) << answerer.seen.value(0).title.toStdString();
        // value(0) returns an empty string when there is no message, so a missing message fails
        // the comparison and cannot crash the test.
        EXPECT_EQ(infoMessages(w->get()).value(0), QString::fromLatin1(c.message));
        EXPECT_TRUE(p.user->hasHoles());
        EXPECT_TRUE(p.library->hasHoles());
        EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 0);
        EXPECT_EQ(currentFrame(), nullptr);
    }
}

TEST_F(MainFrameToolPages, resizingAnsweredNoKeepsTheHolesAndOpensNothing)
{
    ModelProject p = showModelProject();
    giveHole(p.user);
    selectCompositions({p.user});
    // The answerer has to exist before the slot is called: the question is modal, and the slot
    // does not go on until something has clicked a button.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    (*w)->compositionResizing();
    ASSERT_TRUE(drained(w->get()));

    // The exact count guards the calls of first() below and also rules out a second question.
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, holesTitle);
    EXPECT_EQ(answerer.seen.first().text, QStringLiteral("Cannot resize composition containing holes. Do you want to "
                                                         "remove all holes and continue resizing?"));
    // The default button matters because pressing Enter chooses it, and here that means agreeing
    // to remove the holes.
    EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::Yes);
    EXPECT_TRUE(p.user->hasHoles());
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 0);
    // Declining ends with the same message as an empty selection, even though one suitable
    // composition is still selected in the tree.
    EXPECT_EQ(infoMessages(w->get()).value(0), QStringLiteral("Suitable composition is not selected"));
    EXPECT_EQ(currentFrame(), nullptr);
}

TEST_F(MainFrameToolPages, tabClosedDuringTheHolesQuestionClearsNothingAndOpensNothing)
{
    ModelProject p = showModelProject();
    giveHole(p.user);
    selectCompositions({p.user});
    // Plain pointers are captured because the lambda runs inside compositionResizing, while the
    // window and its tab widget are still alive.
    MainFrame* window = w->get();
    QTabWidget* tabs = w->mainTabs();
    // The order matters: the tab is closed while the box is still open, and only then is Yes
    // clicked. The slot therefore gets consent for a project whose tab has gone, and must notice
    // that after the box returns.
    zoktest::ModalAnswerer answerer([window, tabs](QMessageBox* box) {
        window->mainTabs_tabClosed(tabs->currentIndex(), false);
        box->button(QMessageBox::Yes)->click();
    });

    (*w)->compositionResizing();
    ASSERT_TRUE(drained(w->get()));
    w->tabs.clear(); // the window closed the tab itself

    ASSERT_EQ(answerer.seen.size(), 1);
    // The fixture p still holds the composition after its tab is closed, so its holes can be
    // checked directly.
    EXPECT_TRUE(p.user->hasHoles());
    EXPECT_EQ(currentFrame(), nullptr);
}

TEST_F(MainFrameToolPages, rotationWithoutCompositionsOpensNothingAndSaysNothing)
{
    ModelProject p = showModelProject();
    // The selection is not empty, it just contains no composition item: selecting a group does not
    // stand for selecting its members.
    selectOnly(w->modelTree(), {itemFor(w->modelTree(), ITEM_COMPOSITION_GROUP, p.group.get())});

    (*w)->compositionRotate();

    EXPECT_TRUE(infoMessages(w->get()).isEmpty());
    EXPECT_EQ(currentFrame(), nullptr);
}

TEST_F(MainFrameToolPages, bondsAndResizingZonesWithoutCompositionShowTheSelectionMessage)
{
    // The braced list deduces one element type, so only slots with the same signature can be added
    // to this loop.
    for (auto slot : {&MainFrame::slotCompositionBond, &MainFrame::slotCompositionSetResizingZones}) {
        fresh();
        showModelProject();
        // A rebuild selects the project item when nothing else is selected, so the selection has
        // to be cleared after showModelProject and not before.
        w->modelTree()->clearSelection();

        ((*w).get()->*slot)();

        EXPECT_EQ(infoMessages(w->get()).value(0), QStringLiteral("Composition is not selected!"));
        EXPECT_EQ(currentFrame(), nullptr);
    }
}

// ---- property pages

TEST_F(MainFrameToolPages, modelPropertiesWithACompositionItemNamesTheAction)
{
    ModelProject p = showModelProject();
    selectCompositions({p.user});

    (*w)->modelProperties();

    // The expected prefix is read from the action itself, so the test follows a changed caption
    // and still ties the message to the right command.
    EXPECT_EQ(infoMessages(w->get()).value(0),
              w->probe()->action("actionModelProperties")->text() + QStringLiteral(": No model is selected"));
    EXPECT_EQ(currentFrame(), nullptr);
}

TEST_F(MainFrameToolPages, compositionPropertiesInTheSchemeOpenForTheSelectedElementsComposition)
{
    SchemeProject p = showSchemeProject();
    // The parameter goes to the composition while the selection below is the electric element.
    // Finding its key on the page shows that the page was filled from the composition behind that
    // element.
    p.userComposition->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                             QStringLiteral("coilVoltage"), QStringLiteral("24V")));
    (*w)->refreshProjectTree();
    selectElement(p.userElement);

    (*w)->slotCompositionSetProperties();

    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEditWidgetType(), TBWidget::CompositionPropertiesType);
    EXPECT_EQ(currentPageTitle(), QStringLiteral("Edit composition properties"));
    EXPECT_NE(frame->getButton(TBWidget::ButtonOk), nullptr);
    EXPECT_NE(frame->getButton(TBWidget::ButtonCancel), nullptr);
    auto* page = qobject_cast<CompositionEditProperties*>(frame->getSourceWidget());
    ASSERT_NE(page, nullptr);
    QStringList names;
    for (const auto& parameter : page->getWorkingList())
        names << parameter->getKey();
    // Only membership is checked, so the composition may have further parameters of its own. The
    // joined names are printed on failure.
    EXPECT_TRUE(names.contains(QStringLiteral("coilVoltage"))) << names.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(w->probe()->action("actionShow_toolbox")->isChecked());
}

TEST_F(MainFrameToolPages, compositionPropertiesInTheSchemeWithoutElementOnlyWarns)
{
    SchemeProject p = showSchemeProject();
    w->electricTree()->clearSelection();
    // Created right before the call, so that showing the project and clearing the selection stay
    // outside the watched stretch.
    zoktest::LogRecords log;

    (*w)->slotCompositionSetProperties();

    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Brak zaznaczonego elementu elektrycznego")), 1);
    EXPECT_EQ(currentFrame(), nullptr);
}

TEST_F(MainFrameToolPages, privateLibraryOnAPublishedProjectAsksNothing)
{
    ModelProject p = showModelProject();
    auto sheet = publish(p.project);
    selectCompositions({p.user});
    // No question is expected; the answerer is there to record one if it comes, and to keep an
    // unexpected modal box from stopping the test run.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    (*w)->slotCompositionAddToPrivateLibrary();

    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_TRUE(sheet->isPublished());
    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEditWidgetType(), TBWidget::PrivateLibraryType);
    EXPECT_EQ(currentPageTitle(), QStringLiteral("Private library"));
    EXPECT_NE(frame->getButton(TBWidget::ButtonSave), nullptr);
    EXPECT_NE(frame->getButton(TBWidget::ButtonCancel), nullptr);
    // The buttons tell this page from the one behind the edit action: both have the same type and
    // title, but saving a composition offers Save and Cancel, while editing the library offers Ok
    // and Cancel.
    EXPECT_EQ(frame->getButton(TBWidget::ButtonOk), nullptr);
    EXPECT_NE(qobject_cast<PrivateLibraryEdit*>(frame->getSourceWidget()), nullptr);
}

TEST_F(MainFrameToolPages, privateLibraryOfAGroupOpensTheSavePage)
{
    ModelProject p = showModelProject();
    // Here the group item itself is the subject of the command, unlike in the rotation test, where
    // a selected group opens nothing.
    selectOnly(w->modelTree(), {itemFor(w->modelTree(), ITEM_COMPOSITION_GROUP, p.group.get())});

    (*w)->slotCompositionGroupAddToPrivateLibrary();

    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEditWidgetType(), TBWidget::PrivateLibraryType);
}

TEST_F(MainFrameToolPages, editPrivateLibraryOpensThePanelOfTheFolderWithOkAndCancel)
{
    ModelProject p = showModelProject();
    zoktest::LogRecords log;

    // Triggering the action instead of calling a slot also covers the connection between the two.
    w->probe()->action("actionLibraryEdit_private_library")->trigger();

    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr) << "the action used to log that the panel is unavailable";
    EXPECT_EQ(frame->getEditWidgetType(), TBWidget::PrivateLibraryType);
    EXPECT_EQ(currentPageTitle(), QStringLiteral("Private library"));
    EXPECT_NE(frame->getButton(TBWidget::ButtonOk), nullptr);
    EXPECT_NE(frame->getButton(TBWidget::ButtonCancel), nullptr);
    EXPECT_EQ(frame->getButton(TBWidget::ButtonSave), nullptr);
    EXPECT_NE(qobject_cast<PrivateLibraryEdit*>(frame->getSourceWidget()), nullptr);
    EXPECT_TRUE(w->probe()->action("actionShow_toolbox")->isChecked());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Edycja biblioteki prywatnej niedostępna")), 0);
}

// ---- figure drawing

TEST_F(MainFrameToolPages, figureSlotsIn3DEitherDoNothingOrAskForAnElement)
{
    // The action name is used only by the rows that expect a message, to build its prefix from the
    // caption of the action.
    struct Case
    {
        const char* name;
        void (MainFrame::*slot)();
        const char* action;
        bool asksForElement; // arc and segment look for an element in any designer
    };
    const Case cases[] = {
        {"circle", &MainFrame::drawCircle, "actionCircle", false},
        {"rectangle", &MainFrame::drawRectangle, "actionRectangle", false},
        {"arc", &MainFrame::drawArc, "actionArc", true},
        {"segment", &MainFrame::drawSegment, "actionSegment", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        showModelProject();

        ((*w).get()->*c.slot)();

        // All messages are kept, not just the first, because circle and rectangle must leave the
        // list completely empty.
        const QStringList messages = infoMessages(w->get());
        if (c.asksForElement)
            EXPECT_EQ(messages.value(0),
                      w->probe()->action(c.action)->text() + QStringLiteral(": Electric element is not selected"));
        else
            EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(currentFrame(), nullptr);
    }
}

TEST_F(MainFrameToolPages, drawArcOpensTheArcPanelAndKeepsTheElementExpanded)
{
    SchemeProject p = showSchemeProject();
    QTreeWidgetItem* item = itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, p.userElement.get());
    ASSERT_NE(item, nullptr);
    // Collapsed on purpose before drawing, so an expanded item at the end must be the result of
    // drawArc and not the state the tree started in.
    item->setExpanded(false);
    selectElement(p.userElement);

    (*w)->drawArc();

    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getEditWidgetType(), TBWidget::ElectricFigureType);
    EXPECT_EQ(currentPageTitle(), QStringLiteral("Electric figure"));
    auto* panel = qobject_cast<ElectricArcDraw*>(frame->getSourceWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getElement(), p.userElement);

    (*w)->refreshProjectTree();
    // The item is looked up again because a rebuild replaces the tree items; the earlier pointer
    // must not be used after it.
    item = itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, p.userElement.get());
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isExpanded());
}

TEST_F(MainFrameToolPages, aSecondFigureEndsTheOpenPanelFirstThenOpensItsOwn)
{
    SchemeProject p = showSchemeProject();
    selectElement(p.userElement);
    (*w)->drawArc();
    ASSERT_NE(currentFrame(), nullptr);
    // Installed after the first panel is open, so the single box counted below belongs to
    // drawSegment. The answer is No, and the new panel is still expected to open.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::No));

    (*w)->drawSegment();

    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().text, QStringLiteral("Previous edition was not completed."));
    TBWidget* frame = currentFrame();
    ASSERT_NE(frame, nullptr);
    // The cast gives null for any other widget type, so an arc panel left in the dock would not
    // pass as the segment panel.
    auto* panel = qobject_cast<ElectricLineDraw*>(frame->getSourceWidget());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getElement(), p.userElement);
}

TEST_F(MainFrameToolPages, circleAndRectangleInTheSchemeOpenTheirPanels)
{
    for (auto slot : {&MainFrame::drawCircle, &MainFrame::drawRectangle}) {
        fresh();
        SchemeProject p = showSchemeProject();
        // A library element is chosen here, while the arc and segment tests use a user-made one,
        // so both origins are covered as targets for drawing.
        selectElement(p.libraryElement);

        ((*w).get()->*slot)();

        TBWidget* frame = currentFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getEditWidgetType(), TBWidget::ElectricFigureType);
    }
}

TEST_F(MainFrameToolPages, cylinderOutsideThe3DDesignerAddsNothing)
{
    SchemeProject p = showSchemeProject();
    const int before = p.project->getCompositions(true).size();

    (*w)->drawCylinder();
    ASSERT_TRUE(drained(w->get()));

    // The two checks complement each other: the number of compositions reveals one added without a
    // command, and the history reveals a command that left the number unchanged.
    EXPECT_EQ(p.project->getCompositions(true).size(), before);
    EXPECT_EQ(historyOf(w->get(), p.project)->getCommandsCount(), 0);
}

} // namespace
