#include "gui/toolbox/permanent/exportpermanent.h"

#include "ui_exportpermanent.h"

#include "command/cmd/base.h"
#include "command/cmd/designer/designerTable/edittable.h"
#include "command/commandmanager.h"
#include "core/x/designer/designerexport.h"
#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/wexportcsv.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QListWidget>
#include <QListWidgetItem>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>

ExportPermanent::ExportPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::ExportPermanent)
{
    ui->setupUi(this);
    connect(ui->widgetWExportCSV, &WExportCSV::signalCheckBoxHeaderToggled, this,
            &ExportPermanent::slotIncludeHeaderChange);
    connect(ui->widgetWExportCSV, &WExportCSV::signalSeparatorChange, this, &ExportPermanent::slotSeparatorChange);
    connect(ui->widgetWExportCSV, &WExportCSV::signalExportClicked, this, &ExportPermanent::slotExportClicked);
}

ExportPermanent::~ExportPermanent()
{
    delete ui;
}

Designer* ExportPermanent::getDesigner() const
{
    return designer.data();
}

DesignerExport* ExportPermanent::tableDesigner() const
{
    return qobject_cast<DesignerExport*>(designer.data());
}

std::shared_ptr<BaseExport> ExportPermanent::currentExport() const
{
    DesignerExport* table = tableDesigner();
    return table ? table->getBaseExport() : std::shared_ptr<BaseExport>();
}

bool ExportPermanent::execute(const std::shared_ptr<cmd::Base>& command)
{
    if (!commandManager)
        return false;
    commandManager->execute(command);
    return (command->getStatus() & cmd::STATUS_DONE) != 0;
}

void ExportPermanent::setDesigner(Designer* value)
{
    // The designer bound before keeps running: its notifications must no longer reach this panel,
    // or an edit in that table would run commands through the columns shown here.
    if (designer && designer != value)
        disconnect(designer, nullptr, this, nullptr);
    designer = value;
    if (auto definition = currentExport()) {
        const QString separator = definition->getSeparator();
        const bool header = definition->includeHeaderRow();
        // Loading the options of the bound table is no change of them.
        QSignalBlocker blocker(ui->widgetWExportCSV);
        ui->widgetWExportCSV->setIncludeHeaderRow(header);
        ui->widgetWExportCSV->setCurrentSeparator(separator);
    }
    refreshColumns();
    connectCurrentDesigner();
}

void ExportPermanent::connectCurrentDesigner()
{
    DesignerExport* table = tableDesigner();
    if (!table)
        return;
    connect(table, &DesignerExport::sigColumnPositionChange, this, &ExportPermanent::changeColumnPosition,
            Qt::UniqueConnection);
    connect(table, &DesignerExport::sigRefresh, this, &ExportPermanent::refreshColumns, Qt::UniqueConnection);
    connect(table, &DesignerExport::sigCompositionCellEdit, this, &ExportPermanent::compositionCellEdit,
            Qt::UniqueConnection);
    connect(table, &DesignerExport::sigWireCellEdit, this, &ExportPermanent::wireCellEdit, Qt::UniqueConnection);
    connect(table, &DesignerExport::sigCompositionSelectionChange, this, &ExportPermanent::compositionSelectionChange,
            Qt::UniqueConnection);
    connect(table, &DesignerExport::sigSchemeExportWiresChange, this, &ExportPermanent::schemeExportWiresChange,
            Qt::UniqueConnection);
}

// ------------------------------------------------------------------------------------------ the list

void ExportPermanent::refreshColumns()
{
    QSignalBlocker blocker(ui->listWidgetColumns);
    DesignerExport* table = tableDesigner();
    if (table) {
        ui->toolButtonGroupComposition->setChecked(table->isGroupCompositions());
        ui->toolButtonOrdinalNumbers->setChecked(table->isOrdinalRows());
    }
    ui->listWidgetColumns->clear();
    if (table) {
        for (const BaseExport::ColumnData& column : table->getBaseExport()->getColumns())
            createColumnItem(column);
        createNewColumnItems();
    }
}

