#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/project.h"
#include "core/model/projects/zokid.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class CheckedHeaderView;
class LineEditClear;
class QTreeWidget;
class QTreeWidgetItem;

/// The compositions of a project (or the sub-compositions of one composition) as a tree of check
/// boxes, with a check box in the header and a filter line. The ticks are kept as a saved selection
/// apart from the items, so the tree can be rebuilt from the model at any time without losing them;
/// every change of the selection is reported. The visible type decides which compositions get
/// items, how the header box behaves and how a tick spreads.
class VIEWCRAFT_EXPORT CTreeWidgetCompositions : public QWidget
{
    Q_OBJECT

public:
    enum VisibleType : int {
        VisibleCompact = 0,
        VisibleWithVirtual = 1,
        VisibleWithHidden = 2,
        VisibleLevels = 3,
    };
    /// How the saved selection was last made; re-applied by a rebuild.
    enum SelectionMode : int {
        SelectTopLevel = 0,
        SelectLowLevel = 1,
        SelectAll = 2,
        SelectCustom = 3,
        SelectNone = 4,
    };

    explicit CTreeWidgetCompositions(QWidget* parent = nullptr);
    ~CTreeWidgetCompositions() override;

    /// Binds a project (and forgets a bound composition), then rebuilds re-applying the mode. Throws
    /// BaseException "Visible type is not supported" for a type outside 0 to 3.
    void setProject(ProjectPtr project, VisibleType type);
    /// Binds one composition; its sub-compositions form the top level.
    void setComposition(CompositionPtr composition, VisibleType type);
    /// Rebuilds the items; with reapply the selection mode is applied again first.
    void updateCompositions(bool reapply);

    void selectAllComposition();
    void unselectAllComposition();
    void selectTopLevelCompositions();
    void selectLowLevelCompositions();
    void selectCompositions(QList<CompositionPtr> compositions);
    void selectCompositionsByZokID(QList<CompositionPath> paths);

    /// The topmost ticked composition of every branch, in tree order.
    QList<CompositionPtr> getSelectedCompositions();
    QList<CompositionPtr> getTopLevelCompositions();
    QList<CompositionPath> getCompositionPathSelectedCompositions();
    QList<int> getCompositionPathIndexes();
    /// Recomputes inner items and the header from the leaves; the saved selection stays.
    void updateCheckState();

    // Read access for the program and its tests.
    QTreeWidget* getTreeWidget() const { return tree; }
    LineEditClear* getFilterLine() const { return filterLine; }
    CheckedHeaderView* getHeader() const { return header; }
    VisibleType getVisibleType() const { return visibleType; }
    int getSelectionMode() const { return selectionMode; }
    /// The saved value of a composition (false without an entry).
    bool isSavedSelected(const CompositionPtr& composition) const;
    /// The composition an item stands for.
    static CompositionPtr itemComposition(const QTreeWidgetItem* item);

signals:
    void sigCompositionSelectionChange();
    void sigCompositionMarked(ZOKID cpath);

public slots:
    void slotSearch(QString text);

protected slots:
    void compositionItemClicked(QTreeWidgetItem* item, int column);
    void slotChangeHeaderCheckState(Qt::CheckState checkState);
    void itemChanged(QTreeWidgetItem* item, int column);
    void compositionMarked();

protected:
    void addTopLevelCompostionItem(CompositionPtr composition, bool replaceVirtual, bool replaceUser);
    void addCompostionItem(QTreeWidgetItem* parent, CompositionPtr composition, bool replaceVirtual, bool replaceUser);
    void getCompositionInfo(CompositionPtr composition, QString& text, QIcon& icon);
    QList<CompositionPtr> getCompositions();
    QList<CompositionPtr> getLowLevelCompositions();
    void getSelectedCompositionsFromItem(QTreeWidgetItem* item, QList<CompositionPtr>& list);
    void saveAsSelect(QList<CompositionPtr> list, bool value, bool recursive, bool keepVirtual, bool includeUser);
    void setSelectedTopLevel();
    bool showItem(const QString& text, QTreeWidgetItem* item);
    bool isAllChildChecked(QTreeWidgetItem* item);
    void checkTreeWidgetCheckedState(QTreeWidget* treeWidget);
    void setChildItemsCheckState(QTreeWidgetItem* item, Qt::CheckState state);
    void setParentItemsCheckState(QTreeWidgetItem* item, Qt::CheckState state);
    void setLevelItemsCheckState(QTreeWidgetItem* item, Qt::CheckState state);
    void updateChildItemsCheckState(QTreeWidgetItem* item);
    void updateParentItemsCheckState(QTreeWidgetItem* item);
    void updateStateSelectedCompositions(QTreeWidgetItem* item);
    void updateTreeWidgetCheckState(QTreeWidgetItem* item);

private:
    /// Name, icon, composition (user role) and remembered check state of one composition's row.
    void fillCompositionItem(QTreeWidgetItem* item, const CompositionPtr& c);
    void storeVisibleType(VisibleType type);
    void checkVisibleType() const;
    void setItemState(QTreeWidgetItem* item, Qt::CheckState state);
    void uncheckDescendants(QTreeWidgetItem* item);

    QTreeWidget* tree = nullptr;
    LineEditClear* filterLine = nullptr;
    VisibleType visibleType = VisibleCompact;
    CheckedHeaderView* header = nullptr;
    QMap<CompositionPtr, bool> savedSelection;
    int selectionMode = SelectCustom;
    ProjectPtr project;
    CompositionPtr composition;
    bool rebuilding = false;
    int checkColumn = 0;
    int nameColumn = 0;
    /// Loaded once: every item shows it.
    QIcon compositionIcon;
};
