// The DXF writer: number format, section layout, handles, entity groups, failure reporting.
#include "dxf_testsupport.h"

#include "io/dxf/dxfwriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <sys/resource.h>

using namespace dxftest;

namespace {

/// Writes a file with the exporter and returns its lines; fails the test when write fails.
QStringList writeLines(const std::shared_ptr<Exporter>& exporter, const QString& codePage = "ANSI_1250")
{
    // Calls within one test reuse the same file name, so a second call replaces the first file;
    // the returned lines are a copy and stay valid.
    const QString path = QDir::temp().filePath("out.dxf");
    DxfWriter writer(path, codePage);
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function
    // returns a list. After a failure the function goes on and the caller's checks fail too.
    EXPECT_TRUE(writer.write(exporter)) << writer.errorString().toStdString();
    return lines(readFile(path));
}

/// The lines from the group "0 <name>" of the n-th such entity up to the next code-0 group.
QStringList entity(const QStringList& all, const QString& name, int n = 0)
{
    // Steps by two because codes stand at even positions and values at odd ones. A value "0", such
    // as a coordinate, is therefore never taken for the start of an entity.
    for (int i = 0; i + 1 < all.size(); i += 2) {
        // The order of the conditions matters: n goes down only when code and name both match.
        // With n = 1 the first LINE compares 1 with 0 and leaves n at 0, so the second LINE is the
        // one returned.
        if (all[i] == "0" && all[i + 1] == name && n-- == 0) {
            QStringList out{all[i], all[i + 1]};
            // Ends at the next code 0, so the VERTEX and SEQEND groups after a POLYLINE are not
            // part of it and have to be asked for by their own names.
            for (int k = i + 2; k + 1 < all.size() && all[k] != "0"; k += 2)
                out << all[k] << all[k + 1];
            return out;
        }
    }
    // An entity that is not found gives an empty list. The callers' mid, join and values work on
    // that too, so a missing entity shows up as a failed comparison and not as a crash.
    return {};
}

/// The values of the groups with that code, in order.
QStringList values(const QStringList& groupLines, const QString& code)
{
    QStringList out;
    // Looks at the codes only, so a value that happens to equal the code is not picked up. The
    // bound i + 1 also leaves out a last line without a partner.
    for (int i = 0; i + 1 < groupLines.size(); i += 2) {
        if (groupLines[i] == code)
            out << groupLines[i + 1];
    }
    return out;
}

// Flattens the pairs into the form that writeLines returns, so that {5, "49"} becomes the two
// lines "5" and "49" and whole lists can be compared directly.
QStringList groups(std::initializer_list<std::pair<int, const char*>> list)
{
    QStringList out;
    for (const auto& g : list)
        out << QString::number(g.first) << QString::fromUtf8(g.second);
    return out;
}

} // namespace

TEST(DxfWriter, realsAreWrittenInTheShortestSixDigitForm)
{
    // Six significant digits are kept, not six decimals: 1234.5678 becomes 1234.57, while 1234567
    // no longer fits and turns to exponent form. 999999.5 rounds up to a seventh digit and so must
    // print as 1e+06. 2147483648 is one more than a 32-bit int can hold, and -0.0 would lose its
    // sign if it went through an integer.
    const std::vector<std::pair<double, const char*>> cases = {
        {1234.5678, "1234.57"},
        {2.0, "2"},
        {123456, "123456"},
        {1234567, "1.23457e+06"},
        {1e20, "1e+20"},
        {0.00001, "1e-05"},
        {0.5, "0.5"},
        {6.28318530718, "6.28319"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {0, "0"},
        {-1e20, "-1e+20"},
        // Whole numbers take a shorter road; its edges print as the general form does.
        {-0.0, "-0"},
        {999999, "999999"},
        {-999999, "-999999"},
        {1e6, "1e+06"},
        {999999.5, "1e+06"},
        {-1e6, "-1e+06"},
        {2147483648.0, "2.14748e+09"}};
    auto exporter = std::make_shared<Exporter>();
    // The bare groups make no valid entity, but this puts the numbers directly behind the
    // section's name, where they are easy to find.
    exporter->entities = [&](DxfWriter* writer) {
        for (const auto& c : cases)
            writer->writeDouble(40, c.first);
    };
    const QStringList all = writeLines(exporter);
    // The position after the section's name holds the first group code. Each case takes two lines,
    // so case i has its code at start + 2i and its value one line later.
    const int start = all.indexOf("ENTITIES") + 1;
    for (size_t i = 0; i < cases.size(); ++i) {
        // QStringList::value gives an empty string past the end, so a file that is too short fails
        // the comparison and does not read out of range.
        EXPECT_EQ(all.value(start + 2 * int(i)), "40");
        EXPECT_EQ(all.value(start + 2 * int(i) + 1).toStdString(), cases[i].second) << cases[i].first;
    }
}

TEST(DxfWriter, everyLineEndsWithLineFeedAlone)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfText text;
        // The line break inside the text is the hard case: a carriage return copied straight from
        // the record would break the rule for the whole file.
        text.text = "A\r\nB";
        writer->writeText(&text);
    };
    const QString path = QDir::temp().filePath("lf.dxf");
    DxfWriter writer(path, "ANSI_1250");
    ASSERT_TRUE(writer.write(exporter));
    const QByteArray bytes = readFile(path);
    // Checked on the raw bytes, because splitting into lines would hide which characters ended
    // them.
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_TRUE(bytes.endsWith("0\nEOF\n"));
    // Group codes are plain numbers, values right after them.
    EXPECT_TRUE(bytes.startsWith("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1250\n"));
}

