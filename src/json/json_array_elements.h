#pragma once

#include <QByteArrayView>

#include <optional>
#include <vector>

namespace sorvane::json {

// The texts of the elements of a JSON text that is one array whose elements
// are all objects: `[ {..}, {..} ]` with white space around, each view
// running from an element's "{" to its matching "}". Strings are skipped with
// their escapes, so brackets inside them do not count. Only the layout is
// checked, not the elements' contents: a reader parses each element on its
// own and keeps the whole-document reading for anything this gives none for
// (another top-level shape, an element that is no object, an unbalanced
// bracket, an unterminated string, anything after the array).
std::optional<std::vector<QByteArrayView>> arrayObjectElements(QByteArrayView text);

} // namespace sorvane::json
