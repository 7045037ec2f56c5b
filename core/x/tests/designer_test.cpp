/*
 * Checks what the designer base offers to every type: the check of its kind, construction,
 * settings, neutral answers, the waiting overlay, the menu and destruction. Settings go into a
 * SettingsScope first and reach a designer only when slotSettingsChanged or setSettingsValues is
 * called, never through the constructor. The overlay counts its requests, so each show needs its
 * own hide before the overlay disappears. Several tests share one project or one widget between
 * objects, which makes the order of declaration and of the calls matter.
 */
#include "viewtestsupport.h"

#include "core/model/grid.h"
#include "core/model/projects/compositionbond.h"
#include "core/x/designer/designermenu.h"
#include "core/x/designer/snapline.h"
#include "core/x/designer/waitwidget.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"

#include <QLayout>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace viewtest;

namespace {

/// The subcode thrown when a designer of the type is asked for the kind; -1 when it passes.
int downcastSubcode(Designer::DesignerType type, Designer::DesignerKind kind)
{
    // The check depends on the type alone, so the designer can do without a project.
    RecordingDesigner designer(nullptr, type);
    try {
        designer.checkDesignerKind(kind);
        // Reached only when nothing was thrown. An exception of another kind is not caught here
        // and fails the calling test.
        return -1;
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong designer type"));
        // The code joins fixed high bits with the kind that was asked for: kind 4 gives
        // 0x86000004.
        EXPECT_EQ(unsigned(e.getCode()), 0x80000000u | 0x6000000u | unsigned(kind));
        return e.getSubcode();
    }
}

} // namespace

TEST(DesignerDowncast, typeDecidesAndTheSubcodeIsTheKindAsked)
{
    using D = Designer;
    EXPECT_EQ(downcastSubcode(D::DESIGNER_3D, D::KIND_PRICE), 4);
    EXPECT_EQ(downcastSubcode(D::DESIGNER_ELECTRIC, D::KIND_COMPLEX), 5);
    // The relation goes one way: a complex designer also passes as an electric one, while an
    // electric designer asked for the complex kind throws with subcode 5.
    EXPECT_EQ(downcastSubcode(D::DESIGNER_COMPLEX, D::KIND_ELECTRIC), -1);
    EXPECT_EQ(downcastSubcode(D::DESIGNER_COMPLEX, D::KIND_COMPLEX), -1);
    EXPECT_EQ(downcastSubcode(D::DESIGNER_3D, D::KIND_3D), -1);
    EXPECT_EQ(downcastSubcode(D::DESIGNER_SHEET, D::KIND_SHEET), -1);
    EXPECT_EQ(downcastSubcode(D::DESIGNER_TABLE, D::KIND_TABLE), -1);
    EXPECT_EQ(downcastSubcode(D::DESIGNER_PRICE, D::KIND_PRICE), -1);
    // Shows that the subcode names the kind asked for, here 3, and not the kind that the price
    // designer has.
    EXPECT_EQ(downcastSubcode(D::DESIGNER_PRICE, D::KIND_TABLE), 3);
    // Walks the kinds as integers, which relies on the enumerators from KIND_3D to KIND_COMPLEX
    // having no gaps.
    for (int kind = D::KIND_3D; kind <= D::KIND_COMPLEX; ++kind)
        EXPECT_EQ(downcastSubcode(D::DESIGNER_NONE, D::DesignerKind(kind)), kind) << "type 4 serves no kind";
}

