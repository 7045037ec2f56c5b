// Wire names reconciled when wires and nodes are joined.
#include "electrictestsupport.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

using zoktest::ModalAnswerer;
using Status = ElectricSchemeParser::ParserStatus;

namespace {

/// A scheme whose elements make "L1" and "L2" strong names.
struct NamedScheme
{
    NamedScheme()
    {
        UserInfo::initInstance(nullptr);
        // The order fixes the indexes that node() takes: 0 is the element of L1, 1 that of L2.
        for (const QString& strong : {QStringLiteral("L1"), QStringLiteral("L2")}) {
            auto composition = std::make_shared<Composition>();
            composition->setStrongElectricName(strong);
            // The number is taken before the composition is appended, so the two get 1 and 2.
            composition->setZOKId(ZOKID(CUID(), quint64(compositions.size() + 1)));
            auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
            // The strong name sits on the composition; the element has it only through this
            // parent.
            element->setParentComposition(composition);
            scheme->addElectricElement(element);
            compositions.append(composition);
            elements.append(element);
        }
    }

    /// The wires stay outside the scheme, whose end undoes only its own components' links: these are
    /// undone here.
    ~NamedScheme()
    {
        for (const auto& w : wires)
            w->clearConnectedNodes();
    }

    // Makes a wire and keeps it in the fixture, so a test may pass the result straight into a
    // call. An empty name is not set at all, which leaves the wire as it was created.
    std::shared_ptr<ElectricWire> wire(const QString& name)
    {
        auto w = std::make_shared<ElectricWire>();
        if (!name.isEmpty())
            w->setName(name);
        wires.append(w);
        return w;
    }

    /// A node joined to the given wire (when any) and to the element of that strong name (when any).
    std::shared_ptr<ElectricNode> node(const std::shared_ptr<ElectricWire>& w, int strongElement = -1)
    {
        auto n = std::make_shared<ElectricNode>();
        // The first node takes end 0 and the next one end 1. A third call for the same wire would
        // go to end 1 again, so a wire serves two nodes at most.
        if (w)
            w->connectNode(n, w->getNodeNo(0) ? 1 : 0);
        if (strongElement >= 0)
            elements.at(strongElement)->addElectricNode(n);
        return n;
    }

    // Member initialisers run before the constructor body, so the scheme is there when the loop
    // adds elements to it.
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    QList<std::shared_ptr<Composition>> compositions;
    QList<std::shared_ptr<ElectricElement>> elements;
    QList<std::shared_ptr<ElectricWire>> wires;
    std::shared_ptr<ElectricSchemeParser> parser = ElectricSchemeParser::parser();
};

} // namespace

TEST(ElectricSchemeParser, oneSharedParser)
{
    EXPECT_EQ(ElectricSchemeParser::parser(), ElectricSchemeParser::parser());
    // Two null pointers would also compare equal, so the check above needs this one.
    EXPECT_TRUE(ElectricSchemeParser::parser());
}

