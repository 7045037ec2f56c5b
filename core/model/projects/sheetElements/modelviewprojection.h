#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/sheetElements/projectionsheet.h"

#include <QColor>
#include <QGraphicsProxyWidget>
#include <QLineF>
#include <QList>
#include <QPair>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QVector>

#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <memory>

class Composition;
class DimensionGraphicsItem;
class DimensionSheet2;
class ModelviewProjectionGraphicsItem;
class Project;
class ProjectionDimManager;
class ZOKID;

/// A sheet component (type 2) showing compositions of the project as a hidden-line drawing seen from
/// one direction. It remembers the shown compositions as paths into its project and keeps a private
/// composition of turned minimal copies of them, which its graphics item projects along +Z. The
/// dimension manager it owns lets sheet dimensions snap to the projected points, edges and arcs.
///
/// Sheet coordinates of a 3D point p: p turned by the view quaternion, then (k x s, -k y s) plus the
/// origin, k being Sheet::calibrationMultiplier and s the effective scale (getScale).
class CORPUS_EXPORT ModelviewProjection : public ProjectionSheet
{
public:
    enum ProjectionType : qint32 {
        PT_FRONT = 0,
        PT_BACK = 1,
        PT_LEFT = 2,
        PT_RIGHT = 3,
        PT_TOP = 4,
        PT_BOTTOM = 5,
        PT_ISOMETRIC = 6,
        PT_DIMETRIC = 7,
        PT_ISOMETRIC_MIRROR = 8,
        PT_DIMETRIC_MIRROR = 9,
        PT_USER = 10
    };

    /// The resource shown while the drawing is computed.
    static const char* const PLACEHOLDER_RESOURCE;

    /// A front view of nothing, fronts shown, no transparency.
    ModelviewProjection();
    /// The view of the type (direction and up are read for PT_USER only). The project is not kept:
    /// set or setParentProject binds it.
    ModelviewProjection(Project* project, ProjectionType type, const gp_Vec& direction, const gp_Vec& up,
                        bool frontsHidden, bool transparencyEnabled);
    /// Shares the private composition, copies the dimension manager and, when the source is drawn, its
    /// item (no new drawing is computed). No placeholder, no project.
    ModelviewProjection(const ModelviewProjection& other);
    ~ModelviewProjection() override;

    /// Hands the projection to its dimension manager; every creator calls it once the projection is
    /// held by a shared pointer.
    void init();

    // --- virtual operations of SheetComponent ---

