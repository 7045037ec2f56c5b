#include "parameter_testsupport.h"

#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"

#include <gtest/gtest.h>

using namespace paramtest;

namespace {

// Opens the normalisation to the tests.
class Manager : public ParameterModifyListManager
{
public:
    using ParameterModifyListManager::ParameterModifyListManager;
    using ParameterModifyListManager::sortCombination;
};

std::shared_ptr<Parameter> listLabel(const QString& key, const QString& text, Parameter::ModifyType type)
{
    return std::make_shared<PLabel>(type, Parameter::OwnerAll, false, key, text);
}

ParameterModifyListManager::ListValue entry(const QStringList& keys, const QStringList& values)
{
    ParameterModifyListManager::ListValue value;
    value.parameterKeys = keys;
    value.parameterValues = values;
    return value;
}

} // namespace

TEST(ParameterModifyList, combinationsAreNormalised)
{
    EXPECT_EQ(Manager::sortCombination(QStringLiteral("b:2>a:1")), QStringLiteral("a:1>b:2"));
    EXPECT_EQ(Manager::sortCombination(QStringLiteral("a:1>>b:2")), QStringLiteral("a:1>b:2"));
    EXPECT_EQ(Manager::sortCombination(QStringLiteral(">B:1>a:1>")), QStringLiteral("B:1>a:1"));
    EXPECT_EQ(Manager::sortCombination(QString()), QString());
}

TEST(ParameterModifyList, parametersSortedByListType)
{
    auto value = listLabel("colour", "red", Parameter::ValueList);
    auto size = std::make_shared<PValue>(Parameter::ValueList, Parameter::OwnerAll, false, QStringLiteral("size"), 0.5f,
                                         PValue::Length, PValue::Milli, false);
    auto combination = listLabel("set", "x", Parameter::CombinationList);
    auto material = listLabel("materialCombination", "m", Parameter::MaterialCombinationList);
    auto plain = listLabel("plain", "p", Parameter::Unlimited);

    Manager empty(ParameterList{plain, combination});
    EXPECT_EQ(empty.getCurrentCombination(), QString());

    Manager manager(ParameterList{value, plain, size, combination, material});
    EXPECT_EQ(manager.getAllParameters().size(), 5);
    EXPECT_EQ(manager.getCurrentCombination(), QStringLiteral("colour:red>size:500[mm]"));

    manager.removeParameter(value);
    EXPECT_EQ(manager.getCurrentCombination(), QStringLiteral("size:500[mm]"));
    manager.addParameter(value);
    EXPECT_EQ(manager.getAllParameters().size(), 5);
    EXPECT_EQ(manager.getCurrentCombination(), QStringLiteral("colour:red>size:500[mm]"));
    manager.clearParameter();
    EXPECT_TRUE(manager.getAllParameters().isEmpty());
    EXPECT_TRUE(manager.getCombinationList().isEmpty());
}

TEST(ParameterModifyList, valueForCombination)
{
    Manager manager;
    QMap<QString, ParameterModifyListManager::ListValue> map;
    map.insert(QStringLiteral("a:1>b:2"), entry({"price", "code", "price"}, {"10", "X1", "20"}));
    map.insert(QStringLiteral("b:2>a:9"), entry({"price"}, {"30"})); // stored unsorted
    map.insert(QStringLiteral("c:1"), entry({"price", "code"}, {"40"}));
    manager.setCombinationMap(map);
    auto price = listLabel("price", "", Parameter::Unlimited);
    auto code = listLabel("code", "", Parameter::Unlimited);

    EXPECT_EQ(manager.getValueForCombination(price, QStringLiteral("b:2>a:1")), QStringLiteral("10"));
    EXPECT_EQ(manager.getValueForCombination(code, QStringLiteral("a:1>>b:2")), QStringLiteral("X1"));
    EXPECT_EQ(manager.getValueForCombination(price, QStringLiteral("a:9>b:2")), QString());
    EXPECT_EQ(manager.getValueForCombination(price, QStringLiteral("b:2>a:9")), QString());
    EXPECT_EQ(manager.getValueForCombination(listLabel("other", "", Parameter::Unlimited), QStringLiteral("c:1")),
              QString());
    EXPECT_EQ(manager.getValueForCombination(code, QStringLiteral("c:1")), QString()); // key without a value
}

TEST(ParameterModifyList, mapRoundTripsLargestKeyFirst)
{
    Manager manager;
    QMap<QString, ParameterModifyListManager::ListValue> map;
    map.insert(QStringLiteral("a:1"), entry({"k"}, {"v"}));
    map.insert(QStringLiteral("b:1"), entry({"k", "l"}, {"w", "x"}));
    manager.setCombinationMap(map);
    const QByteArray data = serialized(manager);

    Bytes expected;
    expected << qint32(101) << qint32(101) << qint64(data.size() - 16) << qint32(2) << QStringLiteral("b:1")
             << qint16(0) << QStringList{"k", "l"} << QStringList{"w", "x"} << QStringLiteral("a:1") << qint16(0)
             << QStringList{"k"} << QStringList{"v"};
    EXPECT_EQ(data.toHex(), expected.data.toHex());

    Manager read;
    QDataStream in(data);
    read.deserialize(in, 101);
    const auto readMap = read.getCombinationMap();
    ASSERT_EQ(readMap.keys(), map.keys());
    EXPECT_EQ(readMap.value(QStringLiteral("b:1")).parameterValues, (QStringList{"w", "x"}));
}

TEST(ParameterModifyList, oldDataWithoutHeads)
{
    Bytes none;
    none << qint32(0);
    Manager manager;
    QDataStream noneIn(none.data);
    manager.deserialize(noneIn, 50);
    EXPECT_TRUE(manager.getCombinationMap().isEmpty()); // inner version 0: no map stored

    Bytes one;
    one << qint32(1) << qint32(1) << QStringLiteral("a:1") << qint16(0) << QStringList{"k"} << QStringList{"v"};
    QDataStream oneIn(one.data);
    manager.deserialize(oneIn, 50);
    EXPECT_EQ(manager.getCombinationMap().keys(), (QList<QString>{"a:1"}));
}

TEST(ParameterModifyList, damagedMapsFailTheLoad)
{
    Bytes huge;
    huge << qint32(1) << qint32(1) << QStringLiteral("a") << qint16(0) << quint32(0x40000000);
    Bytes negative;
    negative << qint32(1) << qint32(-3);
    Bytes cut;
    cut << qint32(1) << qint32(2) << QStringLiteral("a") << qint16(0) << QStringList{"k"};
    for (const QByteArray& data : {huge.data, negative.data, cut.data}) {
        Manager manager;
        QDataStream in(data);
        EXPECT_EQ(thrownBy([&] { manager.deserialize(in, 50); }).getType(), BaseException::TYPE_UNREADABLE_DATA);
    }
}
