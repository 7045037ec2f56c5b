// The DXF reader: sections, call order, the mended faults, binary DXF and text decoding.
#include "dxf_testsupport.h"

#include "io/dxf/dxfreader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>

#include <clocale>
#include <cstdio>
#include <cstdlib>

using namespace dxftest;

namespace {

using Groups = std::vector<std::pair<int, QByteArray>>;

/// An ASCII file whose ENTITIES section holds the groups.
QByteArray entitiesFile(const Groups& body)
{
    Groups all{{0, "SECTION"}, {2, "ENTITIES"}};
    all.insert(all.end(), body.begin(), body.end());
    all.push_back({0, "ENDSEC"});
    all.push_back({0, "EOF"});
    return ascii(all);
}

} // namespace

// The recorded calls are compared as one whole list, so an extra, lost or reordered callback fails
// as surely as a wrong one. The checks after it then look at the values each callback delivered.
TEST(DxfReader, callsTheInterfaceInFileOrderWithTheFileValues)
{
    const ReadResult result = read(fixture("callorder.dxf"));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Recorder& r = *result.recorder;
    // The numbers in these strings are counts: two header variables and three polyline vertices.
    // Vertices get no entry of their own, because a polyline arrives complete in a single call.
    EXPECT_EQ(r.calls, QStringList({"addHeader 2", "addLayer 0", "addLayer Wires", "addBlock Empty", "endBlock",
                                    "addPolyline 3", "addDimAlign", "linkImage photo.png"}));

    EXPECT_EQ(r.header.at("$ACADVER").stringValue, "AC1015");
    EXPECT_EQ(*r.header.at("$INSBASE").getCoord(), DxfCoord(1.5, 2.5, 0));
    // This asserts instead of expecting because the lines below index layers[1], which would be
    // out of range if a layer were lost.
    ASSERT_EQ(r.layers.size(), 2u);
    EXPECT_EQ(r.layers[1].color, 1);
    EXPECT_EQ(r.layers[1].lineType, "DASHED");
    EXPECT_FALSE(r.layers[1].plotFlag);
    EXPECT_EQ(r.layers[1].lineWeight, 25);
    EXPECT_EQ(r.layers[1].handle, "11");

    const DxfPolyline& polyline = r.polylines.at(0);
    EXPECT_EQ(polyline.handle, "30");
    EXPECT_EQ(polyline.layer, "Wires");
    EXPECT_EQ(polyline.flags, 1);
    ASSERT_EQ(polyline.vertices.size(), 3u);
    EXPECT_EQ(polyline.vertices[1]->point, DxfCoord(10, 0, 0));
    EXPECT_EQ(polyline.vertices[1]->bulge, 1);
    EXPECT_EQ(polyline.vertices[2]->handle, "33");

    // Dimensions are recorded through a pointer to their base type, so the cast proves which
    // concrete kind the reader built. It yields null for any other kind, and the assertion then
    // stops the test before the pointer is used.
    const auto aligned = std::dynamic_pointer_cast<DxfDimAligned>(r.dimensions.at(0));
    ASSERT_TRUE(aligned);
    EXPECT_EQ(aligned->entityType, DxfEntity::DIMALIGNED);
    EXPECT_EQ(aligned->getDimPoint(), DxfCoord(0, 5, 0));
    EXPECT_EQ(aligned->getDef2Point(), DxfCoord(10, 0, 0));
    EXPECT_EQ(aligned->getName(), "*D1");

    const DxfImageDef& image = r.imageDefs.at(0);
    EXPECT_EQ(image.handle, "41");
    EXPECT_EQ(image.sizeU, 640);
    EXPECT_EQ(image.sizeV, 480);
    EXPECT_EQ(image.loaded, 1);
}

TEST(DxfReader, crLfAndLfFilesGiveTheSameCalls)
{
    QByteArray bytes = readFile(fixture("callorder.dxf"));
    // This read must come before the next one: replace() changes bytes in place, so from there on
    // bytes holds the CR LF text and no longer the LF text.
    const ReadResult lf = readBytes(bytes);
    const ReadResult crlf = readBytes(bytes.replace("\n", "\r\n"));
    ASSERT_TRUE(crlf.ok) << crlf.error.toStdString();
    EXPECT_EQ(crlf.recorder->calls, lf.recorder->calls);
    // The equality above would also hold if both reads went wrong in the same way, so one value is
    // checked against a literal. A carriage return kept in the value would show here as a longer
    // name.
    EXPECT_EQ(crlf.recorder->layers.at(1).name, "Wires");
}

