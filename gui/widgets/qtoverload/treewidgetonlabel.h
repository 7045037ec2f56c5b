#pragma once

#include "gadgets_export.h"

#include <QList>
#include <QModelIndex>
#include <QPoint>
#include <QSize>
#include <QTreeWidget>

#include <memory>

class CUID;
class CompositionData;
class Label;
class QDrag;
class QMimeData;

/// The item types and data roles of the library trees.
namespace librarytree {
constexpr int ENTRY = 1100;            ///< library composition entry (role: shared_ptr<CompositionData>)
constexpr int COMPOSITION_FILE = 1200; ///< ".ycf" file (role: full path)
constexpr int ASSISTANT_ID = 1300;     ///< role only: assistant identifier
constexpr int GROUP_FILE = 1400;       ///< ".ykp" project file (role: full path)
constexpr int ICON_SIZE = 5000;        ///< role only: size of the icon in the label and the drag

// The drag formats, one writer each.
/// "uuid": a new random UUID with braces (38 bytes).
GADGETS_EXPORT void writeUuid(QMimeData* data);
/// "CUID": the id written by CUID::serialize into a version-12 stream.
GADGETS_EXPORT void writeCuid(QMimeData* data, const CUID& cuid);
/// "ASSISTANT_ID": the decimal text of the id.
GADGETS_EXPORT void writeAssistantId(QMimeData* data, int id);
/// "CompositionFilePath": the path in a version-12 stream.
GADGETS_EXPORT void writeCompositionFilePath(QMimeData* data, const QString& path);
/// "CompositionGroupFilePath": the path in a version-12 stream.
GADGETS_EXPORT void writeCompositionGroupFilePath(QMimeData* data, const QString& path);
/// The mime data of a drag of the item, or null when the item starts none. withGroupFiles: project
/// files (type 1400) drag too (tree drags only).
GADGETS_EXPORT QMimeData* buildDragData(const QTreeWidgetItem* item, bool withGroupFiles);
} // namespace librarytree

/// The library tree: starts drags whose mime data name the dragged entry and shows a pop-up label over
/// an item wider than the tree, so its full text can be read, clicked and dragged.
class GADGETS_EXPORT TreeWidgetOnLabel : public QTreeWidget
{
    Q_OBJECT

public:
    explicit TreeWidgetOnLabel(QWidget* parent = nullptr);
    ~TreeWidgetOnLabel() override;

    void setDragEnabled(bool enable);
    bool isDragEnabled() const { return dragEnabled; }

    /// Stores the size in role 5000 and sets the column-0 size hint used by the pop-up decision.
    static void setItemParameter(QTreeWidgetItem* item, QSize size);
    /// 1 for a top-level item, plus one for every further ancestor.
    static int getParentLevel(QTreeWidgetItem* item);

    QModelIndex getCurrentModelIndex();
    QModelIndex getItemModelIndex(QTreeWidgetItem* item);
    QTreeWidgetItem* getItemFromModelIndex(QModelIndex index);

    void setAllChildItemsExpanded(QTreeWidgetItem* item);
    void setAllChildItemsExpanded(QTreeWidgetItem* item, QList<int> types);
    void setAllChildItemsExpandedWithoutItemTypes(QTreeWidgetItem* item, QList<int> types);
    void setAllItemSExpanded();
    void setAllItemTypesExpanded(QList<int> types);
    void setAllItemsExpandedWithoutItemTypes(QList<int> types);
    void setVisibleAllItems();
    /// Deselects everything without emitting a selection signal.
    void unselectAll();

    Label* getLabel() const { return label; }
    QTreeWidgetItem* getLabelItem() const { return labelItem; }
    bool isPopUpTips() const { return popUpTips; }

public slots:
    void hideLabelForce();
    void settingsChange();

signals:
    void signalLabelPress(QTreeWidgetItem* item, int col);
    void signalKeyPress(int key);

protected slots:
    void hideLabel();
    void showLabel();
    void labelPressEvent(QTreeWidgetItem* item);
    void labelDoubleClick(QTreeWidgetItem* item);
    void labelWheelEvent(QWheelEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void setVisibleAllChilds(QTreeWidgetItem* item);
    /// The item at a global position.
    QTreeWidgetItem* itemAtGlobal(const QPoint& global);
    /// Runs the drag (blocks until the drop ends); tests replace it to look at the drag.
    virtual Qt::DropAction execDrag(QDrag* drag);

private:
    bool dragEnabled = false;
    QPoint pressPosition;
    QTreeWidgetItem* labelItem = nullptr;
    QPoint labelPosition;
    Label* label = nullptr;
    QMetaObject::Connection forgetOnRemoval;
    QMetaObject::Connection forgetOnReset;
    bool popUpTips = true;
};
