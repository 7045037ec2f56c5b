#pragma once

// The bodies of the starter library's parts: shapes that look like the real parts (body, front step,
// toggle, terminal screws, rail clip), their colours, their mounting bonds and the stretch zone of
// parts that are cut to length.

#include "starterkit/startertable.h"

#include <QColor>
#include <QList>
#include <QString>

#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>

#include <memory>

class CompositionBond;

namespace starterkit {

/// The bond types of the starter library; a bond joins the types its "joins" list names.
namespace bondtype {
constexpr const char* RAIL = "TS35 rail";            ///< front of a TS 35 rail
constexpr const char* ON_RAIL = "TS35 device";       ///< back clip of a device mounted on a rail
constexpr const char* PLATE_FACE = "mounting plate"; ///< front face of a mounting plate
constexpr const char* ON_PLATE = "plate mounted";    ///< back of a rail or duct screwed onto a plate
constexpr const char* PLATE_SEAT = "plate seat";     ///< the studs of an enclosure that carry its plate
constexpr const char* PLATE_BACK = "plate centre";   ///< back centre of a mounting plate
constexpr const char* DOOR_SEAT = "door seat";       ///< front opening of an enclosure
constexpr const char* DOOR_BACK = "door centre";     ///< back centre of a door
constexpr const char* DUCT_TOP = "duct cover seat";  ///< open top of a cable duct
constexpr const char* COVER_BACK = "duct cover";     ///< back of a cable duct cover
} // namespace bondtype

/// One coloured solid of a part.
struct ShapePiece
{
    TopoDS_Shape shape;
    QColor colour;
};

/// A bond before it is made: its figure and its types.
struct BondDef
{
    enum Figure { Point, Segment, Plane };
    Figure figure = Point;
    gp_Pnt first;           ///< the point, the segment's start, or the plane's corner
    gp_Pnt second;          ///< the segment's end, or the plane's opposite corner (the plane is z = first.Z())
    QString type;           ///< what the bond is
    QStringList joins;      ///< the types it joins
    int maxConnections = 1; ///< 0: any number
};

/// What a part is made of, in the part's own frame: x across (width), y up (height), z out of the
/// mounting surface towards the viewer (depth); the part's back lies at z = 0.
struct PartGeometry
{
    QList<ShapePiece> pieces;
    QList<BondDef> bonds;
    /// Parts cut to length stretch along x between these two values; both 0 for a part of fixed size.
    double stretchFrom = 0.0;
    double stretchTo = 0.0;
};

/// The geometry of a part of the table. Throws a text naming the failure when the kernel fails.
PartGeometry buildGeometry(const TablePart& part);

/// The distance (mm) below which two starter bonds that may join count as joined.
constexpr float CONNECTION_RADIUS = 0.5f;

/// A bond made from its definition: new-format types, offered at every depth of a composition tree.
std::shared_ptr<CompositionBond> makeBond(const BondDef& def);

/// The distance of a device's rail clip from its bottom edge (the rail's centre line).
double railAxisHeight(const TablePart& part);

} // namespace starterkit
