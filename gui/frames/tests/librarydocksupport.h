#pragma once

// The library dock's test fixtures: a library folder written by the library's own writers (library
// bodies, part files by the composition writer, thumbnail blocks, a compiled picture bundle), read by
// a real LibraryManager; a private library folder of composition (".ycf") and project (".ykp") files
// written by the container writer, with writers of damaged files; and a generator of a big library
// for the benchmarks.
//
// DockLibrary, default layout (entry names are the constants of docktest::name):
//
// "Dock accessories", key ACCESSORIES_KEY (registered on the "accessories" page), in list order:
//   TERMINAL   "Terminal block 2.5 grey"  path Terminals/Screw terminals; "serialNumber" "5SY63021",
//              "keywords" "35mm DIN rail"; 3D thumbnail (blue); electric picture (symbol id 101)
//   TWIN       "Terminal block twin"      the same CUID as TERMINAL (listed after it)
//   END_PLATE  "End plate"                path Terminals; hidden (CompositionData::isHide); thumbnail
//   CLAMP      "Clamp"                    path Terminals; removed (CompositionData::isRemoved)
//   FOREIGN    "Rail of another provider" path Rails; only for the BRUX provider
//   DIN_RAIL   "DIN rail 35"              path Rails; "serialNumber" with an empty text; no library
//              thumbnail but the 3D picture resource ":/lib/3D<cuid>0.png" (green)
//   CABLE_DUCT "Cable duct 40"            path Ducts; no "serialNumber", no electric picture; thumbnail
//   FUSE_10    "Fuse holder 10A"          path Fuses; member of the group FUSE_GROUP; thumbnail
//   FUSE_16    "Fuse holder 16A"          path Fuses; member of the group FUSE_GROUP; thumbnail
//   groups: FUSE_GROUP "Fuse holders" (path Fuses; members FUSE_10, FUSE_16) and EMPTY_GROUP
//           "Spare parts" (path Spare; its only member is the removed CLAMP)
//
// "Dock equipment", key EQUIPMENT_KEY (registered on "electricalSymbols" and "electricalEquipment"):
//   BREAKER    "Circuit breaker B16"      path Protection/Breakers; "serialNumber" "5SY6116",
//              "keywords" "mcb overcurrent"; thumbnail (red); electric picture (symbol id 201)
//   CONTACTOR  "Contactor 3P"             path Switching; thumbnail; no electric picture
//   SYMBOL     "Terminal symbol XS"       path Symbols; parameter "electricSymbol" "XS"; electric
//              picture (symbol id 202); thumbnail
//
// With DockLayout::withUnpagedLibrary: "Dock unpaged", key UNPAGED_KEY (no page registers it), one
// entry UNPAGED "Unpaged part" (path Misc, thumbnail). With DockLayout::withHiddenLibrary: "Dock hidden
// library", key HIDDEN_LIBRARY_KEY (registered on "accessories"), Library::isHiddenLibrary, one entry
// HIDDEN_LIBRARY_ENTRY "Hidden library clip" (path Clips, thumbnail).
//
// Every entry with a thumbnail has it as a thumbnail block in its part file (new thumbnail handling),
// one picture of the colour colourOf(name) gives; an entry with an electric picture has the symbol id
// and ":/symbols/<id>.png" in its library's picture bundle, and the same picture as the electric block
// of its part file. Entries without an electric picture have isContainElectricSymbol false. Every part
// file starts with a composition written by the composition writer, so entries also load.
//
// PrivateFolder: a folder of the test pointed to by "Library.Private library dir"; addComposition and
// addProject write real containers with a header thumbnail; addTruncated, addMutated, addForeign and
// addUnreadable write the damaged files the private walk must skip.
//
// BigLibrary: one library of N entries (catalogue paths three levels deep, names, "keywords" and
// "serialNumber" on every entry, thumbnails from a pool of part files), for bench/ and tests.
//
// The provider is KORVAN while a fixture lives (ProviderScope chooses another for a while).

#include "core/x/designer/lineedit.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/libraryentry.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/compositionprobe.h"
#include "core/model/tests/compositionshapes.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/zokfile_testutil.h"

// The picture bundles are compiled by the toolkit's resource compiler.
#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPair>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace docktest {

