// Changing composition parameters in its three forms: a whole parameter set of one composition
// ("Edit composition parameters"), one parameter's value copied into the parameter of the same key of
// several compositions, and new parameter sets for exchanged compositions (both "Edit properties").
// Each is one step whose undo and redo give the project bytes back.
#include "support/commandtestsupport.h"
#include "support/droplibrary.h"

#include "command/cmd/composition/changeparameters.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/electrictestsupport.h"
#include "library/libraries/parametermaterialmanager.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace cmdtest;

namespace {

// Adds the composition to the bench's project, because the tests compare snapshots of the whole
// project and would not see a composition standing outside it.
std::shared_ptr<Composition> composition(Bench& bench, const QString& name, const ParameterList& parameters)
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    c->addParameters(parameters);
    bench.project->addComposition(c, false);
    return c;
}

// The modify type matters to the command under test: a new value is refused when its type differs
// from that of the receiving parameter. The default suits the tests that are not about this.
std::shared_ptr<PLabel> label(const QString& key, const QString& text,
                              Parameter::ModifyType modifyType = Parameter::Unlimited)
{
    return std::make_shared<PLabel>(modifyType, Parameter::OwnerAll, false, key, text);
}

// The number is read in the given prefix: 2.5 with Kilo means 2.5 kW, not 2.5 W.
std::shared_ptr<PValue> kiloWatts(const QString& key, float number, PValue::MetricPrefixes prefix)
{
    return std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, key, number, PValue::Power,
                                    prefix, true);
}

// An absent key gives a null string, which compares equal to an empty text. Tests that care about
// absence therefore ask containsParameter() instead.
QString text(const std::shared_ptr<Composition>& c, const QString& key)
{
    auto p = c->findParameter(key);
    return p ? p->getShortContainDesc() : QString();
}

using Compositions = QList<std::shared_ptr<Composition>>;
using Elements = QList<std::shared_ptr<ElectricElement>>;

/// Two schemes in the bench's project, each showing every given composition as an element whose one
/// label reads "$power$"; with grouped, the elements of each scheme form one group.
struct Schemes
{
    // Builds each scheme completely, elements first and the group last, since the group is formed
    // from elements that already carry their loaded labels. Both schemes show the same
    // compositions, so a command that visits only the first scheme is caught by the captions of
    // the second.
    Schemes(Bench& bench, const Compositions& shown, bool grouped)
    {
        for (auto& scheme : schemes) {
            scheme = std::make_shared<ElectricScheme>();
            bench.project->addElectricScheme(scheme);
            Elements elements;
            for (const auto& c : shown) {
                // The symbol is set on the first scheme's pass and reused on the second, so a
                // composition's elements on both schemes are made from one symbol.
                if (!c->getElectricSymbol(0))
                    c->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
                auto element = ElectricElement::forComposition(c, c->getElectricSymbol(0));
                auto caption = std::make_shared<ElectricLabel>(QString(), QFont());
                caption->setExpression(QStringLiteral("$power$"));
                element->addElectricLabel(caption);
                // Fills the "$power$" expression from the composition's parameters. It has to
                // follow addElectricLabel(), or there would be no label to fill.
                element->loadLabelsFromParameters();
                scheme->addElectricElement(element);
                elements << element;
            }
            if (grouped) {
                auto group = std::make_shared<ElectricGroup>();
                group->groupElements(elements);
                scheme->addElectricGroup(group);
            }
        }
    }

    /// The label text of the composition's element on each scheme.
    QStringList captions(const std::shared_ptr<Composition>& c) const
    {
        // The placeholder keeps one entry per scheme, so an absent element or label shows up as a
        // wrong text at its scheme's position and not as a shorter list.
        QStringList result;
        for (const auto& scheme : schemes) {
            auto element = scheme->getElectricElement(c);
            result << (element && !element->getElectricLabels()->isEmpty()
                           ? element->getElectricLabels()->first()->getLabel()
                           : QStringLiteral("<none>"));
        }
        return result;
    }

    // The order is fixed: captions() and the group checks pair their entries with these two by
    // index.
    std::shared_ptr<ElectricScheme> schemes[2];
};

} // namespace

