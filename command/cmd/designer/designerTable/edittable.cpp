/*
 * Carries out the edits of a table designer's export definition and builds the command that takes
 * each edit back. An execute() fetches the table through tableOf(), changes its definition, then
 * marks the export as changed. Runs that replace a value swap it with the former one in the
 * command's own fields, and a column removal notes the position it found. getReversed() builds its
 * command from those fields, so it has to be called after a successful execute(). Adding or
 * removing a column that is not a user column also updates a list of hidden column ids in the
 * application settings.
 */
#include "command/cmd/designer/designerTable/edittable.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerexport.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"

#include <QStringList>

namespace cmd {

namespace {

// Settings key of a string list with the ids of removed columns other than user columns; an add of
// such a column takes its id out again.
const QString HIDDEN_COLUMNS = QStringLiteral("Designer Table.User hidden columns");

// Throws on a null designer, so the callers below stop before they have changed anything.
DesignerExport* tableOf(Designer* designer)
{
    if (!designer)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 1, QStringLiteral("Wrong designer type"));
    return designer->asDesignerExport();
}

} // namespace

// ----------------------------------------------------------------------------------------- table

EditTable::EditTable(Designer* designer, int schemeIndex, bool updateDesigner)
    : Base(designer), editType(EXPORTED_ELECTRIC_WIRES), updateDesigner(updateDesigner), exportedScheme(schemeIndex)
{
    setName(tr("Edit list of export electric wires"));
    setGroup(GROUP_EDIT);
}

EditTable::EditTable(Designer* designer, QList<CompositionPath> compositions, bool updateDesigner)
    : Base(designer), editType(EXPORTED_COMPOSITIONS), updateDesigner(updateDesigner),
      exportedCompositions(std::move(compositions))
{
    setName(tr("Edit list of export compositions"));
    setGroup(GROUP_EDIT);
}

EditTable::EditTable(Designer* designer, int type, bool enabled, bool updateDesigner)
    : Base(designer), editType(type), enabled(enabled), updateDesigner(updateDesigner)
{
    // The other two edit types need a scheme index or a composition list, which this constructor
    // does not take.
    if (type != GROUP_COMPOSITIONS && type != ORDINAL_NUMBERS)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
                  QStringLiteral("Nie można wykonać konstruktora polecenia dla podanego typu edycji"));
    setName(QStringLiteral("%1: %2").arg(type == GROUP_COMPOSITIONS ? tr("Group compositions") : tr("Ordinal numbers"),
                                         enabled ? tr("on") : tr("off")));
    setGroup(GROUP_EDIT);
}

// The two switches only pass on the enabled flag. The two replacing types leave the former value
// in the command: with scheme 2 in the definition and a command made for scheme 0, the definition
// ends with 0 and exportedScheme with 2, which getReversed() then hands on.
ExecutionStatus EditTable::execute()
{
    DesignerExport* table = tableOf(designer);
    auto definition = table->getBaseExport();
    switch (editType) {
    case GROUP_COMPOSITIONS:
    case ORDINAL_NUMBERS:
        if (editType == GROUP_COMPOSITIONS)
            table->groupCompositions(enabled);
        else
            table->insertOrdinalNumbers(enabled);
        if (updateDesigner)
            table->setAsChanged();
        break;
    case EXPORTED_COMPOSITIONS: {
        const QList<CompositionPath> former = definition->getExportedCompositions();
        // The earlier blocking state is kept and put back instead of plain false, so that a caller
        // who had already blocked the table's signals still finds them blocked.
        const bool wasBlocked = table->blockSignals(true);
        definition->setExportedCompositions(exportedCompositions);
        if (updateDesigner)
            table->updateExportedCompositions();
        table->refreshTabels();
        table->blockSignals(wasBlocked);
        exportedCompositions = former;
        break;
    }
    case EXPORTED_ELECTRIC_WIRES: {
        const int former = definition->getExportedScheme();
        // Read before the scheme is replaced, because the wire names are part of what the reversal
        // has to bring back.
        const QList<QString> formerWires = definition->getExportedWires();
        definition->setExportedScheme(exportedScheme);
        ProjectPtr project = designer->getProject();
        // A reversal restores the saved names as they were. A first run takes the wires the scheme
        // holds now, and only for an index within the project's list; with -1, for instance, the
        // scheme index is set but no wires are taken from a scheme.
        if (restoreWires) {
            definition->setExportedWireNames(exportedWires);
        } else if (project && exportedScheme >= 0 && exportedScheme < project->getElectricSchemes()->size()) {
            const auto scheme = project->getElectricSchemes()->at(exportedScheme);
            if (scheme)
                definition->setExportedWires(scheme->getElectricWires());
        }
        if (updateDesigner)
            table->updateWireExportButton();
        table->refreshTabels();
        exportedScheme = former;
        exportedWires = formerWires;
        break;
    }
    default:
        break;
    }
    markTableExportChanged();
    return EXECUTED;
}

