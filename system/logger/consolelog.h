/*
 * Declares the standard output log, where init() and write() share one opening step that runs
 * under the inherited mutex.
 */
#pragma once

#include "system/logger/logoutput.h"

/// Log output on the process's standard output.
class FOUNDATION_EXPORT ConsoleLog : public LogOutput
{
public:
    explicit ConsoleLog(quint16 filter = 0);
    ~ConsoleLog() override;

    bool init() override;
    bool deinit() override;
    using LogOutput::write;
    void write(const QString& line) override;

private:
    bool initLocked();
};
