// The main window: settings, help, tool windows and updater events.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "core/model/projects/projectmanager.h"
#include "gui/frames/basicsettings.h"
#include "gui/frames/cabinetselector.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/logdialog.h"
#include "gui/frames/mainframe/choicesetting.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/settingsframe.h"
#include "gui/frames/sheettemplatesmanager.h"
#include "gui/frames/userguideviewer.h"
#include "gui/frames/welcomewidget.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/widgets/statustip.h"
#include "io/checkmovrel.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QToolBar>
#include <QUrl>

#include <Standard_Version.hxx>

// The help desk of the BRUX edition's provider; the maker's own help lives on its web service.
#ifndef ZOK2_BRUX_HELPDESK_URL
#define ZOK2_BRUX_HELPDESK_URL "https://helpdesk.brux.example/"
#endif

namespace {

bool settingBool(const QString& key)
{
    return Settings::getInstance()->getValue(key).toBool();
}

/// How long the program waits for the updater's watching thread to end once it was asked to.
constexpr unsigned long UPDATER_STOP_LIMIT_MS = 10000;

} // namespace

void MainFrame::setVisibleLibraryMiniatureWidget(bool visible)
{
    ui->toolButtonShowHideLibraryMiniature->setArrowType(visible ? Qt::DownArrow : Qt::UpArrow);
    ui->toolButtonShowHideLibraryMiniature->setToolTip(visible ? tr("Hide composition preview")
                                                               : tr("Show composition preview"));
    Settings::getInstance()->setValue(QStringLiteral("Library/Show miniature"), visible);
    ui->widgetLibMiniature->setVisible(visible);
}

void MainFrame::settingsChange()
{
    refreshDesignerWithTree = settingBool(QStringLiteral("Efficiency/Refresh designer with project tree"));

    const bool visible = settingBool(QStringLiteral("Project/Visible composition"));
    if (visible != visibleComposition) {
        visibleComposition = visible;
        refreshProjectTree();
    }

    if (currentChoice(QStringLiteral("Window/Toolbars style")) != int(ui->toolBarView->toolButtonStyle()))
        setToolBarsButtonStyle();

    if (const std::shared_ptr<Logger> logger = System::getInstance()->getLogger(0))
        logger->setLogTypeFilter(Logger::RAPORT,
                                 quint16(currentChoice(QStringLiteral("System/Error handle/Raporting level"))));

    switch (currentChoice(QStringLiteral("Library/Display name of the composition according to"))) {
    case 0:
        ui->actionLibrariesShowCompositionName->setChecked(true);
        break;
    case 1:
        ui->actionLibrariesShowCompositionCatalog_number->setChecked(true);
        break;
    default:
        break;
    }

    if (libraryManager)
        libraryManager->settingsChange();
    if (checkMovrel)
        checkMovrel->reloadSettings();

    setVisibleLibraryMiniatureWidget(settingBool(QStringLiteral("Library/Show miniature")));

    System* system = System::getInstance();
    const QLocale before = system->getLocale();
    system->settingsChange();
    if (system->getLocale() != before && projectManager)
        projectManager->updateLanguage();

    if (dialogManager) {
        if (ElectricPermament* electric = dialogManager->getElectricPermanent())
            electric->loadCurrentSettings();
        if (ComplexSchemePermanent* complex = dialogManager->getComplexSchemePermanent())
            complex->loadCurrentSettings();
    }

    emit signalSettingsChange();
}

void MainFrame::slotCloseLoadFrame()
{
    // Nothing to do: the loading frame closes itself.
}

void MainFrame::on_actionSettings_triggered()
{
    if (System::isBruxProvider()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Blocked for BRUX"));
        return;
    }
    if (!settingsEditor || ui->mainTabs->indexOf(settingsEditor) < 0) {
        auto* editor = new SettingsFrame(getActions(true, false), this);
        settingsEditor = editor;
        ui->mainTabs->addTab(editor, tr("Settings"));
        connect(editor, &QObject::destroyed, this, &MainFrame::slotSettingsClose);
        // A rejected editor is finished with: its tab closes and it goes, reporting nothing more to the window.
        connect(editor, &QDialog::rejected, this, [this, editor] {
            slotSettingsClose();
            disconnect(editor, nullptr, this, nullptr);
            editor->deleteLater();
        });
        connect(editor, &SettingsFrame::settingsChange, this, &MainFrame::settingsChange);
    }
    ui->mainTabs->setCurrentWidget(settingsEditor);
}

