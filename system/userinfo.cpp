/*
 * Runs modal message boxes synchronously and passes non-blocking messages on as signals. A box
 * method takes its parent widget from the shared instance unless it was handed one, leaves the
 * work to runBox, which blocks until the box closes, and turns the pressed button into a
 * UI_Status. The message slots touch no widget and only emit, so what the user sees depends on the
 * connected receivers. The slots need an object, hence initInstance before getInstance is of use;
 * the boxes also work without one, then with no default parent.
 */
#include "system/userinfo.h"

#include "system/exceptions/baseexception.h"

#include <QApplication>
#include <QMutexLocker>
#include <QThread>

#include <atomic>

namespace {

// Readers load this without instanceMutex. It goes from null to one object and is not replaced or
// cleared here, so a pointer once loaded stays usable.
std::atomic<UserInfo*> instance{nullptr};
QMutex instanceMutex; // serialises the creation of the instance

} // namespace

UserInfo::UserInfo(QWidget* parent) : parentWidget(parent) {}

UserInfo::~UserInfo() = default;

void UserInfo::initInstance(QWidget* parent)
{
    // Held over both the test and the store, or two first callers could each see null and create
    // an instance. The order is instanceMutex, then the instance's own mutex; getParentWidget
    // takes only the second, so the two cannot deadlock.
    QMutexLocker lock(&instanceMutex);
    if (UserInfo* existing = instance.load()) {
        QMutexLocker parentLock(&existing->mutex);
        existing->parentWidget = parent;
        return;
    }
    instance.store(new UserInfo(parent));
}

UserInfo* UserInfo::getInstance()
{
    return instance.load();
}

bool UserInfo::isInitialized()
{
    return instance.load() != nullptr;
}

QWidget* UserInfo::getParentWidget()
{
    UserInfo* current = instance.load();
    if (!current)
        return nullptr;
    QMutexLocker lock(&current->mutex);
    return current->parentWidget.data();
}

int UserInfo::runBox(QMessageBox::Icon icon, const QString& title, const QString& message,
                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                     const QString& detailedText, QWidget* parent, Qt::TextFormat format)
{
    // Widgets made off the user-interface thread end the process inside the toolkit; a clear
    // error instead goes through the task's catch ladder like any other failure.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // A plain QCoreApplication fails the cast and throws as well, since widgets need a
    // QApplication.
    if (!application || QThread::currentThread() != application->thread())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("A message box can only be shown on the user-interface thread: %1").arg(title));

    // Held by a guard, not on the stack: if the parent is destroyed while the box runs, the parent
    // deletes the box and the box must not be deleted a second time here.
    QPointer<QMessageBox> box = new QMessageBox(icon, title, message, buttons, parent);
    box->setTextFormat(format);
    if (defaultButton != QMessageBox::NoButton)
        box->setDefaultButton(defaultButton);
    if (!detailedText.isEmpty())
        box->setDetailedText(detailedText);
    // Events are still handled in here, so the parent may be gone on return. The result is a plain
    // int that outlives the box, and a box already deleted reads as null, which makes the delete a
    // no-op.
    const int result = box->exec();
    delete box.data();
    return result;
}

UserInfo::UI_Status UserInfo::information(const QString& title, const QString& message, QWidget* parent)
{
    runBox(QMessageBox::Information, title, message, QMessageBox::Ok, QMessageBox::NoButton, QString(),
           parent ? parent : getParentWidget());
    return UI_OK;
}

UserInfo::UI_Status UserInfo::warning(const QString& title, const QString& message)
{
    runBox(QMessageBox::Warning, title, message, QMessageBox::Ok, QMessageBox::NoButton, QString(), getParentWidget());
    return UI_OK;
}

UserInfo::UI_Status UserInfo::questionOK_CANCEL(const QString& title, const QString& message,
                                                const QString& detailedText, QMessageBox::StandardButton defaultButton)
{
    const int result = runBox(QMessageBox::Question, title, message, QMessageBox::Ok | QMessageBox::Cancel,
                              defaultButton, detailedText, getParentWidget());
    // Escape and the window's close button arrive as Cancel, which QMessageBox takes as its escape
    // button.
    return result == QMessageBox::Ok ? UI_OK : UI_CANCEL;
}

UserInfo::UI_Status UserInfo::questionYES_NO(const QString& title, const QString& message,
                                             QMessageBox::StandardButton defaultButton)
{
    const int result = runBox(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No, defaultButton,
                              QString(), getParentWidget());
    return result == QMessageBox::No ? UI_NO : UI_YES;
}

UserInfo::UI_Status UserInfo::questionYES_NO_CANCEL(const QString& title, const QString& message,
                                                    QMessageBox::StandardButton defaultButton)
{
    const int result =
        runBox(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               defaultButton, QString(), getParentWidget());
    // A box that ended because its parent was destroyed gives 0 from exec(), which matches neither
    // case and so reads as a cancel.
    switch (result) {
    case QMessageBox::Yes:
        return UI_YES;
    case QMessageBox::No:
        return UI_NO;
    default:
        return UI_CANCEL;
    }
}

UserInfo::UI_Status UserInfo::informationPlain(const QString& title, const QString& message, QWidget* parent)
{
    runBox(QMessageBox::Information, title, message, QMessageBox::Ok, QMessageBox::NoButton, QString(),
           parent ? parent : getParentWidget(), Qt::PlainText);
    return UI_OK;
}

UserInfo::UI_Status UserInfo::questionYES_NOPlain(const QString& title, const QString& message,
                                                  QMessageBox::StandardButton defaultButton)
{
    const int result = runBox(QMessageBox::Question, title, message, QMessageBox::Yes | QMessageBox::No, defaultButton,
                              QString(), getParentWidget(), Qt::PlainText);
    return result == QMessageBox::No ? UI_NO : UI_YES;
}

void UserInfo::showMessageInfo(const QString& message, const QString& detailed, const QString& title)
{
    // With Qt's default connection type a receiver living in the calling thread runs before this
    // returns; one in another thread gets the message queued.
    emit sigShowMessageInfo(message, detailed, title);
}

void UserInfo::showMessageWarn(const QString& message, const QString& detailed, const QString& title)
{
    emit sigShowMessageWarn(message, detailed, title);
}

void UserInfo::showMessageError(const QString& message, const QString& detailed, const QString& title)
{
    emit sigShowMessageError(message, detailed, title);
}
