#pragma once

#include "workbench_export.h"

#include "core/x/designer/designer.h"
#include "core/x/designer/waitwidget.h"
#include "library/libraries/compositiondata.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class CompositionDetail;
class LibraryManager;
class LibraryTreeWidgetItem;
class LineEditClear;
class ProjectManager;
class QMenu;
class QTreeWidgetItem;

/// The controller behind the library dock of the main window, whatever builds its trees: the link to
/// the dock's search field and its search modes, the entry name mode, the icon size of library trees,
/// the visibility and sorting switches from the settings, the item preview, the enabling of the main
/// window's library item menu, a counted busy overlay and the index from library entries to their
/// tree items. The library pages and the explorer read the search mode, name mode and icon size
/// through it.
///
/// Everything here runs on the user-interface thread; the item index and the items it points to are
/// touched nowhere else (checked in debug builds).
class WORKBENCH_EXPORT BaseLibraryFrame : public QObject
{
    Q_OBJECT

public:
    enum CompositionNameMode : qint32 {
        /// Entries titled by their translated composition name.
        NAME_MODE_NAME = 0,
        /// Entries titled by their catalogue number.
        NAME_MODE_CATALOG_NUMBER = 1,
    };

    /// The item types a library tree holds (entry, private composition file, private project file).
    enum ItemType : int {
        ITEM_COMPOSITION = 1100,
        ITEM_PRIVATE_COMPOSITION = 1200,
        ITEM_PRIVATE_PROJECT = 1400,
    };

    /// The search field is the first LineEditClear found among the parent's descendants; the preview
    /// is hidden. Reads the settings, applies the search modes and connects the search field (queued,
    /// so every edit runs one search once the edit has been handled).
    BaseLibraryFrame(LibraryManager* libraryManager, CompositionDetail* preview, QObject* parent);
    ~BaseLibraryFrame() override;

