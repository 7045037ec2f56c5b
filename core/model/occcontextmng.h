#pragma once

#include "corpus_export.h"

#include <AIS_InteractiveContext.hxx>
#include <NCollection_List.hxx>
#include <Standard_Handle.hxx>

/// Guards a change of the context's displayed objects so that the selection modes the designer has
/// switched on survive it. Construct it on the stack, call pushState, display, erase or remove
/// presentations, then call popState: every selection mode (other than 0, the whole object) that was
/// active on a displayed shape presentation before pushState is active afterwards on every displayed
/// shape presentation, also on those displayed in between. Takes no lock; callers hold the context
/// mutex around the whole sequence where they have one.
class CORPUS_EXPORT OCCContextMng
{
public:
    /// One guard around many changes of the context's displayed objects on this thread: the guards made
    /// meanwhile for the same context do nothing, and this one records the modes when it is made and
    /// activates them when it goes. The end state is the one the guards of the single changes give, at
    /// the cost of one walk over the displayed objects instead of two per change.
    class CORPUS_EXPORT Batch
    {
    public:
        explicit Batch(const opencascade::handle<AIS_InteractiveContext>& context);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        const AIS_InteractiveContext* previous = nullptr;
        OCCContextMng* guard = nullptr;
    };

    explicit OCCContextMng(opencascade::handle<AIS_InteractiveContext> context);
    ~OCCContextMng();

    /// Activates a selection mode of a presentation in the context. A presentation shown without
    /// selection (a selection frame) is registered with the selection manager first: activated
    /// unregistered, its entities would enter the selector where its removal from the context cannot
    /// take them out, and the selector would read them after they were cleared.
    static void activate(const opencascade::handle<AIS_InteractiveContext>& context,
                         const opencascade::handle<AIS_InteractiveObject>& object, Standard_Integer mode);

    /// Records the modes other than 0 active on the displayed shape presentations.
    void pushState();
    /// Activates the recorded modes on every displayed shape presentation; nothing when none were
    /// recorded. The record stays, so a second popState does the same again.
    void popState();

private:
    bool nothingSaved = true;
    opencascade::handle<AIS_InteractiveContext> context;
    NCollection_List<Standard_Integer> savedModes;
};
