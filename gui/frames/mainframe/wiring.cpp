// Which project tab and designer are current, and the wiring of every new project tab, every new
// designer and the composition loading manager to the main window, its status tip and task manager.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"

#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QVariant>

namespace {

/// The signature a SIGNAL() or SLOT() string names, without the toolkit's leading code digit.
QString signatureOf(const char* member)
{
    if (!member || !*member)
        return QString();
    return QString::fromLatin1(member + 1);
}

} // namespace

bool MainFrame::connectChecked(const QObject* sender, const char* signal, const QObject* receiver, const char* method,
                               Qt::ConnectionType type)
{
    // The toolkit only warns on the console when signature strings do not match; a lost
    // connection would otherwise go unnoticed until a feature silently stops working.
    if (sender && receiver && QObject::connect(sender, signal, receiver, method, type))
        return true;
    ZOK_LOG(EMessage::ERR,
            QStringLiteral("Nie udało się połączyć sygnału %1::%2 ze slotem %3::%4")
                .arg(QString::fromLatin1(sender ? sender->metaObject()->className() : "null"), signatureOf(signal),
                     QString::fromLatin1(receiver ? receiver->metaObject()->className() : "null"),
                     signatureOf(method)));
    return false;
}

ProjectGUI* MainFrame::getCurrentPGUI() const
{
    return qobject_cast<ProjectGUI*>(ui->mainTabs->currentWidget());
}

Designer* MainFrame::getCurrentDesigner() const
{
    ProjectGUI* tab = getCurrentPGUI();
    return tab ? tab->getCurrentDesigner() : nullptr;
}

Designer::DesignerType MainFrame::getCurrentDesignerType() const
{
    Designer* designer = getCurrentDesigner();
    return designer ? designer->getDesignerType() : Designer::DESIGNER_NONE;
}

TreeWidget* MainFrame::getCurrentProjectTree() const
{
    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        return projectModelTree;
    case Designer::DESIGNER_ELECTRIC:
        return projectElectricTree;
    case Designer::DESIGNER_SHEET:
        return projectSheetTree;
    case Designer::DESIGNER_COMPLEX:
        return projectComplexSchemeTree;
    default:
        return nullptr;
    }
}

ProjectGUI* MainFrame::getProjectGui(Designer* designer) const
{
    if (!designer)
        return nullptr;
    for (int i = 0; i < ui->mainTabs->count(); ++i) {
        auto* tab = qobject_cast<ProjectGUI*>(ui->mainTabs->widget(i));
        if (tab && tab->getDesigners().contains(designer))
            return tab;
    }
    return nullptr;
}

void MainFrame::slotSetCurrentDesigner(Designer* designer)
{
    if (ProjectGUI* tab = getCurrentPGUI())
        tab->setCurrentTab(designer);
}

void MainFrame::initTaskCompositionLoad()
{
    compositionLoadingManager = new CompositionLoadingManager(libraryManager, taskManager, this);
    CompositionLoadingManager* m = compositionLoadingManager;
    connectChecked(m, SIGNAL(signalfinishedLoad(Designer*, QList<CompositionPtr>, bool, QPoint, bool)), this,
                   SLOT(slotFinishedCompositionLoad(Designer*, QList<CompositionPtr>, bool, QPoint, bool)));
    connectChecked(m, SIGNAL(signalfinishedProjectCompositionLoad(QList<CompositionPtr>, ProjectPtr, bool)), this,
                   SLOT(slotFinishedProjectCompositionLoad(QList<CompositionPtr>, ProjectPtr, bool)));
    connectChecked(m,
                   SIGNAL(signalfinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr>, ProjectPtr,
                                                                                 Designer*, QPoint, bool)),
                   this,
                   SLOT(slotFinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr>, ProjectPtr,
                                                                             Designer*, QPoint, bool)));
    connectChecked(
        m,
        SIGNAL(
            signalfinishedProjectElectricalCompositionLoad(QList<CompositionPtr>, ProjectPtr, Designer*, QPoint, bool)),
        this, SLOT(slotFinishedElectricalCompositionLoad(QList<CompositionPtr>, ProjectPtr, Designer*, QPoint, bool)));
    connectChecked(
        m, SIGNAL(signalfinishedCompositionCompositionsLoad(Designer*, CompositionPtr, CompositionPtr, QPoint, bool)),
        this, SLOT(slotFinishedCompositionCompositionsLoad(Designer*, CompositionPtr, CompositionPtr, QPoint, bool)));
    connectChecked(m,
                   SIGNAL(signalfinishedLoadCompositionToElectricWire(Designer*, ElectricSchemePtr, CompositionPtr,
                                                                      ElectricWirePtr, bool)),
                   this,
                   SLOT(slotFinishedCompositionToElectricWireLoad(Designer*, ElectricSchemePtr, CompositionPtr,
                                                                  ElectricWirePtr, bool)));
    connectChecked(m, SIGNAL(signalModelsLoadingFinished(ProjectPtr, Designer*)), this,
                   SLOT(slotModelsLoadingFinished(ProjectPtr, Designer*)));
}

