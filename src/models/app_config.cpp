/*
 * Turns the parsed configuration object into an AppConfig, which later gives the asset paths of
 * its logos. Absent keys are tolerated and leave an empty string, a default or no logo. Logo names
 * are checked once, while reading; the path getters rely on that check and do not repeat it.
 */
#include "models/app_config.h"

#include "data/asset_store.h"
#include "json/json_reader.h"

namespace sorvane {

namespace {

std::optional<QString> logoName(const json::Object &logos, std::string_view key)
{
    const auto value = logos.present(key);
    if (!value)
        return std::nullopt;
    QString name = value->text();
    if (!isContainedAssetName(name))
        value->fail("a logo must be a file name inside the asset folder (no absolute path, no \"..\"), got \""
                    + name.toStdString() + "\"");
    return name;
}

std::optional<QString> inAssetFolder(const std::optional<QString> &name)
{
    if (!name)
        return std::nullopt;
    return assetPath(*name);
}

} // namespace

std::optional<QString> AppConfig::sorvaneLogoAsset() const
{
    return inAssetFolder(sorvaneLogo);
}

std::optional<QString> AppConfig::orgLogoAsset() const
{
    return inAssetFolder(organisationLogo);
}

AppConfig AppConfig::fromJson(const json::Object &o)
{
    AppConfig c;
    c.organisationName = o.optionalText("organisationName").value_or(QString());
    c.organisationShortName = o.optionalText("organisationShortName").value_or(QString());
    if (const auto prefixes = o.optionalArray("breedPrefixes"))
        prefixes->forEach([](const json::Value &prefix, std::size_t) { prefix.text(); }); // checked, not kept
    const auto genomics = o.find("hasGenomics");
    // Only a literal false switches genomics off. An absent key, a null, a 0 or the string "false"
    // leaves it true, in line with the field's default.
    c.hasGenomics = !(genomics && genomics->kind() == json::Kind::Bool && !genomics->boolean());
    c.isDemo = o.flag("isDemo");
    c.hasStructure = o.flag("hasStructure");
    if (const auto logos = o.optionalObject("logos")) {
        c.sorvaneLogo = logoName(*logos, "sorvane");
        c.organisationLogo = logoName(*logos, "organisation");
    }
    return c;
}

} // namespace sorvane
