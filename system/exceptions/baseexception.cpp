/*
 * Builds the exception value that is thrown across the program and ties it to a dump. The main
 * constructor joins level, type and subcode into one code, then has a dump written from the
 * finished fields and keeps its path. Copies carry that path along, so the exception can be passed
 * by value. Dumps are keyed by code and place, and their timing comes from one clock shared by all
 * threads.
 */
#include "system/exceptions/baseexception.h"

#include "system/debug/dumpwriter.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>

// Writes no dump: code and line stay 0 and the texts empty. Qt's metatype system needs such a
// constructor.
BaseException::BaseException()
{
    registerMetaType();
}

// The parts are joined by OR, so a subcode must fit in 24 bits or it would alter the type:
// 0x80000000, 0x09000000 and 5 give 0x89000005.
BaseException::BaseException(int level, int type, int subcode, const QString& message, int line, const QString& file,
                             const QString& function)
    : message(message), code(level | type | subcode), line(line), file(file), function(function)
{
    // Runs in the body because the dump's reason text reads the fields initialised above.
    if (type != TYPE_REPORT)
        generateCallStack();
    registerMetaType();
}

BaseException::BaseException(const BaseException& other) = default;

BaseException& BaseException::operator=(const BaseException& other)
{
    if (this != &other) {
        message = other.message;
        code = other.code;
        line = other.line;
        file = other.file;
        function = other.function;
        callStack = other.callStack;
    }
    return *this;
}

BaseException::~BaseException() = default;

bool BaseException::operator==(const BaseException& other) const
{
    return code == other.code && file == other.file && line == other.line && function == other.function;
}

QString BaseException::getLevelStr() const
{
    // Compared as unsigned, since error and critical levels are negative as int.
    switch (static_cast<unsigned>(getLevel())) {
    case 0x40000000u:
        return QCoreApplication::translate("Application", "Warning");
    case 0x80000000u:
        return QCoreApplication::translate("Application", "Error");
    case 0xC0000000u:
        return QCoreApplication::translate("Application", "Critical");
    default:
        return QCoreApplication::translate("Application", "Unknown exception level");
    }
}

QString BaseException::generateCallStack(const QString& stack)
{
    callStack = stack;
    return callStack;
}

QString BaseException::generateCallStack()
{
    const QString reason = QStringLiteral("exception 0x") +
                           QString::number(static_cast<unsigned>(code), 16).rightJustified(8, QLatin1Char('0')) +
                           QStringLiteral(" at ") + file + QLatin1Char(':') + QString::number(line) +
                           QStringLiteral(" in ") + function + QStringLiteral(": ") + message;
    // One dump per place of the throw and code in a while: a damaged input refused again and again
    // (a library of many damaged parts) shares the first one's dump. The path is kept even when the
    // dump could not be written; it then names no file.
    const QString site = QString::number(static_cast<unsigned>(code), 16) + QLatin1Char(' ') + file + QLatin1Char(':') +
                         QString::number(line) + QLatin1Char(' ') + function;
    static QElapsedTimer clock;
    static QMutex clockMutex;
    qint64 nowMs = 0;
    {
        // Guards the check and start together; released before the dump is written, so a slow
        // write does not hold up other threads here.
        QMutexLocker lock(&clockMutex);
        if (!clock.isValid())
            clock.start();
        nowMs = clock.elapsed();
    }
    callStack = DumpWriter::writeDumpOnce(System::getTempPath(), site, reason, nowMs);
    return callStack;
}

void BaseException::registerMetaType()
{
    // The static makes registration happen once, even with several threads.
    static const int id = qRegisterMetaType<BaseException>("BaseException");
    Q_UNUSED(id);
}

void assert_raise(int subcode, const QString& message)
{
    // Records this function's place, not the caller's, so assertions with the same subcode compare
    // equal and share a dump key.
    throw BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_ASSERTION, subcode, message, __LINE__,
                        QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));
}
