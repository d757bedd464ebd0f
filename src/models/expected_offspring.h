#pragma once

#include <QString>

#include <optional>

namespace sorvane {

struct CareerStats;

// One parent of a planned foal, with the career figures the estimate uses.
struct OffspringParent
{
    QString name;
    std::optional<double> ps;
    std::optional<double> ageAtDebut;
    std::optional<double> ageAtRetirement;
    std::optional<double> careerConsistency; // fraction 0–1

    // The figures of the career, or none of them without one.
    static OffspringParent from(const QString &name, const CareerStats *career);
};

// The level a foal may reach, estimated from its two parents' careers: the
// mean of their Performance Scores and of their career indices, each over the
// parents that have the value.
struct ExpectedOffspring
{
    OffspringParent mare;
    OffspringParent stallion;

    // The mean of the two PS, the one that exists, or none.
    std::optional<double> expectedPs() const;
    // Exactly one parent has a PS.
    bool isPartial() const;
    std::optional<double> meanAgeAtDebut() const;
    std::optional<double> meanAgeAtRetirement() const;
    std::optional<double> meanConsistency() const;
    // At least one career index is known.
    bool hasIndices() const;
};

} // namespace sorvane
