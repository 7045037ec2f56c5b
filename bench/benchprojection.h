#pragma once

// What the projection benchmarks share: meshed box compositions, a switchboard project with a
// sheet designer and a command manager keeping the project's history, and the common main (settings in
// a throw-away folder, kernel messages silenced, the sheet calibration of a 96 dpi screen and the
// OpenGL visible-face search where a context can be made, else the software path).

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designersheet.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QOpenGLContext>
#include <QTemporaryDir>

#include <memory>

namespace benchprojection {

/// A composition of one meshed 4 x 4 x 4 box with its corner at (x, y, 0).
inline CompositionPtr meshedBox(const QString& name, double x, double y)
{
    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    auto model = std::make_shared<Model>();
    TopoDS_Shape shape = BRepPrimAPI_MakeBox(gp_Pnt(x, y, 0.0), 4.0, 4.0, 4.0).Shape();
    BRepMesh_IncrementalMesh mesh(shape, 0.5, false, 0.5, false);
    model->setTopoShape(shape);
    composition->addModel(model);
    return composition;
}

/// A switchboard project with 3D in model views; once its compositions are in, openSheet() gives it a
/// sheet of four pages, the sheet's designer and the manager with the project's history.
struct SheetBench
{
    SheetBench() { project->setModelview3dVisible(true); }
    ~SheetBench()
    {
        if (designer)
            manager.removeActiveDesigner(designer.get());
    }

    /// The sheet (listed among the project's sheets with listed) and its designer, active in the manager.
    void openSheet(bool listed)
    {
        sheet = std::make_shared<Sheet>(project.get(), 4);
        if (listed)
            project->addSheet(sheet);
        designer = std::make_unique<DesignerSheet>(project, sheet, nullptr, nullptr);
        manager.setHistoryManager(&history);
        history.createProjectHistory(project);
        manager.addActiveDesigner(designer.get());
    }

    /// Places count model-view projections of the compositions shown on the sheet (the types cycle
    /// through the six sides), each drawn now (drawn) or with the cheap placeholder drawing only.
    QList<std::shared_ptr<ModelviewProjection>> placeProjections(int count, QList<CompositionPtr>& shown, bool drawn)
    {
        QList<std::shared_ptr<ModelviewProjection>> placed;
        for (int i = 0; i < count; ++i) {
            auto projection =
                std::make_shared<ModelviewProjection>(project.get(), ModelviewProjection::ProjectionType(i % 6),
                                                      gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
            projection->init();
            projection->set(project.get(), shown);
            if (drawn)
                projection->createGraphicItem();
            else
                projection->createEmptyGraphicItem();
            sheet->addComponent(projection);
            placed.append(projection);
        }
        return placed;
    }

    /// Returns once the manager has nothing queued or running.
    void waitIdle()
    {
        while (!manager.queueEmpty() || manager.runningCount() > 0)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(true);
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
    CommandManager manager;
    HistoryManager history{&manager};
};

/// Runs the registered benchmarks; argc must live as long as the application (main's own).
inline int runBenchmarks(int& argc, char** argv)
{
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(sandbox.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sandbox.path()));
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();
    Sheet::calibrationMultiplier = 3.7792895f;
    System::setProgramRunning(true);
    // The bitmap kind of the OpenGL visible-face search where a context can be made, else software.
    QOpenGLContext probe;
    const int acceleration = probe.create() ? 2 : 0;
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                      QVariant::fromValue(TypeInt(acceleration, 0, 2, 1)));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchprojection
