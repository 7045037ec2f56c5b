// Construction and teardown of the main window, and the few members that only construction needs.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "command/clipboard.h"
#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "gui/frames/compositionAssistant/assistantcompositionload.h"
#include "gui/frames/compositionAssistant/assistantwidget.h"
#include "gui/frames/compositiondetail.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/mainframe/loadframe.h"
#include "gui/frames/mainframe/operators/windowstatecheck.h"
#include "gui/frames/mainframe/teststall.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "io/checkmovrel.h"
#include "io/files/basefile.h"
#include "io/files/occ/kerneldeadline.h"
#include "library/libraries/librarymanager.h"
#include "runner/splash/frameprogramstart.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/signals.h"
#include "system/userinfo.h"
#include "tools/shapesimplifier/shapesimplifier.h"

#include <QDockWidget>
#include <QHeaderView>
#include <QMessageBox>
#include <QMoveEvent>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <exception>
#include <functional>

namespace {

const QString geometryKey = QStringLiteral("MainFrame.geometry");
const QString stateKey = QStringLiteral("MainFrame.state");
const QString splitterKey = QStringLiteral("MainFrame.Library.Splitter.State");

bool settingBool(const char* key)
{
    return Settings::getInstance()->getValue(QString::fromLatin1(key)).toBool();
}

/// A stored layout value as bytes; values of another kind (a number, a list) give no bytes.
QByteArray layoutBytes(const QString& key)
{
    const QVariant value = Settings::getInstance()->getValue(key);
    if (value.userType() == QMetaType::QByteArray || value.userType() == QMetaType::QString)
        return value.toByteArray();
    return QByteArray();
}

/// Runs a call on its context's thread two event-loop turns after the first expose of a window, whose
/// handling paints the window and puts the picture on the screen (a repaint the expose leaves for later
/// comes in the turn between). Gone with the window; the call is dropped when its context goes first.
class AfterFirstExpose : public QObject
{
public:
    AfterFirstExpose(QWindow* window, QObject* context, std::function<void()> call)
        : QObject(window), context(context), call(std::move(call))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            if (QObject* target = context.data()) {
                std::function<void()> later = std::move(call);
                QMetaObject::invokeMethod(
                    target, [target, later] { QMetaObject::invokeMethod(target, later, Qt::QueuedConnection); },
                    Qt::QueuedConnection);
            }
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QObject> context;
    std::function<void()> call;
};

/// Test builds only: with ZOK2_TEST_STALL_PROJECTION naming a file, the kernel's projection of a view
/// creates that file and then never ends, under a bound of a second, as a projection looping on a
/// damaged stored shape would; the tests show what the program does about it. The program a user runs
/// is built without it.
void stallProjectionsForTest()
{
#ifdef ZOK2_TEST_HOOKS
    const QByteArray marker = qgetenv("ZOK2_TEST_STALL_PROJECTION");
    if (!marker.isEmpty())
        KernelDeadline::stallForTest(KernelDeadline::PROJECTION, 1000, [marker] { TestStall::holdForGood(marker); });
#endif
}

} // namespace

