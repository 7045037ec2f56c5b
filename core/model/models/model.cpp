#include "core/model/models/model.h"

#include "core/model/ais_interactiveshape.h"
#include "core/model/displaymesh.h"
#include "core/model/geometry/geometry.h"
#include "core/model/geometry/gridcell.h"
#include "core/model/material.h"
#include "core/model/models/figures/figure.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/shapebytes.h"
#include "core/model/occcontextmng.h"
#include "core/model/placement.h"
#include "core/model/projects/composition.h"
#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/occsignalguard.h"
#include "io/files/occ/overrunshapes.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <OSD.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <PrsMgr_Presentation.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <ShapeUpgrade_RemoveLocations.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

std::atomic<int> Model::dbg_instaceCounter{0};

namespace {

constexpr int MODEL_VERSION = 102;

// Meshing of stored shapes, and of the pieces of reshaped models.
constexpr double MESH_DEFLECTION = 0.1;
constexpr double MESH_ANGLE_STORED = 0.5;
constexpr double MESH_ANGLE_PIECES = 1.0;

QString kernelMessage(const Standard_Failure& failure)
{
    return QString::fromLatin1(failure.GetMessageString());
}

void logInfo(const QString& text)
{
    ZOK_LOG(EMessage::INFO, text);
}

void logHandled(const QString& description, const QString& detail)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + description + detail);
}

/// The shape's box with the triangulation used. The kernel widens a box by the shape's tolerances
/// through its gap; the gap is cleared afterwards, so that parts that only touch do not collide and a
/// flat part has no volume.
/// A shape the kernel cannot box (a damaged one kept from a file) has a void box.
Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    if (!shape.IsNull()) {
        try {
            OCC_CATCH_SIGNALS
            BRepBndLib::Add(shape, box, true);
        } catch (const Standard_Failure& failure) {
            logInfo(QStringLiteral("OpenCASCADE exception while calculating bounding box: ") + kernelMessage(failure));
            box.SetVoid();
        }
    }
    box.SetGap(0.0);
    return box;
}

/// What the kernel does with a stored shape before it is used: its box from the meshes, and the
/// curve of each edge taken by the adaptor at both ends (what snapping and the images read). Empty
/// when all of it works; otherwise the kernel's complaint. Faults become kernel failures here.
std::string kernelWalk(const TopoDS_Shape& shape)
{
    OCCSignalGuard guard;
    try {
        OCC_CATCH_SIGNALS
        Bnd_Box box;
        BRepBndLib::Add(shape, box, true);
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(shape, TopAbs_EDGE, edges);
        for (int i = 1; i <= edges.Extent(); ++i) {
            const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
            if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
                continue;
            BRepAdaptor_Curve curve(edge);
            curve.Value(curve.FirstParameter());
            curve.Value(curve.LastParameter());
        }
    } catch (const Standard_Failure& failure) {
        return failure.GetMessageString() && *failure.GetMessageString() ? failure.GetMessageString()
                                                                         : failure.DynamicType()->Name();
    }
    return std::string();
}

/// The walk under a time bound: the stored data was checked before the kernel read it, but the kernel's
/// evaluators can still loop on geometry no check foresaw.
std::string kernelRefusal(const TopoDS_Shape& shape)
{
    auto refusal = std::make_shared<std::string>();
    if (!KernelDeadline::run(KernelDeadline::READ_LIMIT_MS, [shape, refusal] { *refusal = kernelWalk(shape); }))
        return "the kernel did not finish its check of the shape in time";
    return *refusal;
}

/// True when the presentation belongs to a view's context and this thread is not the view's: the
/// kernel's connection reads and changes that context, which the view uses meanwhile without a lock
/// (a loader cloning library compositions shown in a project).
bool inContextOfAnotherThread(const opencascade::handle<AIS_InteractiveObject>& reference)
{
    const QCoreApplication* application = QCoreApplication::instance();
    return !reference.IsNull() && application && QThread::currentThread() != application->thread() &&
           reference->HasInteractiveContext();
}

TopoDS_Shape shapeOf(const opencascade::handle<AIS_InteractiveObject>& object)
{
    opencascade::handle<AIS_Shape> shape = opencascade::handle<AIS_Shape>::DownCast(object);
    return shape.IsNull() ? TopoDS_Shape() : shape->Shape();
}

/// A connection through which an own model shows its presentation that shares connect to, where the
/// presentation stood.
opencascade::handle<AIS_ConnectedInteractive> connectionShowing(const opencascade::handle<AIS_InteractiveObject>& own)
{
    opencascade::handle<AIS_ConnectedInteractive> connection = new AIS_ConnectedInteractive(PrsMgr_TOP_AllView);
    connection->Connect(own);
    own->RemoveChild(connection);
    if (!own->LocalTransformationGeom().IsNull())
        connection->SetLocalTransformation(own->LocalTransformationGeom());
    if (own->HasDisplayMode())
        connection->SetDisplayMode(own->DisplayMode());
    return connection;
}

/// Recomputes what is out of date of a presentation that shares connect to: it is in no context, where a
/// redisplay recomputes only the presentations on show, and its shares draw its own structures.
void updateReferencePresentations(const opencascade::handle<AIS_InteractiveObject>& reference)
{
    std::vector<opencascade::handle<PrsMgr_Presentation>> outdated;
    for (const opencascade::handle<PrsMgr_Presentation>& presentation : reference->Presentations())
        if (!presentation.IsNull() && presentation->MustBeUpdated())
            outdated.push_back(presentation);
    for (const opencascade::handle<PrsMgr_Presentation>& presentation : outdated)
        presentation->PresentationManager()->Update(reference, presentation->Mode());
}

/// The shape with its transformation baked into the geometry (copied) and no location left.
TopoDS_Shape bakeLocation(const TopoDS_Shape& located)
{
    const gp_Trsf trsf = located.Location().Transformation();
    TopoDS_Shape bare = located.Located(TopLoc_Location());
    return BRepBuilderAPI_Transform(bare, trsf, true).Shape();
}

/// Gives a shape presentation a new shape, location and orientation included, and marks its box.
void setPresentedShape(const opencascade::handle<AIS_InteractiveObject>& object, const TopoDS_Shape& shape)
{
    opencascade::handle<AIS_Shape> presentation = opencascade::handle<AIS_Shape>::DownCast(object);
    if (!presentation.IsNull())
        presentation->SetShape(shape); // what AIS_Shape::Set does: shape replaced, box marked stale
}

/// A shape the kernel cannot mesh keeps the meshes it has.
void mesh(const TopoDS_Shape& shape, double angle, bool parallel)
{
    try {
        OCC_CATCH_SIGNALS
        BRepMesh_IncrementalMesh(shape, MESH_DEFLECTION, false, angle, parallel);
    } catch (const Standard_Failure& failure) {
        logInfo(QStringLiteral("OpenCASCADE exception while meshing a model: ") + kernelMessage(failure));
    }
}

