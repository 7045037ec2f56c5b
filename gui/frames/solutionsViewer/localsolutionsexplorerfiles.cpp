/*
 * Lists the installed sample solutions page by page, either from sub-folders with an INI file each
 * or from an SQLite index. readMetadata fills the category and filter lists, and list returns the
 * records of a page together with the page numbers that getSolutionRecords left in the shared
 * atomics. In the folder variant the first listing builds a map from solution name to folder,
 * which later listings reuse. In the database variant readMetadata keeps a connection open that
 * listings on the same thread share, while a listing on another thread opens and removes its own.
 * One recursive lock per explorer is held through these calls.
 */
#include "gui/frames/solutionsViewer/localsolutionsexplorerfiles.h"

#include "system/logger/emessage.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMultiHash>
#include <QSettings>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace {

const QString projectFileName = QStringLiteral("project.ykp");
const QString metadataFileName = QStringLiteral("metadata.txt");

// Qt's connection names are shared by the whole process, and adding a name twice replaces the
// first connection. Counting the explorers keeps their names apart: the first gets "#1", the
// second "#2".
std::atomic<quint64> explorerSerial{0};

QStringList subFolders(const QDir& folder)
{
    // The sorting also decides which folder wins in createSolutionsMap when two solutions carry
    // the same name.
    return folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QStringList searchWords(const QString& search)
{
    // Repeated blanks yield no empty words, and a blank search yields an empty list, which callers
    // treat as no condition on the name.
    return search.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

/// A text value of the metadata file; a value the reader split into a list at its commas is joined
/// with blanks.
QString textValue(const QVariant& value)
{
    // QSettings splits an unquoted INI value at its commas, so a name written as Oak,white arrives
    // as two strings and becomes "Oak white" here. A plain toString on such a list would give an
    // empty text.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(' '));
    return value.toString();
}

/// Checks the files a solution folder needs; logs what is missing.
bool isCompleteSolution(const QDir& solutions, const QString& name)
{
    const QDir folder(solutions.absoluteFilePath(name));
    if (!folder.exists(projectFileName)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Rozwiązanie %1 nie zawiera pliku projektu!").arg(name));
        return false;
    }
    const QFileInfo metadata(folder.absoluteFilePath(metadataFileName));
    if (!metadata.isFile()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Rozwiązanie %1 nie zawiera pliku meta danych!").arg(name));
        return false;
    }
    // Tested before a QSettings object loads the file. A file of exactly the limit still passes.
    if (metadata.size() > LocalSolutionsExplorerFiles::MAX_METADATA_BYTES) {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("Plik meta danych rozwiązania %1 jest za duży (%2 B)").arg(name).arg(metadata.size()));
        return false;
    }
    return true;
}

/// A statement with its values bound in order.
struct Statement
{
    // Must hold one ? mark for each entry of values, in the same order, because runStatement binds
    // by position.
    QString text;
    QVariantList values;

    Statement& append(const QString& part)
    {
        text += part;
        return *this;
    }
};

/// Ids travel as integers when their text is one, as in the file; anything else as text.
QVariant idValue(const QVariant& id)
{
    // "12" and " 12 " both become the integer 12, while "A7" stays text. The type matters because
    // SQLite does not convert between number and text when it compares with a column that has no
    // type affinity.
    bool ok = false;
    const qlonglong number = id.toString().trimmed().toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(id.toString());
}

// A failed prepare and a failed exec both give false; the caller finds the reason in the query's
// lastError.
bool runStatement(QSqlQuery& query, const Statement& statement)
{
    if (!query.prepare(statement.text))
        return false;
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    return query.exec();
}

} // namespace

// ---- LocalSolutionsExplorerBase

LocalSolutionsExplorerBase::LocalSolutionsExplorerBase(QObject* parent) : QObject(parent) {}

LocalSolutionsExplorerBase::~LocalSolutionsExplorerBase() = default;

void LocalSolutionsExplorerBase::readMetadata(QList<SolutionCategory>&, QList<SolutionFilter>&)
{
    qDebug() << "Brak implementacji metody";
}

