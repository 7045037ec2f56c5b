/*
 * Keeps a table definition's columns and stores them in a versioned record. Edits work on two
 * lists: the visible columns, whose order is the table's order, and the hidden ones, which receive
 * removed parameter columns and give one up when an equal column is added again. The stream
 * helpers at the top bound the counts they read, and deserialize fills a separate object before
 * touching this one, so a broken record changes nothing. Hidden columns, built tables and the
 * change flag are outside the record. Most lookups return the first match or -1, which the add
 * methods use to avoid duplicates.
 */
#include "core/model/projects/exports/baseexport.h"

#include "core/model/projects/parameters/streamlimits.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

// These ids are written into stored records as column ids, so a changed text would no longer match
// the columns of tables saved earlier.
const QString BaseExport::COMPOSITION_NAME_ID = QStringLiteral("#idCompositionName");
const QString BaseExport::GROUP_ID = QStringLiteral("#idGroup");
const QString BaseExport::ORDINAL_ID = QStringLiteral("#idOrdinal");

namespace {

// The last layouts that lack a field: the name is read from version 3 on, the wires and the scheme
// from version 4 on.
constexpr int LAST_VERSION_WITHOUT_NAME = 2;
constexpr int LAST_VERSION_WITHOUT_WIRES = 3;
/// The smallest stored map entry or list item: an empty string (its 32-bit length).
constexpr qint64 MIN_ENTRY_BYTES = 4;

// The stream operators are registered along with the type so that a QVariant holding a column can
// be saved and loaded. Both constructors that build from nothing call this; the static initialiser
// runs once, and later calls cost only a check.
void registerColumnType()
{
    static const bool registered = [] {
        qRegisterMetaType<BaseExport::ColumnData>("BaseExport::ColumnData");
        qRegisterMetaTypeStreamOperators<BaseExport::ColumnData>("BaseExport::ColumnData");
        return true;
    }();
    Q_UNUSED(registered);
}

/// A count that the bytes left cannot hold marks the stream corrupt (the stream operators have no
/// caller that takes exceptions). False then.
bool readCount(QDataStream& stream, quint32& count, qint64 minItemBytes)
{
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    const QIODevice* device = stream.device();
    // The upper bound keeps the count within int, which Qt's containers use for sizes. The second
    // test needs a device that knows its size: with 79 bytes left and 8 per entry at most 9
    // entries fit, so a count of 10 is refused. Sequential devices skip it.
    if (count > quint32(std::numeric_limits<int>::max()) ||
        (device && !device->isSequential() && qint64(count) > (device->size() - device->pos()) / minItemBytes)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    return true;
}

// Fills a local map and assigns it only after every entry was read, so out keeps its content on
// failure. Each entry counts as at least 8 bytes, 4 for the key and 4 for the value. A key that
// occurs twice keeps the value read last.
template <typename Key> bool readMap(QDataStream& stream, QMap<Key, QString>& out)
{
    quint32 count = 0;
    if (!readCount(stream, count, 2 * MIN_ENTRY_BYTES))
        return false;
    QMap<Key, QString> map;
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        Key key;
        QString value;
        stream >> key >> value;
        map.insert(key, value);
    }
    if (stream.status() != QDataStream::Ok)
        return false;
    out = map;
    return true;
}

/// A 32-bit count and the items, each read by the operator.
template <typename T> QList<T> readList(QDataStream& stream)
{
    quint32 count = 0;
    stream >> count;
    // The count comes straight from the stream, so it is checked before reserve allocates room for
    // it.
    Serializable::checkedCount(stream, count, MIN_ENTRY_BYTES);
    QList<T> list;
    list.reserve(int(count));
    for (quint32 i = 0; i < count && stream.status() == QDataStream::Ok; ++i) {
        T item;
        stream >> item;
        list.append(item);
    }
    streamlimits::requireOk(stream);
    return list;
}

// The counterpart of readList: the 32-bit count must come first, because the reader has no end
// mark to stop at.
template <typename T> void writeList(QDataStream& stream, const QList<T>& list)
{
    stream << quint32(list.size());
    for (const T& item : list)
        stream << item;
}

// Compares whole columns, value maps included, so two columns with the same id but different
// typed-in values are different here.
int firstEqual(const QList<BaseExport::ColumnData>& list, const BaseExport::ColumnData& column)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i) == column)
            return i;
    }
    return -1;
}

} // namespace

bool BaseExport::ColumnData::operator==(const ColumnData& other) const
{
    return type == other.type && title == other.title && id == other.id &&
           compositionValues == other.compositionValues && wireValues == other.wireValues;
}

// The field order must match operator>>. The stream version set here is not put back, so whatever
// the caller writes next uses it too.
QDataStream& operator<<(QDataStream& stream, const BaseExport::ColumnData& column)
{
    stream.setVersion(QDataStream::Qt_4_6);
    // The toolkit's map form: the count, then the entries from the last key to the first.
    return stream << column.id << column.title << qint32(column.type) << column.compositionValues << column.wireValues;
}

