// STEP import of a device with a few thousand faces: the import task (OCCFile, with its progress
// indicator, solid extraction and location removal) against the modelling kernel's STEPControl_Reader
// alone, on the same file in the same run. Prints the progress positions the task went through.
//   cmake --build build-bench --target occfile_bench && build-bench/bin/occfile_bench [rounds]
#include "io/files/occ/occfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A housing plate with a grid of mounting holes and a row of terminal blocks.
TopoDS_Shape device()
{
    BRep_Builder builder;
    TopoDS_Compound holes;
    builder.MakeCompound(holes);
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 25; ++j)
            builder.Add(holes,
                        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(5 + i * 10, 5 + j * 10, -1), gp::DZ()), 2, 12).Shape());
    const TopoDS_Shape plate = BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(410, 260, 10).Shape(), holes).Shape();
    TopoDS_Compound device;
    builder.MakeCompound(device);
    builder.Add(device, plate);
    for (int k = 0; k < 300; ++k)
        builder.Add(device, BRepPrimAPI_MakeBox(gp_Pnt(k % 60 * 6.5, 300 + k / 60 * 20, 0), 6, 15, 20).Shape());
    return device;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Message::DefaultMessenger()->RemovePrinters(STANDARD_TYPE(Message_PrinterOStream));
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.step"));
    const TopoDS_Shape shape = device();
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    STEPControl_Writer writer;
    writer.Transfer(shape, STEPControl_AsIs);
    writer.Write(path.toUtf8().constData());
    std::printf("device: %d faces, %lld bytes of STEP\n", faces.Extent(), static_cast<long long>(QFile(path).size()));

    std::vector<double> kernel;
    std::vector<double> task;
    const auto readWithKernel = [&path] {
        QElapsedTimer clock;
        clock.start();
        STEPControl_Reader reader;
        reader.ReadFile(path.toUtf8().constData());
        reader.TransferRoots();
        const TopoDS_Shape result = reader.OneShape();
        return clock.nsecsElapsed() / 1e6;
    };
    for (int round = 0; round < rounds; ++round) {
        // Alternate the order, so that neither side always runs on a warm or a cold heap.
        if (round % 2 == 0)
            kernel.push_back(readWithKernel());

        OCCFile file(path);
        QSet<int> positions;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] { positions.insert(file.getPos()); });
        sampler.start(10);
        bool done = false;
        QObject::connect(&file, &Task::taskFinished, [&done] { done = true; });
        QElapsedTimer clock;
        clock.start();
        file.import();
        while (!done)
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
        task.push_back(clock.nsecsElapsed() / 1e6);
        sampler.stop();
        positions.insert(file.getPos());

        if (round % 2 == 1)
            kernel.push_back(readWithKernel());
        QList<int> seen = positions.values();
        std::sort(seen.begin(), seen.end());
        std::printf("round %d: kernel %.1f ms, import task %.1f ms, %d results, positions seen %d..%d (%d distinct)\n",
                    round + 1, kernel.back(), task.back(), static_cast<int>(file.getResults().size()), seen.first(),
                    seen.last(), static_cast<int>(seen.size()));
    }
    std::printf("median: kernel %.1f ms, import task %.1f ms\n", median(kernel), median(task));
    return 0;
}
