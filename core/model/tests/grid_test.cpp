/*
 * Checks both sides of Grid: a flat grid that draws dots on a QGraphicsScene, and a 3D grid that
 * passes its settings on to a kernel grid handed over with setGridAspect. The kernel tests call
 * Grid's setters and read the outcome back from the kernel object, while the scene tests count the
 * points that reach a paint engine. The updateGridAspect tests give it a view width, position and
 * zoom, with flags that choose between rescaling and moving. The scheme calibration is a static
 * value shared by all tests, so a test that changes it must restore it.
 */
#include "core/model/grid.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/tests/gridpixels.h"
#include "core/model/tests/viewerfixture.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <Aspect_RectangularGrid.hxx>
#include <V3d_RectangularGrid.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace {
// The viewer's own rectangular grid, activated the way the 3D designer does it.
Handle(Aspect_Grid) viewerGrid(ViewerFixture& f)
{
    f.viewer->ActivateGrid(Aspect_GT_Rectangular, Aspect_GDM_Lines);
    return f.viewer->Grid();
}

// A paint device that only counts the points drawn on it.
class PointCounter : public QPaintDevice
{
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int points() const { return engine.count; }

protected:
    // The painter asks for these values when it is set up and when it maps the scene. The size of
    // 1000 matches the target rectangle used in drawnPoints.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this metric by the same factor, so returning the factor itself means a
            // pixel ratio of exactly 1.
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        // QPainter only becomes active if this returns true; otherwise nothing would be drawn or
        // counted.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        // The override is required because the base function is pure virtual. Dots painted as a
        // pixmap would not be counted.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // One call can carry many points, so the count grows by pointCount. Both overloads add to
        // it, whether the item draws with integer or floating-point coordinates.
        void drawPoints(const QPointF*, int pointCount) override { count += pointCount; }
        void drawPoints(const QPoint*, int pointCount) override { count += pointCount; }
        Type type() const override { return User; }
        // Nothing resets this, so a counter serves one rendering; drawnPoints makes a new one each
        // time.
        int count = 0;
    };
    // Mutable because paintEngine is const but must hand out a pointer through which the engine
    // can be changed.
    mutable Engine engine;
};

int drawnPoints(QGraphicsScene& scene)
{
    PointCounter counter;
    QPainter painter(&counter);
    scene.render(&painter, QRectF(0, 0, 1000, 1000), scene.sceneRect());
    painter.end();
    return counter.points();
}

// Restores the scheme calibration a test changed.
struct CalibrationGuard
{
    // Takes the value when the guard is created, so the guard must come before the change. The
    // destructor also runs when a failed ASSERT leaves the test early.
    float saved = ElectricScheme::calibrationMultiplier;
    ~CalibrationGuard() { ElectricScheme::calibrationMultiplier = saved; }
};
} // namespace

TEST(Grid, initialValuesByKind)
{
    const Grid flat(Grid::GRID_2D);
    EXPECT_FLOAT_EQ(flat.getSize(), 10.0f);
    EXPECT_FLOAT_EQ(flat.getStep(), 0.01f);
    EXPECT_EQ(flat.getGridStyle(), Grid::LINES_STYLE);
    EXPECT_FLOAT_EQ(flat.getScale(), 1.0f);
    EXPECT_TRUE(flat.getColor() == Color(0.7f, 0.7f, 0.7f));
    EXPECT_TRUE(flat.isVisible());
    // A new grid counts as changed before any setter is called.
    EXPECT_TRUE(flat.isChanged());
    EXPECT_EQ(flat.getPositions(), QList<QPointF>{QPointF(0, 0)});
    EXPECT_EQ(flat.getPosition(), Vec2f(0, 0));
    EXPECT_TRUE(flat.getGridAspect().IsNull());
    EXPECT_EQ(flat.getScene(), nullptr);

    const struct
    {
        int kind;
        float size;
        float step;
    } cases[] = {{1, 200.0f, 1.0f}, {2, 100.0f, 1.0f}, {7, 100.0f, 1.0f}};
    for (const auto& c : cases) {
        const Grid grid(Grid::GridDimention(c.kind));
        EXPECT_FLOAT_EQ(grid.getSize(), c.size) << c.kind;
        EXPECT_FLOAT_EQ(grid.getStep(), c.step) << c.kind;
    }
    EXPECT_FLOAT_EQ(Grid().getStep(), 0.01f);
}

