// The table designer's user-cell edits, header reports, refresh after project changes and CSV export.

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "core/x/designer/designercsvfile_p.h"
#include "core/x/designer/designerexport.h"
#include "io/files/otherfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>

// Cells are read by logical index, so a moved header section does not change the order here and
// hidden columns are included. serializeToCsv() differs on both points. Child items are not
// visited.
QList<QList<QString>> DesignerExport::getTabels()
{
    QList<QList<QString>> table;
    QTreeWidgetItem* header = treeWidgetMainTabels->headerItem();
    QList<QString> titles;
    for (int i = 0; i < header->columnCount(); ++i)
        titles.append(header->text(i));
    table.append(titles);
    for (int r = 0; r < treeWidgetMainTabels->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = treeWidgetMainTabels->topLevelItem(r);
        QList<QString> row;
        row.reserve(item->columnCount());
        for (int i = 0; i < item->columnCount(); ++i)
            row.append(item->text(i));
        table.append(row);
    }
    return table;
}

void DesignerExport::updateExportedCompositions()
{
    if (baseExport)
        treeWidgetExportedComposition->selectCompositionsByZokID(baseExport->getExportedCompositions());
}

void DesignerExport::setAsChanged()
{
    emit sigRefresh();
}

// ---- reports

void DesignerExport::finishedEditTabelItem(QTreeWidgetItem* item, int column)
{
    if (!baseExport)
        return;
    // The tree can report a column that the definition does not have. Such a cell has nowhere to
    // store its text, so it is emptied; a negative index is only logged.
    if (column < 0 || column >= baseExport->getColumnsCount()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nieprawidłowy indeks kolumny"));
        if (item && column >= 0)
            item->setText(column, QString());
        return;
    }
    // This is a copy of the column. An edit reaches the definition only through
    // changeColumnData(), which therefore runs before the signals are emitted.
    BaseExport::ColumnData cd = baseExport->getColumns().at(column);
    if (cd.type != BaseExport::UserColumn || !item)
        return;
    const QString text = item->text(column);
    if (item->type() == COMPOSITION_ROW) {
        // The row's identity sits in column 0 whichever column was edited, and the text is stored
        // under that one path.
        const CompositionPath path = item->data(0, Qt::UserRole).value<CompositionPath>();
        // A path without an entry yields an empty string. Leaving such a cell empty therefore
        // counts as no change, while typing "M4" stores it and reports an empty old text.
        const QString old = cd.compositionValues.value(path);
        if (old == text)
            return;
        cd.compositionValues.insert(path, text);
        baseExport->changeColumnData(column, cd);
        emit sigCompositionCellEdit(cd, column, path, old);
        emit sigRefresh();
    } else if (item->type() == WIRE_ROW) {
        const QString id = item->data(0, Qt::UserRole).toString();
        const QString old = cd.wireValues.value(id);
        if (old == text)
            return;
        cd.wireValues.insert(id, text);
        baseExport->changeColumnData(column, cd);
        emit sigWireCellEdit(cd, column, id, old);
        emit sigRefresh();
    }
}

void DesignerExport::onTreeWidgetHeaderSectionMoved(int, int visualOldIndex, int visualNewIndex)
{
    emit sigColumnPositionChange(visualOldIndex, visualNewIndex);
    refreshTabels();
}

// Relies on running after the view's own sort handler, because the numbering and the stored copy
// both follow the current item order.
void DesignerExport::onTreeWidgetHeaderSortIndicatorChanged(int, Qt::SortOrder)
{
    // Numbers first, so that the stored tables hold the rows numbered in their new order.
    refreshOrdinalNumbers();
    if (baseExport)
        baseExport->setTabels(getTabels());
}

// Passes the selection on without storing it in baseExport. showEvent() stores it itself, since
// its signals are blocked.
void DesignerExport::compositionSelectionChange()
{
    emit sigCompositionSelectionChange(treeWidgetExportedComposition->getCompositionPathSelectedCompositions());
}

// ---- refresh after project changes

