/*
 * Draws chosen compositions of a project as a flat view on a sheet and maps between sheet points
 * and model points. The selection is stored as paths; either set method turns them into a private,
 * rotated copy of the compositions, from which createGraphicItem computes the drawing when the
 * component enters a scene. Until then a placeholder animation may stand in. One quaternion, the
 * item's origin and the scale tie drawing and model together, so dimensions and arrows connected
 * to the view are remapped whenever one of these changes. After loading, set with a project has to
 * run before anything can be drawn.
 */
#include "core/model/projects/sheetElements/modelviewprojection.h"

#include "core/model/geometry/geometry.h"
#include "core/model/placement.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicsitem.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/projects/zokid.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QGraphicsScene>
#include <QHash>
#include <QLabel>
#include <QMovie>
#include <QSet>

#include <Bnd_Box.hxx>
#include <gp.hxx>
#include <gp_Dir.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

const char* const ModelviewProjection::PLACEHOLDER_RESOURCE =
    ":/icons/img/ico/project/generating_modelview_projection.gif";

namespace {

/// Smallest stored identity (its number) and path (identity and id count).
constexpr qint64 ZOKID_BYTES = 8;
constexpr qint64 PATH_BYTES = 12;
/// Ancestor walks stop here: a tree this deep is a broken one.
constexpr int MAX_TREE_DEPTH = 4096;

/// A quaternion in float, as the views are defined.
struct FloatQuaternion
{
    // x, y and z are the axis part and w the scalar part; the defaults are the identity, a view
    // without any turn.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    /// Hamilton product: other acts first, then this.
    FloatQuaternion operator*(const FloatQuaternion& a) const
    {
        FloatQuaternion r;
        r.w = w * a.w - x * a.x - y * a.y - z * a.z;
        r.x = w * a.x + x * a.w + y * a.z - z * a.y;
        r.y = w * a.y - x * a.z + y * a.w + z * a.x;
        r.z = w * a.z + x * a.y - y * a.x + z * a.w;
        return r;
    }
    // The values were rounded to float before widening, so a view built this way passes unchanged
    // through the float fields that serialize writes.
    gp_Quaternion widened() const { return gp_Quaternion(double(x), double(y), double(z), double(w)); }
};

/// Turn about Y by the angle whose half is given.
FloatQuaternion aboutY(double halfAngle)
{
    // A quaternion holds the sine and cosine of half the turn. A half angle of 45 degrees gives y
    // = w = 0.707, a quarter turn that carries (0, 0, 1) to (1, 0, 0).
    return FloatQuaternion{0.0f, float(std::sin(halfAngle)), 0.0f, float(std::cos(halfAngle))};
}

FloatQuaternion aboutX(double halfAngle)
{
    return FloatQuaternion{float(std::sin(halfAngle)), 0.0f, 0.0f, float(std::cos(halfAngle))};
}

gp_Pnt turned(const gp_Quaternion& q, const gp_Pnt& p)
{
    // A pure rotation about the origin, without translation.
    gp_Trsf trsf;
    trsf.SetRotation(q);
    return p.Transformed(trsf);
}

/// Ancestors of a composition, nearest first, bounded against broken trees.
QList<Composition*> ancestorsOf(const std::shared_ptr<Composition>& composition)
{
    // A null composition gives an empty list. The raw pointers own nothing and serve to compare
    // identities while the tree is alive.
    QList<Composition*> result;
    std::shared_ptr<Composition> parent = composition ? composition->getParentComposition() : nullptr;
    while (parent && result.size() < MAX_TREE_DEPTH) {
        result.append(parent.get());
        parent = parent->getParentComposition();
    }
    return result;
}

QRectF scaled(const QRectF& rect, float s, const QVector2D& offset)
{
    // Used when there is no item to map through: (0, 0)-(10, 5) with s = 2 and offset (3, 4)
    // becomes (3, 4)-(23, 14).
    return QRectF(QPointF(rect.left() * s + offset.x(), rect.top() * s + offset.y()),
                  QPointF(rect.right() * s + offset.x(), rect.bottom() * s + offset.y()));
}

bool finite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
           std::isfinite(rect.height());
}

} // namespace

// --- construction and copies ---

ModelviewProjection::ModelviewProjection() : dimensionManager(std::make_shared<ProjectionDimManager>())
{
    setType(SCT_MODELVIEW_PROJECTION_TYPE);
}

// The project argument is not kept; one of the set methods binds project and compositions later
// and rotates them by the quaternion computed here.
ModelviewProjection::ModelviewProjection(Project*, ProjectionType type, const gp_Vec& direction, const gp_Vec& up,
                                         bool hideFronts, bool transparency)
    : projectionType(type), projectionQuaternion(makeRotationQuaternion(type, direction, up)), frontsHidden(hideFronts),
      transparencyEnabled(transparency), dimensionManager(std::make_shared<ProjectionDimManager>())
{
    setType(SCT_MODELVIEW_PROJECTION_TYPE);
}

// The built composition is shared with the source until set builds another one, while the
// dimension manager is copied. The new manager is not yet tied to this projection: a constructor
// cannot hand out a shared pointer to itself, so clone calls init afterwards.
ModelviewProjection::ModelviewProjection(const ModelviewProjection& other)
    : ProjectionSheet(other), compositionPaths(other.compositionPaths), composition(other.composition),
      projectionType(other.projectionType), projectionQuaternion(other.projectionQuaternion),
      compositionCenters(other.compositionCenters), positionOffset(other.positionOffset),
      frontsHidden(other.frontsHidden), needUpdate(other.needUpdate), transparencyEnabled(other.transparencyEnabled),
      dimensionManager(other.dimensionManager ? std::make_shared<ProjectionDimManager>(*other.dimensionManager)
                                              : std::make_shared<ProjectionDimManager>())
{
    projectionRect = other.projectionRect;
    color = other.color;
    // Set again only if a drawing really was copied; otherwise createGraphicItem still has to make
    // one.
    graphicsItemCreated = false;
    if (other.graphicsItemCreated)
        if (ModelviewProjectionGraphicsItem* source = other.getProjectionItem()) {
            auto* item = new ModelviewProjectionGraphicsItem(*source);
            item->setPos(source->pos());
            item->setScale(source->scale());
            graphicsItem = item;
            graphicsItemCreated = true;
        }
}

