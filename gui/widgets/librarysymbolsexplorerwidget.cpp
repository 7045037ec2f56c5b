/*
 * Stacks the symbol tree above a filter field and connects the two: typed text goes to the tree,
 * and the tree's answer whether anything matched goes back to the field. Questions about the
 * selection are passed straight to the tree, which holds that state.
 */
#include "librarysymbolsexplorerwidget.h"

#include "librarysymbolsexplorertree.h"

#include "core/x/designer/lineedit.h"

#include <QVBoxLayout>

LibrarySymbolsExplorerWidget::LibrarySymbolsExplorerWidget(LibraryManager* manager, ElectricSymbol::SymbolType type,
                                                           QWidget* parent, int preselectedId)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    tree = new LibrarySymbolsExplorerTree(manager, type, this, preselectedId);
    filter = new LineEditClear(this, true, 0);
    filter->setPlaceholderText(tr("Filter..."));
    layout->addWidget(tree);
    layout->addWidget(filter);
    // Queued, so the filter runs from the event loop with its own copy of the text, after the
    // field has finished handling the edit.
    connect(filter, &QLineEdit::textChanged, this, &LibrarySymbolsExplorerWidget::slotSearch, Qt::QueuedConnection);
}

int LibrarySymbolsExplorerWidget::getChoosenId() const
{
    return tree->getChoosenId();
}

std::shared_ptr<ElectricSymbol> LibrarySymbolsExplorerWidget::getChoosenElectricSymbol()
{
    return tree->getChoosenElectricSymbol();
}

ElectricSymbol::SymbolType LibrarySymbolsExplorerWidget::getSymbolType() const
{
    return tree->getSymbolType();
}

void LibrarySymbolsExplorerWidget::slotSearch(QString text)
{
    filter->setFound(tree->filterText(text));
}
