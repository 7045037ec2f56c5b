/*
 * Checks the parameter kinds for labels, descriptions, yes/no values, money and composition maps:
 * their display text, equality, cloning and stored bytes. For the stored form, values are either
 * written and read back, or read from bytes built by hand with the Bytes helper, which pins the
 * layout down independently of the writer. The number given to a read is the outer version, and it
 * decides with the object's own version which fields are expected.
 */
#include "parameter_testsupport.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pmoney.h"

#include <gtest/gtest.h>

using namespace paramtest;

TEST(ParameterLabel, emptyFlagBlanksTheTextAndEqualityIgnoresOwner)
{
    PLabel l(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("name"), QStringLiteral("abc"));
    EXPECT_EQ(l.getShortContainDesc(), QStringLiteral("abc"));
    // The flag and the text are separate: while the flag is set the display stays blank, and a
    // text set meanwhile is kept and appears once the flag is cleared.
    l.setEmptyValue(true);
    EXPECT_TRUE(l.getLabelText().isNull());
    l.setLabelText(QStringLiteral("new"));
    EXPECT_EQ(l.getShortContainDesc(), QString());
    l.setEmptyValue(false);
    EXPECT_EQ(l.getShortContainDesc(), QStringLiteral("new"));

    PLabel a(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("k"), QStringLiteral("t"));
    // Differs from a in both the owner and the boolean after it, and is still equal; otherModify
    // differs only in its first argument and is not.
    PLabel otherOwner(Parameter::Unlimited, Parameter::OwnerModel3d, true, QStringLiteral("k"), QStringLiteral("t"));
    PLabel otherModify(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("k"), QStringLiteral("t"));
    EXPECT_TRUE(a == otherOwner);
    EXPECT_FALSE(a == otherModify);

    auto source = std::make_shared<PLabel>(a);
    // The clone must own its text, so changing it leaves the source at "t".
    auto copy = std::static_pointer_cast<PLabel>(source->clone());
    copy->setLabelText(QStringLiteral("changed"));
    EXPECT_EQ(source->getLabelText(), QStringLiteral("t"));
}

TEST(ParameterLabel, descriptionIgnoresTheFlagAndStoresNone)
{
    auto d = std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("d"),
                                           QStringLiteral("opis"));
    EXPECT_EQ(d->getShortContainDesc(), QStringLiteral("opis"));
    // value(0) gives a null pointer for an empty list, so a failed read is caught by the assertion
    // below rather than by a crash.
    auto read = as<PDescripton>(readList(writeList({d}), 102).value(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getDescripton(), QStringLiteral("opis"));
    EXPECT_TRUE(*read == *d);

    // At any version the description is just its text.
    Bytes old;
    // No flag follows the text, neither here nor in version 102 above; reading one would run past
    // the end of these bytes.
    old.head(2, Parameter::KindDescription) << QStringLiteral("stary");
    EXPECT_EQ(as<PDescripton>(readOne(old.data, 2))->getDescripton(), QStringLiteral("stary"));
}

TEST(ParameterBool, showsTranslatedYesNoAndComparesValue)
{
    PBool yes(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("front"), true);
    PBool no(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("front"), false);
    EXPECT_EQ(yes.getShortContainDesc(), QStringLiteral("yes"));
    EXPECT_EQ(no.getShortContainDesc(), QStringLiteral("no"));
    EXPECT_FALSE(yes == no);
    no.setValue(true);
    EXPECT_TRUE(yes == no);
}

TEST(ParameterMoney, currenciesAndDisplay)
{
    struct Case
    {
        const char* text;
        PMoney::Currency currency;
    };
    // Matching ignores case and surrounding white space, tabs and line breaks included. It goes by
    // the three-letter code only: the symbol and the empty text both give UNKNOWN instead of an
    // error.
    const Case cases[] = {{" eur ", PMoney::EUR},   {"PLN", PMoney::PLN},    {"usd", PMoney::USD},
                          {"\tGbp\n", PMoney::GBP}, {"zł", PMoney::UNKNOWN}, {"", PMoney::UNKNOWN}};
    for (const Case& c : cases)
        EXPECT_EQ(PMoney::getCurrencyByStr(QString::fromUtf8(c.text)), c.currency) << c.text;

    PMoney pln(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("p"), 12.5f, PMoney::PLN);
    // Two decimals at all times, then the currency code in brackets.
    EXPECT_EQ(pln.getShortContainDesc(), QStringLiteral("12.50[PLN]"));
    PMoney other(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("p"), 1234.5f,
                 PMoney::getCurrencyByStr(QStringLiteral("zł")));
    EXPECT_EQ(other.getCurrencyString(), QStringLiteral("UNKNOWN"));
    EXPECT_EQ(other.getShortContainDesc(), QStringLiteral("1234.50[UNKNOWN]"));
    EXPECT_EQ(other.getParameterKind(), Parameter::KindMoney);
    // Exact comparison is fine because 1234.5 has an exact float representation.
    EXPECT_EQ(std::static_pointer_cast<PMoney>(other.clone())->getValue(), 1234.5f);
}

