/*
 * Words the outcome of a delivery: deliveryMessage picks the sentence and, on failure, fills it
 * with the reason from deliveryErrorText.
 */
#include "controls/export_delivery.h"

namespace sorvane {

QString deliveryMessage(const DeliveryOutcome &outcome, Language language, const DeliveryWording &wording)
{
    // The path is dereferenced only when ok() holds.
    return outcome.ok() ? wording.saved->in(language, *outcome.path)
                        : wording.failed->in(language, deliveryErrorText(outcome, language));
}

QString deliveryErrorText(const DeliveryOutcome &outcome, Language language)
{
    const Text *cause = texts::exports::causeText(outcome.cause);
    return cause ? texts::exports::reasonWithDetail.in(language, cause->in(language), outcome.error) : outcome.error;
}

} // namespace sorvane