// Passes true for updateDesigner whatever this command was given, so an undo refreshes the
// designer too. The reverse flag is flipped, not set, so reversing a reversal gives a forward
// command again.
std::shared_ptr<Base> EditTable::getReversed()
{
    std::shared_ptr<EditTable> reversed;
    if (editType == EXPORTED_COMPOSITIONS)
        reversed = std::make_shared<EditTable>(designer, exportedCompositions, true);
    else if (editType == EXPORTED_ELECTRIC_WIRES) {
        reversed = std::make_shared<EditTable>(designer, exportedScheme, true);
        reversed->exportedWires = exportedWires;
        // Makes the reversed command write back the names just handed over instead of reading the
        // scheme's wires. A redo is built here as well, so it also restores names, those the undo
        // found.
        reversed->restoreWires = true;
    } else
        reversed = std::make_shared<EditTable>(designer, editType, !enabled, true);
    reversed->setReverse(!isReverse());
    return reversed;
}

// ---------------------------------------------------------------------------------------- column

EditColumn::EditColumn(Designer* designer, int from, int to, bool updateDesigner)
    : Base(designer), editType(MOVE), updateDesigner(updateDesigner), position(from), targetPosition(to)
{
    setName(tr("Move column"));
    setGroup(GROUP_EDIT);
}

EditColumn::EditColumn(Designer* designer, int index, BaseExport::ColumnData data, const QString& title,
                       bool updateDesigner)
    : Base(designer), editType(RENAME), updateDesigner(updateDesigner), columnIndex(index), column(std::move(data)),
      newTitle(title)
{
    setName(tr("Rename column"));
    setGroup(GROUP_EDIT);
}

EditColumn::EditColumn(Designer* designer, BaseExport::ColumnData data, int type, bool updateDesigner)
    : Base(designer), editType(type), updateDesigner(updateDesigner), column(std::move(data))
{
    setName(type == ADD ? tr("Add column") : tr("Remove column"));
    setGroup(GROUP_EDIT);
}

ExecutionStatus EditColumn::execute()
{
    DesignerExport* table = tableOf(designer);
    Settings* settings = Settings::getInstance();
    switch (editType) {
    case ADD:
        table->addColumnToExport(column, position);
        // User columns are left out of the hidden list, both here and on removal.
        if (column.type != BaseExport::UserColumn) {
            QStringList hidden = settings->getValue(HIDDEN_COLUMNS).toStringList();
            hidden.removeAll(column.id);
            settings->setValue(HIDDEN_COLUMNS, hidden);
        }
        break;
    case REMOVE: {
        // Has to be read before the removal, while the column still has a place; getReversed()
        // gives it to the add so that the column returns there.
        position = table->getBaseExport()->getColumnPosition(column);
        // A failed removal returns before the settings and the change marks are touched.
        if (!table->removeColumnFromExport(column)) {
            setErrorString(tr("The table has no such column"));
            return FAILED;
        }
        if (column.type != BaseExport::UserColumn) {
            QStringList hidden = settings->getValue(HIDDEN_COLUMNS).toStringList();
            if (!hidden.contains(column.id, Qt::CaseSensitive)) {
                hidden.append(column.id);
                settings->setValue(HIDDEN_COLUMNS, hidden);
            }
        }
        break;
    }
    case MOVE:
        table->changeColumnPositionInMainTable(position, targetPosition);
        break;
    case RENAME: {
        // Swaps the two titles: renaming "A" to "B" leaves "B" in column.title and "A" in
        // newTitle, so the same constructor arguments in getReversed() rename it back.
        const QString former = column.title;
        column.title = newTitle;
        newTitle = former;
        table->chageColumnName(columnIndex, column);
        break;
    }
    default:
        break;
    }
    if (updateDesigner)
        table->setAsChanged();
    markTableExportChanged();
    return EXECUTED;
}

