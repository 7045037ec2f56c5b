// "Edit properties": one parameter's value copied into the parameter of the same key of several
// compositions, recorded as one step whose undo and redo give the project bytes back.
#include "support/commandtestsupport.h"

#include "command/cmd/composition/changeparameters.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cmdtest;

namespace {

std::shared_ptr<Composition> composition(Bench& bench, const QString& name, const ParameterList& parameters)
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    c->addParameters(parameters);
    bench.project->addComposition(c, false);
    return c;
}

std::shared_ptr<PLabel> label(const QString& key, const QString& text)
{
    return std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, text);
}

std::shared_ptr<PValue> kiloWatts(const QString& key, float number, PValue::MetricPrefixes prefix)
{
    return std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, key, number, PValue::Power,
                                    prefix, true);
}

QString text(const std::shared_ptr<Composition>& c, const QString& key)
{
    auto p = c->findParameter(key);
    return p ? p->getShortContainDesc() : QString();
}

} // namespace

TEST(EditPropertiesCommand, oneStepOnEveryCompositionWhoseUndoAndRedoGiveTheBytesBack)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW"), label("colour", "red")});
    auto b = composition(bench, "B", {label("power", "5 kW")});
    const auto before = snapshot(*bench.project);

    bench.run(std::make_shared<cmd::ChangeParameters>(
        nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{a, b}, label("power", "7 kW")));
    ASSERT_EQ(bench.projectHistory()->getCommandsCount(), 1);
    EXPECT_EQ(bench.projectHistory()->undoName(), "Edit properties");
    EXPECT_EQ(text(a, "power"), "7 kW");
    EXPECT_EQ(text(b, "power"), "7 kW");
    EXPECT_EQ(text(a, "colour"), "red");
    const auto after = snapshot(*bench.project);
    EXPECT_NE(before, after);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}

TEST(EditPropertiesCommand, undoGivesEveryCompositionTheFirstsFormerValue)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW")});
    auto b = composition(bench, "B", {label("power", "6 kW")});
    bench.run(std::make_shared<cmd::ChangeParameters>(
        nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{a, b}, label("power", "7 kW")));
    bench.undo();
    EXPECT_EQ(text(a, "power"), "5 kW");
    EXPECT_EQ(text(b, "power"), "5 kW");
    bench.redo();
    EXPECT_EQ(text(b, "power"), "7 kW");
}

TEST(EditPropertiesCommand, aNumberKeepsItsFiguresAcrossPrefixes)
{
    Bench bench;
    auto mega = composition(bench, "M", {kiloWatts("power", 1.0f, PValue::Mega)});
    bench.run(std::make_shared<cmd::ChangeParameters>(
        nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{mega}, kiloWatts("power", 2.5f, PValue::Kilo)));
    auto value = std::dynamic_pointer_cast<PValue>(mega->findParameter("power"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->getMetricPrefixes(), PValue::Mega);
    EXPECT_FLOAT_EQ(value->getValueWithCurrentPrefix(), 2.5f);
}

TEST(EditPropertiesCommand, anotherKindOrModifyTypeIsRefusedBeforeAnyCompositionChanges)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW")});
    auto b = composition(bench, "B", {kiloWatts("power", 5.0f, PValue::Kilo)});
    auto c = composition(bench, "C",
                         {std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                   QStringLiteral("power"), QStringLiteral("5 kW"))});
    for (const auto& refused : {b, c}) {
        cmd::ChangeParameters command(nullptr, &bench.designer, {a, refused}, label("power", "9 kW"));
        try {
            command.execute();
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Diffrent parameters type for key power (composition: %1)")
                                          .arg(refused->getCompositionName()));
            EXPECT_EQ(e.getType(), 0x6000000);
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
            EXPECT_EQ(e.getLineNumber(), 116);
        }
        EXPECT_EQ(text(a, "power"), "5 kW") << "checked before the first change";
    }
}

TEST(EditPropertiesCommand, compositionsWithoutTheKeyAreLeftAlone)
{
    Bench bench;
    auto a = composition(bench, "A", {label("other", "x")});
    auto b = composition(
        bench, "B",
        {std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("fused"), false)});
    bench.run(std::make_shared<cmd::ChangeParameters>(
        nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{a, b},
        std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("fused"), true)));
    EXPECT_FALSE(a->containsParameter(QStringLiteral("fused")));
    EXPECT_TRUE(b->parameterToBool(QStringLiteral("fused")));
    bench.undo();
    EXPECT_FALSE(b->parameterToBool(QStringLiteral("fused")));
}

TEST(EditPropertiesCommand, aCompositionMapMarkedEmptyKeepsItsCombinationNameForTheUndo)
{
    // The short text of a map marked empty is empty: copying it would clear the name, and the
    // undo could not give it back.
    auto map = [](const QString& current) {
        auto p = std::make_shared<PCompositionMap>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                   QStringLiteral("variant"));
        p->addCombination(QStringLiteral("a"), QList<int>{1});
        p->addCombination(QStringLiteral("b"), QList<int>{2});
        p->setCurrentCombinationName(current);
        p->setEmptyValue(true);
        return p;
    };
    Bench bench;
    auto c = composition(bench, "C", {map("a")});
    const auto before = snapshot(*bench.project);
    bench.run(std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{c},
                                                      map("b")));
    auto own = std::dynamic_pointer_cast<PCompositionMap>(c->findParameter("variant"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->getCurrentCombination(), "b");
    const auto after = snapshot(*bench.project);
    bench.undo();
    EXPECT_EQ(own->getCurrentCombination(), "a");
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}

TEST(EditPropertiesCommand, undoGivesANumberBackToTheLastBitWhereThePrefixWayWouldMoveIt)
{
    // A stored number that does not survive the way into its prefix and back.
    PValue probe(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("power"), 0.0f, PValue::Power,
                 PValue::Milli, true);
    float stored = 0.001f;
    for (int i = 0; i < 100000; ++i, stored = std::nextafter(stored, 1.0f)) {
        probe.setValueBase(stored);
        const float way = probe.getValueWithCurrentPrefix();
        probe.setValueWithCurrentPrefix(way);
        if (probe.getValueBase() != stored)
            break;
    }
    probe.setValueBase(stored);
    ASSERT_NE((probe.setValueWithCurrentPrefix(probe.getValueWithCurrentPrefix()), probe.getValueBase()), stored)
        << "no such number found";

    Bench bench;
    auto own = std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("power"), 0.0f,
                                        PValue::Power, PValue::Milli, true);
    own->setValueBase(stored);
    auto c = composition(bench, "C", {own});
    const auto before = snapshot(*bench.project);
    bench.run(std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{c},
                                                      kiloWatts("power", 3.0f, PValue::Milli)));
    bench.undo();
    EXPECT_EQ(std::static_pointer_cast<PValue>(c->findParameter("power"))->getValueBase(), stored);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}
