// The entry of the benchmarks that build and paint widgets: an offscreen
// application with the program's fonts and theme, quiet about its data loads.

#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    QApplication app(argc, argv);
    sorvane::typography::registerBundledFonts();
    sorvane::theme::applyTheme(1.0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
