#pragma once

#include "corpus_export.h"

#include "core/model/geometry/quatf.h"
#include "core/model/geometry/vec2f.h"
#include "core/model/geometry/vec3f.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <Bnd_Box.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

class Segment;
class Circle;    // for the circle, arc and sphere intersections
class CircleArc; // for the circle, arc and sphere intersections

/// The numeric geometry every subsystem shares: tolerances, distances, predicates, box functions,
/// intersections and clipping, planes and plane frames, projections and rotations.
///
/// 1e-5 is the geometric tolerance. Where a function says "in float", differences, products and
/// parameters are formed in single precision and the tolerances apply to those results; callers
/// (snapping, bonds, schemes) depend on that rounding. Planes are the four coefficients of
/// A·x + B·y + C·z + D = 0. Kernel construction errors (a zero direction or normal) pass to the caller.
class CORPUS_EXPORT Geometry
{
public:
    Geometry() = delete;

    static constexpr double TOLERANCE = 1e-5;
    /// Squared length of a cross product below which two lines count as parallel.
    static constexpr double PARALLEL_TOLERANCE = 1e-10;

    // ---- distances
    static float pointPointDistance(QPointF a, QPointF b);
    static float pointPointDistanceSquared(QPointF a, QPointF b);
    /// Distance of (p.x, p.y) from the infinite line through a and b in the x-y plane; z is ignored.
    static float pointSegmentDistance2D(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& p);
    static float pointSegmentDistance2D(const QLineF& l, const QPointF& p);
    static float pointSegmentDistance2D(Segment* s, float x, float y);
    /// Distance from p to the segment a-b; where (optional) tells 1 for a, 2 for b, 0 for the inside.
    static float pointSegmentDistance3D(gp_Pnt a, gp_Pnt b, gp_Pnt p, int* where = nullptr);
    static float pointSegmentDistance3D(Segment* s, float x, float y, float z);
    /// Shortest distance between the segments a1-a2 and b1-b2 in double precision: the least of the
    /// distances from each end to the other segment and, where the closest points of the two lines
    /// fall inside both segments, of the distance between them.
    static double segmentsDistance3D(const gp_Pnt& a1, const gp_Pnt& a2, const gp_Pnt& b1, const gp_Pnt& b2);
    /// Closest points c1 on s1 and c2 on s2 and their distance; below 1e-5 the distance is 0.
    static float segmentSegmentDistance(const Segment& s1, const Segment& s2, gp_Pnt& c1, gp_Pnt& c2);

    // ---- predicates
    static bool collinear3points(gp_Pnt p1, gp_Pnt p2, gp_Pnt p3);
    static bool collinearSegments(Segment& s1, Segment& s2);
    static bool coplanar4points(gp_Pnt p1, gp_Pnt p2, gp_Pnt p3, gp_Pnt p4);
    static bool parallelSegments(Segment& s1, Segment& s2);
    static bool parallelVectors(const Vec3f& u, const Vec3f& v);
    static bool perpendicularVectors(const Vec3f& u, const Vec3f& v);
    /// p on the segment a-b, the ends included.
    static bool pointBetweenPoints(gp_Pnt a, gp_Pnt b, gp_Pnt p);
    /// p in the triangle a, b, c, the edges included.
    static bool pointInsideTriangle(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, const gp_Pnt& p);
    /// p on the segment by the sum of its distances to the ends (3D despite the name).
    static bool pointOnSegment2D(const gp_Pnt& p, Segment& s);
    /// p between the segment's first and last point (pointBetweenPoints).
    static bool pointOnSegment(const gp_Pnt& p, Segment& s);
    /// Strictly inside the box.
    static bool isInsideBox(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax, float x,
                            float y, float z);
    /// Neither box void and a strict overlap on all three axes; touching boxes do not collide.
    static bool bboxCollision(const Bnd_Box& a, const Bnd_Box& b);

