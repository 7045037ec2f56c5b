#pragma once

#include "workbench_export.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QRecursiveMutex>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <atomic>

/// Orders the ids of filter values (and any other QVariant map key) without the toolkit's deprecated
/// variant comparison: numbers by value and before texts, texts by their characters.
template <> inline bool qMapLessThanKey<QVariant>(const QVariant& left, const QVariant& right)
{
    auto isNumber = [](const QVariant& v) {
        switch (static_cast<int>(v.type())) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            return true;
        default:
            return false;
        }
    };
    const bool leftNumber = isNumber(left);
    const bool rightNumber = isNumber(right);
    if (leftNumber != rightNumber)
        return leftNumber;
    if (leftNumber)
        return left.toDouble() < right.toDouble();
    return left.toString() < right.toString();
}

/// One sample solution as the views show it. For a solution of the web service the project and
/// thumbnail fields hold web addresses, for an installed one file paths.
struct WORKBENCH_EXPORT SolutionRecordData
{
    QString name;
    QString url;
    QString sheetName;
    QString projectFilePath;
    QString publishedDate;
    int serverId = 0;
    QString thumbnail3DPath;
    QString thumbnailElectricPath;
    QString thumbnailSheetPath;
};

/// One category of sample solutions; its id goes back unchanged to the listing.
struct WORKBENCH_EXPORT SolutionCategory
{
    QVariant id;
    QString name;
    QList<SolutionCategory> subcategories;
};

/// One attribute filter: its values by value id (so ordered by id) with their display texts.
struct WORKBENCH_EXPORT SolutionFilter
{
    QVariant id;
    QString name;
    QMap<QVariant, QString> values;
};

Q_DECLARE_METATYPE(SolutionRecordData)

/// Reads the sample solutions installed in the folder "solutions" beside the program. Listings are
/// paged by RECORDS_PER_PAGE. The calls of one explorer are serialised: a listing started while
/// another runs waits for it, so each sees and leaves consistent members.
class WORKBENCH_EXPORT LocalSolutionsExplorerBase : public QObject
{
    Q_OBJECT

public:
    static constexpr int RECORDS_PER_PAGE = 25;

    /// One listing with the page numbers it produced, taken together under the explorer's lock.
    struct Listing
    {
        QList<SolutionRecordData> records;
        int pagesCount = 0;
        int currentPage = 0;
    };

    explicit LocalSolutionsExplorerBase(QObject* parent = nullptr);
    ~LocalSolutionsExplorerBase() override;

    /// The records of one page of the listing that matches the search text, the category (an invalid
    /// or empty variant for none) and the selected filter values; sets the page members.
    virtual QList<SolutionRecordData> getSolutionRecords(int page, QString search, QVariant category,
                                                         QList<QVariant> filters) = 0;
    /// Fills the category and filter lists; the base only writes a debug note.
    virtual void readMetadata(QList<SolutionCategory>& categories, QList<SolutionFilter>& filters);

    /// getSolutionRecords and the page members it left, as one step that no other call interleaves.
    Listing list(int page, const QString& search, const QVariant& category, const QList<QVariant>& filters);

    int getPagesCount() const { return pagesCount.load(); }
    int getCurrentPage() const { return currentPage.load(); }

    /// The folder "solutions" in the program's folder.
    static QString solutionsFolderPath();
    /// Number of pages for a count of records.
    static int pagesFor(int count) { return (count + RECORDS_PER_PAGE - 1) / RECORDS_PER_PAGE; }

protected:
    std::atomic<int> pagesCount{0};
    std::atomic<int> currentPage{0};
    /// Held for the whole of every call of a realisation.
    mutable QRecursiveMutex callLock;
};

/// Sample solutions as sub-folders of "solutions", each with "project.ykp", "metadata.txt" and
/// optional thumbnails. Categories and filters do not exist in this layout.
class WORKBENCH_EXPORT LocalSolutionsExplorerFiles : public LocalSolutionsExplorerBase
{
    Q_OBJECT

public:
    /// A metadata file larger than this is not read (the solution is skipped with a warning).
    static constexpr qint64 MAX_METADATA_BYTES = 1024 * 1024;

    explicit LocalSolutionsExplorerFiles(QObject* parent = nullptr);
    ~LocalSolutionsExplorerFiles() override;

    QList<SolutionRecordData> getSolutionRecords(int page, QString search, QVariant category,
                                                 QList<QVariant> filters) override;
    void readMetadata(QList<SolutionCategory>& categories, QList<SolutionFilter>& filters) override;

    QMap<QString, QString> getSolutionsMap() const;

protected:
    void createSolutionsMap();

private:
    /// Solution name to sub-folder name, built on the first listing that finds it empty.
    QMap<QString, QString> solutionsMap;
};

/// Sample solutions indexed by the SQLite file "metadata.db" in "solutions", with categories and
/// attribute filters. The file is opened read-only; every statement binds its values. Paths of a
/// solution must lie inside the solutions folder: a record naming any other place is left out.
class WORKBENCH_EXPORT LocalSolutionsExplorerDatabase : public LocalSolutionsExplorerBase
{
    Q_OBJECT

public:
    explicit LocalSolutionsExplorerDatabase(QObject* parent = nullptr);
    /// Closes the connections this explorer opened.
    ~LocalSolutionsExplorerDatabase() override;

    QList<SolutionRecordData> getSolutionRecords(int page, QString search, QVariant category,
                                                 QList<QVariant> filters) override;
    void readMetadata(QList<SolutionCategory>& categories, QList<SolutionFilter>& filters) override;

    QDir getSolutionsDir() const { return solutionsDir; }
    /// The connection readMetadata opened (invalid before; used on the thread that opened it).
    QSqlDatabase getDatabase() const { return database; }

    /// A LIKE pattern that matches the text literally, with "\" as the escape character.
    static QString escapeLike(const QString& text);

protected:
    /// Shows the error box of the explorer ("Solutions explorer").
    static void showError(const QString& message);

private:
    QSqlDatabase openConnection(const QString& connectionName, QString* error) const;
    /// The record's path resolved against the solutions folder; false when it lies outside it.
    bool resolveInside(const QString& stored, QString& resolved) const;

    QSqlDatabase database;
    QDir solutionsDir;
    QString connectionPrefix;
    std::atomic<quint64> connectionSerial{0};
};
