#include "io/files/csvparser.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

QStringList splitTrimmed(const QString& line, const QString& separator)
{
    QStringList parts = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

} // namespace

CSVParser::CSVParser(const QString& separator, QObject* parent) : QObject(parent), separator(separator) {}

bool CSVParser::parse(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        lastStatus = QStringLiteral("Nie udało się otworzyć pliku ") + path;
        return false;
    }
    return parse(&file);
}

bool CSVParser::parse(const QByteArray& data)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return parse(&buffer);
}

bool CSVParser::parse(QIODevice* device)
{
    QTextStream stream(device);
    // The local 8-bit encoding is UTF-8 on this platform, whatever locale the process runs in; a
    // byte-order mark still selects its Unicode encoding.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);

    header = stream.readLine().split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (int i = 0; i < header.size(); ++i) {
        header[i] = header[i].trimmed();
        if (header.count(header[i]) > 1)
            lastStatus = QStringLiteral("Nazwy kolumn powinny być unikalne: ") + header[i];
    }

    int line = 1;
    while (!stream.atEnd()) {
        CSVRecord record(separator, header, splitTrimmed(stream.readLine(), separator));
        ++line;
        if (record.getValues().size() != header.size()) {
            lastStatus = QStringLiteral("Nieprawidłowa ilość kolumn w linii ") + QString::number(line);
            return false;
        }
        records.append(record);
    }
    fillColumns();
    return true;
}

void CSVParser::fillColumns()
{
    columns.clear();
    for (int i = 0; i < header.size(); ++i) {
        QStringList column;
        column.reserve(records.size());
        for (const CSVRecord& record : qAsConst(records))
            column.append(record.get(i));
        columns.append(column);
    }
}

QList<CSVRecord> CSVParser::findRecords(const QString& column, const QString& value) const
{
    QList<CSVRecord> found;
    const int index = header.indexOf(column.trimmed());
    if (index < 0)
        return found;
    const QString wanted = value.trimmed();
    for (const CSVRecord& record : records) {
        if (record.get(index) == wanted)
            found.append(record);
    }
    return found;
}

QList<CSVRecord> CSVParser::findRecords(const QString& value) const
{
    QList<CSVRecord> found;
    const QString wanted = value.trimmed();
    for (const CSVRecord& record : records) {
        if (record.getValues().contains(wanted))
            found.append(record);
    }
    return found;
}

QStringList CSVParser::getColumn(const QString& name) const
{
    const int index = header.indexOf(name.trimmed());
    // After a parse that stopped on a bad line the columns may be older than the header.
    if (index < 0 || index >= columns.size())
        return QStringList();
    return columns.at(index);
}

QByteArray CSVParser::save() const
{
    QString text = header.join(separator) + QLatin1Char('\n');
    for (const CSVRecord& record : records)
        text += record.toStringList().join(separator) + QLatin1Char('\n');
    return text.toUtf8();
}

bool CSVParser::save(QIODevice* device)
{
    if (!device || !device->isWritable())
        return false;
    const QByteArray bytes = save();
    return device->write(bytes) == bytes.size();
}

bool CSVParser::save(const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        lastStatus = file.errorString();
        return false;
    }
    if (!save(&file)) {
        file.cancelWriting();
        lastStatus = file.errorString();
        return false;
    }
    if (!file.commit()) {
        lastStatus = file.errorString();
        return false;
    }
    return true;
}
