// The thumbnail generator on a real 3D designer (kernel viewer in an X window, xcb on the test
// command's display) and a real electric designer: composition pictures read back from the view,
// per-provider lists, symbol pictures, icons; the provider and the scheme draw mode left as found.
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/designer/designer3d.h"
#include "core/x/tests/gl/glsupport.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "system/system.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"
#include "tools/thumbnailgenerator.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImageReader>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

/// Opens the per-provider assembly to the tests.
class OpenGenerator : public ThumbnailGenerator
{
public:
    using ThumbnailGenerator::createProjection;
    using ThumbnailGenerator::placeholder;
    using ThumbnailGenerator::providerPictures;
};

using compositiontest::boxComposition;

/// The picture as a PNG file would give it back.
QImage throughPng(const QImage& image)
{
    // The picture is encoded and decoded in memory, so the checks see what a saved thumbnail would
    // show, with any loss the format brings.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    buffer.close();
    // Reopening puts the position back to byte 0. After the save it stands behind the last byte
    // written, where a reader would find no data.
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
    QImage decoded = reader.read();
    EXPECT_FALSE(decoded.isNull()) << reader.errorString().toStdString();
    return decoded;
}

// The result of classify(): each pixel is counted in exactly one field, so the three add up to
// width times height.
struct PixelKinds
{
    int white = 0;
    int dark = 0;   ///< the black edge drawing, softened by the smooth 4:1 scaling
    int shaded = 0; ///< the lit faces in between
};

// Sorts pixels by their weakest and strongest channel. (250, 250, 250) is white, (120, 120, 120)
// is dark, and (200, 180, 150) is shaded because 150 is below 245 and 200 is above 135. A pure red
// (255, 0, 0) is shaded too.
PixelKinds classify(const QImage& image)
{
    PixelKinds kinds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // fromRgb() ignores alpha, so a fully transparent black pixel counts as dark, not as
            // background.
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            const int low = std::min({c.red(), c.green(), c.blue()});
            const int high = std::max({c.red(), c.green(), c.blue()});
            if (low >= 245)
                ++kinds.white;
            else if (high <= 135)
                ++kinds.dark;
            else
                ++kinds.shaded;
        }
    return kinds;
}

// Counts what the designer's context still displays. Anything left there after a render would also
// show up in the next picture, since the designer is reused until end().
int displayedObjects(Designer3D* designer)
{
    AIS_ListOfInteractive objects;
    designer->getContext()->DisplayedObjects(objects);
    return objects.Size();
}

// Holds a started generator for the length of one test. SetUp() skips the test where no 3D view
// can be had, and render() passes the fixed size and the library manager along.
class ThumbnailsOnX : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "No X display (run under xvfb-run)";
        compositiontest::silenceKernel();
        // Set ahead of begin(), so the setting already holds when the designer is started.
        settings.set(QStringLiteral("General/Enable animations"), false);
        parent.resize(200, 200);
        parent.show();
        // A kernel exception out of begin() means that the display has no usable 3D viewer. It
        // becomes a skip with the kernel's message, not a failed test.
        try {
            generator.begin(64, 64, &parent);
        } catch (const Standard_Failure& e) {
            GTEST_SKIP() << "no 3D viewer: " << e.GetMessageString();
        }
        // begin() can also come back without an exception and without a designer, so both
        // conditions are checked before a test uses getDesigner().
        if (!generator.isStarted() || !generator.getDesigner())
            GTEST_SKIP() << "No OpenGL context can be made on this display";
        // The pictures are read back from a view inside this window, so the tests wait until the
        // window system has really shown it. A skip here leaves the generator started; TearDown()
        // ends it.
        if (!QTest::qWaitForWindowExposed(&parent, gltest::exposeTimeoutMs))
            GTEST_SKIP() << "the window was never exposed";
    }

    // Runs after a skip in SetUp() as well, when begin() may not have been reached. Hence the
    // check before end().
    void TearDown() override
    {
        if (generator.isStarted())
            generator.end();
    }

    // A null entry stands for a composition without catalogue data. The list has one picture, or
    // one place per provider when perProvider is set and the entry calls for it.
    QList<QImage> render(const CompositionPtr& composition, bool perProvider = false,
                         std::shared_ptr<CompositionData> entry = nullptr)
    {
        return generator.generateThumbnailForComposition(composition, 64, 64, entry, &libraries, perProvider);
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // generator goes before its parent window, the library manager, the provider scope and the
    // settings.
    zoktest::SettingsScope settings;
    // The starting provider of the tests in this fixture. The checks of getCurrentProviderId()
    // after a render compare with it.
    System::ProviderScope provider{System::KORVAN};
    LibraryManager libraries{false};
    QWidget parent;
    ThumbnailGenerator generator;
};

} // namespace

