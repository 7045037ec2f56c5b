/*
 * Shows the project's compositions as rows that can be attached, as numbered items, to the
 * technical descriptions of a sheet. createCompositionsTree builds the rows once and pathToRow
 * finds them by composition path; updateItems then clears them and loads the current description
 * into them. Equal library compositions share a group row, whose child rows leave name, amount,
 * number and item to the group. Clicks and edits become commands sent through handOut, and
 * updatePrefix renumbers the items afterwards. Check boxes are found through boxToRow and
 * boxToArrow, which must follow every box made or removed.
 */
#include "gui/toolbox/component/csheettechnicaldescitems.h"

#include "command/cmd/descriptionitemcommands.h"
#include "command/cmd/editsheetcomponent.h"
#include "command/cmd/showhide.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/compositioncounter.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QToolButton>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// A row that sorts its Index cell by the numbers between the points (10 after 2, 2.10 after 2.9).
class DescriptionRow : public QTreeWidgetItem
{
public:
    explicit DescriptionRow(int type) : QTreeWidgetItem(type) {}
    DescriptionRow(QTreeWidgetItem* parent, int type) : QTreeWidgetItem(parent, type) {}

    // The tree calls this when it sorts. Columns other than Index keep the ordinary comparison,
    // and a row that is in no tree compares by column 0.
    bool operator<(const QTreeWidgetItem& other) const override
    {
        const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
        if (column == CSheetTechnicalDescItems::columnIndex)
            return CSheetTechnicalDescItems::indexLessThan(text(column), other.text(column));
        return QTreeWidgetItem::operator<(other);
    }
};

// The initialiser is run for its registrations, which let these types travel in a QVariant and in
// queued signals; the 0 itself means nothing.
const int registeredTypes = [] {
    qRegisterMetaType<CSheetTechnicalDescItems::DescriptionItemData>("CSheetTechnicalDescItems::DescriptionItemData");
    qRegisterMetaType<CSheetTechnicalDescItems::ProjectionItemData>("CSheetTechnicalDescItems::ProjectionItemData");
    qRegisterMetaType<std::shared_ptr<DescriptionItem>>("std::shared_ptr<DescriptionItem>");
    return 0;
}();

/// Holds the description's text refreshes until it goes (one layout for a run of commands).
class RefreshSuspension
{
public:
    // Holds a shared pointer of its own, so the description that was suspended is also the one
    // resumed, even if the panel switches to another meanwhile. Null is accepted and makes the
    // object do nothing.
    explicit RefreshSuspension(std::shared_ptr<TechnicalDescriptionSheet> description)
        : description(std::move(description))
    {
        // Needs this->: the parameter has the same name and has just been moved from, so it is
        // empty here.
        if (this->description)
            this->description->suspendRefresh();
    }
    ~RefreshSuspension() { release(); }
    /// The held refresh runs now.
    void release()
    {
        if (description)
            description->resumeRefresh();
        // Forgetting the description makes a second release do nothing, so the destructor after an
        // explicit release() does not resume twice.
        description.reset();
    }
    // A copy would resume the same description a second time.
    RefreshSuspension(const RefreshSuspension&) = delete;
    RefreshSuspension& operator=(const RefreshSuspension&) = delete;

private:
    std::shared_ptr<TechnicalDescriptionSheet> description;
};

// A QSet has no dependable order. Sorting gives an item the same first path for the same set, and
// that first path is what updateItems and updatePrefix use to find the row.
QList<CompositionPath> sortedPaths(const QSet<CompositionPath>& paths)
{
    QList<CompositionPath> list = paths.values();
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// --- construction ---

CSheetTechnicalDescItems::CSheetTechnicalDescItems(DesignerSheet* designer, const QString& namePattern,
                                                   bool compareParameters, QWidget* parent)
    : CTool(tr("Items"), parent), designer(designer), namePattern(namePattern), compareParameters(compareParameters),
      unitText(tr("pcs"))
{
    // Refers to the constant so that it does not count as unused.
    Q_UNUSED(registeredTypes);
    setFlat(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);

    descriptionCombo = new QComboBox(this);
    // Stays hidden until there are at least two descriptions to choose from.
    descriptionCombo->setVisible(false);
    connect(descriptionCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CSheetTechnicalDescItems::comboTechnicalListChange);
    layout->addWidget(descriptionCombo);

    titleEdit = new QLineEdit(this);
    titleEdit->setPlaceholderText(tr("Description header"));
    connect(titleEdit, &QLineEdit::editingFinished, this, &CSheetTechnicalDescItems::finishedEditingDescriptionTitle);
    layout->addWidget(titleEdit);

    auto* inner = new QVBoxLayout();
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    layout->addLayout(inner);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The buttons differ in icon, tip and slot only. Their icons and tips are read again by the
    // context menu, so a change here shows there too.
    auto makeButton = [this, buttons](const QString& icon, const QString& tip,
                                      void (CSheetTechnicalDescItems::*slot)()) {
        auto* button = new QToolButton(this);
        button->setIcon(QIcon(icon));
        button->setToolTip(tip);
        connect(button, &QToolButton::released, this, slot);
        buttons->addWidget(button);
        return button;
    };
    moveUpButton = makeButton(QStringLiteral(":/icons/img/ico/move_up.png"), tr("Move item up"),
                              &CSheetTechnicalDescItems::slotMoveUp);
    moveDownButton = makeButton(QStringLiteral(":/icons/img/ico/move_down.png"), tr("Move item down"),
                                &CSheetTechnicalDescItems::slotMoveDown);
    moveTopButton = makeButton(QStringLiteral(":/icons/img/ico/move_top.png"), tr("Move item to top"),
                               &CSheetTechnicalDescItems::slotMoveTop);
    moveBottomButton = makeButton(QStringLiteral(":/icons/img/ico/move_bottom.png"), tr("Move item to bottom"),
                                  &CSheetTechnicalDescItems::slotMoveBottom);
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addLayout(buttons);

    tree = new TreeWidget(this);
    tree->setHintSize(QSize(5000, 5000));
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Cells are opened only through editItem, which knows the two editable columns.
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the fixed columns for now; one column per projection is added below when there is a
    // sheet.
    tree->setColumnCount(columnProjectionFirst);
    QTreeWidgetItem* header = tree->headerItem();
    header->setText(columnIndex, tr("Index"));
    header->setText(columnName, tr("Name"));
    header->setText(columnAmount, tr("Amount"));
    header->setText(columnAttached, tr("Attached"));
    tree->header()->setStretchLastSection(false);
    inner->addWidget(tree);

    filterEdit = new QLineEdit(this);
    filterEdit->setPlaceholderText(tr("Filter"));
    connect(filterEdit, &QLineEdit::textChanged, this, &CSheetTechnicalDescItems::slotFilterTextChanged);
    inner->addWidget(filterEdit);

    if (designer) {
        if (const std::shared_ptr<Sheet> sheet = designer->getSheet()) {
            const QList<std::shared_ptr<ModelviewProjection>> projections = sheet->getModelviewProjections();
            tree->setColumnCount(columnProjectionFirst + projections.size());
            for (const std::shared_ptr<ModelviewProjection>& projection : projections) {
                // The third projection, for example, is met with projectionCount at 2: it gets
                // column columnProjectionFirst + 2 and the title "3". The header cell keeps the
                // projection itself, which is how projectionColumn finds the column again.
                const int column = projectionCount + columnProjectionFirst;
                const QString number = QString::number(projectionCount + 1);
                header->setText(column, number);
                header->setToolTip(column, tr("Projection number: %1").arg(number));
                header->setData(column, Qt::UserRole, QVariant::fromValue(ProjectionItemData{projection}));
                tree->resizeColumnToContents(column);
                ++projectionCount;
            }
        }
    }
    // Sized by their titles and cells as the dock's font shows them (it is set only when the panel is shown).
    for (int column : {int(columnIndex), int(columnAmount), int(columnAttached)})
        tree->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CSheetTechnicalDescItems::editItem);
    connect(tree, &TreeWidget::signalItemEditKeyPress, this, &CSheetTechnicalDescItems::editItem);
    connect(tree, &TreeWidget::signalFinishedEditItem, this, &CSheetTechnicalDescItems::itemFinishedEdit);
    connect(tree, &TreeWidget::signalMouseLeftButtonRelease, this, &CSheetTechnicalDescItems::itemMouseLBRelease);
    connect(tree, &TreeWidget::signalMouseRightButtonRelease, this, &CSheetTechnicalDescItems::itemMouseRBRelease);
    connect(tree, &TreeWidget::signalPressDelete, this, &CSheetTechnicalDescItems::removeSelectedItems);
    tree->setColumnEditable({columnName, columnAmount});

    // Nothing can be attached before a description is chosen; setTechnicalDescriptionSheet enables
    // both again.
    tree->setEnabled(false);
    titleEdit->setEnabled(false);
    // Comes after the columns and the connections, as the rows put their check boxes into those
    // columns.
    createCompositionsTree();
}

