/*
 * Picks the source of the sample solutions with as few questions as it can. The constructor loads
 * the stored choice, and getSolutionsSource opens the dialog only if local solutions exist and no
 * choice is known yet. The button slots set source before accept ends exec, so the answer is read
 * from that member and not from exec's return value.
 */
#include "gui/frames/solutionsViewer/dialogsolutionssource.h"

#include "ui_dialogsolutionssource.h"

#include "gui/frames/solutionsViewer/solutionsviewerlocal2.h"

#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QApplication>
#include <QProxyStyle>

DialogSolutionsSource::DialogSolutionsSource(QWidget* parent) : QDialog(parent), ui(new Ui::DialogSolutionsSource)
{
    ui->setupUi(this);
    // Built from the style's name, the proxy gets a base style of its own; given the application's
    // style object, it would take ownership and delete it at the end of this constructor.
    QProxyStyle style(QApplication::style()->objectName());
    ui->toolButtonNetwork->setIcon(style.standardIcon(QStyle::SP_DriveNetIcon));
    ui->toolButtonLocal->setIcon(style.standardIcon(QStyle::SP_DriveHDIcon));

    const int stored =
        Settings::getInstance()->getValue(QLatin1String(SETTING_KEY)).value<SelectionList>().getCurrent();
    if (stored == Network || stored == Local)
        source = SolutionsSource(stored);
}

DialogSolutionsSource::~DialogSolutionsSource()
{
    delete ui;
}

DialogSolutionsSource::SolutionsSource DialogSolutionsSource::getSolutionsSource()
{
    // The service is always offered (SolutionsViewerWeb2::hasNetworkSolutions).
    if (!SolutionsViewerLocal2::hasLocalSolutions()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Only network solutions available"));
        return Network;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Local and network solutions available"));
    // An answer given earlier to this same object counts too, so a second call does not ask again.
    if (source != Undefined)
        return source;

    exec();
    if (ui->checkBoxRemember->isChecked()) {
        Settings* settings = Settings::getInstance();
        SelectionList list = settings->getValue(QLatin1String(SETTING_KEY)).value<SelectionList>();
        list.setCurrent(source);
        settings->setValue(QLatin1String(SETTING_KEY), QVariant::fromValue(list));
    }
    return source;
}

void DialogSolutionsSource::on_toolButtonNetwork_released()
{
    source = Network;
    accept();
}

void DialogSolutionsSource::on_toolButtonLocal_released()
{
    source = Local;
    accept();
}
