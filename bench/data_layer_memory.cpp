// Memory of start-up: resident memory of the loaded model and the peak during
// preload, against the total size of the eight start-up files' JSON text.
// The measurement runs in a fresh child process so that deciphering the files
// to learn their sizes does not count: the child reads VmRSS before, VmHWM (reset first) and VmRSS
// after preload from /proc/self/status.

#include "data/asset_cipher.h"
#include "data/asset_loader.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "support/bench_data.h"

#include <QProcess>
#include <QtGlobal>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace sorvane::bench {
namespace {

constexpr std::array<const char *, 8> kStartupFiles = {"horses.json",    "crosses.json",       "careers.json",
                                                       "breed.json",     "app_config.json",    "pedigree_crosses.json",
                                                       "structure.json", "pedigree_graph.json"};

long statusKb(const char *field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size() + 1));
    }
    return -1;
}

// Loads one file through its repository loader, or all of them with preload.
void load(HorseRepository &repo, const std::string &file)
{
    if (file == "all")
        repo.preload();
    else if (file == "horses.json")
        repo.loadAll();
    else if (file == "crosses.json")
        repo.loadCrosses();
    else if (file == "careers.json")
        repo.loadCareers();
    else if (file == "breed.json")
        repo.loadBreed();
    else if (file == "app_config.json")
        repo.loadAppConfig();
    else if (file == "pedigree_crosses.json")
        repo.loadPedigreeCrosses();
    else if (file == "structure.json")
        repo.loadStructure();
    else if (file == "pedigree_graph.json")
        repo.loadPedigreeGraph();
}

int measure(const QString &bundle, const DataKey &key, const std::string &file)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    const long before = statusKb("VmRSS");
    {
        std::ofstream("/proc/self/clear_refs") << "5";
    } // resets VmHWM to the current RSS
    HorseRepository repo(std::make_shared<FolderAssetStore>(bundle), key);
    load(repo, file);
    const long peak = statusKb("VmHWM");
    malloc_trim(0); // hand freed pages back so VmRSS shows what the model holds
    const long after = statusKb("VmRSS");
    std::printf("%ld %ld %ld %d\n", before, peak, after, repo.pedigreeGraph().n());
    return 0;
}

} // namespace
} // namespace sorvane::bench

int main(int argc, char **argv)
{
    using namespace sorvane;
    using namespace sorvane::bench;
    if (argc == 4 && std::string(argv[1]) == "--measure")
        return measure(QString::fromLocal8Bit(argv[2]), benchDataKey(), argv[3]);

    const BenchData &data = benchData();
    const FolderAssetStore store(data.bundleFolder);
    // Runs one measurement in a fresh process: RSS before, peak, RSS after (kB).
    const auto run = [&data](const char *file, long &before, long &peak, long &after, int &nodes) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QStringLiteral("/proc/self/exe"),
                    {QStringLiteral("--measure"), data.bundleFolder, QString::fromLatin1(file)});
        child.waitForFinished(-1);
        return std::sscanf(child.readAllStandardOutput().constData(), "%ld %ld %ld %d", &before, &peak, &after, &nodes)
            == 4;
    };
    std::printf("%-24s %10s %14s %14s\n", "file", "JSON MB", "alone: peak", "resident");
    qint64 plaintext = 0;
    for (const char *file : kStartupFiles) {
        const qint64 size =
            decodeAssetBytes(loadAssetBytes(store, assetPath(QString::fromLatin1(file))), data.key).size();
        long before = 0, peak = 0, after = 0;
        int nodes = 0;
        run(file, before, peak, after, nodes);
        std::printf(
            "%-24s %10.1f %8.1f MB %4.1fx %8.1f MB %4.1fx\n", file, double(size) / 1e6,
            double(peak - before) * 1024 / 1e6, double(peak - before) * 1024 / double(std::max<qint64>(size, 1)),
            double(after - before) * 1024 / 1e6, double(after - before) * 1024 / double(std::max<qint64>(size, 1)));
        plaintext += size;
    }
    long before = 0, peak = 0, after = 0;
    int nodes = 0;
    if (!run("all", before, peak, after, nodes)) {
        std::fprintf(stderr, "the measuring process failed\n");
        return 1;
    }
    const double json = double(plaintext) / 1e6;
    const double model = double(after - before) * 1024 / 1e6;
    const double during = double(peak - before) * 1024 / 1e6;
    std::printf("total JSON text          %8.1f MB (%d pedigree nodes)\n", json, nodes);
    std::printf("resident model           %8.1f MB = %.2fx the JSON (target 2x)\n", model, model / json);
    std::printf("peak during preload      %8.1f MB = %.2fx the JSON (target 3x)\n", during, during / json);
    std::printf("(process RSS before %ld kB, peak %ld kB, after %ld kB)\n", before, peak, after);
    return 0;
}
