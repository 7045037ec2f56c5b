/*
 * Refuses every request and gives the reason when the caller passes a string.
 */
#include "tools/starterkit/starterlibrary.h"

namespace starterkit {

bool writeStarterLibrary(const LibraryOptions&, QString* error)
{
    if (error)
        *error = QStringLiteral("the starter library writer is not built yet");
    return false;
}

} // namespace starterkit
