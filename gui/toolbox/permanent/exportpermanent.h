#pragma once

#include "workpanes_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/exports/baseexport.h"
#include "gui/toolbox/permanent/basepermanent.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class CommandManager;
class Designer;
class DesignerExport;
class QListWidgetItem;
class QMenu;

namespace Ui {
class ExportPermanent;
}

namespace cmd {
class Base;
}

/// The permanent panel of the table designer. Shown by the tool dock while no tool panel is open.
/// It lists the table's columns and turns every change of the table (columns, grouping, ordinal
/// numbers, the designer's own cell and selection edits) into one undoable command; only the CSV
/// options go into the export definition directly.
class WORKPANES_EXPORT ExportPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ExportPermanent(CommandManager* commandManager, QWidget* parent);
    ~ExportPermanent() override;

    /// Binds the panel to the designer (null unbinds): loads its CSV options and columns and takes
    /// its edit notifications. The designer bound before is let go of, so that its edits no longer
    /// reach this panel.
    void setDesigner(Designer* designer);
    Designer* getDesigner() const;

    Ui::ExportPermanent* getUi() const { return ui; }
    /// The menu of "Add new column"; null until the list was first filled for a designer.
    QMenu* getAddColumnMenu() const { return addColumnMenu; }

public slots:
    void refreshColumns();
    void addNewUserColumn();
    void compositionCellEdit(BaseExport::ColumnData column, int columnIndex, CompositionPath path, QString text);
    void wireCellEdit(BaseExport::ColumnData column, int columnIndex, QString wireKey, QString text);
    void compositionSelectionChange(QList<CompositionPath> paths);
    void schemeExportWiresChange(int schemeIndex);
    /// Reached only by the actions of the panel's own add menu; any other sender is ignored.
    void addNewColumnFromAction();
    void on_toolButtonRemoveColumn_clicked();
    void on_toolButtonMoveUp_clicked();
    void on_toolButtonMoveDown_clicked();
    void on_listWidgetColumns_itemChanged(QListWidgetItem* item);
    void on_toolButtonGroupComposition_clicked(bool checked);
    void on_toolButtonOrdinalNumbers_clicked(bool checked);
    void slotIncludeHeaderChange(bool include);
    void slotSeparatorChange(QString separator);
    void slotExportClicked();
    void changeColumnPosition(int from, int to);

protected:
    /// Executes the add command; the list gains the column's entry only when the command succeeded.
    void addNewColumn(BaseExport::ColumnData column);
    /// "User column", then "User column 1", "User column 2", ... whichever the list does not hold.
    QString getUserColumnName();

private:
    QListWidgetItem* createColumnItem(BaseExport::ColumnData column);
    void createNewColumnItems();
    void connectCurrentDesigner();
    /// The bound designer as a table designer; null when none is bound or it is of another kind.
    DesignerExport* tableDesigner() const;
    std::shared_ptr<BaseExport> currentExport() const;
    /// Hands the command to the manager; true when it ran and succeeded.
    bool execute(const std::shared_ptr<cmd::Base>& command);

    QPointer<Designer> designer;
    Ui::ExportPermanent* ui = nullptr;
    QMenu* addColumnMenu = nullptr;
};
