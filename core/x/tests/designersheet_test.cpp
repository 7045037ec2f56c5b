// The sheet designer on a real sheet: construction, modes, selection, edit mode, moving, scaling,
// description picks, description arrows, export and printing.
#include "sheetviewsupport.h"

#include "core/model/grid.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/dimmanagertestsupport.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/types/typedouble.h"

#include <QKeyEvent>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace sheetview;
using compositiontest::ShapedComposition;

namespace {

// A list of component pointers does not convert to a list of Selectable pointers, so the pointers
// are converted one by one. The order is kept, and it matters: a plain click takes the first entry
// that can be selected.
QList<std::shared_ptr<Selectable>> items(std::initializer_list<SheetComponentPtr> list)
{
    QList<std::shared_ptr<Selectable>> out;
    for (const SheetComponentPtr& c : list)
        out << c;
    return out;
}

// Counts by pointer. Zero means the sheet was removed, and two would mean that it was added twice.
int occurrences(Project& project, const std::shared_ptr<Sheet>& sheet)
{
    return project.getSheets()->count(sheet);
}

} // namespace

// ---- construction

TEST(DesignerSheetConstruction, theSheetJoinsTheProjectOnceAndGetsAName)
{
    SheetStatics statics;
    // The multiplier is static and turns millimetres into scene units. It is set before the sheet
    // and the designer are built, because the grid takes its size from it during construction.
    Sheet::calibrationMultiplier = CALIBRATED;
    struct Case
    {
        bool alreadyHeld;
        QString name;
        QString expected;
    };
    // An unnamed sheet that the project does not hold yet is added and named "Sheet". One that the
    // project already holds must not be added a second time and keeps the name "Front".
    for (const Case& c : {Case{false, QString(), QStringLiteral("Sheet")},
                          Case{true, QStringLiteral("Front"), QStringLiteral("Front")}}) {
        auto project = viewtest::makeProject();
        auto sheet = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
        sheet->setSheetName(c.name);
        if (c.alreadyHeld)
            project->addSheet(sheet);
        DesignerSheet designer(project, sheet, nullptr, nullptr);
        EXPECT_EQ(occurrences(*project, sheet), 1);
        EXPECT_EQ(sheet->getSheetName(), c.expected);
        EXPECT_EQ(designer.getDesignerName(), c.expected);
        EXPECT_EQ(designer.getDesignerType(), Designer::DESIGNER_SHEET);
        EXPECT_EQ(designer.asDesignerSheet(), &designer);
        EXPECT_EQ(sheet->getScene(), designer.getSheetCore()->getScene());
        EXPECT_FALSE(designer.getGrid()->isVisible());
        float w = 0, h = 0;
        designer.getGrid()->getSize(w, h);
        double mw = 0, mh = 0;
        sheet->getPaperSizeMM(mw, mh);
        // The grid covers the whole paper: its size is the paper size in millimetres times the
        // multiplier.
        EXPECT_NEAR(w, mw * CALIBRATED, 1e-3);
        EXPECT_NEAR(h, mh * CALIBRATED, 1e-3);
    }
}

TEST(DesignerSheetConstruction, withoutSheetTheGridIsOneHundredSquareWithFiveMillimetreSteps)
{
    SheetStatics statics;
    Sheet::calibrationMultiplier = CALIBRATED;
    auto project = viewtest::makeProject();
    DesignerSheet designer(project, nullptr, nullptr, nullptr);
    float w = 0, h = 0;
    designer.getGrid()->getSize(w, h);
    // Without a sheet the size is a plain 100 by 100 scene units, while the step is five
    // millimetres and therefore goes through the multiplier.
    EXPECT_FLOAT_EQ(w, 100.0f);
    EXPECT_FLOAT_EQ(h, 100.0f);
    EXPECT_FLOAT_EQ(designer.getGrid()->getStep(), 5.0f * CALIBRATED);
    EXPECT_EQ(designer.getDesignerName(), QString());
    EXPECT_TRUE(project->getSheets()->isEmpty());
    // Closing must also work when there is no sheet to take out of the project.
    designer.closeDesigner();

    viewtest::RecordingDesigner other(project, Designer::DESIGNER_ELECTRIC);
    // The conversion throws for a designer of another type instead of returning null, so a caller
    // cannot test its result for null.
    EXPECT_THROW(other.asDesignerSheet(), BaseException);
}

TEST(DesignerSheetConstruction, detachedAttributesCarryPaperOrientationAndGridStep)
{
    SheetStatics statics;
    Sheet::calibrationMultiplier = CALIBRATED;
    auto project = viewtest::makeProject();
    auto sheet = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    // Orientation and step are changed after construction, so the copy has to carry the current
    // values and not the ones the designer started with.
    sheet->setPaperOrientation(PaperSheet::LANDSCAPE);
    designer.getGrid()->setStep(7.0f);
    // getAttributes hands over a new object that the caller has to delete.
    std::unique_ptr<DesignerSheet> copy(designer.getAttributes());
    EXPECT_EQ(copy->getSheet()->getPaperOrientation(), PaperSheet::LANDSCAPE);
    EXPECT_EQ(copy->getSheet()->getPaperSize(), sheet->getPaperSize());
    EXPECT_FLOAT_EQ(copy->getGrid()->getStep(), 7.0f);
    // The copy has a sheet and a grid but no view, so code that gets such an object must not go
    // through its sheet core.
    EXPECT_EQ(copy->getSheetCore(), nullptr);
}

// ---- modes

using DesignerSheetModes = SheetViewTest;