CSheetTechnicalDescItems::~CSheetTechnicalDescItems() = default;

// --- helpers ---

QTreeWidgetItem* CSheetTechnicalDescItems::ownerRow(QTreeWidgetItem* item)
{
    // A child row stands for one member of a group, while name, amount, number and item are kept
    // on the group. The accessors below go through here, so they can be given either row. Null
    // comes back as null, and a child without a parent as itself.
    if (item && item->type() == itemChildCompType && item->parent())
        return item->parent();
    return item;
}

// Compares part by part. For "2.10" and "2.9" the first parts are equal and 10 is greater than 9,
// so "2.10" comes later. Both directions give false for equal texts, as sorting requires.
bool CSheetTechnicalDescItems::indexLessThan(const QString& a, const QString& b)
{
    // Rows without a number come before the numbered ones in ascending order.
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() && !b.isEmpty();
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    const int common = qMin(left.size(), right.size());
    for (int i = 0; i < common; ++i) {
        bool leftNumber = false;
        bool rightNumber = false;
        const qlonglong l = left.at(i).toLongLong(&leftNumber);
        const qlonglong r = right.at(i).toLongLong(&rightNumber);
        if (leftNumber && rightNumber) {
            if (l != r)
                return l < r;
            continue;
        }
        // A number before a text; two texts as texts.
        if (leftNumber != rightNumber)
            return leftNumber;
        const int order = QString::compare(left.at(i), right.at(i));
        if (order != 0)
            return order < 0;
    }
    // With all common parts equal the shorter index comes first: "2" before "2.1".
    return left.size() < right.size();
}

// Takes the first run of digits and ignores the rest: "12pcs" gives 12 and "-3" gives 3. A text
// without digits, or a number too large for an int, gives 0.
int CSheetTechnicalDescItems::readAmount(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int value = match.captured(1).toInt(&ok);
    return ok ? value : 0;
}

// The number comes first and the unit follows without a space, so readAmount can read the cell
// back.
QString CSheetTechnicalDescItems::amountText(int amount) const
{
    return QString::number(amount) + unitText;
}

// The commands made in this class leave through this signal and are not run here. Code that reads
// the model after a call sees the new state only if the receiver has run the command by then.
void CSheetTechnicalDescItems::handOut(std::shared_ptr<cmd::Base> command)
{
    emit signalExecuteCommand(std::move(command));
}

// Gives -1 for null and for a projection that has no column in the tree; callers must check before
// using it as a column.
int CSheetTechnicalDescItems::projectionColumn(const std::shared_ptr<ModelviewProjection>& projection) const
{
    if (!projection)
        return -1;
    const QTreeWidgetItem* header = tree->headerItem();
    for (int column = columnProjectionFirst; column < columnProjectionFirst + projectionCount; ++column) {
        if (header->data(column, Qt::UserRole).value<ProjectionItemData>().projection == projection)
            return column;
    }
    return -1;
}

// A child row answers with the box of its group, so attaching always concerns the whole group.
QCheckBox* CSheetTechnicalDescItems::getAttachedCheckBox(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* owner = ownerRow(item);
    if (!owner || owner->type() == itemChildCompType)
        return nullptr;
    return qobject_cast<QCheckBox*>(tree->itemWidget(owner, columnAttached));
}

// Unlike the attached box, this one is looked up on the very row given: each member of a group can
// have arrows of its own.
QCheckBox* CSheetTechnicalDescItems::getProjectionCheckBox(QTreeWidgetItem* item, int column) const
{
    if (!item || column < columnProjectionFirst)
        return nullptr;
    return qobject_cast<QCheckBox*>(tree->itemWidget(item, column));
}

// Returns a copy. A change to it takes effect only when it is given back to
// setDescriptionItemData.
CSheetTechnicalDescItems::DescriptionItemData
CSheetTechnicalDescItems::getDescriptionItemData(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* owner = ownerRow(item);
    if (!owner)
        return {};
    return owner->data(columnDataDescriptionItem, Qt::UserRole).value<DescriptionItemData>();
}

