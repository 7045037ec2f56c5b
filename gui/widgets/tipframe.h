#pragma once

#include "gadgets_export.h"

#include "gui/widgets/messagetip.h"

#include <QFrame>
#include <QList>
#include <QString>
#include <QStyle>
#include <QTimer>

class QScrollArea;
class QVBoxLayout;
class StatusDockWidget;

/// The message history: a frameless window just above the status dock with one row per message,
/// newest on top, of the newest MAX_MESSAGES messages. It hides itself 3 s after it was shown unless the
/// pointer rests on it. A row is made only when it is first shown, so that a burst of messages costs
/// little more than their texts.
class GADGETS_EXPORT TipFrame : public QFrame
{
    Q_OBJECT

public:
    explicit TipFrame(StatusDockWidget* dock);
    ~TipFrame() override;

    /// Shows the newest row alone.
    void showLastMessage();
    /// Shows every row: the newest at once, the others over the next turns of the event loop.
    void showAll();

    /// Puts a message on top of the history; its row is made when it is first shown (or asked for).
    void addMessage(const QString& message, const QString& title, const QString& detailed, MessageTip::StyleLevel level,
                    QStyle::StandardPixmap pixmap);

    /// Every row of the history, newest first; rows not yet made are made here.
    const QList<MessageTip*>& getMessages();
    /// The number of messages in the history.
    int messageCount() const { return entries.size(); }
    QScrollArea* getScrollArea() const { return scrollArea; }
    bool isTimerActive() const { return hideTimer.isActive(); }
    /// Whether showAll still has rows to make visible.
    bool isRevealing() const { return revealTimer.isActive(); }

    static constexpr int HIDE_INTERVAL = 3000;
    static constexpr int MAX_AREA_HEIGHT = 400;
    /// The history keeps the newest messages only; the settings table has no key for its length.
    static constexpr int MAX_MESSAGES = 1000;
    /// Rows that showAll makes visible per turn of the event loop.
    static constexpr int REVEAL_SLICE = 20;

public slots:
    /// Puts the row on top of the history; beyond MAX_MESSAGES the oldest message goes.
    void addMessage(MessageTip* message);
    void clear();
    void hide();
    void slotRefreshPosition();

signals:
    void signalClear();

protected:
    void showEvent(QShowEvent* event) override;
    void show();
    void calculateSize();
    void startShowTimer();

protected slots:
    void slotTimeoutShow();
    void applicationFocusChanged();
    void revealNextRows();

private:
    /// A message of the history and its row, once made.
    struct Entry
    {
        QString message;
        QString title;
        QString detailed;
        MessageTip::StyleLevel level = MessageTip::INFORMATION;
        QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
        MessageTip* row = nullptr;
    };

    /// Puts a new entry on top and drops the oldest beyond MAX_MESSAGES.
    void addEntry(Entry entry);
    /// The row of the entry at the index, made (hidden) and put into its place when it has none.
    MessageTip* rowAt(int index);
    /// Makes up to count more rows visible, after those already revealed.
    void revealRows(int count);
    /// Whether new rows belong on screen at once: the whole history is open.
    bool historyOpen() const;

    StatusDockWidget* dock = nullptr;
    QVBoxLayout* messageLayout = nullptr;
    QScrollArea* scrollArea = nullptr;
    QWidget* rowsWidget = nullptr;
    QList<Entry> entries;        // newest first
    QList<MessageTip*> messages; // the rows made so far, newest first, in their layout order
    QTimer hideTimer;
    QTimer revealTimer;          // showAll's later slices
    int revealed = 0;            // entries showAll has shown so far, from the newest
    bool lastShownAlone = false; // every row but the newest was hidden by showLastMessage
    int addedSinceAlone = 0;     // entries added since then
};
