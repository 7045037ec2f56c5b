#pragma once

#include "datavault_export.h"
#include "io/files/csvrecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QIODevice;

/// Reads a delimited text table whose first line names the columns. There is no quoting: every
/// line is split at each occurrence of the separator and white space around names and values is
/// dropped. Errors are reported by a false result and getLastStatus, never by exceptions.
class DATAVAULT_EXPORT CSVParser : public QObject
{
    Q_OBJECT

public:
    explicit CSVParser(const QString& separator, QObject* parent = nullptr);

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
    QString separator;
    QStringList header;
    QList<CSVRecord> records;
    QString lastStatus;
    QList<QStringList> columns;
};
