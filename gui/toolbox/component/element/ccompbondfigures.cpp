/*
 * Lists a composition's bonds in a tree and edits their type names in place. A bond row holds the
 * bond pointer; for new-version bonds it has child rows for the bond's own types and for the
 * groups it connects with. Nodes that own type names carry their set and an edit flag as item
 * data, and their name rows are rebuilt from these two. A toggled name goes through
 * slotBondItemClicked(), which copies the bond, stores the copy in the row and emits the old and
 * new bond. Menu choices and scene picks use the same nodes, with itemInScenePickMode marking the
 * one that waits for a picked bond.
 */
#include "gui/toolbox/component/element/ccompbondfigures.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/component/element/identityplacementscope.h"
#include "gui/widgets/information/information.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "io/files/basecompositionbonds.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString scenePickIcon = QStringLiteral(":/icons/img/ico/select_bond_types_from_scene.png");

bool isTypeNode(const QTreeWidgetItem* item)
{
    return item && (item->type() == CCompBondFigures::BondTypesRow || item->type() == CCompBondFigures::GroupRow);
}

/// The node a row stands for: a type name row stands for its parent.
QTreeWidgetItem* nodeOf(QTreeWidgetItem* item)
{
    // Name rows are freed whenever their node is rebuilt, so lasting state such as the edit flag
    // and the type set belongs to the parent.
    if (item && item->type() == CCompBondFigures::TypeNameRow)
        return item->parent();
    return item;
}

bool isInside(const QTreeWidgetItem* item, const QTreeWidgetItem* ancestor)
{
    // The item itself counts as inside, and a null item is inside nothing, so callers can pass
    // itemInScenePickMode unchecked.
    for (; item; item = item->parent())
        if (item == ancestor)
            return true;
    return false;
}

BondComplexType typesOf(const QTreeWidgetItem* node)
{
    return node->data(0, CCompBondFigures::TypesRole).value<BondComplexType>();
}

} // namespace

CCompBondFigures::CCompBondFigures(Designer* designer, CompositionPtr composition, bool newVersion, QWidget* parent)
    : CTool(parent), newVersion(newVersion), designer(designer), composition(std::move(composition))
{
    registerBondMetaTypes();
    setTitle(newVersion ? tr("Bonds") : tr("Bonds in the old version"));
    turnOffGroup();

    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(1, 1, 1, 1);
    setLayout(layout);

    bondTree = new TreeWidget(this);
    bondTree->setColumnCount(5);
    bondTree->setHeaderLabels(
        {tr("Figure"), tr("Bonds type"), tr("Bonds level"), QStringLiteral("MCC"), QStringLiteral("CR")});
    bondTree->headerItem()->setToolTip(3, tr("Maximum connection count"));
    bondTree->headerItem()->setToolTip(4, tr("Connection radius"));
    bondTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (newVersion) {
        // New-version bonds show their types in child rows, so the type column is not needed.
        bondTree->hideColumn(1);
        bondTree->setColumnWidth(0, 150);
    }
    bondTree->setSortingEnabled(true);
    bondTree->sortByColumn(0, Qt::AscendingOrder);
    layout->addWidget(bondTree);

    connect(bondTree, SIGNAL(signalMouseRightButtonRelease(QTreeWidgetItem*, int)), this,
            SLOT(slotListRightClickRelease()));
    connect(bondTree, SIGNAL(signalPressDelete()), this, SLOT(slotListPressDelete()));
    connect(bondTree, SIGNAL(itemSelectionChanged()), this, SLOT(slotBondsSelectionChange()));
    connect(bondTree, SIGNAL(itemClicked(QTreeWidgetItem*, int)), this,
            SLOT(slotBondItemClicked(QTreeWidgetItem*, int)));
    connect(bondTree, SIGNAL(signalPressSpace()), this, SLOT(slotListBondClickSpace()));
}

CCompBondFigures::~CCompBondFigures() = default;

