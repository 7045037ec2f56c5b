// The electrical symbol list, its filter field and the chooser of the symbol of a new composition, on a
// catalogue with old symbols and symbols of the other kind.
#include "testsupport/testenv.h"
#include "widgettestsupport.h"

#include "gui/widgets/getelectricsymboldialog.h"
#include "gui/widgets/librarysymbolsexplorertree.h"
#include "gui/widgets/librarysymbolsexplorerwidget.h"

#include "ui_getelectricsymboldialog.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/x/designer/lineedit.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// A catalogue of five symbols rebuilt for each test: Relay, Transformer and Breaker are current
// and of FIRST_SYMBOL, Antique relay is of the same kind but marked old, and Contact is of
// SECOND_SYMBOL. The tests open a tree, a filter widget or a dialog on the shared manager and
// compare what it shows or returns with the ids that SetUp recorded. Each symbol has its own
// colour, so an icon can be traced back to it.
class SymbolCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        manager = std::make_unique<LibraryManager>(false);
        symbols = manager->getLibrarySymbols();
        // A fatal failure here ends SetUp and googletest then skips the test body, so neither the
        // calls below nor a test runs on a null catalogue.
        ASSERT_TRUE(symbols);
        relay = add(QStringLiteral("Relay"), ElectricSymbol::FIRST_SYMBOL, Qt::red);
        transformer = add(QStringLiteral("Transformer"), ElectricSymbol::FIRST_SYMBOL, Qt::green);
        breaker = add(QStringLiteral("Breaker"), ElectricSymbol::FIRST_SYMBOL, Qt::blue);
        old = add(QStringLiteral("Antique relay"), ElectricSymbol::FIRST_SYMBOL, Qt::gray);
        // The mark needs the id, so it can only follow the adding. The name contains "rel" on
        // purpose of the filter test: if old symbols got into the list, the filter "rel" would
        // show two rows instead of one.
        symbols->setOld(old, true);
        other = add(QStringLiteral("Contact"), ElectricSymbol::SECOND_SYMBOL, Qt::yellow);
    }

    // Registers a symbol and returns the id the catalogue gave it, which the other calls and the
    // tests use as the key. The description is derived from the name, so "Relay" gets "Relay
    // description"; the tree test compares that text with column 2.
    int add(const QString& name, ElectricSymbol::SymbolType type, QColor colour)
    {
        auto symbol = std::make_shared<ElectricSymbol>(int(type));
        const int id = symbols->addNewSymbol(symbol, name, name + QStringLiteral(" description"));
        QImage image(16, 16, QImage::Format_ARGB32);
        // A new QImage of this format has undefined pixels. Filling all of it makes every pixel
        // carry the colour, so a test may sample any point.
        image.fill(colour);
        symbols->setImage(id, image);
        return id;
    }

    // Collects column 1 of the top-level items in tree order, so a comparison with a list checks
    // the sorting as well as the contents. The hidden flag belongs to the item itself, which lets
    // the filter be checked on a tree that was never shown.
    static QStringList names(QTreeWidget* tree, bool visibleOnly = false)
    {
        QStringList list;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (!visibleOnly || !tree->topLevelItem(i)->isHidden())
                list << tree->topLevelItem(i)->text(1);
        return list;
    }

    // Builds a composition whose symbol is a fresh object carrying just the id. Two compositions
    // with the same symbolId therefore hold different objects, and only the id tells that the
    // symbol is the same. An id of 0 or below leaves the composition without a symbol being set.
    std::shared_ptr<Composition> composition(const QString& name, int symbolId)
    {
        auto c = std::make_shared<Composition>();
        c->setCompositionName(name);
        if (symbolId > 0) {
            auto symbol = std::make_shared<ElectricSymbol>(int(ElectricSymbol::FIRST_SYMBOL));
            symbol->setSymbolId(symbolId);
            c->setElectricSymbol(symbol, ElectricSymbol::FIRST_SYMBOL);
        }
        return c;
    }

    std::unique_ptr<LibraryManager> manager;
    std::shared_ptr<LibrarySymbols> symbols;
    int relay = 0, transformer = 0, breaker = 0, old = 0, other = 0;
};

} // namespace

