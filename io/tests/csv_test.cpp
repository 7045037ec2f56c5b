/*
 * Checks the CSV reader in its default, unquoted mode, together with the records it hands out.
 * Text goes in as bytes or as a file path; the first line becomes the header, each later line adds
 * a record, and a line with the wrong number of values ends the parse with a status. The tests
 * then look at the result through the column and record lookups. Records pile up over successive
 * parses of one parser, so a test that needs its own counts starts with a new one. The record
 * tests build their records directly, without a parser.
 */
#include "io/files/csvparser.h"
#include "io/files/csvrecord.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <random>

namespace {

// The status ends with the line number. Tests that know the line append it and compare the whole
// text; the one with random damage checks just this prefix.
const QString wrongColumns = QStringLiteral("Nieprawidłowa ilość kolumn w linii ");

QStringList values(const CSVRecord& record)
{
    return record.getValues();
}

} // namespace

TEST(CSVParser, priceListWithBlanksAroundSeparators)
{
    CSVParser parser(";");
    ASSERT_TRUE(parser.parse(QByteArray("Kod;Cena;Waluta\nA1 ; 12,50 ; PLN\n")));
    EXPECT_EQ(parser.getHeader(), QStringList({"Kod", "Cena", "Waluta"}));
    EXPECT_TRUE(parser.getLastStatus().isEmpty());

    // Blanks are dropped on both sides: from the values while parsing and from the searched text
    // here, so both spellings find the same record. Column names are treated alike, as " Cena "
    // shows below.
    for (const char* code : {"A1", "  A1 "}) {
        const QList<CSVRecord> found = parser.findRecords("Kod", QString::fromLatin1(code));
        ASSERT_EQ(found.size(), 1) << code;
        EXPECT_EQ(values(found.first()), QStringList({"A1", "12,50", "PLN"}));
        EXPECT_EQ(found.first().get("Cena"), "12,50");
        EXPECT_EQ(found.first().get("Waluta"), "PLN");
    }
    EXPECT_TRUE(parser.findRecords("Kod", "a1").isEmpty()); // case matters
    EXPECT_TRUE(parser.findRecords("Symbol", "A1").isEmpty());
    EXPECT_TRUE(parser.getColumn("Symbol").isEmpty());
    EXPECT_EQ(parser.getColumn(" Cena "), QStringList({"12,50"}));
}

TEST(CSVParser, wrongColumnCountNamesTheLine)
{
    struct Case
    {
        const char* name;
        QByteArray data;
        int line;
        int recordsKept;
    };
    const Case cases[] = {
        {"empty line between records", "a;b\n1;2\n\n3;4\n", 3, 1},
        {"empty last line", "a;b\n1;2\n3;4\n\n", 4, 2},
        {"too many values", "a;b\n1;2\n3;4\n5;6;7\n", 4, 2},
        {"too few values, CRLF lines", "a;b\r\n1;2\r\n3\r\n", 3, 1},
        {"first data line", "a;b;c\nx\n", 2, 0},
    };
    for (const Case& c : cases) {
        CSVParser parser(";");
        EXPECT_FALSE(parser.parse(c.data)) << c.name;
        EXPECT_EQ(parser.getLastStatus(), wrongColumns + QString::number(c.line)) << c.name;
        // The records before the bad line stay.
        EXPECT_EQ(parser.findRecords("a", "1").size(), c.recordsKept > 0 ? 1 : 0) << c.name;
    }
}

TEST(CSVParser, quotedValueIsSplitAtTheSeparator)
{
    CSVParser parser(";");
    ASSERT_TRUE(parser.parse(QByteArray("a;b;c\r\n\"x;y\";z\r\n")));
    // No quoting on input: each half of the quoted value keeps its quote character.
    const QList<CSVRecord> found = parser.findRecords("a", "\"x");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(values(found.first()), QStringList({"\"x", "y\"", "z"}));
}

TEST(CSVParser, trailingLineBreakAddsNoRecordAndParsesAppend)
{
    CSVParser parser(",");
    ASSERT_TRUE(parser.parse(QByteArray("k,v\n1,one\n")));
    EXPECT_EQ(parser.getColumn("k"), QStringList({"1"}));
    // The second text brings its own header line, which must not turn up as a record: column v
    // then holds one and two, not a further v.
    ASSERT_TRUE(parser.parse(QByteArray("k,v\n2,two")));
    EXPECT_EQ(parser.getColumn("v"), QStringList({"one", "two"}));
    EXPECT_EQ(parser.getRecords().size(), 2);
}

