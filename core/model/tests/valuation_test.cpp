// Price valuations: grouping, items built from offers, price arithmetic and the stored record.

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/valuation.h"
#include "system/exceptions/baseexception.h"

#include "objectstreams.h"
#include "valuationtestsupport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using valuationtest::part;
using valuationtest::TestValuation;

namespace {

// The index makes the variants differ from each other: 0 gives a selected one with net 10.25 and
// text "10,25 zł", 1 gives an unselected one with net 11.25. Two swapped or merged variants
// therefore show up in a comparison.
ValuationVariant filledVariant(int i)
{
    ValuationVariant v;
    v.selected = i % 2 == 0;
    v.reservedText = QStringLiteral("r%1").arg(i);
    v.symbol = QStringLiteral("S-%1").arg(i);
    v.name = QStringLiteral("Wyłącznik %1").arg(i);
    v.netPrice = 10.25f + i;
    v.netPriceText = QStringLiteral("%1,25 zł").arg(10 + i);
    v.grossPrice = 12.61f + i;
    v.grossPriceText = QStringLiteral("%1zł").arg(12.61 + i);
    v.priceValid = true;
    v.vatRate = 0.23f;
    v.vatText = QStringLiteral("23%");
    v.supplier = QStringLiteral("Hurtownia");
    v.reservedFlag = false;
    return v;
}

/// A valuation whose every stored field differs from the defaults.
void fill(TestValuation& valuation)
{
    valuation.setName(QStringLiteral("Wycena A"));
    ValuationItem item;
    item.number = 3;
    item.name = QStringLiteral("Grupa");
    item.count = 2;
    CompositionPath p;
    p.zokid = ZOKID(CUID(), 41);
    p.internalIds = {2, 5};
    // The filled path stands beside a default one, so the list is stored with two entries of
    // different content.
    item.paths = {p, CompositionPath()};
    item.variants = {filledVariant(0), filledVariant(1)};
    // A default item follows the filled one, so a reader that carries values over from the
    // previous item gives a wrong second item.
    valuation.setStored({item, ValuationItem()}, {p}, true);
}

} // namespace

TEST(Valuation, noCompositionsGiveNoRequestAndOneFinish)
{
    TestValuation valuation;
    QSignalSpy finished(&valuation, &Valuation::downloadingFinished);
    valuation.updateItems({});
    // The count is read straight after the call, without running an event loop, so an empty list
    // has to finish inside updateItems itself.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(valuation.getItems().isEmpty());
    EXPECT_TRUE(valuation.getPaths().isEmpty());
    EXPECT_EQ(valuation.getItemNo(0), nullptr);
}

TEST(Valuation, groupingByLibraryIdentityAndParameters)
{
    const CUID shared;
    // Same design as the first identifier but from another library; the row that uses it expects
    // both parts in one group even with grouping by parameters on.
    CUID otherLibrary = valuationtest::sameDesignOtherLibrary(shared);
    struct Case
    {
        const char* name;
        bool grouped;
        QList<std::shared_ptr<Composition>> compositions;
        QList<int> sizes; // sorted
    };
    // In the last row the parameter values run 1, 2, 1, 2, 1, so the parts must be gathered across
    // gaps: three with value 1 and two with value 2, sorted as {2, 3}. With the flag off,
    // parameters do not split a design, so 16 and 25 stay together.
    const Case cases[] = {
        {"different parameters, ungrouped",
         false,
         {part(shared, "A", {{"I", "16"}}), part(shared, "A", {{"I", "25"}})},
         {2}},
        {"different parameters, grouped",
         true,
         {part(shared, "A", {{"I", "16"}}), part(shared, "A", {{"I", "25"}})},
         {1, 1}},
        {"equal parameters, grouped", true, {part(shared, "A", {{"I", "16"}}), part(shared, "A", {{"I", "16"}})}, {2}},
        {"equal parameters, ungrouped",
         false,
         {part(shared, "A", {{"I", "16"}}), part(shared, "A", {{"I", "16"}})},
         {2}},
        {"library key is not compared", true, {part(shared, "A", {}), part(otherLibrary, "A", {})}, {2}},
        {"two designs", false, {part(shared, "A", {}), part(CUID(), "B", {}), part(shared, "A", {})}, {1, 2}},
        {"split keeps the walk going",
         true,
         {part(shared, "A", {{"I", "1"}}), part(shared, "A", {{"I", "2"}}), part(shared, "A", {{"I", "1"}}),
          part(shared, "A", {{"I", "2"}}), part(shared, "A", {{"I", "1"}})},
         {2, 3}},
    };
    for (const Case& c : cases) {
        TestValuation valuation;
        valuation.setGroupedQuietly(c.grouped);
        QList<int> sizes;
        for (const auto& group : valuation.groups(c.compositions))
            sizes.append(group.size());
        // Only the sizes are compared, so the order in which the groups are produced is left free.
        std::sort(sizes.begin(), sizes.end());
        EXPECT_EQ(sizes, c.sizes) << c.name;
    }
}

