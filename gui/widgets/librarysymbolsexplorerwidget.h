/*
 * Declares a panel that joins a symbol tree with its filter field and hands the tree's selection
 * on to the caller, keeping no copy of it.
 */
#pragma once

#include "gadgets_export.h"

#include "core/model/models/electricsymbol.h"

#include <QString>
#include <QWidget>

#include <memory>

class LibraryManager;
class LibrarySymbolsExplorerTree;
class LineEditClear;

/// The symbol list with a filter field below it; the list is filtered after each keystroke.
class GADGETS_EXPORT LibrarySymbolsExplorerWidget : public QWidget
{
    Q_OBJECT

public:
    LibrarySymbolsExplorerWidget(LibraryManager* manager, ElectricSymbol::SymbolType type, QWidget* parent = nullptr,
                                 int preselectedId = -1);

    // Returns -1 while nothing is selected; the symbol getter below then returns null.
    int getChoosenId() const;
    std::shared_ptr<ElectricSymbol> getChoosenElectricSymbol();
    ElectricSymbol::SymbolType getSymbolType() const;
    LibrarySymbolsExplorerTree* getExplorerTree() const { return tree; }
    LineEditClear* getFilterField() const { return filter; }

public slots:
    void slotSearch(QString text);

private:
    // Both widgets are placed in this panel's layout, which makes them its children: Qt deletes
    // them with the panel, and callers of the getters must not.
    LibrarySymbolsExplorerTree* tree;
    LineEditClear* filter;
};
