#pragma once

// Helpers of the tool-dock tests: panels that record what the frame and the dock tell them, designers
// of each type and a main tab of the solutions browser.

#include "panetestsupport.h"

#include "core/model/mainwidget.h"
#include "gui/toolbox/designeredit.h"
#include "gui/toolbox/designerevent.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "gui/toolbox/tbchildwidget.h"

#include <QStringList>
#include <QVBoxLayout>

#include <memory>

namespace docktest {

/// A panel that records the calls of the frame (slotClose/slotCancel with their force) and may refuse
/// to close.
class RecordingPanel : public TBChildWidget
{
    Q_OBJECT

public:
    explicit RecordingPanel(Designer* designer = nullptr, QWidget* parent = nullptr) : TBChildWidget(designer, parent)
    {
    }

    void slotClose(bool force = false) override { calls << QStringLiteral("close %1").arg(force); }
    void slotCancel(bool force = false) override { calls << QStringLiteral("cancel %1").arg(force); }
    void designerPressEnter() override { calls << QStringLiteral("designer enter"); }
    void designerPressEsc() override { calls << QStringLiteral("designer esc"); }
    void designerPressDelete() override { calls << QStringLiteral("designer delete"); }
    void mainFramePressDelete() override { calls << QStringLiteral("main delete"); }
    void forceCloseAfterAction() override { calls << QStringLiteral("force close"); }

    void refuseClose(bool refuse) { closeAllowed = !refuse; }

    QStringList calls;
};

/// A panel of a family that hears attention notices.
class AttentionPanel : public RecordingPanel
{
    Q_OBJECT

public:
    using RecordingPanel::RecordingPanel;

    Q_INVOKABLE void deactivated(bool state) { states << state; }

    QList<bool> states;
};

/// A designer-driven panel that records its hooks.
class RecordingEventPanel : public DesignerEvent
{
    Q_OBJECT

public:
    RecordingEventPanel(Designer* designer, bool connect) : DesignerEvent(designer, nullptr, connect) {}

    QStringList calls;

protected:
    static QString xyz(const gp_Pnt& p) { return QStringLiteral("%1,%2,%3").arg(p.X()).arg(p.Y()).arg(p.Z()); }
    void designerLeftClick(gp_Pnt p) override { calls << QStringLiteral("click ") + xyz(p); }
    void designerLeftClickRelease(gp_Pnt p) override { calls << QStringLiteral("release ") + xyz(p); }
    void designerDoubleLeftClick(gp_Pnt p) override { calls << QStringLiteral("double ") + xyz(p); }
    void designerDragTo(gp_Pnt p) override { calls << QStringLiteral("drag ") + xyz(p); }
    void designerMoveTo(gp_Pnt p) override { calls << QStringLiteral("move ") + xyz(p); }
    void designerPressOrReleaseShift() override { calls << QStringLiteral("shift"); }
    void designerRightClick() override { calls << QStringLiteral("right"); }
    void designerRightClickReleaseWithoutDrag() override { calls << QStringLiteral("right release"); }

public:
    void designerShowEvent() override { calls << QStringLiteral("show"); }
};

/// A `DesignerEdit` that records the key hooks and the moves.
class RecordingEdit : public DesignerEdit
{
    Q_OBJECT

public:
    explicit RecordingEdit(Designer* designer) : DesignerEdit(designer, nullptr) {}

    void designerPressEnter() override { calls << QStringLiteral("enter"); }
    void designerPressEsc() override { calls << QStringLiteral("esc"); }
    void designerPressDelete() override { calls << QStringLiteral("delete"); }
    void setLastMove(const gp_Pnt& p) { lastMovePoint = p; }

    QStringList calls;

protected:
    void designerMoveTo(gp_Pnt p) override
    {
        calls << QStringLiteral("move %1,%2,%3").arg(p.X()).arg(p.Y()).arg(p.Z());
    }
};

/// The main tab of the sample-solutions browser.
class SolutionsTab : public MainWidget
{
    Q_OBJECT

public:
    SolutionsTab() { mainWidgetType = SOLUTIONS_TYPE; }
};

inline std::unique_ptr<viewtest::RecordingDesigner> makeDesigner(Designer::DesignerType type)
{
    auto designer = std::make_unique<viewtest::RecordingDesigner>(viewtest::makeProject(), type);
    designer->setObjectName(QStringLiteral("designer%1").arg(type));
    return designer;
}

/// The content widget of a tool dock: a widget with a vertical box layout.
struct DockHost
{
    DockHost() { new QVBoxLayout(&widget); }
    QWidget widget;
};

} // namespace docktest

/// The wire tool of the scheme panels (the dock finds it by its class name), recording what the dock
/// tells it instead of acting.
class RecordingWireTool : public ElectricSchemeAddWire
{
    Q_OBJECT

public:
    RecordingWireTool(Designer* designer, QWidget* parent) : ElectricSchemeAddWire(designer, nullptr, parent) {}
    void slotClose(bool force = false) override { calls << QStringLiteral("close %1").arg(force); }
    void slotCancel(bool force = false) override { calls << QStringLiteral("cancel %1").arg(force); }
    void forceCloseAfterAction() override { calls << QStringLiteral("force close"); }
    QStringList calls;
};
