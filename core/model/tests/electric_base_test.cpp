// Styles, drawing switches, the component base and the placement of scheme components.

#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/tests/electrictestsupport.h"

#include <gp_Ax1.hxx>

#include <cmath>
#include <cstring>

using electrictest::SwitchesGuard;
using Type = ElectricComponent::ElectricComponentType;

namespace {

/// A component of any kind whose rectangle the test chooses.
class Box : public ElectricComponent
{
public:
    // The base constructor takes only the kind, and a derived class cannot initialise an inherited
    // member in its initialiser list, so the rectangle is assigned in the body.
    Box(ElectricComponentType kind, const QRectF& r) : ElectricComponent(kind) { boundingRectangle = r; }
    using ElectricComponent::getSceneScale;
};

} // namespace

TEST(ElectricSchemeStyler, tablesOfEveryStyle)
{
    // The current style and its colours sit behind static functions and are shared by all tests in
    // the process, so the tests that switch them hold a guard from their first line.
    SwitchesGuard guard;
    struct Case
    {
        ElectricSchemeStyler::Style style;
        QColor element, node, wire, hilight, selection, background, grid;
    };
    // The USER_DEFINED row repeats the DARK one, because a user style without colours of its own
    // shows those defaults. The row therefore holds only while no test has left a colour set in
    // the user style.
    const Case cases[] = {
        {ElectricSchemeStyler::DARK, QColor(255, 255, 255), QColor(0, 255, 0), QColor(0, 255, 0), QColor(255, 255, 0),
         QColor(255, 0, 0), QColor(50, 50, 50), QColor(90, 90, 90)},
        {ElectricSchemeStyler::LIGHT, QColor(0, 0, 0), QColor(0, 0, 200), QColor(0, 0, 200), QColor(0, 200, 0),
         QColor(255, 0, 0), QColor(255, 255, 255), QColor(230, 230, 230)},
        {ElectricSchemeStyler::EXPORT, QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0), QColor(0, 0, 0),
         QColor(0, 0, 0), QColor(255, 255, 255), QColor(255, 255, 255)},
        {ElectricSchemeStyler::USER_DEFINED, QColor(255, 255, 255), QColor(0, 255, 0), QColor(0, 255, 0),
         QColor(255, 255, 0), QColor(255, 0, 0), QColor(50, 50, 50), QColor(90, 90, 90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        ElectricSchemeStyler::setCurrentStyle(c.style);
        EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE), c.element);
        EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_LABEL_TYPE), c.element);
        EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_NODE_TYPE), c.node);
        EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_WIRE_TYPE), c.wire);
        // Highlight and selection colours are the same for all kinds within a style, so one column
        // each is enough for the values 0 to 6. Values just outside that range, 7 and -1, must
        // give an invalid colour instead of some default.
        for (int t = 0; t <= 6; ++t) {
            EXPECT_EQ(ElectricSchemeStyler::getHilightedColor(Type(t)), c.hilight);
            EXPECT_EQ(ElectricSchemeStyler::getSelectedColor(Type(t)), c.selection);
        }
        EXPECT_EQ(ElectricSchemeStyler::getBackgroundColor(), c.background);
        EXPECT_EQ(ElectricSchemeStyler::getGridColor(), c.grid);
        EXPECT_FALSE(ElectricSchemeStyler::getNormalColor(Type(7)).isValid());
        EXPECT_FALSE(ElectricSchemeStyler::getSelectedColor(Type(-1)).isValid());
    }
}