TEST(DxfWriter, emptyInterfaceWritesTheFixedSectionsInOrder)
{
    // The whole file is compared, so a variable that is added, dropped or moved fails here.
    // $EXTMIN above $EXTMAX marks an extent that contains nothing yet. The empty value of group 4
    // still takes a line of its own, which keeps codes and values in step.
    const QStringList expected = groups({
        {0, "SECTION"},
        {2, "HEADER"},
        {9, "$ACADVER"},
        {1, "AC1015"},
        {9, "$DWGCODEPAGE"},
        {3, "ANSI_1250"},
        {9, "$INSBASE"},
        {10, "0"},
        {20, "0"},
        {30, "0"},
        {9, "$EXTMIN"},
        {10, "1e+20"},
        {20, "1e+20"},
        {30, "1e+20"},
        {9, "$EXTMAX"},
        {10, "-1e+20"},
        {20, "-1e+20"},
        {30, "-1e+20"},
        {9, "$LIMMIN"},
        {10, "0"},
        {20, "0"},
        {9, "$LIMMAX"},
        {10, "420"},
        {20, "297"},
        {9, "$ORTHOMODE"},
        {70, "0"},
        {9, "$LTSCALE"},
        {40, "1"},
        {9, "$TEXTSTYLE"},
        {7, "STANDARD"},
        {9, "$DIMASZ"},
        {40, "2.5"},
        {9, "$DIMEXO"},
        {40, "0.625"},
        {9, "$DIMEXE"},
        {40, "1.25"},
        {9, "$DIMTXT"},
        {40, "2.5"},
        {9, "$DIMTSZ"},
        {40, "0"},
        {9, "$DIMAUNIT"},
        {70, "0"},
        {9, "$DIMADEC"},
        {70, "0"},
        {9, "$DIMSTYLE"},
        {2, "STANDARD"},
        {9, "$DIMGAP"},
        {40, "0.625"},
        {9, "$DIMTIH"},
        {70, "0"},
        {9, "$LUNITS"},
        {70, "2"},
        {9, "$LUPREC"},
        {70, "4"},
        {9, "$AUNITS"},
        {70, "0"},
        {9, "$AUPREC"},
        {70, "2"},
        {9, "$SPLINESEGS"},
        {70, "8"},
        {9, "$PINSBASE"},
        {10, "0"},
        {20, "0"},
        {30, "0"},
        {9, "$PLIMMIN"},
        {10, "0"},
        {20, "0"},
        {9, "$PLIMMAX"},
        {10, "297"},
        {20, "210"},
        {9, "$INSUNITS"},
        {70, "0"},
        {9, "$PSVPSCALE"},
        {40, "0"},
        {0, "ENDSEC"},
        {0, "SECTION"},
        {2, "CLASSES"},
        {0, "ENDSEC"},
        {0, "SECTION"},
        {2, "TABLES"},
        {0, "TABLE"},
        {2, "STYLE"},
        {5, "3"},
        {100, "AcDbSymbolTable"},
        {70, "1"},
        {0, "STYLE"},
        {100, "AcDbSymbolTableRecord"},
        {100, "AcDbTextStyleTableRecord"},
        {2, "Standard"},
        {70, "0"},
        {40, "0"},
        {41, "1"},
        {50, "0"},
        {71, "0"},
        {42, "1"},
        {3, "txt"},
        {4, ""},
        {0, "ENDTAB"},
        {0, "ENDSEC"},
        {0, "SECTION"},
        {2, "BLOCKS"},
        {0, "ENDSEC"},
        {0, "SECTION"},
        {2, "ENTITIES"},
        {0, "ENDSEC"},
        {0, "EOF"},
    });
    // Neither function is set and the style list is empty, so each line in the expected list comes
    // from the writer itself.
    EXPECT_EQ(writeLines(std::make_shared<Exporter>()), expected);
}

TEST(DxfWriter, headerVariablesReplaceDefaultsAndOptionalOnesAppearWhenStored)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->header = [](DxfHeader& header) {
        // $EXTMIN has a default of 1e+20 in each coordinate; the stored point must take its place
        // at the same spot and not be added a second time.
        header.addCoord("$EXTMIN", DxfCoord(-1, -2, 0));
        header.addInt("$LTSCALE", 3); // wrong kind: the default is written
        // This variable has no default: the fixed header in the test above does not contain it, so
        // it appears only because it is stored here.
        header.addInt("$GRIDMODE", 1);
        // A name the writer does not know is left out without an error.
        header.addString("$UNKNOWN", "x");
    };
    const QStringList all = writeLines(exporter);
    const int extmin = all.indexOf("$EXTMIN");
    // Six lines are the three coordinate groups 10, 20 and 30 that follow the variable's name.
    EXPECT_EQ(all.mid(extmin + 1, 6), QStringList({"10", "-1", "20", "-2", "30", "0"}));
    EXPECT_EQ(all.mid(all.indexOf("$LTSCALE") + 1, 2), QStringList({"40", "1"}));
    const int grid = all.indexOf("$GRIDMODE");
    // indexOf gives -1 for a missing name, and the positions computed from it below would then
    // point at unrelated lines, so the test stops here.
    ASSERT_GT(grid, 0);
    EXPECT_EQ(all.mid(grid - 1, 5), QStringList({"9", "$GRIDMODE", "70", "1", "9"}));
    // Counting back from the name: grid - 1 is its code 9, grid - 2 and grid - 3 are the value and
    // code of the variable before, and grid - 4 is that variable's name. Forward, grid + 3 is the
    // next code 9 and grid + 4 the next name. This pins the place of the optional variable between
    // two fixed ones.
    EXPECT_EQ(all.value(grid - 4), "$SPLINESEGS");
    EXPECT_EQ(all.value(grid + 4), "$PINSBASE");
    EXPECT_FALSE(all.contains("$UNKNOWN"));
}

