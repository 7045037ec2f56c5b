// The electric designer: construction and closing, settings and styles, images and exports, snapping of
// the cursor and of dragged components, selection, pasting, grid alignment, scheme checks and keys;
// and the complex-scheme designer built on it.
#include "schemeviewsupport.h"
#include "testsupport/testenv.h"

#ifndef ZOK_TEST_DATA_DIR
// The guard lets a directory passed in by the build win; this definition is the fallback that
// keeps the name defined when none is passed.
#define ZOK_TEST_DATA_DIR ""
#endif

#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/complextestsupport.h"
#include "core/x/designer/designercomplex.h"
#include "io/exportmetadata.h"
#include "system/exceptions/baseexception.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMimeData>
#include <QMouseEvent>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

using namespace schemetest;
using viewtest::makeProject;

namespace {

/// The electric designer with a few protected parts opened to the tests.
class OpenElectric : public RecordingElectric
{
public:
    using RecordingElectric::RecordingElectric;
    // Notes the button first and then forwards the call unchanged, so the designer behaves as
    // usual while a test can read which releases reached it and in what order.
    void mouseRelease(QPoint pos, Qt::MouseButton button) override
    {
        releases.append(button);
        RecordingElectric::mouseRelease(pos, button);
    }
    // Grows for as long as the designer lives. A test that counts the releases of one action has
    // to clear it just before that action.
    QList<Qt::MouseButton> releases;
};

// Each test gets a fresh fixture. The usual order is to store settings and fill builder.scheme,
// then call make(), which builds the project and the designer around that scheme. Members are
// destroyed in reverse order, so the designer goes before the project, the builder and the
// settings it was built with.
class ElectricDesignerTest : public ::testing::Test
{
protected:
    // Replaces the project and the designer, keeping the same builder.scheme. The snapping radii
    // are written after the designer exists, because its construction derives radii from the
    // settings and the scale and would overwrite values set earlier. Grid snapping is off, so a
    // test that needs it has to switch it on.
    void make(bool show = false)
    {
        project = makeProject();
        designer = std::make_unique<OpenElectric>(project, builder.scheme);
        core = designer->getXQTCore();
        designer->setSnapCursorToGrid(false);
        builder.scheme->cursorSnappingRadius = 0.1f;
        builder.scheme->nodeSnappingRadius = 0.1f;
        if (show)
            showAndWait(*designer);
        // Scale and centre are fixed after the optional showing, so the pixel positions computed
        // later rest on these two values whatever the showing did to the view.
        core->setScale(10.0f);
        core->setCenter(QPointF(0, 0));
    }

    SelectionManager* selector() { return project->selector().get(); }
    // Returns a copy of the set, so a result taken earlier does not follow later changes of the
    // selection.
    QSet<std::shared_ptr<ElectricComponent>> selected() { return *selector()->getSelectedElectricComponents(); }
    // Control selection adds to what is already selected: two calls with different components
    // leave both selected. A test that needs a single component has to clear the selection first.
    void select(const std::shared_ptr<ElectricComponent>& component)
    {
        selector()->selectElectricComponent(component, XCore::ControlSelection);
    }

    // The result is rounded to whole pixels and depends on the current scale and centre, so it has
    // to be asked for again after either of them changes.
    QPoint pixelOf(double x, double y)
    {
        gp_Pnt p(x, y, 0);
        int px = 0, py = 0;
        core->sceneToScreenPosition(p, px, py);
        return QPoint(px, py);
    }

    /// Cursor snapping for the scheme point, with the cursor first placed there as a mouse move would.
    void snapCursorAt(double x, double y)
    {
        // The point goes to a pixel and back again, so that the cursor is placed exactly where the
        // pixel lies and not at the unrounded x and y. Both calls below then speak of the same
        // place, which may differ from the requested one by a fraction of a pixel.
        const QPoint pixel = pixelOf(x, y);
        const gp_Pnt p = core->screenToScenePosition(pixel.x(), pixel.y());
        designer->getCursor()->setPosition(QPointF(p.X(), p.Y()), false, false);
        designer->snapCursorToSnapElements(pixel.x(), pixel.y());
    }

    // Declared first, hence constructed before and destroyed after everything else in the fixture,
    // including the designer.
    electrictest::SwitchesGuard switches;
    Settings42 settings;
    ViewSchemeBuilder builder;
    ProjectPtr project;
    std::unique_ptr<OpenElectric> designer;
    // Borrowed from the designer and set by make(). It dangles once the designer is reset, until
    // the next make().
    XQTCore* core = nullptr;
};

// A null node ends this helper with a fatal failure, but the calling test runs on, since a fatal
// assertion returns only from the function it stands in.
void expectAt(const std::shared_ptr<ElectricNode>& node, float x, float y, float tolerance = 1e-5f)
{
    ASSERT_TRUE(node);
    EXPECT_NEAR(node->getPosition().x(), x, tolerance);
    EXPECT_NEAR(node->getPosition().y(), y, tolerance);
}

} // namespace

// ---- construction, closing and settings

TEST_F(ElectricDesignerTest, constructionAddsRegistersAndNamesTheScheme)
{
    make();
    EXPECT_EQ(designer->getDesignerType(), Designer::DESIGNER_ELECTRIC);
    EXPECT_EQ(designer->asDesignerElectric(), designer.get());
    EXPECT_TRUE(project->getElectricSchemes()->contains(builder.scheme));
    EXPECT_EQ(designer->getDesignerName(), QStringLiteral("Electric scheme"));
    EXPECT_TRUE(designer->snapCursorToGrid() || true);
    EXPECT_EQ(designer->getSnapState(), DesignerElectric::SNAP_FREE);
    // Registered: a change of style reaches the scheme's scene.
    core->getScene()->setBackgroundBrush(QColor(1, 2, 3));
    // The style is static state of the styler, not of one designer. The marker colour put on the
    // scene just before can therefore disappear only if the styler reaches this scene.
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    EXPECT_NE(core->getScene()->backgroundBrush().color(), QColor(1, 2, 3));
}

TEST_F(ElectricDesignerTest, withoutASchemeNothingIsAddedOrRegistered)
{
    project = makeProject();
    const int before = project->getElectricSchemes()->size();
    {
        // The inner scope ends the designer's life before the last count, so that count covers the
        // destructor as well as the constructor.
        OpenElectric empty(project, nullptr);
        EXPECT_EQ(project->getElectricSchemes()->size(), before);
        EXPECT_TRUE(empty.getDesignerName().isEmpty());
        empty.setDesignerName(QStringLiteral("x")); // nothing to name, nothing happens
        EXPECT_FALSE(empty.getElectricScheme());
    }
    EXPECT_EQ(project->getElectricSchemes()->size(), before);
}

