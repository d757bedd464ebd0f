// sorvane: loads the breeder's data, then opens the window on the loading screen.

#include "app/main_window.h"
#include "app/startup.h"
#include "data/asset_store.h"
#include "data/horse_repository.h"
#include "theme/style_sheet.h"
#include "theme/typography.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    // Command-line arguments are accepted and change nothing.
    QApplication app(argc, argv);
    if (!QGuiApplication::primaryScreen())
        return 1;

    const QString bundle = QCoreApplication::applicationDirPath();
    sorvane::typography::registerBundledFonts(bundle + QStringLiteral("/data/fonts"));
    sorvane::theme::applyTheme(1.0);

    const auto assets = std::make_shared<sorvane::FolderAssetStore>(bundle);
    sorvane::HorseRepository repository(assets, sorvane::DataKey::fromBuild());
    sorvane::MainWindow window;
    // Everything is loaded before anything is drawn.
    window.setContent(sorvane::startApplication(repository, *assets));
    window.show();
    if (!window.windowHandle())
        return 1;
    return app.exec();
}
