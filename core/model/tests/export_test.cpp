// Parts-list table definitions: column editing, the stored record (current and older layouts) and
// damaged records.

#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/exports/baseexport.h"
#include "system/exceptions/baseexception.h"

#include "objectstreams.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

namespace {

using Column = BaseExport::ColumnData;

// The value maps stay empty, and a test that needs user values inserts them afterwards.
Column column(BaseExport::ColumnType type, const QString& title, const QString& id)
{
    Column c;
    c.type = type;
    c.title = title;
    c.id = id;
    return c;
}

// The static CUID is shared by all calls, so two paths built from the same number and ids compare
// equal, which the expected lists rely on.
CompositionPath path(quint64 number, const QList<int>& ids = {})
{
    static const CUID design;
    CompositionPath p;
    p.zokid = ZOKID(design, number);
    p.internalIds = ids;
    return p;
}

// Reduces the columns to their ids in order, so a test can check positions without building whole
// columns.
QStringList ids(const QList<Column>& columns)
{
    QStringList list;
    for (const Column& c : columns)
        list.append(c.id);
    return list;
}

/// A definition with every stored field set to something other than its default.
BaseExport filledExport()
{
    BaseExport e(QStringLiteral("Zestawienie"));
    e.addOrdinalColumn();
    e.addCompositionNameColumnToExport(QStringLiteral("Nazwa"));
    e.addParameterColumnToExport(QStringLiteral("Prąd"), QStringLiteral("current"));
    e.addUserColumnToExport(QStringLiteral("Uwagi"));
    e.addGroupColumn();
    // The user column is the fourth one added, hence index 3. It is edited as a copy and takes
    // effect only when changeColumnData puts it back.
    Column user = e.getColumns().at(3);
    // One path has internal ids and the other has none, so both forms go through the record.
    user.compositionValues.insert(path(7, {1, 2}), QStringLiteral("na szynie"));
    user.compositionValues.insert(path(3), QStringLiteral("góra"));
    user.wireValues.insert(QStringLiteral("W_1"), QStringLiteral("2,5 mm²"));
    user.wireValues.insert(QStringLiteral("W_2"), QStringLiteral(""));
    e.changeColumnData(3, user);
    e.setExportedCompositions({path(7, {1, 2}), path(3)});
    e.setExportedScheme(2);
    e.setSeparator(QStringLiteral(";"));
    e.setIncludeHeaderRow(true);
    return e;
}

// Leaves out the hidden columns, the tables and the change flag: reading a record resets them
// while a clone keeps them, so callers check those themselves. The checks are non-fatal, so one
// run shows each field that differs.
void expectSameStoredFields(const BaseExport& read, const BaseExport& stored)
{
    EXPECT_EQ(read.getExportName(), stored.getExportName());
    EXPECT_EQ(read.getColumns(), stored.getColumns());
    EXPECT_EQ(read.getExportedCompositions(), stored.getExportedCompositions());
    EXPECT_EQ(read.getExportedWires(), stored.getExportedWires());
    EXPECT_EQ(read.getExportedScheme(), stored.getExportedScheme());
    EXPECT_EQ(read.includeHeaderRow(), stored.includeHeaderRow());
    EXPECT_EQ(read.getSeparator(), stored.getSeparator());
}

QByteArray bytesOf(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The encoding of Qt types depends on the stream version, so it is pinned to the one the
    // records use. With the library's default, hand-written records could stop matching.
    out.setVersion(QDataStream::Qt_4_6);
    write(out);
    return bytes;
}

} // namespace

