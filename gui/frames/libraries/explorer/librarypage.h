#pragma once

#include "workbench_export.h"

#include <QBitArray>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class CompositionData;
class LibrariesExplorer;
class Library;
class LibraryManager;
class LibraryTreeWidgetItem;
class PathWidget;
class QAction;
class QToolButton;
class QTreeWidgetItem;
class TreeWidgetOnLabel;

namespace Ui {
class LibraryPage;
}

/// One tab of the library explorer: a breadcrumb bar over a library tree that shows one level at a
/// time (the search results page shows expandable groups instead). The page titles its entries by the
/// name mode, supplies their pictures, turns Enter on an entry into a request to add it to the project
/// and runs the search operations over its items.
///
/// Items (all LibraryTreeWidgetItem): type 0 branches (role 1050: library priority or result-group
/// order), type 1100 entries and group items (role 1100: std::shared_ptr<CompositionData>), type 1200
/// private composition files and type 1400 private project files (roles 1200/1400: absolute path).
/// Role 5000 holds the picture size (TreeWidgetOnLabel::setItemParameter).
class WORKBENCH_EXPORT LibraryPage : public QWidget
{
    Q_OBJECT

public:
    /// Page kinds, bits of the page type.
    enum PageType { General = 1, Model3D = 2, Electric = 4, Private = 8, Found = 16, Other = 32 };

    /// Item types and roles of the page's tree.
    static constexpr int BranchType = 0;
    static constexpr int EntryType = 1100;
    static constexpr int CompositionFileType = 1200;
    static constexpr int ProjectFileType = 1400;
    static constexpr int OrderRole = 1050;
    static constexpr int EntryRole = 1100;
    static constexpr int CompositionFileRole = 1200;
    static constexpr int AssistantRole = 1300;
    static constexpr int ProjectFileRole = 1400;
    static constexpr int PictureSizeRole = 5000;

    explicit LibraryPage(QWidget* parent = nullptr);
    ~LibraryPage() override;

    void init(LibrariesExplorer* explorer);
    LibrariesExplorer* getExplorer() const { return explorer; }

    void setType(int type);
    int getType() const { return pageType; }
    bool isGeneral() const { return pageType & General; }
    bool isModel3D() const { return pageType & Model3D; }
    bool isElectric() const { return pageType & Electric; }
    bool isPrivate() const { return pageType & Private; }
    bool isFound() const { return pageType & Found; }
    bool isOther() const { return pageType & Other; }

    void setLibrary(std::shared_ptr<Library> library);
    std::shared_ptr<Library> getLibrary() const { return library; }

    // Filling. The entry adders return the new item (null when none was made or it left the page).
    /// An entry at the top level (electric symbols).
    LibraryTreeWidgetItem* addItem(std::shared_ptr<CompositionData> entry);
    /// An entry under the library branch and its translated catalogue path.
    LibraryTreeWidgetItem* addItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> entry);
    LibraryTreeWidgetItem* addItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> entry,
                                   QStringList path);
    /// The branch path only.
    void addItem(QStringList path);
    /// A private-library file under the path.
    LibraryTreeWidgetItem* addItem(QStringList path, QFileInfo file);
    /// A ready item at the top level.
    void addItem(QTreeWidgetItem* item);
    LibraryTreeWidgetItem* addGroupItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> defaultEntry,
                                        QStringList path, QString name);

    /// Adds the root crumb once the page has been filled.
    void initCreatedLibrary();
    void clear();
    /// True when the tree has no top-level item.
    bool isEmpty() const;
    void sortItems();
    QTreeWidgetItem* getCurrentItem() const;
    void updateCompositionNameMode();
    bool hasIcon(std::shared_ptr<CompositionData> entry) const;
    void hideLabelForce();
    /// Copies (type 0, icon, untranslated name in column 1, entry in Qt::UserRole) of the entries under
    /// the top-level items titled libraryName. The caller owns them.
    QList<QTreeWidgetItem*> getLibraryItemsCopy(QString libraryName);
    /// Entry, group and private-file items below the item, depth first.
    QList<LibraryTreeWidgetItem*> getLowLevelItems(QTreeWidgetItem* item);
    bool getDistinctionHiddenComposition() const { return distinctionHiddenComposition; }
    void setDistinctionHiddenComposition(bool on) { distinctionHiddenComposition = on; }

    // Search operations.
    /// Result groups holding copies of the page's matching items; the caller owns them.
    QList<LibraryTreeWidgetItem*> cloneMatched(QString phrase, int tolerance, bool wholePhrase);
    /// Results page: puts the groups at the top level with their header buttons (takes ownership).
    void addIFoundedItems(QList<LibraryTreeWidgetItem*> groups);
    /// Results page: marks the items that do not match; true when at least one item matches.
    bool signMismatched(QString phrase, int tolerance, bool wholePhrase);
    /// Results page: removes the marked items and the top-level items left without children.
    void removeSigned();
    /// Scrolls the top-level item of greatest order (role 1050) to the top.
    void scrollToTopLevelItem();

    /// How many times cloneMatched ran since the last reset (all pages together).
    static int cloneMatchedCallCount();
    static void resetCloneMatchedCallCount();

    TreeWidgetOnLabel* getTreeWidget() const;
    PathWidget* getPathWidget() const;
    QToolButton* getToolButtonUp() const;
    QToolButton* getToolButtonDown() const;

