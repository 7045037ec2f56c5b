/*
 * Sets the configured transparency on the models of visible compositions, or puts the transparency
 * of each model's own material back, within a single call. Both operations gather the models
 * first, write the new value to each model's current material, push it with updateMaterial and
 * then let the object schedule its deletion. The frame steps share the same model list and blend
 * from a remembered start value, but return at once while running is false. A process-wide counter
 * follows construction and destruction.
 */
#include "transparencyanimation.h"

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <QTimer>

#include <algorithm>
#include <atomic>

namespace {

std::atomic<int> liveTransparencyAnimations{0};

float configuredTransparency()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Designer3D/Transparency value"));
    // A stored value that does not convert to TypeDouble falls back to 0.7. The clamp keeps the
    // result usable as a transparency, so a setting of 1.4 gives 1.0.
    float t = value.canConvert<TypeDouble>() ? float(value.value<TypeDouble>().getValue()) : 0.7f;
    return std::clamp(t, 0.0f, 1.0f);
}

} // namespace

TransparencyAnimation::TransparencyAnimation(int frameCount, int fps, bool on) : Animation(frameCount, fps, on)
{
    timer = new QTimer(this);
    ++liveTransparencyAnimations;
}

TransparencyAnimation::~TransparencyAnimation()
{
    --liveTransparencyAnimations;
    view.Nullify();
}

int TransparencyAnimation::getLiveCount()
{
    return liveTransparencyAnimations.load();
}

void TransparencyAnimation::collectModels(const QList<CompositionPtr>& compositions, bool fading)
{
    for (const CompositionPtr& composition : compositions) {
        if (!composition)
            continue;
        // A hidden composition keeps its own flag and its models are not collected, but the flags
        // of its descendants are still cleared below.
        if (composition->isVisible()) {
            // A model reached through two of the given compositions is entered once. A second pass
            // over it in a fade would read the already faded value and remember that as its
            // earlier transparency.
            for (const std::shared_ptr<Model>& model : composition->getAllModels())
                if (model && !animatedModels.contains(model))
                    animatedModels.append(model);
            composition->setTransparencyFlag(fading);
        }
        // Descendants never carry the flag: only the faded composition itself stands for the fade.
        for (const CompositionPtr& child : composition->getAllLevelsCompositions(false))
            if (child)
                child->setTransparencyFlag(false);
    }
}

void TransparencyAnimation::animateTransparency(QList<CompositionPtr> compositions, Handle(V3d_View) v)
{
    view = v;
    targetTransparency = configuredTransparency();
    collectModels(compositions, true);
    for (const std::shared_ptr<Model>& model : animatedModels) {
        std::shared_ptr<Material> current = model->getCurrentMaterial();
        if (!current)
            continue;
        // Must come before the new value is written: the frame step reads this remembered value as
        // the start of its blend.
        model->setLastHideTransparency(current->getTransparency());
        current->setTransparency(targetTransparency);
        model->updateMaterial();
    }
    releaseAfterCall();
}

void TransparencyAnimation::animateResetTransparency(QList<CompositionPtr> compositions, Handle(V3d_View) v)
{
    view = v;
    collectModels(compositions, false);
    for (const std::shared_ptr<Model>& model : animatedModels) {
        std::shared_ptr<Material> current = model->getCurrentMaterial();
        std::shared_ptr<Material> own = model->getMaterial();
        if (!current)
            continue;
        // The raw address is a valid key because animatedModels holds a shared pointer to the
        // model for as long as the animation lives.
        startTransparencies.insert(model.get(), current->getTransparency());
        // A model without a material of its own goes back to 0.0, which is opaque.
        const float t = own ? own->getTransparency() : 0.0f;
        model->setLastHideTransparency(t);
        current->setTransparency(t);
        model->updateMaterial();
    }
    releaseAfterCall();
}

void TransparencyAnimation::releaseAfterCall()
{
    // The change is complete; nothing uses the animation after its call, so it goes at the next turn of
    // the event loop (or with its parent thread's end) instead of staying until the program ends.
    if (!running)
        deleteLater();
}

void TransparencyAnimation::animateModelsTransparency()
{
    if (!running)
        return;
    // With 10 frames, frame 5 has a share of 0.5, so a model going from 0.2 to 0.7 shows 0.45.
    const float share = float(currentFrame) / float(frames);
    for (const std::shared_ptr<Model>& model : animatedModels) {
        std::shared_ptr<Material> current = model->getCurrentMaterial();
        if (!current)
            continue;
        const float start = model->getLastHideTransparency();
        current->setTransparency(start + share * (targetTransparency - start));
        model->updateMaterial();
    }
    if (!view.IsNull())
        view->Redraw();
    // The step where currentFrame equals frames has a share of 1 and lands on the target, so the
    // end is decided after that step has been drawn.
    if (++currentFrame > frames)
        animationEnd();
}

void TransparencyAnimation::animateModelsResetTransparency()
{
    if (!running)
        return;
    const float share = float(currentFrame) / float(frames);
    for (const std::shared_ptr<Model>& model : animatedModels) {
        std::shared_ptr<Material> current = model->getCurrentMaterial();
        std::shared_ptr<Material> own = model->getMaterial();
        if (!current)
            continue;
        // The start comes from the table and not from the material, because the material changes
        // with each step and the blend would otherwise no longer be linear.
        const float start = startTransparencies.value(model.get(), 0.0f);
        const float target = own ? own->getTransparency() : 0.0f;
        current->setTransparency(start + share * (target - start));
        model->updateMaterial();
    }
    if (!view.IsNull())
        view->Redraw();
    if (++currentFrame > frames)
        animationEnd();
}

void TransparencyAnimation::animationEnd()
{
    if (ended)
        return;
    ended = true;
    running = false;
    if (timer)
        timer->stop();
    deleteLater();
}
