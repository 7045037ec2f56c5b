/*
 * Works out how far each item has to move along one axis, without moving any. planOf turns a kind
 * into a rule, an axis and a reference, and arrange runs that rule on the measured extents. Rules
 * that depend on neighbours get the items sorted by centre first, and their shifts follow that new
 * order. onLattice is a separate last step for the caller, as arrange returns unrounded shifts.
 */
#include "command/cmd/arrangement.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace cmd {

namespace {

// Captions by kind, translated in the context of cmd::Arrangement.
const char* const captions[Arrangement::TYPE_COUNT] = {
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Horizontal arrangement"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Vertical arrangement"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Z arrangement"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Horizontal arrangement - equal distance"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Vertical arrangement - equal distance"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Z arrangement - equal distance"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Horizontal arrangement - left"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Horizontal arrangement - right"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Vertical arrangement - top"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Vertical arrangement - bottom"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Z arrangement - front"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Z arrangement - back"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align left"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align right"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align bottom"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align top"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align front"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align back"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align horizontally"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align vertically"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align depth"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align to left element"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align to right element"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align to top element"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align to bottom element"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align to front element"),
    QT_TRANSLATE_NOOP("cmd::Arrangement", "Align to back element"),
};

} // namespace

Arrangement::Arrangement() : Base(nullptr) {}

// The table is indexed by the enum value, so its order must follow ArrangementType. Its texts are
// only marked for translation there and looked up on each call, so the result follows the
// translators installed at that moment. A value outside the table, such as 27, gives an empty
// string.
QString Arrangement::caption(ArrangementType type)
{
    const int index = int(type);
    if (index < 0 || index >= TYPE_COUNT)
        return QString();
    return QCoreApplication::translate("cmd::Arrangement", captions[index]);
}

// These have to stay the same kinds as those for which planOf returns axis 2.
bool Arrangement::isDepthKind(ArrangementType type)
{
    switch (type) {
    case AlongZ:
    case AlongZEqualInterspace:
    case AlongZFront:
    case AlongZBack:
    case AlignFront:
    case AlignBack:
    case AlignDepth:
    case AlignToFrontElement:
    case AlignToBackElement:
        return true;
    default:
        return false;
    }
}

// A kind without a caption leaves the present name as it is.
void Arrangement::setArrangementName()
{
    const QString text = caption(arrangementType);
    if (!text.isEmpty())
        setName(text);
}

