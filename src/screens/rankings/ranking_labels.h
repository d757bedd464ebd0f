#pragma once

#include "l10n/text.h"
#include "models/ranking.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace sorvane::rankingLabels {

// The label of a measure name or breakdown key ("ps", "birthYear", "barRelative",
// …), or none when the key is not one of them.
const Text *find(QStringView key);
// The label in the language; a key that is not in the table comes back
// unchanged, which is how a breakdown line naming an animal is recognised.
QString translate(QStringView key, Language language);

// The label of a measure.
const Text &ofMetric(RankingMetric metric);
// The label of a family of measures.
const Text &ofDomain(RankingDomain domain);

// The glossary entry explaining a measure, for the eight measures that have one.
std::optional<QString> glossaryIdOf(RankingMetric metric);

} // namespace sorvane::rankingLabels
