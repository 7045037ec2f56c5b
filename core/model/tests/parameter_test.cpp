/*
 * Pins how parameters are stored, compared, listed and converted, so that a changed byte layout or
 * equality rule fails a test. Stream tests send parameters through the program's writer and reader
 * or build old layouts by hand with Bytes; readOne and readList also fail when bytes are left
 * over. Failing calls run inside thrownBy, which hands back the exception for checks of its
 * message, type and code. The program log outlives a single test, so log checks compare a count
 * taken before with one taken after.
 */
#include "parameter_testsupport.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pmoney.h"
#include "core/model/projects/parameters/pvalue.h"

#include <gtest/gtest.h>

using namespace paramtest;

namespace {

std::shared_ptr<PLabel> label(const QString& key, const QString& text,
                              Parameter::ModifyType modify = Parameter::Unlimited)
{
    return std::make_shared<PLabel>(modify, Parameter::OwnerAll, false, key, text);
}

// One parameter of every stored kind, every common field away from its default.
ParameterList everyStoredKind()
{
    // The order of the returned list matters: tests pick entries by index, with 0 and 1 the
    // labels, 2 the PDescripton, 3 the PValue, 4 the PBool and 5 the PCompositionMap. New entries
    // belong at the end.
    auto l = std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerElectricScheme, true,
                                      QStringLiteral("name"), QStringLiteral("Rozdzielnica"));
    l->setInheritedFromOther(true);
    auto emptyLabel = std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                               QStringLiteral("emptyName"), QStringLiteral("x"));
    // The flag is set on a label that still has the text x, so it cannot be worked out from an
    // empty text when read back.
    emptyLabel->setEmptyValue(true);
    auto d = std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("desc"),
                                           QStringLiteral("Długi opis\nw dwóch liniach"));
    auto v = std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, true, QStringLiteral("modelWidth"),
                                      0.6f, PValue::Length, PValue::Centi, false);
    v->setMin(-5.0f);
    v->setMax(12.5f);
    v->setDecimals(4);
    v->setEmptyValue(true);
    v->setInheritedFromOther(true);
    auto b = std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerElectricScheme, true,
                                     QStringLiteral("front"), true);
    auto m = std::make_shared<PCompositionMap>(Parameter::Exchangeable, Parameter::OwnerAll, false,
                                               QStringLiteral("internalCompositionVisibility"));
    // Added in the order B, A, C, while the round trip expects the names as A, B, C. C has no
    // numbers, which covers a combination with an empty list.
    m->addCombination(QStringLiteral("B"), QList<int>{5, 6});
    m->addCombination(QStringLiteral("A"), QList<int>{1, 2, 3});
    m->addCombination(QStringLiteral("C"), QList<int>{});
    m->setCurrentCombinationName(QStringLiteral("B"));
    m->setEmptyValue(true);
    return {l, emptyLabel, d, v, b, m};
}

} // namespace

// Equality alone would not prove the round trip, because it leaves some fields out, so the common
// fields are compared one by one and a few special ones after the loop.
TEST(ParameterStream, everyStoredKindRoundTripsWithItsFields)
{
    const ParameterList written = everyStoredKind();
    const ParameterList read = readList(writeList(written), 102);
    ASSERT_EQ(read.size(), written.size());
    for (int i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i]->getKey().toStdString());
        const auto& w = written[i];
        const auto& r = read[i];
        EXPECT_TRUE(Parameter::isEqual(w, r));
        EXPECT_EQ(r->getParameterKind(), w->getParameterKind());
        EXPECT_EQ(r->getKey(), w->getKey());
        EXPECT_EQ(r->getTitle(), w->getKey()); // rebuilt from the key; no translation is loaded
        EXPECT_EQ(r->getModifyType(), w->getModifyType());
        EXPECT_EQ(r->getOwner(), w->getOwner());
        EXPECT_EQ(r->isInherited(), w->isInherited());
        EXPECT_EQ(r->isInheritedFromOther(), w->isInheritedFromOther());
        EXPECT_EQ(r->getShortContainDesc(), w->getShortContainDesc());
        EXPECT_FALSE(r->isDynamic());
        EXPECT_EQ(r->getInheritedLevel(), 0);
    }
    // Fields that the kind's equality leaves out travel too.
    auto v = as<PValue>(read[3]);
    EXPECT_EQ(v->getDecimals(), 4);
    EXPECT_FLOAT_EQ(v->getValueBase(), 0.6f);
    EXPECT_TRUE(v->isEmptyValue());
    auto m = as<PCompositionMap>(read[5]);
    EXPECT_EQ(m->getMap(), as<PCompositionMap>(written[5])->getMap());
    EXPECT_EQ(m->getCombinationNames(), (QStringList{"A", "B", "C"}));
    EXPECT_TRUE(as<PLabel>(read[1])->isEmptyValue());
}