TEST(BaseExport, removedParameterColumnIsHiddenAndAddColumnShowsItAgain)
{
    BaseExport e(QStringLiteral("T"));
    e.addParameterColumnToExport(QStringLiteral("Prąd"), QStringLiteral("current"));
    e.addParameterColumnToExport(QStringLiteral("Prąd"), QStringLiteral("current")); // already visible
    e.addUserColumnToExport(QStringLiteral("Uwagi"));
    e.addGroupColumn();
    ASSERT_EQ(ids(e.getColumns()), QStringList({"current", "Uwagi", BaseExport::GROUP_ID}));
    // The group column is found by this query too, although it was not added as a parameter.
    EXPECT_TRUE(e.containParameterColumn(BaseExport::GROUP_ID));

    // A copy, taken while the column is visible: it is needed after the removal to compare with
    // the hidden list, to try a second removal and to add the column again.
    const Column parameter = e.getColumns().at(0);
    EXPECT_TRUE(e.removeColumn(parameter));
    EXPECT_EQ(e.getHiddenColumns(), QList<Column>({parameter}));
    e.addHideParameterColumn(QStringLiteral("Prąd"), QStringLiteral("current")); // already hidden
    EXPECT_EQ(e.getHiddenColumns().size(), 1);

    // User and group columns are not offered again.
    EXPECT_TRUE(e.removeColumn(e.getColumns().at(0)));
    // Index 0 again: each removal moves the rest up, so this one takes the group column after the
    // user column has gone.
    EXPECT_TRUE(e.removeColumn(e.getColumns().at(0)));
    EXPECT_EQ(e.getColumnsCount(), 0);
    // Still just the parameter: only that kind of column moves to the hidden list when it is
    // removed.
    EXPECT_EQ(e.getHiddenColumns().size(), 1);
    EXPECT_FALSE(e.removeColumn(parameter)); // no longer visible: a warning and false

    // Showing a column moves it: it appears in the visible list and must leave the hidden one, or
    // it would be offered twice.
    e.addColumn(parameter, 0);
    EXPECT_EQ(e.getColumns(), QList<Column>({parameter}));
    EXPECT_TRUE(e.getHiddenColumns().isEmpty());
}

TEST(BaseExport, columnPositionsAndOrdinalColumns)
{
    BaseExport e(QStringLiteral("T"));
    e.addUserColumnToExport(QStringLiteral("A"));
    e.addUserColumnToExport(QStringLiteral("A")); // a user column of that title exists
    // A position of -1 appends as well. The list grows from A to A B, then C A B, then C A B D.
    e.addColumn(column(BaseExport::UserColumn, "B", "B"), -1);
    e.addColumn(column(BaseExport::UserColumn, "C", "C"), 0);
    e.addColumn(column(BaseExport::UserColumn, "D", "D"), 99); // past the end appends
    EXPECT_EQ(ids(e.getColumns()), QStringList({"C", "A", "B", "D"}));

    e.addOrdinalColumn();
    // Unlike a user column with a known title, an ordinal column may be added twice, and each goes
    // to the front.
    e.addOrdinalColumn();
    EXPECT_EQ(ids(e.getColumns()).mid(0, 2), QStringList({BaseExport::ORDINAL_ID, BaseExport::ORDINAL_ID}));
    // The two ordinal columns push the four user columns from 0-3 to 2-5; indexes kept from before
    // such a call are out of date.
    EXPECT_EQ(e.getUserColumnIndexes(), QList<int>({2, 3, 4, 5}));
    // One call takes out both ordinal columns, and neither turns up among the hidden ones.
    e.removeOrdinalColumns();
    EXPECT_EQ(ids(e.getColumns()), QStringList({"C", "A", "B", "D"}));
    EXPECT_FALSE(e.containColumnType(BaseExport::OrdinalColumn));
    EXPECT_TRUE(e.getHiddenColumns().isEmpty());

    // The target index counts after the column is taken out: C leaves A B D and goes in at 3, the
    // end.
    e.changePosition(0, 3);
    EXPECT_EQ(ids(e.getColumns()), QStringList({"A", "B", "D", "C"}));
    e.changePosition(0, 4); // not a valid index: nothing happens
    // With four columns, 4 is just past the last valid index and -1 just before the first. Both
    // calls must leave the list as it is.
    e.changeColumnData(4, column(BaseExport::UserColumn, "X", "X"));
    e.changeColumnData(-1, column(BaseExport::UserColumn, "X", "X"));
    EXPECT_EQ(ids(e.getColumns()), QStringList({"A", "B", "D", "C"}));
    EXPECT_EQ(e.getColumnNameIndex("D", BaseExport::UserColumn), 2);
    // Title and type must both match, so a user column is not found as a parameter.
    EXPECT_EQ(e.getColumnNameIndex("D", BaseExport::ParameterColumn), -1);
    EXPECT_EQ(e.getColumnNameIdIndex("C", BaseExport::UserColumn), 3);
    EXPECT_EQ(e.getColumnPosition(column(BaseExport::UserColumn, "B", "B")), 1);
    // The title alone is not enough here: the same title with another id is a different column.
    EXPECT_EQ(e.getColumnPosition(column(BaseExport::UserColumn, "B", "other")), -1);
}

