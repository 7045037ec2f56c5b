// The sheet designer in a real X window (xcb on the test command's display, Mesa) with its OpenGL
// viewport, beside a real 3D designer: the cursor cross in a viewport grab, a real sheet of every kind
// of component picked with mouse events, dimension picking on a model-view projection of kernel boxes,
// a description pick answered by the 3D designer, and the 3D picture of the project.
#include "glsupport.h"
#include "testsupport/pointerblind.h"
#include "testsupport/testenv.h"
#include "viewtestsupport.h"

#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/arrowgraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/selectionmanager.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designersheet.h"
#include "core/x/xcore/xoc3dcore.h"
#include "core/x/xcore/xqtsheetcore.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <QGuiApplication>
#include <QOpenGLWidget>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace viewtest;

namespace {

// SetUp writes this to the static Sheet::calibrationMultiplier and placeFrontView divides the
// projection's scale by it, so the two cancel out. Both places must use the same value, or the
// fixed scene points in the cases miss the box.
constexpr float CALIBRATED = 3.7792895f;

// Each case gets a fresh project holding one kernel box, shown in a 3D designer, and an A4 sheet
// in a sheet designer that is given that 3D designer. The sheet starts empty; cases that need a
// projection call placeFrontView themselves.
class SheetDesignerOnX : public ::testing::Test
{
protected:
    // A skip or a failed ASSERT returns from here at once. The case body is then not run, but
    // TearDown still is, so it has to cope with members that were not set yet.
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        // This is a global setting, not one of this fixture; TearDown puts it back to 1.
        projectiontest::setAcceleration(0);
        Sheet::calibrationMultiplier = CALIBRATED;
        settings.set(QStringLiteral("General/Enable animations"), false);
        settings.set(QStringLiteral("Sheets/Enable dimensioning zoom"), false);
        project = makeProject();
        // Open CASCADE reports a missing graphics driver or display by throwing Standard_Failure.
        // That says nothing about the sheet designer, so it becomes a skip instead of a failure.
        try {
            designer3D.reset(new Designer3D(project, nullptr));
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "No 3D viewer here: " << e.GetMessageString();
        }
        designer3D->resize(400, 300);
        designer3D->show();
        // The tests run from left to right: the window has to be exposed first, and the core is
        // checked for null before its view is asked for.
        if (!QTest::qWaitForWindowExposed(designer3D.get(), gltest::exposeTimeoutMs) || !designer3D->getXOC3DCore() ||
            designer3D->getXOC3DCore()->getView().IsNull())
            GTEST_SKIP() << "No OpenGL view can be made on this display";
        context = designer3D->getContext();
        project->setContext(context, designer3D->getContextMutex());
        project->setView(designer3D->getXOC3DCore()->getView());

        // The box spans X 0 to 100, Y 0 to 50 and Z 0 to 20. Scene points and expected coordinates
        // in the cases are worked out from these sizes, so changing them means changing those too.
        box = projectiontest::ProjectedComposition::make();
        box->setCompositionName(QStringLiteral("box"));
        box->attach(projectiontest::box(0, 0, 0, 100, 50, 20));
        project->addComposition(box, false);
        for (const auto& model : box->getAllModels()) {
            // Selection mode 0 makes the shape pickable as a whole, and the last argument leaves
            // the viewer without a redraw for each shape.
            Handle(AIS_Shape) shape = new AIS_Shape(model->getCurrentTopoShape());
            context->Display(shape, AIS_Shaded, 0, false);
            // This ties the displayed shape to its composition, so that a shape found in the 3D
            // context can be traced back to the box. The link is static, outside the fixture,
            // which is why the shapes are kept in a list for TearDown to disconnect.
            Composition::connect(shape, box);
            presentations.append(shape);
        }

