#pragma once

#include "foundation_export.h"

#include <QString>

#include <memory>

class BaseException;

/// One log record: level, text and the place it comes from, optionally made from an exception.
/// A record made from an exception keeps its own copy of it, so records kept after the exception
/// is gone (the report collector keeps them) never read a freed object.
class FOUNDATION_EXPORT EMessage
{
public:
    enum Level : unsigned short {
        LEVEL_UNKNOWN = 0,
        DEBUG = 1,
        INFO = 2,
        WARN = 4,
        ERR = 8,
        CRIT = 16,
    };

    EMessage(unsigned short level, int line, const QString& file, const QString& function, const QString& message);
    explicit EMessage(const BaseException* exception);
    explicit EMessage(const QString& message);
    EMessage(const EMessage& other);
    EMessage(EMessage&& other) noexcept;
    EMessage& operator=(const EMessage& other);
    EMessage& operator=(EMessage&& other) noexcept;
    ~EMessage();

    QString getMessage() const { return message; }
    QString getFileName() const { return file; }
    QString getMethodName() const { return function; }
    int getLineNumber() const { return line; }
    unsigned short getType() const { return level; }
    QString getStringType() const;
    QString getMinidump() const { return minidump; }
    /// The exception this record was made from, or null.
    const BaseException* getBaseException() const { return exception.get(); }

    /// The message becomes the prefix directly followed by the old message.
    void setMessagePrefix(const QString& prefix);
    void setMinidump(const QString& path);

    /// Name of a level: "DEBUG", "INFO", "WARN", "ERR", "CRIT", otherwise "UNKNOWN".
    static QString levelName(unsigned short level);

protected:
    void initBaseException(const BaseException* exception);

private:
    QString message;
    int line = 0;
    QString file;
    QString function;
    QString minidump;
    unsigned short level = INFO;
    std::shared_ptr<const BaseException> exception;
};

/// Logs a record on the program log (logger 0) with the place of the call filled in.
#define ZOK_LOG(level, text)                                                                                           \
    ::zokLog(EMessage((level), __LINE__, QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO), (text)))

/// Hands a record to the program log (logger 0 of System).
FOUNDATION_EXPORT void zokLog(const EMessage& message);
