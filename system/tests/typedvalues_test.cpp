/*
 * Checks the value types that settings are made of: bounded numbers, selection lists and length
 * units. Most tests send a value through a byte array with streamed and loaded, which share
 * prepare so that writer and reader agree on the stream version, and then compare the bytes or the
 * fields read back. Streams written by hand pin the field order or feed in counts and type numbers
 * that the types would not produce themselves. The variant test needs Settings::getInstance to run
 * before it streams anything.
 */
#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QVariant>

namespace {

// The stream every stored object of the program uses.
QDataStream& prepare(QDataStream& stream)
{
    // The version decides how Qt lays out floats, strings and variants, so it has to be set before
    // the first value goes in or out. A writer and a reader with different versions would disagree
    // on the bytes.
    stream.setVersion(12);
    return stream;
}

template <typename T> QByteArray streamed(const T& value)
{
    // The stream writes straight into this array, so it is complete as soon as the value has been
    // written and needs no flush before the return.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    prepare(out) << value;
    return bytes;
}

// T needs a default constructor, because the value is made first and then filled from the stream.
// Without a status pointer a failed read goes unnoticed here, unless the value itself records the
// damage.
template <typename T> T loaded(const QByteArray& bytes, QDataStream::Status* status = nullptr)
{
    QDataStream in(bytes);
    T value;
    prepare(in) >> value;
    if (status)
        *status = in.status();
    return value;
}

} // namespace

TEST(TypeIntValue, keepsFieldsAndSetsValueOnlyOutsideBounds)
{
    TypeInt value(5, 0, 86400, 1);
    // 100000 lies above the maximum of 86400 and must still be stored: setValue neither clamps nor
    // touches the bounds and the step.
    value.setValue(100000);
    EXPECT_EQ(value.getValue(), 100000);
    EXPECT_EQ(value.getMin(), 0);
    EXPECT_EQ(value.getMax(), 86400);
    EXPECT_EQ(value.getScrollStep(), 1);

    // The stored form is four 32-bit integers in the order value, minimum, maximum, step. Two
    // swapped fields would still load without an error and only put numbers in the wrong places,
    // hence the comparison byte by byte.
    QByteArray expected;
    QDataStream out(&expected, QIODevice::WriteOnly);
    prepare(out) << qint32(100000) << qint32(0) << qint32(86400) << qint32(1);
    EXPECT_EQ(streamed(value), expected);
}

TEST(TypeDoubleValue, streamRoundTripKeepsAllFiveFields)
{
    // Four fields are floating-point numbers and the precision is an integer, which gives the 36
    // bytes expected at the end: 4 * 8 + 4.
    const TypeDouble original(0.7f, 0.0f, 1.0f, 2, 0.01f);
    QDataStream::Status status;
    const TypeDouble back = loaded<TypeDouble>(streamed(original), &status);
    EXPECT_EQ(status, QDataStream::Ok);
    // Widening a float to the double in the stream and narrowing it again loses nothing.
    EXPECT_FLOAT_EQ(back.getValue(), 0.7f);
    EXPECT_FLOAT_EQ(back.getMin(), 0.0f);
    EXPECT_FLOAT_EQ(back.getMax(), 1.0f);
    EXPECT_EQ(back.getPrecision(), 2);
    EXPECT_FLOAT_EQ(back.getScrollStep(), 0.01f);
    EXPECT_TRUE(back.isIntact());
    // Version 12 with double precision: each float travels as an 8-byte double.
    EXPECT_EQ(streamed(original).size(), 4 * 8 + 4);
}

TEST(SelectionListValue, currentTextFollowsItems)
{
    SelectionList list;
    // A new list has -1 as its current id, which stands for no item, so its text is empty.
    EXPECT_EQ(list.getCurrent(), -1);
    EXPECT_TRUE(list.getCurrentString().isEmpty());

    list.addItem(8, QStringLiteral("ERROR"));
    list.setCurrent(8);
    EXPECT_EQ(list.getCurrentString(), QStringLiteral("ERROR"));

    // No item has the id 3. setCurrent does not check the id against the items: it is kept as it
    // is, and only the text stays empty.
    list.setCurrent(3);
    EXPECT_EQ(list.getCurrent(), 3);
    EXPECT_TRUE(list.getCurrentString().isEmpty());
}

