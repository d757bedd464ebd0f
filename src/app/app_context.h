#pragma once

#include "services/analysis_cart_service.h"
#include "services/locale_service.h"
#include "services/text_scale_service.h"

namespace sorvane {

class AssetStore;
class HorseRepository;
class Navigator;

// Everything a screen reaches: the loaded model (read-only), the three
// process-wide services and the navigator of its window.
struct AppContext
{
    const HorseRepository &repository;
    const AssetStore &assets;
    LocaleService &locale;
    TextScaleService &textScale;
    AnalysisCartService &cart;
    Navigator &navigator;

    QString t(QStringView es, QStringView en) const { return locale.t(es, en); }
    Language language() const { return locale.language(); }
    double scale() const { return textScale.value(); }
};

} // namespace sorvane
