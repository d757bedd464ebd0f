#pragma once

#include <QString>

#include <optional>

namespace sorvane {

namespace json {
class Object;
}

// The breeder's configuration (app_config.json): which screens and sections exist.
struct AppConfig
{
    QString organisationName;
    QString organisationShortName;
    bool hasGenomics = true;
    bool isDemo = false;
    bool hasStructure = false;
    std::optional<QString> sorvaneLogo; // file name inside the asset folder
    std::optional<QString> organisationLogo; // file name inside the asset folder

    // Asset paths of the two logos, or none when the name is absent.
    std::optional<QString> sorvaneLogoAsset() const;
    std::optional<QString> orgLogoAsset() const;

    // Logo names must stay inside the asset folder; a name that would leave it
    // (absolute, "..", a drive or backslash) is a format error naming the key.
    static AppConfig fromJson(const json::Object &object);
};

} // namespace sorvane