namespace arrangement {

Plan planOf(Arrangement::ArrangementType type, bool yDown)
{
    using A = Arrangement;
    // On y, "top" is the High edge where y grows upwards and the Low one where it grows downwards.
    const Reference top = yDown ? Reference::Low : Reference::High;
    const Reference bottom = yDown ? Reference::High : Reference::Low;
    // There is no default label, so a compiler that checks switches over enums can point out a new
    // kind without a plan.
    switch (type) {
    case A::Horizontal:
        return {Rule::Spacing, 0, Reference::Centre};
    case A::Vertical:
        return {Rule::Spacing, 1, Reference::Centre};
    case A::AlongZ:
        return {Rule::Spacing, 2, Reference::Centre};
    case A::HorizontalEqualInterspace:
        return {Rule::EqualGaps, 0, Reference::Centre};
    case A::VerticalEqualInterspace:
        return {Rule::EqualGaps, 1, Reference::Centre};
    case A::AlongZEqualInterspace:
        return {Rule::EqualGaps, 2, Reference::Centre};
    case A::HorizontalLeft:
        return {Rule::Spacing, 0, Reference::Low};
    case A::HorizontalRight:
        return {Rule::Spacing, 0, Reference::High};
    case A::VerticalTop:
        return {Rule::Spacing, 1, top};
    case A::VerticalBottom:
        return {Rule::Spacing, 1, bottom};
    // Front is the larger z, whatever yDown says; the flag affects only the y axis.
    case A::AlongZFront:
        return {Rule::Spacing, 2, Reference::High};
    case A::AlongZBack:
        return {Rule::Spacing, 2, Reference::Low};
    case A::AlignLeft:
        return {Rule::EdgeAlignment, 0, Reference::Low};
    case A::AlignRight:
        return {Rule::EdgeAlignment, 0, Reference::High};
    case A::AlignBottom:
        return {Rule::EdgeAlignment, 1, bottom};
    case A::AlignTop:
        return {Rule::EdgeAlignment, 1, top};
    case A::AlignFront:
        return {Rule::EdgeAlignment, 2, Reference::High};
    case A::AlignBack:
        return {Rule::EdgeAlignment, 2, Reference::Low};
    // Items in a horizontal line share their y, so this kind works on axis 1, and the vertical one
    // below on axis 0.
    case A::AlignHorizontal:
        return {Rule::CentreAlignment, 1, Reference::Centre};
    case A::AlignVertical:
        return {Rule::CentreAlignment, 0, Reference::Centre};
    case A::AlignDepth:
        return {Rule::CentreAlignment, 2, Reference::Centre};
    case A::AlignToLeftElement:
        return {Rule::Packing, 0, Reference::Low};
    case A::AlignToRightElement:
        return {Rule::Packing, 0, Reference::High};
    case A::AlignToTopElement:
        return {Rule::Packing, 1, top};
    case A::AlignToBottomElement:
        return {Rule::Packing, 1, bottom};
    case A::AlignToFrontElement:
        return {Rule::Packing, 2, Reference::High};
    case A::AlignToBackElement:
        return {Rule::Packing, 2, Reference::Low};
    }
    // Reached only by a value outside the enum, which gets the default plan: spacing by centres
    // along x.
    return {};
}

// These rules place an item by its neighbours or its rank in the row; the two alignment rules
// treat each item alone and need no order.
bool sorts(Rule rule)
{
    return rule == Rule::Spacing || rule == Rule::EqualGaps || rule == Rule::Packing;
}

// Sorts indices instead of the extents, so that callers can find the original items: centres 5, 1,
// 3 give 1, 2, 0. The centres must not be NaN, since the comparison would then be no valid
// ordering.
QVector<int> sortedOrder(const QVector<Extent>& items)
{
    QVector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&items](int a, int b) { return items.at(a).centre < items.at(b).centre; });
    return order;
}

// Example: references 0, 2, 10, 12 give a step of 12 / 3 = 4 and targets 4 and 8, so the shifts
// are 0, 2, -2, 0. The row is sorted by centre even when an edge is the reference, so the step is
// negative if a wide last item has its low edge before that of the first.
QVector<float> spacing(const QVector<Extent>& sorted, Reference reference)
{
    const int n = sorted.size();
    QVector<float> shifts(n, 0.0f);
    // With fewer than three items there is nothing between the outer ones; this also keeps the
    // divisor n - 1 from being zero.
    if (n < 3)
        return shifts;
    const float first = sorted.first().value(reference);
    const float step = (sorted.last().value(reference) - first) / float(n - 1);
    float offset = 0.0f;
    for (int j = 1; j < n - 1; ++j) {
        offset += step;
        shifts[j] = first + offset - sorted.at(j).value(reference);
    }
    return shifts;
}

// Example: extents 0..2, 3..5 and 9..10 leave 9 - 2 - 2 = 5 of free room for two gaps of 2.5. The
// middle item shifts by 2 + 2.5 - 3 = 1.5 to 4.5..6.5.
QVector<float> equalGaps(const QVector<Extent>& sorted)
{
    const int n = sorted.size();
    QVector<float> shifts(n, 0.0f);
    if (n < 3)
        return shifts;
    float inner = 0.0f;
    for (int j = 1; j < n - 1; ++j)
        inner += sorted.at(j).high - sorted.at(j).low;
    const float gap = (sorted.last().low - sorted.first().high - inner) / float(n - 1);
    float previousHigh = sorted.first().high;
    for (int j = 1; j < n - 1; ++j) {
        shifts[j] = previousHigh + gap - sorted.at(j).low;
        // The next gap starts at this item's new edge, so its own shift is included.
        previousHigh = sorted.at(j).high + shifts[j];
    }
    return shifts;
}

