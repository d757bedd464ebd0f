/*
 * Loads the repository's data first and builds the root widget only over data that loaded, so the
 * caller gets back either the application or an error page.
 */
#include "app/startup.h"

#include "app/error_page.h"
#include "app/sorvane_app.h"
#include "app/startup_probe.h"
#include "data/asset_load_exception.h"
#include "data/horse_repository.h"

#include <cstdio>

namespace sorvane {

QWidget *startApplication(HorseRepository &repository, const AssetStore &assets, QWidget *parent,
                          const std::function<void()> &meanwhile)
{
    // An AssetLoadException is caught only from the preload; one thrown while the interface is
    // built goes on to the caller.
    try {
        repository.preload(meanwhile);
        StartupProbe::mark("data");
    } catch (const AssetLoadException &e) {
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
        return new ErrorPage(e.text(), parent);
    }
    auto *app = new SorvaneApp(repository, assets, parent);
    StartupProbe::mark("interface");
    return app;
}

} // namespace sorvane
