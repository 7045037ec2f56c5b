/*
 * Checks which library files load once a public key is set, and what is reported about the rest.
 * Each test builds a body, signs it with a fresh test key through the openssl tool and wraps both
 * into a file in the fixture's folder. The files then go through a whole LibraryManager load or
 * through LibraryFile directly, where the numeric result tells a bad signature from a bad body.
 * The public key has to be set before loading starts.
 */
#include "library/tests/librarymanagertestsupport.h"

#include "io/files/libraryfile.h"
#include "testsupport/modalanswerer.h"

using namespace managertest;
using librarytest::LogCapture;

namespace {

class SignedLibraries : public ManagerFolder
{
protected:
    void SetUp() override
    {
        ManagerFolder::SetUp();
        if (!haveOpenssl())
            GTEST_SKIP() << "the openssl tool is not installed";
        ASSERT_TRUE(keys.isValid());
        testKey = KeyPair::make(keys.path(), "test");
        otherKey = KeyPair::make(keys.path(), "other");
        // KeyPair::make fills in the private key path even when openssl fails, so an empty public
        // key is the sign that no usable pair was made.
        ASSERT_FALSE(testKey.publicKey.isEmpty());
        ASSERT_FALSE(otherKey.publicKey.isEmpty());
    }

    // Kept apart from the library folder, so the PEM files never show up in its listings or
    // snapshots.
    QTemporaryDir keys;
    KeyPair testKey;
    KeyPair otherKey;
};

// The complete report for one file, newline included, because the test compares it with the
// manager's whole report text.
QString mismatch(const QString& file)
{
    return QStringLiteral("The signature of library file %1 does not match its data.\n").arg(file);
}

} // namespace

