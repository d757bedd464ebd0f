/*
 * Checks how a cross read from JSON turns into alerts and reason lines. The tests pass extra JSON
 * members to test::crossWith, hand the result to crossAlerts or reasonLines, and compare kinds,
 * texts or colours with what is expected. Kinds, texts and lines are compared as whole lists, so
 * order matters as much as content; the disease test counts a single kind instead.
 */
#include "models/cross_alerts.h"
#include "models/reason_lines.h"
#include "support/crosses_fixture.h"
#include "support/gtest_qt_printers.h"

#include <gtest/gtest.h>

namespace sorvane {
namespace {

using namespace Qt::StringLiterals;

using Kind = AlertItem::Kind;

std::vector<Kind> kinds(const CrossResult &cross)
{
    std::vector<Kind> out;
    for (const AlertItem &item : crossAlerts(cross, Language::en))
        out.push_back(item.kind);
    return out;
}

// Every case carries an affected-foal risk, so that the disease test stays quiet
// unless the case is about it.
constexpr char kRisk[] = R"(,"wffs":{"portador++":0.25})";

// The delta alerts as high from 10.0 and as an open cross from -8.0 to 0, both ends included.
// Middle distance needs intermedio at 0.5 and fondista at 0.25 together. BSI shares are sums over
// classes: 4 and 5 at 0.25 each make 0.5, not enough for a large BSI, while 0.51 is; 1 and 3 make
// 0.3 + 0.4 = 0.7, enough for an optimal one, while 0.69 is not.
TEST(CrossAlerts, EachTestPassesFromItsBoundary)
{
    const struct
    {
        const char *members;
        // An empty list means no alert. Limits apply to a share, not to the whole map: the mixed
        // case has mstn values adding up to 1.25 and still alerts, while a sprinter of 7 does not.
        std::vector<Kind> expected;
    } cases[] = {
        {R"(,"inbreedingDelta":10.0)", {Kind::deltaHigh}},
        {R"(,"inbreedingDelta":9.9)", {}},
        {R"(,"inbreedingDelta":-3.0)", {Kind::openCross}},
        {R"(,"inbreedingDelta":-8.0)", {Kind::openCross}},
        {R"(,"inbreedingDelta":0)", {Kind::openCross}},
        {R"(,"inbreedingDelta":-8.5)", {}},
        {R"(,"inbreedingDelta":0.1)", {}},
        {R"(,"mstn":{"sprinter":0.5})", {Kind::sprinter}},
        {R"(,"mstn":{"sprinter":0.49})", {}},
        {R"(,"mstn":{"intermedio":0.5,"fondista":0.25})", {Kind::middleDistance}},
        {R"(,"mstn":{"intermedio":0.5,"fondista":0.24})", {}},
        {R"(,"mstn":{"intermedio":0.49,"fondista":0.5})", {}},
        {R"(,"bsi":{"distribution":{"2":0.25,"3":0.25,"4":0.25,"5":0.25}})", {}},
        {R"(,"bsi":{"distribution":{"3":0.49,"4":0.51}})", {Kind::largeBsi}},
        {R"(,"bsi":{"distribution":{"1":0.3,"3":0.4,"8":0.3}})", {Kind::optimalBsi}},
        {R"(,"bsi":{"distribution":{"1":0.3,"3":0.39,"8":0.31}})", {}},
        // Keys that are not whole classes count for neither share.
        {R"(,"bsi":{"distribution":{"x":0.9,"3.5":0.9,"9":0.1}})", {}},
        {R"(,"bsi":{"distribution":{"2":null,"3":0.8}})", {Kind::optimalBsi}},
        // A share past 1 is a damaged map: no alert reads "700%".
        {R"(,"mstn":{"sprinter":7,"intermedio":1e308,"fondista":0.5})", {}},
        {R"(,"bsi":{"distribution":{"4":0.9,"5":0.9}})", {}},
        // The red tests come first, in their order, then the green ones.
        {R"(,"inbreedingDelta":12,"mstn":{"sprinter":0.5,"intermedio":0.5,"fondista":0.25},
            "bsi":{"distribution":{"5":1}})",
         {Kind::deltaHigh, Kind::sprinter, Kind::largeBsi, Kind::middleDistance}},
    };
    // The members and kRisk each open with a comma, so they join into one run of JSON members. The
    // QByteArray is needed because + cannot join two C strings.
    for (const auto &c : cases)
        EXPECT_EQ(kinds(test::crossWith(QByteArray(c.members) + kRisk)), c.expected) << c.members;
}

// An absent map, a zero and a null all leave the alert in place, and so does portador without the
// ++, even at 0.5.
TEST(CrossAlerts, NoAffectedFoalRiskUnlessAMarkerIsAboveZero)
{
    const struct
    {
        const char *members;
        bool clear;
    } cases[] = {
        {"", true},
        {R"(,"wffs":{"portador++":0},"fibrosis":{"portador++":null})", true},
        {R"(,"wffs":{"portador":0.5})", true},
        {R"(,"fibrosis":{"portador++":0.25})", false},
        {R"(,"wffs":{"portador++":0.01})", false},
    };
    for (const auto &c : cases) {
        // kRisk is left out here, since its wffs value would silence the alert in each case.
        const std::vector<Kind> shown = kinds(test::crossWith(c.members));
        EXPECT_EQ(std::count(shown.begin(), shown.end(), Kind::noDisease), c.clear ? 1 : 0) << c.members;
    }
}

// 10.04 is shown with one decimal as +10.0%, shares as whole percents. The BSI figure is 0.52 +
// 0.2 = 72%; class 3 with its 0.28 stays out.
TEST(CrossAlerts, TextsCarryTheRoundedValues)
{
    const CrossResult cross = test::crossWith(
        R"(,"inbreedingDelta":10.04,"mstn":{"sprinter":0.5,"intermedio":0.51,"fondista":0.25},
            "bsi":{"distribution":{"4":0.52,"5":0.2,"3":0.28}})");
    QStringList en, es;
    for (const AlertItem &item : crossAlerts(cross, Language::en))
        en << item.text;
    for (const AlertItem &item : crossAlerts(cross, Language::es))
        es << item.text;
    EXPECT_EQ(en,
              (QStringList{u"ΔF +10.0% — increases inbreeding"_s, u"50% probability of Sprinter offspring"_s,
                           u"72% probability of BSI > 3"_s, u"51% Middle distance with Stayer balance"_s,
                           u"No disease risk markers in offspring"_s}));
    EXPECT_EQ(es,
              (QStringList{u"ΔF +10.0% — aumenta consanguinidad"_s, u"50% probabilidad de cría Sprinter"_s,
                           u"72% probabilidad de BSI > 3"_s, u"51% distancia media con balance Stayer"_s,
                           u"Sin marcadores de enfermedad en crías"_s}));
    for (const AlertItem &item : crossAlerts(cross, Language::en))
        EXPECT_EQ(item.color, item.warning() ? 0xFFEF5350u : 0xFF66BB6Au);
}

// A non-empty reasonCodes list replaces the plain reasons even when it yields nothing: the lone
// code madeUp gives an empty result, not "Plain line". Codes match by exact case, so DeltaHigh is
// unknown. A value may be text or a number.
TEST(ReasonLines, CodedLinesInStoredOrderElseThePlainReasons)
{
    const struct
    {
        // The Spanish case needs the raw string delimiter x, because its "(50%)" is followed by a
        // quote, which would end a plain raw string.
        const char *members;
        Language language;
        QStringList expected;
    } cases[] = {
        {R"(,"reasonCodes":[{"code":"deltaReduces","v":"1.5"},{"code":"mstnStrongAg"},{"code":"sibTc","v":2},
                            {"code":"sibGhost","v":"1"}])",
         Language::en,
         {u"Reduces inbreeding by 1.5% — improves genetic diversity"_s,
          u"Strong Intermediate profile — the conventional polo optimum"_s,
          u"2 full sibling(s) reached Triple Corona — strong proven cross"_s,
          u"1 sibling(s) over 7 years old with no competitive record — risk signal"_s}},
        {R"x(,"reasonCodes":[{"code":"deltaHigh","v":"11.2"},{"code":"mstnProfile","v":"Intermedio (50%)"},
                             {"code":"diseaseRisk"}])x",
         Language::es,
         {u"Aumento alto de consanguinidad (+11.2%) — usar con precaución"_s,
          u"Perfil de aptitud esperado: Intermedio (50%)"_s,
          u"Hay riesgo de enfermedad — revisar los marcadores antes de avanzar"_s}},
        // A missing value leaves its place empty; an unknown code gives no line.
        {R"(,"reasonCodes":[{"code":"mstnHighAa"},{"code":"madeUp","v":"3"},{"code":"DeltaHigh","v":"3"}])",
         Language::en,
         {u"High Sprinter probability (%) — not distinguishable from Intermediate on record"_s}},
        {R"(,"reasonCodes":[{"code":"madeUp"}],"reasons":["Plain line"])", Language::en, {}},
        {R"(,"reasons":["Plain line","Línea dos"])", Language::en, {u"Plain line"_s, u"Línea dos"_s}},
        {"", Language::en, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(reasonLines(test::crossWith(c.members), c.language), c.expected) << c.members;
}

} // namespace
} // namespace sorvane
