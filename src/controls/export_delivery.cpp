/*
 * Passes the outcome of a background export to its owner and words it for the user, as a saved
 * path or a reason for the failure.
 */
#include "controls/export_delivery.h"

#include "l10n/texts/export_texts.h"
#include "l10n/texts/priority_texts.h"

#include <QFutureWatcher>

namespace sorvane {

void whenDelivered(QObject *owner, std::shared_ptr<bool> alive, QFuture<DeliveryOutcome> future,
                   std::function<void(const DeliveryOutcome &)> done)
{
    // As a child of the owner, the watcher goes with it if the export is still running.
    auto *watcher = new QFutureWatcher<DeliveryOutcome>(owner);
    QObject::connect(watcher, &QFutureWatcher<DeliveryOutcome>::finished, owner,
                     [watcher, alive = std::move(alive), done = std::move(done)] {
                         const DeliveryOutcome outcome = watcher->result();
                         // Deleted later because this runs inside the watcher's own signal.
                         watcher->deleteLater();
                         if (*alive)
                             done(outcome);
                     });
    // Set after connecting, so that a future that has already finished is not missed.
    watcher->setFuture(std::move(future));
}

QString deliveryMessage(const DeliveryOutcome &outcome, Language language)
{
    return outcome.ok() ? texts::priority::saved.in(language, *outcome.path)
                        : texts::priority::exportFailed.in(language, deliveryErrorText(outcome, language));
}

QString deliveryErrorText(const DeliveryOutcome &outcome, Language language)
{
    const Text *cause = texts::exports::causeText(outcome.cause);
    return cause ? texts::exports::reasonWithDetail.in(language, cause->in(language), outcome.error) : outcome.error;
}

} // namespace sorvane