TEST(Valuation, itemsBuiltFromOffers)
{
    TestValuation valuation(TestValuation::Offline);
    const auto composition = part(CUID(), "Wyłącznik B16", {{"serialNumber", "S301-B16"}});
    // Each addItem call below answers the next of these groups in turn, which is why the third
    // call yields the item with number 2. The calls must not outnumber the groups started here.
    valuation.startGroups({{composition}, {composition}, {composition}});

    // Three offers: a placeholder first, then the offers, none chosen.
    valuation.addItem(
        {{{"symbol", "S1"}, {"nazwa", "N1"}, {"dostawca", "D1"}, {"cena", "10.00&nbsp;zł"}, {"vat", "23%"}},
         {{"cena", "12,50 zł"}, {"vat", "8%"}},
         {{"cena", "brak"}, {"vat", "x"}}});
    // One offer: chosen.
    valuation.addItem({{{"cena", "1.234,50"}, {"vat", "23 %"}}});
    // No offer: the catalogue number and "None".
    valuation.addItem({});

    const QList<ValuationItem> items = valuation.getItems();
    ASSERT_EQ(items.size(), 3);
    const QList<ValuationVariant>& three = items[0].variants;
    // Three offers plus the placeholder at index 0, so offer n of the answer is found at index n.
    ASSERT_EQ(three.size(), 4);
    EXPECT_TRUE(three[0].selected);
    EXPECT_FALSE(three[0].priceValid);
    EXPECT_EQ(three[0].netPriceText, "###");
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(three[i].selected) << i;
    EXPECT_EQ(three[1].symbol, "S1");
    EXPECT_EQ(three[1].name, "N1");
    EXPECT_EQ(three[1].supplier, "D1");
    EXPECT_FLOAT_EQ(three[1].netPrice, 10.0f);
    EXPECT_FLOAT_EQ(three[1].vatRate, 0.23f);
    // 10.00 net at 23% gives 12.30; the second offer below gives 12.50 at 8%, which is 13.50.
    EXPECT_FLOAT_EQ(three[1].grossPrice, 12.3f);
    EXPECT_EQ(three[1].grossPriceText, QStringLiteral("12.30zł"));
    EXPECT_FLOAT_EQ(three[2].netPrice, 12.5f);
    EXPECT_FLOAT_EQ(three[2].grossPrice, 13.5f);
    // The net text keeps the wording and comma of the offer, while the gross text is composed anew
    // with a point and no space.
    EXPECT_EQ(three[2].netPriceText, QStringLiteral("12,50 zł"));
    // "brak" holds no number, so the offer stays in the list but is marked invalid and shows the
    // placeholder text. Its unreadable tax text gives a rate of 0.
    EXPECT_FALSE(three[3].priceValid);
    EXPECT_EQ(three[3].netPriceText, "###");
    EXPECT_EQ(three[3].grossPriceText, "###");
    EXPECT_FLOAT_EQ(three[3].vatRate, 0.0f);

    ASSERT_EQ(items[1].variants.size(), 1);
    EXPECT_TRUE(items[1].variants[0].selected);
    // With both marks present the last one is the decimal mark: the point in "1.234,50" separates
    // thousands.
    EXPECT_FLOAT_EQ(items[1].variants[0].netPrice, 1234.5f);

    ASSERT_EQ(items[2].variants.size(), 1);
    const ValuationVariant& none = items[2].variants[0];
    EXPECT_TRUE(none.selected);
    EXPECT_FALSE(none.priceValid);
    EXPECT_EQ(none.symbol, "S301-B16");
    EXPECT_EQ(none.name, "None");
    EXPECT_FLOAT_EQ(none.vatRate, 1.0f);
    EXPECT_EQ(items[2].number, 2);
    EXPECT_EQ(items[2].name, QStringLiteral("Wyłącznik B16"));
    EXPECT_EQ(items[2].count, 1);
    ASSERT_NE(valuation.getItemNo(1), nullptr);
    EXPECT_EQ(valuation.getItemNo(1)->number, 1);
    // A number that no item has gives null, so callers must check the pointer before using it.
    EXPECT_EQ(valuation.getItemNo(7), nullptr);

    // Without a catalogue number the symbol is "None" as well.
    TestValuation bare(TestValuation::Offline);
    bare.startGroups({{part(CUID(), "X", {})}});
    bare.addItem({});
    EXPECT_EQ(bare.getItems().at(0).variants.at(0).symbol, "None");
}