std::shared_ptr<Base> EditColumn::getReversed()
{
    std::shared_ptr<EditColumn> reversed;
    switch (editType) {
    case ADD:
        reversed = std::make_shared<EditColumn>(designer, column, int(REMOVE), true);
        break;
    case REMOVE:
        reversed = std::make_shared<EditColumn>(designer, column, int(ADD), true);
        reversed->setPosition(position);
        break;
    case MOVE:
        // Start and target change places: a move from 2 to 5 is reversed by one from 5 to 2.
        reversed = std::make_shared<EditColumn>(designer, targetPosition, position, true);
        break;
    default:
        reversed = std::make_shared<EditColumn>(designer, columnIndex, column, newTitle, true);
        break;
    }
    reversed->setReverse(!isReverse());
    return reversed;
}

// ------------------------------------------------------------------------------------------ cell

EditCell::EditCell(Designer* designer, BaseExport::ColumnData data, int index, CompositionPath row,
                   const QString& value, bool executeFirstTime)
    : Base(designer), column(std::move(data)), columnIndex(index), rowKind(0), rowPath(std::move(row)), text(value)
{
    setName(tr("Edit cell contents"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
}

EditCell::EditCell(Designer* designer, BaseExport::ColumnData data, int index, const QString& wireKey,
                   const QString& value, bool executeFirstTime)
    : Base(designer), column(std::move(data)), columnIndex(index), rowKind(1), rowKey(wireKey), text(value)
{
    setName(tr("Edit cell contents"));
    setGroup(GROUP_EDIT);
    setExecuteFirstTime(executeFirstTime);
}

ExecutionStatus EditCell::execute()
{
    DesignerExport* table = tableOf(designer);
    QString former;
    if (rowKind == 0) {
        // A cell without an entry reads as an empty string, so undoing the first text typed into
        // it removes the entry again instead of storing an empty one.
        former = column.compositionValues.value(rowPath);
        if (!text.isEmpty())
            column.compositionValues.insert(rowPath, text);
        else
            column.compositionValues.remove(rowPath);
    } else {
        former = column.wireValues.value(rowKey);
        if (!text.isEmpty())
            column.wireValues.insert(rowKey, text);
        else
            column.wireValues.remove(rowKey);
    }
    // The whole column is passed on, not just the cell, so the copy given to the constructor must
    // match the column as it stands at the run.
    table->getBaseExport()->changeColumnData(columnIndex, column);
    table->refreshTabels();
    // From here on text is what the reversal writes: after "A" was replaced by "B" it holds "A".
    text = former;
    markTableExportChanged();
    return EXECUTED;
}

std::shared_ptr<Base> EditCell::getReversed()
{
    // The type of the row argument picks the constructor, and with it the reversed command's
    // rowKind.
    std::shared_ptr<EditCell> reversed =
        rowKind == 0 ? std::make_shared<EditCell>(designer, column, columnIndex, rowPath, text, true)
                     : std::make_shared<EditCell>(designer, column, columnIndex, rowKey, text, true);
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