TEST(ParameterCompositionMap, combinations)
{
    PCompositionMap m(Parameter::Exchangeable, Parameter::OwnerAll, false,
                      QStringLiteral("internalCompositionVisibility"));
    // Each entry is converted to int: the text "7" becomes 7, and an invalid QVariant becomes 0
    // rather than being left out, so the list keeps its length.
    m.addCombination(QStringLiteral("V"), QList<QVariant>{3, QStringLiteral("7"), QVariant()});
    EXPECT_EQ(m.getCompositions(QStringLiteral("V")), (QList<int>{3, 7, 0}));
    // Adding under an existing name replaces its list; the result is {1}, not the four ids
    // together.
    m.addCombination(QStringLiteral("V"), QList<int>{1});
    EXPECT_EQ(m.getCompositions(QStringLiteral("V")), (QList<int>{1}));
    EXPECT_TRUE(m.getCompositions(QStringLiteral("none")).isEmpty());

    // The current name need not exist in the map. The lookup then yields an empty list and adds no
    // entry.
    m.setCurrentCombinationName(QStringLiteral("missing"));
    EXPECT_TRUE(m.getCurrentCompositions().isEmpty());
    m.setCurrentCombinationName(QStringLiteral("V"));
    EXPECT_EQ(m.getCurrentCompositions(), (QList<int>{1}));
    EXPECT_EQ(m.getShortContainDesc(), QStringLiteral("V"));
    // The flag hides the name from the display but does not reset it.
    m.setEmptyValue(true);
    EXPECT_EQ(m.getShortContainDesc(), QString());
    EXPECT_EQ(m.getCurrentCombination(), QStringLiteral("V"));

    PCompositionMap other(m);
    EXPECT_TRUE(other == m);
    // The maps are still the same, so the current name alone makes the two unequal.
    other.setCurrentCombinationName(QStringLiteral("W"));
    EXPECT_FALSE(other == m);
}

TEST(ParameterCompositionMap, writtenFromTheLargestKeyAndReadInKeyOrder)
{
    auto m =
        std::make_shared<PCompositionMap>(Parameter::Exchangeable, Parameter::OwnerAll, false, QStringLiteral("map"));
    // Inserted in reverse order, so the sorted names after reading come from the map and not from
    // the order of insertion.
    m->addCombination(QStringLiteral("B"), QList<int>{2});
    m->addCombination(QStringLiteral("A"), QList<int>{1});
    m->setCurrentCombinationName(QStringLiteral("B"));
    const QByteArray data = serialized(*m);

    Bytes expected;
    // After the head come the current name, the number of entries, then for each entry its key,
    // the number of ids and the ids, and last the empty flag. QMap is streamed from its largest
    // key, so B precedes A.
    expected.head(102, Parameter::KindCompositionMap, -1, 1, 2, false, QStringLiteral("map"))
        << QStringLiteral("B") << quint32(2) << QStringLiteral("B") << quint32(1) << qint32(2) << QStringLiteral("A")
        << quint32(1) << qint32(1) << false;
    // The head's length is the only difference from the hand-written bytes.
    EXPECT_EQ(data.mid(16).toHex(), expected.data.mid(16).toHex());

    auto read = as<PCompositionMap>(readOne(data, 102));
    EXPECT_EQ(read->getCombinationNames(), (QStringList{"A", "B"}));
    EXPECT_TRUE(*read == *m);
}

TEST(ParameterCompositionMap, repeatedStoredKeysAllStay)
{
    Bytes b;
    // Three stored entries, two of them under A. Reading must keep both, so the map has size 3,
    // while the list of names gives A once.
    b.head(102, Parameter::KindCompositionMap)
        << QStringLiteral("A") << quint32(3) << QStringLiteral("A") << quint32(1) << qint32(1) << QStringLiteral("A")
        << quint32(1) << qint32(2) << QStringLiteral("B") << quint32(0) << false;
    auto m = as<PCompositionMap>(readOne(b.data, 102));
    EXPECT_EQ(m->getMap().size(), 3);
    EXPECT_EQ(m->getCombinationNames(), (QStringList{"A", "B"}));

    // Version 3 stores no empty flag.
    Bytes v3;
    // readList() expects the number of parameters first, unlike readOne(), which starts at the
    // head.
    v3 << qint32(1);
    v3.head(50, Parameter::KindCompositionMap, 3) << QStringLiteral("A") << quint32(0);
    EXPECT_FALSE(readList(v3.data, 50).value(0)->isEmptyValue());
}

TEST(ParameterCompositionMap, hugeStoredCountsAreCorruptData)
{
    Bytes entries;
    // The count promises over four billion entries and the stream ends right there, so the reader
    // must not reserve memory on the strength of the count.
    entries.head(102, Parameter::KindCompositionMap) << QStringLiteral("A") << quint32(0xffffffff);
    Bytes ids;
    ids.head(102, Parameter::KindCompositionMap)
        << QStringLiteral("A") << quint32(1) << QStringLiteral("A") << quint32(0x20000000) << qint32(1) << false;
    for (const QByteArray& data : {entries.data, ids.data}) {
        const BaseException e = thrownBy([&] { readOne(data, 102); });
        // Both cases must be reported as corrupt data by type and subcode, not as an allocation
        // failure or some other exception.
        EXPECT_EQ(e.getType(), BaseException::TYPE_UNREADABLE_DATA);
        EXPECT_EQ(e.getSubcode(), Serializable::SUBCODE_CORRUPT);
    }
}