void DesignerExport::showEvent(QShowEvent* event)
{
    if (baseExport && baseExport->projectIsChange()) {
        QMessageBox box(QMessageBox::Question, tr("Export has to be updated..."),
                        tr("Project modified. Designer tables will be refreshed."), QMessageBox::Ok, this);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();

        // Silences this designer's signals while the tree and the definition are brought into
        // step. The previous state is restored afterwards, so a block set by a caller stays in
        // force.
        const bool wasBlocked = blockSignals(true);
        treeWidgetExportedComposition->updateCompositions(true);
        // Read back only after the tree was updated, so that the definition matches what the tree
        // now shows as selected.
        baseExport->setExportedCompositions(treeWidgetExportedComposition->getCompositionPathSelectedCompositions());
        const int scheme = baseExport->getExportedScheme();
        const int schemes = project ? project->getElectricSchemes()->size() : 0;
        // With two schemes, index 2 is out of range and becomes -1, meaning no scheme; without a
        // project every index does. An index still in range gets its wire list replaced by that
        // scheme's present wires.
        if (scheme < 0 || scheme >= schemes)
            baseExport->setExportedScheme(-1);
        else
            baseExport->setExportedWires(project->getElectricSchemes()->at(scheme)->getElectricWires());
        updateWireExportButton();
        baseExport->setProjectAsChange(false);
        addMissingColumn();
        refreshTabels();
        blockSignals(wasBlocked);
    }
    Designer::showEvent(event);
}

// ---- CSV

namespace {

// Non-empty cells are quoted and inner quotes doubled, so a separator or line break in the text
// cannot split a cell. Empty cells stay unquoted: with a comma, the cells A, empty and 5" become
// "A",,"5""".
void writeCsvLine(QString& out, const QStringList& texts, const QString& separator)
{
    // Empty for the first cell only, so a line never starts with an extra separator, yet an empty
    // first cell still gets one after it.
    QString prefix;
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            QString escaped = text;
            escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            out += prefix;
            out += QLatin1Char('"');
            out += escaped;
            out += QLatin1Char('"');
        } else {
            out += prefix;
        }
        prefix = separator;
    }
    out += QStringLiteral("\r\n");
}

} // namespace

QByteArray DesignerExport::serializeToCsv()
{
    QHeaderView* header = treeWidgetMainTabels->header();
    QTreeWidgetItem* headerItem = treeWidgetMainTabels->headerItem();
    QList<int> columns;
    // Collects logical indexes in on-screen order, so the file follows moved columns. If the third
    // of three columns is dragged to the front, the list is 2, 0, 1.
    for (int visual = 0; visual < headerItem->columnCount(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical >= 0 && !header->isSectionHidden(logical))
            columns.append(logical);
    }
    const QString separator = baseExport ? baseExport->getSeparator() : QStringLiteral(",");
    QString out;
    QStringList texts;
    texts.reserve(columns.size());
    if (baseExport && baseExport->includeHeaderRow()) {
        for (int c : columns)
            texts.append(headerItem->text(c));
        writeCsvLine(out, texts, separator);
    }
    for (int r = 0; r < treeWidgetMainTabels->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = treeWidgetMainTabels->topLevelItem(r);
        texts.clear();
        for (int c : columns)
            texts.append(item->text(c));
        writeCsvLine(out, texts, separator);
    }
    return out.toUtf8();
}

// The texts designercsv::startCsvWrite and reportCsvWrite show for this designer.
[[maybe_unused]] constexpr const char* exportCsvTexts[] = {
    QT_TRANSLATE_NOOP("DesignerExport", "CSV file saved"),
    QT_TRANSLATE_NOOP("DesignerExport", "CSV file is not saved!")};

bool DesignerExport::exportToFile(QString path)
{
    // The callback reads the table when startCsvWrite invokes it, so the designer must still exist
    // at that moment.
    return designercsv::startCsvWrite(this, path, writeReported, [this] { return serializeToCsv(); });
}

void DesignerExport::finishedFileWrite(std::shared_ptr<BaseFile> bf)
{
    designercsv::reportCsvWrite(this, bf, writeReported);
}