TEST(BaseExport, columnTitlesAndUserValues)
{
    BaseExport e(QStringLiteral("T"));
    struct Case
    {
        BaseExport::ColumnType type;
        const char* name;
        const char* expected;
    };
    // Nothing of this class sets the replacement titles: they come only from stored records.
    const Case cases[] = {{BaseExport::ParameterColumn, "current", "current"},
                          {BaseExport::CompositionNameColumn, "Nazwa", "Nazwa"},
                          {BaseExport::UserColumn, "Uwagi", "Uwagi"},
                          {BaseExport::OrdinalColumn, "Lp", "Lp"}};
    // With no replacement title stored, the name passed in comes back unchanged for each type.
    for (const Case& c : cases)
        EXPECT_EQ(e.getUserColumnName(c.name, c.type), c.expected) << c.name;

    Column user = column(BaseExport::UserColumn, "U", "U");
    user.compositionValues.insert(path(5), QStringLiteral("five"));
    EXPECT_EQ(e.getUserColumnValue(user, path(5)), "five");
    // A path without an entry gives an empty text rather than an error.
    EXPECT_EQ(e.getUserColumnValue(user, path(6)), QString());
}

TEST(BaseExport, roundTripKeepsEveryStoredField)
{
    BaseExport stored = filledExport();
    // This and the next two calls set the fields the record does not carry, so that the reading
    // below can show they are left out.
    stored.addHideParameterColumn(QStringLiteral("Moc"), QStringLiteral("power"));
    stored.setTabels({{"1", "a"}, {"2", "b"}});
    stored.setProjectAsChange(true);

    BaseExport read;
    // The record is read into a default object, so each value that matches must have come from the
    // bytes.
    objectstest::readBytes(read, objectstest::storedBytes(stored), 101);
    expectSameStoredFields(read, stored);
    EXPECT_TRUE(read.getHiddenColumns().isEmpty());
    EXPECT_TRUE(read.getTabels().isEmpty());
    EXPECT_FALSE(read.projectIsChange());

    // The copy and the clone keep the unstored fields too.
    const std::shared_ptr<BaseExport> copy = stored.clone();
    expectSameStoredFields(*copy, stored);
    EXPECT_EQ(copy->getHiddenColumns().size(), 1);
    EXPECT_EQ(copy->getTabels(), stored.getTabels());
    EXPECT_TRUE(copy->projectIsChange());
}

TEST(BaseExport, recordLayoutAndReplacementTitles)
{
    // A record written field by field as the stored layout gives it, with replacement titles.
    const Column user = filledExport().getColumns().at(3);
    // The payload is built first because its size goes into the head. The order of the fields is
    // the format: name, title for the composition name column, parameter titles by id, columns,
    // compositions, wires, scheme, two flags and the separator.
    const QByteArray payload = bytesOf([&](QDataStream& out) {
        QMap<QString, QString> titles{{"current", "I [A]"}};
        out << QStringLiteral("N") << QStringLiteral("Element") << titles;
        // Lists are a 32-bit count followed by the items, written by hand here so the test does
        // not lean on the code it checks.
        out << quint32(2) << column(BaseExport::CompositionNameColumn, "Nazwa", BaseExport::COMPOSITION_NAME_ID)
            << user;
        out << quint32(1) << path(9);
        out << quint32(1) << QStringLiteral("W_7");
        // The second flag is the header row. No getter is asked about the first, but the byte
        // comparison at the end covers it.
        out << qint32(4) << true << false << QStringLiteral("\t");
    });
    // The head takes 16 bytes: two 32-bit numbers, both 101, and the payload's length in 64 bits.
    const QByteArray record =
        bytesOf([&](QDataStream& out) { out << qint32(101) << qint32(101) << qint64(payload.size()); }) + payload;

    BaseExport read;
    objectstest::readBytes(read, record, 101);
    EXPECT_EQ(read.getExportName(), "N");
    EXPECT_EQ(read.getColumns().at(1), user);
    EXPECT_EQ(read.getExportedCompositions(), QList<CompositionPath>({path(9)}));
    EXPECT_EQ(read.getExportedWires(), QStringList({"W_7"}));
    EXPECT_EQ(read.getExportedScheme(), 4);
    EXPECT_FALSE(read.includeHeaderRow());
    EXPECT_EQ(read.getSeparator(), "\t");
    EXPECT_EQ(read.getUserColumnName("current", BaseExport::ParameterColumn), "I [A]");
    // Only ids present in the stored map are replaced; "power" is not there and falls back to
    // itself.
    EXPECT_EQ(read.getUserColumnName("power", BaseExport::ParameterColumn), "power");
    // The composition name column has one replacement title of its own, so the map is not used for
    // it.
    EXPECT_EQ(read.getUserColumnName("Nazwa", BaseExport::CompositionNameColumn), "Element");

    // Written again, the record is the same bytes.
    EXPECT_EQ(objectstest::storedBytes(read), record);
}