LocalSolutionsExplorerBase::Listing LocalSolutionsExplorerBase::list(int page, const QString& search,
                                                                     const QVariant& category,
                                                                     const QList<QVariant>& filters)
{
    // The overridden getSolutionRecords takes the same lock again, which works only because the
    // mutex is recursive. Holding it here keeps another listing from changing the page members
    // before they are copied.
    QMutexLocker lock(&callLock);
    Listing listing;
    listing.records = getSolutionRecords(page, search, category, filters);
    listing.pagesCount = pagesCount.load();
    listing.currentPage = currentPage.load();
    return listing;
}

QString LocalSolutionsExplorerBase::solutionsFolderPath()
{
    return QStringLiteral("%1%2%3").arg(System::getInstance()->getExecuteDirPath(), QStringLiteral("/"),
                                        QStringLiteral("solutions"));
}

// ---- LocalSolutionsExplorerFiles

LocalSolutionsExplorerFiles::LocalSolutionsExplorerFiles(QObject* parent) : LocalSolutionsExplorerBase(parent) {}

LocalSolutionsExplorerFiles::~LocalSolutionsExplorerFiles() = default;

QMap<QString, QString> LocalSolutionsExplorerFiles::getSolutionsMap() const
{
    // The copy is made under the lock because a listing on another thread may be filling the map.
    // Before the first listing the map is empty.
    QMutexLocker lock(&callLock);
    return solutionsMap;
}

void LocalSolutionsExplorerFiles::createSolutionsMap()
{
    QMutexLocker lock(&callLock);
    const QDir solutions(solutionsFolderPath());
    if (!solutions.exists())
        return;
    for (const QString& name : subFolders(solutions)) {
        if (!isCompleteSolution(solutions, name))
            continue;
        QSettings metadata(QDir(solutions.absoluteFilePath(name)).absoluteFilePath(metadataFileName),
                           QSettings::IniFormat);
        // The codec has to be set before the first value is read, since the file is decoded on
        // first access.
        metadata.setIniCodec("UTF-8");
        // The name is the key, so of two solutions with the same name only the folder that sorts
        // later remains. A metadata file without a name is entered under an empty key.
        solutionsMap.insert(textValue(metadata.value(QStringLiteral("name"))), name);
    }
}

QList<SolutionRecordData> LocalSolutionsExplorerFiles::getSolutionRecords(int page, QString search, QVariant,
                                                                          QList<QVariant>)
{
    QMutexLocker lock(&callLock);
    QList<SolutionRecordData> records;
    const QDir solutions(solutionsFolderPath());
    if (!solutions.exists()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Katalog przykładowych rozwiązań nie istnieje! %1").arg(solutions.absolutePath()));
        return records;
    }
    // A map that has entries is not rebuilt, so folders added afterwards do not show up in this
    // explorer.
    if (solutionsMap.isEmpty())
        createSolutionsMap();

    QStringList chosen;
    const QStringList words = searchWords(search);
    // The map iterates in key order, so the chosen names are already sorted. A name must contain
    // every word, in any order and without regard to case; with no words, each name matches.
    for (auto it = solutionsMap.cbegin(); it != solutionsMap.cend(); ++it) {
        const QString lowerName = it.key().toLower();
        bool matches = true;
        for (const QString& word : words)
            matches = matches && lowerName.contains(word.toLower());
        if (matches)
            chosen << it.key();
    }

    const int used = qMax(page, 1);
    currentPage.store(used);
    pagesCount.store(pagesFor(chosen.size()));
    // Page 1 starts at index 0 and page 3 at (3 - 1) * 25 = 50. The 64-bit type keeps a very large
    // page number from overflowing; such a page starts past the end and comes out empty.
    const qint64 first = qint64(used - 1) * RECORDS_PER_PAGE;
    for (qint64 i = first; i < first + RECORDS_PER_PAGE && i < chosen.size(); ++i) {
        const QString& name = chosen[int(i)];
        const QString folderName = solutionsMap.value(name);
        // Checked again because the folder may have changed since the map was built. A solution
        // skipped here still counts in pagesCount, so a page can hold fewer than 25 records.
        if (!isCompleteSolution(solutions, folderName))
            continue;
        const QDir folder(solutions.absoluteFilePath(folderName));
        QSettings metadata(folder.absoluteFilePath(metadataFileName), QSettings::IniFormat);
        metadata.setIniCodec("UTF-8");

        SolutionRecordData record;
        record.name = name;
        // Only the part before the first blank is kept: "2020-05-01 12:30" gives "2020-05-01".
        const QStringList date =
            textValue(metadata.value(QStringLiteral("date"))).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A key that is present but blank counts as missing.
        record.publishedDate = date.isEmpty() ? QStringLiteral("--") : date.first();
        // Unlike for the date, the dashes stand in only for an absent key; a blank sheet name
        // stays blank.
        record.sheetName = textValue(metadata.value(QStringLiteral("SHEET_1/name"), QStringLiteral("--")));
        record.projectFilePath = folder.absoluteFilePath(projectFileName);
        record.thumbnail3DPath = folder.absoluteFilePath(QStringLiteral("thumb_3d.png"));
        record.thumbnailElectricPath = folder.absoluteFilePath(QStringLiteral("thumb_electric.png"));
        record.thumbnailSheetPath = folder.absoluteFilePath(QStringLiteral("thumb_sheet.png"));
        records << record;
    }
    return records;
}

