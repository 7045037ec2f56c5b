#pragma once

#include "viewcraft_export.h"

#include <QObject>

class QTimer;

/// The small timer-driven base of the view animations: a number of frames played at a frame rate.
class VIEWCRAFT_EXPORT Animation : public QObject
{
    Q_OBJECT

public:
    /// frames of 0 or less become 1; framesPerSecond must not be 0.
    Animation(int frames, int framesPerSecond, bool enabled);

    void enableAnimation(bool on) { enabled = on; }
    bool isRunning() const { return running; }
    bool isEnabled() const { return enabled; }
    int getFrames() const { return frames; }
    int getInterval() const { return interval; }

protected:
    QTimer* timer = nullptr;
    int frames = 1;
    int currentFrame = 0;
    bool running = false;
    bool enabled = true;
    int framesPerSecond = 25;
    int interval = 40;
};
