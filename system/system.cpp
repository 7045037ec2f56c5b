/*
 * Gathers what the program asks of its machine and surroundings: private folders, memory and disk
 * figures, allowed fonts, a text report on the machine, the loggers and the library translations.
 * One System instance holds the shared state. Locale and path texts are guarded by textMutex, the
 * loggers by loggersMutex, and the library translator by a read-write lock, while version numbers,
 * the running flag and the provider are atomics. Creating the instance writes the machine report
 * that getSystemInfo later reads back. initLocale settles locale and provider and must come before
 * loadLibraryLanguage, which picks the translation by both; settingsChange repeats the two in that
 * order.
 */
#include "system/system.h"

#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QReadWriteLock>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

std::atomic<bool> System::programRunning{true};
// Holds 0 until initLocale or a ProviderScope stores a provider. It is shared by the whole
// process, so a change made on one thread is seen by the others.
std::atomic<int> System::currentProviderId{0};

namespace {

// Creates the folder with mode 0700 when missing and accepts it only when it is a real folder
// owned by this user; loosens nothing and tightens a too open mode.
bool ensurePrivateFolder(const QString& path)
{
    // mkdir is tried first and the folder examined afterwards, so a folder that already exists
    // (EEXIST) passes through the same checks as a new one.
    const QByteArray native = QFile::encodeName(path);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // lstat describes the name itself and does not follow a link, so a symbolic link to a folder
    // fails the S_ISDIR test below.
    struct stat st = {};
    if (::lstat(native.constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // The mask 077 picks the group and other bits. Mode 0755 gives 055 and is set to 0700; mode
    // 0700 gives 0 and is left alone. If the mode can't be changed, the folder is refused.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

// Creates every missing folder of the path with mode 0700, as the per-user base folders are made.
bool makeMissingFolders(const QString& path)
{
    QString current;
    // The path must be absolute, since each step is built from the root: "/home/u/.local" tries
    // "/home", "/home/u", then "/home/u/.local". Existing steps answer EEXIST and are passed over
    // with their mode unchanged. After a failure the folders made so far stay.
    for (const QString& part : QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        current += QLatin1Char('/') + part;
        if (::mkdir(QFile::encodeName(current).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

// Fields of a /proc file of "Key: value kB" lines, in kB.
QHash<QByteArray, quint64> readProcFields(const char* path)
{
    // An unreadable file gives an empty table, so callers test for the keys they need. If a key
    // occurs twice, the later line wins.
    QHash<QByteArray, quint64> fields;
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return fields;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        // simplified turns runs of tabs and spaces into single spaces, so "MemTotal:   16384 kB"
        // yields the parts "16384" and "kB", and 16384 is stored under "MemTotal". Lines whose
        // first part is not a number are dropped. The unit is not checked.
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const quint64 value = parts.isEmpty() ? 0 : parts.first().toULongLong(&ok);
        if (ok)
            fields.insert(line.left(colon), value);
    }
    return fields;
}

// Memory figures of the whole machine in kB. While valid is false all the figures are 0, so a
// caller that divides by totalKb has to test it first.
struct MemoryStatus
{
    bool valid = false;
    quint64 totalKb = 0;
    quint64 availableKb = 0;
    quint64 commitAvailableKb = 0;
};

// Takes a fresh reading at each call. MemTotal and MemAvailable are required; the two commit
// fields count as 0 when absent.
MemoryStatus readMemoryStatus()
{
    MemoryStatus status;
    const auto fields = readProcFields("/proc/meminfo");
    if (!fields.contains("MemTotal") || !fields.contains("MemAvailable"))
        return status;
    status.valid = true;
    status.totalKb = fields.value("MemTotal");
    status.availableKb = fields.value("MemAvailable");
    const quint64 limit = fields.value("CommitLimit");
    const quint64 committed = fields.value("Committed_AS");
    // The committed amount can exceed the limit when the kernel overcommits, and an unsigned
    // subtraction would then wrap to a huge number. A limit of 8000000 with 9000000 committed
    // gives 0.
    status.commitAvailableKb = limit > committed ? limit - committed : 0;
    return status;
}

// Returns the text after the colon on the first line with this key, so a file that repeats its
// block for each processor answers with the first one. The result is empty when the file can't be
// read or has no such key.
QString firstProcValue(const char* path, const QByteArray& key)
{
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const int colon = line.indexOf(':');
        // The key is trimmed before the comparison because /proc/cpuinfo pads its keys with tabs
        // ahead of the colon.
        if (colon > 0 && line.left(colon).trimmed() == key)
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
    }
    return QString();
}

// Reads at most 4096 bytes and trims the line end that sysfs values carry, so "0x1234\n" becomes
// "0x1234". An unreadable file gives an empty string.
QString readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(4096)).trimmed();
}

using FontTable = QHash<QString, QHash<QString, QString>>;

// Maps each allowed family to its font files by style: "n", "b", "i" and "bi". The keys are upper
// case because isFontAllowed converts its argument before the lookup, so a new row must be upper
// case too. A family with fewer faces repeats a file name, as IMPACT does in all four columns. The
// table is built once, on first use, and is only read afterwards.
const FontTable& allowedFontTable()
{
    static const FontTable table = [] {
        struct Row
        {
            const char* family;
            const char* n;
            const char* b;
            const char* i;
            const char* bi;
        };
        static const Row rows[] = {
            {"ARIAL", "ARIAL.TTF", "ARIALBD.TTF", "ARIALI.TTF", "ARIALBI.TTF"},
            {"ARIAL BLACK", "ARIBLK.TTF", "ARIBLK.TTF", "ARIBLK.TTF", "ARIBLK.TTF"},
            {"COMIC SANS MS", "COMIC.TTF", "COMICBD.TTF", "COMIC.TTF", "COMICBD.TTF"},
            {"COURIER NEW", "COUR.TTF", "COURBD.TTF", "COURI.TTF", "COURBI.TTF"},
            {"GEORGIA", "GEORGIA.TTF", "GEORGIAB.TTF", "GEORGIAI.TTF", "GEORGIAZ.TTF"},
            {"IMPACT", "IMPACT.TTF", "IMPACT.TTF", "IMPACT.TTF", "IMPACT.TTF"},
            {"LUCIDA CONSOLE", "LUCON.TTF", "LUCON.TTF", "LUCON.TTF", "LUCON.TTF"},
            {"LUCIDA SANS UNICODE", "L_10646.TTF", "L_10646.TTF", "L_10646.TTF", "L_10646.TTF"},
            {"TAHOMA", "TAHOMA.TTF", "TAHOMABD.TTF", "TAHOMA.TTF", "TAHOMA.TTF"},
            {"TIMES NEW ROMAN", "TIMES.TTF", "TIMESBD.TTF", "TIMESI.TTF", "TIMESBI.TTF"},
            {"TREBUCHET MS", "TREBUC.TTF", "TREBUCBD.TTF", "TREBUCIT.TTF", "TREBUCBI.TTF"},
            {"VERDANA", "VERDANA.TTF", "VERDANAB.TTF", "VERDANAI.TTF", "VERDANAZ.TTF"},
        };
        FontTable t;
        for (const Row& row : rows) {
            QHash<QString, QString> styles;
            styles.insert(QStringLiteral("n"), QString::fromLatin1(row.n));
            styles.insert(QStringLiteral("b"), QString::fromLatin1(row.b));
            styles.insert(QStringLiteral("i"), QString::fromLatin1(row.i));
            styles.insert(QStringLiteral("bi"), QString::fromLatin1(row.bi));
            t.insert(QString::fromLatin1(row.family), styles);
        }
        return t;
    }();
    return table;
}

} // namespace

// The instance is built by the first call, which therefore also does the constructor's file work.
// Nothing the constructor runs may call getInstance, because entering the initialisation of a
// local static again is undefined behaviour.
System* System::getInstance()
{
    static System instance;
    return &instance;
}

System::System() : programLocale(QLocale())
{
    libraryTranslateFunc = &System::libraryTranslate;
    // This logger gets number 0, so the ones that createLogger adds start at 1.
    loggers.push_back(std::make_shared<Logger>(Logger::FILE | Logger::CONSOLE));
    startCreateInfoFile();
}

System::~System() = default;

// ---------------------------------------------------------------------------------------------- paths

void System::initialize(const char* argv0)
{
    const QFileInfo info(QFile::decodeName(QByteArray(argv0 ? argv0 : "")));
    QMutexLocker lock(&textMutex);
    executeFilePath = info.absoluteFilePath();
    executeDirPath = info.absolutePath();
}

QString System::getExecuteDirPath() const
{
    QMutexLocker lock(&textMutex);
    return executeDirPath;
}

QString System::getExecuteFilePath() const
{
    QMutexLocker lock(&textMutex);
    return executeFilePath;
}

QString System::getHomePath()
{
    return QDir::homePath();
}

// Tries "zok2" under XDG_RUNTIME_DIR, then "zok2-<user id>" in the common temporary folder, then a
// folder of this process alone. Each candidate is created if missing and must pass
// ensurePrivateFolder. The checks run again at every call, and the result is an empty string when
// all three fail.
QString System::getTempPath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()) {
        const QString path = QFile::decodeName(runtime) + QStringLiteral("/zok2");
        if (ensurePrivateFolder(path))
            return path;
    }
    const QString path = QDir::tempPath() + QStringLiteral("/zok2-") + QString::number(::geteuid());
    if (ensurePrivateFolder(path))
        return path;

    // The usual names are taken by someone else: use a fresh private folder for this process.
    static const QString fallback = [] {
        // mkdtemp overwrites the six X characters in place, so tmpl holds the real name
        // afterwards. The result is kept in a static so that later calls get the same folder and
        // not another new one.
        QByteArray tmpl = QFile::encodeName(QDir::tempPath()) + "/zok2-" + QByteArray::number(::geteuid()) + "-XXXXXX";
        if (::mkdtemp(tmpl.data()))
            return QFile::decodeName(tmpl);
        return QString();
    }();
    return fallback;
}

QString System::getSessionPath()
{
    // A relative XDG_STATE_HOME is no valid setting and is ignored.
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    // With XDG_STATE_HOME unset and a home of "/home/u" this gives "/home/u/.local/state/zok2".
    // The base has to be made first, since ensurePrivateFolder creates only the last folder of a
    // path.
    const QString path = QDir::cleanPath(base) + QStringLiteral("/zok2");
    if (makeMissingFolders(base) && ensurePrivateFolder(path))
        return path;
    // A state folder that is not ours or cannot be made: the private temporary folder still serves
    // while the machine runs.
    return getTempPath();
}

QString System::getLockFilePath()
{
    return QDir(getTempPath()).absoluteFilePath(QStringLiteral(".zok2_lock"));
}

// Creates the folder when it is missing, so asking for the path can write to the disk. If the
// inner folder can't be made or entered, the organisation's folder is returned instead.
QString System::getUserAppDataPath()
{
    // The folder of the user-scope settings file of organisation KORVAN, application ZOK2.
    const QString organisation =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/KORVAN");
    QDir dir;
    dir.mkpath(organisation);
    QDir orgDir(organisation);
    if (orgDir.mkpath(QStringLiteral("ZOK2")) && orgDir.cd(QStringLiteral("ZOK2")))
        return orgDir.absolutePath();
    return QDir(organisation).absolutePath();
}

QString System::getInstallPath()
{
    return QStringLiteral(".");
}

// ---------------------------------------------------------------------------------------------- versions

void System::setZokVersion(int revision)
{
    zokVersion.store(revision);
}

int System::getZokVersion() const
{
    // A negative number means that no revision was set, and the default is reported.
    const int revision = zokVersion.load();
    return revision < 0 ? DEFAULT_REVISION : revision;
}

void System::setZOKStringVersion(const QString& text)
{
    QMutexLocker lock(&textMutex);
    zokStringVersion = text;
}

QString System::getZOKStringVersion() const
{
    QMutexLocker lock(&textMutex);
    return zokStringVersion.isEmpty() ? QString::fromLatin1(DEFAULT_VERSION_TEXT) : zokStringVersion;
}

void System::setTopLibraryVersion(int version)
{
    topLibraryVersion.store(version);
}

int System::getTopLibraryVersion() const
{
    return topLibraryVersion.load();
}

// ---------------------------------------------------------------------------------------------- locale

QLocale System::getLocale() const
{
    QMutexLocker lock(&textMutex);
    return programLocale;
}

QString System::dateTimeText(const QDateTime& time) const
{
    return getLocale().toString(time, QLocale::ShortFormat);
}

// Picks the single-byte code page from the program's locale, not from the machine's: 1251 for
// Russian and 1250 for the other languages. Qt owns the codec, so the caller must not delete it,
// and the pointer is null when Qt has no codec of that name.
QTextCodec* System::getLocalSystemCodec() const
{
    const bool russian = getLocale().language() == QLocale::Russian;
    return QTextCodec::codecForName(russian ? "Windows-1251" : "Windows-1250");
}

// ---------------------------------------------------------------------------------------------- loggers

quint16 System::createLogger()
{
    QMutexLocker lock(&loggersMutex);
    loggers.push_back(std::make_shared<Logger>(0));
    // The logger's position in the list is its number. Appending and reading the size happen under
    // one lock, so two threads creating loggers at once can't receive the same number.
    return static_cast<quint16>(loggers.size() - 1);
}

// Returns null for a number that was not given out. The shared pointer is copied under the lock
// because createLogger may move the list's storage, and the copy keeps the logger alive for the
// caller.
std::shared_ptr<Logger> System::getLogger(quint16 number) const
{
    QMutexLocker lock(&loggersMutex);
    if (number >= loggers.size())
        return nullptr;
    return loggers[number];
}

// ---------------------------------------------------------------------------------------------- memory

unsigned System::getMaxMemoryAvailable()
{
    return MAX_MEMORY_MIB;
}

unsigned System::getMemoryUse()
{
    const auto fields = readProcFields("/proc/self/status");
    if (!fields.contains("RssAnon"))
        return 0;
    // Adds the private memory held in RAM and the part swapped out, and leaves out pages backed by
    // files. With 300000 kB and 7200 kB the result is 307200 / 1024 = 300 MB. A missing VmSwap
    // counts as 0.
    return static_cast<unsigned>((fields.value("RssAnon") + fields.value("VmSwap")) / 1024);
}

unsigned System::getSystemMemoryCurrentlyAvailable()
{
    return static_cast<unsigned>(readMemoryStatus().availableKb / 1024);
}

unsigned System::getSystemMemoryUsePercent()
{
    const MemoryStatus status = readMemoryStatus();
    if (!status.valid || status.totalKb == 0)
        return 0;
    // Multiplying before dividing keeps the integer result: 16000000 kB in total with 4000000
    // available gives 12000000 * 100 / 16000000 = 75. Dividing first would give 0.
    return static_cast<unsigned>((status.totalKb - status.availableKb) * 100 / status.totalKb);
}

unsigned System::getTotalSystemMemory()
{
    return static_cast<unsigned>(readMemoryStatus().totalKb / 1024);
}

// Measures the file system that holds the private temporary folder, which need not be the one with
// the user's documents.
quint64 System::getDiskFreeSpace()
{
    const QStorageInfo storage(getTempPath());
    const qint64 bytes = storage.isValid() ? storage.bytesAvailable() : 0;
    // The count is signed and can be negative when unknown; cast as it is, it would turn into an
    // enormous unsigned number.
    return bytes > 0 ? static_cast<quint64>(bytes) : 0;
}

QString System::getUserName()
{
    for (const char* name : {"USER", "LOGNAME"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return QString::fromLocal8Bit(value);
    }
    return QStringLiteral("unknown");
}

// ---------------------------------------------------------------------------------------------- metrics

double System::pointSizeToPixel(int points)
{
    // Counts 72 points and 96 pixels to the inch whatever the real screen is, so 12 points are 16
    // pixels. The decimal constants keep fractions: 10 points give about 13.33.
    return points * 96.0 / 72.0;
}

double System::calculateTextLineHeightPx(int points)
{
    const double p = pointSizeToPixel(points);
    // Adds 15.625 % of the font size as spacing: 12 points are 16 pixels, and 16 + 2.5 gives a
    // line of 18.5 pixels.
    return p + p * 0.15625;
}

void System::setProgramRunning(bool running)
{
    programRunning.store(running);
}

bool System::isProgramRunning()
{
    return programRunning.load();
}

// ---------------------------------------------------------------------------------------------- fonts

bool System::isFontAllowed(const QString& family)
{
    return allowedFontTable().contains(family.toUpper());
}

void System::filterAllowedFonts(QFontComboBox* box)
{
    if (!box)
        return;
    // Runs from the last entry to the first because removing an entry moves the later ones down;
    // going forward would skip the entry after each removal.
    for (int i = box->count() - 1; i >= 0; --i) {
        if (!isFontAllowed(box->itemText(i)))
            box->removeItem(i);
    }
    // Substitutes are absent from the font database's family list; they join in sorted place.
    for (const QString& family : availableAllowedFonts()) {
        if (box->findText(family, Qt::MatchExactly) >= 0)
            continue;
        int at = 0;
        // Stops at the first entry that does not sort before the family, which relies on the box
        // being in order already. With "Georgia" and "Verdana" in the box, "Times New Roman" goes
        // in at position 1.
        while (at < box->count() && QString::compare(box->itemText(at), family, Qt::CaseInsensitive) < 0)
            ++at;
        box->insertItem(at, family);
    }
}

// Lists allowed families that the font database reports, then adds those served by a substitute.
// The font database needs a GUI application, so without one the list is empty.
QStringList System::availableAllowedFonts()
{
    QStringList families;
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return families;
    for (const QString& family : QFontDatabase().families(QFontDatabase::Any))
        if (isFontAllowed(family) && !families.contains(family))
            families << family;
    // The faces fontconfig substitutes with matching metrics: a family counts as available when
    // the font resolves to its installed substitute.
    static const QList<QPair<QString, QString>> substitutes = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")}};
    for (const auto& pair : substitutes) {
        if (families.contains(pair.first, Qt::CaseInsensitive) || !isFontAllowed(pair.first))
            continue;
        // QFontInfo tells which font the request really resolved to. If that is neither the family
        // itself nor its listed substitute, the system fell back to some unrelated font and the
        // family is left out.
        const QFontInfo info{QFont(pair.first)};
        if (info.family() == pair.first || info.family() == pair.second)
            families << pair.first;
    }
    // Sorting comes last because the substituted families were appended after the installed ones.
    std::sort(families.begin(), families.end(),
              [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
    return families;
}

// Gives the file of the regular style. The family is looked up exactly as passed, so it has to be
// in the table's upper-case form: "ARIAL" gives "ARIAL.TTF", and a name that is not a key gives an
// empty string.
QString System::fontFileName(const QString& family)
{
    const FontTable& table = allowedFontTable();
    const auto it = table.constFind(family);
    return it == table.constEnd() ? QString() : it->value(QStringLiteral("n"));
}

// ---------------------------------------------------------------------------------------------- machine report

QString System::getSystemInfoFilePath()
{
    return QDir(getTempPath()).absoluteFilePath(QStringLiteral(".zok2xinfo"));
}

// Collects the report as text and writes it in one go. getSystemInfo finds its sections by title
// and its lines by key, so renaming a title or key here, or changing the order of the sections,
// makes it lose those lines.
void System::startCreateInfoFile()
{
    // The report keeps the section titles and line keys of the Windows diagnostic text, so that
    // getSystemInfo reads either.
    const MemoryStatus memory = readMemoryStatus();
    // Not every processor architecture has a "model name" line, so the architecture's name stands
    // in for it.
    QString cpu = firstProcValue("/proc/cpuinfo", "model name");
    if (cpu.isEmpty())
        cpu = QSysInfo::currentCpuArchitecture();
    const int cpus = QThread::idealThreadCount();

    QString text;
    QTextStream out(&text);
    out << "------------------\nSystem Information\n------------------\n";
    out << "Time of this report: " << QDateTime::currentDateTime().toString(Qt::ISODate) << "\n";
    out << "       Machine name: " << QSysInfo::machineHostName() << "\n";
    out << "   Operating System: " << QSysInfo::prettyProductName() << " (" << QSysInfo::kernelType() << ' '
        << QSysInfo::kernelVersion() << ")\n";
    out << "          Processor: " << cpu << " (" << cpus << " CPUs)\n";
    out << "             Memory: " << memory.totalKb / 1024 << "MB RAM\n";
    out << "Available OS Memory: " << memory.availableKb / 1024 << "MB RAM\n";
    out << "------------\nDxDiag Notes\n------------\n";
    out << "      Display Tab 1: No problems found.\n";
    out << "---------------\nDisplay Devices\n---------------\n";

    // The question mark matches exactly one character, so "card0" is taken while connector entries
    // such as "card0-DP-1" are not.
    QStringList cards = QDir(QStringLiteral("/sys/class/drm")).entryList({QStringLiteral("card?")}, QDir::Dirs);
    // An empty name stands for an unknown card, so the report still gets one device block, with
    // "Unknown" for the details that can't be read.
    if (cards.isEmpty())
        cards << QString();
    for (const QString& card : cards) {
        const QString device = QStringLiteral("/sys/class/drm/") + card + QStringLiteral("/device");
        const QString vendor = card.isEmpty() ? QString() : readSmallFile(device + QStringLiteral("/vendor"));
        const QString chip = card.isEmpty() ? QString() : readSmallFile(device + QStringLiteral("/device"));
        const QString driver =
            card.isEmpty() ? QString() : QFileInfo(device + QStringLiteral("/driver")).symLinkTarget();
        out << "           Card name: " << (card.isEmpty() ? QStringLiteral("Unknown") : card) << "\n";
        out << "        Manufacturer: " << (vendor.isEmpty() ? QStringLiteral("Unknown") : vendor) << "\n";
        out << "           Chip type: " << (chip.isEmpty() ? QStringLiteral("Unknown") : chip) << "\n";
        out << "    Dedicated Memory: n/a\n";
        // The primary screen's mode is repeated for every card, as no link between screen and card
        // is looked up. The report may be written before the GUI application exists, and the mode
        // is "Unknown" then.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && QGuiApplication::primaryScreen()) {
            const QScreen* screen = QGuiApplication::primaryScreen();
            out << "        Current Mode: " << screen->size().width() << " x " << screen->size().height() << " ("
                << screen->depth() << " bit) (" << qRound(screen->refreshRate()) << "Hz)\n";
        } else {
            out << "        Current Mode: Unknown\n";
        }
        out << "         Driver Name: " << (driver.isEmpty() ? QStringLiteral("Unknown") : QFileInfo(driver).fileName())
            << "\n";
    }
    out << "-------------\nSound Devices\n-------------\n";
    out.flush();

    // QSaveFile writes to a temporary file and commit puts it in place of the old report, so a
    // reader never meets a half-written one. If the file can't be opened, the earlier report
    // stays.
    QSaveFile file(getSystemInfoFilePath());
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

// Joins chosen lines of the saved report with memory and disk figures read now, so the two sets
// may differ. Returns "?" when there is no readable report.
QString System::getSystemInfo()
{
    QFile file(getSystemInfoFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QString text = QString::fromUtf8(file.readAll());
    QStringList lines;

    const auto linesBetween = [&text](int from, int to, std::initializer_list<const char*> keys) {
        QStringList found;
        const QStringList parts = text.mid(from, to - from).split(QLatin1Char('\n'));
        for (const QString& part : parts) {
            for (const char* key : keys) {
                if (part.contains(QLatin1String(key))) {
                    found << part;
                    // A line is taken once even if several keys fit it: "Available OS Memory:"
                    // also contains "Memory:", and without this break it would be listed twice.
                    break;
                }
            }
        }
        return found;
    };

    const int systemInfo = text.indexOf(QLatin1String("System Information"));
    const int notes = text.indexOf(QLatin1String("DxDiag Notes"));
    lines << QStringLiteral("\n-------------\nSystem Information\n-------------");
    // A missing title gives -1. Position 0 is no match either, because the report opens with a
    // line of dashes above its first title.
    if (systemInfo > 0 && notes > 0) {
        lines << linesBetween(systemInfo, notes, {"Processor:", "Memory:", "Available OS Memory:"});
        const MemoryStatus memory = readMemoryStatus();
        if (memory.valid) {
            const quint64 load = memory.totalKb ? (memory.totalKb - memory.availableKb) * 100 / memory.totalKb : 0;
            lines << QStringLiteral("Memory in use: %1%").arg(load);
            lines << QStringLiteral("Amount of physical memory currently available: %1 MB")
                         .arg(memory.availableKb / 1024);
            lines << QStringLiteral("The maximum amount of memory the current process can commit: %1 MB")
                         .arg(memory.commitAvailableKb / 1024);
        } else {
            lines << QStringLiteral("Free memory: Unknown RAM");
        }
        lines << QStringLiteral("Maximum memory size can be used by program: %1 MB").arg(MAX_MEMORY_MIB);
        // Dividing by 1073741824 (1024 cubed) turns bytes into GB, shown with six significant
        // digits: 53687091200 bytes appear as "50".
        lines << QStringLiteral("Disk free space: %1 GB")
                     .arg(QString::number(static_cast<double>(getDiskFreeSpace()) / 1073741824.0, 'g', 6));
    }

    const int display = text.indexOf(QLatin1String("Display Devices"));
    const int sound = text.indexOf(QLatin1String("Sound Devices"));
    lines << QStringLiteral("\n-------------\nDisplay Devices\n-------------");
    if (display > 0 && sound > 0) {
        lines << linesBetween(display, sound,
                              {"Card name:", "Manufacturer:", "Chip type:", "Dedicated Memory:", "Current Mode:",
                               "Driver Name:", "Driver File Version:", "Driver Version:"});
    }
    return lines.join(QLatin1Char('\n'));
}

// ---------------------------------------------------------------------------------------------- locale and providers

namespace {

// These texts are the keys under which the settings are stored. A changed text would no longer
// find the value the user saved.
const QString languageKey = QStringLiteral("Environment/Language");
const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");
const QString libraryFolderKey = QStringLiteral("Library/Data base dir");

// Guards the library translator and the choice of the translate function: library texts are
// translated on worker threads while a settings change reloads them.
QReadWriteLock& libraryTranslationLock()
{
    static QReadWriteLock lock;
    return lock;
}

int settingsLanguage()
{
    // A stored value of another type converts to a default-constructed SelectionList, whose
    // current number then goes through the same range check.
    const int language = Settings::getInstance()->getValue(languageKey).value<SelectionList>().getCurrent();
    // The number indexes the toolkit's locale tables: one from a damaged or hand-edited file is
    // taken as the system's language rather than read past their end.
    return language >= 0 && language <= QLocale::LastLanguage ? language : 0;
}

} // namespace

// Sets the program's locale first and the provider after it, because a Slovak locale decides the
// provider by itself. The provider tested at the start is the one stored before this call.
void System::initLocale()
{
    // Sets what a default-constructed QLocale means from here on. The user's language is kept
    // apart in programLocale and reached through getLocale.
    QLocale::setDefault(QLocale(QLocale::English));
    // While the provider is BRUX the interface is Russian whatever the setting says.
    const int language = currentProviderId.load() == BRUX ? int(QLocale::Russian) : settingsLanguage();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Settings QLocale::Language: %1").arg(language));

    // Language 0 stands for the system's language. Only the language is taken over from the
    // system, so the country becomes Qt's default for that language.
    const QLocale locale =
        language != 0 ? QLocale(static_cast<QLocale::Language>(language)) : QLocale(QLocale::system().language());
    {
        QMutexLocker lock(&textMutex);
        programLocale = locale;
    }
    if (locale.language() == QLocale::Slovak) {
        // Slovak always means TELVO, and the provider setting is not read in that case.
        currentProviderId.store(TELVO);
        return;
    }
    const QString provider = Settings::getInstance()->getValue(providerKey).toString();
    // Any text other than exactly "BRUX", an empty or missing setting included, selects KORVAN.
    currentProviderId.store(provider == QLatin1String("BRUX") ? BRUX : KORVAN);
}

int System::getCurrentProviderId()
{
    return currentProviderId.load();
}

bool System::isKorvanProvider()
{
    return currentProviderId.load() == KORVAN;
}

bool System::isBruxProvider()
{
    return currentProviderId.load() == BRUX;
}

bool System::isTelvoProvider()
{
    return currentProviderId.load() == TELVO;
}

// The indexes are fixed here and don't depend on the numeric values of the enumeration. A number
// outside it, which the cast in getCurrentProviderListIndex can let through, is logged and gives
// -1.
int System::getProviderListIndex(Provider provider)
{
    switch (provider) {
    case KORVAN:
        return 0;
    case BRUX:
        return 1;
    case TELVO:
        return 2;
    }
    qWarning().noquote() << QStringLiteral("Brak obsługi przypisania indeksu dla dostawcy o id:") << int(provider);
    return -1;
}

int System::getCurrentProviderListIndex()
{
    return getProviderListIndex(static_cast<Provider>(currentProviderId.load()));
}

// Only remembers the current provider; change can switch it later, and the destructor puts the
// remembered one back.
System::ProviderScope::ProviderScope() : saved(currentProviderId.load()) {}

System::ProviderScope::ProviderScope(int providerId) : saved(currentProviderId.load())
{
    currentProviderId.store(providerId);
}

System::ProviderScope::~ProviderScope()
{
    // Restores the saved value whatever was stored in the meantime, by this scope or by another
    // thread. Nested scopes undo their changes in reverse order.
    currentProviderId.store(saved);
}

void System::ProviderScope::change(int providerId)
{
    currentProviderId.store(providerId);
}

void System::loadLibraryLanguage()
{
    const QString folder = Settings::getInstance()->getValue(libraryFolderKey).toString();
    // Held to the end of the method, so a translating thread waits and never sees the emptied
    // translator or a function that doesn't fit it. textMutex is taken while this lock is held;
    // code that needs both must keep that order, or two threads could block each other.
    QWriteLocker lock(&libraryTranslationLock());
    libraryTranslator.load(QString()); // a load starts by emptying the translator

    if (currentProviderId.load() == BRUX) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Dostawca BRUX"));
        if (!libraryTranslator.load(QStringLiteral("libBRUX"), folder))
            ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można załadować tłumaczenia dla producenta BRUX"));
        return;
    }

    const QLocale locale = getLocale();
    if (locale.language() == QLocale::Polish) {
        // Library texts are written in Polish.
        libraryTranslateFunc = &System::libraryPLTranslate;
        return;
    }
    libraryTranslateFunc = &System::libraryTranslate;
    const QString absoluteFolder = QDir(folder).absolutePath();
    if (libraryTranslator.load(locale, QStringLiteral("lib"), QStringLiteral("-"), absoluteFolder)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Library language load: OK"));
        return;
    }
    ZOK_LOG(EMessage::INFO, QStringLiteral("library language load: false, try loading english"));
    const QLocale english(QLocale::English);
    {
        // The program's locale follows the library's fallback to English, so date texts change
        // with it as well. A setting of another language then differs from the locale, and the
        // next settingsChange tries the load again.
        QMutexLocker textLock(&textMutex);
        programLocale = english;
    }
    libraryTranslator.load(english, QStringLiteral("lib"), QStringLiteral("-"), absoluteFolder);
}

void System::settingsChange()
{
    // BRUX fixes the interface language, so a changed language setting has no effect while it is
    // the provider.
    if (currentProviderId.load() == BRUX)
        return;
    if (settingsLanguage() == getLocale().language())
        return;
    ZOK_LOG(EMessage::INFO, QStringLiteral("Aktualizacja języka dla tłumaczeń"));
    initLocale();
    loadLibraryLanguage();
}

QString System::libraryTranslateFunction(const QString& context, const QString& text) const
{
    QString (System::*function)(const QString&, const QString&) const = nullptr;
    {
        // The lock covers only the copying of the pointer. libraryTranslate takes the same lock
        // again, and a second read lock on one thread can block for ever when a writer is waiting
        // in between.
        QReadLocker lock(&libraryTranslationLock());
        function = libraryTranslateFunc;
    }
    return function ? (this->*function)(context, text) : text;
}

QString System::libraryTranslate(const QString& context, const QString& text) const
{
    // The byte arrays are named variables so that the pointers passed to translate stay valid
    // during the call.
    const QByteArray contextBytes = context.toUtf8();
    const QByteArray textBytes = text.toUtf8();
    QReadLocker lock(&libraryTranslationLock());
    const QString translated = libraryTranslator.translate(contextBytes.constData(), textBytes.constData());
    // A null result means that the translator has no entry, and the source text is shown instead.
    return translated.isNull() ? text : translated;
}

// Works on constants alone and takes no lock. Only the context "Parameter" has replacements; other
// contexts and unknown keys return the text unchanged, as it is Polish already.
QString System::libraryPLTranslate(const QString& context, const QString& text) const
{
    if (context == QLatin1String("Parameter")) {
        if (text == QLatin1String("serialNumber"))
            return QStringLiteral("Numer katalogowy");
        if (text == QLatin1String("cdn_code"))
            return QStringLiteral("Symbol");
        // The program's own visible keys, which no library text names: the parts table and the properties
        // title them in Polish as well, never with the raw key.
        static const QHash<QString, QString> programKeys{
            {QStringLiteral("electricWireLength"), QStringLiteral("D\u0142ugo\u015b\u0107 przewodu")},
            {QStringLiteral("electricWireName"), QStringLiteral("Nazwa przewodu")},
            {QStringLiteral("electricWireVeinsCount"), QStringLiteral("Liczba \u017cy\u0142")},
            {QStringLiteral("internalCompositionVisibility"),
             QStringLiteral("Widoczno\u015b\u0107 element\u00f3w wewn\u0119trznych")},
        };
        const auto found = programKeys.constFind(text);
        if (found != programKeys.constEnd())
            return found.value();
    }
    return text;
}
