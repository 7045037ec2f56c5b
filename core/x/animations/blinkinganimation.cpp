/*
 * Flips the selection of its items on each timer tick and puts the initial selection back at the
 * end. The constructors record that selection and create the timer, start connects it to blink,
 * and blink calls animationEnd after the last frame. An object plays once and then deletes itself.
 */
#include "blinkinganimation.h"

#include "core/model/selectable.h"
#include "core/x/designer/designer.h"

#include <QTimer>

BlinkingAnimation::BlinkingAnimation(QList<std::shared_ptr<Selectable>> list, Designer* owner)
    : Animation(BLINK_FRAMES, BLINK_FRAMES_PER_SECOND, true), items(std::move(list))
{
    setUp(owner);
}

BlinkingAnimation::BlinkingAnimation(std::shared_ptr<Selectable> item, Designer* owner)
    : Animation(BLINK_FRAMES, BLINK_FRAMES_PER_SECOND, true)
{
    items.append(std::move(item));
    setUp(owner);
}

BlinkingAnimation::~BlinkingAnimation() = default;

void BlinkingAnimation::setUp(Designer* owner)
{
    designer = owner;
    // A null item still adds an entry, because animationEnd matches both lists by index.
    for (const std::shared_ptr<Selectable>& item : items)
        initialSelection.append(item && item->isSelected());
    refreshDesigner = owner && owner->getDesignerType() == Designer::DESIGNER_ELECTRIC;
    timer = new QTimer(this);
}

void BlinkingAnimation::start()
{
    if (running || ended)
        return;
    currentFrame = 1;
    running = true;
    connect(timer, &QTimer::timeout, this, &BlinkingAnimation::blink);
    timer->start(interval);
}

void BlinkingAnimation::blink()
{
    if (ended)
        return;
    for (const std::shared_ptr<Selectable>& item : items) {
        if (!item)
            continue;
        if (item->isSelected())
            item->unselect();
        else
            item->select();
    }
    if (refreshDesigner && designer)
        designer->refresh();
    // Counting starts at 1, so the items flip exactly frames times before the end.
    ++currentFrame;
    if (currentFrame > frames)
        animationEnd();
}

void BlinkingAnimation::animationEnd()
{
    if (ended)
        return;
    // Set before the items and the designer are called, so that a call back into this method
    // returns at once.
    ended = true;
    running = false;
    for (int i = 0; i < items.size(); ++i) {
        const std::shared_ptr<Selectable>& item = items.at(i);
        if (!item || item->isSelected() == initialSelection.at(i))
            continue;
        if (initialSelection.at(i))
            item->select();
        else
            item->unselect();
    }
    if (refreshDesigner && designer)
        designer->refresh();
    if (timer)
        timer->stop();
    // Deletion waits for the event loop, since this can run inside the timer's own signal.
    deleteLater();
}
