// The scheme arrangement dialog: the tables filled from a scheme (with and without a stored tree), the
// grid read back as a power-connection tree, the symbol items, and the drops, merges and ungroupings of
// the arrangement tables, including tables that grow where a symbol would fall outside them.
#include "gui/frames/powermanagementframe.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/powerconnectionlevel.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"
#include "core/model/projects/levelnode.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "testsupport/modalanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using CompositionList = QList<CompositionPtr>;

// A null pointer gives "?" instead of a crash, so a composition that has expired shows up as text
// in the failed comparison.
QString nameOf(const CompositionPtr& composition)
{
    return composition ? composition->getCompositionName() : QStringLiteral("?");
}

/// "A" for one composition, "A+B" for several.
QString symbolText(const CompositionList& compositions)
{
    // The names keep the order of the list, so "A+B" and "B+A" are different results and the
    // expected texts also check the order in which symbols were merged. An empty list gives an
    // empty string.
    QStringList names;
    for (const CompositionPtr& composition : compositions)
        names << nameOf(composition);
    return names.join(QLatin1Char('+'));
}

/// Every occupied cell as "row,column name".
QStringList cells(const PMFTableWidget* table)
{
    // The scan goes row by row and then column by column, so expected lists must be written in
    // that order: "0,2 D" comes before "1,0 X". Empty cells leave no entry, which makes an empty
    // list mean an empty table.
    QStringList found;
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (const PowerManagementItem* item = table->symbolAt(row, column))
                found << QStringLiteral("%1,%2 %3").arg(row).arg(column).arg(symbolText(item->getCompositions()));
    return found;
}

// Recursive text of one node. Its compositions are weak references that are locked first, and one
// that no longer exists comes out as "?". A leaf has no parentheses: B gives "B", while A with the
// leaves B and C gives "A(B C)".
QString nodeText(const std::shared_ptr<LevelNode>& node)
{
    CompositionList compositions;
    for (const auto& reference : node->getCompositions())
        compositions << reference.lock();
    QString text = symbolText(compositions);
    if (!node->getChildren().isEmpty()) {
        QStringList children;
        for (const auto& child : node->getChildren())
            children << nodeText(child);
        text += QStringLiteral("(") + children.join(QLatin1Char(' ')) + QStringLiteral(")");
    }
    return text;
}

/// The roots with their subtrees, "A(B(D E) C)".
QString forest(const PowerConnectionTree& tree)
{
    // Only the roots are taken from the first level; everything below them is reached through the
    // child links. A node missing from its level list would therefore not be noticed here, which
    // is why some tests compare levelTexts as well.
    QStringList roots;
    if (!tree.getLevels().isEmpty())
        for (const auto& node : tree.getLevels().first()->nodes)
            roots << nodeText(node);
    return roots.join(QStringLiteral(" | "));
}

/// The nodes of every level, "A" / "B C" / "" ...
QStringList levelTexts(const PowerConnectionTree& tree)
{
    // Reads the level lists and ignores the child links. Each level gives one entry even when it
    // has no nodes, so the length of the result is the number of levels and empty levels can be
    // compared too.
    QStringList levels;
    for (const auto& level : tree.getLevels()) {
        QStringList nodes;
        for (const auto& node : level->nodes) {
            CompositionList compositions;
            for (const auto& reference : node->getCompositions())
                compositions << reference.lock();
            nodes << symbolText(compositions);
        }
        levels << nodes.join(QLatin1Char(' '));
    }
    return levels;
}

// With the default owner the parameter belongs to every owner. The test of the item texts passes
// narrower owners to see which parameters are left out.
std::shared_ptr<Parameter> label(const QString& key, const QString& text, Parameter::Owner owner = Parameter::OwnerAll)
{
    return std::make_shared<PLabel>(Parameter::Constant, owner, false, key, text);
}

std::shared_ptr<Parameter> current(float amount)
{
    return std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("ratedCurrent"),
                                    amount, PValue::ElectricCurrent, PValue::NoPrefix, true);
}

// Fixture that holds one scheme and the compositions made for it. device, loose and group extend
// the scheme, and open then fills a dialog from it, so the scheme has to be complete before open
// is called. Tests about the grid alone skip the scheme and place symbols with put.
class Arrangement : public ::testing::Test
{
protected:
    /// A breaker-like composition with a symbol: a producer label and its rated current.
    CompositionPtr part(const QString& name, float amps = 16.0f)
    {
        // Two parts made with the same amps differ in nothing but their names, so they can be
        // merged into one symbol. A different amps value is what makes a merge fail.
        auto composition = std::make_shared<Composition>();
        composition->setCompositionName(name);
        composition->addParameter(label(QStringLiteral("producer"), QStringLiteral("Korvan")));
        composition->addParameter(current(amps));
        composition->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        // Keeps an owning reference until the test ends. Tree nodes hand out weak references, and
        // these would lock to null if the last owner had gone before the tree is read.
        kept << composition;
        return composition;
    }

    /// The composition's element on the scheme, a scheme node on each terminal.
    std::shared_ptr<ElectricElement> device(const QString& name, float amps = 16.0f)
    {
        // The count is taken before the new element is added, so the first device is placed at x =
        // 0, the second at 10 and the third at 20.
        const float x = 10.0f * float(scheme->getElectricElements().size());
        return schemetest::symbolElement(*scheme, electrictest::twoTerminalSymbol(), x, 0.0f, 0.0f, part(name, amps));
    }