using FaceMeshes = std::vector<opencascade::handle<Poly_Triangulation>>;

/// The triangulations of the shape's faces, in the order of the face map; an empty handle for a face
/// without one.
FaceMeshes faceMeshes(const TopoDS_Shape& shape)
{
    FaceMeshes meshes;
    if (shape.IsNull())
        return meshes;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    meshes.reserve(size_t(faces.Extent()));
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopLoc_Location location;
        meshes.push_back(BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location));
    }
    return meshes;
}

/// Meshes a shape once when any of its faces lacks a triangulation, so that stored data carries it; the
/// face meshes the shape has then.
FaceMeshes meshWhenNeeded(const TopoDS_Shape& shape)
{
    FaceMeshes meshes = faceMeshes(shape);
    for (const auto& faceMesh : meshes) {
        if (faceMesh.IsNull()) {
            mesh(shape, MESH_ANGLE_STORED, true);
            return faceMeshes(shape);
        }
    }
    return meshes;
}

/// Guards the kept stored shapes of all models: a model may be written on several threads at once.
QMutex keptShapesMutex;

/// The log texts of one operation's failure handlers.
struct FailureTexts
{
    const char* kernel;    ///< followed by the kernel's message, logged twice
    const char* exception; ///< followed by the program exception's message
    const char* unknown;   ///< logged twice
};

const FailureTexts HOLE_FAILURES{"OpenCASCADE exception while updating hole: ", "Exception while updating dimensions",
                                 "Unknown exception while updating hole"};
const FailureTexts RESHAPE_FAILURES{
    "OpenCASCADE exception while updating dimensions: ", "Exception while updating dimensions",
    "Unknown exception while updating dimensions"};
const FailureTexts COMMON_PART_FAILURES{"OpenCASCADE exception while calculating common part of two models: ",
                                        "Exception while calculating common part of two models",
                                        "Unknown exception while calculating common part of two models"};

/// Runs kernel work with crash signals turned into kernel failures; a failure of any kind is logged
/// as handled and gives no value.
template <typename Body> std::optional<bool> runHandled(const FailureTexts& texts, Body&& body)
{
    try {
        OCC_CATCH_SIGNALS
        return body();
    } catch (const Standard_Failure& failure) {
        const QString text = QString::fromUtf8(texts.kernel) + kernelMessage(failure);
        logHandled(text, text);
    } catch (const BaseException& e) {
        logHandled(QString::fromUtf8(texts.exception), e.getMessage());
    } catch (...) {
        const QString text = QString::fromUtf8(texts.unknown);
        logHandled(text, text);
    }
    return std::nullopt;
}

TopoDS_Compound emptyCompound()
{
    TopoDS_Compound compound;
    TopoDS_Builder().MakeCompound(compound);
    return compound;
}

[[noreturn]] void throwCorrupt()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
              QCoreApplication::translate("QApplication", "File is corrupted."));
}

/// Index of points under the equality of points closer than 0.5: cells of 1 on every axis, a point
/// being looked for in the cells that the cube of 0.5 around it meets (at most two on each axis), so
/// that points of one equality class always meet whatever grid line lies between them. The cells are
/// an open-addressed table of chains through the points, so that a large model costs no allocation per
/// cell and few cache misses per point.
class PointIndex
{
public:
    explicit PointIndex(QList<gp_Pnt>& points) : points(points) {}

    /// The position of p in points, appending p when no point closer than 0.5 is there yet; of
    /// several such points, the first.
    int add(const gp_Pnt& p)
    {
        int found = -1;
        if (!added.empty()) {
            const qint64 x0 = coordinate(p.X() - 0.5), x1 = coordinate(p.X() + 0.5);
            const qint64 y0 = coordinate(p.Y() - 0.5), y1 = coordinate(p.Y() + 0.5);
            const qint64 z0 = coordinate(p.Z() - 0.5), z1 = coordinate(p.Z() + 0.5);
            for (qint64 x = x0; x <= x1; ++x)
                for (qint64 y = y0; y <= y1; ++y)
                    for (qint64 z = z0; z <= z1; ++z)
                        for (int k = head(GridCell{x, y, z}); k >= 0; k = added[size_t(k)].next)
                            if ((found < 0 || added[size_t(k)].index < found) &&
                                added[size_t(k)].point.SquareDistance(p) < 0.25)
                                found = added[size_t(k)].index;
        }
        if (found >= 0)
            return found;
        points.append(p);
        const int index = points.size() - 1;
        insert(GridCell{coordinate(p.X()), coordinate(p.Y()), coordinate(p.Z())}, p, index);
        return index;
    }

private:
    static qint64 coordinate(double v) { return GridCell::coordinate(v, 1.0); }

    struct Added
    {
        gp_Pnt point;
        int index;
        int next; ///< the point added before it in its cell, -1 for none
    };
    struct Slot
    {
        GridCell cell;
        int last = -1; ///< the last point added in the cell, -1 for an empty slot
    };

    size_t slotOf(const GridCell& cell) const
    {
        const size_t mask = table.size() - 1;
        size_t at = GridCellHash()(cell) & mask;
        while (table[at].last >= 0 && !(table[at].cell == cell))
            at = (at + 1) & mask;
        return at;
    }

    int head(const GridCell& cell) const { return table[slotOf(cell)].last; }

    void insert(const GridCell& cell, const gp_Pnt& p, int index)
    {
        if ((used + 1) * 2 > table.size())
            grow();
        Slot& slot = table[slotOf(cell)];
        if (slot.last < 0) {
            slot.cell = cell;
            ++used;
        }
        added.push_back(Added{p, index, slot.last});
        slot.last = int(added.size()) - 1;
    }

    void grow()
    {
        std::vector<Slot> old(std::max<size_t>(64, table.size() * 2));
        old.swap(table);
        for (const Slot& slot : old)
            if (slot.last >= 0)
                table[slotOf(slot.cell)] = slot;
    }

    QList<gp_Pnt>& points;
    std::vector<Added> added;
    std::vector<Slot> table;
    size_t used = 0;
};

} // namespace

// ------------------------------------------------------------------------------------------ lifetime

Model::Model()
    : aisShape(new AIS_InteractiveShape(TopoDS_Shape())), material(std::make_shared<Material>()),
      currentMaterial(std::make_shared<Material>())
{
    ++dbg_instaceCounter;
}

Model::Model(const Model& other)
    : Serializable(other), Selectable(other), Hideable(), baseShape(other.baseShape),
      material(std::make_shared<Material>(*other.material)),
      currentMaterial(std::make_shared<Material>(*other.currentMaterial)), boundingBoxVolume(other.boundingBoxVolume),
      maximumDimension(other.maximumDimension)
{
    selected = false;
    copyPresentationFrom(other);
    if (!other.modifiedAisShape.IsNull())
        modifiedAisShape = new AIS_InteractiveShape(shapeOf(other.modifiedAisShape));
    {
        // The stored form goes with the shape: a copy of a damaged model writes the bytes it was read from.
        QMutexLocker lock(&keptShapesMutex);
        keptShape = other.keptShape;
    }
    ++dbg_instaceCounter;
}

