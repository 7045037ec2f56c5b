#pragma once

// Helpers of the composition panel tests on real designers: orientations built from and compared in
// degrees, box compositions of real solids at a corner and a panel closed as the dock closes it (the
// volume of a composition's solids is cmdtest::volumeOf).

#include "support/commandtestsupport.h"
#include "support/fixtures.h"

#include "gui/toolbox/composition/operation/compositionoperation.h"
#include "gui/toolbox/tests/panetestsupport.h"

#include "core/model/models/model.h"

#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <GProp_GProps.hxx>
#include <gp_Quaternion.hxx>

#include <QList>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace paneltest {

using CompositionList = QList<CompositionPtr>;

/// The turn of the extrinsic X, Y, Z angles in degrees.
inline gp_Quaternion euler(double x, double y, double z)
{
    gp_Quaternion q;
    q.SetEulerAngles(gp_Extrinsic_XYZ, x * M_PI / 180.0, y * M_PI / 180.0, z * M_PI / 180.0);
    return q;
}

/// The angle in degrees between two orientations (0 for the same turn).
inline double angleBetween(const gp_Quaternion& a, const gp_Quaternion& b)
{
    const double dot = std::fabs(a.X() * b.X() + a.Y() * b.Y() + a.Z() * b.Z() + a.W() * b.W()) /
                       std::sqrt(a.SquareNorm() * b.SquareNorm());
    return 2.0 * std::acos(std::min(1.0, dot)) * 180.0 / M_PI;
}

inline gp_Quaternion orientationOf(const CompositionPtr& composition)
{
    return composition->getPlacement().getOrientation();
}

/// A box composition of real solids at the corner.
inline CompositionPtr boxAt(const QString& name, const gp_Pnt& corner, double dx, double dy, double dz)
{
    auto composition = cmdtest::boxComposition(name, 1.0);
    composition->getModels().first()->setTopoShape(BRepPrimAPI_MakeBox(corner, dx, dy, dz).Shape());
    return composition;
}

/// OK or Cancel as the dock does; the commands run to their end and the panel is deleted.
inline void closePanel(CompositionOperation* panel, CommandManager& manager, bool cancel)
{
    QPointer<CompositionOperation> watched = panel;
    if (cancel)
        panel->slotCancel(false);
    panel->slotClose(false);
    EXPECT_TRUE(cmdtest::waitDrained(manager));
    panetest::flushDeletions();
    EXPECT_TRUE(watched.isNull()) << "the panel deletes itself when closed";
}

} // namespace paneltest