    /// An element connected to nothing.
    std::shared_ptr<ElectricElement> loose(const QString& name)
    {
        // No scheme node is put on the terminals, unlike in device. That makes the dialog refuse
        // to move this symbol from the store to the grid.
        auto element = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
        element->setParentComposition(part(name));
        scheme->addElectricElement(element);
        return element;
    }

    /// The scheme's group of the elements with a terminal node of its own.
    std::shared_ptr<ElectricGroup> group(const QList<std::shared_ptr<ElectricElement>>& members)
    {
        // The node has to be connected to the group itself, because the grouped elements no longer
        // hold connections on their own terminals. Without it the group would count as unconnected
        // and could not be dropped on the grid.
        auto made = scheme->groupElements(members);
        auto node = std::make_shared<ElectricNode>(Vec2f(50.0f, 5.0f));
        scheme->addElectricNode(node);
        made->connectNode(node);
        return made;
    }

    /// A dialog filled from the scheme.
    std::unique_ptr<PowerManagementFrame> open()
    {
        // Each call builds a new dialog, so a test that changes the stored tree calls open again
        // to see the new layout.
        auto dialog = std::make_unique<PowerManagementFrame>();
        dialog->setElectricScheme(scheme);
        return dialog;
    }

    // Looks the table up by its object name in the form and gives null if no such child exists.
    // The form test asserts that both tables are found; the other tests use the pointer directly.
    static PMFTableWidget* grid(PowerManagementFrame& dialog)
    {
        return dialog.findChild<PMFTableWidget*>(QStringLiteral("tableWidget"));
    }
    static PMFTableWidget* store(PowerManagementFrame& dialog)
    {
        return dialog.findChild<PMFTableWidget*>(QStringLiteral("tableWidgetStore"));
    }

    /// A symbol item of the compositions put straight into the cell.
    static void put(PMFTableWidget* table, int row, int column, const CompositionList& compositions)
    {
        // This goes around dropSymbol and so around its checks for connections and equal
        // parameters. Any composition can be placed in any cell, even when the dialog has no
        // scheme.
        auto* item = new PowerManagementItem(table);
        item->setTexts(symbolText(compositions), {});
        for (const CompositionPtr& composition : compositions)
            item->addData(QVariant::fromValue(composition));
        table->putItem(row, column, item);
    }

    /// Selects the source cell and drops it on the target cell; the answerer takes any message box.
    static bool drop(PMFTableWidget* source, int row, int column, PMFTableWidget* target, int targetRow,
                     int targetColumn)
    {
        // dropSymbol gets no source cell, only the source table, and takes the symbol selected
        // there. Making the cell current also selects it, so this line must come before the drop.
        // The result tells whether the symbol was moved or merged.
        source->setCurrentCell(row, column);
        return target->dropSymbol(source, target->model()->index(targetRow, targetColumn));
    }

    // The helpers read this member at the moment they are called, so a test may replace it with a
    // new scheme between cases.
    std::shared_ptr<ElectricScheme> scheme = std::make_shared<ElectricScheme>();
    CompositionList kept;
};

} // namespace

// ---- the form and the symbol items

TEST_F(Arrangement, theFormHasItsTitleTablesAndButtonsAndBottomAccessIsChecked)
{
    PowerManagementFrame dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Electric scheme arrangement"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    ASSERT_TRUE(grid(dialog) && store(dialog));
    EXPECT_EQ(grid(dialog)->rowCount(), 20);
    EXPECT_EQ(grid(dialog)->columnCount(), 10);
    EXPECT_EQ(store(dialog)->rowCount(), 20);
    EXPECT_EQ(store(dialog)->columnCount(), 1);
    EXPECT_EQ(store(dialog)->horizontalHeaderItem(0)->text(), QStringLiteral("Unconnected symbols"));
    EXPECT_FALSE(store(dialog)->verticalHeader()->isVisible() && store(dialog)->isVisible());
    for (PMFTableWidget* table : {grid(dialog), store(dialog)}) {
        // Column 0 and row 19 stand for the sizes of the whole form: row 19 is the last of the 20
        // initial rows, so the height must have been set down to the end.
        EXPECT_EQ(table->columnWidth(0), 200);
        EXPECT_EQ(table->rowHeight(19), 60);
        EXPECT_EQ(table->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_EQ(table->dragDropMode(), QAbstractItemView::DragDrop);
        EXPECT_TRUE(table->dragDropOverwriteMode());
        EXPECT_EQ(table->contextMenuPolicy(), Qt::CustomContextMenu);
    }
    auto* bottom = dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonBottom"));
    ASSERT_TRUE(bottom);
    EXPECT_TRUE(bottom->isChecked());
    EXPECT_EQ(dialog.getAccessPosition(), cmd::GenerateElectricalScheme::ACCESS_BOTTOM);
}

TEST_F(Arrangement, accessPositionTopGivesZeroAndBottomOne)
{
    PowerManagementFrame dialog;
    auto* top = dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonTop"));
    auto* bottom = dialog.findChild<QRadioButton*>(QStringLiteral("radioButtonBottom"));
    top->click();
    // The cast pins the numeric values of the enumeration, so reordering its entries would fail
    // here even though the names still compile.
    EXPECT_EQ(int(dialog.getAccessPosition()), 0);
    bottom->click();
    EXPECT_EQ(int(dialog.getAccessPosition()), 1);
}

TEST_F(Arrangement, theButtonsAcceptAndRejectTheDialog)
{
    // The pair type is spelled out because the elements of a braced list in a range-for must all
    // have one type, and a string literal with an enumerator would not deduce to it.
    for (const auto& [button, result] :
         {std::pair<QString, int>{QStringLiteral("toolButtonOk"), QDialog::Accepted},
          std::pair<QString, int>{QStringLiteral("toolButtonCancel"), QDialog::Rejected}}) {
        SCOPED_TRACE(button.toStdString());
        PowerManagementFrame dialog;
        const QString name = button; // a structured binding cannot be captured in C++17
        // exec blocks until the dialog closes, so the answerer must exist before it and press the
        // button from its callback. The check for the dialog's own address ignores other widgets.
        // animateClick sends the click from a timer, so it arrives while the dialog's event loop
        // is running.
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            if (widget == &dialog)
                dialog.findChild<QToolButton*>(name)->animateClick(0);
        });
        EXPECT_EQ(dialog.exec(), result);
    }
}