TEST(BaseExport, olderRecordsWithoutHead)
{
    const Column name = column(BaseExport::CompositionNameColumn, "Nazwa", BaseExport::COMPOSITION_NAME_ID);
    const ZOKID zokid(CUID(), 12);
    // Version 1 stored a bare ZOKID per composition. It must come back as a path with that ZOKID
    // and no internal ids.
    CompositionPath fromZokid;
    fromZokid.zokid = zokid;
    struct Case
    {
        int version;
        QByteArray body;
        const char* name;
        int scheme;
        QList<CompositionPath> compositions;
        QStringList wires;
    };
    // The part versions 1 to 4 share: an empty title for the composition name column, no parameter
    // titles and one column. It captures by reference, so it may only be called while the test's
    // locals exist.
    auto common = [&](QDataStream& out) { out << QString() << QMap<QString, QString>() << quint32(1) << name; };
    const Case cases[] = {
        {0,
         bytesOf([](QDataStream& out) { out << QStringList({"x"}) << true << true << true << QStringLiteral(";"); }),
         "",
         -1,
         {},
         {}},
        {1,
         bytesOf([&](QDataStream& out) {
             // No name is stored before version 3, so "Table" is expected for this version and the
             // next.
             common(out);
             out << quint32(1) << zokid << false << true << QStringLiteral(";");
         }),
         "Table",
         -1,
         {fromZokid},
         {}},
        {2,
         bytesOf([&](QDataStream& out) {
             // From version 2 on a composition is a whole path, so the internal id 1 survives.
             common(out);
             out << quint32(1) << path(4, {1}) << false << true << QStringLiteral(";");
         }),
         "Table",
         -1,
         {path(4, {1})},
         {}},
        {3,
         bytesOf([&](QDataStream& out) {
             // Version 3 puts the export name in front of the shared part.
             out << QStringLiteral("Old");
             common(out);
             out << quint32(0) << false << true << QStringLiteral(";");
         }),
         "Old",
         -1,
         {},
         {}},
        {4,
         bytesOf([&](QDataStream& out) {
             // Version 4 adds the wire list and the scheme between the compositions and the flags.
             // Earlier records have neither, which reads as no wires and scheme -1.
             out << QStringLiteral("Wired");
             common(out);
             out << quint32(0) << quint32(1) << QStringLiteral("W_1") << qint32(1) << false << true
                 << QStringLiteral(";");
         }),
         "Wired",
         1,
         {},
         {"W_1"}},
    };
    for (const Case& c : cases) {
        // Project files below 101 wrap each record in a byte array of its own: the record starts
        // with its own version.
        const QByteArray record = bytesOf([&](QDataStream& out) { out << qint32(c.version); }) + c.body;
        // The target starts with another name and a set change flag, so the reading has to replace
        // the one and clear the other, even for version 0, which yields an empty name.
        BaseExport read(QStringLiteral("before"));
        read.setProjectAsChange(true);
        objectstest::readBytes(read, record, 9);
        EXPECT_EQ(read.getExportName(), c.name) << c.version;
        EXPECT_EQ(read.getExportedScheme(), c.scheme) << c.version;
        EXPECT_EQ(read.getExportedCompositions(), c.compositions) << c.version;
        EXPECT_EQ(read.getExportedWires(), c.wires) << c.version;
        // A version 0 body holds a plain list of strings instead of columns, and none of it
        // becomes a column.
        EXPECT_EQ(read.getColumnsCount(), c.version == 0 ? 0 : 1) << c.version;
        EXPECT_TRUE(read.includeHeaderRow()) << c.version;
        EXPECT_EQ(read.getSeparator(), ";") << c.version;
        EXPECT_FALSE(read.projectIsChange()) << c.version;
    }
}