TEST_F(DesignerSheetModes, descriptionModesSwitchTheBandOffAndUnknownModesLog)
{
    struct Case
    {
        int mode;
        bool band;
    };
    // Modes 16 and 17 are the two that the description tests below use, and they turn the
    // selection band off. The other values, 0 among them, must turn it on again, which is why they
    // come after the two.
    for (const Case c :
         {Case{16, false}, Case{17, false}, Case{18, true}, Case{19, true}, Case{15, true}, Case{0, true}}) {
        // Switched on before each case, so that the check below shows that every listed mode
        // change clears it.
        designer->setZoomOnClick(true);
        designer->setSelectionMode(Designer::SelectionMode(c.mode));
        EXPECT_EQ(designer->isRectangleSelectionEnable(), c.band) << "mode " << c.mode;
        EXPECT_FALSE(designer->isZoomOnClick()) << "mode " << c.mode;
    }
    auto box = figure(Figure::RECTANGLE, QRectF(100, 100, 50, 50), true);
    selector()->selectSheetComponent(box, XCore::SingleSelection);
    viewtest::LogRecords log;
    // Recording starts here, after the modes above, so the count covers the calls with mode 30
    // alone.
    designer->setSelectionMode(Designer::SelectionMode(30));
    auto none = items({});
    // In a mode the designer does not know, select logs one message and returns. The box chosen
    // above stays selected, even though the list is empty.
    designer->select(none, XCore::SingleSelection, XCore::ButtonPressed);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Not implemented for this type of selection")), 1);
    EXPECT_EQ(selected(), QList<SheetComponentPtr>{box}) << "the selection stays";
}

// ---- selection and edit mode

using DesignerSheetSelection = SheetViewTest;

TEST_F(DesignerSheetSelection, plainControlAndBandClicks)
{
    auto a = figure(Figure::RECTANGLE, QRectF(100, 100, 100, 100), true);
    auto b = figure(Figure::RECTANGLE, QRectF(150, 150, 100, 100), true);
    auto both = items({a, b});
    designer->selectSheetComponents(both, XCore::SingleSelection);
    EXPECT_EQ(selected(), QList<SheetComponentPtr>{a}) << "a plain click takes the first";
    // The last clicked component is the last entry of the list, even when a plain click selects
    // the first. The two must not be confused.
    EXPECT_EQ(designer->getLastClickedComponent(), b);

    // a was selected and b was not, so toggling both swaps them.
    designer->selectSheetComponents(both, XCore::ControlSelection);
    EXPECT_FALSE(a->isSelected()) << "Control toggles each";
    EXPECT_TRUE(b->isSelected());

    auto c = figure(Figure::RECTANGLE, QRectF(400, 400, 50, 50), true);
    // c is added to the selection outside the band, so that its loss shows that a band replaces
    // the selection instead of extending it.
    selector()->selectSheetComponent(c, XCore::ControlSelection);
    designer->selectSheetComponents(both, XCore::RectangleSelection);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    EXPECT_FALSE(c->isSelected()) << "a band clears first";
}

TEST_F(DesignerSheetSelection, blockedGroupedAndEditModeLimits)
{
    auto a = figure(Figure::RECTANGLE, QRectF(100, 100, 100, 100), true);
    auto blocked = figure(Figure::RECTANGLE, QRectF(300, 100, 100, 100), true);
    auto grouped = figure(Figure::RECTANGLE, QRectF(500, 100, 100, 100), true);
    blocked->block();
    grouped->setGrouped(true);
    // a is selected first, so that the click on the blocked component has something to clear.
    selector()->selectSheetComponent(a, XCore::SingleSelection);

    auto one = items({blocked});
    designer->selectSheetComponents(one, XCore::SingleSelection);
    EXPECT_TRUE(selected().isEmpty()) << "a single blocked component clears the selection";

    // A grouped component is refused in all three modes, also by the band and by Control.
    // canBeSelected gives the same answer without changing the selection.
    for (XCore::SelectionMode mode : {XCore::SingleSelection, XCore::ControlSelection, XCore::RectangleSelection}) {
        auto list = items({grouped});
        designer->selectSheetComponents(list, mode);
        EXPECT_FALSE(grouped->isSelected()) << "mode " << mode;
    }
    EXPECT_FALSE(designer->canBeSelected(grouped));

    // The list passed in becomes the set of components that can be selected until the mode ends.
    designer->enableEditMode({a});
    EXPECT_TRUE(designer->isInEditMode());
    // With a type, the question is whether a component of that type is being edited. Without one,
    // any edit mode counts.
    EXPECT_TRUE(designer->isInEditMode(SheetComponent::SCT_FIGURE_SHEET_TYPE));
    EXPECT_FALSE(designer->isInEditMode(SheetComponent::SCT_TEXT_SHEET_TYPE));
    auto other = figure(Figure::RECTANGLE, QRectF(100, 400, 100, 100), true);
    auto outside = items({other});
    designer->selectSheetComponents(outside, XCore::SingleSelection);
    EXPECT_FALSE(other->isSelected()) << "only members while editing";
    auto member = items({a});
    designer->selectSheetComponents(member, XCore::SingleSelection);
    EXPECT_TRUE(a->isSelected());
    designer->disableEditMode();
    EXPECT_FALSE(designer->isInEditMode());
    // Ending the mode must also clear the flag on the component itself, not just the designer's
    // list.
    EXPECT_FALSE(a->isEditMode());
}

TEST_F(DesignerSheetSelection, nullEntriesAreSkippedAndOneNullClears)
{
    auto a = figure(Figure::RECTANGLE, QRectF(100, 100, 100, 100), true);
    selector()->selectSheetComponent(a, XCore::SingleSelection);
    // The null comes first, so this also shows that a plain click takes the first usable entry and
    // does not stop at an empty one.
    QList<std::shared_ptr<Selectable>> withNull{nullptr, a};
    designer->selectSheetComponents(withNull, XCore::SingleSelection);
    EXPECT_TRUE(a->isSelected());
    // A single null stands for a click on nothing: the selection is cleared and the last clicked
    // component becomes null.
    QList<std::shared_ptr<Selectable>> onlyNull{nullptr};
    designer->selectSheetComponents(onlyNull, XCore::SingleSelection);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(designer->getLastClickedComponent(), nullptr);
}

// ---- moving

using DesignerSheetMoves = SheetViewTest;

