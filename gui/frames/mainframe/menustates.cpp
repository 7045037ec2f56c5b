#include "gui/frames/mainframe/menustates.h"

#include <QAction>
#include <QMenu>

MenuStates::Batch::Batch(MenuStates& states) : states(states)
{
    ++states.depth;
}

MenuStates::Batch::~Batch()
{
    if (--states.depth == 0)
        states.apply();
}

void MenuStates::setDeferred(bool on)
{
    if (!on)
        flush();
    deferred = on;
}

void MenuStates::load(ActionState& state, QAction* action)
{
    state.action = action;
    state.visible = action->isVisible();
    // A shown action is enabled exactly when its last wish was; a hidden one reads as disabled whatever
    // it was told.
    state.wish = action->isEnabled();
    state.wishKnown = state.visible;
    state.checkable = action->isCheckable();
    state.checked = action->isChecked();
    state.seenEnabled = action->isEnabled();
    state.seenVisible = state.visible;
    state.seenCheckable = state.checkable;
    state.seenChecked = state.checked;
}

void MenuStates::takeOutsideChanges(ActionState& state)
{
    QAction* action = state.action;
    const bool enabled = action->isEnabled();
    const bool visible = action->isVisible();
    const bool checkable = action->isCheckable();
    const bool checked = action->isChecked();
    if (visible != state.seenVisible) {
        state.visible = visible;
        // Shown from outside: the action now shows the wish it was last told, unless the batch holds a
        // later one.
        if (visible && !state.wishKnown) {
            state.wish = enabled;
            state.wishKnown = true;
        }
    } else if (enabled != state.seenEnabled) {
        state.wish = enabled;
        state.wishKnown = true;
    }
    if (checkable != state.seenCheckable) {
        state.checkable = checkable;
        state.checked = checked;
    } else if (checked != state.seenChecked) {
        // A check set on an action the batch has made uncheckable came before that and is gone.
        state.checked = state.checkable && checked;
    }
    state.seenEnabled = enabled;
    state.seenVisible = visible;
    state.seenCheckable = checkable;
    state.seenChecked = checked;
}

MenuStates::ActionState* MenuStates::stateOf(const QAction* action)
{
    if (!action || action->actionGroup())
        return nullptr;
    const auto found = actionIndex.constFind(action);
    int index = 0;
    if (found != actionIndex.constEnd()) {
        index = *found;
        ActionState& state = actions[size_t(index)];
        // The same address may now belong to another action: the one held was deleted.
        if (state.batch == batch && state.action == action) {
            takeOutsideChanges(state);
            return &state;
        }
    } else {
        index = int(actions.size());
        actionIndex.insert(action, index);
        actions.emplace_back();
    }
    ActionState& state = actions[size_t(index)];
    load(state, const_cast<QAction*>(action));
    state.batch = batch;
    touched.push_back(index);
    return &state;
}

void MenuStates::setEnabled(QAction* action, bool enabled)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state) {
        if (action)
            action->setEnabled(enabled);
        return;
    }
    state->wish = enabled;
    state->wishKnown = true;
}

void MenuStates::setVisible(QAction* action, bool visible)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state || (visible && !state->visible && !state->wishKnown)) {
        // Showing an action hidden before the batch brings back a wish only the action knows: it is
        // shown at once, and the batch takes the state it then has.
        if (action)
            action->setVisible(visible);
        if (state)
            takeOutsideChanges(*state);
        return;
    }
    state->visible = visible;
}

void MenuStates::setCheckable(QAction* action, bool checkable)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state) {
        if (action)
            action->setCheckable(checkable);
        return;
    }
    if (state->checkable != checkable) {
        state->checkable = checkable;
        state->checked = false;
    }
}

void MenuStates::setChecked(QAction* action, bool checked)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state) {
        if (action)
            action->setChecked(checked);
        return;
    }
    if (state->checkable)
        state->checked = checked;
}

bool MenuStates::isEnabled(const QAction* action)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state)
        return action && action->isEnabled();
    return state->visible && state->wish;
}

bool MenuStates::isVisible(const QAction* action)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state)
        return action && action->isVisible();
    return state->visible;
}

bool MenuStates::isChecked(const QAction* action)
{
    ActionState* state = passing() ? nullptr : stateOf(action);
    if (!state)
        return action && action->isChecked();
    return state->checked;
}

void MenuStates::collectSwitched(QMenu* menu, bool enabled, std::vector<QMenu*>& switched)
{
    switched.push_back(menu);
    // As the toolkit passes a switch on: off to every sub-menu still on, on to every sub-menu off that
    // was not switched off by itself.
    for (QObject* child : menu->children()) {
        auto* sub = qobject_cast<QMenu*>(child);
        if (!sub)
            continue;
        const bool follows =
            enabled ? !sub->isEnabled() && !sub->testAttribute(Qt::WA_ForceDisabled) : sub->isEnabled();
        if (follows)
            collectSwitched(sub, enabled, switched);
    }
}

void MenuStates::setEnabled(QMenu* menu, bool enabled)
{
    if (!menu)
        return;
    if (passing() || menu->isEnabled() == enabled) {
        menu->setEnabled(enabled);
        return;
    }
    // A menu is a window: it changes with this call alone, passes the change to its sub-menus, and each
    // menu that changes sets its entry in the menu above. The menus change at once; their entries wait
    // with the actions.
    std::vector<QMenu*> switched;
    collectSwitched(menu, enabled, switched);
    menu->setEnabled(enabled);
    for (QMenu* each : switched)
        setEnabled(each->menuAction(), enabled);
}

bool MenuStates::isEnabled(const QMenu* menu)
{
    return menu && menu->isEnabled();
}

void MenuStates::flush()
{
    apply();
}

void MenuStates::apply()
{
    // Copied out first: a slot run by a change below may open a batch of its own.
    std::vector<ActionState> held;
    held.reserve(touched.size());
    for (const int index : touched)
        held.push_back(actions[size_t(index)]);
    touched.clear();
    ++batch;
    for (ActionState& state : held)
        if (state.action)
            takeOutsideChanges(state);
    for (ActionState& state : held) {
        // QAction's setters do nothing for a state it already has.
        if (state.action)
            state.action->setCheckable(state.checkable);
        if (state.action)
            state.action->setVisible(state.visible);
        if (state.action && state.wishKnown)
            state.action->setEnabled(state.wish);
        if (state.action && state.checkable)
            state.action->setChecked(state.checked);
    }
    // Actions made and deleted by the updates (the exchange menu's) would pile up.
    if (depth == 0 && actions.size() > 4 * held.size() + 256) {
        actions.clear();
        actionIndex.clear();
    }
}
