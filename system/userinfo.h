#pragma once

#include "foundation_export.h"

#include <QMessageBox>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

/// The one place through which code below the user interface talks to the user: modal boxes and
/// questions (static, user-interface thread only) and non-blocking information, warning and error
/// messages raised through signals from any thread. The main window creates the instance with
/// itself as the parent widget of every box.
class FOUNDATION_EXPORT UserInfo : public QObject
{
    Q_OBJECT

public:
    enum UI_Status { UI_OK = 0, UI_CANCEL = 1, UI_YES = 2, UI_NO = 3 };
    Q_ENUM(UI_Status)

    /// Creates the instance on the first call; later calls only replace the parent widget.
    static void initInstance(QWidget* parent);
    /// The instance, or null before initInstance.
    static UserInfo* getInstance();
    static bool isInitialized();
    /// The parent widget of the boxes, or null when there is no instance (or the widget is gone).
    static QWidget* getParentWidget();

    // Modal boxes. Each runs its own event loop until closed and is destroyed before returning.
    // They build widgets, so they throw a BaseException when called off the user-interface thread.

    /// Information box with Ok over parent, or over the instance's parent widget when parent is null.
    static UI_Status information(const QString& title, const QString& message, QWidget* parent = nullptr);
    static UI_Status warning(const QString& title, const QString& message);
    /// UI_OK only when Ok was chosen, otherwise UI_CANCEL.
    static UI_Status questionOK_CANCEL(const QString& title, const QString& message, const QString& detailedText,
                                       QMessageBox::StandardButton defaultButton = QMessageBox::Ok);
    /// UI_NO only when No was chosen, otherwise UI_YES.
    static UI_Status questionYES_NO(const QString& title, const QString& message,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::Yes);
    /// UI_YES for Yes, UI_NO for No, otherwise UI_CANCEL.
    static UI_Status questionYES_NO_CANCEL(const QString& title, const QString& message,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

    // Plain-text forms of the boxes above: the message is shown exactly as given, never read as markup.
    // Use them for any message that carries text from a file or from the user.
    static UI_Status informationPlain(const QString& title, const QString& message, QWidget* parent = nullptr);
    static UI_Status questionYES_NOPlain(const QString& title, const QString& message,
                                         QMessageBox::StandardButton defaultButton = QMessageBox::Yes);

public slots:
    void showMessageInfo(const QString& message, const QString& detailed = QString(), const QString& title = QString());
    void showMessageWarn(const QString& message, const QString& detailed = QString(), const QString& title = QString());
    void showMessageError(const QString& message, const QString& detailed = QString(),
                          const QString& title = QString());

signals:
    void sigShowMessageInfo(const QString& message, const QString& detailed = QString(),
                            const QString& title = QString());
    void sigShowMessageWarn(const QString& message, const QString& detailed = QString(),
                            const QString& title = QString());
    void sigShowMessageError(const QString& message, const QString& detailed = QString(),
                             const QString& title = QString());

private:
    explicit UserInfo(QWidget* parent);
    ~UserInfo() override;

    /// Shows the box modally and returns its result; the box is freed even if its parent died meanwhile.
    static int runBox(QMessageBox::Icon icon, const QString& title, const QString& message,
                      QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                      const QString& detailedText, QWidget* parent, Qt::TextFormat format = Qt::AutoText);

    mutable QMutex mutex; // guards parentWidget: non-blocking messages come from any thread
    QPointer<QWidget> parentWidget;
};