/// Library keys: the first on the "accessories" page, the second on both electrical pages, the third
/// on no page, the fourth (the hidden library) on "accessories" again.
constexpr int ACCESSORIES_KEY = 1095401450;
constexpr int EQUIPMENT_KEY = 5275;
constexpr int UNPAGED_KEY = 4321;
constexpr int HIDDEN_LIBRARY_KEY = 1439739977;

/// Symbol ids of the electric pictures.
constexpr int TERMINAL_SYMBOL_ID = 101;
constexpr int BREAKER_SYMBOL_ID = 201;
constexpr int XS_SYMBOL_ID = 202;

namespace name {
constexpr const char* ACCESSORIES = "Dock accessories";
constexpr const char* EQUIPMENT = "Dock equipment";
constexpr const char* UNPAGED_LIBRARY = "Dock unpaged";
constexpr const char* HIDDEN_LIBRARY = "Dock hidden library";

constexpr const char* TERMINAL = "Terminal block 2.5 grey";
constexpr const char* TWIN = "Terminal block twin";
constexpr const char* END_PLATE = "End plate";
constexpr const char* CLAMP = "Clamp";
constexpr const char* FOREIGN = "Rail of another provider";
constexpr const char* DIN_RAIL = "DIN rail 35";
constexpr const char* CABLE_DUCT = "Cable duct 40";
constexpr const char* FUSE_10 = "Fuse holder 10A";
constexpr const char* FUSE_16 = "Fuse holder 16A";
constexpr const char* FUSE_GROUP = "Fuse holders";
constexpr const char* EMPTY_GROUP = "Spare parts";

constexpr const char* BREAKER = "Circuit breaker B16";
constexpr const char* CONTACTOR = "Contactor 3P";
constexpr const char* SYMBOL = "Terminal symbol XS";

constexpr const char* UNPAGED = "Unpaged part";
constexpr const char* HIDDEN_LIBRARY_ENTRY = "Hidden library clip";
} // namespace name

constexpr const char* TERMINAL_SERIAL = "5SY63021";
constexpr const char* TERMINAL_KEYWORDS = "35mm DIN rail";
constexpr const char* BREAKER_SERIAL = "5SY6116";
constexpr const char* BREAKER_KEYWORDS = "mcb overcurrent";
constexpr const char* SYMBOL_TEXT = "XS";

constexpr const char* PROVIDER_KEY = "Library.Provider (application restart is required)";
constexpr const char* PRIVATE_DIR_KEY = "Library.Private library dir";

/// Makes the provider current for the rest of the process (the setting and the program's locale).
inline void chooseProvider(const QString& provider)
{
    Settings::getInstance()->setValue(QString::fromLatin1(PROVIDER_KEY), provider);
    System::getInstance()->initLocale();
}

/// Another provider ("BRUX", "KORVAN") while it lives; KORVAN again afterwards.
class ProviderScope
{
public:
    explicit ProviderScope(const QString& provider) { chooseProvider(provider); }
    ~ProviderScope()
    {
        Settings::getInstance()->restoreValue(QString::fromLatin1(PROVIDER_KEY));
        chooseProvider(QStringLiteral("KORVAN"));
    }
    ProviderScope(const ProviderScope&) = delete;
    ProviderScope& operator=(const ProviderScope&) = delete;
};

/// A picture of one colour.
inline QImage colourPicture(const QColor& colour, int width = 32, int height = 32)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

/// Whether the picture's centre is near the colour (thumbnails are stored as lossy pictures).
inline bool nearColour(const QImage& image, const QColor& colour, int tolerance = 24)
{
    if (image.isNull())
        return false;
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance &&
           qAbs(c.blue() - colour.blue()) <= tolerance;
}

using librarytest::compileResources;

/// The symbol picture of an id: a colour of its own.
inline QColor symbolColour(int id)
{
    return QColor::fromHsv((id * 53) % 360, 220, 200);
}

/// What one fixture entry is made of.
struct EntryDef
{
    QString name;
    QStringList path;
    QString serial;         ///< null: no "serialNumber" parameter; empty: the parameter with an empty text
    QString keywords;       ///< null: no "keywords" parameter
    QColor thumbnail;       ///< invalid: no library thumbnail
    int symbolId = -1;      ///< above 0: an electric picture
    QString electricSymbol; ///< not null: an "electricSymbol" parameter with this text
    bool hide = false;
    bool removed = false;
    bool foreignProvider = false; ///< only for the BRUX provider
    QString sameCuidAs;           ///< the name of an earlier entry whose CUID it takes
    QColor resource3D;            ///< valid: the picture resource ":/lib/3D<cuid>0.png"
    QColor resourceElectric;      ///< valid: the picture resource ":/lib/electric<cuid>0.png"
};