TEST(ElectricSchemeStyler, settersActOnTheUserStyleOnly)
{
    SwitchesGuard guard;
    // A setter called while DARK is current must leave the DARK colours as they were; the same
    // element and background calls take effect once USER_DEFINED is current.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE, QColor(1, 2, 3));
    ElectricSchemeStyler::setBackgroundColor(QColor(4, 5, 6));
    EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE), QColor(255, 255, 255));
    EXPECT_EQ(ElectricSchemeStyler::getBackgroundColor(), QColor(50, 50, 50));

    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::USER_DEFINED);
    ElectricSchemeStyler::setNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE, QColor(1, 2, 3));
    ElectricSchemeStyler::setSelectedColorForAll(QColor(7, 8, 9));
    ElectricSchemeStyler::setBackgroundColor(QColor(4, 5, 6));
    ElectricSchemeStyler::setGridColor(QColor(10, 11, 12));
    EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE), QColor(1, 2, 3));
    // A type never set falls back to the default table.
    EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_NODE_TYPE), QColor(0, 255, 0));
    // The block type was never named in a setter; its colour comes from the call that sets the
    // selection colour for all types.
    EXPECT_EQ(ElectricSchemeStyler::getSelectedColor(ElectricComponent::ELECTRIC_BLOCK_TYPE), QColor(7, 8, 9));
    EXPECT_EQ(ElectricSchemeStyler::getBackgroundColor(), QColor(4, 5, 6));
    EXPECT_EQ(ElectricSchemeStyler::getGridColor(), QColor(10, 11, 12));

    // Going back to DARK must show the fixed colours again, which proves that the user's values
    // did not overwrite them.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_ELEMENT_TYPE), QColor(255, 255, 255));
    EXPECT_EQ(ElectricSchemeStyler::getSelectedColor(ElectricComponent::ELECTRIC_BLOCK_TYPE), QColor(255, 0, 0));
    EXPECT_EQ(ElectricSchemeStyler::getBackgroundColor(), QColor(50, 50, 50));
}

TEST(ElectricSchemeStyler, antiBackgroundAndStandardPens)
{
    SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    // Both expected colours equal the background plus (100, 128, 128), wrapped at 256: 50 gives
    // 150, 178, 178, and 255 gives 355 - 256 = 99 and 383 - 256 = 127. The wrap keeps the result
    // apart from a white background, where a capped sum would stay white.
    EXPECT_EQ(ElectricSchemeStyler::getAntiBackgroundColor(), QColor(150, 178, 178));
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    EXPECT_EQ(ElectricSchemeStyler::getAntiBackgroundColor(), QColor(99, 127, 127));
    const QPen pen = ElectricSchemeStyler::getStandardPen(Qt::yellow);
    EXPECT_EQ(pen.color(), QColor(Qt::yellow));
    // Qt treats a pen of width 0 as cosmetic: the line stays one pixel wide however far the view
    // is zoomed.
    EXPECT_EQ(pen.width(), 0);
    EXPECT_TRUE(pen.isCosmetic());
    EXPECT_EQ(pen.style(), Qt::SolidLine);
}

TEST(ElectricScheme, drawingSwitchesStartValuesAndCalibration)
{
    SwitchesGuard guard;
    // These are the values the static switches start with, so the checks hold only if no earlier
    // test has left one changed.
    EXPECT_FLOAT_EQ(ElectricScheme::segmentSnapRadius, 0.01f);
    EXPECT_TRUE(ElectricScheme::enableNodeToSegmentsSnapping);
    EXPECT_TRUE(ElectricScheme::drawMode);
    EXPECT_FALSE(ElectricScheme::drawBoundings);
    EXPECT_FALSE(ElectricScheme::drawElectricId);
    ElectricScheme::calibrate();
    // The multiplier is compared bit by bit because EXPECT_FLOAT_EQ accepts neighbours up to four
    // float steps away. The literal 3.77929f is only two steps off, so a tolerant comparison could
    // not tell the two apart. Copying with memcpy reads the bits without breaking the aliasing
    // rules.
    quint32 bits = 0;
    std::memcpy(&bits, &ElectricScheme::calibrationMultiplier, sizeof bits);
    EXPECT_EQ(bits, 0x4071DFE1u);
    EXPECT_NE(ElectricScheme::calibrationMultiplier, 3.77929f);
}

