#pragma once

#include "workbench_export.h"

#include "command/cmd/designer/designerElectric/generateelectricalscheme.h"
#include "core/model/projects/electricElements/powerconnectiontree.h"

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <memory>

class Composition;
class ElectricScheme;
class LevelNode;
class QDragEnterEvent;
class QDropEvent;
class QPaintEvent;

namespace Ui {
class PowerManagementFrame;
class PowerManagementItem;
} // namespace Ui

/// The rounded, shaded background of a symbol item, with a horizontal line through the middle that
/// joins the items of neighbouring columns of one row.
class WORKBENCH_EXPORT Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// One symbol of the arrangement tables: a name, the parameter texts and the compositions (variants
/// holding CompositionPtr) that the symbol stands for, drawn on a fixed 200 x 60 card.
class WORKBENCH_EXPORT PowerManagementItem : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ITEM_WIDTH = 200;
    static constexpr int ITEM_HEIGHT = 60;

    explicit PowerManagementItem(QWidget* parent = nullptr);
    ~PowerManagementItem() override;

    /// Shows the name and the texts joined by ", "; the tooltip follows.
    void setTexts(const QString& name, const QStringList& texts);
    /// Appends one entry (a variant holding a CompositionPtr); the count and the tooltip follow.
    void addData(const QVariant& value);
    /// Empties the entries; the count shows 0, the tooltip is left as it was.
    void clearData();
    /// A new item with the same name, texts and entries, parented like this one; owned by the caller
    /// until it is put into a cell.
    PowerManagementItem* clone() const;

    /// The compositions of the entries, in order.
    QList<std::shared_ptr<Composition>> getCompositions() const;
    QList<QVariant> getData() const { return data; }
    QString getName() const { return name; }
    QStringList getTexts() const { return texts; }

protected:
    /// Name, ", ", the count, a line break and the parameter texts.
    void updateTooltip();

private:
    Ui::PowerManagementItem* ui = nullptr;
    QString name;
    QStringList texts;
    QList<QVariant> data;
};

/// A table of the arrangement dialog whose cells hold symbol items as cell widgets. Symbols move from
/// cell to cell, and between the dialog's tables, by drag and drop; dropping one symbol on another
/// merges them when their elements may form one electric group; the context menu of a merged symbol
/// splits it again. The table grows where a placement would fall outside it, and keeps an empty row
/// below its lowest symbol, so that no symbol is ever set outside the table.
class WORKBENCH_EXPORT PMFTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    PMFTableWidget(int rows, int columns, QWidget* parent = nullptr);
    explicit PMFTableWidget(QWidget* parent = nullptr);

    /// The scheme whose elements the drops consult.
    void setElectricScheme(std::shared_ptr<ElectricScheme> scheme);
    /// The first selected index; invalid when nothing is selected.
    QModelIndex getDragItemIndex() const;

    /// The symbol item of the cell; null for an empty cell or one outside the table.
    PowerManagementItem* symbolAt(int row, int column) const;
    /// Puts the item into the cell, growing the table to hold it; an item already there is discarded.
    void putItem(int row, int column, PowerManagementItem* item);
    /// Discards the symbol items of every cell.
    void clearItems();
    /// Moves the source table's selected symbol to the target cell of this table, or merges it into the
    /// symbol standing there. Returns false, changing nothing, when the drop is refused: no symbol at
    /// the source, no element for it on the scheme, an unconnected symbol leaving its own table, a
    /// target without element, the cell itself, or a grouping the scheme's rules refuse (the user is
    /// told why).
    bool dropSymbol(PMFTableWidget* source, const QModelIndex& target);

public slots:
    /// Offers "Ungroup" for a symbol of two or more compositions at the viewport position.
    void showContextMenu(const QPoint& position);
    /// Splits the selected symbol into one symbol a composition, down the column from its cell.
    void ungroupItem();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void initialise();
    /// Takes the symbol item out of the cell and discards it.
    void discardItem(int row, int column);
    /// Keeps an empty row below the lowest symbol.
    void keepFreeRow();

    std::shared_ptr<ElectricScheme> scheme;
};

/// The modal dialog "Electric scheme arrangement": the power-connection tree of one scheme as a grid,
/// one column a level and one symbol a cell, with the symbols the tree does not reach in a second table
/// of unconnected symbols. The grid read back gives the tree that the scheme layout command takes. The
/// dialog never changes the scheme.
class WORKBENCH_EXPORT PowerManagementFrame : public QDialog
{
    Q_OBJECT

public:
    static constexpr int GRID_ROWS = 20;
    static constexpr int GRID_COLUMNS = 10;

    /// The compositions of each cell while the grid is read back, indexed by row, then column; an empty
    /// list is an empty cell.
    using WorkingGrid = QVector<QVector<QList<std::shared_ptr<Composition>>>>;

    explicit PowerManagementFrame(QWidget* parent = nullptr);
    ~PowerManagementFrame() override;

    /// Keeps the scheme and fills the tables: with the scheme's stored tree when it has one and the tree
    /// still fits the scheme, otherwise every symbol goes to the unconnected table. Called once.
    void setElectricScheme(std::shared_ptr<ElectricScheme> scheme);
    /// ACCESS_TOP when "Access position top" is checked, otherwise ACCESS_BOTTOM.
    cmd::GenerateElectricalScheme::AccessPosition getAccessPosition() const;
    /// The tree of the grid as the user left it: one level a grid column, each row's leftmost symbol not
    /// yet taken a root. The unconnected table is not read.
    PowerConnectionTree getPowerConnectionTree();

protected:
    void createArrangement(std::shared_ptr<PowerConnectionTree> tree);
    void createDefaultArrangement();
    /// Places the node at (row, column) and its children to the right of it, advancing row after each
    /// child; a node whose compositions are all gone places nothing.
    void recurItemInsert(std::shared_ptr<LevelNode> node, int& row, int column);
    /// The last row of the block of the node at (row, column).
    int getMaxRow(int row, int column, WorkingGrid& grid);
    /// The node of the cell with the nodes of its block as children; empties every cell it consumes.
    std::shared_ptr<LevelNode> createLevelNode(int row, int column, std::shared_ptr<LevelNode> parent,
                                               WorkingGrid& grid);

private:
    /// A symbol item of the compositions (named and described by the first) with the table as parent.
    PowerManagementItem* makeItem(const QList<std::shared_ptr<Composition>>& compositions, QWidget* table) const;
    /// The symbols of the scheme as the default arrangement lists them: elements, then groups.
    QList<QList<std::shared_ptr<Composition>>> defaultSymbols() const;

    Ui::PowerManagementFrame* ui = nullptr;
    std::shared_ptr<ElectricScheme> scheme;
};
