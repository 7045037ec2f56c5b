/*
 * Shows compositions and electric wires as a table whose columns come from a shared export
 * definition, baseExport. Changes to the column set go into the definition first, and
 * refreshTabels then rebuilds the table from it. A rebuild collects the rows under a key made of
 * their cells, merges equal rows if there is a group column, fills the tree, sorts it, numbers the
 * rows and hands the result back to the definition. The form has to be built before the definition
 * is applied, and the signals are connected after the first fill.
 */
#include "core/x/designer/designerexport.h"

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/unit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// static_cast makes no check of its own, so the kind is checked before the cast.
DesignerExport* Designer::asDesignerExport()
{
    checkDesignerKind(KIND_TABLE);
    return static_cast<DesignerExport*>(this);
}

namespace {

// Stands between the cells in a row key. rowKey escapes each dollar sign inside a cell, so cell
// text cannot be taken for this separator.
const QString keyJoin = QStringLiteral("$$$");

/// Numbers are kept as numbers so that sorting by the ordinal column follows them (a text sort
/// would put 10 before 2).
void setOrdinal(QTreeWidgetItem* item, int column, int number)
{
    item->setData(column, Qt::DisplayRole, number);
}

} // namespace

// ---- construction and the form

void DesignerExport::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DesignerExport"));
    resize(744, 476);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("font: 600 12pt;"));
    label->setAlignment(Qt::AlignCenter);
    label->setText(tr("Table"));
    verticalLayout->addWidget(label);

    toolButtonEditExportComposition = new QToolButton(this);
    toolButtonEditExportComposition->setObjectName(QStringLiteral("toolButtonEditExportComposition"));
    toolButtonEditExportComposition->setCheckable(true);
    toolButtonEditExportComposition->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolButtonEditExportComposition->setArrowType(Qt::RightArrow);
    toolButtonEditExportComposition->setText(tr("Edit list of export composition"));
    verticalLayout->addWidget(toolButtonEditExportComposition);

    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, widget_2);
    splitter->setObjectName(QStringLiteral("splitter"));
    horizontalLayout->addWidget(splitter);

    widgetExportList = new QWidget(splitter);
    widgetExportList->setObjectName(QStringLiteral("widgetExportList"));
    verticalLayout_2 = new QVBoxLayout(widgetExportList);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    treeWidgetExportedComposition = new CTreeWidgetCompositions(widgetExportList);
    treeWidgetExportedComposition->setObjectName(QStringLiteral("treeWidgetExportedComposition"));
    treeWidgetExportedComposition->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(treeWidgetExportedComposition);
    widget_4 = new QWidget(widgetExportList);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    horizontalLayout_2 = new QHBoxLayout(widget_4);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    toolButtonShowWires = new QToolButton(widget_4);
    toolButtonShowWires->setObjectName(QStringLiteral("toolButtonShowWires"));
    toolButtonShowWires->setIcon(QIcon(QStringLiteral(":/icons/img/ico/scheme_add_wire.png")));
    toolButtonShowWires->setCheckable(true);
    toolButtonShowWires->setPopupMode(QToolButton::DelayedPopup);
    toolButtonShowWires->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toolButtonShowWires->setText(tr("Electric wires"));
    horizontalLayout_2->addWidget(toolButtonShowWires);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(widget_4);
    splitter->addWidget(widgetExportList);

    treeWidgetMainTabels = new TreeWidgetEditable(splitter);
    treeWidgetMainTabels->setObjectName(QStringLiteral("treeWidgetMainTabels"));
    treeWidgetMainTabels->setAlternatingRowColors(true);
    treeWidgetMainTabels->setSelectionBehavior(QAbstractItemView::SelectItems);
    // refreshTabels reads this state, turns sorting off while it fills the table and restores it
    // afterwards.
    treeWidgetMainTabels->setSortingEnabled(true);
    treeWidgetMainTabels->setColumnCount(0);
    treeWidgetMainTabels->header()->setProperty("showSortIndicator", true);
    splitter->addWidget(treeWidgetMainTabels);
    verticalLayout->addWidget(widget_2);

    widget_3 = new QWidget(this);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    verticalLayout->addWidget(widget_3);

    // Connects the slots named on_<object name>_<signal> with the child widgets. It relies on the
    // object names given above and has to come after the widgets are made. Renaming
    // toolButtonShowWires or toolButtonEditExportComposition without its slot would cut the
    // connection.
    QMetaObject::connectSlotsByName(this);
}

