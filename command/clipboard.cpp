/*
 * Keeps one process-wide store of what was last copied or cut in a designer and decides where it
 * may be pasted. copyOrCut records the designer, its type and its project; a routine for that
 * designer type then reads the objects out of the selected tree items and files clones beside
 * their originals, together with the kinds selected and the target kinds that accept them. The
 * content getters read this store and return empty results until initializeClipboard has made the
 * instance. A cut only sets a flag here: removing the originals is left to the caller.
 */
#include "command/clipboard.h"

#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/object3d.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"

#include <QBuffer>
#include <QDataStream>
#include <QTreeWidgetItem>

#include <mutex>

// ----------------------------------------------------------------------------------- tree items

void ProjectTreeItem::registerMetaTypes()
{
    // Runs once per process however often it is called, so the Clipboard constructor can call it
    // without a check. The registered types are the shared pointers that tree items carry in their
    // QVariant data.
    static std::once_flag once;
    std::call_once(once, [] {
        qRegisterMetaType<CompositionPtr>("CompositionPtr");
        qRegisterMetaType<std::shared_ptr<CompositionGroup>>("CompositionGroupPtr");
        qRegisterMetaType<ModelPtr>("ModelPtr");
        qRegisterMetaType<ElectricElementPtr>("ElectricElementPtr");
        qRegisterMetaType<ElectricNodePtr>("ElectricNodePtr");
        qRegisterMetaType<ElectricWirePtr>("ElectricWirePtr");
        qRegisterMetaType<ElectricLabelPtr>("ElectricLabelPtr");
        qRegisterMetaType<ElectricBlockPtr>("ElectricBlockPtr");
        qRegisterMetaType<ElectricGroupPtr>("ElectricGroupPtr");
        qRegisterMetaType<SheetComponentPtr>("SheetComponentPtr");
        qRegisterMetaType<std::shared_ptr<Figure2d>>("std::shared_ptr<Figure2d>");
        qRegisterMetaType<std::shared_ptr<ComplexElement>>("std::shared_ptr<ComplexElement>");
    });
}

namespace {

using ProjectTreeItem::role;

// Reads the object stored in column 0 under the role of the given code. The result is empty for a
// null item, for an item with no data there, and for one holding a different pointer type, so
// callers test the pointer instead of trusting the item's code.
template <typename T> std::shared_ptr<T> itemObject(QTreeWidgetItem* item, int code)
{
    if (!item)
        return {};
    const QVariant data = item->data(0, role(code));
    if (!data.canConvert<std::shared_ptr<T>>())
        return {};
    return data.value<std::shared_ptr<T>>();
}

/// The scheme item behind a tree item of a scheme code, or empty when the item holds none of that
/// kind. The stored kind must agree with the code: an element's item never yields a wire.
std::shared_ptr<ElectricComponent> electricComponentOf(QTreeWidgetItem* item, int code)
{
    std::shared_ptr<ElectricComponent> component;
    // Each case asks for the exact pointer type its code stands for and only then widens it to
    // ElectricComponent. Asking for the base type straight away would not match what the item
    // stores. A new scheme code needs a case here, or its items yield nothing.
    switch (code) {
    case ProjectTreeItem::ELECTRIC_ELEMENT:
        component = itemObject<ElectricElement>(item, code);
        break;
    case ProjectTreeItem::ELECTRIC_BLOCK:
        component = itemObject<ElectricBlock>(item, code);
        break;
    case ProjectTreeItem::ELECTRIC_LABEL:
        component = itemObject<ElectricLabel>(item, code);
        break;
    case ProjectTreeItem::ELECTRIC_WIRE:
        component = itemObject<ElectricWire>(item, code);
        break;
    case ProjectTreeItem::ELECTRIC_NODE:
        component = itemObject<ElectricNode>(item, code);
        break;
    case ProjectTreeItem::ELECTRIC_GROUP:
        component = itemObject<ElectricGroup>(item, code);
        break;
    case ProjectTreeItem::COMPLEX_ELEMENT:
        component = itemObject<ComplexElement>(item, code);
        break;
    default:
        break;
    }
    return component;
}

} // namespace

// ------------------------------------------------------------------------------------ Clipboard

Clipboard* Clipboard::clipboard = nullptr;
// The designer type and project id are static, so they can be read without an instance and outlive
// clear(). Until the first copy the type is DESIGNER_NONE.
Designer::DesignerType Clipboard::currentDesignerType = Designer::DESIGNER_NONE;
PGUID Clipboard::currentProjectId;

