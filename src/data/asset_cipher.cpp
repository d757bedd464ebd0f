/*
 * Turns the bytes of a data file into checked JSON text, and seals text into the same container
 * format. Decoding branches on the magic: without it the bytes go straight to the UTF-8 check,
 * with it the key is decoded, the ciphertext deciphered in its own buffer, the padding checked and
 * cut off, and the result put through that same UTF-8 check. Sealing runs the other way, through a
 * helper that writes to a new buffer and also serves the raw encrypt and decrypt functions. No
 * state outlives a call.
 */
#include "data/asset_cipher.h"

#include "json/data_error.h"
#include "json/utf8.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cstring>
#include <limits>
#include <memory>

namespace sorvane {

namespace {

constexpr qsizetype kKeySize = 32;
constexpr qsizetype kBlockSize = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Works in either direction and leaves the input untouched. The sizes are checked first because
// OpenSSL takes bare pointers and would read 32 and 16 bytes whatever the views hold.
QByteArray runCipher(bool encrypt, QByteArrayView key, QByteArrayView iv, QByteArrayView data)
{
    if (key.size() != kKeySize || iv.size() != kBlockSize)
        throw DataStateError("AES-256-CBC needs a 32-byte key and a 16-byte initialisation vector");
    if (data.size() % kBlockSize != 0)
        throw DataFormatError("ciphertext length " + std::to_string(data.size()) + " is not a multiple of 16");

    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw DataStateError("could not create a cipher context");
    const auto *k = reinterpret_cast<const unsigned char *>(key.data());
    const auto *v = reinterpret_cast<const unsigned char *>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) != 1)
        throw DataStateError("could not initialise AES-256-CBC");
    // Padding is added and checked by this module so that its failure has a clear message.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);

    // With padding off, the output is exactly as long as the input, so the buffer needs no spare
    // block.
    QByteArray out(data.size(), Qt::Uninitialized);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), reinterpret_cast<unsigned char *>(out.data()), &written,
                         reinterpret_cast<const unsigned char *>(data.data()), int(data.size()))
        != 1)
        throw DataStateError("AES-256-CBC failed");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), reinterpret_cast<unsigned char *>(out.data()) + written, &tail) != 1)
        throw DataStateError("AES-256-CBC failed");
    out.resize(written + tail);
    return out;
}

// AES-256-CBC decryption without padding over whole blocks, writing the
// plaintext over the ciphertext (the cipher allows exactly this overlap).
void decipherInPlace(QByteArrayView key, QByteArrayView iv, char *data, qsizetype size)
{
    // EVP_CipherUpdate takes its length as an int, so a larger size would be cut by the cast
    // below. Key and initialisation vector lengths are not checked here: the caller must pass 32
    // and 16 bytes.
    if (size > std::numeric_limits<int>::max())
        throw DataFormatError("enciphered container of " + std::to_string(size) + " bytes is too large");
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw DataStateError("could not create a cipher context");
    const auto *k = reinterpret_cast<const unsigned char *>(key.data());
    const auto *v = reinterpret_cast<const unsigned char *>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, 0) != 1)
        throw DataStateError("could not initialise AES-256-CBC");
    EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
    auto *bytes = reinterpret_cast<unsigned char *>(data);
    int written = 0;
    // Whole blocks without padding all come out of this one call, so a shorter count or a tail
    // from the final call means failure.
    if (EVP_CipherUpdate(ctx.get(), bytes, &written, bytes, int(size)) != 1 || written != size)
        throw DataStateError("AES-256-CBC failed");
    int tail = 0;
    if (EVP_CipherFinal_ex(ctx.get(), bytes + written, &tail) != 1 || tail != 0)
        throw DataStateError("AES-256-CBC failed");
}

QByteArray validatedText(QByteArray bytes)
{
    // Tests whether an offset was found, not its value, so a bad first byte at offset 0 is
    // reported too.
    if (const auto bad = firstInvalidUtf8(bytes))
        throw DataFormatError("the text is not valid UTF-8 (first bad byte at offset " + std::to_string(*bad) + ")");
    return bytes;
}

} // namespace

bool hasMagic(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        if (bytes[i] != kContainerMagic[i])
            return false;
    }
    return true;
}

