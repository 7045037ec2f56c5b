// A scheme drawn into an image and written to an image file.
#include "electrictestsupport.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

/// A closed square wire from (0, 0) to (side, side): the scheme's drawing reaches its edges.
std::shared_ptr<ElectricScheme> squareScheme(double side)
{
    // The scheme is a single wire of four segments with no nodes or labels, so the extent of the
    // drawing follows directly from `side`.
    auto scheme = std::make_shared<ElectricScheme>();
    auto wire = std::make_shared<ElectricWire>();
    const gp_Pnt corners[] = {gp_Pnt(0, 0, 0), gp_Pnt(side, 0, 0), gp_Pnt(side, side, 0), gp_Pnt(0, side, 0),
                              gp_Pnt(0, 0, 0)};
    // Five corners, the first repeated last, give four segments. Odd i runs along x and even i
    // along y: i = 1 joins (0, 0) to (side, 0) as horizontal, i = 2 joins (side, 0) to (side,
    // side) as vertical.
    for (int i = 1; i < 5; ++i) {
        auto s = std::make_shared<Segment>(corners[i - 1], corners[i], false);
        s->setOrientation(i % 2 ? Segment::HORIZONTAL : Segment::VERTICAL);
        wire->addSegment(s);
    }
    scheme->addElectricWire(wire);
    return scheme;
}

/// The smallest rectangle holding every pixel that is not white.
QRect drawnArea(const QImage& image)
{
    // Starts as a null rectangle, which Qt's union ignores, so the first pixel found defines the
    // area. An entirely white image returns it still null, and callers test that with isEmpty().
    QRect area;
    // The mask drops the alpha byte, so only the colour decides whether a pixel counts as drawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                area |= QRect(x, y, 1, 1);
    return area;
}

} // namespace

TEST(ElectricImage, schemeIsFittedAndCentredOnWhite)
{
    electrictest::SwitchesGuard guard;
    // Both cases must give the same picture: a scheme belonging to no scene, and one already shown
    // in a scene.
    for (const bool withScene : {false, true}) {
        // The scene outlives the scheme whose components it shows.
        QGraphicsScene scene;
        auto scheme = squareScheme(1);
        if (withScene)
            scheme->setScene(&scene);
        // The drawn source is the bounding rectangle grown by 0.2 on each side, so 0.4 in width
        // and in height.
        const QRectF source = scheme->getBoundingRect().adjusted(-0.2, -0.2, 0.2, 0.2);
        const QImage image = scheme->generateImage(100, 50, false);
        ASSERT_EQ(image.size(), QSize(100, 50));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        // The square fills the height; the target is centred across.
        const double k = 50.0 / source.height();
        // With a source as wide as it is high, the scaled width is 50, which leaves (100 - 50) / 2
        // = 25 pixels on either side.
        const double left = (100 - source.width() * k) * 0.5;
        const QRect drawn = drawnArea(image);
        ASSERT_FALSE(drawn.isEmpty()) << withScene;
        // One pixel of slack on each side absorbs rounding and line smoothing.
        EXPECT_GE(drawn.left(), int(left) - 1) << withScene;
        EXPECT_LE(drawn.right(), int(left + source.width() * k) + 1) << withScene;
        EXPECT_NEAR(drawn.center().x(), 50, 2) << withScene;
        EXPECT_NEAR(drawn.center().y(), 25, 2) << withScene;
        // Column 2 at mid-height lies well left of the centred target, so it would be coloured if
        // the scheme were stretched to the full width.
        EXPECT_EQ(image.pixel(2, 25) & 0xFFFFFF, 0xFFFFFFu) << "white beside the scheme";
        EXPECT_TRUE(ElectricScheme::drawMode);
    }
}

