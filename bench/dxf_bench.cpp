// Speed of the DXF reader and writer, run by hand:
//   dxf_bench FILE.dxf  reads FILE with our reader and with dxflib, each in a child process, then
//                       writes 500,000 entities; prints times, callbacks and peak memory.
// The input is made by dxf_bench_input.py (ezdxf). Each measurement runs in its own child process so
// that its peak resident memory (VmHWM) is its own.
#include "io/dxf/dxfinterface.h"
#include "io/dxf/dxfreader.h"
#include "io/dxf/dxfwriter.h"
#include "io/dxf/entities/dxfarc.h"
#include "io/dxf/entities/dxfcircle.h"
#include "io/dxf/entities/dxflwpolyline.h"
#include "io/dxf/entities/dxftext.h"
#include "io/dxf/tables/dxfheader.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes the number after the six characters of "VmHWM:"; stol skips the leading blanks and stops
// at the unit, so "VmHWM:  5120 kB" gives 5120. Returns -1 where /proc or the line does not exist.
long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// Uses the steady clock, so a change of the system time during a run cannot distort the result.
double seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Serves both directions. When reading, it only counts callbacks, so the time measured is the
// reader's own; when writing, it is the source of the drawing and writeEntities makes up the
// content on the fly.
struct Counter : DxfInterface
{
    long count = 0;
    void addHeader(const DxfHeader*) override { ++count; }
    void addLType(const DxfLType&) override { ++count; }
    void addLayer(const DxfLayer&) override { ++count; }
    void addDimStyle(const DxfDimstyle&) override { ++count; }
    void addBlock(const DxfBlock&) override { ++count; }
    void endBlock() override { ++count; }
    void addPoint(const DxfPoint&) override { ++count; }
    void addLine(const DxfLine&) override { ++count; }
    void addRay(const DxfRay&) override { ++count; }
    void addXline(const DxfXline&) override { ++count; }
    void addArc(const DxfArc&) override { ++count; }
    void addCircle(const DxfCircle&) override { ++count; }
    void addEllipse(const DxfEllipse&) override { ++count; }
    void addLWPolyline(const DxfLWPolyline&) override { ++count; }
    void addPolyline(const DxfPolyline&) override { ++count; }
    void addSpline(const DxfSpline*) override { ++count; }
    // Knots are left out of the count, as are comments, while the header, table entries and block
    // ends are in it. The total is therefore not a number of entities.
    void addKnot(const DxfEntity&) override {}
    void addInsert(const DxfInsert&) override { ++count; }
    void addTrace(const DxfTrace&) override { ++count; }
    void add3dFace(const Dxf3Dface&) override { ++count; }
    void addSolid(const DxfSolid&) override { ++count; }
    void addMText(const DxfMText&) override { ++count; }
    void addText(const DxfText&) override { ++count; }
    void addDimAlign(const DxfDimAligned*) override { ++count; }
    void addDimLinear(const DxfDimLinear*) override { ++count; }
    void addDimRadial(const DxfDimRadial*) override { ++count; }
    void addDimDiametric(const DxfDimDiametric*) override { ++count; }
    void addDimAngular(const DxfDimAngular*) override { ++count; }
    void addDimAngular3P(const DxfDimAngular3p*) override { ++count; }
    void addDimOrdinate(const DxfDimOrdinate*) override { ++count; }
    void addLeader(const DxfLeader*) override { ++count; }
    void addHatch(const DxfHatch*) override { ++count; }
    void addImage(const DxfImage*) override { ++count; }
    void linkImage(const DxfImageDef*) override { ++count; }
    void addComment(const char*) override {}
    void writeHeader(DxfHeader&) override {}
    void writeBlocks() override {}
    void writeBlockRecords() override {}
    // Writes 125,000 each of lines, circles, arcs and texts. The total of 500,000 is repeated in
    // main's report and rate, so change them together.
    void writeEntities(DxfWriter* writer) override
    {
        for (int i = 0; i < 500000; ++i) {
            // The integer division is intended: it lays the entities on a grid of 1,000 columns
            // and 500 rows. For i = 1234 the place is (234, 1) and the kind is 1234 % 4 = 2, an
            // arc.
            const double x = i % 1000, y = i / 1000;
            switch (i % 4) {
            case 0: {
                DxfLine line;
                line.point = DxfCoord(x, y, 0);
                line.secondPoint = DxfCoord(x + 1.25, y + 2.5, 0);
                writer->writeLine(&line);
                break;
            }
            case 1: {
                DxfCircle circle;
                circle.point = DxfCoord(x, y, 0);
                circle.radius = 1.5;
                writer->writeCircle(&circle);
                break;
            }
            case 2: {
                DxfArc arc;
                arc.point = DxfCoord(x, y, 0);
                arc.radius = 2;
                arc.endAngle = 90;
                writer->writeArc(&arc);
                break;
            }
            default: {
                DxfText text;
                text.point = DxfCoord(x, y, 0);
                text.height = 2.5;
                // The number makes each text different, from X3 to X499999.
                text.text = QStringLiteral("Zacisk X%1").arg(i);
                writer->writeText(&text);
                break;
            }
            }
        }
    }
    // The table hooks stay empty, so this object adds no line types, layers or styles of its own
    // to the output.
    void writeLTypes() override {}
    void writeLayers() override {}
    void writeTextstyles() override {}
    void writeVports() override {}
    void writeDimstyles() override {}
};

