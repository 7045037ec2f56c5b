/*
 * Checks how a composition answers questions about its parameters: values computed on request,
 * values handed up from sub-compositions, library keys gathered over the tree, and flags and names
 * read from parameters. The helpers build label parameters and attach children with a chosen
 * library key and data index; the tests then query the parent and compare. The price test relies
 * on process-wide state, since it points the shared settings at a temporary file before a price is
 * looked up. The other tests build their own trees and share nothing.
 */
#include "core/model/projects/composition.h"

#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pmoney.h"
#include "core/model/projects/pricemanager.h"
#include "system/settings/settings.h"

#include "compositiontestsupport.h"
#include "identitytestsupport.h"
#include "standins.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using TestPtr = std::shared_ptr<TestComposition>;

// The inherited flag decides whether a parent may take the parameter over; left out, the label
// stays with the composition it was added to.
std::shared_ptr<Parameter> label(const QString& key, const QString& text, bool inherited = false)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, inherited, key, text);
}

std::shared_ptr<Parameter> inheritedLabel(const QString& key, const QString& text)
{
    return label(key, text, true);
}

// The key and index set here come back as the pair in getFromInheritedParameters: child(parent, 3,
// 10) is reported as (3, 10).
TestPtr child(const CompositionPtr& parent, qint32 libraryKey, int dataIndex)
{
    TestPtr c = TestComposition::make();
    c->setCUID(identitytest::libraryCuid(libraryKey));
    c->setParentCompositionDataIndex(dataIndex);
    parent->addComposition(c, false, true);
    return c;
}

QString valueOf(const ParameterList& list, const QString& key)
{
    const std::shared_ptr<Parameter> p = Parameter::findParameter(key, list);
    return p ? p->getShortContainDesc() : QStringLiteral("<none>");
}

} // namespace

// The price list singleton reads its file once, on the first look-up of this process: the file
// must be in place before any composition asks for a price, so the suite runs in a process of its own
// (see CMakeLists.txt); in one process with the other suites a price looked up earlier keeps the list
// that was in place then.
TEST(CompositionPriceParameters, dynamicParametersWithAndWithoutPrice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prices.csv"));
    // X-1 stands twice: the first row must win, so 7.25 USD is expected and not 9 PLN. The first
    // row also has a decimal comma and a lower-case currency. BAD is a known code whose price is
    // no number.
    const QString error = compositiontest::writePriceList(
        path, {{"Kod", "Cena", "Waluta"}, {"X-1", "7,25", "usd"}, {"X-1", "9", "PLN"}, {"BAD", "abc", "PLN"}});
    if (error == QStringLiteral("no python3"))
        GTEST_SKIP() << "python3 is not installed";
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    Settings::getInstance()->setValue(QStringLiteral("Library/Price list file"), path);

    const TestPtr composition = TestComposition::make(QStringLiteral("Szyna"));
    // Without a code there are just the two name parameters; the price joins as a third once it
    // can be resolved.
    EXPECT_EQ(composition->getDynamicParameters().size(), 2);
    EXPECT_EQ(composition->getParameterValue(QStringLiteral("DYNcompositionName")), QStringLiteral("Szyna"));
    EXPECT_EQ(composition->getParameterValue(QStringLiteral("DYNcompositionTrName")), QStringLiteral("Szyna"));

    // The blanks around the code must not hinder the look-up of X-1.
    composition->addParameter(label(QStringLiteral("cdn_code"), QStringLiteral(" X-1 ")));
    const auto price =
        std::dynamic_pointer_cast<PMoney>(composition->findParameter(QStringLiteral("DYNcompositionPrice")));
    ASSERT_TRUE(price);
    EXPECT_FLOAT_EQ(price->getValue(), 7.25f);
    EXPECT_EQ(price->getCurrency(), PMoney::USD);
    EXPECT_EQ(composition->getDynamicParameters().size(), 3);

    // The old code has to go first, so that BAD is the one looked up. Its row exists but holds no
    // number, and the result is no price parameter rather than a price of 0.
    composition->removeParameter(QStringLiteral("cdn_code"));
    composition->addParameter(label(QStringLiteral("cdn_code"), QStringLiteral("BAD")));
    EXPECT_EQ(composition->findParameter(QStringLiteral("DYNcompositionPrice")), nullptr);

    EXPECT_EQ(PriceManager::getInstance(), PriceManager::getInstance());
}

