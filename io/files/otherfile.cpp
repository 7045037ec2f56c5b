/*
 * Sends a frame through a data stream with writeRawData, which puts no length prefix before the
 * bytes, and reports the whole frame's size as written.
 */
#include "io/files/otherfile.h"

#include "system/exceptions/baseexception.h"

#include <QDataStream>

int OtherFile::writeStep(QByteArray frame)
{
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_6);
    if (stream.writeRawData(frame.constData(), frame.size()) != frame.size())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("Writing of %1 failed: %2").arg(getFilename(), file.errorString()));
    return frame.size();
}
