/*
 * Creates the marker file and closes it before the endless one-second sleeps begin.
 */
#include "gui/frames/mainframe/teststall.h"

#include <QFile>
#include <QThread>

void TestStall::holdForGood(const QByteArray& marker)
{
    QFile touched(QFile::decodeName(marker));
    touched.open(QIODevice::WriteOnly);
    touched.close();
    for (;;)
        QThread::sleep(1);
}
