#pragma once

#include "data/export_writer.h"
#include "l10n/language.h"
#include "l10n/texts/export_texts.h"

namespace sorvane {

// How the outcome of an export is said: saved holds %1 for the written file's
// full path, failed %1 for why it could not be written.
struct DeliveryWording
{
    const Text *saved = &texts::exports::saved;
    const Text *failed = &texts::exports::exportFailed;
};

// "Saved: <path>" or "Export failed: <reason>" unless worded otherwise: the
// message that closes an export.
QString deliveryMessage(const DeliveryOutcome &outcome, Language language, const DeliveryWording &wording = {});

// Why a delivery failed: the common cause in the user's language with the
// system's text after it ("the disk is full (Cannot write …: No space left on
// device)"), else the system's text alone.
QString deliveryErrorText(const DeliveryOutcome &outcome, Language language);

} // namespace sorvane
