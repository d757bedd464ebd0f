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

} // namespace sorvane
