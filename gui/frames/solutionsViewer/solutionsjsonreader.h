#pragma once

#include "workbench_export.h"

#include "gui/frames/solutionsViewer/localsolutionsexplorerfiles.h"

#include <QByteArray>
#include <QList>
#include <QString>

/// Reads the JSON replies of the sample-solutions service. The bodies come from the network, so the
/// reader bounds what it takes: a body above MAX_BODY_BYTES, categories nested deeper than
/// MAX_CATEGORY_DEPTH and more than MAX_ENTRIES entries of any list are refused as a whole. A refused
/// or unreadable body gives empty lists and an error text; values of a wrong type read as empty.
class WORKBENCH_EXPORT SolutionsJsonReader
{
public:
    static constexpr int MAX_BODY_BYTES = 16 * 1024 * 1024;
    static constexpr int MAX_CATEGORY_DEPTH = 32;
    static constexpr int MAX_ENTRIES = 10000;

    /// The reply to "fetch" = "meta".
    struct Meta
    {
        QList<SolutionCategory> categories;
        QList<SolutionFilter> filters;
    };

    /// The reply to "fetch" = "data".
    struct Page
    {
        int page = 0;
        int pageCount = 0;
        QList<SolutionRecordData> projects;
    };

    /// True when the body is a JSON object within the limits; otherwise the lists stay empty and
    /// error (when given) says why.
    static bool readMeta(const QByteArray& body, Meta& meta, QString* error = nullptr);
    static bool readPage(const QByteArray& body, Page& page, QString* error = nullptr);

private:
    SolutionsJsonReader() = delete;
};
