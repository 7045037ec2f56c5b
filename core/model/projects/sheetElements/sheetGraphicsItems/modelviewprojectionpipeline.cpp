// The projection pipeline of ModelviewProjectionGraphicsItem: visible-face search, hidden-line removal
// and the conversion of the visible segments into sheet segments.

#include "core/model/geometry/hiddenlineprojection.h"
#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "io/files/occ/occsignalguard.h"
#include "io/files/occ/overrunshapes.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QElapsedTimer>
#include <QHash>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAbs_CurveType.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax1.hxx>

#include <memory>
#include <vector>

namespace {

const QString accelerationKey = QStringLiteral("Sheets/Hardware acceleration");

int readAcceleration()
{
    return Settings::getInstance()->getValue(accelerationKey).value<TypeInt>().getValue();
}

/// The rotation by pi about Y: the view from the other side.
gp_Trsf backPassTransformation()
{
    gp_Trsf rotation;
    rotation.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), M_PI);
    return rotation;
}

/// Cleans and deletes a projector, on every way out of the pipeline.
struct ProjectorDeleter
{
    void operator()(ShapeProjector* projector) const
    {
        if (!projector)
            return;
        projector->clean();
        delete projector;
    }
};
using ProjectorPtr = std::unique_ptr<ShapeProjector, ProjectorDeleter>;

QString failureText(const Standard_Failure& failure)
{
    return QString::fromLocal8Bit(failure.GetMessageString());
}

/// The faces a projector's pass found visible, as parts for hidden-line removal: consecutive tested
/// shapes with one placement belong to one composition. Each shape gives its visible faces, in one
/// location, so that they keep their shared edges; copies that show the same faces share their
/// projection. The edges of separated see-through shapes are drawn whole.
void addVisibleParts(const ShapeProjector& projector, HiddenLineProjection& projection)
{
    const QList<TopoDS_Shape>& shapes = projector.getTestedShapes();
    const QList<gp_Trsf>& placements = projector.getTestedTransformations();
    const QList<TopoDS_Face>& faces = projector.getVisibleFaces().first;
    const QList<int>& owners = projector.getVisibleFaceShapes();
    QVector<QVector<int>> seen(shapes.size());
    QHash<int, std::shared_ptr<TopTools_IndexedMapOfShape>> maps;
    for (int i = 0; i < faces.size() && i < owners.size(); ++i) {
        const int owner = owners.at(i);
        if (owner < 0 || owner >= shapes.size())
            continue;
        auto& map = maps[owner];
        if (!map) {
            map = std::make_shared<TopTools_IndexedMapOfShape>();
            TopExp::MapShapes(shapes.at(owner), TopAbs_FACE, *map);
        }
        const int index = map->FindIndex(faces.at(i));
        if (index > 0)
            seen[owner].append(index);
    }
    auto samePlacement = [](const gp_Trsf& a, const gp_Trsf& b) {
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 4; ++c)
                if (a.Value(r, c) != b.Value(r, c))
                    return false;
        return true;
    };
    for (int first = 0; first < shapes.size();) {
        int last = first + 1;
        while (last < shapes.size() && samePlacement(placements.at(last), placements.at(first)))
            ++last;
        projection.addPart(shapes.mid(first, last - first), placements.at(first),
                           QList<QVector<int>>::fromVector(seen.mid(first, last - first)));
        first = last;
    }
    const QList<TopoDS_Shape>& seeThrough = projector.getSeeThroughShapes();
    const QList<gp_Trsf>& seeThroughPlacements = projector.getSeeThroughTransformations();
    for (int i = 0; i < seeThrough.size(); ++i)
        projection.addFreeEdges(seeThrough.at(i), seeThroughPlacements.at(i));
}

/// The visible-face search with OpenGL; true only when every pass that ran succeeded.
bool runHardwarePath(const CompositionPtr& composition, bool backPass, bool separateSeeThrough,
                     HiddenLineProjection& front, HiddenLineProjection& back)
{
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Wspomaganie sprzetowe rzutowania wlaczone"));
    const int kind = readAcceleration();
    if (kind == 1)
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Wspomaganie sprzetowe - occlusion queries"));
    else
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Wspomaganie sprzetowe - bitmap"));
    ProjectorPtr first(ShapeProjector::create(kind));
    if (!first || !first->isValid())
        return false;

    first->setComposition(composition);
    if (!first->perform(separateSeeThrough))
        return false; // no use in a back pass: the software path redoes both
    addVisibleParts(*first, front);
    front.compute(gp_Trsf());
    if (!backPass)
        return true;

    ProjectorPtr second(ShapeProjector::create(readAcceleration()));
    if (!second || !second->isValid())
        return false;
    second->initializeFromOther(*first);
    const gp_Trsf rotation = backPassTransformation();
    // See-through models hide and are tested from behind.
    if (!second->perform(rotation, false))
        return false;
    addVisibleParts(*second, back);
    back.compute(rotation);
    return true;
}

