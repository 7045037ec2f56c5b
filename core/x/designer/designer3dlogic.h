#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/composition.h"

#include <QList>
#include <QRect>

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

#include <memory>

class Figure;

/// The decisions of the 3D designer's selection, bond and editing operations that need no viewer: the
/// picking level of a selection mode, the translation blockade, resize-arrow steps, orbit rotations,
/// keyboard moves, the choice among bonds in reach, window selection, the composition chosen from a
/// picked chain, and the bond figure derived from a picked vertex, edge or face.
class VIEWCRAFT_EXPORT Designer3DLogic
{
public:
    /// The element kind a selection mode picks.
    enum PickLevel : qint32 {
        PICK_NONE = 0,   ///< the picking is left as it is
        PICK_SHAPES = 1, ///< whole shapes (selection mode 0 of a shape presentation)
        PICK_FACES = 2,
        PICK_EDGES = 3,
        PICK_VERTICES = 4,
    };

    /// What the designer's selection mode activates (modes 0 and 21 also switch rectangle selection on).
    static PickLevel pickLevelForMode(int selectionMode);
    static bool rectangleSelectionForMode(int selectionMode) { return selectionMode == 0 || selectionMode == 21; }
    /// The selection mode of a shape presentation for the level (AIS_Shape::SelectionMode); -1 for none.
    static int kernelModeForLevel(PickLevel level);

    /// Five degrees rounded to single precision: the angle within which a view counts as looking along
    /// an axis or a plane.
    static constexpr double BLOCKADE_ANGLE = 0.0872664600610733;

    /// The move the translation blockade allows for v with the view's projection vector proj.
    static gp_Vec applyTranslationBlockade(const gp_Vec& v, int blockade, const gp_Vec& proj);

    /// One drag step along a resize arrow: the remainder gathers the part of v along the direction (the
    /// arrow's direction in scene axes); whole steps of the resizing step are taken out of it and answered
    /// (the null vector while less than one step is gathered). A step of 0 or less answers null.
    static gp_Vec arrowStep(gp_Vec& remainder, const gp_Vec& direction, const gp_Vec& v, float step);

    /// Keeps of q what the orbit part allows (0 X, 1 Y, 2 Z: that component of the vector part only; 3 all);
    /// false for any other part. The result is not normalised.
    static bool restrictRotationToOrbit(gp_Quaternion& q, int orbitPart);

    /// The keyboard move for a key (Qt::Key_Up, Down, Left, Right) with the view's projection and up
    /// vectors and the step; false for another key or degenerate view vectors.
    static bool keyboardMove(int key, const gp_Vec& proj, const gp_Vec& up, double step, gp_Vec& move);

    /// One bond in the choice: its distance to the pointer in the view plane and its centre.
    struct BondCandidate
    {
        float distance = 0.0f;
        gp_Pnt centre;
    };
    /// The bond a click chooses among the candidates in list order: every candidate within the radius
    /// replaces the one chosen so far, except one lying exactly behind it along the view (the vector
    /// between their centres within 1e-5 of pointing away from the viewer). -1 when none is in reach.
    static int chooseBond(const QList<BondCandidate>& candidates, float radius, const gp_Vec& proj);

    /// Whether a composition's screen rectangle lies in the window [min x, max x] x [min y, max y] of a
    /// band dragged from (startX, startY) to (endX, endY).
    static bool insideWindow(const QRect& screenRect, int startX, int startY, int endX, int endY);

    /// The compositions a pick of the model-view projection answers for the chain from the picked
    /// composition up to its root (picked first).
    static QList<CompositionPtr> compositionsFromChain(const QList<CompositionPtr>& chainPickedFirst,
                                                       bool collectUserCompositions, bool acceptVirtual);

    /// What a picked element gives for a new bond.
    struct BondFigureData
    {
        enum Kind : qint32 { NONE = 0, POINT = 1, SEGMENT = 2, ARC = 3, FACE = 4 };
        Kind kind = NONE;
        bool fromVertex = false;     ///< the point is a picked vertex (a bond over float coordinates)
        gp_Pnt points[3];            ///< point: [0]; segment: [0], [1]; arc: first, middle, last
        TopoDS_Face face;            ///< the picked face in the target's frame (before the outer wire)
        TopoDS_Face outerFace;       ///< the new face made on its outer wire (null when it has none)
        bool triedArcCentre = false; ///< an edge of another curve kind: the centre of three of its points
    };
    /// The figure data of a picked vertex, edge or face, every point carried by the transformation into
    /// the target's frame (the shape's own location is ignored, as the picked shape is in scene axes).
    /// May raise kernel failures for broken shapes.
    static BondFigureData bondFigureFromShape(const TopoDS_Shape& picked, const gp_Trsf& toTarget, bool pointMode);
    /// The figure of the data as a shared object (null for NONE).
    static std::shared_ptr<Figure> figureFromData(const BondFigureData& data);
};
