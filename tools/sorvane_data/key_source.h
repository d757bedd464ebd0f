#pragma once

#include "data/data_key.h"

#include <QString>

#include <optional>

namespace sorvane::tool {

// Where the data key comes from: a key file (a flavour's build_settings.env or
// a file holding only the base64 text), else the environment variable
// SORVANE_ENCRYPTION_KEY, else the settings file of the flavour that holds the
// checked folder. Never the command line, so the key stays out of shell history.
inline constexpr char kKeyEnvironmentVariable[] = "SORVANE_ENCRYPTION_KEY";

struct KeyChoice
{
    std::optional<DataKey> key;
    QString error; // why no key could be read, when one was asked for
};

// True when the text decodes from base64 to a key's 32 bytes: such a text
// pasted where a path belongs is never repeated in a message.
bool looksLikeKey(const QString &text);

KeyChoice chooseKey(const std::optional<QString> &keyFile, const std::optional<QString> &flavourSettingsGuess);

} // namespace sorvane::tool
