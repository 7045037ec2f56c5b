#pragma once

// Helpers of the table, valuation and composition-tree tests: library compositions built into trees,
// label parameters, wires with names and lengths, a price list written by Python's csv module and CSV
// files read back by it (csvread.py beside this file).

#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/pricemanager.h"
#include "core/model/projects/switchboardproject.h"
#include "system/settings/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tabletest {

/// A library composition (not a user one) named name, with its own CUID.
inline CompositionPtr comp(const QString& name)
{
    auto c = std::make_shared<Composition>();
    CUID cuid;
    cuid.setLibraryKey(1);
    c->setCUID(cuid);
    c->setCompositionName(name);
    return c;
}

/// The names of the compositions, in their order.
inline QStringList names(const QList<CompositionPtr>& list)
{
    QStringList result;
    for (const CompositionPtr& c : list)
        result << c->getCompositionName();
    return result;
}

/// A composition with the CUID of another one (an identical part).
inline CompositionPtr sameAs(const CompositionPtr& other, const QString& name)
{
    auto c = std::make_shared<Composition>();
    c->setCUID(other->getCUID());
    c->setCompositionName(name);
    return c;
}

inline CompositionPtr addChild(const CompositionPtr& parent, const CompositionPtr& child)
{
    parent->addComposition(child, false, true);
    return child;
}

inline void label(const CompositionPtr& c, const QString& key, const QString& text)
{
    c->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, text));
}

inline void makeVirtual(const CompositionPtr& c)
{
    c->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false,
                                            QStringLiteral("virtualComposition"), true));
}

inline std::shared_ptr<SwitchboardProject> project()
{
    return std::make_shared<SwitchboardProject>(false);
}

inline std::shared_ptr<ElectricWire> wire(const QString& name, float millimetres)
{
    auto w = std::make_shared<ElectricWire>();
    w->setName(name);
    w->setLength(millimetres);
    return w;
}

inline std::shared_ptr<ElectricScheme> scheme(const QString& name)
{
    auto s = std::make_shared<ElectricScheme>();
    s->setElectricSchemeName(name);
    return s;
}

inline QString python()
{
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}

/// The rows of a CSV file as Python's csv module reads them (delimiter of one character). Empty
/// error text on success.
inline QString readCsv(const QString& path, const QString& delimiter, QList<QStringList>& rows)
{
    const QString script = QDir(QStringLiteral(ZOK_TEST_DATA_DIR)).filePath(QStringLiteral("csvread.py"));
    QProcess process;
    process.start(python(), {script, path, delimiter});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString::fromLocal8Bit(process.readAllStandardError()) + QStringLiteral(" (python failed)");
    const QJsonDocument doc = QJsonDocument::fromJson(process.readAllStandardOutput());
    rows.clear();
    for (const QJsonValue& row : doc.array()) {
        QStringList fields;
        for (const QJsonValue& field : row.toArray())
            fields.append(field.toString());
        rows.append(fields);
    }
    return QString();
}

/// Writes the price list once per process and loads it into the price manager with Python's csv
/// writer and points the settings at it. Empty error text on success.
inline QString priceList()
{
    static QString error = [] {
        if (python().isEmpty())
            return QStringLiteral("no python3");
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prices.csv"));
        const QString script =
            QStringLiteral("import csv, sys\n"
                           "rows = [['Kod','Cena','Waluta'],['P-725','7,25','PLN'],['P-BIG','123456,78','PLN'],\n"
                           "        ['P-10','10','PLN'],['E-250','2,50','EUR'],['P-MLN','1234567,89','PLN'],\n"
                           "        ['P-HUGE','87654321,07','PLN']]\n"
                           "with open(sys.argv[1], 'w', newline='', encoding='utf-8') as f:\n"
                           "    csv.writer(f, delimiter=';').writerows(rows)\n");
        QProcess process;
        process.start(python(), {QStringLiteral("-c"), script, path});
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return QString::fromLocal8Bit(process.readAllStandardError()) + QStringLiteral(" (python failed)");
        Settings::getInstance()->setValue(QStringLiteral("Library/Price list file"), path);
        // An earlier test of the process may have made the price manager already.
        *PriceManager::getInstance() = PriceManager::fromFile(path);
        return QString();
    }();
    return error;
}

} // namespace tabletest
