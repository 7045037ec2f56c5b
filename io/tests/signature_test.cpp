#include "io/files/signature.h"

#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <random>

namespace {

// Runs the openssl command-line tool; the tests make their own throw-away keys with it and use it
// as the independent party that signs and verifies.
bool openssl(const QStringList& arguments, QByteArray* output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForFinished(60000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

using zoktest::readFile;

class SignatureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
            GTEST_SKIP() << "the openssl tool is not installed";
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(
            openssl({"genpkey", "-algorithm", "RSA", "-pkeyopt", "rsa_keygen_bits:2048", "-out", path("private.pem")}));
        ASSERT_TRUE(openssl({"pkey", "-in", path("private.pem"), "-pubout", "-out", path("public.pem")}));
        privateKey = readFile(path("private.pem"));
        publicKey = readFile(path("public.pem"));
        ASSERT_FALSE(privateKey.isEmpty());
        ASSERT_FALSE(publicKey.isEmpty());
    }

    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    void writeFile(const char* name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QByteArray privateKey;
    QByteArray publicKey;
};

void expectInvalidKey(const std::function<void()>& call)
{
    try {
        call();
        FAIL() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Invalid RSA key"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
        EXPECT_EQ(e.getType(), BaseException::TYPE_MISSING);
        EXPECT_EQ(e.getSubcode(), 1);
    }
}

} // namespace

TEST(SignatureDigest, isSha1)
{
    EXPECT_EQ(Signature::digest(QByteArray()).toHex(), QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    EXPECT_EQ(Signature::digest("abc").toHex(), QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d"));
}

TEST_F(SignatureTest, signedDataChecksAndAnyChangedByteFails)
{
    const QByteArray data = QByteArray("library body ").repeated(100);
    const QByteArray signature = Signature::signData(data, privateKey);
    ASSERT_EQ(signature.size(), 256);
    EXPECT_TRUE(Signature::checkSignature(data, signature, publicKey));

    for (int position : {0, 1, 650, data.size() - 1}) {
        QByteArray changed = data;
        changed[position] = char(changed[position] ^ 0x01);
        EXPECT_FALSE(Signature::checkSignature(changed, signature, publicKey)) << "data byte " << position;
    }
    for (int position : {0, 128, 255}) {
        QByteArray changed = signature;
        changed[position] = char(changed[position] ^ 0x80);
        EXPECT_FALSE(Signature::checkSignature(data, changed, publicKey)) << "signature byte " << position;
    }
    EXPECT_FALSE(Signature::checkSignature(data, signature.left(255), publicKey));
    EXPECT_FALSE(Signature::checkSignature(data, QByteArray(), publicKey));
}

// The signatures must be plain PKCS #1 v1.5 SHA-1 signatures that other tools make and check.
TEST_F(SignatureTest, signaturesAgreeWithTheOpensslTool)
{
    const QByteArray data = "catalogue 2024; price list; symbols";
    writeFile("data.bin", data);

    writeFile("ours.sig", Signature::signData(data, privateKey));
    QByteArray verdict;
    EXPECT_TRUE(openssl(
        {"dgst", "-sha1", "-verify", path("public.pem"), "-signature", path("ours.sig"), path("data.bin")}, &verdict))
        << verdict.constData();

    ASSERT_TRUE(openssl({"dgst", "-sha1", "-sign", path("private.pem"), "-out", path("theirs.sig"), path("data.bin")}));
    const QByteArray theirs = readFile(path("theirs.sig"));
    EXPECT_TRUE(Signature::checkSignature(data, theirs, publicKey));
    EXPECT_EQ(theirs, Signature::signData(data, privateKey)); // PKCS #1 v1.5 is deterministic
}

TEST_F(SignatureTest, unreadableKeysRaiseInvalidRsaKey)
{
    const QByteArray data = "data";
    const QByteArray signature = Signature::signData(data, privateKey);

    expectInvalidKey([&] { Signature::checkSignature(data, signature, "not a key"); });
    expectInvalidKey([&] { Signature::checkSignature(data, signature, QByteArray()); });
    expectInvalidKey([&] { Signature::checkSignature(data, signature, privateKey.left(200)); });
    expectInvalidKey([&] { Signature::signData(data, publicKey); });
    expectInvalidKey(
        [&] { Signature::signData(data, "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"); });
}

TEST_F(SignatureTest, keysOfOtherKindsOrWithPassPhrasesAreRefused)
{
    ASSERT_TRUE(
        openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", path("ec.pem")}));
    ASSERT_TRUE(openssl({"pkey", "-in", path("ec.pem"), "-pubout", "-out", path("ec_public.pem")}));
    ASSERT_TRUE(openssl(
        {"pkey", "-in", path("private.pem"), "-aes256", "-passout", "pass:secret", "-out", path("encrypted.pem")}));

    expectInvalidKey([&] { Signature::signData("data", readFile(path("ec.pem"))); });
    expectInvalidKey([&] { Signature::checkSignature("data", QByteArray(64, 'x'), readFile(path("ec_public.pem"))); });
    // Must fail at once instead of asking for the pass phrase on a terminal.
    expectInvalidKey([&] { Signature::signData("data", readFile(path("encrypted.pem"))); });
}

TEST(SignaturePublicKey, isTheBuiltInPemPublicKey)
{
    const QByteArray key = Signature::getPublicKey();
    EXPECT_EQ(key.size(), 451);
    EXPECT_TRUE(key.startsWith("-----BEGIN PUBLIC KEY-----\n"));
    EXPECT_TRUE(key.endsWith("-----END PUBLIC KEY-----\n"));
    EXPECT_FALSE(key.contains("PRIVATE"));
    // Readable as an RSA key: a wrong signature is a plain false, not an exception.
    EXPECT_FALSE(Signature::checkSignature("data", QByteArray(256, '\x01'), key));
}

TEST(SignatureBlock, emptyBlockIsKindZeroAndANullArray)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    EXPECT_EQ(Signature::writeEmptyBlock(out), 8);
    EXPECT_EQ(bytes.toHex(), QByteArray("00000000ffffffff"));

    QDataStream in(bytes);
    QByteArray signature = "stale";
    Signature::readBlock(in, signature, 1024);
    EXPECT_TRUE(signature.isNull());
    EXPECT_EQ(in.status(), QDataStream::Ok);
}

TEST(SignatureBlock, readsKindsAndBoundsTheLength)
{
    struct Case
    {
        const char* name;
        QByteArray bytes;
        QByteArray expected;
        QDataStream::Status status;
        int consumed;
    };
    const QByteArray old = "old";
    const Case cases[] = {
        {"kind 0 with bytes", QByteArray::fromHex("0000000000000003616263"), "abc", QDataStream::Ok, 11},
        {"kind 1 has no array", QByteArray::fromHex("00000001ffffffff"), old, QDataStream::Ok, 4},
        {"length beyond the data", QByteArray::fromHex("000000007fffffff6162"), QByteArray(), QDataStream::ReadPastEnd,
         8},
        {"length above the limit", QByteArray::fromHex("0000000000000005") + QByteArray(5, 'x'), QByteArray(),
         QDataStream::ReadCorruptData, 8},
        {"cut inside the kind", QByteArray::fromHex("0000"), old, QDataStream::ReadPastEnd, 2},
    };
    for (const Case& c : cases) {
        QBuffer buffer;
        buffer.setData(c.bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        QByteArray signature = old;
        Signature::readBlock(in, signature, 4);
        EXPECT_EQ(signature, c.expected) << c.name;
        EXPECT_EQ(in.status(), c.status) << c.name;
        EXPECT_EQ(buffer.pos(), c.consumed) << c.name;
    }
}

// Key texts are outside input: damaged ones end in an exception or a plain false, never a crash.
TEST_F(SignatureTest, damagedKeyTextsNeverCrash)
{
    const QByteArray data = "data";
    const QByteArray signature = Signature::signData(data, privateKey);
    std::mt19937 random(5);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        const bool usePublic = round % 2 == 0;
        QByteArray key = usePublic ? publicKey : privateKey;
        key.truncate(int(random() % (key.size() + 1)));
        for (int i = 0, n = int(random() % 4); i < n && !key.isEmpty(); ++i)
            key[int(random() % key.size())] = char(random() % 256);
        try {
            if (usePublic)
                Signature::checkSignature(data, signature, key);
            else
                Signature::signData(data, key);
        } catch (const BaseException& e) {
            EXPECT_TRUE(e.getMessage() == QStringLiteral("Invalid RSA key") ||
                        e.getMessage() == QStringLiteral("Signature generation error"))
                << e.getMessage().toStdString();
            ++refused;
        }
    }
    EXPECT_GT(refused, 100);
}
