#pragma once

// Helpers of the view-layer tests: the program log read back, settings set for one test, a designer
// subclass that records the virtual calls the base makes, and a view core that records wheel events.

#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "core/x/xcore/xcore.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWheelEvent>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

namespace viewtest {

using LogRecords = zoktest::LogRecords;

using zoktest::SettingsScope;

/// A designer of a chosen type that records the virtual calls the base makes on it. Scene points are
/// the widget pixel with y turned up; the cursor position in millimetres is set by the test.
class RecordingDesigner : public Designer
{
public:
    RecordingDesigner(ProjectPtr project, DesignerType type, QWidget* parent = nullptr)
        : Designer(std::move(project), parent, true)
    {
        designerType = type;
    }

    void fitViewToScene() override { calls << QStringLiteral("fitViewToScene"); }
    gp_Pnt cursorToScenePosition(int x, int y) override
    {
        calls << QStringLiteral("cursorToScenePosition");
        return gp_Pnt(x, -y, 0.0);
    }
    void finishAction() override { calls << QStringLiteral("finishAction"); }
    void getCurrentCursorPositionMM(float& x, float& y, float& z) override
    {
        x = cursorMM[0];
        y = cursorMM[1];
        z = cursorMM[2];
    }

    void addTranslation(const gp_Vec& v) { summaryTranslation += v; }
    void setRotation(const gp_Quaternion& q) { summaryRotation = q; }
    void setLastRightClick(const QPoint& p) { lastRightClickPos = p; }
    void setGridForTest(Grid* value) { grid = value; }
    /// The handlers themselves: the application delivers a drop only to the target of an accepted enter.
    void deliverDragEnter(QDragEnterEvent* event) { dragEnterEvent(event); }
    void deliverDrop(QDropEvent* event) { dropEvent(event); }

    QStringList calls;
    float cursorMM[3] = {0.0f, 0.0f, 0.0f};
};

/// A view core that records the wheel events it gets and answers a fixed zoom point.
class RecordingCore : public QWidget, public XCore
{
public:
    explicit RecordingCore(Designer* designer = nullptr) : XCore(designer) {}

    void refresh() override {}
    void redraw() override {}
    float getScale() override { return 1.0f; }

    QPoint zoomPoint{40, 30};
    std::vector<std::pair<QPointF, int>> wheels;

protected:
    void wheelEvent(QWheelEvent* event) override { wheels.emplace_back(event->position(), event->angleDelta().y()); }
    QPoint getZoomPos() override { return zoomPoint; }
};

/// A core that keeps every default of the interface.
class DefaultCore : public XCore
{
public:
    void refresh() override {}
    void redraw() override {}
    float getScale() override { return 1.0f; }
};

inline std::shared_ptr<SwitchboardProject> makeProject()
{
    return std::make_shared<SwitchboardProject>(false);
}

} // namespace viewtest
