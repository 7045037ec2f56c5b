/*
 * Offers symbols as buttons or as a full tree and remembers the id of the one picked. Both ways
 * end by setting choosenId and accepting the dialog; getElectricSymbol then looks the id up in the
 * library. The library manager is borrowed, and the dialog never deletes it.
 */
#include "getelectricsymboldialog.h"

#include "librarysymbolsexplorertree.h"
#include "librarysymbolsexplorerwidget.h"
#include "ui_getelectricsymboldialog.h"

#include "core/model/projects/composition.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"

#include <QIcon>
#include <QPixmap>
#include <QSet>
#include <QToolButton>

GetElectricSymbolDialog::GetElectricSymbolDialog(LibraryManager* manager,
                                                 QList<std::shared_ptr<Composition>> compositions,
                                                 ElectricSymbol::SymbolType type, QWidget* parent)
    : QDialog(parent), libraryManager(manager), symbolType(type), ui(new Ui::GetElectricSymbolDialog)
{
    ui->setupUi(this);
    createSymbolButtons(compositions);
}

GetElectricSymbolDialog::~GetElectricSymbolDialog()
{
    delete ui;
}

std::shared_ptr<ElectricSymbol> GetElectricSymbolDialog::getElectricSymbol()
{
    // The id stays -1 until a button or tree item is picked, so a cancelled dialog gives null.
    if (choosenId == -1 || !libraryManager)
        return nullptr;
    return libraryManager->getLibrarySymbols()->getSymbolById(choosenId);
}

void GetElectricSymbolDialog::createSymbolButtons(const QList<std::shared_ptr<Composition>>& compositions)
{
    QSet<int> seen;
    // Without a manager the buttons are still made, only without pictures.
    std::shared_ptr<LibrarySymbols> symbols = libraryManager ? libraryManager->getLibrarySymbols() : nullptr;
    for (const auto& composition : compositions) {
        if (!composition)
            continue;
        std::shared_ptr<ElectricSymbol> symbol = composition->getElectricSymbol(symbolType);
        if (!symbol)
            continue;
        const int id = symbol->getSymbolId();
        // Compositions sharing a symbol get one button, named after the first of them: ids 5, 7, 5
        // give two buttons.
        if (seen.contains(id))
            continue;
        seen.insert(id);
        auto* button = new QToolButton(ui->scrollAreaWidgetContents);
        button->setText(composition->getCompositionTranslateName());
        button->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        if (symbols)
            button->setIcon(QIcon(QPixmap::fromImage(symbols->getImage(id))));
        button->setIconSize(QSize(128, 128));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The hash links a button to its id for the shared slot. Its key order is unspecified, so
        // getSymbolButtons need not follow the layout's order.
        symbolButtons.insert(button, id);
        connect(button, &QToolButton::released, this, &GetElectricSymbolDialog::slotSymbolButtonReleased);
        ui->verticalButtonsLayout->addWidget(button);
    }
}

void GetElectricSymbolDialog::on_toolButtonShowAllSymbols_released()
{
    explorer = new LibrarySymbolsExplorerWidget(libraryManager, symbolType, this, -1);
    ui->label->hide();
    ui->line->hide();
    ui->toolButtonShowAllSymbols->hide();
    // The buttons are hidden, not deleted, so the hash keeps valid pointers. The button that
    // starts this slot is hidden too, which keeps the user from adding a second explorer.
    for (QToolButton* button : symbolButtons.keys())
        button->hide();
    ui->verticalButtonsLayout->addWidget(explorer);
    connect(explorer->getExplorerTree(), &QTreeWidget::itemClicked, this,
            &GetElectricSymbolDialog::slotSymbolsTreeWidgetClicked);
}

void GetElectricSymbolDialog::slotSymbolButtonReleased()
{
    // All symbol buttons share this slot; sender() tells which one was released.
    if (auto* button = qobject_cast<QToolButton*>(sender()))
        choosenId = symbolButtons.value(button, 0);
    accept();
}

void GetElectricSymbolDialog::slotSymbolsTreeWidgetClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item || !explorer)
        return;
    // The id comes from the explorer's own selection, not from the clicked item, which serves only
    // as a null check.
    choosenId = explorer->getChoosenId();
    accept();
}