ModelviewProjection::~ModelviewProjection()
{
    removeTemporaryImage();
}

void ModelviewProjection::init()
{
    // Call this once the projection is held by a shared pointer; before that shared_from_this
    // throws.
    if (dimensionManager)
        dimensionManager->setModelviewProjection(std::static_pointer_cast<ModelviewProjection>(shared_from_this()));
}

SheetComponentPtr ModelviewProjection::clone()
{
    auto copy = std::make_shared<ModelviewProjection>(*this);
    copy->init();
    return copy;
}

SheetComponentPtr ModelviewProjection::cloneToSerialization()
{
    // Takes over plain values and paths but neither the built composition nor a graphics item. The
    // copy can be written out, yet it draws nothing until set has resolved its paths.
    auto copy = std::make_shared<ModelviewProjection>();
    copy->init();
    copy->scale = scale;
    copy->position = position;
    copy->lineWidth = lineWidth;
    copy->projectionType = projectionType;
    copy->projectionQuaternion = projectionQuaternion;
    copy->frontsHidden = frontsHidden;
    copy->projectionRect = projectionRect;
    copy->compositionPaths = compositionPaths;
    copy->color = color;
    copy->transparencyEnabled = transparencyEnabled;
    return copy;
}

SheetComponentPtr ModelviewProjection::getAttributes()
{
    auto record = std::make_shared<ModelviewProjection>();
    record->init();
    record->setAttributes(shared_from_this());
    return record;
}

void ModelviewProjection::setAttributes(SheetComponentPtr other)
{
    if (!other)
        return;
    ProjectionSheet::setAttributes(other);
    // Another kind of component hands over just the base attributes. Paths and view change here
    // without a rebuild: the composition already built keeps its old content and turn until set is
    // called.
    if (auto source = std::dynamic_pointer_cast<ModelviewProjection>(other)) {
        compositionPaths = source->compositionPaths;
        projectionQuaternion = source->projectionQuaternion;
        projectionType = source->projectionType;
        frontsHidden = source->frontsHidden;
        transparencyEnabled = source->transparencyEnabled;
    }
}

// --- orientation ---

gp_Quaternion ModelviewProjection::makeRotationQuaternion(ProjectionType type, const gp_Vec& direction,
                                                          const gp_Vec& up)
{
    // The helpers take half angles, so this eighth of a circle stands for a quarter turn.
    const double quarter = M_PI / 4.0;
    switch (type) {
    case PT_BACK:
        return aboutY(M_PI / 2.0).widened();
    case PT_LEFT:
        return aboutY(quarter).widened();
    case PT_RIGHT:
        return aboutY(-quarter).widened();
    case PT_TOP:
        return aboutX(quarter).widened();
    case PT_BOTTOM:
        return aboutX(-quarter).widened();
    case PT_ISOMETRIC:
        // The right factor acts first: a turn of -45 degrees about Y, then a tilt about X of
        // asin(tan 30°), about 35.26 degrees. The mirrored view differs only in the sign of the Y
        // turn.
        return (aboutX(std::asin(std::tan(M_PI / 6.0)) / 2.0) * aboutY(-M_PI / 8.0)).widened();
    case PT_ISOMETRIC_MIRROR:
        return (aboutX(std::asin(std::tan(M_PI / 6.0)) / 2.0) * aboutY(M_PI / 8.0)).widened();
    case PT_DIMETRIC:
        // Same scheme with flatter angles: 10 degrees about Y and a tilt of asin(0.33), about 19.3
        // degrees.
        return (aboutX(std::asin(0.33) / 2.0) * aboutY(-M_PI / 36.0)).widened();
    case PT_DIMETRIC_MIRROR:
        return (aboutX(std::asin(0.33) / 2.0) * aboutY(M_PI / 36.0)).widened();
    case PT_USER: {
        // The first rotation brings the viewing direction onto +Z, the second brings the already
        // turned up vector onto +Y. If up is perpendicular to the direction, the second one is a
        // turn about Z and leaves the direction in place; otherwise it tilts the view.
        gp_Quaternion first;
        first.SetRotation(direction, gp_Vec(0.0, 0.0, 1.0));
        const gp_Vec turnedUp = first.Multiply(up);
        gp_Quaternion second;
        second.SetRotation(turnedUp, gp_Vec(0.0, 1.0, 0.0));
        return second.Multiplied(first);
    }
    default:
        // PT_FRONT ends here too: the front view is the model without a turn.
        return gp_Quaternion(0.0, 0.0, 0.0, 1.0);
    }
}

void ModelviewProjection::setProjectionType(ProjectionType type, const gp_Vec& direction, const gp_Vec& up)
{
    // Type and quaternion change together so that they describe the same view. A composition built
    // earlier keeps the turn it was given.
    projectionType = type;
    projectionQuaternion = makeRotationQuaternion(type, direction, up);
}

void ModelviewProjection::setProjectionQuaternion(const gp_Quaternion& quaternion)
{
    projectionQuaternion = quaternion;
    // A free turn has no named view. mainDimensionEnds later tries to recognise one from the
    // quaternion.
    projectionType = PT_USER;
}

// --- shown compositions ---

QList<std::shared_ptr<Composition>>
ModelviewProjection::pruneNestedCompositions(const QList<std::shared_ptr<Composition>>& compositions)
{
    // Entries are looked at in order, each against the entries still left: one goes when another entry
    // is the same composition or one of its ancestors. Counting what is left in a hash gives the same
    // answer as comparing every pair.
    QHash<Composition*, int> left;
    // For a list A, A the first entry sees a count of 2 and goes, the second sees 1 and stays. For
    // a parent and its child only the parent stays, in either order.
    for (const auto& c : compositions)
        ++left[c.get()];
    QList<std::shared_ptr<Composition>> kept;
    for (const auto& c : compositions) {
        bool drop = left.value(c.get()) > 1;
        if (!drop)
            for (Composition* ancestor : ancestorsOf(c))
                if (left.value(ancestor) > 0) {
                    drop = true;
                    break;
                }
        // Only dropped entries lower their count. Kept ones go on counting, so a descendant later
        // in the list still finds its ancestor.
        if (drop)
            --left[c.get()];
        else
            kept.append(c);
    }
    return kept;
}