TEST(ElectricImage, tenByTenRectangleInAHundredByFifty)
{
    // A square whose grown rectangle is 10 x 10: drawn 50 x 50 at left 25, top 0.
    auto sized = squareScheme(9.6);
    const QRectF grown = sized->getBoundingRect().adjusted(-0.2, -0.2, 0.2, 0.2);
    // The tolerance leaves room for a bounding rectangle that is not exactly 9.6 wide.
    ASSERT_NEAR(grown.width(), 10, 0.05);
    const QRect drawn = drawnArea(sized->generateImage(100, 50, false));
    // Ten units on 50 pixels is 5 pixels per unit, so the 0.2 margin is 1 pixel. The wire is
    // therefore expected from 25 + 1 = 26 to 75 - 1 = 74 across and from 1 to 49 down.
    EXPECT_NEAR(drawn.left(), 26, 1.5);
    EXPECT_NEAR(drawn.right(), 74, 1.5);
    EXPECT_NEAR(drawn.top(), 1, 1.5);
    EXPECT_NEAR(drawn.bottom(), 49, 1.5);
}

TEST(ElectricImage, sizesAndSwitches)
{
    electrictest::SwitchesGuard guard;
    auto scheme = squareScheme(1);
    // Caught by hand because the message is compared as well as the type.
    try {
        scheme->generateImage(0, 10, false);
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong image size. Width or height <= 0"));
    }
    EXPECT_THROW(scheme->generateImage(10, -1, true), BaseException);
    EXPECT_EQ(scheme->generateImage(37, 21, true).size(), QSize(37, 21)) << "doubled gives the requested size";

    // 0.5 is exact in binary, so the comparison after drawing can be exact.
    ElectricNode::nodeSize = 0.5f;
    QGraphicsScene scene;
    // A background other than white shows whether drawing the image leaves the caller's scene as
    // it was.
    scene.setBackgroundBrush(QBrush(Qt::darkBlue));
    scheme->setScene(&scene);
    scheme->generateImage(64, 64, false);
    EXPECT_EQ(ElectricNode::nodeSize, 0.5f);
    EXPECT_TRUE(ElectricScheme::drawMode);
    EXPECT_EQ(scene.backgroundBrush().color(), QColor(Qt::darkBlue));
    // The scene is declared after the scheme and so is destroyed first, and a QGraphicsScene
    // deletes the items it still holds. Detaching here leaves the components to their shared
    // pointers.
    scheme->setScene(nullptr);
}

TEST(ElectricImage, withoutASceneEveryComponentStaysAliveAndInNoScene)
{
    auto scheme = squareScheme(2);
    auto node = std::make_shared<ElectricNode>(Vec2f(1, 1));
    node->setForceDraw(true);
    scheme->addElectricNode(node);
    auto label = std::make_shared<ElectricLabel>(QStringLiteral("L"), QFont(), gp_Pnt(0, 0, 0));
    scheme->addElectricLabel(label);
    const auto components = scheme->getAllComponentsList();
    // Weak pointers observe the components without adding owners.
    std::vector<std::weak_ptr<ElectricComponent>> watched(components.begin(), components.end());
    const QImage image = scheme->generateImage(50, 50, false);
    EXPECT_FALSE(drawnArea(image).isEmpty());
    for (const auto& component : components)
        EXPECT_EQ(component->QGraphicsItem::scene(), nullptr);
    EXPECT_EQ(scheme->getScene(), nullptr);
    // Drops the scheme's own references; `components` still holds one to each.
    scheme.reset();
    for (const auto& w : watched)
        EXPECT_FALSE(w.expired()) << "the test's copies keep them; the image took none";
}

