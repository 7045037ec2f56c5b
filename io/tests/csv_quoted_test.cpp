// The opt-in quoted mode of the CSV reader: quoted separators, doubled quotes, line breaks inside
// quotes, CRLF, byte-order marks, faults that end the parse, and damaged input.

#include "io/files/csvparser.h"
#include "io/files/csvrecord.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <memory>
#include <random>

namespace {

// Quoted mode is off in a new parser, so it is switched on here before anything is parsed. Callers
// take a new parser for each input, because the records of successive parses add up and would
// spoil the expected counts.
std::unique_ptr<CSVParser> quotedParser(const QString& separator = QStringLiteral(";"))
{
    auto parser = std::make_unique<CSVParser>(separator);
    parser->setQuotedFields(true);
    return parser;
}

// Turns the records into plain lists, so that one comparison checks the number of rows, their
// order and their values.
QList<QStringList> valuesOf(const CSVParser& parser)
{
    QList<QStringList> rows;
    for (const CSVRecord& record : parser.getRecords())
        rows.append(record.getValues());
    return rows;
}

} // namespace

TEST(CSVQuoted, fieldsInQuotes)
{
    struct Case
    {
        const char* name;
        QByteArray data;
        QStringList header;
        QList<QStringList> rows;
    };
    // In the second case `""""` is an outer pair around a doubled quote, which gives a single `"`.
    // Blanks are dropped within the quotes too, so `" x "` becomes x. In x"y the quote does not
    // start the field and stays a character. Line breaks inside quotes keep their form, CRLF or
    // LF.
    const Case cases[] = {
        {"separator inside quotes", "a;b\n\"x;y\";z\n", {"a", "b"}, {{"x;y", "z"}}},
        {"doubled quotes", "a;b\n\"Q\"\"2\";\"\"\"\"\n", {"a", "b"}, {{"Q\"2", "\""}}},
        {"line breaks inside quotes",
         "a;b\r\n\"one\r\ntwo\";\"3\nfour\"\r\n5;6\r\n",
         {"a", "b"},
         {{"one\r\ntwo", "3\nfour"}, {"5", "6"}}},
        {"CRLF and a byte-order mark",
         "\xEF\xBB\xBF\"Kod\";\"Cena\"\r\n\"X-7\";\"7,25\"\r\n",
         {"Kod", "Cena"},
         {{"X-7", "7,25"}}},
        {"empty quoted and unquoted fields", "a;b;c\n\"\";;\"\"\n", {"a", "b", "c"}, {{"", "", ""}}},
        {"blanks around fields are dropped", "a;b\n  \" x \" ; y \n", {"a", "b"}, {{"x", "y"}}},
        {"text after the closing quote is kept", "a;b\n\"x\"y;z\n", {"a", "b"}, {{"xy", "z"}}},
        {"a quote inside an unquoted field is a character", "a;b\nx\"y;z\n", {"a", "b"}, {{"x\"y", "z"}}},
        {"no line break at the end", "a;b\n1;2", {"a", "b"}, {{"1", "2"}}},
        {"quoted header", "\"a;1\";b\n1;2\n", {"a;1", "b"}, {{"1", "2"}}},
    };
    for (const Case& c : cases) {
        const auto parser = quotedParser();
        EXPECT_TRUE(parser->parse(c.data)) << c.name << ": " << parser->getLastStatus().toStdString();
        EXPECT_EQ(parser->getHeader(), c.header) << c.name;
        EXPECT_EQ(valuesOf(*parser), c.rows) << c.name;
    }

    // Longer separators work in quotes too.
    const auto wide = quotedParser(QStringLiteral("||"));
    ASSERT_TRUE(wide->parse(QByteArray("a||b\n\"1||2\"||3\n")));
    EXPECT_EQ(valuesOf(*wide), QList<QStringList>({{"1||2", "3"}}));
}

