// libFuzzer target for the DXF reader (built with -DZOK2_FUZZ=ON and clang). Each input is written
// to a file in the scratch folder of the shared set-up (removed with it) and read into a recorder,
// whose copies of every record exercise the copy paths too.
#include "../dxf_testsupport.h"

#include "io/dxf/dxfreader.h"
#include "testsupport/fuzzsetup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

/// One input file per fuzzing process.
QString inputPath()
{
    static const QString path = fuzzsetup::scratchFile(QStringLiteral("input.dxf"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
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
