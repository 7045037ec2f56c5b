/*
 * Shows the symbols of an electric scheme as item widgets in two tables and turns their positions
 * into a connection tree and back. Setting a scheme fills the tables from its stored tree, or puts
 * the symbols in the store table when no tree fits. Symbols then move by drag and drop, which
 * merges two that may be grouped, and a context menu splits a merged one again. Reading the tree
 * back uses the main table alone: a column is a depth, and the rows a symbol spans decide which
 * cells to its right hang below it.
 */
#include "gui/frames/powermanagementframe.h"

#include "ui_powermanagementframe.h"
#include "ui_powermanagementitem.h"

#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/powerconnectionlevel.h"
#include "core/model/projects/levelnode.h"
#include "core/model/projects/parameters/parameter.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSet>

#include <algorithm>

namespace {

/// The nodes a symbol is wired by: a grouped element is off its own terminals, its group holds them.
QList<std::shared_ptr<ElectricNode>> symbolConnections(const std::shared_ptr<ElectricScheme>& scheme,
                                                       const std::shared_ptr<ElectricElement>& element)
{
    if (element->isGrouped())
        if (const std::shared_ptr<ElectricGroup> group = scheme->findElectricGroup(element))
            return group->getConnectedNodes();
    // A grouped element whose group is not found ends here too, so its own nodes decide.
    return element->getConnectedNodes();
}

/// The compositions of the node that still exist, in order.
QList<CompositionPtr> liveCompositions(const std::shared_ptr<LevelNode>& node)
{
    QList<CompositionPtr> compositions;
    if (!node)
        return compositions;
    // The node holds weak references, so a composition destroyed since the tree was stored drops
    // out: a node of a and b with b gone yields just a.
    for (const std::weak_ptr<Composition>& reference : node->getCompositions())
        if (CompositionPtr composition = reference.lock())
            compositions << composition;
    return compositions;
}

/// The parent compositions of the group's members, members without one left out.
QList<CompositionPtr> memberCompositions(const std::shared_ptr<ElectricGroup>& group)
{
    QList<CompositionPtr> compositions;
    for (const auto& member : group->getElectricElements())
        if (member)
            if (CompositionPtr composition = member->getParentComposition())
                compositions << composition;
    return compositions;
}

/// A symbol of the scheme, its compositions in scheme order and as a set for matching.
struct SchemeSymbol
{
    QList<CompositionPtr> compositions;
    QSet<CompositionPtr> set;
};

// The set ignores order and duplicates, so a stored node listing b, a matches a group listing a,
// b. The list keeps the order for display.
SchemeSymbol schemeSymbol(const QList<CompositionPtr>& compositions)
{
    SchemeSymbol symbol;
    symbol.compositions = compositions;
    for (const CompositionPtr& composition : compositions)
        symbol.set.insert(composition);
    return symbol;
}

} // namespace

// ---- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    // The automatic fill paints the base colour before paintEvent runs, which itself covers only
    // the box and the line.
    setAutoFillBackground(true);
}

void Canvas::paintEvent(QPaintEvent*)
{
    QRect box = rect();
    box.setLeft(box.left() + 3);
    box.setWidth(box.width() - 6);

    QPainterPath path;
    path.addRoundedRect(box, 5, 5, Qt::AbsoluteSize);

    QRadialGradient gradient(box.center(), box.width() / 2);
    gradient.setColorAt(0, QColor(255, 255, 255));
    gradient.setColorAt(1, QColor(128, 128, 128));

    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(gradient);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Drawn before the box, whose opaque gradient covers the middle of the line: only short stubs
    // at the left and right stay visible.
    painter.drawLine(0, height() / 2, width(), height() / 2);
    painter.drawPath(path);
}

// ---- PowerManagementItem

PowerManagementItem::PowerManagementItem(QWidget* parent) : QWidget(parent), ui(new Ui::PowerManagementItem)
{
    ui->setupUi(this);
}

PowerManagementItem::~PowerManagementItem()
{
    delete ui;
}

