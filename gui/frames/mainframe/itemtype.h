#pragma once

// Kinds of project-tree items and the meta-types of the objects they carry.
//
// Every item of the four project trees is a plain QTreeWidgetItem whose item type is one of the kinds
// below. It keeps its object in column 0 under the data role whose number equals its kind; selectable
// kinds keep the same object again under ROLE_SELECTABLE, electric-scheme kinds under
// ROLE_ELECTRIC_COMPONENT. The same numbers are read by commands, the clipboard and the tree widgets.

#include "command/clipboard.h" // the commands' item codes and most item meta-types

#include <QMetaType>

#include <memory>
#include <mutex>

class DescriptionItem;
class ElectricComponent;
class ElectricSymbol;
class Figure;
class QTreeWidgetItem;
class Selectable;

using ElectricComponentPtr = std::shared_ptr<ElectricComponent>;
using ElectricSymbolPtr = std::shared_ptr<ElectricSymbol>;

/// Kinds of project-tree items; each is also the data role under which the item keeps its object. The
/// kinds the commands handle take their numbers from ProjectTreeItem, so both name the same items.
enum ItemType : int {
    ITEM_NONE = 999, ///< no kind; unselectProjectAll(ITEM_NONE) clears every kind of selection
    ITEM_PROJECT = ProjectTreeItem::PROJECT,
    ITEM_COMPOSITION = ProjectTreeItem::COMPOSITION,
    ITEM_MODEL = ProjectTreeItem::MODEL,
    ITEM_FIGURE = 1004,      ///< 3D sketch figure; no builder creates it
    ITEM_FIGURE_PATH = 1011, ///< figure path; no builder creates it
    ITEM_COMPOSITION_GROUP = ProjectTreeItem::COMPOSITION_GROUP,
    ITEM_ELECTRIC_ELEMENT = ProjectTreeItem::ELECTRIC_ELEMENT,
    ITEM_ELECTRIC_SYMBOL = ProjectTreeItem::ELECTRIC_SYMBOL,
    ITEM_FIGURE2D = ProjectTreeItem::SYMBOL_FIGURE,
    ITEM_ELECTRIC_BLOCK = ProjectTreeItem::ELECTRIC_BLOCK,
    ITEM_ELECTRIC_LABEL = ProjectTreeItem::ELECTRIC_LABEL,
    ITEM_ELECTRIC_WIRE = ProjectTreeItem::ELECTRIC_WIRE,
    ITEM_ELECTRIC_NODE = ProjectTreeItem::ELECTRIC_NODE,
    ITEM_ELECTRIC_GROUP = ProjectTreeItem::ELECTRIC_GROUP,
    ITEM_SHEET_COMPONENT = ProjectTreeItem::SHEET_COMPONENT,
    ITEM_DESCRIPTION_ITEM = ProjectTreeItem::DESCRIPTION_ITEM,
    ITEM_COMPLEX_ELEMENT = ProjectTreeItem::COMPLEX_ELEMENT,

    /// Role holding the object again as std::shared_ptr<Selectable>.
    ROLE_SELECTABLE = 1500,
    /// Role holding the object again as ElectricComponentPtr; also names the electric components in
    /// unselectProjectAll.
    ROLE_ELECTRIC_COMPONENT = 1501,
};

Q_DECLARE_METATYPE(std::shared_ptr<Selectable>)
Q_DECLARE_METATYPE(std::shared_ptr<Figure>)
Q_DECLARE_METATYPE(ElectricComponentPtr)
Q_DECLARE_METATYPE(ElectricSymbolPtr)
Q_DECLARE_METATYPE(std::shared_ptr<DescriptionItem>)

/// Registers the item meta-types under their names: those of ProjectTreeItem::registerMetaTypes and
/// "std::shared_ptr<Selectable>", "std::shared_ptr<Figure>", "ElectricComponentPtr",
/// "ElectricSymbolPtr", "std::shared_ptr<DescriptionItem>". Cheap after the first call.
inline void registerProjectTreeMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ProjectTreeItem::registerMetaTypes();
        qRegisterMetaType<std::shared_ptr<Selectable>>("std::shared_ptr<Selectable>");
        qRegisterMetaType<std::shared_ptr<Figure>>("std::shared_ptr<Figure>");
        qRegisterMetaType<ElectricComponentPtr>("ElectricComponentPtr");
        qRegisterMetaType<ElectricSymbolPtr>("ElectricSymbolPtr");
        qRegisterMetaType<std::shared_ptr<DescriptionItem>>("std::shared_ptr<DescriptionItem>");
    });
}

/// The object an item keeps under the role of its kind (typed by the kind); empty for a kind that
/// keeps none. When given, known tells whether the kind keeps one.
std::shared_ptr<void> projectItemObject(const QTreeWidgetItem* item, bool* known = nullptr);