TEST_F(DesignerSheetMoves, arrowKeysMoveByTheStepUnlessBlocked)
{
    // The first argument is the step in use, 2 mm. The check below expects the box to move by 2
    // times the multiplier in scene units.
    settings.set(QStringLiteral("Sheets/Keyboard move step [mm]"),
                 QVariant::fromValue(TypeDouble(2.0f, 0.1f, 10.0f, 1, 0.1f)));
    auto box = figure(Figure::RECTANGLE, QRectF(100, 100, 100, 100), true);
    selector()->selectSheetComponent(box, XCore::SingleSelection);
    const float step = 2.0f * CALIBRATED;
    struct Case
    {
        Designer::TranslationBlockade blockade;
        int key;
        QVector2D move;
    };
    // The blockade names the axis that stays free: BLOCKADE_Y stops Right and lets Down through,
    // BLOCKADE_X stops Up and lets Left through. Up is negative because y grows downwards in the
    // scene. Key A shows that other keys move nothing.
    const Case cases[] = {
        {Designer::BLOCKADE_NONE, Qt::Key_Right, QVector2D(step, 0)},
        {Designer::BLOCKADE_NONE, Qt::Key_Up, QVector2D(0, -step)},
        {Designer::BLOCKADE_Y, Qt::Key_Right, QVector2D(0, 0)},
        {Designer::BLOCKADE_Y, Qt::Key_Down, QVector2D(0, step)},
        {Designer::BLOCKADE_X, Qt::Key_Up, QVector2D(0, 0)},
        {Designer::BLOCKADE_X, Qt::Key_Left, QVector2D(-step, 0)},
        {Designer::BLOCKADE_NONE, Qt::Key_A, QVector2D(0, 0)},
    };
    for (const Case& c : cases) {
        designer->setTranslationBlockade(c.blockade);
        // Read anew for each case, since the box keeps the moves of the earlier ones.
        const QVector2D before = box->getPosition();
        QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        designer->key(&key);
        const QVector2D moved = box->getPosition() - before;
        EXPECT_NEAR(moved.x(), c.move.x(), 1e-3) << "key " << c.key << " blockade " << c.blockade;
        EXPECT_NEAR(moved.y(), c.move.y(), 1e-3) << "key " << c.key << " blockade " << c.blockade;
    }
    designer->setTranslationDisabled(true);
    const QVector2D before = box->getPosition();
    // The last case of the loop may leave a blockade behind, so it is set to none. What stops the
    // Right key now is the disabled translation.
    designer->setTranslationBlockade(Designer::BLOCKADE_NONE);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    designer->key(&key);
    EXPECT_EQ(box->getPosition(), before) << "nothing moves while translation is disabled";
}

TEST_F(DesignerSheetMoves, clonesFollowAndDependentsOrEditedTextsStay)
{
    auto box = figure(Figure::RECTANGLE, QRectF(100, 100, 100, 100), true);
    // A clone follows its partner only once the two are connected and both are marked as cloned.
    // It is added to the sheet but not selected, so its move below comes from the connection.
    auto copy = std::static_pointer_cast<FigureSheet>(box->clone());
    sheet->addComponent(copy);
    box->connectClone(copy);
    box->setCloned(true);
    copy->setCloned(true);
    auto note = text(QStringLiteral("edited"), QPointF(300, 300));
    note->setEditMode(true, false, false);

    // The projection is selected directly and never joins the sheet. The dimension only needs to
    // see that its projection is selected.
    auto projection = dimtest::StubProjection::make(QRectF(0, 0, 200, 200));
    auto target1 = std::make_shared<DimensionGraphicsItem>(gp_Pnt(0, 0, 0), CompositionPath(), gp_Trsf(), projection,
                                                           QColor(Qt::black));
    auto target2 = std::make_shared<DimensionGraphicsItem>(gp_Pnt(10, 0, 0), CompositionPath(), gp_Trsf(), projection,
                                                           QColor(Qt::black));
    // A dimension is placed relative to its projection. With both selected it must be skipped
    // here, or it would be moved twice: by its own selection and with the projection.
    auto dimension = std::make_shared<DimensionSheet2>(target1, target2, QPointF(5, 20), QFont(), QColor(Qt::black),
                                                       false, DimensionSheet2::X2D, DimensionSheet2::Distance);
    ASSERT_EQ(dimension->getModelviewProjection(), projection);
    projection->select();

    selector()->selectSheetComponent(box, XCore::SingleSelection);
    selector()->selectSheetComponent(note, XCore::ControlSelection);
    selector()->selectSheetComponent(dimension, XCore::ControlSelection);
    const QVector2D boxBefore = box->getPosition();
    const QVector2D copyBefore = copy->getPosition();
    const QVector2D noteBefore = note->getPosition();
    const QVector2D dimensionBefore = dimension->getPosition();
    // The sum grows over the steps of one drag, so it is set to zero before the step that is
    // measured.
    designer->resetSummaryTranslation();
    designer->translateSelectedSheetComponents(Vec2f(10.0f, 5.0f));
    EXPECT_EQ(box->getPosition() - boxBefore, QVector2D(10, 5));
    EXPECT_EQ(copy->getPosition() - copyBefore, QVector2D(10, 5)) << "the clone moves with its original";
    EXPECT_EQ(note->getPosition(), noteBefore) << "a text being edited stays";
    EXPECT_EQ(dimension->getPosition(), dimensionBefore) << "it moves with its projection";
    EXPECT_EQ(designer->getSummaryTranslation().X(), 10.0);
    EXPECT_EQ(designer->getSummaryTranslation().Y(), 5.0);

    // A vector this short counts as no movement, so the sum stays at 10.
    designer->translateSelectedSheetComponents(Vec2f(1e-6f, 0.0f));
    EXPECT_EQ(designer->getSummaryTranslation().X(), 10.0) << "tiny vectors are ignored";
    // The projection is local to this test, so nothing may stay selected when it goes out of
    // scope.
    projection->unselect();
    selector()->unselectAllSheetComponents();
}

// ---- scaling

using DesignerSheetScaling = SheetViewTest;