TEST(DxfWriter, versionAndCodePageOpenTheHeaderWhateverTheInterfaceStores)
{
    // Without the version a reader takes the file for an old one and ignores its code page.
    auto exporter = std::make_shared<Exporter>();
    // Stores values that contradict the writer's own, so the checks can tell whose values reach
    // the file.
    exporter->header = [](DxfHeader& header) {
        header.addString("$ACADVER", "AC1009");
        header.addString("$DWGCODEPAGE", "ANSI_1252");
    };
    // Two pages make sure that the value follows the writer's argument and is not a constant.
    for (const char* page : {"ANSI_1250", "ANSI_1251"}) {
        const QStringList all = writeLines(exporter, page);
        EXPECT_EQ(all.mid(0, 12), QStringList({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1015", "9",
                                               "$DWGCODEPAGE", "3", page}));
        // The stored entries must also not come out a second time further down in the header.
        EXPECT_EQ(all.count("$ACADVER"), 1);
        EXPECT_EQ(all.count("$DWGCODEPAGE"), 1);
        EXPECT_FALSE(all.contains("AC1009"));
        EXPECT_FALSE(all.contains("ANSI_1252"));
    }
    // Neither stored value is taken out of the record.
    DxfHeader header;
    header.addString("$ACADVER", "AC1009");
    header.addString("$DWGCODEPAGE", "ANSI_1252");
    // This writer is only passed to header.write and its own write is not called, so the record is
    // examined without the rest of the file being produced.
    DxfWriter writer(QDir::temp().filePath("unused.dxf"), "ANSI_1250");
    header.write(&writer);
    // Stops before the next line dereferences the pointer. The entry must still exist, unlike one
    // fetched with a take method, which removes it.
    ASSERT_NE(header.value("$ACADVER"), nullptr);
    EXPECT_EQ(header.value("$ACADVER")->stringValue, "AC1009");
    ASSERT_NE(header.value("$DWGCODEPAGE"), nullptr);
    EXPECT_EQ(header.value("$DWGCODEPAGE")->stringValue, "ANSI_1252");
}

TEST(DxfWriter, takenHeaderVariablesLeaveTheRecord)
{
    DxfHeader header;
    header.addInt("$LTSCALE", 2);
    double value = 0;
    // The variable was stored as an int, so asking for a double fails, yet the entry is used up
    // all the same. This is why a value of the wrong kind gives way to the default instead of
    // showing up later in the header.
    EXPECT_FALSE(header.takeDouble("$LTSCALE", value));
    EXPECT_EQ(header.value("$LTSCALE"), nullptr);
    header.addDouble("$DIMASZ", 3.5);
    EXPECT_TRUE(header.takeDouble("$DIMASZ", value));
    EXPECT_EQ(value, 3.5);
    // The first take has removed the entry, so a repeated one finds nothing and reports false.
    EXPECT_FALSE(header.takeDouble("$DIMASZ", value));
}

TEST(DxfWriter, textStylesFromTheInterfaceAreCountedPlusOne)
{
    auto exporter = std::make_shared<Exporter>();
    DxfTextstyle a;
    a.name = "A";
    DxfTextstyle b;
    b.name = "B";
    // A nonzero font family is what should bring out the additional group 1071, checked at the
    // end.
    b.fontFamily = 34;
    exporter->styles = {a, b};
    const QStringList all = writeLines(exporter);
    const int table = all.indexOf("AcDbSymbolTable");
    // Two styles give the count 3. The count in the table head is one more than the number of
    // entries, as the test's name says.
    EXPECT_EQ(all.mid(table + 1, 2), QStringList({"70", "3"}));
    EXPECT_EQ(all.count("STYLE"), 3); // the table and two entries
    EXPECT_FALSE(all.contains("Standard"));
    EXPECT_EQ(all.mid(all.indexOf("1071"), 2), QStringList({"1071", "34"}));
}

TEST(DxfWriter, firstEntityGetsHandle49AndThePartGroups)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfLine line;
        // Both ends have z = 0, so the groups 30 and 31 are left out of the first line altogether.
        line.point = DxfCoord(0, 0, 0);
        line.secondPoint = DxfCoord(10, 0, 0);
        writer->writeLine(&line);
        // The writer stores the new handle in the record passed to it, so it can be checked right
        // after the call, while the record still exists.
        EXPECT_EQ(line.handle, "49");
        DxfLine raised;
        // One nonzero z is enough to bring out both z groups: 30 with 1 and 31 with 0. The choice
        // is made for the line as a whole, not for each end.
        raised.point = DxfCoord(0, 0, 1);
        raised.secondPoint = DxfCoord(10, 0, 0);
        writer->writeLine(&raised);
    };
    const QStringList all = writeLines(exporter);
    EXPECT_EQ(entity(all, "LINE", 0), groups({{0, "LINE"},
                                              {5, "49"},
                                              {100, "AcDbEntity"},
                                              {8, "0"},
                                              {6, "BYLAYER"},
                                              {62, "256"},
                                              {100, "AcDbLine"},
                                              {10, "0"},
                                              {20, "0"},
                                              {11, "10"},
                                              {21, "0"}}));
    EXPECT_EQ(entity(all, "LINE", 1), groups({{0, "LINE"},
                                              {5, "50"},
                                              {100, "AcDbEntity"},
                                              {8, "0"},
                                              {6, "BYLAYER"},
                                              {62, "256"},
                                              {100, "AcDbLine"},
                                              {10, "0"},
                                              {20, "0"},
                                              {30, "1"},
                                              {11, "10"},
                                              {21, "0"},
                                              {31, "0"}}));
}

TEST(DxfWriter, polylineOfTwoVerticesTakesFourHandles)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        // The handles run on in file order: 49 for the POLYLINE, 50 and 51 for its vertices and 52
        // for the closing SEQEND.
        DxfPolyline polyline;
        polyline.addVertex(DxfVertex(0, 0, 0, 0));
        polyline.addVertex(DxfVertex(5, 5, 0, 0.5));
        writer->writePolyline(&polyline);
        EXPECT_EQ(polyline.handle, "52"); // the SEQEND's
        // A further entity shows where the counter stands after the polyline. Had the SEQEND not
        // used up a handle, this point would get 52 as well.
        DxfPoint point;
        writer->writePoint(&point);
        EXPECT_EQ(point.handle, "53");
    };
    const QStringList all = writeLines(exporter);
    // The first two lines are the code 0 and the entity's name; the pair after them is the handle
    // group.
    EXPECT_EQ(entity(all, "POLYLINE").mid(2, 2), QStringList({"5", "49"}));
    EXPECT_EQ(entity(all, "VERTEX", 0).mid(2, 2), QStringList({"5", "50"}));
    EXPECT_EQ(entity(all, "VERTEX", 1).mid(2, 2), QStringList({"5", "51"}));
    EXPECT_EQ(entity(all, "SEQEND").mid(2, 2), QStringList({"5", "52"}));
    // The second vertex was given 0.5 as its last argument, which must come out under code 42.
    EXPECT_TRUE(entity(all, "VERTEX", 1).join(' ').contains("42 0.5"));
}

