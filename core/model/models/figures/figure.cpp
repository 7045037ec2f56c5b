/*
 * Connects geometric figures with their OpenCASCADE display objects and gives subclasses common
 * building and streaming helpers. A subclass supplies points and createTopoShape;
 * buildPresentation or updateShape wraps the result in an AIS_ColoredShape. A figure made by
 * sharedClone can instead hold an AIS_ConnectedInteractive that refers to another figure's object,
 * with sharedShape set, so code that needs the real object goes through lookTarget. For storage,
 * serialize_child writes a type code before the figure's data, and deserialize_child uses it to
 * create the matching class, which then reads itself.
 */
#include "core/model/models/figures/figure.h"

#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/curve.h"
#include "core/model/models/figures/ellipse.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/segment.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>

#include <AIS_ColoredShape.hxx>
#include <AIS_ConnectedInteractive.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Standard_Failure.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Edge.hxx>

#include <cmath>

std::atomic<int> Figure::dbg_instaceCounter_3d{0};
std::atomic<int> Figure::dbg_instaceCounter_2d{0};

namespace {

void countIn(bool is3d)
{
    if (is3d)
        ++Figure::dbg_instaceCounter_3d;
    else
        ++Figure::dbg_instaceCounter_2d;
}

QString failureText(const Standard_Failure& failure)
{
    return QString::fromLatin1(failure.GetMessageString());
}

// Line aspects are replaced, never edited: an aspect the drawer has not made its own belongs to the
// context's default drawer and would change every other object.
Handle(Prs3d_LineAspect) blackLine(const Handle(Prs3d_LineAspect) & model)
{
    const double width = model.IsNull() ? 1.0 : model->Aspect()->Width();
    const Aspect_TypeOfLine line = model.IsNull() ? Aspect_TOL_SOLID : model->Aspect()->Type();
    return new Prs3d_LineAspect(Quantity_Color(Quantity_NOC_BLACK), line, width);
}

Handle(Prs3d_IsoAspect) noIsolines(const Handle(Prs3d_IsoAspect) & model)
{
    if (model.IsNull())
        return new Prs3d_IsoAspect(Quantity_Color(Quantity_NOC_GRAY75), Aspect_TOL_SOLID, 1.0, 0);
    return new Prs3d_IsoAspect(model->Aspect()->Color(), model->Aspect()->Type(), model->Aspect()->Width(), 0);
}

// The record names the failure twice, as the program's logs always have.
void logBoxFailure(const Standard_Failure& failure)
{
    const QString text =
        QStringLiteral("OpenCASCADE exception while calculating bounding box of figure: ") + failureText(failure);
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + text + text);
}

} // namespace

Figure::Figure(bool is3dFigure) : is3d(is3dFigure)
{
    countIn(is3d);
}

// Presentation, parent, edit mode, temporary and shared flags are left at their initial values: a
// copy must not drive the source's display object, and subclasses build their own where they need
// one.
Figure::Figure(const Figure& other)
    : Serializable(other), Selectable(), Hideable(), type(other.type), connectedFigures(other.connectedFigures),
      changed(other.changed), figureID(other.figureID), usedInOperation(other.usedInOperation), is3d(other.is3d)
{
    countIn(is3d);
}

// Assignment, in contrast to copying, also takes the presentation handle and sharedShape. Both
// figures then refer to one display object, and a new shape set through one shows in the other.
Figure& Figure::operator=(const Figure& other)
{
    if (this == &other)
        return *this;
    Serializable::operator=(other);
    Selectable::operator=(other);
    Hideable::operator=(other);
    type = other.type;
    connectedFigures = other.connectedFigures;
    parentFigure = other.parentFigure;
    changed = other.changed;
    editMode = other.editMode;
    temporary = other.temporary;
    figureID = other.figureID;
    presentation = other.presentation;
    usedInOperation = other.usedInOperation;
    sharedShape = other.sharedShape;
    is3d = other.is3d;
    return *this;
}

