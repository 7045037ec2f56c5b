// The projection pipeline of ModelviewProjectionGraphicsItem: visible-face search, hidden-line removal
// and the conversion of the kernel's edges into sheet segments.

#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "io/files/occ/occsignalguard.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"

#include <QElapsedTimer>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_QuasiUniformDeflection.hxx>
#include <GeomAbs_CurveType.hxx>
#include <Geom_Curve.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_PolyAlgo.hxx>
#include <HLRBRep_PolyHLRToShape.hxx>
#include <OSD.hxx>
#include <Precision.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Ax1.hxx>

#include <memory>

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

/// The visible-face search with OpenGL; true only when every pass that ran succeeded.
bool runHardwarePath(const CompositionPtr& composition, bool backPass, bool separateSeeThrough, TopoDS_Shape& front,
                     TopoDS_Shape& back)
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
    front = ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(first->buildVisibleShape());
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
    TopoDS_Shape seen = second->buildVisibleShape();
    if (!seen.IsNull())
        seen.Location(TopLoc_Location(rotation));
    back = ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(seen);
    if (!back.IsNull())
        back.Location(TopLoc_Location(rotation.Inverted()));
    return true;
}

/// Hidden-line removal of every model of the composition.
void runSoftwarePath(const CompositionPtr& composition, bool backPass, bool separateSeeThrough, TopoDS_Shape& front,
                     TopoDS_Shape& back)
{
    TopoDS_Compound all;
    if (separateSeeThrough) {
        BRep_Builder builder;
        builder.MakeCompound(all);
        builder.Add(all, composition->makeCompoundShape(false, true, false));
        TopTools_IndexedMapOfShape edges;
        TopExp::MapShapes(composition->makeCompoundShape(false, false, true), TopAbs_EDGE, edges);
        for (int i = 1; i <= edges.Extent(); ++i)
            builder.Add(all, edges(i));
    } else {
        all = composition->makeCompoundShape(false, true, true);
    }
    front = ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(all);
    if (!backPass)
        return;
    const gp_Trsf rotation = backPassTransformation();
    TopoDS_Shape turned = all;
    turned.Location(TopLoc_Location(rotation));
    back = ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(turned);
    if (!back.IsNull())
        back.Location(TopLoc_Location(rotation.Inverted()));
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

/// Sorts the shape for the polygonal algorithm: solids, shells and faces go to the faces compound, edges
/// and wires that stand on their own in compounds (the edges of see-through models) to the free list.
void splitFreeEdges(const TopoDS_Shape& shape, BRep_Builder& builder, TopoDS_Compound& faces, bool& anyFace,
                    QVector<TopoDS_Shape>& free)
{
    switch (shape.ShapeType()) {
    case TopAbs_COMPOUND:
        for (TopoDS_Iterator child(shape); child.More(); child.Next())
            splitFreeEdges(child.Value(), builder, faces, anyFace, free);
        break;
    case TopAbs_EDGE:
    case TopAbs_WIRE:
    case TopAbs_VERTEX:
        free.append(shape);
        break;
    default:
        builder.Add(faces, shape);
        anyFace = true;
        break;
    }
}

/// Appends the free edges flattened onto the XY plane in straight pieces (curves split within a
/// deflection of 0.1).
void addFreeEdges(const QVector<TopoDS_Shape>& free, BRep_Builder& builder, TopoDS_Compound& compound)
{
    for (const TopoDS_Shape& shape : free)
        for (TopExp_Explorer explorer(shape, TopAbs_EDGE); explorer.More(); explorer.Next()) {
            const TopoDS_Edge& edge = TopoDS::Edge(explorer.Current());
            if (BRep_Tool::Degenerated(edge) || !BRep_Tool::IsGeometric(edge))
                continue;
            const BRepAdaptor_Curve curve(edge);
            QVector<gp_Pnt> points;
            if (curve.GetType() == GeomAbs_Line) {
                points << curve.Value(curve.FirstParameter()) << curve.Value(curve.LastParameter());
            } else {
                GCPnts_QuasiUniformDeflection sampling(curve, 0.1);
                if (!sampling.IsDone())
                    continue;
                for (int p = 1; p <= sampling.NbPoints(); ++p)
                    points << sampling.Value(p);
            }
            for (int p = 1; p < points.size(); ++p) {
                const gp_Pnt a(points.at(p - 1).X(), points.at(p - 1).Y(), 0.0);
                const gp_Pnt b(points.at(p).X(), points.at(p).Y(), 0.0);
                if (a.Distance(b) < Precision::Confusion())
                    continue;
                builder.Add(compound, BRepBuilderAPI_MakeEdge(a, b).Edge());
            }
        }
}

} // namespace

