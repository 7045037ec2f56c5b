#pragma once

// A price list written by another program (Python's csv module) for the price and parameter tests.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace compositiontest {

/// Writes the rows (each a list of fields) with Python's csv writer and the ";" delimiter. Empty
/// error text on success; otherwise why it failed (python3 missing gives "no python3").
inline QString writePriceList(const QString& path, const QList<QStringList>& rows)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return QStringLiteral("no python3");
    QString script = QStringLiteral("import csv, sys\n"
                                    "rows = [line.split('\\x1f') for line in sys.argv[2].split('\\x1e')]\n"
                                    "with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                                    "    csv.writer(f, delimiter=';').writerows(rows)\n");
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(row.join(QChar(0x1f)));
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, path, lines.join(QChar(0x1e))});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace compositiontest
