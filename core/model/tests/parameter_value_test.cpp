/*
 * Checks how a number with unit and metric prefix is kept, shown, converted, compared and read
 * from old data. The number is held in base units throughout, so the prefix matters only when a
 * value is entered or shown, and several tests change unit or prefix and then look at the base
 * value. The tests of old data write the layouts by hand with Bytes and check what the reader
 * makes of them.
 */
#include "parameter_testsupport.h"

#include "core/model/projects/parameters/pvalue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace paramtest;

namespace {

// The last argument false means that v is already in base units; with true the constructor scales
// it by the prefix, as 40 with Centi becoming 0.4 shows in prefixArithmetic.
PValue value(float v, PValue::BaseUnits unit, PValue::MetricPrefixes prefix)
{
    return PValue(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("v"), v, unit, prefix, false);
}

} // namespace

TEST(ParameterValue, displayTexts)
{
    struct Case
    {
        float value;
        PValue::BaseUnits unit;
        PValue::MetricPrefixes prefix;
        const char* shortText;
        const char* electricText;
    };
    // Areas use the squared factor: 2.5 / (0.01 * 0.01) gives 25000. Mass is held in grams, so
    // 1500 is 1.5 kg, and Mega shows as t with 1500 / 1000000 = 0.0015. Numbers keep six
    // significant digits and then switch to exponent form. Without a unit the brackets hold just
    // the prefix, and with neither they are left out.
    const Case cases[] = {
        {0.5f, PValue::Length, PValue::Milli, "500[mm]", "500"},
        {2.5f, PValue::Area, PValue::Centi, "25000[cm\u00b2]", "25000"},
        {1500.0f, PValue::Mass, PValue::Mega, "0.0015[t]", "0.0015"},
        {1500.0f, PValue::Mass, PValue::Kilo, "1.5[kg]", "1.5"},
        {12.0f, PValue::Undefined, PValue::NoPrefix, "12", "12"},
        {12.0f, PValue::Undefined, PValue::Kilo, "0.012[k]", "0.012"},
        {1234567.0f, PValue::Length, PValue::NoPrefix, "1.23457e+06[m]", "1.23457e+06"},
        {2e-6f, PValue::ElectricCapacitance, PValue::Micro, "2[\u03bcF]", "2"},
        {100.0f, PValue::ElectricResistance, PValue::NoPrefix, "100[\u03a9]", "100"},
        {0.03f, PValue::Area, PValue::Deci, "3[dm\u00b2]", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortText);
        PValue v = value(c.value, c.unit, c.prefix);
        EXPECT_EQ(v.getShortContainDesc(), QString::fromUtf8(c.shortText));
        EXPECT_EQ(v.getContainForElectricElement(), QString::fromUtf8(c.electricText));
        v.setEmptyValue(true);
        EXPECT_EQ(v.getShortContainDesc(), QString());
        EXPECT_EQ(v.getContainForElectricElement(), QStringLiteral(" _ "));
        EXPECT_EQ(v.getValueBase(), c.value); // the flag leaves the number
    }
}

TEST(ParameterValue, prefixArithmetic)
{
    PValue length = value(0.5f, PValue::Length, PValue::Milli);
    EXPECT_FLOAT_EQ(length.getValueWithPrefix(PValue::Centi), 50.0f);
    EXPECT_FLOAT_EQ(length.getValueWithCurrentPrefix(), 500.0f);
    // 250 in the current Milli is stored as 0.25, and 2 in Kilo as 2000; the second call leaves
    // the value's own prefix at Milli.
    length.setValueWithCurrentPrefix(250.0f);
    EXPECT_FLOAT_EQ(length.getValueBase(), 0.25f);
    length.setValueWithPrefix(PValue::Kilo, 2.0f);
    EXPECT_FLOAT_EQ(length.getValueBase(), 2000.0f);
    EXPECT_EQ(length.getMetricPrefixes(), PValue::Milli);

    // Changing unit or prefix leaves the base value.
    length.setMetricPrefixes(PValue::Deci);
    length.setBaseUnit(PValue::Area);
    EXPECT_FLOAT_EQ(length.getValueBase(), 2000.0f);
    EXPECT_FLOAT_EQ(length.getValueWithCurrentPrefix(), 200000.0f); // squared factor for areas

    PValue entered(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("v"), 40.0f, PValue::Length,
                   PValue::Centi, true);
    EXPECT_FLOAT_EQ(entered.getValueBase(), 0.4f);
}

