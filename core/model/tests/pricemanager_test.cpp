/*
 * Looks up prices in small CSV lists that are generated for each test. The fixture writes the rows
 * through a Python-backed helper into its temporary directory and loads the file with
 * PriceManager::fromFile. Where Python is absent it sets a flag, which a test has to check after
 * building its lists and before trusting a lookup.
 */
#include "core/model/projects/pricemanager.h"

#include "compositiontestsupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

class PriceManagerTest : public ::testing::Test
{
protected:
    /// A price list with the rows below the header "Kod;Cena;Waluta" (or the header given).
    PriceManager list(const QList<QStringList>& rows, const QStringList& header = {"Kod", "Cena", "Waluta"})
    {
        // The counter gives prices1.csv, prices2.csv and so on, so a test can build several lists
        // without overwriting an earlier one.
        const QString path = dir.filePath(QStringLiteral("prices%1.csv").arg(++files));
        const QString error = compositiontest::writePriceList(path, QList<QStringList>{header} + rows);
        // Only a flag is set here, because GTEST_SKIP leaves just the function it stands in; the
        // test body has to do the skipping.
        if (error == QStringLiteral("no python3"))
            skip = true;
        // Other helper errors fail the test, but a PriceManager is still returned, so the caller
        // runs on.
        EXPECT_TRUE(error.isEmpty() || skip) << error.toStdString();
        return PriceManager::fromFile(path);
    }

    // Removed with the fixture, which is created anew for each test.
    QTemporaryDir dir;
    int files = 0;
    bool skip = false;
};

} // namespace

TEST_F(PriceManagerTest, lookups)
{
    // Both 12,50 and 12.50 read as 12.5. The first DUP row wins, giving 1 USD, and BAD has a price
    // that is not a number, so it yields false, 0 and PLN.
    const PriceManager prices = list({{"X-1", "12,50", "PLN"},
                                      {"X-2", "12.50", "EUR"},
                                      {"DUP", "1", "USD"},
                                      {"DUP", "2", "GBP"},
                                      {"BAD", "abc", "PLN"}});
    if (skip)
        GTEST_SKIP() << "python3 is not installed";
    struct Case
    {
        const char* code;
        bool found;
        float price;
        const char* currency;
    };
    // Spaces around a code are ignored, but its case is not: x-1 finds nothing and leaves the
    // markers untouched.
    const Case cases[] = {
        {"X-1", true, 12.5f, "PLN"},         {" X-1 ", true, 12.5f, "PLN"}, {"X-2", true, 12.5f, "EUR"},
        {"DUP", true, 1.0f, "USD"},          {"BAD", false, 0.0f, "PLN"},   {"x-1", false, -7.0f, "untouched"},
        {"NONE", false, -7.0f, "untouched"},
    };
    for (const Case& c : cases) {
        double price = -7.0;
        QString currency = QStringLiteral("untouched");
        EXPECT_EQ(prices.getPrice(QString::fromLatin1(c.code), price, currency), c.found) << c.code;
        EXPECT_FLOAT_EQ(price, c.price) << c.code;
        EXPECT_EQ(currency, QString::fromLatin1(c.currency)) << c.code;
    }
}

TEST_F(PriceManagerTest, missingColumnsAndFiles)
{
    const PriceManager noCurrency = list({{"A", "3,25"}}, {"Kod", "Cena"});
    const PriceManager noCode = list({{"A", "3"}}, {"Symbol", "Cena"});
    if (skip)
        GTEST_SKIP() << "python3 is not installed";
    double price = 0.0;
    // Starts non-empty, so that the check below proves the lookup cleared it.
    QString currency = QStringLiteral("x");
    EXPECT_TRUE(noCurrency.getPrice(QStringLiteral("A"), price, currency));
    EXPECT_FLOAT_EQ(price, 3.25f);
    EXPECT_TRUE(currency.isEmpty());
    // Without a Kod column nothing can be matched, although the row for A is there.
    EXPECT_FALSE(noCode.getPrice(QStringLiteral("A"), price, currency));
    // A file that does not exist gives a manager that finds nothing rather than an exception.
    EXPECT_FALSE(PriceManager::fromFile(dir.filePath(QStringLiteral("missing.csv"))).getPrice("A", price, currency));
}

TEST_F(PriceManagerTest, copiesShareTheList)
{
    PriceManager prices = list({{"A", "1", "PLN"}});
    if (skip)
        GTEST_SKIP() << "python3 is not installed";
    const PriceManager copy(prices);
    // The source is not used after the move; the copy made before it must still answer.
    const PriceManager moved(std::move(prices));
    double price = 0.0;
    QString currency;
    EXPECT_TRUE(copy.getPrice(QStringLiteral("A"), price, currency));
    EXPECT_TRUE(moved.getPrice(QStringLiteral("A"), price, currency));
}
