/*
 * Shows the compositions of a project, or those inside one composition, as a tree with check
 * boxes, a header box and a filter line. The choice itself lives in savedSelection, which maps a
 * composition to a flag; a rebuild discards the items and takes their check marks from it. The
 * bulk selection methods therefore refill the map first, then set selectionMode and rebuild. A
 * click on an item updates the map and spreads through the tree by rules that depend on
 * visibleType. Tree signals are blocked during these writes so that they do not come back as
 * clicks.
 */
#include "core/x/designer/component/ctreewidgetcompositions.h"

#include "core/x/designer/component/checkedheaderview.h"
#include "core/x/designer/lineedit.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QHeaderView>
#include <QMetaType>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

void registerCompositionPtr()
{
    // The type must be known to the meta-type system to be stored in item data and passed through
    // queued signals.
    static const int id = qRegisterMetaType<CompositionPtr>("CompositionPtr");
    Q_UNUSED(id)
}

/// Clears a flag when a scope ends, also when it ends by an exception.
struct FlagReset
{
    bool& flag;
    ~FlagReset() { flag = false; }
};

} // namespace

CTreeWidgetCompositions::CTreeWidgetCompositions(QWidget* parent) : QWidget(parent)
{
    registerCompositionPtr();
    compositionIcon = QIcon(QStringLiteral(":/icons/img/ico/project/Composition.png"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tree);

    filterLine = new LineEditClear(this, true, 0);
    filterLine->setPlaceholderText(tr("Filter..."));
    layout->addWidget(filterLine);
    // Queued, so the filter runs after the code that changed the text has returned. The clear at
    // the end of a rebuild thus filters the finished tree.
    connect(filterLine, &QLineEdit::textChanged, this, &CTreeWidgetCompositions::slotSearch, Qt::QueuedConnection);

    // Starts with two states; storeVisibleType turns on the third for VisibleLevels.
    header = new CheckedHeaderView(Qt::Horizontal, false, this);
    tree->setHeader(header);
    tree->headerItem()->setText(nameColumn, QString());
    header->setSectionResizeMode(QHeaderView::Stretch);

    connect(header, &CheckedHeaderView::signalChangeCheckState, this,
            &CTreeWidgetCompositions::slotChangeHeaderCheckState);
    connect(tree, &QTreeWidget::itemChanged, this, &CTreeWidgetCompositions::itemChanged);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &CTreeWidgetCompositions::compositionMarked);
}

CTreeWidgetCompositions::~CTreeWidgetCompositions()
{
    composition.reset();
    project.reset();
    savedSelection.clear();
}

// ---- binding and rebuilding

void CTreeWidgetCompositions::checkVisibleType() const
{
    // The check relies on the order of the enum: a type placed before VisibleCompact or after
    // VisibleLevels is rejected with an exception.
    if (visibleType < VisibleCompact || visibleType > VisibleLevels)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Visible type is not supported"));
}

void CTreeWidgetCompositions::storeVisibleType(VisibleType type)
{
    visibleType = type;
    checkVisibleType();
    header->setThreeState(type == VisibleLevels);
}

void CTreeWidgetCompositions::setProject(ProjectPtr value, VisibleType type)
{
    // Project and composition exclude each other. getCompositions asks the project first, so each
    // setter has to drop the other source.
    composition.reset();
    storeVisibleType(type);
    project = std::move(value);
    updateCompositions(true);
}

void CTreeWidgetCompositions::setComposition(CompositionPtr value, VisibleType type)
{
    project.reset();
    storeVisibleType(type);
    composition = std::move(value);
    updateCompositions(true);
}

