/*
 * Runs LibraryManager over folders of generated files and checks load order, duplicate keys,
 * broken files, name lookups and the handling of temporary copies. A test writes its files,
 * constructs the manager, calls loadAll and then reads the library list, status, error reports and
 * log. The names reserved for temporary copies live in a persistent settings list, which the
 * helpers here read and overwrite directly. That list outlives a manager, so some tests look at it
 * after the manager is destroyed or fill it before one is made.
 */
#include "library/tests/librarymanagertestsupport.h"

#include "system/system.h"
#include "testsupport/modalanswerer.h"

#include <QSettings>
#include <QSignalSpy>

using namespace managertest;
using librarytest::LogCapture;

namespace {

// A missing entry reads as an empty list, so callers can't tell "never written" from "all
// released".
QStringList reservedList()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"));
    return store.value(QString::fromLatin1(LibraryManager::TEMP_PATH_LIST_KEY)).toStringList();
}

// Replaces the whole list in the user's settings store, as if an earlier run had left it behind.
// It has to be called before the manager under test is constructed.
void setReservedList(const QStringList& list)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"));
    store.setValue(QString::fromLatin1(LibraryManager::TEMP_PATH_LIST_KEY), list);
    store.sync();
}

class LibraryManagerLoading : public ManagerFolder
{
};

} // namespace

TEST_F(LibraryManagerLoading, progressFollowsNameOrderIgnoringCase)
{
    put("b.ydb", libraryFile(libraryBody(2, 1)));
    put("A.ydb", libraryFile(libraryBody(1, 1)));
    put("c.ydb", libraryFile(libraryBody(3, 1)));
    LibraryManager manager(false);
    // The spy must be connected before loadAll, since it records only signals sent after that.
    QSignalSpy progress(&manager, &LibraryManager::signalLoadingLibraryProgress);
    manager.loadAll();

    QStringList texts;
    for (const auto& arguments : progress)
        texts << arguments.at(0).toString();
    // The names come from the files: all three libraries are called "lib" inside. The files were
    // also written in another order than the one expected.
    EXPECT_EQ(texts, QStringList({"Loading library: A (1 of 3)", "Loading library: b (2 of 3)",
                                  "Loading library: c (3 of 3)"}));
    EXPECT_EQ(manager.getlibraries()->size(), 3);
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusOk);
}

TEST_F(LibraryManagerLoading, duplicateKeyKeepsTheHighestVersionAndFirstAmongEquals)
{
    struct Case
    {
        quint32 first;
        quint32 second;
        QString kept;
    };
    // Versions 3 then 5 keep the second file, 5 then 3 the first, and 4 then 4 the first, so a
    // later file wins only with a strictly higher version.
    const QList<Case> cases = {{3, 5, "second"}, {5, 3, "first"}, {4, 4, "first"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 then %2").arg(c.first).arg(c.second).toStdString());
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(path(name));
        put("a.ydb", libraryFile(libraryBody(7, c.first, "first")));
        put("b.ydb", libraryFile(libraryBody(7, c.second, "second")));
        LogCapture log;
        LibraryManager manager(false);
        manager.loadAll();

        ASSERT_EQ(manager.getlibraries()->size(), 1);
        EXPECT_EQ(manager.getlibraries()->first()->getName(), c.kept);
        EXPECT_EQ(manager.getLibraryByLibraryKey(7), manager.getlibraries()->first());
        // A duplicate key is not a load error: the status stays Ok and the reports stay empty, and
        // the one trace is the handled message checked below.
        EXPECT_EQ(manager.getStatus(), LibraryManager::StatusOk);
        EXPECT_TRUE(manager.getErrorReports().isEmpty());
        EXPECT_EQ(manager.getLibraryVersions().size(), 1);
        // The losing file leaves no entry. For versions 3 and 5 the list is the single pair of key
        // 7 and version 5.
        EXPECT_EQ(manager.getLibrariesVersion(), (QList<QPair<int, unsigned>>{{7, std::max(c.first, c.second)}}));
        const QStringList handled = log.handled();
        ASSERT_EQ(handled.size(), 1);
        EXPECT_TRUE(handled.first().startsWith("!!!HANDLE: Error while loading libraries. Two or more libraries "
                                               "have the same library key."));
    }
}

TEST_F(LibraryManagerLoading, brokenFileIsReportedOnceAndTheGoodOnesLoad)
{
    put("a.ydb", libraryFile(libraryBody(1, 1)));
    QByteArray broken = libraryFile(libraryBody(2, 1));
    // Cuts the end off the middle file, so that finding library 3 proves loading went on after the
    // failure.
    broken.chop(20);
    put("b.ydb", broken);
    put("c.ydb", libraryFile(libraryBody(3, 1)));
    const auto before = snapshot();
    LogCapture log;
    LibraryManager manager(false);
    manager.loadAll();

    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusError);
    // A report ends with a newline, so counting newlines counts the reports.
    EXPECT_EQ(manager.getErrorReports().count('\n'), 1);
    EXPECT_TRUE(manager.getErrorReports().endsWith('\n'));
    EXPECT_EQ(log.messages().filter("Nie można załadować pliku biblioteki: ").size(), 1);
    EXPECT_TRUE(manager.getLibraryByLibraryKey(1));
    EXPECT_FALSE(manager.getLibraryByLibraryKey(2));
    EXPECT_TRUE(manager.getLibraryByLibraryKey(3));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(LibraryManagerLoading, everyFileReadReservesOneNameAndDestructionReleasesThem)
{
    put("a.ydb", libraryFile(libraryBody(1, 1)));
    put("b.ydb", QByteArray("not a library at all"));
    {
        // The inner scope destroys the manager, so the check after it sees the list as the
        // destructor left it.
        LibraryManager manager(false);
        manager.loadAll();
        const QStringList list = reservedList();
        // The second file is no library, yet it has a name too: the reservation does not depend on
        // the load succeeding.
        ASSERT_EQ(list.size(), 2);
        for (const QString& name : list) {
            EXPECT_EQ(QFileInfo(name).absolutePath(), QFileInfo(System::getTempPath()).absoluteFilePath());
            EXPECT_TRUE(name.endsWith(".tdb"));
        }
        const auto library = manager.getLibraryByLibraryKey(1);
        ASSERT_TRUE(library);
        // A current-format library reads its data from its own file.
        EXPECT_EQ(library->getTempFilePath(), path("a.ydb"));
        EXPECT_EQ(library->getOrgFilePath(), path("a.ydb"));
    }
    EXPECT_TRUE(reservedList().isEmpty());
    // The library's temporary path was its own source file, so clean-up on destruction must not
    // delete whatever that path names.
    EXPECT_TRUE(QFile::exists(path("a.ydb")));
}

TEST_F(LibraryManagerLoading, rejectedOldFormatLeavesNoCopyBehind)
{
    // The library body reader refuses old formats; the decompressed copy made for it must go too.
    put("old.ydb", libraryFile(libraryBody(1, 1), QByteArray(), 24));
    LibraryManager manager(false);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    manager.loadAll();
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusError);
    const QStringList list = reservedList();
    // The name stays reserved while the manager lives; only the decompressed file behind it is
    // gone.
    ASSERT_EQ(list.size(), 1);
    EXPECT_FALSE(QFile::exists(list.first()));
}

