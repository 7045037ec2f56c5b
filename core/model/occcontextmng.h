#pragma once

#include "corpus_export.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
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
        /// A batch whose modes the caller's guard keeps: the guards made meanwhile do nothing, and this one
        /// neither records nor activates; the caller gives the recorded modes to the presentations it
        /// changed (popState with a list). For a change made in parts over several turns of the event loop,
        /// where a walk over every displayed object in each part would make the whole change quadratic.
        Batch(const opencascade::handle<AIS_InteractiveContext>& context, const OCCContextMng& keeper);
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
    /// Records the modes other than 0 active on those of the presentations that are displayed shape
    /// presentations, in place of the record before; false, keeping the record before, when none is.
    bool pushState(const AIS_ListOfInteractive& presentations);
    /// Activates the recorded modes on every displayed shape presentation; nothing when none were
    /// recorded. The record stays, so a second popState does the same again.
    void popState();
    /// Activates the recorded modes on those of the presentations that are displayed shape presentations.
    void popState(const AIS_ListOfInteractive& presentations);
    /// Whether the record holds a mode to activate.
    bool hasSavedModes() const { return !nothingSaved; }

    /// Those of the presentations that the context displays and that are shape presentations.
    static AIS_ListOfInteractive displayedShapesAmong(const opencascade::handle<AIS_InteractiveContext>& context,
                                                      const AIS_ListOfInteractive& presentations);

private:
    void record(const AIS_ListOfInteractive& shapes);
    void restore(const AIS_ListOfInteractive& shapes);

    bool nothingSaved = true;
    opencascade::handle<AIS_InteractiveContext> context;
    NCollection_List<Standard_Integer> savedModes;
};
