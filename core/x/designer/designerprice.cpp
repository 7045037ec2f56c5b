/*
 * Turns the compositions ticked in a tree into a table of priced rows with totals, and that table
 * into CSV text. updateValuation builds the table: changed ticks, grouping, typed prices and each
 * showing of the designer lead to it, and serializeToCsv reads back whatever it last built. A
 * typed price or a changed tick also goes the other way, as a ValuationEdit sent from the event
 * loop; a typed price shows once the receiver has altered the valuation and called
 * showStoredValuation. The flags rebuilding and showingStored keep these two directions from
 * feeding each other.
 */
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designercsvfile_p.h"

#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/parameters/pmoney.h"
#include "core/model/projects/valuation.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "io/files/otherfile.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSpacerItem>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

DesignerPrice* Designer::asDesignerPrice()
{
    // static_cast checks nothing at run time, so the kind has to be checked before the pointer is
    // converted.
    checkDesignerKind(KIND_PRICE);
    return static_cast<DesignerPrice*>(this);
}

namespace {

const QString priceKey = QStringLiteral("DYNcompositionPrice");
const QString noPrice = QStringLiteral("###");
/// A typed price is in the currency the column titles name.
const QString typedCurrency = QStringLiteral("PLN");
/// Typed prices stay below this, so that whole cents of a row still fit.
constexpr double maxTypedPrice = 1.0e9;

/// The money parameter of a composition, or null.
std::shared_ptr<PMoney> priceOf(const CompositionPtr& composition)
{
    if (!composition)
        return nullptr;
    // The key is reserved for the money parameter; anything else under it counts as no price.
    return std::dynamic_pointer_cast<PMoney>(composition->findParameter(priceKey, false));
}

/// Per-currency totals in whole cents, in the order the currencies first appear.
struct Totals
{
    // The list keeps the order of first appearance, which QHash does not; add gives each currency
    // in it an entry in cents.
    QStringList currencies;
    QHash<QString, qint64> cents;

    void add(const QString& currency, qint64 amount)
    {
        if (!cents.contains(currency)) {
            currencies.append(currency);
            cents.insert(currency, 0);
        }
        cents[currency] += amount;
    }

    /// One currency: the amount alone; several: "amount currency" joined by ", ". Shown: with the
    /// decimal separator of the interface's language, else as the file export writes it.
    QString text(bool shown) const
    {
        const auto amount = [shown](qint64 value) {
            return shown ? DesignerPrice::shownCentsText(value) : DesignerPrice::centsText(value);
        };
        // With 1250 cents in PLN alone the text is 12.50; with 300 cents in EUR added it becomes
        // 12.50 PLN, 3.00 EUR.
        if (currencies.size() == 1)
            return amount(cents.value(currencies.first()));
        QStringList parts;
        for (const QString& currency : currencies)
            parts.append(amount(cents.value(currency)) + QLatin1Char(' ') + currency);
        return parts.join(QStringLiteral(", "));
    }
};

/// Quotes a field that holds the separator, a quotation mark or a line break (quotation marks
/// doubled); any other field is written as it is.
QString csvField(const QString& text, const QString& separator)
{
    // With a semicolon as separator, A;B becomes "A;B" and 5" pipe becomes "5"" pipe". An empty
    // separator is ruled out first, because contains is true for an empty string and would quote
    // every field.
    const bool quote = (!separator.isEmpty() && text.contains(separator)) || text.contains(QLatin1Char('"')) ||
                       text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

} // namespace

// Going through the text keeps the cents equal to what two decimals show: 12.5 gives 12.50 and
// then 1250, while -0.05 gives -005 and then -5. An infinite or NaN value, or one too large for
// qint64, fails to parse and gives 0.
qint64 DesignerPrice::toCents(double value)
{
    // Exactly the amount shown: the two-decimal text without its point.
    QString shown = QString::number(value, 'f', 2);
    shown.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 cents = shown.toLongLong(&ok);
    return ok ? cents : 0;
}

QString DesignerPrice::centsText(qint64 cents)
{
    const bool negative = cents < 0;
    // The smallest qint64 has no positive counterpart, so 1 is added before negating and again
    // afterwards to avoid an overflow. For -5 cents this is 4 + 1 = 5, written as -0.05.
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString DesignerPrice::shownCentsText(qint64 cents)
{
    // centsText writes no thousands separators, so the only point in the text is the decimal one.
    return centsText(cents).replace(QLatin1Char('.'), System::getInstance()->getLocale().decimalPoint());
}

namespace {

/// An amount cell: shown in the interface's language, kept for the file export as centsText writes it.
void setAmount(QTreeWidgetItem* item, int column, const QString& shown, const QString& exported)
{
    item->setText(column, shown);
    // The role is filled only when the two texts differ; serializeToCsv takes the cell's own text
    // when it finds nothing here.
    if (shown != exported)
        item->setData(column, Qt::UserRole, exported);
}

} // namespace

// ---- construction and the form

void DesignerPrice::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DesignerPrice"));
    resize(744, 476);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setStyleSheet(QStringLiteral("font: 600 12pt;"));
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignCenter);
    label->setText(tr("Valuation"));
    verticalLayout->addWidget(label);

