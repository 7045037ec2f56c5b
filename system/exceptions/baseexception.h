#pragma once

#include "foundation_export.h"

#include <QMetaType>
#include <QString>

/// The one exception class of the program: level, type and subcode joined in one code, the
/// message and the place of the throw. Constructing one (except of type 0x10000000) writes a
/// dump of the throwing thread into the temporary folder and keeps that file's path as the call
/// stack. Copies write nothing.
class FOUNDATION_EXPORT BaseException
{
public:
    // Levels (bits 30-31).
    static constexpr int LEVEL_UNKNOWN = 0x00000000;
    static constexpr int LEVEL_WARNING = 0x40000000;
    static constexpr int LEVEL_ERROR = static_cast<int>(0x80000000u);
    static constexpr int LEVEL_CRITICAL = static_cast<int>(0xC0000000u);

    // Types (bits 24-29), as the throw sites use them.
    static constexpr int TYPE_INVALID_ARGUMENT = 0x01000000;
    static constexpr int TYPE_INVALID_STATE = 0x02000000;
    static constexpr int TYPE_CANNOT_BUILD = 0x03000000;
    static constexpr int TYPE_NOT_IMPLEMENTED = 0x04000000;
    static constexpr int TYPE_OUT_OF_RANGE = 0x05000000;
    static constexpr int TYPE_WRONG_KIND = 0x06000000;
    static constexpr int TYPE_OUTPUT = 0x07000000;
    static constexpr int TYPE_UNREADABLE_DATA = 0x08000000;
    static constexpr int TYPE_MISSING = 0x09000000;
    static constexpr int TYPE_CRASH_SIGNAL = 0x0A000000;
    static constexpr int TYPE_ABORT = 0x0B000000;
    static constexpr int TYPE_UNEXPECTED = 0x0C000000;
    static constexpr int TYPE_FLOATING_POINT = 0x0D000000;
    static constexpr int TYPE_ASSERTION = 0x0F000000;
    static constexpr int TYPE_REPORT = 0x10000000; ///< made up after the fact; writes no dump
    static constexpr int TYPE_UNSUPPORTED_DATA = 0x11000000;

    BaseException();
    BaseException(int level, int type, int subcode, const QString& message, int line, const QString& file,
                  const QString& function);
    BaseException(const BaseException& other);
    BaseException& operator=(const BaseException& other);
    virtual ~BaseException();

    /// Equal when code, file, line and function are equal; messages are not compared.
    bool operator==(const BaseException& other) const;
    bool operator!=(const BaseException& other) const { return !(*this == other); }

    int getCode() const { return code; }
    int getLevel() const { return static_cast<int>(static_cast<unsigned>(code) & 0xC0000000u); }
    int getType() const { return code & 0x3F000000; }
    int getSubcode() const { return code & 0xFFFFFF; }
    QString getLevelStr() const;

    int getLineNumber() const { return line; }
    QString getMessage() const { return message; }
    QString getFileName() const { return file; }
    QString getMethodName() const { return function; }
    QString getCallStack() const { return callStack; }

    /// Stores the given text (for instance the dump of a crashed process) as the call stack.
    QString generateCallStack(const QString& stack);

protected:
    /// Writes a dump of the current thread and keeps its path as the call stack.
    QString generateCallStack();

private:
    static void registerMetaType();

    QString message;
    int code = 0;
    int line = 0;
    QString file;
    QString function;
    QString callStack;
};

Q_DECLARE_METATYPE(BaseException)

/// The program's assertion: always throws a BaseException of the assertion type.
[[noreturn]] FOUNDATION_EXPORT void assert_raise(int subcode, const QString& message);

/// Throws a BaseException with the place of the throw filled in.
#define ZOK_THROW(level, type, subcode, message)                                                                       \
    throw BaseException((level), (type), (subcode), (message), __LINE__, QStringLiteral(__FILE__),                     \
                        QString::fromLatin1(Q_FUNC_INFO))
