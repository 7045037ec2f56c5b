/*
 * Reads delimited text into a header, a list of records and a column-by-column copy, and writes
 * the table back. The file and byte-array parse overloads open a device and hand it to the device
 * overload, which splits line by line or, in quoted mode, gives the whole text to QuotedReader.
 * Records pile up over successive parses while the header is replaced; fillColumns then rebuilds
 * the columns that getColumn serves, whereas findRecords walks the records. Quoted mode has to be
 * chosen before parse, as it also decides how the input is opened.
 */
#include "io/files/csvparser.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QTextCodec>
#include <QTextStream>

namespace {

// Empty parts are kept so that positions still match the header: with ";" the line "a; ;b" gives
// "a", "" and "b", three values rather than two.
QStringList splitTrimmed(const QString& line, const QString& separator)
{
    QStringList parts = line.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

const QString WRONG_COUNT = QStringLiteral("Nieprawidłowa ilość kolumn w linii ");

/// Splits quoted text into records, one pass over the text. Stops at a quote that is never closed.
class QuotedReader
{
public:
    QuotedReader(const QString& text, const QString& separator) : text(text), separator(separator) {}

    bool atEnd() const { return pos >= text.size(); }
    /// The line the last record began on (1-based).
    int recordLine() const { return startLine; }
    bool unclosedQuote() const { return unclosed; }

    /// The next record's fields; false when the text ends inside a quote.
    bool next(QStringList& fields)
    {
        fields.clear();
        startLine = line;
        for (;;) {
            QString field;
            if (!readField(field))
                return false;
            fields.append(field);
            // Text that ends right after a separator has already had its last field added by
            // another round of the loop: "a;" gives "a" and "".
            if (atEnd())
                return true;
            if (text.at(pos) == QLatin1Char('\n')) {
                // Consuming the line feed here means that atEnd holds after a final line end, so
                // no empty record follows it.
                ++pos;
                ++line;
                return true;
            }
            pos += separator.size(); // readField stopped at a separator
        }
    }

private:
    // An empty separator must not match: the comparison would hold at every position, and next
    // would loop without moving past unquoted text.
    bool atSeparator() const { return !separator.isEmpty() && text.midRef(pos, separator.size()) == separator; }
    bool atLineEnd() const
    {
        // A carriage return ends the line only when a line feed follows; a lone one is read as
        // part of the field.
        return text.at(pos) == QLatin1Char('\n') ||
               (text.at(pos) == QLatin1Char('\r') && pos + 1 < text.size() && text.at(pos + 1) == QLatin1Char('\n'));
    }
    /// Leaves pos at the separator, the "\n" of the line end or the end of the text.
    void stepOverLineEnd()
    {
        if (text.at(pos) == QLatin1Char('\r'))
            ++pos;
    }

    bool readField(QString& field)
    {
        int start = pos;
        while (start < text.size() && (text.at(start) == QLatin1Char(' ') || text.at(start) == QLatin1Char('\t')))
            ++start;
        if (start < text.size() && text.at(start) == QLatin1Char('"')) {
            pos = start + 1;
            for (;;) {
                const int quote = text.indexOf(QLatin1Char('"'), pos);
                if (quote < 0) {
                    unclosed = true;
                    pos = text.size();
                    return false;
                }
                const QStringRef part = text.midRef(pos, quote - pos);
                // Line breaks inside the quotes are data, yet they still count for the line
                // numbers in messages.
                line += part.count(QLatin1Char('\n'));
                field += part;
                pos = quote + 1;
                // Two quotes in a row stand for one and the field goes on: "a""b" is read as a,
                // then a quote, then b.
                if (pos < text.size() && text.at(pos) == QLatin1Char('"')) {
                    field += QLatin1Char('"');
                    ++pos;
                    continue;
                }
                break;
            }
            // Whatever follows the closing quote up to the separator is kept, as lenient readers do.
            const int tail = pos;
            while (!atEnd() && !atSeparator() && !atLineEnd())
                ++pos;
            field += text.midRef(tail, pos - tail);
            field = field.trimmed();
        } else {
            while (!atEnd() && !atSeparator() && !atLineEnd())
                ++pos;
            field = text.mid(start, pos - start).trimmed();
        }
        // Moves from "\r\n" to its "\n", the one character next tests for before it takes the stop
        // for a separator.
        if (!atEnd() && atLineEnd())
            stepOverLineEnd();
        return true;
    }

    // Only references are held, so the text and the separator must outlive the reader.
    const QString& text;
    const QString& separator;
    int pos = 0;
    int line = 1;
    int startLine = 1;
    bool unclosed = false;
};

} // namespace

CSVParser::CSVParser(const QString& separator, QObject* parent) : QObject(parent), separator(separator) {}

bool CSVParser::parse(const QString& path)
{
    QFile file(path);
    // Quoted fields keep their carriage returns: only the parser decides what ends a line.
    if (!file.open(quoted ? QIODevice::ReadOnly : QIODevice::ReadOnly | QIODevice::Text)) {
        lastStatus = QStringLiteral("Nie udało się otworzyć pliku ") + path;
        return false;
    }
    return parse(&file);
}

bool CSVParser::parse(const QByteArray& data)
{
    // QBuffer wants a pointer to a non-const array, hence the copy.
    QByteArray copy = data;
    QBuffer buffer(&copy);
    buffer.open(quoted ? QIODevice::ReadOnly : QIODevice::ReadOnly | QIODevice::Text);
    return parse(&buffer);
}

bool CSVParser::parse(QIODevice* device)
{
    if (quoted) {
        // Read as a whole, since a quoted field may run over any number of lines.
        QByteArray bytes = device->readAll();
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes.remove(0, 3);
        return parseQuoted(QString::fromUtf8(bytes));
    }

    QTextStream stream(device);
    // The local 8-bit encoding is UTF-8 on this platform, whatever locale the process runs in; a
    // byte-order mark still selects its Unicode encoding.
    stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);

