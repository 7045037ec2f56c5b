#pragma once

// The start shared by the tests that compute sheet projections of real kernel shapes with real designers.

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/projector/projectiontestsupport.h"
#include "core/x/tests/sheetviewsupport.h"

#include <QString>

namespace cmdtest {

/// Returns why the test must skip (no OpenGL context can be made on this display), or an empty text once
/// the kernel is quiet, the visible-face search uses its bitmap kind (OpenGL 2 is enough for it: Mesa on
/// Xvfb), sheets use the calibrated scale and animations are off. Undo the search kind with
/// projectiontest::setAcceleration(1) in TearDown.
inline QString prepareProjectionRun(viewtest::SettingsScope& settings)
{
    if (!projectiontest::contextAvailable())
        return QStringLiteral("No OpenGL context can be made on this display (run under xvfb-run)");
    compositiontest::silenceKernel();
    projectiontest::setAcceleration(2);
    Sheet::calibrationMultiplier = sheetview::CALIBRATED;
    settings.set(QStringLiteral("General/Enable animations"), false);
    return QString();
}

} // namespace cmdtest