Clipboard::Clipboard()
{
    ProjectTreeItem::registerMetaTypes();
}

// The static pointer is reset only when it refers to this object, so that the static queries fall
// back to their empty answers instead of reading a destroyed instance.
Clipboard::~Clipboard()
{
    clearContent();
    if (clipboard == this)
        clipboard = nullptr;
}

// Has to run before the first copy, because copyOrCut does nothing without an instance. Further
// calls keep the existing instance and its content.
void Clipboard::initializeClipboard()
{
    if (!clipboard)
        clipboard = new Clipboard();
}

void Clipboard::copy(QList<QTreeWidgetItem*> items, Designer* designer)
{
    copyOrCut(items, designer, false);
}

void Clipboard::cut(QList<QTreeWidgetItem*> items, Designer* designer)
{
    copyOrCut(items, designer, true);
}

// Common path of copy and cut. Without an instance or a designer it returns at once and the
// earlier content stays. The designer and its type must be set before the inner copy: that call
// switches on the type, and the sheet routine takes the project from the designer.
void Clipboard::copyOrCut(const QList<QTreeWidgetItem*>& items, Designer* designer, bool cutMode)
{
    if (!clipboard || !designer)
        return;
    clipboard->currentDesigner = designer;
    currentDesignerType = designer->getDesignerType();
    const ProjectPtr project = designer->getProject();
    // The id is stored by value, so it stays readable after the project is closed. A designer
    // without a project, or a project without an id, gives a default PGUID.
    currentProjectId = project && project->getPGUID() ? *project->getPGUID() : PGUID();
    clipboard->cutMode = cutMode;
    clipboard->descriptionStates.clear();
    // The inner copy takes a non-const reference, so it gets a list of its own; the tree items
    // themselves are shared, not duplicated.
    QList<QTreeWidgetItem*> selection = items;
    clipboard->copy(selection);
}

void Clipboard::clear()
{
    if (clipboard)
        clipboard->clearContent();
}

// Drops clones, originals, paste targets and kinds together, since the clone and original lists
// are paired by index and must never be emptied separately. The designer, the cut flag and the
// description states are not touched here; copyOrCut sets those anew.
void Clipboard::clearContent()
{
    objects3D.clear();
    models.clear();
    sheetComponents.clear();
    electricComponents.clear();
    figures.clear();
    originalObjects3D.clear();
    originalModels.clear();
    originalSheetComponents.clear();
    originalElectricComponents.clear();
    originalFigures.clear();
    pasteTargets.clear();
    copiedKinds.clear();
    dataType = CDT_EMPTY;
}

// Replaces the old content, never adds to it. The data type follows the designer and not the
// number of objects found, so it is set even when the selection yields nothing to copy.
void Clipboard::copy(QList<QTreeWidgetItem*>& items)
{
    clearContent();
    switch (currentDesignerType) {
    case Designer::DESIGNER_3D:
        dataType = CDT_DESIGNER_3D;
        copyFromDesigner3D(items);
        break;
    case Designer::DESIGNER_ELECTRIC:
        dataType = CDT_DESIGNER_ELECTRIC;
        copyFromDesignerElectric(items);
        break;
    case Designer::DESIGNER_SHEET:
        dataType = CDT_DESIGNER_SHEET;
        copyFromDesignerSheet(items);
        break;
    case Designer::DESIGNER_COMPLEX:
        dataType = CDT_DESIGNER_COMPLEX;
        copyFromDesignerComplex(items);
        break;
    default:
        dataType = CDT_EMPTY;
        break;
    }
}