    // ---- small functions
    static int signum(float x);
    /// 1-based position of the smallest value, ties to the lower position.
    static int minV(float a, float b, float c);
    static gp_Pnt middlePoint(const gp_Pnt& a, const gp_Pnt& b);
    /// (p.x, p.y, 0) transformed by t, returned as (x, y).
    static QPointF transform(const QPointF& p, const gp_Trsf& t);
    /// x as a reduced fraction whose denominator divides 10000.
    static void flaotToFraction(float x, int& numerator, int& denominator);
    /// Removes later points within 1e-5 of an earlier one, in place; the first of a group survives.
    /// The pointer overload only takes the pointers out of the list.
    static void removeDoublePoints(QList<gp_Pnt*>& list);
    static void removeDoublePoints(QList<gp_Pnt>& list);
    static gp_Pnt bboxCenter(const Bnd_Box& b);
    static float bboxVolume(const Bnd_Box& b);
    /// The common box; void when the boxes do not collide.
    static Bnd_Box bboxIntersection(const Bnd_Box& a, const Bnd_Box& b);
    /// 0 no strict overlap, 1 b contains a, 2 a contains b, 3 partial overlap (containment within 1e-5).
    static int getBBoxesStatus(const Bnd_Box& a, const Bnd_Box& b);
    /// The coordinate axis along which the face's box is thinnest (ties: x, then y, then z); zero for a
    /// face without a box.
    static Vec3f faceMainAxisByDimensions(const TopoDS_Face& f);
    /// The face itself: no conversion is made.
    static TopoDS_Face createConvexFace(const TopoDS_Face& f);

    // ---- intersections and clipping
    /// The point where the line through p1 and p2 meets the plane; false (out untouched) when the line
    /// is parallel to the plane or lies in it.
    static bool linePlaneIntersectionPoint(const gp_Pnt& p1, const gp_Pnt& p2, float A, float B, float C, float D,
                                           gp_Pnt& out);
    /// As linePlaneIntersectionPoint, the point also between p1 and p2; out written only on success.
    static bool segmentPlaneIntersectionPoint(const gp_Pnt& p1, const gp_Pnt& p2, float A, float B, float C, float D,
                                              gp_Pnt& out);
    /// The plane's point nearest the origin; the origin when there is none.
    static gp_Pnt anyPointOnPlane(float& A, float& B, float& C, float& D);
    /// False for collinear segments and parallel lines; otherwise the point of line 1 nearest line 2.
    static bool lineLineIntersection(Segment& s1, Segment& s2, gp_Pnt& out);
    /// lineLineIntersection with the point between s2's ends; out is written even when false.
    static bool lineSegmentIntersection(Segment& s1, Segment& s2, gp_Pnt& out);
    /// lineSegmentIntersection with the point also between s1's ends.
    static bool segmentSegmentIntersection(Segment& s1, Segment& s2, gp_Pnt& out);
    /// The part of p-q inside the rectangle with corners (xa, ya) and (xb, yb), border included.
    /// 3 both ends inside, 0 p inside, 1 q inside, 2 crossing through, -1 no crossing, -2 anything else
    /// (one crossing with both ends outside: the segment only touches the border).
    static int rectangleSegmentIntersection(float xa, float ya, float xb, float yb, QPointF p, QPointF q, QPointF& out1,
                                            QPointF& out2);
    /// The part of p-q inside the box, ends in p->q order; an end strictly inside the box is given back
    /// as it is. False when the segment has no common part of positive length with the box.
    static bool segmentBoxCommmonPart(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax,
                                      const gp_Pnt& p, const gp_Pnt& q, gp_Pnt& out1, gp_Pnt& out2);

