#pragma once

#include "datavault_export.h"

#include <QByteArray>

class QDataStream;

/// Digests and RSA signatures of library data, and the signature block of library data headers.
/// Keys are PEM texts held in memory; every call parses its key anew and keeps no state, so the
/// operations may run on any thread.
class DATAVAULT_EXPORT Signature
{
public:
    /// Width of the block that writeEmptyBlock puts into a header.
    static constexpr int EMPTY_BLOCK_SIZE = 8;

    /// SHA-1 of the data (20 bytes).
    static QByteArray digest(const QByteArray& data);
    /// RSA PKCS #1 v1.5 signature over the SHA-1 digest of the data, made with an unencrypted PEM
    /// private key; as long as the key's modulus. Throws BaseException on a bad key or a refusal.
    static QByteArray signData(const QByteArray& data, const QByteArray& privateKeyPem);
    /// Whether the signature is a valid RSA PKCS #1 v1.5 SHA-1 signature of the data under the PEM
    /// public key (SubjectPublicKeyInfo). A mismatch is false; an unreadable key throws.
    static bool checkSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem);
    /// The same check for data already hashed (a SHA-1 digest of 20 bytes), so that large data can
    /// be hashed in pieces.
    static bool checkDigestSignature(const QByteArray& sha1Digest, const QByteArray& signature,
                                     const QByteArray& publicKeyPem);
    /// The public key built into the program, as PEM text.
    static QByteArray getPublicKey();

    /// Writes kind 0 and a null byte array; returns the bytes written (EMPTY_BLOCK_SIZE).
    static int writeEmptyBlock(QDataStream& stream);
    /// Reads a signature block. With kind 0 the byte array replaces signature; any other kind has no
    /// array and leaves it unchanged. maxLength bounds the array length accepted from the stream: a
    /// longer one is read as no signature and sets the stream's status to ReadCorruptData.
    static void readBlock(QDataStream& stream, QByteArray& signature, qint64 maxLength);
};
