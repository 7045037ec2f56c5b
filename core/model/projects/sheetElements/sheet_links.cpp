// The kind-dependent steps of Sheet: links between projections, dimensions, descriptions, arrows and
// groups when a sheet is copied and components come and go, grouping, and the texts filled from
// parameters.
#include "core/model/projects/sheetElements/sheet.h"

#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/groupsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetlinks_p.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "core/model/selectionmanager.h"
#include "system/logger/emessage.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

// --- accessors shared with the storage ---

namespace sheetlinks {

// Four cases give the same null: a null component, a kind without a projection, a failed cast, and
// a component whose projection is not set. Callers that must tell "cannot have one" from "has
// none" ask standsOnProjection first.
std::shared_ptr<ModelviewProjection> projectionOf(const SheetComponentPtr& component)
{
    if (!component)
        return nullptr;
    switch (component->getType()) {
    case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        if (auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component))
            return arrow->getModelviewProjection();
        break;
    case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        if (auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component))
            return dimension->getModelviewProjection();
        break;
    case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        if (auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component))
            return dimension->getModelviewProjection();
        break;
    default:
        break;
    }
    return nullptr;
}

// Sets the component's end of the link only; the projection's own list of connected components is
// not touched, which is what linkInserted and unlinkRemoved take care of. True means the component
// is of a fitting kind and got the pointer, and that includes a null projection passed in to clear
// the link.
bool setProjection(const SheetComponentPtr& component, const std::shared_ptr<ModelviewProjection>& projection)
{
    if (!component)
        return false;
    switch (component->getType()) {
    case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
        if (auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component)) {
            arrow->setModelviewProjection(projection);
            return true;
        }
        break;
    case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
        if (auto dimension = std::dynamic_pointer_cast<DimensionSheet>(component)) {
            dimension->setModelviewProjection(projection);
            return true;
        }
        break;
    case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
        if (auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(component)) {
            dimension->setModelviewProjection(projection);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// The three kinds here are the ones the switches in projectionOf and setProjection handle. A new
// kind that hangs on a projection has to be added in all three places, or linkInserted and
// unlinkRemoved will pass it by.
bool standsOnProjection(const SheetComponentPtr& component)
{
    return component && (component->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) ||
                         component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE) ||
                         component->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE));
}

// The outer index of the result is the index of the description's item, so it can be handed back
// to appendItemArrow. A component that is not a description gives an empty outer list.
QList<QList<SheetComponentPtr>> itemArrows(const SheetComponentPtr& description)
{
    QList<QList<SheetComponentPtr>> lists;
    auto sheet = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description);
    if (!sheet)
        return lists;
    for (const std::shared_ptr<DescriptionItem>& item : qAsConst(*sheet->getItems())) {
        QList<SheetComponentPtr> arrows;
        if (item)
            for (const std::shared_ptr<DescriptionArrowSheet>& arrow : qAsConst(item->arrows))
                arrows.append(arrow);
        // A null item still adds an empty list, which keeps the later indexes aligned: items with
        // two arrows, null, and one arrow give lists of size 2, 0 and 1.
        lists.append(arrows);
    }
    return lists;
}

// Extends the item's arrow list and nothing else; no connection is made on the arrow or the
// description, and an arrow already listed is not looked for.
bool appendItemArrow(const SheetComponentPtr& description, int item, const SheetComponentPtr& arrow)
{
    auto sheet = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description);
    auto typed = std::dynamic_pointer_cast<DescriptionArrowSheet>(arrow);
    // The order matters: the range is tested before at(item) is reached, and the item itself may
    // be null.
    if (!sheet || !typed || item < 0 || item >= sheet->getItems()->size() || !sheet->getItems()->at(item))
        return false;
    sheet->getItems()->at(item)->arrows.append(typed);
    return true;
}

// A component of another kind yields a default-constructed look, with no sign that nothing was
// read.
DescriptionLook descriptionLook(const SheetComponentPtr& description)
{
    DescriptionLook look;
    if (auto sheet = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description)) {
        look.font = sheet->getFont();
        look.width = sheet->getWidth();
        look.position = sheet->getPosition().toPointF();
    }
    return look;
}

SheetComponentPtr newDescription()
{
    return std::make_shared<TechnicalDescriptionSheet>(QFont(), 0, QString());
}

} // namespace sheetlinks

