/*
 * Copies a parent's career figures into optional doubles and averages them between mare and
 * stallion. Every mean goes through meanOf, which falls back to the single known value, so
 * isPartial is what tells a one-sided PS estimate from a full one.
 */
#include "models/expected_offspring.h"

#include "models/career_stats.h"

namespace sorvane {

namespace {

std::optional<double> meanOf(const std::optional<double> &a, const std::optional<double> &b)
{
    if (a && b)
        return (*a + *b) / 2;
    // If both are missing this returns b, which is empty.
    return a ? a : b;
}

std::optional<double> real(const std::optional<int> &value)
{
    // Widened to double so that the mean keeps its half: 7 and 8 give 7.5.
    return value ? std::optional<double>(*value) : std::nullopt;
}

} // namespace

OffspringParent OffspringParent::from(const QString &name, const CareerStats *career)
{
    OffspringParent parent;
    parent.name = name;
    if (career) {
        parent.ps = real(career->ps);
        parent.ageAtDebut = real(career->ageAtDebut);
        parent.ageAtRetirement = real(career->ageAtRetirement);
        parent.careerConsistency = career->careerConsistency;
    }
    return parent;
}

std::optional<double> ExpectedOffspring::expectedPs() const
{
    return meanOf(mare.ps, stallion.ps);
}

bool ExpectedOffspring::isPartial() const
{
    return mare.ps.has_value() != stallion.ps.has_value();
}

std::optional<double> ExpectedOffspring::meanAgeAtDebut() const
{
    return meanOf(mare.ageAtDebut, stallion.ageAtDebut);
}

std::optional<double> ExpectedOffspring::meanAgeAtRetirement() const
{
    return meanOf(mare.ageAtRetirement, stallion.ageAtRetirement);
}

std::optional<double> ExpectedOffspring::meanConsistency() const
{
    return meanOf(mare.careerConsistency, stallion.careerConsistency);
}

bool ExpectedOffspring::hasIndices() const
{
    // Tests presence, not value, so a mean of 0 still counts.
    return meanAgeAtDebut() || meanAgeAtRetirement() || meanConsistency();
}

} // namespace sorvane
