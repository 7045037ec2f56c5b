#pragma once

// Session files for the session tests: projects that carry every kind of record a recovery must keep,
// session containers written field by field (any format version, any damage), and the folder's
// session files.

#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/pmsession.h"
#include "core/model/projects/valuation.h"
#include "io/files/zokfile.h"
#include "system/system.h"
#include "testsupport/zokfile_testutil.h"

#include "projecttestsupport.h"
#include "schemetestsupport.h"
#include "valuationtestsupport.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace sessiontest {

/// The session files of the folder (finished ones only: a file being written has a suffix), sorted.
inline QStringList sessionFiles(const QString& folder = System::getSessionPath())
{
    const QStringList names = QDir(folder).entryList({QStringLiteral(".zok2_session_*")},
                                                     QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return names.filter(QRegularExpression(QStringLiteral("^\\.zok2_session_-?\\d+$")));
}

inline void removeSessionFiles(const QString& folder = System::getSessionPath())
{
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral(".zok2_session_*")}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(QDir(folder).filePath(name));
}

inline QString sessionPath(const QString& name, const QString& folder = System::getSessionPath())
{
    return QDir(folder).filePath(name);
}

/// A named scheme with elements, wires, labels, a block and a group.
inline std::shared_ptr<ElectricScheme> scheme(const QString& name)
{
    return schemetest::richScheme(name);
}

inline std::shared_ptr<Valuation> valuation(const QString& name, float net)
{
    ValuationVariant variant;
    variant.selected = true;
    variant.symbol = QStringLiteral("S301-B16");
    variant.name = name + QStringLiteral(" wyłącznik");
    variant.netPrice = net;
    variant.netPriceText = Valuation::priceFormat(net);
    variant.vatRate = 0.23f;
    variant.vatText = QStringLiteral("23%");
    variant.supplier = QStringLiteral("Hurtownia");
    ValuationItem item;
    item.number = 0;
    item.name = QStringLiteral("S301");
    item.variants = {ValuationVariant(), variant};
    item.count = 2;
    auto v = std::make_shared<valuationtest::TestValuation>(valuationtest::TestValuation::Offline);
    v->setName(name);
    v->setStored({item}, {}, true);
    return v;
}

inline std::shared_ptr<BaseExport> exportDefinition(const QString& name, int scheme)
{
    auto e = std::make_shared<BaseExport>(name);
    e->addOrdinalColumn();
    e->addCompositionNameColumnToExport(QStringLiteral("Nazwa"));
    e->addParameterColumnToExport(QStringLiteral("Prąd"), QStringLiteral("current"));
    e->addUserColumnToExport(QStringLiteral("Uwagi"));
    e->setExportedScheme(scheme);
    e->setSeparator(QStringLiteral(";"));
    e->setIncludeHeaderRow(true);
    return e;
}

/// A project with compositions, two schemes, two valuations and two export definitions.
inline std::shared_ptr<projecttest::OpenProject> richProject(const QString& name = QStringLiteral("Rozdzielnica"))
{
    auto project = projecttest::OpenProject::make();
    project->setProjectName(name);
    project->addComposition(projecttest::composition(QStringLiteral("obudowa")), false);
    project->addComposition(projecttest::composition(QStringLiteral("szyna"), 3), false);
    project->addElectricScheme(scheme(QStringLiteral("RG-1 zasilanie")));
    project->addElectricScheme(scheme(QStringLiteral("RG-1 sterowanie")));
    project->addValuation(valuation(QStringLiteral("Wycena A"), 10.0f));
    project->addValuation(valuation(QStringLiteral("Wycena B"), 12.5f));
    project->addExport(exportDefinition(QStringLiteral("Zestawienie"), 0));
    project->addExport(exportDefinition(QStringLiteral("Kable"), 1));
    return project;
}

/// The block head of a session record of the version around the payload.
inline QByteArray block(qint32 version, const QByteArray& payload)
{
    return projecttest::opaqueBlock(version, payload);
}

/// One stored project of a session record: its type (left out below version 102) and its record.
struct StoredProject
{
    qint32 type = 0;
    QByteArray record;
};

/// A session record of version 100 or above, head included.
inline QByteArray record(qint32 version, const QList<StoredProject>& projects, bool complete = true,
                         bool closed = false, const QDateTime& time = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)))
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << time << closed << qint32(projects.size()) << qint32(projects.size());
    for (const StoredProject& p : projects) {
        if (version >= 102)
            out << p.type;
        out.writeRawData(p.record.constData(), p.record.size());
    }
    out << complete;
    return block(version, payload);
}

/// An old session record (below 100, no head): one byte array per project.
inline QByteArray oldRecord(qint32 version, const QList<QByteArray>& projects, bool complete = true)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)) << false << qint32(projects.size());
    out << projects;
    if (version >= 2)
        out << complete;
    return bytes;
}

/// A session container of the format version around the record, as bytes.
inline QByteArray container(int formatVersion, const QByteArray& body)
{
    zokfiletest::ContainerBytes c;
    c.tag = ZOKFile::typeTag(ZOKFile::SessionFile);
    c.formatVersion = formatVersion;
    c.frames = {ZOKFile::compress(body, 6)};
    return c.bytes();
}

/// Writes a session file of the number into the folder; its path.
inline QString writeSession(qint64 number, int formatVersion, const QByteArray& body,
                            const QString& folder = System::getSessionPath())
{
    const QString path = QDir(folder).filePath(PMSession::fileName(number));
    if (!zokfiletest::writeFile(path, container(formatVersion, body)))
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

/// A current session file holding the projects.
inline QString writeSession(qint64 number, const QList<ProjectPtr>& projects,
                            const QString& folder = System::getSessionPath())
{
    QList<StoredProject> stored;
    for (const auto& p : projects)
        stored.append({p->getProjectType(), projecttest::written(*p)});
    return writeSession(number, 102, record(102, stored), folder);
}

/// The names of the projects.
inline QStringList projectNames(const QList<ProjectPtr>& projects)
{
    QStringList names;
    for (const auto& p : projects)
        names << p->getProjectName();
    return names;
}

} // namespace sessiontest
