// The exchange table of the permanent panels: rows from an exchange menu built like the composition
// exchange's (one sub-menu per parameter, checked value, disabled values, inner sub-menus of variants
// with pictures), what a choice activates, and random menus.
#include "panetestsupport.h"

#include "gui/toolbox/composition/parameter/wexchange.h"
#include "gui/widgets/listselector.h"
#include "system/exceptions/baseexception.h"
#include "testsupport/modalanswerer.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QRandomGenerator>
#include <QSequentialIterable>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace panetest;

namespace {

/// One value of a parameter sub-menu.
QAction* addValue(QMenu* menu, const QString& text, bool checked = false, bool enabled = true)
{
    QAction* action = menu->addAction(text);
    // Comes before setChecked because only a checkable action can be checked.
    action->setCheckable(true);
    action->setChecked(checked);
    action->setEnabled(enabled);
    return action;
}

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(16, 16);
    // A new pixmap has undefined content; filling it gives a defined picture, and the icon made
    // from it is not null, which the dialog test relies on.
    pixmap.fill(color);
    return QIcon(pixmap);
}

QStringList rowNames(const WExchange& widget)
{
    QStringList names;
    QTreeWidget* tree = widget.getTreeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}

// Null means either that no row has this name or that the row's editor is not a combo box.
QComboBox* rowCombo(const WExchange& widget, const QString& name)
{
    QTreeWidget* tree = widget.getTreeWidget();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(0) == name)
            return qobject_cast<QComboBox*>(tree->itemWidget(tree->topLevelItem(i), 1));
    return nullptr;
}

QStringList entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

/// An exchange menu like the composition exchange's: "Size" S, M (checked), L; "Colour" with two
/// variant sets (inner sub-menus of compositions with pictures), the second holding the current one;
/// "Poles" with a disabled value; a top-level action and separators.
struct ExchangeMenu
{
    // The menus own their sub-menus and actions, so the raw pointers kept here stay valid exactly
    // as long as the struct.
    ExchangeMenu()
    {
        menu.addAction(QStringLiteral("Refresh exchange"));
        menu.addSeparator();
        size = menu.addMenu(QStringLiteral("Size"));
        s = addValue(size, QStringLiteral("S"));
        // Stands between S and M so that counting separators as entries would shift the indexes: L
        // has to be entry 2, not 3.
        size->addSeparator();
        m = addValue(size, QStringLiteral("M"), true);
        l = addValue(size, QStringLiteral("L"));

        colour = menu.addMenu(QStringLiteral("Colour"));
        QMenu* grey = colour->addMenu(QStringLiteral("Grey"));
        // "Grey 2" is added before "Grey 1" on purpose for the tests: menu order and sorted order
        // differ, so a mix-up between them shows.
        grey2 = grey->addAction(swatch(Qt::gray), QStringLiteral("Grey 2"));
        grey1 = grey->addAction(swatch(Qt::darkGray), QStringLiteral("Grey 1"));
        QMenu* red = colour->addMenu(QStringLiteral("Red"));
        redB = red->addAction(swatch(Qt::red), QStringLiteral("Red B"));
        redA = red->addAction(swatch(Qt::darkRed), QStringLiteral("Red A"));
        // Only this inner action is checked, so the outer Colour row has to find its current
        // entry, "Red", by looking inside the sets.
        redA->setCheckable(true);
        redA->setChecked(true);

        poles = menu.addMenu(QStringLiteral("Poles"));
        addValue(poles, QStringLiteral("1P"), true);
        // The disabled value is not the current one, so the row's disabled state cannot come from
        // "1P".
        addValue(poles, QStringLiteral("3P"), false, false);
    }

    QMenu menu;
    QMenu* size;
    QMenu* colour;
    QMenu* poles;
    QAction *s, *m, *l;
    QAction *grey1, *grey2, *redA, *redB;
};

/// What the answerer saw of a selection dialog.
struct SeenSelector
{
    // Everything is copied out of the dialog, so the test can compare it after the dialog has
    // closed.
    QString title;
    QString label;
    QStringList texts;
    QList<bool> withIcon;
    QSize iconSize;
};