TEST_F(DesignerSheetScaling, imagesDragTheirRectangleAndTextsChangeTheirFactor)
{
    using RectSignal = void (DesignerSheet::*)(SheetComponentPtr, QPointF, QPointF, SheetComponent::RectPosition, bool);
    using ScaleSignal = void (DesignerSheet::*)(SheetComponentPtr, REAL, REAL, gp_Vec, bool);
    // Two entries per emission: the positions where the drag began and where it ended.
    QList<QPointF> rectForm;
    // Two entries per emission: the factor before the drag and the one after it.
    QList<REAL> scaleForm;
    // The signal is overloaded, so the cast picks one form. Images report through the rectangle
    // form, texts through the factor form.
    QObject::connect(designer.get(), static_cast<RectSignal>(&DesignerSheet::signalScaleSheetComponent),
                     [&](SheetComponentPtr, QPointF from, QPointF to, SheetComponent::RectPosition, bool) {
                         rectForm << from << to;
                     });
    QObject::connect(designer.get(), static_cast<ScaleSignal>(&DesignerSheet::signalScaleSheetComponent),
                     [&](SheetComponentPtr, REAL before, REAL after, gp_Vec, bool) { scaleForm << before << after; });
    QSignalSpy steps(designer.get(), &DesignerSheet::signalSheetComponentScaleChange);

    auto picture = image(QRectF(100, 100, 80, 60));
    QMouseEvent leftPress(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent leftRelease(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // The press opens a record, the scale calls add to it, and the release closes it with one
    // signal for the whole drag.
    designer->press(&leftPress);
    QPointF a(180, 160), b(200, 170), c(220, 190);
    designer->scaleSelectedSheetComponents(1.1f, a, b, picture, SheetComponent::RP_BOTTOM_RIGHT);
    designer->scaleSelectedSheetComponents(1.1f, b, c, picture, SheetComponent::RP_BOTTOM_RIGHT);
    // The step signal comes once for each scale call, while the scale signal waits for the
    // release.
    EXPECT_EQ(steps.size(), 2);
    designer->release(&leftRelease);
    ASSERT_EQ(rectForm.size(), 2);
    // The drag ran from a to b and then from b to c. The report joins both steps, so b does not
    // appear in it.
    EXPECT_EQ(rectForm.at(0), a) << "from the first step";
    EXPECT_EQ(rectForm.at(1), c) << "to the last";
    EXPECT_TRUE(scaleForm.isEmpty());

    auto label = text(QStringLiteral("scaled"), QPointF(300, 300));
    // A factor other than 1 makes the difference visible between the value before the drag and a
    // plain product of the steps.
    label->setScale(1.5f, false);
    designer->press(&leftPress);
    designer->scaleSelectedSheetComponents(2.0f, a, b, label, SheetComponent::RP_BOTTOM_RIGHT);
    designer->scaleSelectedSheetComponents(0.5f, b, c, label, SheetComponent::RP_BOTTOM_RIGHT);
    designer->scaleSelectedSheetComponents(3.0f, b, c, label, SheetComponent::RP_BOTTOM_RIGHT);
    // The steps multiply the current factor: 1.5 * 2.0 = 3.0, then * 0.5 = 1.5, then * 3.0 = 4.5.
    EXPECT_FLOAT_EQ(label->getScale(), 4.5f);
    designer->release(&leftRelease);
    ASSERT_EQ(scaleForm.size(), 2);
    EXPECT_FLOAT_EQ(scaleForm.at(0), 1.5f) << "the factor before the first step";
    EXPECT_FLOAT_EQ(scaleForm.at(1), 4.5f);
    // Still the two entries of the image, so the text sent nothing through the rectangle form.
    EXPECT_EQ(rectForm.size(), 2);

    // A press and a release without a scale step between them report nothing. Were the old record
    // kept, this release would send the text's drag a second time.
    designer->press(&leftPress);
    EXPECT_EQ(designer->getScaledComponent(), nullptr) << "a left press starts the record afresh";
    designer->release(&leftRelease);
    EXPECT_EQ(scaleForm.size(), 2);
}

// ---- description picks

class DesignerSheetDescriptions : public SheetViewTest
{
protected:
    // Only the parent joins the project and the projection, so the child can be reached just
    // through its parent. The composition finder is replaced by one that notes its arguments and
    // returns the list the test has set, so no real 3D search takes place.
    void SetUp() override
    {
        SheetViewTest::SetUp();
        parent = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 10, 10, 10);
        child = ShapedComposition::withBox(gp_Pnt(0, 0, 0), 5, 5, 5);
        parent->attachChild(child);
        project->addComposition(parent, false);
        projection = dimtest::StubProjection::make(QRectF(0, 0, 300, 300));
        QList<CompositionPtr> shown{parent};
        projection->set(project.get(), shown);
        core->getScene()->addItem(projection->getGraphicsItem());
        sheet->getComponents()->append(projection);
        // The finder holds a pointer to the fixture, so the designer must not ask for a
        // composition once the fixture is gone.
        designer->setCompositionFinder([this](float x, float y, float, gp_Quaternion, bool, bool collect, bool virt) {
            asked << QPointF(x, y);
            collected << collect;
            acceptedVirtual << virt;
            return answer;
        });
    }
    // The projection was put into the list and the scene by hand in SetUp and is taken out of both
    // here, before the base class tears the view down and while the projection still exists.
    void TearDown() override
    {
        sheet->getComponents()->removeAll(projection);
        if (projection->getGraphicsItem() && projection->getGraphicsItem()->scene())
            projection->getGraphicsItem()->scene()->removeItem(projection->getGraphicsItem());
        SheetViewTest::TearDown();
    }

    // Held by the project and shown by the projection.
    std::shared_ptr<ShapedComposition> parent;
    // Attached to the parent and not listed in the projection by itself.
    std::shared_ptr<ShapedComposition> child;
    std::shared_ptr<dimtest::StubProjection> projection;
    // What the replaced finder returns. Tests set it before a click, or before a release that asks
    // again.
    QList<CompositionPtr> answer;
    // The positions the designer asked about, in millimetres of the projection's plane; one entry
    // per search.
    QList<QPointF> asked;
    // The collect argument of each search.
    QList<bool> collected;
    // The virtual argument of each search.
    QList<bool> acceptedVirtual;
};

/// What signalNewDescriptionItem carried.
struct Description
{
    QPointF click;
    QList<CompositionPtr> compositions;
    ModelviewProjectionPtr projection;
};

// The list lives on the heap because the connection can outlast the function that makes it. It
// belongs to the designer's lifetime, and callers must not delete it.
QList<Description>* recordDescriptions(DesignerSheet* designer)
{
    auto* out = new QList<Description>;
    QObject::connect(designer, &DesignerSheet::signalNewDescriptionItem, designer,
                     [out](QPointF click, QList<CompositionPtr> list, ModelviewProjectionPtr projection) {
                         out->append({click, list, projection});
                     });
    // Frees the list together with the designer, so a reference taken from this function must not
    // be used after that.
    QObject::connect(designer, &QObject::destroyed, [out] { delete out; });
    return out;
}

TEST_F(DesignerSheetDescriptions, aCompositionHeldThroughItsParentIsEmittedAtTheNextPress)
{
    QList<Description>& descriptions = *recordDescriptions(designer.get());
    // Mode 16 is the description mode in which the found composition must belong to the
    // projection. Mode 17, in the next test, lets one from a library through.
    designer->setSelectionMode(Designer::SelectionMode(16));
    const QPointF m(60, 40);
    move(at(m));
    answer = {child};
    auto list = items({projection});
    // The click only stores the pick. Nothing is emitted here; the next left press sends it.
    designer->select(list, XCore::SingleSelection, XCore::ButtonPressed);
    ASSERT_EQ(asked.size(), 1);
    const float k = CALIBRATED;
    // Read back from the view: the move was rounded to whole pixels, so the position can differ
    // slightly from m.
    const QPointF mouse = core->getMousePosition();
    // Scene units go back to millimetres by taking off the projection's origin and dividing by its
    // scale and the multiplier. With the origin at (0, 0), scale 1 and multiplier k, the mouse at
    // (60, 40) becomes (60 / k, -40 / k); y changes sign because it grows downwards in the scene.
    EXPECT_NEAR(asked.at(0).x(), (mouse.x() - projection->getOrigin().x()) / (projection->getScale() * k), 1e-4);
    EXPECT_NEAR(asked.at(0).y(), -(mouse.y() - projection->getOrigin().y()) / (projection->getScale() * k), 1e-4);
    EXPECT_FALSE(collected.at(0));
    EXPECT_FALSE(acceptedVirtual.at(0));
    EXPECT_TRUE(descriptions.isEmpty()) << "not before the next press";

    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    designer->press(&left);
    ASSERT_EQ(descriptions.size(), 1);
    // The signal carries the scene position of the first click, not the position of the press that
    // sends it.
    EXPECT_EQ(descriptions.at(0).click, mouse);
    EXPECT_EQ(descriptions.at(0).compositions, QList<CompositionPtr>{child});
    EXPECT_EQ(descriptions.at(0).projection, ModelviewProjectionPtr(projection));
    // The stored pick is dropped when it is sent, so a further press has nothing left to emit.
    designer->press(&left);
    EXPECT_EQ(descriptions.size(), 1) << "once";

    // Two answers, or one the projection does not hold: nothing is stored.
    auto stranger = ShapedComposition::withBox(gp_Pnt(50, 0, 0), 5, 5, 5);
    project->addComposition(stranger, false);
    // Mode 16 needs exactly one composition. The first list has two that the projection does hold,
    // and the second has one that it does not; neither is stored, so the count stays at 1.
    for (const QList<CompositionPtr>& other : {QList<CompositionPtr>{child, parent}, QList<CompositionPtr>{stranger}}) {
        answer = other;
        designer->select(list, XCore::SingleSelection, XCore::ButtonPressed);
        designer->press(&left);
        EXPECT_EQ(descriptions.size(), 1);
    }
}

TEST_F(DesignerSheetDescriptions, anonymousModeTakesOneLibraryCompositionWithoutThePathTest)
{
    QList<Description>& descriptions = *recordDescriptions(designer.get());
    designer->setSelectionMode(Designer::SelectionMode(17));
    auto library = ShapedComposition::withBox(gp_Pnt(90, 0, 0), 5, 5, 5);
    // A library key in the CUID is what makes the composition count as coming from a library.
    CUID cuid;
    cuid.setLibraryKey(3);
    library->setCUID(cuid);
    ASSERT_TRUE(library->isFromLibrary());
    move(at(QPointF(60, 40)));
    // The library composition was never added to the project or to the projection. Mode 17 still
    // accepts it, since it is the sole answer and comes from a library.
    answer = {library};
    auto list = items({projection});
    designer->select(list, XCore::SingleSelection, XCore::ButtonPressed);
    // Mode 17 asks the finder to collect, where mode 16 does not.
    EXPECT_TRUE(collected.at(0));
    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    designer->press(&left);
    ASSERT_EQ(descriptions.size(), 1);
    EXPECT_EQ(descriptions.at(0).compositions, QList<CompositionPtr>{library});

    // Other lists are filtered by the projection's paths.
    answer = {library, child, parent};
    designer->select(list, XCore::SingleSelection, XCore::ButtonPressed);
    designer->press(&left);
    ASSERT_EQ(descriptions.size(), 2);
    EXPECT_EQ(descriptions.at(1).compositions, (QList<CompositionPtr>{parent}));

    // A click on something else selects it as usual.
    auto box = figure(Figure::RECTANGLE, QRectF(400, 400, 50, 50), true);
    auto boxes = items({box});
    designer->select(boxes, XCore::SingleSelection, XCore::ButtonPressed);
    EXPECT_TRUE(box->isSelected());
    // Two searches from the clicks on the projection and none for the box: the finder is asked
    // when a projection was clicked.
    EXPECT_EQ(asked.size(), 2);
}

TEST_F(DesignerSheetDescriptions, aReleasedArrowIsCorrectOnlyOverItsComposition)
{
    // The arrow points at the child by its path, so the release below has to find the child, and
    // not merely its parent, under the tip.
    auto arrow = std::make_shared<DescriptionArrowSheet>(projection, child->buildInternalPath(), QStringLiteral("A1"),
                                                         QPointF(200, 200), QPointF(60, 40), QFont(),
                                                         DescriptionArrowSheet::DAS_NONE);
    sheet->addComponent(arrow);
    ASSERT_TRUE(arrow->getArrowGraphicsItem());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Both cases use the same arrow, and the release alone changes its colour: the second case
    // turns it from black to red.
    for (const bool over : {true, false}) {
        // The list without the child stands for an arrow whose tip was moved off its composition.
        answer = over ? QList<CompositionPtr>{parent, child} : QList<CompositionPtr>{parent};
        // Picked by its shaft, as the view picks it (not by its text).
        ASSERT_EQ(sheet->getComponentsByGraphicsItem(arrow->getArrowGraphicsItem(), QPointF(), false).size(), 1);
        auto list = items({arrow});
        designer->selectSheetComponents(list, XCore::SingleSelection);
        ASSERT_EQ(selected(), QList<SheetComponentPtr>{arrow});
        designer->release(&release);
        EXPECT_EQ(arrow->getArrowGraphicsItem()->getColor(), over ? QColor(Qt::black) : QColor(Qt::red))
            << (over ? "over its composition" : "moved off it");
        ASSERT_FALSE(acceptedVirtual.isEmpty());
        // This search accepts virtual compositions, unlike the one for a new description. An arrow
        // that points at one would otherwise be coloured red.
        EXPECT_TRUE(acceptedVirtual.last());
        EXPECT_TRUE(collected.last()) << "the composition is not from a library";
    }
    // The arrow refers to the projection, so it goes first, before TearDown removes the
    // projection.
    sheet->removeComponent(arrow);
}

// ---- output

using DesignerSheetOutput = SheetViewTest;

TEST_F(DesignerSheetOutput, exportsHideTheGridAndShowItAgain)
{
    // Gives the page some content, so that the exported pictures are not blank.
    figure(Figure::RECTANGLE, QRectF(100, 100, 200, 100), true);
    QTemporaryDir dir;
    ExportMetadata metadata;
    designer->setGridVisibility(false);
    ASSERT_TRUE(designer->exportSheetToImage(dir.filePath(QStringLiteral("plain.png")), metadata));
    // The second export starts with the grid and the cursor visible. Equal pictures then show that
    // both were hidden while the file was drawn, and the checks after it show that both came back.
    designer->setGridVisibility(true);
    designer->getCursor()->setVisible(true);
    ASSERT_TRUE(designer->exportSheetToImage(dir.filePath(QStringLiteral("grid.png")), metadata));
    EXPECT_TRUE(designer->isGridVisible()) << "shown again";
    EXPECT_TRUE(designer->getCursor()->isVisible());
    const QImage plain(dir.filePath(QStringLiteral("plain.png")));
    const QImage withGrid(dir.filePath(QStringLiteral("grid.png")));
    // Two null images compare as equal, so the comparison below would pass for files that could
    // not be read.
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(plain, withGrid) << "no grid in the file";

    // An export restores the state it found and does not simply switch the grid on afterwards.
    designer->setGridVisibility(false);
    ASSERT_TRUE(designer->exportSheetToPDF(dir.filePath(QStringLiteral("sheet.pdf")), 1, metadata));
    EXPECT_FALSE(designer->isGridVisible()) << "a hidden grid stays hidden";
    QProcess info;
    // An outside program reads the file back and must be on the path. If it is missing,
    // waitForFinished returns false and the test fails instead of being skipped.
    info.start(QStringLiteral("pdfinfo"), {dir.filePath(QStringLiteral("sheet.pdf"))});
    if (info.waitForFinished(30000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0)
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\b")));
    else
        ADD_FAILURE() << "pdfinfo could not read the file";

    ASSERT_TRUE(designer->exportSheetToDxf(dir.filePath(QStringLiteral("sheet.dxf")), metadata));
    QFile dxf(dir.filePath(QStringLiteral("sheet.dxf")));
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    const QByteArray body = dxf.readAll();
    EXPECT_TRUE(body.contains("SECTION"));
    // The file may end in a line break, so it is trimmed before the closing mark is checked.
    EXPECT_TRUE(body.trimmed().endsWith("EOF"));
}

TEST_F(DesignerSheetOutput, aFailingPrinterStillRestoresGridAndCursor)
{
    designer->setGridVisibility(true);
    designer->getCursor()->setVisible(true);
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the printer cannot open its file and printing fails at the
    // start.
    printer.setOutputFileName(QStringLiteral("/nonexistent-folder-for-tests/out.pdf"));
    EXPECT_THROW(designer->printSheet(&printer), BaseException);
    // The grid and the cursor were hidden for printing, so they have to be shown again on the way
    // out through the exception as well.
    EXPECT_TRUE(designer->isGridVisible());
    EXPECT_TRUE(designer->getCursor()->isVisible());

    QTemporaryDir dir;
    // The same printer object is used again with a valid path, so the failure must leave the
    // designer able to print.
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    designer->printSheet(&printer);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("printed.pdf"))).size() > 0);
    EXPECT_TRUE(designer->isGridVisible());
}

