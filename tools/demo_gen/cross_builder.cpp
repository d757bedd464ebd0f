/*
 * Scores one planned mating and writes it as a single JSON object. writeCross turns the parents'
 * allele counts into foal odds, collects the score parts, settles the close-relative gate, and
 * only then writes, because the score near the top of the object depends on all of these. The
 * helpers above it format odds and labels or write a sibling. The returned outcome carries the
 * same score as the JSON, so the caller can average it without reading the text back.
 */
#include "demo_gen/cross_builder.h"

#include "demo_gen/json_writer.h"
#include "demo_gen/punnett.h"
#include "demo_gen/score.h"

#include <algorithm>
#include <cmath>

namespace sorvane::demo {

namespace {

constexpr int kDecimals = 6;

// The result is indexed by the foal's number of allele copies: 0, 1 or 2. Code below relies on
// this, for example [2] for an affected foal.
CopyOdds odds(const CrossInputs &in, Locus locus)
{
    return foalCopies(in.stallion.loci[locus], in.mare.loci[locus]);
}

void writeOdds(JsonWriter &json, const char *key, const CopyOdds &p, const char *none, const char *one, const char *two)
{
    json.key(key).beginObject();
    json.key(none).real(p[0], kDecimals);
    json.key(one).real(p[1], kDecimals);
    json.key(two).real(p[2], kDecimals);
    json.endObject();
}

// A boundary value belongs to the higher band. The foal of half siblings, with F = 0.125, is
// therefore "very high", and that of first cousins, at 0.0625, "moderate-high".
QString riskWord(double f)
{
    return f < 0.03125 ? QStringLiteral("low")
        : f < 0.0625   ? QStringLiteral("moderate")
        : f < 0.093    ? QStringLiteral("moderate-high")
        : f < 0.125    ? QStringLiteral("high")
                       : QStringLiteral("very high");
}

QString oneDecimal(double v)
{
    return QString::fromStdString(formatReal(v, 1));
}

QString mstnProfileText(const CopyOdds &p)
{
    // The most likely type and its chance, e.g. "Intermedio (50%)".
    static const char *kNames[3] = {"Fondista", "Intermedio", "Sprinter"};
    // Starting from the middle type and requiring a strictly larger chance settles ties: odds of
    // 0.5, 0.5, 0 give "Intermedio (50%)". Between the outer types Sprinter is tried first and
    // keeps an equal chance.
    int best = 1;
    for (int i : {2, 0}) {
        if (p[std::size_t(i)] > p[std::size_t(best)])
            best = i;
    }
    return QStringLiteral("%1 (%2%)").arg(QLatin1StringView(kNames[best])).arg(std::lround(p[std::size_t(best)] * 100));
}

void writeSibling(JsonWriter &json, const SiblingRecord &s, bool ghost)
{
    json.beginObject();
    json.key("name").value(s.name);
    json.field("class", s.maxClass);
    if (s.ps)
        json.key("cs").value(*s.ps);
    json.key("nMatches").value(s.matchesShown);
    json.key("tcEver").boolean(s.tcEver);
    json.key("ghost").boolean(ghost);
    json.endObject();
}

} // namespace

CrossOutcome writeCross(JsonWriter &json, const CrossInputs &in)
{
    // Both parents need a chip genotype. If one was typed by PCR only, the score rests on MSTN and
    // the siblings, and the chip-based sections are left out.
    const bool chip = in.stallion.chip && in.mare.chip;
    const CopyOdds mstn = odds(in, Mstn);

    ScoreParts parts;
    parts.mstn = mstnPoints(mstn);
    std::optional<double> deltaF;
    BsiOutlook bsi;
    if (chip) {
        bsi = bsiOutlook({in.stallion.loci[Lcorl], in.stallion.loci[Zfat], in.stallion.loci[Lasp1]},
                         {in.mare.loci[Lcorl], in.mare.loci[Zfat], in.mare.loci[Lasp1]});
        parts.bsi = bsi.expectedPoints;
        if (in.expectedFoalFroh && in.stallion.froh && in.mare.froh) {
            // Change in percentage points against the parents' mean: an expected 0.20 with parents
            // at 0.12 and 0.16 gives (0.20 - 0.14) × 100 = 6. Positive means a more inbred foal.
            deltaF = (*in.expectedFoalFroh - (*in.stallion.froh + *in.mare.froh) / 2) * 100;
            parts.diversity = diversityPoints(*deltaF);
        }
    }
    int tripleCrown = 0, ghosts = 0, played = 0;
    for (const SiblingRecord &s : in.siblings) {
        tripleCrown += s.tcEver;
        played += s.played;
        // An unplayed sibling counts as a ghost from age 8; at 7 it may still be waiting for its
        // debut.
        ghosts += !s.played && s.age > 7;
    }
    const int total = int(in.siblings.size());
    parts.siblings = siblingPoints(total, tripleCrown, ghosts);
    double penalty = 0;
    if (chip && in.legacyDiseasePenalty) {
        // Chance of two copies at either locus, taking the loci as independent. Two carriers of
        // the same allele give 0.25, and the next line turns that into -12.5, rounded to a tenth
        // of a point.
        const double affected = 1 - (1 - odds(in, Wffs)[2]) * (1 - odds(in, Fibrosis)[2]);
        penalty = -std::round(500 * affected) / 10;
    }
    const double uncapped = compatibilityScore(parts) + penalty;

    // The relationship the banner reports: a named one from the pedigree, or
    // a genomic relatedness as close as a sibling mating.
    const double phi = std::max(0.0, in.relatedness);
    std::optional<QString> gate;
    std::optional<QString> equivalent;
    // A named pedigree relationship decides alone, through its own capped flag. The genomic or
    // pedigree relatedness is consulted only without one, so equivalent stays empty when a name
    // exists.
    if (in.relationship) {
        gate = in.relationship->capped ? QStringLiteral("cap") : QStringLiteral("watch");
    } else if ((equivalent = equivalentRelationship(phi))) {
        gate = phi >= 0.1875 ? QStringLiteral("cap") : QStringLiteral("watch");
    }
    CrossOutcome outcome;
    outcome.uncappedScore = uncapped;
    outcome.capped = gate == QStringLiteral("cap");
    // The cap can only lower a score: 72 becomes 30, while 24 stays 24. An empty gate compares
    // unequal to "cap" and leaves the score alone.
    outcome.score = int(std::lround(outcome.capped ? std::min(uncapped, kCloseRelativeCap) : uncapped));

    json.beginObject();
    json.key("stallion").value(in.stallion.name);
    json.key("mare").value(in.mare.name);
    json.key("score").value(outcome.score);
    json.key("scoreComponents").beginObject();
    json.key("mstn_raw").real(parts.mstn, 1);
    json.realField("diversity_raw", parts.diversity, 1);
    json.realField("bsi_raw", parts.bsi, 1);
    json.key("tc_raw").real(parts.siblings, 1);
    // Reported for display only; temperament is not among the parts, so it doesn't move the score.
    if (chip)
        json.key("drd3_raw").real(temperamentPoints(odds(in, Drd3)), 1);
    json.key("diseasePenalty").real(penalty, 1);
    if (outcome.capped)
        json.key("uncappedScore").real(uncapped, 1);
    json.endObject();

    writeOdds(json, "mstn", mstn, "fondista", "intermedio", "sprinter");
    if (chip) {
        writeOdds(json, "temperament", odds(in, Drd3), "curioso", "vigilante", "vigilante++");
        json.realField("inbreedingDelta", deltaF, 2);
        json.realField("expectedInbreeding", in.expectedFoalFroh, kDecimals);
    }
    json.key("expectedPedigreeF").real(in.pedigreeKinship, kDecimals);
    json.key("riskLevel").value(riskWord(in.pedigreeKinship));
    // Both ends of the range from -0.5 to 0.5 count as neutral.
    if (deltaF)
        json.key("diversityImpact").value(*deltaF < -0.5 ? "improves" : *deltaF <= 0.5 ? "neutral" : "reduces");
    if (chip) {
        json.key("bsi").beginObject();
        json.key("distribution").beginObject();
        // The array counts from zero, while the keys run from "1" to "10".
        for (int c = 0; c < 10; ++c)
            json.key(std::to_string(c + 1)).real(bsi.classes[std::size_t(c)], kDecimals);
        json.endObject();
        json.key("expectedMean").real(bsi.expectedMean, 3);
        json.endObject();
    }
    if (chip) {
        const CopyOdds ext = odds(in, Extension);
        const CopyOdds agouti = odds(in, Agouti);
        json.key("coat").beginObject();
        // One missing call makes the Extension odds meaningless, so those three keys are dropped.
        // The Agouti odds don't depend on it and stay.
        if (in.stallion.extensionCalled && in.mare.extensionCalled) {
            json.key("alazan").real(ext[2], kDecimals);
            json.key("zainoAlazan").real(ext[1], kDecimals);
            json.key("zainoPuro").real(ext[0], kDecimals);
        }
        json.key("claro").real(agouti[0], kDecimals);
        json.key("tostado").real(agouti[1], kDecimals);
        json.key("obscuro").real(agouti[2], kDecimals);
        json.endObject();
        writeOdds(json, "dw20", odds(in, Dw20), "libre", "portador", "portador++");
        writeOdds(json, "fibrosis", odds(in, Fibrosis), "libre", "portador", "portador++");
        writeOdds(json, "wffs", odds(in, Wffs), "libre", "portador", "portador++");
    }

    json.key("reasonCodes").beginArray();
    // Appends to the array opened just above, so it may be called only until that array is closed.
    auto reason = [&](const char *code, const std::optional<QString> &v = std::nullopt) {
        json.beginObject();
        json.key("code").value(code);
        json.field("v", v);
        json.endObject();
    };
    // The code carries the direction and the value its size: a change of -2 is written as
    // deltaReduces with "2.0", and +6 as deltaModerate with "6.0".
    if (deltaF) {
        if (*deltaF <= 0)
            reason("deltaReduces", oneDecimal(-*deltaF));
        else
            reason(*deltaF < 5 ? "deltaModest" : *deltaF < 10 ? "deltaModerate" : "deltaHigh", oneDecimal(*deltaF));
    }
    // This and the next test can both hold: a one-copy parent with a two-copy parent gives 0, 0.5,
    // 0.5, and both lines are written.
    if (mstn[1] >= 0.5)
        reason("mstnStrongAg");
    if (mstn[2] >= 0.5)
        reason("mstnHighAa", QString::number(std::lround(mstn[2] * 100)));
    reason("mstnProfile", mstnProfileText(mstn));
    if (chip) {
        const bool risk = odds(in, Wffs)[2] > 0 || odds(in, Fibrosis)[2] > 0;
        reason(risk ? "diseaseRisk" : "diseaseClear");
    }
    // Siblings that exist but never played match no branch here; if old enough, they appear
    // through sibGhost.
    if (total == 0)
        reason("sibNone");
    else if (tripleCrown > 0)
        reason("sibTc", QString::number(tripleCrown));
    else if (played > 0)
        reason("sibPlayedNoTc");
    if (ghosts > 0)
        reason("sibGhost", QString::number(ghosts));
    json.endArray();

    json.key("siblings").beginObject();
    // Two passes over the same siblings, told apart by the first letter of the key. Ten shown
    // matches is reliable, nine is few results.
    for (const char *list : {"reliable", "fewResults"}) {
        json.key(list).beginArray();
        for (const SiblingRecord &s : in.siblings) {
            if (s.played && (s.matchesShown >= 10) == (list[0] == 'r'))
                writeSibling(json, s, false);
        }
        json.endArray();
    }
    // Lists all unplayed siblings, including those too young to be ghosts, so it can be longer
    // than ghostCount.
    json.key("neverPlayed").beginArray();
    for (const SiblingRecord &s : in.siblings) {
        if (!s.played)
            json.value(s.name);
    }
    json.endArray();
    json.key("ghostCount").value(ghosts);
    json.key("tcScore").real(parts.siblings, 1);
    json.key("total").value(total);
    json.endObject();

    if (gate) {
        json.key("relationship").beginObject();
        if (in.relationship) {
            json.key("code").value(in.relationship->code);
            json.key("pedigreeNotation").value(in.relationship->notation);
        }
        json.field("equivalent", equivalent);
        json.key("phi").real(phi, 4);
        json.key("source").value(in.genomicRelatedness ? "genomic" : "pedigree");
        json.key("gate").value(*gate);
        json.key("closeRelative").boolean(outcome.capped);
        json.endObject();
    }
    json.endObject();
    return outcome;
}

} // namespace sorvane::demo
