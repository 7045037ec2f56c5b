/*
 * Builds log records, either from plain values or from an exception, and hands them to logger 0.
 * An exception's level is translated to the record's own scale, its text and place are copied out,
 * and the exception itself is copied and shared by all copies of the record.
 */
#include "system/logger/emessage.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/logger.h"
#include "system/system.h"

EMessage::EMessage(unsigned short level, int line, const QString& file, const QString& function, const QString& message)
    : message(message), line(line), file(file), function(function), level(level)
{
}

EMessage::EMessage(const BaseException* exception)
{
    initBaseException(exception);
}

EMessage::EMessage(const QString& message)
    : message(message), line(0), file(QLatin1String("")), function(QLatin1String("")), level(INFO)
{
}

EMessage::EMessage(const EMessage& other) = default;
EMessage::EMessage(EMessage&& other) noexcept = default;
EMessage& EMessage::operator=(const EMessage& other) = default;
EMessage& EMessage::operator=(EMessage&& other) noexcept = default;
EMessage::~EMessage() = default;

QString EMessage::levelName(unsigned short level)
{
    switch (level) {
    case DEBUG:
        return QStringLiteral("DEBUG");
    case INFO:
        return QStringLiteral("INFO");
    case WARN:
        return QStringLiteral("WARN");
    case ERR:
        return QStringLiteral("ERR");
    case CRIT:
        return QStringLiteral("CRIT");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QString EMessage::getStringType() const
{
    return levelName(level);
}

void EMessage::setMessagePrefix(const QString& prefix)
{
    message.prepend(prefix);
}

void EMessage::setMinidump(const QString& path)
{
    minidump = path;
}

// With null, only the kept exception is dropped; the other fields stay, so a record constructed
// from null is an empty INFO one.
void EMessage::initBaseException(const BaseException* e)
{
    if (!e) {
        exception.reset();
        return;
    }
    switch (static_cast<unsigned>(e->getLevel())) {
    case 0x40000000u:
        level = WARN;
        break;
    case 0x80000000u:
        level = ERR;
        break;
    case 0xC0000000u:
        level = CRIT;
        break;
    // Any other level becomes 0, which passes only outputs whose filter is 0, as accepts() asks
    // for level >= filter.
    default:
        level = LEVEL_UNKNOWN;
        break;
    }
    message = e->getMessage();
    line = e->getLineNumber();
    file = e->getFileName();
    function = e->getMethodName();
    minidump.clear();
    // The copy is const because records copied from this one point to the same object.
    exception = std::make_shared<const BaseException>(*e);
}

void zokLog(const EMessage& message)
{
    // Without a logger 0 the record is silently dropped.
    if (auto logger = System::getInstance()->getLogger(0))
        logger->log(message);
}
