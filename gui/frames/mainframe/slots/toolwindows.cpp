// The main window: settings, help, tool windows and updater events.

#include "gui/frames/mainframe/mainframe.h"

void MainFrame::setVisibleLibraryMiniatureWidget(bool visible)
{
}

void MainFrame::settingsChange()
{
}

void MainFrame::slotCloseLoadFrame()
{
}

void MainFrame::showCabinetSelectionWizard()
{
}

void MainFrame::checkUpdate()
{
}

void MainFrame::slotToolBasicSettings()
{
}

void MainFrame::showLogFile()
{
}

void MainFrame::showSampleSolutions()
{
}

void MainFrame::showSheetTemplatesManager()
{
}

void MainFrame::showHelp()
{
}

void MainFrame::showWelcomeScreen()
{
}

void MainFrame::movrelAvailable()
{
}

void MainFrame::movrelCloseZok2Request()
{
}

void MainFrame::on_actionSettings_triggered()
{
}
