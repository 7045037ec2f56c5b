#pragma once

#include "viewcraft_export.h"

#include "core/x/animations/animation.h"

#include <QList>
#include <QPointer>

#include <memory>

class Designer;
class Selectable;

/// Makes selectable objects blink: six toggles of their selection, 250 ms apart, ending in the selection
/// they had when the animation was made. In an electric-scheme designer the designer is refreshed after
/// each toggle. The animation deletes itself at the end.
///
/// The designer is watched, not owned: when it goes away during the blink, the remaining toggles run
/// without refresh and the end still restores the initial selection.
class VIEWCRAFT_EXPORT BlinkingAnimation : public Animation
{
    Q_OBJECT

public:
    static constexpr int BLINK_FRAMES = 6;
    static constexpr int BLINK_FRAMES_PER_SECOND = 4;

    BlinkingAnimation(QList<std::shared_ptr<Selectable>> items, Designer* designer);
    BlinkingAnimation(std::shared_ptr<Selectable> item, Designer* designer);
    ~BlinkingAnimation() override;

    /// Starts the toggles (one every 250 ms).
    void start();

    bool refreshesDesigner() const { return refreshDesigner; }
    int getCurrentFrame() const { return currentFrame; }

public slots:
    void blink();
    void animationEnd();

private:
    void setUp(Designer* designer);

    QList<std::shared_ptr<Selectable>> items;
    QPointer<Designer> designer;
    QList<bool> initialSelection;
    bool refreshDesigner = false;
    bool ended = false;
};
