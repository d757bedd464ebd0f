#include "models/relationship_codes.h"
#include "support/gtest_qt_printers.h"

#include <QSet>

#include <gtest/gtest.h>

namespace sorvane {
namespace {

// Every code the crosses deliver has its own label in both languages; any
// other text, or a known code in another letter case, is shown as stored.
TEST(RelationshipCodes, EveryKnownCodeHasItsOwnLabelAndOthersStayAsStored)
{
    const char16_t *known[] = {u"dam_mother_of_sire",    u"sire_father_of_dam",   u"full_sibs",
                               u"sire_grandsire_of_dam", u"dam_granddam_of_sire", u"half_sibs",
                               u"full_avuncular",        u"half_avuncular",       u"first_cousins",
                               u"half_first_cousins"};
    for (const Language language : {Language::es, Language::en}) {
        QSet<QString> labels;
        for (const char16_t *code : known) {
            const QString label = relationshipCodeLabel(code, language);
            EXPECT_NE(label, QString::fromUtf16(code)) << "no label for " << QString::fromUtf16(code).toStdString();
            labels.insert(label);
        }
        EXPECT_EQ(labels.size(), qsizetype(std::size(known))) << "two codes share a label";
    }
    EXPECT_EQ(relationshipCodeLabel(u"full_sibs", Language::en), u"Full siblings");
    EXPECT_EQ(relationshipCodeLabel(u"full_sibs", Language::es), u"Hermanos enteros");
    for (const char16_t *other : {u"Full_Sibs", u"full_sibs ", u"double_cousins", u""})
        EXPECT_EQ(relationshipCodeLabel(other, Language::en), QString::fromUtf16(other));
}

} // namespace
} // namespace sorvane