TEST(ParameterStream, blockLayoutOfALabel)
{
    auto l = std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, true, QStringLiteral("k"),
                                      QStringLiteral("t"));
    const QByteArray data = serialized(*l);
    Bytes expected;
    // The length counts what follows it, not the head: three int32 (kind 0, modify type 1, owner
    // 2) make 12, inherited 1, key k 4 + 2 = 6, the inheritedFromOther byte 1, text t 6 and the
    // empty flag 1, so 27. A QString is stored as a 4-byte length and two bytes per UTF-16 unit.
    expected << qint32(102) << qint32(101) << qint64(4 * 3 + 1 + 6 + 1 + 6 + 1) << qint32(0) << qint32(1) << qint32(2)
             << true << QStringLiteral("k") << false << QStringLiteral("t") << false;
    EXPECT_EQ(data.toHex(), expected.data.toHex());
}

// The version passed to the reader selects the layout, and readOne and readList check that every
// byte was used, so a field too many or too few fails even when the checked values happen to be
// right.
TEST(ParameterStream, oldLayoutsReadByOuterVersion)
{
    // Outer version 2: no head, no per-parameter version; labels carry a sub-parameter count.
    {
        Bytes b;
        // The count of 1 makes the reader take one nested parameter, here a value with old unit
        // code 10, number 1.5, range 0 to 10, one decimal and no sub-parameters of its own.
        b.head(2, Parameter::KindLabel) << QStringLiteral("old") << qint32(1);
        b.head(2, Parameter::KindValue) << qint32(10) << 1.5 << 0.0 << 10.0 << qint32(1) << qint32(0);
        auto p = as<PLabel>(readOne(b.data, 2));
        EXPECT_EQ(p->getLabelText(), QStringLiteral("old"));
        EXPECT_FALSE(p->isEmptyValue());
    }
    // Outer version 50: a per-parameter version after the kind decides the kind's format (3: no
    // empty flag, but a sub-parameter count).
    {
        Bytes b;
        b << qint32(1);
        b.head(50, Parameter::KindLabel, 3) << QStringLiteral("fifty") << qint32(0);
        const ParameterList list = readList(b.data, 50);
        ASSERT_EQ(list.size(), 1);
        EXPECT_EQ(as<PLabel>(list[0])->getLabelText(), QStringLiteral("fifty"));
    }
    // Outer version 100: no head, no per-parameter version, an empty flag and no sub-parameters.
    {
        Bytes b;
        b.head(100, Parameter::KindLabel) << QStringLiteral("hundred") << true;
        EXPECT_TRUE(as<PLabel>(readOne(b.data, 100))->isEmptyValue());
    }
    // A block of version 101 has no inheritedFromOther byte.
    {
        Bytes b;
        // The block's own version has to win over the outer 102: read as a 102 block, the single
        // byte true would be taken for inheritedFromOther and nothing would be left for the value.
        b.head(101, Parameter::KindBool) << true;
        auto p = as<PBool>(readOne(b.data, 102));
        EXPECT_TRUE(p->getValue());
        EXPECT_FALSE(p->isInheritedFromOther());
    }
}

TEST(ParameterStream, oldSubParametersAreKeptAndCloned)
{
    Bytes b;
    b.head(2, Parameter::KindLabel) << QStringLiteral("list") << qint32(2);
    b.head(2, Parameter::KindLabel) << QStringLiteral("a") << qint32(0);
    b.head(2, Parameter::KindLabel) << QStringLiteral("b") << qint32(0);
    auto p = readOne(b.data, 2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->getShortContainDesc(), QStringLiteral("list"));
    auto copy = p->clone();
    EXPECT_TRUE(Parameter::isEqual(p, copy));
}