TEST(EditPropertiesCommand, oneStepOnEveryCompositionWhoseUndoAndRedoGiveTheBytesBack)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW"), label("colour", "red")});
    auto b = composition(bench, "B", {label("power", "5 kW")});
    const auto before = snapshot(*bench.project);

    auto command = std::make_shared<cmd::ChangeParameters>(
        nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{a, b}, label("power", "7 kW"));
    bench.run(command);
    // Two compositions are changed, yet the history holds a single step, so one undo takes back
    // both.
    ASSERT_EQ(bench.projectHistory()->getCommandsCount(), 1);
    EXPECT_EQ(command->getVariant(), 1);
    EXPECT_EQ(command->getChangeBits(), 0x1) << "the 3D view's data changed; no scheme shows the compositions";
    EXPECT_EQ(bench.projectHistory()->undoName(), "Edit properties");
    EXPECT_EQ(text(a, "power"), "7 kW");
    EXPECT_EQ(text(b, "power"), "7 kW");
    EXPECT_EQ(text(a, "colour"), "red");
    const auto after = snapshot(*bench.project);
    // Without this check a command that changed nothing would pass the undo and redo comparisons
    // below.
    EXPECT_NE(before, after);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
}

TEST(EditPropertiesCommand, aValueListEditGivesEveryCompositionOfTheSelectionTheMaterialItNamesNow)
{
    DropLibrary library;
    ASSERT_TRUE(library.ready());
    auto addMaterial = [&](const QString& key, const Color& colour) {
        auto material = std::make_shared<Material>();
        material->setColor(colour);
        library.manager->getLibraryByLibraryKey(DropLibrary::KEY)
            ->getMetaData()
            ->getParamaterMaterialManager()
            ->addMaterial(key, material);
    };
    addMaterial(QStringLiteral("steel"), Color(0.2f, 0.2f, 0.2f));
    addMaterial(QStringLiteral("gold"), Color(1, 1, 0));
    Bench bench;
    Compositions selection;
    for (int i = 0; i < 6; ++i) {
        auto c = boxComposition(QStringLiteral("box %1").arg(i), 5.0);
        // The parameter has the same ValueList type as the edit further down; a different type
        // would make the command refuse the edit.
        c->addParameter(label(QStringLiteral("materialCombination"), QStringLiteral("steel"), Parameter::ValueList));
        bench.project->addComposition(c, false);
        selection << c;
    }
    // Only the first box has its material updated by hand. For the five others the gold after the
    // run and the steel after the undo have to come from the command, which must therefore refresh
    // the material of every box in the selection and not just of the first.
    library.manager->updateCompositionMaterial(selection.first());
    const auto colourOf = [](const std::shared_ptr<Composition>& c) {
        return c->getModels().first()->getCurrentMaterial()->getColor();
    };
    auto command = std::make_shared<cmd::ChangeParameters>(
        library.manager.get(), &bench.designer, selection,
        label(QStringLiteral("materialCombination"), QStringLiteral("gold"), Parameter::ValueList));
    bench.run(command);
    for (const auto& c : selection)
        EXPECT_EQ(colourOf(c), Color(1, 1, 0)) << qPrintable(c->getCompositionName());
    bench.undo();
    for (const auto& c : selection)
        EXPECT_EQ(colourOf(c), Color(0.2f, 0.2f, 0.2f)) << qPrintable(c->getCompositionName());
}

TEST(EditPropertiesCommand, undoGivesEveryCompositionItsOwnFormerValue)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW")});
    // The composition without the key stands between the others on purpose. Former values exist
    // for positions 0, 2 and 3 of the list only; an undo that handed 5, 6 and 8 kW out by plain
    // position would give B the 8 kW of C.
    auto none = composition(bench, "N", {label("other", "x")});
    auto b = composition(bench, "B", {label("power", "6 kW")});
    auto c = composition(bench, "C", {label("power", "8 kW")});
    const Compositions all{a, none, b, c};
    // The helper leaves the command undone, so the former values can be read straight away and a
    // redo is needed before the new ones show.
    checkUndoRedo(bench, std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, all, label("power", "7 kW")),
                  [&] { return snapshot(*bench.project); });
    EXPECT_EQ(text(a, "power"), "5 kW");
    EXPECT_EQ(text(b, "power"), "6 kW");
    EXPECT_EQ(text(c, "power"), "8 kW");
    EXPECT_FALSE(none->containsParameter(QStringLiteral("power")));
    bench.redo();
    for (const auto& each : {a, b, c})
        EXPECT_EQ(text(each, "power"), "7 kW") << each->getCompositionName().toStdString();
    bench.undo();
    EXPECT_EQ(text(b, "power"), "6 kW") << "a second undo still gives each its own";
}

