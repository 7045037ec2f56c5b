// The exchange table with the composition properties panel: library compositions loaded by the real
// library manager into a project, an exchange menu built like the composition exchange's, and the
// editors of shared parameters joining the menu rows by name; an edit in the table is one step.
#include "panetestsupport.h"
#include "parameterlibrarysupport.h"

#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/kind/wplabel.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"
#include "gui/toolbox/composition/parameter/wexchange.h"

#include "command/tests/support/commandtestsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace paramtest;

namespace {

// Fixture joining a composition library, a command bench, the properties panel and the exchange
// table. The member order matters: C++ destroys members in reverse, so the menu and the table go
// first, then the panel the table was given by pointer, then the bench whose command manager the
// panel was given.
class ExchangeWithProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a library that
        // did not load.
        ASSERT_TRUE(library.valid());
        properties.hide();
        properties.initialize(CompositionProperties::TypeModel3D, nullptr);
        properties.setCommandManager(&bench.manager);
        exchange.setPropertiesWidget(&properties);

        size = menu.addMenu(QStringLiteral("Size"));
        // M alone is checked, which makes it the value the Size row must show as current.
        for (const char* text : {"S", "M", "L"}) {
            QAction* action = size->addAction(QString::fromLatin1(text));
            action->setCheckable(true);
            action->setChecked(QByteArray(text) == "M");
        }
    }

    // Runs while all fixture members still exist, so pending widget deletions are handled before
    // the panel and the table are destroyed.
    void TearDown() override { panetest::flushDeletions(); }

    QList<std::shared_ptr<Composition>> place(const QList<CUID>& cuids) { return library.place(bench.project, cuids); }

    // Names come in the order the tree shows them, so comparing with a list checks the sorting as
    // well as the content.
    QStringList rowNames() const
    {
        QStringList names;
        QTreeWidget* tree = exchange.getTreeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0);
        return names;
    }

    // Gives the value-column widget of the first row with this name, or null when there is no such
    // row or it holds no widget.
    QWidget* rowEditor(const QString& name) const
    {
        QTreeWidget* tree = exchange.getTreeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->itemWidget(tree->topLevelItem(i), 1);
        return nullptr;
    }

    ParameterWidget* widgetOf(const QString& key) const { return propertyWidget(properties, key); }

    LibraryCompositions library;
    cmdtest::Bench bench;
    CompositionProperties properties;
    WExchange exchange;
    QMenu menu;
    QMenu* size = nullptr;
};

} // namespace

TEST_F(ExchangeWithProperties, PropertyAndSubMenuRowsAreSortedByName)
{
    // Both compositions carry the same value under the same key, the condition for the property to
    // get a row; DisagreeingValuesLeaveTheMenuRowsOnly covers the opposite case.
    const CUID a = library.add("breaker A", {label("colour", "grey")});
    const CUID b = library.add("breaker B", {label("colour", "grey")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);

    exchange.update(&menu, &bench.designer, placed);
    ParameterWidget* colour = widgetOf("colour");
    ASSERT_NE(colour, nullptr);
    const QString title = colour->getTitle();
    QStringList expected{title, QStringLiteral("Size")};
    // The title comes from the editor, so the expected order is computed instead of assuming
    // whether it sorts before or after "Size".
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rowNames(), expected);
    // Compares pointers: the row must hold the panel's own editor, not a second widget showing the
    // same text.
    EXPECT_EQ(rowEditor(title), colour->getModifyWidget()) << "the editor moved into the table";
    auto* sizeCombo = qobject_cast<QComboBox*>(rowEditor(QStringLiteral("Size")));
    ASSERT_NE(sizeCombo, nullptr);
    EXPECT_EQ(sizeCombo->currentText(), QStringLiteral("M"));
    EXPECT_TRUE(exchange.isEnabled());

    // A sub-menu titled like the property gives the property's row only.
    QMenu* twin = menu.addMenu(title);
    twin->addAction(QStringLiteral("white"));
    // The menu now has two sub-menus, but one shares the property's title, so there are still two
    // rows and not three.
    exchange.update(&menu, &bench.designer, placed);
    EXPECT_EQ(rowNames(), expected);
    // The editor is looked up again because the panel may have rebuilt its widgets during the
    // update.
    colour = widgetOf("colour");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(rowEditor(title), colour->getModifyWidget());
    EXPECT_EQ(qobject_cast<QComboBox*>(rowEditor(title)), nullptr);

    // Without a properties panel only the menu rows remain.
    WExchange bare;
    // This table never got setPropertiesWidget, so the twin sub-menu is no longer displaced: its
    // two rows are "Size" and the twin, both with combo boxes.
    bare.update(&menu, &bench.designer, placed);
    QTreeWidget* bareTree = bare.getTreeWidget();
    ASSERT_EQ(bareTree->topLevelItemCount(), 2);
    for (int i = 0; i < bareTree->topLevelItemCount(); ++i)
        EXPECT_NE(qobject_cast<QComboBox*>(bareTree->itemWidget(bareTree->topLevelItem(i), 1)), nullptr) << i;
}