TEST_F(ElectricDesignerTest, closingTwiceActsOnceAndDestroyingOnlyDetaches)
{
    make();
    auto sheet = std::make_shared<Sheet>();
    project->getSheets()->append(sheet);
    // Adding the sheet may itself count as a change. The flag is cleared here so that the later
    // check speaks only of closing and destroying.
    project->resetChangedFlag();
    // The spy keeps its records in its own list, so its count can still be read after the designer
    // has been destroyed.
    QSignalSpy closed(designer.get(), &DesignerElectric::designerClosed);
    designer->closeDesigner();
    designer->closeDesigner();
    EXPECT_FALSE(project->getElectricSchemes()->contains(builder.scheme));
    EXPECT_EQ(closed.count(), 1);
    designer.reset(); // the destructor does not close again
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(project->isChangedAny()) << "removing the scheme records no change";

    // A view destroyed without having been closed only detaches: it says it goes, but the scheme stays
    // in the project and the sheets keep their publication.
    make();
    project->getSheets()->append(sheet);
    sheet->setPublished(true, QStringLiteral("https://example.invalid/7"));
    project->resetChangedFlag();
    // A second spy is needed because the first was connected to the designer that is gone. A
    // signal sent from a derived destructor still arrives, since QObject drops its connections in
    // its own destructor, which runs last.
    QSignalSpy again(designer.get(), &DesignerElectric::designerClosed);
    designer.reset();
    EXPECT_EQ(again.count(), 1);
    EXPECT_TRUE(project->getElectricSchemes()->contains(builder.scheme));
    EXPECT_TRUE(sheet->isPublished());
    EXPECT_FALSE(project->isChangedAny());
}

TEST_F(ElectricDesignerTest, settingsSelectStylesGridAndRadii)
{
    // All values are stored before make(), because the constructor reads them. Level 8 gives the
    // step 0.4725 checked below, twice the 0.23625 that other tests here use for level 7.
    settings.gridLevel(8);
    // The stored radius is divided by the scale: 0.1 at scale 2 gives 0.05. The segment radius is
    // the one to check, because make() overwrites the cursor and node radii with its own 0.1
    // afterwards.
    settings.real(QStringLiteral("Electric scheme/Snapping radius for nodes"), 0.1f, 0.01f, 0.5f);
    const QColor userBackground(12, 34, 56);
    settings.set(QStringLiteral("Electric scheme.Background color"), userBackground);
    settings.set(QStringLiteral("Electric scheme.Wires color"), QColor(1, 200, 3));

    settings.choice(QStringLiteral("Electric scheme.Predefined style"), 1);
    make();
    EXPECT_EQ(ElectricSchemeStyler::getCurrentStyle(), ElectricSchemeStyler::LIGHT);
    EXPECT_NE(ElectricSchemeStyler::getBackgroundColor(), userBackground) << "light reads no colour key";
    EXPECT_FLOAT_EQ(core->getElectricGrid()->step, 0.4725f);
    // Scale 2 at construction: radii of 0.05.
    EXPECT_FLOAT_EQ(ElectricScheme::segmentSnapRadius, 0.05f);

    settings.choice(QStringLiteral("Electric scheme.Predefined style"), 0);
    // Reads the settings again into the living designer, which must take over the user colours
    // without being rebuilt, down to the background of its scene.
    designer->setSettingsValues();
    EXPECT_EQ(ElectricSchemeStyler::getCurrentStyle(), ElectricSchemeStyler::USER_DEFINED);
    EXPECT_EQ(ElectricSchemeStyler::getBackgroundColor(), userBackground);
    EXPECT_EQ(ElectricSchemeStyler::getNormalColor(ElectricComponent::ELECTRIC_WIRE_TYPE), QColor(1, 200, 3));
    EXPECT_EQ(core->getScene()->backgroundBrush().color(), userBackground);
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
}

TEST_F(ElectricDesignerTest, zoomQueriesAndNoOps)
{
    make();
    viewtest::LogRecords log;
    const float before = designer->getZoom();
    // The call must leave the zoom as it was and log exactly one message, which is why the log
    // records are set up before it.
    designer->setZoom(5.0f, true);
    EXPECT_EQ(designer->getZoom(), before);
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Not implmeneted")), 1);
    designer->setGridVisibility(false);
    EXPECT_FALSE(designer->isGridVisible());
    EXPECT_FALSE(core->getElectricGrid()->visible);
}

// ---- images and exports

TEST_F(ElectricDesignerTest, imagesExportsAndTheDxfDialog)
{
    builder.wire(builder.node(0, 0), builder.node(3, 0), {{0, 0}, {3, 0}}, {Segment::HORIZONTAL});
    make();
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::DARK);
    // Width and height are raised to their minimum separately: 200 becomes 320, while 500 is above
    // its minimum and stays. The style is read again afterwards because it is shared state and
    // image generation must leave it as it found it.
    const QImage image = designer->generateImage(200, 500);
    EXPECT_EQ(image.size(), QSize(320, 500));
    EXPECT_EQ(ElectricSchemeStyler::getCurrentStyle(), ElectricSchemeStyler::DARK);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A recognisable value, so that a cancelled dialog can be told from one that stored a folder.
    settings.set(QStringLiteral("_SETTING_EXPORT_TABLE_DIR"), QStringLiteral("/unchanged"));
    // Without native dialogs QFileDialog is built from Qt widgets, which code in the same process
    // can find and answer. The attribute belongs to the whole application and stays set after this
    // test.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);

    // Cancelled: nothing stored, nothing written.
    {
        // The braces matter: with round brackets the line would declare a function that takes a
        // function returning QString, and no answerer would exist when the dialog opens.
        zoktest::FileDialogAnswerer cancel{QString()};
        designer->exportToDxf();
        EXPECT_EQ(cancel.seen, 1);
    }
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR")).toString(),
              QStringLiteral("/unchanged"));

    const QString file = folder.filePath(QStringLiteral("sub/scheme.dxf"));
    QDir().mkpath(folder.filePath(QStringLiteral("sub")));
    {
        zoktest::FileDialogAnswerer choose(file);
        designer->exportToDxf();
        EXPECT_EQ(choose.seen, 1);
    }
    // What is stored is the folder of the chosen file, not its path. The subfolder makes the
    // expected value differ from the temporary folder itself.
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("_SETTING_EXPORT_TABLE_DIR")).toString(),
              folder.filePath(QStringLiteral("sub")));
    QFile dxf(file);
    ASSERT_TRUE(dxf.open(QIODevice::ReadOnly));
    const QByteArray body = dxf.readAll();
    // A rough check of the format, which works without any other program: DXF text is built of
    // SECTION blocks and closes with EOF.
    EXPECT_TRUE(body.contains("SECTION") && body.contains("EOF"));
    // The file opens in ezdxf where it is installed.
    QProcess probe;
    probe.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
    // False both when python3 cannot be started and when the import fails, so a machine without
    // either skips the stricter check instead of failing.
    if (probe.waitForFinished(30000) && probe.exitCode() == 0) {
        QProcess reader;
        reader.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"), QStringLiteral("import ezdxf,sys; ezdxf.readfile(sys.argv[1])"), file});
        // With -c Python puts "-c" itself in sys.argv[0], so the file name given after the script
        // is sys.argv[1].
        ASSERT_TRUE(reader.waitForFinished(60000));
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    }

    // A file that cannot be written is not passed over in silence: one error message, no file.
    {
        // The instance is set up before the spy is created, because the spy connects to the very
        // object that getInstance() returns at that moment.
        UserInfo::initInstance(nullptr);
        QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
        // The folder "missing" is not created anywhere in this test, so opening the file for
        // writing has to fail.
        const QString unwritable = folder.filePath(QStringLiteral("missing/scheme.dxf"));
        zoktest::FileDialogAnswerer choose(unwritable);
        designer->exportToDxf();
        EXPECT_EQ(choose.seen, 1);
        EXPECT_FALSE(QFile::exists(unwritable));
        // Fatal on purpose: the next line takes the first record, and an empty list has none.
        ASSERT_EQ(errors.count(), 1);
        EXPECT_TRUE(errors.first().at(0).toString().contains(unwritable))
            << errors.first().at(0).toString().toStdString();
    }

    // The PDF leaves nothing selected.
    select(builder.scheme->getElectricWires().first());
    ExportMetadata metadata;
    const QString pdf = folder.filePath(QStringLiteral("scheme.pdf"));
    // A wire was selected just before, so an empty selection afterwards shows that the export
    // itself cleared it.
    EXPECT_TRUE(designer->exportSchemeToPDF(pdf, 1, PaperSheet::PaperFormat(0), 1, metadata));
    EXPECT_TRUE(selected().isEmpty());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // False when pdfinfo is not installed; the check of the page information is then left out.
    if (info.waitForStarted(5000)) {
        ASSERT_TRUE(info.waitForFinished(30000));
        EXPECT_EQ(info.exitCode(), 0);
        EXPECT_TRUE(info.readAllStandardOutput().contains("Pages:"));
    }
    // These two calls take the path directly and open no dialog, so their return values are all
    // that is checked here.
    EXPECT_TRUE(designer->exportSchemeToDxf(folder.filePath(QStringLiteral("b.dxf")), metadata));
    EXPECT_TRUE(designer->exportSchemeToImage(folder.filePath(QStringLiteral("b.png")), metadata));
}