void LocalSolutionsExplorerFiles::readMetadata(QList<SolutionCategory>& categories, QList<SolutionFilter>& filters)
{
    QMutexLocker lock(&callLock);
    categories.clear();
    filters.clear();
    // The installed solutions are read in every language (the web service alone is kept to Poland).
    const QDir solutions(solutionsFolderPath());
    if (!solutions.exists()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Katalog przykładowych rozwiązań nie istnieje! %1").arg(solutions.absolutePath()));
        return;
    }
    // A first estimate that counts all sub-folders, complete or not: 26 folders give (26 + 24) /
    // 25 = 2 pages. The next listing replaces it with the count of matching names.
    pagesCount.store(pagesFor(subFolders(solutions).size()));
    currentPage.store(1);
}

// ---- LocalSolutionsExplorerDatabase

LocalSolutionsExplorerDatabase::LocalSolutionsExplorerDatabase(QObject* parent)
    : LocalSolutionsExplorerBase(parent), solutionsDir(QFileInfo(solutionsFolderPath()).absoluteFilePath()),
      connectionPrefix(QStringLiteral("LocalSolutionsExplorerDatabase#%1").arg(++explorerSerial))
{
}

LocalSolutionsExplorerDatabase::~LocalSolutionsExplorerDatabase()
{
    // Waits for a call still running on another thread. Listings remove their own connections, so
    // only the one from readMetadata can be left.
    QMutexLocker lock(&callLock);
    closeOwnConnection();
}

void LocalSolutionsExplorerDatabase::closeOwnConnection()
{
    if (!database.isValid())
        return;
    // The name must be fetched before the handle is reset, as an empty handle no longer knows it.
    // The handle in turn must go before removeDatabase, or Qt warns that the connection is still
    // in use.
    const QString name = database.connectionName();
    database.close();
    database = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

void LocalSolutionsExplorerDatabase::showError(const QString& message)
{
    // Without a UserInfo instance the message is dropped silently.
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageError(message, QString(),
                               QCoreApplication::translate("LocalSolutionsExplorerDatabase", "Solutions explorer"));
}

QString LocalSolutionsExplorerDatabase::escapeLike(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    // The backslash is escaped as well, otherwise one in the search text would act on the
    // character after it. "50%_a" becomes "50\%\_a", which needs ESCAPE '\' in the statement.
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return escaped;
}

QSqlDatabase LocalSolutionsExplorerDatabase::openConnection(const QString& connectionName, QString* error) const
{
    QSqlDatabase connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    // Read-only mode also means that a missing file makes open fail instead of creating an empty
    // database.
    connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    connection.setDatabaseName(solutionsDir.absoluteFilePath(QStringLiteral("metadata.db")));
    if (!connection.open()) {
        *error = connection.lastError().text();
        return connection;
    }
    // SQLite opens any file lazily: read the schema once so that a damaged file fails here.
    QSqlQuery probe(connection);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !probe.next()) {
        *error = probe.lastError().text();
        // The error text is taken before this line, which discards it. The query is released first
        // so that no statement is active when the connection closes. Callers detect the failure
        // with isOpen and still have to remove the connection by its name.
        probe = QSqlQuery();
        connection.close();
    }
    return connection;
}

