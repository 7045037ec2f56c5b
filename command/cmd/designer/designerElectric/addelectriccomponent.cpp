/*
 * Puts components on a designer's scheme, each at a given place in the list of its kind or at the
 * end. Construction fixes the scheme and does any layout, so geometry is settled before the
 * command runs. Running it sorts the components by kind, drops those that are already present or
 * break the one-element-per-ZOKID rule, and inserts the rest, with pre-relation commands before
 * and post-relation commands after. The project form starts with an empty list, creates its
 * complex element on the first run and is from then on an ordinary add of that element.
 */
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"

#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designercomplex.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <functional>

namespace cmd {

namespace {

// Read once, at construction: the command keeps this scheme even if the designer later shows
// another. A null designer gives a null scheme, and execute() then changes nothing.
std::shared_ptr<ElectricScheme> schemeOf(Designer* designer)
{
    return designer ? designer->getElectricScheme() : nullptr;
}

// Tests the type tag, and null as well, so that a caller may static-cast to ElectricElement after
// a true result.
bool isElement(const std::shared_ptr<ElectricComponent>& component)
{
    return component && component->getType() == ElectricComponent::ELECTRIC_ELEMENT_TYPE;
}

/// One kind's components with the positions they are to take (-1: appended after the others).
struct Placed
{
    std::shared_ptr<ElectricComponent> component;
    int position;
};

/// Inserts in ascending position order, so that every component lands where it stood; those without a
/// position are appended in list order. Components already in the list are left alone: holds tells
/// whether the list has the component, in constant time for the kinds whose scheme keeps their
/// membership; for the others the list is gathered into a set once, or scanned for each of up to four
/// components. The copy of the list is let go before the first insertion, so that the scheme's list
/// is not copied by it.
template <class T, class Insert>
void insertInOrder(QList<Placed> entries, QList<std::shared_ptr<T>> current, Insert insert,
                   std::function<bool(const T*)> holds = nullptr)
{
    // Callers must pass entries of kind T only, since the casts below are unchecked; execute()
    // ensures this by sorting on getType().
    if (entries.isEmpty())
        return;
    // Entries without a position go last, and the stable sort keeps list order among equals:
    // positions 5, -1, 2 become 2, 5, -1. Ascending order matters. If A, B, C stood at 0, 1, 2
    // before D and only D is left, inserting A, B, C in turn gives A, B, C, D; starting with C
    // would clamp it to index 1, behind D.
    std::stable_sort(entries.begin(), entries.end(), [](const Placed& a, const Placed& b) {
        if ((a.position < 0) != (b.position < 0))
            return a.position >= 0;
        return a.position < b.position;
    });
    // Membership is settled for the whole batch before the first insertion, because the copy of
    // the list is released by then.
    QVector<bool> heldBefore(entries.size(), false);
    if (holds) {
        for (int i = 0; i < entries.size(); ++i)
            heldBefore[i] = holds(static_cast<const T*>(entries.at(i).component.get()));
    } else if (entries.size() > 4) {
        QSet<const ElectricComponent*> held;
        held.reserve(current.size());
        for (const auto& item : current)
            held.insert(item.get());
        for (int i = 0; i < entries.size(); ++i)
            heldBefore[i] = held.contains(entries.at(i).component.get());
    } else {
        for (int i = 0; i < entries.size(); ++i)
            for (const auto& item : current)
                if (static_cast<const ElectricComponent*>(item.get()) == entries.at(i).component.get()) {
                    heldBefore[i] = true;
                    break;
                }
    }
    // The size is kept and counted by hand from here on, as the list copy is dropped on the next
    // line.
    int size = current.size();
    current = QList<std::shared_ptr<T>>();
    // Catches a component listed twice in the batch, which heldBefore cannot show because neither
    // entry was in the list beforehand.
    QSet<const ElectricComponent*> inserted;
    for (int i = 0; i < entries.size(); ++i) {
        const Placed& entry = entries.at(i);
        if (heldBefore.at(i) || inserted.contains(entry.component.get()))
            continue;
        inserted.insert(entry.component.get());
        // A position past the end is clamped, which happens when the list has become shorter:
        // position 7 in a list of 4 inserts at 4, the end.
        const int at = entry.position < 0 ? size : std::min(entry.position, size);
        insert(at, std::static_pointer_cast<T>(entry.component));
        ++size;
    }
}

} // namespace

// The list form loads labels and rebuilds bounds itself in layoutRow(); the single form below
// leaves that to its caller.
AddElectricComponent::AddElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components,
                                           Designer* designer, bool layout)
    : Base(designer), components(components), scheme(schemeOf(designer))
{
    setUp();
    if (layout)
        layoutRow();
}