TEST(ParameterStream, wrongOrUnstorableKindFailsTheRead)
{
    // Kind 5 is the number PMoney gives when it refuses the empty flag, and PMoney has no stored
    // form; 6 and -1 are rejected with the same message, which names the number read.
    for (qint32 kind : {5, 6, -1}) {
        Bytes b;
        b.head(102, kind) << QStringLiteral("x");
        // The exception leaves readOne before its check for unread bytes, so the rest of the block
        // causes no second failure.
        const BaseException e = thrownBy([&] { readOne(b.data, 102); });
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wrong parameter type: %1").arg(kind));
        EXPECT_EQ(e.getCode(), int(0x80000000u | 0x06000000u | 1u));
    }
}

// The count is the whole input, so reading anything after it would fail; a negative count is
// treated like 0 instead of raising an error.
TEST(ParameterStream, countsOfZeroOrLessReadNothingMore)
{
    for (qint32 count : {0, -1, -1000}) {
        Bytes b;
        b << count;
        EXPECT_TRUE(readList(b.data, 102).isEmpty());
    }
}

TEST(ParameterStream, truncatedListIsAReadError)
{
    const QByteArray full = writeList(everyStoredKind());
    // The cuts fall at different places: 0 and 2 leave no complete count, 4 leaves the count of
    // six with no block after it, 20 ends right after the first block's 16-byte head (4 + 4 + 8),
    // and the last one drops a single byte.
    for (int cut : {0, 2, 4, 20, full.size() / 2, full.size() - 1}) {
        SCOPED_TRACE(cut);
        const BaseException e = thrownBy([&] { readList(full.left(cut), 102); });
        EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA);
    }
}

// Nothing follows either count, so the reader has to reject the number itself or the lack of data
// before it reserves room for that many entries. 0x7fffffff is 2147483647, the largest int32.
TEST(ParameterStream, hugeCountsAreRefusedBeforeAllocating)
{
    Bytes list;
    list << qint32(0x7fffffff);
    EXPECT_EQ(thrownBy([&] { readList(list.data, 102); }).getType(), BaseException::TYPE_UNREADABLE_DATA);

    Bytes sub;
    sub.head(2, Parameter::KindLabel) << QStringLiteral("x") << qint32(50000000);
    EXPECT_EQ(thrownBy([&] { readOne(sub.data, 2); }).getType(), BaseException::TYPE_UNREADABLE_DATA);
}

TEST(ParameterStream, deeplyNestedSubParametersAreCorruptData)
{
    // Each old label holds one sub-label: far deeper than any real list-type parameter.
    Bytes b;
    // With the leaf there are 201 labels inside one another, and the data is complete, so the
    // error comes from the depth and not from a missing byte.
    const int depth = 200;
    for (int i = 0; i < depth; ++i)
        b.head(2, Parameter::KindLabel) << QStringLiteral("n") << qint32(1);
    b.head(2, Parameter::KindLabel) << QStringLiteral("leaf") << qint32(0);
    const BaseException e = thrownBy([&] { readOne(b.data, 2); });
    EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA);
    EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_CORRUPT);

    // A depth that old data does use still reads.
    Bytes shallow;
    shallow.head(2, Parameter::KindLabel) << QStringLiteral("n") << qint32(1);
    shallow.head(2, Parameter::KindLabel) << QStringLiteral("leaf") << qint32(0);
    EXPECT_TRUE(readOne(shallow.data, 2));
}

TEST(ParameterStream, moneyHasNoStoredForm)
{
    PMoney money(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("DYNcompositionPrice"), 1.0f,
                 PMoney::PLN);
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    EXPECT_EQ(thrownBy([&] { money.serialize(out); }).getMessage(), QStringLiteral("Nie zaimplementowano"));
}

// Two comparisons side by side: isEqualKeysAndValues ignores order, surrounding blanks and the
// kind, while isEqualList also looks at the exact text, the modify type and the kind.
TEST(ParameterLists, equalityOfLists)
{
    auto a1 = label("a", "1");
    auto a1b = label("a", "1");
    auto b1 = label("b", "1");
    // Both lists have two entries and each one on the left has a match on the right, so a one-way
    // search would call them equal; the repeated a has to be noticed.
    EXPECT_FALSE(Parameter::isEqualKeysAndValues({a1, a1b}, {a1, b1}));
    EXPECT_TRUE(Parameter::isEqualKeysAndValues({a1, b1}, {b1, a1b}));
    EXPECT_FALSE(Parameter::isEqualKeysAndValues({a1}, {a1, b1}));

    auto padded = label("x", " 2 ");
    auto plain = label("x", "2");
    EXPECT_TRUE(Parameter::isEqualKeysAndValues({padded}, {plain}));
    EXPECT_FALSE(Parameter::isEqualList({padded}, {plain}));
    EXPECT_TRUE(Parameter::isEqualList({plain}, {label("x", "2")}));
    EXPECT_FALSE(Parameter::isEqualList({plain}, {label("x", "2", Parameter::Constant)}));

    // Kinds are not compared by the loose test: a label "5" equals a unit-less value 5.
    auto five = std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("n"), 5.0f,
                                         PValue::Undefined, PValue::NoPrefix, false);
    EXPECT_TRUE(Parameter::isEqualKeyAndValue(label("n", "5"), five));
    EXPECT_FALSE(Parameter::isEqualList({label("n", "5")}, {five}));
}

