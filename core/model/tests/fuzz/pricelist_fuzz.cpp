// libFuzzer target of the quoted CSV reader that the price list uses, and of the price look-up on
// whatever it read. The first input byte picks the separator; the rest is the file. Build with clang
// and -DZOK2_FUZZ=ON, run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp pricelist_fuzz -max_total_time=300 -rss_limit_mb=1024
//   dir/
#include "core/model/projects/pricemanager.h"
#include "io/files/csvparser.h"
#include "testsupport/fuzzsetup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryFile>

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
    static const char* separators[] = {";", ",", "||", "\t"};
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));

    CSVParser parser(QString::fromLatin1(separators[data[0] % 4]));
    parser.setQuotedFields(true);
    parser.parse(bytes);
    for (const CSVRecord& record : parser.getRecords()) {
        if (record.getValues().size() != parser.getHeader().size())
            std::abort();
    }
    for (const QString& name : parser.getHeader())
        (void)parser.getColumn(name);

    // The price list's own path: a file, its index and look-ups of its first codes.
    if (data[0] & 4) {
        QTemporaryFile file;
        if (file.open()) {
            file.write(bytes);
            file.close();
            const PriceManager prices = PriceManager::fromFile(file.fileName());
            const QStringList codes = parser.getColumn(QStringLiteral("Kod"));
            for (int i = 0; i < codes.size() && i < 8; ++i) {
                double price = 0;
                QString currency;
                (void)prices.getPrice(codes.at(i), price, currency);
            }
        }
    }
    return 0;
}