        sheet = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
        designer.reset(new DesignerSheet(project, sheet, designer3D.get(), nullptr));
        designer->resize(800, 600);
        designer->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get(), gltest::exposeTimeoutMs));
        core = designer->getSheetCore();
    }
    // Takes things down in the reverse order of use: dimensioning, projection, sheet designer,
    // links of the shapes, context contents, 3D designer. After an early skip most of these are
    // null or empty, hence the checks.
    void TearDown() override
    {
        if (designer) {
            designer->disableDimensioningMode();
            designer->resetDimensioning();
        }
        // Only placeFrontView sets the projection. It leaves the sheet while the sheet designer
        // still exists, and cases that place it need not remove it themselves.
        if (projection && sheet)
            sheet->removeComponent(projection);
        // The sheet designer was given a plain pointer to the 3D designer, so it has to go first.
        // From here on core points to nothing valid.
        designer.reset();
        for (const auto& shape : presentations)
            Composition::disconnect(shape);
        if (!context.IsNull())
            context->RemoveAll(false);
        designer3D.reset();
        projectiontest::setAcceleration(1);
    }

    /// A front view of the box on the sheet, half a scene unit per millimetre, the model origin at
    /// (200, 300): scene = (200 + X / 2, 300 - Y / 2).
    void placeFrontView()
    {
        // The view direction is Z and up is Y, so the sheet shows the 100 by 50 face. Placed as
        // below it covers scene x 200 to 250 and y 275 to 300, with model Y growing upwards while
        // scene y grows downwards.
        projection = std::make_shared<ModelviewProjection>(project.get(), ModelviewProjection::PT_FRONT,
                                                           gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        projection->init();
        QList<std::shared_ptr<Composition>> shown{box};
        projection->set(project.get(), shown);
        projection->createGraphicItem();
        sheet->addComponent(projection);
        projection->setScale(float(0.5 / CALIBRATED), false);
        // The shift is the wanted origin minus the present one, so it is taken after scaling: a
        // scale change may itself move the origin.
        projection->translate(QVector2D(QPointF(200, 300) - projection->getOrigin()), false);
        projection->getDimensionManager()->initializePoints();
    }
    // Gives viewport pixels for the zoom and scroll position of this moment. Call it after fit,
    // setZoom or centerOn; a point kept across such a call is stale.
    QPoint at(const QPointF& p) { return core->mapFromScene(p); }
    // QTest::mouseMove takes no modifiers, so a second move event carries them. It is sent
    // synchronously, so the view has handled a hover at p with the same keys before the press
    // arrives.
    void click(QPoint p, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseMove(core->viewport(), p);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), Qt::NoButton, Qt::NoButton, modifiers);
        QApplication::sendEvent(core->viewport(), &move);
        QTest::mouseClick(core->viewport(), Qt::LeftButton, modifiers, p);
    }
    // The selector may hand out a null list, which counts as nothing selected. The result is a
    // copy, so later clicks do not change it.
    QList<SheetComponentPtr> selected()
    {
        auto* list = project->selector()->getSelectedSheetComponents();
        return list ? *list : QList<SheetComponentPtr>();
    }

    // Members are destroyed in reverse order, so these two, declared first, outlive the project
    // and both designers.
    SettingsScope settings;
    projectiontest::SheetModes modes;
    std::shared_ptr<SwitchboardProject> project;
    std::unique_ptr<Designer3D> designer3D;
    Handle(AIS_InteractiveContext) context;
    QList<Handle(AIS_Shape)> presentations;
    std::shared_ptr<projectiontest::ProjectedComposition> box;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
    // Taken from the sheet designer and not owned here; null until SetUp has run to its end.
    XQTSheetCore* core = nullptr;
    std::shared_ptr<ModelviewProjection> projection;
};

} // namespace

