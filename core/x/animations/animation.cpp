/*
 * Sets the frame count and timer interval; 25 frames per second give 40.
 */
#include "animation.h"

Animation::Animation(int frameCount, int fps, bool on)
    : QObject(nullptr), frames(frameCount <= 0 ? 1 : frameCount), enabled(on), framesPerSecond(fps),
      interval(fps != 0 ? 1000 / fps : 1000)
{
}