// Each case pairs a whole file with the calls it must produce. All of them succeed; what differs
// is how much of the file is turned into callbacks.
TEST(DxfReader, fileLevelCases)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool ok;
        QStringList calls;
    };
    // The line has no Z groups (30 and 31), yet the expected call is "addLine 1,2,0 3,4,0": a
    // coordinate that is not given reads as 0.
    const QByteArray line = "0\nLINE\n10\n1\n20\n2\n11\n3\n21\n4\n";
    // Section names match exactly, so "ENTITIES " with a trailing space is skipped like an unknown
    // section, without an error. In the last case the spaces after \xBF matter to the compiler
    // too: a hex escape takes in every hex digit that follows, so a 0 placed directly behind it
    // would become part of the escape.
    const std::vector<Case> cases = {
        {"empty file", "", true, {}},
        {"blank lines only", "\n\n  \n", true, {}},
        {"section name with a trailing space is skipped",
         "0\nSECTION\n2\nENTITIES \n" + line + "0\nENDSEC\n0\nEOF\n",
         true,
         {}},
        {"EOF in the middle ends the read", "0\nEOF\n0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n", true, {}},
        {"CLASSES and unknown sections are skipped",
         "0\nSECTION\n2\nCLASSES\n0\nCLASS\n1\nX\n0\nENDSEC\n0\nSECTION\n2\nTHUMBNAILIMAGE\n90\n3\n310\nABCDEF\n0\nENDS"
         "EC\n0\nSECTION\n2\nENTITIES\n" +
             line + "0\nENDSEC\n0\nEOF\n",
         true,
         {"addLine 1,2,0 3,4,0"}},
        {"missing EOF after a complete section is accepted",
         "0\nSECTION\n2\nENTITIES\n" + line + "0\nENDSEC\n",
         true,
         {"addLine 1,2,0 3,4,0"}},
        {"group codes right-aligned with spaces, UTF-8 byte-order mark",
         "\xEF\xBB\xBF  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n1\n 20\n2\n 11\n3\n 21\n4\n  0\nENDSEC\n  0\nEOF\n",
         true,
         {"addLine 1,2,0 3,4,0"}},
    };
    // Expectations are used here so that one failing case does not hide the rest; the case name in
    // the message tells which file it was.
    for (const Case& c : cases) {
        const ReadResult result = readBytes(c.bytes);
        EXPECT_EQ(result.ok, c.ok) << c.name << ": " << result.error.toStdString();
        EXPECT_EQ(result.recorder->calls, c.calls) << c.name;
    }
}