TEST(CSVParser, separatorMayBeLongerThanOneCharacter)
{
    CSVParser parser("||");
    ASSERT_TRUE(parser.parse(QByteArray("a||b|c\n1||2|3\n")));
    EXPECT_EQ(parser.getHeader(), QStringList({"a", "b|c"}));
    EXPECT_EQ(parser.getColumn("b|c"), QStringList({"2|3"}));
}

TEST(CSVParser, repeatedColumnNamesSetTheStatusButParse)
{
    CSVParser parser(";");
    // The blank before the second Kod is dropped, which makes the names equal. The status is then
    // a warning beside a successful result, so a non-empty status alone does not mean failure.
    EXPECT_TRUE(parser.parse(QByteArray("Kod; Kod;Cena\n1;2;3\n")));
    EXPECT_EQ(parser.getLastStatus(), QStringLiteral("Nazwy kolumn powinny być unikalne: Kod"));
    EXPECT_EQ(parser.getColumn("Kod"), QStringList({"1"})); // the first column of that name
}

TEST(CSVParser, emptyInputAndMissingFile)
{
    CSVParser parser(";");
    EXPECT_TRUE(parser.parse(QByteArray()));
    EXPECT_EQ(parser.getHeader(), QStringList({QString()}));
    EXPECT_TRUE(parser.getRecords().isEmpty());

    const QString missing = QStringLiteral("/nonexistent/cennik.csv");
    // The argument's type selects the source: a QString is a path to open, a QByteArray is the
    // text itself.
    EXPECT_FALSE(parser.parse(missing));
    EXPECT_EQ(parser.getLastStatus(), QStringLiteral("Nie udało się otworzyć pliku ") + missing);
}

TEST(CSVParser, byteOrderMarkAndUtf8)
{
    CSVParser parser(";");
    // If the mark stayed, it would become part of the first column name and a lookup of Nazwa
    // would miss. The \xBF escape ends at N because that is no hex digit; a name starting with A
    // to F would need a split literal.
    ASSERT_TRUE(parser.parse(QByteArray("\xEF\xBB\xBFNazwa;Opis\nZ1;Złącze śrubowe\n")));
    EXPECT_EQ(parser.getHeader().first(), QStringLiteral("Nazwa"));
    EXPECT_EQ(parser.getColumn("Opis"), QStringList({QStringLiteral("Złącze śrubowe")}));
}

// The price list comes from spreadsheets; Python's csv module writes the same dialect (";" with
// CRLF line ends and UTF-8 text) and stands in for them here.
TEST(CSVParser, readsPriceListWrittenByAnotherProgram)
{
    // Debian's interpreter, as the DXF tests use: a version manager's launcher found first on PATH
    // may take tens of seconds to start on a busy machine.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cennik.csv"));
    // csv.writer adds quotes only where a value needs them. No value here holds a semicolon, a
    // quote or a line break, so the file stays free of quotes, which the default mode would keep
    // as text.
    const QString script =
        QStringLiteral("import csv, sys\n"
                       "with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                       "    w = csv.writer(f, delimiter=';')\n"
                       "    w.writerow(['Kod', 'Nazwa', 'Cena', 'Waluta'])\n"
                       "    w.writerow(['S301-B16', 'Wyłącznik nadprądowy B16', '18,90', 'PLN'])\n"
                       "    w.writerow(['XB-2000', 'Obudowa rozdzielnicy', '1250,00', 'EUR'])\n"
                       "    w.writerow(['S301-B16', 'Wyłącznik (drugi dostawca)', '19,10', 'PLN'])\n");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, path});
    // Fails on a timeout or if the program did not start; the exit code means something only after
    // this has passed.
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();

    CSVParser parser(";");
    ASSERT_TRUE(parser.parse(path)) << parser.getLastStatus().toStdString();
    const QList<CSVRecord> found = parser.findRecords("Kod", "S301-B16");
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found.first().get("Cena"), "18,90");
    EXPECT_EQ(found.first().get("Waluta"), "PLN");
    EXPECT_EQ(found.first().get("Nazwa"), QStringLiteral("Wyłącznik nadprądowy B16"));
    // On an empty list value(0) gives a default record, so a miss shows as a failed comparison.
    EXPECT_EQ(parser.findRecords("Kod", "XB-2000").value(0).get("Waluta"), "EUR");
}