// Layout applies to elements alone, so a node or wire keeps its position even when layout is true.
AddElectricComponent::AddElectricComponent(std::shared_ptr<ElectricComponent> component, Designer* designer,
                                           bool layout)
    : Base(designer), components({component}), scheme(schemeOf(designer))
{
    setUp();
    if (layout && isElement(component))
        layoutBeside();
}

// A component that is not an element is still added, but the point is ignored.
AddElectricComponent::AddElectricComponent(std::shared_ptr<ElectricComponent> component, QPointF point,
                                           Designer* designer)
    : Base(designer), components({component}), scheme(schemeOf(designer))
{
    setUp();
    if (isElement(component))
        layoutAtPoint(point);
}

// The component list stays empty here; execute() takes that, together with the project, as the
// sign that the complex element has yet to be made.
AddElectricComponent::AddElectricComponent(std::shared_ptr<Project> project, int schemeIndex, const QPoint& position,
                                           Designer* designer)
    : Base(designer), scheme(schemeOf(designer)), schemeIndex(schemeIndex), project(std::move(project)),
      position(position)
{
    setUp();
}

// Shared by the four constructors, so each form carries the same name, group, thread and change
// mark.
void AddElectricComponent::setUp()
{
    setName(tr("Add electric component"));
    setGroup(GROUP_EDIT);
    setExecTime(EXEC_CALLER_THREAD);
    // Set at construction: an add recorded without running must already say what it changed.
    markElectricalSchemeChanged();
}

// Keeps a running rectangle of the occupied row: it starts as the scheme's bounds and grows to the
// right by each element placed, so the next one starts where the last ended.
void AddElectricComponent::layoutRow()
{
    if (!scheme)
        return;
    QRectF row = scheme->getBoundingRect();
    for (const auto& component : components) {
        if (!isElement(component))
            continue;
        auto element = std::static_pointer_cast<ElectricElement>(component);
        element->loadLabelsFromParameters();
        element->rebuildBoundingRect();
        element->updateAltGridSnapPoints();
        const QRectF global = element->globalBoundingRect();
        // On an empty scheme the first element stays where it is, apart from the grid, and becomes
        // the start of the row.
        if (row.isEmpty()) {
            row = global;
        } else {
            // The rectangles have y pointing down while translate() takes y up, hence the swapped
            // order in the second term. With the row's right edge at 100 and top at 10, an element
            // at left 0, top 30 moves by (100, 20) and ends at left 100, top 10.
            element->translate(Vec2f(float(row.right() - global.left()), float(global.top() - row.top())), false);
            row.setWidth(row.width() + element->boundingRect().width());
        }
        // Snapping comes after the row was extended, so the grid shift of one element is not
        // carried on to the next.
        scheme->correcPositionToGrid({element});
    }
}

// Does one step of layoutRow() for the first component, which the constructor has checked to be an
// element. It uses the element's bounds as they are, so labels and bounds must be up to date
// beforehand.
void AddElectricComponent::layoutBeside()
{
    if (!scheme)
        return;
    auto element = std::static_pointer_cast<ElectricElement>(components.first());
    const QRectF row = scheme->getBoundingRect();
    const QRectF global = element->globalBoundingRect();
    if (!row.isEmpty())
        element->translate(Vec2f(float(row.right() - global.left()), float(global.top() - row.top())), false);
    scheme->correcPositionToGrid(components);
}