TEST_F(ExchangeWithProperties, DisagreeingValuesLeaveTheMenuRowsOnly)
{
    const CUID a = library.add("breaker A", {label("colour", "grey")});
    // Same key, different value: grey against red gives no common value to show, so the colour row
    // must be missing although both compositions have the label.
    const CUID b = library.add("breaker B", {label("colour", "red")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);
    exchange.update(&menu, &bench.designer, placed);
    EXPECT_EQ(rowNames(), QStringList{"Size"});
}

TEST_F(ExchangeWithProperties, AnEditInTheTableIsOneStepWhoseUndoAndRedoGiveTheBytesBack)
{
    const CUID a = library.add("breaker A", {label("maker", "KORVAN")});
    const CUID b = library.add("breaker B", {label("maker", "KORVAN")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);
    exchange.update(&menu, &bench.designer, placed);
    auto* maker = qobject_cast<WPLabel*>(widgetOf("maker"));
    ASSERT_NE(maker, nullptr);
    // Establishes that the line edit changed below is the one sitting in the table, so the edit
    // really goes through the exchange row.
    ASSERT_EQ(rowEditor(maker->getTitle()), maker->getModifyWidget());

    CommandsHistory* history = bench.projectHistory();
    // Only the difference is checked, since placing the compositions may already have put steps in
    // the history.
    const int steps = history->getCommandsCount();
    const auto before = cmdtest::snapshot(*bench.project);
    maker->getLineEdit()->setText(QStringLiteral("OTHER"));
    // The edit reaches the project through the command manager, so the history and the parameters
    // are read only after its work has drained.
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    ASSERT_EQ(history->getCommandsCount(), steps + 1);
    EXPECT_EQ(history->undoName(), "Edit properties");
    // Looks at the second composition, so an edit applied to the first one alone would fail here.
    EXPECT_EQ(placed.at(1)->findParameter("maker")->getShortContainDesc(), QStringLiteral("OTHER"));
    // Taken before the undo, as this is the state that redo has to restore.
    const auto after = cmdtest::snapshot(*bench.project);

    bench.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*bench.project)));
}

TEST_F(ExchangeWithProperties, SeededMenusAndSelectionsShowEveryEditorWithItsParameterText)
{
    // Four entries sharing some labels by value, some by key only; keys repeat across entries.
    const CUID a = library.add("A", {label("colour", "grey"), label("maker", "KORVAN"), label("type", "B16")});
    const CUID b = library.add("B", {label("colour", "grey"), label("maker", "KORVAN"), label("type", "C20")});
    const CUID c = library.add("C", {label("colour", "red"), label("maker", "KORVAN"), label("poles", "")});
    const CUID d = library.add("D", {label("colour", "grey"), label("maker", "KORVAN"), label("type", "B16")});
    const auto placed = place({a, b, c, d});
    ASSERT_EQ(placed.size(), 4);

    int editorsSeen = 0;
    int collisions = 0;
    // The seeds are fixed and printed on failure, so a failing round can be repeated exactly.
    for (quint32 seed = 1; seed <= 60; ++seed) {
        QRandomGenerator random(seed);
        QList<std::shared_ptr<Composition>> selection;
        // The upper bound is exclusive, so each composition is picked half the time and an empty
        // selection is possible. The picks decide which labels agree: A with D agrees on all
        // three, A with B on colour and maker, A with C on maker only.
        for (const auto& composition : placed)
            if (random.bounded(0, 2) == 1)
                selection << composition;

        QMenu randomMenu;
        const int subMenus = random.bounded(0, 4);
        for (int m = 0; m < subMenus; ++m) {
            // Titles sometimes collide with the property titles of the selection.
            const QString title = random.bounded(0, 3) == 0 && !properties.getPropertyWidgets().isEmpty()
                                      ? properties.getPropertyWidgets().first()->getTitle()
                                      : QStringLiteral("Menu %1").arg(random.bounded(0, 3));
            QMenu* sub = randomMenu.addMenu(title);
            // The bound is drawn anew at every check, so long menus are rare: a first value comes
            // with chance 3/4, a second then with 1/2, a third with 1/4, and never a fourth.
            // Moving the draw out of the condition would change the menus of every seed.
            for (int v = 0; v < random.bounded(0, 4); ++v) {
                QAction* action = sub->addAction(QStringLiteral("v%1").arg(v));
                action->setCheckable(true);
                // The actions share no group, so a sub-menu may have no checked value or several.
                action->setChecked(random.bounded(0, 3) == 0);
                action->setEnabled(random.bounded(0, 4) != 0);
            }
            if (random.bounded(0, 3) == 0)
                sub->addSeparator();
        }
        if (random.bounded(0, 2) == 0)
            randomMenu.addAction(QStringLiteral("plain"));

        exchange.update(&randomMenu, &bench.designer, selection);
        panetest::flushDeletions();
        ASSERT_TRUE(exchange.isEnabled()) << seed;

        QStringList expected;
        // Two sub-menus titled "Menu 1" count once, as equal titles share one row.
        for (QAction* action : randomMenu.actions())
            if (action->menu() && !expected.contains(action->text()))
                expected << action->text();
        // A property whose title is already listed adds no row, but its editor must still be the
        // one in that row. This is checked on collisions as well as on new titles.
        for (ParameterWidget* widget : properties.getPropertyWidgets()) {
            ++editorsSeen;
            if (!expected.contains(widget->getTitle()))
                expected << widget->getTitle();
            else
                ++collisions;
            ASSERT_EQ(rowEditor(widget->getTitle()), widget->getModifyWidget()) << seed;
            if (auto* labelEditor = qobject_cast<WPLabel*>(widget)) {
                EXPECT_EQ(labelEditor->getLineEdit()->text(), widget->getParameter()->getShortContainDesc()) << seed;
            }
        }
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(rowNames(), expected) << seed;
    }
    // Without these two checks the loop could pass while never meeting an editor or a title
    // collision.
    EXPECT_GT(editorsSeen, 0);
    EXPECT_GT(collisions, 0) << "some sub-menus were titled like a property";
}
