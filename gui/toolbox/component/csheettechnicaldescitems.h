#pragma once

#include "workpanes_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "gui/toolbox/component/ctool.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMultiHash>
#include <QSet>
#include <QString>

#include <memory>

class Composition;
class CompositionCounter;
class DescriptionArrowSheet;
class DesignerSheet;
class ModelviewProjection;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;
class QTreeWidgetItem;
class SheetComponent;
class TechnicalDescriptionSheet;
class TreeWidget;
struct DescriptionItem;

namespace cmd {
class Base;
}

/// The items tree of the technical-description tool: every composition of the project that a
/// description can name, one row each, equal library instances gathered under one group row with
/// their amount. A row is attached to the current description as a numbered item, detached, renamed,
/// given another amount, moved, and its arrows are shown or hidden per model-view projection. The
/// tree also keeps the list of the sheet's descriptions, the current one, its title and the
/// numbering prefix of each.
///
/// It never runs a command: every undoable change is handed out through signalExecuteCommand, and
/// the receiver runs it before the emit returns (the steps after an emit read the model and rely on
/// that).
class WORKPANES_EXPORT CSheetTechnicalDescItems : public CTool
{
    Q_OBJECT

public:
    /// What a composition or group row carries (on its first column, Qt::UserRole).
    struct DescriptionItemData
    {
        /// Null while the row has never been attached in the current description.
        std::shared_ptr<DescriptionItem> descriptionItem;
        /// The row's composition; for a group, the first instance met.
        std::shared_ptr<Composition> composition;
        /// The composition's own path and those of the equal instances counted with it.
        QSet<CompositionPath> paths;
    };

    /// What the header item carries at each projection column (Qt::UserRole).
    struct ProjectionItemData
    {
        std::shared_ptr<ModelviewProjection> projection;
    };

    static constexpr int columnIndex = 0;
    static constexpr int columnName = 1;
    static constexpr int columnAmount = 2;
    static constexpr int columnAttached = 3;
    static constexpr int columnProjectionFirst = 4;
    static constexpr int columnDataDescriptionItem = 0;

    static constexpr int itemCompositionType = 1000;
    static constexpr int itemGroupType = 1001;
    static constexpr int itemChildCompType = 1002;

    /// Builds the widgets, one column per model-view projection of the designer's sheet, and the rows
    /// from the project's compositions. The tree and the title start disabled.
    CSheetTechnicalDescItems(DesignerSheet* designer, const QString& namePattern, bool compareParameters,
                             QWidget* parent = nullptr);
    ~CSheetTechnicalDescItems() override;

    /// Rebuilds the rows from the project (the row hashes start empty again).
    void createCompositionsTree();
    /// Rebuilds the list of descriptions from the sheet's components (type 3, in order); renumbers once.
    void updateTechnicalList(QList<std::shared_ptr<SheetComponent>>* components);
    /// Makes the description current (appending it to the list when it is not there yet).
    void setTechnicalDescriptionSheet(std::shared_ptr<TechnicalDescriptionSheet> description);
    /// The current description, or null.
    std::shared_ptr<TechnicalDescriptionSheet> getTechcnicalDescSheet() const { return currentDescription; }
    int getTechnicalDescriptionCount() const { return descriptions.size(); }
    /// Reloads the rows' attachment state from the current description.
    void updateItems();
    void updateLanguage();
    /// A new pattern of default names; every top-level row takes its default name.
    void updateItemsName(const QString& pattern);
    void setUnitText(const QString& text);
    QString getUnitText() const { return unitText; }
    /// Rewrites every top-level Amount cell with the current unit.
    void updateItemsUnitText();
    /// Attaches the row of the path, with an optional new arrow; false when no row has the path.
    bool addItem(const CompositionPath& path, std::shared_ptr<DescriptionArrowSheet> arrow);
    /// Prepares the row of the path before a new arrow is drawn in the projection.
    void addingArrow(const CompositionPath& path, std::shared_ptr<ModelviewProjection> projection);
    /// Attaches every top-level row.
    void attachAll();
    /// The index text the row of the path has or would get ("#err1" without a row, "#err2" for a
    /// child row without a group); needs a current description.
    QString getCompositionIndex(const CompositionPath& path);
    /// Filters the rows below the row; true when one of them is shown.
    bool filterItems(QTreeWidgetItem* item, const QString& text);
    /// Every row back to the never-attached state; projection check boxes are forgotten.
    void clearCompositionsTreeData();
    void setFont(const QFont& font);
    /// The context menu's "Set default name" on the row: the description forgets the user name of the
    /// row's composition and the row (and its item) take the default name, through commands.
    void setDefaultName(QTreeWidgetItem* item);

