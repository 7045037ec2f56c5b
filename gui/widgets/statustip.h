#pragma once

// The gadgets library (gui/widgets/): widgets and dialogs shared by the tool panels and the main window.
// The status-bar message centre, library and symbol trees, value editors of settings, task rows, the
// export, print and file dialogs, the file explorer and display texts of model elements.

#include "gadgets_export.h"

#include "core/x/designer/designer.h"
#include "gui/widgets/messagetip.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <gp_Pnt.hxx>

class QMainWindow;
class QToolButton;
class StatusDockWidget;
class TipFrame;
class WZoom;

/// The program's message centre in the status dock: collects information, warning and error
/// messages, counts the unseen ones on the tray button, keeps them all in the history pop-up and
/// shows the cursor position, the distance from the last click and, for sheets, the zoom.
/// One instance, reached through getInstance while it exists.
class GADGETS_EXPORT StatusTip : public QObject
{
    Q_OBJECT

public:
    /// The main window must emit "signalMoveEvent()" when it moves (may be null in tests).
    StatusTip(StatusDockWidget* dock, QMainWindow* window);
    ~StatusTip() override;

    /// The instance, or null before construction and after destruction.
    static StatusTip* getInstance();

    void setCursorPosition3DMode(bool mode);
    void setCursorPositionPrefix(QString prefix);

    // Read access for the main window and tests.
    TipFrame* getTipFrame() const { return tipFrame; }
    WZoom* getZoom() const { return zoom; }
    QToolButton* getPositionButton() const { return positionButton; }
    QToolButton* getDistanceButton() const { return distanceButton; }
    QToolButton* getMessagesButton() const { return messagesButton; }
    quint32 getInfoCount() const { return infoCount; }
    quint32 getWarningCount() const { return warningCount; }
    quint32 getErrorCount() const { return errorCount; }
    /// Whether a flash of the newest message waits for the end of the current interval.
    bool isFlashPending() const { return flashTimer.isActive(); }

    /// The shortest time between two flashes of the pop-up, in milliseconds.
    static constexpr int FLASH_INTERVAL = 50;

public slots:
    void showMessageInfo(const QString& message, const QString& detailed = QString(), const QString& title = QString());
    void showMessageWarn(const QString& message, const QString& detailed = QString(), const QString& title = QString());
    void showMessageError(const QString& message, const QString& detailed = QString(),
                          const QString& title = QString());
    /// The bool is accepted for the senders' signatures and ignored.
    void showMessageInfo(const QString& message, bool ignored);
    void showMessageWarn(const QString& message, bool ignored);

    void setCurrentDesigner(Designer* designer);
    void setCursorPositionValue(REAL x, REAL y, REAL z);
    void setCursorClickPoint(gp_Pnt point);
    void setScaleStatus(REAL scale);

signals:
    /// Emitted after a message was added to the history (on the interface thread).
    void signalMessageAdded(int level);

protected:
    void addMessage(MessageTip::StyleLevel level, const QString& message, const QString& detailed,
                    const QString& title);
    void createStatusInfo();
    void updateMessagesIcon();
    void showTipFrame();
    void hideTipFrame();

private slots:
    void wzoomValueChange(int value);
    void slotMessageTrayClicked();
    void slotClearedMessages();
    /// Shows the newest message alone in the pop-up.
    void flashNewest();

private:
    /// Flashes the newest message now, or at the end of the interval when the last flash is recent.
    void requestFlash();

    static StatusTip* instance;

    QPointer<Designer> currentDesigner;
    StatusDockWidget* dock = nullptr;
    TipFrame* tipFrame = nullptr;
    bool usePopup = true;
    WZoom* zoom = nullptr;
    bool zoomFeedbackSuppressed = true;
    QToolButton* positionButton = nullptr;
    QToolButton* distanceButton = nullptr;
    QToolButton* messagesButton = nullptr;
    QString positionSuffix;
    bool mode3D = true;
    int decimals = 0;
    bool clickPointKnown = false;
    double clickX = 0.0;
    double clickY = 0.0;
    double clickZ = 0.0;
    quint32 infoCount = 0;
    quint32 warningCount = 0;
    quint32 errorCount = 0;
    QTimer flashTimer;
    QElapsedTimer lastFlash;
    int shownIcon = -1; // the standard picture on the tray, -1 for none
};