TEST(ElectricSchemeParser, twoWiresGetOneName)
{
    // The first wire's name is the current one, the second's the new one. The number of boxes
    // expected is part of each case, and icon is compared only when that number is not 0, so
    // NoIcon just fills the field.
    struct Case
    {
        const char* what;
        QString a, b;
        QMessageBox::StandardButton answer;
        QString expectedA, expectedB;
        Status status;
        int boxes;
        QMessageBox::Icon icon;
    };
    const QString L1 = QStringLiteral("L1"), L2 = QStringLiteral("L2"), A = QStringLiteral("A"),
                  B = QStringLiteral("B"), N = QStringLiteral("N");
    // With A and B, Yes leaves A on both wires and No puts B on both. A strong name wins from
    // either side without a question: L1 with N gives L1, N with L2 gives L2. Two different strong
    // names leave no winner, so both wires keep what they had and the status tells the caller.
    const Case cases[] = {
        {"both empty", "", "", QMessageBox::Yes, "", "", ElectricSchemeParser::PARSER_OK, 0, QMessageBox::NoIcon},
        {"empty takes the other", "", A, QMessageBox::Yes, A, A, ElectricSchemeParser::PARSER_OK, 0,
         QMessageBox::NoIcon},
        {"equal names", A, A, QMessageBox::Yes, A, A, ElectricSchemeParser::PARSER_OK, 0, QMessageBox::NoIcon},
        {"strong against ordinary: no question", L1, N, QMessageBox::Yes, L1, L1, ElectricSchemeParser::PARSER_OK, 0,
         QMessageBox::NoIcon},
        {"ordinary against strong", N, L2, QMessageBox::Yes, L2, L2, ElectricSchemeParser::PARSER_OK, 0,
         QMessageBox::NoIcon},
        {"two ordinary, Yes keeps the current", A, B, QMessageBox::Yes, A, A, ElectricSchemeParser::PARSER_OK, 1,
         QMessageBox::Question},
        {"two ordinary, No takes the new", A, B, QMessageBox::No, B, B, ElectricSchemeParser::PARSER_OK, 1,
         QMessageBox::Question},
        {"two strong: a conflict, nothing renamed", L1, L2, QMessageBox::Ok, L1, L2,
         ElectricSchemeParser::PARSER_NAME_CONFLICT, 1, QMessageBox::Information},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the renames of one from reaching the next.
        NamedScheme s;
        auto a = s.wire(c.a);
        auto b = s.wire(c.b);
        // In place before the call, because a modal box holds the test until something answers it.
        // Cases without a box never use their answer.
        ModalAnswerer answerer(ModalAnswerer::clickButton(c.answer));
        EXPECT_EQ(s.parser->checkNameConflicts(a, b, s.scheme), c.status) << c.what;
        EXPECT_EQ(a->getName(), c.expectedA) << c.what;
        // Either wire may be the one renamed, so both are read back.
        EXPECT_EQ(b->getName(), c.expectedB) << c.what;
        // Stops the test on a wrong count, since seen[0] is read below.
        ASSERT_EQ(answerer.seen.size(), c.boxes) << c.what;
        if (c.boxes) {
            EXPECT_EQ(answerer.seen[0].icon, c.icon) << c.what;
            EXPECT_EQ(answerer.seen[0].title, QStringLiteral("Names conflict")) << c.what;
        }
    }
}

TEST(ElectricSchemeParser, theQuestionNamesBothWires)
{
    NamedScheme s;
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
    // The temporary pointers are enough, as the fixture keeps both wires alive.
    s.parser->checkNameConflicts(s.wire("A"), s.wire("B"), s.scheme);
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(
        answerer.seen[0].text,
        QStringLiteral("Names conflict. Current name: A New posible name: B. Do you wish to leave current name?"));
    // Yes is the harmless choice for someone who just presses Enter: the current name stays.
    EXPECT_EQ(answerer.seen[0].defaultButton, QMessageBox::Yes);
}

TEST(ElectricSchemeParser, namesFromFilesAreShownAsPlainText)
{
    // A wire name is text from a project file: markup in it must not be rendered.
    NamedScheme s;
    const QString typed = QStringLiteral("<b>X</b>");
    {
        // Each block has its own answerer, so the first is gone before the second starts, and seen
        // counts from 0 again.
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
        s.parser->checkNameConflicts(s.wire(typed), s.wire("<img src='y'>"), s.scheme);
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_TRUE(answerer.seen[0].text.contains(typed)) << answerer.seen[0].text.toStdString();
        // A message box left at Qt's automatic format would take text that looks like markup as
        // rich text, so the format is checked besides the characters.
        EXPECT_EQ(answerer.seen[0].textFormat, Qt::PlainText);
    }
    {
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));
        EXPECT_EQ(s.parser->checkNameConflicts(s.wire("L1"), s.wire("L2"), s.scheme),
                  ElectricSchemeParser::PARSER_NAME_CONFLICT);
        ASSERT_EQ(answerer.seen.size(), 1);
        // The conflict notice is a different message from the question and needs the same check of
        // its format.
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Names conflict occured: L1 AND L2"));
        EXPECT_EQ(answerer.seen[0].textFormat, Qt::PlainText);
    }
}