Model& Model::operator=(const Model& other)
{
    ZOK_LOG(EMessage::WARN, QStringLiteral("Model::operator = "));
    if (this == &other)
        return *this;
    *material = *other.material;
    *currentMaterial = *other.currentMaterial;
    selected = other.selected;
    visible = other.visible;
    disconnectShared();
    // The new presentation is no reference yet; the old one stays what its shares connect to.
    presentationReferenced = false;
    shownConnection.Nullify();
    baseShape = other.baseShape;
    {
        QMutexLocker lock(&keptShapesMutex);
        keptShape = other.keptShape;
    }
    copyPresentationFrom(other);
    return *this;
}

bool Model::operator==(const Model&) const
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Model::operator== not implemented"));
}

Model::~Model()
{
    disconnectShared();
    --dbg_instaceCounter;
}

void Model::copyPresentationFrom(const Model& other)
{
    opencascade::handle<AIS_ConnectedInteractive> connected =
        opencascade::handle<AIS_ConnectedInteractive>::DownCast(other.aisShape);
    if (other.sharedPresentation && !connected.IsNull()) {
        const opencascade::handle<AIS_InteractiveObject> reference = connected->ConnectedTo();
        // On a loader thread it is connected later, if ever, on the view's thread; until then, or where
        // the reference cannot be connected to, the copy shows the same shape on its own.
        opencascade::handle<AIS_ConnectedInteractive> copy;
        if (!inContextOfAnotherThread(reference))
            copy = connectionTo(reference);
        sharedPresentation = !copy.IsNull();
        aisShape = sharedPresentation ? opencascade::handle<AIS_InteractiveObject>(copy)
                                      : new AIS_InteractiveShape(shapeOf(reference));
        return;
    }
    aisShape = new AIS_InteractiveShape(shapeOf(other.aisShape));
    sharedPresentation = other.sharedPresentation;
}

void Model::disconnectShared()
{
    if (!sharedPresentation)
        return;
    opencascade::handle<AIS_ConnectedInteractive> connected =
        opencascade::handle<AIS_ConnectedInteractive>::DownCast(aisShape);
    if (!connected.IsNull())
        connected->Disconnect();
}

Model Model::cloneProperties() const
{
    Model clone;
    *clone.currentMaterial = *currentMaterial;
    *clone.material = *material;
    return clone;
}

void Model::setProperties(const Model& other)
{
    *currentMaterial = *other.currentMaterial;
    *material = *other.material;
    updateContext(true);
}

uint qHash(const std::shared_ptr<Model>& model)
{
    const quintptr p = reinterpret_cast<quintptr>(model.get());
    return uint((quint64(p) >> 31) ^ quint64(p));
}

// ----------------------------------------------------------------------------------------- materials

void Model::setMaterial(Material m)
{
    *material = m;
    *currentMaterial = *material;
    updateMaterial();
}

void Model::setCurrentMaterial(Material m, bool update)
{
    *currentMaterial = m;
    if (update)
        updateMaterial();
}

bool Model::hasTransparentMaterial() const
{
    return currentMaterial->getTransparency() > 1e-5f;
}

void Model::resetTransparency()
{
    currentMaterial->setTransparency(lastHideTransparency);
}

// -------------------------------------------------------------------------------------------- shapes

TopoDS_Shape Model::getCurrentTopoShape() const
{
    if (!modifiedAisShape.IsNull())
        return shapeOf(modifiedAisShape);
    if (aisShape.IsNull())
        return baseShape;
    if (sharedPresentation) {
        opencascade::handle<AIS_ConnectedInteractive> connected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast(aisShape);
        return connected.IsNull() ? TopoDS_Shape() : shapeOf(connected->ConnectedTo());
    }
    return shapeOf(aisShape);
}

void Model::setTopoShape(TopoDS_Shape shape)
{
    if (sharedPresentation)
        ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("Nie mozna zmieniac kształtu w modelu wspoldzielajacym prezentacje"));
    baseShape = shape;
    setPresentedShape(aisShape, shape);
    redisplayBounded(aisShape, false);
    // A presentation that shares connect to is in no context: its structures are recomputed here, once
    // its new shape is meshed under the kernel's bound.
    if (presentationReferenced && !aisShape.IsNull() && meshedForDisplay(aisShape))
        updateReferencePresentations(aisShape);
}

void Model::takeOwnShapeCopy()
{
    if (baseShape.IsNull())
        return;
    if (sharedPresentation) {
        // Already an own copy when it no longer is the shape the connection shows.
        opencascade::handle<AIS_ConnectedInteractive> connected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast(aisShape);
        if (!connected.IsNull() && !shapeOf(connected->ConnectedTo()).IsPartner(baseShape))
            return;
    }
    // Through the stored format, so that the copy is written exactly as the shape it replaces (a
    // modelling copy sets other flags on its sub-shapes).
    BinTools_ShapeSet out;
    out.SetWithTriangles(true);
    const int index = out.Add(baseShape);
    std::stringstream bytes;
    out.Write(bytes);
    BinTools_ShapeSet in;
    in.Read(bytes);
    if (index < 1 || index > in.NbShapes())
        return;
    TopoDS_Shape copy = in.Shape(index);
    copy.Orientation(baseShape.Orientation());
    copy.Location(baseShape.Location());
    if (sharedPresentation) {
        // The connection shows the reference's shape; only the stored shape becomes this model's own.
        baseShape = copy;
        return;
    }
    setTopoShape(copy);
}

opencascade::handle<AIS_InteractiveObject> Model::getAISShape() const
{
    if (!modifiedAisShape.IsNull())
        return modifiedAisShape;
    return shownConnection.IsNull() ? aisShape : opencascade::handle<AIS_InteractiveObject>(shownConnection);
}

opencascade::handle<AIS_InteractiveObject> Model::mainInContext() const
{
    if (!shownConnection.IsNull())
        return opencascade::handle<AIS_InteractiveObject>(shownConnection);
    return presentationReferenced ? opencascade::handle<AIS_InteractiveObject>() : aisShape;
}

// ------------------------------------------------------------------------------------------ geometry

Bnd_Box Model::getBoundingBox(gp_Trsf t) const
{
    // A box read from meshes that an abandoned thread may be writing is no box: the model has none, as a
    // model whose stored shape was refused has none.
    if (kernelWorkOverran())
        return boxOf(TopoDS_Shape());
    const TopoDS_Shape shape = getCurrentTopoShape();
    return shape.IsNull() ? boxOf(shape) : boxOf(shape.Located(TopLoc_Location(t)));
}

Bnd_Box Model::getOriginalBoundingBox(gp_Trsf t) const
{
    if (kernelWorkOverran())
        return boxOf(TopoDS_Shape());
    return baseShape.IsNull() ? boxOf(baseShape) : boxOf(baseShape.Located(TopLoc_Location(t)));
}