// The symbols were added as Relay, Transformer, Breaker, so the expected order proves sorting by
// name. The last constructor argument is the id to preselect.
TEST_F(SymbolCatalogue, TheListHoldsTheCurrentSymbolsOfTheKindByNameWithThePreselectedOneCurrent)
{
    LibrarySymbolsExplorerTree tree(manager.get(), ElectricSymbol::FIRST_SYMBOL, nullptr, transformer);
    EXPECT_EQ(names(&tree), QStringList({"Breaker", "Relay", "Transformer"}));
    ASSERT_TRUE(tree.currentItem());
    EXPECT_EQ(tree.currentItem()->text(1), QStringLiteral("Transformer"));
    EXPECT_EQ(tree.getChoosenId(), transformer);
    ASSERT_TRUE(tree.getChoosenElectricSymbol());
    EXPECT_EQ(tree.getChoosenElectricSymbol()->getSymbolId(), transformer);
    EXPECT_EQ(tree.currentItem()->text(2), QStringLiteral("Transformer description"));
    EXPECT_EQ(tree.currentItem()->data(0, Qt::UserRole + 1).toInt(), transformer);
    // The point (8, 8) lies in the middle of the 16 by 16 icon, and green is the colour given to
    // Transformer alone.
    EXPECT_EQ(tree.currentItem()->icon(0).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::green));

    // The preselected id belongs to a symbol that is old and of the other kind, so no row can
    // match it. The choice then stays empty: id -1 and a null symbol.
    LibrarySymbolsExplorerTree others(manager.get(), ElectricSymbol::SECOND_SYMBOL, nullptr, old);
    EXPECT_EQ(names(&others), QStringList({"Contact"}));
    EXPECT_EQ(others.getChoosenId(), -1);
    EXPECT_FALSE(others.getChoosenElectricSymbol());
}

TEST_F(SymbolCatalogue, FilteringIgnoresCaseAndMarksTheFieldWhenNothingIsFound)
{
    LibrarySymbolsExplorerWidget widget(manager.get(), ElectricSymbol::FIRST_SYMBOL, nullptr, -1);
    QTreeWidget* tree = widget.getExplorerTree();
    struct Case
    {
        const char* text;
        QStringList visible;
        bool found;
    };
    // The cases share one widget, so each starts from the state the previous one left: the empty
    // text must bring back all three rows after "zzz" hid them. Neighbouring cases expect
    // different rows, hence the wait below can't succeed on a stale result. Keep that when adding
    // a case.
    const Case cases[] = {{"TRANS", {"Transformer"}, true},
                          {"rel", {"Relay"}, true},
                          {"zzz", {}, false},
                          {"", {"Breaker", "Relay", "Transformer"}, true}};
    for (const Case& c : cases) {
        widget.getFilterField()->setText(QString::fromLatin1(c.text));
        // The filter runs after the keystroke (queued).
        ZOK_TRY_VERIFY(names(tree, true) == c.visible, 30000);
        EXPECT_EQ(widget.getFilterField()->isFound(), c.found) << c.text;
    }
}

