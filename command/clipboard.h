#pragma once

#include "editkit_export.h"

#include "core/model/projects/cuid.h"
#include "core/model/projects/pguid.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designerelectric.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <memory>

class ComplexElement;
class ElectricBlock;
class ElectricComponent;
class ElectricElement;
class ElectricGroup;
class ElectricLabel;
class ElectricNode;
class Figure2d;
class Model;
class Object3D;
class QTreeWidgetItem;
class SheetComponent;
class TechnicalDescriptionSheet;

/// Type codes of the project-tree items. A tree item of one of these types keeps the model object it
/// stands for as its data in column 0 under the role equal to its code (ProjectTreeItem::role).
namespace ProjectTreeItem {
enum Type : int {
    PROJECT = 1000,
    COMPOSITION = 1001,
    MODEL = 1002,
    COMPOSITION_GROUP = 1012,
    ELECTRIC_ELEMENT = 1100,
    ELECTRIC_SYMBOL = 1101,
    SYMBOL_FIGURE = 1102,
    ELECTRIC_BLOCK = 1103,
    ELECTRIC_LABEL = 1104,
    ELECTRIC_WIRE = 1105,
    ELECTRIC_NODE = 1106,
    ELECTRIC_GROUP = 1107,
    SHEET_COMPONENT = 1200,
    DESCRIPTION_ITEM = 1201,
    COMPLEX_ELEMENT = 1300,
};

/// The data role under which an item of that type keeps its object.
constexpr int role(int type)
{
    return type;
}

/// Registers the shared-pointer meta-types the tree items carry, by their names ("CompositionPtr",
/// "CompositionGroupPtr", "ModelPtr", "ElectricElementPtr", "ElectricNodePtr", "ElectricWirePtr",
/// "ElectricLabelPtr", "ElectricBlockPtr", "ElectricGroupPtr", "SheetComponentPtr",
/// "std::shared_ptr<Figure2d>", "std::shared_ptr<ComplexElement>"). Idempotent.
EDITKIT_EXPORT void registerMetaTypes();
} // namespace ProjectTreeItem

using ModelPtr = std::shared_ptr<Model>;
using ElectricElementPtr = std::shared_ptr<ElectricElement>;
using ElectricNodePtr = std::shared_ptr<ElectricNode>;
using ElectricLabelPtr = std::shared_ptr<ElectricLabel>;
using ElectricBlockPtr = std::shared_ptr<ElectricBlock>;
using ElectricGroupPtr = std::shared_ptr<ElectricGroup>;

/// The program's own copy-and-paste store; it never touches the system clipboard. Copy and cut take
/// the selected project-tree items of the current designer, keep a deep copy of every object behind
/// them with a reference to the object itself (its source), and remember the designer, its type and
/// project and the tree item types the content may be pasted onto. Cut removes nothing: the paste
/// removes the sources. One instance, made by initializeClipboard; every operation is static and
/// runs on the user-interface thread.
class EDITKIT_EXPORT Clipboard : public QObject
{
    Q_OBJECT

public:
    /// The kind of content.
    enum ClipboardDataType : qint32 {
        CDT_DESIGNER_3D = 0,
        CDT_DESIGNER_ELECTRIC = 1,
        CDT_DESIGNER_SHEET = 2,
        CDT_DESIGNER_COMPLEX = 3,
        CDT_EMPTY = 4, ///< nothing, also after a copy in a table or valuation designer
    };

    ~Clipboard() override;

    /// Creates the instance when there is none; a second call does nothing.
    static void initializeClipboard();
    /// The instance, or null before initializeClipboard.
    static Clipboard* instance() { return clipboard; }

    /// Copies the selection of the designer's project tree. Without a designer nothing changes.
    static void copy(QList<QTreeWidgetItem*> items, Designer* designer);
    /// As copy, in cut mode.
    static void cut(QList<QTreeWidgetItem*> items, Designer* designer);
    /// Empties the content; the designer, its type, the project id, the cut mode and the
    /// description states stay.
    static void clear();

    static bool canCopy(QList<QTreeWidgetItem*> items);
    static bool canCut(QList<QTreeWidgetItem*> items);
    static bool canCopyAndCut(QList<QTreeWidgetItem*> items);
    /// Whether the content may be pasted onto the item in a designer of that type.
    static bool canPaste(QTreeWidgetItem* target, Designer::DesignerType type);