TEST_F(DesignerSheetOutput, closingTwiceRemovesTheSheetOnce)
{
    QSignalSpy zoom(designer.get(), &Designer::signalZoomChanged);
    // Fitting changes the zoom and must report it once, with the value the view has afterwards.
    designer->fitViewToScene();
    ASSERT_EQ(zoom.size(), 1);
    EXPECT_FLOAT_EQ(zoom.at(0).at(0).toFloat(), core->getZoom());

    // The first close takes the sheet out of the project and marks it as closed.
    designer->closeDesigner();
    EXPECT_EQ(occurrences(*project, sheet), 0);
    EXPECT_TRUE(sheet->isClosed());
    // From here on the sheet belongs to the project again. Neither a second close nor the
    // destructor may remove it, so the designer has to remember that it was closed.
    project->addSheet(sheet); // the sheet went back to the project
    designer->closeDesigner();
    designer.reset();
    EXPECT_EQ(occurrences(*project, sheet), 1) << "the destructor does not remove it again";
}

TEST_F(DesignerSheetOutput, thumbnailKeepsTheSheetProportions)
{
    designer->setPaperSize(PaperSheet::A4);
    sheet->setPaperOrientation(PaperSheet::LANDSCAPE);
    const QImage thumbnail = designer->generateImage(300, 300);
    // A4 in landscape is 297 by 210 mm. At a width of 300 the height is 300 * 210 / 297 = 212.1,
    // so 212 pixels: the requested size is a limit and not the result.
    EXPECT_EQ(thumbnail.size(), QSize(300, 212));

    // A background of one colour with black pixels at (1, 1) and (2, 1), small enough to follow
    // the crop by hand.
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(QColor(251, 241, 239));
    picture.setPixel(1, 1, qRgb(0, 0, 0));
    picture.setPixel(2, 1, qRgb(0, 0, 0));
    // Start (1, 0), width 2 and height 1; one pixel is added both ways, which gives 3 by 2. Pixel
    // (0, 0) of the result is (1, 0) of the picture, background and so recoloured to blue. Pixel
    // (0, 1) is (1, 1), which is black and stays so.
    const QImage cut = DesignerSheet::cropAndRecolour(picture, 1, 0, 2, 1, QColor(251, 241, 239), QColor(Qt::blue));
    ASSERT_EQ(cut.size(), QSize(3, 2)) << "the content plus one pixel";
    EXPECT_EQ(cut.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(cut.pixelColor(0, 1), QColor(Qt::black));
    // Width 3 and height 2 plus one pixel cover the whole 4 by 3 picture. A target colour with
    // alpha 0 makes the background transparent, which needs an image format with an alpha channel.
    const QImage clear = DesignerSheet::cropAndRecolour(picture, 0, 0, 3, 2, QColor(251, 241, 239), QColor(0, 0, 0, 0));
    EXPECT_EQ(qAlpha(clear.pixel(0, 0)), 0);
}

// ---- pasting, double clicks, the designer's signals and sheet replacement

using DesignerSheetInput = SheetViewTest;

TEST_F(DesignerSheetInput, pastedComponentsFollowTheMouseUntilTheNextPress)
{
    auto box = figure(Figure::RECTANGLE, QRectF(100, 100, 40, 40), true);
    auto projection = dimtest::StubProjection::make(QRectF(0, 0, 50, 50));
    auto arrow =
        std::make_shared<DescriptionArrowSheet>(projection, CompositionPath(), QStringLiteral("A"), QPointF(10, 10),
                                                QPointF(20, 20), QFont(), DescriptionArrowSheet::DAS_NONE);
    // The mouse is moved first, because the pasted components then follow it from this position.
    move(at(QPointF(300, 300)));
    designer->setPastedComponents({box, arrow});
    ASSERT_EQ(core->getPastedComponents(), QList<SheetComponentPtr>{box}) << "arrows and dimensions are left out";
    EXPECT_TRUE(designer->isPasteEnable());
    EXPECT_TRUE(box->isSelected());
    // Taken after the paste, so what is measured is the movement that follows and not the placing
    // itself.
    const QVector2D placed = box->getPosition();
    move(at(QPointF(350, 320)));
    // Both positions are whole pixels, so the expected step is mapped back from them and not taken
    // as (50, 20).
    const QPointF step = core->mapToScene(at(QPointF(350, 320))) - core->mapToScene(at(QPointF(300, 300)));
    EXPECT_NEAR(box->getPosition().x() - placed.x(), step.x(), 1e-3);
    EXPECT_NEAR(box->getPosition().y() - placed.y(), step.y(), 1e-3);
    press(at(QPointF(350, 320)));
    release(at(QPointF(350, 320)));
    EXPECT_FALSE(designer->isPasteEnable()) << "the press places them";
    const QVector2D kept = box->getPosition();
    // A further move shows that the press ended the paste: the box stays where it was put.
    move(at(QPointF(400, 400)));
    EXPECT_EQ(box->getPosition(), kept);

    designer->setPastedComponents({box});
    // Ending the current action is the second way out of a paste, without a press.
    designer->finishAction();
    EXPECT_FALSE(designer->isPasteEnable());
}

TEST_F(DesignerSheetInput, pressesAndMovesReportToTheTools)
{
    QSignalSpy clicked(designer.get(), &Designer::signalClicked);
    QSignalSpy rightClicked(designer.get(), &Designer::signalRightClicked);
    QSignalSpy changed(designer.get(), &Designer::signalChange);
    QSignalSpy dragged(designer.get(), &Designer::signalDragTo);
    QSignalSpy moved(designer.get(), &Designer::signalMoveTo);
    QSignalSpy mouse(designer.get(), &Designer::signalMouseMove);
    const QPointF p(300, 300);
    move(at(p));
    EXPECT_EQ(mouse.size(), 1);
    // z starts at 1, so that the 0 expected below shows that the call has written it.
    float x = 0, y = 0, z = 1;
    designer->getCurrentCursorPositionMM(x, y, z);
    // Positions are compared with the designer's cursor and not with the mouse, since the cursor
    // is what the designer reports.
    const QPointF cursor = designer->getCursor()->getPosition();
    EXPECT_FLOAT_EQ(x, float(cursor.x()) / CALIBRATED);
    EXPECT_FLOAT_EQ(y, float(cursor.y()) / CALIBRATED);
    EXPECT_EQ(z, 0.0f);
    press(at(p));
    ASSERT_EQ(clicked.size(), 1);
    const gp_Pnt c = clicked.at(0).at(0).value<gp_Pnt>();
    // The signal carries scene units, whereas getCurrentCursorPositionMM divides by the
    // multiplier. A receiver that needs millimetres has to convert.
    EXPECT_NEAR(c.X(), cursor.x(), 1e-6);
    EXPECT_NEAR(c.Y(), cursor.y(), 1e-6);
    // One change per press. The drag, the release and the moves before the right press add none,
    // which is why the count is 2 further down.
    EXPECT_EQ(changed.size(), 1);
    move(at(QPointF(320, 310)), Qt::LeftButton);
    EXPECT_EQ(dragged.size(), 1);
    EXPECT_GE(moved.size(), 2);
    release(at(QPointF(320, 310)));
    press(at(p), Qt::NoModifier, Qt::RightButton);
    EXPECT_EQ(rightClicked.size(), 1);
    // The remembered right click is a widget position in pixels, unlike the scene point of a left
    // click.
    EXPECT_EQ(designer->getLastRightClickedPos(), rightClicked.at(0).at(0).toPoint());
    EXPECT_EQ(changed.size(), 2);
    // The closed hand lasts from the right press to its release.
    EXPECT_EQ(core->cursor().shape(), Qt::ClosedHandCursor);
    release(at(p), Qt::RightButton);
    EXPECT_EQ(core->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DesignerSheetInput, aDoubleClickKeepsTheSameKindOncePerCloneFamily)
{
    auto a = figure(Figure::RECTANGLE, QRectF(100, 100, 40, 40), true);
    auto b = figure(Figure::RECTANGLE, QRectF(200, 100, 40, 40), true);
    auto bCopy = std::static_pointer_cast<FigureSheet>(b->clone());
    // b and its clone are connected, so they count as one family although both lie on the sheet as
    // components of their own.
    sheet->addComponent(bCopy);
    b->connectClone(bCopy);
    auto label = text(QStringLiteral("kept out"), QPointF(100, 300));
    // Three components are selected beforehand: two figures of one family and a text. The double
    // click on a, a figure, then has to filter them.
    for (const SheetComponentPtr& c : {SheetComponentPtr(b), SheetComponentPtr(bCopy), SheetComponentPtr(label)})
        selector()->selectSheetComponent(c, XCore::ControlSelection);
    const QPoint p = at(a->getGlobalBoundingRect().center());
    move(p);
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport(), &event);
    const QList<SheetComponentPtr> now = selected();
    EXPECT_TRUE(now.contains(a));
    // The two flags are added up, so the check asks for exactly one of the pair and leaves open
    // which one.
    EXPECT_EQ(int(now.contains(b)) + int(now.contains(bCopy)), 1) << "one of the clone family";
    EXPECT_FALSE(now.contains(label)) << "another kind is dropped";
}

TEST_F(DesignerSheetInput, wheelZoomIsReportedAndScrollingAnnouncesThePage)
{
    QSignalSpy zoom(designer.get(), &Designer::signalZoomChanged);
    QSignalSpy page(designer.get(), &DesignerSheet::signalUpdateCurrentPage);
    QWheelEvent wheel(QPointF(100, 100), QPointF(viewport()->mapToGlobal(QPoint(100, 100))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport(), &wheel);
    // The view got the event first and has zoomed; the designer is then given the same event and
    // reports. One signal for the two calls shows that the zoom is not announced twice.
    designer->wheel(&wheel);
    ASSERT_EQ(zoom.size(), 1) << "the wheel reaches the designer after the view zoomed";
    EXPECT_FLOAT_EQ(zoom.at(0).at(0).toFloat(), core->getZoom());
    EXPECT_GT(core->getZoom(), 1.0f);

    core->setZoom(2.0f);
    // Scrolling moves the page without a mouse event, so both the page signal and the stored
    // centre have to follow the scroll bar.
    core->verticalScrollBar()->setValue(core->verticalScrollBar()->value() + 50);
    EXPECT_GE(page.size(), 1);
    const QPointF middle = core->mapToScene(QPoint(viewport()->width() / 2, viewport()->height() / 2));
    // Scroll positions are whole pixels, so the stored centre may differ from the mapped middle by
    // less than one unit.
    EXPECT_LT(QLineF(core->getCenter(), middle).length(), 1.0) << "the centre follows the scroll bar";

    const QPointF kept = core->getCenter();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // A scroll area would scroll on this key by default. The view has to hold it back, or the page
    // would move away under the selection that the arrow keys shift.
    QApplication::sendEvent(viewport(), &down);
    EXPECT_EQ(core->getCenter(), kept) << "arrow keys move the selection, not the view";
    EXPECT_GT(core->recalculatePhysicalMMLength(100.0f), 0.0f);
    EXPECT_TRUE(core->getScreenRect().contains(core->getCenter()));
}

TEST_F(DesignerSheetInput, replacingTheSheetSwapsItInTheProject)
{
    auto other = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
    // Keeps the replaced sheet alive, so that its absence from the project can be checked.
    auto old = sheet;
    designer->setSheet(other, false);
    // The new sheet takes the place of the old one in the project, and it is attached to the scene
    // of the existing view; the designer does not build a new one.
    EXPECT_EQ(project->getSheets()->count(old), 0);
    EXPECT_EQ(project->getSheets()->count(other), 1);
    EXPECT_EQ(designer->getSheet(), other);
    EXPECT_EQ(other->getScene(), core->getScene());
    // A null sheet is ignored, and the designer keeps the one it has.
    designer->setSheet(nullptr, false);
    EXPECT_EQ(designer->getSheet(), other);

    QSignalSpy shown(designer.get(), &Designer::signalDesignerShowEvent);
    // Hidden first, because showing a widget that is already visible sends no show event.
    designer->hide();
    designer->show();
    EXPECT_EQ(shown.size(), 1);
    // The fixture's member must name the sheet that the designer holds now, since the old one has
    // left the project.
    sheet = other;
}