TEST(Valuation, priceArithmeticAndTexts)
{
    struct Gross
    {
        double net;
        double vat;
        double gross;
    };
    // The gross price is rounded to whole hundredths: 19.99 at 8% is 21.5892 and becomes 21.59,
    // and 0.005 goes up to 0.01. The large amounts need double precision throughout, because a
    // float near 131072 moves in steps of about 0.016 and cannot hold 131072.01.
    for (const Gross& c : {Gross{19.99, 0.08, 21.59}, Gross{10.0, 0.23, 12.3}, Gross{0.0, 0.23, 0.0},
                           Gross{100.0, 0.0, 100.0}, Gross{0.005, 0.0, 0.01}, Gross{131072.01, 0.0, 131072.01},
                           Gross{999999.99, 0.23, 1229999.99}, Gross{87654321.07, 0.23, 107814814.92}})
        EXPECT_DOUBLE_EQ(Valuation::calculateGrossPrice(c.net, c.vat), c.gross) << c.net << " " << c.vat;
    // Two decimals are always written, with a point, and no currency is added.
    EXPECT_EQ(Valuation::priceFormat(12.5f), "12.50");
    EXPECT_EQ(Valuation::priceFormat(12.3f), "12.30");

    struct Text
    {
        const char* text;
        bool ok;
        float value;
    };
    // A single point or comma is the decimal mark; when both occur, the later one is. The same
    // mark twice with no other, as in "1.2.3", is refused rather than guessed at, and so is text
    // without digits.
    const Text texts[] = {
        {"12.50 zł", true, 12.5f},
        {"12,50 zł", true, 12.5f},
        {"1.234,50", true, 1234.5f},
        {"1,234.50", true, 1234.5f},
        {"1 234,50 PLN", true, 1234.5f},
        {"7", true, 7.0f},
        {"abc", false, 0.0f},
        {"", false, 0.0f},
        {"1.2.3", false, 0.0f},
    };
    for (const Text& t : texts) {
        // Starting from -1 shows that a failed read sets the value to 0 instead of leaving it as
        // it was.
        double value = -1;
        EXPECT_EQ(Valuation::readPrice(QString::fromUtf8(t.text), value), t.ok) << t.text;
        EXPECT_FLOAT_EQ(value, t.value) << t.text;
    }
}

TEST(Valuation, decimalCommaPriceIsNotMultiplied)
{
    TestValuation valuation(TestValuation::Offline);
    valuation.startGroups({{part(CUID(), "A", {})}});
    // Dropping the comma as a thousands mark would turn this price into 1250.
    valuation.addItem({{{"cena", "12,50 zł"}, {"vat", "0%"}}});
    EXPECT_FLOAT_EQ(valuation.getItems().at(0).variants.at(0).netPrice, 12.5f);
}

TEST(Valuation, vatRatesReadWithEitherDecimalMark)
{
    const struct
    {
        const char* vat;
        float rate;
        // With a net price of 100 the gross shows the rate directly: 23,5% is 0.235 and gives
        // 123.5. A text without a number counts as 0%, which leaves 100.
        float gross; // of a net price of 100
    } cases[] = {
        {"23%", 0.23f, 123.0f},  {"23,5%", 0.235f, 123.5f}, {"23.5%", 0.235f, 123.5f}, {"23,5 %", 0.235f, 123.5f},
        {" 8 %", 0.08f, 108.0f}, {"zw", 0.0f, 100.0f},      {"", 0.0f, 100.0f},
    };
    TestValuation valuation(TestValuation::Offline);
    QList<Valuation::CompositionList> groups;
    // One group for each case, so that item i answers case i in the checks below.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        groups.append({part(CUID(), "A", {})});
    valuation.startGroups(groups);
    for (const auto& c : cases)
        valuation.addItem({{{"cena", "100.00"}, {"vat", QString::fromUtf8(c.vat)}}});
    const QList<ValuationItem> items = valuation.getItems();
    // The loop indexes the cases by item, so a surplus item has to stop the test here before it
    // reads past the array.
    ASSERT_EQ(items.size(), int(sizeof cases / sizeof cases[0]));
    for (int i = 0; i < items.size(); ++i) {
        EXPECT_FLOAT_EQ(items[i].variants.at(0).vatRate, cases[i].rate) << cases[i].vat;
        EXPECT_FLOAT_EQ(items[i].variants.at(0).grossPrice, cases[i].gross) << cases[i].vat;
    }
}

