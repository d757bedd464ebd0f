#include "data/ranking_sort_names.h"

#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Every name reads back exactly as QString::toLower gives it: each Latin-1
// character alone and beside others, names that leave Latin-1 at their start
// or end (one grows when lower-cased) between Latin-1 ones, surrounding
// blanks and empty names.
TEST(RankingSortNames, EveryNameAsToLowerGivesIt)
{
    std::vector<QString> names;
    for (char16_t c = 0; c < 0x180; ++c)
        names.push_back(QString(QChar(c)));
    names.insert(names.end(),
                 {QStringLiteral("Pampa Alta"), QString(), QStringLiteral(" ÑANDÚ Ébano "), QStringLiteral("İz Ŀ"),
                  QStringLiteral("ÀÉÎÕÜ×ÞßÿµŸ"), QString(), QStringLiteral("ΣΟΦΙΑ"),
                  QStringLiteral("\u00A0Mistol\u2009")});
    const RankingSortNames sortNames(names, [](const QString &name) { return QStringView(name); });
    ASSERT_EQ(sortNames.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(sortNames.at(i), names[i].toLower()) << i;
}

} // namespace
} // namespace sorvane
