// Sheet-template files on disk: listings of the system folder (language subfolder, edition filter) and
// of the user folder, and the import, export, removal and renaming of template files. Copies never lose
// the file they replace, and a new name never leaves the template's folder.
#include "tools/sheet/sheettemplates.h"

#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// SetUp() points the first two keys at the temporary folder. setEdition() writes the other two,
// which together decide the edition.
const QString systemKey = QStringLiteral("Sheet.Default template directory");
const QString userKey = QStringLiteral("Sheet.Default template user directory");
const QString languageKey = QStringLiteral("Environment/Language");
const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");

// Keeps the order of the listing, so comparing the names also checks how the templates are sorted.
QStringList namesOf(const QList<QFileInfo>& entries)
{
    QStringList names;
    for (const QFileInfo& entry : entries)
        names << entry.fileName();
    return names;
}

// The marker sets a file that cannot be opened apart from an empty one. It is the same for a
// missing and for an unreadable file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

/// The template folders live in a fresh temporary folder; the edition (interface language and
/// component provider) is chosen per test and put back afterwards.
class SheetTemplatesTest : public ::testing::Test
{
protected:
    // Only the paths are set up. The folders are left for SheetTemplates to create, which the
    // first test relies on.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        systemDir = root.filePath(QStringLiteral("system"));
        userDir = root.filePath(QStringLiteral("user"));
        settings.set(systemKey, systemDir);
        settings.set(userKey, userDir);
        // Both keys are registered before setEdition() overwrites them; afterwards the values
        // found at the start would be lost.
        settings.restoreLater(languageKey);
        settings.restoreLater(providerKey);
        setEdition(QLocale::Polish, false);
    }

    // The two values go back before initLocale() runs, so that the language and provider in force
    // follow them. The settings member is destroyed only after TearDown(), too late for that.
    void TearDown() override
    {
        Settings::getInstance()->restoreValue(languageKey);
        Settings::getInstance()->restoreValue(providerKey);
        System::getInstance()->initLocale();
        System::getInstance()->initLocale();
    }

    /// The BRUX edition always runs in Russian.
    static void setEdition(QLocale::Language language, bool brux)
    {
        Settings* const s = Settings::getInstance();
        // value() hands out a copy of the list. Choosing the language in it has no effect until
        // the list is stored again.
        SelectionList list = s->getValue(languageKey).value<SelectionList>();
        list.setCurrent(language);
        s->setValue(languageKey, QVariant::fromValue(list));
        s->setValue(providerKey, brux ? QStringLiteral("BRUX") : QStringLiteral("KORVAN"));
        System::getInstance()->initLocale();
        System::getInstance()->initLocale();
        // Shows that the switch took effect. A fatal check inside a helper leaves only the helper,
        // so the calling test still runs on.
        ASSERT_EQ(System::isBruxProvider(), brux);
    }

    // Creates the folders on the way, so writing "EN/x.ytm" also makes the EN folder. An existing
    // file is cut to the new content, and the file is closed when the function returns.
    static void write(const QString& path, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }

    QStringList userFolderEntries() const
    {
        // Hidden and system entries are included so that a leftover temporary file shows up even
        // when its name starts with a dot.
        return QDir(userDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                       QDir::Name);
    }

    // Declared first and so destroyed last: the settings stop pointing into the folder before it
    // is deleted.
    QTemporaryDir root;
    zoktest::SettingsScope settings;
    QString systemDir;
    QString userDir;
};

TEST_F(SheetTemplatesTest, constructionCreatesBothFolders)
{
    // Makes sure that the folders seen below come from the constructor and not from the fixture.
    ASSERT_FALSE(QFileInfo::exists(systemDir));
    SheetTemplates templates;
    EXPECT_TRUE(QFileInfo(systemDir).isDir());
    EXPECT_TRUE(QFileInfo(userDir).isDir());
    EXPECT_TRUE(templates.getSystemTemplates(true).isEmpty());
    EXPECT_TRUE(templates.getUserTemplates().isEmpty());
}