// Stores the data and brings the cells into line with it. With an item, its amount and name are
// shown; without one, only the name is set again and the amount cell keeps its text.
void CSheetTechnicalDescItems::setDescriptionItemData(QTreeWidgetItem* item, const DescriptionItemData& data)
{
    QTreeWidgetItem* owner = ownerRow(item);
    if (!owner)
        return;
    owner->setData(columnDataDescriptionItem, Qt::UserRole, QVariant::fromValue(data));
    if (data.descriptionItem) {
        owner->setText(columnAmount, amountText(data.descriptionItem->amount));
        owner->setText(columnName, data.descriptionItem->name);
    } else if (data.composition) {
        // A row without an item shows the name the description keeps for it, else its default name
        // (so that a row left by a cancelled item does not keep that item's name).
        const CompositionPath path = data.composition->buildInternalPath();
        if (currentDescription && currentDescription->hasName(path))
            owner->setText(columnName, currentDescription->getName(path));
        else
            owner->setText(columnName, TechnicalDescriptionSheet::getCompositionName(data.composition, namePattern));
    }
}

QString CSheetTechnicalDescItems::getItemIndex(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* owner = ownerRow(item);
    return owner ? owner->text(columnIndex) : QString();
}

void CSheetTechnicalDescItems::setItemIndex(QTreeWidgetItem* item, const QString& index)
{
    // A null row is ignored, so the result of a failed pathToRow lookup may be passed straight in.
    if (QTreeWidgetItem* owner = ownerRow(item))
        owner->setText(columnIndex, index);
}

QString CSheetTechnicalDescItems::getItemName(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* owner = ownerRow(item);
    return owner ? owner->text(columnName) : QString();
}

void CSheetTechnicalDescItems::setItemName(QTreeWidgetItem* item, const QString& name)
{
    if (QTreeWidgetItem* owner = ownerRow(item))
        owner->setText(columnName, name);
}

// The cell text is the place where the amount of an unattached row is kept, so it is parsed from
// there.
int CSheetTechnicalDescItems::getItemAmount(QTreeWidgetItem* item) const
{
    QTreeWidgetItem* owner = ownerRow(item);
    return owner ? readAmount(owner->text(columnAmount)) : 0;
}

void CSheetTechnicalDescItems::setItemAmount(QTreeWidgetItem* item, int amount)
{
    if (QTreeWidgetItem* owner = ownerRow(item))
        owner->setText(columnAmount, amountText(amount));
}

// Built from the composition and the pattern alone, whatever name the description keeps; comparing
// with it tells whether a name was changed by hand.
QString CSheetTechnicalDescItems::getDefaultName(QTreeWidgetItem* item) const
{
    const DescriptionItemData data = getDescriptionItemData(item);
    if (!data.composition)
        return QString();
    return TechnicalDescriptionSheet::getCompositionName(data.composition, namePattern);
}

// Gives a list of its own, so a loop over it is not upset when rows change places. With the tree's
// invisible root it yields the top-level rows.
QList<QTreeWidgetItem*> CSheetTechnicalDescItems::getChildItems(QTreeWidgetItem* item) const
{
    QList<QTreeWidgetItem*> children;
    if (!item)
        return children;
    children.reserve(item->childCount());
    for (int i = 0; i < item->childCount(); ++i)
        children.append(item->child(i));
    return children;
}

// --- building the rows ---

void CSheetTechnicalDescItems::createCompositionsTree()
{
    // The rows go with the tree; so must every hash that points at them or at their check boxes.
    tree->setSortingEnabled(false);
    tree->clear();
    pathToRow.clear();
    compositionsByCuid.clear();
    boxToRow.clear();
    boxToArrow.clear();
    builtPaths.clear();
    const ProjectPtr project = designer ? designer->getProject() : nullptr;
    if (project) {
        const QList<std::shared_ptr<Composition>> compositions = project->getCompositions(true);
        // One counter serves the whole build, including the recursive calls of addTreeItems, which
        // would otherwise set up their own.
        counter = std::make_unique<CompositionCounter>(compositions);
        addTreeItems(compositions);
        counter.reset();
    }
    // The keys are plain pointers that keep no composition alive, so the cache must not outlast
    // the build.
    builtPaths.clear();
    tree->resizeColumnToContents(columnName);
    // Sorting was off while the rows were added and is turned on again only now, which avoids
    // moving rows during the build.
    tree->sortItems(columnIndex, Qt::AscendingOrder);
    tree->setSortingEnabled(true);
}

QTreeWidgetItem* CSheetTechnicalDescItems::makeTopLevelRow(int type, const std::shared_ptr<Composition>& composition,
                                                           const QSet<CompositionPath>& paths, int amount)
{
    auto* row = new DescriptionRow(type);
    row->setText(columnName, TechnicalDescriptionSheet::getCompositionName(composition, namePattern));
    row->setText(columnAmount, amountText(amount));
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    // The item is null at first: the row is known but not attached. The composition and the paths
    // stay for as long as the row does, and addItem makes the item from them.
    row->setData(columnDataDescriptionItem, Qt::UserRole,
                 QVariant::fromValue(DescriptionItemData{nullptr, composition, paths}));
    tree->addTopLevelItem(row);
    auto* box = new QCheckBox();
    // The row must already be in the tree for this, and the tree takes ownership of the box.
    tree->setItemWidget(row, columnAttached, box);
    boxToRow.insert(box, row);
    // clicked, not toggled: setChecked from code does not reach the slot. Loading a description
    // can therefore tick boxes without producing commands, and code that wants the effect of a
    // click calls attachedCheckBoxClicked itself.
    connect(box, &QCheckBox::clicked, this, &CSheetTechnicalDescItems::slotAttachedCheckBoxClicked);
    return row;
}

