// Entry of the data-layer benchmarks: the loads log a line per optional file
// on every iteration, which would bury the results, so the log is silenced.

#include <QtGlobal>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