struct GroupDef
{
    QString name;
    QStringList path;
    QStringList members; ///< entry names
};

/// One library of the fixture folder.
struct LibraryDef
{
    int key = 0;
    QString name;
    bool hidden = false;
    QList<EntryDef> entries;
    QList<GroupDef> groups;
};

/// Writes one library into the folder: its body "<key>.ydb", its part files in the folder "<key>" and
/// its picture bundle; the identities given to the entries go to cuids (by entry name).
class LibraryWriter
{
public:
    static bool write(const QDir& folder, const LibraryDef& def, QHash<QString, CUID>* cuids)
    {
        QList<std::shared_ptr<CompositionData>> entries;
        QList<QPair<QString, QImage>> resources;
        const QDir parts(folder.filePath(QString::number(def.key)));
        bool ok = QDir().mkpath(parts.path());
        for (int i = 0; i < def.entries.size(); ++i) {
            const EntryDef& e = def.entries.at(i);
            auto data = std::make_shared<CompositionData>();
            const CUID id = !e.sameCuidAs.isEmpty() && cuids->contains(e.sameCuidAs) ? cuids->value(e.sameCuidAs)
                                                                                     : librarytest::makeCuid(def.key);
            data->setCUID(id);
            if (!cuids->contains(e.name))
                cuids->insert(e.name, id);
            data->setname(e.name);
            data->sethierarchy(e.path);
            data->setHide(e.hide);
            data->setRemoved(e.removed);
            const QString file = QStringLiteral("part_%1").arg(i);
            data->setDataFileName(file);
            if (!e.serial.isNull())
                data->addParameter(label(QStringLiteral("serialNumber"), e.serial));
            if (!e.keywords.isNull())
                data->addParameter(label(QStringLiteral("keywords"), e.keywords));
            if (!e.electricSymbol.isNull())
                data->addParameter(label(QStringLiteral("electricSymbol"), e.electricSymbol));
            if (e.foreignProvider)
                data->setLibraryElementProvider(System::BRUX);
            data->setContainElectricSymbol(e.symbolId > 0);
            if (e.symbolId > 0) {
                data->setElectricSymbolId(e.symbolId, 0);
                resources.append({QStringLiteral("symbols/%1.png").arg(e.symbolId),
                                  colourPicture(symbolColour(e.symbolId), 24, 18)});
            }
            if (e.resourceElectric.isValid())
                resources.append({QStringLiteral("lib/electric%1%2.png").arg(id.asString()).arg(0),
                                  colourPicture(e.resourceElectric)});
            if (e.resource3D.isValid())
                resources.append(
                    {QStringLiteral("lib/3D%1%2.png").arg(id.asString()).arg(0), colourPicture(e.resource3D)});
            ok = writePart(parts, file, e, id, data.get()) && ok;
            entries.append(data);
        }

        Library library;
        library.setLibraryKey(def.key);
        library.setVersion(1);
        library.setName(def.name);
        library.setHiddenLibrary(def.hidden);
        auto* metadata = new Metadata(entries);
        for (const GroupDef& g : def.groups) {
            auto* group = new Metadata::GroupItem();
            group->name = g.name;
            group->sethierarchy(g.path);
            for (const QString& member : g.members)
                if (cuids->contains(member))
                    group->cuids.append(cuids->value(member));
            metadata->addNewGoup(group);
        }
        library.setMetaData(metadata);
        if (!resources.isEmpty())
            library.setResource(compileResources(resources));
        return zokfiletest::writeFile(
                   folder.filePath(QStringLiteral("%1.ydb").arg(def.key)),
                   managertest::libraryFile(librarytest::bodyBytes(library), QByteArray(), 105, def.name)) &&
               ok;
    }