TEST(DxfWriter, recordsAreAdjustedAsTheyAreWritten)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfEllipse ellipse;
        writer->writeEllipse(&ellipse);
        // The ellipse was left at its defaults, and writing sets the end parameter to a full turn
        // in the record itself. The record keeps all its digits, while the file shows 6.28319.
        EXPECT_EQ(ellipse.endParameter, 6.28318530718);
        DxfDimAligned dimension;
        dimension.dimensionType = 1;
        writer->writeDimension(&dimension);
        // Writing adds 32 to the type, so 1 becomes 33, and the changed value stays in the record.
        // Code that uses the record after writing must allow for this.
        EXPECT_EQ(dimension.dimensionType, 33);
    };
    const QStringList all = writeLines(exporter);
    EXPECT_TRUE(entity(all, "ELLIPSE").join(' ').contains("41 0 42 6.28319"));
    EXPECT_TRUE(entity(all, "DIMENSION").join(' ').contains("70 33"));
    // An aligned dimension must not carry the subclass marker that belongs to rotated ones.
    EXPECT_FALSE(entity(all, "DIMENSION").contains("AcDbRotatedDimension"));
}

TEST(DxfWriter, mtextIsSplitIntoChunksOf250)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfMText longText;
        // 600 characters make two full pieces of 250 under code 3 and a rest of 100 under code 1.
        longText.text = QString(600, 'a');
        writer->writeMText(&longText);
        DxfMText exact;
        // Exactly one full piece is the edge: it goes out under code 1 alone, so there is neither
        // a code 3 group nor an empty last piece.
        exact.text = QString(250, 'b');
        writer->writeMText(&exact);
    };
    const QStringList all = writeLines(exporter);
    const QStringList first = entity(all, "MTEXT", 0);
    // An ASSERT, because the next two lines read both elements by index.
    ASSERT_EQ(values(first, "3").size(), 2);
    EXPECT_EQ(values(first, "3")[0], QString(250, 'a'));
    EXPECT_EQ(values(first, "3")[1], QString(250, 'a'));
    EXPECT_EQ(values(first, "1"), QStringList({QString(100, 'a')}));
    const QStringList second = entity(all, "MTEXT", 1);
    EXPECT_TRUE(values(second, "3").isEmpty());
    EXPECT_EQ(values(second, "1"), QStringList({QString(250, 'b')}));
}

TEST(DxfWriter, mtextAttachmentAndDirectionOutsideTheirRangesAreWrittenTopLeftLeftToRight)
{
    // Readers accept attachment points 1 to 9 and drawing directions 1, 3 and 5; the record's
    // defaults are 0 for both.
    struct Case
    {
        int attachment, direction;
        const char* written71;
        const char* written72;
    };
    // Each half is judged on its own scale: {5, 3} and {9, 5} pass unchanged, {10, 2} and {-1, 4}
    // fail in both halves and become 1 and 1. The values 2 and 4 lie inside the span from 1 to 5
    // but are not directions.
    const std::vector<Case> cases = {{0, 0, "1", "1"}, {1, 1, "1", "1"},  {5, 3, "5", "3"},
                                     {9, 5, "9", "5"}, {10, 2, "1", "1"}, {-1, 4, "1", "1"}};
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [&](DxfWriter* writer) {
        for (const Case& c : cases) {
            DxfMText text;
            // The attachment point travels in generationFlags and is written as group 71; the
            // direction travels in horizontalAlignment and is written as group 72.
            text.generationFlags = c.attachment;
            text.horizontalAlignment = c.direction;
            writer->writeMText(&text);
            EXPECT_EQ(text.generationFlags, c.attachment); // the record stays as it was
        }
    };
    const QStringList all = writeLines(exporter);
    for (size_t i = 0; i < cases.size(); ++i) {
        const QStringList mtext = entity(all, "MTEXT", int(i));
        EXPECT_EQ(values(mtext, "71"), QStringList({cases[i].written71})) << cases[i].attachment;
        EXPECT_EQ(values(mtext, "72"), QStringList({cases[i].written72})) << cases[i].direction;
        EXPECT_EQ(values(mtext, "73"), QStringList({"2"})); // the default line spacing style is valid
    }
}

TEST(DxfWriter, flatEllipseIsWrittenWithTheThinnestRatioReadersAccept)
{
    // Ratios smaller than 1e-06 are raised to it, including zero and the small negative one. A
    // ratio equal to the limit and larger ones are written as given.
    const std::vector<std::pair<double, const char*>> cases = {{0, "1e-06"},    {1e-7, "1e-06"}, {-1e-7, "1e-06"},
                                                               {1e-6, "1e-06"}, {0.5, "0.5"},    {1, "1"}};
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [&](DxfWriter* writer) {
        DxfHatch hatch;
        // One loop gathers all the ellipses, so the same ratios also go through the path that
        // writes hatch edges, which must apply the same limit.
        auto loop = new DxfHatchLoop(1);
        for (const auto& c : cases) {
            DxfEllipse ellipse;
            ellipse.secondPoint = DxfCoord(2, 0, 0);
            ellipse.ratio = c.first;
            writer->writeEllipse(&ellipse);
            EXPECT_EQ(ellipse.ratio, c.first); // the record stays as it was
            // The loop owns its edges through unique_ptr, so it gets a copy and not the address of
            // the local ellipse, which ends with each pass.
            loop->edges.push_back(std::make_unique<DxfEllipse>(ellipse));
        }
        hatch.appendLoop(loop);
        writer->writeHatch(&hatch);
    };
    const QStringList all = writeLines(exporter);
    // In this hatch the code 40 groups are the edges' ratios, in the order the edges were added.
    // The size check below would notice any further one.
    const QStringList edges = values(entity(all, "HATCH"), "40");
    ASSERT_EQ(edges.size(), int(cases.size()));
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(values(entity(all, "ELLIPSE", int(i)), "40"), QStringList({cases[i].second})) << cases[i].first;
        EXPECT_EQ(edges[int(i)], cases[i].second) << cases[i].first;
    }
}