void CSheetTechnicalDescItems::addTreeItems(const QList<std::shared_ptr<Composition>>& compositions)
{
    // Called on its own, it counts over the project's compositions as they are now.
    const bool ownCounter = !counter && designer && designer->getProject();
    if (ownCounter)
        counter = std::make_unique<CompositionCounter>(designer->getProject()->getCompositions(true));
    for (const std::shared_ptr<Composition>& composition : compositions) {
        // What lies below an electric symbol is left out with it, since the recursion comes after
        // this check.
        if (!composition || composition->isElectricSymbol())
            continue;
        // Parts are listed before the composition that holds them. A library composition that is
        // not virtual is listed as one piece, without its parts.
        if (!composition->isFromLibrary() || composition->isVirtual())
            addTreeItems(composition->getCompositions(false));

        const CompositionPath path = composition->buildInternalPath();
        builtPaths.insert(composition.get(), path);
        // The own path goes in first, so the set is not empty even when the counter returns
        // nothing. The amount is taken from the counter's list, not from the set.
        QSet<CompositionPath> paths{path};
        int amount = 1;
        if (composition->isFromZokOrPrivLibrary()) {
            const QList<CompositionPath> counted =
                counter ? counter->count(composition, compareParameters) : QList<CompositionPath>();
            for (const CompositionPath& other : counted)
                paths.insert(other);
            amount = counted.size();
        }
        const CUID cuid = composition->getCUID();
        if (composition->isFromZokOrPrivLibrary() && amount >= 2) {
            QTreeWidgetItem* group = nullptr;
            // Runs through the entries stored under the same CUID. That alone does not make two
            // compositions equal, so isEqualCompositions has the last word.
            for (auto it = compositionsByCuid.constFind(cuid); it != compositionsByCuid.constEnd() && it.key() == cuid;
                 ++it) {
                if (!Project::isEqualCompositions(it.value(), composition))
                    continue;
                const auto built = builtPaths.constFind(it.value().get());
                const CompositionPath otherPath =
                    built != builtPaths.constEnd() ? built.value() : it.value()->buildInternalPath();
                if (QTreeWidgetItem* row = pathToRow.value(otherPath, nullptr)) {
                    // A member of a group is found by its child row, whose parent is the group. A
                    // plain row has no parent, so group stays null and a new group is made below.
                    group = row->parent();
                    break;
                }
            }
            // With three equal compositions the first makes the group and its own child, and the
            // next two find the group and add one child each: one row with amount 3 and three
            // children.
            if (!group) {
                group = makeTopLevelRow(itemGroupType, composition, paths, amount);
                pathToRow.insert(path, group);
            }
            auto* child = new DescriptionRow(group, itemChildCompType);
            // The child cells stay empty and cannot be edited, because the group shows the texts
            // for all its members.
            child->setFlags(child->flags() & ~Qt::ItemIsEditable);
            pathToRow.insert(path, child);
        } else {
            QTreeWidgetItem* row = makeTopLevelRow(itemCompositionType, composition, paths, amount);
            pathToRow.insert(path, row);
        }
        // Entered after the search above, so a composition does not find itself.
        compositionsByCuid.insert(cuid, composition);
    }
    if (ownCounter)
        counter.reset();
}

// --- the list of descriptions ---

void CSheetTechnicalDescItems::appendComboEntry(const std::shared_ptr<TechnicalDescriptionSheet>& description)
{
    descriptionCombo->addItem(description->getDescriptionName());
}

void CSheetTechnicalDescItems::updateTechnicalList(QList<std::shared_ptr<SheetComponent>>* components)
{
    // The steps below call updatePrefix while the list is still incomplete. Numbering then could
    // give items "1", "2" for a single description and "1.1", "1.2" a moment later, with commands
    // for both; it is done once at the end.
    prefixUpdateSuspended = true;
    descriptions.clear();
    descriptionCombo->clear();
    if (components) {
        for (const std::shared_ptr<SheetComponent>& component : *components) {
            if (!component || !component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE))
                continue;
            const auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component);
            if (!description)
                continue;
            // The first entry put into an empty combo box becomes current and calls
            // comboTechnicalListChange. The list then holds one description, and the slot returns
            // at its size check.
            descriptions.append(description);
            appendComboEntry(description);
        }
    }
    // A description no longer among the components must not stay current.
    if (currentDescription && !descriptions.contains(currentDescription))
        currentDescription.reset();
    descriptionCombo->setVisible(descriptions.size() >= 2);
    updateItems();
    // Selecting another index switches the description through comboTechnicalListChange. With none
    // current, -1 leaves the choice to the lines below, which take the first.
    if (descriptions.size() >= 2)
        descriptionCombo->setCurrentIndex(currentDescription ? descriptions.indexOf(currentDescription) : -1);
    if (!descriptions.isEmpty() && !currentDescription)
        setTechnicalDescriptionSheet(descriptions.first());
    prefixUpdateSuspended = false;
    updatePrefix();
}

void CSheetTechnicalDescItems::setTechnicalDescriptionSheet(std::shared_ptr<TechnicalDescriptionSheet> description)
{
    if (!description)
        return;
    currentDescription = description;
    updateItems();
    titleEdit->setText(description->getDescriptionName());
    setActive(true);
    int position = descriptions.indexOf(description);
    // A description not yet in the list goes to the end, so the numbers given to the earlier ones
    // keep their first part.
    if (position < 0) {
        descriptions.append(description);
        appendComboEntry(description);
        position = descriptions.size() - 1;
    }
    // With two or more descriptions a change of index calls comboTechnicalListChange, which comes
    // back here with the same description. The index is already set on that second pass, so it
    // goes no further.
    descriptionCombo->setCurrentIndex(position);
    descriptionCombo->setVisible(descriptions.size() > 1);
    updateItems();
    // A newly added second description changes the numbers in the first one too: its item "3"
    // becomes "1.3".
    updatePrefix();
}

void CSheetTechnicalDescItems::comboTechnicalListChange(int index)
{
    // An index of -1 arrives when the combo box is cleared. With a single description there is
    // nothing to switch to.
    if (descriptions.size() < 2 || index < 0 || index >= descriptions.size())
        return;
    const std::shared_ptr<TechnicalDescriptionSheet> description = descriptions.at(index);
    setTechnicalDescriptionSheet(description);
    emit signalChangeCurrentDescriptionSheet(description);
}

void CSheetTechnicalDescItems::finishedEditingDescriptionTitle()
{
    if (!currentDescription)
        return;
    const QString title = titleEdit->text();
    // editingFinished also comes when the field merely loses focus; an unchanged title must not
    // make a command.
    if (title == currentDescription->getDescriptionName())
        return;
    // Through a command, so that it is undone with the rest and Cancel takes it back.
    auto attributes = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(currentDescription->getAttributes());
    if (attributes) {
        // The new title is set on the attributes, and the command receives them beside the
        // description they came from. The other edits in this class follow the same pattern.
        attributes->setDescriptionName(title);
        handOut(std::make_shared<cmd::EditSheetComponent>(currentDescription, attributes, designer, false));
    }
    const int position = descriptions.indexOf(currentDescription);
    if (position >= 0 && position < descriptionCombo->count())
        descriptionCombo->setItemText(position, title);
}

void CSheetTechnicalDescItems::setActive(bool active)
{
    tree->setEnabled(active);
    titleEdit->setEnabled(active);
}

void CSheetTechnicalDescItems::setActiveComboDescription(bool active)
{
    descriptionCombo->setVisible(active);
    updateItems();
    updatePrefix();
}

// --- loading a description into the rows ---

void CSheetTechnicalDescItems::clearCompositionsTreeData()
{
    clearCompositionsTreeData(tree->invisibleRootItem());
    boxToArrow.clear();
}