void MainFrame::_initTaskCompositionLoad()
{
    if (!compositionLoadingManager)
        initTaskCompositionLoad();
}

void MainFrame::initializeDesignerSignals(Designer* designer)
{
    if (!designer)
        return;
    const QObject* tip = statusTip;
    // The rows every drawing designer has: a released left button places what is pending, and the
    // status line follows the pointer and the clicked point.
    auto connectScenePointer = [this, tip, designer] {
        connectChecked(designer, SIGNAL(signalLeftClickRelease(QPoint)), this,
                       SLOT(slotProjectSceneLBReleased(QPoint)));
        connectChecked(designer, SIGNAL(signalMouseMove(REAL, REAL, REAL)), tip,
                       SLOT(setCursorPositionValue(REAL, REAL, REAL)));
        connectChecked(designer, SIGNAL(signalClicked(gp_Pnt)), tip, SLOT(setCursorClickPoint(gp_Pnt)));
    };
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_3D:
        connectChecked(designer, SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), this,
                       SLOT(slotProjectSceneRightButtonClicked(QPoint)));
        connectChecked(designer, SIGNAL(signalClicked(gp_Pnt)), this, SLOT(slotProjectSceneClicked()));
        connectChecked(designer, SIGNAL(signalDoubleClicked(gp_Pnt)), this, SLOT(slotProjectSceneDoubleClicked()));
        connectChecked(designer, SIGNAL(signalDragEnterItem(QTreeWidgetItem*)), this,
                       SLOT(slotDesignerDragEnterItem(QTreeWidgetItem*)));
        connectChecked(designer, SIGNAL(signalDragEnterCuid(CUID)), this, SLOT(slotDesignerDragEnterCuid(CUID)));
        connectChecked(designer, SIGNAL(signalDropItem(QTreeWidgetItem*, Qt::MouseButtons)), this,
                       SLOT(slotDesignerDropItem(QTreeWidgetItem*, Qt::MouseButtons)));
        connectChecked(designer, SIGNAL(signalDropComposition(QString, Qt::MouseButtons)), this,
                       SLOT(slotDesignerDropCompositionFile(QString, Qt::MouseButtons)));
        connectChecked(designer, SIGNAL(signalDropCuid(CUID, int, Qt::MouseButtons)), this,
                       SLOT(slotDesignerDropCuid(CUID, int, Qt::MouseButtons)));
        connectChecked(designer, SIGNAL(signalChange()), this, SLOT(refreshProjectTree()), Qt::QueuedConnection);
        connectChecked(designer, SIGNAL(signalChangeView()), this, SLOT(slotDesignerChangeView()));
        connectChecked(designer, SIGNAL(signalDimensioningEnd()), this, SLOT(slotDesignerTurnOffDimensioning()));
        connectScenePointer();
        break;
    case Designer::DESIGNER_ELECTRIC:
        connectChecked(designer, SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), this,
                       SLOT(slotProjectSceneRightButtonClicked(QPoint)));
        connectChecked(designer, SIGNAL(signalClicked(gp_Pnt)), this, SLOT(slotProjectSceneClicked()));
        connectChecked(designer, SIGNAL(signalDoubleClicked(gp_Pnt)), this, SLOT(slotProjectSceneDoubleClicked()));
        connectChecked(designer, SIGNAL(signalChange()), this, SLOT(refreshProjectTree()), Qt::QueuedConnection);
        connectChecked(designer, SIGNAL(signalDragEnterItem(QTreeWidgetItem*)), this,
                       SLOT(slotDesignerDragEnterItem(QTreeWidgetItem*)));
        connectChecked(designer, SIGNAL(signalDropItem(QTreeWidgetItem*, Qt::MouseButtons)), this,
                       SLOT(slotDesignerDropItem(QTreeWidgetItem*, Qt::MouseButtons)));
        connectChecked(designer, SIGNAL(signalDropComposition(QString, Qt::MouseButtons)), this,
                       SLOT(slotDesignerDropCompositionFile(QString, Qt::MouseButtons)));
        connectChecked(designer, SIGNAL(signalDragEnterCuid(CUID)), this, SLOT(slotDesignerDragEnterCuid(CUID)));
        connectChecked(designer, SIGNAL(signalDropCuid(CUID, int, Qt::MouseButtons)), this,
                       SLOT(slotDesignerDropCuid(CUID, int, Qt::MouseButtons)));
        ui->actionViewSnap_to_grid->setChecked(designer->snapCursorToGrid());
        connectScenePointer();
        connectChecked(designer, SIGNAL(signalPastedComponentsCleared(DesignerElectric*)), this,
                       SLOT(slotDesignerElectricPastedComponentsCleared(DesignerElectric*)));
        connectChecked(designer, SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)), this,
                       SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF)));
        addFindInSchemeEntry(designer);
        connectChecked(designer, SIGNAL(designerClosed()), this, SLOT(slotDesignerElectricRemoved()));
        break;
    case Designer::DESIGNER_SHEET:
        connectChecked(designer, SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), this,
                       SLOT(slotProjectSceneRightButtonClicked(QPoint)));
        connectChecked(designer, SIGNAL(signalDoubleClicked(gp_Pnt)), this, SLOT(slotProjectSceneDoubleClicked()));
        connectChecked(designer, SIGNAL(signalChange()), this, SLOT(slotProjectSceneClicked()));
        connectScenePointer();
        connectChecked(designer, SIGNAL(signalZoomChanged(REAL)), tip, SLOT(setScaleStatus(REAL)));
        connectChecked(designer, SIGNAL(signalScaleSheetComponent(SheetComponentPtr, REAL, REAL, gp_Vec, bool)), this,
                       SLOT(slotSheetComponentScaled(SheetComponentPtr, REAL, REAL, gp_Vec, bool)));
        connectChecked(
            designer,
            SIGNAL(signalScaleSheetComponent(SheetComponentPtr, QPointF, QPointF, SheetComponent::RectPosition, bool)),
            this,
            SLOT(slotSheetComponentScaled(SheetComponentPtr, QPointF, QPointF, SheetComponent::RectPosition, bool)));
        break;
    case Designer::DESIGNER_COMPLEX:
        connectChecked(designer, SIGNAL(signalRightClickReleaseWithoutDrag(QPoint)), this,
                       SLOT(slotProjectSceneRightButtonClicked(QPoint)));
        connectChecked(designer, SIGNAL(signalClicked(gp_Pnt)), this, SLOT(slotProjectSceneClicked()));
        connectChecked(designer, SIGNAL(signalDoubleClicked(gp_Pnt)), this, SLOT(slotProjectSceneDoubleClicked()));
        connectChecked(designer, SIGNAL(signalChange()), this, SLOT(refreshProjectTree()), Qt::QueuedConnection);
        ui->actionViewSnap_to_grid->setChecked(designer->snapCursorToGrid());
        connectScenePointer();
        connectChecked(designer, SIGNAL(wirePENcollision(ElectricWirePtr, ElectricWirePtr, QPointF)), this,
                       SLOT(slotConnectWires(ElectricWirePtr, ElectricWirePtr, QPointF)));
        break;
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
        break;
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nierozpoznano typu designera!"));
        return;
    }

    connectChecked(this, SIGNAL(signalMoveEvent()), designer, SLOT(slotMainframeMoved()));
    connectChecked(this, SIGNAL(signalSettingsChange()), designer, SLOT(slotSettingsChanged()));
    connectChecked(designer, SIGNAL(signalNewTask(Task*)), taskManager, SLOT(addTask(Task*)));
    connectChecked(designer, SIGNAL(showToolTipMessage(QString, bool)), tip, SLOT(showMessageInfo(QString, bool)));
    connectChecked(designer, SIGNAL(showWanToolTipMessage(QString, bool)), tip, SLOT(showMessageWarn(QString, bool)));
    connectChecked(designer, SIGNAL(signalChangeTranslationBlockadeByKeybordEvent(Designer::TranslationBlockade)), this,
                   SLOT(slotDesignerChangeBlockMode(Designer::TranslationBlockade)));
    connectChecked(designer, SIGNAL(signalChangeSnappingState(bool)), this,
                   SLOT(slotDesignerChangeSnappingState(bool)));
    connectChecked(designer, SIGNAL(signalSelectedObjectTranslated(gp_Vec, Designer*, bool)), this,
                   SLOT(slotDesignerSelectedComponentsTranslated(gp_Vec, Designer*, bool)));
    connectChecked(designer, SIGNAL(signalDuplicate()), this, SLOT(slotEditDuplicate()));
}