void CTreeWidgetCompositions::updateCompositions(bool reapply)
{
    // With reapply set, the selection methods called below end in updateCompositions(false). That
    // nested call returns here, and the outer call builds the items once, from the refreshed
    // record.
    if (rebuilding)
        return;
    rebuilding = true;
    FlagReset reset{rebuilding};
    {
        QSignalBlocker blocker(tree);
        tree->clear();
    }
    if (!project && !composition)
        return;
    checkVisibleType();
    if (reapply) {
        // A custom selection takes the default branch: savedSelection stays as it is, and
        // compositions that are still shown get their earlier marks back.
        switch (selectionMode) {
        case SelectTopLevel:
            header->setCheckState(visibleType == VisibleLevels ? Qt::Checked : Qt::PartiallyChecked);
            selectTopLevelCompositions();
            break;
        case SelectLowLevel:
            header->setCheckState(Qt::PartiallyChecked);
            selectLowLevelCompositions();
            break;
        case SelectAll:
            header->setCheckState(Qt::Checked);
            selectAllComposition();
            break;
        case SelectNone:
            header->setCheckState(Qt::Unchecked);
            unselectAllComposition();
            break;
        default:
            header->setCheckState(Qt::Unchecked);
            break;
        }
    }
    // In these two view types a virtual composition gets no item of its own as long as it has
    // children; they move up into its place.
    const bool replaceVirtual = visibleType == VisibleCompact || visibleType == VisibleLevels;
    for (const CompositionPtr& c : getCompositions())
        addTopLevelCompostionItem(c, replaceVirtual, false);
    // New items start out visible, so a filter text left from before would no longer match what is
    // shown.
    filterLine->clear();
}

// ---- items

static bool leftOut(const CompositionPtr& c, bool withHidden)
{
    // Null pointers, electric symbols and secret compositions are left out in each view type.
    // Internally invisible ones appear when withHidden is set.
    if (!c || c->isElectricSymbol() || c->isSecret())
        return true;
    return !c->isInternalVisible() && !withHidden;
}

void CTreeWidgetCompositions::addTopLevelCompostionItem(CompositionPtr c, bool replaceVirtual, bool replaceUser)
{
    // Returning here leaves out the whole subtree, since the children are not looked at.
    if (leftOut(c, visibleType == VisibleWithHidden))
        return;
    // Recursion nests these blockers. Each one restores the state it found, so an inner call does
    // not unblock the tree too early.
    QSignalBlocker blocker(tree);
    const QList<CompositionPtr> children = c->getCompositions(false);
    // A virtual composition without children still gets an item at the top level, whereas
    // addCompostionItem shows nothing for it further down.
    if ((replaceUser && c->isUser()) || (replaceVirtual && c->isVirtual() && !children.isEmpty())) {
        for (const CompositionPtr& child : children)
            addTopLevelCompostionItem(child, replaceVirtual, replaceUser);
        return;
    }
    auto* item = new QTreeWidgetItem(tree);
    fillCompositionItem(item, c);
    for (const CompositionPtr& child : children)
        addCompostionItem(item, child, replaceVirtual, replaceUser);
}

void CTreeWidgetCompositions::addCompostionItem(QTreeWidgetItem* parent, CompositionPtr c, bool replaceVirtual,
                                                bool replaceUser)
{
    if (leftOut(c, visibleType == VisibleWithHidden))
        return;
    QSignalBlocker blocker(tree);
    const QList<CompositionPtr> children = c->getCompositions(false);
    if ((replaceVirtual && c->isVirtual()) || (replaceUser && c->isUser())) {
        for (const CompositionPtr& child : children)
            addCompostionItem(parent, child, replaceVirtual, replaceUser);
        return;
    }
    auto* item = new QTreeWidgetItem(parent);
    fillCompositionItem(item, c);
    for (const CompositionPtr& child : children)
        addCompostionItem(item, child, replaceVirtual, replaceUser);
}

void CTreeWidgetCompositions::fillCompositionItem(QTreeWidgetItem* item, const CompositionPtr& c)
{
    QString text;
    QIcon icon;
    getCompositionInfo(c, text, icon);
    item->setText(nameColumn, text);
    item->setIcon(nameColumn, icon);
    item->setData(nameColumn, Qt::UserRole, QVariant::fromValue(c));
    // A composition without an entry in the record counts as unchecked.
    item->setCheckState(checkColumn, savedSelection.value(c, false) ? Qt::Checked : Qt::Unchecked);
}

void CTreeWidgetCompositions::getCompositionInfo(CompositionPtr c, QString& text, QIcon& icon)
{
    text = c->getCompositionTranslateName();
    icon = compositionIcon;
}

CompositionPtr CTreeWidgetCompositions::itemComposition(const QTreeWidgetItem* item)
{
    if (!item)
        return CompositionPtr();
    // An item that carries no composition yields a null pointer, which callers test for.
    return item->data(0, Qt::UserRole).value<CompositionPtr>();
}

