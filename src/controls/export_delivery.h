#pragma once

#include "data/structure_export.h"
#include "l10n/language.h"

#include <QFuture>

#include <functional>
#include <memory>

class QObject;

namespace sorvane {

// Runs done on the interface thread once an export written in the background
// has been delivered, unless *alive has turned false by then: owners clear it
// first thing in their destructor, before their widgets go.
void whenDelivered(QObject *owner, std::shared_ptr<bool> alive, QFuture<DeliveryOutcome> future,
                   std::function<void(const DeliveryOutcome &)> done);

// "Saved: <path>" or "Could not export: <reason>", the message of the file exports.
QString deliveryMessage(const DeliveryOutcome &outcome, Language language);

// Why a delivery failed: the common cause in the user's language with the
// system's text after it ("the disk is full (Cannot write …: No space left on
// device)"), else the system's text alone.
QString deliveryErrorText(const DeliveryOutcome &outcome, Language language);

} // namespace sorvane