TEST(ParameterLists, isEqualAndIsContainsRefuseMoney)
{
    auto money = std::make_shared<PMoney>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("p"), 1.0f,
                                          PMoney::EUR);
    const QString text = QStringLiteral("Brak obsługi typu parametru");
    // The log line starts with a small b and the exception text with a capital, and the search is
    // case-sensitive, so the two need separate strings.
    const int before = logLinesWith(QStringLiteral("INFO"), QStringLiteral("brak obsługi typu parametru"));
    BaseException e = thrownBy([&] { Parameter::isEqual(money, money->clone()); });
    EXPECT_EQ(e.getMessage(), text);
    EXPECT_EQ(e.getCode(), int(0x80000000u | 0x06000000u));
    // A label against money would simply be unequal, as checked below; isContains throws all the
    // same, so it goes by the kind of the parameter searched for.
    EXPECT_EQ(thrownBy([&] { Parameter::isContains({label("p", "1")}, money); }).getMessage(), text);
    EXPECT_EQ(logLinesWith(QStringLiteral("INFO"), QStringLiteral("brak obsługi typu parametru")), before + 2);
    // Different kinds never reach the kind's comparison.
    EXPECT_FALSE(Parameter::isEqual(money, label("p", "1")));
    EXPECT_FALSE(Parameter::isEqual(nullptr, label("p", "1")));

    auto a = label("a", "1");
    EXPECT_TRUE(Parameter::isContains({label("b", "1"), label("a", "1")}, a));
    EXPECT_FALSE(Parameter::isContains({label("a", "2")}, a));
}

TEST(ParameterLists, findRemoveContainsAndClone)
{
    auto a = label("a", "1");
    auto b = label("b", "2");
    ParameterList list{a, b, a};
    EXPECT_EQ(Parameter::findParameter(QStringLiteral("b"), list), b);
    EXPECT_EQ(Parameter::findParameter(QStringLiteral("B"), list), nullptr);
    EXPECT_EQ(Parameter::getKeysList(list), (QList<QString>{"a", "b", "a"}));

    const int before =
        logLinesWith(QStringLiteral("WARN"), QStringLiteral("Nieznaleziono parametru o podanym kluczu: z"));
    Parameter::removeParameter(list, QStringLiteral("z"));
    EXPECT_EQ(list.size(), 3);
    EXPECT_EQ(logLinesWith(QStringLiteral("WARN"), QStringLiteral("Nieznaleziono parametru o podanym kluczu: z")),
              before + 1);
    // Both entries with key a go, not just the first.
    Parameter::removeParameter(list, QStringLiteral("a"));
    EXPECT_EQ(list, (ParameterList{b}));

    // Matches by key alone, as the values 2 and x differ, and returns the objects of the first
    // list.
    EXPECT_EQ(Parameter::contains({a, b}, {label("b", "x")}), (ParameterList{b}));

    const ParameterList clones = Parameter::cloneList({a, b});
    ASSERT_EQ(clones.size(), 2);
    EXPECT_NE(clones[0], a);
    as<PLabel>(clones[0])->setLabelText(QStringLiteral("changed"));
    EXPECT_EQ(a->getLabelText(), QStringLiteral("1"));
}