TEST(EditPropertiesCommand, aNumberKeepsItsPhysicalValueAcrossPrefixes)
{
    // 2.5 kW stays 2.5 kW whatever prefix the receiving parameter shows it in; the prefix stays its own.
    struct Case
    {
        PValue::MetricPrefixes own;
        float shown;
    };
    // One power in four prefixes: 2.5 kW is 0.0025 MW, 2500 W and 2500000 mW.
    const QList<Case> cases{
        {PValue::Mega, 0.0025f}, {PValue::Kilo, 2.5f}, {PValue::NoPrefix, 2500.0f}, {PValue::Milli, 2500000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.own));
        Bench bench;
        auto target = composition(bench, "T", {kiloWatts("power", 1.0f, c.own)});
        checkUndoRedo(bench,
                      std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, Compositions{target},
                                                              kiloWatts("power", 2.5f, PValue::Kilo)),
                      [&] { return snapshot(*bench.project); });
        bench.redo();
        auto value = std::dynamic_pointer_cast<PValue>(target->findParameter("power"));
        ASSERT_TRUE(value);
        EXPECT_EQ(value->getMetricPrefixes(), c.own);
        // The expected base value is taken from a fresh 2.5 kW parameter, so the test does not
        // depend on the unit the base is kept in.
        EXPECT_FLOAT_EQ(value->getValueBase(), kiloWatts("x", 2.5f, PValue::Kilo)->getValueBase());
        // The tolerance grows with the number shown: 25 for 2500000 mW, but 0.000000025 for 0.0025
        // MW. One fixed tolerance would be too strict for the first or meaningless for the last.
        EXPECT_NEAR(value->getValueWithCurrentPrefix(), c.shown, c.shown * 1e-5);
    }
}

// The unsuitable composition comes last in the list. A command that checked and wrote one
// composition at a time would already have changed A and B when it met the third, so all checks
// have to come before the first write.
TEST(EditPropertiesCommand, anotherKindOrModifyTypeOnTheLastIsRefusedBeforeAnyCompositionChanges)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW")});
    auto b = composition(bench, "B", {label("power", "6 kW")});
    auto otherKind = composition(bench, "K", {kiloWatts("power", 5.0f, PValue::Kilo)});
    // Same class, key and text as A's parameter; only the modify type differs, which alone is
    // enough for a refusal.
    auto otherModifyType = composition(bench, "M", {label("power", "5 kW", Parameter::Constant)});
    for (const auto& refused : {otherKind, otherModifyType}) {
        SCOPED_TRACE(refused->getCompositionName().toStdString());
        const auto before = snapshot(*bench.project);
        auto command = std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, Compositions{a, b, refused},
                                                               label("power", "9 kW"));
        try {
            // Called directly and not through the bench, so that the exception itself reaches the
            // test and its fields can be compared.
            command->execute();
            ADD_FAILURE() << "no exception";
        } catch (const BaseException& e) {
            EXPECT_EQ(e.getMessage(), QStringLiteral("Diffrent parameters type for key power (composition: %1)")
                                          .arg(refused->getCompositionName()));
            EXPECT_EQ(e.getLevel(), int(0x80000000u));
            EXPECT_EQ(e.getType(), 0x6000000);
            EXPECT_EQ(e.getSubcode(), 0);
            // Line, file, level and codes must match exactly, so moving the throw inside the
            // command means changing this number as well. The method name is only searched for a
            // part of it.
            EXPECT_EQ(e.getLineNumber(), 116);
            EXPECT_EQ(e.getFileName(), QStringLiteral("command/cmd/composition/changeparameters"));
            EXPECT_TRUE(e.getMethodName().contains(QStringLiteral("ChangeParameters::execute()")))
                << e.getMethodName().toStdString();
        }
        EXPECT_EQ(text(a, "power"), "5 kW");
        EXPECT_EQ(text(b, "power"), "6 kW");
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "all three unchanged";
        // A refused edit marks nothing as changed, in keeping with the unchanged snapshot.
        EXPECT_EQ(command->getChangeBits(), 0);
    }
}

