#pragma once

#include "viewcraft_export.h"

#include "core/model/projects/composition.h"
#include "core/x/animations/animation.h"

#include <QHash>
#include <QList>

#include <V3d_View.hxx>

#include <memory>

class Model;

/// Fades compositions of the 3D view to the transparency the user configured ("Designer3D/Transparency
/// value") and gives them back their own transparency. One animation serves one call: the change is
/// complete when the call returns, and the animation then schedules its own deletion, so a caller that
/// creates one with new per call leaves nothing behind.
///
/// The frame steps (animateModelsTransparency, animateModelsResetTransparency) blend the displayed
/// transparency of each model from its start to its target in `frames` steps; they act only while the
/// animation runs (nothing starts the timer in the one-call operations).
class VIEWCRAFT_EXPORT TransparencyAnimation : public Animation
{
    Q_OBJECT

public:
    TransparencyAnimation(int frames, int framesPerSecond, bool enabled);
    ~TransparencyAnimation() override;

    /// Makes the visible compositions (their models and those of their descendants) transparent; every
    /// descendant's transparency flag is cleared, each visible composition's own flag is set.
    void animateTransparency(QList<CompositionPtr> compositions, Handle(V3d_View) view);
    /// Gives the models of the visible compositions the transparency of their own material back.
    void animateResetTransparency(QList<CompositionPtr> compositions, Handle(V3d_View) view);

    float getTargetTransparency() const { return targetTransparency; }
    int getAnimatedModelsCount() const { return animatedModels.size(); }

    /// Live animations of this kind in the process (the leak check of the fading commands).
    static int getLiveCount();

public slots:
    void animateModelsTransparency();
    void animateModelsResetTransparency();
    void animationEnd();

private:
    /// Puts the models of the visible compositions into animatedModels and sets the flags.
    void collectModels(const QList<CompositionPtr>& compositions, bool fading);
    void releaseAfterCall();

    /// The models whose transparency changes, each once, in the order met.
    QList<std::shared_ptr<Model>> animatedModels;
    /// Each model's displayed transparency before a restore (keyed by the model's address).
    QHash<const Model*, float> startTransparencies;
    float targetTransparency = 0.0f;
    Handle(V3d_View) view;
    bool ended = false;
};