TEST(SelectionListValue, sameTextTwiceKeepsSecondId)
{
    SelectionList list;
    list.addItem(1, QStringLiteral("Below"));
    list.addItem(2, QStringLiteral("Below"));
    list.addItem(2, QStringLiteral("Left")); // ids may repeat
    // Three calls leave two entries because the items are keyed by text: the second "Below"
    // replaces the id 1 with 2, and "Left" gets an entry of its own with the same id. An id shared
    // like this no longer points to a single text.
    EXPECT_EQ(list.getSelectionList().size(), 2);
    EXPECT_EQ(list.getSelectionList().value(QStringLiteral("Below")), 2);

    // The list of variants follows the same rule even when the two values differ in kind: the
    // string "two" replaces the number 1.
    VariantSelectionList variants;
    variants.addItem(QVariant(1), QStringLiteral("a"));
    variants.addItem(QVariant(QStringLiteral("two")), QStringLiteral("a"));
    EXPECT_EQ(variants.getSelectionList().size(), 1);
    EXPECT_EQ(variants.getSelectionList().value(QStringLiteral("a")), QVariant(QStringLiteral("two")));
}

TEST(SelectionListValue, streamWritesCurrentBeforeItems)
{
    SelectionList list;
    list.addItem(4, QStringLiteral("WARNING"));
    list.addItem(8, QStringLiteral("ERROR"));
    list.addItem(16, QStringLiteral("CRITICAL"));
    list.setCurrent(8);

    // The bytes are read by hand here, so the layout is pinned without relying on the type's own
    // reader: current id, number of items, then text and id for each item.
    const QByteArray bytes = streamed(list);
    QDataStream in(bytes);
    prepare(in);
    qint32 current = 0;
    quint32 count = 0;
    in >> current >> count;
    EXPECT_EQ(current, 8);
    // The loop trusts this number, so a wrong count has to end the test before it.
    ASSERT_EQ(count, 3u);
    // The items are gathered in a hash because a QHash gives no fixed order. Comparing with one
    // expected byte array, as for TypeInt, could fail although the content is right.
    QHash<QString, qint32> items;
    for (quint32 i = 0; i < count; ++i) {
        QString text;
        qint32 id = 0;
        in >> text >> id;
        items.insert(text, id);
    }
    EXPECT_EQ(in.status(), QDataStream::Ok);
    // Nothing may follow the last item, or a value stored after the list would be read from the
    // wrong place.
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(items, list.getSelectionList());

    const SelectionList back = loaded<SelectionList>(bytes);
    EXPECT_EQ(back.getCurrent(), 8);
    EXPECT_EQ(back.getSelectionList(), list.getSelectionList());
    EXPECT_TRUE(back.isIntact());
}

// A list whose stream ends part-way keeps no half of its items and says it is damaged.
TEST(SelectionListValue, truncatedStreamLeavesNoItems)
{
    SelectionList list;
    for (int i = 0; i < 5; ++i)
        list.addItem(i, QStringLiteral("item %1").arg(i));
    list.setCurrent(2);
    const QByteArray bytes = streamed(list);

    VariantSelectionList variants;
    variants.addItem(QVariant(1.5), QStringLiteral("x"));
    variants.addItem(QVariant(QStringLiteral("y")), QStringLiteral("y"));
    variants.setCurrent(QVariant(1.5));
    const QByteArray variantBytes = streamed(variants);

    // The full stream has 108 bytes: 8 for current and count, then 20 for each of five items (4
    // for the length, 12 for six characters, 4 for the id). So 2 ends inside the current id, 8
    // right after the count, 20 inside the first text, and the last cut, 107, inside the last id,
    // when four items have already been read whole.
    for (int cut : {2, 8, 20, int(bytes.size()) - 1}) {
        SCOPED_TRACE(cut);
        QDataStream::Status status;
        const SelectionList back = loaded<SelectionList>(bytes.left(cut), &status);
        EXPECT_NE(status, QDataStream::Ok);
        EXPECT_TRUE(back.getSelectionList().isEmpty());
        // The damage is also kept in the value, for code that no longer has the stream to ask.
        EXPECT_FALSE(back.isIntact());
    }
    // The two items can be written in either order, so it is not fixed what the last three bytes
    // hold. In both cases the list must come back empty and marked as damaged.
    const VariantSelectionList backVariants = loaded<VariantSelectionList>(variantBytes.left(variantBytes.size() - 3));
    EXPECT_TRUE(backVariants.getSelectionList().isEmpty());
    EXPECT_FALSE(backVariants.isIntact());
}