// A composition without the key is skipped and must not gain the parameter. This differs from a
// parameter of the same key but another kind, which stops the whole command.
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
        // Both maps know the combinations "a" and "b", so the name copied from the edit is a valid
        // choice in the composition's own map.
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
    // The pointer was fetched before the undo and still shows the change, so this form edits the
    // parameter object in place. The whole-set form, in contrast, installs other objects on undo.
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
    // Walks upwards from 0.001 one representable float at a time and stops at the first number
    // that comes back different from the trip through milli and back. Setting the base value
    // directly avoids any conversion on the way in.
    for (int i = 0; i < 100000; ++i, stored = std::nextafter(stored, 1.0f)) {
        probe.setValueBase(stored);
        const float way = probe.getValueWithCurrentPrefix();
        probe.setValueWithCurrentPrefix(way);
        if (probe.getValueBase() != stored)
            break;
    }
    // The last trip left its altered result in the probe, so the number is put back before it is
    // tested once more. The check also covers a search that ran out, which ends on a number not
    // tried yet.
    probe.setValueBase(stored);
    // The comma operator makes the trip first and reads the base value afterwards; both happen
    // within the one argument.
    ASSERT_NE((probe.setValueWithCurrentPrefix(probe.getValueWithCurrentPrefix()), probe.getValueBase()), stored)
        << "no such number found";

    Bench bench;
    auto own = std::make_shared<PValue>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("power"), 0.0f,
                                        PValue::Power, PValue::Milli, true);
    // The constructor gets 0 and the number is set as a base value, so exactly these bits are
    // stored and no prefix conversion touches them.
    own->setValueBase(stored);
    auto c = composition(bench, "C", {own});
    const auto before = snapshot(*bench.project);
    bench.run(std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, QList<std::shared_ptr<Composition>>{c},
                                                      kiloWatts("power", 3.0f, PValue::Milli)));
    bench.undo();
    // Exact equality is intended: the two ways differ in the last bits only, which EXPECT_FLOAT_EQ
    // would accept. The undo therefore has to restore the base value itself and not the number
    // shown in the prefix.
    EXPECT_EQ(std::static_pointer_cast<PValue>(c->findParameter("power"))->getValueBase(), stored);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST(EditPropertiesCommand, membersOfOneGroupAreRegroupedOncePerSchemeAndMarkViewAndScheme)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW")});
    auto b = composition(bench, "B", {label("power", "6 kW")});
    Schemes shown(bench, {a, b}, true);
    ASSERT_EQ(shown.captions(b), (QStringList{"6 kW", "6 kW"}));
    // State of each scheme's group before the command, kept by scheme index for the comparison
    // after the run.
    QList<int> pathsBefore;
    QList<std::shared_ptr<ElectricSymbol>> symbolsBefore;
    for (const auto& scheme : shown.schemes) {
        ASSERT_EQ(scheme->getElectricGroups().size(), 1);
        pathsBefore << scheme->getElectricGroups().first()->getPaths().size();
        symbolsBefore << scheme->getElectricGroups().first()->getElectricSymbol();
    }

    auto command =
        std::make_shared<cmd::ChangeParameters>(nullptr, &bench.designer, Compositions{a, b}, label("power", "7 kW"));
    const auto before = snapshot(*bench.project);
    bench.run(command);
    // 0x1 alone is what the same edit gives when no scheme shows the compositions; the added 0x2
    // stands for the schemes.
    EXPECT_EQ(command->getChangeBits(), 0x3);
    EXPECT_EQ(shown.captions(a), (QStringList{"7 kW", "7 kW"}));
    EXPECT_EQ(shown.captions(b), (QStringList{"7 kW", "7 kW"}));
    for (int i = 0; i < 2; ++i) {
        const auto group = shown.schemes[i]->getElectricGroups().first();
        EXPECT_NE(group->getElectricSymbol(), symbolsBefore.at(i)) << "regrouped";
        // Every grouping records its members' paths once more: one regroup of two members adds two.
        EXPECT_EQ(group->getPaths().size(), pathsBefore.at(i) + 2) << "regrouped once, not once per member";
    }
    const auto after = snapshot(*bench.project);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_EQ(shown.captions(a), (QStringList{"5 kW", "5 kW"}));
    EXPECT_EQ(shown.captions(b), (QStringList{"6 kW", "6 kW"}));
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
    // A second undo after the redo shows that the redo did not overwrite the former values with
    // those it found or wrote.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

// ------------------------------------------------------------------------ whole parameter set (0)

