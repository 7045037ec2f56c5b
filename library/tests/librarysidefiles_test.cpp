// The side files of the library folder: the bond types file (also one whose read never ends, made
// with a named pipe), the library information file and the electric symbols file, read by loadAll
// before the libraries; damaged side files never stop start-up.

#include "library/tests/librarymanagertestsupport.h"

#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarysymbols.h"

#include "core/model/models/electricsymbol.h"
#include "io/files/basecompositionbonds.h"
#include "io/files/basefile.h"
#include "system/userinfo.h"

#include <QSignalSpy>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace managertest;
using librarytest::LogCapture;
using librarytest::written;

namespace {

const QString BONDS_KEY = QStringLiteral("Library/Bonds type file path");

/// A container of the type with the body in one compressed frame, built field by field; the
/// format version defaults to the one this program writes.
QByteArray container(ZOKFile::Type type, const QByteArray& body, int formatVersion = 0)
{
    zokfiletest::ContainerBytes bytes;
    bytes.tag = ZOKFile::typeTag(type);
    // Zero stands for the type's own version, so a container with version 0 cannot be made with
    // this helper.
    bytes.formatVersion = formatVersion ? formatVersion : ZOKFile::typeFormatVersion(type);
    bytes.frames.append(ZOKFile::compress(body, 6));
    return bytes.bytes();
}

/// A bond types body holding the program's table plus one more older-kind bond.
QByteArray bondsBody(const QString& extraBond)
{
    // The table is one shared instance. The extra bond is in it only while it is being written,
    // and it is taken out again only if this call put it there, so a bond that was already present
    // is kept.
    auto bonds = BaseCompositionBonds::getInstance();
    const bool added = bonds->addBond(extraBond, true, {});
    const QByteArray body = written([&](QDataStream& out) { bonds->serialize(out); });
    if (added)
        bonds->removeBond(extraBond, BaseCompositionBonds::OldType);
    return body;
}

QByteArray infoBody()
{
    LibraryInfo info;
    CompositionData::ChangePackIndexes packs;
    // One record under key 5 with the single inner key 2 and empty packs; the tests look up 5 and
    // expect 2 to tell a file that was read from one that was not.
    info.setExchangeInfo(5, {{2, packs}});
    return written([&](QDataStream& out) { info.serialize(out); });
}

QByteArray symbolsBody()
{
    LibrarySymbols symbols;
    auto symbol = std::make_shared<ElectricSymbol>(0);
    symbol->setElectricName(QStringLiteral("switch"));
    symbols.addNewSymbol(symbol, QStringLiteral("Switch"), QStringLiteral("a switch"));
    return written([&](QDataStream& out) { symbols.serialize(out); });
}

QStringList progressTexts(const QSignalSpy& spy)
{
    QStringList texts;
    for (const auto& arguments : spy)
        texts << arguments.at(0).toString();
    return texts;
}

// Each test starts with one good library, a.ydb, and no side files. A library count of 1 after
// loadAll() therefore shows that loading went on past whatever happened to the side files.
class SideFiles : public ManagerFolder
{
protected:
    void SetUp() override
    {
        ManagerFolder::SetUp();
        UserInfo::initInstance(nullptr);
        // The bond file's path comes from the settings and is pointed into the test folder; the
        // other two side files are simply put there under their names.
        settings()->setValue(BONDS_KEY, path(QStringLiteral("bonds.ycb")));
        put("a.ydb", libraryFile(libraryBody(1, 1, "a")));
    }
    void TearDown() override
    {
        // The timeout is set on the class and not on a manager, so a short value from one test
        // would carry over into the next.
        LibraryManager::setBondTypesTimeout(LibraryManager::BOND_TYPES_TIMEOUT_MS);
        settings()->restoreValue(BONDS_KEY);
        ManagerFolder::TearDown();
    }
};

} // namespace

