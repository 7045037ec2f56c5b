/*
 * Lets the user pick another symbol for an element in a library explorer and applies the choice
 * when the panel closes. The constructor opens the explorer on the element's present symbol.
 * close() gathers a disconnect for each scheme where the composition is placed, adds the
 * assignment, and hands them to the command manager as one container. The base class's close() has
 * to come last, because the work before it still needs the element and the designer.
 */
#include "gui/toolbox/electric/electricelementsymboledit.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/commandmanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "gui/widgets/librarysymbolsexplorerwidget.h"
#include "system/logger/emessage.h"

#include <QLabel>
#include <QVBoxLayout>

ElectricElementSymbolEdit::ElectricElementSymbolEdit(Designer* designer, LibraryManager* libraryManager,
                                                     std::shared_ptr<ElectricElement> element,
                                                     CommandManager* commandManager, QWidget* parent)
    : ElectricFigureDraw(designer, std::move(element), commandManager, parent, false)
{
    titleLabel->setText(tr("Edit electrical symbol"));
    // The parameter was moved into the base class, so the element is read from the member.
    const std::shared_ptr<ElectricSymbol> symbol = this->element ? this->element->getElectricSymbol() : nullptr;
    if (symbol) {
        symbolExplorer =
            new LibrarySymbolsExplorerWidget(libraryManager, symbol->getSymbolType(), this, symbol->getSymbolId());
    } else {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Electrical element not contains electrical symbol!"));
        // The explorer is created in this branch too, so close() can use symbolExplorer without a
        // null check.
        symbolExplorer = new LibrarySymbolsExplorerWidget(libraryManager, ElectricSymbol::SymbolType(0), this, -1);
    }
    layout->addWidget(new QLabel(tr("Electrical symbols library:"), this));
    layout->addWidget(symbolExplorer);
}

void ElectricElementSymbolEdit::slotCallOk()
{
    callOk();
}

void ElectricElementSymbolEdit::slotCallCancel()
{
    callCancel();
}

void ElectricElementSymbolEdit::close()
{
    // A lambda, so that its early returns skip the assignment but not the base class's close()
    // below.
    const auto assignChosen = [this] {
        if (cancelled || !element || !commandManager)
            return;
        const std::shared_ptr<ElectricSymbol> chosen = symbolExplorer->getChoosenElectricSymbol();
        // Nothing chosen: the element keeps its symbol and stays connected.
        if (!chosen)
            return;
        Designer* designer = getSourceDesigner();
        const std::shared_ptr<Composition> composition = element->getParentComposition();
        auto container = std::make_shared<cmd::CommandContainer>(designer, true);
        if (designer) {
            if (ProjectPtr project = designer->getProject()) {
                // The composition is the key here: a scheme that does not hold it returns null and
                // adds no command.
                for (const std::shared_ptr<ElectricScheme>& scheme : *project->getElectricSchemes()) {
                    if (std::shared_ptr<ElectricElement> placed = scheme->getElectricElement(composition))
                        container->append(std::make_shared<cmd::Disconnect>(placed, designer, scheme));
                }
            }
        }
        auto assignment =
            std::make_shared<cmd::AssignElectricSymbol>(composition, chosen, symbolExplorer->getSymbolType(), designer);
        // Appended after the disconnects, so the assignment stands behind them in the step.
        container->append(assignment);
        // The whole step carries the assignment's name, not that of a disconnect.
        container->setName(assignment->getName());
        commandManager->execute(container);
    };
    assignChosen();
    // The figure panel's own close gives the element and the designer back and marks the panel closed,
    // so its destructor has nothing left to reject.
    ElectricFigureDraw::close();
}