TEST(CSVQuoted, defaultModeStaysUnquoted)
{
    CSVParser parser(";");
    EXPECT_FALSE(parser.hasQuotedFields());
    // Without quoting the second line falls into three pieces, so the header needs three columns
    // for the parse to succeed.
    ASSERT_TRUE(parser.parse(QByteArray("a;b;c\r\n\"x;y\";z\r\n")));
    EXPECT_EQ(valuesOf(parser), QList<QStringList>({{"\"x", "y\"", "z"}}));
}

TEST(CSVQuoted, faultsEndTheParseAndKeepEarlierRecords)
{
    struct Case
    {
        const char* name;
        QByteArray data;
        const char* status;
        int kept;
    };
    const Case cases[] = {
        {"cut inside a quote", "a;b\n1;2\n3;4\n\"5;6\n7;8\n", "Niezamknięty cudzysłów w linii 4", 2},
        {"cut inside a quoted header", "\"a;b\n1;2\n", "Niezamknięty cudzysłów w linii 1", 0},
        {"wrong count after a multi-line record", "a;b\n\"1\n1\";2\n3\n", "Nieprawidłowa ilość kolumn w linii 4", 1},
        {"empty line", "a;b\n1;2\n\n3;4\n", "Nieprawidłowa ilość kolumn w linii 3", 1},
    };
    for (const Case& c : cases) {
        const auto parser = quotedParser();
        EXPECT_FALSE(parser->parse(c.data)) << c.name;
        EXPECT_EQ(parser->getLastStatus(), QString::fromUtf8(c.status)) << c.name;
        EXPECT_EQ(parser->getRecords().size(), c.kept) << c.name;
        EXPECT_EQ(parser->getColumn("a").size(), c.kept) << c.name;
    }
}

TEST(CSVQuoted, damagedInputNeverCrashes)
{
    const QByteArray good = "Kod;Nazwa;Cena\r\n\"K;1\";\"a \"\"b\"\"\";1,5\r\n\"M\r\n2\";x;2\r\nP;\"\";3\r\n";
    std::mt19937 random(7);
    // A brace list adds no terminating zero, so sizeof gives ten choices, the listed NUL among
    // them.
    const char alphabet[] = {'"', ';', '\r', '\n', 'x', ' ', '\0', char(0xEF), char(0xBB), char(0xBF)};
    // Cuts run from empty input to the whole text. The result of parse is ignored, since some cuts
    // are valid and others are not; either way the kept records must be as wide as the header.
    for (int length = 0; length <= good.size(); ++length) {
        const auto parser = quotedParser();
        parser->parse(good.left(length));
        for (const CSVRecord& record : parser->getRecords())
            EXPECT_EQ(record.getValues().size(), parser->getHeader().size()) << "prefix " << length;
    }
    for (int i = 0; i < 2000; ++i) {
        QByteArray bytes = good;
        // The limit is drawn again at each check, so one to five bytes are overwritten, low counts
        // more often.
        for (int e = 0; e < 1 + int(random() % 5); ++e)
            bytes[int(random() % unsigned(bytes.size()))] = alphabet[random() % sizeof(alphabet)];
        const auto parser = quotedParser();
        parser->parse(bytes);
        for (const CSVRecord& record : parser->getRecords())
            EXPECT_EQ(record.getValues().size(), parser->getHeader().size()) << "mutation " << i;
    }
}

TEST(CSVQuoted, longUnclosedQuoteIsOnePass)
{
    // 10 MB after an opening quote that never closes: one pass, a clear status, the record before kept.
    QByteArray data = "a;b\n1;2\n\"";
    data.append(QByteArray(10 * 1024 * 1024, ';'));
    const auto parser = quotedParser();
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(parser->parse(data));
    EXPECT_LT(timer.elapsed(), 60000); // generous: only a quadratic reader would come near it
    EXPECT_EQ(parser->getLastStatus(), QStringLiteral("Niezamknięty cudzysłów w linii 3"));
    EXPECT_EQ(parser->getRecords().size(), 1);
}
