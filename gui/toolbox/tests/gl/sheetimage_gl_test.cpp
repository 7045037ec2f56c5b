// The image panel on a real project with kernel boxes, real 3D and sheet designers and the real command
// manager: a view button inserts the designer's 3D picture in the middle of the visible sheet, another
// view or background replaces it, the pressed button clicked again keeps it, the background outlives the
// panel, OK is one undo step and Cancel leaves nothing; a grab of the sheet view shows the picture.
#include "sheetpanelsupport.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/sheet/sheetimage.h"
#include "gui/widgets/qtoverload/colorbutton.h"

#include <QDir>
#include <QGraphicsItem>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

using namespace sheetpaneltest;

namespace {

using ImagePtr = std::shared_ptr<ImageSheet>;

// Fixture that opens one image panel at a time on the bench's sheet and compares its pictures with
// fresh renders of the same 3D designer. Its view() and click() take a panel and a button text and
// hide the bench's functions of the same names, which work on the sheet view.
class SheetImageTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        // The colour is static and outlives each panel, so a colour chosen in one test would
        // otherwise be the starting background of the next.
        SheetImage::defaultBackGroundColor = QColor(Qt::transparent);
        SheetPanelBench::SetUp();
    }
    void TearDown() override
    {
        SheetPanelBench::TearDown();
        SheetImage::defaultBackGroundColor = QColor(Qt::transparent);
    }

    // Hosts a new panel in a dock frame. A second call deletes the previous frame if it is still
    // there. The returned pointer is dead once the frame has been removed after OK or Cancel.
    SheetImage* openPanel()
    {
        auto* panel = new SheetImage(sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }

    // Finds a button by its exact tooltip, or returns null when none matches.
    static QToolButton* view(SheetImage* panel, const QString& text)
    {
        CButtonsGroup* group = panel->getViewButtons();
        for (int i = 0; i < group->getCountButtons(); ++i)
            if (group->getButton(i)->toolTip() == text)
                return group->getButton(i);
        return nullptr;
    }
    void click(SheetImage* panel, const QString& text)
    {
        QToolButton* button = view(panel, text);
        // A failed ASSERT leaves only this helper and the test carries on, so the tests check the
        // pictures on the sheet for themselves afterwards.
        ASSERT_TRUE(button) << text.toStdString();
        button->click();
        ASSERT_TRUE(drained());
    }
    /// Chooses the background in the editor's colour dialog, as the user does.
    void chooseBackground(SheetImage* panel, const QColor& colour)
    {
        // The answerer has to exist before the click, because the click opens the dialog and
        // returns only after it has been answered.
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::chooseColor(colour));
        panel->getBackgroundEditor()->getColorButton()->click();
        ASSERT_TRUE(drained());
    }

    // The list shares ownership: a picture a test keeps stays alive after it is replaced, so a
    // later pointer comparison cannot be fooled by a reused address.
    QList<ImagePtr> imagesOnSheet()
    {
        QList<ImagePtr> found;
        for (const auto& component : *sheet->getComponents())
            if (auto image = std::dynamic_pointer_cast<ImageSheet>(component))
                found << image;
        return found;
    }
    /// The picture the designer renders for the view on the background, as an image component keeps it.
    QImage rendered(int type, const QColor& background)
    {
        const QImage picture = sheetDesigner->printScreen3D(ModelviewProjection::ProjectionType(type), background);
        // The trip through QPixmap applies the same rounding of translucent colours that the
        // component's pixmap went through. Both sides then end in ARGB32, since QImage equality
        // also needs equal formats.
        return QPixmap::fromImage(picture).toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage pictureOf(const ImagePtr& image)
    {
        return image->getPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Empty until openPanel(). It stays set after OK or Cancel, so removed() can still be asked
    // once the frame is gone.
    std::unique_ptr<PanelHost> host;
};

TEST_F(SheetImageTest, PanelOffersElevenViewsAndOpeningOrChangingTheBackgroundInsertsNothing)
{
    const Snapshot before = shoot();
    SheetImage* panel = openPanel();
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Inserting image from 3D designer"));
    CButtonsGroup* group = panel->getViewButtons();
    ASSERT_EQ(group->getCountButtons(), 11);
    const QStringList texts{QStringLiteral("Front"),     QStringLiteral("Left"),
                            QStringLiteral("Right"),     QStringLiteral("Back"),
                            QStringLiteral("Top"),       QStringLiteral("Bottom"),
                            QStringLiteral("Isometric"), QStringLiteral("Isometric mirror"),
                            QStringLiteral("Dimetric"),  QStringLiteral("Dimetric mirror"),
                            QStringLiteral("User")};
    // The value behind each button, in button order; it is not the button's position. The fourth
    // button, Back, carries 1, and Isometric mirror carries 8 while Dimetric after it carries 7.
    const QList<int> types{0, 2, 3, 1, 4, 5, 6, 8, 7, 9, 10};
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(group->getButton(i)->toolTip(), texts.at(i));
        EXPECT_EQ(group->getButtonFromData(types.at(i)), group->getButton(i)) << texts.at(i).toStdString();
        EXPECT_FALSE(group->getButton(i)->isChecked());
    }
    // Validity is tested rather than the number, because 0 is a real choice, the Front view.
    EXPECT_FALSE(group->getCurrentData().isValid()) << "no view is pressed at start";
    EXPECT_EQ(panel->getBackgroundEditor()->getColor().alpha(), 0) << "the background starts transparent";

    // No view is pressed yet, so the new colour is only remembered in the static default and there
    // is no picture to replace.
    chooseBackground(panel, QColor(10, 200, 30));
    EXPECT_EQ(SheetImage::defaultBackGroundColor, QColor(10, 200, 30));
    EXPECT_TRUE(imagesOnSheet().isEmpty());
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

/// A translator that marks what the main window's context translates.
class MainFrameMarkingTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file counts as empty, and installTranslator then reports
    // failure. This one translates in code, so it says it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation here", so other contexts keep their usual text.
        // "Right" in the MainFrame context becomes "<Right>".
        return qstrcmp(context, "MainFrame") == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source)) : QString();
    }
};