void CSheetTechnicalDescItems::removeCheckBox(QTreeWidgetItem* item, int column)
{
    // The box leaves both hashes before the tree drops it. They are keyed by its address, and a
    // stale entry could later be taken for a new box at the same address.
    if (QCheckBox* box = getProjectionCheckBox(item, column)) {
        boxToRow.remove(box);
        boxToArrow.remove(box);
        tree->removeItemWidget(item, column);
    }
}

void CSheetTechnicalDescItems::clearCompositionsTreeData(QTreeWidgetItem* item)
{
    if (!item)
        return;
    // Works on a copied list because emptying the Index cell of a row can move it when the tree is
    // sorted by that column.
    for (QTreeWidgetItem* child : getChildItems(item)) {
        if (child->type() != itemChildCompType) {
            if (QCheckBox* box = getAttachedCheckBox(child))
                box->setChecked(false);
        }
        for (int column = columnProjectionFirst; column < columnProjectionFirst + projectionCount; ++column)
            removeCheckBox(child, column);
        if (child->type() != itemChildCompType) {
            DescriptionItemData data = getDescriptionItemData(child);
            // Only the item is dropped. The composition and the paths stay, so the row can be
            // attached again.
            data.descriptionItem.reset();
            setDescriptionItemData(child, data);
            child->setText(columnIndex, QString());
        }
        clearCompositionsTreeData(child);
    }
}

// Reloads the whole tree from the current description: the rows are emptied first, then each item
// marks its row. Nothing here hands out a command, so it may be called as often as needed.
void CSheetTechnicalDescItems::updateItems()
{
    titleEdit->clear();
    clearCompositionsTreeData();
    if (!currentDescription) {
        // Without a description the rows remain listed, but cannot be used.
        if (tree->isEnabled())
            setActive(false);
        return;
    }
    titleEdit->setText(currentDescription->getDescriptionName());
    // A copy of the list, so the loop does not depend on the description's own list staying as it
    // is.
    const QList<std::shared_ptr<DescriptionItem>> items = *currentDescription->getItems();
    for (const std::shared_ptr<DescriptionItem>& item : items) {
        if (!item)
            continue;
        if (item->paths.isEmpty()) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("DescriptionItem paths is empty"));
            continue;
        }
        // For a group the first path leads to a child row; the helpers used below pass on to the
        // group by themselves.
        QTreeWidgetItem* row = pathToRow.value(item->paths.first(), nullptr);
        if (!row) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Nie odnaleziono elementu drzewka na podstawie ścieżki do kompozycji"));
            continue;
        }
        if (QCheckBox* box = getAttachedCheckBox(row))
            box->setChecked(true);
        // Read, changed and written back, because the getter returns a copy. Writing also puts the
        // item's name and amount into the cells.
        DescriptionItemData data = getDescriptionItemData(row);
        data.descriptionItem = item;
        setDescriptionItemData(row, data);
        // An attached row shows its number.
        setItemIndex(row, item->index);
        for (const std::shared_ptr<DescriptionArrowSheet>& arrow : item->arrows) {
            if (!arrow)
                continue;
            const QTreeWidgetItem* header = tree->headerItem();
            for (int column = columnProjectionFirst; column < columnProjectionFirst + projectionCount; ++column) {
                if (header->data(column, Qt::UserRole).value<ProjectionItemData>().projection !=
                    arrow->getModelviewProjection())
                    continue;
                // The arrow has a path of its own. In a group it may point at another member than
                // the item's first path does, and its box belongs in that member's row.
                if (QTreeWidgetItem* arrowRow = pathToRow.value(arrow->getPath(), nullptr)) {
                    // The box starts out showing whether the arrow is visible now.
                    addArrowCheckBox(arrowRow, arrow, arrow->isVisible(), column);
                    break;
                }
                ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono elementu drzewka!"));
            }
        }
    }
}

void CSheetTechnicalDescItems::updateLanguage()
{
    updateItems();
}

void CSheetTechnicalDescItems::updateItemsName(const QString& pattern)
{
    namePattern = pattern;
    // Child rows show no name, so the top-level rows are enough. This changes the cells only; no
    // command is handed out.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        const DescriptionItemData data = getDescriptionItemData(row);
        if (data.composition)
            setItemName(row, TechnicalDescriptionSheet::getCompositionName(data.composition, namePattern));
    }
}

void CSheetTechnicalDescItems::setUnitText(const QString& text)
{
    if (text == unitText)
        return;
    // Set before the cells are rewritten, since amountText uses it.
    unitText = text;
    updateItemsUnitText();
}

void CSheetTechnicalDescItems::updateItemsUnitText()
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        // The number is read out of the old text and written with the new unit: "4pcs" becomes 4
        // and then "4" with the new unit behind it.
        setItemAmount(row, getItemAmount(row));
    }
}

void CSheetTechnicalDescItems::setFont(const QFont& font)
{
    tree->setFont(font);
}

// --- numbering ---

QString CSheetTechnicalDescItems::getCompositionIndex(const CompositionPath& path)
{
    // Gives the number the row shows, or for a row without one the number a new item would get. A
    // path without a row gives "#err1", and a child row without its group "#err2".
    QTreeWidgetItem* row = pathToRow.value(path, nullptr);
    if (!row)
        return QStringLiteral("#err1");
    if (row->type() == itemChildCompType && !row->parent())
        return QStringLiteral("#err2");
    const QString index = getItemIndex(row);
    if (!index.isEmpty())
        return index;
    // With the prefix "2." and three items the result is "2.4". This counts the items as they are
    // now, so it must be asked before the new item is added.
    const int count = currentDescription ? currentDescription->getItems()->size() : 0;
    return prefix + QString::number(count + 1);
}

// Numbers the items of all descriptions by their position. A single description gives "1", "2";
// with two of them the first gives "1.1", "1.2" and the second "2.1", "2.2".
void CSheetTechnicalDescItems::updatePrefix()
{
    if (prefixUpdateSuspended)
        return;
    QString currentPrefix;
    for (int n = 0; n < descriptions.size(); ++n) {
        const std::shared_ptr<TechnicalDescriptionSheet> description = descriptions.at(n);
        // One layout of the description's text for the whole run of edits, not one per item.
        const RefreshSuspension suspension(description);
        const QString descriptionPrefix =
            descriptions.size() < 2 ? QString() : QString::number(n + 1) + QLatin1Char('.');
        const QList<std::shared_ptr<DescriptionItem>> items = *description->getItems();
        for (int i = 0; i < items.size(); ++i) {
            const std::shared_ptr<DescriptionItem>& item = items.at(i);
            if (!item)
                continue;
            const std::shared_ptr<DescriptionItem> attributes = item->getAttributes();
            attributes->index = descriptionPrefix + QString::number(i + 1);
            // An item whose number is already right gets no command, so calling this again after
            // nothing has changed adds none.
            if (attributes->index != item->index)
                handOut(std::make_shared<cmd::EditDescriptionItem>(description, item, attributes, designer));
            // The rows show the current description only. The cell takes the number from the item,
            // not from the attributes, and so shows what the command has made of it.
            if (description == currentDescription && !item->paths.isEmpty()) {
                if (QTreeWidgetItem* row = pathToRow.value(item->paths.first(), nullptr))
                    setItemIndex(row, item->index);
            }
        }
        if (description == currentDescription)
            currentPrefix = descriptionPrefix;
    }
    // Kept for getCompositionIndex, which puts it before the next free number. It is empty when
    // there are fewer than two descriptions or none is current.
    prefix = currentPrefix;
}