QListWidgetItem* ExportPermanent::createColumnItem(BaseExport::ColumnData column)
{
    auto* item = new QListWidgetItem(column.title);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(Qt::UserRole, QVariant::fromValue(column));
    ui->listWidgetColumns->addItem(item);
    return item;
}

void ExportPermanent::createNewColumnItems()
{
    if (!addColumnMenu) {
        addColumnMenu = new QMenu(ui->toolButtonAddNewColumn);
        ui->toolButtonAddNewColumn->setMenu(addColumnMenu);
    } else {
        addColumnMenu->clear();
    }
    auto definition = currentExport();
    if (definition) {
        const QList<BaseExport::ColumnData> columns = definition->getColumns() + definition->getHiddenColumns();
        for (const BaseExport::ColumnData& column : columns) {
            if (column.type == BaseExport::UserColumn)
                continue;
            QAction* action = addColumnMenu->addAction(column.title);
            action->setData(QVariant::fromValue(column));
            connect(action, &QAction::triggered, this, &ExportPermanent::addNewColumnFromAction);
        }
    }
    QAction* user = addColumnMenu->addAction(tr("User column"));
    connect(user, &QAction::triggered, this, &ExportPermanent::addNewUserColumn);
}

// ------------------------------------------------------------------------------------------ adding

void ExportPermanent::addNewColumnFromAction()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !addColumnMenu || !addColumnMenu->actions().contains(action)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wywołanie slotu przez nie uprawniony obiekt"));
        return;
    }
    addNewColumn(action->data().value<BaseExport::ColumnData>());
}

void ExportPermanent::addNewUserColumn()
{
    BaseExport::ColumnData column;
    column.type = BaseExport::UserColumn;
    column.title = getUserColumnName();
    column.id = column.title;
    addNewColumn(column);
}

QString ExportPermanent::getUserColumnName()
{
    const QString base = tr("User column");
    QString candidate = base;
    int number = 1;
    while (!ui->listWidgetColumns->findItems(candidate, Qt::MatchExactly).isEmpty())
        candidate = QStringLiteral("%1 %2").arg(base).arg(number++);
    return candidate;
}

void ExportPermanent::addNewColumn(BaseExport::ColumnData column)
{
    if (!tableDesigner())
        return;
    QSignalBlocker blocker(ui->listWidgetColumns);
    const bool added =
        execute(std::make_shared<cmd::EditColumn>(designer.data(), column, int(cmd::EditColumn::ADD), false));
    // A failed or declined addition leaves the table as it was: no entry for it.
    if (!added)
        return;
    QListWidgetItem* item = createColumnItem(column);
    if (column.type == BaseExport::UserColumn)
        ui->listWidgetColumns->editItem(item);
}

// ------------------------------------------------------------------------------ remove, move, rename

void ExportPermanent::on_toolButtonRemoveColumn_clicked()
{
    if (!tableDesigner())
        return;
    bool groupTouched = false;
    bool ordinalTouched = false;
    const QList<QListWidgetItem*> selected = ui->listWidgetColumns->selectedItems();
    for (QListWidgetItem* item : selected) {
        const auto column = item->data(Qt::UserRole).value<BaseExport::ColumnData>();
        groupTouched = groupTouched || column.type == BaseExport::GroupColumn;
        ordinalTouched = ordinalTouched || column.type == BaseExport::OrdinalColumn;
        const bool removed =
            execute(std::make_shared<cmd::EditColumn>(designer.data(), column, int(cmd::EditColumn::REMOVE), false));
        if (removed)
            delete ui->listWidgetColumns->takeItem(ui->listWidgetColumns->row(item));
    }
    if (DesignerExport* table = tableDesigner()) {
        if (groupTouched)
            ui->toolButtonGroupComposition->setChecked(table->isGroupCompositions());
        if (ordinalTouched)
            ui->toolButtonOrdinalNumbers->setChecked(table->isOrdinalRows());
    }
}

