#include "key_source.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace sorvane::tool {

namespace {

// A user may paste the key itself after --key-file instead of a path, so the
// argument is never repeated in a message: it is named by where it came from.
const QString kGivenKeyFile = QStringLiteral("the key file given with --key-file");

// shownAs names the file in messages.
std::optional<QByteArray> keyTextFromFile(const QString &path, const QString &shownAs, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // QFile's reason is the system's alone ("No such file or directory"), without the name.
        error = QStringLiteral("cannot read %1: %2").arg(shownAs, file.errorString());
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    static const QRegularExpression setting(QStringLiteral(R"(^\s*ENCRYPTION_KEY\s*=\s*(\S*)\s*$)"),
                                            QRegularExpression::MultilineOption);
    auto matches = setting.globalMatch(QString::fromUtf8(content));
    std::optional<QByteArray> found;
    while (matches.hasNext()) {
        const auto match = matches.next();
        if (found) {
            // The build refuses such a file; so does the tool, rather than pick one.
            error = QStringLiteral("%1 sets ENCRYPTION_KEY more than once").arg(shownAs);
            return std::nullopt;
        }
        found = match.captured(1).toLatin1();
    }
    if (found)
        return found;
    const QByteArray bare = content.trimmed();
    static const QRegularExpression base64(QStringLiteral(R"(^[A-Za-z0-9+/]+=*$)"));
    if (!base64.match(QString::fromLatin1(bare)).hasMatch()) {
        error = QStringLiteral("%1 holds neither an ENCRYPTION_KEY= line nor a bare base64 key").arg(shownAs);
        return std::nullopt;
    }
    return bare;
}

} // namespace

bool looksLikeKey(const QString &text)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 32;
}

KeyChoice chooseKey(const std::optional<QString> &keyFile, const std::optional<QString> &flavourSettingsGuess)
{
    KeyChoice choice;
    if (keyFile) {
        if (auto text = keyTextFromFile(*keyFile, kGivenKeyFile, choice.error))
            choice.key = DataKey{*text, kGivenKeyFile};
        return choice;
    }
    if (qEnvironmentVariableIsSet(kKeyEnvironmentVariable)) {
        choice.key =
            DataKey{qgetenv(kKeyEnvironmentVariable).trimmed(),
                    QStringLiteral("the environment variable %1").arg(QLatin1StringView(kKeyEnvironmentVariable))};
        return choice;
    }
    if (flavourSettingsGuess && QFileInfo::exists(*flavourSettingsGuess)) {
        if (auto text = keyTextFromFile(*flavourSettingsGuess, *flavourSettingsGuess, choice.error))
            choice.key = DataKey{*text, *flavourSettingsGuess};
        return choice;
    }
    choice.error =
        QStringLiteral("no key: pass --key-file FILE or set %1").arg(QLatin1StringView(kKeyEnvironmentVariable));
    return choice;
}

} // namespace sorvane::tool
