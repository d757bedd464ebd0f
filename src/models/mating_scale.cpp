/*
 * Turns each mating criterion into its label, help id, number text and colour, and turns typed
 * limit texts back into numbers. The functions are stateless and mostly switch on the key. Percent
 * handling hangs on isPercent, which decides both whether a limit label ends in "%" and whether
 * parseLimit divides by 100, so label and parsing stay in step. limits runs parseLimit over the
 * fields and gathers the thresholds in the form MatingFilters holds them.
 */
#include "models/mating_scale.h"

#include "l10n/texts/genomic_crosses_texts.h"
#include "models/inbreeding_scale.h"
#include "models/number_format.h"
#include "models/palette.h"

#include <QRegularExpression>

namespace sorvane {

namespace crossTexts = texts::genomicCrosses;

Text MatingScale::sortLabel(MatingSortKey key)
{
    switch (key) {
    case MatingSortKey::cs:
        return crossTexts::sortCs;
    case MatingSortKey::deltaF:
        return crossTexts::sortDeltaF;
    case MatingSortKey::bsiMean:
        return crossTexts::sortBsiMean;
    case MatingSortKey::intermedio:
        return crossTexts::sortIntermedio;
    case MatingSortKey::sprinter:
        return crossTexts::sortSprinter;
    case MatingSortKey::fondista:
        return crossTexts::sortFondista;
    case MatingSortKey::siblingsTc:
        return crossTexts::sortSiblingsTc;
    }
    // Reached only when the key holds a value outside the enumerators, since each enumerator
    // returns above.
    return crossTexts::sortCs;
}

QString MatingScale::shortLabel(MatingSortKey key)
{
    switch (key) {
    case MatingSortKey::cs:
        return QStringLiteral("CS");
    case MatingSortKey::deltaF:
        return QStringLiteral("ΔF");
    case MatingSortKey::bsiMean:
        return QStringLiteral("BSI");
    case MatingSortKey::intermedio:
        return QStringLiteral("AG%");
    case MatingSortKey::sprinter:
        return QStringLiteral("AA%");
    case MatingSortKey::fondista:
        return QStringLiteral("GG%");
    case MatingSortKey::siblingsTc:
        return QStringLiteral("TC");
    }
    return {};
}

QString MatingScale::limitLabel(MatingSortKey key)
{
    return shortLabel(key) + (lowerFirst(key) ? QStringLiteral(" ≤") : QStringLiteral(" ≥"))
        + (isPercent(key) ? QStringLiteral("%") : QString());
}

QString MatingScale::helpId(MatingSortKey key)
{
    // The three probabilities share one entry, so an id does not identify a single key.
    switch (key) {
    case MatingSortKey::cs:
        return QStringLiteral("CS");
    case MatingSortKey::deltaF:
        return QStringLiteral("dF");
    case MatingSortKey::bsiMean:
        return QStringLiteral("BSI");
    case MatingSortKey::intermedio:
    case MatingSortKey::sprinter:
    case MatingSortKey::fondista:
        return QStringLiteral("MSTN");
    case MatingSortKey::siblingsTc:
        return QStringLiteral("tc_siblings");
    }
    return {};
}

// True for keys whose values are held as fractions from 0 to 1. ΔF is also written with "%", but
// its value is already in percent, so it must stay out or its typed limits would shrink a
// hundredfold.
bool MatingScale::isPercent(MatingSortKey key)
{
    return key == MatingSortKey::intermedio || key == MatingSortKey::sprinter || key == MatingSortKey::fondista;
}

QString MatingScale::formatValue(MatingSortKey key, double value)
{
    switch (key) {
    case MatingSortKey::cs:
    case MatingSortKey::siblingsTc:
        return fmt::fixed(value, 0);
    case MatingSortKey::deltaF:
        // A minus sign comes from fixed itself, so only the plus is added: 2.5 reads "+2.5%", -2.5
        // reads "-2.5%" and 0 reads "0.0%".
        return (value > 0 ? QStringLiteral("+") : QString()) + fmt::fixed(value, 1) + u'%';
    case MatingSortKey::bsiMean:
        return fmt::fixed(value, 1);
    case MatingSortKey::intermedio:
    case MatingSortKey::sprinter:
    case MatingSortKey::fondista:
        // Takes the fraction itself, so 0.4 reads "40%"; anything outside 0 to 1 reads "—".
        return fmt::percent(value, 0);
    }
    return {};
}

quint32 MatingScale::chipColor(MatingSortKey key, double value)
{
    switch (key) {
    case MatingSortKey::cs:
    case MatingSortKey::intermedio:
        return palette::good;
    case MatingSortKey::deltaF:
        // ΔF is the one criterion whose colour depends on the value.
        return InbreedingScale::deltaColor(value);
    case MatingSortKey::bsiMean:
        return palette::secondary;
    case MatingSortKey::sprinter:
        return palette::sprinterYellow;
    case MatingSortKey::fondista:
        return palette::cyanBlue;
    case MatingSortKey::siblingsTc:
        return palette::white;
    }
    return palette::white;
}

quint32 MatingScale::sprinterDetailColor(double probability)
{
    // Strictly above, so exactly 0.4 stays white.
    return probability > 0.4 ? palette::caution : palette::white;
}

quint32 MatingScale::previousFoalsColor(int total)
{
    return total < 3 ? palette::secondary : palette::white;
}

quint32 MatingScale::affectedColor()
{
    return palette::bad;
}

quint32 MatingScale::carrierColor()
{
    return palette::caution;
}

std::optional<double> MatingScale::parseLimit(const QString &text, MatingSortKey key)
{
    // A decimal number: an optional sign, then digits with an optional
    // fraction, or a fraction alone ("5", "-2.5", "5.", ".5").
    static const QRegularExpression decimal(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    QString cleaned = text.trimmed();
    cleaned.replace(u',', u'.');
    if (!decimal.match(cleaned).hasMatch())
        return std::nullopt;
    const double value = cleaned.toDouble();
    // "40" typed for sprinter becomes 0.4, while "2,5" for deltaF stays 2.5.
    return isPercent(key) ? value / 100 : value;
}

MatingScale::Limits MatingScale::limits(const std::array<QString, 7> &fieldTexts)
{
    Limits out;
    for (std::size_t i = 0; i < kAllMatingSortKeys.size(); ++i) {
        // Fields pair with keys by index alone, so callers must fill the array in the order of
        // kAllMatingSortKeys.
        const MatingSortKey key = kAllMatingSortKeys[i];
        // Set before parsing, so a field holding "abc" raises anyText yet adds no threshold.
        out.anyText = out.anyText || !fieldTexts[i].trimmed().isEmpty();
        // Tests whether a limit is present, not its value, so a typed 0 counts as a limit.
        if (const auto limit = parseLimit(fieldTexts[i], key)) {
            out.thresholds.insert(key, *limit);
            ++out.count;
        }
    }
    return out;
}

} // namespace sorvane