Figure::~Figure()
{
    if (sharedShape && is3d) {
        Handle(AIS_ConnectedInteractive) connected = Handle(AIS_ConnectedInteractive)::DownCast(presentation);
        if (!connected.IsNull())
            connected->Disconnect();
    }
    if (is3d)
        --dbg_instaceCounter_3d;
    else
        --dbg_instaceCounter_2d;
}

QList<gp_Pnt*> Figure::as_points()
{
    return {};
}

Vec3f* Figure::as_normal()
{
    return nullptr;
}

bool Figure::getPlane(float&, float&, float&, float&)
{
    return false;
}

std::shared_ptr<Figure> Figure::clone()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Not implemented for this figure type"));
    return {};
}

void Figure::clearData() {}

TopoDS_Shape Figure::createTopoShape()
{
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("Warning. Figure::createTopoShape() not implemented for this type of figure"));
    return TopoDS_Shape();
}

// Null for a shared figure, so the update methods cannot set a shape on an object that belongs to
// others.
Handle(AIS_ColoredShape) Figure::shapePresentation() const
{
    if (sharedShape)
        return Handle(AIS_ColoredShape)();
    return Handle(AIS_ColoredShape)::DownCast(presentation);
}

// For a shared figure this is the object it is connected to, so a change of look made through it
// reaches the source and its other shared clones.
Handle(AIS_InteractiveObject) Figure::lookTarget() const
{
    if (sharedShape) {
        Handle(AIS_ConnectedInteractive) connected = Handle(AIS_ConnectedInteractive)::DownCast(presentation);
        return connected.IsNull() ? Handle(AIS_InteractiveObject)() : connected->ConnectedTo();
    }
    return presentation;
}

void Figure::createPresentation(const TopoDS_Shape& s)
{
    if (is3d)
        presentation = new AIS_ColoredShape(s);
}

// Call this from the constructor of the class that implements createTopoShape: during Figure's own
// constructor the virtual call would end in the base version. An object is created even for a null
// shape, so a later updateShape can fill it.
void Figure::buildPresentation()
{
    if (is3d)
        presentation = new AIS_ColoredShape(createTopoShape());
}

void Figure::redisplay(bool viaContext)
{
    if (presentation.IsNull())
        return;
    // The first false leaves the viewer as it is, so the caller has to refresh it; the second
    // limits the work to the current display mode.
    if (viaContext && presentation->HasInteractiveContext())
        presentation->GetContext()->Redisplay(presentation, false, false);
    else
        presentation->Redisplay(true);
}

void Figure::updateShape(const TopoDS_Shape& s, bool viaContext)
{
    // A shared figure has to go through makeCopyFromShared before its shape can change.
    if (!is3d || sharedShape)
        return;
    // A null shape keeps the current one and merely redraws.
    if (!s.IsNull()) {
        if (presentation.IsNull()) {
            createPresentation(s);
        } else {
            Handle(AIS_ColoredShape) target = shapePresentation();
            if (target.IsNull())
                return;
            target->Set(s);
        }
    }
    redisplay(viaContext);
}

// Rebuilds from the figure's own data. With a presentation in place a null result is stored too,
// so points that have collapsed do not leave the old shape behind; the overload above ignores a
// null shape.
void Figure::updateShape(bool viaContext)
{
    if (!is3d || sharedShape)
        return;
    if (presentation.IsNull()) {
        const TopoDS_Shape s = createTopoShape();
        if (s.IsNull())
            return;
        createPresentation(s);
    } else {
        Handle(AIS_ColoredShape) target = shapePresentation();
        if (target.IsNull())
            return;
        target->Set(createTopoShape());
    }
    redisplay(viaContext);
}

void Figure::setEditMode()
{
    // The flag is set only once a presentation exists, so a call made too early can be repeated; a
    // second successful call does nothing.
    if (editMode || presentation.IsNull() || !is3d)
        return;
    editMode = true;
    presentation->SetColor(Quantity_Color(Quantity_NOC_BLUE));
    presentation->SetTransparency(0.5);
}

void Figure::setViewMode() {}

void Figure::updatePositionUsingShape()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Not implemented for this type"));
}

gp_Pnt Figure::getCenterOfGravity()
{
    return gp_Pnt(0, 0, 0);
}