TEST(ElectricImage, exportToImageResolutionIsBounded)
{
    struct Case
    {
        QSizeF scheme;
        QSize expected; // empty: only the bounds are checked
    };
    // The small cases come out at 128 pixels per unit, with fractions cut off: 1.2 * 128 = 153.6
    // gives 153. For 200 x 0.5 that would be 25600 x 64; lowering the width to 16384 is a factor
    // of 0.64, and 64 * 0.64 = 40.96 gives 40.
    const Case cases[] = {
        {{3, 1.5}, {384, 192}}, {{2.5, 1.2}, {320, 153}}, {{200, 0.5}, {16384, 40}}, {{400, 300}, {}}, {{1e6, 1e6}, {}},
    };
    for (const Case& c : cases) {
        const QSize size = ElectricScheme::exportImageSize(c.scheme);
        if (!c.expected.isEmpty()) {
            EXPECT_EQ(size, c.expected) << c.scheme.width();
        }
        EXPECT_LE(size.width(), ElectricScheme::MAX_IMAGE_SIDE);
        EXPECT_LE(size.height(), ElectricScheme::MAX_IMAGE_SIDE);
        // Widened before multiplying, so the product of two large sides cannot overflow int.
        EXPECT_LE(qint64(size.width()) * size.height(), ElectricScheme::MAX_IMAGE_PIXELS);
        // Cutting a short side to whole pixels shifts the ratio: 16384 / 40 = 409.6 against 400,
        // about 2.4 percent, hence the 3 percent tolerance.
        EXPECT_NEAR(double(size.width()) / size.height(), c.scheme.width() / c.scheme.height(),
                    c.scheme.width() / c.scheme.height() * 0.03)
            << "lowered uniformly";
    }
    // Guards the other direction: a scheme limited by the pixel count must still use more than 99
    // percent of it.
    const QSize big = ElectricScheme::exportImageSize({400, 300});
    EXPECT_GT(qint64(big.width()) * big.height(), ElectricScheme::MAX_IMAGE_PIXELS * 99 / 100) << "not lowered more";
    EXPECT_TRUE(ElectricScheme::exportImageSize({0, 0}).isEmpty());
}

TEST(ElectricImage, exportToImageWritesTheImageWithItsTexts)
{
    electrictest::SwitchesGuard guard;
    // A style different from the export's white one, so the check after the export proves that the
    // caller's style is back.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    auto scheme = squareScheme(1.1);
    QTemporaryDir dir;
    const QString path = dir.filePath("scheme.png");
    ExportMetadata metadata;
    metadata.title = QStringLiteral("Title text");
    metadata.creator = QStringLiteral("Creator text");
    metadata.producer = QStringLiteral("Producer text");
    // The name contains a letter outside Latin-1, so the text has to survive the file as Unicode.
    metadata.author = QString::fromUtf8("Autor Łukasz");
    ASSERT_TRUE(scheme->exportToImage(path, metadata));
    EXPECT_EQ(ElectricSchemeStyler::getCurrentStyle(), ElectricSchemeStyler::DARK);
    QImageReader reader(path, "png");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
    EXPECT_EQ(image.size(), ElectricScheme::exportImageSize(scheme->getBoundingRect().size()));
    EXPECT_EQ(image.text("Title"), metadata.title);
    EXPECT_EQ(image.text("Creator"), metadata.creator);
    EXPECT_EQ(image.text("Producer"), metadata.producer);
    EXPECT_EQ(image.text("Author"), metadata.author);
    // This corner pixel lies outside the wire, so it shows the background alone.
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu) << "the export style's white";
}

TEST(ElectricImage, failedImageExportIsFalseAndLeavesNoPartialFile)
{
    electrictest::SwitchesGuard guard;
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    QTemporaryDir dir;
    ExportMetadata metadata;
    // A scheme without components has nothing to export, and the refusal must not create a file.
    EXPECT_FALSE(std::make_shared<ElectricScheme>()->exportToImage(dir.filePath("empty.png"), metadata));
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.png")));

    auto scheme = squareScheme(1);
    // No image writer handles this suffix, so the export fails at writing, with a file already at
    // the target path.
    const QString existing = dir.filePath("kept.nosuchformat");
    {
        // The inner block closes the file, so its content is on disk before the export starts.
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }
    EXPECT_FALSE(scheme->exportToImage(existing, metadata)) << "the writer's failure is reported";
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old"));
    EXPECT_FALSE(scheme->exportToImage(dir.filePath("no/such/folder/x.png"), metadata));
    // Hidden files are listed too, so a leftover temporary file would show up here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.nosuchformat"});
    // The style must be restored on the failing paths as well.
    EXPECT_EQ(ElectricSchemeStyler::getCurrentStyle(), ElectricSchemeStyler::LIGHT);
}