void Model::recalculateBoundingBoxVolume()
{
    const Bnd_Box box = getBoundingBox(gp_Trsf());
    if (box.IsVoid())
        return;
    double xmin, ymin, zmin, xmax, ymax, zmax;
    box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
    const double dx = xmax - xmin, dy = ymax - ymin, dz = zmax - zmin;
    boundingBoxVolume = float(dx * dy * dz);
    maximumDimension = float(std::max(dx, std::max(dy, dz)));
}

float Model::getBoundingBoxVolume()
{
    if (boundingBoxVolume < 1e-5f || maximumDimension < 1e-5f)
        recalculateBoundingBoxVolume();
    return boundingBoxVolume;
}

gp_Pnt Model::countCenterOfGravity() const
{
    if (baseShape.IsNull() || kernelWorkOverran())
        return gp_Pnt(0, 0, 0);
    try {
        OCC_CATCH_SIGNALS
        const Bnd_Box box = boxOf(baseShape);
        if (box.IsVoid())
            return gp_Pnt(0, 0, 0);
        double xmin, ymin, zmin, xmax, ymax, zmax;
        box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
        return gp_Pnt((xmin + xmax) / 2, (ymin + ymax) / 2, (zmin + zmax) / 2);
    } catch (const Standard_Failure& failure) {
        const QString text =
            QStringLiteral("OpenCASCADE exception while calculating bounding box of figure: ") + kernelMessage(failure);
        logHandled(text, text);
    }
    return gp_Pnt(0, 0, 0);
}

// ----------------------------------------------------------------------------------------- relations

void Model::setParentComposition(std::shared_ptr<Composition> composition)
{
    parentComposition = composition;
}

void Model::setContext(opencascade::handle<AIS_InteractiveContext>& ctx, QMutex* lock)
{
    contextMutex = lock;
    context = ctx;
}

gp_Trsf Model::parentTransformation() const
{
    if (auto parent = getParentComposition())
        return parent->getPlacement().getTransformation();
    return gp_Trsf();
}

// -------------------------------------------------------------------------------------------- stream

struct Model::StoredShape
{
    TopoDS_Shape shape;
    FaceMeshes meshes;
    qint32 index = 0;
    std::string bytes;
    bool refused = false; ///< bytes read from a stream whose shape was refused (no shape)
    /// The bytes the shape was read from, its meshes not noted: written only in place of a shape that
    /// must not be read (a save otherwise writes the shape as it is, meshes included).
    bool asRead = false;
};

std::shared_ptr<const Model::StoredShape> Model::storedShape()
{
    if (kernelWorkOverran()) {
        // The abandoned work's thread may still write into the shape (its meshes above all): the form
        // kept of it, as read or as last written, is written without a look at the shape.
        QMutexLocker lock(&keptShapesMutex);
        if (keptShape && !keptShape->refused && keptShape->shape.IsEqual(baseShape))
            return keptShape;
        lock.unlock();
        const auto parent = getParentComposition();
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("The model of %1 cannot be written: the kernel did not finish its work on the shape "
                                 "in time, and no stored form of the shape is kept")
                      .arg(parent ? parent->getCompositionName() : QStringLiteral("a composition")));
    }
    // The kernel's shapes do not change once made (a changed body is a new shape), and a new mesh is a new
    // triangulation: the same shape with the same face meshes writes the same bytes.
    FaceMeshes meshes = meshWhenNeeded(baseShape);
    {
        QMutexLocker lock(&keptShapesMutex);
        if (keptShape && !keptShape->asRead && keptShape->shape.IsEqual(baseShape) && keptShape->meshes == meshes)
            return keptShape;
    }
    auto stored = std::make_shared<StoredShape>();
    stored->shape = baseShape;
    stored->meshes = std::move(meshes);
    BinTools_ShapeSet set;
    set.SetWithTriangles(true);
    stored->index = baseShape.IsNull() ? 0 : set.Add(baseShape);
    std::ostringstream out;
    set.Write(out);
    stored->bytes = out.str();
    QMutexLocker lock(&keptShapesMutex);
    keptShape = stored;
    return stored;
}

void Model::prepareStoredShape()
{
    storedShape();
}

void Model::serialize(QDataStream& stream)
{
    write_begin(stream, MODEL_VERSION, MODEL_VERSION);
    material->serialize(stream);
    const std::shared_ptr<const StoredShape> stored = storedShape();
    stream << stored->index << qint32(stored->bytes.size());
    stream.writeRawData(stored->bytes.data(), int(stored->bytes.size()));
    write_end(stream);
}

void Model::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, MODEL_VERSION);
    if (v >= MODEL_VERSION) {
        Material m;
        m.deserialize(stream, v);
        setMaterial(m);
        readShapeSet(stream);
    } else {
        readLegacy(stream, v);
    }
    setPresentedShape(aisShape, baseShape);
    read_end(stream);
}

void Model::readShapeSet(QDataStream& stream)
{
    qint32 index = 0;
    qint32 size = 0;
    stream >> index >> size;
    // The byte count must fit into what the stream still holds before anything is allocated.
    checkedCount(stream, size);
    QByteArray bytes(size, Qt::Uninitialized);
    if (size > 0 && stream.readRawData(bytes.data(), size) != size)
        throwCorrupt();

    // The set is read bounded: damaged counts and data that ends early give no shape, not a hang. A
    // shape the kernel then fails on is refused the same way, before anything else meets it.
    const ShapeBytes::Contents read = ShapeBytes::readBinarySet(bytes.constData(), size_t(bytes.size()), index);
    std::string failure = read.readable ? std::string() : read.failure;
    TopoDS_Shape shape = index >= 1 ? read.shape : TopoDS_Shape();
    if (!shape.IsNull()) {
        failure = kernelRefusal(shape);
        if (!failure.empty())
            shape.Nullify();
    }
    if (!failure.empty())
        logInfo(QStringLiteral("Model shape data cannot be read: ") + QString::fromStdString(failure));
    if (shape.IsNull()) {
        // The model stays without a shape; its stored bytes are written back as they were read.
        auto kept = std::make_shared<StoredShape>();
        kept->index = index;
        kept->bytes.assign(bytes.constData(), size_t(bytes.size()));
        kept->refused = true;
        QMutexLocker lock(&keptShapesMutex);
        keptShape = kept;
        lock.unlock();
        warnInvalidModel();
    } else {
        // Kept for the case that abandoned kernel work may write into the shape later: a save then writes
        // them back without reading the shape.
        auto kept = std::make_shared<StoredShape>();
        kept->shape = shape;
        kept->asRead = true;
        kept->index = index;
        kept->bytes.assign(bytes.constData(), size_t(bytes.size()));
        baseShape = shape;
        QMutexLocker lock(&keptShapesMutex);
        keptShape = kept;
    }
}

bool Model::isDamaged() const
{
    QMutexLocker lock(&keptShapesMutex);
    return baseShape.IsNull() && keptShape && keptShape->refused;
}