QDataStream& operator>>(QDataStream& stream, BaseExport::ColumnData& column)
{
    stream.setVersion(QDataStream::Qt_4_6);
    BaseExport::ColumnData read;
    qint32 type = 0;
    stream >> read.id >> read.title >> type;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // The number is checked before the cast, so no value outside the enum gets into a column: -1
    // or 5 marks the stream corrupt, 0 to 4 pass.
    if (type < BaseExport::ParameterColumn || type > BaseExport::OrdinalColumn) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    read.type = BaseExport::ColumnType(type);
    // The column is assigned only when both maps were read; the second is not tried after the
    // first fails.
    if (readMap(stream, read.compositionValues) && readMap(stream, read.wireValues))
        column = read;
    return stream;
}

BaseExport::BaseExport()
{
    registerColumnType();
}

BaseExport::BaseExport(const QString& name)
    : name(name), exportedScheme(0), headerRow(true), separator(QStringLiteral(","))
{
    // A new table's CSV starts with its column titles, as the export panel's "Include a header row"
    // offers; a stored definition keeps the choice it was saved with.
    registerColumnType();
}

// Copies every member, including those that serialize leaves out: hidden columns, built tables and
// the change flag. clone relies on this.
BaseExport::BaseExport(const BaseExport& other) = default;
BaseExport& BaseExport::operator=(const BaseExport& other) = default;
BaseExport::~BaseExport() = default;

std::shared_ptr<BaseExport> BaseExport::clone()
{
    return std::make_shared<BaseExport>(*this);
}

// The fields go out in the order in which deserialize reads its newest layout. A field added here
// needs a new version and a matching branch there, or older records would be read out of step.
void BaseExport::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << name << compositionNameTitle << parameterTitles;
    writeList(stream, columns);
    writeList(stream, exportedCompositions);
    writeList(stream, exportedWires);
    stream << exportedScheme << reservedFlag << headerRow << separator;
    write_end(stream);
}

// Layouts grow by version: 1 has titles, columns and bare ZOKIDs, 2 has full composition paths, 3
// adds the name, 4 adds wires and scheme. All of them end with the same two flags and separator.
void BaseExport::deserialize(QDataStream& stream, int version)
{
    int v = read_begin(stream, version, VERSION);
    if (v < LAST_VERSION_WITHOUT_HEAD)
        v = streamlimits::readInt32(stream); // older records carry their own bare version

    // Read into a copy: a record that breaks off leaves this definition as it was.
    BaseExport read;
    // Layouts before version 4 hold no scheme, so this value stays for them.
    read.exportedScheme = -1;
    // Version 0 has no columns: its string list and flag are read only to bring the stream to the
    // closing fields.
    if (v == 0) {
        readList<QString>(stream);
        bool ignored = false;
        stream >> ignored;
    } else if (v > 0) {
        if (v > LAST_VERSION_WITHOUT_NAME)
            stream >> read.name;
        else
            read.name = QStringLiteral("Table");
        stream >> read.compositionNameTitle;
        if (!readMap(stream, read.parameterTitles))
            streamlimits::throwCorrupt(stream);
        read.columns = readList<ColumnData>(stream);
        if (v == 1) {
            // Version 1 stored just the ZOKID, so the other parts of each path keep their
            // defaults.
            for (const ZOKID& zokid : readList<ZOKID>(stream)) {
                CompositionPath path;
                path.zokid = zokid;
                read.exportedCompositions.append(path);
            }
        } else {
            read.exportedCompositions = readList<CompositionPath>(stream);
        }
        if (v > LAST_VERSION_WITHOUT_WIRES) {
            read.exportedWires = readList<QString>(stream);
            stream >> read.exportedScheme;
        }
    } else {
        streamlimits::throwCorrupt(stream);
    }
    stream >> read.reservedFlag >> read.headerRow >> read.separator;
    read_end(stream);

    // Assignment starts only after read_end, the last step that reads the stream. Members are
    // copied one by one, so the hidden columns and tables this object already has stay as they
    // are.
    name = read.name;
    compositionNameTitle = read.compositionNameTitle;
    parameterTitles = read.parameterTitles;
    columns = read.columns;
    exportedCompositions = read.exportedCompositions;
    exportedWires = read.exportedWires;
    exportedScheme = read.exportedScheme;
    reservedFlag = read.reservedFlag;
    headerRow = read.headerRow;
    separator = read.separator;
    projectChanged = false;
}

void BaseExport::addColumn(const ColumnData& column, int position)
{
    if (position < 0 || position > columns.size())
        columns.append(column);
    else
        columns.insert(position, column);
    // Undoes the hiding done by removeColumn. Only an exactly equal column is taken out; one with
    // the same id but another title stays hidden.
    const int hidden = firstEqual(hiddenColumns, column);
    if (hidden >= 0)
        hiddenColumns.removeAt(hidden);
}

