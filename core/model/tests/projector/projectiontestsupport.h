#pragma once

// Helpers of the projection tests: settings, drawing modes, segment comparison, log records and the
// common fixture of the projector tests.

#include "core/model/geometry/shapeprojector.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/projector/kernelreference.h"
#include "core/model/tests/projector/projectionfixtures.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <QLineF>
#include <QOpenGLContext>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

namespace projectiontest {

inline void setAcceleration(int value)
{
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                      QVariant::fromValue(TypeInt(value, 0, 2, 1)));
}

inline void setBitmapPrint(bool value)
{
    Settings::getInstance()->setValue(QStringLiteral("Sheets/Print(or export to PDF) projection as a bitmap"),
                                      QVariant(value));
}

/// Keeps the sheet's static modes and calibration and gives them back at the end of a test.
class SheetModes
{
public:
    SheetModes() : drawing(Sheet::drawingMode), zoomed(Sheet::zoomedMode), calibration(Sheet::calibrationMultiplier) {}
    ~SheetModes()
    {
        Sheet::drawingMode = drawing;
        Sheet::zoomedMode = zoomed;
        Sheet::calibrationMultiplier = calibration;
    }

private:
    bool drawing;
    bool zoomed;
    float calibration;
};

/// True when every point of the segments of a (sampled at every step and at their ends) lies within
/// the tolerance of a segment of b: the drawing a is part of the drawing b, however either is split.
inline bool drawnWithin(const QVector<QLineF>& a, const QVector<QLineF>& b, double tolerance, double step = 0.5)
{
    for (const QLineF& s : a) {
        const int n = std::max(1, int(std::ceil(s.length() / step)));
        for (int i = 0; i <= n; ++i) {
            const QPointF p = s.pointAt(double(i) / n);
            bool found = false;
            for (const QLineF& t : b)
                if (distanceToSegment(p, t) <= tolerance) {
                    found = true;
                    break;
                }
            if (!found)
                return false;
        }
    }
    return true;
}

using sheettest::LogRecords;

inline bool contextAvailable()
{
    QOpenGLContext context;
    return context.create();
}

/// Base of the projector fixtures: kernel messages silenced and the test skipped where no OpenGL context
/// can be made; afterwards the default projector factory, acceleration 1 and the sheet modes are back.
template <class Base = ::testing::Test> class ProjectorFixture : public Base
{
protected:
    void SetUp() override
    {
        silenceKernel();
        if (!contextAvailable())
            GTEST_SKIP() << "No OpenGL context can be made on this display";
    }
    void TearDown() override
    {
        ShapeProjector::setFactory(ShapeProjector::Factory());
        setAcceleration(1);
    }
    SheetModes modes;
};

} // namespace projectiontest