TEST(DxfReader, missingFileIsAnOpenErrorWithoutCallbacks)
{
    // The test relies on no file of this name lying in the temporary directory. A recorder exists
    // even when opening fails, which is why its empty call list can be checked.
    const ReadResult result = read(QDir::temp().filePath("no-such.dxf"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, DxfReader::OpenError);
    EXPECT_TRUE(result.recorder->calls.isEmpty());
}

// A reader is good for one pass. The second call returns false with OpenError although the file is
// still there and the first pass succeeded, so a caller needs a new DxfReader for each read.
TEST(DxfReader, oneReaderReadsOnce)
{
    Recorder recorder;
    DxfReader reader(fixture("callorder.dxf"));
    EXPECT_TRUE(reader.readDxf(&recorder));
    EXPECT_FALSE(reader.readDxf(&recorder));
    EXPECT_EQ(reader.error(), DxfReader::OpenError);
}

TEST(DxfReader, fileEndingInsideAnEntityIsAnIncompleteRead)
{
    // Each cut leaves the last entity, entry or section unfinished.
    const QByteArray full = readFile(fixture("callorder.dxf"));
    // Most cuts end at the first occurrence of a word. The dimension cut searches for ENDSEC from
    // DIMENSION onwards, because earlier sections have an ENDSEC of their own. The last cut goes
    // one byte further back than the "Wires" cut, so the line break after the group code is lost
    // as well as the value.
    const std::vector<std::pair<const char*, QByteArray>> cuts = {
        {"inside the header", full.left(full.indexOf("$INSBASE"))},
        {"inside a table entry", full.left(full.indexOf("Wires"))},
        {"inside a block", full.left(full.indexOf("ENDBLK"))},
        {"inside the vertices", full.left(full.indexOf("SEQEND"))},
        {"inside the last dimension", full.left(full.indexOf("ENDSEC", full.indexOf("DIMENSION")))},
        {"inside an image definition", full.left(full.indexOf("640"))},
        {"right after SECTION", full.left(full.indexOf("ENTITIES"))},
        {"between a code and its value", full.left(full.indexOf("Wires") - 1)},
    };
    // The same three facts must hold for each cut: failure, IncompleteError and not FormatError,
    // and a message that says the file "ends". Rewording that message in the reader breaks this
    // test.
    for (const auto& cut : cuts) {
        const ReadResult result = readBytes(cut.second);
        EXPECT_FALSE(result.ok) << cut.first;
        EXPECT_EQ(result.errorCode, DxfReader::IncompleteError) << cut.first;
        EXPECT_TRUE(result.error.contains("ends")) << cut.first << ": " << result.error.toStdString();
    }
    // The entity cut off is not delivered; what came before it is.
    const ReadResult vertices = readBytes(full.left(full.indexOf("SEQEND")));
    // The calls are joined because the recorded string carries a vertex count, as in "addPolyline
    // 3". QStringList::contains compares whole entries and would miss it, which would let this
    // check pass for the wrong reason.
    EXPECT_FALSE(vertices.recorder->calls.join(' ').contains("addPolyline"));
    EXPECT_TRUE(vertices.recorder->calls.contains("endBlock"));
    // A header cut off is not delivered either.
    EXPECT_TRUE(readBytes(full.left(full.indexOf("$INSBASE"))).recorder->calls.isEmpty());
}

TEST(DxfReader, malformedGroupsAreFormatErrorsNamingTheLine)
{
    const std::vector<std::pair<QByteArray, const char*>> cases = {
        {entitiesFile({{0, "LINE"}, {10, "1,5"}}), "line 8"},
        {entitiesFile({{0, "LINE"}, {10, "1.5x"}}), "line 8"},
        {entitiesFile({{0, "LINE"}, {10, "nan"}}), "line 8"},
        {entitiesFile({{0, "LINE"}, {62, "7.5"}}), "line 8"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\nten\n1\n", "line 7"},
        {"0\nSECTION\n2\nENTITIES\n10\n1\n0\nENDSEC\n", "line 6"},
    };
    for (const auto& c : cases) {
        const ReadResult result = readBytes(c.first);
        EXPECT_FALSE(result.ok) << c.first.constData();
        EXPECT_EQ(result.errorCode, DxfReader::FormatError) << c.first.constData();
        EXPECT_TRUE(result.error.contains(c.second)) << result.error.toStdString() << " / " << c.second;
        // The faulty LINE must not be delivered half filled. These files have no header, table or
        // block either, so the list has to be entirely empty.
        EXPECT_TRUE(result.recorder->calls.isEmpty());
    }
}

TEST(DxfReader, eachTableEntryStartsFromFreshDefaults)
{
    // In each table the first entry sets many values and the second gives just a name, so anything
    // carried over from the first shows up in the second. In DIMSTYLE the handle comes in group
    // 105, while group 5 holds dimblk; in LAYER group 5 is the handle.
    const QByteArray bytes =
        ascii({{0, "SECTION"}, {2, "TABLES"},    {0, "TABLE"}, {2, "LTYPE"},    {0, "LTYPE"},    {2, "DASHED"},
               {3, "Dashed"},  {73, "2"},        {40, "0.75"}, {49, "0.5"},     {49, "-0.25"},   {0, "LTYPE"},
               {2, "PLAIN"},   {0, "ENDTAB"},    {0, "TABLE"}, {2, "LAYER"},    {0, "LAYER"},    {2, "A"},
               {62, "1"},      {6, "DASHED"},    {290, "0"},   {370, "50"},     {5, "AA"},       {0, "LAYER"},
               {2, "B"},       {0, "ENDTAB"},    {0, "TABLE"}, {2, "DIMSTYLE"}, {0, "DIMSTYLE"}, {105, "D1"},
               {2, "ISO"},     {5, "_ArchTick"}, {41, "5"},    {0, "DIMSTYLE"}, {2, "Second"},   {0, "ENDTAB"},
               {0, "ENDSEC"},  {0, "EOF"}});
    const ReadResult result = readBytes(bytes);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Recorder& r = *result.recorder;
    ASSERT_EQ(r.lineTypes.size(), 2u);
    // The count comes from group 73 and the length, 0.75, from group 40. They agree with the two
    // dashes, 0.5 and -0.25, whose absolute values add up to the same length.
    EXPECT_EQ(r.lineTypes[0].elementCount, 2);
    EXPECT_EQ(r.lineTypes[0].patternLength, 0.75);
    EXPECT_TRUE(r.lineTypes[1].dashes.isEmpty());
    EXPECT_EQ(r.lineTypes[1].description, "");
    ASSERT_EQ(r.layers.size(), 2u);
    // Layer A set colour 1, line type DASHED, no plotting, line weight 50 and handle AA. B must
    // show none of these, but the defaults checked here.
    EXPECT_EQ(r.layers[1].color, 7);
    EXPECT_EQ(r.layers[1].lineType, "CONTINUOUS");
    EXPECT_TRUE(r.layers[1].plotFlag);
    EXPECT_EQ(r.layers[1].lineWeight, -3);
    EXPECT_EQ(r.layers[1].handle, "");
    ASSERT_EQ(r.dimStyles.size(), 2u);
    // If group 5 were treated as a handle here, as in the other tables, the handle would read
    // "_ArchTick" and dimblk would stay empty.
    EXPECT_EQ(r.dimStyles[0].handle, "D1");
    EXPECT_EQ(r.dimStyles[0].dimblk, "_ArchTick");
    // The first style set 41 to 5, so 2.5 here is the default and not a leftover.
    EXPECT_EQ(r.dimStyles[1].dimasz, 2.5);
    EXPECT_EQ(r.dimStyles[1].dimblk, "");
}

TEST(DxfReader, firstGroupOfABlocksFirstEntityReachesIt)
{
    // The groups under test stand directly after the entity type: layer "Symbols" after LINE and
    // handle "7F" after CIRCLE. A reader that drops or misdirects one group while passing from the
    // block's own groups to its entities would lose exactly these. The block has layer "0", so a
    // mix-up of the two layers shows.
    const QByteArray bytes = ascii({{0, "SECTION"}, {2, "BLOCKS"}, {0, "BLOCK"},   {8, "0"},  {2, "Sym"}, {10, "1"},
                                    {20, "2"},      {0, "LINE"},   {8, "Symbols"}, {10, "0"}, {20, "0"},  {11, "5"},
                                    {21, "0"},      {0, "CIRCLE"}, {5, "7F"},      {10, "1"}, {20, "1"},  {40, "2"},
                                    {0, "ENDBLK"},  {8, "0"},      {0, "ENDSEC"},  {0, "EOF"}});
    const ReadResult result = readBytes(bytes);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Recorder& r = *result.recorder;
    // addBlock must come before the block's entities, so the reader has to deliver the block when
    // the first entity begins and not wait for ENDBLK. The layer group after ENDBLK causes no
    // call.
    EXPECT_EQ(r.calls, QStringList({"addBlock Sym", "addLine 0,0,0 5,0,0", "addCircle 1,1,0", "endBlock"}));
    EXPECT_EQ(r.lines.at(0).layer, "Symbols");
    EXPECT_EQ(r.circles.at(0).handle, "7F");
    EXPECT_EQ(r.blocks.at(0).point, DxfCoord(1, 2, 0));
}

TEST(DxfReader, vertexListWithoutSeqendHoldsEachVertexOnce)
{
    // The LINE has to close the vertex list, since no SEQEND does. Both the next VERTEX and the
    // LINE end a pending vertex; adding it at more than one of those points would give a count
    // above 2. The polyline must also come out before the LINE that ended it.
    const ReadResult result = readBytes(entitiesFile({{0, "POLYLINE"},
                                                      {70, "0"},
                                                      {0, "VERTEX"},
                                                      {10, "1"},
                                                      {20, "1"},
                                                      {0, "VERTEX"},
                                                      {10, "2"},
                                                      {20, "2"},
                                                      {0, "LINE"},
                                                      {10, "0"},
                                                      {11, "1"}}));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.recorder->calls, QStringList({"addPolyline 2", "addLine 0,0,0 1,0,0"}));
}

TEST(DxfReader, seqendGroupsDoNotOverwriteThePolyline)
{
    // SEQEND carries a handle and a layer of its own, in the same group codes as the polyline's.
    // The polyline is still pending at that point, so these groups must not be applied to it: "A0"
    // and "Wires" have to survive "A9" and "Other".
    const ReadResult result = readBytes(entitiesFile({{0, "POLYLINE"},
                                                      {5, "A0"},
                                                      {8, "Wires"},
                                                      {0, "VERTEX"},
                                                      {10, "1"},
                                                      {20, "1"},
                                                      {0, "SEQEND"},
                                                      {5, "A9"},
                                                      {8, "Other"}}));
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.recorder->polylines.at(0).handle, "A0");
    EXPECT_EQ(result.recorder->polylines.at(0).layer, "Wires");
}

