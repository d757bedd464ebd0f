/*
 * Packs the key text and settings path compiled into the build, without decoding them.
 */
#include "data/data_key.h"

#include <sorvane/build_key.h>
#include <sorvane/build_settings.h>

namespace sorvane {

DataKey DataKey::fromBuild()
{
    return DataKey{QByteArray(build::kEncryptionKeyBase64), QString::fromUtf8(build::kSettingsFilePath)};
}

} // namespace sorvane
