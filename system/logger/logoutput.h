#pragma once

#include "foundation_export.h"

#include <QMutex>
#include <QString>

#include <atomic>

class EMessage;

/// Base of the outputs of a Logger. Each output serialises its own writes with its mutex, so that
/// records logged from many threads never interleave within a line.
class FOUNDATION_EXPORT LogOutput
{
public:
    enum LOG_TYPE { FILE_LOG = 0, CONSOLE_LOG = 1, RAPORT_LOG = 2, BASE_LOG = 3 };

    explicit LogOutput(quint16 filter = 1);
    virtual ~LogOutput();
    LogOutput(const LogOutput&) = delete;
    LogOutput& operator=(const LogOutput&) = delete;

    virtual bool init() { return false; }
    virtual bool deinit() { return false; }
    /// Takes a whole record; only the report collector keeps records.
    virtual void write(EMessage* message);
    /// Takes one formatted line.
    virtual void write(const QString& line) = 0;

    LOG_TYPE getLogType() const { return type; }
    quint16 getTypeFilter() const { return filter.load(std::memory_order_relaxed); }
    void setTypeFilter(quint16 value) { filter.store(value, std::memory_order_relaxed); }
    /// True when a record of this level passes the filter.
    bool accepts(quint16 level) const { return level >= getTypeFilter(); }
    bool isOpen() const { return open; }

protected:
    std::atomic<quint16> filter;
    bool open = false;
    QMutex mutex;
    LOG_TYPE type = BASE_LOG;
};