    showProjectComponentsButton = new QToolButton(this);
    showProjectComponentsButton->setObjectName(QStringLiteral("showProjectComponents"));
    // Being checkable, the button passes its new state along with clicked, and
    // showProjectComponents opens or closes the pane by it.
    showProjectComponentsButton->setCheckable(true);
    showProjectComponentsButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    showProjectComponentsButton->setArrowType(Qt::RightArrow);
    showProjectComponentsButton->setText(tr("Components to valuate"));
    verticalLayout->addWidget(showProjectComponentsButton);

    widget_2 = new QWidget(this);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    widget_2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout = new QHBoxLayout(widget_2);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    splitter = new QSplitter(Qt::Horizontal, widget_2);
    splitter->setObjectName(QStringLiteral("splitter"));
    horizontalLayout->addWidget(splitter);

    widgetProjectComponents = new QWidget(splitter);
    widgetProjectComponents->setObjectName(QStringLiteral("widgetProjectComponents"));
    verticalLayout_2 = new QVBoxLayout(widgetProjectComponents);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    projectComponents = new CTreeWidgetCompositions(widgetProjectComponents);
    projectComponents->setObjectName(QStringLiteral("projectComponents"));
    projectComponents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    verticalLayout_2->addWidget(projectComponents);
    widget_3 = new QWidget(widgetProjectComponents);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    horizontalLayout_2 = new QHBoxLayout(widget_3);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    showWires = new QToolButton(widget_3);
    showWires->setObjectName(QStringLiteral("showWires"));
    showWires->setIcon(QIcon(QStringLiteral(":/icons/img/ico/scheme_add_wire.png")));
    showWires->setCheckable(true);
    showWires->setPopupMode(QToolButton::DelayedPopup);
    showWires->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    showWires->setText(tr("Electric wires"));
    horizontalLayout_2->addWidget(showWires);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_2->addWidget(widget_3);
    splitter->addWidget(widgetProjectComponents);

    valuationTable = new QTreeWidget(splitter);
    valuationTable->setObjectName(QStringLiteral("valuationTable"));
    valuationTable->setAlternatingRowColors(true);
    valuationTable->setSelectionMode(QAbstractItemView::NoSelection);
    valuationTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    valuationTable->setSortingEnabled(true);
    // The columns come later: updateValuation sets titles and column count at every rebuild.
    valuationTable->setColumnCount(0);
    // Every column as wide as its title and its widest cell, in every language.
    valuationTable->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    splitter->addWidget(valuationTable);
    verticalLayout->addWidget(widget_2);

    widget_4 = new QWidget(this);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    horizontalLayout_4 = new QHBoxLayout(widget_4);
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    verticalLayout->addWidget(widget_4);

    QMetaObject::connectSlotsByName(this);
}