TEST(BaseExport, columnTravelsInAVariant)
{
    BaseExport registers;
    const Column user = filledExport().getColumns().at(3);
    QByteArray bytes;
    {
        // The inner block ends the writing stream before the bytes are read. Both streams use the
        // library's default version, so they agree with each other.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(user);
    }
    QDataStream in(bytes);
    QVariant read;
    in >> read;
    // QVariant stores a custom type by name and looks that name up when reading, so an
    // unregistered type would leave the stream in error here.
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_STREQ(read.typeName(), "BaseExport::ColumnData");
    EXPECT_EQ(read.value<Column>(), user);
}

TEST(BaseExport, damagedRecordsAreReadErrors)
{
    BaseExport stored = filledExport();
    const QByteArray good = objectstest::storedBytes(stored);
    // Each proper prefix is tried, from no bytes to all but the last, so a cut inside any field
    // must be noticed.
    for (int length = 0; length < good.size(); ++length) {
        BaseExport target(QStringLiteral("untouched"));
        EXPECT_THROW(objectstest::readBytes(target, good.left(length), 101), BaseException) << "prefix " << length;
        // The target must keep its old state when reading throws, so values may be taken over only
        // once the whole record has been read.
        EXPECT_EQ(target.getExportName(), "untouched");
        EXPECT_EQ(target.getColumnsCount(), 0);
    }
    objectstest::feedDamaged(good, [](const QByteArray& bytes) {
        // Each call gets its own target, so one damaged record cannot affect the next.
        BaseExport target;
        objectstest::readBytes(target, bytes, 101);
    });

    // A column map claiming more entries than the record holds marks the plain stream corrupt.
    const QByteArray lying = bytesOf([](QDataStream& out) {
        // The entry count claims 2147483647 and no entries follow. Trusting it would mean a huge
        // allocation or a very long loop before the end of the data is noticed.
        out << QStringLiteral("id") << QStringLiteral("t") << qint32(3) << quint32(0x7fffffff);
    });
    QDataStream in(lying);
    // Filled beforehand to show that a failed read leaves the column as it was. The plain operator
    // reports failure by the stream's status, not by an exception.
    Column read = column(BaseExport::OrdinalColumn, "keep", "keep");
    in >> read;
    EXPECT_NE(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.id, "keep");
}

TEST(BaseExport, exportedWiresLeaveOutUnnamedOnes)
{
    QList<std::shared_ptr<ElectricWire>> wires;
    for (const char* name : {"L1", "", "PE"}) {
        auto wire = std::make_shared<ElectricWire>();
        // The middle wire is never given a name and so is the one expected to be missing from the
        // list.
        if (*name)
            wire->setName(QString::fromLatin1(name));
        wires.append(wire);
    }
    BaseExport e(QStringLiteral("T"));
    e.setExportedWires(wires);
    EXPECT_EQ(e.getExportedWires(), QStringList({"L1", "PE"}));

    // User values are keyed by the wire's component id.
    Column user = column(BaseExport::UserColumn, "U", "U");
    // Copied before the value goes in, so this column has no entry for the wire.
    const Column empty = user;
    user.wireValues.insert(wires[0]->getElectricComponentID(), QStringLiteral("2,5 mm²"));
    EXPECT_EQ(e.getUserColumnValue(user, wires[0].get()), QStringLiteral("2,5 mm²"));
    EXPECT_EQ(e.getUserColumnValue(empty, wires[0].get()), QString());
    // A null wire is allowed and gives an empty text, like a wire without an entry.
    EXPECT_EQ(e.getUserColumnValue(user, nullptr), QString());
}