TEST_F(Arrangement, anItemShowsItsNameTextsCountAndTooltipAndItsCloneIsTheSame)
{
    PowerManagementItem item;
    item.setTexts(QStringLiteral("Q1"), {QStringLiteral("16 A"), QStringLiteral("C")});
    // Each added entry updates both the count label and the tooltip, which is built as name,
    // count, line break and the texts joined by commas. Two entries therefore give "Q1, 2" above
    // "16 A, C".
    item.addData(QVariant::fromValue(part(QStringLiteral("a"))));
    item.addData(QVariant::fromValue(part(QStringLiteral("b"))));
    auto text = [](const QWidget& w, const char* name) { return w.findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text(item, "labelSymbolName"), QStringLiteral("Q1"));
    EXPECT_EQ(text(item, "parameters"), QStringLiteral("16 A, C"));
    EXPECT_EQ(text(item, "count"), QStringLiteral("2"));
    EXPECT_EQ(item.toolTip(), QStringLiteral("Q1, 2\n16 A, C"));
    EXPECT_EQ(item.minimumSize(), QSize(200, 60));
    EXPECT_EQ(item.maximumSize(), QSize(200, 60));

    // clone returns a plain pointer to an item without another owner in this test, so the
    // unique_ptr deletes it.
    std::unique_ptr<PowerManagementItem> copy(item.clone());
    EXPECT_EQ(symbolText(copy->getCompositions()), QStringLiteral("a+b"));
    EXPECT_EQ(copy->toolTip(), item.toolTip());
    EXPECT_EQ(text(*copy, "count"), QStringLiteral("2"));

    copy->clearData();
    EXPECT_EQ(text(*copy, "count"), QStringLiteral("0"));
    EXPECT_EQ(copy->toolTip(), item.toolTip()) << "clearing leaves the tooltip";
    EXPECT_EQ(item.getData().size(), 2) << "the clone's entries are its own";
}

TEST_F(Arrangement, theCanvasDrawsAShadedBoxOnALineAcrossTheItem)
{
    PowerManagementItem item;
    // The name, count and parameter texts are emptied so that no letters cover the sampled pixels
    // and only the drawn canvas is measured.
    item.setTexts(QString(), {});
    item.findChild<QLabel*>(QStringLiteral("count"))->clear();
    item.findChild<QLabel*>(QStringLiteral("parameters"))->clear();
    // grab renders the widget without showing it. The checks below compare value(), the HSV
    // brightness from 0 to 255, so they depend on light and dark and not on an exact colour.
    const QImage image = item.grab().toImage();
    ASSERT_EQ(image.size(), QSize(200, 60));
    // The antialiased line at y = 30 shades the rows on both sides of it.
    EXPECT_LT(image.pixelColor(1, 30).value(), 200) << "the middle line shows in the left margin";
    EXPECT_LT(image.pixelColor(197, 30).value(), 200) << "and in the right one";
    // Same column as the left line sample but 25 pixels higher, which proves that the line darkens
    // the margin and not the background as a whole.
    EXPECT_GT(image.pixelColor(1, 5).value(), 200) << "the margins are the base colour elsewhere";
    // The gradient: near white at the centre of the box, darker towards its ends.
    EXPECT_GT(image.pixelColor(100, 15).value(), image.pixelColor(12, 15).value());
}

// ---- filling the tables

TEST_F(Arrangement, aNeverGeneratedSchemeListsVisibleElementsThenGroupsInTheStore)
{
    const auto first = device(QStringLiteral("Q1"));
    const auto special = device(QStringLiteral("exit"));
    // The element itself is an ordinary connected device. Only this parameter keeps it out of the
    // store.
    special->getParentComposition()->addParameter(label(QStringLiteral("electricSymbol"), QStringLiteral("exit")));
    const auto hidden = device(QStringLiteral("hidden"));
    scheme->hideElectricElement(hidden);
    // An element without a parent composition has no name or parameters to show, so filling the
    // store has to pass over it.
    auto parentless = std::make_shared<ElectricElement>(CUID(), electrictest::twoTerminalSymbol());
    scheme->addElectricElement(parentless);
    const auto member1 = device(QStringLiteral("M1"));
    const auto member2 = device(QStringLiteral("M2"));
    // Q2 is created after the group members, yet it is expected in row 1 and the group in row 2.
    // This shows that groups follow all single elements and are not sorted in by creation.
    device(QStringLiteral("Q2"));
    group({member1, member2});

    auto dialog = open();
    EXPECT_EQ(cells(grid(*dialog)), QStringList());
    EXPECT_EQ(cells(store(*dialog)), (QStringList{"0,0 Q1", "1,0 Q2", "2,0 M1+M2"}));
    EXPECT_EQ(store(*dialog)->symbolAt(2, 0)->findChild<QLabel*>(QStringLiteral("count"))->text(), QStringLiteral("2"));
}