// Also accepts Centre as the edge, which alignCentres relies on. An edge at 7 and a target of 10
// give a shift of 3.
QVector<float> alignEdges(const QVector<Extent>& items, Reference edge, float target)
{
    QVector<float> shifts(items.size(), 0.0f);
    for (int i = 0; i < items.size(); ++i)
        shifts[i] = target - items.at(i).value(edge);
    return shifts;
}

QVector<float> alignCentres(const QVector<Extent>& items, float target)
{
    return alignEdges(items, Reference::Centre, target);
}

// Example for Low: 0..2, 5..6, 9..12 give shifts 0, -3, -6 and end as 0..2, 2..3, 3..6. For High
// the last item stays, and the shifts are 6, 3, 0.
QVector<float> pack(const QVector<Extent>& sorted, Reference anchor)
{
    const int n = sorted.size();
    QVector<float> shifts(n, 0.0f);
    if (n < 2)
        return shifts;
    // Running sum: an item moves as far as its neighbour on the anchor's side, plus the original
    // gap between the two.
    float shift = 0.0f;
    if (anchor == Reference::High) {
        float facing = sorted.last().low;
        for (int j = n - 2; j >= 0; --j) {
            shift += facing - sorted.at(j).high;
            shifts[j] = shift;
            // The unmoved edge is kept on purpose: the neighbour's movement is already in shift
            // and would otherwise count twice.
            facing = sorted.at(j).low;
        }
    } else {
        float facing = sorted.first().high;
        for (int j = 1; j < n; ++j) {
            shift += facing - sorted.at(j).low;
            shifts[j] = shift;
            facing = sorted.at(j).high;
        }
    }
    return shifts;
}

float extremeEdge(const QVector<Extent>& items, Reference edge)
{
    if (items.isEmpty())
        return 0.0f;
    float value = items.first().value(edge);
    // Any reference but High takes the minimum.
    for (const Extent& item : items)
        value = edge == Reference::High ? std::max(value, item.high) : std::min(value, item.value(edge));
    return value;
}

Outcome arrange(const Plan& plan, const QVector<Extent>& items, float edge, float centre)
{
    Outcome outcome;
    if (!sorts(plan.rule)) {
        // The alignment rules keep the given order, so order[i] is simply i.
        outcome.order.resize(items.size());
        std::iota(outcome.order.begin(), outcome.order.end(), 0);
        outcome.shifts =
            plan.rule == Rule::EdgeAlignment ? alignEdges(items, plan.reference, edge) : alignCentres(items, centre);
        return outcome;
    }
    // From here on, shifts[i] belongs to items[order[i]], not to items[i]. With the order 1, 2, 0
    // the first shift is for item 1, so a caller has to re-sort its list or go through order.
    outcome.order = sortedOrder(items);
    QVector<Extent> sorted;
    sorted.reserve(items.size());
    for (int index : outcome.order)
        sorted << items.at(index);
    switch (plan.rule) {
    case Rule::Spacing:
        outcome.shifts = spacing(sorted, plan.reference);
        break;
    case Rule::EqualGaps:
        outcome.shifts = equalGaps(sorted);
        break;
    // Only Packing gets here, as the rules that do not sort have returned above.
    default:
        outcome.shifts = pack(sorted, plan.reference);
        break;
    }
    return outcome;
}

// A shift that is infinite or NaN becomes 0, so the item stays where it is.
float onLattice(float shift)
{
    if (!std::isfinite(shift))
        return 0.0f;
    // Example: 0.3 * 1024 = 307.2 is rounded to 307, giving 0.2998046875. 1024 is a power of two,
    // so the division adds no rounding error of its own, and halves round away from zero, so
    // opposite shifts stay exact opposites.
    return float(std::round(double(shift) * 1024.0) / 1024.0);
}

} // namespace arrangement

} // namespace cmd
