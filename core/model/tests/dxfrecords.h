#pragma once

// Reading back the DXF files the exports write: the records of a section with their groups in
// order, and whether the other programs the tests compare against are installed.

#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextCodec>

namespace dxfrecords {

/// One entity or table entry of a written file: its kind and its groups in order.
struct Record
{
    QString kind;
    QList<QPair<int, QString>> groups;

    QString value(int code, int nth = 0) const
    {
        for (const auto& g : groups)
            if (g.first == code && nth-- == 0)
                return g.second;
        return QString();
    }
    double number(int code) const { return value(code).toDouble(); }
};

/// The records of the named section (ENTITIES, TABLES, HEADER).
inline QList<Record> section(const QString& path, const QString& name)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList lines = QTextCodec::codecForName("Windows-1250")
                                  ->toUnicode(file.readAll())
                                  .split(QRegularExpression(QStringLiteral("\r?\n")));
    QList<Record> records;
    bool inside = false;
    for (int i = 0; i + 1 < lines.size(); i += 2) {
        const int code = lines.at(i).trimmed().toInt();
        const QString value = lines.at(i + 1);
        if (code == 2 && !inside && value == name && i >= 2 && lines.at(i - 1) == "SECTION") {
            inside = true;
            continue;
        }
        if (!inside)
            continue;
        if (code == 0 && value == "ENDSEC")
            break;
        if (code == 0 || (name == "HEADER" && code == 9)) {
            records.append(Record{value, {}});
            continue;
        }
        if (!records.isEmpty())
            records.last().groups.append(qMakePair(code, value));
    }
    return records;
}

inline QList<Record> ofKind(const QList<Record>& records, const QString& kind)
{
    QList<Record> out;
    for (const auto& r : records)
        if (r.kind == kind)
            out.append(r);
    return out;
}

/// python3 with ezdxf.
inline bool haveEzdxf()
{
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import ezdxf"});
    return probe.waitForFinished(60000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

} // namespace dxfrecords