void AddElectricComponent::layoutAtPoint(const QPointF& point)
{
    auto element = std::static_pointer_cast<ElectricElement>(components.first());
    const auto symbol = element->getElectricSymbol();
    // Without a symbol, the element's own origin is placed on the point instead of the symbol's
    // centre.
    const QPointF centre = element->mapToScene(symbol ? symbol->boundingRect().center() : QPointF());
    // The centre is in scene coordinates, y down, and the point has y up, so the y values are
    // added. A centre at scene (10, 20) has height -20; for the point (30, 50) the move is (20,
    // 70), which brings it to height 50.
    element->translate(Vec2f(float(point.x() - centre.x()), float(centre.y() + point.y())), false);
    if (scheme)
        scheme->correcPositionToGrid({element});
}

// Hands over the current list, so for the project form the reversal must be taken after the first
// run if it is to hold the made complex element. The relation commands go along, reversed.
std::shared_ptr<Base> AddElectricComponent::getReversed()
{
    auto reversed = std::make_shared<RemoveElectricComponent>(components, designer);
    reversed->setReverse(!isReverse());
    makeReversedRelationalCommands(reversed);
    return reversed;
}

void AddElectricComponent::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

// Brings the project tree and the designer's view up to date once the command is done; execute()
// itself redraws neither.
void AddElectricComponent::dispose()
{
    refreshProjectTree();
    if (designer)
        designer->refresh();
    setDisposed(true);
}

bool AddElectricComponent::isEmpty()
{
    return components.isEmpty();
}

bool AddElectricComponent::notesItsChanges() const
{
    return scheme && scheme->getSchemeType() == ElectricScheme::ELECTRIC_SCHEME;
}