    // ---- planes, normals, plane frames
    static void planeEquation(const gp_Vec& n, const gp_Pnt& p, float& A, float& B, float& C, float& D);
    static void planeEquation(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3, float& A, float& B, float& C,
                              float& D);
    /// A vector perpendicular to v, not normalised.
    static Vec3f getPerpendicularVector(const Vec3f& v);
    /// The unit normal (p2 - p1) x (p3 - p2), or a perpendicular of p2 - p1 for collinear points.
    static Vec3f getPerpendicularVector(const gp_Pnt& p1, const gp_Pnt& p2, const gp_Pnt& p3);
    static gp_Vec getPerpendicularVector(const gp_Vec& v);
    /// Centre, radius and unit normal of the circle through a, b and c (not-a-number centre when they
    /// are collinear).
    static void getCircumcircleFrom3Points(const gp_Pnt& a, const gp_Pnt& b, const gp_Pnt& c, gp_Pnt& centre,
                                           float& radius, Vec3f& normal);
    /// p in the plane's frame: x and y within the plane, z the signed distance from it.
    static gp_Pnt globalPointToPlaneCoordinates(gp_Pnt p, float A, float B, float C, float D);
    static gp_Pnt globalPointToPlaneCoordinates(gp_Pnt p, const float plane[4]);
    /// The inverse of globalPointToPlaneCoordinates.
    static gp_Pnt planePointToGlobalCoordinates(gp_Pnt p, float A, float B, float C, float D);
    static gp_Pnt planePointToGlobalCoordinates(gp_Pnt p, const float plane[4]);
    /// Coordinates of p along X, Y and Z after these are rotated by angle about axis.
    static gp_Pnt transformPointToCoordSystem(gp_Pnt p, const Vec3f& X, const Vec3f& Y, const Vec3f& Z, float angle,
                                              const Vec3f& axis);

    // ---- projections and moves
    static gp_Pnt pointToLineProjection(gp_Pnt a, gp_Pnt b, gp_Pnt p);
    /// Moves p onto the plane along (A, B, C); unchanged when there is no intersection.
    static void pointToPlaneProjection(gp_Pnt& p, float A, float B, float C, float D);
    static void pointsToPlaneProjection(QList<gp_Pnt*>& points, float A, float B, float C, float D);
    static void pointsToPlaneProjection(QList<gp_Pnt>& points, float A, float B, float C, float D);
    static gp_Vec vectorToLineProjection(gp_Pnt a, gp_Pnt b, gp_Vec v);
    static gp_Vec vectorToPlaneProjectionAlongVector(const gp_Vec& v, float A, float B, float C, float D,
                                                     const gp_Vec& dir);
    /// Orthogonal projection of va onto the direction of vb.
    static gp_Vec vectorToVectorProjectionPerpToSecond(const gp_Vec& va, const gp_Vec& vb);
    /// The vector along vb whose orthogonal projection onto va is va.
    static gp_Vec vectorToVectorProjectionPerpToFirst(const gp_Vec& va, const gp_Vec& vb);
    /// va carried onto the direction of vb as seen along dir.
    static gp_Vec vectorToVectorProjectionAlongVector(const gp_Vec& va, const gp_Vec& vb, const gp_Vec& dir);
    static void translatePlane(float& A, float& B, float& C, float& D, const Vec3f& t);
    static void translatePoints(QList<gp_Pnt*>& points, const Vec3f& t);
    static void translatePoints(QList<gp_Pnt>& points, const Vec3f& t);