DesignerPrice::DesignerPrice(ProjectPtr projectPtr, QWidget* parent, bool)
    : Designer(std::move(projectPtr), parent, false)
{
    // The order matters. The widgets must exist before they are used, and the tree is filled and
    // ticked before initConnections, so these first ticks do not reach updateValuation or
    // storeSelection. The valuation is created before the closing updateValuation, which offers
    // cells for typed prices only when there is one.
    buildForm();
    designerType = DESIGNER_PRICE;
    xcore = nullptr;
    designerName = tr("Valuation");
    widgetProjectComponents->hide();
    projectComponents->setProject(project, CTreeWidgetCompositions::VisibleLevels);
    projectComponents->selectAllComposition();
    initConnections();
    includeHeader = false;
    csvSeparator = QStringLiteral(";");
    grouping = true;
    // The valuation the user makes here is part of the project: saved with it and read back with it.
    valuation = std::make_shared<Valuation>();
    valuation->setName(designerName);
    valuation->setGrouped(grouping);
    if (project)
        project->addValuation(valuation);
    updateValuation();
}

DesignerPrice::DesignerPrice(ProjectPtr projectPtr, std::shared_ptr<Valuation> stored, QWidget* parent)
    : Designer(std::move(projectPtr), parent, false), valuation(std::move(stored))
{
    buildForm();
    designerType = DESIGNER_PRICE;
    xcore = nullptr;
    // A null valuation is accepted: the designer then gets the default name, groups its rows and
    // offers no cells for typed prices.
    designerName = valuation ? valuation->getName() : tr("Valuation");
    widgetProjectComponents->hide();
    projectComponents->setProject(project, CTreeWidgetCompositions::VisibleLevels);
    // An empty list stands for every composition, so it ticks all of them instead of none. This
    // happens before initConnections, so restoring the ticks is not taken for a change made by the
    // user.
    const QList<CompositionPath> ticked = valuation ? valuation->getPaths() : QList<CompositionPath>();
    if (ticked.isEmpty())
        projectComponents->selectAllComposition();
    else
        projectComponents->selectCompositionsByZokID(ticked);
    initConnections();
    includeHeader = false;
    csvSeparator = QStringLiteral(";");
    grouping = valuation ? valuation->getGrouped() : true;
    updateValuation();
}

DesignerPrice::~DesignerPrice()
{
    columnTitles.clear();
}

void DesignerPrice::initConnections()
{
    // Only the unit-price cell of a row that takes a typed price opens an editor.
    valuationTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view opens no editor by itself now, but editPrice still can, since editItem does not
    // depend on the edit triggers.
    connect(valuationTable, &QTreeWidget::itemActivated, this, &DesignerPrice::editPrice);
    connect(valuationTable, &QTreeWidget::itemChanged, this, &DesignerPrice::priceEdited);
    connect(showProjectComponentsButton, &QToolButton::clicked, this, &DesignerPrice::showProjectComponents);
    // Both slots run on each selection change, in the order they are connected: the table follows
    // the ticks at once, while storeSelection only asks for them to be kept.
    connect(projectComponents, &CTreeWidgetCompositions::sigCompositionSelectionChange, this,
            &DesignerPrice::updateValuation);
    connect(projectComponents, &CTreeWidgetCompositions::sigCompositionSelectionChange, this,
            &DesignerPrice::storeSelection);
}

QList<CompositionPath> DesignerPrice::tickedPaths() const
{
    // Select-all is kept as an empty list, not as a list of every composition, so a valuation
    // opened again after the project has grown ticks the new compositions too.
    return projectComponents->getSelectionMode() == CTreeWidgetCompositions::SelectAll
               ? QList<CompositionPath>()
               : projectComponents->getCompositionPathSelectedCompositions();
}

void DesignerPrice::storeSelection()
{
    // Without the showingStored test, the re-ticking done by showStoredValuation would come back
    // as a new edit.
    if (!valuation || showingStored)
        return;
    const QList<CompositionPath> ticked = tickedPaths();
    // A signal that leaves the ticks equal to the stored ones asks for nothing, so no edit without
    // effect is sent.
    if (ticked == valuation->getPaths())
        return;
    ValuationEdit edit;
    edit.kind = ValuationEdit::TICKED;
    edit.paths = ticked;
    requestEdit(edit);
}

// The edit is captured by value, because the caller's object is gone by the time the event loop
// runs the lambda. With the designer as context object, the call is dropped if the designer is
// destroyed first.
void DesignerPrice::requestEdit(const ValuationEdit& edit)
{
    // The table's item or the tree that reported the change is still in use by its own handler.
    QMetaObject::invokeMethod(
        this, [this, edit] { emit sigValuationEdit(edit); }, Qt::QueuedConnection);
}