TopoDS_Shape Figure::topoShape()
{
    if (!is3d)
        return TopoDS_Shape();
    Handle(AIS_ColoredShape) shown = Handle(AIS_ColoredShape)::DownCast(lookTarget());
    return shown.IsNull() ? TopoDS_Shape() : shown->Shape();
}

void Figure::setVisualAspects(Graphic3d_MaterialAspect& material, Handle(AIS_InteractiveContext) & context,
                              bool drawFaceBoundaries)
{
    if (!is3d)
        return;
    Handle(AIS_InteractiveObject) target = lookTarget();
    if (target.IsNull())
        return;
    target->SetContext(context);
    target->SetMaterial(material);
    target->SetColor(material.Color());
    target->SetTransparency(material.Transparency());

    Handle(Prs3d_Drawer) drawer = target->Attributes();
    drawer->SetFreeBoundaryAspect(blackLine(drawer->FreeBoundaryAspect()));
    drawer->SetUnFreeBoundaryAspect(blackLine(drawer->UnFreeBoundaryAspect()));
    drawer->SetUIsoAspect(noIsolines(drawer->UIsoAspect()));
    drawer->SetVIsoAspect(noIsolines(drawer->VIsoAspect()));
    if (drawFaceBoundaries && material.Transparency() < 1e-5) {
        drawer->SetFaceBoundaryDraw(true);
        drawer->SetFaceBoundaryAspect(new Prs3d_LineAspect(Quantity_Color(Quantity_NOC_BLACK), Aspect_TOL_SOLID, 1.0));
    } else {
        drawer->SetFaceBoundaryDraw(false);
    }
    target->SetAttributes(drawer);
    target->Redisplay(false);
}

void Figure::select()
{
    Selectable::select();
    if (!is3d || presentation.IsNull() || !presentation->HasInteractiveContext())
        return;
    Handle(AIS_InteractiveContext) context = presentation->GetContext();
    // AddOrRemoveSelected toggles, so calling it on an object already selected would deselect it.
    if (!context->IsSelected(presentation))
        context->AddOrRemoveSelected(presentation, true);
}

void Figure::unselect()
{
    Selectable::unselect();
    if (!is3d || presentation.IsNull() || !presentation->HasInteractiveContext())
        return;
    Handle(AIS_InteractiveContext) context = presentation->GetContext();
    if (context->IsSelected(presentation))
        context->AddOrRemoveSelected(presentation, true);
}

void Figure::show()
{
    Hideable::show();
}

void Figure::hide()
{
    Hideable::hide();
    if (!is3d || presentation.IsNull() || !presentation->HasInteractiveContext())
        return;
    Handle(AIS_InteractiveContext) context = presentation->GetContext();
    if (context->IsDisplayed(presentation))
        context->Erase(presentation, true);
}

bool Figure::containsPoint(gp_Pnt* p)
{
    // Compares addresses: a point with equal coordinates stored elsewhere is not found.
    return as_points().contains(p);
}

// A 3D figure gives the middle of its bounding box, a 2D one the mean of its points. For a face
// with corners (0,0,0), (4,0,0) and (0,4,0) the box gives (2,2,0), whereas the mean would be about
// (1.33,1.33,0).
gp_Pnt Figure::countCenterOfGravity()
{
    if (is3d) {
        const TopoDS_Shape s = topoShape();
        if (s.IsNull())
            return gp_Pnt(0, 0, 0);
        try {
            Bnd_Box box;
            BRepBndLib::Add(s, box, true);
            double xmin, ymin, zmin, xmax, ymax, zmax;
            // Get throws on a void box, as from a shape without geometry; the handler turns that
            // into the origin.
            box.Get(xmin, ymin, zmin, xmax, ymax, zmax);
            return gp_Pnt((xmin + xmax) / 2, (ymin + ymax) / 2, (zmin + zmax) / 2);
        } catch (const Standard_Failure& failure) {
            logBoxFailure(failure);
            return gp_Pnt(0, 0, 0);
        }
    }
    return floatMean(as_points());
}