bool CTreeWidgetCompositions::isSavedSelected(const CompositionPtr& c) const
{
    return savedSelection.value(c, false);
}

QList<CompositionPtr> CTreeWidgetCompositions::getCompositions()
{
    if (project)
        return project->getCompositions(true);
    if (composition)
        return composition->getCompositions(false);
    return {};
}

QList<CompositionPtr> CTreeWidgetCompositions::getLowLevelCompositions()
{
    if (project)
        return project->getLowLevelCompositions();
    if (composition)
        return composition->getLowLevelCompositions();
    return {};
}

// ---- recording selections

void CTreeWidgetCompositions::saveAsSelect(QList<CompositionPtr> list, bool value, bool recursive, bool keepVirtual,
                                           bool includeUser)
{
    for (const CompositionPtr& c : list) {
        if (!c)
            continue;
        const QList<CompositionPtr> children = c->getCompositions(false);
        // The children take the place of a virtual composition: one with two parts adds two
        // entries and none for itself. With keepVirtual, or without children, it is recorded like
        // any other.
        if (c->isVirtual() && !children.isEmpty() && !keepVirtual) {
            saveAsSelect(children, value, recursive, keepVirtual, includeUser);
            continue;
        }
        // A composition of the user's stands for its parts; one without parts (an element made in
        // the scheme) is itself the part.
        if (c->isUser() && !includeUser && !children.isEmpty()) {
            saveAsSelect(children, value, recursive, keepVirtual, false);
            continue;
        }
        savedSelection.insert(c, value);
        // With recursive set, the parts get entries in addition to their parent, so the whole
        // subtree carries the same value.
        if (recursive)
            saveAsSelect(children, value, recursive, keepVirtual, includeUser);
    }
}

void CTreeWidgetCompositions::selectAllComposition()
{
    if (!project && !composition)
        return;
    QSignalBlocker blocker(tree);
    savedSelection.clear();
    // In the VisibleLevels view a checked item stands for everything below it, so the top entries
    // are enough. The other views show a mark on each item and need the descendants recorded too.
    saveAsSelect(getCompositions(), true, visibleType != VisibleLevels, visibleType == VisibleWithVirtual, true);
    selectionMode = SelectAll;
    header->setCheckState(Qt::Checked);
    // No reapply: the record has just been filled, and the rebuild only has to show it.
    updateCompositions(false);
}

void CTreeWidgetCompositions::unselectAllComposition()
{
    if (!project && !composition)
        return;
    QSignalBlocker blocker(tree);
    savedSelection.clear();
    saveAsSelect(getCompositions(), false, true, visibleType == VisibleWithVirtual, true);
    selectionMode = SelectNone;
    header->setCheckState(Qt::Unchecked);
    updateCompositions(false);
}

void CTreeWidgetCompositions::selectTopLevelCompositions()
{
    // Outside VisibleLevels a checked item goes together with checked descendants, so choosing the
    // top level amounts to choosing everything.
    if (visibleType != VisibleLevels) {
        selectAllComposition();
        return;
    }
    if (!project && !composition)
        return;
    QSignalBlocker blocker(tree);
    savedSelection.clear();
    // One mark per branch, without descending. Virtual compositions and those of the user give way
    // to their parts if they have any.
    saveAsSelect(getCompositions(), true, false, false, false);
    selectionMode = SelectTopLevel;
    header->setCheckState(Qt::Checked);
    updateCompositions(false);
}

void CTreeWidgetCompositions::selectLowLevelCompositions()
{
    if (!project && !composition)
        return;
    QSignalBlocker blocker(tree);
    savedSelection.clear();
    // The list is recorded exactly as delivered, without descending and without replacing virtual
    // or user compositions by their parts.
    saveAsSelect(getLowLevelCompositions(), true, false, true, true);
    selectionMode = SelectLowLevel;
    header->setCheckState(Qt::PartiallyChecked);
    updateCompositions(false);
}

void CTreeWidgetCompositions::selectCompositions(QList<CompositionPtr> compositions)
{
    savedSelection.clear();
    const bool withVirtual = visibleType == VisibleWithVirtual;
    // The record was emptied first, so compositions outside the list end up unchecked. Descendants
    // of the given ones are marked too in the VisibleWithVirtual view, and not in the others.
    saveAsSelect(compositions, true, withVirtual, withVirtual, true);
    selectionMode = SelectCustom;
    updateCompositions(false);
}

