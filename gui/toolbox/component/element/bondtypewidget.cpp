/*
 * Shows bond type names as check box rows and reads the choice straight back from those rows, so
 * the tree itself is the only store of what is checked. Plain mode keeps the names at the top
 * level; group mode keeps a full set of name rows under each group row. Both share the same
 * helpers, which work on whichever parent row they are given. A scene pick starts at one of two
 * buttons, which record kind and target group and emit a signal; the owner answers with
 * setBondsTypeFromOtherBond() or finishedGettingBondTypesMode(). Code that changes checks or
 * groups must refresh the title afterwards.
 */
#include "gui/toolbox/component/element/bondtypewidget.h"

#include "ui_bondtypewidget.h"

#include "gui/toolbox/component/element/treepresswidget.h"
#include "system/logger/emessage.h"

#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTreeWidgetItem>

namespace {

// Logged when a plain-mode method is called in group mode; a setter then changes nothing and a
// getter returns an empty result.
const QString groupModeMisuse =
    QStringLiteral("Niewłaściwe wywołanie metody! Metoda nie może zostać wywołana dla group = true");
const QString plainModeMisuse =
    QStringLiteral("Niewłaściwe wywołanie metody! Metoda nie może zostać wywołana dla group = false");

// A row with an unchecked check box.
QTreeWidgetItem* newTypeRow(const QString& name)
{
    auto* item = new QTreeWidgetItem(QStringList{name});
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    return item;
}

} // namespace

BondTypeWidget::BondTypeWidget(QStringList identifiers, bool group, QWidget* parent)
    : QWidget(parent), ui(new Ui::BondTypeWidget), group(group), typeIdentifiers(std::move(identifiers))
{
    ui->setupUi(this);
    ui->treeWidgetBondType->sortByColumn(0, Qt::AscendingOrder);

    if (group) {
        // Group mode opens with one group in place, so there are rows to check straight away.
        addNewGroup();
    } else {
        for (const QString& name : typeIdentifiers) {
            ui->treeWidgetBondType->addTopLevelItem(newTypeRow(name));
        }
        sortRows();
    }

    ui->toolButtonTitle->setMaximumWidth(width() - 10);
    ui->toolButtonAdd->setVisible(group);
    ui->toolButtonRemove->setVisible(group);
    if (group) {
        // A pick needs a target group, so both buttons stay disabled until the selection handler
        // finds a selected group row.
        ui->toolButtonGetFromScene->setEnabled(false);
        ui->toolButtonGetFromSceneConnectedTypes->setEnabled(false);
    }
    // setupUi() connects the slots named on_..._... by their names; these three do not follow that
    // pattern and are connected by hand.
    connect(ui->toolButtonAdd, &QToolButton::clicked, this, &BondTypeWidget::addNewGroup);
    connect(ui->toolButtonRemove, &QToolButton::clicked, this, &BondTypeWidget::removeSelectedGroup);
    connect(ui->treeWidgetBondType, &TreePressWidget::signalKeyPress, this,
            &BondTypeWidget::slotTreeWidgetBondType_KeyPress);

    ui->widgetMain->hide();
    ui->toolButtonTitle->setArrowType(Qt::RightArrow);
    updateTitleButtonText();
}

BondTypeWidget::~BondTypeWidget()
{
    // Frees only the generated holder of pointers; the widgets themselves are children of this
    // widget and are destroyed with it.
    delete ui;
}

void BondTypeWidget::setBondsType(QSet<QString> types)
{
    if (group) {
        ZOK_LOG(EMessage::ERR, groupModeMisuse);
        return;
    }
    // In plain mode the name rows are top-level items, so their common parent is the tree's
    // invisible root.
    checkRows(ui->treeWidgetBondType->invisibleRootItem(), types);
    updateTitleButtonText();
}

QSet<QString> BondTypeWidget::getBondsType() const
{
    if (group) {
        ZOK_LOG(EMessage::ERR, groupModeMisuse);
        return {};
    }
    return checkedNames(ui->treeWidgetBondType->invisibleRootItem());
}

void BondTypeWidget::setBondsTypeGroups(QList<QSet<QString>> groups)
{
    if (!group) {
        ZOK_LOG(EMessage::ERR, plainModeMisuse);
        return;
    }
    QTreeWidget* tree = ui->treeWidgetBondType;
    // The number of rows is matched first. With 3 rows and 1 group, rows 2 and 1 are dropped from
    // the end; with an empty list no group row remains.
    while (tree->topLevelItemCount() < groups.size()) {
        addNewGroup();
    }
    while (tree->topLevelItemCount() > groups.size()) {
        // takeTopLevelItem() hands ownership to the caller, so the row and its children must be
        // deleted here.
        delete tree->takeTopLevelItem(tree->topLevelItemCount() - 1);
    }
    // Filled by position only after all rows exist, because addNewGroup() sorts the tree and could
    // move a row that was already filled.
    for (int i = 0; i < groups.size(); ++i) {
        checkRows(tree->topLevelItem(i), groups.at(i));
    }
    updateTitleButtonText();
}