MainFrame::MainFrame(FrameProgramStart* splash, CheckMovrel* updater, bool skipLibraries, bool preview, QWidget* parent)
    : QMainWindow(parent), ui(new Ui::MainFrame), splash(splash), previewMode(preview)
{
    ui->setupUi(this);
    stallProjectionsForTest();

    setStatusBar(nullptr);
    ui->informationPanel->init();

    commandManager = new CommandManager();
    taskManager = new TaskManager(this, ui->informationPanel);
    taskManager->attachCommandManager(commandManager);
    checkMovrel = updater;
    historyManager = new HistoryManager(commandManager);
    commandManager->setHistoryManager(historyManager);
    updateHistory();

    showSplashText(tr("Loading libraries..."));
    libraryManager = new LibraryManager(false);
    // The splash follows only the load of the constructor: it is gone by the time of a later one.
    if (splash && !skipLibraries)
        connect(libraryManager, SIGNAL(signalLoadingLibraryProgress(QString)), splash,
                SLOT(slotSetCurrentDescription(QString)));
    if (!skipLibraries) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Rozpoczęcie ładowania bibliotek"));
        libraryManager->loadAll();
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Zakończono ładowanie bibliotek"));
    }
    reportLibraryErrors();

    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Tworzenie interfejsu"));
    showSplashText(tr("Creating interface..."));
    createProjectTrees();

    dialogManager = new DialogManager(commandManager, libraryManager, ui->widget_TB);
    UserInfo::initInstance(this);
    statusTip = new StatusTip(ui->informationPanel, this);
    loadFrame = new LoadFrame(this);

    initTaskCompositionLoad();

    exchangeCompositions = new ExchangeCompositions(compositionLoadingManager, libraryManager,
                                                    ui->menuCompositionExchange, commandManager, ui->mainTabs);
    // The menu update holds the menu's state while it runs.
    exchangeCompositions->setBeforeFilling([this] { menuStates.settle(ui->menuCompositionExchange); });
    assistantCompositionLoad = new AssistantCompositionLoad(this, libraryManager, compositionLoadingManager);

    tabifyDockWidget(ui->filesPanel, ui->librariesPanel);
    addDockWidget(Qt::BottomDockWidgetArea, ui->informationPanel);
    ui->librariesPanel->raise();

    restoreLayout();

    visibleComposition = settingBool("Project/Visible composition");
    refreshDesignerWithTree = settingBool("Efficiency/Refresh designer with project tree");

    updateMenuForNullProject();
    currentViewAction = ui->actionView_Front;
    currentSceneModeAction = nullptr;
    contextElement.reset();

    compositionDetail = new CompositionDetail(libraryManager, ui->widgetLibMiniature);
    ui->verticalLayout_10->addWidget(compositionDetail);
    ui->widget_librar_toolBox->hide();
    libraryFrame =
        new LibraryFrame2(ui->widgetLibrariesExplorer, compositionDetail, libraryManager, ui->librariesPanel);
    ui->actionLibraryCollapse_current_tree->setVisible(false);
    ui->actionLibraryCollapse_all_trees->setVisible(false);

    if (!previewMode) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Tworzenie drzewka bibliotek"));
        showSplashText(tr("Creating libraries tree..."));
        libraryFrame->setMenu(ui->menuLibrary, ui->menuLibraryComposition);
        libraryFrame->createLibraryTree();
        setVisibleLibraryMiniatureWidget(settingBool("Library/Show miniature"));
    }

    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Tworzenie asystenta złożeń"));
    assistantWidget = new AssistantWidget(libraryManager, libraryFrame, this);
    if (ModelPermanent* modelPanel = dialogManager->getModelPermanent())
        modelPanel->setAssistantWidget(assistantWidget);

    welcomeWidget = new WelcomeWidget(this, ui->mainTabs);
    ui->mainTabs->addTab(welcomeWidget, tr("Welcome!"));

    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Aktualizacja menu ostatnio otwartych projektów"));
    updateLastOpenedMenu();

    newProjectForm.clear();
    solutionsViewerWeb.clear();
    solutionsViewerLocal.clear();
    sheetTemplatesManager.clear();
    cabinetSelectionWizard.clear();
    settingsEditor.clear();
    basicSettingsForm.clear();

    setAltShortcutsForAllMenu();
    loadShortcuts();

    fillElectricElementToolBar();

    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Dostosowanie menu programu"));
    mainMenuModified();

    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Ustawienie stylu przycisków"));
    setToolBarsButtonStyle();

    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Tworzenie pasków narzędziowych"));
    fillToolBars();

    if (layoutBytes(stateKey).isEmpty())
        setDefaultWidgetsSettings();

    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Inicjowanie sygnałów"));
    initializeSignals();
    updateMenuView();

    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Kalibracja wydruków"));
    Sheet::calibrate();
    ElectricScheme::calibrate();
    ElectricSchemeStyler::initInstance();

    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Inicjalizacja schowka"));
    Clipboard::initializeClipboard();
    Settings::getInstance()->setValue(QStringLiteral("START_AFTER_UPDATED_OK"), true);

    // One simplifier serves the process; a second window (tests build many) keeps the first one.
    if (!ShapeSimplifier::instance())
        ShapeSimplifier::initInstance(libraryManager);

    if (checkMovrel) {
        taskManager->addTask(checkMovrel);
        checkMovrel->checkUpdate(false);
    }

    updateActionsVisible();

    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Zakończenie pracy konstruktora"));
    this->splash = nullptr;
}