TEST(DxfReader, statedCountsReserveNoMoreThanTheFileCanHold)
{
    // The capacities are read inside the callbacks, from the object the reader itself filled. A
    // copy of a vector need not keep the capacity of its source, so looking at recorded copies
    // afterwards would prove nothing.
    struct CapacityProbe : Recorder
    {
        size_t lwCapacity = 0;
        size_t knotCapacity = 0;
        size_t loopCapacity = 0;
        void addLWPolyline(const DxfLWPolyline& data) override { lwCapacity = data.vertices.capacity(); }
        void addSpline(const DxfSpline* data) override { knotCapacity = data->knots.capacity(); }
        void addHatch(const DxfHatch* data) override { loopCapacity = data->loops.capacity(); }
    };
    // 2147483647 is the largest signed 32-bit integer, while the file holds one vertex, one knot
    // and one loop at most. The -5 covers the opposite end: a negative count converted to size_t
    // becomes a huge number.
    const QByteArray bytes = entitiesFile({{0, "LWPOLYLINE"},
                                           {90, "2147483647"},
                                           {10, "1"},
                                           {20, "2"},
                                           {0, "SPLINE"},
                                           {72, "2147483647"},
                                           {73, "-5"},
                                           {40, "0"},
                                           {0, "HATCH"},
                                           {91, "2147483647"},
                                           {92, "1"}});
    CapacityProbe probe;
    DxfReader reader(writeFile("counts.dxf", bytes));
    ASSERT_TRUE(reader.readDxf(&probe)) << reader.errorString().toStdString();
    // Capacity counts elements and the limit counts bytes. As each element needs more than one
    // byte of the file, the file's size is a generous upper bound for any count it could
    // truthfully state.
    EXPECT_LE(probe.lwCapacity, size_t(bytes.size()));
    EXPECT_LE(probe.knotCapacity, size_t(bytes.size()));
    EXPECT_LE(probe.loopCapacity, size_t(bytes.size()));
}