    // Read access for the hosting editor, the panel and the tests.
    TreeWidget* getTree() const { return tree; }
    QLineEdit* getTitleEdit() const { return titleEdit; }
    QLineEdit* getFilterEdit() const { return filterEdit; }
    QComboBox* getDescriptionCombo() const { return descriptionCombo; }
    QToolButton* getMoveUpButton() const { return moveUpButton; }
    QToolButton* getMoveDownButton() const { return moveDownButton; }
    QToolButton* getMoveTopButton() const { return moveTopButton; }
    QToolButton* getMoveBottomButton() const { return moveBottomButton; }
    QList<std::shared_ptr<TechnicalDescriptionSheet>> getDescriptions() const { return descriptions; }
    QString getPrefix() const { return prefix; }
    QString getNamePattern() const { return namePattern; }
    bool isCompareParameters() const { return compareParameters; }
    int getProjectionCount() const { return projectionCount; }
    DesignerSheet* getDesigner() const { return designer; }
    /// The row of a listed path (a child row for a grouped instance), or null.
    QTreeWidgetItem* getRowOfPath(const CompositionPath& path) const { return pathToRow.value(path, nullptr); }
    /// A child row's group row; any other row itself.
    static QTreeWidgetItem* ownerRow(QTreeWidgetItem* item);
    /// The Attached check box of the owner row.
    QCheckBox* getAttachedCheckBox(QTreeWidgetItem* item) const;
    /// The projection check box of a row in a projection column, or null.
    QCheckBox* getProjectionCheckBox(QTreeWidgetItem* item, int column) const;
    /// The arrow of a projection check box, or null.
    std::shared_ptr<DescriptionArrowSheet> getArrowOfCheckBox(QCheckBox* box) const { return boxToArrow.value(box); }
    /// The data of the owner row.
    DescriptionItemData getDescriptionItemData(QTreeWidgetItem* item) const;
    QString getItemIndex(QTreeWidgetItem* item) const;
    QString getItemName(QTreeWidgetItem* item) const;
    int getItemAmount(QTreeWidgetItem* item) const;
    /// The default name of the row's composition with the current pattern.
    QString getDefaultName(QTreeWidgetItem* item) const;
    /// The first run of decimal digits of an Amount text; 0 without digits.
    static int readAmount(const QString& text);
    /// Sort key of an Index text: the numbers between its points, compared as numbers.
    static bool indexLessThan(const QString& a, const QString& b);

signals:
    /// Declared for the panel; nothing here emits it.
    void signalRemoveDescItem(CSheetTechnicalDescItems::DescriptionItemData data);
    void signalChangeCurrentDescriptionSheet(std::shared_ptr<TechnicalDescriptionSheet> description);
    /// The left mouse button was released over a row; null when the row carries no item.
    void signalSelectDescriptionItem(std::shared_ptr<DescriptionItem> item);
    /// A detached item was attached again.
    void signalUpdatePropertiesDescriptionItem(std::shared_ptr<DescriptionItem> item);
    void signalExecuteCommand(std::shared_ptr<cmd::Base> command);

public slots:
    void itemMouseLBRelease(QTreeWidgetItem* item, int column);
    void itemMouseRBRelease(QTreeWidgetItem* item, int column);
    /// Opens a cell editor in the Name or Amount cell of a composition or group row.
    void editItem(QTreeWidgetItem* item, int column);
    void itemFinishedEdit(QTreeWidgetItem* item, int column);
    /// Detaches the owner rows of the selected rows.
    void removeSelectedItems();
    void finishedEditingDescriptionTitle();
    void comboTechnicalListChange(int index);
    void slotAttachedCheckBoxClicked(bool checked);
    void slotModelViewCheckBoxClicked(bool checked);
    void slotFilterTextChanged(const QString& text);
    void slotMoveUp();
    void slotMoveDown();
    void slotMoveTop();
    void slotMoveBottom();

protected:
    void addTreeItems(const QList<std::shared_ptr<Composition>>& compositions);
    void clearCompositionsTreeData(QTreeWidgetItem* item);
    QList<QTreeWidgetItem*> getChildItems(QTreeWidgetItem* item) const;
    void setDescriptionItemData(QTreeWidgetItem* item, const DescriptionItemData& data);
    void setItemIndex(QTreeWidgetItem* item, const QString& index);
    void setItemName(QTreeWidgetItem* item, const QString& name);
    void setItemAmount(QTreeWidgetItem* item, int amount);
    QCheckBox* addArrowCheckBox(QTreeWidgetItem* item, std::shared_ptr<DescriptionArrowSheet> arrow, bool checked,
                                int column);
    void attachedCheckBoxClicked(QCheckBox* box, bool checked);
    void modelViewCheckBoxClicked(QCheckBox* box, bool checked);
    void enableArrowCheckBoxes(QTreeWidgetItem* item, bool enable);
    void moveItem(QTreeWidgetItem* item, int direction);
    void updatePrefix();
    void setActive(bool active);
    void setActiveComboDescription(bool active);

private:
    QTreeWidgetItem* makeTopLevelRow(int type, const std::shared_ptr<Composition>& composition,
                                     const QSet<CompositionPath>& paths, int amount);
    QString amountText(int amount) const;
    void handOut(std::shared_ptr<cmd::Base> command);
    void appendComboEntry(const std::shared_ptr<TechnicalDescriptionSheet>& description);
    /// The projection column of the projection, or -1.
    int projectionColumn(const std::shared_ptr<ModelviewProjection>& projection) const;
    void removeCheckBox(QTreeWidgetItem* item, int column);