void ExportPermanent::changeColumnPosition(int from, int to)
{
    QListWidget* list = ui->listWidgetColumns;
    if (from < 0 || from >= list->count() || to < 0 || to >= list->count())
        return;
    {
        QSignalBlocker blocker(list);
        QListWidgetItem* item = list->takeItem(from);
        list->insertItem(to, item);
        list->setCurrentItem(item);
    }
    // A move that did not happen (declined or failed) must not leave the list in another order
    // than the table.
    if (tableDesigner() && !execute(std::make_shared<cmd::EditColumn>(designer.data(), from, to, false)))
        refreshColumns();
}

void ExportPermanent::on_toolButtonMoveUp_clicked()
{
    const QList<QListWidgetItem*> selected = ui->listWidgetColumns->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ui->listWidgetColumns->row(selected.first());
    if (row > 0)
        changeColumnPosition(row, row - 1);
}

void ExportPermanent::on_toolButtonMoveDown_clicked()
{
    const QList<QListWidgetItem*> selected = ui->listWidgetColumns->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ui->listWidgetColumns->row(selected.first());
    if (row >= 0 && row < ui->listWidgetColumns->count() - 1)
        changeColumnPosition(row, row + 1);
}

void ExportPermanent::on_listWidgetColumns_itemChanged(QListWidgetItem* item)
{
    if (!item || !tableDesigner())
        return;
    auto column = item->data(Qt::UserRole).value<BaseExport::ColumnData>();
    const QString title = item->text();
    if (title == column.title)
        return;
    const bool renamed = execute(
        std::make_shared<cmd::EditColumn>(designer.data(), ui->listWidgetColumns->row(item), column, title, false));
    if (!renamed) {
        // The table keeps the old title: so does its entry.
        QSignalBlocker blocker(ui->listWidgetColumns);
        item->setText(column.title);
        return;
    }
    column.title = title;
    item->setData(Qt::UserRole, QVariant::fromValue(column));
}

// ----------------------------------------------------------------------------------- table switches

void ExportPermanent::on_toolButtonGroupComposition_clicked(bool checked)
{
    if (!tableDesigner())
        return;
    execute(std::make_shared<cmd::EditTable>(designer.data(), int(cmd::EditTable::GROUP_COMPOSITIONS), checked, false));
    refreshColumns();
}

void ExportPermanent::on_toolButtonOrdinalNumbers_clicked(bool checked)
{
    if (!tableDesigner())
        return;
    execute(std::make_shared<cmd::EditTable>(designer.data(), int(cmd::EditTable::ORDINAL_NUMBERS), checked, false));
    refreshColumns();
}

// ------------------------------------------------------------------------- the designer's own edits

void ExportPermanent::compositionCellEdit(BaseExport::ColumnData column, int columnIndex, CompositionPath path,
                                          QString text)
{
    if (tableDesigner())
        execute(std::make_shared<cmd::EditCell>(designer.data(), column, columnIndex, path, text, false));
}

void ExportPermanent::wireCellEdit(BaseExport::ColumnData column, int columnIndex, QString wireKey, QString text)
{
    if (tableDesigner())
        execute(std::make_shared<cmd::EditCell>(designer.data(), column, columnIndex, wireKey, text, false));
}

void ExportPermanent::compositionSelectionChange(QList<CompositionPath> paths)
{
    if (tableDesigner())
        execute(std::make_shared<cmd::EditTable>(designer.data(), paths, false));
}

void ExportPermanent::schemeExportWiresChange(int schemeIndex)
{
    if (tableDesigner())
        execute(std::make_shared<cmd::EditTable>(designer.data(), schemeIndex, false));
}

// ----------------------------------------------------------------------------------- CSV and export

void ExportPermanent::slotIncludeHeaderChange(bool include)
{
    if (auto definition = currentExport())
        definition->setIncludeHeaderRow(include);
}

void ExportPermanent::slotSeparatorChange(QString separator)
{
    if (auto definition = currentExport())
        definition->setSeparator(separator);
}

void ExportPermanent::slotExportClicked()
{
    if (!tableDesigner())
        return;
    ExportDialog dialog(designer.data(), this);
    dialog.exec();
}
