/*
 * Checks the sealed form of an asset and the way back to its text. A sealed asset is the four
 * magic bytes, a 16-byte initialisation vector and the AES-256-CBC ciphertext of the padded text;
 * bytes without the magic pass through as plain text. The tests go from the bare cipher to the
 * magic, the round trip and the padding, then to damaged input and unusable keys. Bad bytes must
 * raise DataFormatError and a bad key DataStateError.
 */
#include "data/asset_cipher.h"
#include "json/data_error.h"
#include "support/asset_fixture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256).
TEST(Aes256Cbc, MatchesNistSp80038aVectors)
{
    const QByteArray key = hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const QByteArray iv = hex("000102030405060708090a0b0c0d0e0f");
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172a"
                                 "ae2d8a571e03ac9c9eb76fac45af8e51"
                                 "30c81c46a35ce411e5fbc1191a0a52ef"
                                 "f69f2445df4f9b17ad2b417be66c3710");
    const QByteArray cipher = hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"
                                  "9cfc4e967edb808d679f777bc6702c7d"
                                  "39f23369a9d9bacfa530e26304231461"
                                  "b2eb05e2c39be9fcda6c19078c6a9d1b");
    // The plaintext is four whole blocks and the ciphertext is just as long: these two functions
    // neither add nor strip padding. Later tests rely on that to read and to forge padding bytes.
    EXPECT_EQ(aes256CbcEncrypt(key, iv, plain).toHex(), cipher.toHex());
    EXPECT_EQ(aes256CbcDecrypt(key, iv, cipher).toHex(), plain.toHex());
}

