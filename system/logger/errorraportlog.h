#pragma once

#include "system/logger/emessage.h"
#include "system/logger/logoutput.h"

#include <QList>

#include <atomic>

/// Log output that keeps whole records instead of lines, so that an error report can carry the
/// records that led up to a failure. Records from many threads are collected under the output's
/// mutex; a report manager takes them away with takeRaports.
class FOUNDATION_EXPORT ErrorRaportLog : public LogOutput
{
public:
    /// Oldest records are dropped beyond this many: the program log keeps a collector for the whole
    /// run, and a report only needs the records just before the failure.
    static constexpr int MAX_RECORDS = 1000;

    explicit ErrorRaportLog(quint16 filter = 1);
    ~ErrorRaportLog() override;

    bool init() override;
    bool deinit() override;
    /// Keeps a copy of the record (and of the exception it was made from).
    void write(EMessage* message) override;
    /// A collector keeps records only; lines are refused with a debug message.
    void write(const QString& line) override;

    /// The records collected since the last take, oldest first; the collector is left empty.
    QList<EMessage> takeRaports();

    /// Tells a report manager draining this collector to finish. Records are still accepted.
    void stop();
    bool getStopFlag() const;

private:
    QList<EMessage> records;
    std::atomic<bool> stopFlag{false};
};
