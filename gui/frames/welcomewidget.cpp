#include "gui/frames/welcomewidget.h"

#include "core/model/projects/projectmanager.h"
#include "gui/frames/mainframe/mainframe.h"

#include <QListWidget>
#include <QProgressBar>
#include <QVBoxLayout>

WelcomeWidget::WelcomeWidget(MainFrame* mainFrame, QWidget* parent) : QWidget(parent), mainFrame(mainFrame)
{
    setObjectName(QStringLiteral("WelcomeWidget"));
    auto* layout = new QVBoxLayout(this);
    projectList = new QListWidget(this);
    projectList->setObjectName(QStringLiteral("listWidgetLastProjects"));
    layout->addWidget(projectList);
    waitIndicator = new QProgressBar(this);
    waitIndicator->setObjectName(QStringLiteral("waitIndicator"));
    waitIndicator->setRange(0, 0);
    waitIndicator->setTextVisible(false);
    waitIndicator->hide();
    layout->addWidget(waitIndicator);
}

WelcomeWidget::~WelcomeWidget() = default;

void WelcomeWidget::checkLastSession()
{
    ProjectManager* manager = mainFrame ? mainFrame->getProjectManager() : nullptr;
    if (!manager)
        return;
    // The sessions left by an unexpected end stay on disk until the page can offer them; only the
    // writer of this session starts here.
    manager->startSessionWriter();
}

void WelcomeWidget::setLastProjects(const QStringList& paths)
{
    lastProjects = paths;
    projectList->clear();
    for (const QString& path : getShownProjects())
        projectList->addItem(path);
}

QStringList WelcomeWidget::getShownProjects() const
{
    QStringList shown;
    for (int i = lastProjects.size() - 1; i >= 0 && shown.size() < SHOWN_PROJECTS; --i)
        shown.append(lastProjects.at(i));
    return shown;
}

void WelcomeWidget::unblock()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->setEnabled(true);
    busyCount = 0;
    waitIndicator->hide();
}
