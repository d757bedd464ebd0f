/*
 * Checks how names become identifiers, through tables of names and expected results. The first
 * test covers whole names, the second feeds the foldable letters through slug one at a time, and
 * the third covers the shorter form that leaves out leading words.
 */
#include "data/name_slug.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

TEST(Slug, FormsIdentifiersFromNames)
{
    // Runs of spaces, hyphens, brackets and underscores shrink to one underscore, and none is left
    // at either end. A name with nothing usable gives an empty text, so callers cannot count on a
    // non-empty identifier.
    const struct
    {
        const char16_t *name;
        const char16_t *slug;
    } cases[] = {
        {u"Pampa Alta", u"pampa_alta"},
        {u"Río Ñandú (II)", u"rio_nandu_ii"},
        {u"  --Los  Zorzales__Brisera 05-- ", u"los_zorzales_brisera_05"},
        {u"ÉLITE", u"elite"},
        {u"Straße Æsir Œuvre Þór", u"strasse_aesir_oeuvre_thor"},
        {u"()!?", u""},
        {u"", u""},
        {u"Ağa Łódź Şahin", u"aga_lodz_sahin"},
        {u"Zorro 日本", u"zorro"},
        {u"a_b", u"a_b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(slug(QStringView(c.name)), QString::fromUtf16(c.slug)) << QString::fromUtf16(c.name).toStdString();
}

TEST(Slug, FoldsAllEightyEightTableCharacters)
{
    const struct
    {
        const char *replacement;
        const char16_t *characters;
    } table[] = {
        {"a", u"áàâäãåāăą"}, {"e", u"éèêëēĕėęě"}, {"i", u"íìîïīĭįı"}, {"o", u"óòôöõøōŏő"}, {"u", u"úùûüūŭůűų"},
        {"n", u"ñńňņ"},      {"c", u"çćčĉċ"},     {"y", u"ýÿŷ"},      {"s", u"šśşŝ"},      {"z", u"žźż"},
        {"l", u"łĺľļ"},      {"r", u"řŕŗ"},       {"t", u"ťţŧ"},      {"d", u"ďđð"},       {"g", u"ğĝġģ"},
        {"h", u"ĥħ"},        {"j", u"ĵ"},         {"w", u"ŵ"},        {"ss", u"ß"},        {"ae", u"æ"},
        {"oe", u"œ"},        {"th", u"þ"},
    };
    int count = 0;
    for (const auto &rule : table) {
        // Stepping by char16_t works because each letter listed is a single UTF-16 unit; the
        // terminating zero ends the row.
        for (const char16_t *c = rule.characters; *c; ++c, ++count) {
            const QString letter{QChar(*c)};
            // The x on both sides keeps the replacement away from the ends, where slug trims.
            EXPECT_EQ(slug(QStringLiteral("x") + letter + QStringLiteral("x")),
                      QStringLiteral("x") + QLatin1StringView(rule.replacement) + QStringLiteral("x"))
                << letter.toStdString();
        }
    }
    // Guards the table itself: a letter lost from a row would otherwise just go untested.
    EXPECT_EQ(count, 88);
}

TEST(ShortSlug, DropsTheBreederPrefix)
{
    // More than one leading word can go, as "Haras El" does, but a name of one word is kept whole.
    const struct
    {
        const char16_t *name;
        const char16_t *shortSlug;
    } cases[] = {
        {u"Estancia Pampa Alta", u"pampa_alta"},
        {u"La Pampa", u"pampa"},
        {u"Pampa", u"pampa"},
        {u"  Haras   El  Sol  Naciente  ", u"sol_naciente"},
        {u"", u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shortSlug(QStringView(c.name)), QString::fromUtf16(c.shortSlug));
}

} // namespace
} // namespace sorvane