// Counts only these eight callbacks; the adapter's empty defaults take the rest. Its total can
// therefore differ from Counter's for the same file, so compare times rather than counts.
struct DxflibCounter : DL_CreationAdapter
{
    long count = 0;
    void addLayer(const DL_LayerData&) override { ++count; }
    void addBlock(const DL_BlockData&) override { ++count; }
    void endBlock() override { ++count; }
    void addLine(const DL_LineData&) override { ++count; }
    void addArc(const DL_ArcData&) override { ++count; }
    void addCircle(const DL_CircleData&) override { ++count; }
    void addPolyline(const DL_PolylineData&) override { ++count; }
    void addText(const DL_TextData&) override { ++count; }
};

// Runs body in a forked child, which prints the result line itself. The body works on the child's
// copy of memory, so nothing it changes reaches the parent and one run's allocations do not burden
// the next.
template <typename Body> void inChild(const char* name, Body body)
{
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        const auto start = std::chrono::steady_clock::now();
        const std::string result = body();
        // The time covers the whole body, including construction and destruction of its local
        // objects.
        std::printf("%-8s %8.3f s  %s  peak %ld KiB\n", name, seconds(start), result.c_str(), peakKiB());
        // _exit does not flush stdio, so the line would be lost without this. _exit itself keeps
        // the child from running the exit handlers and destructors that belong to the parent.
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    // Waiting here keeps the runs from overlapping and competing for the processor. A child that
    // dies early prints no line, and the program goes on with the next run.
    waitpid(pid, &status, 0);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Checked after QCoreApplication has been made, since that may remove Qt's own options from
    // argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: dxf_bench FILE.dxf\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    // File sizes are in units of 1,000,000 bytes, memory in units of 1,024. The idle peak is a
    // rough baseline for the children's figures.
    std::printf("input %s, %.1f MB; idle peak %ld KiB\n", argv[1], QFileInfo(path).size() / 1e6, peakKiB());
    // The readers take turns over two rounds. By the second the file is probably in the system's
    // cache, so disk speed weighs less on the comparison.
    for (int round = 0; round < 2; ++round) {
        inChild("ours", [&] {
            Counter counter;
            DxfReader reader(path);
            const bool ok = reader.readDxf(&counter);
            return std::string(ok ? "ok" : "FAILED") + ", " + std::to_string(counter.count) + " callbacks";
        });
        inChild("dxflib", [&] {
            DxflibCounter counter;
            DL_Dxf dxf;
            const bool ok = dxf.in(path.toStdString(), &counter);
            return std::string(ok ? "ok" : "FAILED") + ", " + std::to_string(counter.count) + " callbacks";
        });
    }
    inChild("write", [&] {
        const QString out = QDir::temp().filePath("dxfbench-out.dxf");
        DxfWriter writer(out, QStringLiteral("ANSI_1250"));
        // A second clock, started after the writer is constructed and stopped before the file is
        // removed. The rates below cover write() alone, while the time inChild prints covers the
        // whole body.
        const auto start = std::chrono::steady_clock::now();
        const bool ok = writer.write(std::make_shared<Counter>());
        const double elapsed = seconds(start);
        // The size must be read before the file is removed on the next line.
        const double bytes = double(QFileInfo(out).size());
        QFile::remove(out);
        char text[160];
        // With 40 MB written in 0.5 s this reports 80.0 MB/s and 1000000 entities/s. snprintf cuts
        // the text to the buffer if it is too long.
        std::snprintf(text, sizeof text, "%s, 500000 entities, %.1f MB, %.1f MB/s, %.0f entities/s",
                      ok ? "ok" : "FAILED", bytes / 1e6, bytes / 1e6 / elapsed, 500000 / elapsed);
        return std::string(text);
    });
    return 0;
}
