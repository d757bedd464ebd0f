/*
 * Converts one file into another, enciphering or deciphering it, and returns 0 on success or 1
 * after writing the reason to the error stream. Both commands hand their conversion to a shared
 * helper, which opens the output only once the conversion has succeeded.
 */
#include "seal_commands.h"

#include "data/asset_cipher.h"
#include "json/data_error.h"
#include "json/utf8.h"

#include <QFile>
#include <QSaveFile>

#include <functional>

namespace sorvane::tool {

namespace {

int transform(const QString &input, const QString &output, QTextStream &err,
              const std::function<QByteArray(const QByteArray &)> &convert)
{
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly)) {
        err << "cannot read " << input << ": " << in.errorString() << '\n';
        return 1;
    }
    QByteArray result;
    try {
        result = convert(in.readAll());
    } catch (const std::exception &e) {
        err << input << ": " << errorText(e) << '\n';
        return 1;
    }
    QSaveFile out(output);
    // The order matters: commit runs only after a complete write, and until then QSaveFile leaves
    // an existing output file untouched.
    if (!out.open(QIODevice::WriteOnly) || out.write(result) != result.size() || !out.commit()) {
        err << "cannot write " << output << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int runSeal(const QString &input, const QString &output, const DataKey &key, QTextStream &err)
{
    return transform(input, output, err, [&](const QByteArray &plain) {
        // Keeps a repeated run from enciphering a container again.
        if (hasMagic(plain))
            throw DataFormatError("the file is already enciphered");
        // Tests whether an offset was returned, so a bad byte at offset 0 counts too.
        if (const auto bad = firstInvalidUtf8(plain))
            throw DataFormatError("the file is not valid UTF-8 (first bad byte at offset " + std::to_string(*bad)
                                  + ")");
        return sealAssetBytes(plain, key);
    });
}

int runUnseal(const QString &input, const QString &output, const DataKey &key, QTextStream &err)
{
    return transform(input, output, err, [&](const QByteArray &bytes) { return decodeAssetBytes(bytes, key); });
}

} // namespace sorvane::tool
