#include "app/startup.h"

#include "app/error_page.h"
#include "app/sorvane_app.h"
#include "data/asset_load_exception.h"
#include "data/horse_repository.h"

#include <cstdio>

namespace sorvane {

QWidget *startApplication(HorseRepository &repository, const AssetStore &assets)
{
    try {
        repository.preload();
    } catch (const AssetLoadException &e) {
        std::fputs(e.what(), stderr);
        std::fputc('\n', stderr);
        return new ErrorPage(e.text());
    }
    return new SorvaneApp(repository, assets);
}

} // namespace sorvane
