#pragma once

#include "gadgets_export.h"

#include <QFrame>
#include <QList>
#include <QTimer>

class MessageTip;
class QScrollArea;
class QVBoxLayout;
class StatusDockWidget;

/// The message history: a frameless window just above the status dock with one row per message,
/// newest on top. It hides itself 3 s after it was shown unless the pointer rests on it.
class GADGETS_EXPORT TipFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TipFrame(StatusDockWidget* dock);
    ~TipFrame() override;

    /// Shows the newest row alone.
    void showLastMessage();
    /// Shows every row.
    void showAll();

    const QList<MessageTip*>& getMessages() const { return messages; }
    QScrollArea* getScrollArea() const { return scrollArea; }
    bool isTimerActive() const { return hideTimer.isActive(); }

    static constexpr int HIDE_INTERVAL = 3000;
    static constexpr int MAX_AREA_HEIGHT = 400;

public slots:
    /// Puts the row on top of the history; nothing is ever trimmed.
    void addMessage(MessageTip* message);
    void clear();
    void hide();
    void slotRefreshPosition();

signals:
    void signalClear();

protected:
    void show();
    void calculateSize();
    void startShowTimer();

protected slots:
    void slotTimeoutShow();
    void applicationFocusChanged();

private:
    StatusDockWidget* dock = nullptr;
    QVBoxLayout* messageLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* rowsWidget = nullptr;
    QList<MessageTip*> messages;
    QTimer hideTimer;
    bool lastShownAlone = false; // every row but the newest was hidden by showLastMessage
    int addedSinceAlone = 0;     // rows added since then
};
