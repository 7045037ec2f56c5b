#pragma once

// Helpers of the tests of the main window's action frame and window input: a window that opens its
// protected members to the test, project tabs of complex projects (no 3D view needed), a designer
// that records the calls Escape makes on it, a tool panel that records how it was finished, and the
// tool-dock settings.

#include "gui/frames/mainframe/mainframe.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/projectmanager.h"
#include "core/x/tests/viewtestsupport.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/tbchildwidget.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QStringList>
#include <QTabWidget>

#include <memory>

namespace frametest {

const QString enableTabs = QStringLiteral("Toolbox.Enable tabs");
const QString openPolicy = QStringLiteral("Toolbox/Open new tab before close previous");

/// The tool dock's policy for an unfinished panel: 0 asks, 1 cancels it, 2 confirms it.
inline void setPanelPolicy(viewtest::SettingsScope& scope, bool tabsEnabled, int choice)
{
    scope.set(enableTabs, tabsEnabled);
    SelectionList list = Settings::getInstance()->getValue(openPolicy).value<SelectionList>();
    list.setCurrent(choice);
    scope.set(openPolicy, QVariant::fromValue(list));
}

/// The main window with the members of the action frame and of window input open to the test.
class FrameProbe : public MainFrame
{
public:
    /// The manager must outlive the window.
    explicit FrameProbe(ProjectManager* manager) : MainFrame(nullptr, nullptr, true, true)
    {
        setProjectManager(manager, false);
    }

    using MainFrame::beginPendingOperation;
    using MainFrame::checkProjectCanBeEdited;
    using MainFrame::getSelectedTreeItems;
    using MainFrame::newActionStart;
    using MainFrame::setProjectionView;

    /// The handlers themselves: the application routes a drop only to the target of an accepted enter,
    /// and a test must see what the window does with any drop.
    void deliverDragEnter(QDragEnterEvent* event) { dragEnterEvent(event); }
    void deliverDrop(QDropEvent* event) { dropEvent(event); }

    QTabWidget* mainTabs() const { return findChild<QTabWidget*>(QStringLiteral("mainTabs")); }
    template <typename T = QAction> T* child(const char* name) const
    {
        return findChild<T*>(QString::fromLatin1(name));
    }
};

/// A designer of a chosen type that records what Escape and the view actions ask of it; pasting
/// says whether pasted items still follow the cursor.
class KeyDesigner : public viewtest::RecordingDesigner
{
public:
    KeyDesigner(ProjectPtr project, DesignerType type) : RecordingDesigner(std::move(project), type) {}

    bool isPasteEnable() override { return pasting; }
    void setDimensioning3DOff() override { calls << QStringLiteral("dimensioningOff"); }
    void setCameraView(CameraView view) override { calls << QStringLiteral("camera %1").arg(int(view)); }
    void refresh() override { calls << QStringLiteral("refresh"); }

    bool pasting = false;
};

/// A tool panel that records how the dock finished it; the frame around it closes its page.
class RecordingPanel : public TBChildWidget
{
public:
    explicit RecordingPanel(Designer* designer) : TBChildWidget(designer, nullptr) {}

    void slotClose(bool force = false) override { calls << QStringLiteral("close %1").arg(force); }
    void slotCancel(bool force = false) override { calls << QStringLiteral("cancel %1").arg(force); }

    QStringList calls;
};

/// Opens a recording panel on the designer's page of the window's tool dock.
inline QPointer<RecordingPanel> openPanel(MainFrame& window, Designer* designer)
{
    auto* panel = new RecordingPanel(designer);
    window.getDialogManager()->createNewDialog(designer, TBWidget::SheetEditType, 0x400400, panel,
                                               QStringLiteral("Edit"));
    return panel;
}

/// A complex project with a label parameter "title" (text "old") that a parameter command can change,
/// and its history in the window.
inline std::shared_ptr<ComplexProject> labelledProject(MainFrame& window)
{
    auto project = std::make_shared<ComplexProject>();
    project->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false,
                                                   QStringLiteral("title"), QStringLiteral("old")));
    window.getHistoryManager()->createProjectHistory(project);
    return project;
}

/// The text of the project's label parameter "title".
inline QString titleOf(const ProjectPtr& project)
{
    for (const auto& parameter : project->getParameters())
        if (parameter->getKey() == QStringLiteral("title"))
            if (auto label = std::dynamic_pointer_cast<PLabel>(parameter))
                return label->getLabelText();
    return QString();
}

/// Places a tab of the project in the window and makes it current, the project the manager's
/// current one; mainTabs owns the tab.
inline ProjectGUI* placeTab(FrameProbe& window, const ProjectPtr& project)
{
    window.getProjectManager()->setCurrent(project, true);
    auto* tab = new ProjectGUI(nullptr, project, window.getCommandManager());
    window.mainTabs()->addTab(tab, QStringLiteral("Project"));
    window.mainTabs()->setCurrentWidget(tab);
    return tab;
}

/// Closes the tab: the dock forgets its designers' panels first, as the window's wiring makes it.
inline void closeTab(MainFrame& window, ProjectGUI* tab)
{
    window.getDialogManager()->removeDesignerDialogs(tab->getDesigners());
    delete tab;
}

/// Adds a recording designer of the type to the tab and makes it the tab's current designer.
inline KeyDesigner* addKeyDesigner(ProjectGUI* tab, Designer::DesignerType type)
{
    auto* designer = new KeyDesigner(tab->getProject(), type);
    tab->addDesigner(designer);
    return designer;
}

} // namespace frametest
