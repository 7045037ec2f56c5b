/*
 * Supplies the functions that stand behind the two replaceable designer calls until others are
 * assigned, and puts them back on request.
 */
#include "command/cmd/designerseams.h"

namespace cmd {

namespace {

// Ignores the designer and skips empty pointers, so a list with gaps still changes its other
// compositions.
void modelTransparency(Designer*, const QList<CompositionPtr>& compositions, bool transparent)
{
    for (const auto& composition : compositions) {
        if (!composition)
            continue;
        if (transparent)
            composition->setTransparency();
        else
            composition->resetTransparency();
    }
}

void noEditModeRefresh(Designer*) {}

} // namespace

std::function<void(Designer*, const QList<CompositionPtr>&, bool)> DesignerSeams::transparency = modelTransparency;
std::function<void(Designer*)> DesignerSeams::refreshEditMode = noEditModeRefresh;

void DesignerSeams::restoreDefaults()
{
    transparency = modelTransparency;
    refreshEditMode = noEditModeRefresh;
}

} // namespace cmd