Bnd_Box Figure::getBoundingBox(gp_Trsf t)
{
    Bnd_Box box;
    if (!is3d) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("No bounding box for 2d figure"));
        return box;
    }
    TopoDS_Shape s = topoShape();
    if (s.IsNull())
        return box;
    // Replaces the shape's own location instead of adding to it. s is a local copy, so the
    // displayed shape stays in place.
    s.Location(TopLoc_Location(t));
    try {
        BRepBndLib::Add(s, box, true);
    } catch (const Standard_Failure& failure) {
        logBoxFailure(failure);
        box.SetVoid();
    }
    return box;
}

bool Figure::isCoplanarWith(std::shared_ptr<Figure> other)
{
    if (!other)
        return false;
    if (!is3d && !other->is3d)
        return true;
    float p1[4], p2[4];
    if (!getPlane(p1[0], p1[1], p1[2], p1[3]) || !other->getPlane(p2[0], p2[1], p2[2], p2[3]))
        return false;
    // Each plane by its own normal, then coefficient by coefficient: the old sum of signed
    // differences let planes such as x = 5 and y = 5 cancel out.
    const float n1 = std::sqrt(p1[0] * p1[0] + p1[1] * p1[1] + p1[2] * p1[2]);
    const float n2 = std::sqrt(p2[0] * p2[0] + p2[1] * p2[1] + p2[2] * p2[2]);
    // Also stops NaN, for which the comparison is false.
    if (!(n1 > 0.0f) || !(n2 > 0.0f))
        return false;
    // One sign must hold for all four coefficients. (2,0,0,-10) and (-1,0,0,5) scale to (1,0,0,-5)
    // and (-1,0,0,5): same fails at the first, opposite holds throughout, so the planes are equal.
    bool same = true;
    bool opposite = true;
    for (int i = 0; i < 4; ++i) {
        const float a = p1[i] / n1;
        const float b = p2[i] / n2;
        same = same && std::fabs(a - b) <= 1e-5f;
        opposite = opposite && std::fabs(a + b) <= 1e-5f;
    }
    return same || opposite;
}

// The clone supplies the data, but its own presentation is replaced by a connected object that
// refers to this figure's. Without a presentation to refer to, the plain clone is returned, and a
// null clone is passed on.
std::shared_ptr<Figure> Figure::sharedClone()
{
    std::shared_ptr<Figure> copy = clone();
    if (!copy)
        return copy;
    Handle(AIS_InteractiveObject) referenced;
    if (sharedShape) {
        if (copy->sharedShape) {
            Handle(AIS_ConnectedInteractive) old = Handle(AIS_ConnectedInteractive)::DownCast(copy->presentation);
            if (!old.IsNull())
                old->Disconnect();
        }
        // Connecting to the original object rather than to this connected one avoids chains of
        // references; lookTarget resolves one level only.
        Handle(AIS_ConnectedInteractive) mine = Handle(AIS_ConnectedInteractive)::DownCast(presentation);
        if (!mine.IsNull())
            referenced = mine->ConnectedTo();
    } else {
        referenced = presentation;
    }
    if (referenced.IsNull())
        return copy;
    Handle(AIS_ConnectedInteractive) connected = new AIS_ConnectedInteractive();
    connected->Connect(referenced);
    copy->presentation = connected;
    referenced->RemoveChild(connected);
    copy->sharedShape = true;
    return copy;
}

void Figure::makeCopyFromShared()
{
    if (!sharedShape)
        return;
    // Read the shape while sharedShape is still set: topoShape reaches the source through the
    // connection, and with the flag cleared first it would find no AIS_ColoredShape and return a
    // null shape.
    const TopoDS_Shape s = topoShape();
    sharedShape = false;
    presentation = new AIS_ColoredShape(s);
}

