/*
 * Hands out the library's name as a constant string, without allocating.
 */
#include "tools/auxkit.h"

namespace auxkit {

QString libraryName()
{
    return QStringLiteral("auxkit");
}

} // namespace auxkit
