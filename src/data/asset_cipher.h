#pragma once

#include "data/data_key.h"

#include <QByteArray>
#include <QByteArrayView>

namespace sorvane {

// Enciphered container: the magic "SVC1", a 16-byte initialisation vector and
// AES-256-CBC ciphertext of the PKCS#7-padded UTF-8 JSON text.
inline constexpr char kContainerMagic[] = "SVC1";
inline constexpr qsizetype kContainerHeaderSize = 20;

bool hasMagic(QByteArrayView bytes);

// Returns the JSON text of an asset: a plain asset as it is, an enciphered one
// deciphered with the key. Either way the text must be strict UTF-8. Pure and
// thread-safe; throws DataFormatError or DataStateError.
QByteArray decodeAssetBytes(QByteArrayView bytes, const DataKey &key);
// The same, deciphering in the given buffer: no second copy of a large file.
QByteArray decodeAssetBytes(QByteArray &&bytes, const DataKey &key);

// Enciphers plaintext into the container format with a fresh random
// initialisation vector, or with the given one (for reproducible output).
QByteArray sealAssetBytes(QByteArrayView plaintext, const DataKey &key);
QByteArray sealAssetBytes(QByteArrayView plaintext, const DataKey &key, QByteArrayView iv);

// The decoded 32-byte key; throws DataStateError naming the settings file when
// the base64 text does not decode to exactly 32 bytes.
QByteArray decodeKey(const DataKey &key);

// Raw AES-256-CBC without padding over whole blocks.
QByteArray aes256CbcEncrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data);
QByteArray aes256CbcDecrypt(QByteArrayView key, QByteArrayView iv, QByteArrayView data);

} // namespace sorvane
