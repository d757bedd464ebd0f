#include "data/asset_load_exception.h"

#include "json/data_error.h"

#include <sorvane/build_settings.h>

namespace sorvane {

namespace {

// The remedy fits only a build that carries no data set or not the key of
// its files; a damaged or malformed file needs the breeder's pipeline instead.
bool pointsAtTheBuild(const std::exception_ptr &error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const MissingAssetError &) {
        return true;
    } catch (const KeyMismatchError &) {
        return true;
    } catch (...) {
    }
    return false;
}

// What failed comes first; the remedy follows only where it fits.
QString composeText(const QString &assetPath, const std::exception_ptr &error)
{
    QString text = QStringLiteral("Could not load \"") + assetPath + QStringLiteral("\".\n")
        + QStringLiteral("Underlying error: ") + errorText(error);
    if (!pointsAtTheBuild(error))
        return text;
    const QString settings = QString::fromUtf8(build::kSettingsFilePath);
    return text + QStringLiteral("\n\n")
        + QStringLiteral("This build has no breeder data bundled, or was built without its\n")
        + QStringLiteral("flavour's build settings (ENCRYPTION_KEY in the flavour's build_settings.env, here ")
        + settings + QStringLiteral("); on the build machine run:\n")
        + QStringLiteral(
               "    cmake --preset default -D SORVANE_FLAVOUR=<flavour folder with assets/ and build_settings.env>\n")
        + QStringLiteral("    cmake --build --preset default\n") + QStringLiteral("then rebuild.");
}

} // namespace

AssetLoadException::AssetLoadException(QString assetPath, std::exception_ptr underlyingError)
    : m_assetPath(std::move(assetPath))
    , m_underlyingError(std::move(underlyingError))
    , m_utf8Text(composeText(m_assetPath, m_underlyingError).toStdString())
{
}

QString AssetLoadException::underlyingErrorText() const
{
    return errorText(m_underlyingError);
}

QString AssetLoadException::text() const
{
    return QString::fromStdString(m_utf8Text);
}

} // namespace sorvane