    static std::shared_ptr<PLabel> label(const QString& key, const QString& text)
    {
        return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, text);
    }

    /// The part file: a composition, then the thumbnail block and the electric block.
    static bool writePart(const QDir& parts, const QString& file, const EntryDef& e, const CUID& id,
                          CompositionData* data)
    {
        auto part = compositiontest::Probe::make(e.name);
        part->addModel(compositiontest::boxModel(18, 45, 60));
        part->setCUID(id);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            out.setVersion(QDataStream::Qt_4_6);
            part->serializeComposition(out, true);
        }
        LibraryEntry pictures;
        if (e.thumbnail.isValid())
            pictures.setCompositionThumbnails({colourPicture(e.thumbnail)});
        if (e.symbolId > 0)
            pictures.setElectricThumbnails({colourPicture(symbolColour(e.symbolId), 24, 18)});
        const QByteArray composition =
            e.thumbnail.isValid()
                ? librarytest::written([&](QDataStream& out) { pictures.serializeCompositionThumbnails(out); })
                : QByteArray();
        const QByteArray electric =
            e.symbolId > 0 ? librarytest::written([&](QDataStream& out) { pictures.serializeElectricThumbnails(out); })
                           : QByteArray();
        data->setNewThumbnailHandling(true);
        data->setCompositionThumbnailPosition(bytes.size());
        data->setCompositionThumbnailSize(composition.size());
        data->setElectricThumbnailPosition(bytes.size() + composition.size());
        data->setElectricThumbnailSize(electric.size());
        return zokfiletest::writeFile(parts.filePath(file + QStringLiteral(".ydbp")), bytes + composition + electric);
    }
};

/// What the fixture folder holds beyond its two libraries.
struct DockLayout
{
    bool withUnpagedLibrary = false;
    bool withHiddenLibrary = false;
};

/// The colour of an entry's library thumbnail (invalid for an entry without one).
inline QColor colourOf(const QString& entryName)
{
    static const QHash<QString, QColor> colours{
        {QString::fromLatin1(name::TERMINAL), QColor(30, 60, 220)},
        {QString::fromLatin1(name::TWIN), QColor(120, 120, 120)},
        {QString::fromLatin1(name::END_PLATE), QColor(200, 200, 40)},
        {QString::fromLatin1(name::CLAMP), QColor(90, 40, 10)},
        {QString::fromLatin1(name::FOREIGN), QColor(250, 120, 0)},
        {QString::fromLatin1(name::CABLE_DUCT), QColor(0, 160, 160)},
        {QString::fromLatin1(name::FUSE_10), QColor(160, 0, 160)},
        {QString::fromLatin1(name::FUSE_16), QColor(100, 0, 200)},
        {QString::fromLatin1(name::BREAKER), QColor(220, 30, 30)},
        {QString::fromLatin1(name::CONTACTOR), QColor(40, 40, 40)},
        {QString::fromLatin1(name::SYMBOL), QColor(230, 230, 230)},
        {QString::fromLatin1(name::UNPAGED), QColor(10, 110, 60)},
        {QString::fromLatin1(name::HIDDEN_LIBRARY_ENTRY), QColor(180, 90, 90)},
    };
    return colours.value(entryName);
}

/// The colour of DIN_RAIL's 3D picture resource.
inline QColor din3DResourceColour()
{
    return QColor(20, 200, 20);
}

