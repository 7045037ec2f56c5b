#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "io/files/serializable.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <memory>

class ElectricWire;
class QDataStream;

/// The stored definition of one parts-list table of a project: its visible columns in order, the
/// parameter columns the user removed (kept to be offered again), the values typed into user
/// columns, the compositions and wires it lists, the scheme it refers to and its CSV options. The
/// tables last built from it are kept beside it for the sheet tools, but never stored.
class CORPUS_EXPORT BaseExport : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// Stored as an int32.
    enum ColumnType : qint32 {
        ParameterColumn = 0,       ///< a parameter of each composition, id = the parameter key
        CompositionNameColumn = 1, ///< the composition's name, id "#idCompositionName"
        GroupColumn = 2,           ///< the quantity of grouped compositions, id "#idGroup"
        UserColumn = 3,            ///< values typed in by the user, id = the column's name
        OrdinalColumn = 4,         ///< row numbers, id "#idOrdinal"
    };

    /// One column. Equal when type, title, id and both value maps are equal. Registered as the
    /// meta-type "BaseExport::ColumnData" with its stream operators.
    struct CORPUS_EXPORT ColumnData
    {
        ColumnType type = ParameterColumn;
        QString title;
        QString id;
        /// A user column's value per composition.
        QMap<CompositionPath, QString> compositionValues;
        /// A user column's value per wire, keyed by the wire's component id.
        QMap<QString, QString> wireValues;

        bool operator==(const ColumnData& other) const;
        bool operator!=(const ColumnData& other) const { return !(*this == other); }
    };

    static const QString COMPOSITION_NAME_ID;
    static const QString GROUP_ID;
    static const QString ORDINAL_ID;

    /// Before reading a stored record: everything empty; the record gives the rest.
    BaseExport();
    /// A new table: the name, separator ",", exported scheme 0, no header row.
    explicit BaseExport(const QString& name);
    BaseExport(const BaseExport& other);
    BaseExport& operator=(const BaseExport& other);
    ~BaseExport() override;

    void serialize(QDataStream& stream) override;
    /// Reads every stored layout (0 to 4 without a head, 101 in a block). Throws BaseException on
    /// a truncated or corrupt record and then leaves this definition unchanged.
    void deserialize(QDataStream& stream, int version) override;
    virtual std::shared_ptr<BaseExport> clone();

    QString getExportName() const { return name; }
    void setExportName(const QString& value) { name = value; }
    QList<ColumnData> getColumns() const { return columns; }
    int getColumnsCount() const { return columns.size(); }
    QList<ColumnData> getHiddenColumns() const { return hiddenColumns; }
    QList<CompositionPath> getExportedCompositions() const { return exportedCompositions; }
    void setExportedCompositions(const QList<CompositionPath>& value) { exportedCompositions = value; }
    QList<QString> getExportedWires() const { return exportedWires; }
    /// The names of the wires in list order; wires without a name are left out.
    void setExportedWires(const QList<std::shared_ptr<ElectricWire>>& wires);
    /// Puts back a list of exported wire names as getExportedWires gave it.
    void setExportedWireNames(const QList<QString>& names) { exportedWires = names; }
    int getExportedScheme() const { return exportedScheme; }
    void setExportedScheme(int value) { exportedScheme = value; }
    QString getSeparator() const { return separator; }
    void setSeparator(const QString& value) { separator = value; }
    bool includeHeaderRow() const { return headerRow; }
    void setIncludeHeaderRow(bool value) { headerRow = value; }
    /// Set by the project when its model, schemes or table export changed since the tables were built.
    bool projectIsChange() const { return projectChanged; }
    void setProjectAsChange(bool value) { projectChanged = value; }
    QList<QList<QString>> getTabels() const { return tables; }
    void setTabels(const QList<QList<QString>>& value) { tables = value; }

    /// Inserts at position (a negative one or one past the end appends), then takes the first equal
    /// column out of the hidden ones.
    void addColumn(const ColumnData& column, int position);
    void addCompositionNameColumnToExport(const QString& title);
    void addParameterColumnToExport(const QString& title, const QString& key);
    /// The parameter column goes to the hidden columns (unless one with that key is there).
    void addHideParameterColumn(const QString& title, const QString& key);
    void addUserColumnToExport(const QString& name);
    /// Appends a quantity column, even when there is one.
    void addGroupColumn();
    /// Puts an ordinal column first, even when there is one.
    void addOrdinalColumn();
    /// Replaces the column at index; nothing outside the visible columns.
    void changeColumnData(int index, const ColumnData& column);
    /// Moves the column at from to position to; nothing unless both are valid indexes.
    void changePosition(int from, int to);
    /// Takes the first equal visible column out; a parameter column goes to the hidden ones. False
    /// (and a warning) when no visible column equals it.
    bool removeColumn(const ColumnData& column);
    /// Takes every visible column of the type out; none goes to the hidden ones.
    void removeAllColumns(ColumnType type);
    void removeGroupColumns() { removeAllColumns(GroupColumn); }
    void removeOrdinalColumns() { removeAllColumns(OrdinalColumn); }

    bool containColumnType(ColumnType type) const;
    /// Whether a visible column of any type has the id.
    bool containParameterColumn(const QString& key) const;
    /// Index of the first visible column with the id and type; -1 when none.
    int getColumnNameIdIndex(const QString& id, ColumnType type) const;
    /// Index of the first visible column with the title and type; -1 when none.
    int getColumnNameIndex(const QString& title, ColumnType type) const;
    int getColumnPosition(const ColumnData& column) const;
    QList<int> getUserColumnIndexes() const;
    /// The title a parameter or composition-name column shows: the stored replacement, else name.
    QString getUserColumnName(const QString& name, ColumnType type) const;
    QString getUserColumnValue(const ColumnData& column, ElectricWire* wire) const;
    QString getUserColumnValue(const ColumnData& column, const CompositionPath& path) const;

private:
    ColumnData createParameterColumn(const QString& title, const QString& key) const;
    static int getColumnNameIdIndex(const QString& id, ColumnType type, const QList<ColumnData>& list);
    static int getColumnNameIndex(const QString& title, ColumnType type, const QList<ColumnData>& list);

    QString name;
    QString compositionNameTitle;
    QMap<QString, QString> parameterTitles;
    QList<ColumnData> hiddenColumns;
    QList<ColumnData> columns;
    QList<CompositionPath> exportedCompositions;
    QList<QString> exportedWires;
    qint32 exportedScheme = -1;
    bool reservedFlag = false;
    bool headerRow = false;
    QString separator;
    bool projectChanged = false;
    QList<QList<QString>> tables;
};

/// The column record (stream version 12): id, title, type, then both maps.
CORPUS_EXPORT QDataStream& operator<<(QDataStream& stream, const BaseExport::ColumnData& column);
/// Reads a column record; on a bad record the stream is marked corrupt and the column is unchanged.
CORPUS_EXPORT QDataStream& operator>>(QDataStream& stream, BaseExport::ColumnData& column);

Q_DECLARE_METATYPE(BaseExport::ColumnData)