TEST_F(SheetDesignerOnX, theOpenGLViewportShowsTheCrossAtItsScreenSize)
{
    auto* gl = qobject_cast<QOpenGLWidget*>(core->viewport());
    ASSERT_TRUE(gl) << "the view draws through OpenGL";
    EXPECT_GE(XQTSheetCore::viewportFormat().samples(), 4) << "with multisampling";
    // The X display is shared with other tests, whose mouse moves warp its pointer: a pointer passing over
    // the window would carry the cursor along, so the view hears no pointer in this case.
    zoktest::PointerBlind blind;
    // An event filter sees only the events of the object it is installed on. Mouse events go to
    // the viewport and others to the view itself, so both need it.
    core->viewport()->installEventFilter(&blind);
    core->installEventFilter(&blind);
    designer->move(0, 0);
    QApplication::processEvents();
    const QPointF p(300, 300);
    designer->getCursor()->setPosition(p, false, false);
    designer->getCursor()->setVisible(true);
    core->setZoom(2.0f);
    // With the cross in the middle of the view, no arm is cut off by the viewport's edge.
    core->centerOn(p);
    core->redraw();
    QApplication::processEvents();
    ASSERT_EQ(designer->getCursor()->getPosition(), p) << "nothing moved the cursor";
    // What the X display shows of the window (the OpenGL viewport is composed into it). Windows of other
    // tests on the shared display may cover it for a moment: the window is raised and grabbed again until
    // a grab shows the whole cross or the time is up.
    const QPoint c = core->mapFromScene(p);
    // The grab covers the designer's whole window, while mapFromScene answers in viewport
    // coordinates, so the point is moved into window coordinates before pixels are read.
    const QPoint w = core->viewport()->mapTo(designer->window(), c);
    // With multisampling a line between two pixel rows or columns shows as two grey ones.
    QImage shot;
    // Looks across the line at the pixel and its two neighbours and takes the darkest. A black
    // line split over two rows gives about grey 127 in each, still below 200. The rectangle leaves
    // out the outermost pixels, so in an 800 wide grab x runs from 1 to 798 and the neighbours
    // stay inside the image.
    auto dark = [&](int x, int y, bool row) {
        if (!QRect(QPoint(1, 1), shot.size() - QSize(2, 2)).contains(x, y))
            return false;
        return row ? std::min({qGray(shot.pixel(x, y - 1)), qGray(shot.pixel(x, y)), qGray(shot.pixel(x, y + 1))}) < 200
                   : std::min({qGray(shot.pixel(x - 1, y)), qGray(shot.pixel(x, y)), qGray(shot.pixel(x + 1, y))}) <
                         200;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    // Walks outwards from the centre along each arm until the first light pixel, or 40 pixels at
    // most. The limit lies well above 25, so an arm that grew to 50 pixels with the zoom of 2
    // would measure 40 and be refused.
    auto measure = [&] {
        designer->window()->raise();
        QApplication::processEvents();
        shot = designer->windowHandle()->screen()->grabWindow(designer->winId()).toImage();
        if (shot.isNull())
            return false;
        // The bounds start afresh for each grab, otherwise a bad earlier grab would leave its
        // lengths in the next one.
        left = right = w.x();
        top = bottom = w.y();
        while (left > w.x() - 40 && dark(left - 1, w.y(), true))
            --left;
        while (right < w.x() + 40 && dark(right + 1, w.y(), true))
            ++right;
        while (top > w.y() - 40 && dark(w.x(), top - 1, false))
            --top;
        while (bottom < w.y() + 40 && dark(w.x(), bottom + 1, false))
            ++bottom;
        // The distances are whole pixels, so the tolerance of 1.5 accepts 24, 25 and 26.
        return std::abs(w.x() - left - 25) <= 1.5 && std::abs(right - w.x() - 25) <= 1.5 &&
               std::abs(w.y() - top - 25) <= 1.5 && std::abs(bottom - w.y() - 25) <= 1.5;
    };
    ZOK_TRY_VERIFY(measure(), 30000);
    EXPECT_NEAR(w.x() - left, 25, 1.5);
    EXPECT_NEAR(right - w.x(), 25, 1.5);
    EXPECT_NEAR(w.y() - top, 25, 1.5);
    EXPECT_NEAR(bottom - w.y(), 25, 1.5);
}

TEST_F(SheetDesignerOnX, thinProjectionAndDimensionLinesShowOnScreenAtEveryZoom)
{
    // Sheet views are made with 0.1 mm lines and dimensions drawn 0.1 mm wide: at most zooms thinner than
    // a pixel, which the OpenGL viewport left out (an empty projection frame, arrowheads without shafts)
    // while the PDF had them.
    placeFrontView();
    projection->setLineWidth(0.1f);
    // The arrow runs along y 260, above the top edge of the projection at 275, so neither line can
    // be mistaken for the other.
    auto* arrow = new ArrowGraphicsItem(QPointF(300, 260), QPointF(400, 260), ArrowGraphicsItem::AS_TRIANGLE, true);
    core->scene()->addItem(arrow);
    zoktest::PointerBlind blind;
    core->viewport()->installEventFilter(&blind);
    core->installEventFilter(&blind);
    designer->getCursor()->setVisible(false);
    designer->move(0, 0);

    QImage shot;
    // A dark pixel within two of the point across the line (the line's direction given by along).
    auto darkNear = [&](QPointF scenePoint, bool horizontal) {
        const QPoint w = core->viewport()->mapTo(designer->window(), core->mapFromScene(scenePoint));
        for (int d = -2; d <= 2; ++d) {
            const QPoint p = horizontal ? QPoint(w.x(), w.y() + d) : QPoint(w.x() + d, w.y());
            if (QRect(QPoint(0, 0), shot.size()).contains(p) && qGray(shot.pixel(p)) < 200)
                return true;
        }
        return false;
    };
    // The middle of the projected face, x 200 to 250 and y 275 to 300, where nothing is drawn.
    // Without this check a dark window over the view would pass for every line at once.
    auto paperGray = [&] {
        return qGray(shot.pixel(core->viewport()->mapTo(designer->window(), core->mapFromScene(QPointF(225, 287.5)))));
    };
    struct Line
    {
        const char* what;
        QPointF point;
        bool horizontal;
    };
    // Each point is the middle of its line, away from corners and arrowheads, where another line
    // could supply the dark pixel.
    const Line lines[] = {
        {"the left edge of the front view", QPointF(200, 287.5), false},
        {"its right edge", QPointF(250, 287.5), false},
        {"its top edge", QPointF(225, 275), true},
        {"its bottom edge", QPointF(225, 300), true},
        {"the dimension arrow's shaft", QPointF(350, 260), true},
    };
    // The uneven zooms put the lines at different fractions of a pixel, and those below 1 make
    // them thinner still.
    for (const float zoom : {4.0f, 2.84f, 1.0f, 0.73f, 0.7f, 0.68f}) {
        core->setZoom(zoom);
        // This point lies between the projection, which ends at x 250, and the arrow, which starts
        // at 300, so both stay in view.
        core->centerOn(QPointF(270, 280));
        core->redraw();
        QApplication::processEvents();
        QStringList missing;
        auto allShown = [&] {
            designer->window()->raise();
            QApplication::processEvents();
            shot = designer->windowHandle()->screen()->grabWindow(designer->winId()).toImage();
            // Cleared on each attempt, so a failure message lists only what the last grab lacked.
            missing.clear();
            for (const Line& line : lines)
                if (shot.isNull() || !darkNear(line.point, line.horizontal))
                    missing << QString::fromLatin1(line.what);
            // The grab reads the screen, which other programs' windows may cover for a moment: the paper
            // is waited for as the lines are.
            if (shot.isNull() || paperGray() <= 200)
                missing << QStringLiteral("the white paper inside the view");
            return missing.isEmpty();
        };
        EXPECT_TRUE(zoktest::waitUntil(allShown, 10000))
            << "at zoom " << zoom << " missing: " << missing.join(", ").toStdString();
        EXPECT_GT(paperGray(), 200) << "the paper inside the view stays white at zoom " << zoom;
    }
    // A scene owns the items added to it; removeItem hands the arrow back, and the case then has
    // to delete it.
    core->scene()->removeItem(arrow);
    delete arrow;
}

TEST_F(SheetDesignerOnX, aRealSheetIsPickedWithMouseClicks)
{
    auto open =
        std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(50, 50, 100, 80), QPen(Qt::black, 0.5), QBrush());
    auto filled = std::make_shared<FigureSheet>(Figure::ELLIPSE, QRectF(200, 50, 100, 80), QPen(Qt::black, 0.5),
                                                QBrush(Qt::blue));
    auto label =
        std::make_shared<TextSheet>(QStringLiteral("Panel A"), QFont(QStringLiteral("Arial"), 14), QColor(Qt::black));
    label->setPosition(60, 400);
    auto picture = std::make_shared<ImageSheet>();
    QImage pixels(60, 40, QImage::Format_RGB32);
    // A new QImage of a given size has undefined pixels until it is filled.
    pixels.fill(Qt::green);
    picture->setImage(pixels);
    picture->setPosition(400, 400);
    for (const SheetComponentPtr& c :
         {SheetComponentPtr(open), SheetComponentPtr(filled), SheetComponentPtr(label), SheetComponentPtr(picture)})
        sheet->addComponent(c);
    placeFrontView();
    core->fit(QRectF(0, 0, 600, 600));
    QApplication::processEvents();

    struct Case
    {
        const char* what;
        QPointF point;
        SheetComponentPtr expected;
    };
    // A null expectation means the click must select nothing: the empty brush leaves the rectangle
    // open inside. Its outline is hit one unit in from the left of the bounding rectangle, close
    // to the 0.5 wide pen line. The projection's point is model X 50, Y 20, inside the face and
    // off its edges.
    const Case cases[] = {
        {"inside the unfilled rectangle", open->getGlobalBoundingRect().center(), nullptr},
        {"its outline", QPointF(open->getGlobalBoundingRect().left() + 1, open->getGlobalBoundingRect().center().y()),
         open},
        {"the filled ellipse", filled->getGlobalBoundingRect().center(), filled},
        {"the text", label->getGlobalBoundingRect().center(), label},
        {"the image", picture->getGlobalBoundingRect().center(), picture},
        {"the projection", QPointF(225, 290), projection},
    };
    for (const Case& c : cases) {
        // Without this the selection of the previous case could pass for the result of this click.
        project->selector()->unselectAllSheetComponents();
        click(at(c.point));
        if (c.expected)
            EXPECT_EQ(selected(), QList<SheetComponentPtr>{c.expected}) << c.what;
        else
            EXPECT_TRUE(selected().isEmpty()) << c.what;
    }
    // The projection is not in this list because TearDown removes it.
    for (const SheetComponentPtr& c :
         {SheetComponentPtr(open), SheetComponentPtr(filled), SheetComponentPtr(label), SheetComponentPtr(picture)})
        sheet->removeComponent(c);
}