// Files compositions and groups in one list, in selection order, and models in another. An item
// that carries no object is skipped and leaves no trace in the kinds or the flags, so the paste
// targets below depend only on what was really copied.
void Clipboard::copyFromDesigner3D(QList<QTreeWidgetItem*>& items)
{
    bool compositionsCopied = false;
    bool groupsCopied = false;
    bool modelsCopied = false;
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        switch (item->type()) {
        case ProjectTreeItem::COMPOSITION:
            if (const CompositionPtr composition = itemObject<Composition>(item, item->type())) {
                objects3D << composition->clone();
                originalObjects3D << composition;
                copiedKinds << ProjectTreeItem::COMPOSITION;
                compositionsCopied = true;
            }
            break;
        case ProjectTreeItem::COMPOSITION_GROUP:
            if (const auto group = itemObject<CompositionGroup>(item, item->type())) {
                objects3D << group->clone();
                originalObjects3D << group;
                copiedKinds << ProjectTreeItem::COMPOSITION_GROUP;
                groupsCopied = true;
            }
            break;
        case ProjectTreeItem::MODEL:
            if (const ModelPtr model = itemObject<Model>(item, item->type())) {
                auto copied = std::make_shared<Model>(*model);
                copied->makeCopyFromShared();
                models << copied;
                originalModels << model;
                copiedKinds << ProjectTreeItem::MODEL;
                modelsCopied = true;
            }
            break;
        default:
            break;
        }
    }
    // A model can go only into a composition, so its presence takes away the project as a target
    // for compositions. One composition alone gives PROJECT and COMPOSITION; a composition with a
    // model gives COMPOSITION only. A copied group adds PROJECT again in either case.
    if (compositionsCopied) {
        if (!modelsCopied)
            pasteTargets << ProjectTreeItem::PROJECT;
        pasteTargets << ProjectTreeItem::COMPOSITION;
    }
    if (groupsCopied)
        pasteTargets << ProjectTreeItem::PROJECT;
    if (modelsCopied)
        pasteTargets << ProjectTreeItem::COMPOSITION;
}

// Works in two passes. The first sorts the selection and clones figures at once, but only collects
// scheme components; they are cloned after the loop, because a figure anywhere in the selection
// means that no component is copied at all.
void Clipboard::copyFromDesignerElectric(QList<QTreeWidgetItem*>& items)
{
    QList<std::shared_ptr<ElectricComponent>> selected;
    bool otherSelected = false;
    bool figuresCopied = false;
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        const int code = item->type();
        switch (code) {
        // The project item is passed over without counting as another selection, so figures
        // selected along with it can still be pasted. Unknown kinds do count, through the default
        // case.
        case ProjectTreeItem::PROJECT:
            break;
        case ProjectTreeItem::ELECTRIC_ELEMENT:
        case ProjectTreeItem::ELECTRIC_BLOCK:
        case ProjectTreeItem::ELECTRIC_LABEL:
        case ProjectTreeItem::ELECTRIC_WIRE:
        case ProjectTreeItem::ELECTRIC_NODE:
        case ProjectTreeItem::ELECTRIC_GROUP:
            otherSelected = true;
            if (const auto component = electricComponentOf(item, code)) {
                selected << component;
                copiedKinds << code;
            }
            break;
        case ProjectTreeItem::SYMBOL_FIGURE:
            if (const auto figure = itemObject<Figure2d>(item, code)) {
                figures << figure->clone();
                originalFigures << figure;
                copiedKinds << code;
                figuresCopied = true;
            }
            break;
        default:
            otherSelected = true;
            break;
        }
    }

    // Example: a figure and a wire leave the figure's clone in the store but no paste target, so
    // canPaste refuses every item. A figure alone, or with the project item, can go into an
    // electric element.
    if (figuresCopied) {
        // Figures go into an element's symbol, and only when nothing else was selected with them.
        pasteTargets.clear();
        if (!otherSelected)
            pasteTargets << ProjectTreeItem::ELECTRIC_ELEMENT;
        return;
    }

    for (const auto& component : selected)
        copyElectricComponent(component);
    pasteTargets << ProjectTreeItem::PROJECT << ProjectTreeItem::ELECTRIC_ELEMENT << ProjectTreeItem::ELECTRIC_BLOCK
                 << ProjectTreeItem::ELECTRIC_LABEL << ProjectTreeItem::ELECTRIC_WIRE << ProjectTreeItem::ELECTRIC_NODE
                 << ProjectTreeItem::ELECTRIC_GROUP;
}