TEST(ElectricSchemeParser, wireJoiningANode)
{
    NamedScheme s;
    // One answerer serves the whole test, so seen keeps growing: the counts below are totals, not
    // boxes per call.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));

    // A terminal of an element with a strong name gives the wire that name.
    auto plain = s.wire("N");
    // The node has no wire and hangs on the L1 element, so the ordinary name N gives way without a
    // question.
    EXPECT_EQ(s.parser->checkNameConflicts(plain, s.node(nullptr, 0), s.scheme), ElectricSchemeParser::PARSER_OK);
    EXPECT_EQ(plain->getName(), QStringLiteral("L1"));
    EXPECT_TRUE(answerer.seen.isEmpty());

    // A strong wire meeting a strong terminal is a conflict, even with the same name.
    auto strong = s.wire("L1");
    EXPECT_EQ(s.parser->checkNameConflicts(strong, s.node(nullptr, 0), s.scheme),
              ElectricSchemeParser::PARSER_NAME_CONFLICT);
    EXPECT_EQ(answerer.seen.size(), 1);

    // A free node passes the name on to its first wire.
    auto other = s.wire("");
    // The node's wire has no name, so A is passed on without a box. Had it carried another
    // ordinary name, there would be two candidates.
    EXPECT_EQ(s.parser->checkNameConflicts(s.wire("A"), s.node(other), s.scheme), ElectricSchemeParser::PARSER_OK);
    EXPECT_EQ(other->getName(), QStringLiteral("A"));

    // A node without wires or elements: nothing to do.
    auto lonely = s.wire("B");
    EXPECT_EQ(s.parser->checkNameConflicts(lonely, std::make_shared<ElectricNode>(), s.scheme),
              ElectricSchemeParser::PARSER_OK);
    EXPECT_EQ(lonely->getName(), QStringLiteral("B"));
    // Still the one box from the strong conflict: neither the free node nor the lonely one caused
    // another.
    EXPECT_EQ(answerer.seen.size(), 1);
}

TEST(ElectricSchemeParser, twoNodesJoining)
{
    NamedScheme s;
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));

    // Different strong names conflict without a box; the same strong name is fine.
    EXPECT_EQ(s.parser->checkNameConflicts(s.node(nullptr, 0), s.node(nullptr, 1), s.scheme),
              ElectricSchemeParser::PARSER_NAME_CONFLICT);
    // Both nodes belong to the L1 element. Equal strong names pass between two nodes, whereas a
    // strong wire meeting a strong terminal of the same name is refused.
    EXPECT_EQ(s.parser->checkNameConflicts(s.node(nullptr, 0), s.node(nullptr, 0), s.scheme),
              ElectricSchemeParser::PARSER_OK);
    EXPECT_TRUE(answerer.seen.isEmpty());

    // A node without connections ends the check at once.
    auto named = s.wire("A");
    // The unconnected node is the first argument, and the name on the other node's wire must
    // survive.
    EXPECT_EQ(s.parser->checkNameConflicts(std::make_shared<ElectricNode>(), s.node(named), s.scheme),
              ElectricSchemeParser::PARSER_OK);
    EXPECT_EQ(named->getName(), QStringLiteral("A"));

    // A strong terminal names the other node's first wire; two free nodes reconcile their wires.
    auto wire = s.wire("N");
    // Index 1 is the L2 element, so its name replaces the ordinary N.
    EXPECT_EQ(s.parser->checkNameConflicts(s.node(nullptr, 1), s.node(wire), s.scheme),
              ElectricSchemeParser::PARSER_OK);
    EXPECT_EQ(wire->getName(), QStringLiteral("L2"));
    auto first = s.wire("");
    auto second = s.wire("B");
    // The empty name takes the other one, as between two wires, so no question is needed.
    EXPECT_EQ(s.parser->checkNameConflicts(s.node(first), s.node(second), s.scheme), ElectricSchemeParser::PARSER_OK);
    EXPECT_EQ(first->getName(), QStringLiteral("B"));
    EXPECT_TRUE(answerer.seen.isEmpty());

    // The fixture's wires were never added to the scheme, so this pass starts from a scheme that
    // lists just the two elements.
    EXPECT_EQ(s.parser->parseElectricNames(s.scheme), ElectricSchemeParser::PARSER_OK);
}