    /// Nothing without an item or while the placeholder is shown.
    void select() override;
    /// Moves the component, its connected components and the placeholder.
    void translate(const QVector2D& v, bool withClones) override;
    void setAngle(float value) override;
    /// value is the wanted effective scale; connected dimensions and arrows follow.
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    /// A fresh projection with the stored attributes only (no composition, item or dimension data).
    SheetComponentPtr cloneToSerialization() override;
    /// Replaces the placeholder by the drawing (computed when not created yet) and shows it.
    void addToScene(QGraphicsScene* scene) override;
    void removeFromScene(QGraphicsScene* scene) override;
    /// The drawing item or the placeholder.
    bool containsGraphicsItem(QGraphicsItem* item) override;
    using ProjectionSheet::resizeBoundingRect;
    /// Drags a handle; the opposite corner stays, connected dimensions and arrows follow. A drag that
    /// brings the effective scale below 0.01 is undone. Without an item only the clones are resized.
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition handle, bool withClones) override;
    /// The item's fit factor times the component's scale; the component's scale alone without an
    /// item or while the placeholder is shown.
    float getScale() override;
    /// The placeholder's rectangle, else the item's projection rectangle, else the stored rectangle.
    QRectF getBoundingRect() override;
    QRectF getGlobalBoundingRect() override;
    /// The item, else the placeholder, else null.
    QGraphicsItem* getGraphicsItem() override;
    void setLineWidth(float value) override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;
    SheetComponentPtr getAttributes() override;
    /// Common attributes, then paths, quaternion, type, fronts and transparency flags.
    void setAttributes(SheetComponentPtr other) override;
    /// Leaving edit mode removes the composition marker.
    void setEditMode(bool on) override;

    /// A cut or damaged body, a count beyond the bytes left or a non-finite quaternion is refused with
    /// a BaseException.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    // --- shown compositions ---

    /// Builds the private composition from a fresh choice; compositions whose ancestor is also chosen
    /// and repeated entries are dropped. The graphics are left for the caller to clear and rebuild.
    void set(Project* project, QList<std::shared_ptr<Composition>>& compositions);
    /// Rebuilds the private composition from the stored paths. Paths that no longer resolve are
    /// dropped silently; a parent stored beside some of its children is dropped (logged).
    void set(Project* project);
    /// The choice without repeated entries (the last of them stays) and without compositions that have
    /// an ancestor in the choice, in order. Linear in the entries times the tree depth.
    static QList<std::shared_ptr<Composition>>
    pruneNestedCompositions(const QList<std::shared_ptr<Composition>>& compositions);
    void addNewCompositionPaths(const QList<CompositionPath>& paths);
    void clearPaths() { compositionPaths.clear(); }
    bool containsComposition(std::shared_ptr<Composition> composition);
    QList<CompositionPath> getCompositionPaths() const { return compositionPaths; }
    std::shared_ptr<Composition> getComposition() const { return composition; }
    std::shared_ptr<ProjectionDimManager> getDimensionManager() const { return dimensionManager; }
    Project* getParentProject() const { return parentProject; }
    void setParentProject(Project* project) { parentProject = project; }

    // --- orientation ---

    /// The rotation that turns the model so that the view looks along -Z from the +Z side. Any value
    /// not listed gives the identity.
    static gp_Quaternion makeRotationQuaternion(ProjectionType type, const gp_Vec& direction, const gp_Vec& up);
    ProjectionType getProjectionType() const { return projectionType; }
    gp_Quaternion getProjectionQuaternion() const { return projectionQuaternion; }
    /// Views 0 to 5 look along an axis.
    bool isOrthogonal() const { return projectionType < PT_ISOMETRIC; }
    /// Type and its quaternion; the graphics are left to the caller.
    void setProjectionType(ProjectionType type, const gp_Vec& direction, const gp_Vec& up);
    /// Stores the quaternion; the type becomes PT_USER.
    void setProjectionQuaternion(const gp_Quaternion& quaternion);

    // --- graphics ---

    /// Computes the drawing of the private composition unless it is created already.
    void createGraphicItem();
    /// An item of nothing: an empty frame while the real drawing is not ready.
    void createEmptyGraphicItem();
    /// The next createGraphicItem computes the drawing again.
    void clearGraphicsData() { graphicsItemCreated = false; }
    bool isGraphicsItemCreated() const { return graphicsItemCreated; }
    /// True without an item.
    bool isEmpty() const;
    /// The visible lines of a created drawing; empty otherwise.
    QVector<QLineF> getLines() const;
    ModelviewProjectionGraphicsItem* getProjectionItem() const;
    /// Shows the animated placeholder centred on centre; the rectangle is not used.
    void addTemporaryImageToScene(QGraphicsScene* scene, QPointF centre, QRectF rect);
    bool isUpdating() const { return !temporaryImage.isNull(); }
    QGraphicsProxyWidget* getTemporaryImage() const { return temporaryImage.data(); }
    /// Only for non-orthogonal views with an item.
    void setDrawHiddenLines(bool value);
    bool getDrawHiddenLines() const { return drawHiddenLines; }
    bool areFrontsHidden() const { return frontsHidden; }
    bool isFrontsHidden() const { return frontsHidden; }
    /// Takes effect at the next createGraphicItem.
    void setHiddenFronts(bool value) { frontsHidden = value; }
    bool isNeedUpdate() const { return needUpdate; }
    void setNeedUpdate(bool value) { needUpdate = value; }
    bool isTransparencyEnabled() const { return transparencyEnabled; }
    /// Takes effect at the next createGraphicItem.
    void setTransparencyEnabled(bool value) { transparencyEnabled = value; }
    QPointF getPositionOffset() const { return positionOffset; }

    // --- geometry (scene coordinates) ---

    /// The view zoom times getScale; getScale without an item.
    float getTotalScale();
    /// Where the 3D origin lies on the sheet: the item's internal translation in the scene, else the
    /// position.
    QPointF getOrigin() const;
    /// The item's bounding rectangle in the scene; empty without an item.
    QRectF getGlobalOriginalBoundingRect() const;
    /// The drawing's own extent; empty without an item.
    QRectF getOriginalRect() const;
    /// The stored rectangle (item coordinates).
    QRectF getUnserializedRect() const { return projectionRect; }
    QPointF mapFrom3D(const gp_Pnt& point);
    /// Where the viewing line through the sheet point meets the plane a x + b y + c z + d = 0;
    /// (0, 0, 0) when they do not meet.
    gp_Pnt mapTo3D(QPointF point, float a, float b, float c, float d);
    /// Looks the point up among the projected points: colour red for a hidden one, black otherwise;
    /// where gets 2 (both), 1 (visible), 0 (hidden) or -1. Without an item false and nothing changes.
    bool hasPoint(const QPointF& point, QColor& colour, bool visibleOnly, int* where = nullptr);
    /// Moves the component so that the drawing's top-left corner lands on the scene origin.
    void fixPosition();

    // --- centres, marker and main dimensions ---

    /// The drawing-coordinate centre of every direct child of the private composition with its CUID.
    void calculateCompositionCenters();
    QList<QPair<QPointF, CUID>>* getCompositionCenters() { return &compositionCenters; }
    /// Scene position of the centre of the composition with that identity; (0, 0) when unknown.
    QPointF getCompositionCenterByCUID(CUID* id);
    /// Outlines the composition with that id on the drawing; an unknown id removes the outline.
    void markComposition(ZOKID id);
    /// The overall dimensions of the shown compositions, bound to the first of them; the caller adds
    /// them to the sheet. Empty for views that match no case, void boxes or nothing shown.
    QList<std::shared_ptr<DimensionSheet2>> buildMainDimensions();