void DesignerPrice::showStoredValuation()
{
    if (valuation && tickedPaths() != valuation->getPaths()) {
        // The guard puts the flag back when the block is left, so the user's later ticks count as
        // edits again.
        const QScopedValueRollback<bool> guard(showingStored, true);
        const QList<CompositionPath> ticked = valuation->getPaths();
        if (ticked.isEmpty())
            projectComponents->selectAllComposition();
        else
            projectComponents->selectCompositionsByZokID(ticked);
    }
    // Needed even when the ticks already match, because the change may have been to a typed price.
    updateValuation();
}

// ---- Designer operations

void DesignerPrice::mousePressEvent(QMouseEvent* event)
{
    Designer::mousePressEvent(event);
}

void DesignerPrice::showEvent(QShowEvent* event)
{
    Designer::showEvent(event);
    // Rebuilt at each showing, so the table reflects the compositions and prices as they are at
    // that moment.
    updateValuation();
}

// These overrides do nothing: calling refresh or repaint does not rebuild the table, only
// updateValuation does.
void DesignerPrice::setSettingsValues() {}
void DesignerPrice::refresh() {}
void DesignerPrice::repaint() {}
void DesignerPrice::fitViewToScene() {}

gp_Pnt DesignerPrice::cursorToScenePosition(int, int)
{
    return gp_Pnt(0.0, 0.0, 0.0);
}

void DesignerPrice::finishAction() {}

// The designer holds a shared pointer of its own, so the valuation and its typed prices outlive
// the removal from the project.
void DesignerPrice::closeDesigner()
{
    // A removed designer takes its valuation out of the project; putting the designer back (an undo)
    // brings it back.
    if (project && valuation)
        project->removeValuation(valuation);
}

QString DesignerPrice::getDesignerName()
{
    return designerName;
}

void DesignerPrice::setDesignerName(QString name)
{
    // The name, like the grouping in setGrouping, is written straight into the valuation and not
    // asked for through sigValuationEdit.
    designerName = name;
    if (valuation)
        valuation->setName(name);
}

// ---- options

void DesignerPrice::showProjectComponents(bool checked)
{
    // Only the pane is shown or hidden; the ticks in its tree stay in force while it is out of
    // sight.
    showProjectComponentsButton->setArrowType(checked ? Qt::LeftArrow : Qt::RightArrow);
    widgetProjectComponents->setVisible(checked);
}

void DesignerPrice::setGrouping(bool value)
{
    grouping = value;
    if (valuation)
        valuation->setGrouped(value);
    // Grouping decides which compositions share a row, so the table must be built again. The
    // header flag and the separator are read only when the CSV is written and need no rebuild.
    updateValuation();
}

void DesignerPrice::setIncludeHeader(bool value)
{
    includeHeader = value;
}

void DesignerPrice::setCsvSeparator(const QString& value)
{
    csvSeparator = value;
}

// ---- the table