SeenSelector look(ListSelector* dialog)
{
    SeenSelector seen;
    seen.title = dialog->windowTitle();
    auto* list = dialog->findChild<QListWidget*>();
    // If several labels have text, the last one found is kept; empty labels are passed over.
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            seen.label = label->text();
    // Without a list the texts stay empty and the icon size invalid, so the comparisons in the
    // test fail instead of crashing.
    if (list) {
        seen.iconSize = list->iconSize();
        for (int i = 0; i < list->count(); ++i) {
            seen.texts << list->item(i)->text();
            seen.withIcon << !list->item(i)->icon().isNull();
        }
    }
    return seen;
}

} // namespace

TEST(WExchangeForm, NamesSortingAndHeader)
{
    WExchange widget;
    EXPECT_EQ(widget.objectName(), QStringLiteral("WExchange"));
    EXPECT_EQ(widget.size(), QSize(368, 232));
    QTreeWidget* tree = widget.getTreeWidget();
    EXPECT_EQ(tree->objectName(), QStringLiteral("treeWidget"));
    EXPECT_EQ(tree->headerItem()->text(0), QStringLiteral("Name"));
    EXPECT_EQ(tree->headerItem()->text(1), QStringLiteral("Value"));
    EXPECT_TRUE(tree->isSortingEnabled());
    // Sorting by the name column in ascending order is what lets the other tests expect rows in
    // alphabetical order whatever the menu order.
    EXPECT_EQ(tree->header()->sortIndicatorSection(), 0);
    EXPECT_EQ(tree->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(tree->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_FALSE(tree->rootIsDecorated());
    EXPECT_EQ(widget.getPropertiesWidget(), nullptr);

    QWidget named;
    named.setObjectName(QStringLiteral("widgetExchange"));
    // Declared after its parent, so it is destroyed first and leaves the parent's child list; in
    // the opposite order the parent would try to delete an object living on the stack.
    WExchange child(&named);
    child.setObjectName(QStringLiteral("widgetExchange"));
    EXPECT_EQ(child.objectName(), QStringLiteral("widgetExchange"));
}

TEST(WExchangeRows, SubMenusGiveSortedRowsWithTheirCurrentValue)
{
    ExchangeMenu exchange;
    WExchange widget;
    // With no properties panel set, the rows come from the menu alone, so a null designer and an
    // empty selection are enough here.
    widget.update(&exchange.menu, nullptr, {});

    // The top-level action gives no row; separators give no entry.
    EXPECT_EQ(rowNames(widget), (QStringList{"Colour", "Poles", "Size"}));
    QComboBox* size = rowCombo(widget, QStringLiteral("Size"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(entries(size), (QStringList{"S", "M", "L"}));
    EXPECT_EQ(size->currentText(), QStringLiteral("M"));
    EXPECT_TRUE(size->isEnabled());
    // A plain value carries its action as item data. Index 2 is L because the separator after S
    // took no place.
    EXPECT_EQ(size->itemData(2).value<QAction*>(), exchange.l);

    QComboBox* colour = rowCombo(widget, QStringLiteral("Colour"));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(entries(colour), (QStringList{"Grey", "Red"}));
    EXPECT_EQ(colour->currentText(), QStringLiteral("Red")) << "the set holding the checked composition";
    // A variant set carries the list of its actions instead, still in menu order (Grey 2, Grey 1);
    // the sorting belongs to the dialog.
    EXPECT_EQ(colour->itemData(0).value<QList<QAction*>>(), (QList<QAction*>{exchange.grey2, exchange.grey1}));
    ASSERT_TRUE(colour->itemData(0).canConvert<QVariantList>()) << "a sequential iterable";
    EXPECT_EQ(colour->itemData(0).value<QSequentialIterable>().size(), 2);
    // The pointer type must also be known to the meta-type system by its name.
    EXPECT_NE(QMetaType::type("QAction*"), int(QMetaType::UnknownType));

    QComboBox* poles = rowCombo(widget, QStringLiteral("Poles"));
    ASSERT_NE(poles, nullptr);
    EXPECT_FALSE(poles->isEnabled()) << "a disabled value disables its row";
    EXPECT_EQ(poles->currentText(), QStringLiteral("1P"));

    EXPECT_TRUE(widget.isEnabled());
    EXPECT_EQ(widget.getTreeWidget()->header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
}

TEST(WExchangeRows, BuildingActivatesNothingAndUpdateReplacesTheRows)
{
    ExchangeMenu exchange;
    // QMenu::triggered also reports actions of sub-menus, so one spy on the top menu covers the
    // values of all rows.
    QSignalSpy triggered(&exchange.menu, &QMenu::triggered);
    WExchange widget;
    widget.update(&exchange.menu, nullptr, {});
    // The second update of the same menu must replace the rows: three remain, not six. Setting the
    // current entries while building must not count as a choice.
    widget.update(&exchange.menu, nullptr, {});
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(widget.getTreeWidget()->topLevelItemCount(), 3);
    // Replaced combo boxes are deleted later, not at once, so they can be counted only after the
    // pending deletions ran.
    flushDeletions();
    EXPECT_EQ(widget.findChildren<QComboBox*>().size(), 3) << "the previous row editors are gone";

    widget.removeAll();
    EXPECT_EQ(widget.getTreeWidget()->topLevelItemCount(), 0);

    // An empty menu, no menu and an empty selection all end enabled.
    widget.setEnabled(false);
    QMenu empty;
    widget.update(&empty, nullptr, {});
    EXPECT_TRUE(widget.isEnabled());
    // Disabled again first, so that the check proves this update enabled the table and not the one
    // before.
    widget.setEnabled(false);
    widget.update(nullptr, nullptr, {});
    EXPECT_TRUE(widget.isEnabled());
    EXPECT_EQ(widget.getTreeWidget()->topLevelItemCount(), 0);
}

TEST(WExchangeChoice, AValueTriggersItsActionOnceAndDisablesUntilTheNextUpdate)
{
    ExchangeMenu exchange;
    QSignalSpy large(exchange.l, &QAction::triggered);
    QSignalSpy medium(exchange.m, &QAction::triggered);
    WExchange widget;
    widget.update(&exchange.menu, nullptr, {});

    // Changing the index from code emits the same signal as a user's choice. It goes from 1 (M) to
    // 2 (L), and only the newly chosen value's action may fire.
    rowCombo(widget, QStringLiteral("Size"))->setCurrentIndex(2);
    EXPECT_EQ(large.count(), 1);
    EXPECT_EQ(medium.count(), 0);
    // The menu's values are out of date once an exchange has started, so the table accepts no
    // second choice until update is called with a menu.
    EXPECT_FALSE(widget.isEnabled());

    widget.update(&exchange.menu, nullptr, {});
    EXPECT_TRUE(widget.isEnabled());
    // Triggering a checkable action also checks it, so M and L are both checked now. Rebuilding
    // the row from them must still not trigger L a second time.
    EXPECT_EQ(large.count(), 1);
}

TEST(WExchangeChoice, AVariantSetAsksWhichCompositionSortedWithPictures)
{
    ExchangeMenu exchange;
    QSignalSpy grey1(exchange.grey1, &QAction::triggered);
    QSignalSpy grey2(exchange.grey2, &QAction::triggered);
    WExchange widget;
    widget.update(&exchange.menu, nullptr, {});

    SeenSelector seen;
    // Installed before the choice is made, because setCurrentIndex returns only after the modal
    // dialog has been answered.
    zoktest::WidgetAnswerer answerer([&](QWidget* shown) {
        auto* dialog = qobject_cast<ListSelector*>(shown);
        if (!dialog)
            return;
        // Read before the selection, which ends the dialog.
        seen = look(dialog);
        auto* list = dialog->findChild<QListWidget*>();
        dialog->select(list->findItems(QStringLiteral("Grey 2"), Qt::MatchExactly).value(0));
    });
    rowCombo(widget, QStringLiteral("Colour"))->setCurrentIndex(0);

    EXPECT_EQ(answerer.seen, QStringList{"ListSelector"});
    EXPECT_EQ(seen.title, QStringLiteral("Parameter value changing"));
    EXPECT_EQ(seen.label, QStringLiteral("Choose composition:"));
    EXPECT_EQ(seen.texts, (QStringList{"Grey 1", "Grey 2"}));
    EXPECT_EQ(seen.withIcon, (QList<bool>{true, true}));
    EXPECT_EQ(seen.iconSize, QSize(128, 128));
    // "Grey 2" is second in the sorted dialog but first in the menu's action list. Using the
    // dialog's row number, 1, as an index into that list would trigger Grey 1 and fail both
    // counts.
    EXPECT_EQ(grey2.count(), 1);
    EXPECT_EQ(grey1.count(), 0);
    EXPECT_FALSE(widget.isEnabled());
}

TEST(WExchangeChoice, ClosingTheSelectionWithoutAChoiceExchangesNothing)
{
    ExchangeMenu exchange;
    QSignalSpy triggered(&exchange.menu, &QMenu::triggered);
    QSignalSpy grey1(exchange.grey1, &QAction::triggered);
    QSignalSpy grey2(exchange.grey2, &QAction::triggered);
    WExchange widget;
    widget.update(&exchange.menu, nullptr, {});
    QComboBox* colour = rowCombo(widget, QStringLiteral("Colour"));

    // Created after the update, so the signals from filling the row are not counted.
    QSignalSpy changed(colour, qOverload<int>(&QComboBox::currentIndexChanged));
    {
        // Lives in its own block so that it is gone before the second answerer, which chooses
        // instead of cancelling, is installed.
        zoktest::WidgetAnswerer answerer([](QWidget* shown) {
            if (auto* dialog = qobject_cast<QDialog*>(shown))
                QTest::keyClick(dialog, Qt::Key_Escape);
        });
        colour->setCurrentIndex(0);
        EXPECT_EQ(answerer.seen, QStringList{"ListSelector"});
    }
    EXPECT_EQ(grey1.count() + grey2.count(), 0);
    EXPECT_EQ(triggered.count(), 0);
    EXPECT_EQ(colour->currentText(), QStringLiteral("Red")) << "the row shows its entry again";
    // The row goes from 1 (Red) to 0 (Grey), which emits once, and back to 1 without a signal. An
    // audible return would give 2 and could start another choice.
    EXPECT_EQ(changed.count(), 1) << "going back is silent";
    EXPECT_TRUE(widget.isEnabled());

    // The row still works afterwards.
    zoktest::WidgetAnswerer chooser([](QWidget* shown) {
        if (auto* dialog = qobject_cast<ListSelector*>(shown))
            dialog->select(dialog->findChild<QListWidget*>()->item(0));
    });
    // This works only because the row went back to Red: setting the index a combo box already has
    // emits nothing, so no dialog would open. The first item of the sorted list is "Grey 1".
    colour->setCurrentIndex(0);
    EXPECT_EQ(grey1.count(), 1);
}

TEST(WExchangeChoice, AnEmptyVariantSetShowsNoDialog)
{
    QMenu menu;
    QMenu* colour = menu.addMenu(QStringLiteral("Colour"));
    addValue(colour, QStringLiteral("Blue"), true);
    // A sub-menu without actions still gives an entry, at index 1 after "Blue", but there is
    // nothing in it to choose from.
    colour->addMenu(QStringLiteral("Nothing"));
    WExchange widget;
    widget.update(&menu, nullptr, {});
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
    QComboBox* combo = rowCombo(widget, QStringLiteral("Colour"));
    combo->setCurrentIndex(1);
    // Gives a dialog opened through the event loop the chance to appear before the test states
    // that none did.
    QCoreApplication::processEvents();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(combo->currentText(), QStringLiteral("Blue"));
    EXPECT_TRUE(widget.isEnabled());
}

TEST(WExchangeChoice, OnlyAComboBoxMayCallTheSlot)
{
    WExchange widget;
    // Called directly, the slot has no sender at all, which is refused just like a wrong one.
    EXPECT_THROW(widget.slotCurrentIndexComboChanged(0), BaseException);

    QSpinBox stranger;
    // Both objects live in one thread, so the connection is direct: the slot runs inside setValue
    // and its exception comes out in the try block below.
    QObject::connect(&stranger, qOverload<int>(&QSpinBox::valueChanged), &widget,
                     &WExchange::slotCurrentIndexComboChanged);
    try {
        stranger.setValue(3);
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Wywołanie slotu przez nie uprawniony obiekt"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_INVALID_STATE);
        EXPECT_EQ(e.getSubcode(), 0);
    }
}

// ---- random menus

namespace {

struct RandomMenu
{
    // The generator and the menu are both ready when fill runs, since members are initialised
    // before the constructor body.
    explicit RandomMenu(quint32 seed) : random(seed) { fill(&menu, 0); }

    void fill(QMenu* target, int depth)
    {
        const int count = random.bounded(0, 7);
        for (int i = 0; i < count; ++i) {
            // The range depends on depth: at 0 and 1 the kinds are 0 to 4, where 0 is a separator,
            // 1 and 2 an action, 3 and 4 a sub-menu. At depth 2 only 0 to 2 remain, so no deeper
            // menu is made and the recursion ends.
            const int kind = random.bounded(0, depth < 2 ? 5 : 3);
            // Only six texts exist for up to six entries, so repeated texts are common. Actions
            // start with "v" and sub-menus with "m", so an action never shares a title with a
            // sub-menu.
            const QString text = QStringLiteral("v%1").arg(random.bounded(0, 6));
            if (kind == 0) {
                target->addSeparator();
            } else if (kind <= 2) {
                QAction* action = target->addAction(swatch(Qt::blue), text);
                action->setCheckable(random.bounded(0, 2) == 1);
                action->setChecked(random.bounded(0, 3) == 0);
                action->setEnabled(random.bounded(0, 4) != 0);
            } else {
                QMenu* inner = target->addMenu(QStringLiteral("m%1").arg(random.bounded(0, 6)));
                inner->menuAction()->setEnabled(random.bounded(0, 4) != 0);
                fill(inner, depth + 1);
            }
        }
    }

    QRandomGenerator random;
    QMenu menu;
};

} // namespace

TEST(WExchangeRobustness, RandomMenusBuildRowsOfTheirSubMenus)
{
    // One table serves all seeds, so each round also checks that nothing of the previous menu's
    // rows is left.
    WExchange widget;
    for (quint32 seed = 1; seed <= 200; ++seed) {
        RandomMenu menu(seed);
        widget.update(&menu.menu, nullptr, {});
        // The previous round may have left the table disabled by a choice, so this also shows that
        // update enables it again.
        ASSERT_TRUE(widget.isEnabled()) << seed;

        // One row per distinct sub-menu title, in ascending order; each combo box lists the sub-menu.
        QMap<QString, QMenu*> expected;
        // Assigning by title keeps the last sub-menu of a repeated title: with two called "m3",
        // one row is expected and it lists the second. Plain actions have no menu, and their null
        // entries are dropped below.
        for (QAction* action : menu.menu.actions())
            if (!action->isSeparator())
                expected[action->text()] = action->menu();
        QStringList names;
        // QMap iterates in ascending key order, so the names need no extra sorting.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            if (it.value())
                names << it.key();
        ASSERT_EQ(rowNames(widget), names) << seed;
        for (const QString& name : names) {
            QComboBox* combo = rowCombo(widget, name);
            ASSERT_NE(combo, nullptr) << seed;
            QStringList texts;
            // Repeated texts stay separate entries here, unlike repeated row titles; an inner
            // sub-menu counts as one entry under its own title.
            for (QAction* action : expected.value(name)->actions())
                if (!action->isSeparator())
                    texts << (action->menu() ? action->menu()->title() : action->text());
            ASSERT_EQ(entries(combo), texts) << seed << " " << name.toStdString();
        }

        // Choosing any entry never crashes; dialogs are closed without a choice.
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
        if (!names.isEmpty()) {
            // The seed picks the row, so different rows get tried: seed 7 with three names takes
            // index 1.
            QComboBox* combo = rowCombo(widget, names.at(int(seed % quint32(names.size()))));
            // With two or more entries the next index always differs from the current one, so the
            // change signal is sure to fire. It wraps at the end: from 2 of 3 entries to 0.
            if (combo->count() > 1)
                combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        }
    }
}
