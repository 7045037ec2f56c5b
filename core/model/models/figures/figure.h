#pragma once

#include "corpus_export.h"

#include "core/model/geometry/vec3f.h"
#include "core/model/hideable.h"
#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <QList>
#include <QString>

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <atomic>
#include <functional>
#include <memory>

class AIS_ColoredShape;
class AIS_ConnectedInteractive;
class QDataStream;

/// Base of the 3D sketch figures: points, circles, segments, arcs, curves, polygons, ellipses and free
/// kernel shapes. A 3D figure owns a kernel presentation (normally an AIS_ColoredShape of
/// createTopoShape) that the 3D views display, select and erase; a 2D figure is plain data and never
/// has one. The static factory writes and reads any figure behind its type code.
///
/// The figure has no stream block of its own: each kind writes one block (version 101) that starts
/// with the figure id.
class CORPUS_EXPORT Figure : public Serializable, public Selectable, public Hideable
{
public:
    /// The kind of a figure and the code written before its block.
    enum FigureType : qint32 {
        POINT = 1,
        ELLIPSE = 2,
        TRIANGLE = 4,
        POLYGON = 8,
        RECTANGLE = 16,
        CIRCLE = 32,
        SURFACE_OF_REVOLUTION = 64,
        SPHERE = 128,
        SEGMENT = 1024,
        ARC = 2048,
        CURVE = 8192,
        SHAPE = 16385,
        LABEL = 16387,
        NONE = 16388,
    };

    /// Block version (and oldest compatible reader) that every figure kind writes.
    static constexpr int BLOCK_VERSION = 101;

    explicit Figure(bool is3d = true);
    /// Copies the 3D flag, connected figures, type, changed and used-in-operation flags. The copy is
    /// unselected, visible, not in edit mode, not temporary, not shared, without parent and without
    /// presentation.
    Figure(const Figure& other);
    /// Copies everything, the presentation handle included: both figures then show one object.
    Figure& operator=(const Figure& other);
    ~Figure() override;

    // ---- geometry protocol
    virtual QList<gp_Pnt*> as_points();
    virtual Vec3f* as_normal();
    /// The figure's plane A·x + B·y + C·z + D = 0; false (outputs untouched) when it has none.
    virtual bool getPlane(float& a, float& b, float& c, float& d);
    /// A new figure of the same kind; the base logs and returns an empty pointer.
    virtual std::shared_ptr<Figure> clone();
    virtual void clearData();
    /// The kernel shape of the figure's geometry; the base logs and returns a null shape.
    virtual TopoDS_Shape createTopoShape();

    // ---- presentation
    /// Gives s to the presentation (a new one when there is none) and redisplays it: through its
    /// context when viaContext is set and it has one, by itself otherwise. Nothing for a 2D figure
    /// or when the presentation is not a shape presentation (a shared figure).
    virtual void updateShape(const TopoDS_Shape& s, bool viaContext);
    /// updateShape with createTopoShape. A figure without presentation whose shape is null stays
    /// without one.
    virtual void updateShape(bool viaContext);
    virtual void setEditMode();
    virtual void setViewMode();
    /// Takes the geometry back from the presentation after the view moved it; the base throws
    /// "Not implemented for this type".
    virtual void updatePositionUsingShape();
    virtual gp_Pnt getCenterOfGravity();
    /// The shape held by the presentation (the referenced one for a shared figure); null for a 2D
    /// figure or when there is no shape presentation.
    virtual TopoDS_Shape topoShape();
    /// Material, colour, transparency and boundary look of the presentation, then a redisplay.
    virtual void setVisualAspects(Graphic3d_MaterialAspect& material, Handle(AIS_InteractiveContext) & context,
                                  bool drawFaceBoundaries);

    // ---- Selectable and Hideable
    void select() override;
    void unselect() override;
    /// Only sets the flag: displaying is the views' business.
    void show() override;
    /// Clears the flag and erases a displayed presentation from its context.
    void hide() override;

    // ---- plain accessors
    FigureType getType() const { return type; }
    void setType(FigureType t) { type = t; }
    bool is3dFigure() const { return is3d; }
    bool isChanged() const { return changed; }
    void markAsChanged() { changed = true; }
    void markAsNotChanged() { changed = false; }
    bool isEditModeOn() const { return editMode; }
    bool isTemporary() const { return temporary; }
    void setTemporality(bool value) { temporary = value; }
    quint32 getFigureID() const { return figureID; }
    void setFigureID(quint32 id) { figureID = id; }
    bool isUsedInOperation() const { return usedInOperation; }
    void setUsedInOperation(bool value) { usedInOperation = value; }
    bool containsSharedShape() const { return sharedShape; }
    Handle(AIS_InteractiveObject) shape() const { return presentation; }
    /// Replaces the presentation handle; nothing is displayed or erased.
    void setShape(const Handle(AIS_InteractiveObject) & object) { presentation = object; }
    std::weak_ptr<Figure> getParentFigure() const { return parentFigure; }
    void setParentFigure(const std::weak_ptr<Figure>& parent) { parentFigure = parent; }
    void connectFigure(const std::weak_ptr<Figure>& figure) { connectedFigures.append(figure); }
    QList<std::weak_ptr<Figure>>& getConnectedFigures() { return connectedFigures; }
    void clearConnectedFigures() { connectedFigures.clear(); }