void ModelviewProjection::set(Project* project, QList<std::shared_ptr<Composition>>& compositions)
{
    parentProject = project;
    const QList<std::shared_ptr<Composition>> chosen = pruneNestedCompositions(compositions);
    // Here the compositions are given and the paths follow from them; the overload without a list
    // works the other way round.
    compositionPaths.clear();
    for (const auto& c : chosen) {
        if (!c)
            continue;
        const std::shared_ptr<Composition> parent = c->getParentComposition();
        // A library part whose internal id is below 1 is addressed by its identity alone, the
        // others by their internal path.
        if (c->getInternalID() < 1 && parent && parent->isFromLibrary()) {
            CompositionPath path;
            path.zokid = c->getZOKID();
            compositionPaths.append(path);
        } else {
            compositionPaths.append(c->buildInternalPath());
        }
    }
    buildComposition(chosen);
}

void ModelviewProjection::set(Project* project)
{
    parentProject = project;
    // Without a project nothing can resolve: the stored paths stay for the next binding.
    if (!project) {
        buildComposition({});
        return;
    }
    QList<std::shared_ptr<Composition>> found;
    QSet<Composition*> foundSet;
    // Paths that no longer resolve, or resolve to a composition already found, are removed.
    // Stepping i back after a removal keeps the entry that moved into its place from being
    // skipped, and paths and found stay in the same order.
    for (int i = 0; i < compositionPaths.size(); ++i) {
        std::shared_ptr<Composition> c =
            project ? project->getCompositionByCompositionPath(compositionPaths[i]) : nullptr;
        if (c && !foundSet.contains(c.get())) {
            found.append(c);
            foundSet.insert(c.get());
        } else {
            compositionPaths.removeAt(i);
            --i;
        }
    }

    // Collects found compositions that contain another found one; showing both would draw the
    // inner one twice.
    QSet<Composition*> nestingParents;
    for (const auto& c : found)
        for (Composition* ancestor : ancestorsOf(c))
            if (foundSet.contains(ancestor))
                nestingParents.insert(ancestor);

    if (!nestingParents.isEmpty()) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("Nieprawidłowa lista ścieżek do kompozycji. Niepotrzebne kompozycje zostaną usunięte."));
        for (Composition* parent : nestingParents) {
            const QList<std::shared_ptr<Composition>> children = parent->getCompositions(false);
            // Only direct children are counted. With all of them chosen the parent stands for them
            // and its descendants go; with some missing the parent goes, so that unchosen children
            // do not appear. For a parent P with children a, b and c, the list P, a, b, c becomes
            // P, and P, a, b becomes a, b.
            int chosenChildren = 0;
            for (const auto& child : children)
                if (foundSet.contains(child.get()))
                    ++chosenChildren;
            if (chosenChildren == children.size()) {
                QSet<Composition*> descendants;
                for (const auto& d : parent->getAllLevelsCompositions(false))
                    descendants.insert(d.get());
                // Runs backwards so that removing an entry does not shift those still to be
                // checked. foundSet is kept in step, because the next parent counts its chosen
                // children there.
                for (int i = found.size() - 1; i >= 0; --i)
                    if (descendants.contains(found[i].get())) {
                        foundSet.remove(found[i].get());
                        found.removeAt(i);
                    }
            } else {
                for (int i = 0; i < found.size(); ++i)
                    if (found[i].get() == parent) {
                        found.removeAt(i);
                        foundSet.remove(parent);
                        break;
                    }
            }
        }
        // The list has shrunk, so the paths are written anew from what is left.
        compositionPaths.clear();
        for (const auto& c : found)
            compositionPaths.append(c->buildInternalPath());
    }
    buildComposition(found);
}

void ModelviewProjection::buildComposition(const QList<std::shared_ptr<Composition>>& found)
{
    // The view works on clones under a root of its own, so rotating it or hiding fronts leaves the
    // project's compositions as they are.
    composition = std::make_shared<Composition>();
    QList<std::shared_ptr<Composition>> shown;
    for (const auto& c : found) {
        if (!c)
            continue;
        std::shared_ptr<Composition> copy = c->minimalClone(true);
        if (!copy)
            continue;
        // The clone takes the identity of its source; markComposition looks compositions up in
        // this tree by that identity.
        copy->setZOKId(c->getZOKID());
        composition->addComposition(copy, true, false);
        // The dimension manager gets the originals and not the turned clones.
        shown.append(c);
    }
    // The root is put at zero before it is rotated about the origin. Turning a model point by the
    // same quaternion, as mapFrom3D does, then gives its place in the drawing.
    Placement placement = composition->getPlacement();
    placement.zero();
    composition->setPlacement(placement);
    composition->rotate(projectionQuaternion, gp_Pnt(0.0, 0.0, 0.0));
    // A projection not held by a shared pointer yet gets its manager bound later by init.
    dimensionManager = std::make_shared<ProjectionDimManager>(
        std::static_pointer_cast<ModelviewProjection>(weak_from_this().lock()), shown);
}

void ModelviewProjection::addNewCompositionPaths(const QList<CompositionPath>& paths)
{
    // No check for duplicates or dead paths here; the next set with a project removes both.
    compositionPaths.append(paths);
}

bool ModelviewProjection::containsComposition(std::shared_ptr<Composition> c)
{
    return c && compositionPaths.contains(c->buildInternalPath());
}

// --- graphics ---

ModelviewProjectionGraphicsItem* ModelviewProjection::getProjectionItem() const
{
    // Null when there is no item or when it is of another kind, so callers test the result before
    // using it.
    return dynamic_cast<ModelviewProjectionGraphicsItem*>(graphicsItem);
}

