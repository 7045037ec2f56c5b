#include "gui/frames/welcomewidget.h"

#include "ui_welcomewidget.h"

#include "core/model/projects/pmsession.h"
#include "core/model/projects/projectmanager.h"
#include "core/x/designer/waitwidget.h"
#include "gui/frames/clientidentifier.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/news/newsviewentry.h"
#include "gui/frames/projectthumbnail.h"
#include "library/libraries/librarymanager.h"
#include "system/besidelibrary.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/serviceaddress.h"
#include "system/settings/settings.h"
#include "system/sharedglcontext.h"
#include "system/system.h"

#include <QLayoutItem>
#include <QMessageBox>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>

#include <exception>

namespace {

const QString SESSIONS_KEY = QStringLiteral("Sessions/Use session system");
const QString LAST_OPENED_KEY = QStringLiteral("LAST OPENED PROJECTS");
const QString CLOSE_OK_KEY = QStringLiteral("System.Last session close ok");

/// Old session files are thinned to this many at start-up.
constexpr int KEPT_SESSIONS = 5;
constexpr int SESSION_AGE_SECONDS = 86400;

bool readBool(const QString& key)
{
    try {
        return Settings::getInstance()->getValue(key).toBool();
    } catch (const std::exception&) {
        return false;
    } catch (const BaseException&) {
        return false;
    }
}

} // namespace

WelcomeWidget::WelcomeWidget(MainFrame* mainFrame, QWidget* parent)
    : QWidget(parent), ui(new Ui::WelcomeWidget), mainFrame(mainFrame)
{
    ui->setupUi(this);
    waitWidget = new WaitWidget(this, tr("Opening project"));
    if (readBool(SESSIONS_KEY))
        session = std::make_shared<PMSession>();
    if (System::isBruxProvider())
        ui->view_sample_solutions->hide();

    connect(ui->toolButtonNewProject, &QToolButton::released, this, &WelcomeWidget::signalNewProject);
    connect(ui->toolButton_OpenProject, &QToolButton::released, this, [this] { emit signalOpenProject(); });
    connect(ui->restore_session, &QToolButton::released, this, &WelcomeWidget::restoreLastSession);
    connect(ui->view_sample_solutions, &QToolButton::released, this, &WelcomeWidget::signalViewSampleSolutions);
    refreshPage();
}

WelcomeWidget::~WelcomeWidget()
{
    clearLastProjects();
    delete ui;
}

void WelcomeWidget::refreshPage()
{
    ui->restore_session->setEnabled(true);
    ui->restore_session->setText(tr("Restore last session"));
    ui->restore_session->hide();

    showLibrariesVersion();

    QStringList stored;
    try {
        stored = Settings::getInstance()->getValue(LAST_OPENED_KEY).toStringList();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
    setLastProjects(stored);

    QLayout* box = ui->messages->layout();
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->close();
            delete widget;
        }
        delete item;
    }
    messages = nullptr;
    // The news view starts the web engine, which takes longer than the rest of the window: it is made
    // one event-loop turn after the page first shows, so that it never holds the window back. The
    // service and the client are the ones of this moment, not of the later one.
    newsAddress = ServiceAddress::baseAddress();
    newsClient = ClientIdentifier::value();
    newsDue = true;
    if (isVisible())
        scheduleNews();
}

void WelcomeWidget::showLibrariesVersion()
{
    ui->label_6->setText(tr("Program version: %1   Libraries version: %2")
                             .arg(System::getInstance()->getZOKStringVersion())
                             .arg(LibraryManager::getTopLibraryVersion()));
}

void WelcomeWidget::scheduleNews()
{
    QTimer::singleShot(0, this, [this] { buildNews(); });
}

void WelcomeWidget::buildNews()
{
    if (!newsDue)
        return;
    // The view tells the service the libraries' version. While the window's libraries wait for its first
    // paint, the view waits for them: neither the load nor the web engine holds that paint back.
    if (mainFrame && mainFrame->areLibrariesPending()) {
        connect(mainFrame, &MainFrame::signalLibrariesLoaded, this, &WelcomeWidget::scheduleNews, Qt::UniqueConnection);
        return;
    }
    newsDue = false;
    // The view's library brings the web engine with it: loaded here, neither is loaded before the window.
    static const auto make = [] {
        QString error;
        const auto found = reinterpret_cast<newsview::Make>(
            resolveBeside(&staticMetaObject, QStringLiteral(ZOK_NEWSVIEW_LIBRARY), newsview::MAKE, &error));
        if (!found)
            ZOK_LOG(EMessage::WARN, QStringLiteral("News view not loaded: %1").arg(error));
        return found;
    }();
    if (!make)
        return;
    // The web engine draws through contexts that share with the program's shared one.
    SharedGLContext::waitUntilMade();
    messages = make(this, newsAddress);
    ui->messages->layout()->addWidget(messages);
    QMetaObject::invokeMethod(messages, "showMessage", Q_ARG(QString, newsClient));
}