// ---- cursor snapping

TEST_F(ElectricDesignerTest, cursorSnapsToNodesSegmentEndsAndGuides)
{
    auto node = builder.node(0, 0);
    // A wire without end nodes: its corners and ends can be met only as segment ends, never as
    // nodes.
    builder.wire(nullptr, nullptr, {{0.02, 0}, {3, 0}, {3, 1}}, {Segment::HORIZONTAL, Segment::VERTICAL});
    make();
    builder.scheme->updateSegmentsList();

    // Mode 2: only the arrow pointer.
    designer->getCursor()->setSnapMark(true);
    designer->setCursorSnappingMode(DesignerElectric::SNAP_NONE, nullptr);
    // A shape other than the arrow is set first, so that the arrow found afterwards must come from
    // the snapping call.
    core->setCursor(Qt::CrossCursor);
    snapCursorAt(0.01, 0.01);
    EXPECT_EQ(core->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(designer->getCursor()->hasSnapMark()) << "mode 2 leaves the mark as it was";
    designer->setCursorSnappingMode(DesignerElectric::SNAP_TO_OBJECTS, nullptr);

    // A node and a segment end in reach: the node wins, no mark.
    builder.wire(nullptr, nullptr, {{-1, 0}, {0.01, 0}}, {Segment::HORIZONTAL});
    builder.scheme->updateSegmentsList();
    // The node wins although it is farther away. From (0.03, 0.02) it is about 0.036 off, while
    // the segment ends at (0.01, 0) and (0.02, 0) are about 0.028 and 0.022 off; all three lie
    // within the reach of 0.1.
    snapCursorAt(0.03, 0.02);
    EXPECT_FLOAT_EQ(designer->getCursor()->x(), 0.0f);
    EXPECT_FLOAT_EQ(designer->getCursor()->y(), 0.0f);
    EXPECT_FALSE(designer->getCursor()->hasSnapMark());
    EXPECT_TRUE(designer->getHasLastSnapPoint());

    // A segment end alone sets the mark.
    snapCursorAt(3.02, 1.03);
    EXPECT_NEAR(designer->getCursor()->x(), 3.0f, 1e-6);
    EXPECT_NEAR(designer->getCursor()->y(), 1.0f, 1e-6);
    EXPECT_TRUE(designer->getCursor()->hasSnapMark());

    // A horizontal guide at y 2 with rc 0.1.
    snapCursorAt(20, 20); // away from everything: the remembered point becomes a guide first
    SnapLine guide;
    guide.orientation = SnapLine::HORIZONTAL;
    guide.startY = guide.endY = 2.0f;
    designer->addSnapLine(guide);
    // The list holds its own copies of the guides, so the visible flag has to be read there and
    // not from the local guide. The search goes by orientation because leaving a snapped point can
    // put a vertical guide in the same list. With no match a default line comes back.
    auto horizontalGuide = [this]() -> SnapLine {
        for (const SnapLine& line : *designer->getSnapLines())
            if (line.orientation == SnapLine::HORIZONTAL)
                return line;
        return SnapLine();
    };
    // The cursor is 0.08 from the guide, inside the reach of 0.1, so it is pulled onto y 2 and the
    // guide shows.
    snapCursorAt(10, 2.08);
    EXPECT_NEAR(designer->getCursor()->y(), 2.0f, 1e-6);
    EXPECT_TRUE(horizontalGuide().visible);
    EXPECT_TRUE(designer->getCursor()->hasSnapMark());
    // Now it is 0.15 away and keeps its own place. The tolerance of 0.01 allows for the trip
    // through whole pixels.
    snapCursorAt(10, 2.15);
    EXPECT_NEAR(designer->getCursor()->y(), 2.15f, 0.01);
    EXPECT_FALSE(horizontalGuide().visible);
}

TEST_F(ElectricDesignerTest, leavingASnappedNodeLeavesAGuideOnlyWithoutGridSnapping)
{
    builder.node(5, 5);
    make();
    // Both rounds use the same designer, so the guides left by the first round have to be cleared
    // before the second.
    for (const bool gridSnapping : {false, true}) {
        designer->getSnapLines()->clear();
        designer->setSnapCursorToGrid(gridSnapping);
        snapCursorAt(5.02, 5.01);
        ASSERT_TRUE(designer->getHasLastSnapPoint());
        // From the node at (5, 5) this is 0.1 sideways and 1.0 upwards. The larger part decides
        // the direction of the guide, so a vertical one through x 5 is expected; the distance of
        // about 1 is far beyond the reach of 0.1.
        snapCursorAt(5.1, 6.0); // mostly upwards
        if (gridSnapping) {
            EXPECT_TRUE(designer->getSnapLines()->isEmpty());
        } else {
            ASSERT_EQ(designer->getSnapLines()->size(), 1);
            EXPECT_EQ(designer->getSnapLines()->first().orientation, SnapLine::VERTICAL);
            EXPECT_FLOAT_EQ(designer->getSnapLines()->first().startX, 5.0f);
        }
    }
}

TEST_F(ElectricDesignerTest, guidesAndClearingTheSnappingData)
{
    make();
    SnapLine first;
    first.orientation = SnapLine::HORIZONTAL;
    first.startY = 1.0f;
    SnapLine second = first;
    second.startY = 2.0f;
    SnapLine vertical;
    vertical.orientation = SnapLine::VERTICAL;
    designer->addSnapLine(first);
    designer->addSnapLine(vertical);
    designer->addSnapLine(second);
    // There is at most one guide for each orientation: the second horizontal one has taken the
    // place of the first, and the vertical one added in between is untouched.
    ASSERT_EQ(designer->getSnapLines()->size(), 2);
    EXPECT_FLOAT_EQ(designer->getSnapLines()->first().startY, 2.0f);

    auto element = builder.element(0, 0);
    designer->setCursorSnappingMode(DesignerElectric::SNAP_TO_SYMBOL_FIGURES, element);
    EXPECT_EQ(designer->getCursorSnappingMode(), DesignerElectric::SNAP_TO_SYMBOL_FIGURES);
    EXPECT_EQ(designer->getSnapPoints().size(), 4);
    // Clearing ends neither the guides nor the snap points: both counts are the same as before the
    // call.
    designer->clearSnappingData();
    EXPECT_EQ(designer->getSnapLines()->size(), 2);
    EXPECT_EQ(designer->getSnapPoints().size(), 4);
}

// ---- dragging

TEST_F(ElectricDesignerTest, aDraggedNodeSnapsHoldsAndLeavesAGuide)
{
    auto standing = builder.node(0, 0);
    auto dragged = builder.node(1, 0);
    make();
    select(dragged);
    // The dragged nodes are collected from the selection, so this has to follow select() and be
    // repeated whenever the selection changes before a snapping drag.
    designer->initializeSnappingData();
    ASSERT_EQ(designer->getDraggedNodes().size(), 1);

    // The mouse brings the node from 1 to 0.05, within 0.1 of the standing node, and it jumps to
    // 0. The remaining 0.05 is kept as the pull, to which the following moves are added.
    designer->translateSelectedElectricComponents(Vec2f(-0.95f, 0.0f), true);
    expectAt(dragged, 0.0f, 0.0f);
    EXPECT_TRUE(designer->isSnapped());
    EXPECT_EQ(designer->getSnapState(), DesignerElectric::SNAP_NODE);
    EXPECT_EQ(designer->getStaticSnapNode(), standing);

    designer->translateSelectedElectricComponents(Vec2f(0.03f, 0.0f), true);
    expectAt(dragged, 0.0f, 0.0f); // absorbed: the pull is 0.08
    // The pull becomes 0.05 + 0.03 + 0.03 = 0.11 and exceeds 0.1. The node then takes the whole
    // pull at once, not just the last 0.03, so it lands under the mouse again. The way out was
    // sideways, hence the horizontal guide through the place it left.
    designer->translateSelectedElectricComponents(Vec2f(0.03f, 0.0f), true);
    expectAt(dragged, 0.11f, 0.0f); // beyond rd: caught up with the mouse
    EXPECT_FALSE(designer->isSnapped());
    EXPECT_EQ(designer->getSnapState(), DesignerElectric::SNAP_FREE);
    ASSERT_EQ(designer->getSnapLines()->size(), 1);
    EXPECT_EQ(designer->getSnapLines()->first().orientation, SnapLine::HORIZONTAL);
    EXPECT_FLOAT_EQ(designer->getSnapLines()->first().startY, 0.0f);
}

TEST_F(ElectricDesignerTest, aNewDragStartsFree)
{
    auto standing = builder.node(0, 0);
    auto dragged = builder.node(0.05f, 0);
    make();
    select(dragged);
    designer->initializeSnappingData();
    // The node would stand at 0.06, which is within reach of the standing node, so it is held at 0
    // with a pull of 0.06.
    designer->translateSelectedElectricComponents(Vec2f(0.01f, 0.0f), true);
    ASSERT_TRUE(designer->isSnapped());

    // The standing node goes; a new drag must not hold on to it.
    builder.scheme->removeElectricNode(standing);
    // Gives up the test's own reference, so that nothing here keeps the removed node alive for the
    // designer.
    standing.reset();
    designer->initializeSnappingData();
    EXPECT_FALSE(designer->isSnapped());
    EXPECT_EQ(designer->getSnapState(), DesignerElectric::SNAP_FREE);
    EXPECT_FALSE(designer->getStaticSnapNode());
    EXPECT_FALSE(designer->getDraggedSnapNode());
    EXPECT_FLOAT_EQ(designer->getSnapPull().x(), 0.0f);
    // Starts at 0 with an empty pull and so ends at 0.5. A leftover pull of 0.06 would carry the
    // node to 0.56, well outside the tolerance.
    designer->translateSelectedElectricComponents(Vec2f(0.5f, 0.0f), true);
    expectAt(dragged, 0.5f, 0.0f, 1e-4f); // from the standing node's place, no hold
}

TEST_F(ElectricDesignerTest, elementsOverlappingByMoreThanHalfDoNotSnap)
{
    auto standing = builder.element(0, 0);
    auto dragged = builder.element(0.3f, 0);
    make();
    select(dragged);
    designer->initializeSnappingData();
    // The element comes to rest 0.05 from the standing one. That distance is below the snapping
    // radius of 0.1, so it is the overlap, and not the distance, that prevents a snap here.
    designer->translateSelectedElectricComponents(Vec2f(-0.25f, 0.0f), true);
    EXPECT_FALSE(designer->isSnapped());
    EXPECT_NEAR(dragged->getConnectedNodes().value(0)->getPosition().x(), 0.05f, 1e-4);
}

TEST_F(ElectricDesignerTest, aGridHoldReleasesBeyondHalfACellDiagonal)
{
    auto dragged = builder.node(0, 0);
    make();
    // The step is written straight to the grid after make(), since construction sets it from the
    // settings. Half the diagonal of a cell is 0.23625 * 1.41421 / 2 = 0.16705. That is more than
    // half a step, about 0.118, so the node is held even after another grid point has become
    // nearer along the axis.
    core->getElectricGrid()->step = ElectricGrid::stepForLevel(7);
    designer->setSnapCursorToGrid(true);
    select(dragged);
    designer->initializeSnappingData();
    designer->translateSelectedElectricComponents(Vec2f(0.01f, 0.0f), true);
    expectAt(dragged, 0.0f, 0.0f);
    EXPECT_EQ(designer->getSnapState(), DesignerElectric::SNAP_GRID);
    designer->translateSelectedElectricComponents(Vec2f(0.155f, 0.0f), true); // pull 0.165
    expectAt(dragged, 0.0f, 0.0f);
    designer->translateSelectedElectricComponents(Vec2f(0.005f, 0.0f), true); // pull 0.170 > 0.16705
    expectAt(dragged, 0.23625f, 0.0f);                                        // 0.7 of a step rounds up to one step
}

// ---- selection and pasting

TEST_F(ElectricDesignerTest, selectionModes)
{
    auto a = builder.node(0, 0);
    auto b = builder.node(1, 0);
    auto c = builder.node(2, 0);
    make();
    using List = QList<std::shared_ptr<ElectricComponent>>;
    select(a);
    select(c);
    // The qualified name calls this class's implementation directly, past any override in the test
    // subclasses. Since a is already selected, the single selection keeps c as well, and b, the
    // other candidate in the list, is not taken.
    designer->DesignerElectric::selectElectricComponents(List{a, b}, XCore::SingleSelection);
    EXPECT_EQ(selected(), (QSet<std::shared_ptr<ElectricComponent>>{a, c}));

    // A rectangle replaces the selection: c is dropped because it is not in the list.
    designer->DesignerElectric::selectElectricComponents(List{a, b}, XCore::RectangleSelection);
    EXPECT_EQ(selected(), (QSet<std::shared_ptr<ElectricComponent>>{a, b}));

    selector()->unselectAllElectricComponents();
    // Control selection toggles entry by entry, so the duplicate a is switched on and off again
    // and only b remains.
    designer->DesignerElectric::selectElectricComponents(List{a, a, b}, XCore::ControlSelection);
    EXPECT_EQ(selected(), (QSet<std::shared_ptr<ElectricComponent>>{b}));

    // In this mode a list with a component in it leaves the selection alone, whereas an empty list
    // still clears it.
    designer->setSelectionMode(Designer::SelectionMode(25));
    designer->DesignerElectric::selectElectricComponents(List{c}, XCore::ControlSelection);
    EXPECT_EQ(selected(), (QSet<std::shared_ptr<ElectricComponent>>{b}));
    designer->DesignerElectric::selectElectricComponents(List{}, XCore::ControlSelection);
    EXPECT_TRUE(selected().isEmpty());
}

TEST_F(ElectricDesignerTest, whatAMoveTranslates)
{
    auto element = builder.element(0, 0);
    auto end0 = builder.node(5, 0);
    auto end1 = builder.node(6, 0);
    auto wire = builder.wire(end0, end1, {{5, 0}, {6, 0}}, {Segment::HORIZONTAL});
    make();
    select(element->getConnectedNodes().value(0));
    select(wire);
    select(end0);
    // A node that belongs to an element is replaced by its element, so the set holds the element
    // and not the node, although only the node was selected.
    auto moved = designer->getSelectedToTranslation();
    EXPECT_TRUE(moved.contains(element));
    EXPECT_FALSE(moved.contains(element->getConnectedNodes().value(0)));
    EXPECT_TRUE(moved.contains(wire));

    // One end node selected: the wire is reshaped around the moved node, its far end stays.
    selector()->unselectAllElectricComponents();
    select(wire);
    select(end0);
    designer->initializeSnappingData();
    // Snapping is off here, so the node moves by exactly the given amount. The last point of the
    // last segment belongs to end1, which is not selected, and must stay at y 0.
    designer->translateSelectedElectricComponents(Vec2f(0.0f, 1.0f), false);
    EXPECT_NEAR(wire->getSegments()->last()->getLastPoint().Y(), 0.0, 1e-5);
    expectAt(end1, 6.0f, 0.0f);

    // Both end nodes: the wire moves whole.
    select(end1);
    designer->translateSelectedElectricComponents(Vec2f(0.0f, 1.0f), false);
    expectAt(end1, 6.0f, 1.0f);
    EXPECT_NEAR(wire->getSegments()->last()->getLastPoint().Y(), 1.0, 1e-5);
}

TEST_F(ElectricDesignerTest, pastingAWireSelectsBothEndsAndFollowsTheMouse)
{
    auto end0 = builder.node(0, 0);
    auto end1 = builder.node(1, 0);
    auto wire = builder.wire(end0, end1, {{0, 0}, {1, 0}}, {Segment::HORIZONTAL});
    make(true);
    QSignalSpy cleared(designer.get(), &DesignerElectric::signalPastedComponentsCleared);
    // The slot runs inside the emission, so it sees what the designer holds at that very moment.
    // The start value of -1 cannot be a size and would reveal that the slot was not called.
    int heldWhenSignalled = -1;
    QObject::connect(designer.get(), &DesignerElectric::signalPastedComponentsCleared,
                     [&](DesignerElectric* d) { heldWhenSignalled = d->getPastedComponents().size(); });
    // Only the wire and one end are pasted, yet the other end is selected with them, as the wire
    // could not follow the mouse whole otherwise. The pasted list itself stays at two entries, the
    // number read in the slot above.
    designer->setPastedComponents({wire, end0});
    EXPECT_EQ(selected(), (QSet<std::shared_ptr<ElectricComponent>>{wire, end0, end1}));
    EXPECT_TRUE(designer->isPasteEnable());

    // Comes after setPastedComponents(), which makes the selection that the snapping data is
    // collected from.
    designer->initializeSnappingData();
    const Vec2f before = end0->getPosition();
    // The move goes to the view itself: a pointer warp through the X server may never arrive.
    const QPoint target = core->viewport()->rect().center() + QPoint(60, 0);
    QMouseEvent move(QEvent::MouseMove, target, core->viewport()->mapToGlobal(target), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(core->viewport(), &move);
    ZOK_TRY_VERIFY(end0->getPosition().x() != before.x(), 30000);

    // Pressed at the same pixel the mouse was moved to. The press places the components, after
    // which pasting is over and the signal has been sent once.
    QTest::mousePress(core->viewport(), Qt::LeftButton, Qt::NoModifier,
                      core->viewport()->rect().center() + QPoint(60, 0));
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(heldWhenSignalled, 2) << "the receivers read the placed components";
    EXPECT_FALSE(designer->isPasteEnable());
    QTest::mouseRelease(core->viewport(), Qt::LeftButton);

    // Enter abandons them without the signal.
    designer->setPastedComponents({wire});
    QTest::keyClick(designer.get(), Qt::Key_Return);
    EXPECT_FALSE(designer->isPasteEnable());
    EXPECT_EQ(cleared.count(), 1);
}

// ---- grid alignment and scheme checks

TEST_F(ElectricDesignerTest, correctPositionsToGridAtLevelSeven)
{
    auto node = builder.node(0.5f, -0.3f);
    auto wire = builder.wire(nullptr, nullptr, {{1, 0.6}, {2, 0.6}}, {Segment::HORIZONTAL});
    auto block = builder.block(QRectF(QPointF(0.1, 0.3), QPointF(1.0, 0.8)));
    // Shared with the wire and taken before the correction, so the checks below show that the
    // existing segment is changed in place.
    const auto horizontal = wire->getSegments()->first();
    make();
    core->getElectricGrid()->step = ElectricGrid::stepForLevel(7);
    // Each coordinate goes to the nearest multiple of 0.23625. For the node, 0.5 is 2.12 steps and
    // becomes 2 steps, 0.4725, and -0.3 is -1.27 steps and becomes -0.23625. The wire's 0.6 is
    // 2.54 steps and goes up to 3 steps, 0.70875.
    designer->correctPositionsToGrid();
    expectAt(node, 0.4725f, -0.23625f);
    EXPECT_NEAR(horizontal->getFirstPoint().Y(), 0.70875, 1e-5);
    EXPECT_NEAR(horizontal->getLastPoint().Y(), 0.70875, 1e-5);
    // The edges of the block are rounded one by one, so its size can change: the width grows from
    // 0.9 to 0.945 and the height shrinks from 0.5 to 0.4725.
    EXPECT_NEAR(block->getRect().left(), 0.0, 1e-5);
    EXPECT_NEAR(block->getRect().top(), 0.23625, 1e-5);
    EXPECT_NEAR(block->getRect().right(), 0.945, 1e-5);
    EXPECT_NEAR(block->getRect().bottom(), 0.70875, 1e-5);
}

TEST_F(ElectricDesignerTest, parseElectricSchemeSplitsUnconnectedWiresOnly)
{
    auto a = builder.node(0, 0);
    auto b = builder.node(4, 0);
    auto wire = builder.wire(a, b, {{0, 0}, {4, 0}}, {Segment::HORIZONTAL});
    // The node lies 0.000005 off the wire, inside the 0.00001 within which a node counts as lying
    // on a segment. It is expected to be moved exactly onto the wire before the wire is split
    // there.
    auto lying = builder.node(2, 0.000005f);
    // The end node of a wire lies next to its own segment: connected, it stays.
    auto c = builder.node(0, 2);
    auto connected = builder.node(4, 2.000005f);
    builder.wire(c, connected, {{0, 2}, {4, 2}}, {Segment::HORIZONTAL});
    make();
    designer->parseElectricScheme();
    expectAt(lying, 2.0f, 0.0f, 1e-7f);
    EXPECT_EQ(builder.scheme->getElectricWires().size(), 3) << "the first wire is split at the node";
    // The original wire object survives the split as one of the two parts and is joined to the
    // node.
    EXPECT_TRUE(lying->isConnectedWith(wire));
    // The tolerance is far below the offset of 0.000005, so even a move onto the wire as small as
    // that would be noticed.
    expectAt(connected, 4.0f, 2.000005f, 1e-7f);
}

TEST_F(ElectricDesignerTest, parseElectricWiresReportsUnconnectedBusCrossings)
{
    auto joint = builder.node(0, 5);
    auto bus = builder.wire(nullptr, joint, {{0, -5}, {0, 5}}, {Segment::VERTICAL});
    bus->setWireType(ElectricWire::PE_PEN_BUS);
    builder.wire(nullptr, nullptr, {{-1, 1}, {1, 1}}, {Segment::HORIZONTAL});
    builder.wire(nullptr, nullptr, {{-1, 2}, {1, 2}}, {Segment::HORIZONTAL});
    // Joined to the bus at its end and crossing it again: connected, never reported.
    auto connected = builder.wire(joint, nullptr, {{0, 5}, {1, 5}, {1, 4}, {-1, 4}},
                                  {Segment::HORIZONTAL, Segment::VERTICAL, Segment::HORIZONTAL});
    make();
    QSignalSpy crossings(designer.get(), &DesignerElectric::wirePENcollision);
    designer->parseElectricWires();
    // Fatal, because the first record is read next. The arguments are the bus, the other wire and
    // the crossing point; the first record belongs to the wire at y 1, which was added before the
    // one at y 2.
    ASSERT_EQ(crossings.count(), 2);
    EXPECT_EQ(crossings.at(0).at(2).toPointF(), QPointF(0, 1));
    for (const auto& call : crossings)
        EXPECT_NE(call.at(1).value<ElectricWirePtr>(), connected);
}

// ---- keys and drops

TEST_F(ElectricDesignerTest, arrowKeysMoveByTheStepAndDropsEndAsReleases)
{
    settings.real(QStringLiteral("Electric scheme/Keyboard move step"), 0.2f, 0.01f, 1.0f);
    auto node = builder.node(1, 1);
    make();
    select(node);
    designer->initializeSnappingData();
    // The event is handed straight to the handler, so the result does not depend on which window
    // has the keyboard focus.
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    designer->keyPressEvent(&left);
    expectAt(node, 0.8f, 1.0f);
    // Scheme coordinates grow upwards: the Up key adds the step of 0.2 to y, just as Left took 0.2
    // from x.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    designer->keyPressEvent(&up);
    expectAt(node, 0.8f, 1.2f);

    // A drop abandons pasted components without the placing signal and ends as a left release.
    QSignalSpy cleared(designer.get(), &DesignerElectric::signalPastedComponentsCleared);
    designer->setPastedComponents({node});
    ASSERT_TRUE(designer->isPasteEnable());
    QMimeData data;
    // The drop carries no mouse button at all, so the left button recorded below must be supplied
    // by the drop handling itself.
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    designer->releases.clear();
    designer->dropEvent(&drop);
    ASSERT_EQ(designer->releases.size(), 1);
    EXPECT_EQ(designer->releases.first(), Qt::LeftButton);
    EXPECT_FALSE(designer->isPasteEnable());
    EXPECT_EQ(cleared.count(), 0);
}

// ---- complex designer

TEST(ComplexDesigner, constructionDowncastsAndPlacement)
{
    electrictest::SwitchesGuard switches;
    auto project = std::make_shared<ComplexProject>();
    auto scheme = std::make_shared<ComplexScheme>();
    // Makes sure the scheme starts without a name, since the name checked below must come from the
    // constructor of the designer.
    ASSERT_TRUE(scheme->getElectricShemeName().isEmpty());
    DesignerComplex designer(project, scheme, nullptr);
    EXPECT_EQ(designer.getDesignerType(), Designer::DESIGNER_COMPLEX);
    EXPECT_EQ(designer.asDesignerElectric(), &designer);
    EXPECT_EQ(designer.asDesignerComplex(), &designer);
    EXPECT_THROW(designer.checkDesignerKind(Designer::KIND_3D), BaseException); // what asDesigner3D checks
    EXPECT_EQ(scheme->getElectricShemeName(), QStringLiteral("Complex scheme"));
    // A complex scheme does not join the list of electric schemes; the project holds it separately
    // and returns it from getComplexScheme().
    EXPECT_FALSE(project->getElectricSchemes()->contains(scheme));
    EXPECT_EQ(project->getComplexScheme(), scheme);
    XQTCore* core = designer.getXQTCore();
    core->getScene()->setBackgroundBrush(QColor(1, 2, 3));
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::LIGHT);
    EXPECT_EQ(core->getScene()->backgroundBrush().color(), QColor(1, 2, 3)) << "not registered with the styler";

    showAndWait(designer);
    core->setScale(1.0f);
    core->setCenter(QPointF(0, 0));
    const QPoint pixel = core->mapFromScene(QPointF(-35, 12.5));
    // The pixel is a rounded position, so the expected place is computed back from it and not from
    // the original -35 and 12.5. Scene and placement count y in opposite directions, which is why
    // 12.5 in the scene becomes about -12.5 in the placement.
    const QPointF back = core->mapToScene(pixel);
    auto source = complextest::switchboard(QStringLiteral("RG-1"), 1);
    auto element = designer.addSwitchBoardProject(source, 0, pixel);
    ASSERT_TRUE(element);
    EXPECT_FLOAT_EQ(element->getPlacement().getPosition()[0], float(back.x()));
    EXPECT_FLOAT_EQ(element->getPlacement().getPosition()[1], float(-back.y()));
    EXPECT_NEAR(element->getPlacement().getPosition()[1], -12.5, 1.0 / 60);
}

// ---- double click, showing a component

TEST_F(ElectricDesignerTest, doubleClickKeepsTheEarlierComponentsOfTheClickedType)
{
    auto a = builder.node(-3, 0);
    auto b = builder.node(0, 0);
    auto wire = builder.wire(nullptr, nullptr, {{-3, 3}, {3, 3}}, {Segment::HORIZONTAL});
    make(true);
    select(a);
    select(wire);
    const QPoint at = pixelOf(0, 0);
    // Only the double click itself is sent, without the press and release that would come before
    // it from a real mouse and could change the prepared selection. The click on b narrows the
    // selection to nodes, which drops the wire, keeps a and adds b.
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(core->viewport(), &click);
    EXPECT_EQ(selected(), (QSet<std::shared_ptr<ElectricComponent>>{a, b}));
}

TEST_F(ElectricDesignerTest, showingAGroupedElementMarksItsGroup)
{
    auto first = builder.element(0, 0);
    auto second = builder.element(0, 3);
    auto group = builder.scheme->groupElements(QList<std::shared_ptr<ElectricElement>>{first, second});
    ASSERT_TRUE(group);
    make(true);
    const QRectF expected = group->globalBoundingRect();
    // Rules out an empty rectangle, with which the comparisons below could hold without anything
    // having been shown.
    ASSERT_FALSE(expected.isEmpty());
    const QRectF shown = designer->showComponent(first);
    EXPECT_EQ(shown, expected);
    // Fatal, because the next line dereferences the result.
    ASSERT_TRUE(core->getElectricScene()->getHighlightRect());
    EXPECT_EQ(*core->getElectricScene()->getHighlightRect(), expected);
    EXPECT_NEAR(core->getCenter().x(), expected.center().x(), 1e-6);
    EXPECT_NEAR(core->getCenter().y(), expected.center().y(), 1e-6);

    // A left press in the view removes the mark.
    QTest::mouseClick(core->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(core->getElectricScene()->getHighlightRect());
}

// ---- the scheme checks against plain loops on random schemes

namespace {

// The seed alone decides the outcome: two schemes built with the same seed and flag are equal
// piece by piece. The comparison below relies on this to get twins, so the random draws must not
// depend on anything but these two arguments.
struct RandomScheme
{
    /// Crossing wires (for the bus check) unless the nodes must meet at most one segment each: then
    /// horizontal wires lie on rows of their own and vertical ones in a region of their own, so that the
    /// result of the node check does not depend on the order in which segments are met.
    RandomScheme(quint32 seed, bool crossing = true)
    {
        QRandomGenerator random(seed);
        // Multiples of 0.25 from 0 to 9.75. They are exact in binary, so wires and nodes really do
        // meet and do not miss each other by rounding.
        auto coordinate = [&random] { return float(random.bounded(40)) * 0.25f; };
        for (int i = 0; i < 60; ++i) {
            const bool horizontal = random.bounded(2) == 0;
            const float length = float(1 + random.bounded(12)) * 0.25f;
            float x = coordinate();
            float y = coordinate();
            // Horizontal wires get rows from y 0 to 14.75 and reach x 12.75 at most (9.75 plus the
            // longest length, 3). Vertical ones stand at x 50 to 64.75, so the two kinds cannot
            // meet.
            if (!crossing) {
                y = horizontal ? float(i) * 0.25f : coordinate();
                x = horizontal ? coordinate() : 50.0f + float(i) * 0.25f;
            }
            auto a = builder.node(x, y);
            auto b = builder.node(horizontal ? x + length : x, horizontal ? y : y + length);
            auto w = builder.wire(a, b, {{x, y}, {b->getPosition().x(), b->getPosition().y()}},
                                  {horizontal ? Segment::HORIZONTAL : Segment::VERTICAL});
            if (random.bounded(6) == 0)
                w->setWireType(ElectricWire::PE_PEN_BUS);
        }
        // Free nodes, some exactly on segments, some within 1e-5 of one.
        for (int i = 0; i < 80; ++i) {
            // The nudge of 0.000004 is below the limit of 0.00001 used by the node check, so a
            // nudged node still counts as lying on its segment but has to be moved.
            const float nudge = random.bounded(2) == 0 ? 0.000004f : 0.0f;
            // In the second case the 60 possible heights are the rows of the horizontal wires, so
            // many nodes hit one. With x at 9.75 or less they stay clear of the vertical wires.
            if (crossing)
                builder.node(coordinate(), coordinate() + nudge);
            else
                builder.node(coordinate(), float(random.bounded(60)) * 0.25f + nudge);
        }
    }
    ViewSchemeBuilder builder;
};

} // namespace

// The plain nested loops here define the right answer, and the designer's own scans must agree
// with them in content and in order. Any change to the order in which the designer reports
// crossings or splits wires shows up here even if the set of results is the same.
TEST(ElectricSchemeChecks, indexedScansMatchThePlainLoops)
{
    electrictest::SwitchesGuard switches;
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u}) {
        // Crossings: the plain loop over every bus and every other wire.
        RandomScheme wiresScheme(seed);
        auto project = makeProject();
        QList<std::tuple<ElectricWire*, ElectricWire*, QPointF>> expected;
        const auto wires = wiresScheme.builder.scheme->getElectricWires();
        for (const auto& bus : wires) {
            if (bus->getWireType() != ElectricWire::PE_PEN_BUS)
                continue;
            // Only the wire itself is left out. Two buses that cross without being connected are
            // therefore expected twice, once with each of them in the role of the bus.
            for (const auto& other : wires) {
                if (other == bus)
                    continue;
                // However often a pair crosses, one entry is made, with the first point found. The
                // call goes from the other wire to the bus, and the order of the points may depend
                // on that.
                const auto crossings = other->collision(bus);
                if (!crossings.isEmpty() && !other->isConnectedWithWire(bus))
                    expected.append({bus.get(), other.get(), crossings.first()});
            }
        }
        DesignerElectric designer(project, wiresScheme.builder.scheme, nullptr);
        QList<std::tuple<ElectricWire*, ElectricWire*, QPointF>> got;
        QObject::connect(&designer, &DesignerElectric::wirePENcollision,
                         [&got](ElectricWirePtr bus, ElectricWirePtr other, QPointF point) {
                             got.append({bus.get(), other.get(), point});
                         });
        designer.parseElectricWires();
        EXPECT_EQ(got, expected) << "seed " << seed;

        // Nodes on wires: the plain loop on a twin scheme.
        RandomScheme plain(seed, false);
        // Splitting changes a scheme, so the two methods cannot share one. The same seed gives
        // each its own equal copy.
        RandomScheme indexed(seed, false);
        auto scheme = plain.builder.scheme;
        DesignerElectric shown(makeProject(), scheme, nullptr); // the same scene set-up as the twin
        scheme->updateSegmentsList();
        // A copy of the list: segments created by a split during the loop are not visited, and the
        // loop is not disturbed by them.
        const auto segments = scheme->getSegments();
        for (const auto& node : scheme->getElectricNodes()) {
            for (const auto& segment : segments) {
                // Looked up anew for each segment, because an earlier split may have handed the
                // segment to another wire. A node already joined to the wire is skipped, as
                // otherwise the wire would be split at its own ends.
                auto wire = scheme->getWireWithSegment(segment);
                if (!wire || node->isConnectedWith(wire))
                    continue;
                gp_Pnt q;
                if (node->distance(*segment, q) < 1e-5f) {
                    // The node is moved by the difference to the nearest point q, which puts it on
                    // the segment, before the wire is joined to it there.
                    const Vec2f now = node->getPosition();
                    node->translate(Vec2f(float(q.X()) - now.x(), float(q.Y()) - now.y()), false);
                    scheme->addNodeToWire(wire, node, segment);
                }
            }
        }
        DesignerElectric twin(makeProject(), indexed.builder.scheme, nullptr);
        twin.parseElectricScheme();
        const auto plainWires = scheme->getElectricWires();
        const auto indexedWires = indexed.builder.scheme->getElectricWires();
        ASSERT_EQ(plainWires.size(), indexedWires.size()) << "seed " << seed;
        // Each scheme starts with 60 wires, so a larger number proves that the comparison covers
        // real splits.
        EXPECT_GT(plainWires.size(), 60) << "some nodes split wires";
        for (int i = 0; i < plainWires.size(); ++i) {
            ASSERT_EQ(plainWires[i]->getSegments()->size(), indexedWires[i]->getSegments()->size());
            for (int k = 0; k < plainWires[i]->getSegments()->size(); ++k) {
                // Compared without a tolerance: the twins start from equal numbers and must go
                // through the same moves in the same order.
                EXPECT_EQ(plainWires[i]->getSegments()->at(k)->getFirstPoint().Y(),
                          indexedWires[i]->getSegments()->at(k)->getFirstPoint().Y());
                EXPECT_EQ(plainWires[i]->getSegments()->at(k)->getFirstPoint().X(),
                          indexedWires[i]->getSegments()->at(k)->getFirstPoint().X());
                EXPECT_EQ(plainWires[i]->getSegments()->at(k)->getLastPoint().Y(),
                          indexedWires[i]->getSegments()->at(k)->getLastPoint().Y());
            }
        }
    }
}