TEST(ElectricComponent, freshComponentAndSceneScale)
{
    Box box(ElectricComponent::ELECTRIC_ELEMENT_TYPE, QRectF());
    EXPECT_EQ(box.getElectricComponentID(), QStringLiteral("undefined_0"));
    EXPECT_TRUE(box.boundingRect().isNull());
    EXPECT_TRUE(box.globalBoundingRect().isEmpty());
    // Without a scene there is no view to take a scale from, and the component falls back to 1.
    EXPECT_FLOAT_EQ(box.getSceneScale(), 1.0f);

    electrictest::ViewedScene viewed(120.0);
    box.addToScene(&viewed.scene);
    EXPECT_EQ(box.getScene(), &viewed.scene);
    EXPECT_FLOAT_EQ(box.getSceneScale(), 120.0f);
    // The removal is also needed for the clean-up. The box lives on the stack and is declared
    // before the scene, so the scene is destroyed first, and a QGraphicsScene deletes the items it
    // still holds.
    box.removeFromScene();
    EXPECT_EQ(box.getScene(), nullptr);
    EXPECT_FALSE(viewed.scene.items().contains(&box));
}

// Selecting puts a component 0.1 above the level of its kind, and unselecting puts it back on that
// level. The step is smaller than the gap of 1 between elements, wires and nodes, so a selected
// wire at 99.1 still lies below a node at 100. Blocks stay far below the rest even when selected.
TEST(ElectricComponent, selectionRaisesByTheKindsLevel)
{
    const struct
    {
        Type type;
        double unselected, selected;
    } cases[] = {
        {ElectricComponent::ELECTRIC_ELEMENT_TYPE, 98, 98.1},  {ElectricComponent::ELECTRIC_NODE_TYPE, 100, 100.1},
        {ElectricComponent::ELECTRIC_WIRE_TYPE, 99, 99.1},     {ElectricComponent::ELECTRIC_LABEL_TYPE, 98, 98.1},
        {ElectricComponent::ELECTRIC_BLOCK_TYPE, -100, -99.9}, {ElectricComponent::ELECTRIC_GROUP_TYPE, 98, 98.1},
    };
    for (const auto& c : cases) {
        Box box(c.type, QRectF());
        box.select();
        EXPECT_TRUE(box.isSelected());
        EXPECT_DOUBLE_EQ(box.zValue(), c.selected) << int(c.type);
        box.unselect();
        EXPECT_DOUBLE_EQ(box.zValue(), c.unselected) << int(c.type);
    }
    // Complex elements have no level of their own: the z value set from outside, 7 here, must
    // survive both selecting and unselecting, while the selected flag still changes.
    Box complex(ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE, QRectF());
    complex.setZValue(7);
    complex.select();
    EXPECT_TRUE(complex.isSelected());
    EXPECT_DOUBLE_EQ(complex.zValue(), 7);
    complex.unselect();
    EXPECT_DOUBLE_EQ(complex.zValue(), 7);
}

TEST(ElectricComponent, centreOfGravityOfComponentLists)
{
    QList<std::shared_ptr<ElectricComponent>> none;
    // An empty list must give the origin and not divide by zero.
    const gp_Pnt empty = ElectricComponent::countCenterOfGravity(&none);
    EXPECT_EQ(empty.X(), 0);
    EXPECT_EQ(empty.Y(), 0);

    // Scheme y is the negated scene y.
    auto a = std::make_shared<Box>(ElectricComponent::ELECTRIC_LABEL_TYPE, QRectF(-1, -1, 2, 2));
    auto b = std::make_shared<Box>(ElectricComponent::ELECTRIC_LABEL_TYPE, QRectF(-1, -1, 2, 2));
    // The second square is centred at scene (2,-4), so the point midway between the two is scene
    // (1,-2), which is (1,2) in the scheme. The bounding rectangle below stays in scene
    // coordinates: x from -1 to 3 and y from -5 to 1.
    b->setPos(2, -4);
    QList<std::shared_ptr<ElectricComponent>> two{a, b};
    const gp_Pnt c = ElectricComponent::countCenterOfGravity(&two);
    EXPECT_DOUBLE_EQ(c.X(), 1);
    EXPECT_DOUBLE_EQ(c.Y(), 2);
    EXPECT_DOUBLE_EQ(c.Z(), 0);
    EXPECT_EQ(ElectricComponent::countBoundingRect(&two), QRectF(-1, -5, 4, 6));
}