TEST(ParameterValue, unknownPrefixThrowsAndUnknownUnitShowsNoUnit)
{
    PValue v = value(3.0f, PValue::Length, static_cast<PValue::MetricPrefixes>(13));
    // Showing, setting and reading with a prefix each need the factor, so all three have to refuse
    // a number that is no prefix; the first two name 13, the last -1, which is why only the start
    // of the message is compared.
    for (const auto& call : std::vector<std::function<void()>>{
             [&] { v.getShortContainDesc(); }, [&] { v.setValueWithCurrentPrefix(1.0f); },
             [&] { v.getValueWithPrefix(static_cast<PValue::MetricPrefixes>(-1)); }}) {
        const BaseException e = thrownBy(call);
        EXPECT_TRUE(e.getMessage().startsWith(QStringLiteral("Brak obsługi prefiksu: ")));
        EXPECT_EQ(e.getCode(), int(0x80000000u | 0x04000000u));
    }
    EXPECT_EQ(thrownBy([&] { v.getShortContainDesc(); }).getMessage(), QStringLiteral("Brak obsługi prefiksu: 13"));
    // The refused setter must not have stored its 1, so the old 3 is still there.
    EXPECT_FLOAT_EQ(v.getValueBase(), 3.0f);
    EXPECT_EQ(v.getUnitShorcut(), QStringLiteral("[%1]").arg(QStringLiteral("m")));

    // An unknown unit is handled more mildly than an unknown prefix: the bare number is shown and
    // one warning is logged.
    PValue strange = value(7.0f, static_cast<PValue::BaseUnits>(11), PValue::NoPrefix);
    const QString warning = QStringLiteral("Not implemented unit Type : QString CEPValue::getUnitShortcut()");
    const int before = logLinesWith(QStringLiteral("WARN"), warning);
    EXPECT_EQ(strange.getShortContainDesc(), QStringLiteral("7"));
    EXPECT_EQ(logLinesWith(QStringLiteral("WARN"), warning), before + 1);
}

TEST(ParameterValue, equalityIgnoresModifyTypeAndDecimals)
{
    PValue a = value(1.0f, PValue::Length, PValue::Milli);
    PValue b = value(1.0f, PValue::Length, PValue::Milli);
    b.setModifyType(Parameter::Constant);
    b.setDecimals(5);
    EXPECT_TRUE(a == b);
    PValue c = b;
    c.setMax(3.0f);
    EXPECT_FALSE(a == c);
    // NaN is unequal to itself in float comparison, and operator== has no shortcut for comparing
    // an object with itself.
    PValue nan = value(std::nanf(""), PValue::Length, PValue::Milli);
    EXPECT_FALSE(nan == nan);
}

TEST(ParameterValue, keyOnlyValueRoundTripsWithDefaults)
{
    auto v = std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("w"));
    auto read = as<PValue>(readList(writeList({v}), 102).value(0));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getBaseUnits(), PValue::Length);
    EXPECT_EQ(read->getMetricPrefixes(), PValue::Milli);
    EXPECT_EQ(read->getValueBase(), 0.0f);
    EXPECT_EQ(read->getMin(), 0.0f);
    EXPECT_EQ(read->getMax(), 1000000.0f);
    EXPECT_EQ(read->getDecimals(), 2);
}