TEST(DesignerBase, constructionSetsUpTheWidgetWithoutReadingSettings)
{
    SettingsScope settings;
    // Differs from the 25 expected below, so a constructor that read the setting would be noticed.
    settings.set(QStringLiteral("General/Frames per second"), QVariant::fromValue(TypeInt(12, 10, 30, 1)));
    // The count belongs to the class and also grows in other tests, so only the difference is
    // checked.
    const int before = Designer::getConstructedCount();
    auto project = makeProject();
    RecordingDesigner designer(project, Designer::DESIGNER_TABLE);
    EXPECT_EQ(Designer::getConstructedCount(), before + 1);
    EXPECT_TRUE(designer.isDesignerType());
    EXPECT_TRUE(designer.hasMouseTracking());
    EXPECT_EQ(designer.focusPolicy(), Qt::ClickFocus);
    EXPECT_TRUE(designer.acceptDrops());
    // Stops the test before the next line would use a null layout.
    ASSERT_NE(designer.layout(), nullptr);
    EXPECT_EQ(designer.layout()->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(designer.getProject(), project);
    EXPECT_EQ(designer.getTranslationBlockade(), Designer::BLOCKADE_NONE);
    EXPECT_TRUE(designer.isSnappingEnabled());
    EXPECT_FALSE(designer.isAnimationEnabled());
    EXPECT_EQ(designer.getFramesPerSecond(), 25) << "the constructor reads no settings";
    ASSERT_NE(designer.getWaitWidget(), nullptr);
    EXPECT_EQ(designer.getWaitWidget()->getState(), WaitWidget::HIDDEN);
    ASSERT_NE(designer.getDesignerMenu(), nullptr);
    EXPECT_EQ(designer.getDesignerMenu()->parent(), &designer);
    EXPECT_EQ(designer.getCursor()->getPosition(), QPointF(0, 0));

    Designer::DesignerType type = Designer::DESIGNER_NONE;
    // Uses the base's default constructor, which leaves the type at DESIGNER_NONE and creates
    // neither overlay nor menu.
    struct Empty : Designer
    {
        void fitViewToScene() override {}
        gp_Pnt cursorToScenePosition(int, int) override { return gp_Pnt(); }
    } empty;
    type = empty.getDesignerType();
    EXPECT_EQ(type, Designer::DESIGNER_NONE);
    EXPECT_FALSE(empty.isDesignerType());
    EXPECT_EQ(empty.getWaitWidget(), nullptr);
    EXPECT_EQ(empty.getDesignerMenu(), nullptr);
    // There is no overlay behind this designer, so both calls have to return without using one.
    empty.showWaitWidget(WaitWidget::COVER_PARENT, QStringLiteral("x"));
    empty.hideWaitWidget();
    EXPECT_FALSE(empty.isWaitWidgetVisible());
}

TEST(DesignerBase, settingsReadingFillsRatesAndTheMenuOpacity)
{
    SettingsScope settings;
    settings.set(QStringLiteral("General/Frames per second"), QVariant::fromValue(TypeInt(12, 10, 30, 1)));
    settings.set(QStringLiteral("General/Frames per animation"), QVariant::fromValue(TypeInt(7, 3, 100, 1)));
    settings.set(QStringLiteral("General/Designer menu opacity"),
                 QVariant::fromValue(TypeDouble(0.3f, 0.1f, 1.0f, 1, 0.1f)));
    settings.set(QStringLiteral("Window/Don't show waiting widget"), true);
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_TABLE);
    designer.resize(300, 200);
    designer.show();
    // Carries the stored values into the designer and its menu. The checks below would otherwise
    // see the values set at construction.
    designer.slotSettingsChanged();
    EXPECT_EQ(designer.getFramesPerSecond(), 12);
    EXPECT_EQ(designer.getFramesPerAnimation(), 7);
    EXPECT_TRUE(designer.isAnimationEnabled());
    EXPECT_TRUE(designer.isDesignerMenuEnabled());
    EXPECT_FLOAT_EQ(designer.getDesignerMenu()->getMenuOpacity(), 0.3f);

    // The fade-in ends at the read opacity.
    QToolButton tool;
    designer.showDesignerMenu({&tool});
    // value(0) answers null for an empty list, so a menu without an animation fails at the ASSERT
    // and not at a list access.
    auto* fade = designer.getDesignerMenu()->findChildren<QPropertyAnimation*>().value(0);
    ASSERT_NE(fade, nullptr);
    // Runs the event loop until the animation stops, for ten seconds at most. Without it no time
    // would pass for the fade and the opacity would be read too early.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fade->state() == QAbstractAnimation::Stopped; }, 10000));
    // QWidget keeps the window opacity in steps of 1/255, so 0.3 reads back as 76/255, about
    // 0.298. The margin of 0.01 allows for that.
    EXPECT_NEAR(designer.getDesignerMenu()->windowOpacity(), 0.3, 0.01);

    // The overlay box was ticked: an information window becomes the corner box.
    designer.showWaitWidget(WaitWidget::INFO_WINDOW, QStringLiteral("loading"));
    EXPECT_EQ(designer.getWaitWidget()->getState(), WaitWidget::CORNER_BOX);
}

