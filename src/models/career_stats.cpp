/*
 * Builds a CareerStats from a JSON object and derives from it the values meant for display. The
 * derived values are worked out from the stored fields on each call, so they follow a later change
 * to those fields. Class codes go through one table that supplies both rank and label, and the
 * match counts choose between observed and expected figures by one shared test, isEstimated.
 */
#include "models/career_stats.h"

#include "json/json_reader.h"

namespace sorvane {

namespace {

struct ClassEntry
{
    const char16_t *code;
    int rank;
    const char16_t *label;
};

// Codes may share a rank: CL, EI and AHG tie at 4. Row order has no effect while the codes are
// unique.
constexpr ClassEntry kClasses[] = {
    {u"TC", 5, u"Triple Corona"}, {u"CL", 4, u"Clasificación"}, {u"EI", 4, u"Internacional"},
    {u"AHG", 4, u"Argentine HG"}, {u"IHG", 3, u"Intern. HG"},   {u"MJ", 2, u"Medium Goal"},
    {u"AMG", 2, u"Arg. Medium"},  {u"LG", 1, u"Low Goal"},
};

// The result points into the static table, so the caller must not free it; null means an unlisted
// code. Case counts: "tc" does not find TC.
const ClassEntry *findClass(const QString &code)
{
    for (const ClassEntry &entry : kClasses) {
        if (code == QStringView(entry.code))
            return &entry;
    }
    return nullptr;
}

} // namespace

int classRank(const std::optional<QString> &code)
{
    if (!code)
        return 0;
    const ClassEntry *entry = findClass(*code);
    return entry ? entry->rank : 0;
}

// An unlisted code is shown as it stands, although classRank gives it 0.
QString classLabel(const std::optional<QString> &code)
{
    if (!code)
        return QStringLiteral("—");
    const ClassEntry *entry = findClass(*code);
    return entry ? QString::fromUtf16(entry->label) : *code;
}

// Needs both years: 2012 and 2018 give "2012 – 2018", 2012 twice gives "2012". The years are not
// sorted.
QString CareerStats::careerSpan() const
{
    if (!firstYear || !lastYear)
        return QStringLiteral("—");
    if (*firstYear == *lastYear)
        return QString::number(*firstYear);
    return QString::number(*firstYear) + QStringLiteral(" – ") + QString::number(*lastYear);
}

// Only the presence of nMatchesExpected is tested, so an expected count of 0 still qualifies.
// Without obsMode the career counts as observed.
bool CareerStats::isEstimated() const
{
    return obsMode && *obsMode != u"match_level" && nMatchesExpected;
}

int CareerStats::matchesShown() const
{
    return (isEstimated() ? nMatchesExpected : nMatches).value_or(0);
}

// The choice hangs on nMatchesExpected, not on the elite figure: an estimated career without
// nEliteMatchesExpected shows 0, even when nEliteMatches is set.
int CareerStats::eliteMatchesShown() const
{
    return (isEstimated() ? nEliteMatchesExpected : nEliteMatches).value_or(0);
}

CareerStats CareerStats::fromJson(const json::Object &o)
{
    CareerStats c;
    c.nMatches = o.optionalInteger("nMatches");
    c.nTournaments = o.optionalInteger("nTournaments");
    c.nPlayed = o.optionalInteger("nPlayed");
    c.careerSeasons = o.optionalInteger("careerSeasons");
    c.firstYear = o.optionalInteger("firstYear");
    c.lastYear = o.optionalInteger("lastYear");
    c.maxClassCode = o.optionalText("maxClassCode");
    c.tcEver = o.flag("tcEver");
    c.nEliteMatches = o.optionalInteger("nEliteMatches");
    c.meanRiderHcp = o.optionalNumber("meanRiderHcp");
    c.maxRiderHcp = o.optionalNumber("maxRiderHcp");
    c.pli = o.optionalNumber("pli");
    c.context = o.optionalLongText("context");
    c.bppNominations = o.optionalInteger("bppNominations");
    c.bppWins = o.optionalInteger("bppWins");
    c.nAwards = o.optionalInteger("nAwards");
    c.yearsPlayed = o.optionalLongText("yearsPlayed");
    c.ps = o.optionalTruncatedInt("ps");
    c.tcs = o.optionalNumber("tcs");
    c.tcsMatches = o.optionalTruncatedInt("tcsMatches");
    c.tcsFewMatches = o.flag("tcsFewMatches");
    c.tcsTop10 = o.flag("tcsTop10");
    c.careerConsistency = o.optionalNumber("careerConsistency");
    c.ageAtDebut = o.optionalTruncatedInt("ageAtDebut");
    c.ageAtRetirement = o.optionalTruncatedInt("ageAtRetirement");
    c.prl = o.optionalNumber("prl");
    c.prlAtMax = o.optionalNumber("prlAtMax");
    c.matchesPerSeason = o.optionalNumber("matchesPerSeason");
    c.chukersPerMatch = o.optionalNumber("chukersPerMatch");
    // These five counts are plain ints, so an absent key becomes 0 and can't be told from a real 0
    // later.
    c.tcMatches = o.optionalInteger("tcMatches").value_or(0);
    c.eiMatches = o.optionalInteger("eiMatches").value_or(0);
    c.ahgMatches = o.optionalInteger("ahgMatches").value_or(0);
    c.clMatches = o.optionalInteger("clMatches").value_or(0);
    c.otherMatches = o.optionalInteger("otherMatches").value_or(0);
    c.nMatchesExpected = o.optionalTruncatedInt("nMatchesExpected");
    c.nEliteMatchesExpected = o.optionalTruncatedInt("nEliteMatchesExpected");
    c.tcMatchesExpected = o.optionalTruncatedInt("tcMatchesExpected");
    c.clMatchesExpected = o.optionalTruncatedInt("clMatchesExpected");
    c.obsMode = o.optionalText("obsMode");
    c.exposureSrc = o.optionalLongText("exposureSrc");
    c.pliObs = o.optionalNumber("pliObs");
    return c;
}

} // namespace sorvane