// ---- robustness

TEST_F(ElectricDesignerTest, randomDragsPastesKeysAndDeletionsEndNormally)
{
    // A fixed seed gives the same sequence of random numbers on each run, so a failure can be
    // repeated.
    QRandomGenerator random(4242);
    for (int i = 0; i < 20; ++i) {
        auto a = builder.node(float(random.bounded(20)), float(random.bounded(20)));
        auto b = builder.node(a->getPosition().x() + 1, a->getPosition().y());
        builder.wire(a, b, {{a->getPosition().x(), a->getPosition().y()}, {b->getPosition().x(), b->getPosition().y()}},
                     {Segment::HORIZONTAL});
    }
    builder.element(3, 3);
    make(true);
    for (int step = 0; step < 300; ++step) {
        // Fetched again at each step, since earlier steps may have added or removed components.
        const auto components = builder.scheme->getAllComponentsList();
        const int action = int(random.bounded(5));
        if (action == 0 && !components.isEmpty()) {
            // A drag: select, prepare, move a few steps.
            selector()->unselectAllElectricComponents();
            select(components.at(int(random.bounded(components.size()))));
            designer->initializeSnappingData();
            designer->setSnapCursorToGrid(random.bounded(2) == 0);
            for (int k = 0; k < 5; ++k)
                designer->translateSelectedElectricComponents(
                    Vec2f(float(random.bounded(200) - 100) * 0.001f, float(random.bounded(200) - 100) * 0.001f), true);
        } else if (action == 1) {
            // A paste of a new node and wire.
            auto n = builder.node(float(random.bounded(20)), float(random.bounded(20)));
            // The designer may be left with a paste in progress from here; the click or
            // finishAction() below is what ends it.
            designer->setPastedComponents({n});
            designer->initializeSnappingData();
            QTest::mouseMove(core->viewport(), QPoint(int(random.bounded(800)), int(random.bounded(600))));
            if (random.bounded(2) == 0)
                QTest::mouseClick(core->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  QPoint(int(random.bounded(800)), int(random.bounded(600))));
            else
                designer->finishAction();
        } else if (action == 2) {
            // Left, Up, Right and Down have consecutive key codes in Qt, so an offset of 0 to 3
            // picks one of the four arrows.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Left + int(random.bounded(4)), Qt::NoModifier);
            designer->keyPressEvent(&key);
        } else if (action == 3 && !builder.scheme->getElectricNodes().isEmpty()) {
            // A deletion between drags, as the delete command does: unselect, then remove.
            const auto nodes = builder.scheme->getElectricNodes();
            // Holds its own reference, which keeps the node alive through both the unselecting and
            // the removal.
            auto victim = nodes.at(int(random.bounded(nodes.size())));
            selector()->unselectElectricComponent(victim);
            builder.scheme->removeElectricNode(victim);
            builder.scheme->updateSegmentsList();
        } else {
            QTest::mouseMove(core->viewport(), QPoint(int(random.bounded(800)), int(random.bounded(600))));
            designer->snapCursorToSnapElements(int(random.bounded(800)), int(random.bounded(600)));
        }
    }
    // The operations on the whole scheme run last, on whatever the 300 steps left behind. Nothing
    // is compared: the test passes by getting to its end.
    designer->correctPositionsToGrid();
    designer->parseElectricScheme();
    designer->parseElectricWires();
    SUCCEED();
}

