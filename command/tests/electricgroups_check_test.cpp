// Whether scheme elements may stand as one electric group: the parameters of their compositions (of the
// outermost library parents for library parts) compared with those of the first element, and the
// information box that lists the differences.
#include "support/fixtures.h"

#include "command/cmd/designer/designerElectric/electricgroups.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/electrictestsupport.h"
#include "testsupport/modalanswerer.h"

#include <QMessageBox>

#include <gtest/gtest.h>

using namespace cmdtest;

namespace {

using ElementList = QList<std::shared_ptr<ElectricElement>>;

std::shared_ptr<Parameter> label(const QString& key, const QString& text)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, text);
}

std::shared_ptr<Parameter> value(const QString& key, float amount)
{
    return std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, key, amount,
                                    PValue::ElectricCurrent, PValue::NoPrefix, true);
}

std::shared_ptr<Parameter> yesNo(const QString& key, bool on)
{
    return std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, key, on);
}

/// A breaker-like composition with the usual parameters: label, rated current, pole count, a yes/no.
CompositionPtr breaker(const QString& name, float current = 16.0f, int libraryKey = -1)
{
    auto composition = boxComposition(name, 10.0, libraryKey);
    composition->addParameter(label(QStringLiteral("producer"), QStringLiteral("Korvan")));
    composition->addParameter(value(QStringLiteral("ratedCurrent"), current));
    composition->addParameter(label(QStringLiteral("poles"), QStringLiteral("3")));
    composition->addParameter(yesNo(QStringLiteral("auxContact"), false));
    composition->addParameter(label(QStringLiteral("series"), QStringLiteral("S300")));
    return composition;
}

/// Elements hold their compositions weakly: every composition made by a test lives to the test's end.
QList<CompositionPtr>& keptAlive()
{
    static QList<CompositionPtr> kept;
    return kept;
}

std::shared_ptr<ElectricElement> elementOf(const CompositionPtr& composition)
{
    keptAlive().append(composition->getTopParent());
    auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    element->setParentComposition(composition);
    return element;
}

class ElectricGroupCheck : public ::testing::Test
{
protected:
    void TearDown() override { keptAlive().clear(); }

    /// The check with its box on; the box is answered with Ok and recorded.
    bool checkShown(const ElementList& elements)
    {
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
        const bool result = cmd::GroupElectricalElements::canBeGroup(elements, true, &parent);
        shown = answerer.seen;
        return result;
    }

    QWidget parent;
    QList<zoktest::SeenMessageBox> shown;
};

} // namespace

TEST_F(ElectricGroupCheck, noneOrOneElementIsAlwaysGroupableAndShowsNothing)
{
    // Even an element whose composition differs from everything: there is nothing to compare it with.
    auto odd = elementOf(breaker(QStringLiteral("odd"), 99.0f));
    for (const ElementList& elements : {ElementList{}, ElementList{odd}}) {
        SCOPED_TRACE(elements.size());
        EXPECT_TRUE(checkShown(elements));
        EXPECT_TRUE(shown.isEmpty());
        EXPECT_TRUE(cmd::GroupElectricalElements::groupingErrors(elements).isEmpty());
    }
}

TEST_F(ElectricGroupCheck, equalParametersMayBeGroupedWithoutABox)
{
    const ElementList three = {elementOf(breaker(QStringLiteral("Q1"))), elementOf(breaker(QStringLiteral("Q2"))),
                               elementOf(breaker(QStringLiteral("Q3")))};
    EXPECT_TRUE(checkShown(three));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ElectricGroupCheck, differencesAreListedLineByLine)
{
    struct Case
    {
        const char* name;
        std::function<void(Composition&)> change; ///< applied to the second composition
        QStringList lines;
    };
    const QList<Case> cases = {
        {"one parameter more",
         [](Composition& c) { c.addParameter(label(QStringLiteral("colour"), QStringLiteral("grey"))); },
         {QStringLiteral("Parameters count error: A:5 - B:6"),
          QStringLiteral("A not contain parameter: colour=grey from B")}},
        {"another value",
         [](Composition& c) { c.addOrUpdateParameter(value(QStringLiteral("ratedCurrent"), 25.0f)); },
         {QStringLiteral("A not contain parameter: ratedCurrent=%1 from B")
              .arg(value(QStringLiteral("ratedCurrent"), 25.0f)->getShortContainDesc())}},
        {"another yes/no",
         [](Composition& c) { c.addOrUpdateParameter(yesNo(QStringLiteral("auxContact"), true)); },
         {QStringLiteral("A not contain parameter: auxContact=%1 from B")
              .arg(yesNo(QStringLiteral("auxContact"), true)->getShortContainDesc())}},
        // One way only: the parameter the first has and the second lacks shows in the count line alone.
        {"one parameter less",
         [](Composition& c) {
             auto kept = c.getParameters(true);
             c.clearParameters();
             for (const auto& p : kept)
                 if (p->getKey() != QLatin1String("series"))
                     c.addParameter(p);
         },
         {QStringLiteral("Parameters count error: A:5 - B:4")}},
        {"a parameter exchanged for another",
         [](Composition& c) {
             auto kept = c.getParameters(true);
             c.clearParameters();
             for (const auto& p : kept)
                 if (p->getKey() != QLatin1String("series"))
                     c.addParameter(p);
             c.addParameter(label(QStringLiteral("width"), QStringLiteral("54")));
         },
         {QStringLiteral("A not contain parameter: width=54 from B")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto first = breaker(QStringLiteral("A"));
        auto second = breaker(QStringLiteral("B"));
        c.change(*second);
        const ElementList pair = {elementOf(first), elementOf(second)};
        QStringList lines = cmd::GroupElectricalElements::groupingErrors(pair);
        lines.sort();
        QStringList expected = c.lines;
        expected.sort();
        EXPECT_EQ(lines, expected);

        EXPECT_FALSE(checkShown(pair));
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first().title, QStringLiteral("Electric elements group error"));
        const QString prefix = QStringLiteral("Electric elements can not be group:\n");
        ASSERT_TRUE(shown.first().text.startsWith(prefix)) << shown.first().text.toStdString();
        QStringList boxLines = shown.first().text.mid(prefix.size()).split(QLatin1Char('\n'));
        boxLines.sort();
        EXPECT_EQ(boxLines, expected);
        EXPECT_EQ(shown.first().parent, &parent);

        // With the message off the answer is the same and no box appears.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
        EXPECT_FALSE(cmd::GroupElectricalElements::canBeGroup(pair, false, nullptr));
        EXPECT_TRUE(answerer.seen.isEmpty());
    }
}

TEST_F(ElectricGroupCheck, everyFurtherElementIsComparedWithTheFirst)
{
    // B and C agree with each other but not with A: both are reported, each against A.
    auto a = elementOf(breaker(QStringLiteral("A"), 10.0f));
    auto b = elementOf(breaker(QStringLiteral("B"), 20.0f));
    auto c = elementOf(breaker(QStringLiteral("C"), 20.0f));
    const QStringList lines = cmd::GroupElectricalElements::groupingErrors({a, b, c});
    ASSERT_EQ(lines.size(), 2) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.at(0).startsWith(QStringLiteral("A not contain parameter: ratedCurrent=")));
    EXPECT_TRUE(lines.at(0).endsWith(QStringLiteral(" from B")));
    EXPECT_TRUE(lines.at(1).endsWith(QStringLiteral(" from C")));
    // The same three with an equal first element may be grouped.
    EXPECT_TRUE(cmd::GroupElectricalElements::groupingErrors({b, c}).isEmpty());
}