TEST_F(SheetDesignerOnX, dimensionTargetsOnAProjectionOfKernelBoxes)
{
    placeFrontView();
    core->fit(QRectF(150, 200, 200, 150));
    QList<std::pair<DimensionGraphicsItemPtr, DimensionGraphicsItemPtr>> reports;
    // Each report is kept, so the case can check both how many there were and which points they
    // carried.
    QObject::connect(designer.get(), &DesignerSheet::signalNewDimensionPoints, designer.get(),
                     [&](DimensionGraphicsItemPtr a, DimensionGraphicsItemPtr b, bool) {
                         reports.append({a, b});
                     });
    designer->setSelectionMode(Designer::SelectionMode(DesignerSheet::DIMENSIONING_SELECTION));
    designer->enableDimensionMode(DimensionSheet2::Auto3D, DimensionSheet2::Distance);

    // Scene (200, 300) is the corner at model X 0, Y 0. The first click must report once and leave
    // a temporary arrow that waits for the second point.
    click(at(QPointF(200, 300)));
    ASSERT_EQ(reports.size(), 1);
    ASSERT_TRUE(designer->getTemporaryArrow());
    // Scene (250, 275) is the opposite corner: X = (250 - 200) * 2 = 100 and Y = (300 - 275) * 2 =
    // 50.
    click(at(QPointF(250, 275)));
    ASSERT_EQ(reports.size(), 2);
    ASSERT_TRUE(reports.last().first && reports.last().second);
    const gp_Pnt a = reports.last().first->getCoords3d().first();
    const gp_Pnt b = reports.last().second->getCoords3d().first();
    // The tight tolerance demands the exact corner of the box; a position worked back from a mouse
    // pixel would be further off. Z is left unchecked, as the corners at Z 0 and Z 20 coincide in
    // a front view.
    EXPECT_NEAR(a.X(), 0.0, 1e-6);
    EXPECT_NEAR(a.Y(), 0.0, 1e-6);
    EXPECT_NEAR(b.X(), 100.0, 1e-6);
    EXPECT_NEAR(b.Y(), 50.0, 1e-6);
    // The corners differ by 100 in X and 50 in Y. The expected text is the distance along X, not
    // the straight length of about 111.8.
    EXPECT_EQ(DimensionSheet2::calculateDimValue(reports.last().first, reports.last().second, DimensionSheet2::Auto3D),
              QStringLiteral("x: 100[mm]"));
    EXPECT_EQ(designer->getTemporaryArrow(), nullptr);
}

