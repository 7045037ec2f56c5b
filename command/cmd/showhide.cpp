#include "command/cmd/showhide.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designersheet.h"

namespace cmd {

namespace {

std::shared_ptr<CompositionVisibilityState> lookOf(const CompositionPtr& composition)
{
    auto state = std::make_shared<CompositionVisibilityState>();
    state->transparent = composition->isTransparencyOn();
    state->visible = composition->Hideable::isVisible();
    state->userVisible = composition->getUserVisibility();
    return state;
}

/// Whether a composition no longer looks as noted (entry i of the looks belongs to composition i).
bool anyLookChanged(const QList<CompositionPtr>& compositions,
                    const QList<std::shared_ptr<CompositionVisibilityState>>& looks)
{
    for (int i = 0; i < compositions.size() && i < looks.size(); ++i) {
        if (!compositions.at(i) || !looks.at(i))
            continue;
        const auto now = lookOf(compositions.at(i));
        if (now->transparent != looks.at(i)->transparent || now->visible != looks.at(i)->visible ||
            now->userVisible != looks.at(i)->userVisible)
            return true;
    }
    return false;
}

} // namespace

// ------------------------------------------------------------------------------------------ ShowHide

ShowHide::ShowHide(Designer* designer, const QList<CompositionPtr>& list, bool hide)
    : Base(designer), hide(hide), transparency(true), compositions(list)
{
    nameTransparency();
}

ShowHide::ShowHide(Designer* designer, CompositionPtr composition, bool hide)
    : ShowHide(designer, QList<CompositionPtr>{composition}, hide)
{
}

ShowHide::ShowHide(Designer* designer, const QList<CompositionGroupPtr>& groups, bool hide)
    : Base(designer), hide(hide), transparency(true), compositionGroups(groups)
{
    nameTransparency();
}

ShowHide::ShowHide(Designer* designer, CompositionGroupPtr group, bool hide)
    : ShowHide(designer, QList<CompositionGroupPtr>{group}, hide)
{
}

ShowHide::ShowHide(Designer* designer, const QList<SheetComponentPtr>& components, bool hide)
    : Base(designer), hide(hide), sheetComponents(components)
{
    setGroup(GROUP_EDIT);
    setName(hide ? tr("Hide sheet component") : tr("Show sheet component"));
}

ShowHide::ShowHide(Designer* designer, SheetComponentPtr component, bool hide)
    : ShowHide(designer, QList<SheetComponentPtr>{component}, hide)
{
}

ShowHide::ShowHide(const QList<CompositionPtr>& list, bool hide, bool userVisibility, bool fronts, Designer* designer)
    : Base(designer), hide(hide), userVisibility(userVisibility), fronts(fronts), compositions(list)
{
    nameVisibility();
}

ShowHide::ShowHide(CompositionPtr composition, bool hide, bool userVisibility, bool fronts, Designer* designer)
    : ShowHide(QList<CompositionPtr>{composition}, hide, userVisibility, fronts, designer)
{
}

ShowHide::ShowHide(const QList<CompositionGroupPtr>& groups, bool hide, bool userVisibility, bool fronts,
                   Designer* designer)
    : Base(designer), hide(hide), userVisibility(userVisibility), fronts(fronts), compositionGroups(groups)
{
    nameVisibility();
}

ShowHide::ShowHide(CompositionGroupPtr group, bool hide, bool userVisibility, bool fronts, Designer* designer)
    : ShowHide(QList<CompositionGroupPtr>{group}, hide, userVisibility, fronts, designer)
{
}

void ShowHide::nameTransparency()
{
    setGroup(GROUP_EDIT);
    setName(hide ? tr("Set transparency") : tr("Reset transparency"));
    markView3DChanged();
}

void ShowHide::nameVisibility()
{
    setGroup(GROUP_EDIT);
    if (fronts)
        setName(hide ? tr("Hide fronts") : tr("Show fronts"));
    else
        setName(hide ? tr("Hide") : tr("Show"));
}

ExecutionStatus ShowHide::execute()
{
    if (!sheetComponents.isEmpty()) {
        // The designer is taken before anything changes: a wrong one leaves the sheet as it was.
        DesignerSheet* sheetDesigner = designer ? designer->asDesignerSheet() : nullptr;
        for (const auto& component : sheetComponents) {
            if (!component)
                continue;
            if (hide)
                component->hide();
            else
                component->show();
        }
        // Selection and edit handles follow the components shown or hidden.
        if (sheetDesigner)
            sheetDesigner->refreshEditMode();
        markSheetChanged();
        return EXECUTED;
    }
    // Nothing listed and not the fronts: nothing to do and nothing to take back.
    if (compositions.isEmpty() && compositionGroups.isEmpty() && !fronts)
        return NOT_EXECUTED;
    if (transparency && designer)
        designer->checkDesignerKind(Designer::KIND_3D);
    synchronize(static_cast<BasePtr>(&ShowHide::showCompositions));
    if (shouldStop())
        return NOT_EXECUTED;
    markView3DChanged();
    return EXECUTED;
}

void ShowHide::rememberLooks(const QList<CompositionPtr>& working)
{
    formerLooks.clear();
    formerGroupLooks.clear();
    for (const auto& composition : working) {
        if (!composition)
            continue;
        formerLooks.append(qMakePair(composition, *lookOf(composition)));
    }
    for (const auto& group : compositionGroups)
        if (group)
            formerGroupLooks.append(qMakePair(group, group->Hideable::isVisible()));
}

void ShowHide::restoreLooks()
{
    if (transparency) {
        QList<CompositionPtr> transparent;
        QList<CompositionPtr> opaque;
        for (const auto& entry : formerLooks)
            (entry.second.transparent ? transparent : opaque).append(entry.first);
        if (!designer) {
            for (const auto& composition : transparent)
                composition->setTransparency();
            for (const auto& composition : opaque)
                composition->resetTransparency();
            return;
        }
        Designer3D* designer3D = designer->asDesigner3D();
        const bool animations = designer->isAnimationEnabled();
        designer->setAnimationsEnabled(false);
        if (!transparent.isEmpty())
            designer3D->setTransparency(transparent);
        if (!opaque.isEmpty())
            designer3D->resetTransparency(opaque);
        designer->setAnimationsEnabled(animations);
        return;
    }
    for (const auto& entry : formerLooks) {
        const CompositionPtr& composition = entry.first;
        if (userVisibility) {
            if (entry.second.userVisible)
                composition->userShow();
            else
                composition->userHide();
        } else if (entry.second.visible) {
            composition->show(false);
        } else {
            composition->hide();
        }
    }
    for (const auto& entry : formerGroupLooks) {
        if (entry.second)
            entry.first->Hideable::show();
        else
            entry.first->hide();
    }
}

void ShowHide::showCompositions()
{
    QList<CompositionPtr> working = compositions;
    for (const auto& group : compositionGroups)
        if (group)
            working.append(group->getAllCompositions());
    if (!fronts) {
        if (restoring) {
            restoreLooks();
            return;
        }
        rememberLooks(working);
    }

    if (transparency) {
        if (!designer) {
            // Without a designer there is no view to fade: only the compositions' own flags change.
            for (const auto& composition : working) {
                if (!composition)
                    continue;
                if (hide)
                    composition->setTransparency();
                else
                    composition->resetTransparency();
            }
            return;
        }
        Designer3D* designer3D = designer->asDesigner3D();
        const auto fade = [&] {
            if (hide)
                designer3D->setTransparency(working);
            else
                designer3D->resetTransparency(working);
        };
        if (isUndoRegoExecute()) {
            // Undo and redo jump to the final look: no fade for this run only.
            const bool animations = designer->isAnimationEnabled();
            designer->setAnimationsEnabled(false);
            struct Restore
            {
                Designer* target;
                bool value;
                ~Restore() { target->setAnimationsEnabled(value); }
            } restore{designer, animations};
            fade();
        } else {
            fade();
        }
        return;
    }
    if (!fronts) {
        if (hide) {
            for (const auto& composition : working) {
                if (!composition)
                    continue;
                if (userVisibility)
                    composition->userHide();
                else
                    composition->hide();
            }
            for (const auto& group : compositionGroups)
                if (group)
                    group->hide();
        } else {
            for (const auto& composition : working) {
                if (!composition)
                    continue;
                if (userVisibility)
                    composition->userShow();
                else
                    composition->show(false);
            }
            for (const auto& group : compositionGroups)
                if (group)
                    group->Hideable::show();
        }
        return;
    }
    if (isActive(designer) && designer) {
        if (ProjectPtr project = designer->getProject()) {
            if (hide)
                project->hideFrontElements();
            else
                project->showFrontElements();
        }
    }
}

std::shared_ptr<Base> ShowHide::getReversed()
{
    std::shared_ptr<ShowHide> reversed;
    if (!sheetComponents.isEmpty()) {
        reversed = std::make_shared<ShowHide>(designer, sheetComponents, !hide);
    } else if (compositionGroups.isEmpty()) {
        if (transparency)
            reversed = std::make_shared<ShowHide>(designer, compositions, !hide);
        else if (compositions.isEmpty() && !fronts)
            return {};
        else
            reversed = std::make_shared<ShowHide>(compositions, !hide, userVisibility, fronts, designer);
    } else if (transparency) {
        reversed = std::make_shared<ShowHide>(designer, compositionGroups, !hide);
    } else {
        reversed = std::make_shared<ShowHide>(compositionGroups, !hide, userVisibility, fronts, designer);
    }
    // The undo of a run that noted the looks gives each its own back; the redo of that undo (built
    // without them) runs the edit again.
    if (!restoring && (!formerLooks.isEmpty() || !formerGroupLooks.isEmpty())) {
        reversed->restoring = true;
        reversed->formerLooks = formerLooks;
        reversed->formerGroupLooks = formerGroupLooks;
    }
    reversed->setReverse(!isReverse());
    return reversed;
}

void ShowHide::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void ShowHide::dispose()
{
    setDisposed(true);
    if (isActive(designer) && designer)
        designer->refresh();
}

// --------------------------------------------------------------------------------- ShowAllComponents

ShowAllComponents::ShowAllComponents(Designer* designer) : Base(designer)
{
    setGroup(GROUP_EDIT);
}

ShowAllComponents::ShowAllComponents(const QList<CompositionPtr>& compositions,
                                     const QList<std::shared_ptr<CompositionVisibilityState>>& states,
                                     Designer* designer)
    : Base(designer), compositions(compositions), states(states), restoring(true)
{
    setGroup(GROUP_EDIT);
}

ExecutionStatus ShowAllComponents::execute()
{
    if (!designer || designer->getDesignerType() != Designer::DESIGNER_3D)
        return EXECUTED;
    changedLooks = false;
    synchronize(static_cast<BasePtr>(&ShowAllComponents::showAllCompositions));
    // Everything was shown already: nothing changed and nothing is recorded.
    return shouldStop() || !changedLooks ? NOT_EXECUTED : EXECUTED;
}

void ShowAllComponents::showAllCompositions()
{
    ProjectPtr project = designer->getProject();
    // The project is marked only when a composition's look changed: showing what is shown stores
    // nothing new.
    if (!restoring) {
        if (!project)
            return;
        compositions = project->getAllCompositions();
        states.clear();
        for (const auto& composition : compositions)
            states.append(lookOf(composition));
        project->userShowAllCompositions();
        changedLooks = anyLookChanged(compositions, states);
        if (changedLooks)
            markView3DChanged();
    } else {
        QList<std::shared_ptr<CompositionVisibilityState>> shownLooks;
        for (const auto& composition : compositions)
            shownLooks.append(composition ? lookOf(composition) : nullptr);
        for (int i = 0; i < compositions.size() && i < states.size(); ++i) {
            const auto& composition = compositions.at(i);
            const auto& state = states.at(i);
            if (!composition || !state)
                continue;
            // Every flag comes back: a composition both transparent and hidden is both again.
            if (state->transparent)
                composition->setTransparency();
            if (!state->userVisible)
                composition->userHide();
            else if (!state->visible)
                composition->hide();
        }
        changedLooks = anyLookChanged(compositions, shownLooks);
        if (changedLooks)
            markView3DChanged();
    }
    refreshProjectTree();
}

std::shared_ptr<Base> ShowAllComponents::getReversed()
{
    if (!restoring)
        return std::make_shared<ShowAllComponents>(compositions, states, designer);
    return std::make_shared<ShowAllComponents>(designer);
}

void ShowAllComponents::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void ShowAllComponents::dispose()
{
    setDisposed(true);
    if (isActive(designer) && designer)
        designer->refresh();
}

} // namespace cmd