/// The parts of the composition as its compound of shapes holds them: the models of every visible
/// composition (a provider only when it is the current one) with its placement. With separated
/// see-through models those are drawn as free edges.
void addParts(const CompositionPtr& composition, bool separateSeeThrough, HiddenLineProjection& projection)
{
    if (composition->hadleProvider() && !composition->isCurrentProvider())
        return;
    const gp_Trsf placement = composition->getPlacement().getTransformation();
    projection.addPart(composition->getTopoShapes(false, false, false, true, !separateSeeThrough), placement,
                       composition->getCompositionName());
    if (separateSeeThrough)
        for (const TopoDS_Shape& shape : composition->getTopoShapes(false, false, false, false, true))
            projection.addFreeEdges(shape, placement);
    for (const CompositionPtr& child : composition->getCompositions(false))
        if (child->isVisible())
            addParts(child, separateSeeThrough, projection);
}

/// True when bounded kernel work overran on a shape of the composition's models: the hardware path's
/// projector would read the meshes of every shape, while the software path leaves such parts out.
bool holdsOverrunShapes(const CompositionPtr& composition)
{
    return OverrunShapes::anyKindHoldsAnyOf(composition->getTopoShapes(true, false, true, true, true));
}

/// Hidden-line removal of every model of the composition.
void runSoftwarePath(const CompositionPtr& composition, bool backPass, bool separateSeeThrough,
                     HiddenLineProjection& front, HiddenLineProjection& back)
{
    addParts(composition, separateSeeThrough, front);
    front.compute(gp_Trsf());
    if (!backPass)
        return;
    addParts(composition, separateSeeThrough, back);
    back.compute(backPassTransformation());
}

/// The segments seen from behind, mapped back onto the front view: the turn about Y mirrors X.
std::vector<HiddenLineProjection::Segment> mappedBack(const HiddenLineProjection& back)
{
    std::vector<HiddenLineProjection::Segment> segments = back.getSegments();
    for (HiddenLineProjection::Segment& s : segments) {
        s.x1 = -s.x1;
        s.x2 = -s.x2;
    }
    return segments;
}

/// The straight edges of a result as scene segments (y downward); other curves are skipped.
template <typename Visit> void visitStraightEdges(const TopoDS_Shape& result, Visit visit)
{
    if (result.IsNull())
        return;
    const double k = Sheet::calibrationMultiplier;
    // The results hold each edge once (the algorithm's compounds are disjoint and free edges are added
    // one by one), so the edges are walked, not gathered into a map first: a map of half a million
    // edges made this step grow far faster than the drawing.
    for (TopExp_Explorer explorer(result, TopAbs_EDGE); explorer.More(); explorer.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
        // The kernel's polygonal results are 2D edges on the XY plane (no 3D curve): the adaptor
        // reads them through their curve on that plane. Edges with no curve at all are skipped.
        if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
            continue;
        const BRepAdaptor_Curve curve(edge);
        if (curve.GetType() != GeomAbs_Line)
            continue;
        const gp_Pnt a = curve.Value(curve.FirstParameter());
        const gp_Pnt b = curve.Value(curve.LastParameter());
        visit(QPointF(k * a.X(), -k * a.Y()), QPointF(k * b.X(), -k * b.Y()));
    }
}

} // namespace

TopoDS_Shape ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return TopoDS_Shape();
    // The shape as it is placed: one part, seen from +Z. Its segments become straight edges on the
    // view plane, the kernel's classes in their order, free edges (see-through models) last.
    HiddenLineProjection projection;
    projection.addPart({shape}, gp_Trsf());
    projection.compute(gp_Trsf());
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const HiddenLineProjection::Segment& s : projection.getSegments())
        builder.Add(compound, BRepBuilderAPI_MakeEdge(gp_Pnt(s.x1, s.y1, 0.0), gp_Pnt(s.x2, s.y2, 0.0)).Edge());
    return compound;
}

ModelviewProjectionGraphicsItem::ModelviewProjectionGraphicsItem(std::shared_ptr<Composition> composition,
                                                                 bool backPass, float unused, bool separateSeeThrough)
{
    Q_UNUSED(unused);
    QElapsedTimer timer;
    timer.start();
    ZOK_LOG(EMessage::INFO, QStringLiteral("===== PROJECTION - START ======"));
    const int acceleration = readAcceleration();

    HiddenLineProjection front;
    HiddenLineProjection back;
    if (composition && (composition->hasModel() || composition->getCompositionsCount() > 0)) {
        // A fault inside the kernel on this thread becomes a Standard_Failure handled below.
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            bool done = false;
            if (acceleration != 0 && !holdsOverrunShapes(composition)) {
                done = runHardwarePath(composition, backPass, separateSeeThrough, front, back);
            } else {
                ZOK_LOG(EMessage::INFO, QStringLiteral("Wspomaganie przetowe rzutowania wylaczone"));
            }
            if (!done) {
                front = HiddenLineProjection();
                back = HiddenLineProjection();
                runSoftwarePath(composition, backPass, separateSeeThrough, front, back);
            }
        } catch (const Standard_Failure& failure) {
            const QString message = failureText(failure);
            this->failure = message;
            ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + message +
                                        QStringLiteral("Opencascade exception while creating modelview projection: ") +
                                        message);
        } catch (const BaseException& exception) {
            this->failure = exception.getMessage();
            ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                        QStringLiteral("Error while creating modelview projection") +
                                        exception.getMessage());
        }
    }

    leftOut = front.getLeftOut();
    for (const QString& part : back.getLeftOut())
        if (!leftOut.contains(part))
            leftOut.append(part);
    // After a failure in the back pass the front result stands alone.
    convertResults(front.getSegments(), mappedBack(back), backPass);
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("Projection end -- TIME[s]: ") + QString::number(double(timer.elapsed()) / 1000.0, 'g', 6));
}