TEST(HasMagic, RecognisesOnlyTheFourMagicBytes)
{
    // The magic must stand at the very start, complete and in capitals. The four bytes alone
    // already count, although they are too short to be decoded.
    const struct
    {
        QByteArray bytes;
        bool expected;
    } cases[] = {
        {"SVC1", true},      {QByteArray("SVC1") + QByteArray(40, '\0'), true},
        {"SVC", false},      {"", false},
        {"svc1", false},     {"[{\"id\":1}]", false},
        {"SVC2xxxx", false}, {"XSVC1", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hasMagic(c.bytes), c.expected) << c.bytes.toStdString();
}

TEST(DecodeAssetBytes, PlainAssetsNeedNoKey)
{
    // The key text is empty and would be refused for a sealed asset, so these calls pass only if
    // the key is left alone when the magic is absent. That includes empty input and the three-byte
    // beginning of the magic.
    const DataKey noKey{QByteArray(), QStringLiteral("x")};
    EXPECT_EQ(decodeAssetBytes(QByteArray("[1,2]"), noKey), QByteArray("[1,2]"));
    EXPECT_EQ(decodeAssetBytes(QByteArray("{}"), noKey), QByteArray("{}"));
    EXPECT_EQ(decodeAssetBytes(QByteArray(), noKey), QByteArray());
    EXPECT_EQ(decodeAssetBytes(QByteArray("SVC"), noKey), QByteArray("SVC"));
    EXPECT_EQ(decodeAssetBytes(QByteArray("R\xc3\xado"), noKey), QByteArray("R\xc3\xado"));
}

TEST(DecodeAssetBytes, RoundTripsEveryPaddingLength)
{
    // The lengths sit on both sides of the block borders. 15 bytes give 20 + 16 = 36 sealed bytes,
    // 16 give 20 + 32 = 52, and 1000 give 20 + 63 * 16 = 1028.
    for (const int length : {0, 1, 15, 16, 17, 31, 32, 1000}) {
        const QByteArray plain(length, 'j');
        const QByteArray sealed = sealAssetBytes(plain, test::testKey());
        // A plaintext that fills whole blocks gets one whole block of padding.
        EXPECT_EQ(sealed.size(), 20 + (length / 16 + 1) * 16) << length;
        EXPECT_TRUE(hasMagic(sealed));
        EXPECT_EQ(decodeAssetBytes(sealed, test::testKey()), plain) << length;
        EXPECT_EQ(decodeAssetBytes(sealed, test::testKey()), plain) << "no state between calls";
    }
}

TEST(DecodeAssetBytes, FullBlockOfPaddingHasValueSixteen)
{
    const QByteArray iv(16, '\x01');
    const QByteArray sealed = sealAssetBytes(QByteArray(16, 'a'), test::testKey(), iv);
    const QByteArray key = decodeKey(test::testKey());
    // Deciphering without decodeAssetBytes keeps the padding in view. The 20 skipped bytes are the
    // header, and the 32 that remain are one block of text and one of padding.
    const QByteArray padded = aes256CbcDecrypt(key, iv, sealed.mid(20));
    EXPECT_EQ(padded.mid(16), QByteArray(16, '\x10'));
}

TEST(SealAssetBytes, UsesAFreshInitialisationVectorEachTime)
{
    const QByteArray a = sealAssetBytes("{\"a\":1}", test::testKey());
    const QByteArray b = sealAssetBytes("{\"a\":1}", test::testKey());
    // Bytes 4 to 19 hold the initialisation vector, right behind the magic.
    EXPECT_NE(a.mid(4, 16), b.mid(4, 16));
    EXPECT_EQ(decodeAssetBytes(a, test::testKey()), decodeAssetBytes(b, test::testKey()));
}

// Builds a sealed asset whose last block is used as given, so a test can place padding that
// sealAssetBytes would not write. The block must be a multiple of 16 bytes long, as nothing is
// added to it.
QByteArray sealedWithRawPadding(const QByteArray &block)
{
    const QByteArray iv(16, '\x07');
    return QByteArray("SVC1") + iv + aes256CbcEncrypt(decodeKey(test::testKey()), iv, block);
}

TEST(DecodeAssetBytes, RejectsBrokenContainers)
{
    // A fixed initialisation vector: with a fresh one, a wrong key deciphers to
    // valid-looking padding about once in 256 runs.
    const QByteArray good = sealAssetBytes("[\"a\"]", test::testKey(), QByteArray(16, '\x05'));
    // This key has the right length, so the failure shows up in the padding and not in the key
    // check.
    const DataKey wrongKey{QByteArray(32, '\x11').toBase64(), QStringLiteral("x")};
    const struct
    {
        const char *what;
        QByteArray bytes;
        DataKey key;
        std::string message;
    } cases[] = {
        {"wrong key", good, wrongKey, "invalid or corrupted padding"},
        {"truncated header", good.left(12), test::testKey(), "shorter than its 20-byte header"},
        {"no ciphertext", good.left(20), test::testKey(), "not a positive multiple of 16"},
        {"ciphertext not whole blocks", good.left(good.size() - 3), test::testKey(), "not a positive multiple of 16"},
        {"padding byte 0", sealedWithRawPadding(QByteArray(15, 'a') + '\x00'), test::testKey(),
         "invalid or corrupted padding"},
        {"padding byte 17", sealedWithRawPadding(QByteArray(15, 'a') + '\x11'), test::testKey(),
         "invalid or corrupted padding"},
        {"padding bytes differ", sealedWithRawPadding(QByteArray(13, 'a') + "\x01\x02\x03"), test::testKey(),
         "invalid or corrupted padding"},
        {"deciphered text not UTF-8", sealAssetBytes("[\"\xff\"]", test::testKey()), test::testKey(),
         "not valid UTF-8 (first bad byte at offset 2)"},
        {"plain text not UTF-8", QByteArray("{\"a\":\"\xc3\x28\"}"), test::testKey(),
         "not valid UTF-8 (first bad byte at offset 6)"},
        {"overlong encoding", QByteArray("[\"\xc0\xaf\"]"), test::testKey(), "not valid UTF-8"},
        {"encoded surrogate", QByteArray("[\"\xed\xa0\x80\"]"), test::testKey(), "not valid UTF-8"},
    };
    for (const auto &c : cases) {
        try {
            decodeAssetBytes(c.bytes, c.key);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const DataFormatError &e) {
            // Only a part of the message is compared, and e.what() is printed on a mismatch. An
            // offset counts from 0 in the text: in [" followed by a bad byte, that byte is at 2.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(DecodeAssetBytes, KeyMustDecodeToExactly32Bytes)
{
    const QByteArray sealed = sealAssetBytes("[]", test::testKey());
    // 16 and 24 bytes are valid AES key lengths too, but for AES-128 and AES-192, so they must be
    // refused like 31 and 33.
    for (const int length : {16, 24, 31, 33}) {
        try {
            decodeAssetBytes(sealed, test::keyOfLength(length));
            ADD_FAILURE() << length << ": no error";
        } catch (const DataStateError &e) {
            EXPECT_EQ(std::string(e.what()),
                      "ENCRYPTION_KEY must decode to 32 bytes (AES-256); got " + std::to_string(length)
                          + ". Check flavours/x/build_settings.env against the breeder's "
                            "config.yaml encryption_key.");
        }
    }
    // Text that is not base64 is named so, with the file it came from, not
    // as a key of 0 bytes.
    for (const QByteArray &text : {QByteArray("not*base64"), QByteArray("abc"), QByteArray("QUJD=x==")}) {
        try {
            decodeAssetBytes(sealed, DataKey{text, QStringLiteral("flavours/x/build_settings.env")});
            ADD_FAILURE() << text.toStdString() << ": no error";
        } catch (const DataStateError &e) {
            EXPECT_EQ(std::string(e.what()), "ENCRYPTION_KEY from flavours/x/build_settings.env is not valid base64.")
                << text.toStdString();
        }
    }
}

} // namespace
} // namespace sorvane