// A damaged count must not make the reader reserve room for it.
TEST(SelectionListValue, hugeCountWithFewBytesIsAReadError)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The count claims 4294967280 items and one follows. The read must end as soon as the bytes
    // cannot satisfy the count, and the one good item is dropped too.
    prepare(out) << qint32(1) << quint32(0xFFFFFFF0u) << QStringLiteral("only") << qint32(1);
    QDataStream::Status status;
    const SelectionList back = loaded<SelectionList>(bytes, &status);
    EXPECT_EQ(status, QDataStream::ReadPastEnd);
    EXPECT_TRUE(back.getSelectionList().isEmpty());
}

TEST(VariantSelectionListValue, streamRoundTripKeepsKindsOfValues)
{
    VariantSelectionList list;
    list.addItem(QVariant(QStringLiteral("Arial")), QStringLiteral("Arial"));
    list.addItem(QVariant(7), QStringLiteral("seven"));
    list.addItem(QVariant(2.5), QStringLiteral("real"));
    list.setCurrent(QVariant(7));

    const VariantSelectionList back = loaded<VariantSelectionList>(streamed(list));
    EXPECT_EQ(back.getCurrent(), QVariant(7));
    // Comparing variants can convert between numeric kinds, so 7 read back as a double could still
    // equal the integer 7. The kind is therefore checked on its own, here and for the real number
    // below.
    EXPECT_EQ(back.getCurrent().userType(), QMetaType::Int);
    EXPECT_EQ(back.getSelectionList(), list.getSelectionList());
    EXPECT_EQ(back.getSelectionList().value(QStringLiteral("real")).userType(), QMetaType::Double);
}

TEST(VariantSelectionListValue, fontListIsCurrentArialAndAllowedFamiliesOnly)
{
    const VariantSelectionList fonts = VariantSelectionList::getFontVariantSelectionList();
    EXPECT_EQ(fonts.getCurrent(), QVariant(QStringLiteral("Arial")));
    // How many families there are is left open. Each one listed must be allowed and must stand for
    // itself, with the same name as text and as value.
    const QHash<QString, QVariant> items = fonts.getSelectionList();
    for (auto it = items.constBegin(); it != items.constEnd(); ++it) {
        EXPECT_TRUE(System::isFontAllowed(it.key())) << it.key().toStdString();
        EXPECT_EQ(it.value(), QVariant(it.key()));
    }
}