// Replaces the drawing whatever was there before; the check of graphicsItemCreated is up to the
// callers. Types above PT_BOTTOM are flagged to the item, which makes the order of the enumeration
// matter.
void ModelviewProjection::makeItem(std::shared_ptr<Composition> source)
{
    graphicsItemCreated = true;
    // The drawing is computed first (it may run on a worker thread while the old item stays); then the
    // old item leaves the scene and dies. The new one enters the scene in addToScene.
    auto* item =
        new ModelviewProjectionGraphicsItem(std::move(source), projectionType > PT_BOTTOM, scale, transparencyEnabled);
    item->setLineWidth(lineWidth);
    item->setPos(position.x(), position.y());
    item->calculateRect();
    item->setColor(color);
    setOwnedGraphicsItem(nullptr);
    graphicsItem = item;
}

void ModelviewProjection::createGraphicItem()
{
    if (graphicsItemCreated || !composition)
        return;
    // Front visibility has to be settled before makeItem, which computes the drawing from the
    // composition as it is at that moment.
    if (frontsHidden)
        composition->hideFrontElements();
    else
        composition->showFrontElements();
    makeItem(composition);
    calculateCompositionCenters();
}

void ModelviewProjection::createEmptyGraphicItem()
{
    if (graphicsItemCreated || !composition)
        return;
    // An item without lines. It also sets graphicsItemCreated, so a later createGraphicItem
    // returns without computing the real drawing.
    makeItem(std::make_shared<Composition>());
}

bool ModelviewProjection::isEmpty() const
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    return !item || item->isEmpty();
}

QVector<QLineF> ModelviewProjection::getLines() const
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    return item && graphicsItemCreated ? item->getLines() : QVector<QLineF>();
}

void ModelviewProjection::removeTemporaryImage()
{
    if (!temporaryImage)
        return;
    // The member is cleared before the proxy goes, so nothing called meanwhile sees a half removed
    // placeholder. Taking it out of the scene hands ownership back, hence the delete; the embedded
    // label dies with the proxy and the movie with the label.
    QGraphicsProxyWidget* proxy = temporaryImage.data();
    temporaryImage = nullptr;
    if (proxy->scene())
        proxy->scene()->removeItem(proxy);
    delete proxy;
}

void ModelviewProjection::addTemporaryImageToScene(QGraphicsScene* target, QPointF centre, QRectF)
{
    removeTemporaryImage();
    // Only the scene is recorded; the drawing itself enters later through addToScene, which also
    // removes the placeholder.
    scene = target;
    if (!target)
        return;
    auto* label = new QLabel();
    label->setStyleSheet(QStringLiteral("background-color: rgba(255,255,255,0)"));
    auto* movie = new QMovie(QString::fromLatin1(PLACEHOLDER_RESOURCE), QByteArray(), label);
    label->setMovie(movie);
    // Started before adjustSize, so that the label can take the size of the first frame, which the
    // centring below relies on.
    movie->start();
    label->adjustSize();
    temporaryImage = target->addWidget(label);
    temporaryImage->setZValue(OVERLAY_DEPTH);
    // The position is the top left corner, so half the size is taken off: centre (100, 80) with a
    // 32 x 32 label gives (84, 64).
    temporaryImage->setPos(centre - QPointF(label->width() / 2.0, label->height() / 2.0));
}

void ModelviewProjection::addToScene(QGraphicsScene* target)
{
    SheetComponent::addToScene(target);
    if (!scene)
        return;
    // select refuses to work while the placeholder is up. A selected component is therefore
    // unselected first and selected again once the real drawing is in the scene.
    bool reselect = false;
    if (temporaryImage) {
        if (isSelected()) {
            unselect();
            reselect = true;
        }
        removeTemporaryImage();
    }
    createGraphicItem();
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    if (!item)
        return;
    // getScale already contains the item's own fit, and setScale expects the same kind of value,
    // so this applies the present size to the item again.
    setScale(getScale(), false);
    setAngle(angle);
    // An empty rectangle means that no crop was stored; the full extent of the drawing is taken
    // instead.
    if (projectionRect.isEmpty())
        projectionRect = getBoundingRect();
    // An item that is already in this scene needs no placing.
    if (item->scene() == scene)
        return;
    item->setRect(projectionRect);
    setOwnedGraphicsItem(item);
    if (reselect) {
        select();
        updateSelections();
    }
    // Repeated because setRect may have changed the item's fit, which both getScale and setScale
    // read.
    setScale(getScale(), false);
}

void ModelviewProjection::removeFromScene(QGraphicsScene* from)
{
    if (scene)
        SheetComponent::removeFromScene(from);
}

bool ModelviewProjection::containsGraphicsItem(QGraphicsItem* item)
{
    // The placeholder counts as part of the component, so a click on it is recognised as well.
    return item && (item == graphicsItem || (temporaryImage && item == temporaryImage.data()));
}

QGraphicsItem* ModelviewProjection::getGraphicsItem()
{
    if (graphicsItem)
        return graphicsItem;
    return temporaryImage.data();
}

void ModelviewProjection::select()
{
    // There is nothing to resize before the drawing exists, and the placeholder has no handles.
    if (!graphicsItem || temporaryImage)
        return;
    Selectable::select();
    if (!scene || selectionRect)
        return;
    const QRectF rect = getBoundingRect();
    addSelectionFrame(rect);
    QPen handlePen(Qt::black);
    handlePen.setWidth(0);
    createEditingRectangles(rect, handlePen, QBrush(Qt::white, Qt::SolidPattern), true, true, true, true);
}

void ModelviewProjection::setEditMode(bool on)
{
    SheetComponent::setEditMode(on);
    // A marked composition is cleared when editing ends.
    if (!on)
        if (ModelviewProjectionGraphicsItem* item = getProjectionItem())
            item->unmark();
}

void ModelviewProjection::setColor(const QColor& value)
{
    SheetComponent::setColor(value);
    if (ModelviewProjectionGraphicsItem* item = getProjectionItem())
        item->setColor(color);
}