TEST_F(Arrangement, itemTextsAreTheFirstCompositionsSchemeParametersWithoutHiddenKeys)
{
    const auto element = device(QStringLiteral("Q1"), 25.0f);
    const CompositionPtr composition = element->getParentComposition();
    // Left out because of its owner. The "keywords" label below belongs to all owners, so it is
    // its key that keeps it out; the two lines test separate filters.
    composition->addParameter(label(QStringLiteral("depth"), QStringLiteral("model only"), Parameter::OwnerModel3d));
    composition->addParameter(label(QStringLiteral("mark"), QStringLiteral("F3"), Parameter::OwnerElectricScheme));
    composition->addParameter(label(QStringLiteral("keywords"), QStringLiteral("reserved")));
    // The text of the current comes from an equal parameter, so the test does not depend on how
    // numbers and units are formatted.
    const QHash<QString, QString> shown{{QStringLiteral("producer"), QStringLiteral("Korvan")},
                                        {QStringLiteral("ratedCurrent"), current(25.0f)->getShortContainDesc()},
                                        {QStringLiteral("mark"), QStringLiteral("F3")}};
    // The order is taken from getAllParameters, not from the order of the calls above, so the test
    // holds whichever way the composition stores its parameters.
    QStringList expected; // in the composition's parameter order
    for (const auto& parameter : composition->getAllParameters())
        if (shown.contains(parameter->getKey()))
            expected << shown.value(parameter->getKey());
    // Guards the comparison: if one of the keys were missing from the composition, the expected
    // list would be shorter and the test would no longer check that text.
    ASSERT_EQ(expected.size(), 3);

    auto dialog = open();
    const PowerManagementItem* item = store(*dialog)->symbolAt(0, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getName(), composition->getCompositionTranslateName());
    EXPECT_EQ(item->getTexts(), expected) << "no model-only parameter and no reserved key";
}

TEST_F(Arrangement, twentyFiveSymbolsAllShowInTheStore)
{
    // 25 is more than the 20 rows of the form, so the store has to grow while it is being filled.
    // S0 lands in row 0 and S24 in row 24.
    for (int i = 0; i < 25; ++i)
        device(QStringLiteral("S%1").arg(i));
    auto dialog = open();
    const QStringList shown = cells(store(*dialog));
    ASSERT_EQ(shown.size(), 25);
    EXPECT_EQ(shown.last(), QStringLiteral("24,0 S24"));
    EXPECT_GT(store(*dialog)->rowCount(), 25) << "an empty row stays below the last symbol";
    // Row 24 did not exist in the form, so this checks that added rows get the same height as the
    // initial ones.
    EXPECT_EQ(store(*dialog)->rowHeight(24), 60);
}

TEST_F(Arrangement, aStoredTreeIsLaidOutLevelByLevelWithTheUnmatchedSymbolsInTheStore)
{
    const auto a = device(QStringLiteral("A"));
    const auto b = device(QStringLiteral("B"));
    const auto c = device(QStringLiteral("C"));
    const auto d = device(QStringLiteral("D"));
    const auto e = device(QStringLiteral("E"));
    const auto m1 = device(QStringLiteral("M1"));
    const auto m2 = device(QStringLiteral("M2"));
    group({m1, m2});

    // A node made from several elements carries all their compositions. It has to list every
    // member of a group for the group's single symbol to be found for it.
    auto node = [](const QList<std::shared_ptr<ElectricElement>>& elements) {
        auto made = std::make_shared<LevelNode>();
        for (const auto& element : elements)
            made->addComposition(element->getParentComposition());
        return made;
    };
    // A with two leaves, then a root without children, then a chain of two.
    auto rootA = node({a});
    // The first child shares its parent's row and the next one goes a row lower: B at 0,1 and C at
    // 1,1. A has two descendants, so the next root, D, starts at row 2. D has none but still takes
    // one row, which puts E at row 3.
    rootA->addChild(node({b}));
    rootA->addChild(node({c}));
    auto rootD = node({d});
    auto rootE = node({e});
    rootE->addChild(node({m1, m2}));
    auto tree = std::make_shared<PowerConnectionTree>(10);
    tree->addRootNode(rootA);
    tree->addRootNode(rootD);
    tree->addRootNode(rootE);
    scheme->setPowerConnectionTree(tree);

    auto dialog = open();
    EXPECT_EQ(cells(grid(*dialog)), (QStringList{"0,0 A", "0,1 B", "1,1 C", "2,0 D", "3,0 E", "3,1 M1+M2"}));
    EXPECT_EQ(cells(store(*dialog)), QStringList()) << "every scheme symbol has its node";

    // Without D in the tree, D waits in the store; the laid-out tree reads back as it was.
    auto smaller = std::make_shared<PowerConnectionTree>(10);
    smaller->addRootNode(rootA);
    smaller->addRootNode(rootE);
    scheme->setPowerConnectionTree(smaller);
    dialog = open();
    EXPECT_EQ(cells(grid(*dialog)), (QStringList{"0,0 A", "0,1 B", "1,1 C", "2,0 E", "2,1 M1+M2"}));
    // D is still on the scheme, so it must not vanish when the tree does not name it. A symbol
    // missing from the tree is harmless, while a tree node missing from the scheme discards the
    // whole layout, as the next test shows.
    EXPECT_EQ(cells(store(*dialog)), QStringList{"0,0 D"});
    EXPECT_EQ(forest(dialog->getPowerConnectionTree()), QStringLiteral("A(B C) | E(M1+M2)"));
}

