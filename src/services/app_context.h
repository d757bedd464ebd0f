#pragma once

#include "services/analysis_cart_service.h"
#include "services/locale_service.h"
#include "services/text_scale_service.h"
#include "services/ui_environment.h"

namespace sorvane {

class AssetStore;
class HerdGeneticsRun;
class HorseRepository;
class Navigator;

// Everything a screen reaches: the loaded model (read-only), the three
// process-wide services and the navigator of its window. Screens hand the
// controls they compose only what those use (env(), the navigator, data).
struct AppContext
{
    const HorseRepository &repository;
    const AssetStore &assets;
    LocaleService &locale;
    TextScaleService &textScale;
    AnalysisCartService &cart;
    Navigator &navigator;
    // The herd's genetic figures of the running program; null where a screen
    // is built without it (it then computes its own).
    HerdGeneticsRun *herdGenetics = nullptr;

    UiEnvironment env() const { return UiEnvironment(locale, textScale); }
};

} // namespace sorvane
