#pragma once

// The start-up loads of the optional files. Each never throws: it gives the
// model, or the empty model after a failure, together with the line it writes
// to the debug log. The repository installs the model and writes the line on
// its own thread.

#include "data/data_key.h"
#include "data/optional_data_readers.h"

#include <QString>

#include <optional>

namespace sorvane {

class AssetStore;

template<class Model>
struct OptionalLoad
{
    Model model;
    QString logLine;
    // Why a file that is in the bundle could not be read; none when it was
    // read or is simply not part of this build.
    std::optional<QString> problem;
};

// parseOnWorker: decipher and parse on a separate worker thread (for a caller
// on the interface thread); otherwise on the calling thread, which start-up
// already runs apart from the interface.
OptionalLoad<PedigreeGraph> loadPedigreeGraphFrom(const AssetStore &store, const DataKey &key, bool parseOnWorker);
OptionalLoad<PedigreeCrossTable> loadPedigreeCrossesFrom(const AssetStore &store, const DataKey &key,
                                                         bool parseOnWorker);
OptionalLoad<Structure> loadStructureFrom(const AssetStore &store, const DataKey &key);

// Writes one line to the debug log.
void writeDataLog(const QString &line);

} // namespace sorvane
