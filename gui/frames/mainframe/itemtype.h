#pragma once

// Kinds of project-tree items and the meta-types of the objects they carry.
//
// Every item of the four project trees is a plain QTreeWidgetItem whose item type is one of the kinds
// below. It keeps its object in column 0 under the data role whose number equals its kind; selectable
// kinds keep the same object again under ROLE_SELECTABLE, electric-scheme kinds under
// ROLE_ELECTRIC_COMPONENT. The same numbers are read by commands, the clipboard and the tree widgets.

#include "core/x/designer/designerelectric.h" // declares the ElectricWirePtr meta-type

#include <QMetaType>

#include <memory>
#include <mutex>

class ComplexElement;
class DescriptionItem;
class ElectricBlock;
class ElectricComponent;
class ElectricElement;
class ElectricGroup;
class ElectricLabel;
class ElectricNode;
class ElectricSymbol;
class Figure;
class Figure2d;
class Model;
class Selectable;

using ModelPtr = std::shared_ptr<Model>;
using ElectricComponentPtr = std::shared_ptr<ElectricComponent>;
using ElectricElementPtr = std::shared_ptr<ElectricElement>;
using ElectricSymbolPtr = std::shared_ptr<ElectricSymbol>;
using ElectricBlockPtr = std::shared_ptr<ElectricBlock>;
using ElectricLabelPtr = std::shared_ptr<ElectricLabel>;
using ElectricNodePtr = std::shared_ptr<ElectricNode>;
using ElectricGroupPtr = std::shared_ptr<ElectricGroup>;

/// Kinds of project-tree items; each is also the data role under which the item keeps its object.
enum ItemType : int {
    ITEM_NONE = 999, ///< no kind; unselectProjectAll(ITEM_NONE) clears every kind of selection
    ITEM_PROJECT = 1000,
    ITEM_COMPOSITION = 1001,
    ITEM_MODEL = 1002,
    ITEM_FIGURE = 1004,      ///< 3D sketch figure; no builder creates it
    ITEM_FIGURE_PATH = 1011, ///< figure path; no builder creates it
    ITEM_COMPOSITION_GROUP = 1012,
    ITEM_ELECTRIC_ELEMENT = 1100,
    ITEM_ELECTRIC_SYMBOL = 1101,
    ITEM_FIGURE2D = 1102,
    ITEM_ELECTRIC_BLOCK = 1103,
    ITEM_ELECTRIC_LABEL = 1104,
    ITEM_ELECTRIC_WIRE = 1105,
    ITEM_ELECTRIC_NODE = 1106,
    ITEM_ELECTRIC_GROUP = 1107,
    ITEM_SHEET_COMPONENT = 1200,
    ITEM_DESCRIPTION_ITEM = 1201,
    ITEM_COMPLEX_ELEMENT = 1300,

    /// Role holding the object again as std::shared_ptr<Selectable>.
    ROLE_SELECTABLE = 1500,
    /// Role holding the object again as ElectricComponentPtr; also names the electric components in
    /// unselectProjectAll.
    ROLE_ELECTRIC_COMPONENT = 1501,
};

Q_DECLARE_METATYPE(std::shared_ptr<Selectable>)
Q_DECLARE_METATYPE(ModelPtr)
Q_DECLARE_METATYPE(std::shared_ptr<Figure>)
Q_DECLARE_METATYPE(ElectricComponentPtr)
Q_DECLARE_METATYPE(ElectricElementPtr)
Q_DECLARE_METATYPE(ElectricSymbolPtr)
Q_DECLARE_METATYPE(std::shared_ptr<Figure2d>)
Q_DECLARE_METATYPE(ElectricBlockPtr)
Q_DECLARE_METATYPE(ElectricLabelPtr)
Q_DECLARE_METATYPE(ElectricNodePtr)
Q_DECLARE_METATYPE(ElectricGroupPtr)
Q_DECLARE_METATYPE(std::shared_ptr<DescriptionItem>)
Q_DECLARE_METATYPE(std::shared_ptr<ComplexElement>)

/// Registers the item meta-types under the names above (also those declared beside their classes:
/// ProjectPtr, CompositionPtr, CompositionGroupPtr, SheetComponentPtr, ElectricWirePtr). Cheap after
/// the first call.
inline void registerProjectTreeMetaTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<std::shared_ptr<Selectable>>("std::shared_ptr<Selectable>");
        qRegisterMetaType<ModelPtr>("ModelPtr");
        qRegisterMetaType<std::shared_ptr<Figure>>("std::shared_ptr<Figure>");
        qRegisterMetaType<ElectricComponentPtr>("ElectricComponentPtr");
        qRegisterMetaType<ElectricElementPtr>("ElectricElementPtr");
        qRegisterMetaType<ElectricSymbolPtr>("ElectricSymbolPtr");
        qRegisterMetaType<std::shared_ptr<Figure2d>>("std::shared_ptr<Figure2d>");
        qRegisterMetaType<ElectricBlockPtr>("ElectricBlockPtr");
        qRegisterMetaType<ElectricLabelPtr>("ElectricLabelPtr");
        qRegisterMetaType<ElectricWirePtr>("ElectricWirePtr");
        qRegisterMetaType<ElectricNodePtr>("ElectricNodePtr");
        qRegisterMetaType<ElectricGroupPtr>("ElectricGroupPtr");
        qRegisterMetaType<std::shared_ptr<DescriptionItem>>("std::shared_ptr<DescriptionItem>");
        qRegisterMetaType<std::shared_ptr<ComplexElement>>("std::shared_ptr<ComplexElement>");
    });
}
