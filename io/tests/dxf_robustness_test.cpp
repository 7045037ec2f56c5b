// Hostile DXF input: truncated and mutated files, ASCII and binary. Every read must end with a clear
// result: success, or failure with an error text; never a crash, a hang or unbounded memory.
#include "dxf_testsupport.h"

#include "io/dxf/dxfreader.h"

#include <gtest/gtest.h>

#include <random>

using namespace dxftest;

namespace {

/// Reads the bytes; checks that a failure carries an error. Returns whether the read succeeded.
bool readChecked(const QByteArray& bytes, const std::string& what)
{
    const QString path = writeFile("hostile.dxf", bytes);
    Recorder recorder;
    DxfReader reader(path);
    const bool ok = reader.readDxf(&recorder);
    if (!ok) {
        EXPECT_NE(reader.error(), DxfReader::NoError) << what;
        EXPECT_FALSE(reader.errorString().isEmpty()) << what;
    }
    return ok;
}

/// A cut may read as complete only at a section boundary: before the first section, or right after
/// an ENDSEC (ASCII "ENDSEC" line, binary "ENDSEC" string).
bool cutAtBoundary(const QByteArray& whole, int cut, bool binary)
{
    const QByteArray head = whole.left(cut);
    const int firstSection = whole.indexOf(binary ? QByteArray("SECTION\0", 8) : QByteArray("SECTION"));
    if (cut <= firstSection)
        return true;
    if (whole.indexOf(binary ? QByteArray("EOF\0", 4) : QByteArray("EOF")) + 3 <= cut)
        return true;
    if (binary)
        return head.endsWith(QByteArray("ENDSEC\0", 7));
    return head.trimmed().endsWith("ENDSEC");
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    const auto pick = [&](int n) { return n <= 0 ? 0 : int(random() % unsigned(n)); };
    const int kind = pick(6);
    const int at = pick(bytes.size());
    switch (kind) {
    case 0: // flip a byte
        if (!bytes.isEmpty())
            bytes[at] = char(random());
        break;
    case 1: // drop a range
        bytes.remove(at, 1 + pick(64));
        break;
    case 2: // duplicate a range
        bytes.insert(at, bytes.mid(pick(bytes.size()), 1 + pick(200)));
        break;
    case 3: // a huge count where a number stood
        bytes.insert(at, "2147483647");
        break;
    case 4: // a stray NUL or line end
        bytes.insert(at, random() % 2 ? QByteArray(1, '\0') : QByteArray("\n"));
        break;
    default: // swap two lines' worth of bytes
        if (bytes.size() > 40) {
            const int other = pick(bytes.size() - 20);
            const QByteArray a = bytes.mid(at, 10);
            bytes.replace(at, 10, bytes.mid(other, 10));
            bytes.replace(other, 10, a);
        }
        break;
    }
    return bytes;
}

const std::vector<std::pair<const char*, bool>> corpus = {
    {"callorder.dxf", false},       {"ezdxf_r12.dxf", false},         {"ezdxf_r2000.dxf", false},
    {"ezdxf_r12_binary.dxf", true}, {"ezdxf_r2000_binary.dxf", true}, {"dxflib_transform_insert.dxf", false}};

} // namespace

TEST(DxfRobustness, truncatedFilesAreIncompleteReads)
{
    for (const auto& file : corpus) {
        const QByteArray whole = readFile(fixture(file.first));
        ASSERT_FALSE(whole.isEmpty()) << file.first;
        ASSERT_TRUE(readChecked(whole, file.first)) << file.first;
        // About 300 evenly spread cuts of each file.
        const int step = std::max(1, whole.size() / 300);
        for (int cut = 0; cut < whole.size(); cut += step) {
            const std::string what = std::string(file.first) + " cut at " + std::to_string(cut);
            const bool ok = readChecked(whole.left(cut), what);
            if (ok) {
                EXPECT_TRUE(cutAtBoundary(whole, cut, file.second)) << what << " read as complete";
            }
        }
    }
}

TEST(DxfRobustness, mutatedFilesEndWithAClearResult)
{
    std::mt19937 random(20240607); // fixed seed: the same mutants on every run
    for (const auto& file : corpus) {
        const QByteArray whole = readFile(fixture(file.first));
        for (int i = 0; i < 250; ++i) {
            QByteArray mutant = whole;
            const int rounds = 1 + int(random() % 4);
            for (int k = 0; k < rounds; ++k)
                mutant = mutate(mutant, random);
            readChecked(mutant, std::string(file.first) + " mutant " + std::to_string(i));
        }
    }
}

TEST(DxfRobustness, pathologicalInputs)
{
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"one endless line", QByteArray(3 << 20, 'x')},
        {"endless binary string", QByteArray("AutoCAD Binary DXF\r\n\x1a\0\0\0", 24) + QByteArray(3 << 20, 'A')},
        {"binary sentinel only", QByteArray("AutoCAD Binary DXF\r\n\x1a\0", 22)},
        {"binary sentinel cut", QByteArray("AutoCAD Binary DXF\r\n", 20)},
        {"huge group code", "99999999999999999999\nx\n"},
        {"negative group codes", "-5\nx\n-1\ny\n0\nEOF\n"},
        {"only zeros", QByteArray(4096, '\0')},
        {"section without name", "0\nSECTION\n0\nSECTION\n0\nEOF\n"},
        {"nested sections", "0\nSECTION\n2\nENTITIES\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n"},
        {"block without end", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nLINE\n0\nENDSEC\n0\nEOF\n"},
        {"table without ENDTAB", "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nL\n0\nENDSEC\n0\nEOF\n"},
        {"hatch edges before any loop",
         "0\nSECTION\n2\nENTITIES\n0\nHATCH\n93\n5\n72\n1\n10\n1\n20\n2\n42\n1\n73\n1\n0\nENDSEC\n"},
        {"vertex groups with no polyline vertex", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n20\n1\n42\n1\n0\nENDSEC\n"},
    };
    for (const auto& c : cases)
        readChecked(c.second, c.first);
}