TEST_F(SignedLibraries, onlyDataSignedWithTheKeyLoads)
{
    const QByteArray body = libraryBody(1, 1);
    QByteArray changed = body;
    // Flips one bit in the middle, so the length stays the same and only the signature can give
    // the change away. Writing through the index detaches the copy, which leaves body intact for
    // signing.
    changed[changed.size() / 2] = char(changed.at(changed.size() / 2) ^ 0x01);
    struct Case
    {
        QString name;
        QByteArray bytes;
        bool loads;
    };
    const QList<Case> cases = {
        {"signed.ydb", libraryFile(body, testKey.sign(body)), true},
        {"unsigned.ydb", libraryFile(body), true},
        {"changed.ydb", libraryFile(changed, testKey.sign(body)), false},
        {"otherkey.ydb", libraryFile(body, otherKey.sign(body)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // loadAll takes in the whole folder, so a file left from the case before would add to the
        // counts and reports of this one.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(path(name));
        put(c.name, c.bytes);
        LogCapture log;
        LibraryManager manager(false);
        manager.setLibraryPublicKey(testKey.publicKey);
        manager.loadAll();
        EXPECT_EQ(manager.getlibraries()->size(), c.loads ? 1 : 0);
        // An unsigned file counts as a success here: status Ok and no report, with one log message
        // as the only trace.
        EXPECT_EQ(manager.getStatus(), c.loads ? LibraryManager::StatusOk : LibraryManager::StatusError);
        EXPECT_EQ(manager.getErrorReports(), c.loads ? QString() : mismatch(path(c.name)));
        EXPECT_EQ(log.messages().filter("carries no signature").size(), c.name == "unsigned.ydb" ? 1 : 0);
        EXPECT_EQ(zokfiletest::readFile(path(c.name)), c.bytes);
    }
}

// One LibraryFile does both loads, so the signature state must follow the latest file: false after
// the mismatch (-30), true after the good load (1).
TEST_F(SignedLibraries, mismatchIsItsOwnResultAndClearsTheState)
{
    const QByteArray body = libraryBody(1, 1);
    put("a.ydb", libraryFile(body, otherKey.sign(body)));
    LibraryFile file;
    file.setPublicKey(testKey.publicKey);
    auto library = std::make_shared<Library>();
    EXPECT_EQ(file.loadLibrary(library, path("a.ydb"), path("copy.tdb")), -30);
    EXPECT_FALSE(file.verifySignatureState());

    put("b.ydb", libraryFile(body, testKey.sign(body)));
    EXPECT_EQ(file.loadLibrary(std::make_shared<Library>(), path("b.ydb"), path("copy.tdb")), 1);
    EXPECT_TRUE(file.verifySignatureState());
}

TEST_F(SignedLibraries, oldFormatsSignTheDecompressedBody)
{
    // The body reader refuses these old formats after the signature check: a good signature gets
    // as far as the body (-20), a bad one stops before it (-30).
    const QByteArray body = libraryBody(1, 1);
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    put("good.ydb", libraryFile(body, testKey.sign(body), 24));
    // The key is right but the signature covers one extra byte, so the mismatch lies in the data
    // and not in the key.
    put("bad.ydb", libraryFile(body, testKey.sign(body + "x"), 24));
    for (const auto& [name, expected] :
         {std::make_pair(QString("good.ydb"), -20), std::make_pair(QString("bad.ydb"), -30)}) {
        SCOPED_TRACE(name.toStdString());
        LibraryFile file;
        file.setPublicKey(testKey.publicKey);
        EXPECT_EQ(file.loadLibrary(std::make_shared<Library>(), path(name), path("copy.tdb")), expected);
    }
}

TEST_F(SignedLibraries, mixedFolderLoadsTheGoodAndReportsEachBadFileWithoutChangingAny)
{
    const QByteArray body = libraryBody(1, 1);
    // A body whose list of parameter keys claims two billion entries.
    Library counted;
    counted.setLibraryKey(9);
    counted.setParameterKeys({"ZZZZ"});
    QByteArray oversized = librarytest::bodyBytes(counted);
    // The serialized key list: a count of 1, a string length of 8 bytes, then "ZZZZ" as four
    // two-byte characters. The explicit size is needed because the literal holds null bytes.
    const QByteArray keyList = zokfiletest::int32(1) + zokfiletest::int32(8) + QByteArray("\0Z\0Z\0Z\0Z", 8);
    const int at = oversized.indexOf(keyList);
    ASSERT_GE(at, 0);
    // The pattern starts with the count, so these four bytes are the count itself. Replacing them
    // with four others leaves the rest of the body in place.
    oversized.replace(at, 4, zokfiletest::int32(0x7fffffff));
    QByteArray mutated = libraryFile(libraryBody(4, 1));
    // Inverts 14 bytes: offsets 0, 3, up to 39 within the last 40.
    for (int i = mutated.size() - 40; i < mutated.size(); i += 3)
        mutated[i] = char(~mutated.at(i));
    zokfiletest::ContainerBytes otherType;
    otherType.tag = 0x44494E46;

    put("a_good.ydb", libraryFile(body, testKey.sign(body)));
    put("b_truncated.ydb", libraryFile(libraryBody(2, 1)).left(60));
    put("c_mutated.ydb", mutated);
    put("d_wrongkey.ydb", libraryFile(libraryBody(5, 1), otherKey.sign(libraryBody(5, 1))));
    put("e_unsigned.ydb", libraryFile(libraryBody(6, 1)));
    put("f_empty.ydb", QByteArray());
    put("g_othertype.ydb", otherType.bytes());
    put("h_oversized.ydb", libraryFile(oversized));
    // Taken after the last put and before the manager exists, so any later difference comes from
    // loading.
    const auto before = snapshot();

    LibraryManager manager(false);
    manager.setLibraryPublicKey(testKey.publicKey);
    manager.loadAll();
    EXPECT_TRUE(manager.getLibraryByLibraryKey(1));
    EXPECT_TRUE(manager.getLibraryByLibraryKey(6));
    EXPECT_FALSE(manager.getLibraryByLibraryKey(9));
    EXPECT_EQ(manager.getStatus(), LibraryManager::StatusError);
    // Every bad file but the mutated one (whose damage may land in unread bytes) has its line.
    const int lines = manager.getErrorReports().count('\n');
    // Files b, d, f, g and h give the five certain lines, and c may add a sixth. If c loads there
    // are 3 libraries and 5 lines, otherwise 2 and 6, so the sum is 8 both ways: each file is
    // either loaded or reported.
    EXPECT_GE(lines, 5);
    EXPECT_LE(lines, 6);
    EXPECT_EQ(manager.getlibraries()->size() + lines, 8);
    EXPECT_EQ(snapshot(), before);
}
