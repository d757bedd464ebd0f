/*
 * Builds identifiers in one pass over the lower-cased text: a table folds accented letters, ASCII
 * letters and digits pass through, and anything else only marks a separator as pending. shortSlug
 * first picks words by white space and then hands them to slug, so both share the same folding.
 */
#include "data/name_slug.h"

#include <array>
#include <vector>

namespace sorvane {

namespace {

// Accent folding of lower-case letters, U+00C0 to U+017F.
constexpr char16_t kFoldFirst = 0x00C0;
constexpr char16_t kFoldLast = 0x017F;

struct FoldRule
{
    const char *replacement;
    // Read up to its terminating zero by buildFoldTable; each character must lie between
    // kFoldFirst and kFoldLast, or the table index is out of range.
    const char16_t *characters;
};

constexpr FoldRule kFoldRules[] = {
    {"a", u"áàâäãåāăą"}, {"e", u"éèêëēĕėęě"}, {"i", u"íìîïīĭįı"}, {"o", u"óòôöõøōŏő"}, {"u", u"úùûüūŭůűų"},
    {"n", u"ñńňņ"},      {"c", u"çćčĉċ"},     {"y", u"ýÿŷ"},      {"s", u"šśşŝ"},      {"z", u"žźż"},
    {"l", u"łĺľļ"},      {"r", u"řŕŗ"},       {"t", u"ťţŧ"},      {"d", u"ďđð"},       {"g", u"ğĝġģ"},
    {"h", u"ĥħ"},        {"j", u"ĵ"},         {"w", u"ŵ"},        {"ss", u"ß"},        {"ae", u"æ"},
    {"oe", u"œ"},        {"th", u"þ"},
};

using FoldTable = std::array<const char *, kFoldLast - kFoldFirst + 1>;

FoldTable buildFoldTable()
{
    // Starts with null pointers, so a character without a rule, such as U+00D7, is reported by
    // foldOf as having no folding.
    FoldTable table{};
    for (const FoldRule &rule : kFoldRules) {
        for (const char16_t *c = rule.characters; *c; ++c)
            table[*c - kFoldFirst] = rule.replacement;
    }
    return table;
}

const char *foldOf(char16_t unit)
{
    static const FoldTable table = buildFoldTable();
    if (unit < kFoldFirst || unit > kFoldLast)
        return nullptr;
    return table[unit - kFoldFirst];
}

bool isSlugChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString slug(QStringView text)
{
    const QString lower = text.toString().toLower();
    QString out;
    out.reserve(lower.size());
    bool separatorPending = false;
    // The "_" is written only when another character follows, and not at the very start, so "(a -
    // b)" gives "a_b" with no "_" at either end.
    const auto appendAscii = [&](char c) {
        if (separatorPending && !out.isEmpty())
            out += u'_';
        separatorPending = false;
        out += QLatin1Char(c);
    };
    for (const QChar ch : lower) {
        const char16_t unit = ch.unicode();
        if (const char *folded = foldOf(unit)) {
            for (const char *c = folded; *c; ++c)
                appendAscii(*c);
        } else if (isSlugChar(unit)) {
            appendAscii(char(unit));
        } else {
            separatorPending = true;
        }
    }
    return out;
}

QString shortSlug(QStringView text)
{
    std::vector<QStringView> words;
    const QStringView trimmed = text.trimmed();
    qsizetype start = -1;
    // Runs one step past the last character and treats that position as a space, which closes the
    // final word.
    for (qsizetype i = 0; i <= trimmed.size(); ++i) {
        const bool space = i == trimmed.size() || trimmed[i].isSpace();
        if (!space && start < 0)
            start = i;
        if (space && start >= 0) {
            words.push_back(trimmed.sliced(start, i - start));
            start = -1;
        }
    }
    // slug turns the joining space into "_". With two words only the second is used, and a blank
    // text reaches slug as an empty view.
    if (words.size() >= 3)
        return slug(words[words.size() - 2].toString() + u' ' + words.back().toString());
    if (words.size() == 2)
        return slug(words.back());
    return slug(trimmed);
}

} // namespace sorvane
