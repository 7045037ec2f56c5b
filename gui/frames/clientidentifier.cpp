#include "gui/frames/clientidentifier.h"

#include "system/logger/emessage.h"
#include "system/system.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUuid>

namespace {

/// A stored identifier is one UUID in its text form without braces: anything longer is no identifier.
constexpr qint64 STORED_LIMIT = 64;

QString textOf(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces);
}

} // namespace

QString ClientIdentifier::value()
{
    return valueIn(System::getUserAppDataPath());
}

QString ClientIdentifier::valueIn(const QString& folder)
{
    const QString path = QDir(folder).filePath(QString::fromLatin1(FILE_NAME));
    QFile stored(path);
    if (stored.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = stored.read(STORED_LIMIT + 1).trimmed();
        const QUuid id = QUuid::fromString(QLatin1String(bytes));
        if (bytes.size() <= STORED_LIMIT && !id.isNull())
            return textOf(id);
        ZOK_LOG(EMessage::WARN, QStringLiteral("Niepoprawny identyfikator klienta w %1, tworzę nowy").arg(path));
    }

    const QString created = textOf(QUuid::createUuid());
    QDir().mkpath(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(created.toLatin1() + '\n') < 0 || !file.commit())
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Nie można zapisać identyfikatora klienta %1: %2").arg(path, file.errorString()));
    return created;
}
