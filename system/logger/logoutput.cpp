#include "system/logger/logoutput.h"

#include <cstdio>

LogOutput::LogOutput(quint16 filter) : filter(filter) {}

LogOutput::~LogOutput() = default;

void LogOutput::write(EMessage*)
{
    // Deliberately not through the toolkit's message handler: that one feeds the program log.
    std::fputs("not implemented in inherid class: write(Message *mess)\n", stderr);
}
