#pragma once

#include "editkit_export.h"

#include "core/model/projects/composition.h"

#include <QList>

#include <functional>

class Designer;

namespace cmd {

/// Designer operations the commands need from designers that live above or beside this library
/// (the 3D designer's transparency fade, the sheet designer's edit-mode refresh). The program sets
/// them to the real designer calls when it starts; until then the defaults below act on the model
/// alone, which is what a designer does with its animations switched off.
struct EDITKIT_EXPORT DesignerSeams
{
    /// Makes the compositions transparent (true) or opaque again (false) in the designer's view.
    /// Default: Composition::setTransparency / Composition::resetTransparency on each.
    static std::function<void(Designer*, const QList<CompositionPtr>&, bool)> transparency;
    /// Applies the sheet designer's edit mode again. Default: nothing.
    static std::function<void(Designer*)> refreshEditMode;

    /// Puts both back to their defaults.
    static void restoreDefaults();
};

} // namespace cmd
