#pragma once

#include "viewcraft_export.h"

#include <QRect>
#include <QString>
#include <QWidget>

class QCheckBox;
class QLabel;
class QMovie;

/// The busy window laid over a widget while a long operation runs: an animation, an information text
/// and a "Don't show this window" box. It covers the parent (state 0), is a small centred information
/// window (1), a small box in the parent's bottom-right corner (2) or hidden (3). Closing the
/// information window shrinks it into the corner; a double click on the corner box grows it back.
class VIEWCRAFT_EXPORT WaitWidget : public QWidget
{
    Q_OBJECT

public:
    enum WaitWidgetState : qint32 {
        COVER_PARENT = 0,
        INFO_WINDOW = 1,
        CORNER_BOX = 2,
        HIDDEN = 3,
    };

    /// Hidden (state 3) at first; the box starts ticked when "Window/Don't show waiting widget" is true.
    WaitWidget(QWidget* parent, const QString& info);
    ~WaitWidget() override;

    /// State 1 with the box ticked becomes 2.
    void setState(WaitWidgetState value);
    WaitWidgetState getState() const { return state; }
    void setInfoString(const QString& text);
    QString getInfoString() const { return infoString; }
    /// Ticks or clears the box, which writes the setting.
    void setDontShowInfoWidget(bool value);
    /// Places the overlay for its state over the parent (500 x 500 at the origin without one).
    void updateGeometry();

    /// The animation (for the owner and the tests): it plays only while the overlay is shown, so that
    /// a hidden overlay sets no timer.
    QMovie* getMovie() const { return movie; }

public slots:
    void slotAnimationFinished();
    void slotShowInfoWaitWidgetClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void applyStyle();
    void parentFrame(QPoint& origin, int& w, int& h) const;
    void shrinkToCorner();
    void animateTo(const QRect& target);

    WaitWidgetState state = HIDDEN;
    QLabel* animationLabel = nullptr;
    QLabel* infoLabel = nullptr;
    QCheckBox* checkBox = nullptr;
    QRect animationFrameRect;
    QString infoString;
    QMovie* movie = nullptr;
};
