#pragma once

#include "foundation_export.h"

#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

class EMessage;
class ErrorRaportLog;
class LogOutput;

/// A numbered log: turns records into time-stamped lines and hands them to its outputs (a file,
/// the console, a collector for error reports), each with its own level filter. Copies share the
/// outputs. Safe to use from any thread.
class FOUNDATION_EXPORT Logger
{
public:
    enum Kind : quint8 { FILE = 1, CONSOLE = 2, RAPORT = 4 };
    using OutputList = std::vector<std::shared_ptr<LogOutput>>;

    explicit Logger(quint8 kinds = FILE | CONSOLE);
    Logger(const Logger& other);
    Logger& operator=(const Logger& other);
    virtual ~Logger();

    /// Adds the outputs of the given kinds that the logger lacks; a file output is named name + ".log".
    /// A collector (bit 4) takes its filter from "System/Error handle/Raporting level" and is not
    /// added while "System/Error handle/Turn off" is on; bit 4 is recorded either way, so a later
    /// call does not add one.
    void addLogOutput(quint8 kinds, const QString& name);
    /// Removes the first file output (bit 1) and the first console output (bit 2).
    void removeLogOutput(quint8 kinds);
    /// Sets the filter of the first output of each given kind.
    void setLogTypeFilter(quint8 kinds, quint16 filter);
    /// Sets the filter of every output.
    void setLogTypeFilter(quint16 filter);

    /// Formats the record and hands it to every output whose filter it passes. A collector gets the
    /// record itself, with the time text put in front of its message.
    void log(EMessage* message);
    void log(EMessage message);

    /// The report collector, or an empty pointer when the logger has none.
    std::shared_ptr<ErrorRaportLog> getRaportLog() const;

    quint8 getKinds() const;
    /// A snapshot of the outputs, in the order they were added.
    OutputList getOutputs() const;

    /// "[time] LEVEL function: message", with the place of the exception for a record made from one.
    static QString formatLine(const EMessage& message, const QString& timeText);
    /// The current local time as "yyyy/MM/dd hh:mm:ss.zzz".
    static QString currentTimeText();
    /// The given moment as local time, in the format of currentTimeText(). Made from the C library's
    /// local time, not through QDateTime::toString: the toolkit's calendar is set up lazily without a
    /// lock, and threads that format their first date at the same moment may get an empty text.
    static QString timeText(qint64 msecsSinceEpoch);

private:
    std::shared_ptr<const OutputList> snapshot() const;
    void replaceOutputs(OutputList outputs);
    std::shared_ptr<LogOutput> firstOfType(const OutputList& list, int type) const;

    mutable QMutex mutex;
    std::shared_ptr<const OutputList> outputs; // replaced, never changed in place
    quint8 kinds = 0;
};