signals:
    void signalAddNewItem(LibraryTreeWidgetItem* item, QImage& image);
    void signalAddNewItem(LibraryTreeWidgetItem* item, QIcon& icon);
    void currentItemChange(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void signalDropCurrentItemRequest(bool showOptions);

public slots:
    void slotSettingsChange();
    void slotTreeWidgetKeyPress(int key);
    void slotSetDataForNewItem(LibraryTreeWidgetItem* item, QImage& image);
    void slotSetDataForNewItem(LibraryTreeWidgetItem* item, QIcon& icon);
    void on_toolButtonUp_released();
    void on_toolButtonDown_released();
    void openTreeWidgetItem(QTreeWidgetItem* item);
    void on_treeWidget_itemClicked(QTreeWidgetItem* item, int column);
    void slotTopLevelItemButtonRelease();
    void on_treeWidget_itemSelectionChanged();
    void on_pathWidget_releasedItem(QTreeWidgetItem* item);
    void on_pathWidget_releasedChildItem(QTreeWidgetItem* item);
    void on_pathWidget_releasedAction(QAction* action);
    void on_treeWidget_itemCollapsed(QTreeWidgetItem* item);
    void on_treeWidget_itemExpanded(QTreeWidgetItem* item);
    void slotReleasedToolButtonItem();

protected:
    bool contain(LibraryTreeWidgetItem* item, QString phrase, int tolerance, bool wholePhrase);
    bool isContainParameter(LibraryTreeWidgetItem* item, QString phrase, int searchModes);
    void cloneItemToSearchResult(LibraryTreeWidgetItem* item, QList<LibraryTreeWidgetItem*>& groups);

    // What the page reads from the explorer (defaults without one: icon 40 x 40, name mode 0,
    // search mode 1, elide left, no library manager).
    virtual QSize iconSize() const;
    virtual int nameMode() const;
    virtual int searchModes() const;
    virtual Qt::TextElideMode elideMode() const;
    virtual LibraryManager* libraryManager() const;

private:
    struct SearchPhrase;
    struct SearchTexts;
    /// parameterMatch: the keyword / catalogue-number result when known (0 or 1), else -1.
    bool containPrepared(LibraryTreeWidgetItem* item, SearchTexts& texts, const SearchPhrase& phrase,
                         int parameterMatch);
    /// The titles an item is searched by, folded (foldedForSearch).
    static QStringList searchTitles(LibraryTreeWidgetItem* item);
    static void prepareTitleWords(SearchTexts& texts);
    void prepareParameterTexts(LibraryTreeWidgetItem* item, SearchTexts& texts) const;
    void updateLowLevelSnapshot();
    void updateParameterMatches(const SearchPhrase& phrase);
    /// The low-level items of the tree that match (matching true) or do not match the phrase.
    QList<LibraryTreeWidgetItem*> matchingLowLevelItems(const SearchPhrase& phrase, bool matching);
    bool containParameter(LibraryTreeWidgetItem* item, SearchTexts& texts, const SearchPhrase& phrase) const;

    LibraryTreeWidgetItem* createLibraryBranch(std::shared_ptr<Library> library);
    LibraryTreeWidgetItem* createLibraryBranch(QStringList path, bool& created);
    LibraryTreeWidgetItem* createLibraryBranch(QStringList path, QTreeWidgetItem* parent);
    LibraryTreeWidgetItem* newBranchItem(QTreeWidgetItem* parent, const QString& text);
    LibraryTreeWidgetItem* createCompositionItem(QTreeWidgetItem* parent, std::shared_ptr<CompositionData> entry);
    LibraryTreeWidgetItem* createGroupItem(QTreeWidgetItem* parent, std::shared_ptr<CompositionData> defaultEntry,
                                           const QString& name);
    /// A private-library file item under the path; null (and one log line) for a file that cannot be
    /// shown.
    LibraryTreeWidgetItem* createCompositionItemForPath(const QStringList& path, const QFileInfo& file);
    /// Requests the entry's picture; false when the item left the tree for want of one.
    bool setIcon(LibraryTreeWidgetItem* item, std::shared_ptr<CompositionData> entry);
    void removeWithEmptyAncestors(QTreeWidgetItem* item);
    QString entryTitle(const std::shared_ptr<CompositionData>& entry) const;
    void updateCompositionNameMode(QTreeWidgetItem* item);
    void applyItemSize(LibraryTreeWidgetItem* item, bool withPicture);
    void addPath(QTreeWidgetItem* item);
    void setRoot(QTreeWidgetItem* item);
    void updateMoveButtons();
    void updateLevelUpButton();
    void collectLowLevelItems(QTreeWidgetItem* item, QList<LibraryTreeWidgetItem*>& result);

    std::shared_ptr<Library> library;
    Ui::LibraryPage* ui = nullptr;
    int pageType = Other;
    int providerIndex = 0;
    LibrariesExplorer* explorer = nullptr;
    QString serialNumberKey;
    bool distinctionHiddenComposition = false;
    QList<LibraryTreeWidgetItem*> signedItems;
    QHash<QToolButton*, QTreeWidgetItem*> resultButtons;
    QHash<QToolButton*, LibraryTreeWidgetItem*> groupButtons;

    /// Set while a picture that is read on first use is signalled.
    bool lazyPicture = false;

    // The low-level items with their folded texts, and the keyword and catalogue-number results of
    // the last search phrase (one bit per low-level item in tree order). Every change of items or
    // titles counts up treeGeneration, a sort only orderGeneration: the texts outlive a new order.
    int treeGeneration = 0;
    int orderGeneration = 0;
    int snapshotGeneration = -1;
    int snapshotOrder = -1;
    QList<LibraryTreeWidgetItem*> snapshotItems; ///< getLowLevelItems of the tree at snapshotGeneration
    std::vector<SearchTexts> snapshotTexts;      ///< their texts, in the same order
    int parameterGeneration = -1;
    int parameterOrder = -1;
    int parameterModes = 0;
    QStringList parameterWords;
    QBitArray parameterMatches;
};