TEST_F(Arrangement, aStoredTreeThatNoLongerFitsTheSchemeOpensTheDefaultArrangement)
{
    // One way the scheme may change after its tree was stored. An empty store list marks the case
    // where the tree still fits; otherwise it holds the default arrangement that is expected in
    // its place.
    struct Case
    {
        const char* what;
        std::function<void(const std::shared_ptr<ElectricElement>&, const std::shared_ptr<ElectricElement>&)> change;
        QStringList store;
    };
    const Case cases[] = {
        {"nothing changed since", [](const auto&, const auto&) {}, {}},
        {"a symbol of the tree deleted from the scheme",
         [this](const auto&, const auto& b) { scheme->removeElectricElement(b); },
         {"0,0 A", "1,0 C"}},
        {"two symbols of the tree grouped since",
         [this](const auto& a, const auto& b) {
             group({a, b});
         },
         {"0,0 C", "1,0 A+B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new scheme. The lambdas capture the fixture and not the scheme,
        // so they act on the one set here.
        scheme = std::make_shared<ElectricScheme>();
        const auto a = device(QStringLiteral("A"));
        const auto b = device(QStringLiteral("B"));
        device(QStringLiteral("C"));
        auto root = std::make_shared<LevelNode>();
        root->addComposition(a->getParentComposition());
        auto child = std::make_shared<LevelNode>();
        child->addComposition(b->getParentComposition());
        root->addChild(child);
        auto tree = std::make_shared<PowerConnectionTree>(10);
        tree->addRootNode(root);
        scheme->setPowerConnectionTree(tree);
        // This must run after the tree is stored and before the dialog opens, since the case is
        // about a tree that was valid when it was saved.
        c.change(a, b);

        auto dialog = open();
        if (c.store.isEmpty()) {
            EXPECT_EQ(cells(grid(*dialog)), (QStringList{"0,0 A", "0,1 B"}));
            EXPECT_EQ(cells(store(*dialog)), QStringList{"0,0 C"});
        } else {
            // The tree is dropped as a whole. When B is deleted, A could still be placed, but it
            // goes to the store beside C and the grid stays empty.
            EXPECT_EQ(cells(grid(*dialog)), QStringList());
            EXPECT_EQ(cells(store(*dialog)), c.store);
        }
    }
}

TEST_F(Arrangement, aStoredTreeDeeperAndLongerThanTheGridShowsEverySymbol)
{
    // A chain of 14 levels and 24 roots: the grid grows to hold them all, and reads back the same tree.
    QList<std::shared_ptr<ElectricElement>> chain;
    // 14 levels need more than the 10 columns of the form, and the 24 further roots need more than
    // its 20 rows, so the grid has to grow both ways.
    for (int i = 0; i < 14; ++i)
        chain << device(QStringLiteral("L%1").arg(i));
    auto top = std::make_shared<LevelNode>();
    top->addComposition(chain.first()->getParentComposition());
    auto last = top;
    // last moves down with each new node, so every node gets exactly one child and L13 ends up at
    // level 14, column 13.
    for (int i = 1; i < chain.size(); ++i) {
        auto next = std::make_shared<LevelNode>();
        next->addComposition(chain.at(i)->getParentComposition());
        last->addChild(next);
        last = next;
    }
    auto tree = std::make_shared<PowerConnectionTree>(14);
    tree->addRootNode(top);
    for (int i = 0; i < 24; ++i) {
        auto root = std::make_shared<LevelNode>();
        // device also adds the composition to the scheme. A root without its symbol on the scheme
        // would make the dialog open the default arrangement instead.
        root->addComposition(device(QStringLiteral("R%1").arg(i))->getParentComposition());
        tree->addRootNode(root);
    }
    scheme->setPowerConnectionTree(tree);

    auto dialog = open();
    const QStringList shown = cells(grid(*dialog));
    EXPECT_EQ(shown.size(), 14 + 24);
    EXPECT_TRUE(shown.contains(QStringLiteral("0,13 L13")));
    // The chain's first node has a child, so the roots start below the rows its descendants left empty.
    EXPECT_TRUE(shown.contains(QStringLiteral("%1,0 R23").arg(13 + 23)));
    // Column 13 lies beyond the form's ten, so this checks that added columns get the full symbol
    // width.
    EXPECT_EQ(grid(*dialog)->columnWidth(13), 200);

    const PowerConnectionTree back = dialog->getPowerConnectionTree();
    EXPECT_EQ(back.getLevels().size(), 14);
    EXPECT_EQ(levelTexts(back).value(13), QStringLiteral("L13"));
    // The 24 single roots and L0, the top of the chain.
    EXPECT_EQ(back.getLevels().first()->nodes.size(), 25);
}

// ---- reading the grid back

TEST_F(Arrangement, theGridReadsBackAsATreeOfItsBlocks)
{
    // A symbol to place before reading. The name also serves as the name of its only composition.
    struct Cell
    {
        int row;
        int column;
        const char* name;
    };
    struct Case
    {
        const char* what;
        QList<Cell> cells;
        QString forest;
        QStringList levels; // the first levels; the rest are empty
    };
    // A symbol becomes the child of the nearest earlier symbol to its left whose block is still
    // open. In the worked example row 0 gives A, B and D; E in 1,2 is right of B and joins it; C
    // in 3,1 is in B's own column, so it ends B's block and becomes a child of A. The empty row 2
    // has no effect.
    const Case cases[] = {
        {"an empty grid gives ten empty levels", {}, QString(), {}},
        {"row 0, columns 0, 1 and 2 give a chain over three levels",
         {{0, 0, "A"}, {0, 1, "B"}, {0, 2, "C"}},
         "A(B(C))",
         {"A", "B", "C"}},
        {"the worked example",
         {{0, 0, "A"}, {0, 1, "B"}, {0, 2, "D"}, {1, 2, "E"}, {3, 1, "C"}},
         "A(B(D E) C)",
         {"A", "B C", "D E"}},
        {"empty columns between a node and its child do not count", {{0, 0, "A"}, {1, 3, "X"}}, "A(X)", {"A", "X"}},
        {"a later row at or left of the node's column ends its block", {{0, 2, "A"}, {1, 0, "X"}}, "A | X", {"A X"}},
        {"a single symbol in any column is the only root", {{4, 6, "S"}}, "S", {"S"}},
        {"two roots without children", {{0, 0, "A"}, {1, 0, "B"}}, "A | B", {"A B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No scheme is set, so the tree can only come from the cells placed here.
        PowerManagementFrame dialog;
        for (const Cell& cell : c.cells)
            put(grid(dialog), cell.row, cell.column, {part(QLatin1String(cell.name))});
        const PowerConnectionTree tree = dialog.getPowerConnectionTree();
        EXPECT_EQ(forest(tree), c.forest);
        QStringList expected = c.levels;
        // The tree has a level for each of the ten columns, used or not, so the expected list is
        // filled up with empty entries.
        while (expected.size() < 10)
            expected << QString();
        EXPECT_EQ(levelTexts(tree), expected);
        // Levels are numbered from 1, although their list starts at index 0.
        int number = 1;
        for (const auto& level : tree.getLevels())
            EXPECT_EQ(level->level, number++);
    }
}

TEST_F(Arrangement, aTreeReadBackAndLaidOutAgainGivesTheSameCells)
{
    // The cells must be spaced exactly as the dialog spaces them. C is in row 3 because B's two
    // children push it down, and F is in row 4 because A has four descendants. With C in row 2 the
    // tree would read back the same, but it would be laid out differently.
    const QStringList layout = {"0,0 A", "0,1 B", "0,2 D", "1,2 E", "3,1 C", "4,0 F"};
    {
        PowerManagementFrame dialog;
        for (const QString& cell : layout) {
            // Splits at the comma and at the space, so "0,2 D" gives "0", "2" and "D".
            const QStringList parts = cell.split(QRegularExpression(QStringLiteral("[, ]")));
            const QString name = parts.at(2);
            // The symbol has to be on the scheme as well as in the grid, or the second dialog
            // would find no match for the stored tree.
            std::shared_ptr<ElectricElement> element = device(name);
            put(grid(dialog), parts.at(0).toInt(), parts.at(1).toInt(), {element->getParentComposition()});
        }
        // The tree is copied into the scheme before this dialog is destroyed at the end of the
        // block, so the second dialog has nothing but the scheme to work from.
        scheme->setPowerConnectionTree(std::make_shared<PowerConnectionTree>(dialog.getPowerConnectionTree()));
    }
    auto dialog = open();
    EXPECT_EQ(cells(grid(*dialog)), layout);
    EXPECT_EQ(cells(store(*dialog)), QStringList());
}

TEST_F(Arrangement, theStoreTakesNoPartInTheTree)
{
    PowerManagementFrame dialog;
    put(store(dialog), 0, 0, {part(QStringLiteral("waiting"))});
    // Two compositions in one cell make a single node, and the two empty rows above it do not
    // matter.
    put(grid(dialog), 2, 0, {part(QStringLiteral("A")), part(QStringLiteral("B"))});
    EXPECT_EQ(forest(dialog.getPowerConnectionTree()), QStringLiteral("A+B"));
}

// ---- drops

TEST_F(Arrangement, aConnectedSymbolMovesFromTheStoreToAnEmptyGridCell)
{
    device(QStringLiteral("Q1"));
    device(QStringLiteral("Q2"));
    auto dialog = open();
    // A QPointer turns null when the item is deleted, so the test may look at the card after the
    // drop even if the move has destroyed it.
    QPointer<PowerManagementItem> moved = store(*dialog)->symbolAt(1, 0);
    ASSERT_TRUE(drop(store(*dialog), 1, 0, grid(*dialog), 0, 0));
    EXPECT_EQ(cells(grid(*dialog)), QStringList{"0,0 Q2"});
    // The dialog is never shown, so isVisible would be false in any case. isVisibleTo asks whether
    // the card would appear if the dialog did.
    EXPECT_TRUE(!moved || !moved->isVisibleTo(dialog.get())) << "the card left behind is gone at once, not later";
    EXPECT_EQ(cells(store(*dialog)), QStringList{"0,0 Q1"});
    EXPECT_FALSE(store(*dialog)->getDragItemIndex().isValid()) << "the selections are cleared";
    // And back again.
    ASSERT_TRUE(drop(grid(*dialog), 0, 0, store(*dialog), 3, 0));
    // The symbol stays in the row where it was dropped; the store does not close the gap of rows 1
    // and 2.
    EXPECT_EQ(cells(store(*dialog)), (QStringList{"0,0 Q1", "3,0 Q2"}));
    EXPECT_EQ(cells(grid(*dialog)), QStringList());
}

TEST_F(Arrangement, aSymbolWithoutConnectionsMovesOnlyWithinItsOwnTable)
{
    loose(QStringLiteral("loose"));
    auto dialog = open();
    EXPECT_FALSE(drop(store(*dialog), 0, 0, grid(*dialog), 0, 0));
    EXPECT_EQ(cells(store(*dialog)), QStringList{"0,0 loose"});
    EXPECT_EQ(cells(grid(*dialog)), QStringList());
    // The connection check applies only to a change of table, so the same symbol can still be
    // rearranged inside the store.
    ASSERT_TRUE(drop(store(*dialog), 0, 0, store(*dialog), 4, 0));
    EXPECT_EQ(cells(store(*dialog)), QStringList{"4,0 loose"});
}

TEST_F(Arrangement, aGroupSymbolIsConnectedByItsGroupsNodes)
{
    // The members of a group are off their own terminals; the group holds the connections.
    group({device(QStringLiteral("M1")), device(QStringLiteral("M2"))});
    auto dialog = open();
    ASSERT_EQ(cells(store(*dialog)), QStringList{"0,0 M1+M2"});
    ASSERT_TRUE(drop(store(*dialog), 0, 0, grid(*dialog), 0, 0));
    EXPECT_EQ(cells(grid(*dialog)), QStringList{"0,0 M1+M2"});
}

TEST_F(Arrangement, droppingOnASymbolWhoseParametersDifferShowsTheGroupErrorAndKeepsBoth)
{
    device(QStringLiteral("Q1"), 16.0f);
    device(QStringLiteral("Q2"), 25.0f);
    auto dialog = open();
    // The message box blocks the drop until it is answered, so the answerer has to be in place
    // first.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    EXPECT_FALSE(drop(store(*dialog), 1, 0, store(*dialog), 0, 0));
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Electric elements group error"));
    EXPECT_TRUE(answerer.seen.first().text.startsWith(QStringLiteral("Electric elements can not be group:\n")));
    EXPECT_EQ(answerer.seen.first().parent, store(*dialog));
    EXPECT_EQ(cells(store(*dialog)), (QStringList{"0,0 Q1", "1,0 Q2"}));
    // The refused symbol must not have been added to the target before the parameters were
    // compared.
    EXPECT_EQ(store(*dialog)->symbolAt(0, 0)->getData().size(), 1);
}

TEST_F(Arrangement, droppingOnASymbolWithTheSameParametersMergesThem)
{
    device(QStringLiteral("Q1"));
    device(QStringLiteral("Q2"));
    device(QStringLiteral("Q3"));
    auto dialog = open();
    // No box is expected here. The answerer records one if it appears, and closes it so that the
    // test fails instead of hanging.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    // The first drop makes Q1+Q2 in the store, the second moves Q3 to the empty grid cell and the
    // third merges the pair into Q3. The target's compositions stay in front, hence Q3+Q1+Q2.
    ASSERT_TRUE(drop(store(*dialog), 1, 0, store(*dialog), 0, 0));
    ASSERT_TRUE(drop(store(*dialog), 2, 0, grid(*dialog), 0, 0));
    ASSERT_TRUE(drop(store(*dialog), 0, 0, grid(*dialog), 0, 0));
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(cells(store(*dialog)), QStringList());
    EXPECT_EQ(cells(grid(*dialog)), QStringList{"0,0 Q3+Q1+Q2"});
    const PowerManagementItem* merged = grid(*dialog)->symbolAt(0, 0);
    EXPECT_EQ(merged->findChild<QLabel*>(QStringLiteral("count"))->text(), QStringLiteral("3"));
    EXPECT_TRUE(merged->toolTip().startsWith(merged->getName() + QStringLiteral(", 3\n")));
}

TEST_F(Arrangement, aSymbolIsNeverDroppedOnItsOwnCell)
{
    device(QStringLiteral("Q1"));
    auto dialog = open();
    // A symbol's parameters always match its own, so without this rule the drop would pass the
    // merge check and could count Q1 twice.
    EXPECT_FALSE(drop(store(*dialog), 0, 0, store(*dialog), 0, 0));
    EXPECT_EQ(cells(store(*dialog)), QStringList{"0,0 Q1"});
    EXPECT_EQ(store(*dialog)->symbolAt(0, 0)->getData().size(), 1);
}

TEST_F(Arrangement, aDropOnTheLastRowKeepsAnEmptyRowBelow)
{
    device(QStringLiteral("Q1"));
    auto dialog = open();
    // Cell 19,9 is the last one of the form. Using row 19 adds one row, which gives 21, so there
    // is still a free row to drop on.
    ASSERT_TRUE(drop(store(*dialog), 0, 0, grid(*dialog), 19, 9));
    EXPECT_EQ(cells(grid(*dialog)), QStringList{"19,9 Q1"});
    EXPECT_EQ(grid(*dialog)->rowCount(), 21);
    EXPECT_EQ(grid(*dialog)->rowHeight(20), 60);
}

TEST_F(Arrangement, aDropFromAnotherWidgetDoesNothing)
{
    device(QStringLiteral("Q1"));
    auto dialog = open();
    // The dialog is shown so that the table is laid out and visualRect gives a real position for
    // the drop.
    dialog->show();
    PMFTableWidget* table = grid(*dialog);
    QMimeData mime;
    mime.setData(QStringLiteral("CUID"), QByteArray("1234"));
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    // Selects a symbol that could be moved, so the test would notice a table that used the store's
    // selection without checking where the drop came from.
    store(*dialog)->setCurrentCell(0, 0);
    // An event built by hand, with no drag in progress, has no source widget, so the table cannot
    // take it for a drop from one of the arrangement tables. It is sent to the viewport because
    // that is where item views receive their drops.
    QDropEvent event(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(table->viewport(), &event);
    EXPECT_FALSE(event.isAccepted());
    EXPECT_EQ(cells(table), QStringList());
    EXPECT_EQ(cells(store(*dialog)), QStringList{"0,0 Q1"});
}

// ---- context menu and ungrouping

TEST_F(Arrangement, onlyASymbolOfSeveralCompositionsHasAContextMenu)
{
    PowerManagementFrame dialog;
    // The menu position is turned back into a cell, so the table must be laid out for these points
    // to hit the intended rows.
    dialog.show();
    PMFTableWidget* table = grid(dialog);
    put(table, 0, 0, {part(QStringLiteral("one"))});
    put(table, 1, 0, {part(QStringLiteral("A")), part(QStringLiteral("B"))});
    auto at = [table](int row) { return table->visualRect(table->model()->index(row, 0)).center(); };

    // If a menu opens, its Ungroup action is triggered, and the class name of the widget is
    // recorded in seen. An empty list therefore proves that no menu was opened.
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::triggerMenuAction(QStringLiteral("Ungroup")));
    table->showContextMenu(table->visualRect(table->model()->index(5, 5)).center());
    table->showContextMenu(at(0));
    EXPECT_TRUE(answerer.seen.isEmpty()) << "no menu for an empty cell or a single composition";

    // Ungrouping works on the selected cell and not on the point passed to the menu, so the cell
    // has to be selected first.
    table->setCurrentCell(1, 0);
    table->showContextMenu(at(1));
    EXPECT_EQ(answerer.seen, QStringList{"QMenu"});
    EXPECT_EQ(cells(table), (QStringList{"0,0 one", "1,0 A", "2,0 B"}));
}

TEST_F(Arrangement, ungroupingPlacesEachCompositionInTheNextFreeCellDownTheColumn)
{
    PowerManagementFrame dialog;
    PMFTableWidget* table = grid(dialog);
    put(table, 2, 1, {part(QStringLiteral("A")), part(QStringLiteral("B")), part(QStringLiteral("C"))});
    // Replaces the joined name "A+B+C" that put has set, so the checks below can tell that name
    // and texts are copied from the group's item and not taken from each composition.
    table->symbolAt(2, 1)->setTexts(QStringLiteral("A"), {QStringLiteral("16 A")});
    put(table, 3, 1, {part(QStringLiteral("X"))});
    table->setCurrentCell(2, 1);
    table->ungroupItem();
    // A stays in the group's cell. B would go to row 3, but X is there, so it takes row 4 and C
    // takes row 5. X is neither moved nor merged.
    EXPECT_EQ(cells(table), (QStringList{"2,1 A", "3,1 X", "4,1 B", "5,1 C"}));
    for (int row : {2, 4, 5}) {
        const PowerManagementItem* item = table->symbolAt(row, 1);
        EXPECT_EQ(item->findChild<QLabel*>(QStringLiteral("count"))->text(), QStringLiteral("1"));
        // Also holds for the items of B and C: they take over the name of the ungrouped item.
        EXPECT_EQ(item->getName(), QStringLiteral("A"));
        EXPECT_EQ(item->getTexts(), QStringList{QStringLiteral("16 A")});
    }

    // Clearing the selection leaves the current cell as it was, so this also shows that ungrouping
    // goes by the selection.
    table->clearSelection();
    table->ungroupItem(); // nothing selected: nothing happens
    // A, X, B and C, the same four cells as before the call.
    EXPECT_EQ(cells(table).size(), 4);
}

TEST_F(Arrangement, ungroupingPastTheLastRowGrowsTheTable)
{
    PowerManagementFrame dialog;
    PMFTableWidget* table = store(dialog);
    CompositionList four;
    for (const char* name : {"A", "B", "C", "D"})
        four << part(QLatin1String(name));
    // A stays in row 18 and B takes row 19, the last one of the form. C and D need the new rows 20
    // and 21, so the table must have at least 22 rows afterwards.
    put(table, 18, 0, four);
    table->setCurrentCell(18, 0);
    table->ungroupItem();
    EXPECT_EQ(cells(table), (QStringList{"18,0 A", "19,0 B", "20,0 C", "21,0 D"}));
    EXPECT_GE(table->rowCount(), 22);
    EXPECT_EQ(table->rowHeight(21), 60);
}
