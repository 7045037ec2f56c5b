#pragma once

#include "workbench_export.h"

#include <QFrame>
#include <QPoint>

class MainFrame;
class QCloseEvent;
class QMoveEvent;

namespace Ui {
class LoadFrame;
}

/// A small tool window of the main window that hosts one widget and keeps its place relative to the
/// main tab widget: when the main window moves, the frame moves with it by the same amount.
class WORKBENCH_EXPORT LoadFrame : public QFrame
{
    Q_OBJECT

public:
    /// A hidden tool window without parent that follows the main window's signalMoveEvent.
    explicit LoadFrame(MainFrame* mainFrame);
    ~LoadFrame() override;

    /// Remembers the widget and adds it to the frame's layout.
    void setWidget(QWidget* widget);
    /// The remembered widget, which is forgotten (it stays in the layout); null the second time.
    QWidget* getWidget();
    void setID(unsigned id) { identifier = id; }
    unsigned getID() const { return identifier; }
    /// The offset of the frame's top-left corner from the top-left corner of the main tab widget.
    QPoint getOffset() const { return offset; }

public slots:
    /// Moves the frame to the main tab widget's global top-left corner plus the offset.
    void slotRefreshPosition();

signals:
    void signalClose();

protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    /// Only builds the form with the given parent.
    explicit LoadFrame(QWidget* parent);

    Ui::LoadFrame* ui = nullptr;
    MainFrame* mainFrame = nullptr;
    QPoint offset;
    unsigned identifier = 0;
    QWidget* widget = nullptr;
};
