#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/libraries/baselibraryframe.h"
#include "gui/frames/taskhandle.h"
#include "ui_assistantwidget.h"

#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/x/designer/lineedit.h"
#include "core/x/designer/waitwidget.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QHeaderView>
#include <QToolButton>

#include <array>

namespace {

const QString USE_ASSISTANT = QStringLiteral("Designer3D.Use composition assistant");
const QString ICON_SIZE = QStringLiteral("Library tree.Icon size");
constexpr int ENTRY_ROLE = librarytree::ENTRY;
constexpr int ID_ROLE = librarytree::ASSISTANT_ID;

/// The value of a size parameter in base units; false when the entry has none or it holds no value.
bool sizeOf(const std::shared_ptr<CompositionData>& entry, const QString& key, float& value)
{
    const auto parameter = std::dynamic_pointer_cast<PValue>(entry->findParameter(key, false));
    if (!parameter)
        return false;
    value = parameter->getValueBase();
    return true;
}

bool onRoute(const AssistantWidget::Route& route, const CUID& cuid)
{
    for (const auto& entry : route)
        if (entry->getCUID() == cuid)
            return true;
    return false;
}

} // namespace

// ---- AssistantTree

QMultiHash<int, AssistantWidget::Route> AssistantWidget::parentHierarchy;

AssistantTree::AssistantTree(std::shared_ptr<CompositionData> data) : data(std::move(data)) {}

AssistantTree AssistantTree::mergeTrees(QList<AssistantTree> trees, std::shared_ptr<CompositionData> root)
{
    AssistantTree result(std::move(root));
    if (trees.size() == 1) {
        result.children.append(trees.first());
        return result;
    }
    while (!trees.isEmpty()) {
        const AssistantTree taken = trees.takeFirst();
        QList<AssistantTree> gathered = taken.children;
        for (int i = 0; i < trees.size();) {
            if (trees.at(i).data == taken.data) {
                gathered.append(trees.at(i).children);
                trees.removeAt(i);
            } else {
                ++i;
            }
        }
        result.children.append(mergeTrees(gathered, taken.data));
    }
    return result;
}

QString AssistantTree::print_tree(const AssistantTree& tree, int depth)
{
    QString text(depth * 4, QLatin1Char(' '));
    text += tree.data ? tree.data->getname() : QStringLiteral("NULL");
    text += QLatin1Char('\n');
    for (const AssistantTree& child : tree.children)
        text += print_tree(child, depth + 1);
    return text;
}

// ---- AssistantWidget: set-up

AssistantWidget::AssistantWidget(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame, QWidget* parent)
    : QWidget(parent), ui(new Ui::AssistantWidget)
{
    ui->setupUi(this);
    initialize(libraryManager, libraryFrame);
}

AssistantWidget::~AssistantWidget()
{
    // The build reads this pane's members: it stops at its next candidate and is waited for here.
    restartPending.store(true);
    if (builder) {
        builder->wait();
        delete builder;
        builder = nullptr;
    }
    qDeleteAll(rootItem.takeChildren());
    delete ui;
}

void AssistantWidget::readSizedLibraries()
{
    sizedLibraries.clear();
    if (libraryManager && libraryManager->getlibraries()) {
        for (const auto& library : *libraryManager->getlibraries()) {
            if (library &&
                (library->getName() == QLatin1String("Obudowy") || library->getName() == QLatin1String("Zestawy")))
                sizedLibraries.insert(library->getLibraryKey());
        }
    }
}

