/*
 * Turns the markers of one record into display rows, in the order in which the fields are tested
 * here. A row stores a function instead of finished text, so its value can be read again in
 * another language.
 */
#include "screens/profile/genomic_rows.h"

#include "l10n/texts/herd_texts.h"
#include "models/horse.h"
#include "models/marker_scale.h"

namespace sorvane {

namespace {

using Classifier = Reading (*)(const QString &, Language);

// The stored value is captured by copy, so a row stays usable after the record it came from is
// gone.
GenomicRow row(const Text &label, const char *infoId, const QString &stored, Classifier classify, bool asChip = false)
{
    return {label, QLatin1StringView(infoId), [stored, classify](Language l) { return classify(stored, l); }, asChip};
}

} // namespace

std::vector<GenomicRow> genomicRows(const Horse &h)
{
    std::vector<GenomicRow> rows;
    if (h.mstn)
        rows.push_back(row(texts::herd::myostatin, "MSTN", *h.mstn, &MarkerScale::mstn));
    if (h.temperament)
        rows.push_back(row(texts::herd::temperament, "temperament", *h.temperament, &MarkerScale::temperament));
    // The label is already finished text, so the reader ignores the language and returns the same
    // value and colour each time.
    if (h.bsi) {
        const QString value = h.bsiLabel();
        rows.push_back({texts::herd::bodySizeIndex, QStringLiteral("BSI"),
                        [value](Language) {
                            return Reading{value, MarkerScale::bsiColor()};
                        },
                        false});
    }
    if (h.coatAlazan)
        rows.push_back(row(texts::herd::coatExtension, "coat_extension", *h.coatAlazan, &MarkerScale::coatExtension));
    if (h.coatZaino)
        rows.push_back(row(texts::herd::coatAgouti, "coat_agouti", *h.coatZaino, &MarkerScale::coatAgouti));
    // Only the two disease markers pass true and are shown as chips.
    if (h.hepaticFibrosis)
        rows.push_back(
            row(texts::herd::hepaticFibrosis, "hepatic_fibrosis", *h.hepaticFibrosis, &MarkerScale::disease, true));
    if (h.wffs)
        rows.push_back(row(texts::herd::wffs, "WFFS", *h.wffs, &MarkerScale::disease, true));
    return rows;
}

} // namespace sorvane