/// The libraries of the default layout (see the top of this file).
inline QList<LibraryDef> dockLibraries(const DockLayout& layout = DockLayout())
{
    auto entry = [](const char* n, const QStringList& path) {
        EntryDef e;
        e.name = QString::fromLatin1(n);
        e.path = path;
        e.thumbnail = colourOf(e.name);
        return e;
    };
    LibraryDef accessories;
    accessories.key = ACCESSORIES_KEY;
    accessories.name = QString::fromLatin1(name::ACCESSORIES);
    {
        EntryDef terminal = entry(name::TERMINAL, {QStringLiteral("Terminals"), QStringLiteral("Screw terminals")});
        terminal.serial = QString::fromLatin1(TERMINAL_SERIAL);
        terminal.keywords = QString::fromLatin1(TERMINAL_KEYWORDS);
        terminal.symbolId = TERMINAL_SYMBOL_ID;
        EntryDef twin = entry(name::TWIN, {QStringLiteral("Terminals"), QStringLiteral("Screw terminals")});
        twin.sameCuidAs = terminal.name;
        EntryDef endPlate = entry(name::END_PLATE, {QStringLiteral("Terminals")});
        endPlate.hide = true;
        EntryDef clamp = entry(name::CLAMP, {QStringLiteral("Terminals")});
        clamp.removed = true;
        EntryDef foreign = entry(name::FOREIGN, {QStringLiteral("Rails")});
        foreign.foreignProvider = true;
        EntryDef din = entry(name::DIN_RAIL, {QStringLiteral("Rails")});
        din.serial = QString(QLatin1String(""));
        din.resource3D = din3DResourceColour();
        EntryDef duct = entry(name::CABLE_DUCT, {QStringLiteral("Ducts")});
        EntryDef fuse10 = entry(name::FUSE_10, {QStringLiteral("Fuses")});
        EntryDef fuse16 = entry(name::FUSE_16, {QStringLiteral("Fuses")});
        accessories.entries = {terminal, twin, endPlate, clamp, foreign, din, duct, fuse10, fuse16};
        accessories.groups = {
            {QString::fromLatin1(name::FUSE_GROUP), {QStringLiteral("Fuses")}, {fuse10.name, fuse16.name}},
            {QString::fromLatin1(name::EMPTY_GROUP), {QStringLiteral("Spare")}, {clamp.name}},
        };
    }
    LibraryDef equipment;
    equipment.key = EQUIPMENT_KEY;
    equipment.name = QString::fromLatin1(name::EQUIPMENT);
    {
        EntryDef breaker = entry(name::BREAKER, {QStringLiteral("Protection"), QStringLiteral("Breakers")});
        breaker.serial = QString::fromLatin1(BREAKER_SERIAL);
        breaker.keywords = QString::fromLatin1(BREAKER_KEYWORDS);
        breaker.symbolId = BREAKER_SYMBOL_ID;
        EntryDef contactor = entry(name::CONTACTOR, {QStringLiteral("Switching")});
        EntryDef symbol = entry(name::SYMBOL, {QStringLiteral("Symbols")});
        symbol.electricSymbol = QString::fromLatin1(SYMBOL_TEXT);
        symbol.symbolId = XS_SYMBOL_ID;
        equipment.entries = {breaker, contactor, symbol};
    }
    QList<LibraryDef> libraries{accessories, equipment};
    if (layout.withUnpagedLibrary) {
        LibraryDef unpaged;
        unpaged.key = UNPAGED_KEY;
        unpaged.name = QString::fromLatin1(name::UNPAGED_LIBRARY);
        unpaged.entries = {entry(name::UNPAGED, {QStringLiteral("Misc")})};
        libraries.append(unpaged);
    }
    if (layout.withHiddenLibrary) {
        LibraryDef hidden;
        hidden.key = HIDDEN_LIBRARY_KEY;
        hidden.name = QString::fromLatin1(name::HIDDEN_LIBRARY);
        hidden.hidden = true;
        hidden.entries = {entry(name::HIDDEN_LIBRARY_ENTRY, {QStringLiteral("Clips")})};
        libraries.append(hidden);
    }
    return libraries;
}

/// Points "Library/Data base dir" at a new folder of the test and the provider at KORVAN; puts both
/// settings back when it goes.
class LibraryFolder
{
public:
    LibraryFolder()
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        chooseProvider(QStringLiteral("KORVAN"));
        Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), folder.path());
        Settings::getInstance()->setValue(QStringLiteral("System/Memory/Use memory system"), false);
    }
    ~LibraryFolder()
    {
        Settings::getInstance()->restoreValue(QStringLiteral("Library/Data base dir"));
        Settings::getInstance()->restoreValue(QStringLiteral("System/Memory/Use memory system"));
    }
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    QString path() const { return folder.path(); }
    bool valid() const { return folder.isValid(); }

    QTemporaryDir folder;
};

/// The fixture library folder of the dock (layout at the top of this file), loaded by a real manager.
class DockLibrary
{
public:
    explicit DockLibrary(const DockLayout& wanted = DockLayout()) : layout(wanted)
    {
        if (!libraryFolder.valid())
            return;
        const QDir dir(libraryFolder.path());
        for (const LibraryDef& def : dockLibraries(layout))
            EXPECT_TRUE(LibraryWriter::write(dir, def, &cuids)) << def.name.toStdString();
        reload();
    }
    ~DockLibrary() { manager.reset(); }
    DockLibrary(const DockLibrary&) = delete;
    DockLibrary& operator=(const DockLibrary&) = delete;