void ModelviewProjection::setDepth(float value)
{
    SheetComponent::setDepth(value);
    if (graphicsItem)
        graphicsItem->setZValue(value);
}

void ModelviewProjection::setLineWidth(float value)
{
    SheetComponent::setLineWidth(value);
    if (ModelviewProjectionGraphicsItem* item = getProjectionItem())
        item->setLineWidth(value);
}

void ModelviewProjection::setAngle(float value)
{
    SheetComponent::setAngle(value);
}

void ModelviewProjection::setDrawHiddenLines(bool value)
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    // Views up to PT_BOTTOM ignore the request, and so does a projection without an item; the flag
    // is not stored in these cases.
    if (!item || value == drawHiddenLines || projectionType <= PT_BOTTOM)
        return;
    drawHiddenLines = value;
    item->setDrawHiddenLines(value);
    item->update();
}

// --- geometry ---

float ModelviewProjection::getScale()
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    // The visible scale is the member times the fit of the item: a scale of 2 with a fit of 0.5
    // reads as 1. While the placeholder is up the fit is left out.
    if (!temporaryImage && item)
        return item->getRectScale() * scale;
    return scale;
}

float ModelviewProjection::getTotalScale()
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    return item ? item->getSceneScale() * getScale() : getScale();
}

QPointF ModelviewProjection::getOrigin() const
{
    // The scene point at which the model origin appears; mapFrom3D adds it last. Without an item
    // the component's position takes its place.
    if (ModelviewProjectionGraphicsItem* item = getProjectionItem())
        return item->mapToScene(item->getInternalTranslation());
    return position.toPointF();
}

QRectF ModelviewProjection::getBoundingRect()
{
    // In the coordinates of whatever is shown: placeholder first, then the drawing, and the stored
    // rectangle when there is neither.
    if (temporaryImage)
        return temporaryImage->boundingRect();
    if (ModelviewProjectionGraphicsItem* item = getProjectionItem())
        return item->getProjectionRect();
    return projectionRect;
}

QRectF ModelviewProjection::getGlobalBoundingRect()
{
    const QRectF rect = getBoundingRect();
    // Maps two corners, so the result is the rectangle they span. Without an item, position and
    // scale are applied by hand.
    if (graphicsItem)
        return QRectF(graphicsItem->mapToScene(rect.topLeft()), graphicsItem->mapToScene(rect.bottomRight()));
    return scaled(projectionRect, scale, position);
}

QRectF ModelviewProjection::getGlobalOriginalBoundingRect() const
{
    if (!graphicsItem)
        return QRectF();
    return graphicsItem->mapRectToScene(graphicsItem->boundingRect());
}

QRectF ModelviewProjection::getOriginalRect() const
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    return item ? item->getOriginalRect() : QRectF();
}

QPointF ModelviewProjection::mapFrom3D(const gp_Pnt& point)
{
    // Turn the point, drop its depth, scale it and flip Y, since scene Y grows downwards. In a
    // front view with multiplier 2, scale 0.5 and origin (100, 100), the point (10, 20, 5) lands
    // on (110, 80).
    const gp_Pnt p = turned(projectionQuaternion, point);
    const double k = Sheet::calibrationMultiplier;
    const double s = getScale();
    return QPointF(k * p.X() * s, -k * p.Y() * s) + getOrigin();
}

gp_Pnt ModelviewProjection::mapTo3D(QPointF point, float a, float b, float c, float d)
{
    // A sheet point fits a whole line in the model, so the plane a, b, c, d picks the point on it.
    // A zero or infinite factor, or a line that misses the plane, gives the model origin, which
    // callers cannot tell from a real hit there.
    const double factor = double(getScale()) * Sheet::calibrationMultiplier;
    if (!(std::abs(factor) > 0.0) || !std::isfinite(factor))
        return gp_Pnt(0.0, 0.0, 0.0);
    const QPointF o = getOrigin();
    const gp_Pnt local((point.x() - o.x()) / factor, -(point.y() - o.y()) / factor, 0.0);
    // The conjugate undoes the turn of the view. It is applied to the point and to the Z axis,
    // which becomes the line of sight back in the model.
    const gp_Quaternion back(-projectionQuaternion.X(), -projectionQuaternion.Y(), -projectionQuaternion.Z(),
                             projectionQuaternion.W());
    const gp_Pnt p0 = turned(back, local);
    const gp_Pnt axis = turned(back, gp_Pnt(0.0, 0.0, 1.0));
    const gp_Pnt p1(p0.X() + axis.X(), p0.Y() + axis.Y(), p0.Z() + axis.Z());
    gp_Pnt result(0.0, 0.0, 0.0);
    if (!Geometry::linePlaneIntersectionPoint(p0, p1, a, b, c, d, result))
        return gp_Pnt(0.0, 0.0, 0.0);
    return result;
}

bool ModelviewProjection::hasPoint(const QPointF& point, QColor& colour, bool visibleOnly, int* where)
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    if (!item)
        return false;
    const ProjectionPoint key(point);
    const bool visible = item->getPointsPtr()->contains(key);
    // Hidden points count when hidden lines are drawn or when the caller asks for more than the
    // visible ones.
    const bool hidden = (drawHiddenLines || !visibleOnly) && item->getHiddenPointsPtr()->contains(key);
    colour = hidden ? QColor(255, 0, 0, 255) : QColor(0, 0, 0, 255);
    // 2 means both visible and hidden, 1 visible only, 0 hidden only and -1 no such point. The
    // colour is red as soon as the hidden set has the point, even if it is visible too.
    if (where)
        *where = visible && hidden ? 2 : visible ? 1 : hidden ? 0 : -1;
    return visible || hidden;
}

