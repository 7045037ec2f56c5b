#include "parameter_testsupport.h"

#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"

#include "system/settings/settings.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace paramtest;

namespace {

std::shared_ptr<PLabel> label(const QString& key, const QString& text)
{
    return std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, text);
}

std::shared_ptr<PBool> flag(const QString& key, bool value)
{
    return std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, key, value);
}

// A container that computes its name the way compositions do, counting how often it had to.
class NamedThing : public ParametersContainer
{
public:
    mutable int builds = 0;

protected:
    ParameterTable createDynamicParameters() const override
    {
        ++builds;
        ParameterTable table;
        table.insert(QStringLiteral("DYNcompositionName"),
                     createDynamicParameter(QStringLiteral("DYNcompositionName"), QStringLiteral("Szafa")));
        table.insert(QStringLiteral("DYNcompositionPrice"),
                     createDynamicParameter(QStringLiteral("DYNcompositionPrice"), 99.5f, PMoney::EUR));
        table.insert(QStringLiteral("DYNflag"), createDynamicParameter(QStringLiteral("DYNflag"), true));
        return table;
    }
};

QSet<QString> keysOf(const ParameterList& list)
{
    QSet<QString> keys;
    for (const auto& p : list)
        keys.insert(p->getKey());
    return keys;
}

} // namespace

TEST(ParametersContainer, addUpdateAndRemove)
{
    ParametersContainer c;
    auto first = label("a", "1");
    auto second = label("a", "2");
    EXPECT_EQ(c.addParameter(first), 1);
    EXPECT_EQ(c.addParameter(second), -1);
    EXPECT_EQ(c.findParameter(QStringLiteral("a")), first);
    EXPECT_EQ(c.addOrUpdateParameter(second), 1);
    EXPECT_EQ(c.findParameter(QStringLiteral("a")), second);
    EXPECT_EQ(c.addOrUpdateParameter(label("b", "3")), 0);
    EXPECT_FALSE(c.updateParameter(label("c", "4")));
    EXPECT_FALSE(c.containsParameter(QStringLiteral("c")));
    EXPECT_TRUE(c.updateParameter(label("b", "5")));
    EXPECT_EQ(c.getParameterValue(QStringLiteral("b")), QStringLiteral("5"));

    EXPECT_EQ(c.removeParameter(QStringLiteral("b")), 1);
    EXPECT_EQ(c.removeParameter(QStringLiteral("b")), -1);
    EXPECT_EQ(c.removeParameter(second), 1);
    EXPECT_EQ(c.clearParameters(), 1);
    EXPECT_TRUE(c.getParameters().isEmpty());

    // Copies share the parameter objects.
    c.addParameter(first);
    ParametersContainer copy(c);
    as<PLabel>(copy.findParameter(QStringLiteral("a")))->setLabelText(QStringLiteral("shared"));
    EXPECT_EQ(c.getParameterValue(QStringLiteral("a")), QStringLiteral("shared"));
    auto cloned = c.findParameter(QStringLiteral("a"), true);
    EXPECT_NE(cloned, first);
    EXPECT_TRUE(Parameter::isEqual(cloned, first));
}

TEST(ParametersContainer, dynamicParametersAreRefusedBuiltOnDemandAndNeverStored)
{
    NamedThing thing;
    auto dynamic = label("d", "x");
    dynamic->setDynamic(true);
    const QString refused = QStringLiteral("Dynamic parameter can't be added to object!");
    for (const auto& call : std::vector<std::function<void()>>{[&] { thing.addParameter(dynamic); },
                                                               [&] { thing.addOrUpdateParameter(dynamic); },
                                                               [&] { thing.updateParameter(dynamic); }}) {
        const BaseException e = thrownBy(call);
        EXPECT_EQ(e.getMessage(), refused);
        EXPECT_EQ(e.getCode(), int(0x80000000u | 0x02000000u));
    }
    // addParameters stops at the dynamic one; those before it stay.
    thrownBy([&] { thing.addParameters({label("before", "1"), dynamic, label("after", "2")}); });
    EXPECT_TRUE(thing.containsParameter(QStringLiteral("before")));
    EXPECT_FALSE(thing.containsParameter(QStringLiteral("after")));

    auto one = thing.findParameter(QStringLiteral("DYNcompositionName"));
    auto two = thing.findParameter(QStringLiteral("DYNcompositionName"), true);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one->isDynamic());
    EXPECT_EQ(one->getModifyType(), Parameter::Constant);
    EXPECT_EQ(one->getOwner(), Parameter::OwnerAll);
    EXPECT_FALSE(thing.containsParameter(QStringLiteral("DYNcompositionName")));
    EXPECT_EQ(thing.getParameterValue(QStringLiteral("DYNcompositionPrice")), QStringLiteral("99.50[EUR]"));
    EXPECT_EQ(thing.getDynamicParameters().size(), 3);
    EXPECT_EQ(thing.getParametersKeys(false), (QList<QString>{"before"}));
    EXPECT_EQ(thing.getParametersKeys(true).size(), 4);
    EXPECT_EQ(thing.getDynamicParameter(QStringLiteral("nothing")), nullptr);

    // Only dynamic parameters: the count 0 is written.
    NamedThing onlyDynamic;
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    onlyDynamic.serializeParameters(out);
    EXPECT_EQ(data, QByteArray(4, '\0'));
}

