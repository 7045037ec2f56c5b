#pragma once

// Helpers of the scheme view and designer tests: a small scheme built in code, an electric designer that
// records the selections the view hands it, settings put back after a test, and a paint device that
// records the lines drawn on it.

#include "glsupport.h"
#include "viewtestsupport.h"

#include "core/model/tests/electrictestsupport.h"
#include "core/model/tests/schemetestsupport.h"

#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/xcore/xqtcore.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTest>

#include <cstdlib>
#include <memory>

namespace schemetest {

/// The shared scheme builder whose elements carry a body across their lead, so that an element covers
/// (0, -0.5)-(2, 0.5) around its place.
struct ViewSchemeBuilder : SchemeBuilder
{
    std::shared_ptr<ElectricElement> element(float x, float y)
    {
        auto symbol = electrictest::twoTerminalSymbol();
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(1, -0.5), QPointF(1, 0.5)));
        return SchemeBuilder::element(x, y, symbol);
    }
};

/// An electric designer that records what the view asks it to select.
class RecordingElectric : public DesignerElectric
{
public:
    RecordingElectric(ProjectPtr project, std::shared_ptr<ElectricScheme> scheme)
        : DesignerElectric(std::move(project), std::move(scheme), nullptr)
    {
    }

    void selectElectricComponents(QList<std::shared_ptr<ElectricComponent>> components,
                                  XCore::SelectionMode mode) override
    {
        selections.append({components, mode});
        DesignerElectric::selectElectricComponents(components, mode);
    }

    struct Call
    {
        QList<std::shared_ptr<ElectricComponent>> components;
        XCore::SelectionMode mode;
    };
    QList<Call> selections;

    // Reach the handlers the tests drive directly.
    using DesignerElectric::dropEvent;
    using DesignerElectric::keyPressEvent;
};

/// Settings written for one test and put back afterwards; typed values keep their ranges.
class Settings42 : public viewtest::SettingsScope
{
public:
    void integer(const QString& key, int value, int low, int high)
    {
        set(key, QVariant::fromValue(TypeInt(value, low, high, 1)));
    }
    void real(const QString& key, float value, float low, float high)
    {
        set(key, QVariant::fromValue(TypeDouble(value, low, high, 2, 0.01f)));
    }
    void gridLevel(int level) { integer(QStringLiteral("Electric scheme/Grid level"), level, 5, 10); }
    void zoomSpeed(int speed) { integer(QStringLiteral("Camera/Zoom speed"), speed, 1, 100); }
    void choice(const QString& key, int current)
    {
        SelectionList list = Settings::getInstance()->getValue(key).value<SelectionList>();
        list.setCurrent(current);
        set(key, QVariant::fromValue(list));
    }
};

/// A paint device whose engine records every line drawn on it.
class LineRecorder : public QPaintDevice
{
public:
    class Engine : public QPaintEngine
    {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                recorded.append(lines[i]);
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                recorded.append(QLineF(lines[i]));
        }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        Type type() const override { return QPaintEngine::User; }
        QList<QLineF> recorded;
    };

    QPaintEngine* paintEngine() const override { return &engine; }
    QList<QLineF> lines() const { return engine.recorded; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 1000;
        }
    }

private:
    mutable Engine engine;
};

/// Shows the widget and waits until it is exposed.
inline void showAndWait(QWidget& widget, int w = 800, int h = 600)
{
    widget.resize(w, h);
    widget.show();
    // Off an X display (offscreen platform) a window may never report exposure: go on regardless.
    const bool exposed = QTest::qWaitForWindowExposed(&widget, 5000);
    Q_UNUSED(exposed);
}

} // namespace schemetest
