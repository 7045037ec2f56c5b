// A cylinder made as a new user makes one, in a real window: Draw › Cylinder, a new length and radius
// in the resize panel, moved over the 3D view and dropped, moved on with the arrow keys, then an
// isometric projection on a new sheet and the sheet exported to PDF through the export dialog. The
// cylinder has been displayed (its triangulation carries the shaded display's normals); the drawing
// on the sheet holds the silhouettes and edges that the kernel's polygonal algorithm draws on the
// placed solid and nothing else, and so does the exported page.

#include "shownwindowsupport.h"

#include "core/model/projects/compositionbox.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/projector/kernelreference.h"
#include "core/x/designer/designer3d.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/clength.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/composition/operation/compositionresizing.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/sheet/sheetprojection.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/exportdialog/exportdialog.h"

#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace compositiontest;
using namespace projectiontest;

constexpr int LONG_WAIT = 120000;

class MainFrameCylinderDrawingGl : public placementtest::ShownWindowTest
{
protected:
    TBWidget* currentFrame() const { return (*w)->getDialogManager()->getCurrentTBWidget(); }
    template <typename T> T* currentPage() const
    {
        TBWidget* frame = currentFrame();
        return frame ? qobject_cast<T*>(frame->getSourceWidget()) : nullptr;
    }
};

/// The page of the PDF rendered by poppler at 300 dpi; null when poppler is not installed.
QImage renderedPage(const QString& pdf, const QString& folder)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        return QImage();
    const QString base = folder + QStringLiteral("/page");
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                               QStringLiteral("-singlefile"), pdf, base});
    if (!process.waitForFinished(LONG_WAIT) || process.exitCode() != 0)
        return QImage();
    return QImage(base + QStringLiteral(".png"));
}

/// The drawing on the page against the kernel's lines fitted onto it by their boxes (the page shows
/// nothing else): the share of the kernel's sharp edges and outlines over dark pixels, and the share of
/// dark pixels on any of the kernel's visible lines.
void expectPageShowsTheLines(const QImage& page, const QVector<QLineF>& outlines, const QVector<QLineF>& all)
{
    QVector<QPoint> dark;
    QRect drawn;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) {
                dark.append(QPoint(x, y));
                drawn |= QRect(x, y, 1, 1);
            }
    ASSERT_GT(dark.size(), 100) << "the page shows the projection";
    QRectF reference;
    for (const QLineF& line : all)
        reference |= QRectF(line.p1(), line.p2()).normalized();
    const double scale = (drawn.width() + drawn.height()) / (reference.width() + reference.height());
    const QPointF offset = QRectF(drawn).center() - reference.center() * scale;
    auto onPage = [&](const QVector<QLineF>& lines) {
        QVector<QLineF> mapped;
        for (const QLineF& line : lines)
            mapped.append(QLineF(line.p1() * scale + offset, line.p2() * scale + offset));
        return mapped;
    };
    QVector<QLineF> pixels;
    for (const QPoint& p : dark)
        pixels.append(QLineF(p, p));
    EXPECT_GE(coveredShare(onPage(outlines), pixels, 6.0, 1.0), 0.95) << "a silhouette or edge is missing on paper";
    const SegmentIndex lines(onPage(all), 16.0);
    int near = 0;
    for (const QPoint& p : dark)
        near += lines.near(p, 8.0) ? 1 : 0;
    EXPECT_GE(double(near) / dark.size(), 0.95) << "the paper shows lines the solid hides";
}

} // namespace