ExecutionStatus AddElectricComponent::execute()
{
    // Without a scheme the command counts as executed but changes nothing and runs no relation
    // commands.
    if (!scheme)
        return EXECUTED;
    if (canExecuteFirstTime()) {
        executePreRelationCommands();
        const bool complex = scheme->getSchemeType() == ElectricScheme::COMPLEX_SCHEME;
        // Holds for the project form until its element is made. A redo finds the list filled and
        // takes the other branch, which puts back the same object instead of making a second one.
        if (project && components.isEmpty()) {
            if (complex && designer) {
                auto element = designer->asDesignerComplex()->addSwitchBoardProject(project, schemeIndex, position);
                if (!element)
                    return NOT_EXECUTED;
                // The complex project puts the element on its scheme; one that did not is added here.
                auto target = std::static_pointer_cast<ComplexScheme>(scheme);
                if (!target->getComplexElements().contains(element) && !target->addComplexElement(element))
                    return NOT_EXECUTED;
                // Kept so that the reversal and later runs work on this very element.
                components.append(element);
            }
        } else {
            QList<Placed> nodes, wires, elements, labels, blocks, groups;
            QList<std::shared_ptr<ComplexElement>> complexElements;
            for (int i = 0; i < components.size(); ++i) {
                const auto& component = components.at(i);
                if (!component)
                    continue;
                // Positions are matched by index in the full list, so skipped nulls do not shift
                // them. A missing entry counts as -1, which appends; without setListPositions()
                // the whole list is therefore appended.
                const Placed entry{component, listPositions.value(i, -1)};
                switch (component->getType()) {
                case ElectricComponent::ELECTRIC_ELEMENT_TYPE:
                    elements << entry;
                    break;
                case ElectricComponent::ELECTRIC_NODE_TYPE:
                    // A connection node of a complex element belongs to that element.
                    if (!std::static_pointer_cast<ElectricNode>(component)->getComplexNode())
                        nodes << entry;
                    break;
                case ElectricComponent::ELECTRIC_WIRE_TYPE:
                    wires << entry;
                    break;
                case ElectricComponent::ELECTRIC_LABEL_TYPE:
                    labels << entry;
                    break;
                case ElectricComponent::ELECTRIC_BLOCK_TYPE:
                    blocks << entry;
                    break;
                case ElectricComponent::ELECTRIC_GROUP_TYPE:
                    groups << entry;
                    break;
                case ElectricComponent::ELECTRIC_COMPLEX_ELEMENT_TYPE:
                    // On a scheme that is not complex, complex elements are passed over, because
                    // the scheme is cast to ComplexScheme further down.
                    if (complex)
                        if (auto element = std::dynamic_pointer_cast<ComplexElement>(component))
                            complexElements << element;
                    break;
                default:
                    break;
                }
            }
            ElectricScheme& s = *scheme;
            // Nodes and wires pass a membership test from the scheme, which spares a scan of its
            // lists. The kinds below have none and use the set or the short scan in
            // insertInOrder().
            insertInOrder(
                nodes, s.getElectricNodes(),
                [&s](int at, std::shared_ptr<ElectricNode> n) { s.insertElectricNode(at, n); },
                std::function<bool(const ElectricNode*)>([&s](const ElectricNode* n) { return s.holdsNode(n); }));
            insertInOrder(
                wires, s.getElectricWires(),
                [&s](int at, std::shared_ptr<ElectricWire> w) { s.insertElectricWire(at, w); },
                std::function<bool(const ElectricWire*)>([&s](const ElectricWire* w) { return s.holdsWire(w); }));
            // Elements keep the scheme's rule: one element per ZOKID.
            if (!elements.isEmpty()) {
                // Maps each ZOKID to the element that owns it, first from the scheme and then from
                // the batch as entries are accepted. Of two new elements with one ZOKID, the first
                // in list order wins.
                QHash<ZOKID, const ElectricElement*> held;
                for (const auto& element : s.getElectricElements())
                    held.insert(element->getZOKID(), element.get());
                for (auto it = elements.begin(); it != elements.end();) {
                    const ZOKID id = std::static_pointer_cast<ElectricElement>(it->component)->getZOKID();
                    const ElectricElement* same = held.value(id, nullptr);
                    // The very same object is let through here, since insertInOrder() skips it
                    // anyway. A rejected element leaves this run's batch but stays in the
                    // command's component list.
                    if (same && same != it->component.get()) {
                        it = elements.erase(it);
                    } else {
                        held.insert(id, static_cast<const ElectricElement*>(it->component.get()));
                        ++it;
                    }
                }
            }
            insertInOrder(elements, s.getElectricElements(),
                          [&s](int at, std::shared_ptr<ElectricElement> e) { s.insertElectricElement(at, e); });
            insertInOrder(labels, s.getElectricLabels(),
                          [&s](int at, std::shared_ptr<ElectricLabel> l) { s.insertElectricLabel(l, at); });
            insertInOrder(blocks, s.getElectricBlocks(),
                          [&s](int at, std::shared_ptr<ElectricBlock> b) { s.insertElectricBlock(b, at); });
            insertInOrder(groups, s.getElectricGroups(),
                          [&s](int at, std::shared_ptr<ElectricGroup> g) { s.insertElectricGroup(g, at, true); });
            if (!complexElements.isEmpty()) {
                auto target = std::static_pointer_cast<ComplexScheme>(scheme);
                // Complex elements bypass insertInOrder(), so their list positions are not used.
                // This copy is taken before the loop and does not show what the loop adds.
                const auto present = target->getComplexElements();
                for (const auto& element : complexElements)
                    if (!present.contains(element))
                        target->addComplexElement(element);
            }
        }
        // Runs after the insertions, so that relation commands find the components on the scheme.
        executePostRelationCommands();
        markElectricalSchemeChanged();
    }
    setExecuteFirstTime(true);
    // Limited to a visible electric designer; a hidden one or one of another type keeps its
    // displayed state.
    if (designer && designer->getDesignerType() == Designer::DESIGNER_ELECTRIC && designer->isVisible())
        designer->setDisplayedNotEmpty(true);
    return EXECUTED;
}

} // namespace cmd