TEST(Grid, tinyStepIsIgnoredAndSettersMarkChanged)
{
    Grid grid;
    grid.setAsNotChanged();
    // A step this small is dropped silently and the old one stays.
    grid.setStep(0.000001f);
    EXPECT_FLOAT_EQ(grid.getStep(), 0.01f);
    grid.setStep(0.5f);
    EXPECT_FLOAT_EQ(grid.getStep(), 0.5f);
    // setStep does not set the changed flag, unlike the setters listed below.
    EXPECT_FALSE(grid.isChanged());

    const std::function<void(Grid&)> setters[] = {
        [](Grid& g) { g.setColor(Color(1, 0, 0)); },
        [](Grid& g) { g.setDensity(3.0f); },
        [](Grid& g) { g.setGridStyle(Grid::POINTS_STYLE); },
        [](Grid& g) { g.setSize(42.0f); },
        [](Grid& g) { g.setAsChanged(); },
    };
    for (const auto& set : setters) {
        // The flag is cleared before each setter, so each must set it again by itself.
        grid.setAsNotChanged();
        set(grid);
        EXPECT_TRUE(grid.isChanged());
    }
    EXPECT_FLOAT_EQ(grid.getSize(), 42.0f);
    EXPECT_FLOAT_EQ(grid.getDensity(), 3.0f);
    grid.setAsNotChanged();
    grid.setSize(3.0f, 4.0f);
    float w = 0, h = 0;
    grid.getSize(w, h);
    EXPECT_EQ(w, 3.0f);
    EXPECT_EQ(h, 4.0f);
    // The form of setSize with two values leaves the flag alone, while the form with one value
    // sets it.
    EXPECT_FALSE(grid.isChanged());
}

TEST(Grid, showWithoutSceneOnlySetsVisible)
{
    Grid grid;
    grid.hide();
    EXPECT_FALSE(grid.isVisible());
    grid.show();
    EXPECT_TRUE(grid.isVisible());
    // A 3D grid without a kernel grid must survive hide and show as well, with no null handle
    // used.
    Grid kernelless(Grid::GRID_3D);
    kernelless.hide();
    kernelless.show();
    EXPECT_TRUE(kernelless.isVisible());
}

TEST(Grid, styleOfA2dGridTouchesNoKernelGrid)
{
    ZOK_REQUIRE_VIEWER(f, false);
    Handle(Aspect_Grid) kernel = viewerGrid(*f);
    Grid grid(Grid::GRID_2D);
    grid.setGridAspect(kernel);
    grid.setAsNotChanged();
    grid.setGridStyle(Grid::POINTS_STYLE);
    EXPECT_EQ(grid.getGridStyle(), Grid::POINTS_STYLE);
    EXPECT_TRUE(grid.isChanged());
    // The style is stored in the Grid object alone. A flat grid leaves the kernel grid as
    // viewerGrid activated it, even when it holds a handle to it.
    EXPECT_EQ(kernel->DrawMode(), Aspect_GDM_Lines);
}

TEST(Grid, kernelGridTakesStepOriginStyleSizeAndVisibility)
{
    ZOK_REQUIRE_VIEWER(f, false);
    Handle(Aspect_Grid) kernel = viewerGrid(*f);
    Handle(V3d_RectangularGrid) rect = Handle(V3d_RectangularGrid)::DownCast(kernel);
    ASSERT_FALSE(rect.IsNull());

    Grid grid(Grid::GRID_3D);
    grid.setGridAspect(kernel);
    grid.translate(Vec3f(1, 1, 0));
    grid.setStep(2.0f);
    // The origin still holds the earlier translation after setStep, so changing the step must not
    // reset it.
    EXPECT_DOUBLE_EQ(rect->XOrigin(), 1.0);
    EXPECT_DOUBLE_EQ(rect->YOrigin(), 1.0);
    EXPECT_DOUBLE_EQ(rect->XStep(), 2.0);
    EXPECT_DOUBLE_EQ(rect->YStep(), 2.0);
    EXPECT_DOUBLE_EQ(rect->RotationAngle(), 0.0);

    grid.setGridStyle(Grid::POINTS_STYLE);
    EXPECT_EQ(rect->DrawMode(), Aspect_GDM_Points);
    grid.setGridStyle(Grid::LINES_STYLE);
    EXPECT_EQ(rect->DrawMode(), Aspect_GDM_Lines);

    grid.setSize(50.0f);
    // The offset starts at -1 so that the 0 expected below is known to have been written.
    Standard_Real xSize = 0, ySize = 0, offset = -1;
    rect->GraphicValues(xSize, ySize, offset);
    EXPECT_DOUBLE_EQ(xSize, 50.0);
    EXPECT_DOUBLE_EQ(ySize, 50.0);
    EXPECT_DOUBLE_EQ(offset, 0.0);

    grid.show();
    EXPECT_TRUE(rect->IsDisplayed());
    grid.hide();
    EXPECT_FALSE(rect->IsDisplayed());
}