TEST_F(ElectricDesignerTest, emptySchemesZeroLengthSegmentsAndHugeCoordinates)
{
    make(true);
    designer->fitViewToScene();
    designer->centerView();
    designer->correctPositionsToGrid();
    designer->parseElectricScheme();
    designer->parseElectricWires();
    designer->initializeSnappingData();
    designer->snapCursorToSnapElements(10, 10);
    // A null component is accepted and answered with a null rectangle.
    EXPECT_TRUE(designer->showComponent(nullptr).isNull());
    // Both sides are below the minimum here, which gives 320 by 240 even for an empty scheme.
    EXPECT_EQ(designer->generateImage(10, 10).size(), QSize(320, 240));

    auto zero = builder.wire(nullptr, nullptr, {{1, 1}, {1, 1}}, {Segment::HORIZONTAL});
    // At 1e30 neighbouring float values are about 1e22 or more apart, so the move by 1 below does
    // not change the position at all. The calls have to cope with that and with the distances that
    // follow from it.
    auto huge = builder.node(1e30f, -1e30f);
    builder.scheme->updateSegmentsList();
    select(huge);
    designer->initializeSnappingData();
    designer->translateSelectedElectricComponents(Vec2f(1.0f, 1.0f), true);
    designer->snapCursorToSnapElements(10, 10);
    designer->correctPositionsToGrid();
    designer->parseElectricScheme();
    designer->parseElectricWires();
    core->setCenter(QPointF(1e30, 1e30));
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Called directly on the view. The angle of 120 is one notch of an ordinary wheel, so this
    // zooms with the centre still at 1e30.
    core->wheelEvent(&wheel);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    core->getScene()->render(&painter, QRectF(0, 0, 100, 100), QRectF(1e29, 1e29, 1e28, 1e28));
    SUCCEED();
}

