// The one table of display texts and icons of model elements.
#include "core/model/compositiongroup.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/tests/figuretestutil.h"
#include "gui/widgets/information/information.h"
#include "system/exceptions/baseexception.h"

#include <QIcon>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// QIcon has no equality operator, so icons are compared as 16 x 16 images in one common pixel
// format. Two icons that fail to load both give a null image and compare equal;
// everyResourcePathLoads checks separately that the paths load.
QImage imageOf(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(16, 16, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Expected images take the same route through QIcon and imageOf as the actual ones, so any scaling
// to 16 x 16 affects both sides alike.
QImage resource(const char* path)
{
    return imageOf(QIcon(QString::fromLatin1(path)));
}

/// A scheme component of a kind the table does not know.
class StrangeComponent : public ElectricComponent
{
public:
    // The number 9 comes back in the exception text that schemeComponentsByType expects, so the
    // two have to change together.
    StrangeComponent() : ElectricComponent(ElectricComponentType(9)) {}
};

} // namespace

TEST(DisplayTexts, correctStringLengthSimplifiesAndCuts)
{
    struct Case
    {
        QString in;
        QString out;
    };
    const QString thousand(1000, QLatin1Char('a'));
    // Whitespace is simplified first and the length is checked afterwards. 1001 characters become
    // 997 plus "...", exactly 1000, while a text of 1000 stays whole. The last case has 65537
    // characters but simplifies to "x"; cutting first would have lost the only letter.
    const Case cases[] = {
        {QString(1001, QLatin1Char('a')), QString(997, QLatin1Char('a')) + QStringLiteral("...")},
        {QString(1200, QLatin1Char('b')), QString(997, QLatin1Char('b')) + QStringLiteral("...")},
        {thousand, thousand},
        {QStringLiteral("  two\nlines  and\t tabs "), QStringLiteral("two lines and tabs")},
        {QString(65536, QLatin1Char(' ')) + QStringLiteral("x"), QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        // The function changes its argument in place, so it gets a copy of the constant input.
        QString text = c.in;
        correctStringLength(text);
        EXPECT_EQ(text, c.out);
    }
}

TEST(DisplayTexts, schemeComponentsByType)
{
    auto wire = std::make_shared<ElectricWire>();
    QString text = QStringLiteral("caller");
    QIcon icon;
    // The cast picks the overload for the base type, so the kind of component has to be found at
    // run time. The text passed in as "caller" must be replaced, not appended to.
    getInfo(std::shared_ptr<ElectricComponent>(wire), text, icon);
    EXPECT_EQ(text, QStringLiteral("Wire")); // the blank after the empty name goes
    EXPECT_EQ(imageOf(icon), resource(":/icons/img/ico/project/electric_wire.png"));
    wire->setName(QStringLiteral("W1"));
    getInfo(std::shared_ptr<ElectricComponent>(wire), text, icon);
    EXPECT_EQ(text, QStringLiteral("Wire W1"));

    getInfo(std::shared_ptr<ElectricComponent>(std::make_shared<ElectricNode>()), text, icon);
    EXPECT_EQ(text, QStringLiteral("Node"));
    EXPECT_EQ(imageOf(icon), resource(":/icons/img/ico/project/electric_node.png"));

    // An unknown type fails before anything is written.
    text = QStringLiteral("kept");
    // A known icon and text go in before the failing call, so that any write made ahead of the
    // exception would show in the two checks after the catch.
    QIcon kept = QIcon(QStringLiteral(":/icons/img/ico/group.png"));
    icon = kept;
    try {
        getInfo(std::shared_ptr<ElectricComponent>(std::make_shared<StrangeComponent>()), text, icon);
        // ADD_FAILURE records the failure without throwing, so the handler below does not swallow
        // it. An exception of another type leaves the block and fails the test too.
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Nie zdefiniowane działanie dla typu: 9"));
    }
    EXPECT_EQ(text, QStringLiteral("kept"));
    EXPECT_EQ(imageOf(icon), imageOf(kept));
}

TEST(DisplayTexts, figuresNameTheirKindAndKeepTheIcon)
{
    const QIcon callers(QStringLiteral(":/icons/img/ico/group.png"));
    QString text;
    // The icon starts as a copy of a real one, because an icon left alone by getInfo could not be
    // told from one that was cleared if it started out empty.
    QIcon icon = callers;
    getInfo(std::shared_ptr<Figure>(std::make_shared<CircleArc>()), text, icon);
    EXPECT_EQ(text, QStringLiteral("Arc"));
    EXPECT_EQ(imageOf(icon), imageOf(callers));
    // This call goes through the Figure2d overload, the one above through Figure; both have to
    // write the text and leave the icon alone.
    getInfo(std::shared_ptr<Figure2d>(std::make_shared<Polygon2d>()), text, icon);
    EXPECT_EQ(text, QStringLiteral("Polygon"));
    EXPECT_EQ(imageOf(icon), imageOf(callers));
}

TEST(DisplayTexts, compositionsAndGroups)
{
    auto composition = std::make_shared<Composition>();
    QString text;
    QIcon icon;
    getInfo(composition, text, icon);
    EXPECT_EQ(text, composition->getCompositionTranslateName());
    EXPECT_EQ(imageOf(icon), resource(":/icons/img/ico/project/Composition.png"));
    // Two flags are set at once, but they show in different places: the private library flag puts
    // "<P>" before the text, as the group below confirms with that flag alone, and transparency
    // swaps the icon.
    composition->setFromPrivateLib(true);
    composition->setTransparencyFlag(true);
    getInfo(composition, text, icon);
    EXPECT_EQ(text, QStringLiteral("<P>") + composition->getCompositionTranslateName());
    EXPECT_EQ(imageOf(icon), resource(":/icons/img/ico/project/Composition_transparent.png"));

    auto group = std::make_shared<CompositionGroup>();
    getInfo(std::shared_ptr<Object3D>(group), text, icon);
    EXPECT_EQ(text, QStringLiteral("Group"));
    EXPECT_EQ(imageOf(icon), resource(":/icons/img/ico/group.png"));
    // A group's name replaces the word "Group", so the result is "<P>Rack"; a wire keeps its kind
    // in front, as in "Wire W1".
    group->setName(QStringLiteral("Rack"));
    group->setFromPrivateLib(true);
    getInfo(std::shared_ptr<Object3D>(group), text, icon);
    EXPECT_EQ(text, QStringLiteral("<P>Rack"));
}

TEST(DisplayTexts, sheetComponentsByType)
{
    QString text;
    QIcon icon;
    auto image = std::make_shared<ImageSheet>();
    // Only the last part of the path is shown, so "/a/b/logo.png" gives "logo.png".
    image->setImageFilePath(QStringLiteral("/a/b/logo.png"));
    getInfo(std::shared_ptr<SheetComponent>(image), text, icon);
    EXPECT_EQ(text, QStringLiteral("logo.png"));
    EXPECT_EQ(imageOf(icon), resource(":/icons/img/ico/project/sheet_image.png"));

    // Each call gets its own icon so that both can be compared afterwards. The two resources share
    // the file name sheet_electric_group.png and differ only in the project directory, which makes
    // them easy to mix up; the last check proves that the pictures differ.
    QIcon schemeGroupIcon;
    getInfo(std::shared_ptr<SheetComponent>(std::make_shared<ElectricSchemeGroup>()), text, schemeGroupIcon);
    QIcon tableIcon;
    getInfo(std::shared_ptr<SheetComponent>(std::make_shared<TableSheet>()), text, tableIcon);
    EXPECT_EQ(imageOf(schemeGroupIcon), resource(":/icons/img/ico/sheet_electric_group.png"));
    EXPECT_EQ(imageOf(tableIcon), resource(":/icons/img/ico/project/sheet_electric_group.png"));
    EXPECT_NE(imageOf(schemeGroupIcon), imageOf(tableIcon));

    // A paper sheet keeps the caller's icon and logs once.
    figuretest::LogCapture log;
    auto paper = std::make_shared<PaperSheet>(PaperSheet::PaperFormat(0));
    const QIcon callers(QStringLiteral(":/icons/img/ico/group.png"));
    icon = callers;
    getInfo(std::shared_ptr<SheetComponent>(paper), text, icon);
    EXPECT_EQ(imageOf(icon), imageOf(callers));
    // The text is still written for a paper sheet, with the whitespace of its built name
    // collapsed; only the icon is left as it was.
    EXPECT_EQ(text, paper->buildName().simplified());
    // Without a working capture the message count below would say nothing, so the test stops here.
    ASSERT_TRUE(log.available());
    EXPECT_EQ(log.messages().filter(QStringLiteral("Nie obsługiwany komponent")).size(), 1);
}

TEST(DisplayTexts, aBlockedCloneIsGreyedWithTheCloneMark)
{
    const QIcon base(QStringLiteral(":/icons/img/ico/project/sheet_electric_group.png"));
    // The base is the picture a table sheet gets, so this image can serve as the expected icon of
    // the cloned table further down.
    const QImage mark = imageOf(cloneMarkIcon(base));
    // The four lines of the mark, in the painter's default black pen.
    for (int i = 0; i < 16; ++i) {
        // qRgb sets full alpha, so a match means opaque black. The outer lines run along row 0 and
        // column 0 from the corner; the inner pair, on row 2 and column 2, is checked only from
        // index 2.
        EXPECT_EQ(mark.pixel(i, 0), qRgb(0, 0, 0)) << i;
        EXPECT_EQ(mark.pixel(0, i), qRgb(0, 0, 0)) << i;
        if (i >= 2) {
            EXPECT_EQ(mark.pixel(i, 2), qRgb(0, 0, 0)) << i;
            EXPECT_EQ(mark.pixel(2, i), qRgb(0, 0, 0)) << i;
        }
    }
    // These two points lie in column 1, the gap between the outer and the inner line, and have to
    // stay fully transparent.
    EXPECT_EQ(qAlpha(mark.pixel(1, 1)), 0);
    EXPECT_EQ(qAlpha(mark.pixel(1, 5)), 0);

    auto table = std::make_shared<TableSheet>();
    table->setCloned(true);
    QString text;
    QIcon icon;
    getInfo(std::shared_ptr<SheetComponent>(table), text, icon);
    EXPECT_EQ(imageOf(icon), mark);
    table->block();
    getInfo(std::shared_ptr<SheetComponent>(table), text, icon);
    // Blocking greys the icon after the clone mark is drawn, so the expected image is the marked
    // picture itself rendered in disabled mode. The final check makes sure that this mode really
    // changes the pixels, since otherwise a block without effect would pass.
    EXPECT_EQ(imageOf(icon), imageOf(QIcon(mark.isNull() ? QPixmap() : QPixmap::fromImage(mark)), QIcon::Disabled));
    EXPECT_NE(imageOf(icon), mark);
}

TEST(DisplayTexts, projectAndTabIcons)
{
    // A null project is valid input and gives a null icon.
    EXPECT_TRUE(getProjectIcon(nullptr).isNull());
    auto project = std::make_shared<ComplexProject>();
    // The icon comparison below holds only for a complex project, so the test stops if this one is
    // not.
    ASSERT_TRUE(project->isComplex());
    EXPECT_EQ(imageOf(getProjectIcon(project)), resource(":/icons/img/ico/project/complex_project.png"));
    EXPECT_EQ(imageOf(getModel3Dicon()), resource(":/icons/img/ico/view_tab_model.png"));
    EXPECT_EQ(imageOf(getElectricIcon()), resource(":/icons/img/ico/view_tab_electric.png"));
    for (const QIcon& icon :
         {getComplexIcon(), getElectricIcon(), getModel3Dicon(), getSheetIcon(), getTableIcon(), getValuationIcon()})
        EXPECT_FALSE(icon.isNull());
}

TEST(DisplayTexts, everyResourcePathLoads)
{
    const char* paths[] = {
        ":/icons/img/ico/statusbar_position.png",
        ":/icons/img/ico/statusbar_distance.png",
        ":/icons/img/ico/task_cancel.png",
        ":/icons/img/ico/project/Composition_hide.png",
        ":/icons/img/ico/project/Composition_transparent.png",
        ":/icons/img/ico/project/Composition.png",
        ":/icons/img/ico/group.png",
        ":/icons/img/ico/project/electric_element.png",
        ":/icons/img/ico/electric_element_hide.png",
        ":/icons/img/ico/project/electric_node.png",
        ":/icons/img/ico/project/electric_wire.png",
        ":/icons/img/ico/project/electric_label.png",
        ":/icons/img/ico/project/electric_block.png",
        ":/icons/img/ico/project/electric_group.png",
        ":/icons/img/ico/electric_complex_element.png",
        ":/icons/img/ico/view_tab_electric.png",
        ":/icons/img/ico/view_tab_model.png",
        ":/icons/img/ico/technical_description.png",
        ":/icons/img/ico/project/sheet_description_arrow.png",
        ":/icons/img/ico/project/sheet_dimensioning.png",
        ":/icons/img/ico/sheet_electric_group.png",
        ":/icons/img/ico/project/sheet_text.png",
        ":/icons/img/ico/project/sheet_ellipse.png",
        ":/icons/img/ico/project/sheet_rectangle.png",
        ":/icons/img/ico/project/sheet_segment.png",
        ":/icons/img/ico/project/sheet_undefine_figure.png",
        ":/icons/img/ico/www_qr_code.png",
        ":/icons/img/ico/project/sheet_image.png",
        ":/icons/img/ico/project/sheet_electric_group.png",
        ":/icons/img/ico/project/Project.png",
        ":/icons/img/ico/project/complex_project.png",
        ":/icons/img/ico/view_tab_sheet.png",
        ":/icons/img/ico/view_tab_table.png",
        ":/icons/img/ico/view_tab_valuation.png",
        ":/icons/img/ico/view_tab_complex_scheme.png",
    };
    // A QIcon built from a wrong path reports no error by itself, so a pixmap is requested to
    // force the loading. EXPECT lets the loop go on, and each failure names its path. A new
    // resource path is covered only once it is listed above.
    for (const char* path : paths) {
        EXPECT_FALSE(QImage(QString::fromLatin1(path)).isNull()) << path;
        EXPECT_FALSE(QIcon(QString::fromLatin1(path)).pixmap(16, 16).isNull()) << path;
    }
}