TEST(DxfWriter, continuousLineTypeWritesNothingAndOthersAreUpdated)
{
    auto exporter = std::make_shared<Exporter>();
    // Declared outside the function so that the fields the writer fills in can be examined after
    // writing has ended.
    DxfLType dashed;
    exporter->entities = [&](DxfWriter* writer) {
        DxfLType continuous;
        // Spelled in lower case, so the writer must recognise the name whatever its case.
        continuous.name = "continuous";
        writer->writeLineType(&continuous);
        dashed.name = "Dashed";
        dashed.dashes = {0.5, -0.25, 0, -0.25};
        writer->writeLineType(&dashed);
    };
    const QStringList all = writeLines(exporter);
    // The one match is the entry for the dashed type; the continuous one must leave no trace.
    EXPECT_EQ(all.count("LTYPE"), 1);
    EXPECT_EQ(dashed.elementCount, 4);
    // The lengths are added without their signs: 0.5 + 0.25 + 0 + 0.25 = 1. Gaps are stored as
    // negative numbers, so a plain sum would give 0.
    EXPECT_EQ(dashed.patternLength, 1.0);
    // The two spaces after 3 are the empty description, joined in as an empty string.
    EXPECT_TRUE(entity(all, "LTYPE").join(' ').contains("2 Dashed 70 0 3  72 65 73 4 40 1 49 0.5 74 0 49 -0.25"));
}

TEST(DxfWriter, imagesOfOneFileShareTheirDefinition)
{
    auto exporter = std::make_shared<Exporter>();
    QStringList objects;
    exporter->entities = [&](DxfWriter* writer) {
        DxfImage first;
        DxfImage second;
        // The first image takes three handles: 49 for the definition, 50 for the reactor that ties
        // the two together and 51 for the image.
        DxfImageDef* a = writer->writeImage(&first, "C:\\pics\\plan.v1.png");
        DxfImageDef* b = writer->writeImage(&second, "C:\\pics\\plan.v1.png");
        // The same path must give the same definition object, not just an equal one. The second
        // image then adds only its own reactor, which brings the number of reactors to two.
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->handle, "49");
        EXPECT_EQ(first.handle, "51");
        EXPECT_EQ(a->reactors.value("50"), "51");
        EXPECT_EQ(a->reactors.size(), 2);
    };
    const QStringList all = writeLines(exporter);
    const QStringList image = entity(all, "IMAGE");
    // The image refers to the definition by its handle 49 under code 340 and to the reactor by its
    // handle 50 under code 360.
    EXPECT_TRUE(image.join(' ').contains("340 49 70 1 280 0 281 50 282 50 283 0 360 50"));
}

TEST(DxfWriter, hatchPolylineBoundaryKeepsItsVertices)
{
    // A polyline loop written as its type alone would leave a HATCH no reader can use.
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfHatch hatch;
        // The loop type 2 marks a polyline boundary and comes out as the group 92 2.
        auto loop = new DxfHatchLoop(2);
        auto polyline = std::make_unique<DxfLWPolyline>();
        polyline->flags = 1;
        polyline->addVertex(DxfVertex2D(0, 0));
        polyline->addVertex(DxfVertex2D(4, 0));
        polyline->addVertex(DxfVertex2D(4, 3));
        loop->edges.push_back(std::move(polyline));
        hatch.appendLoop(loop);
        writer->writeHatch(&hatch);
    };
    const QString written = entity(writeLines(exporter), "HATCH").join(' ');
    // Read in order: one loop, its type 2, 72 0 because no vertex has a bulge, 73 1 from the
    // closed flag, then 93 3 and three pairs of coordinates.
    EXPECT_TRUE(written.contains("91 1 92 2 72 0 73 1 93 3 10 0 20 0 10 4 20 0 10 4 20 3 97 0 75 0"))
        << written.toStdString();
}

TEST(DxfWriter, splineCountsNeverRunPastTheLists)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfSpline spline;
        spline.degree = 1;
        // The three counts promise 10, 5 and 3 items while the lists hold 4, 2 and none. The
        // written counts must match the lists, or the writer would read past their ends and a
        // reader would wait for groups that never come.
        spline.knotCount = 10;
        spline.controlCount = 5;
        spline.fitCount = 3;
        spline.knots = {0, 0, 1, 1};
        spline.controlPoints = {DxfCoord(0, 0, 0), DxfCoord(1, 1, 0)};
        writer->writeSpline(&spline);
    };
    const QStringList spline = entity(writeLines(exporter), "SPLINE");
    EXPECT_TRUE(spline.join(' ').contains("72 4 73 2 74 0")) << spline.join(' ').toStdString();
    // Counts the groups themselves, so that the announced numbers 4 and 2 are also what follows.
    EXPECT_EQ(spline.count("40"), 4);
    EXPECT_EQ(spline.count("10"), 2);
}

TEST(DxfWriter, writeFailureIsReportedAndTheOldFileStays)
{
    const QString path = QDir::temp().filePath("full.dxf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content is what lets the test tell a target left alone from one that was emptied or
    // half written.
    old.write("old content");
    old.close();

    // A file-size limit makes writes fail as on a full disk.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write call fail with an error,
    // which the writer can then report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, so the process may raise it again afterwards. The 5000 lines
    // below take at least 80 bytes each, some 400,000 in all, far beyond the 32,768 allowed.
    small.rlim_cur = 32 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        for (int i = 0; i < 5000; ++i) {
            DxfLine line;
            line.secondPoint = DxfCoord(i, i, 0);
            writer->writeLine(&line);
        }
    };
    DxfWriter writer(path, "ANSI_1250");
    // Kept in a variable so that the limit and the signal handler are put back before any check
    // runs.
    const bool ok = writer.write(exporter);
    // The limit holds for the whole process. Left in place, it would also hit the files of later
    // tests and the test log.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(writer.errorString().isEmpty());
    EXPECT_EQ(readFile(path), "old content");
    // The pattern also matches names that begin with the target's name, so a temporary file left
    // beside it would be found.
    EXPECT_EQ(QDir::temp().entryList({"full.dxf*"}, QDir::Files), QStringList({"full.dxf"}));
}