TEST_F(SheetDesignerOnX, theThreeDDesignerAnswersDescriptionPicks)
{
    placeFrontView();
    core->fit(QRectF(150, 200, 200, 150));
    QList<QList<CompositionPtr>> picked;
    // Only the compositions are kept; the point and the projection that come with the signal are
    // ignored.
    QObject::connect(designer.get(), &DesignerSheet::signalNewDescriptionItem, designer.get(),
                     [&](QPointF, QList<CompositionPtr> list, ModelviewProjectionPtr) { picked.append(list); });
    designer->setSelectionMode(Designer::SelectionMode(DesignerSheet::DESCRIPTION_SELECTION));
    click(at(QPointF(225, 290))); // over the box's front face
    click(at(QPointF(560, 560))); // the next press reports it
    // Two clicks but one report: the second click delivers the first pick and adds none of its
    // own.
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.first(), QList<CompositionPtr>{box});
}

TEST_F(SheetDesignerOnX, theThreeDPictureHasTheColourAndTheContentSize)
{
    designer3D->fitViewToScene();
    const QColor background(251, 241, 239, 255);
    // generateImageEx fills these in. Starting from 0 lets the check on width below tell whether
    // any content was found.
    int left = 0, top = 0, width = 0, height = 0;
    // The rotation is worked out from the 3D designer's present direction and up vector, so
    // nothing may turn that view between here and printScreen3D, or the two sizes would not be
    // comparable.
    const gp_Quaternion orientation = ModelviewProjection::makeRotationQuaternion(
        ModelviewProjection::PT_ISOMETRIC, designer3D->getProj(), designer3D->getUp());
    const QImage whole = designer3D->generateImageEx(1024, 768, project->getCompositions(true), left, top, width,
                                                     height, background, orientation);
    ASSERT_FALSE(whole.isNull());
    ASSERT_GT(width, 0);
    const QImage picture = designer->printScreen3D(ModelviewProjection::PT_ISOMETRIC, QColor(Qt::blue));
    // The size is one more than the reported extent, as when an extent is the last pixel minus the
    // first: content from column 100 to column 300 has width 200 but fills 201 columns.
    EXPECT_EQ(picture.size(), QSize(width + 1, height + 1));
    bool blue = false, other = false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            blue = blue || c == QColor(Qt::blue);
            other = other || c != QColor(Qt::blue);
            EXPECT_NE(c, background) << "every background pixel is replaced";
            // The view may show the requested background as a slightly different colour, so both
            // forms have to be gone.
            EXPECT_NE(c, DesignerSheet::renderedBackground(background)) << "also in the form the view shows it";
            // Stops at the first leftover pixel; otherwise a background that was not replaced
            // would log a failure for each of its pixels.
            if (c == background || c == DesignerSheet::renderedBackground(background))
                return;
        }
    EXPECT_TRUE(other) << "the box";
    EXPECT_TRUE(blue) << "the background beside the slanted box is blue";
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::blue)) << "a corner of an isometric box's rectangle";
}
