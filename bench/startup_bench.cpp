// Start-up of the real program, each repetition a fresh process: from the
// moment the process is started to the end of each start-up phase, as the
// program reports them when SORVANE_STARTUP_PROBE is set (see
// src/app/startup_probe.h). The loading screen's fixed pause is skipped at its
// first frame, so "shellFrame" is the work from start to a painted navigation
// shell. Two data sets: the bundled demo flavour and the generator's large set.
//
// SORVANE_STARTUP_PROGRAM names another build of the program to measure (its
// own demo data beside it), to set two builds against each other.
// SORVANE_STARTUP_COLD=1 empties the system's file cache before every run
// (needs root), so the program's files and data are read from disk again.

#include "support/bench_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

QString measuredProgram()
{
    const QString other = qEnvironmentVariable("SORVANE_STARTUP_PROGRAM");
    return other.isEmpty() ? QStringLiteral(SORVANE_PROGRAM) : other;
}

// The large set needs a bundle of its own: the program reads the data next to
// its executable, so a copy of the program sits in a folder around the data.
QString largeBundleProgram()
{
    static QTemporaryDir folder;
    static const QString program = [] {
        const QString bundle = sorvane::bench::benchData().bundleFolder;
        const QString copy = folder.path() + QStringLiteral("/sorvane");
        QDir().mkpath(folder.path() + QStringLiteral("/data/Sorvane"));
        QFile::link(QDir(bundle + QStringLiteral("/data/Sorvane/assets")).canonicalPath(),
                    folder.path() + QStringLiteral("/data/Sorvane/assets"));
        if (!QFile::copy(measuredProgram(), copy)) {
            std::fprintf(stderr, "could not copy the program to %s\n", qPrintable(copy));
            std::exit(1);
        }
        return copy;
    }();
    return program;
}

// Without a display: the offscreen platform with a 1920 × 1080 screen, so the
// window opens at its usual size (the platform's own screen is 800 × 600).
QString offscreenPlatform()
{
    static QTemporaryDir folder;
    static const QString platform = [] {
        const QString path = folder.path() + QStringLiteral("/screen.json");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return QStringLiteral("offscreen");
        file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                   R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        return QStringLiteral("offscreen:configfile=") + path;
    }();
    return platform;
}

void emptyFileCache()
{
    if (qEnvironmentVariableIntValue("SORVANE_STARTUP_COLD") != 1)
        return;
    std::system("sync");
    QFile drop(QStringLiteral("/proc/sys/vm/drop_caches"));
    if (!drop.open(QIODevice::WriteOnly) || drop.write("3\n") != 2) {
        std::fprintf(stderr, "SORVANE_STARTUP_COLD needs root to empty the file cache\n");
        std::exit(1);
    }
}

void startUp(benchmark::State &state, const QString &program)
{
    for (auto _ : state) {
        emptyFileCache();
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("SORVANE_STARTUP_PROBE"), QStringLiteral("1"));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), offscreenPlatform());
        process.setProcessEnvironment(environment);
        const Clock::time_point started = Clock::now();
        process.start(program, {});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start up and quit");
            return;
        }
        const long long startedNs =
            std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
        std::map<std::string, double> msFromStart;
        long long lastNs = startedNs;
        for (const QByteArray &line : process.readAllStandardError().split('\n')) {
            const QList<QByteArray> f = line.split(' ');
            if (f.size() != 7 || f[0] != "startup")
                continue;
            const std::string phase = f[1].toStdString();
            const long long ns = f[2].toLongLong();
            msFromStart[phase] = double(ns - startedNs) / 1e6;
            lastNs = ns;
            if (phase == "firstFrame" || phase == "shellFrame") {
                state.counters[phase + "_minorFaults"] = f[3].toDouble();
                state.counters[phase + "_peakMiB"] = f[5].toDouble() / 1024.0;
                state.counters[phase + "_cpuMs"] = f[6].toDouble() / 1e6;
            }
        }
        if (!msFromStart.count("shellFrame")) {
            state.SkipWithError("the program reported no painted shell");
            return;
        }
        for (const auto &[phase, ms] : msFromStart)
            state.counters[phase + "_ms"] = ms;
        state.SetIterationTime(double(lastNs - startedNs) / 1e9);
    }
}

void registerAll()
{
    const int repetitions =
        qEnvironmentVariableIsSet("SORVANE_STARTUP_RUNS") ? qEnvironmentVariableIntValue("SORVANE_STARTUP_RUNS") : 7;
    const auto add = [&](const char *name, auto programOf) {
        benchmark::RegisterBenchmark(name, [programOf](benchmark::State &s) { startUp(s, programOf()); })
            ->Iterations(1)
            ->Repetitions(repetitions)
            ->ReportAggregatesOnly(true)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("startup/demo", [] { return measuredProgram(); });
    add("startup/large", [] { return largeBundleProgram(); });
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