    // Virtual operations; their order is part of the interface.
    /// Retitles the entries; the current mode again does nothing. Written back to the settings.
    virtual void setCompositionNameMode(BaseLibraryFrame::CompositionNameMode mode);
    /// The main window's "Library" menu and its "Composition" submenu.
    virtual void setMenu(QMenu* libraryMenu, QMenu* itemMenu);
    /// The current designer changed: hides the preview and enables the item menu for the 3D and
    /// electric designers only while a library item is current.
    virtual void setVisible(Designer::DesignerType designerType);
    virtual void createLibraryTree() = 0;
    /// Copies of the entries of one library; owned by the caller.
    virtual QList<QTreeWidgetItem*> getLibraryItemsCopy(QString libraryName) = 0;
    /// A deep copy of the tree item built for the entry, owned by the caller; null for an entry
    /// without an item (electric symbols, unknown entries). Callable from another thread: the copy is
    /// then made on the user-interface thread while the caller waits, so that thread must not be
    /// waiting for the caller.
    virtual QTreeWidgetItem* getLibraryModel3DItemCopy(std::shared_ptr<CompositionData> entry);
    virtual bool isCompositionSelected() = 0;
    /// The base logs "Not implemented" and answers null.
    virtual QTreeWidgetItem* getCurrentItem();

public slots:
    /// Collapses the current page's tree to its top level (no trees in the base).
    virtual void collapseCurrentTree();
    /// Collapses the trees of every page (no trees in the base).
    virtual void collapseAllTrees();
    /// A search-mode setting differs from the search field: the phrase is searched again under the
    /// new modes. Otherwise nothing happens.
    virtual void slotSettingsChange();
    /// The current item of a page changed: item menu and preview follow it.
    void slotShowMiniature(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    /// The user changed a mode in the search field's menu: searches again (the settings are not written).
    void updateCurrentSearchMode();
    virtual void slotSearch(QString phrase) = 0;
    virtual void slotPrivateLibraryChange() = 0;

signals:
    /// The current item is to be added to the project (Enter); showOptions with Shift.
    void signalDropCurrentItemRequest(bool showOptions);

public:
    LibraryManager* getLibraryManager() const { return libraryManager; }
    LineEditClear* getSearchWidget() const { return searchWidget; }
    /// The search field's text; empty without a search field.
    QString getSearchPhrase() const;
    CompositionNameMode getNameMode() const { return nameMode; }
    /// Bit set of LineEditClear::SearchMode: 1 name, 2 keywords, 4 catalogue number.
    int getCurrentSearchMode() const { return currentSearchMode; }
    int getIconWidth() const { return iconWidth; }
    int getIconHeight() const { return iconHeight; }
    QSize getIconSize() const { return QSize(iconWidth, iconHeight); }
    bool sortingSearchResults() const { return sortResults; }
    bool showHiddenLibraries() const { return showHiddenLibrary; }
    bool showHiddenCompositions() const { return showHiddenComposition; }
    /// Stored only; the library frames do not read it.
    void setProjectManager(ProjectManager* manager) { projectManager = manager; }
    ProjectManager* getProjectManager() const { return projectManager; }
    CompositionDetail* getPreview() const { return preview; }
    QMenu* getLibraryMenu() const { return libraryMenu; }
    QMenu* getItemMenu() const { return itemMenu; }

    /// Shows the busy overlay over the parent widget (created on first use) and counts the call.
    void showWaitWidget(WaitWidget::WaitWidgetState state, QString text);
    /// Counts one show off; the overlay hides when none is left. The count never goes below 0, so an
    /// unmatched hide cannot make the next show end early.
    void hideWaitWidget();
    /// Null until the first showWaitWidget.
    WaitWidget* getWaitWidget() const { return waitWidget; }
    int getWaitCount() const { return waitCount; }

    /// Enables the item menu for a library item (types 1100, 1200, 1400), disables it otherwise.
    void updateMenu(QTreeWidgetItem* item);

    /// The image scaled to width by height keeping its aspect ratio (smooth), as an icon.
    static QIcon buildIconFromImage(const QImage& image, int width, int height);
    /// Whether the item is an entry or a private file (types 1100, 1200, 1400).
    static bool isLibraryItem(const QTreeWidgetItem* item);

    /// The tree item registered for the entry; null when none (user-interface thread only).
    LibraryTreeWidgetItem* itemForComposition(const std::shared_ptr<CompositionData>& entry) const;
    int indexedItemCount() const;

protected:
    /// Applies the three search-mode settings to the search field and takes its modes.
    void updateSearchMode();
    /// Re-reads the two show-hidden switches and the sorting switch.
    void readSwitches();
    /// Whether a show-hidden or the sorting setting differs from its stored switch.
    bool switchesChanged() const;
    /// The name mode the settings hold.
    static CompositionNameMode storedNameMode();
    /// Searches the empty phrase, runs the change, then puts the phrase back and searches it again; the
    /// field's own signals are blocked while its text changes (the direct searches stand for them).
    void withPhraseKept(const std::function<void()>& change);
    /// readSwitches, then the name mode and the icon size.
    void readSettings();
    /// Writes the name mode as the current index of its selection list.
    void writeNameMode(CompositionNameMode mode);

    void clearItemIndex();
    void registerItem(const std::shared_ptr<CompositionData>& entry, LibraryTreeWidgetItem* item);
    /// Asserts (debug builds) that the caller runs on the thread the frame lives on.
    void assertUiThread() const;

    LibraryManager* libraryManager = nullptr;
    LineEditClear* searchWidget = nullptr;
    CompositionNameMode nameMode = NAME_MODE_NAME;
    ProjectManager* projectManager = nullptr;
    CompositionDetail* preview = nullptr;
    int currentSearchMode = 0;
    QMenu* libraryMenu = nullptr;
    QMenu* itemMenu = nullptr;
    WaitWidget* waitWidget = nullptr;
    int waitCount = 0;
    QHash<std::shared_ptr<CompositionData>, LibraryTreeWidgetItem*> itemIndex;
    int iconWidth = 40;
    int iconHeight = 40;
    bool showHiddenLibrary = false;
    bool showHiddenComposition = false;
    bool sortResults = false;
};
