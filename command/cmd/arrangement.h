#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QString>
#include <QVector>

#include <gp_Vec.hxx>

namespace cmd {

/// The arrange and align actions: selected items spaced evenly, lined up on a common edge or centre,
/// or packed edge to edge along one axis, as one undoable step. The subclasses measure and move the
/// items of their designer; the rules themselves are the pure functions of namespace arrangement.
/// Undo moves every item back by the translation recorded for it.
class EDITKIT_EXPORT Arrangement : public Base
{
    Q_OBJECT

public:
    enum ArrangementType : qint32 {
        Horizontal = 0,
        Vertical = 1,
        AlongZ = 2,
        HorizontalEqualInterspace = 3,
        VerticalEqualInterspace = 4,
        AlongZEqualInterspace = 5,
        HorizontalLeft = 6,
        HorizontalRight = 7,
        VerticalTop = 8,
        VerticalBottom = 9,
        AlongZFront = 10,
        AlongZBack = 11,
        AlignLeft = 12,
        AlignRight = 13,
        AlignBottom = 14,
        AlignTop = 15,
        AlignFront = 16,
        AlignBack = 17,
        AlignHorizontal = 18,
        AlignVertical = 19,
        AlignDepth = 20,
        AlignToLeftElement = 21,
        AlignToRightElement = 22,
        AlignToTopElement = 23,
        AlignToBottomElement = 24,
        AlignToFrontElement = 25,
        AlignToBackElement = 26,
    };
    static constexpr int TYPE_COUNT = 27;

    Arrangement();

    ArrangementType getArrangementType() const { return arrangementType; }
    /// One translation per item, at the item's index in the (possibly re-sorted) item list.
    QList<gp_Vec> getTranslations() const { return translations; }

    /// The undo-menu caption of the kind, translated in this class's context.
    static QString caption(ArrangementType type);
    /// True for the kinds that work along z: only 3D objects have a rule for them.
    static bool isDepthKind(ArrangementType type);

protected:
    /// Sets the name to the translated caption of the kind.
    void setArrangementName();

    ArrangementType arrangementType = Horizontal;
    QList<gp_Vec> translations;
};

/// The rules of the arrangement kinds over one axis. An item is reduced to its extent along the axis;
/// every function returns one shift per item given, in the order given, and moves nothing itself.
namespace arrangement {

/// What a kind does with the items.
enum class Rule {
    Spacing,         ///< outer items stay, the references of the others spread evenly between theirs
    EqualGaps,       ///< outer items stay, the others placed so that all gaps between neighbours are equal
    EdgeAlignment,   ///< every item's edge onto the common edge
    CentreAlignment, ///< every item's centre onto the common centre
    Packing,         ///< the anchor stays, the others edge to edge going away from it, order kept
};

/// Which value of an item a rule reads: its centre, or its edge with the smaller (Low) or the larger
/// (High) coordinate. For packing it names the end of the sorted row where the anchor stands.
enum class Reference { Centre, Low, High };

/// How one kind works on a kind of designer.
struct Plan
{
    Rule rule = Rule::Spacing;
    int axis = 0; ///< 0 x, 1 y, 2 z
    Reference reference = Reference::Centre;
};

/// The plan of the kind. yDown is true for sheets, whose y grows downwards, so that their top edge is
/// the Low one and "top-most" the smallest y.
EDITKIT_EXPORT Plan planOf(Arrangement::ArrangementType type, bool yDown);
/// True for the rules that sort the items by their centre first.
EDITKIT_EXPORT bool sorts(Rule rule);

/// An item along the axis.
struct Extent
{
    float low = 0.0f;
    float high = 0.0f;
    float centre = 0.0f;

    float value(Reference reference) const
    {
        return reference == Reference::Low ? low : reference == Reference::High ? high : centre;
    }
};

/// Indices of the items in ascending order of their centres; equal centres keep their given order.
EDITKIT_EXPORT QVector<int> sortedOrder(const QVector<Extent>& items);
/// Items sorted ascending: first and last stay, the others' reference values spread evenly between
/// theirs (the step summed in single precision).
EDITKIT_EXPORT QVector<float> spacing(const QVector<Extent>& sorted, Reference reference);
/// Items sorted ascending: first and last stay, all gaps between neighbours become equal (negative
/// when the items overlap more than the room between the outer ones).
EDITKIT_EXPORT QVector<float> equalGaps(const QVector<Extent>& sorted);
/// Every item's Low or High edge onto the given edge.
EDITKIT_EXPORT QVector<float> alignEdges(const QVector<Extent>& items, Reference edge, float target);
/// Every item's centre onto the given centre.
EDITKIT_EXPORT QVector<float> alignCentres(const QVector<Extent>& items, float target);
/// Items sorted ascending: the anchor (first for Low, last for High) stays, each other item touches
/// the one before it going away from the anchor; edges are read before anything moves.
EDITKIT_EXPORT QVector<float> pack(const QVector<Extent>& sorted, Reference anchor);
/// The smallest Low edge or the largest High edge of the items (0 for none).
EDITKIT_EXPORT float extremeEdge(const QVector<Extent>& items, Reference edge);

/// The outcome of one kind on a list of items.
struct Outcome
{
    QVector<int> order;    ///< the new item order (the given order for the rules that do not sort)
    QVector<float> shifts; ///< shift along the axis of the item order[i], at i
};

/// Runs the plan's rule. edge is the common edge for edge alignment, centre the common centre for
/// centre alignment (both as the caller's union and mean give them); the other rules ignore them.
EDITKIT_EXPORT Outcome arrange(const Plan& plan, const QVector<Extent>& items, float edge, float centre);

/// The shift rounded to a multiple of 1/1024, as every command moves its items. Coordinates on that
/// lattice then stay on it, so that moving an item by the recorded shift and back gives its very
/// coordinates (a shift of arbitrary bits would leave them an ulp off after undo).
EDITKIT_EXPORT float onLattice(float shift);

} // namespace arrangement

} // namespace cmd