QString CCompBondFigures::depthText(const BondDepth& depth)
{
    const QString value = QString::number(depth.value);
    // For the value 2 the results are "<2, ...)", "<1, 2>" and "<2>"; the lower end of a
    // LessOrEqual range is written as 1.
    switch (depth.relation) {
    case BondDepth::GreaterOrEqual:
        return QStringLiteral("<") + value + QStringLiteral(", ...)");
    case BondDepth::LessOrEqual:
        return QStringLiteral("<1, ") + value + QStringLiteral(">");
    case BondDepth::Equal:
        return QStringLiteral("<") + value + QStringLiteral(">");
    default:
        return value;
    }
}

void CCompBondFigures::updateBond(const QList<CompositionBondPtr>& bonds)
{
    // Selecting rows during the refill would otherwise run slotBondsSelectionChange() and refresh
    // the designer for a half-filled tree.
    const QSignalBlocker blocker(bondTree);
    bondTree->clear();
    // clear() freed the rows, so the pointer to the picking node would dangle.
    itemInScenePickMode = nullptr;
    for (const CompositionBondPtr& bond : bonds)
        addBond(bond);
}

void CCompBondFigures::addBond(CompositionBondPtr bond)
{
    // A list shows bonds of one version only, so the caller may pass a mixed list.
    if (!bond || bond->isNewCompositionBondVersion() != newVersion)
        return;

    auto* row = new QTreeWidgetItem(BondRow);
    QString text;
    QIcon icon;
    getInfo(bond->getFigure(), text, icon);
    row->setText(0, text);
    row->setIcon(0, icon);
    row->setText(1, bond->getCompositionBondType());
    row->setText(2, depthText(bond->getDepth()));
    row->setText(3, QString::number(bond->getMaxConnectionNumber()));
    row->setText(4, QString::number(double(bond->getConnectionRadius()), 'g', 6));
    // This pointer ties the row to its bond; getCompositionBond() finds it from any row below.
    row->setData(0, BondRole, QVariant::fromValue(bond));
    bondTree->addTopLevelItem(row);
    // Selection works only for a row that is already in the tree, so this comes after
    // addTopLevelItem().
    row->setSelected(bond->isSelected());

    if (!newVersion)
        return;
    auto* types = new QTreeWidgetItem(BondTypesRow);
    types->setText(0, tr("Bond types"));
    // The flag must be set before the name rows are created, since createTypeTreewidgetItems()
    // reads it to choose between plain and check box rows.
    types->setData(0, EditRole, false);
    types->setData(0, TypesRole, QVariant::fromValue(bond->getBondComplexType()));
    row->addChild(types);
    createTypeTreewidgetItems(types, bond->getBondComplexType());

    auto* connected = new QTreeWidgetItem(ConnectedWithRow);
    connected->setText(0, tr("Connected with"));
    row->addChild(connected);
    createConnectedTreewidgetItems(connected, bond);
}

void CCompBondFigures::removeBond(CompositionBondPtr bond)
{
    const QList<QTreeWidgetItem*> selected = bondTree->selectedItems();
    for (QTreeWidgetItem* row : selected) {
        if (row->data(0, BondRole).value<CompositionBondPtr>() != bond)
            continue;
        // The picking node may be this row's descendant and is freed with it, so the pointer is
        // cleared first.
        if (isInside(itemInScenePickMode, row))
            itemInScenePickMode = nullptr;
        delete row;
    }
}

QList<CompositionBondPtr> CCompBondFigures::getSelectedBonds(bool onlyWhenFocused) const
{
    QList<CompositionBondPtr> bonds;
    if (onlyWhenFocused && !hasKeyboardFocus())
        return bonds;
    // Walking the top level returns bonds in row order and leaves out selected type and group
    // rows.
    for (int i = 0; i < bondTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = bondTree->topLevelItem(i);
        if (row->isSelected())
            if (CompositionBondPtr bond = row->data(0, BondRole).value<CompositionBondPtr>())
                bonds.append(bond);
    }
    return bonds;
}