namespace {

// Keys and values are parallel lists, the value at an index belonging to the key at the same
// index; here each holds one entry.
ParameterModifyListManager::ListValue listValue(const QString& key, const QString& value)
{
    ParameterModifyListManager::ListValue v;
    v.parameterKeys << key;
    v.parameterValues << value;
    return v;
}

// Makes a manager with a single combination. For example, "size:S" with "5 kW" says that choosing
// size S sets power to 5 kW.
std::shared_ptr<ParameterModifyListManager> managerWith(const QString& combination, const QString& value)
{
    auto manager = std::make_shared<ParameterModifyListManager>();
    QMap<QString, ParameterModifyListManager::ListValue> map;
    map.insert(combination, listValue(QStringLiteral("power"), value));
    manager->setCombinationMap(map);
    return manager;
}

QStringList combinations(const std::shared_ptr<Composition>& c)
{
    QStringList result;
    // Kept in a local so that begin and end belong to the same map. QMap iterates in key order, so
    // the resulting list does not depend on the order of insertion.
    const auto map = c->getParameterModifyListManager()->getCombinationMap();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        result << it.key() + "=" + it->parameterValues.join(',');
    return result;
}

} // namespace

TEST(CompositionParameterSetCommand, theFirstOfOneKeyIsInstalledAndTheUndoGivesCopiesAndTheMapBack)
{
    Bench bench;
    auto formerPower = label("power", "5 kW");
    auto c = composition(bench, "C", {formerPower, label("colour", "red")});
    c->getParameterModifyListManager()->setCombinationMap(managerWith("size:S", "5 kW")->getCombinationMap());

    auto first = label("power", "7 kW");
    // Power occurs twice in the new set; the first one, 7 kW, has to win and the 9 kW one is
    // passed over.
    auto command = std::make_shared<cmd::ChangeParameters>(
        &bench.designer, c, ParameterList{first, label("power", "9 kW"), label("extra", "yes")},
        managerWith("size:L", "7 kW"));
    EXPECT_EQ(command->getName(), "Edit composition parameters");
    EXPECT_EQ(command->getVariant(), 0);
    EXPECT_EQ(command->getGroup(), cmd::GROUP_EDIT);
    EXPECT_EQ(command->getCommandExecTime(), cmd::EXEC_CALLER_THREAD);

    const auto before = snapshot(*bench.project);
    bench.run(command);
    EXPECT_EQ(command->getChangeBits(), 0x1) << "no scheme shows the composition";
    EXPECT_EQ(c->findParameter("power"), first) << "the objects themselves, the first of the key";
    EXPECT_EQ(text(c, "extra"), "yes");
    // The set is replaced and not merged: colour is absent from the new list and so disappears
    // until the undo.
    EXPECT_FALSE(c->containsParameter(QStringLiteral("colour")));
    EXPECT_EQ(combinations(c), QStringList{"size:L=7 kW"});
    const auto after = snapshot(*bench.project);

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
    EXPECT_EQ(text(c, "power"), "5 kW");
    EXPECT_EQ(text(c, "colour"), "red");
    EXPECT_FALSE(c->containsParameter(QStringLiteral("extra")));
    // Equal content but another object: whoever held a pointer to the former parameter no longer
    // holds the composition's own after an undo.
    EXPECT_NE(c->findParameter("power"), formerPower) << "the undo installs copies";
    EXPECT_EQ(combinations(c), QStringList{"size:S=5 kW"});

    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project)));
    EXPECT_EQ(combinations(c), QStringList{"size:L=7 kW"});
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

TEST(CompositionParameterSetCommand, schemeLabelsAreReloadedAndMarked)
{
    Bench bench;
    auto c = composition(bench, "C", {label("power", "5 kW")});
    Schemes shown(bench, {c}, false);
    // The empty manager means that the composition has no combinations after the run.
    auto command = std::make_shared<cmd::ChangeParameters>(&bench.designer, c, ParameterList{label("power", "7 kW")},
                                                           std::make_shared<ParameterModifyListManager>());
    checkUndoRedo(bench, command, [&] { return snapshot(*bench.project); });
    EXPECT_EQ(command->getChangeBits(), 0x3);
    EXPECT_EQ(shown.captions(c), (QStringList{"5 kW", "5 kW"}));
    bench.redo();
    EXPECT_EQ(shown.captions(c), (QStringList{"7 kW", "7 kW"}));

    // Without a designer the parameters change and no scheme is visited.
    auto alone = std::make_shared<cmd::ChangeParameters>(nullptr, c, ParameterList{label("power", "9 kW")},
                                                         std::make_shared<ParameterModifyListManager>());
    EXPECT_EQ(alone->execute(), cmd::EXECUTED);
    EXPECT_EQ(text(c, "power"), "9 kW");
    // The parameter already reads 9 kW while the labels keep 7 kW, because the command finds the
    // schemes to reload through its designer.
    EXPECT_EQ(shown.captions(c), (QStringList{"7 kW", "7 kW"}));
    EXPECT_EQ(alone->getChangeBits(), 0x1);
}