TEST(DesignerBase, missingOperationsLogAndAnswerNeutralValues)
{
    LogRecords log;
    // Without access to the log the counts below would mean nothing.
    ASSERT_TRUE(log.available());
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_TABLE);
    EXPECT_EQ(designer.getZoom(), -1.0f);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Function not implemented for this designer type")), 1);
    EXPECT_TRUE(designer.generateImage(10, 10).isNull());
    EXPECT_FALSE(designer.translateSelectedCompositions(gp_Vec(1, 0, 0)));
    EXPECT_FALSE(designer.rotateSelectedCompositions(gp_Quaternion()));
    EXPECT_FALSE(designer.isPasteEnable());
    EXPECT_EQ(designer.getSheet(), nullptr);
    EXPECT_EQ(designer.getElectricScheme(), nullptr);
    EXPECT_EQ(designer.getBondsToDisplay(), nullptr);
    EXPECT_EQ(designer.getDimensions(), nullptr);
    EXPECT_TRUE(designer.getDesignerName().isEmpty());
    EXPECT_EQ(designer.getLastLeftClicked_point().Distance(gp_Pnt(0, 0, 0)), 0.0);
    float a = 1, b = 2, c = 3, d = 4;
    // The operation must leave its output references alone: 1 + 2 + 3 + 4 is still 10 afterwards.
    designer.getActivePlane(a, b, c, d);
    EXPECT_EQ(a + b + c + d, 10.0f);
    SnapLine line;
    designer.addSnapLine(line);
    // The thirteen calls from getZoom to addSnapLine write one INFO line each. A call added above
    // changes this total, and the next count too if it logs that text.
    EXPECT_EQ(log.count(EMessage::INFO), 13);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Not implemented for this designer")), 4);

    // Grid switches without a grid do nothing.
    designer.setGridVisibility(true);
    EXPECT_FALSE(designer.isGridVisible());
    Grid grid(Grid::GRID_2D);
    designer.setGridForTest(&grid);
    // Switched off first and then on, so both directions are seen whatever visibility a new grid
    // starts with.
    designer.setGridVisibility(false);
    EXPECT_FALSE(designer.isGridVisible());
    designer.setGridVisibility(true);
    EXPECT_TRUE(designer.isGridVisible());
    // The grid was declared after the designer and is destroyed before it, so the pointer is taken
    // back while the grid still exists.
    designer.setGridForTest(nullptr);
}