QList<QSet<QString>> BondTypeWidget::getBondsTypeGroups() const
{
    if (!group) {
        ZOK_LOG(EMessage::ERR, plainModeMisuse);
        return {};
    }
    QList<QSet<QString>> groups;
    const QTreeWidget* tree = ui->treeWidgetBondType;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        groups.append(checkedNames(tree->topLevelItem(i)));
    }
    return groups;
}

void BondTypeWidget::setBondsTypeGroup(QSet<QString> types, int groupIndex)
{
    if (!group) {
        ZOK_LOG(EMessage::ERR, plainModeMisuse);
        return;
    }
    if (groupIndex < 0 || groupIndex >= ui->treeWidgetBondType->topLevelItemCount()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Indeks grupy poza zakresem!"));
        return;
    }
    checkRows(ui->treeWidgetBondType->topLevelItem(groupIndex), types);
    updateTitleButtonText();
}

void BondTypeWidget::setBondsTypeFromOtherBond(CompositionBondPtr bond)
{
    // An unusable bond leaves the buttons checked, so the pick stays open for another bond.
    if (!bond || !bond->isNewCompositionBondVersion()) {
        return;
    }
    QSet<QString> names;
    // Kind 0 takes the bond's own types, kind 1 one of its connectsWith sets. If that collection
    // is empty, names stays empty and the target's rows are all unchecked.
    if (pickKind == 0) {
        names = bond->getBondComplexType().getTypes();
    } else {
        const QSet<BondComplexType> connectsWith = bond->getConnectsWith();
        if (!connectsWith.isEmpty()) {
            names = connectsWith.begin()->getTypes();
        }
    }
    if (!ui->toolButtonGetFromScene->isChecked() && !ui->toolButtonGetFromSceneConnectedTypes->isChecked()) {
        return;
    }
    if (!group) {
        setBondsType(names);
    } else if (pickGroupIndex >= 0 && pickGroupIndex < ui->treeWidgetBondType->topLevelItemCount()) {
        // The target was fixed when the pick began and groups may have been removed since, hence
        // the range check before this call.
        setBondsTypeGroup(names, pickGroupIndex);
    }
    // setChecked() does not emit clicked(), so this neither starts another pick nor emits the mode
    // signal.
    ui->toolButtonGetFromScene->setChecked(false);
    ui->toolButtonGetFromSceneConnectedTypes->setChecked(false);
}

void BondTypeWidget::finishedGettingBondTypesMode()
{
    pickGroupIndex = -1;
    ui->toolButtonGetFromScene->setChecked(false);
    ui->toolButtonGetFromSceneConnectedTypes->setChecked(false);
}

void BondTypeWidget::setVisibleShortMode(bool shortMode)
{
    ui->widgetMain->setHidden(shortMode);
    ui->toolButtonTitle->setArrowType(shortMode ? Qt::RightArrow : Qt::DownArrow);
}

void BondTypeWidget::addNewGroup()
{
    if (!group) {
        return;
    }
    QTreeWidget* tree = ui->treeWidgetBondType;
    auto* groupRow = new QTreeWidgetItem(QStringList{tr("Group %1").arg(tree->topLevelItemCount() + 1)});
    for (const QString& name : typeIdentifiers) {
        groupRow->addChild(newTypeRow(name));
    }
    tree->addTopLevelItem(groupRow);
    // Only the first group opens expanded; later ones stay collapsed to keep the list short.
    if (tree->topLevelItemCount() == 1) {
        groupRow->setExpanded(true);
    }
    sortRows();
    updateTitleButtonText();
}

void BondTypeWidget::removeSelectedGroup()
{
    QTreeWidget* tree = ui->treeWidgetBondType;
    if (!group || tree->topLevelItemCount() < 2) {
        return;
    }
    // A selection that holds every group still leaves the last one.
    for (int i = tree->topLevelItemCount() - 1; i >= 0 && tree->topLevelItemCount() > 1; --i) {
        // Going from the end keeps the remaining indexes valid after a removal. With three groups
        // all selected, rows 2 and 1 go and row 0 stays.
        if (tree->topLevelItem(i)->isSelected()) {
            delete tree->takeTopLevelItem(i);
        }
    }
    // Closes gaps in the numbering: after "Group 2" of three is removed, "Group 3" becomes "Group
    // 2".
    updateGroupIndexes();
    updateTitleButtonText();
}

void BondTypeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ui->toolButtonTitle->setMaximumWidth(width());
}