void PowerManagementItem::setTexts(const QString& name, const QStringList& texts)
{
    this->name = name;
    this->texts = texts;
    ui->labelSymbolName->setText(name);
    ui->parameters->setText(texts.join(QStringLiteral(", ")));
    updateTooltip();
}

// Keeps the count label equal to the number of values. Duplicates are not filtered: a value added
// twice counts twice.
void PowerManagementItem::addData(const QVariant& value)
{
    data.append(value);
    ui->count->setText(QString::number(data.size()));
    updateTooltip();
}

// The tooltip is not rebuilt here; ungroupItem adds a value right afterwards, and that does it.
void PowerManagementItem::clearData()
{
    data.clear();
    ui->count->setText(QString::number(data.size()));
}

// Makes a separate item with the same texts and values. Moving and ungrouping place such copies
// because discardItem has the table delete the original.
PowerManagementItem* PowerManagementItem::clone() const
{
    auto* copy = new PowerManagementItem(parentWidget());
    copy->setTexts(name, texts);
    copy->data = data;
    copy->ui->count->setText(QString::number(copy->data.size()));
    copy->updateTooltip();
    return copy;
}

// Keeps the order and length of the stored values; a value of another type would come out as a
// null pointer. The values are strong pointers, so an item keeps its compositions alive.
QList<CompositionPtr> PowerManagementItem::getCompositions() const
{
    QList<CompositionPtr> compositions;
    for (const QVariant& value : data)
        compositions << value.value<CompositionPtr>();
    return compositions;
}

// Reads the count and parameter labels, so callers must set those first. With the name M, two
// values and the texts 10 A and 5 kW, the tooltip shows "M, 2" above "10 A, 5 kW".
void PowerManagementItem::updateTooltip()
{
    setToolTip(name + QStringLiteral(", ") + ui->count->text() + QLatin1Char('\n') + ui->parameters->text());
}

// ---- PMFTableWidget

PMFTableWidget::PMFTableWidget(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent)
{
    initialise();
}

PMFTableWidget::PMFTableWidget(QWidget* parent) : QTableWidget(parent)
{
    initialise();
}

void PMFTableWidget::initialise()
{
    // Rows and columns added later take the size of a symbol item too.
    horizontalHeader()->setDefaultSectionSize(PowerManagementItem::ITEM_WIDTH);
    verticalHeader()->setDefaultSectionSize(PowerManagementItem::ITEM_HEIGHT);
    // Without this policy the table would not emit customContextMenuRequested and the menu would
    // not open.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PMFTableWidget::showContextMenu);
}

void PMFTableWidget::setElectricScheme(std::shared_ptr<ElectricScheme> value)
{
    scheme = std::move(value);
}

// The first selected cell stands for the dragged symbol, so a drop or an ungrouping handles one
// symbol even if several cells are selected. With no selection the index is invalid, which the
// callers test.
QModelIndex PMFTableWidget::getDragItemIndex() const
{
    const QModelIndexList selected = selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

// Gives null for an empty cell, a foreign widget or a position outside the table; ungroupItem
// relies on the last when it probes rows below the end.
PowerManagementItem* PMFTableWidget::symbolAt(int row, int column) const
{
    return qobject_cast<PowerManagementItem*>(cellWidget(row, column));
}

// Places the item, hands its ownership to the table and grows the table to fit: row 6 in a table
// of four rows first makes seven rows, then keepFreeRow adds an eighth. An item already in the
// cell is discarded, so a caller that must not lose it checks the cell first. A negative position
// or a null item changes nothing.
void PMFTableWidget::putItem(int row, int column, PowerManagementItem* item)
{
    if (row < 0 || column < 0 || !item)
        return;
    if (row >= rowCount())
        setRowCount(row + 1);
    if (column >= columnCount())
        setColumnCount(column + 1);
    discardItem(row, column);
    setCellWidget(row, column, item);
    keepFreeRow();
}

void PMFTableWidget::discardItem(int row, int column)
{
    // The table deletes a removed cell widget later, from the event loop: hidden now, it never shows
    // loose over the cells in between.
    if (QWidget* widget = cellWidget(row, column)) {
        widget->hide();
        removeCellWidget(row, column);
    }
}

void PMFTableWidget::clearItems()
{
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column)
            discardItem(row, column);
}