void ModelviewProjection::fixPosition()
{
    if (!graphicsItem)
        return;
    // Moves the top left corner of the drawing to the scene origin. Position (50, 40), scale 2 and
    // a corner at (-10, -5) give a shift of (-30, -30); the position becomes (20, 10) and 20 + 2 *
    // -10 is 0.
    const QPointF t = graphicsItem->boundingRect().topLeft();
    translate(QVector2D(float(-position.x() - scale * t.x()), float(-position.y() - scale * t.y())), false);
    positionOffset = position.toPointF();
}

// --- editing ---

void ModelviewProjection::translate(const QVector2D& v, bool)
{
    SheetComponent::translate(v, false);
    // Connected dimensions and arrows travel with the view, and so does the placeholder.
    for (const SheetComponentPtr& connected : connectedComponents)
        if (connected)
            connected->translate(v, true);
    if (temporaryImage)
        temporaryImage->moveBy(v.x(), v.y());
}

void ModelviewProjection::moveConnectedComponents(QPointF o1, float s1, QPointF o2, float s2)
{
    // s1 is divided by below; a view without a usable size leaves the connected components where
    // they are.
    if (!(s1 > 0.0f) || !std::isfinite(s1) || !std::isfinite(s2))
        return;
    const double r = double(s2) / double(s1);
    // Keeps a point at the same spot of the drawing. From origin (10, 10) at scale 1 to origin
    // (20, 20) at scale 2, the point (15, 10) goes to (30, 20).
    const auto map = [&](QPointF p) { return (p - o1) * r + o2; };
    for (const SheetComponentPtr& connected : connectedComponents) {
        if (!connected)
            continue;
        switch (connected->getType()) {
        case SCT_DESCRIPTION_ARROW_SHEET_TYPE:
            if (auto arrow = std::dynamic_pointer_cast<DescriptionArrowSheet>(connected)) {
                arrow->setArrowPoint(map(arrow->getArrowPoint()));
                arrow->setTextPoint(map(arrow->getTextPoint()));
                arrow->updateDescriptionArrow();
            }
            break;
        case SCT_DIMENSION_SHEET_TYPE:
            if (auto dimension = std::dynamic_pointer_cast<DimensionSheet>(connected)) {
                dimension->setFirstPoint(map(dimension->getFirstPoint()));
                dimension->setSecondPoint(map(dimension->getSecondPoint()));
                dimension->updateDimension(map(dimension->getThirdPoint()));
            }
            break;
        case SCT_DIMENSION_SHEET2_TYPE:
            if (auto dimension = std::dynamic_pointer_cast<DimensionSheet2>(connected)) {
                // This kind takes its ends from the projection, which must have its new scale and
                // origin by now; only the third point is mapped.
                dimension->updatePositionsUsingProjection();
                dimension->updateDimension(map(dimension->getThirdPoint()));
            }
            break;
        default:
            break;
        }
    }
}

void ModelviewProjection::setScale(float value, bool)
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    const float fit = item ? item->getRectScale() : 1.0f;
    // Origin and scale are read before and after the change, because the connected components need
    // both states to be carried along.
    const QPointF o1 = getOrigin();
    const float s1 = getScale();
    setScaleOverFit(value, fit);
    const QPointF o2 = getOrigin();
    const float s2 = getScale();
    moveConnectedComponents(o1, s1, o2, s2);
    updateEditions();
}

void ModelviewProjection::resizeBoundingRect(QPointF from, QPointF to, RectPosition handle, bool withClones)
{
    // The clones are called with false, so that they do not pass the resize on again.
    if (withClones)
        for (const SheetComponentPtr& clone : getConnectedClones())
            if (clone)
                clone->resizeBoundingRect(from, to, handle, false);
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    if (!item)
        return;
    const QPointF o1 = getOrigin();
    const float s1 = getScale();
    // Worked out before the item changes, since the shift belongs to the old rectangle.
    const QVector2D shift = handleShift(from, to, handle);
    const bool ok = item->resizeRect(from, to);
    const QPointF o2 = getOrigin();
    const float s2 = getScale();
    updateSelections();
    // A view squeezed below a hundredth is brought back by the reverse drag. Connected components
    // and position have not been touched yet, so nothing else has to be undone.
    if (s2 < 0.01f) {
        item->resizeRect(to, from);
        return;
    }
    if (!ok)
        return;
    // Remap first, then translate: o2 was read before the shift, and translate carries the
    // connected components over it together with the view.
    moveConnectedComponents(o1, s1, o2, s2);
    translate(shift, false);
    projectionRect = getBoundingRect();
}

// --- centres, marker and main dimensions ---

void ModelviewProjection::calculateCompositionCenters()
{
    compositionCenters.clear();
    if (!composition)
        return;
    // The centres are kept without scale and origin, so resizing or moving the view does not make
    // them stale. The children belong to the already rotated composition, hence no turn here.
    const double k = Sheet::calibrationMultiplier;
    for (const auto& child : composition->getCompositions(false)) {
        if (!child)
            continue;
        const gp_Pnt g = child->getCenterOfGravity(false);
        compositionCenters.append(qMakePair(QPointF(k * g.X(), -k * g.Y()), child->getCUID()));
    }
}

QPointF ModelviewProjection::getCompositionCenterByCUID(CUID* id)
{
    const QPointF o = getOrigin();
    const double s = getScale();
    // A null or unknown id is logged and answered with (0, 0).
    if (id)
        for (const auto& entry : compositionCenters)
            if (entry.second == *id)
                return o + entry.first * s;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Center not found"));
    return QPointF(0.0, 0.0);
}

void ModelviewProjection::markComposition(ZOKID id)
{
    ModelviewProjectionGraphicsItem* item = getProjectionItem();
    std::shared_ptr<Composition> marked = composition ? composition->getCompositionByZOKID(&id, true) : nullptr;
    // An identity that is not in this view clears the old mark, while a composition with a void
    // box leaves it as it is.
    if (!marked) {
        if (item)
            item->unmark();
        return;
    }
    const Bnd_Box box = marked->getBoundingBox(true, true);
    if (box.IsVoid())
        return;
    double xmin = 0.0, ymin = 0.0, zmin = 0.0, xmax = 0.0, ymax = 0.0, zmax = 0.0;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const double k = Sheet::calibrationMultiplier;
    // Flipping Y swaps the limits, so ymax gives the top edge: with k = 2, y from 0 to 10 becomes
    // -20 to 0.
    const QRectF rect = QRectF(QPointF(k * xmin, -k * ymax), QPointF(k * xmax, -k * ymin)).normalized();
    if (item)
        item->mark(rect, marked->getCompositionTranslateName());
}

