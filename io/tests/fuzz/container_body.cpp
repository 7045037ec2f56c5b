// Writes the body of one of the program's container files to standard output, as the container
// reader hands it to the object readers (decompressed, without the header). scripts/fuzz_seeds.py
// uses it to give the object readers' fuzz targets seeds in their own input form: the body of the
// sample project for the project reader, for example.
//   container_body <type number> <file>     (the numbers of ZOKFile::Type: 0 project, 2 composition, ...)
// Exits 1 with a line on standard error when the file is not a sound container of that type.
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: container_body <type number> <file>\n");
        return 2;
    }
    bool number = false;
    const int type = QString::fromLocal8Bit(argv[1]).toInt(&number);
    if (!number || type < ZOKFile::ProjectFile || type > ZOKFile::LibrarySymbolsFile ||
        type == ZOKFile::UnsupportedFile) {
        std::fprintf(stderr, "container_body: %s is not a container type number\n", argv[1]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        const auto reader = std::make_shared<ZOKFile>(ZOKFile::Type(type));
        if (reader->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) < 0 || reader->getData().isEmpty()) {
            std::fprintf(stderr, "container_body: %s: %s\n", argv[2], qPrintable(reader->getErrorString()));
            return 1;
        }
        const QByteArray body = reader->getData();
        return std::fwrite(body.constData(), 1, size_t(body.size()), stdout) == size_t(body.size()) ? 0 : 1;
    } catch (const BaseException& error) {
        std::fprintf(stderr, "container_body: %s: %s\n", argv[2], qPrintable(error.getMessage()));
        return 1;
    }
}
