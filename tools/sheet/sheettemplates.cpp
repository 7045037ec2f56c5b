/*
 * Lists, imports, exports, renames and deletes template files, working from a system folder and a
 * user folder whose paths come from the settings. The constructor settles both folders and tries
 * to create a missing one. Listings work on a copy of the folder object, so stepping into a
 * language subfolder does not move the stored one. Import and export share one copy routine that
 * replaces the target only once all bytes are written. Import and rename take the path by
 * reference and change it only on success, so after a failure the caller still holds the old one.
 */
#include "tools/sheet/sheettemplates.h"

#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QDebug>
#include <QFile>
#include <QLocale>
#include <QSaveFile>

namespace {

const QString systemDirectoryKey = QStringLiteral("Sheet.Default template directory");
const QString userDirectoryKey = QStringLiteral("Sheet.Default template user directory");
const QString bruxWord = QStringLiteral("BRUX");

/// Both name the same existing file (links and relative parts resolved).
bool sameFile(const QString& first, const QString& second)
{
    const QString a = QFileInfo(first).canonicalFilePath();
    // canonicalFilePath is empty for a missing file; without the first test two missing files
    // would count as the same one.
    return !a.isEmpty() && a == QFileInfo(second).canonicalFilePath();
}

/// A name that stays a plain file name in the template's own folder.
bool isPlainName(const QString& name)
{
    // A leading dot would hide the template from every listing.
    if (name.trimmed().isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/')) ||
        name.contains(QLatin1Char('\\')) || name.contains(QLatin1String("..")))
        return false;
    // Tabs and line breaks inside a name pass the tests above and are refused here.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

/// Changes into the subfolder when the folder has an entry of that name; the debug line tells
/// whether the change succeeded.
bool enterSubfolder(QDir& folder, const QString& name, const char* line)
{
    if (!folder.exists(name))
        return false;
    const bool changed = folder.cd(name);
    qDebug() << QString::fromUtf8(line) << changed;
    // True means the entry exists, not that the change worked. If cd fails, as for a plain file of
    // that name, the folder stays where it was and the caller does not go on to EN.
    return true;
}

} // namespace

SheetTemplates::SheetTemplates()
{
    Settings* const settings = Settings::getInstance();
    systemDirectory.setPath(settings->getValue(systemDirectoryKey).toString());
    // mkpath also creates missing parents. If the configured path cannot be made, the key is
    // restored and read again; a second failure is only logged, and listing the absent folder then
    // gives an empty list.
    if (!systemDirectory.exists() && !QDir().mkpath(systemDirectory.path())) {
        settings->restoreValue(systemDirectoryKey);
        systemDirectory.setPath(settings->getValue(systemDirectoryKey).toString());
        if (!systemDirectory.exists() && !QDir().mkpath(systemDirectory.path()))
            ZOK_LOG(EMessage::ERR, QString::fromUtf8("Problem z utworzeniem scieżki systemowej do szablonów wydruku"));
    }

    userDirectory.setPath(settings->getValue(userDirectoryKey).toString());
    if (!userDirectory.exists())
        QDir().mkpath(userDirectory.absolutePath());
}

SheetTemplates::SheetTemplates(const SheetTemplates& other) = default;
SheetTemplates::SheetTemplates(SheetTemplates&& other) noexcept = default;
SheetTemplates& SheetTemplates::operator=(const SheetTemplates& other) = default;
SheetTemplates& SheetTemplates::operator=(SheetTemplates&& other) noexcept = default;
SheetTemplates::~SheetTemplates() = default;

QList<QFileInfo> SheetTemplates::getSystemTemplates(bool providerFilter) const
{
    return getTemplates(systemDirectory, providerFilter, true);
}

QString SheetTemplates::languageSubfolder(QLocale::Language language)
{
    switch (language) {
    case QLocale::Polish:
        // An empty name means no subfolder: Polish templates are listed from the top of the system
        // folder.
        return QString();
    case QLocale::Russian:
        return QStringLiteral("RU");
    case QLocale::Slovak:
        return QStringLiteral("SK");
    case QLocale::German:
        return QStringLiteral("DE");
    default:
        return QStringLiteral("EN");
    }
}

QList<QFileInfo> SheetTemplates::getUserTemplates() const
{
    // Imports land directly in the user folder, so no language subfolder is entered, and names are
    // not filtered by provider.
    return getTemplates(userDirectory, false, false);
}

QList<QFileInfo> SheetTemplates::getTemplates(QDir folder, bool providerFilter, bool languageSubfolders) const
{
    // QDir caches what it has read, and this copy may carry old data; refreshing lets files added
    // or removed since then show up correctly.
    folder.refresh();
    if (!folder.exists())
        return {};

    if (languageSubfolders) {
        const QString own = languageSubfolder(System::getInstance()->getLocale().language());
        // Polish starts as entered and skips all the steps below. German without a DE entry falls
        // through to EN, and if that is missing too, the top folder itself is listed. English
        // matches none of the three named cases and goes straight to the last step.
        bool entered = own.isEmpty();
        if (!entered && own == QLatin1String("RU"))
            entered = enterSubfolder(folder, own, "Przejście do szablonów w katalogu rosyjskim:");
        if (!entered && own == QLatin1String("SK"))
            entered = enterSubfolder(folder, own, "Przejście do szablonów w katalogu słowackim:");
        if (!entered && own == QLatin1String("DE"))
            entered = enterSubfolder(folder, own, "Przejście do szablonów w katalogu niemieckim:");
        if (!entered)
            enterSubfolder(folder, QStringLiteral("EN"), "Przejście do szablonów w katalogu angielskim:");
    }

    QString filter = QStringLiteral("(*.ytm)");
    // entryInfoList expects a bare wildcard: with the brackets left in, they would be matched
    // literally and a name like a.ytm would not be found.
    filter.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    const QFileInfoList entries = folder.entryInfoList({filter}, QDir::Files, QDir::Name);
    if (!providerFilter)
        return entries;

    const bool brux = System::isBruxProvider();
    QList<QFileInfo> result;
    // Comparing with the flag selects opposite halves: a name holding the word, in any letter
    // case, is kept when the flag is true and dropped when it is false, and a name without it the
    // other way round.
    for (const QFileInfo& entry : entries)
        if (entry.completeBaseName().contains(bruxWord, Qt::CaseInsensitive) == brux)
            result.append(entry);
    return result;
}

bool SheetTemplates::importTemplate(QString& path)
{
    const QFileInfo source(path);
    if (!source.exists()) {
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Nie można zaimportować szablonu: %1 Plik nie istnieje!").arg(path));
        return false;
    }

    // Only the file name is carried over, so a template of the same name in the user folder gets
    // replaced.
    const QString target = userDirectory.absoluteFilePath(source.fileName());
    if (sameFile(path, target)) {
        // Already a user template: copying it onto itself would only put it at risk.
        path = target;
        return true;
    }
    const QFileInfo targetInfo(target);
    // exists() follows links and is false for a dangling one, so isSymLink() is needed to notice
    // it. Such a link, like a folder, then fails isFile() and stops the import before anything is
    // written.
    if (targetInfo.exists() || targetInfo.isSymLink()) {
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Nadpisanie szablonu użytkownika"));
        if (!targetInfo.isFile()) {
            ZOK_LOG(EMessage::ERR, QString::fromUtf8("Nie można usunąć pliku: %1").arg(target));
            return false;
        }
    }
    if (!replaceByCopy(path, target))
        return false;
    path = target;
    return true;
}

bool SheetTemplates::exportTemplate(const QString& source, const QString& target)
{
    if (!QFileInfo::exists(source)) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Plik szabblonu do importu nie istnieje! %1").arg(source));
        return false;
    }
    // A target that is the source under another spelling already has the right content, so this
    // counts as success without a write.
    if (sameFile(source, target))
        return true;
    const QFileInfo targetInfo(target);
    if ((targetInfo.exists() || targetInfo.isSymLink()) && !targetInfo.isFile()) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Nie można usunąć pliku: %1").arg(target));
        return false;
    }
    return replaceByCopy(source, target);
}