TEST_F(SymbolCatalogue, TheChooserOffersOneButtonPerDistinctSymbolAndAcceptsTheReleasedOne)
{
    // Five compositions lead to three buttons: both relay compositions share one id, and "Plain"
    // has no symbol. The shared button takes the name of the first of the two, "Relay K1".
    const QList<std::shared_ptr<Composition>> compositions = {
        composition(QStringLiteral("Relay K1"), relay), composition(QStringLiteral("Relay K2"), relay),
        composition(QStringLiteral("Main breaker"), breaker), composition(QStringLiteral("Plain"), -1),
        composition(QStringLiteral("Transformer T1"), transformer)};
    GetElectricSymbolDialog dialog(manager.get(), compositions, ElectricSymbol::FIRST_SYMBOL);
    QList<QToolButton*> buttons = dialog.getSymbolButtons();
    ASSERT_EQ(buttons.size(), 3);
    QStringList texts;
    for (QToolButton* button : buttons)
        texts << button->text();
    // Sorting first keeps the comparison independent of the order of the buttons.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"Main breaker", "Relay K1", "Transformer T1"}));
    EXPECT_FALSE(dialog.getElectricSymbol());

    QToolButton* breakerButton = nullptr;
    for (QToolButton* button : buttons)
        if (button->text() == QStringLiteral("Main breaker"))
            breakerButton = button;
    // exec() blocks, so the click has to be queued before it and runs once the dialog's event loop
    // is turning.
    QTimer::singleShot(0, &dialog, [breakerButton] { breakerButton->click(); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Accepted));
    EXPECT_EQ(dialog.getChoosenId(), breaker);
    ASSERT_TRUE(dialog.getElectricSymbol());
    EXPECT_EQ(dialog.getElectricSymbol()->getSymbolId(), breaker);
}

TEST_F(SymbolCatalogue, ShowAllSymbolsSwapsTheButtonsForTheListAndAnItemClickAccepts)
{
    GetElectricSymbolDialog dialog(manager.get(), {composition(QStringLiteral("Relay K1"), relay)},
                                   ElectricSymbol::FIRST_SYMBOL);
    dialog.resize(500, 600);
    int result = -1;
    QTimer::singleShot(0, &dialog, [&] { dialog.getUi()->toolButtonShowAllSymbols->click(); });
    // Runs inside exec() like the click queued above, and depends on the list which that click
    // opened.
    QTimer::singleShot(0, &dialog, [&] {
        ASSERT_TRUE(dialog.getExplorer());
        EXPECT_TRUE(dialog.getUi()->label->isHidden());
        EXPECT_TRUE(dialog.getUi()->line->isHidden());
        EXPECT_TRUE(dialog.getUi()->toolButtonShowAllSymbols->isHidden());
        for (QToolButton* button : dialog.getSymbolButtons())
            EXPECT_TRUE(button->isHidden());
        QTreeWidget* tree = dialog.getExplorer()->getExplorerTree();
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(1) == QStringLiteral("Transformer"))
                item = tree->topLevelItem(i);
        ASSERT_TRUE(item);
        ZOK_TRY_VERIFY(tree->isVisible(), 30000);
        // Scrolling comes before the rectangle is read, because visualItemRect gives viewport
        // coordinates that change with the scroll position. The click goes to the viewport for the
        // same reason: it is the widget that receives the mouse events of an item view.
        tree->scrollToItem(item);
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    });
    result = dialog.exec();
    EXPECT_EQ(result, int(QDialog::Accepted));
    EXPECT_EQ(dialog.getChoosenId(), transformer);
    ASSERT_TRUE(dialog.getElectricSymbol());
    EXPECT_EQ(dialog.getElectricSymbol()->getSymbolId(), transformer);
}

// Offering a symbol is not choosing it: the dialog has a Relay button, yet after a rejection the
// id is -1 and the symbol null.
TEST_F(SymbolCatalogue, ARejectedChooserGivesNoSymbol)
{
    GetElectricSymbolDialog dialog(manager.get(), {composition(QStringLiteral("Relay K1"), relay)},
                                   ElectricSymbol::FIRST_SYMBOL);
    QTimer::singleShot(0, &dialog, [&] { dialog.reject(); });
    EXPECT_EQ(dialog.exec(), int(QDialog::Rejected));
    EXPECT_EQ(dialog.getChoosenId(), -1);
    EXPECT_FALSE(dialog.getElectricSymbol());

    // Without any composition that has a symbol there is nothing to offer, and the row of buttons
    // is empty.
    GetElectricSymbolDialog none(manager.get(), {composition(QStringLiteral("Plain"), -1)},
                                 ElectricSymbol::FIRST_SYMBOL);
    EXPECT_TRUE(none.getSymbolButtons().isEmpty());
}