void MainFrame::slotSettingsClose()
{
    // The editor's destroyed() also comes while the window itself is being taken down, its form gone.
    if (!ui)
        return;
    const int index = settingsEditor ? ui->mainTabs->indexOf(settingsEditor) : -1;
    if (index >= 0)
        ui->mainTabs->removeTab(index);
}

void MainFrame::showCabinetSelectionWizard()
{
    if (System::isBruxProvider()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Blocked for BRUX"));
        return;
    }
    // The wizard adds to the current project's 3D designer, never to one it kept from an earlier
    // opening: that one may have gone with its project.
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getDesignersType(Designer::DESIGNER_3D).value(0) : nullptr;
    if (!designer) {
        if (statusTip)
            statusTip->showMessageWarn(tr("The cabinet selection wizard needs an open project with a 3D view."),
                                       QString(), QString());
        return;
    }
    auto* wizard = qobject_cast<CabinetSelector*>(cabinetSelectionWizard.data());
    if (!wizard) {
        _initTaskCompositionLoad();
        // Runs modally by itself once its candidates are gathered.
        cabinetSelectionWizard =
            new CabinetSelector(libraryManager, libraryFrame, taskManager, compositionLoadingManager, designer, this);
        return;
    }
    wizard->setDesigner(designer);
    // Still gathering: the first opening shows it when done.
    if (wizard->isInitialized() && !wizard->isVisible())
        wizard->exec();
}

void MainFrame::checkUpdate()
{
    newActionStart(true);
    if (checkMovrel)
        checkMovrel->checkUpdate(true);
}

void MainFrame::slotToolBasicSettings()
{
    if (!basicSettingsForm || ui->mainTabs->indexOf(basicSettingsForm) < 0) {
        auto* form = new BasicSettings(this);
        basicSettingsForm = form;
        ui->mainTabs->addTab(form, tr("Basic settings"));
        connect(form, &BasicSettings::signalSettingsChanged, this, &MainFrame::settingsChange);
        connect(form, SIGNAL(destroyed()), this, SLOT(slotCloseMainPage()));
    }
    ui->mainTabs->setCurrentWidget(basicSettingsForm);
}

void MainFrame::showLogFile()
{
    QPointer<LogDialog> dialog(new LogDialog(nullptr));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
    // A dialog the close did not delete (hidden by done()) goes now.
    if (dialog)
        dialog->deleteLater();
}

void MainFrame::showSheetTemplatesManager()
{
    auto* manager = qobject_cast<SheetTemplatesManager*>(sheetTemplatesManager.data());
    if (!manager) {
        manager = new SheetTemplatesManager(ui->mainTabs);
        sheetTemplatesManager = manager;
    } else {
        manager->refresh();
    }
    // A page already among the tabs is only brought forward: adding it again would give it a second tab.
    if (ui->mainTabs->indexOf(manager) < 0)
        ui->mainTabs->addTab(manager, ui->actionSheet_templates_manager->icon(),
                             ui->actionSheet_templates_manager->text());
    ui->mainTabs->setCurrentWidget(manager);
}

