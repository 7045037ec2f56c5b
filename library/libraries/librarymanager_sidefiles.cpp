// LibraryManager: the side files of the library folder (bond types, library information, electric
// symbols), the index of entries that carry an electric symbol and the loading of electric equipment.

#include "library/libraries/librarymanager.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/versionpack.h"
#include "io/files/basecompositionbonds.h"
#include "io/files/basefile.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <thread>

std::atomic<int> LibraryManager::bondTypesTimeout{LibraryManager::BOND_TYPES_TIMEOUT_MS};

namespace {

/// Registers the version observer on a device and removes it on every path.
class VersionObserver
{
public:
    explicit VersionObserver(QIODevice* device) : device(device) { Serializable::observerRegister(device); }
    ~VersionObserver()
    {
        if (device)
            Serializable::observerUnregister(device);
    }
    bool sawNewerData()
    {
        const auto status = Serializable::getObserverStatus(device, true).first;
        device = nullptr;
        return status == Serializable::OBSERVER_NEWER_DATA;
    }

private:
    QIODevice* device;
};

bool readSucceeded(const std::shared_ptr<BaseFile>& file)
{
    const int status = file->getStatus();
    return (status & BaseFile::STATUS_COMPLETE) && !(status & BaseFile::STATUS_ERROR);
}

/// A side file read at once on the calling thread; null when it could not be read.
std::shared_ptr<ZOKFile> readNow(const QString& path, ZOKFile::Type type)
{
    auto file = std::make_shared<ZOKFile>(type);
    file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
    return file;
}

} // namespace

void LibraryManager::setBondTypesTimeout(int milliseconds)
{
    bondTypesTimeout.store(milliseconds);
}

int LibraryManager::getBondTypesTimeout()
{
    return bondTypesTimeout.load();
}

int LibraryManager::lateBondReads() const
{
    QMutexLocker lock(&givenUpMutex);
    return givenUpBondReads.size();
}

void LibraryManager::loadTypesOfBonds(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Plik z typami wiązań kompozycji nie istnieje: ") + path);
        return;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Odczyt pliku z typami wiązań: ") + path);

    // Completions are delivered through the file queue, which must live on this thread's side.
    FileManager::getInstance();
    const auto file = std::make_shared<ZOKFile>(ZOKFile::BondTypesFile);
    auto completed = std::make_shared<std::atomic<bool>>(false);
    connect(file.get(), &BaseFile::completed, [completed](std::shared_ptr<BaseFile>) { completed->store(true); });
    // A read given up after the limit is held until it completes; its result is never used.
    QObject* raw = file.get();
    connect(file.get(), &BaseFile::completed, this, [this, raw](std::shared_ptr<BaseFile>) {
        QMutexLocker lock(&givenUpMutex);
        for (int i = 0; i < givenUpBondReads.size(); ++i) {
            if (givenUpBondReads.at(i).get() == raw) {
                givenUpBondReads.removeAt(i);
                break;
            }
        }
    });

    QEventLoop loop;
    connect(file.get(), &BaseFile::completed, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(bondTypesTimeout.load());

    // Opening reads the header, which can block (a pipe, a stalled network share): the read is
    // set up on a thread of its own so that the limit holds from the start. A set-up that fails
    // without reporting completion reports it here.
    std::thread([file, path] {
        if (file->read(path, nullptr, nullptr, 0) != 0 && !(file->getStatus() & BaseFile::STATUS_OPEN_FAILED))
            emit file->completed(file);
    }).detach();
    if (!completed->load())
        loop.exec();

    bool loaded = false;
    if (completed->load() && readSucceeded(file)) {
        try {
            std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
            BaseCompositionBonds::getInstance()->deserialize(*stream, file->getFileFormatVersion());
            loaded = true;
        } catch (const BaseException& e) {
            ZOK_LOG(EMessage::WARN,
                    QStringLiteral("Bond types file %1 could not be read: %2").arg(path, e.getMessage()));
        }
    } else {
        QMutexLocker lock(&givenUpMutex);
        if (!completed->load())
            givenUpBondReads.append(file);
    }
    if (!loaded) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("!!!Nie załadowano typów wiązań kompozycji z pliku"));
        errorReports = tr("Bond definition file is not loaded") + QStringLiteral("\n");
        status = StatusError;
    }
}

