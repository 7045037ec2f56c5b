#pragma once

// Helpers of the projection tests: settings, drawing modes, segment comparison and log records.

#include "core/model/projects/sheetElements/sheet.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <QLineF>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <memory>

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

inline double distanceToSegment(const QPointF& p, const QLineF& s)
{
    const QPointF d = s.p2() - s.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((p.x() - s.p1().x()) * d.x() + (p.y() - s.p1().y()) * d.y()) / length2, 0.0, 1.0);
    const QPointF q = s.p1() + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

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

/// Collects the records of the program log from construction on.
class LogRecords
{
public:
    LogRecords()
    {
        logger = System::getInstance()->getLogger(0);
        logger->addLogOutput(Logger::RAPORT, QString());
        logger->setLogTypeFilter(Logger::RAPORT, 0);
        for (const auto& output : logger->getOutputs())
            if (auto c = std::dynamic_pointer_cast<ErrorRaportLog>(output))
                collector = c;
        if (collector)
            collector->takeRaports();
    }

    /// Records of the level (0: any) whose text contains the part.
    int count(unsigned short level, const QString& part)
    {
        if (collector)
            for (const EMessage& m : collector->takeRaports())
                seen.append(m);
        int n = 0;
        for (const EMessage& m : qAsConst(seen))
            if ((level == 0 || m.getType() == level) && m.getMessage().contains(part))
                ++n;
        return n;
    }

private:
    std::shared_ptr<Logger> logger;
    std::shared_ptr<ErrorRaportLog> collector;
    QList<EMessage> seen;
};

} // namespace projectiontest