    // ---- queries
    /// True when p is one of the objects as_points returns (identity, not coordinates).
    bool containsPoint(gp_Pnt* p);
    /// 3D: centre of the shape's bounding box; 2D: mean of the points in float. The origin otherwise.
    gp_Pnt countCenterOfGravity();
    /// The shape placed by t (its own location replaced); a void box for a 2D figure.
    Bnd_Box getBoundingBox(gp_Trsf t);
    /// Two 2D figures are always coplanar; otherwise both planes, normalised by this figure's normal,
    /// must agree coefficient by coefficient within 1e-5, a plane and its negation counting alike.
    /// A figure without a plane is coplanar with nothing.
    bool isCoplanarWith(std::shared_ptr<Figure> other);

    // ---- shared presentations
    /// A clone that shows this figure's geometry through an AIS_ConnectedInteractive.
    std::shared_ptr<Figure> sharedClone();
    /// Gives a shared figure a shape presentation of its own again.
    void makeCopyFromShared();

    // ---- factory
    /// Writes the type code and the figure's own block.
    static void serialize_child(QDataStream& stream, std::shared_ptr<Figure> figure);
    /// Reads a figure written by serialize_child. version is that of the enclosing block; is3d is
    /// given to the kinds that take it. Codes 4, 64, 128 and 4096 throw "Nieobsługiwany typ figury";
    /// any other unknown code gives an empty pointer after its block was skipped by its head, and
    /// throws the corrupt-data exception when there is no valid head to skip by.
    static std::shared_ptr<Figure> deserialize_child(QDataStream& stream, int version, bool is3d);

    /// Live figures, for diagnostics.
    static std::atomic<int> dbg_instaceCounter_3d;
    static std::atomic<int> dbg_instaceCounter_2d;

protected:
    /// A new AIS_ColoredShape of s becomes the presentation (3D figures only).
    void createPresentation(const TopoDS_Shape& s);
    /// A new AIS_ColoredShape of createTopoShape becomes the presentation of a 3D figure; a 2D figure
    /// builds no shape. Called by the constructors of the kinds.
    void buildPresentation();
    /// The presentation as a shape presentation; null when it is none (or for a shared figure).
    Handle(AIS_ColoredShape) shapePresentation() const;
    /// The object that carries the look: the referenced presentation for a shared figure.
    Handle(AIS_InteractiveObject) lookTarget() const;
    /// Runs build, turning a kernel failure into a null shape and one handled-failure log line. Points
    /// or a normal that are not finite (damaged data) make no shape either.
    TopoDS_Shape guardedShape(const char* what, const std::function<TopoDS_Shape()>& build);
    /// Logs a handled failure: "!!!HANDLE: " and the text.
    static void logHandled(const QString& text);
    /// The corrupt-data exception of the stored forms.
    [[noreturn]] static void throwCorrupt(QDataStream& stream);
    /// A point as three floats, and back (widened to double).
    static void writePoint(QDataStream& stream, const gp_Pnt& p);
    static gp_Pnt readPoint(QDataStream& stream);
    /// A fixed number of points, as three floats each.
    static void writePoints(QDataStream& stream, const gp_Pnt* points, int count);
    static void readPoints(QDataStream& stream, gp_Pnt* points, int count);
    /// Pointers to the elements of a point list, in order.
    static QList<gp_Pnt*> pointersTo(QList<gp_Pnt>& points);
    /// The mean of the points, summed in single precision; the origin for none.
    static gp_Pnt floatMean(const QList<gp_Pnt*>& points);
    /// Points closer than 1e-5.
    static bool coincide(const gp_Pnt& a, const gp_Pnt& b) { return a.Distance(b) < 1e-5; }
    /// The shape of three defining points of which some coincide (arcs, ellipses): null when all do,
    /// the edge p1-p2 when p0 and p1 do, the edge p0-p1 when p1 and p2 or p0 and p2 do. False when the
    /// three points are distinct.
    bool degenerateShape(const gp_Pnt& p0, const gp_Pnt& p1, const gp_Pnt& p2, TopoDS_Shape& shape);
    /// A list of points: qint32 count, then the points. The count is bounded by the bytes left.
    static void writePoints(QDataStream& stream, const QList<gp_Pnt>& points);
    static QList<gp_Pnt> readPoints(QDataStream& stream);

    FigureType type = NONE;
    QList<std::weak_ptr<Figure>> connectedFigures;
    std::weak_ptr<Figure> parentFigure;
    bool changed = true;
    bool editMode = false;
    bool temporary = false;
    quint32 figureID = 0;
    Handle(AIS_InteractiveObject) presentation;
    bool usedInOperation = false;
    bool sharedShape = false;
    bool is3d = true;

private:
    void redisplay(bool viaContext);
    static void skipUnknownBlock(QDataStream& stream, int version);
};
