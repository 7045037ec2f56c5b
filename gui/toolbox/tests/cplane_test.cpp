// Plane editor: the text form of the coefficients, the designer's active plane on every keystroke,
// and the edit mode that restores the designer's picking state.
#include "panetestsupport.h"

#include "core/x/designer/lineedit.h"
#include "gui/toolbox/component/cplane.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// Stands in for the designer and keeps what the plane editor sends: the number of planes set, the
// last coefficients and the sequence of selection modes. Neither override calls the base class, so
// only these fields change.
class PlaneDesigner : public viewtest::RecordingDesigner
{
public:
    using RecordingDesigner::RecordingDesigner;
    void setActivePlane(float a, float b, float c, float d) override
    {
        ++planes;
        last = {a, b, c, d};
    }
    void setSelectionMode(SelectionMode mode) override { modes << int(mode); }
    int planes = 0;
    std::array<float, 4> last{};
    QList<int> modes;
};

} // namespace

// Each text is right-aligned to eight characters with three decimals: 7.25 gets three leading
// blanks, and 123.4567 is rounded to 123.457 and gets one.
TEST(CPlaneText, coefficientsAreWrittenWithThreeDecimals)
{
    const std::pair<float, QString> cases[] = {{7.25f, "   7.250"}, {-0.5f, "  -0.500"},  {123.4567f, " 123.457"},
                                               {1.0f, "   1.000"},  {-12.5f, " -12.500"}, {0.0f, "   0.000"}};
    for (const auto& c : cases)
        EXPECT_EQ(CPlane::coefficientText(c.first), c.second) << c.first;
}

// setPlane() emits nothing, yet the designer still receives the plane. The coefficients are held
// to three decimals, so 0.12345 comes back as 0.123 from the editor and from the designer alike.
TEST(CPlaneDesigner, setPlaneIsSilentAndTypingSetsThePlaneEachKey)
{
    PlaneDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    CPlane plane(nullptr, &designer);
    QSignalSpy spy(&plane, &CPlane::signalChange);
    plane.setPlane(0.12345f, 0, 1, -2);
    EXPECT_EQ(spy.count(), 0);
    float values[4] = {};
    plane.getPlane(values);
    EXPECT_FLOAT_EQ(values[0], 0.123f);
    EXPECT_FLOAT_EQ(values[3], -2.0f);
    EXPECT_FLOAT_EQ(designer.last[0], 0.123f);

    LineEdit* edit = plane.getLineEdit();
    edit->setFocus();
    edit->setCursorPosition(0);
    // setPlane() has already reached the designer, so the two keystrokes are counted from here:
    // one plane and one signalChange for each key.
    const int before = designer.planes;
    QTest::keyClicks(edit, "12");
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(designer.planes, before + 2);
}

TEST(CPlaneDesigner, endingTheEditModeRestoresMouseOnFigure)
{
    PlaneDesigner designer(viewtest::makeProject(), Designer::DESIGNER_3D);
    // Starts from false because the edit mode sets true; only then does the check after the end
    // tell a restored value from one left over.
    designer.setMouseOnFigure(false);
    CPlane plane(nullptr, &designer);
    QSignalSpy spy(&plane, &CPlane::signalsEditionChange);
    plane.setKeyboardFocus();
    EXPECT_TRUE(plane.isEdition());
    EXPECT_TRUE(designer.isMouseOnFigure());
    plane.slotEndEditionPlane();
    EXPECT_FALSE(plane.isEdition());
    EXPECT_FALSE(designer.isMouseOnFigure());
    // Entering the edit mode sends 3 and leaving it sends 1, with nothing in between.
    EXPECT_EQ(designer.modes, (QList<int>{3, 1}));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy.at(0).at(0).toBool());
    EXPECT_FALSE(spy.at(1).at(0).toBool());
    // Ending an edit mode that is already over must not emit again.
    plane.slotEndEditionPlane();
    EXPECT_EQ(spy.count(), 2);
}
