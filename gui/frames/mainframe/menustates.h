#pragma once

#include "workbench_export.h"

#include <QHash>
#include <QPointer>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QObject;

/// The enabled, visible and checked states that the menu update gives the main window's actions and
/// menus, kept while a batch is open and set on the objects when the outermost batch closes. The update
/// switches whole menus off and on again on every click, and each real change of a menu or an action makes
/// every menu, tool bar and shortcut that shows it take the change in (a tool bar lays itself and the
/// window out again); a menu or an action switched off and on again within one batch is not touched at
/// all. A read gives what the object would show had every call gone to it at once, by the toolkit's
/// rules: a hidden action reads as disabled and keeps the last enabled wish for when it is shown, a menu
/// passes a switch on to its sub-menus (on only to those not switched off by themselves) and each menu
/// that changes switches its entry in the menu above, making an action uncheckable clears its check.
/// Outside a batch every call goes straight to the object.
///
/// Code that reads the objects by itself while a batch is open sees their states of before the batch:
/// flush() hands the states over first, settle() one menu's own. A change such code makes between two
/// uses of the batch is taken over when the batch is used again, as the last word on that state.
class WORKBENCH_EXPORT MenuStates
{
public:
    /// Opens a batch for its lifetime; the outermost one sets the states when it closes.
    class Batch
    {
    public:
        explicit Batch(MenuStates& states);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        MenuStates& states;
    };

    /// Off: every call goes straight to its object, as if no batch were open (the menu update as it
    /// was, kept for comparison).
    void setDeferred(bool deferred);

    void setEnabled(QAction* action, bool enabled);
    void setVisible(QAction* action, bool visible);
    void setCheckable(QAction* action, bool checkable);
    void setChecked(QAction* action, bool checked);
    bool isEnabled(const QAction* action);
    bool isVisible(const QAction* action);
    bool isChecked(const QAction* action);

    void setEnabled(QMenu* menu, bool enabled);
    bool isEnabled(const QMenu* menu);

    /// Sets what the batch holds on the objects now, for code that reads them by itself; the batch
    /// stays open.
    void flush();
    /// Sets the menu's own enabled state that the batch holds on the menu now, for code about to put
    /// sub-menus into it (a new sub-menu starts with the state its menu has); the batch stays open.
    void settle(QMenu* menu);
    /// As flush(), for the menu, the menus under it and their entries alone, for code that reads just
    /// those.
    void flush(QMenu* menu);

private:
    struct ActionState
    {
        QPointer<QAction> action;
        bool visible = true;
        /// The last enabled wish, which a hidden action keeps; unknown for an action hidden before the
        /// batch until the batch is told it.
        bool wish = true;
        bool wishKnown = true;
        bool checkable = false;
        bool checked = false;
        // What the action showed when the batch last looked: a difference is a change made outside.
        bool seenEnabled = true;
        bool seenVisible = true;
        bool seenCheckable = false;
        bool seenChecked = false;
        /// The batch the state belongs to; one of an earlier batch is read again from its action.
        unsigned batch = 0;
    };
    struct MenuState
    {
        QPointer<QMenu> menu;
        /// Switched off by a call of its own (the toolkit's forced-off mark).
        bool forced = false;
        bool disabled = false;
        bool seenForced = false;
        bool seenDisabled = false;
        unsigned batch = 0;
    };
    bool passing() const { return depth == 0 || !deferred; }
    /// The state the batch holds for the action, made from the action's own when it holds none; null
    /// for an action the batch leaves alone (one of an action group, whose members switch each other).
    ActionState* stateOf(const QAction* action);
    static void load(ActionState& state, QAction* action);
    static void takeOutsideChanges(ActionState& state);
    /// The index of the state the batch holds for the menu, made from the menu's own when it holds none.
    int menuStateOf(QMenu* menu);
    /// As the toolkit switches a menu that is a window: itself, its entry, and the sub-menus that follow.
    void switchHeld(int index, bool enabled);
    /// Sets the held menu's enabled state on it, keeping the forced-off mark as it is.
    static void switchReal(QMenu* menu, bool enabled);
    /// After a switch of the batch's own: what the held objects now show is no change from outside.
    void resync();
    void takeOutsideChangesOfAll();
    static void set(const ActionState& state);
    /// Sets the held menus on their menus, a menu before the menus under it (by the number with each).
    static void set(std::vector<std::pair<int, MenuState>>& held);
    void apply();

    int depth = 0;
    bool deferred = true;
    unsigned batch = 1;
    // The places stay from batch to batch (the same actions come back with every update).
    std::vector<ActionState> actions;
    QHash<const QObject*, int> actionIndex;
    std::vector<int> touched;
    std::vector<MenuState> menus;
    QHash<const QObject*, int> menuIndex;
    std::vector<int> touchedMenus;
};