int CCompBondFigures::getItemsCount() const
{
    return bondTree->topLevelItemCount();
}

bool CCompBondFigures::hasKeyboardFocus() const
{
    return bondTree->hasFocus();
}

QList<QAction*> CCompBondFigures::getBondTypesActions()
{
    QList<QAction*> actions;
    if (!newVersion)
        return actions;
    // Actions are offered only while the tree has the keyboard focus and exactly one bond row is
    // selected.
    const QList<CompositionBondPtr> selected = getSelectedBonds(true);
    if (selected.size() != 1)
        return actions;
    const QSet<QString> own = selected.first()->getBondComplexType().getTypes();
    for (const QString& name : BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::NewType)) {
        auto* action = new QAction(name, this);
        action->setCheckable(true);
        // The check mark shows which types the bond has now; reacting to a triggered action is
        // left to the caller.
        action->setChecked(own.contains(name));
        actions.append(action);
    }
    return actions;
}

void CCompBondFigures::createTypeTreewidgetItems(QTreeWidgetItem* item, const BondComplexType& types)
{
    if (!item)
        return;
    const bool edit = item->data(0, EditRole).toBool();
    const QSet<QString> names = types.getTypes();
    for (const QString& name : BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::NewType)) {
        const bool member = names.contains(name);
        // With known names A, B, C and the set {B}, read mode gives the single row B, while edit
        // mode gives three rows with B checked. Names missing from the known list get no row in
        // either mode.
        if (!member && !edit)
            continue;
        auto* row = new QTreeWidgetItem(TypeNameRow);
        row->setText(0, name);
        if (edit)
            row->setCheckState(0, member ? Qt::Checked : Qt::Unchecked);
        item->addChild(row);
    }
}

void CCompBondFigures::createGroupTreewidgetItems(QTreeWidgetItem* parent, const BondComplexType& types)
{
    if (!parent)
        return;
    auto* group = new QTreeWidgetItem(GroupRow);
    // Counted before the row is added, so the first group under an empty parent becomes "Group 1".
    group->setText(0, tr("Group %1").arg(parent->childCount() + 1));
    group->setData(0, EditRole, false);
    // The stored set is the group's identity: editing and removing look it up by this value in the
    // bond's connectsWith.
    group->setData(0, TypesRole, QVariant::fromValue(types));
    parent->addChild(group);
    createTypeTreewidgetItems(group, types);
}

void CCompBondFigures::createConnectedTreewidgetItems(QTreeWidgetItem* item, CompositionBondPtr bond)
{
    if (!item || !bond)
        return;
    // A QSet has no defined order, so a group's number is only a label and says nothing about its
    // place in the bond.
    const QSet<BondComplexType> groups = bond->getConnectsWith();
    for (const BondComplexType& types : groups)
        createGroupTreewidgetItems(item, types);
}

CompositionBondPtr CCompBondFigures::getCompositionBond(QTreeWidgetItem* item) const
{
    if (!item)
        return nullptr;
    // Climbs to the top-level row, which is where the bond is stored, so any type, group or name
    // row will do as a start.
    while (item->parent())
        item = item->parent();
    if (item->type() != BondRow)
        return nullptr;
    return item->data(0, BondRole).value<CompositionBondPtr>();
}

bool CCompBondFigures::setCompositionBond(QTreeWidgetItem* item, CompositionBondPtr bond)
{
    if (!item)
        return false;
    while (item->parent())
        item = item->parent();
    if (item->type() != BondRow)
        return false;
    item->setData(0, BondRole, QVariant::fromValue(bond));
    return true;
}

