#include "models/cross_result.h"

#include "data/json_reader.h"

namespace sorvane {

namespace {

double numberOr(const json::Object &o, std::string_view key, double fallback)
{
    return o.optionalNumber(key).value_or(fallback);
}

// Reads the score components; the uncapped score belongs to the relationship
// and is handed back separately.
ScoreComponents readComponents(const std::optional<json::Object> &o, std::optional<double> &uncappedScore)
{
    ScoreComponents c;
    if (!o)
        return c;
    c.tcRaw = numberOr(*o, "tc_raw", 50);
    c.mstnRaw = numberOr(*o, "mstn_raw", 50);
    c.diversityRaw = numberOr(*o, "diversity_raw", 50);
    c.bsiRaw = numberOr(*o, "bsi_raw", 50);
    c.drd3Raw = numberOr(*o, "drd3_raw", 50);
    c.diseasePenalty = numberOr(*o, "diseasePenalty", 0);
    uncappedScore = o->optionalNumber("uncappedScore");
    return c;
}

void checkSiblingEntries(const json::Object &siblings, std::string_view key)
{
    const auto list = siblings.optionalArray(key);
    if (!list)
        return;
    list->forEachObject([](const json::Object &entry, std::size_t) {
        entry.optionalText("name");
        entry.optionalText("class");
        entry.optionalNumber("cs");
        entry.optionalNumber("nMatches");
        entry.optionalBoolean("tcEver");
        entry.optionalBoolean("ghost");
    });
}

SiblingsData readSiblings(const std::optional<json::Object> &o)
{
    SiblingsData s;
    if (!o)
        return s;
    checkSiblingEntries(*o, "reliable");
    checkSiblingEntries(*o, "fewResults");
    if (const auto neverPlayed = o->optionalArray("neverPlayed"))
        neverPlayed->forEach([](const json::Value &name, std::size_t) { name.text(); });
    o->optionalNumber("ghostCount");
    s.tcScore = numberOr(*o, "tcScore", 50);
    s.total = o->optionalTruncatedInt("total").value_or(0);
    return s;
}

std::optional<QString> textFormOf(const json::Object &o, std::string_view key)
{
    if (const auto value = o.present(key))
        return value->textForm();
    return std::nullopt;
}

std::optional<CrossRelationship> readRelationship(const std::optional<json::Value> &value,
                                                  std::optional<double> uncappedScore)
{
    if (!value || value->kind() != json::Kind::Object)
        return std::nullopt;
    const json::Object o = value->object();
    CrossRelationship r;
    r.code = textFormOf(o, "code");
    r.pedigreeNotation = textFormOf(o, "pedigreeNotation");
    r.equivalent = textFormOf(o, "equivalent");
    r.phi = o.optionalNumber("phi");
    textFormOf(o, "source"); // taken and discarded
    r.gate = textFormOf(o, "gate");
    r.uncappedScore = uncappedScore;
    return r;
}

std::vector<ReasonCode> readReasonCodes(const std::optional<json::Array> &list)
{
    std::vector<ReasonCode> codes;
    if (!list)
        return codes;
    codes.reserve(list->size());
    list->forEachObject([&](const json::Object &o, std::size_t) {
        codes.push_back(ReasonCode{textFormOf(o, "code").value_or(QString()), textFormOf(o, "v")});
    });
    return codes;
}

} // namespace

CrossResult CrossResult::fromJson(const json::Object &o)
{
    CrossResult c;
    const auto bsi = o.optionalObject("bsi");
    std::optional<double> uncappedScore;
    c.scoreComponents = readComponents(o.optionalObject("scoreComponents"), uncappedScore);
    c.stallion = o.requireText("stallion");
    c.mare = o.requireText("mare");
    c.score = o.require("score").truncatedInt();
    c.mstn = ProbabilityMap::fromJson(o.find("mstn"));
    c.temperament = ProbabilityMap::fromJson(o.find("temperament"));
    c.inbreedingDelta = o.optionalNumber("inbreedingDelta");
    o.optionalNumber("expectedInbreeding"); // checked, then discarded
    c.expectedPedigreeF = o.optionalNumber("expectedPedigreeF");
    o.optionalText("riskLevel");
    o.optionalText("diversityImpact");
    if (bsi) {
        c.bsiDistribution = ProbabilityMap::fromJson(bsi->find("distribution"));
        c.expectedMean = bsi->optionalNumber("expectedMean");
    }
    c.coat = ProbabilityMap::fromJson(o.find("coat"));
    c.dw20 = ProbabilityMap::fromJson(o.find("dw20"));
    ProbabilityMap::fromJson(o.find("sabiano")); // read with the same rules, then discarded
    c.fibrosis = ProbabilityMap::fromJson(o.find("fibrosis"));
    c.wffs = ProbabilityMap::fromJson(o.find("wffs"));
    if (const auto reasons = o.optionalArray("reasons"))
        reasons->forEach([&](const json::Value &line, std::size_t) { c.reasons.append(line.text()); });
    c.reasonCodes = readReasonCodes(o.optionalArray("reasonCodes"));
    c.siblings = readSiblings(o.optionalObject("siblings"));
    c.relationship = readRelationship(o.find("relationship"), uncappedScore);
    return c;
}

} // namespace sorvane
