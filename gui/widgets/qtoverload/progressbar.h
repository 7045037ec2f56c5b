#pragma once

#include "gadgets_export.h"

#include <QProgressBar>

/// The progress bar of the status dock that sums up the running tasks; it reports presses and the
/// pointer leaving it (the task viewer opens and closes its list with them) and keeps both events.
class GADGETS_EXPORT ProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    ProgressBar();

signals:
    void signalMousePress();
    void signalleave();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};
