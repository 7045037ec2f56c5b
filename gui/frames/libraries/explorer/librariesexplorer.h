#pragma once

#include "workbench_export.h"

#include "core/x/designer/designer.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class CompositionData;
class Library;
class LibraryFrame2;
class LibraryManager;
class LibraryPage;
class LibraryTreeWidgetItem;
class QFileInfo;
class QTabWidget;
class QTreeWidgetItem;
class QVBoxLayout;

/// The tabbed widget of the library dock: one LibraryPage per library family (accessories, cabinets,
/// electrical equipment, electrical symbols, base electrical symbols, the private library, other) and
/// one page of search results. It routes a library's entries to the pages registered under the library's
/// key, shows the tabs that fit the current designer, remembers per designer the tab last worked in and
/// runs the search over the pages in passes of growing tolerance.
///
/// Unusable until init() has stored the frame; user-interface thread only.
class WORKBENCH_EXPORT LibrariesExplorer : public QWidget
{
    Q_OBJECT

public:
    explicit LibrariesExplorer(QWidget* parent = nullptr);
    ~LibrariesExplorer() override;

    /// Stores the frame (not owned) and gives every page its type and keys.
    void init(LibraryFrame2* frame);

    /// The page for a library key; "other" when the key is not registered or no page of the key suits
    /// the current designer.
    LibraryPage* getLibraryPage(const QString& key);

    void initLibrary(std::shared_ptr<Library> library);
    void initCreatedLibraries();

    /// Adds the entry on every page registered under the library's key; answers the item of the last
    /// non-electric page that took it, null when none did.
    LibraryTreeWidgetItem* addItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> data);
    LibraryTreeWidgetItem* addItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> data,
                                   const QStringList& path);
    void addItem(std::shared_ptr<Library> library, const QStringList& path);
    /// A file of the private folder; the private library uses the key "privateLibrary".
    void addItem(const QString& key, const QStringList& path, const QFileInfo& file);
    void addGroupItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> data, const QStringList& path,
                      const QString& name);
    void addElectricSymbol(std::shared_ptr<CompositionData> data);
    bool hasIcon(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> data);

    /// Copies of the entries of the library of that translated name from every general page; the caller
    /// owns them.
    QList<QTreeWidgetItem*> getLibraryItemsCopy(const QString& libraryName);

    QTreeWidgetItem* getCurrentItem() const;
    /// True when the current page's current item is a composition item (types 1100, 1200, 1400).
    bool isCompositionSelected() const;
    bool isVisibleForCurrentDesigner(LibraryPage* page) const;

    void clearLibraries(bool general, bool found, bool privateLib, bool other);
    void sortItems(bool general, bool found, bool privateLib, bool other);
    /// Disables (hide) or enables a page's tab; a disabled tab takes no room in the tab bar.
    void hideTab(bool hide, LibraryPage* page);
    void hideTabs(bool hide, bool general, bool found, bool privateLib, bool other);
    /// Shows the non-empty pages that suit the current designer and hides the others and the results.
    void setDefaultVisible();
    void setDesignerVisible(Designer::DesignerType type);
    /// Moves off a disabled current tab and shows the explorer only when the current tab is enabled.
    void checkCurrentTab();
    /// Puts the tabs back as the explorer is made, before any library tree: every tab enabled with its
    /// icon, the second current, the explorer shown. A window that builds its tree once shown starts from
    /// here, so that it lays out and picks its tab as a window built with its tree.
    void restoreTabsAsMade();

    void moveLeft();
    void moveRight();
    void setFocusToTree();

    /// Searches the pages for the text; see the class comment. An empty text ends a search.
    void search(const QString& text, bool force);
    void updateCompositionName();

    Qt::TextElideMode getTreeElideMode() const;
    QSize getIconSize() const;
    int getIconWidth() const;
    int getIconHeight() const;
    int getCurrentSearchMode() const;
    int getNameMode() const;
    LibraryManager* getLibraryManager() const;

signals:
    void signalDropCurrentItemRequest(bool showOptions);

public slots:
    void slotSettingsChange();
    void on_tabWidget_currentChanged(int index);

private:
    struct Form;

    void initMainLibraryGroups();
    void readElideMode();
    /// The page selection rule of clearLibraries, sortItems and hideTabs.
    bool isChosen(LibraryPage* page, bool general, bool found, bool privateLib, bool other) const;
    QList<LibraryPage*> pagesOfKey(const QString& key) const;
    LibraryPage* currentPage() const;
    int indexOfPage(LibraryPage* page) const;
    void setTabHidden(int index, bool hidden);
    /// Makes the nearest enabled tab in the direction of step current and focuses its page.
    void moveTo(int step);

    Form* form = nullptr;
    Designer::DesignerType designerType = Designer::DESIGNER_NONE;
    LibraryFrame2* frame = nullptr;
    QList<LibraryPage*> pages;
    LibraryPage* foundPage = nullptr;
    /// Several pages may share a key; values() gives the most recently registered page first.
    QMultiHash<QString, LibraryPage*> pagesByKey;
    Qt::TextElideMode elideMode = Qt::ElideLeft;
    QHash<int, int> rememberedTab;
    QHash<int, QIcon> tabIcons;
    QString lastSearchPhrase;
    int lastTolerance = 0;
    bool lastWholePhrase = true;
};
