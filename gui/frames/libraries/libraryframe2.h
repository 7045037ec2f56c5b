#pragma once

#include "workbench_export.h"

#include "gui/frames/libraries/baselibraryframe.h"
#include "library/libraries/metadata.h"

#include <QDir>
#include <QSet>
#include <QStringList>

#include <memory>

class LibrariesExplorer;
class Library;
class LibraryPage;

/// The library frame of the dock: fills the tabbed explorer with the loaded component libraries and
/// the user's private library folder, keeps the index from entries to tree items, forwards search,
/// selection, copies and designer changes to the explorer, retitles the items when the name mode
/// changes and rebuilds the trees when a visibility or sorting setting changes.
class WORKBENCH_EXPORT LibraryFrame2 : public BaseLibraryFrame
{
    Q_OBJECT

public:
    /// Initialises the explorer with this frame and passes its drop requests on as this frame's signal.
    LibraryFrame2(LibrariesExplorer* explorer, CompositionDetail* preview, LibraryManager* libraryManager,
                  QObject* parent);
    ~LibraryFrame2() override;

    /// Retitles the entry items of every page under the busy overlay; the trees are not rebuilt and
    /// the search phrase is searched again.
    void setCompositionNameMode(BaseLibraryFrame::CompositionNameMode mode) override;
    /// Lets the explorer show the pages of the designer, then updates the preview and the item menu.
    void setVisible(Designer::DesignerType designerType) override;
    /// Rebuilds every page from the libraries and the private folder.
    void createLibraryTree() override;
    /// Copies of the entries of the library of that translated name; owned by the caller.
    QList<QTreeWidgetItem*> getLibraryItemsCopy(QString libraryName) override;
    bool isCompositionSelected() override;
    /// The current item of the explorer's current page.
    QTreeWidgetItem* getCurrentItem() override;

    LibrariesExplorer* getExplorer() const { return explorer; }

public slots:
    /// Collapses the current page's tree to its top level.
    void collapseCurrentTree() override;
    /// Collapses the trees of every page to their top level.
    void collapseAllTrees() override;
    /// Search modes (base), then a rebuild when a visibility or sorting switch changed, then the name
    /// mode, then the pages' own settings.
    void slotSettingsChange() override;
    void slotSearch(QString phrase) override;
    /// Rebuilds the private library page and shows or hides its tab.
    void slotPrivateLibraryChange() override;
    void slotSetFocusToLibraryPage();

protected:
    void addGroupBranch(std::shared_ptr<Library> library, Metadata::GroupItem* group);
    /// Subfolders first (each a branch of its own), then the folder's files. A folder reached a second time
    /// through a symbolic link is left out.
    void addPrivateLibraryBranch(QStringList path, QDir folder);
    void createPrivateLibraryTree(bool updateTab);

private:
    /// Canonical paths of the private folders walked by the running build of the private library page.
    QSet<QString> walkedPrivateFolders;
    /// Whether a library entry is shown: not removed, of the current provider, visible unless hidden
    /// entries are shown.
    bool isShownEntry(const std::shared_ptr<CompositionData>& entry) const;
    /// Takes the page back to its top level and collapses every branch.
    void collapsePage(LibraryPage* page);

    LibrariesExplorer* explorer = nullptr;
};