// --- attaching and detaching ---

void CSheetTechnicalDescItems::slotAttachedCheckBoxClicked(bool checked)
{
    // sender() means something only in a slot called by a signal. The work is therefore in
    // attachedCheckBoxClicked, which other methods can call with a box of their choice.
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!box || !currentDescription)
        return;
    attachedCheckBoxClicked(box, checked);
}

// Expects the box to be in its new state already, as after a click; callers in code must use
// setChecked first. It makes a new item, puts back the one the row still holds, or takes the item
// out, and then shows or hides its arrows to match.
void CSheetTechnicalDescItems::attachedCheckBoxClicked(QCheckBox* box, bool checked)
{
    QTreeWidgetItem* row = boxToRow.value(box, nullptr);
    if (!row || !currentDescription)
        return;
    // The commands below each refresh the description's text: it is laid out once, at the end.
    RefreshSuspension suspension(currentDescription);
    const DescriptionItemData data = getDescriptionItemData(row);
    const std::shared_ptr<DescriptionItem> item = data.descriptionItem;
    // The row has had no item since the description was loaded, so addItem makes one from the
    // cells.
    if (!item) {
        if (data.composition)
            addItem(data.composition->buildInternalPath(), nullptr);
    } else if (checked) {
        // Detaching leaves the item in the row's data, so attaching again brings back the same
        // item with its name, amount and arrows. Its old number may be out of date by now and is
        // asked for afresh.
        const QString index =
            item->paths.isEmpty() ? getCompositionIndex(CompositionPath()) : getCompositionIndex(item->paths.first());
        item->index = index;
        // The arrows carry the number as their text and must change along with the item.
        for (const std::shared_ptr<DescriptionArrowSheet>& arrow : item->arrows) {
            if (arrow)
                arrow->setDescription(index);
        }
        if (!item->paths.isEmpty())
            setItemIndex(pathToRow.value(item->paths.first(), nullptr), index);
        handOut(std::make_shared<cmd::AddDescriptionItem>(designer, currentDescription, item));
        emit signalUpdatePropertiesDescriptionItem(item);
    } else {
        handOut(std::make_shared<cmd::RemoveDescriptionItem>(designer, currentDescription, item));
        setItemIndex(row, QString());
        // Closes the gap: after item 2 of three is taken out, the former 3 becomes 2.
        updatePrefix();
    }

    QList<std::shared_ptr<SheetComponent>> arrows;
    // The arrows of a group may sit in the rows of its members, so the children are gone through
    // together with the row itself.
    QList<QTreeWidgetItem*> rows = getChildItems(row);
    rows.append(row);
    for (QTreeWidgetItem* each : rows) {
        for (int column = columnProjectionFirst; column < columnProjectionFirst + projectionCount; ++column) {
            QCheckBox* arrowBox = getProjectionCheckBox(each, column);
            if (!arrowBox)
                continue;
            // The box keeps its tick while disabled. On attaching again, only the arrows ticked
            // before are shown, and one hidden earlier stays hidden.
            arrowBox->setEnabled(checked);
            if (arrowBox->isChecked()) {
                if (const std::shared_ptr<DescriptionArrowSheet> arrow = boxToArrow.value(arrowBox))
                    arrows.append(arrow);
            }
        }
    }
    handOut(std::make_shared<cmd::ShowHide>(designer, arrows, !checked));
    // Checked again because whoever receives the commands may have changed the current
    // description.
    if (currentDescription)
        currentDescription->updateSheetComponent();
    // Released by hand so that the held refresh runs before the edit mode is refreshed; the
    // destructor would come too late for that.
    suspension.release();
    if (designer)
        designer->refreshEditMode();
}

// Attaches the row of the path if it has no item yet, then connects the arrow if one is given. It
// returns false, with nothing changed, when the path has no row or no description is current.
bool CSheetTechnicalDescItems::addItem(const CompositionPath& path, std::shared_ptr<DescriptionArrowSheet> arrow)
{
    QTreeWidgetItem* row = pathToRow.value(path, nullptr);
    if (!row) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono elementu opisu technicznego!"));
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageError(tr("Unknown composition!"), QString(),
                                   tr("Adding item to the technical description"));
        return false;
    }
    if (!currentDescription) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("No current technical description"));
        return false;
    }
    QTreeWidgetItem* owner = ownerRow(row);
    DescriptionItemData data = getDescriptionItemData(owner);
    if (!data.descriptionItem) {
        // Asked before the command below: once the item is in the list, the next free number is
        // one higher.
        const QString index = getCompositionIndex(path);
        setItemIndex(owner, index);
        auto item = std::make_shared<DescriptionItem>();
        // Name and amount come from the cells, so what was typed before attaching is kept.
        item->name = getItemName(owner);
        item->paths = sortedPaths(data.paths);
        // Looks at the row found, which for a group is a child and therefore not of the
        // composition type.
        item->type = row->type() == itemCompositionType ? DescriptionItem::ItemComposition : DescriptionItem::ItemGroup;
        item->index = index;
        item->amount = getItemAmount(owner);
        handOut(std::make_shared<cmd::AddDescriptionItem>(designer, currentDescription, item));
        data.descriptionItem = item;
        setDescriptionItemData(owner, data);
    }
    // Needed when the call does not come from a click on the box. It does not start
    // attachedCheckBoxClicked.
    if (QCheckBox* box = getAttachedCheckBox(owner))
        box->setChecked(true);
    if (arrow) {
        currentDescription->addArrow(arrow, data.descriptionItem);
        // A projection without a column gives -1: the arrow is still added to the item, but there
        // is no box to show it.
        const int column = projectionColumn(arrow->getModelviewProjection());
        if (column >= 0) {
            // Uses the row of the path and not its owner, so that the box stands beside the member
            // the arrow points at.
            if (QCheckBox* box = getProjectionCheckBox(row, column))
                box->setChecked(true);
            else
                addArrowCheckBox(row, arrow, true, column);
        }
    }
    return true;
}