TEST(ThumbnailsIdle, compositionRenderBeforeBeginIsRefusedWithItsNotice)
{
    zoktest::LogRecords log;
    ThumbnailGenerator generator;
    LibraryManager libraries(false);
    const auto composition = boxComposition(QStringLiteral("box"), 10);
    // The per-provider list is asked for on purpose: the refusal gives an empty list, not three
    // placeholders, and writes its notice once.
    EXPECT_TRUE(generator.generateThumbnailForComposition(composition, 64, 64, nullptr, &libraries, true).isEmpty());
    EXPECT_EQ(log.count(EMessage::INFO,
                        QStringLiteral("You need to call ThumbnailGenerator::begin() before calling this method")),
              1);
}

TEST(ThumbnailsIdle, iconKeepsTheAspectRatioInsideTheSquare)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    // The longer side decides the scale: 200 to 40 is a factor of 0.2, so the height of 100
    // becomes 20. The icon is not padded to 40 by 40.
    const QIcon icon = ThumbnailGenerator::buildIconFromImage(wide, 40, 40);
    ASSERT_EQ(icon.availableSizes().size(), 1);
    EXPECT_EQ(icon.availableSizes().first(), QSize(40, 20));
    EXPECT_EQ(icon.pixmap(QSize(40, 20)).toImage().pixelColor(20, 10), QColor(Qt::red));
}

TEST(ThumbnailsIdle, emptyProviderRenderKeepsItsPositionSoLaterPicturesStayInPlace)
{
    // The sizes tell the pictures apart: 8 is KORVAN's, 16 is TELVO's and 1 is the placeholder.
    // The pixels are left unset, as nothing compares them.
    const QImage maker(8, 8, QImage::Format_RGB32);
    const QImage telvo(16, 16, QImage::Format_RGB32);
    QList<int> asked;
    const auto render = [&](int providerId) -> QList<QImage> {
        asked << providerId;
        if (providerId == System::KORVAN)
            return {maker};
        if (providerId == System::TELVO)
            return {telvo};
        return {}; // nothing could be read back for BRUX
    };
    // The order of rendering is not the order of the list. KORVAN is rendered last yet lands at
    // index 0, BRUX is first and takes index 1, TELVO takes index 2. Dropping the empty BRUX
    // result would move TELVO's picture to index 1.
    const QList<QImage> pictures = OpenGenerator::providerPictures(true, true, true, true, render);
    EXPECT_EQ(asked, (QList<int>{System::BRUX, System::TELVO, System::KORVAN}));
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0].size(), QSize(8, 8));
    EXPECT_EQ(pictures[1].size(), QSize(1, 1));
    EXPECT_EQ(pictures[1].format(), QImage::Format_Grayscale8);
    EXPECT_EQ(pictures[2].size(), QSize(16, 16)) << "Telvo's picture stays at Telvo's index";

    // Catalogues the composition does not belong to are never rendered.
    asked.clear();
    // The list keeps its three places however few catalogues are rendered, so a caller can go by
    // the index alone.
    const QList<QImage> only = OpenGenerator::providerPictures(true, false, false, true, render);
    EXPECT_EQ(asked, (QList<int>{System::TELVO}));
    ASSERT_EQ(only.size(), 3);
    EXPECT_EQ(only[0].size(), QSize(1, 1));
    EXPECT_EQ(only[1].size(), QSize(1, 1));
    EXPECT_EQ(only[2].size(), QSize(16, 16));

    // Nothing foreign: the maker's picture alone, rendered as the maker's catalogue.
    asked.clear();
    // With the first flag off, the two flags set in the middle make no difference: one render, one
    // picture.
    const QList<QImage> own = OpenGenerator::providerPictures(false, true, true, false, render);
    EXPECT_EQ(asked, (QList<int>{System::KORVAN}));
    ASSERT_EQ(own.size(), 1);
    EXPECT_EQ(own[0].size(), QSize(8, 8));
}