void Model::readLegacy(QDataStream& stream, int version)
{
    qint32 ignored = 0;
    stream >> ignored;
    Material m;
    m.deserialize(stream, version);
    setMaterial(m);

    qint32 count = 0;
    stream >> count;
    // Every figure takes at least its type code.
    checkedCount(stream, count, 4);
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<Figure> figure = Figure::deserialize_child(stream, version, true);
        if (i == 0) {
            if (auto shape = std::dynamic_pointer_cast<FigureShape>(figure))
                baseShape = shape->topoShape();
        }
    }

    qint32 unsupported = 0;
    stream >> unsupported;
    if (stream.status() != QDataStream::Ok)
        throwCorrupt();
    if (unsupported > 0)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNSUPPORTED_DATA, 0,
                  QStringLiteral("Nie można odczytać modelu. Obiekty tego typu nie są już wspierane przez program."));
}

namespace {
thread_local bool damageWarningsHeld = false;
}

bool Model::holdDamageWarnings(bool hold)
{
    return std::exchange(damageWarningsHeld, hold);
}

void Model::warnInvalidModel()
{
    const QString title =
        QApplication::translate("QApplication", "Model file invalid or corrupted. Cannot read model.");
    UserInfo* info = damageWarningsHeld ? nullptr : UserInfo::getInstance();
    if (info)
        info->showMessageWarn(QString(), QString(), title);
    else
        ZOK_LOG(EMessage::WARN, title); // loader threads may run before the main window exists
}

// ------------------------------------------------------------------------------------ holes, reshape

void Model::setModifiedShape(const TopoDS_Shape& shape)
{
    // Resize workers compute off the user-interface thread; the presentation they replace may be
    // drawn meanwhile, so the swap and the redisplay hold the context mutex.
    QMutexLocker lock(contextMutex);
    if (!modifiedAisShape.IsNull()) {
        setPresentedShape(modifiedAisShape, shape);
        redisplayBounded(modifiedAisShape, true);
    } else {
        modifiedAisShape = new AIS_InteractiveShape(shape);
    }
}

bool Model::updateHoleShape(TopoDS_Shape cutter)
{
    if (cutter.IsNull()) {
        logInfo(QStringLiteral("Cutting shape is null"));
        return false;
    }
    bool notify = false;
    const std::optional<bool> done = runHandled(HOLE_FAILURES, [&] {
        const gp_Trsf T = parentTransformation();
        const TopoDS_Shape placed = getCurrentTopoShape().Located(TopLoc_Location(T));
        // The boolean operation can loop on a damaged stored shape: it runs under the kernel's bound, on
        // a thread that holds what it reads and a result of its own.
        const auto parent = getParentComposition();
        const QString name = parent ? parent->getCompositionName() : QStringLiteral("a model");
        const QString overrun =
            QStringLiteral("The kernel did not finish cutting the holes of %1 in time: the model is shown without them")
                .arg(name);
        // A model whose cut overran once is damaged for the rest of the run: its later cuts are refused
        // at once instead of leaving a thread behind each. So is one on whose shapes (or on whose cutter)
        // other work overran: that work's thread may still write into them, and not even their boxes
        // are read.
        OverrunShapes& overran = OverrunShapes::of(KernelDeadline::HOLE_CUT);
        if (overran.holdsAnyOf({placed})) {
            ZOK_LOG(EMessage::WARN, overrun);
            return false;
        }
        if (kernelWorkOverran() || OverrunShapes::anyKindHoldsAnyOf({cutter})) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("The holes of %1 are not cut: the kernel did not finish earlier work on the "
                                   "shapes in time")
                        .arg(name));
            return false;
        }
        if (!Geometry::bboxCollision(boxOf(placed), boxOf(cutter)))
            return true;
        auto result = std::make_shared<TopoDS_Shape>();
        auto errorCode = std::make_shared<int>(-1); // -1 for a result
        const KernelDeadline::Outcome outcome = KernelDeadline::runKernel(
            KernelDeadline::HOLE_CUT, KernelDeadline::READ_LIMIT_MS, [placed, cutter, result, errorCode] {
                BRepAlgoAPI_Cut cut(placed, cutter);
                if (cut.HasErrors() || !cut.IsDone())
                    *errorCode = cut.HasErrors() ? 1 : 0;
                else
                    *result = cut.Shape();
            });
        if (!outcome.inTime) {
            overran.add({placed});
            ZOK_LOG(EMessage::WARN, overrun);
            return false;
        }
        if (!outcome.failure.empty())
            throw Standard_Failure(outcome.failure.c_str());
        if (*errorCode >= 0) {
            logInfo(QStringLiteral("Error while cutting shapes. Error code: %1").arg(*errorCode));
            return false;
        }
        TopoDS_Shape local = bakeLocation(result->Moved(TopLoc_Location(T.Inverted())));
        if (!local.IsNull()) {
            ShapeUpgrade_RemoveLocations remover;
            remover.Remove(local);
            setModifiedShape(remover.GetResult());
        }
        notify = true;
        return true;
    });
    // The parent places the new presentation; it also hears of a handled failure.
    if (notify || !done)
        notifyParent();
    return done.value_or(false);
}

void Model::removeAllHoles()
{
    if (modifiedAisShape.IsNull())
        return;
    clearContext(false);
    modifiedAisShape.Nullify();
    updateContext(false);
    if (auto parent = getParentComposition())
        parent->updateTransformations(false);
}

void Model::resetMutableShape()
{
    if (modifiedAisShape.IsNull())
        return;
    clearContext(true);
    modifiedAisShape.Nullify();
    updateContext(true);
}

void Model::pickSolids(QList<TopoDS_Solid>& solids, QList<Bnd_Box>& boxes)
{
    if (baseShape.IsNull())
        return;
    // The reshape works on deep copies (mesh left out) that share nothing with the stored shape: the
    // boolean operation adds curves on its tool's faces to the edges of its arguments, and meshing the
    // pieces adds a polygon per new triangulation to every edge they share. Both would land in the
    // stored shape, which would then be written larger after every reshape and never come back.
    auto take = [&](const TopoDS_Shape& solid) {
        const Bnd_Box box = boxOf(solid);
        if (!box.IsVoid()) {
            solids.append(TopoDS::Solid(BRepBuilderAPI_Copy(solid, true, false).Shape()));
            boxes.append(box);
        }
    };
    if (baseShape.ShapeType() == TopAbs_SOLID) {
        take(baseShape);
        return;
    }
    TopTools_IndexedMapOfShape map;
    TopExp::MapShapes(baseShape, TopAbs_SOLID, map);
    for (int i = 1; i <= map.Extent(); ++i)
        take(map(i));
}

namespace {

/// The area moved into model coordinates: its location becomes inverse * its location.
TopoDS_Shape areaInModel(const TopoDS_Shape& area, const gp_Trsf& inverse)
{
    return area.Located(TopLoc_Location(inverse * area.Location().Transformation()));
}

} // namespace