TEST(Grid, kernelGridRescalesWithZoomAndMovesByWholeBlocks)
{
    ZOK_REQUIRE_VIEWER(f, false);
    Handle(Aspect_Grid) kernel = viewerGrid(*f);
    const struct
    {
        float zoom;
        float step;
        float scale;
    } cases[] = {{0.5f, 10.0f, 10.0f}, {20.0f, 0.1f, 0.1f}, {5.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        // Rescaling multiplies the grid's own step, so each zoom needs a new Grid that starts from
        // step 1. The kernel grid is shared by all of them.
        Grid grid(Grid::GRID_3D);
        grid.setGridAspect(kernel);
        grid.updateGridAspect(130.0f, 0, 0, c.zoom, true, false, false);
        EXPECT_FLOAT_EQ(grid.getStep(), c.step) << c.zoom;
        EXPECT_FLOAT_EQ(grid.getScale(), c.scale) << c.zoom;
        EXPECT_FLOAT_EQ(grid.getSize(), 200.0f) << c.zoom;
    }

    Grid grid(Grid::GRID_3D);
    grid.setGridAspect(kernel);
    grid.setStep(1.0f);
    // The loop above used the same kernel grid with moving switched off, so its origin must still
    // be at zero here.
    ASSERT_DOUBLE_EQ(kernel->XOrigin(), 0.0);
    // With step 1 a block is 10 units, and the origin moves by whole blocks, against the view
    // position: 25 holds two blocks, giving -20, while 4 holds none. The second call works from
    // the origin already reached: x returns from -20 to 0, and -35 moves y by three blocks to 30.
    grid.updateGridAspect(100.0f, 25.0f, 4.0f, 5.0f, false, true, false);
    EXPECT_DOUBLE_EQ(kernel->XOrigin(), -20.0);
    EXPECT_DOUBLE_EQ(kernel->YOrigin(), 0.0);
    grid.updateGridAspect(100.0f, 0.0f, -35.0f, 5.0f, false, true, false);
    EXPECT_DOUBLE_EQ(kernel->XOrigin(), 0.0); // |-20| is two whole blocks
    EXPECT_DOUBLE_EQ(kernel->YOrigin(), 30.0);
}

TEST(Grid, rescaleSetsTheDrawnSizeFromTheViewWidth)
{
    Grid grid(Grid::GRID_3D);
    grid.updateGridAspect(130.0f, 0, 0, 5.0f, true, false, false);
    EXPECT_FLOAT_EQ(grid.getSize(), 200.0f);
}

TEST(Grid, viewWithoutWidthLeavesTheKernelGridSize)
{
    for (float width : {0.0f, -10.0f}) {
        Grid grid(Grid::GRID_3D);
        grid.updateGridAspect(width, 0, 0, 0.5f, true, false, false);
        // A width of zero or less gives no usable size, so the initial 200 is kept. The step is
        // still rescaled, as it depends on the zoom alone.
        EXPECT_FLOAT_EQ(grid.getSize(), 200.0f) << width;
        EXPECT_TRUE(std::isfinite(grid.getSize()));
        EXPECT_FLOAT_EQ(grid.getStep(), 10.0f) << width;
    }
}

TEST(Grid, flatGridRescalesByFive)
{
    const struct
    {
        float zoom;
        float factor;
    } cases[] = {{1.5f, 5.0f}, {12.0f, 0.2f}, {5.0f, 1.0f}};
    for (const auto& c : cases) {
        Grid grid(Grid::GRID_2D);
        // Starting from step 1 makes the new step equal to the factor. A flat grid changes by 5 or
        // 1/5, where the kernel grid changes by 10 or 1/10.
        grid.setStep(1.0f);
        grid.updateGridAspect(100.0f, 0, 0, c.zoom, true, false, false);
        EXPECT_FLOAT_EQ(grid.getStep(), c.factor) << c.zoom;
        EXPECT_FLOAT_EQ(grid.getScale(), c.factor) << c.zoom;
    }
}

TEST(Grid, flatGridMovesItsPositionByWholeBlocks)
{
    Grid grid(Grid::GRID_2D);
    grid.setStep(1.0f);
    grid.updateGridAspect(100.0f, 4.0f, 0.0f, 5.0f, false, true, false);
    EXPECT_EQ(grid.getPosition(), Vec2f(0, 0));
    // A block is 5 steps here and the position follows the view: 12 holds two blocks, giving 10,
    // and -7 holds one, giving -5. The remainder is dropped towards zero.
    grid.updateGridAspect(100.0f, 12.0f, -7.0f, 5.0f, false, true, false);
    EXPECT_EQ(grid.getPosition(), Vec2f(10, -5));
}

TEST(Grid, calibratedFlatGridMovesInSchemeUnits)
{
    CalibrationGuard guard;
    // Copying the bits fixes the float exactly, which the exact comparison of the position below
    // depends on.
    const quint32 bits = 0x4071DFE1u;
    std::memcpy(&ElectricScheme::calibrationMultiplier, &bits, sizeof bits);
    ASSERT_FLOAT_EQ(ElectricScheme::calibrationMultiplier, 3.7792895f);
    Grid grid(Grid::GRID_2D);
    grid.setStep(1.0f);
    grid.updateGridAspect(100.0f, 40.0f, 0.0f, 5.0f, false, true, true);
    // A block is 5 * 3.7792895, about 18.9, so the view position of 40 holds two of them.
    const float block = 5.0f * 1.0f * ElectricScheme::calibrationMultiplier;
    EXPECT_EQ(grid.getPosition().x(), block * 2.0f);
    EXPECT_NEAR(grid.getPosition().x(), 37.792896, 1e-5);
    // Uncalibrated, the blocks are 5 wide again: 37.79 - 50 is two blocks away.
    grid.updateGridAspect(100.0f, 50.0f, 0.0f, 5.0f, false, true, false);
    EXPECT_EQ(grid.getPosition().x(), block * 2.0f + 10.0f);
}

TEST(Grid, flatGridDrawsItsDotsOnTheScene)
{
    QGraphicsScene scene(0, 0, 20, 4);
    Grid grid(Grid::GRID_2D);
    grid.setScene(&scene);
    grid.setSize(1.0f, 1.0f);
    grid.setStep(0.5f);
    grid.setPositions({QPointF(0, 0), QPointF(10, 0)});
    grid.show();
    // One scene item serves both positions.
    ASSERT_EQ(scene.items().size(), 1);
    // The dots of a 0.5 grid drawn with a one-unit pen overlap in any picture, so they are counted
    // as the scene draws them; the picture itself shows that they land on the image.
    EXPECT_EQ(drawnPoints(scene), 18);
    EXPECT_GT(darkPixels(scene, QRectF(0, 0, 20, 4)), 0);

    grid.hide();
    EXPECT_EQ(scene.items().size(), 1); // hidden, not removed
    EXPECT_EQ(darkPixels(scene, QRectF(0, 0, 20, 4)), 0);
    grid.show();
    EXPECT_EQ(scene.items().size(), 1);
    EXPECT_GT(darkPixels(scene, QRectF(0, 0, 20, 4)), 0);

    // A new step rebuilds the shown item's points.
    grid.setStep(1.0f);
    // With step 1 only the corners remain, 2 by 2 dots at each of the two positions. No call to
    // show is needed after setStep.
    EXPECT_EQ(drawnPoints(scene), 8);
}
