/*
 * Fills a three-column tree with the library's symbols of one type and answers which of them is
 * selected. Each row carries only its symbol id, and the symbol itself is fetched from the library
 * when asked for. Filtering hides rows instead of removing them, so a changed filter text needs no
 * reload.
 */
#include "librarysymbolsexplorertree.h"

#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"
#include "system/system.h"

#include <QHeaderView>
#include <QIcon>
#include <QPixmap>

LibrarySymbolsExplorerTree::LibrarySymbolsExplorerTree(LibraryManager* manager, ElectricSymbol::SymbolType type,
                                                       QWidget* parent, int preselectedId)
    : QTreeWidget(parent), libraryManager(manager), symbolType(type)
{
    nameColumn = 1;
    createSymbolsTree(preselectedId);
}

void LibrarySymbolsExplorerTree::createSymbolsTree(int preselectedId)
{
    clear();
    setColumnCount(3);
    setHeaderLabels({tr("Image"), tr("Name"), tr("Description")});
    setIconSize(QSize(128, 128));
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Without a manager or a symbol library the tree keeps its headers and stays empty.
    std::shared_ptr<LibrarySymbols> symbols = libraryManager ? libraryManager->getLibrarySymbols() : nullptr;
    if (symbols) {
        for (int id : symbols->getAllIDs()) {
            if (symbols->isOld(id) || symbols->getSymbolType(id) != symbolType)
                continue;
            QTreeWidgetItem* item = addItem(id);
            if (id == preselectedId) {
                setCurrentItem(item);
                item->setSelected(true);
            }
        }
    }
    header()->resizeSections(QHeaderView::ResizeToContents);
    // Sorting comes after the fill, so the library's id order does not matter; the preselected row
    // is held as an item, not as a row number, and stays current when it moves.
    sortItems(nameColumn, Qt::AscendingOrder);
}

QTreeWidgetItem* LibrarySymbolsExplorerTree::addItem(int id)
{
    // Needs a non-null manager and library, which the fill loop has checked before it calls.
    std::shared_ptr<LibrarySymbols> symbols = libraryManager->getLibrarySymbols();
    auto* item = new QTreeWidgetItem();
    item->setIcon(0, QIcon(QPixmap::fromImage(symbols->getImage(id))));
    // Shown in the interface's language, as the library's other texts are.
    const System* system = System::getInstance();
    // Sorting and filtering read this column, so both work on the translated name and not on the
    // library's own.
    item->setText(nameColumn, system->libraryTranslateFunction(QStringLiteral("Symbol"), symbols->getSymbolName(id)));
    item->setText(2, system->libraryTranslateFunction(QStringLiteral("Symbol"), symbols->getSymbolDescription(id)));
    item->setData(0, ID_ROLE, id);
    addTopLevelItem(item);
    return item;
}

bool LibrarySymbolsExplorerTree::filterText(QString text)
{
    return showItem(text, invisibleRootItem());
}

bool LibrarySymbolsExplorerTree::showItem(QString text, QTreeWidgetItem* item)
{
    bool childMatched = false;
    // The recursive call stands before the `||` so that it runs for each child even after a match.
    // With the text "res" and the rows "Resistor" and "Diode", the first already gives true, yet
    // "Diode" must still be visited to be hidden.
    for (int i = 0; i < item->childCount(); ++i)
        childMatched = showItem(text, item->child(i)) || childMatched;
    const bool matched = childMatched || item->text(nameColumn).contains(text, Qt::CaseInsensitive);
    // The invisible root only starts the recursion and is no row, so it is not hidden when nothing
    // matches.
    if (item != invisibleRootItem())
        item->setHidden(!matched);
    return matched;
}

int LibrarySymbolsExplorerTree::getChoosenId() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return -1;
    return selected.first()->data(0, ID_ROLE).toInt();
}

std::shared_ptr<ElectricSymbol> LibrarySymbolsExplorerTree::getChoosenElectricSymbol()
{
    const int id = getChoosenId();
    // Null stands for "nothing selected" as well as for a tree built without a manager.
    if (id == -1 || !libraryManager)
        return nullptr;
    return libraryManager->getLibrarySymbols()->getSymbolById(id);
}