// Runs a builder so that bad geometry ends as a log line and a null shape. The check covers the
// members behind as_points and as_normal, not values the builder computes; exceptions other than
// Standard_Failure pass through.
TopoDS_Shape Figure::guardedShape(const char* what, const std::function<TopoDS_Shape()>& build)
{
    bool finite = true;
    for (const gp_Pnt* p : as_points())
        finite = finite && std::isfinite(p->X()) && std::isfinite(p->Y()) && std::isfinite(p->Z());
    if (const Vec3f* n = as_normal())
        finite = finite && std::isfinite(n->x()) && std::isfinite(n->y()) && std::isfinite(n->z());
    if (!finite) {
        logHandled(QStringLiteral("Cannot build the shape of %1: its coordinates are not finite")
                       .arg(QString::fromLatin1(what)));
        return TopoDS_Shape();
    }
    try {
        return build();
    } catch (const Standard_Failure& failure) {
        logHandled(
            QStringLiteral("Cannot build the shape of %1: %2").arg(QString::fromLatin1(what), failureText(failure)));
    }
    return TopoDS_Shape();
}

void Figure::logHandled(const QString& text)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + text);
}

// Callers rely on this not returning: skipUnknownBlock uses the device right after its null check.
// Position -1 means there is no device.
void Figure::throwCorrupt(QDataStream& stream)
{
    const qint64 pos = stream.device() ? stream.device()->pos() : -1;
    ZOK_THROW(
        BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, Serializable::SUBCODE_CORRUPT,
        QCoreApplication::translate("QApplication", "Stored data is truncated or corrupt (at byte %1).").arg(pos));
}

// Coordinates are narrowed to float, so 0.1 is read back as about 0.1000000015. With the stream at
// Qt_4_6 and its default double precision each float still takes 8 bytes, hence 24 bytes a point.
void Figure::writePoint(QDataStream& stream, const gp_Pnt& p)
{
    stream << float(p.X()) << float(p.Y()) << float(p.Z());
}

gp_Pnt Figure::readPoint(QDataStream& stream)
{
    float x = 0, y = 0, z = 0;
    stream >> x >> y >> z;
    return gp_Pnt(x, y, z);
}

void Figure::writePoints(QDataStream& stream, const gp_Pnt* points, int count)
{
    for (int i = 0; i < count; ++i)
        writePoint(stream, points[i]);
}

void Figure::readPoints(QDataStream& stream, gp_Pnt* points, int count)
{
    for (int i = 0; i < count; ++i)
        points[i] = readPoint(stream);
}

// Iterating by non-const reference detaches the list first, so the pointers address this list's
// own elements. They hold until it is resized, replaced or detached again.
QList<gp_Pnt*> Figure::pointersTo(QList<gp_Pnt>& points)
{
    QList<gp_Pnt*> result;
    result.reserve(points.size());
    for (gp_Pnt& p : points)
        result.append(&p);
    return result;
}

gp_Pnt Figure::floatMean(const QList<gp_Pnt*>& points)
{
    if (points.isEmpty())
        return gp_Pnt(0, 0, 0);
    float x = 0, y = 0, z = 0;
    for (const gp_Pnt* p : points) {
        // Sums in float, so large values round: 16777216 + 1 stays 16777216.
        x = x + float(p->X());
        y = y + float(p->Y());
        z = z + float(p->Z());
    }
    const float n = float(points.size());
    return gp_Pnt(x / n, y / n, z / n);
}

// True means the points do not span a curve and the caller must return shape as it is, possibly
// null. With p0 = p2 = (0,0,0) and p1 = (5,0,0) the third test matches and the edge runs from
// (0,0,0) to (5,0,0). False leaves shape untouched.
bool Figure::degenerateShape(const gp_Pnt& p0, const gp_Pnt& p1, const gp_Pnt& p2, TopoDS_Shape& shape)
{
    if (coincide(p0, p1) && coincide(p1, p2)) {
        shape.Nullify();
        return true;
    }
    if (coincide(p0, p1)) {
        shape = guardedShape("a straight edge", [&] { return TopoDS_Shape(BRepBuilderAPI_MakeEdge(p1, p2).Edge()); });
        return true;
    }
    if (coincide(p1, p2) || coincide(p0, p2)) {
        shape = guardedShape("a straight edge", [&] { return TopoDS_Shape(BRepBuilderAPI_MakeEdge(p0, p1).Edge()); });
        return true;
    }
    return false;
}