// Six keys, one rule apiece: equal values from two children, differing values, a parent's own
// inherited value, a parent's ordinary value, a value the parent itself took over, and a child's
// value not marked as inherited.
TEST(CompositionParameters, inheritanceRules)
{
    const TestPtr parent = TestComposition::make();
    const TestPtr first = child(parent, 3, 10);
    const TestPtr second = child(parent, 4, 20);
    const TestPtr third = child(parent, 5, 30);
    first->addParameter(inheritedLabel("same", "1"));
    second->addParameter(inheritedLabel("same", "1"));
    first->addParameter(inheritedLabel("clash", "a"));
    second->addParameter(inheritedLabel("clash", "b"));
    third->addParameter(inheritedLabel("clash", "c"));
    first->addParameter(inheritedLabel("own", "child"));
    first->addParameter(inheritedLabel("ordinary", "child"));
    first->addParameter(inheritedLabel("other", "child"));
    first->addParameter(label("notHanded", "x"));

    parent->addParameter(inheritedLabel("own", "parent"));
    parent->addParameter(label("ordinary", "parent"));
    const std::shared_ptr<Parameter> takenOver = inheritedLabel("other", "parent");
    // Marked as taken over, the parent's value does not count as its own, so the child's value
    // replaces it in the result; compare "own", where the parent wins.
    takenOver->setInheritedFromOther(true);
    parent->addParameter(takenOver);

    QHash<QString, CompositionPtr> sources;
    const ParameterList all = parent->getAllInheritedParameters(&sources);
    EXPECT_EQ(valueOf(all, "same"), "1");
    // With equal values the first child that offered the key stays its source.
    EXPECT_EQ(sources.value("same"), first);
    EXPECT_EQ(valueOf(all, "clash"), "c"); // dropped by the second child, offered again by the third
    EXPECT_EQ(sources.value("clash"), third);
    EXPECT_EQ(valueOf(all, "own"), "parent");
    EXPECT_EQ(sources.value("own"), parent);
    EXPECT_EQ(valueOf(all, "ordinary"), "<none>"); // own ordinary parameters are not handed up
    EXPECT_EQ(valueOf(all, "other"), "child");
    EXPECT_EQ(valueOf(all, "notHanded"), "<none>");

    // Pairs of library key and data index of the child a value came from. "own" is absent because
    // the parent itself supplied it.
    const auto cache = parent->getFromInheritedParameters();
    EXPECT_EQ(cache.value("same"), qMakePair(3, 10));
    EXPECT_EQ(cache.value("clash"), qMakePair(5, 30));
    EXPECT_FALSE(cache.contains("own"));

    // Unlike the inherited list, this one includes the parent's ordinary parameters.
    const ParameterList everything = parent->getAllParameters();
    EXPECT_EQ(valueOf(everything, "ordinary"), "parent");
    EXPECT_EQ(valueOf(everything, "own"), "parent");
}

TEST(CompositionParameters, requiredLibrariesInTreeOrder)
{
    const TestPtr root = TestComposition::make();
    const TestPtr a = child(root, 5, 0);
    child(a, 2, 0);
    child(root, 5, 0);
    QList<qint32> keys;
    root->requiredLibraries(keys);
    // Depth first, a composition before its children, repeats kept: the first child gives 5, its
    // own child 2, the second child 5 again. The root has no library key and adds nothing.
    EXPECT_EQ(keys, (QList<qint32>{5, 2, 5}));
}

TEST(CompositionParameters, flagsNamesAndSymbolSlots)
{
    const TestPtr composition = TestComposition::make();
    EXPECT_TRUE(composition->isUser());
    EXPECT_FALSE(composition->isFrontElement());
    composition->addParameter(label("front", "yes"));
    EXPECT_FALSE(composition->isFrontElement()); // not a yes/no parameter
    composition->removeParameter(QStringLiteral("front"));
    composition->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, "front", true));
    EXPECT_TRUE(composition->isFrontElement());
    EXPECT_FALSE(composition->isElectricSymbol());
    // Here the presence of the parameter is enough, even as a label with empty text, whereas
    // "front" has to be a PBool.
    composition->addParameter(label("electricSymbol", ""));
    EXPECT_TRUE(composition->isElectricSymbol());

    composition->addParameter(label("compositionName", "Listwa"));
    composition->updateCompositionName();
    EXPECT_EQ(composition->getCompositionName(), QStringLiteral("Listwa"));

    // The flag parameter says nothing about the symbol slots: they stay empty until a symbol is
    // set.
    EXPECT_FALSE(composition->hasElectricSymbol(true));
    EXPECT_EQ(composition->getElectricSymbol(1), nullptr);
}