    /// A new manager over the folder (the old one goes first).
    void reload()
    {
        manager.reset();
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }

    bool ready() const { return manager && manager->getStatus() == LibraryManager::StatusOk; }
    LibraryManager* libraryManager() const { return manager.get(); }
    QString folderPath() const { return libraryFolder.path(); }

    std::shared_ptr<Library> library(int key) const { return manager->getLibraryByLibraryKey(key); }
    std::shared_ptr<Library> accessories() const { return library(ACCESSORIES_KEY); }
    std::shared_ptr<Library> equipment() const { return library(EQUIPMENT_KEY); }

    /// The loaded entry of that (untranslated) name, as the manager hands it out; empty when none.
    std::shared_ptr<CompositionData> entry(const QString& entryName) const
    {
        if (!manager || !manager->getlibraries())
            return nullptr;
        for (const auto& lib : *manager->getlibraries())
            for (const auto& data : *lib->getCompositionDataList())
                if (data->getname() == entryName)
                    return data;
        return nullptr;
    }
    std::shared_ptr<CompositionData> entry(const char* entryName) const
    {
        return entry(QString::fromLatin1(entryName));
    }
    /// The identity the writer gave the entry (TWIN has TERMINAL's).
    CUID cuid(const QString& entryName) const { return cuids.value(entryName); }
    CUID cuid(const char* entryName) const { return cuid(QString::fromLatin1(entryName)); }

    /// The group of that name in the library; null when none.
    Metadata::GroupItem* group(int key, const QString& groupName) const
    {
        const auto lib = library(key);
        if (!lib || !lib->getMetaData())
            return nullptr;
        for (Metadata::GroupItem* g : *lib->getMetaData()->getGroups())
            if (g->name == groupName)
                return g;
        return nullptr;
    }

    DockLayout layout;
    LibraryFolder libraryFolder;
    QHash<QString, CUID> cuids;
    std::unique_ptr<LibraryManager> manager;
};

/// The user's private library folder of the test: "Library.Private library dir" points at it while it
/// lives. Every add... takes a path relative to the folder (sub-folders are made) and returns the
/// absolute path of the file written.
class PrivateFolder
{
public:
    PrivateFolder() { Settings::getInstance()->setValue(QString::fromLatin1(PRIVATE_DIR_KEY), folder.path()); }
    ~PrivateFolder() { Settings::getInstance()->restoreValue(QString::fromLatin1(PRIVATE_DIR_KEY)); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    QString path() const { return folder.path(); }
    QString absolute(const QString& relative) const { return QDir(folder.path()).absoluteFilePath(relative); }

    /// An empty sub-folder.
    bool makeFolder(const QString& relative) const { return QDir().mkpath(absolute(relative)); }

    /// "<base>.<uuid>.ykp" as the private library names its projects (the UUID in braces).
    static QString projectFileName(const QString& base, const QUuid& uuid)
    {
        return base + QLatin1Char('.') + uuid.toString() + ZOKFile::getProjectExtension();
    }

    /// A composition file written by the container writer: a composition named after the file (its
    /// identity in *identity) with a header thumbnail of the colour (none when invalid).
    QString addComposition(const QString& relative, const QColor& thumbnail = QColor(0, 120, 200),
                           CUID* identity = nullptr) const
    {
        const QString target = prepared(relative);
        auto composition = compositiontest::Probe::make(QFileInfo(target).baseName());
        composition->addModel(compositiontest::boxModel(20, 30, 40));
        if (identity)
            *identity = composition->getCUID();
        auto header = std::make_shared<CompositionHeaderData>();
        if (thumbnail.isValid())
            header->thumbnail = colourPicture(thumbnail, 48, 48);
        auto file = std::make_shared<ZOKFile>(ZOKFile::CompositionFile);
        file->setCompositionHeaderData(header);
        const QString written = writtenName(target, ZOKFile::getCompositionExtension());
        const int result = file->write(written, compositiontest::written(*composition), BaseFile::Callback(),
                                       BaseFile::OPTION_SYNCHRONOUS);
        EXPECT_EQ(result, 0) << target.toStdString();
        return renamed(written, target);
    }

    /// A project file written by the container writer, its header named projectName (the file's base
    /// name when empty) with a thumbnail of the colour (none when invalid).
    QString addProject(const QString& relative, const QColor& thumbnail = QColor(200, 120, 0),
                       const QString& projectName = QString()) const
    {
        const QString target = prepared(relative);
        auto header = std::make_shared<ProjectHeaderData>();
        if (thumbnail.isValid())
            header->thumbnail = colourPicture(thumbnail, 48, 48);
        header->name = projectName.isEmpty() ? QFileInfo(target).baseName() : projectName;
        header->count = 1;
        auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
        file->setProjectHeaderData(header);
        const QString written = writtenName(target, ZOKFile::getProjectExtension());
        const int result =
            file->write(written, QByteArray("project body"), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        EXPECT_EQ(result, 0) << target.toStdString();
        return renamed(written, target);
    }

    /// A composition or project file (by the suffix) cut to keep bytes (half of it when below 0).
    QString addTruncated(const QString& relative, int keep = -1) const
    {
        const QString target = addValid(relative);
        QFile file(target);
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(keep < 0 ? file.size() / 2 : qMin<qint64>(keep, file.size()));
        return target;
    }

    /// A composition or project file (by the suffix) with count bytes from position at inverted: by
    /// default the container version, type tag and format version of the header, so that no reader
    /// takes it.
    QString addMutated(const QString& relative, int position = 5, int count = 12) const
    {
        const QString target = addValid(relative);
        QByteArray bytes = zokfiletest::readFile(target);
        for (int i = position; i < position + count && i < bytes.size(); ++i)
            bytes[i] = char(~bytes.at(i));
        EXPECT_TRUE(zokfiletest::writeFile(target, bytes));
        return target;
    }

    /// A file of any other kind (e.g. "notes.txt"), holding the bytes.
    QString addForeign(const QString& relative, const QByteArray& bytes = QByteArray("not a container")) const
    {
        const QString target = prepared(relative);
        EXPECT_TRUE(zokfiletest::writeFile(target, bytes));
        return target;
    }

    /// A composition or project file (by the suffix) that cannot be read: without read permission,
    /// or, where permissions do not stop this process (run as root), a link to a file whose reads
    /// fail ("/proc/self/mem" at position 0).
    QString addUnreadable(const QString& relative) const
    {
        const QString target = addValid(relative);
        QFile::setPermissions(target, QFileDevice::Permissions());
        QFile probe(target);
        if (probe.open(QIODevice::ReadOnly)) {
            probe.close();
            QFile::remove(target);
            EXPECT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), target));
        }
        return target;
    }

    QTemporaryDir folder;