TEST_F(SideFiles, sideFilesAreReadBeforeTheLibraries)
{
    put("bonds.ycb", container(ZOKFile::BondTypesFile, bondsBody(QStringLiteral("side-bond"))));
    put("libraryInfo.ydi", container(ZOKFile::LibraryInfoFile, infoBody()));
    put("symbols.ysy", container(ZOKFile::LibrarySymbolsFile, symbolsBody()));
    LibraryManager manager(false);
    // The spy has to be connected before loadAll(), which emits the texts while it runs.
    QSignalSpy progress(&manager, &LibraryManager::signalLoadingLibraryProgress);
    manager.loadAll();

    // The bond file brings no progress text of its own, although it is read as well.
    EXPECT_EQ(progressTexts(progress),
              QStringList({"Loading libraries info", "Loading electric symbols", "Loading library: a (1 of 1)"}));
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusOk);
    EXPECT_TRUE(manager.getErrorReports().isEmpty());
    EXPECT_TRUE(manager.containLibraryInfo());
    EXPECT_EQ(manager.getLibraryInfo()->getExchangeInfo(5).keys(), QList<int>({2}));
    EXPECT_EQ(manager.getLibrarySymbols()->getAllIDs().size(), 1);
    // The helper removed this bond again after writing the body, so finding it here proves that it
    // came from the file.
    EXPECT_TRUE(BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType).contains("side-bond"));
    EXPECT_EQ(manager.getlibraries()->size(), 1);
    // The table outlives the test, and later tests compare it before and after loading.
    BaseCompositionBonds::getInstance()->removeBond(QStringLiteral("side-bond"), BaseCompositionBonds::OldType);
}

TEST_F(SideFiles, missingSideFilesAreOnlyLogged)
{
    LogCapture log;
    LibraryManager manager(false);
    QSignalSpy progress(&manager, &LibraryManager::signalLoadingLibraryProgress);
    manager.loadAll();
    const QStringList messages = log.messages();
    EXPECT_EQ(messages.filter("Plik z typami wiązań kompozycji nie istnieje: " + path("bonds.ycb")).size(), 1);
    EXPECT_EQ(messages.filter("Plik informacyjny dla bibliotek nie istnieje: " + path("libraryInfo.ydi")).size(), 1);
    EXPECT_EQ(messages.filter("Plik z symbolami elektrycznymi nie istnieje: " + path("symbols.ysy")).size(), 1);
    // A missing file gives no progress text either, so the library line is the only one.
    EXPECT_EQ(progressTexts(progress), QStringList({"Loading library: a (1 of 1)"}));
    // A missing bond file leaves the status at Ok. Only one that exists but cannot be read is an
    // error, as the next test shows.
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusOk);
    EXPECT_TRUE(manager.getErrorReports().isEmpty());
    EXPECT_FALSE(manager.containLibraryInfo());
}

TEST_F(SideFiles, bondFileNotReadIsTheFirstReportLine)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // Serves the last case, where the container itself loses 3 bytes. The case before it is
    // different: there the container is whole and only the table inside ends after 9 bytes.
    const QByteArray good = container(ZOKFile::BondTypesFile, bondsBody(QStringLiteral("never")));
    const QList<Case> cases = {
        {"not a container", QByteArray("not a bond types file")},
        {"another container type", container(ZOKFile::LibraryInfoFile, infoBody())},
        {"body cut short", container(ZOKFile::BondTypesFile, bondsBody(QStringLiteral("never")).left(9))},
        {"file cut short", good.left(good.size() - 3)},
    };
    // The second failing file shows the order of the report: the bond line has to stand before the
    // library's line.
    put("broken.ydb", QByteArray("broken library"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("bonds.ycb", c.bytes);
        // Taken anew in each round and after the file bytes were built, since building them
        // changes the shared table for a moment.
        const QStringList before = BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType);
        LibraryManager manager(false);
        manager.loadAll();
        EXPECT_EQ(manager.getStatus(), LibraryManager::StatusError);
        const QStringList lines = manager.getErrorReports().split('\n');
        // Every report line ends with a newline, so splitting two lines gives three parts, the
        // last one empty.
        ASSERT_EQ(lines.size(), 3); // the bond line, the broken library's line, the end
        EXPECT_EQ(lines.first(), QStringLiteral("Bond definition file is not loaded"));
        EXPECT_EQ(manager.getlibraries()->size(), 1);
        // A failed read must leave the table as it was, with no part of the file's bonds taken
        // over.
        EXPECT_EQ(BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType), before);
    }
}

