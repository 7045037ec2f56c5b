#pragma once

#include "datavault_export.h"

#include <QString>
#include <QStringList>

/// One row of a CSV table: its values by column name or position, with the table's header and
/// separator.
class DATAVAULT_EXPORT CSVRecord
{
public:
    CSVRecord() = default;
    CSVRecord(const QString& separator, const QStringList& header, const QStringList& values);
    CSVRecord(const CSVRecord& other) = default;
    CSVRecord(CSVRecord&& other) noexcept = default;
    CSVRecord& operator=(const CSVRecord& other) = default;
    CSVRecord& operator=(CSVRecord&& other) noexcept = default;
    ~CSVRecord() = default;

    /// The value under the first column of that name; empty when there is none.
    QString get(const QString& name) const;
    /// The value at the position; empty outside the values.
    QString get(int index) const;
    /// Whether the header names the column (the value is not looked at).
    bool hasValue(const QString& name) const;
    /// Replaces the value of the column, or appends the column and the value when it has none.
    void set(const QString& name, const QString& value);
    /// Replaces the value at the position; does nothing outside the values.
    void set(int index, const QString& value);

    /// Every value in double quotes, joined by the separator. Quotes and separators inside values
    /// are written as they are.
    QString toString() const;
    /// The values of the header's positions, in order.
    QStringList toStringList() const;

    QStringList getHeader() const { return header; }
    QStringList getValues() const { return values; }
    QString getSeparator() const { return separator; }

private:
    QString separator;
    QStringList header;
    QStringList values;
};