void CTreeWidgetCompositions::selectCompositionsByZokID(QList<CompositionPath> paths)
{
    if (!project) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obsługi metody dla innego obiektu niż projekt"));
        return;
    }
    QList<CompositionPtr> found;
    // Paths that lead nowhere are dropped and the rest is still selected. One warning covers them,
    // however many there are.
    bool missing = false;
    for (const CompositionPath& path : paths) {
        CompositionPtr c = project->getCompositionByCompositionPath(path);
        if (c)
            found.append(c);
        else
            missing = true;
    }
    if (missing)
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono kompozycji po CompositionPath"));
    selectCompositions(found);
}

// ---- reading the selection

QList<CompositionPtr> CTreeWidgetCompositions::getSelectedCompositions()
{
    QList<CompositionPtr> list;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        getSelectedCompositionsFromItem(tree->topLevelItem(i), list);
    return list;
}

void CTreeWidgetCompositions::getSelectedCompositionsFromItem(QTreeWidgetItem* item, QList<CompositionPtr>& list)
{
    // A checked item answers for its subtree and ends the descent. A checked cabinet with three
    // checked parts gives one entry; if the cabinet is unchecked, its checked parts are listed one
    // by one.
    if (item->checkState(checkColumn) == Qt::Checked) {
        if (CompositionPtr c = itemComposition(item))
            list.append(c);
        return;
    }
    for (int i = 0; i < item->childCount(); ++i)
        getSelectedCompositionsFromItem(item->child(i), list);
}

QList<CompositionPtr> CTreeWidgetCompositions::getTopLevelCompositions()
{
    QList<CompositionPtr> list;
    // Read from the items, so the result has the children that replaced a virtual composition, not
    // the virtual composition itself.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (CompositionPtr c = itemComposition(tree->topLevelItem(i)))
            list.append(c);
    return list;
}

QList<CompositionPath> CTreeWidgetCompositions::getCompositionPathSelectedCompositions()
{
    QList<CompositionPath> list;
    for (const CompositionPtr& c : getSelectedCompositions())
        list.append(c->buildInternalPath());
    return list;
}

QList<int> CTreeWidgetCompositions::getCompositionPathIndexes()
{
    QList<int> list;
    for (const CompositionPtr& c : getSelectedCompositions())
        list.append(c->getInternalID());
    return list;
}

// ---- clicks and spreading

void CTreeWidgetCompositions::itemChanged(QTreeWidgetItem* item, int column)
{
    compositionItemClicked(item, column);
}

void CTreeWidgetCompositions::compositionItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // The spreading below sets further check marks, and each would otherwise arrive here again as
    // a change of its own.
    QSignalBlocker blocker(tree);
    const CompositionPtr c = itemComposition(item);
    const bool checked = item->checkState(checkColumn) == Qt::Checked;
    // The change signal also comes for texts, icons and other data. Comparing with the record lets
    // through real changes of the check mark; a composition without an entry counts as unchecked.
    const bool changed = savedSelection.contains(c) ? savedSelection.value(c) != checked : checked;
    if (!changed)
        return;
    savedSelection.insert(c, checked);
    updateTreeWidgetCheckState(item);
    // Has to follow the spreading, which still tests for the earlier mode SelectNone.
    selectionMode = SelectCustom;
    // The header now matches none of the bulk selections. Setting its state emits no signal, so no
    // bulk selection is started.
    header->setCheckState(Qt::Unchecked);
    // Reported from the event loop: this runs inside the clicked item's own setData, which still reads
    // the item after its change signal, and a receiver may rebuild the tree (the valuation does),
    // deleting every item.
    QMetaObject::invokeMethod(this, &CTreeWidgetCompositions::sigCompositionSelectionChange, Qt::QueuedConnection);
}

void CTreeWidgetCompositions::setItemState(QTreeWidgetItem* item, Qt::CheckState state)
{
    // Item and record change together, because later clicks are compared with the record and a
    // rebuild reads nothing else.
    item->setCheckState(checkColumn, state);
    updateStateSelectedCompositions(item);
}

void CTreeWidgetCompositions::updateStateSelectedCompositions(QTreeWidgetItem* item)
{
    if (CompositionPtr c = itemComposition(item))
        savedSelection.insert(c, item->checkState(checkColumn) == Qt::Checked);
}