// Clones one component by its own type, not by the tree code it came from. It may return without
// storing anything, while the caller has already noted the kind, so copiedKinds tells what was
// selected and electricComponents what was stored.
void Clipboard::copyElectricComponent(const std::shared_ptr<ElectricComponent>& component)
{
    switch (component->getType()) {
    case ElectricComponent::ELECTRIC_ELEMENT_TYPE: {
        const auto element = std::dynamic_pointer_cast<ElectricElement>(component);
        CompositionPtr composition = element ? element->getParentComposition() : CompositionPtr();
        if (!composition)
            return; // an element whose composition is gone has nothing to paste
        // A part inside a library composition is copied as the whole library composition around
        // it. If no top parent is found, the element's own composition is used. Two elements of
        // the same library composition each add a clone of it, since duplicates are not merged.
        if (composition->isFromLibrary()) {
            if (const CompositionPtr top = composition->getTopLibraryParent())
                composition = top;
        }
        objects3D << composition->clone();
        originalObjects3D << composition;
        // The copied element is tied to the original composition chosen above, not to the clone
        // just put in objects3D. Group members below differ: they are tied to the clone.
        const auto copied = std::dynamic_pointer_cast<ElectricElement>(element->clone());
        if (copied)
            copied->setParentComposition(composition);
        electricComponents << std::static_pointer_cast<ElectricComponent>(copied);
        originalElectricComponents << component;
        break;
    }
    case ElectricComponent::ELECTRIC_GROUP_TYPE: {
        const auto group = std::dynamic_pointer_cast<ElectricGroup>(component);
        const auto copiedGroup = group ? std::dynamic_pointer_cast<ElectricGroup>(group->clone()) : nullptr;
        if (!copiedGroup)
            return;
        // Members without a composition are left out, but the group itself is still stored. Each
        // remaining member brings a clone of its own composition, without the step up to the
        // library parent that a single element takes.
        for (const auto& member : group->getElectricElements()) {
            const CompositionPtr composition = member ? member->getParentComposition() : CompositionPtr();
            if (!composition)
                continue;
            const auto copiedComposition = std::dynamic_pointer_cast<Composition>(composition->clone());
            objects3D << copiedComposition;
            originalObjects3D << composition;
            const auto copiedMember = std::dynamic_pointer_cast<ElectricElement>(member->clone());
            if (!copiedMember)
                continue;
            copiedMember->setParentComposition(copiedComposition);
            copiedGroup->addElectricElement(copiedMember);
        }
        // Both updates come after the loop so that the symbol and the count label are worked out
        // from the group with its copied members in place.
        copiedGroup->updateSymbol();
        copiedGroup->updateCountLabel();
        electricComponents << std::static_pointer_cast<ElectricComponent>(copiedGroup);
        originalElectricComponents << component;
        break;
    }
    case ElectricComponent::ELECTRIC_NODE_TYPE: {
        // A connected node is recreated by the paste with its wire or element.
        const auto node = std::dynamic_pointer_cast<ElectricNode>(component);
        if (!node || node->getConnectedComponentsCount() != 0)
            return;
        electricComponents << component->clone();
        originalElectricComponents << component;
        break;
    }
    case ElectricComponent::ELECTRIC_WIRE_TYPE:
    case ElectricComponent::ELECTRIC_LABEL_TYPE:
    case ElectricComponent::ELECTRIC_BLOCK_TYPE:
    case ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE:
        electricComponents << component->clone();
        originalElectricComponents << component;
        break;
    }
}

// Takes blocks, labels, wires, nodes and complex elements. Other items are ignored and, unlike in
// the electric designer, have no influence on the paste targets.
void Clipboard::copyFromDesignerComplex(QList<QTreeWidgetItem*>& items)
{
    QList<std::shared_ptr<ElectricComponent>> selected;
    for (QTreeWidgetItem* item : items) {
        if (!item)
            continue;
        const int code = item->type();
        switch (code) {
        case ProjectTreeItem::ELECTRIC_BLOCK:
        case ProjectTreeItem::ELECTRIC_LABEL:
        case ProjectTreeItem::ELECTRIC_WIRE:
        case ProjectTreeItem::ELECTRIC_NODE:
        case ProjectTreeItem::COMPLEX_ELEMENT:
            if (const auto component = electricComponentOf(item, code)) {
                selected << component;
                copiedKinds << code;
            }
            break;
        default:
            break;
        }
    }
    for (const auto& component : selected)
        copyElectricComponent(component);
    pasteTargets << ProjectTreeItem::PROJECT << ProjectTreeItem::ELECTRIC_BLOCK << ProjectTreeItem::ELECTRIC_LABEL
                 << ProjectTreeItem::ELECTRIC_WIRE << ProjectTreeItem::ELECTRIC_NODE
                 << ProjectTreeItem::COMPLEX_ELEMENT;
}