bool LocalSolutionsExplorerDatabase::resolveInside(const QString& stored, QString& resolved) const
{
    // An empty path is accepted and stays empty, so a record without a thumbnail is not left out.
    if (stored.isEmpty()) {
        resolved.clear();
        return true;
    }
    // Cleaning resolves the dots before the comparison: "a/../../x.png" ends up beside the
    // solutions folder and is refused. An absolute stored path is taken as it is and passes only
    // if it lies inside.
    const QString path = QDir::cleanPath(solutionsDir.absoluteFilePath(stored));
    const QFileInfo info(path);
    // Links are followed where the file exists, so no link inside the folder leads out of it.
    const QString real = info.exists() ? info.canonicalFilePath() : path;
    // canonicalPath is empty when the folder does not exist, hence the fallback to the cleaned
    // path.
    QString root = solutionsDir.canonicalPath();
    if (root.isEmpty())
        root = QDir::cleanPath(solutionsDir.absolutePath());
    const QString cleanRoot = QDir::cleanPath(solutionsDir.absolutePath());
    auto inside = [](const QString& candidate, const QString& folder) {
        // The added slash keeps a sibling such as "solutions2" from matching "solutions", and the
        // length test excludes the folder itself.
        return candidate.startsWith(folder + QLatin1Char('/')) && candidate.size() > folder.size() + 1;
    };
    // A file that does not exist has no canonical path, so it is also compared with the unresolved
    // root; this matters when the solutions folder is itself reached through a link. Existence is
    // not required, only the location.
    if (!(inside(real, root) || (!info.exists() && inside(path, cleanRoot))))
        return false;
    resolved = solutionsDir.absoluteFilePath(stored);
    return true;
}

void LocalSolutionsExplorerDatabase::readMetadata(QList<SolutionCategory>& categories, QList<SolutionFilter>& filters)
{
    QMutexLocker lock(&callLock);
    // The previous connection is removed first, as the new one reuses its name. This also binds
    // the connection to the thread of the present call.
    closeOwnConnection();
    QString error;
    database = openConnection(connectionPrefix + QStringLiteral("-meta"), &error);
    if (!database.isOpen()) {
        showError(
            QCoreApplication::translate("LocalSolutionsExplorerDatabase", "Solution database cannot be opened! %1")
                .arg(error));
        return;
    }

    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT * FROM Category ORDER BY name"))) {
            showError(query.lastError().text());
        } else {
            while (query.next()) {
                SolutionCategory category;
                // The ids handed out come from the data column, not from id, and
                // getSolutionRecords compares against data again. Both places must change
                // together.
                category.id = query.value(QStringLiteral("data"));
                category.name = query.value(QStringLiteral("name")).toString();
                categories << category;
            }
        }
    }
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT * FROM AttributeName ORDER BY name"))) {
            showError(query.lastError().text());
        } else {
            // A second query on the same connection, because the outer one is still stepping
            // through its rows. It is linked by the id column, and an attribute whose values
            // cannot be read is still listed, without values.
            QSqlQuery values(database);
            values.setForwardOnly(true);
            while (query.next()) {
                SolutionFilter filter;
                filter.id = query.value(QStringLiteral("data"));
                filter.name = query.value(QStringLiteral("name")).toString();
                if (values.prepare(
                        QStringLiteral("SELECT * FROM AttributeValue WHERE id_attribute_name = ? ORDER BY value"))) {
                    values.addBindValue(query.value(QStringLiteral("id")));
                    if (values.exec())
                        while (values.next())
                            filter.values.insert(values.value(QStringLiteral("data")),
                                                 values.value(QStringLiteral("value")).toString());
                }
                filters << filter;
            }
        }
    }
}