void LibraryManager::loadLibraryInfo(const QDir& dir)
{
    const QString path = dir.absoluteFilePath(QStringLiteral("libraryInfo") + ZOKFile::getLibraryInfoExtension());
    if (!QFileInfo::exists(path)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Plik informacyjny dla bibliotek nie istnieje: ") + path);
        return;
    }
    emit signalLoadingLibraryProgress(tr("Loading libraries info"));
    const std::shared_ptr<ZOKFile> file = readNow(path, ZOKFile::LibraryInfoFile);
    if (!readSucceeded(file)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wystąpił problem z wczytaniem pliku informacyjnego bibliotek: %1, %2")
                                    .arg(file->getErrorString(), path));
        return;
    }
    try {
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        // Read into a fresh object: a damaged body leaves the shared one as it was.
        LibraryInfo read;
        VersionObserver observer(stream->device());
        read.deserialize(*stream, file->getFileFormatVersion());
        if (observer.sawNewerData()) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Plik library info pochodzi z nowszej wersji programu! Niektóre "
                                                   "dane mogą być nie obsługiwane!"));
        }
        *libraryInfo = std::move(read);
    } catch (const BaseException& e) {
        // A damaged body must not stop start-up: the libraries load without exchange information.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wystąpił problem z wczytaniem pliku informacyjnego bibliotek: %1, %2")
                                    .arg(e.getMessage(), path));
        return;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("Załadowano informacje bibliotek"));
    libraryInfoLoaded = true;
}

void LibraryManager::loadLibrarySymbols(const QDir& dir)
{
    const QString path = dir.absoluteFilePath(QStringLiteral("symbols") + ZOKFile::getLibrarySymbolsExtension());
    if (!QFileInfo::exists(path)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Plik z symbolami elektrycznymi nie istnieje: ") + path);
        return;
    }
    emit signalLoadingLibraryProgress(tr("Loading electric symbols"));
    const std::shared_ptr<ZOKFile> file = readNow(path, ZOKFile::LibrarySymbolsFile);
    if (!readSucceeded(file)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Wystąpił problem z wczytaniem pliku z symbolami elektrycznymi: %1, %2")
                                    .arg(file->getErrorString(), path));
        return;
    }
    try {
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        VersionObserver observer(stream->device());
        // The symbols reader is given its own version, whatever format the file says.
        librarySymbols->deserialize(*stream, LibrarySymbols::VERSION);
        if (observer.sawNewerData()) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Plik z symbolami elektrycznymi pochodzi z nowszej wersji "
                                                   "programu! Niektóre dane mogą być nie obsługiwane!"));
        }
        ZOK_LOG(EMessage::INFO, QStringLiteral("Załadowano symbole"));
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Problem z wczytaniem biblioteki z symbolami: ") + e.getMessage());
        if (UserInfo* info = UserInfo::getInstance()) {
            info->showMessageError(tr("Failed to load electric symbols. Try to update the program: ") + e.getMessage(),
                                   QString(), QString());
        }
    }
}

void LibraryManager::addElectricSymbol(const std::shared_ptr<CompositionData>& entry)
{
    electricSymbols.append(entry);
}

std::shared_ptr<Composition> LibraryManager::getElectricSymbolByName(const QString& name)
{
    for (const std::shared_ptr<CompositionData>& entry : qAsConst(electricSymbols)) {
        const std::shared_ptr<Parameter> symbol =
            entry ? entry->findParameter(QStringLiteral("electricSymbol")) : nullptr;
        if (!symbol || symbol->getShortContainDesc() != name)
            continue;
        bool ok = true;
        std::shared_ptr<Composition> composition =
            getCompositionFromLibrary(entry, ok, nullptr, std::make_shared<VersionPack>(), false, true, true, true);
        loadParameters(composition, std::shared_ptr<CompositionData>());
        return composition;
    }
    return nullptr;
}
