#pragma once

#include "auxkit_export.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QLocale>
#include <QString>

/// The drawing-sheet template files (".ytm") on disk: the system template folder that comes with the
/// program ("Sheet.Default template directory") and the user template folder ("Sheet.Default template
/// user directory"). Lists the templates of both and copies, exports, removes and renames template
/// files; it never opens one. Both folders are fixed at construction; every listing reads the disk anew.
///
/// Copies never put a good file at risk: the new content goes to a sibling temporary file that is
/// renamed over the target only when it was written completely.
class AUXKIT_EXPORT SheetTemplates
{
public:
    /// Reads both folders from the settings and creates them when missing.
    SheetTemplates();
    SheetTemplates(const SheetTemplates& other);
    SheetTemplates(SheetTemplates&& other) noexcept;
    SheetTemplates& operator=(const SheetTemplates& other);
    SheetTemplates& operator=(SheetTemplates&& other) noexcept;
    ~SheetTemplates();

    /// The templates of the system folder (or of its language subfolder "RU", "SK", "DE" or "EN"); with
    /// the provider filter on, only those whose base name names BRUX exactly when the BRUX edition runs.
    QList<QFileInfo> getSystemTemplates(bool providerFilter) const;
    /// The subfolder of the system folder that holds the templates of an interface language: empty for
    /// Polish (the folder itself), "RU", "SK" and "DE" for their languages, "EN" for every other. A
    /// language whose subfolder is missing falls back to "EN", and without that to the folder itself.
    static QString languageSubfolder(QLocale::Language language);
    /// The templates of the user folder itself, never filtered.
    QList<QFileInfo> getUserTemplates() const;

    /// Copies the template into the user folder, replacing a user template of the same file name.
    /// On success path names the copy. A file that already lies in the user folder stays as it is.
    bool importTemplate(QString& path);
    /// Copies the template to the target, replacing a file there.
    bool exportTemplate(const QString& source, const QString& target);
    /// Removes the file; a file that is already gone counts as removed.
    bool removeTemplate(const QString& path);
    /// Renames the template in its folder: newName is the base name without the suffix and must be a
    /// plain file name (no separators, no "..", no leading dot, no control characters, not empty). On
    /// success path names the renamed file.
    bool renameTemplateFilename(QString& path, const QString& newName);

protected:
    QList<QFileInfo> getTemplates(QDir folder, bool providerFilter, bool languageSubfolders) const;

private:
    /// Writes a copy of the source beside the target and renames it over the target. False, with the
    /// target untouched, when the source cannot be read or the copy cannot be written.
    static bool replaceByCopy(const QString& source, const QString& target);

    QDir systemDirectory;
    QDir userDirectory;
};
