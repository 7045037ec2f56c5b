#pragma once

// Records the toolkit's messages (qDebug, qWarning, qCritical) while it lives, and passes them on to
// the handler that was there before.

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPair>
#include <QString>
#include <QtGlobal>

namespace toolmessages {

class Recorder
{
public:
    Recorder()
    {
        current() = this;
        previous = qInstallMessageHandler(&Recorder::handle);
    }
    ~Recorder()
    {
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    /// The texts of that type, in order.
    QStringList texts(QtMsgType type) const
    {
        QMutexLocker lock(&mutex);
        QStringList result;
        for (const auto& message : messages)
            if (message.first == type)
                result << message.second;
        return result;
    }
    /// How many messages of that type contain the part.
    int count(QtMsgType type, const QString& part) const
    {
        int n = 0;
        for (const QString& text : texts(type))
            n += text.contains(part) ? 1 : 0;
        return n;
    }

private:
    static Recorder*& current()
    {
        static Recorder* recorder = nullptr;
        return recorder;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (Recorder* recorder = current()) {
            {
                QMutexLocker lock(&recorder->mutex);
                recorder->messages.append({type, text});
            }
            if (recorder->previous)
                recorder->previous(type, context, text);
        }
    }

    mutable QMutex mutex;
    QList<QPair<QtMsgType, QString>> messages;
    QtMessageHandler previous = nullptr;
};

} // namespace toolmessages
