/*
 * Fills a tree with one row per name, holding either a parameter's editing widget or a combo box
 * with the entries of a sub-menu. update() clears the old rows, merges menu actions and property
 * widgets by name and builds the new rows from the result. Choosing another combo entry triggers
 * its action, after a selection dialog if the entry is itself a sub-menu. The pane disables itself
 * before it triggers an action, and update() enables it again.
 */
#include "gui/toolbox/composition/parameter/wexchange.h"

#include "gui/toolbox/actionmetatypes.h"

#include "ui_wexchange.h"

#include "gui/widgets/listselector.h"
#include "system/exceptions/baseexception.h"

#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVariant>

#include <map>
#include <variant>

namespace {

using ActionList = QList<QAction*>;

/// The combo box property holding the index of the entry the row stands on.
constexpr const char* entryProperty = "wexchangeEntry";

} // namespace

WExchange::WExchange(QWidget* parent) : QWidget(parent), ui(new Ui::WExchange)
{
    workpanes::registerActionMetaTypes();
    ui->setupUi(this);
    ui->treeWidget->sortByColumn(0, Qt::AscendingOrder);
}

WExchange::~WExchange()
{
    delete ui;
}

void WExchange::setPropertiesWidget(CompositionProperties* widget)
{
    // The pointer is only stored, not owned. With null, update() builds its rows from the menu
    // alone.
    propertiesWidget = widget;
}

CompositionProperties* WExchange::getPropertiesWidget() const
{
    return propertiesWidget;
}

QTreeWidget* WExchange::getTreeWidget() const
{
    return ui->treeWidget;
}

void WExchange::removeAll()
{
    // The row editors go with their rows (deferred by the view); until then a combo box of an old row
    // must not reach the actions of a menu that may be gone already.
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // The cast also matches a parameter editor's own combo box. Only connections to this
        // object are cut, so that box stays connected to its editor.
        if (auto* combo = qobject_cast<QComboBox*>(tree->itemWidget(tree->topLevelItem(i), 1)))
            disconnect(combo, nullptr, this, nullptr);
    }
    tree->clear();
}

void WExchange::update(QMenu* menu, Designer* designer, QList<std::shared_ptr<Composition>> compositions)
{
    removeAll();

    // Rows by name, compared code by code; a parameter editor replaces a menu entry of the same name.
    std::map<QString, std::variant<QAction*, ParameterWidget*>> rows;
    // Menu entries go in first, so that an editor titled like an entry overwrites it below: an
    // action "Size" and an editor "Size" give one row, the editor's. Of two actions with the same
    // text the later one stays.
    if (menu) {
        for (QAction* action : menu->actions()) {
            if (action && !action->isSeparator())
                rows[action->text()] = action;
        }
    }
    if (propertiesWidget) {
        propertiesWidget->update(designer, compositions);
        for (ParameterWidget* widget : propertiesWidget->getPropertyWidgets()) {
            if (widget)
                rows[widget->getTitle()] = widget;
        }
    }

    for (const auto& row : rows) {
        if (auto* const* widget = std::get_if<ParameterWidget*>(&row.second)) {
            createPageForProperty(*widget);
        } else {
            QAction* action = std::get<QAction*>(row.second);
            // An action without a sub-menu has no entries to choose from and gets no row.
            if (action->menu())
                createPagetForMenu(action->menu());
        }
    }

    ui->treeWidget->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Ends the lock that slotCurrentIndexComboChanged() sets before it triggers an action; nothing
    // else in this class enables the pane again.
    setEnabled(true);
}

void WExchange::createPageForProperty(ParameterWidget* widget)
{
    auto* item = new QTreeWidgetItem();
    item->setText(0, widget->getTitle());
    // The item must be in the tree before setItemWidget(), which finds the cell through the item's
    // index.
    ui->treeWidget->addTopLevelItem(item);
    // The cell takes over the editing widget as its child, so it is deleted with the row. Its
    // signals still reach the ParameterWidget, which goes on storing the edits.
    ui->treeWidget->setItemWidget(item, 1, widget->getModifyWidget());
}