void CSheetTechnicalDescItems::attachAll()
{
    // One layout of the description's text at the end, not one per attached row.
    RefreshSuspension suspension(currentDescription);
    // Gathered first because attaching writes the Index cell. In a tree sorted by that column the
    // row then moves, and going on by position could miss some rows.
    QList<QTreeWidgetItem*> rows;
    rows.reserve(tree->topLevelItemCount());
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows.append(tree->topLevelItem(i));
    for (QTreeWidgetItem* row : rows) {
        QCheckBox* box = getAttachedCheckBox(row);
        // Rows already attached are passed over, so they get no second item.
        if (!box || box->isChecked())
            continue;
        // Does by hand what a click does: first the new state, then the handler, as setChecked
        // does not call it.
        box->setChecked(true);
        attachedCheckBoxClicked(box, true);
    }
    suspension.release();
    if (designer)
        designer->refreshEditMode();
}

void CSheetTechnicalDescItems::removeSelectedItems()
{
    RefreshSuspension suspension(currentDescription);
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    for (QTreeWidgetItem* row : selected) {
        QCheckBox* box = getAttachedCheckBox(row);
        // Several selected children of one group share its box. The first one clears it and the
        // rest stop here, so the group is taken out once.
        if (!box || !box->isChecked())
            continue;
        box->setChecked(false);
        attachedCheckBoxClicked(box, false);
    }
    suspension.release();
    if (designer)
        designer->refreshEditMode();
}

// --- arrows ---

QCheckBox* CSheetTechnicalDescItems::addArrowCheckBox(QTreeWidgetItem* item,
                                                      std::shared_ptr<DescriptionArrowSheet> arrow, bool checked,
                                                      int column)
{
    if (!item)
        return nullptr;
    // A cell holds one box. An earlier one is removed together with its hash entries before the
    // new one takes its place.
    removeCheckBox(item, column);
    auto* box = new QCheckBox();
    boxToArrow.insert(box, arrow);
    boxToRow.insert(box, item);
    box->setChecked(checked);
    // The tree owns the box from here on; the hashes only refer to it.
    tree->setItemWidget(item, column, box);
    connect(box, &QCheckBox::clicked, this, &CSheetTechnicalDescItems::slotModelViewCheckBoxClicked);
    return box;
}

void CSheetTechnicalDescItems::slotModelViewCheckBoxClicked(bool checked)
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    if (!box)
        return;
    modelViewCheckBoxClicked(box, checked);
}

void CSheetTechnicalDescItems::modelViewCheckBoxClicked(QCheckBox* box, bool checked)
{
    const std::shared_ptr<DescriptionArrowSheet> arrow = boxToArrow.value(box);
    // A box without an arrow in the hash has nothing to show or hide.
    if (!arrow)
        return;
    handOut(std::make_shared<cmd::ShowHide>(designer, std::static_pointer_cast<SheetComponent>(arrow), !checked));
}

void CSheetTechnicalDescItems::enableArrowCheckBoxes(QTreeWidgetItem* item, bool enable)
{
    // Reaches the boxes of this row only, not those of its children.
    for (int column = columnProjectionFirst; column < columnProjectionFirst + projectionCount; ++column) {
        if (QCheckBox* box = getProjectionCheckBox(item, column))
            box->setEnabled(enable);
    }
}

void CSheetTechnicalDescItems::addingArrow(const CompositionPath& path, std::shared_ptr<ModelviewProjection> projection)
{
    QTreeWidgetItem* row = pathToRow.value(path, nullptr);
    if (!row)
        return;
    const DescriptionItemData data = getDescriptionItemData(row);
    QCheckBox* attached = getAttachedCheckBox(row);
    // The row still holds an item that was taken out. Attaching it again shows all its ticked
    // arrows, though only one was asked for, so the loop hides them and the code below shows the
    // wanted one. With ticks in projections 1 and 2 and a call for 2, both are cleared and then 2
    // is ticked again.
    if (data.descriptionItem && attached && !attached->isChecked()) {
        attached->setChecked(true);
        attachedCheckBoxClicked(attached, true);
        for (int column = columnProjectionFirst; column < columnProjectionFirst + projectionCount; ++column) {
            QCheckBox* box = getProjectionCheckBox(row, column);
            if (box && box->isChecked()) {
                box->setChecked(false);
                modelViewCheckBoxClicked(box, false);
            }
        }
    }
    const int column = projectionColumn(projection);
    if (column < 0)
        return;
    // Only an existing box is ticked here; addItem is where a box for a new arrow is made.
    QCheckBox* box = getProjectionCheckBox(row, column);
    if (box && !box->isChecked()) {
        box->setChecked(true);
        modelViewCheckBoxClicked(box, true);
    }
}

// --- editing ---

void CSheetTechnicalDescItems::editItem(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // Child rows and the columns not meant for editing are turned away here, since the tree's own
    // edit triggers are off and double click and edit key both lead to this method.
    if (item->type() == itemChildCompType || (column != columnName && column != columnAmount)) {
        tree->closePersistentEditor(item, column);
        return;
    }
    tree->editItem(item, column);
}

void CSheetTechnicalDescItems::itemFinishedEdit(QTreeWidgetItem* item, int column)
{
    // The row may have gone meanwhile (a rebuild), and the description with it.
    if (!item || !currentDescription)
        return;
    QTreeWidgetItem* owner = ownerRow(item);
    const DescriptionItemData data = getDescriptionItemData(owner);
    if (!data.composition)
        return;
    // Brings the typed text into the usual form: "7 pieces" becomes 7 with the unit, and a text
    // without digits becomes 0.
    if (column == columnAmount)
        setItemAmount(owner, getItemAmount(owner));
    const QString name = getItemName(owner);
    // A name that differs from the default is kept in the description under the composition's
    // path, so it is remembered even for a row that is not attached.
    if (name != getDefaultName(owner)) {
        auto attributes = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(currentDescription->getAttributes());
        if (attributes) {
            attributes->addNewName(data.composition->buildInternalPath(), name);
            handOut(std::make_shared<cmd::EditSheetComponent>(currentDescription, attributes, designer, false));
        }
    }
    if (!currentDescription)
        return;
    // A row with an item also needs the item itself changed. Only the value of the edited column
    // goes into the attributes.
    if (const std::shared_ptr<DescriptionItem> descriptionItem = data.descriptionItem) {
        const std::shared_ptr<DescriptionItem> attributes = descriptionItem->getAttributes();
        if (column == columnName)
            attributes->name = name;
        else if (column == columnAmount)
            attributes->amount = getItemAmount(owner);
        handOut(std::make_shared<cmd::EditDescriptionItem>(currentDescription, descriptionItem, attributes, designer));
        if (currentDescription)
            currentDescription->updateSheetComponent();
    }
}