// Clones sheet components and, for technical descriptions, also records which composition each
// item refers to at the moment of copying, so that a paste can look the identities up later
// through getTechnicalDescriptionState.
void Clipboard::copyFromDesignerSheet(QList<QTreeWidgetItem*>& items)
{
    const ProjectPtr project = currentDesigner ? currentDesigner->getProject() : ProjectPtr();
    bool anySelected = false;
    for (QTreeWidgetItem* item : items) {
        if (!item || item->type() != ProjectTreeItem::SHEET_COMPONENT)
            continue;
        const SheetComponentPtr component = itemObject<SheetComponent>(item, ProjectTreeItem::SHEET_COMPONENT);
        if (!component)
            continue;
        anySelected = true;
        copiedKinds << ProjectTreeItem::SHEET_COMPONENT;
        const auto type = component->getType();
        // Description arrows and dimensions are noted as selected but never cloned.
        if (type == SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE ||
            type == SheetComponent::SCT_DIMENSION_SHEET_TYPE)
            continue;
        const SheetComponentPtr copied = component->clone();
        if (!copied)
            continue;
        sheetComponents << copied;
        originalSheetComponents << component;

        if (type != SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE)
            continue;
        const auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(copied);
        if (!description)
            continue;
        // One identity per item, so that the paste pairs every item with its own: an item none of
        // whose compositions is still in the project records the empty identity.
        QList<CUID> identities;
        for (const auto& descriptionItem : *description->getItems()) {
            CUID identity = emptyIdentity();
            if (descriptionItem && project) {
                // The first path that still leads to a composition in the project decides the
                // identity, and later paths are not tried. With three items of which the second
                // cannot be resolved, the list is A, empty, C; skipping the second would pair C
                // with the wrong item. Without a project every identity is empty.
                for (const CompositionPath& path : descriptionItem->paths) {
                    if (const CompositionPtr found = project->getCompositionByCompositionPath(path)) {
                        identity = found->getCUID();
                        break;
                    }
                }
            }
            identities << identity;
        }
        // Keyed by the clone, not by the sheet that was selected.
        descriptionStates.append(qMakePair(description, identities));
    }
    if (anySelected)
        pasteTargets << ProjectTreeItem::PROJECT << ProjectTreeItem::SHEET_COMPONENT
                     << ProjectTreeItem::DESCRIPTION_ITEM;
}

// ----------------------------------------------------------------------------------- queries

bool Clipboard::canCopy(QList<QTreeWidgetItem*>)
{
    return true;
}

bool Clipboard::canCut(QList<QTreeWidgetItem*>)
{
    return true;
}

bool Clipboard::canCopyAndCut(QList<QTreeWidgetItem*>)
{
    return true;
}

// The target must belong to the same designer type as the last copy, and its kind must be among
// the paste targets. Only an electric element needs a further look at its symbol; one without a
// symbol is accepted.
bool Clipboard::canPaste(QTreeWidgetItem* target, Designer::DesignerType type)
{
    if (!clipboard || !target || type != currentDesignerType)
        return false;
    const int code = target->type();
    if (!clipboard->pasteTargets.contains(code))
        return false;
    if (code != ProjectTreeItem::ELECTRIC_ELEMENT)
        return true;
    // A library symbol accepts only pasted elements, never figures, labels or wires.
    const ElectricElementPtr element = itemObject<ElectricElement>(target, code);
    const auto symbol = element ? element->getElectricSymbol() : nullptr;
    if (symbol && symbol->isFromLibrary()) {
        // Judged by the selected kinds: elements alone pass, while an element together with a wire
        // is refused.
        for (int kind : clipboard->copiedKinds)
            if (kind != ProjectTreeItem::ELECTRIC_ELEMENT)
                return false;
    }
    return true;
}

// Tells whether a copy from a known designer type has been made since the last clear, not whether
// objects were stored. Ask the has... queries for that.
bool Clipboard::isEmpty()
{
    return !clipboard || clipboard->dataType == CDT_EMPTY;
}

bool Clipboard::isCutModeOn()
{
    return clipboard && clipboard->cutMode;
}

// Also true after copying electric elements, because their compositions go into the same list, and
// after copying composition groups.
bool Clipboard::hasCompositions()
{
    return clipboard && !clipboard->objects3D.isEmpty();
}

bool Clipboard::hasModels()
{
    return clipboard && !clipboard->models.isEmpty();
}

// True only when every stored component is an element: a single wire or group among them makes it
// false, and so does an empty list.
bool Clipboard::hasElectricElements()
{
    if (!clipboard || clipboard->electricComponents.isEmpty())
        return false;
    for (const auto& component : clipboard->electricComponents)
        if (component->getType() != ElectricComponent::ELECTRIC_ELEMENT_TYPE)
            return false;
    return true;
}

