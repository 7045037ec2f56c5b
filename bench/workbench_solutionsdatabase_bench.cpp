// A page of the installed sample-solutions index on 10,000 projects (40 categories, two attributes of
// eight values each), with and without category, filters and search: the explorer's listing (a count
// and the page with LIMIT/OFFSET) against one statement that walks every row of the listing and keeps
// the page's rows, as a listing without LIMIT/OFFSET has to.

#include "gui/frames/solutionsViewer/localsolutionsexplorerfiles.h"

#include "benchwidgetmain.h"

#include "system/system.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

namespace {

// Builds a project index once in a temporary folder and times two ways of fetching a page from it.
// One path goes through the explorer's list(); the other sends SQL over a second, read-only
// connection to the same file and steps through the whole result. Both reach the database through
// index(), whose first call creates the tables, the explorer and that connection. The filtered
// pair passes the same category, search word and attribute values to both paths, so the generated
// numbers and the literals in the benchmarks have to be changed together.
constexpr int PROJECTS = 10000;
constexpr int CATEGORIES = 40;
constexpr int VALUES = 8;

/// The program folder with "solutions/metadata.db", made once.
struct Index
{
    // The explorer is constructed without a path, so System gets the program folder and the
    // database is filled before the explorer is made.
    Index()
    {
        QDir(dir.path()).mkpath(QStringLiteral("solutions"));
        System::getInstance()->initialize(QFile::encodeName(dir.path() + QStringLiteral("/ZOK2")).constData());
        path = dir.path() + QStringLiteral("/solutions/metadata.db");
        {
            // The inner block limits the lifetime of db and the queries: a connection may only be
            // removed by name once no object still refers to it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-writer"));
            db.setDatabaseName(path);
            db.open();
            QSqlQuery q(db);
            for (const char* statement :
                 {"CREATE TABLE Project (server_id INTEGER, name TEXT, url TEXT, sheet_name TEXT, project_file_path "
                  "TEXT, published_date TEXT, thumbnail_3D_path TEXT, thumbnail_electric_path TEXT, "
                  "thumbnail_sheet_path TEXT)",
                  "CREATE TABLE Category (id INTEGER PRIMARY KEY, data INTEGER, name TEXT)",
                  "CREATE TABLE ProjectCategory (server_id_project INTEGER, id_category INTEGER)",
                  "CREATE TABLE AttributeName (id INTEGER PRIMARY KEY, data INTEGER, name TEXT)",
                  "CREATE TABLE AttributeValue (id INTEGER PRIMARY KEY, id_attribute_name INTEGER, data INTEGER, "
                  "value TEXT)",
                  "CREATE TABLE ProjectAttribute (server_id_project INTEGER, id_attribute_value INTEGER)"})
                q.exec(QString::fromLatin1(statement));
            // One transaction covers the roughly 40,000 inserts; otherwise SQLite would commit
            // each of them separately.
            db.transaction();
            // The data column is ten times the id, so category 7 carries 70, the value the
            // filtered benchmarks ask for.
            for (int c = 1; c <= CATEGORIES; ++c)
                q.exec(QStringLiteral("INSERT INTO Category VALUES (%1, %2, 'Category %1')").arg(c).arg(c * 10));
            for (int a = 1; a <= 2; ++a) {
                q.exec(QStringLiteral("INSERT INTO AttributeName VALUES (%1, %2, 'Attribute %1')").arg(a).arg(a * 100));
                for (int v = 1; v <= VALUES; ++v) {
                    // Ids run on across the attributes: 1 to 8 belong to the first, 9 to 16 to the
                    // second. Value 3 of attribute 2 gets id 11 and data 203.
                    const int id = (a - 1) * VALUES + v;
                    q.exec(QStringLiteral("INSERT INTO AttributeValue VALUES (%1, %2, %3, 'Value %4')")
                               .arg(id)
                               .arg(a)
                               .arg(a * 100 + v)
                               .arg(v));
                }
            }
            q.prepare(QStringLiteral("INSERT INTO Project VALUES (?, ?, '', 'Sheet', ?, '2021-01-01', ?, '', '')"));
            for (int p = 1; p <= PROJECTS; ++p) {
                q.addBindValue(p);
                // 7919 shares no factor with 10000, so each project gets a different number and
                // name order differs from insertion order: project 1 becomes 07919, project 2
                // becomes 05838. Padding to five digits makes text order match numeric order.
                // Projects whose number is divisible by three are plastic, the others steel.
                q.addBindValue(QStringLiteral("Board %1 %2")
                                   .arg((p * 7919) % PROJECTS, 5, 10, QLatin1Char('0'))
                                   .arg(p % 3 ? QStringLiteral("steel") : QStringLiteral("plastic")));
                q.addBindValue(QStringLiteral("p%1/project.ykp").arg(p));
                q.addBindValue(QStringLiteral("p%1/thumb_3d.png").arg(p));
                q.exec();
            }
            QSqlQuery link(db);
            for (int p = 1; p <= PROJECTS; ++p) {
                // Spreads the projects evenly, 250 to a category; project 6 lands in category 7.
                link.exec(QStringLiteral("INSERT INTO ProjectCategory VALUES (%1, %2)").arg(p).arg(p % CATEGORIES + 1));
                link.exec(QStringLiteral("INSERT INTO ProjectAttribute VALUES (%1, %2)").arg(p).arg(p % VALUES + 1));
                // Dividing by three first makes this value change at a different pace from the
                // first attribute's. Project 6 gets id 8 + 2 + 1 = 11 here and id 7 above.
                link.exec(QStringLiteral("INSERT INTO ProjectAttribute VALUES (%1, %2)")
                              .arg(p)
                              .arg(VALUES + (p / 3) % VALUES + 1));
            }
            db.commit();
            // Assigning empty queries releases their statements and their hold on the connection
            // before it is closed.
            q = QSqlQuery();
            link = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-writer"));
        explorer = std::make_unique<LocalSolutionsExplorerDatabase>();
        QList<SolutionCategory> categories;
        QList<SolutionFilter> filters;
        explorer->readMetadata(categories, filters);

        walker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-walker"));
        // Connect options only take effect when set before open().
        walker.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        walker.setDatabaseName(path);
        walker.open();
    }

    // Declared first and so destroyed last: the folder is deleted only after the explorer and the
    // walker handle are gone.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<LocalSolutionsExplorerDatabase> explorer;
    QSqlDatabase walker;
};

Index& index()
{
    static Index instance;
    return instance;
}

// The trailing space is needed because the statements continue with "%1FROM". The column order
// fixes the indexes 0, 1 and 4 read in walkEveryRow.
const QString columns =
    QStringLiteral("p.server_id, p.name, p.url, p.sheet_name, p.project_file_path, p.published_date, "
                   "p.thumbnail_3D_path, p.thumbnail_electric_path, p.thumbnail_sheet_path ");

/// The listing as one statement whose every row is stepped through, keeping the page's 25.
int walkEveryRow(const QString& statement, int page, const QVariantList& values)
{
    QSqlQuery query(index().walker);
    // Has to be set before the query runs; it spares Qt from caching rows already passed.
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    query.exec();
    int rows = 0;
    int kept = 0;
    // Pages count from 1: page 200 with 25 records starts at row 4975.
    const int first = (page - 1) * LocalSolutionsExplorerBase::RECORDS_PER_PAGE;
    // Goes on past the page's last row, so the returned count is the full length of the listing.
    while (query.next()) {
        if (rows >= first && rows < first + LocalSolutionsExplorerBase::RECORDS_PER_PAGE) {
            SolutionRecordData record;
            record.serverId = query.value(0).toInt();
            record.name = query.value(1).toString();
            record.projectFilePath = query.value(4).toString();
            benchmark::DoNotOptimize(record);
            ++kept;
        }
        ++rows;
    }
    return rows;
}

void BM_ExplorerPage(benchmark::State& state)
{
    const int page = int(state.range(0));
    for (auto _ : state) {
        const auto listing = index().explorer->list(page, QString(), QVariant(), {});
        benchmark::DoNotOptimize(listing.records.size());
    }
}
// Page 200 ends at row 5000, halfway through the listing, which shows what a large offset costs
// compared with page 1.
BENCHMARK(BM_ExplorerPage)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_WalkEveryRowPage(benchmark::State& state)
{
    const int page = int(state.range(0));
    const QString statement = QStringLiteral("SELECT %1FROM Project AS p ORDER BY p.name").arg(columns);
    for (auto _ : state)
        benchmark::DoNotOptimize(walkEveryRow(statement, page, {}));
}
BENCHMARK(BM_WalkEveryRowPage)->Arg(1)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ExplorerFilteredPage(benchmark::State& state)
{
    for (auto _ : state) {
        // The numbers are data values, not ids: 70 is category 7, 106 and 107 are values 6 and 7
        // of the first attribute, 203 is value 3 of the second.
        const auto listing = index().explorer->list(1, QStringLiteral("steel"), 70, {106, 107, 203});
        benchmark::DoNotOptimize(listing.records.size());
    }
}
BENCHMARK(BM_ExplorerFilteredPage)->Unit(benchmark::kMillisecond);

// Values of one attribute are alternatives joined by OR, while each attribute has its own SELECT,
// so a project must satisfy all of them. INTERSECT compares whole rows, which is why each part
// selects the same columns.
void BM_WalkEveryRowFilteredPage(benchmark::State& state)
{
    // The category join, the name word and one INTERSECT per attribute, every row stepped through.
    const QString statement =
        QStringLiteral("SELECT %1FROM Project as p JOIN ProjectCategory as pc ON p.server_id = pc.server_id_project "
                       "JOIN Category as c ON pc.id_category = c.id WHERE c.data = ? AND p.name LIKE ? "
                       "INTERSECT SELECT %1FROM Project as p JOIN ProjectAttribute as pa ON pa.server_id_project = "
                       "p.server_id JOIN AttributeValue as av ON ( av.id = pa.id_attribute_value AND ( av.data = ? OR "
                       "av.data = ? ) ) "
                       "INTERSECT SELECT %1FROM Project as p JOIN ProjectAttribute as pa ON pa.server_id_project = "
                       "p.server_id JOIN AttributeValue as av ON ( av.id = pa.id_attribute_value AND ( av.data = ? ) ) "
                       "ORDER BY p.name ")
            .arg(columns);
    // Values bind by position and must follow the question marks: category, name pattern, the two
    // values of the first attribute, then the one of the second.
    for (auto _ : state)
        benchmark::DoNotOptimize(walkEveryRow(statement, 1, {70, QStringLiteral("%steel%"), 106, 107, 203}));
}
BENCHMARK(BM_WalkEveryRowFilteredPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runSandboxedWidgetBenchmarks(argc, argv);
}