// --- copy, insertion, removal, picking, scene ---

void Sheet::relinkCopies(const Sheet& source, const QList<SheetComponentPtr>& copies)
{
    // Positions in the source, found once: a copy of n components makes O(n) look-ups.
    QHash<const SheetComponent*, int> position;
    // Raw pointers serve as keys only while this call runs, during which the source sheet keeps
    // the components alive. Null slots get no entry.
    for (int i = 0; i < source.components.size(); ++i)
        if (source.components[i])
            position.insert(source.components[i].get(), i);
    // Relies on copies running parallel to source.components, null slots included: the original at
    // index 3 maps to copies[3]. The result is null for a null original, for one that is not on
    // the source sheet, and for an index past the end of copies, since QList::value returns a
    // default there.
    const auto copyOf = [&](const SheetComponentPtr& original) -> SheetComponentPtr {
        const int j = original ? position.value(original.get(), -1) : -1;
        return j >= 0 ? copies.value(j) : nullptr;
    };

    // Links may point to components further down the list, so all copies have to exist before this
    // loop starts. A pair with a null on either side is skipped without moving the indexes of the
    // others.
    for (int i = 0; i < source.components.size() && i < copies.size(); ++i) {
        const SheetComponentPtr& original = source.components[i];
        const SheetComponentPtr& copy = copies[i];
        if (!original || !copy)
            continue;
        switch (original->getType()) {
        case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
            // Both ends are connected here because arrows and dimensions have no case of their own
            // in this switch; their copies learn about the copied projection only through this
            // loop.
            for (const SheetComponentPtr& linked : *original->getConnectedComponents()) {
                const SheetComponentPtr target = copyOf(linked);
                if (!target) {
                    ZOK_LOG(EMessage::INFO, QStringLiteral("Nieprawidlowy indeks komponentu przy kpiowaniu wydruku - "
                                                           "komponenty podlaczone do ModelviewProjection"));
                    continue;
                }
                copy->connectComponent(target);
                target->connectComponent(copy);
            }
            break;
        case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE: {
            // Unlike a projection, a description is linked from its own side only; the target gets
            // no call back.
            for (const SheetComponentPtr& linked : *original->getConnectedComponents()) {
                const SheetComponentPtr target = copyOf(linked);
                if (!target) {
                    ZOK_LOG(EMessage::INFO, QStringLiteral("Nieprawidlowy indeks komponentu przy kpiowaniu wydruku - "
                                                           "komponenty podlaczone do opisu technicznego"));
                    continue;
                }
                copy->connectComponent(target);
            }
            const QList<QList<SheetComponentPtr>> arrows = sheetlinks::itemArrows(original);
            // Here k is the item index in the original, and it is reused for the copy. The copied
            // description must therefore already hold its items in the same order; where item k is
            // absent, appendItemArrow returns false and the arrow is left out.
            for (int k = 0; k < arrows.size(); ++k)
                for (const SheetComponentPtr& arrow : arrows[k]) {
                    const SheetComponentPtr target = copyOf(arrow);
                    if (!target) {
                        ZOK_LOG(EMessage::INFO, QStringLiteral("Nieprawidlowy indeks komponentu przy kpiowaniu "
                                                               "wydruku - strzalki opisu technicznego do itemow"));
                        continue;
                    }
                    sheetlinks::appendItemArrow(copy, k, target);
                }
            break;
        }
        case SheetComponent::SCT_GROUP_SHEET_TYPE: {
            // The group was copied empty: its members are the copies on this sheet.
            auto group = std::dynamic_pointer_cast<GroupSheet>(original);
            if (!group)
                break;
            for (const SheetComponentPtr& member : group->getGroupedComponents()) {
                const SheetComponentPtr target = copyOf(member);
                if (!target)
                    continue;
                // Clears the flag before the group takes the member, so a grouped state carried
                // over from the original is not in force when the copied group connects it.
                target->setGrouped(false);
                copy->connectComponent(target);
            }
            break;
        }
        default:
            break;
        }
    }
}

// Expects the component to know its projection already and adds the opposite direction, from
// projection to component. Other kinds, and components without a projection, are left as they are.
void Sheet::linkInserted(const SheetComponentPtr& component)
{
    if (!sheetlinks::standsOnProjection(component))
        return;
    if (const auto projection = sheetlinks::projectionOf(component))
        projection->connectComponent(component);
}