TEST(ParametersContainer, selectionsByFlags)
{
    ParametersContainer c;
    auto own = label("own", "1");
    auto fromOther = label("other", "2");
    fromOther->setInheritedFromOther(true);
    auto inherited = std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, true, QStringLiteral("inh"),
                                              QStringLiteral("3"));
    c.addParameters({own, fromOther, inherited});
    EXPECT_EQ(keysOf(c.getOwnParameters()), (QSet<QString>{"own", "inh"}));
    EXPECT_EQ(keysOf(c.getInheritedFromOthers()), (QSet<QString>{"other"}));
    EXPECT_EQ(keysOf(c.getInheritedParameters()), (QSet<QString>{"inh"}));
    EXPECT_EQ(keysOf(c.getUninheritedParameters()), (QSet<QString>{"own", "other"}));
    EXPECT_EQ(c.getExchangeParameters(), (ParameterList{inherited}));
    EXPECT_NE(c.getInheritedParameters(true).value(0), inherited);
    EXPECT_EQ(c.getInheritedParameters(false).value(0), inherited);
}

TEST(ParametersContainer, boolsAndLabelValues)
{
    ParametersContainer c;
    c.addParameter(flag(QStringLiteral("front"), true));
    c.addParameter(label("text", "yes"));
    EXPECT_TRUE(c.parameterToBool(QStringLiteral("front")));
    EXPECT_FALSE(c.parameterToBool(QStringLiteral("text")));
    EXPECT_FALSE(c.parameterToBool(QStringLiteral("missing")));

    c.setParameterValue(QStringLiteral("text"), QStringLiteral("new"));
    EXPECT_EQ(c.getParameterValue(QStringLiteral("text")), QStringLiteral("new"));
    c.setParameterValue(QStringLiteral("front"), QStringLiteral("ignored"));
    EXPECT_EQ(c.getParameterValue(QStringLiteral("front")), QStringLiteral("yes"));
    c.setParameterValue(QStringLiteral("absent"), QStringLiteral("x"), false);
    EXPECT_FALSE(c.containsParameter(QStringLiteral("absent")));
    c.setParameterValue(QStringLiteral("absent"), QStringLiteral("x"), true, Parameter::Exchangeable,
                        Parameter::OwnerElectricScheme, true);
    auto created = c.findParameter(QStringLiteral("absent"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->getModifyType(), Parameter::Exchangeable);
    EXPECT_EQ(created->getOwner(), Parameter::OwnerElectricScheme);
    EXPECT_TRUE(created->isInherited());
}

TEST(ParametersContainer, streamRoundTripComparedAsSets)
{
    ParametersContainer c;
    c.addParameters({label("a", "1"), label("b", "2"), flag(QStringLiteral("front"), true),
                     std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("w"),
                                              0.5f, PValue::Length, PValue::Milli, false)});
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    c.serializeParameters(out);

    ParametersContainer read;
    read.addParameter(label("stale", "x"));
    QDataStream in(data);
    read.unserializeParameters(in, 102);
    EXPECT_FALSE(read.containsParameter(QStringLiteral("stale")));
    EXPECT_TRUE(Parameter::isEqualKeysAndValues(read.getParameters(), c.getParameters()));
    EXPECT_EQ(read.getParameterValue(QStringLiteral("w")), QStringLiteral("500[mm]"));

    // A repeated stored key keeps its last parameter.
    QByteArray twice = writeList({label("k", "first"), label("k", "second")});
    QDataStream twiceIn(twice);
    read.unserializeParameters(twiceIn, 102);
    EXPECT_EQ(read.getParameterValue(QStringLiteral("k")), QStringLiteral("second"));
}

