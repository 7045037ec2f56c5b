/*
 * Keeps one row as parallel lists of names and values, each record with its own copy of the
 * header, so adding a column to one record leaves others alone. Access by name resolves to a
 * position first.
 */
#include "io/files/csvrecord.h"

CSVRecord::CSVRecord(const QString& separator, const QStringList& header, const QStringList& values)
    : separator(separator), header(header), values(values)
{
}

QString CSVRecord::get(const QString& name) const
{
    // An unknown name gives -1, which the index overload answers with an empty string.
    return get(header.indexOf(name));
}

QString CSVRecord::get(int index) const
{
    if (index < 0 || index >= values.size())
        return QString();
    return values.at(index);
}

bool CSVRecord::hasValue(const QString& name) const
{
    return header.contains(name);
}

void CSVRecord::set(const QString& name, const QString& value)
{
    const int index = header.indexOf(name);
    if (index >= 0 && index < values.size()) {
        values[index] = value;
        return;
    }
    header.append(name);
    values.append(value);
}

void CSVRecord::set(int index, const QString& value)
{
    if (index >= 0 && index < values.size())
        values[index] = value;
}

QString CSVRecord::toString() const
{
    QString text;
    const QStringList list = toStringList();
    for (int i = 0; i < list.size(); ++i) {
        if (i > 0)
            text += separator;
        text += QLatin1Char('"') + list.at(i) + QLatin1Char('"');
    }
    return text;
}

// Follows the header's length, not that of the values: three names with two values give a third,
// empty entry.
QStringList CSVRecord::toStringList() const
{
    QStringList list;
    list.reserve(header.size());
    for (int i = 0; i < header.size(); ++i)
        list.append(get(i));
    return list;
}
