// libFuzzer target of the stored valuations and parts-list table definitions, and of the offers page
// parser. The first input byte picks the reader and the outer version; the rest is the record (or
// the page, as UTF-8). Build with clang and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp valuation_fuzz -max_total_time=300 -rss_limit_mb=1024
//   dir/
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/valuation.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/fuzzsetup.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsetup::sweepDumps();
    if (size < 1)
        return 0;
    static const int versions[] = {9, 25, 100, 101};
    const int version = versions[(data[0] >> 2) % 4];
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char*>(data + 1), int(size - 1));
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    try {
        switch (data[0] & 3) {
        case 0: {
            Valuation valuation;
            valuation.deserialize(in, version);
            // What was read must write again.
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QDataStream stream(&out);
            valuation.serialize(stream);
            break;
        }
        case 1: {
            BaseExport definition;
            definition.deserialize(in, version);
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            QDataStream stream(&out);
            definition.serialize(stream);
            (void)definition.clone();
            break;
        }
        case 2: {
            BaseExport::ColumnData column;
            in >> column;
            break;
        }
        default: {
            const QList<Valuation::PriceRow> rows = Valuation::parseOffers(QString::fromUtf8(buffer.data()));
            for (const Valuation::PriceRow& row : rows) {
                double price = 0;
                (void)Valuation::readPrice(row.value(QStringLiteral("cena")), price);
            }
            break;
        }
        }
    } catch (const BaseException&) {
    }
    return 0;
}
