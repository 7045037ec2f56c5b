/*
 * Feeds hand-written replies to the two static readers, readMeta for the category and filter lists
 * and readPage for one page of projects, and checks the structures they fill. The first tests fix
 * how well-formed replies, wrong value types and absent members are read. The later ones pass
 * malformed, oversized, truncated and randomly changed bodies, where a failed read has to leave
 * its output lists empty. META and PAGE are the shared samples, from which the truncation test and
 * mutated() derive their bodies.
 */
#include "gui/frames/solutionsViewer/solutionsjsonreader.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// An entry is a pair of [id, name] and a list; the list holds child entries for a category and
// [id, text] pairs for an attribute. Value id 30 comes twice and ahead of 10, so the sample covers
// both ordering and repeated ids.
const QByteArray META =
    R"({"categories": [[[1, "Domy"], [[[11, "Parter"], [[[111, "Garaż"], []]]], [[12, "Piętro"], []]]],
                                           [[2, "Biura"], []]],
                            "attributes": [[[5, "Szerokość"], [[30, "600"], [10, "400"], [30, "800"]]],
                                           [[6, "Kolor"], []]]})";

// The second project has a wrong type in each of its three members: a number as name, a string as
// id and an object in place of the thumbnail array.
const QByteArray PAGE = R"({"page": 2, "num_pages": 4, "projects": [
    {"project_name": "Door 1", "url": "s/1", "sheet_name": "R.1", "projectFileUrl": "http://h/p/1.ykp",
     "published_date": "2026-01-02", "id": 71,
     "thumbnails": [{"name": "3D", "url": "http://h/t/1a"}, {"name": "Electric", "url": "http://h/t/1b"},
                    {"name": "sheet", "url": "http://h/t/1c"}, {"name": "model", "url": "http://h/t/1d"}]},
    {"project_name": 7, "id": "x", "thumbnails": {"name": "3d"}}]})";

void expectEmpty(const SolutionsJsonReader::Meta& meta)
{
    EXPECT_TRUE(meta.categories.isEmpty());
    EXPECT_TRUE(meta.filters.isEmpty());
}

/// The same pseudo-random bytes on every run.
QByteArray mutated(const QByteArray& body, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes = body;
    // One to four changes, since bounded(4) yields 0 to 3.
    const int changes = 1 + int(random.bounded(4));
    for (int i = 0; i < changes; ++i) {
        const int at = int(random.bounded(bytes.size()));
        switch (random.bounded(3)) {
        case 0:
            bytes[at] = char(random.bounded(256));
            break;
        case 1:
            // The count may reach past the end; QByteArray then removes only the bytes that are
            // there.
            bytes.remove(at, 1 + int(random.bounded(8)));
            break;
        default:
            // Outside a string this leaves three brackets open, which unbalances the nesting.
            bytes.insert(at, "[[[0,\"\"],[");
            break;
        }
        // bounded() needs a positive bound, so an emptied body ends the changes; this break leaves
        // the for loop.
        if (bytes.isEmpty())
            break;
    }
    return bytes;
}

} // namespace

TEST(SolutionsJsonReader, metaReplyGivesNestedCategoriesAndFilterValuesInIdOrder)
{
    SolutionsJsonReader::Meta meta;
    QString error;
    ASSERT_TRUE(SolutionsJsonReader::readMeta(META, meta, &error)) << error.toStdString();
    ASSERT_EQ(meta.categories.size(), 2);
    const SolutionCategory& homes = meta.categories.at(0);
    EXPECT_EQ(homes.id, QVariant(1));
    EXPECT_EQ(homes.name, QStringLiteral("Domy"));
    ASSERT_EQ(homes.subcategories.size(), 2);
    EXPECT_EQ(homes.subcategories.at(1).name, QStringLiteral("Piętro"));
    ASSERT_EQ(homes.subcategories.at(0).subcategories.size(), 1);
    EXPECT_EQ(homes.subcategories.at(0).subcategories.at(0).id, QVariant(111));
    EXPECT_EQ(meta.categories.at(1).name, QStringLiteral("Biura"));

    ASSERT_EQ(meta.filters.size(), 2);
    const SolutionFilter& width = meta.filters.at(0);
    EXPECT_EQ(width.id, QVariant(5));
    EXPECT_EQ(width.name, QStringLiteral("Szerokość"));
    // Three pairs give two values, because 30 occurs with "600" first and "800" later.
    ASSERT_EQ(width.values.size(), 2);
    EXPECT_EQ(width.values.firstKey(), QVariant(10));
    EXPECT_EQ(width.values.value(QVariant(30)), QStringLiteral("800")) << "a repeated value id keeps the last text";
    EXPECT_TRUE(meta.filters.at(1).values.isEmpty());
}

