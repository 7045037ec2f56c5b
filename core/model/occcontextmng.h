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
    explicit OCCContextMng(opencascade::handle<AIS_InteractiveContext> context);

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
