// LibraryManager: construction, the library folder and its reserved temporary copies, the loaded
// libraries and the release of their cached compositions.

#include "library/libraries/librarymanager.h"

#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"

#include "io/files/libraryfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

const char* const LibraryManager::TEMP_PATH_LIST_KEY = "Libraries_path_list";
int LibraryManager::topLibraryVersion = 0;

namespace {

constexpr int TEMP_NAME_ATTEMPTS = 100;

/// The native store of the program, outside the settings defaults. The settings object is built
/// first, so that the typed values are known before the store is read.
class NativeStore
{
public:
    NativeStore()
    {
        Settings::getInstance();
        lock.lock();
        store.reset(new QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"),
                                  QStringLiteral("ZOK2")));
    }
    ~NativeStore()
    {
        store->sync();
        store.reset();
        lock.unlock();
    }
    QSettings* operator->() { return store.get(); }

private:
    static QMutex lock;
    std::unique_ptr<QSettings> store;
};

QMutex NativeStore::lock;

QString tempListKey()
{
    return QString::fromLatin1(LibraryManager::TEMP_PATH_LIST_KEY);
}

/// Whether the path names a copy the program reserved: a regular file "<uuid>.tdb" directly
/// inside the private temporary folder, not a link.
bool isReservedCopy(const QString& path)
{
    const QFileInfo file(path);
    const QString folder = QFileInfo(System::getTempPath()).canonicalFilePath();
    return !folder.isEmpty() && file.isFile() && !file.isSymLink() && file.canonicalPath() == folder &&
           file.fileName() == file.completeBaseName() + QLatin1String(".tdb") &&
           !QUuid(file.completeBaseName()).isNull();
}

} // namespace

LibraryManager::LibraryManager(bool loadNow)
    : libraries(new QList<std::shared_ptr<Library>>()), libraryInfo(std::make_shared<LibraryInfo>()),
      librarySymbols(std::make_shared<LibrarySymbols>())
{
    memoryViewer = new MemoryViewer(this, true);
    if (loadNow)
        loadAll();
}

LibraryManager::~LibraryManager()
{
    memoryViewer->stop();
    delete memoryViewer;
    memoryViewer = nullptr;
    for (const auto& library : qAsConst(*libraries))
        disconnect(library.get(), nullptr, this, nullptr);
    delete libraries;
    libraries = nullptr;
    NativeStore()->remove(tempListKey());
}

void LibraryManager::loadAll()
{
    loadSideFiles();
    loadLibraryFiles();
}

void LibraryManager::loadSideFiles()
{
    checkLibraryDir();
    loadTypesOfBonds(Settings::getInstance()->getValue(QStringLiteral("Library/Bonds type file path")).toString());
    const QDir dir(Settings::getInstance()->getValue(QStringLiteral("Library/Data base dir")).toString());
    loadLibraryInfo(dir);
    loadLibrarySymbols(dir);
}

void LibraryManager::loadLibraryFiles()
{
    loadLibrary(QDir(Settings::getInstance()->getValue(QStringLiteral("Library/Data base dir")).toString()), true);
}

void LibraryManager::checkLibraryDir()
{
    Settings* settings = Settings::getInstance();
    const QDir dir(settings->getValue(QStringLiteral("Library/Data base dir")).toString());
    if (dir.exists() && !dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        return;
    ZOK_LOG(EMessage::WARN, QStringLiteral("Katalog zawierający biblioteki nie istnieje lub jest pusty, przywrócono "
                                           "standardową lokalizację"));
    settings->restoreValue(QStringLiteral("Library/Data base dir"));
    settings->restoreValue(QStringLiteral("Library/Bonds type file path"));
}

QString LibraryManager::createTempLibName()
{
    const QDir temp(System::getTempPath());
    QString path;
    for (int attempt = 0; attempt < TEMP_NAME_ATTEMPTS && path.isEmpty(); ++attempt) {
        const QString candidate =
            temp.absoluteFilePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tdb"));
        if (!QFileInfo::exists(candidate))
            path = candidate;
    }
    if (path.isEmpty()) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Utworzenie nazwy pliku dla biblioteki zakońcozne niepowodzeniem!: "
                                              "QString LibraryManager::createTempLibName()"));
    }
    NativeStore store;
    QStringList list = store->value(tempListKey()).toStringList();
    list.append(path);
    store->setValue(tempListKey(), list);
    return path;
}

void LibraryManager::removeUnusedLibraryFile()
{
    NativeStore store;
    const QStringList list = store->value(tempListKey()).toStringList();
    for (const QString& path : list) {
        // The list comes from the store and may have been altered: only a reserved copy is deleted.
        if (!isReservedCopy(path)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
                ZOK_LOG(
                    EMessage::WARN,
                    QStringLiteral("Listed temporary library file %1 is not a reserved copy; it is kept").arg(path));
            } else {
                ZOK_LOG(EMessage::WARN, QStringLiteral("FAILED remove temp library file: void "
                                                       "LibraryManager::removeUnusedLibraryFile()"));
            }
            continue;
        }
        if (!QFile::remove(path)) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("FAILED remove temp library file: void LibraryManager::removeUnusedLibraryFile()"));
        }
    }
    store->remove(tempListKey());
}

