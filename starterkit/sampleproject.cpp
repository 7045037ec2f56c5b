/*
 * Builds the sample from a library folder and installs it as one finished folder. Settings are
 * switched first, then the libraries are loaded, the builder makes the project, and pictures,
 * project file and metadata are written to a temporary folder beside the target. Only when the
 * file has been read back and its composition count agrees is that folder renamed into place. A
 * checked step that fails ends the run with false and a reason, and the settings return to their
 * old values on every way out.
 */
#include "starterkit/sampleproject.h"

#include "starterkit/samplebuilder.h"
#include "starterkit/samplefile.h"
#include "starterkit/samplethumbnails.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designersheet.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <utility>
#include <vector>

namespace starterkit {

namespace {

/// Settings the sample is built with, given back as they were when the build ends.
class BuildSettings
{
public:
    // The object is created before the LibraryManager and the builder in writeSampleProject.
    // Locals die in reverse order, so the old settings come back only after both are gone.
    BuildSettings(const QString& libraryDir)
    {
        const QDir library(libraryDir);
        set(QStringLiteral("Library/Data base dir"), library.absolutePath());
        set(QStringLiteral("Library/Price list file"), library.absoluteFilePath(QStringLiteral("prices.csv")));
        // The list is sorted by name and the first entry wins: of "a.ycb" and "b.ycb" the former
        // is used. Without such a file the setting is neither changed nor recorded.
        const QStringList bonds = library.entryList({QStringLiteral("*.ycb")}, QDir::Files, QDir::Name);
        if (!bonds.isEmpty())
            set(QStringLiteral("Library/Bonds type file path"), library.absoluteFilePath(bonds.first()));
        // The projections take the path without OpenGL; nothing waits for animations.
        set(QStringLiteral("Sheets/Hardware acceleration"), QVariant::fromValue(TypeInt(0, 0, 2, 1)));
        set(QStringLiteral("General/Enable animations"), false);
        set(QStringLiteral("System/Memory/Use memory system"), false);
        // Written by the table designer when the sample's parts table drops columns.
        keep(QStringLiteral("Designer Table.User hidden columns"));
        // The sample is English whatever language the build runs in: its parts table keeps the English
        // titles of the library's parameters.
        const QString languageKey = QStringLiteral("Environment/Language");
        // Only a local copy gets the new language. The set() call below reads the stored value
        // once more before writing, so the previous language is the one that is recorded.
        SelectionList language = Settings::getInstance()->getValue(languageKey).value<SelectionList>();
        language.setCurrent(QLocale::English);
        set(languageKey, QVariant::fromValue(language));
        // Changing the setting alone is not enough here: locale and library language are reloaded
        // from this call, after the new value is stored.
        applyLanguage();
    }
    // Values go back last to first. If a key was recorded twice, as A and then as B, B is written
    // first and A last, so the oldest value stands.
    ~BuildSettings()
    {
        for (auto it = kept.rbegin(); it != kept.rend(); ++it)
            Settings::getInstance()->setValue(it->first, it->second);
        applyLanguage();
    }
    // A copy would hold the same old values and write them back a second time, possibly in the
    // middle of the build.
    BuildSettings(const BuildSettings&) = delete;
    BuildSettings& operator=(const BuildSettings&) = delete;

private:
    static void applyLanguage()
    {
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
    }
    void keep(const QString& key) { kept.emplace_back(key, Settings::getInstance()->getValue(key)); }
    void set(const QString& key, const QVariant& value)
    {
        // Recording has to come before writing, or the destructor would restore the build's own
        // value.
        keep(key);
        Settings::getInstance()->setValue(key, value);
    }

