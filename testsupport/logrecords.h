#pragma once

#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <QList>
#include <QString>

#include <memory>

namespace zoktest {

/// Collects the records of the program log from construction on, with their levels: a report collector
/// is added to the process logger with no level filter, and what it held before is dropped.
/// The logger adds its collector once per process and not while "System/Error handle/Turn off" reads
/// true: make the first one before a test stores anything there.
class LogRecords
{
public:
    LogRecords()
    {
        logger = System::getInstance()->getLogger(0);
        logger->addLogOutput(Logger::RAPORT, QString());
        logger->setLogTypeFilter(Logger::RAPORT, 0);
        for (const auto& output : logger->getOutputs())
            if (auto c = std::dynamic_pointer_cast<ErrorRaportLog>(output))
                collector = c;
        if (collector)
            collector->takeRaports();
    }

    /// Records of that level whose text contains the part.
    int count(unsigned short level, const QString& part)
    {
        int n = 0;
        for (const EMessage& m : records())
            if (m.getType() == level && m.getMessage().contains(part))
                ++n;
        return n;
    }

    /// Every record of the level, in order.
    int count(unsigned short level)
    {
        int n = 0;
        for (const EMessage& m : records())
            if (m.getType() == level)
                ++n;
        return n;
    }

    int total() { return records().size(); }

    const QList<EMessage>& records()
    {
        if (collector)
            for (const EMessage& m : collector->takeRaports())
                seen.append(m);
        return seen;
    }

    bool available() const { return collector != nullptr; }

private:
    std::shared_ptr<Logger> logger;
    std::shared_ptr<ErrorRaportLog> collector;
    QList<EMessage> seen;
};

} // namespace zoktest
