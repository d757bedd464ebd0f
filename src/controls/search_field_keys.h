#pragma once

class QAbstractItemView;
class QLineEdit;

namespace sorvane::searchFieldKeys {

// Joins a search field to the list it filters, as desktop search boxes do:
// Down moves into the list (onto its first row when none is current), Enter
// picks the list's current row (the first one when none is current) as Enter
// on the list would, and Up on the list's first row goes back to the field.
void linkToList(QLineEdit *field, QAbstractItemView *list);

} // namespace sorvane::searchFieldKeys