TEST(DxfReader, binaryFilesFollowThePublishedLayout)
{
    // R13 and later: two-byte group codes, values sized by the code's range.
    BinaryDxf r2000;
    // Binary groups have no separators, so a value read with the wrong size puts every later group
    // out of step. That is why the file includes groups whose content is not checked: 1070 with
    // two bytes, 1071 with four, and a 310 chunk that contains a zero byte. The MTEXT after the
    // extended data shows the reader is still in step.
    r2000.text(0, "SECTION")
        .text(2, "HEADER")
        .text(9, "$ACADVER")
        .text(1, "AC1015")
        .text(9, "$DWGCODEPAGE")
        .text(3, "ANSI_1250")
        .text(0, "ENDSEC")
        .text(0, "SECTION")
        .text(2, "TABLES")
        .text(0, "TABLE")
        .text(2, "LAYER")
        .text(0, "LAYER")
        .text(2, "Binary")
        .int16(70, 0)
        .int16(62, 3)
        .boolean(290, false)
        .int16(370, -3)
        .text(0, "ENDTAB")
        .text(0, "ENDSEC")
        .text(0, "SECTION")
        .text(2, "ENTITIES")
        .text(0, "LWPOLYLINE")
        .text(5, "2A")
        .text(8, "P\xB3yty")
        .int32(90, 2)
        .int16(70, 1)
        .real(10, 1.5)
        .real(20, -2)
        .real(10, 3)
        .real(20, 4)
        .real(42, 0.5)
        .text(1001, "APP")
        .int16(1070, 12)
        .int32(1071, 70000)
        .text(0, "MTEXT")
        .real(10, 0)
        .real(20, 0)
        .real(40, 2.5)
        .text(1, "Tekst")
        .chunk(310, QByteArray("\x00\x01\x02", 3))
        .text(0, "ENDSEC")
        .text(0, "EOF");
    ReadResult result = readBytes(r2000.bytes());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const Recorder& r = *result.recorder;
    EXPECT_EQ(r.calls.first(), "addHeader 2");
    ASSERT_EQ(r.layers.size(), 1u);
    EXPECT_EQ(r.layers[0].color, 3);
    EXPECT_FALSE(r.layers[0].plotFlag);
    ASSERT_EQ(r.lwPolylines.size(), 1u);
    const DxfLWPolyline& polyline = r.lwPolylines[0];
    EXPECT_EQ(polyline.handle, "2A");
    // Byte 0xB3 is "ł" in ANSI_1250, so the code page named in the header must be in force by the
    // time the entities are read. Binary files go through the same text decoding as ASCII ones.
    EXPECT_EQ(polyline.layer, QString::fromUtf8("Płyty"));
    EXPECT_EQ(polyline.vertexCount, 2);
    EXPECT_EQ(polyline.flags, 1);
    ASSERT_EQ(polyline.vertices.size(), 2u);
    EXPECT_EQ(polyline.vertices[0].x, 1.5);
    // Group 42 comes after the second pair of coordinates, so the bulge belongs to the second
    // vertex and not to the polyline as a whole.
    EXPECT_EQ(polyline.vertices[1].bulge, 0.5);
    EXPECT_EQ(r.mtexts.at(0).text, "Tekst");
}

