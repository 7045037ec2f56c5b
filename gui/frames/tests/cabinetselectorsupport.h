#pragma once

// The cabinet libraries of the cabinet wizard's tests, written by the library's own writers into a
// library folder (docktest::LibraryFolder) and read by a real LibraryManager. The three libraries carry
// the keys of the dock's "cabinets" page, so the dock lists them there.
//
// "Obudowy" (OBUDOWY_KEY), in list order:
//   CABINET_A    "Obudowa A"            path Stojące;          2000 800 400 1 tak gładka
//   CABINET_B    "Obudowa B"            path Stojące;          1800 600 300 2 nie gładka
//   CABINET_C    "Obudowa C"            path Wiszące;          2000 600 400 1 (no roof) ryflowana
//   FOUNDATION   "Cokół betonowy"       path Stojące/Fundament betonowy; 200 800 400 1 nie gładka
//   POCKET       "Kieszeń kablowa 600"  path Kieszenie kablowe; 2000 250 400 1 nie gładka
// "Obudowy metal" (METAL_KEY):
//   CABINET_D    "Obudowa metalowa D"   path Metal;            1800 800 400 2 tak malowana
// "Zestawy" (SETS_KEY):
//   SET_E        "Zestaw E"             path Zestawy;          2000 800 300 3 tak gładka
//   PLINTH       "Cokół zestawu"        path Fundamenty;       100 800 300 1 nie gładka
//
// The six values are the exchangeable labels "wysokość", "szerokość", "głębokość", "ilość komór",
// "daszek" and "typ powierzchni", in that order. Every entry has a thumbnail and a part file holding a
// box composition, so it loads.

#include "gui/frames/tests/librarydocksupport.h"

#include "core/model/projects/parameters/plabel.h"

#include <QDir>
#include <QHash>
#include <QStringList>

namespace cabinettest {

constexpr int OBUDOWY_KEY = 696284742;
constexpr int METAL_KEY = 656057106;
constexpr int SETS_KEY = 958607184;

namespace name {
constexpr const char* CABINET_A = "Obudowa A";
constexpr const char* CABINET_B = "Obudowa B";
constexpr const char* CABINET_C = "Obudowa C";
constexpr const char* FOUNDATION = "Cokół betonowy";
constexpr const char* POCKET = "Kieszeń kablowa 600";
constexpr const char* CABINET_D = "Obudowa metalowa D";
constexpr const char* SET_E = "Zestaw E";
constexpr const char* PLINTH = "Cokół zestawu";
} // namespace name

/// One cabinet entry: its name, catalogue path and the six step values (an empty text: no parameter).
struct Cabinet
{
    QString name;
    QStringList path;
    QStringList values;
};

struct CabinetLibrary
{
    int key = 0;
    QString name;
    QList<Cabinet> cabinets;
};

inline QString u(const char* text)
{
    return QString::fromUtf8(text);
}

inline QStringList stepKeys()
{
    return {u("wysokość"), u("szerokość"), u("głębokość"), u("ilość komór"), u("daszek"), u("typ powierzchni")};
}

inline QList<CabinetLibrary> cabinetLibraries()
{
    auto cabinet = [](const char* n, const QStringList& path, const char* values) {
        Cabinet c;
        c.name = u(n);
        c.path = path;
        c.values = u(values).split(QLatin1Char(' '));
        return c;
    };
    CabinetLibrary housings{
        OBUDOWY_KEY,
        u("Obudowy"),
        {
            cabinet(name::CABINET_A, {u("Stojące")}, "2000 800 400 1 tak gładka"),
            cabinet(name::CABINET_B, {u("Stojące")}, "1800 600 300 2 nie gładka"),
            cabinet(name::CABINET_C, {u("Wiszące")}, "2000 600 400 1  ryflowana"),
            cabinet(name::FOUNDATION, {u("Stojące"), u("Fundament betonowy")}, "200 800 400 1 nie gładka"),
            cabinet(name::POCKET, {u("Kieszenie kablowe")}, "2000 250 400 1 nie gładka"),
        }};
    CabinetLibrary metal{
        METAL_KEY, u("Obudowy metal"), {cabinet(name::CABINET_D, {u("Metal")}, "1800 800 400 2 tak malowana")}};
    CabinetLibrary sets{SETS_KEY,
                        u("Zestawy"),
                        {
                            cabinet(name::SET_E, {u("Zestawy")}, "2000 800 300 3 tak gładka"),
                            cabinet(name::PLINTH, {u("Fundamenty")}, "100 800 300 1 nie gładka"),
                        }};
    return {housings, metal, sets};
}

/// Writes one cabinet library into the folder (body, part files with thumbnails); the identities
/// given to the entries go to cuids by entry name.
inline bool writeCabinetLibrary(const QDir& folder, const CabinetLibrary& def, QHash<QString, CUID>* cuids)
{
    const QStringList keys = stepKeys();
    const QDir parts(folder.filePath(QString::number(def.key)));
    bool ok = QDir().mkpath(parts.path());
    QList<std::shared_ptr<CompositionData>> entries;
    for (int i = 0; i < def.cabinets.size(); ++i) {
        const Cabinet& c = def.cabinets.at(i);
        auto data = std::make_shared<CompositionData>();
        const CUID id = librarytest::makeCuid(def.key);
        data->setCUID(id);
        cuids->insert(c.name, id);
        data->setname(c.name);
        data->sethierarchy(c.path);
        const QString file = QStringLiteral("part_%1").arg(i);
        data->setDataFileName(file);
        for (int k = 0; k < keys.size() && k < c.values.size(); ++k)
            if (!c.values.at(k).isEmpty())
                data->addParameter(std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false,
                                                            keys.at(k), c.values.at(k)));
        data->setContainElectricSymbol(false);
        docktest::EntryDef e;
        e.name = c.name;
        e.thumbnail = QColor::fromHsv((i * 67 + def.key % 97) % 360, 200, 210);
        ok = docktest::LibraryWriter::writePart(parts, file, e, id, data.get()) && ok;
        entries.append(data);
    }
    Library library;
    library.setLibraryKey(def.key);
    library.setVersion(1);
    library.setName(def.name);
    library.setMetaData(new Metadata(entries));
    return zokfiletest::writeFile(
               folder.filePath(QStringLiteral("%1.ydb").arg(def.key)),
               managertest::libraryFile(librarytest::bodyBytes(library), QByteArray(), 105, def.name)) &&
           ok;
}

/// Writes every library of cabinetLibraries() into the folder.
inline bool writeCabinetLibraries(const QDir& folder, QHash<QString, CUID>* cuids)
{
    bool ok = true;
    for (const CabinetLibrary& def : cabinetLibraries())
        ok = writeCabinetLibrary(folder, def, cuids) && ok;
    return ok;
}

} // namespace cabinettest