TEST(ParameterValue, oldUnitCodes)
{
    struct Case
    {
        qint32 code;
        const char* key;
        double stored;
        PValue::BaseUnits unit;
        PValue::MetricPrefixes prefix;
        float base;
    };
    // Old data has one code for unit and prefix together. Code 0 means no unit, except for the
    // exact key Waga, where 3 kg becomes 3000 g. Codes 7 to 9 carry their prefix, so 250, 25 and
    // 2.5 all give 0.25 m. Code 11 multiplies by 0.254 and ends as a plain length: 10 becomes
    // 2.54.
    const Case cases[] = {
        {0, "Waga", 3.0, PValue::Mass, PValue::Kilo, 3000.0f},
        {0, "waga", 3.0, PValue::Undefined, PValue::NoPrefix, 3.0f},
        {1, "k", 230.0, PValue::Voltage, PValue::NoPrefix, 230.0f},
        {2, "k", 16.0, PValue::ElectricCurrent, PValue::NoPrefix, 16.0f},
        {3, "k", 4.0, PValue::ElectricResistance, PValue::NoPrefix, 4.0f},
        {4, "k", 2.0, PValue::ElectricCapacitance, PValue::NoPrefix, 2.0f},
        {5, "k", 60.0, PValue::Power, PValue::NoPrefix, 60.0f},
        {6, "k", 50.0, PValue::Frequency, PValue::NoPrefix, 50.0f},
        {7, "k", 250.0, PValue::Length, PValue::Milli, 0.25f},
        {8, "k", 25.0, PValue::Length, PValue::Centi, 0.25f},
        {9, "k", 2.5, PValue::Length, PValue::Deci, 0.25f},
        {10, "k", 0.25, PValue::Length, PValue::NoPrefix, 0.25f},
        {11, "k", 10.0, PValue::Length, PValue::NoPrefix, 2.54f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Bytes b;
        b.head(2, Parameter::KindValue, -1, 2, 2, false, QString::fromLatin1(c.key))
            << c.code << c.stored << 0.0 << 100.0 << qint32(3) << qint32(0);
        auto v = as<PValue>(readOne(b.data, 2));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->getBaseUnits(), c.unit);
        EXPECT_EQ(v->getMetricPrefixes(), c.prefix);
        EXPECT_FLOAT_EQ(v->getValueBase(), c.base);
        EXPECT_EQ(v->getDecimals(), 3);
    }
    // 12 is the first number past the known codes and makes the read fail with the same code as a
    // wrong parameter kind.
    Bytes bad;
    bad.head(2, Parameter::KindValue) << qint32(12) << 1.0 << 0.0 << 1.0 << qint32(0) << qint32(0);
    const BaseException e = thrownBy([&] { readOne(bad.data, 2); });
    EXPECT_EQ(e.getMessage(), QStringLiteral("Unknown old unit type: 12"));
    EXPECT_EQ(e.getCode(), int(0x80000000u | 0x06000000u | 1u));
}

TEST(ParameterValue, emptyFlagAndSubParameterCountFollowTheVersion)
{
    // Version 3: no empty flag, a sub-parameter count; version 4 adds the flag; version 100 has the
    // flag and no count.
    Bytes v3;
    v3 << qint32(1);
    // Unit and prefix are two numbers here, 1 and 6, in place of the single old code. They are
    // followed by value, minimum, maximum, decimals and the sub-parameter count.
    v3.head(50, Parameter::KindValue, 3) << qint32(1) << qint32(6) << 5.0 << 0.0 << 9.0 << qint32(1) << qint32(0);
    EXPECT_FALSE(readList(v3.data, 50).value(0)->isEmptyValue());

    Bytes v4;
    v4 << qint32(1);
    // The flag byte stands before the count; reading them in the other order would take it as the
    // first byte of the count.
    v4.head(50, Parameter::KindValue, 4) << qint32(1) << qint32(6) << 5.0 << 0.0 << 9.0 << qint32(1) << true
                                         << qint32(0);
    EXPECT_TRUE(readList(v4.data, 50).value(0)->isEmptyValue());

    Bytes v100;
    v100.head(100, Parameter::KindValue) << qint32(1) << qint32(6) << 5.0 << 0.0 << 9.0 << qint32(1) << true;
    auto p = as<PValue>(readOne(v100.data, 100));
    EXPECT_TRUE(p->isEmptyValue());
    EXPECT_FLOAT_EQ(p->getValueBase(), 5.0f);
}

TEST(ParameterValue, unitAndPrefixTables)
{
    const auto unitsList = PValue::getBaseUnitsTypes();
    ASSERT_EQ(unitsList.size(), 11);
    EXPECT_EQ(unitsList[0].first, QStringLiteral("undefined"));
    EXPECT_EQ(unitsList[1].first, QStringLiteral("length [m]"));
    EXPECT_EQ(unitsList[10].first, QString::fromUtf8("area [m\u00b2]"));
    EXPECT_EQ(unitsList[10].second, PValue::Area);

    const auto prefixList = PValue::getMetricPrefixesTypes();
    ASSERT_EQ(prefixList.size(), 13);
    EXPECT_EQ(prefixList[0].first, QStringLiteral("tera (1000000000000)"));
    // Factor 1 has no name, so only the number in brackets is shown.
    EXPECT_EQ(prefixList[6].first, QStringLiteral("(1)"));
    EXPECT_EQ(prefixList[7].first, QStringLiteral("deci (0.1)"));
    EXPECT_EQ(prefixList[10].first, QStringLiteral("micro (1e-06)"));
    EXPECT_EQ(prefixList[12].second, PValue::Pico);
}