void DesignerPrice::updateValuation()
{
    // The tree is updated before its selection is read, because the rows are made from that
    // selection.
    projectComponents->updateCompositions(true);
    const QList<CompositionPtr> selected = projectComponents->getSelectedCompositions();

    // The table's own edits (and nothing else) reach priceEdited; a rebuild sends none.
    const QScopedValueRollback<bool> guard(rebuilding, true);
    // The keys are plain item pointers, and clear deletes those items. An old key left behind
    // could match a new item that gets the same address and give it the wrong paths.
    priceRows.clear();
    valuationTable->clear();
    valuationTable->setColumnCount(0);
    columnTitles = QStringList{tr("No."), tr("Name"), tr("Unit price [PLN]"), tr("Quantity"), tr("Price [PLN]")};
    valuationTable->setHeaderLabels(columnTitles);
    // Sorting is on from buildForm; left on, it could move the rows out of their numbering and the
    // total row away from the end.
    valuationTable->setSortingEnabled(false);

    Totals totals;
    QList<QTreeWidgetItem*> items;
    // Adds one row for a group, which must not be empty: name and price come from its first
    // member, the quantity from its size.
    auto addRow = [&](int ordinal, const QList<CompositionPtr>& group) {
        const CompositionPtr& first = group.first();
        const int count = group.size();
        QString unit = noPrice;
        QString total = noPrice;
        QString unitExported = noPrice;
        QString totalExported = noPrice;
        const auto price = priceOf(first);
        double typed = 0.0;
        // A price from the parameter wins; the typed one is looked up only without it, by the path
        // of the group's first member.
        const bool hasTyped = !price && valuation && valuation->chosenPrice(first->buildInternalPath(), &typed);
        if (price || hasTyped) {
            // The unit is rounded to cents before it is multiplied, so the row always equals the
            // shown unit price times the quantity. At 0.126 and 10 pieces the unit is 13 cents and
            // the row 1.30, not 1.26.
            const qint64 unitCents = toCents(price ? price->getValue() : typed);
            const qint64 rowCents = unitCents * count;
            unit = shownCentsText(unitCents);
            total = shownCentsText(rowCents);
            unitExported = centsText(unitCents);
            totalExported = centsText(rowCents);
            // A price parameter brings its own currency and a typed price counts as PLN, so one
            // table can have several totals. Rows without a price keep the placeholder and add
            // nothing.
            totals.add(price ? price->getCurrencyString() : typedCurrency, rowCents);
        }
        auto* item =
            new QTreeWidgetItem(QStringList{QStringLiteral("%1.").arg(ordinal), first->getCompositionTranslateName(),
                                            QString(), QString::number(count), QString()});
        setAmount(item, PRICE_COLUMN, unit, unitExported);
        setAmount(item, 4, total, totalExported);
        if (!price && valuation) {
            // The price list has no price for this part: the user may give one.
            PriceRow row;
            // The paths of the whole group are kept, so a price typed once applies to each
            // composition in the row.
            for (const CompositionPtr& c : group)
                row.paths.append(c->buildInternalPath());
            row.name = first->getCompositionName();
            if (const auto serial = first->findParameter(Parameter::getSerialNumberParameterKey(), false))
                row.symbol = serial->getShortContainDesc();
            priceRows.insert(item, row);
            // The flag makes every cell of the row editable; editPrice is what limits editing to
            // the unit-price column.
            item->setFlags(item->flags() | Qt::ItemIsEditable);
            item->setToolTip(PRICE_COLUMN, hasTyped ? tr("Price typed in: double-click to change it")
                                                    : tr("Not in the price list: double-click to type a price"));
            if (hasTyped) {
                QFont font = item->font(PRICE_COLUMN);
                font.setItalic(true);
                item->setFont(PRICE_COLUMN, font);
            }
        }
        items.append(item);
    };

    if (grouping) {
        // Groups in the order their first composition appears.
        QList<CUID> order;
        // QHash has no fixed order, so order remembers the CUIDs as they first appear. For CUIDs
        // A, B, A it holds A, B, giving row 1 with quantity 2 and row 2 with quantity 1.
        QHash<CUID, QList<CompositionPtr>> groups;
        for (const CompositionPtr& c : selected) {
            if (!c)
                continue;
            const CUID cuid = c->getCUID();
            if (!groups.contains(cuid))
                order.append(cuid);
            groups[cuid].append(c);
        }
        int ordinal = 1;
        for (const CUID& cuid : order)
            addRow(ordinal++, groups[cuid]);
    } else {
        // Each composition becomes a group of one, so its quantity is 1. Null entries are skipped
        // without using up a number.
        int ordinal = 1;
        for (const CompositionPtr& c : selected)
            if (c)
                addRow(ordinal++, {c});
    }

    // The total row is never entered in priceRows, so editPrice and priceEdited both pass over it.
    auto* totalRow = new QTreeWidgetItem(QStringList{QString(), QString(), QString(), tr("Total:"), QString()});
    // With no priced row at all the total stays blank instead of showing 0.00.
    if (!totals.currencies.isEmpty())
        setAmount(totalRow, 4, totals.text(true), totals.text(false));
    QFont font = totalRow->font(0);
    font.setWeight(75);
    totalRow->setFont(3, font);
    totalRow->setFont(4, font);
    items.append(totalRow);
    valuationTable->addTopLevelItems(items);
    // Every column as wide as its title and its cells need, in every language.
    for (int column = 0; column < valuationTable->columnCount(); ++column)
        valuationTable->resizeColumnToContents(column);
}