void MainFrame::showHelp()
{
    newActionStart(true);
    if (System::isBruxProvider()) {
        // That edition's help desk is a web page of its provider.
        const QUrl address(QStringLiteral(ZOK2_BRUX_HELPDESK_URL));
        if (!QDesktopServices::openUrl(address)) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można otworzyć strony pomocy: %1").arg(address.toString()));
            QMessageBox::warning(
                this, tr("Help"),
                tr("No web browser could be started. The help desk is at:\n%1").arg(address.toString()));
        }
        return;
    }
    // The guide comes with the program and is read in a window of its own: no browser, no network.
    if (userGuideViewer) {
        userGuideViewer->show();
        userGuideViewer->raise();
        userGuideViewer->activateWindow();
        return;
    }
    const QString path = UserGuideViewer::installedGuidePath();
    auto* viewer = new UserGuideViewer(path, this);
    if (!viewer->isLoaded()) {
        delete viewer;
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można odczytać podręcznika użytkownika: %1").arg(path));
        QMessageBox::warning(this, tr("Help"), tr("The user guide could not be read:\n%1").arg(path));
        return;
    }
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    userGuideViewer = viewer;
    viewer->show();
}

void MainFrame::showAbout()
{
    newActionStart(true);
    const QString text =
        tr("<h3>Korvan Panel Studio 2</h3>"
           "<p>Design of electrical switchboards: 3D compositions, electric schemes, drawing sheets, parts tables "
           "and valuations.</p>"
           "<p>Program version: %1<br>Libraries version: %2</p>"
           "<p>Built with Qt %3 and Open CASCADE Technology %4.</p>")
            .arg(System::getInstance()->getZOKStringVersion().toHtmlEscaped())
            .arg(LibraryManager::getTopLibraryVersion())
            .arg(QString::fromLatin1(qVersion()), QString::fromLatin1(OCC_VERSION_COMPLETE));
    QMessageBox::about(this, tr("About"), text);
}

void MainFrame::showWelcomeScreen()
{
    newActionStart(true);
    if (!welcomeWidget)
        return;
    if (ui->mainTabs->indexOf(welcomeWidget) < 0)
        ui->mainTabs->addTab(welcomeWidget, tr("Welcome!"));
    for (QWidget* child : welcomeWidget->findChildren<QWidget*>())
        child->setEnabled(true);
    welcomeWidget->resetWaiting();
    ui->mainTabs->setCurrentWidget(welcomeWidget);
}

void MainFrame::movrelAvailable()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("new updates available"));
    if (!checkMovrel)
        return;
    QMessageBox box(QMessageBox::Question, tr("Updater"), tr("New updates available."),
                    QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    box.setInformativeText(checkMovrel->isUnstableVersion() ? tr("Do you want to start update now to testing version?")
                                                            : tr("Do you want to start update now to stable version?"));
    const double megabytes = double(checkMovrel->getBytesToDownloadCount()) / 1024.0 / 1024.0;
    box.setDetailedText(tr("Required download: \ndata size: %1MB").arg(megabytes, 0, 'g', 6));
    if (box.exec() == QMessageBox::Yes && checkMovrel)
        checkMovrel->runUpdate();
}

void MainFrame::movrelCloseZok2Request()
{
    // The updater repeats its request while it waits: one question at a time.
    if (restartQuestionOpen)
        return;
    restartQuestionOpen = true;
    ui->actionCheck_Update->setEnabled(false);

    QMessageBox box(QMessageBox::Question, tr("Updater"),
                    tr("Downloading updates is finished. Changes will be applied after program restart."),
                    QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(tr("Do you want to restart now?"));
    box.setDefaultButton(QMessageBox::Yes);
    // The updater keeps watching until the program is certain to close: a refused quit leaves it
    // waiting, and it is stopped at a safe point, never cut off.
    if (box.exec() == QMessageBox::Yes && quit(true)) {
        stopUpdaterTask();
        if (checkMovrel)
            checkMovrel->runGui();
        Settings::getInstance()->setValue(QStringLiteral("MOVREL_PROGRAM_RESTART"), true);
        if (projectManager)
            projectManager->closeSession();
        QCoreApplication::exit(0);
    }
    restartQuestionOpen = false;
}

void MainFrame::stopUpdaterTask()
{
    if (!checkMovrel || !checkMovrel->isRunning())
        return;
    checkMovrel->cancel();
    // Never killed: a thread stopped by force may hold a lock. It ends at its next check; its
    // destructor waits for that.
    if (!checkMovrel->wait(UPDATER_STOP_LIMIT_MS))
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wątek aktualizatora nie zakończył się w czasie"));
}
