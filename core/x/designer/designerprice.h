#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/valuation.h"
#include "core/x/designer/designer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class BaseFile;
class CTreeWidgetCompositions;
class QHBoxLayout;
class QLabel;
class QSplitter;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

/// The valuation designer (type 5): prices the compositions ticked in its composition tree, one row
/// per entry (per CUID when grouping) and a total row, and writes the table as CSV through a file task.
/// Amounts are kept in whole cents; totals are given per currency.
///
/// A row whose part the price list does not price takes a price the user types into its unit-price
/// cell (a double click or Enter opens it; an empty text takes the price away). The price is kept in
/// the valuation as the chosen offer of an item listing the row's compositions, in PLN.
///
/// What the user made of it is kept in the project as a Valuation, saved and read with the project:
/// its name, its grouping and the ticked compositions (none stored while every composition is ticked,
/// the tree's own default).
///
/// The designer changes no valuation itself: a typed price or a change of the ticks is asked for with
/// sigValuationEdit, which the program runs as an undoable command; whoever changed the valuation then
/// calls showStoredValuation.
class VIEWCRAFT_EXPORT DesignerPrice : public Designer
{
    Q_OBJECT

public:
    /// The column of the unit price, where a price can be typed.
    static constexpr int PRICE_COLUMN = 2;

    /// A new valuation: its Valuation (named like the designer, grouped, every composition ticked) is
    /// added to the project. The third argument has no effect.
    DesignerPrice(ProjectPtr project, QWidget* parent = nullptr, bool flag = false);
    /// The designer of a valuation the project holds (read with it): name, grouping and ticked
    /// compositions come from the valuation; nothing is added to the project.
    DesignerPrice(ProjectPtr project, std::shared_ptr<Valuation> valuation, QWidget* parent = nullptr);
    ~DesignerPrice() override;

    /// The project's record of this designer.
    std::shared_ptr<Valuation> getValuation() const { return valuation; }
    void setGrouping(bool value);
    bool isGrouping() const { return grouping; }
    /// Takes effect at the next serializeToCsv; nothing is rebuilt.
    void setIncludeHeader(bool value);
    bool isIncludeHeader() const { return includeHeader; }
    void setCsvSeparator(const QString& value);
    QString getCsvSeparator() const { return csvSeparator; }
    QByteArray serializeToCsv();
    /// Writes the CSV through a file task; false for an empty path or a write that could not start.
    bool exportToCsv(QString path);

    // Designer
    void setSettingsValues() override;
    void refresh() override;
    void repaint() override;
    void fitViewToScene() override;
    gp_Pnt cursorToScenePosition(int x, int y) override;
    void finishAction() override;
    void closeDesigner() override;
    QString getDesignerName() override;
    void setDesignerName(QString name) override;

    /// Shows the valuation as it is kept: the tree's ticks (when they differ) and the table.
    void showStoredValuation();

    // Read access for the program and its tests.
    QTreeWidget* getValuationTable() const { return valuationTable; }
    CTreeWidgetCompositions* getCompositionTree() const { return projectComponents; }
    QStringList getColumnTitles() const { return columnTitles; }
    /// Whole cents written as "units.cc" (a minus sign in front of a negative amount).
    static QString centsText(qint64 cents);
    /// centsText with the decimal separator of the interface's language: what the valuation shows.
    static QString shownCentsText(qint64 cents);
    /// The price as shown ("f", two decimals) in whole cents.
    static qint64 toCents(double value);

signals:
    /// The user asks for a change of the valuation (sent from the event loop, never from inside the
    /// table's or the tree's own handlers).
    void sigValuationEdit(const ValuationEdit& edit);

public slots:
    void showProjectComponents(bool checked);
    void updateValuation();
    void finishedFileWrite(std::shared_ptr<BaseFile> bf);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void initConnections();
    /// Asks for the ticked compositions to be kept in the valuation (none while the tree ticks all of
    /// them).
    void storeSelection();
    /// The compositions the tree ticks, as the valuation keeps them.
    QList<CompositionPath> tickedPaths() const;
    /// Sends the edit once the event loop is back.
    void requestEdit(const ValuationEdit& edit);
    /// Opens the price editor of a row that takes a typed price.
    void editPrice(QTreeWidgetItem* item, int column);
    /// Keeps the price typed into a row's unit-price cell, then rebuilds the table.
    void priceEdited(QTreeWidgetItem* item, int column);

    /// What a row that takes a typed price stands for.
    struct PriceRow
    {
        QList<CompositionPath> paths;
        QString name;
        QString symbol;
    };
    QHash<const QTreeWidgetItem*, PriceRow> priceRows;
    bool rebuilding = false;
    /// Set while showStoredValuation re-ticks the tree: that is no edit of the user's.
    bool showingStored = false;

    QStringList columnTitles;
    bool includeHeader = false;
    QString csvSeparator;
    QString designerName;
    bool grouping = true;
    std::shared_ptr<Valuation> valuation;
    /// Set when a file task reported its end (a write refused at once may report before it returns).
    bool writeReported = false;

    // the form
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* label = nullptr;
    QToolButton* showProjectComponentsButton = nullptr;
    QWidget* widget_2 = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* widgetProjectComponents = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    CTreeWidgetCompositions* projectComponents = nullptr;
    QWidget* widget_3 = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    QToolButton* showWires = nullptr;
    QTreeWidget* valuationTable = nullptr;
    QWidget* widget_4 = nullptr;
    QHBoxLayout* horizontalLayout_4 = nullptr;
};