    // Keys with their earlier values, in the order they were recorded; the destructor depends on
    // that order.
    std::vector<std::pair<QString, QVariant>> kept;
};

// The constant false lets a caller set the text and leave in a single return statement.
bool failWith(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

bool savePicture(const QImage& image, const QString& path, QString* error)
{
    // A null image also counts as empty, so a renderer that had nothing to draw is reported here.
    if (!hasDrawing(image))
        return failWith(error, QStringLiteral("the picture %1 shows nothing").arg(QFileInfo(path).fileName()));
    if (!image.save(path, "PNG"))
        return failWith(error, QStringLiteral("cannot write the picture %1").arg(path));
    return true;
}

bool writeMetadata(const QString& path, const QString& sheetName, QString* error)
{
    {
        // The inner block ends the life of the settings object, and with it any pending write,
        // before the function reports success.
        QSettings metadata(path, QSettings::IniFormat);
        // With a codec set, names outside ASCII are written as UTF-8 text instead of escape
        // sequences.
        metadata.setIniCodec("UTF-8");
        metadata.setValue(QStringLiteral("name"), QString::fromUtf8(SAMPLE_NAME));
        metadata.setValue(QStringLiteral("date"),
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        // The group prefixes the key, giving "SHEET_1/name", so the project's own "name" above is
        // not overwritten.
        metadata.beginGroup(QStringLiteral("SHEET_1"));
        metadata.setValue(QStringLiteral("name"), sheetName);
        metadata.endGroup();
        // QSettings delays its writes; without this call the status below would not yet tell
        // whether the file could be written.
        metadata.sync();
        if (metadata.status() != QSettings::NoError)
            return failWith(error, QStringLiteral("cannot write %1").arg(path));
    }
    return true;
}

/// Puts the finished folder in place of the target: an earlier sample is renamed aside first and
/// removed only once the new one stands; on a failure it is put back.
bool replaceFolder(const QString& finished, const QString& target, QString* error)
{
    // Both renames work on bare names inside this one folder, so the finished folder must lie
    // beside the target.
    QDir parent = QFileInfo(target).dir();
    const QString name = QFileInfo(target).fileName();
    QString aside;
    if (QFileInfo::exists(target)) {
        // The leading dot hides the folder, the id of 32 hex digits keeps the name unique, and
        // ".old-" matches the pattern by which a later run of writeSampleProject clears leftovers.
        aside =
            parent.absoluteFilePath(QStringLiteral(".%1.old-%2").arg(name, QUuid::createUuid().toString(QUuid::Id128)));
        if (!parent.rename(name, QFileInfo(aside).fileName()))
            return failWith(error, QStringLiteral("cannot move the earlier sample %1 aside").arg(target));
    }
    if (!parent.rename(QFileInfo(finished).fileName(), name)) {
        // Without an earlier sample there is nothing to put back, which the empty name signals.
        if (!aside.isEmpty())
            parent.rename(QFileInfo(aside).fileName(), name);
        return failWith(error, QStringLiteral("cannot put the new sample in place of %1").arg(target));
    }
    // The new sample already stands at this point, so the result of the removal does not affect
    // the outcome.
    if (!aside.isEmpty())
        QDir(aside).removeRecursively();
    return true;
}

} // namespace

bool writeSampleProject(const SampleOptions& options, QString* error)
{
    if (options.solutionsDir.isEmpty())
        return failWith(error, QStringLiteral("no solutions folder given"));
    const QDir library(options.libraryDir);
    // An empty path needs its own test because QDir takes it as the current folder, which would
    // pass exists().
    if (options.libraryDir.isEmpty() || !library.exists())
        return failWith(error, QStringLiteral("the starter library folder %1 does not exist").arg(options.libraryDir));
    QDir solutions(options.solutionsDir);
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    if (!solutions.mkpath(QStringLiteral(".")))
        return failWith(error, QStringLiteral("cannot make the solutions folder %1").arg(options.solutionsDir));

    // The kernel's console printers stay quiet in a build step.
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    // The default messenger belongs to the whole process, and its printers are not added again
    // afterwards.
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();

    BuildSettings settings(library.absolutePath());
    // The main window calibrates its sheets and schemes to the screen before anything is drawn; the
    // sample is drawn with the same figures.
    Sheet::calibrate();
    ElectricScheme::calibrate();

    LibraryManager libraries(false);
    libraries.loadAll();
    if (libraries.getStatus() != LibraryManager::StatusOk)
        return failWith(error, QStringLiteral("the starter library in %1 cannot be loaded: %2")
                                   .arg(library.absolutePath(), libraries.getErrorInfo()));

    // The builder gets a plain pointer, so the libraries are declared first and outlive it.
    SampleBuilder builder(&libraries);
    QString reason;
    if (!builder.build(&reason))
        return failWith(error, QStringLiteral("the sample project cannot be built: %1").arg(reason));
    const auto project = builder.getProject();

    // What a run that was killed half way left behind goes first.
    const QString folder = QLatin1String(SAMPLE_FOLDER);
    // The sweep must run before the staging folder is created, whose name matches the ".new-"
    // pattern too. QDir::Hidden is needed for names with a leading dot to be listed.
    for (const QString& left :
         solutions.entryList({QStringLiteral(".%1.new-*").arg(folder), QStringLiteral(".%1.old-*").arg(folder)},
                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(solutions.absoluteFilePath(left)).removeRecursively();

    // Everything goes into a hidden sibling first (the solution explorers skip hidden folders).
    QTemporaryDir staging(
        solutions.absoluteFilePath(QStringLiteral(".%1.new-XXXXXX").arg(QLatin1String(SAMPLE_FOLDER))));
    if (!staging.isValid())
        return failWith(
            error,
            QStringLiteral("cannot make a folder in %1: %2").arg(solutions.absolutePath(), staging.errorString()));
    // QTemporaryDir makes its folder accessible to the owner alone, and a rename would carry those
    // permissions over to the installed sample.
    const QDir out(staging.path());
    // Readable by everyone, as the program's folder is.
    QFile::setPermissions(staging.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);

    QImage picture;
    QImage scheme;
    QImage page;
    const auto sheet = builder.getSheetDesigner()->getSheet();
    try {
        picture = renderCompositions(builder.getInterior(), QSize(640, 480));
        scheme = renderScheme(builder.getSchemeDesigner()->getElectricScheme(), QSize(640, 480));
        page = renderSheet(sheet, QSize(640, 480));
    } catch (const BaseException& e) {
        return failWith(error, QStringLiteral("the pictures of the sample cannot be drawn: %1").arg(e.getMessage()));
    }
    // The chain stops at the first picture that fails, and savePicture has already filled in the
    // error.
    if (!savePicture(picture, out.absoluteFilePath(QStringLiteral("thumb_3d.png")), error) ||
        !savePicture(scheme, out.absoluteFilePath(QStringLiteral("thumb_electric.png")), error) ||
        !savePicture(page, out.absoluteFilePath(QStringLiteral("thumb_sheet.png")), error))
        return false;

    const QString projectPath = out.absoluteFilePath(QStringLiteral("project.ykp"));
    // The 640 x 480 picture keeps its proportions and becomes 64 x 48.
    const QImage header = picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (!writeProjectFile(project, projectPath, header, &reason))
        return failWith(error, reason);
    // The file must read back as the project just built.
    const auto reread = readProjectFile(projectPath, &reason);
    if (!reread)
        return failWith(error, QStringLiteral("the written sample does not read back: %1").arg(reason));
    // Only the number of compositions is compared; the project that was read back is not loaded
    // from the libraries.
    if (reread->getCompositions(true).size() != project->getCompositions(true).size())
        return failWith(error, QStringLiteral("the written sample reads back with %1 compositions instead of %2")
                                   .arg(reread->getCompositions(true).size())
                                   .arg(project->getCompositions(true).size()));
    if (!writeMetadata(out.absoluteFilePath(QStringLiteral("metadata.txt")), sheet->getSheetName(), error))
        return false;

    // Up to here each early return lets the temporary folder delete itself. From now on it is to
    // stay as the installed sample, so a failed replacement has to remove it by hand.
    staging.setAutoRemove(false);
    if (!replaceFolder(staging.path(), solutions.absoluteFilePath(QLatin1String(SAMPLE_FOLDER)), error)) {
        QDir(staging.path()).removeRecursively();
        return false;
    }
    return true;
}

} // namespace starterkit