TEST_F(ThumbnailsOnX, boxIsShadedWithBlackEdgesOnWhiteAndLeavesNothingBehind)
{
    const auto box = boxComposition(QStringLiteral("box"), 10);
    // Taken before the render and compared afterwards. If the given box itself were turned for the
    // view, its corners would move: a 10-unit square turned by 45 degrees spans about 14.1.
    const Bnd_Box before = box->getBoundingBox(true, true);
    const QList<QImage> pictures = render(box);
    ASSERT_EQ(pictures.size(), 1);
    const QImage picture = throughPng(pictures.first());
    EXPECT_EQ(picture.size(), QSize(64, 64));
    const PixelKinds kinds = classify(picture);
    // Loose lower bounds, since smoothing and lighting differ between OpenGL drivers. Of 4096
    // pixels more than 409 must be white, and more than 64, one row's worth, shaded.
    EXPECT_GT(kinds.white, 64 * 64 / 10) << "white background around the box";
    EXPECT_GT(kinds.shaded, 64) << "shaded faces";
    EXPECT_GT(kinds.dark, 5) << "the black edge drawing, darker than every lit face";
    // The corners are background.
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::white));
    // This comparison includes alpha, so a transparent corner fails here although classify() would
    // not notice it.
    EXPECT_EQ(picture.pixelColor(63, 63), QColor(Qt::white));

    EXPECT_EQ(System::getCurrentProviderId(), int(System::KORVAN));
    EXPECT_EQ(displayedObjects(generator.getDesigner()), 0) << "copy and drawing gone from the context";
    const Bnd_Box after = box->getBoundingBox(true, true);
    EXPECT_TRUE(before.CornerMin().IsEqual(after.CornerMin(), 1e-9)) << "the given composition is not turned";
    EXPECT_TRUE(before.CornerMax().IsEqual(after.CornerMax(), 1e-9));
}

TEST_F(ThumbnailsOnX, edgeDrawingIsTheOutlineSeenFromAboveLiftedOverTheTop)
{
    // A second generator without begin(): the drawing is computed from the shapes alone and needs
    // no view.
    OpenGenerator open;
    // Two parts side by side: the drawing is of the parts, the holder's own model is left out.
    auto holder = boxComposition(QStringLiteral("holder"), 100);
    // The left part spans 0 to 10 in X and Z. The right one, moved by (20, 0, 5), spans 20 to 30
    // in X and 5 to 15 in Z. The highest top is 15, so the drawing lies at 16; with the holder's
    // own box it would lie at 101.
    holder->addComposition(boxComposition(QStringLiteral("left"), 10), false, true);
    auto right = boxComposition(QStringLiteral("right"), 10);
    right->translate(gp_Vec(20, 0, 5), false);
    holder->addComposition(right, false, true);

    gp_Vec offset;
    // The offset is filled in by the call. The shape already lies at that height, as the bounds
    // below show.
    const Handle(AIS_ColoredShape) drawing = open.createProjection(holder, offset);
    ASSERT_FALSE(drawing.IsNull());
    EXPECT_NEAR(offset.Z(), 16.0, 1e-6) << "one unit above the higher part";
    EXPECT_NEAR(offset.X(), 0.0, 1e-12);
    Bnd_Box box;
    // The box is widened by the tolerance of the edges, so its corners are compared to 1e-6 and
    // not to 1e-12 like the offset.
    BRepBndLib::Add(drawing->Shape(), box);
    ASSERT_FALSE(box.IsVoid());
    EXPECT_NEAR(box.CornerMin().Z(), 16.0, 1e-6);
    EXPECT_NEAR(box.CornerMax().Z(), 16.0, 1e-6) << "a flat drawing";
    EXPECT_NEAR(box.CornerMin().X(), 0.0, 1e-6);
    EXPECT_NEAR(box.CornerMax().X(), 30.0, 1e-6) << "not the holder's 100-unit box";
    int edges = 0;
    // A cube has 12 edges. Seen from above, the 4 upright ones shrink to points and the 4 lower
    // ones fall under the upper ones, which leaves 4 for each part. The explorer counts an edge at
    // each place it occurs, so doubled edges would raise the number.
    for (TopExp_Explorer it(drawing->Shape(), TopAbs_EDGE); it.More(); it.Next())
        ++edges;
    EXPECT_EQ(edges, 8) << "two squares seen from above";

    // Nothing to draw: an empty drawing and the notice, no exception.
    zoktest::LogRecords log;
    // The handle itself is valid even when there is nothing to draw. Callers have to look at its
    // Shape() to recognise the empty case.
    const Handle(AIS_ColoredShape) none = open.createProjection(std::make_shared<Composition>(), offset);
    ASSERT_FALSE(none.IsNull());
    EXPECT_TRUE(none->Shape().IsNull());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Problem z generowaniem rzutu dla modelu")), 1);
}