protected:
    /// Appends two measured items, one line position and one type per main dimension.
    void getMainDimensionsPoints(QList<std::shared_ptr<DimensionGraphicsItem>>& items, QList<QPointF>& lines,
                                 QList<int>& types);

private:
    /// Clones of the found compositions into a new private composition, turned for the view, and a
    /// new dimension manager over the project's compositions.
    void buildComposition(const QList<std::shared_ptr<Composition>>& found);
    /// p' = (p - o1) r + o2 on every connected dimension and description arrow.
    void moveConnectedComponents(QPointF o1, float s1, QPointF o2, float s2);
    /// The measured end points (world coordinates, two per dimension), line positions and types of the
    /// main dimensions, and the first shown composition they are bound to; false when there are none.
    bool mainDimensionEnds(QList<gp_Pnt>& ends, QList<QPointF>& lines, QList<int>& types,
                           std::shared_ptr<Composition>& first);
    void removeTemporaryImage();
    void makeItem(std::shared_ptr<Composition> source);

    QList<CompositionPath> compositionPaths;
    std::shared_ptr<Composition> composition;
    ProjectionType projectionType = PT_FRONT;
    gp_Quaternion projectionQuaternion;
    QList<QPair<QPointF, CUID>> compositionCenters;
    QPointF positionOffset;
    bool frontsHidden = false;
    QPointer<QGraphicsProxyWidget> temporaryImage;
    bool drawHiddenLines = false;
    Project* parentProject = nullptr;
    bool needUpdate = false;
    bool transparencyEnabled = false;
    std::shared_ptr<ProjectionDimManager> dimensionManager;
};
