/*
 * Collects copies of records in a bounded list until takeRaports() removes them. The stop flag is
 * atomic and separate from the mutex, so it can be polled without waiting for writers.
 */
#include "system/logger/errorraportlog.h"

#include <QDebug>

ErrorRaportLog::ErrorRaportLog(quint16 filter) : LogOutput(filter)
{
    type = RAPORT_LOG;
}

ErrorRaportLog::~ErrorRaportLog()
{
    stop();
}

bool ErrorRaportLog::init()
{
    QMutexLocker lock(&mutex);
    open = true;
    return true;
}

bool ErrorRaportLog::deinit()
{
    QMutexLocker lock(&mutex);
    open = false;
    return true;
}

void ErrorRaportLog::write(EMessage* message)
{
    if (!message)
        return;
    QMutexLocker lock(&mutex);
    // Appending comes first, so record 1001 pushes out the oldest and 1000 remain.
    records.append(*message);
    if (records.size() > MAX_RECORDS)
        records.removeFirst();
}

void ErrorRaportLog::write(const QString&)
{
    qDebug() << "can't be using QString report!!!";
}

QList<EMessage> ErrorRaportLog::takeRaports()
{
    QMutexLocker lock(&mutex);
    QList<EMessage> taken;
    // Swapping keeps the lock short and leaves no gap in which a record could be lost.
    taken.swap(records);
    return taken;
}

void ErrorRaportLog::stop()
{
    stopFlag.store(true);
}

bool ErrorRaportLog::getStopFlag() const
{
    return stopFlag.load();
}