TEST(ElectricComponent, connectionHilightAndNames)
{
    auto wire = std::make_shared<ElectricWire>();
    auto node = std::make_shared<ElectricNode>(Vec2f(1, 2));
    wire->setNodeNo(node, 0);
    // A node at one end is not enough: the wire counts as connected only when another component
    // shares that node. Attaching the second wire therefore changes the answer for the first,
    // which was not touched itself.
    EXPECT_FALSE(wire->isConnected());
    auto other = std::make_shared<ElectricWire>();
    other->setNodeNo(node, 1);
    EXPECT_TRUE(wire->isConnected());
    // The qualified name calls the base version even if the wire overrides it; it reports the
    // position of the attached node.
    EXPECT_EQ(wire->ElectricComponent::getGridSnapPoints(), QSet<QPointF>{QPointF(1, 2)});

    ElectricComponent::hilight(wire);
    EXPECT_TRUE(wire->isHilighted());
    // Highlighting is exclusive: a new highlight takes it away from the previous component. The
    // list is static, so it is emptied here before the next test.
    ElectricComponent::hilight(other);
    EXPECT_FALSE(wire->isHilighted());
    EXPECT_TRUE(other->isHilighted());
    ElectricComponent::unhilightAll();
    EXPECT_FALSE(other->isHilighted());
    EXPECT_TRUE(ElectricComponent::hilightedComponents.isEmpty());

    // Clearing a wire's nodes must also detach the wire on the node's side, so the node's count
    // falls to 0 after both calls.
    wire->clearConnectedNodes();
    other->clearConnectedNodes();
    EXPECT_EQ(node->getConnectedComponentsCount(), 0);

    EXPECT_EQ(ElectricComponent::translateName(ElectricComponent::ELECTRIC_BLOCK_TYPE),
              QStringLiteral("ELECTRIC_BLOCK_TYPE"));
    EXPECT_EQ(ElectricComponent::translateName(Type(9)), QStringLiteral("Unknown"));
}

// The base versions of clone, rotate and translate change nothing: clone returns null and the
// position stays at (0,0). Each of the three calls leaves one log record, hence the count of 3,
// which is checked only when the log can be read.
TEST(ElectricComponent, baseOperationsOfConcreteKindsOnlyLog)
{
    electrictest::LogRecords log;
    Box box(ElectricComponent::ELECTRIC_BLOCK_TYPE, QRectF(0, 0, 1, 1));
    EXPECT_EQ(box.clone(), nullptr);
    box.rotate(10);
    box.translate(Vec2f(1, 1), false);
    EXPECT_EQ(box.pos(), QPointF(0, 0));
    if (log.available()) {
        EXPECT_EQ(log.count(QStringLiteral("Not implemented for this component"), EMessage::INFO), 3);
    }
}

TEST(ElectricPlacement, multiplyAddsTranslationAndWrapsTheAngleOnce)
{
    ElectricPlacement moved(Vec2f(1, 1), 0);
    gp_Trsf shift;
    // The placement is flat, so only x and y of the shift count: (1,1) becomes (6,-1), the 7 along
    // z has no effect and the angle stays 0.
    shift.SetTranslation(gp_Vec(5, -2, 7));
    moved.multiply(shift);
    EXPECT_FLOAT_EQ(moved.x(), 6);
    EXPECT_FLOAT_EQ(moved.y(), -1);
    EXPECT_FLOAT_EQ(moved.getRotationAngle(), 0);

    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp::Origin(), gp_Dir(0, 0, 1)), M_PI / 2);
    const struct
    {
        // Angles in degrees before and after a quarter turn. 300 + 90 = 390 wraps to 30 and 250 +
        // 90 = 340 needs no wrap, while 270 + 90 gives exactly 360 and stays there: only a sum
        // above 360 is reduced, so a result of 360 is possible.
        float before, after;
    } cases[] = {{300, 30}, {250, 340}, {270, 360}};
    for (const auto& c : cases) {
        ElectricPlacement p(Vec2f(0, 0), c.before);
        p.multiply(turn);
        EXPECT_NEAR(p.getRotationAngle(), c.after, 1e-4) << c.before;
    }
    // Setting the angle directly does not wrap it: 725 is kept as given, so readers of the angle
    // cannot count on a value below 360.
    ElectricPlacement raw;
    raw.setRotationAngle(725);
    EXPECT_FLOAT_EQ(raw.getRotationAngle(), 725);
}
