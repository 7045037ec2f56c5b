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
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace paramtest;

namespace {

class ExchangeWithProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.valid());
        properties.hide();
        properties.initialize(CompositionProperties::TypeModel3D, nullptr);
        properties.setCommandManager(&bench.manager);
        exchange.setPropertiesWidget(&properties);

        size = menu.addMenu(QStringLiteral("Size"));
        for (const char* text : {"S", "M", "L"}) {
            QAction* action = size->addAction(QString::fromLatin1(text));
            action->setCheckable(true);
            action->setChecked(QByteArray(text) == "M");
        }
    }

    void TearDown() override { panetest::flushDeletions(); }

    QList<std::shared_ptr<Composition>> place(const QList<CUID>& cuids)
    {
        library.load();
        QList<std::shared_ptr<Composition>> placed;
        for (const CUID& cuid : cuids) {
            auto composition = library.compose(cuid);
            EXPECT_TRUE(composition);
            if (!composition)
                continue;
            bench.project->addComposition(composition, false);
            placed.append(composition);
        }
        return placed;
    }

    QStringList rowNames() const
    {
        QStringList names;
        QTreeWidget* tree = exchange.getTreeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            names << tree->topLevelItem(i)->text(0);
        return names;
    }

    QWidget* rowEditor(const QString& name) const
    {
        QTreeWidget* tree = exchange.getTreeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->itemWidget(tree->topLevelItem(i), 1);
        return nullptr;
    }

    ParameterWidget* widgetOf(const QString& key) const
    {
        for (ParameterWidget* w : properties.getPropertyWidgets())
            if (w->getParameter()->getKey() == key)
                return w;
        return nullptr;
    }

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
    const CUID a = library.add("breaker A", {label("colour", "grey")});
    const CUID b = library.add("breaker B", {label("colour", "grey")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);

    exchange.update(&menu, &bench.designer, placed);
    ParameterWidget* colour = widgetOf("colour");
    ASSERT_NE(colour, nullptr);
    const QString title = colour->getTitle();
    QStringList expected{title, QStringLiteral("Size")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(rowNames(), expected);
    EXPECT_EQ(rowEditor(title), colour->getModifyWidget()) << "the editor moved into the table";
    auto* sizeCombo = qobject_cast<QComboBox*>(rowEditor(QStringLiteral("Size")));
    ASSERT_NE(sizeCombo, nullptr);
    EXPECT_EQ(sizeCombo->currentText(), QStringLiteral("M"));
    EXPECT_TRUE(exchange.isEnabled());

    // A sub-menu titled like the property gives the property's row only.
    QMenu* twin = menu.addMenu(title);
    twin->addAction(QStringLiteral("white"));
    exchange.update(&menu, &bench.designer, placed);
    EXPECT_EQ(rowNames(), expected);
    colour = widgetOf("colour");
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(rowEditor(title), colour->getModifyWidget());
    EXPECT_EQ(qobject_cast<QComboBox*>(rowEditor(title)), nullptr);

    // Without a properties panel only the menu rows remain.
    WExchange bare;
    bare.update(&menu, &bench.designer, placed);
    QTreeWidget* bareTree = bare.getTreeWidget();
    ASSERT_EQ(bareTree->topLevelItemCount(), 2);
    for (int i = 0; i < bareTree->topLevelItemCount(); ++i)
        EXPECT_NE(qobject_cast<QComboBox*>(bareTree->itemWidget(bareTree->topLevelItem(i), 1)), nullptr) << i;
}

TEST_F(ExchangeWithProperties, DisagreeingValuesLeaveTheMenuRowsOnly)
{
    const CUID a = library.add("breaker A", {label("colour", "grey")});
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
    ASSERT_EQ(rowEditor(maker->getTitle()), maker->getModifyWidget());

    CommandsHistory* history = bench.projectHistory();
    const int steps = history->getCommandsCount();
    const auto before = cmdtest::snapshot(*bench.project);
    maker->getLineEdit()->setText(QStringLiteral("OTHER"));
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    ASSERT_EQ(history->getCommandsCount(), steps + 1);
    EXPECT_EQ(history->undoName(), "Edit properties");
    EXPECT_EQ(placed.at(1)->findParameter("maker")->getShortContainDesc(), QStringLiteral("OTHER"));
    const auto after = cmdtest::snapshot(*bench.project);

    bench.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
    bench.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*bench.project)));
}