    // ---- rotations, quaternions, angles (right-handed, radians unless named degrees)
    /// Rotates p about the axis through the origin; an axis of squared length below 1e-5 changes nothing.
    static void rotatePoint(gp_Pnt& p, float angle, const Vec3f& axis);
    static void rotatePoint(gp_Pnt& p, const Quatf& q);
    static void rotatePointAroundPoint(gp_Pnt& p, const gp_Pnt& c, const Quatf& q);
    static void rotatePointAroundPoint(gp_Pnt& p, const gp_Pnt& c, float angle, const Vec3f& axis);
    static void rotatePoints(QList<gp_Pnt*>& points, const Quatf& q);
    static void rotatePoints(QList<gp_Pnt*>& points, float angle, const Vec3f& axis);
    /// One rotation matrix for the whole list.
    static void rotatePoints(QList<gp_Pnt>& points, const Quatf& q);
    static void rotatePoints(QList<gp_Pnt>& points, float angle, const Vec3f& axis);
    /// count floats as consecutive x, y, z triples (count a multiple of 3), rotated in place.
    static void rotatePoints(float* coords, quint64 count, const Quatf& q);
    static void rotatePointsAroundPoint(QList<gp_Pnt*>& points, const gp_Pnt& c, const Quatf& q);
    static void rotatePointsAroundPoint(QList<gp_Pnt>& points, const gp_Pnt& c, const Quatf& q);
    static void rotateVector(Vec3f& v, const Quatf& q);
    static void rotateVector(Vec3f& v, float angle, const Vec3f& axis);
    static void rotateVectors(QList<Vec3f>& vectors, const Quatf& q);
    static void rotatePlane(float& A, float& B, float& C, float& D, const Quatf& q);
    static void rotatePlane(float& A, float& B, float& C, float& D, const gp_Quaternion& q);
    static void rotatePlane(float& A, float& B, float& C, float& D, float angle, const Vec3f& axis);
    static void rotatePlaneAroundPoint(float& A, float& B, float& C, float& D, const gp_Pnt& c, const Quatf& q);
    /// Angles in degrees.
    static Quatf quaternionFromEulerAngles(float a1, float a2, float a3);
    static void quaternionFromEulerAngles(float a1, float a2, float a3, gp_Quaternion& out);
    /// Angles in degrees.
    static void eulerAnglesFromQuaternion(const Quatf& q, float& e1, float& e2, float& e3);
    static void eulerAnglesFromQuaternion(const gp_Quaternion& q, float& e1, float& e2, float& e3);
    static float getAngleInRadians(const Quatf& q);
    static float getAngleInDegrees(const Quatf& q);
    /// Unsigned angle in radians; not-a-number for a zero vector.
    static float getAngleBetweenVectors(const Vec3f& a, const Vec3f& b);

    // ---- conversions used across the figures
    static Vec3f toVec3f(const gp_Pnt& p) { return Vec3f(float(p.X()), float(p.Y()), float(p.Z())); }
    static Vec3f toVec3f(const gp_Vec& v) { return Vec3f(float(v.X()), float(v.Y()), float(v.Z())); }
    /// b - a with each component rounded to float.
    static Vec3f diff(const gp_Pnt& b, const gp_Pnt& a) { return toVec3f(b) - toVec3f(a); }
    // ---- Intersections of circles, arcs and spheres (geometrycircleintersections.cpp) ----
    // Lists of points in a fixed order; degenerate input (coincident circles, a segment of zero
    // length) gives an empty list. The figures are not changed.
    /// 0, 1 or 2 points of the two circles, computed in the first circle's plane.
    static QList<gp_Pnt> circleCircleIntersecionPoint(const Circle& c1, const Circle& c2);
    /// The circle-circle points that lie on both arcs.
    static QList<gp_Pnt> arcArcIntersection(const CircleArc& a1, const CircleArc& a2);
    /// The points of the arc's circle and c that lie on the arc.
    static QList<gp_Pnt> arcCircleIntersection(const CircleArc& a, const Circle& c);
    /// Where the segment's infinite line meets the arc.
    static QList<gp_Pnt> lineArcIntersection(const Segment& s, const CircleArc& a);
    /// lineArcIntersection limited to the segment.
    static QList<gp_Pnt> segmentArcIntersection(const Segment& s, const CircleArc& a);
    /// 0, 1 or 2 points of the segment's infinite line and the sphere, in the segment's direction.
    static QList<gp_Pnt> lineSphereIntersectionPoint(const Segment& s, const gp_Pnt& centre, float radius);
    // ---- end of circle, arc and sphere intersections ----
};

/// Points closer than 0.5 are equal; the equality of every hash set and hash map of points.
CORPUS_EXPORT bool operator==(const gp_Pnt& a, const gp_Pnt& b);
/// The kernel's IsEqual with linear tolerance 0.25 and angular tolerance 0.1.
CORPUS_EXPORT bool operator==(const gp_Vec& a, const gp_Vec& b);
/// Coordinates scaled by 100, truncated, mixed with 51.
CORPUS_EXPORT uint qHash(const QPointF& p);
/// Coordinates scaled by 10000, truncated, mixed with 191. Points equal by operator== may hash apart.
CORPUS_EXPORT uint qHash(const gp_Pnt& p);
CORPUS_EXPORT uint qHash(const gp_Vec& v);