void BaseExport::addCompositionNameColumnToExport(const QString& title)
{
    if (getColumnNameIdIndex(COMPOSITION_NAME_ID, CompositionNameColumn) >= 0)
        return;
    ColumnData column;
    column.type = CompositionNameColumn;
    column.title = title;
    column.id = COMPOSITION_NAME_ID;
    columns.append(column);
}

void BaseExport::addParameterColumnToExport(const QString& title, const QString& key)
{
    if (getColumnNameIdIndex(key, ParameterColumn) < 0)
        columns.append(createParameterColumn(title, key));
}

void BaseExport::addHideParameterColumn(const QString& title, const QString& key)
{
    if (getColumnNameIdIndex(key, ParameterColumn, hiddenColumns) < 0)
        hiddenColumns.append(createParameterColumn(title, key));
}

void BaseExport::addUserColumnToExport(const QString& name)
{
    // Duplicates are looked for by title among user columns only, so a parameter column with the
    // same title does not block the new one.
    if (getColumnNameIndex(name, UserColumn) >= 0)
        return;
    ColumnData column;
    column.type = UserColumn;
    column.title = name;
    column.id = name;
    columns.append(column);
}

void BaseExport::addGroupColumn()
{
    ColumnData column;
    column.type = GroupColumn;
    column.title = QCoreApplication::translate("QApplication", "Quantity");
    column.id = GROUP_ID;
    columns.append(column);
}

void BaseExport::addOrdinalColumn()
{
    ColumnData column;
    column.type = OrdinalColumn;
    column.title = QCoreApplication::translate("QApplication", "No.");
    column.id = ORDINAL_ID;
    // Prepending moves every other column up by one, so indexes obtained earlier no longer fit.
    columns.prepend(column);
}

BaseExport::ColumnData BaseExport::createParameterColumn(const QString& title, const QString& key) const
{
    ColumnData column;
    column.type = ParameterColumn;
    column.title = System::getInstance()->libraryTranslateFunction(QStringLiteral("Parameter"), title);
    column.id = key;
    return column;
}

void BaseExport::changeColumnData(int index, const ColumnData& column)
{
    // The whole column is replaced, typed-in values too, so the caller passes a column that
    // already carries the values to keep.
    if (index >= 0 && index < columns.size())
        columns[index] = column;
}

void BaseExport::changePosition(int from, int to)
{
    // The target is the index after the move: with A, B, C, moving 0 to 2 gives B, C, A.
    if (from >= 0 && from < columns.size() && to >= 0 && to < columns.size())
        columns.move(from, to);
}

bool BaseExport::removeColumn(const ColumnData& column)
{
    const int index = firstEqual(columns, column);
    if (index < 0) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono kolumny do usunięcia"));
        return false;
    }
    const ColumnData removed = columns.takeAt(index);
    if (removed.type == ParameterColumn)
        hiddenColumns.append(removed);
    return true;
}

void BaseExport::removeAllColumns(ColumnType type)
{
    // Runs from the end so that a removal shifts only columns already visited.
    for (int i = columns.size() - 1; i >= 0; --i) {
        if (columns.at(i).type == type)
            columns.removeAt(i);
    }
}

bool BaseExport::containColumnType(ColumnType type) const
{
    for (const ColumnData& column : columns) {
        if (column.type == type)
            return true;
    }
    return false;
}

bool BaseExport::containParameterColumn(const QString& key) const
{
    for (const ColumnData& column : columns) {
        if (column.id == key)
            return true;
    }
    return false;
}

int BaseExport::getColumnNameIdIndex(const QString& id, ColumnType type) const
{
    return getColumnNameIdIndex(id, type, columns);
}

int BaseExport::getColumnNameIdIndex(const QString& id, ColumnType type, const QList<ColumnData>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        // Id and type must both match, because a user column's id is free text and may equal a
        // parameter key.
        if (list.at(i).id == id && list.at(i).type == type)
            return i;
    }
    return -1;
}

int BaseExport::getColumnNameIndex(const QString& title, ColumnType type) const
{
    return getColumnNameIndex(title, type, columns);
}

int BaseExport::getColumnNameIndex(const QString& title, ColumnType type, const QList<ColumnData>& list)
{
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).title == title && list.at(i).type == type)
            return i;
    }
    return -1;
}

int BaseExport::getColumnPosition(const ColumnData& column) const
{
    return firstEqual(columns, column);
}

QList<int> BaseExport::getUserColumnIndexes() const
{
    QList<int> indexes;
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).type == UserColumn)
            indexes.append(i);
    }
    return indexes;
}

QString BaseExport::getUserColumnName(const QString& name, ColumnType type) const
{
    switch (type) {
    case ParameterColumn:
        // A stored replacement counts even when it is empty, whereas an empty composition-name
        // title below means there is none.
        return parameterTitles.value(name, name);
    case CompositionNameColumn:
        return compositionNameTitle.isEmpty() ? name : compositionNameTitle;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obsługi typu kolumny"));
        return name;
    }
}

QString BaseExport::getUserColumnValue(const ColumnData& column, const CompositionPath& path) const
{
    // Gives an empty string when nothing was typed in for this composition.
    return column.compositionValues.value(path);
}