QByteArray decodeKey(const DataKey &key)
{
    const auto decoded = QByteArray::fromBase64Encoding(key.base64, QByteArray::AbortOnBase64DecodingErrors);
    // The length must be a multiple of 4, so a 32-byte key is written as 44 characters with its
    // "=", not 43 without it. An empty text passes this test and is reported by the length check
    // below as 0 bytes.
    if (!decoded || (key.base64.size() % 4 != 0 && !key.base64.isEmpty()))
        throw DataStateError(QStringLiteral("ENCRYPTION_KEY from ") + key.settingsPath
                             + QStringLiteral(" is not valid base64."));
    const qsizetype length = decoded.decoded.size();
    if (length != kKeySize) {
        throw DataStateError(QStringLiteral("ENCRYPTION_KEY must decode to 32 bytes (AES-256); got ")
                             + QString::number(length) + QStringLiteral(". Check ") + key.settingsPath
                             + QStringLiteral(" against the breeder's config.yaml encryption_key."));
    }
    return decoded.decoded;
}

QByteArray decodeAssetBytes(QByteArrayView bytes, const DataKey &key)
{
    // The copy is a temporary, which selects the overload that deciphers in place; the caller's
    // bytes stay as they were.
    return decodeAssetBytes(bytes.toByteArray(), key);
}

QByteArray decodeAssetBytes(QByteArray &&bytes, const DataKey &key)
{
    if (!hasMagic(bytes))
        return validatedText(std::move(bytes));

    // Reached only for enciphered files, so plain ones load without a usable key. A bad key is
    // reported before the container's own sizes are looked at.
    const QByteArray rawKey = decodeKey(key);
    if (bytes.size() < kContainerHeaderSize)
        throw DataFormatError("enciphered container of " + std::to_string(bytes.size())
                              + " bytes is shorter than its 20-byte header");
    const qsizetype cipherSize = bytes.size() - kContainerHeaderSize;
    if (cipherSize == 0 || cipherSize % kBlockSize != 0)
        throw DataFormatError("enciphered container has " + std::to_string(cipherSize)
                              + " bytes of ciphertext, not a positive multiple of 16");

    // Deciphered where it stands, so a large file needs its size once, not twice.
    const QByteArray iv = bytes.sliced(4, kBlockSize);
    // data() detaches a shared buffer first, so other holders of these bytes keep the ciphertext.
    // The pointer is good only until the buffer is resized below.
    char *cipherText = bytes.data() + kContainerHeaderSize;
    decipherInPlace(rawKey, iv, cipherText, cipherSize);
    // The last byte gives the padding length, and that many bytes at the end must all equal it.
    // The range check comes first and keeps the loop inside the last block. A 52-byte container
    // has 32 bytes of ciphertext; a final 12 means twelve bytes of 12, leaving 20 bytes of text.
    const auto pad = static_cast<unsigned char>(cipherText[cipherSize - 1]);
    bool padOk = pad >= 1 && pad <= kBlockSize;
    for (int i = 1; padOk && i <= pad; ++i)
        padOk = static_cast<unsigned char>(cipherText[cipherSize - i]) == pad;
    if (!padOk)
        throw KeyMismatchError("invalid or corrupted padding after deciphering (wrong key or damaged file)");
    bytes.chop(pad);
    bytes.remove(0, kContainerHeaderSize);
    return validatedText(std::move(bytes));
}

QByteArray sealAssetBytes(QByteArrayView plaintext, const DataKey &key, QByteArrayView iv)
{
    const QByteArray rawKey = decodeKey(key);
    // Between 1 and 16, never 0: 20 bytes of text get 12 more, while 32 bytes get a whole extra
    // block of 16. Decoding relies on there being at least one padding byte.
    const qsizetype pad = kBlockSize - plaintext.size() % kBlockSize;
    QByteArray padded = plaintext.toByteArray();
    padded.append(pad, char(pad));

    QByteArray out(kContainerMagic, 4);
    // A vector of the wrong length is caught by runCipher on the next line, before the container
    // is returned.
    out.append(iv.data(), iv.size());
    out.append(runCipher(true, rawKey, iv, padded));
    return out;
}

QByteArray sealAssetBytes(QByteArrayView plaintext, const DataKey &key)
{
    // A new vector for each call makes the same text seal to different bytes each time.
    QByteArray iv(kBlockSize, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv.data()), int(iv.size())) != 1)
        throw DataStateError("no random initialisation vector available");
    return sealAssetBytes(plaintext, key, iv);
}

QByteArray aes256CbcEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data)
{
    return runCipher(true, key, iv, data);
}

QByteArray aes256CbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data)
{
    return runCipher(false, key, iv, data);
}

} // namespace sorvane
