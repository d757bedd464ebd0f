#pragma once

#include "l10n/text.h"
#include "models/mating.h"

#include <QMap>
#include <QString>

#include <array>
#include <optional>

namespace sorvane {

// How the mating advisor names, writes and colours the criteria of the
// mating engine, and reads the limits the user types for them.
class MatingScale
{
public:
    // The criterion's text in the sort menu, e.g. "Compatibility (CS)".
    static Text sortLabel(MatingSortKey key);
    // Its short form on chips and limit fields: CS, ΔF, BSI, AG%, AA%, GG%, TC.
    static QString shortLabel(MatingSortKey key);
    // The label of its limit field: the short form, "≤" for a maximum or "≥"
    // for a minimum, and "%" after it for the probabilities ("AA% ≤%").
    static QString limitLabel(MatingSortKey key);
    // The glossary entry that explains the criterion.
    static QString helpId(MatingSortKey key);
    // The value as the advisor writes it: CS and TC without decimals, ΔF with
    // its sign and one decimal and "%", BSI with one decimal, the
    // probabilities in percent without decimals.
    static QString formatValue(MatingSortKey key, double value);
    // The probabilities are typed and shown in percent.
    static bool isPercent(MatingSortKey key);

    // The colour of a candidate's chip for the criterion.
    static quint32 chipColor(MatingSortKey key, double value);
    // The Sprinter probability in a candidate's details: amber above 0.4.
    static quint32 sprinterDetailColor(double probability);
    // The previous foals of a pair: grey below three, white from three.
    static quint32 previousFoalsColor(int total);
    // A marker line of a candidate's details: an affected foal possible (red),
    // else a carrier possible (amber).
    static quint32 affectedColor();
    static quint32 carrierColor();

    // One limit field's text read as a limit in the criterion's unit: trimmed,
    // "," read as ".", percentages divided by 100; none unless it reads as a
    // decimal number.
    static std::optional<double> parseLimit(const QString &text, MatingSortKey key);

    struct Limits
    {
        QMap<MatingSortKey, double> thresholds;
        int count = 0; // limits in force
        bool anyText = false; // some field holds non-blank text
    };
    // The limits of the seven fields, in the order of the criteria.
    static Limits limits(const std::array<QString, 7> &fieldTexts);
};

} // namespace sorvane