// --- menu, moving, selection, filter ---

void CSheetTechnicalDescItems::itemMouseRBRelease(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    if (!item)
        return;
    QTreeWidgetItem* owner = ownerRow(item);
    const DescriptionItemData data = getDescriptionItemData(owner);
    QMenu menu(this);
    QAction* defaultName = menu.addAction(tr("Set default name"));
    // Offered only when the name shown is not the default already.
    defaultName->setEnabled(getItemName(owner) != getDefaultName(owner));
    menu.addSeparator();
    auto addMove = [&menu, &data](QToolButton* button) {
        QAction* action = menu.addAction(button->icon(), button->toolTip());
        // A row without an item has no position in the description, so it cannot be moved.
        action->setEnabled(data.descriptionItem != nullptr);
        return action;
    };
    QAction* up = addMove(moveUpButton);
    QAction* down = addMove(moveDownButton);
    menu.addSeparator();
    QAction* top = addMove(moveTopButton);
    QAction* bottom = addMove(moveBottomButton);
    // The choices act through the actions themselves (a choice made without the menu's own loop, as
    // by a shortcut or an accessibility tool, then works as well).
    // The rows may be rebuilt while the menu is open: the row must still be one of the tree's.
    const auto live = [this, owner] { return tree->indexOfTopLevelItem(owner) >= 0; };
    connect(defaultName, &QAction::triggered, this, [this, owner, live] {
        if (live())
            setDefaultName(owner);
    });
    // The numbers are the directions moveItem understands: 1 and -1 for one place, 2 and -2 for
    // the ends.
    const QList<QPair<QAction*, int>> moves{{up, 1}, {down, -1}, {top, 2}, {bottom, -2}};
    for (const auto& move : moves) {
        const int direction = move.second;
        connect(move.first, &QAction::triggered, this, [this, owner, live, direction] {
            if (live())
                moveItem(owner, direction);
        });
    }
    // Returns only after the menu has closed, so the menu can be a local object and its
    // connections end with it.
    menu.exec(QCursor::pos());
}

void CSheetTechnicalDescItems::setDefaultName(QTreeWidgetItem* item)
{
    QTreeWidgetItem* owner = ownerRow(item);
    const DescriptionItemData data = getDescriptionItemData(owner);
    if (!owner || !currentDescription || !data.composition)
        return;
    // Both through commands, so that Cancel and undo take them back.
    const QString name = getDefaultName(owner);
    auto attributes = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(currentDescription->getAttributes());
    if (attributes) {
        // Without a name of its own, the path falls back to the default when the rows are loaded
        // again.
        attributes->removeNewName(data.composition->buildInternalPath());
        handOut(std::make_shared<cmd::EditSheetComponent>(currentDescription, attributes, designer, false));
    }
    setItemName(owner, name);
    // An item carries its own copy of the name, which must be changed separately from the names
    // the description keeps.
    if (data.descriptionItem && currentDescription) {
        const std::shared_ptr<DescriptionItem> itemAttributes = data.descriptionItem->getAttributes();
        itemAttributes->name = name;
        handOut(std::make_shared<cmd::EditDescriptionItem>(currentDescription, data.descriptionItem, itemAttributes,
                                                           designer));
    }
    if (currentDescription)
        currentDescription->updateSheetComponent();
}

void CSheetTechnicalDescItems::moveItem(QTreeWidgetItem* item, int direction)
{
    if (!item || !currentDescription)
        return;
    // Also works from a child row, as the item is taken from its group. Rows without an item are
    // not moved.
    const std::shared_ptr<DescriptionItem> descriptionItem = getDescriptionItemData(item).descriptionItem;
    if (!descriptionItem)
        return;
    auto attributes = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(currentDescription->getAttributes());
    if (!attributes)
        return;
    switch (direction) {
    case 1:
        // The order is changed in the attributes; the description itself is left to the command.
        attributes->moveUpItem(descriptionItem);
        break;
    case -1:
        attributes->moveDownItem(descriptionItem);
        break;
    case 2:
        attributes->moveToTop(descriptionItem);
        break;
    case -2:
        attributes->moveToBottom(descriptionItem);
        break;
    default:
        break;
    }
    handOut(std::make_shared<cmd::EditSheetComponent>(currentDescription, attributes, designer, false));
    // Must follow the command, because the numbers come from the order in the description. When
    // item 3 moves up one place it becomes 2, and the former 2 becomes 3.
    updatePrefix();
}

void CSheetTechnicalDescItems::slotMoveUp()
{
    // Acts on the current row, not on the whole selection; with no current row moveItem returns at
    // once. The other three slots work the same way.
    moveItem(tree->currentItem(), 1);
}

void CSheetTechnicalDescItems::slotMoveDown()
{
    moveItem(tree->currentItem(), -1);
}

void CSheetTechnicalDescItems::slotMoveTop()
{
    moveItem(tree->currentItem(), 2);
}

void CSheetTechnicalDescItems::slotMoveBottom()
{
    moveItem(tree->currentItem(), -2);
}

void CSheetTechnicalDescItems::itemMouseLBRelease(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column);
    if (!item)
        return;
    // Sends null for a row without an item, so receivers must expect it.
    emit signalSelectDescriptionItem(getDescriptionItemData(item).descriptionItem);
}

void CSheetTechnicalDescItems::slotFilterTextChanged(const QString& text)
{
    filterItems(tree->invisibleRootItem(), text);
}

// Hides the rows that neither match nor have a shown row below them, and tells the caller whether
// anything stayed visible. An empty text is contained in any name, so it shows all rows again.
bool CSheetTechnicalDescItems::filterItems(QTreeWidgetItem* item, const QString& text)
{
    if (!item)
        return false;
    bool anyShown = false;
    for (QTreeWidgetItem* child : getChildItems(item)) {
        // Done before the row's own name is looked at, so that the rows below are shown or hidden
        // whether or not this one matches.
        const bool below = filterItems(child, text);
        const bool matches = child->text(columnName).contains(text, Qt::CaseInsensitive);
        if (matches || below) {
            child->setHidden(false);
            // A collapsed row is opened only when it is shown for the sake of a row below it. One
            // that matches itself stays collapsed, and an open row is left open.
            if (!child->isExpanded())
                child->setExpanded(!matches);
            anyShown = true;
        } else {
            child->setHidden(true);
        }
    }
    return anyShown;
}