// The same dialect as a committed file, written by Python's csv module (CRLF line ends, UTF-8).
TEST(CSVParser, readsCommittedPriceListFixture)
{
    CSVParser parser(";");
    ASSERT_TRUE(parser.parse(QStringLiteral(ZOK_TEST_DATA_DIR "/zok/cennik.csv")))
        << parser.getLastStatus().toStdString();
    EXPECT_EQ(parser.getHeader(), QStringList({"Kod", "Nazwa", "Cena", "Waluta"}));
    const QList<CSVRecord> found = parser.findRecords("Kod", "TH35-1M");
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first().get("Nazwa"), QStringLiteral("Szyna montażowa TH35 1 m"));
    EXPECT_EQ(found.first().get("Cena"), "7,45");
    EXPECT_EQ(parser.getColumn("Waluta"), QStringList({"PLN", "EUR", "PLN"}));
}

TEST(CSVRecord, accessByNameAndIndex)
{
    CSVRecord record(";", {"a", "b"}, {"1", "2"});
    EXPECT_EQ(record.get("b"), "2");
    EXPECT_EQ(record.get("c"), QString());
    // The indexes just outside the valid 0 and 1. Reading there gives an empty string and writing
    // changes nothing.
    for (int index : {-1, 2}) {
        EXPECT_EQ(record.get(index), QString()) << index;
        record.set(index, "x");
        EXPECT_EQ(record.getValues(), QStringList({"1", "2"})) << index;
    }
    // The argument is a column name, not a content: "1" is the value stored under a, yet it is not
    // found.
    EXPECT_TRUE(record.hasValue("a"));
    EXPECT_FALSE(record.hasValue("1"));

    record.set("b", "two");
    // Unlike an index out of range, an unknown name adds a column, and header and values grow
    // together.
    record.set("c", "three");
    EXPECT_EQ(record.getHeader(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(record.toStringList(), QStringList({"1", "two", "three"}));
}

TEST(CSVRecord, toStringQuotesEveryValueWithoutEscaping)
{
    EXPECT_EQ(CSVRecord(";", {"x", "y"}, {"a", "b"}).toString(), QStringLiteral("\"a\";\"b\""));
    EXPECT_EQ(CSVRecord(";", {"x", "y"}, {"a\"", "b;c"}).toString(), QStringLiteral("\"a\"\";\"b;c\""));
    // A header longer than the values: the missing value is written empty.
    EXPECT_EQ(CSVRecord(",", {"x", "y"}, {"a"}).toString(), QStringLiteral("\"a\",\"\""));
}

TEST(CSVParser, saveIsReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    CSVParser parser(";");
    ASSERT_TRUE(parser.parse(QByteArray("Kod;Cena\nA;1\nB;2\n")));
    ASSERT_TRUE(parser.save(path));
    CSVParser again(";");
    // This parser keeps quote characters as text, so the equal headers show that save wrote the
    // names without quotes.
    ASSERT_TRUE(again.parse(path));
    EXPECT_EQ(again.getHeader(), parser.getHeader());
    EXPECT_EQ(again.getColumn("Cena"), QStringList({"1", "2"}));
    EXPECT_FALSE(parser.save(QStringLiteral("/nonexistent/dir/out.csv")));
}

// Outside bytes: cut and damaged tables end with a result, never a crash.
TEST(CSVParser, truncatedAndMutatedInputNeverCrashes)
{
    const QByteArray good = QByteArray("Kod;Nazwa;Cena;Waluta\r\n") +
                            QByteArray("A1;Złącze;12,50;PLN\r\nB2;\"x;y\";3;EUR\r\n").repeated(20);
    std::mt19937 random(12345);
    for (int round = 0; round < 3000; ++round) {
        // The + 1 lets the cut keep the whole text; a cut to nothing is possible too, and the
        // isEmpty check below then prevents a modulo by zero.
        QByteArray data = good.left(int(random() % (good.size() + 1)));
        const int mutations = int(random() % 6);
        for (int i = 0; i < mutations && !data.isEmpty(); ++i)
            data[int(random() % data.size())] = char(random() % 256);
        CSVParser parser(";");
        const bool ok = parser.parse(data);
        if (!ok) {
            EXPECT_TRUE(parser.getLastStatus().startsWith(wrongColumns)) << round;
        }
        // Damage can change the number of columns in the header, so the width is compared with the
        // record's own header and not with four.
        for (const CSVRecord& record : parser.getRecords())
            EXPECT_EQ(record.getValues().size(), record.getHeader().size());
    }
}