TEST(DxfReader, binaryR12UsesOneByteCodesWithEscape255)
{
    // Codes above 254 do not fit in one byte and are written as 255 followed by a two-byte code:
    // 1001 becomes FF E9 03. The leading 999 comment puts such an escaped code first in the file,
    // so the reader cannot count on finding a plain "0 SECTION" when it tells the two layouts
    // apart.
    BinaryDxf r12(false);
    r12.text(999, "comment")
        .text(0, "SECTION")
        .text(2, "ENTITIES")
        .text(0, "LINE")
        .text(8, "L")
        .real(10, 1)
        .real(20, 2)
        .real(11, 3)
        .real(21, 4)
        .int16(62, 1)
        .text(1001, "APP")
        .text(1000, "data")
        .text(0, "ENDSEC")
        .text(0, "EOF");
    const ReadResult result = readBytes(r12.bytes());
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.recorder->calls, QStringList({"addLine 1,2,0 3,4,0"}));
    EXPECT_EQ(result.recorder->lines.at(0).color, 1);
}

TEST(DxfReader, binarySixteenBitOneReadsAsOne)
{
    BinaryDxf file;
    file.text(0, "SECTION").text(2, "ENTITIES").text(0, "3DFACE");
    QByteArray bytes = file.bytes();
    bytes += QByteArray("\x46\x00\x01\x00", 4); // group 70, the bytes 0x01 0x00
    // A new BinaryDxf begins with the 22-byte signature of binary DXF. mid(22) drops it, so that
    // just the closing groups are appended to the file already begun.
    bytes += BinaryDxf().text(0, "ENDSEC").text(0, "EOF").bytes().mid(22);
    const ReadResult result = readBytes(bytes);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.recorder->faces.at(0).edgeFlags, 1);
}

TEST(DxfReader, truncatedBinaryIsAnIncompleteRead)
{
    BinaryDxf file;
    file.text(0, "SECTION").text(2, "ENTITIES").text(0, "LINE").real(10, 1).real(20, 2);
    const QByteArray bytes = file.bytes();
    // The signature fills bytes 0 to 21 and the first code bytes 22 and 23, so a cut at 23 splits
    // that code. A cut at 30 leaves "SECTIO" without its terminating zero. Four bytes less than
    // the whole halves the last eight-byte real. The full length has complete groups, but the
    // entity and its section are still open.
    for (int cut : {23, 30, int(bytes.size()) - 4, int(bytes.size())}) {
        const ReadResult result = readBytes(bytes.left(cut));
        EXPECT_FALSE(result.ok) << cut;
        EXPECT_EQ(result.errorCode, DxfReader::IncompleteError) << cut << result.error.toStdString();
    }
}

