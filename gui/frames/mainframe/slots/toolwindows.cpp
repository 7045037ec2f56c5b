// The main window: settings, help, tool windows and updater events.

#include "gui/frames/mainframe/mainframe.h"

#include "ui_mainframe.h"

#include "gui/frames/basicsettings.h"
#include "gui/frames/cabinetselector.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/sheettemplatesmanager.h"
#include "gui/widgets/statustip.h"
#include "system/logger/emessage.h"
#include "system/system.h"

void MainFrame::setVisibleLibraryMiniatureWidget(bool visible) {}

void MainFrame::settingsChange() {}

void MainFrame::slotCloseLoadFrame() {}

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

void MainFrame::checkUpdate() {}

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

void MainFrame::showLogFile() {}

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

void MainFrame::showHelp() {}

void MainFrame::showWelcomeScreen() {}

void MainFrame::movrelAvailable() {}

void MainFrame::movrelCloseZok2Request() {}

void MainFrame::on_actionSettings_triggered() {}
