#include "models/name_key.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Both rules side by side on the same names, so that a change to one shows
// where it now disagrees with the other.
TEST(NameKey, TrimsAndLowerCasesWhileTheOtherRuleOnlyLowerCases)
{
    const struct
    {
        const char16_t *name;
        const char16_t *key;
        const char16_t *lowerCased;
    } cases[] = {
        {u"Pampa Alta", u"pampa alta", u"pampa alta"},
        {u"  Pampa ALTA \t", u"pampa alta", u"  pampa alta \t"},
        {u"\nLa  Brisa\r\n", u"la  brisa", u"\nla  brisa\r\n"}, // inner blanks stay as they are
        {u"ÉRIDA Ñandú", u"érida ñandú", u"érida ñandú"}, // full lower-casing, accents kept
        {u"Κορύνας", u"κορύνας", u"κορύνας"}, // lower-cased, not case-folded (ς stays)
        {u"   ", u"", u"   "},
        {u"", u"", u""},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(nameKey(name), QString::fromUtf16(c.key)) << name.toStdString();
        EXPECT_EQ(lowerCasedName(name), QString::fromUtf16(c.lowerCased)) << name.toStdString();
    }
}

} // namespace
} // namespace sorvane