TEST(DesignerBase, blockadeSwitchesBondSnappingOnlyInThe3DDesigner)
{
    auto project = makeProject();
    auto bond = std::make_shared<CompositionBond>();

    RecordingDesigner sheet(project, Designer::DESIGNER_SHEET);
    // The list and the bond state are shared by both designers of this test. The sheet designer
    // must leave them as they are, and what it leaves is the starting point for the 3D designer
    // below.
    project->getSnappToList().append(bond);
    CompositionBond::setBondState(CompositionBond::Snapped);
    sheet.setTranslationBlockade(Designer::BLOCKADE_X);
    EXPECT_EQ(sheet.getTranslationBlockade(), Designer::BLOCKADE_X);
    EXPECT_EQ(project->getSnappToList().size(), 1);
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    EXPECT_TRUE(sheet.isSnappingEnabled());

    RecordingDesigner view3d(project, Designer::DESIGNER_3D);
    view3d.setTranslationBlockade(Designer::BLOCKADE_X);
    EXPECT_TRUE(project->getSnappToList().isEmpty());
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Free);
    EXPECT_FALSE(view3d.isSnappingEnabled());
    // Lifting the blockade switches snapping on again.
    view3d.setTranslationBlockade(Designer::BLOCKADE_NONE);
    EXPECT_TRUE(view3d.isSnappingEnabled());
}

TEST(DesignerBase, smallSwitchesAndDragConsumption)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_TABLE);
    designer.setLeftBtnMouseState(Designer::LBMS_PAN);
    EXPECT_EQ(designer.getLeftBtnMouseState(), Designer::LBMS_PAN);
    designer.setMouseOnFigure(true);
    EXPECT_TRUE(designer.isMouseOnFigure());
    designer.setSnapCursorToGrid(true);
    EXPECT_TRUE(designer.snapCursorToGrid());
    designer.setSelectionMode(Designer::SelectionMode(5));
    EXPECT_EQ(designer.getSelectionMode(), Designer::SELECTION_DEFAULT) << "the base stores nothing";
    // No drag has entered this designer, so there is nothing to consume and the first call already
    // answers false.
    EXPECT_FALSE(designer.finishedActiveDragging());
    designer.disableSnapping();
    EXPECT_FALSE(designer.isSnappingEnabled());
    designer.enableSnapping();
    EXPECT_TRUE(designer.isSnappingEnabled());
}

TEST(DesignerOverlay, nestedRequestsAndUnmatchedHides)
{
    QWidget tab;
    tab.resize(400, 300);
    // Owned by the tab, which deletes it as its child; hence the plain new without a delete.
    auto* designer = new RecordingDesigner(makeProject(), Designer::DESIGNER_TABLE, &tab);
    tab.show();
    WaitWidget* overlay = designer->getWaitWidget();

    designer->showWaitWidget(WaitWidget::COVER_PARENT, QStringLiteral("one"));
    designer->showWaitWidget(WaitWidget::COVER_PARENT, QStringLiteral("two"));
    // A nested request replaces the text at once, although the first request is still open.
    EXPECT_EQ(overlay->getInfoString(), QStringLiteral("two"));
    designer->hideWaitWidget();
    EXPECT_TRUE(designer->isWaitWidgetVisible());
    designer->hideWaitWidget();
    EXPECT_FALSE(designer->isWaitWidgetVisible());

    // Mended: an unmatched hide used to drive the count below zero, so the next request ended at once.
    designer->hideWaitWidget();
    EXPECT_EQ(designer->getWaitWidgetRequests(), 0);
    EXPECT_FALSE(designer->isWaitWidgetVisible());
    // Counting from 0, two shows make 2 and one hide leaves 1, so the overlay stays. Only the
    // second hide brings it back to 0.
    designer->showWaitWidget(WaitWidget::CORNER_BOX, QString());
    designer->showWaitWidget(WaitWidget::CORNER_BOX, QString());
    designer->hideWaitWidget();
    EXPECT_TRUE(designer->isWaitWidgetVisible()) << "nested requests still nest after an unmatched hide";
    designer->hideWaitWidget();
    EXPECT_FALSE(designer->isWaitWidgetVisible());

    // Covering the tab: the overlay moves to the designer's parent and comes back on the last hide.
    designer->showWaitWidgetInParet(WaitWidget::COVER_PARENT, QStringLiteral("tab"));
    EXPECT_EQ(overlay->parentWidget(), &tab);
    EXPECT_TRUE(overlay->isVisible());
    // The expected rectangle is in screen coordinates: the overlay is a window of its own laid
    // over the tab, although the tab is its parent widget.
    EXPECT_EQ(overlay->geometry(), QRect(tab.mapToGlobal(QPoint(0, 0)), tab.size()));
    designer->hideWaitWidget();
    EXPECT_EQ(overlay->parentWidget(), designer);
    EXPECT_FALSE(overlay->isVisible());

    // An overlay already shown over the designer moves over the tab and stays shown.
    designer->showWaitWidget(WaitWidget::COVER_PARENT, QStringLiteral("designer"));
    designer->showWaitWidgetInParet(WaitWidget::COVER_PARENT, QStringLiteral("tab"));
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->parentWidget(), &tab);
    // Both ways of showing add to the same count, so two hides are needed. The last one also
    // returns the overlay to the designer.
    designer->hideWaitWidget();
    designer->hideWaitWidget();
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(overlay->parentWidget(), designer);
}