void AssistantWidget::initialize(LibraryManager* manager, BaseLibraryFrame* frame)
{
    libraryManager = manager;
    libraryFrame = frame;
    waitWidget = new WaitWidget(this, tr("Updating elements tree"));

    assistantEnabled = Settings::getInstance()->getValue(USE_ASSISTANT).toBool();

    builder = new TaskHandle<AssistantWidget>(this, &AssistantWidget::buildTree, &AssistantWidget::finishedCreatingTree,
                                              this);
    restartPending.store(false);

    readSizedLibraries();

    const int iconSize = Settings::getInstance()->getValue(ICON_SIZE).value<TypeInt>().getValue();
    flatList = true;
    ui->checkBoxFlatList->setChecked(true);
    connect(ui->checkBoxFlatList, &QCheckBox::stateChanged, this, &AssistantWidget::slotCheckBoxFlatListStateChanged);

    ui->toolButtonDown->hide();
    TreeWidgetOnLabel* tree = ui->treeWidget;
    tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree->setIconSize(QSize(iconSize, iconSize));
    tree->setItemsExpandable(false);
    tree->setRootIsDecorated(false);
    tree->setSortingEnabled(false);
    tree->setHeaderHidden(true);
    tree->setColumnCount(2);
    tree->header()->setDefaultSectionSize(50);
    tree->setDragEnabled(true);
    tree->setDropIndicatorShown(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);

    searchLine = new LineEditClear(this, false, 0);
    searchLine->setPlaceholderText(tr("Search..."));
    ui->verticalLayout->addWidget(searchLine);
    connect(searchLine, &QLineEdit::textChanged, this, &AssistantWidget::slotSearch, Qt::QueuedConnection);
    connect(this, &AssistantWidget::signalCreateInsideButton, this, &AssistantWidget::slotCreatInsideButton);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QWidget::customContextMenuRequested, this, &AssistantWidget::slotContextMenuRequest);
}

// ---- rebuilding

void AssistantWidget::setCurrent(QList<std::shared_ptr<Composition>> compositions, bool force)
{
    selection = compositions;
    if (!assistantEnabled || !isVisible())
        return;
    if (compositions.size() == 1) {
        if (!force && compositions.first() == requested)
            return;
        requested = compositions.first();
    } else {
        requested.reset();
    }
    if (buildRunning) {
        restartPending.store(true);
        return;
    }

    ZOK_LOG(EMessage::INFO, QStringLiteral("Update assistant tree"));
    waitWidget->setState(WaitWidget::COVER_PARENT);
    ui->treeWidget->blockSignals(true);
    ui->treeWidget->setEnabled(false);
    clearTree();
    parentHierarchy.clear();
    shownItems.clear();
    builtNodes.clear();
    builtRoutes.clear();
    building = requested;
    // The composition may change on this thread while the build runs: the build works on a copy of
    // what it needs.
    buildFromLibrary = building && building->isFromLibrary();
    buildCuid = building ? building->getCUID() : CUID();
    buildFlat = flatList;
    restartPending.store(false);
    buildRunning = true;
    builder->start();
}

void AssistantWidget::clearTree()
{
    parentItems.clear();
    // The buttons go before their items: the view lets go of an item's widget when the item goes.
    for (QObject* button : insideButtons.keys())
        button->deleteLater();
    insideButtons.clear();
    ui->treeWidget->setRootIndex(QModelIndex());
    ui->treeWidget->clear();
}

void AssistantWidget::buildTree()
{
    // Build thread: only library entries are read here; the dock's items are copied afterwards on
    // the user-interface thread (placeBuiltItems).
    rootEntry.reset();
    if (!buildFromLibrary || !libraryManager)
        return;
    rootEntry = libraryManager->getCompositionDataByCUID(buildCuid, true);
    if (!rootEntry)
        return;
    nextId = 0;
    createTree(-1, rootEntry->getCUID(), Route());
}

void AssistantWidget::createTree(int parentId, const CUID& entry, const Route& route)
{
    const QList<std::shared_ptr<CompositionData>> candidates = libraryManager->getCompositionsConnections(entry);
    for (const auto& candidate : candidates) {
        if (restartPending.load())
            return;
        if (!candidate)
            continue;
        const CUID cuid = candidate->getCUID();
        // A connection back to an entry already on the route would repeat that route for ever.
        if (cuid == rootEntry->getCUID() || onRoute(route, cuid))
            continue;
        if (!sizeCompatibility(rootEntry, candidate))
            continue;
        Route candidateRoute = route;
        candidateRoute.append(candidate);

        if (buildFlat && shownItems.contains(cuid)) {
            const int id = shownItems.value(cuid).first;
            builtRoutes.insert(id, candidateRoute);
            createTree(id, cuid, candidateRoute);
            continue;
        }
        const int id = static_cast<int>(nextId++);
        builtRoutes.insert(id, candidateRoute);
        shownItems.insert(cuid, qMakePair(id, static_cast<QTreeWidgetItem*>(nullptr)));
        builtNodes.append(BuildNode{id, candidate, buildFlat ? -1 : parentId});
        createTree(buildFlat ? parentId : id, cuid, candidateRoute);
    }
}