// ---------------------------------------------------------------------------------------------- label patterns

TEST(ParameterPatterns, tokensAlternativesAndBlanks)
{
    const ParameterList params{label("a", "A"), label("b", "B"), label(" a ", "spaced"), label("c", "C")};
    struct Case
    {
        const char* pattern;
        bool blank;
        const char* expected;
    };
    const Case cases[] = {
        {"no tokens", false, "no tokens"},
        {"$a$ and $b", false, "$a$ and $b"}, // odd count: unchanged
        {"$a$-$b$", false, "A-B"},
        {"$z|b$", false, "B"},  // first alternative missing
        {"$a||b$", false, "A"}, // empty alternative dropped
        {"$||b$", false, "B"},
        {"$ a $", false, "spaced"}, // alternatives are not trimmed
        {"$a$b$c$", false, "AbC"},  // the b between the tokens is text
        {"$$a$$", false, "$A$"},    // adjacent dollars form no token
        {"[$a$][$a$]", false, "[A][A]"},
        {"<$x|y$>", false, "<$x|y$>"},
        {"<$x|y$>", true, "<>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(ParametersContainer::getLabelFromParameters(QString::fromUtf8(c.pattern), params, false, c.blank),
                  QString::fromUtf8(c.expected));
    }
    // The key " a " is not the key "a".
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$ a $"), {label("a", "A")}, false, true),
              QString());
}

TEST(ParameterPatterns, missingTokensAreLoggedOncePerOccurrence)
{
    const QString line = QStringLiteral("Parameters key $x|y$ not found.");
    const int before = logLinesWith(QStringLiteral("INFO"), line);
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$x|y$ / $x|y$"), {}, false, false),
              QStringLiteral("$x|y$ / $x|y$"));
    EXPECT_EQ(logLinesWith(QStringLiteral("INFO"), line), before + 2);
}

TEST(ParameterPatterns, insertedTextIsNeverSubstitutedAgain)
{
    // The value of a holds what looks like the token of b: it stays literal, in either order.
    const ParameterList params{label("a", "$b$"), label("b", "B"), label("c", "$a$ and $c$")};
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$a$ $b$"), params, false, false),
              QStringLiteral("$b$ B"));
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$b$ $a$"), params, false, false),
              QStringLiteral("B $b$"));
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$c$"), params, false, true),
              QStringLiteral("$a$ and $c$"));
}

TEST(ParameterPatterns, electricFormAndDynamicKeys)
{
    NamedThing thing;
    auto empty = std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("len"), 2.0f,
                                          PValue::Length, PValue::NoPrefix, false);
    thing.addParameter(empty);
    EXPECT_EQ(thing.getLabelFromParameters(QStringLiteral("$len$ / $DYNcompositionName$"), false, true),
              QStringLiteral("2[m] / Szafa"));
    EXPECT_EQ(thing.getLabelFromParameters(QStringLiteral("$len$"), true, false), QStringLiteral("2"));
    empty->setEmptyValue(true);
    EXPECT_EQ(thing.getLabelFromParameters(QStringLiteral("$len$"), true, false), QStringLiteral(" _ "));
    EXPECT_EQ(thing.getLabelFromParameters(QStringLiteral("$len$"), false, false), QString());

    // The static form looks only in its list: dynamic keys are not found there.
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$DYNcompositionName$"), thing.getParameters(),
                                                          false, true),
              QString());

    // A miss on the own table rebuilds every dynamic parameter.
    thing.builds = 0;
    thing.getLabelFromParameters(QStringLiteral("$len$ $DYNflag$ $nothing$"), false, false);
    EXPECT_EQ(thing.builds, 2);
}

// ---------------------------------------------------------------------------------------------- providers

class ParameterProviders : public ::testing::Test
{
protected:
    const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");