TEST(Valuation, roundTripKeepsEveryField)
{
    TestValuation stored;
    fill(stored);
    Valuation read;
    objectstest::readBytes(read, objectstest::storedBytes(stored), 101);
    EXPECT_EQ(read.getName(), stored.getName());
    EXPECT_EQ(read.getPaths(), stored.getPaths());
    EXPECT_EQ(read.getItems(), stored.getItems());
    EXPECT_EQ(read.getGrouped(), stored.getGrouped());
    // Comparing the bytes as well covers what the getters and the equality operators might not
    // look at.
    EXPECT_EQ(objectstest::storedBytes(read), objectstest::storedBytes(stored));

    // Floats travel as 8-byte doubles; each variant is 1 + 3 strings + 8 + string + 8 + string + 1 +
    // 8 + 2 strings + 1 bytes with no head of its own.
    ValuationItem one;
    one.variants = {ValuationVariant()};
    TestValuation single;
    single.setStored({one}, {}, false);
    const QByteArray bytes = objectstest::storedBytes(single);
    // A string takes a 4-byte length plus 2 bytes for each UTF-16 unit, so 4 + 6 is a price text
    // of three characters and a bare 4 is an empty string. The sum is 67 bytes.
    const int variantBytes = 1 + 3 * 4 + 8 + (4 + 6) + 8 + (4 + 6) + 1 + 8 + 2 * 4 + 1;
    // Number, empty name, count and the lengths of the two lists take 4 bytes each, which makes 20
    // + 67 = 87.
    const int itemBytes = 4 + 4 + 4 + 4 + 4 + variantBytes;
    // After the head come three empty or counted parts of 4 bytes, the item and one byte for the
    // flag: 12 + 87 + 1 = 100 bytes. A change of the stored layout fails here even if writing and
    // reading still agree with each other.
    EXPECT_EQ(bytes.size(), Serializable::HEAD_SIZE + 4 + 4 + 4 + itemBytes + 1);
}

TEST(Valuation, setGroupedOnAStoredValuationKeepsItsItems)
{
    TestValuation stored;
    fill(stored);
    // The flag is stored as false so that switching it on after reading is a real change.
    stored.setGrouped(false);
    TestValuation read(TestValuation::Offline);
    objectstest::readBytes(read, objectstest::storedBytes(stored), 101);
    ASSERT_EQ(read.getItems().size(), 2);

    // The spy is attached after the read, so it counts only what setGrouped causes.
    QSignalSpy finished(&read, &Valuation::downloadingFinished);
    read.setGrouped(true);
    EXPECT_TRUE(read.getGrouped());
    EXPECT_EQ(read.groupCount(), 0); // no pass started
    EXPECT_EQ(read.getItems().size(), 2);
    EXPECT_EQ(read.getPaths(), stored.getPaths());
    EXPECT_EQ(finished.count(), 0);

    // The next pass groups by the stored flag.
    const CUID shared;
    // The two parts differ in one parameter only: they would form a single group with the flag
    // off, so two groups prove that the new value is in use.
    read.updateItems({part(shared, "A", {{"I", "1"}}), part(shared, "A", {{"I", "2"}})});
    EXPECT_EQ(read.groupCount(), 2);
}

TEST(Valuation, damagedRecordsAreReadErrors)
{
    TestValuation stored;
    fill(stored);
    const QByteArray good = objectstest::storedBytes(stored);
    // Every proper prefix is tried, from no bytes at all up to one byte short; the full length is
    // left out because it is a valid record.
    for (int length = 0; length < good.size(); ++length) {
        Valuation target;
        // The name is set beforehand to show that a failed read changes nothing: a reader that
        // assigned fields as it went would already have replaced it when a later field broke off.
        target.setName(QStringLiteral("untouched"));
        EXPECT_THROW(objectstest::readBytes(target, good.left(length), 101), BaseException) << "prefix " << length;
        EXPECT_EQ(target.getName(), "untouched");
        EXPECT_TRUE(target.getItems().isEmpty());
    }
    objectstest::feedDamaged(good, [](const QByteArray& bytes) {
        // A fresh target for each damaged record keeps one failed read from influencing the next.
        Valuation target;
        objectstest::readBytes(target, bytes, 101);
    });
}
