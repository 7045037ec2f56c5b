#pragma once

#include "datavault_export.h"
#include "io/files/csvrecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;

/// Reads a delimited text table whose first line names the columns. By default there is no quoting:
/// every line is split at each occurrence of the separator and white space around names and values
/// is dropped. In the quoted mode (setQuotedFields) a field that begins with a double quote runs to
/// the closing quote and may hold the separator, line breaks and doubled quotes (one quote each);
/// like unquoted ones, it is trimmed. Both modes accept CRLF line
/// ends and a UTF-8 byte-order mark. Errors are reported by a false result and getLastStatus,
/// never by exceptions; the records before a bad one stay.
class DATAVAULT_EXPORT CSVParser : public QObject
{
    Q_OBJECT

public:
    explicit CSVParser(const QString& separator, QObject* parent = nullptr);

    /// Opt-in quoted fields (see the class); off by default.
    void setQuotedFields(bool on) { quoted = on; }
    bool hasQuotedFields() const { return quoted; }

    /// Parses the file; records are appended to those of earlier parses, the header is replaced.
    bool parse(const QString& path);
    /// Parses the bytes as the content of a file.
    bool parse(const QByteArray& data);

    /// Copies of the records whose value in the column equals the value (both trimmed, exact).
    QList<CSVRecord> findRecords(const QString& column, const QString& value) const;
    /// Copies of the records that hold the value (trimmed, exact) in any column.
    QList<CSVRecord> findRecords(const QString& value) const;
    /// The values of the first column of that name; empty when the header has no such column.
    QStringList getColumn(const QString& name) const;
    QStringList getHeader() const { return header; }
    QList<CSVRecord> getRecords() const { return records; }
    QString getLastStatus() const { return lastStatus; }

    /// Writes the header and the records as plain separated lines, the form parse reads back. The
    /// file is replaced only when everything was written.
    bool save(const QString& path);
    bool save(QIODevice* device);
    QByteArray save() const;

protected:
    bool parse(QIODevice* device);
    void fillColumns();

private:
    bool parseQuoted(const QString& text);
    void takeHeader(const QStringList& names);

    QString separator;
    QStringList header;
    QList<CSVRecord> records;
    QString lastStatus;
    QList<QStringList> columns;
    bool quoted = false;
};