bool SheetTemplates::removeTemplate(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Plik szablonu do usunięcia nie istnieje! %1").arg(path));
        // An absent file counts as removed, so deleting the same template twice succeeds.
        return true;
    }
    return QFile::remove(path);
}

bool SheetTemplates::renameTemplateFilename(QString& path, const QString& newName)
{
    if (!isPlainName(newName)) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Niedozwolona nazwa szablonu: %1").arg(newName));
        return false;
    }
    const QFileInfo file(path);
    // completeBaseName keeps everything before the last dot: for a.b.ytm it is a.b. This test
    // precedes the existence check, so an unchanged name succeeds even when the file is gone.
    if (file.completeBaseName() == newName) {
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Nowa nazwa jest identyczna jak poprzednia"));
        return true;
    }
    if (!file.exists()) {
        ZOK_LOG(EMessage::DEBUG,
                QString::fromUtf8("Plik szablonu nie istnieje! Zmiana nazwy nie jest możliwa! %1").arg(newName));
        return false;
    }

    // The folder and the last suffix are kept: a.b.ytm renamed to c becomes c.ytm.
    const QFileInfo target(file.dir(), QStringLiteral("%1.%2").arg(newName, file.suffix()));
    // Rename never replaces another template, unlike import and export; testing first also lets
    // the log name the file in the way.
    if (target.exists() || target.isSymLink()) {
        ZOK_LOG(EMessage::ERR,
                QString::fromUtf8("Nie można zmienić nazwy! Plik %1 już istnieje!").arg(target.absoluteFilePath()));
        return false;
    }
    if (!QFile::rename(file.absoluteFilePath(), target.absoluteFilePath()))
        return false;
    path = target.absoluteFilePath();
    return true;
}

bool SheetTemplates::replaceByCopy(const QString& source, const QString& target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    // QSaveFile writes to a temporary file and puts it in the target's place at commit, so each
    // early return below leaves an existing target as it was.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char chunk[64 * 1024];
    for (;;) {
        const qint64 read = in.read(chunk, sizeof chunk);
        // A negative count is a read error, while zero is the end of the file; treating them alike
        // would commit a truncated copy.
        if (read < 0) {
            out.cancelWriting();
            return false;
        }
        if (read == 0)
            break;
        if (out.write(chunk, read) != read) {
            out.cancelWriting();
            return false;
        }
    }
    // Write errors held back until the final flush, or a failed replacement of the target, surface
    // here as false.
    return out.commit();
}