bool AssistantWidget::sizeCompatibility(const std::shared_ptr<CompositionData>& base,
                                        const std::shared_ptr<CompositionData>& candidate) const
{
    if (!base || !candidate)
        return true;
    if (!sizedLibraries.contains(base->getCUID().getLibraryKey()))
        return true;
    const QStringList path = base->gethierarchy();
    if (path.contains(QStringLiteral("Fundamenty")) || path.contains(QStringLiteral("Kieszenie kablowe")))
        return true;
    static const std::array<QString, 3> keys{QStringLiteral("modelWidth"), QStringLiteral("modelHeight"),
                                             QStringLiteral("modelDepth")};
    for (const QString& key : keys) {
        float baseValue = 0.0f;
        float candidateValue = 0.0f;
        if (!sizeOf(base, key, baseValue) || !sizeOf(candidate, key, candidateValue))
            continue;
        if (!(baseValue > candidateValue))
            return false;
    }
    return true;
}

void AssistantWidget::finishedCreatingTree()
{
    buildRunning = false;
    if (restartPending.load()) {
        builtNodes.clear();
        builtRoutes.clear();
        shownItems.clear();
        qDeleteAll(rootItem.takeChildren());
        waitWidget->setState(WaitWidget::HIDDEN);
        ui->treeWidget->blockSignals(false);
        ui->treeWidget->setEnabled(true);
        QList<std::shared_ptr<Composition>> next;
        if (requested)
            next.append(requested);
        setCurrent(next, true);
        // A pane hidden meanwhile builds nothing now: showing it again must build for the request.
        if (!buildRunning)
            requested.reset();
        return;
    }

    placeBuiltItems();
    TreeWidgetOnLabel* tree = ui->treeWidget;
    tree->addTopLevelItems(rootItem.takeChildren());
    tree->sortItems(0, Qt::AscendingOrder);
    tree->resizeColumnToContents(1);
    lastSearch.clear();
    slotSearch(searchLine->text());
    searchLine->updateFocus();
    for (QTreeWidgetItem* item : qAsConst(parentItems))
        emit signalCreateInsideButton(item);
    parentItems.clear();
    updateMoveButtons();
    tree->blockSignals(false);
    tree->setEnabled(true);
    waitWidget->setState(WaitWidget::HIDDEN);
}

void AssistantWidget::placeBuiltItems()
{
    // Copies of the dock's items, one per listed item; an entry the dock does not show is left out
    // together with every route that passes through it.
    QHash<int, QTreeWidgetItem*> items;
    QSet<const CompositionData*> missing;
    for (const BuildNode& node : qAsConst(builtNodes)) {
        QTreeWidgetItem* copy = libraryFrame ? libraryFrame->getLibraryModel3DItemCopy(node.entry) : nullptr;
        if (copy)
            items.insert(node.id, copy);
        else
            missing.insert(node.entry.get());
    }
    QSet<int> kept;
    for (const int id : builtRoutes.uniqueKeys()) {
        // insert-multi hands the routes of a key back newest first; they are published in the order
        // they were found.
        const QList<Route> routes = builtRoutes.values(id);
        for (auto route = routes.crbegin(); route != routes.crend(); ++route) {
            bool blocked = false;
            for (const auto& entry : *route)
                blocked = blocked || missing.contains(entry.get());
            if (blocked)
                continue;
            parentHierarchy.insert(id, *route);
            kept.insert(id);
        }
    }

    QHash<int, QTreeWidgetItem*> placed;
    for (const BuildNode& node : qAsConst(builtNodes)) {
        QTreeWidgetItem* item = items.take(node.id);
        if (!item)
            continue;
        QTreeWidgetItem* parent = node.parentId < 0 ? &rootItem : placed.value(node.parentId);
        if (!parent || !kept.contains(node.id)) {
            delete item;
            continue;
        }
        item->setData(0, ID_ROLE, node.id);
        parent->addChild(item);
        placed.insert(node.id, item);
        const CUID cuid = node.entry->getCUID();
        if (shownItems.value(cuid).first == node.id)
            shownItems[cuid].second = item;
        if (parent != &rootItem)
            parentItems.insert(parent);
    }
    qDeleteAll(items);
    builtNodes.clear();
    builtRoutes.clear();
}