void LibraryManager::loadLibrary(QDir dir, bool removeTemporaryFiles)
{
    // The watcher walks the list; it waits while the list changes.
    ClearBlocker blocker(memoryViewer);
    if (removeTemporaryFiles)
        removeUnusedLibraryFile();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Loading database from ") + dir.path());

    dir.setNameFilters({QStringLiteral("*.ydb")});
    dir.setFilter(QDir::Files | QDir::Hidden);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    const QFileInfoList files = dir.entryInfoList();
    const int count = files.size();
    QHash<int, std::shared_ptr<Library>> byKey;
    for (int i = 0; i < count; ++i) {
        const QFileInfo& info = files.at(i);
        emit signalLoadingLibraryProgress(
            QApplication::translate("QApplication", "Loading library: %1 (%2 of %3)")
                .arg(System::getInstance()->libraryTranslateFunction(QStringLiteral("Library"), info.baseName()))
                .arg(i + 1)
                .arg(count));
        ZOK_LOG(EMessage::INFO, QStringLiteral("Loading library: ") + info.fileName());

        auto library = std::make_shared<Library>();
        library->setLibrarySymbols(librarySymbols);
        const QString reserved = createTempLibName();
        LibraryFile file;
        file.setPublicKey(libraryPublicKey);
        const int result = file.loadLibrary(library, info.absoluteFilePath(), reserved);
        if (result != 1) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie można załadować pliku biblioteki: ") + file.getErrorString());
            status = StatusError;
            errorReports += file.getErrorString() + QStringLiteral("\n");
            // An old-format file may have left its decompressed copy before it was refused.
            if (isReservedCopy(reserved))
                QFile::remove(reserved);
            continue;
        }
        library->setTempFilepath(
            file.getFileFormatVersion() < LibraryFile::FIRST_UNCOMPRESSED_FORMAT ? reserved : info.absoluteFilePath());
        library->setOrgFilepath(info.absoluteDir(), info.fileName());
        if (int(library->getVersion()) > topLibraryVersion)
            topLibraryVersion = int(library->getVersion());
        takeUp(library, byKey);
    }

    libraryVersions.clear();
    for (const auto& library : qAsConst(*libraries))
        libraryVersions.insert(library->getLibraryKey(), library->getVersion());
    LibraryFile::setTopLibraryVersion(topLibraryVersion);
}

void LibraryManager::takeUp(const std::shared_ptr<Library>& library, QHash<int, std::shared_ptr<Library>>& byKey)
{
    const int key = library->getLibraryKey();
    const std::shared_ptr<Library> holder = byKey.value(key);
    if (holder) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("!!!HANDLE: ") +
                    tr("Error while loading libraries. Two or more libraries have the same library key. Latest "
                       "library loaded.") +
                    QStringLiteral("Error while loading libraries. Two or more libraries have the same library key"));
        if (holder->getVersion() >= library->getVersion())
            return;
        libraries->removeOne(holder);
        disconnect(holder.get(), &Library::signalFinishedLoadComposition, this,
                   &LibraryManager::signalLibraryFinishedLoad);
    }
    libraries->append(library);
    byKey.insert(key, library);
    connect(library.get(), &Library::signalFinishedLoadComposition, this, &LibraryManager::signalLibraryFinishedLoad);
}

std::shared_ptr<Library> LibraryManager::getLibraryByLibraryKey(int key) const
{
    for (const auto& library : qAsConst(*libraries)) {
        if (library->getLibraryKey() == key)
            return library;
    }
    return nullptr;
}

std::shared_ptr<Library> LibraryManager::getLibraryByName(const QString& name) const
{
    for (const auto& library : qAsConst(*libraries)) {
        if (library->getName() == name)
            return library;
    }
    return nullptr;
}

QList<QPair<int, unsigned>> LibraryManager::getLibrariesVersion() const
{
    QList<QPair<int, unsigned>> versions;
    for (const auto& library : qAsConst(*libraries))
        versions.append(qMakePair(library->getLibraryKey(), unsigned(library->getVersion())));
    return versions;
}

void LibraryManager::settingsChange()
{
    memoryViewer->settingsChange();
}

void LibraryManager::clearLoadedCompositions()
{
    const QList<std::shared_ptr<Library>> copy = *libraries;
    for (const auto& library : copy)
        library->clearUnused();
}

void LibraryManager::forceClearLoadCompositions()
{
    const QList<std::shared_ptr<Library>> copy = *libraries;
    for (const auto& library : copy)
        library->clear();
}