// A listed path may be deleted only if it is a real file directly in the temp folder with a UUID
// name ending in ".tdb". Each of the other existing paths breaks part of that rule: notUuid has a
// plain name, userFile the wrong place and name, outside the wrong folder, and link is a symbolic
// link to userFile.
TEST_F(LibraryManagerLoading, tamperedPathListDeletesOnlyReservedCopies)
{
    const QDir temp(System::getTempPath());
    const QString reserved = temp.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    const QString notUuid = temp.filePath("notes.tdb");
    const QString userFile = path("precious.txt");
    const QString outside = path(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    const QString link = temp.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    for (const QString& name : {reserved, notUuid, userFile, outside})
        ASSERT_TRUE(zokfiletest::writeFile(name, "data"));
    ASSERT_TRUE(QFile::link(userFile, link));
    // The last entry names a file that does not exist, so the clean-up also has to get past a
    // missing path.
    setReservedList({reserved, notUuid, userFile, outside, link, temp.filePath("gone.tdb")});

    {
        LibraryManager manager(false);
        manager.loadAll();
        EXPECT_FALSE(QFile::exists(reserved));
        // Reading the content back, and not just testing for existence, also shows that userFile
        // was not emptied or removed through the link.
        for (const QString& kept : {notUuid, userFile, outside})
            EXPECT_EQ(zokfiletest::readFile(kept), QByteArray("data")) << kept.toStdString();
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
    // These two lie in the shared temp folder, which the fixture's temporary directory does not
    // clear.
    QFile::remove(notUuid);
    QFile::remove(link);
}

TEST_F(LibraryManagerLoading, lookupsByNameAreExactAndTakeTheFirst)
{
    put("a.ydb", libraryFile(libraryBody(1, 1, "Szafy")));
    put("b.ydb", libraryFile(libraryBody(2, 1, "Szafy")));
    LibraryManager manager(false);
    manager.loadAll();
    EXPECT_FALSE(manager.getLibraryByName("szafy"));
    ASSERT_TRUE(manager.getLibraryByName("Szafy"));
    // Both libraries are loaded because their keys differ. The shared name resolves to key 1, from
    // a.ydb, which comes first in load order.
    EXPECT_EQ(manager.getLibraryByName("Szafy")->getLibraryKey(), 1);
    EXPECT_FALSE(manager.getLibraryByLibraryKey(3));
}

TEST_F(LibraryManagerLoading, folderOfOtherFilesIsKeptAndLoadsNothing)
{
    put("readme.txt", "x");
    LogCapture log;
    LibraryManager manager(false);
    manager.loadAll();
    // A folder without library files must not make the manager point the setting somewhere else.
    EXPECT_EQ(settings()->getValue("Library/Data base dir").toString(), folder.path());
    EXPECT_TRUE(manager.getlibraries()->isEmpty());
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusOk);
}