TopoDS_Shape ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(const TopoDS_Shape& shape)
{
    if (shape.IsNull())
        return TopoDS_Shape();
    // The polygonal algorithm works on faces only (free edges make it fail): the faces go to it, the
    // free edges (those of see-through models) go to the result as they are seen, in straight pieces.
    BRep_Builder builder;
    TopoDS_Compound faces;
    builder.MakeCompound(faces);
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    bool anyFace = false;
    QVector<TopoDS_Shape> free;
    splitFreeEdges(shape, builder, faces, anyFace, free);
    if (anyFace) {
        Handle(HLRBRep_PolyAlgo) algorithm = new HLRBRep_PolyAlgo();
        algorithm->Load(faces);
        algorithm->Projector(HLRAlgo_Projector());
        algorithm->Update();

        HLRBRep_PolyHLRToShape result;
        result.Update(algorithm);
        const TopoDS_Shape classes[4] = {result.VCompound(), result.OutLineVCompound(), result.Rg1LineVCompound(),
                                         result.RgNLineVCompound()};
        for (const TopoDS_Shape& edges : classes)
            if (!edges.IsNull())
                builder.Add(compound, edges);
    }
    addFreeEdges(free, builder, compound);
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

    TopoDS_Shape front;
    TopoDS_Shape back;
    if (composition && (composition->hasModel() || composition->getCompositionsCount() > 0)) {
        // A fault inside the kernel on this thread becomes a Standard_Failure handled below.
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            bool done = false;
            if (acceleration != 0) {
                done = runHardwarePath(composition, backPass, separateSeeThrough, front, back);
            } else {
                ZOK_LOG(EMessage::INFO, QStringLiteral("Wspomaganie przetowe rzutowania wylaczone"));
            }
            if (!done) {
                front.Nullify();
                back.Nullify();
                runSoftwarePath(composition, backPass, separateSeeThrough, front, back);
            }
        } catch (const Standard_Failure& failure) {
            const QString message = failureText(failure);
            ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + message +
                                        QStringLiteral("Opencascade exception while creating modelview projection: ") +
                                        message);
        } catch (const BaseException& exception) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                        QStringLiteral("Error while creating modelview projection") +
                                        exception.getMessage());
        }
    }

    convertResults(front, back, backPass);
    ZOK_LOG(EMessage::INFO,
            QStringLiteral("Projection end -- TIME[s]: ") + QString::number(double(timer.elapsed()) / 1000.0, 'g', 6));
}

void ModelviewProjectionGraphicsItem::convertResults(const TopoDS_Shape& front, const TopoDS_Shape& back, bool backPass)
{
    points.clear();
    hiddenPoints.clear();
    lines.clear();
    hiddenLines.clear();
    OCCSignalGuard guard;
    try {
        OCC_CATCH_SIGNALS
        visitStraightEdges(front, [this](QPointF a, QPointF b) {
            // Ends closer than the points' own equality are one point: no segment. The hash alone
            // would also drop real segments whose distant ends happen to hash alike.
            if (ProjectionPoint(a) == ProjectionPoint(b))
                return;
            points.insert(ProjectionPoint(a));
            points.insert(ProjectionPoint(b));
            if (a.x() > b.x())
                std::swap(a, b);
            lines.append(QLineF(a, b));
        });
        if (backPass)
            visitStraightEdges(back, [this](QPointF a, QPointF b) {
                hiddenPoints.insert(ProjectionPoint(a));
                hiddenPoints.insert(ProjectionPoint(b));
                hiddenLines.append(QLineF(a, b));
            });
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
