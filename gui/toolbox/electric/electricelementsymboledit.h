#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/figure/electric/electricfiguredraw.h"

#include <memory>

class LibraryManager;
class LibrarySymbolsExplorerWidget;

/// Gives an electric element another electrical symbol chosen from the symbol library ("Edit electrical
/// symbol"). The element stays in view mode while the panel is open. OK disconnects the element in every
/// scheme of the project and assigns the chosen symbol to its composition, all as one undoable step; with
/// nothing chosen OK changes nothing.
class WORKPANES_EXPORT ElectricElementSymbolEdit : public ElectricFigureDraw
{
    Q_OBJECT

public:
    ElectricElementSymbolEdit(Designer* designer, LibraryManager* libraryManager,
                              std::shared_ptr<ElectricElement> element, CommandManager* commandManager,
                              QWidget* parent);

    LibrarySymbolsExplorerWidget* getSymbolExplorer() const { return symbolExplorer; }

public slots:
    void slotCallOk();
    void slotCallCancel();

protected:
    /// Runs the change on OK; the designer's signals stay connected, the dock deletes the page.
    void close() override;

private:
    LibrarySymbolsExplorerWidget* symbolExplorer = nullptr;
};