void ModelviewProjectionGraphicsItem::clearResults()
{
    points.clear();
    hiddenPoints.clear();
    lines.clear();
    hiddenLines.clear();
    anyVisibleEnd = false;
    anyHiddenEnd = false;
}

namespace {

/// Inserts the ends of a segment into a point set. A polyline's segment starts where the one before
/// ended: an end equal to the last end inserted is in the set already and is not looked up again.
void insertEnds(ProjectionPointSet& set, const QPointF& a, const QPointF& b, QPointF& last, bool& any)
{
    if (!any || a != last)
        set.insert(ProjectionPoint(a));
    set.insert(ProjectionPoint(b));
    last = b;
    any = true;
}

} // namespace

void ModelviewProjectionGraphicsItem::addVisible(QPointF a, QPointF b)
{
    // Ends closer than the points' own equality are one point: no segment. The hash alone would also
    // drop real segments whose distant ends happen to hash alike.
    if (ProjectionPoint(a) == ProjectionPoint(b))
        return;
    insertEnds(points, a, b, lastVisibleEnd, anyVisibleEnd);
    if (a.x() > b.x())
        std::swap(a, b);
    lines.append(QLineF(a, b));
}

void ModelviewProjectionGraphicsItem::addHidden(const QPointF& a, const QPointF& b)
{
    insertEnds(hiddenPoints, a, b, lastHiddenEnd, anyHiddenEnd);
    hiddenLines.append(QLineF(a, b));
}

void ModelviewProjectionGraphicsItem::convertResults(const TopoDS_Shape& front, const TopoDS_Shape& back, bool backPass)
{
    clearResults();
    OCCSignalGuard guard;
    try {
        OCC_CATCH_SIGNALS
        visitStraightEdges(front, [this](const QPointF& a, const QPointF& b) { addVisible(a, b); });
        if (backPass)
            visitStraightEdges(back, [this](const QPointF& a, const QPointF& b) { addHidden(a, b); });
    } catch (const Standard_Failure& failure) {
        const QString message = failureText(failure);
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + message +
                                    QStringLiteral("Opencascade exception while reading lines: ") + message);
    } catch (const BaseException& exception) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                    QStringLiteral("Error while creating while reading lines") +
                                    exception.getMessage());
    }
    buildPaths();
}

void ModelviewProjectionGraphicsItem::convertResults(const std::vector<HiddenLineProjection::Segment>& front,
                                                     const std::vector<HiddenLineProjection::Segment>& back,
                                                     bool backPass)
{
    clearResults();
    const double k = Sheet::calibrationMultiplier;
    // The ends of a segment some way ahead are fetched while this one goes in: a table of half a
    // million points is far larger than the caches, and each insert would otherwise wait for memory.
    constexpr size_t ahead = 16;
    const auto prefetchEnds = [k](const ProjectionPointSet& set, const HiddenLineProjection::Segment& s) {
        set.prefetch(ProjectionPoint(k * s.x1, -k * s.y1));
        set.prefetch(ProjectionPoint(k * s.x2, -k * s.y2));
    };
    lines.reserve(int(front.size()));
    points.reserve(int(front.size()));
    for (size_t i = 0; i < front.size(); ++i) {
        if (i + ahead < front.size())
            prefetchEnds(points, front[i + ahead]);
        const HiddenLineProjection::Segment& s = front[i];
        addVisible(QPointF(k * s.x1, -k * s.y1), QPointF(k * s.x2, -k * s.y2));
    }
    if (backPass) {
        hiddenLines.reserve(int(back.size()));
        hiddenPoints.reserve(int(back.size()));
        for (size_t i = 0; i < back.size(); ++i) {
            if (i + ahead < back.size())
                prefetchEnds(hiddenPoints, back[i + ahead]);
            const HiddenLineProjection::Segment& s = back[i];
            addHidden(QPointF(k * s.x1, -k * s.y1), QPointF(k * s.x2, -k * s.y2));
        }
    }
    buildPaths();
}