TEST_F(ThumbnailsOnX, withoutAModelAtAnyLevelTheListIsEmptyWithADebugRecord)
{
    zoktest::LogRecords log;
    auto empty = std::make_shared<Composition>();
    empty->setCompositionName(QStringLiteral("hollow"));
    auto child = std::make_shared<Composition>();
    // The child has no model either, so the search through the levels finds nothing. One model
    // further down is enough for a picture, as the next test shows.
    empty->addComposition(child, false, true);
    EXPECT_TRUE(render(empty, true).isEmpty());
    EXPECT_EQ(log.count(EMessage::DEBUG, QStringLiteral("Composition hollow without model 3d!")), 1);
}

TEST_F(ThumbnailsOnX, modelsOnlyInSubCompositionsAreRendered)
{
    auto parentComposition = std::make_shared<Composition>();
    parentComposition->setCompositionName(QStringLiteral("holder"));
    // The holder has no model of its own, only the part below it has one.
    parentComposition->addComposition(boxComposition(QStringLiteral("inner"), 10), false, true);
    const QList<QImage> pictures = render(parentComposition);
    ASSERT_EQ(pictures.size(), 1);
    const PixelKinds kinds = classify(pictures.first());
    EXPECT_GT(kinds.shaded, 64);
    EXPECT_GT(kinds.dark, 5);
}

TEST_F(ThumbnailsOnX, bruxOnlyCompositionPerProviderHoldsPlaceholdersAroundItsPicture)
{
    const auto box = boxComposition(QStringLiteral("brux box"), 10, 7);
    // The entry carries the CUID of the box and names BRUX as its only catalogue, so just the
    // middle place of the list gets a real picture.
    auto entry = std::make_shared<CompositionData>();
    entry->setCUID(box->getCUID());
    entry->setLibraryElementProvider(System::BRUX);

    const QList<QImage> pictures = render(box, true, entry);
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0].size(), QSize(1, 1));
    EXPECT_EQ(pictures[0].format(), QImage::Format_Grayscale8);
    EXPECT_EQ(pictures[1].size(), QSize(64, 64));
    EXPECT_GT(classify(pictures[1]).shaded, 64);
    EXPECT_EQ(pictures[2].size(), QSize(1, 1));
    EXPECT_EQ(pictures[2].format(), QImage::Format_Grayscale8);

    EXPECT_EQ(System::getCurrentProviderId(), int(System::KORVAN)) << "the provider is back";
    EXPECT_FALSE(box->isBruxProvider()) << "the library parameters are cleared afterwards";
    EXPECT_EQ(displayedObjects(generator.getDesigner()), 0);

    // Without per-provider the same composition gives its one picture.
    EXPECT_EQ(render(box, false, entry).size(), 1);
}

TEST_F(ThumbnailsOnX, makersOwnCompositionPerProviderGivesOnePicture)
{
    const auto box = boxComposition(QStringLiteral("own box"), 10, 7);
    auto entry = std::make_shared<CompositionData>();
    entry->setCUID(box->getCUID());
    // The provider ids combine as bits. BRUX alone gives three places in the test above; with
    // KORVAN added and TELVO absent the list shrinks to the one picture.
    entry->setLibraryElementProvider(System::KORVAN | System::BRUX);
    // In the maker's and the BRUX catalogue, no foreign part: no list per provider.
    const QList<QImage> pictures = render(box, true, entry);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.first().size(), QSize(64, 64));
}

