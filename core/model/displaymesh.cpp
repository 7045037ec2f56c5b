#include "core/model/displaymesh.h"

#include "io/files/occ/kerneldeadline.h"
#include "io/files/occ/overrunshapes.h"
#include "system/logger/emessage.h"

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_Shape.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>

bool DisplayMesh::meshedInTime(const opencascade::handle<AIS_InteractiveObject>& object,
                               const opencascade::handle<AIS_InteractiveContext>& context,
                               const QString& overrunWarning, const QList<TopoDS_Shape>& parts)
{
    opencascade::handle<AIS_InteractiveObject> drawn = object;
    const opencascade::handle<AIS_ConnectedInteractive> connected =
        opencascade::handle<AIS_ConnectedInteractive>::DownCast(object);
    if (!connected.IsNull())
        drawn = connected->ConnectedTo();
    const opencascade::handle<AIS_Shape> presentation = opencascade::handle<AIS_Shape>::DownCast(drawn);
    const TopoDS_Shape shape = presentation.IsNull() ? TopoDS_Shape() : presentation->Shape();
    if (shape.IsNull())
        return true;
    // A shape whose meshing overran may still be written by the abandoned thread: nothing shows it.
    QList<TopoDS_Shape> shapes = parts;
    shapes.append(shape);
    OverrunShapes& overran = OverrunShapes::of(KernelDeadline::DISPLAY_MESH);
    if (overran.holdsAnyOf(shapes)) {
        ZOK_LOG(EMessage::WARN, overrunWarning);
        return false;
    }
    // The drawer takes the context's deflection through its link, which the display would make.
    if (!drawn->HasInteractiveContext() && !context.IsNull())
        drawn->SetContext(context);
    const opencascade::handle<Prs3d_Drawer>& drawer = drawn->Attributes();
    if (!drawer->IsAutoTriangulation())
        return true;
    StdPrs_ToolTriangulatedShape::ClearOnOwnDeflectionChange(shape, drawer, true);
    if (StdPrs_ToolTriangulatedShape::IsTessellated(shape, drawer))
        return true;
    // The thread gets a drawer of its own with the values the display meshes with: the presentation's
    // drawer and the context's it links to are the user-interface thread's.
    opencascade::handle<Prs3d_Drawer> values = new Prs3d_Drawer();
    values->SetTypeOfDeflection(drawer->TypeOfDeflection());
    values->SetDeviationCoefficient(drawer->DeviationCoefficient());
    values->SetMaximalChordialDeviation(drawer->MaximalChordialDeviation());
    values->SetDeviationAngle(drawer->DeviationAngle());
    values->SetAutoTriangulation(true);
    const KernelDeadline::Outcome outcome =
        KernelDeadline::runKernel(KernelDeadline::DISPLAY_MESH, KernelDeadline::READ_LIMIT_MS,
                                  [shape, values] { StdPrs_ToolTriangulatedShape::Tessellate(shape, values); });
    if (!outcome.inTime) {
        overran.add(shapes);
        ZOK_LOG(EMessage::WARN, overrunWarning);
        return false;
    }
    // A mesher failure leaves the faces as they were; the display meets them as it did before.
    if (!outcome.failure.empty())
        ZOK_LOG(EMessage::INFO, QStringLiteral("OpenCASCADE exception while meshing a shape for display: ") +
                                    QString::fromStdString(outcome.failure));
    return true;
}