TEST_F(SheetTemplatesTest, systemTemplatesComeFromTheLanguageSubfolder)
{
    struct Case
    {
        QLocale::Language language;
        QStringList subfolders;
        QString expected; // the file listed: the folder it lies in
    };
    // The rows spell out the order of choice: the folder of the language itself, then EN, then the
    // system folder. German with only RU present therefore ends at top.ytm, as another language's
    // folder is no substitute. Polish goes straight to the system folder even when EN exists.
    const Case cases[] = {
        {QLocale::Russian, {"RU", "EN"}, "RU.ytm"},
        {QLocale::Russian, {"EN"}, "EN.ytm"},
        {QLocale::Russian, {}, "top.ytm"},
        {QLocale::Slovak, {"SK", "RU", "EN"}, "SK.ytm"},
        {QLocale::Slovak, {"RU", "EN"}, "EN.ytm"},
        {QLocale::English, {"RU", "SK", "EN"}, "EN.ytm"},
        {QLocale::German, {"EN"}, "EN.ytm"},
        {QLocale::German, {"RU"}, "top.ytm"},
        {QLocale::German, {"DE", "RU", "EN"}, "DE.ytm"},
        {QLocale::English, {"DE", "EN"}, "EN.ytm"},
        {QLocale::Russian, {"DE", "EN"}, "EN.ytm"},
        {QLocale::Polish, {"RU", "SK", "EN"}, "top.ytm"},
        {QLocale::Polish, {"DE", "EN"}, "top.ytm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString() + " " +
                     c.subfolders.join(QLatin1Char(',')).toStdString());
        // Folders of the row before would change the choice: an EN folder left over from the
        // second row would give EN.ytm in the third, where top.ytm is expected.
        QDir(systemDir).removeRecursively();
        // Present in each row, so a result of exactly one name also shows that the subfolder
        // replaces the system folder and is not added to it.
        write(systemDir + "/top.ytm", "top");
        for (const QString& sub : c.subfolders)
            write(systemDir + "/" + sub + "/" + sub + ".ytm", sub.toUtf8());
        setEdition(c.language, false);

        // Made after the edition is set and the files are written, so nothing of the previous row
        // can remain in it.
        SheetTemplates templates;
        EXPECT_EQ(namesOf(templates.getSystemTemplates(true)), QStringList{c.expected});
    }
}

TEST_F(SheetTemplatesTest, userTemplatesAreNeitherTakenFromASubfolderNorFiltered)
{
    write(userDir + "/mine.ytm", "m");
    write(userDir + "/mine brux.ytm", "b");
    // Subfolders that fit both editions tried below. For the system folder, EN and RU would be
    // chosen here; for the user folder they are passed over.
    write(userDir + "/EN/english.ytm", "e");
    write(userDir + "/RU/russian.ytm", "r");
    for (bool brux : {false, true}) {
        SCOPED_TRACE(brux ? "BRUX edition" : "maker's edition");
        setEdition(brux ? QLocale::Russian : QLocale::English, brux);
        SheetTemplates templates;
        // Both names are listed in both editions, with or without "brux". The space sorts before
        // the dot, which puts "mine brux.ytm" first.
        EXPECT_EQ(namesOf(templates.getUserTemplates()), (QStringList{"mine brux.ytm", "mine.ytm"}));
    }
}

TEST_F(SheetTemplatesTest, editionFilterKeepsBruxTemplatesForTheBruxEditionOnly)
{
    // The word "brux" stands at the start, at the end and between dots, in different case. The
    // last two names do not end in .ytm and appear in no listing.
    for (const char* name : {"a.ytm", "Plan brux.ytm", "BRUX-A3.ytm", "x.Brux.ytm", "notes.txt", "b.YTM.bak"})
        write(systemDir + "/" + name, name);

    setEdition(QLocale::Polish, false);
    SheetTemplates maker;
    EXPECT_EQ(namesOf(maker.getSystemTemplates(true)), QStringList{"a.ytm"});
    // Without the filter the four .ytm files appear, capitals ahead of small letters.
    EXPECT_EQ(namesOf(maker.getSystemTemplates(false)),
              (QStringList{"BRUX-A3.ytm", "Plan brux.ytm", "a.ytm", "x.Brux.ytm"}));

    setEdition(QLocale::Russian, true); // no "RU" folder: the system folder itself
    SheetTemplates brux;
    // The filter works the other way round here: a.ytm, which lacks the word, is the one left out.
    EXPECT_EQ(namesOf(brux.getSystemTemplates(true)), (QStringList{"BRUX-A3.ytm", "Plan brux.ytm", "x.Brux.ytm"}));
}

