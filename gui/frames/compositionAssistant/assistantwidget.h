#pragma once

#include "workbench_export.h"

#include "core/model/projects/cuid.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <memory>

class BaseLibraryFrame;
class Composition;
class CompositionData;
class LibraryManager;
class LineEditClear;
class QPoint;
class WaitWidget;
template <class T> class TaskHandle;

namespace Ui {
class AssistantWidget;
}

/// A library entry with its child trees: a chain or tree of library items that lead from a selected
/// composition to an item the assistant offers.
class WORKBENCH_EXPORT AssistantTree
{
public:
    AssistantTree() = default;
    explicit AssistantTree(std::shared_ptr<CompositionData> data);

    /// No entry and no children.
    bool isEmpty() const { return !data && children.isEmpty(); }
    bool isLeaf() const { return children.isEmpty(); }

    /// One tree with the root as its entry: a single tree becomes its only child unchanged; otherwise
    /// trees of the same entry (the same object) are joined, their children merged the same way, in
    /// the order each entry first appears.
    static AssistantTree mergeTrees(QList<AssistantTree> trees, std::shared_ptr<CompositionData> root);
    /// A text picture of the tree for diagnostics: four blanks per level, the entry's library name
    /// ("NULL" without an entry), one line each.
    static QString print_tree(const AssistantTree& tree, int depth);

    std::shared_ptr<CompositionData> data;
    QList<AssistantTree> children;
};

/// The composition assistant: the pane of the 3D tool panel that lists the library items which can be
/// mounted on or into the one selected library composition, along the library's connection table,
/// each kept only when it fits the selected composition by size. The list is built on a background
/// thread; the dock's items are copied for it on the user-interface thread once the build has ended.
class WORKBENCH_EXPORT AssistantWidget : public QWidget
{
    Q_OBJECT

public:
    using Route = QList<std::shared_ptr<CompositionData>>;

    AssistantWidget(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame, QWidget* parent = nullptr);
    /// Waits for a running build, which stops at its next candidate.
    ~AssistantWidget() override;

    void initialize(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame);
    /// The compositions the assistant works for; the tree is rebuilt for exactly one composition taken
    /// from a library (an empty tree otherwise). The same composition again rebuilds only when forced.
    void setCurrent(QList<std::shared_ptr<Composition>> compositions, bool force);

    /// The merged tree of every route recorded for the assistant identifier; its root has no entry.
    static AssistantTree getAsisstantTreeData(int id);

    /// Routes from the selected composition's entry to each listed item, by assistant identifier
    /// (several per identifier); shared by all panes and replaced at each rebuild.
    static QMultiHash<int, Route> parentHierarchy;

    // Read access for the program and its tests.
    LibraryManager* getLibraryManager() const { return libraryManager; }
    BaseLibraryFrame* getLibraryFrame() const { return libraryFrame; }
    Ui::AssistantWidget* getUi() const { return ui; }
    LineEditClear* getSearchLine() const { return searchLine; }
    WaitWidget* getWaitWidget() const { return waitWidget; }
    bool isAssistantEnabled() const { return assistantEnabled; }
    bool isFlatList() const { return flatList; }
    /// A build has started and its end has not been handled yet.
    bool isBuilding() const { return buildRunning; }
    QSet<int> getSizedLibraries() const { return sizedLibraries; }
    /// Takes the cabinet and set libraries, whose entries carry sizes, from the manager as it stands.
    void readSizedLibraries();
    /// The compositions last given to setCurrent.
    QList<std::shared_ptr<Composition>> getSelection() const { return selection; }
    std::shared_ptr<Composition> getRequested() const { return requested; }
    int getInsideButtonCount() const { return insideButtons.size(); }

protected:
    /// One item found by a build: its identifier, its entry and the identifier of the item it was
    /// listed under (-1 at the top).
    struct BuildNode
    {
        int id = -1;
        std::shared_ptr<CompositionData> entry;
        int parentId = -1;
    };

    void buildTree();
    void createTree(int parentId, const CUID& entry, const Route& route);
    bool sizeCompatibility(const std::shared_ptr<CompositionData>& base,
                           const std::shared_ptr<CompositionData>& candidate) const;
    bool filter(QTreeWidgetItem* item, const QStringList& words, bool recheckHidden);
    void finishedCreatingTree();
    void updateMoveButtons(QTreeWidgetItem* item);
    void updateMoveButtons();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

signals:
    void signalCreateInsideButton(QTreeWidgetItem* item);

public slots:
    void slotCheckBoxFlatListStateChanged(int state);
    void slotContextMenuRequest(const QPoint& point);
    void slotCreatInsideButton(QTreeWidgetItem* item);
    void slotReleasedToolButtonItem();
    void slotSearch(const QString& text);

private slots:
    void on_toolButtonDown_released();
    void on_toolButtonUp_released();
    void on_treeWidget_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_treeWidget_itemSelectionChanged();

private:
    /// Turns the items of a finished build into the tree's items: copies the dock's items, leaves out
    /// every route through an entry the dock does not show, and publishes the routes.
    void placeBuiltItems();
    /// Makes the item (null: none) the root of the view, clears the selection and the search field.
    void setViewRoot(QTreeWidgetItem* item);
    void clearTree();

    LineEditClear* searchLine = nullptr;
    WaitWidget* waitWidget = nullptr;
    bool assistantEnabled = true;
    LibraryManager* libraryManager = nullptr;
    BaseLibraryFrame* libraryFrame = nullptr;
    QHash<QObject*, QTreeWidgetItem*> insideButtons;
    QSet<int> sizedLibraries;
    QList<std::shared_ptr<Composition>> selection;
    std::shared_ptr<CompositionData> rootEntry;
    std::shared_ptr<Composition> requested;
    std::shared_ptr<Composition> building;
    unsigned int nextId = 0;
    QString lastSearch;
    TaskHandle<AssistantWidget>* builder = nullptr;
    QSet<QTreeWidgetItem*> parentItems;
    bool flatList = true;
    /// Set by the user-interface thread, polled by the build thread.
    std::atomic<bool> restartPending{false};
    QHash<CUID, QPair<int, QTreeWidgetItem*>> shownItems;
    QTreeWidgetItem rootItem;
    Ui::AssistantWidget* ui = nullptr;

    // What a build hands over to the user-interface thread; written by the build thread only while it
    // runs, read by the user-interface thread only when it has ended.
    bool buildFlat = true;
    bool buildFromLibrary = false;
    CUID buildCuid;
    QVector<BuildNode> builtNodes;
    QMultiHash<int, Route> builtRoutes;
    bool buildRunning = false;
};
