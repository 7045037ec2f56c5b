#pragma once

#include "workpanes_export.h"

#include "core/model/projects/compositionbond.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QToolButton;
class QTreeWidgetItem;

namespace Ui {
class BondTypeWidget;
}

/// Chooses bond type names with check boxes in a collapsible widget whose title line sums up the
/// choice. Plain mode: one set of names (the rows are the names). Group mode: a list of sets (the rows
/// are groups "Group 1", "Group 2", ... with the names below them). Either mode can take its names
/// from a bond the user picks in the scene: the widget asks for the pick mode and the owner hands the
/// picked bond back.
class WORKPANES_EXPORT BondTypeWidget : public QWidget
{
    Q_OBJECT

public:
    BondTypeWidget(QStringList identifiers, bool group, QWidget* parent = nullptr);
    ~BondTypeWidget() override;

    /// Plain mode only.
    void setBondsType(QSet<QString> types);
    QSet<QString> getBondsType() const;
    /// Group mode only.
    void setBondsTypeGroups(QList<QSet<QString>> groups);
    QList<QSet<QString>> getBondsTypeGroups() const;
    void setBondsTypeGroup(QSet<QString> types, int groupIndex);
    /// Applies the picked bond's names while a scene-pick button is checked.
    void setBondsTypeFromOtherBond(CompositionBondPtr bond);
    /// Back to idle: no pick group, both scene-pick buttons unchecked.
    void finishedGettingBondTypesMode();
    void setVisibleShortMode(bool shortMode);

    bool isGroupMode() const { return group; }
    Ui::BondTypeWidget* getUi() const { return ui; }

public slots:
    void addNewGroup();
    void removeSelectedGroup();

signals:
    void sigChangeGettingBondTypeFromSceneMode(bool mode);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void on_toolButtonTitle_clicked();
    void on_treeWidgetBondType_itemSelectionChanged();
    void on_treeWidgetBondType_itemClicked(QTreeWidgetItem* item, int column);
    void slotTreeWidgetBondType_KeyPress(Qt::Key key);
    void on_toolButtonGetFromScene_clicked(bool checked);
    void on_toolButtonGetFromSceneConnectedTypes_clicked(bool checked);

private:
    void updateTitleButtonText();
    void updateGroupIndexes();
    /// Stores the pick kind and asks for the scene-pick mode (group mode: only with a group selected).
    void startScenePick(int kind, QToolButton* button);
    /// Sorts the rows now rather than when the event loop next runs.
    void sortRows();
    /// Index of the first selected group row, -1 without one.
    int firstSelectedGroup() const;
    /// Checks each child row of parent exactly when its text is among names.
    void checkRows(QTreeWidgetItem* parent, const QSet<QString>& names);
    static QSet<QString> checkedNames(const QTreeWidgetItem* parent);
    static QStringList checkedNamesInRowOrder(const QTreeWidgetItem* parent);

    Ui::BondTypeWidget* ui = nullptr;
    bool group = false;
    QStringList typeIdentifiers;
    int pickGroupIndex = -1;
    int pickKind = 0;
};