QWidget* WelcomeWidget::getMessages()
{
    if (mainFrame)
        mainFrame->ensureLibrariesLoaded();
    buildNews();
    return messages;
}

void WelcomeWidget::clearLastProjects()
{
    while (QLayoutItem* item = ui->last_opened->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void WelcomeWidget::setLastProjects(const QStringList& paths)
{
    lastProjects = paths;
    clearLastProjects();

    int shown = 0;
    for (const QString& path : paths.mid(qMax(0, paths.size() - SHOWN_PROJECTS))) {
        auto* button = new ProjectThumbnail(path, this);
        if (!button->isValid()) {
            delete button;
            continue;
        }
        button->setToolTip(path);
        ui->last_opened->insertWidget(0, button);
        connect(button, &QToolButton::clicked, this, &WelcomeWidget::last_project_clicked);
        if (++shown >= SHOWN_PROJECTS)
            break;
    }
    ui->last_opened->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QStringList WelcomeWidget::getShownProjects() const
{
    QStringList shown;
    for (int i = 0; i < ui->last_opened->count(); ++i)
        if (auto* button = qobject_cast<ProjectThumbnail*>(ui->last_opened->itemAt(i)->widget()))
            shown << button->getPath();
    return shown;
}

void WelcomeWidget::showBusy()
{
    waitWidget->setState(WaitWidget::INFO_WINDOW);
}

void WelcomeWidget::last_project_clicked()
{
    auto* button = qobject_cast<ProjectThumbnail*>(sender());
    if (!button)
        return;
    button->setEnabled(false);
    ++openingCount;
    showBusy();
    emit signalOpenProject(button->getPath());
}

void WelcomeWidget::resetWaiting()
{
    for (QToolButton* button : findChildren<QToolButton*>())
        button->setEnabled(true);
    openingCount = 0;
    waitWidget->setState(WaitWidget::HIDDEN);
}

void WelcomeWidget::openingDone()
{
    if (openingCount > 0)
        --openingCount;
}

void WelcomeWidget::checkLastSession()
{
    ProjectManager* manager = mainFrame ? mainFrame->getProjectManager() : nullptr;

    // Only a session that did not end in order is offered. The snapshot of one that did is no newer
    // than what the user kept: brought back, it would stand as changed work over files saved since.
    if (session && session->load(true) && session->getProjectsCount() > 0 && !session->isClosed() &&
        !readBool(CLOSE_OK_KEY)) {
        const QString time = System::getInstance()->dateTimeText(session->getSessionTime());
        ui->restore_session->setToolTip(time);
        ui->restore_session->show();
        const auto answer = QMessageBox::question(
            this, tr("Restore session?"),
            tr("Previous program session (%1) has unexpectedly closed. Do you want to restore it now?").arg(time),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer == QMessageBox::Yes)
            restoreLastSession();
    } else {
        ui->restore_session->hide();
    }

    // The session files are thinned even with the session system off: the files of earlier runs stay
    // otherwise for good.
    const std::shared_ptr<PMSession> files = session ? session : std::make_shared<PMSession>();
    files->clearOld(SESSION_AGE_SECONDS, KEPT_SESSIONS);
    if (manager)
        manager->startSessionWriter();
}

void WelcomeWidget::restoreLastSession()
{
    ++openingCount;
    showBusy();
    ui->restore_session->setText(tr("Restoring session ..."));
    ui->restore_session->setEnabled(false);

    const std::shared_ptr<PMSession> stored = session ? session : std::make_shared<PMSession>();
    const QList<ProjectPtr> projects = stored->load(false) ? stored->getProjects() : QList<ProjectPtr>();
    ProjectManager* manager = mainFrame ? mainFrame->getProjectManager() : nullptr;
    if (projects.isEmpty() || !manager) {
        ui->restore_session->hide();
        // Nothing is opening: the page must not stay busy.
        openingDone();
        if (openingCount == 0)
            waitWidget->setState(WaitWidget::HIDDEN);
        QMessageBox::warning(this, tr("Session read error"),
                             tr("Some error occured during last session recovery.\nSession restoring is impossible."),
                             QMessageBox::Ok);
        return;
    }

    for (const ProjectPtr& project : projects) {
        if (!project)
            continue;
        manager->addProject(project);
        try {
            mainFrame->openProject(project);
        } catch (const BaseException& e) {
            zokLog(EMessage(&e));
            manager->close(project);
        }
    }
    // The projects are handed over; their tabs come with their loads.
    openingDone();
}

void WelcomeWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (newsDue)
        scheduleNews();
    if (openingCount > 0)
        showBusy();
}

void WelcomeWidget::hideEvent(QHideEvent* event)
{
    waitWidget->setState(WaitWidget::HIDDEN);
    QWidget::hideEvent(event);
}