Clipboard::ClipboardDataType Clipboard::getCurrentClipboardDataType()
{
    return clipboard ? clipboard->dataType : CDT_EMPTY;
}

Designer* Clipboard::getCurrentDesigner()
{
    return clipboard ? clipboard->currentDesigner.data() : nullptr;
}

Designer::DesignerType Clipboard::getCurrentDesignerType()
{
    return currentDesignerType;
}

PGUID Clipboard::getCurrentProjectId()
{
    return currentProjectId;
}

// The returned list is the caller's own, but its pointers lead to the clipboard's clones. Changing
// such an object changes what the next paste gets. The same holds for the other content getters.
QList<std::shared_ptr<Object3D>> Clipboard::getObjects3D()
{
    return clipboard ? clipboard->objects3D : QList<std::shared_ptr<Object3D>>();
}

QList<std::shared_ptr<Model>> Clipboard::getModels()
{
    return clipboard ? clipboard->models : QList<std::shared_ptr<Model>>();
}

QList<std::shared_ptr<ElectricComponent>> Clipboard::getElectricComponents()
{
    return clipboard ? clipboard->electricComponents : QList<std::shared_ptr<ElectricComponent>>();
}

QList<std::shared_ptr<Figure2d>> Clipboard::getFigures()
{
    return clipboard ? clipboard->figures : QList<std::shared_ptr<Figure2d>>();
}

QList<std::shared_ptr<SheetComponent>> Clipboard::getSheetComponents()
{
    return clipboard ? clipboard->sheetComponents : QList<std::shared_ptr<SheetComponent>>();
}

// Entry i is the source of entry i in getObjects3D, since both lists are always appended to
// together. The other pairs of copied and original lists follow the same rule.
QList<std::shared_ptr<Object3D>> Clipboard::getOriginalObjects3D()
{
    return clipboard ? clipboard->originalObjects3D : QList<std::shared_ptr<Object3D>>();
}

QList<std::shared_ptr<Model>> Clipboard::getOriginalModels()
{
    return clipboard ? clipboard->originalModels : QList<std::shared_ptr<Model>>();
}

QList<std::shared_ptr<ElectricComponent>> Clipboard::getOriginalElectricComponents()
{
    return clipboard ? clipboard->originalElectricComponents : QList<std::shared_ptr<ElectricComponent>>();
}

QList<std::shared_ptr<Figure2d>> Clipboard::getOriginalFigures()
{
    return clipboard ? clipboard->originalFigures : QList<std::shared_ptr<Figure2d>>();
}

QList<std::shared_ptr<SheetComponent>> Clipboard::getOriginalSheetComponents()
{
    return clipboard ? clipboard->originalSheetComponents : QList<std::shared_ptr<SheetComponent>>();
}

// Finds the entry by pointer, so it must be given the very sheet that getSheetComponents returned;
// the original or a further clone gives an empty list. The identities are in the order of the
// sheet's items.
QList<CUID> Clipboard::getTechnicalDescriptionState(std::shared_ptr<TechnicalDescriptionSheet> description)
{
    if (!clipboard || !description)
        return {};
    for (const auto& state : clipboard->descriptionStates)
        if (state.first == description)
            return state.second;
    return {};
}

CUID Clipboard::emptyIdentity()
{
    // No library, key 0, no salt, time 0: every real identity has a salt, so this equals none of them.
    static const CUID empty = [] {
        // The identity is made by writing its fields and reading them back through CUID's stream
        // operator. The order and width of the five values must therefore match what that operator
        // reads, and both streams need the same version so that the string is coded alike.
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            out << qint32(-1) << quint32(0) << qint32(0) << QString() << qint64(0);
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_6);
        CUID identity;
        in >> identity;
        return identity;
    }();
    return empty;
}

// Compares three fields and leaves the library out of the test. All three must be unset, so an
// identity with a salt is never taken for empty.
bool Clipboard::isEmptyIdentity(const CUID& identity)
{
    return identity.getSaltKey().isEmpty() && identity.getCreationTime() == 0 && identity.getCompositionKey() == 0;
}

QSet<int> Clipboard::getPasteTargets()
{
    return clipboard ? clipboard->pasteTargets : QSet<int>();
}

// The kinds noted during selection, without counts: ten copied wires give one entry.
QSet<int> Clipboard::getCopiedKinds()
{
    return clipboard ? clipboard->copiedKinds : QSet<int>();
}
