#pragma once

namespace cmd {

/// The states an edit found before and left after its first run. The edit's reversal carries the pair
/// swapped and replays: it puts back its "after", which is the state before the edit; the reversal of
/// that reversal (a redo) swaps again and puts back the state the first run left. A replay never edits
/// anew, so that undo and redo give back exactly the stored values of before and after.
template <typename State> struct RecordedStates
{
    State before;
    State after;
    bool replay = false;

    /// The pair of the reversal.
    RecordedStates reversed() const
    {
        RecordedStates r;
        r.before = after;
        r.after = before;
        r.replay = true;
        return r;
    }
};

} // namespace cmd