TEST_F(SideFiles, bondReadThatDoesNotEndIsGivenUpAndItsLateResultIgnored)
{
    const QString pipe = path(QStringLiteral("bonds.ycb"));
    // With a pipe in place of the file, the read cannot finish until a writer has opened it,
    // written and closed it. This makes a read that hangs for as long as the test wants.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Built before the thread starts and before the table is noted below, because bondsBody()
    // changes the shared table while it works.
    const QByteArray late = container(ZOKFile::BondTypesFile, bondsBody(QStringLiteral("late-bond")));
    std::atomic<bool> givenUp{false};
    std::atomic<bool> writerOpened{false};
    // The writer opens the pipe once the reader has (no reader: ENXIO), writes nothing until the
    // manager gave up, then a complete valid file.
    std::thread writer([&] {
        // The limit lets the thread end even if the manager never opens the pipe or never gives
        // up, so join() below returns in any case.
        QDeadlineTimer deadline(60000);
        int fd = -1;
        while (fd < 0 && !deadline.hasExpired()) {
            fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd < 0)
                QThread::msleep(5);
        }
        if (fd < 0)
            return;
        writerOpened = true;
        // While the pipe is open but empty, the reader sees neither data nor an end of file.
        // Closing it after the write is what ends the late read.
        while (!givenUp.load() && !deadline.hasExpired())
            QThread::msleep(5);
        ::fcntl(fd, F_SETFL, 0);
        (void)::write(fd, late.constData(), size_t(late.size()));
        ::close(fd);
    });

    const QStringList before = BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType);
    // Must be set before loadAll(). At 300 ms the test stays short, and TearDown puts the normal
    // limit back.
    LibraryManager::setBondTypesTimeout(300);
    LibraryManager manager(false);
    manager.loadAll();
    // Set only after loadAll() has returned, so the manager cannot have waited for the data: none
    // was written until now.
    givenUp = true;
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusError);
    EXPECT_EQ(manager.getErrorReports(), QStringLiteral("Bond definition file is not loaded\n"));
    EXPECT_EQ(manager.getlibraries()->size(), 1);
    // The read that was given up is still running and is counted until it ends.
    EXPECT_EQ(manager.lateBondReads(), 1);

    // The read completes once the file arrived; the table stays as it was.
    EXPECT_TRUE(waitFor([&] { return manager.lateBondReads() == 0; }));
    // The thread uses the pipe bytes and both flags by reference, so it has to end before they go
    // out of scope.
    writer.join();
    EXPECT_TRUE(writerOpened.load());
    // The late file is valid and complete, so an unchanged table shows that the result was dropped
    // for being late and not for being bad.
    EXPECT_EQ(BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType), before);
    EXPECT_FALSE(BaseCompositionBonds::getInstance()->getbondsID(BaseCompositionBonds::OldType).contains("late-bond"));
}

TEST_F(SideFiles, exceptionInLibraryInfoBodyIsCaughtAndLoadingGoesOn)
{
    // The container is intact and only the body inside stops after 10 bytes, so the failure arises
    // while the information is being read and not when the file is opened.
    put("libraryInfo.ydi", container(ZOKFile::LibraryInfoFile, infoBody().left(10)));
    LogCapture log;
    LibraryManager manager(false);
    manager.loadAll();
    EXPECT_FALSE(manager.containLibraryInfo());
    EXPECT_TRUE(manager.getLibraryInfo()->getExchangeInfo(5).isEmpty());
    EXPECT_EQ(log.messages().filter("Wystąpił problem z wczytaniem pliku informacyjnego bibliotek").size(), 1);
    // Unlike a bad bond file, bad library information is only logged and leaves the status at Ok.
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusOk);
    EXPECT_EQ(manager.getlibraries()->size(), 1);
}

