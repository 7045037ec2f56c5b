#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/x/designer/designer.h"

#include <QByteArray>
#include <QList>
#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class BaseFile;
class CTreeWidgetCompositions;
class ElectricWire;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QToolButton;
class QTreeWidgetItem;
class QVBoxLayout;
class TreeWidgetEditable;

/// One table row until it becomes a tree item: its identity, its cells and where the group, ordinal
/// and wire-length cells are.
struct VIEWCRAFT_EXPORT RowData
{
    /// The composition's internal path (composition row) or the wire's component id (wire row).
    QVariant data;
    int role = 256;
    int column = 0;
    /// 256 for a composition row, 257 for a wire row.
    int type = 256;
    int groupColumn = -1;
    int count = 1;
    int ordinalColumn = -1;
    int lengthColumn = -1;
    /// Wire length in millimetres; after merging, the sum over the merged rows.
    float length = 0.0f;
    /// The cell texts in column order (a group cell and a wire-length cell hold "#", an ordinal cell is
    /// empty until the tree is built).
    QStringList cells;
};

/// The table designer (type 3): the project as a parts table of the compositions ticked in its
/// composition tree and, when a scheme is chosen, of that scheme's chosen wires. Its columns come from
/// a table definition shared with the project's export list; the table is an editable tree whose user
/// cells take typed values. It writes CSV through a file task.
class VIEWCRAFT_EXPORT DesignerExport : public Designer
{
    Q_OBJECT

public:
    static constexpr int COMPOSITION_ROW = 256;
    static constexpr int WIRE_ROW = 257;

    /// A new table: a new definition named "Table" enters the project's export list.
    DesignerExport(ProjectPtr project, QWidget* parent = nullptr);
    /// A table on a definition the project already holds.
    DesignerExport(ProjectPtr project, std::shared_ptr<BaseExport> definition, QWidget* parent = nullptr);
    ~DesignerExport() override;

    std::shared_ptr<BaseExport> getBaseExport() const { return baseExport; }
    void addColumnToExport(BaseExport::ColumnData column, int position);
    bool removeColumnFromExport(BaseExport::ColumnData column);
    void chageColumnName(int index, BaseExport::ColumnData column);
    void changeColumnPositionInMainTable(int from, int to);
    void groupCompositions(bool group);
    void insertOrdinalNumbers(bool insert);
    bool isGroupCompositions() const;
    bool isOrdinalRows() const;
    void createDefaultItems();
    void refreshTabels();
    void refreshOrdinalNumbers();
    void addItemForComposition(CompositionPtr composition);
    void addItemForWire(ElectricWire* wire);
    void updateWireExportButton();

    /// The header row, then one row per top-level item in display order.
    QList<QList<QString>> getTabels();
    void updateExportedCompositions();
    /// Emits sigRefresh.
    void setAsChanged();
    /// Writes the CSV through a file task; false for an empty path or a write that could not start.
    bool exportToFile(QString path);

    // Designer
    void fitViewToScene() override;
    gp_Pnt cursorToScenePosition(int x, int y) override;
    bool isGridVisible() override;
    void closeDesigner() override;
    QString getDesignerName() override;
    void setDesignerName(QString name) override;

    // Read access for the program and its tests.
    TreeWidgetEditable* getTableWidget() const { return treeWidgetMainTabels; }
    CTreeWidgetCompositions* getCompositionTree() const { return treeWidgetExportedComposition; }
    QToolButton* getShowWiresButton() const { return toolButtonShowWires; }
    QToolButton* getEditExportCompositionButton() const { return toolButtonEditExportComposition; }
    const QMultiMap<QString, RowData>& getRows() const { return rows; }
    /// The key of a row: its cells joined with "$$$", each cell escaped so that no cell text can
    /// split or merge keys ("\" and "$" are preceded by "\").
    static QString rowKey(const QStringList& cells);

signals:
    void sigColumnPositionChange(int oldPos, int newPos);
    void sigCompositionCellEdit(BaseExport::ColumnData cd, int columnIndex, CompositionPath icp, QString oldContain);
    void sigWireCellEdit(BaseExport::ColumnData cd, int columnIndex, QString wireID, QString oldContain);
    void sigCompositionSelectionChange(QList<CompositionPath> compositions);
    void sigSchemeExportWiresChange(int schemeIndex);
    void sigRefresh();

protected:
    void showEvent(QShowEvent* event) override;

    void createHeader();
    void createTableTree(bool group);
    void addMissingColumn();
    QStringList getAllParameterKeysFromProject();
    QStringList getNonSystemParameterKeysFromProject();
    void getParameterKeyFromComposition(CompositionPtr composition, QStringList& keys);
    void initConnects();
    QByteArray serializeToCsv();

    int getAllWiresCount(ElectricWire* wire);
    QString getAllWiresLength(ElectricWire* wire);
    int getColumnForNameID(QString name, QString id, BaseExport::ColumnType type);
    int getCompositionCount(CUID& cuid);

private slots:
    void onTreeWidgetHeaderSectionMoved(int logicalIndex, int visualOldIndex, int visualNewIndex);
    void onTreeWidgetHeaderSortIndicatorChanged(int index, Qt::SortOrder order);
    void finishedEditTabelItem(QTreeWidgetItem* item, int column);
    void finishedFileWrite(std::shared_ptr<BaseFile> bf);
    void on_toolButtonEditExportComposition_toggled(bool checked);
    void compositionSelectionChange();
    void onActionExportWiresClick(bool checked);
    void on_toolButtonShowWires_clicked(bool checked);

private:
    void buildForm();
    void commonConstruction();
    /// Sorting on again, the designer's sort handler behind the view's own.
    void enableTableSorting();
    /// The key list for parameter columns (non-system keys, then the first scheme's wire keys).
    QStringList parameterColumnKeys();
    static QString lengthText(double millimetres);

    QMultiMap<QString, RowData> rows;
    std::shared_ptr<BaseExport> baseExport;
    /// Set when a file task reported its end (a write refused at once may report before it returns).
    bool writeReported = false;

    // the form
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QToolButton* toolButtonEditExportComposition = nullptr;
    QWidget* widget_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* widgetExportList = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    CTreeWidgetCompositions* treeWidgetExportedComposition = nullptr;
    QWidget* widget_4 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* toolButtonShowWires = nullptr;
    TreeWidgetEditable* treeWidgetMainTabels = nullptr;
    QWidget* widget_3 = nullptr;
};
