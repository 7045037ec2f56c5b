#pragma once

// The bench of the sheet tool panel tests on real components: a switchboard project with kernel boxes as
// compositions, two electric schemes with content and one parts-list export; a real 3D designer and a
// real sheet designer shown in windows; the real CommandManager with the project's history; the panel
// hosted in a real tool-dock frame that is removed as the dock removes it; the project's stored bytes
// (cmdtest::snapshot) to compare states. Skips where no X display or no OpenGL view can be made.

#include "support/commandtestsupport.h"
#include "support/designercontainer.h"
#include "support/fixtures.h"
#include "support/projectionrun.h"

#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/figuretestutil.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/x/designer/designersheet.h"
#include "core/x/tests/sheetviewsupport.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/tbchildwidget.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/toolbox/tests/panetestsupport.h"
#include "testsupport/testenv.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sheetpaneltest {

using cmdtest::sameSnapshot;
using cmdtest::Snapshot;

/// A composition of one kernel box with its corner at (x, y, 0).
inline CompositionPtr kernelBox(const QString& name, double size, double x, double y = 0.0)
{
    auto composition = cmdtest::boxComposition(name, size);
    composition->getModels().first()->setTopoShape(BRepPrimAPI_MakeBox(gp_Pnt(x, y, 0.0), size, size, size).Shape());
    return composition;
}

/// Two elements joined by a wire, at height y: a scheme that is not empty.
inline void fillScheme(ElectricScheme& scheme, quint64 firstNumber, float y)
{
    const auto a = schemetest::placeElement(scheme, firstNumber, 0.0f, y);
    const auto b = schemetest::placeElement(scheme, firstNumber + 1, 10.0f, y);
    schemetest::connect(scheme, a->getConnectedNodes().at(1), b->getConnectedNodes().at(0));
}

/// The pixels of `area` in `shot` that `ink` accepts.
inline int countPixels(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& ink)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (ink(shot.pixel(x, y)))
                ++count;
    return count;
}

/// What the sheet view shows on the screen, in viewport pixels. The view draws into an OpenGL surface,
/// so the pixels are taken from the screen. The X display is shared with other tests, whose windows may
/// cover this one for a moment: the window is raised and grabbed again until `shows` accepts a grab or
/// the time is up; the last grab is returned either way. Empty when the window has no screen.
inline QImage grabViewUntil(XQTSheetCore* core, const std::function<bool(const QImage&)>& shows)
{
    QWidget* viewport = core->viewport();
    QWidget* window = viewport->window();
    const QPoint origin = viewport->mapTo(window, QPoint(0, 0));
    QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    QImage shot;
    zoktest::waitUntil(
        [&] {
            window->raise();
            viewport->repaint();
            QApplication::processEvents();
            shot = screen->grabWindow(window->winId(), origin.x(), origin.y(), viewport->width(), viewport->height())
                       .toImage();
            return shows(shot);
        },
        10000);
    return shot;
}

/// A tool-dock frame (OK and Cancel) around a panel. Like the dock, it removes the frame with the panel
/// when the frame asks to close and the panel lets it; a panel refusing to close stays.
struct PanelHost
{
    explicit PanelHost(TBChildWidget* panel, int buttons = TBWidget::ButtonOk | TBWidget::ButtonCancel)
        : frame(new TBWidget(TBWidget::SheetEditType, buttons, panel, nullptr)), panel(panel)
    {
        QObject::connect(frame.data(), &TBWidget::signalClose, frame.data(), [this](TBWidget* closing) {
            if (TBChildWidget* p = closing->getSourceWidget(); p && !p->canClose())
                return;
            ++closes;
            closing->deleteLater();
        });
        frame->resize(320, 600);
    }
    ~PanelHost() { delete frame.data(); }

    void ok() { frame->slotOK(false); }
    void cancel() { frame->slotCancel(false); }
    /// The frame was removed (and the panel with it) after the deletions ran.
    bool removed()
    {
        panetest::flushDeletions();
        return frame.isNull();
    }

    QPointer<TBWidget> frame;
    QPointer<TBChildWidget> panel;
    int closes = 0;
};