TEST(UnitValue, tableOfUnits)
{
    struct Row
    {
        Unit::UnitType type;
        const char* name;
        const char* shortcut;
        const char* raw;
        // The number of millimetres in one unit: 10 for a centimetre, 25.4 for an inch. A length
        // times its multiplier is a length in millimetres.
        double multiplier;
    };
    const Row rows[] = {
        {Unit::MILIMETER, "milimeter", "[mm]", "mm", 1.0},
        {Unit::CENTIMETER, "centimeter", "[cm]", "cm", 10.0},
        {Unit::DECIMETER, "decimeter", "[dm]", "dm", 100.0},
        {Unit::METER, "meter", "[m]", "m", 1000.0},
        {Unit::INCH, "inch", "[in]", "in", 25.4},
        {Unit::KILOMETER, "kilometer", "[km]", "km", 1000000.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Unit unit(row.type);
        EXPECT_EQ(unit.getType(), row.type);
        EXPECT_EQ(unit.getName(), QString::fromLatin1(row.name));
        // Both names are the same word for a unit built from its type. They can differ for a
        // loaded unit, as the load test below shows.
        EXPECT_EQ(unit.getEngName(), QString::fromLatin1(row.name));
        EXPECT_EQ(unit.getShortcut(), QString::fromLatin1(row.shortcut));
        EXPECT_EQ(unit.getRawShortcut(), QString::fromLatin1(row.raw));
        EXPECT_DOUBLE_EQ(unit.getMultiplier(), row.multiplier);
    }
    EXPECT_EQ(Unit().getType(), Unit::MILIMETER);

    Unit unit;
    // Changing the type has to bring the texts and the multiplier along; an old multiplier of 1.0
    // would turn inches into millimetres unscaled.
    unit.setType(Unit::INCH);
    EXPECT_EQ(unit.getShortcut(), QStringLiteral("[in]"));
    EXPECT_DOUBLE_EQ(unit.getMultiplier(), 25.4);
}

TEST(UnitValue, unknownTypeIsNotSupported)
{
    // The valid types run from 0 to 5, so -1 and 6 are the nearest values outside on either side.
    for (int type : {-1, 6, 1000}) {
        SCOPED_TRACE(type);
        // The exception is caught by hand because its message, level, type and subcode are checked
        // as well. ADD_FAILURE is reached only if the constructor did not throw.
        try {
            Unit unit(static_cast<Unit::UnitType>(type));
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Unit is not supported"));
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
            EXPECT_EQ(e.getType(), 0x04000000);
            EXPECT_EQ(e.getSubcode(), 0);
        }
    }
    Unit unit(Unit::METER);
    EXPECT_THROW(unit.setType(static_cast<Unit::UnitType>(6)), BaseException);
    EXPECT_EQ(unit.getType(), Unit::METER); // a refused type changes nothing
}

TEST(UnitValue, typesForChoosers)
{
    const QHash<QString, int> types = Unit::getTypes();
    EXPECT_EQ(types.size(), 6);
    // The default of -1 tells a missing text from type 0, which a plain lookup would also return
    // for a key that is not there.
    EXPECT_EQ(types.value(QStringLiteral("milimeter [mm]"), -1), 0);
    EXPECT_EQ(types.value(QStringLiteral("centimeter [cm]"), -1), 1);
    EXPECT_EQ(types.value(QStringLiteral("decimetre [dm]"), -1), 2);
    EXPECT_EQ(types.value(QStringLiteral("meter [m]"), -1), 3);
    EXPECT_EQ(types.value(QStringLiteral("inch [in]"), -1), 4);
    EXPECT_EQ(types.value(QStringLiteral("kilometer [km]"), -1), 5);
}

// The name travels as stored (in the language of the run that stored it); the type comes last
// and is taken whatever its number.
TEST(UnitValue, loadKeepsStoredNameAndAnyType)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Type 9 would be refused by the constructor, yet loading accepts it. In the bytes the type
    // number stands first, followed by name, shortcut and multiplier.
    prepare(out) << qint32(9) << QStringLiteral("cal") << QStringLiteral("[\"]") << 25.4;
    QDataStream::Status status;
    const Unit unit = loaded<Unit>(bytes, &status);
    EXPECT_EQ(status, QDataStream::Ok);
    EXPECT_EQ(int(unit.getType()), 9);
    EXPECT_EQ(unit.getName(), QStringLiteral("cal"));
    EXPECT_EQ(unit.getShortcut(), QStringLiteral("[\"]"));
    // The English name is not in the stream but follows from the type, so a number without a unit
    // gives "unknown" while the stored name stays.
    EXPECT_EQ(unit.getEngName(), QStringLiteral("unknown"));

    const Unit inch(Unit::INCH);
    QByteArray expected;
    QDataStream expectedOut(&expected, QIODevice::WriteOnly);
    prepare(expectedOut) << qint32(4) << QStringLiteral("inch") << QStringLiteral("[in]") << 25.4;
    EXPECT_EQ(streamed(inch), expected);
}

// Settings rebuild stored values through the variant stream by type name.
TEST(TypedValueVariants, registeredUnderTheirNamesAndStreamThroughVariants)
{
    Settings::getInstance(); // registers the stream operations
    SelectionList list;
    list.addItem(1, QStringLiteral("one"));
    list.setCurrent(1);
    VariantSelectionList variants;
    variants.addItem(QVariant(3), QStringLiteral("three"));
    variants.setCurrent(QVariant(3));

    const QVariant values[] = {QVariant::fromValue(TypeInt(1, 0, 2, 1)),
                               QVariant::fromValue(TypeDouble(0.5f, 0.0f, 1.0f, 1, 0.1f)), QVariant::fromValue(list),
                               QVariant::fromValue(variants), QVariant::fromValue(Unit(Unit::KILOMETER))};
    // These names run parallel to values, index by index, so a new type needs an entry in both and
    // a higher loop limit.
    const char* names[] = {"TypeInt", "TypeDouble", "SelectionList", "VariantSelectionList", "Unit"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(names[i]);
        // A variant of a custom type is stored with its type name and rebuilt by it, so renaming a
        // type would make values stored earlier unreadable.
        EXPECT_STREQ(values[i].typeName(), names[i]);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        prepare(out) << values[i];
        QDataStream in(bytes);
        QVariant back;
        prepare(in) >> back;
        EXPECT_EQ(in.status(), QDataStream::Ok);
        // Only the type is compared, as the tests above cover the contents. A name that could not
        // be resolved would not give this type back.
        EXPECT_EQ(back.userType(), values[i].userType());
    }
    EXPECT_EQ(QVariant::fromValue(Qt::black).typeName(), QByteArray("Qt::GlobalColor"));
}