private:
    /// The container writer adds its own extension to a name that does not end with it exactly: such
    /// files ("Panel.YKP") are written under that name and renamed afterwards.
    static QString writtenName(const QString& target, const QString& extension)
    {
        return target.endsWith(extension) ? target : target + extension;
    }
    static QString renamed(const QString& written, const QString& target)
    {
        if (written != target) {
            QFile::remove(target);
            EXPECT_TRUE(QFile::rename(written, target)) << target.toStdString();
        }
        return target;
    }
    QString prepared(const QString& relative) const
    {
        const QString target = absolute(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(target).absolutePath()));
        return target;
    }
    QString addValid(const QString& relative) const
    {
        if (relative.endsWith(ZOKFile::getProjectExtension(), Qt::CaseInsensitive))
            return addProject(relative);
        return addComposition(relative);
    }
};

/// A big library for benchmarks and tests: one library of count entries under the key, with the
/// catalogue paths "Family <f>/Series <s>" (f < 20, s < 10), names "<word> <word> <i>" from a small
/// vocabulary, "keywords" and "serialNumber" ("5SY6<i>") on every entry and a thumbnail per entry
/// from a pool of part files (entries share them, so writing 20,000 entries stays quick).
class BigLibrary
{
public:
    static QStringList vocabulary()
    {
        return {QStringLiteral("Terminal"), QStringLiteral("block"),   QStringLiteral("grey"),
                QStringLiteral("Circuit"),  QStringLiteral("breaker"), QStringLiteral("Contactor"),
                QStringLiteral("Relay"),    QStringLiteral("Fuse"),    QStringLiteral("holder"),
                QStringLiteral("Socket"),   QStringLiteral("Cable"),   QStringLiteral("duct"),
                QStringLiteral("rail"),     QStringLiteral("clamp"),   QStringLiteral("plate"),
                QStringLiteral("switch"),   QStringLiteral("lamp"),    QStringLiteral("button")};
    }
    static QString entryName(int i)
    {
        const QStringList words = vocabulary();
        return QStringLiteral("%1 %2 %3")
            .arg(words.at(i % words.size()), words.at((i / words.size() + 7 * i) % words.size()))
            .arg(i);
    }
    static QStringList entryPath(int i)
    {
        return {QStringLiteral("Family %1").arg(i % 20), QStringLiteral("Series %1").arg((i / 20) % 10)};
    }
    static QString entrySerial(int i) { return QStringLiteral("5SY6%1").arg(i, 5, 10, QLatin1Char('0')); }
    static QString entryKeywords(int i)
    {
        const QStringList words = vocabulary();
        return QStringLiteral("din %1 mm %2").arg(15 + i % 40).arg(words.at((i * 5) % words.size()).toLower());
    }

