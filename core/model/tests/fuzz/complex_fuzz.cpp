// libFuzzer target of the complex records: the complex model, the complex element, the complex scheme
// and the complex project (its common block, its own block with the scheme and the kept projects,
// which may be complex projects again). The first input byte picks the reader (low two bits) and the
// outer version (next bit: the current one or the oldest accepted); the rest is the record. A record
// read whole is written again and its drawing painted.
// Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp complex_fuzz -max_total_time=120 -rss_limit_mb=1024
//   corpus/
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "testsupport/fuzzsetup.h"

#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QPainter>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, true);
}

namespace {

void writeAgain(Serializable& object)
{
    QByteArray again;
    QBuffer out(&again);
    out.open(QIODevice::WriteOnly);
    QDataStream written(&out);
    object.serialize(written);
}

void paint(ComplexModel& model)
{
    QImage image(32, 32, QImage::Format_RGB32);
    QPainter painter(&image);
    model.paint(&painter, Qt::black);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    const int kind = data[0] & 3;
    const int version = (data[0] & 4) ? 101 : 107;
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    try {
        switch (kind) {
        case 0: {
            ComplexModel model;
            model.deserialize(in, version);
            paint(model);
            writeAgain(model);
            break;
        }
        case 1: {
            auto element = std::make_shared<ComplexElement>();
            element->deserialize(in, version);
            (void)element->boundingRect();
            if (element->getComplexModel())
                paint(*element->getComplexModel());
            writeAgain(*element);
            break;
        }
        case 2: {
            auto scheme = std::make_shared<ComplexScheme>();
            scheme->deserialize(in, version);
            ComplexScheme copy(*scheme);
            writeAgain(copy);
            break;
        }
        default: {
            auto project = std::make_shared<ComplexProject>();
            project->deserialize(in, version == 107 ? 105 : 102);
            writeAgain(*project);
            break;
        }
        }
    } catch (const BaseException&) {
    }
    return 0;
}
