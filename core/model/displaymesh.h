#pragma once

#include "corpus_export.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

#include <QList>
#include <QString>

/// The display's meshing of shapes read from files, under the kernel's time bound. A context meshes every
/// face that lacks a triangulation fine enough for the presentation's drawer when it computes the
/// presentation, on the calling thread, and the kernel's mesher can loop on a damaged stored shape. The
/// same meshing is done here first, on a thread of its own; the display then finds the shape meshed and
/// keeps it.
class CORPUS_EXPORT DisplayMesh
{
public:
    /// Meshes the shape that the presentation draws (for a connection, the one of the presentation it
    /// shows) with the drawer's values, the context's where the presentation takes them from it. False
    /// when the shape must not be drawn: its meshing did not end in time, now or before, on it or on one
    /// of the parts (shapes it is made of that are kept elsewhere); overrunWarning is logged then.
    static bool meshedInTime(const opencascade::handle<AIS_InteractiveObject>& object,
                             const opencascade::handle<AIS_InteractiveContext>& context, const QString& overrunWarning,
                             const QList<TopoDS_Shape>& parts = {});
};