TEST(CompositionParameterSetCommand, parametersKeptFromSavingAreFreedByTheRunOrWhenTheCommandIsDropped)
{
    Bench bench;
    auto old = label("power", "5 kW");
    auto c = composition(bench, "C", {old});
    // Blocks the shared parameter objects themselves, so the list returned and the one passed in
    // refer to the same blocked parameters.
    auto blocked = [](const ParameterList& list) {
        for (auto& p : list)
            p->blockSerialization();
        return list;
    };
    // Counts the parameters still kept from being stored; 0 means that all of them have been
    // freed.
    auto stillBlocked = [](const ParameterList& list) {
        int n = 0;
        for (const auto& p : list)
            n += p->canBeSerialized() ? 0 : 1;
        return n;
    };

    // The panel keeps the composition's own and its edited set from being stored while it is open.
    const ParameterList edited = blocked({label("power", "7 kW"), label("colour", "red")});
    blocked({old});
    {
        // The inner scope destroys the command without a run. Its destruction alone must free the
        // edited set and the composition's own, or both would stay out of later saves.
        cmd::ChangeParameters dropped(&bench.designer, c, edited, std::make_shared<ParameterModifyListManager>());
    }
    EXPECT_EQ(stillBlocked(edited), 0);
    EXPECT_EQ(stillBlocked({old}), 0);
    EXPECT_EQ(text(c, "power"), "5 kW") << "a dropped command changes nothing";

    // The dropped command has just freed both sets, so they are blocked again to start the second
    // half from the same state.
    blocked(edited);
    blocked({old});
    bench.run(std::make_shared<cmd::ChangeParameters>(&bench.designer, c, edited,
                                                      std::make_shared<ParameterModifyListManager>()));
    EXPECT_EQ(stillBlocked(c->getParameters(false)), 0);
    bench.undo();
    EXPECT_EQ(text(c, "power"), "5 kW");
    EXPECT_EQ(stillBlocked(c->getParameters(false)), 0) << "the former set, copied while blocked, is freed too";
}

TEST(CompositionParameterSetCommand, aDynamicParameterIsRefusedBeforeTheSetIsCleared)
{
    Bench bench;
    auto c = composition(bench, "C", {label("power", "5 kW")});
    auto dynamic = label("computed", "x");
    dynamic->setDynamic(true);
    const auto before = snapshot(*bench.project);
    // The dynamic parameter follows an acceptable one, so the refusal has to come from a look at
    // the whole list. Noticing it while installing would be too late, with the old set cleared and
    // 7 kW already in place.
    cmd::ChangeParameters command(&bench.designer, c, {label("power", "7 kW"), dynamic},
                                  std::make_shared<ParameterModifyListManager>());
    EXPECT_THROW(command.execute(), BaseException);
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}

// ------------------------------------------------------------------------------ exchange (2)