QList<SolutionRecordData> LocalSolutionsExplorerDatabase::getSolutionRecords(int page, QString search,
                                                                             QVariant category, QList<QVariant> filters)
{
    QMutexLocker lock(&callLock);
    QList<SolutionRecordData> records;
    const int used = qMax(page, 1);
    currentPage.store(used);

    // The connection of readMetadata serves its own thread; a listing on another thread opens one of
    // its own for the call.
    QString connectionName;
    QSqlDatabase connection;
    // A Qt database connection may be used only on the thread that created it, so the driver's
    // thread decides whether the open one can be shared.
    if (database.isValid() && database.isOpen() && database.driver()->thread() == QThread::currentThread()) {
        connection = database;
    } else {
        // A non-empty connectionName marks the connection as this call's own, to be closed and
        // removed at the end.
        connectionName = QStringLiteral("%1-list-%2").arg(connectionPrefix).arg(++connectionSerial);
        QString error;
        connection = openConnection(connectionName, &error);
        if (!connection.isOpen()) {
            showError(
                QCoreApplication::translate("LocalSolutionsExplorerDatabase", "Solution database cannot be opened! %1")
                    .arg(error));
            connection = QSqlDatabase();
            QSqlDatabase::removeDatabase(connectionName);
            pagesCount.store(0);
            return records;
        }
    }

    {
        // Conditions on the project; the sheet-name alternative stands beside the category and the
        // name words taken together.
        Statement where;
        // Each condition is added together with its value, and the filter values are appended
        // afterwards just as their text is, so marks and values stay in step.
        QStringList conditions;
        QVariantList conditionValues;
        if (!category.toString().isEmpty()) {
            conditions << QStringLiteral("p.server_id IN (SELECT pc.server_id_project FROM ProjectCategory AS pc "
                                         "JOIN Category AS c ON pc.id_category = c.id WHERE c.data = ?)");
            conditionValues << idValue(category);
        }
        const QString trimmed = search.trimmed();
        for (const QString& word : searchWords(trimmed)) {
            conditions << QStringLiteral("p.name LIKE ? ESCAPE '\\'");
            // The word "oak" gives the pattern "%oak%": found anywhere in the name.
            conditionValues << QStringLiteral("%%1%").arg(escapeLike(word));
        }
        QString base;
        if (!conditions.isEmpty())
            base = QStringLiteral("(") + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(")");
        // With a category and the search "oak desk" the result reads ((category AND name has oak
        // AND name has desk) OR sheet name equals "oak desk"). The sheet pattern has no wildcards,
        // so it must match the whole sheet name. The outer brackets keep the OR from reaching the
        // filters added later.
        if (!trimmed.isEmpty()) {
            base = QStringLiteral("(%1 OR p.sheet_name LIKE ? ESCAPE '\\')").arg(base);
            conditionValues << escapeLike(trimmed);
        }
        QStringList all;
        if (!base.isEmpty())
            all << base;
        where.values = conditionValues;

        // Filters: the values of one attribute are alternatives; every attribute must be matched.
        if (!filters.isEmpty()) {
            QMultiHash<int, QVariant> byAttribute;
            QList<int> attributes;
            QSqlQuery lookup(connection);
            lookup.setForwardOnly(true);
            lookup.prepare(QStringLiteral("SELECT id_attribute_name FROM AttributeValue WHERE data = ?"));
            for (const QVariant& value : filters) {
                lookup.bindValue(0, idValue(value));
                // A value that is not found stays under attribute 0. Its group then matches no
                // project, so an unknown value empties the listing instead of being ignored.
                int attribute = 0;
                if (lookup.exec() && lookup.next())
                    attribute = lookup.value(0).toInt();
                lookup.finish();
                if (!attributes.contains(attribute))
                    attributes << attribute;
                byAttribute.insert(attribute, value);
            }
            for (int attribute : attributes) {
                QList<QVariant> values = byAttribute.values(attribute);
                // QMultiHash returns the values of a key with the latest first; reversing restores
                // the order in which they were selected.
                std::reverse(values.begin(), values.end());
                QStringList marks;
                for (const QVariant& value : values) {
                    marks << QStringLiteral("?");
                    where.values << idValue(value);
                }
                all << QStringLiteral(
                           "p.server_id IN (SELECT pa.server_id_project FROM ProjectAttribute AS pa "
                           "JOIN AttributeValue AS av ON av.id = pa.id_attribute_value WHERE av.data IN (%1))")
                           .arg(marks.join(QStringLiteral(", ")));
            }
        }
        if (!all.isEmpty())
            where.text = QStringLiteral(" WHERE ") + all.join(QStringLiteral(" AND "));

        // Declared inside this block so that it is destroyed before the connection is removed
        // below.
        QSqlQuery query(connection);
        query.setForwardOnly(true);
        // Without conditions the count is the table's and costs nothing; with them the page carries the
        // count of the whole listing, so the conditions are evaluated once.
        const bool conditioned = !where.text.isEmpty();
        // Shares query with the listing, so it may run only before the rows are requested or after
        // they are finished. On failure it has already shown the error.
        auto countAll = [&](qlonglong& total) {
            Statement count;
            count.append(QStringLiteral("SELECT COUNT(*) FROM Project AS p") + where.text);
            count.values = where.values;
            if (!runStatement(query, count) || !query.next()) {
                showError(query.lastError().text());
                return false;
            }
            total = query.value(0).toLongLong();
            query.finish();
            return true;
        };
        qlonglong total = 0;
        bool ok = conditioned || countAll(total);
        if (ok) {
            Statement rows;
            // server_id breaks ties between equal names; without it their order could differ
            // between pages, and a record could appear twice or not at all. The window count is
            // computed before LIMIT applies, so with 60 matches each of the 10 rows on page 3
            // carries 60.
            rows.append(QStringLiteral("SELECT p.server_id, p.name, p.url, p.sheet_name, p.project_file_path, "
                                       "p.published_date, p.thumbnail_3D_path, p.thumbnail_electric_path, "
                                       "p.thumbnail_sheet_path%1 FROM Project AS p")
                            .arg(conditioned ? QStringLiteral(", COUNT(*) OVER ()") : QString()) +
                        where.text + QStringLiteral(" ORDER BY p.name, p.server_id LIMIT ? OFFSET ?"));
            rows.values = where.values;
            rows.values << RECORDS_PER_PAGE << qlonglong(used - 1) * RECORDS_PER_PAGE;
            if (!runStatement(query, rows)) {
                showError(query.lastError().text());
                ok = false;
                total = 0;
            } else {
                bool counted = !conditioned;
                while (query.next()) {
                    // Read before the path check, so the total is known even if the first record
                    // is left out.
                    if (!counted) {
                        total = query.value(9).toLongLong();
                        counted = true;
                    }
                    SolutionRecordData record;
                    record.serverId = query.value(0).toInt();
                    record.name = query.value(1).toString();
                    record.url = query.value(2).toString();
                    record.sheetName = query.value(3).toString();
                    record.publishedDate = query.value(5).toString();
                    // The check stops at the first path that lies outside, leaving the later
                    // fields unset; the record is then dropped as a whole. It still counts in the
                    // total, so a page may be short.
                    const bool inside = resolveInside(query.value(4).toString(), record.projectFilePath) &&
                                        resolveInside(query.value(6).toString(), record.thumbnail3DPath) &&
                                        resolveInside(query.value(7).toString(), record.thumbnailElectricPath) &&
                                        resolveInside(query.value(8).toString(), record.thumbnailSheetPath);
                    if (!inside) {
                        ZOK_LOG(EMessage::WARN,
                                QStringLiteral("Rozwiązanie %1 (%2) wskazuje plik spoza katalogu rozwiązań, pominięte")
                                    .arg(record.name)
                                    .arg(record.serverId));
                        continue;
                    }
                    records << record;
                }
                query.finish();
                // A page past the end holds no row to carry the count.
                if (!counted && used > 1 && !countAll(total))
                    total = 0;
            }
        }
        // Rounds up: 51 records give (51 + 24) / 25 = 3 pages, and none give 0.
        pagesCount.store(int(qMin<qlonglong>((total + RECORDS_PER_PAGE - 1) / RECORDS_PER_PAGE, INT_MAX)));
    }
    // Only a connection opened for this call is closed; the shared one stays open for the next
    // listing.
    if (!connectionName.isEmpty()) {
        connection.close();
        connection = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
    return records;
}