void MainFrame::addFindInSchemeEntry(Designer* designer)
{
    QMenu* menu = ui->menuCompositionFind_in_electric_scheme;
    auto* action =
        new QAction(QIcon(QStringLiteral(":/icons/img/ico/add_electric.png")), designer->getDesignerName(), menu);
    action->setData(QVariant::fromValue(designer));
    menu->addAction(action);
    connectChecked(action, SIGNAL(triggered()), this, SLOT(slotCompositionFindInElectricScheme()));
    // The entry carries a bare designer pointer: it must not outlive the designer, also when the
    // designer goes without announcing its close.
    connect(designer, &QObject::destroyed, action, [action] { delete action; });
}

void MainFrame::initializePguiSignals(ProjectGUI* pgui)
{
    if (!pgui)
        return;
    for (Designer* designer : pgui->getDesigners())
        initializeDesignerSignals(designer);

    connectChecked(pgui, SIGNAL(signalDesignerToRemove(Designer*)), dialogManager,
                   SLOT(removeDesignerDialog(Designer*)));
    connectChecked(pgui, SIGNAL(signalStatement(QString)), statusTip, SLOT(showMessageInfo(QString)));
    connectChecked(pgui, SIGNAL(sigRefreshProjectNames()), this, SLOT(refreshProjectNames()));
    connectChecked(this, SIGNAL(signalSettingsChange()), pgui, SLOT(settingsChage()));
    connectChecked(pgui, SIGNAL(addNewPageRequest()), this, SLOT(slotSheetAddNewPage()));
    connectChecked(pgui, SIGNAL(removeCurrentPageRequest()), this, SLOT(slotSheetRemoveCurrentPage()));

    pgui->parseSheetPagesMenu(ui->menuSheetPages);

    const ProjectPtr project = pgui->getProject();
    if (project && !project->isComplex()) {
        QMenu* menu = ui->menuComplexProjectAdd_scheme_from_project;
        auto* action = new QAction(QIcon(QStringLiteral(":/icons/img/ico/view_tab_electric.png")),
                                   project->getProjectName(), menu);
        action->setData(QVariant::fromValue(project));
        project->setActionOpenToComplex(action);
        menu->addAction(action);
        connectChecked(action, SIGNAL(triggered()), this, SLOT(slotAddProjectToComplex()));
    }

    connectChecked(pgui, SIGNAL(sigDesignerRename(Designer*)), this, SLOT(slotDesignerRenamed(Designer*)));
}