TEST_F(SheetTemplatesTest, oddEntriesInTemplateFoldersDoNotBreakListings)
{
    for (const QString& dir : {systemDir, userDir}) {
        write(dir + "/good.ytm", "g");
        // A folder is no template even with the right suffix, and the file inside it is not picked
        // up either.
        QDir().mkpath(dir + "/folder.ytm");
        write(dir + "/folder.ytm/inner.ytm", "i");
        write(dir + "/locked.ytm", "l");
        // An empty permission set makes the file unreadable. It is listed all the same, because a
        // listing goes by the name and does not open the file.
        QFile::setPermissions(dir + "/locked.ytm", QFileDevice::Permissions());
        // A link whose target was never made: the name matches, but there is no file behind it.
        QFile::link(dir + "/gone.bin", dir + "/dangling.ytm");
        write(dir + "/.hidden.ytm", "h");
    }
    SheetTemplates templates;
    EXPECT_EQ(namesOf(templates.getSystemTemplates(true)), (QStringList{"good.ytm", "locked.ytm"}));
    EXPECT_EQ(namesOf(templates.getUserTemplates()), (QStringList{"good.ytm", "locked.ytm"}));
    // The permissions are put back so that the temporary folder can be deleted where a file's own
    // permissions would prevent it.
    QFile::setPermissions(systemDir + "/locked.ytm", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QFile::setPermissions(userDir + "/locked.ytm", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(SheetTemplatesTest, importCopiesIntoTheUserFolderAndReplacesAUserTemplate)
{
    SheetTemplates templates;
    zoktest::LogRecords log;
    const QString outside = root.filePath(QStringLiteral("elsewhere/frame A3.ytm"));
    write(outside, "first");

    // The argument works both ways: it goes in as the source and comes back as the path of the
    // copy. That is why it is set to the source again before the second import.
    QString path = outside;
    ASSERT_TRUE(templates.importTemplate(path));
    EXPECT_EQ(path, QDir(userDir).absoluteFilePath(QStringLiteral("frame A3.ytm")));
    EXPECT_EQ(contentOf(path), QByteArray("first"));
    EXPECT_EQ(contentOf(outside), QByteArray("first")) << "the source stays";
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromUtf8("Nadpisanie szablonu użytkownika")), 0);

    // The source changes between the imports, so the content shows which version the user folder
    // holds. The overwrite notice has to appear for this import and not for the first.
    write(outside, "second, longer than the first");
    path = outside;
    ASSERT_TRUE(templates.importTemplate(path));
    EXPECT_EQ(contentOf(path), QByteArray("second, longer than the first"));
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromUtf8("Nadpisanie szablonu użytkownika")), 1);
    EXPECT_EQ(userFolderEntries(), QStringList{"frame A3.ytm"}) << "no temporary file left behind";

    QString missing = root.filePath(QStringLiteral("nowhere.ytm"));
    EXPECT_FALSE(templates.importTemplate(missing));
    // A failed import leaves the argument as it was, so the caller still has the path it asked
    // for.
    EXPECT_EQ(missing, root.filePath(QStringLiteral("nowhere.ytm")));
    EXPECT_EQ(log.count(EMessage::DEBUG,
                        QString::fromUtf8("Nie można zaimportować szablonu: %1 Plik nie istnieje!").arg(missing)),
              1);
}

TEST_F(SheetTemplatesTest, failedImportCopyKeepsTheOldUserTemplate)
{
    SheetTemplates templates;
    write(userDir + "/frame.ytm", "the user's own frame");
    // A source that exists but cannot be read as a file.
    const QString unreadable = root.filePath(QStringLiteral("broken/frame.ytm"));
    // A folder stands in for the unreadable source: it exists but cannot be opened as a file, even
    // by a user whom permissions would not stop.
    QDir().mkpath(unreadable);

    QString path = unreadable;
    EXPECT_FALSE(templates.importTemplate(path));
    EXPECT_EQ(path, unreadable) << "the path changes only on success";
    // The old template may go only once the new copy is complete. Removing it first would lose it
    // here, as the copy then fails.
    EXPECT_EQ(contentOf(userDir + "/frame.ytm"), QByteArray("the user's own frame"));
    EXPECT_EQ(userFolderEntries(), QStringList{"frame.ytm"});
}