TEST_F(ElectricGroupCheck, libraryPartsAreComparedOnTheirOutermostLibraryParents)
{
    // Two library devices whose inner library parts differ (other terminals) but whose outermost library
    // compositions agree: they may be grouped. A user composition is compared on itself.
    const auto device = [](const QString& name, float innerCurrent) {
        auto top = breaker(name, 16.0f, 7);
        auto middle = breaker(name + QStringLiteral(" body"), 30.0f, 7);
        auto inner = breaker(name + QStringLiteral(" terminal"), innerCurrent, 7);
        top->addComposition(middle, false, true);
        middle->addComposition(inner, false, true);
        keptAlive().append(top);
        return inner;
    };
    auto innerA = device(QStringLiteral("A"), 1.0f);
    auto innerB = device(QStringLiteral("B"), 2.0f);
    ASSERT_EQ(innerA->getTopLibraryParent()->getCompositionName(), QStringLiteral("A"));
    EXPECT_TRUE(cmd::GroupElectricalElements::groupingErrors({elementOf(innerA), elementOf(innerB)}).isEmpty());

    // The outermost parents differ: the difference shows although the inner parts are equal.
    auto topC = breaker(QStringLiteral("C"), 63.0f, 7);
    keptAlive().append(topC);
    auto innerC = breaker(QStringLiteral("C terminal"), 1.0f, 7);
    topC->addComposition(innerC, false, true);
    const QStringList lines = cmd::GroupElectricalElements::groupingErrors({elementOf(innerA), elementOf(innerC)});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("A terminal not contain parameter: ratedCurrent=")))
        << lines.first().toStdString();

    // A user part inside a library device is not a library part: its own parameters count.
    auto userA = breaker(QStringLiteral("user A"), 1.0f);
    auto userB = breaker(QStringLiteral("user B"), 2.0f);
    device(QStringLiteral("D"), 1.0f)->addComposition(userA, false, true);
    device(QStringLiteral("E"), 1.0f)->addComposition(userB, false, true);
    EXPECT_EQ(cmd::GroupElectricalElements::groupingErrors({elementOf(userA), elementOf(userB)}).size(), 1);
}

TEST_F(ElectricGroupCheck, elementsWithoutCompositionCompareAsHavingNoParameters)
{
    auto bare1 = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    auto bare2 = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    EXPECT_TRUE(cmd::GroupElectricalElements::canBeGroup({bare1, bare2}, false, nullptr));
    auto real = elementOf(breaker(QStringLiteral("Q1")));
    const QStringList lines = cmd::GroupElectricalElements::groupingErrors({bare1, real});
    EXPECT_EQ(lines.size(), 6) << "the count line and each of the five parameters";
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Parameters count error: :0 - Q1:5")))
        << lines.first().toStdString();
}

TEST_F(ElectricGroupCheck, namesAndValuesWithPercentSignsAreShownAsTheyAre)
{
    auto first = breaker(QStringLiteral("Q%1 <b>"));
    auto second = breaker(QStringLiteral("Q%2"));
    second->addParameter(label(QStringLiteral("note"), QStringLiteral("%1%")));
    const QStringList lines = cmd::GroupElectricalElements::groupingErrors({elementOf(first), elementOf(second)});
    EXPECT_TRUE(lines.contains(QStringLiteral("Parameters count error: Q%1 <b>:5 - Q%2:6")))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Q%1 <b> not contain parameter: note=%1% from Q%2")))
        << lines.join(QLatin1Char('|')).toStdString();
    // The box shows the text as it is, markup included.
    EXPECT_FALSE(checkShown({elementOf(first), elementOf(second)}));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().textFormat, Qt::PlainText);
    EXPECT_TRUE(shown.first().text.contains(QStringLiteral("Q%1 <b>:5")));
}
