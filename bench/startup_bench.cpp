// Start-up of the real program, each repetition a fresh process: from the
// moment the process is started to the end of each start-up phase, as the
// program reports them when SORVANE_STARTUP_PROBE is set (see
// src/app/startup_probe.h). The loading screen's fixed pause is skipped at its
// first frame, so "shellFrame" is the work from start to a painted navigation
// shell. Two data sets: the bundled demo flavour and the generator's large set.
//
// Every repetition first runs the floor program (startup_floor.cpp: the
// toolkit, a plain window, and the same files read, deciphered and parsed in
// parallel) on the same data, then the program, so the two share the
// machine's state; "floor_ms" is the floor's first painted frame and
// "firstFrame_vsFloor" / "shellFrame_vsFloor" the program's against it, per
// repetition (their median is the figure to quote).
//
// SORVANE_STARTUP_PROGRAM names another build of the program to measure (its
// own demo data beside it), to set two builds against each other.
// SORVANE_STARTUP_COLD=1 empties the system's file cache before every run
// (needs root), so the program's files and data are read from disk again.

#include "support/bench_data.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

QProcessEnvironment measuringEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("SORVANE_STARTUP_PROBE"), QStringLiteral("1"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), offscreenPlatform());
    return environment;
}

long long nanosecondsOf(Clock::time_point at)
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

// The floor's first painted frame on the data of the bundle folder, in ms from
// its start; negative when it failed.
double floorMs(const QString &bundleFolder)
{
    emptyFileCache();
    QProcess process;
    process.setProcessEnvironment(measuringEnvironment());
    const Clock::time_point started = Clock::now();
    process.start(QStringLiteral(SORVANE_STARTUP_FLOOR), {bundleFolder});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return -1;
    for (const QByteArray &line : process.readAllStandardError().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 3 && f[0] == "floor" && f[1] == "frame")
            return double(f[2].toLongLong() - nanosecondsOf(started)) / 1e6;
    }
    return -1;
}

void startUp(benchmark::State &state, const QString &program)
{
    const QString bundleFolder = QFileInfo(program).absolutePath();
    for (auto _ : state) {
        const double floor = floorMs(bundleFolder);
        if (floor <= 0) {
            state.SkipWithError("the floor program did not paint its window and quit");
            return;
        }
        emptyFileCache();
        QProcess process;
        process.setProcessEnvironment(measuringEnvironment());
        const Clock::time_point started = Clock::now();
        process.start(program, {});
        if (!process.waitForFinished(120000) || process.exitCode() != 0) {
            state.SkipWithError("the program did not start up and quit");
            return;
        }
        const long long startedNs = nanosecondsOf(started);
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
        state.counters["floor_ms"] = floor;
        state.counters["firstFrame_vsFloor"] = msFromStart["firstFrame"] / floor;
        state.counters["shellFrame_vsFloor"] = msFromStart["shellFrame"] / floor;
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
