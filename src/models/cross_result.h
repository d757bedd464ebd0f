#pragma once

#include "models/probability_map.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace sorvane {

// Components of the compatibility score, points on a 0–100 scale.
struct ScoreComponents
{
    double tcRaw = 50;
    double mstnRaw = 50;
    double diversityRaw = 50;
    double bsiRaw = 50;
    double drd3Raw = 50; // informational, not part of the score
    double diseasePenalty = 0; // zero or negative
};

// Full siblings of the pair already born.
struct SiblingsData
{
    double tcScore = 50;
    int total = 0;
};

// Facts about a close relationship between the two parents.
struct CrossRelationship
{
    std::optional<QString> code;
    std::optional<QString> pedigreeNotation;
    std::optional<QString> equivalent;
    std::optional<double> phi; // kinship of the parents = expected F of the foal
    std::optional<QString> gate; // "cap": score capped at 30; other: watch; none: no banner
    std::optional<double> uncappedScore;

    // The score was capped at 30: a mating to avoid (the gate reads exactly "cap").
    bool isCapped() const { return gate == u"cap"; }
};

// One coded analysis line.
struct ReasonCode
{
    QString code;
    std::optional<QString> v;
};

// The simulated mating of one genotyped stallion with one genotyped mare.
struct CrossResult
{
    QString stallion;
    QString mare;
    int score = 0;
    ScoreComponents scoreComponents;
    ProbabilityMap mstn;
    ProbabilityMap temperament;
    std::optional<double> inbreedingDelta; // ΔF in percentage points
    std::optional<double> expectedPedigreeF; // fraction
    ProbabilityMap bsiDistribution; // "1" … "10"
    std::optional<double> expectedMean;
    ProbabilityMap coat;
    ProbabilityMap dw20;
    ProbabilityMap fibrosis;
    ProbabilityMap wffs;
    QStringList reasons;
    std::vector<ReasonCode> reasonCodes;
    SiblingsData siblings;
    std::optional<CrossRelationship> relationship;

    // Every cross of crosses.json, read as a stream; throws DataFormatError
    // naming the file, the element and the key.
    static std::vector<CrossResult> readAll(QByteArray jsonText);
};

} // namespace sorvane