void CCompBondFigures::setEditModeItem(QTreeWidgetItem* item, bool edit)
{
    QTreeWidgetItem* node = nodeOf(item);
    // Only the type nodes carry an edit flag; rebuilding any other row would drop its children.
    if (!isTypeNode(node))
        return;
    // An unchanged flag needs no rebuild, so the existing name rows and pointers to them stay
    // valid.
    if (node->data(0, EditRole).toBool() == edit)
        return;
    node->setData(0, EditRole, edit);
    // takeChildren() hands over ownership, hence the delete. If item was a name row, it is freed
    // here, so callers must not use it afterwards.
    qDeleteAll(node->takeChildren());
    createTypeTreewidgetItems(node, typesOf(node));
    node->setExpanded(true);
}

void CCompBondFigures::slotBondItemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    if (!item)
        return;
    QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return;
    // Only names under a node in edit mode have check boxes; a click anywhere else changes
    // nothing.
    const QVariant edit = parent->data(0, EditRole);
    if (!edit.isValid() || !edit.toBool())
        return;
    const CompositionBondPtr before = getCompositionBond(item);
    if (!before)
        return;
    if (parent->type() != BondTypesRow && parent->type() != GroupRow)
        return;

    CompositionBondPtr after;
    {
        // The figure is copied as it stands in the composition's own frame.
        const IdentityPlacementScope identity(composition);
        // The change is made on a copy, so receivers of signalChangeBond get the untouched old
        // bond next to the new one.
        after = std::make_shared<CompositionBond>(*before);
    }

    // The check box already shows its new state here, so it tells whether to add or to remove the
    // name.
    const bool checked = item->checkState(0) == Qt::Checked;
    const QString name = item->text(0);
    BondComplexType types = typesOf(parent);
    if (parent->type() == BondTypesRow) {
        if (checked)
            types.addType(name);
        else
            types.removeType(name);
        after->setBondComplexType(types);
    } else {
        QSet<BondComplexType> groups = after->getConnectsWith();
        // An element of a set cannot be changed in place, so the old value is taken out and the
        // changed one inserted. With groups {A} and {C}, checking B in the first removes {A} and
        // inserts {A, B}.
        groups.remove(types);
        if (checked)
            types.addType(name);
        else
            types.removeType(name);
        groups.insert(types);
        after->setConnectsWith(groups);
    }
    // Must follow the bond's new content, or the next click in this group would look for a set
    // that the bond no longer has.
    parent->setData(0, TypesRole, QVariant::fromValue(types));

    // Stored before the signal, so a further click builds on the new bond. Nothing touches the
    // rows after the emit, because a receiver may refill the tree and free them.
    setCompositionBond(item, after);
    emit signalChangeBond(before, after);
}

void CCompBondFigures::slotListBondClickSpace()
{
    // The space key takes the same path as a click; a null current item is turned away there.
    slotBondItemClicked(bondTree->currentItem(), bondTree->currentColumn());
}

void CCompBondFigures::addNewGroupItem(QTreeWidgetItem* item)
{
    // On a group row the new group becomes its sibling, so the work goes on with the common
    // parent.
    if (item && item->type() == GroupRow)
        item = item->parent();
    if (!item || item->type() != ConnectedWithRow) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można dodać nowej grupy dla podanego obiektu"));
        return;
    }
    const CompositionBondPtr bond = getCompositionBond(item);
    if (!bond)
        return;
    // Groups are elements of a set, which can hold the empty one only once.
    if (bond->getConnectsWith().contains(BondComplexType())) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wiązanie zawiera już pustą listę!"));
        return;
    }
    // This adds only a row; the bond gets the group when slotBondItemClicked() handles its first
    // checked name.
    createGroupTreewidgetItems(item, BondComplexType());
    item->setExpanded(true);
}

