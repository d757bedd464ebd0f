/*
 * Reads the data key and writes generated files into an assets folder. Sealed files are enciphered
 * first and then take the same path to disk as plain ones.
 */
#include "demo_gen/asset_output.h"

#include "data/asset_cipher.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <stdexcept>

namespace sorvane::demo {

std::optional<DataKey> readKeyFile(const QString &path, QString &error)
{
    // The argument may be the key itself, pasted by mistake: no message repeats it.
    const QString shownAs = QStringLiteral("the key file given with --key-file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(shownAs, file.errorString());
        return std::nullopt;
    }
    static const QRegularExpression setting(QStringLiteral(R"(^\s*ENCRYPTION_KEY\s*=\s*(\S*)\s*$)"),
                                            QRegularExpression::MultilineOption);
    // The first matching line counts. An empty value matches too and is left to decodeKey to
    // judge.
    const auto match = setting.match(QString::fromUtf8(file.readAll()));
    if (!match.hasMatch()) {
        error = QStringLiteral("%1 has no ENCRYPTION_KEY= line").arg(shownAs);
        return std::nullopt;
    }
    DataKey key{match.captured(1).toLatin1(), shownAs};
    try {
        // Called only for its exception; the key is returned in its text form.
        decodeKey(key);
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
    return key;
}

AssetOutput::AssetOutput(QString folder, DataKey key, std::uint64_t seed, QString scale)
    : m_folder(std::move(folder))
    , m_key(std::move(key))
    , m_seed(seed)
    , m_scale(std::move(scale))
{
}

qint64 AssetOutput::writeSealed(const QString &fileName, const std::string &json) const
{
    // Seed 7, scale small and file a.json give sorvane-demo|7|small|a.json. Changing this text
    // changes the bytes of every sealed file.
    const QByteArray tag = QStringLiteral("sorvane-demo|%1|%2|%3").arg(m_seed).arg(m_scale, fileName).toUtf8();
    // The first 16 of the hash's 32 bytes serve as the vector.
    const QByteArray iv = QCryptographicHash::hash(tag, QCryptographicHash::Sha256).left(16);
    return writePlain(fileName, sealAssetBytes(QByteArrayView(json.data(), qsizetype(json.size())), m_key, iv));
}

qint64 AssetOutput::writePlain(const QString &fileName, const QByteArray &bytes) const
{
    const QString path = m_folder + u'/' + fileName;
    // The file name may contain subfolders, so the path's own folder is created, not just
    // m_folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an earlier file as it was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        throw std::runtime_error(QStringLiteral("cannot write %1: %2").arg(path, out.errorString()).toStdString());
    return bytes.size();
}

} // namespace sorvane::demo
