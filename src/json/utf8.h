#pragma once

#include <QByteArrayView>

#include <optional>

namespace sorvane {

// Offset of the first byte that breaks strict UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or none when the text is valid.
std::optional<qsizetype> firstInvalidUtf8(QByteArrayView text);

} // namespace sorvane