void BondTypeWidget::on_toolButtonTitle_clicked()
{
    // isHidden() tells whether the part itself was hidden, so the toggle does not depend on
    // whether the parent is on screen.
    setVisibleShortMode(!ui->widgetMain->isHidden());
}

void BondTypeWidget::on_treeWidgetBondType_itemSelectionChanged()
{
    if (!group) {
        return;
    }
    const bool groupSelected = firstSelectedGroup() >= 0;
    ui->toolButtonRemove->setEnabled(groupSelected);
    ui->toolButtonGetFromScene->setEnabled(groupSelected);
    ui->toolButtonGetFromSceneConnectedTypes->setEnabled(groupSelected);
}

void BondTypeWidget::on_treeWidgetBondType_itemClicked(QTreeWidgetItem* item, int column)
{
    // The click may have toggled a check box, so the title is rebuilt whichever row was hit.
    Q_UNUSED(item)
    Q_UNUSED(column)
    updateTitleButtonText();
}

void BondTypeWidget::slotTreeWidgetBondType_KeyPress(Qt::Key key)
{
    Q_UNUSED(key)
    updateTitleButtonText();
}

void BondTypeWidget::on_toolButtonGetFromScene_clicked(bool checked)
{
    Q_UNUSED(checked)
    startScenePick(0, ui->toolButtonGetFromScene);
}

void BondTypeWidget::on_toolButtonGetFromSceneConnectedTypes_clicked(bool checked)
{
    Q_UNUSED(checked)
    startScenePick(1, ui->toolButtonGetFromSceneConnectedTypes);
}

void BondTypeWidget::startScenePick(int kind, QToolButton* button)
{
    if (group) {
        // The target is stored now, so a later change of selection does not redirect the picked
        // names.
        pickGroupIndex = firstSelectedGroup();
        if (pickGroupIndex < 0) {
            return;
        }
    }
    pickKind = kind;
    // The button has already changed state when clicked() arrives: checked asks for the pick mode,
    // unchecked calls it off.
    emit sigChangeGettingBondTypeFromSceneMode(button->isChecked());
}

void BondTypeWidget::updateTitleButtonText()
{
    const QTreeWidget* tree = ui->treeWidgetBondType;
    QStringList parts;
    // Plain mode and a single group list the checked names, such as "A, B", or "Click to select"
    // when there are none. Three groups give "Groups count: 3" instead, whatever is checked in
    // them.
    if (!group) {
        parts = checkedNamesInRowOrder(tree->invisibleRootItem());
    } else if (tree->topLevelItemCount() == 1) {
        parts = checkedNamesInRowOrder(tree->topLevelItem(0));
    } else {
        parts.append(tr("Groups count: %1").arg(tree->topLevelItemCount()));
    }
    ui->toolButtonTitle->setText(parts.isEmpty() ? tr("Click to select") : parts.join(QStringLiteral(", ")));
}

void BondTypeWidget::updateGroupIndexes()
{
    QTreeWidget* tree = ui->treeWidgetBondType;
    // Renaming rows would otherwise emit the tree's itemChanged for each of them.
    const QSignalBlocker blocker(tree);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        tree->topLevelItem(i)->setText(0, tr("Group %1").arg(i + 1));
    }
}

void BondTypeWidget::sortRows()
{
    // The tree sorts new rows only when the event loop next runs; row order must hold at once.
    QTreeWidget* tree = ui->treeWidgetBondType;
    tree->sortItems(tree->sortColumn(), Qt::AscendingOrder);
}

int BondTypeWidget::firstSelectedGroup() const
{
    const QTreeWidget* tree = ui->treeWidgetBondType;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->isSelected()) {
            return i;
        }
    }
    return -1;
}

void BondTypeWidget::checkRows(QTreeWidgetItem* parent, const QSet<QString>& names)
{
    const QSignalBlocker blocker(ui->treeWidgetBondType);
    for (int i = 0; i < parent->childCount(); ++i) {
        QTreeWidgetItem* row = parent->child(i);
        // Names without a row are ignored: with rows A and B, the set {A, X} checks A and unchecks
        // B.
        row->setCheckState(0, names.contains(row->text(0)) ? Qt::Checked : Qt::Unchecked);
    }
}

QSet<QString> BondTypeWidget::checkedNames(const QTreeWidgetItem* parent)
{
    const QStringList names = checkedNamesInRowOrder(parent);
    // The set loses the row order; the title uses the list directly to keep it.
    return QSet<QString>(names.cbegin(), names.cend());
}

QStringList BondTypeWidget::checkedNamesInRowOrder(const QTreeWidgetItem* parent)
{
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) {
        const QTreeWidgetItem* row = parent->child(i);
        if (row->checkState(0) == Qt::Checked) {
            names.append(row->text(0));
        }
    }
    return names;
}
