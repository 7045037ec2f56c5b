#pragma once

// Helpers of the library manager tests: library folders of files built byte by byte, signatures made
// by the openssl tool, part files written by the composition writer and a manager over the folder.

#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/tests/librarytestsupport.h"

#include "core/model/projects/composition.h"
#include "core/model/tests/compositionprobe.h"
#include "core/model/tests/compositionshapes.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "testsupport/zokfile_testutil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>

namespace managertest {

constexpr qint64 LIBRARY_TAG = 0x44415441;

/// The signature block of a library header: kind 0 and the signature bytes (null: none).
inline QByteArray signatureBlock(const QByteArray& signature)
{
    return zokfiletest::int32(0) + zokfiletest::byteArray(signature);
}

/// A library data base file of the format given: header record, signature block, then the body as
/// it is (format 25 on) or in compressed frames.
inline QByteArray libraryFile(const QByteArray& body, const QByteArray& signature = QByteArray(), int format = 105,
                              const QString& name = QStringLiteral("lib"))
{
    zokfiletest::ContainerBytes container;
    container.tag = LIBRARY_TAG;
    container.formatVersion = format;
    container.signatureBlock = signatureBlock(signature);
    container.hasRecord = format >= 18;
    LibraryHeaderData record;
    record.name = name;
    record.version = 1;
    container.record = record.serialize();
    if (format >= 25)
        container.rawBody = body;
    else
        container.frames.append(qCompress(body));
    return container.bytes();
}

/// The body of a library with the key, name and version, and the entries given.
inline QByteArray libraryBody(int key, quint32 version, const QString& name = QStringLiteral("lib"),
                              const QList<std::shared_ptr<CompositionData>>& entries = {},
                              const QList<QPair<CUID, CUID>>& moved = {})
{
    Library library;
    library.setLibraryKey(key);
    library.setVersion(version);
    library.setName(name);
    library.setMetaData(new Metadata(entries));
    for (const auto& pair : moved)
        library.setMoved(pair.first, pair.second);
    return librarytest::bodyBytes(library);
}

/// Runs the openssl tool; the standard output, or an empty array when it failed.
inline QByteArray openssl(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess process;
    process.start(QStringLiteral("openssl"), arguments);
    if (!process.waitForStarted(30000))
        return QByteArray();
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

inline bool haveOpenssl()
{
    return !QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty();
}

/// A key pair made by the openssl tool: the private key file and the public key PEM.
struct KeyPair
{
    QString privateKeyPath;
    QByteArray publicKey;

    static KeyPair make(const QString& folder, const QString& name)
    {
        KeyPair pair;
        pair.privateKeyPath = QDir(folder).filePath(name + QStringLiteral(".pem"));
        openssl({QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                 QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:1024"), QStringLiteral("-out"),
                 pair.privateKeyPath});
        pair.publicKey =
            openssl({QStringLiteral("pkey"), QStringLiteral("-in"), pair.privateKeyPath, QStringLiteral("-pubout")});
        return pair;
    }

    /// The signature of the data as "openssl dgst -sha1 -sign" makes it.
    QByteArray sign(const QByteArray& data) const
    {
        return openssl({QStringLiteral("dgst"), QStringLiteral("-sha1"), QStringLiteral("-sign"), privateKeyPath},
                       data);
    }
};

/// Waits, handling events, until the condition holds or 30 seconds passed.
inline bool waitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(30000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::yieldCurrentThread();
    }
    return true;
}

/// Points the library folder setting at a folder of the test and keeps the watcher off unless asked.
class ManagerFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings()->setValue(QStringLiteral("Library/Data base dir"), folder.path());
        settings()->setValue(QStringLiteral("System/Memory/Use memory system"), false);
    }
    void TearDown() override
    {
        settings()->restoreValue(QStringLiteral("Library/Data base dir"));
        settings()->restoreValue(QStringLiteral("System/Memory/Use memory system"));
        settings()->restoreValue(QStringLiteral("System/Memory/Interval time [s]"));
        settings()->restoreValue(QStringLiteral("System/Memory/Minimum free memory size [MB]"));
    }

    static Settings* settings() { return Settings::getInstance(); }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    void put(const QString& name, const QByteArray& bytes) const
    {
        ASSERT_TRUE(zokfiletest::writeFile(path(name), bytes));
    }

    /// Every file of the folder with its bytes, to show that loading changed none.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            files.insert(name, zokfiletest::readFile(path(name)));
        return files;
    }

    QTemporaryDir folder;
};

/// Writes the composition as the part file "<name>.ydbp" of the library folder's parts folder.
inline bool writePartFile(const QDir& partsDir, const QString& name, Composition& composition)
{
    QDir().mkpath(partsDir.path());
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_6);
        composition.serializeComposition(out, true);
    }
    return zokfiletest::writeFile(partsDir.filePath(name + QStringLiteral(".ydbp")), bytes);
}

} // namespace managertest
