/*
 * Supplies the library's name from a compile-time string literal, without heap allocation.
 */
#include "gui/frames/workbench.h"

namespace workbench {

QString libraryName()
{
    return QStringLiteral("workbench");
}

} // namespace workbench