void CCompBondFigures::removeGroupItem(QTreeWidgetItem* item)
{
    if (!item || item->type() != GroupRow)
        return;
    const CompositionBondPtr bond = getCompositionBond(item);
    QTreeWidgetItem* parent = item->parent();
    if (!bond || !parent)
        return;
    QSet<BondComplexType> groups = bond->getConnectsWith();
    if (!groups.remove(typesOf(item))) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można usunąć grupy!"));
        return;
    }
    bond->setConnectsWith(groups);

    // The pick may point at the group about to be freed, so it is dropped first.
    if (isInside(itemInScenePickMode, item))
        itemInScenePickMode = nullptr;
    const int at = parent->indexOfChild(item);
    delete parent->takeChild(at);
    // Later groups move up one place: after index 1 of three is removed, "Group 3" sits at index 1
    // and becomes "Group 2".
    for (int i = at; i < parent->childCount(); ++i)
        if (parent->child(i)->type() == GroupRow)
            parent->child(i)->setText(0, tr("Group %1").arg(i + 1));
}

void CCompBondFigures::getBondsTypeFromScene(QTreeWidgetItem* item)
{
    QTreeWidgetItem* node = nodeOf(item);
    if (!isTypeNode(node))
        return;
    // Only one node waits for a pick at a time, so the earlier one loses its icon.
    if (itemInScenePickMode && itemInScenePickMode != node)
        itemInScenePickMode->setIcon(0, QIcon());
    // Emitted before the new node is recorded: if a receiver answers with
    // finishedGettingBondTypes(), that ends the earlier pick and not this one.
    emit signalGettingBondTypeFromSceneMode(true);
    node->setIcon(0, QIcon(scenePickIcon));
    // Edit mode gives a row to every known name, so setBondTypeFromScene() can also check types
    // the node lacks so far.
    setEditModeItem(node, true);
    itemInScenePickMode = node;
}

void CCompBondFigures::setBondTypeFromScene(QSet<QString> types)
{
    QTreeWidgetItem* node = itemInScenePickMode;
    if (!node)
        return;
    // Without edit mode the node has rows only for its present types, so new ones could not be
    // checked. The menu keeps "Edit" disabled during a pick so that the flag stays on.
    if (!node->data(0, EditRole).toBool())
        throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                            QStringLiteral("Bond types item widget is not edit mode"), __LINE__,
                            QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < node->childCount(); ++i)
        if (node->child(i)->type() == TypeNameRow)
            rows.append(node->child(i));
    for (QTreeWidgetItem* row : rows) {
        // A receiver of the change may have refilled the list: the rows are gone then.
        if (itemInScenePickMode != node)
            return;
        const bool member = types.contains(row->text(0));
        // Only rows that differ are toggled, and each one emits its own signalChangeBond. With A
        // checked and B picked, A is unchecked and B checked, which gives two signals, while C
        // stays as it is.
        if (member == (row->checkState(0) == Qt::Checked))
            continue;
        row->setCheckState(0, member ? Qt::Checked : Qt::Unchecked);
        // setCheckState() does not emit itemClicked, so the change is passed to the bond by a
        // direct call.
        slotBondItemClicked(row, 0);
    }
    if (itemInScenePickMode != node)
        return;
    // Back in read mode the node lists only the names it now holds.
    setEditModeItem(node, false);
    node->setIcon(0, QIcon());
    itemInScenePickMode = nullptr;
}

void CCompBondFigures::finishedGettingBondTypes()
{
    if (!itemInScenePickMode)
        return;
    // Ends the pick only; the node stays in edit mode and keeps its check boxes.
    itemInScenePickMode->setIcon(0, QIcon());
    itemInScenePickMode = nullptr;
}

void CCompBondFigures::slotListRightClickRelease()
{
    const QPoint globalPos = QCursor::pos();
    QTreeWidgetItem* item = bondTree->itemAt(bondTree->viewport()->mapFromGlobal(globalPos));
    if (!item)
        return;
    // A right click outside the selection selects just that row, while one inside it keeps the
    // whole selection for the menu.
    if (!item->isSelected()) {
        bondTree->clearSelection();
        item->setSelected(true);
    }
    // The menu of a bond row is left to the receiver of the signal; only the child rows get one
    // here.
    if (item->type() == BondRow) {
        emit signalListRightClick();
        return;
    }
    QMenu menu(this);
    fillItemMenu(menu, item);
    if (menu.actions().isEmpty())
        return;
    if (QAction* chosen = menu.exec(globalPos))
        applyItemMenuChoice(item, chosen);
}