AssistantTree AssistantWidget::getAsisstantTreeData(int id)
{
    QList<AssistantTree> chains;
    const QList<Route> routes = parentHierarchy.values(id);
    for (auto route = routes.crbegin(); route != routes.crend(); ++route) {
        if (route->isEmpty())
            continue;
        AssistantTree chain(route->last());
        for (int i = route->size() - 2; i >= 0; --i) {
            AssistantTree parent(route->at(i));
            parent.children.append(chain);
            chain = parent;
        }
        chains.append(chain);
    }
    return AssistantTree::mergeTrees(chains, nullptr);
}

// ---- inside buttons and navigation

void AssistantWidget::slotCreatInsideButton(QTreeWidgetItem* item)
{
    if (!item)
        return;
    auto* button = new QToolButton(ui->treeWidget);
    button->setAutoRaise(true);
    button->setArrowType(Qt::RightArrow);
    ui->treeWidget->setItemWidget(item, 1, button);
    insideButtons.insert(button, item);
    connect(button, &QToolButton::released, this, &AssistantWidget::slotReleasedToolButtonItem);
}

void AssistantWidget::slotReleasedToolButtonItem()
{
    QTreeWidgetItem* item = insideButtons.value(sender(), nullptr);
    if (item)
        on_treeWidget_itemDoubleClicked(item, 0);
}

void AssistantWidget::slotContextMenuRequest(const QPoint& point)
{
    Q_UNUSED(point)
}

void AssistantWidget::setViewRoot(QTreeWidgetItem* item)
{
    TreeWidgetOnLabel* tree = ui->treeWidget;
    tree->setRootIndex(item ? tree->getItemModelIndex(item) : QModelIndex());
    tree->clearSelection();
    ui->toolButtonUp->setVisible(tree->rootIndex().isValid());
    searchLine->clear();
}

void AssistantWidget::on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item || item->childCount() == 0)
        return;
    setViewRoot(item);
}

void AssistantWidget::on_toolButtonDown_released()
{
    QTreeWidgetItem* item = ui->treeWidget->currentItem();
    if (item && item->childCount() > 0)
        setViewRoot(item);
}

void AssistantWidget::on_toolButtonUp_released()
{
    TreeWidgetOnLabel* tree = ui->treeWidget;
    const QModelIndex root = tree->rootIndex();
    if (!root.isValid())
        return;
    setViewRoot(tree->getItemFromModelIndex(root.parent()));
}

void AssistantWidget::on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    Q_UNUSED(previous)
    updateMoveButtons(current);
}

void AssistantWidget::on_treeWidget_itemSelectionChanged()
{
    updateMoveButtons();
}

void AssistantWidget::updateMoveButtons()
{
    updateMoveButtons(ui->treeWidget->currentItem());
}

void AssistantWidget::updateMoveButtons(QTreeWidgetItem* item)
{
    const bool up = item ? item->parent() != nullptr : ui->treeWidget->rootIndex().isValid();
    ui->toolButtonUp->setVisible(up);
}

// ---- search

void AssistantWidget::slotSearch(const QString& text)
{
    if (text == lastSearch)
        return;
    const bool refinement = text.contains(lastSearch, Qt::CaseInsensitive);
    lastSearch = text;
    TreeWidgetOnLabel* tree = ui->treeWidget;
    if (text.isEmpty()) {
        tree->setVisibleAllItems();
        return;
    }
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QTreeWidgetItem* from = tree->invisibleRootItem();
    if (!flatList && tree->rootIndex().isValid())
        from = tree->getItemFromModelIndex(tree->rootIndex());
    searchLine->setFound(filter(from, words, !refinement));
}

bool AssistantWidget::filter(QTreeWidgetItem* item, const QStringList& words, bool recheckHidden)
{
    bool any = false;
    for (int i = 0; item && i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->isHidden() && !recheckHidden)
            continue;
        bool match = true;
        for (const QString& word : words)
            match = match && child->text(0).contains(word, Qt::CaseInsensitive);
        child->setHidden(!match);
        if (match) {
            any = true;
            if (!flatList)
                filter(child, words, recheckHidden);
        }
    }
    return any;
}

// ---- switches and visibility

void AssistantWidget::slotCheckBoxFlatListStateChanged(int state)
{
    const bool flat = state == Qt::Checked;
    if (flat == flatList)
        return;
    flatList = flat;
    if (requested)
        setCurrent({requested}, true);
}

void AssistantWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (waitWidget->getState() != WaitWidget::HIDDEN)
        waitWidget->show();
    setCurrent(selection, false);
}

void AssistantWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (waitWidget->getState() != WaitWidget::HIDDEN)
        waitWidget->hide();
}