// Counterpart of linkInserted, with the extra work a group needs. The component must not be null,
// because the second branch dereferences it.
void Sheet::unlinkRemoved(const SheetComponentPtr& component)
{
    if (sheetlinks::standsOnProjection(component)) {
        if (const auto projection = sheetlinks::projectionOf(component))
            projection->unconnectComponent(component);
    } else if (component->isType(SheetComponent::SCT_GROUP_SHEET_TYPE)) {
        // Has to come before the group is detached from its outer group: the members are handed up
        // to that outer group, which is found through the group's own parent link.
        ungroupComponentsWithoutRemoving(component);
        // A group that leaves the sheet also leaves its outer group, which would hold it otherwise.
        auto group = std::static_pointer_cast<GroupSheet>(component);
        if (const SheetComponentPtr outer = group->isGrouped() ? group->getParentGroup() : nullptr)
            outer->unconnectComponent(component);
    }
}

// Only an arrow picked in arrow-head mode is tested against the point; everything else is
// accepted, so this narrows a hit found elsewhere and does not test one itself.
bool Sheet::takesPick(const SheetComponentPtr& component, QPointF point, bool byArrowHead)
{
    if (!byArrowHead || !component->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE))
        return true;
    auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(component);
    return !arrow || arrow->canBeSelectedByArrowHead(point);
}

// More than a query: for a projection it also puts a temporary image into the scene, so each call
// that returns true has changed the scene.
bool Sheet::keepsDrawingOnUpdate(const SheetComponentPtr& component)
{
    if (!component->isType(SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE))
        return false;
    auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component);
    if (!projection)
        return false;
    projection->addTemporaryImageToScene(scene, projection->getCenterOfGravity(), projection->getBoundingRect());
    return true;
}

// --- grouping ---

std::shared_ptr<GroupSheet> Sheet::groupComponents(QList<SheetComponentPtr> list)
{
    // The group is returned even when the list is too short to group; it is then empty and has not
    // been inserted into the sheet.
    auto group = std::make_shared<GroupSheet>();
    groupComponents(list, group);
    return group;
}

// A group passes this test as long as it is not itself grouped, which is how nested groups come
// about.
bool Sheet::canBeGrouped(const SheetComponentPtr& component)
{
    return component && !component->isGrouped() &&
           !component->isType(SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE) &&
           !component->isType(SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE) &&
           !component->isType(SheetComponent::SCT_DIMENSION_SHEET_TYPE);
}

// Members stay in the sheet's component list and the group is added as one more entry, so
// relinkCopies can later find both by position.
void Sheet::groupComponents(QList<SheetComponentPtr> list, std::shared_ptr<GroupSheet> group, int index)
{
    if (list.size() < 2) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot group less then 2 components"));
        return;
    }
    if (!group)
        return;
    // Without a project there is no selection manager; grouping still works and only the selection
    // steps drop out.
    const std::shared_ptr<SelectionManager> selection = parentProject ? parentProject->selector() : nullptr;
    for (const SheetComponentPtr& component : qAsConst(list)) {
        if (!canBeGrouped(component))
            continue;
        // Members leave the selection one by one and the group enters it at the end, so a member
        // is not left selected next to its group.
        if (selection)
            selection->unselectSheetComponent(component);
        group->connectComponent(component);
    }
    // A negative index means the end of the list: with five components on the sheet, -1 inserts at
    // 5.
    insertComponent(index < 0 ? components.size() : index, group);
    if (selection)
        selection->selectSheetComponent(group, SelectionManager::SelectionMode(0));
}

// Dissolves one level only. If outer holds a group of a and b, afterwards outer holds a and b
// directly. The emptied group is still on the sheet and still in outer; unlinkRemoved detaches it
// there.
void Sheet::ungroupComponentsWithoutRemoving(SheetComponentPtr component)
{
    auto group = std::dynamic_pointer_cast<GroupSheet>(component);
    if (!group)
        return;
    // Held in a local list because unconnectComponent changes the group's membership while the
    // loop runs.
    const QList<SheetComponentPtr> members = group->getGroupedComponents();
    const SheetComponentPtr outer = group->isGrouped() ? group->getParentGroup() : nullptr;
    for (const SheetComponentPtr& member : members) {
        // Leaves the old group before joining the outer one, so the member does not belong to two
        // groups at once.
        group->unconnectComponent(member);
        if (outer)
            outer->connectComponent(member);
    }
}

