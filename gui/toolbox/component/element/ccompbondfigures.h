#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include "core/model/projects/bondcomplextype.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"

#include <QList>
#include <QSet>
#include <QString>

class Designer;
class QAction;
class QMenu;
class QTreeWidgetItem;
class TreeWidget;

/// The list of the mounting bonds of one composition: one top-level row per bond with its figure,
/// type, depth, maximum connection count and connection radius. A list of the newer format also shows
/// under each bond its own type names and its "Connected with" groups; a node switched to edit mode
/// shows every known type name with a check box, and checking one hands a changed copy of the bond
/// to the owner as a before/after pair. The list itself never changes a bond, except that removing a
/// group writes the bond's connects-with set back.
class WORKPANES_EXPORT CCompBondFigures : public CTool
{
    Q_OBJECT

public:
    /// Item type codes of the rows.
    enum RowType : int { BondRow = 0, BondTypesRow = 1, ConnectedWithRow = 2, GroupRow = 3, TypeNameRow = 4 };
    /// Data roles of column 0.
    enum Role : int {
        EditRole = Qt::UserRole + 1,  // bool: the node shows every type with a check box
        TypesRole = Qt::UserRole + 2, // BondComplexType: the node's type set
        BondRole = Qt::UserRole + 3,  // CompositionBondPtr: the bond of a top-level row
    };

    CCompBondFigures(Designer* designer, CompositionPtr composition, bool newVersion, QWidget* parent = nullptr);
    ~CCompBondFigures() override;

    /// Clears the list (signals blocked) and adds the bonds in order.
    void updateBond(const QList<CompositionBondPtr>& bonds);
    /// Adds a row for a bond of this list's format; a bond of the other format adds nothing.
    void addBond(CompositionBondPtr bond);
    /// Takes out the selected rows that hold that very bond.
    void removeBond(CompositionBondPtr bond);
    /// The bonds of the selected top-level rows, top to bottom; empty when onlyWhenFocused is set and
    /// the tree has no keyboard focus.
    QList<CompositionBondPtr> getSelectedBonds(bool onlyWhenFocused) const;
    int getItemsCount() const;
    bool hasKeyboardFocus() const;
    /// New-format list with exactly one selected bond (focus required): one checkable action per known
    /// type name, checked when the bond has it; otherwise empty.
    QList<QAction*> getBondTypesActions();

    TreeWidget* getTree() const { return bondTree; }
    bool isNewVersion() const { return newVersion; }
    /// The "Bond types" or group node whose types are being taken from the scene; null when none.
    QTreeWidgetItem* getItemInScenePickMode() const { return itemInScenePickMode; }
    /// The depth as the list shows it: "<3, ...)", "<1, 3>", "<3>" or "3".
    static QString depthText(const BondDepth& depth);

public slots:
    void slotBondsSelectionChange();
    void slotListRightClickRelease();
    void slotBondItemClicked(QTreeWidgetItem* item, int column);
    void slotListBondClickSpace();
    void slotListPressDelete();
    /// Sets the check boxes of the node in scene-pick mode to the delivered names (each change its own
    /// copy and signal), then ends the node's edit mode. Throws when the node is not in edit mode.
    void setBondTypeFromScene(QSet<QString> types);
    /// The node in scene-pick mode loses its icon and is forgotten; it stays in edit mode.
    void finishedGettingBondTypes();

signals:
    void signalListPressDelete();
    void signalListRightClick();
    void signalListRightClick(BondComplexType& type);
    void signalFinishedEditMode();
    void signalGettingBondTypeFromSceneMode(bool mode);
    void signalChangeBond(CompositionBondPtr before, CompositionBondPtr after);

protected:
    void addNewGroupItem(QTreeWidgetItem* item);
    void removeGroupItem(QTreeWidgetItem* item);
    void createConnectedTreewidgetItems(QTreeWidgetItem* item, CompositionBondPtr bond);
    void createGroupTreewidgetItems(QTreeWidgetItem* parent, const BondComplexType& types);
    void createTypeTreewidgetItems(QTreeWidgetItem* item, const BondComplexType& types);
    void getBondsTypeFromScene(QTreeWidgetItem* item);
    CompositionBondPtr getCompositionBond(QTreeWidgetItem* item) const;
    bool setCompositionBond(QTreeWidgetItem* item, CompositionBondPtr bond);
    void setEditModeItem(QTreeWidgetItem* item, bool edit);

    /// The context menu of a "Bond types", "Connected with", group or type name row; nothing for
    /// other rows.
    void fillItemMenu(QMenu& menu, QTreeWidgetItem* item);
    /// Runs the operation of an action of fillItemMenu on the row; a disabled action does nothing.
    void applyItemMenuChoice(QTreeWidgetItem* item, QAction* chosen);

private:
    bool newVersion = true;
    TreeWidget* bondTree = nullptr;
    Designer* designer = nullptr;
    CompositionPtr composition;
    QTreeWidgetItem* itemInScenePickMode = nullptr;
};
