// The CSV price list read in the quoted mode: lists written by Python's csv module and in a
// spreadsheet's form (committed files, made by data/make_price_lists.py), and the single instance.

#include "core/model/projects/pricemanager.h"

#include "compositiontestsupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <set>
#include <thread>
#include <vector>

namespace {

// The directory macro must expand to a string literal, as it is joined to the slash and to the
// QStringLiteral prefix at compile time.
QString dataFile(const char* name)
{
    return QStringLiteral(ZOK_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// One code with the result expected from getPrice. The price and currency are what the output
// arguments hold afterwards, also when the code is not found.
struct Lookup
{
    const char* code;
    bool found;
    float price;
    const char* currency;
};

void expectLookups(const PriceManager& prices, const std::vector<Lookup>& cases, const char* list)
{
    for (const Lookup& c : cases) {
        // Marker values that no list contains: if they are still there after the call, getPrice
        // left its outputs alone.
        double price = -7.0;
        QString currency = QStringLiteral("untouched");
        EXPECT_EQ(prices.getPrice(QString::fromUtf8(c.code), price, currency), c.found) << list << " " << c.code;
        EXPECT_FLOAT_EQ(price, c.price) << list << " " << c.code;
        EXPECT_EQ(currency, QString::fromUtf8(c.currency)) << list << " " << c.code;
    }
}

} // namespace

TEST(PriceList, listsWrittenByPythonsCsvModule)
{
    // A false result comes in two forms. EMPTY overwrites the outputs with 0 and an empty
    // currency, while K and the code with literal quotes leave the markers in place.
    const std::vector<Lookup> cases = {
        {"K;1", true, 12.5f, "PLN"},        {"Q\"2", true, 3.75f, "EUR"},     {"M-3", true, 1234.5f, "PLN"},
        {" S301-B16 ", true, 18.9f, "PLN"}, // the first of two rows, the code trimmed
        {"EMPTY", false, 0.0f, ""},         {"K", false, -7.0f, "untouched"}, {"\"K;1\"", false, -7.0f, "untouched"},
    };
    // Both lists must give the same answers to the same lookups.
    for (const char* list : {"pricelist_minimal.csv", "pricelist_all.csv"})
        expectLookups(PriceManager::fromFile(dataFile(list)), cases, list);
}

TEST(PriceList, spreadsheetStyleList)
{
    // The header word Kod is looked up too, to show that the header row does not become an entry.
    expectLookups(PriceManager::fromFile(dataFile("pricelist_libreoffice.csv")),
                  {{"X-7", true, 7.25f, "EUR"},
                   {"Y-8", false, 0.0f, "PLN"}, // "abc": not a number, the currency is still set
                   {"Z-9", true, 0.5f, ""},
                   {"Kod", false, -7.0f, "untouched"}},
                  "spreadsheet");
}

TEST(PriceList, listWithoutCurrencyOrCutShort)
{
    QTemporaryDir dir;
    const QString noCurrency = dir.filePath(QStringLiteral("a.csv"));
    const QString cut = dir.filePath(QStringLiteral("b.csv"));
    QFile a(noCurrency);
    ASSERT_TRUE(a.open(QIODevice::WriteOnly));
    // The header has no currency column, so the lookup succeeds and clears the currency. The price
    // uses a decimal comma and reads as 3.25.
    a.write("\"Kod\";\"Cena\"\r\n\"A\";\"3,25\"\r\n");
    // Closing flushes the buffered bytes, so that the later read by path finds the complete
    // content.
    a.close();
    QFile b(cut);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    // The quote before B is never closed, so the rest of the text belongs to an unfinished field
    // and B gets no entry.
    b.write("Kod;Cena;Waluta\r\nA;1;PLN\r\n\"B;2;PLN\r\n");
    b.close();

    expectLookups(PriceManager::fromFile(noCurrency), {{"A", true, 3.25f, ""}}, "no currency");
    // The record before the open quote stays usable.
    expectLookups(PriceManager::fromFile(cut), {{"A", true, 1.0f, "PLN"}, {"B", false, -7.0f, "untouched"}}, "cut");
}

// Eight threads race to the first getInstance() call; a set of the returned pointers with one
// element proves that they got the same object.
TEST(PriceList, concurrentFirstCallsMakeOneInstance)
{
    constexpr int THREADS = 8;
    // Sized before the threads start, so each writes its own slot without a lock and no
    // reallocation moves the slots.
    std::vector<PriceManager*> seen(THREADS, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < THREADS; ++i)
        threads.emplace_back([&seen, i] { seen[i] = PriceManager::getInstance().get(); });
    // Joining orders the writes before the reads below; without it the set could be built from
    // slots still being written.
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(std::set<PriceManager*>(seen.begin(), seen.end()).size(), 1u);
    EXPECT_EQ(seen[0], PriceManager::getInstance().get());
}