void CCompBondFigures::fillItemMenu(QMenu& menu, QTreeWidgetItem* item)
{
    if (!item)
        return;
    const int type = item->type();
    // Relies on the order of the row type numbers, with BondTypesRow lowest and TypeNameRow
    // highest among the child rows.
    if (type < BondTypesRow || type > TypeNameRow)
        return;
    if (type == GroupRow || type == ConnectedWithRow) {
        QAction* add = menu.addAction(QIcon(QStringLiteral(":/icons/img/ico/append.png")), tr("Add new group"));
        // The data string identifies the entry in applyItemMenuChoice(), so the choice does not
        // depend on the translated text.
        add->setData(QStringLiteral("addGroup"));
    }
    // This row only holds groups and has no type set of its own to pick or edit.
    if (type == ConnectedWithRow)
        return;
    if (type == GroupRow) {
        QAction* remove = menu.addAction(QIcon(QStringLiteral(":/icons/img/ico/take.png")), tr("Remove group"));
        remove->setData(QStringLiteral("removeGroup"));
    }
    QAction* fromScene = menu.addAction(QIcon(scenePickIcon), tr("Set bond types from other bond"));
    fromScene->setData(QStringLiteral("fromScene"));
    // The entry is hidden when the list was created without a designer.
    fromScene->setVisible(designer != nullptr);
    QAction* edit = menu.addAction(tr("Edit"));
    edit->setData(QStringLiteral("edit"));
    edit->setCheckable(true);
    const QTreeWidgetItem* node = nodeOf(item);
    edit->setChecked(node && node->data(0, EditRole).toBool());
    // Leaving edit mode during a pick would make setBondTypeFromScene() throw, so the entry is
    // locked until the pick ends.
    edit->setEnabled(itemInScenePickMode == nullptr);
}

void CCompBondFigures::applyItemMenuChoice(QTreeWidgetItem* item, QAction* chosen)
{
    if (!item || !chosen || !chosen->isEnabled())
        return;
    const QString what = chosen->data().toString();
    if (what == QLatin1String("edit")) {
        // The new state of the check box: the opposite of the node's flag when the menu opened.
        const QTreeWidgetItem* node = nodeOf(item);
        setEditModeItem(item, !(node && node->data(0, EditRole).toBool()));
    } else if (what == QLatin1String("fromScene")) {
        getBondsTypeFromScene(item);
    } else if (what == QLatin1String("addGroup")) {
        addNewGroupItem(item);
    } else if (what == QLatin1String("removeGroup")) {
        removeGroupItem(item);
    }
}

void CCompBondFigures::slotListPressDelete()
{
    const QList<QTreeWidgetItem*> selected = bondTree->selectedItems();
    // A single selected group is removed here; any other selection, an empty one included, is
    // passed on as a signal.
    if (selected.size() == 1 && selected.first()->type() == GroupRow)
        removeGroupItem(selected.first());
    else
        emit signalListPressDelete();
}

void CCompBondFigures::slotBondsSelectionChange()
{
    for (int i = 0; i < bondTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = bondTree->topLevelItem(i);
        const CompositionBondPtr bond = row->data(0, BondRole).value<CompositionBondPtr>();
        if (!bond)
            continue;
        // Every bond row is visited, so bonds that have just lost the selection are unselected
        // too.
        if (row->isSelected())
            bond->select();
        else
            bond->unselect();
    }
    // One refresh after the loop shows all the changes together; a list without a designer skips
    // it.
    if (designer)
        designer->refresh();
}
