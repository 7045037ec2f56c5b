// libFuzzer target of the sample-solutions service's JSON replies. The first input byte picks the
// reply: even, the rest is a reply to the categories-and-filters request; odd, a page of solutions.
// Either gives lists within the reader's limits, or empty lists with an error.
// Run for example:
//   LSAN_OPTIONS=suppressions=testsupport/sanitizers/lsan.supp solutions_json_fuzz -max_total_time=300
#include "gui/frames/solutionsViewer/solutionsjsonreader.h"
#include "testsupport/fuzzsetup.h"

#include <cstdint>
#include <cstdlib>

namespace {

int countCategories(const QList<SolutionCategory>& categories, int depth)
{
    if (depth > SolutionsJsonReader::MAX_CATEGORY_DEPTH)
        std::abort();
    int n = categories.size();
    for (const SolutionCategory& category : categories)
        n += countCategories(category.subcategories, depth + 1);
    return n;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    return fuzzsetup::initialize(argc, argv, false);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QString error;
    if (data[0] & 1) {
        SolutionsJsonReader::Page page;
        const bool ok = SolutionsJsonReader::readPage(body, page, &error);
        if (!ok && (!page.projects.isEmpty() || error.isEmpty()))
            std::abort();
        if (page.projects.size() > SolutionsJsonReader::MAX_ENTRIES)
            std::abort();
    } else {
        SolutionsJsonReader::Meta meta;
        const bool ok = SolutionsJsonReader::readMeta(body, meta, &error);
        if (!ok && (!meta.categories.isEmpty() || !meta.filters.isEmpty() || error.isEmpty()))
            std::abort();
        if (countCategories(meta.categories, 1) > SolutionsJsonReader::MAX_ENTRIES)
            std::abort();
    }
    return 0;
}