void CTreeWidgetCompositions::updateTreeWidgetCheckState(QTreeWidgetItem* item)
{
    if (visibleType != VisibleLevels) {
        // In these views a parent follows its children and the children follow their parent, so
        // the change spreads both ways from the clicked item.
        updateParentItemsCheckState(item);
        updateChildItemsCheckState(item);
        return;
    }
    // The first click after an empty selection starts from a full one. If one of a cabinet's three
    // parts is clicked, the top items are all checked first; the level rules then replace that
    // cabinet by its three parts, while the other cabinets stay selected.
    if (selectionMode == SelectNone) {
        const Qt::CheckState kept = item->checkState(checkColumn);
        setSelectedTopLevel();
        setItemState(item, kept);
    }
    setLevelItemsCheckState(item, item->checkState(checkColumn));
}

void CTreeWidgetCompositions::updateParentItemsCheckState(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) {
        // The parent takes the state its children share, and is unchecked as soon as one differs.
        // The first child exists, because the climb comes from a child.
        const Qt::CheckState first = parent->child(0)->checkState(checkColumn);
        Qt::CheckState state = first;
        for (int i = 1; i < parent->childCount(); ++i)
            if (parent->child(i)->checkState(checkColumn) != first) {
                state = Qt::Unchecked;
                break;
            }
        // Further ancestors depend on this parent's state, so if it does not change the climb can
        // stop.
        if (parent->checkState(checkColumn) == state)
            break;
        setItemState(parent, state);
    }
}

void CTreeWidgetCompositions::updateChildItemsCheckState(QTreeWidgetItem* item)
{
    const Qt::CheckState state = item->checkState(checkColumn);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        // A child that already has the state is skipped together with its subtree.
        if (child->checkState(checkColumn) == state)
            continue;
        setItemState(child, state);
        updateChildItemsCheckState(child);
    }
}

void CTreeWidgetCompositions::setSelectedTopLevel()
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        setItemState(tree->topLevelItem(i), Qt::Checked);
}

void CTreeWidgetCompositions::uncheckDescendants(QTreeWidgetItem* item)
{
    for (int i = 0; i < item->childCount(); ++i) {
        setItemState(item->child(i), Qt::Unchecked);
        uncheckDescendants(item->child(i));
    }
}

void CTreeWidgetCompositions::setChildItemsCheckState(QTreeWidgetItem* item, Qt::CheckState)
{
    // Moves the selection down one level: the direct children become checked and whatever lies
    // below them is cleared, so a branch is not selected twice.
    for (int i = 0; i < item->childCount(); ++i) {
        setItemState(item->child(i), Qt::Checked);
        uncheckDescendants(item->child(i));
    }
}

void CTreeWidgetCompositions::setParentItemsCheckState(QTreeWidgetItem* item, Qt::CheckState)
{
    // Climbs to the nearest checked ancestor and unchecks it. On the way the siblings at each
    // level are checked, so the rest of that ancestor's subtree stays selected. If a part in one
    // of two sections of a checked cabinet is chosen, the other section becomes checked and the
    // cabinet unchecked.
    for (QTreeWidgetItem* current = item; current; current = current->parent()) {
        if (current->checkState(checkColumn) != Qt::Unchecked) {
            setItemState(current, Qt::Unchecked);
            return;
        }
        QTreeWidgetItem* parent = current->parent();
        if (!parent)
            return;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i) != current)
                setItemState(parent->child(i), Qt::Checked);
    }
}

void CTreeWidgetCompositions::setLevelItemsCheckState(QTreeWidgetItem* item, Qt::CheckState state)
{
    // Unchecking an item with parts hands the selection to those parts. An item without parts is
    // checked again, so such a click does not drop it from the selection.
    if (state != Qt::Checked) {
        if (item->childCount() > 0)
            setChildItemsCheckState(item, state);
        else
            setItemState(item, Qt::Checked);
        return;
    }
    bool ancestorChecked = false;
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        if (p->checkState(checkColumn) == Qt::Checked) {
            ancestorChecked = true;
            break;
        }
    // No ancestor stands for this item, so it may carry the mark itself; marks below it would
    // select the same parts twice.
    if (!ancestorChecked) {
        uncheckDescendants(item);
        return;
    }
    // Not null, because a checked ancestor was found above. The item and its siblings together
    // take over from that ancestor.
    QTreeWidgetItem* parent = item->parent();
    for (int i = 0; i < parent->childCount(); ++i) {
        setItemState(parent->child(i), Qt::Checked);
        uncheckDescendants(parent->child(i));
    }
    setParentItemsCheckState(parent, Qt::Checked);
}