TEST(SolutionsJsonReader, pageReplyFillsCardsAndReadsWrongTypesAsEmpty)
{
    SolutionsJsonReader::Page page;
    ASSERT_TRUE(SolutionsJsonReader::readPage(PAGE, page));
    EXPECT_EQ(page.page, 2);
    EXPECT_EQ(page.pageCount, 4);
    ASSERT_EQ(page.projects.size(), 2);
    const SolutionRecordData& door = page.projects.at(0);
    EXPECT_EQ(door.name, QStringLiteral("Door 1"));
    EXPECT_EQ(door.url, QStringLiteral("s/1"));
    EXPECT_EQ(door.sheetName, QStringLiteral("R.1"));
    EXPECT_EQ(door.projectFilePath, QStringLiteral("http://h/p/1.ykp"));
    EXPECT_EQ(door.publishedDate, QStringLiteral("2026-01-02"));
    EXPECT_EQ(door.serverId, 71);
    EXPECT_EQ(door.thumbnail3DPath, QStringLiteral("http://h/t/1a"));
    EXPECT_EQ(door.thumbnailElectricPath, QStringLiteral("http://h/t/1b"));
    EXPECT_EQ(door.thumbnailSheetPath, QStringLiteral("http://h/t/1c"));

    const SolutionRecordData& odd = page.projects.at(1);
    EXPECT_TRUE(odd.name.isEmpty());
    EXPECT_EQ(odd.serverId, 0);
    EXPECT_TRUE(odd.thumbnail3DPath.isEmpty());
}

TEST(SolutionsJsonReader, missingPageNumbersReadAsZeroAndAnEmptyProjectListIsNoError)
{
    SolutionsJsonReader::Page page;
    ASSERT_TRUE(SolutionsJsonReader::readPage(R"({"projects": []})", page));
    EXPECT_EQ(page.page, 0);
    EXPECT_EQ(page.pageCount, 0);
    EXPECT_TRUE(page.projects.isEmpty());
}

TEST(SolutionsJsonReader, bodiesThatAreNoObjectOrPassALimitGiveAnErrorAndEmptyLists)
{
    // With a limit of N the first loop opens N + 1 nested entries and the second closes them
    // again, so the brackets balance and the body is still valid JSON.
    QByteArray deep = "{\"categories\": [";
    for (int i = 0; i <= SolutionsJsonReader::MAX_CATEGORY_DEPTH; ++i)
        deep += "[[1,\"c\"],[";
    for (int i = 0; i <= SolutionsJsonReader::MAX_CATEGORY_DEPTH; ++i)
        deep += "]]";
    deep += "]}";

    // MAX_ENTRIES + 1 values with distinct ids, so merging repeated ids cannot bring the number
    // back under the limit.
    QByteArray many = "{\"categories\": [], \"attributes\": [[[1,\"f\"],[";
    for (int i = 0; i <= SolutionsJsonReader::MAX_ENTRIES; ++i)
        many += QByteArray(i ? "," : "") + "[" + QByteArray::number(i) + ",\"v\"]";
    many += "]]]}";

    // The padding alone is MAX_BODY_BYTES long; the text around it pushes the body over the limit.
    QByteArray oversized = "{\"categories\": [], \"pad\": \"";
    oversized += QByteArray(SolutionsJsonReader::MAX_BODY_BYTES, 'x');
    oversized += "\"}";

    const struct
    {
        const char* what;
        QByteArray body;
    } cases[] = {
        {"empty", QByteArray()},
        {"array", "[1, 2]"},
        {"number", "42"},
        {"html error page", "<html><body>404</body></html>"},
        {"categories nested too deep", deep},
        {"too many filter values", many},
        {"oversized", oversized},
    };
    for (const auto& c : cases) {
        SolutionsJsonReader::Meta meta;
        // A leftover entry from before the call: the lists can only be empty afterwards if a
        // failing readMeta clears them.
        meta.categories.append(SolutionCategory());
        QString error;
        EXPECT_FALSE(SolutionsJsonReader::readMeta(c.body, meta, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        expectEmpty(meta);
        SolutionsJsonReader::Page page;
        // Some of these bodies are JSON objects without projects, which readPage may accept as an
        // empty page, so only a success that also delivers projects counts as wrong.
        EXPECT_FALSE(SolutionsJsonReader::readPage(c.body, page, &error) && !page.projects.isEmpty()) << c.what;
    }
}

TEST(SolutionsJsonReader, truncatedRepliesGiveAnErrorAndNoEntries)
{
    for (const QByteArray& body : {META, PAGE}) {
        // Stops one short of the full size: each proper prefix, from the empty one on, lacks the
        // closing brace and is invalid for both readers, whichever sample it comes from.
        for (int length = 0; length < body.size(); ++length) {
            const QByteArray part = body.left(length);
            SolutionsJsonReader::Meta meta;
            QString error;
            EXPECT_FALSE(SolutionsJsonReader::readMeta(part, meta, &error)) << length;
            expectEmpty(meta);
            SolutionsJsonReader::Page page;
            EXPECT_FALSE(SolutionsJsonReader::readPage(part, page, &error)) << length;
            EXPECT_TRUE(page.projects.isEmpty());
        }
    }
}

TEST(SolutionsJsonReader, mutatedRepliesNeverCrashAndStayWithinTheLimits)
{
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        // Odd seeds change META and even ones PAGE, 1500 bodies each; both readers get each body.
        const QByteArray& body = seed % 2 ? META : PAGE;
        const QByteArray bytes = mutated(body, seed);
        SolutionsJsonReader::Meta meta;
        QString error;
        // A changed body may still be readable, so success is accepted too and only a failure has
        // conditions to meet.
        if (!SolutionsJsonReader::readMeta(bytes, meta, &error)) {
            EXPECT_FALSE(error.isEmpty()) << seed;
            expectEmpty(meta);
        }
        SolutionsJsonReader::Page page;
        if (!SolutionsJsonReader::readPage(bytes, page, &error)) {
            EXPECT_TRUE(page.projects.isEmpty()) << seed;
        }
        EXPECT_LE(page.projects.size(), SolutionsJsonReader::MAX_ENTRIES);
    }
}