bool Model::updateMutableShape(QList<TopoDS_Solid> areas, QList<gp_Vec>& moves, bool updateParent)
{
    if (refusedForOverrun(QStringLiteral("reshaped")))
        return false;
    const std::optional<bool> done = runHandled(RESHAPE_FAILURES, [&] {
        const gp_Trsf inverse = parentTransformation().Inverted();
        QList<TopoDS_Solid> solids;
        QList<Bnd_Box> boxes;
        pickSolids(solids, boxes);
        bool complete = true;
        TopoDS_Compound compound = emptyCompound();
        TopoDS_Builder builder;
        const int n = std::min(areas.size(), moves.size());
        for (int i = 0; i < n; ++i) {
            gp_Vec v = moves.at(i);
            v.Transform(inverse);
            gp_Trsf move;
            move.SetTranslation(v);
            complete &=
                collectPieces(areaInModel(areas.at(i), inverse), solids, boxes, true, [&](const TopoDS_Shape& piece) {
                    builder.Add(compound, bakeLocation(piece.Moved(TopLoc_Location(move))));
                });
        }
        replaceByPieces(compound, updateParent);
        return complete;
    });
    if (updateParent)
        notifyParent();
    return done.value_or(false);
}

bool Model::updateMutableShape(TopoDS_Solid area, bool updateParent)
{
    if (refusedForOverrun(QStringLiteral("reshaped")))
        return false;
    return runHandled(RESHAPE_FAILURES,
                      [&] {
                          QList<TopoDS_Solid> solids;
                          QList<Bnd_Box> boxes;
                          pickSolids(solids, boxes);
                          TopoDS_Compound compound = emptyCompound();
                          TopoDS_Builder builder;
                          const bool complete =
                              collectPieces(areaInModel(area, parentTransformation().Inverted()), solids, boxes, false,
                                            [&](const TopoDS_Shape& piece) { builder.Add(compound, piece); });
                          replaceByPieces(compound, updateParent);
                          return complete;
                      })
        .value_or(false);
}

template <typename Take>
bool Model::collectPieces(const TopoDS_Shape& area, const QList<TopoDS_Solid>& solids, QList<Bnd_Box>& boxes,
                          bool meshPieces, Take take)
{
    bool complete = true;
    const Bnd_Box areaBox = boxOf(area);
    for (int j = 0; j < solids.size(); ++j) {
        boxes[j].SetGap(0.0);
        const int status = Geometry::getBBoxesStatus(areaBox, boxes.at(j));
        if (status == 0)
            continue;
        if (status == 2) {
            take(solids.at(j));
            continue;
        }
        BRepAlgoAPI_Common common(area, solids.at(j));
        if (common.HasErrors()) {
            QString text = QStringLiteral("Error while creating intersection shape");
            if (meshPieces) {
                auto parent = getParentComposition();
                text += QStringLiteral(": ") + (parent ? parent->getCompositionName() : QString());
            }
            logInfo(text);
            complete = false;
            continue;
        }
        if (meshPieces)
            mesh(common.Shape(), MESH_ANGLE_PIECES, false);
        take(common.Shape());
    }
    return complete;
}

void Model::replaceByPieces(const TopoDS_Shape& compound, bool updateParent)
{
    mesh(compound, MESH_ANGLE_PIECES, false);
    setModifiedShape(compound);
    if (!updateParent)
        return;
    if (auto parent = getParentComposition())
        parent->setRecalculateBoundingBoxLater();
}

void Model::notifyParent()
{
    if (auto parent = getParentComposition())
        parent->updateTransformations(false);
}

bool Model::calculateCommonPart(std::shared_ptr<Model> other, TopoDS_Shape& result)
{
    if (!other)
        return false;
    // A cutter is not made of shapes that abandoned kernel work may still write into.
    const bool overran = kernelWorkOverran();
    if (overran || other->kernelWorkOverran()) {
        const auto parent = (overran ? this : other.get())->getParentComposition();
        ZOK_LOG(EMessage::WARN, QStringLiteral("No hole is made from %1: the kernel did not finish earlier work on "
                                               "its shapes in time")
                                    .arg(parent ? parent->getCompositionName() : QStringLiteral("a model")));
        return false;
    }
    const std::optional<bool> done = runHandled(COMMON_PART_FAILURES, [&] {
        const gp_Trsf t1 = parentTransformation();
        const gp_Trsf t2 = other->parentTransformation();
        if (!Geometry::bboxCollision(getBoundingBox(t1), other->getBoundingBox(t2)))
            return false;
        QList<TopoDS_Shape> tools;
        const Bnd_Box baseBox = boxOf(baseShape);
        if (!baseBox.IsVoid()) {
            double xmin, ymin, zmin, xmax, ymax, zmax;
            baseBox.Get(xmin, ymin, zmin, xmax, ymax, zmax);
            const TopoDS_Shape box =
                BRepPrimAPI_MakeBox(gp_Pnt(xmin, ymin, zmin), xmax - xmin, ymax - ymin, zmax - zmin).Shape();
            tools.append(box.Located(TopLoc_Location(t1)));
        }
        TopTools_IndexedMapOfShape map;
        TopExp::MapShapes(other->baseShape, TopAbs_SOLID, map);
        TopoDS_Compound compound = emptyCompound();
        TopoDS_Builder builder;
        // Copies of the other model's solids, as in pickSolids: the common part and its mesh must
        // leave the other model's stored shape as it is.
        QList<TopoDS_Shape> solids;
        for (int i = 1; i <= map.Extent(); ++i)
            solids.append(BRepBuilderAPI_Copy(map(i), true, false).Shape().Located(TopLoc_Location(t2)));
        for (const TopoDS_Shape& tool : tools) {
            for (const TopoDS_Shape& solid : solids) {
                BRepAlgoAPI_Common common(tool, solid);
                if (common.IsDone())
                    builder.Add(compound, common.Shape());
            }
        }
        mesh(compound, MESH_ANGLE_STORED, false);
        result = compound;
        return true;
    });
    if (!done)
        logInfo(QStringLiteral("Failed to calculate common part of two models"));
    return done.value_or(false);
}

void Model::applyTransformationPermanent(gp_Trsf t)
{
    // Everything is computed before the model changes, so that a kernel failure leaves it as it
    // was, still displayed.
    const bool modified = !modifiedAisShape.IsNull();
    const TopoDS_Shape source = modified ? shapeOf(modifiedAisShape) : baseShape;
    const TopoDS_Shape transformed = source.IsNull() ? source : BRepBuilderAPI_Transform(source, t, true).Shape();

    // The old presentations leave the context when they are replaced: a shared model's connection
    // and the modified presentation, which would otherwise stay in the old coordinates.
    const bool replacesPresentation = modified || sharedPresentation;
    if (replacesPresentation)
        clearContext(false);
    if (sharedPresentation) {
        disconnectShared();
        aisShape = new AIS_InteractiveShape(transformed);
        sharedPresentation = false;
    } else {
        setPresentedShape(aisShape, transformed);
        // Shown through its connection, the presentation is drawn again when the connection is.
        if (!shownConnection.IsNull())
            aisShape->SetToUpdate();
    }
    baseShape = transformed;
    modifiedAisShape.Nullify();
    if (replacesPresentation)
        updateContext(false);
}

