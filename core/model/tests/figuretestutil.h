#pragma once

// Helpers of the figure tests: the factory's stream form in memory and the handled-failure lines
// of the program log.

#include "core/model/models/figures/figure.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/system.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QRegularExpression>
#include <QStringList>

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <memory>

namespace figuretest {

inline void silenceKernel()
{
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();
}

/// The figure as serialize_child writes it.
inline QByteArray written(const std::shared_ptr<Figure>& figure)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    Figure::serialize_child(stream, figure);
    return bytes;
}

/// The figure read back by deserialize_child; where the stream stood afterwards goes to position.
inline std::shared_ptr<Figure> readBack(const QByteArray& bytes, int version = 101, bool is3d = true,
                                        qint64* position = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    std::shared_ptr<Figure> figure = Figure::deserialize_child(stream, version, is3d);
    if (position)
        *position = buffer.pos();
    return figure;
}

template <typename T> std::shared_ptr<T> roundTrip(const std::shared_ptr<T>& figure)
{
    return std::dynamic_pointer_cast<T>(readBack(written(figure)));
}

/// Collects the records of the program log from construction on.
class LogCapture
{
public:
    LogCapture()
    {
        logger = System::getInstance()->getLogger(0);
        logger->addLogOutput(Logger::RAPORT, QString());
        logger->setLogTypeFilter(Logger::RAPORT, 0); // a lowest level: every record
        for (const auto& output : logger->getOutputs())
            if (auto c = std::dynamic_pointer_cast<ErrorRaportLog>(output))
                collector = c;
        if (collector)
            collector->takeRaports();
    }

    QStringList messages()
    {
        QStringList texts;
        if (collector)
            for (const EMessage& m : collector->takeRaports()) {
                // The collector's records carry the time in front of the text.
                static const QRegularExpression time(
                    QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}"));
                texts << m.getMessage().remove(time);
            }
        return texts;
    }

    /// The "!!!HANDLE: " lines among the messages.
    QStringList handled() { return messages().filter(QRegularExpression(QStringLiteral("^!!!HANDLE: "))); }

    bool available() const { return collector != nullptr; }

private:
    std::shared_ptr<Logger> logger;
    std::shared_ptr<ErrorRaportLog> collector;
};

} // namespace figuretest
