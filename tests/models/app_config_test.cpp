/*
 * Passes literal JSON to readAppConfig and checks either the AppConfig that comes back or the
 * exact message of the error it raises. Absent keys must give defaults, flags give way only to
 * real booleans, and logo names turn into paths in the asset folder. Each test builds its own
 * input, so no state or order links them.
 */
#include "data/data_file_readers.h"
#include "support/error_capture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using test::errorOf;

TEST(AppConfig, DefaultsWhenKeysAreMissing)
{
    const AppConfig c = readAppConfig("{}");
    EXPECT_EQ(c.organisationName, u"");
    EXPECT_EQ(c.organisationShortName, u"");
    // hasGenomics is on when its key is absent, while the other two flags start off.
    EXPECT_TRUE(c.hasGenomics);
    EXPECT_FALSE(c.isDemo);
    EXPECT_FALSE(c.hasStructure);
    EXPECT_FALSE(c.sorvaneLogoAsset().has_value());
    EXPECT_FALSE(c.orgLogoAsset().has_value());
}

TEST(AppConfig, FlagsAreSetOnlyByExactBooleans)
{
    // A flag holding a value of another type keeps its default instead of raising an error: "no",
    // 0 and null leave hasGenomics true, while "true" and 1 leave isDemo and hasStructure false.
    const struct
    {
        const char *json;
        bool genomics, demo, structure;
    } cases[] = {
        {R"({"hasGenomics":false})", false, false, false},
        {R"({"hasGenomics":"no"})", true, false, false},
        {R"({"hasGenomics":0})", true, false, false},
        {R"({"hasGenomics":null})", true, false, false},
        {R"({"isDemo":true,"hasStructure":true})", true, true, true},
        {R"({"isDemo":"true","hasStructure":1})", true, false, false},
    };
    for (const auto &c : cases) {
        const AppConfig config = readAppConfig(c.json);
        EXPECT_EQ(config.hasGenomics, c.genomics) << c.json;
        EXPECT_EQ(config.isDemo, c.demo) << c.json;
        EXPECT_EQ(config.hasStructure, c.structure) << c.json;
    }
}

TEST(AppConfig, LogosResolveInsideTheAssetFolder)
{
    const AppConfig c = readAppConfig(
        R"({"organisationName":"Haras del Sur","organisationShortName":"HDS","hasPlayers":{"any":1},
            "breedPrefixes":["HDS","Sur"],"logos":{"sorvane":"logos/sorvane.png","organisation":null}})");
    EXPECT_EQ(c.organisationShortName, u"HDS");
    // The stored name keeps its own subfolder and is appended to data/Sorvane/assets/.
    EXPECT_EQ(c.sorvaneLogoAsset(), u"data/Sorvane/assets/logos/sorvane.png");
    // A null logo reads as no logo, the same as a missing one.
    EXPECT_FALSE(c.orgLogoAsset().has_value());
}

TEST(AppConfig, RejectsBadValuesNamingTheKey)
{
    // Paths in the messages add .key for an object member and [n], counted from zero, for an array
    // element, so the 3 in ["a",3] is breedPrefixes[1]. Values appear decoded: the JSON text
    // C:\\logo.png is reported with one backslash.
    const struct
    {
        const char *json;
        std::string message;
    } cases[] = {
        {"[]", "app_config.json: expected an object, got an array"},
        {R"({"organisationName":12})", "app_config.json.organisationName: expected text, got 12"},
        {R"({"breedPrefixes":"HDS"})", "app_config.json.breedPrefixes: expected an array, got text \"HDS\""},
        {R"({"breedPrefixes":["a",3]})", "app_config.json.breedPrefixes[1]: expected text, got 3"},
        {R"({"logos":"x.png"})", "app_config.json.logos: expected an object, got text \"x.png\""},
        {R"({"logos":{"sorvane":5}})", "app_config.json.logos.sorvane: expected text, got 5"},
        {R"({"logos":{"sorvane":"../../secret.png"}})",
         "app_config.json.logos.sorvane: a logo must be a file name inside the asset folder (no absolute path, no "
         "\"..\"), got \"../../secret.png\""},
        {R"({"logos":{"organisation":"/etc/logo.png"}})",
         "app_config.json.logos.organisation: a logo must be a file name inside the asset folder (no absolute path, no "
         "\"..\"), got \"/etc/logo.png\""},
        {R"({"logos":{"organisation":"C:\\logo.png"}})",
         "app_config.json.logos.organisation: a logo must be a file name inside the asset folder (no absolute path, no "
         "\"..\"), got \"C:\\logo.png\""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(errorOf([&] { readAppConfig(c.json); }), c.message) << c.json;
}

} // namespace
} // namespace sorvane