TEST(ParameterLists, clearValueEmptiesEachKindButLeavesFlags)
{
    ParameterList list = everyStoredKind();
    for (const auto& p : list)
        p->clearValue();
    EXPECT_TRUE(as<PLabel>(list[0])->getLabelText().isEmpty());
    EXPECT_TRUE(as<PDescripton>(list[2])->getDescripton().isEmpty());
    EXPECT_EQ(as<PValue>(list[3])->getValueBase(), 0.0f);
    // The flag was set before clearing and stays set, so a cleared value is not the same thing as
    // an empty one.
    EXPECT_TRUE(as<PValue>(list[3])->isEmptyValue());
    EXPECT_FALSE(as<PBool>(list[4])->getValue());
    EXPECT_TRUE(as<PCompositionMap>(list[5])->getMap().isEmpty());
    EXPECT_TRUE(as<PCompositionMap>(list[5])->getCurrentCombination().isNull());

    PMoney money(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("p"), 3.0f, PMoney::GBP);
    money.clearValue();
    EXPECT_EQ(money.getValue(), 3.0f);
}

TEST(ParameterLists, emptyFlagIsRefusedByKindsThatIgnoreIt)
{
    PDescripton d(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("d"), QStringLiteral("t"));
    PBool b(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("b"), true);
    PMoney m(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("m"), 1.0f, PMoney::PLN);
    const std::pair<Parameter*, int> cases[] = {{&d, 1}, {&b, 3}, {&m, 5}};
    for (const auto& c : cases) {
        const BaseException e = thrownBy([&] { c.first->setEmptyValue(true); });
        EXPECT_EQ(e.getMessage(), QStringLiteral("Not immplemented for designer kind: %1").arg(c.second));
        EXPECT_EQ(e.getCode(), int(0x80000000u | 0x04000000u));
    }
}

// convertToNewFormat works on the list in place: values and labels with an old list type are
// replaced by new objects, and the other entries keep their pointers. A pointer held to a
// converted entry still leads to the old object.
TEST(ParameterConversions, oldListTypesBecomeExchangeable)
{
    auto valueList = std::make_shared<PValue>(Parameter::ValueList, Parameter::OwnerElectricScheme, true,
                                              QStringLiteral("len"), 0.5f, PValue::Length, PValue::Milli, false);
    auto labelList = std::make_shared<PLabel>(Parameter::CombinationList, Parameter::OwnerAll, false,
                                              QStringLiteral("lab"), QStringLiteral("txt"));
    labelList->setEmptyValue(true);
    auto descriptionList = std::make_shared<PDescripton>(Parameter::ValueList, Parameter::OwnerAll, false,
                                                         QStringLiteral("desc"), QStringLiteral("d"));
    auto plain = label("plain", "p");
    ParameterList list{valueList, labelList, descriptionList, plain};
    Parameter::convertToNewFormat(&list);

    auto v = as<PValue>(list[0]);
    EXPECT_NE(list[0], valueList);
    EXPECT_EQ(v->getModifyType(), Parameter::Exchangeable);
    EXPECT_EQ(v->getOwner(), Parameter::OwnerElectricScheme);
    EXPECT_TRUE(v->isInherited());
    EXPECT_EQ(v->getKey(), QStringLiteral("len"));
    EXPECT_EQ(v->getBaseUnits(), PValue::Length);
    EXPECT_EQ(v->getMetricPrefixes(), PValue::Milli);
    // The number is already in base units. Taken as an entered number of millimetres, 0.5 would
    // become 0.0005.
    EXPECT_FLOAT_EQ(v->getValueBase(), 0.5f);
    EXPECT_EQ(list[1]->getModifyType(), Parameter::Exchangeable);
    EXPECT_TRUE(list[1]->isEmptyValue());
    EXPECT_EQ(list[2], descriptionList); // other kinds stay, whatever their modify type
    EXPECT_EQ(list[2]->getModifyType(), Parameter::ValueList);
    EXPECT_EQ(list[3], plain);

    // No kind fills the old list hooks.
    EXPECT_TRUE(Parameter::convertListParam(valueList).isEmpty());
}