MainFrame::~MainFrame()
{
    // The settings pages report their end to the window's slots: they go while the window is still whole,
    // not among its children after its own destructor has run.
    delete settingsEditor.data();
    delete basicSettingsForm.data();
    // The wizard's loader reads the library manager: the wizard goes first.
    delete cabinetSelectionWizard.data();
    delete exchangeCompositions;
    exchangeCompositions = nullptr;
    // The loader threads work with the library manager: they end before it goes.
    delete compositionLoadingManager;
    compositionLoadingManager = nullptr;
    // So does the assistant's tree build: the pane waits for it and goes first.
    delete assistantWidget;
    assistantWidget = nullptr;
    delete libraryManager;
    libraryManager = nullptr;
    delete historyManager;
    historyManager = nullptr;
    delete commandManager;
    commandManager = nullptr;

    // A run beside the user's window would take that window's temporary files and the marks of its
    // session with it.
    if (!standAloneRun) {
        BaseFile::clearAllTemporaryFiles();

        // An end on a termination signal with unsaved work reads at the next start as a session not
        // closed in order (the restore question), for which no error report is due.
        Settings* settings = Settings::getInstance();
        settings->setValue(QStringLiteral("System.Last session close ok"), !endedWithUnsavedWork);
        settings->setValue(QStringLiteral("System.Last session ended with error report"), endedWithUnsavedWork);
    }

    delete loadFrame;
    loadFrame = nullptr;
    delete ui;
    ui = nullptr;
}

void MainFrame::reportLibraryErrors()
{
    if (libraryManager->getStatus() != LibraryManager::StatusError)
        return;
    if (signals_isUnattended()) {
        // Nobody would answer the box: the batch export tells it and fails, whatever the setting says.
        libraryLoadProblems = libraryManager->getErrorReports().trimmed();
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Problemy z ładowaniem bibliotek: ") + libraryLoadProblems);
        return;
    }
    if (!settingBool("Library/Show information about errors"))
        return;
    QMessageBox box(this);
    box.setWindowTitle(tr("Loading of libraries"));
    box.setText(tr("Encountered issues: "));
    box.setInformativeText(libraryManager->getErrorReports());
    box.setIcon(QMessageBox::Information);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
}

void MainFrame::loadLibrariesAfterShow()
{
    if (librariesPending)
        return;
    // The small side files come now: the read of the bond types turns the event loop while it waits,
    // which would paint a shown window halfway through its load.
    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Rozpoczęcie ładowania bibliotek"));
    libraryManager->loadSideFiles();
    librariesPending = true;
    // The tree built in the constructor had no library: its tabs all went off and the explorer hid, so the
    // shown window would lay out its library pane and pick its tab otherwise than one built with them.
    if (!previewMode)
        ui->widgetLibrariesExplorer->restoreTabsAsMade();
}

void MainFrame::loadLibrariesAfterFirstPaint()
{
    if (!librariesPending)
        return;
    QWindow* window = windowHandle();
    if (!window || window->isExposed()) {
        QMetaObject::invokeMethod(
            this, [this] { ensureLibrariesLoaded(); }, Qt::QueuedConnection);
        return;
    }
    new AfterFirstExpose(window, this, [this] { ensureLibrariesLoaded(); });
}

