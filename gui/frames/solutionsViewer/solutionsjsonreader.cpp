/*
 * Turns the bytes of a service reply into categories and filters, or into one page of projects.
 * Both public calls take the same path: readObject checks the size and parses, then a fresh Reader
 * walks the arrays and counts each entry it enters. Passing a limit throws from whatever depth the
 * walk has reached, and the public call catches it, so the exception does not reach the caller.
 * Results are gathered in a local value and copied out at the end, which makes a reply count as a
 * whole or not at all.
 */
#include "gui/frames/solutionsViewer/solutionsjsonreader.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

/// Thrown inside the reader when a limit is passed; the public calls turn it into an error text.
struct LimitExceeded
{
    QString text;
};

// Holds the entry count for one reply. Each public call makes its own Reader, so the categories,
// filters, filter values, projects and thumbnails of a reply draw on one shared budget, and
// nothing carries over to the next reply.
class Reader
{
public:
    void count()
    {
        // Counts first and compares after: entry 10000 is still accepted, entry 10001 throws.
        if (++entries > SolutionsJsonReader::MAX_ENTRIES)
            throw LimitExceeded{QStringLiteral("more than %1 entries").arg(SolutionsJsonReader::MAX_ENTRIES)};
    }

    // [[id, name], [children...]]
    bool category(const QJsonValue& value, int depth, SolutionCategory& out)
    {
        // Checked before the children are entered, since the method calls itself once per level
        // and the reply decides how deep that goes. The top level is depth 1, so level 32 is read
        // and level 33 is refused.
        if (depth > SolutionsJsonReader::MAX_CATEGORY_DEPTH)
            throw LimitExceeded{
                QStringLiteral("categories nested deeper than %1").arg(SolutionsJsonReader::MAX_CATEGORY_DEPTH)};
        count();
        // [[5,"A"],[[[6,"B"],[]]]] gives id 5, name "A" and one subcategory with id 6 and name
        // "B". An entry of another shape is kept, not skipped: toArray() then yields an empty
        // array, at() an undefined value, and the result is id 0 with an empty name.
        const QJsonArray entry = value.toArray();
        const QJsonArray head = entry.at(0).toArray();
        out.id = QVariant(head.at(0).toInt());
        out.name = head.at(1).toString();
        for (const QJsonValue& child : entry.at(1).toArray()) {
            SolutionCategory sub;
            category(child, depth + 1, sub);
            out.subcategories.append(sub);
        }
        return true;
    }

    // [[id, name], [[valueId, text], ...]]
    void filter(const QJsonValue& value, SolutionFilter& out)
    {
        // A filter costs one entry and each of its values another, so a filter with three values
        // uses four.
        count();
        const QJsonArray entry = value.toArray();
        const QJsonArray head = entry.at(0).toArray();
        out.id = QVariant(head.at(0).toInt());
        out.name = head.at(1).toString();
        for (const QJsonValue& pairValue : entry.at(1).toArray()) {
            count();
            const QJsonArray pair = pairValue.toArray();
            // A repeated value id keeps the last text.
            out.values.insert(QVariant(pair.at(0).toInt()), pair.at(1).toString());
        }
    }

    // Missing or wrongly typed keys leave an empty text or a zero serverId; the record is still
    // returned and counted.
    SolutionRecordData project(const QJsonObject& object)
    {
        count();
        SolutionRecordData data;
        data.name = object.value(QLatin1String("project_name")).toString();
        data.url = object.value(QLatin1String("url")).toString();
        data.sheetName = object.value(QLatin1String("sheet_name")).toString();
        data.projectFilePath = object.value(QLatin1String("projectFileUrl")).toString();
        data.publishedDate = object.value(QLatin1String("published_date")).toString();
        data.serverId = object.value(QLatin1String("id")).toInt();
        for (const QJsonValue& thumbValue : object.value(QLatin1String("thumbnails")).toArray()) {
            count();
            const QJsonObject thumb = thumbValue.toObject();
            const QString name = thumb.value(QLatin1String("name")).toString();
            const QString url = thumb.value(QLatin1String("url")).toString();
            // Names match whatever their case, so "3D" and "3d" fill the same field, and the last
            // of two equal names wins. An unknown name is logged with its own spelling and does
            // not fail the reply.
            const QString key = name.toLower();
            if (key == QLatin1String("3d"))
                data.thumbnail3DPath = url;
            else if (key == QLatin1String("electric"))
                data.thumbnailElectricPath = url;
            else if (key == QLatin1String("sheet"))
                data.thumbnailSheetPath = url;
            else
                qWarning() << "Nie obsługiwana miniatura o nazwie:" << name;
        }
        return data;
    }

private:
    int entries = 0;
};

bool readObject(const QByteArray& body, QJsonObject& object, QString* error)
{
    // Tested before parsing, so an oversized body costs no parse. A body of exactly MAX_BODY_BYTES
    // passes.
    if (body.size() > SolutionsJsonReader::MAX_BODY_BYTES) {
        if (error)
            *error = QStringLiteral("reply of %1 bytes is larger than %2 bytes")
                         .arg(body.size())
                         .arg(SolutionsJsonReader::MAX_BODY_BYTES);
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    // Two cases fail here: text that does not parse, reported with its offset, and valid JSON
    // whose root is not an object, such as [].
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError
                         ? QStringLiteral("not JSON: %1 at %2").arg(parseError.errorString()).arg(parseError.offset)
                         : QStringLiteral("not a JSON object");
        return false;
    }
    object = document.object();
    return true;
}

} // namespace

bool SolutionsJsonReader::readMeta(const QByteArray& body, Meta& meta, QString* error)
{
    // Emptied before anything can fail, so a caller that reuses its Meta does not keep the lists
    // of an earlier reply.
    meta = Meta();
    QJsonObject object;
    if (!readObject(body, object, error))
        return false;
    Reader reader;
    Meta read;
    try {
        // A missing key reads as an empty array, so the body {} succeeds with empty lists.
        for (const QJsonValue& value : object.value(QLatin1String("categories")).toArray()) {
            SolutionCategory category;
            reader.category(value, 1, category);
            read.categories.append(category);
        }
        for (const QJsonValue& value : object.value(QLatin1String("attributes")).toArray()) {
            SolutionFilter filter;
            reader.filter(value, filter);
            read.filters.append(filter);
        }
    } catch (const LimitExceeded& limit) {
        if (error)
            *error = limit.text;
        return false;
    }
    // Reached only when no limit was passed; a throw at entry 10001 leaves meta empty instead of
    // holding the first 10000.
    meta = read;
    return true;
}

bool SolutionsJsonReader::readPage(const QByteArray& body, Page& page, QString* error)
{
    page = Page();
    QJsonObject object;
    if (!readObject(body, object, error))
        return false;
    Reader reader;
    Page read;
    read.page = object.value(QLatin1String("page")).toInt();
    read.pageCount = object.value(QLatin1String("num_pages")).toInt();
    try {
        // Thumbnails count as well: with three per project a project costs four entries, so 2500
        // such projects fit and the next one is refused.
        for (const QJsonValue& value : object.value(QLatin1String("projects")).toArray())
            read.projects.append(reader.project(value.toObject()));
    } catch (const LimitExceeded& limit) {
        if (error)
            *error = limit.text;
        return false;
    }
    page = read;
    return true;
}