bool ModelviewProjection::mainDimensionEnds(QList<gp_Pnt>& ends, QList<QPointF>& lines, QList<int>& types,
                                            std::shared_ptr<Composition>& first)
{
    if (!parentProject)
        return false;
    // Starts inside out so that the first box replaces the limits. The boxes come from the
    // project's own compositions, not from the rotated copy, so they lie along the model axes: x
    // from 0 to 60 and from 50 to 120 join to 0 to 120.
    float x0 = 1e20f, y0 = 1e20f, z0 = 1e20f, x1 = -1e20f, y1 = -1e20f, z1 = -1e20f;
    first.reset();
    for (const CompositionPath& path : compositionPaths) {
        const std::shared_ptr<Composition> c = parentProject->getCompositionByCompositionPath(path);
        if (!c)
            continue;
        Bnd_Box box = c->getBoundingBox(true, true);
        if (box.IsVoid())
            continue;
        // The gap is a tolerance added on each side; left in, it would lengthen the dimensions.
        box.SetGap(0.0);
        double bx0 = 0.0, by0 = 0.0, bz0 = 0.0, bx1 = 0.0, by1 = 0.0, bz1 = 0.0;
        box.Get(bx0, by0, bz0, bx1, by1, bz1);
        x0 = std::min(x0, float(bx0));
        y0 = std::min(y0, float(by0));
        z0 = std::min(z0, float(bz0));
        x1 = std::max(x1, float(bx1));
        y1 = std::max(y1, float(by1));
        z1 = std::max(z1, float(bz1));
        // Also tells afterwards whether there was a usable box at all.
        if (!first)
            first = c;
    }
    if (!first)
        return false;

    int view = projectionType;
    if (projectionType == PT_USER) {
        // For a free turn the place where the model's Z axis ends up decides which named view it
        // is treated as, so that the matching edges are measured.
        const gp_Pnt turnedZ = turned(projectionQuaternion, gp_Pnt(0.0, 0.0, 1.0));
        const gp_Vec zv(turnedZ.X(), turnedZ.Y(), turnedZ.Z());
        if (zv.Magnitude() <= gp::Resolution())
            return false;
        const gp_Dir z(zv);
        const std::pair<gp_Dir, int> axes[] = {
            {gp::DZ(), 0},           {gp::DX(), 3}, {gp::DY(), 5}, {gp::DZ().Reversed(), 1}, {gp::DX().Reversed(), 2},
            {gp::DY().Reversed(), 4}};
        for (const auto& axis : axes)
            if (z.Angle(axis.first) < 1e-5) {
                view = axis.second;
                break;
            }
        // Off the axes, the signs of X and Z choose between the two slanted views. The built-in
        // isometric turn sends Z to about (-0.71, -0.41, 0.58): the signs differ, so it is
        // PT_ISOMETRIC. With any component at zero no view fits and there are no dimensions.
        if (view == PT_USER && z.X() != 0.0 && z.Y() != 0.0 && z.Z() != 0.0)
            view = (z.X() > 0.0) == (z.Z() > 0.0) ? PT_ISOMETRIC_MIRROR : PT_ISOMETRIC;
        if (view == PT_USER)
            return false;
    }

    struct Measure
    {
        // Both ends are model points; the offset is in scene units and moves the dimension line
        // off the edge.
        gp_Pnt a;
        gp_Pnt b;
        QPointF offset;
        int type;
    };
    QList<Measure> measures;
    switch (view) {
    case PT_FRONT:
        // The first measure runs along the top edge and is lifted by 20, the second down the left
        // edge and is moved 20 to the left. The other straight views pick the edges that lie at
        // the top and left after their turn: seen from the back, x1 is on the left.
        measures = {{gp_Pnt(x0, y1, z1), gp_Pnt(x1, y1, z1), QPointF(0, -20), 1},
                    {gp_Pnt(x0, y1, z1), gp_Pnt(x0, y0, z1), QPointF(-20, 0), 2}};
        break;
    case PT_BACK:
        measures = {{gp_Pnt(x0, y1, z0), gp_Pnt(x1, y1, z0), QPointF(0, -20), 1},
                    {gp_Pnt(x1, y1, z0), gp_Pnt(x1, y0, z0), QPointF(-20, 0), 2}};
        break;
    case PT_LEFT:
        measures = {{gp_Pnt(x1, y1, z0), gp_Pnt(x1, y1, z1), QPointF(0, -20), 1},
                    {gp_Pnt(x1, y1, z0), gp_Pnt(x1, y0, z0), QPointF(-20, 0), 2}};
        break;
    case PT_RIGHT:
        measures = {{gp_Pnt(x1, y1, z0), gp_Pnt(x1, y1, z1), QPointF(0, -20), 1},
                    {gp_Pnt(x1, y1, z1), gp_Pnt(x1, y0, z1), QPointF(-20, 0), 2}};
        break;
    case PT_TOP:
        measures = {{gp_Pnt(x0, y1, z0), gp_Pnt(x1, y1, z0), QPointF(0, -20), 1},
                    {gp_Pnt(x0, y1, z0), gp_Pnt(x0, y1, z1), QPointF(-20, 0), 2}};
        break;
    case PT_BOTTOM:
        measures = {{gp_Pnt(x0, y1, z1), gp_Pnt(x1, y1, z1), QPointF(0, -20), 1},
                    {gp_Pnt(x0, y1, z0), gp_Pnt(x0, y1, z1), QPointF(-20, 0), 2}};
        break;
    case PT_ISOMETRIC:
    case PT_DIMETRIC:
        // Slanted views have three measures, along X, Y and Z. The height sits on the right here
        // and on the left in the mirrored views, the depth on the other side.
        measures = {{gp_Pnt(x0, y1, z0), gp_Pnt(x1, y1, z0), QPointF(0, -40), 4},
                    {gp_Pnt(x1, y0, z0), gp_Pnt(x1, y1, z0), QPointF(40, 0), 5},
                    {gp_Pnt(x0, y1, z0), gp_Pnt(x0, y1, z1), QPointF(-40, 0), 6}};
        break;
    case PT_ISOMETRIC_MIRROR:
    case PT_DIMETRIC_MIRROR:
        measures = {{gp_Pnt(x0, y1, z0), gp_Pnt(x1, y1, z0), QPointF(0, -40), 4},
                    {gp_Pnt(x0, y0, z0), gp_Pnt(x0, y1, z0), QPointF(-40, 0), 5},
                    {gp_Pnt(x1, y1, z0), gp_Pnt(x1, y1, z1), QPointF(40, 0), 6}};
        break;
    default:
        return false;
    }
    for (const Measure& m : measures) {
        // Each measure adds two ends but one line point and one type, so measure i owns the ends 2
        // * i and 2 * i + 1. The line point is the projected middle of the edge plus the offset.
        ends << m.a << m.b;
        lines << mapFrom3D(gp_Pnt((m.a.XYZ() + m.b.XYZ()) / 2.0)) + m.offset;
        types << m.type;
    }
    return true;
}