TEST_F(SheetImageTest, TheViewButtonsReadTheirNamesAsTheMainWindowsViewActionsAreTranslated)
{
    MainFrameMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    SheetImage* panel = openPanel();
    CButtonsGroup* group = panel->getViewButtons();
    // The translator is active only while the panel is built, so a marked tooltip below proves
    // that its text was looked up in the MainFrame context at that time.
    QCoreApplication::removeTranslator(&translator);
    ASSERT_EQ(group->getCountButtons(), 11);
    EXPECT_EQ(group->getButton(2)->toolTip(), QStringLiteral("<Right>"));
    EXPECT_EQ(group->getButton(3)->toolTip(), QStringLiteral("<Back>"));
    EXPECT_EQ(group->getButton(10)->toolTip(), QStringLiteral("<User>"));
}

TEST_F(SheetImageTest, LeftThenBottomLeavesOnePictureOfTheBottomViewCentredInTheVisibleSheet)
{
    SheetImage* panel = openPanel();
    click(panel, QStringLiteral("Left"));
    ASSERT_EQ(imagesOnSheet().size(), 1);
    // Held to the end of the test, both to show that Bottom made a new component and to compare
    // the two pictures.
    const ImagePtr left = imagesOnSheet().first();
    EXPECT_EQ(pictureOf(left), rendered(2, SheetImage::defaultBackGroundColor));

    click(panel, QStringLiteral("Bottom"));
    ASSERT_EQ(imagesOnSheet().size(), 1);
    const ImagePtr bottom = imagesOnSheet().first();
    EXPECT_NE(bottom, left);
    EXPECT_EQ(panel->getComponents(), QList<SheetComponentPtr>{bottom});
    EXPECT_EQ(panel->getCurrentChoice(), QVariant(5));
    const QImage expected = rendered(5, SheetImage::defaultBackGroundColor);
    // Two null images compare equal, so without this check a render that failed on both sides
    // would pass.
    ASSERT_FALSE(expected.isNull()) << "the boxes are drawn";
    EXPECT_EQ(pictureOf(bottom), expected);
    EXPECT_NE(pictureOf(bottom), pictureOf(left)) << "the left and bottom views of the boxes differ";
    // The length is the distance the picture would still have to move to be centred; the tolerance
    // allows for float rounding.
    EXPECT_LT(sheet->translationToCenterOfScreen(bottom).length(), 0.5f)
        << "the picture's centre is the centre of the visible part";
    EXPECT_TRUE(view(panel, QStringLiteral("Bottom"))->isChecked());
    EXPECT_FALSE(view(panel, QStringLiteral("Left"))->isChecked());
}