TEST_F(SideFiles, newerSymbolFileIsReadAsTheKnownVersion)
{
    // The version number is raised by 50 while the body stays in the known layout. The file must
    // not be refused for its number alone.
    put("symbols.ysy", container(ZOKFile::LibrarySymbolsFile, symbolsBody(),
                                 ZOKFile::typeFormatVersion(ZOKFile::LibrarySymbolsFile) + 50));
    LibraryManager manager(false);
    manager.loadAll();
    EXPECT_EQ(manager.getLibrarySymbols()->getAllIDs().size(), 1);
}

TEST_F(SideFiles, symbolBodyThatThrowsIsShownAndLoadingGoesOn)
{
    put("symbols.ysy", container(ZOKFile::LibrarySymbolsFile, symbolsBody().left(30)));
    // SetUp has created the UserInfo instance, so its signal can be watched before the manager
    // exists.
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    LogCapture log;
    LibraryManager manager(false);
    manager.loadAll();
    ASSERT_EQ(errors.count(), 1);
    // Only the fixed beginning is compared, since further text follows the colon.
    EXPECT_TRUE(errors.first().at(0).toString().startsWith("Failed to load electric symbols. Try to update the "
                                                           "program: "));
    EXPECT_EQ(log.messages().filter("Problem z wczytaniem biblioteki z symbolami: ").size(), 1);
    // The symbols read before the failure must not stay behind as a half-filled library.
    EXPECT_TRUE(manager.getLibrarySymbols()->getAllIDs().isEmpty());
    EXPECT_EQ(manager.getlibraries()->size(), 1);
}

TEST_F(SideFiles, cutAndMutatedSideFilesNeverStopLoading)
{
    LibraryManager::setBondTypesTimeout(2000);
    // A mutated bond file can be a valid table: the program's table is put back afterwards.
    auto bonds = BaseCompositionBonds::getInstance();
    const QByteArray table = written([&](QDataStream& out) { bonds->serialize(out); });
    struct Side
    {
        QString name;
        QByteArray good;
    };
    const QList<Side> sides = {
        {"bonds.ycb", container(ZOKFile::BondTypesFile, bondsBody(QStringLiteral("robust-bond")))},
        {"libraryInfo.ydi", container(ZOKFile::LibraryInfoFile, infoBody())},
        {"symbols.ysy", container(ZOKFile::LibrarySymbolsFile, symbolsBody())},
    };
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name.toStdString());
        // Counts shortened inputs only: the size test comes first, so inputs of full length
        // neither raise the counter nor are skipped. Of the shortened ones, the 4th, 8th and so on
        // are loaded.
        int attempts = 0;
        librarytest::feedDamaged(
            side.good,
            [&](const QByteArray& bytes) {
                // Every fourth prefix: the manager's full start-up is the unit here.
                if (bytes.size() < side.good.size() && (++attempts % 4) != 0)
                    return;
                put(side.name, bytes);
                LibraryManager manager(false);
                manager.loadAll();
                EXPECT_EQ(manager.getlibraries()->size(), 1);
                // Damage may go unnoticed or be reported for the bond file; no other report line
                // is accepted, whichever side file was damaged.
                EXPECT_TRUE(manager.getErrorReports().isEmpty() ||
                            manager.getErrorReports() == QStringLiteral("Bond definition file is not loaded\n"));
            },
            120, 31);
        // Removed before the next side file has its turn, so that only one damaged file is present
        // at a time.
        QFile::remove(path(side.name));
    }
    librarytest::Reading in(table);
    bonds->deserialize(in.stream, BaseCompositionBonds::VERSION);
}
