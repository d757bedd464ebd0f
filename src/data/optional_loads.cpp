/*
 * Loads the optional data files from the asset store and turns a failure into an empty model with
 * a log line. Each load reads the bytes, parses them and words its summary inside one try block;
 * the catch-all handler then asks currentErrorText for the log's reason and currentProblem for the
 * user's. The pedigree loads can hand the parsing to a worker through runJob, but they still wait
 * for its result.
 */
#include "data/optional_loads.h"

#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "json/data_error.h"

#include <QDebug>

#include <future>

namespace sorvane {

namespace {

QString currentErrorText()
{
    // Rethrows the exception being handled to learn its type, so this may only be called from
    // inside a catch block; with no active exception, the bare throw ends the program.
    try {
        throw;
    } catch (const std::exception &e) {
        return errorText(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// The reason to show the user for the failure being handled: none for a
// file the bundle does not hold, which is a build without that data set.
std::optional<QString> currentProblem()
{
    try {
        // The missing-asset handler must stay ahead of the catch-all, or an absent file would be
        // reported to the user as a problem.
        throw;
    } catch (const MissingAssetError &) {
        return std::nullopt;
    } catch (...) {
        return currentErrorText();
    }
}

// Runs a parse job here or on its own worker thread and waits for it.
template<class Job>
auto runJob(bool onWorker, Job job)
{
    // get() blocks until the job ends and rethrows its exception here, so the callers' handlers
    // work the same either way. The wait is also what lets jobs capture the caller's locals by
    // reference.
    return onWorker ? std::async(std::launch::async, std::move(job)).get() : job();
}

} // namespace

void writeDataLog(const QString &line)
{
    // Without noquote, a QString would be printed in quotation marks with its line breaks escaped,
    // which would spoil the multi-line failure entry of the crosses.
    qInfo().noquote() << line;
}

OptionalLoad<PedigreeGraph> loadPedigreeGraphFrom(const AssetStore &store, const DataKey &key, bool parseOnWorker)
{
    const QString path = assetPath(QString::fromLatin1(kPedigreeGraphFile));
    try {
        QByteArray bytes = loadAssetBytes(store, path);
        PedigreeGraph graph = runJob(parseOnWorker, [&] { return parsePedigreeGraph(std::move(bytes), key); });
        // The summary must be made before the graph is moved into the result.
        QString line = QStringLiteral("[pedigree_graph] ") + pedigreeGraphSummary(graph);
        return {std::move(graph), std::move(line), std::nullopt};
    } catch (...) {
        return {PedigreeGraph(), QStringLiteral("[pedigree_graph] not available: ") + currentErrorText(),
                currentProblem()};
    }
}

OptionalLoad<PedigreeCrossTable> loadPedigreeCrossesFrom(const AssetStore &store, const DataKey &key,
                                                         bool parseOnWorker)
{
    const QString path = assetPath(QString::fromLatin1(kPedigreeCrossesFile));
    // C++ exceptions carry no stack trace; the log names the step that failed instead.
    std::string stage = "reading the asset";
    try {
        QByteArray bytes = loadAssetBytes(store, path);
        PedigreeCrossTable table =
            runJob(parseOnWorker, [&] { return parsePedigreeCrosses(std::move(bytes), key, &stage); });
        QString line = QStringLiteral("[pedigree_crosses] ") + pedigreeCrossesSummary(table);
        return {std::move(table), std::move(line), std::nullopt};
    } catch (...) {
        // The worker has finished by now, so the stage it wrote can be read without a lock.
        const QString trace = QStringLiteral("    during: %1 (%2)\n    in: HorseRepository::loadPedigreeCrosses")
                                  .arg(QString::fromStdString(stage), path);
        return {PedigreeCrossTable(),
                QStringLiteral("[pedigree_crosses] load FAILED: ") + currentErrorText() + u'\n' + trace,
                currentProblem()};
    }
}

OptionalLoad<Structure> loadStructureFrom(const AssetStore &store, const DataKey &key)
{
    try {
        Structure structure = readStructure(loadJsonAsset(store, assetPath(QString::fromLatin1(kStructureFile)), key));
        QString line =
            QStringLiteral("[structure] %1 points, %2 axes").arg(structure.points.size()).arg(structure.nPCs());
        return {std::move(structure), std::move(line), std::nullopt};
    } catch (...) {
        return {Structure(), QStringLiteral("[structure] not available: ") + currentErrorText(), currentProblem()};
    }
}

} // namespace sorvane