void WExchange::createPagetForMenu(QMenu* menu)
{
    auto* combo = new QComboBox(this);
    bool currentChosen = false;
    for (QAction* action : menu->actions()) {
        if (!action || action->isSeparator())
            continue;
        if (QMenu* inner = action->menu()) {
            const ActionList innerActions = inner->actions();
            // An inner sub-menu is stored as its list of actions and a plain entry as a single
            // action; the slot tells the two apart by this type.
            combo->addItem(inner->title(), QVariant::fromValue(innerActions));
            combo->setEnabled(action->isEnabled());
            // Of several inner sub-menus with a checked action, the first one becomes the current
            // entry. A checked plain entry further down still takes its place.
            if (!currentChosen) {
                for (QAction* innerAction : innerActions) {
                    if (innerAction && innerAction->isChecked()) {
                        combo->setCurrentText(inner->title());
                        currentChosen = true;
                        break;
                    }
                }
            }
        } else {
            combo->addItem(action->text(), QVariant::fromValue(action));
            if (action->isChecked())
                combo->setCurrentText(action->text());
            if (!action->isEnabled())
                combo->setEnabled(false);
        }
    }
    // Recorded once the current entry is settled, so the slot can return to it when the user picks
    // nothing. The signal is connected only after this, because filling the box changes its index
    // and would otherwise trigger an exchange.
    combo->setProperty(entryProperty, combo->currentIndex());
    connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, &WExchange::slotCurrentIndexComboChanged);

    auto* item = new QTreeWidgetItem();
    item->setText(0, menu->title());
    ui->treeWidget->addTopLevelItem(item);
    ui->treeWidget->setItemWidget(item, 1, combo);
}

void WExchange::slotCurrentIndexComboChanged(int index)
{
    // The slot serves the combo boxes of all menu rows and learns from sender() which one changed,
    // so it works only when called through a signal.
    auto* combo = qobject_cast<QComboBox*>(sender());
    if (!combo) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Wywołanie slotu przez nie uprawniony obiekt"));
    }

    const QVariant data = combo->itemData(index, Qt::UserRole);
    // A stored QAction pointer converts to QObject*, a list of actions does not, so only plain
    // entries enter this branch.
    if (data.canConvert<QObject*>()) {
        if (auto* action = qobject_cast<QAction*>(data.value<QObject*>())) {
            // The lock comes before the trigger: if the action leads to update(), that call
            // enables the pane, and locking afterwards would undo it. The combo box may be gone by
            // then too, so it is not touched after activate().
            setEnabled(false);
            action->activate(QAction::Trigger);
            return;
        }
    }

    // An inner sub-menu: the user picks one of its compositions.
    QMap<QString, QAction*> byText;
    for (QAction* action : data.value<ActionList>()) {
        if (action)
            byText.insert(action->text(), action);
    }
    const int previousIndex = combo->property(entryProperty).toInt();
    // Signals are blocked because setCurrentIndex() would otherwise call this slot again for the
    // old entry and trigger its action or open another dialog. The box is a parameter because the
    // caller has to check after the dialog whether it still exists.
    const auto restoreEntry = [previousIndex](QComboBox* box) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(previousIndex);
    };
    if (byText.isEmpty()) {
        // No composition to pick from: nothing to offer, nothing to exchange.
        restoreEntry(combo);
        return;
    }

    QList<QPair<QString, QIcon>> choices;
    for (auto it = byText.cbegin(); it != byText.cend(); ++it)
        choices.append(qMakePair(it.key(), it.value()->icon()));

    QPointer<WExchange> self(this);
    // exec() runs its own event loop, in which an update() can delete this row; the guarded
    // pointer is null then and the restore is skipped.
    QPointer<QComboBox> guardedCombo(combo);
    ListSelector dialog(choices, tr("Parameter value changing"), tr("Choose composition:"), this);
    dialog.setIconSize(QSize(128, 128));
    const int answer = dialog.exec();
    if (!self)
        return;

    if (answer != QDialog::Accepted) {
        // Closed without a choice: nothing is exchanged and the row shows its entry again.
        if (guardedCombo)
            restoreEntry(guardedCombo.data());
        return;
    }

    setEnabled(false);
    // A result that matches no text falls back to the first choice in sort order. first() is
    // evaluated in any case and needs a filled map, which the isEmpty() test above ensures.
    QAction* chosen = byText.value(dialog.getResult(), byText.first());
    chosen->activate(QAction::Trigger);
}