TEST(DesignerOverlay, followsTheDesignerThroughHideAndShow)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_TABLE);
    designer.resize(400, 300);
    designer.show();
    // Attached after the first show, so the counts cover only the hide and the show below.
    QSignalSpy hidden(&designer, &Designer::designerHideEvent);
    QSignalSpy shown(&designer, &Designer::designerShowEvent);
    designer.showWaitWidget(WaitWidget::COVER_PARENT, QString());
    WaitWidget* overlay = designer.getWaitWidget();
    EXPECT_TRUE(overlay->isVisible());
    designer.hide();
    EXPECT_FALSE(overlay->isVisible());
    // Hiding the designer hides the overlay but keeps its state and its request, which is why the
    // later show brings it back without a new call.
    EXPECT_EQ(overlay->getState(), WaitWidget::COVER_PARENT);
    EXPECT_EQ(hidden.count(), 1);
    // Hiding also finishes the running action, as a right button press does.
    EXPECT_TRUE(designer.calls.contains(QStringLiteral("finishAction")));
    designer.show();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(shown.count(), 1);
}

TEST(DesignerMenuRequests, settingOffOrEmptyListShowsNothing)
{
    SettingsScope settings;
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_TABLE);
    designer.show();
    designer.showDesignerMenu({});
    EXPECT_FALSE(designer.getDesignerMenu()->isMenuVisible());

    // The blank after the slash is part of the key.
    settings.set(QStringLiteral("General/ Show designer menu"), false);
    // The designer does not follow the stored value by itself; this call makes it read the
    // setting.
    designer.setSettingsValues();
    QToolButton tool;
    designer.showDesignerMenu({&tool});
    EXPECT_FALSE(designer.getDesignerMenu()->isMenuVisible());
    // With the setting off the request ends early: the button is not even handed to the menu.
    EXPECT_TRUE(designer.getDesignerMenu()->getButtons().isEmpty());
}

TEST(DesignerLifetime, destroyingMidAnimationIsClean)
{
    // Run under AddressSanitizer: the overlay's shrink, the menu's fade and the GIF all run when the
    // designer goes away.
    QToolButton tool;
    for (int round = 0; round < 3; ++round) {
        auto* designer = new RecordingDesigner(makeProject(), Designer::DESIGNER_TABLE);
        designer->resize(500, 400);
        designer->show();
        // The same button lives on the stack through all three rounds, so a menu must not delete
        // the buttons it was given when its designer goes away.
        designer->showDesignerMenu({&tool});
        designer->showWaitWidget(WaitWidget::INFO_WINDOW, QStringLiteral("busy"));
        designer->getWaitWidget()->close();
        // Gives the animations started above a turn in the event loop, so the delete finds them
        // running.
        QCoreApplication::processEvents();
        delete designer;
    }
    // Delivers events still queued after the last delete, so that a late access to a destroyed
    // object would happen inside this test.
    QCoreApplication::processEvents();
    // There is no value to compare: the test passes when the rounds end without a crash or a
    // sanitizer report.
    SUCCEED();
}