// The part shared by both constructors. It does not touch baseExport, which is set after it, but
// the project must already be in place for the composition tree.
void DesignerExport::commonConstruction()
{
    // The value types of the signals, for queued connections and spies.
    static const bool registered = [] {
        qRegisterMetaType<CompositionPath>("CompositionPath");
        qRegisterMetaType<QList<CompositionPath>>("QList<CompositionPath>");
        return true;
    }();
    Q_UNUSED(registered)
    buildForm();
    // Matches the edit button, which starts unchecked; its toggled slot shows the list.
    widgetExportList->hide();
    treeWidgetExportedComposition->setProject(project, CTreeWidgetCompositions::VisibleLevels);
    // Qt deletes the widget once a close is accepted, so a pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Makes a new definition, adds it to the project and fills it with default columns. The order
// matters: the wire button reads the exported scheme, and createDefaultItems writes into the
// definition and draws the table. Connecting comes last, so signals sent during the first fill do
// not reach the handlers.
DesignerExport::DesignerExport(ProjectPtr projectPtr, QWidget* parent) : Designer(std::move(projectPtr), parent, false)
{
    commonConstruction();
    baseExport = std::make_shared<BaseExport>(tr("Table"));
    const bool wires =
        Settings::getInstance()->getValue(QStringLiteral("Designer Table.Include electric wires")).toBool();
    // 0 stands for the first scheme and -1 for no wires in the table.
    baseExport->setExportedScheme(wires ? 0 : -1);
    updateWireExportButton();
    if (project)
        project->addExport(baseExport);
    designerType = DESIGNER_TABLE;
    grid = nullptr;
    createDefaultItems();
    initConnects();
}

// Opens an existing definition and does not add it to the project. The compositions are selected
// in the tree before the refresh, because refreshTabels takes its rows from that selection and not
// from the definition.
DesignerExport::DesignerExport(ProjectPtr projectPtr, std::shared_ptr<BaseExport> definition, QWidget* parent)
    : Designer(std::move(projectPtr), parent, false)
{
    commonConstruction();
    baseExport = std::move(definition);
    designerType = DESIGNER_TABLE;
    if (baseExport)
        treeWidgetExportedComposition->selectCompositionsByZokID(baseExport->getExportedCompositions());
    grid = nullptr;
    updateWireExportButton();
    refreshTabels();
    initConnects();
}

DesignerExport::~DesignerExport()
{
    // The export definition stays in the project: taking it out is the close command's work.
    baseExport.reset();
}

// During construction the handler is not connected yet, so disconnect returns false and the
// connecting is left to initConnects. Later the handler is taken off and put back behind the
// view's own sorting.
void DesignerExport::enableTableSorting()
{
    QHeaderView* header = treeWidgetMainTabels->header();
    treeWidgetMainTabels->setSortingEnabled(true);
    // Turning sorting on connects the view's own sorting again, after the designer's handler; the
    // handler must run after the view has sorted, so it is connected again behind it.
    if (disconnect(header, &QHeaderView::sortIndicatorChanged, this,
                   &DesignerExport::onTreeWidgetHeaderSortIndicatorChanged))
        connect(header, &QHeaderView::sortIndicatorChanged, this,
                &DesignerExport::onTreeWidgetHeaderSortIndicatorChanged, Qt::UniqueConnection);
}

// Called at the end of both constructors. The sort handler goes in as a unique connection, since
// enableTableSorting connects the same pair again.
void DesignerExport::initConnects()
{
    QHeaderView* header = treeWidgetMainTabels->header();
    connect(header, &QHeaderView::sectionMoved, this, &DesignerExport::onTreeWidgetHeaderSectionMoved);
    connect(header, &QHeaderView::sortIndicatorChanged, this, &DesignerExport::onTreeWidgetHeaderSortIndicatorChanged,
            Qt::UniqueConnection);
    connect(treeWidgetMainTabels, &TreeWidgetEditable::signalFinishedEditItem, this,
            &DesignerExport::finishedEditTabelItem);
    connect(treeWidgetExportedComposition, &CTreeWidgetCompositions::sigCompositionSelectionChange, this,
            &DesignerExport::compositionSelectionChange);
}

// ---- Designer operations

void DesignerExport::fitViewToScene() {}

// A table has no scene, so each cursor position gives the origin.
gp_Pnt DesignerExport::cursorToScenePosition(int, int)
{
    return gp_Pnt(0.0, 0.0, 0.0);
}

bool DesignerExport::isGridVisible()
{
    return false;
}

// Takes the definition out of the project. This object keeps its own reference until it is
// destroyed, so the definition outlives the call.
void DesignerExport::closeDesigner()
{
    if (project && baseExport)
        project->removeCVSExport(baseExport);
}

QString DesignerExport::getDesignerName()
{
    return baseExport ? baseExport->getExportName() : QString();
}

void DesignerExport::setDesignerName(QString name)
{
    if (baseExport)
        baseExport->setExportName(name);
}

// ---- columns

void DesignerExport::addColumnToExport(BaseExport::ColumnData column, int position)
{
    baseExport->addColumn(column, position);
    refreshTabels();
}

// Returns false and leaves the table as it is when the definition did not remove a column.
bool DesignerExport::removeColumnFromExport(BaseExport::ColumnData column)
{
    if (!baseExport->removeColumn(column))
        return false;
    refreshTabels();
    return true;
}

// Changes the definition and the header text without rebuilding the rows, so cell contents stay as
// they were. An index outside the table's columns leaves the header alone.
void DesignerExport::chageColumnName(int index, BaseExport::ColumnData column)
{
    baseExport->changeColumnData(index, column);
    if (index >= 0 && index < treeWidgetMainTabels->columnCount())
        treeWidgetMainTabels->headerItem()->setText(index, column.title);
}

void DesignerExport::changeColumnPositionInMainTable(int from, int to)
{
    baseExport->changePosition(from, to);
    refreshTabels();
}

// Grouping has no flag of its own: it is on when the definition has a group column. A full refresh
// is needed because the column also decides whether equal rows are merged.
void DesignerExport::groupCompositions(bool group)
{
    if (group)
        baseExport->addGroupColumn();
    else
        baseExport->removeGroupColumns();
    refreshTabels();
}

// As with grouping, the presence of the column is the setting, and the numbers themselves are
// written at the end of the refresh.
void DesignerExport::insertOrdinalNumbers(bool insert)
{
    if (insert)
        baseExport->addOrdinalColumn();
    else
        baseExport->removeOrdinalColumns();
    refreshTabels();
}

bool DesignerExport::isGroupCompositions() const
{
    return baseExport && baseExport->containColumnType(BaseExport::GroupColumn);
}

bool DesignerExport::isOrdinalRows() const
{
    return baseExport && baseExport->containColumnType(BaseExport::OrdinalColumn);
}

// ---- parameter keys

void DesignerExport::getParameterKeyFromComposition(CompositionPtr composition, QStringList& keys)
{
    // Appends the keys of the composition and, by recursion, of everything below it. Duplicates
    // are left in; getAllParameterKeysFromProject removes them after the walk.
    if (!composition)
        return;
    keys.append(composition->getParametersKeys(false));
    for (const CompositionPtr& child : composition->getCompositions(false))
        getParameterKeyFromComposition(child, keys);
}

QStringList DesignerExport::getAllParameterKeysFromProject()
{
    QStringList keys;
    if (project)
        for (const CompositionPtr& c : project->getCompositions(true))
            getParameterKeyFromComposition(c, keys);
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Leaves out the special keys except cdn_code, which stays available as a column. The result keeps
// the alphabetical order.
QStringList DesignerExport::getNonSystemParameterKeysFromProject()
{
    QStringList keys = getAllParameterKeysFromProject();
    const QStringList special = Parameter::getSpecialKeys();
    QStringList result;
    for (const QString& key : keys)
        if (!special.contains(key) || key == QLatin1String("cdn_code"))
            result.append(key);
    return result;
}

// Lists the keys that may become columns: first those of the compositions, then those of the
// wires. Wire keys come from the first scheme and are added when the definition has exported
// wires, so the wires must be set before this is called.
QStringList DesignerExport::parameterColumnKeys()
{
    QStringList keys = getNonSystemParameterKeysFromProject();
    if (project && baseExport && !baseExport->getExportedWires().isEmpty() &&
        !project->getElectricSchemes()->isEmpty()) {
        QStringList wireKeys = project->getElectricSchemes()->first()->getAllExistWiresParameterKeys();
        // The name of a wire already appears in the composition name column, as addItemForWire
        // shows.
        wireKeys.removeAll(QStringLiteral("electricWireName"));
        keys.append(wireKeys);
    }
    return keys;
}

// The exported wires are set before the columns because parameterColumnKeys looks at them. They
// are taken from the first scheme even when wires are switched off; refreshTabels decides by the
// exported scheme whether wire rows appear.
void DesignerExport::createDefaultItems()
{
    treeWidgetExportedComposition->selectTopLevelCompositions();
    baseExport->setExportedCompositions(treeWidgetExportedComposition->getCompositionPathSelectedCompositions());
    if (project && !project->getElectricSchemes()->isEmpty())
        baseExport->setExportedWires(project->getElectricSchemes()->first()->getElectricWires());
    baseExport->addOrdinalColumn();
    baseExport->addCompositionNameColumnToExport(QApplication::tr("Name"));
    const QStringList hidden =
        Settings::getInstance()->getValue(QStringLiteral("Designer Table.User hidden columns")).toStringList();
    for (const QString& key : parameterColumnKeys()) {
        // A hidden key still goes into the definition, marked as hidden, and is not dropped.
        if (hidden.contains(key))
            baseExport->addHideParameterColumn(key, key);
        else
            baseExport->addParameterColumnToExport(key, key);
    }
    refreshTabels();
}

// Adds columns for keys that the definition does not have yet and leaves present ones alone. It
// does not redraw the table, so new columns show after the next refreshTabels.
void DesignerExport::addMissingColumn()
{
    const QStringList hidden =
        Settings::getInstance()->getValue(QStringLiteral("Designer Table.User hidden columns")).toStringList();
    for (const QString& key : parameterColumnKeys()) {
        if (hidden.contains(key))
            baseExport->addHideParameterColumn(key, key);
        else if (!baseExport->containParameterColumn(key))
            baseExport->addParameterColumnToExport(key, key);
    }
}

// ---- rows

QString DesignerExport::rowKey(const QStringList& cells)
{
    // Makes one string of the cells so that different rows cannot share a key. Without escaping,
    // the single cell "a$$$b" and the two cells "a" and "b" would both give a$$$b; escaped, the
    // first becomes a\$\$\$b.
    QStringList escaped;
    escaped.reserve(cells.size());
    for (const QString& cell : cells) {
        if (cell.contains(QLatin1Char('$')) || cell.contains(QLatin1Char('\\'))) {
            QString e = cell;
            // Backslashes are doubled before the dollar signs are escaped. In the other order the
            // backslashes added for the dollar signs would be doubled too.
            e.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
            e.replace(QLatin1Char('$'), QStringLiteral("\\$"));
            escaped.append(e);
        } else {
            escaped.append(cell);
        }
    }
    return escaped.join(keyJoin);
}

void DesignerExport::addItemForComposition(CompositionPtr composition)
{
    if (!composition || !baseExport)
        return;
    const QList<CompositionPtr> children = composition->getCompositions(false);
    // A virtual composition with children gets no row and is replaced by its children, to any
    // depth. One without children is shown as a row itself.
    if (composition->isVirtual() && !children.isEmpty()) {
        for (const CompositionPtr& child : children)
            addItemForComposition(child);
        return;
    }
    const CompositionPath path = composition->buildInternalPath();
    RowData row;
    // The path ties the row to its composition; createTableTree stores it in the tree item.
    row.data = QVariant::fromValue(path);
    row.type = COMPOSITION_ROW;
    const QList<BaseExport::ColumnData> columns = baseExport->getColumns();
    row.cells.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        const BaseExport::ColumnData& column = columns.at(i);
        QString cell;
        switch (column.type) {
        case BaseExport::ParameterColumn:
            if (const auto parameter = composition->findParameter(column.id, false))
                cell = parameter->getShortContainDesc();
            break;
        case BaseExport::CompositionNameColumn:
            cell = composition->getCompositionTranslateName();
            break;
        // The cell gets a placeholder, because the cells form the key and a count in it could keep
        // equal rows apart. createTableTree writes the real count. The ordinal cell stays empty
        // here for the same reason.
        case BaseExport::GroupColumn:
            row.groupColumn = i;
            row.count = 1;
            cell = QStringLiteral("#");
            break;
        case BaseExport::UserColumn:
            cell = baseExport->getUserColumnValue(column, path);
            break;
        case BaseExport::OrdinalColumn:
            row.ordinalColumn = i;
            break;
        default:
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ kolumny"));
            break;
        }
        row.cells.append(cell);
    }
    // Equal rows share a key and are kept side by side, so nothing is lost when grouping is off.
    rows.insert(rowKey(row.cells), row);
}

// Builds a wire row by the same column walk as addItemForComposition. It differs in the stored
// value, which is the component ID, and in the length column.
void DesignerExport::addItemForWire(ElectricWire* wire)
{
    if (!wire || !baseExport)
        return;
    RowData row;
    row.data = QVariant::fromValue(wire->getElectricComponentID());
    row.type = WIRE_ROW;
    const QList<BaseExport::ColumnData> columns = baseExport->getColumns();
    row.cells.reserve(columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        const BaseExport::ColumnData& column = columns.at(i);
        QString cell;
        switch (column.type) {
        case BaseExport::ParameterColumn:
            // The length is kept apart from the cell, so wires that differ in nothing but length
            // get the same key. Two such wires of 120 and 80 mm become one row with count 2 and
            // length 200 when grouping is on.
            if (column.id == QLatin1String("electricWireLength")) {
                row.lengthColumn = i;
                row.length = wire->getLenght();
                cell = QStringLiteral("#");
            } else if (const auto parameter = Parameter::findParameter(column.id, wire->getParameters())) {
                cell = parameter->getShortContainDesc();
            }
            break;
        case BaseExport::CompositionNameColumn:
            cell = tr("Wire: %1").arg(wire->getName());
            break;
        case BaseExport::GroupColumn:
            row.groupColumn = i;
            row.count = 1;
            cell = QStringLiteral("#");
            break;
        case BaseExport::UserColumn:
            cell = baseExport->getUserColumnValue(column, wire);
            break;
        case BaseExport::OrdinalColumn:
            row.ordinalColumn = i;
            break;
        default:
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ kolumny"));
            break;
        }
        row.cells.append(cell);
    }
    rows.insert(rowKey(row.cells), row);
}

// Divides by the multiplier of the chosen unit and appends its short name. With a multiplier of
// 1000, 1500 mm gives 1.5. The format has six significant digits and changes to exponent form for
// large values: 1234567 becomes 1.23457e+06.
QString DesignerExport::lengthText(double millimetres)
{
    const Unit unit = Settings::getInstance()->getValue(QStringLiteral("Project/Units of length")).value<Unit>();
    return QString::number(millimetres / unit.getMultiplier(), 'g', 6) + unit.getShortcut();
}

// ---- rebuilding

void DesignerExport::createHeader()
{
    treeWidgetMainTabels->clear();
    if (!baseExport)
        return;
    // setHeaderLabels adds columns but does not remove any, so the count goes to zero first.
    // Otherwise a removed column would stay in the table.
    treeWidgetMainTabels->setColumnCount(0);
    QStringList titles;
    for (const BaseExport::ColumnData& column : baseExport->getColumns())
        titles.append(column.title);
    treeWidgetMainTabels->setHeaderLabels(titles);
}

// Turns the collected rows into tree items. With group set, rows with the same key are first
// merged into one, which changes rows itself. The placeholders are replaced after that, since the
// texts with real counts and lengths must not take part in the keys.
void DesignerExport::createTableTree(bool group)
{
    if (group) {
        // uniqueKeys returns a list of its own, so rows can be changed during the loop.
        const QList<QString> keys = rows.uniqueKeys();
        for (const QString& key : keys) {
            const QList<RowData> entries = rows.values(key);
            if (entries.size() < 2)
                continue;
            // The merged row takes its data from the first entry of the group, so its stored path
            // or ID names one member and not the whole group. The count replaces the 1 that each
            // entry came with.
            RowData merged = entries.first();
            merged.count = entries.size();
            float sum = 0.0f;
            for (const RowData& entry : entries)
                sum += entry.length;
            merged.length = sum;
            rows.remove(key);
            rows.insert(key, merged);
        }
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    const QList<QString> keys = rows.uniqueKeys();
    for (const QString& key : keys) {
        for (const RowData& entry : rows.values(key)) {
            QStringList cells = entry.cells;
            if (entry.lengthColumn >= 0 && entry.lengthColumn < cells.size())
                cells[entry.lengthColumn] = lengthText(double(entry.length));
            if (entry.groupColumn >= 0 && entry.groupColumn < cells.size())
                cells[entry.groupColumn] = QString::number(entry.count);
            // A mark until refreshOrdinalNumbers writes the number, which depends on the display
            // order and is not known before sorting.
            if (entry.ordinalColumn >= 0 && entry.ordinalColumn < cells.size())
                cells[entry.ordinalColumn] = QStringLiteral("#");
            auto* item = new QTreeWidgetItem(cells, entry.type);
            item->setData(entry.column, entry.role, entry.data);
            items.append(item);
        }
    }
    // Added at once: one sort instead of one per item.
    treeWidgetMainTabels->addTopLevelItems(items);
}

// Rebuilds the whole table from the definition and the selected compositions. Call it after a
// change to columns, wires or selection. Without a definition the rows and tree items are cleared
// and nothing else happens.
void DesignerExport::refreshTabels()
{
    rows.clear();
    if (!baseExport) {
        createHeader();
        return;
    }
    const bool group = baseExport->containColumnType(BaseExport::GroupColumn);
    // Items inserted into a sorting tree come in reversed among equal sort texts; the rows go in with
    // sorting off and are sorted once by the indicator afterwards (a stable sort: key order for ties).
    const bool sorting = treeWidgetMainTabels->isSortingEnabled();
    treeWidgetMainTabels->setSortingEnabled(false);
    createHeader();
    for (const CompositionPtr& c : treeWidgetExportedComposition->getSelectedCompositions())
        addItemForComposition(c);
    // -1 means no wires. The upper bound covers an index that is beyond the schemes the project
    // has now.
    const int scheme = baseExport->getExportedScheme();
    if (project && scheme >= 0 && scheme < project->getElectricSchemes()->size()) {
        // Wires are chosen by name, so all wires of the scheme that share an exported name get a
        // row.
        const QList<QString> names = baseExport->getExportedWires();
        for (const auto& wire : project->getElectricSchemes()->at(scheme)->getElectricWires())
            if (wire && names.contains(wire->getName()))
                addItemForWire(wire.get());
    }
    createTableTree(group);
    if (sorting)
        enableTableSorting();
    refreshOrdinalNumbers();
    // A big table takes its column widths over the next turns of the event loop.
    treeWidgetMainTabels->resizeColumnsToContents();
    // Set on every rebuild because the positions of the user columns shift when columns are added,
    // removed or moved.
    treeWidgetMainTabels->setColumnEditable(baseExport->getUserColumnIndexes());
    // Handed to the definition last, when the rows are sorted and numbered.
    baseExport->setTabels(getTabels());
}

void DesignerExport::refreshOrdinalNumbers()
{
    if (rows.isEmpty())
        return;
    // One row is enough to find the column: both row builders walk the same column list, so the
    // index is equal in all rows. A negative value means there is no ordinal column.
    const int column = rows.first().ordinalColumn;
    if (column < 0)
        return;
    QHeaderView* header = treeWidgetMainTabels->header();
    if (treeWidgetMainTabels->isSortingEnabled() && header->sortIndicatorSection() == column &&
        header->sortIndicatorOrder() != Qt::AscendingOrder) {
        // Re-sorts; the sort handler numbers the rows again.
        header->setSortIndicator(column, Qt::AscendingOrder);
    }
    // Number the rows in display order whatever the sort column. Sorted by the ordinal column, the view
    // re-sorts an item as its number is written, so the items are taken in display order first and
    // sorted once more at the end: the numbers ascend from the top, so that sort gives this order back.
    QList<QTreeWidgetItem*> ordered;
    ordered.reserve(treeWidgetMainTabels->topLevelItemCount());
    for (int i = 0; i < treeWidgetMainTabels->topLevelItemCount(); ++i)
        ordered.append(treeWidgetMainTabels->topLevelItem(i));
    for (int i = 0; i < ordered.size(); ++i)
        setOrdinal(ordered.at(i), column, i + 1);
    if (treeWidgetMainTabels->isSortingEnabled() && header->sortIndicatorSection() == column) {
        // With the header's signals held back, this last sort does not reach the sort handler,
        // which would start the numbering again.
        QSignalBlocker blocker(header);
        treeWidgetMainTabels->sortItems(column, header->sortIndicatorOrder());
    }
}

// ---- wire export button

void DesignerExport::updateWireExportButton()
{
    // Rebuilds the menu that chooses the scheme whose wires are exported. With fewer than two
    // schemes there is nothing to choose and the button has no menu. Call it after the definition
    // is set or its exported scheme has changed.
    const int n = project ? project->getElectricSchemes()->size() : 0;
    const int exported = baseExport ? baseExport->getExportedScheme() : -1;
    QMenu* old = toolButtonShowWires->menu();
    QMenu* menu = nullptr;
    if (n < 2) {
        toolButtonShowWires->setPopupMode(QToolButton::DelayedPopup);
    } else {
        toolButtonShowWires->setPopupMode(QToolButton::MenuButtonPopup);
        menu = new QMenu(toolButtonShowWires);
        auto* group = new QActionGroup(menu);
        group->setExclusive(true);
        for (int i = 0; i < n; ++i) {
            // The group as parent also makes the action a member of it. The group belongs to the
            // menu, so deleting the menu removes both.
            auto* action = new QAction(project->getElectricSchemes()->at(i)->getElectricShemeName(), group);
            menu->addAction(action);
            action->setCheckable(true);
            // Scheme 0 is the default choice. The group is exclusive, so a later check takes the
            // earlier one off: with three schemes and exported = 2, action 0 is checked first and
            // then gives way to action 2.
            action->setChecked(i == 0 || i == exported);
            action->setData(i);
            connect(action, &QAction::triggered, this, &DesignerExport::onActionExportWiresClick);
        }
    }
    toolButtonShowWires->setMenu(menu);
    // The button does not own a menu given by setMenu, and as its child the old one would live as
    // long as the button. Deletion waits for the event loop, because one of the menu's actions may
    // still be handling its signal.
    if (old && old != menu)
        old->deleteLater();
    // setChecked sends toggled but not clicked, so on_toolButtonShowWires_clicked does not run and
    // no change is reported from here.
    toolButtonShowWires->setChecked(exported != -1);
}

// Turns the button state into a scheme index and sends it on; the definition is not changed here.
// Off gives -1. On gives the scheme checked in the menu, or 0 when there is no menu.
void DesignerExport::on_toolButtonShowWires_clicked(bool checked)
{
    int value = -1;
    if (checked) {
        value = 0;
        QMenu* menu = toolButtonShowWires->menu();
        if (menu && !menu->actions().isEmpty()) {
            QActionGroup* group = menu->actions().first()->actionGroup();
            if (group && group->checkedAction())
                value = group->checkedAction()->data().toInt();
        }
    }
    emit sigSchemeExportWiresChange(value);
}

// A choice in the menu goes the same way as a click. While the button is off, -1 is sent whichever
// scheme was picked.
void DesignerExport::onActionExportWiresClick(bool)
{
    on_toolButtonShowWires_clicked(toolButtonShowWires->isChecked());
}

void DesignerExport::on_toolButtonEditExportComposition_toggled(bool checked)
{
    toolButtonEditExportComposition->setArrowType(checked ? Qt::LeftArrow : Qt::RightArrow);
    widgetExportList->setVisible(checked);
}

// ---- operations no part of the program calls

int DesignerExport::getAllWiresCount(ElectricWire* wire)
{
    // Counts the wires of the exported scheme that have the same name as the given one, which
    // itself is included if it belongs to that scheme. Without a valid scheme the count is 0.
    const int scheme = baseExport ? baseExport->getExportedScheme() : -1;
    if (!wire || !project || scheme < 0 || scheme >= project->getElectricSchemes()->size())
        return 0;
    int n = 0;
    for (const auto& w : project->getElectricSchemes()->at(scheme)->getElectricWires())
        if (w && w->getName() == wire->getName())
            ++n;
    return n;
}

// Sums by wire name over the exported scheme. With no wire or no valid scheme the result is a
// length of zero, still written with the unit.
QString DesignerExport::getAllWiresLength(ElectricWire* wire)
{
    const int scheme = baseExport ? baseExport->getExportedScheme() : -1;
    float length = 0.0f;
    if (wire && project && scheme >= 0 && scheme < project->getElectricSchemes()->size())
        length = project->getElectricSchemes()->at(scheme)->countSummaryWiresLength(wire->getName());
    return lengthText(double(length));
}

// The lookup goes by id and type; the first argument is not used. Without a definition the result
// is -1.
int DesignerExport::getColumnForNameID(QString, QString id, BaseExport::ColumnType type)
{
    return baseExport ? baseExport->getColumnNameIdIndex(id, type) : -1;
}

// Counts how many exported paths lead to a composition with this CUID. A path that no longer leads
// to a composition in the project raises an error and is not skipped.
int DesignerExport::getCompositionCount(CUID& cuid)
{
    int n = 0;
    if (!baseExport || !project)
        return 0;
    for (const CompositionPath& path : baseExport->getExportedCompositions()) {
        const CompositionPtr c = project->getCompositionByCompositionPath(path);
        if (!c)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1,
                      QStringLiteral("Not find composition"));
        if (c->getCUID() == cuid)
            ++n;
    }
    return n;
}
