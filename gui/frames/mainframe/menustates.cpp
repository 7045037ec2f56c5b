#include "gui/frames/mainframe/menustates.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <utility>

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

int MenuStates::menuStateOf(QMenu* menu)
{
    const auto found = menuIndex.constFind(menu);
    int index = 0;
    if (found != menuIndex.constEnd()) {
        index = *found;
        MenuState& state = menus[size_t(index)];
        if (state.batch == batch && state.menu == menu) {
            const bool forced = menu->testAttribute(Qt::WA_ForceDisabled);
            const bool disabled = !menu->isEnabled();
            if (forced != state.seenForced || disabled != state.seenDisabled) {
                // Switched from outside: the menu as it now is has the last word.
                state.forced = forced;
                state.disabled = disabled;
                state.seenForced = forced;
                state.seenDisabled = disabled;
            }
            return index;
        }
    } else {
        index = int(menus.size());
        menuIndex.insert(menu, index);
        menus.emplace_back();
    }
    MenuState& state = menus[size_t(index)];
    state.menu = menu;
    state.forced = menu->testAttribute(Qt::WA_ForceDisabled);
    state.disabled = !menu->isEnabled();
    state.seenForced = state.forced;
    state.seenDisabled = state.disabled;
    state.batch = batch;
    touchedMenus.push_back(index);
    return index;
}

void MenuStates::switchHeld(int index, bool enabled)
{
    // A menu is a window: a switch changes it whatever its parent shows, and passes on to each sub-menu:
    // off to every one still on, on to every one off that was not switched off by itself.
    if (menus[size_t(index)].disabled == !enabled)
        return;
    menus[size_t(index)].disabled = !enabled;
    QMenu* menu = menus[size_t(index)].menu;
    setEnabled(menu->menuAction(), enabled);
    for (QObject* child : menu->children()) {
        auto* sub = qobject_cast<QMenu*>(child);
        if (!sub)
            continue;
        const int at = menuStateOf(sub);
        const MenuState& held = menus[size_t(at)];
        if (enabled ? !held.forced : !held.disabled)
            switchHeld(at, enabled);
    }
}

void MenuStates::switchReal(QMenu* menu, bool enabled)
{
    const bool forced = menu->testAttribute(Qt::WA_ForceDisabled);
    menu->setEnabled(enabled);
    menu->setAttribute(Qt::WA_ForceDisabled, forced);
}

void MenuStates::resync()
{
    for (const int index : touchedMenus) {
        MenuState& state = menus[size_t(index)];
        if (!state.menu)
            continue;
        state.seenForced = state.menu->testAttribute(Qt::WA_ForceDisabled);
        state.seenDisabled = !state.menu->isEnabled();
    }
    for (const int index : touched) {
        ActionState& state = actions[size_t(index)];
        if (!state.action)
            continue;
        state.seenEnabled = state.action->isEnabled();
        state.seenVisible = state.action->isVisible();
        state.seenCheckable = state.action->isCheckable();
        state.seenChecked = state.action->isChecked();
    }
}

void MenuStates::setEnabled(QMenu* menu, bool enabled)
{
    if (!menu)
        return;
    if (passing()) {
        menu->setEnabled(enabled);
        return;
    }
    const int index = menuStateOf(menu);
    menus[size_t(index)].forced = !enabled;
    switchHeld(index, enabled);
}

bool MenuStates::isEnabled(const QMenu* menu)
{
    if (!menu)
        return false;
    if (passing())
        return menu->isEnabled();
    return !menus[size_t(menuStateOf(const_cast<QMenu*>(menu)))].disabled;
}

void MenuStates::settle(QMenu* menu)
{
    if (!menu || passing())
        return;
    const MenuState& state = menus[size_t(menuStateOf(menu))];
    if (menu->isEnabled() != !state.disabled) {
        // The entry of the menu and its sub-menus keep what the batch holds for them.
        takeOutsideChangesOfAll();
        switchReal(menu, !state.disabled);
        resync();
    }
}

void MenuStates::flush()
{
    apply();
}

void MenuStates::takeOutsideChangesOfAll()
{
    for (const int index : touched)
        if (actions[size_t(index)].action)
            takeOutsideChanges(actions[size_t(index)]);
    for (const int index : touchedMenus)
        if (QMenu* menu = menus[size_t(index)].menu)
            menuStateOf(menu);
}

void MenuStates::set(const ActionState& state)
{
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

void MenuStates::set(std::vector<std::pair<int, MenuState>>& held)
{
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [level, state] : held)
        if (state.menu && state.menu->isEnabled() == state.disabled)
            switchReal(state.menu, !state.disabled);
    for (const auto& [level, state] : held)
        if (state.menu)
            state.menu->setAttribute(Qt::WA_ForceDisabled, state.forced);
}

void MenuStates::flush(QMenu* menu)
{
    if (!menu || passing())
        return;
    takeOutsideChangesOfAll();
    // The held menus of the tree under the menu, each with its depth below it.
    std::vector<std::pair<int, MenuState>> heldMenus;
    for (const int index : touchedMenus) {
        const MenuState& state = menus[size_t(index)];
        int level = 0;
        QObject* up = state.menu;
        while (up && up != menu && qobject_cast<QMenu*>(up)) {
            up = up->parent();
            ++level;
        }
        if (up == menu)
            heldMenus.emplace_back(level, state);
    }
    set(heldMenus);
    std::vector<QMenu*> pending{menu};
    while (!pending.empty()) {
        QMenu* each = pending.back();
        pending.pop_back();
        for (QAction* entry : each->actions()) {
            const auto found = actionIndex.constFind(entry);
            if (found != actionIndex.constEnd()) {
                const ActionState& state = actions[size_t(*found)];
                if (state.batch == batch && state.action == entry)
                    set(state);
            }
        }
        for (QObject* child : each->children())
            if (auto* sub = qobject_cast<QMenu*>(child))
                pending.push_back(sub);
    }
    resync();
}

void MenuStates::apply()
{
    takeOutsideChangesOfAll();
    // Copied out first: a slot run by a change below may open a batch of its own.
    std::vector<ActionState> held;
    held.reserve(touched.size());
    for (const int index : touched)
        held.push_back(actions[size_t(index)]);
    touched.clear();
    std::vector<std::pair<int, MenuState>> heldMenus;
    heldMenus.reserve(touchedMenus.size());
    for (const int index : touchedMenus) {
        const MenuState& state = menus[size_t(index)];
        int level = 0;
        for (QObject* up = state.menu ? state.menu->parent() : nullptr; qobject_cast<QMenu*>(up); up = up->parent())
            ++level;
        heldMenus.emplace_back(level, state);
    }
    touchedMenus.clear();
    ++batch;
    // A menu before its sub-menus: each real switch passes on as the toolkit passes it, and a sub-menu
    // it leaves otherwise than held is set after it. The entries that the switches change take what the
    // batch holds for them below.
    set(heldMenus);
    for (const ActionState& state : held)
        set(state);
    // Actions and menus made and deleted by the updates (the exchange menu's) would pile up.
    if (depth == 0 && actions.size() > 4 * held.size() + 256) {
        actions.clear();
        actionIndex.clear();
    }
    if (depth == 0 && menus.size() > 4 * heldMenus.size() + 256) {
        menus.clear();
        menuIndex.clear();
    }
}
