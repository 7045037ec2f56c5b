#pragma once

#include "splash_export.h"

#include <QFrame>
#include <QString>

namespace Ui {
class FrameProgramStart;
}

/// The start-up window: a frameless window with a task line on which the main window's constructor
/// reports each start-up step.
class SPLASH_EXPORT FrameProgramStart : public QFrame
{
    Q_OBJECT

public:
    explicit FrameProgramStart(QWidget* parent = nullptr);
    ~FrameProgramStart() override;

    /// The text of the task line.
    QString getCurrentDescription() const;

public slots:
    /// Shows the text on the task line, repaints it at once and processes pending events, so the window
    /// is painted while the user-interface thread is busy.
    void slotSetCurrentDescription(QString text);

private:
    Ui::FrameProgramStart* ui = nullptr;
};