// Searches upwards for the lowest occupied row and appends one only if that is the last row, so
// there is a free row to drop on below the symbols. An empty table keeps its size, and no row is
// removed here.
void PMFTableWidget::keepFreeRow()
{
    for (int row = rowCount() - 1; row >= 0; --row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (cellWidget(row, column)) {
                if (row == rowCount() - 1)
                    setRowCount(rowCount() + 1);
                return;
            }
        }
    }
}

// Moves the selected symbol of source to the target cell, or merges it into the symbol standing
// there. The checks come before the first change, so after a false result both tables are as they
// were. The first composition of a symbol stands for the whole symbol when its element is looked
// up.
bool PMFTableWidget::dropSymbol(PMFTableWidget* source, const QModelIndex& target)
{
    if (!source || !scheme || !target.isValid() || target.model() != model())
        return false;
    const QModelIndex from = source->getDragItemIndex();
    if (!from.isValid())
        return false;
    // A symbol dropped on its own cell would be merged with itself and then removed.
    if (source == this && from.row() == target.row() && from.column() == target.column())
        return false;
    PowerManagementItem* dragged = source->symbolAt(from.row(), from.column());
    if (!dragged)
        return false;
    const QList<CompositionPtr> draggedCompositions = dragged->getCompositions();
    if (draggedCompositions.isEmpty())
        return false;
    const std::shared_ptr<ElectricElement> element = scheme->getElectricElement(draggedCompositions.first());
    if (!element)
        return false;
    // A symbol without connections can take no part in the tree: it moves within its own table only.
    if (source != this && symbolConnections(scheme, element).isEmpty())
        return false;

    if (PowerManagementItem* standing = symbolAt(target.row(), target.column())) {
        const QList<CompositionPtr> standingCompositions = standing->getCompositions();
        if (standingCompositions.isEmpty())
            return false;
        const std::shared_ptr<ElectricElement> standingElement =
            scheme->getElectricElement(standingCompositions.first());
        if (!standingElement)
            return false;
        if (!cmd::GroupElectricalElements::canBeGroup({element, standingElement}, true, this))
            return false;
        // The standing item takes over the values and keeps its own name and texts: a symbol of
        // two dropped on a symbol of one gives a count of three.
        for (const QVariant& value : dragged->getData())
            standing->addData(value);
    } else {
        putItem(target.row(), target.column(), dragged->clone());
    }

    // The original may go only now, after its values were copied. Placing the copy can append rows
    // but shifts none, so the position still names the dragged cell.
    source->discardItem(from.row(), from.column());
    clearSelection();
    source->clearSelection();
    return true;
}

void PMFTableWidget::showContextMenu(const QPoint& position)
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return;
    PowerManagementItem* item = symbolAt(index.row(), index.column());
    // A symbol with a single composition has nothing to split, so it gets no menu.
    if (!item || item->getData().size() < 2)
        return;
    QMenu menu(tr("Context menu"), this);
    QAction* ungroup = menu.addAction(tr("Ungroup"));
    connect(ungroup, &QAction::triggered, this, &PMFTableWidget::ungroupItem);
    // The call blocks until the menu closes, so the menu can live on the stack. The position is
    // relative to the viewport, not to the whole table.
    menu.exec(viewport()->mapToGlobal(position));
}

void PMFTableWidget::ungroupItem()
{
    const QModelIndex index = getDragItemIndex();
    if (!index.isValid())
        return;
    const int row = index.row();
    const int column = index.column();
    PowerManagementItem* item = symbolAt(row, column);
    if (!item)
        return;

    QList<PowerManagementItem*> parts;
    // Each part is a copy reduced to one value. The parts are made before the original is
    // discarded, because they are cloned from it.
    for (const QVariant& value : item->getData()) {
        PowerManagementItem* part = item->clone();
        part->clearData();
        part->addData(value);
        parts << part;
    }
    discardItem(row, column);

    // Occupied cells below are skipped, never displaced; the table grows when the column runs out.
    int offset = 0;
    // The first part takes the freed cell. For three parts from row 2 with row 3 occupied, the
    // rows used are 2, 4 and 5. The offset carries over between parts, so each search starts at
    // the row filled last.
    for (PowerManagementItem* part : parts) {
        while (symbolAt(row + offset, column))
            ++offset;
        putItem(row + offset, column, part);
    }
}