    void useEdition(const char* provider)
    {
        Settings::getInstance()->setValue(providerKey, QString::fromLatin1(provider));
        System::getInstance()->initLocale();
    }
    void TearDown() override { useEdition("KORVAN"); }
};

TEST_F(ParameterProviders, elementWithoutProviderParametersIsTheMakersOnly)
{
    ParametersContainer c;
    EXPECT_TRUE(c.isKorvanProvider());
    EXPECT_FALSE(c.isBruxProvider());
    EXPECT_FALSE(c.isTelvoProvider());
    EXPECT_FALSE(c.hadleProvider());
    useEdition("KORVAN");
    EXPECT_TRUE(c.isCurrentProvider());
    useEdition("BRUX");
    EXPECT_FALSE(c.isCurrentProvider());
}

TEST_F(ParameterProviders, optionMaskAndOldFlags)
{
    ParametersContainer c;
    c.addParameter(flag(QStringLiteral("libraryProviderNOTKORVAN"), true));
    c.addParameter(flag(QStringLiteral("libraryProviderBRUX"), true));
    c.addParameter(flag(QStringLiteral("providerHandle"), true));
    EXPECT_FALSE(c.isKorvanProvider());
    EXPECT_TRUE(c.isBruxProvider());
    EXPECT_TRUE(c.hadleProvider());

    // Once an option exists the old flags are no longer read.
    c.setLibraryElementBruxProvider(true);
    auto option = as<PValue>(c.findParameter(QStringLiteral("libraryProviderOption")));
    ASSERT_TRUE(option);
    EXPECT_EQ(option->getValueBase(), 3.0f);
    EXPECT_EQ(option->getBaseUnits(), PValue::Undefined);
    EXPECT_EQ(option->getMetricPrefixes(), PValue::NoPrefix);
    EXPECT_EQ(option->getModifyType(), Parameter::Constant);
    EXPECT_TRUE(c.isKorvanProvider());
    EXPECT_TRUE(c.isBruxProvider());

    c.setLibraryElementProvider(6);
    EXPECT_FALSE(c.isKorvanProvider());
    EXPECT_TRUE(c.isBruxProvider());
    EXPECT_TRUE(c.isTelvoProvider());
    EXPECT_TRUE(c.containsProvider(option, 4));
    EXPECT_FALSE(c.containsProvider(option, 1));
    useEdition("BRUX");
    EXPECT_TRUE(c.isCurrentProvider());
    useEdition("KORVAN");
    EXPECT_FALSE(c.isCurrentProvider());

    // On an existing option the flag only moves the BRUX bit.
    c.setLibraryElementBruxProvider(false);
    EXPECT_EQ(option->getValueBase(), 4.0f);
    EXPECT_TRUE(c.isTelvoProvider());
}

TEST_F(ParameterProviders, optionOfAnotherKindIsReplaced)
{
    ParametersContainer c;
    c.addParameter(label("libraryProviderOption", "7"));
    EXPECT_TRUE(c.isKorvanProvider()); // a label is no option
    EXPECT_FALSE(c.isTelvoProvider());
    c.setLibraryElementBruxProvider(false);
    auto option = as<PValue>(c.findParameter(QStringLiteral("libraryProviderOption")));
    ASSERT_TRUE(option);
    EXPECT_EQ(option->getValueBase(), 1.0f);
    EXPECT_FALSE(c.isBruxProvider());
}

namespace {
// Builds a dynamic parameter from a label pattern of its own, as a composition's title may be.
class TitledThing : public ParametersContainer
{
protected:
    ParameterTable createDynamicParameters() const override
    {
        ParameterTable table;
        table.insert(QStringLiteral("DYNtitle"),
                     createDynamicParameter(QStringLiteral("DYNtitle"),
                                            getLabelFromParameters(QStringLiteral("$name$ ($code$)"), false, true)));
        return table;
    }
};
} // namespace

TEST(ParameterPatterns, dynamicParameterFilledFromAPatternInsideALookUp)
{
    TitledThing thing;
    thing.addParameters({label("name", "Szafa"), label("code", "S-1")});
    EXPECT_EQ(thing.getLabelFromParameters(QStringLiteral("<$DYNtitle$> $code$ $name$"), false, false),
              QStringLiteral("<Szafa (S-1)> S-1 Szafa"));
}
