/*
 * Signs and verifies byte arrays with RSA through OpenSSL and handles the small signature block of
 * a data stream. Signing and checking take the same path: the PEM text is wrapped in a memory BIO,
 * parsed, refused unless it is RSA, and used in a context that prepareSha1Pkcs1 configures before
 * it works on the SHA-1 digest. The OpenSSL objects sit in unique_ptrs, so a throw halfway still
 * releases them. The block functions set the stream version themselves and leave it set for
 * whatever the caller does next.
 */
#include "io/files/signature.h"

#include "io/files/streamlimits.h"
#include "librarypublickey.h"
#include "system/exceptions/baseexception.h"

#include <QCryptographicHash>
#include <QDataStream>

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <cstdio>
#include <memory>

namespace {

struct BioFree
{
    void operator()(BIO* bio) const { BIO_free(bio); }
};
struct PkeyFree
{
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct PkeyCtxFree
{
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using BioPtr = std::unique_ptr<BIO, BioFree>;
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, PkeyCtxFree>;

// Keys come without a pass phrase; refusing the prompt keeps OpenSSL from asking on the terminal
// when an encrypted key is given.
int noPassphrase(char*, int, int, void*)
{
    // A negative result makes the PEM reader fail, so an encrypted key comes out as a null pointer
    // and is reported as an invalid key.
    return -1;
}

BioPtr memoryBio(const QByteArray& text)
{
    // The BIO refers to the bytes of text without copying them, so text has to outlive it; both
    // callers pass a parameter that lasts for the whole call.
    return BioPtr(BIO_new_mem_buf(text.constData(), text.size()));
}

bool isRsa(EVP_PKEY* key)
{
    // A failed parse arrives here as null, so one test covers both unreadable text and a key of
    // another algorithm.
    return key && EVP_PKEY_is_a(key, "RSA");
}

// PKCS #1 v1.5 with the SHA-1 DigestInfo, the same bytes as RSA_sign with NID_sha1.
bool prepareSha1Pkcs1(EVP_PKEY_CTX* ctx)
{
    // The context must already be initialised for signing or verifying, because OpenSSL refuses
    // these settings before that. Naming the digest makes OpenSSL wrap the hash in its DigestInfo;
    // it does not hash the input again.
    return EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) > 0 &&
           EVP_PKEY_CTX_set_signature_md(ctx, EVP_sha1()) > 0;
}

} // namespace

QByteArray Signature::digest(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha1);
}

QByteArray Signature::signData(const QByteArray& data, const QByteArray& privateKeyPem)
{
    BioPtr bio = memoryBio(privateKeyPem);
    PkeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, noPassphrase, nullptr) : nullptr);
    if (!isRsa(key.get())) {
        ERR_clear_error();
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1, QStringLiteral("Invalid RSA key"));
    }
    // Upper bound of the signature length, for example 256 bytes for a 2048-bit key.
    const int modulusBytes = EVP_PKEY_get_size(key.get());
    if (modulusBytes <= 0) {
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1,
                  QStringLiteral("Signature memory allocation error"));
    }
    QByteArray signature(modulusBytes, '\0');
    const QByteArray hash = digest(data);

    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    // Goes in as the room in the buffer and comes back as the bytes written, which the resize
    // below then uses.
    size_t length = size_t(signature.size());
    if (!ctx || EVP_PKEY_sign_init(ctx.get()) <= 0 || !prepareSha1Pkcs1(ctx.get()) ||
        EVP_PKEY_sign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                      reinterpret_cast<const unsigned char*>(hash.constData()), size_t(hash.size())) <= 0) {
        ERR_clear_error();
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNEXPECTED, 101,
                  QStringLiteral("Signature generation error"));
    }
    signature.resize(int(length));
    return signature;
}

bool Signature::checkSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem)
{
    return checkDigestSignature(digest(data), signature, publicKeyPem);
}

bool Signature::checkDigestSignature(const QByteArray& sha1Digest, const QByteArray& signature,
                                     const QByteArray& publicKeyPem)
{
    BioPtr bio = memoryBio(publicKeyPem);
    PkeyPtr key(bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, noPassphrase, nullptr) : nullptr);
    if (!isRsa(key.get())) {
        ERR_print_errors_fp(stdout);
        std::fflush(stdout);
        ERR_clear_error();
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1, QStringLiteral("Invalid RSA key"));
    }
    const QByteArray& hash = sha1Digest;
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    // EVP_PKEY_verify gives 1 for a match, 0 for a mismatch and a negative number for an error.
    // Comparing with 1 turns the last two into false, and so does a context that could not be
    // created.
    const bool valid =
        ctx && EVP_PKEY_verify_init(ctx.get()) > 0 && prepareSha1Pkcs1(ctx.get()) &&
        EVP_PKEY_verify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                        size_t(signature.size()), reinterpret_cast<const unsigned char*>(hash.constData()),
                        size_t(hash.size())) == 1;
    // A mismatch leaves reasons on the thread's error queue; they must not surface in a later call.
    ERR_clear_error();
    return valid;
}

QByteArray Signature::getPublicKey()
{
    return QByteArray(zokLibraryPublicKeyPem);
}

int Signature::writeEmptyBlock(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_4_6);
    // Four bytes of kind and four of the null array's length marker make up the 8 bytes returned.
    stream << qint32(0) << QByteArray();
    return EMPTY_BLOCK_SIZE;
}

void Signature::readBlock(QDataStream& stream, QByteArray& signature, qint64 maxLength)
{
    stream.setVersion(QDataStream::Qt_4_6);
    qint32 kind = -1;
    stream >> kind;
    // Qt sets an integer it could not read to 0, which would pass for kind 0, so the status has to
    // be tested as well.
    if (stream.status() != QDataStream::Ok || kind != 0)
        return;
    QByteArray bytes;
    StreamLimits::readByteArray(stream, bytes, maxLength);
    // Runs after a refused read too: readByteArray has then emptied bytes, so the caller's earlier
    // signature is replaced by an empty one.
    signature = bytes;
}
