/*
 * Keeps a list of compositions and a tree that mirrors it, one item per entry. The list leads: an
 * addition is appended to both, while removing single entries changes the list first and then
 * rebuilds the tree from it. User input arrives through the tree's signals, and removals are
 * reported through one signal that carries either the removed composition or an empty pointer for
 * a change in bulk. Clicks hand the chosen compositions to the selection manager of the designer's
 * current project.
 */
#include "gui/toolbox/composition/operation/ccompositionlist.h"

#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "gui/widgets/qtoverload/treewidget.h"

#include <QCursor>
#include <QDebug>
#include <QMenu>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

CCompositionList::CCompositionList(Designer* designer, QString title, QWidget* parent)
    : CTool(parent), designer(designer)
{
    qRegisterMetaType<CompositionPtr>("CompositionPtr");
    setTitle(title);
    turnOffGroup();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    tree = new TreeWidget(parent);
    // The layout makes the tree a child of this widget, whatever parent it was built with.
    layout->addWidget(tree);
    tree->setHeaderLabel(tr("Composition"));
    tree->setSortingEnabled(true);
    connect(tree, &TreeWidget::signalMouseRightButtonRelease, this, &CCompositionList::slotListRightClickRelease);
    connect(tree, &TreeWidget::signalPressDelete, this, &CCompositionList::slotListPressDelete);
    connect(tree, &QTreeWidget::itemClicked, this, &CCompositionList::slotSelectionChange);
}

void CCompositionList::addComposition(CompositionPtr composition)
{
    compositions.append(composition);
    addItem(composition);
}

// An empty pointer still gets an item, with blank text, so the tree and the list keep the same
// number of entries.
void CCompositionList::addItem(CompositionPtr composition)
{
    auto* item = new QTreeWidgetItem(tree);
    item->setText(0, composition ? composition->getCompositionTranslateName() : QString());
    item->setData(0, Qt::UserRole, QVariant::fromValue(composition));
}

bool CCompositionList::hasKeyboardFocus() const
{
    return tree->hasFocus();
}

void CCompositionList::removeComposition(CompositionPtr composition)
{
    compositions.removeAll(composition);
    updateCompositionsTree();
    emit signalRemoveComposition(composition);
}

void CCompositionList::removeAll()
{
    compositions.clear();
    tree->clear();
    emit signalRemoveComposition(CompositionPtr());
}

void CCompositionList::updateCompositionsTree()
{
    tree->clear();
    for (const CompositionPtr& composition : compositions)
        addItem(composition);
}

QList<CompositionPtr> CCompositionList::selectedCompositions() const
{
    QList<CompositionPtr> selected;
    for (QTreeWidgetItem* item : tree->selectedItems())
        selected << item->data(0, Qt::UserRole).value<CompositionPtr>();
    return selected;
}

void CCompositionList::slotListPressDelete()
{
    // The tree is rebuilt once after the loop, so a receiver of the signal finds the composition
    // gone from getCompositions() while its item is still shown.
    for (const CompositionPtr& composition : selectedCompositions()) {
        compositions.removeAll(composition);
        emit signalRemoveComposition(composition);
    }
    updateCompositionsTree();
}

void CCompositionList::slotListRightClickRelease()
{
    // itemAt() expects viewport coordinates; mapping through the tree itself would be off by the
    // height of the header.
    QTreeWidgetItem* item = tree->itemAt(tree->viewport()->mapFromGlobal(QCursor::pos()));
    if (!item)
        return;
    // A right click outside the selection moves the selection to that item; inside it, the whole
    // selection stays and "Remove" acts on all of it.
    if (!item->isSelected()) {
        for (QTreeWidgetItem* selected : tree->selectedItems())
            selected->setSelected(false);
        item->setSelected(true);
    }
    if (tree->selectedItems().isEmpty())
        return;
    const QIcon icon(QStringLiteral(":/icons/img/ico/composition_remove_composition.png"));
    QMenu menu(this);
    QAction* remove = menu.addAction(icon, tr("Remove"));
    menu.addSeparator();
    QAction* removeEvery = menu.addAction(icon, tr("Remove all"));
    // Sends one signal with an empty pointer for the whole removal: with three entries selected,
    // Delete sends three signals and this action one.
    connect(remove, &QAction::triggered, this, [this]() {
        for (const CompositionPtr& composition : selectedCompositions())
            compositions.removeAll(composition);
        updateCompositionsTree();
        emit signalRemoveComposition(CompositionPtr());
    });
    connect(removeEvery, &QAction::triggered, this, &CCompositionList::removeAll);
    menu.exec(QCursor::pos());
}

void CCompositionList::slotSelectionChange()
{
    const QList<QTreeWidgetItem*> items = tree->selectedItems();
    if (items.isEmpty() || !designer)
        return;
    ProjectPtr project = designer->getProject();
    std::shared_ptr<SelectionManager> selection = project ? project->selector() : nullptr;
    if (!selection)
        return;
    // Cleared once before the loop; inside it, each pass would drop the composition selected by
    // the pass before.
    selection->unselectAllObjects3D();
    for (QTreeWidgetItem* item : items) {
        qDebug() << "select" << item->text(0);
        const CompositionPtr composition = item->data(0, Qt::UserRole).value<CompositionPtr>();
        if (composition)
            selection->selectObject3D(composition, SelectionModes::SingleSelection);
    }
    designer->refresh();
}
