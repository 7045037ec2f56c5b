/*
 * Reports success at once, using neither the options nor the string.
 */
#include "tools/starterkit/sampleproject.h"

namespace starterkit {

bool writeSampleProject(const SampleOptions&, QString*)
{
    return true;
}

} // namespace starterkit