TEST_F(ThumbnailsOnX, everyCatalogueGetsItsOwnPictureAndTheProviderComesBackAfterEach)
{
    const auto box = boxComposition(QStringLiteral("shared box"), 10, 7);
    auto entry = std::make_shared<CompositionData>();
    entry->setCUID(box->getCUID());
    entry->setLibraryElementProvider(System::BRUX | System::TELVO);
    {
        // A provider other than the fixture's: a generator that put back a fixed provider, and not
        // the one it found, would fail the check at the end of this block.
        System::ProviderScope telvo(System::TELVO);
        const QList<QImage> pictures = render(box, true, entry);
        ASSERT_EQ(pictures.size(), 3);
        EXPECT_EQ(pictures[0].size(), QSize(1, 1)) << "not in the maker's catalogue";
        EXPECT_EQ(pictures[1].size(), QSize(64, 64));
        EXPECT_EQ(pictures[2].size(), QSize(64, 64));
        EXPECT_EQ(System::getCurrentProviderId(), int(System::TELVO));
    }
    EXPECT_EQ(System::getCurrentProviderId(), int(System::KORVAN));
}

TEST_F(ThumbnailsOnX, symbolPictureLeavesOutExpressionLabelsAndRestoresTheDrawMode)
{
    // drawMode is a static member shared by the whole process. It is set to true here so that a
    // generator leaving it switched off is noticed, both in this test and after it.
    electrictest::SwitchesGuard switches;
    ElectricScheme::drawMode = true;
    const auto bare = electrictest::twoTerminalSymbol();
    const QImage reference = generator.generateThumbnailForElectricSymbol(bare, 64, 64);
    ASSERT_FALSE(reference.isNull());
    EXPECT_TRUE(ElectricScheme::drawMode);
    // Only the width is fixed. The height follows from the shape of the symbol, so the pixel total
    // below is taken from the picture and not from 64 times 64.
    EXPECT_EQ(reference.width(), 64) << "a wide symbol fills the width";
    EXPECT_GT(electrictest::pixelsOf(reference, Qt::white), 0);
    EXPECT_LT(electrictest::pixelsOf(reference, Qt::white), reference.width() * reference.height())
        << "the segment is drawn";

    // Far above the segment: included, it would shrink the drawing.
    const auto withExpression = electrictest::twoTerminalSymbol();
    auto expression = std::make_shared<ElectricLabel>(QStringLiteral("x"), QFont(), gp_Pnt(1, 6, 0));
    expression->setExpression(QStringLiteral("$name$"));
    withExpression->addElectricLabel(expression);
    const QImage withoutLabel = generator.generateThumbnailForElectricSymbol(withExpression, 64, 64);
    // Equality covers the size and each pixel, so neither the text nor the room it would take may
    // have any effect.
    EXPECT_EQ(withoutLabel, reference) << "an expression label is not drawn";
    EXPECT_TRUE(ElectricScheme::drawMode);

    // The same place as the expression label. The label now counts towards the extent of the
    // drawing, so the picture has to differ.
    const auto withText = electrictest::twoTerminalSymbol();
    auto text = std::make_shared<ElectricLabel>(QStringLiteral("K1"), QFont(), gp_Pnt(1, 6, 0));
    withText->addElectricLabel(text);
    EXPECT_NE(generator.generateThumbnailForElectricSymbol(withText, 64, 64), reference)
        << "a plain label is part of the picture";

    // The symbol and its labels outlive the temporary designer and scene.
    EXPECT_EQ(withExpression->scene(), nullptr);
    // A QGraphicsScene deletes the items still in it when it is destroyed. These are owned by
    // shared pointers, so they have to be taken out first or they would be deleted twice.
    EXPECT_EQ(text->QGraphicsItem::scene(), nullptr);
}

TEST_F(ThumbnailsOnX, compositionWithoutSymbolOrNullSymbolGivesNothing)
{
    zoktest::LogRecords log;
    EXPECT_TRUE(
        generator.generateThumbnailForElectricSymbol(boxComposition(QStringLiteral("plain"), 5), 32, 32).isEmpty());
    // The typed empty pointer selects the overload for symbols, which returns a single image. The
    // overload for compositions above returns a list, so one is checked for null and the other for
    // being empty.
    EXPECT_TRUE(generator.generateThumbnailForElectricSymbol(std::shared_ptr<ElectricSymbol>(), 32, 32).isNull());
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Nie znaleziono modelu elektrycznego")), 2);

    auto device = boxComposition(QStringLiteral("device"), 5);
    // The same kind of box as above, now with a symbol: the list holds the one picture of that
    // symbol.
    device->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
    const QList<QImage> pictures = generator.generateThumbnailForElectricSymbol(device, 32, 32);
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.first().width(), 32);
}