TEST(ExchangeParametersCommand, theNewSetsReplaceAllButTheOtherExchangeValuesWhenAKeyIsGiven)
{
    struct Case
    {
        const char* name;
        QString key;
        QString size; // what the exchange parameter "size" reads afterwards
    };
    // Size is Exchangeable like variant. With "variant" as the key it keeps S, while an empty key
    // lets the new L in; colour and power are not Exchangeable and are replaced in both cases.
    const QList<Case> cases{{"empty key: everything replaced", QString(), "L"},
                            {"exchange key: the other exchange values kept", "variant", "S"}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        Bench bench;
        auto make = [&](const QString& name) {
            return composition(bench, name,
                               {label("variant", "A", Parameter::Exchangeable),
                                label("size", "S", Parameter::Exchangeable), label("colour", "red"),
                                label("power", "5 kW")});
        };
        auto a = make("A");
        auto b = make("B");
        // Different former indices, so an undo that gave both compositions the same one would be
        // noticed.
        a->setParentCompositionDataIndex(1);
        b->setParentCompositionDataIndex(2);
        Schemes shown(bench, {a, b}, true);
        // Called once per composition, giving each its own parameter objects. With one shared set,
        // a later edit in place of A's parameter would change B as well.
        auto newSet = [] {
            return ParameterList{label("variant", "B", Parameter::Exchangeable),
                                 label("size", "L", Parameter::Exchangeable), label("colour", "blue"),
                                 label("power", "7 kW"), label("weight", "1 kg")};
        };
        // Sets and indices are matched to the compositions by position: A gets the first set and
        // index 5, B the second set and index 6.
        auto command =
            std::make_shared<cmd::ChangeParameters>(Compositions{a, b}, QList<ParameterList>{newSet(), newSet()},
                                                    QList<int>{5, 6}, &bench.designer, nullptr, t.key);
        EXPECT_EQ(command->getName(), "Edit properties");
        EXPECT_EQ(command->getVariant(), 2);

        checkUndoRedo(bench, command, [&] { return snapshot(*bench.project); });
        // 0xB is the 0x9 of an exchange that no scheme shows, plus 0x2 for the schemes that show
        // these two.
        EXPECT_EQ(command->getChangeBits(), 0xB);
        EXPECT_EQ(a->getParentCompositionDataIndex(), 1);
        EXPECT_EQ(b->getParentCompositionDataIndex(), 2);
        EXPECT_EQ(text(b, "variant"), "A");
        EXPECT_EQ(text(b, "size"), "S");
        // Weight exists only in the new set, so the undo has to remove it and not merely restore
        // the values of known keys.
        EXPECT_FALSE(b->containsParameter(QStringLiteral("weight")));
        EXPECT_EQ(shown.captions(b), (QStringList{"5 kW", "5 kW"}));

        bench.redo();
        EXPECT_EQ(a->getParentCompositionDataIndex(), 5);
        EXPECT_EQ(b->getParentCompositionDataIndex(), 6);
        for (const auto& c : {a, b}) {
            EXPECT_EQ(text(c, "variant"), "B");
            EXPECT_EQ(text(c, "size"), t.size);
            EXPECT_EQ(text(c, "colour"), "blue");
            EXPECT_EQ(text(c, "weight"), "1 kg");
            EXPECT_EQ(shown.captions(c), (QStringList{"7 kW", "7 kW"}));
        }
    }
}

TEST(ExchangeParametersCommand, compositionsNoSchemeShowsAreStillMarkedChanged)
{
    Bench bench;
    auto a = composition(bench, "A", {label("variant", "A", Parameter::Exchangeable)});
    auto command = std::make_shared<cmd::ChangeParameters>(
        Compositions{a}, QList<ParameterList>{{label("variant", "B", Parameter::Exchangeable)}}, QList<int>{3},
        &bench.designer, nullptr, QString());
    checkUndoRedo(bench, command, [&] { return snapshot(*bench.project); });
    EXPECT_EQ(command->getChangeBits(), 0x9) << "3D view and parts table, no scheme";
}

TEST(ExchangeParametersCommand, aMissingSetOrIndexFailsBeforeAnyCompositionChanges)
{
    Bench bench;
    auto a = composition(bench, "A", {label("power", "5 kW")});
    auto b = composition(bench, "B", {label("power", "6 kW")});
    const auto before = snapshot(*bench.project);
    // Two compositions and two indices but only one set. A could be served, yet it must stay
    // unchanged too, so the lengths have to be compared before the first write.
    auto command =
        std::make_shared<cmd::ChangeParameters>(Compositions{a, b}, QList<ParameterList>{{label("power", "7 kW")}},
                                                QList<int>{0, 0}, &bench.designer, nullptr, QString());
    // Run through the bench, the failure ends up in the command's status and error text and does
    // not reach the test as an exception.
    bench.run(command);
    EXPECT_EQ(command->getStatus() & cmd::STATUS_FAILED, cmd::STATUS_FAILED);
    EXPECT_FALSE(command->getErrorString().isEmpty());
    // A failed command leaves no undo step, so the user cannot undo something that never happened.
    EXPECT_FALSE(bench.projectHistory()->isUndo());
    EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
}
