#pragma once

#include "viewcraft_export.h"

#include "core/model/geometry/vec3f.h"

#include <QList>
#include <QPair>
#include <QVector>

#include <TopoDS_Shape.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

/// The decisions of the 3D view core that depend on numbers only: what a wheel step asks of the kernel
/// camera, the trackball vector, where a line of sight meets a plane, which bonds the overlay draws and
/// in which colours, and the segments of arcs, plane edges and mutable areas. The core calls these from
/// its event handlers and its overlay drawing.
class VIEWCRAFT_EXPORT XOC3DCoreLogic
{
public:
    // ---- wheel zoom
    /// The kernel camera call one wheel event asks for.
    struct WheelZoomRequest
    {
        enum Kind {
            NoZoom = 0,   ///< nothing to do (an unknown zoom style)
            ZoomAtCentre, ///< Zoom(0, 0, factor, factor)
            ZoomAtCursor, ///< StartZoomAtPoint(startX, startY), then ZoomAtPoint(0, 0, factor, factor)
        };
        Kind kind = NoZoom;
        int startX = 0;
        int startY = 0;
        int factor = 0;
    };

    /// A wheel event is ignored while any mouse button is held or when its delta is 0.
    static bool ignoresWheel(bool anyButtonHeld, int delta) { return anyButtonHeld || delta == 0; }
    /// The request for a wheel delta (120 a notch) at widget point (x, y). factor = integer part of
    /// delta (negated when reverseRoll) / divisor. Style 0 zooms at the cursor, 2 at the centre, 1 at the
    /// cursor when zooming in and at the centre when zooming out. Throws BaseException "Camera zoom.
    /// Wrong settings." for a divisor of 0 or less.
    static WheelZoomRequest wheelZoomRequest(int delta, bool reverseRoll, int divisor, int style, double x, double y);
    /// The wheel divisor for the setting "Camera/Zoom speed" (1 to 100).
    static int zoomDivisorForSpeed(int speed) { return 101 - speed; }

    // ---- trackball and projections
    /// The trackball vector of widget point (x, y) on a widget of width x height, of length 1 (the
    /// height term uses the radius itself, not its square). A widget without size gives (0, 0, 1).
    static Vec3f mapToSphere(int x, int y, int width, int height);
    /// Where the line through eye along direction meets the plane a·x + b·y + c·z + d = 0; the origin
    /// when the line misses the plane, runs parallel to it or lies in it.
    static gp_Pnt planeProjection(const gp_Pnt& eye, const gp_Dir& direction, double a, double b, double c, double d);

    // ---- bonds in the overlay
    /// What the overlay needs to know of one bond.
    struct BondLook
    {
        bool selected = false;
        bool marked = false;
        bool oldVersion = false;
        bool maxConnected = false;
    };
    enum BondColour { Black = 0, White, Grey, Red, Green };

    /// Whether a point, segment or plane bond is drawn. A bond at its connection limit is drawn only when
    /// marked; with versionFilter and displayOneBondVersion only bonds of the version in use are drawn.
    static bool drawsBond(const BondLook& bond, bool versionFilter, bool displayOneBondVersion,
                          bool useOldVersionBonds);
    /// Arcs have no version filter: only the connection limit counts.
    static bool drawsArcBond(const BondLook& bond) { return !bond.maxConnected || bond.marked; }
    /// Points drawn in the second pass, over all others.
    static bool pointInSecondPass(const BondLook& bond) { return bond.selected || bond.marked; }
    /// Inner colour of a point (the outer one is always black).
    static BondColour pointInnerColour(const BondLook& bond, bool versionFilter);
    /// Inner colour of a segment (the outer one is always black).
    static BondColour lineInnerColour(const BondLook& bond, bool versionFilter);
    static BondColour arcOuterColour(const BondLook& bond);
    static BondColour arcInnerColour(const BondLook& bond);
    static BondColour planeOuterColour(const BondLook& bond);
    static BondColour planeInnerColour(const BondLook& bond, bool versionFilter);
    /// Red, green, blue of a colour.
    static void rgb(BondColour colour, float& r, float& g, float& b);

    static constexpr float bondPointSize = 20.0f;
    static constexpr float innerPointSize = 14.0f;
    static constexpr float bondLineWidth = 13.0f;
    static constexpr float innerLineWidth = 6.5f;
    static const float arcStep; ///< pi/16

    // ---- segments
    using Segment = QPair<gp_Pnt, gp_Pnt>;
    /// The angles k·step, accumulated in float, that do not exceed angle.
    static QVector<float> arcStepAngles(float angle);
    /// The arc as segments: p0 rotated about centre around normal by each of arcStepAngles(angle).
    static QVector<Segment> arcSegments(const gp_Pnt& centre, float angle, const Vec3f& normal, const gp_Pnt& p0);
    /// The straight edges of a shape, transformed; curved edges are left out.
    static QVector<Segment> straightEdges(const TopoDS_Shape& shape, const gp_Trsf& transformation);
    /// Mutable-area segments along axis 0 (X), 1 (Y) or 2 (Z): pairs of entries through the box centre
    /// in the other two axes, transformed; a last entry without a partner is left out.
    static QVector<Segment> mutableAreaSegments(const QList<float>& areas, int axis, const gp_Pnt& centre,
                                                const gp_Trsf& placement);
};
