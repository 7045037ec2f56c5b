#pragma once

#include "gadgets_export.h"

#include "core/model/models/electricsymbol.h"

#include <QDialog>
#include <QHash>
#include <QList>

#include <memory>

class Composition;
class LibraryManager;
class LibrarySymbolsExplorerWidget;
class QToolButton;
class QTreeWidgetItem;

namespace Ui {
class GetElectricSymbolDialog;
}

/// The modal chooser of the electrical symbol of a new composition: first one large button per
/// distinct symbol that the given compositions carry, then, on request, the full symbol list.
class GADGETS_EXPORT GetElectricSymbolDialog : public QDialog
{
    Q_OBJECT

public:
    GetElectricSymbolDialog(LibraryManager* manager, QList<std::shared_ptr<Composition>> compositions,
                            ElectricSymbol::SymbolType type, QWidget* parent = nullptr);
    ~GetElectricSymbolDialog() override;

    /// Empty while nothing was chosen, or when the catalogue lacks the chosen id.
    std::shared_ptr<ElectricSymbol> getElectricSymbol();
    int getChoosenId() const { return choosenId; }
    QList<QToolButton*> getSymbolButtons() const { return symbolButtons.keys(); }
    LibrarySymbolsExplorerWidget* getExplorer() const { return explorer; }
    Ui::GetElectricSymbolDialog* getUi() const { return ui; }

protected:
    void createSymbolButtons(const QList<std::shared_ptr<Composition>>& compositions);

private slots:
    void on_toolButtonShowAllSymbols_released();
    void slotSymbolButtonReleased();
    void slotSymbolsTreeWidgetClicked(QTreeWidgetItem* item, int column);

private:
    LibraryManager* libraryManager;
    QHash<QToolButton*, int> symbolButtons;
    int choosenId = -1;
    LibrarySymbolsExplorerWidget* explorer = nullptr;
    ElectricSymbol::SymbolType symbolType;
    Ui::GetElectricSymbolDialog* ui;
};