// ------------------------------------------------------------------------------------------- display

opencascade::handle<AIS_InteractiveObject> Model::aspectTarget() const
{
    if (!modifiedAisShape.IsNull())
        return modifiedAisShape;
    if (sharedPresentation) {
        opencascade::handle<AIS_ConnectedInteractive> connected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast(aisShape);
        return connected.IsNull() ? opencascade::handle<AIS_InteractiveObject>() : connected->ConnectedTo();
    }
    return aisShape;
}

void Model::display(bool edges, bool, bool applyAspects)
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    if (presentationReferenced && shownConnection.IsNull() && !aisShape.IsNull())
        shownConnection = connectionShowing(aisShape);
    const opencascade::handle<AIS_InteractiveObject> object = getAISShape();
    if (object.IsNull())
        return;
    OCCContextMng state(context);
    state.pushState();
    Graphic3d_MaterialAspect aspect = currentMaterial->getMaterialAspect();
    if (applyAspects) {
        const bool outlines = Settings::getInstance()->getValue(QStringLiteral("Designer3D/Display outlines")).toBool();
        setVisualAspects(aspect, outlines && edges, false);
    }
    if (!meshedForDisplay(object)) {
        state.popState();
        return;
    }
    const int priority = currentMaterial->getTransparency() > 1e-5f ? 10 : 1;
    context->SetDisplayPriority(object, priority);
    context->Display(object, false);
    context->SetDisplayPriority(object, priority);
    context->AddOrRemoveSelected(object, false);
    context->AddOrRemoveSelected(object, false);
    context->RecomputeSelectionOnly(object);
    if (auto parent = getParentComposition())
        Composition::connect(object, parent);
    state.popState();
}

bool Model::meshedForDisplay(const opencascade::handle<AIS_InteractiveObject>& object) const
{
    const auto parent = getParentComposition();
    return DisplayMesh::meshedInTime(
        object, context,
        QStringLiteral("The kernel did not finish meshing the shape of %1 in time: the model is not shown")
            .arg(parent ? parent->getCompositionName() : QStringLiteral("a model")));
}

void Model::redisplay(bool allModes)
{
    redisplayBounded(getAISShape(), allModes);
}

void Model::redisplayBounded(const opencascade::handle<AIS_InteractiveObject>& object, bool allModes)
{
    // A presentation that no context holds has nothing to recompute: its display meshes it later.
    if (object.IsNull() || !object->HasInteractiveContext())
        return;
    QMutexLocker lock(contextMutex);
    if (meshedForDisplay(object)) {
        object->Redisplay(allModes);
        return;
    }
    // What it shows is the shape it had before: the model shows nothing rather than that. It leaves the
    // context whole, so that no later selection update reads the shape the abandoned thread may write.
    object->GetContext()->Remove(object, false);
    Composition::disconnect(object);
}

bool Model::refusedForOverrun(const QString& what) const
{
    if (!kernelWorkOverran())
        return false;
    const auto parent = getParentComposition();
    ZOK_LOG(EMessage::WARN, QStringLiteral("The model of %1 is not %2: the kernel did not finish earlier work on its "
                                           "shapes in time")
                                .arg(parent ? parent->getCompositionName() : QStringLiteral("a composition"), what));
    return true;
}

bool Model::kernelWorkOverran() const
{
    // Asked for every box of every model: a run in which nothing overran pays nothing more.
    if (!OverrunShapes::anyOverran())
        return false;
    QList<TopoDS_Shape> shapes{baseShape, getCurrentTopoShape()};
    if (!modifiedAisShape.IsNull()) {
        // The main presentation's shape as well, which the modified one hides.
        const opencascade::handle<AIS_ConnectedInteractive> connected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast(aisShape);
        shapes.append(connected.IsNull() ? shapeOf(aisShape) : shapeOf(connected->ConnectedTo()));
    }
    return OverrunShapes::anyKindHoldsAnyOf(shapes);
}

void Model::setVisualAspects(Graphic3d_MaterialAspect& aspect, bool outlines, bool)
{
    const opencascade::handle<AIS_InteractiveObject> target = aspectTarget();
    if (target.IsNull())
        return;
    const opencascade::handle<Prs3d_Drawer>& drawer = target->Attributes();
    drawer->SetFaceBoundaryDraw(outlines && aspect.Transparency() < 1e-5);
    // An aspect of the object's own: the one a drawer hands out may be its link's, shared by all.
    drawer->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_NOC_BLACK, Aspect_TOL_SOLID, 1.0));
    target->SetMaterial(aspect);
    target->SetColor(aspect.Color());
    target->SetTransparency(aspect.Transparency());
}

void Model::fillContext()
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    OCCContextMng state(context);
    state.pushState();
    auto parent = getParentComposition();
    display(parent ? parent->isWireframeDisplayed() : true, false, true);
    state.popState();
}

void Model::updateContext(bool update)
{
    auto parent = getParentComposition();
    if (context.IsNull() || !parent)
        return;
    QMutexLocker lock(contextMutex);
    OCCContextMng state(context);
    state.pushState();
    if (!aisShape.IsNull()) {
        for (const auto& object : {modifiedAisShape, mainInContext()})
            if (!object.IsNull())
                context->Remove(object, false);
        display(parent->isWireframeDisplayed(), update, true);
    }
    state.popState();
}

void Model::clearContext(bool update)
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    OCCContextMng state(context);
    state.pushState();
    for (const auto& object : {modifiedAisShape, mainInContext()}) {
        if (object.IsNull())
            continue;
        context->Remove(object, update);
        Composition::disconnect(object);
    }
    state.popState();
}

void Model::hideContext()
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    OCCContextMng state(context);
    state.pushState();
    const opencascade::handle<AIS_InteractiveObject> main = mainInContext();
    if (!modifiedAisShape.IsNull() && context->IsDisplayed(modifiedAisShape))
        context->Erase(modifiedAisShape, false);
    else if (!main.IsNull() && context->IsDisplayed(main))
        context->Erase(main, false);
    state.popState();
}

void Model::updateMaterial()
{
    if (context.IsNull() || !isVisible())
        return;
    QMutexLocker lock(contextMutex);
    OCCContextMng state(context);
    state.pushState();
    const opencascade::handle<AIS_InteractiveObject> object =
        (!modifiedAisShape.IsNull() && context->IsDisplayed(modifiedAisShape)) ? modifiedAisShape : mainInContext();
    if (!object.IsNull())
        context->Erase(object, false);
    display(true, true, true);
    state.popState();
}