TEST(DxfWriter, exceptionFromTheInterfaceLeavesTheOldFile)
{
    const QString path = QDir::temp().filePath("throw.dxf");
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfLine line;
        // One entity goes out before the exception, so there is partial output that must not reach
        // the target.
        writer->writeLine(&line);
        throw std::runtime_error("export failed");
    };
    DxfWriter writer(path, "ANSI_1250");
    // The exception must pass through write unchanged and not be turned into a false result.
    EXPECT_THROW(writer.write(exporter), std::runtime_error);
    EXPECT_EQ(readFile(path), "old content");
}

TEST(DxfWriter, unopenableTargetFailsWithoutCallingTheInterface)
{
    auto exporter = std::make_shared<Exporter>();
    bool called = false;
    // The flag shows whether the header function was called. Opening the target has to come first,
    // so a bad path fails before the header is asked for.
    exporter->header = [&](DxfHeader&) { called = true; };
    DxfWriter writer("/nonexistent-folder/x.dxf", "ANSI_1250");
    EXPECT_FALSE(writer.write(exporter));
    EXPECT_FALSE(called);
}

TEST(DxfWriter, codePageFollowsTheChoice)
{
    EXPECT_EQ(DxfWriter("a.dxf", "ANSI_1251").getdwgcodepage(), "ANSI_1251");
    // A page other than the two supported ones falls back to ANSI_1250 and raises no error.
    EXPECT_EQ(DxfWriter("a.dxf", "ANSI_1252").getdwgcodepage(), "ANSI_1250");
    // Without an argument the page depends on the language of the machine that runs the test, so
    // both results are accepted.
    const QString byLanguage = DxfWriter("a.dxf").getdwgcodepage();
    EXPECT_TRUE(byLanguage == "ANSI_1250" || byLanguage == "ANSI_1251");
}

TEST(DxfWriter, textIsEncodedInTheCodePageAndEscapedBeyondIt)
{
    auto exporter = std::make_shared<Exporter>();
    exporter->entities = [](DxfWriter* writer) {
        DxfText text;
        text.text = QString::fromUtf8("Zażółć Щит ^");
        // Mixes two alphabets that no single one of the two pages covers, so under either page one
        // word is encoded and the other escaped.
        writer->writeText(&text);
    };
    const QString path = QDir::temp().filePath("cp.dxf");
    DxfWriter writer(path, "ANSI_1250");
    ASSERT_TRUE(writer.write(exporter));
    const QByteArray bytes = readFile(path);
    // Polish letters in windows-1250, Cyrillic as \U+ escapes, a caret in caret form.
    EXPECT_TRUE(bytes.contains("Za\xbf\xf3\xb3\xe6 \\U+0429\\U+0438\\U+0442 ^ \n"));

    // The same exporter and path with the other page swaps the roles: the Cyrillic word is now
    // single bytes and the Polish letters turn into escapes.
    DxfWriter russian(path, "ANSI_1251");
    ASSERT_TRUE(russian.write(exporter));
    EXPECT_TRUE(readFile(path).contains("\\U+017C\\U+00F3\\U+0142\\U+0107 \xd9\xe8\xf2"));
}