TEST(ParameterConversions, compositionMapBecomesLabelsCurrentFirst)
{
    auto map = std::make_shared<PCompositionMap>(Parameter::Constant, Parameter::OwnerModel3d, true,
                                                 QStringLiteral("internalCompositionVisibility"));
    map->addCombination(QStringLiteral("A"), QList<int>{1, 2});
    map->addCombination(QStringLiteral("B"), QList<int>{});
    // B is made current although A was added first and sorts first, so its place at the front of
    // the result comes from being current.
    map->setCurrentCombinationName(QStringLiteral("B"));
    const ParameterList labels = Parameter::convertCompositionMapParam(map);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(as<PLabel>(labels[0])->getLabelText(), QStringLiteral("B:"));
    // The text is the name, a colon, then a comma before each number: A with 1 and 2 gives A:,1,2,
    // and B without numbers gives just B:.
    EXPECT_EQ(as<PLabel>(labels[1])->getLabelText(), QStringLiteral("A:,1,2"));
    for (const auto& l : labels) {
        EXPECT_EQ(l->getModifyType(), Parameter::Exchangeable);
        EXPECT_EQ(l->getOwner(), Parameter::OwnerModel3d);
        EXPECT_TRUE(l->isInherited());
        EXPECT_EQ(l->getKey(), QStringLiteral("internalCompositionVisibility"));
    }
}

TEST(ParameterKeys, reservedKeyTables)
{
    const QStringList special = Parameter::getSpecialKeys();
    EXPECT_EQ(special.size(), 31);
    EXPECT_EQ(special.first(), QStringLiteral("front"));
    EXPECT_EQ(special.last(), QStringLiteral("DYNcompositionPrice"));
    EXPECT_EQ(Parameter::getUnvisibleSpecialKeys().size(), 26);
    const QStringList untranslated = Parameter::getUntranslateValueKey();
    EXPECT_EQ(untranslated.size(), 29);
    EXPECT_EQ(untranslated.mid(26), (QStringList{"cdn_code", "cdn_number", "ean"}));
    // One cdn_code is among the last three, so the other lies in the first 26; the repeat is part
    // of the expected table.
    EXPECT_EQ(untranslated.count(QStringLiteral("cdn_code")), 2);

    // The stale entries and the results of the call before must both be gone after each call,
    // since the functions replace the contents and do not append.
    QStringList keys{"stale"};
    QStringList titles{"stale"};
    Parameter::getProjectSpecialKeys(keys, titles);
    EXPECT_EQ(keys, (QStringList{"user_name", "designer_name", "contractor", "cdn_code"}));
    EXPECT_EQ(titles, (QStringList{"Registered user name", "Designer name", "Contractor name", "CDN code"}));
    Parameter::getSheetSpecialKeys(keys, titles);
    EXPECT_EQ(keys, (QStringList{"sheetNumber", "user_name", "designer_name", "contractor"}));
    EXPECT_EQ(titles.first(), QStringLiteral("Published sheet number"));
    Parameter::getElectricSchemeSpecialKeys(keys, titles);
    EXPECT_EQ(keys, (QStringList{"user_name"}));
    EXPECT_EQ(titles, (QStringList{"User name"}));

    // For a repeated key the last title wins: a gets 1 first and then 3, so three pairs leave two
    // entries.
    const auto map = Parameter::getMapSpecialKeys({"a", "b", "a"}, {"1", "2", "3"});
    EXPECT_EQ(map.value(QStringLiteral("a")), QStringLiteral("3"));
    EXPECT_EQ(map.size(), 2);
    const BaseException e = thrownBy([] { Parameter::getMapSpecialKeys({"a"}, {}); });
    EXPECT_EQ(e.getMessage(), QStringLiteral("Not compatible list size"));
    EXPECT_EQ(e.getCode(), int(0x80000000u | 0x01000000u));
}

TEST(ParameterBase, copiesCloneSubParametersAndSetKeyKeepsTitle)
{
    PLabel l(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("key"), QStringLiteral("t"));
    l.setKey(QStringLiteral("other"));
    EXPECT_EQ(l.getKey(), QStringLiteral("other"));
    EXPECT_EQ(l.getTitle(), QStringLiteral("key"));
    l.increaseInheritedLevel();
    l.setDynamic(true);
    PLabel copy(l);
    // A copy in memory carries the inherited level and the dynamic flag along, and its title stays
    // key although its key is now other.
    EXPECT_EQ(copy.getInheritedLevel(), 1);
    EXPECT_TRUE(copy.isDynamic());
    EXPECT_EQ(copy.getTitle(), QStringLiteral("key"));

    // The base compares key, modify type and kind only.
    PLabel sameKey(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("other"), QStringLiteral("x"));
    // The casts pick the base operator, which finds the two equal although level, dynamic flag and
    // text differ; without the casts the PLabel operator tells them apart.
    EXPECT_TRUE(static_cast<const Parameter&>(l) == static_cast<const Parameter&>(sameKey));
    EXPECT_FALSE(l == sameKey);
}