void Model::show()
{
    if (isVisible())
        return;
    Hideable::show();
    if (!context.IsNull())
        fillContext();
}

void Model::hide()
{
    if (!isVisible())
        return;
    Hideable::hide();
    if (!context.IsNull())
        hideContext();
}

opencascade::handle<AIS_ConnectedInteractive>
Model::connectionTo(const opencascade::handle<AIS_InteractiveObject>& reference)
{
    if (reference.IsNull())
        return opencascade::handle<AIS_ConnectedInteractive>();
    const opencascade::handle<AIS_InteractiveContext> owner = reference->GetContext();
    if (!owner.IsNull() && owner->DisplayStatus(reference) != AIS_DS_None)
        return opencascade::handle<AIS_ConnectedInteractive>();
    opencascade::handle<AIS_ConnectedInteractive> connection = new AIS_ConnectedInteractive(PrsMgr_TOP_AllView);
    connection->Connect(reference);
    return connection;
}

void Model::referencePresentation()
{
    presentationReferenced = true;
    if (aisShape.IsNull() || !shownConnection.IsNull())
        return;
    const opencascade::handle<AIS_InteractiveContext> owner = aisShape->GetContext();
    if (owner.IsNull() || owner->DisplayStatus(aisShape) == AIS_DS_None)
        return; // the connection is made when the model is shown
    // The presentation leaves the context once, before anything connects to it; the connection takes
    // its place as it was.
    QMutexLocker lock(owner == context ? contextMutex : nullptr);
    OCCContextMng state(owner);
    state.pushState();
    const bool shown = owner->DisplayStatus(aisShape) == AIS_DS_Displayed;
    const int priority = owner->DisplayPriority(aisShape);
    const bool selected = owner->IsSelected(aisShape);
    owner->Remove(aisShape, false);
    Composition::disconnect(aisShape);
    shownConnection = connectionShowing(aisShape);
    owner->Display(shownConnection, false);
    owner->SetDisplayPriority(shownConnection, priority);
    if (!shown)
        owner->Erase(shownConnection, false);
    if (selected)
        owner->AddOrRemoveSelected(shownConnection, false);
    if (auto parent = getParentComposition())
        Composition::connect(shownConnection, parent);
    state.popState();
}

std::shared_ptr<Model> Model::makeSharedModel()
{
    auto shared = std::make_shared<Model>();
    *shared->material = *material;
    *shared->currentMaterial = *currentMaterial;
    shared->boundingBoxVolume = boundingBoxVolume;
    shared->maximumDimension = maximumDimension;
    shared->baseShape = baseShape;
    {
        QMutexLocker lock(&keptShapesMutex);
        shared->keptShape = keptShape;
    }

    // Shares never chain: a share of a share connects to the first model's presentation.
    opencascade::handle<AIS_InteractiveObject> reference = aisShape;
    if (sharedPresentation) {
        opencascade::handle<AIS_ConnectedInteractive> connected =
            opencascade::handle<AIS_ConnectedInteractive>::DownCast(aisShape);
        if (!connected.IsNull())
            reference = connected->ConnectedTo();
    }
    opencascade::handle<AIS_ConnectedInteractive> connection;
    if (!inContextOfAnotherThread(reference)) {
        if (!sharedPresentation)
            referencePresentation();
        connection = connectionTo(reference);
    }
    if (!modifiedAisShape.IsNull())
        shared->modifiedAisShape = new AIS_InteractiveShape(shapeOf(modifiedAisShape));
    if (connection.IsNull()) {
        // On a loader thread, or for a reference somebody else put on show: the same shape on its own.
        shared->aisShape = new AIS_InteractiveShape(shapeOf(reference));
        return shared;
    }
    reference->RemoveChild(connection);
    shared->aisShape = connection;
    shared->sharedPresentation = true;
    return shared;
}

void Model::makeCopyFromShared()
{
    clearContext(false);
    if (sharedPresentation && !aisShape.IsNull())
        disconnectShared();
    aisShape = new AIS_InteractiveShape(getCurrentTopoShape());
    sharedPresentation = false;
    // Shares made of this model keep the presentation they connect to; the new one is no reference.
    presentationReferenced = false;
    shownConnection.Nullify();
    updateContext(false);
}

// ---------------------------------------------------------------------------------------- primitives

namespace {

void collectPrimitives(const TopoDS_Shape& shape, QList<gp_Pnt>& points, QList<QList<int>>& segments,
                       QList<QList<int>>& arcs, bool withCenters)
{
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    PointIndex index(points);
    for (int i = 1; i <= edges.Extent(); ++i) {
        const TopoDS_Edge& edge = TopoDS::Edge(edges(i));
        // An edge of a damaged stored shape can carry no curve at all; the adaptor would throw.
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
            continue;
        const gp_Trsf inverse = edge.Location().Transformation().Inverted();
        BRepAdaptor_Curve curve(edge);
        const double f = curve.FirstParameter();
        const double l = curve.LastParameter();
        const double m = (f + l) / 2;
        auto at = [&](double parameter) { return index.add(curve.Value(parameter).Transformed(inverse)); };
        switch (curve.GetType()) {
        case GeomAbs_Line: {
            const int a = at(f);
            const int b = at(l);
            segments.append({a, b});
            break;
        }
        case GeomAbs_Circle: {
            auto centre = [&]() { return withCenters ? index.add(curve.Circle().Location().Transformed(inverse)) : 0; };
            if (curve.IsClosed()) {
                const int p0 = at(f);
                const int p1 = at((m + f) / 2);
                const int p2 = at(m);
                const int p3 = at((m + l) / 2);
                const int c = centre();
                arcs.append({p0, p1, p2, c});
                arcs.append({p2, p3, p0, c});
            } else {
                const int p0 = at(f);
                const int p1 = at(m);
                const int p2 = at(l);
                const int c = centre();
                arcs.append({p0, p1, p2, c});
            }
            break;
        }
        default:
            break;
        }
    }
}

} // namespace

void Model::getPrimitives(QList<gp_Pnt>& points, QList<QList<int>>& segments, QList<QList<int>>& arcs, bool withCenters)
{
    const TopoDS_Shape shape = getCurrentTopoShape();
    if (shape.IsNull() || kernelWorkOverran())
        return;
    // A shape the kernel fails on adds nothing: the lists are left as they came.
    const int pointCount = points.size();
    const int segmentCount = segments.size();
    const int arcCount = arcs.size();
    OCCSignalGuard guard;
    try {
        OCC_CATCH_SIGNALS
        collectPrimitives(shape, points, segments, arcs, withCenters);
    } catch (const Standard_Failure& failure) {
        const QString text =
            QStringLiteral("OpenCASCADE exception while taking the primitives of a model: ") + kernelMessage(failure);
        logHandled(text, text);
        points.erase(points.begin() + pointCount, points.end());
        segments.erase(segments.begin() + segmentCount, segments.end());
        arcs.erase(arcs.begin() + arcCount, arcs.end());
    }
}