    int projectionCount = 0;
    bool prefixUpdateSuspended = false;
    DesignerSheet* designer = nullptr;
    QString namePattern;
    bool compareParameters = true;
    QComboBox* descriptionCombo = nullptr;
    QLineEdit* titleEdit = nullptr;
    std::shared_ptr<TechnicalDescriptionSheet> currentDescription;
    QList<std::shared_ptr<TechnicalDescriptionSheet>> descriptions;
    TreeWidget* tree = nullptr;
    QToolButton* moveUpButton = nullptr;
    QToolButton* moveDownButton = nullptr;
    QToolButton* moveTopButton = nullptr;
    QToolButton* moveBottomButton = nullptr;
    QHash<CompositionPath, QTreeWidgetItem*> pathToRow;
    QMultiHash<CUID, std::shared_ptr<Composition>> compositionsByCuid;
    QLineEdit* filterEdit = nullptr;
    QString unitText;
    QString prefix;
    QHash<QCheckBox*, QTreeWidgetItem*> boxToRow;
    QHash<QCheckBox*, std::shared_ptr<DescriptionArrowSheet>> boxToArrow;
    /// Only while the rows are built: the equal-instance counter and the paths already built.
    std::unique_ptr<CompositionCounter> counter;
    QHash<const Composition*, CompositionPath> builtPaths;
};

Q_DECLARE_METATYPE(CSheetTechnicalDescItems::DescriptionItemData)
Q_DECLARE_METATYPE(CSheetTechnicalDescItems::ProjectionItemData)