void PMFTableWidget::dragEnterEvent(QDragEnterEvent* event)
{
    QTableWidget::dragEnterEvent(event);
}

void PMFTableWidget::dropEvent(QDropEvent* event)
{
    // A drag from another program or another kind of widget gives null here and is refused.
    auto* source = qobject_cast<PMFTableWidget*>(event->source());
    if (!source || !dropSymbol(source, indexAt(event->pos()))) {
        event->ignore();
        return;
    }
    // The cells' content is carried by the item widgets; the standard processing ends the drag.
    QTableWidget::dropEvent(event);
}

// ---- PowerManagementFrame

PowerManagementFrame::PowerManagementFrame(QWidget* parent) : QDialog(parent), ui(new Ui::PowerManagementFrame)
{
    ui->setupUi(this);
    setWindowTitle(tr("Electric scheme arrangement"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    ui->tableWidgetStore->setHorizontalHeaderLabels({tr("Unconnected symbols")});
    for (PMFTableWidget* table : {ui->tableWidget, ui->tableWidgetStore}) {
        for (int column = 0; column < table->columnCount(); ++column)
            table->setColumnWidth(column, PowerManagementItem::ITEM_WIDTH);
        for (int row = 0; row < table->rowCount(); ++row)
            table->setRowHeight(row, PowerManagementItem::ITEM_HEIGHT);
    }
}

PowerManagementFrame::~PowerManagementFrame()
{
    delete ui;
}

// Both tables need the scheme, since dropSymbol refuses every drop without one. The store has to
// be emptied here because the arrangement methods clear only the main table. A null scheme leaves
// both tables empty.
void PowerManagementFrame::setElectricScheme(std::shared_ptr<ElectricScheme> value)
{
    scheme = std::move(value);
    ui->tableWidget->setElectricScheme(scheme);
    ui->tableWidgetStore->setElectricScheme(scheme);
    ui->tableWidget->clearItems();
    ui->tableWidgetStore->clearItems();
    if (!scheme)
        return;
    if (std::shared_ptr<PowerConnectionTree> tree = scheme->getPowerConnectionTree())
        createArrangement(tree);
    else
        createDefaultArrangement();
}

// Bottom is the answer whenever the top button is not checked.
cmd::GenerateElectricalScheme::AccessPosition PowerManagementFrame::getAccessPosition() const
{
    return ui->radioButtonTop->isChecked() ? cmd::GenerateElectricalScheme::ACCESS_TOP
                                           : cmd::GenerateElectricalScheme::ACCESS_BOTTOM;
}

PowerConnectionTree PowerManagementFrame::getPowerConnectionTree()
{
    PMFTableWidget* table = ui->tableWidget;
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    // A working copy of the cells: createLevelNode empties each one it uses, while the widgets in
    // the table stay untouched.
    WorkingGrid grid(rows, QVector<QList<CompositionPtr>>(columns));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (PowerManagementItem* item = table->symbolAt(row, column))
                grid[row][column] = item->getCompositions();

    // Every child stands in a column right of its parent, so the tree is never deeper than the columns.
    PowerConnectionTree tree(columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Cells taken by earlier symbols are empty by now, so the leftmost filled one belongs
            // to no parent and becomes a root. It takes everything to its right in this row, so
            // the search goes on with the next row.
            if (!grid[row][column].isEmpty()) {
                tree.addRootNode(createLevelNode(row, column, nullptr, grid));
                break;
            }
        }
    }
    return tree;
}

// The list must not be empty: the first composition gives the name and parameter texts for the
// whole symbol. The callers leave out empty lists beforehand.
PowerManagementItem* PowerManagementFrame::makeItem(const QList<CompositionPtr>& compositions, QWidget* table) const
{
    auto* item = new PowerManagementItem(table);
    const CompositionPtr& first = compositions.first();
    const QStringList hidden = Parameter::getUnvisibleSpecialKeys();
    QStringList texts;
    for (const std::shared_ptr<Parameter>& parameter : first->getAllParameters()) {
        if (!parameter || hidden.contains(parameter->getKey()))
            continue;
        // Of the parameters that are not hidden, only those owned by the electric scheme or by all
        // owners are shown.
        const Parameter::Owner owner = parameter->getOwner();
        if (owner == Parameter::OwnerElectricScheme || owner == Parameter::OwnerAll)
            texts << parameter->getShortContainDesc();
    }
    item->setTexts(first->getCompositionTranslateName(), texts);
    for (const CompositionPtr& composition : compositions)
        item->addData(QVariant::fromValue(composition));
    return item;
}

QList<QList<CompositionPtr>> PowerManagementFrame::defaultSymbols() const
{
    QList<std::shared_ptr<ElectricElement>> candidates = scheme->getElectricElements();
    for (const std::shared_ptr<ElectricGroup>& group : scheme->getElectricGroups())
        candidates << group;

    QList<QList<CompositionPtr>> symbols;
    for (const std::shared_ptr<ElectricElement>& candidate : candidates) {
        if (!candidate || !candidate->isVisible() || candidate->isSpecialElectricSymbol())
            continue;
        QList<CompositionPtr> compositions;
        // The type is tested before the cast to a group, which is unchecked. A candidate of
        // another type, or one without compositions, adds no symbol, so makeItem gets no empty
        // list.
        if (candidate->getType() == ElectricComponent::ELECTRIC_ELEMENT_TYPE) {
            if (CompositionPtr composition = candidate->getParentComposition())
                compositions << composition;
        } else if (candidate->getType() == ElectricComponent::ELECTRIC_GROUP_TYPE) {
            compositions = memberCompositions(std::static_pointer_cast<ElectricGroup>(candidate));
        }
        if (!compositions.isEmpty())
            symbols << compositions;
    }
    return symbols;
}

// Puts the symbols in the store, one per row from the top, and leaves the main table empty, so
// nothing is connected at first.
void PowerManagementFrame::createDefaultArrangement()
{
    ui->tableWidget->clearItems();
    int row = 0;
    for (const QList<CompositionPtr>& symbol : defaultSymbols())
        ui->tableWidgetStore->putItem(row++, 0, makeItem(symbol, ui->tableWidgetStore));
}

void PowerManagementFrame::createArrangement(std::shared_ptr<PowerConnectionTree> tree)
{
    const QList<std::shared_ptr<PowerConnectionLevel>> levels =
        tree ? tree->getLevels() : QList<std::shared_ptr<PowerConnectionLevel>>();
    // A missing tree, a tree without levels and a null first level are all treated as having no
    // stored arrangement.
    if (levels.isEmpty() || !levels.first()) {
        createDefaultArrangement();
        return;
    }
    ui->tableWidget->clearItems();

    QList<SchemeSymbol> schemeSymbols;
    for (const std::shared_ptr<ElectricGroup>& group : scheme->getElectricGroups())
        if (group)
            schemeSymbols << schemeSymbol(memberCompositions(group));
    for (const std::shared_ptr<ElectricElement>& element : scheme->getElectricElements()) {
        if (!element || !element->isVisible() || element->isSpecialElectricSymbol())
            continue;
        if (CompositionPtr composition = element->getParentComposition())
            schemeSymbols << schemeSymbol({composition});
    }

    QList<QSet<CompositionPtr>> nodeSets;
    for (const std::shared_ptr<PowerConnectionLevel>& level : levels) {
        if (!level)
            continue;
        for (const std::shared_ptr<LevelNode>& node : level->nodes)
            nodeSets << schemeSymbol(liveCompositions(node)).set;
    }

    // A stored tree that no longer fits the scheme (symbols deleted, grouped or ungrouped since) gives way
    // to the default arrangement.
    for (const QSet<CompositionPtr>& nodeSet : nodeSets) {
        // The match must be exact: a node of a and b fits only a symbol holding just these two. If
        // they now stand apart, the whole tree is given up, before any item has been placed.
        const bool known = std::any_of(schemeSymbols.cbegin(), schemeSymbols.cend(),
                                       [&nodeSet](const SchemeSymbol& symbol) { return symbol.set == nodeSet; });
        if (!known) {
            createDefaultArrangement();
            return;
        }
    }

    int row = 0;
    for (const std::shared_ptr<LevelNode>& node : levels.first()->nodes) {
        recurItemInsert(node, row, 0);
        // The recursion has already moved the row past the children, so only a root without any
        // needs a step here. For root A with children B and C, then root D: A goes to row 0,
        // column 0, B and C to rows 0 and 1 of column 1, and D to row 2, column 0.
        if (!node || node->getChildren().isEmpty())
            ++row;
    }

    // Every node matched a symbol, so equal counts mean none is left for the store, provided no
    // symbol stands in the tree twice. With five symbols and three nodes, the other two go on to
    // the store.
    if (schemeSymbols.size() == nodeSets.size())
        return;
    int storeRow = 0;
    for (const SchemeSymbol& symbol : schemeSymbols) {
        // A group whose members have no compositions has nothing to show.
        if (symbol.compositions.isEmpty() || nodeSets.contains(symbol.set))
            continue;
        ui->tableWidgetStore->putItem(storeRow++, 0, makeItem(symbol.compositions, ui->tableWidgetStore));
    }
}

// Places the node, then its children one column to the right, the first of them in the node's own
// row. The row counter is shared by the whole recursion. A node with no live composition is
// skipped together with its children.
void PowerManagementFrame::recurItemInsert(std::shared_ptr<LevelNode> node, int& row, int column)
{
    const QList<CompositionPtr> compositions = liveCompositions(node);
    if (compositions.isEmpty())
        return;
    ui->tableWidget->putItem(row, column, makeItem(compositions, ui->tableWidget));
    for (const std::shared_ptr<LevelNode>& child : node->getChildren()) {
        recurItemInsert(child, row, column + 1);
        // A child with two children of its own moves the row twice inside the call and once more
        // here, which leaves an empty row. That does no harm when reading back: getMaxRow counts
        // empty rows to the symbol above.
        ++row;
    }
}

// Finds the last row a symbol spans: the one before the next row with a filled cell in its own
// column or further left. With A at row 0, column 0, B and C at rows 0 and 1 of column 1, and D at
// row 2, column 0, A spans rows 0 to 1 and B only row 0. With no such cell below, the span runs to
// the last row.
int PowerManagementFrame::getMaxRow(int row, int column, WorkingGrid& grid)
{
    const int rows = grid.size();
    for (int r = row + 1; r < rows; ++r)
        for (int c = 0; c <= column && c < grid[r].size(); ++c)
            if (!grid[r][c].isEmpty())
                return r - 1;
    return rows - 1;
}

// Builds the node for one filled cell and, by recursion, everything below it in the tree. Children
// are the filled cells to the right within the rows the cell spans, taken row by row from the
// left, so their order follows the table. A gap of empty columns between parent and child does not
// matter.
std::shared_ptr<LevelNode> PowerManagementFrame::createLevelNode(int row, int column, std::shared_ptr<LevelNode> parent,
                                                                 WorkingGrid& grid)
{
    auto node = parent ? std::make_shared<LevelNode>(parent) : std::make_shared<LevelNode>();
    for (const CompositionPtr& composition : grid[row][column])
        node->addComposition(composition);
    // Emptying the cell marks it as used. With A, B and C side by side in one row, A takes B and B
    // takes C; when A's scan reaches C's cell it is empty, so C does not become a child of A as
    // well.
    grid[row][column].clear();

    const int last = getMaxRow(row, column, grid);
    for (int r = row; r <= last; ++r) {
        for (int c = column + 1; c < grid[r].size(); ++c) {
            if (!grid[r][c].isEmpty()) {
                std::shared_ptr<LevelNode> child = createLevelNode(r, c, node, grid);
                node->addChild(child);
            }
        }
    }
    return node;
}
