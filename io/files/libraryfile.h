#pragma once

#include "datavault_export.h"
#include "io/files/zokfile.h"

#include <QDir>
#include <QMutex>
#include <QString>

#include <memory>

class QIODevice;
class Serializable;

/// A component library's data base file (container type 3, ".ydb"). From format version 25 on the
/// body is stored uncompressed after the header, so entry data is read from the file by position;
/// older files keep the body in compressed frames and are loaded through an uncompressed temporary
/// copy. One process-wide mutex serialises position reads and the use of part files (".ydbp").
class DATAVAULT_EXPORT LibraryFile : public ZOKFile
{
    Q_OBJECT

public:
    /// Format versions from this one on store the body uncompressed.
    static constexpr int FIRST_UNCOMPRESSED_FORMAT = 25;
    /// Largest piece a range copy holds in memory.
    static constexpr qint64 COPY_PIECE = 32 * 1024 * 1024;
    /// Piece size in which signed data is hashed.
    static constexpr qint64 HASH_PIECE = 1024 * 1024;

    LibraryFile();
    ~LibraryFile() override;

    /// Loads the library object from the data base file. 1 loaded; 0 the file cannot be opened;
    /// -1 to -4 the header result (-1 also when the user declines data from a newer program); -10 the
    /// temporary copy cannot be made; -20 the object could not be read; -30 the header's signature
    /// does not match the data (checked before the body is parsed). The error text says why. A file
    /// without a signature loads with one WARN record.
    int loadLibrary(std::shared_ptr<Serializable> target, QString path, QString tempPath);
    /// The branch of loadLibrary for compressed bodies, the stream positioned after the header.
    int loadLibraryToTemp(std::shared_ptr<Serializable> target, QDataStream& stream, QString path, QString tempPath);
    /// Reads a symbols object from a bare stream (no container header) with outer version 101.
    int loadLibrarySymbols(Serializable* target, const QString& path);
    /// False once the signature of the last library loaded did not match its data.
    bool verifySignatureState() const { return signatureValid; }
    /// The PEM public key library files are verified with; empty means Signature::getPublicKey.
    void setPublicKey(const QByteArray& pem) { publicKey = pem; }

    /// The len bytes at pos + offset of the file. Throws BaseException (0x80000000, 0x08000000)
    /// subcode 1 when the file cannot be opened, 2 when the range is not inside the file.
    static QByteArray readDataAtPosition(QString path, qint64 pos, qint64 len, qint64 offset);
    /// Copies the len bytes at pos + offset of the file to the device in pieces of at most 32 MiB;
    /// throws like readDataAtPosition, and when the device does not take the bytes.
    static void writeDataAtPosition(QIODevice* device, QString path, qint64 pos, qint64 len, qint64 offset);
    /// The part file name + ".ydbp" of dir, open for reading at its start; the caller deletes it.
    /// A name that would lead out of dir is refused. Takes no lock: callers hold mutexLock.
    static QIODevice* getLibraryFilePartIODevice(QDir dir, QString name);

    /// The highest library version of the library folder, computed once per process.
    static int getTopLibraryVersion();
    static void setTopLibraryVersion(int version);

    static void mutexLock();
    static void mutexUnlock();

protected:
    /// Writes the bytes unchanged: a library data base has an uncompressed body.
    int writeStep(QByteArray chunk) override;
    /// Opens the file read-write, emptied, for the temporary copy.
    bool openFile(QString path, QFile& file);

private:
    bool isSigned() const;
    /// Checks the header's signature against the digest; on a mismatch sets the error text.
    bool signatureMatches(const QByteArray& sha1Digest, const QString& path);
    /// Asks whether to go on with data from a newer program; false (with the error text) to stop.
    bool acceptNewerData(QIODevice* device, const QString& path);

    static QMutex mutex;
    QByteArray publicKey;
    bool signatureValid = true;
};
