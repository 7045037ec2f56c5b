#pragma once

// The foundation library (system/): what every other library stands on. The settings store with a
// built-in default for every key, the program log, exceptions, the System object (paths, versions,
// locale, fonts, memory), background tasks with cooperative cancel, message boxes and HTTP posts.

#include "foundation_export.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QString>
#include <QTranslator>

#include <atomic>
#include <memory>
#include <vector>

class Logger;
class QFontComboBox;
class QTextCodec;

/// The process-wide service object: program log and numbered loggers, paths, versions, locale and
/// component provider, memory and disk figures, allowed fonts and the machine report that error
/// reports carry. Reached through getInstance from any thread.
class FOUNDATION_EXPORT System
{
public:
    /// Revision and version text reported while none was set.
    static constexpr int DEFAULT_REVISION = 5322;
    static constexpr const char* DEFAULT_VERSION_TEXT = "2.2.5322_64-bit";
    /// Memory budget of the program in MiB.
    static constexpr unsigned MAX_MEMORY_MIB = 4096;

    enum Provider { KORVAN = 1, BRUX = 2, TELVO = 4 };

    static System* getInstance();
    virtual ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Paths
    /// Takes the program's first command-line argument.
    void initialize(const char* argv0);
    QString getExecuteDirPath() const;
    QString getExecuteFilePath() const;
    static QString getHomePath();
    /// The private per-user temporary folder (mode 0700, owned by this user).
    static QString getTempPath();
    /// The private per-user folder of the crash-recovery session files, on disk so that they outlive a
    /// reboot: "zok2" in $XDG_STATE_HOME, or in ~/.local/state when that is unset or not absolute (mode
    /// 0700, owned by this user). The temporary folder when that folder cannot be made private.
    static QString getSessionPath();
    /// The updater's lock file ".zok2_lock" in the temporary folder.
    static QString getLockFilePath();
    /// The per-user data folder: the folder of the settings file plus "/ZOK2", created on demand.
    static QString getUserAppDataPath();
    static QString getInstallPath();

    // Versions
    void setZokVersion(int revision);
    int getZokVersion() const;
    void setZOKStringVersion(const QString& text);
    QString getZOKStringVersion() const;
    void setTopLibraryVersion(int version);
    int getTopLibraryVersion() const;

    // Locale
    QLocale getLocale() const;
    /// A date and time as the interface shows it: the short form of the interface language's locale
    /// ("29.12.2026 07:30" in Polish, "12/29/26 7:30 AM" in English).
    QString dateTimeText(const QDateTime& time) const;
    /// "Windows-1251" for a Russian interface, otherwise "Windows-1250".
    QTextCodec* getLocalSystemCodec() const;

    // Loggers
    quint16 createLogger();
    /// The logger with that number, or an empty pointer past the end of the list.
    std::shared_ptr<Logger> getLogger(quint16 number) const;

    // Memory, disk and platform
    static unsigned getMaxMemoryAvailable();
    /// Private memory of the process (anonymous resident plus swapped) in MiB; 0 when unknown.
    static unsigned getMemoryUse();
    static unsigned getSystemMemoryCurrentlyAvailable();
    static unsigned getSystemMemoryUsePercent();
    static unsigned getTotalSystemMemory();
    /// Free bytes of the file system that holds the temporary folder.
    static quint64 getDiskFreeSpace();
    static bool is64BitSystem() { return true; }
    static QString getUserName();

    // Text metrics at 96 pixels per inch
    static double pointSizeToPixel(int points);
    static double calculateTextLineHeightPx(int points);

    // Program state
    static void setProgramRunning(bool running);
    static bool isProgramRunning();

    // Fonts
    static bool isFontAllowed(const QString& family);
    /// Keeps the allowed families and adds the allowed families that the font configuration maps to a
    /// metric-compatible installed face (Arial, Times New Roman, Courier New), in sorted place.
    static void filterAllowedFonts(QFontComboBox* box);
    /// The allowed families usable here: installed ones and metric-compatible substitutes, sorted.
    /// Empty without a GUI application.
    static QStringList availableAllowedFonts();
    static QString fontFileName(const QString& family);

    // Machine report
    static QString getSystemInfo();
    /// Path of the machine report file ".zok2xinfo" in the temporary folder.
    static QString getSystemInfoFilePath();

    // Locale, component providers and library translations
    /// Chooses the interface language from "Environment/Language" (Russian while the provider is
    /// BRUX) and the component provider: Telvo for Slovak, else BRUX or the maker's own libraries as
    /// "Library.Provider (application restart is required)" says.
    void initLocale();
    /// The provider id: 1, 2 or 4 (Provider), 0 before initLocale ran.
    static int getCurrentProviderId();
    static bool isKorvanProvider();
    static bool isBruxProvider();
    static bool isTelvoProvider();
    /// Position of the provider in provider lists (KORVAN 0, BRUX 1, TELVO 2); -1 with a warning
    /// for any other id.
    static int getProviderListIndex(Provider provider);
    static int getCurrentProviderListIndex();

    /// The only way to change the provider after initLocale: a scope that remembers the provider id it
    /// found and puts it back when it ends. Whoever renders or reads library data as another provider
    /// holds one for exactly that time. Scopes nest; each restores what it found.
    class FOUNDATION_EXPORT ProviderScope
    {
    public:
        /// Remembers the current provider and leaves it as it is.
        ProviderScope();
        /// Remembers the current provider and makes providerId current.
        explicit ProviderScope(int providerId);
        /// Puts the remembered provider back.
        ~ProviderScope();
        ProviderScope(const ProviderScope&) = delete;
        ProviderScope& operator=(const ProviderScope&) = delete;

        /// Makes providerId current for the rest of the scope.
        void change(int providerId);
        /// The provider id current when the scope began.
        int previous() const { return saved; }

    private:
        int saved;
    };
    /// Reloads the library translation from "Library/Data base dir" for the provider and the program
    /// locale and chooses the library translate function; a missing translation is only logged.
    void loadLibraryLanguage();
    /// Re-chooses the language after a settings change when "Environment/Language" differs from
    /// the program locale.
    void settingsChange();
    /// Translates a text of a component library with the function loadLibraryLanguage chose; the
    /// one entry other code uses. Safe from any thread.
    QString libraryTranslateFunction(const QString& context, const QString& text) const;
    /// The library translator's translation of the text, or the text itself.
    QString libraryTranslate(const QString& context, const QString& text) const;
    /// Library texts are written in Polish: only two parameter keys need Polish names.
    QString libraryPLTranslate(const QString& context, const QString& text) const;

protected:
    System();
    /// Writes the machine report file that getSystemInfo reads.
    static void startCreateInfoFile();

private:
    mutable QMutex loggersMutex;
    std::vector<std::shared_ptr<Logger>> loggers;
    QLocale programLocale;
    QString executeDirPath;
    QString executeFilePath;
    std::atomic<int> zokVersion{-1};
    QString zokStringVersion;
    mutable QMutex textMutex; // guards the texts set after start-up
    std::atomic<int> topLibraryVersion{-1};
    QString (System::*libraryTranslateFunc)(const QString& context, const QString& text) const = nullptr;
    QTranslator libraryTranslator;

    static std::atomic<bool> programRunning;
    static std::atomic<int> currentProviderId;
};
