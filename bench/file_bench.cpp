// Block framing in memory and a 200 MB body through file tasks, against cp in the same run.
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON
//   cmake --build build-bench --target file_bench && build-bench/bin/file_bench
#include "io/files/basefile.h"
#include "io/files/otherfile.h"
#include "io/files/serializable.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

// With the default stream settings the fields take 22 bytes: 4 for a, 8 for b and 10 for c, a
// 4-byte length and three UTF-16 units. What the printout shows per block beyond that is framing.
class Small : public Serializable
{
public:
    qint32 a = 1;
    double b = 2.5;
    QString c = QStringLiteral("abc");
    void serialize(QDataStream& s) override
    {
        write_begin(s, 102, 101);
        s << a << b << c;
        write_end(s);
    }
    void deserialize(QDataStream& s, int v) override
    {
        // The stream carries no field names, so the fields must be read in the order in which
        // serialize() wrote them.
        read_begin(s, v, 102);
        s >> a >> b >> c;
        read_end(s);
    }
};

class RawFile : public OtherFile
{
protected:
    // Delivers the file in pieces of at most 4 MiB, so 200 MiB takes 50 steps; -1 reports the end
    // of the file.
    int readStep(QByteArray* out) override
    {
        if (file.atEnd())
            return -1;
        *out = file.read(4 << 20);
        return out->size();
    }
};

// On Linux ru_maxrss is in KiB and is a high-water mark: it does not fall when memory is freed, so
// each printed peak includes all earlier ones.
static long peakKiB()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Any argument sets n to 0, which leaves both block loops empty and keeps their buffer out of
    // the peak memory.
    const int n = argc > 1 ? 0 : 1000000;
    QByteArray bytes;
    // Reserves 40 MB for a million blocks, so that regrowing the array weighs less on the write
    // time.
    bytes.reserve(n * 40);
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        QDataStream s(&buf);
        Small o;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i) {
            o.a = i;
            o.serialize(s);
        }
        const double ms = t.nsecsElapsed() / 1e6;
        std::printf("write %d blocks: %.1f ms, %.2f M blocks/s, %lld bytes (%.1f per block)\n", n, ms, n / ms / 1000.0,
                    (long long)bytes.size(), double(bytes.size()) / n);
    }
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::ReadOnly);
        QDataStream s(&buf);
        Small o;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < n; ++i)
            o.deserialize(s, 102);
        const double ms = t.nsecsElapsed() / 1e6;
        // After a million blocks the last a must be 999999, a quick check that reading stayed in
        // step with writing.
        std::printf("read  %d blocks: %.1f ms, %.2f M blocks/s (last a=%d)\n", n, ms, n / ms / 1000.0, o.a);
    }
    bytes = QByteArray();

    // The folder is deleted with its contents when dir goes out of scope.
    QTemporaryDir dir(QStringLiteral("/var/tmp/dvbench-XXXXXX"));
    const QString source = dir.filePath("source.bin");
    {
        QFile f(source);
        f.open(QIODevice::WriteOnly);
        QByteArray chunk(1 << 20, 'x');
        for (int i = 0; i < 200; ++i) {
            // Gives each of the 200 chunks a different first byte, so no two are identical.
            chunk[0] = char(i);
            f.write(chunk);
        }
    }
    std::printf("peak RSS before file tasks: %ld KiB\n", peakKiB());
    QElapsedTimer t;
    t.start();
    QProcess::execute("cp", {source, dir.filePath("cp.bin")});
    // cp may return while its data is still in the page cache; sync brings the figure closer to
    // the file task, which includes an fsync.
    QProcess::execute("sync", {});
    std::printf("cp 200 MB (+sync): %.0f ms\n", t.nsecsElapsed() / 1e6);

    auto* device = new QFile(dir.filePath("copy-source.bin"));
    QFile::copy(source, device->fileName());
    device->open(QIODevice::ReadOnly);
    auto writer = std::make_shared<OtherFile>();
    // Restarted here so that preparing the source copy is not timed.
    t.restart();
    // Time and status are read right after this call, which relies on the synchronous option to
    // have the work finished by then.
    writer->write(dir.filePath("target.bin"), device, nullptr, BaseFile::OPTION_SYNCHRONOUS);
    std::printf("file task write 200 MB (with fsync): %.0f ms, status %d, peak RSS %ld KiB\n", t.nsecsElapsed() / 1e6,
                writer->getStatus(), peakKiB());
    auto reader = std::make_shared<RawFile>();
    t.restart();
    reader->read(dir.filePath("target.bin"), nullptr, BaseFile::OPTION_SYNCHRONOUS);
    std::printf("file task read 200 MB: %.0f ms, status %d, size %d, peak RSS %ld KiB\n", t.nsecsElapsed() / 1e6,
                reader->getStatus(), reader->getDataSize(), peakKiB());
    return 0;
}