    static bool isEmpty();
    static bool isCutModeOn();
    /// A copied composition or composition group.
    static bool hasCompositions();
    static bool hasModels();
    /// Scheme items were copied and every one is an electric element.
    static bool hasElectricElements();
    static ClipboardDataType getCurrentClipboardDataType();
    /// The designer of the last copy or cut; null once that designer was closed.
    static Designer* getCurrentDesigner();
    static Designer::DesignerType getCurrentDesignerType();
    static PGUID getCurrentProjectId();

    static QList<std::shared_ptr<Object3D>> getObjects3D();
    static QList<std::shared_ptr<Model>> getModels();
    static QList<std::shared_ptr<ElectricComponent>> getElectricComponents();
    static QList<std::shared_ptr<Figure2d>> getFigures();
    static QList<std::shared_ptr<SheetComponent>> getSheetComponents();
    static QList<std::shared_ptr<Object3D>> getOriginalObjects3D();
    static QList<std::shared_ptr<Model>> getOriginalModels();
    static QList<std::shared_ptr<ElectricComponent>> getOriginalElectricComponents();
    static QList<std::shared_ptr<Figure2d>> getOriginalFigures();
    static QList<std::shared_ptr<SheetComponent>> getOriginalSheetComponents();

    /// One identity per item of the stored description (by pointer), in item order; an item none of
    /// whose compositions was found has the empty identity (isEmptyIdentity). Empty for any other.
    static QList<CUID> getTechnicalDescriptionState(std::shared_ptr<TechnicalDescriptionSheet> description);

    /// The identity recorded for a description item whose compositions are all gone: it equals no
    /// composition's identity.
    static CUID emptyIdentity();
    static bool isEmptyIdentity(const CUID& identity);

    /// The tree item types onto which the content may be pasted, and those that were copied.
    static QSet<int> getPasteTargets();
    static QSet<int> getCopiedKinds();

private:
    Clipboard();

    /// Copy or cut: the designer's type and project, the mode, then the collection.
    static void copyOrCut(const QList<QTreeWidgetItem*>& items, Designer* designer, bool cutMode);
    void copy(QList<QTreeWidgetItem*>& items);
    void copyFromDesigner3D(QList<QTreeWidgetItem*>& items);
    void copyFromDesignerElectric(QList<QTreeWidgetItem*>& items);
    void copyFromDesignerComplex(QList<QTreeWidgetItem*>& items);
    void copyFromDesignerSheet(QList<QTreeWidgetItem*>& items);
    /// The copies of one scheme item of the working list (elements, groups, free nodes, the rest).
    void copyElectricComponent(const std::shared_ptr<ElectricComponent>& component);
    void clearContent();

    static Clipboard* clipboard;
    static Designer::DesignerType currentDesignerType;
    static PGUID currentProjectId;

    ClipboardDataType dataType = CDT_EMPTY;
    /// Not owned; a guarded pointer, so a closed designer reads as none.
    QPointer<Designer> currentDesigner;
    QList<std::shared_ptr<Object3D>> objects3D;
    QList<std::shared_ptr<Model>> models;
    QList<std::shared_ptr<SheetComponent>> sheetComponents;
    QList<std::shared_ptr<ElectricComponent>> electricComponents;
    QList<std::shared_ptr<Figure2d>> figures;
    QList<std::shared_ptr<Object3D>> originalObjects3D;
    QList<std::shared_ptr<Model>> originalModels;
    QList<std::shared_ptr<SheetComponent>> originalSheetComponents;
    QList<std::shared_ptr<ElectricComponent>> originalElectricComponents;
    QList<std::shared_ptr<Figure2d>> originalFigures;
    bool cutMode = false;
    QSet<int> pasteTargets;
    QSet<int> copiedKinds;
    /// Per stored description copy (by pointer), the identities of its items.
    QList<QPair<std::shared_ptr<TechnicalDescriptionSheet>, QList<CUID>>> descriptionStates;
};

Q_DECLARE_METATYPE(ModelPtr)
Q_DECLARE_METATYPE(ElectricElementPtr)
Q_DECLARE_METATYPE(ElectricNodePtr)
Q_DECLARE_METATYPE(ElectricLabelPtr)
Q_DECLARE_METATYPE(ElectricBlockPtr)
Q_DECLARE_METATYPE(ElectricGroupPtr)
Q_DECLARE_METATYPE(std::shared_ptr<Figure2d>)
Q_DECLARE_METATYPE(std::shared_ptr<ComplexElement>)