void Sheet::ungroupComponents(SheetComponentPtr component)
{
    if (!component || !component->isType(SheetComponent::SCT_GROUP_SHEET_TYPE)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wrong component type."));
        return;
    }
    // A selected group leaves the selection first: its frame, which the scene holds, is freed with it
    // and no selection list keeps a component that is no longer on the sheet.
    if (const std::shared_ptr<SelectionManager> selection = parentProject ? parentProject->selector() : nullptr)
        selection->unselectSheetComponent(component);
    // Covers the case without a project, where no selection manager has cleared the component's
    // own selected state.
    if (component->isSelected())
        component->unselect();
    removeComponent(component);
}

// --- labels ---

void Sheet::clearParameterValue(const QString& key)
{
    // Only the sheet's own parameters are searched, so a project parameter with the same key is
    // not cleared. An unknown key returns before the labels are refilled.
    const auto parameter = Parameter::findParameter(key, parameters);
    if (!parameter)
        return;
    parameter->clearValue();
    loadLabelsFromParameters();
}

void Sheet::loadLabelsFromParameters()
{
    // A local copy, so appending the project's parameters does not add them to the sheet's own
    // list.
    ParameterList candidates = parameters;
    if (parentProject)
        candidates += parentProject->getParameters();
    // A token needs at least one character between its dollar signs, so "$$" stays literal text.
    // In "$a$b$" only "$a$" matches and "b$" is left over as text.
    static const QRegularExpression token(QStringLiteral("(\\$[^$]+\\$)"));

    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components)) {
        if (!component || !component->isType(SheetComponent::SCT_TEXT_SHEET_TYPE))
            continue;
        auto text = std::dynamic_pointer_cast<TextSheet>(component);
        if (!text || !text->isExpression())
            continue;
        // One pass over the expression's own tokens: a value is copied into the result and never
        // searched again, so a value that reads "$key$" stays as it is.
        const QString expression = text->getExpression();
        // Two strings grow side by side: filled gets literal text and values, between gets the
        // literal text alone and is used for the emptiness check at the end.
        QString filled;
        QString between;
        bool anyValue = false;
        int copied = 0;
        QRegularExpressionMatchIterator matches = token.globalMatch(expression);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            // Takes the text between the previous token and this one. For "$a$/$b$" the first
            // token ends at 3 and the second starts at 4, so this is the one character "/"; with
            // values 2 and 5 the result is "2/5". The reference points into expression, which has
            // to stay unchanged meanwhile.
            const QStringRef before = expression.midRef(copied, match.capturedStart(1) - copied);
            filled += before;
            between += before;
            copied = match.capturedEnd(1);
            const QString found = match.captured(1);
            const QString key = QString(found).remove(QLatin1Char('$'));
            const auto parameter = Parameter::findParameter(key, candidates);
            QString value = parameter ? parameter->getContainForElectricElement() : QString();
            // A parameter of the project wins; an empty one leaves the sheet's own value.
            if (value.isEmpty())
                value = TitleBlock::ownValue(*this, key);
            // Null and empty differ here: an empty but non-null own value means the key is known
            // and merely blank, so nothing is logged.
            if (!parameter && value.isNull())
                ZOK_LOG(EMessage::INFO, QStringLiteral("Parameters key ") + found + QStringLiteral(" not found."));
            // One non-empty value is enough to keep all the literal text of the expression.
            anyValue = anyValue || !value.isEmpty();
            filled += value;
        }
        // Without tokens copied is still 0, so this is the whole expression and it passes through
        // unchanged; the copied > 0 test below keeps a plain "---" from being cleared. With an
        // empty value, "Page $a$" keeps "Page " because it contains letters.
        const QStringRef after = expression.midRef(copied);
        filled += after;
        between += after;
        // "$sheet_no$/$sheet_count$" with neither value would show a lone "/": what stands between
        // tokens that all came out empty is left out too, unless it says something itself.
        if (copied > 0 && !anyValue &&
            std::none_of(between.begin(), between.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            filled.clear();
        text->setText(filled, false);
        text->updateSelections();
    }
}