void ModelviewProjection::getMainDimensionsPoints(QList<std::shared_ptr<DimensionGraphicsItem>>& items,
                                                  QList<QPointF>& lines, QList<int>& types)
{
    QList<gp_Pnt> ends;
    std::shared_ptr<Composition> first;
    if (!mainDimensionEnds(ends, lines, types, first))
        return;
    // The targets stay bound to the first composition and follow it when it moves.
    const gp_Trsf placement = first->getPlacement().getTransformation();
    // The ends were measured in the project; this takes them into the frame of the first
    // composition. If that is merely moved by 100 along X, an end at x = 160 is stored as 60.
    const gp_Trsf toOwnFrame = placement.Inverted();
    const CompositionPath path = first->buildInternalPath();
    const auto self = std::static_pointer_cast<ModelviewProjection>(weak_from_this().lock());
    for (const gp_Pnt& end : ends)
        items.append(std::make_shared<DimensionGraphicsItem>(end.Transformed(toOwnFrame), path, placement, self,
                                                             QColor(0, 0, 0, 255)));
}

QList<std::shared_ptr<DimensionSheet2>> ModelviewProjection::buildMainDimensions()
{
    QList<std::shared_ptr<DimensionGraphicsItem>> items;
    QList<QPointF> lines;
    QList<int> types;
    getMainDimensionsPoints(items, lines, types);
    QList<std::shared_ptr<DimensionSheet2>> dimensions;
    // Three types go with six items; the second condition stops the loop if a pair is incomplete.
    for (int i = 0; i < types.size() && 2 * i + 1 < items.size(); ++i)
        dimensions.append(std::make_shared<DimensionSheet2>(items[2 * i], items[2 * i + 1], lines[i], QFont(), QColor(),
                                                            false, DimensionSheet2::DimensionType(types[i]),
                                                            DimensionSheet2::DimensionKind(0)));
    return dimensions;
}

// --- storage ---

void ModelviewProjection::serialize(QDataStream& stream)
{
    // Only the paths of the compositions are written, not their content. The order of the fields
    // is the order in which deserialize reads them.
    write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
    serializeCommonData(stream);
    stream << qint32(projectionType);
    stream << float(projectionQuaternion.X()) << float(projectionQuaternion.Y()) << float(projectionQuaternion.Z())
           << float(projectionQuaternion.W());
    stream << frontsHidden;
    writeProjectionRect(stream);
    stream << qint32(compositionPaths.size());
    for (CompositionPath& path : compositionPaths)
        path.serialize(stream);
    stream << transparencyEnabled;
    write_end(stream);
}

void ModelviewProjection::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, BODY_VERSION);
    unserializeCommonData(stream, v);
    streamlimits::requireOk(stream);

    // Read into locals first; the view, the flags and the paths are assigned after the last check.
    qint32 typeValue = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
    bool hideFronts = false;
    stream >> typeValue >> x >> y >> z >> w >> hideFronts;
    streamlimits::requireOk(stream);
    // An unknown view or a turn that is no rotation would give a drawing of nothing sensible.
    if (typeValue < PT_FRONT || typeValue > PT_USER || !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) ||
        !std::isfinite(w) || double(x) * x + double(y) * y + double(z) * z + double(w) * w < 1e-12)
        streamlimits::throwCorrupt(stream);
    readProjectionRect(stream, v);
    if (!finite(projectionRect))
        streamlimits::throwCorrupt(stream);

    QList<CompositionPath> paths;
    // Version 6 stored bare identities. They are read to get past them and then dropped, so such a
    // view comes back without compositions; still older bodies have no list here.
    if (v == 6) {
        const qint32 count = streamlimits::readCount(stream, ZOKID_BYTES);
        for (qint32 i = 0; i < count; ++i) {
            ZOKID ignored;
            ignored.deserialize(stream, v);
            streamlimits::requireOk(stream);
        }
    } else if (v > 6) {
        const qint32 count = streamlimits::readCount(stream, PATH_BYTES);
        for (qint32 i = 0; i < count; ++i) {
            CompositionPath path;
            path.deserialize(stream, v);
            streamlimits::requireOk(stream);
            paths.append(path);
        }
    }
    bool transparency = false;
    // Older bodies end before this field and stay opaque: version 10, for example, brings paths
    // but no transparency.
    if (v > 15) {
        stream >> transparency;
        streamlimits::requireOk(stream);
    }
    read_end(stream);

    projectionType = ProjectionType(typeValue);
    projectionQuaternion = gp_Quaternion(double(x), double(y), double(z), double(w));
    frontsHidden = hideFronts;
    compositionPaths.append(paths);
    transparencyEnabled = transparency;
}
