#pragma once

#include "gadgets_export.h"

#include "core/model/models/electricsymbol.h"

#include <QString>
#include <QTreeWidget>

#include <memory>

class LibraryManager;
class QTreeWidgetItem;

/// A flat list of the current electrical symbols of one kind: picture, name and description, sorted
/// by name and filterable by name. The symbol id is kept in role 257 of column 0.
class GADGETS_EXPORT LibrarySymbolsExplorerTree : public QTreeWidget
{
    Q_OBJECT

public:
    static constexpr int ID_ROLE = Qt::UserRole + 1;

    LibrarySymbolsExplorerTree(LibraryManager* manager, ElectricSymbol::SymbolType type, QWidget* parent = nullptr,
                               int preselectedId = -1);

    /// True when at least one symbol stays visible; matching ignores case, empty text shows all.
    bool filterText(QString text);
    /// The id of the first selected item, -1 when nothing is selected.
    int getChoosenId() const;
    std::shared_ptr<ElectricSymbol> getChoosenElectricSymbol();
    ElectricSymbol::SymbolType getSymbolType() const { return symbolType; }

protected:
    void createSymbolsTree(int preselectedId);
    QTreeWidgetItem* addItem(int id);
    bool showItem(QString text, QTreeWidgetItem* item);

private:
    LibraryManager* libraryManager;
    ElectricSymbol::SymbolType symbolType;
    int nameColumn = 1;
};