// ---- header, recomputation, filter, marking

void CTreeWidgetCompositions::slotChangeHeaderCheckState(Qt::CheckState checkState)
{
    {
        QSignalBlocker blocker(tree);
        switch (checkState) {
        case Qt::Unchecked:
            unselectAllComposition();
            break;
        case Qt::PartiallyChecked:
            // In the VisibleLevels view the header's middle state means the lowest level, and its
            // checked state the top one.
            if (visibleType == VisibleLevels)
                selectLowLevelCompositions();
            else
                selectTopLevelCompositions();
            break;
        case Qt::Checked:
            selectAllComposition();
            break;
        }
        filterLine->clear();
    }
    // Emitted directly, unlike after a click on an item: the header does nothing more after its
    // own signal, so a receiver may rebuild the tree here.
    emit sigCompositionSelectionChange();
}

void CTreeWidgetCompositions::updateCheckState()
{
    checkTreeWidgetCheckedState(tree);
}

bool CTreeWidgetCompositions::isAllChildChecked(QTreeWidgetItem* item)
{
    // An item without children would count as fully checked, which is why callers look at
    // childCount first and use a leaf's own mark.
    bool all = true;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->childCount() > 0) {
            // The recursion runs before the result is combined, so inner items further on are
            // still brought up to date after one unchecked leaf has been found.
            const bool full = isAllChildChecked(child);
            child->setCheckState(checkColumn, full ? Qt::Checked : Qt::Unchecked);
            all = all && full;
        } else {
            all = all && child->checkState(checkColumn) == Qt::Checked;
        }
    }
    return all;
}

void CTreeWidgetCompositions::checkTreeWidgetCheckedState(QTreeWidget* treeWidget)
{
    // Marks of items with children are derived anew from the leaves up. The items and the header
    // change here; savedSelection and selectionMode do not.
    QSignalBlocker blocker(treeWidget);
    bool allTop = true;
    for (int i = 0; i < treeWidget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = treeWidget->topLevelItem(i);
        if (item->childCount() > 0)
            item->setCheckState(checkColumn, isAllChildChecked(item) ? Qt::Checked : Qt::Unchecked);
        allTop = allTop && item->checkState(checkColumn) == Qt::Checked;
    }
    QSignalBlocker headerBlocker(header);
    // For a tree without items allTop keeps its initial value and the header becomes checked.
    header->setCheckState(allTop ? Qt::Checked : Qt::Unchecked);
}

void CTreeWidgetCompositions::slotSearch(QString text)
{
    filterLine->setFound(showItem(text, tree->invisibleRootItem()));
}

bool CTreeWidgetCompositions::showItem(const QString& text, QTreeWidgetItem* item)
{
    bool childShown = false;
    // The recursive call stands first in the condition. In the other order it would be skipped
    // after the first match, and later siblings would keep their old visibility.
    for (int i = 0; i < item->childCount(); ++i)
        childShown = showItem(text, item->child(i)) || childShown;
    // The invisible root has no row to hide; it just reports whether anything matched. An empty
    // filter counts as found even in an empty tree.
    if (item == tree->invisibleRootItem())
        return childShown || text.isEmpty();
    // A match keeps its ancestors visible, since a hidden parent would hide it too. Filtering for
    // "door" shows "Left door" and the cabinet around it but hides a "Shelf" beside it, and a
    // match on the cabinet alone does not show its parts.
    const bool shown = item->text(nameColumn).contains(text, Qt::CaseInsensitive) || childShown;
    item->setHidden(!shown);
    return shown;
}

void CTreeWidgetCompositions::compositionMarked()
{
    // This follows the highlighted row, which is independent of the check marks. Losing the
    // highlight reports nothing, and with several rows the first in the list counts.
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    if (selected.isEmpty())
        return;
    if (CompositionPtr c = itemComposition(selected.first()))
        emit sigCompositionMarked(ZOKID(c->getZOKID()));
}
