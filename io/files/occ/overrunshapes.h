#pragma once

#include "datavault_export.h"

#include <QList>

#include <TopoDS_Shape.hxx>

/// The shapes on which kernel work under KernelDeadline did not finish in time: they are damaged for
/// the rest of the run, and later work of the same kind on any of them is refused at once, so that the
/// views, refreshes and edits of one damaged part do not each leave a thread behind (and the bound's
/// overrun threads run out, after which all kernel work would be refused). The shapes are kept, so that
/// their addresses are never taken by others.
class DATAVAULT_EXPORT OverrunShapes
{
public:
    /// The shapes of kind (a KernelDeadline::Kind) that overran.
    static OverrunShapes& of(int kind);

    bool holdsAnyOf(const QList<TopoDS_Shape>& shapes) const;
    void add(const QList<TopoDS_Shape>& shapes);
    /// True when work of any kind overran on one of the shapes: its abandoned thread may still write
    /// into them (a mesh, a projection's caches), so that no later kernel call may read them.
    static bool anyKindHoldsAnyOf(const QList<TopoDS_Shape>& shapes);
    /// True once work of any kind has overrun on some shape in this run.
    static bool anyOverran();

private:
    OverrunShapes() = default;
    struct Data;
    Data* d = nullptr;
};