namespace {

/// A fixed drawing that passes through every writer operation, with texts that need the code page,
/// escapes and caret forms, and reals of every form.
void writeFixedDrawing(DxfWriter* writer)
{
    // Besides the two alphabets these cover control characters and a caret, a character that takes
    // two QChar units, and a null string.
    const QString texts[] = {QString::fromUtf8("Rozdzielnica zażółć gęślą jaźń"),
                             QString::fromUtf8("Распределительный щит"), QString::fromUtf8("tab\there ^ caret\r\n"),
                             QString::fromUtf8("emoji \xF0\x9F\x94\x8C and \xE2\x82\xAC"), QString()};
    // Covers whole numbers, fractions, both exponent signs, the edge near 100000 and a value close
    // to the smallest a double can hold.
    const double reals[] = {0,        1,        -1,     0.5,  2.5,           1234.5678, 123456,
                            1234567,  1e20,     -1e20,  1e-5, 6.28318530718, 0.1,       -0.000123456,
                            99999.95, 3.0e-300, 1.0 / 3};

    // The result is compared byte for byte with stored files, so any change to a value here, or to
    // the order of the calls, also needs new stored files.
    DxfLayer layer0;
    layer0.name = "0";
    writer->writeLayer(&layer0);
    DxfLayer wires;
    wires.name = QString::fromUtf8("Przewody ł");
    wires.color = 1;
    wires.plotFlag = false;
    writer->writeLayer(&wires);
    DxfLType dashed;
    dashed.name = "Dashed";
    dashed.description = "__ __";
    dashed.dashes = {0.5, -0.25, 0, -0.25};
    writer->writeLineType(&dashed);
    DxfDimstyle dimstyle;
    dimstyle.name = "ISO";
    writer->writeDimstyle(&dimstyle);
    writer->writeBlockRecord("Terminal");
    writer->writeBlocks();
    DxfBlock block;
    block.name = "Terminal";
    block.point = DxfCoord(1, 2, 3);
    writer->writeBlock(&block);

    int n = 0;
    for (const double r : reals) {
        // For r = 0, y is -0.0, so the negative zero is written too. Every third z is 0, which
        // sends both flat and raised points through the writer.
        const double x = r, y = -r / 7, z = n % 3 == 0 ? 0 : r * 3;
        DxfLine line;
        line.point = DxfCoord(x, y, z);
        line.secondPoint = DxfCoord(y, x, 0);
        line.layer = wires.name;
        // The counter doubles as a source of varied attributes: the colour runs from 0 to 16 and
        // the space alternates between 0 and 1.
        line.color = n;
        line.space = n % 2;
        writer->writeLine(&line);
        DxfPoint point;
        point.point = DxfCoord(x, y, z);
        writer->writePoint(&point);
        DxfCircle circle;
        circle.point = DxfCoord(x, y, z);
        circle.radius = r;
        writer->writeCircle(&circle);
        DxfArc arc;
        arc.point = DxfCoord(y, x, z);
        arc.radius = r + 1;
        arc.startAngle = r;
        arc.endAngle = 90 + r;
        writer->writeArc(&arc);
        ++n;
    }
    for (const QString& text : texts) {
        DxfText line;
        line.point = DxfCoord(1, 2, 0);
        line.secondPoint = DxfCoord(3, 4, 0);
        line.height = 2.5;
        line.text = text;
        // The 17 reals have left n at 17, so the five texts see 17 to 21 and pass through all
        // three remainders.
        line.horizontalAlignment = n % 3;
        line.verticalAlignment = n % 2;
        writer->writeText(&line);
        DxfMText mtext;
        // The run of 260 equal letters makes each text longer than 250 and puts the first split
        // inside the run. Under the page without that letter every one of them becomes an escape.
        mtext.text = text + QString(260, QChar(0x0105)) + QString::fromUtf8("\xF0\x9F\x94\x8C") + text;
        // For n from 17 to 21 this gives 6 to 10, so the last one lies outside the accepted 1 to
        // 9. The next line gives 5, 0, 1, 2 and 3, where 0 and 2 are not valid directions.
        mtext.generationFlags = n % 11;
        mtext.horizontalAlignment = n % 6;
        writer->writeMText(&mtext);
        ++n;
    }
    DxfEllipse ellipse;
    ellipse.secondPoint = DxfCoord(4, 0, 0);
    ellipse.ratio = 0.5;
    writer->writeEllipse(&ellipse);
    DxfRay ray;
    ray.secondPoint = DxfCoord(3, 4, 0);
    writer->writeRay(&ray);
    DxfXline xline;
    xline.point = DxfCoord(0, 0, 1);
    xline.secondPoint = DxfCoord(0, 0, 0);
    writer->writeXline(&xline);
    DxfTrace trace;
    trace.secondPoint = DxfCoord(1, 0, 0);
    trace.thirdPoint = DxfCoord(0, 1, 0);
    trace.fourthPoint = DxfCoord(1, 1, 0);
    writer->writeTrace(&trace);
    DxfSolid solid;
    writer->writeSolid(&solid);
    Dxf3Dface face;
    face.edgeFlags = 5;
    writer->write3dface(&face);
    DxfInsert insert;
    insert.name = "Terminal";
    insert.angle = 45;
    writer->writeInsert(&insert);
    DxfLWPolyline lw;
    lw.flags = 1;
    lw.addVertex(DxfVertex2D(0, 0, 0.5, 0.25, 0));
    lw.addVertex(DxfVertex2D(5, 0, 0, 0, 1));
    writer->writeLWPolyline(&lw);
    // Each flag value gets a polyline of its own. Only 8 turns the extrusion round, and only 64
    // gives its vertices the 128 bit, the first one together with 64.
    for (const int flags : {0, 8, 16, 64}) {
        DxfPolyline polyline;
        polyline.flags = flags;
        polyline.point = DxfCoord(0, 0, 2);
        polyline.extrusion = DxfCoord(0, 0, flags == 8 ? -1 : 1);
        DxfVertex a(0, 0, 0, 0.5);
        a.flags = flags == 64 ? 128 | 64 : 2;
        a.tangentDirection = 30;
        polyline.addVertex(a);
        DxfVertex b(4, 4, 1, 0);
        b.flags = flags == 64 ? 128 : 0;
        b.vertexIndex1 = 1;
        b.identifier = 7;
        polyline.addVertex(b);
        writer->writePolyline(&polyline);
    }
    DxfHatch hatch;
    hatch.patternName = "SOLID";
    // The bit 2 still marks a polyline boundary when it is combined with 1, so this loop is
    // written by its vertices and not edge by edge.
    auto polyLoop = new DxfHatchLoop(2 | 1);
    auto boundary = std::make_unique<DxfLWPolyline>();
    boundary->flags = 1;
    boundary->addVertex(DxfVertex2D(0, 0));
    // The last argument is not zero here, unlike in the hatch boundary test above, whose vertices
    // give x and y alone.
    boundary->addVertex(DxfVertex2D(10, 0, 0, 0, 0.5));
    boundary->addVertex(DxfVertex2D(10, 10));
    polyLoop->edges.push_back(std::move(boundary));
    hatch.appendLoop(polyLoop);
    // Without the bit 2 the loop is written as single edges; a line, an arc and an ellipse cover
    // three kinds.
    auto edgeLoop = new DxfHatchLoop(1);
    auto edgeLine = std::make_unique<DxfLine>();
    edgeLine->secondPoint = DxfCoord(20, 0, 0);
    edgeLoop->edges.push_back(std::move(edgeLine));
    auto edgeArc = std::make_unique<DxfArc>();
    edgeArc->radius = 5;
    edgeArc->endAngle = 180;
    edgeLoop->edges.push_back(std::move(edgeArc));
    auto edgeEllipse = std::make_unique<DxfEllipse>();
    edgeEllipse->secondPoint = DxfCoord(2, 0, 0);
    edgeEllipse->ratio = 0.5;
    edgeLoop->edges.push_back(std::move(edgeEllipse));
    hatch.appendLoop(edgeLoop);
    writer->writeHatch(&hatch);
    DxfSpline spline;
    spline.degree = 3;
    // Four control points of degree 3 need 4 + 3 + 1 = 8 knots, so here the counts agree with the
    // lists and nothing is cut.
    spline.knots = {0, 0, 0, 0, 1, 1, 1, 1};
    spline.knotCount = 8;
    spline.controlPoints = {DxfCoord(0, 0, 0), DxfCoord(2, 3, 0), DxfCoord(5, 1, 0), DxfCoord(8, 4, 0)};
    spline.controlCount = 4;
    writer->writeSpline(&spline);
    DxfLeader leader;
    leader.vertices = {DxfCoord(0, 0, 0), DxfCoord(5, 5, 0)};
    writer->writeLeader(&leader);

    DxfDimLinear linear;
    linear.setDef1Point(DxfCoord(0, 0, 0));
    linear.setDef2Point(DxfCoord(10, 0, 0));
    linear.setDefPoint(DxfCoord(0, 10, 0));
    linear.setTextPoint(DxfCoord(5, 10, 0));
    linear.setText(QString::fromUtf8("<> mm ł"));
    linear.setTextLineStyle(2);
    linear.setTextLineFactor(1.5);
    linear.setDir(30);
    writer->writeDimension(&linear);
    // Held through the base class, so writeDimension has to find the real kind of each record by
    // itself.
    std::unique_ptr<DxfDimension> kinds[] = {std::make_unique<DxfDimAligned>(),   std::make_unique<DxfDimRadial>(),
                                             std::make_unique<DxfDimDiametric>(), std::make_unique<DxfDimAngular>(),
                                             std::make_unique<DxfDimAngular3p>(), std::make_unique<DxfDimOrdinate>()};
    // Matched to the array above by position: aligned 1, radial 4, diametric 3, angular 2,
    // three-point angular 5, ordinate 6. Reordering one array means reordering the other.
    const int types[] = {1, 4, 3, 2, 5, 6};
    for (int i = 0; i < 6; ++i) {
        kinds[i]->dimensionType = types[i];
        writer->writeDimension(kinds[i].get());
    }

    DxfImage first;
    first.sizeU = 640;
    first.sizeV = 480;
    writer->writeImage(&first, "C:\\plans\\plan.v1.png");
    DxfImage second;
    // A different path from the first image's, so the two do not share a definition. It also has
    // forward slashes and no extension.
    writer->writeImage(&second, "/srv/plan");
    // Comes after both images, at the end of the drawing; the stored files fix this position as
    // well.
    writer->writeObjects();
}

} // namespace