TEST_F(SheetImageTest, ClickingThePressedViewKeepsItPressedAndThePictureUnchanged)
{
    SheetImage* panel = openPanel();
    click(panel, QStringLiteral("Front"));
    ASSERT_EQ(imagesOnSheet().size(), 1);
    const ImagePtr picture = imagesOnSheet().first();
    // Taken after the first insertion, so the check below is that the second click adds nothing to
    // whatever count the first one left.
    const int temporary = bench.manager.temporaryCount();
    const Snapshot before = shoot();

    click(panel, QStringLiteral("Front"));
    EXPECT_TRUE(view(panel, QStringLiteral("Front"))->isChecked());
    EXPECT_EQ(panel->getViewButtons()->getCurrentData(), QVariant(0));
    // The same pointer is expected: a new component with identical pixels would fail here.
    EXPECT_EQ(imagesOnSheet(), QList<ImagePtr>{picture});
    EXPECT_EQ(bench.manager.temporaryCount(), temporary) << "no command was issued";
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SheetImageTest, NewBackgroundReplacesTheIsometricPictureAndTheNextPanelStartsWithIt)
{
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetImage* panel = openPanel();
    click(panel, QStringLiteral("Isometric"));
    ASSERT_EQ(imagesOnSheet().size(), 1);
    const ImagePtr transparent = imagesOnSheet().first();

    // Partly transparent, so the test also shows that the alpha value reaches the picture.
    const QColor red(230, 20, 20, 160);
    chooseBackground(panel, red);
    ASSERT_EQ(imagesOnSheet().size(), 1);
    const ImagePtr coloured = imagesOnSheet().first();
    EXPECT_NE(coloured, transparent);
    EXPECT_EQ(SheetImage::defaultBackGroundColor, red);
    EXPECT_EQ(pictureOf(coloured), rendered(6, red));
    const QColor corner = pictureOf(coloured).pixelColor(0, 0);
    // Premultiplied storage rounds each channel: at alpha 160, 230 is kept as 144 and comes back
    // as 229 or 230. The allowance of 6 is for the three differences together; alpha itself is not
    // rounded and is compared exactly.
    EXPECT_LE(qAbs(corner.red() - red.red()) + qAbs(corner.green() - red.green()) + qAbs(corner.blue() - red.blue()), 6)
        << "a corner of the picture is background";
    EXPECT_EQ(corner.alpha(), red.alpha());
    EXPECT_TRUE(view(panel, QStringLiteral("Isometric"))->isChecked());

    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    // The first picture and its replacement together make one history step.
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Inserting image from 3D designer"));
    // Taken before the undo, as the state that redo has to restore.
    const Snapshot after = shoot();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after undo";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";

    SheetImage* next = openPanel();
    EXPECT_EQ(next->getBackgroundEditor()->getColor(), red);
    // The one picture is the one redo brought back.
    EXPECT_TRUE(imagesOnSheet().size() == 1) << "opening inserts nothing";
}

TEST_F(SheetImageTest, CancelAfterSeveralChoicesLeavesNoPictureAndNoStep)
{
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetImage* panel = openPanel();
    click(panel, QStringLiteral("Top"));
    click(panel, QStringLiteral("Dimetric"));
    chooseBackground(panel, QColor(Qt::yellow));
    click(panel, QStringLiteral("Right"));
    // Top inserts the first picture, and Dimetric, the yellow background and Right each replace
    // it, so four choices leave one.
    EXPECT_EQ(imagesOnSheet().size(), 1);

    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    EXPECT_TRUE(imagesOnSheet().isEmpty());
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SheetImageTest, GrabOfTheSheetViewShowsThePicturesPixels)
{
    SheetImage* panel = openPanel();
    const QColor magenta(255, 0, 255);
    // Chosen before any view is pressed, so the Front click makes the only picture, already on
    // magenta.
    chooseBackground(panel, magenta);
    click(panel, QStringLiteral("Front"));
    ASSERT_EQ(imagesOnSheet().size(), 1);
    const ImagePtr picture = imagesOnSheet().first();
    host->ok();
    ASSERT_TRUE(drained());

    XQTSheetCore* core = sheetDesigner->getSheetCore();
    ASSERT_TRUE(core);
    ASSERT_TRUE(picture->getGraphicsItem());
    const QRectF bounds = picture->getGraphicsItem()->sceneBoundingRect();
    // Brings the picture into the viewport, because the grab holds only what is visible there.
    core->centerOn(bounds.center());
    QWidget* viewport = core->viewport();
    // Scene bounds turned into viewport pixels and clipped to the viewport, so that countPixels
    // never reads outside the grab.
    const QRect inView = core->mapFromScene(bounds).boundingRect().intersected(viewport->rect());
    ASSERT_GT(inView.width(), 10);
    ASSERT_GT(inView.height(), 10);
    // An area of the same size to the right, after a gap of 10 pixels, clipped to the viewport.
    // With inView starting at 300 and 300 wide, it starts at 610.
    const QRect beside = inView.translated(inView.width() + 10, 0).intersected(viewport->rect());

    // Loose limits accept slightly altered magenta but reject white, whose green is 255, and
    // black.
    auto isMagenta = [](QRgb c) { return qRed(c) > 200 && qBlue(c) > 200 && qGreen(c) < 60; };
    // A quarter of the area is enough, since the drawn boxes cover part of the background. The
    // last grab comes back even when time runs out, so the count is checked again below.
    const QImage shot = grabViewUntil(core, [&](const QImage& grab) {
        return countPixels(grab, inView, isMagenta) > inView.width() * inView.height() / 4;
    });
    ASSERT_FALSE(shot.isNull());
    const int inside = countPixels(shot, inView, isMagenta);
    // When the picture reaches so far right that no room is left beside it, the strip is empty and
    // counts as zero.
    const int outside = beside.isEmpty() ? 0 : countPixels(shot, beside, isMagenta);
    EXPECT_GT(inside, inView.width() * inView.height() / 4) << "the picture's background shows where it stands";
    EXPECT_EQ(outside, 0) << "and nowhere beside it";
}

} // namespace