TEST(DxfReader, textIsDecodedByTheFilesCodePage)
{
    struct Case
    {
        const char* name;
        QByteArray header;
        QByteArray text;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"ANSI_1250", "9\n$DWGCODEPAGE\n3\nANSI_1250\n", "Zasilanie g\xb3\xf3wne",
         QString::fromUtf8("Zasilanie główne")},
        {"ANSI_1251", "9\n$DWGCODEPAGE\n3\nANSI_1251\n", "\xd9\xe8\xf2 \xf3\xef\xf0\xe0\xe2\xeb\xe5\xed\xe8\xff",
         QString::fromUtf8("Щит управления")},
        {"R2007 is UTF-8 whatever the code page", "9\n$ACADVER\n1\nAC1021\n9\n$DWGCODEPAGE\n3\nANSI_1250\n",
         "Szafa \xc5\x9b\xd0\xa9", QString::fromUtf8("Szafa śЩ")},
        {"escapes before R2007", "9\n$ACADVER\n1\nAC1015\n9\n$DWGCODEPAGE\n3\nANSI_1252\n", "\\U+0429\\u+0438 ^J^ x",
         QString::fromUtf8("Щи \n^x")},
        {"no code page: UTF-8 when valid", "", "\xc5\x9b", QString::fromUtf8("ś")},
        {"no code page: ANSI_1252 otherwise", "", "caf\xe9", QString::fromUtf8("café")},
    };
    for (const Case& c : cases) {
        // An empty c.header leaves a HEADER section without variables, which is how the two cases
        // without a code page arise.
        const QByteArray bytes = "0\nSECTION\n2\nHEADER\n" + c.header +
                                 "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nTEXT\n1\n" + c.text + "\n0\nENDSEC\n0\nEOF\n";
        const ReadResult result = readBytes(bytes);
        ASSERT_TRUE(result.ok) << c.name << result.error.toStdString();
        EXPECT_EQ(result.recorder->texts.at(0).text, c.expected) << c.name;
    }
}

TEST(DxfReader, numbersReadTheSameUnderADecimalCommaLocale)
{
    // Build a German locale in the sandbox; the C library then writes "1,5" for 1.5.
    const QString localeDir = QDir::temp().filePath("locales");
    QDir().mkpath(localeDir);
    QProcess localedef;
    localedef.start("localedef", {"-i", "de_DE", "-f", "UTF-8", localeDir + "/de_DE.UTF-8"});
    // A tool that does not start, times out or reports failure leads to a skip, because the
    // machine then lacks the means for the test and nothing is known about the reader.
    if (!localedef.waitForFinished(30000) || localedef.exitCode() != 0)
        GTEST_SKIP() << "localedef could not build de_DE.UTF-8";
    // The C library looks up LOCPATH when setlocale is called, so the variable must be set first.
    // It stays set for the rest of the process.
    qputenv("LOCPATH", localeDir.toLocal8Bit());
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not available";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // This confirms that the locale really changes number formatting. Without it the test could
    // pass under a decimal point and say nothing about commas.
    EXPECT_STREQ(probe, "1,5");

    const ReadResult result =
        readBytes(entitiesFile({{0, "CIRCLE"}, {10, "1.5"}, {20, "-2.25e1"}, {30, " .5 "}, {40, "+3"}}));
    // The locale belongs to the whole process, so it is put back before the first assertion: a
    // failing ASSERT leaves the function and would otherwise carry the comma into later tests.
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // "-2.25e1" is -22.5 and " .5 " is 0.5, so exponents, surrounding spaces and a number without
    // a leading digit are accepted, as is the plus sign in the radius.
    EXPECT_EQ(result.recorder->circles.at(0).point, DxfCoord(1.5, -22.5, 0.5));
    EXPECT_EQ(result.recorder->circles.at(0).radius, 3);
}

TEST(DxfReader, nonEntityGroupsInTheEntitiesSectionAreAFormatError)
{
    // OBJECTS is a section the reader does interpret, unlike the unknown ones it skips in
    // fileLevelCases. Group 5 before any group 0 belongs to no object, so it counts as malformed
    // content and not as something to pass over.
    const ReadResult result = readBytes("0\nSECTION\n2\nOBJECTS\n5\nAB\n0\nENDSEC\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errorCode, DxfReader::FormatError);
}