void Figure::writePoints(QDataStream& stream, const QList<gp_Pnt>& points)
{
    stream << qint32(points.size());
    for (const gp_Pnt& p : points)
        writePoint(stream, p);
}

QList<gp_Pnt> Figure::readPoints(QDataStream& stream)
{
    qint32 count = 0;
    stream >> count;
    // A point takes three 8-byte fields.
    checkedCount(stream, count, 24);
    QList<gp_Pnt> points;
    points.reserve(count);
    for (qint32 i = 0; i < count; ++i)
        points.append(readPoint(stream));
    return points;
}

void Figure::serialize_child(QDataStream& stream, std::shared_ptr<Figure> figure)
{
    // Pins the format on both sides, including the width of floats, whatever version the caller's
    // stream had.
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(figure->getType());
    figure->serialize(stream);
}

void Figure::skipUnknownBlock(QDataStream& stream, int version)
{
    // Without a head (data from before blocks) nothing tells where the figure ends.
    if (version <= LAST_VERSION_WITHOUT_HEAD)
        throwCorrupt(stream);
    // Skipping needs size and seek, which a sequential device does not offer.
    QIODevice* device = stream.device();
    if (!device || device->isSequential())
        throwCorrupt(stream);
    qint32 blockVersion = 0, compatible = 0;
    qint64 length = -1;
    stream >> blockVersion >> compatible >> length;
    // The seek is the last operand, so it runs only when the head is plausible. The length is
    // compared with the bytes left, not added to the position first, which could overflow: at
    // position 40 of 100 a length of 60 passes and 61 is refused.
    if (stream.status() != QDataStream::Ok || blockVersion <= LAST_VERSION_WITHOUT_HEAD ||
        compatible <= LAST_VERSION_WITHOUT_HEAD || compatible > blockVersion || length < 0 ||
        length > device->size() - device->pos() || !device->seek(device->pos() + length))
        throwCorrupt(stream);
}

// Creates an empty figure for the code and lets its virtual deserialize fill it. The result is
// null for a skipped kind, so callers must test it. Curves and shapes ignore is3d.
std::shared_ptr<Figure> Figure::deserialize_child(QDataStream& stream, int version, bool is3d)
{
    stream.setVersion(QDataStream::Qt_4_6);
    qint32 code = 0;
    stream >> code;
    if (stream.status() != QDataStream::Ok)
        throwCorrupt(stream);
    const gp_Pnt origin(0, 0, 0);
    std::shared_ptr<Figure> figure;
    switch (code) {
    case POINT:
        figure = std::make_shared<Point3>(is3d);
        break;
    case ELLIPSE:
        // Three equal points make a null shape without a log line, until deserialize brings the
        // real ones.
        figure = std::make_shared<FEllipse>(origin, origin, origin, is3d);
        break;
    case POLYGON:
        figure = std::make_shared<NonconvexPolygon>(is3d);
        break;
    // Rectangles share the polygon class; setType keeps the two codes apart.
    case RECTANGLE:
        figure = std::make_shared<NonconvexPolygon>(is3d);
        figure->setType(RECTANGLE);
        break;
    case CIRCLE:
        figure = std::make_shared<Circle>(is3d);
        break;
    case SEGMENT:
        figure = std::make_shared<Segment>(is3d);
        break;
    case ARC:
        figure = std::make_shared<CircleArc>(is3d);
        break;
    case CURVE:
        figure = std::make_shared<Curve>(origin, origin, Curve::BSPLINE);
        break;
    case SHAPE:
        figure = std::make_shared<FigureShape>();
        break;
    // These codes stop the read with an exception, unlike unknown ones, which are skipped.
    case TRIANGLE:
    case SURFACE_OF_REVOLUTION:
    case SPHERE:
    case 4096:
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNSUPPORTED_DATA, 0,
                  QString::fromUtf8("Nieobsługiwany typ figury"));
    default:
        // A kind this reader does not know (labels, "none", codes of later kinds): its block is left
        // out so that the enclosing reader goes on with what follows it.
        skipUnknownBlock(stream, version);
        return {};
    }
    figure->deserialize(stream, version);
    return figure;
}