void MainFrame::ensureLibrariesLoaded()
{
    if (!librariesPending)
        return;
    librariesPending = false;
    libraryManager->loadLibraryFiles();
    ZOK_LOG(EMessage::INFO, QString::fromUtf8("Zakończono ładowanie bibliotek"));
    reportLibraryErrors();
    if (!previewMode) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Tworzenie drzewka bibliotek"));
        libraryFrame->createLibraryTree();
    }
    assistantWidget->readSizedLibraries();
    welcomeWidget->showLibrariesVersion();
    emit signalLibrariesLoaded();
}

void MainFrame::setProjectManager(ProjectManager* manager, bool checkLastSession)
{
    projectManager = manager;
    if (checkLastSession && welcomeWidget)
        welcomeWidget->checkLastSession();
    if (libraryFrame)
        libraryFrame->setProjectManager(manager);
}

QPoint MainFrame::getPosMainTabs() const
{
    return ui->mainTabs->mapToGlobal(QPoint(0, 0));
}

void MainFrame::moveEvent(QMoveEvent* event)
{
    emit signalMoveEvent();
    QMainWindow::moveEvent(event);
}

void MainFrame::showSplashText(const QString& text)
{
    if (splash)
        splash->slotSetCurrentDescription(text);
}

void MainFrame::createProjectTrees()
{
    const char* names[] = {"projectModelTree", "projectElectricTree", "projectComplexSchemeTree", "projectSheetTree"};
    TreeWidget** trees[] = {&projectModelTree, &projectElectricTree, &projectComplexSchemeTree, &projectSheetTree};
    for (int i = 0; i < 4; ++i) {
        auto* tree = new TreeWidget(ui->dockWidgetContents_6);
        tree->setObjectName(QString::fromLatin1(names[i]));
        tree->hide();
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        tree->setSelectionBehavior(QAbstractItemView::SelectItems);
        tree->setIconSize(QSize(15, 15));
        tree->setItemsExpandable(true);
        tree->setSortingEnabled(false);
        tree->setColumnCount(1);
        tree->setHeaderHidden(true);
        tree->header()->setVisible(false);
        tree->header()->setDefaultSectionSize(50);
        ui->verticalLayout_3->addWidget(tree);
        *trees[i] = tree;
    }
}

WindowStateCheck MainFrame::stateCheck() const
{
    QSet<QString> docks;
    for (const QDockWidget* dock : findChildren<QDockWidget*>())
        if (!dock->objectName().isEmpty())
            docks.insert(dock->objectName());
    QSet<QString> bars;
    for (const QToolBar* bar : findChildren<QToolBar*>())
        if (!bar->objectName().isEmpty())
            bars.insert(bar->objectName());
    return WindowStateCheck(docks, bars);
}

void MainFrame::restoreLayout()
{
    // Qt answers a layout it cannot use with false and may have applied part of it; the form's layout
    // is put back then, as after a throw.
    const QByteArray formState = saveState(0);
    const QByteArray formGeometry = saveGeometry();
    const QByteArray formSplitter = ui->splitterLibrary->saveState();
    bool restored = true;
    try {
        const QByteArray geometry = layoutBytes(geometryKey);
        const QByteArray state = layoutBytes(stateKey);
        const QByteArray splitter = layoutBytes(splitterKey);
        if (!geometry.isEmpty() && !restoreGeometry(geometry))
            restored = false;
        // The toolkit's reader trusts parts of the record: only a state read whole by the check reaches it.
        if (!state.isEmpty() && (!stateCheck().isSafe(state, 0) || !restoreState(state, 0)))
            restored = false;
        if (!splitter.isEmpty() && !ui->splitterLibrary->restoreState(splitter))
            restored = false;
    } catch (const BaseException&) {
        restored = false;
    } catch (const std::exception&) {
        restored = false;
    }
    if (restored)
        return;
    ZOK_LOG(EMessage::WARN, QString::fromUtf8("Problem z przywróceniem ustawień"));
    restoreGeometry(formGeometry);
    restoreState(formState, 0);
    ui->splitterLibrary->restoreState(formSplitter);
}