void DesignerPrice::editPrice(QTreeWidgetItem* item, int column)
{
    // Activation arrives for any cell, so both the column and the row are checked; a row priced by
    // its parameter has no entry in priceRows.
    if (column == PRICE_COLUMN && priceRows.contains(item))
        valuationTable->editItem(item, PRICE_COLUMN);
}

void DesignerPrice::priceEdited(QTreeWidgetItem* item, int column)
{
    // itemChanged also fires for texts, fonts and tooltips set by code, so changes made during a
    // rebuild have to be ignored here.
    if (rebuilding || column != PRICE_COLUMN || !valuation)
        return;
    const auto found = priceRows.constFind(item);
    if (found == priceRows.constEnd())
        return;
    const PriceRow row = found.value();
    const QString text = item->text(PRICE_COLUMN).trimmed();
    double value = 0.0;
    ValuationEdit edit;
    edit.paths = row.paths;
    bool asked = true;
    // Emptying the cell, or leaving the placeholder in it, takes the typed price away from all of
    // the row's compositions.
    if (text.isEmpty() || text == noPrice) {
        edit.kind = ValuationEdit::NO_TYPED_PRICE;
    } else if (Valuation::readDecimal(text, value) && value >= 0.0 && value < maxTypedPrice) {
        // Zero is accepted as a price; a negative value or one from 1.0e9 upwards is not. An
        // accepted 12.349 is rounded to 1235 cents and requested as 12.35.
        edit.kind = ValuationEdit::TYPED_PRICE;
        edit.name = row.name;
        edit.symbol = row.symbol;
        // Kept as shown: whole cents.
        edit.price = double(toCents(value)) / 100.0;
    } else {
        // A rejected text sends no edit, but the rebuild below still runs and puts the kept price
        // or the placeholder back in the cell.
        asked = false;
        emit showWanToolTipMessage(tr("Not a price: %1").arg(text), true);
    }
    // The edited item is still in use by the view that sent the change: the table is rebuilt after it,
    // showing what is kept (the typed text stays only when the edit is made).
    QMetaObject::invokeMethod(this, &DesignerPrice::updateValuation, Qt::QueuedConnection);
    // Posted after the rebuild, so it also runs after it: the table first returns to the kept
    // state, then the edit is sent, and the new price appears when showStoredValuation is called.
    if (asked)
        requestEdit(edit);
}

QByteArray DesignerPrice::serializeToCsv()
{
    QString out;
    if (includeHeader) {
        // The header line is built from the titles of the last rebuild, in the interface's
        // language, and quoted like any other field.
        for (const QString& title : columnTitles)
            if (!title.isEmpty())
                out += csvField(title, csvSeparator) + csvSeparator;
        out += QLatin1Char('\n');
    }
    // Every row of the table is written as it stands, the total row included. A separator also
    // follows the last field, so with a semicolon a row reads 1.;Bolt;2.50;4;10.00; and the total
    // row starts with three empty fields.
    for (int r = 0; r < valuationTable->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = valuationTable->topLevelItem(r);
        for (int c = 0; c < columnTitles.size(); ++c) {
            // Amounts as the export writes them, whatever the language shows.
            const QVariant exported = item->data(c, Qt::UserRole);
            out += csvField(exported.isValid() ? exported.toString() : item->text(c), csvSeparator) + csvSeparator;
        }
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

// The texts designercsv::startCsvWrite and reportCsvWrite show for this designer.
[[maybe_unused]] constexpr const char* priceCsvTexts[] = {QT_TRANSLATE_NOOP("DesignerPrice", "CSV file saved"),
                                                          QT_TRANSLATE_NOOP("DesignerPrice", "CSV file is not saved!")};

bool DesignerPrice::exportToCsv(QString path)
{
    // The CSV text is handed over as a function, not as a finished string; it captures this, so
    // the designer must still exist when it is called.
    return designercsv::startCsvWrite(this, path, writeReported, [this] { return serializeToCsv(); });
}

void DesignerPrice::finishedFileWrite(std::shared_ptr<BaseFile> bf)
{
    // The counterpart of exportToCsv: it is given the same writeReported flag, through which the
    // start and the end of a write share their state.
    designercsv::reportCsvWrite(this, bf, writeReported);
}
