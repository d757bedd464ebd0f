#include "key_source.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace sorvane::tool {

namespace {

std::optional<QByteArray> keyTextFromFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read key file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    static const QRegularExpression setting(QStringLiteral(R"(^\s*ENCRYPTION_KEY\s*=\s*(\S*)\s*$)"),
                                            QRegularExpression::MultilineOption);
    const auto match = setting.match(QString::fromUtf8(content));
    if (match.hasMatch())
        return match.captured(1).toLatin1();
    const QByteArray bare = content.trimmed();
    static const QRegularExpression base64(QStringLiteral(R"(^[A-Za-z0-9+/]+=*$)"));
    if (!base64.match(QString::fromLatin1(bare)).hasMatch()) {
        error = QStringLiteral("key file %1 holds neither an ENCRYPTION_KEY= line nor a bare base64 key").arg(path);
        return std::nullopt;
    }
    return bare;
}

} // namespace

KeyChoice chooseKey(const std::optional<QString> &keyFile, const std::optional<QString> &flavourSettingsGuess)
{
    KeyChoice choice;
    if (keyFile) {
        if (auto text = keyTextFromFile(*keyFile, choice.error))
            choice.key = DataKey{*text, *keyFile};
        return choice;
    }
    if (qEnvironmentVariableIsSet(kKeyEnvironmentVariable)) {
        choice.key =
            DataKey{qgetenv(kKeyEnvironmentVariable).trimmed(),
                    QStringLiteral("the environment variable %1").arg(QLatin1StringView(kKeyEnvironmentVariable))};
        return choice;
    }
    if (flavourSettingsGuess && QFileInfo::exists(*flavourSettingsGuess)) {
        if (auto text = keyTextFromFile(*flavourSettingsGuess, choice.error))
            choice.key = DataKey{*text, *flavourSettingsGuess};
        return choice;
    }
    choice.error =
        QStringLiteral("no key: pass --key-file FILE or set %1").arg(QLatin1StringView(kKeyEnvironmentVariable));
    return choice;
}

} // namespace sorvane::tool
