// STEP import of a device with a few thousand faces through the main window (the import task on the
// background queue, then the compositions built from its solids and added as one command) against the
// modelling kernel's STEPControl_Reader alone on the same file. The window is the tests' preview window
// with a stand-in 3D designer, so the figure holds no drawing.

#include "benchwidgetmain.h"

#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/tests/mainframeprojectsupport.h"
#include "io/files/occ/occfile.h"

#include "command/commandmanager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <memory>

namespace {

/// A plate with a grid of 600 holes and 300 terminal blocks: about 3,000 faces, 301 solids.
struct DeviceFile
{
    DeviceFile()
    {
        BRep_Builder builder;
        TopoDS_Compound holes;
        builder.MakeCompound(holes);
        for (int i = 0; i < 30; ++i)
            for (int j = 0; j < 20; ++j)
                builder.Add(
                    holes,
                    BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5 + i * 10, 5 + j * 10, -1), gp::DZ()), 2, 12).Shape());
        TopoDS_Compound device;
        builder.MakeCompound(device);
        builder.Add(device, BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(310, 210, 10).Shape(), holes).Shape());
        for (int k = 0; k < 300; ++k)
            builder.Add(device, BRepPrimAPI_MakeBox(gp_Pnt(k % 60 * 6.5, 300 + k / 60 * 20, 0), 6, 15, 20).Shape());
        TopTools_IndexedMapOfShape faceMap;
        TopExp::MapShapes(device, TopAbs_FACE, faceMap);
        faces = faceMap.Extent();
        path = folder.filePath(QStringLiteral("device.step"));
        STEPControl_Writer writer;
        writer.Transfer(device, STEPControl_AsIs);
        writer.Write(path.toUtf8().constData());
    }
    QTemporaryDir folder;
    QString path;
    int faces = 0;
};

DeviceFile& deviceFile()
{
    static DeviceFile file;
    return file;
}

void BM_StepReaderAlone(benchmark::State& state)
{
    const QByteArray path = deviceFile().path.toUtf8();
    int shapes = 0;
    for (auto _ : state) {
        STEPControl_Reader reader;
        reader.ReadFile(path.constData());
        reader.TransferRoots();
        shapes = reader.NbShapes();
        benchmark::DoNotOptimize(shapes);
    }
    state.SetLabel(QStringLiteral("%1 faces").arg(deviceFile().faces).toStdString());
}
BENCHMARK(BM_StepReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

/// arg: the import option (0 one composition of models, 1 one with child compositions, 2 many).
void BM_StepImportThroughTheWindow(benchmark::State& state)
{
    const auto option = static_cast<OCCFile::StepImportOption>(state.range(0));
    projecttest::ProjectWindow w;
    int compositions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_shared<SwitchboardProject>(false);
        Designer* designer = w.show3D(project);
        state.ResumeTiming();

        auto* task = new OCCFile(deviceFile().path, w.get(), option);
        task->setDataPtr(999, designer);
        task->setDataSharedPtr(999, std::make_shared<QPointer<Designer>>(designer));
        QObject::connect(task, &OCCFile::finishedImport, w.get(), &MainFrame::finishedImport);
        w->getTaskManager()->addTaskToQueue(task, 0);
        QElapsedTimer bound;
        bound.start();
        CommandManager* manager = w->getCommandManager();
        while ((w->getTaskManager()->getCountTask() != 0 || manager->runningCount() != 0 ||
                manager->waitingCount() != 0) &&
               bound.elapsed() < 600000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        compositions = project->getCompositions(false).size();
        w.close(project);
        delete task;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.SetLabel(
        QStringLiteral("%1 faces, %2 top-level compositions").arg(deviceFile().faces).arg(compositions).toStdString());
}
BENCHMARK(BM_StepImportThroughTheWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    // The window's web views start a browser process, which refuses to run as root inside its sandbox.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return runOffscreenBenchmarks(argc, argv);
}