TEST_F(SheetTemplatesTest, importingAUserTemplateItselfKeepsIt)
{
    SheetTemplates templates;
    write(userDir + "/frame.ytm", "keep me");
    // Two spellings of one file. Compared as plain text the second looks like another file, and
    // clearing the target before the copy would delete the source itself.
    for (const QString& spelling : {userDir + "/frame.ytm", userDir + "/../user/./frame.ytm"}) {
        SCOPED_TRACE(spelling.toStdString());
        QString path = spelling;
        EXPECT_TRUE(templates.importTemplate(path));
        // Canonical paths are compared because the spelling handed back is left open. Two missing
        // files would both give an empty path, so the content is checked as well.
        EXPECT_EQ(QFileInfo(path).canonicalFilePath(), QFileInfo(userDir + "/frame.ytm").canonicalFilePath());
        EXPECT_EQ(contentOf(userDir + "/frame.ytm"), QByteArray("keep me"));
        EXPECT_EQ(userFolderEntries(), QStringList{"frame.ytm"});
    }
}

TEST_F(SheetTemplatesTest, importOntoAFolderOfThatNameIsRefused)
{
    SheetTemplates templates;
    zoktest::LogRecords log;
    QDir().mkpath(userDir + "/frame.ytm");
    // With a file inside, the folder is not empty, and the last check can show that its content
    // survived.
    write(userDir + "/frame.ytm/inside", "x");
    write(root.filePath(QStringLiteral("frame.ytm")), "new");

    QString path = root.filePath(QStringLiteral("frame.ytm"));
    EXPECT_FALSE(templates.importTemplate(path));
    // The message names the target in the user folder, not the source of the import.
    EXPECT_EQ(log.count(EMessage::ERR, QString::fromUtf8("Nie można usunąć pliku: %1")
                                           .arg(QDir(userDir).absoluteFilePath(QStringLiteral("frame.ytm")))),
              1);
    EXPECT_EQ(contentOf(userDir + "/frame.ytm/inside"), QByteArray("x"));
}

TEST_F(SheetTemplatesTest, exportReplacesTheTargetWholeOrNotAtAll)
{
    SheetTemplates templates;
    zoktest::LogRecords log;
    write(userDir + "/frame.ytm", "template");
    const QString target = root.filePath(QStringLiteral("out/frame copy.ytm"));
    // Longer than the new content, so writing over it without cutting it would leave a visible
    // tail.
    write(target, "an older, longer export of the frame");

    EXPECT_TRUE(templates.exportTemplate(userDir + "/frame.ytm", target));
    EXPECT_EQ(contentOf(target), QByteArray("template"));

    // A source that cannot be read: the target stays as it was.
    const QString folderSource = root.filePath(QStringLiteral("folder.ytm"));
    QDir().mkpath(folderSource);
    EXPECT_FALSE(templates.exportTemplate(folderSource, target));
    EXPECT_EQ(contentOf(target), QByteArray("template"));

    // Onto itself: nothing to do, the file stays.
    EXPECT_TRUE(templates.exportTemplate(target, root.filePath(QStringLiteral("out/../out/frame copy.ytm"))));
    EXPECT_EQ(contentOf(target), QByteArray("template"));

    // Into a folder that does not exist: false, nothing made.
    EXPECT_FALSE(templates.exportTemplate(target, root.filePath(QStringLiteral("no/such/folder.ytm"))));
    // The first missing level is checked, so not even a part of the path may have been created.
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("no"))));

    const QString missing = root.filePath(QStringLiteral("missing.ytm"));
    EXPECT_FALSE(templates.exportTemplate(missing, target));
    EXPECT_EQ(log.count(EMessage::ERR, QString::fromUtf8("Plik szabblonu do importu nie istnieje! %1").arg(missing)),
              1);
    // After the successful and the failed exports only the target is left, with no hidden
    // temporary file beside it.
    EXPECT_EQ(QDir(root.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{"frame copy.ytm"});
}

TEST_F(SheetTemplatesTest, removingAMissingTemplateReportsSuccess)
{
    SheetTemplates templates;
    zoktest::LogRecords log;
    write(userDir + "/frame.ytm", "x");
    EXPECT_TRUE(templates.removeTemplate(userDir + "/frame.ytm"));
    EXPECT_FALSE(QFileInfo::exists(userDir + "/frame.ytm"));
    // The file is already gone, which is the state the caller wants, so the answer is true. The
    // single warning belongs to this call; the first removal wrote none.
    EXPECT_TRUE(templates.removeTemplate(userDir + "/frame.ytm"));
    EXPECT_EQ(log.count(EMessage::WARN,
                        QString::fromUtf8("Plik szablonu do usunięcia nie istnieje! %1").arg(userDir + "/frame.ytm")),
              1);
}