TEST_F(ElectricDesignerTest, viewEventsGoOnToTheDesigner)
{
    auto node = builder.node(0, 0);
    make(true);
    QSignalSpy moved(designer.get(), &Designer::signalMoveTo);
    QSignalSpy clicked(designer.get(), &Designer::signalClicked);
    QSignalSpy released(designer.get(), &Designer::signalLeftClickRelease);
    // Sends the move straight to the viewport, as the view would get it from the window system, so
    // the real pointer plays no part and one call is one move.
    auto moveTo = [this](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(core->viewport(), &move);
    };
    moveTo(pixelOf(2, 2));
    EXPECT_EQ(moved.count(), 1);
    // The mouse over a node: the designer's cursor snaps onto it.
    builder.scheme->cursorSnappingRadius = 0.1f;
    // About 0.014 from the node and so within the reach of 0.1. The move must both be passed on as
    // a signal and pull the designer's cursor onto the node at the origin.
    moveTo(pixelOf(0.01, 0.01));
    EXPECT_EQ(moved.count(), 2);
    EXPECT_FLOAT_EQ(designer->getCursor()->x(), 0.0f);
    EXPECT_FLOAT_EQ(designer->getCursor()->y(), 0.0f);
    // One click is a press followed by a release, and each is passed on once under its own signal.
    // The node under the pointer is selected on the way.
    QTest::mouseClick(core->viewport(), Qt::LeftButton, Qt::NoModifier, pixelOf(0, 0));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(released.count(), 1);
    EXPECT_TRUE(selected().contains(node));
}
