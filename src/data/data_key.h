#pragma once

#include <QByteArray>
#include <QString>

namespace sorvane {

// The data key as configured: base64 text that must decode to 32 bytes, and
// the settings file it came from (named in the key-length message). The key
// text is never logged or shown.
struct DataKey
{
    QByteArray base64;
    QString settingsPath;

    // The key compiled into this build from the flavour's build settings.
    // Defined in the library sorvane_build_key, which only the program (and
    // the tour and benchmarks that read the bundled data) link.
    static DataKey fromBuild();
};

} // namespace sorvane