TEST_F(SheetTemplatesTest, renameKeepsTheSuffixAndComparesTheCompleteBaseName)
{
    SheetTemplates templates;
    zoktest::LogRecords log;
    // The name has two dots: the complete base name is "a.b", while the part before the first dot
    // is only "a". Comparing with "a" would not recognise the next call as a rename to the same
    // name.
    write(userDir + "/a.b.ytm", "ab");

    QString path = userDir + "/a.b.ytm";
    EXPECT_TRUE(templates.renameTemplateFilename(path, QStringLiteral("a.b")));
    EXPECT_EQ(path, userDir + "/a.b.ytm");
    EXPECT_EQ(log.count(EMessage::DEBUG, QString::fromUtf8("Nowa nazwa jest identyczna jak poprzednia")), 1);

    ASSERT_TRUE(templates.renameTemplateFilename(path, QStringLiteral("c")));
    // Only the last suffix is kept, so the new name "c" gives c.ytm and not c.b.ytm. The argument
    // now holds the new path.
    EXPECT_EQ(path, QDir(userDir).absoluteFilePath(QStringLiteral("c.ytm")));
    EXPECT_EQ(contentOf(path), QByteArray("ab"));
    EXPECT_EQ(userFolderEntries(), QStringList{"c.ytm"});

    write(userDir + "/taken.ytm", "t");
    EXPECT_FALSE(templates.renameTemplateFilename(path, QStringLiteral("taken")));
    EXPECT_EQ(log.count(EMessage::ERR, QString::fromUtf8("Nie można zmienić nazwy! Plik %1 już istnieje!")
                                           .arg(QDir(userDir).absoluteFilePath(QStringLiteral("taken.ytm")))),
              1);
    // The refusal leaves both files alone, and path still names c.ytm.
    EXPECT_EQ(contentOf(userDir + "/taken.ytm"), QByteArray("t"));
    EXPECT_EQ(contentOf(path), QByteArray("ab"));

    QString gone = userDir + "/gone.ytm";
    EXPECT_FALSE(templates.renameTemplateFilename(gone, QStringLiteral("new")));
    EXPECT_EQ(gone, userDir + "/gone.ytm");
    // The message carries the requested new name, not the path of the missing file.
    EXPECT_EQ(log.count(EMessage::DEBUG,
                        QString::fromUtf8("Plik szablonu nie istnieje! Zmiana nazwy nie jest możliwa! %1").arg("new")),
              1);
}

TEST_F(SheetTemplatesTest, renameRefusesNamesThatLeaveTheFolder)
{
    SheetTemplates templates;
    write(userDir + "/frame.ytm", "f");
    // The folder a exists on purpose: without the refusal, "a/b" would be a valid target and the
    // template would move into it.
    QDir().mkpath(userDir + "/a");
    // Covers steps out of the folder, both kinds of separator, the two dot names, empty and blank
    // names, control characters and an absolute path.
    const QString names[] = {"../x",    "a/b", "a\\b", "..", ".", "", "   ", "x\ty", QString("x") + QChar(0x1b) + "y",
                             "/tmp/abs"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // Made anew for each name, so the total at the end of the loop counts the records of this
        // one refusal, whatever their level.
        zoktest::LogRecords log;
        QString path = userDir + "/frame.ytm";
        EXPECT_FALSE(templates.renameTemplateFilename(path, name));
        EXPECT_EQ(path, userDir + "/frame.ytm");
        EXPECT_EQ(contentOf(userDir + "/frame.ytm"), QByteArray("f"));
        EXPECT_EQ(userFolderEntries(), (QStringList{"a", "frame.ytm"}));
        EXPECT_TRUE(QDir(userDir + "/a").isEmpty());
        // A rename to "../x" would put the file here, one level above the user folder.
        EXPECT_EQ(QDir(root.path()).entryList(QDir::Files), QStringList{}) << "nothing moved out";
        EXPECT_EQ(log.total(), 1) << "one log line";
    }
}

} // namespace