    takeHeader(splitTrimmed(stream.readLine(), separator));

    int line = 1;
    while (!stream.atEnd()) {
        CSVRecord record(separator, header, splitTrimmed(stream.readLine(), separator));
        ++line;
        if (record.getValues().size() != header.size()) {
            lastStatus = WRONG_COUNT + QString::number(line);
            return false;
        }
        records.append(record);
    }
    fillColumns();
    return true;
}

// A repeated name does not stop the parse: only lastStatus is set, so parse can return true with a
// message waiting there.
void CSVParser::takeHeader(const QStringList& names)
{
    header = names;
    for (const QString& name : header) {
        if (header.count(name) > 1)
            lastStatus = QStringLiteral("Nazwy kolumn powinny być unikalne: ") + name;
    }
}

// Records are added as they are read, and the columns are rebuilt on each way out, failures
// included. If the quote left open is in the header line, the former header stays in place.
bool CSVParser::parseQuoted(const QString& text)
{
    QuotedReader reader(text, separator);
    QStringList fields;
    bool ok = reader.next(fields);
    if (ok) {
        takeHeader(fields);
        while (!reader.atEnd()) {
            if (!reader.next(fields)) {
                ok = false;
                break;
            }
            if (fields.size() != header.size()) {
                lastStatus = WRONG_COUNT + QString::number(reader.recordLine());
                fillColumns();
                return false;
            }
            records.append(CSVRecord(separator, header, fields));
        }
    }
    if (!ok)
        lastStatus = QStringLiteral("Niezamknięty cudzysłów w linii ") + QString::number(reader.recordLine());
    fillColumns();
    return ok;
}

// Covers all records, those of earlier parses too, under the current header. A record with fewer
// values than the header adds empty strings, so each column is as long as the list of records.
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
    // Stored names are already trimmed, so trimming the argument is enough to match them.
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
        // Compares whole values, not parts of them, and adds a record once even if several columns
        // hold the value.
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
    // A short write counts as a failure, not just the -1 of an error.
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
    // QSaveFile writes to a temporary file and puts it in place of the target only here, so a
    // failure before this leaves the old content.
    if (!file.commit()) {
        lastStatus = file.errorString();
        return false;
    }
    return true;
}