class SheetPanelBench : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (const QString skip = cmdtest::prepareProjectionRun(settings); !skip.isEmpty())
            GTEST_SKIP() << skip.toStdString();

        switchboard()->setModelview3dVisible(true);
        boxes << kernelBox(QStringLiteral("box a"), 10.0, 0.0) << kernelBox(QStringLiteral("box b"), 20.0, 40.0)
              << kernelBox(QStringLiteral("box c"), 15.0, 90.0);
        for (const auto& box : boxes)
            project()->addComposition(box, false);

        designers = std::make_unique<cmdtest::ProjectDesigners>(bench.project);
        if (!designers->ready())
            GTEST_SKIP() << designers->reason.toStdString();
        fillScheme(*designers->schemes[0], 1, 0.0f);
        fillScheme(*designers->schemes[1], 11, 20.0f);
        partsList = std::make_shared<BaseExport>(QStringLiteral("Parts list"));
        project()->addExport(partsList);

        sheet = designers->sheet;
        sheetDesigner = designers->sheetDesigner.get();
        designer3D = designers->designer3D.get();
        sheetDesigner->resize(900, 700);
        sheetDesigner->show();
        if (!QTest::qWaitForWindowExposed(sheetDesigner, 30000))
            GTEST_SKIP() << "The sheet window was never exposed";
        for (Designer* d : designers->container.designers)
            bench.manager.addActiveDesigner(d);

        project()->setEnableChangedFlag(true);
        project()->resetChangedFlag();
    }

    void TearDown() override
    {
        projectiontest::setAcceleration(1);
        if (!designers)
            return;
        cmdtest::waitDrained(bench.manager);
        // Panels still open go before the designers they work on.
        panetest::flushDeletions();
        for (Designer* d : designers->container.designers)
            bench.manager.removeActiveDesigner(d);
        designers.reset();
    }

    ProjectPtr project() const { return bench.project; }
    SwitchboardProject* switchboard() { return bench.project->asSwitchBoardProject(); }
    CommandsHistory* history() { return bench.projectHistory(); }
    int steps() { return history() ? history()->getCommandsCount() : 0; }
    /// The project's stored bytes and display state.
    Snapshot shoot() { return cmdtest::snapshot(*bench.project); }
    bool drained() { return cmdtest::waitDrained(bench.manager); }

    XQTSheetCore* view() const { return sheetDesigner->getSheetCore(); }
    /// Moves the mouse to a scene point of the sheet view (a move event is sent too: QTest's move alone
    /// sends none without a pressed button).
    void moveTo(const QPointF& scene)
    {
        const QPoint p = view()->mapFromScene(scene);
        QTest::mouseMove(view()->viewport(), p);
        QMouseEvent move(QEvent::MouseMove, QPointF(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view()->viewport(), &move);
    }
    void click(const QPointF& scene)
    {
        moveTo(scene);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, view()->mapFromScene(scene));
        ASSERT_TRUE(drained());
    }

    /// OK, then undo gives the bytes of before and redo those of after OK; one step named title.
    void expectOneStep(PanelHost& host, const Snapshot& before, int stepsBefore, const QString& title)
    {
        host.ok();
        ASSERT_TRUE(drained());
        ASSERT_TRUE(host.removed());
        const Snapshot after = shoot();
        EXPECT_NE(before, after);
        ASSERT_EQ(steps(), stepsBefore + 1);
        EXPECT_EQ(history()->undoName(), title);
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "after undo";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
    }
    /// Cancel leaves the project as it was and adds no step.
    void expectCancelled(PanelHost& host, const Snapshot& before, int stepsBefore)
    {
        host.cancel();
        ASSERT_TRUE(drained());
        ASSERT_TRUE(host.removed());
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "after Cancel";
        EXPECT_EQ(steps(), stepsBefore);
    }

    /// Adds a page below the others; returns its index.
    int addPage()
    {
        sheet->addNewPage(false);
        return sheet->getPagesCount() - 1;
    }
    /// The point at (x, y) of the page, in the sheet's scene coordinates.
    QPointF onPage(int page, double x, double y) const
    {
        return sheet->getPagesPositions().value(page) + QPointF(x, y);
    }

    viewtest::SettingsScope settings;
    cmdtest::Bench bench{viewtest::makeProject(), Designer::DESIGNER_SHEET};
    std::unique_ptr<cmdtest::ProjectDesigners> designers;
    QList<CompositionPtr> boxes;
    std::shared_ptr<BaseExport> partsList;
    std::shared_ptr<Sheet> sheet;
    DesignerSheet* sheetDesigner = nullptr;
    Designer3D* designer3D = nullptr;
};

} // namespace sheetpaneltest