TEST_F(MainFrameCylinderDrawingGl, aCylinderSizedAndMovedInTheWindowIsDrawnWithItsSilhouettes)
{
    auto project = std::make_shared<SwitchboardProject>(true);
    project->setProjectName(QStringLiteral("Cylinder"));
    Designer* designer = openReal(project)->getDesigner(0);
    ASSERT_NE(designer, nullptr);

    // Draw › Cylinder: the cylinder is added and follows the cursor, the resize panel is open.
    (*w)->drawCylinder();
    ASSERT_TRUE(drained(w->get()));
    QList<CompositionPtr> added = project->getCompositions(true);
    ASSERT_EQ(added.size(), 1);
    auto cylinder = std::dynamic_pointer_cast<CompositionBox>(added.first());
    ASSERT_NE(cylinder, nullptr);
    auto* resizing = currentPage<CompositionResizing>();
    ASSERT_NE(resizing, nullptr);
    resizing->getXEditor()->setValue(300.0);
    resizing->getYEditor()->setValue(40.0);
    QTest::mouseMove(designer, QPoint(300, 300));
    QTest::mouseMove(designer, QPoint(420, 360));
    currentFrame()->slotOK();
    ASSERT_TRUE(drained(w->get()));
    QTest::mouseClick(designer, Qt::LeftButton, Qt::NoModifier, QPoint(420, 360));
    ASSERT_TRUE(drained(w->get()));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(designer, Qt::Key_Right);
    ASSERT_TRUE(drained(w->get()));
    float x = 0, y = 0, z = 0;
    cylinder->getBoxSize(x, y, z);
    EXPECT_FLOAT_EQ(x, 300.0f);
    EXPECT_FLOAT_EQ(y, 40.0f);
    ASSERT_EQ(cylinder->getModels().size(), 1);
    const TopoDS_Shape solid = cylinder->getModels().first()->getCurrentTopoShape().Moved(
        TopLoc_Location(cylinder->getPlacement().getTransformation()));
    ASSERT_TRUE(hasNormals(solid)) << "the 3D view has displayed the cylinder";

    // An isometric projection on a new sheet.
    dialogs.templateRow = 0;
    (*w)->slotProjectAddNewSheet();
    ASSERT_TRUE(drained(w->get()));
    (*w)->slotSheetProjections();
    auto* panel = currentPage<SheetProjection>();
    ASSERT_NE(panel, nullptr);
    CButtonsGroup* views = panel->getProjectionButtons()->getButtonGroup(QVariant(0));
    ASSERT_NE(views, nullptr);
    QToolButton* isometric = views->getButtonFromData(QVariant(int(ModelviewProjection::PT_ISOMETRIC)));
    ASSERT_NE(isometric, nullptr);
    isometric->click();
    ASSERT_TRUE(zoktest::waitUntil([&] { return !panel->isBusy(); }, LONG_WAIT)) << "the projection never ended";
    ASSERT_TRUE(drained(w->get()));
    currentFrame()->slotOK();
    ASSERT_TRUE(drained(w->get()));

    ASSERT_EQ(project->getSheets()->size(), 1);
    std::shared_ptr<ModelviewProjection> projection;
    for (const auto& component : *project->getSheets()->first()->getComponents())
        if (auto found = std::dynamic_pointer_cast<ModelviewProjection>(component))
            projection = found;
    ASSERT_NE(projection, nullptr);
    const QVector<QLineF> ours = projection->getLines();
    const double k = Sheet::calibrationMultiplier;
    gp_Trsf turn;
    turn.SetRotation(projection->getProjectionQuaternion());
    const QVector<QLineF> outlines = kernelLines(solid, turn, k, KernelSharp | KernelOutline);
    const QVector<QLineF> all = kernelLines(solid, turn, k, KernelAll);
    ASSERT_FALSE(outlines.isEmpty());
    EXPECT_GE(coveredShare(outlines, ours, 0.2 * k, 0.05 * k), 0.98) << "a silhouette or edge is missing";
    EXPECT_GE(coveredShare(ours, all, 0.2 * k, 0.05 * k), 0.98) << "a line the solid hides is drawn";

    // The sheet exported to PDF through the export dialog.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    settings.set(ExportDialog::directoryKey(Designer::DESIGNER_SHEET), folder.path());
    zoktest::WidgetAnswerer answerer([](QWidget* widget) {
        if (auto* dialog = qobject_cast<ExportDialog*>(widget)) {
            dialog->findChild<QLineEdit*>(QStringLiteral("lineEditFileName"))->setText(QStringLiteral("cylinder"));
            dialog->accept();
        }
    });
    (*w)->slotExport();
    ASSERT_TRUE(drained(w->get()));
    const QString pdf = folder.filePath(QStringLiteral("cylinder.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QImage page = renderedPage(pdf, folder.path());
    if (page.isNull())
        GTEST_SKIP() << "poppler's pdftoppm is not installed (Debian package poppler-utils)";
    expectPageShowsTheLines(page, outlines, all);
}
