// Container speed against plain zlib, by hand:
//   zokfile_bench [megabytes]      (default 100)
// Writes a body of serialized blocks, then, each in a child process so that peak memory is its own:
// a container write, a container read, gzip -9 and gunzip of the same bytes (gzip -6, zlib's default
// level that the container uses, is shown as well). Prints wall time and peak resident memory.
#include "io/files/serializable.h"
#include "io/files/zokfile.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A component record as the libraries and projects store them: a versioned block with names,
// coordinates and a few numbers.
class Component : public Serializable
{
public:
    explicit Component(quint32 seed) : state(seed) {}

    void serialize(QDataStream& stream) override
    {
        write_begin(stream, 103, 101);
        stream << QStringLiteral("S30%1-B%2").arg(next() % 10).arg(next() % 64);
        stream << QStringLiteral("Wyłącznik nadprądowy %1P").arg(1 + next() % 4);
        stream << qint32(next() % 5000) << qint32(next() % 3);
        for (int i = 0; i < 6; ++i)
            stream << double(next() % 100000) / 8.0;
        stream << bool(next() % 2) << QStringLiteral("default");
        write_end(stream);
    }

private:
    quint32 next() { return state = state * 1664525u + 1013904223u; }
    quint32 state;
};

void makeBody(const QString& path, qint64 bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_6);
    quint32 seed = 1;
    while (file.size() < bytes) {
        Component component(seed++);
        component.serialize(stream);
    }
    file.resize(bytes);
}

struct Measure
{
    double seconds = 0;
    long peakKiB = 0;
    int status = -1;
};

// Runs a program with optional stdin/stdout files and reports its wall time and peak memory.
Measure run(const std::vector<std::string>& argv, const QString& input = QString(), const QString& output = QString())
{
    QElapsedTimer timer;
    timer.start();
    const pid_t pid = fork();
    if (pid == 0) {
        if (!input.isEmpty())
            dup2(open(QFile::encodeName(input).constData(), O_RDONLY), 0);
        if (!output.isEmpty())
            dup2(open(QFile::encodeName(output).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    Measure m;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    m.seconds = timer.nsecsElapsed() / 1e9;
    m.peakKiB = usage.ru_maxrss;
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return m;
}

int writeContainer(const QString& body, const QString& target)
{
    auto device = new QFile(body); // handed over: the file task deletes it with the copy it names
    device->open(QIODevice::ReadOnly);
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    if (file->write(target, static_cast<QIODevice*>(device), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0)
        return 1;
    return (file->getStatus() & BaseFile::STATUS_ERROR) ? 1 : 0;
}

int readContainer(const QString& source)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    if (file->read(source, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0)
        return 1;
    return (file->getStatus() & BaseFile::STATUS_ERROR) ? 1 : 0;
}

void report(const char* what, const Measure& m)
{
    std::printf("%-28s %8.2f s %10ld KiB peak%s\n", what, m.seconds, m.peakKiB, m.status == 0 ? "" : "  FAILED");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == "--write")
        return writeContainer(args[2], args[3]);
    if (args.size() == 3 && args[1] == "--read")
        return readContainer(args[2]);

    const qint64 megabytes = args.size() > 1 ? args[1].toLongLong() : 100;
    QTemporaryDir dir;
    const QString body = dir.filePath("body.bin");
    const QString copy = dir.filePath("copy.bin");
    const QString container = dir.filePath("bench.ytm");
    std::printf("body: %lld MB of serialized blocks\n", megabytes);
    makeBody(body, megabytes * 1000 * 1000);
    const std::string self = QCoreApplication::applicationFilePath().toStdString();

    QFile::copy(body, copy);
    const Measure write = run({self, "--write", copy.toStdString(), container.toStdString()});
    const Measure read = run({self, "--read", container.toStdString()});
    const Measure gzip9 = run({"gzip", "-9", "-c"}, body, dir.filePath("body9.gz"));
    const Measure gzip6 = run({"gzip", "-6", "-c"}, body, dir.filePath("body6.gz"));
    const Measure gunzip = run({"gunzip", "-c"}, dir.filePath("body6.gz"), dir.filePath("out.bin"));

    report("container write (level -1)", write);
    report("gzip -9", gzip9);
    report("gzip -6", gzip6);
    report("container read", read);
    report("gunzip", gunzip);
    std::printf("sizes: container %lld, gzip -9 %lld, gzip -6 %lld bytes\n", QFileInfo(container).size(),
                QFileInfo(dir.filePath("body9.gz")).size(), QFileInfo(dir.filePath("body6.gz")).size());
    std::printf("write / gzip -9: %.2f   write / gzip -6: %.2f   read / gunzip: %.2f\n", write.seconds / gzip9.seconds,
                write.seconds / gzip6.seconds, read.seconds / gunzip.seconds);
    return write.status || read.status;
}