TEST(DxfWriter, fixedDrawingIsWrittenByteForByteAsStored)
{
    // The stored files were written before the writer was made faster: speed changes no byte.
    auto exporter = std::make_shared<Exporter>();
    exporter->header = [](DxfHeader& header) {
        // The three variables cover both ways into the header: $EXTMAX replaces a default, while
        // $GRIDMODE and $VIEWCTR appear only because they are stored.
        header.addCoord("$EXTMAX", DxfCoord(100, 50, 0));
        header.addInt("$GRIDMODE", 1);
        header.addCoord("$VIEWCTR", DxfCoord(5, 6, 0));
    };
    DxfTextstyle standard;
    standard.name = "Standard";
    DxfTextstyle arial;
    arial.name = QString::fromUtf8("Opis ż");
    arial.font = "arial.ttf";
    arial.fontFamily = 34;
    // Standard is listed by hand because a list with entries keeps the writer from adding its own.
    exporter->styles = {standard, arial};
    // The records are created anew inside the function on every call. Writing changes records, so
    // shared ones would carry changes from the first code page into the second.
    exporter->entities = writeFixedDrawing;
    for (const char* codePage : {"ANSI_1250", "ANSI_1251"}) {
        const QString path = QDir::temp().filePath("fixed.dxf");
        DxfWriter writer(path, codePage);
        ASSERT_TRUE(writer.write(exporter));
        // Each code page has a stored file of its own, since the same texts come out as different
        // bytes.
        const QByteArray expected = readFile(fixture(QStringLiteral("writer_fixed_%1.dxf").arg(codePage)));
        const QByteArray written = readFile(path);
        ASSERT_FALSE(expected.isEmpty()) << codePage;
        EXPECT_EQ(written.size(), expected.size()) << codePage;
        EXPECT_TRUE(written == expected)
            << codePage << ": the first difference is at line "
            << written.left(int(std::mismatch(written.begin(), written.end(), expected.begin(), expected.end()).first -
                                written.begin()))
                       .count('\n') +
                   1;
        // The next page then starts without a file and cannot be compared with the bytes of this
        // one.
        QFile::remove(path);
    }
}

TEST(DxfInterface, geometryHelpers)
{
    // The helpers are members of the interface, and Exporter is simply a concrete class to call
    // them on.
    Exporter helper;
    const DxfLine flipped = helper.lineToDxfLine({1, 2}, {3, 4}, true);
    // The flag true turns the sign of y, so (1, 2) becomes (1, -2); x stays and z is 0.
    EXPECT_EQ(flipped.point, DxfCoord(1, -2, 0));
    EXPECT_EQ(flipped.secondPoint, DxfCoord(3, -4, 0));
    EXPECT_EQ(helper.lineToDxfLine({1, 2}, {3, 4}, false).point, DxfCoord(1, 2, 0));
    EXPECT_EQ(flipped.layer, "0");
    EXPECT_EQ(flipped.color, 256);

    const QList<DxfLine> box = helper.rectangleToLines({0, 0}, {2, 1}, true);
    // Stops here if there are not four lines, because the checks below go through them by index.
    ASSERT_EQ(box.size(), 4);
    // The lines run round the box end to end: (0, 0), (0, 1), (2, 1), (2, 0) and back to the
    // start.
    EXPECT_EQ(box[0].point, DxfCoord(0, 0, 0));
    EXPECT_EQ(box[0].secondPoint, DxfCoord(0, 1, 0));
    EXPECT_EQ(box[1].secondPoint, DxfCoord(2, 1, 0));
    EXPECT_EQ(box[2].secondPoint, DxfCoord(2, 0, 0));
    EXPECT_EQ(box[3].secondPoint, DxfCoord(0, 0, 0));

    // With four corners given, the lines follow them in the order of the arguments, and the last
    // line leads from the fourth corner back to the first.
    const QList<DxfLine> quad = helper.rectangleToLines({0, 0}, {1, 0}, {1, 1}, {0, 1}, false);
    EXPECT_EQ(quad[3].point, DxfCoord(0, 1, 0));
    EXPECT_EQ(quad[3].secondPoint, DxfCoord(0, 0, 0));

    QPointF p(1, 0);
    helper.rotatePoint(p, 90, {0, 0});
    EXPECT_NEAR(p.x(), -4.37e-8, 1e-9); // the angle passes through single precision
    // Demands the small error. A result of exactly 0 would mean that the calculation had changed,
    // and with it the coordinates in exported drawings.
    EXPECT_NE(p.x(), 0.0);
    EXPECT_NEAR(p.y(), 1.0, 1e-12);

    QPointF s(2, -3);
    helper.scalePoint(s, 0.5f);
    // Both coordinates are multiplied, with the origin as the fixed point: 2 becomes 1 and -3
    // becomes -1.5.
    EXPECT_EQ(s, QPointF(1, -1.5));
}