    explicit BigLibrary(int count, int key = ACCESSORIES_KEY, int partFiles = 64)
    {
        if (!libraryFolder.valid())
            return;
        const QDir dir(libraryFolder.path());
        const QDir parts(dir.filePath(QString::number(key)));
        QDir().mkpath(parts.path());
        // The pool of part files: a composition and one thumbnail each.
        QList<QPair<qint64, qint64>> ranges;
        for (int p = 0; p < partFiles; ++p) {
            EntryDef def;
            def.name = QStringLiteral("pool %1").arg(p);
            def.thumbnail = QColor::fromHsv((p * 41) % 360, 180, 200);
            CompositionData scratch;
            LibraryWriter::writePart(parts, QStringLiteral("pool_%1").arg(p), def, librarytest::makeCuid(key),
                                     &scratch);
            ranges.append({scratch.getCompositionThumbnailPosition(), scratch.getCompositionThumbnailSize()});
        }
        QList<std::shared_ptr<CompositionData>> entries;
        entries.reserve(count);
        for (int i = 0; i < count; ++i) {
            auto data = std::make_shared<CompositionData>();
            data->setCUID(librarytest::makeCuid(key));
            data->setname(entryName(i));
            data->sethierarchy(entryPath(i));
            data->setDataFileName(QStringLiteral("pool_%1").arg(i % partFiles));
            data->addParameter(LibraryWriter::label(QStringLiteral("serialNumber"), entrySerial(i)));
            data->addParameter(LibraryWriter::label(QStringLiteral("keywords"), entryKeywords(i)));
            data->setContainElectricSymbol(false);
            data->setNewThumbnailHandling(true);
            data->setCompositionThumbnailPosition(ranges.at(i % partFiles).first);
            data->setCompositionThumbnailSize(ranges.at(i % partFiles).second);
            entries.append(data);
        }
        Library library;
        library.setLibraryKey(key);
        library.setVersion(1);
        library.setName(QStringLiteral("Big library"));
        library.setMetaData(new Metadata(entries));
        EXPECT_TRUE(zokfiletest::writeFile(dir.filePath(QStringLiteral("%1.ydb").arg(key)),
                                           managertest::libraryFile(librarytest::bodyBytes(library), QByteArray(), 105,
                                                                    QStringLiteral("Big library"))));
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }
    ~BigLibrary() { manager.reset(); }
    BigLibrary(const BigLibrary&) = delete;
    BigLibrary& operator=(const BigLibrary&) = delete;

    bool ready() const { return manager && manager->getStatus() == LibraryManager::StatusOk; }
    LibraryManager* libraryManager() const { return manager.get(); }

    LibraryFolder libraryFolder;
    std::unique_ptr<LibraryManager> manager;
};

/// The library dock of the main window as its form holds it: the search field above the explorer in one
/// widget. The frame is made by the caller over the explorer.
struct DockForm
{
    explicit DockForm(int searchModes = LineEditClear::SearchName | LineEditClear::SearchKeyWords |
                                        LineEditClear::SearchCatalogNumber)
    {
        auto* layout = new QVBoxLayout(&widget);
        field = new LineEditClear(&widget, false, searchModes);
        explorer = new LibrariesExplorer(&widget);
        explorer->setObjectName(QStringLiteral("widgetLibrariesExplorer"));
        layout->addWidget(field);
        layout->addWidget(explorer);
    }

    QWidget widget;
    LineEditClear* field = nullptr;
    LibrariesExplorer* explorer = nullptr;
};

} // namespace docktest
