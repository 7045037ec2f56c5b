// libFuzzer target for the DXF reader (built with -DZOK2_FUZZ=ON and clang). Each input is written
// to a file in the temporary folder and read into a recorder, whose copies of every record exercise
// the copy paths too.
#include "../dxf_testsupport.h"

#include "io/dxf/dxfreader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

/// One input file per fuzzing process.
QString inputPath()
{
    static const QString path =
        QDir::temp().filePath(QStringLiteral("dxf-fuzz-%1.dxf").arg(QCoreApplication::applicationPid()));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        QFile file(inputPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (bool extrusion : {false, true}) {
        dxftest::Recorder recorder;
        DxfReader reader(inputPath());
        reader.setApplyExtrusion(extrusion);
        const bool ok = reader.readDxf(&recorder);
        if (!ok && (reader.error() == DxfReader::NoError || reader.errorString().isEmpty()))
            std::abort(); // a failure must say why
    }
    return 0;
}
