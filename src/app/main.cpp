// sorvane: loads the breeder's data, then opens the window on the loading screen.

#include "app/main_window.h"
#include "app/startup.h"
#include "app/startup_probe.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>
#include <QScreen>

#ifdef _WIN32
#include "windows/com_apartment.h"
#include "windows/command_line.h"
#include "windows/console.h"
#include "windows/host/native_window_host.h"
#include "windows/host_diagnostics.h"

#include <windows.h>

#include <string>
#include <vector>
#endif

namespace {

int runSorvane(int argc, char *argv[])
{
    using sorvane::StartupProbe;
    StartupProbe::mark("main");
    // Command-line arguments are accepted and change nothing.
    QApplication app(argc, argv);
    if (!QGuiApplication::primaryScreen())
        return 1;
    StartupProbe::mark("toolkit");

    const QString bundle = QCoreApplication::applicationDirPath();
    const auto assets = std::make_shared<sorvane::FolderAssetStore>(bundle);
    sorvane::HorseRepository repository(assets, sorvane::DataKey::fromBuild());
    sorvane::MainWindow window;
    // Everything is loaded before anything is drawn. The typeface and the
    // theme need no data: they are prepared while the files load.
    const auto prepareLook = [] {
        sorvane::typography::registerBundledFonts();
        StartupProbe::mark("fonts");
        sorvane::theme::applyTheme(1.0);
        StartupProbe::mark("theme");
    };
    window.setContent(sorvane::startApplication(repository, *assets, &window, prepareLook));
#ifdef _WIN32
    // The native window, still hidden: its first rectangle for the monitor's
    // DPI and a title bar that follows the app mode. No window, no program:
    // exit status 1 and no message box.
    const auto nativeHost = sorvane::windows::NativeWindowHost::attach(window);
    if (!nativeHost)
        return 1;
#endif
    if (StartupProbe *probe = StartupProbe::instance())
        probe->watch(window);
    window.show();
    StartupProbe::mark("shown");
    if (!window.windowHandle())
        return 1;
    return app.exec();
}

} // namespace

#ifdef _WIN32

// The Windows program starts here, as a GUI program without a console of its own.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // Diagnostics go to the console the program was started from, if any.
    const bool console = sorvane::windows::prepareConsole();
    // "inherited": started by a console program that handed its console down.
    sorvane::windows::hostDiagnostic(console                  ? "console attached"
                                         : GetConsoleWindow() ? "console inherited"
                                                              : "console none");
    // COM on this thread as a single-threaded apartment before Qt starts; Qt's
    // own OleInitialize then joins the same apartment, and both are undone in
    // order: Qt's when the application object goes, this one on return.
    const sorvane::windows::ComApartment com;
    sorvane::windows::hostDiagnostic(com.isInitialised() ? "com single-threaded" : "com failed");

    // The arguments as UTF-8, after the program's own path that Qt expects first.
    std::vector<std::string> arguments = sorvane::windows::commandLineArguments();
    for (const std::string &argument : arguments)
        sorvane::windows::hostDiagnostic("argument " + sorvane::windows::hexBytes(argument));
    arguments.insert(arguments.begin(), sorvane::windows::executablePath());
    std::vector<char *> argv;
    for (std::string &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = int(arguments.size());
    return runSorvane(argc, argv.data());
}

#else

int main(int argc, char *argv[])
{
    return runSorvane(argc, argv);
}

#endif
